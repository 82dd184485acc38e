// Small FFmpeg helpers shared by the decoders, savers and the clip cutter.
#pragma once

#include <string>

extern "C" {
#include <libavutil/rational.h>
}

struct AVDictionary;
struct AVFormatContext;
struct AVStream;

// FFmpeg's text for a result code, as av_strerror writes it into 64 bytes.
std::string ffmpegErrorText(int code);

// Index of the first video stream, or -1.
int findFirstVideoStream(const AVFormatContext *context);

// No camera sends more frames a second than this; a larger "rate" is a clock (an RTP stream
// without frame-rate hint shows its 90 kHz clock as its rate).
constexpr double kMaxFrameRate = 1000.0;

// A rational counts as a frame rate when both parts are positive and it is at most
// kMaxFrameRate.
bool isUsableRate(AVRational rate);

// True when the stream states a usable average or real base frame rate.
bool hasUsableRate(const AVStream *stream);

// The stream's frame rate: the preferred rational, then the other, then 25.0.
double streamFrameRate(const AVStream *stream, bool averageFirst);

// The same choice as a rational, 25/1 when neither counts.
AVRational streamFrameRateRational(const AVStream *stream, bool averageFirst);

// Writes a debug line naming every option FFmpeg left unused; true when none was left.
bool reportUnusedOptions(const AVDictionary *left, const char *where);
