// Stream savers fed by a decoder or by hand, read back with ffprobe and ffmpeg.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <fstream>
#include <sys/socket.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// The tests send packets to savers in two ways: through a StreamDecoder that owns the saver, or
// straight from an FFmpeg input context. Either way the saver must be stopped before the result is
// probed, since that is when the file is completed. The helpers below cover both ways and the
// reading back.
class Savers : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

// Decodes path with saver attached and clears the decoder (which stops and deletes the saver).
bool decodeInto(const std::string &path, VideoStreamSaverBase *saver, size_t *frames = nullptr)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings = media::fileSettings("file", path, 8);
    settings.saveStream = true;
    settings.streamSaver = saver;
    // On failure the frame count of the caller is left untouched, and the saver goes away with the
    // decoder.
    if (!decoder.initDecoder(settings) || !decoder.start())
        return false;
    // Draining to the end is what stops the saver, so when this function returns true the file is
    // complete and can be probed at once.
    const size_t count = media::drain(decoder).size();
    if (frames)
        *frames = count;
    return decoder.state() == StateStopped;
}

// Number of frames ffmpeg decodes from path; -1 when it reports any error.
int decodedFrames(const std::string &path)
{
    std::string errors;
    // The shell is there for 2>&1, which puts the messages of ffmpeg into the captured output. At
    // level "error" a sound file prints nothing, so even one line with exit code 0 counts as a
    // failure.
    const int code =
        media::run({"sh", "-c", "ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1"}, &errors);
    if (code != 0 || !errors.empty())
        return -1;
    std::string output;
    // A second pass asks ffprobe for the number, because the first one tells whether decoding
    // works but not how many frames came out.
    media::run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                "stream=nb_read_frames", "-of", "default=nokey=1:noprint_wrappers=1", path},
               &output);
    return std::atoi(output.c_str());
}

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, the same as an empty file; callers
    // compare the result with known content or size.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Savers, FlvFileHasFrameDurationsAndSteadyTimestamps)
{
    const std::string out = media::pathOf("saved.flv");
    auto *saver = new VideoStreamSaverFile;
    saver->setVideoFilePath(out);
    size_t frames = 0;
    ASSERT_TRUE(decodeInto(media::h264Mp4(), saver, &frames));
    EXPECT_EQ(frames, 100u);
    const auto packets = media::probePackets(out);
    ASSERT_EQ(packets.size(), 100u);
    for (size_t i = 0; i < packets.size(); ++i) {
        // FLV counts in milliseconds, and at 40 ms a frame packet 99 has to stand at 3960. Testing
        // each packet shows rounding errors that pile up.
        EXPECT_EQ(packets[i].dts, int64_t(40 * i)) << i;
        EXPECT_EQ(packets[i].duration, 40) << i;
    }
    EXPECT_EQ(decodedFrames(out), 100);
}

TEST_F(Savers, SmallPacketsAreDecodedAndSavedLikeAnyOther)
{
    // A still picture: its P-frames are a few bytes each.
    const std::string in =
        media::make("still.mp4",
                    {"-f", "lavfi", "-i", "color=c=gray:size=320x240:rate=25:duration=4", "-c:v", "libx264",
                     "-preset", "ultrafast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"});
    const auto source = media::probePackets(in);
    ASSERT_EQ(source.size(), 100u);
    // Makes sure the clip really holds tiny packets; otherwise the test would pass without trying
    // them.
    EXPECT_LT(source[1].size, 50);
    const std::string out = media::pathOf("still.flv");
    auto *saver = new VideoStreamSaverFile;
    saver->setVideoFilePath(out);
    size_t frames = 0;
    ASSERT_TRUE(decodeInto(in, saver, &frames));
    EXPECT_EQ(frames, 100u);
    EXPECT_EQ(media::probePackets(out).size(), 100u);
}

TEST_F(Savers, ASaverHandedToAFailingDecoderIsDeletedWithIt)
{
    // The leak check of the test run sees a saver that nobody deletes.
    StreamDecoder decoder;
    DecoderSettingsBase settings = media::fileSettings("file", media::pathOf("missing.mp4"));
    settings.saveStream = true;
    auto *saver = new VideoStreamSaverFile;
    saver->setVideoFilePath(media::pathOf("never.mp4"));
    // The decoder owns the saver from here on, even though the initialisation below fails for want
    // of an input file.
    settings.streamSaver = saver;
    EXPECT_FALSE(decoder.initDecoder(settings));
    // The input fails first, so the target must not have been created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(media::pathOf("never.mp4"))));
}

TEST_F(Savers, ReorderOffsetsAreRescaledIntoTheOutputTimeBase)
{
    // MP4 time base 1/12800 into FLV's 1/1000: an offset of 1024 ticks is 80 ms.
    const std::string in = media::h264BFramesAudioMp4();
    const std::string out = media::pathOf("bframes.flv");
    auto *saver = new VideoStreamSaverFile;
    saver->setVideoFilePath(out);
    ASSERT_TRUE(decodeInto(in, saver));
    const auto source = media::probePackets(in);
    const auto saved = media::probePackets(out);
    ASSERT_EQ(saved.size(), source.size());
    bool reordered = false;
    for (size_t i = 0; i < saved.size(); ++i) {
        // This difference is how long a picture waits between decoding and showing. In the source
        // it counts 1/12800 s: 512 ticks become 512 * 1000 / 12800 = 40 ms in the saved file.
        const int64_t offset = source[i].pts - source[i].dts;
        // Remembers whether the offset ever varies. If it were constant, the loop would prove
        // nothing about reordering.
        reordered = reordered || offset != source[0].pts - source[0].dts;
        EXPECT_EQ(saved[i].pts - saved[i].dts, std::llround(offset * 1000.0 / 12800.0)) << i;
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(decodedFrames(out), 100);
}

TEST_F(Savers, EachContainerGetsTheBitstreamFormItWants)
{
    // MPEG-TS carries H.264 with start codes, whereas MP4, Matroska and FLV store NAL units with
    // length prefixes. The source is MP4, so "copy.ts" is the one that needs a conversion.
    for (const std::string name : {"copy.ts", "copy.mp4", "copy.mkv", "copy.flv"}) {
        SCOPED_TRACE(name);
        const std::string out = media::pathOf(name);
        auto *saver = new VideoStreamSaverFile;
        saver->setVideoFilePath(out);
        ASSERT_TRUE(decodeInto(media::h264Mp4(), saver));
        // MPEG-TS lists the stream once more under its program.
        EXPECT_EQ(media::probeEntry(out, "stream=codec_name").substr(0, 4), "h264");
        EXPECT_EQ(decodedFrames(out), 100);
    }
}

TEST_F(Savers, RefusedTargetsFailInitAndTheDecoder)
{
    struct Case
    {
        // A function and not a saver, because each case needs two: one driven by hand and one that
        // the decoder deletes.
        std::function<VideoStreamSaverBase *()> make;
        std::string error;
    };
    // The first case shows that the scheme must be in lower case, the second and third leave the
    // target unset. The last two expect FFmpeg's own error texts, so the comparison below searches
    // for the text within the message.
    const Case cases[] = {
        {[] {
             auto *s = new VideoStreamSaverRtmpPush;
             s->setRtmpUrl("RTMP://127.0.0.1/live/x");
             return s;
         },
         "wrong rtmp url"},
        {[] { return new VideoStreamSaverRtmpPush; }, "wrong rtmp url"},
        {[] { return new VideoStreamSaverFile; }, "video save path is empty"},
        {[] {
             auto *s = new VideoStreamSaverFile;
             s->setVideoFilePath(media::pathOf("no/such/folder/out.mp4"));
             return s;
         },
         "No such file or directory"},
        {[] {
             auto *s = new VideoStreamSaverFile;
             s->setVideoFilePath(media::pathOf("out.nosuchmuxer"));
             return s;
         },
         "Invalid argument"},
    };
    AVFormatContext *input = nullptr;
    ASSERT_EQ(avformat_open_input(&input, media::h264Mp4().c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(input, nullptr), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        std::unique_ptr<VideoStreamSaverBase> saver(c.make());
        EXPECT_FALSE(saver->initFormatContext(input));
        // Failure is lasting: the state stays at -1, a real packet is refused, and stop() does not
        // turn it into the 0 of a finished file.
        EXPECT_EQ(saver->state(), -1);
        EXPECT_NE(saver->lastError().find(c.error), std::string::npos) << saver->lastError();
        AVPacket *packet = av_packet_alloc();
        ASSERT_EQ(av_read_frame(input, packet), 0);
        EXPECT_FALSE(saver->writeVideoPacket(packet));
        av_packet_free(&packet);
        saver->stop();
        EXPECT_EQ(saver->state(), -1);

        // A decoder refuses to start with it, and deletes it.
        StreamDecoder decoder;
        DecoderSettingsBase settings = media::fileSettings("file", media::h264Mp4());
        settings.saveStream = true;
        settings.streamSaver = c.make();
        EXPECT_FALSE(decoder.initDecoder(settings));
    }
    std::unique_ptr<VideoStreamSaverFile> saver(new VideoStreamSaverFile);
    saver->setVideoFilePath(media::pathOf("x.mp4"));
    // The path is valid here, so the missing input context alone must cause the refusal.
    EXPECT_FALSE(saver->initFormatContext(nullptr));
    EXPECT_EQ(saver->lastError(), "empty input format context");
    avformat_close_input(&input);
    // No temporary file is left behind.
    EXPECT_TRUE(QDir(QString::fromStdString(media::folder())).entryList({"*.part"}, QDir::Files).isEmpty());
}

TEST_F(Savers, ByHandOnlyVideoPacketsAreTakenAndStopWritesOnce)
{
    AVFormatContext *input = nullptr;
    ASSERT_EQ(avformat_open_input(&input, media::h264BFramesAudioMp4().c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(input, nullptr), 0);
    const std::string out = media::pathOf("byhand.mp4");
    {
        // Puts an older file at the target, to show below when it gets replaced.
        std::ofstream old(out);
        old << "old";
    }
    VideoStreamSaverFile saver;
    saver.setVideoFilePath(out);
    ASSERT_TRUE(saver.initFormatContext(input));
    EXPECT_EQ(saver.state(), 1);
    AVPacket *packet = av_packet_alloc();
    int video = 0, refused = 0;
    while (av_read_frame(input, packet) == 0) {
        const bool isVideo = input->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
        const bool written = saver.writeVideoPacket(packet);
        // Audio packets are refused without harm: the saver goes on taking the video packets that
        // follow, and 100 of them arrive.
        EXPECT_EQ(written, isVideo);
        video += written;
        refused += !written;
        // av_read_frame() hands over a new reference on each call, so the old one has to be
        // released before the next turn.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    EXPECT_EQ(video, 100);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(readAll(out), "old"); // the old file stays until the new one is complete
    saver.stop();
    EXPECT_EQ(saver.state(), 0);
    const std::string first = readAll(out);
    // A second stop() must leave the finished file byte for byte as it was.
    saver.stop();
    EXPECT_EQ(readAll(out), first);
    avformat_close_input(&input);
    const auto packets = media::probePackets(out);
    ASSERT_EQ(packets.size(), 100u);
    EXPECT_EQ(decodedFrames(out), 100);
}

// Hands every video packet of input to saver until one is refused; the packets it took.
int feedByHand(AVFormatContext *input, VideoStreamSaverFile &saver)
{
    AVPacket *packet = av_packet_alloc();
    int taken = 0;
    while (av_read_frame(input, packet) == 0) {
        const bool ok = saver.writeVideoPacket(packet);
        // Released before the result is looked at, so that a refused packet is freed too. It is
        // not counted in the return value.
        av_packet_unref(packet);
        if (!ok)
            break;
        ++taken;
    }
    av_packet_free(&packet);
    return taken;
}

AVFormatContext *openInput(const std::string &path)
{
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) != 0)
        return nullptr;
    // avformat_close_input() also sets the pointer to null, so this failure returns nullptr just
    // like the one above. On success the caller has to close the context.
    if (avformat_find_stream_info(input, nullptr) < 0)
        avformat_close_input(&input);
    return input;
}

// Onto a disk (a tmpfs of its own) that fills halfway through the file: the saving ends, the
// saver says so and for which file, and the file holds what reached the disk whole, playable.
// A disk full from the start leaves an older file as it was and nothing beside it.
TEST_F(Savers, AFullDiskEndsTheFileAndKeepsWhatWasWritten)
{
    for (const std::string name : {"cut.mp4", "cut.ts", "cut.mkv", "cut.flv"}) {
        SCOPED_TRACE(name);
        // Its whole size, written where there is room.
        const std::string whole = media::pathOf("whole-" + name);
        {
            // Saves the clip once in the same container to learn its size, which depends on the
            // muxer.
            AVFormatContext *input = openInput(media::h264Mp4());
            ASSERT_NE(input, nullptr);
            VideoStreamSaverFile saver;
            saver.setVideoFilePath(whole);
            ASSERT_TRUE(saver.initFormatContext(input));
            EXPECT_EQ(feedByHand(input, saver), 100);
            saver.stop();
            EXPECT_EQ(saver.state(), 0);
            avformat_close_input(&input);
        }
        const int64_t wholeSize = int64_t(readAll(whole).size());
        // Guards the test's own premise: half of the file must be enough to hold some playable
        // video.
        ASSERT_GT(wholeSize, 40000);

        media::SmallDisk disk(8 << 20);
        // Without the small disk there is nothing to test, so the test is skipped with the reason
        // instead of failing.
        if (!disk.valid())
            GTEST_SKIP() << disk.reason();
        // The argument is the room left free: a file that needs 60000 bytes gets 30000. The
        // ballast takes the rest of the 8 MiB.
        ASSERT_TRUE(disk.fill(wholeSize / 2));
        const std::string out = disk.file(name);
        AVFormatContext *input = openInput(media::h264Mp4());
        ASSERT_NE(input, nullptr);
        VideoStreamSaverFile saver;
        saver.setVideoFilePath(out);
        ASSERT_TRUE(saver.initFormatContext(input));
        EXPECT_LT(feedByHand(input, saver), 100);
        // The error state is there as soon as a packet is refused, before stop() is called, and
        // stop() must not hide it.
        EXPECT_EQ(saver.state(), -1);
        EXPECT_NE(saver.lastError().find(out), std::string::npos) << saver.lastError();
        saver.stop();
        EXPECT_EQ(saver.state(), -1);
        avformat_close_input(&input);
        const int frames = decodedFrames(out);
        EXPECT_GE(frames, 25); // at least the first second
        EXPECT_LT(frames, 100);
        // The file under its final name is the one entry, so no temporary file remains beside it.
        EXPECT_EQ(disk.entries(), std::vector<std::string>{name});

        // Full from the start: the older file stays.
        disk.removeBallast();
        {
            // Replaces the cut recording with known content, written while there is room again.
            std::ofstream old(out, std::ios::trunc);
            old << "old";
        }
        ASSERT_TRUE(disk.fill(0));
        input = openInput(media::h264Mp4());
        ASSERT_NE(input, nullptr);
        VideoStreamSaverFile full;
        full.setVideoFilePath(out);
        // Both outcomes are accepted: a full disk may show itself when the file is set up or not
        // until packets are written. In either case the state must be -1 after stop().
        if (full.initFormatContext(input)) {
            EXPECT_LT(feedByHand(input, full), 100);
        }
        full.stop();
        EXPECT_EQ(full.state(), -1);
        EXPECT_FALSE(full.lastError().empty());
        avformat_close_input(&input);
        EXPECT_EQ(readAll(out), "old");
        EXPECT_EQ(disk.entries(), std::vector<std::string>{name});
    }
}

TEST_F(Savers, DecoratorsFeedEverySaverAndOwnThem)
{
    AVFormatContext *input = nullptr;
    ASSERT_EQ(avformat_open_input(&input, media::h264Mp4().c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(input, nullptr), 0);

    auto *noPath = new VideoStreamSaverFile;
    auto *good = new VideoStreamSaverFile;
    good->setVideoFilePath(media::pathOf("combined.flv"));
    // The decorator takes over both savers, so nothing in this test deletes them. The plain
    // pointers are kept to look at their states.
    VideoStreamSaverCombinedDecorator combined(noPath, good);
    EXPECT_FALSE(combined.initFormatContext(input)); // both are asked, one fails
    EXPECT_EQ(noPath->state(), -1);
    EXPECT_EQ(good->state(), 1);
    // The decorator does not pass on the failure of its child: its state is 0 and its error text
    // empty while noPath stands at -1. A caller learns of the failure from the return value.
    EXPECT_EQ(combined.state(), 0);
    EXPECT_EQ(combined.lastError(), "");

    auto *a = new VideoStreamSaverFile;
    auto *b = new VideoStreamSaverFile;
    auto *c = new VideoStreamSaverFile;
    a->setVideoFilePath(media::pathOf("nested_a.mp4"));
    b->setVideoFilePath(media::pathOf("nested_b.ts"));
    c->setVideoFilePath(media::pathOf("nested_c.mkv"));
    // Decorators can hold decorators, so a single call here reaches three savers with three
    // different containers.
    VideoStreamSaverDecorator nested(
        new VideoStreamSaverCombinedDecorator(new VideoStreamSaverCombinedDecorator(a, b), c));
    EXPECT_TRUE(nested.initFormatContext(input));

    AVPacket *packet = av_packet_alloc();
    int packets = 0;
    while (av_read_frame(input, packet) == 0) {
        // False because noPath refuses the packet, yet "combined.flv" receives each one, as the
        // packet count below confirms. One failing saver does not cut off the other.
        EXPECT_FALSE(combined.writeVideoPacket(packet));
        EXPECT_TRUE(nested.writeVideoPacket(packet));
        ++packets;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // The decorators are still alive when the files are probed, so it is this call, passed on to
    // the savers, that completes them.
    combined.stop();
    nested.stop();
    avformat_close_input(&input);
    EXPECT_EQ(media::probePackets(media::pathOf("combined.flv")).size(), size_t(packets));
    for (const std::string name : {"nested_a.mp4", "nested_b.ts", "nested_c.mkv"})
        EXPECT_EQ(decodedFrames(media::pathOf(name)), 100) << name;
}

TEST_F(Savers, RtmpPushReachesAListeningServer)
{
    const int port = media::freePort(SOCK_STREAM);
    const std::string url = "rtmp://127.0.0.1:" + std::to_string(port) + "/live/test";
    const std::string received = media::pathOf("received.flv");
    QProcess server;
    // Lets the server's messages appear in the test output, which helps when the transfer fails.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -listen 1 ffmpeg acts as the server and waits for one publisher, whose stream it copies
    // to a file without encoding again.
    server.start("ffmpeg",
                 {"-nostdin", "-v", "error", "-y", "-listen", "1", "-i", QString::fromStdString(url), "-c",
                  "copy", QString::fromStdString(received)});
    ASSERT_TRUE(server.waitForStarted());

    // The server listens once it has started up: retry until it accepts.
    StreamDecoder decoder;
    ASSERT_TRUE(media::waitUntil([&] {
        // A new saver for each attempt, because a failed initDecoder() deletes the one it was
        // given. The decoder itself can be initialised again after a failure.
        auto *push = new VideoStreamSaverRtmpPush;
        push->setRtmpUrl(url);
        DecoderSettingsBase settings = media::fileSettings("file", media::h264Mp4(), 8);
        settings.saveStream = true;
        settings.streamSaver = push;
        return decoder.initDecoder(settings);
    }));
    ASSERT_TRUE(decoder.start());
    EXPECT_EQ(media::drain(decoder).size(), 100u);
    // Draining has ended the push, so the server sees the end of the stream and exits by itself.
    // Its file is complete once the process has finished.
    ASSERT_TRUE(server.waitForFinished(30000));
    EXPECT_EQ(server.exitCode(), 0);
    const auto packets = media::probePackets(received);
    ASSERT_EQ(packets.size(), 100u);
    for (size_t i = 0; i < packets.size(); ++i) {
        // The timing has to survive the network as well: the same 40 ms steps from 0 as in a file
        // saved directly.
        EXPECT_EQ(packets[i].dts, int64_t(40 * i)) << i;
        EXPECT_EQ(packets[i].duration, 40) << i;
    }
}

} // namespace
