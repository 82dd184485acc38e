// The palette adjustment dialog: its sliders re-make the palette store's
// current palette, Confirm keeps the values, Cancel puts them back.

#include "uitestsupport.h"

#include "Common/Palette/loadpalettedata.h"
#include "UI/VideoAnalyse/customribbonset.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every test adjusts this one catalogue palette. Its table has to hold 1024 bytes, four for each
// of the 256 grey levels, because adjustedPalette copies that many.
const int kFamily = LoadPaletteData::GeneralFamily;
const int kIndex = 0;

// The store's current palette, read back by colouring the 256 grey levels.
std::vector<uchar> currentPalette()
{
    std::vector<uchar> ramp(256);
    // Byte i holds grey level i, so mapping the ramp as an image 256 wide and 1 high puts the
    // entry for level i at output bytes 4*i to 4*i+3. The result is the whole palette in order and
    // can be compared directly.
    for (int i = 0; i < 256; ++i)
        ramp[i] = uchar(i);
    std::vector<uchar> out(1024);
    LoadPaletteData::getInstance()->mapWithCurrentPalette(out.data(), ramp.data(), 256, 1);
    return out;
}

// The catalogue palette scaled by the three percentages.
std::vector<uchar> adjustedPalette(int hue, int saturation, int value)
{
    std::vector<uchar> table(1024);
    // The copy keeps the catalogue entry unchanged, since adjustHsv works in place. Each expected
    // table therefore starts from the catalogue colours, and a dialog that scaled an already
    // scaled palette would not match it.
    std::memcpy(table.data(), LoadPaletteData::getInstance()->findPalette(kFamily, kIndex), 1024);
    LoadPaletteData::adjustHsv(table.data(), hue, saturation, value, 256, 1);
    return table;
}

class RibbonSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so adjustedPalette is not reached with a
        // null palette.
        ASSERT_NE(LoadPaletteData::getInstance()->findPalette(kFamily, kIndex), nullptr);
        m_spy = std::make_unique<QSignalSpy>(&m_dialog, &CustomRibbonSet::sglShowCustomPalette);
    }

    QSlider *slider(const char *name) const { return child<QSlider>(&m_dialog, name); }
    QString label(const char *name) const { return child<QLabel>(&m_dialog, name)->text(); }
    // n steps of the slider by the keyboard (one per key).
    static void step(QSlider *s, int n)
    {
        s->setFocus();
        // The sign picks the key and the size the number of presses: -5 sends five Left keys, 0
        // sends none.
        for (int i = 0; i < std::abs(n); ++i)
            QTest::keyClick(s, n > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    // The flag of each recorded signal in the order sent: true for an applied palette, false for
    // the report of Cancel.
    QList<bool> emitted() const
    {
        QList<bool> values;
        for (const QList<QVariant> &args : *m_spy)
            values << args.at(0).toBool();
        return values;
    }
    void run(const std::function<void()> &steps, const char *button)
    {
        // The steps and the closing click are handed over as a callback to run while the dialog is
        // open. The named button has to close the dialog, which the check after it confirms.
        execWhile(m_dialog, [&]() {
            steps();
            QTest::mouseClick(child<QPushButton>(&m_dialog, button), Qt::LeftButton);
        });
        EXPECT_FALSE(m_dialog.isVisible());
    }

    // The dialog is declared before the spy, so the spy is destroyed first, while the object it
    // watches still exists.
    CustomRibbonSet m_dialog;
    std::unique_ptr<QSignalSpy> m_spy;
};

TEST_F(RibbonSetTest, StartsAtItsKeptValues)
{
    const struct
    {
        const char *slider;
        const char *label;
        int value;
    } rows[] = {{"sliderHueValue", "labelHueValue", 20},
                {"sliderSaturationValue", "labelSaturationValue", 38},
                {"sliderBrightnessValue", "labelBrightnessValue", 80}};
    for (const auto &r : rows) {
        EXPECT_EQ(slider(r.slider)->value(), r.value);
        EXPECT_EQ(slider(r.slider)->minimum(), 0);
        EXPECT_EQ(slider(r.slider)->maximum(), 100);
        EXPECT_EQ(label(r.label), QStringLiteral("%1%").arg(r.value));
    }
    EXPECT_EQ(m_dialog.size(), QSize(576, 400));
    EXPECT_TRUE(m_dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(label("labelCRSTitle"), QStringLiteral("Custom ribbon"));
    EXPECT_EQ(label("labelHueKey"), QStringLiteral("Hue"));
    EXPECT_EQ(m_dialog.paletteFamily(), -1);
    EXPECT_TRUE(m_spy->isEmpty()); // building applied nothing
}

TEST_F(RibbonSetTest, SilentBeforeAPaletteKey)
{
    // No palette key has been set, so moving the hue from 20 to 23 reports nothing. Cancel still
    // puts the slider and its label back and sends its single false.
    run([&]() { step(slider("sliderHueValue"), 3); }, "btnCRSCancel");
    EXPECT_EQ(emitted(), QList<bool>({false}));
    EXPECT_EQ(slider("sliderHueValue")->value(), 20);
    EXPECT_EQ(label("labelHueValue"), QStringLiteral("20%"));
}

TEST_F(RibbonSetTest, SlidersRemakeTheStorePalette)
{
    // Setting the key, even twice with the same pair, must not emit: two slider steps later the
    // record holds exactly two entries.
    m_dialog.setCurrentPalette(kFamily, kIndex);
    m_dialog.setCurrentPalette(kFamily, kIndex);
    EXPECT_EQ(m_dialog.paletteFamily(), kFamily);
    EXPECT_EQ(m_dialog.paletteIndex(), kIndex);
    run(
        [&]() {
            step(slider("sliderSaturationValue"), 2);
            EXPECT_EQ(label("labelSaturationValue"), QStringLiteral("40%"));
            EXPECT_EQ(emitted(), QList<bool>({true, true}));
            EXPECT_EQ(currentPalette(), adjustedPalette(20, 40, 80));
            step(slider("sliderBrightnessValue"), -5);
            EXPECT_EQ(currentPalette(), adjustedPalette(20, 40, 75));
        },
        "btnCRSConfirm");
    // Confirm applies once more and keeps the values for the next opening.
    EXPECT_EQ(emitted().size(), 8);
    // The total of 8 is two saturation steps, five brightness steps and one report from Confirm.
    EXPECT_EQ(emitted().last(), true);
    EXPECT_EQ(currentPalette(), adjustedPalette(20, 40, 75));
    m_spy->clear();
    // Opening again and cancelling at once shows which values count as kept: 40 and 75 from the
    // Confirm, not the 38 and 80 from the start.
    run([&]() {}, "btnCRSCancel");
    EXPECT_EQ(slider("sliderSaturationValue")->value(), 40);
    EXPECT_EQ(slider("sliderBrightnessValue")->value(), 75);
    EXPECT_EQ(emitted(), QList<bool>({false}));
}

TEST_F(RibbonSetTest, CancelReappliesTheKeptValuesThenReportsFalse)
{
    m_dialog.setCurrentPalette(kFamily, kIndex);
    // Both buttons must cancel alike. The second round also relies on the first having restored
    // the hue to 20, or its three page steps would not end at 50.
    for (const char *button : {"btnCRSCancel", "btnCRSClose"}) {
        SCOPED_TRACE(button);
        m_spy->clear();
        run(
            [&]() {
                QSlider *hue = slider("sliderHueValue");
                hue->setFocus();
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(hue, Qt::Key_PageUp); // 20 to 50
                EXPECT_EQ(hue->value(), 50);
                EXPECT_EQ(currentPalette(), adjustedPalette(50, 38, 80));
            },
            button);
        // Three moves, the move back by the slider's own signal, then false.
        EXPECT_EQ(emitted(), QList<bool>({true, true, true, true, false}));
        EXPECT_EQ(slider("sliderHueValue")->value(), 20);
        EXPECT_EQ(label("labelHueValue"), QStringLiteral("20%"));
        EXPECT_EQ(currentPalette(), adjustedPalette(20, 38, 80));
    }
    // Without a change Cancel only reports.
    m_spy->clear();
    run([&]() {}, "btnCRSCancel");
    EXPECT_EQ(emitted(), QList<bool>({false}));
}

TEST_F(RibbonSetTest, ConfirmWithoutMovesStillApplies)
{
    m_dialog.setCurrentPalette(kFamily, kIndex);
    // The store is moved to 100, 100, 100 behind the dialog, so finding 20, 38, 80 afterwards
    // proves that Confirm applied the values itself although no slider moved.
    LoadPaletteData::getInstance()->setCurrentPalette(kFamily, kIndex, 100, 100, 100);
    run([&]() {}, "btnCRSConfirm");
    EXPECT_EQ(emitted(), QList<bool>({true}));
    EXPECT_EQ(currentPalette(), adjustedPalette(20, 38, 80));
}

TEST_F(RibbonSetTest, Renders)
{
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    const QImage shot = m_dialog.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // QImage::save does not create folders, so the path is made first; mkpath also succeeds when
    // it already exists.
    QDir().mkpath(QStringLiteral(FERVISTA_PANELS_ARTEFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_PANELS_ARTEFACT_DIR "/ribbonset.png")));
    m_dialog.hide();
}

} // namespace
