// Test recordings made through QivraInfraredVideoRecorder, with frames that can be made again
// to compare what a reader gets back.
#pragma once

#include "QivraInfraredVideoRecorder.h"

#include <cstdint>
#include <string>
#include <vector>

struct RecordingPlan {
    std::string path;
    int width = 64;
    int height = 48;
    int frames = 10;
    double fps = 25;
    bool audio = false;
    int channels = 2;
    bool ir = true;
    int irWidth = 64;
    int irHeight = 48;
    int headerLength = 128; // 16-bit values of the parameter lines
    int headerType = 0;
    int compression = 3;
    std::string device = "QV-TEST";
    std::vector<uint16_t> curve;
    std::vector<AnalysisObjectInfo> objects;
    std::string userData;
    // Frame times in microseconds; empty: i x 1,000,000 / fps.
    std::vector<int64_t> times;
    // One picture throughout: the encoder then makes a key frame only every 250 frames.
    bool stillPicture = false;
};

// The IR frame of index i: W x H values plus the parameter values, in stream order.
std::vector<uint16_t> irFrameValues(const RecordingPlan& plan, int index);
// A grey-level RGB24 picture that changes with the index.
std::vector<uint8_t> pictureBytes(int width, int height, int index);
QivraIrStreamAllParams streamParams(const RecordingPlan& plan);
QivraVideoRecordOptions recordOptions(const RecordingPlan& plan);
int64_t frameTime(const RecordingPlan& plan, int index);
// The records of picture `index` (its bytes kept in `bytes`) and of an IR frame's values.
QivraVideoFrameData pictureFrame(const RecordingPlan& plan, std::vector<uint8_t>& bytes, int index);
QivraIrFrameData irFrameData(std::vector<uint16_t>& values);

// Records the whole plan; false when any call fails.
bool record(const RecordingPlan& plan);

// A folder under /tmp that is removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> entries() const;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::vector<uint8_t> readFile(const std::string& path);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
