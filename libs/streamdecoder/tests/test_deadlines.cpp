// Whole-operation deadlines of the live decoders' init against hostile peers on 127.0.0.1
// (tests/peers/stall_peer.py): a server that answers one byte every half second, one that
// never answers, a flood of garbage datagrams, no sender at all. Each init fails by its
// deadline (10 s, the stream analysis limit) plus a margin for a loaded machine, and an RTP
// decoder started before its sender waits for it.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <future>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr double kInitDeadlineSeconds = 10.0;
constexpr double kMarginSeconds = 5.0;

class Deadlines : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

struct DeadlineCase
{
    const char *name;
    const char *inputType;
    std::vector<std::string> peerArguments; // empty: no peer
    bool udpTarget; // the peer sends to the decoder's port instead of listening
    const char *debugLine; // expected in the debug output, "" for none
    // The reason initFailure gives: the system's text of this errno, or (errno 0) the
    // sentence naming the port.
    int failureErrno;
};

TEST_F(Deadlines, InitEndsByItsDeadline)
{
    const DeadlineCase cases[] = {
        {"RTSP server dripping a byte every 0.5 s", "rtsp", {"--mode", "drip", "--protocol", "rtsp"}, false, "",
         ETIMEDOUT},
        {"RTSP server that never answers", "rtsp", {"--mode", "silent"}, false, "", -1},
        {"garbage datagram flood on the RTP port", "rtp", {"--mode", "flood"}, true, "", -1},
        {"flood of transport-stream noise on the RTP port", "rtp", {"--mode", "flood", "--shape", "ts"}, true, "",
         -1},
        {"RTP port without a sender", "rtp", {}, true, "no data received on UDP port", 0},
    };
    for (const DeadlineCase &c : cases) {
        SCOPED_TRACE(c.name);
        media::Peer peer;
        DecoderSettingsBase s;
        s.inputType = c.inputType;
        if (c.udpTarget) {
            s.rtpPort = media::freePort(SOCK_DGRAM);
            if (!c.peerArguments.empty()) {
                std::vector<std::string> arguments = c.peerArguments;
                arguments.insert(arguments.end(), {"--target", std::to_string(s.rtpPort)});
                ASSERT_TRUE(peer.start("stall_peer.py", arguments));
            }
        } else {
            ASSERT_TRUE(peer.start("stall_peer.py", c.peerArguments));
            s.source = "rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/live";
        }
        media::DebugCapture capture;
        StreamDecoder decoder;
        const auto begin = std::chrono::steady_clock::now();
        const bool opened = decoder.initDecoder(s);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("[ deadline ] %-48s deadline %.0f s, returned after %.2f s\n", c.name, kInitDeadlineSeconds,
                    seconds);
        EXPECT_FALSE(opened);
        EXPECT_LE(seconds, kInitDeadlineSeconds + kMarginSeconds);
        EXPECT_EQ(decoder.lastError(), "invalid decoder");
        // The reason stays readable after the decoder has gone (-1: any reason).
        if (c.failureErrno > 0) {
            EXPECT_EQ(decoder.initFailure(), std::strerror(c.failureErrno));
        } else if (c.failureErrno == 0) {
            EXPECT_EQ(decoder.initFailure(),
                      "no data received on UDP port " + std::to_string(s.rtpPort) + " within 10 s");
        } else {
            EXPECT_FALSE(decoder.initFailure().empty());
        }
        if (*c.debugLine) {
            EXPECT_TRUE(capture.contains(c.debugLine));
        }
        // Nothing is left bound: the port takes a new receiver at once.
        if (c.udpTarget) {
            peer.stop();
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(uint16_t(s.rtpPort));
            EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
            ::close(fd);
        }
    }
}

TEST_F(Deadlines, RtpDecoderStartedBeforeItsSenderWaitsForIt)
{
    std::vector<std::string> arguments = media::testSource(320, 240, 2);
    for (const char *a : {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "10", "-pix_fmt", "yuv420p",
                          "-f", "mpegts"})
        arguments.push_back(a);
    const std::string clip = media::make("late_sender.ts", arguments);

    media::DebugCapture capture;
    DecoderSettingsBase s;
    s.inputType = "rtp";
    s.rtpPort = media::freePort(SOCK_DGRAM);
    StreamDecoder decoder;
    auto init = std::async(std::launch::async, [&] { return decoder.initDecoder(s); });
    // The sender begins only once the decoder listens.
    ASSERT_TRUE(media::waitUntil([&] { return capture.contains("RtpStreamReader::start read datagram"); }));
    media::Peer sender;
    ASSERT_TRUE(sender.start("rtp_sender.py", {"--file", clip, "--port", std::to_string(s.rtpPort)}, false));
    ASSERT_TRUE(init.get());
    EXPECT_EQ(decoder.videoProperty().width, 320);
    ASSERT_TRUE(decoder.start());
    size_t taken = 0;
    const auto frames = media::drain(decoder, [&](VideoFrame &) { return ++taken < 10; });
    EXPECT_EQ(frames.size(), 10u);
    decoder.stop();
    media::drain(decoder);
}

} // namespace
