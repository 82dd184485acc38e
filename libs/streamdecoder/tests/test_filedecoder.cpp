// The "file", "avi" and "mpfour" decoders on real files made by the ffmpeg command line,
// compared with what ffprobe reads from the same files.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

using media::drain;
using media::fileSettings;

// Runs the three file-based input types from init to the last frame and checks indexes, time
// stamps, frame counts and states against ffprobe's readings or known fixture numbers. The usual
// path is fileSettings(), initDecoder(), start() and then drain(), which empties the queue while
// the decoder's loop fills it. Queue sizes are chosen on purpose: one or two frames make the loop
// wait for the test, 200 lets it run to the end alone. The seek and step tests build on
// playUntil(), pauseAfter() and nextOne(), which bring a running decoder to a known position.
class FileDecoding : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

// Makes a two-second H.264 clip of 50 frames without B-frames, with a key frame each second. The
// container follows from the extension of name, since make() puts the path last on the command
// line. Because make() runs once per name, a name must stand for one set of arguments.
std::string h264In(const std::string &name, const std::vector<std::string> &extra = {})
{
    return media::make(name,
                       media::concat(media::concat(media::testSource(320, 240, 2),
                                                   {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0",
                                                    "-g", "25", "-pix_fmt", "yuv420p"}),
                                     extra));
}

TEST_F(FileDecoding, DecodesEveryFrameInPresentationOrder)
{
    struct Case
    {
        std::string type;
        std::string path;
    };
    const Case cases[] = {
        {"file", media::h264Mp4()},      {"file", media::h264BFramesAudioMp4()},
        {"file", media::mpeg4Avi()},     {"file", h264In("clip.mov")},
        {"file", h264In("clip.3gp")},    {"mpfour", media::h264BFramesAudioMp4()},
        {"mpfour", h264In("clip2.mov")}, {"mpfour", h264In("clip2.3gp")},
        {"avi", media::mpeg4Avi()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type + " " + c.path);
        const std::vector<media::ProbedFrame> expected = media::probeFrames(c.path);
        ASSERT_FALSE(expected.empty());
        StreamDecoder decoder;
        // With room for two frames the loop has to wait for drain() again and again, so a frame
        // lost at a full queue would show as a wrong count or index.
        DecoderSettingsBase settings = fileSettings(c.type, c.path, 2);
        ASSERT_TRUE(decoder.initDecoder(settings));
        const VideoProperty property = decoder.videoProperty();
        EXPECT_EQ(property.width, 320);
        EXPECT_EQ(property.height, 240);
        EXPECT_DOUBLE_EQ(property.fps, 25.0);
        EXPECT_EQ(property.frameCount, int64_t(expected.size()));
        ASSERT_TRUE(decoder.start());
        const auto frames = drain(decoder);
        ASSERT_EQ(frames.size(), expected.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]->frameIndex, int64_t(i)) << "frame " << i;
            // ffprobe's list is in presentation order, so for the B-frame file this also proves
            // that pictures are not handed out in the order they are stored.
            EXPECT_EQ(frames[i]->getOriginFrame()->pts, expected[i].pts) << "frame " << i;
        }
        // The loop has ended and drain() has emptied the queue; both are needed for StateStopped.
        EXPECT_TRUE(decoder.state() == StateStopped);
    }
}

// The video page's recorded-file source: a queue of two frames, taken on its timer ticks
// until the last frame, an RGB picture of each, then stop and delete.
TEST_F(FileDecoding, PlaysThroughLikeTheRecordedFileSource)
{
    // Repeats the call the suite has already made, so it also has to work a second time.
    StreamDecoder::globalInit();
    auto decoder = std::make_unique<StreamDecoder>();
    DecoderSettingsBase settings;
    settings.inputType = "file";
    settings.source = media::h264BFramesAudioMp4();
    settings.maxQueuedFrames = 2;
    settings.saveStream = false;
    ASSERT_TRUE(decoder->initDecoder(settings));
    ASSERT_TRUE(decoder->start());
    const VideoProperty property = decoder->videoProperty();
    const int64_t frameCount = property.frameCount;
    ASSERT_EQ(frameCount, 100);
    // The timer interval in milliseconds: 1000 / 25 = 40.
    ASSERT_EQ(int(1000 / property.fps), 40);
    int64_t frameIndex = 0;
    int shown = 0;
    bool finished = false;
    ASSERT_TRUE(media::waitUntil([&] {
        // The check comes before taking a frame, so frame 99 is still shown and the following poll
        // ends the loop.
        if (frameIndex >= frameCount - 1 || decoder->state() == StateStopped) {
            finished = true;
            return true;
        }
        // Ends the wait at once but leaves finished false, so an error fails the test without
        // using up the time-out.
        if (decoder->state() == StateError)
            return true;
        if (!decoder->nextFrameReady())
            return false;
        // nextFrame() returns a raw pointer that the caller has to delete.
        std::unique_ptr<VideoFrame> frame(decoder->nextFrame());
        if (!frame)
            return false;
        frameIndex = frame->frameIndex;
        AVFrame *rgb = frame->getRgbImage();
        EXPECT_EQ(rgb->width, property.width);
        EXPECT_EQ(rgb->height, property.height);
        // Three bytes per pixel and no padding at the end of a row: 3 * 320 = 960.
        EXPECT_EQ(rgb->linesize[0], 3 * property.width);
        ++shown;
        return false;
    }));
    EXPECT_TRUE(finished);
    EXPECT_EQ(frameIndex, 99);
    // Together with the last index 99 this shows that no picture was skipped on the way.
    EXPECT_EQ(shown, 100);
    decoder->stop();
    decoder.reset();
}

TEST_F(FileDecoding, RefusesContainersOutsideItsList)
{
    struct Case
    {
        std::string type;
        std::string file;
        std::vector<std::string> codec;
        std::string message;
    };
    const std::vector<std::string> h264 {"-c:v", "libx264", "-preset", "ultrafast"};
    // The messages carry FFmpeg's own format names, which is why one MP4 file is reported with a
    // whole list of names. The codecs are ones that other tests decode, so the container is what
    // gets refused.
    const Case cases[] = {
        {"file", "clip.mkv", h264, "unsupported file format: matroska,webm"},
        {"file", "clip.flv", h264, "unsupported file format: flv"},
        {"file", "clip.ts", h264, "unsupported file format: mpegts"},
        {"avi", "clip.mp4", h264, "input format not match: mov,mp4,m4a,3gp,3g2,mj2 vs avi"},
        {"mpfour", "clip.avi", {"-c:v", "mpeg4"}, "input format not match: avi vs mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = media::make(c.file, media::concat(media::testSource(160, 120, 1), c.codec));
        ASSERT_FALSE(path.empty());
        media::DebugCapture capture;
        StreamDecoder decoder;
        DecoderSettingsBase settings = fileSettings(c.type, path);
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_TRUE(capture.contains(c.message));
    }
}

TEST_F(FileDecoding, UnknownDurationNeverStopsPlayback)
{
    // ASF written to a pipe carries no duration.
    const std::string path = media::pathOf("piped.wmv");
    // run() uses no shell, so one is started here for the redirection. Since the output is a pipe,
    // ffmpeg cannot go back to the header and fill in the duration.
    ASSERT_EQ(media::run({"sh", "-c",
                          "ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25:duration=2 "
                          "-c:v wmv2 -f asf pipe:1 > '"
                              + path + "'"}),
              0);
    // Guards the fixture: if the file did carry a duration, the test below would prove nothing.
    ASSERT_EQ(media::probeEntry(path, "stream=duration"), "N/A");
    StreamDecoder decoder;
    DecoderSettingsBase settings = fileSettings("file", path, 2);
    ASSERT_TRUE(decoder.initDecoder(settings));
    // A count of zero or less stands for an unknown length and must not act as a limit; the frame
    // total below shows that playback goes on to the real end.
    EXPECT_LE(decoder.videoProperty().frameCount, 0);
    ASSERT_TRUE(decoder.start());
    EXPECT_EQ(drain(decoder).size(), media::probeFrames(path).size());
}

TEST_F(FileDecoding, DecimationKeepsEveryNthPicture)
{
    struct Case
    {
        std::string type;
        std::string path;
        int decimation;
        std::vector<int64_t> firstIndexes;
    };
    // Indexes count the decoded pictures before decimation, and the last picture of each group is
    // kept: with 3, pictures 0 and 1 are dropped and 2 is delivered, then 5 and 8.
    const Case cases[] = {
        {"file", media::h264Mp4(), 3, {2, 5, 8, 11}},
        {"avi", media::mpeg4Avi(), 2, {1, 3, 5, 7}},
        {"mpfour", media::h264Mp4(), 1, {0, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        StreamDecoder decoder;
        DecoderSettingsBase settings = fileSettings(c.type, c.path, 4);
        settings.frameDecimation = c.decimation;
        ASSERT_TRUE(decoder.initDecoder(settings));
        ASSERT_TRUE(decoder.start());
        const auto frames = drain(decoder);
        ASSERT_GE(frames.size(), c.firstIndexes.size());
        for (size_t i = 0; i < c.firstIndexes.size(); ++i)
            EXPECT_EQ(frames[i]->frameIndex, c.firstIndexes[i]);
        // The division rounds down: 100 / 3 = 33 frames, the last with index 98, and picture 99 is
        // left over as an incomplete group.
        EXPECT_EQ(frames.size(), size_t(100 / c.decimation));
    }
}

TEST_F(FileDecoding, Mp4TimeBaseIsTheOneTheNumberingIsTestedWith)
{
    // At 25 fps a frame lasts 12800 / 25 = 512 ticks in the MP4 and one tick in the AVI, so
    // numbering by time stamp is tested with a coarse and a fine time base.
    EXPECT_EQ(media::probeEntry(media::h264Mp4(), "stream=time_base"), "1/12800");
    EXPECT_EQ(media::probePackets(media::h264Mp4()).at(1).duration, 512);
    EXPECT_EQ(media::probeEntry(media::mpeg4Avi(), "stream=time_base"), "1/25");
}

// Takes frames until one with at least this index has been taken; returns the last index.
int64_t playUntil(StreamDecoder &decoder, int64_t index)
{
    // Stays -1 when no frame arrives, which callers can tell from a real index.
    int64_t last = -1;
    drain(decoder, [&](VideoFrame &frame) {
        last = frame.frameIndex;
        // Returning false ends drain() early while the decoder's loop runs on, so further frames
        // may already be queued when this returns.
        return frame.frameIndex < index;
    });
    return last;
}

TEST_F(FileDecoding, SeekDeliversQueuedFramesThenTheTarget)
{
    struct Case
    {
        std::string type;
        std::string path;
        int64_t targetUs;
        int64_t firstIndex;
    };
    // Key frames every second; 2.5 s lies on frame 62.5: the picture within 0.75 frames is 62 (2.48 s).
    const Case cases[] = {
        {"file", media::h264Mp4(), 2500000, 62},
        {"mpfour", media::h264Mp4(), 2500000, 62},
        {"avi", media::mpeg4Avi(), 2500000, 62},
        {"file", media::h264Mp4(), 1000000, 25},
        {"file", media::h264BFramesAudioMp4(), 3000000, 75},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.targetUs));
        StreamDecoder decoder;
        DecoderSettingsBase settings = fileSettings(c.type, c.path, 2);
        ASSERT_TRUE(decoder.initDecoder(settings));
        ASSERT_TRUE(decoder.start());
        const int64_t shown = playUntil(decoder, 5);
        // A frame lasts 40000 us, so 1000000 is frame 25 and 3000000 is frame 75.
        decoder.seek(c.targetUs);
        decoder.seek(500000); // ignored while the first one waits
        const auto frames = drain(decoder);
        ASSERT_FALSE(frames.empty());
        size_t i = 0;
        int64_t previous = shown;
        // Skips the frames queued before the seek took effect, which continue from the last one
        // shown: after 5 come 6, 7 and so on. The bound stops short of the frame before the
        // target, so a decoder that ignored the seek and played straight on to 62 would halt this
        // walk at 61 and fail the check below.
        while (i < frames.size() && frames[i]->frameIndex == previous + 1
               && frames[i]->frameIndex < c.firstIndex - 1)
            previous = frames[i++]->frameIndex;
        ASSERT_LT(i, frames.size());
        EXPECT_EQ(frames[i]->frameIndex, c.firstIndex);
        // After the target, playback must go on without a gap or a repeat up to the last frame.
        for (size_t k = i + 1; k < frames.size(); ++k)
            ASSERT_EQ(frames[k]->frameIndex, frames[k - 1]->frameIndex + 1);
        EXPECT_EQ(frames.back()->frameIndex, 99);
    }
}

// Plays until a frame of at least index was taken, waits until the queue is full (the loop
// reads nothing more then), pauses and takes what waits; returns the last index taken.
int64_t pauseAfter(StreamDecoder &decoder, int64_t index)
{
    int64_t last = playUntil(decoder, index);
    // The callers use a queue of one frame, so one waiting frame means a full queue. The result -1
    // fails their ASSERT_GE.
    if (!media::waitUntil([&] { return decoder.nextFrameReady(); }) || !decoder.pause())
        return -1;
    // Emptying the queue makes sure that the next frame handed out comes from the step or seek
    // that follows.
    while (decoder.nextFrameReady())
        last = std::unique_ptr<VideoFrame>(decoder.nextFrame())->frameIndex;
    return last;
}

// The next frame the decoder hands out, waiting for it.
std::unique_ptr<VideoFrame> nextOne(StreamDecoder &decoder)
{
    std::unique_ptr<VideoFrame> frame;
    // Ends with a null pointer at the time-out, so callers assert the result before they use it.
    media::waitUntil([&] {
        if (decoder.nextFrameReady())
            frame.reset(decoder.nextFrame());
        return frame != nullptr;
    });
    return frame;
}

TEST_F(FileDecoding, StepsBackAndForwardWhilePaused)
{
    for (const std::string type : {"file", "mpfour", "avi"}) {
        SCOPED_TRACE(type);
        const std::string path = type == "avi" ? media::mpeg4Avi() : media::h264BFramesAudioMp4();
        const std::vector<media::ProbedFrame> expected = media::probeFrames(path);
        StreamDecoder decoder;
        DecoderSettingsBase settings = fileSettings(type, path, 1);
        ASSERT_TRUE(decoder.initDecoder(settings));
        ASSERT_TRUE(decoder.start());
        const int64_t last = pauseAfter(decoder, 30);
        ASSERT_GE(last, 30);

        decoder.getLastFrame();
        auto back1 = nextOne(decoder);
        ASSERT_TRUE(back1);
        // A lower bound, because the loop may have stood further on than the last frame taken.
        // With last = 31, index 30 or higher passes; the later steps are compared exactly,
        // starting from this one.
        EXPECT_GE(back1->frameIndex, last - 1);
        decoder.getLastFrame();
        auto back2 = nextOne(decoder);
        ASSERT_TRUE(back2);
        EXPECT_EQ(back2->frameIndex, back1->frameIndex - 1);
        // The time stamp proves that the picture itself belongs to the index, and that the index
        // was not merely counted down.
        EXPECT_EQ(back2->getOriginFrame()->pts, expected.at(size_t(back2->frameIndex)).pts);
        decoder.getNextFrame();
        auto forward1 = nextOne(decoder);
        ASSERT_TRUE(forward1);
        EXPECT_EQ(forward1->frameIndex, back2->frameIndex + 1);
        decoder.getNextFrame();
        auto forward2 = nextOne(decoder);
        ASSERT_TRUE(forward2);
        EXPECT_EQ(forward2->frameIndex, back2->frameIndex + 2);
        EXPECT_EQ(forward2->getOriginFrame()->pts, expected.at(size_t(forward2->frameIndex)).pts);
        // Stepping must not resume playback.
        EXPECT_TRUE(decoder.state() == StatePaused);

        EXPECT_TRUE(decoder.stop());
        // stop() ends the run but leaves the state at StateFinished until the queue has been
        // drained; a further stop() then has nothing to end and returns false.
        EXPECT_TRUE(decoder.state() == StateFinished);
        drain(decoder);
        EXPECT_TRUE(decoder.state() == StateStopped);
        EXPECT_FALSE(decoder.stop());
    }
}

TEST_F(FileDecoding, PausedSeekOfTheExactDecodersShowsTheTarget)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings = fileSettings("mpfour", media::h264Mp4(), 1);
    ASSERT_TRUE(decoder.initDecoder(settings));
    ASSERT_TRUE(decoder.start());
    ASSERT_GE(pauseAfter(decoder, 3), 3);
    decoder.seek(3000000);
    auto frame = nextOne(decoder);
    ASSERT_TRUE(frame);
    // 3 s * 25 fps = 75. Unlike in the running seek, no older frame may come first, since
    // pauseAfter() has emptied the queue.
    EXPECT_EQ(frame->frameIndex, 75);
    EXPECT_TRUE(decoder.state() == StatePaused);
    EXPECT_TRUE(decoder.stop());
}

TEST_F(FileDecoding, EndOfInputFinishesThenStopsOnceDrained)
{
    StreamDecoder decoder;
    // Room for more than the 100 frames lets the loop reach the end with nobody taking frames;
    // with a smaller queue the wait below would time out.
    DecoderSettingsBase settings = fileSettings("file", media::h264Mp4(), 200);
    ASSERT_TRUE(decoder.initDecoder(settings));
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateFinished; }));
    int count = 0;
    while (decoder.nextFrameReady()) {
        delete decoder.nextFrame();
        ++count;
        // Holds even after the last frame was taken: the change to StateStopped shows after
        // nextFrameReady() has found the queue empty.
        EXPECT_TRUE(decoder.state() == StateFinished);
    }
    EXPECT_EQ(count, 100);
    EXPECT_TRUE(decoder.state() == StateStopped);
    // The input is closed now: a new run fails at once.
    ASSERT_TRUE(decoder.start());
    // start() itself succeeds and the failure comes from the loop, so the test has to wait for it.
    ASSERT_TRUE(media::waitUntil([&] { return decoder.state() == StateError; }));
    EXPECT_EQ(decoder.lastError(), "video stream not find");
}

// An MP4 whose sample size table is damaged: the second picture claims 1.9 MB, the third 855 MB
// of a file of a few kilobytes. Reading it fails at the same place again and again; the decoder
// must end with an error, not read forever.
TEST_F(FileDecoding, DamagedSampleTableEndsInAnError)
{
    const std::string good = media::make(
        "tiny.mp4", media::concat(media::testSource(16, 16, 1),
                                  {"-frames:v", "3", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                   "yuv420p"}));
    ASSERT_FALSE(good.empty());
    QFile in(QString::fromStdString(good));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // "stsz": version and flags, the common size (0), the count (3), then the three sizes.
    const int at = bytes.indexOf("stsz");
    ASSERT_GT(at, 0);
    // Counted from the tag, the count lies at 12 and the sizes at 16, 20 and 24. Checking the
    // count of 3 makes sure that the bytes overwritten next are really the sizes.
    ASSERT_EQ(bytes.mid(at + 12, 4), QByteArray::fromHex("00000003"));
    // Overwrites the second and third size with 0x001d0000 = 1900544 and 0x33000000 = 855638016.
    // The first size stays intact, and the file keeps its length, so the positions of the other
    // boxes remain right.
    bytes.replace(at + 20, 8, QByteArray::fromHex("001d000033000000"));
    const std::string damaged = media::pathOf("damaged_stsz.mp4");
    QFile out(QString::fromStdString(damaged));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
    // Writes out buffered data before the decoder opens the file.
    out.close();

    for (const char *type : {"mpfour", "file"}) {
        SCOPED_TRACE(type);
        StreamDecoder decoder;
        DecoderSettingsBase settings = fileSettings(type, damaged);
        ASSERT_TRUE(decoder.initDecoder(settings));
        ASSERT_TRUE(decoder.start());
        // The limit only catches a decoder that never ends.
        ASSERT_TRUE(media::waitUntil([&] {
            // Takes the good frames away, so the loop cannot get stuck on a full queue and the
            // state can move on.
            while (decoder.nextFrameReady())
                delete decoder.nextFrame();
            // The other end states finish the wait too, so a wrong ending is reported with its
            // state and not as a time-out.
            return decoder.state() == StateError || decoder.state() == StateFinished
                   || decoder.state() == StateStopped;
        })) << "state " << int(decoder.state());
        EXPECT_TRUE(decoder.state() == StateError) << "state " << int(decoder.state());
        EXPECT_FALSE(decoder.lastError().empty());
    }
}

} // namespace
