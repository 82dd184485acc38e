// The IR data stream: frames, start packets, stream parameters, curve and caller data.
#include "recorder_context.h"

#include "ir_json.h"
#include "ir_packet.h"
#include "media_codes.h"

#include <atomic>
#include <cstdio>
#include <cstring>

using irvideo::avErrorText;

namespace {

// Builds the packets of the IR data stream and hands them to the muxer. writeIr() stores a frame
// as it is or through the delta or range encoder, writeUserData() stores the caller's bytes, and
// the other packets describe the device, the stream and the curve. All go through
// writeIrPacketLocked(), which needs m_mutex held: the two public calls take it themselves, while
// init() and setIrStreamParams() already hold it. The counter below only numbers the log lines of
// written frames, for all recorders of the process together.
std::atomic<unsigned long long> g_irPacketsWritten{0};

} // namespace

bool QivraInfraredVideoRecorder::Context::writeIr(const QivraIrFrameData& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording || m_failed || m_irIndex < 0)
        return false;
    if (!m_started)
        return true;
    const QivraIrStreamParam& s = m_params.stream_param;
    // The frame's length in bytes: formats 1 and 2 give size in bytes, format 3 in units of 4
    // bytes, so 1000 becomes 4000. The product is taken in 64 bits, so it cannot overflow before
    // the limit check.
    int64_t raw = 0;
    if (s.data_format == 1 || s.data_format == 2)
        raw = frame.size;
    else if (s.data_format == 3)
        raw = int64_t(frame.size) * 4;
    if (raw < 0 || raw > irvideo::kMaxIrRawLength || (raw > 0 && frame.data == nullptr)) {
        std::fprintf(stderr, "ir frame size error %d\n", frame.size);
        return false;
    }
    const std::string text = m_objects.empty() ? std::string() : irvideo::analysisObjectsText(m_objects);

    const uint8_t* payload = frame.data;
    int64_t stored = raw;
    bool key = false;
    if (s.compress_format == 2 || s.compress_format == 3) {
        // The encoders read whole 16-bit values; the caller's bytes may lie anywhere.
        const int count = int(raw / 2);
        m_aligned.resize(size_t(count));
        if (count > 0)
            std::memcpy(m_aligned.data(), frame.data, size_t(count) * 2);
        int size = -1;
        if (s.compress_format == 2) {
            // The key request is spent on this one frame. Whether the packet is marked as key
            // follows the flag the encoder returns, not the request.
            const int force = m_keyPending ? 1 : 0;
            m_keyPending = false;
            int flag = 0;
            if (m_deltaEncoder)
                size = m_deltaEncoder->encode(m_aligned.data(), count, force, payload, flag);
            key = flag == 1;
        } else {
            if (m_rangeEncoder)
                size = m_rangeEncoder->encode(m_aligned.data(), count, payload);
            key = true;
        }
        // size is still -1 when there is no encoder for the code, so that case ends here as well.
        if (size < 1) {
            std::printf("ir data encode error\n");
            return false;
        }
        stored = size;
    } else if (s.compress_format != 0) {
        return true; // no payload for other codes: nothing of the frame reaches the file
    }
    const int r =
        writeIrPacketLocked(irvideo::kIrFrame, uint32_t(s.data_format), uint32_t(raw), payload, size_t(stored), text, key);
    if (r < 0) {
        std::fprintf(stderr, "write ir packet error:%s\n", avErrorText(r).c_str());
        return false;
    }
    std::fprintf(stderr, "write ir packet done.%llu\n", ++g_irPacketsWritten);
    return true;
}

// The bytes are stored as given, so raw and stored length are equal. Unlike writeIr() it does not
// wait for m_started; a failed recording is caught in writeIrPacketLocked().
void QivraInfraredVideoRecorder::Context::writeUserData(const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording || m_irIndex < 0 || data == nullptr || length <= 0)
        return;
    const int r = writeIrPacketLocked(irvideo::kIrUserData, 0, uint32_t(length), data, size_t(length), "", false);
    if (r < 0)
        std::fprintf(stderr, "write ir packet error:%s\n", avErrorText(r).c_str());
}

void QivraInfraredVideoRecorder::Context::writeStartPacketsLocked()
{
    if (!m_device.device_name.empty()) {
        const std::string text = irvideo::deviceInfoText(m_device);
        writeIrPacketLocked(irvideo::kIrDeviceInfo, 0, uint32_t(text.size()),
                            reinterpret_cast<const uint8_t*>(text.data()), text.size(), "", false);
    }
    writeStreamParamPacketsLocked();
}

// Also runs when the parameters change during a recording, which puts the new ones in the stream
// ahead of the frames that follow. Without a device name the parameter text is left out, but a
// curve is still written.
void QivraInfraredVideoRecorder::Context::writeStreamParamPacketsLocked()
{
    if (!m_device.device_name.empty()) {
        const std::string text = irvideo::streamParamsText(m_params);
        writeIrPacketLocked(irvideo::kIrStreamParams, 0, uint32_t(text.size()),
                            reinterpret_cast<const uint8_t*>(text.data()), text.size(), "", false);
    }
    const QivraIrCurveParam& curve = m_params.curve_param;
    if (curve.curve_data != nullptr) {
        // Curve values are 16 bits wide, so 256 of them take 512 bytes. setIrStreamParams() sets a
        // length that is not positive to 0, so the cast does not turn a negative one into a huge
        // size.
        const size_t bytes = size_t(curve.curve_data_length) * 2;
        writeIrPacketLocked(irvideo::kIrCurve, 0, uint32_t(bytes), reinterpret_cast<const uint8_t*>(curve.curve_data),
                            bytes, "", false);
    }
}

// Returns the muxer's result. Every IR packet carries the time of the last video packet.
int QivraInfraredVideoRecorder::Context::writeIrPacketLocked(uint32_t kind, uint32_t dataType, uint32_t rawLength,
                                                             const uint8_t* payload, size_t storedLength,
                                                             const std::string& text, bool key)
{
    const size_t size = irvideo::irPacketSize(storedLength, text.size());
    AVPacket* packet = av_packet_alloc();
    // av_new_packet() takes an int, so a larger size is refused before the narrowing cast.
    if (packet == nullptr || size > size_t(INT32_MAX) || av_new_packet(packet, int(size)) < 0) {
        av_packet_free(&packet);
        return AVERROR(ENOMEM);
    }
    irvideo::fillIrPacket(packet->data, kind, dataType, rawLength, payload, storedLength, text);
    packet->stream_index = m_irIndex;
    // m_lastVideoPts counts in ticks of the video stream: 30000 at 1/30000 becomes 90000 at
    // 1/90000. Both time bases are read from the streams, since writing the header can change
    // them.
    packet->pts = packet->dts = av_rescale_q(m_lastVideoPts, m_format->streams[m_videoIndex]->time_base,
                                             m_format->streams[m_irIndex]->time_base);
    // The MP4 reader drops a sample that starts where its track's edit list ends; with a
    // duration of 0 the last IR packet (and all packets at the time of the last one) would
    // never be read back.
    packet->duration = 1;
    if (key)
        packet->flags |= AV_PKT_FLAG_KEY;
    if (m_failed || !holdRoom(packet, false)) {
        av_packet_free(&packet);
        return AVERROR(m_cut ? ENOSPC : EIO);
    }
    int r = av_interleaved_write_frame(m_format, packet);
    av_packet_free(&packet);
    // The muxer can report success while the I/O context holds an error from buffered output; that
    // error then becomes the result.
    if (r >= 0 && !written(r))
        r = m_format->pb->error < 0 ? m_format->pb->error : AVERROR(EIO);
    return r;
}
