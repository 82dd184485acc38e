// IR video files for the tests, recorded by make_ir_video from raw frames written here: a
// scene of known temperatures (Y16 = 1000 + 10 x degrees, the calibration the files carry)
// and parameter rows whose words the test chooses.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Degrees of the scene at (x, y) in frame f: 20 + 0.3 x + 0.5 y + f.
double sceneDegrees(int x, int y, int frame);
uint16_t sceneY16(int x, int y, int frame);

// The "TCAL" calibration of the scene (1000 at 0 degrees, 10 per degree), in Base64.
std::string sceneCalibrationBase64();

struct VideoSpec {
    int width = 64;
    int height = 48;
    int rows = 7;        // parameter rows: 448 words at width 64
    int headerType = 0;  // 0 parameter rows after the image, 1 before
    int frames = 6;
    int fps = 25;
    int compression = 3;
    std::string device = "KAW864";
    bool audio = false;
    bool ir = true;
    std::string userData;  // the stream parameter JSON
    // Parameter words by index; word 0 is the marker unless given.
    std::map<int, uint16_t> words;
    // Words that change with the frame, applied after `words`.
    std::function<void(std::vector<uint16_t>& area, int frame)> frameWords;
    // The scene in degrees at (x, y) in frame f, in place of sceneDegrees; written on the
    // same calibration (Y16 = 1000 + 10 x degrees, rounded).
    std::function<double(int x, int y, int frame)> degrees;
};

// Words of a curve-family frame: range 2, gear 3, lens 3, emissivity 1.00, distance 3.0 m,
// humidity 60, reflected 23.0, atmospheric temperature 25, palette 5, manual mapping 50.0
// to 10.0, ambient 25.0.
std::map<int, uint16_t> curveFamilyWords();

// A stream parameter JSON with one calibration record for range 2 and lens 3 (curve of four
// values, range 150 to -20 degrees, transmittances 95 and 90), the scene calibration, and
// the capture time 2023-10-19 03:27:31.
std::string sceneStreamJson(int range = 2, int lens = 3, const std::string& extraMembers = "");

// The raw frames of the described video, W x (H + rows) values each, as make_ir_video takes them.
std::vector<uint16_t> rawFrames(const VideoSpec& spec);

// Records the described video into path with make_ir_video; false when the tool fails. The raw
// frames go to rawPath, or beside the video.
bool makeVideo(const VideoSpec& spec, const std::string& path, const std::string& rawPath = std::string());

// Copies a video with a sound track added by the ffmpeg command line: a 1 kHz sine of the
// given amplitude per channel (one or two), at the rate, encoded to AAC, as long as the
// video. The device type of the video is kept.
bool addSineSound(const std::string& video, const std::string& out, int rate, const std::vector<double>& amplitudes);

// A small JPEG made by the ffmpeg command line.
bool makeJpeg(const std::string& path, int width, int height);

bool fileExists(const std::string& path);
