// The colour picker: its square, hue strip, presets and hex field, and the
// one colour it reports on Confirm.

#include "palettetestsupport.h"

#include "UI/Palette/icolordialog.h"
#include "UI/Palette/icolorsquare.h"
#include "UI/Palette/igradientslider.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A test gets its own dialog, already shown, and a spy on the colour it reports. It drives the
// child widgets, found by object name, and then compares what the dialog, strip, square and hex
// field hold.
class ColorDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog.show();
        m_spy = std::make_unique<QSignalSpy>(&m_dialog, &IColorDialog::sigSelectedColor);
    }
    IColorSquare *square() { return child<IColorSquare>(&m_dialog, "colorSquare"); }
    IGradientSlider *strip() { return child<IGradientSlider>(&m_dialog, "gradientSlider"); }
    QLineEdit *edit() { return child<QLineEdit>(&m_dialog, "editColor"); }
    // Replaces the field's text by key events, as a user would. Backspace on the selected text
    // empties the field, so an empty text still leaves it blank before Return commits it.
    void type(const QString &text)
    {
        edit()->setFocus();
        edit()->selectAll();
        QTest::keyClick(edit(), Qt::Key_Backspace);
        QTest::keyClicks(edit(), text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    // Declared before the spy, because members are destroyed in reverse order: the spy goes first,
    // while the dialog it listens to still exists.
    IColorDialog m_dialog;
    std::unique_ptr<QSignalSpy> m_spy;
};

TEST_F(ColorDialogTest, StartsRed)
{
    EXPECT_EQ(edit()->text(), QStringLiteral("#ff0000"));
    EXPECT_EQ(strip()->markerY(), 0);
    EXPECT_EQ(square()->hue(), 0.0);
    EXPECT_EQ(m_dialog.size(), QSize(226, 252));
    // Top right of the square: full saturation at value 0 is black; bottom right is nearly pure red.
    const QImage picture = square()->picture();
    EXPECT_EQ(QColor(picture.pixel(175, 0)), QColor(Qt::black));
    // Column and row 175 of 176 stand for 175 / 176 = 0.994, so red is about 0.994 * 255 = 253.5
    // and green 0.994 * 0.006 * 255 = 1.4; the bounds leave room for rounding.
    EXPECT_GE(qRed(picture.pixel(175, 175)), 252);
    EXPECT_LE(qGreen(picture.pixel(175, 175)), 3);
}

TEST_F(ColorDialogTest, PresetsSetColourAndHue)
{
    const struct
    {
        const char *button;
        QColor colour;
        const char *hex;
        int hue;
        // The strip maps 360 degrees to 168 pixels, so markerY is hue * 168 / 360: 30 gives 14 and
        // 300 gives 140.
        int markerY;
    } cases[] = {
        {"btnRed", {255, 0, 0}, "#ff0000", 0, 0},       {"btnOrange", {255, 128, 0}, "#ff8000", 30, 14},
        {"btnYellow", {255, 255, 0}, "#ffff00", 60, 28}, {"btnGreen", {0, 255, 0}, "#00ff00", 120, 56},
        {"btnCyanBlue", {0, 255, 255}, "#00ffff", 180, 84}, {"btnBlue", {0, 0, 255}, "#0000ff", 240, 112},
        {"btnPurple", {255, 0, 255}, "#ff00ff", 300, 140},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(child<QPushButton>(&m_dialog, c.button), Qt::LeftButton);
        EXPECT_EQ(m_dialog.color(), c.colour);
        EXPECT_EQ(edit()->text(), QLatin1String(c.hex));
        EXPECT_EQ(strip()->hue(), c.hue);
        EXPECT_EQ(strip()->markerY(), c.markerY);
        EXPECT_EQ(square()->color().rgb(), c.colour.rgb());
    }
    EXPECT_TRUE(m_spy->isEmpty());
}

TEST_F(ColorDialogTest, HexFieldTakesOnlyWholeHexColours)
{
    // The texts with a sign and with a space have the right length of seven characters, so they
    // show that the six places after # must hold hex digits.
    const struct
    {
        const char *typed;
        bool accepted;
        QColor colour;
    } cases[] = {
        {"#00FF80", true, {0, 255, 128}}, {"00ff80", false, {}},  {"#zz0000", false, {}},
        {"#12", false, {}},               {"", false, {}},        {"#+10000", false, {}},
        {"# 10000", false, {}},           {"#0a0B0c", true, {10, 11, 12}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A colour that none of the cases uses, so a refused text is seen to fall back to it and
        // nothing carries over from the case before.
        m_dialog.setColor(QColor(1, 2, 3));
        type(QLatin1String(c.typed));
        if (c.accepted) {
            EXPECT_EQ(m_dialog.color(), c.colour);
            EXPECT_EQ(edit()->text(), QLatin1String(c.typed)); // left as typed
            EXPECT_EQ(square()->color().rgb(), c.colour.rgb());
        } else {
            EXPECT_EQ(m_dialog.color(), QColor(1, 2, 3));
            EXPECT_EQ(edit()->text(), QStringLiteral("#010203"));
        }
    }
    // A grey has no hue: the strip stays, the square shows hue 0.
    QTest::mouseClick(child<QPushButton>(&m_dialog, "btnGreen"), Qt::LeftButton);
    type(QStringLiteral("#808080"));
    EXPECT_EQ(strip()->hue(), 120);
    EXPECT_EQ(square()->hue(), 0.0);
    EXPECT_EQ(m_dialog.color(), QColor(128, 128, 128));
    EXPECT_TRUE(m_spy->isEmpty());
}

TEST_F(ColorDialogTest, SquarePicksSaturationAndValue)
{
    QSignalSpy picked(square(), &IColorSquare::sigColorSelected);
    // The picture is 176 pixels wide and high, so 88 / 176 gives 0.5 for saturation (x) and for
    // value (y).
    QTest::mouseClick(square(), Qt::LeftButton, Qt::NoModifier, QPoint(88, 88));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_DOUBLE_EQ(square()->saturation(), 0.5);
    EXPECT_DOUBLE_EQ(square()->value(), 0.5);
    EXPECT_EQ(square()->markerColor(), QColor(Qt::white));
    const QColor expected = QColor::fromHsvF(0.0, 0.5, 0.5);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>().rgb(), expected.rgb());
    EXPECT_EQ(m_dialog.color().rgb(), expected.rgb());
    EXPECT_EQ(edit()->text(), IColorDialog::hexText(expected));
    // A drag beyond the square is held at its edge.
    sendMouse(square(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(square(), QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(square()->saturation(), 1.0);
    EXPECT_DOUBLE_EQ(square()->value(), 1.0);
    EXPECT_EQ(square()->markerColor(), QColor(Qt::black));
    sendMouse(square(), QEvent::MouseButtonRelease, QPoint(400, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_dialog.color().rgb(), QColor(255, 0, 0).rgb());
    EXPECT_TRUE(m_spy->isEmpty());
}

TEST_F(ColorDialogTest, SquarePictureFollowsTheHue)
{
    // Every pixel against Qt's own HSV conversion, for hues of every sector.
    for (int degrees : {0, 30, 59, 60, 120, 180, 233, 240, 300, 359}) {
        SCOPED_TRACE(degrees);
        const double hue = degrees / 360.0;
        const QImage picture = IColorSquare::buildPicture(hue, QSize(176, 176));
        int wrong = 0;
        for (int j = 0; j < 176; ++j) {
            for (int i = 0; i < 176; ++i) {
                // Both axes divide by 176, not 175, so the last column and row stop just short of
                // 1.0. Mismatches are counted, so a wrong picture gives one failure per hue
                // instead of up to 30976.
                if (picture.pixel(i, j) != QColor::fromHsvF(hue, i / 176.0, j / 176.0).rgb())
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    QTest::mouseClick(child<QPushButton>(&m_dialog, "btnGreen"), Qt::LeftButton);
    EXPECT_EQ(square()->picture(), IColorSquare::buildPicture(120.0 / 360.0, QSize(176, 176)));
}

TEST_F(ColorDialogTest, HueStripEndsAndDrag)
{
    QSignalSpy hues(strip(), &IGradientSlider::sigHValueChange);
    const struct
    {
        // The hue is (y - 4) * 360 / 168, so 88 gives 180. Points above 4 are held at 0, and the
        // lower end stops at 359, since 360 would be red again.
        int y;
        int hue;
    } ends[] = {{0, 0}, {3, 0}, {4, 0}, {88, 180}, {172, 359}, {175, 359}};
    for (const auto &e : ends) {
        SCOPED_TRACE(e.y);
        // The spy outlives the cases, so it is emptied to count the one report of this press and
        // release.
        hues.clear();
        sendMouse(strip(), QEvent::MouseButtonPress, QPoint(14, e.y), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(strip()->hue(), e.hue);
        EXPECT_TRUE(hues.isEmpty()); // a press alone reports nothing
        sendMouse(strip(), QEvent::MouseButtonRelease, QPoint(14, e.y), Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(hues.size(), 1);
        EXPECT_EQ(hues.at(0).at(0).toInt(), e.hue);
    }
    // Dragging recolours the square in the new hue at the same saturation and value.
    QTest::mouseClick(square(), Qt::LeftButton, Qt::NoModifier, QPoint(132, 132));
    // The click at 132 / 176 sets saturation and value to 0.75, so a change of either during the
    // hue drag would show.
    const QColor before = m_dialog.color();
    sendMouse(strip(), QEvent::MouseButtonPress, QPoint(14, 4), Qt::LeftButton, Qt::LeftButton);
    sendMouse(strip(), QEvent::MouseMove, QPoint(14, 60), Qt::NoButton, Qt::LeftButton);
    sendMouse(strip(), QEvent::MouseButtonRelease, QPoint(14, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(strip()->hue(), 120);
    EXPECT_EQ(m_dialog.color(), QColor::fromHsv(120, before.hsvSaturation(), before.value()));
    // The square keeps its hue as a part of a full turn, 0 to 1, while the strip counts whole
    // degrees.
    EXPECT_DOUBLE_EQ(square()->hue() * 360.0, 120.0);
    EXPECT_EQ(edit()->text(), IColorDialog::hexText(m_dialog.color()));
}

TEST_F(ColorDialogTest, ConfirmReportsOnceAndHides)
{
    // Blue differs from the red the dialog starts with, so the report has to carry the choice and
    // not the default.
    QTest::mouseClick(child<QPushButton>(&m_dialog, "btnBlue"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&m_dialog, "btnConfirm"), Qt::LeftButton);
    ASSERT_EQ(m_spy->size(), 1);
    EXPECT_EQ(m_spy->at(0).at(0).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(m_dialog.isVisible());
}

} // namespace
