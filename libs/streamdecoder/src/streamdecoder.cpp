// The exported facade and the records of its interface.
#include "StreamDecoder.h"

#include "decoderfactory.h"
#include "decoderimplbase.h"

#include <QThreadPool>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

DecoderSettingsBase::DecoderSettingsBase() = default;
DecoderSettingsBase::DecoderSettingsBase(const DecoderSettingsBase &other) = default;
DecoderSettingsBase::~DecoderSettingsBase() = default;

// Copies field by field, so a field added to the class needs a line here too, while the defaulted
// copy constructor picks it up by itself. The self-assignment test covers just the strings;
// copying the other fields onto themselves changes nothing.
DecoderSettingsBase &DecoderSettingsBase::operator=(const DecoderSettingsBase &other)
{
    if (this != &other) {
        inputType = other.inputType;
        source = other.source;
        reservedText = other.reservedText;
    }
    rtpPort = other.rtpPort;
    frameDecimation = other.frameDecimation;
    maxQueuedFrames = other.maxQueuedFrames;
    saveStream = other.saveStream;
    streamSaver = other.streamSaver;
    reservedFlag = other.reservedFlag;
    reservedValue = other.reservedValue;
    stopTime = other.stopTime;
    return *this;
}

// The names are the keys of the factory's registry, so a decoder type registered there shows up
// here with no further change.
std::vector<std::string> DecoderSettingsBase::surportedInputTypes()
{
    std::vector<std::string> names;
    const auto &decoders = DecoderFactory::registry();
    for (auto it = decoders.constBegin(); it != decoders.constEnd(); ++it)
        names.push_back(it.key());
    return names;
}

DecodeState::DecodeState() : state(StateStopped)
{
}
DecodeState::DecodeState(const DecodeState &other) = default;
DecodeState::DecodeState(DecodeState &&other) noexcept = default;
DecodeState &DecodeState::operator=(const DecodeState &other) = default;
DecodeState &DecodeState::operator=(DecodeState &&other) noexcept = default;

DecodeState &DecodeState::operator=(_Decode_State_ value)
{
    state = value;
    return *this;
}

bool DecodeState::operator==(_Decode_State_ value) const
{
    return state == value;
}

bool DecodeState::operator!=(_Decode_State_ value) const
{
    return state != value;
}

DecodeState::operator int() const
{
    return state;
}

// StreamDecoder::videoProperty() hands out this all-zero record while there is no decoder, so
// callers must not divide by fps unchecked.
VideoProperty::VideoProperty() : width(0), height(0), fps(0.0), frameCount(0)
{
}
VideoProperty::VideoProperty(const VideoProperty &other) = default;
VideoProperty::VideoProperty(VideoProperty &&other) noexcept = default;
VideoProperty &VideoProperty::operator=(const VideoProperty &other) = default;
VideoProperty &VideoProperty::operator=(VideoProperty &&other) noexcept = default;

StreamDecoder::StreamDecoder() : impl(nullptr)
{
}

StreamDecoder::~StreamDecoder()
{
    delete impl;
}

// May be called again: the pool is made once and kept, with at most 30 threads working at a time.
void StreamDecoder::globalInit()
{
    av_log_set_level(AV_LOG_WARNING);
    avformat_network_init();
    if (!decoderThreadPool) {
        decoderThreadPool = new QThreadPool();
        decoderThreadPool->setMaxThreadCount(30);
    }
}

// The previous decoder is destroyed before the new one is made, so a failed call leaves none
// behind and the methods below fall back to false, null or default records. The factory gets
// failureText to fill, because without a decoder there is no object to ask for the reason.
bool StreamDecoder::initDecoder(DecoderSettingsBase &settings)
{
    delete impl;
    impl = DecoderFactory::getDecoder(settings, &failureText);
    return impl != nullptr;
}

bool StreamDecoder::start()
{
    return impl ? impl->start() : false;
}

bool StreamDecoder::stop()
{
    return impl ? impl->stop() : false;
}

bool StreamDecoder::pause()
{
    return impl ? impl->pause() : false;
}

bool StreamDecoder::resume()
{
    return impl ? impl->resume() : false;
}

void StreamDecoder::seek(int64_t position)
{
    if (impl)
        impl->seek(position);
}

void StreamDecoder::getLastFrame()
{
    if (impl)
        impl->getLastFrame();
}

void StreamDecoder::getNextFrame()
{
    if (impl)
        impl->getNextFrame();
}

bool StreamDecoder::nextFrameReady()
{
    return impl ? impl->nextFrameReady() : false;
}

// Null without a decoder. Callers own the frame they get; the test helper drain() puts it straight
// into a unique_ptr.
VideoFrame *StreamDecoder::nextFrame()
{
    return impl ? impl->nextFrame() : nullptr;
}

DecodeState StreamDecoder::state()
{
    return impl ? impl->state() : DecodeState();
}

VideoProperty StreamDecoder::videoProperty()
{
    return impl ? impl->videoProperty() : VideoProperty();
}

// Without a decoder the text is fixed; the reason a failed initDecoder() left behind is read
// through initFailure().
std::string StreamDecoder::lastError()
{
    return impl ? impl->lastError() : std::string("invalid decoder");
}

std::string StreamDecoder::initFailure()
{
    return failureText;
}
