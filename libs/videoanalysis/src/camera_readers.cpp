// Readers of camera reply payloads. Replies are untrusted: members of the wrong type are
// skipped, never converted by force.
#include "camera_http_api.h"

#include <json/reader.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace va {

namespace {

// Reads camera replies: text becomes a JSON document, and the document's members are copied into
// the camera records. parseJsonText applies the shared scan rules before it builds a document. The
// record readers then look keys up through member and convert them through readInt, readFloat and
// readText, which leave their output alone when a key is absent or unusable, so a record keeps its
// defaults. Curve bytes come either from the document or from a ReplyScan filled beforehand.
// Strings that themselves hold JSON go through parseJsonText again.
const char *const kInvalidJson = "It's invalid json string (http)";

// The object test comes first because jsoncpp's find fails on values such as arrays or strings;
// here they count as having no members. The result points into the object, so it is valid only
// while that object lives unchanged.
const Json::Value *member(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return nullptr;
    return object.find(key, key + std::strlen(key));
}

// The whole string must be one finite number: "12.5" passes, while "12.5C", "inf" and an empty
// string are refused. On failure out is left as it was.
bool numberFromText(const std::string &text, double &out)
{
    if (text.empty())
        return false;
    const char *begin = text.c_str();
    char *end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const double value = std::strtod(begin, &end);
    // end equal to begin means that no number was read; a character left at end means that
    // something follows the number.
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

// Accepts numbers and numeric strings. Booleans are excluded explicitly so that true is not read
// as 1. A non-finite number may be stored in out before false is returned, so callers pass a local
// variable.
bool numberOf(const Json::Value &value, double &out)
{
    if (value.isNumeric() && !value.isBool()) {
        out = value.asDouble();
        return std::isfinite(out);
    }
    if (value.isString())
        return numberFromText(value.asString(), out);
    return false;
}

// Integers in range are taken directly; other numbers and numeric strings go through double and
// lose their fraction, so "12.9" gives 12 and -3.7 gives -3. out changes only on success.
bool intOf(const Json::Value &value, int32_t &out)
{
    if (value.isInt()) {
        out = value.asInt();
        return true;
    }
    double number = 0;
    if (!numberOf(value, number))
        return false;
    // Truncating before the range test lets 2147483647.5 pass as 2147483647. The test must precede
    // the cast, because converting an out-of-range double to int32_t is undefined.
    number = std::trunc(number);
    if (number < double(std::numeric_limits<int32_t>::min())
        || number > double(std::numeric_limits<int32_t>::max()))
        return false;
    out = int32_t(number);
    return true;
}

int32_t intOrZero(const Json::Value &object, const char *key)
{
    int32_t value = 0;
    CameraHttpApi::readInt(object, key, value);
    return value;
}

const Json::Value *arrayMember(const Json::Value &object, const char *key)
{
    const Json::Value *value = member(object, key);
    return value != nullptr && value->isArray() ? value : nullptr;
}

// Elements are appended in reply order. One that is no object, or lacks a key, still takes a place
// with 0 for what is missing. The equality test for the limit relies on the list holding no more
// than kMaxPairs on entry.
void readIdValues(const Json::Value &content, const char *key, std::vector<CameraIdValue> &list)
{
    const Json::Value *array = arrayMember(content, key);
    if (array == nullptr)
        return;
    for (const Json::Value &element : *array) {
        if (list.size() == CameraMeasureContent::kMaxPairs)
            break;
        list.push_back({intOrZero(element, "id"), intOrZero(element, "value")});
    }
}

// A curve's data element as a byte: its integer value cut to 8 bits, 0 when it has none.
bool curveByte(const Json::Value &element, uint8_t &byte)
{
    // A failed conversion leaves the 0 in place, so an unusable element still yields a byte and
    // the bytes after it keep their positions.
    int32_t value = 0;
    intOf(element, value);
    // Going through uint32_t gives negative values a defined low byte: -1 becomes 255, and 300
    // becomes 44.
    byte = uint8_t(uint32_t(value) & 0xFF);
    return true;
}

// The text as one document, without a bound on its values.
bool parseDocument(const std::string &text, Json::Value &out)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = false;
    // Without this, text following a complete document would be ignored instead of failing the
    // parse.
    builder["failIfExtra"] = true;
    // jsoncpp reports nesting beyond this limit by throwing, not by returning false, which is why
    // the parse below sits in a try block.
    builder["stackLimit"] = int(CameraHttpApi::kMaxDepth);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Parsing into a local value keeps out untouched when the text turns out to be bad halfway
    // through.
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
            return false;
    } catch (const Json::Exception &) {
        return false; // nested deeper than the stack limit
    }
    out = std::move(value);
    return true;
}

// Float times 100, truncated toward zero; 0 when absent or out of range.
int32_t hundredths(const Json::Value &object, const char *key)
{
    // The value passes through float before scaling, and the fraction is dropped, not rounded:
    // 1.259 gives 125, and 0.29, held as a float slightly below it, gives 28.
    float value = 0.0f;
    CameraHttpApi::readFloat(object, key, value);
    const double scaled = std::trunc(double(value) * 100.0);
    if (!(scaled >= double(std::numeric_limits<int32_t>::min())
          && scaled <= double(std::numeric_limits<int32_t>::max())))
        return 0;
    return int32_t(scaled);
}

} // namespace

// The order matters: the scan runs first, and text it refuses is not handed to parseDocument here.
// out is written only when both steps succeed.
bool parseJsonText(const std::string &text, Json::Value &out)
{
    return replyscan::withinValues(text, replyRules()) && parseDocument(text, out);
}

const replyscan::Rules &replyRules()
{
    // Built once, on first use, and shared by reference for the rest of the run; C++ makes this
    // initialisation thread-safe.
    static const replyscan::Rules rules = [] {
        replyscan::Rules r;
        r.curveBytes = CameraMeasureCurve::kDataSize;
        r.maxCurves = kMaxCameraMeasureSets;
        r.depth = CameraHttpApi::kMaxDepth;
        // This is parseDocument and not parseJsonText, because the latter calls withinValues with
        // these same rules and would start a scan from within a scan.
        r.parse = parseDocument;
        r.byteOf = curveByte;
        return r;
    }();
    return rules;
}

// Appends the pieces to parts. Neighbouring separators give empty pieces, so "a__b" split at '_'
// yields "a", "" and "b"; an empty text adds nothing and still succeeds.
bool splitText(const std::string &text, char separator, std::vector<std::string> &parts, size_t maxParts)
{
    if (text.empty())
        return true;
    // There is one piece more than there are separators. Counting them up front means that a
    // refused text leaves parts unchanged.
    const size_t count = size_t(std::count(text.begin(), text.end(), separator)) + 1;
    if (count > maxParts)
        return false;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        if (at == std::string::npos) {
            parts.push_back(text.substr(from));
            return true;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

bool CameraHttpApi::readInt(const Json::Value &payload, const char *key, int32_t &out)
{
    const Json::Value *value = member(payload, key);
    return value != nullptr && intOf(*value, out);
}

bool CameraHttpApi::readFloat(const Json::Value &payload, const char *key, float &out)
{
    const Json::Value *value = member(payload, key);
    double number = 0;
    if (value == nullptr || !numberOf(*value, number))
        return false;
    // Converting a double beyond float's range is undefined, so a value such as 1e39 is refused
    // here.
    if (std::fabs(number) > double(std::numeric_limits<float>::max()))
        return false;
    out = float(number);
    return true;
}

// Numbers are accepted too and stored as their text, so 12 becomes "12". The type test also keeps
// asString away from arrays and objects, for which it throws.
bool CameraHttpApi::readText(const Json::Value &payload, const char *key, std::string &out)
{
    const Json::Value *value = member(payload, key);
    if (value == nullptr || !(value->isString() || (value->isNumeric() && !value->isBool())))
        return false;
    out = value->asString();
    return true;
}

// Copies the member whatever its type; a key present with the value null therefore counts as
// found.
bool CameraHttpApi::readValue(const Json::Value &payload, const char *key, Json::Value &out)
{
    const Json::Value *value = member(payload, key);
    if (value == nullptr)
        return false;
    out = *value;
    return true;
}

void CameraHttpApi::readDeviceInfo(const Json::Value &payload, CameraDeviceInfo &info)
{
    readText(payload, "device_name", info.deviceName);
    readText(payload, "device_type", info.deviceType);
    readText(payload, "device_mac", info.mac);
    readText(payload, "device_sn", info.serialNumber);
    readText(payload, "system_version", info.systemVersion);
    readText(payload, "soft_version", info.softVersion);
    readText(payload, "hard_version", info.hardVersion);
}

void CameraHttpApi::readGpsInfo(const Json::Value &payload, CameraGpsInfo &info)
{
    // The position of a key decides the slot it fills, so this order must match the one documented
    // at CameraGpsInfo: latitude_d, the third key, goes to values[2].
    static const char *const kKeys[CameraGpsInfo::kCount] = {
        "gps_enable",  "latitude_ref", "latitude_d",  "latitude_m",   "latitude_s", "longitude_ref",
        "longitude_d", "longitude_m",  "longitude_s", "altitude_ref", "altitude"};
    for (int i = 0; i < CameraGpsInfo::kCount; ++i)
        readInt(payload, kKeys[i], info.values[i]);
}

void CameraHttpApi::readAtmosphericTransmittance(const Json::Value &payload, int32_t &value)
{
    readInt(payload, "atmosphericTransmittance", value);
}

void CameraHttpApi::readOpticalTransmittance(const Json::Value &payload, int32_t &value)
{
    readInt(payload, "opticalTransmittance", value);
}

void CameraHttpApi::readTcoreConfig(const Json::Value &payload, std::string &text)
{
    readText(payload, "config_data", text);
}

// Contents and curves are appended, and entries already in param count towards the limits, so
// param should start empty. With taken, curve bytes are moved out of it, which leaves those
// buffers spent; without it they are converted from the document.
void CameraHttpApi::readBaseMeasureParam(const Json::Value &payload, CameraBaseMeasureParam &param,
                                         replyscan::ReplyScan *taken)
{
    if (!payload.isObject() || payload.empty())
        return;
    const Json::Value *header = member(payload, "header");
    if (header != nullptr && header->isObject() && !header->empty()) {
        readText(*header, "camera_name", param.cameraName);
        readInt(*header, "video_fps", param.videoFps);
        readInt(*header, "video_width", param.videoWidth);
        readInt(*header, "video_height", param.videoHeight);
        readInt(*header, "origin_shutter_temp", param.originShutterTemp);
    }
    if (const Json::Value *contents = arrayMember(payload, "contents")) {
        for (const Json::Value &element : *contents) {
            if (param.contents.size() == kMaxCameraMeasureSets)
                break;
            // Bad elements are skipped here without ending the list, unlike in the curve list
            // below.
            if (!element.isObject())
                continue;
            CameraMeasureContent content;
            readInt(element, "index", content.index);
            readInt(element, "measure_gear", content.measureGear);
            readInt(element, "camera_lens", content.cameraLens);
            readInt(element, "k_f", content.kF);
            readInt(element, "k_j", content.kJ);
            readInt(element, "b_r", content.bR);
            readInt(element, "t_k", content.tK);
            readInt(element, "s_delta_y16", content.sDeltaY16);
            readInt(element, "delta_y16", content.deltaY16);
            readInt(element, "drift_cold_start_temp", content.driftColdStartTemp);
            readInt(element, "shutter_cold_start_temp", content.shutterColdStartTemp);
            // A measure_range that is no object is harmless: readInt finds no members in it and
            // the three fields stay 0.
            if (const Json::Value *range = member(element, "measure_range")) {
                readInt(*range, "index", content.rangeIndex);
                readInt(*range, "max", content.rangeMax);
                readInt(*range, "min", content.rangeMin);
            }
            readIdValues(element, "distance", content.distance);
            readIdValues(element, "emission", content.emission);
            readIdValues(element, "k", content.k);
            readIdValues(element, "b", content.b);
            param.contents.push_back(std::move(content));
        }
    }
    if (const Json::Value *curves = arrayMember(payload, "measure_curves")) {
        // The list ends at the first element that is no curve (an object with a length or data).
        for (const Json::Value &element : *curves) {
            // Stopping instead of skipping keeps param.curves.size() equal to the position of the
            // current element, and the [i] check below depends on that.
            if (param.curves.size() == kMaxCameraMeasureSets || !element.isObject()
                || (!element.isMember("curve_length") && !element.isMember("curve_data")))
                break;
            CameraMeasureCurve curve;
            readInt(element, "index", curve.index);
            readInt(element, "gear", curve.gear);
            readInt(element, "lens", curve.lens);
            readInt(element, "tempRang", curve.tempRange);
            readInt(element, "curve_length", curve.curveLength);
            const Json::Value *data = arrayMember(element, "curve_data");
            // With taken present there is no fallback to the document: if the placeholder does not
            // match, the curve is still added, with empty data.
            if (data != nullptr && taken != nullptr) {
                // [i] stands for the data of element i, taken out of the reply's text.
                const size_t i = param.curves.size();
                // The tests run from left to right, so the size is known before element 0 is
                // touched and its type before asUInt. The third curve, for example, must carry
                // exactly [2], and taken must hold at least three curves.
                if (data->size() == 1 && (*data)[0].isUInt() && (*data)[0].asUInt() == i
                    && i < taken->curves.size())
                    curve.data = std::move(taken->curves[i].bytes);
            } else if (data != nullptr) {
                const Json::ArrayIndex count =
                    std::min<Json::ArrayIndex>(data->size(), Json::ArrayIndex(CameraMeasureCurve::kDataSize));
                // Sized once and zero-filled; elements beyond kDataSize are dropped, and those
                // without an integer value stay 0 in their place.
                curve.data.assign(count, 0);
                for (Json::ArrayIndex i = 0; i < count; ++i) {
                    int32_t value = 0;
                    intOf((*data)[i], value);
                    curve.data[i] = uint8_t(uint32_t(value) & 0xFF);
                }
            }
            param.curves.push_back(std::move(curve));
        }
    }
}

// packageData is a single string holding a JSON array, while each measureParams element carries
// its own JSON string in jsonStr. A string that fails to parse is reported on stdout and skipped,
// and reading goes on with the rest.
void CameraHttpApi::readModuleMeasureParam(const Json::Value &payload, CameraModuleMeasureParam &param)
{
    if (!payload.isObject() || payload.empty())
        return;
    std::string packageText;
    readText(payload, "packageData", packageText);
    if (!packageText.empty()) {
        Json::Value packages;
        if (!parseJsonText(packageText, packages)) {
            std::puts(kInvalidJson);
            std::fflush(stdout);
        } else if (packages.isArray()) {
            for (const Json::Value &element : packages) {
                if (!element.isObject())
                    continue;
                CameraMeasurePackage package;
                readInt(element, "mGear", package.mGear);
                readInt(element, "mLens", package.mLens);
                readInt(element, "mTempRange", package.mTempRange);
                readText(element, "mPackageData", package.mPackageData);
                param.packages.push_back(std::move(package));
            }
        }
    }
    if (const Json::Value *corrections = arrayMember(payload, "measureParams")) {
        for (const Json::Value &element : *corrections) {
            // One correction is added per element even when jsonStr or key is unusable; the fields
            // concerned then stay 0.
            CameraCorrectionParam correction;
            std::string jsonText;
            readText(element, "jsonStr", jsonText);
            if (!jsonText.empty()) {
                Json::Value values;
                if (!parseJsonText(jsonText, values)) {
                    std::puts(kInvalidJson);
                    std::fflush(stdout);
                } else if (values.isObject() && !values.empty()) {
                    readInt(values, "distanceCorr", correction.distanceCorr);
                    readInt(values, "farB", correction.farB);
                    readInt(values, "farKf", correction.farKf);
                    readInt(values, "lensCorr", correction.lensCorr);
                    correction.lensCorrK100 = hundredths(values, "lensCorrK");
                    readInt(values, "shutterCorr", correction.shutterCorr);
                    correction.shutterCorrK100 = hundredths(values, "shutterCorrK");
                }
            }
            std::string key;
            readText(element, "key", key);
            std::vector<std::string> parts;
            // Only a key of exactly five pieces is used, and its first two are ignored:
            // "a_b_1_2_3" gives tempRange 1, lens 2 and gear 3. atoi turns a piece that does not
            // start with a number into 0.
            if (splitText(key, '_', parts) && parts.size() == 5) {
                correction.gear = std::atoi(parts[4].c_str());
                correction.lens = std::atoi(parts[3].c_str());
                correction.tempRange = std::atoi(parts[2].c_str());
            }
            param.corrections.push_back(correction);
        }
    }
    readText(payload, "coldHotParams", param.coldHotParams);
}

} // namespace va
