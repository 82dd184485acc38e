/*
 * Translates between the JSON text of a grid image and its parameter block. parseGridJson lays the
 * text over an existing block: integers that are absent keep their value, while lists and notes
 * are replaced. A value of the wrong shape raises JsonFailure, which parseGridJson catches, so
 * whatever was read before it stays in the block. buildGridJson writes a new document from the
 * block and also adds raw data and scene blobs, which parseGridJson does not read. The keys are
 * spelled out separately in both directions, so a renamed key has to change in both.
 */
#include "grid_json.h"

#include "base64.h"
#include "image_record.h"
#include "json_values.h"

#include <json/json.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ia {

namespace {

// An int32 field of a packed record, by its offset.
struct Field
{
    // Looked up in the JSON group handed to readInts.
    const char* key;
    // Counted from the start of the record handed to readInts, so field and record must belong to
    // the same type.
    size_t offset;
};

// Integer keys of one group: present and not null are stored, others keep their field.
void readInts(const Json::Value& group, void* record, std::initializer_list<Field> fields)
{
    for (const Field& f : fields) {
        // The const lookup gives a null value for a missing key and adds nothing to the group,
        // which is why absent and null are treated alike.
        const Json::Value& v = group[f.key];
        if (!v.isNull()) {
            const int32_t n = requireInt32(v);
            // memcpy because a field of a packed record may be unaligned, which rules out writing
            // through an int32_t pointer. Fields are stored one at a time, so an exception part
            // way leaves the earlier ones written.
            std::memcpy(static_cast<char*>(record) + f.offset, &n, sizeof n);
        }
    }
}

// The field may be a path such as measure.distance, which gives the offset from the start of the
// whole block. One JSON group can thus fill fields of several structs.
#define IA_AT(type, field) offsetof(type, field)

// Null means that the group is absent and can be skipped, whereas a group that is not an object
// ends the whole parse. The pointer refers into root and is valid only while root lives.
const Json::Value* group(const Json::Value& root, const char* key)
{
    const Json::Value& v = root[key];
    if (v.isNull())
        return nullptr;
    if (!v.isObject())
        throw JsonFailure();
    return &v;
}

// Base64 text of a note or mark; text that is not Base64 is taken byte for byte.
std::vector<uint8_t> blobOf(const std::string& text)
{
    // Text that happens to be valid Base64 is always decoded: "abcd" gives three bytes, not its
    // four characters.
    std::vector<uint8_t> bytes;
    if (base64::decodeWhole(text, bytes))
        return bytes;
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Notes and integers treat a missing key differently here: without file_note or audio_data the
// note is set to zero bytes, while a missing important_level keeps the old level.
void readMark(const Json::Value& m, InfraredImageParam& p)
{
    readInts(m, &p, {{"important_level", IA_AT(InfraredImageParam, attribute.starLevel)}});
    const std::string note = m.isMember("file_note") ? requireString(m["file_note"]) : std::string();
    setBytes(p.note.textNote, note.data(), note.size());
    const std::string audio = m.isMember("audio_data") ? requireString(m["audio_data"]) : std::string();
    const std::vector<uint8_t> audioBytes = blobOf(audio);
    setBytes(p.note.audioNote, audioBytes.data(), audioBytes.size());
    const Json::Value& marks = m["vl_mark"];
    // A missing vl_mark keeps the marks already in the block; an empty array, which passes this
    // test, clears them.
    if (!marks.isArray())
        return;
    freeVLMarks(p.vlMarks);
    if (marks.empty())
        return;
    p.vlMarks.items = static_cast<ImageVLMark*>(allocate(marks.size() * sizeof(ImageVLMark)));
    // Items and count have to agree: if the allocation fails, the count is 0 and the loop below
    // does not run.
    p.vlMarks.count = p.vlMarks.items ? marks.size() : 0;
    for (Json::ArrayIndex i = 0; i < p.vlMarks.count; ++i) {
        const Json::Value& e = marks[i];
        if (!e.isObject())
            throw JsonFailure();
        // Filled in place, so data already attached belongs to the block and stays reachable for
        // freeVLMarks even if a later mark throws.
        ImageVLMark& mark = p.vlMarks.items[i];
        readInts(e, &mark, {{"image_type", IA_AT(ImageVLMark, imageType)}});
        const std::vector<uint8_t> data =
            blobOf(e.isMember("image_data") ? requireString(e["image_data"]) : std::string());
        if (!data.empty()) {
            mark.data = static_cast<unsigned char*>(duplicate(data.data(), data.size()));
            // The length follows the pointer, so a failed duplicate does not leave a length
            // without data.
            mark.length = mark.data ? uint32_t(data.size()) : 0;
        }
    }
}

// The old list goes first, so an empty array clears it. The new array is attached before it is
// filled, and its count covers all records even when one of them ends the parse early.
void readAnalysers(const Json::Value& elements, InfraredImageParam& p)
{
    freeAnalysers(p.analysers);
    if (elements.empty())
        return;
    p.analysers.items = static_cast<ImageAnalyser*>(allocate(elements.size() * sizeof(ImageAnalyser)));
    p.analysers.count = p.analysers.items ? elements.size() : 0;
    for (Json::ArrayIndex i = 0; i < p.analysers.count; ++i) {
        const Json::Value& e = elements[i];
        if (!e.isObject())
            throw JsonFailure();
        // Filled aside so that a record that fails stays zeroed.
        ImageAnalyser a{};
        // Owns the point array until the record is complete; if a later value throws, the array is
        // freed here because nothing in the block refers to it yet.
        std::unique_ptr<ImagePoint, void (*)(void*)> points(nullptr, std::free);
        if (!e["name"].isNull()) {
            const std::string name = requireString(e["name"]);
            // A longer name is cut to the size of the field. A name that fills it has no
            // terminating zero, which is why buildGridJson passes the field size when reading it
            // back.
            std::memcpy(a.name, name.data(), std::min(name.size(), sizeof a.name));
        }
        readInts(e, &a, {{"analyser_type", IA_AT(ImageAnalyser, type)},
                     {"show_type", IA_AT(ImageAnalyser, displayType)},
                     {"emiss", IA_AT(ImageAnalyser, emissivity)},
                     {"emiss_type", IA_AT(ImageAnalyser, emissivityType)},
                     {"distance", IA_AT(ImageAnalyser, distance)},
                     {"humidity", IA_AT(ImageAnalyser, humidity)},
                     {"reflect_temp", IA_AT(ImageAnalyser, reflectedTemperature)},
                     {"mark_type", IA_AT(ImageAnalyser, markType)},
                     {"max_temp", IA_AT(ImageAnalyser, maxTemperature)},
                     {"avg_temp", IA_AT(ImageAnalyser, avgTemperature)},
                     {"min_temp", IA_AT(ImageAnalyser, minTemperature)},
                     {"alarm_type", IA_AT(ImageAnalyser, alarmType)},
                     {"alarm_max", IA_AT(ImageAnalyser, alarmMax)},
                     {"alarm_avg", IA_AT(ImageAnalyser, alarmAvg)},
                     {"alarm_min", IA_AT(ImageAnalyser, alarmMin)}});
        const Json::Value& list = e["point"];
        // A missing, empty or non-array point value is no failure; the analyser is kept with a
        // null pointer and a count of 0.
        if (list.isArray() && !list.empty()) {
            points.reset(static_cast<ImagePoint*>(allocate(list.size() * sizeof(ImagePoint))));
            const uint32_t count = points ? list.size() : 0;
            for (Json::ArrayIndex k = 0; k < count; ++k) {
                if (!list[k].isObject())
                    throw JsonFailure();
                readInts(list[k], &points.get()[k], {{"x", IA_AT(ImagePoint, x)}, {"y", IA_AT(ImagePoint, y)}});
            }
            a.pointCount = count;
        }
        // Ownership passes to the block in these two lines, and neither can throw, so the array is
        // not lost between them.
        a.points = points.release();
        p.analysers.items[i] = a;
    }
}

} // namespace

// Returns nothing, so the caller cannot tell bad text from good. Empty text, or text that
// parseJsonObject turns down, leaves the block as it was.
void parseGridJson(InfraredImageParam& p, const std::string& text)
{
    if (text.empty())
        return;
    try {
        Json::Value root;
        if (!parseJsonObject(text, root))
            return;
        // This group is spread over three structs: most keys go to measure, first_shutter_temp and
        // gears to extra, and fusion_type to fusion.
        if (const Json::Value* m = group(root, "measure_param"))
            readInts(*m, &p, {{"emiss_type", IA_AT(InfraredImageParam, measure.emissivityType)},
                          {"distance", IA_AT(InfraredImageParam, measure.distance)},
                          {"first_shutter_temp", IA_AT(InfraredImageParam, extra.shutterStartTemp)},
                          {"gears", IA_AT(InfraredImageParam, extra.gear)},
                          {"atmospheric_transmittance", IA_AT(InfraredImageParam, measure.atmosphericTransmittance)},
                          {"optical_transmittance", IA_AT(InfraredImageParam, measure.opticalTransmittance)},
                          {"temp_max", IA_AT(InfraredImageParam, measure.rangeMax)},
                          {"temp_min", IA_AT(InfraredImageParam, measure.rangeMin)},
                          {"fusion_type", IA_AT(InfraredImageParam, fusion.type)}});
        if (const Json::Value* s = group(root, "secondary_measure_param")) {
            // The presence of the group alone sets the flag, even if it has none of the four keys.
            // buildGridJson tests the flag for nonzero, so the group is written again on the next
            // save.
            p.second.flag = 2;
            readInts(*s, &p, {{"emiss", IA_AT(InfraredImageParam, second.emissivity)},
                          {"distance", IA_AT(InfraredImageParam, second.distance)},
                          {"humidity", IA_AT(InfraredImageParam, second.humidity)},
                          {"reflect_temp", IA_AT(InfraredImageParam, second.reflectedTemperature)}});
        }
        if (const Json::Value* iso = group(root, "iso_param"))
            readInts(*iso, &p, {{"iso_type", IA_AT(InfraredImageParam, iso.type)},
                                {"iso_hightemperature", IA_AT(InfraredImageParam, iso.upperTemperature)},
                                {"iso_lowtemperature", IA_AT(InfraredImageParam, iso.lowerTemperature)},
                                {"iso_color", IA_AT(InfraredImageParam, iso.color)},
                                {"iso_othercolor", IA_AT(InfraredImageParam, iso.otherColor)}});
        if (const Json::Value* m = group(root, "mapping_param"))
            readInts(*m, &p, {{"manual_mapping", IA_AT(InfraredImageParam, mapping.manual)},
                          {"tmax_mapping", IA_AT(InfraredImageParam, mapping.maxTemperature)},
                          {"tmin_mapping", IA_AT(InfraredImageParam, mapping.minTemperature)}});
        if (const Json::Value* pal = group(root, "palette_param"))
            readInts(*pal, &p, {{"palette_index", IA_AT(InfraredImageParam, palette.paletteIndex)},
                            {"palette_index_base", IA_AT(InfraredImageParam, palette.paletteIndexBase)},
                            {"h", IA_AT(InfraredImageParam, palette.h)},
                            {"b", IA_AT(InfraredImageParam, palette.b)},
                            {"s", IA_AT(InfraredImageParam, palette.s)}});
        if (const Json::Value* mark = group(root, "mark_param"))
            readMark(*mark, p);
        const Json::Value& analysers = root["analyser_param"];
        // Unlike the groups above, a value of another type is passed over here without ending the
        // parse, and the current list stays.
        if (analysers.isArray())
            readAnalysers(analysers, p);
    } catch (const JsonFailure&) {
        // Groups are read in order, so an iso_param that is not an object leaves the measure
        // values stored and the mapping, palette, marks and analysers unread.
        std::printf("It's invalid json string (grid)\n");
    }
}

namespace {

std::string base64Of(const void* data, size_t size) { return base64::encode(data, size); }

} // namespace

// Starts from an empty object, so keys of an earlier text that are not written here do not survive
// a parse and a build.
std::string buildGridJson(const InfraredImageParam& p)
{
    Json::Value root(Json::objectValue);
    Json::Value& m = root["measure_param"];
    m["emiss_type"] = p.measure.emissivityType;
    m["distance"] = p.measure.distance;
    m["first_shutter_temp"] = p.extra.shutterStartTemp;
    m["gears"] = p.extra.gear;
    m["atmospheric_transmittance"] = p.measure.atmosphericTransmittance;
    m["optical_transmittance"] = p.measure.opticalTransmittance;
    m["temp_max"] = p.measure.rangeMax;
    m["temp_min"] = p.measure.rangeMin;
    m["fusion_type"] = p.fusion.type;
    const TcoreSceneData& scene = p.tcoreScene;
    // The two blobs are written as a pair: if either is missing or empty, neither key appears.
    if (scene.blob0 && scene.blob0Length >= 1 && scene.blob1 && scene.blob1Length >= 1) {
        m["tcoreMtParamBase64"] = base64Of(scene.blob0, size_t(scene.blob0Length));
        m["curveBase64"] = base64Of(scene.blob1, size_t(scene.blob1Length));
    }
    // Kept in a variable because it also decides near the end whether y16HeadData is written.
    const bool reverse = scene.blob2 && scene.blob2Length >= 1;
    if (reverse)
        m["reverseBase64"] = base64Of(scene.blob2, size_t(scene.blob2Length));
    // A flag of zero leaves the group out, so parsing the text does not set the flag to 2.
    if (p.second.flag != 0) {
        Json::Value& s = root["secondary_measure_param"];
        s["emiss"] = p.second.emissivity;
        s["distance"] = p.second.distance;
        s["humidity"] = p.second.humidity;
        s["reflect_temp"] = p.second.reflectedTemperature;
    }
    Json::Value& iso = root["iso_param"];
    iso["iso_type"] = p.iso.type;
    iso["iso_hightemperature"] = p.iso.upperTemperature;
    iso["iso_lowtemperature"] = p.iso.lowerTemperature;
    // Written as a signed 32-bit number, the form in which readInts takes it back: the bits
    // FF000000 come out as -16777216.
    iso["iso_color"] = int32_t(p.iso.color);
    iso["iso_othercolor"] = int32_t(p.iso.otherColor);
    Json::Value& mapping = root["mapping_param"];
    mapping["manual_mapping"] = p.mapping.manual;
    mapping["tmax_mapping"] = p.mapping.maxTemperature;
    mapping["tmin_mapping"] = p.mapping.minTemperature;
    Json::Value& palette = root["palette_param"];
    palette["palette_index"] = p.palette.paletteIndex;
    palette["palette_index_base"] = p.palette.paletteIndexBase;
    palette["h"] = p.palette.h;
    palette["b"] = p.palette.b;
    palette["s"] = p.palette.s;
    Json::Value& mark = root["mark_param"];
    mark["important_level"] = p.attribute.starLevel;
    const ImageByteBuffer& note = p.note.textNote;
    // The text goes in as it is, without Base64, matching readMark. Passing the length means that
    // no terminating zero is needed.
    if (note.data && note.length >= 1)
        mark["file_note"] = std::string(reinterpret_cast<const char*>(note.data), note.length);
    const ImageByteBuffer& audio = p.note.audioNote;
    if (audio.data && audio.length >= 1)
        mark["audio_data"] = base64Of(audio.data, audio.length);
    if (p.vlMarks.count > 0 && p.vlMarks.items) {
        // The assignment returns the member inside mark, so appending to marks fills the document
        // itself and not a copy.
        Json::Value& marks = mark["vl_mark"] = Json::Value(Json::arrayValue);
        for (uint32_t i = 0; i < p.vlMarks.count; ++i) {
            const ImageVLMark& vl = p.vlMarks.items[i];
            Json::Value e(Json::objectValue);
            e["image_type"] = vl.imageType;
            // A mark without data still gets its entry, which keeps its type and its place in the
            // list.
            e["image_data"] = vl.data && vl.length >= 1 ? base64Of(vl.data, vl.length) : std::string();
            marks.append(e);
        }
    }
    if (p.analysers.count >= 1 && p.analysers.items) {
        Json::Value& list = root["analyser_param"] = Json::Value(Json::arrayValue);
        for (uint32_t i = 0; i < p.analysers.count; ++i) {
            const ImageAnalyser& a = p.analysers.items[i];
            Json::Value e(Json::objectValue);
            e["name"] = fieldText(a.name, sizeof a.name);
            e["analyser_type"] = a.type;
            e["show_type"] = a.displayType;
            e["emiss"] = a.emissivity;
            e["emiss_type"] = a.emissivityType;
            e["distance"] = a.distance;
            e["humidity"] = a.humidity;
            e["reflect_temp"] = a.reflectedTemperature;
            e["mark_type"] = a.markType;
            e["max_temp"] = a.maxTemperature;
            e["avg_temp"] = a.avgTemperature;
            e["min_temp"] = a.minTemperature;
            e["alarm_type"] = a.alarmType;
            e["alarm_max"] = a.alarmMax;
            e["alarm_avg"] = a.alarmAvg;
            e["alarm_min"] = a.alarmMin;
            Json::Value points(Json::arrayValue);
            // A null pointer ends the loop at once whatever pointCount says, and the analyser is
            // written with an empty point array.
            for (uint32_t k = 0; a.points && k < a.pointCount; ++k) {
                Json::Value pt(Json::objectValue);
                pt["x"] = a.points[k].x;
                pt["y"] = a.points[k].y;
                points.append(pt);
            }
            e["point"] = points;
            list.append(e);
        }
    }
    const ImageMeasureData& d = p.measureData;
    // Raw values and tcoreConfig are also written only as a pair.
    if (d.y16.data && d.y16.count >= 1 && d.tcoreConfig.data && d.tcoreConfig.length >= 1) {
        root["otherInfos"]["tcoreConfig"] = base64Of(d.tcoreConfig.data, d.tcoreConfig.length);
        // The count is in 16-bit values, so 307200 of them make 614400 bytes. Widening to size_t
        // first keeps the doubling out of 32-bit arithmetic where size_t is 64 bits.
        root["y16Data"] = base64Of(d.y16.data, size_t(d.y16.count) * 2);
    }
    // The head is written only alongside reverseBase64, but does not depend on y16Data being
    // present.
    if (reverse && d.y16Head.data && d.y16Head.count > 0)
        root["y16HeadData"] = base64Of(d.y16Head.data, size_t(d.y16Head.count) * 2);
    return writeJsonText(root, "  ");
}

} // namespace ia
