// make_frame_record: records a frame-record file (.irqz) of a synthetic scene with a hot spot
// moving across the frame, through QFileAnalysis's own recorder.
#include "QFileAnalysis.h"
#include "options.h"
#include "testdata/scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const char* const kUsage =
    "usage: make_frame_record [options] OUTPUT.irqz\n"
    "  --model NAME      device type of the header (default 384*288-D)\n"
    "  --size WxH        frame size (default 64x48)\n"
    "  --frames N        number of frames (default 24: a record of any size opens)\n"
    "  --fps N           frame rate in the header (default 25)\n"
    "  --base Y16        background level at the left edge (default 1500)\n"
    "  --span Y16        rise of the background to the right edge (default 1000)\n"
    "  --peak Y16        level of the moving hot spot (default 4000)\n"
    "  --emissivity N    emissivity x100 (default 95)\n"
    "  --distance N      distance x10 (default 20)\n"
    "  --humidity N      relative humidity in percent (default 50)\n"
    "  --reflected N     reflected temperature x10 (default 250)\n"
    "  --gps             GPS values in every frame\n"
    "  --analyser        an analyser around the hot spot in every frame\n"
    "The curve holds one temperature per index in tenths of a degree: -200 + i, 2000\n"
    "entries; measure word 13 (curve step) is 10, so a level L lands near index L / 8.\n";

struct Options : CommonOptions {
    Options() { distance = 20; }
    int width = 64;
    int height = 48;
    int frames = 24;
    int fps = 25;
    int base = 1500;
    int span = 1000;
    int peak = 4000;
    bool analyser = false;
};

bool parseOptions(int argc, char** argv, Options& o)
{
    return parseCommandLine(argc, argv, "make_frame_record", {".irqz"}, o,
                            [&](const std::string& arg, ArgumentList& args, bool& ok) {
                                if (arg == "--size" && args.hasValue()) {
                                    ok = parseSize(args.take(), o.width, o.height);
                                } else if (arg == "--frames") {
                                    ok = args.takeInt(o.frames) && o.frames >= 0;
                                } else if (arg == "--fps") {
                                    ok = args.takeInt(o.fps);
                                } else if (arg == "--base") {
                                    ok = args.takeInt(o.base);
                                } else if (arg == "--span") {
                                    ok = args.takeInt(o.span);
                                } else if (arg == "--peak") {
                                    ok = args.takeInt(o.peak);
                                } else if (arg == "--analyser") {
                                    o.analyser = true;
                                } else {
                                    return false;
                                }
                                return true;
                            });
}

void putInt(std::vector<uint8_t>& bytes, size_t offset, int value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    RecordHeaderInfo header{};
    std::memcpy(header.deviceType, o.model.data(), std::min<size_t>(o.model.size(), sizeof header.deviceType));
    header.frameRate = o.fps;
    header.width = o.width;
    header.height = o.height;
    header.displayMax = 400;
    header.displayMin = 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    header.year = local.tm_year + 1900;
    header.month = local.tm_mon + 1;
    header.day = local.tm_mday;
    header.hour = local.tm_hour;
    header.minute = local.tm_min;
    header.second = local.tm_sec;
    if (startRecord(o.output.c_str(), &header) != 1) {
        std::fprintf(stderr, "make_frame_record: cannot record %s\n", o.output.c_str());
        return 1;
    }

    std::vector<uint8_t> measure(524, 0);
    putInt(measure, 0, o.width);
    putInt(measure, 4, o.height);
    putInt(measure, 8, o.emissivity);
    putInt(measure, 16, o.humidity);
    putInt(measure, 20, o.distance);
    putInt(measure, 24, o.reflected);
    putInt(measure, 36, o.reflected);
    putInt(measure, 40, -201); // word 10: curve offset 0
    putInt(measure, 52, 10);   // word 13: curve step
    std::vector<uint16_t> curve(2000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = uint16_t(int16_t(-200 + int(i)));
    const int other[8] = {0, 400, 0, 0, 0, 0, 0, 0};

    SceneSpec scene;
    scene.kind = "gradient";
    scene.width = o.width;
    scene.height = o.height;
    scene.base = o.base;
    scene.span = o.span;
    for (int f = 0; f < o.frames; ++f) {
        const int x = o.frames > 1 ? f * (o.width - 1) / (o.frames - 1) : o.width / 2;
        scene.spots = {HotSpot{x, o.height / 2, std::max(1, std::min(o.width, o.height) / 6), o.peak}};
        const std::vector<uint16_t> y16 = renderScene(scene);

        FileAnalyserPoint box[2] = {{std::max(0, x - 3), std::max(0, o.height / 2 - 3)},
                                    {std::min(o.width - 1, x + 3), std::min(o.height - 1, o.height / 2 + 3)}};
        FileAnalyser analyser{};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.emissivity = o.emissivity;
        analyser.distance = o.distance;
        analyser.humidity = o.humidity;
        analyser.pointCount = 2;
        analyser.points = box;
        const int gps[11] = {1, 'N', 47, 22, 31500 + f, 'E', 8, 32, 29250, 0, 408500};

        const int written = recordOneFrame(curve.data(), f == 0 ? uint32_t(curve.size()) : 0, y16.data(),
                                           uint32_t(y16.size()), o.analyser ? &analyser : nullptr,
                                           o.analyser ? 1 : 0, measure.data(), other, o.gps ? gps : nullptr);
        if (written < 0) {
            std::fprintf(stderr, "make_frame_record: frame %d was not written\n", f);
            stopRecord();
            return 1;
        }
    }
    if (stopRecord() != 1) {
        std::fprintf(stderr, "make_frame_record: %s was not finished\n", o.output.c_str());
        return 1;
    }
    return 0;
}
