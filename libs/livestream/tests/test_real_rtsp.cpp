// The 8-bit client against a real RTSP server (GStreamer's, tests/peers/gst_rtsp_peer.py,
// 640x512 H.264 at 25 fps): pictures of the right size, and the server stopped mid-stream
// ends the capture through the watchdog's reconnects, without a hang.
#include "live_camera.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
