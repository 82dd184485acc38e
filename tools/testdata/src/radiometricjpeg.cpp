#include "testdata/radiometricjpeg.h"

#include "QFileAnalysis.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace RadiometricJpeg {

namespace {

// The scene from blue (coolest) to red (hottest).
QImage picture(const std::vector<float> &degrees, int width, int height)
{
    const DegreeScene::Extremes e = DegreeScene::extremes(degrees);
    const float range = std::max(0.1f, e.max - e.min);
    QImage image(width, height, QImage::Format_RGB888);
    for (int row = 0; row < height; ++row) {
        uchar *line = image.scanLine(row);
        for (int col = 0; col < width; ++col) {
            const int v = int((degrees[size_t(row) * size_t(width) + size_t(col)] - e.min) * 255.0f / range);
            line[3 * col + 0] = uchar(v);
            line[3 * col + 1] = uchar(v * v / 255);
            line[3 * col + 2] = uchar(255 - v);
        }
    }
    return image;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

void putInt(std::vector<uint8_t> &block, size_t offset, int value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        block[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

int tenths(double degrees)
{
    return int(std::lround(degrees * 10.0));
}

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
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(uint32_t(int16_t(8000 * std::sin(i * 2 * 3.14159265358979 * 440 / 8000))), 2);
    return wav;
}

} // namespace

SaveExifInfo exifBlock(const char *model, bool gps, const char *latitudeRef, const char *longitudeRef)
{
    SaveExifInfo exif {};
    exif.make = "Fervista";
    exif.model = model;
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 72;
    exif.resolutionUnit = 2;
    exif.altitudeRef = -1;
    if (gps) {
        exif.gpsPresent = 1;
        exif.gpsVersion = "2.3.0.0";
        exif.latitudeRef = latitudeRef;
        exif.latitudeDegrees = 47;
        exif.latitudeMinutes = 22;
        exif.latitudeSeconds = 31.5;
        exif.longitudeRef = longitudeRef;
        exif.longitudeDegrees = 8;
        exif.longitudeMinutes = 32;
        exif.longitudeSeconds = 29.25;
        exif.altitudeRef = 0;
        exif.altitude = 408.5;
    }
    return exif;
}

std::string write(const std::string &path, const Spec &spec)
{
    const std::string badScene = DegreeScene::check(spec.scene);
    if (!badScene.empty())
        return badScene;
    return writeDegrees(path, spec, DegreeScene::render(spec.scene));
}

std::string writeDegrees(const std::string &path, const Spec &spec, const std::vector<float> &degrees)
{
    const int width = spec.scene.width;
    const int height = spec.scene.height;
    if (width < 1 || height < 1 || degrees.size() != size_t(width) * size_t(height))
        return "the temperatures do not fill the scene's size";
    CameraForm::Frame frame;
    const std::string bad = CameraForm::encode(spec.model, degrees, width, height, spec.environment, frame);
    if (!bad.empty())
        return bad;
    const DegreeScene::Extremes stats = DegreeScene::extremes(degrees);

    // Written beside the target and renamed over it, so a failed write leaves the old file.
    const QImage image = picture(degrees, width, height);
    const std::string temporary = path + ".writing.jpg";
    const QString partial = QFile::decodeName(temporary.c_str());
    if (!image.save(partial, "JPG", 90)) {
        QFile::remove(partial);
        return "cannot write " + path;
    }

    std::vector<uint8_t> imagePart(1500, 0);
    std::memcpy(imagePart.data(), spec.model.data(), std::min<size_t>(spec.model.size(), 12));
    putInt(imagePart, 12, spec.palette);
    putInt(imagePart, 16, tenths(stats.max));
    putInt(imagePart, 20, stats.maxIndex % width);
    putInt(imagePart, 24, stats.maxIndex / width);
    putInt(imagePart, 28, tenths(stats.min));
    putInt(imagePart, 32, stats.minIndex % width);
    putInt(imagePart, 36, stats.minIndex / width);
    putInt(imagePart, 40, tenths(stats.average));
    putInt(imagePart, 44, tenths(stats.max));
    putInt(imagePart, 48, tenths(stats.min));
    const QDateTime now = QDateTime::currentDateTime();
    int when[6] = {now.date().year(), now.date().month(),  now.date().day(),
                   now.time().hour(), now.time().minute(), now.time().second()};
    if (std::any_of(std::begin(spec.captureTime), std::end(spec.captureTime), [](int v) { return v != 0; }))
        std::copy(std::begin(spec.captureTime), std::end(spec.captureTime), when);
    for (int i = 0; i < 6; ++i)
        putInt(imagePart, 52 + 4 * size_t(i), when[i]);
    putInt(imagePart, 96, spec.importance);
    const std::string note = spec.note.empty() ? "Synthetic " + spec.scene.kind + " scene" : spec.note;
    std::memcpy(imagePart.data() + 100, note.data(), std::min<size_t>(note.size(), 999));

    const std::string dateTime = now.toString("yyyy:MM:dd hh:mm:ss").toStdString();
    SaveExifInfo exif = exifBlock(spec.model.c_str(), spec.gps);
    exif.software = "make_radiometric_jpeg";
    exif.dateTime = dateTime.c_str();

    // Optional sections.
    QByteArray visible;
    FileVLMark mark {};
    std::vector<uint8_t> audio;
    std::vector<FileAnalyserPoint> outline;
    FileAnalyser analyser {};
    std::vector<int32_t> strokes;
    FileDoodle doodle {};
    const std::string custom = "make_radiometric_jpeg custom data";
    if (spec.extras) {
        visible = jpegBytes(image.scaled(width * 2, height * 2));
        mark.length = uint32_t(visible.size());
        mark.data = reinterpret_cast<uint8_t *>(visible.data());
        audio = voiceNote();
        const int hx = stats.maxIndex % width;
        const int hy = stats.maxIndex / width;
        outline = {{std::max(0, hx - 3), std::max(0, hy - 3)},
                   {std::min(width - 1, hx + 3), std::min(height - 1, hy + 3)}};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.displayMode = 1;
        analyser.emissivity = spec.environment.emissivity;
        analyser.distance = spec.environment.distance;
        analyser.humidity = spec.environment.humidity;
        analyser.pointCount = uint32_t(outline.size());
        analyser.points = outline.data();
        strokes = {1, 1, width - 2, height - 2};
        doodle.head[0] = 1;
        doodle.head[1] = 0x00FF0000;
        doodle.valueCount = uint32_t(strokes.size() / 2);
        doodle.values = reinterpret_cast<uint8_t *>(strokes.data());
    }

    const int result = saveFileWithExifAndMeasureInfo(
        temporary.c_str(), &exif, imagePart.data(), frame.measure.data(), frame.curve.data(),
        uint32_t(frame.curve.size()), frame.y16.data(), uint32_t(frame.y16.size()),
        spec.extras ? &mark : nullptr, spec.extras ? 1 : 0, audio.empty() ? nullptr : audio.data(),
        uint32_t(audio.size()), spec.extras ? &analyser : nullptr, spec.extras ? 1 : 0,
        spec.extras ? &doodle : nullptr, spec.extras ? 1 : 0,
        spec.extras ? reinterpret_cast<const uint8_t *>(custom.data()) : nullptr,
        spec.extras ? uint32_t(custom.size()) : 0);
    if (result != 1) {
        QFile::remove(partial);
        return "the radiometric writer returned " + std::to_string(result);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        QFile::remove(partial);
        return "cannot write " + path;
    }
    return std::string();
}

} // namespace RadiometricJpeg
