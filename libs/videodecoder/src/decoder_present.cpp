// Pacing by the timestamps and the speed factor, and handing frames to the caller.
#include "decoder_core.h"

#include "media_codes.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
}

#include <cstdio>

namespace irvideo {

namespace {

// Decides on each pass whether the next queued picture is due, and hands pictures, sound and IR
// records to the caller's callbacks. Pictures lead: m_reference holds the clock time of the last
// step, and a new picture brings along the IR records and audio up to its own time. Audio runs on
// its own durations when no further picture is queued. presentVideo() and deliverAudio() move
// their queue's position, convert into a buffer that is reused, and then call back synchronously.
constexpr int64_t kLongestWait = 2000000; // longer frame intervals are not waited for
constexpr AVRational kMicros{1, 1000000};

} // namespace

int64_t DecoderCore::frameMicros(const QueuedFrame& f) const
{
    return f.micros;
}

// True when something was presented or delivered.
bool DecoderCore::pacingStep(int64_t now)
{
    PositionedQueue<QueuedFrame>& video = m_videoQueue;
    if (video.empty()) {
        // No picture decoded: once the file is drained its sound plays on its own clock, so
        // the end is reached.
        if (!m_allDrained)
            return false;
        // 0 means that the clock has not started, so a real time of 0 is stored as 1.
        if (m_reference == 0)
            m_reference = now != 0 ? now : 1;
    } else if (m_reference == 0 || video.current < 0) {
        // At the start, or when the position was reset to -1, the first queued picture is shown
        // without waiting and starts the clock.
        presentVideo(0);
        m_reference = now != 0 ? now : 1;
        deliverIrAtOrAfter(video.items.front().time);
        return true;
    }
    if (video.empty() || video.current == video.size() - 1) {
        // The decoder has not caught up, or the file ends: audio runs on its own clock.
        bool delivered = false;
        PositionedQueue<QueuedFrame>& audio = m_audioQueue;
        while (audio.current + 1 < audio.size()) {
            // The time the current audio frame takes to play: 1024 units at 1/48000 are 21333
            // microseconds. With nothing delivered yet it is 0, so the first frame goes out at
            // once.
            const int64_t duration =
                audio.current < 0 ? 0
                                  : av_rescale_q(audio.items[size_t(audio.current)].duration, m_audioTimeBase, kMicros);
            if (m_reference + duration > now && m_pacing)
                break;
            deliverAudio(audio.current + 1);
            // Advancing by the duration and not to now lets a late pass catch up. With the
            // reference at 1000000, now at 1050000 and frames of 21333, two are delivered and the
            // third waits for 1063999.
            m_reference += duration;
            delivered = true;
        }
        return delivered;
    }
    const QueuedFrame& current = video.items[size_t(video.current)];
    const QueuedFrame& next = video.items[size_t(video.current + 1)];
    const int64_t interval = next.micros - current.micros;
    // An interval of 40000 at speed 2 is due 20000 after the reference; m_speed must be above 0.
    // Without pacing each picture is due at once.
    const int64_t due = m_pacing ? m_reference + int64_t(double(interval) / m_speed) : now;
    const int64_t frameTime = next.time;
    const int64_t frameMicrosValue = next.micros;
    if (now < due) {
        if (interval <= kLongestWait) {
            // Tells how many microseconds remain until the picture is due.
            m_waitHint = due - now;
            return false;
        }
        // The gap in the file exceeds two seconds: the next picture is shown early and the clock
        // restarts from now. Audio inside the gap is skipped, as delivering it would release it
        // all in one burst.
        presentVideo(video.current + 1);
        m_reference = now;
        while (m_irQueue.current + 1 < m_irQueue.size() && m_irQueue.items[size_t(m_irQueue.current + 1)].time <= frameTime)
            deliverIr(m_irQueue.current + 1);
        alignAudio(frameMicrosValue);
        return true;
    }
    presentVideo(video.current + 1);
    // The planned time is kept, not the actual one, so delays do not add up: a picture due at
    // 1040000 but shown at 1045000 still puts the next one, 40000 later, at 1080000.
    m_reference = due;
    // IR times are compared with the picture's raw time, so they must be in the video stream's
    // time base. Audio has its own time base and is compared in microseconds below.
    while (m_irQueue.current + 1 < m_irQueue.size() && m_irQueue.items[size_t(m_irQueue.current + 1)].time <= frameTime)
        deliverIr(m_irQueue.current + 1);
    while (m_audioQueue.current + 1 < m_audioQueue.size() &&
           m_audioQueue.items[size_t(m_audioQueue.current + 1)].micros <= frameMicrosValue)
        deliverAudio(m_audioQueue.current + 1);
    return true;
}

// Moves the current audio frame to the last one not after the time, delivering none.
void DecoderCore::alignAudio(int64_t micros)
{
    PositionedQueue<QueuedFrame>& audio = m_audioQueue;
    // Only moves forward; if the next frame is already later, the position stays, even at -1.
    while (audio.current + 1 < audio.size() && audio.items[size_t(audio.current + 1)].micros <= micros)
        ++audio.current;
}

// The video frame showing at an IR record's time becomes current and is presented.
void DecoderCore::alignVideoToIr(int64_t time)
{
    PositionedQueue<QueuedFrame>& video = m_videoQueue;
    if (video.empty())
        return;
    // Starts from the current picture, or the first if there is none, and walks either way. With
    // pictures at 0, 40 and 80, a time of 70 gives the one at 40; a time before the first gives
    // the first.
    int i = std::max(video.current, 0);
    while (i + 1 < video.size() && video.items[size_t(i + 1)].time <= time)
        ++i;
    while (i > 0 && time < video.items[size_t(i)].time)
        --i;
    presentVideo(i);
}

// The index must lie inside the queue. The callback is made even if the conversion fails, then
// without data or size filled in here.
void DecoderCore::presentVideo(int index)
{
    m_videoQueue.current = index;
    const AVFrame* frame = m_videoQueue.items[size_t(index)].frame;
    const AVPixelFormat output = outputPixelFormat(m_options.pixelFormat);
    QivraVideoFrameData record;
    record.pixelFormat = m_options.pixelFormat;
    // Counted from the stream's start: time 5400 with start 1800 at 1/90000 gives 40000.
    record.timestamp =
        av_rescale_q(m_videoQueue.items[size_t(index)].time - m_videoStart, m_videoTimeBase, kMicros);
    record.width = frame->width;
    record.height = frame->height;
    // Rows are padded to multiples of 4 bytes: 641 RGB24 pixels take 1924 bytes instead of 1923.
    // The alignment must match the one given to av_image_fill_arrays.
    const int size = av_image_get_buffer_size(output, frame->width, frame->height, 4);
    // Returns the same context while sizes and formats stay equal; otherwise it frees the old one
    // and makes another, so the result must be stored.
    m_scaler = sws_getCachedContext(m_scaler, frame->width, frame->height, scalerInputFormat(frame->format),
                                    frame->width, frame->height, output, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (size > 0 && m_scaler != nullptr) {
        if (m_picture.size() != size_t(size))
            m_picture.assign(size_t(size), 0);
        uint8_t* planes[4] = {};
        int lines[4] = {};
        if (av_image_fill_arrays(planes, lines, m_picture.data(), output, frame->width, frame->height, 4) >= 0) {
            sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, planes, lines);
            record.dataSize = size;
            // Points into the shared buffer, which the next picture overwrites: a callback that
            // needs the pixels longer must copy them.
            record.data = m_picture.data();
        }
    }
    if (m_callbacks.onVideoFrame != nullptr)
        m_callbacks.onVideoFrame(&record, m_user);
}

void DecoderCore::deliverAudio(int index)
{
    m_audioQueue.current = index;
    const AVFrame* frame = m_audioQueue.items[size_t(index)].frame;
    QivraAudioFrameData record;
    record.inputKind = 10;
    record.timestamp = av_rescale_q(m_audioQueue.items[size_t(index)].time - m_audioStart, m_audioTimeBase, kMicros);
    record.sampleFormat = m_options.sampleFormat;
    record.sampleRate = frame->sample_rate;
    // Every setting other than 1 gives stereo.
    const int channels = m_options.channels == 1 ? 1 : 2;
    record.channels = channels;

    // The resampler is made for the first frame's format and made again when that changes.
    if (m_resampler == nullptr || m_resamplerFormat != frame->format || m_resamplerRate != frame->sample_rate ||
        m_resamplerLayout != frame->ch_layout.u.mask) {
        swr_free(&m_resampler);
        AVChannelLayout out;
        av_channel_layout_default(&out, channels);
        const int r = swr_alloc_set_opts2(&m_resampler, &out, sampleFormatOf(m_options.sampleFormat),
                                          frame->sample_rate, const_cast<AVChannelLayout*>(&frame->ch_layout), AVSampleFormat(frame->format),
                                          frame->sample_rate, 0, nullptr);
        if (r < 0 || swr_init(m_resampler) < 0) {
            std::printf("audio sample convert failed:%s\n", avErrorText(r < 0 ? r : AVERROR(EINVAL)).c_str());
            // Leaves the resampler null, so this frame is reported without samples and the next
            // one tries again.
            swr_free(&m_resampler);
        }
        m_resamplerFormat = frame->format;
        m_resamplerRate = frame->sample_rate;
        m_resamplerLayout = frame->ch_layout.u.mask;
    }
    if (m_resampler != nullptr) {
        const AVSampleFormat format = sampleFormatOf(m_options.sampleFormat);
        // An upper bound that includes samples the resampler still holds; the real count is known
        // only after converting.
        const int room = swr_get_out_samples(m_resampler, frame->nb_samples);
        const int bytes = av_samples_get_buffer_size(nullptr, channels, room, format, 1);
        if (bytes > 0) {
            // Grows but does not shrink, so its size can exceed the sound in it; dataSize tells
            // what counts.
            if (m_sound.size() < size_t(bytes))
                m_sound.resize(size_t(bytes));
            uint8_t* planes[8] = {};
            int line = 0;
            av_samples_fill_arrays(planes, &line, m_sound.data(), channels, room, format, 1);
            const int got = swr_convert(m_resampler, planes, room, const_cast<const uint8_t**>(frame->extended_data),
                                        frame->nb_samples);
            if (got < 0) {
                std::printf("audio sample convert failed:%s\n", avErrorText(got).c_str());
            } else {
                record.sampleCount = got;
                // For stereo planar floats with room for 1056 samples and 1024 converted, the
                // second plane starts at byte 4224 and the size is 8448, not the 8192 computed
                // here.
                record.dataSize = av_samples_get_buffer_size(nullptr, channels, got, format, 1);
                // Planar output lies plane after plane at the stride made for `room` samples.
                if (av_sample_fmt_is_planar(format))
                    record.dataSize = line * channels;
                record.data = m_sound.data();
            }
        }
    }
    if (m_callbacks.onAudioFrame != nullptr)
        m_callbacks.onAudioFrame(&record, m_user);
}

} // namespace irvideo
