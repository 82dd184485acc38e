// Reading packets, decoding video and audio into the queues, and keeping the queues bounded.
#include "decoder_core.h"

#include "media_codes.h"

#include <cstdio>

namespace irvideo {

namespace {

constexpr int kQueueLimit = 50;
constexpr int kKeptBehind = 20;
// Read errors in a row after which the input counts as read to its end.
constexpr int kReadErrorLimit = 100;

void freeFrames(std::deque<QueuedFrame>& frames, int count)
{
    for (int i = 0; i < count && !frames.empty(); ++i) {
        av_frame_free(&frames.front().frame);
        frames.pop_front();
    }
}

} // namespace

// Frees what playback has left behind: video frames more than 20 before the current one,
// IR records before the first queued frame (never the current one) and audio frames before
// the current one. Done on every pass, so that memory stays bounded also when reading never
// gets 50 frames ahead; not while positioning, when earlier frames are being put back. True
// while 50 or more frames are queued: reading pauses then.
bool DecoderCore::trimQueues()
{
    PositionedQueue<QueuedFrame>& video = m_videoQueue;
    // Large IR frames fill their queue before the pictures fill theirs: reading waits for
    // the pictures already read to be shown.
    const bool full = video.size() >= kQueueLimit ||
                      (!m_positioning && video.current >= 0 && video.current + 1 < video.size() &&
                       m_irQueue.current + 1 < m_irQueue.size() && irQueueBytes() > kIrQueueBytes / 2);
    if (m_positioning) {
        if (!full || video.current >= 0 || m_positioningKind != Positioning::Seek)
            return full;
        // Still looking for the seek target: frames that end before it are of no use, and
        // keeping them would stop the reading before the target is found.
        const int64_t target = m_seekTarget;
        int before = 0;
        while (before + 1 < video.size() && video.items[size_t(before + 1)].time <= target)
            ++before;
        freeFrames(video.items, before);
    } else if (video.current > kKeptBehind) {
        const int extra = video.current - kKeptBehind;
        freeFrames(video.items, extra);
        video.current -= extra;
    }
    if (video.empty())
        return full;
    const int64_t first = video.items.front().time;
    PositionedQueue<IrRecord>& ir = m_irQueue;
    while (!ir.empty() && ir.current != 0 && ir.items.front().time < first) {
        recycle(ir.items.front());
        ir.items.pop_front();
        if (ir.current > 0)
            --ir.current;
    }
    PositionedQueue<QueuedFrame>& audio = m_audioQueue;
    int before = audio.current;
    if (before < 0) {
        // Nothing delivered yet: what lies before the first queued picture will not be.
        const int64_t firstMicros = video.items.front().micros;
        before = 0;
        while (before < audio.size() && audio.items[size_t(before)].micros < firstMicros && m_positioning)
            ++before;
    }
    if (before > 0) {
        freeFrames(audio.items, before);
        audio.current = audio.current < 0 ? -1 : 0;
    }
    return full;
}

// One packet read and dispatched; false when there was nothing to do.
bool DecoderCore::readAndDispatch(AVPacket* packet)
{
    if (!m_inputEnded) {
        const int r = av_read_frame(m_format, packet);
        if (r == AVERROR_EOF || (r < 0 && ++m_readErrors >= kReadErrorLimit)) {
            m_inputEnded = true;
        } else if (r < 0) {
            std::printf("decode error:%s\n", avErrorText(r).c_str());
            return true;
        } else {
            m_readErrors = 0;
        }
    }
    bool busy = !m_inputEnded;
    if (!m_videoDrained && (m_inputEnded || packet->stream_index == m_videoIndex)) {
        videoStep(m_inputEnded ? nullptr : packet);
        busy = true;
    } else if (!m_audioDrained && (m_inputEnded || packet->stream_index == m_audioIndex)) {
        audioStep(m_inputEnded ? nullptr : packet);
        busy = true;
    } else if (!m_inputEnded && packet->stream_index == m_irIndex && m_irIndex >= 0) {
        irPacketStep(packet);
    }
    av_packet_unref(packet);
    if (m_videoDrained && m_audioDrained)
        m_allDrained = true;
    return busy;
}

void DecoderCore::videoStep(const AVPacket* packet)
{
    int r = avcodec_send_packet(m_video, packet);
    if (r == AVERROR(EAGAIN)) {
        // A frame is waiting: take it, then the packet goes in.
        if (avcodec_receive_frame(m_video, m_decoded) == 0)
            queueVideoFrame(m_decoded);
        r = avcodec_send_packet(m_video, packet);
    }
    if (r < 0 && r != AVERROR_EOF && r != AVERROR(EAGAIN)) {
        std::printf("video decode error:%s\n", avErrorText(r).c_str());
        avcodec_flush_buffers(m_video);
        // While draining, a decoder that fails has nothing more to give: a flush would
        // only start the draining again, for ever.
        if (packet == nullptr)
            m_videoDrained = true;
        return;
    }
    r = avcodec_receive_frame(m_video, m_decoded);
    if (r == AVERROR_EOF) {
        if (m_inputEnded)
            m_videoDrained = true;
    } else if (r == 0) {
        queueVideoFrame(m_decoded);
    } else if (r != AVERROR(EAGAIN)) {
        std::printf("video decode error:%s\n", avErrorText(r).c_str());
        avcodec_flush_buffers(m_video);
        if (packet == nullptr)
            m_videoDrained = true;
    } else if (packet == nullptr) {
        m_videoDrained = true;
    }
}

void DecoderCore::queueVideoFrame(AVFrame* decoded)
{
    QueuedFrame f;
    f.frame = av_frame_alloc();
    if (f.frame == nullptr) {
        av_frame_unref(decoded);
        return;
    }
    av_frame_move_ref(f.frame, decoded);
    f.time = f.frame->best_effort_timestamp != AV_NOPTS_VALUE ? f.frame->best_effort_timestamp : f.frame->pts;
    if (f.time == AV_NOPTS_VALUE)
        f.time = m_videoQueue.empty() ? 0 : m_videoQueue.items.back().time + m_videoQueue.items.back().duration;
    f.duration = f.frame->pkt_duration;
    f.micros = av_rescale_q(f.time, m_videoTimeBase, AVRational{1, 1000000});

    PositionedQueue<QueuedFrame>& q = m_videoQueue;
    if (m_positioning && m_positioningKind == Positioning::StepBack && q.current >= 0) {
        const int64_t current = q.items[size_t(q.current)].time;
        if (f.time < current) {
            q.items.insert(q.items.begin() + q.current, f);
            ++q.current;
        } else {
            if (f.time == current)
                av_frame_free(&f.frame);
            else
                q.items.push_back(f);
            m_videoPositioned = true;
            endStepBackPositioning();
        }
    } else if (m_positioning && m_positioningKind == Positioning::Seek) {
        q.items.push_back(f);
        q.current = -1;
    } else {
        q.items.push_back(f);
        if (q.size() == 1)
            q.current = 0;
    }
    if (q.size() > m_peakQueued)
        m_peakQueued = q.size();
}

void DecoderCore::audioStep(const AVPacket* packet)
{
    int r = avcodec_send_packet(m_audio, packet);
    if (r < 0 && r != AVERROR_EOF && r != AVERROR(EAGAIN)) {
        std::printf("audio decode error:%s\n", avErrorText(r).c_str());
        avcodec_flush_buffers(m_audio);
        if (packet == nullptr)
            m_audioDrained = true;
        return;
    }
    r = avcodec_receive_frame(m_audio, m_decoded);
    if (r == AVERROR_EOF) {
        if (m_inputEnded)
            m_audioDrained = true;
        return;
    }
    if (r == AVERROR(EAGAIN)) {
        if (packet == nullptr)
            m_audioDrained = true;
        return;
    }
    if (r < 0) {
        std::printf("audio decode error:%s\n", avErrorText(r).c_str());
        avcodec_flush_buffers(m_audio);
        if (packet == nullptr)
            m_audioDrained = true;
        return;
    }
    if (m_positioning) {
        av_frame_unref(m_decoded);
        return;
    }
    QueuedFrame f;
    f.frame = av_frame_alloc();
    if (f.frame == nullptr) {
        av_frame_unref(m_decoded);
        return;
    }
    av_frame_move_ref(f.frame, m_decoded);
    f.time = f.frame->best_effort_timestamp != AV_NOPTS_VALUE ? f.frame->best_effort_timestamp : f.frame->pts;
    if (f.time == AV_NOPTS_VALUE)
        f.time = 0;
    f.duration = f.frame->nb_samples;
    f.micros = av_rescale_q(f.time, m_audioTimeBase, AVRational{1, 1000000});
    m_audioQueue.items.push_back(f);
}

void DecoderCore::endStepBackPositioning()
{
    if (m_videoPositioned && m_irPositioned) {
        m_positioning = false;
        m_positioningKind = Positioning::None;
    }
}

void DecoderCore::clearEndFlags()
{
    m_inputEnded = false;
    m_videoDrained = false;
    m_audioDrained = m_audioIndex < 0;
    m_allDrained = false;
    m_readErrors = 0;
}

void DecoderCore::flushDecoders()
{
    if (m_video != nullptr)
        avcodec_flush_buffers(m_video);
    if (m_audio != nullptr)
        avcodec_flush_buffers(m_audio);
}

void DecoderCore::emptyQueues()
{
    freeFrames(m_videoQueue.items, m_videoQueue.size());
    freeFrames(m_audioQueue.items, m_audioQueue.size());
    m_irQueue.items.clear();
    m_videoQueue.current = m_audioQueue.current = m_irQueue.current = -1;
}

void DecoderCore::cutQueuesToCurrent()
{
    auto cutFrames = [](PositionedQueue<QueuedFrame>& q) {
        if (q.current < 0) {
            freeFrames(q.items, q.size());
            return;
        }
        std::deque<QueuedFrame> kept;
        kept.push_back(q.items[size_t(q.current)]);
        q.items.erase(q.items.begin() + q.current);
        freeFrames(q.items, q.size());
        q.items.swap(kept);
        q.current = 0;
    };
    cutFrames(m_videoQueue);
    cutFrames(m_audioQueue);
    if (m_irQueue.current < 0) {
        m_irQueue.items.clear();
    } else {
        IrRecord kept = std::move(m_irQueue.items[size_t(m_irQueue.current)]);
        m_irQueue.items.clear();
        m_irQueue.items.push_back(std::move(kept));
        m_irQueue.current = 0;
    }
}

} // namespace irvideo
