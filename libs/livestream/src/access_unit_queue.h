// The hand-over of received access units from the receive thread to the decode thread: a
// ring of 50 slots (at most 49 filled). A slot holds 200,000 bytes; a larger unit grows its
// slot up to 4 MB, a unit beyond that is dropped.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace livestream {

struct AccessUnit
{
    std::vector<uint8_t> data; // capacity reused; `length` bytes are valid
    size_t length = 0;
    int stream = 0;            // 0 video, 1 audio
    int64_t pts = 0;           // microseconds
};

class AccessUnitQueue
{
public:
    static constexpr size_t kSlots = 50;
    static constexpr size_t kSlotBytes = 200000;
    static constexpr size_t kMaxUnitBytes = 4u << 20;
    // Zeroed bytes behind every unit, as the decoders read ahead.
    static constexpr size_t kPadding = 64;

    AccessUnitQueue();

    // False when the ring is full or the unit is too large (the unit is dropped).
    bool push(int stream, const uint8_t *data, size_t length, int64_t pts);
    // Swaps the oldest unit into `out` (whose buffer goes back to the ring); false after the
    // time-out without a unit.
    bool pop(AccessUnit &out, int waitMs);
    size_t count() const;
    size_t dropped() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<AccessUnit> slots_;
    size_t read_ = 0, write_ = 0, count_ = 0, dropped_ = 0;
};

} // namespace livestream
