// The audio stream: PCM blocks encoded to AAC, or ready AAC packets.
#include "recorder_context.h"

#include "media_codes.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cstdio>
#include <cstring>

using irvideo::avErrorText;

namespace {

// Turns audio blocks into timed AAC packets of the MP4. openAudioStream() sets up the stream, the
// encoder and, for a known PCM format, a resampler. writeAudio() then passes ready AAC on as
// packets, or brings PCM to the encoder's format, cuts it to the encoder's frame size through
// m_fifo and gives it to encodeAudio(). Both ways end in writeAudioPacket(), the one place here
// that takes m_mutex. m_sampleCounter, counted in samples per channel, gives the packets their
// times.
constexpr int kAacInput = 0;
constexpr int kPcmInput = 10;

// Gives null also when only the buffer could not be had, as av_frame_free() clears the pointer.
// The caller frees the frame.
AVFrame* newAudioFrame(const AVCodecContext* codec, int samples, int64_t pts)
{
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr)
        return nullptr;
    frame->nb_samples = samples;
    frame->format = codec->sample_fmt;
    frame->sample_rate = codec->sample_rate;
    frame->pts = pts;
    if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
        av_frame_free(&frame);
    return frame;
}

} // namespace

bool QivraInfraredVideoRecorder::Context::openAudioStream()
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    AVStream* stream = codec != nullptr ? avformat_new_stream(m_format, nullptr) : nullptr;
    if (stream == nullptr) {
        std::fprintf(stderr, "avformat_new_stream error\n");
        return false;
    }
    if (m_options.sampleRate <= 0)
        return false;
    m_audioIndex = stream->index;
    // One tick is one sample, so the sample counter serves as a timestamp unchanged: at 48000 Hz a
    // count of 96000 is 2 seconds.
    stream->time_base = AVRational{1, m_options.sampleRate};
    AVCodecParameters* par = stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->codec_id = AV_CODEC_ID_AAC;
    par->format = AV_SAMPLE_FMT_FLTP;
    par->sample_rate = m_options.sampleRate;
    par->frame_size = 2048;
    av_channel_layout_default(&par->ch_layout, m_options.channels == 1 ? 1 : 2); // mono or stereo
    m_audioCodec = avcodec_alloc_context3(codec);
    if (m_audioCodec == nullptr || avcodec_parameters_to_context(m_audioCodec, par) < 0)
        return false;
    m_audioCodec->time_base = stream->time_base;
    // MP4 keeps the AAC configuration in the track header, not in the packets, so the encoder has
    // to put it in its extradata, from where it is copied to the stream below.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_audioCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int r = avcodec_open2(m_audioCodec, codec, nullptr);
    if (r < 0) {
        std::fprintf(stderr, "open audio codec error: %s\n", avErrorText(r).c_str());
        return false;
    }
    // The stream needs the encoder's decoder configuration.
    if (avcodec_parameters_from_context(par, m_audioCodec) < 0)
        return false;
    // AAC input needs no resampler; PCM of a known format does.
    const AVSampleFormat input = irvideo::sampleFormatOf(m_options.sampleFormat);
    if (input != AV_SAMPLE_FMT_NONE) {
        // Rate and channel layout are the same on both sides, so only the sample format changes
        // and each input sample gives one output sample.
        r = swr_alloc_set_opts2(&m_resampler, &m_audioCodec->ch_layout, m_audioCodec->sample_fmt,
                                m_audioCodec->sample_rate, &m_audioCodec->ch_layout, input,
                                m_audioCodec->sample_rate, 0, nullptr);
        if (r < 0 || swr_init(m_resampler) < 0)
            return false;
    }
    m_sampleCounter = 0;
    return true;
}

bool QivraInfraredVideoRecorder::Context::writeAudio(const QivraAudioFrameData& block)
{
    if (!m_recording || m_failed || m_audioIndex < 0)
        return false;
    // Blocks that come before m_started is set are dropped but reported as taken. The counter
    // stands still, so the first block kept gets time 0.
    if (!m_started)
        return true;
    if (m_options.audioInputKind == kAacInput) {
        if (block.data == nullptr || block.dataSize <= 0)
            return false;
        AVPacket* packet = av_packet_alloc();
        if (packet == nullptr || av_new_packet(packet, block.dataSize) < 0) {
            av_packet_free(&packet);
            return false;
        }
        std::memcpy(packet->data, block.data, size_t(block.dataSize));
        packet->pts = packet->dts = m_sampleCounter;
        packet->duration = block.sampleCount;
        writeAudioPacket(packet);
        av_packet_free(&packet);
        m_sampleCounter += block.sampleCount;
        return true;
    }
    if (m_options.audioInputKind != kPcmInput)
        return true;

    const int samples = block.sampleCount;
    if (block.data == nullptr || samples <= 0)
        return false;
    AVFrame* frame = newAudioFrame(m_audioCodec, samples, m_sampleCounter);
    if (frame == nullptr)
        return false;
    bool ok = true;
    const AVSampleFormat input = irvideo::sampleFormatOf(m_options.sampleFormat);
    if (m_options.sampleFormat == QIVRA_SAMPLE_FLTP) {
        // One channel of float samples; further planes stay silent.
        ok = block.dataSize >= 0 && block.dataSize <= frame->linesize[0];
        for (int c = 1; ok && c < frame->ch_layout.nb_channels; ++c)
            std::memset(frame->data[c], 0, size_t(samples) * sizeof(float));
        if (ok)
            std::memcpy(frame->data[0], block.data, size_t(block.dataSize));
    } else {
        // One input plane: interleaved samples, or a planar format with one channel.
        const int channels = m_audioCodec->ch_layout.nb_channels;
        const bool planar = av_sample_fmt_is_planar(input);
        // For 1024 samples of interleaved 16-bit stereo this is 1024 * 2 * 2 = 4096 bytes. A
        // planar format counts one channel, the only case accepted below, since block.data is a
        // single plane.
        const int64_t needed = int64_t(samples) * av_get_bytes_per_sample(input) * (planar ? 1 : channels);
        ok = m_resampler != nullptr && (!planar || channels == 1) && block.dataSize >= needed;
        const uint8_t* planes[1] = {block.data};
        ok = ok && swr_convert(m_resampler, frame->data, samples, planes, samples) >= 0;
    }
    // A block of exactly one encoder frame skips the FIFO, but only while there is none: an
    // existing one may hold older samples, which must go first.
    if (ok && m_fifo == nullptr && m_audioCodec->frame_size == samples) {
        ok = encodeAudio(frame, samples);
        av_frame_free(&frame);
        return ok;
    }
    if (ok && m_fifo == nullptr)
        m_fifo = av_audio_fifo_alloc(m_audioCodec->sample_fmt, m_audioCodec->ch_layout.nb_channels, samples);
    ok = ok && m_fifo != nullptr && av_audio_fifo_realloc(m_fifo, av_audio_fifo_size(m_fifo) + samples) >= 0 &&
         av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(frame->data), samples) >= samples;
    av_frame_free(&frame);
    const int frameSize = m_audioCodec->frame_size;
    // With an encoder frame of 1024 and blocks of 1500, the first block gives one frame and leaves
    // 476 samples; the second makes 1976, gives one and leaves 952; the third makes 2452, gives
    // two and leaves 404. The rest waits for the next block.
    while (ok && av_audio_fifo_size(m_fifo) >= frameSize) {
        AVFrame* chunk = newAudioFrame(m_audioCodec, frameSize, m_sampleCounter);
        ok = chunk != nullptr &&
             av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(chunk->data), frameSize) == frameSize &&
             encodeAudio(chunk, frameSize);
        av_frame_free(&chunk);
    }
    return ok;
}

// Sends one frame and writes what the encoder gives, each packet timed by the sample counter.
bool QivraInfraredVideoRecorder::Context::encodeAudio(AVFrame* frame, int durationEach)
{
    const int r = avcodec_send_frame(m_audioCodec, frame);
    if (r < 0) {
        std::printf("%s\n", avErrorText(r).c_str());
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    // One frame may give no packet, as the encoder can hold input back, or several; the loop ends
    // when it has no more to give.
    while (packet != nullptr && avcodec_receive_packet(m_audioCodec, packet) == 0) {
        // The encoder's own timestamps are replaced, so the packets follow each other from 0
        // without gaps, whatever its delay.
        packet->pts = packet->dts = m_sampleCounter;
        packet->duration = durationEach;
        writeAudioPacket(packet);
        av_packet_unref(packet);
        m_sampleCounter += durationEach;
    }
    av_packet_free(&packet);
    return true;
}

// Takes m_mutex itself, so callers must not hold it. m_recording is looked at again under the lock
// because finish() may have closed the file after writeAudio() checked it.
bool QivraInfraredVideoRecorder::Context::writeAudioPacket(AVPacket* packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording || m_failed)
        return false;
    packet->stream_index = m_audioIndex;
    av_packet_rescale_ts(packet, m_audioCodec->time_base, m_format->streams[m_audioIndex]->time_base);
    if (!holdRoom(packet, false))
        return false;
    // The muxer takes over the packet's data and leaves the packet blank, so the caller's later
    // unref or free finds only an empty shell.
    const int r = av_interleaved_write_frame(m_format, packet);
    if (!written(r)) {
        std::fprintf(stderr, "write audio packet error:%s\n", avErrorText(r < 0 ? r : m_format->pb->error).c_str());
        return false;
    }
    return true;
}
