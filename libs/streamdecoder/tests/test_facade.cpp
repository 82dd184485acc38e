// The exported facade, its records and the decoder registry.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Exercises the facade where no stream content matters: the settings record, the state value, the
// registered input types, refused inits and the exchange of one decoder for another. The suite
// runs globalInit() before its first test, and the tests then create their own StreamDecoder. A
// refusal is checked through the false result of initDecoder(), the debug output held by a
// DebugCapture that must exist before the init, and the texts of lastError() and initFailure().
// Valid media comes from the shared fixtures of media.h.
class Facade : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

TEST_F(Facade, RegistersTheFiveInputTypesInByteOrder)
{
    // The whole list is compared, so an added type, a missing one or another order fails. "rtp"
    // stands before "rtsp" because 'p' is the smaller byte.
    EXPECT_EQ(DecoderSettingsBase::surportedInputTypes(),
              (std::vector<std::string> {"avi", "file", "mpfour", "rtp", "rtsp"}));
}

TEST_F(Facade, SettingsDefaultsAndCopies)
{
    DecoderSettingsBase settings;
    EXPECT_TRUE(settings.inputType.empty());
    EXPECT_TRUE(settings.source.empty());
    EXPECT_EQ(settings.frameDecimation, 1);
    EXPECT_EQ(settings.maxQueuedFrames, 50);
    EXPECT_FALSE(settings.saveStream);
    EXPECT_EQ(settings.streamSaver, nullptr);
    EXPECT_FALSE(settings.reservedFlag);
    EXPECT_TRUE(settings.reservedText.empty());
    EXPECT_EQ(settings.reservedValue, 0);
    EXPECT_EQ(settings.stopTime, 0);

    // These values differ from the defaults checked above, so a field that a copy leaves out shows
    // up with its default.
    settings.inputType = "rtp";
    settings.source = "x";
    settings.rtpPort = 5004;
    settings.frameDecimation = 3;
    settings.reservedText = "r";
    settings.reservedValue = 7;
    settings.stopTime = 99;
    DecoderSettingsBase copy(settings);
    DecoderSettingsBase assigned;
    assigned = settings;
    // Self-assignment must keep the values; an operator that cleared its strings before reading
    // them would lose them here.
    assigned = assigned;
    for (const DecoderSettingsBase *s : {&copy, &assigned}) {
        EXPECT_EQ(s->inputType, "rtp");
        EXPECT_EQ(s->source, "x");
        EXPECT_EQ(s->rtpPort, 5004);
        EXPECT_EQ(s->frameDecimation, 3);
        EXPECT_EQ(s->reservedText, "r");
        EXPECT_EQ(s->reservedValue, 7);
        EXPECT_EQ(s->stopTime, 99);
    }
}

TEST_F(Facade, DecodeStateComparesAndConverts)
{
    DecodeState state;
    state = StateFinished;
    EXPECT_TRUE(state == StateFinished);
    EXPECT_TRUE(state != StateStopped);
    // Pins the numbers behind the conversion to int, so reordering the enumerators is noticed.
    EXPECT_EQ(int(state), 3);
    DecodeState copy;
    // Assigns from another DecodeState, where the lines above assign from an enumerator.
    copy = state;
    EXPECT_EQ(int(copy), 3);
    state = StateError;
    EXPECT_EQ(int(state), -1);
}

TEST_F(Facade, WithoutDecoderEveryOperationAnswersEmpty)
{
    StreamDecoder decoder;
    EXPECT_FALSE(decoder.start());
    EXPECT_FALSE(decoder.stop());
    EXPECT_FALSE(decoder.pause());
    EXPECT_FALSE(decoder.resume());
    // These three return nothing to compare; the test asks that they come back with no decoder
    // behind the facade.
    decoder.seek(1000000);
    decoder.getLastFrame();
    decoder.getNextFrame();
    EXPECT_FALSE(decoder.nextFrameReady());
    EXPECT_EQ(decoder.nextFrame(), nullptr);
    EXPECT_EQ(decoder.lastError(), "invalid decoder");
    const VideoProperty property = decoder.videoProperty();
    EXPECT_EQ(property.width, 0);
    EXPECT_EQ(property.height, 0);
    EXPECT_EQ(property.fps, 0.0);
    EXPECT_EQ(property.frameCount, 0);
}

TEST_F(Facade, UnknownInputTypesAreRefusedByName)
{
    struct Case
    {
        std::string type;
        std::string message;
    };
    // The upper-case row shows that type names are matched by case.
    const Case cases[] = {{"", "decoder not surported:"},
                          {"FILE", "decoder not surported: FILE"},
                          {"mp4", "decoder not surported: mp4"}};
    for (const Case &c : cases) {
        media::DebugCapture capture;
        StreamDecoder decoder;
        // The source is a valid file, which leaves the type as the one reason to refuse.
        DecoderSettingsBase settings = media::fileSettings(c.type, media::h264Mp4());
        EXPECT_FALSE(decoder.initDecoder(settings)) << c.type;
        EXPECT_TRUE(capture.contains(c.message)) << c.type;
        EXPECT_EQ(decoder.lastError(), "invalid decoder");
        // This comparison is exact, so the empty type needs the trailing space that its table text
        // lacks.
        EXPECT_EQ(decoder.initFailure(), c.type.empty() ? std::string("decoder not surported: ") : c.message);
    }
}

TEST_F(Facade, FailedInitHidesTheDecodersOwnError)
{
    media::DebugCapture capture;
    StreamDecoder decoder;
    // pathOf() gives a path without making the file, so opening it ends in ENOENT.
    DecoderSettingsBase settings = media::fileSettings("file", media::pathOf("missing.mp4"));
    EXPECT_FALSE(decoder.initDecoder(settings));
    EXPECT_EQ(decoder.lastError(), "invalid decoder");
    EXPECT_TRUE(capture.contains(std::strerror(ENOENT)));
    // The reason itself stays readable; a later success clears it.
    EXPECT_EQ(decoder.initFailure(), std::strerror(ENOENT));
    // The same decoder object is used again: a failed init must not block a later one.
    DecoderSettingsBase good = media::fileSettings("file", media::h264Mp4());
    EXPECT_TRUE(decoder.initDecoder(good));
    EXPECT_EQ(decoder.initFailure(), "");
    EXPECT_EQ(decoder.lastError(), "no error");
}

TEST_F(Facade, SettingsThatCannotWorkAreRefused)
{
    struct Case
    {
        std::string type;
        int decimation;
        int maxQueued;
        std::string message;
    };
    // Each row breaks one limit and keeps the other value valid, for example decimation 0 with a
    // queue of 50, so the message shows which check refused.
    const Case cases[] = {
        {"file", 0, 50, "frameDecimation must be at least 1"},
        {"mpfour", -2, 50, "frameDecimation must be at least 1"},
        {"avi", 1, 0, "maxQueuedFrames must be at least 1"},
        {"rtsp", 0, 50, "frameDecimation must be at least 1"},
        {"rtp", 1, -1, "maxQueuedFrames must be at least 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        media::DebugCapture capture;
        StreamDecoder decoder;
        DecoderSettingsBase settings = media::fileSettings(c.type, media::h264Mp4(), c.maxQueued);
        settings.frameDecimation = c.decimation;
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_TRUE(capture.contains(c.message));
    }
}

TEST_F(Facade, SecondInitReplacesTheFirstDecoder)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings = media::fileSettings("file", media::h264Mp4());
    ASSERT_TRUE(decoder.initDecoder(settings));
    EXPECT_EQ(decoder.lastError(), "no error");
    // A successful init does not start the loop; the state stays StateStopped until start().
    EXPECT_TRUE(decoder.state() == StateStopped);
    DecoderSettingsBase avi = media::fileSettings("avi", media::mpeg4Avi());
    ASSERT_TRUE(decoder.initDecoder(avi));
    EXPECT_EQ(decoder.videoProperty().width, 320);
    ASSERT_TRUE(decoder.start());
    EXPECT_FALSE(media::drain(decoder).empty());
}

TEST_F(Facade, DestroyingARunningDecoderEndsItsLoopFirst)
{
    for (const std::string type : {"file", "avi"}) {
        auto decoder = std::make_unique<StreamDecoder>();
        // Room for two frames against the 100 of the fixture keeps the loop from reaching the end
        // before the decoder is destroyed.
        DecoderSettingsBase settings =
            media::fileSettings(type, type == "avi" ? media::mpeg4Avi() : media::h264Mp4(), 2);
        ASSERT_TRUE(decoder->initDecoder(settings));
        ASSERT_TRUE(decoder->start());
        // A waiting frame proves that the loop is really running.
        ASSERT_TRUE(media::waitUntil([&] { return decoder->nextFrameReady(); }));
        decoder.reset(); // no stop: the loop must not outlive its decoder
        decoder = std::make_unique<StreamDecoder>();
        ASSERT_TRUE(decoder->initDecoder(settings));
        ASSERT_TRUE(decoder->start());
        ASSERT_TRUE(decoder->initDecoder(settings)); // replaces the running one
        // The state read here is that of the new decoder, which has not been started.
        EXPECT_TRUE(decoder->state() == StateStopped);
    }
}

TEST_F(Facade, CallerSettingsAreNotChanged)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings = media::fileSettings("file", media::h264Mp4(), 2);
    ASSERT_TRUE(decoder.initDecoder(settings));
    // Other tests pass one settings object to several inits, which relies on it staying as it was.
    EXPECT_EQ(settings.inputType, "file");
    EXPECT_EQ(settings.maxQueuedFrames, 2);
}

} // namespace
