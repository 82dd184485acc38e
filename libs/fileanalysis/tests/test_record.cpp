// Frame-record files: recording, playback, damaged and interrupted records, frame export.
#include "measure_fixture.h"

#include "base_measure.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>

using namespace fixture;
using testjpeg::readFile;
using testjpeg::readLe32;
using testjpeg::writeFile;

namespace {

// Width and height that the recording helpers put in the record header. A frame has 64 * 48 = 3072
// pixels, so its Y16 values alone take 6144 bytes, and the scenes of three or more frames recorded
// below stay above the size openRecord demands.
constexpr int kW = 64;
constexpr int kH = 48;

// What recordScene put into a file, kept so that playback can be compared with it. frameBytes
// holds the return values of recordOneFrame. They count the whole frame including its 4-byte
// length field, so adding them to the first frame's offset gives the start of a later frame.
struct Recorded {
    std::vector<int> frameBytes;
    std::vector<std::vector<uint16_t>> frames;
};

// Fills the caller's array and returns an analyser that points into it, so the array has to
// outlive the analyser. The x position doubles as a label: recordScene passes the frame number,
// and the reader can tell from points[0].x which frame the analyser came from.
FileAnalyser boxAnalyser(int x, FileAnalyserPoint (&points)[2])
{
    FileAnalyser a{};
    std::strcpy(a.name, "Ar1");
    a.kind = 4;
    a.emissivity = 95;
    points[0] = {x, 2};
    points[1] = {x + 4, 6};
    a.pointCount = 2;
    a.points = points;
    return a;
}

// Expected GPS value i of a frame. Just index 4 changes with the frame, 31500 for frame 0 and
// 31502 for frame 2, which is enough to notice values left over from another frame.
int gpsValue(int frame, int i)
{
    const int values[11] = {1, 'N', 47, 22, 31500, 'E', 8, 32, 29250, 0, 408500};
    return i == 4 ? values[i] + frame : values[i];
}

// Records `count` frames: GPS and an analyser on even frames, the curve on the first only.
Recorded recordScene(const std::string& path, const std::string& model, int count, bool stop = true)
{
    // With stop set to false the library is still recording on return, and the caller has to call
    // stopRecord before a record can be opened. The checks here are EXPECT, because gtest's ASSERT
    // macros need a function that returns void.
    Recorded r;
    const RecordHeaderInfo header = recordHeader(model, kW, kH);
    EXPECT_EQ(startRecord(path.c_str(), &header), 1);
    const Bytes measure = measureRecord(MeasureSpec{kW, kH});
    const std::vector<uint16_t> curve = tenthsCurve();
    for (int f = 0; f < count; ++f) {
        std::vector<uint16_t> y16 = sceneFrame(kW, kH, f);
        // Index 1 carries the frame number (400, 401, ...) so that playback can tell the frames
        // apart. Frames on which the other values matter are checked against these same constants.
        const int other[8] = {1, 400 + f, 100, 2, 350, 150, 0xFF0000, 0x00FF00};
        int gps[11];
        for (int i = 0; i < 11; ++i)
            gps[i] = gpsValue(f, i);
        FileAnalyserPoint points[2];
        const FileAnalyser analyser = boxAnalyser(f, points);
        const bool even = f % 2 == 0;
        // The curve pointer is passed for each frame, but with a count of 0 after the first, which
        // means no curve for this frame. Playback still has to deliver the curve of frame 0 for
        // the later ones. Odd frames get null for the analyser and the GPS values.
        const int bytes = recordOneFrame(curve.data(), f == 0 ? uint32_t(curve.size()) : 0, y16.data(),
                                         uint32_t(y16.size()), even ? &analyser : nullptr, even ? 1 : 0,
                                         measure.data(), other, even ? gps : nullptr);
        EXPECT_GT(bytes, 0);
        r.frameBytes.push_back(bytes);
        r.frames.push_back(std::move(y16));
    }
    if (stop) {
        EXPECT_EQ(stopRecord(), 1);
    }
    return r;
}

std::vector<uint16_t> currentY16()
{
    // Copies the values out, so the result does not depend on what later record calls do with the
    // library's buffer. A null pointer becomes an empty vector, which then fails a comparison with
    // a recorded frame instead of crashing.
    uint32_t n = 0;
    const uint16_t* v = getRecordCurrFrameY16Data(&n);
    return v ? std::vector<uint16_t>(v, v + n) : std::vector<uint16_t>();
}

size_t firstFrameOffset(const std::string& model)
{
    // Models whose header is followed by 16 more bytes. The frames then start at 4 + 1464 + 16 =
    // 1484, otherwise at 4 + 1464 = 1468. The whole name must match: VX652AS is in the list, but
    // VX652 is not and gets 1468.
    for (const char* m : {"KAE616", "KAE627", "KAE412", "VX652AS", "384*288-D", "384*288-DZ", "640*480-D",
                          "640*480-DZ", "384*288-KAEZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ", "KAE818",
                          "KAE818-Z", "VX1056-D", "VX1056-DZ", "WN652NH", "OWa396G", "OWa268G", "FTA412", "FTA412-D"})
        if (model == m)
            return 1484;
    return 1468;
}

// A record built byte by byte: signature, header (device type, count), frames.
Bytes rawRecord(const std::string& model, int32_t count, const std::vector<Bytes>& frames)
{
    Bytes file{'Q', 'Z', 'I', 'R'};
    Bytes header(1464, 0);
    // The name starts at byte 0 of the header and the count follows at byte 16, so a name longer
    // than 16 bytes would run into the count. In the file the count is at 4 + 16 = 20, the offset
    // the tests patch. The remaining fields stay zero.
    std::memcpy(header.data(), model.data(), model.size());
    std::memcpy(header.data() + 16, &count, 4);
    testjpeg::append(file, header);
    if (firstFrameOffset(model) == 1484)
        file.resize(file.size() + 16, 0);
    for (const Bytes& f : frames)
        testjpeg::append(file, f);
    return file;
}

// A frame of `length` bytes holding one section of an unknown type.
Bytes paddingFrame(uint32_t length)
{
    Bytes f;
    // The frame length counts its own 4 bytes. The section length leaves out the frame length and
    // the 2-byte type but counts itself: a frame of 20137 bytes has a section length of 20131,
    // made of 4 length bytes and 20127 bytes of filling.
    testjpeg::putLe32(f, length);
    testjpeg::putLe16(f, 0xFFF0);
    testjpeg::putLe32(f, length - 6);
    f.resize(length, 0x5A);
    return f;
}

// Gives the record tests a suite of their own on top of LibraryTest. The record calls take no
// handle, so they all work on one record held by the library, and a test that leaves it open or
// recording blocks the next open or start.
class RecordTest : public LibraryTest {};

} // namespace

// Records twelve frames, checks the raw layout of the file, then visits the frames in and out of
// order. At each stop it compares the pixels, the parameters and the temperatures with what was
// recorded.
TEST_F(RecordTest, RoundTripStepsSeeksAndReadsTemperaturesBack)
{
    const std::string path = tmp.path("scene.irqz");
    const int kFrames = 12;
    const Recorded rec = recordScene(path, "384*288-D", kFrames);

    // The file: header, 16 extension bytes, the frames as written.
    const Bytes file = readFile(path);
    size_t total = 1484;
    for (int bytes : rec.frameBytes)
        total += size_t(bytes);
    ASSERT_EQ(file.size(), total);
    // The count sits behind the 4 signature bytes and the 16 bytes of the device type. At 1484 the
    // first frame begins with its own length, which must equal the value recordOneFrame returned.
    EXPECT_EQ(readLe32(file.data() + 20), uint32_t(kFrames));
    EXPECT_EQ(readLe32(file.data() + 1484), uint32_t(rec.frameBytes[0]));

    ASSERT_EQ(openRecord(path.c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    const RecordHeaderInfo written = recordHeader("384*288-D", kW, kH);
    EXPECT_EQ(header.frameCount, kFrames);
    EXPECT_EQ(std::memcmp(header.deviceType, written.deviceType, 12), 0);
    EXPECT_EQ(header.width, kW);
    EXPECT_EQ(header.displayMax, 450);
    EXPECT_EQ(header.second, 7);
    EXPECT_EQ(std::memcmp(header.reserved, written.reserved, sizeof header.reserved), 0);

    // The converter's own values for the recorded parameters.
    const Bytes measurePart = newMeasurePart(measureRecord(MeasureSpec{kW, kH}));
    // A converter built outside the record code from the same measure values and curve. The
    // comparisons below therefore show whether playback hands the right parameters to the
    // conversion, not whether the conversion formula itself is right.
    std::unique_ptr<baseMeasure> direct = directConverter("384*288-D", measurePart.data(), tenthsCurve());

    // Forward, then backward and jumps.
    std::vector<int> order;
    for (int f = 0; f < kFrames; ++f)
        order.push_back(f);
    // The first jump selects frame 11 again while it is current. The others go both ways and mix
    // even and odd frames; the step from 10 to 5 goes from a frame with GPS and an analyser to one
    // without, so leftovers would show.
    for (int f : {11, 3, 7, 0, 10, 5})
        order.push_back(f);
    std::vector<float> image(size_t(kW * kH));
    for (int f : order) {
        SCOPED_TRACE(f);
        ASSERT_EQ(setRecordIndex(f), 1);
        ASSERT_EQ(currentY16(), rec.frames[size_t(f)]);
        uint32_t n = 0;
        ASSERT_NE(getRecordCurrFrameCurveData(&n), nullptr);
        // Just frame 0 was recorded with a curve, so 2000 values on the other frames mean that the
        // curve stays available, also after a jump straight to a frame in the middle.
        EXPECT_EQ(n, 2000u);

        RecordFrameParamData param{};
        ASSERT_EQ(getRecordCurrFrameParamData(&param), 1);
        EXPECT_EQ(param.width, kW);
        // The parameters are scaled integers: 95 stands for the emissivity 0.95 and 20 for the
        // distance 2.0 that the direct conversion below takes as floats.
        EXPECT_EQ(param.emissivity, 95);
        EXPECT_EQ(param.distance, 20);
        EXPECT_EQ(param.atmosphericTransmittance, 0);

        int other[8];
        ASSERT_EQ(getRecordCurrFrameOtherParamData(other), 1);
        EXPECT_EQ(other[1], 400 + f);
        EXPECT_EQ(other[6], 0xFF0000);

        int gps[11];
        // The call succeeds on frames without GPS data too and fills the array with zeros. The
        // array is not initialised here, so the zeros checked for odd frames must have been
        // written by the getter.
        ASSERT_EQ(getRecordCurrFrameGPSData(gps), 1);
        const FileAnalyser* analysers = getRecordCurrFrameAnalysersData(&n);
        if (f % 2 == 0) {
            for (int i = 0; i < 11; ++i)
                EXPECT_EQ(gps[i], gpsValue(f, i)) << i;
            ASSERT_EQ(n, 1u);
            EXPECT_STREQ(analysers[0].name, "Ar1");
            EXPECT_EQ(analysers[0].points[0].x, f);
        } else {
            // Nothing carries over from the frame before.
            for (int i = 0; i < 11; ++i)
                EXPECT_EQ(gps[i], 0) << i;
            EXPECT_EQ(n, 0u);
            EXPECT_EQ(analysers, nullptr);
        }

        ASSERT_EQ(getRecordCurrFrameImageTemperature(image.data()), 1);
        // Samples 10 rows and 22 columns, 220 of the 3072 pixels. Each one is checked through the
        // single-point getter and in the whole image, which must agree exactly with the direct
        // conversion because the same arithmetic is expected on both sides.
        for (int y = 0; y < kH; y += 5) {
            for (int x = 0; x < kW; x += 3) {
                // The converter takes a signed value while the frames are stored unsigned, so the
                // bits have to be reinterpreted before the call. Pixels are laid out row by row, y
                // * kW + x.
                const int16_t v = int16_t(rec.frames[size_t(f)][size_t(y * kW + x)]);
                const float expected = direct->y16ToTemp(v, 0.95f, 2.0f, 50, -1000.0f);
                EXPECT_EQ(getRecordCurrFramePointTemperature(x, y), expected);
                EXPECT_EQ(image[size_t(y * kW + x)], expected);
            }
        }
        EXPECT_EQ(getRecordCurrFrameTemperatureWithY16(3000), direct->y16ToTemp(3000, 0.95f, 2.0f, 50, -1000.0f));
        // The advanced getter replaces the recorded parameters with the caller's for this one
        // call. The value still comes from the current frame, at row 4, column 4.
        EXPECT_EQ(getAdvancedRecordCurrFramePointTemperature(4, 4, 0.5f, 10.0f, 80, 40.0f),
                  direct->y16ToTemp(int16_t(rec.frames[size_t(f)][4 * kW + 4]), 0.5f, 10.0f, 80, 40.0f));
    }

    // One past the last frame is refused and keeps the current frame.
    ASSERT_EQ(setRecordIndex(5), 1);
    EXPECT_EQ(setRecordIndex(kFrames), -2);
    EXPECT_EQ(setRecordIndex(-1), -2);
    EXPECT_EQ(currentY16(), rec.frames[5]);
    // Column 64 is the first one outside the 64 columns of the frame. The answer is the marker
    // value -1000, not the first pixel of the next row, which plain index arithmetic would reach.
    EXPECT_EQ(getRecordCurrFramePointTemperature(kW, 0), -1000.0f);
    EXPECT_EQ(closeRecord(), 1);
    EXPECT_EQ(closeRecord(), -1);
}

TEST_F(RecordTest, FirstFrameFollowsTheHeaderOfItsModel)
{
    // The first four models have the 16 extra header bytes, the last three do not. A writer and a
    // reader that shared the same wrong offset would still play the record, so the raw file is
    // checked as well as the playback.
    for (const char* model : {"KAE616", "OWa396G", "FTA412-D", "WN652NH", "VX652", "T3", "KAN627"}) {
        SCOPED_TRACE(model);
        const std::string path = tmp.path("model.irqz");
        const Recorded rec = recordScene(path, model, 5);
        const Bytes file = readFile(path);
        const size_t first = firstFrameOffset(model);
        ASSERT_GT(file.size(), first + 4);
        EXPECT_EQ(readLe32(file.data() + first), uint32_t(rec.frameBytes[0]));
        ASSERT_EQ(openRecord(path.c_str()), 1);
        RecordHeaderInfo header{};
        ASSERT_EQ(getRecordHeaderInfo(&header), 1);
        EXPECT_EQ(header.frameCount, 5);
        // The last frame can be reached only if the lengths of the four before it were followed
        // from the right starting offset.
        ASSERT_EQ(setRecordIndex(4), 1);
        EXPECT_EQ(currentY16(), rec.frames[4]);
        EXPECT_EQ(closeRecord(), 1);
    }
}

// Each failure has its own result: 0 for the extension, -2 for a file that cannot be read, -3 for
// the size, -4 for the signature and -5 when no frame can be loaded. The files are built so that
// each fails at the intended check and passes those before it.
TEST_F(RecordTest, OpenResultsAndTheSizeThreshold)
{
    const std::string good = tmp.path("good.irqz");
    // 21604 bytes are refused; one more passes the size test.
    writeFile(good, rawRecord("T3", 1, {paddingFrame(21605 - 1468)}));
    writeFile(tmp.path("short.irqz"), rawRecord("T3", 1, {paddingFrame(21604 - 1468)}));
    // Large enough to pass the size test, so the result -4 comes from the changed first byte of
    // the signature.
    Bytes unsigned_ = rawRecord("T3", 1, {paddingFrame(21605 - 1468)});
    unsigned_[0] = 'X';
    writeFile(tmp.path("signature.irqz"), unsigned_);
    std::filesystem::create_directory(tmp.path("folder.irqz"));
    // Every frame length is checked against the file: no frame fits, nothing opens.
    Bytes partial = paddingFrame(30000);
    // The frame announces 30000 bytes but just 25000 follow. The file is still 26468 bytes long
    // and passes the size test, and its header claims three frames, so the refusal has to come
    // from the frame length.
    partial.resize(25000);
    writeFile(tmp.path("noframe.irqz"), rawRecord("T3", 3, {partial}));

    // The good.jpg entry names a file that does not exist, yet expects 0 and not -2: the extension
    // is judged before the file is touched.
    const struct {
        std::string path;
        int result;
    } cases[] = {
        {good, 1},
        {tmp.path("short.irqz"), -3},
        {tmp.path("signature.irqz"), -4},
        {tmp.path("missing.irqz"), -2},
        {tmp.path("folder.irqz"), -2},
        {tmp.path("good.jpg"), 0},
        {tmp.path("noframe.irqz"), -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(openRecord(c.path.c_str()), c.result);
        // The result is ignored on purpose, since after a failed open there is nothing to close.
        // Without the call, the successful first case would make the next open return -1.
        closeRecord();
    }
    const std::string upper = tmp.path("GOOD.IRQZ");
    writeFile(upper, readFile(good));
    EXPECT_EQ(openRecord(upper.c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(header.frameCount, 1);
    // Busy: a second open and a start are refused while a record is open.
    EXPECT_EQ(openRecord(good.c_str()), -1);
    const RecordHeaderInfo h = recordHeader("T3", kW, kH);
    EXPECT_EQ(startRecord(tmp.path("new.irqz").c_str(), &h), -1);
    // The refused start must not have created or emptied its target, so the busy test has to come
    // before the file is opened for writing.
    EXPECT_FALSE(testjpeg::fileExists(tmp.path("new.irqz")));
    EXPECT_EQ(closeRecord(), 1);
}

// Takes a snapshot of the file in the middle of a recording and checks that the complete frames in
// it can be played, whether or not the count in the header is right and the last frame is whole.
TEST_F(RecordTest, InterruptedRecordingStaysPlayable)
{
    const std::string path = tmp.path("live.irqz");
    const Recorded rec = recordScene(path, "KAE616", 6, false);
    // The file as a crash would leave it: still recording, no stopRecord.
    const Bytes live = readFile(path);
    EXPECT_EQ(stopRecord(), 1);
    EXPECT_EQ(stopRecord(), -1);
    ASSERT_EQ(readLe32(live.data() + 20), 6u);
    // Adds up frames 0 to 4 to find the start of frame 5, the last one. The cut then keeps half of
    // that frame, so its length field is present but points past the end of the file.
    size_t frameStart = 1484;
    for (int i = 0; i < 5; ++i)
        frameStart += size_t(rec.frameBytes[size_t(i)]);

    Bytes zeroCount = live;
    std::memset(zeroCount.data() + 20, 0, 4);
    Bytes cut = live;
    cut.resize(frameStart + size_t(rec.frameBytes[5]) / 2);
    Bytes cutZeroCount = cut;
    std::memset(cutZeroCount.data() + 20, 0, 4);

    // The expected number follows the frames that are really there. A stored count of 0 still
    // gives 6, and a stored count of 6 gives 5 when the last frame is cut. The Bytes members are
    // references, so the four buffers above must outlive the table.
    const struct {
        const char* name;
        const Bytes& bytes;
        int frames;
    } cases[] = {
        {"as left", live, 6},
        {"count never written", zeroCount, 6},
        {"cut in the last frame", cut, 5},
        {"cut, count never written", cutZeroCount, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = tmp.path("copy.irqz");
        writeFile(copy, c.bytes);
        ASSERT_EQ(openRecord(copy.c_str()), 1);
        RecordHeaderInfo header{};
        ASSERT_EQ(getRecordHeaderInfo(&header), 1);
        EXPECT_EQ(header.frameCount, c.frames);
        ASSERT_EQ(setRecordIndex(c.frames - 1), 1);
        EXPECT_EQ(currentY16(), rec.frames[size_t(c.frames - 1)]);
        EXPECT_EQ(setRecordIndex(c.frames), -2);
        EXPECT_EQ(closeRecord(), 1);
    }
}

TEST_F(RecordTest, DamagedFrameLengthsEndTheScan)
{
    const std::string path = tmp.path("five.irqz");
    const Recorded rec = recordScene(path, "T3", 5);
    const Bytes file = readFile(path);
    // Start of frame i, found by adding the lengths of the frames before it. The base of 1468 is
    // right for T3, which has no extra header bytes; a model with them would need 1484.
    auto frameAt = [&](int i) {
        size_t at = 1468;
        for (int k = 0; k < i; ++k)
            at += size_t(rec.frameBytes[size_t(k)]);
        return at;
    };
    // Works on a copy, so the cases stay independent and the frames in front of the damaged one
    // are untouched.
    auto withLength = [&](int frame, uint32_t length) {
        Bytes b = file;
        std::memcpy(b.data() + frameAt(frame), &length, 4);
        return b;
    };
    // A length must cover at least its own 4 bytes, so 0 and 3 end the scan; following a 0 would
    // never move forward. 0x7FFFFFF0 is still positive as a signed 32-bit number, but adding the
    // frame's offset to it would overflow. The expected count is the number of frames before the
    // damage.
    const struct {
        const char* name;
        Bytes bytes;
        int frames;
    } cases[] = {
        {"length 0 at frame 2", withLength(2, 0), 2},
        {"length 3 at frame 3", withLength(3, 3), 3},
        {"length past the end at frame 1", withLength(1, 0x7FFFFFF0u), 1},
        {"last frame one byte too long", withLength(4, uint32_t(rec.frameBytes[4] + 1)), 4},
        {"count larger than the frames", [&] {
             Bytes b = file;
             const uint32_t many = 1000000;
             std::memcpy(b.data() + 20, &many, 4);
             return b;
         }(),
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = tmp.path("damaged.irqz");
        writeFile(copy, c.bytes);
        ASSERT_EQ(openRecord(copy.c_str()), 1);
        RecordHeaderInfo header{};
        ASSERT_EQ(getRecordHeaderInfo(&header), 1);
        EXPECT_EQ(header.frameCount, c.frames);
        // Damage at one frame must not cost the ones before it, so each of them is selected and
        // compared, and the first index behind them is refused.
        for (int f = 0; f < c.frames; ++f) {
            ASSERT_EQ(setRecordIndex(f), 1);
            EXPECT_EQ(currentY16(), rec.frames[size_t(f)]);
        }
        EXPECT_EQ(setRecordIndex(c.frames), -2);
        EXPECT_EQ(closeRecord(), 1);
    }
}

// Records `sizes.size()` frames of the header's kW x kH Y16 values, each with a measure part
// of the given width and height.
std::vector<std::vector<uint16_t>> recordWithMeasureSizes(const std::string& path,
                                                          const std::vector<std::pair<int, int>>& sizes)
{
    const RecordHeaderInfo header = recordHeader("T3", kW, kH);
    EXPECT_EQ(startRecord(path.c_str(), &header), 1);
    const std::vector<uint16_t> curve = tenthsCurve();
    std::vector<std::vector<uint16_t>> frames;
    for (size_t f = 0; f < sizes.size(); ++f) {
        // The measure part may disagree with the header, while the pixels written always have the
        // header's size. recordOneFrame accepts such a frame, so the mismatch is noticed at
        // playback and not while recording.
        const Bytes measure = measureRecord(MeasureSpec{sizes[f].first, sizes[f].second});
        frames.push_back(sceneFrame(kW, kH, int(f)));
        EXPECT_GT(recordOneFrame(curve.data(), uint32_t(curve.size()), frames.back().data(),
                                 uint32_t(frames.back().size()), nullptr, 0, measure.data(), nullptr, nullptr),
                  0);
    }
    EXPECT_EQ(stopRecord(), 1);
    return frames;
}

TEST_F(RecordTest, FrameMeasuredWithAnotherSizeThanTheHeaderIsRefused)
{
    // Frame 2 says 32 x 24 where the header says 64 x 48: the 8-bit read would take the one
    // size and the temperatures the other.
    const std::string path = tmp.path("mismatch.irqz");
    const auto frames = recordWithMeasureSizes(path, {{kW, kH}, {kW, kH}, {kW / 2, kH / 2}, {kW, kH}});
    ASSERT_EQ(openRecord(path.c_str()), 1);
    ASSERT_EQ(setRecordIndex(1), 1);
    // The result is -1 and not the -2 of an index out of range: frame 2 exists and is counted, but
    // cannot be loaded. The new frame has to be checked completely before it replaces the current
    // one, or parts of both would be mixed.
    EXPECT_EQ(setRecordIndex(2), -1);

    // Frame 1 stays current, whole: its values, its size, its temperatures.
    EXPECT_EQ(currentY16(), frames[1]);
    RecordFrameParamData param{};
    ASSERT_EQ(getRecordCurrFrameParamData(&param), 1);
    EXPECT_EQ(param.width, kW);
    EXPECT_EQ(param.height, kH);
    const size_t pixels = size_t(kW * kH);
    // The 16 extra floats behind the image are guards. If the getter used a larger size than the
    // frame has, it would overwrite the value 12345 there.
    std::vector<float> temperatures(pixels + 16, 12345.0f);
    ASSERT_EQ(getRecordCurrFrameImageTemperature(temperatures.data()), 1);
    for (size_t i = pixels; i < temperatures.size(); ++i)
        ASSERT_EQ(temperatures[i], 12345.0f) << "written past the frame at " << i;
    EXPECT_FLOAT_EQ(temperatures[5], getRecordCurrFramePointTemperature(5, 0));
    std::vector<uint8_t> y8(pixels);
    float high = 0.0f, low = 0.0f;
    EXPECT_EQ(getRecordCurrFrameY8Data(y8.data(), int(pixels), &high, &low, true), 1);

    // The frames around it still play.
    ASSERT_EQ(setRecordIndex(3), 1);
    EXPECT_EQ(currentY16(), frames[3]);
    EXPECT_EQ(closeRecord(), 1);

    // A record whose first frame disagrees cannot be opened.
    const std::string first = tmp.path("first.irqz");
    recordWithMeasureSizes(first, {{kW * 2, kH}, {kW, kH}, {kW, kH}});
    // Opening loads the first frame straight away. The measure part says 128 x 48 against 64 x 48
    // in the header, so the open itself fails although the other two frames are good.
    EXPECT_EQ(openRecord(first.c_str()), -5);
}

TEST_F(RecordTest, OtherParametersAreClearedForAFrameWithout)
{
    const std::string path = tmp.path("other.irqz");
    const Recorded rec = recordScene(path, "T3", 4);
    Bytes file = readFile(path);
    // Turn frame 1's other-parameters section into an unknown type.
    const size_t frame1 = 1468 + size_t(rec.frameBytes[0]);
    // Skips the frame length (4), the header of the measure section (6) and its data (652), so the
    // section starts 662 bytes into the frame. This holds because frame 1 has no curve. The
    // assertion on the next line guards the layout before the byte is changed.
    const size_t other = frame1 + 4 + 6 + 652;
    ASSERT_EQ(file[other], 0xE9);
    file[other] = 0xEA;
    writeFile(path, file);
    ASSERT_EQ(openRecord(path.c_str()), 1);
    int values[8];
    // No setRecordIndex is needed here, because frame 0 is current right after the open. Reading
    // its 400 first puts values in place that could wrongly survive the step to frame 1.
    ASSERT_EQ(getRecordCurrFrameOtherParamData(values), 1);
    EXPECT_EQ(values[1], 400);
    ASSERT_EQ(setRecordIndex(1), 1);
    ASSERT_EQ(getRecordCurrFrameOtherParamData(values), 1);
    // The call still returns 1, and the values are zeros, not those of frame 0. Changing the type
    // left the section's length intact, so the reader can step over it and still deliver the Y16
    // values.
    for (int v : values)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(currentY16(), rec.frames[1]);
}

TEST_F(RecordTest, GettersWithoutARecordOrWhileRecording)
{
    // The 77 shows whether a getter writes the count. With no record it stays 77, while during a
    // recording the same getter sets it to 0; both return null.
    uint32_t n = 77;
    EXPECT_EQ(getRecordCurrFrameY16Data(&n), nullptr);
    EXPECT_EQ(n, 77u);
    int values[11];
    RecordHeaderInfo header{};
    RecordFrameParamData param{};
    EXPECT_EQ(getRecordHeaderInfo(&header), -1);
    EXPECT_EQ(getRecordCurrFrameParamData(&param), -1);
    EXPECT_EQ(getRecordCurrFrameGPSData(values), -1);
    EXPECT_EQ(getRecordCurrFrameOtherParamData(values), -1);
    EXPECT_EQ(setRecordIndex(0), -1);
    EXPECT_EQ(getRecordCurrFrameTemperatureWithY16(100), -1.0f);
    EXPECT_EQ(getRecordCurrFramePointTemperature(0, 0), -1.0f);
    float out[4];
    uint8_t y8[4];
    float hi = 0, lo = 0;
    EXPECT_EQ(getRecordCurrFrameImageTemperature(out), -1);
    // The codes depend on the state: this call gives -10 without a record and -2 during a
    // recording, and the temperature getter changes in the same way from -1 to -1000.
    EXPECT_EQ(getRecordCurrFrameY8Data(y8, 4, &hi, &lo, true), -10);
    EXPECT_EQ(getRecordCurrFrameJPGData(tmp.path("x.jpg").c_str(), nullptr, nullptr, 0), -10);
    EXPECT_EQ(recordOneFrame(nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr), -1);

    const RecordHeaderInfo h = recordHeader("T3", kW, kH);
    EXPECT_EQ(startRecord(tmp.path("x.jpg").c_str(), &h), 0);
    ASSERT_EQ(startRecord(tmp.path("rec.irqz").c_str(), &h), 1);
    EXPECT_EQ(startRecord(tmp.path("rec2.irqz").c_str(), &h), -1);
    EXPECT_EQ(openRecord(tmp.path("rec.irqz").c_str()), -1);
    n = 77;
    EXPECT_EQ(getRecordCurrFrameY16Data(&n), nullptr);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(setRecordIndex(0), -1);
    EXPECT_EQ(getRecordCurrFrameY8Data(y8, 4, &hi, &lo, true), -2);
    EXPECT_EQ(getRecordCurrFrameTemperatureWithY16(100), -1000.0f);
    // A frame without its measure part is refused and writes nothing.
    const std::vector<uint16_t> y16(size_t(kW * kH), 2000);
    EXPECT_EQ(recordOneFrame(nullptr, 0, y16.data(), uint32_t(y16.size()), nullptr, 0, nullptr, nullptr, nullptr),
              -1);
    // The size is that of signature and header alone, 4 + 1464. It shows that startRecord has
    // already written them to disk and that the refused frame left no partial data behind.
    EXPECT_EQ(std::filesystem::file_size(tmp.path("rec.irqz")), 1468u);
    EXPECT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(stopRecord(), 1);
}

TEST_F(RecordTest, CurrentFrameExportedAsARadiometricJpeg)
{
    const std::string record = tmp.path("export.irqz");
    const Recorded rec = recordScene(record, "384*288-D", 3);
    ASSERT_EQ(openRecord(record.c_str()), 1);
    ASSERT_EQ(setRecordIndex(2), 1);

    const std::string jpg = tmp.path("frame.jpg");
    // The export works on a JPEG that already exists and adds the frame's data to it, so a picture
    // has to be in place first.
    writeFile(jpg, plainJpeg());
    // These values override what the record holds for the exported file. They come back below as
    // palette 5, mapping mode 1, manual maximum 600, emissivity 90 and emissivity type 1.
    const int display[6] = {5, 1, 600, 200, 90, 1};
    FileAnalyserPoint points[2];
    const FileAnalyser analyser = boxAnalyser(9, points);
    EXPECT_EQ(getRecordCurrFrameJPGData(tmp.path("frame.png").c_str(), display, &analyser, 1), 0);
    ASSERT_EQ(getRecordCurrFrameJPGData(jpg.c_str(), display, &analyser, 1), 1);

    // A second export onto the now marked file is refused and leaves it as it is.
    const Bytes exported = readFile(jpg);
    EXPECT_EQ(getRecordCurrFrameJPGData(jpg.c_str(), nullptr, nullptr, 0), -1);
    EXPECT_EQ(readFile(jpg), exported);

    // Read while frame 2 is current, as the reference for the final comparison. The record stays
    // open while the JPEG is opened: the file calls and the record calls keep separate state.
    const float recordHot = getRecordCurrFramePointTemperature(6, kH / 2);
    ASSERT_EQ(openFile(jpg.c_str()), 2);
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    EXPECT_EQ(std::string(info.image.deviceType), "384*288-D");
    EXPECT_EQ(info.image.paletteIndex, 5);
    EXPECT_EQ(info.image.displayMax, 450);
    EXPECT_EQ(info.image.mappingMode, 1);
    EXPECT_EQ(info.image.manualMax, 600);
    // The isotherm values were not passed to the export. They come from the other parameters
    // recorded with frame 2, just as displayMax comes from the record header.
    EXPECT_EQ(info.image.isothermKind, 2);
    EXPECT_EQ(info.image.isothermColor2, 0x00FF00);
    EXPECT_EQ(info.emissivity, 90);
    EXPECT_EQ(info.emissivityType, 1);
    EXPECT_EQ(info.width, kW);

    // Statistics: the hot spot of frame 2 is at (6, 24); the coolest pixel is the first.
    const std::vector<uint16_t>& y16 = rec.frames[2];
    EXPECT_EQ(info.image.maxX, 6);
    EXPECT_EQ(info.image.maxY, kH / 2);
    EXPECT_EQ(info.image.minX, 0);
    EXPECT_EQ(info.image.minY, 0);
    const Bytes measurePart = newMeasurePart(measureRecord(MeasureSpec{kW, kH}));
    std::unique_ptr<baseMeasure> direct = directConverter("384*288-D", measurePart.data(), tenthsCurve());
    // The stored maximum is computed with the recorded emissivity of 0.95, not with the 0.90 given
    // for the exported file. It is kept in tenths, rounded by adding 0.5 before the cut: 36.27
    // becomes 362.7, then 363.2, and is stored as 363.
    const float hot = direct->y16ToTemp(int16_t(y16[kH / 2 * kW + 6]), 0.95f, 2.0f, 50, -1000.0f);
    EXPECT_EQ(info.image.maxTemperature, int32_t(hot * 10.0f + 0.5f));

    uint32_t n = 0;
    const uint16_t* values = getFileY16Info(&n);
    ASSERT_EQ(n, y16.size());
    EXPECT_TRUE(std::equal(y16.begin(), y16.end(), values));
    ASSERT_NE(getFileCurveInfo(&n), nullptr);
    EXPECT_EQ(n, 2000u);
    const FileAnalyser* analysers = getFileAnalysersInfo(&n);
    ASSERT_EQ(n, 1u);
    // The exported analyser is the one passed in, whose second point is at 9 + 4 = 13. The
    // analyser recorded with frame 2 would give 2 + 4 = 6.
    EXPECT_EQ(analysers[0].points[1].x, 13);

    // The exported file measures like the record frame (with the record's emissivity).
    info.emissivity = 95;
    ASSERT_EQ(setFileParamInfo(&info), 1);
    ASSERT_EQ(startMeasure(), 1);
    EXPECT_EQ(getPointTemperature(6, kH / 2), recordHot);
    EXPECT_EQ(closeFile(), 1);
}
