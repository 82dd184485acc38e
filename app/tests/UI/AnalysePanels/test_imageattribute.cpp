// The attribute panel on its own: its form, every bar filled from records and
// a file, the secondary parameters, the module products' margins, new
// temperatures under the old range, empty and foreign QVariants, clearing, the
// three signals, a rendered picture of the filled panel, and its captions
// shown whole in English and German.

#include "attributetestsupport.h"
#include "fileopens.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/AnalysePanels/fittinglabel.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/AnalysePanels/imageparambar.h"
#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/AnalysePanels/thumbnailbar.h"
#include "UI/Common/uiresources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

namespace {

// Checks the attribute panel from outside: records go in as QVariants together with a picture
// path, and the texts, sizes and signals of its child widgets are read back by object name. The
// fixture fixes units and precision, builds the panel and finds its four bars; fill() is the usual
// way in, while other tests use the panel's further entry points. Later tests render the panel
// with the program's style sheet and measure whether texts fit. Language, style sheet and
// announced units are shared by the whole application, so they are put back for the tests that
// follow.
class Attribute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before the panel is built, because the expected texts depend on them: Celsius, a
        // distance such as 3.5 and temperatures with one decimal.
        unit = std::make_unique<HeldSetting>("temperature_unit", 0);
        distance = std::make_unique<HeldSetting>("distance_unit", 0);
        precision = std::make_unique<HeldSetting>("precision_level", 1);
        panel = std::make_unique<ImageAttribute>();
        panel->resize(244, 1200);
        panel->show();
        thumbnail = panel->findChild<ThumbnailBar *>(QStringLiteral("thumbnailBar"));
        params = panel->findChild<InfraredParamBar *>(QStringLiteral("infraredParamBar"));
        measure = panel->findChild<MeasureParamBar *>(QStringLiteral("measureParamBar"));
        info = panel->findChild<ImageParamBar *>(QStringLiteral("imageParamBar"));
        // The tests use these pointers without checking them. A fatal failure in SetUp() keeps
        // googletest from running the test body.
        ASSERT_TRUE(thumbnail && params && measure && info);
        picture = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
        ASSERT_TRUE(quadrantPicture(160, 120).save(picture, "JPG", 95));
    }
    void TearDown() override
    {
        // The panel goes first, so that it does not react to the units announced next. Those are
        // the values of SetUp(), since some tests announce others.
        panel.reset();
        announceUnits(0, 0, 1);
    }

    // Gives the text the label holds. Where a long name may be shortened to fit, the tests use
    // showsElided() or the tool tip instead.
    QString text(const char *label) const { return child<QLabel>(panel.get(), label)->text(); }
    // Highest, lowest, average and centre temperature, in the order of tempRecord()'s arguments,
    // so temps()[3] is the centre.
    QStringList temps() const
    {
        return {text("mpb_labelMaxTemperValue"), text("mpb_labelMinTemperValue"),
                text("mpb_labelAvgTemperValue"), text("mpb_labelCenterTemperValue")};
    }
    // The path is always the fixture's picture, so the thumbnail has a real file to show whatever
    // the records say.
    void fill(const IMAGE_PARAMETERS &p, const IMAGE_MEASURE_TEMP_PARAM &t)
    {
        panel->onImageItemClicked(QVariant::fromValue(p), QVariant::fromValue(t), picture);
    }

    QTemporaryDir dir;
    std::unique_ptr<HeldSetting> unit, distance, precision;
    std::unique_ptr<ImageAttribute> panel;
    // These four belong to the panel as its child widgets and dangle once TearDown() has reset it.
    ThumbnailBar *thumbnail = nullptr;
    InfraredParamBar *params = nullptr;
    MeasureParamBar *measure = nullptr;
    ImageParamBar *info = nullptr;
    QString picture;
};

TEST_F(Attribute, FormOfFourBarsInAPanel244PxWide)
{
    EXPECT_EQ(panel->objectName(), QStringLiteral("ImageAttribute"));
    EXPECT_EQ(panel->width(), 244);
    // Equal minimum and maximum fix the width, so the resize() calls in these tests change only
    // the height.
    EXPECT_EQ(panel->minimumWidth(), 244);
    EXPECT_EQ(panel->maximumWidth(), 244);
    EXPECT_EQ(child(panel.get(), "attributeTitle")->height(), 26);
    EXPECT_EQ(child(panel.get(), "btnRightHide")->size(), QSize(22, 22));
    EXPECT_EQ(text("attributeTitleText"), QStringLiteral("Image attributes"));
    auto *area = panel->findChild<QScrollArea *>(QStringLiteral("attributeArea"));
    ASSERT_TRUE(area);
    // Without a horizontal scroll bar, content wider than the panel could not be reached, hence
    // the limit on the content's width below.
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(area->widgetResizable());
    QWidget *content = area->widget();
    EXPECT_EQ(content->objectName(), QStringLiteral("attributeWidget"));
    EXPECT_LE(content->maximumWidth(), 244);
    // Top to bottom: thumbnail, parameters, temperatures, information, with 12 px between.
    auto *layout = qobject_cast<QVBoxLayout *>(content->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->spacing(), 12);
    const QList<QWidget *> order = {thumbnail, params, measure, info};
    // The layout's order is checked first, the real positions further down; both must agree.
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(layout->itemAt(i)->widget(), order[i]) << i;
    EXPECT_LE(thumbnail->height(), 201);
    EXPECT_LT(thumbnail->y(), params->y());
    EXPECT_LT(params->y(), measure->y());
    EXPECT_LT(measure->y(), info->y());
}

TEST_F(Attribute, FillsEveryBarFromTheRecords)
{
    const IMAGE_PARAMETERS p = sampleImageRecord(QStringLiteral("KAW864"));
    // One value for each case: 160 above the upper bound, -25.5 below the lower one, 36.64 to be
    // rounded and 30 as it is.
    fill(p, tempRecord(160.0f, -25.5f, 36.64f, 30.0f));

    EXPECT_FALSE(thumbnail->showsPlaceholder());
    // The picture is 120 px high in the file and is enlarged to 150 px.
    EXPECT_EQ(shownPicture(child<QLabel>(panel.get(), "tb_labelImage")).height(), 150);
    EXPECT_TRUE(showsElided(child<QLabel>(panel.get(), "tb_labelImageName"),
                            QStringLiteral("IRI_20240517_140233.jpg")));

    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    EXPECT_TRUE(
        showsElided(child<QLabel>(panel.get(), "ipb_labelLensType"), QStringLiteral("Wide angle lens")));
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20.0~150.0℃"));
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("640*512"));
    EXPECT_EQ(text("ipb_labelShootTimeValue"), QStringLiteral("2024-05-17 14:02:33"));
    // Whole kilobytes, rounded down by the integer division: 5000 bytes read as 4KB.
    EXPECT_EQ(text("ipb_labelFileSizeValue"), QStringLiteral("%1KB").arg(QFileInfo(picture).size() / 1024));

    // The record keeps whole numbers in tenths where the edits show decimals: a distance of 35
    // reads as 3.5, a reflected temperature of 230 as 23.0.
    const IMAGE_MEASURE_PARAM shown = params->measureParam();
    EXPECT_EQ(shown.distance, 35);
    EXPECT_EQ(shown.emiss, 95);
    EXPECT_EQ(shown.humidity, 60);
    EXPECT_EQ(child<QLineEdit>(panel.get(), "irpb_editFullImageDistance")->text(), QStringLiteral("3.5"));
    EXPECT_EQ(child<QLineEdit>(panel.get(), "irpb_editReflectTemper")->text(), QStringLiteral("23.0"));

    // Range -20..150 in mode 0: bounds -22 and 153.
    EXPECT_FLOAT_EQ(measure->upperBound(), 153.0f);
    EXPECT_FLOAT_EQ(measure->lowerBound(), -22.0f);
    // Whether values beyond the bounds are marked depends on the version type; the bounds
    // themselves hold in each version and are checked above.
    if (MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType())) {
        // A marked value shows the bound, not the measurement: 160 becomes >153.0 and -25.5
        // becomes <-22.0.
        EXPECT_EQ(temps(), (QStringList {">153.0", "<-22.0", "36.6", "30.0"}));
    }
}

TEST_F(Attribute, SecondaryParametersOnlyWhenTheyDiffer)
{
    IMAGE_PARAMETERS p = sampleImageRecord(QStringLiteral("KAW864"));
    // Each secondary value differs from the main one, so a single field taken from the wrong
    // record shows up.
    p.secondary_param.emiss = 80;
    p.secondary_param.emiss_type = 0;
    p.secondary_param.distance = 120;
    p.secondary_param.humidity = 30;
    p.secondary_param.reflect_temp = 450;

    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "secondary state " << state);
        p.secondary_param.state = state;
        fill(p, IMAGE_MEASURE_TEMP_PARAM());
        const IMAGE_MEASURE_PARAM shown = params->measureParam();
        // Only state 2 switches to the secondary record; 0 and 1 keep the main one. The values are
        // taken together, not mixed.
        const bool secondary = state == 2;
        EXPECT_EQ(shown.emiss, secondary ? 80 : 95);
        EXPECT_EQ(shown.distance, secondary ? 120 : 35);
        EXPECT_EQ(shown.humidity, secondary ? 30 : 60);
        EXPECT_EQ(shown.reflect_temp, secondary ? 450 : 230);
        EXPECT_EQ(child<QLineEdit>(panel.get(), "irpb_editFullImageDistance")->text(),
                  secondary ? QStringLiteral("12.0") : QStringLiteral("3.5"));
    }
}

TEST_F(Attribute, CameraModulesWidenTheRangeBySevenTenths)
{
    // For these models the range -20..150 gets 0.7 on each side: -20.7 and 150.7. 150.8 lies just
    // above and is marked, -20.6 lies just inside and is shown plainly. With the wider bounds of
    // the other model, -22 and 153, neither would be marked.
    for (const char *model : {"FTA412", "UBRI445", "UBRI648"}) {
        fill(sampleImageRecord(QLatin1String(model)), tempRecord(150.8f, -20.6f, 20.0f, 20.0f));
        EXPECT_FLOAT_EQ(measure->upperBound(), 150.7f) << model;
        EXPECT_FLOAT_EQ(measure->lowerBound(), -20.7f) << model;
        if (MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType())) {
            EXPECT_EQ(temps(), (QStringList {">150.7", "-20.6", "20.0", "20.0"})) << model;
        }
    }
}

TEST_F(Attribute, NewTemperaturesKeepTheRange)
{
    fill(sampleImageRecord(QStringLiteral("KAW864")), tempRecord(100.0f, 0.0f, 50.0f, 40.0f));
    // This call brings no image record, so the new values are judged by the bounds the fill before
    // has left.
    panel->updateMeasureTemp(QVariant::fromValue(tempRecord(200.0f, -30.0f, 60.0f, 45.5f)));
    EXPECT_FLOAT_EQ(measure->upperBound(), 153.0f);
    EXPECT_FLOAT_EQ(measure->lowerBound(), -22.0f);
    if (MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType())) {
        EXPECT_EQ(temps(), (QStringList {">153.0", "<-22.0", "60.0", "45.5"}));
    }
    // The other bars keep the image.
    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    // Anything but temperatures reads as zeros.
    panel->updateMeasureTemp(QVariant(QStringLiteral("20.5")));
    EXPECT_EQ(temps(), (QStringList {"0.0", "0.0", "0.0", "0.0"}));
}

TEST_F(Attribute, EmptyOrForeignVariantsFillTheBarsWithDefaults)
{
    // An invalid variant, a plain number and a record of another type must all be treated alike.
    for (const QVariant &foreign : {QVariant(), QVariant(42), QVariant::fromValue(IMAGE_ISO_PARAM())}) {
        SCOPED_TRACE(foreign.typeName() ? foreign.typeName() : "invalid");
        // Filled with real values in each round, so that anything left standing after the foreign
        // call is noticed.
        fill(sampleImageRecord(QStringLiteral("KAW864")), tempRecord(90.0f, 10.0f, 50.0f, 40.0f));
        panel->onImageItemClicked(foreign, foreign, picture);

        // The fallback name of the device is checked for version type 1 only.
        if (ConfigInfo::getVersionType() == 1) {
            EXPECT_EQ(text("ipb_labelDeviceTypeValue"), QStringLiteral("Camera"));
        }
        EXPECT_TRUE(text("ipb_labelDeviceSNNumber").isEmpty());
        EXPECT_TRUE(text("ipb_labelLensType").isEmpty());
        EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("0*0"));
        EXPECT_EQ(text("ipb_labelVLResolutionValue"), QStringLiteral("0*0"));
        EXPECT_TRUE(text("ipb_labelShootTimeValue").isEmpty());
        // The records' default range is the unset pair, beyond what the bar shows.
        EXPECT_TRUE(text("ipb_labelMeasureTemperRangeValue").isEmpty());
        EXPECT_EQ(temps(), (QStringList {"0.0", "0.0", "0.0", "0.0"}));
        EXPECT_EQ(params->measureParam().emiss, 0);
        // The path is still good, so the picture and its name appear although the records are not
        // usable.
        EXPECT_FALSE(thumbnail->showsPlaceholder()) << "the thumbnail of the path";
        EXPECT_EQ(child<QLabel>(panel.get(), "tb_labelImageName")->toolTip(), QFileInfo(picture).fileName());
    }
}

TEST_F(Attribute, ClearingAndThumbnailOnlyCalls)
{
    fill(sampleImageRecord(QStringLiteral("KAW864")), tempRecord(90.0f, 10.0f, 50.0f, 40.0f));
    panel->setImportantLevel(false);
    // The mark is told apart by the icon named in the button's style sheet, collect_n when off and
    // collect_s when on.
    EXPECT_TRUE(child<QPushButton>(panel.get(), "ipb_btnMark")->styleSheet().contains("collect_n"));
    panel->setImportantLevel(true);
    EXPECT_TRUE(child<QPushButton>(panel.get(), "ipb_btnMark")->styleSheet().contains("collect_s"));

    // Only the thumbnail changes.
    const QString other = dir.filePath(QStringLiteral("other.jpg"));
    ASSERT_TRUE(quadrantPicture(320, 240).save(other, "JPG"));
    // Takes a path only. Serial number and temperatures must stay those of the picture filled in
    // before.
    panel->onSendImage(other);
    EXPECT_EQ(text("tb_labelImageName"), QStringLiteral("other.jpg"));
    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    EXPECT_EQ(temps()[3], QStringLiteral("40.0"));

    panel->setThumbnailImage(quadrantPicture(300, 150));
    EXPECT_EQ(shownPicture(child<QLabel>(panel.get(), "tb_labelImage")).size(), QSize(300, 150));
    // Again twice as wide as high, so at the thumbnail's height of 150 px it would also measure
    // 300 x 150. The check is about the size, not the pixels.
    panel->setThumbnailIrImage(quadrantPicture(200, 100));
    EXPECT_EQ(shownPicture(child<QLabel>(panel.get(), "tb_labelImage")).size(), QSize(300, 150));

    // Clearing leaves empty texts, unlike foreign records, which read as zeros such as 0.0 and
    // 0*0. The distance edit is disabled as well.
    panel->onClearImageInfo();
    EXPECT_TRUE(thumbnail->showsPlaceholder());
    EXPECT_TRUE(text("tb_labelImageName").isEmpty());
    for (const char *label : {"ipb_labelDeviceTypeValue", "ipb_labelDeviceSNNumber",
                              "ipb_labelIRResolutionValue", "ipb_labelMeasureTemperRangeValue"})
        EXPECT_TRUE(text(label).isEmpty()) << label;
    EXPECT_EQ(temps(), (QStringList {"", "", "", ""}));
    EXPECT_TRUE(child<QLineEdit>(panel.get(), "irpb_editFullImageDistance")->text().isEmpty());
    EXPECT_FALSE(child<QLineEdit>(panel.get(), "irpb_editFullImageDistance")->isEnabled());

    // A precision change does not bring the cleared image back.
    announceUnits(-1, -1, 2);
    // Rewriting the rows from a zeroed record would give 0.00 here, so the panel has to know that
    // it shows nothing.
    EXPECT_EQ(temps(), (QStringList {"", "", "", ""}));
}

// Pictures written by make_radiometric_jpeg and opened through the image model: one with a
// note, one holding a visible-light picture twice the frame's size (no companion file beside
// it). The panel shows both facts; with nothing selected the temperature rows stay empty,
// their units too.
TEST_F(Attribute, PicturesWithANoteAndAVisiblePictureShowThem)
{
    // Even the unit beside a value is blank until a picture is shown; a unit without a number
    // would look like a lost value.
    for (QLabel *unitLabel : {child<QLabel>(panel.get(), "mpb_labelCentigrade"),
                              child<QLabel>(panel.get(), "mpb_labelCentigrade4")})
        EXPECT_TRUE(unitLabel->text().isEmpty()) << "nothing selected yet";

    const QString note = QStringLiteral("Pump bearing, north side");
    const QString noted = dir.filePath(QStringLiteral("noted.jpg"));
    const QString visible = dir.filePath(QStringLiteral("visible.jpg"));
    // Runs the tool as a separate process and waits for it. The output path is the last argument,
    // and exit code 0 is required because the steps below open the file.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                                {QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("--note"), note, noted}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                                {QStringLiteral("--size"), QStringLiteral("80x60"), QStringLiteral("--visible"), visible}),
              0);
    // Opens a picture through the image model, hands its records to the panel and closes it again.
    // The picture is opened before its parameters and statistics are read. QVariant::fromValue()
    // copies the records, so the variants do not need the open picture. A failed ASSERT leaves
    // only this lambda; the test goes on.
    auto show = [this](const QString &path) {
        InfraredImage *image = ImageManagement::instance()->openImage(path);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->openPicture());
        panel->onImageItemClicked(QVariant::fromValue(image->getImageParam()),
                                  QVariant::fromValue(image->getTemperatureStatistics()), path);
        image->closePicture();
    };

    show(noted);
    EXPECT_EQ(text("ipb_labelTextNoteValue"), note);
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("64*48"));
    // The writer's scene: 20 to 35 degrees with a 65 degree spot, read back to 0.1 degree.
    EXPECT_NEAR(temps()[0].toDouble(), 65.0, 0.15);
    EXPECT_NEAR(temps()[1].toDouble(), 20.0, 0.15);
    EXPECT_EQ(text("mpb_labelCentigrade"), uiText(QStringLiteral("PUBLIC_TEMP_UNIT_CELSIUS")));
    EXPECT_TRUE(panel->grab().save(artefactPath("attribute_note.png")));

    // Shown without clearing in between, so the note of the first picture must give way to the
    // second one's. The visible picture measures 2 * 80 by 2 * 60, that is 160*120.
    show(visible);
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("80*60"));
    EXPECT_EQ(text("ipb_labelVLResolutionValue"), QStringLiteral("160*120"));
    EXPECT_NE(text("ipb_labelTextNoteValue"), note);

    panel->onClearImageInfo();
    EXPECT_EQ(temps(), (QStringList {"", "", "", ""}));
    // The unit labels are emptied along with the values, and so are the two rows that only some
    // pictures fill.
    for (const char *unitLabel : {"mpb_labelCentigrade", "mpb_labelCentigrade2", "mpb_labelCentigrade3",
                                  "mpb_labelCentigrade4", "ipb_labelTextNoteValue", "ipb_labelVLResolutionValue"})
        EXPECT_TRUE(text(unitLabel).isEmpty()) << unitLabel;
    // A unit change keeps the empty rows empty.
    announceUnits(2, -1, -1);
    EXPECT_TRUE(text("mpb_labelCentigrade").isEmpty());
}

TEST_F(Attribute, AnInfraredPictureFromThePageReplacesTheFilesPicture)
{
    const QImage infrared = quadrantPicture(64, 48);
    // Watches the file from before the call, so that a read during it is counted.
    FileOpens opens(picture);
    ASSERT_TRUE(opens.isValid());
    panel->onImageItemClickedWithIRImage(QVariant::fromValue(sampleImageRecord(QStringLiteral("KAW864"))),
                                         QVariant::fromValue(tempRecord(1, 0, 0, 0)), infrared, picture);
    // asThumbnail() gives the expected picture, so the comparison is between pixels at the
    // thumbnail's size rather than the 64 x 48 handed over.
    EXPECT_TRUE(samePixels(shownPicture(child<QLabel>(panel.get(), "tb_labelImage")), asThumbnail(infrared)));
    EXPECT_EQ(child<QLabel>(panel.get(), "tb_labelImageName")->toolTip(), QFileInfo(picture).fileName());
    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    EXPECT_EQ(opens.take(), 0) << "the file is not read for a picture that is handed over";
}

// The page hands over the picture its load read; the file at the path is not read again.
TEST_F(Attribute, AnOpenedPictureIsShownAsHandedOver)
{
    // Mirrored left to right, since the file's picture has the same 4:3 shape: a thumbnail read
    // from the file would have the right size but the wrong pixels.
    const QImage handed = quadrantPicture(120, 90).mirrored(true, false);
    FileOpens opens(picture);
    ASSERT_TRUE(opens.isValid());
    panel->showOpenedImage(QVariant::fromValue(sampleImageRecord(QStringLiteral("KAW864"))),
                           QVariant::fromValue(tempRecord(90.0f, 10.0f, 50.0f, 40.0f)), handed, picture);
    EXPECT_EQ(opens.take(), 0);
    EXPECT_TRUE(samePixels(shownPicture(child<QLabel>(panel.get(), "tb_labelImage")), asThumbnail(handed)));
    EXPECT_EQ(child<QLabel>(panel.get(), "tb_labelImageName")->toolTip(), QFileInfo(picture).fileName());
    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    EXPECT_EQ(text("mpb_labelMaxTemperValue"), QStringLiteral("90.0"));

    // Nothing handed over: the placeholder, never the picture before.
    panel->showOpenedImage(QVariant(), QVariant(), QImage(), picture);
    EXPECT_TRUE(thumbnail->showsPlaceholder());
    EXPECT_EQ(opens.take(), 0);
}

TEST_F(Attribute, ItsThreeSignals)
{
    // The spies are connected before anything is filled or enabled, so a signal sent too early
    // counts as well.
    QSignalSpy hide(panel.get(), &ImageAttribute::sglClickHideButton);
    QSignalSpy clicked(panel.get(), &ImageAttribute::sglImageClicked);
    QSignalSpy changed(panel.get(), &ImageAttribute::sglMeasureParamChange);

    QTest::mouseClick(child<QPushButton>(panel.get(), "btnRightHide"), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);

    QLabel *image = child<QLabel>(panel.get(), "tb_labelImage");
    // A press without release is enough for this signal. While the placeholder is shown it must
    // stay silent.
    QTest::mousePress(image, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0) << "the placeholder";
    fill(sampleImageRecord(QStringLiteral("KAW864")), tempRecord(90.0f, 10.0f, 50.0f, 40.0f));
    QTest::mousePress(image, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    // An edit of the parameter bar leaves the panel as the whole record.
    panel->setInfraredParamEnabled(true, 10);
    QLineEdit *humidity = child<QLineEdit>(panel.get(), "irpb_editRelativeHumidity");
    ASSERT_TRUE(humidity->isEnabled());
    enterText(humidity, QStringLiteral("75"));
    // Exactly one, so filling the panel and enabling the bar have sent nothing. It also guards the
    // access to the first entry below.
    ASSERT_EQ(changed.count(), 1);
    const IMAGE_MEASURE_PARAM sent = recordFromVariant<IMAGE_MEASURE_PARAM>(changed.at(0).at(0));
    EXPECT_EQ(sent.humidity, 75);
    // Only the humidity was edited; distance and emissivity must travel along unchanged from the
    // image's record.
    EXPECT_EQ(sent.distance, 35);
    EXPECT_EQ(sent.emiss, 95);

    panel->setInfraredParamEnabled(false, 0);
    EXPECT_FALSE(humidity->isEnabled());
}

TEST_F(Attribute, FilledPanelPicture)
{
    // In the program's own style sheet, on the dark ground of the pages that hold the panel.
    initUiResources();
    // The sheet lies in the program's resources, which initUiResources() has to make available
    // before the file can be opened.
    QFile sheet(QStringLiteral(":/qss/stylesheet.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(
        QString::fromUtf8(sheet.readAll())
        + QStringLiteral("#attributeWidget, #attributeTitle { background-color: rgb(38, 38, 38); }"));

    const QString radiometric = dir.filePath(QStringLiteral("IRI_20240517_140233_substation.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(radiometric, QStringLiteral("64x48")));
    IMAGE_PARAMETERS p = sampleImageRecord(QStringLiteral("KAW864"));
    // The sample record says 640*512. It is brought in line with the 64x48 file, so that the
    // panel's text fits the picture beside it.
    p.image_info.ir_width = 64;
    p.image_info.ir_height = 48;
    panel->setInfraredParamEnabled(true, 10);
    panel->onImageItemClicked(QVariant::fromValue(p),
                              QVariant::fromValue(tempRecord(160.0f, 18.5f, 36.6f, 30.0f)), radiometric);
    // Delivers pending layout requests, so that the picture is taken of the final arrangement.
    QCoreApplication::sendPostedEvents();
    const QImage shot = renderWidget(panel.get());
    // Taken off before the next ASSERT, which would otherwise leave the sheet on the application
    // for later tests if it failed.
    qApp->setStyleSheet(QString());
    ASSERT_TRUE(shot.save(artefactPath("attribute_panel.png")));
    EXPECT_EQ(shot.width(), 244);
    EXPECT_FALSE(thumbnail->showsPlaceholder());
    // Every bar fits the panel.
    for (QWidget *bar : std::initializer_list<QWidget *> {thumbnail, measure, info})
        EXPECT_LE(bar->width(), 244) << bar->objectName().toStdString();
}

} // namespace

TEST_F(Attribute, CaptionsShownWholeInEnglishAndGerman)
{
    initUiResources();
    QFile sheet(QStringLiteral(":/qss/stylesheet.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // Pairs the object name of each caption with its text id, so the expected text can be looked
    // up in the language just set.
    const struct
    {
        const char *label;
        const char *textId;
    } captions[] = {
        {"irpb_labelEmissivityType", "IMAGE_PARAM_EMISS_TYPE"},
        {"irpb_labelEmissivity", "INFRARED_PARAM_BAR_EMISSIVITY"},
        {"irpb_labelFullImageDistance", "INFRARED_PARAM_FULL_DISTANCE"},
        {"irpb_labelReflectTemper", "INFRARED_PARAM_REFLECT_TEMPER"},
        {"irpb_labelRelativeHumidity", "INFRARED_PARAM_RELATIVE_HUMIDITY"},
        {"irpb_labelAtmosTransmissivity", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"},
        {"irpb_labelLightTransmissivity", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"},
        {"ipb_labelDeviceSN", "IMAGE_PARAM_DEVICE_SN"},
        {"ipb_labelLens", "IMAGE_PARAM_BAR_LENS"},
        {"ipb_labelMeasureTemperRange", "IMAGE_PARAM_MEASURE_RANGE"},
        {"ipb_labelMeasureArea", "IMAGE_PARAM_MEASURE_AREA"},
        {"ipb_labelIRResolution", "IMAGE_PARAM_IR_RESOLUTION"},
        {"ipb_labelVLResolution", "IMAGE_PARAM_VL_RESOLUTION"},
        {"ipb_labelFileSize", "IMAGE_PARAM_FILE_SIZE"},
        {"ipb_labelShootTime", "IMAGE_PARAM_SHOOT_TIME"},
        {"ipb_labelModifyTime", "IMAGE_PARAM_MODIFY_TIME"},
    };
    // The same name as the fixture's picture, so the plain JPEG from SetUp() is replaced by a
    // radiometric one.
    const QString radiometric = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(radiometric, QStringLiteral("64x48")));
    for (const char *language : {"english", "german"}) {
        SCOPED_TRACE(language);
        // Changed while the panel is alive, so the captions must follow the change and not only
        // the language the panel was built in.
        Translator::instance()->changeLanguage(QLatin1String(language));
        panel->setInfraredParamEnabled(true, 10);
        panel->onImageItemClicked(QVariant::fromValue(sampleImageRecord(QStringLiteral("KAW864"))),
                                  QVariant::fromValue(tempRecord(160.0f, 18.5f, 36.6f, 30.0f)), radiometric);
        QCoreApplication::sendPostedEvents();
        const QImage shot = renderWidget(panel.get());
        EXPECT_EQ(shot.width(), 244);
        shot.save(artefactPath(qPrintable(QStringLiteral("attribute_panel_%1.png").arg(QLatin1String(language)))));
        for (const auto &c : captions) {
            SCOPED_TRACE(c.label);
            QLabel *label = child<QLabel>(panel.get(), c.label);
            const QString whole = Translator::getText(c.textId);
            // A text shortened to fit would differ from the translation here. The tool tip holds
            // the whole text in either case.
            EXPECT_EQ(label->text(), whole) << "not cut";
            EXPECT_EQ(label->toolTip(), whole);
            const QFontMetrics metrics = label->fontMetrics();
            // A wrapping label needs room for its longest word and for the height of its lines.
            // One that does not wrap needs the whole text on a single line.
            if (label->wordWrap()) {
                // Broken at spaces only: each word fits, and so do the lines.
                for (const QString &word : whole.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(word)) << word.toStdString();
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            } else {
                EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(whole));
            }
            // Fitting its own text is not enough, as the label itself could reach past the edge:
            // its right end, in the panel's coordinates, must lie within the panel's width.
            EXPECT_LE(label->mapTo(panel.get(), QPoint(label->width(), 0)).x(), panel->width()) << "inside the panel";
        }
        // The values keep their room beside the captions.
        for (const char *value : {"ipb_labelMeasureTemperRangeValue", "ipb_labelIRResolutionValue"}) {
            // A FittingLabel may show less than it holds. Equal texts mean that the caption has
            // not pushed the value into being shortened.
            auto *label = child<FittingLabel>(panel.get(), value);
            EXPECT_EQ(label->shownText(), label->text()) << value;
        }
        for (const char *radio : {"radio_norm", "radio_custom"}) {
            auto *button = child<QRadioButton>(panel.get(), radio);
            // The tool tip holds the full text, so equality means the button's own text was not
            // cut. The size hint adds the room for the indicator.
            EXPECT_EQ(button->text(), button->toolTip()) << radio;
            EXPECT_GE(button->width(), button->sizeHint().width()) << radio;
            EXPECT_LE(button->mapTo(panel.get(), QPoint(button->width(), 0)).x(), panel->width()) << radio;
        }
    }
    // Other tests compare with English texts such as "Image attributes".
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    qApp->setStyleSheet(QString());
}

// The program's style sheet, with its font family's substitutes as the main window sets them up.
bool useProgramStyle()
{
    // Substitutes are kept for the whole application and insertSubstitutions() appends, so they
    // are added only while the family has none.
    if (QFont::substitutes(QStringLiteral("Source Han Sans CN")).isEmpty())
        QFont::insertSubstitutions(QStringLiteral("Source Han Sans CN"),
                                   {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    initUiResources();
    QFile sheet(QStringLiteral(":/qss/stylesheet.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

// A caption broken on two lines in English takes the height of its one Chinese line after a
// language change, as in a panel built after it: the panel's bars are as high in both.
TEST_F(Attribute, WrappedCaptionsTakeTheHeightOfTheirNewText)
{
    ASSERT_TRUE(useProgramStyle());
    // Shows the panel at full height and settles its layout. Posted events are delivered first,
    // then whatever else they have set off, since heights read earlier could be those before the
    // wrapping.
    const auto shown = [](ImageAttribute &p) {
        p.resize(244, 1200);
        p.show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // A panel of its own that lives through the language change, to be compared with one built
    // afterwards.
    ImageAttribute before;
    shown(before);
    const char *const wrapped[] = {"irpb_labelReflectTemper", "ipb_labelVLResolution"};
    for (const char *name : wrapped) {
        QLabel *label = child<QLabel>(&before, name);
        ASSERT_TRUE(label->wordWrap()) << name;
        // One and a half times the line height divides one line from two. With lines of 16 px the
        // limit is 24: one line takes about 16, two about 32.
        EXPECT_GT(label->height(), label->fontMetrics().height() * 3 / 2) << name << " on two lines in English";
    }
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    ImageAttribute after;
    shown(after);
    // Settled once more after the change, so that both panels are measured under the same
    // conditions.
    shown(before);
    for (const char *name : wrapped) {
        SCOPED_TRACE(name);
        QLabel *changed = child<QLabel>(&before, name);
        QLabel *built = child<QLabel>(&after, name);
        EXPECT_EQ(changed->text(), built->text());
        EXPECT_LT(built->height(), built->fontMetrics().height() * 3 / 2) << "one line";
        // A minimum height kept from the two English lines would hold the label high even though
        // its new text needs one line.
        EXPECT_EQ(changed->minimumHeight(), built->minimumHeight());
        EXPECT_EQ(changed->height(), built->height());
    }
    for (const char *bar : {"infraredParamBar", "imageParamBar"})
        EXPECT_EQ(child(&before, bar)->height(), child(&after, bar)->height()) << bar;
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    qApp->setStyleSheet(QString());
}

// A panel lower than its bars, as on a 1280 x 720 window: the scroll bar takes its share of
// the 244 px, and every bar, fold button and value still lies inside what shows. The two
// times are whole, on two lines where one is too narrow.
TEST_F(Attribute, EverythingInsideTheViewBesideTheScrollBar)
{
    ASSERT_TRUE(useProgramStyle());
    const QString radiometric = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(radiometric, QStringLiteral("64x48")));
    // Another day and another time than the shooting time in the record, so that two swapped rows
    // are noticed.
    const QDateTime modified(QDate(2024, 5, 18), QTime(9, 41, 7));
    QFile file(radiometric);
    // Qt sets a file time only on an open file. It is closed again before the panel reads it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    auto *area = panel->findChild<QScrollArea *>(QStringLiteral("attributeArea"));
    ASSERT_TRUE(area);

    for (const char *language : {"english", "schinese", "german"}) {
        SCOPED_TRACE(language);
        // Filled while high enough for every bar, then lowered: the scroll bar shows later.
        panel->resize(244, 1200);
        Translator::instance()->changeLanguage(QLatin1String(language));
        panel->setInfraredParamEnabled(true, 10);
        panel->onImageItemClicked(QVariant::fromValue(sampleImageRecord(QStringLiteral("KAW864"))),
                                  QVariant::fromValue(tempRecord(160.0f, 18.5f, 36.6f, 30.0f)), radiometric);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        panel->resize(244, 600);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Without a visible scroll bar the view would have the full width, and the checks below
        // would say nothing about the narrower one.
        ASSERT_TRUE(area->verticalScrollBar()->isVisible()) << "the bars are higher than the panel";
        // The viewport is what remains beside the scroll bar, so it is the limit for everything
        // below, not the panel's 244 px.
        const int view = area->viewport()->width();
        EXPECT_LE(area->widget()->width(), view) << "the bars fit the view";
        // The fold buttons of the bars share one object name, so all are fetched at once and a
        // failure names the bar the button sits in.
        for (QPushButton *fold : area->widget()->findChildren<QPushButton *>(QStringLiteral("btnFold")))
            EXPECT_LE(fold->mapTo(area->widget(), QPoint(fold->width(), 0)).x(), view)
                << fold->parentWidget()->objectName().toStdString();
        const struct
        {
            const char *label;
            QString whole;
        } times[] = {{"ipb_labelShootTimeValue", QStringLiteral("2024-05-17 14:02:33")},
                     {"ipb_labelModifyTimeValue", QStringLiteral("2024-05-18 09:41:07")}};
        for (const auto &t : times) {
            SCOPED_TRACE(t.label);
            QLabel *label = child<QLabel>(panel.get(), t.label);
            EXPECT_EQ(label->text(), t.whole);
            const QFontMetrics metrics = label->fontMetrics();
            const int width = label->contentsRect().width();
            // Whether a time fits on one line depends on language and font, so wrapping is
            // demanded only where it does not. The only break is the space between date and time,
            // and each half must then fit by itself.
            if (metrics.horizontalAdvance(t.whole) > width) {
                EXPECT_TRUE(label->wordWrap());
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "both lines show";
                for (const QString &part : t.whole.split(QLatin1Char(' ')))
                    EXPECT_LE(metrics.horizontalAdvance(part), width) << part.toStdString();
            }
            EXPECT_LE(label->mapTo(area->widget(), QPoint(label->width(), 0)).x(), view);
        }
    }
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    qApp->setStyleSheet(QString());
}

// The bar's width follows its view also when the view narrows after the texts were set:
// shown wide with the long German choices on one line, then narrowed, it stacks the choices
// and stays inside the view.
TEST(AttributeBarWidth, FollowsANarrowingView)
{
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    QScrollArea area;
    // With the horizontal bar off and a resizable widget, the bar has to shrink with the view;
    // nothing could be scrolled sideways.
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidgetResizable(true);
    auto *bar = new InfraredParamBar;
    // The scroll area takes ownership of the bar, so it is not deleted here.
    area.setWidget(bar);
    area.resize(600, 400);
    area.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    auto *standard = child<QRadioButton>(bar, "radio_norm");
    auto *custom = child<QRadioButton>(bar, "radio_custom");
    // Both choices side by side is the starting point. If they were stacked already, the narrowing
    // below would prove nothing.
    ASSERT_EQ(standard->y(), custom->y()) << "one line while wide";
    // Just above the least width the frame asks for, so the bar can follow. The next check makes
    // sure that this is still too narrow for both choices in one line.
    const int narrow = child(bar, "irpb_EmissivityFrame")->minimumSizeHint().width() + 8;
    ASSERT_LT(narrow, standard->mapTo(bar, QPoint(standard->width(), 0)).x() + custom->width())
        << "the choices need more than the narrow view";
    // resize() sets the outer width, while narrow is meant for the viewport, so the difference
    // between the two is added. With 600 outside and 598 inside that would be 2 px.
    area.resize(narrow + area.width() - area.viewport()->width(), 400);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_LE(bar->width(), area.viewport()->width());
    EXPECT_GT(custom->y(), standard->y()) << "stacked";
    EXPECT_LE(custom->mapTo(bar, QPoint(custom->width(), 0)).x(), bar->width());
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}
