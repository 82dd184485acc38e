// The "rtsp" decoder and the file saver against a real RTSP server: GStreamer's RTSP server
// library (tests/peers/gst_rtsp_peer.py) serving x264 pictures of 640x512, at 25 fps with
// the frame rate in its SDP and at 30 fps without, and serving one transport only (UDP or TCP);
// and VLC's RTSP server (tests/peers/vlc_rtsp_peer.py), which serves UDP only. ffprobe and
// ffmpeg judge the saved files.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// Runs the decoder against live local servers and checks both what it decodes and what its saver
// writes. The fixture owns one server process at a time, and its decoder settings are built from
// that server's port, so the server has to be started first. The tests then open the decoder,
// start it, drain frames until a predicate says enough, stop it and drain the rest. Saving tests
// destroy the decoder before the file is probed from outside, because only then is the file
// closed. The last test ends the server instead of the decoder and expects an error state with the
// frames kept.
struct ServerCase
{
    const char *name;
    int fps;
    bool hint;
};

// The last test takes entry 0 by index, so the order matters there as well as in the loops.
const ServerCase kServers[] = {{"25 fps, rate in the SDP", 25, true}, {"30 fps, no rate hint", 30, false}};

class RealRtsp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }

    // The flag is passed only to switch the hint off; without it the script states the rate.
    bool startServer(const ServerCase &server)
    {
        std::vector<std::string> arguments {"--fps", std::to_string(server.fps)};
        if (!server.hint)
            arguments.push_back("--no-framerate-hint");
        return peer.start("gst_rtsp_peer.py", arguments);
    }

    // Call this after the peer has started, since the URL takes its port from the running peer.
    DecoderSettingsBase settings()
    {
        DecoderSettingsBase s;
        s.inputType = "rtsp";
        s.source = "rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/live";
        s.maxQueuedFrames = 50;
        return s;
    }

    media::Peer peer;
};

// ffprobe's count of decoded frames and the container's duration in seconds.
struct Probed
{
    int frames = 0;
    double seconds = 0.0;
};

// Reads key=value lines in whatever order they come. For "nb_read_frames=125" the newline is at
// index 18, the value is read from offset 15, and the next line starts at 19. A key that is absent
// leaves its zero, which then fails the callers' range checks.
Probed probeCounted(const std::string &path)
{
    std::string out;
    media::run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                "stream=nb_read_frames:format=duration", "-of", "default=noprint_wrappers=1", path},
               &out);
    Probed probed;
    for (size_t start = 0; start < out.size();) {
        size_t end = out.find('\n', start);
        // A last line without a newline runs to the end of the text; start then passes out.size()
        // and the loop ends.
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(start, end - start);
        if (line.rfind("nb_read_frames=", 0) == 0)
            probed.frames = std::atoi(line.c_str() + 15);
        else if (line.rfind("duration=", 0) == 0)
            probed.seconds = std::atof(line.c_str() + 9);
        start = end + 1;
    }
    return probed;
}

// What "ffmpeg -v error" says while decoding the whole file.
std::string decodeErrors(const std::string &path)
{
    std::string out;
    // The path travels as the shell's $0, so spaces or quotes in it are not parsed as script. The
    // redirection puts the error messages into the captured output; the null muxer throws the
    // pictures away, so an empty result means that nothing was reported.
    media::run({"sh", "-c", "ffmpeg -nostdin -v error -i \"$0\" -f null - 2>&1", path}, &out);
    return out;
}

TEST_F(RealRtsp, FramesOfTheRightSizeAtTheStreamsRate)
{
    for (const ServerCase &server : kServers) {
        SCOPED_TRACE(server.name);
        ASSERT_TRUE(startServer(server));
        StreamDecoder decoder;
        DecoderSettingsBase s = settings();
        ASSERT_TRUE(decoder.initDecoder(s));
        EXPECT_EQ(decoder.videoProperty().width, 640);
        EXPECT_EQ(decoder.videoProperty().height, 512);
        ASSERT_TRUE(decoder.start());
        size_t taken = 0;
        // The predicate is true for frames 1 to 59 and false at the 60th, which is still kept:
        // hence exactly 60 below.
        const auto frames = media::drain(decoder, [&](VideoFrame &) { return ++taken < 60; });
        ASSERT_EQ(frames.size(), 60u);
        for (const auto &frame : frames) {
            EXPECT_EQ(frame->getOriginFrame()->width, 640);
            EXPECT_EQ(frame->getOriginFrame()->height, 512);
        }
        // Stated by the stream, or measured from its timestamps: never its 90 kHz clock.
        EXPECT_NEAR(decoder.videoProperty().fps, server.fps, 0.5);
        EXPECT_TRUE(decoder.stop());
        // Takes out what was still queued when the loop was stopped; these frames are not checked.
        media::drain(decoder);
        peer.stop();
    }
}

TEST_F(RealRtsp, FiveSecondsSavedLastFiveSeconds)
{
    for (const ServerCase &server : kServers) {
        SCOPED_TRACE(server.name);
        ASSERT_TRUE(startServer(server));
        const std::string path = media::pathOf(std::string("saved_") + std::to_string(server.fps) + ".mp4");
        // 125 pictures at 25 fps, 150 at 30 fps.
        const int64_t wanted = int64_t(5) * server.fps;
        {
            // Handed over through the settings and not deleted here. The decoder works with it
            // until the end of this scope.
            auto *saver = new VideoStreamSaverFile;
            saver->setVideoFilePath(path);
            StreamDecoder decoder;
            DecoderSettingsBase s = settings();
            s.saveStream = true;
            s.streamSaver = saver;
            ASSERT_TRUE(decoder.initDecoder(s));
            ASSERT_TRUE(decoder.start());
            // Five seconds of the stream's pictures, counted by their index from the first key frame.
            const auto frames =
                media::drain(decoder, [&](VideoFrame &frame) { return frame.frameIndex + 1 < wanted; });
            // Guards the call of back() on the next line.
            ASSERT_FALSE(frames.empty());
            ASSERT_GE(frames.back()->frameIndex + 1, wanted);
            EXPECT_TRUE(decoder.stop());
            media::drain(decoder);
        } // the decoder closes the saver's file
        peer.stop();

        const Probed probed = probeCounted(path);
        std::printf("[ saved    ] %s: %d frames, %.3f s\n", server.name, probed.frames, probed.seconds);
        // A tenth either way: 113 to 137 pictures pass for 125, and 135 to 165 for 150. Saved and
        // drained pictures need not match one for one.
        EXPECT_NEAR(probed.frames, wanted, wanted / 10.0);
        EXPECT_NEAR(probed.seconds, 5.0, 0.5);
        EXPECT_EQ(decodeErrors(path), "");
    }
}

// One server to try: the script to run, its arguments passed on unchanged, and the rate from which
// the wanted number of pictures follows. The GStreamer entries pass no rate, so their fps has to
// agree with what the script serves by default.
struct TransportCase
{
    const char *name;
    const char *script;
    std::vector<std::string> arguments;
    int fps;
};

// The decoder asks for TCP first; a server that answers 461 is asked for UDP. Five seconds
// of each server's pictures arrive and are saved whole.
TEST_F(RealRtsp, ServersOfOneTransportOnlyGiveTheirPictures)
{
    const TransportCase cases[] = {
        {"GStreamer, UDP only", "gst_rtsp_peer.py", {"--protocols", "udp"}, 25},
        {"GStreamer, TCP only", "gst_rtsp_peer.py", {"--protocols", "tcp"}, 25},
        {"VLC (UDP only)", "vlc_rtsp_peer.py", {"--fps", "25"}, 25},
    };
    for (const TransportCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peer.start(c.script, c.arguments));
        // The file is named by the position of c in the array, 0 to 2, which works only because c
        // is a reference to the element and not a copy.
        const std::string path = media::pathOf(std::string("transport_") + std::to_string(&c - cases) + ".mp4");
        const int64_t wanted = int64_t(5) * c.fps;
        size_t arrived = 0;
        {
            auto *saver = new VideoStreamSaverFile;
            saver->setVideoFilePath(path);
            StreamDecoder decoder;
            DecoderSettingsBase s = settings();
            s.saveStream = true;
            s.streamSaver = saver;
            // The settings name no transport and are the same for each server, so the choice is
            // left to the decoder.
            ASSERT_TRUE(decoder.initDecoder(s)) << decoder.initFailure();
            EXPECT_GT(decoder.videoProperty().width, 0);
            ASSERT_TRUE(decoder.start());
            const auto frames =
                media::drain(decoder, [&](VideoFrame &frame) { return frame.frameIndex + 1 < wanted; });
            ASSERT_FALSE(frames.empty());
            ASSERT_GE(frames.back()->frameIndex + 1, wanted);
            // Copied out because the frames and the decoder end with this scope.
            arrived = frames.size();
            EXPECT_TRUE(decoder.stop());
            media::drain(decoder);
        }
        peer.stop();

        const Probed probed = probeCounted(path);
        std::printf("[ transport ] %-20s %zu pictures decoded; saved: %d frames, %.3f s\n", c.name, arrived,
                    probed.frames, probed.seconds);
        // The index check above shows only how far the stream got; this one shows that few
        // pictures were missing on the way.
        EXPECT_NEAR(double(arrived), double(wanted), wanted / 10.0);
        EXPECT_NEAR(probed.frames, wanted, wanted / 10.0);
        EXPECT_NEAR(probed.seconds, 5.0, 0.5);
        EXPECT_EQ(decodeErrors(path), "");
    }
}

TEST_F(RealRtsp, ServerStoppedMidStreamEndsTheLoopWithItsFramesKept)
{
    const ServerCase &server = kServers[0];
    ASSERT_TRUE(startServer(server));
    StreamDecoder decoder;
    DecoderSettingsBase s = settings();
    // Room for 40 s at 25 fps, so that a full queue does not come into play while no frames are
    // being taken.
    s.maxQueuedFrames = 1000;
    ASSERT_TRUE(decoder.initDecoder(s));
    ASSERT_TRUE(decoder.start());
    // At least one picture must have been decoded before the server goes, or there would be no
    // frames to keep.
    ASSERT_TRUE(media::waitUntil([&] { return decoder.videoProperty().frameCount > 0 || decoder.nextFrameReady(); }));
    peer.stop();
    // No predicate here: the drain is not cut short by the test, and the state is checked only
    // after it.
    const auto frames = media::drain(decoder);
    EXPECT_FALSE(frames.empty());
    EXPECT_TRUE(decoder.state() == StateError);
    EXPECT_NE(decoder.lastError(), "no error");
    EXPECT_FALSE(decoder.lastError().empty());
    // The count may exceed the frames drained, but never fall below them.
    EXPECT_GE(decoder.videoProperty().frameCount, int64_t(frames.size()));
}

} // namespace
