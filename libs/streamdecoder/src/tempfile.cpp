/*
 * Creates, commits and discards the temporary files behind a save, keeping TempRecord in step: an
 * entry begins in createTempBeside() and ends in either commitTemp() or discardTemp().
 */
#include "tempfile.h"

#include "temprecord.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

std::string createTempBeside(const std::string &target, std::string &errorText)
{
    // Created like any new file (mode 0666 less the umask), never over an existing one.
    std::string name;
    const int fd = TempRecord::createBeside(target, name);
    if (fd < 0) {
        errorText = std::strerror(errno);
        return std::string();
    }
    ::close(fd);
    return name;
}

bool commitTemp(const std::string &temp, const std::string &target, std::string &errorText)
{
    // Temp and target share a folder, so the rename swaps the file in one step.
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        // Read before discardTemp(), whose unlink may overwrite errno.
        errorText = std::strerror(errno);
        discardTemp(temp);
        return false;
    }
    TempRecord::closed(temp);
    return true;
}

void discardTemp(const std::string &temp)
{
    if (temp.empty())
        return;
    ::unlink(temp.c_str());
    TempRecord::closed(temp);
}
