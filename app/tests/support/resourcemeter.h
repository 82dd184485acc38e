// The test process's own use of memory and processor, for bounds that a loaded machine
// cannot break: the growth of the peak resident size while work runs (Linux: the peak is
// reset through /proc/self/clear_refs) and the processor time it takes.
#pragma once

#include <QFile>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// Live bytes of the sanitizer's allocator (its runtime provides it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <ctime>
#include <functional>

namespace resourcemeter {

// A field of /proc/self/status in bytes; -1 when it cannot be read.
inline qint64 statusBytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Growth of the peak resident size while work runs; -1 when it cannot be measured.
inline qint64 peakGrowth(const std::function<void()> &work)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = statusBytes("VmRSS");
    work();
    const qint64 peak = statusBytes("VmHWM");
    // The kernel keeps the two counts apart and may report the peak a few pages below the
    // size read just after resetting it: no growth then.
    return before < 0 || peak < 0 ? -1 : std::max<qint64>(0, peak - before);
}

// Growth of the bytes the process holds on its heap while work runs, taken at the end: the
// sanitizer's count of live allocations where it runs (its quarantine keeps freed memory
// resident), else the growth of the peak resident size.
inline qint64 heapGrowth(const std::function<void()> &work)
{
#if defined(__SANITIZE_ADDRESS__)
    const qint64 before = qint64(__sanitizer_get_current_allocated_bytes());
    work();
    return qint64(__sanitizer_get_current_allocated_bytes()) - before;
#else
    return peakGrowth(work);
#endif
}

// Processor seconds of the whole process (every thread) while work runs.
inline double cpuSeconds(const std::function<void()> &work)
{
    timespec a {};
    timespec b {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) / 1e9;
}

} // namespace resourcemeter
