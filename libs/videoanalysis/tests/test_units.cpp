// The parts of the library below the exports: the model table, Base64, the frame parameter
// record of a source, and the stream parameter JSON written and read back.
#include "base64.h"
#include "calibration.h"
#include "frame_param.h"
#include "model_table.h"
#include "stream_param_json.h"
#include "video_base.h"
#include "video_mp4.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>

namespace {

using namespace va;

// A source whose stream size the test sets.
class TestSource : public IRVideoBase
{
public:
    // Sets the protected members directly, since no stream is opened that could supply the size.
    // Width times height is the sample count that copyY16Frame accepts.
    TestSource(int width, int height, const std::string& device = "KAW864")
    {
        m_videoWidth = width;
        m_videoHeight = height;
        m_deviceType = device;
    }
    // Frees what the setters have stored, so a test may leave its buffers in the source.
    ~TestSource() override { freeFrameBuffers(); }
    int open(const char*) override { return 0; }
    int close() override { return 0; }
    int pause() override { return 0; }
    int resume() override { return 0; }
};

// A model counts only if its whole text is in the table, with case and blanks significant. SV652
// is group 3, but SV652 with a blank after it drops to 1, as does kan627 in small letters. An
// empty text is 0, apart from the unknown ones.
TEST(ModelTable, GroupsMatchWholeTexts)
{
    const struct {
        const char* model;
        int group;
    } cases[] = {{"SV652", 3},   {"SV652-z", 1},        {"SV652 ", 1},     {"640*480-KAEP", 2},
                 {"640*480-KAE", 1}, {"", 0},            {"KAW864", 3},     {"OWa396G", 2},
                 {"QN-YR767-Z", 3}, {"kan627", 1},       {"QV-SIM", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(cameraModelGroup(c.model), c.group) << c.model;
}

// The families use the same exact matching, so kan627 is Plain although KAN627 is Tcore. The flag
// decides for OWa396G, which is Compact with it and Plain without.
TEST(ModelTable, FamiliesAndTheirSubsets)
{
    EXPECT_EQ(modelFamily("KAW864", true), ModelFamily::Curve);
    EXPECT_EQ(modelFamily("KAN627", true), ModelFamily::Tcore);
    EXPECT_EQ(modelFamily("kan627", true), ModelFamily::Plain);
    EXPECT_EQ(modelFamily("OWa396G", true), ModelFamily::Compact);
    EXPECT_EQ(modelFamily("OWa396G", false), ModelFamily::Plain);
    // Being Tcore does not imply two lines: the bare short codes are refused by isTwoLineModel,
    // while the longer MZ7-336 is accepted. Code that sizes the parameter data must ask for both
    // separately.
    for (const char* shortCode : {"MZ7", "MZ8", "MZ7+", "MZ5", "MZ9"}) {
        EXPECT_EQ(modelFamily(shortCode, true), ModelFamily::Tcore) << shortCode;
        EXPECT_FALSE(isTwoLineModel(shortCode)) << shortCode;
    }
    EXPECT_TRUE(isTwoLineModel("MZ7-336"));
    EXPECT_TRUE(isTwoLineModel("YR652"));
    EXPECT_TRUE(isRangeTableModel("YR652"));
    EXPECT_TRUE(isLongDistanceModel("SV652-Z"));
    EXPECT_FALSE(isTwoLineModel("KAW663"));
}

// The return value is the number of characters used, in whole groups of four. QUJDRA has six
// characters, of which the first four give ABC and the last two are neither decoded nor counted,
// so the result is 4. The caller can tell from it where the text broke off.
TEST(Base64, DecodingStopsWhereTheTextStops)
{
    const struct {
        std::string text;
        std::vector<uint8_t> bytes;
        size_t used;
    } cases[] = {
        {"QUJD", {'A', 'B', 'C'}, 4},
        {"QUI=", {'A', 'B'}, 4},
        {"QQ==", {'A'}, 4},
        {"QUJDRA", {'A', 'B', 'C'}, 4},      // two characters left over
        {"QUJD RE", {'A', 'B', 'C'}, 4},     // a blank ends it before its group
        {"QUJD!ABC", {'A', 'B', 'C'}, 4},
        {"QQ==QUJD", {'A'}, 4},              // a pad mark ends it
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(base64::decodePrefix(c.text.data(), c.text.size(), out), c.used) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
    // Five bytes give one full group and one padded group, eight characters in all. The high
    // values 250 and 251 bring out the plus sign, which the URL variant of the alphabet would
    // write differently.
    const uint8_t bytes[] = {0, 1, 2, 250, 251};
    const std::string text = base64::encode(bytes, sizeof bytes);
    EXPECT_EQ(text, "AAEC+vs=");
    std::vector<uint8_t> back;
    base64::decodePrefix(text.data(), text.size(), back);
    EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + sizeof bytes));
}

// These defaults are what a reader sees for keys that a stream does not carry, so the JSON tests
// below depend on several of them, such as the colour 0xFFFFFFFF.
TEST(FrameRecord, DefaultsOfANewSource)
{
    TestSource s(4, 5);
    InfraredVideoParam r;
    s.copyFrameParam(r);
    EXPECT_EQ(r.attribute.year, 2000);
    EXPECT_EQ(r.attribute.second, 1);
    // Copied into a local because EXPECT_EQ takes its arguments by reference, and a packed field
    // may not be aligned as a reference requires.
    const uint16_t headerWord = r.attribute.headerWord;
    EXPECT_EQ(headerWord, 256);
    EXPECT_EQ(r.palette.paletteIndex, 2);
    EXPECT_EQ(r.palette.reserved, -1);
    EXPECT_EQ(r.iso.color, 0xFFFFFFFFu);
    EXPECT_EQ(r.measure.atmosphericTransmittance, -1);
    EXPECT_EQ(extraField(r.extra, 8), 2300);
    EXPECT_EQ(extraField(r.extra, 17), -2);
    EXPECT_EQ(extraField(r.extra, 70), 100);
    // Field 41 is a 32-bit slot that holds the bits of a float. Reading it as an integer would
    // give a meaningless number, and memcpy takes the bits over without breaking the aliasing
    // rules.
    float f;
    std::memcpy(&f, &extraField(r.extra, 41), 4);
    EXPECT_EQ(f, 85000.0f);
    EXPECT_EQ(r.measureData.y16.data, nullptr);
    IRVideoBase::releaseFrameParam(r);
}

// Walks through the setters in sequence on one source, so later checks depend on earlier calls:
// the final copy shows the ten-sample frame, not the first one of twenty.
TEST(FrameRecord, BuffersAreKeptOrReplacedByTheirRules)
{
    TestSource s(4, 5);
    std::vector<uint16_t> frame(20);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint16_t(100 + i);
    // The next two calls, one with a null pointer and one with a count of 0, must not clear this
    // frame. The copy made further down still returns it.
    s.setY16Data(frame.data(), 20);
    s.setY16Data(nullptr, 20); // kept
    s.setY16Data(frame.data(), 0);
    // The value 7 is a marker: the copy with the wrong count of 19 must fail and leave the buffer
    // untouched.
    std::vector<uint16_t> out(20, 7);
    EXPECT_FALSE(s.copyY16Frame(out.data(), 19));
    EXPECT_EQ(out[0], 7);
    ASSERT_TRUE(s.copyY16Frame(out.data(), 20));
    EXPECT_EQ(out, frame);
    s.setY16Data(frame.data(), 10); // a frame of another size is held, but not copied out
    EXPECT_FALSE(s.copyY16Frame(out.data(), 20));

    // Only a positive index replaces the held one, so 64 outlives both the 0 and the -3.
    s.setSceneStartIndex(64);
    s.setSceneStartIndex(0);
    s.setSceneStartIndex(-3);
    EXPECT_EQ(s.sceneStartIndex(), 64);

    const uint8_t blob[3] = {1, 2, 3};
    s.setTcoreConfig(blob, 3);
    s.setTcoreSceneBlob(1, blob, 3);
    s.setTcoreSceneBlob(2, blob, 3);
    EXPECT_FALSE(s.hasTcoreScene()); // the third blob is missing
    s.setTcoreSceneBlob(3, blob, 3);
    EXPECT_TRUE(s.hasTcoreScene());

    // A deep copy owns its buffers.
    InfraredVideoParam r;
    // The copy reports the ten samples last set, even though copyY16Frame refuses them for a 4 x 5
    // stream. The caller owns the copied buffers and has to hand them to releaseFrameParam.
    s.copyFrameParam(r);
    EXPECT_NE(r.measureData.y16.data, nullptr);
    EXPECT_EQ(r.measureData.y16.count, 10u);
    EXPECT_EQ(r.tcoreScene.blob2Length, 3);
    IRVideoBase::releaseFrameParam(r);
    EXPECT_EQ(r.measureData.y16.data, nullptr);
    // Releasing resets plain values along with the pointers: the start index was 64 in the source
    // and reads 0 in the released record.
    EXPECT_EQ(r.measureData.sceneStartIndex, 0);
}

// The text is year, month, day, hour, minute and second without separators, 4 + 5 * 2 = 14
// characters. Texts of 13 and 15 are ignored as a whole and leave the default year 2000, with no
// attempt to read the part that would fit.
TEST(FrameRecord, CaptureTimeNeedsFourteenCharacters)
{
    TestSource s(4, 5);
    s.parseCaptureTime("2023101903273");
    s.parseCaptureTime("202310190327311");
    EXPECT_EQ(s.getAttributeParam().year, 2000);
    s.parseCaptureTime("20231019032731");
    const VideoAttributeParam a = s.getAttributeParam();
    EXPECT_EQ(a.year, 2023);
    EXPECT_EQ(a.month, 10);
    EXPECT_EQ(a.day, 19);
    EXPECT_EQ(a.hour, 3);
    EXPECT_EQ(a.minute, 27);
    EXPECT_EQ(a.second, 31);
    EXPECT_STREQ(a.cameraModel, "KAW864");
}

// Reader side: a file source that is never opened.
struct Attributes {
    // Counts the reports as well as keeping the last one, since several tests check that a payload
    // caused exactly one report or none.
    int calls = 0;
    InfraredVideoAttribute last{};
};

// The callbacks keep the address of the argument as user data, so it has to outlive the use of the
// source. Callbacks not set here stay null through the empty braces.
InfraredVideoCallbacks attributeCallbacks(Attributes& seen)
{
    InfraredVideoCallbacks cb{};
    // The lambda captures nothing, which is what lets it become a plain function pointer; its
    // state comes in through the user pointer. The attribute is copied because the test looks at
    // it after the callback has returned.
    cb.videoAttributeCallback = [](const InfraredVideoAttribute* a, void* user) {
        auto* s = static_cast<Attributes*>(user);
        ++s->calls;
        s->last = *a;
    };
    cb.userData = &seen;
    return cb;
}

void read(IRVideoMP4& source, const std::string& text)
{
    source.readStreamParamJson(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// A key that is absent leaves its field as it was: the ISO group brings only a type, so the colour
// keeps its default, and the palette base stays 2 beside the new index 4. Each payload read causes
// one attribute report, whatever it holds.
TEST(StreamParamJson, GroupsTakeOnlyTheKeysPresent)
{
    IRVideoMP4 source;
    Attributes seen;
    const InfraredVideoCallbacks cb = attributeCallbacks(seen);
    source.setCallbacks(&cb);
    read(source, R"({"device_param":{"iso_param":{"iso_type":3},"mapping_param":{"tmax_mapping":400},
        "palette_param":{"h":9,"palette_index":4},"tcoreSceneStartIndex":640}})");
    const VideoISOParam iso = source.getIsoParam();
    EXPECT_EQ(iso.type, 3);
    EXPECT_EQ(iso.upperTemperature, 0);
    EXPECT_EQ(iso.color, 0xFFFFFFFFu);
    EXPECT_EQ(source.getMappingParam().maxTemperature, 400);
    EXPECT_EQ(source.getPaletteParam().paletteIndex, 4);
    EXPECT_EQ(source.getPaletteParam().h, 9);
    EXPECT_EQ(source.getPaletteParam().paletteIndexBase, 2);
    EXPECT_EQ(source.sceneStartIndex(), 640);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.last.word44, 10);

    // Zero or negative start index and an empty configuration keep what is held.
    read(source, R"({"device_param":{"tcoreSceneStartIndex":0,"tcoreConfig":""}})");
    read(source, R"({"device_param":{"tcoreSceneStartIndex":-5}})");
    // The source still has the 640 of the first payload, after one with 0 and one with -5.
    EXPECT_EQ(source.sceneStartIndex(), 640);
    EXPECT_EQ(source.tcoreConfigLength(), 0);
    EXPECT_EQ(seen.calls, 3);

    // Nothing at all for an empty payload.
    source.readStreamParamJson(reinterpret_cast<const unsigned char*>("x"), 0);
    // A zero length and a null pointer return before the report, so the count stays at 3.
    source.readStreamParamJson(nullptr, 10);
    EXPECT_EQ(seen.calls, 3);
}

// Reading goes group by group and stops at the first error, without undoing what was stored. The
// attribute report still follows, so the callback can deliver a partly read state.
TEST(StreamParamJson, AnInvalidElementEndsTheReadingButNotTheReport)
{
    IRVideoMP4 source;
    Attributes seen;
    const InfraredVideoCallbacks cb = attributeCallbacks(seen);
    source.setCallbacks(&cb);
    // The bare 7 in measure_param is the invalid element. The date and the first record come
    // before it and are kept; the ISO type 2 and the start index 100 come after it and are not
    // taken.
    read(source, R"({"device_param":{"video_param":{"date_time":"20231019032731"},
        "measure_param":[{"range":1,"len":2,"temp_max":900,"base_content":{"kf":5,"center_y16":-3}}, 7],
        "iso_param":{"iso_type":2},"tcoreSceneStartIndex":100}})");
    ASSERT_EQ(source.calibrationRecords().size(), 1u);
    EXPECT_EQ(source.calibrationRecords()[0].range, 1);
    EXPECT_EQ(source.calibrationRecords()[0].value("kf"), 5);
    EXPECT_EQ(source.calibrationRecords()[0].value("center_y16"), -3);
    EXPECT_EQ(source.getIsoParam().type, 0);
    EXPECT_EQ(source.sceneStartIndex(), 0);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.last.year, 2023);
    EXPECT_EQ(seen.last.second, 31);

    // A number out of the 32-bit range is an error too; what was read before stays.
    read(source, R"({"device_param":{"iso_param":{"iso_type":4},"mapping_param":{"tmax_mapping":99999999999}}})");
    EXPECT_EQ(source.getIsoParam().type, 4);
    EXPECT_EQ(source.getMappingParam().maxTemperature, 0);
    // Text that cannot be parsed at all is reported as well, which makes three reports for three
    // payloads.
    read(source, "not json");
    EXPECT_EQ(seen.calls, 3);
}

// A stream may repeat its parameters, and the records must not pile up: two readings of the same
// two records leave two. A payload with a new record adds to the list instead of replacing it,
// hence three at the end.
TEST(StreamParamJson, APayloadDeliveredAgainAddsNoRecords)
{
    IRVideoMP4 source;
    const std::string text =
        R"({"device_param":{"measure_param":[{"range":1,"len":2},{"range":2,"len":2,"curve_length":4,"curve_data":"AQACAA=="}]}})";
    read(source, text);
    read(source, text);
    EXPECT_EQ(source.calibrationRecords().size(), 2u);
    read(source, R"({"device_param":{"measure_param":[{"range":3,"len":2}]}})");
    EXPECT_EQ(source.calibrationRecords().size(), 3u);
}

// Follows values from the setters of a source through the written JSON into a reader. The names
// change on the way, so the test pins the pairs: extra field 73 comes back as kf, 87 as k13 and
// 106 as a8, and the atmospheric transmittance as transmissivity.
TEST(StreamParamJson, WrittenDocumentReadsBack)
{
    TestSource live(4, 5, "KAW864");
    VideoMeasureParam m = live.getMeasureParam();
    m.emissivity = 95;
    m.distance = 30;
    m.humidity = 55;
    m.reflectedTemperature = 250;
    m.atmosphericTemperature = 22;
    m.atmosphericTransmittance = 97;
    m.opticalTransmittance = 88;
    live.setMeasureParam(m);
    VideoExtraParam e = live.getExtraParam();
    extraField(e, 73) = 11;
    extraField(e, 87) = 13;
    extraField(e, 106) = 8;
    live.setExtraParam(e);
    VideoISOParam iso = live.getIsoParam();
    iso.type = 2;
    iso.upperTemperature = 800;
    live.setIsoParam(iso);
    std::vector<uint16_t> frame(20);
    // Samples start at 1000, so the centre value tells its own index: 1012 is sample 12.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint16_t(1000 + i);
    live.setY16Data(frame.data(), 20);
    const uint16_t curve[2] = {1, 2};
    live.setCurveData(curve, 2);
    std::vector<uint16_t> line(640, 1);
    live.setParamLineData(line.data(), 640);
    const uint8_t config[5] = {9, 8, 7, 6, 5};
    live.setTcoreConfig(config, 5);

    StreamParamSources camera;
    // Read back below, the first entry is gear 3, lens 2, range 1 with limits 150 and -20. The
    // limits are written in tenths, as 1500 and -200.
    camera.contents = {{3, 2, 1, 150, -20}, {1, 1, 0, 100, 0}};
    StreamParamCurve c1;
    c1.gear = 3;
    c1.lens = 2;
    c1.tempRange = 1;
    c1.curveLength = 4;
    c1.data = {1, 2, 3, 4, 5, 6};
    // Has the same gear, lens and range as c1, so both match the first entry and the later one
    // must win.
    StreamParamCurve c2 = c1;
    c2.data = {9, 9, 9, 9};
    StreamParamCurve empty = c1;
    // Comes last and matches too, but its length of 0 keeps it from replacing the curve before it.
    empty.curveLength = 0;
    camera.curves = {c1, c2, empty};
    const std::string text = buildStreamParamJson(live, camera);

    Json::Value doc;
    ASSERT_TRUE(Json::Reader().parse(text, doc));
    const Json::Value& device = doc["device_param"];
    // Twice the 640 line values set above. Without a parameter line the index is written as 0, as
    // the next test shows.
    EXPECT_EQ(device["tcoreSceneStartIndex"].asInt(), 1280);
    EXPECT_EQ(device["tcoreConfig"].asString(), "CQgHBgU=");
    EXPECT_EQ(device["video_param"]["productor_type"].asString(), "KAW864");
    EXPECT_EQ(device["video_param"]["date_time"].asString().size(), 14u);
    const Json::Value& first = device["measure_param"][0];
    EXPECT_EQ(first["temp_max"].asInt(), 1500);
    EXPECT_EQ(first["temp_min"].asInt(), -200);
    EXPECT_EQ(first["curve_data"].asString(), "CQkJCQ=="); // the later of two matching curves
    // The second entry, with gear 1, lens 1 and range 0, matches none of the curves, so the key is
    // left out rather than written as 0.
    EXPECT_FALSE(device["measure_param"][1].isMember("curve_length"));
    EXPECT_EQ(first["base_content"].size(), 53u);
    EXPECT_EQ(first["base_content"]["center_y16"].asInt(), 1012); // row 3, column 0 of 4 x 5

    IRVideoMP4 reader;
    read(reader, text);
    ASSERT_EQ(reader.calibrationRecords().size(), 2u);
    const CalibrationCurveRecord& r = reader.calibrationRecords()[0];
    EXPECT_EQ(r.gear, 3);
    EXPECT_EQ(r.len, 2);
    EXPECT_EQ(r.range, 1);
    EXPECT_EQ(r.curve_length, 4);
    EXPECT_EQ(r.value("emiss"), 95);
    EXPECT_EQ(r.value("transmissivity"), 97);
    EXPECT_EQ(r.value("optical_transmittance"), 88);
    EXPECT_EQ(r.value("atmospheric_temper"), 22);
    EXPECT_EQ(r.value("kf"), 11);
    EXPECT_EQ(r.value("k13"), 13);
    EXPECT_EQ(r.value("a8"), 8);
    // These keys are known to the reader but not written by this library, so they must come back
    // as 0 and not as leftovers.
    for (const char* onlyRead : {"y16w", "m", "n", "b", "kb", "kf0", "d0", "d5", "modify_k", "shutter_flag"})
        EXPECT_EQ(r.value(onlyRead), 0) << onlyRead;
    EXPECT_EQ(reader.getIsoParam().type, 2);
    EXPECT_EQ(reader.getIsoParam().upperTemperature, 800);
    EXPECT_EQ(reader.tcoreConfigLength(), 5);
    EXPECT_EQ(reader.sceneStartIndex(), 1280);
}

// Either half alone is not enough: camera contents without packages and packages without contents
// both leave measure_param out. The start index is written in each case.
TEST(StreamParamJson, NoMeasureParamWithoutContentsOrCalibration)
{
    TestSource live(4, 5);
    StreamParamSources onlyContents;
    onlyContents.contents = {{1, 1, 1, 10, 0}};
    StreamParamSources onlyPackages;
    onlyPackages.hasPackages = true;
    for (const StreamParamSources& camera : {onlyContents, onlyPackages}) {
        Json::Value doc;
        ASSERT_TRUE(Json::Reader().parse(buildStreamParamJson(live, camera), doc));
        EXPECT_FALSE(doc["device_param"].isMember("measure_param"));
        EXPECT_FALSE(doc["device_param"].isMember("tcoreConfig"));
        EXPECT_EQ(doc["device_param"]["tcoreSceneStartIndex"].asInt(), 0);
    }
    // Changes the object itself after the loop, which worked on copies, so that now both
    // conditions hold.
    onlyContents.hasPackages = true;
    Json::Value doc;
    ASSERT_TRUE(Json::Reader().parse(buildStreamParamJson(live, onlyContents), doc));
    EXPECT_TRUE(doc["device_param"].isMember("measure_param"));
    // No IR frame was set on this source, so there is no centre sample to write and the key is
    // missing.
    EXPECT_FALSE(doc["device_param"]["measure_param"][0]["base_content"].isMember("center_y16"));
}

// The index is the start of row height / 2 + 1, limited to the last row. For 4 x 5 that is row 3,
// index 12. For height 2 the rule gives row 2, which does not exist, so row 1 and index 4 are
// used.
TEST(StreamParamJson, CenterValueStaysInsideShortFrames)
{
    EXPECT_EQ(centerY16Index(4, 5), 12);
    EXPECT_EQ(centerY16Index(640, 512), 257 * 640);
    // One or two rows: the last row, never past the frame.
    EXPECT_EQ(centerY16Index(4, 1), 0);
    EXPECT_EQ(centerY16Index(4, 2), 4);
    EXPECT_EQ(centerY16Index(4, 3), 8);
}

TEST(SourceHelpers, GpsReplyAndChunkChecksum)
{
    CameraGpsInfo reply;
    // Latitude is 30 + 30 / 60 + 36 / 3600 = 30.51 and negative because of the 1 before it.
    // Longitude has a 0 there and stays positive, 120 + 15 / 60 = 120.25. The last pair is again a
    // sign and a value, giving -12.
    const int32_t values[11] = {1, 1, 30, 30, 36, 0, 120, 15, 0, 1, 12};
    std::memcpy(reply.values, values, sizeof values);
    const VideoGPSParam gps = gpsGroupFromCamera(reply);
    // Packed fields: read into locals.
    const int32_t valid = gps.valid;
    const double latitude = gps.latitude, longitude = gps.longitude, altitude = gps.altitude;
    EXPECT_EQ(valid, 1);
    EXPECT_NEAR(latitude, -30.51, 1e-12);
    EXPECT_NEAR(longitude, 120.25, 1e-12);
    EXPECT_EQ(altitude, -12.0);

    const Crc32Table crc;
    const uint8_t abc[3] = {'a', 'b', 'c'};
    // The sum is returned without the final inversion of the usual CRC-32. An empty range
    // therefore gives the start value 0xFFFFFFFF, and a caller who needs the usual value has to
    // invert the result.
    EXPECT_EQ(crc.compute(abc, abc + 3), 0xCADBBE3Du);
    EXPECT_EQ(~crc.compute(abc, abc + 3), 0x352441C2u); // the standard check value
    EXPECT_EQ(crc.compute(abc, abc), 0xFFFFFFFFu);
}

// Spot checks spread along the record: a key added, removed or moved shifts the indexes behind it,
// and one of these would then fail. An unknown name gives -1, which must not be used as an index.
TEST(Calibration, KeyNamesAreThoseOfTheRecord)
{
    EXPECT_EQ(baseContentIndex("emiss"), 0);
    EXPECT_EQ(baseContentIndex("center_y16"), 6);
    EXPECT_EQ(baseContentIndex("transmissivity"), 14);
    EXPECT_EQ(baseContentIndex("a0"), 29);
    EXPECT_EQ(baseContentIndex("br"), 38);
    EXPECT_EQ(baseContentIndex("e0"), 48);
    EXPECT_EQ(baseContentIndex("kf"), 56);
    EXPECT_EQ(baseContentIndex("k13"), 71);
    EXPECT_EQ(baseContentIndex("unknown"), -1);
}

} // namespace
