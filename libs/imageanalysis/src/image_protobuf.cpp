/*
 * Converts between the image record and a protobuf message stored behind a picture. Reading parses
 * the file into a message that the object keeps, checks its sizes and lengths, copies its fields
 * into the record, and then lets a JSON text inside the message override some of them. Writing
 * puts the record's values back into the same kept message, so fields that the code does not set
 * go into the new file as they were read. Floats in the message become whole tenths, hundredths or
 * thousandths in the record.
 */
#include "image_protobuf.h"

#include "image_grid.h"
#include "json_values.h"
#include "numeric.h"
#include "record_file.h"

#include <json/json.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace ia {

namespace {

// Multiplies in float and drops the remaining fraction: 25.37 with factor 10 gives 253. The JSON
// values further down are rounded instead.
int32_t times(float v, float factor) { return truncToInt(v * factor); }

uint32_t colourOf(const std::string& r, const std::string& g, const std::string& b)
{
    // Only the first byte of a channel's string counts, and an empty string gives 0. The step
    // through uint8_t matters where char is signed: a value of 0x80 or more would otherwise spread
    // ones over the higher channels.
    auto first = [](const std::string& s) { return s.empty() ? 0u : uint32_t(uint8_t(s[0])); };
    // The top byte is fixed at FF. Channels 12, 34 and an empty string give 0xFF123400.
    return 0xFF000000u | (first(r) << 16) | (first(g) << 8) | first(b);
}

// Copies at most 60 bytes and adds neither padding nor a terminator. A text of 60 bytes or more
// therefore has no closing zero in those bytes, and fillMessage reads the attribute fields back
// with the limit 60.
void copyText60(char* field, const std::string& text)
{
    std::memcpy(field, text.data(), std::min<size_t>(60, text.size()));
}

} // namespace

// All checks come before readMessage, so a refused file leaves the record unchanged, although the
// kept message has been handed to the parser by then.
int IRImageProtobuf::readContent(const std::vector<uint8_t>& content)
{
    if (!irimage::parseRecordContent(content.data(), content.size(), message_, false))
        return ErrorProtobufData;
    const auto& b = message_.imagebaseinfo();
    if (b.irwidth() < 1 || b.irheight() < 1) {
        std::printf("File measure data read failed!\n");
        return ErrorProtobufData;
    }
    const auto& m = message_.imagemeasuredata();
    // Byte fields must hold what their lengths promise.
    if (m.bufferlen() < 0 || size_t(m.bufferlen()) > m.bufferarray().size() || m.curvelength() < 0
        || m.curvecount() < 0 || int64_t(m.curvelength()) * m.curvecount() > int64_t(m.curvearray().size()))
        return ErrorProtobufData;
    // From here on the lengths can be used without further tests. The curve product was compared
    // in 64 bits, since two large 32-bit factors could overflow.
    readMessage();
    return OpenOk;
}

// Relies on the length checks of readContent and must not run before them. The JSON text is
// applied at the end because it may replace values set here.
void IRImageProtobuf::readMessage()
{
    InfraredImageParam& p = param();
    const auto& b = message_.imagebaseinfo();
    const auto& m = message_.imagemeasuredata();
    p.measure.distance = times(b.distance(), 10.0f);
    p.measure.emissivity = times(b.emiss(), 100.0f);
    p.measure.emissivityType = truncToInt(b.emisstype());
    p.measure.ambientTemperature = times(b.ambienttemp(), 10.0f);
    p.measure.humidity = b.humidity();
    p.measure.reflectedTemperature = times(b.reflecttemp(), 10.0f);
    p.measure.rangeMax = times(b.temprangemax(), 10.0f);
    p.measure.rangeMin = times(b.temprangemin(), 10.0f);
    p.palette.paletteIndex = b.paletteindex();
    p.mapping.manual = b.dimmingmode();
    p.mapping.maxTemperature = times(b.dimmingmaunalmaxtemp(), 10.0f);
    p.mapping.minTemperature = times(b.dimmingmaunalmintemp(), 10.0f);
    p.iso.type = b.isotype();
    p.iso.upperTemperature = times(b.isotmax(), 10.0f);
    p.iso.lowerTemperature = times(b.isotmin(), 10.0f);
    p.iso.color = colourOf(b.isocolor_r(), b.isocolor_g(), b.isocolor_b());
    p.iso.otherColor = colourOf(b.isoothercolor_r(), b.isoothercolor_g(), b.isoothercolor_b());
    p.fusion.type = b.fusiontype();
    p.fusion.width = b.fusionwidth();
    p.fusion.height = b.fusionheight();
    // Zoom factors are kept in thousandths and opacities in hundredths: 1.25 becomes 1250 and 0.5
    // becomes 50.
    p.fusion.irZoomX = times(b.fusionirzoomx(), 1000.0f);
    p.fusion.irZoomY = times(b.fusionirzoomy(), 1000.0f);
    p.fusion.irOffsetX = b.fusioniroffsetx();
    p.fusion.irOffsetY = b.fusioniroffsety();
    p.fusion.irOpacity = times(b.fusioniropacity(), 100.0f);
    p.fusion.vlZoomX = times(b.fusionvlzoomx(), 1000.0f);
    p.fusion.vlZoomY = times(b.fusionvlzoomy(), 1000.0f);
    p.fusion.vlOffsetX = b.fusionvloffsetx();
    p.fusion.vlOffsetY = b.fusionvloffsety();
    p.fusion.vlOpacity = times(b.fusionvlopacity(), 100.0f);
    p.gps.valid = b.gpson() ? 1 : 0;
    p.gps.latitude = b.latitude();
    p.gps.longitude = b.longitude();
    p.gps.altitude = b.altitude();
    // An empty note in the message leaves the record's text alone, while the voice note below is
    // passed on even when it is empty.
    if (!b.textnotes().empty())
        setBytes(p.note.textNote, b.textnotes().data(), b.textnotes().size());
    setBytes(p.note.audioNote, b.voicenotes().data(), b.voicenotes().size());
    copyText60(p.attribute.cameraModel, b.devicename());
    copyText60(p.attribute.manufacturer, b.mnufactureron());
    copyText60(p.attribute.serialNumber, b.devicesn());
    p.attribute.width = b.irwidth();
    p.attribute.height = b.irheight();
    p.attribute.lens = times(b.lensdegree(), 10.0f);
    p.attribute.starLevel = b.starlevel();
    std::string time = b.photocreatetime();
    // Removing the separators turns YYYY-MM-DD hh:mm:ss into the 14 digits that the grid format
    // also hands to parseCaptureTime.
    time.erase(std::remove_if(time.begin(), time.end(), [](char c) { return c == '-' || c == ':' || c == ' '; }),
               time.end());
    parseCaptureTime(p.attribute, time);
    p.extra.gear = m.measurerange();
    p.extra.brightness = b.brightness();
    p.extra.contrast = b.contrast();

    // The old list goes even when the message has no analysers, so nothing from an earlier image
    // remains.
    freeAnalysers(p.analysers);
    const int count = b.analyserlist_size();
    if (count > 0) {
        p.analysers.items = static_cast<ImageAnalyser*>(allocate(size_t(count) * sizeof(ImageAnalyser)));
        // A failed allocation leaves a count of 0, and the loop below then does not run. The
        // points of each analyser follow the same pattern.
        p.analysers.count = p.analysers.items ? uint32_t(count) : 0;
        for (uint32_t i = 0; i < p.analysers.count; ++i) {
            const QivraProto::QivraIrAnalyser& in = b.analyserlist(int(i));
            ImageAnalyser& a = p.analysers.items[i];
            copyText60(a.name, in.name());
            a.type = in.analysertype();
            a.displayType = in.showtype();
            a.markType = in.analysercursor();
            // An analyser's own settings are taken over unscaled, unlike the image-wide ones
            // above; only its measured maximum and minimum are turned into tenths.
            a.emissivity = in.emiss();
            a.emissivityType = in.emisstype();
            a.distance = in.distance();
            a.humidity = in.humidity();
            a.reflectedTemperature = in.reflectt();
            a.alarmType = in.alarmtype();
            a.alarmMax = in.alarmmaxt();
            a.alarmAvg = in.alarmavgt();
            a.alarmMin = in.alarmmint();
            a.maxTemperature = times(in.analysermaxtemp(), 10.0f);
            a.minTemperature = times(in.analysermintemp(), 10.0f);
            if (in.anapoints_size() > 0) {
                a.points = static_cast<ImagePoint*>(allocate(size_t(in.anapoints_size()) * sizeof(ImagePoint)));
                a.pointCount = a.points ? uint32_t(in.anapoints_size()) : 0;
                for (uint32_t k = 0; k < a.pointCount; ++k)
                    a.points[k] = {in.anapoints(int(k)).pointx(), in.anapoints(int(k)).pointy()};
            }
        }
    }
    // The curve length is in bytes and each value takes two: a length of 640 with one curve gives
    // 320 values. A count of 0 leaves the record's curve as it is.
    const size_t curveCount = size_t(int64_t(m.curvelength()) * m.curvecount() / 2);
    if (curveCount > 0)
        setShorts(p.measureData.curve, m.curvearray().data(), curveCount);
    // Also a byte length, where an odd last byte is dropped: 5 bytes give 2 values.
    const size_t y16Count = size_t(m.bufferlen() / 2);
    if (y16Count > 0)
        setShorts(p.measureData.y16, m.bufferarray().data(), y16Count);
    p.visible.width = b.viswidth();
    p.visible.height = b.visheight();
    if (!b.vispicturedata().empty())
        setBytes(p.visible.picture, b.vispicturedata().data(), b.vispicturedata().size());
    parseMeasureStateText();
}

namespace {

// Stored when present and not null; fields of the packed record are reached by offset.
template <typename T>
void readIf(const Json::Value& root, const char* key, void* record, size_t offset, T (*convert)(const Json::Value&))
{
    // The root is const, so looking up a missing key yields a null value and adds nothing to the
    // object.
    const Json::Value& v = root[key];
    if (!v.isNull()) {
        // The conversion can throw, so it is finished before the field is touched. The copy writes
        // as many bytes as the converter's type has, so the converter must match the width of the
        // field; memcpy also avoids unaligned access in the packed record.
        const T value = convert(v);
        std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
    }
}

int32_t asInt(const Json::Value& v) { return requireInt32(v); }
float asFloat(const Json::Value& v) { return requireFloat(v); }
int16_t asShort(const Json::Value& v)
{
    const int32_t n = requireInt32(v);
    // A number outside -32768 to 32767 ends the reading like an unreadable value instead of being
    // cut to 16 bits.
    if (n < INT16_MIN || n > INT16_MAX)
        throw JsonFailure();
    return int16_t(n);
}

// Tenths and hundredths: the float widened to double, scaled and rounded half away from
// zero (0.95 gives 95); a missing or null key leaves the field as it was.
void scaled(const Json::Value& root, const char* key, double factor, void* record, size_t offset)
{
    const Json::Value& v = root[key];
    if (!v.isNull()) {
        // Rounding matters because 0.95 as a float lies slightly below 0.95: the product in double
        // is about 94.999999, which truncation would turn into 94.
        const int32_t n = roundToInt(double(requireFloat(v)) * factor);
        std::memcpy(static_cast<char*>(record) + offset, &n, sizeof n);
    }
}

} // namespace

// Applies the JSON text on top of what readMessage stored. An empty text, or one that
// parseJsonObject turns down by returning false, changes nothing.
void IRImageProtobuf::parseMeasureStateText()
{
    const std::string& whole = message_.imagemeasuredata().measuretempparamjsonstring();
    // The text is cut at its first zero byte, so padding after the closing brace does not reach
    // the parser.
    const std::string text = whole.substr(0, strnlen(whole.c_str(), whole.size()));
    if (text.empty())
        return;
    ImageExtraParam& e = param().extra;
    ImageMeasureParam& m = param().measure;
    try {
        Json::Value root;
        if (!parseJsonObject(text, root))
            return;
        readIf(root, "ucMtVersion", &e, offsetof(ImageExtraParam, mtVersion), asInt);
        readIf(root, "bLensCorrection", &e, offsetof(ImageExtraParam, lensCorrection), asInt);
        readIf(root, "bShutterCorrection", &e, offsetof(ImageExtraParam, shutterCorrection), asInt);
        readIf(root, "bDistanceCompensate", &e, offsetof(ImageExtraParam, distanceCompensate), asInt);
        readIf(root, "bEmissCorrection", &e, offsetof(ImageExtraParam, emissCorrection), asInt);
        readIf(root, "bTranssCorrection", &e, offsetof(ImageExtraParam, transCorrection), asInt);
        readIf(root, "bNUCShutter", &e, offsetof(ImageExtraParam, nucShutter), asInt);
        readIf(root, "nucshutter_status", &e, offsetof(ImageExtraParam, nucShutterStatus), asInt);
        // These two rows write two bytes where the rows with asInt write four. With asInt, the
        // extra two bytes would land in whatever follows a 16-bit field.
        readIf(root, "sLastShutterValue", &e, offsetof(ImageExtraParam, lastShutterValue), asShort);
        readIf(root, "sCurrentShutterValue", &e, offsetof(ImageExtraParam, currentShutterValue), asShort);
        readIf(root, "fOrinalShutterTemp", &e, offsetof(ImageExtraParam, orinalShutterTemp), asFloat);
        // Temperatures stored through scaled end up as tenths, so 36.6 becomes 366, while the rows
        // with asFloat keep the number as it is in the text.
        scaled(root, "fLastShutterTemp", 10.0, &e, offsetof(ImageExtraParam, lastShutterTemp));
        scaled(root, "fCurrentShutterTemp", 10.0, &e, offsetof(ImageExtraParam, currentShutterTemp));
        scaled(root, "fRealTimeShutterTemp", 10.0, &e, offsetof(ImageExtraParam, realTimeShutterTemp));
        scaled(root, "fRealTimeLensTemp", 10.0, &e, offsetof(ImageExtraParam, realTimeLensTemp));
        scaled(root, "fCurrentLensTemp", 10.0, &e, offsetof(ImageExtraParam, currentLensTemp));
        scaled(root, "fLastLensTemp", 10.0, &e, offsetof(ImageExtraParam, lastLensTemp));
        scaled(root, "fRealTimeFocusTemp", 10.0, &e, offsetof(ImageExtraParam, realTimeFocusTemp));
        readIf(root, "fHighShutterCorrCoff", &e, offsetof(ImageExtraParam, highShutterCorrCoff), asFloat);
        readIf(root, "fLowShutterCorrCoff", &e, offsetof(ImageExtraParam, lowShutterCorrCoff), asFloat);
        readIf(root, "fNearKf", &e, offsetof(ImageExtraParam, nearKf), asFloat);
        readIf(root, "fNearB", &e, offsetof(ImageExtraParam, nearB), asFloat);
        readIf(root, "fFarKf", &e, offsetof(ImageExtraParam, farKf), asFloat);
        readIf(root, "fFarB", &e, offsetof(ImageExtraParam, farB), asFloat);
        readIf(root, "fInitHighLensCorrK", &e, offsetof(ImageExtraParam, initHighLensCorrK), asFloat);
        readIf(root, "fInitLowLensCorrK", &e, offsetof(ImageExtraParam, initLowLensCorrK), asFloat);
        readIf(root, "fHighLensCorrK", &e, offsetof(ImageExtraParam, highLensCorrK), asFloat);
        readIf(root, "fLowLensCorrK", &e, offsetof(ImageExtraParam, lowLensCorrK), asFloat);
        readIf(root, "fLastFocusTemp", &e, offsetof(ImageExtraParam, lastFocusTemp), asFloat);
        readIf(root, "ucFocusGear", &e, offsetof(ImageExtraParam, focusGear), asInt);
        readIf(root, "fRealDistance", &e, offsetof(ImageExtraParam, realDistance), asFloat);
        readIf(root, "fCoefA1", &e, offsetof(ImageExtraParam, coefA1), asFloat);
        readIf(root, "fCoefA2", &e, offsetof(ImageExtraParam, coefA2), asFloat);
        readIf(root, "fCoefB1", &e, offsetof(ImageExtraParam, coefB1), asFloat);
        readIf(root, "fCoefB2", &e, offsetof(ImageExtraParam, coefB2), asFloat);
        readIf(root, "fCoefC1", &e, offsetof(ImageExtraParam, coefC1), asFloat);
        readIf(root, "fCoefC2", &e, offsetof(ImageExtraParam, coefC2), asFloat);
        // Range, emissivity and reflected temperature were already set from the message's base
        // data. A key present here wins, and a missing or null one keeps the earlier value.
        scaled(root, "fMinTemp", 10.0, &m, offsetof(ImageMeasureParam, rangeMin));
        scaled(root, "fMaxTemp", 10.0, &m, offsetof(ImageMeasureParam, rangeMax));
        scaled(root, "fEmissivity", 100.0, &m, offsetof(ImageMeasureParam, emissivity));
        scaled(root, "fReflectivity", 10.0, &m, offsetof(ImageMeasureParam, reflectedTemperature));
        scaled(root, "fTransmittance", 100.0, &e, offsetof(ImageExtraParam, transmittance));
    } catch (const JsonFailure&) {
        // The keys are applied one after the other, so those before the failing one stay stored
        // and those after it keep their former values.
        std::printf("It's invalid json string (protobuff)\n");
    }
}

// Changes three keys and keeps all others of the existing text. A message without such a text does
// not get one.
void IRImageProtobuf::updateMeasureStateText()
{
    auto* m = message_.mutable_imagemeasuredata();
    Json::Value root;
    // The check for an object is needed because the assignments by key below do not work on an
    // array or a plain value.
    if (m->measuretempparamjsonstring().empty() || !parseJsonText(m->measuretempparamjsonstring(), root)
        || !root.isObject())
        return;
    const ImageMeasureParam& mp = param().measure;
    // Narrowing to float gives the precision the reader uses. An emissivity of 95 is written as
    // the float nearest to 0.95, and the rounding in scaled brings back 95.
    root["fEmissivity"] = double(float(mp.emissivity / 100.0));
    root["fRealDistance"] = double(float(mp.distance / 10.0));
    root["fReflectivity"] = double(float(mp.reflectedTemperature / 10.0));
    m->set_measuretempparamjsonstring(writeJsonText(root, ""));
}

// Writes the record into the kept message. Some fields are set every time, others only for a
// message without a size or under a condition, and the rest stay as read.
void IRImageProtobuf::fillMessage()
{
    const InfraredImageParam& p = param();
    auto* b = message_.mutable_imagebaseinfo();
    auto* m = message_.mutable_imagemeasuredata();
    // A created image gets what the open needs to read it back.
    if (b->irwidth() < 1 || b->irheight() < 1) {
        // For an opened image this part is skipped, since readContent demands a size of at least
        // 1. Changes to the record's names, capture time, lens, range, position or curve are
        // therefore not carried into its message here.
        b->set_irwidth(p.attribute.width);
        b->set_irheight(p.attribute.height);
        b->set_devicename(fieldText(p.attribute.cameraModel, 60));
        b->set_mnufactureron(fieldText(p.attribute.manufacturer, 60));
        b->set_devicesn(fieldText(p.attribute.serialNumber, 60));
        char time[80];
        // The same layout with separators that readMessage strips again.
        std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", p.attribute.year, p.attribute.month,
                      p.attribute.day, p.attribute.hour, p.attribute.minute, p.attribute.second);
        b->set_photocreatetime(time);
        b->set_lensdegree(float(p.attribute.lens / 10.0));
        b->set_temprangemax(float(p.measure.rangeMax / 10.0));
        b->set_temprangemin(float(p.measure.rangeMin / 10.0));
        b->set_gpson(p.gps.valid != 0);
        b->set_latitude(float(p.gps.latitude));
        b->set_longitude(float(p.gps.longitude));
        b->set_altitude(float(p.gps.altitude));
        const ImageShortBuffer& c = p.measureData.curve;
        if (c.data && c.count >= 1) {
            m->set_curvearray(std::string(reinterpret_cast<const char*>(c.data), size_t(c.count) * 2));
            // All values are stored as a single curve whose length counts bytes: 320 values give
            // length 640 and count 1, from which readMessage gets 640 * 1 / 2 = 320.
            m->set_curvelength(int32_t(c.count) * 2);
            m->set_curvecount(1);
        }
        const ImageShortBuffer& y = p.measureData.y16;
        if (y.data && y.count >= 1) {
            m->set_bufferarray(std::string(reinterpret_cast<const char*>(y.data), size_t(y.count) * 2));
            m->set_bufferlen(int32_t(y.count) * 2);
        }
    }
    b->set_distance(float(p.measure.distance) / 10.0f);
    b->set_emiss(float(p.measure.emissivity) / 100.0f);
    b->set_emisstype(float(p.measure.emissivityType));
    b->set_ambienttemp(float(p.measure.ambientTemperature) / 10.0f);
    b->set_humidity(p.measure.humidity);
    b->set_reflecttemp(float(p.measure.reflectedTemperature) / 10.0f);
    b->set_starlevel(p.attribute.starLevel);
    b->set_paletteindex(p.palette.paletteIndex);
    const ImageByteBuffer& note = p.note.textNote;
    // A note removed from the record is written as an empty string, so the text kept from the
    // opened file does not come back.
    b->set_textnotes(note.data && note.length >= 1 ? std::string(reinterpret_cast<const char*>(note.data), note.length)
                                                   : std::string());
    b->set_fusiontype(p.fusion.type);
    b->set_isotype(p.iso.type);
    b->set_brightness(p.extra.brightness);
    b->set_contrast(p.extra.contrast);
    m->set_measurerange(p.extra.gear);
    // With a type of 0 or less, the message keeps the limits and colours it had.
    if (p.iso.type > 0) {
        b->set_isotmax(float(p.iso.upperTemperature / 10.0));
        b->set_isotmin(float(p.iso.lowerTemperature / 10.0));
        // The opposite of colourOf: 0xFF123456 yields the single-byte strings 12, 34 and 56. The
        // top byte is not written because reading always puts FF there.
        auto byte = [](uint32_t c, int shift) { return std::string(1, char((c >> shift) & 0xFF)); };
        b->set_isocolor_r(byte(p.iso.color, 16));
        b->set_isocolor_g(byte(p.iso.color, 8));
        b->set_isocolor_b(byte(p.iso.color, 0));
        b->set_isoothercolor_r(byte(p.iso.otherColor, 16));
        b->set_isoothercolor_g(byte(p.iso.otherColor, 8));
        b->set_isoothercolor_b(byte(p.iso.otherColor, 0));
    }
    // Any mode other than 1 is written as 0, and the message's manual limits then stay unchanged.
    b->set_dimmingmode(p.mapping.manual == 1 ? 1 : 0);
    if (p.mapping.manual == 1) {
        b->set_dimmingmaunalmaxtemp(float(p.mapping.maxTemperature) / 10.0f);
        b->set_dimmingmaunalmintemp(float(p.mapping.minTemperature) / 10.0f);
    }
    // For a model name containing this text, the 16-bit values are replaced on each save, and
    // emptied when the record has none. For other models, an opened image keeps the values it was
    // read with.
    if (std::strstr(fieldText(p.attribute.cameraModel, 60).c_str(), "HU132")) {
        const ImageShortBuffer& y = p.measureData.y16;
        m->set_bufferarray(y.data ? std::string(reinterpret_cast<const char*>(y.data), size_t(y.count) * 2)
                                  : std::string());
        m->set_bufferlen(y.data ? int32_t(y.count) * 2 : 0);
    }
    // Adding only appends, so without clearing, each save would repeat the analysers already in
    // the message. It also makes a record without analysers produce an empty list.
    b->clear_analyserlist();
    for (uint32_t i = 0; p.analysers.items && i < p.analysers.count; ++i) {
        const ImageAnalyser& a = p.analysers.items[i];
        auto* out = b->add_analyserlist();
        out->set_name(fieldText(a.name, sizeof a.name));
        out->set_analysertype(a.type);
        out->set_analysercursor(a.markType);
        out->set_showtype(a.displayType);
        // Written without scaling, just as readMessage takes these settings over.
        out->set_emiss(a.emissivity);
        out->set_emisstype(a.emissivityType);
        out->set_distance(a.distance);
        out->set_humidity(a.humidity);
        out->set_reflectt(a.reflectedTemperature);
        out->set_alarmtype(a.alarmType);
        out->set_alarmmaxt(a.alarmMax);
        out->set_alarmavgt(a.alarmAvg);
        out->set_alarmmint(a.alarmMin);
        // A null point array gives no points, whatever the count says.
        for (uint32_t k = 0; a.points && k < a.pointCount; ++k) {
            auto* pt = out->add_anapoints();
            pt->set_pointx(a.points[k].x);
            pt->set_pointy(a.points[k].y);
        }
    }
    updateMeasureStateText();
}

// The record trailer also starts with the length of the picture, so the helper of the grid images
// works here with a different trailer size.
bool IRImageProtobuf::ownLeadingPicture(std::vector<uint8_t>& picture) const
{
    return leadingPictureOf(path_, irimage::kRecordTrailerSize, picture);
}

std::vector<uint8_t> IRImageProtobuf::buildFile(const std::vector<uint8_t>& picture)
{
    // Has to run before the content is built, since the builder gets only the message and not the
    // record. The message stays changed afterwards, so a further save starts from this state.
    fillMessage();
    return irimage::buildRecordContent(picture.data(), picture.size(), message_);
}

} // namespace ia
