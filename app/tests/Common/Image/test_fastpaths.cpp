// The quick routes of the image model against the whole-file and whole-frame
// routes, on every picture the test-data tools write: the kind from the head
// and tail of a file, the parameter-only open of one open file, and the
// palette previews mapped straight into their scan lines.

#include "imagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/Palette/loadpalettedata.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <cstring>
#include <functional>
#include <thread>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file; callers find out
// through the kind or parse assertion that takes the content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Blocks until the tool ends, for at most 60 seconds. A tool that cannot start, hangs past that
// time, crashes or returns a nonzero code gives false; the exit status and code are looked at only
// once the process has finished.
bool runTool(const char *tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(tool), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// The parameters a parameter-only open gives, as one line per group.
QString staticParameters(const InfraredImage &image)
{
    // The references below point into this local snapshot, so the groups of the text come from one
    // state of the image.
    const IMAGE_PARAMETERS p = image.getImageParam();
    const InfraredImageInfo &i = p.image_info;
    const IMAGE_MEASURE_PARAM &m = p.measure_param;
    const ImageOtherInfos &o = p.other_infos;
    // Each group restarts its markers at %1 and is filled before it is joined on, so text from a
    // file cannot shift the numbering of a later group. Latitude, longitude and altitude get 17
    // significant digits, enough to tell two different doubles apart; a shorter form could hide a
    // small difference between two routes.
    return QStringLiteral("kind %1 size %2x%3 model %4 serial %5 maker %6 fov %7\n")
               .arg(image.getPictureKind())
               .arg(i.ir_width)
               .arg(i.ir_height)
               .arg(i.camera_model, i.serial_number, i.manufacturer)
               .arg(i.fov)
           + QStringLiteral("taken %1-%2-%3 %4:%5:%6 gps %7 %8 %9 %10\n")
                 .arg(i.year)
                 .arg(i.month)
                 .arg(i.day)
                 .arg(i.hour)
                 .arg(i.minute)
                 .arg(i.second)
                 .arg(i.has_gps)
                 .arg(i.latitude, 0, 'g', 17)
                 .arg(i.longitude, 0, 'g', 17)
                 .arg(i.altitude, 0, 'g', 17)
           + QStringLiteral("emissivity %1 ambient %2 reflected %3 humidity %4 distance %5 type %6\n")
                 .arg(m.emiss)
                 .arg(m.ambient_temp)
                 .arg(m.reflect_temp)
                 .arg(m.humidity)
                 .arg(m.distance)
                 .arg(m.emiss_type)
           + QStringLiteral("palette %1 level %2 note %3\n")
                 .arg(p.display_param.palette_index)
                 .arg(p.display_param.important_level)
                 .arg(p.display_param.text_note)
           + QStringLiteral("lens %1 stitch %2 %3 %4 diagnose %5 defects %6 %7 %8")
                 .arg(o.lensID)
                 .arg(o.stitchType)
                 .arg(o.stitchGroup)
                 .arg(o.stitchIndex)
                 .arg(o.diagnose_type)
                 .arg(o.defects)
                 .arg(o.characteristic, o.advise);
}

// A whole frame mapped by a mapper and swapped afterwards: the route the
// previews took before they were mapped straight into their scan lines.
using Mapper = std::function<void(uchar *, const uchar *, int, int)>;
QImage wholeFrameRendering(const std::vector<uchar> &y8, int width, int height, const Mapper &map)
{
    // Mappers write four bytes for each 8-bit pixel, so a 64x48 frame of 3072 bytes needs 12288
    // bytes here, in rows of width * 4 without padding.
    std::vector<uchar> rgba(y8.size() * 4);
    map(rgba.data(), y8.data(), width, height);
    return QImage(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888).rgbSwapped();
}

// Byte for byte, line by line; false with the first difference.
::testing::AssertionResult samePixels(const QImage &expected, const QImage &actual)
{
    // Format and size must agree before any line is read: the line length and line count below
    // come from the expected image alone and would overrun a smaller actual one.
    if (expected.format() != actual.format() || expected.size() != actual.size())
        return ::testing::AssertionFailure() << "format " << expected.format() << " / " << actual.format()
                                             << ", width " << expected.width() << " / " << actual.width();
    const size_t line = size_t(expected.width()) * size_t(expected.depth() / 8);
    for (int y = 0; y < expected.height(); ++y)
        if (std::memcmp(expected.constScanLine(y), actual.constScanLine(y), line) != 0)
            return ::testing::AssertionFailure() << "line " << y << " differs";
    return ::testing::AssertionSuccess();
}

// One test file with the answers expected for it, written down independently of the code under
// test.
struct Picture
{
    QString file;
    int kind;
    // Zero means that the size is not known here, and the fixed size check is then skipped.
    int width;
    int height;
};

// The user's palettes live in the shared ConfigInfo instance, so a test that changes them would
// affect the tests after it. The fixture saves them before each test and puts them back
// afterwards, also when an assertion ended the test early.
class FastPaths : public ImageTest
{
protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        m_saved = ConfigInfo::instance()->getPaletteJson();
    }
    void TearDown() override
    {
        ConfigInfo::instance()->setPaletteJson(m_saved);
        ImageTest::TearDown();
    }

    // Every picture of make_image_kinds and two of make_radiometric_jpeg.
    QList<Picture> writePictures()
    {
        const QString folder = pathOf(QStringLiteral("kinds"));
        const QString room = pathOf(QStringLiteral("room.jpg"));
        const QString objects = pathOf(QStringLiteral("objects.jpg"));
        // The chain stops at the first tool that fails. The last call asks for a 160x120 picture
        // with one rectangle object, which gives the list a file with both a known size and a
        // stored object.
        if (!runTool(MAKE_IMAGE_KINDS, {folder}) || !runTool(MAKE_RADIOMETRIC_JPEG, {room})
            || !runTool(MAKE_RADIOMETRIC_JPEG,
                        {QStringLiteral("--size"), QStringLiteral("160x120"), QStringLiteral("--object"),
                         QStringLiteral("2:R1:10,10;70,50"), objects})) {
            // ADD_FAILURE marks the test as failed without leaving it. The empty list then makes
            // the callers' loops run zero times, and that cannot pass for success because the
            // failure is already recorded.
            ADD_FAILURE() << "a tool did not write its pictures";
            return {};
        }
        const QDir dir(folder);
        return {
            {dir.filePath(QStringLiteral("floatblock.jpg")), ImageFileKinds::KindFloatBlock, 64, 48},
            {dir.filePath(QStringLiteral("record.jpg")), ImageFileKinds::KindQivraRecord, 64, 48},
            {dir.filePath(QStringLiteral("record_hu132.jpg")), ImageFileKinds::KindQivraRecord, 360, 270},
            {dir.filePath(QStringLiteral("record_rx04_damaged.jpg")), ImageFileKinds::KindQivraRecord, 32, 24},
            {dir.filePath(QStringLiteral("exif_floatblock.jpg")), ImageFileKinds::KindExifFloatBlock, 64, 48},
            {room, ImageFileKinds::KindFileAnalysis, 0, 0},
            {objects, ImageFileKinds::KindFileAnalysis, 160, 120},
        };
    }

    QString m_saved;
};

} // namespace

TEST_F(FastPaths, KindAndParametersMatchTheWholeFileRoutes)
{
    for (const Picture &p : writePictures()) {
        SCOPED_TRACE(p.file.toStdString());
        const QByteArray content = readAll(p.file);
        // No kind is expected to be -1, so a call that returns true without setting its result is
        // caught by the comparison with p.kind.
        int whole = -1;
        ASSERT_TRUE(ImageFileKinds::kindOfContent(content, whole));
        int kind = -1;
        ASSERT_TRUE(InfraredImage::getPictureType(p.file, kind));
        EXPECT_EQ(kind, whole);
        // Agreement of the two routes is not enough, since both could be wrong in the same way;
        // this pins the kind to the one the picture was written as.
        EXPECT_EQ(kind, p.kind);

        // The open by the file's kind against the loader of that kind on the path.
        InfraredImage quick;
        // Each route gets an image object of its own, so nothing read by one can fill a gap left
        // by another.
        ASSERT_TRUE(quick.setFilePath(p.file));
        ASSERT_TRUE(quick.openPictureStaticParam());
        InfraredImage byKind;
        ASSERT_TRUE(byKind.setFilePath(p.file));
        bool read = false;
        // Two kinds have a loader of their own. KindExifFloatBlock shares the default branch with
        // KindFileAnalysis, so its parameters are expected from the file analysis loader and not
        // from the float block one.
        switch (whole) {
        case ImageFileKinds::KindQivraRecord:
            read = byKind.openPictureWithQivraStaticParam(p.file);
            break;
        case ImageFileKinds::KindFloatBlock:
            read = byKind.openPictureWithEletricStaticParam(p.file);
            break;
        default:
            read = byKind.openPictureWithFileAnalysisStaticParam(p.file);
            break;
        }
        ASSERT_TRUE(read);
        // Compared as standard strings so that a failure prints both texts, and the differing
        // group can be read off directly.
        EXPECT_EQ(staticParameters(quick).toStdString(), staticParameters(byKind).toStdString());

        // The full open reads the same picture size and findings.
        InfraredImage full;
        ASSERT_TRUE(full.setFilePath(p.file));
        ASSERT_TRUE(full.openPictureWithoutAnalyser());
        const InfraredImageInfo q = quick.getImageInfo();
        EXPECT_EQ(q.ir_width, full.getWidth());
        EXPECT_EQ(q.ir_height, full.getHeight());
        // The size from the parameters was just compared with that of the full open for every
        // picture; where the written size is known, it is also held against that number.
        if (p.width > 0) {
            EXPECT_EQ(q.ir_width, p.width);
            EXPECT_EQ(q.ir_height, p.height);
        }
        EXPECT_EQ(q.camera_model, full.getImageInfo().camera_model);
        EXPECT_EQ(quick.getOtherInfos().defects, full.getOtherInfos().defects);
        full.closePicture();
    }
}

TEST_F(FastPaths, FloatBlockParametersMatchTheWholeParse)
{
    for (const Picture &p : writePictures()) {
        // The other kinds carry no block that FloatBlock::parse is asked to read here. Both the
        // plain and the Exif variant stay in, as they keep the block in different surroundings.
        if (p.kind != ImageFileKinds::KindFloatBlock && p.kind != ImageFileKinds::KindExifFloatBlock)
            continue;
        SCOPED_TRACE(p.file.toStdString());
        FloatBlock whole;
        qint32 wholeOffset = -1;
        ASSERT_TRUE(whole.parse(readAll(p.file), &wholeOffset));
        QFile file(p.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        FloatBlock quick;
        // Starts at a different value from wholeOffset on purpose: if neither call wrote its
        // offset, -2 against -1 would still fail the comparison.
        qint32 quickOffset = -2;
        ASSERT_TRUE(FloatBlockFile::readParameters(file, quick, &quickOffset));
        EXPECT_EQ(quickOffset, wholeOffset);
        // Shows that the quick read really skipped the temperatures; otherwise putting them back
        // below would prove nothing.
        EXPECT_TRUE(quick.temperatures.isEmpty());
        // With the temperatures put back, the block serialises to the same bytes.
        quick.temperatures = whole.temperatures;
        // Comparing the bytes covers whatever serialize writes without naming the fields here, so
        // a field added to it is checked as well.
        EXPECT_EQ(quick.serialize(), whole.serialize());
    }
}

TEST_F(FastPaths, PreviewsMatchWholeFrameRenderings)
{
    // Two palettes of the user's own: a ramp through key colours and a scaled general palette.
    CustomPaletteInfo ramp;
    // Mode 0 goes with the list of key colours, while mode 1 below goes with a general palette's
    // index and three adjustments to it.
    ramp.palette_mode = 0;
    ramp.info_list = {sRGB{0, 0, 0, 80}, sRGB{128, 250, 20, 0}, sRGB{255, 255, 255, 200}};
    CustomPaletteInfo scaled;
    scaled.palette_mode = 1;
    scaled.palette_index = 2;
    scaled.h_value = 40;
    scaled.s_value = -20;
    scaled.v_value = 10;
    // loadCustomPalettes takes no arguments and reads the configuration, so the palettes have to
    // be stored there as JSON before it is called.
    ConfigInfo::instance()->setPaletteJson(
        QString::fromUtf8(QJsonDocument(QJsonArray{ramp.toJson(), scaled.toJson()}).toJson()));
    const QList<CustomPaletteInfo> customs = LoadPaletteData::loadCustomPalettes();
    ASSERT_EQ(customs.size(), 2);
    LoadPaletteData *store = LoadPaletteData::getInstance();
    QList<PaletteColor> own;
    // One colour for each of the 256 grey levels. The four channels run differently, so a swapped
    // or dropped channel shows up: level 100 becomes 155, 50, 100, 230.
    for (int n = 0; n < 256; ++n)
        own.append(PaletteColor{uchar(255 - n), uchar(n / 2), uchar(n), uchar(255 - n / 4)});

    for (const Picture &p : writePictures()) {
        SCOPED_TRACE(p.file.toStdString());
        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(p.file));
        ASSERT_TRUE(image.openPicture());
        // Must come before createPaletteImages, since the first preview is the one made with this
        // colour list.
        ASSERT_TRUE(image.setCustomPalette(own));
        image.createPaletteImages();
        const std::vector<uchar> y8 = InfraredImageTestAccess::y8(image);
        const int w = image.getWidth();
        const int h = image.getHeight();
        ASSERT_EQ(y8.size(), size_t(w) * size_t(h));
        const int family = InfraredImageTestAccess::paletteFamily(image);
        const int count = LoadPaletteData::getPaletteCount(family);

        const QList<PaletteImageItem> items = image.getPaletteImages();
        // The order is fixed: the colour list at position 0, then the general palettes of the
        // picture's family, then the user's own. With 10 general palettes, positions 1 to 10 are
        // palettes 0 to 9, and position 11 is customs.at(11 - 1 - 10), the first custom one.
        ASSERT_EQ(items.size(), 1 + count + customs.size());
        for (const PaletteImageItem &item : items) {
            SCOPED_TRACE(item.position);
            // The lambdas capture the item and the frame by reference, which is fine because the
            // mapper is run within the same pass of the loop.
            Mapper map;
            if (item.kind == 1)
                map = [&](uchar *d, const uchar *s, int mw, int mh) {
                    LoadPaletteData::mapWithColorList(d, s, mw, mh, item.colors);
                };
            else if (item.kind == 0)
                map = [&](uchar *d, const uchar *s, int mw, int mh) {
                    store->mapWithPalette(d, s, mw, mh, family, item.index);
                };
            else
                map = [&](uchar *d, const uchar *s, int mw, int mh) {
                    store->mapWithCustomPalette(d, s, mw, mh, customs.at(item.position - 1 - count));
                };
            const QImage expected = wholeFrameRendering(y8, w, h, map);
            // Two null images would count as equal, having no lines to compare, so a failed
            // reference has to be stopped here.
            ASSERT_FALSE(expected.isNull());
            EXPECT_TRUE(samePixels(expected, item.image));
        }
        // The single renderings take the same route.
        EXPECT_TRUE(samePixels(items.at(2).image, image.renderWithPalette(1)));
        // The colour list takes the first place, which is why palette 1 was looked up at index 2
        // above.
        EXPECT_TRUE(samePixels(items.at(0).image, image.renderWithColorList(own)));
        EXPECT_TRUE(samePixels(items.last().image, image.renderWithCustomPalette(customs.last())));
        // A palette that does not exist leaves the whole frame black and clear.
        const QImage none = image.renderWithPalette(count + 5);
        // General palettes end at index count - 1. The reference frame comes from the mapper given
        // the same index, so both routes have to treat a missing palette alike.
        EXPECT_TRUE(samePixels(wholeFrameRendering(y8, w, h, [&](uchar *d, const uchar *s, int mw, int mh) {
                                   store->mapWithPalette(d, s, mw, mh, family, count + 5);
                               }),
                               none));
        image.closePicture();
    }
}

// The previews mapped on another thread from a job and stored afterwards are
// those the image renders itself; a job that no longer fits the picture (the
// mapping changed the 8-bit frame, or the picture was closed) leaves no stale
// previews behind.
TEST_F(FastPaths, PreviewJobsMatchThePictureTheyAreStoredIn)
{
    auto renderElsewhere = [](const PalettePreviewJob &job) {
        QList<PaletteImageItem> items;
        // The thread is joined before the statement ends, so items is complete and no longer
        // written to when it is returned. The worker is handed the job and not the image.
        std::thread([&] { items = job.render(); }).join();
        return items;
    };
    auto samePreviews = [](const QList<PaletteImageItem> &expected, const QList<PaletteImageItem> &actual) {
        if (expected.size() != actual.size())
            return ::testing::AssertionFailure() << expected.size() << " / " << actual.size() << " entries";
        for (int i = 0; i < expected.size(); ++i) {
            // Names are compared by their text with qstrcmp, which also accepts null pointers,
            // because equal names need not share one address.
            if (expected.at(i).position != actual.at(i).position || expected.at(i).kind != actual.at(i).kind
                || expected.at(i).index != actual.at(i).index || qstrcmp(expected.at(i).name, actual.at(i).name) != 0)
                return ::testing::AssertionFailure() << "entry " << i << " differs";
            const ::testing::AssertionResult pixels = samePixels(expected.at(i).image, actual.at(i).image);
            if (!pixels)
                return ::testing::AssertionFailure() << "entry " << i << ": " << pixels.message();
        }
        return ::testing::AssertionSuccess();
    };

    for (const Picture &p : writePictures()) {
        SCOPED_TRACE(p.file.toStdString());
        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(p.file));
        ASSERT_TRUE(image.openPicture());
        image.createPaletteImages();
        const QList<PaletteImageItem> own = image.getPaletteImages();
        ASSERT_FALSE(own.isEmpty());

        // Taken after the image rendered its own previews, so both sides start from the same 8-bit
        // frame and palettes.
        const PalettePreviewJob job = image.paletteImagesJob();
        ASSERT_TRUE(job.mapped);
        const QList<PaletteImageItem> mapped = renderElsewhere(job);
        EXPECT_TRUE(samePreviews(own, mapped));
        image.storePaletteImages(job, mapped);
        EXPECT_TRUE(samePreviews(own, image.getPaletteImages()));

        // A manual mapping over a narrow range maps the frame anew before the job is stored.
        const PalettePreviewJob early = image.paletteImagesJob();
        const IMAGE_MEASURE_TEMP_PARAM stats = image.getTemperatureStatistics();
        IMAGE_MAPPING_PARAM narrow;
        narrow.manual_mapping = true;
        // The new range is the middle fifth of the picture's span: with temperatures from 10 to 30
        // degrees it runs from 18 to 22.
        narrow.tmin_mapping = stats.min_temp + (stats.max_temp - stats.min_temp) * 0.4f;
        narrow.tmax_mapping = stats.min_temp + (stats.max_temp - stats.min_temp) * 0.6f;
        image.setMappingParam(narrow);
        const QList<PaletteImageItem> stale = renderElsewhere(early);
        image.storePaletteImages(early, stale);
        // Read before createPaletteImages is called again; a new rendering would replace stale
        // previews and hide that they had been stored.
        const QList<PaletteImageItem> stored = image.getPaletteImages();
        image.createPaletteImages();
        const QList<PaletteImageItem> fresh = image.getPaletteImages();
        // A picture with little contrast may map to the same frame under both ranges. Its previews
        // are then rightly equal, so a difference is demanded only when the frame changed.
        if (InfraredImageTestAccess::y8(image) != std::vector<uchar>(early.frame.cbegin(), early.frame.cend())) {
            EXPECT_FALSE(samePreviews(fresh, stale)) << "the narrow mapping should change the previews";
        }
        EXPECT_TRUE(samePreviews(fresh, stored));

        const PalettePreviewJob late = image.paletteImagesJob();
        image.closePicture();
        // The job is rendered after the picture was closed, so it must not depend on the frame
        // that the image has given up.
        image.storePaletteImages(late, renderElsewhere(late));
        EXPECT_TRUE(image.getPaletteImages().isEmpty());
    }
}
