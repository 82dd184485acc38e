// Opening radiometric JPEGs made by QFileAnalysis's own writer.

#include "imagetestsupport.h"

#include "Common/Image/fileanalysissession.h"
#include "Common/Palette/loadpalettedata.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Small frame of 3072 pixels. Pixel (x, y) is found at y * kW + x throughout; the frame is not
// square, so mixed up rows and columns or a missed turn cannot go unnoticed.
const int kW = 64;
const int kH = 48;

// Gradient with one hot pixel at (40, 30) and one cold pixel at (5, 40).
std::vector<uint16_t> sceneA()
{
    std::vector<uint16_t> y16 = imagetest::gradientFrame(kW, kH);
    // Index 30 * 64 + 40 = 1960. The two odd pixels give the statistics one clear maximum and one
    // clear minimum at known places.
    y16[30 * kW + 40] = 4000;
    y16[40 * kW + 5] = 1000;
    return y16;
}

// Another scene: the gradient runs the other way, hot pixel at (10, 10).
std::vector<uint16_t> sceneB()
{
    std::vector<uint16_t> y16(kW * kH);
    // Values run from 3000 - 15 * 63 = 2055 at the top right to 3000 + 5 * 47 = 3235 at the bottom
    // left.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            y16[y * kW + x] = uint16_t(3000 - 15 * x + 5 * y);
    // Higher than the hot pixel of sceneA, so the maxima of the two pictures differ even where the
    // same region is measured in both.
    y16[10 * kW + 10] = 5000;
    return y16;
}

// Kind 2 is a rectangle given by two opposite corners; the remaining fields keep the defaults of
// the record.
imagetest::ObjectRecord rectRecord(int x0, int y0, int x1, int y1)
{
    imagetest::ObjectRecord r;
    r.kind = 2;
    r.points = {{x0, y0}, {x1, y1}};
    return r;
}

QByteArray jpegOf(const QImage &image)
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The library holds some file now.
bool libraryHoldsAFile()
{
    // The library has one current file for the whole process, so it is questioned under the
    // session lock, which is held until the function returns. A result of 1 is taken as a sign
    // that a file is open.
    FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
    FileParamInfo info{};
    return getFileParamInfo(&info) == 1;
}

// The measuring conditions equal those that specA's pictures are opened with: emissivity 95,
// distance 10, humidity 50 and reflected temperature 250. An object made here therefore measures
// under the picture's own conditions until a test changes them.
Analyser_T objectFor(int type, QList<QPoint> points)
{
    Analyser_T a;
    a.analyser_type = type;
    a.point = points;
    a.emiss = 95;
    a.distance = 10;
    a.humidity = 50;
    a.reflect_temp = 250;
    return a;
}

} // namespace

// Gives the tests two pictures that differ in scene and in measuring conditions, and one way to
// write and open them. Files are made in the test's own folder by the library's writer, so no
// stored samples are needed.
class FileAnalysisLoad : public ImageTest
{
protected:
    // Writes a scene and opens it in a new image.
    bool open(InfraredImage &image, const QString &name, imagetest::RadiometricSpec spec,
              bool withAnalysers = true)
    {
        // The image must not be open yet, because a second load is refused. False stands for a
        // failed write as well as for a failed open.
        const QString path = pathOf(name);
        if (!imagetest::writeRadiometric(path, spec))
            return false;
        image.setFilePath(path);
        return withAnalysers ? image.openPictureWithFileAnalysis(path)
                             : image.openFileAnalysisPictureWithoutAnalyser(path);
    }

    imagetest::RadiometricSpec specA() const
    {
        imagetest::RadiometricSpec s;
        s.y16 = sceneA();
        return s;
    }
    // Emissivity and distance differ from specA too, so temperatures taken from the wrong file
    // would be off even where raw values happen to match.
    imagetest::RadiometricSpec specB() const
    {
        imagetest::RadiometricSpec s;
        s.y16 = sceneB();
        s.emissivity = 90;
        s.distance = 30;
        return s;
    }
};

TEST_F(FileAnalysisLoad, ParametersStatisticsAndPicture)
{
    imagetest::RadiometricSpec spec = specA();
    spec.audio = QByteArray("RIFF-voice-note");
    InfraredImage image;
    ASSERT_TRUE(open(image, "IRI_A.jpg", spec));
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getPictureKind(), 2);
    EXPECT_EQ(image.getWidth(), kW);
    EXPECT_EQ(image.getHeight(), kH);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.image_info.camera_model, QStringLiteral("384*288-D"));
    EXPECT_EQ(p.measure_param.emiss, 95);
    EXPECT_EQ(p.measure_param.distance, 10);
    EXPECT_EQ(p.measure_param.humidity, 50);
    EXPECT_EQ(p.measure_param.reflect_temp, 250);
    EXPECT_FLOAT_EQ(p.image_info.temp_range_max, 150.0f);
    EXPECT_FLOAT_EQ(p.image_info.temp_range_min, -20.0f);
    EXPECT_EQ(p.image_info.year, 2024);
    EXPECT_EQ(p.image_info.second, 7);
    EXPECT_EQ(p.iso_param.iso_type, 3);
    EXPECT_FLOAT_EQ(p.iso_param.iso_hightemperature, 35.5f);
    EXPECT_FLOAT_EQ(p.iso_param.iso_lowtemperature, 30.1f);
    EXPECT_EQ(p.iso_param.iso_color.red, 0xFF);
    EXPECT_EQ(p.iso_param.iso_color.green, 0x80);
    EXPECT_EQ(p.iso_param.iso_color.blue, 0x00);
    EXPECT_EQ(p.iso_param.iso_othercolor.blue, 0xFF);
    EXPECT_EQ(p.display_param.important_level, 5);
    EXPECT_EQ(p.display_param.text_note, QStringLiteral("synthetic"));
    // The file holds palette index 0, but the index kept in the parameters depends on the camera
    // model, so the expected value goes through the same conversion.
    EXPECT_EQ(p.display_param.palette_index, LoadPaletteData::unmapPaletteIndex(p.image_info.camera_model, 0));
    EXPECT_EQ(p.image_info.has_gps, 0);

    EXPECT_EQ(image.getAudioDataLength(), spec.audio.size());
    // getAudioData gets no length, so the caller has to provide a buffer of getAudioDataLength
    // bytes.
    QByteArray audio(spec.audio.size(), '\0');
    ASSERT_TRUE(image.getAudioData(audio.data()));
    EXPECT_EQ(audio, spec.audio);

    // Raw extremes at the hot and cold pixels, converted like those pixels.
    const IMAGE_MEASURE_TEMP_PARAM s = image.getTemperatureStatistics();
    EXPECT_EQ(QPoint(s.max_x, s.max_y), QPoint(40, 30));
    EXPECT_EQ(QPoint(s.min_x, s.min_y), QPoint(5, 40));
    EXPECT_FLOAT_EQ(s.max_temp, image.getPixelTemperature(30 * kW + 40));
    EXPECT_FLOAT_EQ(s.min_temp, image.getPixelTemperature(40 * kW + 5));
    EXPECT_GT(s.max_temp, s.avg_temp);
    EXPECT_GT(s.avg_temp, s.min_temp);
    // The centre is pixel (32, 24), half the width and half the height, at index 24 * 64 + 32 =
    // 1568.
    EXPECT_FLOAT_EQ(s.center_temp, image.getPixelTemperature(24 * kW + 32));

    // The automatic range is stored; the colour data is the palette over the 8-bit image.
    const IMAGE_MAPPING_PARAM m = image.getMappingParam();
    EXPECT_FALSE(m.manual_mapping);
    EXPECT_LT(m.tmin_mapping, m.tmax_mapping);
    const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
    std::vector<uchar> expected(size_t(kW) * kH * 4);
    // The expected colours are built from the image's own 8-bit frame, so this checks the
    // colouring apart from the temperature mapping.
    LoadPaletteData::getInstance()->mapWithPalette(expected.data(), y8.data(), kW, kH,
                                                   InfraredImageTestAccess::paletteFamily(image),
                                                   p.display_param.palette_index);
    EXPECT_EQ(InfraredImageTestAccess::rgb(image), expected);
    EXPECT_EQ(image.getInfraredImage().size(), QSize(kW, kH));

    // A manual range: everything hotter is white, everything colder black,
    // and the range stays as given.
    IMAGE_MAPPING_PARAM manual;
    manual.manual_mapping = true;
    manual.tmax_mapping = 10.0f;
    manual.tmin_mapping = 0.0f;
    image.setMappingParam(manual);
    const std::vector<uchar> mapped = InfraredImageTestAccess::y8(image);
    EXPECT_EQ(mapped[30 * kW + 40], 255);
    EXPECT_EQ(mapped[40 * kW + 5], 0);
    EXPECT_EQ(mapped[0], 0);
    // Pixel (40, 20) lies on the gradient inside the range of 0 to 10 degrees. It has to stay
    // between black and white, which a mapping that merely split the picture in two would fail.
    EXPECT_GT(mapped[20 * kW + 40], 0);
    EXPECT_LT(mapped[20 * kW + 40], 255);
    EXPECT_TRUE(image.getMappingParam().manual_mapping);
    EXPECT_FLOAT_EQ(image.getMappingParam().tmax_mapping, 10.0f);
    // A new range must recolour the picture as well; with the old colours left in place, the 8-bit
    // frame and the colour data would disagree.
    std::vector<uchar> recoloured(size_t(kW) * kH * 4);
    LoadPaletteData::getInstance()->mapWithPalette(recoloured.data(), mapped.data(), kW, kH,
                                                   InfraredImageTestAccess::paletteFamily(image),
                                                   p.display_param.palette_index);
    EXPECT_EQ(InfraredImageTestAccess::rgb(image), recoloured);
    // Back to automatic: the range found is stored again.
    image.setMappingParam(m);
    EXPECT_FALSE(image.getMappingParam().manual_mapping);
    EXPECT_FLOAT_EQ(image.getMappingParam().tmax_mapping, m.tmax_mapping);
    // The frame was copied before the manual range was set, so equality shows that going to manual
    // and back leaves no trace.
    EXPECT_EQ(InfraredImageTestAccess::y8(image), y8);
}

TEST_F(FileAnalysisLoad, GpsReferences)
{
    struct Case
    {
        const char *lat;
        const char *lon;
        double latSign, lonSign;
    };
    // Upper and lower case are mixed because both have to be understood. The third case pairs a
    // southern latitude with an eastern longitude, so each sign must come from its own reference.
    const Case cases[] = {{"N", "E", 1, 1}, {"s", "W", -1, -1}, {"S", "e", -1, 1}};
    for (const Case &c : cases) {
        imagetest::RadiometricSpec spec = specA();
        spec.gps = true;
        spec.latitudeRef = c.lat;
        spec.longitudeRef = c.lon;
        InfraredImage image;
        ASSERT_TRUE(open(image, QStringLiteral("gps_%1%2.jpg").arg(c.lat, c.lon), spec));
        const InfraredImageInfo info = image.getImageInfo();
        EXPECT_EQ(info.has_gps, 1);
        // 47 degrees, 22 minutes and 31.5 seconds make 47.375417, and with the reference "s" the
        // result is -47.375417. The tolerance leaves room for the rounding of the stored parts.
        EXPECT_NEAR(info.latitude, c.latSign * (47 + 22 / 60.0 + 31.5 / 3600.0), 1e-5) << c.lat;
        EXPECT_NEAR(info.longitude, c.lonSign * (8 + 32 / 60.0 + 29.25 / 3600.0), 1e-5) << c.lon;
        EXPECT_DOUBLE_EQ(info.altitude, 408.5);
    }
}

TEST_F(FileAnalysisLoad, ObjectRecords)
{
    imagetest::RadiometricSpec spec = specA();
    // Writes more records than an image takes: of the 40, the first 35 are kept in file order and
    // the last five are dropped, as the names R1 and R35 show below.
    for (int i = 0; i < 40; ++i) {
        imagetest::ObjectRecord r = rectRecord(i, 1, i + 5, 9);
        r.name = "R" + std::to_string(i + 1);
        spec.objects.push_back(r);
    }
    spec.objects[0].distance = 0;     // takes the picture's distance
    spec.objects[0].humidity = 0;     // and humidity
    spec.objects[1].emissivity = 80;  // kept
    spec.objects[2].kind = 7;         // contour, show type 7 -> 1
    spec.objects[2].displayMode = 7;
    // All four points lie outside the 64x48 frame, so tracing depends on their being clamped
    // first.
    spec.objects[2].points = {{-20, -20}, {100, -5}, {100, 100}, {-3, 70}};
    spec.objects[3].kind = 4;         // polyline, show type 7 -> 0
    spec.objects[3].displayMode = 7;
    spec.objects[4].reflected = 333;
    spec.objects[4].markType = 2;
    // The four entries are the alarm type and then the limits for maximum, average and minimum, in
    // that order; distinct numbers reveal a mix-up.
    spec.objects[4].alarm[0] = 1;
    spec.objects[4].alarm[1] = 450;
    spec.objects[4].alarm[2] = 400;
    spec.objects[4].alarm[3] = 350;
    // Differs from the distance of 10 that the records carry, so the 25 found in the first object
    // can only be the picture's.
    spec.distance = 25;

    InfraredImage image;
    ASSERT_TRUE(open(image, "objects.jpg", spec));
    EXPECT_EQ(image.getDisplayParam().analyser_count, 35);
    const QList<Analyser_T> objects = image.getAnalysers().values();
    ASSERT_EQ(objects.size(), 35);
    EXPECT_EQ(objects[0].name, QStringLiteral("R1"));
    EXPECT_EQ(objects[34].name, QStringLiteral("R35"));
    EXPECT_EQ(objects[0].distance, 25);
    EXPECT_EQ(objects[0].humidity, 50);
    EXPECT_EQ(objects[1].emiss, 80);
    EXPECT_EQ(objects[1].distance, 10);
    EXPECT_EQ(objects[2].show_type, 1);
    EXPECT_EQ(objects[3].show_type, 0);
    EXPECT_EQ(objects[5].show_type, 1);
    EXPECT_EQ(objects[4].reflect_temp, 333);
    EXPECT_EQ(objects[4].mark_type, 2);
    EXPECT_EQ(objects[4].alarm_type, 1);
    EXPECT_EQ(objects[4].alarm_maxt, 450);
    EXPECT_EQ(objects[4].alarm_avg, 400);
    EXPECT_EQ(objects[4].alarm_min, 350);
    EXPECT_EQ(objects[0].point, (QList<QPoint>{QPoint(0, 1), QPoint(5, 9)}));
    // Opening reads an object's shape and settings but measures nothing, so its maximum is still
    // zero.
    EXPECT_EQ(objects[0].max_temp, 0);
    // The contour is traced from the clamped seeds: an outline inside the frame.
    ASSERT_FALSE(objects[2].point.isEmpty());
    for (const QPoint &p : objects[2].point) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LT(p.x(), kW);
        EXPECT_GE(p.y(), 0);
        EXPECT_LT(p.y(), kH);
    }

    InfraredImage full;
    ASSERT_TRUE(open(full, "objects2.jpg", spec, false));
    // The count in the display parameters reports the objects in the file even when none of them
    // is loaded, so it must not be used as the length of the list.
    EXPECT_EQ(full.getDisplayParam().analyser_count, 35);
    EXPECT_TRUE(full.getAnalysers().isEmpty());
}

TEST_F(FileAnalysisLoad, ManualRangeAndFusedPictures)
{
    InfraredImage automatic;
    ASSERT_TRUE(open(automatic, "auto.jpg", specA()));
    imagetest::RadiometricSpec spec = specA();
    spec.mappingMode = 1;
    // The maximum lies below the minimum. Such a range is dropped and the picture falls back to
    // automatic mapping, with the same limits as a picture that never had a manual range.
    spec.manualMax = 200;
    spec.manualMin = 300;
    InfraredImage dropped;
    ASSERT_TRUE(open(dropped, "dropped.jpg", spec));
    EXPECT_FALSE(dropped.getMappingParam().manual_mapping);
    EXPECT_FLOAT_EQ(dropped.getMappingParam().tmax_mapping, automatic.getMappingParam().tmax_mapping);
    EXPECT_FLOAT_EQ(dropped.getMappingParam().tmin_mapping, automatic.getMappingParam().tmin_mapping);

    spec.manualMax = 400;
    spec.manualMin = 100;
    InfraredImage manual;
    ASSERT_TRUE(open(manual, "manual.jpg", spec));
    EXPECT_TRUE(manual.getMappingParam().manual_mapping);
    // The file stores the limits in tenths of a degree: 400 is 40.0.
    EXPECT_FLOAT_EQ(manual.getMappingParam().tmax_mapping, 40.0f);

    // Fusion type 9 without a mark picture: the palette colours it.
    spec = specA();
    spec.fusionType = 9;
    InfraredImage fused;
    ASSERT_TRUE(open(fused, "fused.jpg", spec));
    // The spec was reset to specA before the fusion type was set, so the two pictures differ in
    // nothing else and their colours can be compared byte for byte.
    EXPECT_EQ(InfraredImageTestAccess::rgb(fused), InfraredImageTestAccess::rgb(automatic));

    // Fusion type 2 with a red mark picture.
    QImage red(16, 12, QImage::Format_RGB888);
    red.fill(QColor(255, 0, 0));
    spec.fusionType = 2;
    spec.mark = jpegOf(red);
    InfraredImage marked;
    ASSERT_TRUE(open(marked, "marked.jpg", spec));
    const std::vector<uchar> rgb = InfraredImageTestAccess::rgb(marked);
    ASSERT_EQ(rgb.size(), size_t(kW) * kH * 4);
    // Colour data has four bytes per pixel with blue first. The mark went through JPEG, which is
    // lossy, so the limits leave room around 0 and 255.
    EXPECT_LT(rgb[0], 40);  // blue
    EXPECT_GT(rgb[2], 200); // red
}

TEST_F(FileAnalysisLoad, VisibleCompanion)
{
    QImage visible(32, 24, QImage::Format_RGB888);
    visible.fill(QColor(10, 200, 30));
    // The companion is looked up while the infrared picture is opened, so it has to be on disk
    // before that. VIS_ replaces IRI_ and the rest of the name stays the same.
    ASSERT_TRUE(visible.save(pathOf("VIS_0001.jpg"), "JPG"));
    InfraredImage image;
    ASSERT_TRUE(open(image, "IRI_0001.jpg", specA()));
    EXPECT_EQ(image.getImageInfo().has_visible, 1);
    EXPECT_EQ(image.getVisibleImage().size(), QSize(32, 24));
    EXPECT_EQ(image.getImageInfo().vl_width, 32);
    EXPECT_GT(image.getVisibleImageSize(), 0);

    // The prefix test is case-sensitive.
    InfraredImage other;
    // VIS_0001.jpg is still in the folder, so only the spelling of the prefix can keep it from
    // being found.
    ASSERT_TRUE(open(other, "irI_0001.jpg", specA()));
    EXPECT_EQ(other.getImageInfo().has_visible, 0);
    EXPECT_TRUE(other.getVisibleImage().isNull());

    // A companion that is no picture clears the visible facts.
    QFile junk(pathOf("PVI_0002.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    InfraredImage third;
    ASSERT_TRUE(open(third, "PIR_0002.jpg", specA()));
    EXPECT_EQ(third.getImageInfo().has_visible, 0);
    EXPECT_EQ(third.getVisibleImageSize(), 0);
}

TEST_F(FileAnalysisLoad, ExifVariantKeepsAndAppendsItsTail)
{
    const QString path = pathOf("exif_variant.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, specA()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
    // The file opened at its end, so the size before writing is the position where the appended
    // block starts.
    const qint64 blockAt = file.size();
    QByteArray tail(120, 'B');
    const quint32 offset = quint32(blockAt);
    // The trailer is 20 bytes: the block's offset in 4 bytes, then a 16-byte tag. With the 120
    // bytes of the block, the tail comes to 140.
    QByteArray trailer(20, '\0');
    std::memcpy(trailer.data(), &offset, 4);
    const uchar tag[16] = {0x37, 0x66, 0x07, 0x1a, 0x12, 0x3a, 0x4c, 0x9f,
                           0xa9, 0x5d, 0x21, 0xd2, 0xda, 0x7d, 0x26, 0xbc};
    std::memcpy(trailer.data() + 4, tag, 16);
    tail += trailer;
    ASSERT_EQ(file.write(tail), tail.size());
    file.close();

    InfraredImage image;
    // The variant has to be set before the file is opened, because the tail is picked up during
    // loading.
    InfraredImageTestAccess::setExifVariant(image, true);
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureWithFileAnalysis(path));
    // What is kept runs from the block's start to the end of the file, trailer included.
    EXPECT_EQ(InfraredImageTestAccess::keptTail(image), tail);

    // Written again after a new picture part: the trailer points at the new block.
    const QString saved = pathOf("saved.jpg");
    QFile out(saved);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Stands in for a newly saved picture part of another length. The block then starts at 777, so
    // an offset copied over unchanged would be wrong.
    ASSERT_EQ(out.write(QByteArray(777, 'J')), 777);
    out.close();
    image.appendKeptTail(saved);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray all = out.readAll();
    ASSERT_EQ(all.size(), 777 + tail.size());
    quint32 stored = 0;
    // The offset is read where a reader would look for it, 20 bytes before the end: at 917 - 20 =
    // 897.
    std::memcpy(&stored, all.constData() + all.size() - 20, 4);
    EXPECT_EQ(stored, 777u);
    // The block and the tag have to come through unchanged; the four offset bytes between them are
    // the part that is rewritten.
    EXPECT_EQ(all.mid(777, 120), tail.left(120));
    EXPECT_EQ(all.right(16), QByteArray(reinterpret_cast<const char *>(tag), 16));

    // Closing frees the tail; a trailer pointing past the end keeps none.
    image.closePicture();
    EXPECT_TRUE(InfraredImageTestAccess::keptTail(image).isEmpty());
    // Opened without Append this time, since in that mode the write would go to the end instead of
    // over the old offset.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const quint32 bad = quint32(file.size() + 100);
    file.seek(file.size() - 20);
    file.write(reinterpret_cast<const char *>(&bad), 4);
    file.close();
    InfraredImage broken;
    InfraredImageTestAccess::setExifVariant(broken, true);
    ASSERT_TRUE(broken.setFilePath(path));
    // A bad trailer costs the tail but not the picture, which still opens.
    EXPECT_TRUE(broken.openPictureWithFileAnalysis(path));
    EXPECT_TRUE(InfraredImageTestAccess::keptTail(broken).isEmpty());
}

TEST_F(FileAnalysisLoad, RefusedFiles)
{
    QImage plain(8, 8, QImage::Format_RGB888);
    plain.fill(Qt::gray);
    ASSERT_TRUE(plain.save(pathOf("plain.jpg"), "JPG"));
    ASSERT_TRUE(imagetest::writeRadiometric(pathOf("radiometric.jpg"), specA()));
    // Same content under another suffix, so the refusal below must come from the file name.
    ASSERT_TRUE(QFile::copy(pathOf("radiometric.jpg"), pathOf("radiometric.png")));
    InfraredImage image;
    EXPECT_FALSE(image.openPictureWithFileAnalysis(pathOf("plain.jpg")));
    EXPECT_FALSE(image.openPictureWithFileAnalysis(pathOf("radiometric.png")));
    EXPECT_FALSE(image.openPictureWithFileAnalysis(pathOf("missing.jpg")));
    EXPECT_FALSE(image.isOpened());
    // A refused file must not stay open in the library, where it would be taken for the current
    // picture.
    EXPECT_FALSE(libraryHoldsAFile());

    // An open picture is not loaded again.
    InfraredImage open;
    // The local image hides the fixture method of the same name, hence the explicit this.
    ASSERT_TRUE(this->open(open, "once.jpg", specA()));
    EXPECT_FALSE(open.openPictureWithFileAnalysis(pathOf("once.jpg")));
    EXPECT_TRUE(open.isOpened());
}

TEST_F(FileAnalysisLoad, ParameterOnlyLoad)
{
    ASSERT_TRUE(imagetest::writeRadiometric(pathOf("static.jpg"), specB()));
    InfraredImage image;
    // Returns true although the image is not open afterwards; the parameters are there, but no
    // frame is.
    EXPECT_TRUE(image.openPictureWithFileAnalysisStaticParam(pathOf("static.jpg")));
    EXPECT_FALSE(image.isOpened());
    EXPECT_EQ(image.getImageParam().image_info.ir_width, kW);
    EXPECT_EQ(image.getImageParam().measure_param.distance, 30);
    EXPECT_EQ(image.getImageParam().display_param.text_note, QStringLiteral("synthetic"));
    // Without a loaded picture there is nothing to convert, and the answer is the value -1.0 that
    // stands for no temperature.
    EXPECT_EQ(image.getPointTemperature(0, Analyser_T()), -1.0f);
    EXPECT_FALSE(libraryHoldsAFile());
}

TEST_F(FileAnalysisLoad, TwoImagesKeepTheirOwnTemperatures)
{
    const Analyser_T rect = objectFor(AnalyserRect, {QPoint(4, 4), QPoint(20, 16)});
    // Conditions unlike those of either picture, so the point measurement has to use the object's
    // settings and not the ones stored in the file.
    Analyser_T other = rect;
    other.emiss = 70;
    other.distance = 50;

    InfraredImage a;
    ASSERT_TRUE(open(a, "a.jpg", specA()));
    ASSERT_TRUE(a.setAnalysers({{1, rect}}));
    RegionTempStats aAlone;
    // Measured before the second picture exists; these values are the reference for everything
    // after the library has changed files.
    ASSERT_TRUE(a.measureAnalyser(1, &aAlone));
    const float aPoint = a.getPointTemperature(10 * kW + 10, other);
    const IMAGE_MEASURE_TEMP_PARAM aStats = a.getTemperatureStatistics();

    InfraredImage b;
    ASSERT_TRUE(open(b, "b.jpg", specB()));
    ASSERT_TRUE(b.setAnalysers({{1, rect}}));
    RegionTempStats bAlone;
    ASSERT_TRUE(b.measureAnalyser(1, &bAlone));
    const float bPoint = b.getPointTemperature(10 * kW + 10, other);
    // If both pictures gave the same maximum, the loop below could not notice a measurement taken
    // from the wrong file.
    EXPECT_NE(aAlone.maxTemp, bAlone.maxTemp);

    // Taking turns forces a change of the library's file at nearly every step. Results are
    // compared exactly, as the same input must give the same floats each time.
    for (int round = 0; round < 3; ++round) {
        RegionTempStats r;
        ASSERT_TRUE(a.measureAnalyser(1, &r));
        EXPECT_EQ(r.maxTemp, aAlone.maxTemp);
        EXPECT_EQ(r.minTemp, aAlone.minTemp);
        EXPECT_EQ(r.avgTemp, aAlone.avgTemp);
        EXPECT_EQ(a.getPointTemperature(10 * kW + 10, other), aPoint);
        ASSERT_TRUE(b.measureAnalyser(1, &r));
        EXPECT_EQ(r.maxTemp, bAlone.maxTemp);
        EXPECT_EQ(r.avgTemp, bAlone.avgTemp);
        EXPECT_EQ(b.getPointTemperature(10 * kW + 10, other), bPoint);
    }
    // The library was last used for the other picture, so the refresh has to bring back this
    // picture's file first.
    a.refreshStatistics();
    EXPECT_EQ(a.getTemperatureStatistics().max_temp, aStats.max_temp);
    EXPECT_EQ(a.getTemperatureStatistics().avg_temp, aStats.avg_temp);

    // Each picture remaps and recomputes from its own file.
    const std::vector<uchar> bY8 = InfraredImageTestAccess::y8(b);
    a.setMappingParam(a.getMappingParam());
    b.setMappingParam(b.getMappingParam());
    EXPECT_EQ(InfraredImageTestAccess::y8(b), bY8);
    std::vector<float> before(kW * kH);
    ASSERT_TRUE(a.getTemperatureData(before.data()));
    // The other picture goes first on purpose: the recomputation that is checked then starts with
    // the wrong file current.
    b.setMeasureParam(b.getMeasureParam());
    a.setMeasureParam(a.getMeasureParam());
    std::vector<float> after(kW * kH);
    ASSERT_TRUE(a.getTemperatureData(after.data()));
    EXPECT_EQ(after, before);

    // Closing one picture leaves the other working.
    b.closePicture();
    RegionTempStats r;
    ASSERT_TRUE(a.measureAnalyser(1, &r));
    EXPECT_EQ(r.maxTemp, aAlone.maxTemp);
}

TEST_F(FileAnalysisLoad, FailedLoadLeavesTheFirstImage)
{
    InfraredImage a;
    ASSERT_TRUE(open(a, "a.jpg", specA()));
    ASSERT_TRUE(a.setAnalysers({{1, objectFor(AnalyserRect, {QPoint(2, 2), QPoint(50, 40)})}}));
    RegionTempStats alone;
    ASSERT_TRUE(a.measureAnalyser(1, &alone));

    QImage plain(8, 8, QImage::Format_RGB888);
    plain.fill(Qt::gray);
    ASSERT_TRUE(plain.save(pathOf("plain.jpg"), "JPG"));
    // Three ways to fail: a file that does not exist, one that is also missing but has the wrong
    // suffix, and a real JPEG without radiometric data.
    for (const QString &name : {QStringLiteral("missing.jpg"), QStringLiteral("plain.png"),
                                QStringLiteral("plain.jpg")}) {
        InfraredImage b;
        b.setFilePath(pathOf(name));
        EXPECT_FALSE(b.openPictureWithFileAnalysis(pathOf(name))) << name.toStdString();
        RegionTempStats r;
        ASSERT_TRUE(a.measureAnalyser(1, &r)) << name.toStdString();
        EXPECT_EQ(r.maxTemp, alone.maxTemp);
        EXPECT_EQ(r.minTemp, alone.minTemp);
        EXPECT_EQ(r.avgTemp, alone.avgTemp);
        // Asked while the first image is still open and has just been measured, so its file must
        // be the one in the library.
        EXPECT_TRUE(libraryHoldsAFile());
    }
}

TEST_F(FileAnalysisLoad, LibraryFailuresAreNoTemperatures)
{
    InfraredImage a;
    ASSERT_TRUE(open(a, "a.jpg", specA()));
    Analyser_T rect = objectFor(AnalyserRect, {QPoint(2, 2), QPoint(30, 20)});
    ASSERT_TRUE(a.setAnalysers({{1, rect}}));
    RegionTempStats alone;
    ASSERT_TRUE(a.measureAnalyser(1, &alone));
    // Remembered to show later that a failed measurement does not overwrite the last good one.
    const int storedMax = a.getAnalysers()[1].max_temp;

    // A raw value that converts to exactly -1.0 degrees is a temperature
    // while the picture's file is open.
    int minusOne = 0;
    // Tries raw values from 1400 to 1799 and stops at the first that converts to exactly -1.0.
    // That number also stands for failure, so only the ok flag can tell a real -1.0 from none.
    for (int v = 1400; v < 1800 && minusOne == 0; ++v) {
        bool ok = false;
        if (a.getY16Temperature(quint16(v), rect, &ok) == -1.0f) {
            EXPECT_TRUE(ok);
            minusOne = v;
        }
    }
    EXPECT_NE(minusOne, 0);

    // The file closed behind the image's back is reopened.
    {
        // The inner block gives the lock back before the measurement that follows, which has to
        // get at the library itself.
        FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
        closeFile();
    }
    RegionTempStats r;
    ASSERT_TRUE(a.measureAnalyser(1, &r));
    EXPECT_EQ(r.maxTemp, alone.maxTemp);

    // With the file gone as well, nothing is measured and nothing stored.
    ASSERT_TRUE(QFile::remove(pathOf("a.jpg")));
    {
        FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
        closeFile();
    }
    // The path no longer leads anywhere, so the reopening that worked before must fail, and that
    // must be reported rather than answered with old numbers.
    EXPECT_FALSE(a.measureAnalyser(1, &r));
    EXPECT_EQ(a.getAnalysers()[1].max_temp, storedMax);
    // Starts as true, so the false expected below must have been written by the call.
    bool ok = true;
    EXPECT_EQ(a.getY16Temperature(2000, rect, &ok), -1.0f);
    EXPECT_FALSE(ok);
    const IMAGE_MEASURE_TEMP_PARAM before = a.getTemperatureStatistics();
    a.refreshStatistics();
    // A refresh that cannot reach the file keeps the previous statistics instead of clearing them.
    EXPECT_EQ(a.getTemperatureStatistics().max_temp, before.max_temp);
}

TEST_F(FileAnalysisLoad, RotationReachesTheLibrary)
{
    InfraredImage a;
    ASSERT_TRUE(open(a, "a.jpg", specA()));
    ASSERT_TRUE(a.setAnalysers({{1, objectFor(AnalyserRect, {QPoint(30, 20), QPoint(50, 40)})}}));
    RegionTempStats before;
    ASSERT_TRUE(a.measureAnalyser(1, &before));
    std::vector<float> temps(kW * kH);
    ASSERT_TRUE(a.getTemperatureData(temps.data()));

    // Direction 4 is a quarter turn clockwise: pixel (x, y) moves to (kH - 1 - y, x), and width
    // and height change places.
    ASSERT_TRUE(a.rotatePicture(4));
    EXPECT_EQ(a.getWidth(), kH);
    EXPECT_EQ(a.getHeight(), kW);
    RegionTempStats after;
    // The rectangle is not set again, so equal results mean that its corners were turned together
    // with the frame.
    ASSERT_TRUE(a.measureAnalyser(1, &after));
    EXPECT_EQ(after.maxTemp, before.maxTemp);
    EXPECT_EQ(after.minTemp, before.minTemp);
    EXPECT_EQ(after.avgTemp, before.avgTemp);

    // Temperatures recomputed by the library follow the turned frame.
    a.setMeasureParam(a.getMeasureParam());
    std::vector<float> turned(kW * kH);
    ASSERT_TRUE(a.getTemperatureData(turned.data()));
    // The turned rows are kH long. The old corner (0, 0) is expected at index 0 * 48 + 47, the
    // right end of the first row.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(turned[size_t(x) * kH + size_t(kH - 1 - y)], temps[size_t(y) * kW + size_t(x)]);
    // Hot pixel (40, 30) is now at (17, 40).
    EXPECT_EQ(a.getTemperatureStatistics().max_x, 17);
    EXPECT_EQ(a.getTemperatureStatistics().max_y, 40);
}

TEST_F(FileAnalysisLoad, CloseReleasesTheLibrary)
{
    {
        InfraredImage a;
        ASSERT_TRUE(open(a, "a.jpg", specA()));
        EXPECT_TRUE(libraryHoldsAFile());
        a.closePicture();
        EXPECT_FALSE(libraryHoldsAFile());
        EXPECT_FLOAT_EQ(a.getPixelTemperature(0), -1.0f);
        // A closed image can load again. It is left open here so that the end of the block has to
        // release the library through the destructor.
        ASSERT_TRUE(a.openPictureWithFileAnalysis(pathOf("a.jpg")));
    }
    EXPECT_FALSE(libraryHoldsAFile());
}

TEST_F(FileAnalysisLoad, WorkersMeasureTwoImagesAtOnce)
{
    InfraredImage a;
    InfraredImage b;
    ASSERT_TRUE(open(a, "a.jpg", specA()));
    ASSERT_TRUE(open(b, "b.jpg", specB()));
    const Analyser_T rect = objectFor(AnalyserRect, {QPoint(3, 3), QPoint(40, 35)});
    ASSERT_TRUE(a.setAnalysers({{1, rect}}));
    ASSERT_TRUE(b.setAnalysers({{1, rect}}));
    // The references are taken one after the other before any thread starts, so they are free of
    // interference.
    RegionTempStats aAlone, bAlone;
    ASSERT_TRUE(a.measureAnalyser(1, &aAlone));
    ASSERT_TRUE(b.measureAnalyser(1, &bAlone));
    int aWrong = 0;
    int bWrong = 0;
    // Each thread measures its own image and writes its own counter; what they share is the
    // library. Every measurement has to keep its file current until it is done, or the other
    // thread's picture would slip in.
    std::thread ta([&] {
        for (int i = 0; i < 20; ++i) {
            RegionTempStats r;
            if (!a.measureAnalyser(1, &r) || r.maxTemp != aAlone.maxTemp || r.avgTemp != aAlone.avgTemp)
                ++aWrong;
        }
    });
    std::thread tb([&] {
        for (int i = 0; i < 20; ++i) {
            RegionTempStats r;
            if (!b.measureAnalyser(1, &r) || r.maxTemp != bAlone.maxTemp || r.avgTemp != bAlone.avgTemp)
                ++bWrong;
        }
    });
    // Both threads must have ended before the counters are read and the images go out of scope.
    ta.join();
    tb.join();
    EXPECT_EQ(aWrong, 0);
    EXPECT_EQ(bWrong, 0);
}
