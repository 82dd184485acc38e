// Full and analysis loads of protobuf-record pictures, opened through the
// image's own entry points from files written by the record writer.

#include "imagetestsupport.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Palette/loadpalettedata.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <QModuleMeasure.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Record = QivraProto::QivraIrImageData;

// Each value selects one image entry point in load(). Tests that loop over several values check
// that the entry points agree on what they read from the same file.
enum class Load { Parameters, Full, Analysis };

// Gives SCOPED_TRACE a readable label, so a failure inside a loop over loads tells which entry
// point was running. Analysis is handled by the default branch, which also ensures that every path
// returns a string.
const char *loadName(Load how)
{
    switch (how) {
    case Load::Parameters:
        return "parameter-only";
    case Load::Full:
        return "full";
    default:
        return "analysis";
    }
}

// Runs the chosen entry point and passes on its success flag. No path is passed here, so the image
// must already have one from setFilePath. A new Load value without its own case would silently run
// openPicture.
bool load(InfraredImage &image, Load how)
{
    switch (how) {
    case Load::Parameters:
        return image.openPictureStaticParam();
    case Load::Full:
        return image.openPictureWithoutAnalyser();
    default:
        return image.openPicture();
    }
}

// Decodes the stored frame as signed 16-bit little-endian values, whatever the byte order of the
// host. A 32 by 24 picture has 768 pixels in 1536 bytes. An odd last byte would be dropped by the
// division, so the read never passes the end of the string.
std::vector<int16_t> frameOf(const Record &record)
{
    const std::string &bytes = record.imagemeasuredata().bufferarray();
    std::vector<int16_t> frame(bytes.size() / 2);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(bytes.data()) + i * 2);
    return frame;
}

// Appends one analysis object with fixed measuring and alarm values, which AnalysisObjects later
// compares field by field. The default distance of 0 stands for "no distance of its own", in which
// case the image's distance is expected after loading.
void addObject(Record &record, int type, int showType, std::vector<std::pair<int, int>> points,
               int distance = 0)
{
    auto *a = record.mutable_imagebaseinfo()->add_analyserlist();
    // The new entry is already in the list here, so the count includes it and names start at obj1.
    // The third call on a record gives obj3.
    a->set_name("obj" + std::to_string(record.imagebaseinfo().analyserlist_size()));
    a->set_analysertype(type);
    a->set_showtype(showType);
    a->set_emiss(90);
    a->set_distance(distance);
    a->set_humidity(40);
    a->set_reflectt(230);
    a->set_alarmtype(2);
    a->set_alarmmaxt(650);
    a->set_alarmavgt(450);
    a->set_alarmmint(150);
    for (const auto &p : points) {
        auto *point = a->add_anapoints();
        point->set_pointx(p.first);
        point->set_pointy(p.second);
    }
}

// The curve conversion of a record made by qivraCurveRecord, built from the
// record's own fields rather than from the image.
struct CurveReference
{
    // Holds all curves of the record back to back. The number of curves is not kept, but is worked
    // out as the total size divided by the length of one curve.
    std::vector<uint16_t> curve;
    int length = 0;
    int family = 1;
    bool high = false;
    ParaConfig config{};
    MeasureTempParam camera{};

    // Fills the members in the order the conversion needs them: curve data and its length first,
    // then the camera values from the JSON text, then the configuration built from focus,
    // distances and JSON. A key missing from the JSON reads as 0, so a misspelt name shows up as
    // wrong temperatures and not as an error.
    CurveReference(const Record &record, int curveFamily)
        : family(curveFamily)
    {
        const auto &m = record.imagemeasuredata();
        curve.resize(m.curvearray().size() / 2);
        for (size_t i = 0; i < curve.size(); ++i)
            curve[i] = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(m.curvearray().data()) + i * 2);
        // The record gives the curve length in bytes and each entry takes two, so half of it is
        // the number of entries per curve. It must not be zero, because temperature() and rawOf()
        // divide by it.
        length = m.curvelength() / 2;
        // Any range other than 0 selects the high-temperature conversion, both in temperature()
        // and in rawOf().
        high = m.measurerange() != 0;
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(m.measuretempparamjsonstring())).object();
        camera.ucMtVersion = json.value("ucMtVersion").toInt();
        camera.fNearKf = float(json.value("fNearKf").toDouble());
        camera.fFarKf = float(json.value("fFarKf").toDouble());
        camera.fRealDistance = float(json.value("fRealDistance").toDouble());
        // SetParaConfig_dll takes the focus entries as unsigned integers, so their four bytes are
        // copied unchanged instead of being converted by value. At most ten entries fit, and those
        // not filled stay zero.
        unsigned int focus[10] = {};
        for (int i = 0; i < m.focusarray_size() && i < 10; ++i)
            std::memcpy(&focus[i], &m.focusarray().Get(i), sizeof(float));
        // Just the first distancelength() entries take part in the search for the largest and
        // smallest. That count must be at least 1 and no more than the number stored, since an
        // empty range has no element to dereference.
        const auto distances = m.distancearray();
        const float far = *std::max_element(distances.begin(), distances.begin() + m.distancelength());
        const float near = *std::min_element(distances.begin(), distances.begin() + m.distancelength());
        SetParaConfig_dll(&config, focus, uchar(m.focuslength()), far, near,
                          float(json.value("fMinTemp").toDouble()), float(json.value("fMaxTemp").toDouble()),
                          float(json.value("fEmissivity").toDouble()), float(json.value("fReflectivity").toDouble()),
                          float(json.value("fTransmittance").toDouble()), family);
    }

    // Converts one raw pixel with the same library routines for both ranges, so tests can demand
    // exact equality with the image's values and need no tolerance.
    float temperature(int16_t raw) const
    {
        auto convert = high ? GetHighTemperature_dll : GetLowTemperature_dll;
        // The raw value is stored signed but converted as unsigned: -1 in the frame is looked up
        // as 65535.
        return convert(quint16(raw), curve.data(), length, uchar(curve.size() / size_t(length)), config, camera,
                       config, family);
    }

    // The reverse of temperature(), used to turn a manual temperature range into the raw limits
    // that the 8-bit mapping takes. The range is passed here as a 1 or 0 argument and not by
    // choosing another function.
    int16_t rawOf(float temperature) const
    {
        return ReverseCalculationLsb_dll(temperature, curve.data(), length, high ? 1 : 0,
                                         uchar(curve.size() / size_t(length)), camera, config, family);
    }
};

// Encodes a single-colour picture as PNG in memory. The buffer writes straight into the byte
// array, so the array holds the complete file once save returns.
QByteArray encodedPicture(int width, int height, Qt::GlobalColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return out;
}

// Adds writing a record to a named file and opening an image from it. Both steps go through real
// files, so each test covers the reading of the file as well as the use of the record.
class LoadRecord : public ImageTest
{
protected:
    // Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot be used in a
    // function that returns a path. After a failed write the test therefore goes on and fails
    // again at the load.
    QString write(const QString &name, const Record &record)
    {
        const QString path = pathOf(name);
        const int w = record.imagebaseinfo().irwidth();
        const int h = record.imagebaseinfo().irheight();
        // The surrounding JPEG is at least 8 by 8 whatever the record says. That lets the refused
        // case with a width of 0 still be written as a file, so that the loader, not the writer,
        // has to reject it.
        EXPECT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(qMax(w, 8), qMax(h, 8)), record));
        return path;
    }

    // A fresh image opened by one of the three entry points.
    bool open(InfraredImage &image, const QString &path, Load how)
    {
        // The path comes first, and the entry point does not run if setting it fails. A false
        // result can therefore come from either step.
        return image.setFilePath(path) && load(image, how);
    }
};

TEST_F(LoadRecord, EveryLoadStoresTheParametersAlike)
{
    struct Case
    {
        const char *model;
        int distance; // for a record distance of 3.25 m
    };
    // The first two models store the distance in hundredths of a metre, so 3.25 becomes 325. The
    // last stores tenths, so 3.25 becomes 32.5 and the half is lost, leaving 32.
    const Case cases[] = {{"KAW663", 325}, {"SV652", 325}, {"Q-MODEL", 32}};
    for (const Case &c : cases) {
        Record record = ImageKindScene::qivraCurveRecord(32, 24, QString::fromLatin1(c.model));
        auto *base = record.mutable_imagebaseinfo();
        base->set_distance(3.25f);
        base->set_emisstype(4.0f);
        base->set_paletteindex(3);
        base->set_starlevel(2);
        base->set_textnotes("note text");
        base->set_gpson(true);
        const QString path = write(QStringLiteral("%1.jpg").arg(QString::fromLatin1(c.model)), record);
        for (Load how : {Load::Parameters, Load::Full, Load::Analysis}) {
            SCOPED_TRACE(std::string(c.model) + " " + loadName(how));
            InfraredImage image;
            ASSERT_TRUE(open(image, path, how));
            // A parameter-only load succeeds without marking the image as opened, while the other
            // two leave it open.
            EXPECT_EQ(image.isOpened(), how != Load::Parameters);
            EXPECT_EQ(image.getPictureKind(), 0);
            const IMAGE_PARAMETERS p = image.getImageParam();
            EXPECT_EQ(p.measure_param.distance, c.distance);
            EXPECT_EQ(p.measure_param.ambient_temp, 235);
            EXPECT_EQ(p.measure_param.emiss, 95);
            EXPECT_EQ(p.measure_param.emiss_type, 4);
            EXPECT_EQ(p.measure_param.humidity, 55);
            EXPECT_EQ(p.measure_param.reflect_temp, 210);
            EXPECT_EQ(p.image_info.fov, 25);
            EXPECT_EQ(p.image_info.ir_width, 32);
            EXPECT_EQ(p.image_info.ir_height, 24);
            EXPECT_EQ(p.image_info.camera_model, QString::fromLatin1(c.model));
            EXPECT_EQ(p.image_info.manufacturer, QStringLiteral("Fervista Test Works"));
            EXPECT_EQ(p.image_info.serial_number, QStringLiteral("QSN-7781"));
            EXPECT_EQ(p.image_info.month, 5);
            EXPECT_EQ(p.image_info.minute, 30);
            EXPECT_FLOAT_EQ(p.image_info.temp_range_max, 150.0f);
            EXPECT_FLOAT_EQ(p.image_info.temp_range_min, -20.0f);
            EXPECT_EQ(p.image_info.has_gps, 1);
            // The expected value is widened from float, because 41.9 as a float differs from 41.9
            // as a double by far more than EXPECT_DOUBLE_EQ allows.
            EXPECT_DOUBLE_EQ(p.image_info.latitude, double(41.9f));
            // The record's palette number 3 is translated per model on loading, so the expectation
            // goes through the same translation instead of comparing with 3.
            EXPECT_EQ(p.display_param.palette_index,
                      LoadPaletteData::unmapPaletteIndex(QString::fromLatin1(c.model), 3));
            EXPECT_EQ(p.display_param.important_level, 2);
            EXPECT_EQ(p.display_param.text_note, QStringLiteral("note text"));
        }
    }
}

// Covers floats that have no integer equivalent: not-a-number, infinity, and values beyond the
// 32-bit range such as -3e9, which lies below -2147483648. Casting these directly is undefined in
// C++, so each must become 0 without making the load fail.
TEST_F(LoadRecord, UnconvertibleValuesReadAsZero)
{
    Record record = ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("KAW663"));
    auto *base = record.mutable_imagebaseinfo();
    base->set_distance(std::numeric_limits<float>::quiet_NaN());
    base->set_ambienttemp(1e30f);
    base->set_reflecttemp(-3e9f);
    base->set_emiss(std::numeric_limits<float>::infinity());
    base->set_lensdegree(std::numeric_limits<float>::quiet_NaN());
    const QString path = write(QStringLiteral("nan.jpg"), record);
    for (Load how : {Load::Parameters, Load::Full, Load::Analysis}) {
        SCOPED_TRACE(loadName(how));
        InfraredImage image;
        ASSERT_TRUE(open(image, path, how));
        const IMAGE_PARAMETERS p = image.getImageParam();
        EXPECT_EQ(p.measure_param.distance, 0);
        EXPECT_EQ(p.measure_param.ambient_temp, 0);
        EXPECT_EQ(p.measure_param.reflect_temp, 0);
        EXPECT_EQ(p.measure_param.emiss, 0);
        EXPECT_EQ(p.image_info.fov, 0);
        // An ordinary field in the same record keeps its value, so a bad number resets its own
        // field and not the whole parameter set.
        EXPECT_EQ(p.measure_param.humidity, 55);
    }
}

// A 120 by 90 frame becomes 360 by 270. Size, raw frame, object points and temperatures must all
// move to the larger grid together, or points would lie on the wrong pixels.
TEST_F(LoadRecord, SmallestSensorsAreEnlargedThreeTimes)
{
    Record record = ImageKindScene::qivraCurveRecord(120, 90, QStringLiteral("HU132"));
    addObject(record, 1, 0, {{10, 20}});
    addObject(record, 2, 0, {{1, 2}, {30, 40}});
    const Record stored = record;
    const QString path = write(QStringLiteral("hu132.jpg"), record);

    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Analysis));
    EXPECT_EQ(image.getWidth(), 360);
    EXPECT_EQ(image.getHeight(), 270);
    EXPECT_TRUE(InfraredImageTestAccess::upscaled(image));

    // The frame is the record's one enlarged (rows, then columns), and the
    // record's frame is kept for saving.
    const std::vector<int16_t> small = frameOf(stored);
    EXPECT_EQ(InfraredImageTestAccess::smallY16(image), small);
    std::vector<uint16_t> enlarged(360 * 270);
    // The size is passed as height 90 and then width 120, the reverse of the order used elsewhere
    // in this test. Swapping them would scramble the rows without changing the total size.
    image_resize_dll(enlarged.data(), small.data(), 90, 120, 3);
    std::vector<int16_t> y16(360 * 270);
    ASSERT_TRUE(image.getY16Data(y16.data()));
    // The image returns signed values and the resize routine unsigned ones. Without the cast a raw
    // value of -1 would be compared with 65535 and count as different, although the bits are
    // equal.
    EXPECT_TRUE(std::equal(y16.begin(), y16.end(), enlarged.begin(),
                           [](int16_t a, uint16_t b) { return quint16(a) == b; }));

    const QList<Analyser_T> objects = image.getAnalysers().values();
    ASSERT_EQ(objects.size(), 2);
    // Stored points are in the small frame's coordinates and are multiplied by 3: (10, 20) becomes
    // (30, 60), and (30, 40) below becomes (90, 120).
    EXPECT_EQ(objects[0].point, QList<QPoint>({QPoint(30, 60)}));
    EXPECT_EQ(objects[1].point, QList<QPoint>({QPoint(3, 6), QPoint(90, 120)}));

    // Curve temperatures over the enlarged frame.
    const CurveReference reference(stored, 3);
    std::vector<float> temps(360 * 270);
    ASSERT_TRUE(image.getTemperatureData(temps.data()));
    // Every 97th pixel is enough here and keeps the test short. As 97 shares no factor with the
    // width of 360, the samples wander over the columns instead of staying in a few of them.
    for (size_t i = 0; i < temps.size(); i += 97)
        ASSERT_EQ(temps[i], reference.temperature(y16[i])) << "pixel " << i;
}

// One image object is used for two files in a row without closing it. This works because
// parameter-only loads do not leave the image open.
TEST_F(LoadRecord, ParameterLoadTakesTheEnlargementOfItsOwnFile)
{
    const QString enlarged =
        write(QStringLiteral("enlarged.jpg"), ImageKindScene::qivraCurveRecord(40, 30, QStringLiteral("KA132-X")));
    const QString plain =
        write(QStringLiteral("plain.jpg"), ImageKindScene::qivraCurveRecord(40, 30, QStringLiteral("RX05-9")));
    InfraredImage image;
    ASSERT_TRUE(open(image, enlarged, Load::Parameters));
    EXPECT_TRUE(InfraredImageTestAccess::upscaled(image));
    EXPECT_EQ(image.getImageParam().image_info.ir_width, 120);
    // The next file's parameters come with its own flag, not the last one's.
    ASSERT_TRUE(open(image, plain, Load::Parameters));
    EXPECT_FALSE(InfraredImageTestAccess::upscaled(image));
    EXPECT_EQ(image.getImageParam().image_info.ir_width, 40);
}

TEST_F(LoadRecord, ModelRulesChooseEnlargementAndCurveFamily)
{
    struct Case
    {
        const char *model;
        int width;
        int height;
        bool upscaled;
        int family;
    };
    // Neither the model name nor the size decides alone. HU132 is not enlarged at 160 by 120,
    // though it is at 120 by 90 in the test above. Names with the same beginning can differ too:
    // 120*90-268 stays at its size with family 1, while 120*90-04Z is enlarged with family 2.
    // HU132C does not share the family of HU132.
    const Case cases[] = {
        {"HU132", 160, 120, false, 3},      {"120*90-268", 40, 30, false, 1}, {"KA132-X", 40, 30, true, 0},
        {"120*90-04Z", 40, 30, true, 2},    {"HU132C", 40, 30, true, 1},      {"RX05-9", 40, 30, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const Record record = ImageKindScene::qivraCurveRecord(c.width, c.height, QString::fromLatin1(c.model));
        const QString path = write(QStringLiteral("rule.jpg"), record);
        InfraredImage image;
        ASSERT_TRUE(open(image, path, Load::Full));
        // An enlarged 40 by 30 picture must report 120 by 90, and any other keeps the record's
        // size.
        const int factor = c.upscaled ? 3 : 1;
        EXPECT_EQ(image.getWidth(), c.width * factor);
        EXPECT_EQ(image.getHeight(), c.height * factor);
        EXPECT_EQ(InfraredImageTestAccess::upscaled(image), c.upscaled);
        // From here on, just the family varies between cases. The remaining values come from the
        // record contents shared by all cases, so they must not depend on the model.
        const CurveConfiguration curve = InfraredImageTestAccess::curveConfiguration(image);
        EXPECT_EQ(curve.family, c.family);
        EXPECT_EQ(curve.curve_length, 800);
        EXPECT_EQ(curve.curve_count, 4);
        EXPECT_EQ(curve.focus_count, 3);
        EXPECT_FLOAT_EQ(curve.distance_max, 20.0f);
        EXPECT_FLOAT_EQ(curve.distance_min, 0.5f);
        EXPECT_FLOAT_EQ(curve.fMaxTemp, 150.0f);
        EXPECT_FLOAT_EQ(curve.fReflectivity, 21.0f);
        EXPECT_FLOAT_EQ(InfraredImageTestAccess::cameraParam(image).fNearKf, 1.0f);
        EXPECT_FLOAT_EQ(InfraredImageTestAccess::cameraParam(image).fRealDistance, 2.0f);
        EXPECT_EQ(InfraredImageTestAccess::cameraParam(image).ucMtVersion, 3);
    }
}

TEST_F(LoadRecord, TemperaturesAreTheCurveConversionOfEachPixel)
{
    Record record = ImageKindScene::qivraCurveRecord(64, 48, QStringLiteral("Q-MODEL"));
    const QString path = write(QStringLiteral("temps.jpg"), record);
    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Full));

    // Q-MODEL is expected to use curve family 1. With another family the exact comparison below
    // would fail.
    const CurveReference reference(record, 1);
    const std::vector<int16_t> frame = frameOf(record);
    std::vector<float> temps(frame.size());
    ASSERT_TRUE(image.getTemperatureData(temps.data()));
    float highest = -1000.0f;
    for (size_t i = 0; i < frame.size(); ++i) {
        ASSERT_EQ(temps[i], reference.temperature(frame[i])) << "pixel " << i;
        highest = std::max(highest, temps[i]);
    }
    // The scene is a warm disc of up to 60 degrees on a background near 20.
    EXPECT_NEAR(highest, 60.0f, 0.5f);
    EXPECT_NEAR(temps[0], 20.0f, 0.5f);
    // The statistics must agree exactly with the maximum found by scanning all pixels, since both
    // come from the same converted values.
    EXPECT_EQ(image.getTemperatureStatistics().max_temp, highest);

    // The colours are the 8-bit picture through the model's palette.
    const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
    // The coloured picture takes four bytes per pixel, so the buffer is four times the size of the
    // 8-bit picture.
    std::vector<uchar> rgb(y8.size() * 4);
    LoadPaletteData::getInstance()->mapWithPalette(rgb.data(), y8.data(), 64, 48,
                                                   LoadPaletteData::getModelPaletteType("Q-MODEL"),
                                                   image.getDisplayParam().palette_index);
    EXPECT_EQ(InfraredImageTestAccess::rgb(image), rgb);
}

TEST_F(LoadRecord, MappingRangeFollowsTheRecord)
{
    struct Case
    {
        const char *name;
        int mode;
        float max;
        float min;
        bool manual;
    };
    // A manual range applies if the mode is 1 and the maximum lies above the minimum. The third
    // case asks for 20 down to 30 and must fall back to automatic. In the first case the mode is
    // 0, so its 40 and 10 are ignored.
    const Case cases[] = {
        {"automatic", 0, 40.0f, 10.0f, false},
        {"manual", 1, 45.0f, 25.0f, true},
        {"manual range upside down", 1, 20.0f, 30.0f, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Record record = ImageKindScene::qivraCurveRecord(64, 48, QStringLiteral("Q-MODEL"));
        auto *base = record.mutable_imagebaseinfo();
        base->set_dimmingmode(c.mode);
        base->set_dimmingmaunalmaxtemp(c.max);
        base->set_dimmingmaunalmintemp(c.min);
        base->set_contrast(200);
        base->set_brightness(128);
        const QString path = write(QStringLiteral("mapping.jpg"), record);
        InfraredImage image;
        ASSERT_TRUE(open(image, path, Load::Full));

        const CurveReference reference(record, 1);
        std::vector<int16_t> frame = frameOf(record);
        std::vector<uchar> y8(frame.size());
        // The full signed range is the starting point for automatic mapping. The limits are passed
        // by address and read again after the call, where they serve as the expected ends of the
        // range.
        short high = 0x7FFF;
        short low = -32768;
        if (c.manual) {
            low = reference.rawOf(c.min);
            high = reference.rawOf(c.max);
        }
        // The last argument is 1 for automatic and 0 for manual mapping. Contrast 200 and
        // brightness 128 repeat the values written to the record, so the picture matches only if
        // the image takes them from there.
        Y16MappingAD_dll(frame.data(), y8.data(), 200, 128, 64, 48, &high, &low, c.manual ? 0 : 1);
        EXPECT_EQ(InfraredImageTestAccess::y8(image), y8);

        const IMAGE_MAPPING_PARAM mapping = image.getMappingParam();
        EXPECT_EQ(mapping.manual_mapping, c.manual);
        if (c.manual) {
            // A manual range is reported exactly as stored. Converting it to raw values and back
            // could shift it slightly, so exact equality also shows that this detour is not taken.
            EXPECT_EQ(mapping.tmax_mapping, c.max);
            EXPECT_EQ(mapping.tmin_mapping, c.min);
        } else {
            // The temperatures of the lowest and highest mapped raw values.
            EXPECT_EQ(mapping.tmin_mapping, reference.temperature(low));
            EXPECT_EQ(mapping.tmax_mapping, reference.temperature(high));
            EXPECT_LT(mapping.tmin_mapping, mapping.tmax_mapping);
        }
    }
}

TEST_F(LoadRecord, AnalysisObjects)
{
    Record record = ImageKindScene::qivraCurveRecord(64, 48, QStringLiteral("KAW663"));
    // For this model the distance is kept in hundredths, so 3.0 becomes the 300 expected below for
    // an object without its own distance.
    record.mutable_imagebaseinfo()->set_distance(3.0f);
    // The show type 9 given here is not kept: this object of type 7 comes back with 0 and the next
    // one, of type 1, with 1. The third object has show type 3, which is kept.
    addObject(record, 7, 9, {{20, 20}, {40, 20}, {40, 30}, {20, 30}});
    addObject(record, 1, 9, {{5, 6}});
    addObject(record, 4, 3, {{1, 1}, {10, 10}, {20, 5}}, 120);
    // Brings the record to 40 objects, 3 above and 37 here, which is more than the image keeps.
    for (int i = 0; i < 37; ++i)
        addObject(record, 1, 0, {{i, i}});
    const QString path = write(QStringLiteral("objects.jpg"), record);

    InfraredImage full;
    ASSERT_TRUE(open(full, path, Load::Full));
    EXPECT_TRUE(full.getAnalysers().isEmpty());
    // The full load reports how many objects the record has, although it builds none of them.
    EXPECT_EQ(full.getDisplayParam().analyser_count, 40);

    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Analysis));
    EXPECT_EQ(image.getDisplayParam().analyser_count, 40);
    const QList<Analyser_T> objects = image.getAnalysers().values();
    // The list stops at 35 objects, while the count above still gives the 40 stored in the record.
    // Code that loops over objects must therefore use the list's size and not analyser_count.
    ASSERT_EQ(objects.size(), 35);

    const Analyser_T &contour = objects[0];
    EXPECT_EQ(contour.analyser_type, 7);
    EXPECT_EQ(contour.show_type, 0);
    // The stroke is replaced by the traced outline, inside the frame.
    EXPECT_NE(contour.point, QList<QPoint>({QPoint(20, 20), QPoint(40, 20), QPoint(40, 30), QPoint(20, 30)}));
    for (const QPoint &p : contour.point) {
        EXPECT_TRUE(p.x() >= 0 && p.x() < 64 && p.y() >= 0 && p.y() < 48) << p.x() << "," << p.y();
    }

    const Analyser_T &point = objects[1];
    EXPECT_EQ(point.show_type, 1);
    // Distance 0 takes the image's own distance in its store scale.
    EXPECT_EQ(point.distance, 300);
    EXPECT_EQ(point.emiss, 90);
    EXPECT_EQ(point.humidity, 40);
    EXPECT_EQ(point.reflect_temp, 230);
    EXPECT_EQ(point.alarm_maxt, 650);
    EXPECT_EQ(point.alarm_avg, 450);
    EXPECT_EQ(point.alarm_min, 150);
    EXPECT_EQ(point.point, QList<QPoint>({QPoint(5, 6)}));

    const Analyser_T &polyline = objects[2];
    EXPECT_EQ(polyline.show_type, 3);
    // An object's own distance is taken over unchanged, without the scaling applied to the image's
    // distance.
    EXPECT_EQ(polyline.distance, 120);
    EXPECT_EQ(polyline.point.size(), 3);
    EXPECT_EQ(polyline.name, QStringLiteral("obj3"));
}

TEST_F(LoadRecord, VisiblePictureAndVoiceNote)
{
    Record record = ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("Q-MODEL"));
    // The length is given explicitly because the data has a zero byte inside: 2 bytes, 10 letters
    // and 2 more bytes make 14. Without it the array would end after 12, and the test would miss a
    // loader that treats sound as text.
    const QByteArray voice("\x01\x02voice note\x00\xff", 14);
    record.mutable_imagebaseinfo()->set_voicenotes(voice.toBase64().toStdString());
    const QByteArray visible = QByteArray::fromBase64(QByteArray::fromStdString(record.imagebaseinfo().vispicturedata()));
    const QString path = write(QStringLiteral("visible.jpg"), record);

    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Full));
    const InfraredImageInfo info = image.getImageInfo();
    EXPECT_EQ(info.has_visible, 1);
    EXPECT_EQ(info.vl_width, 8);
    EXPECT_EQ(info.vl_height, 6);
    EXPECT_EQ(info.vl_size, visible.size());
    EXPECT_EQ(image.getVisibleImageSize(), visible.size());
    EXPECT_EQ(image.getVisibleImage().size(), QSize(8, 6));
    EXPECT_EQ(info.has_audio, 1);
    ASSERT_EQ(image.getAudioDataLength(), voice.size());
    // getAudioData receives a bare pointer, so the caller has to provide a buffer of
    // getAudioDataLength() bytes beforehand.
    QByteArray audio(voice.size(), '\0');
    ASSERT_TRUE(image.getAudioData(audio.data()));
    EXPECT_EQ(audio, voice);

    // Without either, both are absent.
    record.mutable_imagebaseinfo()->clear_vispicturedata();
    record.mutable_imagebaseinfo()->clear_voicenotes();
    const QString bare = write(QStringLiteral("bare.jpg"), record);
    InfraredImage plain;
    ASSERT_TRUE(open(plain, bare, Load::Analysis));
    EXPECT_EQ(plain.getImageInfo().has_visible, 0);
    EXPECT_EQ(plain.getImageInfo().vl_width, 0);
    EXPECT_EQ(plain.getVisibleImageSize(), 0);
    EXPECT_TRUE(plain.getVisibleImage().isNull());
    EXPECT_EQ(plain.getImageInfo().has_audio, 0);
    EXPECT_EQ(plain.getAudioDataLength(), 0);

    // A companion file beside the picture wins over the record's picture.
    record = ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("Q-MODEL"));
    // The two files are paired by name: IRI_0007 and VIS_0007 differ in the prefix and share the
    // number. The new record again contains its own 8 by 6 picture, so a size of 20 by 10 shows
    // which one was used.
    const QString named = write(QStringLiteral("IRI_0007.jpg"), record);
    QFile companion(pathOf(QStringLiteral("VIS_0007.jpg")));
    ASSERT_TRUE(companion.open(QIODevice::WriteOnly));
    // The companion holds PNG data under a .jpg name, so it loads only if the format is recognised
    // from the content.
    companion.write(encodedPicture(20, 10, Qt::green));
    // Closing writes out buffered data, so the file is complete before the image looks for it.
    companion.close();
    InfraredImage paired;
    ASSERT_TRUE(open(paired, named, Load::Full));
    EXPECT_EQ(paired.getImageInfo().has_visible, 1);
    EXPECT_EQ(paired.getVisibleImage().size(), QSize(20, 10));
    EXPECT_EQ(paired.getImageInfo().vl_width, 20);
}

// The damaged record must still load fully, with its width and a model name beginning with RX04-,
// and is given curve family 2.
TEST_F(LoadRecord, DamagedRx04RecordLoads)
{
    const QString path = pathOf("rx04.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ImageKindScene::damagedRx04File(32, 24));
    file.close();
    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Analysis));
    EXPECT_EQ(image.getWidth(), 32);
    EXPECT_TRUE(image.getImageInfo().camera_model.startsWith(QStringLiteral("RX04-")));
    EXPECT_EQ(InfraredImageTestAccess::curveConfiguration(image).family, 2);
}

TEST_F(LoadRecord, RefusedRecordsLeaveTheImageClosed)
{
    struct Case
    {
        const char *name;
        std::function<void(Record &)> damage;
    };
    // Each entry spoils one relation in an otherwise valid record, so a refusal can be traced to a
    // single check. The first states a length of 768, the number of pixels, where two bytes per
    // pixel need 1536. The counts for curves, distances and focus entries are raised above what is
    // stored, which would make a reader run past the end.
    const Case cases[] = {
        {"frame size differs from the picture size",
         [](Record &r) { r.mutable_imagemeasuredata()->set_bufferlen(32 * 24); }},
        {"frame shorter than its length",
         [](Record &r) {
             auto *m = r.mutable_imagemeasuredata();
             // Leaves 100 bytes, enough for 50 pixels, while the stated length stays as it was.
             m->set_bufferarray(m->bufferarray().substr(0, 100));
         }},
        {"no frame", [](Record &r) { r.mutable_imagemeasuredata()->set_bufferlen(0); }},
        {"curve shorter than its counts",
         [](Record &r) { r.mutable_imagemeasuredata()->set_curvecount(5); }},
        {"more distances counted than stored",
         [](Record &r) { r.mutable_imagemeasuredata()->set_distancelength(4); }},
        {"more focus entries counted than stored",
         [](Record &r) { r.mutable_imagemeasuredata()->set_focuslength(11); }},
        {"zero width", [](Record &r) { r.mutable_imagebaseinfo()->set_irwidth(0); }},
        {"upscaled frame of the wrong size",
         [](Record &r) {
             r.mutable_imagebaseinfo()->set_devicename("HU132");
             // With a height of 23 the picture has 736 pixels, but the frame still holds 768. The
             // size check must therefore also work for a model whose frame is enlarged.
             r.mutable_imagebaseinfo()->set_irheight(23);
         }},
    };
    for (const Case &c : cases) {
        Record record = ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("Q-MODEL"));
        c.damage(record);
        const QString path = write(QStringLiteral("refused.jpg"), record);
        for (Load how : {Load::Full, Load::Analysis}) {
            SCOPED_TRACE(std::string(c.name) + ", " + loadName(how));
            InfraredImage image;
            EXPECT_FALSE(open(image, path, how));
            EXPECT_FALSE(image.isOpened());
            // A width of -1 marks an image with nothing loaded, so a refused load must not leave
            // the record's size behind.
            EXPECT_EQ(image.getWidth(), -1);
            EXPECT_TRUE(image.getAnalysers().isEmpty());
        }
    }

    // A file that ends in the record tag but holds no record.
    const QString garbage = pathOf("garbage.jpg");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray content(64, '\x5a');
    // The explicit count of 5 keeps the zero bytes, which would otherwise end the array after its
    // first byte.
    content.append(QByteArray("\x10\x00\x00\x00\x01", 5));
    content.append(ImageFileKinds::qivraTag());
    file.write(content);
    file.close();
    InfraredImage image;
    EXPECT_FALSE(open(image, garbage, Load::Analysis));
    EXPECT_FALSE(image.isOpened());
}

TEST_F(LoadRecord, LoadedImageIsNotLoadedAgain)
{
    const Record first = ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("Q-MODEL"));
    const QString path = write(QStringLiteral("once.jpg"), first);
    const QString other = write(QStringLiteral("other.jpg"), ImageKindScene::qivraCurveRecord(40, 30, QStringLiteral("Q-MODEL")));
    InfraredImage image;
    ASSERT_TRUE(open(image, path, Load::Analysis));
    // Both direct entry points refuse while a picture is open. The other file is 40 by 30, so the
    // width of 32 checked below shows that the refused calls changed nothing.
    EXPECT_FALSE(image.openPictureWithQivra(other));
    EXPECT_FALSE(image.openQivraPictureWithoutAnalyser(other));
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getWidth(), 32);

    // After closing, the same image loads again.
    image.closePicture();
    EXPECT_FALSE(InfraredImageTestAccess::upscaled(image));
    // No path is set again here, so closing must keep the path while it clears the loaded data and
    // the enlargement flag.
    ASSERT_TRUE(image.openPicture());
    EXPECT_EQ(image.getWidth(), 32);
}

} // namespace
