// The record of the temporary files the program opens. Each writer notes a temporary file
// when it creates it and again when it is renamed or removed; what is still open in the record
// of a process that is gone was left by a killed save, and only that is removed at start-up.
// The record is the file named by the environment variable FERVISTA_TEMP_RECORD (set by the
// program at start, in its data folder); without it nothing is recorded, and nothing is
// ever removed.
#pragma once

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace TempRecord {

// A line of the record: "<op>\t<pid>\t<seconds since 1970>\t<path>\n", the path with '\\' and
// newlines escaped. op '+' a temporary file about to be made under that exact path, '-' that
// one renamed or removed; 'D' a temporary folder about to be made, 'd' that one gone.
constexpr const char *kEnvironment = "FERVISTA_TEMP_RECORD";

inline std::string escape(const std::string &path)
{
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

inline std::string unescape(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// Appends one line in a single write, so that lines of several threads never mix.
inline void note(char op, const std::string &path)
{
    const char *record = std::getenv(kEnvironment);
    if (!record || !*record || path.empty())
        return;
    const int fd = ::open(record, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::string line(1, op);
    line += '\t' + std::to_string(long(::getpid())) + '\t' + std::to_string((long long)std::time(nullptr)) + '\t'
            + escape(path) + '\n';
    while (::write(fd, line.data(), line.size()) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

inline void opened(const std::string &path) { note('+', path); }
inline void closed(const std::string &path) { note('-', path); }

// Creates a new, empty file beside target under a name no user picks
// ("<target>.fervista-<pid>-<n>.part"), never over an existing file. The name is in the
// record before the file exists, so a kill at any moment leaves nothing unrecorded; a name
// that could not be made is taken out of the record again at once.
// Returns the open descriptor (path set) or -1 (errno set).
inline int createBeside(const std::string &target, std::string &path, mode_t mode = 0666)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 1000 && error == EEXIST; ++attempt) {
        path = target + ".fervista-" + std::to_string(long(::getpid())) + '-' + std::to_string(attempt) + ".part";
        opened(path);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        error = errno;
        closed(path);
    }
    path.clear();
    errno = error;
    return -1;
}

// The same for a folder ("<target>.fervista-<pid>-<n>.dir"), made private to the user.
// Returns false (errno set) when none can be made.
inline bool makeFolderBeside(const std::string &target, std::string &path)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 1000 && error == EEXIST; ++attempt) {
        path = target + ".fervista-" + std::to_string(long(::getpid())) + '-' + std::to_string(attempt) + ".dir";
        note('D', path);
        if (::mkdir(path.c_str(), 0700) == 0)
            return true;
        error = errno;
        note('d', path);
    }
    path.clear();
    errno = error;
    return false;
}

} // namespace TempRecord
