// Bounds of an RTSP open against servers of unknown quality. FFmpeg's RTSP demuxer allocates
// a reply body as announced, takes every media section of a description and lets its parser
// grow one unfinished picture while it probes; none of that has an option of its own. The
// options below keep the streams and the reorder queue small, and the guard, asked by the
// input's interrupt callback (which FFmpeg calls between its reads), ends the open once the
// process holds more than a bound beyond what it held when the open began.
#pragma once

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace rtspguard {

// Streams an open takes at most (a camera has video, audio and perhaps one more).
constexpr const char *kMaxStreams = "4";
// RTP packets held back for reordering over UDP (FFmpeg's own default is 500).
constexpr const char *kReorderQueue = "64";
// What an open may add to the process.
constexpr int64_t kMaxOpenGrowthBytes = int64_t(40) << 20;
// No block FFmpeg allocates in this process is larger (FFmpeg's own limit is 2 GiB): the
// largest a camera stream or a recorded file needs is a picture of 4K RGB (23.7 MiB), so a reply body announced
// beyond it, or a parser buffer grown past it, is refused instead of allocated.
constexpr size_t kMaxBlockBytes = size_t(24) << 20;

// Adds the bounding options to those of an RTSP input, and bounds FFmpeg's blocks.
inline void addBoundedOptions(AVDictionary **options)
{
    av_max_alloc(kMaxBlockBytes);
    av_dict_set(options, "max_streams", kMaxStreams, 0);
    av_dict_set(options, "reorder_queue_size", kReorderQueue, 0);
}

// The bytes the process holds: the sanitizer's live allocations where it runs (its
// quarantine keeps freed memory resident), else the resident size.
inline int64_t heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? int64_t(resident) * 4096 : -1;
#endif
}

// One open at a time; arm and disarm on the opening thread, overgrown from the interrupt
// callback (the same thread while the open runs).
class OpenGuard
{
public:
    void arm(int64_t maxGrowthBytes = kMaxOpenGrowthBytes)
    {
        limit.store(maxGrowthBytes);
        baseline.store(heldBytes());
        nextCheckMs.store(0);
        tripped.store(false);
        armed.store(true);
    }
    void disarm() { armed.store(false); }
    // True once the process grew beyond the bound while armed; looks at most every 10 ms.
    bool overgrown()
    {
        if (tripped.load())
            return true;
        if (!armed.load())
            return false;
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
        if (now < nextCheckMs.load())
            return false;
        nextCheckMs.store(now + 10);
        const int64_t held = heldBytes();
        const int64_t start = baseline.load();
        if (held >= 0 && start >= 0 && held - start > limit.load())
            tripped.store(true);
        return tripped.load();
    }
    bool wasOvergrown() const { return tripped.load(); }
    // The reason of a refused open.
    std::string reason() const
    {
        return "the RTSP server made the open take more than " + std::to_string(limit.load() >> 20) + " MiB";
    }

private:
    std::atomic<bool> armed {false};
    std::atomic<bool> tripped {false};
    std::atomic<int64_t> limit {kMaxOpenGrowthBytes};
    std::atomic<int64_t> baseline {0};
    std::atomic<int64_t> nextCheckMs {0};
};

} // namespace rtspguard
