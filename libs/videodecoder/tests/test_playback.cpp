// The decoder on recorded files: frames back bit-exact, side data, states, files without IR or
// audio, speeds and the start-stop cycle.
#include "QivraInfraredVideoDecoder.h"
#include "collector.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One recording layout and what playback must give back. An empty device leaves the device text
// out, and 0 objects or curve values leave out those parts, so the test expects no info notice for
// them.
struct PlayCase {
    const char* name;
    int compression;
    int headerType;
    int headerLength;
    std::string device;
    int objects;
    int curve;
};

// A minimal object with a single point. The caller puts the object's index into x, and x and
// maxTemp are the values checked after playback.
AnalysisObjectInfo objectAt(int x, int y, const char* name)
{
    AnalysisObjectInfo a;
    a.name = name;
    a.analyserType = 1;
    a.maxTemp = 300;
    a.points = {{x, y}};
    return a;
}

class PlayBack : public ::testing::TestWithParam<PlayCase> {};

// Played at speed 8 to its end: every IR frame comes back in order and bit-exact, with the
// pictures, the side data and the states 1, 3, 0.
TEST_P(PlayBack, EveryIrFrameComesBackBitExact)
{
    const PlayCase c = GetParam();
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("play.irqz");
    plan.frames = 40;
    plan.compression = c.compression;
    plan.headerType = c.headerType;
    plan.headerLength = c.headerLength;
    plan.device = c.device;
    // Object i lies at (i, i + 1), so the x read back later shows that the objects kept their
    // order.
    for (int i = 0; i < c.objects; ++i)
        plan.objects.push_back(objectAt(i, i + 1, "A"));
    // Values climb from 3000, for 256 entries up to 3255, so a lost or shifted entry shows up at
    // its index.
    for (int i = 0; i < c.curve; ++i)
        plan.curve.push_back(uint16_t(3000 + i));
    plan.userData = "{\"user\":true}";
    ASSERT_TRUE(record(plan));

    Collector seen;
    QivraInfraredVideoDecoder::GlobalInit();
    QivraInfraredVideoDecoder decoder;
    decoder.setVideoFilePath(plan.path.c_str());
    decoder.setDecoderCallbacks(seen.callbacks(), &seen);
    ASSERT_TRUE(decoder.startVideoDecode());
    EXPECT_FALSE(decoder.startVideoDecode()) << "already running";
    // Must follow the start, which puts the speed back to 1. At 8, the highest accepted factor,
    // the 1.6 seconds of recording take about 0.2 seconds.
    decoder.setSpeedRate(8);
    EXPECT_TRUE(decoder.hasIrDataStream());
    EXPECT_FALSE(decoder.hasAudioStream());
    // The last frame's own interval counts: it is due at 39 * 40000 = 1560000 microseconds, but
    // the duration is 1600000.
    EXPECT_EQ(decoder.getVideoDuration(), 40 * 40000);
    const VideoStreamParams video = decoder.getVideoStreamParams();
    EXPECT_EQ(video.width, 64);
    EXPECT_EQ(video.height, 48);
    EXPECT_DOUBLE_EQ(video.frameRate, 25.0);
    // State 3 reports the end of the file. Stopping before it would cut off frames that the counts
    // below rely on.
    ASSERT_TRUE(seen.waitForState(3));
    EXPECT_TRUE(decoder.stopVideoDecode());

    // The whole list is compared, so a repeated or additional state fails too. The 0 comes from
    // the stop, which is why this check stands after it.
    EXPECT_EQ(seen.states, (std::vector<int>{1, 3, 0}));
    ASSERT_EQ(seen.irFrames.size(), 40u);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(seen.irFrames[size_t(i)], irFrameValues(plan, i)) << "IR frame " << i;
    ASSERT_EQ(seen.pictures.size(), 40u);
    // No decode options were set, so a picture has three bytes per pixel: 64 * 48 * 3 = 9216.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(seen.pictures[size_t(i)].timestamp, frameTime(plan, i));
        EXPECT_EQ(seen.pictures[size_t(i)].width, 64);
        EXPECT_EQ(seen.pictures[size_t(i)].dataSize, 64 * 48 * 3);
    }
    // The notices are expected in the order 2, 3, 4, each once and only when the recording holds
    // that part.
    std::vector<int> expectedInfo;
    if (!c.device.empty())
        expectedInfo.push_back(2);
    if (c.curve > 0)
        expectedInfo.push_back(3);
    if (c.objects > 0)
        expectedInfo.push_back(4); // once: the same objects follow every frame
    EXPECT_EQ(seen.streamInfos, expectedInfo);
    EXPECT_EQ(seen.userData, std::vector<std::string>{plan.userData});

    // Read after the stop on purpose: parameters, curve and objects outlive the playback, unlike
    // the duration and the stream flags checked at the end.
    const QivraIrStreamAllParams params = decoder.getIrStreamParams();
    // Without a device the stream parameters are left unchecked, while the curve and the objects
    // are still compared below.
    if (!c.device.empty()) {
        EXPECT_EQ(params.stream_param.ir_video_width, 64);
        EXPECT_EQ(params.stream_param.ir_video_height, 48);
        EXPECT_EQ(params.stream_param.ir_data_header_length, c.headerLength);
        EXPECT_EQ(params.stream_param.ir_data_header_type, c.headerType);
        EXPECT_EQ(params.stream_param.compress_format, c.compression);
        EXPECT_EQ(decoder.getDeviceInfo().device_name, c.device);
    }
    // Fatal on a mismatch, so the loop does not index past the delivered curve. Recordings without
    // a curve must report length 0, and the loop is then skipped.
    ASSERT_EQ(params.curve_param.curve_data_length, c.curve);
    for (int i = 0; i < c.curve; ++i)
        ASSERT_EQ(params.curve_param.curve_data[i], 3000 + i);
    const std::vector<AnalysisObjectInfo> objects = decoder.getAnalysisObjects();
    ASSERT_EQ(objects.size(), size_t(c.objects));
    for (int i = 0; i < c.objects; ++i) {
        EXPECT_EQ(objects[size_t(i)].points[0].x, i);
        EXPECT_EQ(objects[size_t(i)].maxTemp, 300);
    }
    // The thread's end released the file and forgot the path.
    EXPECT_EQ(decoder.getVideoDuration(), -1);
    EXPECT_FALSE(decoder.hasIrDataStream());
    // A further start needs a new setVideoFilePath first, just like a decoder that never had a
    // path.
    EXPECT_FALSE(decoder.startVideoDecode());
}

// Codes 0, 2 and 3 are covered with and without a device for 2 and 3, and one case uses header
// type 1 with length 64. The last argument turns the case name into the test name, so names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Recordings, PlayBack,
                         ::testing::Values(PlayCase{"raw", 0, 0, 128, "QV-TEST", 0, 0},
                                           PlayCase{"delta_objects_curve", 2, 0, 128, "QV-TEST", 2, 256},
                                           PlayCase{"range_rows_first", 3, 1, 64, "QV-TEST", 1, 0},
                                           PlayCase{"delta_without_device", 2, 0, 128, "", 0, 16},
                                           PlayCase{"range_without_device", 3, 0, 128, "", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The IR side is optional: an ordinary MP4 must start, deliver all its pictures and end with state
// 3, with no IR frame and no info notice.
TEST(Decoder, FileWithoutIrStreamPlaysWithoutIrCallbacks)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("plain.mp4");
    plan.ir = false;
    plan.frames = 12;
    ASSERT_TRUE(record(plan));
    Collector seen;
    QivraInfraredVideoDecoder decoder;
    decoder.setVideoFilePath(plan.path.c_str());
    decoder.setDecoderCallbacks(seen.callbacks(), &seen);
    ASSERT_TRUE(decoder.startVideoDecode());
    EXPECT_FALSE(decoder.hasIrDataStream());
    EXPECT_FALSE(decoder.hasAudioStream());
    decoder.setSpeedRate(8);
    ASSERT_TRUE(seen.waitForState(3));
    decoder.stopVideoDecode();
    EXPECT_EQ(seen.pictures.size(), 12u);
    EXPECT_TRUE(seen.irFrames.empty());
    EXPECT_TRUE(seen.streamInfos.empty());
}

// The options choose the sample format and channel count, but the rate stays that of the file, so
// 8000 is asked for and 44100 comes back.
TEST(Decoder, SoundComesInTheRequestedFormatAtTheStreamsRate)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("sound.irqz");
    plan.audio = true;
    plan.frames = 25;
    ASSERT_TRUE(record(plan));
    // A new collector and decoder for each channel count keep the first run's sounds out of the
    // second run's sums; the recording is shared.
    for (const int channels : {1, 2}) {
        Collector seen;
        QivraInfraredVideoDecoder decoder;
        decoder.setVideoFilePath(plan.path.c_str());
        QivraVideoDecodeOptions options;
        options.pixelFormat = QIVRA_PIX_BGRA;
        options.sampleFormat = QIVRA_SAMPLE_S16;
        options.sampleRate = 8000; // carried, not applied
        options.channels = channels;
        decoder.setDecodeOptions(options);
        decoder.setDecoderCallbacks(seen.callbacks(), &seen);
        ASSERT_TRUE(decoder.startVideoDecode());
        EXPECT_TRUE(decoder.hasAudioStream());
        // These parameters describe the stream in the file, planar float in stereo, and do not
        // change with the requested format.
        const AudioStreamParams audio = decoder.getAudioStreamParams();
        EXPECT_EQ(audio.sampleFormat, QIVRA_SAMPLE_FLTP);
        EXPECT_EQ(audio.sampleRate, 44100);
        EXPECT_EQ(audio.channels, 2);
        decoder.setSpeedRate(8);
        ASSERT_TRUE(seen.waitForState(3));
        decoder.stopVideoDecode();
        // One second at 44100 Hz is about 43 blocks of 1024 samples, so 30 leaves room for those
        // the encoder holds back.
        ASSERT_GT(seen.sounds.size(), 30u);
        // Counts samples per channel, so the same bound holds for mono and stereo: 25 pictures
        // last one second, and at least 44100 - 3072 = 41028 samples must arrive.
        int64_t samples = 0;
        for (const Collector::Sound& s : seen.sounds) {
            EXPECT_EQ(s.sampleFormat, QIVRA_SAMPLE_S16);
            EXPECT_EQ(s.sampleRate, 44100);
            EXPECT_EQ(s.channels, channels);
            // Two bytes per sample and channel: 1024 samples are 2048 bytes in mono and 4096 in
            // stereo.
            EXPECT_EQ(s.dataSize, s.sampleCount * 2 * channels);
            samples += s.sampleCount;
        }
        // All but the encoder's held-back frames, in order.
        EXPECT_GE(samples, 25 * 44100 / 25 - 3 * 1024);
        // Strictly rising times rule out a block delivered twice as well as one out of order.
        for (size_t i = 1; i < seen.sounds.size(); ++i)
            EXPECT_GT(seen.sounds[i].timestamp, seen.sounds[i - 1].timestamp);
        ASSERT_FALSE(seen.pictures.empty());
        // BGRA takes four bytes per pixel, so 12288 here instead of the 9216 of the default
        // format.
        EXPECT_EQ(seen.pictures[0].dataSize, 64 * 48 * 4);
    }
}

// The decoded picture is the one recorded, within what H.264 loses.
TEST(Decoder, PicturesMatchWhatWasRecorded)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("pictures.irqz");
    plan.width = 96;
    plan.height = 64;
    plan.frames = 5;
    ASSERT_TRUE(record(plan));
    Collector seen;
    // Set before playback, because the comparison below needs each picture's bytes and not just
    // its size.
    seen.keepPictureData = true;
    QivraInfraredVideoDecoder decoder;
    decoder.setVideoFilePath(plan.path.c_str());
    decoder.setDecoderCallbacks(seen.callbacks(), &seen);
    ASSERT_TRUE(decoder.startVideoDecode());
    decoder.setSpeedRate(8);
    ASSERT_TRUE(seen.waitForState(3));
    decoder.stopVideoDecode();
    ASSERT_EQ(seen.pictures.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const std::vector<uint8_t> expected = pictureBytes(96, 64, i);
        const std::vector<uint8_t>& got = seen.pictures[size_t(i)].data;
        ASSERT_EQ(got.size(), expected.size());
        // Mean absolute difference per byte. With 96 * 64 * 3 = 18432 bytes, the differences of
        // one picture may add up to just under 110592.
        double error = 0;
        for (size_t k = 0; k < got.size(); ++k)
            error += std::abs(int(got[k]) - int(expected[k]));
        EXPECT_LT(error / double(got.size()), 6.0) << "frame " << i;
    }
}

// The accepted range includes both its ends, 0.1 and 8. A factor outside it leaves the current
// speed as it was instead of being clamped.
TEST(Decoder, SpeedFactorsOutsideTheRangeAreIgnoredAndStartResetsIt)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("speed.irqz");
    plan.frames = 3;
    ASSERT_TRUE(record(plan));
    QivraInfraredVideoDecoder decoder;
    EXPECT_DOUBLE_EQ(decoder.speedRate(), 1.0);
    for (const double f : {10.0, 0.05, 8.01})
        decoder.setSpeedRate(f);
    EXPECT_DOUBLE_EQ(decoder.speedRate(), 1.0);
    decoder.setSpeedRate(0.1);
    EXPECT_DOUBLE_EQ(decoder.speedRate(), 0.1);
    decoder.setSpeedRate(8);
    EXPECT_DOUBLE_EQ(decoder.speedRate(), 8.0);
    decoder.setVideoFilePath(plan.path.c_str());
    ASSERT_TRUE(decoder.startVideoDecode());
    // The 8 set just before the start is gone, which is why the other tests set their speed after
    // starting.
    EXPECT_DOUBLE_EQ(decoder.speedRate(), 1.0);
    decoder.stopVideoDecode();
}

// One decoder goes through all the failures in turn, so each failed start must also leave it fit
// for the next path.
TEST(Decoder, FilesThatDoNotOpen)
{
    ScratchDir dir;
    QivraInfraredVideoDecoder decoder;
    EXPECT_FALSE(decoder.startVideoDecode()) << "no path";
    decoder.setVideoFilePath(dir.file("missing.irqz").c_str());
    EXPECT_FALSE(decoder.startVideoDecode());
    // This file exists and can be read, but 1000 letters form no media container, so it fails
    // later than the missing one.
    ASSERT_TRUE(writeFile(dir.file("text.irqz"), std::vector<uint8_t>(1000, 'x')));
    decoder.setVideoFilePath(dir.file("text.irqz").c_str());
    EXPECT_FALSE(decoder.startVideoDecode());
    // After failed starts nothing is open: seeking is refused and the duration is -1, yet stopping
    // still succeeds.
    EXPECT_FALSE(decoder.seek(0));
    EXPECT_EQ(decoder.getVideoDuration(), -1);
    EXPECT_TRUE(decoder.stopVideoDecode());
}

} // namespace
