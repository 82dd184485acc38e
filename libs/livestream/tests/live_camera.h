// A loopback camera for the library's exports: the older query protocol on one port
// (old_camera_peer.py, calibration of a "VX412" 160 x 120) and its RTSP streams on another
// (camera_rtsp_peer.py: H.264 made by the ffmpeg program, radiometric frames made by
// make_frames.py). The library finds both ports through its environment variables.
#pragma once

#include "calibration.h"
#include "peer_process.h"

#include <QLiveStream.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

constexpr int kIrWidth = 160, kIrHeight = 120;
constexpr int kVideoWidth = 320, kVideoHeight = 240;
// Parameter line (width x 2 bytes) and image of an older-protocol frame.
constexpr size_t kIrFrameBytes = size_t(kIrWidth) * 2 + size_t(kIrWidth) * kIrHeight * 2;

// An H.264 clip (Annex B) of `seconds` at 25 pictures a second, a key picture every 10.
inline std::string makeClip(const TempDir &dir, int seconds = 2, int width = kVideoWidth)
{
    const std::string path = dir.file("clip.h264");
    const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size="
                                + std::to_string(width) + "x" + std::to_string(kVideoHeight)
                                + ":rate=25 -t " + std::to_string(seconds)
                                + " -c:v libx264 -g 10 -bf 0 -pix_fmt yuv420p -f h264 " + path;
    return std::system(command.c_str()) == 0 ? path : std::string();
}

// Radiometric frames of the older protocol; pixel (x, y) of frame i holds base_i + y * 160 + x.
// atmosTenths, when given, is the atmospheric temperature x10 the frames carry (word 135).
inline std::string makeIrFrames(const TempDir &dir, const std::vector<int> &bases, bool markers = true,
                                int atmosTenths = 0)
{
    std::string spec = "[";
    for (size_t i = 0; i < bases.size(); ++i) {
        spec += std::string(i ? "," : "") + "{\"format\":\"old\",\"width\":160,\"height\":120,\"base\":"
                + std::to_string(bases[i]) + ",\"marker\":" + (markers ? "true" : "false")
                + ",\"words\":{\"10\":786,\"16\":250,\"21\":0,\"131\":95,\"132\":60,\"133\":20,\"134\":230"
                + (atmosTenths ? ",\"135\":" + std::to_string(atmosTenths) : std::string()) + "},\"out\":\""
                + dir.file("ir" + std::to_string(i)) + "\"}";
    }
    spec += "]";
    {
        std::ofstream file(dir.file("frames.json"));
        file << spec;
    }
    const std::string command = std::string(LIVESTREAM_PYTHON) + " " + LIVESTREAM_TESTS_DIR + "/make_frames.py "
                                + dir.file("frames.json");
    if (std::system(command.c_str()) != 0)
        return std::string();
    std::vector<uint8_t> all;
    for (size_t i = 0; i < bases.size(); ++i) {
        const std::vector<uint8_t> frame = readBytes(dir.file("ir" + std::to_string(i)));
        all.insert(all.end(), frame.begin(), frame.end());
    }
    writeBytes(dir.file("ir.bin"), all);
    return dir.file("ir.bin");
}

struct LoopbackCamera
{
    TempDir dir;
    PeerProcess control;
    PeerProcess rtsp;
    int videoWidth = kVideoWidth;

    // rtspArguments: extra arguments of camera_rtsp_peer.py; withAudio: the /video session
    // carries AAC audio (16 kHz, mono) as well.
    bool start(const std::vector<std::string> &rtspArguments = {}, bool irMarkers = true, bool withAudio = false)
    {
        writeBytes(dir.file("calibration"),
                   calibrationPayload("VX412", kIrWidth, kIrHeight, {item(0, 0, 0, 100)},
                                      {{0, 0, 0, 4000, curveBytes(2000, 0, 1)}}));
        if (!control.start("old_camera_peer.py", {"--calibration", dir.file("calibration")}))
            return false;
        const std::string clip = makeClip(dir, 2, videoWidth);
        const std::string ir = makeIrFrames(dir, {1000, 3000, 5000}, irMarkers);
        if (clip.empty() || ir.empty())
            return false;
        std::vector<std::string> arguments = {"--video", clip, "--loop", "--ir", ir, "--ir-frame-bytes",
                                              std::to_string(kIrFrameBytes), "--record", dir.file("rtsp.log")};
        arguments.insert(arguments.end(), rtspArguments.begin(), rtspArguments.end());
        if (withAudio) {
            const std::string aac = dir.file("clip.aac");
            const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
                                        "sine=frequency=440:sample_rate=16000 -t 3 -ac 1 -c:a aac -f adts " + aac;
            if (std::system(command.c_str()) != 0)
                return false;
            arguments.insert(arguments.end(), {"--audio", aac});
        }
        if (!rtsp.start("camera_rtsp_peer.py", arguments))
            return false;
        ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(control.port()).c_str(), 1);
        ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);
        return true;
    }

    // DESCRIBE requests the RTSP peer received for a path.
    int describes(const std::string &path) const
    {
        std::ifstream file(dir.file("rtsp.log"));
        std::string line;
        int count = 0;
        while (std::getline(file, line))
            count += line == "DESCRIBE " + path ? 1 : 0;
        return count;
    }
};

// The SETUP requests camera_rtsp_peer.py logged (--record) for a stream ("video" or "ir"),
// in order: "<transport asked for> <answer>", e.g. "tcp 461".
inline std::vector<std::string> loggedSetups(const std::string &log, const std::string &stream)
{
    std::ifstream file(log);
    std::string line;
    std::vector<std::string> setups;
    const std::string head = "SETUP " + stream + " ";
    while (std::getline(file, line))
        if (line.compare(0, head.size(), head) == 0)
            setups.push_back(line.substr(head.size()));
    return setups;
}

// Radiometric frames of the newer format ((height + 1) rows of width + 2 words).
inline std::string makeNewIrFrames(const TempDir &dir)
{
    std::string spec = "[{\"format\":\"new\",\"width\":160,\"height\":120,\"base\":2000,"
                       "\"words\":{\"4\":1,\"10\":1312,\"16\":2500,\"21\":2,\"29\":320,\"34\":160,"
                       "\"45\":48,\"50\":512,\"131\":95,\"132\":60,\"133\":20,\"134\":230,\"135\":240},"
                       "\"out\":\"" + dir.file("new0") + "\"}]";
    {
        std::ofstream file(dir.file("new.json"));
        file << spec;
    }
    const std::string command = std::string(LIVESTREAM_PYTHON) + " " + LIVESTREAM_TESTS_DIR + "/make_frames.py "
                                + dir.file("new.json");
    return std::system(command.c_str()) == 0 ? dir.file("new0") : std::string();
}

constexpr size_t kNewIrFrameBytes = size_t(kIrHeight + 1) * (kIrWidth + 2) * 2;

// A camera of the newer protocol: http_peer.py answers the signed requests (its state
// holds the model, measurement parameters with one curve, palette and GPS fix), the
// radiometric stream is at "/streamid=3".
struct NewLoopbackCamera
{
    TempDir dir;
    PeerProcess control;
    PeerProcess rtsp;

    // rtspArguments: extra arguments of camera_rtsp_peer.py; udpRadiometric: the camera's
    // RTSP configuration names UDP for its radiometric channel.
    bool start(const std::string &model, const std::vector<std::string> &rtspArguments = {},
               bool udpRadiometric = false)
    {
        if (!control.start("http_peer.py", {"--files", dir.path(), "--app-id", LIVESTREAM_APP_ID}))
            return false;
        std::string curve;
        for (int i = 0; i < 400; ++i)
            curve += std::string(i ? "," : "") + std::to_string(i % 2 ? 0 : 100 + i / 2);
        const std::string state =
            "{\"device_name\":\"" + model + "\",\"live\":{"
            "\"getBaseMeasureParam\":{\"header\":{\"camera_name\":\"" + model + "\",\"video_fps\":25,"
            "\"video_width\":160,\"video_height\":120},\"contents\":[{\"measure_gear\":1,\"camera_lens\":0,"
            "\"measure_range\":{\"index\":2,\"max\":650,\"min\":-20},\"k_f\":1000,\"k_j\":52,\"t_k\":40,"
            "\"distance\":[],\"emission\":[],\"k\":[],\"b\":[]}],"
            "\"measure_curves\":[{\"gear\":1,\"lens\":0,\"tempRang\":2,\"curve_length\":400,"
            "\"curve_data\":[" + curve + "]}]},"
            "\"getPaletteId\":{\"palette_id\":4,\"hue\":9},"
            "\"getGpsInfo\":{\"gps_enable\":1,\"latitude_ref\":0,\"latitude_d\":30,\"latitude_m\":15,"
            "\"latitude_s\":12345,\"longitude_ref\":1,\"longitude_d\":120,\"longitude_m\":5,"
            "\"longitude_s\":6000,\"altitude_ref\":0,\"altitude\":42500}"
            + std::string(udpRadiometric ? ",\"getRtspConfigInfo\":{\"service\":[{\"channel_id\":1,"
                                           "\"channel_info\":[{\"type\":0,\"uri\":\"/streamid=3\","
                                           "\"ip\":\"127.0.0.1\",\"port\":\"8554\",\"fps\":25,"
                                           "\"transfer_type\":1}]}]}"
                                         : "")
            + "}}";
        httpRequest(control.port(), "POST", "/_peer/state", state);
        const std::string clip = makeClip(dir);
        const std::string ir = makeNewIrFrames(dir);
        if (clip.empty() || ir.empty())
            return false;
        std::vector<std::string> arguments = {"--video", clip, "--loop", "--ir", ir, "--ir-frame-bytes",
                                              std::to_string(kNewIrFrameBytes), "--record", dir.file("rtsp.log")};
        arguments.insert(arguments.end(), rtspArguments.begin(), rtspArguments.end());
        if (!rtsp.start("camera_rtsp_peer.py", arguments))
            return false;
        ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(control.port()).c_str(), 1);
        ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);
        return true;
    }

    // Whether any request of the older query protocol reached the camera.
    bool sawOldQuery()
    {
        return httpRequest(control.port(), "GET", "/_peer/requests").find("get_gps") != std::string::npos;
    }
};

// What the callbacks saw; they run on the library's threads.
struct Events
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> status;
    std::vector<int> snapshotCodes;
    std::vector<int> recordCodes;
    int rgbFrames = 0, yuvFrames = 0, measureFrames = 0, audioFrames = 0;
    AudioFrameRecord lastAudio{};
    LiveVideoStreamRGBCallBack lastRgb{};
    std::vector<uint8_t> lastPixels;
    std::vector<uint8_t> lastY, lastU;
    int lastYuvWidth = 0, lastYuvHeight = 0;
    MeasureStreamCallBack lastMeasure{};
    std::vector<uint16_t> lastY16;
    int closeFromCallback = 0;

    void reset()
    {
        std::lock_guard<std::mutex> guard(mutex);
        status.clear();
        snapshotCodes.clear();
        recordCodes.clear();
        rgbFrames = yuvFrames = measureFrames = audioFrames = 0;
        closeFromCallback = 0;
    }

    // Changes the record under the lock, then wakes the waiters.
    template <typename Change>
    void update(Change change)
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            change(*this);
        }
        changed.notify_all();
    }

    // Waits (bounded) until the condition holds; true when it did.
    bool waitFor(const std::function<bool()> &condition, int seconds = 30)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(seconds), condition);
    }

    bool sawStatus(int code) const
    {
        for (int s : status)
            if (s == code)
                return true;
        return false;
    }
};

inline Events &events()
{
    static Events e;
    return e;
}
