// Writes a live radiometric recording as a frame-record file: "QZIR", the record header in
// its per-model size, then one frame after another, each a 32-bit length and typed
// sections. Every write is checked; a failed write ends the writer's usefulness (the caller
// finishes the recording), and finish() keeps the whole frames written before it.
#pragma once

#include "section_records.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace livestream {

constexpr size_t kGpsItemSize = 56;

class FrameRecordWriter
{
public:
    FrameRecordWriter() = default;
    ~FrameRecordWriter();
    FrameRecordWriter(const FrameRecordWriter &) = delete;
    FrameRecordWriter &operator=(const FrameRecordWriter &) = delete;

    // header: 1464 bytes. 1; -1 already started or the file cannot be created or written.
    int start(const std::string &path, const uint8_t *header);
    // 1; -1 not started; -2 the frame could not be written.
    int appendFrame(const uint16_t *curve, size_t curveCount, const uint16_t *y16, size_t y16Count,
                    const uint8_t *extra, size_t extraLength, const uint8_t *measureBlock,
                    const uint8_t *isothermBlock, const uint8_t *gpsItem);
    // Writes the final frame count into the header; 1; -1 not started; -2 the file could not
    // be completed.
    int finish();

    bool started() const { return file_ != nullptr; }
    uint32_t frames() const { return frames_; }

private:
    FILE *file_ = nullptr;
    std::string model_;
    Bytes header_;
    uint32_t frames_ = 0;
    long wholeSize_ = 0;
    bool failed_ = false;
};

} // namespace livestream
