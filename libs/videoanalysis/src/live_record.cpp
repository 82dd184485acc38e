// Recording a live camera: the radiometric IR video file (path + ".irqz"), the plain MP4
// (path + ".mp4") or both. Pictures are written as the camera sent them, audio as PCM for
// the recorder to encode, IR frames by the frame delivery.
#include "video_live.h"

#include "model_table.h"
#include "stream_param_json.h"

#include <QivraInfraredVideoRecorder.h>
#include <QivraThermometry.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace va {

namespace {

// Whole milliseconds scaled to microseconds, so the result is a multiple of 1000: 12.3456 s gives
// 12345000.
int64_t wallClockMicros()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() * 1000;
}

std::string withExtension(const std::string &path, const char *extension)
{
    char buffer[260] = {};
    std::snprintf(buffer, sizeof buffer, "%s%s", path.c_str(), extension);
    return buffer;
}

} // namespace

// irData is false for the plain MP4, so that file never announces an IR track. For the other file
// the track also needs m_measurePresent. Without audio the input kind and sample format are -1.
QivraVideoRecordOptions IRVideoKRtsp::recordOptions(bool irData) const
{
    QivraVideoRecordOptions o;
    o.pixelFormat = 40;
    o.width = m_videoWidth;
    o.height = m_videoHeight;
    o.frameRate = recordFrameRate();
    std::memcpy(o.timingReserved, m_timingReserved, sizeof o.timingReserved);
    o.audioPresent = m_audioPresent;
    if (m_audioPresent) {
        o.audioInputKind = 10;
        o.sampleFormat = m_sampleFormat;
        o.sampleRate = m_sampleRate;
        o.channels = m_channels;
    } else {
        o.audioInputKind = -1;
        o.sampleFormat = -1;
    }
    o.irDataPresent = irData && m_measurePresent;
    return o;
}

// The length counts 16-bit values, not bytes. For tcore models the scene blobs are added, rounded
// up to whole picture rows. With a width of 640 and 5000 blob bytes, 5012 bytes over rows of 1280
// bytes make 4 rows, so 2560 values are added to paramLineCount().
int32_t IRVideoKRtsp::headerLength()
{
    const int32_t lineCount = paramLineCount();
    if (modelFamily(m_deviceType, false) != ModelFamily::Tcore || m_videoWidth <= 0)
        return lineCount;
    TcoreSceneData scene{};
    GetTcoreScene(m_temperatureHandle, scene);
    // The 12 extra bytes match the three int32 byte counts that readSceneBlocks expects in front
    // of the blobs. Negative lengths count as 0, and the sum is 64-bit so that large lengths
    // cannot overflow it.
    const int64_t bytes = int64_t(std::max(scene.blob0Length, 0)) + std::max(scene.blob1Length, 0)
                          + std::max(scene.blob2Length, 0) + 12;
    // The blobs are freed here because only their lengths are needed. The scene starts zeroed, so
    // a blob that was not filled is null, which free accepts.
    for (unsigned char *blob : {scene.blob0, scene.blob1, scene.blob2})
        std::free(blob);
    const int64_t rowBytes = 2 * int64_t(m_videoWidth);
    const int64_t rows = (bytes + rowBytes - 1) / rowBytes;
    return int32_t(lineCount + rows * m_videoWidth);
}

// Takes the first usable rate: m_frameRate, then the stream's average rate, then its r_frame_rate,
// and 25 if none fits. The limits (above 0, at most 1000) keep the frame time in
// recordPresentationTime between 1000 microseconds and a finite value.
double IRVideoKRtsp::recordFrameRate() const
{
    const auto usable = [](double rate) { return rate > 0.0 && rate <= 1000.0; };
    if (usable(m_frameRate))
        return m_frameRate;
    if (m_pictureInput != nullptr && m_pictureIndex >= 0) {
        const AVStream *stream = m_pictureInput->streams[m_pictureIndex];
        for (const AVRational rate : {stream->avg_frame_rate, stream->r_frame_rate}) {
            if (rate.num > 0 && rate.den > 0 && usable(av_q2d(rate)))
                return av_q2d(rate);
        }
    }
    return 25.0;
}

// Turns the packet's time into microseconds on a time line that keeps moving forward. At 25 frames
// per second a frame lasts 40000. If the last time was 1000000 and the packet says 9000000, the
// offset becomes -7960000 and the result 1040000; the next packet at 9040000 then gives 1080000
// without another correction.
int64_t IRVideoKRtsp::recordPresentationTime(const AVPacket *packet)
{
    const int64_t frameTime = int64_t(1000000.0 / recordFrameRate());
    // A packet without a presentation time gets the elapsed wall clock time instead. Otherwise the
    // stream's time base is converted: 90000 ticks of 1/90000 s give 1000000.
    int64_t time = packet->pts == AV_NOPTS_VALUE
                       ? m_recordElapsed
                       : av_rescale_q(packet->pts, AVRational{m_timeBaseNum, m_timeBaseDen}, AVRational{1, 1000000});
    time += m_recordTimeOffset;
    if (m_recordLastTime >= 0) {
        // At 25 frames per second a step of 15000 is below half a frame and is stretched to 40000,
        // while a step of 25000 is kept as it is. Only the large jumps change the offset.
        const int64_t step = time - m_recordLastTime;
        if (step < -1000000 || step > 2000000) {
            // A jump of the stream's clock: the time line goes on one frame later.
            m_recordTimeOffset += m_recordLastTime + frameTime - time;
            time = m_recordLastTime + frameTime;
        } else if (step < frameTime / 2) {
            // A repeated or backward time: one frame after the last.
            time = m_recordLastTime + frameTime;
        }
    }
    // The corrected time is kept, so the next step is measured from what the file received and not
    // from the camera's raw clock.
    m_recordLastTime = time;
    return time;
}

// The camera's own decoder configuration (SPS and PPS) describes the recorded pictures.
void IRVideoKRtsp::writeCameraH264Header(QivraInfraredVideoRecorder &recorder)
{
    if (m_pictureInput == nullptr || m_pictureIndex < 0)
        return;
    const AVCodecParameters *par = m_pictureInput->streams[m_pictureIndex]->codecpar;
    if (par->extradata != nullptr && par->extradata_size > 0)
        recorder.writeVideoH264Header(par->extradata, par->extradata_size);
}

// The recorder context must be initialised after the path, options, stream parameters and device
// info are set, and before the H.264 header and the JSON are handed over. False means no
// radiometric recorder is left.
bool IRVideoKRtsp::startRadiometricRecording(const std::string &path)
{
    if (!m_radiometricRecorder)
        m_radiometricRecorder.reset(new QivraInfraredVideoRecorder);
    QivraInfraredVideoRecorder &r = *m_radiometricRecorder;
    r.setVideoFilePath(withExtension(path, ".irqz").c_str());
    r.setRecordOptions(recordOptions(true));
    // Every field 0 but the frame layout.
    QivraIrStreamAllParams params;
    params.stream_param.ir_video_width = m_videoWidth;
    params.stream_param.ir_video_height = m_videoHeight;
    params.stream_param.ir_data_header_length = headerLength();
    // With 0 here, playback in IRVideoMP4::processIrFrame looks for the parameter area behind the
    // image instead of in front of it.
    params.stream_param.ir_data_header_type = 0;
    params.stream_param.data_format = 2;
    params.stream_param.compress_format = 3;
    r.setIrStreamParams(params);
    QivraDeviceInfo device;
    device.device_name = m_deviceType;
    r.setDeviceInfo(device);
    if (!r.initRecorderContext()) {
        // Dropped at once, so that finishRecorders does not try to finish a recorder that was
        // never initialised.
        m_radiometricRecorder.reset();
        return false;
    }
    writeCameraH264Header(r);
    StreamParamSources sources;
    for (const CameraMeasureContent &c : m_contents) {
        StreamParamContent s;
        s.gear = c.measureGear;
        s.lens = c.cameraLens;
        s.rangeIndex = c.rangeIndex;
        s.rangeMax = c.rangeMax;
        s.rangeMin = c.rangeMin;
        sources.contents.push_back(s);
    }
    for (const CameraMeasureCurve &c : m_curves) {
        StreamParamCurve s;
        s.gear = c.gear;
        s.lens = c.lens;
        s.tempRange = c.tempRange;
        s.curveLength = c.curveLength;
        s.data = c.area();
        sources.curves.push_back(std::move(s));
    }
    sources.hasPackages = !m_packages.empty();
    const std::string json = buildStreamParamJson(*this, sources);
    // The size is that of the text alone; the terminating zero is not counted.
    r.setIrUserCustomParams(reinterpret_cast<const uint8_t *>(json.data()), int(json.size()));
    return true;
}

// Follows the same order as the radiometric start, but without IR stream parameters and
// calibration JSON.
bool IRVideoKRtsp::startPlainRecording(const std::string &path)
{
    if (!m_plainRecorder)
        m_plainRecorder.reset(new QivraInfraredVideoRecorder);
    QivraInfraredVideoRecorder &r = *m_plainRecorder;
    r.setVideoFilePath(withExtension(path, ".mp4").c_str());
    r.setRecordOptions(recordOptions(false));
    QivraDeviceInfo device;
    device.device_name = m_deviceType;
    r.setDeviceInfo(device);
    if (!r.initRecorderContext()) {
        m_plainRecorder.reset();
        return false;
    }
    writeCameraH264Header(r);
    return true;
}

// Mode 0 records the radiometric file, 1 the plain MP4, any other value both. While a recording
// runs, a further call returns 0 and ignores its path and mode.
int IRVideoKRtsp::recordStart(const char *path, int mode)
{
    if (path == nullptr)
        return VideoStatusRecordFailed;
    if (m_recording)
        return 0;
    std::lock_guard<std::mutex> lock(m_recordMutex);
    // Files of an earlier recording are complete before a new one begins.
    finishRecorders();
    m_recordMode = mode;
    bool started = false;
    if (mode == 0) {
        started = startRadiometricRecording(path);
    } else if (mode == 1) {
        started = startPlainRecording(path);
    } else {
        // Both files must start. If the second one fails, the first is already open, and
        // finishRecorders below closes it.
        started = startRadiometricRecording(path) && startPlainRecording(path);
    }
    if (!started) {
        finishRecorders();
        return VideoStatusRecordFailed;
    }
    // Nothing is written before the next key frame, because pictures that depend on an earlier one
    // could not be decoded at the start of a file.
    m_waitKeyFrame = true;
    m_recordStart = 0;
    m_recordElapsed = 0;
    m_recordStatus = 0;
    m_timeBaseNum = 1;
    m_timeBaseDen = 1000000;
    // A negative value means no picture has been timed yet, so the first one is taken without a
    // step check.
    m_recordLastTime = -1;
    m_recordTimeOffset = 0;
    // Set last, after all the state that the writers read is in place.
    m_recording = true;
    return 0;
}

// The flag is cleared before the lock is taken, so a writer still waiting for the lock finds it
// cleared and leaves without writing. With no recorder open the result is 0.
int IRVideoKRtsp::recordStop()
{
    m_recording = false;
    // The writers hold the lock while they write: once it is ours, nothing is being written.
    std::lock_guard<std::mutex> lock(m_recordMutex);
    // A write that failed (a full disk) makes the stop fail, so the caller can tell the user.
    return finishRecorders() ? 0 : VideoStatusRecordFailed;
}

// Both callers already hold m_recordMutex; taking it here again would deadlock. A failure of one
// recorder does not keep the other from being finished and released.
bool IRVideoKRtsp::finishRecorders()
{
    bool whole = true;
    for (std::unique_ptr<QivraInfraredVideoRecorder> *r : {&m_radiometricRecorder, &m_plainRecorder}) {
        if (*r) {
            if (!(*r)->finishRecord()) {
                std::printf("a recording could not be written completely\n");
                whole = false;
            }
            r->reset();
        }
    }
    m_recordStatus = 0;
    return whole;
}

void IRVideoKRtsp::writePicturePacket(const AVPacket *packet)
{
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        if (!m_recording)
            return;
        if (m_waitKeyFrame) {
            if ((packet->flags & AV_PKT_FLAG_KEY) == 0)
                return;
            // The stream's time base replaces the microsecond default from recordStart before
            // recordPresentationTime first needs it.
            const AVRational tb = m_pictureInput->streams[m_pictureIndex]->time_base;
            m_timeBaseNum = tb.num;
            m_timeBaseDen = tb.den;
            m_recordStart = wallClockMicros();
            m_recordElapsed = 0;
            m_waitKeyFrame = false;
        } else {
            // Audio blocks use this value as their timestamp too, until the next picture moves it
            // on.
            m_recordElapsed = wallClockMicros() - m_recordStart;
        }
        QivraVideoFrameData frame;
        frame.pixelFormat = 40;
        frame.timestamp = m_recordElapsed;
        frame.presentationTime = recordPresentationTime(packet);
        frame.decodingTime = packet->dts;
        frame.width = m_videoWidth;
        frame.height = m_videoHeight;
        frame.dataSize = packet->size;
        frame.data = packet->data;
        // Mode 0 passes only this test, mode 1 only the next, and any other mode both.
        if (m_recordMode != 1 && m_radiometricRecorder)
            m_radiometricRecorder->writeVideoFrame(frame);
        if (m_recordMode != 0 && m_plainRecorder)
            m_plainRecorder->writeVideoFrame(frame);
    }
    // The early returns above skip this, so the bit is set only when recording was switched off
    // while this packet was being handled.
    if (!m_recording)
        m_recordStatus |= 1;
}

// Audio waits for the first key frame as well, so it does not begin before the picture.
void IRVideoKRtsp::writePcmBlock(int byteCount)
{
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        if (!m_recording || m_waitKeyFrame)
            return;
        QivraAudioFrameData block;
        block.inputKind = 10;
        block.timestamp = m_recordElapsed;
        block.sampleFormat = 1;
        block.sampleRate = 44100;
        block.channels = m_channels;
        // Samples per channel at two bytes each: 4096 bytes in stereo give 1024. A channel count
        // of 0 is treated as 1 to avoid dividing by zero.
        block.sampleCount = byteCount / (2 * std::max(m_channels, 1));
        block.dataSize = byteCount;
        block.data = m_pcmBuffer;
        if (m_recordMode != 1 && m_radiometricRecorder)
            m_radiometricRecorder->writeAudioFrame(block);
        if (m_recordMode != 0 && m_plainRecorder)
            m_plainRecorder->writeAudioFrame(block);
    }
    if (!m_recording)
        m_recordStatus |= 2;
}

} // namespace va
