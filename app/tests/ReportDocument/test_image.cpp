// The image element: type changes, binding to generated infrared pictures by
// id and by path with the objects drawn and the facts kept, the visible-light
// picture, histograms and profiles chosen by sibling position, the JSON per
// mode and the export picture cache.

#include "imagetestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpicturerenderer.h"

#include <QFile>
#include <QJsonArray>
#include <QTimer>

#include <functional>

namespace {

// Creates an element on the page and gives it a place. The cast is unchecked, so the code must be
// one of the image codes, 30 to 35.
ReportElementImage *addImage(ReportPage &page, int code, const QRectF &rect = QRectF(100, 100, 300, 200))
{
    auto *element = static_cast<ReportElementImage *>(page.createReportElement(code));
    element->setGeometry(rect);
    return element;
}

// Counts the pixels of the area that differ in any channel. The area must lie inside both
// pictures; callers bring them to one format first, so that a conversion is not counted as
// drawing.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparison: QRect(40, 60, 91, 1) covers columns 40 to 130 of row 60.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// Follows one element out of code 31 and back, with a second element related to it to show what
// the change does to dependants. The pictures are set by hand, so no infrared file is needed.
TEST(ReportImage, TypeChanges)
{
    ReportPage page;
    ReportElementImage *ir = addImage(page, 31);
    EXPECT_TRUE(ir->isKeyElement());
    ReportElementImage *vl = addImage(page, 32);
    vl->setRelatedKeyElementId(ir->elementId());
    // Set after relating, because relating redraws the element and would drop a picture set
    // before.
    vl->setImage(QImage(4, 4, QImage::Format_RGB32));
    vl->setImageTitle(QStringLiteral("VIS_0001.jpg"));
    // Relating any image element redraws it: an IR element related to nothing shows nothing.
    ir->setImage(QImage(8, 8, QImage::Format_RGB32));
    ir->setRelatedKeyElementId(QStringLiteral("other"));
    EXPECT_TRUE(ir->image().isNull());
    // The picture is put back so that the loop can show it surviving the calls that change
    // nothing.
    ir->setImage(QImage(8, 8, QImage::Format_RGB32));

    // 31 is the type it already has, 29 and 36 lie just outside the image codes, and 0 is no image
    // code either; none of them may touch the element.
    for (int code : {31, 29, 36, 0}) {
        ir->setImageType(code);
        EXPECT_EQ(ir->elementType(), 31);
        EXPECT_FALSE(ir->image().isNull());
    }
    // Leaving code 31 clears what related to the element first.
    ir->setImageType(30);
    EXPECT_EQ(ir->elementType(), 30);
    EXPECT_FALSE(ir->isKeyElement());
    EXPECT_TRUE(ir->image().isNull());
    // The link to "other" made above goes as well.
    EXPECT_TRUE(ir->relatedKeyElementId().isEmpty());
    EXPECT_TRUE(vl->image().isNull());
    EXPECT_TRUE(vl->imageTitle().isEmpty());
    // The dependant loses its contents but keeps its link, so it still names the element when that
    // returns to code 31.
    EXPECT_EQ(vl->relatedKeyElementId(), ir->elementId());
    ir->setImageType(31);
    EXPECT_TRUE(ir->isKeyElement());

    // A picture file for codes 30 and 32; the path is kept only by code 31.
    QTemporaryDir dir;
    const QString png = dir.path() + QStringLiteral("/photo.png");
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(png));
    ReportElementImage *plain = addImage(page, 30);
    plain->setImagePath(png);
    EXPECT_EQ(plain->image().size(), QSize(30, 20));
    EXPECT_EQ(plain->imageTitle(), QStringLiteral("photo.png"));
    EXPECT_TRUE(plain->imagePath().isEmpty());
    EXPECT_FALSE(plain->serialize(FullContents).contains("image_path"));
    // A file that cannot be read replaces the earlier picture with none, yet the title still
    // follows the name asked for.
    plain->setImagePath(dir.path() + QStringLiteral("/missing.png"));
    EXPECT_TRUE(plain->image().isNull());
    EXPECT_EQ(plain->imageTitle(), QStringLiteral("missing.png"));
    ReportElementImage *histogram = addImage(page, 33);
    // A histogram is drawn from measurements, so a path given to it leaves both picture and title
    // empty.
    histogram->setImagePath(png);
    EXPECT_TRUE(histogram->image().isNull());
    EXPECT_TRUE(histogram->imageTitle().isEmpty());
}

// Binds by path, then checks the facts, the drawing, and binding by id. Opening and closing matter
// throughout: a binding has to leave the image as loaded as it found it.
TEST(ReportImage, BindingDrawsTheObjectsAndKeepsTheFacts)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0001.jpg"),
                                     {"--size", "640x512", "--palette", "2", "--time", "2024-05-06,07:08:09", "--note", "Pump 3",
                                      "--object", "2:R1:40,60;130,130", "--object", "3:E1:400,300;500,400",
                                      "--object", "4:L1:60,200;600,220"});
    ASSERT_FALSE(path.isEmpty());
    ReportPage page;
    ReportElementImage *ir = addImage(page, 31);
    // Related before there is a picture, so the note has to be passed on by the binding itself.
    auto *notes = static_cast<ReportElementText *>(page.createReportElement(12));
    notes->setRelatedKeyElementId(ir->elementId());

    // Binding hands no control to the event loop.
    bool timerRan = false;
    // A zero timer fires at the next turn of the event loop, so the flag would be set if the
    // binding processed events or ran a loop of its own.
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    ir->setImagePath(path);
    EXPECT_FALSE(timerRan);

    EXPECT_EQ(ir->imagePath(), path);
    EXPECT_EQ(ir->imageTitle(), QStringLiteral("IRI_0001.jpg"));
    InfraredImage *image = ImageManagement::instance()->getImageByUid(ir->imageId());
    ASSERT_NE(image, nullptr);
    // Loaded for the binding only.
    EXPECT_FALSE(image->isOpened());
    EXPECT_EQ(notes->text(), QStringLiteral("Pump 3"));

    // The image is closed by now, so these values must have been kept by the element during the
    // binding.
    const ReportIrImageInfo info = ir->irImageInfo();
    EXPECT_EQ(info.cameraName, QStringLiteral("384*288-D"));
    EXPECT_EQ(info.captureTime, QStringLiteral("2024-05-06 07:08:09"));
    EXPECT_NEAR(info.maxTemperature, 65.0, 0.15);
    EXPECT_NEAR(info.minTemperature, 20.0, 0.15);
    EXPECT_GT(info.rangeMax, info.rangeMin);
    ASSERT_EQ(info.objects.size(), 3);
    const ReportIrImageObject &r1 = info.objects.at(0);
    EXPECT_EQ(r1.analyser.name, QStringLiteral("R1"));
    EXPECT_EQ(r1.analyser.analyser_type, 2);
    // The scene warms from left to right here, so the rectangle's left edge at x = 40 holds its
    // minimum and the right edge at x = 130 its maximum.
    EXPECT_NEAR(r1.measure.minTemp, sceneAt(40, 640), 0.15);
    EXPECT_NEAR(r1.measure.maxTemp, sceneAt(130, 640), 0.15);
    // Neighbouring columns may share a raw level: the hottest is near the right edge.
    EXPECT_NEAR(r1.measure.maxPos.x(), 130, 5);
    EXPECT_EQ(info.objects.at(1).analyser.name, QStringLiteral("E1"));
    EXPECT_EQ(info.objects.at(2).analyser.analyser_type, 4);
    // Near the spot the scene changes by about 0.3 degree a pixel: a line drawn one
    // pixel apart reads that much differently.
    EXPECT_NEAR(info.objects.at(2).measure.maxTemp, sceneMaxAlong(QPoint(60, 200), QPoint(600, 220), 640, 512), 0.5);

    // The picture is the false-colour image with the objects and their labels on it.
    const QImage picture = ir->image();
    // The infrared picture keeps the size of the image; the element's own 300x200 does not scale
    // it.
    ASSERT_EQ(picture.size(), QSize(640, 512));
    // The binding closed the image again, so it is opened once more for the undecorated picture.
    ASSERT_TRUE(image->openPicture());
    // Both pictures need the same format, or rounding in the conversion could show up as
    // differences.
    const QImage plain = image->getInfraredImage().convertToFormat(picture.format());
    image->closePicture();
    // The strip is the 91 pixels of the top edge; more than 60 must differ, which leaves room for
    // gaps and for line pixels that match the scene.
    EXPECT_GT(differingPixels(picture, plain, QRect(40, 60, 91, 1)), 60) << "the rectangle's top edge";
    // The ellipse spans y 300 to 400, so rows 340 to 359 lie around its middle and cross its left
    // and right sides.
    EXPECT_GT(differingPixels(picture, plain, QRect(400, 340, 101, 20)), 5) << "the ellipse";
    // Exactly zero: away from the objects the drawing must leave the false colours untouched.
    EXPECT_EQ(differingPixels(picture, plain, QRect(560, 440, 70, 60)), 0) << "a corner without objects";
    EXPECT_TRUE(picture.save(artefactPath(QStringLiteral("ir_element.png"))));

    // The same id again renders nothing; an unknown id unbinds.
    const QString uid = ir->imageId();
    // Emptying the picture by hand makes a second rendering visible: had the repeated id drawn
    // again, the picture would not stay null.
    ir->setImage(QImage());
    ir->setImageId(uid);
    EXPECT_TRUE(ir->image().isNull());
    ir->setImageId(QStringLiteral("no-such-uid"));
    EXPECT_TRUE(ir->imagePath().isEmpty());
    EXPECT_TRUE(ir->imageTitle().isEmpty());
    EXPECT_TRUE(ir->irImageInfo().objects.isEmpty());
    // By id again: the image stays as loaded as it was.
    ASSERT_TRUE(image->openPicture());
    // The id differs from the unknown one set before, so this call binds afresh; the image was
    // opened by the test and must still be open afterwards.
    ir->setImageId(uid);
    EXPECT_EQ(ir->imagePath(), path);
    EXPECT_EQ(ir->image().size(), QSize(640, 512));
    EXPECT_TRUE(image->isOpened());
    image->closePicture();

    // A file that is no infrared picture unbinds and leaves the registry.
    const QString bogus = folder.path() + QStringLiteral("/IRI_0002.jpg");
    QImage(16, 16, QImage::Format_RGB32).save(bogus);
    ir->setImagePath(bogus);
    EXPECT_TRUE(ir->imagePath().isEmpty());
    EXPECT_TRUE(ir->image().isNull());
    // Objects given to deleteLater wait for an event loop, and none runs in this test; they are
    // flushed here before the registry is searched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (InfraredImage *registered : ImageManagement::instance()->getImageMap())
        EXPECT_NE(registered->getFilePath(), bogus);
}

// The infrared picture of an element is drawn in the palette stored in the
// file, as its colour table says: the camera model the tool writes
// ("384*288-D") takes its palettes from ":/palette/android_ps/", where
// number 0 is white hot and 1 iron red. A scene temperature takes the level
// of its place in the image's mapping range (the colour scale's ends).
TEST(ReportImage, PictureIsDrawnInTheStoredPalette)
{
    FixtureFolder folder;
    // A palette that cannot be opened gives an empty array, which the size check in the loop
    // reports.
    const auto table = [](int number) {
        QFile file(QStringLiteral(":/palette/android_ps/lib_common_palette%1.raw").arg(number));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Entries are blue, green, red, alpha.
    const auto entry = [](const QByteArray &t, int level) {
        // Four bytes an entry, so level 1 starts at byte 4. The bytes are read as unsigned because
        // values above 127 could otherwise turn negative.
        const auto *e = reinterpret_cast<const uchar *>(t.constData()) + 4 * level;
        return QColor(e[2], e[1], e[0]);
    };
    // The colour is that of a level next to the scene's one (the raw values are rounded).
    const auto near = [&entry](const QByteArray &t, double degrees, double low, double high, const QColor &c) {
        // The ends of the scale map to 0 and 255. On a scale from 20 to 65, 42.5 degrees gives
        // 22.5 * 255 / 45 = 127.5, rounded to level 128; temperatures outside the scale are held
        // at its ends.
        const int level = std::clamp(int(std::lround((degrees - low) * 255.0 / (high - low))), 0, 255);
        // At most seven levels are tried, fewer at the ends of the table: for level 1 these are 0
        // to 4.
        for (int l = std::max(0, level - 3); l <= std::min(255, level + 3); ++l) {
            const QColor e = entry(t, l);
            // Every channel must be within 4 of the same entry; matches from different levels are
            // not combined.
            if (std::abs(e.red() - c.red()) <= 4 && std::abs(e.green() - c.green()) <= 4
                && std::abs(e.blue() - c.blue()) <= 4)
                return true;
        }
        return false;
    };
    // The points run from the cold left edge to the hot right one and keep clear of the spot in
    // the middle.
    const QPoint points[] = {{1, 60}, {60, 100}, {120, 100}, {158, 10}};
    // Filled in the turn of palette 0 and compared in the later ones, so 0 must stay first in the
    // list.
    QColor whiteHotRight;
    for (int number : {0, 1, 4}) {
        SCOPED_TRACE(number);
        const QByteArray colours = table(number);
        // 256 levels of four bytes each.
        ASSERT_EQ(colours.size(), 1024);
        // The number gives every turn a file of its own: IRI_10.jpg, IRI_11.jpg and IRI_14.jpg.
        const QString path = folder.make(QStringLiteral("IRI_%1.jpg").arg(number + 10),
                                         {"--size", "160x120", "--palette", QString::number(number)});
        ASSERT_FALSE(path.isEmpty());
        ReportPage page;
        ReportElementImage *ir = addImage(page, 31);
        ir->setImagePath(path);
        EXPECT_EQ(ir->irImageInfo().paletteIndex, number);
        const ReportIrImageInfo info = ir->irImageInfo();
        // The level is computed by dividing by this difference, so it must not be zero.
        ASSERT_GT(info.scaleMax, info.scaleMin);
        const QImage picture = ir->image();
        ASSERT_EQ(picture.size(), QSize(160, 120));
        for (const QPoint &p : points) {
            const QColor c = picture.pixelColor(p);
            EXPECT_TRUE(near(colours, sceneAt(p.x(), p.y(), 160, 120), info.scaleMin, info.scaleMax, c))
                << "(" << p.x() << ", " << p.y() << ") is " << c.name().toStdString();
        }
        if (number == 0) {
            whiteHotRight = picture.pixelColor(points[3]);
            // Equal channels mean a grey, as white hot requires.
            EXPECT_EQ(whiteHotRight.red(), whiteHotRight.green());
            EXPECT_EQ(whiteHotRight.green(), whiteHotRight.blue());
        } else {
            // The same place in the same scene must change colour with the palette; otherwise the
            // stored number would have no effect.
            EXPECT_NE(picture.pixelColor(points[3]), whiteHotRight);
        }
    }
}

// The visible-light element is related before the infrared one is bound, so its picture and title
// must arrive through the binding.
TEST(ReportImage, VisibleLightPictureAndItsTitle)
{
    FixtureFolder folder;
    // Only a name beginning with "IRI" has a companion, and only that title changes.
    const struct
    {
        // For a companion the prefix alone is exchanged: IRI_0001.jpg becomes VIS_0001.jpg. The
        // second name contains "IRI" but does not begin with it. Its size is QSize(0, 0), which is
        // what a null QImage reports, not the invalid QSize().
        const char *file;
        const char *title;
        QSize size;
    } cases[] = {{"IRI_0001.jpg", "VIS_0001.jpg", QSize(320, 240)}, {"T_IRI_0001.jpg", "T_IRI_0001.jpg", QSize(0, 0)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Both files are made with a visible picture, so the difference in the results comes from
        // the name.
        const QString path = folder.make(QLatin1String(c.file), {"--size", "160x120", "--visible"});
        ASSERT_FALSE(path.isEmpty());
        ReportPage page;
        ReportElementImage *ir = addImage(page, 31);
        ReportElementImage *vl = addImage(page, 32);
        vl->setRelatedKeyElementId(ir->elementId());
        EXPECT_TRUE(vl->image().isNull());
        ir->setImagePath(path);
        EXPECT_EQ(vl->imageTitle(), QLatin1String(c.title));
        EXPECT_EQ(vl->image().size(), c.size);
        // Removing the key element clears it.
        page.deleteReportElement(ir);
        EXPECT_TRUE(vl->image().isNull());
        EXPECT_TRUE(vl->imageTitle().isEmpty());
        // Taking the element off the page does not destroy it, so the test has to.
        delete ir;
    }
}

// The objects are set on the opened image, not stored in the file. Chart elements of one code
// share them out by their position among their siblings, each code passing over the objects it
// cannot draw.
TEST(ReportImage, HistogramsAndProfilesTakeObjectsBySiblingPosition)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0003.jpg"), {"--size", "320x240"});
    ASSERT_FALSE(path.isEmpty());
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    QMap<qint64, Analyser_T> objects;
    // The keys are inserted out of order on purpose of the checks below: the map sorts them to R1
    // (3), P1 (5), E1 (7). A histogram passes over the point, so the first takes R1, the second E1
    // and the third finds nothing.
    objects.insert(7, analyser("E1", 3, {QPoint(200, 60), QPoint(260, 120)}));
    objects.insert(3, analyser("R1", 2, {QPoint(10, 10), QPoint(60, 50)}));
    objects.insert(5, analyser("P1", 1, {QPoint(30, 30)}));
    ASSERT_TRUE(image->setAnalysers(objects));

    ReportPage page;
    ReportElementImage *ir = addImage(page, 31, QRectF(100, 80, 320, 240));
    // Bound by id while the image is open, so the element sees the objects just set.
    ir->setImageId(image->getUid());
    ReportElementImage *first = addImage(page, 33, QRectF(100, 330, 400, 300));
    ReportElementImage *second = addImage(page, 33, QRectF(300, 330, 200, 150));
    ReportElementImage *third = addImage(page, 33);
    ReportElementImage *profile = addImage(page, 34);
    for (ReportElementImage *e : {first, second, third, profile})
        e->setRelatedKeyElementId(ir->elementId());

    // Measured with the image's own parameters, the objects read the scene.
    const QList<ReportIrImageObject> measured = ir->irImageInfo().objects;
    ASSERT_EQ(measured.size(), 3);
    EXPECT_EQ(measured.at(0).analyser.name, QStringLiteral("R1"));
    EXPECT_NEAR(measured.at(0).measure.minTemp, sceneAt(10, 320), 0.15);
    EXPECT_NEAR(measured.at(0).measure.maxTemp, sceneAt(60, 320), 0.15);
    EXPECT_EQ(first->relatedAnalyzeObject(), QStringLiteral("R1"));
    EXPECT_EQ(second->relatedAnalyzeObject(), QStringLiteral("E1"));
    // A chart is drawn at the size of its element, 400x300, unlike the infrared picture, which
    // keeps the image's size.
    EXPECT_EQ(first->image().size(), QSize(400, 300));
    EXPECT_EQ(first->imageTitle(), QStringLiteral("IRI_0003.jpg"));
    EXPECT_FALSE(second->image().isNull());
    EXPECT_TRUE(third->image().isNull());
    EXPECT_TRUE(third->imageTitle().isEmpty());
    // A profile needs a line, and the three objects are a rectangle, a point and an ellipse.
    EXPECT_TRUE(profile->image().isNull()) << "no line object";
    EXPECT_TRUE(first->image().save(artefactPath(QStringLiteral("histogram_element.png"))));

    // Tied by name, the choice holds when the order changes.
    second->setRelatedAnalyzeObject(QStringLiteral("R1"));
    // By position the second histogram would get E1; the name given to it takes precedence.
    EXPECT_FALSE(second->image().isNull());
    EXPECT_EQ(second->relatedAnalyzeObject(), QStringLiteral("R1"));

    // A line gives the profile its object.
    objects.insert(9, analyser("L1", 4, {QPoint(10, 120), QPoint(300, 130)}));
    ASSERT_TRUE(image->setAnalysers(objects));
    // The objects were changed on the image, so the page is asked to refresh what is related to
    // the element.
    page.updateRelatedElement(ir->elementId());
    // No object was named for the profile, so it takes the one line there is.
    EXPECT_EQ(profile->relatedAnalyzeObject(), QStringLiteral("L1"));
    EXPECT_FALSE(profile->image().isNull());
    EXPECT_TRUE(profile->image().save(artefactPath(QStringLiteral("profile_element.png"))));
    // The image was open before; it stays open.
    EXPECT_TRUE(image->isOpened());

    // Only points: nothing to draw for a histogram.
    QMap<qint64, Analyser_T> points;
    points.insert(5, analyser("P1", 1, {QPoint(30, 30)}));
    ASSERT_TRUE(image->setAnalysers(points));
    ReportElementImage *lone = addImage(page, 33);
    lone->setRelatedKeyElementId(ir->elementId());
    EXPECT_TRUE(lone->image().isNull());
    image->closePicture();
}

// The model measures and keeps the facts by itself; the drawing is the
// installed renderer's. Without one an infrared element shows the plain
// picture and a histogram stays empty.
TEST(ReportImage, WithoutARendererThePlainPictureAndNoCharts)
{
    // The file carries its own rectangle here, so the facts can be checked although nothing draws
    // it.
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0004.jpg"),
                                     {"--size", "160x120", "--object", "2:R1:5,5;30,20"});
    ASSERT_FALSE(path.isEmpty());
    struct Restore
    {
        // The renderer is shared by the whole program. It is remembered when this object is made,
        // before it is removed below.
        ReportBuilder::PictureRenderer installed = ReportBuilder::pictureRenderer();
        // The destructor runs on every way out of the test, also when an ASSERT returns early, so
        // later tests find the renderer in place again.
        ~Restore() { ReportBuilder::setPictureRenderer(installed); }
    } restore;
    ASSERT_NE(restore.installed.infrared, nullptr) << "the test program installs the renderer";
    // An empty value stands for no renderer at all.
    ReportBuilder::setPictureRenderer({});

    ReportPage page;
    ReportElementImage *ir = addImage(page, 31);
    ir->setImagePath(path);
    ReportElementImage *histogram = addImage(page, 33);
    histogram->setRelatedKeyElementId(ir->elementId());

    const ReportIrImageInfo info = ir->irImageInfo();
    ASSERT_EQ(info.objects.size(), 1);
    // Clear of the spot: the scene rises from left to right.
    EXPECT_NEAR(info.objects.at(0).measure.minTemp, sceneAt(5, 160), 0.15);
    // The rectangle spans x 5 to 30, so its ends give the lowest and the highest temperature.
    EXPECT_NEAR(info.objects.at(0).measure.maxTemp, sceneAt(30, 160), 0.15);
    InfraredImage *image = ImageManagement::instance()->getImageByUid(ir->imageId());
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->openPicture());
    const QImage plain = image->getInfraredImage();
    image->closePicture();
    const QImage picture = ir->image();
    ASSERT_EQ(picture.size(), QSize(160, 120));
    // Not one pixel may differ, so the rectangle has left no trace on the picture.
    EXPECT_EQ(differingPixels(picture, plain.convertToFormat(picture.format()), picture.rect()), 0);
    // Choosing the object is the model's work and happens without a renderer; the chart alone is
    // missing.
    EXPECT_EQ(histogram->relatedAnalyzeObject(), QStringLiteral("R1"));
    EXPECT_TRUE(histogram->image().isNull());
}

// Three text codes are related to the same image: 11 takes its conclusion, 12 its notes, and 10
// keeps what was typed.
TEST(ReportImage, TextsTakeTheConclusionAndNotesOfTheImage)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0005.jpg"), {"--size", "160x120", "--note", "Valve 7"});
    ASSERT_FALSE(path.isEmpty());
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    ReportPage page;
    ReportElementImage *ir = addImage(page, 31);
    ir->setImageId(image->getUid());
    auto *smart = static_cast<ReportElementText *>(page.createReportElement(11));
    auto *notes = static_cast<ReportElementText *>(page.createReportElement(12));
    auto *free = static_cast<ReportElementText *>(page.createReportElement(10));
    // Set before relating, so the relation gets its chance to overwrite the text and must not take
    // it.
    free->setText(QStringLiteral("mine"));
    for (ReportElementText *text : {smart, notes, free})
        text->setRelatedKeyElementId(ir->elementId());
    // The file was made without a conclusion, so there is nothing to show yet.
    EXPECT_TRUE(smart->text().isEmpty());
    EXPECT_EQ(notes->text(), QStringLiteral("Valve 7"));
    EXPECT_EQ(free->text(), QStringLiteral("mine"));

    SmartAnalysisInfo analysis;
    analysis.text = QStringLiteral("Check the joint");
    ASSERT_TRUE(image->setSmartAnalysisInfo(analysis));
    // The new conclusion is on the image; this call carries it over to the text.
    page.updateRelatedElement(ir->elementId());
    EXPECT_EQ(smart->text(), QStringLiteral("Check the joint"));
    EXPECT_TRUE(image->isOpened());
    image->closePicture();
}

// Writes one bound element in the three modes and reads it back, then feeds incomplete and
// malformed JSON to the readers.
TEST(ReportImage, JsonByModeKeepsTheCaptionValues)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0004.jpg"),
                                     {"--size", "160x120", "--object", "2:R1:10,10;50,40"});
    ASSERT_FALSE(path.isEmpty());
    ReportPage page;
    ReportElementImage *ir = addImage(page, 31);
    ir->setImagePath(path);
    const ReportIrImageInfo bound = ir->irImageInfo();
    ASSERT_EQ(bound.objects.size(), 1);

    // Neither a template nor the structure keeps a picture.
    for (int mode : {StructureOnly, TemplateContents}) {
        const QJsonObject json = ir->serialize(mode);
        // The keys must be absent, not merely empty.
        for (const char *key : {"image", "image_path", "ir_image_info", "image_title"})
            EXPECT_FALSE(json.contains(key)) << mode << " " << key;
        // The caller owns the element made from JSON; the smart pointer frees it at the end of
        // each turn.
        std::unique_ptr<ReportElementBase> back(ReportBuilder::elementFromJson(json));
        EXPECT_EQ(back->elementType(), 31);
        EXPECT_EQ(back->geometry(), ir->geometry());
    }
    const QJsonObject full = ir->serialize(FullContents);
    EXPECT_EQ(full.value("image_path").toString(), path);
    EXPECT_EQ(full.value("image_title").toObject().value("text").toString(), QStringLiteral("IRI_0004.jpg"));
    std::unique_ptr<ReportElementBase> read(ReportBuilder::elementFromJson(full));
    // The cast relies on the JSON having been written by an element of code 31.
    auto *back = static_cast<ReportElementImage *>(read.get());
    EXPECT_EQ(back->imagePath(), path);
    // The path returns but the id does not: the element read back is not bound to a registered
    // image, so its picture and facts must come from the JSON.
    EXPECT_TRUE(back->imageId().isEmpty());
    EXPECT_EQ(back->image().size(), ir->image().size());
    const ReportIrImageInfo info = back->irImageInfo();
    EXPECT_EQ(info.cameraName, bound.cameraName);
    EXPECT_EQ(info.captureTime, bound.captureTime);
    EXPECT_EQ(info.paletteIndex, bound.paletteIndex);
    // EXPECT_FLOAT_EQ allows a few units in the last place, so the way through JSON may cost the
    // value next to nothing.
    EXPECT_FLOAT_EQ(info.maxTemperature, bound.maxTemperature);
    EXPECT_FLOAT_EQ(info.rangeMax, bound.rangeMax);
    EXPECT_FLOAT_EQ(info.rangeMin, bound.rangeMin);
    EXPECT_FLOAT_EQ(info.scaleMax, bound.scaleMax);
    EXPECT_FLOAT_EQ(info.scaleMin, bound.scaleMin);
    ASSERT_EQ(info.objects.size(), 1);
    EXPECT_EQ(info.objects.first().analyser.name, QStringLiteral("R1"));
    EXPECT_EQ(info.objects.first().analyser.analyser_type, 2);
    EXPECT_FLOAT_EQ(info.objects.first().measure.maxTemp, bound.objects.first().measure.maxTemp);
    EXPECT_EQ(info.objects.first().measure.maxPos, bound.objects.first().measure.maxPos);

    // Older files: what is missing reads as zero.
    const ReportIrImageInfo old = ReportIrImageInfo::fromJson(parseObject(R"({"camera_name":"VX652"})"));
    EXPECT_EQ(old.cameraName, QStringLiteral("VX652"));
    EXPECT_EQ(old.paletteIndex, 0);
    EXPECT_EQ(old.maxTemperature, 0.0f);
    EXPECT_EQ(old.rangeMax, 0.0f);
    EXPECT_TRUE(old.objects.isEmpty());
    // The text of "image" does not decode to a picture and the facts are an array instead of an
    // object; both are read as empty, replacing what the element held.
    back->deserialize(parseObject(R"({"ObjectType":"ReportElement","image":"@@@","ir_image_info":[1]})"));
    EXPECT_TRUE(back->image().isNull());
    EXPECT_EQ(back->titleSegment(), nullptr);
    // The key is present though malformed, so the facts are read and missing numbers become 0.
    // Without the key, as below, the facts return to their defaults and the index is -1.
    EXPECT_EQ(back->irImageInfo().paletteIndex, 0);
    back->deserialize(QJsonObject());
    EXPECT_EQ(back->irImageInfo().paletteIndex, -1);
}

// The logo's picture comes from the document, and the element writes one to its JSON only once it
// has a picture of its own.
TEST(ReportImage, TheLogoIsTheDocuments)
{
    TestDocument document;
    document.logo = QImage(12, 6, QImage::Format_RGB32);
    document.logo.fill(Qt::red);
    // Switching the logo off in the setup does not keep the element from showing it, as the size
    // below confirms.
    document.setup.logoEnabled = false;
    ReportPage page;
    ReportElementImage *logo = addImage(page, 35);
    EXPECT_TRUE(logo->image().isNull());
    // Attaching supplies elements that are on the page already; the logo was empty until now.
    page.attachToDocument(&document);
    EXPECT_EQ(logo->image().size(), QSize(12, 6));
    EXPECT_FALSE(logo->serialize(FullContents).contains("image"));
    // A picture set directly becomes the element's own and is stored from then on.
    logo->setImage(QImage(3, 3, QImage::Format_RGB32));
    EXPECT_TRUE(logo->serialize(FullContents).contains("image"));
}

// Runs a list of changes against one element that stands on no page, refilling its cached export
// picture before each, and checks whether the change discards it.
TEST(ReportImage, TheExportPictureCacheGoesStale)
{
    ReportElementImage element;
    element.setImageType(31);
    element.setGeometry(QRectF(90, 72, 300, 200));
    const QImage rendered(10, 10, QImage::Format_RGB32);
    const struct
    {
        // The label names the row in a failure message.
        const char *what;
        // A std::function holds lambdas with and without captures alike, so the rows can share one
        // type.
        std::function<void()> change;
        // True if the cached picture must be gone after the change. The distance unit is the one
        // setting here that leaves it valid.
        bool drops;
    } cases[] = {
        {"same geometry", [&] { element.setGeometry(QRectF(90, 72, 300, 200)); }, false},
        {"new geometry", [&] { element.setGeometry(QRectF(90, 72, 310, 200)); }, true},
        {"temperature unit", [] { emit GlobalAttribute::instance()->sglUpdateTempUnit(2); }, true},
        {"precision", [] { emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0); }, true},
        {"distance unit", [] { emit GlobalAttribute::instance()->sglUpdateDistanceUnit(1); }, false},
        {"language", [] { Translator::instance()->changeLanguage(QStringLiteral("english")); }, true},
        {"new picture", [&] { element.setImage(QImage(2, 2, QImage::Format_RGB32)); }, true},
        {"new type", [&] { element.setImageType(30); }, true},
    };
    // The rows act on the same element in turn, so their order counts: the first geometry equals
    // the starting one, the next widens it from 300 to 310, and the type leaves 31 last.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have dropped the picture, so it is set again every time.
        element.setExportImage(rendered);
        ASSERT_FALSE(element.exportImage().isNull());
        c.change();
        // No event loop runs between the change and this check, so the cache has to be dropped
        // during the call itself.
        EXPECT_EQ(element.exportImage().isNull(), c.drops);
    }
}

} // namespace
