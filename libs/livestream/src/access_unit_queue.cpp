/*
 * Moves access units between two threads through a ring whose buffers are reused: push copies
 * bytes in and wakes a waiter, pop swaps a buffer out, and one mutex guards all positions and
 * counters.
 */
#include "access_unit_queue.h"

#include <chrono>
#include <cstring>

namespace livestream {

AccessUnitQueue::AccessUnitQueue() : slots_(kSlots)
{
    for (AccessUnit &slot : slots_)
        slot.data.resize(kSlotBytes);
}

bool AccessUnitQueue::push(int stream, const uint8_t *data, size_t length, int64_t pts)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Tested before anything is written, so a refused unit leaves the ring untouched apart
        // from the drop counter.
        if (count_ >= kSlots - 1 || length > kMaxUnitBytes) {
            ++dropped_;
            return false;
        }
        AccessUnit &slot = slots_[write_];
        if (slot.data.size() < length + kPadding)
            slot.data.resize(length + kPadding);
        if (length)
            std::memcpy(slot.data.data(), data, length);
        // A reused slot still holds bytes of an earlier unit, so the padding is cleared each time.
        std::memset(slot.data.data() + length, 0, kPadding);
        slot.length = length;
        slot.stream = stream;
        slot.pts = pts;
        write_ = (write_ + 1) % kSlots;
        ++count_;
    }
    arrived_.notify_one();
    return true;
}

bool AccessUnitQueue::pop(AccessUnit &out, int waitMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return count_ > 0; }))
        return false;
    AccessUnit &slot = slots_[read_];
    std::swap(slot, out);
    // The caller's buffer may be empty on its first pop, so it is grown before push meets it.
    if (slot.data.size() < kSlotBytes)
        slot.data.resize(kSlotBytes);
    read_ = (read_ + 1) % kSlots;
    --count_;
    return true;
}

size_t AccessUnitQueue::count() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return count_;
}

size_t AccessUnitQueue::dropped() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return dropped_;
}

} // namespace livestream
