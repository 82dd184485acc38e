// The palette ruler: typed mapping ranges in three units, the edit lock, the
// shown range, the fixed scales of modes 0 to 5 with their labels and level
// bar, and the painted palette. Renderings are written as PNG files.

#include "panelstestsupport.h"

#include "UI/AnalysePanels/custombarruler.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>

#include <memory>

namespace {

// Colours expected for the level bar: green in mode 0, blue in mode 3.
const QColor kGreenScale(86, 254, 136);
const QColor kBlueScale(87, 165, 255);

// Shows one ruler per test at a fixed height of 639. The sampled pixel rows and the height passed
// to scaleTicks depend on that height, so changing it means working out rows such as 320 and 350
// again.
class Ruler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ruler = std::make_unique<CustomBarRuler>();
        ruler->resize(90, 639);
        ruler->show();
        // A new ruler starts locked and would ignore typed ranges, so the lock is cleared here.
        ruler->resetEditLock(false);
    }
    // Announces Celsius with one decimal again, so that a unit chosen by one test doesn't carry
    // over into the next. The ruler still exists at this point, because the fixture's members are
    // destroyed after TearDown.
    void TearDown() override { announceUnits(0, -1, 1); }

    QLineEdit *highEdit() const { return child<QLineEdit>(ruler.get(), "editHighTemper"); }
    QLineEdit *lowEdit() const { return child<QLineEdit>(ruler.get(), "editLowTemper"); }

    std::unique_ptr<CustomBarRuler> ruler;
};

// One typed range: low and high are the typed texts in the given unit (0 Celsius, 1 Kelvin, 2
// Fahrenheit), the stored values are in Celsius, and the shown texts are in the unit again.
struct RangeCase
{
    int unit;
    const char *low;
    const char *high;
    float storedLow;
    float storedHigh;
    const char *shownLow;
    const char *shownHigh;
};

TEST_F(Ruler, TypedRangesInThreeUnits)
{
    // Both ends are checked in Celsius against -40 and 2000. 233.1 K is -40.05 C and falls below
    // the range, while 3632 F is (3632 - 32) * 5 / 9 = 2000 C and just fits.
    const RangeCase cases[] = {
        {0, "10", "50", 10.0f, 50.0f, "10.0", "50.0"},
        // Equal ends are refused; the previous range is shown and sent again.
        {0, "20", "20", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "60", "50", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "-40.1", "50", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "10", "x", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "10", "", 0.0f, 100.0f, "0.0", "100.0"},
        // Kelvin: 233.2 is -39.95 C, 233.1 is refused.
        {1, "233.2", "300", -39.95f, 26.85f, "233.2", "300.0"},
        {1, "233.1", "300", 0.0f, 100.0f, "273.1", "373.1"},
        // Fahrenheit: 3632 is 2000 C, 3632.1 is refused.
        {2, "32", "3632", 0.0f, 2000.0f, "32.0", "3632.0"},
        {2, "32", "3632.1", 0.0f, 100.0f, "32.0", "212.0"},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(std::string(c.low) + " - " + c.high + " unit " + std::to_string(c.unit));
        announceUnits(c.unit, -1, 1);
        // Takes Celsius whatever unit is shown, so in Fahrenheit the edits now read 32.0 and
        // 212.0. It also gives every case the same previous range, which makes a refused input
        // recognisable by its return to 0 and 100.
        ruler->setMappingValue(0.0f, 100.0f);
        // Created after the range is set and anew for each case, so the count covers the typed
        // input alone.
        QSignalSpy mapping(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
        typeText(lowEdit(), QString::fromLatin1(c.low));
        enterText(highEdit(), QString::fromLatin1(c.high));
        // One signal carries both ends although two edits were changed. A refused input also sends
        // one, with the previous range in it.
        ASSERT_EQ(mapping.count(), 1);
        // The tolerance is needed because conversions such as 233.2 - 273.15 have no exact float
        // result.
        EXPECT_NEAR(mapping.last().at(0).toFloat(), c.storedLow, 0.001f);
        EXPECT_NEAR(mapping.last().at(1).toFloat(), c.storedHigh, 0.001f);
        EXPECT_NEAR(ruler->mappingLow(), c.storedLow, 0.001f);
        EXPECT_NEAR(ruler->mappingHigh(), c.storedHigh, 0.001f);
        EXPECT_EQ(lowEdit()->text(), QString::fromLatin1(c.shownLow));
        EXPECT_EQ(highEdit()->text(), QString::fromLatin1(c.shownHigh));
        // Tabbing on through the other edit sends nothing more.
        leaveEdit(lowEdit());
        leaveEdit(highEdit());
        EXPECT_EQ(mapping.count(), 1);
    }
}

// Taking focus, losing it and pressing Return must not count as input while the text is unchanged;
// otherwise tabbing through the panel would switch the image to a manual range.
TEST_F(Ruler, PassingThroughTheEditsSendsNothing)
{
    ruler->setMappingValue(25.3f, 80.0f);
    QSignalSpy mapping(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
    for (QLineEdit *edit : {highEdit(), lowEdit()}) {
        edit->setFocus();
        leaveEdit(edit);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(mapping.count(), 0);
    EXPECT_FLOAT_EQ(ruler->mappingLow(), 25.3f);
}

TEST_F(Ruler, ShownRangeKeepsItsEndsApart)
{
    QSignalSpy mapping(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
    // With crossed ends the high value wins and the low one is placed 0.1 below it: 30 and 20
    // become 19.9 and 20. A range set by the program is not sent back as a signal, which the count
    // of 0 checks.
    ruler->setMappingValue(30.0f, 20.0f);
    EXPECT_EQ(lowEdit()->text(), QStringLiteral("19.9"));
    EXPECT_EQ(highEdit()->text(), QStringLiteral("20.0"));
    EXPECT_FLOAT_EQ(ruler->mappingLow(), 19.9f);
    EXPECT_FLOAT_EQ(ruler->mappingHigh(), 20.0f);
    EXPECT_EQ(mapping.count(), 0);
    announceUnits(2, -1, 2);
    // The gap of 0.1 is kept in Celsius, so it appears as 0.18 in Fahrenheit: 19.9 * 1.8 + 32 =
    // 67.82 against 68.00.
    EXPECT_EQ(lowEdit()->text(), QStringLiteral("67.82"));
    EXPECT_EQ(highEdit()->text(), QStringLiteral("68.00"));
    EXPECT_EQ(child<QLabel>(ruler.get(), "labelHighTemper")->text(), QStringLiteral("℉"));
    EXPECT_EQ(mapping.count(), 0);
}

TEST_F(Ruler, LockIgnoresTypedRanges)
{
    CustomBarRuler locked; // the lock is set until a page clears it
    locked.show();
    EXPECT_TRUE(locked.isEditLocked());
    QSignalSpy mapping(&locked, &CustomBarRuler::sglUpdateManualMapping);
    auto *high = child<QLineEdit>(&locked, "editHighTemper");
    enterText(high, QStringLiteral("55"));
    EXPECT_EQ(mapping.count(), 0);
    EXPECT_EQ(high->text(), QStringLiteral("55")) << "the typed text stays";
    // mappingHigh is the accepted range and stays at 100 under the lock, while getHighTemp follows
    // the text in the edit and gives 55. The two can differ, so callers must choose the one they
    // mean.
    EXPECT_FLOAT_EQ(locked.mappingHigh(), 100.0f);
    EXPECT_FLOAT_EQ(locked.getHighTemp(), 55.0f);

    locked.resetEditLock(true);
    EXPECT_TRUE(locked.isEditLocked());
    locked.resetEditLock(false);
    EXPECT_FALSE(locked.isEditLocked());
    // Read-only and the lock go together: switching it on sets both, and switching it off has to
    // release both, or the 60 typed below would not be sent.
    locked.setEditReadOnly(true);
    EXPECT_TRUE(locked.isEditLocked());
    EXPECT_TRUE(high->isReadOnly());
    QTest::keyClicks(high, QStringLiteral("9"));
    EXPECT_EQ(high->text(), QStringLiteral("55"));
    locked.setEditReadOnly(false);
    EXPECT_FALSE(high->isReadOnly());
    enterText(high, QStringLiteral("60"));
    ASSERT_EQ(mapping.count(), 1);
    EXPECT_FLOAT_EQ(mapping.last().at(1).toFloat(), 60.0f);
}

// The getters take their numbers from the text in the edits, 45.5 here. Text that is no number,
// such as "abc", gives 0 and no error.
TEST_F(Ruler, TypedNumbersForTheVideoPage)
{
    typeText(highEdit(), QStringLiteral("45.5"));
    typeText(lowEdit(), QStringLiteral("abc"));
    EXPECT_FLOAT_EQ(ruler->getHighTemp(), 45.5f);
    EXPECT_FLOAT_EQ(ruler->getLowTemp(), 0.0f);
}

TEST(RulerStart, FahrenheitAtStartShowsWholeNumbers)
{
    // Must be set before the ruler is built, because the ruler takes its starting unit from the
    // stored setting.
    HeldSetting unit("temperature_unit", 2);
    CustomBarRuler ruler;
    EXPECT_EQ(child<QLineEdit>(&ruler, "editHighTemper")->text(), QStringLiteral("212"));
    EXPECT_EQ(child<QLineEdit>(&ruler, "editLowTemper")->text(), QStringLiteral("32"));
    EXPECT_EQ(child<QLabel>(&ruler, "labelLowTemper")->text(), QStringLiteral("℉"));
    EXPECT_EQ(ruler.width(), 90);
    EXPECT_EQ(ruler.cameraMode(), 6);
}

// A ruler that got unit and precision changes shows what one built after them shows: the
// start range as whole numbers until a range is given, then in the precision asked for.
TEST(RulerStart, ChangesBeforeARangeShowWhatARulerBuiltAfterThemShows)
{
    const struct
    {
        // The high text comes before the low one here, the reverse of RangeCase. The first pair is
        // the start range, the given pair is the same 0 to 100 C after setMappingValue.
        int unit, precision;
        const char *high, *low, *givenHigh, *givenLow;
    } cases[] = {
        {2, 2, "212", "32", "212.00", "32.00"},
        {1, 2, "373", "273", "373.15", "273.15"},
        {0, 2, "100", "0", "100.00", "0.00"},
        {2, 0, "212", "32", "212", "32"},
        {1, 1, "373", "273", "373.1", "273.1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " precision " << c.precision);
        // This ruler learns of the change through the announcement, while the one named after
        // reads the stored settings when it is built. Both must end up with the same texts.
        CustomBarRuler before;
        announceUnits(c.unit, -1, c.precision);
        HeldSetting unit("temperature_unit", c.unit);
        HeldSetting precision("precision_level", c.precision);
        CustomBarRuler after;
        for (CustomBarRuler *ruler : {&before, &after}) {
            auto *high = child<QLineEdit>(ruler, "editHighTemper");
            auto *low = child<QLineEdit>(ruler, "editLowTemper");
            EXPECT_EQ(high->text(), QLatin1String(c.high));
            EXPECT_EQ(low->text(), QLatin1String(c.low));
            ruler->setMappingValue(0.0f, 100.0f);
            EXPECT_EQ(high->text(), QLatin1String(c.givenHigh));
            EXPECT_EQ(low->text(), QLatin1String(c.givenLow));
        }
        // There is no fixture here to put the units back, so each round does it itself before the
        // next ruler is built.
        announceUnits(0, -1, 1);
    }
}

struct TickCase
{
    int mode;
    int unit;
    QStringList labels;
};

TEST(RulerScale, TickLabelsPerModeAndUnit)
{
    // Kelvin labels seem to round unevenly: the nearest float to 423.15 lies just under the half
    // and gives 423.1, the one to 573.15 lies just over it and gives 573.2. Celsius labels carry
    // no decimal, and modes 5 and 6 have no ticks.
    const TickCase cases[] = {
        {0, 0, {"150", "300", "450", "650"}},
        {1, 0, {"150", "300", "450", "650"}},
        {0, 2, {"302.0", "572.0", "842.0", "1202.0"}},
        {0, 1, {"423.1", "573.2", "723.2", "923.2"}},
        {2, 0, {"250", "400", "500", "650"}},
        {3, 0, {"100", "125", "150"}},
        {4, 2, {"212.0", "257.0", "302.0"}},
        {5, 0, {}},
        {6, 0, {}},
    };
    for (const TickCase &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " unit " + std::to_string(c.unit));
        QStringList labels;
        for (const CustomBarRuler::Tick &tick : CustomBarRuler::scaleTicks(c.mode, c.unit, 639))
            labels << tick.label;
        EXPECT_EQ(labels, c.labels);
    }
    // Rows: (height - 60) / 255 per scale step from y = 20.
    const QList<CustomBarRuler::Tick> ticks = CustomBarRuler::scaleTicks(0, 0, 315);
    // Height 315 makes one scale step exactly one pixel, (315 - 60) / 255 = 1. Positions 200 and
    // 14 are 186 steps apart, and so are the rows 219 and 33, with the hotter tick higher up.
    ASSERT_EQ(ticks.size(), 4);
    EXPECT_FLOAT_EQ(ticks.at(0).y, 219.0f); // position 200
    EXPECT_FLOAT_EQ(ticks.at(3).y, 33.0f); // position 14
}

TEST_F(Ruler, ModeZeroHidesTheEditsAndDrawsTheScale)
{
    announceUnits(2, -1, 1);
    ruler->setCameraMode(0);
    EXPECT_TRUE(child<QFrame>(ruler.get(), "frameHighTemper")->isHidden());
    EXPECT_TRUE(child<QFrame>(ruler.get(), "frameLowTemper")->isHidden());
    ruler->setHeightBarValue(0.5f);
    const QImage image = renderWidget(ruler.get());
    image.save(artefactPath("ruler_mode0_fahrenheit.png"));
    // Mode, unit and height must match the rendered ruler, or the rows computed here miss the
    // drawn lines.
    for (const CustomBarRuler::Tick &tick : CustomBarRuler::scaleTicks(0, 2, 639)) {
        const int y = static_cast<int>(tick.y + 0.5f);
        // An antialiased line between two rows: green tinted pixels.
        int tinted = 0;
        // In the full scale green, green exceeds red by 254 - 86 = 168, while in the grey
        // background the two are equal. A limit of 50 therefore accepts a row that the line covers
        // by about a third.
        for (int dy = -1; dy <= 1; ++dy)
            tinted += qGreen(image.pixel(58, y + dy)) - qRed(image.pixel(58, y + dy)) > 50;
        EXPECT_GE(tinted, 1) << "tick at " << y;
        EXPECT_EQ(image.pixel(58, y + 5), QColor(38, 38, 38).rgb()) << "nothing between the ticks";
    }
    // The level bar: half of the scale, growing from y = height - 20.
    EXPECT_TRUE(sameColour(image.pixel(67, 600), kGreenScale));
    // At 0.5 the bar's top is at 0.5 * (639 - 60) + 40 = 329.5, so row 350 lies inside it and row
    // 320 above it.
    EXPECT_TRUE(sameColour(image.pixel(67, 350), kGreenScale));
    EXPECT_FALSE(sameColour(image.pixel(67, 320), kGreenScale));
    // Going back to the palette mode has to bring the edits back.
    ruler->setCameraMode(6);
    EXPECT_FALSE(child<QFrame>(ruler.get(), "frameHighTemper")->isHidden());
}

struct BarCase
{
    float value;
    bool drawn;
};

TEST_F(Ruler, LevelBarLimits)
{
    ruler->setCameraMode(3);
    // Values outside 0 to 1 draw no bar at all instead of being cut to the nearest limit. The full
    // bar comes first, so a bar left standing by the following 0 would be noticed.
    const BarCase cases[] = {{1.0f, true}, {0.0f, false}, {-0.1f, false}, {1.5f, false}, {0.25f, true}};
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.value);
        ruler->setHeightBarValue(c.value);
        const QImage image = renderWidget(ruler.get());
        const int h = ruler->height();
        // For 0.25 and height 639 this is 0.75 * 579 + 40 = 474.25, cut to 474. Row 476 must then
        // be blue and row 471 not; the distance of a few rows keeps the soft edge out of the
        // check.
        const int top = static_cast<int>((1.0f - c.value) * (h - 60) + 40.0f);
        if (c.drawn) {
            EXPECT_TRUE(sameColour(image.pixel(67, h - 22), kBlueScale));
            EXPECT_TRUE(sameColour(image.pixel(67, top + 2), kBlueScale));
            EXPECT_FALSE(sameColour(image.pixel(67, top - 3), kBlueScale));
        } else {
            // Samples near the top, in the middle and near the bottom, so a bar of any length
            // starting at the bottom would be found.
            for (int y : {45, h / 2, h - 22})
                EXPECT_FALSE(sameColour(image.pixel(67, y), kBlueScale)) << y;
        }
    }
    // 1.0 fills from y = 40 to y = height - 20.
    ruler->setHeightBarValue(1.0f);
    const QImage full = renderWidget(ruler.get());
    EXPECT_TRUE(sameColour(full.pixel(67, 41), kBlueScale));
    EXPECT_FALSE(sameColour(full.pixel(67, 37), kBlueScale));
}

TEST_F(Ruler, PaletteModeColours)
{
    const int h = ruler->height();
    QImage image = renderWidget(ruler.get());
    image.save(artefactPath("ruler_mode6_default.png"));
    // Without a palette image the ruler draws built-in colours: a square in the end colour at the
    // top and bottom, and between them a gradient from row 60 to height - 60 that passes through
    // red in the middle.
    EXPECT_TRUE(sameColour(image.pixel(80, 30), QColor(255, 254, 199)));
    EXPECT_TRUE(sameColour(image.pixel(80, h - 30), QColor(5, 0, 35)));
    // The first and last rows of the gradient have already moved slightly away from the end
    // colours, hence the tolerance of 6.
    EXPECT_TRUE(sameColour(image.pixel(80, 61), QColor(255, 254, 199), 6));
    EXPECT_TRUE(sameColour(image.pixel(80, 60 + (h - 120) / 2), QColor(255, 0, 0), 6));
    EXPECT_TRUE(sameColour(image.pixel(80, h - 61), QColor(5, 0, 35), 6));

    // A palette bar: blue at the bottom rising to red at the top, with its end colours around it.
    QImage bar(20, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 20; ++x)
            bar.setPixel(x, y, qRgb(255 - y, 0, y));
    // The low colour is passed before the high one: blue fills the bottom square and red the top
    // one.
    ruler->setPaletteImage(bar, QColor(0, 0, 255), QColor(255, 0, 0));
    ruler->setMappingValue(20.0f, 35.5f);
    image = renderWidget(ruler.get());
    image.save(artefactPath("ruler_mode6_palette.png"));
    EXPECT_TRUE(sameColour(image.pixel(80, 30), QColor(255, 0, 0)));
    EXPECT_TRUE(sameColour(image.pixel(80, h - 30), QColor(0, 0, 255)));
    // Row 65 is 5 rows into a bar of 519, which is about row 2 of the 256 in the image, with red
    // near 253. The limit of 240 leaves room for smoothing.
    EXPECT_GT(qRed(image.pixel(80, 65)), 240);
    EXPECT_GT(qBlue(image.pixel(80, h - 65)), 240);
    EXPECT_EQ(qRed(image.pixel(80, 45)), 38) << "the gap between square and bar stays empty";

    // Mode 5 drops the squares and lengthens the bar, so row 22 now belongs to the palette itself.
    ruler->setCameraMode(5);
    ruler->setMappingRange(12.5f, 88.0f);
    ruler->setHeightBarValue(0.4f);
    image = renderWidget(ruler.get());
    image.save(artefactPath("ruler_mode5_palette.png"));
    EXPECT_TRUE(sameColour(image.pixel(67, h - 25), Qt::white)) << "mode 5 draws a white level bar";
    EXPECT_GT(qRed(image.pixel(80, 22)), 240) << "the bar spans 20 to height - 20 without squares";
}

} // namespace
