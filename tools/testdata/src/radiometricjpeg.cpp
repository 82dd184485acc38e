/*
 * Writes synthetic thermal pictures: a coloured JPEG with camera measurements, EXIF data and
 * optional extra sections. write renders a scene and hands it to writeDegrees, which also takes
 * ready-made temperatures. The temperatures are encoded for the camera model first, then a
 * temporary JPEG is saved, the sections are added to it, and it is renamed to the target. Errors
 * travel as text, and an empty string means success.
 */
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
    // The floor of 0.1 keeps a flat scene from dividing by zero; its pixels then get v = 0 and
    // come out pure blue.
    const float range = std::max(0.1f, e.max - e.min);
    QImage image(width, height, QImage::Format_RGB888);
    for (int row = 0; row < height; ++row) {
        // Fetched for each row because QImage pads its lines to four bytes, so rows need not
        // follow one another directly.
        uchar *line = image.scanLine(row);
        for (int col = 0; col < width; ++col) {
            const int v = int((degrees[size_t(row) * size_t(width) + size_t(col)] - e.min) * 255.0f / range);
            line[3 * col + 0] = uchar(v);
            // The square holds green back in the cool half: v = 128 gives 64, while v = 255 still
            // gives 255.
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

// Stores the value as four bytes, lowest first, whatever the host's byte order: 300 becomes 2C 01
// 00 00, and negative values keep their two's complement form. The block must already reach offset
// + 4.
void putInt(std::vector<uint8_t> &block, size_t offset, int value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        block[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

// Rounds to the nearest tenth, with halves going away from zero: 36.57 gives 366 and -0.25 gives
// -3.
int tenths(double degrees)
{
    return int(std::lround(degrees * 10.0));
}

// A short 8 kHz, 16-bit mono WAV tone.
std::vector<uint8_t> voiceNote()
{
    // A tenth of a second at 8000 samples per second.
    const int samples = 800;
    std::vector<uint8_t> wav;
    // WAV numbers are little-endian; bytes says how many low bytes of v are kept.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(uint8_t(v >> (8 * i)));
    };
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes: a 44-byte header plus 1600 bytes of sound, less
    // 8, is 1636.
    put(36 + samples * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    // Bytes per second: 8000 samples of 2 bytes each.
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    // 440 Hz over 800 samples makes 44 whole waves. Going through int16_t keeps the sign, and put
    // then stores the low two bytes.
    for (int i = 0; i < samples; ++i)
        put(uint32_t(int16_t(8000 * std::sin(i * 2 * 3.14159265358979 * 440 / 8000))), 2);
    return wav;
}

} // namespace

// Swaps a known infrared prefix of the file name for its visible-light partner and leaves the
// folder alone: shots/IRI0001.jpg becomes shots/VIS0001.jpg. The match is case-sensitive, and a
// name with none of the prefixes gives an empty string, which writeDegrees takes as no companion.
std::string companionPath(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(start);
    const struct
    {
        const char *ir;
        const char *visible;
    } prefixes[] = {{"IRI", "VIS"}, {"SRIR", "SRVI"}, {"PIR", "PVI"}};
    for (const auto &p : prefixes) {
        const std::string ir = p.ir;
        if (name.compare(0, ir.size(), ir) == 0)
            return path.substr(0, start) + p.visible + name.substr(ir.size());
    }
    return std::string();
}

SaveExifInfo exifBlock(const char *model, bool gps, const char *latitudeRef, const char *longitudeRef)
{
    SaveExifInfo exif {};
    exif.make = "Fervista";
    exif.model = model;
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 72;
    exif.resolutionUnit = 2;
    // In EXIF 0 means above sea level, so a picture without a position needs a different value
    // here.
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
    // Checked before rendering, so a bad scene is reported without a file being touched.
    const std::string badScene = DegreeScene::check(spec.scene);
    if (!badScene.empty())
        return badScene;
    return writeDegrees(path, spec, DegreeScene::render(spec.scene));
}

std::string writeDegrees(const std::string &path, const Spec &spec, const std::vector<float> &degrees)
{
    const int width = spec.scene.width;
    const int height = spec.scene.height;
    // The later code indexes degrees by row and column and divides by width, so both sides must be
    // positive and the count exact.
    if (width < 1 || height < 1 || degrees.size() != size_t(width) * size_t(height))
        return "the temperatures do not fill the scene's size";
    CameraForm::Frame frame;
    // Encoding comes before the first write; a model or temperature it refuses leaves the disk
    // unchanged.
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

    // Fields that are not set below stay zero.
    std::vector<uint8_t> imagePart(1500, 0);
    // The model gets 12 bytes, ending where the palette number starts. Longer names are cut, and
    // one of 12 or more has no closing zero.
    std::memcpy(imagePart.data(), spec.model.data(), std::min<size_t>(spec.model.size(), 12));
    putInt(imagePart, 12, spec.palette);
    putInt(imagePart, 16, tenths(stats.max));
    // Indexes run row by row: with width 64, index 1000 is column 40 of row 15.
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
    // Six zeros mean that no capture time was given, and the clock is used; a single non-zero part
    // makes the whole given time count.
    if (std::any_of(std::begin(spec.captureTime), std::end(spec.captureTime), [](int v) { return v != 0; }))
        std::copy(std::begin(spec.captureTime), std::end(spec.captureTime), when);
    for (int i = 0; i < 6; ++i)
        putInt(imagePart, 52 + 4 * size_t(i), when[i]);
    putInt(imagePart, 96, spec.importance);
    const std::string note = spec.note.empty() ? "Synthetic " + spec.scene.kind + " scene" : spec.note;
    // At most 999 bytes from offset 100, so byte 1099 stays zero and ends the text.
    std::memcpy(imagePart.data() + 100, note.data(), std::min<size_t>(note.size(), 999));
    putInt(imagePart, 1112, spec.fusion);

    const std::string dateTime = now.toString("yyyy:MM:dd hh:mm:ss").toStdString();
    SaveExifInfo exif = exifBlock(spec.model.c_str(), spec.gps, spec.latitudeRef.c_str(), spec.longitudeRef.c_str());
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
    if (spec.extras || spec.visible) {
        visible = jpegBytes(image.scaled(width * 2, height * 2));
        mark.length = uint32_t(visible.size());
        // Points into visible's own buffer, so visible must not be changed before the writer has
        // run.
        mark.data = reinterpret_cast<uint8_t *>(visible.data());
    }
    if (spec.extras) {
        audio = voiceNote();
        const int hx = stats.maxIndex % width;
        const int hy = stats.maxIndex / width;
        // Two corners of a box 3 pixels around the hottest point, held inside the picture: a hot
        // column of 1 gives columns 0 to 4.
        outline = {{std::max(0, hx - 3), std::max(0, hy - 3)},
                   {std::min(width - 1, hx + 3), std::min(height - 1, hy + 3)}};
        std::strcpy(analyser.name, "Ar1");
        analyser.kind = 4;
        analyser.displayMode = 1;
        analyser.emissivity = spec.environment.emissivity;
        analyser.distance = spec.environment.distance;
        analyser.humidity = spec.environment.humidity;
        analyser.params[0] = spec.environment.reflected; // the picture's own parameters, all of them
        analyser.pointCount = uint32_t(outline.size());
        analyser.points = outline.data();
        strokes = {1, 1, width - 2, height - 2};
        doodle.head[0] = 1;
        doodle.head[1] = 0x00FF0000;
        // Counts x,y pairs, not numbers: the four strokes values make 2.
        doodle.valueCount = uint32_t(strokes.size() / 2);
        doodle.values = reinterpret_cast<uint8_t *>(strokes.data());
    }

    std::vector<FileAnalyser> analysers;
    if (spec.extras)
        analysers.push_back(analyser);
    std::vector<std::vector<FileAnalyserPoint>> outlines;
    outlines.reserve(spec.objects.size());
    for (const Object &o : spec.objects) {
        std::vector<FileAnalyserPoint> points;
        for (const auto &p : o.points)
            points.push_back({p.first, p.second});
        // The analyser points into this stored copy, as the local points vector is gone after each
        // round.
        outlines.push_back(points);
        FileAnalyser a {};
        // Copies at most one byte less than the field holds; the zeroed struct supplies the
        // closing zero.
        std::strncpy(a.name, o.name.c_str(), sizeof a.name - 1);
        a.kind = o.type;
        a.displayMode = 1;
        a.emissivity = spec.environment.emissivity;
        a.distance = spec.environment.distance;
        a.humidity = spec.environment.humidity;
        a.params[0] = spec.environment.reflected;
        a.pointCount = uint32_t(outlines.back().size());
        a.points = outlines.back().data();
        analysers.push_back(a);
    }
    const bool withVisible = spec.extras || spec.visible;

    // The pixels are not among the arguments: they come from the JPEG already saved under the
    // temporary name, which is why it had to be written first. Sections that are not wanted go in
    // as a null pointer with a count of 0.
    const int result = saveFileWithExifAndMeasureInfo(
        temporary.c_str(), &exif, imagePart.data(), frame.measure.data(), frame.curve.data(),
        uint32_t(frame.curve.size()), frame.y16.data(), uint32_t(frame.y16.size()),
        withVisible ? &mark : nullptr, withVisible ? 1 : 0, audio.empty() ? nullptr : audio.data(),
        uint32_t(audio.size()), analysers.empty() ? nullptr : analysers.data(), uint32_t(analysers.size()),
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
    // Only visible asks for the companion file; extras alone just embeds the picture. This runs
    // after the rename, so a failure here is reported although the main file is already in place.
    if (spec.visible) {
        const std::string companion = companionPath(path);
        if (!companion.empty()) {
            QFile file(QFile::decodeName(companion.c_str()));
            if (!file.open(QIODevice::WriteOnly) || file.write(visible) != visible.size())
                return "cannot write " + companion;
        }
    }
    return std::string();
}

// Reads "type:name:x,y;x,y", so "4:Ar1:3,5;9,12" gives type 4, name Ar1 and two points. object is
// assigned only when the whole text is good; on false it keeps its old value.
bool parseObject(const std::string &text, Object &object)
{
    const size_t first = text.find(':');
    const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos)
        return false;
    char tail = 0;
    Object o;
    // The %c catches anything left after the number: "4x" converts two items and is refused.
    if (std::sscanf(text.substr(0, first).c_str(), "%d%c", &o.type, &tail) != 1 || o.type < 1 || o.type > 7)
        return false;
    o.name = text.substr(first + 1, second - first - 1);
    if (o.name.empty() || o.name.size() >= 60)
        return false;
    std::string rest = text.substr(second + 1);
    size_t start = 0;
    // Start may equal the size, so an empty list or a trailing semicolon still yields an empty
    // pair, which fails the scan. "3,5;" is therefore refused.
    while (start <= rest.size()) {
        const size_t end = rest.find(';', start);
        const std::string pair = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int x = 0;
        int y = 0;
        if (std::sscanf(pair.c_str(), "%d,%d%c", &x, &y, &tail) != 2 || x < 0 || y < 0)
            return false;
        o.points.emplace_back(x, y);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    object = o;
    return true;
}

} // namespace RadiometricJpeg
