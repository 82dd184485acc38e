/*
 * Supplies the image tests with synthetic thermal pictures in two ways. The loaders fill the
 * private members of an image directly: they close it, set kind and size, allocate and fill the
 * buffers, mark it loaded and compute the statistics last. The writer instead saves a plain JPEG
 * and has the file library add the raw frame, parameters, curve and object records, so that real
 * reading code can be tested. The library's session is shared by the whole process, so the fixture
 * resets it before and after each test.
 */
#include "imagetestsupport.h"

#include "Common/Image/fileanalysissession.h"
#include "Common/Palette/loadpalettedata.h"
#include "testdata/radiometricjpeg.h"
#include "testdata/scene.h"

#include <QFile>
#include <QImage>

#include <cstring>

// A failed assertion returns from this function only, so the calling test goes on unless it checks
// for a fatal failure. The size is checked before the image is closed, so a wrong frame leaves the
// image as it was.
void InfraredImageTestAccess::loadTemperatureFrame(InfraredImage &image, int width, int height,
                                                   const std::vector<float> &temps, const QString &model)
{
    const quint64 n = quint64(width) * quint64(height);
    ASSERT_EQ(temps.size(), n);
    image.closePicture();
    image.m_kind = ImageFileKinds::KindFloatBlock;
    image.m_param.image_info.ir_width = width;
    image.m_param.image_info.ir_height = height;
    image.m_param.image_info.camera_model = model;
    ASSERT_TRUE(image.m_temperatures.allocate(n));
    ASSERT_TRUE(image.m_fileTemperatures.allocate(n));
    ASSERT_TRUE(image.m_y8.allocate(n));
    ASSERT_TRUE(image.m_rgb.allocate(n * 4));
    std::memcpy(image.m_temperatures.data.get(), temps.data(), n * sizeof(float));
    std::memcpy(image.m_fileTemperatures.data.get(), temps.data(), n * sizeof(float));
    // The grey levels follow the pixel index, not the temperatures, and wrap: pixel 255 is 255 and
    // pixel 256 is 0 again.
    for (quint64 i = 0; i < n; ++i)
        image.m_y8.data[i] = uchar(i % 256);
    // The family has to be set before the mapping below, which reads it to colour the grey levels
    // into four bytes per pixel.
    image.m_paletteFamily = LoadPaletteData::getModelPaletteType(model);
    LoadPaletteData::getInstance()->mapWithPalette(image.m_rgb.data.get(), image.m_y8.data.get(), width, height,
                                                   image.m_paletteFamily,
                                                   image.m_param.display_param.palette_index);
    image.m_state = InfraredImage::Loaded;
    image.refreshStatistics();
}

// No grey or colour buffer is allocated here; a test that needs them calls colourFrame afterwards.
void InfraredImageTestAccess::loadCurveFrame(InfraredImage &image, int width, int height,
                                             const std::vector<int16_t> &y16)
{
    const quint64 n = quint64(width) * quint64(height);
    ASSERT_EQ(y16.size(), n);
    image.closePicture();
    image.m_kind = ImageFileKinds::KindQivraRecord;
    image.m_param.image_info.ir_width = width;
    image.m_param.image_info.ir_height = height;
    image.m_param.image_info.camera_model = QStringLiteral("TEST-0");
    ASSERT_TRUE(image.m_y16.allocate(n));
    ASSERT_TRUE(image.m_temperatures.allocate(n));
    std::memcpy(image.m_y16.data.get(), y16.data(), n * sizeof(int16_t));
    CurveConfiguration &c = image.m_curve;
    const std::vector<uint16_t> curve = makeCurve();
    c.curve = QVector<quint16>(curve.begin(), curve.end());
    // A table of four curves.
    c.curve_length = int(curve.size()) / 4;
    c.curve_count = 1;
    c.family = 1;
    c.high_range = 0;
    c.fMinTemp = -20.0f;
    c.fMaxTemp = 180.0f;
    c.fEmissivity = 0.95f;
    c.fReflectivity = 25.0f;
    c.fTransmittance = 1.0f;
    c.focus_count = 0;
    c.distance_max = 10.0f;
    c.distance_min = 1.0f;
    // Starting from default values keeps the parameters of an earlier load out of the result.
    image.m_cameraParam = CameraMeasureParam{};
    image.m_cameraParam.fRealDistance = 1.0f;
    image.m_state = InfraredImage::Loaded;
    // The temperatures are derived from the raw values, so this must follow the frame, curve and
    // camera parameters, and the statistics must follow this.
    image.fillCurveTemperatures();
    image.refreshStatistics();
}

namespace imagetest {

// Rows are stored one after another. In a 64 x 48 frame the last pixel is 1500 + 20 x 63 + 3 x 47
// = 2901; sums above 65535 would wrap.
std::vector<uint16_t> gradientFrame(int width, int height)
{
    std::vector<uint16_t> y16(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            y16[size_t(y) * size_t(width) + size_t(x)] = uint16_t(1500 + 20 * x + 3 * y);
    return y16;
}

// A value identifies its pixel while the width is at most 100: x = 3, y = 2 gives base + 203, but
// x = 100, y = 0 would equal x = 0, y = 1.
std::vector<float> rampFrame(int width, int height, float base)
{
    std::vector<float> t(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t[size_t(y) * size_t(width) + size_t(x)] = base + float(x) + 100.0f * float(y);
    return t;
}

namespace {

// Writes the low byte first on every host. Negative values go as two's complement, so -201 is
// stored as 37 FF FF FF. The caller must leave four bytes after the offset, as nothing checks it.
void putInt(std::vector<uint8_t> &block, size_t offset, int value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        block[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

} // namespace

bool writeRadiometric(const QString &path, const RadiometricSpec &spec)
{
    const std::vector<uint16_t> y16 = spec.y16.empty() ? gradientFrame(spec.width, spec.height) : spec.y16;
    if (y16.size() != size_t(spec.width) * size_t(spec.height))
        return false;
    QImage picture(spec.width, spec.height, QImage::Format_RGB888);
    picture.fill(Qt::darkGray);
    // The picture has to be on disk first, because the writer below receives only its path. If
    // that writer refuses, the plain JPEG stays there.
    if (!picture.save(path, "JPG"))
        return false;

    // Zeroed first, so the bytes after a short model or note are zero; longer ones are cut at 12
    // and 999 bytes.
    FileImageInfo image{};
    std::memcpy(image.deviceType, spec.model.data(), std::min<size_t>(spec.model.size(), 12));
    image.paletteIndex = spec.palette;
    image.displayMax = 1500;
    image.displayMin = -200;
    image.year = 2024;
    image.month = 5;
    image.day = 17;
    image.hour = 9;
    image.minute = 41;
    image.second = 7;
    image.isothermKind = 3;
    image.isothermHigh = 355;
    image.isothermLow = 301;
    image.isothermColor1 = 0x00FF8000;
    image.isothermColor2 = 0x000080FF;
    image.importance = 5;
    std::memcpy(image.note, spec.note.data(), std::min<size_t>(spec.note.size(), 999));
    image.mappingMode = spec.mappingMode;
    image.manualMax = spec.manualMax;
    image.manualMin = spec.manualMin;
    image.fusionType = spec.fusionType;
    std::vector<uint8_t> imagePart(1500, 0);
    std::memcpy(imagePart.data(), &image, sizeof image);

    std::vector<uint8_t> measurePart(524, 0);
    putInt(measurePart, 0, spec.width);
    putInt(measurePart, 4, spec.height);
    putInt(measurePart, 8, spec.emissivity);
    putInt(measurePart, 16, spec.humidity);
    putInt(measurePart, 20, spec.distance);
    putInt(measurePart, 24, spec.reflected);
    // Reference temperature, curve reference and curve step of the converters.
    putInt(measurePart, 36, spec.reflected);
    putInt(measurePart, 40, -201);
    putInt(measurePart, 52, 10);

    const SaveExifInfo exif =
        RadiometricJpeg::exifBlock(spec.model.c_str(), spec.gps, spec.latitudeRef, spec.longitudeRef);

    std::vector<FileAnalyser> records;
    std::vector<std::vector<FileAnalyserPoint>> points;
    // The records keep bare pointers to their points, so the copies are all made before a pointer
    // is taken, and they outlive the writer call. Copies are needed because the spec is const and
    // the record's pointer is not.
    for (const ObjectRecord &o : spec.objects)
        points.push_back(o.points);
    for (size_t i = 0; i < spec.objects.size(); ++i) {
        const ObjectRecord &o = spec.objects[i];
        FileAnalyser r{};
        std::memcpy(r.name, o.name.data(), std::min<size_t>(o.name.size(), 59));
        r.kind = o.kind;
        r.displayMode = o.displayMode;
        r.emissivity = o.emissivity;
        r.emissivityType = o.emissivityType;
        r.distance = o.distance;
        r.humidity = o.humidity;
        r.params[0] = o.reflected;
        r.params[1] = o.markType;
        for (int k = 0; k < 4; ++k)
            r.moreValues[k] = o.alarm[k];
        r.pointCount = uint32_t(points[i].size());
        r.points = points[i].empty() ? nullptr : points[i].data();
        records.push_back(r);
    }

    // The mark points straight into the bytes of the spec without a copy; an empty one is passed
    // as null with count 0.
    FileVLMark mark{};
    if (!spec.mark.isEmpty()) {
        mark.length = uint32_t(spec.mark.size());
        mark.data = reinterpret_cast<uint8_t *>(const_cast<char *>(spec.mark.constData()));
    }
    // One level per tenth of a degree from -20.0.
    std::vector<uint16_t> curve(2000);
    // The levels run from -200 to 1799, which is -20.0 to 179.9 degrees. Negative ones are kept as
    // their 16-bit pattern, so -200 is stored as 65336.
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = uint16_t(int16_t(-200 + int(i)));
    const int result = saveFileWithExifAndMeasureInfo(
        QFile::encodeName(path).constData(), &exif, imagePart.data(), measurePart.data(), curve.data(),
        uint32_t(curve.size()), y16.data(), uint32_t(y16.size()), spec.mark.isEmpty() ? nullptr : &mark,
        spec.mark.isEmpty() ? 0 : 1,
        spec.audio.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(spec.audio.constData()),
        uint32_t(spec.audio.size()), records.empty() ? nullptr : records.data(), uint32_t(records.size()),
        nullptr, 0, nullptr, 0);
    return result == 1;
}

void resetFileAnalysis()
{
    // The lock needs a name to be held until the function ends; an unnamed one would be released
    // before the takeover.
    FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
    FileAnalysisSession::takeOver(0);
}

} // namespace imagetest

void ImageTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    imagetest::resetFileAnalysis();
}

void ImageTest::TearDown()
{
    // This runs before the temporary folder is destroyed with the fixture, so the session is reset
    // while the files still exist.
    imagetest::resetFileAnalysis();
}
