// Full and analysis loads of float-block pictures, from files made by the
// project's own writers.

#include "imagetestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/Image/infraredimage_p.h"
#include "Common/Palette/loadpalettedata.h"
#include "testdata/imagekindscene.h"

#include <QModuleMeasure.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A frame holds 32 x 24 = 768 pixels. temperatureMapped and paletteColoured pass these constants
// to the libraries whatever the length of their vectors, so they must be given full frames of this
// size, even though blockOf can build other sizes.
const int kWidth = 32;
const int kHeight = 24;

// Encodes in memory, with the buffer writing straight into the returned array. JPEG is lossy, so a
// colour that went through here has to be compared with a tolerance.
QByteArray jpegOf(const QImage &picture)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return out;
}

QByteArray solidJpeg(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return jpegOf(picture);
}

// The scene's block for a model with the JSON document given.
FloatBlock blockOf(const QString &model, const QJsonObject &document, int width = kWidth, int height = kHeight)
{
    // Starts from the scene's block and replaces its model name and its whole JSON text. The
    // scene's own measure keys are lost with it, while temperatures, emissivity, date and position
    // stay. An empty object still gives a readable document, unlike the cut-off text in
    // UnreadableJsonPerLoader.
    FloatBlock block = ImageKindScene::floatBlock(width, height);
    block.deviceName = model.toUtf8();
    block.json = QJsonDocument(document).toJson();
    return block;
}

// The leading JPEG takes its size from the block, so both parts of the file describe the same
// frame.
bool writeBlock(const QString &path, const FloatBlock &block)
{
    return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(block.width, block.height), block);
}

// Copied into a std::vector so that the result compares directly with what the model and the
// mapping libraries fill.
std::vector<float> blockTemperatures(const FloatBlock &block)
{
    return std::vector<float>(block.temperatures.begin(), block.temperatures.end());
}

// A raw frame that follows the scene (temperatures x scale): 8000 counts at 0
// degrees, countsPerDegree a degree.
QByteArray y16Of(const FloatBlock &block, float countsPerDegree = 50.0f, float scale = 1.0f)
{
    // Two bytes a pixel, low byte first. At the default scale, 25 degrees give 8000 + 1250 = 9250
    // = 0x2422, stored as 0x22 and then 0x24. Fractions of a count are cut off.
    QByteArray raw(block.temperatures.size() * 2, '\0');
    for (int i = 0; i < block.temperatures.size(); ++i) {
        // The sum has to fit into a signed 16-bit value. With 50 counts a degree that holds up to
        // about 495 degrees; a hotter scene needs fewer counts a degree, as the hot frame in
        // TemperatureLibraryModels has.
        const qint16 v = qint16(8000 + int(block.temperatures[i] * scale * countsPerDegree));
        raw[2 * i] = char(quint16(v) & 0xFF);
        raw[2 * i + 1] = char(quint16(v) >> 8);
    }
    return raw;
}

// The inverse of y16Of: the bytes 0x22 and 0x24 become 9250 again. The division drops an odd last
// byte. Going through uchar matters, because a plain char of 0xFF may be negative and would fill
// the upper byte with ones when widened.
std::vector<qint16> rawValues(const QByteArray &raw)
{
    std::vector<qint16> out(size_t(raw.size() / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qint16(quint16(uchar(raw[int(2 * i)])) | quint16(uchar(raw[int(2 * i + 1)])) << 8);
    return out;
}

// Needs a loaded image. Before a successful load the width can be -1, which gives no usable buffer
// size, and getTemperatureData is not told how long the buffer is.
std::vector<float> temperaturesOf(const InfraredImage &image)
{
    std::vector<float> out(size_t(image.getWidth()) * size_t(image.getHeight()));
    EXPECT_TRUE(image.getTemperatureData(out.data()));
    return out;
}

// The 8-bit image that the temperature route makes of these temperatures.
std::vector<uchar> temperatureMapped(const QString &model, const std::vector<float> &temps, float rangeMax,
                                     bool automatic, float &maxT, float &minT)
{
    // maxT and minT go in and come out. With automatic false they are the range to map with; with
    // automatic true the callers pass start values and afterwards compare the model's stored range
    // with what the call left in them. A caller that maps twice has to set them again in between.
    std::vector<uchar> y8(temps.size(), 0);
    const QByteArray name = model.toLocal8Bit();
    imageMapping_dll(name.constData(), rangeMax, temps.data(), y8.data(), kWidth, kHeight, &maxT, &minT,
                     automatic);
    return y8;
}

// The colour bytes the palette gives an 8-bit image.
std::vector<uchar> paletteColoured(const std::vector<uchar> &y8, int family, int index)
{
    // Four bytes a pixel in the order blue, green, red, alpha, so 768 pixels take 3072 bytes. The
    // result is compared byte by byte with the model's colour buffer.
    std::vector<uchar> rgb(y8.size() * 4, 0);
    LoadPaletteData::getInstance()->mapWithPalette(rgb.data(), y8.data(), kWidth, kHeight, family, index);
    return rgb;
}

// The fusion type travels in the measure group, although the model reports it among its display
// parameters.
QJsonObject measureJson(const IMAGE_MEASURE_PARAM &measure, const InfraredImageInfo &info, int fusionType = 0)
{
    return FloatBlockJson::measureToJson(measure, info, fusionType);
}

} // namespace

using FloatBlockLoad = ImageTest;

// Writes a block with six JSON groups and follows them through the analysis load: first the fields
// that come from the block, then those of the groups, then the statistics, the 8-bit image and the
// colours. The expected pictures are made by calling the same mapping and palette libraries
// directly.
TEST_F(FloatBlockLoad, AnalysisLoadFillsEveryGroup)
{
    const QString model = QStringLiteral("FV-640");
    IMAGE_MEASURE_PARAM measure;
    measure.emiss_type = 3;
    // The scene's block has distance 20, so the 45 expected below can come from the JSON alone.
    measure.distance = 45;
    measure.first_shutter_temp = 215;
    measure.gears = 1;
    measure.atmospheric_transmittance = 80;
    measure.optical_transmittance = 90;
    measure.window_temp = 250;
    measure.k3 = 7;
    measure.b2 = -4;
    measure.distance_a0 = 1;
    measure.distance_a5 = 6;
    InfraredImageInfo info;
    info.temp_range_max = 150.0f;
    info.temp_range_min = -20.0f;

    IMAGE_ISO_PARAM iso;
    iso.iso_type = 3;
    iso.iso_hightemperature = 40.5f;
    iso.iso_lowtemperature = 10.2f;
    iso.iso_color = IsoColor{200, 100, 50};
    iso.iso_othercolor = IsoColor{1, 2, 3};
    IMAGE_MAPPING_PARAM mapping;
    // With manual mapping the two limits are used as given; they return below as the input range
    // of the expected mapping.
    mapping.manual_mapping = true;
    mapping.tmax_mapping = 55.5f;
    mapping.tmin_mapping = 21.0f;
    InfraredImageDisplayParam display;
    ImageOtherInfos others;
    others.lensID = 2;
    others.stitchType = 1;
    others.stitchGroup = QStringLiteral("row-1");
    others.stitchIndex = 4;
    others.diagnose_type = 2;
    others.defects = 3;
    others.characteristic = QStringLiteral("hot joint");
    others.advise = QStringLiteral("tighten");

    // The palette index is written in the model's own numbering, through mapPaletteIndex, and has
    // to come back as 5 after the load has reversed that. The mark group gets an empty voice note,
    // which must give has_audio 0 and a length of 0.
    QJsonObject document{
        {"measure_param", measureJson(measure, info)},
        {"iso_param", FloatBlockJson::isoToJson(iso)},
        {"mapping_param", FloatBlockJson::mappingToJson(mapping)},
        {"palette_param", FloatBlockJson::paletteToJson(display, LoadPaletteData::mapPaletteIndex(model, 5))},
        {"mark_param", FloatBlockJson::markToJson(4, QStringLiteral("checked"), QByteArray(), 0, QByteArray())},
        {"otherInfos", FloatBlockJson::otherInfosToJson(others, QByteArray())}};
    const FloatBlock block = blockOf(model, document);
    const QString path = pathOf("block.jpg");
    ASSERT_TRUE(writeBlock(path, block));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getPictureKind(), 1);
    EXPECT_EQ(image.getWidth(), kWidth);
    EXPECT_EQ(image.getHeight(), kHeight);

    const IMAGE_PARAMETERS p = image.getImageParam();
    // Block values.
    EXPECT_EQ(p.measure_param.emiss, int(block.emissivity * 100.0f));
    // Temperatures among the measure parameters are whole tenths of a degree: 235 is 23.5 degrees.
    // The statistics and the frame itself are float degrees.
    EXPECT_EQ(p.measure_param.ambient_temp, 235);
    EXPECT_EQ(p.measure_param.reflect_temp, 210);
    EXPECT_EQ(p.measure_param.humidity, 55);
    EXPECT_EQ(p.image_info.fov, 25);
    EXPECT_EQ(p.image_info.camera_model, model);
    EXPECT_EQ(p.image_info.serial_number, QStringLiteral("SN0042"));
    EXPECT_EQ(p.image_info.manufacturer, QStringLiteral("Fervista Test Works"));
    EXPECT_EQ(p.image_info.year, 2024);
    EXPECT_EQ(p.image_info.month, 5);
    EXPECT_EQ(p.image_info.minute, 30);
    EXPECT_EQ(p.image_info.longitude, 12.5);
    // Latitude passes through a 32-bit float, where 41.9 becomes about 41.9000015, so an exact
    // comparison with the double 41.9 would fail. 12.5 and 37.0 have exact binary forms and need
    // no such step.
    EXPECT_EQ(p.image_info.latitude, double(float(41.9)));
    EXPECT_EQ(p.image_info.altitude, 37.0);
    EXPECT_EQ(p.image_info.has_gps, 1);
    // "measure_param".
    EXPECT_EQ(p.measure_param.emiss_type, 3);
    EXPECT_EQ(p.measure_param.distance, 45);
    EXPECT_EQ(p.measure_param.first_shutter_temp, 215);
    EXPECT_EQ(p.measure_param.gears, 1);
    EXPECT_EQ(p.measure_param.atmospheric_transmittance, 80);
    EXPECT_EQ(p.measure_param.optical_transmittance, 90);
    EXPECT_EQ(p.measure_param.window_temp, 250);
    EXPECT_EQ(p.measure_param.k3, 7);
    EXPECT_EQ(p.measure_param.b2, -4);
    EXPECT_EQ(p.measure_param.distance_a0, 1);
    EXPECT_EQ(p.measure_param.distance_a5, 6);
    EXPECT_FLOAT_EQ(p.image_info.temp_range_max, 150.0f);
    EXPECT_FLOAT_EQ(p.image_info.temp_range_min, -20.0f);
    EXPECT_EQ(p.display_param.fusion_type, 0);
    // "iso_param", "mapping_param", "palette_param", "mark_param".
    EXPECT_EQ(p.iso_param.iso_type, 3);
    EXPECT_FLOAT_EQ(p.iso_param.iso_hightemperature, 40.5f);
    EXPECT_FLOAT_EQ(p.iso_param.iso_lowtemperature, 10.2f);
    EXPECT_EQ(p.iso_param.iso_color.red, 200);
    EXPECT_EQ(p.iso_param.iso_color.blue, 50);
    EXPECT_EQ(p.iso_param.iso_othercolor.green, 2);
    EXPECT_TRUE(p.mapping_param.manual_mapping);
    EXPECT_FLOAT_EQ(p.mapping_param.tmax_mapping, 55.5f);
    EXPECT_FLOAT_EQ(p.mapping_param.tmin_mapping, 21.0f);
    EXPECT_EQ(p.display_param.palette_index, 5);
    EXPECT_FALSE(p.display_param.custom_palette);
    EXPECT_EQ(p.display_param.important_level, 4);
    EXPECT_EQ(p.display_param.text_note, QStringLiteral("checked"));
    EXPECT_EQ(p.image_info.has_audio, 0);
    EXPECT_EQ(image.getAudioDataLength(), 0);
    // "otherInfos"; no secondary parameters in the file.
    EXPECT_EQ(p.other_infos.lensID, 2);
    EXPECT_EQ(p.other_infos.stitchType, 1);
    EXPECT_EQ(p.other_infos.stitchGroup, QStringLiteral("row-1"));
    EXPECT_EQ(p.other_infos.stitchIndex, 4);
    EXPECT_EQ(p.other_infos.diagnose_type, 2);
    EXPECT_EQ(p.other_infos.defects, 3);
    EXPECT_EQ(p.other_infos.characteristic, QStringLiteral("hot joint"));
    EXPECT_EQ(p.other_infos.advise, QStringLiteral("tighten"));
    EXPECT_EQ(p.secondary_param.state, 0);

    // Temperatures as stored and their statistics.
    const std::vector<float> stored = blockTemperatures(block);
    EXPECT_EQ(temperaturesOf(image), stored);
    // With several equal extremes, max_element and min_element return the first in row order, and
    // the position checks below expect that pixel from the model too.
    const auto maxIt = std::max_element(stored.begin(), stored.end());
    const auto minIt = std::min_element(stored.begin(), stored.end());
    const int maxAt = int(maxIt - stored.begin());
    const int minAt = int(minIt - stored.begin());
    // Summed in double, since adding 768 floats in single precision would gather rounding errors.
    // The average is still compared with a small tolerance, while the extremes are copies of
    // stored values and must match exactly.
    double sum = 0.0;
    for (float t : stored)
        sum += t;
    const IMAGE_MEASURE_TEMP_PARAM s = image.getTemperatureStatistics();
    EXPECT_EQ(s.max_temp, *maxIt);
    EXPECT_EQ(s.min_temp, *minIt);
    // Index to position: 400 gives x = 400 % 32 = 16 and y = 400 / 32 = 12.
    EXPECT_EQ(s.max_x, maxAt % kWidth);
    EXPECT_EQ(s.max_y, maxAt / kWidth);
    EXPECT_EQ(s.min_x, minAt % kWidth);
    EXPECT_EQ(s.min_y, minAt / kWidth);
    EXPECT_NEAR(s.avg_temp, sum / double(stored.size()), 1e-3);
    // For even sides the centre is the pixel right of and below the middle: row 12, column 16,
    // index 400.
    EXPECT_EQ(s.center_temp, stored[size_t((kHeight / 2) * kWidth + kWidth / 2)]);

    // Manual mapping through the temperatures with the stored range, then the palette.
    float maxT = 55.5f;
    float minT = 21.0f;
    // The 150 is the temp_range_max written in the measure group. Files without that key are
    // mapped with FLT_MAX in its place, as the other tests show.
    const std::vector<uchar> y8 = temperatureMapped(model, stored, 150.0f, false, maxT, minT);
    EXPECT_EQ(InfraredImageTestAccess::y8(image), y8);
    const int family = LoadPaletteData::getModelPaletteType(model);
    EXPECT_EQ(InfraredImageTestAccess::paletteFamily(image), family);
    // Coloured with index 5, the number the model reports, and not with the mapped number that
    // stands in the file.
    EXPECT_EQ(InfraredImageTestAccess::rgb(image), paletteColoured(y8, family, 5));
    EXPECT_EQ(image.getInfraredImage().size(), QSize(kWidth, kHeight));
}

// Uses the scene's own JSON, without a mapping group, so the load maps automatically and must
// store the range that the mapping arrived at. A manual range set afterwards has to change the
// picture without another load.
TEST_F(FloatBlockLoad, AutomaticMappingKeepsTheRangeFound)
{
    const QString model = QStringLiteral("FV-640");
    const FloatBlock block = ImageKindScene::floatBlock(kWidth, kHeight);
    const QString path = pathOf("auto.jpg");
    ASSERT_TRUE(writeBlock(path, block));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureWithoutAnalyser());
    // These start values must equal the ones the model passes, or the comparison means nothing.
    // FLT_MIN is the smallest positive normal float, about 1.2e-38, and not the lowest one.
    float maxT = FLT_MAX;
    float minT = FLT_MIN;
    const std::vector<uchar> y8 = temperatureMapped(model, blockTemperatures(block), FLT_MAX, true, maxT, minT);
    EXPECT_EQ(InfraredImageTestAccess::y8(image), y8);
    const IMAGE_MAPPING_PARAM m = image.getMappingParam();
    EXPECT_FALSE(m.manual_mapping);
    EXPECT_EQ(m.tmax_mapping, maxT);
    EXPECT_EQ(m.tmin_mapping, minT);
    // The scene's JSON carries only these measure keys.
    EXPECT_EQ(image.getMeasureParam().distance, 20);
    // The expected index is the model's reading of stored index 0, so it need not be 0 itself.
    EXPECT_EQ(image.getDisplayParam().palette_index,
              LoadPaletteData::unmapPaletteIndex(model, 0));

    // A later remap takes the same route with the new range and recolours.
    IMAGE_MAPPING_PARAM manual;
    manual.manual_mapping = true;
    manual.tmax_mapping = 50.0f;
    manual.tmin_mapping = 25.0f;
    // Remaps at once from the temperatures already loaded; the 8-bit image and the colours are
    // checked right after it.
    image.setMappingParam(manual);
    // The automatic mapping above has used both variables as outputs, so they are set again to the
    // manual limits.
    maxT = 50.0f;
    minT = 25.0f;
    const std::vector<uchar> remapped =
        temperatureMapped(model, blockTemperatures(block), FLT_MAX, false, maxT, minT);
    EXPECT_EQ(InfraredImageTestAccess::y8(image), remapped);
    // Without this check a setMappingParam that did nothing could go unnoticed whenever the two
    // ranges happened to give the same picture.
    EXPECT_NE(remapped, y8);
    EXPECT_EQ(InfraredImageTestAccess::rgb(image),
              paletteColoured(remapped, LoadPaletteData::getModelPaletteType(model),
                              image.getDisplayParam().palette_index));
}

// Five objects are written in a fixed order, and the list indexes below follow it: 0 takes its
// values from the image, 1 is a rectangle, 2 a polyline, 3 a contour and 4 has no points. They
// show which values the load keeps, which it replaces and which it works out anew.
TEST_F(FloatBlockLoad, AnalysisObjects)
{
    const QString model = QStringLiteral("FV-640");
    // Gives each object the same set of measuring and alarm values, so that the checks on the
    // rectangle can tell a value read from the file from a default.
    auto object = [](int type, int showType, QList<QPoint> points) {
        Analyser_T a;
        a.name = QStringLiteral("A%1").arg(type);
        a.analyser_type = type;
        a.show_type = showType;
        a.emiss = 80;
        a.distance = 30;
        a.humidity = 40;
        a.reflect_temp = 150;
        a.mark_type = 2;
        a.alarm_type = 1;
        a.alarm_maxt = 600;
        a.alarm_avg = 450;
        a.alarm_min = 100;
        a.point = points;
        return a;
    };
    QList<QPoint> stroke;
    // Four points a step, one on each side of the square from (4, 4) to (12, 12). At i = 4 these
    // are (4, 4), (12, 4), (12, 12) and (4, 12). The 36 points lie on the outline but jump from
    // side to side, so they are no ordered contour yet.
    for (int i = 4; i <= 12; ++i) {
        stroke << QPoint(i, 4) << QPoint(12, i) << QPoint(16 - i, 12) << QPoint(4, 16 - i);
    }
    // x = 37 lies outside the frame, whose last column is 31.
    stroke << QPoint(kWidth + 5, 8);

    // Zero or less means not set: emissivity 0, distance 0 and humidity -1 are replaced by the
    // image's values, which makes the distance 45.
    Analyser_T defaults = object(1, 1, {QPoint(3, 3)});
    defaults.emiss = 0;
    defaults.distance = 0;
    defaults.humidity = -1;
    QJsonArray objects{FloatBlockJson::analyserToJson(defaults),
                       FloatBlockJson::analyserToJson(object(2, 9, {QPoint(1, 1), QPoint(9, 7)})),
                       FloatBlockJson::analyserToJson(object(4, 9, {QPoint(1, 1), QPoint(5, 5), QPoint(9, 2)})),
                       FloatBlockJson::analyserToJson(object(7, 1, stroke))};
    // The key itself is removed, which is a different input from an empty point array. The object
    // must still be loaded, as the fifth of the list.
    QJsonObject bare = FloatBlockJson::analyserToJson(object(3, 0, {}));
    bare.remove(QStringLiteral("point"));
    objects.append(bare);

    IMAGE_MEASURE_PARAM measure;
    measure.distance = 45;
    const QJsonObject document{{"measure_param", measureJson(measure, InfraredImageInfo())},
                               {"analyser_param", objects}};
    const QString path = pathOf("objects.jpg");
    ASSERT_TRUE(writeBlock(path, blockOf(model, document)));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    const QMap<qint64, Analyser_T> loaded = image.getAnalysers();
    ASSERT_EQ(loaded.size(), 5);
    for (qint64 id : loaded.keys())
        EXPECT_GT(id, 0);
    // In file order (ids ascend).
    const QList<Analyser_T> list = loaded.values();
    const IMAGE_MEASURE_PARAM m = image.getMeasureParam();

    // Emissivity, distance and humidity of 0 or less come from the image.
    EXPECT_EQ(list[0].emiss, m.emiss);
    EXPECT_EQ(list[0].distance, 45);
    EXPECT_EQ(list[0].humidity, m.humidity);
    EXPECT_EQ(list[0].name, QStringLiteral("A1"));
    EXPECT_EQ(list[0].point, QList<QPoint>{QPoint(3, 3)});
    EXPECT_EQ(list[1].emiss, 80);
    EXPECT_EQ(list[1].distance, 30);
    EXPECT_EQ(list[1].humidity, 40);
    EXPECT_EQ(list[1].reflect_temp, 150);
    EXPECT_EQ(list[1].mark_type, 2);
    EXPECT_EQ(list[1].alarm_type, 1);
    EXPECT_EQ(list[1].alarm_maxt, 600);
    // The thresholds survive under the keys the writer uses.
    EXPECT_EQ(list[1].alarm_avg, 450);
    EXPECT_EQ(list[1].alarm_min, 100);
    // Show types outside 0..4: 1 for a rectangle, 0 for a polyline.
    EXPECT_EQ(list[1].show_type, 1);
    EXPECT_EQ(list[2].show_type, 0);
    EXPECT_EQ(list[2].point.size(), 3);
    // The contour is retraced from its stroke clamped into the frame.
    const QList<QPoint> contour = list[3].point;
    ASSERT_FALSE(contour.isEmpty());
    // The raw stroke goes in, with the point outside the frame; the helper is given the frame's
    // size and must yield the same points as the load.
    EXPECT_EQ(contour, infraredimage_p::retracedContour(stroke, kWidth, kHeight));
    EXPECT_NE(contour, stroke);
    // The bounds are checked apart from the helper, since the test and the model could share a
    // mistake in it.
    for (const QPoint &pt : contour) {
        EXPECT_GE(pt.x(), 0);
        EXPECT_LT(pt.x(), kWidth);
        EXPECT_LT(pt.y(), kHeight);
    }
    // An element without points gives an object without points; results stay 0.
    EXPECT_EQ(list[4].analyser_type, 3);
    EXPECT_TRUE(list[4].point.isEmpty());
    EXPECT_EQ(list[4].max_temp, 0);
    // Closing is required first, because an image that is loaded refuses another load.
    image.closePicture();

    // The full load reads none of them.
    ASSERT_TRUE(image.openPictureWithoutAnalyser());
    // The same image held five objects a moment ago, so this also shows that none of them survive
    // closing and loading again.
    EXPECT_TRUE(image.getAnalysers().isEmpty());
}

// Forty objects are written and the first 35 kept, names 0 to 34. The other five are dropped
// without making the load fail.
TEST_F(FloatBlockLoad, AtMost35AnalysisObjects)
{
    QJsonArray objects;
    for (int i = 0; i < 40; ++i) {
        Analyser_T a;
        a.name = QString::number(i);
        a.analyser_type = 1;
        // The remainder keeps the points inside the 32 columns: object 33 lies at x = 1.
        a.point = {QPoint(i % kWidth, 1)};
        objects.append(FloatBlockJson::analyserToJson(a));
    }
    const QString path = pathOf("many.jpg");
    ASSERT_TRUE(writeBlock(path, blockOf(QStringLiteral("FV-640"), QJsonObject{{"analyser_param", objects}})));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    const QList<Analyser_T> list = image.getAnalysers().values();
    ASSERT_EQ(list.size(), 35);
    EXPECT_EQ(list.first().name, QStringLiteral("0"));
    EXPECT_EQ(list.last().name, QStringLiteral("34"));
}

TEST_F(FloatBlockLoad, VoiceNoteAndEmbeddedDisplayPicture)
{
    const QString model = QStringLiteral("FV-640");
    // The length is given because the data is binary. It counts the literal's closing zero as
    // well: 4 + 3 + 5 + 1 = 13 bytes.
    const QByteArray voice("RIFF\x01\x02\x03voice", 13);
    const QColor colour(200, 30, 60);
    const QByteArray markJpeg = solidJpeg(64, 48, colour);

    struct Case
    {
        int fusionType;
        bool embedded;
    };
    // Fusion types 2 and 9 must show the embedded picture. With type 0 the picture is put into the
    // file all the same, and the load has to ignore it.
    for (const Case c : {Case{2, true}, Case{9, true}, Case{0, false}}) {
        SCOPED_TRACE(c.fusionType);
        QJsonObject mark = FloatBlockJson::markToJson(1, QString(), voice, c.fusionType, markJpeg);
        // Inserted by hand, so that the file of fusion type 0 carries the same picture as the
        // others and the fusion type alone decides what is shown.
        if (!c.embedded)
            mark.insert("vl_mark", QJsonArray{QJsonObject{{"image_data", QString::fromLatin1(markJpeg.toBase64())}}});
        const QJsonObject document{{"measure_param", measureJson(IMAGE_MEASURE_PARAM(), InfraredImageInfo(),
                                                                 c.fusionType)},
                                   {"mark_param", mark}};
        const QString path = pathOf(QStringLiteral("mark%1.jpg").arg(c.fusionType));
        ASSERT_TRUE(writeBlock(path, blockOf(model, document)));

        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openPicture());
        EXPECT_EQ(image.getImageInfo().has_audio, 1);
        // Fatal, because getAudioData takes no length and would otherwise write past the end of
        // the copy.
        ASSERT_EQ(image.getAudioDataLength(), voice.size());
        QByteArray copied(voice.size(), '\0');
        ASSERT_TRUE(image.getAudioData(copied.data()));
        EXPECT_EQ(copied, voice);

        const QImage shown = image.getInfraredImage();
        // The embedded picture is 64 x 48, yet the image shown keeps the frame's 32 x 24, and so
        // does the colour buffer.
        ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
        EXPECT_EQ(InfraredImageTestAccess::rgb(image).size(), size_t(kWidth * kHeight * 4));
        const QColor centre = shown.pixelColor(kWidth / 2, kHeight / 2);
        // The colour has been through JPEG and a change of size, so each channel may be off by 12:
        // red from 188 to 212, green from 18 to 42, blue from 48 to 72.
        const bool looksLikeMark = std::abs(centre.red() - colour.red()) <= 12
                                   && std::abs(centre.green() - colour.green()) <= 12
                                   && std::abs(centre.blue() - colour.blue()) <= 12;
        EXPECT_EQ(looksLikeMark, c.embedded);
        if (!c.embedded) {
            // With the embedded picture ignored, the colours must be the ordinary palette applied
            // to the 8-bit image.
            EXPECT_EQ(InfraredImageTestAccess::rgb(image),
                      paletteColoured(InfraredImageTestAccess::y8(image), LoadPaletteData::getModelPaletteType(model),
                                      image.getDisplayParam().palette_index));
        }
    }
}

// The file brings its own colour table. Each 8-bit value then picks an entry of that table
// directly, in place of a built-in palette.
TEST_F(FloatBlockLoad, CustomColourList)
{
    InfraredImageDisplayParam display;
    display.custom_palette = true;
    // More entries than a palette has: only the first 256 count.
    for (int i = 0; i < 300; ++i) {
        // Entry 100 is red 100, green 155 and blue 700 % 256 = 188. From entry 256 on the values
        // repeat from the start, since all three wrap at 256.
        PaletteColor c;
        c.red = uchar(i);
        c.green = uchar(255 - (i % 256));
        c.blue = uchar((i * 7) % 256);
        c.alpha = 255;
        display.custom_colors.append(c);
    }
    display.custom_key_colors.append(display.custom_colors.first());
    const QJsonObject document{{"palette_param", FloatBlockJson::paletteToJson(display, 0)}};
    const QString path = pathOf("custom.jpg");
    ASSERT_TRUE(writeBlock(path, blockOf(QStringLiteral("FV-640"), document)));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    const InfraredImageDisplayParam d = image.getDisplayParam();
    EXPECT_TRUE(d.custom_palette);
    // The list is kept in full with its 300 entries, although an 8-bit value can't reach past
    // entry 255.
    EXPECT_EQ(d.custom_colors.size(), 300);
    EXPECT_EQ(d.custom_key_colors.size(), 1);
    const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
    const std::vector<uchar> rgb = InfraredImageTestAccess::rgb(image);
    ASSERT_EQ(rgb.size(), y8.size() * 4);
    // Not a flat picture.
    EXPECT_NE(*std::min_element(y8.begin(), y8.end()), *std::max_element(y8.begin(), y8.end()));
    for (size_t i = 0; i < y8.size(); ++i) {
        // The index is at most 255 and so lies inside the 300 entries. The bytes follow in the
        // order blue, green, red, alpha.
        const PaletteColor &c = display.custom_colors[y8[i]];
        ASSERT_EQ(rgb[4 * i], c.blue) << i;
        ASSERT_EQ(rgb[4 * i + 1], c.green) << i;
        ASSERT_EQ(rgb[4 * i + 2], c.red) << i;
        ASSERT_EQ(rgb[4 * i + 3], c.alpha) << i;
    }
}

// A second set of measuring values may stand beside the main one. State 0 means there is none, 1
// that it equals the image's own values and 2 that it differs. In state 2 alone the temperatures
// are recomputed, and the statistics must follow them.
TEST_F(FloatBlockLoad, SecondaryParameters)
{
    // A model whose temperatures the correction recomputes for a new emissivity.
    const QString model = QStringLiteral("HU268V");
    const FloatBlock scene = ImageKindScene::floatBlock(kWidth, kHeight);
    // Cut to whole percent in the same way as the load does it. A different rounding could turn
    // the equal case into a different one.
    const int emiss = int(scene.emissivity * 100.0f);
    const int distance = 20;
    const int reflected = 210;

    struct Case
    {
        const char *name;
        bool present;
        int emiss;
        int state;
    };
    // The equal case repeats emissivity, distance, humidity and reflected temperature of the
    // image. The different case changes the emissivity to 80 and leaves the rest.
    for (const Case c : {Case{"none", false, 0, 0}, Case{"equal", true, emiss, 1}, Case{"different", true, 80, 2}}) {
        SCOPED_TRACE(c.name);
        IMAGE_MEASURE_PARAM measure;
        measure.distance = distance;
        QJsonObject document{{"measure_param", measureJson(measure, InfraredImageInfo())}};
        if (c.present)
            document.insert("secondary_measure_param",
                            QJsonObject{{"emiss", c.emiss}, {"emiss_type", 4}, {"distance", distance},
                                        {"humidity", 55}, {"reflect_temp", reflected}});
        const FloatBlock block = blockOf(model, document);
        const QString path = pathOf(QStringLiteral("secondary-%1.jpg").arg(c.name));
        ASSERT_TRUE(writeBlock(path, block));

        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openPicture());
        const SecondaryMeasureParam sec = image.getImageParam().secondary_param;
        EXPECT_EQ(sec.state, c.state);
        const std::vector<float> stored = blockTemperatures(block);
        const std::vector<float> current = temperaturesOf(image);
        // In states 0 and 1 the temperatures must be the stored ones exactly, without a trip
        // through the correction.
        if (c.state != 2) {
            EXPECT_EQ(current, stored);
            continue;
        }
        EXPECT_EQ(sec.emiss, 80);
        EXPECT_EQ(sec.emiss_type, 4);
        // The secondary group written above has no such key, so the value has to match that of the
        // main parameters.
        EXPECT_EQ(sec.optical_transmittance, image.getMeasureParam().optical_transmittance);
        std::vector<float> expected(stored.size());
        TempCorrectionParam correction{};
        // Old and new values go in as pairs, in units other than the file's: 80 percent becomes
        // 0.8, distance 20 becomes 2.0 and the reflected 210 becomes 21.0. Just the emissivity
        // differs within its pair.
        getNewTemperatureFrame_dll("HU268V", expected.data(), stored.data(), int(stored.size()),
                                   float(emiss) / 100.0f, 0.8f, 2.0f, 2.0f, 21.0f, 21.0f, &correction);
        EXPECT_EQ(current, expected);
        // If the correction changed nothing, the equality above would hold for an image that had
        // skipped it.
        EXPECT_NE(current, stored);
        EXPECT_EQ(image.getTemperatureStatistics().max_temp, *std::max_element(expected.begin(), expected.end()));
    }
}

// All three blobs of the raw route are present and the model supports it, so the frame's length is
// the one reason left for taking the temperatures.
TEST_F(FloatBlockLoad, RawFrameKeepsWholeValuesOnly)
{
    const ImageKindScene::TcoreBlobs blobs = ImageKindScene::tcoreBlobs(8000, 50.0f);
    QJsonObject measure = measureJson(IMAGE_MEASURE_PARAM(), InfraredImageInfo());
    FloatBlockJson::putBlob(measure, "curveBase64", blobs.curve);
    FloatBlockJson::putBlob(measure, "tcoreMtParamBase64", blobs.measure);
    QJsonObject others;
    FloatBlockJson::putBlob(others, "tcoreConfig", blobs.config);
    QJsonObject document{{"measure_param", measure}, {"otherInfos", others}};
    // Seven bytes make three values, low byte first, and the seventh is dropped: 01 02 becomes
    // 0x0201.
    const QByteArray seven("\x01\x02\x03\x04\x05\x06\x07", 7);
    FloatBlockJson::putBlob(document, "y16Data", seven);
    const QString model = QStringLiteral("KAW864");
    const FloatBlock block = blockOf(model, document);
    const QString path = pathOf("odd.jpg");
    ASSERT_TRUE(writeBlock(path, block));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    EXPECT_EQ(InfraredImageTestAccess::y16(image), (std::vector<qint16>{0x0201, 0x0403, 0x0605}));
    // Three values are not a frame: the temperatures are mapped.
    float maxT = FLT_MAX;
    float minT = FLT_MIN;
    EXPECT_EQ(InfraredImageTestAccess::y8(image),
              temperatureMapped(model, blockTemperatures(block), FLT_MAX, true, maxT, minT));
}

// The raw frame is mapped when configuration, curve, measurement blob and a complete frame are
// there together. If one of them is missing, the load goes on with the temperatures instead of
// failing.
TEST_F(FloatBlockLoad, RawFrameRouteOrTemperatureRoute)
{
    // A model that maps raw frames itself, outside the temperature library.
    const QString model = QStringLiteral("KAW864");
    const ImageKindScene::TcoreBlobs blobs = ImageKindScene::tcoreBlobs(8000, 50.0f);
    const FloatBlock scene = ImageKindScene::floatBlock(kWidth, kHeight);
    // A full frame has 768 * 2 = 1536 bytes. The short one lacks a single value and has 767 of
    // them.
    const QByteArray frame = y16Of(scene);

    struct Case
    {
        const char *name;
        bool config;
        bool curve;
        bool measure;
        QByteArray y16;
        bool y16Route;
    };
    // After the first case, each one takes away or shortens exactly one of the four inputs.
    const Case cases[] = {
        {"all", true, true, true, frame, true},
        {"no configuration", false, true, true, frame, false},
        {"no curve", true, false, true, frame, false},
        {"no measurement blob", true, true, false, frame, false},
        {"short frame", true, true, true, frame.left(frame.size() - 2), false},
        {"no frame", true, true, true, QByteArray(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject measure = measureJson(IMAGE_MEASURE_PARAM(), InfraredImageInfo());
        if (c.curve)
            FloatBlockJson::putBlob(measure, "curveBase64", blobs.curve);
        if (c.measure)
            FloatBlockJson::putBlob(measure, "tcoreMtParamBase64", blobs.measure);
        QJsonObject others{{"lensID", 1}};
        if (c.config)
            FloatBlockJson::putBlob(others, "tcoreConfig", blobs.config);
        QJsonObject document{{"measure_param", measure}, {"otherInfos", others}};
        FloatBlockJson::putBlob(document, "y16Data", c.y16);
        const FloatBlock block = blockOf(model, document);
        // The same file is written anew in each pass. That works because the image is local to the
        // pass as well and nothing of the former case stays loaded.
        const QString path = pathOf(QStringLiteral("route.jpg"));
        ASSERT_TRUE(writeBlock(path, block));

        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openPictureWithoutAnalyser());
        const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
        const IMAGE_MAPPING_PARAM m = image.getMappingParam();
        if (c.y16Route) {
            const std::vector<qint16> raw = rawValues(frame);
            std::vector<uchar> expected(raw.size(), 0);
            // Bit patterns of the signed 16-bit limits: read as qint16, 0x7FFF is 32767 and 0x8000
            // is -32768. They are held in unsigned variables because the function takes pointers
            // to that type.
            const unsigned short high = 0x7FFF;
            const unsigned short low = 0x8000;
            Y16Mapping_dll("KAW864", raw.data(), expected.data(), kWidth, kHeight, &high, &low, true);
            EXPECT_EQ(y8, expected);
            const IMAGE_MEASURE_TEMP_PARAM s = image.getTemperatureStatistics();
            // The raw mapping gives no temperatures back, so the model stores the extremes of the
            // frame's statistics as its range. On the temperature route it stores what the mapping
            // call left in maxT and minT.
            EXPECT_EQ(m.tmax_mapping, s.max_temp);
            EXPECT_EQ(m.tmin_mapping, s.min_temp);
        } else {
            float maxT = FLT_MAX;
            float minT = FLT_MIN;
            EXPECT_EQ(y8, temperatureMapped(model, blockTemperatures(block), FLT_MAX, true, maxT, minT));
            EXPECT_EQ(m.tmax_mapping, maxT);
            EXPECT_EQ(m.tmin_mapping, minT);
        }
        EXPECT_EQ(InfraredImageTestAccess::rgb(image),
                  paletteColoured(y8, LoadPaletteData::getModelPaletteType(model),
                                  image.getDisplayParam().palette_index));
    }
}

// These models hand the raw frame, the blobs and the header to the temperature library. One of
// them gets an 8-bit image that is coloured with a palette, the other two a finished colour
// picture. The expected results come from calling the library with the same arguments.
TEST_F(FloatBlockLoad, TemperatureLibraryModels)
{
    const FloatBlock scene = ImageKindScene::floatBlock(kWidth, kHeight);
    // Mode 6, header values 12, -2 and 50, lens code -6 (arithmetic shift).
    const QByteArray header = ImageKindScene::y16Header(
        {{154, qint16(0xA123)}, {174, 1234}, {176, -250}, {178, 5099}, {816, 6}});
    // Written as the secondary parameters and expected in the library call as 0.9, 3.0 and 20.0,
    // so this route measures with the secondary values and not with the main ones.
    const int emiss = 90;
    const int distance = 30;
    const int reflected = 200;

    // Writes the file and opens the image that the caller passes in. A failed ASSERT in here
    // leaves just the lambda, so callers have to test HasFatalFailure before they use the image.
    // The file is named after the model, which keeps the three blocks apart.
    auto open = [&](InfraredImage &image, const QString &model, const ImageKindScene::TcoreBlobs &blobs,
                    const QByteArray &frame, const QByteArray &head) {
        QJsonObject measure = measureJson(IMAGE_MEASURE_PARAM(), InfraredImageInfo());
        FloatBlockJson::putBlob(measure, "curveBase64", blobs.curve);
        FloatBlockJson::putBlob(measure, "tcoreMtParamBase64", blobs.measure);
        FloatBlockJson::putBlob(measure, "reverseBase64", blobs.reverse);
        QJsonObject others;
        FloatBlockJson::putBlob(others, "tcoreConfig", blobs.config);
        QJsonObject document{{"measure_param", measure},
                             {"otherInfos", others},
                             {"secondary_measure_param",
                              QJsonObject{{"emiss", emiss}, {"distance", distance}, {"humidity", 55},
                                          {"reflect_temp", reflected}}}};
        FloatBlockJson::putBlob(document, "y16Data", frame);
        FloatBlockJson::putBlob(document, "y16HeadData", head);
        const QString path = pathOf(model + QStringLiteral(".jpg"));
        ASSERT_TRUE(writeBlock(path, blockOf(model, document)));
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openPicture());
    };

    {
        SCOPED_TRACE("lens group model");
        // The blobs are built with the same offset and slope as the frame, 8000 counts and 50 a
        // degree, so that the counts and the curve belong together.
        const ImageKindScene::TcoreBlobs blobs = ImageKindScene::tcoreBlobs(8000, 50.0f);
        const QByteArray frame = y16Of(scene);
        const std::vector<qint16> raw = rawValues(frame);
        InfraredImage image;
        open(image, QStringLiteral("KAN627"), blobs, frame, header);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        std::vector<uchar> expected(raw.size(), 0);
        float maxT = FLT_MAX;
        float minT = FLT_MIN;
        // The frame's length is given in values, the lengths of the blobs and the header in bytes.
        y16MappingWithTcore_dll("KAN627", expected.data(), &maxT, &minT, true, kWidth, kHeight, raw.data(),
                                int(raw.size()), blobs.config.constData(), blobs.config.size(),
                                blobs.curve.constData(), blobs.curve.size(), blobs.measure.constData(),
                                blobs.measure.size(), blobs.reverse.constData(), blobs.reverse.size(),
                                header.constData(), header.size(), 0.9f, 3.0f, 20.0f);
        const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
        EXPECT_EQ(y8, expected);
        EXPECT_NE(*std::min_element(y8.begin(), y8.end()), *std::max_element(y8.begin(), y8.end()));
        EXPECT_EQ(image.getMappingParam().tmax_mapping, maxT);
        EXPECT_EQ(image.getMappingParam().tmin_mapping, minT);
        // Shows that the call replaced the FLT_MAX it started with by a temperature of the scene's
        // size; without this, two untouched start values would compare equal.
        EXPECT_LT(maxT, 100.0f);
        // The header's words are only read for the colour-image models.
        EXPECT_EQ(image.getTcoreConfigType(), -1);
        // The header in this file does hold 1234 at that place, so the 0 shows that it was left
        // unread for this model.
        EXPECT_EQ(image.getMeasureParam().head_value_174, 0);
        EXPECT_EQ(InfraredImageTestAccess::rgb(image),
                  paletteColoured(y8, LoadPaletteData::getModelPaletteType(QStringLiteral("KAN627")),
                                  image.getDisplayParam().palette_index));
    }

    // A scene ten times hotter in raw counts, so that it spans the colour modes' ranges.
    const ImageKindScene::TcoreBlobs hotBlobs = ImageKindScene::tcoreBlobs(8000, 20.0f);
    // A pixel of 30 degrees becomes 300 degrees and 8000 + 6000 = 14000 counts. At 50 counts a
    // degree, a pixel of 50 degrees would reach 33000 and overflow the signed 16 bits; at 20 it
    // stays at 18000. The blobs use the same 20.
    const QByteArray hotFrame = y16Of(scene, 20.0f, 10.0f);
    const std::vector<qint16> hotRaw = rawValues(hotFrame);
    {
        SCOPED_TRACE("colour-image model");
        InfraredImage image;
        open(image, QStringLiteral("KAY423"), hotBlobs, hotFrame, header);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_TRUE(image.isOpened());
        EXPECT_EQ(image.getTcoreConfigType(), 6);
        const IMAGE_MEASURE_PARAM m = image.getMeasureParam();
        EXPECT_EQ(m.head_value_174, 12);
        EXPECT_EQ(m.head_value_176, -2);
        EXPECT_EQ(m.head_value_178, 50);
        EXPECT_EQ(m.lens_code, -6);
        EXPECT_EQ(image.getImageInfo().tcore_type, 6);

        std::vector<uchar> expected(hotRaw.size() * 4, 0);
        float maxT = 0.0f;
        float minT = 0.0f;
        // A start value unlike a plain zero, so that an unset ratio on either side shows up in the
        // comparison below.
        float ratio = -7.0f;
        // After the three measuring values come the mode 6, the lens code -6 and the header values
        // -2, 12 and 50. The value of place 176 stands before that of place 174, an order that is
        // easy to mix up.
        y16MappingWithTcoreToRgb_dll("KAY423", expected.data(), &maxT, &minT, kWidth, kHeight, hotRaw.data(),
                                     int(hotRaw.size()), hotBlobs.config.constData(), hotBlobs.config.size(),
                                     hotBlobs.curve.constData(), hotBlobs.curve.size(),
                                     hotBlobs.measure.constData(), hotBlobs.measure.size(),
                                     hotBlobs.reverse.constData(), hotBlobs.reverse.size(), header.constData(),
                                     header.size(), 0.9f, 3.0f, 20.0f, 6, -6, -2, 12, 50,
                                     image.getDisplayParam().palette_index, &ratio);
        const QImage picture = image.getInfraredImage();
        ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
        // The library's picture has three bytes a pixel in rows of 96 bytes, so it fills just part
        // of the buffer. This QImage borrows the memory, and rgbSwapped() returns a picture of its
        // own with red and blue exchanged.
        const QImage expectedPicture =
            QImage(expected.data(), kWidth, kHeight, kWidth * 3, QImage::Format_RGB888).rgbSwapped();
        EXPECT_EQ(picture, expectedPicture);
        // Guards against two blank pictures that would compare equal.
        EXPECT_NE(picture.pixel(0, 0), picture.pixel(kWidth / 2, kHeight / 2));
        // Mode 6's range.
        EXPECT_EQ(image.getMappingParam().tmax_mapping, 650.0f);
        EXPECT_EQ(image.getMappingParam().tmin_mapping, 250.0f);
        EXPECT_EQ(image.getCentreRatio(), ratio);
        // No palette step and no 8-bit image on this route.
        const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
        EXPECT_TRUE(std::all_of(y8.begin(), y8.end(), [](uchar v) { return v == 0; }));
        EXPECT_EQ(InfraredImageTestAccess::paletteFamily(image), 0);

        // A remap reproduces the picture.
        image.setMappingParam(image.getMappingParam());
        EXPECT_EQ(image.getInfraredImage(), expectedPicture);
    }
    {
        SCOPED_TRACE("colour-image model with a short header");
        InfraredImage image;
        // The 100 bytes left end before the places read above, of which the first is 154. The load
        // still succeeds: no mode is reported (-1), the header values stay 0 and the picture is
        // made with mode 9.
        open(image, QStringLiteral("YR396"), hotBlobs, hotFrame, header.left(100));
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_EQ(image.getTcoreConfigType(), -1);
        EXPECT_EQ(image.getImageInfo().tcore_type, 9);
        EXPECT_EQ(image.getMeasureParam().lens_code, 0);
        EXPECT_EQ(image.getMeasureParam().head_value_176, 0);
        EXPECT_EQ(image.getInfraredImage().size(), QSize(kWidth, kHeight));
        // Mode 9's range.
        EXPECT_EQ(image.getMappingParam().tmax_mapping, 650.0f);
        EXPECT_EQ(image.getMappingParam().tmin_mapping, 150.0f);
    }
}

// The block's distance is a whole number that the load scales by model, while a distance in the
// JSON is taken as it stands. The three loaders have to agree on the result.
TEST_F(FloatBlockLoad, DistanceScale)
{
    struct Case
    {
        const char *model;
        QJsonValue jsonDistance; // undefined: key absent
        int expected;
    };
    // The block holds 25: FV-640 multiplies by 10 and gets 250, SV652 by 100 and gets 2500. The 77
    // from the JSON is not scaled, and 2.5 is passed over in favour of the block.
    const Case cases[] = {
        {"FV-640", QJsonValue(QJsonValue::Undefined), 250},
        {"SV652", QJsonValue(QJsonValue::Undefined), 2500},
        {"SV652", QJsonValue(77), 77},
        // A value that is not an integral number keeps the block's distance.
        {"FV-640", QJsonValue(2.5), 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        QJsonObject measure;
        if (!c.jsonDistance.isUndefined())
            measure.insert("distance", c.jsonDistance);
        FloatBlock block = blockOf(QString::fromLatin1(c.model), QJsonObject{{"measure_param", measure}});
        // Set after blockOf, because the scene's block comes with a distance of its own.
        block.distance = 25;
        const QString path = pathOf("distance.jpg");
        ASSERT_TRUE(writeBlock(path, block));
        InfraredImage analysed;
        ASSERT_TRUE(analysed.setFilePath(path));
        ASSERT_TRUE(analysed.openPicture());
        EXPECT_EQ(analysed.getMeasureParam().distance, c.expected);
        // A fresh image for each loader, as a loaded one refuses a second load and would also
        // carry values over.
        InfraredImage shown;
        ASSERT_TRUE(shown.setFilePath(path));
        ASSERT_TRUE(shown.openPictureWithoutAnalyser());
        EXPECT_EQ(shown.getMeasureParam().distance, c.expected);
        InfraredImage params;
        ASSERT_TRUE(params.setFilePath(path));
        ASSERT_TRUE(params.openPictureStaticParam());
        EXPECT_EQ(params.getMeasureParam().distance, c.expected);
    }
}

// The group is present but holds a single key. The two loaders then disagree on what a missing
// stitch type means: -1 after the analysis load and 0 after the load without analysis objects.
TEST_F(FloatBlockLoad, OtherInfosDefaults)
{
    const QString path = pathOf("others.jpg");
    ASSERT_TRUE(writeBlock(path, blockOf(QStringLiteral("FV-640"),
                                         QJsonObject{{"otherInfos", QJsonObject{{"stitchGroup", "g"}}}})));
    InfraredImage analysed;
    ASSERT_TRUE(analysed.setFilePath(path));
    ASSERT_TRUE(analysed.openPicture());
    EXPECT_EQ(analysed.getOtherInfos().stitchType, -1);
    EXPECT_EQ(analysed.getOtherInfos().stitchIndex, 0);
    EXPECT_EQ(analysed.getOtherInfos().lensID, -1);
    InfraredImage shown;
    ASSERT_TRUE(shown.setFilePath(path));
    ASSERT_TRUE(shown.openPictureWithoutAnalyser());
    EXPECT_EQ(shown.getOtherInfos().stitchType, 0);
    EXPECT_EQ(shown.getOtherInfos().stitchGroup, QStringLiteral("g"));

    // Without the group the fields keep what they held.
    ASSERT_TRUE(writeBlock(path, blockOf(QStringLiteral("FV-640"), QJsonObject())));
    shown.closePicture();
    ASSERT_TRUE(shown.openPicture());
    // The analysis load gave -1 for a group without this key. The 0 left over from the former load
    // shows that its defaults apply just when the group exists, and that closing the picture does
    // not reset these fields.
    EXPECT_EQ(shown.getOtherInfos().stitchType, 0);
    EXPECT_EQ(shown.getOtherInfos().stitchGroup, QStringLiteral("g"));
}

// The visible picture is found by its file name alone: the prefix is exchanged and the number
// kept. A companion that is missing or can't be decoded must not make the infrared load fail.
TEST_F(FloatBlockLoad, VisibleCompanion)
{
    const QByteArray visible = solidJpeg(40, 30, QColor(10, 120, 30));
    QByteArray damagedPng;
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QBuffer buffer(&damagedPng);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // A PNG signature takes 8 bytes and the header chunk 25, so the first 40 bytes still
        // identify the format and the size but hold no complete pixel data.
        damagedPng = damagedPng.left(40);
    }
    struct Case
    {
        const char *name;
        const char *companion; // nullptr: none written
        QByteArray content;
        int hasVisible;
        QSize size;
    };
    const Case cases[] = {
        {"IRI_0001.jpg", "VIS_0001.jpg", visible, 1, QSize(40, 30)},
        {"SRIR_0002.jpg", "SRVI_0002.jpg", visible, 1, QSize(40, 30)},
        {"PIR_0003.jpg", "PVI_0003.jpg", visible, 1, QSize(40, 30)},
        // Case matters.
        {"irI_0004.jpg", "VIS_0004.jpg", visible, 0, QSize(0, 0)},
        {"IRI_0005.jpg", nullptr, QByteArray(), 0, QSize(0, 0)},
        {"IRI_0006.jpg", "VIS_0006.jpg", QByteArray("not a picture at all"), 0, QSize(0, 0)},
        // Recognised but unreadable: no visible picture is claimed.
        {"IRI_0007.jpg", "VIS_0007.jpg", damagedPng, 0, QSize(0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeBlock(path, ImageKindScene::floatBlock(kWidth, kHeight)));
        if (c.companion) {
            // The file closes at the end of this block and so is fully written before the load
            // looks for it.
            QFile file(pathOf(QString::fromLatin1(c.companion)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openPictureWithoutAnalyser());
        const InfraredImageInfo info = image.getImageInfo();
        EXPECT_EQ(info.has_visible, c.hasVisible);
        // The visible picture keeps its own 40 x 30 and is not fitted to the 32 x 24 frame.
        // Without one, both the picture and the recorded sides are 0 x 0.
        EXPECT_EQ(image.getVisibleImage().size(), c.size);
        EXPECT_EQ(QSize(info.vl_width, info.vl_height), c.size);
        EXPECT_EQ(image.getVisibleImageSize() > 0, c.hasVisible == 1);
    }
}

// The block and its JSON are read one after the other, and the loaders differ in whether they need
// the second. The analysis load fails without it, the other two go on with the block's values.
TEST_F(FloatBlockLoad, UnreadableJsonPerLoader)
{
    const QString model = QStringLiteral("FV-640");
    FloatBlock block = ImageKindScene::floatBlock(kWidth, kHeight);
    // Cut off inside two open objects. The 70 in it must not be picked up: the distance stays at
    // the block's 20.
    block.json = "{\"measure_param\": {\"distance\": 70";
    const QString path = pathOf("broken-json.jpg");
    ASSERT_TRUE(writeBlock(path, block));

    // The analysis load needs the document; the block's values are in place.
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    EXPECT_FALSE(image.openPicture());
    EXPECT_FALSE(image.isOpened());
    // The load has failed, yet kind, width, model and measuring values are filled in, because the
    // block is read before the JSON. Only isOpened tells whether the picture can be used.
    EXPECT_EQ(image.getPictureKind(), 1);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.image_info.ir_width, kWidth);
    EXPECT_EQ(p.image_info.camera_model, model);
    EXPECT_EQ(p.measure_param.distance, 20);
    EXPECT_EQ(p.measure_param.emiss, int(block.emissivity * 100.0f));

    // The full load goes on from the block alone.
    ASSERT_TRUE(image.openPictureWithoutAnalyser());
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(temperaturesOf(image), blockTemperatures(block));
    float maxT = FLT_MAX;
    float minT = FLT_MIN;
    const std::vector<uchar> y8 = temperatureMapped(model, blockTemperatures(block), FLT_MAX, true, maxT, minT);
    EXPECT_EQ(InfraredImageTestAccess::y8(image), y8);
    EXPECT_EQ(InfraredImageTestAccess::rgb(image),
              paletteColoured(y8, LoadPaletteData::getModelPaletteType(model), p.display_param.palette_index));

    InfraredImage params;
    ASSERT_TRUE(params.setFilePath(path));
    EXPECT_TRUE(params.openPictureStaticParam());
    EXPECT_EQ(params.getMeasureParam().distance, 20);
}

// Covers a wrong block offset, a width of zero and a second load of an image already open. A
// failed load must leave the image closed, and a refused one must leave the loaded picture as it
// was.
TEST_F(FloatBlockLoad, FailuresLeaveTheImageClosed)
{
    const FloatBlock block = ImageKindScene::floatBlock(kWidth, kHeight);
    const QString path = pathOf("bad.jpg");
    ASSERT_TRUE(writeBlock(path, block));
    // A block offset that puts the width beyond the file.
    {
        QFile file(path);
        // ReadWrite keeps the file's content; WriteOnly alone would empty it, and both the size
        // and the patch below rely on it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The file's last 20 bytes begin with the block's offset as a 32-bit number. The new value
        // points at the byte just before them, where no block can start.
        const qint32 bad = qint32(file.size() - 21);
        file.seek(file.size() - 20);
        file.write(reinterpret_cast<const char *>(&bad), 4);
    }
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    EXPECT_FALSE(image.openPicture());
    EXPECT_FALSE(image.openPictureWithoutAnalyser());
    EXPECT_FALSE(image.isOpened());
    // The width of an image that has not been read is -1, not 0, which matters to code that sizes
    // buffers from it.
    EXPECT_EQ(image.getWidth(), -1);

    // Width 0.
    const QString zero = pathOf("zero.jpg");
    QByteArray content = ImageKindScene::pictureJpeg(kWidth, kHeight);
    // The block follows directly on the JPEG, so its offset is the JPEG's length. This has to be
    // taken before content is replaced by the complete file.
    const qint32 offset = content.size();
    {
        FloatBlock one = block;
        // A valid block of one pixel with its one temperature, so that the patched width is the
        // single thing wrong with the file.
        one.width = 1;
        one.height = 1;
        one.temperatures = QVector<float>(1, 20.0f);
        content = one.buildContent(content);
        // Patch the width to 0 in place.
        content[offset + 2] = 0;
        content[offset + 3] = 0;
        QFile file(zero);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    InfraredImage zeroImage;
    ASSERT_TRUE(zeroImage.setFilePath(zero));
    EXPECT_FALSE(zeroImage.openPicture());
    EXPECT_FALSE(zeroImage.openPictureWithoutAnalyser());
    EXPECT_FALSE(zeroImage.isOpened());

    // A loaded picture is not loaded again, by the dispatch or directly.
    const QString good = pathOf("good.jpg");
    ASSERT_TRUE(writeBlock(good, block));
    InfraredImage loaded;
    ASSERT_TRUE(loaded.setFilePath(good));
    ASSERT_TRUE(loaded.openPicture());
    EXPECT_FALSE(loaded.openPicture());
    EXPECT_FALSE(loaded.openPictureWithEletric(path));
    EXPECT_FALSE(loaded.openEletricPictureWithoutAnalyser(path));
    // The refused calls must not touch the image: it is still open and its temperatures are those
    // of the good file.
    EXPECT_TRUE(loaded.isOpened());
    EXPECT_EQ(temperaturesOf(loaded), blockTemperatures(block));

    // After closing, a load starts afresh.
    loaded.closePicture();
    // The file path outlives closing, so the next load needs no new setFilePath, and it may use
    // another loader than the first.
    EXPECT_FALSE(loaded.isOpened());
    ASSERT_TRUE(loaded.openPictureWithoutAnalyser());
    EXPECT_EQ(temperaturesOf(loaded), blockTemperatures(block));
}
