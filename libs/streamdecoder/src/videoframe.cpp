/*
 * Wraps one decoded frame and hands it out in other pixel formats on request. A conversion is made
 * the first time a format is asked for and kept in convertedFrames, so later requests return the
 * same picture. The original, the conversions and the scaler obtained through takeScaler() are
 * given up in the destructor, so pointers handed out die with the object.
 */
#include "StreamDecoder.h"

#include "scalercache.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

// The full-range J formats are recorded as their plain counterparts.
AVPixelFormat plainFormat(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    default:
        return format;
    }
}

// Gray formats have fewer than three components and RGB formats carry the flag, so both answer
// false.
bool isYuv(AVPixelFormat format)
{
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(format);
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB) && descriptor->nb_components >= 3;
}

} // namespace

VideoFrame::VideoFrame(AVFrame *frame, AVPixelFormat format)
    : originFrame(frame), pixelFormat(plainFormat(format)), scaler(nullptr)
{
    // A J format differs from its plain counterpart, so YUVJ420P gives true by itself; plain
    // YUV420P counts as full range when the frame's color_range says so.
    fullRange = format != pixelFormat || (frame && frame->color_range == AVCOL_RANGE_JPEG);
}

VideoFrame::~VideoFrame()
{
    for (auto &converted : convertedFrames) {
        // Memory from av_image_alloc() is not reference-counted by the frame, so av_frame_free()
        // alone would leak the pixels.
        av_freep(&converted.second->data[0]);
        av_frame_free(&converted.second);
    }
    convertedFrames.clear();
    av_frame_free(&originFrame);
    returnScaler(scaler);
}

AVFrame *VideoFrame::getOriginFrame()
{
    return originFrame;
}

AVFrame *VideoFrame::getCustomFormatImage(AVPixelFormat format)
{
    if (!originFrame)
        return nullptr;
    if (format == pixelFormat)
        return originFrame;
    const auto found = convertedFrames.find(format);
    if (found != convertedFrames.end())
        return found->second;

    const int width = originFrame->width;
    const int height = originFrame->height;
    if (!scaler)
        scaler = takeScaler();
    // Returns the same context when the parameters match, else frees it and makes another, so the
    // result must replace scaler.
    scaler = sws_getCachedContext(scaler, width, height, pixelFormat, width, height, format, SWS_BICUBIC,
                                  nullptr, nullptr, nullptr);
    if (!scaler)
        return nullptr;
    if (isYuv(pixelFormat)) {
        // Full-range input is read as such (a reused scaler may come from another range);
        // a YUV output keeps the input's range, RGB is full range anyway.
        int *inverseTable = nullptr;
        int *table = nullptr;
        int sourceRange = 0, targetRange = 0, brightness = 0, contrast = 0, saturation = 0;
        const int wanted = fullRange ? 1 : 0;
        if (sws_getColorspaceDetails(scaler, &inverseTable, &sourceRange, &table, &targetRange, &brightness,
                                     &contrast, &saturation)
                >= 0
            && (sourceRange != wanted || (isYuv(format) && targetRange != wanted))) {
            // A full-range YUV frame going to RGB24 with a source range of 0 gets it set to 1
            // here, while the target range is passed back as it was.
            sws_setColorspaceDetails(scaler, inverseTable, wanted, table,
                                     isYuv(format) ? wanted : targetRange, brightness, contrast, saturation);
        }
    }
    AVFrame *converted = av_frame_alloc();
    if (!converted)
        return nullptr;
    // Alignment 1 packs rows without padding: an RGB24 row of 320 pixels takes 960 bytes.
    if (av_image_alloc(converted->data, converted->linesize, width, height, format, 1) < 0) {
        av_frame_free(&converted);
        return nullptr;
    }
    converted->format = format;
    converted->width = width;
    converted->height = height;
    sws_scale(scaler, originFrame->data, originFrame->linesize, 0, height, converted->data,
              converted->linesize);
    convertedFrames[format] = converted;
    return converted;
}

AVFrame *VideoFrame::getRgbImage()
{
    return getCustomFormatImage(AV_PIX_FMT_RGB24);
}

AVFrame *VideoFrame::getYuvImage()
{
    return getCustomFormatImage(AV_PIX_FMT_YUV420P);
}

AVFrame *VideoFrame::getGrayImage()
{
    return nullptr;
}
