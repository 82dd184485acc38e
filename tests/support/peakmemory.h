// The peak resident size of the test process, for memory bounds that hold on any machine:
// the peak is reset through /proc/self/clear_refs (Linux) before the work runs.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace peakmemory {

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline long statusKb(const char *name)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, name, length) == 0) {
            kb = std::strtol(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// Resets the peak to the present resident size; false where the system cannot.
inline bool resetPeak()
{
    FILE *clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear)
        return false;
    const bool reset = std::fputs("5", clear) >= 0;
    std::fclose(clear);
    return reset;
}

// Growth of the peak resident size, in KiB, while work runs; -1 when it cannot be measured.
inline long peakGrowthKb(const std::function<void()> &work)
{
    const bool reset = resetPeak();
    const long before = statusKb("VmRSS:");
    work();
    const long peak = statusKb("VmHWM:");
    return !reset || before < 0 || peak < 0 ? -1 : std::max(0L, peak - before);
}

#if defined(__SANITIZE_ADDRESS__)
} // namespace peakmemory

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                              void (*free_hook)(const volatile void *));
size_t __sanitizer_get_current_allocated_bytes();
size_t __sanitizer_get_allocated_size(const volatile void *p);
}

namespace peakmemory {

// The sanitizer's allocator counts the live bytes; these hooks keep their peak.
struct HeapPeak
{
    static std::atomic<long long> &live()
    {
        static std::atomic<long long> bytes {0};
        return bytes;
    }
    static std::atomic<long long> &peak()
    {
        static std::atomic<long long> bytes {0};
        return bytes;
    }
    static void onMalloc(const volatile void *, size_t size)
    {
        const long long now = live().fetch_add((long long)size) + (long long)size;
        long long seen = peak().load();
        while (now > seen && !peak().compare_exchange_weak(seen, now)) {
        }
    }
    static void onFree(const volatile void *pointer)
    {
        if (pointer)
            live().fetch_sub((long long)__sanitizer_get_allocated_size(pointer));
    }
    static bool install()
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        return installed;
    }
};
#endif

// Growth of the peak of the bytes the process holds, in KiB, while work runs: where the
// sanitizer runs, the peak of its allocator's live bytes (its shadow, red zones and size
// classes inflate the resident size far beyond what the code holds), else the peak
// resident size. -1 when it cannot be measured.
inline long peakHeapGrowthKb(const std::function<void()> &work)
{
#if defined(__SANITIZE_ADDRESS__)
    if (!HeapPeak::install())
        return -1;
    const long long before = HeapPeak::live().load();
    HeapPeak::peak().store(before);
    work();
    return long(std::max(0LL, HeapPeak::peak().load() - before) / 1024);
#else
    return peakGrowthKb(work);
#endif
}

} // namespace peakmemory
