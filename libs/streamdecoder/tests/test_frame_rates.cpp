// Frame rates as streams state them: a "rate" above any camera's (the 90 kHz clock of an RTP
// stream without frame-rate hint) is no rate. The decoders report a real one and the savers
// keep the true timing of the pictures.

#include "StreamDecoder.h"
#include "ffmpegutil.h"
#include "media.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

TEST(FrameRates, AClockIsNoFrameRate)
{
    struct Case
    {
        AVRational average;
        AVRational real;
        double expected;
        bool usable;
    };
    const Case cases[] = {
        {{25, 1}, {50, 1}, 25.0, true},
        {{30000, 1001}, {0, 1}, 30000.0 / 1001.0, true},
        {{0, 1}, {30, 1}, 30.0, true},
        {{90000, 1}, {30, 1}, 30.0, true}, // the clock as average rate, the real rate right
        {{0, 0}, {90000, 1}, 25.0, false}, // only the clock: the default
        {{1001, 1}, {1200, 1}, 25.0, false},
        {{1000, 1}, {0, 0}, 1000.0, true},
        {{-25, 1}, {25, -1}, 25.0, false},
    };
    AVFormatContext *context = avformat_alloc_context();
    AVStream *stream = avformat_new_stream(context, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.average.num) + "/" + std::to_string(c.average.den) + " "
                     + std::to_string(c.real.num) + "/" + std::to_string(c.real.den));
        stream->avg_frame_rate = c.average;
        stream->r_frame_rate = c.real;
        EXPECT_DOUBLE_EQ(streamFrameRate(stream, true), c.expected);
        EXPECT_EQ(hasUsableRate(stream), c.usable);
    }
    avformat_free_context(context);
}

// An input that states only its clock as rate (as an RTP stream without hint can): the saved
// file keeps the pictures' own spacing instead of giving each a 1/90000 s.
TEST(FrameRates, SaverKeepsTheTimingOfAnInputWithoutRate)
{
    StreamDecoder::globalInit();
    const std::string source = media::h264Mp4(); // 4 s, 25 fps
    AVFormatContext *input = nullptr;
    ASSERT_EQ(avformat_open_input(&input, source.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(input, nullptr), 0);
    const int video = findFirstVideoStream(input);
    ASSERT_GE(video, 0);
    input->streams[video]->avg_frame_rate = AVRational {0, 0};
    input->streams[video]->r_frame_rate = AVRational {90000, 1};

    const std::string path = media::pathOf("clock_rate.mp4");
    {
        VideoStreamSaverFile saver;
        saver.setVideoFilePath(path);
        ASSERT_TRUE(saver.initFormatContext(input));
        AVPacket *packet = av_packet_alloc();
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == video) {
                EXPECT_TRUE(saver.writeVideoPacket(packet));
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        saver.stop();
    }
    avformat_close_input(&input);

    const std::vector<media::ProbedFrame> original = media::probeFrames(source);
    const std::vector<media::ProbedFrame> saved = media::probeFrames(path);
    ASSERT_EQ(saved.size(), original.size());
    ASSERT_EQ(saved.size(), 100u);
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_NEAR(saved[i].ptsTime - saved[0].ptsTime, original[i].ptsTime - original[0].ptsTime, 0.002) << i;
    const double seconds = std::atof(media::probeEntry(path, "format=duration").c_str());
    EXPECT_NEAR(seconds, 4.0, 0.1);
}

} // namespace
