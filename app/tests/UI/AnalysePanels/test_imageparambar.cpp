// The image information bar: the rows filled from records made here and from
// files of known size and time, lens names across images, the range in each
// unit and precision following changes announced from a worker thread (also
// after clearing), and the video layout the video page drives.

#include "attributetestsupport.h"
#include "editionscope.h"

#include "Common/Core/configinfo.h"
#include "UI/AnalysePanels/fittinglabel.h"
#include "UI/AnalysePanels/imageparambar.h"

#include <QPushButton>

#include <memory>

namespace {

// Gives each test a new bar of fixed size, already shown, and a temporary directory for its
// picture files. Labels and rows are reached by object name, so renaming a widget breaks the
// helpers below.
class InfoBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, which would otherwise use a bar that was never
        // made. TearDown still runs, but does not touch the bar.
        ASSERT_TRUE(dir.isValid());
        bar = std::make_unique<ImageParamBar>();
        bar->resize(222, 320);
        // The bar has to be shown, because isVisible() in the folding test is true only when the
        // parents are visible too.
        bar->show();
    }
    // The first argument is the unit, the last the precision, and -1 leaves a part as it was.
    // Whatever a test announced, its last announcement is thus Celsius with one decimal. The bar
    // still exists at this point and receives it.
    void TearDown() override { announceUnits(0, -1, 1); }

    // This is the label's whole text. What a narrow label really displays can be shorter, which is
    // why some checks use showsElided instead.
    QString text(const char *label) const { return child<QLabel>(bar.get(), label)->text(); }
    // isHidden() tells whether the row itself was hidden and does not depend on its parents being
    // visible.
    bool rowHidden(const char *frame) const { return child(bar.get(), frame)->isHidden(); }

    // A file of the given size whose last change was at 2023-06-01 12:34:56 local time.
    QString sizedFile(const QString &name, qint64 size) const
    {
        const QString file = dir.filePath(name);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(writeSizedFile(file, size, QDateTime(QDate(2023, 6, 1), QTime(12, 34, 56))));
        return file;
    }

    // Declared before the bar and therefore destroyed after it, so the files outlive the widget
    // that was filled from them.
    QTemporaryDir dir;
    std::unique_ptr<ImageParamBar> bar;
};

// The labels that clearing must empty. A value row added to the bar has to be added here to be
// covered.
const char *const kValueLabels[] = {
    "ipb_labelDeviceTypeValue",         "ipb_labelDeviceSNNumber",   "ipb_labelLensType",
    "ipb_labelMeasureTemperRangeValue", "ipb_labelMeasureAreaValue", "ipb_labelIRResolutionValue",
    "ipb_labelVLResolutionValue",       "ipb_labelFileSizeValue",    "ipb_labelShootTimeValue",
    "ipb_labelModifyTimeValue",
};

TEST_F(InfoBar, FillsEveryRowFromTheRecordAndTheFile)
{
    // Unit and precision are set before the bar is filled, since the range text depends on them:
    // Celsius with one decimal gives "-20.0~150.0℃".
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    // The file has 5220 bytes. The 100 bytes beyond 5 * 1024 must be dropped, giving 5KB.
    bar->setImageParam(sampleImageRecord(QStringLiteral("KAW864")),
                       sizedFile(QStringLiteral("IRI_a.jpg"), 5 * 1024 + 100));

    // The name depends on the edition, and the expected one holds for edition 1, so other builds
    // skip this check.
    if (ConfigInfo::getVersionType() == 1) {
        EXPECT_EQ(text("ipb_labelDeviceTypeValue"), QStringLiteral("KAW864"));
    }
    EXPECT_EQ(text("ipb_labelDeviceSNNumber"), QStringLiteral("SN7781-22"));
    EXPECT_TRUE(
        showsElided(child<QLabel>(bar.get(), "ipb_labelLensType"), QStringLiteral("Wide angle lens")));
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20.0~150.0℃"));
    EXPECT_TRUE(text("ipb_labelMeasureAreaValue").isEmpty());
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("640*512"));
    EXPECT_EQ(text("ipb_labelVLResolutionValue"), QStringLiteral("1280*1024"));
    EXPECT_EQ(text("ipb_labelFileSizeValue"), QStringLiteral("5KB"));
    EXPECT_EQ(text("ipb_labelShootTimeValue"), QStringLiteral("2024-05-17 14:02:33"));
    // The record's capture time is in 2024 and the file's last change in 2023, so mixing up the
    // two sources would be noticed.
    EXPECT_EQ(text("ipb_labelModifyTimeValue"), QStringLiteral("2023-06-01 12:34:56"));
    EXPECT_TRUE(child<QPushButton>(bar.get(), "ipb_btnMark")->styleSheet().contains("sidebar_collect_s.png"));

    // Captions and title in English.
    EXPECT_EQ(child<QLabel>(bar.get(), "ipb_labelTitle")->text(), QStringLiteral("Picture parameters"));
    EXPECT_EQ(text("ipb_labelLens"), QStringLiteral("Lens"));
    EXPECT_TRUE(
        showsElided(child<QLabel>(bar.get(), "ipb_labelIRResolution"), QStringLiteral("IR resolution")));
    EXPECT_TRUE(showsElided(child<QLabel>(bar.get(), "ipb_labelShootTime"), QStringLiteral("Shooting time")));
    EXPECT_EQ(text("ipb_labelMark"), QStringLiteral("Notes"));
}

// The bar reads the edition when it is made (the model row) and when it shows a picture
// (the model name, the notes button's picture).
TEST(InfoBarEditions, ModelRowNamesAndNotesButtonByEdition)
{
    const struct
    {
        int edition;
        const char *device;
        const char *shown; // null: the model row is hidden
    } cases[] = {
        {1, "640*480-D", "VX652"},   {3, "640*480-D", "VX652"},        {2, "640*480-D", "Camera"},
        {17, "640*480-D", "Camera"}, {10, "HU132V", "VEXO 81N"},      {10, "640*480-D", "Camera"},
        {12, "VX412", "SVP-574"},    {14, "KAO226", "DORVAN 3300"},   {15, "JO172V", "OWa172H"},
        {16, "120*90-U", "HU132NH"}, {19, "640*480-D", nullptr},      {8, "640*480-D", "VX652"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << " " << c.device);
        // Must stand before the bar, which reads the edition in its constructor. Being declared
        // first, it is also destroyed last, so the bar spends its whole life in this edition.
        EditionScope edition(c.edition);
        ImageParamBar bar;
        bar.resize(222, 320);
        bar.show();
        EXPECT_EQ(child(&bar, "frame_DeviceType")->isHidden(), c.shown == nullptr);
        IMAGE_PARAMETERS p;
        p.image_info.camera_model = QLatin1String(c.device);
        bar.setImageParam(p, QString());
        // With the row hidden there is no name to compare, and the null pointer must not reach the
        // text check.
        if (c.shown) {
            EXPECT_EQ(child<QLabel>(&bar, "ipb_labelDeviceTypeValue")->text(), QLatin1String(c.shown));
        }
        const QString folder = c.edition == 8 ? QStringLiteral(":/image_sardel/analyse/") : QStringLiteral(":/image/analyse/");
        EXPECT_TRUE(child<QPushButton>(&bar, "ipb_btnMark")->styleSheet().contains(folder + "sidebar_collect_n.png"))
            << child<QPushButton>(&bar, "ipb_btnMark")->styleSheet().toStdString();
        // A style sheet can name a picture that the build lacks, and the check above would still
        // pass. Loading the picture proves that the resource exists.
        EXPECT_FALSE(QPixmap(folder + "sidebar_collect_n.png").isNull());
    }
}

TEST_F(InfoBar, ModelNamesOfTheBuildsEdition)
{
    // GTEST_SKIP leaves the test at once, so nothing below runs in another edition.
    if (ConfigInfo::getVersionType() != 1)
        GTEST_SKIP() << "the names below are those of edition 1";
    EXPECT_FALSE(rowHidden("frame_DeviceType"));
    const struct
    {
        const char *device;
        const char *shown;
    } models[] = {{"UBRO652M-V3", "UBRO652M"},
                  {"640*480-D", "VX652"},
                  {"384*288-DZ", "Camera"},
                  {"UNKNOWN-1", "Camera"},
                  {"", "Camera"}};
    for (const auto &m : models) {
        IMAGE_PARAMETERS p;
        p.image_info.camera_model = QLatin1String(m.device);
        // The empty path means there is no file behind the record; the model name comes from the
        // record alone.
        bar->setImageParam(p, QString());
        EXPECT_EQ(text("ipb_labelDeviceTypeValue"), QLatin1String(m.shown)) << m.device;
    }
}

TEST_F(InfoBar, LensTextsNeverComeFromThePreviousImage)
{
    // Rows with a lens name alternate with rows without one, so a text left over from the previous
    // image would show up. The second row keeps the model and changes only the id. The last row
    // must keep its name, because the checks after the loop expect "Telelens".
    const struct
    {
        const char *model;
        int lensId;
        const char *shown;
    } images[] = {
        {"KAW864", 7, "Wide angle lens"},  {"KAW864", -1, ""}, // an id without a name
        {"SV652-Z", 11, "High temp lens"}, {"KAN627", 3, ""},
        {"MZ8-492", 1, "Standard lens"},   {"VX652", 9, ""}, // a model without lens information
        {"QN-YR767", 10, "Micro lens"},    {"KAY627", 8, "X2 telelens"},
        {"EL396", 9, "Telelens"},
    };
    for (const auto &image : images) {
        IMAGE_PARAMETERS p;
        p.image_info.camera_model = QLatin1String(image.model);
        p.other_infos.lensID = image.lensId;
        bar->setImageParam(p, QString());
        EXPECT_TRUE(showsElided(child<QLabel>(bar.get(), "ipb_labelLensType"), QLatin1String(image.shown)))
            << image.model << " " << image.lensId;
    }

    // A language change translates a shown lens again and leaves a cleared bar empty.
    bar->updateWidgetsText();
    EXPECT_TRUE(showsElided(child<QLabel>(bar.get(), "ipb_labelLensType"), QStringLiteral("Telelens")));
    // Clearing has to forget the lens as well as empty the label, or the text update that follows
    // would bring "Telelens" back.
    bar->clearInfo();
    bar->updateWidgetsText();
    EXPECT_TRUE(text("ipb_labelLensType").isEmpty());
}

TEST_F(InfoBar, FileSizesInWholeKilobytesAndEmptyCaptureTimes)
{
    // The sizes sit on both sides of a kilobyte boundary: 10 * 1024 - 1 is 10239 bytes and gives
    // 9KB, not 10KB.
    const struct
    {
        qint64 bytes;
        const char *shown;
    } files[] = {{0, "0KB"}, {1023, "0KB"}, {1024, "1KB"}, {1025, "1KB"}, {10 * 1024 - 1, "9KB"}};
    IMAGE_PARAMETERS p; // every capture field 0
    for (const auto &f : files) {
        // The size is part of the name, so each row gets a file of its own.
        bar->setImageParam(p, sizedFile(QStringLiteral("size%1.jpg").arg(f.bytes), f.bytes));
        EXPECT_EQ(text("ipb_labelFileSizeValue"), QLatin1String(f.shown)) << f.bytes;
        EXPECT_TRUE(text("ipb_labelShootTimeValue").isEmpty());
    }
    // A path without a file.
    bar->setImageParam(p, dir.filePath(QStringLiteral("gone.jpg")));
    EXPECT_EQ(text("ipb_labelFileSizeValue"), QStringLiteral("0KB"));
    // The loop has just shown the time of an existing file, so an empty text proves that the old
    // time was removed. The size differs: it falls back to "0KB" instead of being empty.
    EXPECT_TRUE(text("ipb_labelModifyTimeValue").isEmpty());
}

TEST_F(InfoBar, RangeInTheUnitAndPrecisionOfTheSettings)
{
    const struct
    {
        float minimum, maximum;
        int unit, precision;
        const char *shown;
    } cases[] = {
        {-20.0f, 150.0f, 0, 0, "-20~150℃"},
        {-20.0f, 150.0f, 0, 2, "-20.00~150.00℃"},
        {-20.0f, 150.0f, 2, 1, "-4.0~302.0℉"},
        {-20.0f, 150.0f, 1, 0, "253~423K"},
        {0.0f, 0.0f, 0, 0, "0~0℃"},
        {0.0f, 0.0f, 0, 1, "0.0~0.0℃"},
        {-40.0f, 2000.0f, 0, 0, "-40~2000℃"},
        {-40.5f, 150.0f, 0, 0, ""},
        {-20.0f, 2000.5f, 2, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " unit " << c.unit);
        // The settings change in every round while the bar stays the one made in SetUp. It must
        // therefore read them each time it is filled; values kept from its construction would fail
        // here.
        HeldSetting unit("temperature_unit", c.unit);
        HeldSetting precision("precision_level", c.precision);
        IMAGE_PARAMETERS p;
        p.image_info.temp_range_min = c.minimum;
        p.image_info.temp_range_max = c.maximum;
        bar->setImageParam(p, QString());
        // The last row is refused because its maximum of 2000.5 is over the limit in Celsius,
        // although it is to be shown in Fahrenheit.
        EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QString::fromUtf8(c.shown));
    }
}

TEST_F(InfoBar, RangeFollowsQueuedUnitChangesAlsoAfterClearing)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    // Before any range there is nothing to show.
    announceUnits(2, -1, 2);
    EXPECT_TRUE(text("ipb_labelMeasureTemperRangeValue").isEmpty());

    bar->setImageParam(sampleImageRecord(QStringLiteral("KAW864")), QString());
    // Filling the bar goes back to the stored settings, Celsius and one decimal. The Fahrenheit
    // and two decimals announced just before do not carry over.
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20.0~150.0℃"));
    // Only the unit is announced, so the one decimal stays: -20.0 becomes -4.0 and 150.0 becomes
    // 302.0.
    announceUnits(2, -1, -1);
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-4.0~302.0℉"));
    // Here only the precision changes and Fahrenheit has to stay.
    announceUnits(-1, -1, 0);
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-4~302℉"));
    announceUnits(1, -1, 2);
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("253.15~423.15K"));

    // Clearing empties the texts and takes the mark off the notes button, but the numbers of the
    // range are kept.
    bar->clearInfo();
    for (const char *label : kValueLabels)
        EXPECT_TRUE(text(label).isEmpty()) << label;
    EXPECT_TRUE(child<QPushButton>(bar.get(), "ipb_btnMark")->styleSheet().contains("sidebar_collect_n.png"));
    // The range stays stored and comes back with the next unit change.
    announceUnits(0, -1, -1);
    // The unit is the one just announced, while the two decimals still come from the announcement
    // before the clearing.
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20.00~150.00℃"));
}

TEST_F(InfoBar, CollectMark)
{
    auto *mark = child<QPushButton>(bar.get(), "ipb_btnMark");
    EXPECT_TRUE(mark->styleSheet().contains(":/image/analyse/sidebar_collect_n.png"));
    // The mark can be changed without filling the bar again, and the button is restyled in place,
    // so the pointer taken above stays usable.
    bar->setImportantLevel(true);
    EXPECT_TRUE(mark->styleSheet().contains(":/image/analyse/sidebar_collect_s.png"));
    IMAGE_PARAMETERS p;
    // A new record brings its own mark. This one has none, so the mark set by hand must not
    // survive.
    bar->setImageParam(p, QString());
    EXPECT_TRUE(mark->styleSheet().contains(":/image/analyse/sidebar_collect_n.png"));
    EXPECT_FALSE(QPixmap(QStringLiteral(":/image/analyse/sidebar_collect_s.png")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/image_sardel/analyse/sidebar_collect_n.png")).isNull());
}

TEST_F(InfoBar, VideoLayout)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 0);
    // Outside the video layout the range row stays.
    bar->setMeasureRangeRowVisible(false);
    EXPECT_FALSE(rowHidden("frame_MeasureTemperRange"));

    // The video layout has to be on before the range row can be hidden: the same call that did
    // nothing above takes effect further down.
    bar->setVideoMode(true);
    EXPECT_TRUE(bar->isVideoMode());
    EXPECT_EQ(child<QLabel>(bar.get(), "ipb_labelTitle")->text(), QStringLiteral("Video parameters"));
    // These rows have no counterpart among the values that setVideoInfo and setDeviceInfo pass.
    // The six below stay and are filled by them.
    for (const char *hidden :
         {"ipb_MarkFrame", "frame_DeviceSN", "frame_Lens", "frame_MeasureArea", "frame_VLResolution"})
        EXPECT_TRUE(rowHidden(hidden)) << hidden;
    for (const char *shown : {"frame_DeviceType", "frame_MeasureTemperRange", "frame_IRResolution",
                              "frame_FileSize", "frame_ShootTime", "frame_ModifyTime"})
        EXPECT_FALSE(rowHidden(shown)) << shown;

    // The arguments are model, size, first time, second time, resolution and range. Size and times
    // arrive as finished texts and are shown unchanged, so "12.5MB" is not turned into kilobytes.
    // The two times go to the capture and the modification row.
    bar->setVideoInfo(QStringLiteral("640*480-D"), QStringLiteral("12.5MB"),
                      QStringLiteral("2024-01-02 03:04:05"), QStringLiteral("2024-01-02 03:14:05"),
                      QStringLiteral("640*480"), -20.0f, 550.0f);
    if (ConfigInfo::getVersionType() == 1) {
        EXPECT_EQ(text("ipb_labelDeviceTypeValue"), QStringLiteral("VX652"));
    }
    EXPECT_EQ(text("ipb_labelFileSizeValue"), QStringLiteral("12.5MB"));
    EXPECT_EQ(text("ipb_labelShootTimeValue"), QStringLiteral("2024-01-02 03:04:05"));
    EXPECT_EQ(text("ipb_labelModifyTimeValue"), QStringLiteral("2024-01-02 03:14:05"));
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("640*480"));
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20~550℃"));

    // A live camera: its device line, then a range of its own.
    bar->setDeviceInfo(QStringLiteral("UNKNOWN"), QString(), QString(), QString(), QStringLiteral("384*288"));
    // "Camera" is the fallback of the shared and the edition tables alike, so this check does
    // without the condition on edition 1.
    EXPECT_EQ(text("ipb_labelDeviceTypeValue"), QStringLiteral("Camera"));
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("384*288"));
    // setDeviceInfo takes no range, so the range of the earlier video remains until
    // setMeasureRange replaces it. A caller that switches to a camera has to make both calls.
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("-20~550℃")) << "the range stays";
    bar->setMeasureRange(0.0f, 120.0f);
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("0~120℃"));
    announceUnits(2, -1, -1);
    // The range set on its own also follows a unit change: 0 becomes 32 and 120 becomes 248.
    EXPECT_EQ(text("ipb_labelMeasureTemperRangeValue"), QStringLiteral("32~248℉"));

    bar->setMeasureRangeRowVisible(false);
    EXPECT_TRUE(rowHidden("frame_MeasureTemperRange"));
    // This call covers the size and the two time rows. The range row has its own switch, so
    // bringing everything back takes both calls.
    bar->setMeasureRowsVisible(false);
    for (const char *row : {"frame_FileSize", "frame_ShootTime", "frame_ModifyTime"})
        EXPECT_TRUE(rowHidden(row)) << row;
    bar->setMeasureRowsVisible(true);
    bar->setMeasureRangeRowVisible(true);
    for (const char *row :
         {"frame_FileSize", "frame_ShootTime", "frame_ModifyTime", "frame_MeasureTemperRange"})
        EXPECT_FALSE(rowHidden(row)) << row;

    bar->clearInfo();
    EXPECT_TRUE(text("ipb_labelDeviceTypeValue").isEmpty());
    EXPECT_TRUE(text("ipb_labelMeasureTemperRangeValue").isEmpty());

    // Leaving the video layout changes the title only.
    bar->setVideoMode(false);
    EXPECT_EQ(child<QLabel>(bar.get(), "ipb_labelTitle")->text(), QStringLiteral("Picture parameters"));
    // The rows hidden for video do not come back, so a bar that was switched once cannot simply be
    // used for pictures again.
    EXPECT_TRUE(rowHidden("frame_Lens"));
}

TEST_F(InfoBar, LongValuesAreElidedInsteadOfWideningTheBar)
{
    const QString device = QStringLiteral("A-CAMERA-MODEL-NAME-FAR-TOO-LONG-FOR-ITS-ROW");
    bar->setVideoMode(true);
    bar->setDeviceInfo(device, QStringLiteral("1234567890123456789KB"), QStringLiteral("2024-05-17 14:02:33"),
                       QStringLiteral("2024-05-17 14:02:33"), QStringLiteral("1234567890*1234567890"));
    // A label that demanded room for its whole text would raise the minimum width above the 222 px
    // the bar is given and push the layout wider.
    EXPECT_LE(bar->minimumSizeHint().width(), 222);
    auto *size = child<FittingLabel>(bar.get(), "ipb_labelFileSizeValue");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->text(), QStringLiteral("1234567890123456789KB")) << "the whole text stays";
    // Narrow enough that the long size text has to be cut.
    bar->resize(150, bar->height());
    // Layout changes arrive as posted events. Without delivering them here, the label could still
    // have its old width.
    QCoreApplication::sendPostedEvents();
    // U+2026 is the single ellipsis character, not three dots. The next check counts it in, so the
    // cut text fits together with its ellipsis.
    EXPECT_TRUE(size->shownText().endsWith(QChar(0x2026))) << size->shownText().toStdString();
    EXPECT_LE(size->fontMetrics().horizontalAdvance(size->shownText()), size->contentsRect().width());
}

// A value that fits the room beside its caption shows whole: the gap between them gives way
// first. Texts are made between the room less the gap's old 19 px and the room itself.
TEST_F(InfoBar, AValueThatFitsBesideItsCaptionIsNotCut)
{
    bar->setVideoMode(true);
    auto *size = child<FittingLabel>(bar.get(), "ipb_labelFileSizeValue");
    QLabel *caption = child<QLabel>(bar.get(), "ipb_labelFileSize");
    const QFontMetrics metrics = size->fontMetrics();
    // The room is what the row has left once the caption has taken its width, with no gap counted.
    const int room = caption->parentWidget()->contentsRect().width() - caption->width();
    ASSERT_GT(room, 40);
    int tried = 0;
    // The text grows by one zero each round, until one more digit would no longer fit even without
    // its unit. Measuring instead of using fixed texts keeps the test independent of the font.
    for (QString text = QStringLiteral("1"); metrics.horizontalAdvance(text + QLatin1Char('0')) <= room;
         text += QLatin1Char('0')) {
        // Only texts wider than the room less 19 px, but not wider than the room, are tried. With
        // a room of 100 px these are widths from 82 to 100; shorter ones would fit even with the
        // full gap and prove nothing.
        if (metrics.horizontalAdvance(text + QStringLiteral("KB")) + 19 <= room
            || metrics.horizontalAdvance(text + QStringLiteral("KB")) > room)
            continue;
        ++tried;
        const QString whole = text + QStringLiteral("KB");
        bar->setDeviceInfo(QString(), whole, QString(), QString(), QString());
        // The new text makes the row lay itself out again, and that must be finished before the
        // shown text is read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(size->shownText(), whole) << whole.toStdString() << " in " << room << " px";
    }
    // If the font's digit steps missed the window, the loop would check nothing and still pass.
    // The counter turns that into a failure.
    EXPECT_GT(tried, 0) << "no text between " << room - 19 << " and " << room << " px";
}

TEST_F(InfoBar, FoldButtonFoldsTheFacts)
{
    auto *fold = child<QPushButton>(bar.get(), "btnFold");
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(fold->isChecked());
    EXPECT_TRUE(bar->isFolded());
    // isVisible() is used here because folding must really take the facts off the screen. The
    // second click has to undo the first completely, button state included.
    EXPECT_FALSE(child(bar.get(), "ipb_FunctionFrame")->isVisible());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(fold->isChecked());
    EXPECT_TRUE(child(bar.get(), "ipb_FunctionFrame")->isVisible());
}

} // namespace
