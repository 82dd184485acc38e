/*
 * Turns device data, stream parameters and analysis objects into one-line JSON text and reads such
 * text back with JsonCpp. For writing, each struct becomes an object keyed by its field names, and
 * compact prints the assembled root. For reading, parse checks the text, readInt and readString
 * check each value, and the caller's struct is assigned only after the required fields have
 * passed. Reading covers less than writing: of the stream parameters, only the stream group and
 * the curve length are taken back. The functions share no state and can be called in any order.
 */
#include "ir_json.h"

#include <json/json.h>

#include <memory>

namespace irvideo {

namespace {

// The field name itself becomes the key: PUT(g, s, data_format) sets g["data_format"]. Renaming a
// struct field therefore changes the written text, while the parse functions spell their keys out
// and would no longer find it.
#define PUT(object, record, field) object[#field] = record.field
// Casts to an unsigned integer first, so a byte-sized colour part is written as a number such as
// 255 and not as a character.
#define PUT_BYTE(object, record, field) object[#field] = Json::UInt(record.field)

// JsonCpp keeps object members sorted by key, so the order of the PUT lines has no effect on the
// text.
std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation makes JsonCpp leave out line breaks and padding.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// Works on a pointer and a length, so the text needs no terminating zero. The reader's error
// message is dropped; callers learn only that it failed.
bool parse(const char* text, size_t length, Json::Value& root)
{
    if (text == nullptr)
        return false;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Valid JSON such as [1,2] is refused as well, because the callers look up members by name,
    // which JsonCpp allows on objects but not on arrays.
    return reader->parse(text, text + length, &root, &errors) && root.isObject();
}

// Leaves out untouched on failure, so a value preset by the caller survives. A missing key yields
// a null value, which fails the type check. JsonCpp's isInt also checks the range: 3000000000 and
// 5.5 are refused.
bool readInt(const Json::Value& object, const char* key, int32_t& out)
{
    const Json::Value& v = object[key];
    if (!v.isInt())
        return false;
    out = v.asInt();
    return true;
}

// Same contract as readInt. Numbers are not converted, so a version written as 2 instead of "2"
// fails.
bool readString(const Json::Value& object, const char* key, std::string& out)
{
    const Json::Value& v = object[key];
    if (!v.isString())
        return false;
    out = v.asString();
    return true;
}

// The keys here must match those in parseStreamParamsText, which needs all of them except
// ir_data_header_type.
Json::Value streamGroup(const QivraIrStreamParam& s)
{
    Json::Value g(Json::objectValue);
    PUT(g, s, ir_video_width);
    PUT(g, s, ir_video_height);
    PUT(g, s, ir_data_header_length);
    PUT(g, s, ir_data_header_type);
    PUT(g, s, data_format);
    PUT(g, s, compress_format);
    return g;
}

Json::Value detectorGroup(const QivraIrDetectorParam& d)
{
    Json::Value g(Json::objectValue);
    PUT(g, d, K_F);
    PUT(g, d, Distance_a0);
    PUT(g, d, Distance_a1);
    PUT(g, d, Distance_a2);
    PUT(g, d, Distance_a3);
    PUT(g, d, Distance_a4);
    PUT(g, d, Distance_a5);
    PUT(g, d, Distance_a6);
    PUT(g, d, Distance_a7);
    PUT(g, d, Distance_a8);
    PUT(g, d, K1);
    PUT(g, d, K2);
    PUT(g, d, K3);
    PUT(g, d, K4);
    PUT(g, d, K5);
    PUT(g, d, K6);
    PUT(g, d, K7);
    PUT(g, d, K8);
    PUT(g, d, K9);
    PUT(g, d, K10);
    PUT(g, d, K11);
    PUT(g, d, K12);
    PUT(g, d, K13);
    PUT(g, d, E0);
    PUT(g, d, E1);
    PUT(g, d, E2);
    PUT(g, d, E3);
    PUT(g, d, E4);
    PUT(g, d, E5);
    PUT(g, d, KJ);
    PUT(g, d, Br);
    PUT(g, d, TK);
    PUT(g, d, B1);
    PUT(g, d, B2);
    PUT(g, d, Shutter_temp);
    PUT(g, d, Correction1);
    PUT(g, d, Correction2);
    PUT(g, d, JpmTemp);
    PUT(g, d, JpmTempShutter);
    PUT(g, d, ChangedRtemp);
    PUT(g, d, DeltaY16);
    PUT(g, d, FID);
    PUT(g, d, VSK);
    PUT(g, d, Gain);
    PUT(g, d, Int);
    PUT(g, d, Last_shutter_temp);
    PUT(g, d, Len_temp);
    PUT(g, d, Last_len_temp);
    PUT(g, d, humanAmbient);
    PUT(g, d, isTempMapping);
    PUT(g, d, shutter_temp_init);
    PUT(g, d, realtimeFocalPlaneTemperature);
    PUT(g, d, shutter_realtimeTemp);
    PUT(g, d, shutter_lastCalibrateTemp);
    PUT(g, d, ShutterColdStartTemp);
    PUT(g, d, DeltaY16z);
    PUT(g, d, DriftColdStartTemp);
    PUT(g, d, Temp116);
    return g;
}

Json::Value measureGroup(const QivraIrMeasureParam& m)
{
    Json::Value g(Json::objectValue);
    PUT(g, m, emiss);
    PUT(g, m, emissType);
    PUT(g, m, distance);
    PUT(g, m, ambientTemp);
    PUT(g, m, humidity);
    PUT(g, m, reflectTemp);
    PUT(g, m, atmosphericTransmittance);
    PUT(g, m, opticalTransmittance);
    return g;
}

Json::Value paletteGroup(const QivraIrPaletteParam& p)
{
    Json::Value g(Json::objectValue);
    PUT(g, p, paletteIndex);
    PUT(g, p, paletteIndexBase);
    PUT(g, p, hueValue);
    PUT(g, p, brightness);
    PUT(g, p, saturation);
    return g;
}

Json::Value mappingGroup(const QivraIrMappingParam& m)
{
    Json::Value g(Json::objectValue);
    PUT(g, m, mappingType);
    PUT(g, m, mappingMaxT);
    PUT(g, m, mappingMinT);
    return g;
}

Json::Value isoGroup(const QivraIrIsoParam& i)
{
    Json::Value g(Json::objectValue);
    PUT(g, i, isoType);
    PUT(g, i, isoHighT);
    PUT(g, i, isoLowT);
    PUT(g, i, isoColor);
    PUT_BYTE(g, i, isoColorR);
    PUT_BYTE(g, i, isoColorG);
    PUT_BYTE(g, i, isoColorB);
    PUT(g, i, isoOtherColor);
    PUT_BYTE(g, i, isoOtherColorR);
    PUT_BYTE(g, i, isoOtherColorG);
    PUT_BYTE(g, i, isoOtherColorB);
    return g;
}

Json::Value fusionGroup(const QivraIrFusionParam& f)
{
    Json::Value g(Json::objectValue);
    PUT(g, f, fusionType);
    PUT(g, f, fusionWidth);
    PUT(g, f, fusionHeight);
    PUT(g, f, fusionIRZoomX);
    PUT(g, f, fusionIRZoomY);
    PUT(g, f, fusionIROffsetX);
    PUT(g, f, fusionIROffsetY);
    PUT(g, f, fusionIROpacity);
    PUT(g, f, fusionVLZoomX);
    PUT(g, f, fusionVLZoomY);
    PUT(g, f, fusionVLOffsetX);
    PUT(g, f, fusionVLOffsetY);
    PUT(g, f, fusionVLOpacity);
    return g;
}

// With GPSOn at 0 the group is just {"GPSOn":0}, so a consumer must look at the flag before
// expecting coordinates.
Json::Value gisGroup(const QivraIrGisParam& s)
{
    Json::Value g(Json::objectValue);
    PUT(g, s, GPSOn);
    if (s.GPSOn == 0)
        return g;
    PUT(g, s, GPSLatitudeRef);
    PUT(g, s, GPSLatitudeD);
    PUT(g, s, GPSLatitudeM);
    PUT(g, s, GPSLatitudeS);
    PUT(g, s, GPSLongitudeRef);
    PUT(g, s, GPSLongitudeD);
    PUT(g, s, GPSLongitudeM);
    PUT(g, s, GPSLongitudeS);
    PUT(g, s, GPSAltitudeRef);
    PUT(g, s, GPSAltitude);
    PUT(g, s, GPSAltitudeT);
    PUT(g, s, GPSLatitudeT);
    PUT(g, s, GPSLongitudeT);
    return g;
}

// Describes the curve without its samples: curve_data is not written, only its length. Whoever
// reads the text has to get the values from elsewhere.
Json::Value curveGroup(const QivraIrCurveParam& c)
{
    Json::Value g(Json::objectValue);
    PUT(g, c, range);
    PUT(g, c, lense);
    PUT(g, c, gear);
    PUT(g, c, curve_data_length);
    return g;
}

// Fills the given object step by step and appends points, so it must be handed a new object, and
// after a false result that object may be half filled and has to be dropped.
bool readObject(const Json::Value& o, AnalysisObjectInfo& a)
{
    if (!o.isObject() || !readString(o, "name", a.name))
        return false;
    // Pairs each key with the address of its field so that one loop can read them all. Every entry
    // is required: adding one here also means writing it in analysisObjectsText, and older texts
    // without it are then refused.
    const std::pair<const char*, int32_t*> ints[] = {
        {"analyserType", &a.analyserType}, {"showType", &a.showType},         {"emiss", &a.emiss},
        {"emissType", &a.emissType},       {"distance", &a.distance},         {"humidity", &a.humidity},
        {"reflectTemp", &a.reflectTemp},   {"markType", &a.markType},         {"maxTemp", &a.maxTemp},
        {"avgTemp", &a.avgTemp},           {"minTemp", &a.minTemp},           {"alarmType", &a.alarmType},
        {"alarmMaxTemp", &a.alarmMaxTemp}, {"alarmAvgTemp", &a.alarmAvgTemp}, {"alarmMinTemp", &a.alarmMinTemp},
    };
    for (const auto& field : ints) {
        if (!readInt(o, field.first, *field.second))
            return false;
    }
    // An empty array passes and gives an object without points, while a missing key gives null and
    // fails.
    const Json::Value& points = o["points"];
    if (!points.isArray())
        return false;
    for (const Json::Value& p : points) {
        AnalysisObjectPoint point;
        if (!p.isObject() || !readInt(p, "x", point.x) || !readInt(p, "y", point.y))
            return false;
        a.points.push_back(point);
    }
    return true;
}

} // namespace

// Writes the same five keys that parseDeviceInfoText requires, so a field dropped here would make
// its own text unreadable there.
std::string deviceInfoText(const QivraDeviceInfo& info)
{
    Json::Value root(Json::objectValue);
    PUT(root, info, device_name);
    PUT(root, info, device_sn);
    PUT(root, info, productor);
    PUT(root, info, firmware_version);
    PUT(root, info, version);
    return compact(root);
}

std::string streamParamsText(const QivraIrStreamAllParams& params)
{
    Json::Value root(Json::objectValue);
    root["stream_param"] = streamGroup(params.stream_param);
    root["detector_param"] = detectorGroup(params.detector_param);
    root["measure_param"] = measureGroup(params.measure_param);
    root["palette_param"] = paletteGroup(params.palette_param);
    root["mapping_param"] = mappingGroup(params.mapping_param);
    root["iso_param"] = isoGroup(params.iso_param);
    root["fusion_param"] = fusionGroup(params.fusion_param);
    root["gis_param"] = gisGroup(params.gis_param);
    root["curve_param"] = curveGroup(params.curve_param);
    return compact(root);
}

std::string analysisObjectsText(const std::vector<AnalysisObjectInfo>& objects)
{
    // Starts as an array so that no objects give [] instead of null, which the parser would
    // refuse. The points below are set up this way for the same reason.
    Json::Value list(Json::arrayValue);
    for (const AnalysisObjectInfo& a : objects) {
        Json::Value o(Json::objectValue);
        PUT(o, a, name);
        PUT(o, a, analyserType);
        PUT(o, a, showType);
        PUT(o, a, emiss);
        PUT(o, a, emissType);
        PUT(o, a, distance);
        PUT(o, a, humidity);
        PUT(o, a, reflectTemp);
        PUT(o, a, markType);
        PUT(o, a, maxTemp);
        PUT(o, a, avgTemp);
        PUT(o, a, minTemp);
        PUT(o, a, alarmType);
        PUT(o, a, alarmMaxTemp);
        PUT(o, a, alarmAvgTemp);
        PUT(o, a, alarmMinTemp);
        Json::Value points(Json::arrayValue);
        for (const AnalysisObjectPoint& p : a.points) {
            Json::Value point(Json::objectValue);
            PUT(point, p, x);
            PUT(point, p, y);
            points.append(point);
        }
        o["points"] = points;
        list.append(o);
    }
    // The list is wrapped in an object because parse accepts nothing else at the top level.
    // Without objects the text is {"analysis_objects":[]}.
    Json::Value root(Json::objectValue);
    root["analysis_objects"] = list;
    return compact(root);
}

bool parseDeviceInfoText(const char* text, size_t length, QivraDeviceInfo& info)
{
    Json::Value root;
    // Collects the strings in a local copy, so info keeps its old content when any of the five is
    // missing or not a string. Empty strings are accepted.
    QivraDeviceInfo read;
    if (!parse(text, length, root) || !readString(root, "device_name", read.device_name) ||
        !readString(root, "device_sn", read.device_sn) || !readString(root, "productor", read.productor) ||
        !readString(root, "firmware_version", read.firmware_version) || !readString(root, "version", read.version))
        return false;
    info = read;
    return true;
}

bool parseStreamParamsText(const char* text, size_t length, QivraIrStreamAllParams& params)
{
    Json::Value root;
    if (!parse(text, length, root))
        return false;
    const Json::Value& g = root["stream_param"];
    if (!g.isObject())
        return false;
    QivraIrStreamParam s;
    // Preset for texts without a header type, which then count as type 1. If the key is there but
    // holds no integer, the whole text is refused instead.
    s.ir_data_header_type = 1;
    if (!readInt(g, "ir_video_width", s.ir_video_width) || !readInt(g, "ir_video_height", s.ir_video_height) ||
        !readInt(g, "ir_data_header_length", s.ir_data_header_length) ||
        (g.isMember("ir_data_header_type") && !readInt(g, "ir_data_header_type", s.ir_data_header_type)) ||
        !readInt(g, "data_format", s.data_format) || !readInt(g, "compress_format", s.compress_format))
        return false;
    params.stream_param = s;
    const Json::Value& curve = root["curve_param"];
    // The result is ignored on purpose of the return value: a text without a curve length still
    // succeeds and leaves the caller's length as it was. The curve_data pointer is not touched.
    if (curve.isObject())
        readInt(curve, "curve_data_length", params.curve_param.curve_data_length);
    return true;
}

bool parseAnalysisObjectsText(const char* text, size_t length, std::vector<AnalysisObjectInfo>& objects)
{
    Json::Value root;
    if (!parse(text, length, root) || !root["analysis_objects"].isArray())
        return false;
    // Objects are gathered here first, so one bad entry rejects the whole text and the caller's
    // list stays unchanged. On success the list is replaced, not extended.
    std::vector<AnalysisObjectInfo> read;
    for (const Json::Value& o : root["analysis_objects"]) {
        AnalysisObjectInfo a;
        if (!readObject(o, a))
            return false;
        read.push_back(std::move(a));
    }
    objects = std::move(read);
    return true;
}

} // namespace irvideo
