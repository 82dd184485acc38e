/*
 * Plays the H.264 and AAC streams of an RTSP session using up to four threads. The receive thread
 * joins packets with the same time stamp into access units and queues them; the decode thread
 * takes them out, decodes them and calls the owner. A watchdog compares the count of received
 * units at intervals, asks for a reconnect when it stands still and ends the session when that
 * does not help. A fourth thread does nothing but report a failed start. sessionStarted_ keeps the
 * decode thread alive across reconnects, while roundStop_ ends a single connection and shutdown_
 * ends everything.
 */
#include "y8_rtsp_client.h"

#include "library_threads.h"
#include "rtsp_input_options.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <chrono>
#include <cstdio>
#include <cstring>

namespace livestream {

namespace {

// Shared by the whole process: one client at a time may hold a session, from start() until its
// stop().
std::atomic<bool> g_sessionActive{false};

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void debugOutput(const char *text) { std::fputs(text, stderr); }

} // namespace

// Lets one call in n_ through and adapts n_ to the queue. With n_ at 2, the first call returns
// false and the second true. The queue is judged on the calls let through: above 25 waiting units,
// five that do not find it shorter raise n_ by one, for example depths 30, 30, 31, 32, 33 after a
// last depth of 30. A shorter queue on the way starts that count again.
bool DeliveryThinning::next(size_t queued)
{
    if (++counter_ < n_)
        return false;
    counter_ = 0;
    if (queued > 25) {
        if (queued < last_)
            grow_ = 0;
        else if (++grow_ >= 5) {
            grow_ = 0;
            ++n_;
        }
    } else if (n_ > 1) {
        if (queued > last_)
            shrink_ = 0;
        else if (++shrink_ >= 5) {
            shrink_ = 0;
            --n_;
        }
    }
    last_ = queued;
    return true;
}

Y8RtspClient::Y8RtspClient() = default;

Y8RtspClient::~Y8RtspClient()
{
    // The threads must be gone before the contexts and parameters are freed, because the decode
    // thread works on them without a lock.
    stop();
    avcodec_free_context(&videoContext_);
    avcodec_free_context(&audioContext_);
    avcodec_parameters_free(&videoParams_);
    avcodec_parameters_free(&audioParams_);
}

void Y8RtspClient::setUrl(const std::string &url) { url_ = url; }

int Y8RtspClient::start(Y8CameraCallBack *callback)
{
    if (!callback || active_)
        return -1;
    bool expected = false;
    // Claims the process-wide slot in one atomic step, so of two clients starting together one
    // gets -1. The slot is kept even when the session ends by itself, until stop() is called.
    if (!g_sessionActive.compare_exchange_strong(expected, true))
        return -1;
    active_ = true;
    callback_ = callback;
    forwarding_ = true;
    hasAudio_ = false;
    shutdown_ = false;
    reportedStart_ = false;
    reportedEnd_ = false;
    if (!queue_)
        queue_ = std::make_unique<AccessUnitQueue>();
    receiveThread_ = startLibraryThread([this] { receiveLoop(); });
    return 1;
}

void Y8RtspClient::stop()
{
    if (active_) {
        // Both flags make the interrupt callback abort a blocking FFmpeg call, so the receive
        // thread ends soon.
        shutdown_ = true;
        roundStop_ = true;
        watchdogWake_.notify_all();
        // Joined first and outside threadLock_: this thread starts the other three and takes that
        // lock itself, and the decode thread leaves its loop after receiveLoop has cleared
        // sessionStarted_.
        joinOrDetach(receiveThread_);
        {
            std::lock_guard<std::mutex> guard(threadLock_);
            joinOrDetach(decodeThread_);
            joinOrDetach(watchdogThread_);
            joinOrDetach(failureThread_);
        }
        active_ = false;
        g_sessionActive = false;
    }
    forwarding_ = false;
    callback_ = nullptr;
}

// Returns after decodeLoop has ended, so it blocks for as long as the session is running.
void Y8RtspClient::waitForDecodeThread()
{
    std::lock_guard<std::mutex> guard(threadLock_);
    joinOrDetach(decodeThread_);
}

// Translates the internal state for the owner: 1 stays 1, -1 (failed start) becomes -2, and 0
// (ended) becomes -1.
void Y8RtspClient::report(int state)
{
    if (!forwarding_ || !callback_)
        return;
    if (state == 1) {
        {
            std::lock_guard<std::mutex> guard(threadLock_);
            // The decode thread is started before the owner hears of the session, and just once,
            // since it outlives reconnects.
            if (!decodeThread_.joinable())
                decodeThread_ = startLibraryThread([this] { decodeLoop(); });
        }
        callback_->onReceiveState(1);
    } else if (state == -1) {
        callback_->onReceiveState(-2);
    } else {
        callback_->onReceiveState(-1);
    }
}

void Y8RtspClient::reportEnd()
{
    // Both the watchdog and the receive thread can get here; the exchange lets one of them
    // through, so the owner hears of the end once per start.
    if (!reportedEnd_.exchange(true))
        report(0);
}

int Y8RtspClient::interrupted(void *opaque)
{
    auto *self = static_cast<Y8RtspClient *>(opaque);
    if (self->shutdown_ || self->roundStop_)
        return 1;
    // The deadline counts during the open alone. While playing, a silent connection is the
    // watchdog's business, which ends the read through roundStop_.
    return self->opening_ && (nowMs() > self->openDeadline_ || self->openGuard_.overgrown()) ? 1 : 0;
}

bool Y8RtspClient::waitWatchdog(int ms)
{
    std::unique_lock<std::mutex> lock(watchdogMutex_);
    // The predicate is tested under the mutex, so spurious wake-ups do not shorten the wait. The
    // answer is true when the watchdog should go on.
    watchdogWake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !watchdogRunning_ || shutdown_; });
    return watchdogRunning_ && !shutdown_;
}

// Runs one session after another for as long as the watchdog asks for it. A session that ends
// through a read error leaves reconnect_ false and so ends the loop.
void Y8RtspClient::receiveLoop()
{
    unitCounter_ = 0;
    sessionStarted_ = false;
    bool hadSession = false;
    bool first = true;
    do {
        reconnect_ = false;
        // This may wipe out the value just set by stop(), which is why shutdown_ is tested beside
        // it wherever a round can end.
        roundStop_ = false;
        awaitingFirst_ = true;
        if (runSession(first))
            hadSession = true;
        else if (first) {
            // The camera did not answer: the start failed. Reported from a thread of its own,
            // since the receiver releases this client and waits for this thread.
            std::lock_guard<std::mutex> guard(threadLock_);
            if (!failureThread_.joinable())
                failureThread_ = startLibraryThread([this] { report(-1); });
            break;
        }
        // A reconnect that fails also comes here. With reconnect_ cleared at the top of the round,
        // the loop then ends, and the end is reported because an earlier session had played.
        first = false;
    } while (reconnect_ && !shutdown_);

    // Cleared before threadLock_ is taken: waitForDecodeThread holds that lock while it waits for
    // the decode thread, which needs this flag to end.
    sessionStarted_ = false;
    {
        std::lock_guard<std::mutex> guard(threadLock_);
        if (watchdogThread_.joinable()) {
            {
                // Changed under the watchdog's mutex so that its wait cannot miss the change and
                // sleep out the whole period.
                std::lock_guard<std::mutex> wake(watchdogMutex_);
                watchdogRunning_ = false;
            }
            watchdogWake_.notify_all();
            joinOrDetach(watchdogThread_);
            debugOutput("Y8 capture thread: close reconnect thread...\n");
        }
    }
    if (hadSession)
        reportEnd();
}

// Opens and plays one connection. False means that nothing could be played; true means that it
// played and then ended, for whatever reason.
bool Y8RtspClient::runSession(bool firstRound)
{
    AVFormatContext *input = avformat_alloc_context();
    if (!input)
        return false;
    input->interrupt_callback.callback = &Y8RtspClient::interrupted;
    input->interrupt_callback.opaque = this;
    // The demuxer hands out the depacketised NAL units; they are joined here by time stamp.
    input->flags |= AVFMT_FLAG_NOPARSE;
    // RTP over UDP first; FFmpeg sets the session up over TCP instead when the server
    // refuses UDP (461) or no datagram arrives within the socket time-out.
    AVDictionary *options = rtspInputOptions("udp+tcp", 5000000, 4194304);
    // Set before opening_, so the interrupt callback does not compare with the deadline of an
    // earlier round.
    openDeadline_ = nowMs() + connectTimeoutMs_;
    openGuard_.arm();
    opening_ = true;
    int result = avformat_open_input(&input, url_.c_str(), nullptr, &options);
    opening_ = false;
    openGuard_.disarm();
    releaseInputOptions(options, "Y8 capture thread");
    // FFmpeg has already freed the context after a failed open, so this path returns without
    // closing it.
    if (result < 0) {
        if (nowMs() > openDeadline_)
            debugOutput("Y8 capture thread: timeout event...\n");
        if (openGuard_.wasOvergrown())
            std::fprintf(stderr, "Y8 capture thread: %s\n", openGuard_.reason().c_str());
        if (firstRound)
            debugOutput("Y8 capture thread: sdp error...\n");
        std::fprintf(stderr, "Failed to get a SDP description: %s\n", ffmpegErrorText(result).c_str());
        return false;
    }

    int videoIndex = -1, audioIndex = -1;
    // The first H.264 and the first AAC stream are used. One of the two is enough, and packets of
    // other streams are dropped in the read loop.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters *par = input->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && par->codec_id == AV_CODEC_ID_H264 && videoIndex < 0)
            videoIndex = int(i);
        else if (par->codec_type == AVMEDIA_TYPE_AUDIO && par->codec_id == AV_CODEC_ID_AAC && audioIndex < 0)
            audioIndex = int(i);
    }
    if (videoIndex < 0 && audioIndex < 0) {
        debugOutput("This session has no media subsessions (i.e., no \"m=\" lines)\n");
        avformat_close_input(&input);
        return false;
    }
    {
        // Copied from the first session that has the stream and kept until the destructor. The
        // decode thread can therefore go on using the pointers after releasing the lock, even when
        // this input is closed.
        std::lock_guard<std::mutex> guard(paramsLock_);
        if (videoIndex >= 0 && !videoParams_) {
            videoParams_ = avcodec_parameters_alloc();
            avcodec_parameters_copy(videoParams_, input->streams[videoIndex]->codecpar);
        }
        if (audioIndex >= 0 && !audioParams_) {
            audioParams_ = avcodec_parameters_alloc();
            avcodec_parameters_copy(audioParams_, input->streams[audioIndex]->codecpar);
        }
    }
    // Must precede report(1), which starts the decode thread: its loop would end at once if the
    // flag were still false.
    sessionStarted_ = true;
    if (unitCounter_ == 0 && !reportedStart_.exchange(true))
        report(1);
    debugOutput("Started playing session...\n");

    // The parameter sets of the SDP lead the first video unit of every session.
    std::vector<uint8_t> parameterSets;
    if (videoIndex >= 0) {
        const AVCodecParameters *par = input->streams[videoIndex]->codecpar;
        if (par->extradata && par->extradata_size > 0 && par->extradata_size <= 1024)
            parameterSets.assign(par->extradata, par->extradata + par->extradata_size);
    }
    // Index 0 collects video and index 1 audio, matching the stream number that goes into the
    // queue.
    Assembly assemblies[2];
    for (Assembly &a : assemblies)
        a.data.reserve(AccessUnitQueue::kSlotBytes);
    bool leadVideo = true;
    AVPacket *packet = av_packet_alloc();
    while (!shutdown_ && !roundStop_) {
        result = av_read_frame(input, packet);
        if (result < 0)
            break;
        const int stream = packet->stream_index == videoIndex ? 0 : packet->stream_index == audioIndex ? 1 : -1;
        if (stream >= 0 && packet->size > 0) {
            // The first packet of each round lets the watchdog count again. Its thread is created
            // by the first round and kept over later ones.
            if (awaitingFirst_.exchange(false)) {
                std::lock_guard<std::mutex> guard(threadLock_);
                if (!watchdogThread_.joinable()) {
                    watchdogRunning_ = true;
                    watchdogThread_ = startLibraryThread([this] { watchdogLoop(); });
                }
            }
            const AVRational base = input->streams[packet->stream_index]->time_base;
            // Converted to microseconds: with a time base of 1/90000, a stamp of 180000 becomes
            // 2000000. A packet without a stamp counts as 0.
            const int64_t pts = packet->pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(packet->pts, base, {1, 1000000});
            Assembly &assembly = assemblies[stream];
            // INT64_MIN marks an assembly that has had no packet yet. With 40 bytes of parameter
            // sets and a first packet of 1000 bytes, handlePacket appends behind them and the unit
            // holds 1040 bytes.
            if (stream == 0 && leadVideo && assembly.pts == INT64_MIN) {
                assembly.data.assign(parameterSets.begin(), parameterSets.end());
                assembly.length = parameterSets.size();
                leadVideo = false;
            }
            handlePacket(stream, packet->data, size_t(packet->size), pts, assembly);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    debugOutput("Closing the stream.\n");
    avformat_close_input(&input);
    return true;
}

// Joins packets while the stamp stays the same. Packets of 1400 and 600 bytes stamped 0 are queued
// as one unit of 2000 bytes when a packet stamped 40000 arrives, so the queue runs one unit behind
// the network.
void Y8RtspClient::handlePacket(int stream, const uint8_t *data, size_t size, int64_t pts, Assembly &assembly)
{
    if (assembly.pts != INT64_MIN && pts != assembly.pts) {
        // A new time stamp completes the unit before it.
        if (!assembly.overflow && assembly.length > 0) {
            // Counted even when the queue refuses the unit: the watchdog wants to know whether
            // data arrives, not whether it is decoded.
            ++unitCounter_;
            if (!queue_->push(stream, assembly.data.data(), assembly.length, assembly.pts))
                std::fprintf(stderr, "Y8 capture thread: access unit of %zu bytes dropped\n", assembly.length);
        }
        // The vector keeps its size for reuse; length alone tells how many bytes are valid.
        assembly.length = 0;
        assembly.overflow = false;
    }
    assembly.pts = pts;
    if (assembly.overflow)
        return;
    if (assembly.length + size > AccessUnitQueue::kMaxUnitBytes) {
        std::fprintf(stderr, "Y8 capture thread: access unit above %zu bytes dropped\n",
                     AccessUnitQueue::kMaxUnitBytes);
        // The rest of this unit is skipped until the stamp changes, since a unit with a gap should
        // not reach the decoder.
        assembly.overflow = true;
        return;
    }
    if (assembly.data.size() < assembly.length + size)
        assembly.data.resize(assembly.length + size);
    std::memcpy(assembly.data.data() + assembly.length, data, size);
    assembly.length += size;
}

void Y8RtspClient::decodeLoop()
{
    callback_->onProcessState(1);
    AVCodecParameters *videoParams = nullptr, *audioParams = nullptr;
    {
        std::lock_guard<std::mutex> guard(paramsLock_);
        videoParams = videoParams_;
        audioParams = audioParams_;
    }
    const AVCodec *h264 = avcodec_find_decoder(AV_CODEC_ID_H264);
    const AVCodec *aac = avcodec_find_decoder(AV_CODEC_ID_AAC);
    // A context left from an earlier start is used again. If the decoder cannot be opened, the
    // pointer becomes null and the loop below skips decoding for that stream.
    if (!videoContext_ && h264) {
        videoContext_ = avcodec_alloc_context3(h264);
        if (videoParams)
            avcodec_parameters_to_context(videoContext_, videoParams);
        // Without frame threading the decoder does not hold back frames for its worker threads,
        // which keeps the delay of live video low.
        videoContext_->thread_type = 0;
        videoContext_->thread_count = 1;
        if (avcodec_open2(videoContext_, h264, nullptr) < 0)
            avcodec_free_context(&videoContext_);
    }
    if (!audioContext_ && aac) {
        audioContext_ = avcodec_alloc_context3(aac);
        if (audioParams)
            avcodec_parameters_to_context(audioContext_, audioParams);
        audioContext_->thread_type = 0;
        if (avcodec_open2(audioContext_, aac, nullptr) < 0)
            avcodec_free_context(&audioContext_);
    }
    AVFrame *videoFrame = av_frame_alloc();
    AVFrame *audioFrame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    DeliveryThinning thinning;
    bool decodedBefore = false;
    AccessUnit unit;
    while (sessionStarted_) {
        // An unsuccessful pop leads back to the loop condition, so the thread notices the end of
        // the session even when the queue stays empty.
        if (!queue_->pop(unit, 10))
            continue;
        // Releases the payload of the previous unit before the owner fills the packet again.
        av_packet_unref(packet);
        callback_->stripParamBlock(unit.data.data(), unit.length, unit.stream, packet);
        // Set after the owner's call, so the time stamp of the unit holds whatever the call left
        // in the packet.
        packet->pts = packet->dts = unit.pts;
        if (unit.stream == 1) {
            hasAudio_ = true;
            if (!audioContext_)
                continue;
            bool any = false;
            if (avcodec_send_packet(audioContext_, packet) >= 0) {
                while (avcodec_receive_frame(audioContext_, audioFrame) >= 0) {
                    any = true;
                    if (audioFrame->key_frame)
                        packet->flags |= AV_PKT_FLAG_KEY;
                    callback_->onAudioFrame(audioContext_, audioFrame, packet);
                    av_frame_unref(audioFrame);
                }
            }
            // When nothing could be decoded the owner still gets the compressed packet, with a
            // null frame to tell the cases apart.
            if (!any)
                callback_->onAudioFrame(audioContext_, nullptr, packet);
            continue;
        }
        if (!videoContext_)
            continue;
        // Thinning affects the flag alone. Each unit is still decoded, because later H.264 frames
        // may refer to it.
        const bool deliver = thinning.next(queue_->count());
        bool any = false;
        if (avcodec_send_packet(videoContext_, packet) >= 0) {
            while (avcodec_receive_frame(videoContext_, videoFrame) >= 0) {
                any = true;
                decodedBefore = true;
                // The decoded frame decides about the key flag, in both directions, before the
                // owner sees the packet.
                if (videoFrame->key_frame)
                    packet->flags |= AV_PKT_FLAG_KEY;
                else
                    packet->flags &= ~AV_PKT_FLAG_KEY;
                callback_->onVideoFrame(videoContext_, videoFrame, packet, deliver);
                av_frame_unref(videoFrame);
            }
        }
        // After the first picture, a unit that yields none is still signalled, with null for frame
        // and packet; the width check makes sure that the context has a picture size.
        if (!any && decodedBefore && videoContext_->width > 0)
            callback_->onVideoFrame(videoContext_, nullptr, nullptr, deliver);
    }
    av_packet_free(&packet);
    av_frame_free(&videoFrame);
    av_frame_free(&audioFrame);
    hasAudio_ = false;
    callback_->onProcessState(-1);
}

// Compares the unit count once per period. If it reads 120 twice, the first stall asks for a
// reconnect; a unit counted afterwards sets the stalls back to 0. If the count still stands after
// the second reconnect has delivered a packet, the third stall ends the session.
void Y8RtspClient::watchdogLoop()
{
    int stalls = 0;
    int64_t last = -1;
    while (watchdogRunning_ && !shutdown_) {
        // While a connection is being made there is nothing to count, so this time is not taken
        // for a stall.
        if (awaitingFirst_) {
            waitWatchdog(watchdogPeriodMs_);
            continue;
        }
        const int64_t counter = unitCounter_;
        if (counter != last) {
            stalls = 0;
            last = counter;
        } else if (++stalls <= 2) {
            debugOutput("Y8 reconnect\n");
            // Set before roundStop_, because that flag ends the round and receiveLoop then reads
            // reconnect_ to decide whether to go on.
            reconnect_ = true;
            awaitingFirst_ = true;
            roundStop_ = true;
        } else {
            debugOutput("Y8 disconnect\n");
            // With reconnect_ left false, the receive loop ends after this round.
            roundStop_ = true;
            reportEnd();
            return;
        }
        // Keep-alive requests go out from the demuxer itself (GET_PARAMETER within the
        // session time-out).
        if (!waitWatchdog(watchdogPeriodMs_))
            return;
    }
}

} // namespace livestream
