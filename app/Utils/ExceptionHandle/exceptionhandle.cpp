/*
 * Splits crash reporting into preparation and signal time. installExceptionHandler fills the
 * static buffers, the UTC offset and the alternate stack while ordinary calls are still allowed.
 * On a fatal signal unhandledExceptionFilter calls doMemoryDump, which builds its paths in stack
 * buffers and writes the report through Writer. Code on that path must not allocate, lock or use
 * Qt, because the signal may have interrupted exactly such an operation.
 */
#include "Utils/ExceptionHandle/exceptionhandle.h"

#include "Common/Core/commonfunction.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Prepared at installation; read-only in the handler.
char s_dumpRoot[4096];  // "<data folder>/dump", empty: no report
char s_appName[256];
char s_version[256];
long s_utcOffset = 0;   // seconds east of UTC at installation
// After a stack overflow the normal stack has no room for a handler, so it runs on these 64 KB.
// They have to hold the path buffers of doMemoryDump, over 8 KB together, and the frames of its
// calls.
char s_altStack[1 << 16];

const int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// --- async-signal-safe text helpers ---

class Writer
{
public:
    explicit Writer(int fd) : m_fd(fd) {}

    // write may take just part of the text or be interrupted, hence the loop. On any other failure
    // the rest is dropped without notice, as the handler could do nothing about it.
    Writer &text(const char *s)
    {
        size_t length = std::strlen(s);
        while (length > 0) {
            const ssize_t n = ::write(m_fd, s, length);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return *this;
            s += n;
            length -= size_t(n);
        }
        return *this;
    }

    // Fills the buffer from its end, since digits come out lowest first. The longest result, "0x"
    // with 16 digits and the terminator, takes 19 of the 24 bytes; 0 gives "0x0" because the loop
    // runs at least once.
    Writer &hex(unsigned long long value)
    {
        char buffer[24];
        char *p = buffer + sizeof(buffer);
        *--p = '\0';
        do {
            *--p = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value);
        *--p = 'x';
        *--p = '0';
        return text(p);
    }

    Writer &number(long long value)
    {
        char buffer[24];
        char *p = buffer + sizeof(buffer);
        *--p = '\0';
        const bool negative = value < 0;
        // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude does
        // not fit the signed type.
        unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
        do {
            *--p = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (negative)
            *--p = '-';
        return text(p);
    }

private:
    int m_fd;
};

// Appends src to dst (capacity size), always terminated.
void append(char *dst, size_t size, const char *src)
{
    // dst must already be terminated, which is why callers set its first byte to 0 before the
    // first append. Text that does not fit is cut silently.
    size_t used = std::strlen(dst);
    while (*src && used + 1 < size)
        dst[used++] = *src++;
    dst[used] = '\0';
}

void appendTwoDigits(char *dst, size_t size, int value)
{
    const char digits[3] = {char('0' + value / 10 % 10), char('0' + value % 10), '\0'};
    append(dst, size, digits);
}

// Local time "yyyy-MM-dd_hh-mm-ss" from the offset taken at installation.
void formatLocalTime(char *dst, size_t size)
{
    // localtime_r is not async-signal-safe, so the local date is worked out by plain arithmetic.
    const long long seconds = static_cast<long long>(::time(nullptr)) + s_utcOffset;
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need this: -3600 gives days 0 and rest
    // -3600, corrected to day -1 and 82800, which is 23:00.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    // Days now count from 0000-03-01 in eras of 400 years (146097 days); years start in March so
    // that the leap day comes last. For 2024-01-01, day 19723, this gives era 5, doe 8706, yoe 23,
    // doy 306 and mp 10, hence day 1, month 1 and year 2023, which the month <= 2 step raises to
    // 2024.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long year = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    if (month <= 2)
        ++year;

    dst[0] = '\0';
    const int y = int(year);
    appendTwoDigits(dst, size, y / 100);
    appendTwoDigits(dst, size, y % 100);
    append(dst, size, "-");
    appendTwoDigits(dst, size, month);
    append(dst, size, "-");
    appendTwoDigits(dst, size, day);
    append(dst, size, "_");
    appendTwoDigits(dst, size, int(rest / 3600));
    append(dst, size, "-");
    appendTwoDigits(dst, size, int(rest / 60 % 60));
    append(dst, size, "-");
    appendTwoDigits(dst, size, int(rest % 60));
}

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void copyText(char *dst, size_t size, const QByteArray &text)
{
    dst[0] = '\0';
    append(dst, size, text.constData());
}

} // namespace

void installExceptionHandler()
{
    const QString dataPath = CommonFunction::getAppDataPath();
    // No data folder, no report: never write at the filesystem root.
    copyText(s_dumpRoot, sizeof(s_dumpRoot),
             dataPath.isEmpty() ? QByteArray() : QFile::encodeName(dataPath + QStringLiteral("/dump")));
    QString appName = QCoreApplication::applicationName();
    if (appName.isEmpty())
        appName = QStringLiteral("Fervista");
    copyText(s_appName, sizeof(s_appName), QFile::encodeName(appName));
    copyText(s_version, sizeof(s_version), CommonFunction::getFileVersion().toUtf8());

    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        s_utcOffset = local.tm_gmtoff;

    // The first backtrace call may load libraries; do it here, not in the handler.
    void *frames[4];
    ::backtrace(frames, 4);

    stack_t stack;
    std::memset(&stack, 0, sizeof(stack));
    stack.ss_sp = s_altStack;
    stack.ss_size = sizeof(s_altStack);
    ::sigaltstack(&stack, nullptr);

    // The handlers go in last: a signal arriving right after this must find the buffers, offset
    // and stack ready.
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = &unhandledExceptionFilter;
    // SA_RESETHAND restores the default action on entry, so the same fault while the report is
    // being written ends the process instead of starting the handler again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : FatalSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

void logExceptionInfos(int fd, int signalNumber, const siginfo_t *info)
{
    Writer out(fd);
    out.text("Unhandled Exception\n");
    out.text("Code:   ").hex(static_cast<unsigned>(signalNumber)).text(" (")
        .text(signalName(signalNumber)).text(")\n");
    // The cast to unsigned keeps a negative si_code at 8 digits: -6, as Linux reports for abort,
    // prints as 0xfffffffa.
    out.text("Flags:  ").hex(static_cast<unsigned>(info->si_code)).text("\n");
    out.text("Address:")
        .hex(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(info->si_addr)))
        .text("\n");
}

bool doMemoryDump(int signalNumber, const siginfo_t *info)
{
    if (s_dumpRoot[0] == '\0')
        return false;

    char folder[sizeof(s_dumpRoot) + 32];
    folder[0] = '\0';
    // The mkdir results are not checked: an existing folder is fine, and a real failure shows when
    // open fails.
    append(folder, sizeof(folder), s_dumpRoot);
    ::mkdir(folder, 0700);
    char stamp[32];
    formatLocalTime(stamp, sizeof(stamp));
    append(folder, sizeof(folder), "/");
    append(folder, sizeof(folder), stamp);
    ::mkdir(folder, 0700);

    char path[sizeof(folder) + sizeof(s_appName) + 16];
    path[0] = '\0';
    append(path, sizeof(path), folder);
    append(path, sizeof(path), "/");
    append(path, sizeof(path), s_appName);
    append(path, sizeof(path), "_V.dmp");

    ::unlink(path);
    // Two crashes of one process name within a second share this path, so the earlier file is
    // unlinked first. O_EXCL then accepts just a newly created file, and fchmod sets the mode
    // regardless of the umask.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);

    logExceptionInfos(fd, signalNumber, info);
    // Writer buffers nothing, so a second one on the same fd continues right after the record.
    Writer out(fd);
    out.text("Thread: ").number(static_cast<long long>(::syscall(SYS_gettid))).text("\n");
    out.text("Process: ").number(static_cast<long long>(::getpid())).text("\n");
    out.text("Version: ").text(s_version).text("\n");
    out.text("dump_file_path:").text(path).text("\n");
    out.text("Backtrace:\n");
    void *frames[64];
    // backtrace_symbols_fd writes straight to the file, whereas backtrace_symbols would allocate
    // its result.
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);

    Writer(STDERR_FILENO).text(s_appName).text(" crashed (").text(signalName(signalNumber))
        .text("); report: ").text(path).text("\n");
    return true;
}

// Whether or not a report was written, the process ends with the original signal. That signal is
// blocked while its handler runs, so the raised one stays pending until the handler returns.
void unhandledExceptionFilter(int signalNumber, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    if (info)
        doMemoryDump(signalNumber, info);
    errno = savedErrno;
    // The handler was reset on entry: the signal now ends the process.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}
