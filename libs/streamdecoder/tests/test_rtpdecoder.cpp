// The "rtp" decoder receiving MPEG-TS over RTP from ffmpeg and from the loopback sender
// (tests/peers/rtp_sender.py).

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

class Rtp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }

    // Video only, 25 fps, a key frame every 10 frames, no B-frames.
    static std::string transportStream(int seconds)
    {
        std::vector<std::string> arguments = media::testSource(320, 240, seconds);
        for (const char *a : {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "10", "-pix_fmt",
                              "yuv420p", "-f", "mpegts"})
            arguments.push_back(a);
        return media::make("clip" + std::to_string(seconds) + ".ts", arguments);
    }

    DecoderSettingsBase settings(int port)
    {
        DecoderSettingsBase s;
        s.inputType = "rtp";
        s.rtpPort = port;
        return s;
    }
};

// Waits until a datagram arrives at port, so that a sender is known to be sending.
bool waitForDatagram(int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(uint16_t(port));
    bool arrived = false;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0) {
        pollfd waiting {fd, POLLIN, 0};
        arrived = ::poll(&waiting, 1, 20000) == 1;
    }
    ::close(fd);
    return arrived;
}

// ffmpeg pushing a file as RTP with MPEG-TS payload to port, in real time.
class FfmpegPush
{
public:
    FfmpegPush(const std::string &file, int port, bool loop)
    {
        QStringList arguments {"-nostdin", "-v", "error", "-re"};
        if (loop)
            arguments << "-stream_loop"
                      << "-1";
        arguments << "-i" << QString::fromStdString(file) << "-c"
                  << "copy"
                  << "-f"
                  << "rtp_mpegts" << QString("rtp://127.0.0.1:%1").arg(port);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start("ffmpeg", arguments);
        process.waitForStarted();
    }
    ~FfmpegPush()
    {
        process.kill();
        process.waitForFinished();
    }
    void stop()
    {
        process.kill();
        process.waitForFinished();
    }

private:
    QProcess process;
};

TEST_F(Rtp, DecodesAStreamPushedByFfmpeg)
{
    const int port = media::freePort(SOCK_DGRAM);
    FfmpegPush push(transportStream(2), port, true);
    ASSERT_TRUE(waitForDatagram(port));
    media::DebugCapture capture;
    StreamDecoder decoder;
    DecoderSettingsBase s = settings(port);
    ASSERT_TRUE(decoder.initDecoder(s));
    EXPECT_TRUE(capture.contains("rtp input probed: mpegts"));
    EXPECT_EQ(decoder.videoProperty().width, 320);
    EXPECT_DOUBLE_EQ(decoder.videoProperty().fps, 25.0);
    ASSERT_TRUE(decoder.start());
    const auto frames = media::drain(decoder, [taken = 0](VideoFrame &) mutable { return ++taken < 20; });
    ASSERT_EQ(frames.size(), 20u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GT(frames[i]->frameIndex, frames[i - 1]->frameIndex);
    decoder.seek(0);
    decoder.getLastFrame();
    decoder.getNextFrame();
    EXPECT_TRUE(decoder.stop());
    EXPECT_TRUE(decoder.state() == StateFinished);
    EXPECT_GE(decoder.videoProperty().frameCount, 20);
}

TEST_F(Rtp, WithoutASenderTheProbeFails)
{
    media::DebugCapture capture;
    StreamDecoder decoder;
    DecoderSettingsBase s = settings(media::freePort(SOCK_DGRAM));
    EXPECT_FALSE(decoder.initDecoder(s));
    EXPECT_TRUE(capture.contains("input probe failed:"));
    EXPECT_EQ(decoder.lastError(), "invalid decoder");
}

TEST_F(Rtp, ASenderThatStopsEndsTheLoopWithItsFramesKept)
{
    const int port = media::freePort(SOCK_DGRAM);
    FfmpegPush push(transportStream(2), port, true);
    ASSERT_TRUE(waitForDatagram(port));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings(port);
    s.maxQueuedFrames = 500;
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(media::waitUntil([&] { return decoder.nextFrameReady(); }));
    push.stop();
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateError; }));
    EXPECT_NE(decoder.lastError(), "no error");
    EXPECT_FALSE(media::drain(decoder).empty());
    EXPECT_FALSE(decoder.stop());
    EXPECT_TRUE(decoder.state() == StateError);
}

// The sequence jumps the reader reported ("rtp packets lost: <last> <missing>").
std::vector<int> reportedLosses(const media::DebugCapture &capture)
{
    std::vector<int> missing;
    const std::string prefix = "rtp packets lost:";
    for (const std::string &message : capture.messages()) {
        if (message.rfind(prefix, 0) != 0)
            continue;
        const size_t last = message.find_last_of(' ');
        missing.push_back(std::atoi(message.c_str() + last + 1));
    }
    return missing;
}

// A datagram boundary (a multiple of chunk bytes from the start) in the second half of a
// transport stream at which a video PES continues: a sender held up there leaves a picture
// half sent. -1 when there is none.
int64_t boundaryInsidePicture(const std::string &path, int64_t chunk)
{
    constexpr int64_t kPacket = 188;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    const int64_t size = bytes.size();
    const auto pid = [&](int64_t at) { return ((data[at + 1] & 0x1f) << 8) | data[at + 2]; };
    const auto unitStart = [&](int64_t at) { return (data[at + 1] & 0x40) != 0; };
    // The video PID: the first PES that starts with a video stream id.
    int video = -1;
    for (int64_t at = 0; at + kPacket <= size && video < 0; at += kPacket) {
        if (data[at] != 0x47 || !unitStart(at) || !(data[at + 3] & 0x10))
            continue;
        const int64_t payload = at + 4 + ((data[at + 3] & 0x20) ? 1 + data[at + 4] : 0);
        if (payload + 4 <= at + kPacket && data[payload] == 0 && data[payload + 1] == 0 && data[payload + 2] == 1
            && (data[payload + 3] & 0xf0) == 0xe0)
            video = pid(at);
    }
    for (int64_t at = (size / 2) / chunk * chunk; video >= 0 && at + kPacket <= size; at += chunk) {
        if (data[at] == 0x47 && pid(at) == video && !unitStart(at))
            return at;
    }
    return -1;
}

TEST_F(Rtp, LostDatagramsResyncOnTheNextKeyFrame)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> shape;
        bool lost; // the sender leaves datagrams out
    };
    const std::string clip = transportStream(4);
    const int64_t cut = boundaryInsidePicture(clip, 1316);
    ASSERT_GT(cut, 0);
    const Case cases[] = {
        {"gaps", {"--drop-every", "97"}, true},
        {"gaps and header shapes",
         {"--drop-every", "61", "--csrc", "2", "--extension-words", "2", "--padding", "3"},
         true},
        {"a second sender", {"--intruder"}, false},
        // Longer than the read wait: the input ends or pauses with a picture half read.
        {"a sender held up inside a picture", {"--stall-at", std::to_string(cut), "--stall-seconds", "1"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int port = media::freePort(SOCK_DGRAM);
        media::Peer sender;
        std::vector<std::string> arguments {"--file", clip, "--port", std::to_string(port), "--rate", "600"};
        arguments.insert(arguments.end(), c.shape.begin(), c.shape.end());
        ASSERT_TRUE(sender.start("rtp_sender.py", arguments, false));
        ASSERT_EQ(sender.readLine(), "SENDING");
        media::DebugCapture capture;
        // A run ends early when the sender is starved for longer than the read wait (a busy
        // machine); the next run goes on with the same sender. What arrived is checked, until
        // enough has arrived or a limit that only catches a hang.
        size_t received = 0;
        int runs = 0;
        int jumps = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        while (received < 60 && std::chrono::steady_clock::now() < deadline) {
            ++runs;
            StreamDecoder decoder;
            DecoderSettingsBase s = settings(port);
            s.maxQueuedFrames = 1000;
            if (!decoder.initDecoder(s))
                continue;
            ASSERT_TRUE(decoder.start());
            const auto frames =
                media::drain(decoder, [taken = received](VideoFrame &) mutable { return ++taken < 150; });
            decoder.stop();
            for (size_t i = 0; i < frames.size(); ++i) {
                const AVFrame *picture = frames[i]->getOriginFrame();
                EXPECT_EQ(picture->decode_error_flags, 0) << "run " << runs << " frame " << i;
                if (i > 0 && picture->pts != frames[i - 1]->getOriginFrame()->pts + 3600) {
                    ++jumps;
                    EXPECT_EQ(picture->key_frame, 1) << "run " << runs << " frame " << i << " follows a discontinuity";
                }
            }
            received += frames.size();
        }
        ASSERT_GE(received, 60u) << "frames in " << runs << " runs";
        const std::vector<int> losses = reportedLosses(capture);
        if (c.name == "a second sender") {
            // The stranger's datagrams are not taken: had they been, its sequence numbers
            // (7 ahead) would show as a jump forward and one backward for every datagram.
            // Datagrams the busy machine itself dropped may show as jumps forward.
            for (int missing : losses)
                EXPECT_LT(missing, 32768) << "a jump backwards";
        } else if (c.lost) {
            EXPECT_FALSE(losses.empty());
            EXPECT_GT(jumps, 0);
        }
    }
}

// Whether something holds the UDP port (the decoder's reader, once it has bound it).
bool portTaken(int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(uint16_t(port));
    const bool taken = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 && errno == EADDRINUSE;
    ::close(fd);
    return taken;
}

struct SenderCase
{
    const char *name;
    bool gstreamer; // tests/peers/gst_rtp_sender.py, else the ffmpeg program
    int fps;
};

// Real senders of MPEG-TS over RTP at a low and a common rate, started once the decoder
// listens, so that every picture they send can arrive. Their datagrams come with pauses
// (at 9 fps GStreamer's lie 0.2 s apart and more, each holding one picture or several):
// a pause is no loss. Each picture's number is its time stamp over the picture interval;
// every number sent arrives, once, in order, undamaged.
TEST_F(Rtp, EveryPictureOfARealSenderArrives)
{
    constexpr int kSeconds = 5;
    const SenderCase cases[] = {
        {"GStreamer at 9 fps", true, 9},
        {"GStreamer at 25 fps", true, 25},
        {"ffmpeg at 9 fps", false, 9},
        {"ffmpeg at 25 fps", false, 25},
    };
    for (const SenderCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int sent = c.fps * kSeconds;
        // Both senders end their stream with its last picture cut short, and the demuxer's
        // flag of the cut lands on the picture before it: two more are sent than counted.
        const int sending = sent + 2;
        std::string clip;
        if (!c.gstreamer) {
            const std::string fps = std::to_string(c.fps);
            clip = media::make("sender" + fps + ".ts",
                               {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=" + fps, "-frames:v",
                                std::to_string(sending), "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g",
                                fps, "-pix_fmt", "yuv420p", "-f", "mpegts"});
            ASSERT_EQ(media::probeFrames(clip).size(), size_t(sending));
        }
        const int port = media::freePort(SOCK_DGRAM);
        StreamDecoder decoder;
        DecoderSettingsBase s = settings(port);
        s.maxQueuedFrames = 1000;
        bool opened = false;
        std::thread init([&] { opened = decoder.initDecoder(s); });
        const bool listening = media::waitUntil([&] { return portTaken(port); });
        media::Peer gstreamer;
        std::unique_ptr<FfmpegPush> ffmpeg;
        if (listening && c.gstreamer) {
            EXPECT_TRUE(gstreamer.start("gst_rtp_sender.py",
                                        {"--port", std::to_string(port), "--fps", std::to_string(c.fps), "--frames",
                                         std::to_string(sending)},
                                        false));
        } else if (listening) {
            ffmpeg = std::make_unique<FfmpegPush>(clip, port, false);
        }
        init.join();
        ASSERT_TRUE(listening);
        ASSERT_TRUE(opened) << decoder.lastError();
        ASSERT_TRUE(decoder.start());
        const auto frames = media::drain(
            decoder, [taken = 0, sent](VideoFrame &) mutable { return ++taken < sent; }, std::chrono::seconds(60));
        decoder.stop();
        if (c.gstreamer) {
            EXPECT_EQ(gstreamer.readLine(), "SENDING");
            EXPECT_EQ(gstreamer.readLine(), "SENT " + std::to_string(sending));
        }
        ASSERT_FALSE(frames.empty());
        const int64_t first = frames.front()->getOriginFrame()->pts;
        std::vector<int> numbers;
        for (const auto &frame : frames) {
            const AVFrame *picture = frame->getOriginFrame();
            numbers.push_back(int(std::lround(double(picture->pts - first) * c.fps / 90000.0)));
            EXPECT_EQ(picture->decode_error_flags, 0) << "picture " << numbers.back();
        }
        std::vector<int> expected;
        for (int i = 0; i < sent; ++i)
            expected.push_back(i);
        EXPECT_EQ(numbers, expected);
        std::printf("[ rtp ] %-20s %zu of %d pictures arrived\n", c.name, frames.size(), sent);
    }
}

} // namespace
