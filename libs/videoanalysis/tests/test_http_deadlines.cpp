// Whole-request deadlines of the camera HTTP client against hostile peers on 127.0.0.1
// (tests/peers/stall_peer.py): one that answers a byte every half second, one that never
// answers. Every request ends by its 3 s (plus a margin for a loaded machine), and so does a
// live open, which gives up at the first request that fails. Its own program: the camera port
// of the live open is read once per process.
#include "camera_http_client.h"
#include "peer_process.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace va;

constexpr double kRequestDeadlineSeconds = 3.0;
constexpr double kMarginSeconds = 5.0;

double secondsOf(const std::function<void()> &call)
{
    const auto begin = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void report(const std::string &name, double deadline, double seconds)
{
    std::printf("[ deadline ] %-60s deadline %.0f s, returned after %.2f s\n", name.c_str(), deadline, seconds);
}

TEST(HttpDeadlines, RequestsAndLiveOpenEndByTheirDeadline)
{
    const struct
    {
        const char *name;
        std::vector<std::string> arguments;
    } peers[] = {
        {"camera dripping a byte every 0.5 s", {"--mode", "drip", "--protocol", "http"}},
        {"camera that never answers", {"--mode", "silent"}},
    };
    bool firstLiveOpen = true;
    for (const auto &p : peers) {
        SCOPED_TRACE(p.name);
        PeerProcess peer;
        ASSERT_TRUE(peer.start("stall_peer.py", p.arguments));

        // The live open (first, before any client reads the port): the device query fails
        // by its deadline and the open with it.
        if (firstLiveOpen) {
            firstLiveOpen = false;
            setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(peer.port()).c_str(), 1);
            setenv("FERVISTA_CAMERA_RTSP_PORT", "1", 1);
            VideoHandle handle = 0;
            const double seconds = secondsOf([&] { handle = OpenInfraredVideo("127.0.0.1", 1, nullptr); });
            report(std::string(p.name) + ", OpenInfraredVideo live", kRequestDeadlineSeconds, seconds);
            EXPECT_EQ(handle, VideoHandle(0));
            EXPECT_LE(seconds, kRequestDeadlineSeconds + kMarginSeconds);
        }

        CameraHttpClient client;
        client.port = peer.port();
        ASSERT_TRUE(client.setAddress("127.0.0.1"));
        const struct
        {
            const char *operation;
            std::function<int()> call;
        } requests[] = {
            {"signed request (getBaseMeasureParam)",
             [&] {
                 CameraBaseMeasureParam param;
                 return client.getBaseMeasureParam(param);
             }},
            {"form command (setFocus)", [&] { return client.setFocus(1); }},
        };
        for (const auto &r : requests) {
            int result = 0;
            const double seconds = secondsOf([&] { result = r.call(); });
            report(std::string(p.name) + ", " + r.operation, kRequestDeadlineSeconds, seconds);
            EXPECT_EQ(result, 1) << r.operation;
            EXPECT_LE(seconds, kRequestDeadlineSeconds + kMarginSeconds) << r.operation;
        }

    }
}

} // namespace
