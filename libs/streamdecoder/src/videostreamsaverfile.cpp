/*
 * Records a stream to a file by handing each call to a StreamCopyWriter of kind File, which
 * reports through this saver's error text and state.
 */
#include "StreamDecoder.h"

#include "streamcopywriter.h"

VideoStreamSaverFile::VideoStreamSaverFile()
    : writer(new StreamCopyWriter(StreamCopyWriter::Target::File, "VideoStreamSaverFile"))
{
}

VideoStreamSaverFile::~VideoStreamSaverFile()
{
    // Ends a recording still under way before its writer is deleted.
    writer->stop(saverErrorText, saveState);
    delete writer;
}

void VideoStreamSaverFile::setVideoFilePath(const std::string &value)
{
    writer->setTarget(value);
}

bool VideoStreamSaverFile::initFormatContext(AVFormatContext *input)
{
    return writer->init(input, saverErrorText, saveState);
}

bool VideoStreamSaverFile::writeVideoPacket(const AVPacket *packet)
{
    return writer->write(packet, saverErrorText, saveState);
}

void VideoStreamSaverFile::stop()
{
    writer->stop(saverErrorText, saveState);
}
