// The measurement parameter bar's entry fields: what each field accepts per
// unit, what a rejected or unreadable entry shows and emits, that passing
// through an edit changes nothing, how a record is shown, and unit changes
// announced from a worker thread.

#include "editionscope.h"
#include "panelstestsupport.h"

#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/Common/customcombobox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace {

// The radio buttons' checked picture comes from edition 8's own folder there.
TEST(ParamBarEditions, RadioPictureOfTheEdition)
{
    for (int edition : {1, 8, 12}) {
        SCOPED_TRACE(edition);
        // Declared before the bar, so the edition is in force when the bar builds its style sheet
        // and stays so until the bar is gone; locals are destroyed in reverse order.
        EditionScope scope(edition);
        InfraredParamBar bar;
        const QString picture = (edition == 8 ? QStringLiteral(":/image_sardel/public/") : QStringLiteral(":/image/public/"))
            + QStringLiteral("radio-button_d.png");
        EXPECT_TRUE(child<QRadioButton>(&bar, "radio_norm")->styleSheet().contains(picture))
            << child<QRadioButton>(&bar, "radio_norm")->styleSheet().toStdString();
        // A style sheet can name a picture that does not exist and still pass the text check
        // above, so the resource itself must load as well.
        EXPECT_FALSE(QPixmap(picture).isNull());
    }
}

// The starting record of most tests here. Distance and both temperatures are whole tenths,
// emissivity is in hundredths, humidity and optics in percent. Many expected values below are
// derived from these numbers, so changing one means working those out again.
IMAGE_MEASURE_PARAM baseRecord()
{
    IMAGE_MEASURE_PARAM p;
    p.distance = 50; // 5.0 m
    p.emiss = 95;
    p.emiss_type = 0;
    p.humidity = 50;
    p.reflect_temp = 250; // 25.0 C
    p.atmospheric_transmittance = 200; // 20.0 C
    p.optical_transmittance = 80;
    // The bar has no field for this value or for lens_code. They differ from zero so that a record
    // rebuilt from the edits alone, instead of copied and changed, would be noticed when it is
    // sent.
    p.k3 = 7;
    p.lens_code = 3;
    return p;
}

// Holds one shown bar per test. The arguments of announceUnits are the temperature unit, the
// distance unit and the number of decimals; the bar reacts to the announcement, so no test has to
// refresh it by hand.
class ParamBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = std::make_unique<InfraredParamBar>();
        bar->show();
        // Comes after the bar is made so that the announcement reaches it: each test starts in
        // Celsius and metres with one decimal, whatever ran before.
        announceUnits(0, 0, 1);
    }
    // Tests leave other units behind, one of them even the unknown unit 7, so the usual ones are
    // announced again. The bar still lives at this point and goes with the fixture afterwards.
    void TearDown() override { announceUnits(0, 0, 1); }

    // An enabled bar showing the record with every row editable.
    void showRecord(const IMAGE_MEASURE_PARAM &p, const QString &model = QString())
    {
        bar->setParamEnabled(true, 0);
        bar->setMeasureParam(p, model);
    }

    QLineEdit *edit(const char *name) const { return child<QLineEdit>(bar.get(), name); }

    std::unique_ptr<InfraredParamBar> bar;
};

// One typed entry with its surroundings and its expected outcome. The stored value and the shown
// text are separate because they can differ: "25.34" is stored as 253 but stays on screen as
// typed, while a rejected entry is replaced by the old value written in the current unit.
struct EntryCase
{
    const char *edit;
    // 0 is Celsius, 1 Kelvin, 2 Fahrenheit.
    int temperatureUnit;
    // 0 is metres, 1 inches, 2 yards.
    int distanceUnit;
    // Decides the scale of the distance: 12.5 m is stored as 1250 for KAW663 and SV652, and as 125
    // for HU132. An empty model gives tenths too.
    const char *model;
    const char *typed;
    // A pointer to member, so that one loop can check whichever field of the record the row is
    // about.
    int IMAGE_MEASURE_PARAM::*field;
    int stored; // the field afterwards
    // Not a sign that the entry was accepted: a temperature or distance out of range sends the
    // unchanged record once, while unreadable text sends nothing. Optics differ, as a value out of
    // range is silent there.
    int records; // sglMeasureParamChange emissions
    // Nonzero only for the distance field, and 1 there even when a readable entry is out of range.
    int distances; // sglVideoDistanceChanged emissions
    const char *shown; // the edit's text afterwards
};

const char *const kDistance = "irpb_editFullImageDistance";
const char *const kReflect = "irpb_editReflectTemper";
const char *const kHumidity = "irpb_editRelativeHumidity";
// Holds a temperature in spite of its name, as does the record's atmospheric_transmittance, which
// counts tenths of a degree.
const char *const kAtmos = "irpb_editAtmosTransmissivity";
const char *const kOptics = "irpb_editLightTransmissivity";

// All rows share one bar. Each row sets the units, loads the base record, types its text and then
// compares the stored field, the two signals and the text left in the edit.
TEST_F(ParamBar, EntriesPerFieldAndUnit)
{
    using P = IMAGE_MEASURE_PARAM;
    // Conversions end in whole tenths with the rest cut off, not rounded. 233.2 K is -39.95 C, or
    // -399.5 tenths, stored as -399. One yard is 0.9144 m, or 9.144 tenths, stored as 9. 39370 in
    // is 999.998 m, stored as 9999. Rejected entries show the old value in the row's unit: 50
    // tenths of a metre come back as "5.5" yards or "196.9" inches.
    const EntryCase cases[] = {
        // Reflected temperature: accepted ends, first rejected values, rounding through tenths.
        {kReflect, 0, 0, "", "2000", &P::reflect_temp, 20000, 1, 0, "2000"},
        {kReflect, 0, 0, "", "2000.1", &P::reflect_temp, 250, 1, 0, "25.0"},
        {kReflect, 0, 0, "", "-40.1", &P::reflect_temp, 250, 1, 0, "25.0"},
        {kReflect, 0, 0, "", "25.34", &P::reflect_temp, 253, 1, 0, "25.34"},
        {kReflect, 2, 0, "", "3632", &P::reflect_temp, 20000, 1, 0, "3632"},
        {kReflect, 2, 0, "", "3632.1", &P::reflect_temp, 250, 1, 0, "77.0"},
        {kReflect, 1, 0, "", "233.2", &P::reflect_temp, -399, 1, 0, "233.2"},
        {kReflect, 1, 0, "", "233.15", &P::reflect_temp, 250, 1, 0, "298.1"},
        {kReflect, 0, 0, "", "abc", &P::reflect_temp, 250, 0, 0, "25.0"},
        // Atmospheric temperature: the same rules on its own field.
        {kAtmos, 0, 0, "", "2000", &P::atmospheric_transmittance, 20000, 1, 0, "2000"},
        {kAtmos, 0, 0, "", "2000.1", &P::atmospheric_transmittance, 200, 1, 0, "20.0"},
        {kAtmos, 2, 0, "", "-40", &P::atmospheric_transmittance, -400, 1, 0, "-40"},
        {kAtmos, 1, 0, "", "233.1", &P::atmospheric_transmittance, 200, 1, 0, "293.1"},
        {kAtmos, 0, 0, "", "-", &P::atmospheric_transmittance, 200, 0, 0, "20.0"},
        // Distance: metres up to 1000, the model's scale, inch and yard truncation.
        {kDistance, 0, 0, "", "1000", &P::distance, 10000, 1, 1, "1000"},
        {kDistance, 0, 0, "", "1000.1", &P::distance, 50, 1, 1, "5.0"},
        {kDistance, 0, 0, "KAW663", "12.5", &P::distance, 1250, 1, 1, "12.5"},
        {kDistance, 0, 0, "SV652", "12.5", &P::distance, 1250, 1, 1, "12.5"},
        {kDistance, 0, 0, "HU132", "12.5", &P::distance, 125, 1, 1, "12.5"},
        {kDistance, 0, 2, "", "1", &P::distance, 9, 1, 1, "1"},
        {kDistance, 0, 2, "", "1094.1", &P::distance, 50, 1, 1, "5.5"},
        {kDistance, 0, 1, "", "39370", &P::distance, 9999, 1, 1, "39370"},
        {kDistance, 0, 1, "", "39370.1", &P::distance, 50, 1, 1, "196.9"},
        {kDistance, 0, 0, "", "x", &P::distance, 50, 0, 0, "5.0"},
        // Humidity: a new value is stored, the stored one again emits nothing.
        {kHumidity, 0, 0, "", "55", &P::humidity, 55, 1, 0, "55"},
        {kHumidity, 0, 0, "", "50", &P::humidity, 50, 0, 0, "50"},
        // Optics: 1 to 100.
        {kOptics, 0, 0, "", "0", &P::optical_transmittance, 80, 0, 0, "80"},
        {kOptics, 0, 0, "", "101", &P::optical_transmittance, 80, 0, 0, "80"},
        {kOptics, 0, 0, "", "100", &P::optical_transmittance, 100, 1, 0, "100"},
        {kOptics, 0, 0, "", "80", &P::optical_transmittance, 80, 0, 0, "80"},
        {kOptics, 0, 0, "", "x", &P::optical_transmittance, 80, 0, 0, "80"},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " '" + c.typed + "' units " + std::to_string(c.temperatureUnit)
                     + "/" + std::to_string(c.distanceUnit) + " " + c.model);
        // The record is loaded anew for each row; otherwise the 20000 stored by the first row
        // would still be there when the next one expects 250 after a rejected entry.
        announceUnits(c.temperatureUnit, c.distanceUnit, 1);
        showRecord(baseRecord(), QString::fromLatin1(c.model));
        // The spies count each signal by itself and cannot tell which of the two came first, so
        // the sequence is kept here.
        QStringList order;
        // Made after the record is shown, so that only what the typing causes is counted.
        QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
        QSignalSpy distances(bar.get(), &InfraredParamBar::sglVideoDistanceChanged);
        // The lambda refers to this row's own list while its connection belongs to the bar, which
        // outlives the row. That is why both connections are cut at the end of the loop body.
        QObject::connect(bar.get(), &InfraredParamBar::sglMeasureParamChange, bar.get(),
                         [&] { order << QStringLiteral("record"); });
        QObject::connect(bar.get(), &InfraredParamBar::sglVideoDistanceChanged, bar.get(),
                         [&] { order << QStringLiteral("distance"); });

        QLineEdit *field = edit(c.edit);
        enterText(field, QString::fromLatin1(c.typed));
        // Leaving the edit afterwards takes nothing a second time.
        leaveEdit(field);

        EXPECT_EQ(bar->measureParam().*c.field, c.stored);
        EXPECT_EQ(records.count(), c.records);
        EXPECT_EQ(distances.count(), c.distances);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        // A receiver of the distance signal can rely on the whole record having been sent just
        // before it. The comparison also shows that neither signal came twice.
        if (c.distances > 0) {
            EXPECT_EQ(order, (QStringList {QStringLiteral("record"), QStringLiteral("distance")}));
        }
        if (!records.isEmpty()) {
            // The record travels inside a QVariant as the signal's first argument and has to be
            // unpacked before its fields can be compared.
            const IMAGE_MEASURE_PARAM sent = recordFromVariant<IMAGE_MEASURE_PARAM>(records.last().at(0));
            EXPECT_EQ(sent.*c.field, c.stored);
            EXPECT_EQ(sent.k3, 7) << "the fields the bar does not show travel unchanged";
            EXPECT_EQ(sent.lens_code, 3);
        }
        if (!distances.isEmpty()) {
            // The signal carries the stored whole number in the model's scale, not metres: 1250
            // for 12.5 m on KAW663.
            EXPECT_EQ(distances.last().at(0).toInt(), c.stored);
        }
        // Without this the next row's entry would also run this row's lambdas, which would append
        // to a list that no longer exists. The spies need no such step, as their connections end
        // with them.
        QObject::disconnect(bar.get(), &InfraredParamBar::sglMeasureParamChange, bar.get(), nullptr);
        QObject::disconnect(bar.get(), &InfraredParamBar::sglVideoDistanceChanged, bar.get(), nullptr);
    }
}

TEST_F(ParamBar, PassingThroughTheEditsChangesNothing)
{
    // Whole degrees on screen must not round the stored tenths away.
    announceUnits(0, 0, 0);
    IMAGE_MEASURE_PARAM p = baseRecord();
    // 25.3 degrees shows as "25" without decimals. An edit that took its own text back would store
    // 250, so a tenth other than 0 is needed to notice it.
    p.reflect_temp = 253;
    p.atmospheric_transmittance = 253;
    p.distance = 53;
    showRecord(p);
    EXPECT_EQ(edit(kReflect)->text(), QStringLiteral("25"));
    QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
    QSignalSpy distances(bar.get(), &InfraredParamBar::sglVideoDistanceChanged);
    // Each edit is focused, left, and then given Return without any typing, so both ways of
    // finishing an entry are tried on an unmodified text.
    for (const char *name : {kDistance, kReflect, kHumidity, kAtmos, kOptics}) {
        edit(name)->setFocus();
        leaveEdit(edit(name));
        QTest::keyClick(edit(name), Qt::Key_Return);
    }
    EXPECT_EQ(records.count(), 0);
    EXPECT_EQ(distances.count(), 0);
    EXPECT_EQ(bar->measureParam().reflect_temp, 253);
    EXPECT_EQ(bar->measureParam().atmospheric_transmittance, 253);
    EXPECT_EQ(bar->measureParam().distance, 53);
}

// One record's atmospheric temperature in tenths and optics in percent, with the texts expected
// for them in the given unit and number of decimals.
struct ShowCase
{
    int atmos;
    int optics;
    int unit;
    int precision;
    const char *atmosText;
    const char *opticsText;
};

TEST_F(ParamBar, ShowsAtmosphericTemperatureAndOpticsOfEveryRecord)
{
    // Only -1 stands for a missing temperature: 0 is a real 0.0 and -50 a real -5.0. For optics
    // both 0 and -1 mean missing, since real values start at 1. 255 is 25.5 C, which gives "26"
    // without decimals and 25.5 x 1.8 + 32 = "77.9" in Fahrenheit.
    const ShowCase cases[] = {
        {255, 80, 0, 1, "25.5", "80"},
        {255, 80, 0, 0, "26", "80"},
        {255, 80, 2, 1, "77.9", "80"},
        {0, 100, 0, 1, "0.0", "100"},
        {-50, 1, 0, 1, "-5.0", "1"},
        // None given: the edits are cleared, not left with the previous image's values.
        {-1, 0, 0, 1, "", ""},
        {-1, -1, 0, 1, "", ""},
    };
    for (const ShowCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.atmos) + " / " + std::to_string(c.optics));
        announceUnits(c.unit, 0, c.precision);
        showRecord(baseRecord()); // a previous image with both values
        IMAGE_MEASURE_PARAM p = baseRecord();
        p.atmospheric_transmittance = c.atmos;
        p.optical_transmittance = c.optics;
        bar->setMeasureParam(p, QString());
        EXPECT_EQ(edit(kAtmos)->text(), QString::fromLatin1(c.atmosText));
        EXPECT_EQ(edit(kOptics)->text(), QString::fromLatin1(c.opticsText));
        // Left as constructed, so the record's own two values are expected again when they arrive
        // through the second entry point.
        SecondaryMeasureParam secondary;
        bar->setAnalyserMeasureParam(QString(), p, secondary);
        EXPECT_EQ(edit(kAtmos)->text(), QString::fromLatin1(c.atmosText));
        EXPECT_EQ(edit(kOptics)->text(), QString::fromLatin1(c.opticsText));
    }
}

// A value the record does not give shows as "-": neither an empty field nor the range hint
// "0-100", which reads as a value; a record with the value shows it and the hint comes back.
TEST_F(ParamBar, MissingAtmosphericTemperatureAndOpticsShowADash)
{
    // The rows run on one bar and alternate between missing and given values, so each hint has to
    // change in both directions. A given temperature leaves its hint empty, while optics get their
    // range back.
    const struct
    {
        int atmos;
        int optics;
        const char *atmosHint;
        const char *opticsHint;
        const char *opticsText;
    } cases[] = {
        {-1, 0, "-", "-", ""},
        {255, 80, "", "0-100", "80"},
        {-1, -1, "-", "-", ""},
        {0, 100, "", "0-100", "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.atmos) + " / " + std::to_string(c.optics));
        IMAGE_MEASURE_PARAM p = baseRecord();
        p.atmospheric_transmittance = c.atmos;
        p.optical_transmittance = c.optics;
        bar->setMeasureParam(p, QString());
        EXPECT_EQ(edit(kAtmos)->placeholderText(), QString::fromLatin1(c.atmosHint));
        EXPECT_EQ(edit(kOptics)->placeholderText(), QString::fromLatin1(c.opticsHint));
        EXPECT_EQ(edit(kOptics)->text(), QString::fromLatin1(c.opticsText));
    }
}

// The record differs from the secondary values in distance, emissivity, humidity and reflected
// temperature, so a value taken from the wrong source shows up at once.
TEST_F(ParamBar, SecondaryValuesReplaceTheRecordsOwn)
{
    IMAGE_MEASURE_PARAM p = baseRecord();
    SecondaryMeasureParam secondary;
    secondary.state = 2;
    secondary.emiss = 90;
    secondary.emiss_type = 0;
    secondary.distance = 120;
    secondary.humidity = 40;
    secondary.reflect_temp = 300;
    bar->setParamEnabled(true, 0);
    QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
    bar->setAnalyserMeasureParam(QString(), p, secondary);
    // The spy was already listening when the values were loaded: showing a record is not an edit
    // and must not be sent back as one.
    EXPECT_EQ(records.count(), 0);
    EXPECT_EQ(edit(kDistance)->text(), QStringLiteral("12.0"));
    EXPECT_EQ(edit(kReflect)->text(), QStringLiteral("30.0"));
    EXPECT_EQ(edit(kHumidity)->text(), QStringLiteral("40"));
    EXPECT_EQ(child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivity")->currentText(),
              QStringLiteral("0.90"));
    // Later edits start from the shown values.
    enterText(edit(kHumidity), QStringLiteral("41"));
    // Stops the test here on a wrong count, because the next line reads the last emission and
    // there may be none.
    ASSERT_EQ(records.count(), 1);
    // Only the humidity was typed, yet the record sent holds the secondary distance 120 and not
    // the 50 of the original. The atmospheric temperature has no secondary value here and stays at
    // the record's 200.
    const IMAGE_MEASURE_PARAM sent = recordFromVariant<IMAGE_MEASURE_PARAM>(records.last().at(0));
    EXPECT_EQ(sent.humidity, 41);
    EXPECT_EQ(sent.distance, 120);
    EXPECT_EQ(sent.emiss, 90);
    EXPECT_EQ(sent.reflect_temp, 300);
    EXPECT_EQ(sent.atmospheric_transmittance, 200);
}

TEST_F(ParamBar, UnitChangesFromAWorkerRefillWhatIsShown)
{
    showRecord(baseRecord());
    QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
    // 25.0 C is 77 F, 20.0 C is 68 F, and 5.0 m / 0.9144 is 5.468, shown as "5.47" yards.
    announceUnits(2, 2, 2);
    EXPECT_EQ(edit(kReflect)->text(), QStringLiteral("77.00"));
    EXPECT_EQ(edit(kAtmos)->text(), QStringLiteral("68.00"));
    EXPECT_EQ(edit(kDistance)->text(), QStringLiteral("5.47"));
    // The hints keep one decimal although the values now show two.
    EXPECT_EQ(edit(kReflect)->placeholderText(), QStringLiteral("-40.0-3632.0"));
    EXPECT_EQ(edit(kDistance)->placeholderText(), QStringLiteral("0.0-1094.0"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelMeter")->text(), QStringLiteral("yd"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelCentigrade2")->text(), QStringLiteral("℉"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelCentigrade3")->text(), QStringLiteral("℉"));
    // 5.0 m / 0.0254 is 196.85, shown as "196.9" inches. Both hints are converted as well: the
    // limits -40 and 2000 C read 233.2 and 2273.2 in Kelvin.
    announceUnits(1, 1, 1);
    EXPECT_EQ(edit(kReflect)->text(), QStringLiteral("298.1"));
    EXPECT_EQ(edit(kReflect)->placeholderText(), QStringLiteral("233.2-2273.2"));
    EXPECT_EQ(edit(kDistance)->text(), QStringLiteral("196.9"));
    EXPECT_EQ(edit(kDistance)->placeholderText(), QStringLiteral("0.0-39370.0"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelMeter")->text(), QStringLiteral("in"));
    EXPECT_EQ(records.count(), 0) << "a unit change sends nothing";
    // The record keeps tenths of a degree Celsius in whatever unit it is displayed, so repeated
    // unit changes cannot wear the value down.
    EXPECT_EQ(bar->measureParam().reflect_temp, 250);

    // Empty edits stay empty.
    bar->resetParams();
    // The bar still holds the record after a reset, so a refill that did not look for empty edits
    // would bring 25.00 and 5.00 back. Hints and unit labels do follow the change.
    announceUnits(0, 0, 2);
    EXPECT_TRUE(edit(kReflect)->text().isEmpty());
    EXPECT_TRUE(edit(kDistance)->text().isEmpty());
    EXPECT_EQ(edit(kDistance)->placeholderText(), QStringLiteral("0.0-1000.0"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelMeter")->text(), QStringLiteral("m"));
}

// With a unit outside 0 to 2 there is no conversion to store by, so the fields keep 250 and 50.
// The signals still go out: one record for each entry, plus the distance signal for the second.
TEST_F(ParamBar, UnknownUnitStoresNothingButEmits)
{
    showRecord(baseRecord());
    announceUnits(7, 7, 1);
    QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
    QSignalSpy distances(bar.get(), &InfraredParamBar::sglVideoDistanceChanged);
    enterText(edit(kReflect), QStringLiteral("30"));
    enterText(edit(kDistance), QStringLiteral("7"));
    EXPECT_EQ(records.count(), 2);
    EXPECT_EQ(distances.count(), 1);
    EXPECT_EQ(bar->measureParam().reflect_temp, 250);
    EXPECT_EQ(bar->measureParam().distance, 50);
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelMeter")->text(), QStringLiteral("m"));
}

TEST_F(ParamBar, ResetLeavesAnEmptyDisabledBar)
{
    showRecord(baseRecord(), QStringLiteral("KAW663"));
    bar->resetParams();
    auto *values = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivity");
    auto *materials = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivityType");
    EXPECT_FALSE(values->isHidden());
    EXPECT_TRUE(materials->isHidden());
    // This is the list's value after a reset and not the record's emissivity, which is 95.
    EXPECT_EQ(values->currentText(), QStringLiteral("0.98"));
    // Only three edits are checked for being empty; the rows of the other two are hidden as a
    // whole further down. All five have to be disabled, though.
    for (const char *name : {kDistance, kReflect, kHumidity})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
    for (const char *name : {kDistance, kReflect, kHumidity, kAtmos, kOptics})
        EXPECT_FALSE(edit(name)->isEnabled()) << name;
    EXPECT_FALSE(values->isEnabled());
    EXPECT_FALSE(materials->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(bar.get(), "radio_norm")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(bar.get(), "radio_custom")->isChecked());
    EXPECT_TRUE(child<QFrame>(bar.get(), "irpb_AtmosTransmissivityFrame")->isHidden());
    EXPECT_TRUE(child<QFrame>(bar.get(), "irpb_LightTransmissivityFrame")->isHidden());
    // The record stays, and the lists no longer act.
    EXPECT_EQ(bar->measureParam().distance, 50);
    QSignalSpy records(bar.get(), &InfraredParamBar::sglMeasureParamChange);
    // Changes the selection from code, which also gets past the disabled state that would stop a
    // user, so the silence has to come from the bar itself.
    values->setCurrentIndex(10);
    EXPECT_EQ(records.count(), 0);
}

// The button's checked state, the visibility of the rows and isFolded() have to agree after a
// click; a second click brings the rows back.
TEST_F(ParamBar, FoldButtonHidesAndShowsTheRows)
{
    auto *fold = child<QPushButton>(bar.get(), "btnFold");
    auto *rows = child<QFrame>(bar.get(), "irpb_FunctionFrame");
    EXPECT_FALSE(fold->isChecked());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(rows->isHidden());
    EXPECT_TRUE(fold->isChecked());
    EXPECT_TRUE(bar->isFolded());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(rows->isHidden());
    EXPECT_FALSE(fold->isChecked());
}

TEST_F(ParamBar, VideoPageEntryPoints)
{
    bar->hideImageOnlyFields();
    EXPECT_TRUE(child<QLabel>(bar.get(), "irpb_labelEmissivityType")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(bar.get(), "radio_norm")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(bar.get(), "radio_custom")->isHidden());

    auto *values = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivity");
    auto *row = child<QFrame>(bar.get(), "irpb_FullImageDistanceFrame");
    // Starts from a bar with everything disabled, so that the edits enabled further down can only
    // be the work of setDistanceEnabled.
    bar->resetParams();
    // In spite of its name this call also switches the list of emissivity values, together with
    // the frame drawn around the distance row.
    bar->setDistanceEnabled(false);
    EXPECT_FALSE(values->isEnabled());
    EXPECT_FALSE(edit(kDistance)->isEnabled());
    EXPECT_EQ(
        row->styleSheet(),
        QStringLiteral("QFrame#irpb_FullImageDistanceFrame{background-color: transparent;border: none;}"));
    bar->setDistanceEnabled(true);
    EXPECT_TRUE(values->isEnabled());
    EXPECT_TRUE(edit(kDistance)->isEnabled());
    EXPECT_EQ(row->styleSheet(),
              QStringLiteral("QFrame#irpb_FullImageDistanceFrame{background-color:rgba(51,51,51,1);"
                             "border: 1px solid rgba(153,153,153,1);}"));

    // A stream's values: emissivity and distance reach the video page on their own signals.
    IMAGE_MEASURE_PARAM stream;
    stream.emiss = 95;
    stream.distance = 30;
    bar->setMeasureParam(stream, QStringLiteral("KAW663"));
    QSignalSpy emiss(bar.get(), &InfraredParamBar::sglVideoEmissChanged);
    QSignalSpy distance(bar.get(), &InfraredParamBar::sglVideoDistanceChanged);
    // The Down key moves the list one entry on, from 0.95 to 0.96, and the signal carries
    // hundredths, hence 96. The list must be enabled by now to take the key.
    QTest::keyClick(values, Qt::Key_Down);
    // KAW663 counts hundredths of a metre, so 2.5 m arrives as 250.
    enterText(edit(kDistance), QStringLiteral("2.5"));
    ASSERT_EQ(emiss.count(), 1);
    EXPECT_EQ(emiss.last().at(0).toInt(), 96);
    ASSERT_EQ(distance.count(), 1);
    EXPECT_EQ(distance.last().at(0).toInt(), 250);
}

// A live camera hands the same record over with every picture: nothing is styled anew
// until a row's state changes.
TEST_F(ParamBar, UnchangedRecordsRestyleNothing)
{
    // An event filter that only counts: returning false passes each event on to its widget, so the
    // watching does not alter how the bar behaves.
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    } changes;
    IMAGE_MEASURE_PARAM p = baseRecord();
    // The first display styles the rows, so it is done before the filters are installed and does
    // not count.
    showRecord(p, QStringLiteral("KAW663"));
    auto *row = child<QFrame>(bar.get(), "irpb_FullImageDistanceFrame");
    const QString active = row->styleSheet();
    const QString distance = edit(kDistance)->text();
    // A filter sees only the events of the objects it is installed on, hence one on each widget
    // below the bar at any depth.
    for (QWidget *w : bar->findChildren<QWidget *>())
        w->installEventFilter(&changes);
    for (int frame = 0; frame < 25; ++frame)
        bar->setMeasureParam(p, QStringLiteral("KAW663"));
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(row->styleSheet(), active);
    EXPECT_EQ(edit(kDistance)->text(), distance);
    EXPECT_FALSE(distance.isEmpty());

    // The counter-check: a real change of state does reach the filters, so the zero above is not
    // just a filter that never fires.
    bar->setParamEnabled(false, 0);
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(row->styleSheet(),
              QStringLiteral("QFrame#irpb_FullImageDistanceFrame{background-color: transparent;border: none;}"));
}

TEST_F(ParamBar, TextsFromTextIds)
{
    auto *title = child<QLabel>(bar.get(), "irpb_labelTitle");
    EXPECT_EQ(title->text(), QStringLiteral("Measurement parameters"));
    EXPECT_EQ(title->toolTip(), QStringLiteral("Measurement parameters"));
    // The atmospheric-temperature row keeps its historical text ID.
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelAtmosTransmissivity")->toolTip(),
              QStringLiteral("Atmospheric temperature"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelReflectTemper")->toolTip(),
              QStringLiteral("Reflected temperature"));
    EXPECT_EQ(child<QLabel>(bar.get(), "irpb_labelMeterPercentage")->text(), QStringLiteral("%"));
    auto *materials = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivityType");
    // Stops the test if the list is shorter or longer, since the last entry is then read by its
    // index 20.
    ASSERT_EQ(materials->count(), 21);
    EXPECT_EQ(materials->itemText(0), QStringLiteral("Water"));
    EXPECT_EQ(materials->itemText(20), QStringLiteral("Soil"));
    EXPECT_EQ(edit(kHumidity)->placeholderText(), QStringLiteral("0-100"));
    EXPECT_EQ(edit(kOptics)->placeholderText(), QStringLiteral("0-100"));
    // Seven characters are enough for the upper limit in Fahrenheit with two decimals, "3632.00".
    EXPECT_EQ(edit(kReflect)->maxLength(), 7);
}

} // namespace
