/*
 * Pushes a stream to an RTMP server by forwarding the calls to a StreamCopyWriter of kind Rtmp,
 * which reports through this saver's error text and state.
 */
#include "StreamDecoder.h"

#include "streamcopywriter.h"

VideoStreamSaverRtmpPush::VideoStreamSaverRtmpPush()
    : writer(new StreamCopyWriter(StreamCopyWriter::Target::Rtmp, "VideoStreamSaverRtmpPush"))
{
}

VideoStreamSaverRtmpPush::~VideoStreamSaverRtmpPush()
{
    // Stops first, while the writer and the text and state it reports into still exist.
    writer->stop(saverErrorText, saveState);
    delete writer;
}

void VideoStreamSaverRtmpPush::setRtmpUrl(const std::string &value)
{
    writer->setTarget(value);
}

bool VideoStreamSaverRtmpPush::initFormatContext(AVFormatContext *input)
{
    return writer->init(input, saverErrorText, saveState);
}

bool VideoStreamSaverRtmpPush::writeVideoPacket(const AVPacket *packet)
{
    return writer->write(packet, saverErrorText, saveState);
}

void VideoStreamSaverRtmpPush::stop()
{
    writer->stop(saverErrorText, saveState);
}
