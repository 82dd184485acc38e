// The library's exports against the loopback camera: opening and closing, streams and their
// status codes, snapshots, recordings, a stalled and a failing stream.
#include "live_camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Codes are kept in arrival order, so a test can compare the whole list as well as look for one
// code. Tests that read the list while a stream is still running take e.mutex first.
int onStatus(int code)
{
    events().update([&](Events &e) {
        e.status.push_back(code);
    });
    return 0;
}

// The pixels are copied out of the record because the tests read them after the callback has
// returned. lastRgb is a plain copy of the record, so its data pointer must not be followed later;
// lastPixels holds the bytes. A 320 by 240 picture gives 320 x 240 x 3 = 230400 bytes.
int onRgb(const LiveVideoStreamRGBCallBack *record)
{
    events().update([&](Events &e) {
        // A record without pixels is neither counted nor stored, so rgbFrames > 0 also means that
        // lastPixels has been filled.
        if (record->data) {
            ++e.rgbFrames;
            e.lastRgb = *record;
            e.lastPixels.assign(record->data, record->data + size_t(record->width) * size_t(record->height) * 3);
        }
    });
    return 0;
}

// The Y plane has one byte a pixel and the U plane a quarter of that, as in 4:2:0 video: 328 by
// 240 gives 78720 and 19680 bytes. Reading w * h bytes in one run is right only while the planes
// are packed without row padding.
int onYuv(const YuvFrameRecord *record)
{
    events().update([&](Events &e) {
        if (record->y) {
            ++e.yuvFrames;
            const size_t w = size_t(record->width), h = size_t(record->height);
            e.lastY.assign(record->y, record->y + w * h);
            e.lastU.assign(record->u, record->u + w * h / 4);
            e.lastYuvWidth = record->width;
            e.lastYuvHeight = record->height;
        }
    });
    return 0;
}

// Only the record itself is copied, not the samples. Its data pointer may be compared with null
// afterwards but not read through.
int onAudio(const AudioFrameRecord *record)
{
    events().update([&](Events &e) {
        ++e.audioFrames;
        e.lastAudio = *record;
    });
    return 0;
}

// Expects y16 to point at y16Count values and copies them, so that the tests can check single
// pixels after the callback has returned.
int onMeasure(const MeasureStreamCallBack *record)
{
    events().update([&](Events &e) {
        ++e.measureFrames;
        e.lastMeasure = *record;
        e.lastY16.assign(record->y16, record->y16 + record->y16Count);
    });
    return 0;
}

// Lives outside Events, so events().reset() does not empty it; the test that uses it clears it
// itself before opening. It is filled inside events().update, like the other results.
std::vector<std::vector<uint8_t>> g_blocks;

int onParamBlock(const void *data, int length)
{
    events().update([&](Events &e) {
        const auto *bytes = static_cast<const uint8_t *>(data);
        g_blocks.emplace_back(bytes, bytes + length);
    });
    return 0;
}

// Tries to close the camera from within the library's own callback and keeps the result for the
// test thread.
int onRgbClosing(const LiveVideoStreamRGBCallBack *record)
{
    // Called before events().update, not inside it, so that the library call does not run within
    // the update of the shared results.
    const int result = closeCamera();
    // The close result is stored in the same update that counts the frame. A test that waits for
    // rgbFrames > 0 therefore finds closeFromCallback already set.
    events().update([&](Events &e) {
        e.closeFromCallback = result;
        if (record->data)
            ++e.rgbFrames;
    });
    return 0;
}

// One analysis object: 124 bytes with the point count 2 at 120, then two points.
std::vector<uint8_t> g_objects;
// The snapshot callback hands out the address of this record and of the g_objects bytes, so both
// must outlive the call and cannot be locals of it.
SnapshotExifRecord g_exif;

// Serves both rounds of a snapshot. Code 2 (both streams) or 1 (8-bit stream alone) comes first
// and is answered with the Exif record and the object bytes; the closing code, 4 or 3, is only
// noted down. An empty g_objects gives length 0, and the file then has no object section.
int onSnapshot(int code, const char *, void **extra, int *length, void **exif)
{
    if (code == 2 || code == 1) {
        g_exif = SnapshotExifRecord{};
        g_exif.make = "Fervista test";
        // The values below include ones that must not reach the file as they are: orientation -1
        // leaves its tag out, and the horizontal resolution 0 is written as 96, while the vertical
        // 72 is kept.
        g_exif.orientation = -1;
        g_exif.xResolution = 0;
        g_exif.yResolution = 72;
        g_exif.resolutionUnit = 2;
        g_exif.altitudeRef = -1;
        *exif = &g_exif;
        *extra = g_objects.data();
        *length = int(g_objects.size());
    }
    events().update([&](Events &e) {
        e.snapshotCodes.push_back(code);
    });
    return 0;
}

// The codes matter here mainly by their number: the tests compare how many arrived with the frame
// count in the recorded file.
int onRecord(int code, void **, int *)
{
    events().update([&](Events &e) {
        e.recordCodes.push_back(code);
    });
    return 0;
}

// Exif and JPEG lengths are read high byte first: the bytes 0x12 0x34 give 0x1234.
uint16_t be16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t be32(const uint8_t *p) { return (uint32_t(be16(p)) << 16) | be16(p + 2); }
// The recording files are read low byte first. The top byte is widened to unsigned before its
// shift, since a byte of 0x80 or more shifted by 24 would run into the sign bit of an int.
uint32_t le32(const uint8_t *p) { return uint32_t(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24)); }

// A radiometric JPEG as a reader sees it: the Exif tags of IFD0 and the APPn sections.
struct JpegView
{
    // Becomes true only when the file starts with an Exif segment in big-endian order. While it is
    // false, both maps are empty.
    bool exifHead = false;
    std::map<uint16_t, std::vector<uint8_t>> tags; // value bytes
    std::map<int, std::vector<uint8_t>> sections;   // APPn payloads joined
};

// Reads the Exif segment's first directory into tags, then walks the APPn segments after it into
// sections. A file that does not start with such an Exif segment comes back as an empty view, so a
// test must check exifHead or count() before it uses at().
JpegView viewJpeg(const std::vector<uint8_t> &file)
{
    JpegView view;
    static const uint8_t head[] = {0xFF, 0xD8, 0xFF, 0xE1};
    static const uint8_t exif[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, '*'};
    // 20 bytes are the least the next reads need: start marker and APP1 marker (4), segment length
    // (2), the Exif identifier (6), then the 8-byte TIFF header, whose last four bytes at offset
    // 16 hold the directory's position.
    if (file.size() < 20 || std::memcmp(file.data(), head, 4) != 0 || std::memcmp(&file[6], exif, 10) != 0)
        return view;
    view.exifHead = true;
    const uint8_t *tiff = &file[12];
    // The segment length counts its own 2 bytes and the 6 of the identifier. Without those 8 it is
    // the size of the TIFF part, to which the value offsets refer.
    const size_t tiffSize = be16(&file[4]) - 8;
    const uint32_t ifd = be32(tiff + 4);
    const uint16_t count = be16(tiff + ifd);
    for (uint16_t i = 0; i < count; ++i) {
        // A directory is a 2-byte count followed by entries of 12 bytes: tag (2), type (2), number
        // of values (4), and the value or its offset (4). Entry 1 thus starts 14 bytes into the
        // directory.
        const uint8_t *e = tiff + ifd + 2 + i * 12;
        const uint16_t type = be16(e + 2);
        const uint32_t n = be32(e + 4);
        // Bytes per value: 8 for a rational (type 5), 2 for a short (3), 4 for a long (4). Other
        // types are taken as one byte a value.
        const size_t unit = type == 5 ? 8 : type == 3 ? 2 : type == 4 ? 4 : 1;
        const size_t bytes = unit * n;
        // Values of up to 4 bytes stand in the entry itself; longer ones lie at an offset from the
        // TIFF start. One rational needs 8 bytes and so is fetched by its offset. An entry whose
        // value would run past the segment is left out of the map and looks absent to the tests.
        if (bytes <= 4)
            view.tags[be16(e)] = std::vector<uint8_t>(e + 8, e + 8 + bytes);
        else if (be32(e + 8) + bytes <= tiffSize)
            view.tags[be16(e)] = std::vector<uint8_t>(tiff + be32(e + 8), tiff + be32(e + 8) + bytes);
    }
    // The length is counted from offset 4, where it stands itself, so the sum is the position of
    // the next marker.
    size_t at = 4 + be16(&file[4]);
    // Stops at the first marker that is not an APPn one, which ends the run of sections before the
    // picture's own tables.
    while (at + 4 <= file.size() && file[at] == 0xFF && file[at + 1] >= 0xE0 && file[at + 1] <= 0xEF) {
        const size_t length = be16(&file[at + 2]);
        auto &section = view.sections[file[at + 1] - 0xE0];
        // The stored length includes its own 2 bytes: with length 10 the payload is the 8 bytes
        // from at + 4 up to at + 12. Segments with the same number are joined in file order,
        // because one segment cannot hold more than 65533 bytes of payload.
        section.insert(section.end(), file.begin() + long(at + 4), file.begin() + long(at + 2 + length));
        at += 2 + length;
    }
    return view;
}

// Runs ffprobe and returns its output as lines of key=value. The -count_frames option makes it
// read the stream through, which yields nb_read_frames. If the program cannot be started or
// reports an error, the result lacks the expected keys and the caller's check fails.
std::string probe(const std::string &path, const std::string &entries, const char *stream = "v:0")
{
    // Error output is sent the same way as normal output, so that a failed expectation that prints
    // the string also shows what ffprobe complained about.
    const std::string command = std::string("ffprobe -v error -select_streams ") + stream
                                + " -count_frames -show_entries " + entries
                                + " -of default=noprint_wrappers=1 " + path + " 2>&1";
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets returns at most 255 characters at a time; appending the pieces restores a longer
        // line.
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// Opens the combined streams and waits for the first radiometric frame and RGB picture.
bool openAndWait(bool withYuv = false)
{
    // The reset must come before the open: the callbacks may run as soon as the streams start, and
    // a later reset would throw away the first status codes, which a test compares.
    events().reset();
    if (openY8AndY16Camera("127.0.0.1", onStatus, withYuv ? onYuv : nullptr, onRgb, nullptr, onMeasure, nullptr,
                           false)
        != 1)
        return false;
    Events &e = events();
    // An open that returned 1 does not mean that a picture has arrived. Snapshots and radiometric
    // recordings need a held frame, so the helper waits for one of each kind.
    return e.waitFor([&] { return e.measureFrames > 0 && e.rgbFrames > 0; });
}

// Opens the 8-bit stream alone and waits for the first RGB picture.
bool openY8AndWait()
{
    // Clears the results of an earlier stream first, or the wait below could be met by an old
    // picture.
    events().reset();
    if (openY8Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr) != 1)
        return false;
    Events &e = events();
    return e.waitFor([&] { return e.rgbFrames > 0; });
}

} // namespace

// Without an open camera each export must answer with its own failure value rather than block or
// crash: -1, false, null, or -1000.0 for a temperature.
TEST(LiveStreamExports, WithoutCamera)
{
    EXPECT_EQ(closeCamera(), -1);
    EXPECT_EQ(QivraSDK::closeCamera(), -1);
    EXPECT_EQ(slap("/tmp/x.jpg", nullptr), -1);
    EXPECT_EQ(scopeStop(), -1);
    EXPECT_EQ(scopeStart("/tmp/x", nullptr, 0), -1);
    EXPECT_EQ(GetCameraType(), nullptr);
    EXPECT_FALSE(GetWhetherSupportNewProtocol());
    EXPECT_FLOAT_EQ(getFramePointTemperature(1, 1), -1000.0f);
    EXPECT_FLOAT_EQ(getFrameTemperatureWithY16(1000), -1000.0f);
    float out[4];
    EXPECT_EQ(getFrameTemperature(out), -1);
    GpsRecord gps;
    EXPECT_EQ(GetGPS(&gps), -1);
    LocalParamRecord local{};
    EXPECT_EQ(getCurrentLocalParam(&local), -1);
    EXPECT_EQ(setLocalParamEnabled(1), -1);
    EXPECT_FALSE(ReopenServer());
    EXPECT_FALSE(Shutter(1));
    // The two shutter functions report differently: the plain export gives false here, the class
    // function 0.
    EXPECT_EQ(QivraSDK::shutter(1), 0);
    // An address has to be valid as a whole. The last one starts with a proper address and is
    // still refused because of the text after it.
    for (const char *address : {"", "not-an-address", "127.0.0.1; rm -rf /"})
        EXPECT_EQ(openY8AndY16Camera(address, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false), -1)
            << address;
    EXPECT_EQ(openY8AndY16Camera(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false), -1);
    EXPECT_EQ(openY8CameraWithRTSPAddress("file:///etc/passwd", nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    uint8_t table[256] = {0};
    // The call answers 0 for fitting and unfitting lengths alike, so its result does not tell
    // whether a palette was taken. The full length 256 is tried first and 0 follows it, the length
    // that brings back the camera's own picture in the palette test below.
    for (int length : {256, 0, 255, -1, 257, 1})
        EXPECT_EQ(setCustomPalette(table, table, table, length), 0) << length;
}

// Follows one combined session from the start codes through pixel values and temperatures to the
// closing codes. Frames keep arriving meanwhile, so stored results are read under the lock and
// checks on live values allow for a change of frame.
TEST(LiveStreamExports, CombinedOpenAndClose)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(openAndWait(true));
    Events &e = events();
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        ASSERT_GE(e.status.size(), 4u);
        // The two streams start side by side, so the four start codes are compared as a multiset:
        // each must come exactly once, in whatever order.
        const std::multiset<int> first(e.status.begin(), e.status.begin() + 4);
        EXPECT_EQ(first, (std::multiset<int>{1, 4, 7, 10}));
        EXPECT_EQ(e.lastRgb.width, kVideoWidth);
        EXPECT_EQ(e.lastRgb.height, kVideoHeight);
        EXPECT_EQ(e.lastMeasure.width, kIrWidth);
        EXPECT_EQ(e.lastMeasure.height, kIrHeight);
        EXPECT_EQ(e.lastMeasure.y16Count, kIrWidth * kIrHeight);
        EXPECT_EQ(e.lastMeasure.emissivity, 95);
        EXPECT_EQ(e.lastMeasure.distance, 20);
        EXPECT_EQ(e.lastMeasure.paletteCode, 3);
        EXPECT_EQ(e.lastMeasure.lensCode, 0);
        // The frame the peer sent: base + y * 160 + x, base one of 1000, 3000, 5000.
        const int base = e.lastY16[0];
        EXPECT_TRUE(base == 1000 || base == 3000 || base == 5000) << base;
        // Row 7, column 9 lies 7 x 160 + 9 = 1129 after the first value, so base 1000 must give
        // 2129 here. A wrong row length or byte order would show.
        EXPECT_EQ(e.lastY16[size_t(7) * kIrWidth + 9], base + 7 * kIrWidth + 9);
    }
    EXPECT_GT(e.yuvFrames, 0);
    ASSERT_NE(GetCameraType(), nullptr);
    EXPECT_STREQ(GetCameraType(), "VX412");
    EXPECT_FALSE(GetWhetherSupportNewProtocol());
    // While a camera is open, a second open is refused for both kinds, even for the same address.
    EXPECT_EQ(openY8AndY16Camera("127.0.0.1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false), -1);
    EXPECT_EQ(openY8Camera("127.0.0.1", nullptr, nullptr, nullptr, nullptr), -1);

    // A pixel's temperature is the temperature of its value; outside the frame of 0x8000.
    float frame[kIrWidth * kIrHeight];
    ASSERT_EQ(getFrameTemperature(frame), 1);
    const float point = getFramePointTemperature(5, 3);
    EXPECT_GT(point, -1000.0f);
    bool matches = false;
    // The stream may move on to another frame between the calls, so the point is compared with all
    // three frames the peer sends: for x 5, y 3 the values 1485, 3485 and 5485.
    for (int base : {1000, 3000, 5000})
        matches = matches || point == getFrameTemperatureWithY16(uint16_t(base + 3 * kIrWidth + 5));
    EXPECT_TRUE(matches) << point;
    // Column kIrWidth is one past the last, since columns count from 0.
    EXPECT_FLOAT_EQ(getFramePointTemperature(kIrWidth, 0), getFrameTemperatureWithY16(0x8000));

    EXPECT_EQ(closeCamera(), 1);
    EXPECT_EQ(closeCamera(), -1);
    EXPECT_EQ(GetCameraType(), nullptr);
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        // Both streams report their end on closing. The calls have returned by now, so the codes
        // are looked up without waiting, and their order is left open.
        for (int code : {6, 12})
            EXPECT_TRUE(e.sawStatus(code)) << code;
    }
}

// A callback that closes the camera gets -1 and the stream lives on, which the close from the test
// thread proves by returning 1.
TEST(LiveStreamExports, CallbackThatClosesIsRefused)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    events().reset();
    ASSERT_EQ(openY8Camera("127.0.0.1", onStatus, nullptr, onRgbClosing, nullptr), 1);
    Events &e = events();
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > 0; }));
    EXPECT_EQ(e.closeFromCallback, -1);
    EXPECT_EQ(closeCamera(), 1);
}

// Takes one picture with both streams open and reads the file back section by section, checking
// the values handed over by onSnapshot against what was written.
TEST(LiveStreamExports, SnapshotOfBothStreams)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(openAndWait());
    // 124 + 16 = 140 bytes. The count and the coordinates are put in with memcpy, since a byte
    // vector holds no int or double objects to assign to.
    g_objects.assign(124 + 16, 0);
    const int32_t points = 2;
    std::memcpy(&g_objects[120], &points, 4);
    const double xy[2] = {12.5, 40.25};
    std::memcpy(&g_objects[124], xy, 16);

    const std::string path = camera.dir.file("snap.JPG");
    // Names must end in a JPEG suffix: .png and a missing suffix both give -3, while the capital
    // .JPG of the path above is accepted.
    EXPECT_EQ(slap(camera.dir.file("snap.png").c_str(), onSnapshot), -3);
    EXPECT_EQ(slap(camera.dir.file("snap").c_str(), onSnapshot), -3);
    ASSERT_EQ(slap(path.c_str(), onSnapshot), 1);
    // The first request is still waiting for its picture, so a second one is turned away with -2.
    EXPECT_EQ(slap(path.c_str(), onSnapshot), -2);
    Events &e = events();
    // Code 2 only opens the snapshot. The file may be read once a different code has followed,
    // here 4.
    ASSERT_TRUE(e.waitFor([&] { return !e.snapshotCodes.empty() && e.snapshotCodes.back() != 2; }));
    EXPECT_EQ(e.snapshotCodes, (std::vector<int>{2, 4}));

    const std::vector<uint8_t> file = readBytes(path);
    const JpegView view = viewJpeg(file);
    ASSERT_TRUE(view.exifHead);
    ASSERT_TRUE(view.tags.count(33432));
    // The length 5 takes in the terminating zero, which is part of an Exif text value.
    EXPECT_EQ(std::string(view.tags.at(33432).begin(), view.tags.at(33432).end()), std::string("****", 5));
    ASSERT_TRUE(view.tags.count(282));
    // A rational is two 32-bit numbers, numerator then denominator. The record's 0 became 96/1
    // here, whereas the vertical 72 was taken over.
    EXPECT_EQ(be32(view.tags.at(282).data()), 96u);
    EXPECT_EQ(be32(view.tags.at(282).data() + 4), 1u);
    EXPECT_EQ(be32(view.tags.at(283).data()), 72u);
    EXPECT_FALSE(view.tags.count(274));
    // The "VX412" parameter section, the curve, the image, the object.
    ASSERT_TRUE(view.sections.count(2));
    EXPECT_EQ(view.sections.at(2).size(), 2024u);
    EXPECT_EQ(std::string(view.sections.at(2).begin(), view.sections.at(2).begin() + 5), "VX412");
    EXPECT_EQ(view.sections.at(3).size(), 4000u);
    ASSERT_EQ(view.sections.at(4).size(), size_t(kIrWidth) * kIrHeight * 2);
    // The image section stores its values low byte first, unlike the Exif numbers, so the first
    // pixel is put together by hand.
    const int base = view.sections.at(4)[0] | (view.sections.at(4)[1] << 8);
    EXPECT_TRUE(base == 1000 || base == 3000 || base == 5000) << base;
    // Two bytes stand before the object data, the first of them 1, so the section has 2 + 140 =
    // 142 bytes.
    ASSERT_EQ(view.sections.at(7).size(), 2u + g_objects.size());
    EXPECT_EQ(view.sections.at(7)[0], 1);
    // The picture itself reads back.
    EXPECT_NE(probe(path, "stream=codec_name,width,height").find("codec_name=mjpeg\nwidth=320\nheight=240"),
              std::string::npos)
        << probe(path, "stream=codec_name,width,height");
    EXPECT_EQ(closeCamera(), 1);
}

// Checks that an open radiometric stream is not enough: without a held frame, snapshots and
// recordings answer 0, which differs from the -1 given when no camera is open.
TEST(LiveStreamExports, NothingBeforeTheFirstRadiometricFrame)
{
    // The radiometric stream runs but never holds a frame (no marker in it).
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({}, false));
    events().reset();
    ASSERT_EQ(openY8AndY16Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr, onMeasure, nullptr, false), 1);
    Events &e = events();
    // Waits for a picture and for code 7, so that the refusals below are not merely due to streams
    // that have not started yet.
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > 0 && e.sawStatus(7); }));
    EXPECT_EQ(slap(camera.dir.file("a.jpg").c_str(), nullptr), 0);
    EXPECT_EQ(scopeStart(camera.dir.file("a").c_str(), nullptr, 2), 0);
    EXPECT_EQ(scopeStart(camera.dir.file("a").c_str(), nullptr, 0), 0);
    EXPECT_FLOAT_EQ(getFramePointTemperature(1, 1), -1000.0f);
    EXPECT_EQ(closeCamera(), 1);
    // Read after the close, when no further frame can be counted.
    EXPECT_EQ(e.measureFrames, 0);
}

// Records all the types on a combined stream that name their files differently. The base name has
// no suffix; the library adds .irqz for frame records and .mp4 for video.
TEST(LiveStreamExports, RecordingTypesAndFiles)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(openAndWait());
    Events &e = events();
    // Values just outside 0 to 3 and one far off. The type is rejected with -5 although the camera
    // is open and has frames.
    for (int type : {-1, 4, 99})
        EXPECT_EQ(scopeStart(camera.dir.file("r").c_str(), nullptr, type), -5) << type;
    EXPECT_EQ(scopeStart("", nullptr, 0), -1);
    EXPECT_EQ(scopeStart(nullptr, nullptr, 0), -1);

    const std::string base = camera.dir.file("both");
    ASSERT_EQ(scopeStart(base.c_str(), onRecord, 0), 1);
    EXPECT_EQ(scopeStart(base.c_str(), onRecord, 0), -2);
    ASSERT_TRUE(e.waitFor([&] { return e.recordCodes.size() >= 20; }));
    EXPECT_EQ(scopeStop(), 1);
    EXPECT_EQ(scopeStop(), -1);
    size_t recorded = 0;
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        // Taken after scopeStop, when the number of callbacks is final, so that it can be compared
        // with the frames found in the file.
        recorded = e.recordCodes.size();
    }

    // The frame-record file: magic, 1464-byte header with the frame count, frames of sections.
    const std::vector<uint8_t> records = readBytes(base + ".irqz");
    ASSERT_GT(records.size(), 4u + 1464u);
    EXPECT_EQ(std::string(records.begin(), records.begin() + 4), "QZIR");
    EXPECT_EQ(std::string(records.begin() + 4, records.begin() + 9), "VX412");
    // The count stands 16 bytes into the header, which itself follows the 4-byte magic, hence at
    // file offset 20.
    const uint32_t frames = le32(&records[4 + 16]);
    size_t at = 4 + 1464, parsed = 0;
    std::vector<uint16_t> firstTypes;
    while (at + 4 <= records.size()) {
        const uint32_t length = le32(&records[at]);
        // A frame's length includes its own 4 bytes. A smaller number would be nonsense, and 0
        // would keep the outer loop on the same spot for ever, so the test stops here.
        ASSERT_GE(length, 4u);
        ASSERT_LE(at + length, records.size());
        size_t s = at + 4;
        std::map<uint16_t, uint32_t> sizes;
        while (s + 6 <= at + length) {
            const uint16_t type = uint16_t(records[s] | (records[s + 1] << 8));
            const uint32_t sectionLength = le32(&records[s + 2]);
            // A section is a 2-byte type, a 4-byte length that counts itself, and the payload. The
            // 232-byte section therefore stores 236 and takes up 238 bytes, which is the step of 2
            // + sectionLength below.
            sizes[type] = sectionLength - 4;
            if (parsed == 0)
                firstTypes.push_back(type);
            s += 2 + sectionLength;
        }
        // The sections must fill the frame exactly; leftover or overlapping bytes show as a
        // difference here.
        EXPECT_EQ(s, at + length);
        EXPECT_EQ(sizes[0xFFE2], 652u);
        EXPECT_EQ(sizes[0xFFE9], 232u);
        EXPECT_EQ(sizes[0xFFE4], uint32_t(kIrWidth * kIrHeight * 2));
        at += length;
        ++parsed;
    }
    EXPECT_EQ(at, records.size());
    EXPECT_EQ(frames, parsed);
    // Three counts have to agree: the one in the header, the frames walked through, and the
    // callbacks received.
    EXPECT_EQ(parsed, recorded);
    // The curve goes with the first frame only (the gear does not change).
    EXPECT_EQ(firstTypes, (std::vector<uint16_t>{0xFFE2, 0xFFE9, 0xFFE3, 0xFFE4}));

    // The MP4 of the same recording, read back by ffprobe.
    const std::string mp4 = probe(base + ".mp4", "stream=codec_name,width,height,nb_read_frames");
    EXPECT_NE(mp4.find("codec_name=h264\nwidth=320\nheight=240"), std::string::npos) << mp4;
    const size_t framesAt = mp4.find("nb_read_frames=");
    ASSERT_NE(framesAt, std::string::npos) << mp4;
    // Skips the 15 characters of "nb_read_frames="; atoi then stops at the end of the line.
    EXPECT_GT(std::atoi(mp4.c_str() + framesAt + 15), 5) << mp4;

    // MP4 only, then frame records only.
    ASSERT_EQ(scopeStart(camera.dir.file("video").c_str(), nullptr, 1), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > 40; }));
    EXPECT_EQ(QivraSDK::stopRecordVideo(), 1);
    EXPECT_FALSE(readBytes(camera.dir.file("video.mp4")).empty());
    EXPECT_TRUE(readBytes(camera.dir.file("video.irqz")).empty());
    ASSERT_EQ(scopeStart(camera.dir.file("records").c_str(), nullptr, 2), 1);
    // Taken after the recording has started, so at least four further frames arrive while it runs.
    const int measured = e.measureFrames;
    ASSERT_TRUE(e.waitFor([&] { return e.measureFrames > measured + 3; }));
    EXPECT_EQ(scopeStop(), 1);
    EXPECT_TRUE(readBytes(camera.dir.file("records.mp4")).empty());
    EXPECT_GT(readBytes(camera.dir.file("records.irqz")).size(), 4u + 1464u);
    EXPECT_EQ(closeCamera(), 1);
}

// A recording type must suit what is open. With the 8-bit stream alone type 2 gives -3 and type 3
// works; with the radiometric stream alone type 1 gives -3 and type 0 works.
TEST(LiveStreamExports, RecordingTypesByStream)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    Events &e = events();
    ASSERT_TRUE(openY8AndWait());
    EXPECT_EQ(GetCameraType(), nullptr);
    EXPECT_FLOAT_EQ(getFramePointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(scopeStart(camera.dir.file("y8").c_str(), nullptr, 2), -3);
    EXPECT_EQ(scopeStart(camera.dir.file("y8").c_str(), nullptr, 3), 1);
    EXPECT_EQ(scopeStop(), 1);
    EXPECT_EQ(closeCamera(), 1);

    // Starts the second half with empty results, since both halves share the one Events object.
    events().reset();
    ASSERT_EQ(openY16Camera("127.0.0.1", onStatus, onMeasure, nullptr), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.measureFrames > 0; }));
    // A snapshot needs the 8-bit picture, so the radiometric stream alone gives -1.
    EXPECT_EQ(slap(camera.dir.file("y16.jpg").c_str(), nullptr), -1);
    EXPECT_EQ(scopeStart(camera.dir.file("y16").c_str(), nullptr, 1), -3);
    EXPECT_EQ(scopeStart(camera.dir.file("y16").c_str(), nullptr, 0), 1);
    const int measured = e.measureFrames;
    ASSERT_TRUE(e.waitFor([&] { return e.measureFrames > measured + 2; }));
    EXPECT_EQ(scopeStop(), 1);
    EXPECT_GT(readBytes(camera.dir.file("y16.irqz")).size(), 4u + 1464u);
    EXPECT_EQ(closeCamera(), 1);
}

TEST(LiveStreamExports, StalledVideoReconnectsTwiceThenEnds)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({"--video-stall-after", "12"}));
    events().reset();
    ASSERT_EQ(openY8Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr), 1);
    Events &e = events();
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(3); }, 30));
    // One DESCRIBE for the first connection and one for each of the two reconnects.
    EXPECT_EQ(camera.describes("/video"), 3);
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        // The reconnects are not reported: codes 1 and 4 come only for the first start, however
        // often the stream is set up again.
        EXPECT_EQ(std::count(e.status.begin(), e.status.end(), 1), 1);
        EXPECT_EQ(std::count(e.status.begin(), e.status.end(), 4), 1);
    }
    // The stream has ended on its own: nothing is open any more.
    EXPECT_EQ(closeCamera(), -1);
    ASSERT_EQ(openY8Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr), 1);
    EXPECT_EQ(closeCamera(), 1);
}

// A failing capture ends with code 8, not with 9, which is seen when the capture is stopped. The
// four DESCRIBE requests match the four errors: the first session and three more.
TEST(LiveStreamExports, RadiometricReadErrorsEndTheCapture)
{
    // The first session closes after 3 frames, every later one right after PLAY: four read
    // errors in a row.
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({"--ir-close-after", "3"}));
    events().reset();
    ASSERT_EQ(openY16Camera("127.0.0.1", onStatus, onMeasure, nullptr), 1);
    Events &e = events();
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(8); }, 30));
    EXPECT_EQ(camera.describes("/ir"), 4);
    EXPECT_FALSE(e.sawStatus(9));
    EXPECT_EQ(closeCamera(), -1);
}

TEST(LiveStreamExports, UnreachableVideoFailsToStart)
{
    // A port nobody listens on: the start fails, reported once, without a decode thread.
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    events().reset();
    // Borrows the port of a running server and then stops that server. The number is valid, but
    // nothing answers on it any more. The address is put together while the server still runs.
    const std::string address = "rtsp://127.0.0.1:" + std::to_string(camera.control.port()) + "/video";
    camera.control.stop();
    // The open itself returns 1, because the connection is tried afterwards; the failure arrives
    // only as status 2.
    ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onStatus, nullptr, onRgb, nullptr, nullptr), 1);
    Events &e = events();
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(2); }));
    EXPECT_EQ(closeCamera(), -1);
    std::lock_guard<std::mutex> guard(e.mutex);
    // The whole list is compared, so that a repeated failure code or an additional end code would
    // be noticed.
    EXPECT_EQ(e.status, (std::vector<int>{2}));
}

TEST(LiveStreamExports, NewerProtocolCameras)
{
    // The parameter section of a snapshot has the model's own size.
    struct Case {
        const char *model;
        size_t section;
    };
    // Two models run the same steps in a fresh camera each. Their parameter sections differ in
    // size from each other and from the 2024 bytes of the VX412.
    for (const Case c : {Case{"KAE616", 2132}, Case{"OWa396G", 2236}}) {
        NewLoopbackCamera camera;
        ASSERT_TRUE(camera.start(c.model));
        events().reset();
        ASSERT_EQ(openY8AndY16Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr, onMeasure, nullptr, false), 1)
            << c.model;
        Events &e = events();
        ASSERT_TRUE(e.waitFor([&] { return e.measureFrames > 0 && e.rgbFrames > 0; })) << c.model;
        EXPECT_STREQ(GetCameraType(), c.model);
        EXPECT_TRUE(GetWhetherSupportNewProtocol());
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            EXPECT_EQ(e.lastMeasure.rangeIndex, 0);
            EXPECT_EQ(e.lastMeasure.lensCode, -1);
            EXPECT_EQ(e.lastMeasure.palette, 4);
            EXPECT_EQ(e.lastY16[0], 2000);
        }
        GpsRecord gps{};
        ASSERT_EQ(GetGPS(&gps), 1);
        EXPECT_EQ(gps.valid, 1);
        EXPECT_EQ(gps.latitudeDegrees, 30);
        EXPECT_EQ(gps.longitudeRef, 1);
        EXPECT_EQ(gps.altitude, 42500);

        // Drops the object left by an earlier test. onSnapshot then reports length 0, which is why
        // section 7 must be missing further down.
        g_objects.clear();
        const std::string path = camera.dir.file("new.jpg");
        ASSERT_EQ(slap(path.c_str(), onSnapshot), 1);
        ASSERT_TRUE(e.waitFor([&] { return !e.snapshotCodes.empty() && e.snapshotCodes.back() != 2; }));
        EXPECT_EQ(e.snapshotCodes, (std::vector<int>{2, 4})) << c.model;
        const JpegView view = viewJpeg(readBytes(path));
        ASSERT_TRUE(view.sections.count(2)) << c.model;
        EXPECT_EQ(view.sections.at(2).size(), c.section) << c.model;
        EXPECT_EQ(view.sections.at(3).size(), 400u) << c.model; // 200 curve values
        EXPECT_FALSE(view.sections.count(7));
        // The camera's GPS fix went into the Exif block.
        EXPECT_TRUE(view.tags.count(34853)) << c.model;
        EXPECT_EQ(closeCamera(), 1);
        // The older protocol's GPS query never went to this camera.
        EXPECT_FALSE(camera.sawOldQuery()) << c.model;
    }
}

// Replaces the picture's colours by a table and checks the effect on the converted RGB bytes,
// since the call's own result is 0 either way.
TEST(LiveStreamExports, CustomPaletteShowsInTheRgbPicture)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    Events &e = events();
    ASSERT_TRUE(openY8AndWait());
    // Every value to white (Y 235, no colour), then back to the camera's picture.
    uint8_t y[256], uv[256];
    std::memset(y, 235, sizeof y);
    std::memset(uv, 128, sizeof uv);
    // Measures the share of bytes near 255 over all three channels, so 1.0 means that each pixel
    // is white. The limit of 250 leaves room for rounding in the colour conversion, and the lower
    // bound of 1 avoids dividing by zero when no picture is stored.
    const auto whiteShare = [&] {
        std::lock_guard<std::mutex> guard(e.mutex);
        size_t white = 0;
        for (uint8_t v : e.lastPixels)
            white += v >= 250 ? 1 : 0;
        return double(white) / double(std::max<size_t>(e.lastPixels.size(), 1));
    };
    for (int length : {256, 0}) {
        EXPECT_EQ(setCustomPalette(y, uv, uv, length), 0);
        const int seen = e.rgbFrames;
        // Lets three more pictures pass, so that one already under way when the palette changed is
        // not the one measured.
        ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > seen + 2; }));
        if (length == 256) {
            EXPECT_EQ(whiteShare(), 1.0);
        } else {
            EXPECT_LT(whiteShare(), 0.5);
        }
    }
    EXPECT_EQ(closeCamera(), 1);
}

// Unlike the lost video further down, a failed capture also takes the camera context away:
// GetCameraType gives null afterwards.
TEST(LiveStreamExports, RadiometricFailureClosesBothStreams)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({"--ir-close-after", "3"}));
    events().reset();
    ASSERT_EQ(openY8AndY16Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr, onMeasure, nullptr, false), 1);
    Events &e = events();
    // The capture fails, the 8-bit side finds it gone and the whole camera is closed.
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(8) && e.sawStatus(6); }, 30));
    EXPECT_EQ(closeCamera(), -1);
    EXPECT_EQ(GetCameraType(), nullptr);
    // The next open works again.
    ASSERT_TRUE(openY8AndWait());
    EXPECT_EQ(closeCamera(), 1);
}

TEST(LiveStreamExports, AudioIsHandedOutAndRecorded)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({}, true, true));
    events().reset();
    Events &e = events();
    ASSERT_EQ(openY8Camera("127.0.0.1", onStatus, nullptr, onRgb, onAudio), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > 0 && e.audioFrames > 2; }));
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        EXPECT_EQ(e.lastAudio.sampleRate, 16000);
        EXPECT_EQ(e.lastAudio.channels, 1);
        // 1024 samples of 4 bytes make 4096. A lower bound is used because the line size may
        // include padding.
        EXPECT_GE(e.lastAudio.lineSize, 1024 * 4); // 1024 float samples, maybe padded
        EXPECT_NE(e.lastAudio.data, nullptr);
    }
    const std::string base = camera.dir.file("sound");
    ASSERT_EQ(QivraSDK::startRecordVideo(base.c_str()), 1);
    const int seen = e.audioFrames;
    // At least 31 more audio frames pass while recording. The file is then only asked for more
    // than 10, which leaves a margin for frames lost at the start and the end.
    ASSERT_TRUE(e.waitFor([&] { return e.audioFrames > seen + 30; }));
    EXPECT_EQ(scopeStop(), 1);
    const std::string audio = probe(base + ".mp4", "stream=codec_name,sample_rate,channels,nb_read_frames", "a:0");
    EXPECT_NE(audio.find("codec_name=aac\nsample_rate=16000\nchannels=1"), std::string::npos) << audio;
    const size_t framesAt = audio.find("nb_read_frames=");
    ASSERT_NE(framesAt, std::string::npos) << audio;
    EXPECT_GT(std::atoi(audio.c_str() + framesAt + 15), 10) << audio;
    EXPECT_NE(probe(base + ".mp4", "stream=codec_name").find("codec_name=h264"), std::string::npos);
    EXPECT_EQ(closeCamera(), 1);
}

// The results are not reset between the two opens, so recordCodes counts the frames of both, as
// does the one file they share.
TEST(LiveStreamExports, LostVideoKeepsTheCameraForAReopen)
{
    // Both streams open; the video stalls for good: the streams end, the camera context
    // stays, so that the camera can be asked to restart its stream server.
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({"--video-stall-after", "12"}));
    ASSERT_TRUE(openAndWait());
    Events &e = events();
    // A frame-record recording runs through the loss and the reopen that keeps it.
    const std::string base = camera.dir.file("kept");
    ASSERT_EQ(scopeStart(base.c_str(), onRecord, 2), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.sawStatus(3); }, 30));
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        EXPECT_TRUE(e.sawStatus(9)); // the radiometric capture was stopped with it
    }
    size_t before = 0;
    {
        std::lock_guard<std::mutex> guard(e.mutex);
        before = e.recordCodes.size();
    }
    // Nothing is left to close, yet the model name is still known. The two together show that the
    // streams have ended while the camera context was kept.
    EXPECT_EQ(closeCamera(), -1);
    ASSERT_NE(GetCameraType(), nullptr);
    EXPECT_STREQ(GetCameraType(), "VX412");
    EXPECT_TRUE(ReopenServer());
    // A new open (the peer's video now sends one picture a session) that keeps recording.
    ASSERT_EQ(openY8AndY16Camera("127.0.0.1", onStatus, nullptr, onRgb, nullptr, onMeasure, nullptr, true), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.recordCodes.size() > before + 3; }));
    // The answer -2 shows that the old recording is still going on after the reopen, so no new
    // start was needed.
    EXPECT_EQ(scopeStart(base.c_str(), onRecord, 2), -2);
    EXPECT_EQ(scopeStop(), 1);
    EXPECT_EQ(closeCamera(), 1);
    const std::vector<uint8_t> records = readBytes(base + ".irqz");
    // The count takes the bytes 20 to 23, so the file has to be longer than that before it is
    // read.
    ASSERT_GT(records.size(), 24u);
    std::lock_guard<std::mutex> guard(e.mutex);
    EXPECT_EQ(le32(&records[20]), e.recordCodes.size()); // frames of both opens in one file
    EXPECT_EQ(GetCameraType(), nullptr);
}

TEST(LiveStreamExports, ParameterBlockOfAStreamAddress)
{
    // Each picture ends with an 800-byte block: cut off before decoding, handed out with the
    // picture, the picture itself decodes.
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start({"--param-block"}));
    events().reset();
    g_blocks.clear();
    Events &e = events();
    const std::string address = "rtsp://127.0.0.1:" + std::to_string(camera.rtsp.port()) + "/video";
    ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onStatus, nullptr, onRgb, nullptr, onParamBlock), 1);
    // Both counts are waited for, since pictures and blocks come through different callbacks.
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames >= 10 && g_blocks.size() >= 10; }));
    EXPECT_EQ(closeCamera(), 1);
    std::lock_guard<std::mutex> guard(e.mutex);
    uint32_t previous = 0;
    for (size_t i = 0; i < g_blocks.size(); ++i) {
        const std::vector<uint8_t> &b = g_blocks[i];
        ASSERT_EQ(b.size(), 800u);
        const uint32_t number = be32(b.data());
        // The first block has no predecessor to compare with. From then on the numbers must rise
        // strictly, so a block handed out twice or out of order fails.
        if (i > 0) {
            EXPECT_GT(number, previous);
        }
        previous = number;
        EXPECT_EQ(b[4], 4);
        // 799 % 256 is 31. Checking a byte near the front and the very last one shows a block that
        // was cut at the wrong place.
        EXPECT_EQ(b[799], 799 % 256);
    }
    EXPECT_EQ(e.lastRgb.width, kVideoWidth);
}

TEST(LiveStreamExports, YuvPlanesArePackedRowsWithThePalette)
{
    // 328 pictures wide: the decoder's rows are padded, the record's planes are not.
    LoopbackCamera camera;
    // Must be set before start(), which brings up the peer with this width.
    camera.videoWidth = 328;
    ASSERT_TRUE(camera.start());
    uint8_t y[256], uv[256];
    std::memset(y, 200, sizeof y);
    std::memset(uv, 90, sizeof uv);
    // The palette is set before the open, so that it applies from the first picture on. It is not
    // tied to one camera session, which is why it is switched off again after the close; later
    // tests would otherwise get these colours.
    ASSERT_EQ(setCustomPalette(y, uv, uv, 256), 0);
    events().reset();
    Events &e = events();
    ASSERT_EQ(openY8Camera("127.0.0.1", onStatus, onYuv, nullptr, nullptr), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.yuvFrames > 2; }));
    EXPECT_EQ(closeCamera(), 1);
    setCustomPalette(y, uv, uv, 0);
    std::lock_guard<std::mutex> guard(e.mutex);
    EXPECT_EQ(e.lastYuvWidth, 328);
    EXPECT_EQ(e.lastYuvHeight, kVideoHeight);
    // All 328 x 240 = 78720 bytes must have the palette's value. Padding bytes copied along with
    // the rows would appear as other values.
    EXPECT_EQ(std::count(e.lastY.begin(), e.lastY.end(), 200), long(e.lastY.size()));
    EXPECT_EQ(std::count(e.lastU.begin(), e.lastU.end(), 90), long(e.lastU.size()));
}

TEST(LiveStreamExports, SnapshotOfThe8BitStreamOnly)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    Events &e = events();
    ASSERT_TRUE(openY8AndWait());
    // The object bytes are shared between tests, so an earlier test's object is removed before
    // this snapshot asks for them.
    g_objects.clear();
    // Without a callback: a plain JPEG, complete once it ends with its end marker.
    const std::string plain = camera.dir.file("plain.jpg");
    ASSERT_EQ(QivraSDK::captureImage(plain.c_str()), 1);
    // No callback reports the end of this snapshot, so the file itself is polled. It counts as
    // finished when its last two bytes are the JPEG end marker FF D9.
    const auto complete = [&] {
        const std::vector<uint8_t> bytes = readBytes(plain);
        return bytes.size() > 4 && bytes[bytes.size() - 2] == 0xFF && bytes.back() == 0xD9;
    };
    ASSERT_TRUE(e.waitFor([&] { return complete(); }));
    const std::vector<uint8_t> plainBytes = readBytes(plain);
    EXPECT_EQ(plainBytes[0], 0xFF);
    EXPECT_EQ(plainBytes[1], 0xD8);
    EXPECT_FALSE(viewJpeg(plainBytes).exifHead);
    // With a callback that hands back an Exif record: codes 1 then 3, the Exif block written.
    // (the plain snapshot ended with the picture that wrote it, before the next one)
    const int seen = e.rgbFrames;
    // Waits for two more pictures, so that the plain snapshot is surely over; a request made while
    // one is pending would be answered with -2.
    ASSERT_TRUE(e.waitFor([&] { return e.rgbFrames > seen + 1; }));
    const std::string path = camera.dir.file("y8.jpg");
    ASSERT_EQ(slap(path.c_str(), onSnapshot), 1);
    ASSERT_TRUE(e.waitFor([&] { return e.snapshotCodes.size() >= 2; }));
    EXPECT_EQ(e.snapshotCodes, (std::vector<int>{1, 3}));
    const JpegView view = viewJpeg(readBytes(path));
    EXPECT_TRUE(view.exifHead);
    EXPECT_TRUE(view.tags.count(33432));
    // Without the radiometric stream there are no camera parameters to store, so the Exif block
    // stands alone.
    EXPECT_FALSE(view.sections.count(2));
    EXPECT_NE(probe(path, "stream=codec_name").find("codec_name=mjpeg"), std::string::npos);
    EXPECT_EQ(closeCamera(), 1);
}
