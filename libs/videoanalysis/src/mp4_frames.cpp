// The IR frames of a recorded file: parameter lines by model family, calibration data from
// the file's stream parameter JSON, the Y16 image, and delivery to the caller.
#include "video_mp4.h"

#include "base64.h"
#include "frame_param.h"
#include "model_table.h"
#include "param_area.h"

#include <algorithm>
#include <vector>

namespace va {

namespace {

// A curve holds at most one value per 16-bit level.
constexpr int64_t kMaxCurveValues = 65536;

int32_t& ex(VideoExtraParam& e, int n) { return extraField(e, n); }

// Unpacks the bit fields of the selection words. For Curve, word 26 = 0x1A gives range 2 and gear
// 3, and word 70 = 6 gives lens 3. For Tcore, word 76 = 0x0321 gives range 1, lens 3 and, on long
// distance models, gear 2 from the word; other tcore models have gear 2 fixed. Plain keeps -1 in
// all three.
SelectionKeys keysOf(ModelFamily family, const ParamArea& a, bool longDistance)
{
    SelectionKeys k;
    switch (family) {
    case ModelFamily::Curve:
        k.range = int32_t(a.u(26) & 0x7);
        k.gear = int32_t((a.u(26) >> 3) & 0xF);
        k.lens = int32_t((a.u(70) >> 1) & 0xF);
        break;
    case ModelFamily::Tcore:
        k.range = int32_t(a.u(76) & 0xF);
        k.gear = longDistance ? int32_t((a.u(76) >> 4) & 0xF) : 2;
        k.lens = int32_t((a.u(76) >> 8) & 0xF);
        break;
    case ModelFamily::Compact:
        k.range = int32_t(a.u(21) & 0x3);
        k.gear = 0;
        k.lens = 3;
        break;
    case ModelFamily::Plain: break;
    }
    return k;
}

// Writes into the caller's working copies and replaces what the frame put in the same slots. That
// is why processIrFrame writes some live words again afterwards.
void copyRecordValues(const CalibrationCurveRecord& r, bool compact, VideoMeasureParam& m, VideoExtraParam& e)
{
    ex(e, 73) = r.value("kf");
    ex(e, 74) = r.value("kj");
    static const char* const ks[13] = {"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "k12", "k13"};
    for (int i = 0; i < 13; ++i)
        ex(e, 75 + i) = r.value(ks[i]);
    static const char* const es[6] = {"e0", "e1", "e2", "e3", "e4", "e5"};
    static const char* const compactEs[6] = {"kf0", "m", "n", "b", "e4", "e5"};
    // Slots 88 to 91 come from differently named record entries on compact models (kf0, m, n, b);
    // 92 and 93 are e4 and e5 for both.
    for (int i = 0; i < 6; ++i)
        ex(e, 88 + i) = r.value(compact ? compactEs[i] : es[i]);
    ex(e, 94) = r.value("br");
    ex(e, 95) = r.value("b1");
    ex(e, 96) = r.value("b2");
    ex(e, 97) = r.value("tk");
    static const char* const as[9] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
    for (int i = 0; i < 9; ++i)
        ex(e, 98 + i) = r.value(as[i]);
    ex(e, 68) = r.value("sdelta_y16");
    ex(e, 69) = r.value("delta_y16z");
    ex(e, 67) = r.value("temp116");
    ex(e, 7) = r.value("shutter_start_temp");
    ex(e, 8) = r.value("shutter_real_temp");
    ex(e, 9) = r.value("shutter_last_calibrate_temp");
    ex(e, 10) = r.value("shutter_cold_start_temp");
    ex(e, 11) = r.value("shutter_drift_cold_start_temp");
    ex(e, 16) = r.value("lens_last_calibrate_temp");
    ex(e, 22) = r.value("real_focal_temp");
    m.atmosphericTemperature = r.value("atmospheric_temper");
    m.atmosphericTransmittance = r.value("transmissivity");
    m.opticalTransmittance = r.value("optical_transmittance");
}

// Reads the three tcore scene blocks at the byte offset of the parameter area: blob 2,
// blob 1, blob 3, each an int32 byte count and its bytes. Stops at the first block that
// does not lie inside the area.
void readSceneBlocks(IRVideoBase& source, const ParamArea& a, int64_t offset)
{
    static const int kBlobOrder[3] = {2, 1, 3};
    const auto* bytes = reinterpret_cast<const uint8_t*>(a.words());
    for (int blob : kBlobOrder) {
        if (offset < 0 || offset + 4 > a.bytes())
            return;
        int32_t length = 0;
        // Copied bytewise because a block may start at an offset that is not aligned for an int32.
        // A block at offset 100 with count 8 covers bytes 104 to 111, and the next count is read
        // at 112.
        std::memcpy(&length, bytes + offset, 4);
        offset += 4;
        if (length < 0 || offset + length > a.bytes())
            return;
        // An empty block sets nothing but does not end the walk; the next count follows directly.
        if (length > 0)
            source.setTcoreSceneBlob(blob, bytes + offset, length);
        offset += length;
    }
}

} // namespace

// Goes through all records without stopping at a match, so where several fit, the last one
// decides. Without a match the remembered keys stay as they were, and the next frame tries again.
void IRVideoMP4::applyCalibration(const SelectionKeys& keys, const ParamArea& a, VideoMeasureParam& m,
                                  VideoExtraParam& e)
{
    const int range = keys.range;
    const bool rangeTable = isRangeTableModel(m_deviceType);
    const bool compact = modelFamily(m_deviceType, true) == ModelFamily::Compact;
    for (const CalibrationCurveRecord& r : m_calibration) {
        // Range table models are matched by range alone; the others need the lens as well.
        if (r.range != range || (!rangeTable && r.len != keys.lens))
            continue;
        if (r.curve_length > 0) {
            // curve_length counts bytes: 8192 gives 4096 values. The cap bounds the allocation
            // whatever length the file states.
            const int64_t n = std::min<int64_t>(r.curve_length / 2, kMaxCurveValues);
            if (n > 0) {
                std::vector<uint8_t> decoded;
                base64::decodePrefix(r.curve_data.data(), r.curve_data.size(), decoded);
                // Values the text does not reach stay 0.
                std::vector<uint16_t> curve(size_t(n), 0);
                // Only whole 16-bit values are copied: 7 decoded bytes yield 3 values. Decoded
                // data beyond n values is ignored.
                if (!decoded.empty())
                    std::memcpy(curve.data(), decoded.data(),
                                std::min<size_t>(decoded.size() / 2 * 2, size_t(n) * 2));
                setCurveData(curve.data(), int(n));
            }
        }
        m.rangeMax = r.temp_max;
        m.rangeMin = r.temp_min;
        if (rangeTable) {
            ex(e, 15) = a.p(88) / 100;
            ex(e, 212) = a.p(89) / 100;
        }
        ex(e, 1) = r.range;
        copyRecordValues(r, compact, m, e);
        // These keys let processIrFrame skip the calibration until range or lens changes. The gear
        // is stored too, but a change of gear alone does not start a reload.
        m_lastRange = keys.range;
        m_lastLens = keys.lens;
        m_lastGear = keys.gear;
    }
}

// Takes one frame apart: finds the parameter area and the image, reads the words by family, loads
// calibration if the selection changed, then stores parameters and image. A frame rejected by the
// size or marker checks leaves the held parameters untouched.
bool IRVideoMP4::processIrFrame(const uint16_t* data, int64_t byteCount)
{
    if (data == nullptr || byteCount < 1)
        return false;
    const int64_t total = byteCount / 2;
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    int64_t imageOffset = 0;
    const uint16_t* areaStart = nullptr;
    int64_t areaLength = 0;
    if (m_paramLinePosition == 0) {
        // The area lies behind the image: at 384 x 288 it starts at value 110592. The clamping
        // makes a short frame yield an empty area, which then fails the marker check, instead of a
        // pointer past the end.
        areaStart = data + std::min(std::max<int64_t>(pixels, 0), total);
        areaLength = total - std::min(std::max<int64_t>(pixels, 0), total);
    } else {
        if (m_paramLineLength <= 0)
            return false;
        imageOffset = m_paramLineLength;
        // Here the area starts the frame and its limit is the whole frame, so word indexes are
        // bounded by the frame and not by the header length.
        areaStart = data;
        areaLength = total;
    }
    // The frame must hold its image.
    if (pixels >= 1 && imageOffset + pixels > total)
        return false;
    const ParamArea a(areaStart, areaLength);
    if (!a.hasMarker())
        return false;

    // Working copies of the held values, stored back near the end. Fields that this family does
    // not write keep their values from earlier frames.
    VideoExtraParam e = getExtraParam();
    VideoMeasureParam m = getMeasureParam();
    const ModelFamily family = modelFamily(m_deviceType, true);
    const bool longDistance = isLongDistanceModel(m_deviceType);
    const bool rangeTable = isRangeTableModel(m_deviceType);
    const SelectionKeys keys = keysOf(family, a, longDistance);

    auto writePalette = [&] {
        VideoPaletteParam p = getPaletteParam();
        p.paletteIndex = a.p(366);
        p.paletteIndexBase = p.h = p.b = p.s = -1;
        setPaletteParam(p);
    };
    // Three consecutive words: mode, maximum, minimum. A mode such as 5 leaves the held mode but
    // still takes the two temperatures.
    auto writeMapping = [&](int first) {
        VideoMappingParam mp = getMappingParam();
        applyMappingWords(mp, a.p(first), a.p(first + 1), a.p(first + 2));
        setMappingParam(mp);
    };

    switch (family) {
    case ModelFamily::Compact:
        ex(e, 22) = a.p(16);
        // Sixteenths become hundredths: 400 gives 2500. Multiplying first keeps the fraction, so
        // 401 gives 2506 and not 2500.
        ex(e, 8) = a.p(29) * 100 / 16;
        ex(e, 9) = a.p(34) * 100 / 16;
        ex(e, 67) = a.p(45) * 100 / 16;
        // A signed 32-bit value with its low word first: word 51 = 1 and word 50 = 0 give 65536,
        // divided by 512 is 128.
        ex(e, 76) = int32_t((a.u(51) << 16) | a.u(50)) / 512;
        ex(e, 12) = a.p(129);
        ex(e, 6) = a.p(130);
        m.emissivity = a.p(131);
        m.humidity = a.p(132);
        m.distance = a.p(133);
        m.reflectedTemperature = a.p(134);
        ex(e, 7) = a.p(135);
        ex(e, 17) = a.p(137);
        m.layoutWord = 1;
        break;
    case ModelFamily::Curve:
        ex(e, 1) = keys.range;
        ex(e, 124) = keys.gear;
        m.layoutWord = 1;
        m.emissivity = a.p(367);
        m.atmosphericTemperature = a.p(369);
        m.humidity = a.p(370);
        m.distance = a.p(371);
        m.reflectedTemperature = a.p(372);
        m.ambientTemperature = a.p(387) / 10;
        writePalette();
        writeMapping(375);
        break;
    case ModelFamily::Tcore: {
        // A start of 0 or less means there are no scene blocks to read, and the scene held so far
        // stays.
        const int32_t sceneStart = sceneStartIndex();
        if (sceneStart > 0)
            readSceneBlocks(*this, a, sceneStart);
        m.layoutWord = 1;
        m.emissivity = a.p(367);
        m.atmosphericTemperature = a.p(369);
        m.humidity = a.p(370);
        if (longDistance) {
            m.ambientTemperature = a.p(388) / 10;
            // Long distance models store the distance in two words, low word first: 34464 and 1
            // make 100000, which becomes 10000. The extra word moves the later ones up by one,
            // hence 373, 376 and 388 instead of 372, 375 and 387.
            m.distance = int32_t((a.u(372) << 16) | a.u(371)) / 10;
            m.reflectedTemperature = a.p(373);
        } else {
            m.ambientTemperature = a.p(387) / 10;
            m.distance = a.p(371);
            m.reflectedTemperature = a.p(372);
        }
        writePalette();
        writeMapping(longDistance ? 376 : 375);
        break;
    }
    case ModelFamily::Plain: break;
    }

    if (rangeTable) {
        VideoPaletteParam p = getPaletteParam();
        p.reserved = a.p(408);
        setPaletteParam(p);
        m.rangeMax = a.p(385) * 10;
        m.rangeMin = a.p(386) * 10;
    }

    // Decoding a curve for each frame would be wasted work, so it happens only when range or lens
    // differs from the last calibration applied.
    if (keys.range != m_lastRange || keys.lens != m_lastLens)
        applyCalibration(keys, a, m, e);

    // Must come after the calibration: the record also fills slots 7, 9, 10 and 16, and the live
    // words of the frame have to win over those.
    if (family == ModelFamily::Curve) {
        ex(e, 7) = a.p(27);
        ex(e, 6) = a.p(28);
        ex(e, 15) = a.p(29);
        ex(e, 9) = a.p(30);
        ex(e, 16) = a.p(31);
    } else if (family == ModelFamily::Tcore) {
        ex(e, 10) = a.p(84);
        ex(e, 15) = a.p(88) / 100;
        ex(e, 212) = a.p(89) / 100;
        if (!longDistance) {
            // Words 396 to 408 are taken only in range 1; in other ranges their slots keep what
            // they held.
            if (keys.range == 1) {
                ex(e, 12) = a.p(399);
                for (int i = 0; i < 8; ++i)
                    ex(e, 200 + i) = a.p(400 + i);
                ex(e, 208) = a.p(398);
                ex(e, 209) = a.p(396);
                ex(e, 210) = a.p(397);
            }
            ex(e, 211) = a.p(409);
            ex(e, 7) = a.p(410);
        }
    }

    // Stored before the callback, so a caller that asks for the parameters from inside it gets
    // those of this frame.
    setMeasureParam(m);
    setExtraParam(e);
    if (m_callbacks.displayParamCallback != nullptr) {
        // Local copies: the pointers given to the callback are valid only during the call.
        const VideoPaletteParam palette = getPaletteParam();
        const VideoMappingParam mapping = getMappingParam();
        m_callbacks.displayParamCallback(&palette, &mapping, m_callbacks.userData);
    }
    // Without a picture size the parameters have been updated and reported, but there is no image
    // to store or deliver.
    if (pixels < 1)
        return false;
    setY16Data(data + imageOffset, int(pixels));
    // Two-line models keep two rows of words, 1280 at a width of 640, the others one; never more
    // than the area holds.
    const int64_t lineValues = int64_t(isTwoLineModel(m_deviceType) ? 2 : 1) * m_videoWidth;
    setParamLineData(a.words(), int(std::min(lineValues, a.count())));
    return true;
}

void IRVideoMP4::handleIrFrame(const QivraIrFrameData& frame)
{
    // The layout is fetched once, before the frame's type is checked, because processIrFrame needs
    // it to find the image.
    if (m_streamParamsPending && m_decoder) {
        const QivraIrStreamAllParams params = m_decoder->getIrStreamParams();
        m_paramLineLength = params.stream_param.ir_data_header_length;
        m_paramLinePosition = params.stream_param.ir_data_header_type;
        m_streamParamsPending = false;
    }
    if (frame.dataType != 2 || frame.data == nullptr || frame.size <= 0)
        return;
    if (!processIrFrame(reinterpret_cast<const uint16_t*>(frame.data), frame.size))
        return;
    if (m_callbacks.irFrameCallback == nullptr)
        return;
    const VideoMeasureParam m = getMeasureParam();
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
    const int64_t pixels = int64_t(m_videoWidth) * m_videoHeight;
    // Tcore models need scene data and all others a curve. Until that has arrived, frames are
    // processed but not delivered.
    const bool ready = modelFamily(m_deviceType, true) == ModelFamily::Tcore ? hasTcoreScene() : hasCurveData();
    if (!hasY16Data() || !ready || pixels < 1)
        return;
    // The caller gets a separate copy of the image, which is released after the callback returns.
    std::vector<uint16_t> y16(static_cast<size_t>(pixels));
    if (!copyY16Frame(y16.data(), pixels))
        return;
    m_callbacks.irFrameCallback(&info, y16.data(), int(pixels), m_callbacks.userData);
}

} // namespace va
