#include "y16_framer.h"

#include <cstring>

namespace livestream {

namespace {
constexpr size_t npos = size_t(-1);
}

Y16Framer::Y16Framer(size_t capacity) : buffer_(capacity) {}

void Y16Framer::reset()
{
    begin_ = end_ = scan_ = 0;
    haveStart_ = false;
    length_ = 0;
}

size_t Y16Framer::findMarker(size_t from) const
{
    for (size_t p = from; p + 1 < end_; ++p) {
        const void *hit = std::memchr(buffer_.data() + p, 0x55, end_ - 1 - p);
        if (!hit)
            return npos;
        p = size_t(static_cast<const uint8_t *>(hit) - buffer_.data());
        if (buffer_[p + 1] == 0xAA)
            return p;
    }
    return npos;
}

void Y16Framer::discardTo(size_t pos)
{
    begin_ = pos;
    if (scan_ < pos)
        scan_ = pos;
}

void Y16Framer::append(const uint8_t *data, size_t size, const FrameSink &sink)
{
    if (size == 0)
        return;
    if (end_ + size > buffer_.size()) {
        // Move the held bytes to the front; when they still do not fit, the reader fell
        // behind: they are dropped and framing starts over.
        const size_t held = end_ - begin_;
        std::memmove(buffer_.data(), buffer_.data() + begin_, held);
        scan_ -= std::min(scan_, begin_);
        begin_ = 0;
        end_ = held;
        if (held + size > buffer_.size()) {
            overruns_ += held;
            reset();
            if (size > buffer_.size()) {
                overruns_ += size;
                return;
            }
        }
    }
    std::memcpy(buffer_.data() + end_, data, size);
    end_ += size;
    deliver(sink);
}

void Y16Framer::deliver(const FrameSink &sink)
{
    for (;;) {
        if (!haveStart_) {
            const size_t start = findMarker(begin_);
            if (start == npos) {
                // Keep a last 0x55, whose 0xAA may come with the next bytes.
                const size_t keep = end_ > begin_ && buffer_[end_ - 1] == 0x55 ? 1 : 0;
                discardTo(end_ - keep);
                return;
            }
            discardTo(start);
            haveStart_ = true;
            scan_ = start + 2;
        }
        if (length_ == 0) {
            // Learn: the next marker whose distance repeats once more.
            for (;;) {
                const size_t next = findMarker(scan_);
                if (next == npos) {
                    scan_ = end_ > begin_ + 2 ? end_ - 1 : begin_ + 2;
                    return;
                }
                const size_t candidate = next - begin_;
                if (candidate * 2 > buffer_.size()) {
                    // No frame is that long: the first marker was a false one.
                    ++resyncs_;
                    haveStart_ = false;
                    discardTo(begin_ + 1);
                    break;
                }
                if (next + candidate + 2 > end_)
                    return; // the confirming marker has not arrived yet
                if (markerAt(next + candidate)) {
                    length_ = candidate;
                    break;
                }
                scan_ = next + 2;
            }
            if (length_ == 0)
                continue;
        }
        // The length is known and begin_ holds a marker.
        if (end_ - begin_ < length_)
            return;
        if (!markerAt(begin_)) {
            ++resyncs_;
            length_ = 0;
            haveStart_ = false;
            continue;
        }
        if (end_ - begin_ >= length_ + 2 && !markerAt(begin_ + length_)) {
            // The next frame does not begin where it should: the length changed or bytes
            // were lost. This frame is not trusted; look for the marker again.
            ++resyncs_;
            length_ = 0;
            haveStart_ = false;
            discardTo(begin_ + 2);
            continue;
        }
        sink(buffer_.data() + begin_, length_);
        discardTo(begin_ + length_);
    }
}

} // namespace livestream
