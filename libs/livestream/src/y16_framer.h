// Cuts the radiometric byte stream into frames. Every frame begins with the marker 0x55 0xAA;
// the frame length is learnt from two markers and confirmed by a third one at the same
// distance (a marker-like pair inside the picture is not taken for a frame start), then
// checked at every frame: a frame that does not begin with the marker makes the framer
// look for the marker again. Every complete frame of the appended bytes is delivered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace livestream {

class Y16Framer
{
public:
    static constexpr size_t kBufferBytes = 0x308000;

    // Receives each complete frame (valid during the call).
    using FrameSink = std::function<void(const uint8_t *frame, size_t length)>;

    explicit Y16Framer(size_t capacity = kBufferBytes);

    void append(const uint8_t *data, size_t size, const FrameSink &sink);
    // Forgets the bytes and the frame length.
    void reset();

    size_t frameLength() const { return length_; }
    // Bytes thrown away because they did not fit (the reader fell behind) or began no frame.
    size_t overruns() const { return overruns_; }
    size_t resyncs() const { return resyncs_; }

private:
    bool markerAt(size_t pos) const { return buffer_[pos] == 0x55 && buffer_[pos + 1] == 0xAA; }
    // The first marker at or after `from` within the held bytes; npos when none.
    size_t findMarker(size_t from) const;
    void discardTo(size_t pos);
    void deliver(const FrameSink &sink);

    std::vector<uint8_t> buffer_;
    size_t begin_ = 0, end_ = 0; // held bytes; begin_ is a frame start once one is known
    bool haveStart_ = false;
    size_t scan_ = 0;            // next candidate position while the length is learnt
    size_t length_ = 0;
    size_t overruns_ = 0, resyncs_ = 0;
};

} // namespace livestream
