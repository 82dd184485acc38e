// How the stream components report to their owner.
#pragma once

#include <cstddef>
#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace livestream {

class Y16CameraCallBack
{
public:
    virtual ~Y16CameraCallBack() = default;
    // 0 ready (the reader goes on only when the answer is positive), 1 capturing, 2 capturing
    // again after a reopen, -2 failed, -1 ended.
    virtual int onCaptureState(int state) = 0;
    // A new frame is in the reader's frame store.
    virtual void onFrameArrived() = 0;
};

class Y8CameraCallBack
{
public:
    virtual ~Y8CameraCallBack() = default;
    virtual void onVideoFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet, bool deliver) = 0;
    virtual void onAudioFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet) = 0;
    // Fills the packet from a received unit, cutting off a trailing parameter block
    // (kind 0 video, otherwise audio).
    virtual void stripParamBlock(const uint8_t *data, size_t size, int kind, AVPacket *packet) = 0;
    // 1 playing, -2 start failed, -1 ended.
    virtual void onReceiveState(int state) = 0;
    // 1 decode thread started, -1 ended.
    virtual void onProcessState(int state) = 0;
};

} // namespace livestream
