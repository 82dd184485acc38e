// The pixel and sample format codes shared by the recorder and the decoder, in FFmpeg's terms.
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

#include <string>

namespace irvideo {

// Codes 0-5 and 20; AV_PIX_FMT_NONE for any other code.
AVPixelFormat pixelFormatOf(int code);
// Bytes per pixel of a one-plane input row (codes 0-5), 0 otherwise.
int bytesPerPixel(int code);

// Codes 0-7; AV_SAMPLE_FMT_NONE for any other code.
AVSampleFormat sampleFormatOf(int code);
// The code of an FFmpeg sample format, -1 when it has none.
int sampleFormatCode(AVSampleFormat format);

// FFmpeg's text of an error code.
std::string avErrorText(int error);

} // namespace irvideo
