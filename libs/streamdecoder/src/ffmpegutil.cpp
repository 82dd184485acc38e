/*
 * Turns FFmpeg results, streams and leftover options into plain answers. The frame-rate functions
 * share one test of a rational, so the rate handed back has two positive parts and can be divided
 * by.
 */
#include "ffmpegutil.h"

#include <QDebug>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

std::string ffmpegErrorText(int code)
{
    char text[64] = {0};
    av_strerror(code, text, sizeof(text));
    return text;
}

int findFirstVideoStream(const AVFormatContext *context)
{
    if (!context)
        return -1;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            return int(i);
    }
    return -1;
}

bool isUsableRate(AVRational rate)
{
    // The denominator is tested first, so the division never meets zero. 30000/1001 gives about
    // 29.97 and passes; 90000/1 is a clock and fails.
    return rate.den > 0 && rate.num > 0 && double(rate.num) / double(rate.den) <= kMaxFrameRate;
}

bool hasUsableRate(const AVStream *stream)
{
    return isUsableRate(stream->avg_frame_rate) || isUsableRate(stream->r_frame_rate);
}

AVRational streamFrameRateRational(const AVStream *stream, bool averageFirst)
{
    const AVRational first = averageFirst ? stream->avg_frame_rate : stream->r_frame_rate;
    const AVRational second = averageFirst ? stream->r_frame_rate : stream->avg_frame_rate;
    if (isUsableRate(first))
        return first;
    if (isUsableRate(second))
        return second;
    return AVRational {25, 1};
}

double streamFrameRate(const AVStream *stream, bool averageFirst)
{
    const AVRational rate = streamFrameRateRational(stream, averageFirst);
    return double(rate.num) / double(rate.den);
}

bool reportUnusedOptions(const AVDictionary *left, const char *where)
{
    const AVDictionaryEntry *entry = nullptr;
    bool none = true;
    // Passing the previous entry back makes av_dict_get go on behind it, and null ends the walk. A
    // null dictionary yields no entry, so the result is true.
    while ((entry = av_dict_get(left, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        qDebug() << where << "option not accepted:" << entry->key;
        none = false;
    }
    return none;
}
