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
// newlines escaped. op '+' a temporary file opened under that exact path, '-' that one gone;
// 'S' a QSaveFile saving to that target (its own temporary file may be "<target>.XXXXXX"), 's'
// that save over.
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
// ("<target>.fervista-<pid>-<n>.part"), never over an existing file, and records it.
// Returns the open descriptor (path set) or -1 (errno set).
inline int createBeside(const std::string &target, std::string &path, mode_t mode = 0666)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 1000 && error == EEXIST; ++attempt) {
        path = target + ".fervista-" + std::to_string(long(::getpid())) + '-' + std::to_string(attempt) + ".part";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            opened(path);
            return fd;
        }
        error = errno;
    }
    path.clear();
    errno = error;
    return -1;
}

} // namespace TempRecord
