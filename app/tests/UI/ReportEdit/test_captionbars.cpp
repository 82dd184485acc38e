// The caption bars: sizes of their parts at the scales of the page and of the
// export, the picture fitted and centred, the colour-scale texts under the
// unit settings, the placeholders, the double click, and bars rendered at the
// export's scale around a picture written by make_radiometric_jpeg.

#include "artefacts.h"
#include "editionscope.h"
#include "uitestsupport.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Database/tablecommonsetting.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementimage.h"
#include "UI/ReportEdit/reportimagesimplewidgetbar.h"
#include "UI/ReportEdit/reportimagewidgetbar.h"

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Runs the generator program named by the MAKE_RADIOMETRIC_JPEG build macro and waits up to 60
// seconds for it. The result is true only for a normal exit with code 0; a program that cannot
// start, crashes or overruns the wait gives false, so callers wrap the call in ASSERT_TRUE.
bool makeRadiometricJpeg(const QStringList &arguments, const QString &path)
{
    QProcess process;
    // The target path goes in as the last argument. The list is copied first because the stream
    // operator appends in place and the parameter is const.
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), QStringList(arguments) << path);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Sets common settings for the scope and puts the old values back.
class ScopedSettings
{
public:
    // The old value of each key is read before the new one is written. emplace does not overwrite,
    // so a key listed twice would still keep the value from before the scope.
    ScopedSettings(std::initializer_list<std::pair<const char *, int>> values)
    {
        for (const auto &v : values) {
            const QString key = QLatin1String(v.first);
            m_kept.emplace(key, TableCommonSetting::settingValue(key));
            TableCommonSetting().setSettingValue(key, v.second);
        }
    }
    // Runs on leaving the block, also when an ASSERT returns early from the test, so changed
    // settings do not leak into later tests.
    ~ScopedSettings()
    {
        for (const auto &kept : m_kept)
            TableCommonSetting().setSettingValue(kept.first, kept.second);
    }

private:
    // Setting name to the value it had before this object was built.
    std::map<QString, QVariant> m_kept;
};

// An element as read back from a cache file: a picture of the size, a path and the caption facts.
std::unique_ptr<ReportElementImage> elementWith(int code, const QSize &pictureSize, const QString &path,
                                                float scaleMax = 0, float scaleMin = 0,
                                                const QString &cameraName = QStringLiteral("NoSuchModel"))
{
    // The cast is unchecked, so the code must be one for which createElement builds a
    // ReportElementImage. The tests here pass ReportIrImage and ReportImage.
    std::unique_ptr<ReportElementImage> element(
        static_cast<ReportElementImage *>(ReportBuilder::createElement(code)));
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(QColor(180, 60, 40));
    // Starting from the element's own serialized form keeps every field that is not overridden
    // below as a fresh element has it.
    QJsonObject json = element->serialize(FullContents);
    json.insert(QStringLiteral("image_path"), path);
    // The pixels travel inside the JSON, so the path need not exist on disk. Most callers rely on
    // this and pass paths where no file was ever written.
    json.insert(QStringLiteral("image"), QString::fromLatin1(ReportBuilder::imageToBase64(picture)));
    QJsonObject info;
    info.insert(QStringLiteral("camera_name"), cameraName);
    info.insert(QStringLiteral("capture_time"), QStringLiteral("2023-09-05 09:05:03"));
    info.insert(QStringLiteral("scale_max"), double(scaleMax));
    info.insert(QStringLiteral("scale_min"), double(scaleMin));
    json.insert(QStringLiteral("ir_image_info"), info);
    QJsonObject title;
    title.insert(QStringLiteral("text"), QStringLiteral("Site photo"));
    json.insert(QStringLiteral("image_title"), title);
    element->deserialize(json);
    return element;
}

TEST(ReportCaptionBars, PartsFollowTheScale)
{
    // Font pixels, caption row height, column width, colour strip width.
    const struct
    {
        // Expected sizes are 12, 16 and 25 pixels times the scale with the fraction cut off, not
        // rounded: at 1.33 the font is 15.96 and becomes 15, the row 21.28 becomes 21 and the
        // column 33.25 becomes 33.
        float scale;
        int font;
        int row;
        int column;
    } cases[] = {{1.0f, 12, 16, 25}, {1.33f, 15, 21, 33}, {5.0f, 60, 80, 125}};
    for (const auto &c : cases) {
        ReportImageWidgetBar bar;
        bar.setScale(c.scale);
        EXPECT_TRUE(bar.styleSheet().contains(QStringLiteral("font-size:%1px;").arg(c.font))) << c.scale;
        for (const char *name : {"lbGenerateTime", "lbImageName", "lbDevName", "lbMaxT", "lbMinT", "lbTempUnit",
                                 "bottomWidget", "topWidget"}) {
            // Equal minimum and maximum pin the height, so a layout can neither stretch nor
            // squeeze the caption rows.
            EXPECT_EQ(child(&bar, name)->minimumHeight(), c.row) << name << " " << c.scale;
            EXPECT_EQ(child(&bar, name)->maximumHeight(), c.row) << name << " " << c.scale;
        }
        // The colour strip is as wide as a caption row is high, and narrower than the column that
        // holds it: 16 against 25 at scale 1.
        EXPECT_EQ(child(&bar, "lbPalette")->maximumWidth(), c.row);
        EXPECT_EQ(child(&bar, "paletteWidget")->maximumWidth(), c.column);
        EXPECT_EQ(child(&bar, "widget")->maximumWidth(), c.column);

        ReportImageSimpleWidgetBar simple;
        simple.setScale(c.scale);
        EXPECT_TRUE(simple.styleSheet().contains(QStringLiteral("font-size:%1px;").arg(c.font)));
        EXPECT_EQ(child(&simple, "lbImageName")->maximumHeight(), c.row);
    }
}

TEST(ReportCaptionBars, DesignerObjectsAndPlaceholders)
{
    ReportImageWidgetBar bar;
    for (const char *name : {"topWidget", "lbGenerateTime", "bottomWidget", "lbImageName", "lbDevName", "centerWidget",
                             "labelImage", "paletteWidget", "lbTempUnit", "lbMaxT", "widget", "lbPalette", "lbMinT"})
        EXPECT_NE(child(&bar, name), nullptr) << name;
    EXPECT_EQ(bar.windowTitle(), QStringLiteral("Form"));
    bar.resize(400, 300);
    // No element has been set, so this call has to fall back to the placeholder picture.
    bar.updateContents();
    const QPixmap shown = child<QLabel>(&bar, "labelImage")->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    // The placeholder fills the label completely, unlike a real picture, whose label is itself
    // fitted to the picture's shape.
    EXPECT_EQ(shown.size(), child(&bar, "labelImage")->size());
    // The infrared placeholder is hot in the middle and cold at the corner.
    const QImage picture = shown.toImage();
    // The red channel serves as the measure of heat, comparing a point 10 pixels off the centre
    // with one 2 pixels in from the corner.
    EXPECT_GT(qRed(picture.pixel(picture.width() / 2 + 10, picture.height() / 2 + 10)),
              qRed(picture.pixel(2, 2)));

    ReportImageSimpleWidgetBar simple;
    simple.resize(400, 300);
    simple.updateContents();
    EXPECT_FALSE(child<QLabel>(&simple, "labelImage")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(child<QLabel>(&simple, "lbImageName")->text().isEmpty());
}

TEST(ReportCaptionBars, PictureFitsTheAvailableArea)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/IRI_0001.jpg");
    // 640 x 480 in an area of 400 x 400 (the height follows), then 800 x 300 (the width follows).
    const struct
    {
        // A 4:3 picture in 400 x 400 is limited by the width and becomes 400 x 300 with 50 pixels
        // free above and below. In 800 x 300 the height limits it, giving 400 x 300 again with 200
        // pixels free on each side.
        int areaWidth;
        int areaHeight;
    } areas[] = {{400, 400}, {800, 300}};
    for (const auto &area : areas) {
        auto element = elementWith(ReportIrImage, QSize(640, 480), path, 36.5f, 20.24f);
        ReportImageWidgetBar bar;
        bar.setScale(1.0f);
        bar.setReportElement(element.get());
        // A first layout at an arbitrary size gives the colour column and caption rows their real
        // sizes. These are measured and added to the wanted area, so that after the second resize
        // exactly that area is left for the picture.
        bar.resize(400, 300);
        bar.updateContents();
        const int pw = child(&bar, "paletteWidget")->width();
        const int tH = child(&bar, "topWidget")->height();
        const int bH = child(&bar, "bottomWidget")->height();
        bar.resize(area.areaWidth + pw, area.areaHeight + tH + bH);
        bar.updateContents();
        const QWidget *image = child(&bar, "labelImage");
        EXPECT_EQ(image->size(), QSize(400, 300)) << area.areaWidth;
        const QWidget *center = child(&bar, "centerWidget");
        // The centre part holds the picture and the colour column side by side, so it is wider
        // than the picture by the column.
        EXPECT_EQ(center->size(), QSize(400 + pw, 300));
        const int x0 = (area.areaWidth - 400) / 2;
        const int y0 = (area.areaHeight - 300) / 2;
        EXPECT_EQ(child(&bar, "topWidget")->pos(), QPoint(x0, y0));
        EXPECT_EQ(center->pos(), QPoint(x0, y0 + tH));
        EXPECT_EQ(child(&bar, "bottomWidget")->pos(), QPoint(x0, y0 + tH + 300));
        // Positions are relative to the parent: the column starts at x 400 inside the centre part,
        // right where the picture ends, whatever x0 is.
        EXPECT_EQ(child(&bar, "paletteWidget")->pos(), QPoint(400, 0));
        // The camera name ends flush with the right edge.
        const QWidget *dev = child(&bar, "lbDevName");
        EXPECT_EQ(dev->x() + dev->width(), child(&bar, "bottomWidget")->width());

        ReportImageSimpleWidgetBar simple;
        simple.setReportElement(element.get());
        simple.resize(400, 300);
        simple.updateContents();
        const int sbH = child(&simple, "bottomWidget")->height();
        // The simple bar has neither a colour column nor a top row, so only the bottom row is
        // added to the area.
        simple.resize(area.areaWidth, area.areaHeight + sbH);
        simple.updateContents();
        EXPECT_EQ(child(&simple, "labelImage")->size(), QSize(400, 300));
        EXPECT_EQ(child(&simple, "labelImage")->pos(), QPoint(x0, y0));
        EXPECT_EQ(child(&simple, "bottomWidget")->pos(), QPoint(x0, y0 + 300));
        // The simple bar takes its caption from the element's title, whereas the full bar shows
        // the file name of the picture.
        EXPECT_EQ(child<QLabel>(&simple, "lbImageName")->text(), QStringLiteral("Site photo"));
        EXPECT_EQ(child(&simple, "lbImageName")->width(), 400);
    }
}

TEST(ReportCaptionBars, ColourScaleTextsFollowTheSettings)
{
    auto element = elementWith(ReportIrImage, QSize(64, 48), QStringLiteral("/nowhere/IRI_0002.jpg"), 36.5f, 20.24f);
    // The element stores 36.5 and 20.24 in Celsius. Fahrenheit gives 36.5 * 1.8 + 32 = 97.7 and
    // 68.432, shown as 68.4; Kelvin adds 273.15 for 309.65 and 293.39. With no decimals 36.5 goes
    // up to 37.
    const struct
    {
        int unit;
        int precision;
        const char *unitId;
        const char *top;
        const char *bottom;
    } cases[] = {
        {0, 1, "PUBLIC_TEMP_UNIT_CELSIUS", "36.5", "20.2"},
        {0, 0, "PUBLIC_TEMP_UNIT_CELSIUS", "37", "20"},
        {2, 1, "PUBLIC_TEMP_UNIT_FAHRENHEIT", "97.7", "68.4"},
        {1, 2, "PUBLIC_TEMP_UNIT_KELVIN", "309.65", "293.39"},
    };
    for (const auto &c : cases) {
        // Declared before the bar, so the settings are in force when the bar is built and are put
        // back only after it is destroyed.
        ScopedSettings settings({{"temperature_unit", c.unit}, {"precision_level", c.precision}});
        ReportImageWidgetBar bar;
        bar.setReportElement(element.get());
        bar.resize(300, 200);
        // This call alone must fill all captions, as updateContents is not called in this test.
        // The number of decimals is not passed and has to come from the settings.
        bar.onChangeTempUnit(c.unit);
        EXPECT_EQ(child<QLabel>(&bar, "lbTempUnit")->text(), Translator::getText(c.unitId));
        EXPECT_EQ(child<QLabel>(&bar, "lbMaxT")->text(), QLatin1String(c.top)) << c.unit << c.precision;
        EXPECT_EQ(child<QLabel>(&bar, "lbMinT")->text(), QLatin1String(c.bottom)) << c.unit << c.precision;
        EXPECT_EQ(child<QLabel>(&bar, "lbGenerateTime")->text(), QStringLiteral("2023-09-05 09:05:03"));
        EXPECT_EQ(child<QLabel>(&bar, "lbImageName")->text(), QStringLiteral("IRI_0002.jpg"));
        // The default model name, NoSuchModel, is in no table and ends up as the generic text.
        EXPECT_EQ(child<QLabel>(&bar, "lbDevName")->text(), QStringLiteral("Camera"));
    }
}

// The camera name by edition, for three camera models: one that the general table and the
// tables of editions 12, 14 and 15 name, one that only edition 10's table names and one that
// only edition 16's names. Every edition, also those the rules do not name.
TEST(ReportCaptionBars, CameraNameByEdition)
{
    // Editions that show the generic text whatever the model is, even one that the general table
    // names.
    const QList<int> cameraOnly{2, 5, 6, 7, 9, 11, 13, 17, 18, 20};
    const struct
    {
        const char *model;
        const char *general; // the general table's name
        QMap<int, const char *> own; // the names of editions 10, 12, 14, 15 and 16
    } cases[] = {
        {"WN206M", "WN206M", {{10, "Camera"}, {12, "SVP-214"}, {14, "DORVAN V4400X"}, {15, "OWa206M"}, {16, "Camera"}}},
        {"384*288-KAEZ", "Camera", {{10, "VEXO.1907-1"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "Camera"}}},
        {"VX652NH", "Camera", {{10, "Camera"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "VX652NH"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        auto element = elementWith(ReportIrImage, QSize(64, 48), QStringLiteral("/nowhere/IRI_0003.jpg"), 36.5f,
                                   20.2f, QString::fromLatin1(c.model));
        for (int edition = EditionScope::First; edition <= EditionScope::Last; ++edition) {
            SCOPED_TRACE(edition);
            // The edition must be switched before the bar is built and filled; the scope ends with
            // each round of the loop.
            EditionScope scope(edition);
            ReportImageWidgetBar bar;
            bar.resize(300, 200);
            bar.setReportElement(element.get());
            bar.updateContents();
            auto *name = child<QLabel>(&bar, "lbDevName");
            ASSERT_TRUE(name);
            // Edition 19 shows no camera name.
            EXPECT_EQ(name->isHidden(), edition == 19);
            // The check above uses isHidden because the bar is never shown: isVisible would be
            // false for every edition. A hidden label's text does not matter, so edition 19 stops
            // here.
            if (edition == 19)
                continue;
            // The fixed generic text is tried first, then the edition's own table, then the
            // general one. For the first model, edition 9 expects Camera, edition 12 its own
            // SVP-214, and an edition in neither list WN206M.
            const char *expected = cameraOnly.contains(edition) ? "Camera"
                                   : c.own.contains(edition)   ? c.own.value(edition)
                                                               : c.general;
            EXPECT_EQ(name->text(), QString::fromLatin1(expected));
        }
    }
}

TEST(ReportCaptionBars, DoubleClickOnlyForAnExistingPicture)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/IRI_0003.jpg");
    // The file has to be really on disk, since its existence is what separates the two elements
    // below; both carry an embedded picture.
    ASSERT_TRUE(makeRadiometricJpeg({"--size", "64x48"}, path));
    auto there = elementWith(ReportIrImage, QSize(64, 48), path);
    auto gone = elementWith(ReportIrImage, QSize(64, 48), dir.path() + QStringLiteral("/IRI_0404.jpg"));
    ReportImageWidgetBar bar;
    bar.resize(300, 200);
    QSignalSpy spy(&bar, &ReportImageWidgetBar::sigIrImageDoubleClicked);
    QWidget *label = child(&bar, "labelImage");
    // The event goes to the picture label, while the signal is expected from the bar around it.
    const auto doubleClick = [&](Qt::MouseButton button) {
        sendMouse(label, QEvent::MouseButtonDblClick, QPoint(5, 5), button, button);
    };
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    bar.setReportElement(gone.get());
    bar.updateContents();
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    bar.setReportElement(there.get());
    bar.updateContents();
    // The spy counts from the start of the test, so the wrong button is tried before the left one,
    // while zero still proves that nothing was emitted.
    doubleClick(Qt::RightButton);
    EXPECT_EQ(spy.count(), 0);
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ReportCaptionBars, RenderedAtTheExportScale)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/IRI_0100.jpg");
    ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120", "--time", "2023-09-05,09:05:03", "--palette", "1",
                                     "--object", "2:R1:10,10;70,60", "--object", "1:P1:80,60"},
                                    path));
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 1}});
    ReportElementImage element;
    // This element gets its picture by loading the generated file through setImagePath, not from
    // JSON as elsewhere.
    element.setImageType(ReportIrImage);
    element.setGeometry(QRectF(91, 73, 240, 190));
    element.setImagePath(path);
    ASSERT_FALSE(element.image().isNull());

    // As the export makes it: five times the element's size in pixels, scale 5.
    const QSize size((element.geometry().size() * 4.0 / 3.0 * 5.0).toSize());
    // The 240 x 190 element becomes 1600 x 1267 pixels: 190 * 4 / 3 * 5 is 1266.67, which toSize
    // rounds up.
    ReportImageWidgetBar bar;
    bar.setScale(5.0f);
    bar.setReportElement(&element);
    bar.resize(size);
    bar.updateContents();
    const QImage rendered = bar.grab().toImage();
    // Captions in 60-pixel letters.
    for (const char *name : {"lbGenerateTime", "lbImageName", "lbDevName", "lbMaxT", "lbMinT", "lbTempUnit"})
        EXPECT_EQ(child<QLabel>(&bar, name)->font().pixelSize(), 60) << name;
    // grab paints at the device pixel ratio, so this equality holds at a ratio of 1.
    ASSERT_EQ(rendered.size(), size);
    ASSERT_TRUE(rendered.save(artefactPath(QStringLiteral("ir_caption_bar_scale5.png"))));
    EXPECT_EQ(child<QLabel>(&bar, "lbGenerateTime")->text(), QStringLiteral("2023-09-05 09:05:03"));
    EXPECT_EQ(child<QLabel>(&bar, "lbImageName")->text(), QStringLiteral("IRI_0100.jpg"));
    // The picture keeps its 4:3 shape and the colour strip is filled.
    const QSize picture = child(&bar, "labelImage")->size();
    // Whole-pixel sizes seldom hit 4:3 exactly, hence the tolerance; 1475 x 1106, for example,
    // gives 1.3336.
    EXPECT_NEAR(double(picture.width()) / picture.height(), 4.0 / 3.0, 0.01);
    EXPECT_FALSE(child<QLabel>(&bar, "lbPalette")->pixmap(Qt::ReturnByValue).isNull());
    // White around the composition, the caption text black.
    EXPECT_EQ(rendered.pixelColor(0, 0), QColor(Qt::white));

    // With an empty path, the photo's picture can come only from the embedded data.
    auto photo = elementWith(ReportImage, QSize(400, 300), QString());
    ReportImageSimpleWidgetBar simple;
    simple.setScale(5.0f);
    simple.setReportElement(photo.get());
    simple.resize(size);
    simple.updateContents();
    ASSERT_TRUE(simple.grab().toImage().save(artefactPath(QStringLiteral("picture_caption_bar_scale5.png"))));
    // The image store is a single shared instance that outlives this test, whereas the temporary
    // directory with the file is deleted at its end.
    ImageManagement::instance()->removeImage(path);
}

} // namespace
