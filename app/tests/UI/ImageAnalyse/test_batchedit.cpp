// The batch object editor: its defaults, ticking rows one by one and through
// the select-all box, confirm only with a ticked object, ids in ascending
// order, the report of the settings the user changed and what applying it
// writes into an object, and the rendered form with 35 objects.

#include "editorstestsupport.h"

#include "UI/ImageAnalyse/ianalyseobjectbatchedit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

using Settings = AnalyseObjectDialog::Settings;

// Objects of every kind, inserted out of id order.
QMap<qint64, Analyser_T> mixedObjects()
{
    // QMap iterates by key, so these come out as 7, 12, 25, 30 however they are inserted; the
    // tests below rely on that order.
    QMap<qint64, Analyser_T> objects;
    objects.insert(30, makeObject("L1", AnalyserLine));
    objects.insert(7, makeObject("P1", AnalyserPoint));
    objects.insert(12, makeObject("R1", AnalyserRect));
    objects.insert(25, makeObject("C1", AnalyserContour));
    return objects;
}

// Gives each test a shown dialog with the four mixed objects. The dialog member is built before
// the test body runs, so a test that depends on settings held in its body, or on an untouched
// form, builds a dialog of its own.
class BatchEdit : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test clicks into a window
    // that never appeared.
    void SetUp() override
    {
        dialog.setAnalysers(mixedObjects());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QCheckBox *selectAll() const { return child<QCheckBox>(&dialog, "boxEADSelectAll"); }
    QPushButton *confirm() const { return child<QPushButton>(&dialog, "btnAOEConfirm"); }
    // This is a click, not a set: a second call with the same id clears the tick again, which the
    // select-all steps use for 25 and 12.
    void tick(qint64 id) { clickBox(boxOf(rowOf(&dialog, id))); }

    IAnalyseObjectBatchEdit dialog;
};

// The settings are held before the dialog is built, so it starts with one decimal and Fahrenheit.
// Being declared first, they also outlive it.
TEST_F(BatchEdit, OpensWithItsDefaultsAndConfirmDisabled)
{
    HeldSetting precision("precision_level", 1);
    HeldSetting temperatureUnit("temperature_unit", 2);
    IAnalyseObjectBatchEdit fresh;
    const Analyser_T d = fresh.getAnalyseParam();
    EXPECT_EQ(d.show_type, 1);
    // Emissivity is kept in hundredths: 98 here is the 0.98 that the box shows below.
    EXPECT_EQ(d.emiss, 98);
    EXPECT_EQ(d.emiss_type, 0);
    EXPECT_EQ(d.distance, 0);
    EXPECT_EQ(d.humidity, 0);
    EXPECT_EQ(d.reflect_temp, 0);
    EXPECT_EQ(d.alarm_type, 0);
    EXPECT_EQ(child<QComboBox>(&fresh, "boxAOEPos")->currentText(), QStringLiteral("Above"));
    EXPECT_TRUE(child<QRadioButton>(&fresh, "btnAOEDefine")->isChecked());
    EXPECT_EQ(child<QComboBox>(&fresh, "boxAOEEmissivity")->currentText(), QStringLiteral("0.98"));
    EXPECT_TRUE(child<QComboBox>(&fresh, "boxAOEEmissivityType")->isHidden());
    EXPECT_EQ(child<QLineEdit>(&fresh, "editAOEDistance")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(child<QComboBox>(&fresh, "boxAOEHumidity")->currentText(), QStringLiteral("0%"));
    // 0 C in Fahrenheit.
    EXPECT_EQ(child<QLineEdit>(&fresh, "editAOEReflex")->text(), QStringLiteral("32.0"));
    EXPECT_EQ(child<QLineEdit>(&fresh, "editAOEHTemper")->text(), QStringLiteral("32.0"));
    EXPECT_FALSE(child<QLineEdit>(&fresh, "editAOEHTemper")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&fresh, "editAOELTemper")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&fresh, "btnAOEConfirm")->isEnabled());
    EXPECT_EQ(child<QLabel>(&fresh, "labelAOETitle")->text(), QStringLiteral("Batch analysis settings"));
    EXPECT_EQ(child<QLabel>(&fresh, "labelEADSelect")->text(), QStringLiteral("Select data objects"));
    // A null result is the expected outcome: the batch form has no name entry, in line with each
    // object keeping its own name when changes are applied.
    EXPECT_EQ(child<QLineEdit>(&fresh, "editAOEName"), nullptr);
    // A default-constructed Settings is the empty flag set. Filling the form with its defaults
    // must not count as a change, or confirming would overwrite settings the user never touched.
    EXPECT_EQ(fresh.getChangedSettings(), Settings());
}

TEST_F(BatchEdit, EveryKindIsListedInIdOrderWithItsName)
{
    EXPECT_EQ(rowIds(&dialog), (QList<qint64> {7, 12, 25, 30}));
    EXPECT_EQ(boxOf(rowOf(&dialog, 25))->text(), QStringLiteral("C1"));
    // Loading the objects ticks none of them, so the selection starts empty whatever their kind.
    for (MyCheckBox *row : rowsOf(&dialog)) {
        EXPECT_EQ(row->width(), 50);
        EXPECT_FALSE(row->isChecked());
    }
}

TEST_F(BatchEdit, SelectAllShowsAllSomeOrNone)
{
    // One click and the complete state expected after it: the mark of the select-all box, the
    // confirm button and the checked ids in ascending order.
    struct Step
    {
        qint64 tick; // 0: a click on the select-all box
        Qt::CheckState shown;
        bool confirmEnabled;
        QList<qint64> ids;
    };
    // The steps build on each other, so inserting or moving one changes what the later ones must
    // expect. Ticking 30, 7 and 25 leaves three of four rows ticked and the box partly checked; 12
    // completes the set and turns it to checked; the second click on 25 takes that row out again.
    const Step steps[] = {
        {30, Qt::PartiallyChecked, true, {30}},
        {7, Qt::PartiallyChecked, true, {7, 30}},
        {25, Qt::PartiallyChecked, true, {7, 25, 30}},
        {12, Qt::Checked, true, {7, 12, 25, 30}},
        {25, Qt::PartiallyChecked, true, {7, 12, 30}},
        // A click on the partly checked box ticks all, on the checked box clears all.
        {0, Qt::Checked, true, {7, 12, 25, 30}},
        {0, Qt::Unchecked, false, {}},
        {12, Qt::PartiallyChecked, true, {12}},
        {12, Qt::Unchecked, false, {}},
        // From unchecked a click ticks all.
        {0, Qt::Checked, true, {7, 12, 25, 30}},
    };
    int n = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        if (s.tick == 0)
            clickBox(selectAll());
        else
            tick(s.tick);
        EXPECT_EQ(selectAll()->checkState(), s.shown);
        EXPECT_EQ(confirm()->isEnabled(), s.confirmEnabled);
        EXPECT_EQ(dialog.getCheckedIds(), s.ids);
        // The rows' own marks are compared with the expected ids too, so the reported selection
        // and the visible ticks cannot drift apart unnoticed.
        for (MyCheckBox *row : rowsOf(&dialog))
            EXPECT_EQ(row->isChecked(), s.ids.contains(row->getId())) << row->getId();
    }
}

TEST_F(BatchEdit, AnImageWithoutObjectsCanOnlyBeCancelled)
{
    // With no rows there is nothing for the select-all box to tick. Its own mark still changes, so
    // the confirm button has to depend on the checked ids and not on that mark.
    IAnalyseObjectBatchEdit empty;
    empty.setAnalysers({});
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    auto *box = child<QCheckBox>(&empty, "boxEADSelectAll");
    clickBox(box);
    EXPECT_TRUE(box->isChecked()) << "the box toggles its own mark";
    EXPECT_TRUE(empty.getCheckedIds().isEmpty());
    EXPECT_FALSE(child<QPushButton>(&empty, "btnAOEConfirm")->isEnabled());
    // The click is made while the dialog runs, and the result 0 is the value of QDialog::Rejected.
    const int result = execWhile(
        empty, [&] { QTest::mouseClick(child<QPushButton>(&empty, "btnAOECancel"), Qt::LeftButton); });
    EXPECT_EQ(result, 0);
}

TEST_F(BatchEdit, ReplacingTheObjectsEmptiesTheSelection)
{
    tick(12);
    tick(30);
    QMap<qint64, Analyser_T> others;
    // Id 12 is in both sets and was ticked before the exchange. A selection carried over by id
    // would show up here as a ticked row 12, while id 30 simply disappears.
    others.insert(12, makeObject("R1", AnalyserRect));
    others.insert(40, makeObject("E1", AnalyserEllipse));
    dialog.setAnalysers(others);
    EXPECT_EQ(rowIds(&dialog), (QList<qint64> {12, 40}));
    EXPECT_TRUE(dialog.getCheckedIds().isEmpty());
    EXPECT_FALSE(confirm()->isEnabled());
    EXPECT_EQ(selectAll()->checkState(), Qt::Unchecked);
}

TEST_F(BatchEdit, ConfirmWithTickedObjectsGivesOneTheOtherWaysOutZero)
{
    // The first three are object names of buttons; "Escape" names no widget and is told apart
    // below to send a key instead.
    const char *ways[] = {"btnAOEConfirm", "btnAOECancel", "btnAOEClose", "Escape"};
    for (const char *how : ways) {
        SCOPED_TRACE(how);
        IAnalyseObjectBatchEdit batch;
        batch.setAnalysers(mixedObjects());
        batch.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&batch));
        // 25 is ticked before 7 on purpose, so that a list in click order would give 25, 7 and
        // fail the check at the end.
        clickBox(boxOf(rowOf(&batch, 25)));
        clickBox(boxOf(rowOf(&batch, 7)));
        const int result = execWhile(batch, [&] {
            // The conversion to std::string makes this a comparison of text; comparing two char
            // pointers with == would compare addresses.
            if (std::string(how) == "Escape")
                QTest::keyClick(&batch, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(&batch, how), Qt::LeftButton);
        });
        EXPECT_EQ(result, std::string(how) == "btnAOEConfirm" ? 1 : 0);
        // The selection can still be read after the dialog has closed, also after cancel, so a
        // caller has to look at the result before using the ids.
        EXPECT_EQ(batch.getCheckedIds(), (QList<qint64> {7, 25})) << "ascending, whatever the tick order";
    }
}

TEST_F(BatchEdit, NothingTouchedChangesNoObject)
{
    tick(12);
    tick(25);
    // Passing through every entry changes nothing either.
    for (const char *name : {"editAOEDistance", "editAOEReflex", "editAOEHTemper", "editAOELTemper"}) {
        leaveEdit(child<QLineEdit>(&dialog, name));
        // QLineEdit reports the end of editing on Return as well as on loss of focus, so both ways
        // are tried. Neither may mark a setting while the text is as it was.
        QTest::keyClick(child<QLineEdit>(&dialog, name), Qt::Key_Return);
    }
    const int result = execWhile(dialog, [&] { QTest::mouseClick(confirm(), Qt::LeftButton); });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(dialog.getChangedSettings(), Settings());
    // With no setting marked, applying has to hand back the object field for field, even though
    // the form shows defaults that may differ from the object's values.
    const Analyser_T object = sampleObject();
    expectSameRecord(dialog.applyChangedSettings(object), object);
}

// One user action with its expected outcome. The text in what selects the action in the loop
// below, changed holds the flags the dialog must report, and expect edits a sample object into the
// result. The lambdas capture nothing, which is what lets them convert to a plain function
// pointer.
struct TouchCase
{
    const char *what;
    Settings changed;
    // The sample object after the change was applied.
    void (*expect)(Analyser_T &);
};

// Uses no fixture because every dialog here has to be built after the units are held; the
// fixture's dialog would already exist by then.
TEST(BatchEditChanges, OnlyTheTouchedSettingsAreWritten)
{
    HeldSetting temperatureUnit("temperature_unit", 0);
    HeldSetting distanceUnit("distance_unit", 0);
    const TouchCase cases[] = {
        {"position", AnalyseObjectDialog::LabelPosition, [](Analyser_T &a) { a.show_type = 4; }},
        {"material", AnalyseObjectDialog::Emissivity | AnalyseObjectDialog::EmissivityKind,
         [](Analyser_T &a) {
             // A single click on the standard button changes two fields, the kind and the value
             // belonging to it, so both flags are expected together.
             a.emiss_type = 15;
             a.emiss = 98;
         }},
        {"distance", AnalyseObjectDialog::Distance, [](Analyser_T &a) { a.distance = 0; }},
        {"humidity", AnalyseObjectDialog::Humidity, [](Analyser_T &a) { a.humidity = 65; }},
        {"reflected", AnalyseObjectDialog::ReflectedTemperature, [](Analyser_T &a) { a.reflect_temp = 377; }},
        {"alarm", AnalyseObjectDialog::AlarmType | AnalyseObjectDialog::HighThreshold,
         [](Analyser_T &a) {
             // Thresholds are stored in tenths of a degree: the typed 85.5 becomes 855, and -40 in
             // the next case becomes -400.
             a.alarm_type = 1;
             a.alarm_maxt = 855;
         }},
        {"low", AnalyseObjectDialog::AlarmType | AnalyseObjectDialog::LowThreshold,
         [](Analyser_T &a) {
             a.alarm_type = 2;
             a.alarm_min = -400;
         }},
    };
    for (const TouchCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, since the flags of an earlier case would otherwise add to
        // those of the next.
        IAnalyseObjectBatchEdit dialog;
        dialog.setAnalysers(mixedObjects());
        const std::string what = c.what;
        if (what == "position") {
            chooseItem(child<QComboBox>(&dialog, "boxAOEPos"), 4);
        } else if (what == "material") {
            // Standard preselects skin, the material of 0.98.
            QTest::mouseClick(child<QRadioButton>(&dialog, "btnAOENormal"), Qt::LeftButton);
        } else if (what == "distance") {
            // 0 m as the default shows, but typed by the user.
            enterText(child<QLineEdit>(&dialog, "editAOEDistance"), QStringLiteral("0"));
        } else if (what == "humidity") {
            // Entry 65 must give a humidity of 65, as the list starts with 0% at the default 0.
            chooseItem(child<QComboBox>(&dialog, "boxAOEHumidity"), 65);
        } else if (what == "reflected") {
            // The outer dialog was built under unit 0, so a second one is built while unit 2 is
            // held. 100 F is 37.77... C, stored in tenths as 377: the remainder is cut off, not
            // rounded up to 378.
            HeldSetting fahrenheit("temperature_unit", 2);
            IAnalyseObjectBatchEdit inFahrenheit;
            enterText(child<QLineEdit>(&inFahrenheit, "editAOEReflex"), QStringLiteral("100"));
            Analyser_T expected = sampleObject();
            c.expect(expected);
            EXPECT_EQ(inFahrenheit.getChangedSettings(), c.changed);
            expectSameRecord(inFahrenheit.applyChangedSettings(sampleObject()), expected);
            // Skips the common checks at the end of the loop, which look at the outer dialog that
            // this case left untouched.
            continue;
        } else if (what == "alarm") {
            // Choosing the alarm type must come before typing: the thresholds start out disabled,
            // and type 1 opens only the high one. The 5 typed into the low entry must therefore
            // leave LowThreshold out of the report.
            chooseItem(child<QComboBox>(&dialog, "boxAOEAlarm"), 1);
            enterText(child<QLineEdit>(&dialog, "editAOEHTemper"), QStringLiteral("85.5"));
            // Disabled, the low threshold takes no typing.
            enterText(child<QLineEdit>(&dialog, "editAOELTemper"), QStringLiteral("5"));
        } else if (what == "low") {
            chooseItem(child<QComboBox>(&dialog, "boxAOEAlarm"), 2);
            // A refused entry marks nothing.
            enterText(child<QLineEdit>(&dialog, "editAOELTemper"), QStringLiteral("-41"));
            // Choosing the alarm type has set its own flag already; the refused -41 must not add
            // LowThreshold. The next entry, -40, is accepted and does.
            EXPECT_EQ(dialog.getChangedSettings(), Settings(AnalyseObjectDialog::AlarmType));
            enterText(child<QLineEdit>(&dialog, "editAOELTemper"), QStringLiteral("-40"));
        }
        EXPECT_EQ(dialog.getChangedSettings(), c.changed);
        // The expectation starts from the same sample object and changes only the fields of this
        // case, so any other field written by the dialog makes the comparison fail.
        Analyser_T expected = sampleObject();
        c.expect(expected);
        // Name, kind, points, results and the average threshold stay the object's own.
        expectSameRecord(dialog.applyChangedSettings(sampleObject()), expected);
    }
}

TEST(BatchEditForm, ThirtyFiveObjectsRendered)
{
    HeldSetting precision("precision_level", 1);
    HeldSetting temperatureUnit("temperature_unit", 0);
    HeldSetting distanceUnit("distance_unit", 0);
    // Ids run from 1001 to 1035 and the kinds cycle through 1 to 7: i = 1 gives kind 2, i = 6
    // gives 7, i = 7 gives 1.
    QMap<qint64, Analyser_T> objects;
    for (int i = 1; i <= 35; ++i)
        objects.insert(1000 + i, makeObject(QByteArray("O" + QByteArray::number(i)).constData(), 1 + i % 7));
    IAnalyseObjectBatchEdit dialog;
    dialog.setAnalysers(objects);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.size(), QSize(510, 643));
    EXPECT_EQ(dialog.maximumWidth(), 530);
    EXPECT_EQ(child<QFrame>(&dialog, "horizontalLine")->size(), QSize(490, 1));
    EXPECT_EQ(child<QScrollArea>(&dialog, "aobeScrollArea")->width(), 440);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    clickBox(boxOf(rowOf(&dialog, 1003)));
    clickBox(boxOf(rowOf(&dialog, 1010)));
    EXPECT_EQ(rowsOf(&dialog).size(), 35);
    // Saves a picture of the form with two rows ticked for viewing; the test itself checks only
    // that saving worked.
    EXPECT_TRUE(dialog.grab().save(artefactPath("batchedit.png")));
    // The rows wrap inside the scroll area, six and more to a line.
    const QList<MyCheckBox *> rows = rowsOf(&dialog);
    // Rows 0 and 5 are ids 1001 and 1006 and share the first line; row 34 is id 1035 and must lie
    // further down.
    EXPECT_EQ(rows.at(0)->y(), rows.at(5)->y());
    EXPECT_LT(rows.at(0)->y(), rows.at(34)->y());
    // The lower edge of the last entry, mapped into dialog coordinates, has to end above the
    // separating line, so that the many rows do not push the settings over it.
    const QWidget *low = child<QLineEdit>(&dialog, "editAOELTemper");
    EXPECT_LT(low->mapTo(&dialog, QPoint(0, low->height())).y(),
              child<QFrame>(&dialog, "horizontalLine")->y());
}

} // namespace
