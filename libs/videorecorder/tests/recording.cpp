/*
 * Makes recordings from a RecordingPlan by driving the recorder through its whole life: settings,
 * start, frames, finish. Pictures, IR values and times are computed from the plan and an index
 * alone, so a test can build the same frame again and compare it with what was stored. Frame
 * records point into vectors owned by the caller, which have to outlive the write call. ScratchDir
 * supplies the folder the files go to, and two helpers read and write whole files.
 */
#include "recording.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

std::vector<uint16_t> irFrameValues(const RecordingPlan& plan, int index)
{
    // The parameter values follow the image and are generated like further rows: 64 x 48 + 128 =
    // 3200 values.
    std::vector<uint16_t> values(size_t(plan.irWidth) * plan.irHeight + size_t(plan.headerLength));
    uint32_t state = 2166136261u ^ (uint32_t(index) * 16777619u);
    for (size_t i = 0; i < values.size(); ++i) {
        const int x = int(i % size_t(plan.irWidth));
        const int y = int(i / size_t(plan.irWidth));
        // Unsigned arithmetic wraps at 32 bits, so the sequence depends only on the index and is
        // the same in each run.
        state = state * 1664525u + 1013904223u;
        // A slow scene with a little noise, and now and then a full-range value.
        int v = 7000 + x * 11 + y * 5 + index * 3 + int(state >> 29);
        if ((state >> 8) % 97 == 0)
            v = int(state >> 16);
        values[i] = uint16_t(v);
    }
    return values;
}

// The three bytes of a pixel are equal: column 10 of picture 1 is 10 x 2 + 8 = 28. Values wrap at
// 256, so picture 32 looks like picture 0.
std::vector<uint8_t> pictureBytes(int width, int height, int index)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint8_t((i / 3 % size_t(width)) * 2 + size_t(index) * 8);
    return rgb;
}

QivraIrStreamAllParams streamParams(const RecordingPlan& plan)
{
    QivraIrStreamAllParams params;
    initIrStreamParams(params);
    params.stream_param.ir_video_width = plan.irWidth;
    params.stream_param.ir_video_height = plan.irHeight;
    params.stream_param.ir_data_header_length = plan.headerLength;
    params.stream_param.ir_data_header_type = plan.headerType;
    params.stream_param.data_format = 2;
    params.stream_param.compress_format = plan.compression;
    params.curve_param.curve_data_length = int(plan.curve.size());
    // Points into the plan's own vector, so the plan has to outlive the returned parameters.
    params.curve_param.curve_data = plan.curve.empty() ? nullptr : const_cast<uint16_t*>(plan.curve.data());
    return params;
}

QivraVideoRecordOptions recordOptions(const RecordingPlan& plan)
{
    QivraVideoRecordOptions options;
    options.pixelFormat = QIVRA_PIX_RGB24;
    options.width = plan.width;
    options.height = plan.height;
    options.frameRate = plan.fps;
    options.audioPresent = plan.audio;
    if (plan.audio) {
        options.audioInputKind = 10;
        options.sampleFormat = QIVRA_SAMPLE_S16;
        options.sampleRate = 44100;
        options.channels = plan.channels;
    }
    options.irDataPresent = plan.ir;
    return options;
}

// Listed times come first, and indexes beyond the list fall back to the rate. At 30 frames per
// second, index 1 gives 33333, the fraction cut off.
int64_t frameTime(const RecordingPlan& plan, int index)
{
    if (size_t(index) < plan.times.size())
        return plan.times[size_t(index)];
    return int64_t(index * 1000000.0 / plan.fps);
}

QivraVideoFrameData pictureFrame(const RecordingPlan& plan, std::vector<uint8_t>& bytes, int index)
{
    // A still picture repeats the bytes of index 0 while its timestamp keeps advancing.
    bytes = pictureBytes(plan.width, plan.height, plan.stillPicture ? 0 : index);
    QivraVideoFrameData frame;
    frame.pixelFormat = QIVRA_PIX_RGB24;
    frame.timestamp = frameTime(plan, index);
    frame.width = plan.width;
    frame.height = plan.height;
    frame.dataSize = int(bytes.size());
    frame.data = bytes.data();
    return frame;
}

QivraIrFrameData irFrameData(std::vector<uint16_t>& values)
{
    QivraIrFrameData frame;
    frame.dataType = 2;
    frame.size = int(values.size() * 2);
    frame.data = reinterpret_cast<uint8_t*>(values.data());
    return frame;
}

// Settings are handed over before initRecorderContext, the user text after it. Each round writes
// the picture first, then audio, then the IR frame, and the first failed write ends the loop.
bool record(const RecordingPlan& plan)
{
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(plan.path.c_str());
    recorder.setRecordOptions(recordOptions(plan));
    if (plan.ir)
        recorder.setIrStreamParams(streamParams(plan));
    QivraDeviceInfo device;
    device.device_name = plan.device;
    recorder.setDeviceInfo(device);
    recorder.setAnalysisObjects(plan.objects);
    if (!recorder.initRecorderContext())
        return false;
    if (!plan.userData.empty())
        recorder.setIrUserCustomParams(reinterpret_cast<const uint8_t*>(plan.userData.data()),
                                       int(plan.userData.size()));
    bool ok = true;
    int64_t samples = 0;
    const int channels = plan.channels == 1 ? 1 : 2;
    for (int i = 0; i < plan.frames && ok; ++i) {
        std::vector<uint8_t> picture;
        ok = recorder.writeVideoFrame(pictureFrame(plan, picture, i));
        // Keeps audio 40 ms ahead of the picture, comparing without division. At frame 0 the limit
        // is 1764 samples, so two blocks of 1024 are written.
        while (ok && plan.audio && samples * 1000000 < (frameTime(plan, i) + 40000) * 44100) {
            std::vector<int16_t> pcm(size_t(1024) * channels, int16_t(samples % 2000));
            QivraAudioFrameData audio;
            audio.inputKind = 10;
            audio.sampleFormat = QIVRA_SAMPLE_S16;
            audio.sampleRate = 44100;
            audio.channels = channels;
            audio.sampleCount = 1024;
            audio.dataSize = int(pcm.size() * 2);
            audio.data = reinterpret_cast<uint8_t*>(pcm.data());
            ok = recorder.writeAudioFrame(audio);
            samples += 1024;
        }
        if (ok && plan.ir) {
            std::vector<uint16_t> values = irFrameValues(plan, i);
            ok = recorder.writeIrDataFrame(irFrameData(values));
        }
    }
    // Called after a failed write too, so the recorder is finished either way; the result still
    // tells of the failure.
    recorder.finishRecord();
    return ok;
}

ScratchDir::ScratchDir()
{
    // mkdtemp fills in the X's in place, which needs a writable array. If it fails, m_path stays
    // empty.
    char name[] = "/tmp/irvideo-test-XXXXXX";
    if (mkdtemp(name) != nullptr)
        m_path = name;
}

ScratchDir::~ScratchDir()
{
    // rmdir removes only an empty folder, so the entries have to go first.
    for (const std::string& e : entries())
        std::remove(file(e).c_str());
    rmdir(m_path.c_str());
}

std::vector<std::string> ScratchDir::entries() const
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(m_path.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

// A file that cannot be opened reads as empty.
std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}
