/*
 * Reads the data stream of an RTSP session on a capture thread and hands the owner the newest
 * complete frame. The thread opens the session, passes packets through the framer and swaps each
 * frame into a store guarded by a lock, from which the owner swaps it out. state_ drives the
 * thread: -1 idle, 1 opening, 2 streaming, 0 stop asked for. FFmpeg's blocking calls are ended
 * through an interrupt callback that looks at the stop flag and at a deadline renewed before each
 * stage. A capture that ended by itself still needs stop() before the next start, because the
 * thread stays joinable.
 */
#include "y16_stream_reader.h"

#include "library_threads.h"
#include "rtsp_input_options.h"

#include <rtsptransport.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <chrono>
#include <cstdio>
#include <cstring>

namespace livestream {

namespace {

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void debugOutput(const char *text) { std::fputs(text, stderr); }

bool numberedModel(const std::string &model)
{
    return model == "KAE818" || model == "KAE818-Z" || model == "VX1056-D" || model == "VX1056-DZ";
}

} // namespace

Y16StreamReader::Y16StreamReader() = default;

Y16StreamReader::~Y16StreamReader() { stop(); }

// state_ is set before the thread starts, because captureLoop takes a value of 0 or less as a
// reason not to open the stream.
bool Y16StreamReader::start(Y16CameraCallBack *callback)
{
    if (state_ != -1 || !callback || thread_.joinable())
        return false;
    callback_ = callback;
    stop_ = false;
    state_ = 1;
    thread_ = startLibraryThread([this] { captureLoop(); });
    return true;
}

void Y16StreamReader::stop()
{
    if (thread_.joinable()) {
        {
            // Changed under the mutex so that the pause at the end of captureLoop cannot test
            // stop_, miss the notification and sleep its full time.
            std::lock_guard<std::mutex> guard(stopMutex_);
            state_ = 0;
            stop_ = true;
        }
        stopWake_.notify_all();
        joinOrDetach(thread_);
    }
}

bool Y16StreamReader::takeLatestFrame(std::vector<uint8_t> &frame)
{
    std::lock_guard<std::mutex> guard(storeLock_);
    if (!fresh_)
        return false;
    // The caller's old buffer goes into the store and its memory is used again for a later frame.
    // Its stale content is not handed out, because fresh_ is cleared.
    std::swap(frame, published_);
    fresh_ = false;
    return true;
}

void Y16StreamReader::publish(const uint8_t *frame, size_t length)
{
    // The capture thread writes only into its own buffer, then exchanges it with the store.
    back_.assign(frame, frame + length);
    {
        std::lock_guard<std::mutex> guard(storeLock_);
        std::swap(back_, published_);
        fresh_ = true;
    }
    ++delivered_;
    // Called after the lock is released, so the owner may take the frame from inside the callback.
    // A frame not taken by then is replaced by the next one.
    callback_->onFrameArrived();
}

// FFmpeg polls this during blocking network calls and gives the call up on a non-zero answer. A
// stop therefore takes effect without waiting for the deadline.
int Y16StreamReader::interrupted(void *opaque)
{
    auto *self = static_cast<Y16StreamReader *>(opaque);
    if (self->stop_)
        return 1;
    return nowMs() > self->deadlineMs_ || self->openGuard_.overgrown() ? 1 : 0;
}

int Y16StreamReader::openStreamWith(const char *transport, AVPacket *first, bool &silent)
{
    silent = false;
    input_ = avformat_alloc_context();
    if (!input_)
        return AVERROR(ENOMEM);
    // Set before the open, which is why the context is allocated by hand: connecting must be
    // interruptible too.
    input_->interrupt_callback.callback = &Y16StreamReader::interrupted;
    input_->interrupt_callback.opaque = this;
    AVDictionary *options = rtspInputOptions(transport, int64_t(readTimeoutSeconds_) * 1000000, 8388608);
    deadlineMs_ = nowMs() + int64_t(readTimeoutSeconds_) * 1000;
    openGuard_.arm();
    const int result = avformat_open_input(&input_, url_.c_str(), nullptr, &options);
    releaseInputOptions(options, "y16 reader");
    // avformat_open_input frees the context and nulls the pointer when it fails, so there is
    // nothing to close here.
    if (result < 0) {
        openGuard_.disarm();
        std::fprintf(stderr, "Couldn't open file %d(%s)\n", result, ffmpegErrorText(result).c_str());
        return result;
    }
    // The stream's description and its first radiometric packet share one deadline: a
    // transport that lets nothing through within it is as good as refused.
    deadlineMs_ = nowMs() + int64_t(readTimeoutSeconds_) * 1000;
    const int found = avformat_find_stream_info(input_, nullptr);
    if (found < 0) {
        openGuard_.disarm();
        avformat_close_input(&input_);
        if (openGuard_.wasOvergrown())
            std::fprintf(stderr, "y16 reader: %s\n", openGuard_.reason().c_str());
        std::fprintf(stderr, "find stream fail...\n");
        // Silence means that the deadline passed by itself. A stop or a tripped guard also aborts
        // the call but must not lead to a try over the other transport.
        silent = !stop_ && !openGuard_.wasOvergrown() && nowMs() > deadlineMs_;
        return found;
    }
    std::fprintf(stderr, "prepareVideo\n");
    dataStream_ = -1;
    for (unsigned i = 0; i < input_->nb_streams; ++i) {
        if (input_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_DATA) {
            dataStream_ = int(i);
            break;
        }
    }
    if (dataStream_ < 0) {
        openGuard_.disarm();
        avformat_close_input(&input_);
        return AVERROR_STREAM_NOT_FOUND;
    }
    int read = 0;
    // Packets of other streams are released and skipped. The first one that fits stays in the
    // caller's packet, and captureLoop handles it as its first read.
    while ((read = av_read_frame(input_, first)) >= 0) {
        if (first->stream_index == dataStream_ && first->size > 0)
            break;
        av_packet_unref(first);
    }
    openGuard_.disarm();
    firstRead_ = read;
    if (read < 0 && (nowMs() > deadlineMs_ || read == AVERROR(ETIMEDOUT)) && !stop_ && !openGuard_.wasOvergrown()) {
        avformat_close_input(&input_);
        std::fprintf(stderr, "y16 reader: nothing arrived over %s\n", transport);
        silent = true;
        return read;
    }
    // Any other end of the first read is the capture's first read error.
    return 0;
}

// The camera's transport first; a server that refuses it (461) or lets nothing arrive over
// it within the deadline is asked once for the other. Over UDP FFmpeg itself turns to TCP
// when the server refuses UDP.
bool Y16StreamReader::openStream(AVPacket *first)
{
    const bool udp = transport_ == "udp";
    bool silent = false;
    int result = openStreamWith(udp ? "udp+tcp" : transport_.c_str(), first, silent);
    // For udp the first call already includes FFmpeg's own change to TCP, so here a time-out is
    // what justifies the second try. For another setting the error code decides. The second call
    // sets fresh deadlines of its own.
    const bool worthIt = silent || (udp ? result == AVERROR(ETIMEDOUT) : rtspguard::worthOtherTransport(result));
    if (result < 0 && worthIt && !stop_ && !openGuard_.wasOvergrown()) {
        const char *other = rtspguard::otherTransport(transport_.c_str());
        std::fprintf(stderr, "y16 reader: %s refused or silent, trying %s\n", transport_.c_str(), other);
        result = openStreamWith(other, first, silent);
    }
    return result >= 0;
}

void Y16StreamReader::closeStream()
{
    if (input_)
        avformat_close_input(&input_);
}

void Y16StreamReader::handlePacket(const uint8_t *data, size_t size)
{
    if (numbered_) {
        if (size < 4)
            return;
        // The packet starts with two big-endian numbers, its own and the one to expect next: bytes
        // 00 05 00 06 are number 5, followed by 6.
        const uint16_t sequence = uint16_t((data[0] << 8) | data[1]);
        if (sequence != expectedSequence_) {
            framer_.reset();
            return;
        }
        expectedSequence_ = uint16_t((data[2] << 8) | data[3]);
    }
    // The framer's counter is a plain integer of the capture thread; adding the difference to the
    // atomic one lets other threads read the total.
    const size_t resyncsBefore = framer_.resyncs();
    framer_.append(data, size, [this](const uint8_t *frame, size_t length) { publish(frame, length); });
    resyncs_ += framer_.resyncs() - resyncsBefore;
}

void Y16StreamReader::captureLoop()
{
    const int ready = callback_->onCaptureState(0);
    failed_ = false;
    numbered_ = numberedModel(model_);
    int attempts = 0, connectFailures = 0, readErrors = 0;
    bool streamedOnce = false, failure = false;
    AVPacket *packet = av_packet_alloc();
    while (!stop_) {
        ++attempts;
        if (ready <= 0 || state_ <= 0 || !openStream(packet)) {
            debugOutput("connect error...\n");
            ++connectFailures;
            // Before the first successful open one failure ends the capture. Later it takes three
            // in a row, as a successful open sets the count back to 0.
            if (connectFailures >= 3 || !streamedOnce) {
                failure = state_ > 0;
                break;
            }
            continue;
        }
        std::fprintf(stderr, "start y16 camera...\n");
        callback_->onCaptureState(streamedOnce ? 2 : 1);
        streamedOnce = true;
        // This store may overwrite the 0 written by a stop at the same moment, so the loops test
        // stop_ as well as state_.
        state_ = 2;
        captureEnded_ = false;
        framer_.reset();
        expectedSequence_ = 0;
        connectFailures = 0;
        // The first read was made by the open.
        bool opened = true;
        while (state_ == 2 && !stop_) {
            // Renewed for each read, so the time-out measures one wait for data and not the length
            // of the session.
            deadlineMs_ = nowMs() + int64_t(readTimeoutSeconds_) * 1000;
            const int read = opened ? firstRead_ : av_read_frame(input_, packet);
            opened = false;
            if (read < 0) {
                if (!stop_) {
                    debugOutput("read error, restart thread...\n");
                    ++readErrors;
                }
                break;
            }
            // One good read clears the count. Sessions that open but fail on their first read add
            // up instead: the fourth such round ends the capture.
            readErrors = 0;
            if (packet->stream_index == dataStream_ && packet->size > 0)
                handlePacket(packet->data, size_t(packet->size));
            av_packet_unref(packet);
        }
        closeStream();
        if (readErrors >= 4) {
            failure = true;
            break;
        }
        if (state_ == 0 || stop_)
            break;
        state_ = 1;
    }
    av_packet_free(&packet);
    // Set before the pause, so the owner can see the end while the last frame can still be taken.
    captureEnded_ = true;
    {
        // A short pause before the frame store goes, unless a stop is waiting.
        std::unique_lock<std::mutex> lock(stopMutex_);
        stopWake_.wait_for(lock, std::chrono::milliseconds(1000), [this] { return bool(stop_); });
    }
    {
        std::lock_guard<std::mutex> guard(storeLock_);
        published_.clear();
        published_.shrink_to_fit();
        back_.clear();
        back_.shrink_to_fit();
        fresh_ = false;
    }
    // A stop that arrives in the meantime turns a failure into an ordinary end, reported as -1.
    if (failure && !stop_) {
        failed_ = true;
        callback_->onCaptureState(-2);
    } else {
        callback_->onCaptureState(-1);
    }
    // Set after the final callback, so a start from inside that callback is refused.
    state_ = -1;
    stop_ = false;
}

} // namespace livestream
