// The live source's streams and threads: RTSP over TCP through FFmpeg, the picture and IR
// readers, the decode worker and the camera poller.
#include "video_live.h"

#include <IrFrameCodec.h>
#include <rtsptransport.h>
#include <QivraInfraredVideoRecorder.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace va {

namespace {

// Used when FERVISTA_CAMERA_RTSP_PORT is unset or doesn't hold a usable port.
constexpr int32_t kRtspPort = 8554;
// Longest wait of one RTSP open (connection, description and stream information).
constexpr int64_t kOpenDeadlineMs = 5500;

// Milliseconds on the monotonic clock, so setting the system time while a stream opens neither
// cuts the deadline short nor extends it.
int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The format has to take a string and then an int, in that order. The result is cut to 259
// characters.
std::string formatUrl(const char *format, const std::string &address, int port)
{
    char buffer[260] = {};
    std::snprintf(buffer, sizeof buffer, format, address.c_str(), port);
    return buffer;
}

} // namespace

// The environment is read at the first call and the result kept for the life of the process, so a
// later change of the variable has no effect.
int32_t defaultRtspPort()
{
    static const int32_t port = [] {
        const char *text = std::getenv("FERVISTA_CAMERA_RTSP_PORT");
        // Digits only and at most five of them: signs, blanks and suffixes are refused, and atoi
        // can't overflow, since 99999 is the largest value it gets. A value such as 70000 passes
        // here and falls back to the default at the range check below.
        if (text == nullptr || *text == '\0' || std::strspn(text, "0123456789") != std::strlen(text)
            || std::strlen(text) > 5)
            return kRtspPort;
        const int value = std::atoi(text);
        return value >= 1 && value <= 65535 ? int32_t(value) : kRtspPort;
    }();
    return port;
}

IRVideoKRtsp::IRVideoKRtsp() = default;

// Joins the threads before the members go: destroying a std::thread that is still joinable ends
// the process.
IRVideoKRtsp::~IRVideoKRtsp()
{
    close();
}

// Keeps the assembler's limit on the bytes of one IR frame in step with the video size, so the
// size should be changed through here. open() calls it before checking the size, so zero or
// negative values also arrive here.
void IRVideoKRtsp::setVideoSize(int width, int height)
{
    m_videoWidth = width;
    m_videoHeight = height;
    m_assembler.setMaxFrameBytes(IrChunkAssembler::maxFrameBytes(width, height, kY16Capacity));
}

// FFmpeg calls this during blocking network work, and a result of 1 makes that work fail early.
// m_abort counts at any time; the deadline and the size guard count only while m_openDeadline is
// not 0, so the same callback later serves av_read_frame without limiting how long a stream may
// run.
int IRVideoKRtsp::interrupted(void *opaque)
{
    auto *self = static_cast<IRVideoKRtsp *>(opaque);
    if (self->m_abort)
        return 1;
    // One read serves both tests: a deadline reset to 0 between two reads would look long past.
    const int64_t deadline = self->m_openDeadline;
    return deadline != 0 && (steadyMs() > deadline || self->m_openGuard.overgrown()) ? 1 : 0;
}

// Ends the guard's watch and prints why it stopped the open, if it did. openInput() still asks
// wasOvergrown() after this, so the finding has to outlive the disarming.
void IRVideoKRtsp::reportOvergrown()
{
    m_openGuard.disarm();
    if (m_openGuard.wasOvergrown())
        std::printf("%s\n", m_openGuard.reason().c_str());
}

// A thread that was not started or is already joined has the default id, which no running thread
// has, so this is false before open() and after close().
bool IRVideoKRtsp::onOwnThread() const
{
    const std::thread::id me = std::this_thread::get_id();
    return me == m_pictureThread.get_id() || me == m_irThread.get_id() || me == m_decodeThread.get_id()
           || me == m_pollThread.get_id();
}

// The camera is asked first because its size fixes the picture buffer and the IR frame limit. Then
// come the picture stream, the IR stream, the attribute report and last the threads, which use
// everything made before them. Returns 0 or a status code.
int IRVideoKRtsp::open(const char *source)
{
    if (source == nullptr || *source == '\0')
        return VideoStatusEmptySource;
    m_pictureUrl = formatUrl("rtsp://%s:%d/video", source, m_rtspPort);
    m_irUrl = formatUrl("rtsp://%s:%d/ir", source, m_rtspPort);
    m_streamFormat = StreamFormatLive;
    if (!loadCameraParams())
        return VideoStatusOpenFailed;
    // Not a mere self-assignment: it hands the size now held in the members to the assembler.
    setVideoSize(m_videoWidth, m_videoHeight);
    // The pictures, the IR frames and their buffers all take the camera's size: a camera
    // without one is refused before any stream is opened.
    if (m_videoWidth <= 0 || m_videoHeight <= 0) {
        std::printf("camera size error %d x %d\n", m_videoWidth, m_videoHeight);
        return VideoStatusOpenFailed;
    }
    // stopThreads() leaves this set, and interrupted() would then break off each open of a source
    // being opened again.
    m_abort = false;
    if (!openPictureStream()) {
        releasePictureStream();
        return VideoStatusOpenFailed;
    }
    if (!openIrStream()) {
        releaseIrStream();
        return VideoStatusOpenFailed;
    }
    // Reported before the threads start, so the caller knows the picture size and sound format
    // before the first frame callback.
    reportStreamAttribute();
    startThreads();
    return 0;
}

// Opens one RTSP input, over TCP first; a server that refuses TCP (461) or lets nothing arrive
// over it is asked once for RTP over UDP. Every option must be one the demuxer takes.
bool IRVideoKRtsp::openInput(AVFormatContext *&input, const std::string &url)
{
    // At most two attempts, each with a deadline of its own, so one stream can take about 2 x 5.5
    // = 11 seconds to fail. An abort or an overgrown reply ends the matter at the first attempt,
    // as another transport would not change either.
    const char *transport = "tcp";
    for (int attempt = 0;; ++attempt) {
        const int result = openInputWith(input, url, transport);
        if (result >= 0)
            return true;
        if (attempt > 0 || !rtspguard::worthOtherTransport(result) || m_abort || m_openGuard.wasOvergrown())
            return false;
        char text[128] = {0};
        av_strerror(result, text, sizeof text);
        std::printf("rtsp %s: %s, trying %s\n", transport, text, rtspguard::otherTransport(transport));
        transport = rtspguard::otherTransport(transport);
    }
}

// One open over the given transport, with its own deadline; the input is closed again on failure.
int IRVideoKRtsp::openInputWith(AVFormatContext *&input, const std::string &url, const char *transport)
{
    // Allocated here rather than by avformat_open_input, because the interrupt callback has to be
    // in place before the connection is made.
    input = avformat_alloc_context();
    if (input == nullptr)
        return AVERROR(ENOMEM);
    input->interrupt_callback.callback = &IRVideoKRtsp::interrupted;
    input->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    // In microseconds, so 5 seconds for one socket operation; max_delay below is 0.5 seconds in
    // the same unit. The open deadline of 5.5 seconds covers the whole sequence of such
    // operations.
    av_dict_set(&options, "timeout", "5000000", 0);
    av_dict_set(&options, "buffer_size", "1024000", 0);
    av_dict_set(&options, "max_delay", "500000", 0);
    av_dict_set(&options, "fflags", "nobuffer", 0);
    av_dict_set(&options, "rtsp_transport", transport, 0);
    // Nothing but an RTSP session, whatever the address says (its RTP on UDP ports when asked).
    const bool udp = std::strcmp(transport, "udp") == 0;
    // The UDP list keeps tcp because the RTSP control connection still runs over it; only the
    // media packets move to UDP.
    av_dict_set(&options, "protocol_whitelist", udp ? "rtsp,rtp,udp,tcp" : "rtsp,rtp,tcp", 0);
    rtspguard::addBoundedOptions(&options);
    // Guard and deadline cover both the open and the stream probing below. Each way out sets the
    // deadline back to 0; left standing, it would interrupt the reader threads a few seconds
    // later.
    m_openGuard.arm();
    m_openDeadline = steadyMs() + kOpenDeadlineMs;
    // On failure FFmpeg frees the context and sets input to null, so that branch has nothing to
    // close. A failure of the stream probing leaves the input open, and it is closed there.
    int result = avformat_open_input(&input, url.c_str(), nullptr, &options);
    // A failed open takes none of them: only an open input's leftovers are told.
    for (const AVDictionaryEntry *e = result < 0 ? nullptr : av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX);
         e != nullptr; e = av_dict_get(options, "", e, AV_DICT_IGNORE_SUFFIX))
        std::printf("rtsp option %s not taken\n", e->key);
    av_dict_free(&options);
    if (result < 0) {
        std::printf("Couldn't open %s\n", url.c_str());
        m_openDeadline = 0;
        reportOvergrown();
        return result;
    }
    result = avformat_find_stream_info(input, nullptr);
    m_openDeadline = 0;
    reportOvergrown();
    if (result < 0) {
        std::printf("find stream fail\n");
        avformat_close_input(&input);
        return result;
    }
    return 0;
}

// Sound is optional: whatever openAudioDecoder() meets, the result stays true. On failure the
// parts already made are left for the caller to free with releasePictureStream().
bool IRVideoKRtsp::openPictureStream()
{
    if (!openInput(m_pictureInput, m_pictureUrl) || !openPictureDecoder())
        return false;
    m_videoState = VideoStatePlaying;
    if (m_callbacks.stateCallback != nullptr)
        m_callbacks.stateCallback(VideoStatePlaying, m_callbacks.userData);
    openAudioDecoder();
    return true;
}

// Picks the best video stream and prepares its decoder and the one RGB buffer that all pictures
// are scaled into. A false result may leave some members allocated.
bool IRVideoKRtsp::openPictureDecoder()
{
    m_pictureIndex = av_find_best_stream(m_pictureInput, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_pictureIndex < 0)
        return false;
    const AVStream *stream = m_pictureInput->streams[m_pictureIndex];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr)
        return false;
    m_pictureDecoder = avcodec_alloc_context3(codec);
    if (m_pictureDecoder == nullptr || avcodec_parameters_to_context(m_pictureDecoder, stream->codecpar) < 0
        || avcodec_open2(m_pictureDecoder, codec, nullptr) < 0)
        return false;
    // Pictures are handed out at the size the camera reports.
    const int size = av_image_get_buffer_size(AV_PIX_FMT_RGB24, m_videoWidth, m_videoHeight, 1);
    // The size comes back negative for dimensions FFmpeg refuses. Alignment 1 means rows without
    // padding: 640 x 512 needs 640 x 512 x 3 = 983040 bytes, and the callback gets them as one
    // block.
    if (size < 1)
        return false;
    m_rgbPicture = av_frame_alloc();
    m_decodedPicture = av_frame_alloc();
    m_rgbBuffer = static_cast<uint8_t *>(av_malloc(size_t(size)));
    if (m_rgbPicture == nullptr || m_decodedPicture == nullptr || m_rgbBuffer == nullptr)
        return false;
    // This only points the frame into m_rgbBuffer. The frame doesn't own the memory, so
    // releasePictureStream() frees the two separately.
    av_image_fill_arrays(m_rgbPicture->data, m_rgbPicture->linesize, m_rgbBuffer, AV_PIX_FMT_RGB24, m_videoWidth,
                         m_videoHeight, 1);
    return true;
}

// Whatever the stream carries is converted to interleaved 16-bit stereo at 44100 Hz. m_audioIndex
// and m_audioPresent are set after every step has succeeded, so the reader doesn't queue sound for
// a decoder that is only half made.
void IRVideoKRtsp::openAudioDecoder()
{
    const int index = av_find_best_stream(m_pictureInput, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return;
    const AVStream *stream = m_pictureInput->streams[index];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr)
        return;
    m_audioDecoder = avcodec_alloc_context3(codec);
    if (m_audioDecoder == nullptr || avcodec_parameters_to_context(m_audioDecoder, stream->codecpar) < 0
        || avcodec_open2(m_audioDecoder, codec, nullptr) < 0) {
        avcodec_free_context(&m_audioDecoder);
        return;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout input{};
    // A layout that fails the check, for example one with 0 channels, is replaced by the default
    // for at least one channel: max(1, 0) = 1 gives mono.
    if (av_channel_layout_check(&m_audioDecoder->ch_layout))
        av_channel_layout_copy(&input, &m_audioDecoder->ch_layout);
    else
        av_channel_layout_default(&input, std::max(1, m_audioDecoder->ch_layout.nb_channels));
    const int made = swr_alloc_set_opts2(&m_resampler, &stereo, AV_SAMPLE_FMT_S16, 44100, &input,
                                         m_audioDecoder->sample_fmt, m_audioDecoder->sample_rate, 0, nullptr);
    // The resampler holds its own copy of the layout by now.
    av_channel_layout_uninit(&input);
    m_pcmBuffer = static_cast<uint8_t *>(av_malloc(kPcmBytes));
    m_audioFrame = av_frame_alloc();
    // The test of made comes first, so swr_init is not reached when the resampler could not be set
    // up.
    if (made < 0 || swr_init(m_resampler) < 0 || m_pcmBuffer == nullptr || m_audioFrame == nullptr) {
        swr_free(&m_resampler);
        av_freep(&m_pcmBuffer);
        av_frame_free(&m_audioFrame);
        avcodec_free_context(&m_audioDecoder);
        return;
    }
    m_audioIndex = index;
    m_audioPresent = true;
    // These describe the converted sound handed to the callback, not the encoding of the camera's
    // stream.
    m_sampleFormat = 1;
    m_sampleRate = 44100;
    m_channels = 2;
    m_audioState = AudioStatePlaying;
    if (m_callbacks.stateCallback != nullptr)
        m_callbacks.stateCallback(AudioStatePlaying, m_callbacks.userData);
}

// Works on a partly opened stream and when called twice, since these calls accept null and leave
// null behind. The reader and decode threads use all of this, so they must be joined, or not yet
// started, before the call.
void IRVideoKRtsp::releasePictureStream()
{
    av_frame_free(&m_rgbPicture);
    av_frame_free(&m_decodedPicture);
    av_frame_free(&m_audioFrame);
    av_freep(&m_rgbBuffer);
    sws_freeContext(m_scaler);
    // sws_freeContext takes the pointer by value and can't clear it; left as it was,
    // decodePicturePacket() would go on using the freed scaler.
    m_scaler = nullptr;
    av_freep(&m_pcmBuffer);
    swr_free(&m_resampler);
    avcodec_free_context(&m_pictureDecoder);
    avcodec_free_context(&m_audioDecoder);
    if (m_pictureInput != nullptr)
        avformat_close_input(&m_pictureInput);
    m_pictureIndex = -1;
    m_audioIndex = -1;
}

// The IR frames travel in the first stream of type data. Setting m_measurePresent here is what
// makes the decode loop deliver IR frames and the poller ask the camera for values.
bool IRVideoKRtsp::openIrStream()
{
    if (!openInput(m_irInput, m_irUrl))
        return false;
    m_irIndex = -1;
    for (unsigned i = 0; i < m_irInput->nb_streams; ++i) {
        if (m_irInput->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_DATA) {
            m_irIndex = int32_t(i);
            break;
        }
    }
    if (m_irIndex < 0)
        return false;
    m_measurePresent = true;
    if (!m_irDecoder)
        m_irDecoder.reset(new IrRangeBlockDecoder);
    m_y16Capacity = kY16Capacity;
    // Sized once for the largest frame, so no allocation is needed for each frame.
    m_y16.assign(size_t(kY16Capacity), 0);
    m_irState = IrStatePlaying;
    if (m_callbacks.stateCallback != nullptr)
        m_callbacks.stateCallback(IrStatePlaying, m_callbacks.userData);
    return true;
}

void IRVideoKRtsp::releaseIrStream()
{
    if (m_irInput != nullptr)
        avformat_close_input(&m_irInput);
    m_irIndex = -1;
    m_irDecoder.reset();
    m_assembler.reset();
    m_y16Capacity = 0;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint16_t>().swap(m_y16);
}

// The record lives on this stack frame, so the callback has to copy what it wants to keep. Sound
// fields are 0 without an audio stream.
void IRVideoKRtsp::reportStreamAttribute()
{
    if (m_callbacks.videoAttributeCallback == nullptr)
        return;
    InfraredVideoAttribute a = initVideoAttribute();
    a.width = m_videoWidth;
    a.height = m_videoHeight;
    a.word8 = 0;
    a.frameRate = m_frameRate;
    std::memcpy(a.timingReserved, m_timingReserved, sizeof a.timingReserved);
    a.duration = m_duration;
    a.word44 = 10;
    a.sampleFormat = m_audioPresent ? m_sampleFormat : 0;
    a.sampleRate = m_audioPresent ? m_sampleRate : 0;
    a.channels = m_audioPresent ? m_channels : 0;
    // Copies at most the size of the field and adds no terminator, so a name that fills the field
    // arrives without one.
    std::memcpy(a.deviceType, m_deviceType.data(), std::min(m_deviceType.size(), sizeof a.deviceType));
    m_callbacks.videoAttributeCallback(&a, m_callbacks.userData);
}

// m_stop is cleared first, or the loops would end at once after an earlier close. The joinable
// tests matter because assigning to a std::thread that is still joinable ends the process.
void IRVideoKRtsp::startThreads()
{
    m_stop = false;
    if (!m_pictureThread.joinable())
        m_pictureThread = std::thread(&IRVideoKRtsp::pictureReaderLoop, this);
    if (!m_irThread.joinable())
        m_irThread = std::thread(&IRVideoKRtsp::irReaderLoop, this);
    if (!m_decodeThread.joinable())
        m_decodeThread = std::thread(&IRVideoKRtsp::decodeLoop, this);
    if (!m_pollThread.joinable())
        m_pollThread = std::thread(&IRVideoKRtsp::cameraPollLoop, this);
}

void IRVideoKRtsp::stopThreads()
{
    {
        // Set under the mutex the decode thread holds while it tests its wait condition; otherwise
        // the notify could fall between that test and the sleep and be lost. m_abort also breaks
        // off an av_read_frame that is waiting for data.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_stop = true;
        m_abort = true;
    }
    m_recording = false;
    m_irFrameReady = false;
    m_wake.notify_all();
    {
        // The empty lock is needed: the poller holds this mutex from its test of m_stop until it
        // sleeps. Once the lock has been had, the poller either sees m_stop or is already waiting
        // and gets the notify.
        std::lock_guard<std::mutex> lock(m_pollMutex);
    }
    m_pollWake.notify_all();
    // A callback or camera request under way is waited for, so the caller must not hold a lock
    // that one of its own callbacks needs.
    for (std::thread *t : {&m_pictureThread, &m_irThread, &m_decodeThread, &m_pollThread}) {
        if (t->joinable())
            t->join();
    }
}

// Threads are joined first, because everything released after that is in use by them. Unless
// m_quiet is set, the readers report their stopped states from their own threads while this call
// waits. Returns 0, or -1 when refused.
int IRVideoKRtsp::close()
{
    // Joining the calling thread would never return.
    if (onOwnThread()) {
        std::printf("close refused on the source's own thread\n");
        return -1;
    }
    stopThreads();
    releasePictureStream();
    releaseIrStream();
    clearQueue(m_pictureQueue, m_pictureQueueMutex);
    clearQueue(m_audioQueue, m_audioQueueMutex);
    resetFrameState();
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        finishRecorders();
    }
    m_currentLens = m_currentGear = m_currentRange = -1;
    m_firstIrFrame = true;
    return 0;
}

// Takes over the packet. A full queue loses its oldest packet, so a slow decoder costs packets
// rather than memory or a blocked reader.
void IRVideoKRtsp::pushPacket(std::deque<AVPacket *> &queue, std::mutex &mutex, AVPacket *packet)
{
    AVPacket *dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (queue.size() >= kQueueLimit) {
            dropped = queue.front();
            queue.pop_front();
        }
        queue.push_back(packet);
    }
    av_packet_free(&dropped);
    {
        // Passing through the mutex keeps the notify from falling between the decode thread's test
        // of the queue and its sleep. The queue mutex is already released here, which keeps the
        // lock order of decodeLoop() free of deadlock.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
    }
    m_wake.notify_one();
}

// The packet now belongs to the caller, who must free it. Null means the queue is empty; this does
// not wait.
AVPacket *IRVideoKRtsp::popPacket(std::deque<AVPacket *> &queue, std::mutex &mutex)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (queue.empty())
        return nullptr;
    AVPacket *packet = queue.front();
    queue.pop_front();
    return packet;
}

void IRVideoKRtsp::clearQueue(std::deque<AVPacket *> &queue, std::mutex &mutex)
{
    std::lock_guard<std::mutex> lock(mutex);
    // p is a copy, so the queue still holds the freed pointers until clear(); both steps stay
    // under one lock.
    for (AVPacket *p : queue)
        av_packet_free(&p);
    queue.clear();
}

namespace {

// End of file, or an input whose connection failed: the reader ends.
bool readEnds(const AVFormatContext *input, int result)
{
    // EAGAIN only means that nothing is there yet. Any other error ends an input that has no I/O
    // context of its own, as is normal for RTSP, so an interrupted read ends the reader too.
    if (result == AVERROR(EAGAIN))
        return false;
    return result == AVERROR_EOF || input->pb == nullptr || input->pb->error != 0;
}

} // namespace

// Each round allocates a new packet because the queue takes it over; those of other streams are
// freed on the spot. After the loop the stopped states go out, video before audio.
void IRVideoKRtsp::pictureReaderLoop()
{
    while (!m_stop) {
        AVPacket *packet = av_packet_alloc();
        if (packet == nullptr)
            break;
        const int result = av_read_frame(m_pictureInput, packet);
        if (result < 0) {
            av_packet_free(&packet);
            if (readEnds(m_pictureInput, result))
                break;
            continue;
        }
        if (packet->stream_index == m_pictureIndex)
            pushPacket(m_pictureQueue, m_pictureQueueMutex, packet);
        else if (packet->stream_index == m_audioIndex && m_audioPresent)
            pushPacket(m_audioQueue, m_audioQueueMutex, packet);
        else
            av_packet_free(&packet);
    }
    if (m_quiet)
        return;
    m_videoState = VideoStateStopped;
    if (m_callbacks.stateCallback != nullptr)
        m_callbacks.stateCallback(VideoStateStopped, m_callbacks.userData);
    if (m_audioPresent) {
        m_audioState = AudioStateStopped;
        if (m_callbacks.stateCallback != nullptr)
            m_callbacks.stateCallback(AudioStateStopped, m_callbacks.userData);
    }
}

// One packet serves all reads, as nothing is queued: receiveIrPacket() works on its data before
// the unref below gives it back.
void IRVideoKRtsp::irReaderLoop()
{
    AVPacket *packet = av_packet_alloc();
    while (packet != nullptr && !m_stop) {
        const int result = av_read_frame(m_irInput, packet);
        if (result < 0) {
            if (readEnds(m_irInput, result))
                break;
            continue;
        }
        if (packet->stream_index == m_irIndex)
            receiveIrPacket(packet->data, packet->size);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // Keeps the decode thread from delivering another frame once the stream has ended.
    m_irFrameReady = false;
    if (m_quiet)
        return;
    m_irState = IrStateStopped;
    if (m_callbacks.stateCallback != nullptr)
        m_callbacks.stateCallback(IrStateStopped, m_callbacks.userData);
}

// Picture packets set the pace: after each one, at most one audio packet and one ready IR frame
// are handled. Picture, sound and IR work therefore run one after the other on this thread, and a
// slow callback delays the rest.
void IRVideoKRtsp::decodeLoop()
{
    while (!m_stop) {
        AVPacket *packet = popPacket(m_pictureQueue, m_pictureQueueMutex);
        if (packet == nullptr) {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            // Locks the wake mutex and then the queue mutex, an order to keep. Audio packets also
            // notify, but the wait goes on while the picture queue is empty.
            m_wake.wait(lock, [this] {
                if (m_stop)
                    return true;
                std::lock_guard<std::mutex> queueLock(m_pictureQueueMutex);
                return !m_pictureQueue.empty();
            });
            continue;
        }
        decodePicturePacket(packet);
        av_packet_free(&packet);
        if (m_audioPresent) {
            AVPacket *audio = popPacket(m_audioQueue, m_audioQueueMutex);
            if (audio != nullptr) {
                decodeAudioPacket(audio);
                av_packet_free(&audio);
            }
        }
        if (m_measurePresent && m_irFrameReady)
            deliverIrFrame();
    }
}

// Takes at most one picture from a packet. While recording, the encoded packet itself is written,
// not the RGB picture; a packet that yields no picture returns early and is not written.
void IRVideoKRtsp::decodePicturePacket(AVPacket *packet)
{
    if (avcodec_send_packet(m_pictureDecoder, packet) < 0)
        return;
    if (avcodec_receive_frame(m_pictureDecoder, m_decodedPicture) < 0)
        return;
    AVFrame *frame = m_decodedPicture;
    // The scaler fits one input size and pixel format, so a change of either in mid-stream
    // rebuilds it.
    if (m_scaler == nullptr || frame->width != m_scalerWidth || frame->height != m_scalerHeight
        || frame->format != m_scalerFormat) {
        // A picture of another size than the camera reports is scaled to that size.
        sws_freeContext(m_scaler);
        m_scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), m_videoWidth,
                                  m_videoHeight, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
        m_scalerWidth = frame->width;
        m_scalerHeight = frame->height;
        m_scalerFormat = frame->format;
    }
    // Saved before the unref below resets it. It is passed on in the stream's own time base.
    const int64_t pts = frame->pts;
    // Without a scaler the picture is not shown, and the next one tries to make it again.
    if (m_scaler != nullptr) {
        sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, m_rgbPicture->data,
                  m_rgbPicture->linesize);
        // The same buffer is overwritten by the next picture, so the callback has to copy what it
        // keeps.
        if (m_callbacks.videoFrameCallback != nullptr)
            m_callbacks.videoFrameCallback(m_rgbPicture->data[0], m_videoWidth, m_videoHeight, pts,
                                           m_callbacks.userData);
    }
    av_frame_unref(frame);
    if (m_recording)
        writePicturePacket(packet);
}

void IRVideoKRtsp::decodeAudioPacket(AVPacket *packet)
{
    if (avcodec_send_packet(m_audioDecoder, packet) < 0)
        return;
    // Two bytes a sample and two channels make 4 bytes.
    const int bytesPerFrame = 2 * m_channels;
    // One packet may hold several frames; the loop ends when the decoder has no more to give.
    while (!m_stop) {
        if (avcodec_receive_frame(m_audioDecoder, m_audioFrame) < 0)
            break;
        // The converter writes no more than the buffer holds.
        uint8_t *out[1] = {m_pcmBuffer};
        // The room is counted in samples per channel, not bytes. What doesn't fit stays in the
        // converter and comes out with a later call.
        const int converted = swr_convert(m_resampler, out, kPcmBytes / bytesPerFrame,
                                          const_cast<const uint8_t **>(m_audioFrame->extended_data),
                                          m_audioFrame->nb_samples);
        const int64_t pts = m_audioFrame->pts;
        av_frame_unref(m_audioFrame);
        if (converted <= 0)
            continue;
        // For example, 1024 converted samples make 1024 x 4 = 4096 bytes.
        const int byteCount = converted * bytesPerFrame;
        m_lastPcmBytes = byteCount;
        if (m_callbacks.audioFrameCallback != nullptr)
            m_callbacks.audioFrameCallback(m_pcmBuffer, byteCount, pts, m_callbacks.userData);
        if (m_recording)
            writePcmBlock(byteCount);
    }
}

void IRVideoKRtsp::cameraPollLoop()
{
    // Both transmittances and the GPS position first; then one transmittance a second, in
    // turn, and the GPS position once a minute. Frames read the cached values only.
    int tick = 0;
    std::unique_lock<std::mutex> lock(m_pollMutex);
    while (!m_stop) {
        // The mutex is free during the camera requests, so stopThreads() is not held up at its
        // empty lock.
        lock.unlock();
        if (m_measurePresent) {
            if (tick % kGpsPollTicks == 0) {
                CameraGpsInfo gps;
                ++m_cameraRequests;
                // A failed request leaves the last good value in place; this holds for the
                // transmittances below as well.
                if (m_camera.getGpsInfo(gps) == 0)
                    setGpsParam(gpsGroupFromCamera(gps));
            }
            int32_t value = 0;
            // Tick 0 asks for both values, tick 1 for the optical one, tick 2 for the atmospheric
            // one, tick 3 for the optical one again.
            if (tick == 0 || tick % 2 == 0) {
                ++m_cameraRequests;
                if (m_camera.getAtmosphericTransmittance(value) == 0)
                    m_atmosphericTransmittance = value;
            }
            if (tick == 0 || tick % 2 == 1) {
                ++m_cameraRequests;
                if (m_camera.getOpticalTransmittance(value) == 0)
                    m_opticalTransmittance = value;
            }
        }
        ++tick;
        lock.lock();
        // The condition makes a stop end the wait at once and sends a spurious wake-up back to
        // sleep, so the camera isn't asked early.
        m_pollWake.wait_for(lock, std::chrono::milliseconds(kCameraPollMs), [this] { return bool(m_stop); });
    }
}

} // namespace va
