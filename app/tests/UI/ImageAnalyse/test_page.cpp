// The image analysis page: its three states and every transition between
// them, the command set after repeated rebinding, the enabling rules, the
// palette controls, sliders and texts, a screenshot of the page with a
// picture, two objects and the histogram, and an opened picture read once.
#include "pagetestsupport.h"

#include "fileopens.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAnalyse/imagechart.h"
#include "UI/ImageAnalyse/imagedoubleslider.h"
#include "UI/ImageAnalyse/isodoubleslider.h"
#include "UI/Palette/palettepictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// One row holds what the page must report in one of its states. The batch flag alone cannot
// separate Grid from the enlarged view, and the shown single view alone cannot separate Single
// from it; only the two together name the state. stackPage is the index in
// imageAnalyseStackedWidget, and boundToSingle says whether the commands go to the single view or
// to a grid cell.
struct StateRow
{
    const char *name;
    bool batch;
    bool singleShown;
    int stackPage;
    bool boundToSingle;
};

const StateRow kSingle{"Single", false, true, 0, true};
const StateRow kGrid{"Grid", true, false, 1, false};
// Looks like Single in three of the four values; only the batch flag remembers that there is a
// grid to go back to.
const StateRow kEnlarged{"Grid, one picture enlarged", true, true, 0, true};

} // namespace

class PageTest : public PageFixture
{
protected:
    // Compares the page with all four values of a row. The checks are EXPECT, so one wrong value
    // does not hide the others, and the trace names the step that led here.
    void expectState(const StateRow &row, const char *after)
    {
        SCOPED_TRACE(std::string(after) + " -> " + row.name);
        EXPECT_EQ(page->isBatchMode(), row.batch);
        EXPECT_EQ(page->isSingleViewShown(), row.singleShown);
        EXPECT_EQ(child<QStackedWidget>("imageAnalyseStackedWidget")->currentIndex(), row.stackPage);
        EXPECT_EQ(page->isBoundToSingle(), row.boundToSingle);
    }

    // Sends the request through the image registry's signal and waits until the page is idle. The
    // ASSERT leaves only this helper, not the test that called it, so callers check the resulting
    // state themselves.
    void openSingle(const QString &uid)
    {
        emit ImageManagement::instance()->sigImageSingleAnalysis(uid, false);
        ASSERT_TRUE(waitIdle());
    }

    // The batch counterpart of openSingle, with the same limit on its ASSERT. An empty list is a
    // legal argument and is used below.
    void openBatch(const QStringList &uids)
    {
        emit ImageManagement::instance()->sigImageBatchAnalysis(uids);
        ASSERT_TRUE(waitIdle());
    }
};

TEST_F(PageTest, StatesAndEveryTransition)
{
    const QStringList uids = registerPictures(3);
    ASSERT_EQ(uids.size(), 3);
    // The state before any request: the page starts in Single without a picture.
    expectState(kSingle, "construction");

    openSingle(uids[2]);
    expectState(kSingle, "single request");
    EXPECT_EQ(single()->getImageUid(), uids[2]);
    EXPECT_TRUE(imageOf(uids[2])->isOpened());

    // In Single there is no grid behind the view, so the double click must change nothing and
    // leave the picture open.
    doubleClick(single());
    expectState(kSingle, "double click in the single view of a single request (nothing)");
    EXPECT_TRUE(imageOf(uids[2])->isOpened());

    ASSERT_TRUE(page->closeImages());
    // Only the first two pictures go into the grid; the third stays out so that it can be dropped
    // later as a picture the grid does not hold.
    openBatch(uids.mid(0, 2));
    expectState(kGrid, "batch request");
    EXPECT_EQ(grid()->selectedUid(), uids[0]);

    // Cell 0 is the selected one after a batch request, as the check above shows.
    doubleClick(grid()->cell(0));
    ASSERT_TRUE(waitIdle());
    expectState(kEnlarged, "double click on the selected cell");
    EXPECT_EQ(single()->getImageUid(), uids[0]);
    EXPECT_TRUE(imageOf(uids[0])->isOpened());

    doubleClick(single());
    ASSERT_TRUE(waitIdle());
    expectState(kGrid, "double click in the enlarged view");
    // The selection survives the way into the enlarged view and back.
    EXPECT_EQ(grid()->selectedUid(), uids[0]);
    EXPECT_TRUE(imageOf(uids[0])->isOpened()) << "the grid's cell holds the picture again";

    // A dropped picture opens in the single view; the grid keeps its cells.
    emit GlobalAttribute::instance()->sglDragJPGFileInApp(imageOf(uids[2])->getFilePath());
    ASSERT_TRUE(waitIdle());
    expectState(kSingle, "dropped file");
    // The drop hides the grid without emptying it: its two uids are still there, and the third was
    // not added.
    EXPECT_EQ(grid()->uidList(), uids.mid(0, 2));

    openBatch(uids);
    expectState(kGrid, "batch request from Single");
    // A request without pictures must not throw the page out of the grid state.
    openBatch(QStringList());
    expectState(kGrid, "empty batch request");

    doubleClick(grid()->cell(0));
    ASSERT_TRUE(waitIdle());
    expectState(kEnlarged, "double click");
    // From the enlarged view a single request goes to plain Single, so the batch flag must be
    // cleared although the same view stays in front.
    openSingle(uids[1]);
    expectState(kSingle, "single request from the enlarged view");

    openBatch(uids);
    ASSERT_TRUE(page->closeImages());
    // Closing from the grid ends in Single, the state of a page just built, with an empty grid and
    // saving disabled.
    expectState(kSingle, "closeImages from Grid");
    for (const QString &uid : uids)
        EXPECT_FALSE(imageOf(uid)->isOpened()) << "closeImages leaves no picture open";
    EXPECT_TRUE(grid()->uidList().isEmpty());
    EXPECT_FALSE(button("btnSavePic")->isEnabled());
}

TEST_F(PageTest, EveryCommandIsConnectedOnceAfterRebinding)
{
    const QStringList uids = registerPictures(2);
    // requests is the sequence that rebinds the commands; toSingle says which side must answer the
    // histogram button afterwards.
    struct Case
    {
        const char *name;
        std::function<void()> requests;
        bool toSingle;
    };
    // The sequences repeat a binding or switch between the two sides, which is where a connection
    // could be left over or made twice.
    const Case cases[] = {
        {"two batch requests", [&] { openBatch(uids); openBatch(uids); }, false},
        {"batch, single, single", [&] { openBatch(uids); openSingle(uids[1]); openSingle(uids[1]); }, true},
        {"single, batch, drop, batch", [&] {
             openSingle(uids[1]);
             openBatch(uids);
             emit GlobalAttribute::instance()->sglDragJPGFileInApp(imageOf(uids[1])->getFilePath());
             // The drop is waited for, so that the last batch request meets a page that has
             // finished opening.
             ASSERT_TRUE(waitIdle());
             openBatch(uids);
         }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.requests();
        // Looked up only after the requests, because the selected cell depends on them.
        ImageAnalyseWidget *cell = grid()->cellOf(grid()->selectedUid());
        ASSERT_NE(cell, nullptr);
        // Both spies start after the rebinding, so signals sent while pictures were opening are
        // not counted.
        QSignalSpy singleAnswers(single(), &ImageAnalyseWidget::sglUpdateBtnHistogram);
        QSignalSpy cellAnswers(cell, &ImageAnalyseWidget::sglUpdateBtnHistogram);
        // Emitted directly: in the grid the button itself is disabled.
        emit button("btnHistogram")->clicked();
        QCoreApplication::processEvents();
        // The exact count matters: a button connected twice would give 2, and a connection left on
        // the other side would give 1 where 0 is expected.
        EXPECT_EQ(singleAnswers.count(), c.toSingle ? 1 : 0);
        EXPECT_EQ(cellAnswers.count(), c.toSingle ? 0 : 1);
        // Each sequence must begin with no picture open, so the pages' pictures are closed before
        // the next one.
        ASSERT_TRUE(page->closeImages());
    }
}

TEST_F(PageTest, ToolStripFollowsThePicture)
{
    // After construction only the import button works.
    EXPECT_TRUE(button("btnImageInput")->isEnabled());
    for (const char *name : {"btnSavePic", "btnExportData", "btnHistogram", "btnFakeColor", "btnIsothermSet"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QToolButton>("toolFakeColor")->isEnabled());

    // The first five fields go into the signal; the last four are the enabling expected from them.
    struct Row
    {
        const char *name;
        bool audio;
        bool canFusion;
        int fusionType;
        int isoType;
        bool voice, fusion, palette, autoMapping;
    };
    // Voice follows the audio flag and fusion follows canFusion. The palette needs fusion type 0,
    // and the automatic mapping needs both the fusion type and the isotherm type to be 0. So an
    // isotherm of type 1 without fusion leaves the palette on and turns the mapping off, while
    // fusion kind 2 turns off both.
    const Row rows[] = {
        {"plain picture", true, true, 0, 0, true, true, true, true},
        {"no voice note, no visible picture", false, false, 0, 0, false, false, true, true},
        {"fusion kind 2", true, true, 2, 0, true, true, false, false},
        {"fusion kind 9", true, false, 9, 0, true, false, false, false},
        {"isotherm", true, true, 0, 1, true, true, true, false},
        {"fusion kind 2 with an isotherm", false, true, 2, 3, false, true, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        IMAGE_ADDITIONAL_PARAMETERS extra;
        extra.fusion_type = r.fusionType;
        extra.iso_type = r.isoType;
        extra.camera_model = QStringLiteral("HX640");
        // The success signal is sent by hand with invented parameters. No file is opened, so the
        // rows test the enabling rules alone, and each row must also undo the effect of the one
        // before.
        emit single()->sglImageOpenSuccess(r.audio, r.canFusion, extra);
        EXPECT_TRUE(button("btnSavePic")->isEnabled());
        EXPECT_TRUE(button("btnHistogram")->isEnabled());
        EXPECT_EQ(button("btnVoiceNotes")->isEnabled(), r.voice);
        EXPECT_EQ(button("btnImageFusion")->isEnabled(), r.fusion);
        EXPECT_EQ(button("btnFakeColor")->isEnabled(), r.palette);
        EXPECT_EQ(child<QToolButton>("toolFakeColor")->isEnabled(), r.palette);
        EXPECT_EQ(child("customBarRuler")->isEnabled(), r.palette);
        EXPECT_EQ(child("customSlider")->isEnabled(), r.palette);
        EXPECT_EQ(child("isothermSetWidget")->isEnabled(), r.palette);
        EXPECT_EQ(button("btnCustomRuler")->isEnabled(), r.autoMapping);
        EXPECT_TRUE(button("btnExportReport")->isEnabled());
    }
    // Off, on and off again: a button that is only ever switched on would fail at the last step.
    for (bool gps : {false, true, false}) {
        emit single()->sglImagePos(gps);
        EXPECT_EQ(button("btnPosNotes")->isEnabled(), gps);
    }
    emit single()->sglResetAnalyPage();
    // The reset takes back the enabling of the last row and leaves the import button working, as
    // after construction.
    EXPECT_FALSE(button("btnSavePic")->isEnabled());
    EXPECT_TRUE(button("btnImageInput")->isEnabled());
}

TEST_F(PageTest, GridKeepsOnlyTheCommandsForAllPictures)
{
    openBatch(registerPictures(2));
    EXPECT_TRUE(button("btnSavePic")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("boxShowScale")->isEnabled());
    // The whole groups are disabled, and Qt then reports their child widgets as disabled too. A
    // button that must work in the grid, such as btnExportReport, therefore cannot sit inside one
    // of them.
    for (const char *group : {"imageInputWidget", "exportDataWidget", "fakeColorWidget", "dataAnalyseWidget",
                              "imageFusionWidget", "threeDimenWidget", "showNotesWidget", "isothermSetWidget"})
        EXPECT_FALSE(child(group)->isEnabled()) << group;
    EXPECT_FALSE(button("btnAnalyseObject")->isEnabled());
    EXPECT_FALSE(button("btnAnalyseBatch")->isEnabled());
    EXPECT_TRUE(button("btnExportReport")->isEnabled());
}

// The report button asks the report page (through the image registry) for a report of the
// picture in front, or of every picture of the grid.
TEST_F(PageTest, ReportButtonAsksForAReportOfThePicturesShown)
{
    // Three pictures with the middle one opened: a report of the first picture or of all of them
    // would not match.
    const QStringList uids = registerPictures(3);
    QSignalSpy reports(ImageManagement::instance(), &ImageManagement::sigImageReport);
    openSingle(uids[1]);
    QTest::mouseClick(button("btnExportReport"), Qt::LeftButton);
    ASSERT_EQ(reports.count(), 1);
    // takeFirst also empties the spy, so the count for the grid below starts from 0 again.
    EXPECT_EQ(reports.takeFirst().at(0).toStringList(), QStringList{uids[1]});
    ASSERT_TRUE(page->closeImages());

    openBatch(uids);
    QTest::mouseClick(button("btnExportReport"), Qt::LeftButton);
    ASSERT_EQ(reports.count(), 1);
    // The list must match in order as well as in content.
    EXPECT_EQ(reports.takeFirst().at(0).toStringList(), uids);
}

TEST_F(PageTest, EditionsWithoutSmartAnalysisHideItsGroup)
{
    // The editions run through one page in sequence, so the group must also come back: edition 8
    // hides it and edition 9 has to show it again.
    for (int edition = 0; edition <= 20; ++edition) {
        page->setEdition(edition);
        const bool hidden = edition == 8 || edition == 14 || edition == 15 || edition == 19;
        // isHidden asks for the widget's own hidden flag, so the answer does not depend on whether
        // its parents are on the screen.
        EXPECT_EQ(child("smartAnalyseWidget")->isHidden(), hidden) << "edition " << edition;
    }
}

TEST_F(PageTest, SidePanelsHideAndComeBack)
{
    // A panel, the narrow strip that takes its place while it is hidden, the button on that strip,
    // and the action that hides the panel.
    struct Side
    {
        const char *panel;
        const char *strip;
        const char *button;
        std::function<void()> hide;
    };
    // The hide action sends the panel's own signal, so the test covers the page's reaction and not
    // the button inside the panel.
    const Side sides[] = {
        {"graphicsTool", "leftShowWidget", "btnLeftShow",
         [this] { emit child<GraphicsTool>("graphicsTool")->sglClickHideButton(); }},
        {"imageAttribute", "rightShowWidget", "btnRightShow",
         [this] { emit child<ImageAttribute>("imageAttribute")->sglClickHideButton(); }},
    };
    for (const Side &s : sides) {
        SCOPED_TRACE(s.panel);
        EXPECT_TRUE(child(s.strip)->isHidden());
        s.hide();
        // Panel and strip are exclusive: exactly one of the two is hidden at each step.
        EXPECT_TRUE(child(s.panel)->isHidden());
        EXPECT_FALSE(child(s.strip)->isHidden());
        EXPECT_EQ(button(s.button)->width(), 12);
        QTest::mouseClick(button(s.button), Qt::LeftButton);
        EXPECT_FALSE(child(s.panel)->isHidden());
        EXPECT_TRUE(child(s.strip)->isHidden());
    }
}

TEST_F(PageTest, PaletteIconTable)
{
    // icon is the expected number for a family and an index within it; a negative number means
    // that no icon is shown.
    struct Row
    {
        int family;
        int index;
        int icon;
    };
    // The rows cover ordinary indexes, the edges and values out of range. In family 11 the index
    // is the icon number up to 25, and 26 falls back to 0. Family 7 gives 12 even for index -1.
    // Family 18 has no icon from index 8, and family 19 has none for 12 or -1.
    const Row rows[] = {
        {11, 7, 7},   {11, 25, 25}, {11, 26, 0},  {7, 0, 12},   {7, 40, 12},  {7, -1, 12}, {2, 0, 0},
        {2, 11, 20},  {2, 12, 0},   {0, 1, 3},    {25, 9, 1},   {3, 5, 13},   {4, 0, 1},   {4, 8, 1},
        {5, 5, 9},    {6, 1, 9},    {8, 6, 3},    {9, 9, 1},    {10, 10, 22}, {12, 0, 2},  {12, -3, 2},
        {13, 4, 11},  {14, 0, 16},  {14, 7, 16},  {15, 14, 25}, {16, 7, 6},   {17, 0, 5},  {17, 15, 22},
        {17, 16, 5},  {18, 7, 14},  {18, 8, -1},  {18, 9, -1},  {19, 8, 16},  {19, 12, -1}, {19, -1, -1},
    };
    auto *label = child<QLabel>("labelFakeColor");
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "family " << r.family << " index " << r.index);
        EXPECT_EQ(ImageAnalysePage::paletteIconNumber(r.family, r.index), r.icon);
        page->setPaletteIcon(r.family, r.index);
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        // The label must be emptied, not left as it was: family 18 index 8 comes right after index
        // 7, whose icon 14 is still shown at that moment.
        if (r.icon < 0) {
            EXPECT_TRUE(shown.isNull()) << "no icon: an empty picture";
            continue;
        }
        ASSERT_FALSE(shown.isNull());
        // Scaled to the size of the label's icon. A picture that could not be loaded stays null
        // after scaling, so the check below catches a missing resource before the comparison.
        const QImage expected = QImage(paletteIconPath(r.icon, 0)).scaled(24, 24);
        ASSERT_FALSE(expected.isNull());
        // Both sides are brought to one format, because images in different formats can compare
        // unequal although they look the same.
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32));
    }
    // The space after 07 is part of the file name and must stay for the picture to be found.
    EXPECT_EQ(paletteIconName(7), QStringLiteral("tool_palette_07 _Medical1.png"));
}

TEST_F(PageTest, CustomPaletteShowsItsColoursAsAVerticalBar)
{
    PaletteImageItem custom;
    custom.kind = 2;
    // Entry 0 is (0, 0, 255) and entry 255 is (255, 0, 0), so red and blue tell which end of the
    // palette a pixel came from.
    for (int i = 0; i < 256; ++i)
        custom.colors.append(PaletteColor{uchar(i), 0, uchar(255 - i), 255}); // blue (cold) to red (hot)
    custom.name = "IMAGE_ANALYSE_FROM_IMAGE";
    emit single()->sglUpdatePaletteColor(QVariant::fromValue(custom));
    const QImage icon = child<QLabel>("labelFakeColor")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(icon.size(), QSize(24, 24));
    // Rows 1 and 22 of 24 lie just inside the two ends. On an even bar row 1 falls near entry 239,
    // which is about 239 red and 16 blue, so the limits of 200 and 60 leave room for scaling.
    const QColor top = icon.pixelColor(12, 1);
    const QColor bottom = icon.pixelColor(12, 22);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);
    // The name is a text key, and the tool tip shows its translation.
    EXPECT_EQ(child<QToolButton>("toolFakeColor")->toolTip(), Translator::getText("IMAGE_ANALYSE_FROM_IMAGE"));
}

TEST_F(PageTest, PaletteListReachesThePopUpOnlyForAValidIndex)
{
    QList<PaletteImageItem> list;
    // Three items, so the valid indexes are 0 to 2.
    for (int i = 0; i < 3; ++i) {
        PaletteImageItem item;
        item.family = 11;
        item.index = i;
        item.position = i;
        item.name = LoadPaletteData::getPaletteName(11, i);
        list << item;
    }
    QSignalSpy toPopUp(page.get(), &ImageAnalysePage::sglSetPaletteInfo);
    // Index 3 is the first one past the end. The page must drop the whole message, because the
    // pop-up would otherwise get a selection that is not in the list.
    emit single()->sglCreatePaletteWidget(QVariant::fromValue(list), 3);
    EXPECT_EQ(toPopUp.count(), 0) << "an index equal to the list's length";
    emit single()->sglCreatePaletteWidget(QVariant::fromValue(list), 1);
    ASSERT_EQ(toPopUp.count(), 1);
    EXPECT_EQ(toPopUp.at(0).at(1).toInt(), 1);
    // The tool tip follows the selected entry, not the first of the list.
    EXPECT_EQ(child<QToolButton>("toolFakeColor")->toolTip(), Translator::getText(list[1].name));
}

TEST_F(PageTest, MappingRangeWidensTheSliderByAnEighth)
{
    // The range is 16 degrees wide and an eighth of it is 2, so the slider runs from 18 to 38. The
    // ruler keeps the plain 20 and 36.
    emit single()->sglUpdateMappingSliderRange(20.0f, 36.0f);
    auto *slider = child<ImageDoubleSlider>("customSlider");
    auto *ruler = child<CustomBarRuler>("customBarRuler");
    EXPECT_FLOAT_EQ(slider->rangeMinimum(), 18.0f);
    EXPECT_FLOAT_EQ(slider->rangeMaximum(), 38.0f);
    EXPECT_FLOAT_EQ(ruler->scaleLow(), 20.0f);
    EXPECT_FLOAT_EQ(ruler->scaleHigh(), 36.0f);
    // The mapping values pass to both controls unchanged; only the slider's range is widened.
    emit single()->sglUpdateMappingSliderValue(22.0f, 33.0f, false);
    EXPECT_FLOAT_EQ(slider->lowValue(), 22.0f);
    EXPECT_FLOAT_EQ(slider->highValue(), 33.0f);
    EXPECT_FLOAT_EQ(ruler->mappingLow(), 22.0f);
    EXPECT_FLOAT_EQ(ruler->mappingHigh(), 33.0f);
}

TEST_F(PageTest, IsothermTypesSetTheIsothermSlider)
{
    PaletteImageItem iron;
    iron.family = 11;
    iron.index = 2;
    // The same family with an index that has no palette, which makes it the case without a bar.
    PaletteImageItem missing = iron;
    missing.index = 99;
    // low and high go into the signal, page is the expected index in sliderStackedWidget, and the
    // last two are the values expected on the isotherm slider.
    struct Row
    {
        const char *name;
        int type;
        float low, high;
        PaletteImageItem palette;
        int page;
        float sliderLow, sliderHigh;
    };
    // Type 0 stands between the isotherms, so the stack has to switch back to page 0 each time and
    // not just forward. In the last row the palette is missing: the mapping slider stays in front,
    // yet the isotherm slider still receives type 3 with 25 and 40.
    const Row rows[] = {
        {"above 50", 1, 0, 50, iron, 1, 0, 50},
        {"type 0 after an isotherm", 0, 0, 0, iron, 0, 0, 0},
        {"below 25", 2, 25, 0, iron, 1, 25, 0},
        {"between 25 and 40", 3, 25, 40, iron, 1, 25, 40},
        {"type 0 after type 3", 0, 0, 0, iron, 0, 0, 0},
        {"dual 30 and 45", 4, 30, 45, iron, 1, 30, 45},
        {"type 0", 0, 0, 0, iron, 0, 0, 0},
        {"a palette without a bar keeps the mapping slider", 3, 25, 40, missing, 0, 25, 40},
    };
    auto *stack = child<QStackedWidget>("sliderStackedWidget");
    auto *iso = child<IsoDoubleSlider>("isoSlider");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        IMAGE_ISO_PARAM param;
        param.iso_type = r.type;
        param.iso_lowtemperature = r.low;
        param.iso_hightemperature = r.high;
        param.iso_color = IsoColor{255, 0, 0};
        param.iso_othercolor = IsoColor{0, 0, 255};
        emit single()->sglSetIsoDoubleSlider(QVariant::fromValue(param), 0.0f, 100.0f,
                                             QVariant::fromValue(r.palette), 10, 20, 70);
        EXPECT_EQ(stack->currentIndex(), r.page);
        // Automatic mapping is offered exactly while the mapping slider is in front.
        EXPECT_EQ(button("btnCustomRuler")->isEnabled(), r.page == 0);
        // Without an isotherm there are no limits to compare.
        if (r.type == 0)
            continue;
        EXPECT_EQ(iso->isothermType(), r.type);
        // Type 1 has only an upper limit (above 50), so its lower value is not compared.
        if (r.type != 1) {
            EXPECT_FLOAT_EQ(iso->lowValue(), r.sliderLow);
        }
        // Type 2 has only a lower limit (below 25 is given as low), so its upper value is not
        // compared.
        if (r.type != 2) {
            EXPECT_FLOAT_EQ(iso->highValue(), r.sliderHigh);
        }
    }
    // A record of another type converts to type 0.
    emit single()->sglSetIsoDoubleSlider(QVariant(42), 0, 100, QVariant::fromValue(iron), 0, 0, 0);
    EXPECT_EQ(stack->currentIndex(), 0);
}

TEST_F(PageTest, CameraModeSwitchesTheColourControls)
{
    // sliders covers the four controls that are shown or hidden together, and paletteLabel covers
    // the palette part, which has a rule of its own.
    struct Row
    {
        bool tj46;
        int mode;
        bool sliders, paletteLabel;
        int expectedRulerMode;
    };
    // With the flag set, the sliders are hidden in both modes, but mode 9 keeps the palette part
    // and mode 7 hides it. The last row clears the flag, so everything hidden before has to appear
    // again.
    const Row rows[] = {{true, 9, false, true, 5}, {true, 7, false, false, 3}, {false, 0, true, true, 6}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "tj46 " << r.tj46 << " mode " << r.mode);
        emit single()->sglUpdateCameraMode(r.tj46, r.mode);
        EXPECT_EQ(child("sliderParentWidget")->isHidden(), !r.sliders);
        EXPECT_EQ(button("btnCustomRuler")->isHidden(), !r.sliders);
        EXPECT_EQ(button("btnIsothermSet")->isHidden(), !r.sliders);
        EXPECT_EQ(button("btnFakeColor")->isHidden(), !r.sliders);
        EXPECT_EQ(child("subFakeColorWidget")->isHidden(), !r.paletteLabel);
        EXPECT_EQ(child<CustomBarRuler>("customBarRuler")->cameraMode(), r.expectedRulerMode);
    }
}

TEST_F(PageTest, TextsFollowTheLanguage)
{
    PaletteImageItem iron;
    iron.family = 11;
    iron.index = 2;
    iron.name = LoadPaletteData::getPaletteName(11, 2);
    // A palette is set before the language changes, so that the tool tip has a name the page must
    // translate again by itself.
    emit single()->sglUpdatePaletteColor(QVariant::fromValue(iron));
    const QString englishInput = button("btnImageInput")->text();
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    const QString chineseInput = Translator::getText("IMAGE_ANALYSE_IMAGE_INPUT");
    // Guards the checks below: if both languages gave the same text, they would pass without any
    // change of language.
    EXPECT_NE(chineseInput, englishInput);
    EXPECT_EQ(button("btnImageInput")->text(), chineseInput);
    EXPECT_EQ(button("btnHistogram")->toolTip(), Translator::getText("IMAGE_ANALYSE_DATA_HISTOGRAM"));
    // Item 7 of the scale box is a text and not a number, so it has to be translated like a label.
    EXPECT_EQ(child<QComboBox>("boxShowScale")->itemText(7), Translator::getText("IMAGE_ANALYSE_SCALE_HIDE"));
    EXPECT_EQ(child<QToolButton>("toolFakeColor")->toolTip(), Translator::getText(iron.name));
    EXPECT_EQ(page->chart()->findChild<QLabel *>(QStringLiteral("labelHistogram"))->text(),
              Translator::getText("IMAGE_ANALYSE_DATA_HISTOGRAM"));
    // The translator is one shared instance, so the language would otherwise stay changed for
    // tests run later in the same process.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(button("btnImageInput")->text(), englishInput);
}

TEST_F(PageTest, LeavingTheEnlargedViewNeverDropsChangesOfAFailedSave)
{
    const QStringList uids = registerPictures(2);
    openBatch(uids);
    doubleClick(grid()->cell(0));
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(single()->getImageUid(), uids[0]);
    // Makes a change that can be recognised later: the importance level becomes 5.
    single()->toggleFavourite();
    ASSERT_TRUE(single()->isModified());
    const QString path = imageOf(uids[0])->getFilePath();
    // The picture is already open, so removing its file spoils only the save that leaving the view
    // starts.
    ASSERT_TRUE(QFile::remove(path));

    closer->shown.clear();
    doubleClick(single());
    // Runs what the double click may have left in the event queue before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_SAVE_FILE"));
    expectState(kEnlarged, "failed save");
    EXPECT_TRUE(single()->isModified());
    EXPECT_TRUE(imageOf(uids[0])->isOpened());
    // Not only the modified flag but the changed value itself must survive the failed save.
    EXPECT_EQ(imageOf(uids[0])->getImageParam().display_param.important_level, 5);
    // The refusal is reported by the return value, so a caller that leaves the page has to look at
    // it.
    EXPECT_FALSE(page->closeImages()) << "leaving the page keeps the unsaved picture too";
}

TEST_F(PageTest, SavedChangesTravelBackToTheGrid)
{
    const QStringList uids = registerPictures(2);
    openBatch(uids);
    doubleClick(grid()->cell(0));
    ASSERT_TRUE(waitIdle());
    single()->toggleFavourite();
    // Attached before the view is left, because the save on the way back is what sends the signal.
    QSignalSpy thumbs(page.get(), &ImageAnalysePage::sglUpdateThumbImg);
    doubleClick(single());
    ASSERT_TRUE(waitIdle());
    expectState(kGrid, "saved");
    // One save gives one update; a second would mean that the picture was saved or announced
    // twice.
    EXPECT_EQ(thumbs.count(), 1);
    // The grid's cell read the saved file again.
    EXPECT_EQ(imageOf(uids[0])->getImageParam().display_param.important_level, 5);
}

TEST_F(PageTest, ScreenshotWithTwoObjectsAndTheHistogram)
{
    // The rectangle R1 from (60,40) to (100,80) surrounds the middle of the 160x120 frame, and the
    // point P1 at (20,20) lies well outside it, so a click in the middle can select only the
    // rectangle.
    const QString uid = registerPicture(
        QStringLiteral("IRI_shot.jpg"),
        {QStringLiteral("--size"), QStringLiteral("160x120"), QStringLiteral("--low"), QStringLiteral("20"),
         QStringLiteral("--high"), QStringLiteral("30"), QStringLiteral("--hot"), QStringLiteral("65"),
         QStringLiteral("--object"), QStringLiteral("2:R1:60,40;100,80"), QStringLiteral("--object"),
         QStringLiteral("1:P1:20,20")});
    ASSERT_FALSE(uid.isEmpty());
    openSingle(uid);
    InfraredImage *image = imageOf(uid);
    ASSERT_TRUE(image->isOpened());
    ASSERT_EQ(image->getAnalysers().size(), 2);
    EXPECT_TRUE(button("btnCustomRuler")->isEnabled()) << "no isotherm, no fusion: Auto works";

    // Select the rectangle on the canvas with the mouse; its histogram follows the
    // selection once the object table is shown, else the button asks for it.
    QSignalSpy histogram(single(), &ImageAnalyseWidget::sglHistogramInfo);
    emit child<GraphicsTool>("graphicsTool")->sglGraphicsToolChanged(1);
    GraphicsView *view = single()->irView();
    // The scene point (80,60) is the centre of the rectangle. It is mapped through the viewport
    // into page coordinates, because the click goes to the page's window.
    const QPoint inside = view->viewport()->mapTo(page.get(), view->mapFromScene(QPointF(80, 60)));
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    QCoreApplication::processEvents();
    // An id of 0 means that nothing is selected; without a selection there would be no histogram
    // to wait for.
    ASSERT_NE(view->getSelectedItemId(), 0);
    single()->finishJobs();
    QCoreApplication::processEvents();
    // The button is checkable, so clicking it when the histogram is already shown would close the
    // panel again.
    if (!button("btnHistogram")->isChecked())
        button("btnHistogram")->click();
    // The signal may have come already; wait() alone would then run into its time limit, since it
    // looks only for a new one.
    ASSERT_TRUE(histogram.count() > 0 || histogram.wait(30000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->chart()->isVisible());
    EXPECT_TRUE(button("btnHistogram")->isChecked());
    const QString name = histogram.at(0).at(0).toString();
    EXPECT_EQ(name, QStringLiteral("R1"));
    // The hot spot of 65 degrees lies inside the rectangle.
    EXPECT_NEAR(histogram.at(0).at(2).toFloat(), 65.0f, 1.0f);
    EXPECT_EQ(page->chart()->findChild<QLabel *>(QStringLiteral("labelHObject"))->text(), QStringLiteral("R1:"));

    const QString dir = QStringLiteral(FERVISTA_IMAGEPAGE_ARTEFACT_DIR);
    // The folder may not exist yet, and saving the picture does not create it.
    QDir().mkpath(dir);
    EXPECT_TRUE(page->grab().save(dir + QStringLiteral("/imagepage.png")));
}

TEST_F(PageTest, ANewPictureNeverDropsTheChangesOfTheOpenOne)
{
    const QStringList uids = registerPictures(3);
    openSingle(uids[0]);
    single()->toggleFavourite();
    // The pointer is kept so that the first picture can be examined after another one has taken
    // its place in the view.
    InfraredImage *first = imageOf(uids[0]);

    // Another picture: the changed one is saved first.
    openSingle(uids[1]);
    EXPECT_EQ(single()->getImageUid(), uids[1]);
    // The first picture was closed when the second came, so it is opened again here and the level
    // is read from the saved file.
    ASSERT_TRUE(first->openPicture());
    EXPECT_EQ(first->getImageParam().display_param.important_level, 5) << "saved before it was closed";
    // The test opened this picture itself, outside the page, so it also has to close it.
    first->closePicture();

    // A changed picture that cannot be saved stays, whatever comes next.
    single()->toggleFavourite();
    // The file disappears after the change and before any request, so every save tried below must
    // fail.
    ASSERT_TRUE(QFile::remove(imageOf(uids[1])->getFilePath()));
    struct Request
    {
        const char *name;
        std::function<void()> send;
    };
    // The three ways in which another picture can reach the page; mid(2) leaves only the third one
    // for the batch. All of them are sent to the same unsaved picture, so each refusal must leave
    // it fit for the next.
    const Request requests[] = {
        {"single", [&] { emit ImageManagement::instance()->sigImageSingleAnalysis(uids[2], false); }},
        {"dropped", [&] { emit GlobalAttribute::instance()->sglDragJPGFileInApp(imageOf(uids[2])->getFilePath()); }},
        {"batch", [&] { emit ImageManagement::instance()->sigImageBatchAnalysis(uids.mid(2)); }},
    };
    for (const Request &r : requests) {
        SCOPED_TRACE(r.name);
        // Emptied on each pass, so that the warning of the previous request does not count for
        // this one.
        closer->shown.clear();
        r.send();
        ASSERT_TRUE(waitIdle());
        EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_SAVE_FILE"));
        EXPECT_EQ(single()->getImageUid(), uids[1]);
        EXPECT_TRUE(single()->isModified());
        // The batch request is refused as a whole: the page does not go to the grid either.
        expectState(kSingle, r.name);
    }
}

// The picture is read when it opens, and not again by the widget or the attribute panel: the page
// opens the file as often as the image's own load does, and the panel shows what that load read,
// even after the file on disk was replaced.
TEST_F(PageTest, APictureIsReadOnceWhenItOpens)
{
    const QString uid = registerPicture(QStringLiteral("IRI_once.jpg"),
                                        {QStringLiteral("--size"), QStringLiteral("120x96"), QStringLiteral("--low"),
                                         QStringLiteral("20"), QStringLiteral("--high"), QStringLiteral("30"),
                                         QStringLiteral("--hot"), QStringLiteral("60")});
    ASSERT_FALSE(uid.isEmpty());
    InfraredImage *image = imageOf(uid);
    const QString path = image->getFilePath();
    // The test's own reading of the file, made before the counting starts, is the reference for
    // the thumbnail.
    QImageReader reader(path);
    const QImage own = reader.read();
    ASSERT_GE(own.height(), 90) << "a picture the thumbnail shows as it is";

    FileOpens opens(path);
    ASSERT_TRUE(opens.isValid());
    // One opening through the image alone gives the number of file accesses a load needs. The page
    // is measured against this number, so the test does not depend on how many there are.
    ASSERT_TRUE(image->openPicture());
    image->closePicture();
    const int load = opens.take();
    // A count of 0 would mean that the counter sees nothing, and the comparison below would prove
    // nothing.
    ASSERT_GT(load, 0);

    openSingle(uid);
    ASSERT_TRUE(image->isOpened());
    // Equal, not just close: a second read by the widget or the panel would show up as extra
    // accesses.
    EXPECT_EQ(opens.take(), load);
    const QLabel *thumbnail = child<QLabel>("tb_labelImage");
    // Both pictures are converted to RGB32, so that a difference in format is not taken for a
    // difference in content.
    const auto shown = [thumbnail] { return thumbnail->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32); };
    // Repeats the panel's scaling, from 96 lines up to 150 with the same smooth method; another
    // method would give other pixels.
    const QImage expected =
        QPixmap::fromImage(own).scaledToHeight(150, Qt::SmoothTransformation).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown(), expected);

    // Replaced in place, then turned: the panel is filled again from the picture the load read.
    QFile file(path);
    // Truncated and written again under the same path, with plain green. If anything read the file
    // now, the thumbnail would turn green.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QImage other(120, 96, QImage::Format_RGB32);
    other.fill(QColor(0, 200, 0));
    ASSERT_TRUE(other.save(&file, "JPG"));
    file.close();
    // Throws away the accesses made by the test's own writing, so the next count belongs to the
    // turn alone.
    opens.take();
    single()->onGraphicsToolChanged(12);
    EXPECT_EQ(opens.take(), 0);
    // The panel still shows the picture of the first reading and nothing of the green one.
    EXPECT_EQ(shown(), expected);
}

// The chart panel opens beside the picture with the first object: the picture stays where
// it is on the screen while the pointer is on it, so the second object lands where the
// user aimed; away from the pointer a resize centres the picture again.
TEST_F(PageTest, OpeningTheChartPanelLeavesThePictureUnderThePointer)
{
    // A small and a large picture, because the place in the view is worked out differently when
    // the picture leaves room around it and when it may fill the view.
    for (const char *size : {"160x120", "640x480"}) {
        SCOPED_TRACE(size);
        const QString uid = registerPicture(QStringLiteral("IRI_panel_%1.jpg").arg(QLatin1String(size)),
                                            {QStringLiteral("--size"), QLatin1String(size), QStringLiteral("--low"),
                                             QStringLiteral("20"), QStringLiteral("--high"), QStringLiteral("30")});
        ASSERT_FALSE(uid.isEmpty());
        openSingle(uid);
        InfraredImage *image = imageOf(uid);
        ASSERT_TRUE(image && image->isOpened());
        // Starting without objects and without the chart panel is essential: the first object
        // drawn must be what opens the panel.
        ASSERT_TRUE(image->getAnalysers().isEmpty());
        ASSERT_FALSE(page->chart()->isVisible());
        GraphicsView *view = single()->irView();
        const QSize picture(image->getWidth(), image->getHeight());
        QWindow *window = page->windowHandle();
        // The place of the picture's corner (0,0) on the screen. Global coordinates show a shift
        // even when the view itself changes its size or place.
        const auto onScreen = [view] { return view->viewport()->mapToGlobal(view->mapFromScene(QPointF(0, 0))); };
        // Maps at the moment of the call, so a result kept from before a resize may no longer
        // point at the same part of the picture.
        const auto atPicture = [&](QPointF p) {
            return view->viewport()->mapTo(page.get(), view->mapFromScene(p));
        };

        // The first rectangle, drawn with the mouse; the pointer stays where it let go.
        emit child<GraphicsTool>("graphicsTool")->sglGraphicsToolChanged(5);
        // Position and width are taken before the first press, since the drawing itself causes the
        // resize.
        const QPoint before = onScreen();
        const int widthBefore = view->viewport()->width();
        // Given as shares of the size to fit both pictures: at 160x120 the rectangle runs from
        // (16,24) to (48,48).
        const QPointF a(picture.width() * 0.1, picture.height() * 0.2);
        const QPointF b(picture.width() * 0.3, picture.height() * 0.4);
        // The pointer comes onto the picture as a user's does (the screen's cursor moves).
        QTest::mouseMove(page.get(), atPicture(a));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, atPicture(a));
        // Two moves, so that the view sees a drag with a step in between and not a jump from press
        // to release.
        QTest::mouseMove(window, atPicture((a + b) / 2));
        QTest::mouseMove(window, atPicture(b));
        // Kept as a fixed point: it stands for the pointer, which does not move when the layout
        // changes.
        const QPoint letGo = atPicture(b);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, letGo);
        ASSERT_TRUE(QTest::qWaitFor([&] { return image->getAnalysers().size() == 1; }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->chart()->isVisible(); }, 30000)) << "no chart panel";
        // The chart can be visible before the layout has narrowed the view. Without this wait the
        // position could be compared too early and pass by chance.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() < widthBefore; }, 30000));
        QCoreApplication::processEvents();
        EXPECT_EQ(onScreen(), before) << "the picture moved by " << (onScreen() - before).x() << " px";
        // The reverse check: the point where the button was released must still map to b, to
        // within one unit of the picture.
        EXPECT_LT(QLineF(view->mapToScene(view->viewport()->mapFrom(page.get(), letGo)), b).length(), 1.0)
            << "another point of the picture under the pointer";

        // The second rectangle, aimed at where the picture was: it is stored there.
        single()->finishJobs();
        // An open modal window would take the mouse input meant for the second rectangle.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        EXPECT_EQ(onScreen(), before) << "the picture moved by " << (onScreen() - before).x() << " px";
        emit child<GraphicsTool>("graphicsTool")->sglGraphicsToolChanged(5);
        // Clear of the first rectangle, which ends at 30 and 40 percent. At 160x120 this one runs
        // from (80,60) to (112,96).
        const QPointF c(picture.width() * 0.5, picture.height() * 0.5);
        const QPointF d(picture.width() * 0.7, picture.height() * 0.8);
        // Both targets are fixed before the press, as a user aims at the picture seen at that
        // moment.
        const QPoint aimC = atPicture(c);
        const QPoint aimD = atPicture(d);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, aimC);
        QTest::mouseMove(window, (aimC + aimD) / 2);
        QTest::mouseMove(window, aimD);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, aimD);
        ASSERT_TRUE(QTest::qWaitFor([&] { return image->getAnalysers().size() == 2; }, 30000));
        // Without this flag the loop would pass silently if no record had the name R2.
        bool found = false;
        for (const Analyser_T &rec : image->getAnalysers()) {
            if (rec.name != QStringLiteral("R2"))
                continue;
            found = true;
            ASSERT_GE(rec.point.size(), 2);
            // Allows for rounding between screen pixels and picture points; a picture shifted by
            // the width of the panel would miss by far more.
            EXPECT_NEAR(rec.point.first().x(), c.x(), 1.5);
            EXPECT_NEAR(rec.point.first().y(), c.y(), 1.5);
        }
        EXPECT_TRUE(found) << "no R2";

        // With the pointer away from the picture, a resize centres it again.
        QTest::mouseMove(page.get(), child("imageAttribute")->mapTo(page.get(), QPoint(10, 10)));
        // A change of width is enough to make the view lay out its picture again.
        page->resize(page->width() + 40, page->height());
        // Centred means equal margins: twice the left edge plus the picture's width equals the
        // viewport's width, within 2 pixels. For 160 in a viewport of 500 the edge is 170, and 340
        // + 160 = 500. A picture wider than the viewport has a negative edge, and the sum still
        // holds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() >= view->width() - 4 && view->width() > 0
                                              && std::abs(view->mapFromScene(QPointF(0, 0)).x() * 2 + picture.width()
                                                          - view->viewport()->width()) <= 2; },
                                    30000))
            << "not centred: at " << view->mapFromScene(QPointF(0, 0)).x() << " in " << view->viewport()->width();
        // Sets a fixed page size again, so that the second picture does not start from the widened
        // page.
        page->resize(1539, 733);
        single()->finishJobs();
    }
}
