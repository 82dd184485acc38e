// The video stream: H.264 encoding of pictures, or ready H.264 packets passed through.
#include "recorder_context.h"

#include "media_codes.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <cstdio>
#include <cstring>

using irvideo::avErrorText;

namespace {

// Frame times arrive in microseconds and are rescaled from this base: 40000 becomes 3600 ticks at
// 1/90000.
constexpr AVRational kMicroseconds{1, 1000000};

} // namespace

// Builds the stream, the encoder, the packet filter and the scaler, in that order. The encoder is
// opened for pass-through recordings as well, because the stream parameters are filled back from
// it. On false, whatever was already allocated stays in the members.
bool QivraInfraredVideoRecorder::Context::openVideoStream()
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    m_videoCodec = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    if (m_videoCodec == nullptr) {
        std::printf("Init m_pVideoCodecContext object is faild! \n");
        return false;
    }
    AVStream* stream = avformat_new_stream(m_format, nullptr);
    if (stream == nullptr) {
        std::printf("Init avStream object is faild! \n");
        return false;
    }
    m_videoIndex = stream->index;
    stream->time_base = AVRational{1, 90000};
    stream->avg_frame_rate = AVRational{int(m_options.frameRate), 1};
    AVCodecParameters* par = stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_H264;
    par->format = AV_PIX_FMT_YUV420P;
    par->width = m_options.width;
    par->height = m_options.height;
    // Carries size and pixel format into the encoder. The time base is not among the stream
    // parameters, so it is set by hand afterwards.
    if (avcodec_parameters_to_context(m_videoCodec, par) < 0)
        return false;
    m_videoCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_videoCodec->time_base = stream->time_base;
    // Without it the encoder would take the 1/90000 time base for the frame rate.
    if (stream->avg_frame_rate.num > 0)
        m_videoCodec->framerate = stream->avg_frame_rate;
    // Containers such as MP4 keep the parameter sets in their header, so the encoder has to
    // deliver them as extradata instead of in front of key frames. The flag counts only if set
    // before avcodec_open2.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_videoCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "b-pyramid", "none", 0);
    // Turns off B-frames and lookahead in x264, so a picture's packet can be fetched right after
    // the picture is sent.
    av_dict_set(&options, "tune", "zerolatency", 0);
    av_dict_set(&options, "preset", "slow", 0);
    const int r = avcodec_open2(m_videoCodec, codec, &options);
    const AVDictionaryEntry* left = nullptr;
    // avcodec_open2 takes out the entries it used; the empty key with the ignore-suffix flag walks
    // over those that remain. The dictionary is ours to free whether or not the open succeeded,
    // hence before r is tested.
    while ((left = av_dict_get(options, "", left, AV_DICT_IGNORE_SUFFIX)) != nullptr)
        std::fprintf(stderr, "encoder option not taken: %s\n", left->key);
    av_dict_free(&options);
    if (r < 0) {
        std::printf("Open avcodec is faild! \n");
        return false;
    }

    // The filter is optional: when it cannot be set up, recording goes on and writeVideoPacket
    // writes packets unfiltered. The codec id has to be there before av_bsf_init, which checks it
    // against the codecs the filter supports.
    if (const AVBitStreamFilter* filter = av_bsf_get_by_name("h264_mp4toannexb")) {
        if (av_bsf_alloc(filter, &m_filter) == 0) {
            m_filter->par_in->codec_id = AV_CODEC_ID_H264;
            m_filterOn = av_bsf_init(m_filter) == 0;
            if (!m_filterOn)
                av_bsf_free(&m_filter);
        }
    }
    // Brings back what opening the encoder produced, extradata included. The call resets the
    // parameters first, so the codec tag has to be set after it.
    if (avcodec_parameters_from_context(par, m_videoCodec) < 0)
        return false;
    par->codec_tag = MKTAG('a', 'v', 'c', '1');

    if (m_options.pixelFormat == QIVRA_PIX_H264) {
        // Passed-through packets carry their own parameter sets; the encoder's would describe
        // another stream. The muxer takes them from the first packet.
        av_freep(&par->extradata);
        par->extradata_size = 0;
        return true;
    }
    const AVPixelFormat input = irvideo::pixelFormatOf(m_options.pixelFormat);
    if (input == AV_PIX_FMT_NONE) {
        std::fprintf(stderr, "unsupported pixel format %d\n", m_options.pixelFormat);
        return false;
    }
    // Input and output sizes are equal, so only the pixel format is converted. A null scaler fails
    // the opening.
    m_scaler = sws_getContext(m_options.width, m_options.height, input, m_options.width, m_options.height,
                              AV_PIX_FMT_YUV420P, 0, nullptr, nullptr, nullptr);
    return m_scaler != nullptr;
}

// Stores the parameter sets of a pass-through stream twice: as extradata of the stream, and in
// m_h264Config for writePending to put in front of the first packet. The lock covers both, since
// writePending reads the configuration under it.
bool QivraInfraredVideoRecorder::Context::writeH264Header(const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording || m_options.pixelFormat != QIVRA_PIX_H264 || data == nullptr || length <= 0)
        return false;
    AVCodecParameters* par = m_format->streams[m_videoIndex]->codecpar;
    // FFmpeg frees extradata with its own allocator and its bit readers may run past the end, so
    // the copy comes from av_mallocz with zeroed padding. The old extradata is released only once
    // this has succeeded.
    uint8_t* copy = static_cast<uint8_t*>(av_mallocz(size_t(length) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (copy == nullptr)
        return false;
    std::memcpy(copy, data, size_t(length));
    av_freep(&par->extradata);
    par->extradata = copy;
    par->extradata_size = length;
    // The muxer describes the stream by its first packet, so the configuration goes in front
    // of it when it has not been written yet.
    m_h264Config.assign(data, data + length);
    return true;
}

// Takes only frames that match the recording's format and size exactly. Failures inside
// writePending or drainVideoEncoder are not returned, so m_failed is looked at again afterwards.
bool QivraInfraredVideoRecorder::Context::writeVideo(const QivraVideoFrameData& frame)
{
    if (!m_recording || m_failed || frame.pixelFormat != m_options.pixelFormat || frame.width != m_options.width ||
        frame.height != m_options.height)
        return false;
    const bool ok = m_options.pixelFormat == QIVRA_PIX_H264 ? writePassThrough(frame) : encodePicture(frame);
    return ok && !m_failed;
}

// Packets reach the file one call late: each one's duration is the distance to the next,
// and times count from the first packet.
bool QivraInfraredVideoRecorder::Context::writePassThrough(const QivraVideoFrameData& frame)
{
    // Byte 4 is read as the NAL header, after a four-byte start code or length; a shorter frame
    // has none.
    if (frame.data == nullptr || frame.dataSize < 5)
        return false;
    // The low five bits are the NAL type, and 1 is a slice of a non-key picture. 0x67 gives 7, a
    // parameter set, and counts as key; 0x41 gives 1 and does not.
    const bool key = (frame.data[4] & 0x1F) != 1;
    // Packets ahead of the first key packet are dropped yet reported as success, since a decoder
    // could not start on them.
    if (!m_started && !key)
        return true;
    m_started = true;
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr || av_new_packet(packet, frame.dataSize) < 0) {
        av_packet_free(&packet);
        return false;
    }
    std::memcpy(packet->data, frame.data, size_t(frame.dataSize));
    if (key)
        packet->flags |= AV_PKT_FLAG_KEY;
    int64_t time = av_rescale_q(frame.presentationTime, kMicroseconds, m_format->streams[m_videoIndex]->time_base);
    // With packets at 1,000,000 and 1,040,000 microseconds and a 1/90000 base, the first sets
    // m_baseTime to 90000 and gets time 0. The second comes to 3600, which is also the first one's
    // duration.
    if (m_pending != nullptr) {
        time -= m_baseTime;
        m_pending->duration = time - m_pending->pts;
        writePending();
    } else {
        m_baseTime = time;
        time = 0;
    }
    packet->pts = packet->dts = time;
    // Ownership passes to m_pending; writePending has freed the previous packet and cleared the
    // pointer.
    m_pending = packet;
    return true;
}

void QivraInfraredVideoRecorder::Context::writePending()
{
    if (m_pending == nullptr)
        return;
    // Copied in a scope of its own, because writeVideoPacket locks the same non-recursive mutex
    // and would deadlock if it were still held here.
    std::vector<uint8_t> config;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_anyVideoWritten)
            config = m_h264Config;
    }
    // A packet that opens with its own parameter set (NAL type 7) needs none in front.
    if (!config.empty() && (m_pending->data[4] & 0x1F) != 7) {
        // The old size is kept since growing changes it, and growing may also move the data. The
        // ranges overlap, hence memmove. If growing fails, the packet goes out without the
        // configuration.
        const int size = m_pending->size;
        if (av_grow_packet(m_pending, int(config.size())) == 0) {
            std::memmove(m_pending->data + config.size(), m_pending->data, size_t(size));
            std::memcpy(m_pending->data, config.data(), config.size());
        }
    }
    writeVideoPacket(m_pending);
    av_packet_free(&m_pending);
}

bool QivraInfraredVideoRecorder::Context::encodePicture(const QivraVideoFrameData& frame)
{
    m_started = true;
    const int w = m_options.width;
    const int h = m_options.height;
    AVFrame* picture = av_frame_alloc();
    if (picture == nullptr)
        return false;
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = w;
    picture->height = h;
    picture->pts = av_rescale_q(frame.timestamp, kMicroseconds, m_videoCodec->time_base);
    // FFmpeg chooses the row alignment, so linesize may exceed the width and planes are copied row
    // by row.
    if (av_frame_get_buffer(picture, 0) < 0) {
        av_frame_free(&picture);
        return false;
    }
    bool ok = frame.data != nullptr;
    if (ok && m_options.pixelFormat == QIVRA_PIX_YUV420P) {
        const int cw = w / 2;
        const int ch = h / 2;
        // A 64 x 48 picture needs 3072 + 2 x 768 = 4608 bytes; the sum is made in 64 bits so large
        // sizes cannot overflow it.
        ok = int64_t(frame.dataSize) >= int64_t(w) * h + 2 * int64_t(cw) * ch;
        const uint8_t* src = frame.data;
        for (int y = 0; ok && y < h; ++y, src += w)
            std::memcpy(picture->data[0] + y * picture->linesize[0], src, size_t(w));
        for (int plane = 1; ok && plane <= 2; ++plane) {
            for (int y = 0; y < ch; ++y, src += cw)
                std::memcpy(picture->data[plane] + y * picture->linesize[plane], src, size_t(cw));
        }
    } else if (ok) {
        const int stride = w * irvideo::bytesPerPixel(m_options.pixelFormat);
        ok = int64_t(frame.dataSize) >= int64_t(stride) * h;
        const uint8_t* planes[1] = {frame.data};
        if (ok)
            sws_scale(m_scaler, planes, &stride, 0, h, picture->data, picture->linesize);
    }
    ok = ok && avcodec_send_frame(m_videoCodec, picture) >= 0;
    av_frame_free(&picture);
    if (!ok)
        return false;
    // Fetching output after each picture keeps the encoder ready to accept the next one.
    drainVideoEncoder(false);
    return true;
}

void QivraInfraredVideoRecorder::Context::drainVideoEncoder(bool flush)
{
    if (m_videoCodec == nullptr)
        return;
    // A null frame starts the flush; after it the encoder accepts no more pictures.
    if (flush)
        avcodec_send_frame(m_videoCodec, nullptr);
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && avcodec_receive_packet(m_videoCodec, packet) == 0) {
        // The muxer may replace the stream's time base when it writes the header, so the current
        // one is read here.
        av_packet_rescale_ts(packet, m_videoCodec->time_base, m_format->streams[m_videoIndex]->time_base);
        writeVideoPacket(packet);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

bool QivraInfraredVideoRecorder::Context::writeVideoPacket(AVPacket* packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording || m_failed)
        return false;
    m_lastVideoPts = packet->pts;
    packet->stream_index = m_videoIndex;
    // A successful send empties the packet and the receive refills it; a failed send leaves it
    // intact, so it can still be written.
    if (m_filterOn) {
        if (av_bsf_send_packet(m_filter, packet) < 0)
            m_filterOn = false; // written as it is, and so is everything after it
        else if (av_bsf_receive_packet(m_filter, packet) < 0)
            return false;
    }
    if (!holdRoom(packet, true))
        return false;
    // Read before the write, which takes over the packet and leaves it blank.
    const bool key = packet->flags & AV_PKT_FLAG_KEY;
    const int r = av_interleaved_write_frame(m_format, packet);
    if (!written(r)) {
        std::fprintf(stderr, "write video packet error:%s\n",
                     avErrorText(r < 0 ? r : m_format->pb->error).c_str());
        return false;
    }
    if (key)
        m_keyPending = true;
    m_anyVideoWritten = true;
    return true;
}
