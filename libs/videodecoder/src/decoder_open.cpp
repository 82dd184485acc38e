// Opening the file: demuxer, streams, decoders and the stream facts; and releasing them.
#include "decoder_core.h"

#include "media_codes.h"

#include <cstdio>
#include <cstring>

namespace irvideo {

namespace {

// Opens the input, picks its streams and builds the decoders and the scaler that later reading and
// presenting use. open() drives the order: input first, then stream choice, then decoders, then
// time bases and start offsets, with m_opened set last. A failure on the way ends in release(),
// which also forgets the path and the options, so both must be set again before another open().
// The pixel format helpers are shared with presentVideo(), so that both ask the scaler for the
// same conversion.
AVPixelFormat limitedRangeTwin(AVPixelFormat format)
{
    switch (format) {
    // The J formats have the same memory layout as their plain twins and differ only in the colour
    // range they imply. An unknown format is taken as YUV420P so that a scaler can be made before
    // any frame is decoded; presentVideo() replaces it if the frames turn out different.
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_NONE:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

} // namespace

AVPixelFormat scalerInputFormat(int format)
{
    return limitedRangeTwin(AVPixelFormat(format));
}

AVPixelFormat outputPixelFormat(int code)
{
    const AVPixelFormat format = pixelFormatOf(code);
    // A code without a pixel format falls back to RGB24, here and therefore in both scaler
    // set-ups.
    return format == AV_PIX_FMT_NONE ? AV_PIX_FMT_RGB24 : format;
}

// FFmpeg polls this during blocking input calls, and a result of 1 makes them give up, so setting
// m_stop also ends a read that hangs. It is static because the C callback only carries an opaque
// pointer.
int DecoderCore::interrupted(void* core)
{
    return static_cast<DecoderCore*>(core)->m_stop ? 1 : 0;
}

bool DecoderCore::open()
{
    // An input is already held: refuse without release(), which would tear down the open file.
    if (m_format != nullptr)
        return false;
    if (m_path.empty()) {
        std::printf("video file does not exist.\n");
        return false;
    }
    m_wholeIrTrack = false;
    if (!openInput()) {
        release();
        return false;
    }
    // The first stream of each type wins. With video, audio, audio, data the indexes become 0, 1
    // and 3; a type that is absent stays at -1.
    m_videoIndex = m_audioIndex = m_irIndex = -1;
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVMediaType type = m_format->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && m_videoIndex < 0)
            m_videoIndex = int(i);
        else if (type == AVMEDIA_TYPE_AUDIO && m_audioIndex < 0)
            m_audioIndex = int(i);
        else if (type == AVMEDIA_TYPE_DATA && m_irIndex < 0)
            m_irIndex = int(i);
    }
    if (m_videoIndex < 0) {
        std::printf("video stream not find\n");
        release();
        return false;
    }
    // A missing audio track counts as drained from the start, because the end of playback needs
    // both decoders drained.
    m_audioDrained = m_audioIndex < 0;
    if (m_audioIndex < 0)
        std::printf("audio stream not find\n");
    if (m_irIndex < 0)
        std::printf("ir data stream not find\n");
    // FFmpeg's demuxer name is a comma-separated list of formats, hence the substring search
    // instead of a comparison.
    if (std::strstr(m_format->iformat->name, "mp4") == nullptr) {
        std::printf("unsupported file format: %s\n", m_format->iformat->name);
        release();
        return false;
    }
    if (!openDecoders()) {
        release();
        return false;
    }
    const AVStream* video = m_format->streams[m_videoIndex];
    m_videoTimeBase = video->time_base;
    m_videoStart = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    // The container's duration is in microseconds and is converted to stream units: 10000000 at a
    // time base of 1/90000 becomes 900000.
    m_videoDuration = video->duration != AV_NOPTS_VALUE
                          ? video->duration
                          : av_rescale_q(m_format->duration, AV_TIME_BASE_Q, video->time_base);
    if (m_irIndex >= 0)
        m_irTimeBase = m_format->streams[m_irIndex]->time_base;
    if (m_audioIndex >= 0) {
        const AVStream* audio = m_format->streams[m_audioIndex];
        m_audioTimeBase = audio->time_base;
        m_audioStart = audio->start_time == AV_NOPTS_VALUE ? 0 : audio->start_time;
    }
    m_hasAudio = m_audioIndex >= 0;
    m_hasIr = m_irIndex >= 0;
    m_opened = true;
    return true;
}

// The MP4 reader drops the samples of a track that start where its edit list ends: the last IR
// packet of a file whose writer gave it a duration of 0. Such a file is read again with the
// edit lists applied as plain offsets, which keeps every sample.
bool DecoderCore::irTrackCut() const
{
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        AVStream* stream = m_format->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_DATA)
            continue;
        // With 100 samples declared and 99 in the index the track was cut. A count of 0 means the
        // number is unknown and is not taken as a cut.
        return stream->nb_frames > 0 && avformat_index_get_entries_count(stream) < stream->nb_frames;
    }
    return false;
}

// Runs at most twice: the second pass has m_wholeIrTrack set and is accepted without another
// check. On false the caller must still call release(), since a failed stream probe leaves the
// context open.
bool DecoderCore::openInput()
{
    for (;;) {
        m_format = avformat_alloc_context();
        if (m_format == nullptr)
            return false;
        // Set before opening, so that the opening itself can be interrupted too.
        m_format->interrupt_callback.callback = &DecoderCore::interrupted;
        m_format->interrupt_callback.opaque = this;
        AVDictionary* options = nullptr;
        if (m_wholeIrTrack)
            av_dict_set(&options, "advanced_editlist", "0", 0);
        int r = avformat_open_input(&m_format, m_path.c_str(), nullptr, &options);
        // Opening takes out the options it used; whatever remains is freed on success and failure
        // alike.
        av_dict_free(&options);
        if (r < 0) {
            std::printf("avformat_open_input error: %s\n", avErrorText(r).c_str());
            return false; // the demuxer context is freed by FFmpeg
        }
        r = avformat_find_stream_info(m_format, nullptr);
        if (r < 0) {
            std::printf("avformat_find_stream_info error: %s\n", avErrorText(r).c_str());
            return false;
        }
        if (m_wholeIrTrack || !irTrackCut())
            return true;
        std::printf("ir data stream cut short by its edit list: reading it without\n");
        m_wholeIrTrack = true;
        // The edit list option only acts while the header is read, so the context is closed and a
        // new one made.
        avformat_close_input(&m_format);
    }
}

// Leaves whatever it has built in the members when it fails; open() then releases it. A missing
// audio track is fine, but one that cannot be decoded fails the whole open.
bool DecoderCore::openDecoders()
{
    const AVStream* stream = m_format->streams[m_videoIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        std::printf("can not find video decoder\n");
        return false;
    }
    m_video = avcodec_alloc_context3(codec);
    if (m_video == nullptr || avcodec_parameters_to_context(m_video, stream->codecpar) < 0)
        return false;
    // Threading must be chosen before avcodec_open2. Frame threads delay the output by some
    // frames, which come out only when the decoder is drained at the end.
    m_video->thread_count = 5;
    m_video->thread_type = FF_THREAD_FRAME;
    int r = avcodec_open2(m_video, codec, nullptr);
    if (r < 0) {
        std::printf("avcodec_open2 error: %s\n", avErrorText(r).c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_videoParams = VideoStreamParams();
        m_videoParams.width = m_video->width;
        m_videoParams.height = m_video->height;
        AVRational rate = stream->avg_frame_rate;
        // A denominator below 1 means no usable rate, and dividing by it must be avoided: average
        // rate first, then the stream's base rate, then 25.
        if (rate.den < 1)
            rate = stream->r_frame_rate;
        m_videoParams.frameRate = rate.den < 1 ? 25.0 : av_q2d(rate);
    }
    // Input and output sizes are equal, so this converts the pixel format only.
    m_scaler = sws_getContext(m_video->width, m_video->height, scalerInputFormat(m_video->pix_fmt), m_video->width,
                              m_video->height, outputPixelFormat(m_options.pixelFormat), SWS_BICUBIC, nullptr,
                              nullptr, nullptr);
    if (m_scaler == nullptr) {
        std::printf("SwsContext init failed\n");
        return false;
    }
    if (m_audioIndex < 0)
        return true;
    const AVStream* audioStream = m_format->streams[m_audioIndex];
    const AVCodec* audioCodec = avcodec_find_decoder(audioStream->codecpar->codec_id);
    if (audioCodec == nullptr) {
        std::printf("can not find audio decoder\n");
        return false;
    }
    m_audio = avcodec_alloc_context3(audioCodec);
    if (m_audio == nullptr || avcodec_parameters_to_context(m_audio, audioStream->codecpar) < 0)
        return false;
    r = avcodec_open2(m_audio, audioCodec, nullptr);
    if (r < 0) {
        std::printf("avcodec_open2 error: %s\n", avErrorText(r).c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_audioParams.sampleFormat = sampleFormatCode(m_audio->sample_fmt);
    m_audioParams.sampleRate = m_audio->sample_rate;
    m_audioParams.channels = m_audio->ch_layout.nb_channels;
    return true;
}

// Also sets m_format to null, which is what lets open() run again.
void DecoderCore::closeInput()
{
    avformat_close_input(&m_format);
}

// Works from any half-opened state, since the FFmpeg free functions used here accept null.
void DecoderCore::release()
{
    m_opened = false;
    closeInput();
    avcodec_free_context(&m_video);
    avcodec_free_context(&m_audio);
    sws_freeContext(m_scaler);
    // sws_freeContext takes the pointer by value, so it has to be cleared by hand.
    m_scaler = nullptr;
    swr_free(&m_resampler);
    m_resamplerFormat = -1;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_picture);
    std::vector<uint8_t>().swap(m_sound);
    av_frame_free(&m_decoded);
    m_deltaDecoder.reset();
    m_rangeDecoder.reset();
    emptyQueues();
    m_spareRecords.clear();
    m_path.clear();
    m_options = QivraVideoDecodeOptions();
    m_videoIndex = m_audioIndex = m_irIndex = -1;
    m_hasAudio = false;
    m_hasIr = false;
}

} // namespace irvideo
