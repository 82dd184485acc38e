/*
 * Runs the decode loop for live input: a packet is read, joined with the slices that belong to it,
 * filtered, saved if wanted and decoded, and its pictures are queued or dropped. finishInit
 * prepares the stream, codec and saver that the loop relies on. A stop is noticed by polling the
 * state between packets and between read retries. Failures that end the loop set failed, which
 * selects the final state once draining, the loopEnded hook and the frame count are done.
 */
#include "livedecoder.h"

#include "ffmpegutil.h"

#include <QDateTime>

#include <cmath>
#include <cstring>
#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/time.h>
}

LiveDecoder::LiveDecoder(const char *name, Rules rules) : PooledDecoder(name), rules(rules)
{
}

LiveDecoder::~LiveDecoder()
{
    // The loop runs this class's code on its members, so it is ended here; the base destructor
    // runs only after those members are gone.
    endLoop();
}

bool LiveDecoder::finishInit()
{
    if (!readStreamInfo() || !findVideoStream() || !openCodec())
        return false;
    fillProperty(true, 0);
    rateUnknown = !hasUsableRate(formatContext->streams[videoStreamIndex]);
    if (rateUnknown)
        qDebug() << className << "stream states no frame rate; measuring it from the timestamps";
    if (!initSaver())
        return false;
    markInitialised();
    return true;
}

bool LiveDecoder::stopRequested() const
{
    const _Decode_State_ state = currentState();
    return state != StateRunning && state != StatePaused;
}

namespace {

// No picture of a camera is larger; slices beyond it are not joined.
constexpr int kMaxPictureBytes = 32 << 20;

// Appends the data of next to packet; false when packet cannot grow.
bool appendPacket(AVPacket *packet, const AVPacket *next)
{
    // Kept because av_grow_packet raises packet->size, and the new data belongs behind the old
    // end.
    const int size = packet->size;
    // Subtracting avoids overflow of the sum: with 30 MiB held, up to 2 MiB more is accepted.
    if (next->size > kMaxPictureBytes - size)
        return false;
    // The data may be shared with other references, so it is made writable first. Growing can move
    // it, so packet->data is read only afterwards.
    if (av_packet_make_writable(packet) < 0 || av_grow_packet(packet, next->size) < 0)
        return false;
    std::memcpy(packet->data + size, next->data, size_t(next->size));
    // The joined picture is a key frame as soon as one of its slices is marked so.
    packet->flags |= next->flags & AV_PKT_FLAG_KEY;
    return true;
}

} // namespace

// Takes the mean over 24 intervals between 25 packets. With a 90 kHz time base and steps of 3600,
// that is 86400 / 90000 = 0.96 s, and 24 / 0.96 = 25 frames a second.
void LiveDecoder::measureRate(const AVPacket *packet, const AVStream *stream)
{
    // Decoding timestamps come first because they rise in packet order, while presentation
    // timestamps jump back and forth when pictures are reordered.
    const int64_t timestamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (timestamp == AV_NOPTS_VALUE)
        return;
    if (timestampCount++ == 0) {
        firstTimestamp = timestamp;
        return;
    }
    constexpr int64_t kPackets = 25;
    if (timestampCount < kPackets)
        return;
    const double seconds = double(timestamp - firstTimestamp) * av_q2d(stream->time_base);
    // A clock that stood still or jumped back gives no usable span, so the next timestamp starts a
    // new measurement.
    if (seconds <= 0.0) {
        timestampCount = 0;
        return;
    }
    const double rate = double(timestampCount - 1) / seconds;
    if (rate > 0.0 && rate <= kMaxFrameRate) {
        VideoProperty value = videoProperty();
        value.fps = std::round(rate * 1000.0) / 1000.0;
        setProperty(value);
    }
    // Measuring ends here even if the rate was out of range; the property then keeps the fps it
    // had.
    rateUnknown = false;
}

bool LiveDecoder::processPacket(const AVPacket *packet)
{
    // Saving comes before decoding, so a packet reaches the saver even when the decoder rejects
    // it.
    if (savingStream())
        streamSaver->writeVideoPacket(packet);
    const int result = decode(packet, [this](AVFrame *picture) { onPicture(picture, true); });
    if (result < 0) {
        setError(ffmpegErrorText(result));
        if (rules.decodeErrorsEnd) {
            failed = true;
            return false;
        }
        qDebug() << ffmpegErrorText(result).c_str();
    }
    return true;
}

// Each path either passes the picture to wrapPicture or frees it. pictureCounter also counts
// dropped pictures, so frameIndex keeps their place: after a first key picture with index 0, a
// frameDecimation of 3 queues indexes 3, 6 and 9. frameDecimation is a divisor and must not be 0.
void LiveDecoder::onPicture(AVFrame *picture, bool bounded)
{
    if (firstPicturePending) {
        // The key frame's picture opens the run whatever the interval and the queue hold.
        firstPicturePending = false;
        VideoFrame *frame = wrapPicture(picture);
        frame->frameIndex = 0;
        frameQueue.push(frame);
        pictureCounter = 1;
        return;
    }
    if (++intervalCounter % settings.frameDecimation == 0) {
        intervalCounter = 0;
        // While draining, bounded is false, so the last pictures are queued even beyond
        // maxQueuedFrames.
        if (!bounded || int64_t(frameQueue.size()) < settings.maxQueuedFrames) {
            VideoFrame *frame = wrapPicture(picture);
            frame->frameIndex = pictureCounter;
            frameQueue.push(frame);
        } else {
            av_frame_free(&picture);
        }
    } else {
        av_frame_free(&picture);
    }
    ++pictureCounter;
}

void LiveDecoder::decodeThread()
{
    const AVStream *stream = loopVideoStream(className);
    if (!stream)
        return;
    AVPacket *packet = av_packet_alloc();
    pictureCounter = 0;
    intervalCounter = 0;
    firstPicturePending = false;
    failed = false;
    timestampCount = 0;
    bool run = true;

    // Reads one packet, sleeping through "try again"; false ends the input (stop or failure).
    AVPacket *lookahead = av_packet_alloc();
    bool haveLookahead = false;
    bool inputEnded = false;
    const auto readRaw = [&](AVPacket *into) -> bool {
        for (;;) {
            const int result = av_read_frame(formatContext, into);
            if (result >= 0)
                return true;
            if (result == AVERROR(EAGAIN)) {
                av_usleep(10000);
                if (stopRequested())
                    break;
                continue;
            }
            // An error after a stop request is taken as part of stopping and not reported.
            // Otherwise any error but "try again", end of file included, makes the loop end in
            // StateError.
            if (!stopRequested()) {
                setError(ffmpegErrorText(result));
                failed = true;
            }
            break;
        }
        inputEnded = true;
        return false;
    };
    // The next packet, one picture per video packet: slices of a picture that the demuxer
    // hands out one by one (one after the other, with the same timestamps) are joined, so
    // that neither the decoder nor the saver takes a slice for a picture. False ends the loop.
    const auto readPacket = [&]() -> bool {
        // The packet that ended the previous join comes first, even if the input has ended since.
        if (haveLookahead) {
            av_packet_move_ref(packet, lookahead);
            haveLookahead = false;
        } else if (inputEnded || !readRaw(packet)) {
            return false;
        }
        // Missing timestamps would compare equal to each other and join unrelated pictures, so
        // such packets go out as they are, like those of other streams.
        if (packet->stream_index != stream->index || packet->pts == AV_NOPTS_VALUE)
            return true;
        // A picture is complete only when a different packet follows or the input ends. Slices
        // with timestamps 3600, 3600 and 7200 give one joined packet, and the third waits in
        // lookahead for the next call.
        while (!inputEnded && readRaw(lookahead)) {
            if (lookahead->stream_index == packet->stream_index && lookahead->pts == packet->pts
                && lookahead->dts == packet->dts && appendPacket(packet, lookahead)) {
                av_packet_unref(lookahead);
                continue;
            }
            haveLookahead = true;
            break;
        }
        return true;
    };

    if (rules.waitForKeyFrame) {
        for (;;) {
            if (stopRequested() || !readPacket()) {
                run = false;
                break;
            }
            if (packet->stream_index == stream->index && (packet->flags & AV_PKT_FLAG_KEY))
                break;
            // Skipped packets still serve to measure the rate.
            if (rateUnknown && packet->stream_index == stream->index)
                measureRate(packet, stream);
            av_packet_unref(packet);
        }
        if (run) {
            firstPicturePending = true;
            run = processPacket(packet);
        }
    }

    while (run) {
        // Releasing at the top covers each path that comes back here, the continue statements
        // included.
        av_packet_unref(packet);
        const _Decode_State_ state = currentState();
        if (state == StatePaused) {
            av_usleep(20000);
            continue;
        }
        if (state != StateRunning)
            break;
        // stopTime is in milliseconds since the epoch, and 0 or less means no limit. Reaching it
        // leaves failed unset, so the run ends in StateFinished.
        if (settings.stopTime > 0 && QDateTime::currentMSecsSinceEpoch() >= settings.stopTime)
            break;
        if (!readPacket())
            break;
        if (packet->stream_index != stream->index)
            continue;
        if (rateUnknown)
            measureRate(packet, stream);
        if (!acceptPacket(packet))
            continue;
        run = processPacket(packet);
    }

    if (rules.drainAtEnd) {
        // A null packet makes the codec give out the pictures it still holds. This also runs after
        // a failure or a stop.
        const int result = decode(nullptr, [this](AVFrame *picture) { onPicture(picture, false); });
        if (result < 0) {
            setError(ffmpegErrorText(result));
            failed = true;
        }
    }
    av_packet_free(&packet);
    av_packet_free(&lookahead);
    // Everything the caller may look at is in place before the final state shows.
    loopEnded();
    setFrameCount(pictureCounter);
    setState(failed ? StateError : StateFinished);
    qDebug() << (std::string(className) + "::decodeThread finished.").c_str();
}
