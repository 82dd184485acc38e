// Seeking, and single IR-frame steps while paused. Results: 1 done (next pass), 0 read on,
// 2 the thread ends.
#include "decoder_core.h"

#include "media_codes.h"

#include <cstdio>

namespace irvideo {

int DecoderCore::seekStep(int64_t now)
{
    const uint64_t request = m_seekRequest;
    const int64_t target = m_seekTarget;
    PositionedQueue<QueuedFrame>& video = m_videoQueue;
    if (!video.empty()) {
        const QueuedFrame& first = video.items.front();
        const QueuedFrame& last = video.items.back();
        int index = -1;
        if (m_fallback) {
            index = 0;
        } else if (target >= first.time && target <= last.time) {
            index = 0;
            while (video.items[size_t(index)].time < target)
                ++index;
        } else if (target > last.time && target < last.time + last.duration) {
            index = video.size() - 1;
        } else if (m_positioning && target < first.time) {
            index = 0;
        } else if (m_positioning && m_allDrained) {
            index = video.size() - 1; // the stream ends before the target
        }
        if (index >= 0) {
            // Taken before the caller hears of it, so that a seek asked for from the
            // callbacks is not lost.
            takeSeek(request);
            presentVideo(index);
            m_reference = now;
            const int64_t time = video.items[size_t(index)].time;
            deliverIrAtOrAfter(time);
            alignAudio(video.items[size_t(index)].micros);
            m_positioning = false;
            m_positioningKind = Positioning::None;
            m_fallback = false;
            return 1;
        }
    }
    if (m_positioning)
        return 0;
    if (m_inputEnded) {
        closeInput();
        if (!openInput()) {
            std::printf("seek frame failed.\n");
            takeSeek(request);
            m_state = -1;
            emitError(AVERROR(EIO));
            return 2;
        }
        clearEndFlags();
        m_firstIrSeen = false;
    }
    m_reference = now;
    int r = av_seek_frame(m_format, m_videoIndex, target, AVSEEK_FLAG_BACKWARD);
    if (r == -1) {
        std::printf("seek frame failed.%s  Trying again\n", avErrorText(r).c_str());
        r = av_seek_frame(m_format, m_videoIndex, target, 0);
        if (r >= 0) {
            m_fallback = true;
        } else if (r == -1) {
            // Neither attempt found the place: the request is dropped and playback goes on
            // where it was.
            std::printf("seek frame failed.%s\n", avErrorText(r).c_str());
            takeSeek(request);
            clearEndFlags();
            return 1;
        }
    }
    if (r < 0) {
        std::printf("seek frame failed.%s\n", avErrorText(r).c_str());
        takeSeek(request);
        m_state = -1;
        emitError(r);
        return 2;
    }
    m_positioning = true;
    m_positioningKind = Positioning::Seek;
    clearEndFlags();
    flushDecoders();
    emptyQueues();
    return 0;
}

int DecoderCore::stepForwardStep()
{
    PositionedQueue<IrRecord>& ir = m_irQueue;
    if (ir.current < 0) {
        m_stepForward = false;
        return 1;
    }
    if (ir.current == ir.size() - 1) {
        if (!m_inputEnded)
            return 0;
        m_stepForward = false;
        return 1;
    }
    // The picture of the next record may still be in the video decoder: read on until it is
    // queued, so that the record and its picture come together.
    const int64_t time = ir.items[size_t(ir.current + 1)].time;
    if (!m_videoQueue.empty() && time > m_videoQueue.items.back().time && !m_videoDrained)
        return 0;
    m_stepForward = false; // before the caller hears of it, so that its next request counts
    deliverIr(ir.current + 1);
    alignVideoToIr(time);
    return 1;
}

int DecoderCore::stepBackStep(int64_t now)
{
    PositionedQueue<IrRecord>& ir = m_irQueue;
    if (ir.current < 0) {
        m_stepBack = false;
        return 1;
    }
    if (ir.current > 0 && !m_positioning) {
        m_stepBack = false; // before the caller hears of it, so that its next request counts
        deliverIr(ir.current - 1);
        alignVideoToIr(ir.items[size_t(ir.current)].time);
        return 1;
    }
    const int64_t time = ir.items[size_t(ir.current)].time;
    if (m_firstIrSeen && time == m_firstIrTime) {
        m_stepBack = false;
        return 1;
    }
    if (m_positioning)
        return 0;
    double rate = 25;
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        if (m_videoParams.frameRate > 0)
            rate = m_videoParams.frameRate;
    }
    const int64_t oneFrame = av_rescale_q(int64_t(1000000 / rate), AVRational{1, 1000000}, m_videoTimeBase);
    m_reference = now;
    const int r = av_seek_frame(m_format, m_videoIndex, time - oneFrame, AVSEEK_FLAG_BACKWARD);
    if (r == -1) {
        m_stepBack = false;
        m_positioning = false;
        clearEndFlags();
        return 1;
    }
    if (r < 0) {
        m_stepBack = false;
        emitError(r);
        return 2;
    }
    m_positioning = true;
    m_positioningKind = Positioning::StepBack;
    m_videoPositioned = m_videoQueue.current < 0;
    m_irPositioned = false;
    clearEndFlags();
    flushDecoders();
    cutQueuesToCurrent();
    return 0;
}

} // namespace irvideo
