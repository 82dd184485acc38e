// The file decoders' queue bound, watched from inside the library.

#include "StreamDecoder.h"
#include "decoderfactory.h"
#include "decoderimplbase.h"
#include "media.h"

#include <gtest/gtest.h>

namespace {

// Runs before anything in this program has set the library up.
TEST(NoPool, StartFailsBeforeTheLibraryIsSetUp)
{
    DecoderSettingsBase settings = media::fileSettings("file", media::h264Mp4(), 2);
    std::unique_ptr<DecoderImplBase> decoder(DecoderFactory::getDecoder(settings));
    ASSERT_TRUE(decoder);
    EXPECT_FALSE(decoder->start());
    EXPECT_EQ(decoder->lastError(), "decoder thread pool not initialised");
    EXPECT_TRUE(decoder->state() == StateStopped);
}

TEST(QueueBound, TheLoopReadsNoFurtherWhileTheQueueIsFull)
{
    StreamDecoder::globalInit();
    for (const std::string type : {"file", "avi", "mpfour"}) {
        SCOPED_TRACE(type);
        DecoderSettingsBase settings =
            media::fileSettings(type, type == "avi" ? media::mpeg4Avi() : media::h264Mp4(), 2);
        std::unique_ptr<DecoderImplBase> decoder(DecoderFactory::getDecoder(settings));
        ASSERT_TRUE(decoder);
        auto *pooled = dynamic_cast<PooledDecoder *>(decoder.get());
        ASSERT_TRUE(pooled);
        ASSERT_TRUE(decoder->start());
        // A slow consumer: it takes a frame only once the queue is full. Until the end of the
        // input (after frame 80 of 100) the queue never holds more than two.
        int64_t index = 0;
        while (index < 80) {
            ASSERT_TRUE(media::waitUntil([&] { return pooled->queuedFrames() >= 2; }));
            ASSERT_EQ(pooled->queuedFrames(), 2u);
            std::unique_ptr<VideoFrame> frame(decoder->nextFrame());
            ASSERT_TRUE(frame);
            index = frame->frameIndex;
        }
        EXPECT_TRUE(decoder->stop());
    }
}

} // namespace
