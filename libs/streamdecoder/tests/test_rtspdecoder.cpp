// The "rtsp" decoder against the loopback RTSP peer (tests/peers/rtsp_peer.py).

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <sys/socket.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// Each test starts the Python peer with options that shape the session (loop, skip, stall, close),
// then points a StreamDecoder at its port. startPeer() has to come before settings(), which puts
// the peer's port into the URL. The peer is a member and the decoders are locals, so a decoder is
// gone before its server is.
class Rtsp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }

    // 2 s at 25 fps, a key frame every second (frames 0 and 25), SPS and PPS before each.
    static std::string elementaryStream()
    {
        std::vector<std::string> arguments = media::testSource(320, 240, 2);
        // Without B-frames the pictures come out in the order they were sent, so a test can reason
        // about frame numbers. The 2 seconds give 50 frames.
        for (const char *a : {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25",
                              "-x264-params", "repeat-headers=1", "-pix_fmt", "yuv420p", "-f", "h264"})
            arguments.push_back(a);
        return media::make("clip.h264", arguments);
    }

    // Starts the peer (sending 4 times faster than real time) with extra options.
    bool startPeer(const std::vector<std::string> &extra = {})
    {
        std::vector<std::string> arguments {"--file", elementaryStream(), "--rate", "4"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return peer.start("rtsp_peer.py", arguments);
    }

    DecoderSettingsBase settings(int maxQueued = 50)
    {
        DecoderSettingsBase s;
        s.inputType = "rtsp";
        s.source = "rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/live";
        s.maxQueuedFrames = maxQueued;
        return s;
    }

    media::Peer peer;
};

// Takes frames until count have been taken.
std::vector<std::unique_ptr<VideoFrame>> take(StreamDecoder &decoder, size_t count)
{
    // The lambda keeps its own counter and asks for more until the count is reached: for 3 it
    // answers true, true, false, and the third frame is still part of the result.
    return media::drain(decoder, [&, taken = size_t(0)](VideoFrame &) mutable { return ++taken < count; });
}

TEST_F(Rtsp, DecodesTheStreamFromItsFirstKeyFrame)
{
    ASSERT_TRUE(startPeer({"--loop"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    ASSERT_TRUE(decoder.initDecoder(s));
    EXPECT_EQ(decoder.lastError(), "no error");
    const VideoProperty property = decoder.videoProperty();
    EXPECT_EQ(property.width, 320);
    EXPECT_EQ(property.height, 240);
    EXPECT_DOUBLE_EQ(property.fps, 25.0);
    // A live stream has no known length, so the count starts at 0 and grows with the pictures
    // decoded, as the check after stop() shows.
    EXPECT_EQ(property.frameCount, 0);
    ASSERT_TRUE(decoder.start());
    const auto frames = take(decoder, 30);
    ASSERT_EQ(frames.size(), 30u);
    // Decoding starts at a key frame, since a P-frame before it would refer to pictures that were
    // not received.
    EXPECT_EQ(frames[0]->getOriginFrame()->key_frame, 1);
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->frameIndex, int64_t(i));
    // Nothing of this decoder seeks or steps.
    decoder.seek(0);
    decoder.getLastFrame();
    decoder.getNextFrame();
    EXPECT_TRUE(decoder.state() == StateRunning);
    // Stopping leads to StateFinished while frames may still be queued; draining them afterwards
    // is what brings the decoder to StateStopped.
    EXPECT_TRUE(decoder.stop());
    EXPECT_TRUE(decoder.state() == StateFinished);
    EXPECT_GE(decoder.videoProperty().frameCount, 30);
    media::drain(decoder);
    EXPECT_TRUE(decoder.state() == StateStopped);
}

TEST_F(Rtsp, AStreamStartingBetweenKeyFramesBeginsAtTheNextOne)
{
    // The peer begins at frame 5, so frames 5 to 24 depend on a key frame that was not sent. The
    // first usable one is 25, and it still gets index 0: numbering follows the decoded pictures
    // and not the position in the clip.
    ASSERT_TRUE(startPeer({"--skip-frames", "5", "--loop"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    const auto frames = take(decoder, 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->frameIndex, 0);
    EXPECT_EQ(frames[0]->getOriginFrame()->key_frame, 1);
    // With a key frame every 25 frames, the one right after the first must be an ordinary picture.
    EXPECT_EQ(frames[1]->getOriginFrame()->key_frame, 0);
    EXPECT_TRUE(decoder.stop());
}

TEST_F(Rtsp, DecimationAndAFullQueue)
{
    {
        ASSERT_TRUE(startPeer({"--loop"}));
        StreamDecoder decoder;
        DecoderSettingsBase s = settings();
        // Hands out one picture in three but keeps counting those between, so the indexes are 0,
        // 3, 6, 9, 12.
        s.frameDecimation = 3;
        ASSERT_TRUE(decoder.initDecoder(s));
        ASSERT_TRUE(decoder.start());
        const auto frames = take(decoder, 5);
        ASSERT_EQ(frames.size(), 5u);
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i]->frameIndex, int64_t(3 * i));
        EXPECT_TRUE(decoder.stop());
        // The same Peer member is started again below with other options, so the first server has
        // to end here.
        peer.stop();
    }
    // The server sends the whole stream and closes; nobody takes frames meanwhile.
    ASSERT_TRUE(startPeer({"--close-after", "50", "--loop"}));
    StreamDecoder decoder;
    // A queue of two with nobody taking frames shows that a full queue does not hold up the
    // reading of the network.
    DecoderSettingsBase s = settings(2);
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateError; }));
    EXPECT_NE(decoder.lastError(), "no error");
    // The loop kept reading: it decoded far more pictures than the queue held.
    EXPECT_GT(decoder.videoProperty().frameCount, 40);
    // The first two pictures stay and the later ones are dropped, hence the indexes 0 and 1.
    const auto frames = media::drain(decoder);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->frameIndex, 0);
    EXPECT_EQ(frames[1]->frameIndex, 1);
    // Draining does not clear an error. It takes stop() to move the state from StateError to
    // StateFinished.
    EXPECT_TRUE(decoder.state() == StateError);
    EXPECT_TRUE(decoder.stop());
    EXPECT_TRUE(decoder.state() == StateFinished);
}

TEST_F(Rtsp, StopTimeInThePastEndsTheRun)
{
    ASSERT_TRUE(startPeer({"--loop"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    // The stop time is wall-clock time in milliseconds since the epoch, here one second ago. The
    // checks below allow one picture, which may be decoded before the run notices.
    s.stopTime = QDateTime::currentMSecsSinceEpoch() - 1000;
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateFinished; }));
    EXPECT_LE(decoder.videoProperty().frameCount, 1);
    EXPECT_LE(media::drain(decoder).size(), 1u);
}

TEST_F(Rtsp, StopEndsTheWaitForTheFirstKeyFrame)
{
    ASSERT_TRUE(startPeer({"--stall-after", "0"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    // Stream information comes from the session description; no packet ever follows.
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    // The run is still waiting for its first packet, so stop() has to break that wait. Being asked
    // to stop is no error, and lastError() stays "no error".
    EXPECT_TRUE(decoder.stop());
    EXPECT_TRUE(decoder.state() == StateFinished);
    EXPECT_EQ(decoder.lastError(), "no error");
}

TEST_F(Rtsp, ASilentServerTimesOut)
{
    // The peer sends 40 access units and then goes quiet, so the error has to come from the
    // decoder's own time limit.
    ASSERT_TRUE(startPeer({"--stall-after", "40"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateError; }));
    EXPECT_NE(decoder.lastError(), "no error");
    // Pictures decoded before the silence can still be taken after the error.
    EXPECT_FALSE(media::drain(decoder).empty());
}

TEST_F(Rtsp, PauseStopsReadingAndResumeGoesOn)
{
    ASSERT_TRUE(startPeer({"--loop"}));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    ASSERT_EQ(take(decoder, 3).size(), 3u);
    EXPECT_TRUE(decoder.pause());
    // Pausing a paused decoder is refused and leaves the state at StatePaused, from which resume()
    // still works.
    EXPECT_FALSE(decoder.pause());
    EXPECT_TRUE(decoder.state() == StatePaused);
    EXPECT_TRUE(decoder.resume());
    // More than the queue could hold back is not proven here, just that frames can be taken again
    // after resuming.
    EXPECT_EQ(take(decoder, 3).size(), 3u);
    EXPECT_TRUE(decoder.stop());
}

TEST_F(Rtsp, StreamIsSavedFromTheFirstKeyFrame)
{
    ASSERT_TRUE(startPeer({"--skip-frames", "3", "--close-after", "40"}));
    const std::string out = media::pathOf("rtsp_saved.mp4");
    // Allocated with new and not deleted here, because the decoder takes it over through the
    // settings.
    auto *saver = new VideoStreamSaverFile;
    saver->setVideoFilePath(out);
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    s.saveStream = true;
    s.streamSaver = saver;
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    // The peer closing after its 40 units is what ends the run, and the decoder reports that as an
    // error. What was saved up to then must still become a complete file.
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateError; }));
    EXPECT_TRUE(decoder.stop());
    media::drain(decoder); // clears the decoder: the saver finishes the file
    // From unit 25 to unit 42 inclusive there are 42 - 25 + 1 = 18 packets; units 3 to 24 are left
    // out because a file starting with them could not be decoded from its beginning.
    const auto packets = media::probePackets(out);
    // Access units 3..42 were sent; the saved stream begins at the key frame (unit 25).
    ASSERT_EQ(packets.size(), 18u);
    EXPECT_TRUE(packets.front().key);
    EXPECT_EQ(media::probeFrames(out).size(), 18u);
}

TEST_F(Rtsp, UnreachableServerFailsInit)
{
    StreamDecoder decoder;
    DecoderSettingsBase s;
    s.inputType = "rtsp";
    // A port number that was just free has no listener, so the connection is refused. The failure
    // shows up in initDecoder(), before there is a run to stop.
    s.source = "rtsp://127.0.0.1:" + std::to_string(media::freePort(SOCK_STREAM)) + "/live";
    EXPECT_FALSE(decoder.initDecoder(s));
    EXPECT_EQ(decoder.lastError(), "invalid decoder");
}

} // namespace
