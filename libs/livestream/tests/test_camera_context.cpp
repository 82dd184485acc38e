// Frame decoding of the three formats. Frames come from tests/make_frames.py; calibration
// comes from the loopback peers of both protocols.
#include "camera_context.h"

#include "calibration.h"
#include "json_helpers.h"
#include "peer_process.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace livestream;

namespace {

// One frame to be generated by make_frames.py. The specs are filled by aggregate initialisation in
// this field order, so a new field belongs at the end.
struct FrameSpec
{
    std::string format;
    int width = 0, height = 0;
    int rotation = 0;
    // Parameter-line word number to value.
    std::map<int, int> words;
    // Value of pixel (0, 0); the others count up from it as in pattern(), so frames with different
    // bases can be told apart.
    int base = 1000;
    // Bytes missing at the end of the frame.
    int trim = 0;
    bool breakRows = false;
    bool marker = true;
};

// Writes the specs as a JSON list, lets the script generate one file for each and reads them back
// in the same order, so frames[i] belongs to specs[i]. A second call with the same folder
// overwrites the first call's files. When the script fails, the expectation is recorded and files
// that do not exist come back as empty vectors.
std::vector<std::vector<uint8_t>> makeFrames(const TempDir &dir, const std::vector<FrameSpec> &specs)
{
    Json::Value list(Json::arrayValue);
    for (size_t i = 0; i < specs.size(); ++i) {
        const FrameSpec &s = specs[i];
        Json::Value f;
        f["format"] = s.format;
        f["width"] = s.width;
        f["height"] = s.height;
        f["rotation"] = s.rotation;
        for (const auto &w : s.words)
            f["words"][std::to_string(w.first)] = w.second;
        f["base"] = s.base;
        f["trim"] = s.trim;
        f["break_rows"] = s.breakRows;
        f["marker"] = s.marker;
        f["out"] = dir.file("frame" + std::to_string(i));
        list.append(f);
    }
    {
        // The inner scope closes the stream, so the list is fully on disk before the script reads
        // it.
        std::ofstream spec(dir.file("frames.json"));
        spec << Json::writeString(Json::StreamWriterBuilder(), list);
    }
    const std::string command = std::string(LIVESTREAM_PYTHON) + " " + LIVESTREAM_TESTS_DIR + "/make_frames.py "
                                + dir.file("frames.json");
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<std::vector<uint8_t>> frames;
    for (size_t i = 0; i < specs.size(); ++i)
        frames.push_back(readBytes(dir.file("frame" + std::to_string(i))));
    return frames;
}

// Pixel (x, y) of a generated image.
std::vector<uint16_t> pattern(int width, int height, int base)
{
    // Values stay within 16 bits for the sizes used here: base 6000 at 160 x 120 ends at 6000 +
    // 19199 = 25199.
    std::vector<uint16_t> out(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[size_t(y) * size_t(width) + size_t(x)] = uint16_t(base + y * width + x);
    return out;
}

// Parameter-line words of a plain older-protocol frame.
std::map<int, int> oldWords(int range, int gear = 0)
{
    // Word 21 packs two numbers, the range in the low four bits and the gear above them: range 1
    // with gear 2 would be 0x21.
    return {{10, 0x0300 | 0x0010 | 2}, {16, 250}, {21, range | (gear << 4)}, {33, 310}, {129, 11},
            {130, 200},                {131, 95}, {132, 60},                 {133, 20}, {134, 230},
            {135, 240},                {136, 7},  {137, 12},                 {138, 3},  {139, 4},
            {140, 500},                {141, -100}};
}

// Counts the recorded requests that begin with "GET ?<query> ". The record holds one request a
// line in hex, so the text searched for is turned into lower-case hex too. The closing space keeps
// get_fix_params=1 from matching get_fix_params=10. A record that does not exist counts as 0.
int countRequests(const std::string &recordPath, const std::string &query)
{
    std::ifstream file(recordPath);
    std::string hex, needle;
    // High digit first: 'G' is 0x47 and becomes "47". The cast to uint8_t keeps a negative char
    // from indexing before the digits.
    for (char c : "GET ?" + query + " ")
        needle += "0123456789abcdef"[uint8_t(c) >> 4], needle += "0123456789abcdef"[uint8_t(c) & 15];
    int count = 0;
    while (std::getline(file, hex))
        count += hex.rfind(needle, 0) == 0 ? 1 : 0;
    return count;
}

// An older-protocol peer with its own folder. Members are destroyed in reverse order, so the peer
// has stopped before the folder with its request record is removed; keep dir declared first.
struct OldCamera
{
    TempDir dir;
    PeerProcess peer;

    bool start(const std::vector<uint8_t> &calibration)
    {
        // Written before the start, because the peer gets the path on its command line.
        writeBytes(dir.file("calibration"), calibration);
        return peer.start("old_camera_peer.py",
                          {"--calibration", dir.file("calibration"), "--record", dir.file("requests")});
    }
    int requests(const std::string &query) const { return countRequests(dir.file("requests"), query); }
};

} // namespace

// Follows the download count through three frames: 1 after connecting, 3 once a frame of each
// range has been decoded, and still 3 after another frame of the second range.
TEST(OldFrameDecoding, RangeChangeReloadsCalibration)
{
    // Family 0 ("VX412"): range 0 is 150.0 .. -20.0, range 1 800.0 .. 150.0.
    OldCamera camera;
    // The range is the third number of an item but the second of a curve. The fourth number of a
    // curve is its size in bytes: 4 values of 2 bytes make 8, 5 values make 10.
    ASSERT_TRUE(camera.start(calibrationPayload(
        "VX412", 160, 120, {item(0, 0, 0, 100), item(0, 0, 1, 500)},
        {{0, 0, 0, 8, curveBytes(4, 10, 1)}, {0, 1, 0, 10, curveBytes(5, 20, 1)}})));
    CameraContext context("127.0.0.1", "", nullptr, camera.peer.port());
    ASSERT_TRUE(context.connect());
    EXPECT_EQ(context.modelName(), "VX412");
    EXPECT_EQ(camera.requests("get_fix_params=1"), 1);

    // The third frame repeats the words of the second but has another base, so its image proves
    // that it was decoded although nothing was downloaded.
    TempDir dir;
    const auto frames = makeFrames(dir, {{"old", 160, 120, 0, oldWords(0)}, {"old", 160, 120, 0, oldWords(1)},
                                         {"old", 160, 120, 0, oldWords(1), 3000}});
    ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size()));
    EXPECT_TRUE(context.ready());
    // Range limits are in tenths of a degree: 150.0 is 1500.
    EXPECT_EQ(context.rangeMax(), 1500);
    EXPECT_EQ(context.rangeMin(), -200);
    EXPECT_EQ(context.paletteCode(), 3);
    // A reference to the context's own data, so the checks after each later decodeFrame see the
    // new frame through it.
    FrameMeasureData &data = context.frameData();
    EXPECT_EQ(data.curve(), (std::vector<uint16_t>{10, 11, 12, 13}));
    EXPECT_EQ(data.word(13), 100);
    EXPECT_EQ(data.word(23), 110);
    EXPECT_EQ(data.y16(), pattern(160, 120, 1000));
    struct Word {
        int n;
        int32_t value;
    };
    // Pairs of a measure word and its expected value. The numbering differs from that of the
    // parameter line: frame words 131, 132, 133 and 134 arrive as words 2, 4, 5 and 6.
    for (const Word w : {Word{0, 160}, Word{1, 120}, Word{2, 95}, Word{4, 60}, Word{5, 20}, Word{6, 230},
                         Word{7, 324}, Word{9, 240}, Word{10, 200}, Word{11, 11}, Word{12, 12}, Word{24, 25},
                         Word{25, 777}, Word{26, 31}, Word{27, 0}, Word{28, 7}, Word{130, 1}, Word{137, 7},
                         Word{155, 2300}, Word{162, 100}})
        EXPECT_EQ(data.word(w.n), w.value) << "word " << w.n;
    const uint8_t *iso = data.isothermBlock();
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(wordAt(iso, 0), 1);                  // s[4] & 3 == 0
    EXPECT_EQ(wordAt(iso, 3), 1);                  // mode 1: the high threshold
    EXPECT_EQ(wordAt(iso, 4), 500);
    // Compared as unsigned, since a colour with its top byte at ff does not fit a positive
    // int32_t.
    EXPECT_EQ(uint32_t(wordAt(iso, 6)), 0xffffff00u); // colour 2
    EXPECT_EQ(uint32_t(wordAt(iso, 7)), 0xffff0000u); // colour 0

    // Range 0 -> 1: downloaded again, 8000 .. 1500, the other curve and item.
    ASSERT_TRUE(context.decodeFrame(frames[1].data(), frames[1].size()));
    EXPECT_EQ(camera.requests("get_fix_params=1"), 3);
    EXPECT_EQ(context.rangeMax(), 8000);
    EXPECT_EQ(context.rangeMin(), 1500);
    EXPECT_EQ(data.curve(), (std::vector<uint16_t>{20, 21, 22, 23, 24}));
    EXPECT_EQ(data.word(13), 500);
    EXPECT_EQ(data.word(27), 1);
    // Same keys: no download.
    ASSERT_TRUE(context.decodeFrame(frames[2].data(), frames[2].size()));
    EXPECT_EQ(camera.requests("get_fix_params=1"), 3);
    EXPECT_EQ(data.y16(), pattern(160, 120, 3000));
}

// For each model, one good frame is decoded and then two damaged ones are refused. The refused
// frames must leave both the measure block and the image of the good frame in place.
TEST(OldFrameDecoding, RotatedModelsAndRefusedFrames)
{
    struct Case {
        const char *model;
        int rotation;
        int32_t rangeMax, rangeMin;
    };
    // Each row gives the rotation the generator applies and the limits of range 1 in tenths. The
    // sides differ in length and the pixels count up, so a wrong turn cannot give the expected
    // image.
    const Case cases[] = {
        // A quarter turn: the parameter line is height x 2 bytes.
        {"WN412", 3, 6500, 1500},
        {"WN396A", 3, 6500, 1000},
        // Reversed as a whole.
        {"WN413", 2, 8000, 1500},
        {"JO336V", 0, 5000, -200},
    };
    for (const Case &c : cases) {
        OldCamera camera;
        // The calibration covers range 1 alone, which is why the frames below use oldWords(1).
        ASSERT_TRUE(camera.start(calibrationPayload(c.model, 192, 144, {item(0, 0, 1, 1)},
                                                    {{0, 1, 0, 4, curveBytes(2, 5, 1)}})));
        CameraContext context("127.0.0.1", "", nullptr, camera.peer.port());
        ASSERT_TRUE(context.connect()) << c.model;
        TempDir dir;
        FrameSpec good{"old", 192, 144, c.rotation, oldWords(1)};
        FrameSpec badMarker = good;
        badMarker.marker = false;
        // Other bases than the good frame's, so pixels written by a refused frame would show.
        badMarker.base = 5000;
        FrameSpec shortFrame = good;
        // Two bytes, which is one 16-bit pixel.
        shortFrame.trim = 2;
        shortFrame.base = 6000;
        const auto frames = makeFrames(dir, {good, badMarker, shortFrame});
        ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size())) << c.model;
        EXPECT_EQ(context.frameData().y16(), pattern(192, 144, 1000)) << c.model;
        EXPECT_EQ(context.rangeMax(), c.rangeMax) << c.model;
        EXPECT_EQ(context.rangeMin(), c.rangeMin) << c.model;
        // A copy, because measureBlock() points into the live data; comparing through the pointer
        // alone would compare the block with itself.
        const std::vector<uint8_t> block(context.frameData().measureBlock(),
                                         context.frameData().measureBlock() + kMeasureBlockSize);
        for (size_t i : {size_t(1), size_t(2)}) {
            EXPECT_FALSE(context.decodeFrame(frames[i].data(), frames[i].size())) << c.model << " frame " << i;
            EXPECT_EQ(std::vector<uint8_t>(context.frameData().measureBlock(),
                                           context.frameData().measureBlock() + kMeasureBlockSize),
                      block)
                << c.model;
            EXPECT_EQ(context.frameData().y16(), pattern(192, 144, 1000)) << c.model;
        }
    }
}

// The same frame is refused twice for different reasons, first because connect() has not run yet,
// then because the calibration loaded by connect() has nothing for the frame's range.
TEST(OldFrameDecoding, MissingCalibrationRefusesTheFrame)
{
    OldCamera camera;
    ASSERT_TRUE(camera.start(calibrationPayload("VX412", 160, 120, {item(0, 0, 0, 1)},
                                                {{0, 0, 0, 4, curveBytes(2, 5, 1)}})));
    CameraContext context("127.0.0.1", "", nullptr, camera.peer.port());
    // Without calibration header nothing is decoded.
    TempDir dir;
    const auto frames = makeFrames(dir, {{"old", 160, 120, 0, oldWords(2)}});
    EXPECT_FALSE(context.decodeFrame(frames[0].data(), frames[0].size()));
    ASSERT_TRUE(context.connect());
    // Range 2 has no curve.
    EXPECT_FALSE(context.decodeFrame(frames[0].data(), frames[0].size()));
    // Connecting alone does not make the context ready; no frame has been decoded.
    EXPECT_FALSE(context.ready());
}

namespace {

// A calibration item of 34 words whose values tell where they came from: word 0 is the key and
// word i is key * 1000 + i, so 2013 is word 13 of item 2.
std::vector<int32_t> huxItem(int32_t key)
{
    std::vector<int32_t> words(34, 0);
    words[0] = key;
    for (int32_t i = 1; i < 34; ++i)
        words[size_t(i)] = key * 1000 + i;
    return words;
}

} // namespace

TEST(HuxFrameDecoding, WordsCalibrationAndImage)
{
    OldCamera camera;
    // Two items and two curves with different contents, so that picking the wrong key shows in
    // both the curve and the words.
    ASSERT_TRUE(camera.start(calibrationPayload("Hux87+", 160, 120, {huxItem(1), huxItem(2)},
                                                {{0, 1, 0, 6, curveBytes(3, 40, 1)}, {0, 2, 0, 4, curveBytes(2, 60, 1)}})));
    CameraContext context("127.0.0.1", "", nullptr, camera.peer.port());
    ASSERT_TRUE(context.connect());
    TempDir dir;
    // Word 21 is 1 here, yet the expectations below are those of range number 2: item 2, the curve
    // starting at 60 and word 27 equal to 2.
    std::map<int, int> words = {{16, 2500}, {21, 1}, {29, 320}, {34, 160}, {45, -16}, {50, 1024}, {51, 1},
                                {131, 95},  {132, 55}, {133, 30}, {134, 220}, {135, 90}};
    FrameSpec cut{"hux", 160, 120, 0, words};
    // A single missing byte is enough for this format to refuse the whole frame.
    cut.trim = 1;
    const auto frames = makeFrames(dir, {{"hux", 160, 120, 0, words}, cut});
    ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size()));
    FrameMeasureData &data = context.frameData();
    EXPECT_EQ(context.rangeMax(), 12000); // range number 2
    EXPECT_EQ(context.rangeMin(), -200);
    EXPECT_EQ(data.curve(), (std::vector<uint16_t>{60, 61}));
    struct Word {
        int n;
        int32_t value;
    };
    // Words 156, 157 and 161 are the frame's words 29, 34 and 45 times 100 / 16: 320 gives 2000,
    // 160 gives 1000 and -16 gives -100. Frame word 51 is the upper half of a 32-bit number with
    // word 50 below it, so word 34 is 66560 / 512 = 130. The values from 2001 to 2033 show where
    // each checked word of item 2 lands.
    for (const Word w : {Word{155, 2500}, Word{156, 2000}, Word{157, 1000}, Word{161, -100}, Word{2, 95},
                         Word{4, 55}, Word{5, 30}, Word{6, 220}, Word{162, 90}, Word{34, (1024 + 65536) / 512},
                         Word{27, 2}, Word{14, 2001}, Word{19, 2006}, Word{146, 2007}, Word{20, 2013},
                         Word{135, 2016}, Word{138, 2017}, Word{145, 2024}, Word{152, 2025}, Word{13, 2026},
                         Word{158, 2033}})
        EXPECT_EQ(data.word(w.n), w.value) << "word " << w.n;
    EXPECT_EQ(data.y16(), pattern(160, 120, 1000));
    EXPECT_FALSE(context.decodeFrame(frames[1].data(), frames[1].size()));
}

namespace {

// A newer-protocol peer whose answers are set by the test. As in OldCamera, dir comes first so
// that it outlives the process using it.
struct NewCamera
{
    TempDir dir;
    PeerProcess peer;

    // Starts the peer, then posts the camera's answers to it as one JSON state. Call it before
    // CameraContext::connect(), which needs these answers. True means that the peer is running.
    bool start(const std::string &model, int gear, int lens, int range, std::initializer_list<int> emission)
    {
        if (!peer.start("http_peer.py", {"--files", dir.path(), "--app-id", "12345678"}))
            return false;
        Json::Value live;
        Json::Value &m = live["getBaseMeasureParam"];
        m["header"]["camera_name"] = model;
        m["header"]["video_fps"] = 25;
        m["header"]["video_width"] = 160;
        m["header"]["video_height"] = 120;
        Json::Value c;
        c["measure_gear"] = gear;
        c["camera_lens"] = lens;
        c["measure_range"]["index"] = range;
        // Whole degrees here, while the context reports tenths: 650 becomes 6500 and -20 becomes
        // -200.
        c["measure_range"]["max"] = 650;
        c["measure_range"]["min"] = -20;
        c["k_f"] = 1000;
        c["k_j"] = 52;
        c["t_k"] = 40;
        c["distance"] = idValueList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // An empty list is sent as an empty JSON array and not as null.
        c["emission"] = emission.size() ? idValueList(emission) : Json::Value(Json::arrayValue);
        c["k"] = idValueList({21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34});
        c["b"] = idValueList({41, 42, 43});
        m["contents"].append(c);
        Json::Value curve;
        curve["gear"] = gear;
        curve["lens"] = lens;
        curve["tempRang"] = range;
        // Counts bytes, not values: 100, 0, 101, 0, 102, 0 are three 16-bit values, low byte
        // first, and decode to 100, 101, 102.
        curve["curve_length"] = 6;
        for (int v : {100, 0, 101, 0, 102, 0})
            curve["curve_data"].append(v);
        m["measure_curves"].append(curve);
        live["getPaletteId"]["palette_id"] = 4;
        live["getPaletteId"]["hue"] = 9;
        live["getAtmosphericTransmittance"]["atmosphericTransmittance"] = 93;
        live["getOpticalTransmittance"]["opticalTransmittance"] = 88;
        Json::Value state;
        state["live"] = live;
        httpRequest(peer.port(), "POST", "/_peer/state", jsonText(state));
        return true;
    }
};

// Parameter words of a newer-protocol frame. The emissivity in word 131 arrives as measure word 2,
// which lets a test tell whose parameters are in force.
std::map<int, int> newWords(int range, int emissivity)
{
    return {{4, 1}, {10, 0x0520}, {16, 2500}, {21, range}, {29, 320}, {34, 160}, {45, 48}, {50, 512},
            {51, 0}, {129, 11}, {130, 200}, {131, emissivity}, {132, 60}, {133, 20}, {134, 230}, {135, 240},
            {137, 12}, {138, 5}, {139, 6}};
}

} // namespace

// Shows that parameters and image are accepted separately in this format. Every frame that changes
// the parameters has its own emissivity (95, 90, 85, 80) and its own base, so each check can name
// the frame that supplied the words and the one that supplied the pixels.
TEST(NewFrameDecoding, ParametersCalibrationAndRowRule)
{
    NewCamera camera;
    ASSERT_TRUE(camera.start("KAE616", 1, 0, 2, {51, 52, 53, 54, 55, 56, 57, 58}));
    CameraContext context("127.0.0.1", "KAE616", nullptr, camera.peer.port(), "12345678");
    ASSERT_TRUE(context.connect());
    TempDir dir;
    FrameSpec first{"new", 160, 120, 0, newWords(2, 95)};
    FrameSpec offByTwo{"new", 160, 120, 0, newWords(2, 90)};
    offByTwo.trim = 2;
    offByTwo.base = 4000;
    FrameSpec broken{"new", 160, 120, 0, newWords(2, 85)};
    broken.breakRows = true;
    broken.base = 5000;
    FrameSpec second{"new", 160, 120, 0, newWords(2, 80)};
    second.base = 6000;
    // Copied after the base of second was set, so the two frames differ only in the marker.
    FrameSpec noMarker = second;
    noMarker.marker = false;
    const auto frames = makeFrames(dir, {first, offByTwo, broken, second, noMarker});

    ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size()));
    EXPECT_TRUE(context.ready());
    FrameMeasureData &data = context.frameData();
    EXPECT_EQ(data.modelName(), "KAE616");
    EXPECT_EQ(wordAt(data.header(), 3), 25);
    EXPECT_EQ(data.y16(), pattern(160, 120, 1000));
    EXPECT_EQ(data.curve(), (std::vector<uint16_t>{100, 101, 102}));
    EXPECT_EQ(context.rangeMax(), 6500);
    EXPECT_EQ(context.rangeMin(), -200);
    EXPECT_EQ(context.gearKey(), 1);
    // Single values go to fixed words: k_f 1000 to word 13, k_j 52 to word 152, t_k 40 to word
    // 154. List values do not land side by side: the k values 21, 22 and 23 go to words 20, 34 and
    // 21, so a change to the mapping needs each pair checked.
    struct Word {
        int n;
        int32_t value;
    };
    // The lists fill only their own words: 12 distance values fill 9 words, 8 emission
    // values 6, 14 k values 13, 3 b values 2.
    for (const Word w : {Word{2, 95}, Word{10, 200}, Word{11, 11}, Word{12, 12}, Word{130, 1}, Word{134, 240},
                         Word{136, 93}, Word{137, 88}, Word{33, 1}, Word{13, 1000}, Word{152, 52}, Word{154, 40},
                         Word{14, 1}, Word{19, 6}, Word{131, 7}, Word{133, 9}, Word{146, 51}, Word{151, 56},
                         Word{20, 21}, Word{34, 22}, Word{21, 23}, Word{145, 33}, Word{35, 41}, Word{23, 42},
                         Word{155, 2300}, Word{153, 0}, Word{132, 8}})
        EXPECT_EQ(data.word(w.n), w.value) << "word " << w.n;
    // The palette id and hue come from the getPaletteId answer, not from the frame.
    EXPECT_EQ(wordAt(data.imageBlock(), 375), 4);
    EXPECT_EQ(wordAt(data.imageBlock(), 376), 9);

    // A frame two bytes short, and one whose rows do not chain: parameters yes, image no.
    ASSERT_TRUE(context.decodeFrame(frames[1].data(), frames[1].size()));
    // Emissivity 90 belongs to the short frame, while the pixels are still those of the first
    // frame (base 1000, not 4000).
    EXPECT_EQ(data.word(2), 90);
    EXPECT_EQ(data.y16(), pattern(160, 120, 1000));
    ASSERT_TRUE(context.decodeFrame(frames[2].data(), frames[2].size()));
    EXPECT_EQ(data.word(2), 85);
    EXPECT_EQ(data.y16(), pattern(160, 120, 1000));
    // An intact frame after two without a usable image replaces the image again.
    ASSERT_TRUE(context.decodeFrame(frames[3].data(), frames[3].size()));
    EXPECT_EQ(data.y16(), pattern(160, 120, 6000));
    // Wrong marker: refused, nothing changes.
    EXPECT_FALSE(context.decodeFrame(frames[4].data(), frames[4].size()));
    EXPECT_EQ(data.word(2), 80);
}

// Checks the correction of word 13 for this model, with the emission list supplying words 146 to
// 151. The expected 106 also fixes the order of the integer divisions: 20 / 3 is cut to 6 first.
// Carried through with fractions the result would be about 107.4.
TEST(NewFrameDecoding, OWaWordsWithoutDivisionByZero)
{
    struct Case {
        const char *what;
        std::initializer_list<int> emission; // words 146 to 151
        int32_t word13;
    };
    const Case cases[] = {
        // x = 6000 / 100 = 60 above word 154 (t_k = 40):
        // ((60 - 40) / 3 x 10 + 7) / 10 + 100 = (60 + 7) / 10 + 100 = 106 (integer division).
        {"slope", {100, 10, 3, 7, 0, 0}, 106},
        // Word 148 = 0: word 13 stays at k_f.
        {"zero divisor", {100, 10, 0, 7, 0, 0}, 1000},
    };
    for (const Case &c : cases) {
        NewCamera camera;
        // Gear 0, lens 0 and range 1; the range has to agree with newWords(1) below for the curve
        // to be found.
        ASSERT_TRUE(camera.start("OWa396G", 0, 0, 1, c.emission));
        CameraContext context("127.0.0.1", "OWa396G", nullptr, camera.peer.port(), "12345678");
        ASSERT_TRUE(context.connect());
        TempDir dir;
        std::map<int, int> words = newWords(1, 95);
        // Replaces the 2500 of newWords(); divided by 100 it is the 60 of the calculation above.
        words[16] = 6000;
        const auto frames = makeFrames(dir, {{"new", 160, 120, 0, words}});
        ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size())) << c.what;
        FrameMeasureData &data = context.frameData();
        EXPECT_EQ(data.word(155), 6000);
        EXPECT_EQ(data.word(156), 2000);
        // Frame word 45 is 48, and 48 x 100 / 16 = 300.
        EXPECT_EQ(data.word(161), 300);
        EXPECT_EQ(data.word(34), 1);   // (512 | 0 << 16) / 512
        EXPECT_EQ(data.word(9), 240);
        EXPECT_EQ(data.word(13), c.word13) << c.what;
        // Isotherm disabled (s[4] & 3 != 0): enabled and its two words cleared.
        EXPECT_EQ(wordAt(data.isothermBlock(), 0), 0);
        EXPECT_EQ(wordAt(data.isothermBlock(), 1), 0);
    }
}

// Builds both kinds of record from one decoded frame and checks them word by word. Since the
// pixels rise steadily along rows and columns, the positions and values of the extremes are known
// in advance.
TEST(CameraRecords, SnapshotRecordAndRecordHeader)
{
    OldCamera camera;
    ASSERT_TRUE(camera.start(calibrationPayload("VX412", 160, 120, {item(0, 0, 0, 100)},
                                                {{0, 0, 0, 8, curveBytes(4, 10, 1)}})));
    CameraContext context("127.0.0.1", "", nullptr, camera.peer.port());
    ASSERT_TRUE(context.connect());
    std::tm when{};
    // std::tm counts years from 1900 and months from 0; the records hold the calendar values, so
    // month 11 is expected as 12.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 17;
    when.tm_hour = 5;
    when.tm_min = 4;
    when.tm_sec = 3;
    std::array<uint8_t, kSnapshotRecordSize> record{};
    // Connected but with no frame decoded yet, so there is nothing to record.
    EXPECT_FALSE(context.snapshotParamRecord(record, when));
    TempDir dir;
    const auto frames = makeFrames(dir, {{"old", 160, 120, 0, oldWords(0)}});
    ASSERT_TRUE(context.decodeFrame(frames[0].data(), frames[0].size()));
    ASSERT_TRUE(context.snapshotParamRecord(record, when));
    const uint8_t *r = record.data();
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(r)), "VX412");
    EXPECT_EQ(wordAt(r, 3), 3);
    // A VX412 is scanned without its 10-pixel border: pixel values rise with x and y.
    EXPECT_EQ(wordAt(r, 5), 160 - 12);
    EXPECT_EQ(wordAt(r, 6), 120 - 12);
    EXPECT_EQ(wordAt(r, 8), 10);
    EXPECT_EQ(wordAt(r, 9), 10);
    // Adding 0.5 before the cast rounds a positive temperature to the nearest tenth: 25.34 gives
    // 253.4 + 0.5, cut to 253. The expected values come from the context's own conversion, so the
    // checks below test which pixels were chosen and not the temperature formula.
    const auto tenths = [&](uint16_t v) {
        return int32_t(context.valueTemperature(v, -1.0f, -1.0f, -1, -1000.0f) * 10.0f + 0.5f);
    };
    // The highest scanned pixel, column 148 of row 108: 1000 + 17280 + 148 = 18428.
    EXPECT_EQ(wordAt(r, 4), tenths(uint16_t(1000 + 108 * 160 + 148)));
    // The lowest scanned pixel, column 10 of row 10: 1000 + 1600 + 10 = 2610.
    EXPECT_EQ(wordAt(r, 7), tenths(uint16_t(1000 + 10 * 160 + 10)));
    // Mean of rows and columns 10 .. 108 and 10 .. 148: the centre value.
    EXPECT_EQ(wordAt(r, 10), tenths(uint16_t(1000 + 59 * 160 + 79)));
    EXPECT_EQ(wordAt(r, 11), 1500);
    EXPECT_EQ(wordAt(r, 12), -200);
    EXPECT_EQ(wordAt(r, 13), 2026);
    EXPECT_EQ(wordAt(r, 14), 12);
    // The date takes six words from 13 on, year first, so the second is word 18.
    EXPECT_EQ(wordAt(r, 18), 3);
    EXPECT_EQ(wordAt(r, 19), 1);  // isotherm mode
    EXPECT_EQ(wordAt(r, 275), 1); // isotherm enabled
    // The measure block is embedded unchanged from byte 1584 of the record.
    EXPECT_EQ(std::memcmp(r + 1584, context.frameData().measureBlock(), kMeasureBlockSize), 0);

    std::array<uint8_t, kFrameHeaderSize> header{};
    ASSERT_TRUE(context.recordHeader(header, when));
    EXPECT_EQ(wordAt(header.data(), 5), 160);
    EXPECT_EQ(wordAt(header.data(), 7), 3);
    EXPECT_EQ(wordAt(header.data(), 8), 1500);
    EXPECT_EQ(wordAt(header.data(), 9), -200);
    EXPECT_EQ(wordAt(header.data(), 10), 2026);
    // The same six date words start at 10 in this header, which puts the second at word 15.
    EXPECT_EQ(wordAt(header.data(), 15), 3);
}

// Connects twice to one peer and follows the callback's steps. The first connection loads from the
// camera and saves; the second takes everything from the saved file.
TEST(CameraConnection, CalibrationCacheThroughTheCallback)
{
    // Static because the callback is a lambda without captures and can reach no locals. Static
    // contents also outlive a run of the test, hence the clear() below.
    static std::string cachePath;
    static std::vector<int> steps;
    TempDir cacheDir;
    cachePath = cacheDir.file("calibration.cache");
    steps.clear();
    const CalibrationCacheCallback callback = [](int step, int efficacy, char **path) {
        // Packs both arguments into one number: 207 is step 2 with efficacy 7.
        steps.push_back(step * 100 + efficacy);
        // Steps 0 and 2 ask for the path, to read the cache and to save it. The pointer refers to
        // the static string's own buffer, so cachePath must not be changed while a context may
        // still use it.
        if (step == 0 || step == 2)
            *path = cachePath.data();
    };
    OldCamera camera;
    ASSERT_TRUE(camera.start(calibrationPayload("VX412", 160, 120, {item(0, 0, 0, 1)},
                                                {{0, 0, 0, 4, curveBytes(2, 5, 1)}})));
    {
        // No cache yet: loaded from the camera, then saved.
        CameraContext context("127.0.0.1", "", callback, camera.peer.port());
        ASSERT_TRUE(context.connect());
        // Steps 0 and 1 belong to the attempt to read the cache, 2 and 3 to saving it after the
        // download.
        EXPECT_EQ(steps, (std::vector<int>{7, 107, 207, 307}));
        EXPECT_EQ(camera.requests("get_fix_params=1"), 1);
    }
    steps.clear();
    {
        // The cache file serves the second connection.
        CameraContext context("127.0.0.1", "", callback, camera.peer.port());
        ASSERT_TRUE(context.connect());
        // Without steps 2 and 3: a calibration read from the cache is not saved again.
        EXPECT_EQ(steps, (std::vector<int>{7, 107}));
        // The peer is the same one as before, so its record still holds the first connection's
        // request and an unchanged 1 means no new download.
        EXPECT_EQ(camera.requests("get_fix_params=1"), 1);
        EXPECT_EQ(context.modelName(), "VX412");
    }
}
