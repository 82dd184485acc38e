// The live source against a real RTSP server (GStreamer's, tests/peers/gst_rtsp_peer.py,
// 640x512 H.264 at 25 fps on "/video", a data stream on "/ir") and the loopback camera's HTTP
// interface: pictures of the right size, a 5 s plain recording that ffprobe counts as about
// 125 frames lasting 5 s and that ffmpeg decodes without a complaint, and the end of the
// stream when the server stops. Its own program: the camera's ports are read once.
#include "live_camera.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

bool waitFor(const std::function<bool()> &done, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string commandOutput(const std::string &command)
{
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    pclose(pipe);
    return out;
}

struct Seen
{
    std::atomic<int> frames {0};
    std::atomic<int> wrongSize {0};
    std::atomic<unsigned> states {0}; // one bit per state reported
};

void onFrame(const unsigned char *, int width, int height, int64_t, void *user)
{
    auto *seen = static_cast<Seen *>(user);
    if (width != 640 || height != 512)
        ++seen->wrongSize;
    ++seen->frames;
}

void onState(int state, void *user)
{
    if (state >= 0 && state < 32)
        static_cast<Seen *>(user)->states |= 1u << state;
}

TEST(LiveRealRtsp, PicturesRecordingAndTheServersEnd)
{
    TempDir dir;
    CameraPeer http;
    ASSERT_TRUE(http.start());
    setCameraState(http, 640, 512);
    PeerProcess rtsp;
    ASSERT_TRUE(rtsp.start("gst_rtsp_peer.py", {"--camera-mounts", "--key-interval", "5"}));
    setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(http.port()).c_str(), 1);
    setenv("FERVISTA_CAMERA_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);

    Seen seen;
    InfraredVideoCallbacks callbacks {};
    callbacks.videoFrameCallback = &onFrame;
    callbacks.stateCallback = &onState;
    callbacks.userData = &seen;
    const VideoHandle handle = OpenInfraredVideo("127.0.0.1", 1, &callbacks);
    ASSERT_NE(handle, VideoHandle(0));
    ASSERT_TRUE(waitFor([&] { return seen.frames >= 10; }));
    EXPECT_EQ(seen.wrongSize, 0);

    // Five seconds of pictures, counted as they are decoded.
    const std::string path = dir.file("live");
    ASSERT_EQ(InfraredRecordStart(handle, path.c_str(), 1), 0);
    const int from = seen.frames;
    ASSERT_TRUE(waitFor([&] { return seen.frames - from >= 125; }));
    EXPECT_EQ(InfraredRecordStop(handle), 0);

    // The server goes away in the middle of the stream: both readers end and say so, in
    // either order (pictures: state 1, IR frames: state 6).
    rtsp.stop();
    const unsigned ended = (1u << VideoStateStopped) | (1u << IrStateStopped);
    EXPECT_TRUE(waitFor([&] { return (seen.states & ended) == ended; }, std::chrono::seconds(30)))
        << "states reported: " << std::hex << seen.states;
    CloseInfraredVideo(handle);

    const std::string file = path + ".mp4";
    const std::string probed = commandOutput("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                             "stream=nb_read_frames,avg_frame_rate:format=duration -of "
                                             "default=noprint_wrappers=1 '"
                                             + file + "'");
    int frames = 0;
    double seconds = 0.0;
    std::string rate;
    for (size_t at = 0; at < probed.size();) {
        size_t end = probed.find('\n', at);
        if (end == std::string::npos)
            end = probed.size();
        const std::string line = probed.substr(at, end - at);
        if (line.rfind("nb_read_frames=", 0) == 0)
            frames = std::atoi(line.c_str() + 15);
        else if (line.rfind("duration=", 0) == 0)
            seconds = std::atof(line.c_str() + 9);
        else if (line.rfind("avg_frame_rate=", 0) == 0)
            rate = line.substr(15);
        at = end + 1;
    }
    std::printf("[ recorded ] %d frames, %.3f s, average rate %s\n", frames, seconds, rate.c_str());
    EXPECT_NEAR(frames, 125, 12.5);
    // The stream's own time stamps: 125 pictures at 25 a second take 5 s. Under load the peer
    // or the decoder may drop pictures, which leaves gaps (7.3 s was seen at load 45) but never
    // packs the pictures closer.
    EXPECT_GE(seconds, 4.5);
    EXPECT_LT(seconds, 30.0) << "time stamps far beyond the pictures recorded";
    EXPECT_EQ(commandOutput("ffmpeg -nostdin -v error -i '" + file + "' -f null - 2>&1"), "");
}

} // namespace
