// The saver base and the two decorators.
#include "StreamDecoder.h"

VideoStreamSaverBase::VideoStreamSaverBase() = default;
VideoStreamSaverBase::VideoStreamSaverBase(const VideoStreamSaverBase &other) = default;
VideoStreamSaverBase &VideoStreamSaverBase::operator=(const VideoStreamSaverBase &other) = default;
VideoStreamSaverBase::~VideoStreamSaverBase() = default;

// The default refuses any input; a saver that can record overrides this.
bool VideoStreamSaverBase::initFormatContext(AVFormatContext *input)
{
    return false;
}

std::string VideoStreamSaverBase::lastError() const
{
    return saverErrorText;
}

// Takes ownership: the destructor deletes saver, so it must come from new and must not be null,
// since the calls below go through it unchecked.
VideoStreamSaverDecorator::VideoStreamSaverDecorator(VideoStreamSaverBase *saver) : innerSaver(saver)
{
}

VideoStreamSaverDecorator::~VideoStreamSaverDecorator()
{
    delete innerSaver;
}

bool VideoStreamSaverDecorator::initFormatContext(AVFormatContext *input)
{
    return innerSaver->initFormatContext(input);
}

bool VideoStreamSaverDecorator::writeVideoPacket(const AVPacket *packet)
{
    return innerSaver->writeVideoPacket(packet);
}

void VideoStreamSaverDecorator::stop()
{
    innerSaver->stop();
}

std::string VideoStreamSaverDecorator::lastError() const
{
    return saverErrorText;
}

// Owns both savers; they must be two different objects, or the destructors would delete one twice.
VideoStreamSaverCombinedDecorator::VideoStreamSaverCombinedDecorator(VideoStreamSaverBase *first,
                                                                     VideoStreamSaverBase *second)
    : VideoStreamSaverDecorator(first), secondSaver(second)
{
}

VideoStreamSaverCombinedDecorator::~VideoStreamSaverCombinedDecorator()
{
    delete secondSaver;
}

bool VideoStreamSaverCombinedDecorator::initFormatContext(AVFormatContext *input)
{
    // Both results are stored before they are combined: joining the two calls directly with &&
    // would skip the second saver whenever the first fails.
    const bool first = innerSaver->initFormatContext(input);
    const bool second = secondSaver->initFormatContext(input);
    return first && second;
}

bool VideoStreamSaverCombinedDecorator::writeVideoPacket(const AVPacket *packet)
{
    // If the first saver returns false the second still gets the packet, so one failing target
    // does not hold back the other; the caller sees false.
    const bool first = innerSaver->writeVideoPacket(packet);
    const bool second = secondSaver->writeVideoPacket(packet);
    return first && second;
}

void VideoStreamSaverCombinedDecorator::stop()
{
    innerSaver->stop();
    secondSaver->stop();
}
