/*
 * Plays a recorded IR video file through a QivraInfraredVideoDecoder and passes pictures, sound,
 * IR frames and states on to the caller's callbacks. open() runs the decoder twice: a probe
 * without callbacks collects the facts of the file, then a second run with callbacks plays it. The
 * static callbacks get the object back from their user pointer, so the decoder has to end before
 * the object does. IR frames and side data go to handlers of the object, whose standard exceptions
 * are caught before they reach the decoder.
 */
#include "video_mp4.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cstdio>
#include <cstring>
#include <exception>

namespace va {

namespace {

// Sound is delivered as interleaved 16-bit samples at the stream's rate, mono streams as
// mono and all others as stereo.
QivraVideoDecodeOptions decodeOptions(int streamChannels = 2)
{
    QivraVideoDecodeOptions o;
    o.pixelFormat = QIVRA_PIX_RGB24;
    o.sampleFormat = QIVRA_SAMPLE_S16;
    o.sampleRate = 44100;
    o.channels = streamChannels == 1 ? 1 : 2;
    return o;
}

IRVideoMP4* sourceOf(void* user) { return static_cast<IRVideoMP4*>(user); }

} // namespace

std::string readVideoDeviceType(const std::string& path)
{
    AVFormatContext* format = nullptr;
    // A failed open frees the context itself, so the early return has nothing to close.
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return std::string();
    std::string type;
    // The copy ends at the closing zero or after 49 characters, whichever comes first: a value of
    // 60 characters keeps its first 49.
    if (const AVDictionaryEntry* e = av_dict_get(format->metadata, "Qivra Device Type", nullptr, 0))
        type.assign(e->value, strnlen(e->value, 49));
    avformat_close_input(&format);
    return type;
}

IRVideoMP4::IRVideoMP4() = default;

IRVideoMP4::~IRVideoMP4()
{
    // Comes first because the decoder's callbacks hold this object as their user pointer and must
    // not meet it half reset.
    stopDecoder();
    resetFrameState();
    resetMembers();
    m_calibration.clear();
}

// Puts these fields back to the values they are declared with, so that the lens, gear, range and
// parameter line remembered from one file do not carry over to the next.
void IRVideoMP4::resetMembers()
{
    m_lastLens = m_lastGear = m_lastRange = -1;
    m_streamParamsPending = true;
    m_paramLineLength = -1;
    m_paramLinePosition = 1;
}

void IRVideoMP4::stopDecoder()
{
    if (!m_decoder)
        return;
    // While m_running is false the stop is skipped and the decoder is only cleared and freed.
    // m_decoder is null afterwards, so a second call returns at once and open() creates a new
    // decoder.
    if (m_running)
        m_decoder->stopVideoDecode();
    m_decoder->clear();
    m_decoder.reset();
}

int IRVideoMP4::open(const char* path)
{
    // Checked before anything else, so a refused path leaves a file that is already playing
    // untouched.
    if (path == nullptr || *path == '\0')
        return VideoStatusEmptySource;
    if (m_running)
        close();
    m_path = path;
    if (!m_decoder)
        m_decoder.reset(new QivraInfraredVideoDecoder);

    // Probe run, without callbacks: the facts of the file.
    m_decoder->setVideoFilePath(m_path.c_str());
    m_decoder->setDecodeOptions(decodeOptions());
    m_streamParamsPending = true;
    // Each failure from here on goes through stopDecoder(), so an error code never leaves a
    // decoder behind.
    if (!m_decoder->startVideoDecode()) {
        stopDecoder();
        return VideoStatusOpenFailed;
    }
    m_running = true;
    // Opens the file once more, apart from the decoder, to read its metadata. A file without a
    // device type is refused even when it decodes.
    m_deviceType = readVideoDeviceType(m_path);
    if (m_deviceType.empty()) {
        stopDecoder();
        return VideoStatusOpenFailed;
    }
    // The changes go into a copy and take effect only with setAttributeParam() below, so a file
    // refused for its duration does not alter the object's attributes.
    VideoAttributeParam attribute = getAttributeParam();
    // The zeros fill the rest of the field after a shorter name; a longer name is cut to the
    // field's size.
    std::memset(attribute.cameraModel, 0, sizeof attribute.cameraModel);
    std::memcpy(attribute.cameraModel, m_deviceType.data(), std::min(m_deviceType.size(), sizeof attribute.cameraModel));
    m_duration = m_decoder->getVideoDuration();
    if (m_duration <= 0) {
        stopDecoder();
        return VideoStatusOpenFailed;
    }
    const VideoStreamParams video = m_decoder->getVideoStreamParams();
    m_videoWidth = video.width;
    m_videoHeight = video.height;
    attribute.width = video.width;
    attribute.height = video.height;
    m_frameRate = video.frameRate;
    std::memcpy(m_timingReserved, video.timingReserved, sizeof m_timingReserved);
    setAttributeParam(attribute);
    // The format of the blocks handed out, not the stream's own (AAC decodes to planar float).
    const AudioStreamParams audio = m_decoder->getAudioStreamParams();
    m_audioPresent = m_decoder->hasAudioStream();
    if (m_audioPresent) {
        // A six-channel stream is announced as 2 channels and a mono stream as 1, which is what
        // the playing run is asked to deliver.
        const QivraVideoDecodeOptions delivered = decodeOptions(audio.channels);
        m_sampleFormat = delivered.sampleFormat;
        m_sampleRate = audio.sampleRate;
        m_channels = delivered.channels;
    } else {
        m_sampleFormat = audio.sampleFormat;
        m_sampleRate = audio.sampleRate;
        m_channels = audio.channels;
    }
    // Has to be set before the playing run: irFramesFitPictures() takes false to mean that there
    // is nothing to compare.
    m_measurePresent = m_decoder->hasIrDataStream();
    m_streamFormat = m_measurePresent ? StreamFormatFileWithIr : StreamFormatFile;
    // The facts are all read by now, and the probe has to end before the same decoder is given
    // callbacks and started again.
    if (!m_decoder->stopVideoDecode()) {
        stopDecoder();
        return VideoStatusOpenFailed;
    }

    // Playing run.
    m_decoder->setVideoFilePath(m_path.c_str());
    // For a file with sound m_channels is already 1 or 2, so decodeOptions() returns the same
    // count that was announced above.
    m_decoder->setDecodeOptions(decodeOptions(m_channels));
    QivraDecoderCallbacks callbacks;
    callbacks.onVideoFrame = &IRVideoMP4::onVideoFrame;
    callbacks.onAudioFrame = &IRVideoMP4::onAudioFrame;
    callbacks.onIrFrame = &IRVideoMP4::onIrFrame;
    callbacks.onStreamInfo = nullptr;
    callbacks.onUserCustomData = &IRVideoMP4::onUserCustomData;
    callbacks.onError = &IRVideoMP4::onDecoderError;
    callbacks.onState = &IRVideoMP4::onDecoderState;
    // Installed only now, so the caller receives no pictures, sound or states from the probe.
    m_decoder->setDecoderCallbacks(callbacks, this);
    if (m_decoder->startVideoDecode())
        return 0;
    stopDecoder();
    return VideoStatusOpenFailed;
}

int IRVideoMP4::close()
{
    stopDecoder();
    resetFrameState();
    resetMembers();
    return 0;
}

int IRVideoMP4::pause()
{
    if (!m_decoder || !m_decoder->pause())
        return VideoStatusPauseFailed;
    // The decoder reports no pause of its own.
    mapDecoderState(2);
    return 0;
}

int IRVideoMP4::resume()
{
    if (!m_decoder || !m_decoder->resume())
        return VideoStatusResumeFailed;
    // 3 is the first number that mapDecoderState(2) passes on for a pause. When the state has
    // already moved on from it, resuming reports nothing more.
    if (m_videoState == 3)
        mapDecoderState(1);
    return 0;
}

int IRVideoMP4::seek(int64_t microseconds)
{
    if (!m_decoder || !m_decoder->seek(microseconds))
        return VideoStatusSeekFailed;
    return 0;
}

void IRVideoMP4::nextFrame()
{
    // Steps go by IR frame, not by picture; without a decoder the call does nothing.
    if (m_decoder)
        m_decoder->nextIrFrame();
}

void IRVideoMP4::prevFrame()
{
    if (m_decoder)
        m_decoder->prevIrFrame();
}

void IRVideoMP4::setSpeedRate(double factor)
{
    // The factor is not kept here: set while there is no decoder, it is lost, and speedRate()
    // answers kNoSpeed.
    if (m_decoder)
        m_decoder->setSpeedRate(factor);
}

double IRVideoMP4::speedRate() const { return m_decoder ? m_decoder->speedRate() : kNoSpeed; }

// Turns a decoder state from -1 to 3 into three numbers for reportStates(): the state plus 1, plus
// 11 and plus 6. State 2, for example, gives 3, 13 and 8. Other states are ignored, and nothing is
// reported without a state callback or while m_quiet is set.
void IRVideoMP4::mapDecoderState(int state)
{
    if (m_callbacks.stateCallback == nullptr)
        return;
    if (m_quiet)
        return;
    switch (state) {
    case -1: reportStates(0, 10, 5); break;
    case 0: reportStates(1, 11, 6); break;
    case 1: reportStates(2, 12, 7); break;
    case 2: reportStates(3, 13, 8); break;
    case 3: reportStates(4, 14, 9); break;
    default: break;
    }
}

void IRVideoMP4::onVideoFrame(QivraVideoFrameData* frame, void* user)
{
    IRVideoMP4* s = sourceOf(user);
    if (s == nullptr || frame == nullptr || s->m_callbacks.videoFrameCallback == nullptr)
        return;
    // The decoder's own buffer is handed on without a copy.
    s->m_callbacks.videoFrameCallback(frame->data, frame->width, frame->height, frame->timestamp,
                                      s->m_callbacks.userData);
}

void IRVideoMP4::onAudioFrame(QivraAudioFrameData* frame, void* user)
{
    IRVideoMP4* s = sourceOf(user);
    if (s == nullptr || frame == nullptr || s->m_callbacks.audioFrameCallback == nullptr)
        return;
    s->m_callbacks.audioFrameCallback(frame->data, frame->dataSize, frame->timestamp, s->m_callbacks.userData);
}

// The decode thread must not end on a failure of one frame (a failed lock or allocation):
// the frame is dropped.
void IRVideoMP4::onIrFrame(QivraIrFrameData* frame, void* user)
{
    IRVideoMP4* s = sourceOf(user);
    if (s == nullptr || frame == nullptr)
        return;
    try {
        s->handleIrFrame(*frame);
    } catch (const std::exception& e) {
        std::printf("IR frame dropped: %s\n", e.what());
    }
}

// Unknown sizes count as fitting: without a decoder, without IR data or with a width or height of
// 0 the answer is true. IR frames of 640x512 in a video of 1280x1024 give false, since both
// dimensions must be equal and no scaling is tried.
bool IRVideoMP4::irFramesFitPictures() const
{
    if (!m_decoder || !m_measurePresent)
        return true;
    const QivraIrStreamParam& p = m_decoder->getIrStreamParams().stream_param;
    if (p.ir_video_width <= 0 || p.ir_video_height <= 0)
        return true;
    if (p.ir_video_width == m_videoWidth && p.ir_video_height == m_videoHeight)
        return true;
    std::printf("IR frames of %dx%d in a video of %dx%d cannot be measured\n", p.ir_video_width, p.ir_video_height,
                m_videoWidth, m_videoHeight);
    return false;
}

void IRVideoMP4::onUserCustomData(uint8_t* data, int32_t length, void* user)
{
    IRVideoMP4* s = sourceOf(user);
    if (s == nullptr)
        return;
    // One unreadable packet must not end the playback, so the exception stops here and only that
    // packet's parameters are lost.
    try {
        s->readStreamParamJson(data, length);
    } catch (const std::exception& e) {
        std::printf("Stream parameters dropped: %s\n", e.what());
    }
}

void IRVideoMP4::onDecoderError(int32_t code, const char* text, void* user)
{
    if (user == nullptr)
        return;
    std::printf("Decoder error, code:%d, string:%s", code, text != nullptr ? text : "");
    // The message has no line end, so a line-buffered output would hold it back without the flush.
    std::fflush(stdout);
}

void IRVideoMP4::onDecoderState(int32_t state, void* user)
{
    IRVideoMP4* s = sourceOf(user);
    if (s != nullptr)
        s->mapDecoderState(state);
}

} // namespace va
