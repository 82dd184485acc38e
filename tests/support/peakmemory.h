// The peak resident size of the test process, for memory bounds that hold on any machine:
// the peak is reset through /proc/self/clear_refs (Linux) before the work runs.
#pragma once

#include <algorithm>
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

} // namespace peakmemory
