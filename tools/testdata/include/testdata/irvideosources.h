// What make_ir_video records: synthetic pictures, IR frames and sound, or frames read from files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A test picture in the manner of FFmpeg's lavfi "testsrc": colour bars, a moving gradient and
// a square that crosses the picture; RGB24, width x height x 3 bytes.
std::vector<uint8_t> testPicture(int width, int height, int index);

// IR frames: a 20..35 degree gradient with a 65 degree hot spot that circles the image (a
// cycle of distinct images), on the levels of the test curve (testdata/scene.h),
// and `rows` parameter rows before (headerType 1) or after (0) the image. The parameter area
// starts with 0x55AA and the frame number, then counts up.
class IrFrameSource {
public:
    IrFrameSource(int width, int height, int rows, int headerType);
    const std::vector<uint16_t>& frame(int index);

private:
    int m_width;
    int m_height;
    int m_rows;
    int m_headerType;
    std::vector<std::vector<uint16_t>> m_images;
    std::vector<uint16_t> m_frame;
};

// Frames of W x (H + rows) 16-bit values read one after another from a raw file.
class Y16File {
public:
    bool open(const std::string& path, size_t frameValues);
    int frameCount() const { return m_frames; }
    // The next frame, from the start again after the last one.
    bool next(std::vector<uint16_t>& frame);
    ~Y16File();

private:
    FILE* m_file = nullptr;
    size_t m_values = 0;
    int m_frames = 0;
    int m_read = 0;
};

// 16-bit stereo sine at 44100 Hz in blocks of 1024 samples per channel.
std::vector<int16_t> sineBlock(int64_t firstSample);
constexpr int kSampleRate = 44100;
constexpr int kBlockSamples = 1024;
