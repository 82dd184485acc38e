// Grid files: the bytes the writer puts down, the reader on hand-built files, the JSON
// text both ways and the save contract.
#include "QivraImageAnalysis.h"
#include "file_helpers.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A grid file put together byte by byte.
struct GridFile
{
    uint16_t width = 2;
    uint16_t height = 1;
    std::string time = "20210304050607";
    std::vector<float> temperatures = {21.5f, 36.25f};
    float emissivity = 0.95f;
    float ambient = 23.4f;
    uint8_t lens = 25;
    int32_t distance = 3;
    uint8_t humidity = 60;
    float reflected = 19.9f;
    std::string model = "HU268V";
    std::string json = "{}";
    Bytes lead = leadPicture();

    // Lays the file out as lead picture, block and trailer. The fields go in one by one, since a
    // struct copied whole would bring padding bytes along. The block takes 20 bytes up to the
    // temperatures, 4 for each temperature, 138 up to the JSON text and then the text itself. No
    // size is checked against the number of temperatures, so a test can build a block that
    // contradicts itself.
    Bytes bytes() const
    {
        Bytes b = lead;
        auto put = [&b](const void* p, size_t n) {
            const auto* c = static_cast<const uint8_t*>(p);
            b.insert(b.end(), c, c + n);
        };
        // Fixed-width text: a shorter string is filled up with zero bytes, a longer one is cut to
        // n.
        auto text = [&](const std::string& s, size_t n) {
            std::string f = s;
            f.resize(n, '\0');
            put(f.data(), n);
        };
        const uint16_t header = 256;
        put(&header, 2);
        put(&width, 2);
        put(&height, 2);
        text(time, 14);
        put(temperatures.data(), temperatures.size() * 4);
        put(&emissivity, 4);
        put(&ambient, 4);
        put(&lens, 1);
        put(&distance, 4);
        put(&humidity, 1);
        put(&reflected, 4);
        text("Maker", 32);
        text(model, 32);
        text("SN-1", 32);
        const double lon = 8.5, lat = 47.25;
        const int32_t alt = -12;
        put(&lon, 8);
        put(&lat, 8);
        put(&alt, 4);
        const uint32_t n = uint32_t(json.size());
        put(&n, 4);
        put(json.data(), json.size());
        // The trailer points back to the start of the block, which is where the lead picture ends.
        const int32_t offset = int32_t(lead.size());
        put(&offset, 4);
        put(tagA().data(), 16);
        return b;
    }
};

// Returns 0 when the library refuses the file. SaveInfraredImage later writes to the path used
// here, so the scratch folder has to outlive the handle.
ImageHandle openBytes(const ScratchDir& dir, const Bytes& bytes, const std::string& name = "grid.jpg")
{
    writeFile(dir.path(name), bytes);
    return OpenInfraredImage(dir.path(name).c_str());
}

// Parses exactly n bytes from position at, which must lie inside the file. A text that does not
// parse is recorded as a test failure, and the test goes on with what the reader left in root.
Json::Value jsonOf(const Bytes& file, size_t at, size_t n)
{
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* text = reinterpret_cast<const char*>(file.data() + at);
    EXPECT_TRUE(reader->parse(text, text + n, &root, nullptr));
    return root;
}

// Recomputes the writer's layout by hand: L is where the block starts and E where the fields after
// the temperatures start. A changed field size moves the later offsets in this test and in
// GridFile::bytes.
TEST(GridWriter, PutsTheBlockAndTrailerWhereTheyBelong)
{
    ScratchDir dir;
    const ImageHandle h = CreateInfraredImage(2, "HU268V");
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    a.width = 4;
    a.height = 2;
    std::strcpy(a.cameraModel, "HU268V");
    SetImageAttributeParam(h, &a);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    m.distance = 14;
    m.emissivity = 95;
    m.reflectedTemperature = 205;
    SetImageMeasureParam(h, &m);
    // The count has to equal width x height, here 4 x 2 = 8, or the save is refused. The last
    // value differs from the even steps so that it can be recognised at the end of the array.
    std::vector<float> temps = {20, 21, 22, 23, 24, 25, 26, 27.5f};
    ImageMeasureData d{};
    d.temperatures = {8, temps.data()};
    SetImageMeasureData(h, &d);

    const Bytes lead = leadPicture(30);
    const Bytes file = saveToBytes(h, dir, lead);
    const size_t L = lead.size();
    ASSERT_GT(file.size(), L + 158 + 32 + 20);
    EXPECT_TRUE(std::equal(lead.begin(), lead.end(), file.begin()));
    // le32 reads four bytes, so the mask drops the upper two, which belong to the next field.
    EXPECT_EQ(le32(file, L) & 0xFFFF, 256u);
    EXPECT_EQ(le32(file, L + 2) & 0xFFFF, 4u);
    EXPECT_EQ(le32(file, L + 4) & 0xFFFF, 2u);
    EXPECT_EQ(std::string(file.begin() + long(L) + 6, file.begin() + long(L) + 20), "20000101010101");
    // The temperatures start 20 bytes into the block: three 16-bit numbers and 14 characters of
    // time.
    EXPECT_EQ(leFloat(file, L + 20 + 7 * 4), 27.5f);
    const size_t E = L + 20 + 4 * 8;
    EXPECT_EQ(leFloat(file, E), 0.95f);
    EXPECT_EQ(le32(file, E + 9), 1u) << "14 tenths of a metre are 1 whole metre in the block";
    EXPECT_EQ(leFloat(file, E + 14), 20.5f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + E + 50)), "HU268V");
    const uint32_t n = le32(file, E + 134);
    EXPECT_EQ(file.size(), L + 158 + 32 + n + 20) << "block of 158 + 4WH + n bytes, 20-byte trailer";
    const Json::Value json = jsonOf(file, E + 138, n);
    // The JSON text keeps the tenths that the whole metres of the block lose.
    EXPECT_EQ(json["measure_param"]["distance"].asInt(), 14);
    // The group was not set on this image, so the writer leaves it out altogether.
    EXPECT_FALSE(json.isMember("secondary_measure_param"));
    EXPECT_EQ(le32(file, file.size() - 20), L);
    EXPECT_TRUE(std::equal(tagA().begin(), tagA().end(), file.end() - 16));
    DestroyInfraredImage(h);
}

struct DistanceCase
{
    int tenths;
    uint32_t metres;
};

TEST(GridWriter, RoundsTheBlockDistanceHalfAwayFromZero)
{
    // The halves tell the rounding rules apart: 25 tenths are 2.5 and must give 3, where rounding
    // to even would give 2. For -15 the result is -2, compared through its unsigned 32-bit pattern
    // because le32 returns unsigned.
    const DistanceCase cases[] = {{14, 1}, {15, 2}, {25, 3}, {-15, uint32_t(-2)}, {0, 0}};
    ScratchDir dir;
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.tenths);
        const ImageHandle h = CreateInfraredImage(2, "X");
        ImageAttributeParam a{};
        GetImageAttributeParam(h, &a);
        a.width = a.height = 1;
        SetImageAttributeParam(h, &a);
        float t = 1;
        ImageMeasureData d{};
        d.temperatures = {1, &t};
        SetImageMeasureData(h, &d);
        ImageMeasureParam m{};
        GetImageMeasureParam(h, &m);
        m.distance = c.tenths;
        SetImageMeasureParam(h, &m);
        const Bytes lead = leadPicture();
        const Bytes file = saveToBytes(h, dir, lead);
        // One temperature takes 4 bytes, so the later fields start at 20 + 4, and the distance
        // lies 9 bytes into them, after two floats and the lens byte.
        EXPECT_EQ(le32(file, lead.size() + 20 + 4 + 9), c.metres);
        DestroyInfraredImage(h);
    }
}

// The JSON text is an empty object here, so the checked values come from the binary block. The
// record holds temperatures and distance in tenths: 23.4 becomes 234 and 3 metres become 30.
TEST(GridReader, FillsTheRecordFromTheBlock)
{
    ScratchDir dir;
    GridFile g;
    const ImageHandle h = openBytes(dir, g.bytes());
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    ImageMeasureParam m{};
    ImageGPSParam gps{};
    GetImageAttributeParam(h, &a);
    GetImageMeasureParam(h, &m);
    GetImageGPSParam(h, &gps);
    EXPECT_EQ(std::vector<int>({a.width, a.height, a.year, a.month, a.day, a.hour, a.minute, a.second, a.lens}),
              std::vector<int>({2, 1, 2021, 3, 4, 5, 6, 7, 25}));
    EXPECT_STREQ(a.cameraModel, "HU268V");
    EXPECT_STREQ(a.manufacturer, "Maker");
    EXPECT_EQ(m.emissivity, 95) << "0.95f x 100 in single precision is 95";
    EXPECT_EQ(m.ambientTemperature, 234);
    EXPECT_EQ(m.distance, 30);
    EXPECT_EQ(m.humidity, 60);
    EXPECT_EQ(m.reflectedTemperature, 199);
    EXPECT_EQ(double(gps.latitude), 47.25);
    EXPECT_EQ(double(gps.altitude), -12.0);
    DestroyInfraredImage(h);
}

struct JsonCase
{
    const char* name;
    std::string json;
    // The block says 3 metres, so 30 means that the JSON text did not change the distance.
    int distance;       // tenths after the open
    int emissivityType;
    int isoType;
    bool invalidMessage;
};

// Pins down how a partly bad text is handled: values read before the bad one stay, those after it
// are not read, and the image opens in any case.
TEST(GridReader, ReadsTheJsonTextInOrderAndStopsAtTheFirstBadValue)
{
    // In "bad distance" the emissivity type 3 is already stored when "far" fails; the distance
    // stays 30 and the iso group behind it is not reached, so its type stays 0. In "out of range"
    // 3000000000 exceeds the largest signed 32-bit value, 2147483647. A null is no error and
    // leaves the block's value.
    const JsonCase cases[] = {
        {"empty object", "{}", 30, 0, 0, false},
        {"distance wins", R"({"measure_param":{"distance":37}})", 37, 0, 0, false},
        {"real truncated", R"({"measure_param":{"distance":37.9}})", 37, 0, 0, false},
        {"text number", R"({"measure_param":{"distance":"41"}})", 41, 0, 0, false},
        {"null keeps", R"({"measure_param":{"distance":null}})", 30, 0, 0, false},
        {"bad distance", R"({"measure_param":{"emiss_type":3,"distance":"far"},"iso_param":{"iso_type":1}})", 30, 3,
         0, true},
        {"out of range", R"({"measure_param":{"distance":3000000000}})", 30, 0, 0, true},
        {"not json", "{", 30, 0, 0, true},
        {"group not object", R"({"measure_param":[1]})", 30, 0, 0, true},
        {"iso read", R"({"iso_param":{"iso_type":2}})", 30, 0, 2, false},
        {"nested too deep", "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}", 30, 0, 0, true},
    };
    ScratchDir dir;
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridFile g;
        g.json = c.json;
        testing::internal::CaptureStdout();
        const ImageHandle h = openBytes(dir, g.bytes());
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(h, 0u) << "a JSON text that does not read does not fail the open";
        // The output is searched rather than compared whole, so other lines printed during the
        // open do not matter.
        EXPECT_EQ(out.find("It's invalid json string (grid)\n") != std::string::npos, c.invalidMessage) << out;
        ImageMeasureParam m{};
        ImageISOParam iso{};
        GetImageMeasureParam(h, &m);
        GetImageISOParam(h, &iso);
        EXPECT_EQ(m.distance, c.distance);
        EXPECT_EQ(m.emissivityType, c.emissivityType);
        EXPECT_EQ(iso.type, c.isoType);
        DestroyInfraredImage(h);
    }
}

TEST(GridReader, ReadsNotesMarksAndAnalysers)
{
    ScratchDir dir;
    GridFile g;
    const std::string name70(70, 'n');
    // The second point has no "x" and the second analyser has nothing but a name, which shows that
    // missing members are accepted.
    g.json = R"({"mark_param":{"important_level":3,"file_note":"note","audio_data":"AQID",
                 "vl_mark":[{"image_type":2,"image_data":"/9j/"}]},
                 "secondary_measure_param":{"emiss":80},
                 "analyser_param":[{"name":")" + name70 + R"(","analyser_type":1,"max_temp":345,
                                    "point":[{"x":3,"y":4},{"y":9}]},{"name":"B"}]})";
    const ImageHandle h = openBytes(dir, g.bytes());
    ASSERT_NE(h, 0u);
    int n = 0;
    unsigned char* note = GetImageTextNote(h, &n);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(note), size_t(n)), "note");
    // The text note is a buffer for the caller to free, unlike the audio pointer below, which is
    // used without being released.
    FreeImageAnalysisBuffer(note);
    const unsigned char* audio = GetImageAudioNote(h, &n);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(Bytes(audio, audio + n), Bytes({1, 2, 3})) << "audio_data is Base64";
    ImageAnalyser* list = GetImageAnalyserArray(h, &n);
    ASSERT_EQ(n, 2);
    // The length is given explicitly because a name cut to 60 bytes need not be followed by a
    // zero.
    EXPECT_EQ(std::string(list[0].name, 60), name70.substr(0, 60)) << "names are cut to 60 bytes";
    EXPECT_EQ(list[0].maxTemperature, 345);
    ASSERT_EQ(list[0].pointCount, 2u);
    // The missing coordinate reads as 0, and the point still counts.
    EXPECT_EQ(list[0].points[1].x, 0);
    EXPECT_EQ(list[0].points[1].y, 9);
    EXPECT_STREQ(list[1].name, "B");
    for (int i = 0; i < n; ++i)
        FreeImageAnalysisBuffer(list[i].points);
    FreeImageAnalysisBuffer(list);
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    EXPECT_EQ(a.starLevel, 3);
    DestroyInfraredImage(h);
}

// Opens a hand-built file, saves it without any change and opens the result, then compares the two
// records. Values must survive reading as well as writing, since the second record comes from the
// saved file.
TEST(GridRoundTrip, KeepsEveryWrittenField)
{
    ScratchDir dir;
    GridFile g;
    g.json = R"({"secondary_measure_param":{"emiss":80,"distance":25,"humidity":40,"reflect_temp":-15},
                 "palette_param":{"palette_index":5,"palette_index_base":1,"h":2,"b":3,"s":4},
                 "mapping_param":{"manual_mapping":1,"tmax_mapping":400,"tmin_mapping":-100},
                 "iso_param":{"iso_type":1,"iso_hightemperature":500,"iso_lowtemperature":300,
                              "iso_color":-16711936,"iso_othercolor":-1},
                 "mark_param":{"important_level":2,"file_note":"first","audio_data":"AAEC",
                               "vl_mark":[{"image_type":9,"image_data":"/9j/2Q=="}]},
                 "analyser_param":[{"name":"R1","analyser_type":3,"emiss":90,"alarm_min":-5,
                                    "point":[{"x":1,"y":1},{"x":5,"y":7}]}],
                 "measure_param":{"distance":37,"temp_max":612,"temp_min":-44,"gears":2,
                                  "first_shutter_temp":300,"fusion_type":9,"emiss_type":1,
                                  "atmospheric_transmittance":95,"optical_transmittance":88}})";
    const ImageHandle h = openBytes(dir, g.bytes());
    ASSERT_NE(h, 0u);
    const Bytes saved = saveToBytes(h, dir);
    const ImageHandle again = openBytes(dir, saved, "again.jpg");
    ASSERT_NE(again, 0u);
    // Both start zeroed, so bytes that the getters do not write are equal in the memcmp
    // comparisons below.
    InfraredImageParam before{}, after{};
    for (auto [handle, p] : {std::pair<ImageHandle, InfraredImageParam*>{h, &before}, {again, &after}}) {
        GetImageAttributeParam(handle, &p->attribute);
        GetImagePaletteParam(handle, &p->palette);
        GetImageMappingParam(handle, &p->mapping);
        GetImageISOParam(handle, &p->iso);
        GetImageGPSParam(handle, &p->gps);
        GetImageMeasureParam(handle, &p->measure);
    }
    EXPECT_EQ(0, std::memcmp(&before.attribute, &after.attribute, sizeof before.attribute));
    EXPECT_EQ(0, std::memcmp(&before.palette, &after.palette, sizeof before.palette));
    EXPECT_EQ(0, std::memcmp(&before.mapping, &after.mapping, sizeof before.mapping));
    EXPECT_EQ(0, std::memcmp(&before.iso, &after.iso, sizeof before.iso));
    EXPECT_EQ(0, std::memcmp(&before.gps, &after.gps, sizeof before.gps));
    EXPECT_EQ(0, std::memcmp(&before.measure, &after.measure, sizeof before.measure));
    // In whole metres 3.7 would round to 4 and read back as 40, so 37 shows that the JSON value
    // survived and won over the block.
    EXPECT_EQ(after.measure.distance, 37);
    // The JSON text carries the colour as a signed number: -16711936 has the same 32 bits as
    // 0xFF00FF00.
    EXPECT_EQ(after.iso.color, 0xFF00FF00u);
    int n = 0;
    const unsigned char* audio = GetImageAudioNote(again, &n);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(Bytes(audio, audio + n), Bytes({0, 1, 2}));
    ImageAnalyser* list = GetImageAnalyserArray(again, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(list[0].alarmMin, -5);
    EXPECT_EQ(list[0].points[1].y, 7);
    FreeImageAnalysisBuffer(list[0].points);
    FreeImageAnalysisBuffer(list);
    // Reading the secondary group set its flag, so the saved text carries it.
    const size_t E = leadPicture().size() + 20 + 8;
    // The default lead picture has 24 bytes and the two temperatures 8, so E is 24 + 20 + 8 = 52;
    // the length of the text is at 186 and the text itself at 190.
    const Json::Value json = jsonOf(saved, E + 138, le32(saved, E + 134));
    EXPECT_EQ(json["secondary_measure_param"]["reflect_temp"].asInt(), -15);
    EXPECT_EQ(json["mark_param"]["vl_mark"][0]["image_data"].asString(), "/9j/2Q==");
    DestroyInfraredImage(h);
    DestroyInfraredImage(again);
}

// Runs through the ways a save can fail and ends with one that works. The order matters: each step
// repairs the earlier cause, so that the next failure has a single reason.
TEST(GridSave, AFailedSaveLeavesTheOldFileAndTheLead)
{
    ScratchDir dir;
    const std::string target = dir.path("target.jpg");
    const Bytes old = {1, 2, 3, 4};
    writeFile(target, old);
    const ImageHandle h = CreateInfraredImage(2, "X");
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    a.width = 2;
    a.height = 2; // no temperatures: the count does not match width x height
    SetImageAttributeParam(h, &a);
    const std::string lead = dir.path("lead.jpg");
    writeFile(lead, leadPicture());
    EXPECT_EQ(SaveAsInfraredImage(h, lead.c_str(), target.c_str()), -1);
    EXPECT_EQ(readFile(target), old);
    EXPECT_TRUE(fileExists(lead));
    // Empties the lead file; the temperatures set next remove the first cause, which leaves the
    // empty picture as the only one.
    writeFile(lead, {});
    float temps[4] = {1, 2, 3, 4};
    ImageMeasureData d{};
    d.temperatures = {4, temps};
    SetImageMeasureData(h, &d);
    EXPECT_EQ(SaveAsInfraredImage(h, lead.c_str(), target.c_str()), -1) << "an empty lead picture";
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(SaveAsInfraredImage(h, dir.path("missing.jpg").c_str(), target.c_str()), -1);
    writeFile(lead, leadPicture());
    // The lead is a good picture again, so this failure comes from the target folder that does not
    // exist.
    EXPECT_EQ(SaveAsInfraredImage(h, lead.c_str(), dir.path("no/such/folder.jpg").c_str()), -1);
    EXPECT_TRUE(fileExists(lead));
    // The same image, lead and target now succeed, which proves that the failed attempts did not
    // spoil the image for a later save.
    EXPECT_EQ(SaveAsInfraredImage(h, lead.c_str(), target.c_str()), 0);
    EXPECT_FALSE(fileExists(lead));
    EXPECT_NE(readFile(target), old);
    DestroyInfraredImage(h);
}

// SaveInfraredImage takes no target: the image remembers the path it was opened from and replaces
// that file.
TEST(GridSave, SaveWritesTheImageOwnFile)
{
    ScratchDir dir;
    GridFile g;
    const ImageHandle h = openBytes(dir, g.bytes());
    ASSERT_NE(h, 0u);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    m.humidity = 77;
    SetImageMeasureParam(h, &m);
    const std::string lead = dir.path("lead.jpg");
    writeFile(lead, leadPicture(40));
    ASSERT_EQ(SaveInfraredImage(h, lead.c_str()), 0);
    // The handle goes before the file is opened again, so 77 can come only from the disk.
    DestroyInfraredImage(h);
    const ImageHandle again = OpenInfraredImage(dir.path("grid.jpg").c_str());
    ASSERT_NE(again, 0u);
    GetImageMeasureParam(again, &m);
    EXPECT_EQ(m.humidity, 77);
    DestroyInfraredImage(again);
}

struct BrokenCase
{
    const char* name;
    Bytes bytes;
};

// Each case starts from a file that is good and damages one thing, except the last, which is built
// separately. The lambdas copy the whole file first, so no case sees the damage of another.
TEST(GridReader, RefusesBlocksThatRunPastTheFile)
{
    GridFile g;
    Bytes whole = g.bytes();
    const size_t L = g.lead.size();
    auto withTrailerOffset = [&](int32_t offset) {
        Bytes b = whole;
        std::memcpy(b.data() + b.size() - 20, &offset, 4);
        return b;
    };
    auto withJsonLength = [&](uint32_t n) {
        Bytes b = whole;
        // The length of the JSON text lies behind the 20 leading bytes, 8 bytes of temperatures
        // and 134 bytes of fields.
        std::memcpy(b.data() + L + 20 + 8 + 134, &n, 4);
        return b;
    };
    auto withSize = [&](uint16_t w, uint16_t hgt) {
        Bytes b = whole;
        std::memcpy(b.data() + L + 2, &w, 2);
        std::memcpy(b.data() + L + 4, &hgt, 2);
        return b;
    };
    Bytes nineteen(tagA().begin(), tagA().end());
    // Three zeros and the 16 tag bytes make 19, one short of a trailer: the tag matches at the
    // end, but there is no room for the offset.
    nineteen.insert(nineteen.begin(), 3, 0);
    // The JSON length 0xFFFFFFF0 is chosen close to the 32-bit limit: adding 138 to it in 32 bits
    // would wrap to 122 and look acceptable. A size of 4000 x 4000 asks for 64,000,000 bytes of
    // temperatures.
    const BrokenCase cases[] = {
        {"offset past the end", withTrailerOffset(int32_t(whole.size()))},
        {"negative offset", withTrailerOffset(-5)},
        {"json longer than the file", withJsonLength(0xFFFFFFF0u)},
        {"size larger than the file", withSize(4000, 4000)},
        {"zero width", withSize(0, 1)},
        {"19 bytes", nineteen},
    };
    ScratchDir dir;
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused file yields handle 0, so there is nothing to destroy afterwards.
        EXPECT_EQ(openBytes(dir, c.bytes), 0u);
    }
}

} // namespace
