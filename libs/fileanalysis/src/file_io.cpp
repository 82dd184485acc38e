/*
 * Reads a file whole into memory, replaces a file through a rename, and tests a path's extension.
 * Fd closes its descriptor on every way out, so early returns need no cleanup. A replacement first
 * goes to a temporary file obtained from TempRecord; only after it is written, flushed and closed
 * does the rename put it over the target.
 */
#include "file_io.h"

#include "temprecord.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qfa {

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, const uint8_t* data, size_t size)
{
    // write may take fewer bytes than asked: if 60 of 100 are taken, the next round offers the
    // other 40.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}


} // namespace

ReadStatus readWholeFile(const std::string& path, Bytes& out)
{
    out.clear();
    Fd file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // no wait on a FIFO
    if (file.fd < 0)
        return ReadStatus::CannotOpen;
    struct stat st;
    // Asks the open descriptor, not the path, so type and size belong to the very file that is
    // read.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return ReadStatus::CannotOpen;
    if (st.st_size == 0)
        return ReadStatus::Empty;
    if (uint64_t(st.st_size) > kMaxFileBytes)
        return ReadStatus::TooLarge;
    out.resize(size_t(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(file.fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    // A file that shrank after fstat ends early; the partial buffer is dropped rather than
    // returned.
    if (done != out.size()) {
        out.clear();
        return ReadStatus::CannotOpen;
    }
    return ReadStatus::Ok;
}

bool replaceFile(const std::string& givenPath, const Bytes& bytes, int attempts)
{
    if (givenPath.empty())
        return false;
    // A link keeps pointing at the file it names: replace that file.
    std::string path = givenPath;
    struct stat linkStat;
    if (::lstat(givenPath.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
        // When the link cannot be resolved, realpath gives null and the path stays as given.
        char* real = ::realpath(givenPath.c_str(), nullptr);
        if (real) {
            path = real;
            std::free(real);
        }
    }
    std::string tempPath;
    Fd temp;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        temp.fd = TempRecord::createBeside(path, tempPath);
        if (temp.fd >= 0)
            break;
    }
    if (temp.fd < 0)
        return false;

    struct stat st;
    bool ok = true;
    // An existing target passes its permission bits on; otherwise the temporary file's own mode
    // stays.
    if (::stat(path.c_str(), &st) == 0)
        ok = ::fchmod(temp.fd, st.st_mode & 07777) == 0;
    // The flush comes before the rename so that the target's name does not move to data that has
    // not reached the disk.
    ok = ok && writeAll(temp.fd, bytes.data(), bytes.size()) && ::fsync(temp.fd) == 0;
    // close stands on the left so that it runs even when an earlier step failed; its own error
    // also stops the rename.
    ok = (::close(temp.fd) == 0) && ok;
    // Keeps ~Fd from closing the same descriptor number a second time.
    temp.fd = -1;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tempPath.c_str());
    TempRecord::closed(tempPath);
    return ok;
}

bool hasExtension(const char* path, const char* ext)
{
    if (!path || !ext)
        return false;
    // Only the path is lower-cased, so ext must be given in lower case. A path without a dot is
    // compared whole.
    const char* dot = std::strrchr(path, '.');
    const char* text = dot ? dot + 1 : path;
    size_t i = 0;
    for (; text[i] && ext[i]; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != ext[i])
            return false;
    }
    return text[i] == '\0' && ext[i] == '\0';
}

} // namespace qfa
