/*
 * Translates integer format codes into FFmpeg's enums through two constant tables, and FFmpeg
 * error numbers into text. The pixel codes have a gap, so their table is searched; the sample
 * codes have none, so the code itself is the index. An unknown code yields a NONE value, 0 or -1.
 */
#include "media_codes.h"

extern "C" {
#include <libavutil/error.h>
}

namespace irvideo {

namespace {

struct PixelCode {
    int code;
    AVPixelFormat format;
    // 0 marks the planar format, which has no single packed row.
    int bytes;
};

constexpr PixelCode kPixelCodes[] = {
    {0, AV_PIX_FMT_RGB24, 3}, {1, AV_PIX_FMT_BGR24, 3}, {2, AV_PIX_FMT_ARGB, 4},   {3, AV_PIX_FMT_RGBA, 4},
    {4, AV_PIX_FMT_ABGR, 4},  {5, AV_PIX_FMT_BGRA, 4},  {20, AV_PIX_FMT_YUV420P, 0},
};

// The position is the code, so reordering or inserting entries changes what existing codes mean.
constexpr AVSampleFormat kSampleCodes[] = {
    AV_SAMPLE_FMT_U8,  AV_SAMPLE_FMT_S16,  AV_SAMPLE_FMT_S32,  AV_SAMPLE_FMT_FLT,
    AV_SAMPLE_FMT_U8P, AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_S32P, AV_SAMPLE_FMT_FLTP,
};

} // namespace

AVPixelFormat pixelFormatOf(int code)
{
    for (const PixelCode& p : kPixelCodes) {
        if (p.code == code)
            return p.format;
    }
    return AV_PIX_FMT_NONE;
}

int bytesPerPixel(int code)
{
    for (const PixelCode& p : kPixelCodes) {
        if (p.code == code)
            return p.bytes;
    }
    return 0;
}

AVSampleFormat sampleFormatOf(int code)
{
    if (code < 0 || code >= int(sizeof kSampleCodes / sizeof kSampleCodes[0]))
        return AV_SAMPLE_FMT_NONE;
    return kSampleCodes[code];
}

int sampleFormatCode(AVSampleFormat format)
{
    // AV_SAMPLE_FMT_NONE is not in the table, so code 9 sent through sampleFormatOf and back gives
    // -1.
    for (int code = 0; code < int(sizeof kSampleCodes / sizeof kSampleCodes[0]); ++code) {
        if (kSampleCodes[code] == format)
            return code;
    }
    return -1;
}

std::string avErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

} // namespace irvideo
