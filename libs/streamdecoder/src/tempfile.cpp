#include "tempfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

std::string createTempBeside(const std::string &target, std::string &errorText)
{
    // Created like any new file (mode 0666 less the umask), never over an existing one.
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string name = target + ".";
        for (int i = 0; i < 8; ++i)
            name += digits[random() % 36];
        name += ".part";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        error = errno;
    }
    errorText = std::strerror(error);
    return std::string();
}

bool commitTemp(const std::string &temp, const std::string &target, std::string &errorText)
{
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        errorText = std::strerror(errno);
        discardTemp(temp);
        return false;
    }
    return true;
}

void discardTemp(const std::string &temp)
{
    if (!temp.empty())
        ::unlink(temp.c_str());
}
