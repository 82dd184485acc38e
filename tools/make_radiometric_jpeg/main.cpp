// make_radiometric_jpeg: writes a radiometric JPEG of a synthetic Y16 scene
// through QFileAnalysis's own writer.
#include "QFileAnalysis.h"
#include "options.h"
#include "testdata/scene.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kUsage =
    "usage: make_radiometric_jpeg [options] OUTPUT.jpg\n"
    "  --model NAME      device type in the parameter block (default 384*288-D)\n"
    "  --size WxH        frame size (default 64x48)\n"
    "  --scene KIND      flat, gradient or hotspot (default hotspot)\n"
    "  --base Y16        background level at the left edge (default 8000)\n"
    "  --span Y16        rise of the background to the right edge (default 2000)\n"
    "  --hot X,Y,R,Y16   a hot spot with its peak level; repeatable\n"
    "                    (the hotspot scene has one in the centre by default)\n"
    "  --emissivity N    emissivity x100 (default 95)\n"
    "  --distance N      distance x10 (default 10)\n"
    "  --humidity N      relative humidity in percent (default 50)\n"
    "  --reflected N     reflected temperature x10 (default 250)\n"
    "  --palette N       palette index (default 0)\n"
    "  --note TEXT       text note of the image\n"
    "  --extras          add a visible-light picture, a voice note, an analyser,\n"
    "                    a doodle and custom data\n"
    "  --gps             write GPS values into the Exif block\n"
    "The curve has one level per 0.1 degree from -20 degrees: level 6000 + 4 i.\n";

struct Options : CommonOptions {
    SceneSpec scene;
    bool spotsGiven = false;
    int palette = 0;
    std::string note;
    bool extras = false;
};

bool parseOptions(int argc, char** argv, Options& o)
{
    const bool parsed = parseCommandLine(
        argc, argv, "make_radiometric_jpeg", {".jpg", ".JPG"}, o,
        [&](const std::string& arg, ArgumentList& args, bool& ok) {
            if (arg == "--size" && args.hasValue()) {
                ok = parseSize(args.take(), o.scene.width, o.scene.height);
            } else if (arg == "--scene" && args.hasValue()) {
                o.scene.kind = args.take();
                ok = o.scene.kind == "flat" || o.scene.kind == "gradient" || o.scene.kind == "hotspot";
            } else if (arg == "--base") {
                ok = args.takeInt(o.scene.base);
            } else if (arg == "--span") {
                ok = args.takeInt(o.scene.span);
            } else if (arg == "--hot" && args.hasValue()) {
                HotSpot s;
                ok = std::sscanf(args.take(), "%d,%d,%d,%d", &s.x, &s.y, &s.radius, &s.peak) == 4 && s.radius > 0;
                o.scene.spots.push_back(s);
                o.spotsGiven = true;
            } else if (arg == "--palette") {
                ok = args.takeInt(o.palette);
            } else if (arg == "--note" && args.hasValue()) {
                o.note = args.take();
            } else if (arg == "--extras") {
                o.extras = true;
            } else {
                return false;
            }
            return true;
        });
    if (!parsed)
        return false;
    if (o.scene.kind == "hotspot" && !o.spotsGiven) {
        const int radius = std::max(1, std::min(o.scene.width, o.scene.height) / 4);
        o.scene.spots.push_back(HotSpot{o.scene.width / 2, o.scene.height / 2, radius, o.scene.base + o.scene.span + 1000});
    }
    return true;
}

// Grey picture stretched over the frame's own range.
QImage picture(const std::vector<uint16_t>& y16, int width, int height)
{
    const SceneStats stats = sceneStats(y16);
    const int low = y16[size_t(stats.minIndex)];
    const int range = std::max(1, int(y16[size_t(stats.maxIndex)]) - low);
    QImage image(width, height, QImage::Format_RGB888);
    for (int row = 0; row < height; ++row) {
        uchar* line = image.scanLine(row);
        for (int col = 0; col < width; ++col) {
            const int v = (int(y16[size_t(row) * size_t(width) + size_t(col)]) - low) * 255 / range;
            line[3 * col + 0] = uchar(v);
            line[3 * col + 1] = uchar(v * v / 255);
            line[3 * col + 2] = uchar(255 - v);
        }
    }
    return image;
}

QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

void putInt(std::vector<uint8_t>& block, size_t offset, int value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        block[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

int tenths(double degrees) { return int(std::lround(degrees * 10.0)); }

// A short 8 kHz, 16-bit mono WAV tone.
std::vector<uint8_t> voiceNote()
{
    const int samples = 800;
    std::vector<uint8_t> wav;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(uint8_t(v >> (8 * i)));
    };
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    put(36 + samples * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4); put(1, 2); put(1, 2); put(8000, 4); put(16000, 4); put(2, 2); put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(uint32_t(int16_t(8000 * std::sin(i * 2 * 3.14159265358979 * 440 / 8000))), 2);
    return wav;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int width = o.scene.width;
    const int height = o.scene.height;
    const std::vector<uint16_t> y16 = renderScene(o.scene);
    const std::vector<uint16_t> curve = makeCurve();
    const SceneStats stats = sceneStats(y16);

    const QImage image = picture(y16, width, height);
    if (!image.save(QString::fromStdString(o.output), "JPG", 90)) {
        std::fprintf(stderr, "make_radiometric_jpeg: cannot write %s\n", o.output.c_str());
        return 1;
    }

    std::vector<uint8_t> imagePart(1500, 0);
    std::memcpy(imagePart.data(), o.model.data(), std::min<size_t>(o.model.size(), 12));
    putInt(imagePart, 12, o.palette);
    const double maxDegrees = levelToDegrees(y16[size_t(stats.maxIndex)]);
    const double minDegrees = levelToDegrees(y16[size_t(stats.minIndex)]);
    putInt(imagePart, 16, tenths(maxDegrees));
    putInt(imagePart, 20, stats.maxIndex % width);
    putInt(imagePart, 24, stats.maxIndex / width);
    putInt(imagePart, 28, tenths(minDegrees));
    putInt(imagePart, 32, stats.minIndex % width);
    putInt(imagePart, 36, stats.minIndex / width);
    putInt(imagePart, 40, tenths(levelToDegrees(int(std::lround(stats.average)))));
    putInt(imagePart, 44, tenths(maxDegrees));
    putInt(imagePart, 48, tenths(minDegrees));
    const QDateTime now = QDateTime::currentDateTime();
    const int when[6] = {now.date().year(), now.date().month(), now.date().day(),
                         now.time().hour(), now.time().minute(), now.time().second()};
    for (int i = 0; i < 6; ++i)
        putInt(imagePart, 52 + 4 * size_t(i), when[i]);
    const std::string note = o.note.empty() ? "Synthetic " + o.scene.kind + " scene" : o.note;
    std::memcpy(imagePart.data() + 100, note.data(), std::min<size_t>(note.size(), 999));

    std::vector<uint8_t> measurePart(524, 0);
    putInt(measurePart, 0, width);
    putInt(measurePart, 4, height);
    putInt(measurePart, 8, o.emissivity);
    putInt(measurePart, 16, o.humidity);
    putInt(measurePart, 20, o.distance);
    putInt(measurePart, 24, o.reflected);

    const std::string dateTime = now.toString("yyyy:MM:dd hh:mm:ss").toStdString();
    SaveExifInfo exif{};
    exif.make = "Fervista";
    exif.model = o.model.c_str();
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 72;
    exif.resolutionUnit = 2;
    exif.software = "make_radiometric_jpeg";
    exif.dateTime = dateTime.c_str();
    exif.altitudeRef = -1;
    if (o.gps) {
        exif.gpsPresent = 1;
        exif.gpsVersion = "2.3.0.0";
        exif.latitudeRef = "N";
        exif.latitudeDegrees = 47;
        exif.latitudeMinutes = 22;
        exif.latitudeSeconds = 31.5;
        exif.longitudeRef = "E";
        exif.longitudeDegrees = 8;
        exif.longitudeMinutes = 32;
        exif.longitudeSeconds = 29.25;
        exif.altitudeRef = 0;
        exif.altitude = 408.5;
    }

    // Optional sections.
    QByteArray visible;
    FileVLMark mark{};
    std::vector<uint8_t> audio;
    std::vector<FileAnalyserPoint> outline;
    FileAnalyser analyser{};
    std::vector<int32_t> strokes;
    FileDoodle doodle{};
    const std::string custom = "make_radiometric_jpeg custom data";
    if (o.extras) {
        visible = jpegBytes(image.scaled(width * 2, height * 2));
        mark.length = uint32_t(visible.size());
        mark.data = reinterpret_cast<uint8_t*>(visible.data());
        audio = voiceNote();
        const int hx = stats.maxIndex % width;
        const int hy = stats.maxIndex / width;
        outline = {{std::max(0, hx - 3), std::max(0, hy - 3)},
                   {std::min(width - 1, hx + 3), std::min(height - 1, hy + 3)}};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.displayMode = 1;
        analyser.emissivity = o.emissivity;
        analyser.distance = o.distance;
        analyser.humidity = o.humidity;
        analyser.pointCount = uint32_t(outline.size());
        analyser.points = outline.data();
        strokes = {1, 1, width - 2, height - 2};
        doodle.head[0] = 1;
        doodle.head[1] = 0x00FF0000;
        doodle.valueCount = uint32_t(strokes.size() / 2);
        doodle.values = reinterpret_cast<uint8_t*>(strokes.data());
    }

    const int result = saveFileWithExifAndMeasureInfo(
        o.output.c_str(), &exif, imagePart.data(), measurePart.data(), curve.data(),
        uint32_t(curve.size()), y16.data(), uint32_t(y16.size()), o.extras ? &mark : nullptr,
        o.extras ? 1 : 0, audio.empty() ? nullptr : audio.data(), uint32_t(audio.size()),
        o.extras ? &analyser : nullptr, o.extras ? 1 : 0, o.extras ? &doodle : nullptr,
        o.extras ? 1 : 0, o.extras ? reinterpret_cast<const uint8_t*>(custom.data()) : nullptr,
        o.extras ? uint32_t(custom.size()) : 0);
    if (result != 1) {
        std::fprintf(stderr, "make_radiometric_jpeg: the radiometric writer returned %d\n", result);
        return 1;
    }
    return 0;
}
