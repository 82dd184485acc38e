#pragma once

#include "Common/Image/infraredimage.h"

#include <QFileAnalysis.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Reaches into an image to give it a synthetic frame without a file.
struct InfraredImageTestAccess
{
    // A fully loaded float-block (kind 1) picture of these temperatures; the
    // file temperatures equal them and there are no secondary parameters.
    static void loadTemperatureFrame(InfraredImage &image, int width, int height,
                                     const std::vector<float> &temps,
                                     const QString &model = QStringLiteral("TEST-1"));
    // A fully loaded protobuf-record (kind 0) picture of these raw values with
    // the test curve (family 1, low range).
    static void loadCurveFrame(InfraredImage &image, int width, int height,
                               const std::vector<int16_t> &y16);
    static void setExifVariant(InfraredImage &image, bool on) { image.m_exifVariant = on; }
    static QByteArray keptTail(const InfraredImage &image) { return image.m_exifTail; }
    static void setSecondaryState(InfraredImage &image, int state)
    {
        image.m_param.secondary_param.state = state;
    }
    static void setFusionType(InfraredImage &image, int type)
    {
        image.m_param.display_param.fusion_type = type;
    }
    static void setMeasureParam(InfraredImage &image, const IMAGE_MEASURE_PARAM &m)
    {
        image.m_param.measure_param = m;
    }
    static CameraMeasureParam cameraParam(const InfraredImage &image) { return image.m_cameraParam; }
    static CurveConfiguration curveConfiguration(const InfraredImage &image) { return image.m_curve; }
    static bool upscaled(const InfraredImage &image) { return image.m_upscaled; }
    static std::vector<int16_t> smallY16(const InfraredImage &image)
    {
        return std::vector<int16_t>(image.m_smallY16.data.get(), image.m_smallY16.data.get() + image.m_smallY16.count);
    }
    static ParaConfig curveConfig(const InfraredImage &image, float emissivity, float reflected)
    {
        return image.curveConfig(emissivity, reflected);
    }
    static std::vector<uchar> rgb(const InfraredImage &image)
    {
        return std::vector<uchar>(image.m_rgb.data.get(), image.m_rgb.data.get() + image.m_rgb.count);
    }
    static std::vector<uchar> y8(const InfraredImage &image)
    {
        return std::vector<uchar>(image.m_y8.data.get(), image.m_y8.data.get() + image.m_y8.count);
    }
    static std::vector<qint16> y16(const InfraredImage &image)
    {
        return std::vector<qint16>(image.m_y16.data.get(), image.m_y16.data.get() + image.m_y16.count);
    }
    static int paletteFamily(const InfraredImage &image) { return image.m_paletteFamily; }
    static void setModel(InfraredImage &image, const QString &model)
    {
        image.m_param.image_info.camera_model = model;
    }
    static void setTcoreConfigType(InfraredImage &image, int type) { image.m_tcoreConfigType = type; }
    // Saving: the members a save writes that the synthetic frames leave empty.
    static void setRawFrame(InfraredImage &image, const std::vector<int16_t> &y16)
    {
        ASSERT_TRUE(image.m_y16.allocate(y16.size()));
        std::copy(y16.begin(), y16.end(), image.m_y16.data.get());
    }
    // The small frame of a picture enlarged three times on loading.
    static void setSmallFrame(InfraredImage &image, const std::vector<int16_t> &y16)
    {
        ASSERT_TRUE(image.m_smallY16.allocate(y16.size()));
        std::copy(y16.begin(), y16.end(), image.m_smallY16.data.get());
        image.m_upscaled = true;
    }
    static void setAudio(InfraredImage &image, const QByteArray &bytes)
    {
        ASSERT_TRUE(image.m_audio.allocate(quint64(bytes.size())));
        std::copy(bytes.begin(), bytes.end(), image.m_audio.data.get());
    }
    static void setBlobs(InfraredImage &image, const QByteArray &config, const QByteArray &curve,
                         const QByteArray &measure, const QByteArray &reverse, const QByteArray &header)
    {
        image.m_tcoreConfig = config;
        image.m_tcoreCurve = curve;
        image.m_tcoreMeasure = measure;
        image.m_reverseTable = reverse;
        image.m_y16Header = header;
    }
    static void setMappingRecord(InfraredImage &image, const IMAGE_MAPPING_PARAM &mapping)
    {
        image.m_param.mapping_param = mapping;
    }
    static void setOtherInfos(InfraredImage &image, const ImageOtherInfos &infos)
    {
        image.m_param.other_infos = infos;
    }
    // An 8-bit ramp coloured with the current palette, for frames loaded without one.
    static void colourFrame(InfraredImage &image)
    {
        const quint64 n = quint64(image.m_param.image_info.ir_width) * quint64(image.m_param.image_info.ir_height);
        ASSERT_TRUE(image.m_y8.allocate(n));
        ASSERT_TRUE(image.m_rgb.allocate(n * 4));
        for (quint64 i = 0; i < n; ++i)
            image.m_y8.data[i] = uchar(i % 256);
        ASSERT_TRUE(image.setPaletteIndex(image.m_param.display_param.palette_index));
    }
    static quint32 y16Count(const InfraredImage &image) { return image.m_y16.count; }
    static quint32 temperatureCount(const InfraredImage &image) { return image.m_temperatures.count; }
};

namespace imagetest {

// One analysis-object record for the radiometric writer.
struct ObjectRecord
{
    std::string name = "R1";
    int kind = 2;
    int displayMode = 1;
    int emissivity = 95;
    int emissivityType = 0;
    int distance = 10;
    int humidity = 50;
    int reflected = 250;
    int markType = 0;
    int alarm[4] = {0, 0, 0, 0};
    std::vector<FileAnalyserPoint> points;
};

// A radiometric JPEG written through QFileAnalysis's own writer.
struct RadiometricSpec
{
    std::string model = "384*288-D";
    int width = 64;
    int height = 48;
    std::vector<uint16_t> y16; // empty: gradientFrame
    int emissivity = 95;
    int distance = 10;
    int humidity = 50;
    int reflected = 250;
    int ambient = 230;
    int palette = 0;
    std::string note = "synthetic";
    bool gps = false;
    const char *latitudeRef = "N";
    const char *longitudeRef = "E";
    std::vector<ObjectRecord> objects;
    int fusionType = 0;
    QByteArray mark;
    int mappingMode = 0;
    int manualMax = 0; // x10
    int manualMin = 0; // x10
    QByteArray audio;
};

// Raw frame 1500 + 20 x column + 3 x row (about -2.4 to 16.6 degrees).
std::vector<uint16_t> gradientFrame(int width, int height);

// Writes the file; false when the writer refused.
bool writeRadiometric(const QString &path, const RadiometricSpec &spec);

// A temperature frame t(x, y) = base + x + 100 y (tenths apart in x by 1.0).
std::vector<float> rampFrame(int width, int height, float base = 0.0f);

// Closes whatever QFileAnalysis holds, so tests start alike.
void resetFileAnalysis();

} // namespace imagetest

// Fixture with a temporary folder and a clean file library.
class ImageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};
