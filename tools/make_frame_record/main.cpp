// make_frame_record: records a frame-record file (.irqz) of a scene given in degrees, its hot
// spot moving from the left edge to the right one, through QFileAnalysis's own recorder. Every
// frame is written in the form the model's converter reads, so it reads back as its scene.
#include "QFileAnalysis.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"
#include "testdata/sceneoptions.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// openRecord refuses files of this size or less.
constexpr long long kShortestRecord = 21604;

struct Options
{
    std::string output;
    std::string model = "384*288-D";
    DegreeScene::Scene scene;
    CameraForm::Environment environment;
    int frames = 25;
    int fps = 25;
    bool gps = false;
    bool analyser = false;
};

int parse(int argc, char **argv, Options &o)
{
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
    options.flag("--gps", "GPS values in every frame", [&] { o.gps = true; });
    options.flag("--analyser", "an analyser around the hot spot in every frame", [&] { o.analyser = true; });
    options.argument("OUTPUT.irqz", [&](const std::string &v) {
        o.output = v;
        return v.size() > 5 && v.compare(v.size() - 5, 5, ".irqz") == 0;
    });
    options.note("Every frame reads back as its scene, to within the model family's step (see\n"
                 "make_radiometric_jpeg --help). Models, by converter family:\n"
                 + CameraForm::modelHelp("  "));
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;
    if (SceneOptions::checkModel("make_frame_record", o.model) != OptionParser::Continue)
        return 2;
    return OptionParser::Continue;
}

int record(const Options &o, const std::string &path)
{
    RecordHeaderInfo header {};
    std::memcpy(header.deviceType, o.model.data(),
                std::min<size_t>(o.model.size(), sizeof header.deviceType));
    header.frameRate = o.fps;
    header.width = o.scene.width;
    header.height = o.scene.height;
    header.displayMax = int(o.scene.hot * 10.0);
    header.displayMin = int(o.scene.low * 10.0);
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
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
    for (int f = 0; f < o.frames; ++f) {
        const DegreeScene::Scene scene = DegreeScene::movingSpot(o.scene, f, o.frames);
        CameraForm::Frame frame;
        const std::string bad = CameraForm::encode(o.model, DegreeScene::render(scene), scene.width,
                                                   scene.height, o.environment, frame);
        if (!bad.empty()) {
            std::fprintf(stderr, "make_frame_record: %s\n", bad.c_str());
            stopRecord();
            return 1;
        }
        const int x = DegreeScene::spotX(scene);
        const int y = DegreeScene::spotY(scene);
        FileAnalyserPoint box[2] = {{std::max(0, x - 3), std::max(0, y - 3)},
                                    {std::min(scene.width - 1, x + 3), std::min(scene.height - 1, y + 3)}};
        FileAnalyser analyser {};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.emissivity = o.environment.emissivity;
        analyser.distance = o.environment.distance;
        analyser.humidity = o.environment.humidity;
        analyser.pointCount = 2;
        analyser.points = box;
        const int gps[11] = {1, 'N', 47, 22, 31500 + f, 'E', 8, 32, 29250, 0, 408500};
        // The curve goes with the first frame; the others use it.
        const int written =
            recordOneFrame(frame.curve.data(), f == 0 ? uint32_t(frame.curve.size()) : 0, frame.y16.data(),
                           uint32_t(frame.y16.size()), o.analyser ? &analyser : nullptr, o.analyser ? 1 : 0,
                           frame.measure.data(), other, o.gps ? gps : nullptr);
        if (written < 0) {
            std::fprintf(stderr, "make_frame_record: frame %d was not written\n", f);
            stopRecord();
            return 1;
        }
    }
    if (stopRecord() != 1) {
        std::fprintf(stderr, "make_frame_record: %s was not finished\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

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
    const QString partial = QFile::decodeName(temporary.c_str());
    const int result = record(o, temporary);
    if (result != 0) {
        QFile::remove(partial);
        return result;
    }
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
    if (std::rename(temporary.c_str(), o.output.c_str()) != 0) {
        QFile::remove(partial);
        std::fprintf(stderr, "make_frame_record: cannot write %s\n", o.output.c_str());
        return 1;
    }
    return 0;
}
