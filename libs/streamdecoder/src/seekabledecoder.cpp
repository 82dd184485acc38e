/*
 * Decodes a local file in a loop and lets callers seek or step by setting atomic request flags,
 * which the loop picks up between packets. Each decoded picture passes handlePicture, which drops
 * what lies off a seek or step target and numbers the rest, and queuePicture, which hands it to
 * the frame queue. When the loop ends, flushPicture does the numbering for pictures the codec
 * still held. The rules chosen once in initDecoder decide which timestamps count and how strictly
 * a target is met.
 */
#include "seekabledecoder.h"

#include "ffmpegutil.h"

#include <QDebug>

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/time.h>
}

namespace {

constexpr int kIdleMicroseconds = 20000;

int64_t orZero(int64_t timestamp)
{
    return timestamp == AV_NOPTS_VALUE ? 0 : timestamp;
}

// The number of whole frames of the given rate in a time of the stream's time base, truncated
// toward zero. Exact: a time of 29 frames is frame 29, never 28.999... truncated to 28.
int64_t framesIn(int64_t time, AVRational timeBase, AVRational rate)
{
    // Computes time * timeBase * rate in integers: at time base 1/12800 and 25 frames per second,
    // time 14848 gives 14848 * 25 / 12800 = 29.
    return av_rescale_rnd(time, int64_t(timeBase.num) * rate.num, int64_t(timeBase.den) * rate.den,
                          AV_ROUND_ZERO);
}

// Frames of the stream as the decoder counts them; -1 when the duration is unknown.
int64_t streamFrameCount(const AVStream *stream, AVRational rate)
{
    if (stream->duration == AV_NOPTS_VALUE || stream->duration < 0 || stream->time_base.den <= 0)
        return -1;
    return framesIn(stream->duration, stream->time_base, rate);
}

} // namespace

SeekableDecoder::SeekableDecoder(const char *name, const char *loopName)
    : PooledDecoder(name), loopName(loopName)
{
}

SeekableDecoder::~SeekableDecoder()
{
    // The loop runs this class's decodeThread on this class's fields, so it has to end before they
    // are destroyed; a base destructor would run too late.
    endLoop();
}

bool SeekableDecoder::initDecoder(DecoderSettingsBase &given)
{
    if (!beginInit(given))
        return false;
    const int result = avformat_open_input(&formatContext, settings.source.c_str(), nullptr, nullptr);
    if (result < 0) {
        setError(ffmpegErrorText(result));
        return false;
    }
    if (!readStreamInfo() || !findVideoStream())
        return false;
    // The demuxer's name is known only once the input is open, and the rules picked from it decide
    // the frame rate and frame count below, so this order matters.
    if (!chooseRules(formatContext->iformat->name, rules))
        return false;
    if (!openCodec())
        return false;
    const AVStream *stream = formatContext->streams[videoStreamIndex];
    frameRate = streamFrameRateRational(stream, rules.presentationTime);
    fillProperty(rules.presentationTime, streamFrameCount(stream, frameRate));
    if (!initSaver())
        return false;
    markInitialised();
    return true;
}

bool SeekableDecoder::stop()
{
    // Only a running or paused decoder can be stopped; otherwise the call returns false without
    // waiting. The loop notices the new state at its next pass and still drains the codec before
    // it ends.
    if (!switchState(StateRunning, StateFinished) && !switchState(StatePaused, StateFinished))
        return false;
    waitForLoop();
    return true;
}

void SeekableDecoder::seek(int64_t microseconds)
{
    // A seek that the loop has not yet taken up wins; a further call is ignored until then.
    if (seekRequested.load())
        return;
    // The target is stored before the flag, so a loop that sees the flag also sees the target.
    seekTargetUs.store(microseconds);
    seekRequested.store(1);
}

// Discards the frames queued ahead, so that the earlier picture can come next. The loop takes the
// request up only while paused, and calls made before that have no further effect.
void SeekableDecoder::getLastFrame()
{
    if (stepBackRequested.load())
        return;
    frameQueue.clear();
    stepBackRequested.store(1);
}

void SeekableDecoder::getNextFrame()
{
    // A flag, not a counter: several calls before the loop looks make one step.
    stepForwardRequested.store(1);
}

bool SeekableDecoder::seekStream(const AVStream *stream, int64_t microseconds)
{
    // 1500000 microseconds in a time base of 1/1000 become 1500. The backward flag lands on a key
    // frame at or before the target, from which decoding can reach it; handlePicture drops the
    // pictures in between.
    const int64_t target = av_rescale_q(microseconds, AVRational {1, 1000000}, stream->time_base);
    if (av_seek_frame(formatContext, stream->index, target, AVSEEK_FLAG_BACKWARD) < 0) {
        qDebug() << "error while seeking";
        return false;
    }
    // Pictures still held by the codec belong to the old position.
    avcodec_flush_buffers(codecContext);
    return true;
}

void SeekableDecoder::decodeThread()
{
    const AVStream *stream = loopVideoStream(loopName);
    if (!stream)
        return;
    AVPacket *packet = av_packet_alloc();
    pictureCounter = 0;
    runningIndex = 0;
    const int64_t maxQueued = settings.maxQueuedFrames;
    constexpr int kMaxFailedReads = 100;
    int failedReads = 0;
    bool readGaveUp = false;

    for (;;) {
        if (seekRequested.load()) {
            seekStream(stream, seekTargetUs.load());
            seekTargetSeconds = double(seekTargetUs.load()) / 1000000.0;
            skipToSeekTarget = 1;
            // Cleared last: while it is set, a later seek() call changes nothing, so both reads of
            // the target above agree.
            seekRequested.store(0);
        }
        const _Decode_State_ state = currentState();
        if (state == StatePaused) {
            if (stepBackRequested.load()) {
                stepBackRequested.store(0);
                if (previousPts == INT64_MIN) {
                    // Nothing decoded yet: there is no frame to go back to.
                    continue;
                }
                // The step is a seek to a key frame before the wanted picture, followed by
                // decoding up to it; handlePicture ends it when the timestamp matches.
                stepBackTargetPts = previousPts;
                const int64_t microseconds =
                    int64_t(av_q2d(stream->time_base) * double(previousPts) * 1000000.0);
                seekStream(stream, microseconds);
                stepBackActive = 1;
            } else if (stepForwardRequested.load()) {
                stepForwardRequested.store(0);
                stepForwardActive = 1;
            } else if (!stepBackActive && !stepForwardActive && !(rules.exact && skipToSeekTarget)) {
                // Paused with nothing pending. An unfinished step skips this sleep and keeps the
                // loop decoding until handlePicture clears its flag.
                av_usleep(kIdleMicroseconds);
                continue;
            }
        } else if (state != StateRunning) {
            break;
        }
        // A full queue: wait (at most 20 ms) until the caller takes a frame, then look again.
        if (int64_t(frameQueue.size()) >= maxQueued) {
            frameQueue.waitForRoom(size_t(maxQueued), std::chrono::milliseconds(20));
            continue;
        }
        int result = av_read_frame(formatContext, packet);
        if (result == AVERROR_EOF)
            break;
        if (result < 0) {
            setError(ffmpegErrorText(result));
            qDebug() << (std::string(loopName) + "::decode error:").c_str()
                     << ffmpegErrorText(result).c_str();
            // A damaged file can fail the same read forever: give up after a run of failures.
            if (++failedReads >= kMaxFailedReads) {
                readGaveUp = true;
                break;
            }
            continue;
        }
        failedReads = 0;
        if (packet->stream_index != stream->index) {
            av_packet_unref(packet);
            continue;
        }
        result = decode(packet, [&](AVFrame *picture) { handlePicture(picture, stream); });
        // A packet that fails to decode does not end the loop; the error text is set and the next
        // packet is read.
        if (result < 0) {
            setError(ffmpegErrorText(result));
            qDebug() << (std::string(loopName) + "::decode error:").c_str()
                     << ffmpegErrorText(result).c_str();
        }
        // The saver gets the compressed packet, so this has to come before the unref. A packet
        // that failed to decode is passed on too.
        if (savingStream())
            streamSaver->writeVideoPacket(packet);
        av_packet_unref(packet);
    }

    // The null packet marks the end of the stream, so the codec gives out the pictures it held
    // back. This happens after every way out of the loop, a stop included.
    const int result = decode(nullptr, [&](AVFrame *picture) { flushPicture(picture, stream); });
    if (result < 0) {
        setError(ffmpegErrorText(result));
        setState(StateError);
    }
    av_packet_free(&packet);
    if (readGaveUp)
        setState(StateError);
    // An error state set before this point stays as the final state.
    if (currentState() != StateError)
        setState(StateFinished);
    qDebug() << (std::string(loopName) + "::decodeThread finished.").c_str();
}

// Owns picture: it is either freed here or passed on to queuePicture. A missing timestamp counts
// as 0.
void SeekableDecoder::handlePicture(AVFrame *picture, const AVStream *stream)
{
    const int64_t t = rules.presentationTime ? orZero(picture->pts) : orZero(picture->pkt_dts);
    const int64_t packetDuration = picture->pkt_duration;
    if (firstPts == -1)
        firstPts = t;
    if (rules.presentationTime) {
        if (rules.exact && frameDuration == -1)
            frameDuration = packetDuration;
        // The target of the next step back: a picture at 1000 lasting 40 gives 960. It stays put
        // during a step back, as the pictures decoded on the way would move it.
        if (!stepBackActive)
            previousPts = t - packetDuration;
    } else {
        // Without presentation times the duration is the distance between the first two differing
        // timestamps.
        if (frameDuration == -1 && t != firstPts)
            frameDuration = t - firstPts;
        if (!stepBackActive)
            previousPts = t - frameDuration;
    }

    const double timeBase = av_q2d(stream->time_base);
    const double seconds = double(t) * timeBase;
    bool keep = true;
    if (skipToSeekTarget) {
        // With pictures of 40 ms the tolerance is 30 ms. For a target of 1.00 s the picture at
        // 0.96 s is dropped under both rules; one at 1.04 s is dropped only under exact rules, and
        // otherwise ends the skipping.
        const bool far = std::fabs(seconds - seekTargetSeconds) > 0.75 * double(packetDuration) * timeBase;
        const bool drop = rules.exact ? far : (far && seekTargetSeconds > seconds);
        if (drop)
            keep = false;
        else
            skipToSeekTarget = 0;
    }
    if (stepBackActive) {
        if (t == stepBackTargetPts) {
            // Moves one picture further back, from 960 to 920 for a duration of 40, so that
            // repeated steps continue backwards.
            previousPts = rules.presentationTime ? t - packetDuration : t - frameDuration;
            stepBackActive = 0;
        } else {
            keep = false;
        }
    }
    stepForwardActive = 0;

    // With a decimation of 3, the pictures counted 1 and 2 are freed and the third is queued.
    // Pictures dropped for a seek or step are not counted, because the test of keep comes first.
    if (!keep || ++pictureCounter % settings.frameDecimation != 0) {
        av_frame_free(&picture);
        return;
    }
    pictureCounter = 0;
    int64_t index;
    if (rules.exact) {
        // Exact numbering counts from the first picture decoded: time 1000, first time 0 and
        // duration 40 give 25. A duration of zero or less cannot divide, so the frame rate is used
        // instead.
        if (frameDuration > 0)
            index = (t - firstPts) / frameDuration;
        else
            index = framesIn(t - firstPts, stream->time_base, frameRate);
    } else {
        index = framesIn(t, stream->time_base, frameRate);
    }
    // The number flushPicture continues from when the codec is drained.
    runningIndex = index + 1;
    queuePicture(picture, index);
}

void SeekableDecoder::flushPicture(AVFrame *picture, const AVStream *stream)
{
    if (++pictureCounter % settings.frameDecimation != 0) {
        av_frame_free(&picture);
        ++runningIndex;
        return;
    }
    pictureCounter = 0;
    // Drained pictures are numbered by counting on: after frame 40 come 41 and 42, and a picture
    // left out by decimation uses up its number. Only presentation times without exact rules
    // replace this with a number from the timestamp.
    int64_t index = runningIndex;
    if (rules.presentationTime && !rules.exact)
        index = framesIn(orZero(picture->pts), stream->time_base, frameRate);
    queuePicture(picture, index);
    ++runningIndex;
}

void SeekableDecoder::queuePicture(AVFrame *picture, int64_t index)
{
    VideoFrame *frame = wrapPicture(picture);
    frame->frameIndex = index;
    // With a frame count of 250, index 250 still passes and 251 is dropped.
    const int64_t frameCount = videoProperty().frameCount;
    // A file of unknown duration (frame count 0 or less) is never cut short.
    if (!rules.exact && frameCount > 0 && index > frameCount) {
        delete frame;
        return;
    }
    frameQueue.push(frame);
}

ContainerDecoder::ContainerDecoder(const char *name, const char *loopName, const char *container,
                                   bool presentationTime)
    : SeekableDecoder(name, loopName), container(container), presentationTime(presentationTime)
{
}

bool ContainerDecoder::chooseRules(const char *formatName, Rules &rules)
{
    // A demuxer's name can be a list, such as mov,mp4,m4a,3gp,3g2,mj2, so the container only has
    // to occur somewhere in it.
    if (!std::strstr(formatName, container)) {
        qDebug() << "input format not match:" << formatName << "vs" << container;
        return false;
    }
    rules.presentationTime = presentationTime;
    rules.exact = true;
    return true;
}
