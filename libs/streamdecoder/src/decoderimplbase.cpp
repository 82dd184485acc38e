/*
 * Holds the parts that decoders share around a decode loop which runs on a thread pool while the
 * caller polls for frames. State is an atomic changed mostly by compare-and-swap, so caller and
 * loop cannot overwrite each other's transitions; error text and property sit behind one mutex.
 * Initialisation goes from settings through stream analysis and stream choice to the codec, each
 * step relying on the one before. When the queue is empty after the loop has finished, the poll
 * itself releases input, codec and saver.
 */
#include "decoderimplbase.h"

#include "ffmpegutil.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

QThreadPool *decoderThreadPool = nullptr;

DecodeState DecoderImplBase::state() const
{
    DecodeState value;
    value = currentState();
    return value;
}

VideoProperty DecoderImplBase::videoProperty() const
{
    std::lock_guard<std::mutex> guard(fieldLock);
    return property;
}

std::string DecoderImplBase::lastError() const
{
    std::lock_guard<std::mutex> guard(fieldLock);
    return errorText;
}

bool DecoderImplBase::switchState(_Decode_State_ from, _Decode_State_ to)
{
    // A failed exchange writes the actual state into this local, so pausing a loop that has just
    // finished returns false and leaves StateFinished in place.
    int expected = from;
    return decodeState.compare_exchange_strong(expected, to);
}

void DecoderImplBase::setError(const std::string &text)
{
    std::lock_guard<std::mutex> guard(fieldLock);
    errorText = text;
}

void DecoderImplBase::setProperty(const VideoProperty &value)
{
    std::lock_guard<std::mutex> guard(fieldLock);
    property = value;
}

void DecoderImplBase::setFrameCount(int64_t count)
{
    std::lock_guard<std::mutex> guard(fieldLock);
    property.frameCount = count;
}

PooledDecoder::PooledDecoder(const char *name) : className(name)
{
    qDebug() << (std::string("StreamDecoder::") + name).c_str();
    formatContext = avformat_alloc_context();
    if (formatContext) {
        // Installed before any input is opened, so that the opening itself can be interrupted too.
        formatContext->interrupt_callback.callback = &PooledDecoder::interruptCallback;
        formatContext->interrupt_callback.opaque = this;
    }
}

PooledDecoder::~PooledDecoder()
{
    // The derived part is already gone here, so this runs PooledDecoder's own clear; a loop must
    // have been ended earlier, through endLoop in the derived destructor.
    clear();
}

void PooledDecoder::endLoop()
{
    if (!decodeFuture.isRunning())
        return;
    // The state changes before the abort is requested, so a loop whose read is cut short already
    // finds StateFinished. The two switches cover a running and a paused loop; a final state such
    // as StateError stays.
    switchState(StateRunning, StateFinished);
    switchState(StatePaused, StateFinished);
    abortRequested.store(true);
    waitForLoop();
}

int PooledDecoder::interruptCallback(void *opaque)
{
    auto *decoder = static_cast<PooledDecoder *>(opaque);
    // A nonzero answer makes FFmpeg give up the blocking call it is in.
    return decoder->abortRequested.load() || decoder->deadlinePassed() || decoder->openGuard.overgrown() ? 1 : 0;
}

namespace {

int64_t steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void PooledDecoder::armDeadline(int64_t milliseconds)
{
    // Steady time does not jump with the wall clock. Armed with 5000 at 1000 ms, the deadline is
    // 6000.
    deadlineMs.store(steadyMilliseconds() + milliseconds);
}

bool PooledDecoder::deadlinePassed() const
{
    const int64_t deadline = deadlineMs.load();
    return deadline != 0 && steadyMilliseconds() >= deadline;
}

int64_t PooledDecoder::deadlineLeft() const
{
    const int64_t deadline = deadlineMs.load();
    // Zero means either passed or not armed. With a deadline of 6000, 2000 is left at 4000, and at
    // 7000 the negative rest is raised to 0.
    return deadline == 0 ? 0 : std::max<int64_t>(0, deadline - steadyMilliseconds());
}

bool PooledDecoder::start()
{
    if (!decoderThreadPool) {
        setError("decoder thread pool not initialised");
        return false;
    }
    // Switched before the loop is queued, so a second start is refused even while the first still
    // waits for a pool thread.
    if (!switchState(StateStopped, StateRunning))
        return false;
    decodeFuture = QtConcurrent::run(decoderThreadPool, [this] { decodeThread(); });
    return true;
}

bool PooledDecoder::pause()
{
    return switchState(StateRunning, StatePaused);
}

bool PooledDecoder::resume()
{
    return switchState(StatePaused, StateRunning);
}

bool PooledDecoder::nextFrameReady()
{
    if (frameQueue.size() > 0)
        return true;
    // Only one call can win this switch, so the resources are released once per finished loop, and
    // not before the queued frames are taken.
    if (switchState(StateFinished, StateStopped))
        clear();
    return false;
}

VideoFrame *PooledDecoder::nextFrame()
{
    if (VideoFrame *frame = frameQueue.tryPop())
        return frame;
    if (switchState(StateFinished, StateStopped))
        clear();
    return nullptr;
}

void PooledDecoder::clear()
{
    // A loop that has just set its final state may still be on its last lines.
    waitForLoop();
    frameQueue.clear();
    avcodec_free_context(&codecContext);
    // Frees the context and nulls the pointer, so beginInit on this object fails afterwards.
    avformat_close_input(&formatContext);
    videoStreamIndex = -1;
    if (streamSaver) {
        streamSaver->stop();
        delete streamSaver;
        streamSaver = nullptr;
    }
}

void PooledDecoder::waitForLoop()
{
    decodeFuture.waitForFinished();
}

bool PooledDecoder::readStreamInfo()
{
    const int result = avformat_find_stream_info(formatContext, nullptr);
    if (result < 0) {
        setError(ffmpegErrorText(result));
        return false;
    }
    return true;
}

bool PooledDecoder::findVideoStream()
{
    videoStreamIndex = findFirstVideoStream(formatContext);
    if (videoStreamIndex < 0) {
        setError("video stream not find");
        return false;
    }
    return true;
}

bool PooledDecoder::openCodec()
{
    const AVStream *stream = formatContext->streams[videoStreamIndex];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        setError("can not find video decoder");
        return false;
    }
    codecContext = avcodec_alloc_context3(codec);
    if (!codecContext) {
        setError(ffmpegErrorText(AVERROR(ENOMEM)));
        return false;
    }
    int result = avcodec_parameters_to_context(codecContext, stream->codecpar);
    if (result >= 0) {
        // Lets the codec interpret packet timestamps in the stream's own units.
        codecContext->pkt_timebase = stream->time_base;
        codecContext->thread_count = 5;
        // Frame threading delays output by several pictures, so the last ones appear only when
        // decode is called with null.
        codecContext->thread_type = FF_THREAD_FRAME;
        result = avcodec_open2(codecContext, codec, nullptr);
    }
    if (result < 0) {
        setError(ffmpegErrorText(result));
        avcodec_free_context(&codecContext);
        return false;
    }
    return true;
}

void PooledDecoder::fillProperty(bool averageRateFirst, int64_t frameCount)
{
    VideoProperty value;
    value.width = codecContext->width;
    value.height = codecContext->height;
    value.fps = streamFrameRate(formatContext->streams[videoStreamIndex], averageRateFirst);
    value.frameCount = frameCount;
    setProperty(value);
}

bool PooledDecoder::beginInit(const DecoderSettingsBase &given)
{
    settings = given;
    if (settings.saveStream && settings.streamSaver) {
        delete streamSaver;
        // Ownership passes only when saveStream is set. The copy's pointer is nulled below,
        // leaving streamSaver as the one to delete.
        streamSaver = settings.streamSaver;
    }
    settings.streamSaver = nullptr;
    if (settings.frameDecimation < 1) {
        setError("frameDecimation must be at least 1");
        return false;
    }
    if (settings.maxQueuedFrames < 1) {
        setError("maxQueuedFrames must be at least 1");
        return false;
    }
    if (!formatContext) {
        setError(ffmpegErrorText(AVERROR(ENOMEM)));
        return false;
    }
    return true;
}

bool PooledDecoder::initSaver()
{
    if (!settings.saveStream)
        return true;
    if (!streamSaver)
        return false;
    return streamSaver->initFormatContext(formatContext);
}

void PooledDecoder::markInitialised()
{
    setError("no error");
    setState(StateStopped);
}

AVStream *PooledDecoder::loopVideoStream(const char *loopName)
{
    qDebug() << (std::string(loopName) + "::decodeThread started.").c_str();
    const int index = findFirstVideoStream(formatContext);
    if (index < 0 || !codecContext) {
        setError("video stream not find");
        setState(StateError);
        return nullptr;
    }
    return formatContext->streams[index];
}

int PooledDecoder::decode(const AVPacket *packet, const std::function<void(AVFrame *)> &onPicture)
{
    int result = avcodec_send_packet(codecContext, packet);
    // AVERROR_EOF means draining had already begun; pictures still inside are fetched all the
    // same.
    if (result < 0 && result != AVERROR_EOF)
        return result;
    for (;;) {
        // A new frame for each picture, since onPicture keeps the one it gets; the frame left
        // unfilled at the end is freed here.
        AVFrame *picture = av_frame_alloc();
        if (!picture)
            return AVERROR(ENOMEM);
        result = avcodec_receive_frame(codecContext, picture);
        if (result < 0) {
            av_frame_free(&picture);
            // AVERROR(EAGAIN) means the codec wants more input, AVERROR_EOF that it is drained;
            // both are normal ends. Reading this far each time leaves room for the next packet.
            return (result == AVERROR(EAGAIN) || result == AVERROR_EOF) ? 0 : result;
        }
        onPicture(picture);
    }
}

VideoFrame *PooledDecoder::wrapPicture(AVFrame *picture)
{
    // Flags of 0 let stream entries replace picture entries with the same key.
    av_dict_copy(&picture->metadata, formatContext->streams[videoStreamIndex]->metadata, 0);
    return new VideoFrame(picture, AVPixelFormat(picture->format));
}
