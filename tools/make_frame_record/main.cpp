// make_frame_record: records a frame-record file (.irqz) of a scene given in degrees, its hot
// spot moving from the left edge to the right one, through QFileAnalysis's own recorder. Every
// frame is written in the form the model's converter reads, so it reads back as its scene.
// The recorder takes the first 524 bytes of a frame's measure part; the two transmittances lie
// beyond them and are written into the recorded frames afterwards.
#include "QFileAnalysis.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"
#include "testdata/sceneoptions.h"
#include "tooloptions/quietstderr.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// openRecord refuses files of this size or less.
constexpr long long kShortestRecord = 21604;

// A recorded frame: its length (4 bytes), then its sections, the measure part first (type
// 2 bytes, length 4 bytes counting itself but not the type, then the part).
constexpr uint16_t kMeasureSection = 0xFFE2;
// The part's 652 bytes and the 4 of the length field itself, 656 in all; the 2 type bytes are not
// counted.
constexpr uint32_t kMeasureSectionLength = 652 + 4;
// Where the measure part starts within a frame: 4 bytes of frame length, 2 of section type and 4
// of section length make 10.
constexpr long kMeasureAt = 4 + 6;
// Measure words of the frame's values, counted from 0.
constexpr int kReferenceWord = 9;
// Counted in bytes from the start of the measure part, unlike kReferenceWord, which counts words
// of 4 bytes.
constexpr int kAtmosphericByte = 544;
constexpr int kOpticalByte = 548;
static_assert(kOpticalByte == kAtmosphericByte + 4, "the transmittances are written together");
// The converters take the reference temperature for the reflected one within 2 degrees.
constexpr int kReferenceSnap = 20;

// Lies outside every range the options accept, so a value of 0 given by the user stays distinct
// from one not given.
constexpr int kNotGiven = INT32_MIN;

// Filled by parse and read-only afterwards: record and the transmittance functions take it as
// const.
struct Options
{
    std::string output;
    std::string model = "384*288-D";
    DegreeScene::Scene scene;
    CameraForm::Environment environment;
    int frames = 25;
    int fps = 25;
    int reference = kNotGiven; // x10 degrees; the reflected temperature when not given
    int atmospheric = kNotGiven; // percent
    int optical = kNotGiven; // x100
    bool gps = false;
    bool verbose = false;
    bool analyser = false;
};

// Returns OptionParser::Continue when the recording may go ahead; main returns any other value as
// the exit code. Checks that involve two values wait until all options have been read, since
// options may come in any order.
int parse(int argc, char **argv, Options &o)
{
    // Set before parsing, so that it cannot overwrite anything parsing stores in the environment.
    o.environment.distance = 20;
    OptionParser options("make_frame_record", "OUTPUT.irqz",
                         "Records a frame-record file of a scene given in degrees Celsius whose hot spot\n"
                         "moves from the left edge to the right one.");
    SceneOptions::addCamera(options, o.model, o.environment);
    SceneOptions::addScene(options, o.scene, "the moving hot spot's centre");
    options.value("--frames", "N", "number of frames, 1..10000 (default 25)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 10000, o.frames); });
    options.value("--fps", "N", "frame rate in the header (default 25)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 1000, o.fps); });
    options.value("--reference", "N",
                  "reference temperature x10 degrees (default: the reflected temperature); equal to\n"
                  "the reflected one or more than 2 degrees from it, so the frames read the same",
                  [&](const std::string &v) { return OptionValue::toInt(v, -400, 5000, o.reference); });
    options.value("--atmospheric", "N", "atmospheric transmittance in percent, 0..100 (default 0)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 100, o.atmospheric); });
    options.value("--optical", "N", "optical transmittance x100, 0..100 (default 0)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 100, o.optical); });
    options.flag("--gps", "GPS values in every frame", [&] { o.gps = true; });
    options.flag("--analyser", "an analyser around the hot spot in every frame", [&] { o.analyser = true; });
    options.flag("--verbose", "also what the camera libraries report while recording", [&] { o.verbose = true; });
    // The name needs at least one character before the ending: "a.irqz" is accepted, ".irqz" alone
    // is not.
    options.argument("OUTPUT.irqz", [&](const std::string &v) {
        o.output = v;
        return v.size() > 5 && v.compare(v.size() - 5, 5, ".irqz") == 0;
    });
    options.note("Every frame reads back as its scene, to within the model family's step (see\n"
                 "make_radiometric_jpeg --help). The transmittances are read back only from the\n"
                 "records of models that carry them (384*288-D, for one). Models, by converter family:\n"
                 + CameraForm::modelHelp("  "));
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;
    if (SceneOptions::checkModel("make_frame_record", o.model) != OptionParser::Continue)
        return 2;
    // Can only be settled after parsing, when the reflected temperature is final.
    if (o.reference == kNotGiven)
        o.reference = o.environment.reflected;
    // Both are in tenths of a degree. With 200 reflected, a reference of 200 or 221 passes, while
    // 220 is refused because the converters would take it for the reflected temperature.
    const int apart = o.reference - o.environment.reflected;
    if (apart != 0 && apart >= -kReferenceSnap && apart <= kReferenceSnap) {
        std::fprintf(stderr,
                     "make_frame_record: the reference temperature %d lies within 2 degrees of the reflected "
                     "%d: give the same value or one further away\n",
                     o.reference, o.environment.reflected);
        return 2;
    }
    return OptionParser::Continue;
}

// Stores value with its lowest byte first: 300 (0x12C) becomes 2C 01 00 00. The cast to unsigned
// makes the shifts work on the bit pattern of negative temperatures too. Nothing is checked
// against the size of part, so four bytes must exist from byte on.
void putWord(std::vector<uint8_t> &part, int byte, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        part[size_t(byte + i)] = uint8_t(uint32_t(value) >> (8 * i));
}

// Writes the transmittances into the measure part of every recorded frame; frameBytes are
// the frames' sizes as the recorder gave them, the frames end the file.
std::string writeTransmittances(const QString &path, const std::vector<int> &frameBytes, const Options &o)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return "cannot reopen the record";
    // Counts back from the end, so the size of the header need not be known: a file of 5000 bytes
    // with two frames of 2000 has its first frame at 1000.
    long long at = file.size();
    for (int n : frameBytes)
        at -= n;
    // The two values are neighbours in the frame, so a single write of 8 bytes covers both; one
    // that was not given is written as 0.
    std::vector<uint8_t> words(8);
    putWord(words, 0, o.atmospheric == kNotGiven ? 0 : o.atmospheric);
    putWord(words, 4, o.optical == kNotGiven ? 0 : o.optical);
    for (int n : frameBytes) {
        uint8_t head[kMeasureAt];
        // The offset is negative when the recorded sizes add up to more than the file holds.
        if (at < 0 || !file.seek(at) || file.read(reinterpret_cast<char *>(head), kMeasureAt) != kMeasureAt)
            return "the record ends early";
        // Reads a number stored lowest byte first, starting from its last byte: E2 FF gives
        // 0xFFE2.
        auto le = [&head](int i, int bytes) {
            uint32_t v = 0;
            for (int b = bytes - 1; b >= 0; --b)
                v = (v << 8) | head[i + b];
            return v;
        };
        // Confirms the frame's length, section type and section length before anything is
        // overwritten, so a wrong offset or another layout ends in an error and not in damaged
        // pixels.
        if (le(0, 4) != uint32_t(n) || le(4, 2) != kMeasureSection || le(6, 4) != kMeasureSectionLength)
            return "a recorded frame does not begin with its measure part";
        // The values start 10 + 544 = 554 bytes into the frame. They replace bytes in place, so no
        // frame changes its size and the offsets of later frames still hold.
        if (!file.seek(at + kMeasureAt + kAtmosphericByte)
            || file.write(reinterpret_cast<const char *>(words.data()), 8) != 8)
            return "cannot write the transmittances";
        at += n;
    }
    // QFile buffers its writes, so a full disk may show only here.
    return file.flush() ? std::string() : "cannot write the transmittances";
}

// The first frame's values as the library reads them: the transmittances must be there.
std::string checkTransmittances(const std::string &path, const Options &o)
{
    if (openRecord(path.c_str()) < 1)
        return "the record does not open";
    RecordFrameParamData param{};
    const int read = getRecordCurrFrameParamData(&param);
    // Closed before the values are judged, so that both results leave no record open.
    closeRecord();
    const int atmospheric = o.atmospheric == kNotGiven ? 0 : o.atmospheric;
    const int optical = o.optical == kNotGiven ? 0 : o.optical;
    if (read != 1 || param.atmosphericTransmittance != atmospheric || param.opticalTransmittance != optical)
        return "the records of " + o.model + " do not carry the transmittances; give another model";
    return std::string();
}

// Returns 0 or the exit code 1, and leaves in frameBytes the size of each frame in file order,
// which writeTransmittances needs to find them. Once startRecord has succeeded, every way out goes
// through stopRecord; removing the unfinished file is left to main.
int record(const Options &o, const std::string &path, std::vector<int> &frameBytes)
{
    RecordHeaderInfo header {};
    // The header starts zeroed, so a shorter name is followed by zeros; a longer one is cut to the
    // field.
    std::memcpy(header.deviceType, o.model.data(),
                std::min<size_t>(o.model.size(), sizeof header.deviceType));
    header.frameRate = o.fps;
    header.width = o.scene.width;
    header.height = o.scene.height;
    // Tenths of a degree, cut towards zero: 36.57 becomes 365.
    header.displayMax = int(o.scene.hot * 10.0);
    header.displayMin = int(o.scene.low * 10.0);
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    header.year = local.tm_year + 1900;
    header.month = local.tm_mon + 1;
    header.day = local.tm_mday;
    header.hour = local.tm_hour;
    header.minute = local.tm_min;
    header.second = local.tm_sec;
    if (startRecord(path.c_str(), &header) != 1) {
        std::fprintf(stderr, "make_frame_record: cannot record %s\n", path.c_str());
        return 1;
    }
    const int other[8] = {0, header.displayMax, header.displayMin, 0, 0, 0, 0, 0};
    frameBytes.clear();
    for (int f = 0; f < o.frames; ++f) {
        // Worked out from the original scene each time, not from the previous frame, so no error
        // builds up along the path.
        const DegreeScene::Scene scene = DegreeScene::movingSpot(o.scene, f, o.frames);
        CameraForm::Frame frame;
        const std::string bad = CameraForm::encode(o.model, DegreeScene::render(scene), scene.width,
                                                   scene.height, o.environment, frame);
        if (!bad.empty()) {
            std::fprintf(stderr, "make_frame_record: %s\n", bad.c_str());
            stopRecord();
            return 1;
        }
        // Has to follow encode, which fills the measure part. Word 9 is bytes 36 to 39, inside the
        // 524 the recorder takes, so unlike the transmittances it needs no later write.
        putWord(frame.measure, kReferenceWord * 4, o.reference);
        const int x = DegreeScene::spotX(scene);
        const int y = DegreeScene::spotY(scene);
        // Reaches 3 pixels to each side of the centre and is cut at the picture's edges: a spot at
        // x = 1 gives columns 0 to 4.
        FileAnalyserPoint box[2] = {{std::max(0, x - 3), std::max(0, y - 3)},
                                    {std::min(scene.width - 1, x + 3), std::min(scene.height - 1, y + 3)}};
        FileAnalyser analyser {};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.emissivity = o.environment.emissivity;
        analyser.distance = o.environment.distance;
        analyser.humidity = o.environment.humidity;
        analyser.pointCount = 2;
        // Points at box, a local of this pass of the loop, so box must stay in scope until
        // recordOneFrame has returned.
        analyser.points = box;
        // The fifth value grows by one with each frame, from 31500 in frame 0 to 31524 in frame
        // 24, so successive frames differ.
        const int gps[11] = {1, 'N', 47, 22, 31500 + f, 'E', 8, 32, 29250, 0, 408500};
        // The curve goes with the first frame; the others use it.
        const int written =
            recordOneFrame(frame.curve.data(), f == 0 ? uint32_t(frame.curve.size()) : 0, frame.y16.data(),
                           uint32_t(frame.y16.size()), o.analyser ? &analyser : nullptr, o.analyser ? 1 : 0,
                           frame.measure.data(), other, o.gps ? gps : nullptr);
        // A negative result means failure; otherwise it is the frame's size in the file.
        if (written < 0) {
            std::fprintf(stderr, "make_frame_record: frame %d was not written\n", f);
            stopRecord();
            return 1;
        }
        frameBytes.push_back(written);
    }
    // Frames that were all written do not make a finished record: a failure here fails the whole
    // recording.
    if (stopRecord() != 1) {
        std::fprintf(stderr, "make_frame_record: %s was not finished\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

// Exit codes: 2 for a command line or scene that cannot be used, 1 when recording or a later step
// fails, 0 once the record stands under its final name. Each failure after recording has begun
// removes the temporary file.
int main(int argc, char **argv)
{
    Options o;
    const int parsed = parse(argc, argv, o);
    if (parsed != OptionParser::Continue)
        return parsed;
    const std::string bad = DegreeScene::check(o.scene);
    if (!bad.empty()) {
        std::fprintf(stderr, "make_frame_record: %s\n", bad.c_str());
        return 2;
    }
    // Recorded beside the target and renamed over it, so a failed recording leaves the old file.
    const std::string temporary = o.output + ".writing.irqz";
    // The same file as temporary, in the form Qt's file functions take.
    const QString partial = QFile::decodeName(temporary.c_str());
    std::vector<int> frameBytes;
    QuietStderr quiet(o.verbose);
    const int result = record(o, temporary, frameBytes);
    quiet.finish(result != 0);
    if (result != 0) {
        QFile::remove(partial);
        return result;
    }
    // Measured before checkTransmittances, whose openRecord would refuse a short file with a less
    // helpful message. A size of 21604 is refused, 21605 passes.
    const long long size = QFile(partial).size();
    if (size <= kShortestRecord) {
        QFile::remove(partial);
        std::fprintf(
            stderr,
            "make_frame_record: %lld bytes are too few for a record that opens (more than %lld): give "
            "more frames or a larger size\n",
            size, kShortestRecord);
        return 1;
    }
    // A 0 given by the user counts as given, so it too is written and checked.
    if (o.atmospheric != kNotGiven || o.optical != kNotGiven) {
        std::string fault = writeTransmittances(partial, frameBytes, o);
        // Reads the file back only after a successful write; writeTransmittances has closed its
        // QFile by then.
        if (fault.empty())
            fault = checkTransmittances(temporary, o);
        if (!fault.empty()) {
            QFile::remove(partial);
            std::fprintf(stderr, "make_frame_record: %s\n", fault.c_str());
            return 1;
        }
    }
    // Both names are in the same folder, so rename can replace an existing file in one step.
    if (std::rename(temporary.c_str(), o.output.c_str()) != 0) {
        QFile::remove(partial);
        std::fprintf(stderr, "make_frame_record: cannot write %s\n", o.output.c_str());
        return 1;
    }
    std::printf("make_frame_record: %s, %d frames %dx%d of %s\n", o.output.c_str(), o.frames, o.scene.width,
                o.scene.height, o.model.c_str());
    return 0;
}
