/*
 * Builds test inputs for several image formats around synthetic temperatures. The colour JPEG, the
 * float block and the protobuf records draw on one formula, a warm disc on a faint ramp, so their
 * contents can be compared pixel by pixel. The curve record starts from the plain record and
 * replaces its measurement data, and the damaged file is made from that curve record. The picture
 * with both a radiometric part and a float block takes its scene from the caller's specification
 * instead. The remaining helpers lay out small binary blobs at fixed offsets in little-endian
 * order.
 */
#include "testdata/imagekindscene.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace ImageKindScene {

// The disc cools by half a degree per pixel from 60 at the centre, and its radius is a quarter of
// the smaller side. In an 80 x 60 frame, (40, 30) has 60 degrees, (50, 30) has 55, and (55, 30)
// already lies on the ramp with 20.85. While the smaller side is at most 480, the disc stays above
// 0 degrees, where the records' curve begins.
float degrees(int x, int y, int width, int height)
{
    const float dx = x - width / 2.0f;
    const float dy = y - height / 2.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float radius = std::min(width, height) / 4.0f;
    return r < radius ? 60.0f - r * 0.5f : 20.0f + 0.01f * float(x + y);
}

namespace {

float sceneTemperature(int x, int y, int width, int height)
{
    return degrees(x, y, width, height);
}

// The curve table of the records: four curves of kCurveEntries levels, entry i the level of
// kCurveFirstDegree + i / 10 degrees.
constexpr int kCurveEntries = 800;
// Entry 250 stands for 25.0 degrees and has the level 8000 + 5 * 250 = 9250; the last entry, 799,
// has 11995, which still fits a signed 16-bit sample.
constexpr int kCurveLevel0 = 8000;
constexpr int kCurveLevelStep = 5;
constexpr float kCurveFirstDegree = 0.0f;

} // namespace

QByteArray pictureJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Warmer pixels get more red and less blue: 20 degrees gives red 20 and blue 235, 60
            // degrees gives 180 and 75. Values below 15 degrees turn negative and need the
            // clamping in the next step.
            const int level = int((sceneTemperature(x, y, width, height) - 15.0f) * 4.0f);
            image.setPixel(x, y, qRgb(qBound(0, level, 255), 40, qBound(0, 255 - level, 255)));
        }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return out;
}

FloatBlock floatBlock(int width, int height)
{
    FloatBlock block;
    block.leadingWord = 0x0102;
    // The block holds its sides in 16 bits, so neither may exceed 65535.
    block.width = quint16(width);
    block.height = quint16(height);
    block.captureTime = "20240517093012";
    block.temperatures.resize(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block.temperatures[y * width + x] = sceneTemperature(x, y, width, height);
    block.emissivity = 0.95f;
    block.ambient = 23.5f;
    block.lensAngle = 25;
    block.distance = 2;
    block.humidity = 55;
    block.reflected = 21.0f;
    block.manufacturer = "Fervista Test Works";
    block.deviceName = "FV-640";
    block.serialNumber = "SN0042";
    block.longitude = 12.5;
    block.latitude = 41.9;
    block.altitude = 37;
    // The JSON repeats the block's values in other units: 95 hundredths for the emissivity of 0.95
    // and 20 tenths for the distance of 2. Change both places together.
    QJsonObject measure{{"emiss", 95}, {"distance", 20}, {"humidity", 55}};
    block.json = QJsonDocument(QJsonObject{{"measure_param", measure}}).toJson();
    return block;
}

// The image size and model name come from the caller, all else is fixed. The sub-messages are
// filled through pointers into the record, so they are complete before it is returned.
QivraProto::QivraIrImageData qivraRecord(int width, int height, const QString &model)
{
    QivraProto::QivraIrImageData record;
    auto *base = record.mutable_imagebaseinfo();
    base->set_mnufactureron("Fervista Test Works");
    base->set_devicename(model.toStdString());
    base->set_devicesn("QSN-7781");
    base->set_photocreatetime("2024-05-17 09:30:12");
    base->set_photomodifytime("2024-05-18 10:00:00");
    base->set_irwidth(width);
    base->set_irheight(height);
    base->set_viswidth(8);
    base->set_visheight(6);
    base->set_vispicturedata(pictureJpeg(8, 6).toBase64().toStdString());
    base->set_latitude(41.9f);
    base->set_longitude(12.5f);
    base->set_altitude(37.0f);
    base->set_emiss(0.95f);
    base->set_ambienttemp(23.5f);
    base->set_lensdegree(25.0f);
    base->set_distance(2.0f);
    base->set_humidity(55);
    base->set_reflecttemp(21.0f);
    base->set_maxtemp(600);
    base->set_temprangemax(150.0f);
    base->set_temprangemin(-20.0f);
    base->set_armversion("arm-1.2.3");
    base->set_fpgaversion("fpga-7");
    base->set_dimmingmaunalmaxtemp(40.0f);
    base->set_dimmingmaunalmintemp(10.0f);
    base->set_isotmax(50.0f);
    base->set_isotmin(30.0f);
    base->set_isocolor_r(std::string("\x10\x20", 2));
    base->set_fusionwidth(640);
    base->set_fusionirzoomx(1.5f);

    auto *measure = record.mutable_imagemeasuredata();
    std::string frame(size_t(width) * height * 2, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A sample is 8000 plus 50 counts per degree, so 20 degrees becomes 9000 and 60
            // becomes 11000. The cast to 16 signed bits holds up to about 495 degrees.
            const qint16 raw = qint16(8000 + int(sceneTemperature(x, y, width, height) * 50.0f));
            qToLittleEndian<qint16>(raw, reinterpret_cast<uchar *>(&frame[size_t(y * width + x) * 2]));
        }
    measure->set_bufferarray(frame);
    measure->set_bufferlen(int(frame.size()));
    const int curveEntries = 64;
    std::string curve(size_t(curveEntries) * 2, '\0');
    for (int i = 0; i < curveEntries; ++i)
        qToLittleEndian<qint16>(qint16(7000 + i * 100), reinterpret_cast<uchar *>(&curve[size_t(i) * 2]));
    measure->set_curvearray(curve);
    // The length counts bytes, not entries: 64 entries make 128.
    measure->set_curvelength(curveEntries * 2);
    measure->set_curvecount(1);
    QJsonObject json{{"fMinTemp", -20.0}, {"fMaxTemp", 150.0}, {"fEmissivity", 0.95},
                     {"fRealDistance", 2.0}, {"fReflectivity", 21.0}, {"ucMtVersion", 3}};
    measure->set_measuretempparamjsonstring(
        QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
    for (float f : {1.0f, 2.0f, 3.0f})
        measure->add_focusarray(f);
    measure->set_focuslength(3);
    for (float d : {0.5f, 5.0f, 20.0f})
        measure->add_distancearray(d);
    measure->set_distancelength(3);
    return record;
}

QivraProto::QivraIrImageData qivraCurveRecord(int width, int height, const QString &model)
{
    // The base information is kept from the plain record; curve, samples and JSON are set anew
    // below, because the samples must match the curve they are looked up in.
    QivraProto::QivraIrImageData record = qivraRecord(width, height, model);
    auto *measure = record.mutable_imagemeasuredata();
    const int curves = 4;
    std::string curve(size_t(curves) * kCurveEntries * 2, '\0');
    // All four curves are equal, so the choice of curve does not change the temperatures read.
    for (int c = 0; c < curves; ++c)
        for (int i = 0; i < kCurveEntries; ++i)
            qToLittleEndian<quint16>(quint16(kCurveLevel0 + kCurveLevelStep * i),
                                     reinterpret_cast<uchar *>(&curve[size_t(c * kCurveEntries + i) * 2]));
    measure->set_curvearray(curve);
    // This is the length of one curve in bytes, 1600, while the array holds all four, 6400 bytes.
    measure->set_curvelength(kCurveEntries * 2);
    measure->set_curvecount(curves);
    // The conversion reads entry p as p / 10 degrees above the first: the first entry above the
    // raw value. One level below entry p reads as p, the scene's temperature to the tenth.
    std::string frame(size_t(width) * height * 2, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const long p = std::lround((sceneTemperature(x, y, width, height) - kCurveFirstDegree) * 10.0f);
            // A pixel of 25.03 degrees gives p = 250 and the sample 9249. Entry 249 has 9245 and
            // entry 250 has 9250, so the first entry above the sample is 250 and reads as 25.0.
            // Without the - 1 the sample would equal entry 250, and the lookup would move on to
            // 25.1.
            const qint16 raw = qint16(kCurveLevel0 + kCurveLevelStep * p - 1);
            qToLittleEndian<qint16>(raw, reinterpret_cast<uchar *>(&frame[size_t(y * width + x) * 2]));
        }
    measure->set_bufferarray(frame);
    measure->set_bufferlen(int(frame.size()));
    // The lower limit follows the curve's first entry, unlike the -20 of the plain record.
    QJsonObject json{{"fMinTemp", double(kCurveFirstDegree)},
                     {"fMaxTemp", 150.0},
                     {"fEmissivity", 0.95},
                     {"fRealDistance", 2.0},
                     {"fReflectivity", 21.0},
                     {"fTransmittance", 1.0},
                     {"fNearKf", 1.0},
                     {"fFarKf", 1.0},
                     {"ucMtVersion", 3}};
    measure->set_measuretempparamjsonstring(
        QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
    return record;
}

QByteArray damagedRx04File(int width, int height)
{
    // "RX04-" then eight characters, then five placeholder bytes that become
    // invalid UTF-8 in the written file.
    auto record = qivraCurveRecord(width, height, QStringLiteral("RX04-A1B2C3D4ZZZZZ"));
    // The damage is done after serialising, and in place: the name keeps its length, so the length
    // prefixes in the message still hold. The byte 0xFF occurs nowhere in valid UTF-8. Offsets 13
    // to 17 follow the 5 characters of "RX04-" and the 8 after them.
    QByteArray content = QivraRecordFile::buildContent(pictureJpeg(width, height), record);
    const int at = content.indexOf("RX04-A1B2C3D4ZZZZZ");
    for (int i = 13; i < 18; ++i)
        content[at + i] = char(0xFF);
    return content;
}

std::string writeExifFloatBlock(const QString &path, const RadiometricJpeg::Spec &spec)
{
    // The radiometric picture goes through a temporary file beside the target, because its writer
    // takes a path. It is read back and removed before the float block is added, so the target
    // itself is written only once, complete.
    const QString picturePath = path + QStringLiteral(".radiometric.jpg");
    const std::string fault = RadiometricJpeg::write(QFile::encodeName(picturePath).toStdString(), spec);
    if (!fault.empty())
        return fault;
    QFile file(picturePath);
    const bool read = file.open(QIODevice::ReadOnly);
    const QByteArray picture = read ? file.readAll() : QByteArray();
    // Closed before the removal, since some platforms refuse to delete an open file.
    file.close();
    QFile::remove(picturePath);
    // An empty array covers both a file that did not open and one without content.
    if (picture.isEmpty())
        return "cannot read the radiometric picture back";

    FloatBlock block;
    block.leadingWord = 0x0102;
    block.width = quint16(spec.scene.width);
    block.height = quint16(spec.scene.height);
    block.captureTime = "20240517093012";
    // The temperatures are rendered again from the scene, not read from the picture, so the block
    // has them at full float precision.
    const std::vector<float> scene = DegreeScene::render(spec.scene);
    block.temperatures = QVector<float>(scene.begin(), scene.end());
    block.emissivity = spec.environment.emissivity / 100.0f;
    block.ambient = 23.5f;
    block.lensAngle = 25;
    // The specification counts tenths of a metre and the block takes whole ones, so 25 becomes 2.
    block.distance = spec.environment.distance / 10;
    block.humidity = quint8(spec.environment.humidity);
    block.reflected = spec.environment.reflected / 10.0f;
    block.manufacturer = "Fervista Test Works";
    block.deviceName = QByteArray::fromStdString(spec.model);
    block.serialNumber = "SN0043";
    if (!ImageFileKinds::writeFileAtomically(path, block.buildContent(picture)))
        return "cannot write " + QFile::encodeName(path).toStdString();
    return std::string();
}

QByteArray withUnknownField(const QByteArray &message)
{
    QByteArray out = message;
    // A protobuf tag is the field number shifted by 3 plus the wire type; here that is field 15 as
    // a varint, with the value 5. Fields may come in any order, so appending to a serialised
    // message keeps it well formed. 15 is the highest number whose tag fits one byte.
    out.append(char(15 << 3));
    out.append(char(5));
    return out;
}

TcoreBlobs tcoreBlobs(int y16AtZero, float countsPerDegree)
{
    // Writes 4 bytes without a bounds check, so each blob must be given its full size first.
    auto putInt = [](QByteArray &blob, int offset, qint32 value) {
        qToLittleEndian<qint32>(value, reinterpret_cast<uchar *>(blob.data()) + offset);
    };
    TcoreBlobs b;
    // Configuration: "TCAL", counts at zero, counts a degree, reserved; then padding.
    b.config = QByteArray(64, char(0x5A));
    std::memcpy(b.config.data(), "TCAL", 4);
    putInt(b.config, 4, y16AtZero);
    // The same two calibration numbers appear here as an integer and a float, and in the curve
    // scene as two doubles at offsets 16 and 24, which fill its 32 bytes exactly.
    qToLittleEndian<float>(countsPerDegree, reinterpret_cast<uchar *>(b.config.data()) + 8);
    putInt(b.config, 12, 0);
    // Measurement scene: "TSC0", version 1, range type 0, 0, then 64 control words.
    b.measure = QByteArray(272, '\0');
    std::memcpy(b.measure.data(), "TSC0", 4);
    putInt(b.measure, 4, 1);
    // Curve scene: "TSC1", version 1, model present, 0, counts at zero, counts a degree.
    b.curve = QByteArray(32, '\0');
    std::memcpy(b.curve.data(), "TSC1", 4);
    putInt(b.curve, 4, 1);
    putInt(b.curve, 8, 1);
    qToLittleEndian<double>(double(y16AtZero), reinterpret_cast<uchar *>(b.curve.data()) + 16);
    qToLittleEndian<double>(double(countsPerDegree), reinterpret_cast<uchar *>(b.curve.data()) + 24);
    // Reverse scene: "TSC2", version 1, three user offsets and references of 0.
    b.reverse = QByteArray(32, '\0');
    std::memcpy(b.reverse.data(), "TSC2", 4);
    putInt(b.reverse, 4, 1);
    return b;
}

QByteArray y16Header(const QList<QPair<int, qint16>> &words)
{
    QByteArray header(840, '\0');
    for (const auto &w : words) {
        // The first member is a byte offset, not a word index, so the last one accepted is 838.
        // Offsets outside the header are skipped, and of two entries for one offset the later
        // wins.
        if (w.first >= 0 && w.first + 2 <= header.size())
            qToLittleEndian<qint16>(w.second, reinterpret_cast<uchar *>(header.data()) + w.first);
    }
    return header;
}

} // namespace ImageKindScene
