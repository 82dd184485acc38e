/*
 * Writes a numbered series of overlapping thermal pictures to a folder. write checks the options,
 * has render turn a row of grey windows into temperatures, and saves each frame as a float-block
 * file (kind 1) or through RadiometricJpeg (kind 2). The frames share one scene and one
 * grey-to-degrees scale, so an overlap holds the same temperatures in both neighbours.
 */
#include "testdata/stitchseries.h"

#include "testdata/panoseries.h"
#include "testdata/radiometricjpeg.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/ImageFiles/infraredimagerecords.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace StitchSeries {

namespace {

QByteArray pictureOf(const std::vector<float> &degrees, int width, int height, double low, double high)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The range comes from the options, not from the frame, so a temperature has the same colour
    // throughout the series.
    const double range = std::max(0.1, high - low);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Clamped because low and high are given from outside and a temperature beyond them
            // would not fit a colour byte.
            const int v = std::clamp(int((degrees[size_t(y) * size_t(width) + size_t(x)] - low) * 255.0 / range), 0, 255);
            image.setPixel(x, y, qRgb(v, v * v / 255, 255 - v));
        }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return out;
}

bool writeFloatBlock(const QString &path, const std::vector<float> &degrees, const Options &o, int index)
{
    FloatBlock block;
    block.leadingWord = 0x0102;
    block.width = quint16(o.width);
    block.height = quint16(o.height);
    block.captureTime = "20240517093012";
    block.temperatures = QVector<float>(degrees.begin(), degrees.end());
    block.emissivity = 0.95f;
    block.ambient = 23.5f;
    block.lensAngle = 25;
    block.distance = 2;
    block.humidity = 55;
    block.reflected = 21.0f;
    block.manufacturer = "Fervista Test Works";
    block.deviceName = "FV-640";
    block.serialNumber = "SN0042";

    // The JSON holds scaled whole numbers for what the block stores plainly: 95 for 0.95 and 20
    // for 2. Keep the two sets in step when changing one.
    QJsonObject measure{{"emiss", 95}, {"distance", 20}, {"humidity", 55}, {"fusion_type", o.fusion}};
    QJsonObject root{{"measure_param", measure}};
    // Type -1 means no stitching details, and the whole otherInfos entry is left out.
    if (o.type != -1) {
        ImageOtherInfos infos;
        infos.stitchType = o.type;
        infos.stitchGroup = o.group;
        infos.stitchIndex = index;
        root.insert(QStringLiteral("otherInfos"), FloatBlockJson::otherInfosToJson(infos, QByteArray()));
    }
    if (o.y16) {
        // Two bytes per pixel, written little-endian on every host.
        QByteArray raw(int(degrees.size() * 2), '\0');
        for (size_t i = 0; i < degrees.size(); ++i)
            qToLittleEndian<qint16>(y16Of(degrees[i]), reinterpret_cast<uchar *>(raw.data()) + 2 * i);
        FloatBlockJson::putBlob(root, QStringLiteral("y16Data"), raw);
    }
    block.json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    return FloatBlockFile::writeFile(path, pictureOf(degrees, o.width, o.height, o.low, o.high), block);
}

} // namespace

// Hundredths of a degree above an offset of 8000: 20 degrees gives 10000 and -80 gives 0. The
// largest int16_t is reached at 247.67 degrees, so inputs must not go above that.
int16_t y16Of(float degrees)
{
    return int16_t(std::lround(8000.0 + 100.0 * double(degrees)));
}

Series render(const Options &o)
{
    Series series;
    series.width = o.width;
    series.height = o.height;
    const testdata::PanoSeries windows = testdata::rowSeries(o.count, o.width, o.height, o.step, 8, o.seed);
    // Maps kSceneMinLevel to low and kSceneMaxLevel to high, with the levels between on a straight
    // line.
    const double scale = (o.high - o.low) / double(testdata::kSceneMaxLevel - testdata::kSceneMinLevel);
    for (int k = 0; k < windows.count(); ++k) {
        const uint8_t *grey = windows.image(k);
        std::vector<float> plane(windows.area());
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = float(o.low + double(int(grey[i]) - testdata::kSceneMinLevel) * scale);
        series.degrees.push_back(std::move(plane));
    }
    return series;
}

// Returns the paths written, or an empty list on failure with the reason in fault, which may be
// null. Frames saved before a failure stay on disk.
QStringList write(const QString &folder, const Options &o, std::string *fault)
{
    auto failed = [fault](const std::string &why) {
        if (fault)
            *fault = why;
        return QStringList();
    };
    if (o.kind != 1 && o.kind != 2)
        return failed("the kind must be 1 or 2");
    // A step below the width leaves neighbours at least one shared column.
    if (o.count < 1 || o.count > 9 || o.width < 8 || o.height < 8 || o.step < 1 || o.step >= o.width)
        return failed("count 1..9, a size of at least 8 x 8 and a step of 1 up to the width are needed");
    if (!(o.high > o.low))
        return failed("the high temperature must lie above the low one");
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return failed("cannot create " + folder.toStdString());
    const Series series = render(o);
    QStringList paths;
    for (int k = 0; k < o.count; ++k) {
        const int number = o.firstNumber + k;
        // Padded to four digits: firstNumber 5 and k = 2 give PIR_0007.jpg, with stitch index 6
        // for kind 1.
        const QString path = dir.filePath(QStringLiteral("PIR_%1.jpg").arg(number, 4, 10, QLatin1Char('0')));
        if (o.kind == 1) {
            if (!writeFloatBlock(path, series.degrees[size_t(k)], o, number - 1))
                return failed("cannot write " + path.toStdString());
        } else {
            // This kind takes just the model, size and temperatures from the options; type, group,
            // fusion and y16 have no effect here.
            RadiometricJpeg::Spec spec;
            spec.model = o.model;
            spec.scene.width = o.width;
            spec.scene.height = o.height;
            spec.note = "Synthetic panorama scene";
            const std::string why =
                RadiometricJpeg::writeDegrees(QFile::encodeName(path).toStdString(), spec, series.degrees[size_t(k)]);
            if (!why.empty())
                return failed(why);
        }
        paths.append(path);
    }
    return paths;
}

} // namespace StitchSeries
