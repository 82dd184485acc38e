// Set-up, settings and the end of a recording.
#include "recorder_context.h"

#include "media_codes.h"

#include "temprecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

using irvideo::avErrorText;

// Sets a recording up, takes its settings and ends it. init() builds the muxer, then the video
// stream and the audio and IR streams if chosen, then the temporary file with its header; a
// failing step leads to release(). finish() ends a running recording with the trailer, renames the
// file to its target and also calls release(), after which init() can run again. Path and options
// are fixed while m_recording is set, whereas device data, IR parameters and analysis objects are
// guarded by m_mutex and can change during a recording.
QivraInfraredVideoRecorder::Context::Context()
{
    initIrStreamParams(m_params);
}

QivraInfraredVideoRecorder::Context::~Context()
{
    finish();
    release();
}

// A null path becomes the empty one, which openFile() refuses. The path must stay put during a
// recording, as finish() renames the file to it.
void QivraInfraredVideoRecorder::Context::setPath(const char* path)
{
    if (!m_recording)
        m_path = path != nullptr ? path : "";
}

// Ignored during a recording: the streams and codecs were opened from these options, and the audio
// writer reads them without the mutex.
void QivraInfraredVideoRecorder::Context::setOptions(const QivraVideoRecordOptions& options)
{
    if (!m_recording)
        m_options = options;
}

// The device packet and the metadata tag are written by init() only. A later change still decides
// whether parameter packets are written, as that depends on the name.
void QivraInfraredVideoRecorder::Context::setDeviceInfo(const QivraDeviceInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device = info;
}

void QivraInfraredVideoRecorder::Context::setIrStreamParams(const QivraIrStreamAllParams& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params = params;
    // The curve is copied: the caller's array may be gone by the time the packets are written.
    const QivraIrCurveParam& curve = params.curve_param;
    if (curve.curve_data != nullptr && curve.curve_data_length > 0)
        m_curve.assign(curve.curve_data, curve.curve_data + curve.curve_data_length);
    else
        m_curve.clear();
    // The pointer must lead into m_curve and be renewed after each assign, which can move the
    // vector's memory.
    m_params.curve_param.curve_data = curve.curve_data != nullptr ? m_curve.data() : nullptr;
    if (curve.curve_data != nullptr && m_curve.empty())
        m_params.curve_param.curve_data_length = 0;
    if (m_recording && m_irIndex >= 0) {
        createFrameEncoders();
        writeStreamParamPacketsLocked();
    }
}

void QivraInfraredVideoRecorder::Context::setAnalysisObjects(std::vector<AnalysisObjectInfo> objects)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects = std::move(objects);
}

bool QivraInfraredVideoRecorder::Context::init()
{
    if (m_format != nullptr)
        return false;
    if (!createOutput())
        return false;
    if (!openVideoStream()) {
        std::fprintf(stderr, "video stream init error.\n");
        release();
        return false;
    }
    if (m_options.audioPresent && !openAudioStream()) {
        std::fprintf(stderr, "audio stream init error.\n");
        release();
        return false;
    }
    if (m_options.irDataPresent && !openIrStream()) {
        std::fprintf(stderr, "ir data stream init error.\n");
        release();
        return false;
    }
    if (!openFile()) {
        release();
        return false;
    }
    // Setting m_recording and writing the start packets under one lock keeps IR frames from
    // getting in front of them.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = true;
    if (m_irIndex >= 0) {
        // Whenever the IR stream is there, so that frames of code 2 or 3 always have an
        // encoder, also without a device name (and so without a stream-parameter packet).
        createFrameEncoders();
        writeStartPacketsLocked();
    }
    return true;
}

bool QivraInfraredVideoRecorder::Context::createOutput()
{
    const int r = avformat_alloc_output_context2(&m_format, nullptr, "mp4", m_path.c_str());
    if (r < 0 || m_format == nullptr) {
        std::fprintf(stderr, "avformat_alloc_output_context2 error: %s\n", avErrorText(r).c_str());
        release();
        return false;
    }
    return true;
}

bool QivraInfraredVideoRecorder::Context::openIrStream()
{
    AVStream* stream = avformat_new_stream(m_format, nullptr);
    if (stream == nullptr)
        return false;
    stream->id = 0;
    stream->time_base = AVRational{1, 90000};
    stream->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    stream->codecpar->codec_id = AV_CODEC_ID_BIN_DATA;
    m_irIndex = stream->index;
    return true;
}

// The file is written under a temporary name beside the target and renamed over it when the
// trailer is written, so that a failed recording leaves an older file of that name alone.
bool QivraInfraredVideoRecorder::Context::openFile()
{
    if (m_path.empty())
        return false;
    // Its name is in the record of temporary files before the file exists.
    std::string candidate;
    const int fd = TempRecord::createBeside(m_path, candidate);
    // avio_open() opens the file again by name, so the descriptor is closed at once. With
    // m_tempPath set, release() removes the file when a later step fails.
    if (fd >= 0) {
        ::close(fd);
        m_tempPath = candidate;
    }
    if (m_tempPath.empty()) {
        std::fprintf(stderr, "can not create file beside %s: %s\n", m_path.c_str(), std::strerror(errno));
        return false;
    }
    int r = avio_open(&m_format->pb, m_tempPath.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) {
        std::fprintf(stderr, "avio_open error: %s\n", avErrorText(r).c_str());
        return false;
    }
    AVDictionary* options = nullptr;
    if (!m_device.device_name.empty()) {
        av_dict_set(&m_format->metadata, "Qivra Device Type", m_device.device_name.c_str(), 0);
        // The MP4 muxer writes only the tags it knows unless this flag is set, so the custom key
        // would be lost without it.
        av_dict_set(&options, "movflags", "use_metadata_tags", 0);
    }
    r = avformat_write_header(m_format, &options);
    const AVDictionaryEntry* left = nullptr;
    while ((left = av_dict_get(options, "", left, AV_DICT_IGNORE_SUFFIX)) != nullptr)
        std::fprintf(stderr, "muxer option not taken: %s\n", left->key);
    av_dict_free(&options);
    if (r < 0) {
        std::fprintf(stderr, "avformat_write_header error: %s\n", avErrorText(r).c_str());
        return false;
    }
    m_failed = false;
    // Pushes the header out of the buffer, so that a write error shows here and init() fails,
    // rather than at a later packet.
    avio_flush(m_format->pb);
    if (m_format->pb->error < 0) {
        std::fprintf(stderr, "can not write %s: %s\n", m_tempPath.c_str(), avErrorText(m_format->pb->error).c_str());
        return false;
    }
    return true;
}

// The I/O context is checked too, since buffered output can fail although the muxer reported
// success. m_failed then stays set until the next openFile(), so the message comes once.
bool QivraInfraredVideoRecorder::Context::written(int result)
{
    if (result < 0 || (m_format->pb != nullptr && m_format->pb->error < 0)) {
        if (!m_failed)
            std::fprintf(stderr, "the recording %s ends: a write failed\n", m_path.c_str());
        m_failed = true;
    }
    return !m_failed;
}

void QivraInfraredVideoRecorder::Context::createFrameEncoders()
{
    const QivraIrStreamParam& s = m_params.stream_param;
    const bool delta = s.compress_format == 2 && !m_deltaEncoder;
    const bool range = s.compress_format == 3 && !m_rangeEncoder;
    if (!delta && !range)
        return;
    // A header length of 1280 at width 640 gives 2 rows; with height 512 the delta encoder then
    // gets 514 rows, while the range encoder gets 512 and 2 apart. A remainder is reported and
    // dropped, and a width of 0 gives no rows instead of a division by zero.
    int rows = 0;
    if (s.ir_video_width > 0) {
        rows = s.ir_data_header_length / s.ir_video_width;
        if (s.ir_data_header_length % s.ir_video_width != 0)
            std::printf("y16 data command line size error\n");
    }
    if (delta)
        m_deltaEncoder.reset(new IrDeltaBlockEncoder(s.ir_video_width, s.ir_video_height + rows));
    else
        m_rangeEncoder.reset(
            new IrRangeBlockEncoder(s.ir_video_width, s.ir_video_height, rows, s.ir_data_header_type));
}

bool QivraInfraredVideoRecorder::Context::finish()
{
    if (!m_recording)
        return false;
    // Video still held back, a pending pass-through packet or pictures inside the encoder, must
    // reach the muxer before the trailer ends the file.
    if (!m_failed) {
        if (m_options.pixelFormat == QIVRA_PIX_H264)
            writePending();
        else
            drainVideoEncoder(true);
    }

    std::unique_lock<std::mutex> lock(m_mutex);
    // Starts as an error, so a recording that failed earlier skips the trailer, returns false and
    // has its file removed by release().
    int r = AVERROR(EIO);
    if (!m_failed) {
        av_interleaved_write_frame(m_format, nullptr);
        r = av_write_trailer(m_format);
        if (r < 0)
            std::fprintf(stderr, "av_write_trailer error: %s\n", avErrorText(r).c_str());
        if (m_format->pb != nullptr && m_format->pb->error < 0 && r >= 0)
            r = m_format->pb->error;
    }
    // Closing flushes the last bytes and can fail too. It also clears pb, so release() does not
    // close it again.
    const int closed = avio_closep(&m_format->pb);
    if (r >= 0 && closed < 0)
        r = closed;
    m_recording = false;
    // A failed write leaves a file without its index, which nothing can play: it goes (in
    // release), and an older file of that name stays.
    if (r >= 0) {
        // A complete recording is never removed: when it cannot take its name it stays
        // under the temporary one.
        if (std::rename(m_tempPath.c_str(), m_path.c_str()) != 0)
            std::fprintf(stderr, "can not rename %s to %s: %s\n", m_tempPath.c_str(), m_path.c_str(),
                         std::strerror(errno));
        TempRecord::closed(m_tempPath);
        // Cleared also after a failed rename, or release() would delete the finished recording;
        // the result is then still true.
        m_tempPath.clear();
    }
    lock.unlock();
    release();
    return r >= 0;
}

// Works from any stage of set-up and more than once, as the freed pointers are cleared. The file
// is closed before it is removed, and an empty m_tempPath means there is none to remove.
void QivraInfraredVideoRecorder::Context::release()
{
    av_packet_free(&m_pending);
    av_bsf_free(&m_filter);
    m_filterOn = false;
    avcodec_free_context(&m_videoCodec);
    avcodec_free_context(&m_audioCodec);
    if (m_format != nullptr) {
        if (m_format->pb != nullptr)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    if (!m_tempPath.empty()) {
        std::remove(m_tempPath.c_str());
        TempRecord::closed(m_tempPath);
        m_tempPath.clear();
    }
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    swr_free(&m_resampler);
    if (m_fifo != nullptr) {
        av_audio_fifo_free(m_fifo);
        m_fifo = nullptr;
    }
    m_deltaEncoder.reset();
    m_rangeEncoder.reset();
    m_videoIndex = m_audioIndex = m_irIndex = -1;
    m_recording = false;
}
