// The palette editor: loading records of both modes, its controls, what Save
// and Delete report, and the palette store's current palette left alone.

#include "palettetestsupport.h"

#include "Common/Palette/loadpalettedata.h"
#include "UI/Palette/colorstopslider.h"
#include "UI/Palette/icolordialog.h"
#include "UI/Palette/icustompalettewidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Entry x of built-in palette index scaled by the percentages, from the catalogue table.
QColor adjustedEntry(int index, int h, int s, int v, int x)
{
    // The table is copied because adjustHsv() changes its buffer in place, and the catalogue's own
    // entries must stay as they are for the next comparison. The index has to name an existing
    // palette, since the copy reads 1024 bytes from whatever findPalette() returns. Entry 200 then
    // starts at byte 800, in the order blue, green, red.
    std::vector<uchar> table(1024);
    std::memcpy(table.data(), LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, index), 1024);
    LoadPaletteData::adjustHsv(table.data(), h, s, v, 256, 1);
    const uchar *e = table.data() + x * 4;
    return QColor(e[2], e[1], e[0]);
}

// Sets a known current palette in the shared store before each test, keeps its bar, and compares
// it once the test has ended. The editor has to draw its previews without touching the palette the
// rest of the program draws with, and this checks that for every test here without a line in the
// tests themselves.
class PaletteWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Index 25 is the last built-in palette. If the catalogue is not there, this fatal failure
        // keeps the test body from running into null tables.
        ASSERT_NE(LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, 25), nullptr);
        // These values differ from what the tests load into the editor, so a palette that leaks
        // from the editor into the store shows up in the bar.
        LoadPaletteData::getInstance()->setCurrentPalette(LoadPaletteData::GeneralFamily, 4, 60, 70, 80);
        m_storeBefore = currentBar();
        m_editor.show();
    }
    void TearDown() override
    {
        // Nothing the editor does changes the store's current palette.
        EXPECT_TRUE(currentBar() == m_storeBefore);
    }
    template <typename T = QWidget> T *w(const char *name) { return child<T>(&m_editor, name); }
    QPushButton *button(const char *name) { return w<QPushButton>(name); }
    // Column x of the preview is compared with palette entry x, so the picture has one column per
    // entry. Row 10 is just a row inside the bar.
    QColor previewPixel(int x)
    {
        return QColor(w<QLabel>("imagePalette")->pixmap(Qt::ReturnByValue).toImage().pixel(x, 10));
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    ICustomPaletteWidget m_editor;
    std::vector<uchar> m_storeBefore;
};

TEST_F(PaletteWidgetTest, StartsOnABlackToWhiteGradient)
{
    EXPECT_EQ(m_editor.size(), QSize(390, 380));
    // One item for the gradient and 26 for the built-in palettes 0 to 25, which puts Amber,
    // palette 25, at item 26.
    EXPECT_EQ(w<QComboBox>("comboBoxPalette")->count(), 27);
    EXPECT_EQ(w<QComboBox>("comboBoxPalette")->itemText(26), QStringLiteral("Amber"));
    EXPECT_EQ(w<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 0);
    EXPECT_FALSE(button("btnDeleteColor")->isEnabled());
    EXPECT_TRUE(button("btnAddColor")->isEnabled());
    // isHidden() reports that the widget itself was hidden, independent of whether its parents are
    // on screen. A new palette has nothing to delete yet, so the button is not offered.
    EXPECT_TRUE(button("btnDelete")->isHidden());
    EXPECT_TRUE(w("colorDialog")->isHidden());
    EXPECT_EQ(w("colorDialog")->pos(), QPoint(137, 60));
    EXPECT_EQ(m_editor.stopCount(), 2);
}

TEST_F(PaletteWidgetTest, LoadsGradients)
{
    // The cases sit on both sides of each limit. A stop at 11 or 244 is accepted and one at 10 or
    // 245 refused, so a middle stop has to be at least 11 away from both ends. Two to five stops
    // are accepted, one and six refused. Adding is off at five stops and deleting is off at two.
    const struct
    {
        QList<sRGB> stops;
        bool accepted;
        bool addEnabled;
        bool deleteColorEnabled;
    } cases[] = {
        {{stop(0, Qt::black), stop(255, Qt::white)}, true, true, false},
        {{stop(0, Qt::green), stop(11, Qt::red), stop(255, Qt::white)}, true, true, true},
        {{stop(0, Qt::blue), stop(244, Qt::red), stop(255, Qt::white)}, true, true, true},
        {{stop(0, Qt::black), stop(10, Qt::red), stop(255, Qt::white)}, false, false, false},
        {{stop(0, Qt::black), stop(245, Qt::red), stop(255, Qt::white)}, false, false, false},
        {{stop(0, Qt::black)}, false, false, false},
        {{stop(0, Qt::red), stop(20, Qt::red), stop(40, Qt::red), stop(60, Qt::red), stop(255, Qt::red)}, true, false, true},
        {{stop(0, Qt::red), stop(20, Qt::red), stop(40, Qt::red), stop(60, Qt::red), stop(80, Qt::red), stop(255, Qt::red)},
         false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stops);
        // Start from a built-in record, so a refusal shows as nothing changed.
        ASSERT_TRUE(m_editor.setPaletteInfoByMode1(2, 50, 50, 50));
        EXPECT_EQ(m_editor.setPaletteInfoByMode0(c.stops), c.accepted);
        if (!c.accepted) {
            // The refused gradient left the built-in record from above on view: palette 2, which
            // is item 3, on the page with the sliders.
            EXPECT_EQ(w<QComboBox>("comboBoxPalette")->currentIndex(), 3);
            EXPECT_EQ(w<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 1);
            continue;
        }
        const int n = c.stops.size();
        EXPECT_EQ(w<QComboBox>("comboBoxPalette")->currentIndex(), 0);
        EXPECT_EQ(w<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 0);
        // There is one page for each number of stops, starting at two: two stops are page 0 and
        // five are page 3.
        EXPECT_EQ(w<QStackedWidget>("stackedWidgetPalete")->currentIndex(), n - 2);
        auto *slider = qobject_cast<ColorStopSlider *>(w<QStackedWidget>("stackedWidgetPalete")->currentWidget());
        EXPECT_EQ(slider->colorList(), c.stops);
        EXPECT_EQ(button("btnAddColor")->isEnabled(), c.addEnabled);
        EXPECT_EQ(button("btnDeleteColor")->isEnabled(), c.deleteColorEnabled);
        EXPECT_FALSE(button("btnDelete")->isHidden());
        const QColor first(c.stops.first().r, c.stops.first().g, c.stops.first().b);
        // Loading selects the first stop, so both the current colour and the colour button show
        // it.
        EXPECT_EQ(m_editor.currentColor(), first);
        EXPECT_EQ(button("btnColor")->styleSheet(), ICustomPaletteWidget::colorButtonStyle(first));
    }
    EXPECT_EQ(ICustomPaletteWidget::colorButtonStyle(Qt::black),
              QStringLiteral("QPushButton#btnColor{background-color:rgba(0, 0, 0, 1);border:2px solid rgba(0, 0, 0, 1);}"));
}

TEST_F(PaletteWidgetTest, LoadsBuiltInPalettes)
{
    // Index 25 is the last one accepted, 26 and -1 are refused, and each percentage has to lie
    // between 0 and 100. The refused cases break one value at a time, so a missing check cannot
    // hide behind another.
    const struct
    {
        int index, h, s, v;
        bool accepted;
    } cases[] = {{25, 100, 100, 100, true}, {0, 40, 60, 80, true}, {26, 100, 100, 100, false},
                 {-1, 100, 100, 100, false}, {3, 101, 100, 100, false}, {3, 100, -1, 100, false},
                 {3, 100, 100, 101, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.h << " " << c.s << " " << c.v);
        // Starting from a gradient puts the combo box on item 0, so a refused record shows as a
        // combo box that has not moved.
        ASSERT_TRUE(m_editor.setPaletteInfoByMode0({stop(0, Qt::black), stop(255, Qt::white)}));
        EXPECT_EQ(m_editor.setPaletteInfoByMode1(c.index, c.h, c.s, c.v), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(w<QComboBox>("comboBoxPalette")->currentIndex(), 0);
            continue;
        }
        EXPECT_EQ(w<QComboBox>("comboBoxPalette")->currentIndex(), c.index + 1);
        EXPECT_EQ(w<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 1);
        EXPECT_EQ(w<QSlider>("sliderHValue")->value(), c.h);
        EXPECT_EQ(w<QSlider>("sliderSValue")->value(), c.s);
        EXPECT_EQ(w<QSlider>("sliderVValue")->value(), c.v);
        EXPECT_EQ(w<QLabel>("labelHueValue")->text(), QStringLiteral("%1%").arg(c.h));
        EXPECT_EQ(w<QLabel>("labelBrightnessValue")->text(), QStringLiteral("%1%").arg(c.v));
        // Both ends and the middle of the bar are compared, which also catches a preview that is
        // shifted or reversed.
        for (int x : {0, 128, 255})
            EXPECT_EQ(previewPixel(x), adjustedEntry(c.index, c.h, c.s, c.v, x)) << "entry " << x;
    }
    EXPECT_EQ(w<QComboBox>("comboBoxPalette")->itemText(26), QStringLiteral("Amber"));
}

TEST_F(PaletteWidgetTest, SavesWhatItShows)
{
    QSignalSpy mode0(&m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode0);
    QSignalSpy mode1(&m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode1);
    QSignalSpy deleted(&m_editor, &ICustomPaletteWidget::sigDeletePalette);

    // Built-in: combo item 3 with 40, 100, 70.
    w<QComboBox>("comboBoxPalette")->setCurrentIndex(3);
    // Choosing a palette in the combo box puts the sliders at 100 and does not keep the values of
    // an earlier one.
    EXPECT_EQ(w<QSlider>("sliderHValue")->value(), 100);
    // The sliders moved to 100 on the switch, so the preview is the palette scaled by 100 %.
    const uchar *stored = LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, 2);
    EXPECT_EQ(previewPixel(200), adjustedEntry(2, 100, 100, 100, 200));
    w<QSlider>("sliderHValue")->setValue(40);
    w<QSlider>("sliderVValue")->setValue(70);
    EXPECT_EQ(previewPixel(200), adjustedEntry(2, 40, 100, 70, 200));
    click("btnSave");
    EXPECT_FALSE(m_editor.isVisible());
    ASSERT_EQ(mode1.size(), 1);
    // Combo item 3 is reported as palette index 2. The saturation was not moved and goes out as
    // 100. Only the signal of the mode on view is sent, so the other spy has to stay empty.
    EXPECT_EQ(mode1.at(0), (QList<QVariant>{2, 40, 100, 70}));
    EXPECT_TRUE(mode0.isEmpty());

    // Reset with the sliders already at 100 % shows the stored bar in true colours.
    m_editor.show();
    // This first Reset moves two sliders, 40 and 70, back to 100, and the preview is then the
    // palette scaled by 100 %. The second Reset finds nothing to move, so its preview is compared
    // with the table's own bytes, at 800 to 802 for entry 200.
    click("btnReset");
    EXPECT_EQ(w<QSlider>("sliderVValue")->value(), 100);
    EXPECT_EQ(previewPixel(200), adjustedEntry(2, 100, 100, 100, 200));
    click("btnReset");
    EXPECT_EQ(previewPixel(200), QColor(stored[200 * 4 + 2], stored[200 * 4 + 1], stored[200 * 4]));

    // Gradient: adding a stop starts the three-stop defaults.
    ASSERT_TRUE(m_editor.setPaletteInfoByMode0({stop(0, Qt::green), stop(255, Qt::blue)}));
    click("btnAddColor");
    // The loaded green and blue are replaced and not extended: the first stop is now black, and
    // saving reports black, red at 122 and white.
    EXPECT_EQ(m_editor.stopCount(), 3);
    EXPECT_EQ(m_editor.currentColor(), QColor(Qt::black));
    EXPECT_TRUE(button("btnDeleteColor")->isEnabled());
    click("btnSave");
    ASSERT_EQ(mode0.size(), 1);
    EXPECT_EQ(mode0.at(0).at(0).value<QList<sRGB>>(),
              QList<sRGB>({stop(0, Qt::black), stop(122, Qt::red), stop(255, Qt::white)}));
    // Deleting a stop goes back to black and white; four and five stops in turn.
    m_editor.show();
    click("btnDeleteColor");
    EXPECT_EQ(m_editor.stopCount(), 2);
    EXPECT_FALSE(button("btnDeleteColor")->isEnabled());
    click("btnAddColor");
    click("btnAddColor");
    // Three additions take the gradient from two stops to five, the most the editor holds, and the
    // add button goes off.
    click("btnAddColor");
    EXPECT_EQ(m_editor.stopCount(), 5);
    EXPECT_FALSE(button("btnAddColor")->isEnabled());
    click("btnSave");
    ASSERT_EQ(mode0.size(), 2);
    // The fourth of the five default stops, yellow at 187, shows that the report comes from the
    // five-stop slider and not from a page used before.
    EXPECT_EQ(mode0.at(1).at(0).value<QList<sRGB>>().at(3), stop(187, QColor(255, 255, 0)));

    // Save hid the editor, so it is shown again before its Delete button is clicked.
    m_editor.show();
    m_editor.setDeleteEnabled(true);
    click("btnDelete");
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_FALSE(m_editor.isVisible());
}

TEST_F(PaletteWidgetTest, PickerLocksTheControls)
{
    QSignalSpy disabled(&m_editor, &ICustomPaletteWidget::sigDisableControl);
    QSignalSpy enabled(&m_editor, &ICustomPaletteWidget::sigEnableControl);
    // Three stops, so that btnDeleteColor is enabled beforehand and finding it disabled below is
    // the picker's doing.
    ASSERT_TRUE(m_editor.setPaletteInfoByMode0({stop(0, Qt::black), stop(100, Qt::red), stop(255, Qt::white)}));
    auto *picker = w<IColorDialog>("colorDialog");

    click("btnColor");
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->color(), QColor(Qt::black));
    EXPECT_EQ(disabled.size(), 1);
    for (const char *name : {"btnSave", "btnReset", "btnAddColor", "btnDeleteColor", "btnDelete"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(w("comboBoxPalette")->isEnabled());
    EXPECT_FALSE(w("threeColorSlider")->isEnabled());
    // The colour button has to stay enabled, because pressing it again is the way to close the
    // picker without choosing a colour.
    EXPECT_TRUE(button("btnColor")->isEnabled());

    // A second press closes it and changes no colour.
    click("btnColor");
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(enabled.size(), 1);
    EXPECT_TRUE(button("btnSave")->isEnabled());
    EXPECT_EQ(m_editor.currentColor(), QColor(Qt::black));

    // Select the middle handle, pick green, confirm: the handle turns green.
    auto *slider = w<ColorStopSlider>("threeColorSlider");
    // The press lands on the handle of the stop at 100, which the slider draws near x = 105. The
    // red current colour below confirms that this stop was selected.
    sendMouse(slider, QEvent::MouseButtonPress, QPoint(105, 18), Qt::LeftButton, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(105, 18), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_editor.currentColor(), QColor(Qt::red));
    click("btnColor");
    EXPECT_EQ(picker->color(), QColor(Qt::red));
    QTest::mouseClick(child<QPushButton>(picker, "btnGreen"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(picker, "btnConfirm"), Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    // One signal from the second press of the colour button and one from the picker's Confirm.
    // Whoever locked controls on opening gets exactly one release for each time the picker closes.
    EXPECT_EQ(enabled.size(), 2);
    EXPECT_TRUE(button("btnSave")->isEnabled());
    EXPECT_EQ(m_editor.currentColor(), QColor(0, 255, 0));
    // Only the colour of the selected stop changes. Its position has to stay at 100.
    EXPECT_EQ(slider->colorList().at(1), stop(100, QColor(0, 255, 0)));
}

} // namespace
