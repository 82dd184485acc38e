// The live IR frames: reassembly and decoding, parameter lines by model family, calibration
// from the camera's lists, delivery to the caller and into a radiometric recording.
#include "video_live.h"

#include "base64.h"
#include "frame_param.h"
#include "model_table.h"
#include "param_area.h"

#include <IrFrameCodec.h>
#include <QivraInfraredVideoRecorder.h>
#include <QivraThermometry.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace va {

namespace {

int32_t& ex(VideoExtraParam& e, int n) { return extraField(e, n); }

// Unpacks bit fields. For Curve, word 26 = 43 gives range 43 & 7 = 3 and gear 43 >> 3 = 5. For
// Tcore, word 76 = 0x123 gives range 3 and lens 1; the gear is 2 from the word on long-distance
// models and the constant 2 on others. Other families keep the default keys.
SelectionKeys liveKeys(ModelFamily family, const ParamArea& a, bool longDistance)
{
    SelectionKeys k;
    if (family == ModelFamily::Curve) {
        k.range = int32_t(a.u(26) & 0x7);
        k.gear = int32_t((a.u(26) >> 3) & 0xF);
        k.lens = int32_t((a.u(70) >> 1) & 0xF);
    } else if (family == ModelFamily::Tcore) {
        k.range = int32_t(a.u(76) & 0xF);
        k.gear = longDistance ? int32_t((a.u(76) >> 4) & 0xF) : 2;
        k.lens = int32_t((a.u(76) >> 8) & 0xF);
    }
    return k;
}

InfraredFrameInfo frameInfoOf(const VideoMeasureParam& m)
{
    InfraredFrameInfo info;
    info.emissivity = m.emissivity;
    info.distance = m.distance;
    info.humidity = m.humidity;
    info.reflectedTemperature = m.reflectedTemperature;
    info.atmosphericTemperature = m.atmosphericTemperature;
    info.atmosphericTransmittance = m.atmosphericTransmittance;
    info.opticalTransmittance = m.opticalTransmittance;
    info.rangeMax = m.rangeMax;
    info.rangeMin = m.rangeMin;
    return info;
}

void freeScene(TcoreSceneData& s)
{
    std::free(s.blob0);
    std::free(s.blob1);
    std::free(s.blob2);
    s.blob0 = s.blob1 = s.blob2 = nullptr;
    s.blob0Length = s.blob1Length = s.blob2Length = 0;
}

// Writes a 4-byte count and then the bytes, and moves the position past both: a 5-byte blob
// advances it by 9. A null or non-positive blob becomes a bare count of 0. The output must already
// be large enough, as nothing is resized here.
void appendBlob(std::vector<uint8_t>& out, size_t& at, const unsigned char* data, int32_t length)
{
    const int32_t n = data != nullptr && length > 0 ? length : 0;
    std::memcpy(out.data() + at, &n, 4);
    at += 4;
    if (n > 0)
        std::memcpy(out.data() + at, data, size_t(n));
    at += size_t(n);
}

} // namespace

// Runs for each packet but goes past the first test just when the packet completes a frame. A
// frame failing a later check is dropped, and the stored image and parameters stay as they were.
void IRVideoKRtsp::receiveIrPacket(const uint8_t* data, int size)
{
    if (!m_assembler.receive(data, size) || !m_irDecoder)
        return;
    const std::vector<uint8_t>& frame = m_assembler.frame();
    const int length = int(m_assembler.expectedSize());
    const int after = m_irDecoder->parseHeader(frame.data(), length);
    // The parsed value is used below as the number of bytes to decode behind the range header, so
    // it may not exceed what the received frame holds.
    if (after < 0 || after > length - irframecodec::kRangeHeaderSize)
        return;
    // The image must be the camera's picture size, or its values would be taken apart wrongly.
    if (m_irDecoder->width() != m_videoWidth || m_irDecoder->height() != m_videoHeight) {
        std::printf("ir size error %d x %d\n", m_irDecoder->width(), m_irDecoder->height());
        return;
    }
    // The output limit is the smaller of the stated capacity and the real buffer size, so the
    // decoder cannot be told of room that is not there.
    const int values = m_irDecoder->decode(frame.data() + irframecodec::kRangeHeaderSize, after, m_y16.data(),
                                           int(std::min<int64_t>(m_y16Capacity, int64_t(m_y16.size()))));
    if (values > 0)
        onIrFrameDecoded(values);
}

void IRVideoKRtsp::onIrFrameDecoded(int valueCount)
{
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    // The capacity must exceed the image, because the parameter words lie behind it in the same
    // buffer.
    if (m_y16.empty() || pixels < 1 || m_y16Capacity <= pixels || valueCount < pixels)
        return;
    // Just the image part is stored as Y16 data, while processIrFrame gets the whole buffer: at
    // 640 x 480, values 0 to 307199 are the image and the parameter words start at 307200.
    setY16Data(m_y16.data(), int(pixels));
    processIrFrame(m_y16.data(), valueCount);
    // The ready flag is raised after the first frame has been processed; later frames leave both
    // flags alone.
    if (m_firstIrFrame) {
        m_irFrameReady = true;
        m_firstIrFrame = false;
    }
}

void IRVideoKRtsp::applyParamLineMapping(const uint16_t* area, int64_t count)
{
    const ParamArea a(area, count);
    // Long-distance models use two words for the distance, which moves the words behind it up by
    // one; the mapping words therefore start at 376 instead of 375.
    const int first = isLongDistanceModel(m_deviceType) ? 376 : 375;
    VideoMappingParam m = getMappingParam();
    applyMappingWords(m, a.p(first), a.p(first + 1), a.p(first + 2));
    setMappingParam(m);
    setIsoParam(getIsoParam());
}

// Turns the parameter words behind the image into the stored groups: palette first, then
// calibration by family, the measure group, the mapping and finally the raw line. Each group is
// fetched as a copy, changed and set back, so a change counts only after its setter has run.
void IRVideoKRtsp::processIrFrame(const uint16_t* frame, int64_t count)
{
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    if (frame == nullptr || pixels < 1 || count <= pixels)
        return;
    const ParamArea a(frame + pixels, count - pixels);
    // Without the marker the words are not trusted as parameters, and the values of the previous
    // frame remain in force.
    if (!a.hasMarker())
        return;
    const ModelFamily family = modelFamily(m_deviceType, false);
    const bool longDistance = isLongDistanceModel(m_deviceType);

    // Palette and stream mode.
    VideoPaletteParam palette = getPaletteParam();
    palette.paletteIndex = a.p(366);
    palette.paletteIndexBase = a.p(366);
    // Long-distance models do not take the mode from word 408; the current mode is kept, so the
    // change test further down cannot fire for them.
    const int32_t streamMode = longDistance ? m_currentStreamMode : a.p(408);
    palette.reserved = streamMode;
    setPaletteParam(palette);
    // The callback gets pointers to local copies, valid only during the call. The mapping is the
    // one stored so far, as this frame's own is applied near the end.
    if (m_callbacks.displayParamCallback != nullptr) {
        const VideoPaletteParam p = getPaletteParam();
        const VideoMappingParam m = getMappingParam();
        m_callbacks.displayParamCallback(&p, &m, m_callbacks.userData);
    }

    const SelectionKeys keys = liveKeys(family, a, longDistance);
    // Unchanged keys skip the calibration lookup, but not until byte block A is held; before that
    // it is tried again on each frame.
    const bool same = keys.range == m_currentRange && keys.lens == m_currentLens && keys.gear == m_currentGear
                      && hasByteBlockA();
    if (family == ModelFamily::Curve) {
        if (!same) {
            // The range is not recorded here: applyMeasureContent stores it below.
            m_currentLens = keys.lens;
            m_currentGear = keys.gear;
            CameraMeasureContent content;
            // There is no break, so the last matching entry wins. Without a match, the default
            // content is applied.
            for (const CameraMeasureContent& c : m_contents) {
                if (c.rangeIndex == keys.range && c.measureGear == keys.gear && c.cameraLens == keys.lens)
                    content = c;
            }
            const CameraMeasureCurve* curve = nullptr;
            for (const CameraMeasureCurve& c : m_curves) {
                if (c.tempRange == keys.range && c.gear == keys.gear && c.lens == keys.lens)
                    curve = &c;
            }
            if (curve != nullptr) {
                const std::vector<uint8_t> area = curve->area();
                const size_t n = area.size() / 2;
                if (n > 0) {
                    std::vector<uint16_t> values(n);
                    // Joins little-endian byte pairs: 0x34, 0x12 gives 0x1234. An odd last byte is
                    // dropped by the division above.
                    for (size_t i = 0; i < n; ++i)
                        values[i] = uint16_t(area[2 * i] | area[2 * i + 1] << 8);
                    setCurveData(values.data(), int(n));
                }
            }
            applyMeasureContent(uint8_t(keys.range), content);
        }
        // Fetched anew because applyMeasureContent has just stored its own fields; an older copy
        // would overwrite them.
        VideoExtraParam e = getExtraParam();
        ex(e, 1) = keys.range;
        ex(e, 124) = keys.gear;
        ex(e, 7) = a.p(27);
        ex(e, 6) = a.p(28);
        ex(e, 15) = a.p(29);
        ex(e, 9) = a.p(30);
        ex(e, 16) = a.p(31);
        setExtraParam(e);
    } else if (family == ModelFamily::Tcore) {
        if (!same) {
            m_currentLens = keys.lens;
            m_currentGear = keys.gear;
            m_currentRange = keys.range;
            std::vector<uint8_t> bytes;
            // Packages for other keys, or with too long a text, are skipped. Of several that match
            // and decode to something, the last one stays.
            for (const CameraMeasurePackage& p : m_packages) {
                if (p.mTempRange != keys.range || p.mGear != keys.gear || p.mLens != keys.lens
                    || p.mPackageData.size() > kMaxBase64Text)
                    continue;
                base64::decodePrefix(p.mPackageData.data(), p.mPackageData.size(), bytes);
                if (!bytes.empty())
                    setByteBlockA(bytes.data(), int(bytes.size()));
            }
            for (const CameraCorrectionParam& c : m_corrections) {
                if (c.gear != keys.gear || c.lens != keys.lens || c.tempRange != keys.range)
                    continue;
                VideoExtraParam e = getExtraParam();
                ex(e, 23) = c.distanceCorr;
                // Fields 37 and 36 are integers that carry float bits, so the values are converted
                // to float and copied bytewise; plain assignment would round them.
                const float farB = float(c.farB);
                const float farKf = float(c.farKf);
                std::memcpy(&ex(e, 37), &farB, 4);
                std::memcpy(&ex(e, 36), &farKf, 4);
                ex(e, 18) = c.lensCorr;
                ex(e, 17) = c.lensCorrK100;
                ex(e, 13) = c.shutterCorr;
                ex(e, 12) = c.shutterCorrK100;
                ex(e, 1) = keys.range;
                ex(e, 66) = keys.gear;
                ex(e, 112) = keys.lens;
                setExtraParam(e);
            }
        }
        // The caller hears of the mode only when it changes, and the new value is stored before
        // the callback runs.
        if (streamMode != m_currentStreamMode) {
            m_currentStreamMode = streamMode;
            if (m_callbacks.streamModeCallback != nullptr)
                m_callbacks.streamModeCallback(streamMode, m_callbacks.userData);
        }
        // Read after the corrections are stored, so the live words build on them and may replace
        // them: in range 1, word 399 overwrites field 12.
        VideoExtraParam e = getExtraParam();
        ex(e, 10) = a.p(84);
        ex(e, 8) = a.p(86);
        // Integer division cuts toward zero: 2599 becomes 25 and -50 becomes 0.
        ex(e, 15) = a.p(88) / 100;
        ex(e, 212) = a.p(89) / 100;
        if (!longDistance) {
            if (keys.range == 1) {
                ex(e, 12) = a.p(399);
                // Words 400 to 407 go to fields 200 to 207.
                for (int i = 0; i < 8; ++i)
                    ex(e, 200 + i) = a.p(400 + i);
                ex(e, 208) = a.p(398);
                ex(e, 209) = a.p(396);
                ex(e, 210) = a.p(397);
            }
            ex(e, 211) = a.p(409);
            ex(e, 7) = a.p(410);
        }
        setExtraParam(e);
    }

    // Measure group; the transmittances are the camera's last answers.
    VideoMeasureParam m = getMeasureParam();
    m.layoutWord = 1;
    m.emissivity = a.p(367);
    m.atmosphericTemperature = a.p(369);
    m.humidity = a.p(370);
    if (longDistance) {
        // Word 372 is the high half and 371 the low half: 1 and 34464 give 65536 + 34464 = 100000,
        // stored as 10000.
        m.distance = int32_t((a.u(372) << 16) | a.u(371)) / 10;
        m.reflectedTemperature = a.p(373);
        m.rangeMax = a.p(386) * 10;
        m.rangeMin = a.p(387) * 10;
        m.ambientTemperature = a.p(388) / 10;
    } else {
        m.distance = a.p(371);
        m.reflectedTemperature = a.p(372);
        m.rangeMax = a.p(385) * 10;
        m.rangeMin = a.p(386) * 10;
        m.ambientTemperature = a.p(387) / 10;
    }
    // Each is read once into a local, so the value tested is also the value stored. Without an
    // answer from the camera, the group keeps its earlier transmittance.
    const int32_t atmospheric = m_atmosphericTransmittance;
    const int32_t optical = m_opticalTransmittance;
    if (atmospheric != kNoCameraValue)
        m.atmosphericTransmittance = atmospheric;
    if (optical != kNoCameraValue)
        m.opticalTransmittance = optical;
    setMeasureParam(m);

    applyParamLineMapping(a.words(), a.count());
    // One or two picture rows, cut to the words present: a two-line model 640 wide stores up to
    // 1280 words.
    const int64_t lineValues = int64_t(isTwoLineModel(m_deviceType) ? 2 : 1) * m_videoWidth;
    setParamLineData(a.words(), int(std::min(lineValues, a.count())));
}

// Builds the recorder's frame: image, parameter line and, for Tcore, the scene blobs. The result
// is empty if there is no image or its count differs from the picture size.
std::vector<uint8_t> IRVideoKRtsp::irDataFrame()
{
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    // These are owned copies, released by freeMeasureData at the end; a new early return would
    // have to free them too.
    VideoMeasureData data = getMeasureData();
    const int64_t lineCount = data.paramLine.data != nullptr ? data.paramLine.count : 0;
    std::vector<uint8_t> bytes;
    if (pixels > 0 && data.y16.data != nullptr && int64_t(data.y16.count) == pixels) {
        const size_t base = size_t(pixels + lineCount) * 2;
        if (modelFamily(m_deviceType, false) == ModelFamily::Tcore) {
            // The scene blobs 2, 1 and 3 with their byte counts, in whole rows after the line.
            TcoreSceneData scene{};
            GetTcoreScene(m_temperatureHandle, scene);
            // The 12 bytes are the three 4-byte counts. Negative lengths count as 0, matching what
            // appendBlob writes.
            const size_t sceneBytes = 12 + size_t(std::max(scene.blob0Length, 0))
                                      + size_t(std::max(scene.blob1Length, 0)) + size_t(std::max(scene.blob2Length, 0));
            const size_t rowBytes = size_t(m_videoWidth) * 2;
            // Rounds up to whole rows: at width 640 a row has 1280 bytes, so 3000 scene bytes need
            // (3000 + 1279) / 1280 = 3 rows, and the last 840 bytes stay zero.
            const size_t rows = (sceneBytes + rowBytes - 1) / rowBytes;
            bytes.assign(base + rows * rowBytes, 0);
            size_t at = base;
            appendBlob(bytes, at, scene.blob1, scene.blob1Length);
            appendBlob(bytes, at, scene.blob0, scene.blob0Length);
            appendBlob(bytes, at, scene.blob2, scene.blob2Length);
            freeScene(scene);
        } else {
            bytes.assign(base, 0);
        }
        std::memcpy(bytes.data(), data.y16.data, size_t(pixels) * 2);
        if (lineCount > 0)
            std::memcpy(bytes.data() + size_t(pixels) * 2, data.paramLine.data, size_t(lineCount) * 2);
    }
    freeMeasureData(data);
    return bytes;
}

// Hands the current image to the caller and, while recording, to the recorder. Both need
// calibration data, either a curve or byte block A.
void IRVideoKRtsp::deliverIrFrame()
{
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    const bool calibrated = hasCurveData() || hasByteBlockA();
    if (m_callbacks.irFrameCallback != nullptr && pixels > 0 && calibrated && hasY16Data()) {
        const InfraredFrameInfo info = frameInfoOf(getMeasureParam());
        std::vector<uint16_t> y16(size_t(pixels), 0);
        // The callback works on this local copy, which is gone once the call returns.
        if (copyY16Frame(y16.data(), pixels))
            m_callbacks.irFrameCallback(&info, y16.data(), int(pixels), m_callbacks.userData);
    }
    if (!m_recording)
        return;
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        // Tested again under the lock, because recording may have stopped since the test above;
        // the lock also covers the write to the recorder.
        if (m_recording && m_radiometricRecorder && pixels > 0 && calibrated && hasY16Data()) {
            std::vector<uint8_t> bytes = irDataFrame();
            if (!bytes.empty()) {
                QivraIrFrameData frame;
                frame.dataType = 2;
                frame.size = int32_t(bytes.size());
                frame.data = bytes.data();
                m_radiometricRecorder->writeIrDataFrame(frame);
            }
        }
    }
    // Reached only if recording was on at the first test, so it marks a stop that came in between.
    // Other status bits are kept.
    if (!m_recording)
        m_recordStatus |= 4;
}

} // namespace va
