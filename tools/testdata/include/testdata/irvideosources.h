// What make_ir_video records: synthetic pictures, IR frames and sound, or frames read from files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The parameter words a measured IR video frame carries, by index (the curve family's layout):
// range 2, gear 3, lens 3, emissivity 1.00, distance 3.0 m, humidity 60, reflected 23.0,
// atmospheric temperature 25, palette 5, manual mapping 50.0 to 10.0, ambient 25.0.
std::map<int, uint16_t> measuredFrameWords();

// The stream parameter JSON (the user-data packet the video page reads first) of a scene on
// the levels offset + perDegree x degrees: one calibration record for range and lens (a curve
// of four values, 0 to 30 degrees; range 150 to -20 degrees, transmittances 95 and 90), the
// "TCAL" calibration of those levels, the IR width and the capture time ("yyyyMMddhhmmss").
std::string streamParamJson(int irWidth, int offset, float perDegree, const std::string& dateTime, int range = 2,
                            int lens = 3, const std::string& extraMembers = "");

// A test picture in the manner of FFmpeg's lavfi "testsrc": colour bars, a moving gradient and
// a square that crosses the picture; RGB24, width x height x 3 bytes.
std::vector<uint8_t> testPicture(int width, int height, int index);

// IR frames: a 20..35 degree gradient with a 65 degree hot spot that circles the image (a
// cycle of distinct images), on the levels of the test curve (testdata/scene.h),
// and `rows` parameter rows before (headerType 1) or after (0) the image. The parameter area
// starts with 0x55AA and the frame number, then counts up; where it is large enough it carries
// measuredFrameWords(), so that the frames are measured on the test curve's levels.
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
