// The analysis object editor: every entry field in every unit (accepted ends,
// first refused values, conversions with truncation, refilled text), fields
// that were only passed through, emissivity by material and by value, the
// name's length, the alarm types, the ways out of the dialog and its form.

#include "editorstestsupport.h"

#include "UI/ImageAnalyse/ianalyseobjectedit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Fixes the widget class to QLineEdit, so the tests can address an entry by its object name alone;
// list() does the same for the combo boxes.
QLineEdit *edit(const QWidget *dialog, const char *name)
{
    return child<QLineEdit>(dialog, name);
}

QComboBox *list(const QWidget *dialog, const char *name)
{
    return child<QComboBox>(dialog, name);
}

// One row of the entry test: a text typed into one entry under one unit, and what the record and
// the entry hold afterwards. For example, "warm" typed as a reflected temperature in Kelvin is
// refused, so the record stays at 253 tenths and the entry shows 25.3 + 273.15 = 298.45.
struct EntryCase
{
    // Object name of the entry; storedOf() maps the same name to the record field it writes.
    const char *edit;
    // 0, 1 and 2 stand for Celsius, Kelvin and Fahrenheit in the temperature entries, and for
    // metres, inches and yards in the distance entry.
    int unit; // temperature or distance unit, as the edit needs
    const char *typed;
    // Always in tenths of a metre or of a degree Celsius, whatever unit the text was typed in.
    int stored; // the record's field afterwards
    // An accepted text stays as typed, even where the record holds less: 100.04 stays in the entry
    // while 1000 tenths are stored. Only a refused text is replaced.
    const char *shown;
};

// Picks the record field that an entry writes. The low threshold has no test of its own: every
// name not matched above ends there, so an entry added to the tables needs its own branch before
// the last return.
int storedOf(const Analyser_T &a, const std::string &edit)
{
    if (edit == "editAOEDistance")
        return a.distance;
    if (edit == "editAOEReflex")
        return a.reflect_temp;
    if (edit == "editAOEHTemper")
        return a.alarm_maxt;
    return a.alarm_min;
}

// Each row gets its own dialog and a fresh sample, so no row sees the text of another. The rows
// pin down two kinds of conversion: Celsius is rounded to tenths (21.46 gives 215), while
// converted units are cut towards zero (100 F is 37.78 C and gives 377; 233.2 K is -39.95 C and
// gives -399).
TEST(ObjectEditEntries, AcceptedEndsRefusedValuesAndConversionsByUnit)
{
    // The sample holds 5.0 m, reflected 25.3 C, thresholds 60.0 C and 10.0 C;
    // refused text is replaced by these, shown with two decimals.
    const EntryCase cases[] = {
        // Metres: 0.0 to 100.0, typed tenths; 100.04 reads as 100.0.
        {"editAOEDistance", 0, "100.04", 1000, "100.04"},
        {"editAOEDistance", 0, "100.1", 50, "5.00"},
        {"editAOEDistance", 0, "0", 0, "0"},
        {"editAOEDistance", 0, "-0.1", 50, "5.00"},
        {"editAOEDistance", 0, "abc", 50, "5.00"},
        {"editAOEDistance", 0, "", 50, "5.00"},
        // Inches: 3937 in is 99.9998 m, stored truncated as 999 tenths.
        {"editAOEDistance", 1, "3937", 999, "3937"},
        {"editAOEDistance", 1, "3937.1", 50, "196.85"},
        {"editAOEDistance", 1, "100", 25, "100"},
        // Yards: 109.4 yd is 100.035 m.
        {"editAOEDistance", 2, "109.4", 1000, "109.4"},
        {"editAOEDistance", 2, "109.5", 50, "5.47"},
        {"editAOEDistance", 2, "10", 91, "10"},
        // Celsius: -40.0 to 2000.0.
        {"editAOEReflex", 0, "2000", 20000, "2000"},
        {"editAOEReflex", 0, "-40", -400, "-40"},
        {"editAOEReflex", 0, "2000.1", 253, "25.30"},
        {"editAOEReflex", 0, "-40.1", 253, "25.30"},
        {"editAOEReflex", 0, "21.46", 215, "21.46"},
        // Fahrenheit: -40.0 to 3632.0; 100 F is 37.78 C, stored truncated.
        {"editAOEReflex", 2, "3632", 20000, "3632"},
        {"editAOEReflex", 2, "3632.1", 253, "77.54"},
        {"editAOEReflex", 2, "100", 377, "100"},
        {"editAOEReflex", 2, "-40", -400, "-40"},
        {"editAOEReflex", 2, "-40.1", 253, "77.54"},
        // Kelvin: 233.2 to 2273.2; 233.15 reads as 233.1 and is refused.
        {"editAOEReflex", 1, "233.2", -399, "233.2"},
        {"editAOEReflex", 1, "233.15", 253, "298.45"},
        {"editAOEReflex", 1, "2273.2", 20000, "2273.2"},
        {"editAOEReflex", 1, "2273.3", 253, "298.45"},
        {"editAOEReflex", 1, "warm", 253, "298.45"},
        // The thresholds read as the reflected temperature, each into its own field.
        {"editAOEHTemper", 0, "2000", 20000, "2000"},
        {"editAOEHTemper", 1, "233.15", 600, "333.15"},
        {"editAOEHTemper", 2, "212", 1000, "212"},
        {"editAOELTemper", 2, "100", 377, "100"},
        {"editAOELTemper", 2, "abc", 100, "50.00"},
        {"editAOELTemper", 0, "-40.1", 100, "10.00"},
    };
    // The expected refill texts, such as 196.85 and 77.54, are written with two decimals and
    // depend on this setting.
    HeldSetting precision("precision_level", 2);
    for (const EntryCase &c : cases) {
        const std::string name = c.edit;
        SCOPED_TRACE(name + " unit " + std::to_string(c.unit) + " '" + c.typed + "'");
        // The unit number of a row belongs to one of the two settings only; the other is held at 0
        // so that a row does not depend on the settings of the machine. The comparison is by
        // content because name is a std::string.
        const bool distance = name == "editAOEDistance";
        // Both units are set before the dialog is constructed, so its texts and limits start out
        // in the unit under test.
        HeldSetting temperatureUnit("temperature_unit", distance ? 0 : c.unit);
        HeldSetting distanceUnit("distance_unit", distance ? c.unit : 0);
        IAnalyseObjectEdit dialog;
        const Analyser_T sample = sampleObject();
        dialog.setAnalyseParam(sample);
        QLineEdit *entry = edit(&dialog, c.edit);
        // A threshold entry is enabled only by an alarm type that uses it, so this also requires
        // the sample to have both alarms on. Keys sent to a disabled entry would change nothing,
        // and the refused rows would then pass without testing anything.
        ASSERT_TRUE(entry->isEnabled());
        enterText(entry, QString::fromLatin1(c.typed));
        const Analyser_T after = dialog.getAnalyseParam();
        EXPECT_EQ(storedOf(after, name), c.stored);
        EXPECT_EQ(entry->text(), QString::fromLatin1(c.shown));
        // The other fields keep their values.
        for (const char *other : {"editAOEDistance", "editAOEReflex", "editAOEHTemper", "editAOELTemper"}) {
            // The edited entry is skipped, as its field was compared above. The other three must
            // equal the sample, which catches an entry that writes into a neighbour's field.
            if (name != other) {
                EXPECT_EQ(storedOf(after, other), storedOf(sample, other)) << other;
            }
        }
    }
}

// An entry may show less than the record holds, so finishing it without an edit must not read the
// text back. If it did, 253 would become 250 and 54 would become 50 merely by tabbing through the
// dialog.
TEST(ObjectEditEntries, FieldsPassedThroughKeepTheirStoredValues)
{
    // Precision 0 shows 25.3 C as 25 and 5.46 m as 5; leaving the fields or
    // pressing Return in them without typing keeps 25.3 C and 5.4 m.
    HeldSetting precision("precision_level", 0);
    HeldSetting temperatureUnit("temperature_unit", 0);
    HeldSetting distanceUnit("distance_unit", 0);
    IAnalyseObjectEdit dialog;
    Analyser_T sample = sampleObject();
    sample.distance = 54;
    // 60.5 C without decimals is shown as 61, so writing the text back would raise the threshold
    // to 610.
    sample.alarm_maxt = 605;
    dialog.setAnalyseParam(sample);
    EXPECT_EQ(edit(&dialog, "editAOEReflex")->text(), QStringLiteral("25"));
    EXPECT_EQ(edit(&dialog, "editAOEDistance")->text(), QStringLiteral("5"));
    EXPECT_EQ(edit(&dialog, "editAOEHTemper")->text(), QStringLiteral("61"));
    for (const char *name :
         {"editAOEName", "editAOEDistance", "editAOEReflex", "editAOEHTemper", "editAOELTemper"}) {
        // Losing the focus and pressing Return both finish an entry, so each one is finished in
        // both ways.
        leaveEdit(edit(&dialog, name));
        QTest::keyClick(edit(&dialog, name), Qt::Key_Return);
    }
    // Compared once after all five entries, as the whole record has to survive the entire pass.
    expectSameRecord(dialog.getAnalyseParam(), sample);

    // Typing the shown text stores it.
    enterText(edit(&dialog, "editAOEReflex"), QStringLiteral("25"));
    // The typed text equals the one shown before, so comparing texts would miss this edit. What
    // counts is that the user typed: 25 becomes 250 tenths in place of 253.
    EXPECT_EQ(dialog.getAnalyseParam().reflect_temp, 250);
}

// The hints and unit labels expected for one pair of unit settings.
struct UnitCase
{
    int temperatureUnit;
    int distanceUnit;
    const char *temperaturePlaceholder;
    const char *distancePlaceholder;
    // Held as UTF-8 because of signs such as ℃; the test reads these strings with fromUtf8, as
    // fromLatin1 would split each sign into several characters.
    const char *temperatureLabel;
    const char *distanceLabel;
};

// The hints are the limits converted and rounded to one decimal: 2000 C is 3632.0 F, -40 C is
// 233.15 K and shown as 233.2, and 100 m is 109.36 yd and shown as 109.4. The same ends are typed
// in the entry test above, so hint and check have to change together.
TEST(ObjectEditForm, PlaceholdersShowTheRangesThatAreAccepted)
{
    const UnitCase cases[] = {
        {0, 0, "-40.0-2000.0", "0.0-100.0", "℃", "m"},
        {1, 1, "233.2-2273.2", "0.0-3937.0", "K", "in"},
        {2, 2, "-40.0-3632.0", "0.0-109.4", "℉", "yd"},
    };
    for (const UnitCase &c : cases) {
        SCOPED_TRACE(c.temperatureUnit);
        HeldSetting temperatureUnit("temperature_unit", c.temperatureUnit);
        HeldSetting distanceUnit("distance_unit", c.distanceUnit);
        // No record is set here: the hints and labels have to be right from construction on.
        IAnalyseObjectEdit dialog;
        for (const char *name : {"editAOEReflex", "editAOEHTemper", "editAOELTemper"})
            EXPECT_EQ(edit(&dialog, name)->placeholderText(), QString::fromUtf8(c.temperaturePlaceholder));
        EXPECT_EQ(edit(&dialog, "editAOEDistance")->placeholderText(),
                  QString::fromUtf8(c.distancePlaceholder));
        for (const char *name : {"labelUnit1", "labelUnit2", "labelUnit3"})
            EXPECT_EQ(child<QLabel>(&dialog, name)->text(), QString::fromUtf8(c.temperatureLabel));
        EXPECT_EQ(child<QLabel>(&dialog, "labelMeter")->text(), QString::fromUtf8(c.distanceLabel));
    }
}

// Gives each test a dialog of its own, since googletest builds a new fixture object for every
// test. That matters here because several results depend on which list item was current before.
class ObjectEdit : public ::testing::Test
{
protected:
    QRadioButton *radio(const char *name) const { return child<QRadioButton>(&dialog, name); }
    QComboBox *values() const { return list(&dialog, "boxAOEEmissivity"); }
    // Item i of this list is stored as emiss_type i + 1, because type 0 means a custom value:
    // index 13 is type 14.
    QComboBox *materials() const { return list(&dialog, "boxAOEEmissivityType"); }

    IAnalyseObjectEdit dialog;
};

// The emissivity is taken from the table when the material list changes its current item. Loading
// a record moves the list, so a type other than the first replaces the stored value, while the
// first one leaves the list where it was and the value untouched.
TEST_F(ObjectEdit, MaterialsOtherThanTheFirstTakeTheirEmissivityFromTheTable)
{
    Analyser_T a = sampleObject();
    a.emiss_type = 4;
    // Differs on purpose from the 0.95 of this material, so the result shows which of the two was
    // used.
    a.emiss = 12;
    dialog.setAnalyseParam(a);
    EXPECT_TRUE(radio("btnAOENormal")->isChecked());
    // The dialog is not shown in this test, so isVisible() would be false for both lists.
    // isHidden() tells which one was hidden explicitly.
    EXPECT_FALSE(materials()->isHidden());
    EXPECT_TRUE(values()->isHidden());
    EXPECT_EQ(materials()->currentText(), QStringLiteral("Black aluminium"));
    EXPECT_EQ(materials()->toolTip(), QStringLiteral("Black aluminium"));
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 95);
    EXPECT_EQ(dialog.getAnalyseParam().emiss_type, 4);

    // Water is the list's current item already: the record keeps its own value.
    IAnalyseObjectEdit fresh;
    // A second dialog is needed because the list of the first now stands on index 3; going back to
    // water there would be a change of the list.
    a.emiss_type = 1;
    a.emiss = 12;
    fresh.setAnalyseParam(a);
    EXPECT_EQ(list(&fresh, "boxAOEEmissivityType")->currentText(), QStringLiteral("Water"));
    // The table holds 0.96 for water, so 12 proves that the table was not consulted.
    EXPECT_EQ(fresh.getAnalyseParam().emiss, 12);
    EXPECT_EQ(fresh.getAnalyseParam().emiss_type, 1);
}

// Clicking a radio button writes nothing by itself. It preselects the matching item in the other
// list, and the record follows only if that moves the list to a different item.
TEST_F(ObjectEdit, StandardAndCustomOnlyPreselectAnItem)
{
    Analyser_T a = sampleObject();
    a.emiss = 96;
    dialog.setAnalyseParam(a);
    EXPECT_TRUE(radio("btnAOEDefine")->isChecked());
    EXPECT_EQ(values()->currentText(), QStringLiteral("0.96"));
    EXPECT_TRUE(materials()->isHidden());

    // 0.96 is water, already the current material: the record stays custom 0.96.
    QTest::mouseClick(radio("btnAOENormal"), Qt::LeftButton);
    EXPECT_TRUE(values()->isHidden());
    EXPECT_FALSE(materials()->isHidden());
    EXPECT_EQ(materials()->currentText(), QStringLiteral("Water"));
    // Type 0 is still custom although Standard is the button now checked.
    EXPECT_EQ(dialog.getAnalyseParam().emiss_type, 0);
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 96);

    // The user picks copper plate (index 13, 0.06).
    chooseItem(materials(), 13);
    EXPECT_EQ(dialog.getAnalyseParam().emiss_type, 14);
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 6);
    EXPECT_EQ(materials()->toolTip(), QStringLiteral("Copper plate"));

    // Custom preselects 0.06, a change of the list: custom 6.
    QTest::mouseClick(radio("btnAOEDefine"), Qt::LeftButton);
    // The value list stood on 0.96 and moves to 0.06, so this click does write the record, unlike
    // the first click on Standard.
    EXPECT_EQ(values()->currentText(), QStringLiteral("0.06"));
    EXPECT_EQ(dialog.getAnalyseParam().emiss_type, 0);
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 6);

    // A value without a material: Standard falls back to the first one.
    chooseItem(values(), 49);
    // The value list starts at 0.01, so index 49 is 0.50 and is stored as 50 hundredths.
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 50);
    QTest::mouseClick(radio("btnAOENormal"), Qt::LeftButton);
    // No material has 0.50. The list moves from copper plate at index 13 to index 0, which is a
    // change, so type 1 and its 96 are stored. At the first click the list was at index 0 already
    // and the record stayed as it was.
    EXPECT_EQ(materials()->currentIndex(), 0);
    EXPECT_EQ(dialog.getAnalyseParam().emiss_type, 1);
    EXPECT_EQ(dialog.getAnalyseParam().emiss, 96);
}

// The entry cuts what it shows, but the record must lose characters only through an edit.
TEST_F(ObjectEdit, NamesHoldAtMostTenCharacters)
{
    Analyser_T a = sampleObject();
    a.name = QStringLiteral("Transformer12");
    dialog.setAnalyseParam(a);
    QLineEdit *name = edit(&dialog, "editAOEName");
    EXPECT_EQ(name->text(), QStringLiteral("Transforme"));
    leaveEdit(name);
    EXPECT_EQ(dialog.getAnalyseParam().name, QStringLiteral("Transformer12")) << "not edited, kept whole";

    enterText(name, QStringLiteral("ABCDEFGHIJKL"));
    // Twelve characters were typed; the entry ignores the last two.
    EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(dialog.getAnalyseParam().name, QStringLiteral("ABCDEFGHIJ"));

    // An empty name is accepted and stored, whereas an empty number is refused and refilled.
    enterText(name, QString());
    EXPECT_TRUE(dialog.getAnalyseParam().name.isEmpty());
}

// The type is both the index in the alarm list and the stored value; the flags tell which
// threshold entries it enables.
struct AlarmCase
{
    int type;
    bool high;
    bool low;
};

// Switching an alarm off disables its entry but must not clear its threshold, so the value is
// there again when the alarm is switched back on.
TEST_F(ObjectEdit, AlarmTypesEnableTheirThresholdsAndKeepBothValues)
{
    const AlarmCase cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    Analyser_T a = sampleObject();
    // Starting at 0 makes every step of the table a real change of the list; type 0 comes last and
    // is reached from 3.
    a.alarm_type = 0;
    dialog.setAnalyseParam(a);
    EXPECT_FALSE(edit(&dialog, "editAOEHTemper")->isEnabled());
    EXPECT_FALSE(edit(&dialog, "editAOELTemper")->isEnabled());
    for (const AlarmCase &c : cases) {
        SCOPED_TRACE(c.type);
        chooseItem(list(&dialog, "boxAOEAlarm"), c.type);
        EXPECT_EQ(dialog.getAnalyseParam().alarm_type, c.type);
        EXPECT_EQ(edit(&dialog, "editAOEHTemper")->isEnabled(), c.high);
        EXPECT_EQ(edit(&dialog, "editAOELTemper")->isEnabled(), c.low);
        EXPECT_EQ(dialog.getAnalyseParam().alarm_maxt, 600);
        EXPECT_EQ(dialog.getAnalyseParam().alarm_min, 100);
    }
    // The last case chose item 0, and the tooltip has to follow the current item.
    EXPECT_EQ(list(&dialog, "boxAOEAlarm")->toolTip(), QStringLiteral("No alarm"));
}

TEST_F(ObjectEdit, LabelPositionAndHumidityFollowTheLists)
{
    dialog.setAnalyseParam(sampleObject());
    EXPECT_EQ(list(&dialog, "boxAOEPos")->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(list(&dialog, "boxAOEHumidity")->currentText(), QStringLiteral("40%"));
    chooseItem(list(&dialog, "boxAOEPos"), 1);
    // The humidity list begins at 0%, so its index is the percentage and is stored unchanged.
    chooseItem(list(&dialog, "boxAOEHumidity"), 42);
    EXPECT_EQ(dialog.getAnalyseParam().show_type, 1);
    EXPECT_EQ(list(&dialog, "boxAOEPos")->toolTip(), QStringLiteral("Above"));
    EXPECT_EQ(dialog.getAnalyseParam().humidity, 42);
}

// Loading must not turn a missing selection into a stored value. With the index + 1 rule of the
// materials, -1 would become type 0 and silently make the object a custom one.
TEST_F(ObjectEdit, ValuesNoListHoldsAreKept)
{
    // Only a damaged file carries these: the lists show no item and the record keeps them.
    Analyser_T a = sampleObject();
    // The lists hold 5, 21, 101 and 4 items, so each of these four values lies past the end of its
    // list.
    a.show_type = 7;
    a.emiss_type = 30;
    a.humidity = 150;
    a.alarm_type = 9;
    dialog.setAnalyseParam(a);
    EXPECT_EQ(list(&dialog, "boxAOEPos")->currentIndex(), -1);
    EXPECT_EQ(materials()->currentIndex(), -1);
    EXPECT_EQ(list(&dialog, "boxAOEHumidity")->currentIndex(), -1);
    EXPECT_EQ(list(&dialog, "boxAOEAlarm")->currentIndex(), -1);
    // An unknown alarm type enables no high threshold, yet the record keeps its value.
    EXPECT_FALSE(edit(&dialog, "editAOEHTemper")->isEnabled());
    expectSameRecord(dialog.getAnalyseParam(), a);
}

// A way of leaving the dialog, either a button's object name or the word Escape, with the result
// it must give.
struct ExitCase
{
    const char *how;
    int result;
};

// Callers can tell a confirmed edit from an abandoned one by this result alone: 1 and 0 are the
// values of QDialog::Accepted and QDialog::Rejected.
TEST(ObjectEditExit, ConfirmGivesOneOtherWaysOutZero)
{
    const ExitCase cases[] = {{"btnAOEConfirm", 1}, {"btnAOECancel", 0}, {"btnAOEClose", 0}, {"Escape", 0}};
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(c.how);
        IAnalyseObjectEdit dialog;
        const Analyser_T sample = sampleObject();
        dialog.setAnalyseParam(sample);
        const int result = execWhile(dialog, [&] {
            // Compared as std::string, because == on two character pointers would compare
            // addresses.
            if (std::string(c.how) == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(&dialog, c.how), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.result);
        // Nothing was touched: the record comes back as it went in.
        expectSameRecord(dialog.getAnalyseParam(), sample);
    }
}

// QDialog passes a Return that reaches it on to its default button, so an entry that let the key
// through would close the dialog in the middle of an edit.
TEST(ObjectEditExit, ReturnInAnEntryFinishesItWithoutClosingTheDialog)
{
    HeldSetting temperatureUnit("temperature_unit", 0);
    IAnalyseObjectEdit dialog;
    dialog.setAnalyseParam(sampleObject());
    // Starts as false, so the check below also fails if the callback never runs.
    bool openAfterReturn = false;
    const int result = execWhile(dialog, [&] {
        enterText(edit(&dialog, "editAOEReflex"), QStringLiteral("30"));
        // Read before Confirm is clicked, since afterwards the dialog is closed in either case.
        openAfterReturn = dialog.isVisible();
        QTest::mouseClick(child<QPushButton>(&dialog, "btnAOEConfirm"), Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterReturn);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.getAnalyseParam().reflect_temp, 300);
}

TEST(ObjectEditForm, FramelessFormWithItsTextsAndSizes)
{
    HeldSetting precision("precision_level", 1);
    HeldSetting temperatureUnit("temperature_unit", 0);
    HeldSetting distanceUnit("distance_unit", 0);
    IAnalyseObjectEdit dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.size(), QSize(460, 500));
    EXPECT_EQ(dialog.maximumSize(), QSize(509, 507));
    EXPECT_EQ(child<QLabel>(&dialog, "labelAOETitle")->text(), QStringLiteral("Analysis object setting"));
    EXPECT_EQ(child<QLabel>(&dialog, "labelAOEName")->text(), QStringLiteral("Object name"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnAOEConfirm")->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnAOECancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child<QRadioButton>(&dialog, "btnAOENormal")->text(), QStringLiteral("Standard"));
    EXPECT_EQ(child<QLabel>(&dialog, "labelAOEHTemper")->toolTip(), QStringLiteral("High temp"));
    EXPECT_EQ(child<QFrame>(&dialog, "horizontalLine")->size(), QSize(440, 1));
    EXPECT_EQ(edit(&dialog, "editAOEName")->maxLength(), 10);
    for (const char *name : {"editAOEDistance", "editAOEReflex", "editAOEHTemper", "editAOELTemper"}) {
        // Seven characters are just enough for the widest limits with two decimals, such as
        // 2000.00 or 3937.00.
        EXPECT_EQ(edit(&dialog, name)->maxLength(), 7) << name;
        EXPECT_EQ(edit(&dialog, name)->size(), QSize(120, 24)) << name;
    }
    // Runs parallel to the names below. The alarm list has to stay last, because the size check in
    // the loop leaves out index 4.
    const int counts[] = {5, 100, 21, 101, 4};
    const char *lists[] = {"boxAOEPos", "boxAOEEmissivity", "boxAOEEmissivityType", "boxAOEHumidity",
                           "boxAOEAlarm"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list(&dialog, lists[i])->count(), counts[i]) << lists[i];
        // The alarm list widens for its longest item; the others hold theirs in 120 px.
        if (i < 4)
            EXPECT_EQ(list(&dialog, lists[i])->size(), QSize(120, 24)) << lists[i];
    }
    {
        QComboBox *alarm = list(&dialog, "boxAOEAlarm");
        EXPECT_EQ(alarm->height(), 24);
        EXPECT_GE(alarm->width(), 120);
        // Every item fits the field the style leaves beside the arrow.
        QStyleOptionComboBox option;
        // initFrom() copies only the general widget state. The frame flag belongs to the combo box
        // option and is set by hand, as the style may use it to place the edit field.
        option.initFrom(alarm);
        option.frame = alarm->hasFrame();
        const QRect field =
            alarm->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, alarm);
        for (int i = 0; i < alarm->count(); ++i)
            EXPECT_LE(alarm->fontMetrics().horizontalAdvance(alarm->itemText(i)), field.width())
                << alarm->itemText(i).toStdString();
    }
    // Item i is (i + 1) / 100, so the 100 items end at 1.00 and there is no item for zero.
    EXPECT_EQ(list(&dialog, "boxAOEEmissivity")->itemText(0), QStringLiteral("0.01"));
    EXPECT_EQ(list(&dialog, "boxAOEEmissivity")->itemText(99), QStringLiteral("1.00"));
    EXPECT_EQ(list(&dialog, "boxAOEHumidity")->itemText(100), QStringLiteral("100%"));
    EXPECT_EQ(list(&dialog, "boxAOEAlarm")->itemText(3), QStringLiteral("High  +Low  temp. alarm"));

    // Rendered as a user sees a rectangle with a material and both alarms.
    Analyser_T a = sampleObject();
    a.emiss_type = 7;
    dialog.setAnalyseParam(a);
    dialog.show();
    // The positions compared below are final only once the window is on screen and its layout has
    // run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(artefactPath("objectedit.png")));
    // Every row fits: the last field ends above the separator.
    const QWidget *low = edit(&dialog, "editAOELTemper");
    // mapTo() gives the lower edge of the entry in dialog coordinates, whichever container the
    // entry sits in.
    EXPECT_LT(low->mapTo(&dialog, QPoint(0, low->height())).y(),
              child<QFrame>(&dialog, "horizontalLine")->y());
}

} // namespace
