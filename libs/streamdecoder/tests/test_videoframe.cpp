// VideoFrame conversions, compared with the ffmpeg command line's own conversion of the same
// picture.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// The suite's tests share no data, only the decoder library's global setup, which gtest runs once
// before the first of them.
class Frames : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

// The first picture of path as the ffmpeg command line converts it to RGB24.
std::string referenceRgb(const std::string &path)
{
    const std::string out = path + ".rgb";
    // Raw video has no header, so one 638x240 picture gives exactly 3 * 638 * 240 = 459360 bytes.
    media::run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", path, "-frames:v", "1", "-sws_flags",
                "bicubic", "-f", "rawvideo", "-pix_fmt", "rgb24", out});
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<VideoFrame> takeFirst(const std::string &path)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings = media::fileSettings("file", path, 1);
    // gtest's ASSERT macros need a void function, so a failure here only records itself and
    // callers must check the result for null.
    EXPECT_TRUE(decoder.initDecoder(settings));
    EXPECT_TRUE(decoder.start());
    std::unique_ptr<VideoFrame> frame;
    // The condition itself takes the frame, and the unique_ptr then owns it; a null from nextFrame
    // just means another poll.
    media::waitUntil([&] {
        if (decoder.nextFrameReady())
            frame.reset(decoder.nextFrame());
        return frame != nullptr;
    });
    decoder.stop();
    // The frame outlives the stopped and destroyed decoder, so its picture must not depend on it.
    return frame;
}

TEST_F(Frames, RgbMatchesTheCommandLinesConversion)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> codec;
        int width;
        AVPixelFormat origin;
    };
    // Width 638 gives rows of 1914 bytes, not a multiple of 4, so row padding would show; yuvj420p
    // covers full-range input.
    const Case cases[] = {
        {"w638.mp4",
         {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"},
         638,
         AV_PIX_FMT_YUV420P},
        {"mjpeg.avi", {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}, 320, AV_PIX_FMT_YUVJ420P},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            media::make(c.name, media::concat(media::testSource(c.width, 240, 1), c.codec));
        auto frame = takeFirst(path);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getOriginFrame()->format, c.origin);
        AVFrame *rgb = frame->getRgbImage();
        ASSERT_NE(rgb, nullptr);
        // A repeated call must return the same image, not a new conversion.
        EXPECT_EQ(rgb, frame->getRgbImage());
        // Rows without padding let the loop below index the whole picture as one flat array.
        EXPECT_EQ(rgb->linesize[0], 3 * c.width);
        EXPECT_EQ(rgb->width, c.width);
        EXPECT_EQ(rgb->format, AV_PIX_FMT_RGB24);
        const std::string reference = referenceRgb(path);
        // Also guards the loop: an empty reference would leave worst at 0 and pass.
        ASSERT_EQ(reference.size(), size_t(3 * c.width * 240));
        int worst = 0;
        // char may be signed, so without the uint8_t cast a byte of 200 would count as -56.
        for (size_t i = 0; i < reference.size(); ++i)
            worst = std::max(worst, std::abs(int(uint8_t(reference[i])) - int(rgb->data[0][i])));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(Frames, TheRecordedFormatIsTheOriginItself)
{
    const std::string mjpeg =
        media::make("mjpeg.avi",
                    media::concat(media::testSource(320, 240, 1), {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}));
    auto frame = takeFirst(mjpeg);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getYuvImage(), frame->getOriginFrame());
    // Pointer equality shows that yuvj420p counts as YUV420P and is handed out unconverted.
    EXPECT_EQ(frame->getCustomFormatImage(AV_PIX_FMT_YUV420P), frame->getOriginFrame());
    EXPECT_EQ(frame->getGrayImage(), nullptr);

    auto h264 = takeFirst(media::h264Mp4());
    ASSERT_TRUE(h264);
    EXPECT_EQ(h264->getYuvImage(), h264->getOriginFrame());
    AVFrame *bgr = h264->getCustomFormatImage(AV_PIX_FMT_BGR24);
    AVFrame *rgb = h264->getRgbImage();
    ASSERT_TRUE(bgr && rgb);
    // Each format keeps its own buffer, so the second conversion leaves the first intact.
    EXPECT_NE(bgr, rgb);
    // The same picture, channels swapped.
    EXPECT_EQ(bgr->data[0][0], rgb->data[0][2]);
    EXPECT_EQ(bgr->data[0][2], rgb->data[0][0]);
}

TEST_F(Frames, AFrameWithoutPictureAnswersNull)
{
    VideoFrame frame(nullptr, AV_PIX_FMT_YUV420P);
    EXPECT_EQ(frame.getOriginFrame(), nullptr);
    EXPECT_EQ(frame.getRgbImage(), nullptr);
    EXPECT_EQ(frame.getYuvImage(), nullptr);
    // The requested format equals the declared one, yet the result is still null.
    EXPECT_EQ(frame.getCustomFormatImage(AV_PIX_FMT_YUV420P), nullptr);
    EXPECT_EQ(frame.getGrayImage(), nullptr);
}

} // namespace
