// The video page without a camera: its form, the model and palette tables, the JPEG
// header scan, and what the sources' reports put on screen, each report sent as the
// source's own signal.
#include "videopagetestsupport.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/VideoAnalyse/customribbonset.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/vanalyseobjectedit.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "UI/VideoAnalyse/videopagemodels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The expected class and size limits of one form widget. A -1 leaves that limit unchecked, and a
// minimum width with a -1 maximum is compared as a lower bound instead of an exact value. Heights
// are compared exactly wherever they are given.
struct FormRow
{
    const char *name;
    const char *className;
    int minWidth, maxWidth, minHeight, maxHeight; // -1: not fixed
};

// Rows are found by object name, and the class name must be that of the object itself, not of a
// base: boxFakeColor has to be a CustomComboBox, and a plain QComboBox would fail. Renaming a
// widget in the form means changing its row here.
const FormRow FormRows[] = {
    {"functionalFrame", "QFrame", -1, -1, 34, 34},
    {"functionalArea", "QWidget", -1, -1, -1, -1},
    {"btnConnectDevice", "QPushButton", 70, -1, 30, 30},
    {"btnOpenRecord", "QPushButton", 70, -1, 30, 30},
    {"labelFakeColor", "QLabel", 24, 24, 24, 24},
    {"boxFakeColor", "CustomComboBox", 120, -1, 24, 24},
    {"btnFakeColor", "QPushButton", 30, 30, 30, 30},
    {"btnCloudScreenshot", "QPushButton", 30, 30, 30, 30},
    {"btnDiagram", "QPushButton", 30, 30, 30, 30},
    {"subShowScaleWidget", "QWidget", 100, -1, -1, -1},
    {"labelShowScale", "QLabel", 22, 22, 22, 22},
    {"labelColon", "QLabel", -1, -1, -1, -1},
    {"boxShowScale", "CustomComboBox", 120, -1, 24, 24},
    {"btnAnalyseObject", "QPushButton", 30, 30, 30, 30},
    {"autoCaptureWidget", "QWidget", 100, -1, -1, -1},
    {"btnPhotoScreenshot", "QPushButton", 30, 30, 30, 30},
    {"boxAutoCapture", "QCheckBox", -1, -1, -1, -1},
    {"btnScreenshotSet", "QPushButton", 30, 30, 30, 30},
    {"leftShowWidget", "QWidget", 14, 14, -1, -1},
    {"btnLeftShow", "QPushButton", 12, 12, 100, 100},
    {"graphicsTool", "GraphicsTool", 48, 48, -1, -1},
    {"workingWidget", "QFrame", -1, -1, -1, -1},
    {"videoInfoWidget", "QWidget", -1, -1, 24, 24},
    {"labelVideoInfo", "QLabel", -1, -1, -1, -1},
    {"graphicsView", "GraphicsView", -1, -1, -1, -1},
    {"playerControl", "PlayerControlWidget", -1, -1, 72, 72},
    {"rulerParentWidget", "QWidget", 90, 90, -1, -1},
    {"customBarRuler", "CustomBarRuler", -1, -1, -1, -1},
    {"rulerButtonWidget", "QWidget", -1, -1, 44, 44},
    {"btnCustomRuler", "QPushButton", -1, -1, -1, -1},
    {"videoAttribute", "VideoAttribute", 244, 244, -1, -1},
    {"rightShowWidget", "QWidget", 14, 14, -1, -1},
    {"btnRightShow", "QPushButton", 12, 12, 100, 100},
};

// The thin vertical lines between the button groups. They share one shape, size and colour, so the
// form test checks them in a single loop instead of giving each a row above.
const char *const Separators[] = {"lineConnectDevice", "lineOpenRecord", "lineFakeColor", "lineObjectCurve",
                                  "lineShowScale", "lineAnalyseObject", "lineScreenshot", "lineAutoCapture"};

// Gives each test a page of its own and a closer that dismisses the page's message boxes and
// records them in messages. Tests send a report by emitting the source's signal, call settle() to
// deliver what was queued, and then read the widgets.
class VideoPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The translator is shared by the whole process, so the language is set before the page is
        // built. Several tests compare with literal English texts such as "Manual" and depend on
        // this.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        // The closer was built on a reference to the page, so it has to go before the page does.
        closer.reset();
        page.reset();
        // A test may have switched the language, as TextsFollowTheLanguage does, and the shared
        // translator would carry that into the next test.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
    }
    // Looks a child up by object name and hands it back as the type asked for. Tests name a type
    // when they need more than the plain QWidget interface.
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    void invoke(const char *slot)
    {
        // Calling by name through the meta-object also reaches slots that are not public. The name
        // carries no signature and no arguments are passed. A name the page does not have makes
        // invokeMethod return false, which fails here at run time and not when compiling.
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), slot));
    }
    // The page's boxes are shown modal from its slots and closed by the closer before those
    // return; what the slots queued is delivered here.
    void settle() { deliverQueued(); }

    // The page is declared before the closer, so even without TearDown the members would be
    // destroyed in the right order, closer first.
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(VideoPage, FormHasItsWidgetsSizesAndStartState)
{
    // The trace puts the widget's name into each failure, since the checks inside the loop look
    // the same for all rows.
    for (const FormRow &row : FormRows) {
        SCOPED_TRACE(row.name);
        QWidget *widget = w(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        // A width with no upper bound is a least width: text widgets and their groups
        // grow to hold their texts.
        if (row.minWidth >= 0 && row.maxWidth < 0) {
            EXPECT_GE(widget->minimumWidth(), row.minWidth);
        } else if (row.minWidth >= 0) {
            EXPECT_EQ(widget->minimumWidth(), row.minWidth);
        }
        // Together with an equal minimum this pins the width: graphicsTool has 48 for both and so
        // cannot be stretched or squeezed by the layout.
        if (row.maxWidth >= 0) {
            EXPECT_EQ(widget->maximumWidth(), row.maxWidth);
        }
        if (row.minHeight >= 0) {
            EXPECT_EQ(widget->minimumHeight(), row.minHeight);
        }
        if (row.maxHeight >= 0) {
            EXPECT_EQ(widget->maximumHeight(), row.maxHeight);
        }
    }
    for (const char *name : Separators) {
        SCOPED_TRACE(name);
        auto *line = w<QFrame>(name);
        // A fatal check, because the pointer is used directly in the lines after it.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->frameShape(), QFrame::VLine);
        EXPECT_EQ(line->size(), QSize(1, 14));
        EXPECT_EQ(line->styleSheet(), QStringLiteral("background-color:rgba(102,102,102,1);"));
    }
    EXPECT_EQ(w<QLabel>("labelColon")->styleSheet(), QStringLiteral("color: rgba(179, 179, 179, 255);"));
    EXPECT_EQ(w<QLabel>("labelColon")->text(), QStringLiteral(":"));

    // isHidden is asked, not isVisible, because the page has not been shown: isVisible would be
    // false for every child, whereas isHidden tells which ones were hidden themselves.
    for (const char *hidden : {"leftShowWidget", "rightShowWidget", "rulerParentWidget", "btnCloudScreenshot"})
        EXPECT_TRUE(w(hidden)->isHidden()) << hidden;
    EXPECT_TRUE(w<QPushButton>("btnCustomRuler")->isCheckable());
    EXPECT_FALSE(w<QPushButton>("btnCustomRuler")->isChecked());
    // The drawing tools wait for a canvas scene.
    auto checkableEnabled = [this] {
        // Counts the buttons that can stay pressed and are enabled at the moment of the call.
        // Other buttons of the tool bar, which do not take a checked state, are left out of the
        // count.
        int enabled = 0;
        for (QAbstractButton *b : w<GraphicsTool>("graphicsTool")->findChildren<QAbstractButton *>())
            enabled += b->isCheckable() && b->isEnabled() ? 1 : 0;
        return enabled;
    };
    EXPECT_EQ(checkableEnabled(), 0);
    // Creating the scene is the one step between the two counts, so it is what switches the tools
    // on. The tool bar hears of it through the view, without a call from the test.
    w<GraphicsView>("graphicsView")->createScene(QRect(0, 0, 160, 120));
    EXPECT_GT(checkableEnabled(), 0);

    // Label styles and palettes, palette row 2 chosen.
    auto *scale = w<QComboBox>("boxShowScale");
    // The order matters as much as the texts, since the row number is what the page receives when
    // the choice changes. Row 7, the entry that hides the labels, is looked up by its number again
    // in the language test.
    const QStringList scaleTexts{"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW", "IMAGE_ANALYSE_NAME_AVERAGE",
                                 "IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE",
                                 "IMAGE_ANALYSE_SHOW_NAME", "IMAGE_ANALYSE_SCALE_HIDE"};
    ASSERT_EQ(scale->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(scale->itemText(i), Translator::getText(scaleTexts.at(i).toLatin1().constData()));
    auto *palettes = w<QComboBox>("boxFakeColor");
    // The count is fatal because the items are read by row next. The 12 entries match the default
    // list that paletteTextIds returns for family 0, from row 0 to row 11.
    ASSERT_EQ(palettes->count(), 12);
    EXPECT_EQ(palettes->currentIndex(), 2);
    EXPECT_EQ(palettes->itemText(0), Translator::getText("IMAGE_ANALYSE_WHITE_HOT"));
    EXPECT_EQ(palettes->itemText(11), Translator::getText("IMAGE_ANALYSE_SEPIA_TYPE"));

    // Nothing open: the function area is off.
    for (const char *off : {"boxFakeColor", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet", "btnDiagram",
                            "boxShowScale", "btnAnalyseObject", "boxAutoCapture"})
        EXPECT_FALSE(w(off)->isEnabled()) << off;
    EXPECT_TRUE(w("btnConnectDevice")->isEnabled());
    // With no source opened the type is 0, and the buttons that lead to a source stay usable while
    // the function area is off.
    EXPECT_EQ(page->videoSourceType(), 0);
}

TEST_F(VideoPage, TextsFollowTheLanguage)
{
    // The English catalogue's own words.
    EXPECT_EQ(w<QPushButton>("btnConnectDevice")->text(), QStringLiteral("Connect device"));
    EXPECT_EQ(w<QPushButton>("btnOpenRecord")->text(), QStringLiteral("Open recording"));
    EXPECT_EQ(w<QPushButton>("btnCustomRuler")->toolTip(), QStringLiteral("Auto"));
    EXPECT_EQ(w<QPushButton>("btnFakeColor")->toolTip(), QStringLiteral("Custom ribbon"));
    EXPECT_EQ(w<QPushButton>("btnPhotoScreenshot")->toolTip(), QStringLiteral("Take screenshot"));
    EXPECT_EQ(w<QPushButton>("btnScreenshotSet")->toolTip(), QStringLiteral("Auto capture"));
    EXPECT_EQ(w<QPushButton>("btnDiagram")->toolTip(), QStringLiteral("Temp. curve"));
    EXPECT_EQ(w<QPushButton>("btnAnalyseObject")->toolTip(), QStringLiteral("Analysis object setting"));
    EXPECT_EQ(w<QCheckBox>("boxAutoCapture")->text(), QStringLiteral("Auto capture"));

    // The switch happens on a page that already exists, so the checks after it show that the page
    // renews its texts in place and not just when it is built.
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    const struct
    {
        const char *widget;
        const char *id;
        // Chooses which text of the button is compared: the tooltip when true, the caption when
        // false. btnConnectDevice has a row for each.
        bool tooltip;
    } rows[] = {
        {"btnConnectDevice", "VIDEO_ANALYSE_CONNECT_DEVICE", false},
        {"btnOpenRecord", "VIDEO_ANALYSE_OPEN_RECORD", false},
        {"btnConnectDevice", "VIDEO_ANALYSE_CONNECT_DEVICE", true},
        {"btnCustomRuler", "PUBLIC_MODULE_APP_AUTO", true},
        {"btnFakeColor", "IMAGE_ANALYSE_DEFINE_TYPE", true},
        {"btnDiagram", "IMAGE_ANALYSE_DATA_DIAGRAM", true},
        {"boxAutoCapture", "VIDEO_ANALYSE_AUTO_SCREENSHOT", false},
    };
    for (const auto &row : rows) {
        auto *button = w<QAbstractButton>(row.widget);
        const QString text = Translator::getText(row.id);
        // First makes sure that the id has a translation. If the lookup gave back the id itself, a
        // button showing the raw id would pass the comparison that follows.
        EXPECT_NE(text, QString::fromLatin1(row.id));
        EXPECT_EQ(row.tooltip ? button->toolTip() : button->text(), text) << row.widget;
    }
    // Guards against a switch that did nothing: the caption must differ from the English one
    // checked at the start.
    EXPECT_NE(w<QPushButton>("btnConnectDevice")->text(), QStringLiteral("Connect device"));
    auto *scale = w<QComboBox>("boxShowScale");
    // The last row is read after the switch, so the list must have been translated through to its
    // end.
    EXPECT_EQ(scale->itemText(7), Translator::getText("IMAGE_ANALYSE_SCALE_HIDE"));
    // The tooltip repeats the chosen entry and therefore has to be renewed along with the list.
    EXPECT_EQ(scale->toolTip(), scale->currentText());
    auto *palettes = w<QComboBox>("boxFakeColor");
    EXPECT_EQ(palettes->itemText(2), Translator::getText("IMAGE_ANALYSE_IRON_RED"));
    EXPECT_EQ(palettes->toolTip(), palettes->currentText());
    // Translating must replace the entries and not append them; adding the list a second time
    // would give 24.
    EXPECT_EQ(palettes->count(), 12);
}

TEST_F(VideoPage, SideStripsHideAndRestoreThePanels)
{
    // This test needs a shown page with a real size, because it clicks with the mouse and reads a
    // width that the layout sets.
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto *tool = w<GraphicsTool>("graphicsTool");
    // The tool bar's own signal stands for a click on its hide button. The panel and the narrow
    // strip trade places: one is hidden exactly when the other is shown, and the strip's button
    // reverses it.
    emit tool->sglClickHideButton();
    EXPECT_TRUE(tool->isHidden());
    EXPECT_FALSE(w("leftShowWidget")->isHidden());
    QTest::mouseClick(w<QPushButton>("btnLeftShow"), Qt::LeftButton);
    EXPECT_FALSE(tool->isHidden());
    EXPECT_TRUE(w("leftShowWidget")->isHidden());
    // The width is polled because the layout may settle only after the click has returned. The
    // panel must come back at its full 48 pixels.
    EXPECT_TRUE(fervistatest::becomesEqual([tool] { return tool->width(); }, 48));

    // The same exchange on the right side, between the attribute panel and the right strip.
    auto *attribute = w<VideoAttribute>("videoAttribute");
    emit attribute->sglClickHideButton();
    EXPECT_TRUE(attribute->isHidden());
    QTest::mouseClick(w<QPushButton>("btnRightShow"), Qt::LeftButton);
    EXPECT_FALSE(attribute->isHidden());
    EXPECT_TRUE(w("rightShowWidget")->isHidden());
}

TEST(VideoPageModels, NetworkStreamModelsArePrefixes)
{
    const char *const listed[] = {
        "KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296", "SV1296-Z", "KAW663",
        "KAW663-Z", "SV652", "SV652-Z", "KAN627", "KAN627EA", "KAN627-Z", "EL492", "EL492EA", "EL492-Z",
        "MZ8-492", "MZ8-492-Z", "KAN648", "KAN648EA", "KAN648-Z", "EL652", "EL652EA", "EL652-Z", "MZ9-652",
        "MZ9-652-Z", "KAN226", "KAN226EA", "KAN226-Z", "EL268", "EL268EA", "EL268-Z", "MZ5-268", "MZ5-268-Z",
        "KAN423", "KAN423EA", "KAN423-Z", "EL336", "EL336EA", "EL336-Z", "MZ7-336", "MZ7-336-Z", "KAN445",
        "KAN445EA", "KAN445-Z", "EL396", "EL396EA", "EL396-Z", "MZ7+396", "MZ7+396-Z", "QN-YR767", "KAU412",
        "MZ7", "MZ8", "MZ7+", "MZ5", "MZ9", "KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507",
        "QN-YR507-Z", "KAY627", "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z", "OWa268G", "OWa396G"};
    // A count guard: dropping an entry from the list by accident would otherwise just test less
    // and still pass.
    ASSERT_EQ(sizeof(listed) / sizeof(listed[0]), 73u);
    for (const char *model : listed) {
        EXPECT_TRUE(isNetworkStreamModel(QLatin1String(model))) << model;
        // With a suffix too: a prefix test.
        EXPECT_TRUE(isNetworkStreamModel(QLatin1String(model) + QStringLiteral("x"))) << model;
    }
    // The near misses: lower case, a leading space, an empty name, a letter in front of a listed
    // code, and "KAW86", which is one character short of "KAW864". The test is case sensitive,
    // works from the first character, and needs the whole code to be there.
    for (const char *model : {"mz7", " MZ7", "", "XMZ7", "KAW86", "owa268g", "VX412"})
        EXPECT_FALSE(isNetworkStreamModel(QLatin1String(model))) << model;
    EXPECT_TRUE(isNetworkStreamModel(QStringLiteral("MZ7x")));

    // The range row: the same codes without the last two.
    EXPECT_TRUE(VideoPageModels::showsMeasureRangeRow(QStringLiteral("MZ7-336-Z")));
    // A listed code with its suffix, to show that the range row accepts the longer forms as well.
    EXPECT_TRUE(VideoPageModels::showsMeasureRangeRow(QStringLiteral("QN-YR767-Z")));
    // The two OWa codes are network stream models in the checks above and still get no range row,
    // so the two functions cannot share one list unchanged.
    for (const char *model : {"OWa268G", "OWa396G", "XMZ7", ""})
        EXPECT_FALSE(VideoPageModels::showsMeasureRangeRow(QLatin1String(model))) << model;
}

TEST(VideoPageModels, PaletteListsByFamily)
{
    // Family 0 gives the default list, the same one the page's palette box holds at the start.
    const QStringList defaults = VideoPageModels::paletteTextIds(0);
    ASSERT_EQ(defaults.size(), 12);
    EXPECT_EQ(defaults.first(), QStringLiteral("IMAGE_ANALYSE_WHITE_HOT"));
    EXPECT_EQ(defaults.at(2), QStringLiteral("IMAGE_ANALYSE_IRON_RED"));
    // Families without a list of their own fall back to the default. That covers gaps in the
    // numbering such as 11 to 13, a number far outside it, and -1, so the caller gets a usable
    // list in each case.
    for (int family : {1, 2, 11, 12, 13, 20, 99, -1})
        EXPECT_EQ(VideoPageModels::paletteTextIds(family), defaults) << family;
    // For each family its number of entries and the two ends of its list. The order counts, since
    // an entry's row stands for the palette: families 3 and 6 both have 6 entries starting with
    // white hot but end differently.
    const struct
    {
        int family;
        int count;
        const char *first;
        const char *last;
    } rows[] = {
        {3, 6, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_RAINBOW_THREE"},
        {4, 8, "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_TINT_TYPE"},
        {5, 6, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_ARCTIC_TYPE"},
        {6, 6, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED"},
        {7, 1, "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_RAINBOW_TWO"},
        {8, 8, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_MEDICAL_CARE"},
        {9, 10, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_BLACK_HOT"},
        {10, 12, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE"},
        {19, 12, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE"},
        {14, 7, "IMAGE_ANALYSE_RED_HOT", "IMAGE_ANALYSE_WHITE_HOT"},
        {15, 15, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_AMBER_TYPE"},
        {16, 15, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_AMBER_TYPE"},
        {17, 16, "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_BLUE_HOT"},
        {18, 8, "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_TINT_ONE"},
    };
    for (const auto &row : rows) {
        const QStringList ids = VideoPageModels::paletteTextIds(row.family);
        // Fatal, because first() and last() need a list that is not empty. Family 7 has one entry,
        // so both ends are the same there.
        ASSERT_EQ(ids.size(), row.count) << row.family;
        EXPECT_EQ(ids.first(), QLatin1String(row.first)) << row.family;
        EXPECT_EQ(ids.last(), QLatin1String(row.last)) << row.family;
        // Every entry has a translation.
        for (const QString &id : ids)
            EXPECT_NE(Translator::getText(id.toLatin1().constData()), id) << row.family;
    }
    // 9 extends 8, 10 extends 9.
    EXPECT_EQ(VideoPageModels::paletteTextIds(9).mid(0, 8), VideoPageModels::paletteTextIds(8));
    // By the same pattern the counts grow from 8 to 10 to 12. A change to the list of family 8
    // therefore has to be carried into families 9 and 10.
    EXPECT_EQ(VideoPageModels::paletteTextIds(10).mid(0, 10), VideoPageModels::paletteTextIds(9));
}

TEST(VideoPageModels, JpegHeaderLength)
{
    // Takes ints so that values like 0xFF can be written without a cast at each place; the cast to
    // char happens once here and keeps the bit pattern.
    auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        for (int v : values)
            out.append(static_cast<char>(v));
        return out;
    };
    // A segment of the given marker and length field, its body zeros.
    auto segment = [&bytes](int marker, int length) {
        // The length is stored high byte first and counts its own two bytes but not the marker.
        // segment(0xE0, 16) is thus 18 bytes: two of marker, two of length and 14 zeros. The
        // length given must be at least 2.
        QByteArray s = bytes({0xFF, marker, length >> 8, length & 0xFF});
        s.append(QByteArray(length - 2, '\0'));
        return s;
    };
    // The start marker stands alone, with no length after it, so the scan has to step over exactly
    // two bytes before the first segment.
    const QByteArray soi = bytes({0xFF, 0xD8});
    const QByteArray dqt = segment(0xDB, 67);
    // Header part: 2 for the start marker, 18 for APP0 and 102 for APP1, together 122, where the
    // quantisation table begins. APP1 covers bytes 20 to 121, so cutting the data at 60, as the
    // last check does, ends inside it.
    const QByteArray headed = soi + segment(0xE0, 16) + segment(0xE1, 100) + dqt;
    // The expected number is the offset of the first segment that no longer belongs to the header,
    // or 0 when the scan runs out of data before finding one. The comment segment adds 2 + 10 to
    // the start marker, giving 14. The APP1 that runs past the end claims 0x1000, or 4096, bytes
    // and has 20 zeros behind its length.
    const struct
    {
        const char *what;
        QByteArray data;
        int expected;
    } rows[] = {
        {"SOI then DQT", soi + dqt, 2},
        {"SOI, APP0 (16), APP1 (100)", headed, 122},
        {"comment segment counts as header", soi + segment(0xFE, 10) + dqt, 14},
        {"APP1 runs past the end", soi + segment(0xE0, 16) + bytes({0xFF, 0xE1, 0x10, 0x00}) + QByteArray(20, 0), 0},
        {"cut inside a length", soi + bytes({0xFF, 0xE0, 0x00}), 0},
        {"only SOI", soi, 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(VideoAnalysePage::getJpegHeaderLength(row.data.constData(), row.data.size()), row.expected)
            << row.what;
    // A null pointer gives 0 even with a size that claims data, so the pointer has to be checked
    // before the first read.
    EXPECT_EQ(VideoAnalysePage::getJpegHeaderLength(nullptr, 100), 0);
    // The cut-short file scanned over its own length only.
    EXPECT_EQ(VideoAnalysePage::getJpegHeaderLength(headed.constData(), 60), 0);
}

TEST(VideoPageModels, FileSizeTextAndAddresses)
{
    // The size is divided by 1048576 and shown with one decimal: 5767168 gives exactly 5.5. One
    // byte less than a megabyte rounds up to 1.0, and 500 bytes round down to 0.0.
    const struct
    {
        qint64 bytes;
        const char *text;
    } rows[] = {{1048575, "1.0MB"}, {5767168, "5.5MB"}, {500, "0.0MB"}, {0, "0.0MB"}, {1048576, "1.0MB"}};
    for (const auto &row : rows)
        EXPECT_EQ(VideoPageModels::fileSizeText(row.bytes), QLatin1String(row.text)) << row.bytes;

    // Host names pass as well as IPv4 addresses, with dots and inner hyphens allowed.
    for (const char *good : {"127.0.0.1", "192.168.42.1", "camera.local", "cam-1"})
        EXPECT_TRUE(VideoPageModels::isCameraAddress(QLatin1String(good))) << good;
    // Refused are the empty text, anything with a colon, which rules out IPv6 forms and an added
    // port, and spaces, slashes, @ and ?. A hyphen is refused at the front, although "cam-1" may
    // hold one inside.
    for (const char *bad : {"", "::1", "fe80::1", "a b", "10.0.0.1/x", "host:23021", "x@y", "1.2.3.4?a=b",
                            "-leading"})
        EXPECT_FALSE(VideoPageModels::isCameraAddress(QLatin1String(bad))) << bad;
}

TEST_F(VideoPage, RefusesAddressesThatAreNoCamera)
{
    // A source type is set beforehand so that there is something to lose: the refusal must leave
    // it as it was.
    page->setVideoSourceType(VideoAnalysePage::RecordFile);
    for (const char *bad : {"", "::1", "127.0.0.1/../x", "a b"}) {
        page->onSelectConnectType(QLatin1String(bad));
        settle();
        // value() returns an empty string when the index is out of range, so a box that did not
        // appear fails the comparison and does not crash on an empty list.
        EXPECT_EQ(closer->messages.value(closer->messages.size() - 1), QStringLiteral("VIDEO_ANALYSE_INVALID_ADDRESS"))
            << bad;
        // Nothing closed or changed.
        EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::RecordFile);
        // The refusal has to come before any connecting starts: no worker runs, no busy box shows,
        // and the button stays ready for another try.
        EXPECT_FALSE(page->workersRunning());
        EXPECT_FALSE(page->loadBox()->isShowing());
        EXPECT_TRUE(w("btnConnectDevice")->isEnabled());
    }
    // Exactly one message for each of the four addresses; a second box for the same refusal would
    // show up here.
    EXPECT_EQ(closer->messages.size(), 4);
}

TEST_F(VideoPage, FramesFromStoppedSourcesAreDropped)
{
    // The busy box is opened by hand, as no source has been started, so that the test can see
    // which frame ends the wait.
    page->loadBox()->startLoading();
    emit page->recordVideo()->sglRecordVideoFrame(QImage());
    settle();
    EXPECT_TRUE(page->loadBox()->isShowing()) << "a null image closed the busy box";

    // A real picture this time, sent by the live source although it is not running.
    QImage frame(160, 120, QImage::Format_RGB888);
    frame.fill(Qt::red);
    emit page->realTimeVideo()->sglRealTimeVideoFrame(frame);
    settle();
    // The first frame ends the wait; nothing runs, so the canvas stays empty.
    EXPECT_FALSE(page->loadBox()->isShowing());
    // Closing the busy box and drawing are separate decisions: the frame ended the wait, but
    // without a running source no scene is created for it.
    EXPECT_EQ(w<GraphicsView>("graphicsView")->scene(), nullptr);

    // A stopped source's measurement is ignored: the ruler keeps its range.
    auto *ruler = w<CustomBarRuler>("customBarRuler");
    // The high end is noted before the report, whose highest temperature of 80 would be a visible
    // change if it were taken over.
    const float high = ruler->getHighTemp();
    emit page->recordVideo()->sglUpdateFrameMeasure(80.0f, QPointF(1, 1), 10.0f, QPointF(2, 2), 40.0f, 41.0f);
    settle();
    // Compared exactly, since a value that was not touched has no rounding to allow for.
    EXPECT_EQ(ruler->getHighTemp(), high);
}

TEST_F(VideoPage, RangesGoToTheBarsWithTheModuleRule)
{
    // Looked up by type, not by name. The bar holds the widened limits, while rangeMax() and
    // rangeMin() of the page keep the range as reported.
    auto *bar = page->findChild<MeasureParamBar *>();
    ASSERT_NE(bar, nullptr);
    // Module cameras widen by 0.7 degrees, others by max(2 degrees, 2 %).
    const struct
    {
        const char *name;
        float upper;
        float lower;
    } rows[] = {{"FTA412", 150.7f, -20.7f}, {"FTA412-Z", 153.0f, -22.0f}, {"UBRI445", 150.7f, -20.7f}};
    // The report counts in tenths of a degree, so 1500 and -200 mean 150 and -20. For FTA412-Z, 2
    // % of 150 is 3, more than 2, so the upper bound is 153; 2 % of 20 is 0.4, so the lower one
    // takes 2 and becomes -22. The suffix alone takes FTA412-Z out of the 0.7 rule, so module
    // names are not matched as prefixes.
    for (const auto &row : rows) {
        emit page->videoPlayer()->sglVideoTempRange(1500, -200, QLatin1String(row.name));
        settle();
        EXPECT_FLOAT_EQ(page->rangeMax(), 150.0f);
        EXPECT_FLOAT_EQ(page->rangeMin(), -20.0f);
        // A tolerance is needed because 150.7 and -20.7 have no exact float form.
        EXPECT_NEAR(bar->upperBound(), row.upper, 1e-3) << row.name;
        EXPECT_NEAR(bar->lowerBound(), row.lower, 1e-3) << row.name;
    }
    // The range row of the image bar shows the range.
    EXPECT_TRUE(w<QLabel>("ipb_labelMeasureTemperRangeValue")->text().contains(QStringLiteral("150")));

    // The range without a new range keeps the stored one.
    emit page->videoPlayer()->sglVideoAttributeParamWithoutRange(QStringLiteral("FTA412"), QString(),
                                                                 QStringLiteral("160*120"));
    settle();
    // The stored upper limit of 150 plus the 0.7 for FTA412. The report named a model and a
    // resolution but no range, and must not reset the limit.
    EXPECT_NEAR(bar->upperBound(), 150.7f, 1e-3);
}

TEST_F(VideoPage, RangeRowByModelPrefixOnLiveCameras)
{
    // The row is judged here for a live camera, so the source type has to be set before the first
    // report arrives.
    page->setVideoSourceType(VideoAnalysePage::LiveCamera);
    auto *row = w("frame_MeasureTemperRange");
    const struct
    {
        const char *name;
        bool shown;
    } rows[] = {{"MZ7-336-Z", true}, {"MZ7anything", true}, {"XMZ7", false}, {"OWa268G", false},
                {"KAN627EA", true}, {"kaw864", false}};
    // The names run in one page after another, so the row has to be hidden again as well as shown:
    // "XMZ7" follows a name that showed it, and "KAN627EA" brings it back after "OWa268G".
    for (const auto &r : rows) {
        emit page->videoPlayer()->sglVideoAttributeParamWithoutRange(QLatin1String(r.name), QString(),
                                                                     QStringLiteral("416*32"));
        settle();
        EXPECT_EQ(!row->isHidden(), r.shown) << r.name;
        // The device type is filled in for each name, listed or not; the prefix rule decides about
        // the range row alone.
        EXPECT_EQ(w<QLabel>("ipb_labelDeviceTypeValue")->text().isEmpty(), false) << r.name;
    }
}

TEST_F(VideoPage, RecordFileFactsOnlyForRecordFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.irqz"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize gives the file its length without writing any content: 5767168 bytes, which is 5.5
    // times 1048576 and shows as "5.5MB".
    ASSERT_TRUE(file.resize(5767168));
    file.close();
    // The expected time is read from the file after it is closed, so that no later write can
    // change it, and in the same format the label uses.
    const QString modified = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    page->setRecordFilePath(path);

    // An MP4 file gets the range only.
    page->setVideoSourceType(VideoAnalysePage::Mp4File);
    // The same report goes out twice in this test, and only the source type changes in between.
    // The range of 1200 tenths is taken both times, but for an MP4 file the facts about the file
    // and the device stay blank.
    emit page->recordVideo()->sglVideoAttributeParam(QStringLiteral("VX412"), QStringLiteral("2024-01-02 03:04:05"),
                                                     QStringLiteral("160*120"), 1200, -100);
    settle();
    EXPECT_FLOAT_EQ(page->rangeMax(), 120.0f);
    EXPECT_TRUE(w<QLabel>("ipb_labelFileSizeValue")->text().isEmpty());
    EXPECT_TRUE(w<QLabel>("ipb_labelDeviceTypeValue")->text().isEmpty());

    page->setVideoSourceType(VideoAnalysePage::RecordFile);
    emit page->recordVideo()->sglVideoAttributeParam(QStringLiteral("VX412"), QStringLiteral("2024-01-02 03:04:05"),
                                                     QStringLiteral("160*120"), 1200, -100);
    settle();
    // Size and modification time come from the file on disk, while shooting time, device and
    // resolution are passed on from the report.
    EXPECT_EQ(w<QLabel>("ipb_labelFileSizeValue")->text(), QStringLiteral("5.5MB"));
    EXPECT_EQ(w<QLabel>("ipb_labelModifyTimeValue")->text(), modified);
    EXPECT_EQ(w<QLabel>("ipb_labelShootTimeValue")->text(), QStringLiteral("2024-01-02 03:04:05"));
    EXPECT_EQ(w<QLabel>("ipb_labelDeviceTypeValue")->text(), QStringLiteral("VX412"));
    EXPECT_EQ(w<QLabel>("ipb_labelIRResolutionValue")->text(), QStringLiteral("160*120"));

    // A missing file: no size, no time.
    page->setRecordFilePath(dir.filePath(QStringLiteral("gone.irqz")));
    emit page->recordVideo()->sglVideoAttributeParam(QStringLiteral("VX412"), QString(), QStringLiteral("160*120"),
                                                     1200, -100);
    // The labels still hold the facts of clip.irqz at this point. The report for a path that does
    // not exist has to overwrite them: the size falls to "0.0MB" and the time is emptied.
    settle();
    EXPECT_EQ(w<QLabel>("ipb_labelFileSizeValue")->text(), QStringLiteral("0.0MB"));
    EXPECT_TRUE(w<QLabel>("ipb_labelModifyTimeValue")->text().isEmpty());
}

TEST_F(VideoPage, ObjectLimitSelectionAndCurveTips)
{
    auto *view = w<GraphicsView>("graphicsView");
    // No objects: the curve window asks for one; no selection: the editor asks for one.
    invoke("onShowCurveChart");
    // Also called without a scene or a selection. Both slots must cope with an empty canvas and
    // answer with a message, and the list after settle() checks the two in the order of the calls.
    invoke("onSetAnalyseObject");
    settle();
    EXPECT_EQ(closer->messages,
              QStringList({"VIDEO_ANALYSE_CREATE_OBJECT", "VIDEO_ANALYSE_SELECT_OBJECT"}));
    EXPECT_FALSE(page->objectCurve()->isVisible());

    // Objects can be pasted only after the scene exists. It is 160 wide, and the last of the 15
    // rectangles spans 140 to 148, so all of them lie inside.
    view->createScene(QRect(0, 0, 160, 120));
    for (int i = 0; i < 15; ++i)
        view->pasteGraphicsItem(ShapeRect, QStringLiteral("R%1").arg(i + 1),
                                {QPoint(i * 10, 5), QPoint(i * 10 + 8, 30)});
    // Fatal, because the limit tested next is reached at exactly this number.
    ASSERT_EQ(view->getGraphicsItemCount(), 15);
    // The two messages from the empty canvas are dropped so that the next comparison sees the
    // refusals alone.
    closer->messages.clear();
    auto *tool = w<GraphicsTool>("graphicsTool");
    // Drawing tools are refused at 15 objects; select and delete still pass.
    for (int type : {2, 4, 9}) {
        // The signal is sent as if the user had picked the tool, and is settled each time so that
        // every refusal gets its own message.
        emit tool->sglGraphicsToolChanged(type);
        settle();
    }
    EXPECT_EQ(closer->messages, QStringList({"VIDEO_ANALYSE_OBJECT_FULL", "VIDEO_ANALYSE_OBJECT_FULL", "VIDEO_ANALYSE_OBJECT_FULL"}));
    // After a refusal the tool bar must not keep a drawing tool pressed, or it would show a mode
    // that the canvas is not in.
    for (QAbstractButton *b : tool->findChildren<QAbstractButton *>())
        EXPECT_FALSE(b->isCheckable() && b->isChecked()) << b->objectName().toStdString();
    // With objects the curve window opens with them.
    invoke("onShowCurveChart");
    settle();
    EXPECT_TRUE(page->objectCurve()->isVisible());
    // The window is given the objects that were already on the canvas when it opened, not just
    // those created while it is visible.
    EXPECT_EQ(page->objectCurve()->objectCount(), 15);
    // Hidden again so that the window does not stay open over the rest of the test.
    page->objectCurve()->hide();

    closer->messages.clear();
    // The select tool adds nothing to the canvas, so a full canvas is no reason to refuse it.
    emit tool->sglGraphicsToolChanged(1);
    settle();
    EXPECT_TRUE(closer->messages.isEmpty());
    // Select every object, then the delete command removes them.
    QTest::keyClick(view->viewport(), Qt::Key_A, Qt::ControlModifier);
    // Each item is also selected directly, so the result does not hang on the key press alone.
    // Items that do not allow selection ignore the call.
    for (QGraphicsItem *item : view->scene()->items())
        item->setSelected(true);
    // The delete command arrives by the same signal as the drawing tools and must get through at
    // the limit, since it is the way back below it.
    emit tool->sglGraphicsToolChanged(10);
    settle();
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_LT(view->getGraphicsItemCount(), 15);
}

TEST_F(VideoPage, MappingButtonFollowsTheSource)
{
    auto *button = w<QPushButton>("btnCustomRuler");
    // The signal carries true for automatic mapping, while the button is checked for manual, so
    // the two states are opposite. false gives a checked button with the tip "Manual".
    emit page->videoPlayer()->sglUpdateMappingType(false);
    settle();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Manual"));
    // Going back to automatic must undo both the check mark and the tip.
    emit page->videoPlayer()->sglUpdateMappingType(true);
    settle();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Auto"));
    // The ruler takes the automatic mapping of the source.
    emit page->recordVideo()->sglUpdateAutoMapping(20.0f, 60.0f);
    settle();
    auto *ruler = w<CustomBarRuler>("customBarRuler");
    // The tolerance leaves room for rounding in the ruler. Unlike the measurement in
    // FramesFromStoppedSourcesAreDropped, this range is taken although no recording has been
    // opened.
    EXPECT_NEAR(ruler->getLowTemp(), 20.0f, 0.05);
    EXPECT_NEAR(ruler->getHighTemp(), 60.0f, 0.05);
}

namespace {

// The receivers of a signal, read through the protected accessor.
struct SignalPeek : QObject
{
    using QObject::receivers;
};

// Counts the connections to one signal of a sender, whoever made them, and a slot connected twice
// counts twice. The signal has to be written with SIGNAL(); a signature the sender does not have
// counts as 0, so a changed parameter list makes its row fail.
int receiversOf(QObject *sender, const char *signal)
{
    // A pointer to QObject's own member: no cast of the sender.
    int (QObject::*receivers)(const char *) const = &SignalPeek::receivers;
    return (sender->*receivers)(signal);
}

} // namespace

// The connections the page makes when it is built, by sender and signal (every row of the
// table but the first, the translator's, which many widgets share); the other widgets of
// the page add none of their own to these signals.
TEST_F(VideoPage, ConnectionsOfTheTableAreMade)
{
    // The sources share many signal names but not all signatures. sglCurrentFrameID carries a
    // qlonglong from the player and an int from the record source, so a row cannot simply be
    // copied from one sender to another.
    QObject *live = page->realTimeVideo();
    QObject *player = page->videoPlayer();
    QObject *record = page->recordVideo();
    // The page is a sender too, for the signals in rows 92 to 94.
    QObject *pageObject = page.get();
    // Each row gives a signal and the exact number of its receivers. Where several connections
    // start from the same signal they share a row: "7-8" expects 2, and "45, 73, 89" expects 3,
    // one for each source. An exact count also catches a connection made twice, which would run
    // its slot twice for one signal.
    const struct
    {
        const char *row;
        QObject *sender;
        const char *signal;
        int receivers;
    } rows[] = {
        {"2", w("graphicsTool"), SIGNAL(sglGraphicsToolChanged(int)), 1},
        {"3", w("graphicsView"), SIGNAL(sglGraphicsSceneExist(bool)), 1},
        {"4", w("graphicsView"), SIGNAL(sglGraphicsToolReset()), 1},
        {"5", w("graphicsView"), SIGNAL(sglGraphicsToolSelect()), 1},
        {"6", w("graphicsView"), SIGNAL(sglGraphicsItemFull()), 1},
        {"7-8", w("graphicsTool"), SIGNAL(sglClickHideButton()), 2},
        {"9-10", w("videoAttribute"), SIGNAL(sglClickHideButton()), 2},
        {"11-12", w("btnLeftShow"), SIGNAL(clicked(bool)), 2},
        {"13-14", w("btnRightShow"), SIGNAL(clicked(bool)), 2},
        {"15", w("btnConnectDevice"), SIGNAL(clicked(bool)), 1},
        {"16", w("btnOpenRecord"), SIGNAL(clicked(bool)), 1},
        {"17", w("btnFakeColor"), SIGNAL(clicked(bool)), 1},
        {"18", w("btnPhotoScreenshot"), SIGNAL(clicked(bool)), 1},
        {"19", w("btnScreenshotSet"), SIGNAL(clicked(bool)), 1},
        {"20", w("btnDiagram"), SIGNAL(clicked(bool)), 1},
        {"21", w("boxShowScale"), SIGNAL(currentIndexChanged(int)), 1},
        {"22", w("btnAnalyseObject"), SIGNAL(clicked(bool)), 1},
        {"23", w("boxAutoCapture"), SIGNAL(clicked(bool)), 1},
        {"24", w("btnCustomRuler"), SIGNAL(clicked(bool)), 1},
        {"25", w("playerControl"), SIGNAL(sglStartRecording()), 1},
        {"26", w("playerControl"), SIGNAL(sglStopRecording()), 1},
        {"27", w("playerControl"), SIGNAL(sglDisconnectDevice()), 1},
        {"28", w("playerControl"), SIGNAL(sglStopRecordVideo()), 1},
        {"29", w("playerControl"), SIGNAL(sglLastRecordVideo()), 1},
        {"30", w("playerControl"), SIGNAL(sglPlayRecordVideo()), 1},
        {"31", w("playerControl"), SIGNAL(sglPauseRecordVideo()), 1},
        {"32", w("playerControl"), SIGNAL(sglNextRecordVideo()), 1},
        {"33", w("playerControl"), SIGNAL(sglSeekRecordByTime(int)), 1},
        {"34", w("playerControl"), SIGNAL(sglSeekRecordByPos(int)), 1},
        {"35", w("playerControl"), SIGNAL(sglPlaySpeedChanged(int)), 1},
        {"36", live, SIGNAL(sglVideoAttributeParam(QString, QString, QString, int, int)), 1},
        {"37", live, SIGNAL(sglVideoInfraredParam(QString, int, int, int, int, int, int)), 1},
        {"38", live, SIGNAL(sglVideoConnectedState(bool)), 1},
        {"39", live, SIGNAL(sglVideoReconnectFailed()), 1},
        {"40", live, SIGNAL(sglRealTimeVideoFrame(QImage)), 1},
        {"41", live, SIGNAL(sglUpdateMouseMeasure(float)), 1},
        {"42", live, SIGNAL(sglUpdateFrameMeasure(float, QPointF, float, QPointF, float, float)), 1},
        {"43", live, SIGNAL(sglUpdateAnalyseMeasure(qlonglong, float, QPointF, float, QPointF, float, QDateTime)), 1},
        {"44", live, SIGNAL(sglWriteAnalysersToJPG(QString)), 1},
        {"45, 73, 89", w("graphicsView"), SIGNAL(sglUpdateMousePosition(QPoint)), 3},
        {"46, 74, 90", w("graphicsView"), SIGNAL(sglGraphicsItemAreaParam(QMap<qint64, QVariant>)), 3},
        {"47", player, SIGNAL(sglVideoConnectedState(bool)), 1},
        {"48", player, SIGNAL(sglVideoReconnectFailed()), 1},
        {"49", player, SIGNAL(sglRealTimeVideoFrame(QImage)), 1},
        {"50", player, SIGNAL(sglRecordOpened(bool)), 1},
        {"51", player, SIGNAL(sglUpdateCameraMode(bool, int)), 1},
        {"52", player, SIGNAL(sglVideoPaletteInfo(int, int)), 1},
        {"53", player, SIGNAL(sglVideoAttributeParamWithoutRange(QString, QString, QString)), 1},
        {"54", player, SIGNAL(sglAudioParam(QVariant)), 1},
        {"55", player, SIGNAL(sglVideoTempRange(int, int, QString)), 1},
        {"56", player, SIGNAL(sglVideoInfraredParam(QString, int, int, int, int, int, int)), 1},
        {"57", player, SIGNAL(sglRecordVideoFrame(QImage)), 1},
        {"58", player, SIGNAL(sglRecordAudioFrame(QByteArray, int)), 1},
        {"59", player, SIGNAL(sglCurrentFrameID(qlonglong)), 1},
        {"60", player, SIGNAL(sglRecordPlayStoped()), 1},
        {"61", player, SIGNAL(sglRecordPlayError()), 1},
        {"62", player, SIGNAL(sglRecordPlayFinish()), 1},
        {"63", player, SIGNAL(sglUpdateAutoMapping(float, float)), 1},
        {"64", player, SIGNAL(sglUpdateMappingType(bool)), 1},
        {"65", player, SIGNAL(sglUpdateMouseMeasure(float)), 1},
        {"66", player, SIGNAL(sglUpdateFrameMeasure(float, QPointF, float, QPointF, float, float)), 1},
        {"67", player, SIGNAL(sglUpdateHeightBar(float)), 1},
        {"68", player, SIGNAL(sglUpdateAnalyseMeasure(qlonglong, float, QPointF, float, QPointF, float, QDateTime)), 1},
        {"69", player,
         SIGNAL(sglUpdateAnalyseMeasureWithPts(qlonglong, float, QPointF, float, QPointF, float, qlonglong)), 1},
        {"70", player, SIGNAL(sglResetMeasureBar()), 1},
        {"71", player, SIGNAL(sglUpdateStreamMode(int)), 1},
        {"72, 88", w("customBarRuler"), SIGNAL(sglUpdateManualMapping(float, float)), 2},
        {"75", record, SIGNAL(sglVideoPaletteInfo(int, int)), 1},
        {"76", record, SIGNAL(sglVideoAttributeParam(QString, QString, QString, int, int)), 1},
        {"77", record, SIGNAL(sglVideoInfraredParam(QString, int, int, int, int, int, int)), 1},
        {"78", record, SIGNAL(sglRecordVideoFrame(QImage)), 1},
        {"79", record, SIGNAL(sglCurrentFrameID(int)), 1},
        {"80", record, SIGNAL(sglRecordPlayStoped()), 1},
        {"81", record, SIGNAL(sglRecordPlayError()), 1},
        {"82", record, SIGNAL(sglRecordPlayFinish()), 1},
        {"83", record, SIGNAL(sglUpdateAutoMapping(float, float)), 1},
        {"84", record, SIGNAL(sglUpdateMouseMeasure(float)), 1},
        {"85", record, SIGNAL(sglUpdateFrameMeasure(float, QPointF, float, QPointF, float, float)), 1},
        {"86", record, SIGNAL(sglUpdateAnalyseMeasure(qlonglong, float, QPointF, float, QPointF, float, qlonglong)), 1},
        {"87", record, SIGNAL(sglResetMeasureBar()), 1},
        {"91", page->connectDialog(), SIGNAL(sglSelectConfirm(QString)), 1},
        {"92", pageObject, SIGNAL(sglRealtimeVideoOpenState(bool)), 1},
        {"93", pageObject, SIGNAL(sglRecordVideoOpenState(bool)), 1},
        {"94", pageObject, SIGNAL(sglCapturePicFinished()), 1},
        {"95", w("videoAttribute"), SIGNAL(sglDeviceSceneCompensate()), 1},
        {"96", w("videoAttribute"), SIGNAL(sglDeviceShutterCompensate()), 1},
        {"97", w("videoAttribute"), SIGNAL(sglDeviceAutoFucusStart()), 1},
        {"98", w("videoAttribute"), SIGNAL(sglDeviceAutoFucusStop()), 1},
        {"99", w("videoAttribute"), SIGNAL(sglDeviceNearFucusStart()), 1},
        {"100", w("videoAttribute"), SIGNAL(sglDeviceNearFucusStop()), 1},
        {"101", w("videoAttribute"), SIGNAL(sglDeviceFarFucusStart()), 1},
        {"102", w("videoAttribute"), SIGNAL(sglDeviceFarFucusStop()), 1},
        {"103", w("videoAttribute"), SIGNAL(sglVideoEmissChanged(int)), 1},
        {"104", w("videoAttribute"), SIGNAL(sglVideoDistanceChanged(int)), 1},
        {"105", w("videoAttribute"), SIGNAL(sglSetIRMode()), 1},
        {"106", w("videoAttribute"), SIGNAL(sglSetVLMode()), 1},
        {"107", w("videoAttribute"), SIGNAL(sglSetPIPMode()), 1},
        {"108", w("videoAttribute"), SIGNAL(sglSetMIFMode()), 1},
        {"109", w("videoAttribute"), SIGNAL(sglSetFProtectMode()), 1},
        {"110", w("videoAttribute"), SIGNAL(sglSetBWhiteMode()), 1},
        {"111", w("videoAttribute"), SIGNAL(sglSetFSceneMode()), 1},
        {"112", w("videoAttribute"), SIGNAL(sglSetSRecuseMode()), 1},
        {"113", w("videoAttribute"), SIGNAL(sglSetTDetecMode()), 1},
        {"114", w("videoAttribute"), SIGNAL(sglSetStandMode()), 1},
        {"115", page->findChild<CustomRibbonSet *>(), SIGNAL(sglShowCustomPalette(bool)), 1},
        {"116", page->findChild<VAnalyseObjectEdit *>(), SIGNAL(sglUpdateTemperScalePlace(int)), 1},
        {"117", page->findChild<VAnalyseObjectEdit *>(), SIGNAL(sglUpdateAnalyseAlarmState(int, float, float)), 1},
        {"118", w("graphicsView"), SIGNAL(sglGraphicsItemCreated(qlonglong, int, QString, QList<QPoint>)), 1},
        {"119", w("graphicsView"), SIGNAL(sglGraphicsItemRemoved(qlonglong)), 1},
        {"120", w("graphicsView"), SIGNAL(sglGraphicsItemCleared()), 1},
        {"121", GlobalAttribute::instance(), SIGNAL(sglDragIRQZFileInApp(QString)), 1},
        {"122", GlobalAttribute::instance(), SIGNAL(sglDragMP4FileInApp(QString)), 1},
    };
    // The check is not fatal, so one run lists every row that is off, with its number and
    // signature.
    for (const auto &row : rows)
        EXPECT_EQ(receiversOf(row.sender, row.signal), row.receivers) << "row " << row.row << " " << row.signal;
    // The palette list is connected by the first palette report only.
    const int listReceivers = receiversOf(w("boxFakeColor"), SIGNAL(currentIndexChanged(int)));
    // The palette box may have receivers of its own, so the growth is measured and not the total.
    // The count is read straight after the signal, without settle(), which means the connection
    // has to exist by the time the emit returns.
    emit page->recordVideo()->sglVideoPaletteInfo(0, 1);
    EXPECT_EQ(receiversOf(w("boxFakeColor"), SIGNAL(currentIndexChanged(int))), listReceivers + 1);
}
