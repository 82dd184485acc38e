// The 8-bit client against a real RTSP server (GStreamer's, tests/peers/gst_rtsp_peer.py,
// 640x512 H.264 at 25 fps): pictures of the right size, and the server stopped mid-stream
// ends the capture through the watchdog's reconnects, without a hang; recordings keep the
// stream's own time; servers of one transport only (GStreamer's UDP only or TCP only, VLC's
// RTSP server, tests/peers/vlc_rtsp_peer.py, which serves UDP only) give their pictures; the
// 16-bit client gets its radiometric frames from a loopback camera (camera_rtsp_peer.py)
// that serves UDP only or TCP only, or whose packets over one of them never arrive.
#include "live_camera.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int onStatus(int code)
{
    events().update([&](Events &e) { e.status.push_back(code); });
    return 0;
}

int onRgb(const LiveVideoStreamRGBCallBack *record)
{
    events().update([&](Events &e) {
        if (record->data) {
            ++e.rgbFrames;
            e.lastRgb = *record;
        }
    });
    return 0;
}

int onMeasure(const MeasureStreamCallBack *record)
{
    events().update([&](Events &e) {
        ++e.measureFrames;
        e.lastMeasure = *record;
        e.lastY16.assign(record->y16, record->y16 + record->y16Count);
    });
    return 0;
}

TEST(LiveStreamRealRtsp, PicturesAndTheServersEnd)
{
    PeerProcess server;
    ASSERT_TRUE(server.start("gst_rtsp_peer.py", {}));
    Events &e = events();
    e.reset();
    const std::string address = "rtsp://127.0.0.1:" + std::to_string(server.port()) + "/live";
    ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onStatus, nullptr, onRgb, nullptr, nullptr), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames >= 25; }, 60));
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        EXPECT_EQ(e.lastRgb.width, 640);
        EXPECT_EQ(e.lastRgb.height, 512);
    }

    server.stop();
    // The watchdog tries again, then reports the end of the stream; the capture is over.
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(3); }, 90));
    EXPECT_EQ(closeCamera(), -1);
    std::lock_guard<std::mutex> guard(e.mutex);
    std::string seen;
    for (int s : e.status)
        seen += std::to_string(s) + " ";
    std::printf("[ statuses ] %s\n", seen.c_str());
}

// What ffprobe reads of a recording's picture stream: its pictures and its length.
struct Probed
{
    int pictures = -1;
    double seconds = -1.0;
};

Probed probeRecording(const std::string &path)
{
    const std::string command = "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                                "stream=nb_read_frames:format=duration -of default=noprint_wrappers=1 "
                                + path + " 2>&1";
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    Probed probed;
    const size_t frames = out.find("nb_read_frames=");
    const size_t duration = out.find("duration=");
    if (frames != std::string::npos)
        probed.pictures = std::atoi(out.c_str() + frames + 15);
    if (duration != std::string::npos)
        probed.seconds = std::atof(out.c_str() + duration + 9);
    return probed;
}

struct RecordingCase
{
    int fps;
    bool timing; // the stream's sequence parameters state its frame rate (x264), or not (openh264)
};

// GStreamer's server sends a live picture at its rate, a key picture each, so the recording
// starts at once: about five seconds recorded hold the pictures sent in that time and last
// as long as they took, whatever rate the stream states or leaves out.
TEST(LiveStreamRealRtsp, RecordingKeepsTheStreamsTime)
{
    const RecordingCase cases[] = {{9, true}, {9, false}, {25, true}, {25, false}, {30, true}, {30, false}};
    TempDir dir;
    for (const RecordingCase &c : cases) {
        const std::string name = std::to_string(c.fps) + (c.timing ? " fps, timing stated" : " fps, no timing");
        SCOPED_TRACE(name);
        PeerProcess server;
        std::vector<std::string> arguments {"--fps", std::to_string(c.fps), "--key-interval", "1", "--width", "320",
                                            "--height", "240"};
        if (!c.timing)
            arguments.insert(arguments.end(), {"--encoder", "openh264"});
        ASSERT_TRUE(server.start("gst_rtsp_peer.py", arguments));
        Events &e = events();
        e.reset();
        const std::string address = "rtsp://127.0.0.1:" + std::to_string(server.port()) + "/live";
        ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onStatus, nullptr, onRgb, nullptr, nullptr), 1);
        ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames >= 3; }, 60));
        const std::string base = dir.file("rate" + std::to_string(c.fps) + (c.timing ? "t" : "n"));
        int before = 0;
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            before = e.rgbFrames;
        }
        ASSERT_EQ(scopeStart(base.c_str(), nullptr, 1), 1);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(e.waitFor([&] { return e.rgbFrames >= before + 5 * c.fps; }, 60));
        EXPECT_EQ(scopeStop(), 1);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(closeCamera(), 1);
        server.stop();

        const Probed probed = probeRecording(base + ".mp4");
        const double sent = wall * c.fps;
        std::printf("[ recording ] %-22s wall %.2f s, ffprobe %.2f s, %d pictures (about %.0f sent)\n", name.c_str(),
                    wall, probed.seconds, probed.pictures, sent);
        EXPECT_NEAR(probed.seconds, wall, 0.1 * wall);
        EXPECT_NEAR(double(probed.pictures), sent, 0.1 * sent);
    }
}

struct TransportCase
{
    const char *name;
    const char *script;
    std::vector<std::string> arguments;
    int fps;
};

// The client asks for UDP first; a server that answers 461 is asked for TCP. Pictures arrive
// from each, and five seconds recorded hold the pictures sent and last as long (a key picture
// each, so the recording starts at once).
TEST(LiveStreamRealRtsp, ServersOfOneTransportOnlyGiveTheirPictures)
{
    const TransportCase cases[] = {
        {"GStreamer, UDP only", "gst_rtsp_peer.py", {"--protocols", "udp", "--width", "320", "--height", "240",
                                                     "--key-interval", "1"}, 25},
        {"GStreamer, TCP only", "gst_rtsp_peer.py", {"--protocols", "tcp", "--width", "320", "--height", "240",
                                                     "--key-interval", "1"}, 25},
        {"VLC (UDP only)", "vlc_rtsp_peer.py", {"--fps", "25", "--key-interval", "1"}, 25},
    };
    TempDir dir;
    for (const TransportCase &c : cases) {
        SCOPED_TRACE(c.name);
        PeerProcess server;
        ASSERT_TRUE(server.start(c.script, c.arguments));
        Events &e = events();
        e.reset();
        const std::string address = "rtsp://127.0.0.1:" + std::to_string(server.port()) + "/live";
        ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onStatus, nullptr, onRgb, nullptr, nullptr), 1);
        ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames >= 3; }, 60));
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            EXPECT_EQ(e.lastRgb.width, 320);
            EXPECT_EQ(e.lastRgb.height, 240);
        }
        const std::string base = dir.file("transport" + std::to_string(&c - cases));
        int before = 0;
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            before = e.rgbFrames;
        }
        ASSERT_EQ(scopeStart(base.c_str(), nullptr, 1), 1);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(e.waitFor([&] { return e.rgbFrames >= before + 5 * c.fps; }, 60));
        EXPECT_EQ(scopeStop(), 1);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        int arrived = 0;
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            arrived = e.rgbFrames - before;
        }
        EXPECT_EQ(closeCamera(), 1);
        server.stop();

        const Probed probed = probeRecording(base + ".mp4");
        const double sent = wall * c.fps;
        std::printf("[ transport ] %-20s %d pictures in %.2f s; recording: ffprobe %.2f s, %d pictures (about %.0f "
                    "sent)\n",
                    c.name, arrived, wall, probed.seconds, probed.pictures, sent);
        EXPECT_NEAR(probed.seconds, wall, 0.1 * wall);
        EXPECT_NEAR(double(probed.pictures), sent, 0.1 * sent);
    }
}

struct RadiometricCase
{
    const char *name;
    bool newerCamera; // a newer-protocol camera whose configuration names UDP; else an older one (TCP)
    const char *served;
    std::vector<std::string> setups; // the radiometric stream's SETUPs the camera answers, in order
    std::vector<std::string> more;   // more arguments of the camera
};

// The 16-bit client asks for its camera's transport first (TCP, or UDP where the camera's RTSP
// configuration says so); refused with 461, or given nothing over it (the camera takes the
// session but its packets never arrive), it asks for the other one, and the frames the camera
// sends arrive unchanged. A newer camera's 8-bit pictures come over the same server.
TEST(LiveStreamRealRtsp, RadiometricFramesOverEitherTransport)
{
    const RadiometricCase cases[] = {
        {"older camera, TCP only", false, "tcp", {"tcp 200"}, {}},
        {"older camera, UDP only", false, "udp", {"tcp 461", "udp 200"}, {}},
        {"newer camera (UDP), UDP only", true, "udp", {"udp 200"}, {}},
        {"newer camera (UDP), TCP only", true, "tcp", {"udp 461", "tcp 200"}, {}},
        {"older camera, TCP silent", false, "udp,tcp", {"tcp 200", "udp 200"}, {"--silent-over", "tcp"}},
        {"newer camera (UDP), UDP silent", true, "udp,tcp", {"udp 200", "tcp 200"}, {"--silent-over", "udp"}},
    };
    for (const RadiometricCase &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackCamera older;
        NewLoopbackCamera newer;
        std::vector<std::string> arguments = {"--protocols", c.served};
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        Events &e = events();
        e.reset();
        std::string log;
        if (c.newerCamera) {
            ASSERT_TRUE(newer.start("KAE616", arguments, true));
            ASSERT_EQ(openY8AndY16Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr, onMeasure, nullptr, false),
                      1);
            log = newer.dir.file("rtsp.log");
        } else {
            ASSERT_TRUE(older.start(arguments));
            ASSERT_EQ(openY16Camera("127.0.0.1", onStatus, onMeasure, nullptr), 1);
            log = older.dir.file("rtsp.log");
        }
        // 25 frames a second: two seconds of them.
        EXPECT_TRUE(e.waitFor([&] { return e.measureFrames >= 50 && (!c.newerCamera || e.rgbFrames >= 25); }, 60));
        int frames = 0, pictures = 0;
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            frames = e.measureFrames;
            pictures = e.rgbFrames;
            ASSERT_EQ(e.lastY16.size(), size_t(kIrWidth) * kIrHeight);
            if (c.newerCamera) {
                EXPECT_EQ(e.lastY16[0], 2000);
                EXPECT_EQ(e.lastY16[size_t(7) * kIrWidth + 9], 2000 + 7 * kIrWidth + 9);
            } else {
                // The frame the peer sent: base + y * 160 + x, base one of 1000, 3000, 5000.
                const int base = e.lastY16[0];
                EXPECT_TRUE(base == 1000 || base == 3000 || base == 5000) << base;
                EXPECT_EQ(e.lastY16[size_t(7) * kIrWidth + 9], base + 7 * kIrWidth + 9);
            }
        }
        EXPECT_EQ(closeCamera(), 1);
        const std::vector<std::string> setups = loggedSetups(log, "ir");
        EXPECT_EQ(setups, c.setups);
        std::string asked;
        for (const std::string &s : setups)
            asked += "[" + s + "] ";
        std::printf("[ radiometric ] %-30s %d frames, %d pictures; SETUPs %s\n", c.name, frames, pictures,
                    asked.c_str());
    }
}

} // namespace
