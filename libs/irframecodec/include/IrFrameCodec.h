#pragma once

// Lossless codes of 16-bit IR frames: the delta block code (2) and the range block code (3).
// Both cut a frame into blocks of 8 columns by 4 rows and store each block with as few bits
// per value as its contents need. Frames are row-major unsigned 16-bit values; the codes read
// them as signed where they compare or subtract, and a decoded frame is bit-identical to its
// input. Packets are little-endian. Diagnostics go to standard output.
//
// Encoders refuse (-1) widths that are not a multiple of 8, range-code image heights that are
// not a multiple of 4, and sizes the decoders would not take (width above 1920, frame height
// above 1080 in code 2, image height above 1080 in code 3). Each object keeps its buffers for
// its whole life; a returned packet stays valid until the next encode.

#include <cstdint>
#include <vector>

namespace irframecodec {

constexpr uint32_t kDeltaKeyMarker = 0xEFEFEF01;
constexpr uint32_t kDeltaDiffMarker = 0xEFEFEF00;
constexpr int kDeltaHeaderSize = 12;
constexpr int kRangeHeaderSize = 12;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;
constexpr int kKeyFrameInterval = 24;

} // namespace irframecodec

// Code 2: key frames every 24 frames (or on request), difference frames in between.
class IrDeltaBlockEncoder {
public:
    // height counts every row of the frame, parameter lines included.
    IrDeltaBlockEncoder(int width, int height);

    // Codes the first width x height of `count` values. force 1 makes a key frame. Returns the
    // packet size and sets `packet` and `keyFlag` (1 key frame, 2 difference frame), or -1.
    int encode(const uint16_t* values, int count, int force, const uint8_t*& packet, int& keyFlag);

private:
    int m_width;
    int m_height;
    int m_blockCols;
    int m_blockRows;
    int m_counter = 0;
    std::vector<uint16_t> m_reference;
    std::vector<int16_t> m_coded;
    std::vector<uint8_t> m_buffer;
};

class IrDeltaBlockDecoder {
public:
    // Returns width x height; 0 when the header is missing, invalid, of another size than the
    // first packet's, or announces more data than `length`; -1 when the blocks cannot be
    // decoded or `capacity` (in values) is below width x 4 x block rows.
    int decode(const uint8_t* packet, int length, uint16_t* output, int capacity);

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
    uint32_t m_marker = 0;
    std::vector<uint16_t> m_reference;
};

// Code 3: every frame by itself, per block its minimum and the differences to it; the
// parameter rows travel unchanged before (position 1) or after (position 0) the blocks.
class IrRangeBlockEncoder {
public:
    IrRangeBlockEncoder(int width, int imageRows, int paramRows, int position);

    // Codes width x (imageRows + paramRows) of `count` values. Returns the packet size and
    // sets `packet`, or -1.
    int encode(const uint16_t* values, int count, const uint8_t*& packet);

private:
    int m_width;
    int m_height;
    int m_paramRows;
    int m_position;
    int m_blockCols;
    int m_blockRows;
    std::vector<uint8_t> m_buffer;
};

class IrRangeBlockDecoder {
public:
    // Reads the 12-byte header; returns the packet length after it, or -1. The first header
    // fixes the width and height; a header of another width is refused.
    int parseHeader(const uint8_t* packet, int length);

    // Decodes the packet from its byte 12 on (`length` bytes) with the parsed header. Returns
    // width x (height + parameter rows), or -1. Never reads past `length`.
    int decode(const uint8_t* data, int length, uint16_t* output, int capacity);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int paramRows() const { return m_paramRows; }
    int position() const { return m_position; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_paramRows = 0;
    int m_position = 0;
};
