// The live source against RTSP servers that serve one transport only: GStreamer's RTSP server
// (tests/peers/gst_rtsp_peer.py, 640x512 H.264 at 25 fps on "/video", a data stream on "/ir")
// set to UDP only, then to TCP only. The source asks for TCP first and, answered 461, for UDP;
// pictures arrive either way and a 5 s plain recording holds them, as ffprobe reads it.
#include "collector.h"
#include "live_camera.h"
#include "video_live.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace va;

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

double field(const std::string &probed, const std::string &key)
{
    const size_t at = probed.find(key + "=");
    return at == std::string::npos ? -1.0 : std::atof(probed.c_str() + at + key.size() + 1);
}

struct TransportCase
{
    const char *name;
    const char *protocols;
};

TEST(LiveTransports, ServersOfOneTransportOnlyGiveTheirPictures)
{
    CameraPeer http;
    ASSERT_TRUE(http.start());
    setCameraState(http, 640, 512);
    TempDir dir;
    const TransportCase cases[] = {{"GStreamer, UDP only", "udp"}, {"GStreamer, TCP only", "tcp"}};
    for (const TransportCase &c : cases) {
        SCOPED_TRACE(c.name);
        PeerProcess rtsp;
        ASSERT_TRUE(rtsp.start("gst_rtsp_peer.py", {"--camera-mounts", "--key-interval", "5", "--protocols", c.protocols}));
        Collector collector;
        std::unique_ptr<IRVideoKRtsp> live(new IRVideoKRtsp);
        CameraHttpClient client;
        client.port = http.port();
        ASSERT_TRUE(client.setAddress("127.0.0.1"));
        client.setProtocol(3);
        live->setCameraClient(client);
        live->setRtspPort(rtsp.port());
        const InfraredVideoCallbacks callbacks = collector.callbacks();
        live->setCallbacks(&callbacks);
        ASSERT_EQ(live->open("127.0.0.1"), 0);
        ASSERT_TRUE(collector.waitFor([&] { return collector.videoFrames >= 10; }, std::chrono::seconds(60)));
        EXPECT_EQ(collector.videoWidth, 640);
        EXPECT_EQ(collector.videoHeight, 512);

        // Five seconds of pictures, counted as they are decoded.
        const std::string path = dir.file(std::string("transport_") + c.protocols);
        int from = 0;
        collector.waitFor([&] {
            from = collector.videoFrames;
            return true;
        });
        ASSERT_EQ(live->recordStart(path.c_str(), 1), 0);
        EXPECT_TRUE(collector.waitFor([&] { return collector.videoFrames - from >= 125; }, std::chrono::seconds(60)));
        EXPECT_EQ(live->recordStop(), 0);
        live->close();
        live.reset();
        rtsp.stop();

        const std::string probed = commandOutput("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                                 "stream=nb_read_frames:format=duration -of "
                                                 "default=noprint_wrappers=1 '"
                                                 + path + ".mp4'");
        const double frames = field(probed, "nb_read_frames");
        const double seconds = field(probed, "duration");
        std::printf("[ transport ] %-20s recording: %.0f frames, %.3f s\n", c.name, frames, seconds);
        EXPECT_NEAR(frames, 125, 12.5);
        EXPECT_GE(seconds, 4.5);
        EXPECT_LT(seconds, 30.0);
    }
}

} // namespace
