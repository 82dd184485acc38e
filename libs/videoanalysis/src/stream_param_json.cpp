/*
 * Writes the stream parameters of a recording as one JSON document and reads them back for
 * playback. buildStreamParamJson takes copies of the source's parameter groups and joins them with
 * the camera's ranges and curves under device_param. readStreamParamJson walks the same tree: a
 * settings group starts from the current values, is overwritten key by key and goes back through
 * its setter, while measuring ranges collect in m_calibration. A value the reader refuses throws
 * into a single catch, and whatever was stored before it stays. Keys are tied to struct fields by
 * number, so the tables here must follow the group layouts.
 */
#include "stream_param_json.h"

#include "base64.h"
#include "calibration.h"
#include "frame_param.h"
#include "video_mp4.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace va {

namespace {

// Curve data bytes a camera curve can hold.
constexpr int kCameraCurveBytes = 32768;

// Ties a JSON key to a four-byte field of a parameter group, counted from 1. Inserting or moving a
// field in the group struct shifts the numbers of the fields behind it, and the tables must then
// follow.
struct KeyField {
    const char* key;
    int field;
};

// "base_content" keys written from the measure group (field n counted from 1).
const KeyField kMeasureKeys[] = {{"emiss", 1},           {"distance", 4},           {"humidity", 6},
                                 {"reflect_temp", 7},    {"atmospheric_temper", 12}, {"optical_transmittance", 10},
                                 {"transmissivity", 9}};

// "base_content" keys written from the extra group.
const KeyField kExtraKeys[] = {{"delta_y16z", 69},
                               {"sdelta_y16", 68},
                               {"temp116", 67},
                               {"lens_last_calibra_mte_temp", 17},
                               {"lens_last_calibrate_temp", 16},
                               {"real_focal_temp", 22},
                               {"shutter_drift_cold_start_temp", 11},
                               {"shutter_cold_start_temp", 10},
                               {"shutter_last_calibrate_temp", 9},
                               {"shutter_start_temp", 7},
                               {"shutter_real_temp", 8},
                               {"a0", 98}, {"a1", 99}, {"a2", 100}, {"a3", 101}, {"a4", 102}, {"a5", 103},
                               {"a6", 104}, {"a7", 105}, {"a8", 106},
                               {"br", 94}, {"b1", 95}, {"b2", 96},
                               {"e0", 88}, {"e1", 89}, {"e2", 90}, {"e3", 91}, {"e4", 92}, {"e5", 93},
                               {"tk", 97}, {"kf", 73}, {"kj", 74},
                               {"k1", 75}, {"k2", 76}, {"k3", 77}, {"k4", 78}, {"k5", 79}, {"k6", 80}, {"k7", 81},
                               {"k8", 82}, {"k9", 83}, {"k10", 84}, {"k11", 85}, {"k12", 86}, {"k13", 87}};

// Field n starts at byte 4 * (n - 1), so "distance", field 4, is read from byte 12. The bytes are
// copied as an int32 whatever type the struct declares, and n must lie inside the group.
int32_t measureField(const VideoMeasureParam& m, int n)
{
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&m) + 4 * (n - 1), 4);
    return v;
}

// Gives 14 digits in local time: 5 March 2024, 09:15:02 becomes "20240305091502". parseCaptureTime
// cuts the text at these fixed positions, so the zero padding and the order of the parts must
// stay.
std::string localTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// Collects the raw measure and extra fields under their JSON names. "center_y16" is added only
// when the source has both Y16 and curve data and the frame could be copied, so a reader has to
// cope without it.
Json::Value baseContent(IRVideoBase& source)
{
    const VideoMeasureParam m = source.getMeasureParam();
    const VideoExtraParam e = source.getExtraParam();
    Json::Value base(Json::objectValue);
    for (const KeyField& k : kMeasureKeys)
        base[k.key] = measureField(m, k.field);
    for (const KeyField& k : kExtraKeys)
        base[k.key] = extraField(e, k.field);
    const int width = source.videoWidth();
    const int height = source.videoHeight();
    // Widened before multiplying, so large dimensions cannot overflow an int. The check for at
    // least one pixel below keeps the vector from being sized by a negative number and makes index
    // 0 valid.
    const int64_t pixels = int64_t(width) * height;
    if (source.hasY16Data() && source.hasCurveData() && pixels >= 1) {
        std::vector<uint16_t> y16(static_cast<size_t>(pixels));
        // The copy can still fail after the checks above, because the stored frame must hold
        // exactly this many values and may have been replaced in between; the key is then left
        // out. The value is written as signed 16 bits, so a raw 65535 appears as -1.
        if (source.copyY16Frame(y16.data(), pixels))
            base["center_y16"] = int(int16_t(y16[size_t(centerY16Index(width, height))]));
    }
    return base;
}

// Field n of a group of int32 fields.
template <typename Group>
int32_t& groupField(Group& g, int n)
{
    // n counts from 1: n = 4 refers to the int32 that starts 12 bytes into the group. Being a
    // reference, it lets readGroup assign straight into the struct.
    return reinterpret_cast<int32_t*>(&g)[n - 1];
}

// A key whose value is null counts as missing, so the reader keeps its default instead of
// converting null to 0. The callers make sure first that they pass a JSON object.
bool present(const Json::Value& object, const char* key)
{
    return object.isMember(key) && !object[key].isNull();
}

// Overwrites the group fields whose keys are present.
template <typename Group>
void readGroup(const Json::Value& object, Group& group, std::initializer_list<KeyField> keys)
{
    if (!object.isObject())
        throw Json::LogicError("not an object");
    for (const KeyField& k : keys) {
        // A missing key leaves the field as the caller set it. asInt throws when the value cannot
        // be an int; the callers work on a local copy and call the setter afterwards, so a group
        // that fails halfway is not stored at all.
        if (present(object, k.key))
            groupField(group, k.field) = object[k.key].asInt();
    }
}

} // namespace

// For 640 x 512 the row is 257 and the index 257 * 640 = 164480. With height 2 the row is limited
// to 1, the last one. Height 0 would give row -1, which is raised to 0, so the index does not go
// negative; the caller still has to make sure that the frame has pixels.
int64_t centerY16Index(int width, int height)
{
    const int row = std::min(height / 2 + 1, height - 1);
    return int64_t(std::max(row, 0)) * width;
}

// Builds the tree part by part, reading each group through the source's own getter. measure_param
// and tcoreConfig are left out when there is nothing to write, whereas the other sections are
// always present.
std::string buildStreamParamJson(IRVideoBase& source, const StreamParamSources& camera)
{
    Json::Value device(Json::objectValue);
    Json::Value video(Json::objectValue);
    video["date_time"] = localTimeText();
    video["ir_width"] = source.videoWidth();
    video["ir_height"] = source.videoHeight();
    video["productor_type"] = source.modelName();
    device["video_param"] = video;

    // Ranges are worth writing only with curves or packages behind them. With packages alone, the
    // elements carry the range and base_content but no curve keys.
    if (!camera.contents.empty() && (!camera.curves.empty() || camera.hasPackages)) {
        Json::Value list(Json::arrayValue);
        for (const StreamParamContent& c : camera.contents) {
            Json::Value element(Json::objectValue);
            // The content holds whole degrees and the document tenths of a degree: a maximum of
            // 120 is written as 1200.
            element["temp_max"] = c.rangeMax * 10;
            element["temp_min"] = c.rangeMin * 10;
            element["gear"] = c.gear;
            element["len"] = c.lens;
            element["range"] = c.rangeIndex;
            // Gear, lens and range must all match. The loop runs on after a match, so with several
            // matching curves the last one determines both curve keys.
            for (const StreamParamCurve& curve : camera.curves) {
                if (curve.gear != c.gear || curve.lens != c.lens || curve.tempRange != c.rangeIndex ||
                    curve.curveLength <= 0)
                    continue;
                // A camera curve holds 32768 bytes; a longer length is cut to what it holds.
                const size_t bytes = std::min<size_t>(
                    {size_t(curve.curveLength), size_t(kCameraCurveBytes), curve.data.size()});
                // This is the length the camera stated, not the number of bytes encoded below: for
                // a stated 40000, curve_length is 40000 while curve_data holds at most 32768
                // bytes.
                element["curve_length"] = curve.curveLength;
                element["curve_data"] = base64::encode(curve.data.data(), bytes);
            }
            element["base_content"] = baseContent(source);
            list.append(element);
        }
        device["measure_param"] = list;
    }

    const VideoISOParam iso = source.getIsoParam();
    Json::Value isoValue(Json::objectValue);
    isoValue["iso_type"] = iso.type;
    isoValue["iso_hightemperature"] = iso.upperTemperature;
    isoValue["iso_lowtemperature"] = iso.lowerTemperature;
    // Written as a signed value because the reader uses asInt, which refuses numbers above the
    // int32 range. A color of 0xFF0000FF goes out as -16776961 and comes back with the same 32
    // bits.
    isoValue["iso_color"] = int32_t(iso.color);
    isoValue["iso_othercolor"] = int32_t(iso.otherColor);
    device["iso_param"] = isoValue;

    const VideoMappingParam mapping = source.getMappingParam();
    Json::Value mappingValue(Json::objectValue);
    mappingValue["manual_mapping"] = mapping.manual;
    mappingValue["tmax_mapping"] = mapping.maxTemperature;
    mappingValue["tmin_mapping"] = mapping.minTemperature;
    device["mapping_param"] = mappingValue;

    const VideoPaletteParam palette = source.getPaletteParam();
    Json::Value paletteValue(Json::objectValue);
    paletteValue["palette_index"] = palette.paletteIndex;
    paletteValue["palette_index_base"] = palette.paletteIndexBase;
    paletteValue["h"] = palette.h;
    paletteValue["b"] = palette.b;
    paletteValue["s"] = palette.s;
    device["palette_param"] = paletteValue;

    // The length and the bytes are read under separate locks. copyTcoreConfig refuses a length
    // that no longer matches, and the key is then left out rather than written with partial data.
    const int configLength = source.tcoreConfigLength();
    if (configLength > 0) {
        std::vector<uint8_t> config(static_cast<size_t>(configLength));
        if (source.copyTcoreConfig(config.data(), configLength))
            device["tcoreConfig"] = base64::encode(config.data(), config.size());
    }
    // The parameter line holds 16-bit values, so twice their count is its length in bytes: 1280
    // values give 2560. Without a parameter line this is 0, which setSceneStartIndex ignores on
    // reading.
    device["tcoreSceneStartIndex"] = 2 * source.paramLineCount();

    Json::Value root(Json::objectValue);
    root["device_param"] = device;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, root);
}

// Appends one record to m_calibration for each element that is not there yet. The argument must
// point to a Json::Value, since the cast cannot check it. Anything but an array is skipped
// silently, while a malformed element throws to readStreamParamJson and leaves the records added
// before it in place.
void IRVideoMP4::readCalibrationCurves(const void* value)
{
    const Json::Value& list = *static_cast<const Json::Value*>(value);
    if (list.isNull() || !list.isArray())
        return;
    for (const Json::Value& element : list) {
        if (!element.isObject())
            throw Json::LogicError("measure_param element is not an object");
        // Starts with the record's defaults, and a key that is missing or null leaves its default
        // untouched.
        CalibrationCurveRecord r;
        if (present(element, "temp_max"))
            r.temp_max = element["temp_max"].asInt();
        if (present(element, "temp_min"))
            r.temp_min = element["temp_min"].asInt();
        if (present(element, "len"))
            r.len = element["len"].asInt();
        if (present(element, "gear"))
            r.gear = element["gear"].asInt();
        if (present(element, "range"))
            r.range = element["range"].asInt();
        if (present(element, "curve_length"))
            r.curve_length = element["curve_length"].asInt();
        if (present(element, "curve_data"))
            r.curve_data = element["curve_data"].asString();
        if (present(element, "base_content")) {
            const Json::Value& base = element["base_content"];
            if (!base.isObject())
                throw Json::LogicError("base_content is not an object");
            // The position of a name in kBaseContentKeyNames is also its slot in r.values, so
            // reordering the names changes the meaning of the stored values.
            for (int i = 0; i < kBaseContentKeys; ++i) {
                if (present(base, kBaseContentKeyNames[i]))
                    r.values[size_t(i)] = base[kBaseContentKeyNames[i]].asInt();
            }
        }
        // A payload delivered again (after a seek or a second packet) adds nothing new.
        if (std::find(m_calibration.begin(), m_calibration.end(), r) == m_calibration.end())
            m_calibration.push_back(std::move(r));
    }
}

// Applies a JSON payload to this source. The sections are stored one after the other, so an error
// in a later one does not undo the earlier ones. The size check and the attribute callback at the
// end run even when parsing failed; only a null or empty payload returns before them.
void IRVideoMP4::readStreamParamJson(const unsigned char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return;
    // The text ends at the first zero byte.
    const std::string text(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size_t(length)));
    try {
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::string errors;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            throw Json::LogicError(errors);
        if (!root.isNull()) {
            if (!root.isObject())
                throw Json::LogicError("root is not an object");
            if (present(root, "device_param")) {
                const Json::Value& device = root["device_param"];
                if (!device.isObject())
                    throw Json::LogicError("device_param is not an object");
                if (present(device, "video_param")) {
                    const Json::Value& video = device["video_param"];
                    if (!video.isObject())
                        throw Json::LogicError("video_param is not an object");
                    // Without a date_time the text is empty, and parseCaptureTime leaves the
                    // attribute group alone because it accepts only 14 characters.
                    parseCaptureTime(present(video, "date_time") ? video["date_time"].asString() : std::string());
                }
                if (present(device, "measure_param") && device["measure_param"].isArray())
                    readCalibrationCurves(&device["measure_param"]);
                if (present(device, "iso_param")) {
                    // Starting from the current group keeps the fields that the document does not
                    // mention. For the isotherm this always includes field 5, which has no key in
                    // the list below.
                    VideoISOParam iso = getIsoParam();
                    readGroup(device["iso_param"], iso,
                              {{"iso_type", 1}, {"iso_hightemperature", 2}, {"iso_lowtemperature", 3},
                               {"iso_color", 4}, {"iso_othercolor", 6}});
                    setIsoParam(iso);
                }
                if (present(device, "mapping_param")) {
                    VideoMappingParam mapping = getMappingParam();
                    readGroup(device["mapping_param"], mapping,
                              {{"manual_mapping", 1}, {"tmax_mapping", 2}, {"tmin_mapping", 3}});
                    setMappingParam(mapping);
                }
                if (present(device, "palette_param")) {
                    VideoPaletteParam palette = getPaletteParam();
                    readGroup(device["palette_param"], palette,
                              {{"palette_index", 1}, {"palette_index_base", 2}, {"h", 3}, {"b", 4}, {"s", 5}});
                    setPaletteParam(palette);
                }
                const std::string config = present(device, "tcoreConfig") ? device["tcoreConfig"].asString() : "";
                if (!config.empty()) {
                    std::vector<uint8_t> decoded;
                    base64::decodePrefix(config.data(), config.size(), decoded);
                    // When nothing could be decoded the length is 0, and setTcoreConfig then keeps
                    // the configuration it already has.
                    setTcoreConfig(decoded.data(), int(decoded.size()));
                }
                // The fallback of 0 does not clear anything: setSceneStartIndex ignores values
                // below 1, so an earlier index stays.
                setSceneStartIndex(present(device, "tcoreSceneStartIndex") ? device["tcoreSceneStartIndex"].asInt()
                                                                           : 0);
            }
        }
    } catch (const std::exception&) {
        std::printf("It's invalid json string (MP4)\n");
        std::fflush(stdout);
    }
    // IR frames of another size than the pictures cannot be measured: without the attribute
    // the caller knows the file has no stream parameters it can use.
    if (!irFramesFitPictures())
        return;
    // The attribute is a local variable, so the pointer is valid only during the callback, and a
    // receiver that needs the values later must copy them.
    if (m_callbacks.videoAttributeCallback != nullptr) {
        const InfraredVideoAttribute attribute = videoAttribute();
        m_callbacks.videoAttributeCallback(&attribute, m_callbacks.userData);
    }
}

} // namespace va
