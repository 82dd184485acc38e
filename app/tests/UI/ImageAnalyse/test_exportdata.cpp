// The analysis data export dialog and its object check box: the objects and
// formats each data function offers, how many ticked objects each needs, the
// folder chosen through the folder dialog, what a function change resets and
// keeps, the select-all box, the choices read back after confirming, and the
// rendered form.

#include "editorstestsupport.h"

#include "UI/ImageAnalyse/exportanalysedata.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// One object of every kind, inserted out of id order.
QMap<qint64, Analyser_T> everyKind()
{
    // QMap sorts by key, so the dialog gets ids 3, 5, 8, 9, 11, 14, 17, 20 whatever the insertion
    // order. The expected lists below depend on these ids: 5 and 9 are the points, 3 is the only
    // rectangle and 20 the only polyline.
    QMap<qint64, Analyser_T> objects;
    objects.insert(20, makeObject("PL1", AnalyserPolyline));
    objects.insert(9, makeObject("P2", AnalyserPoint));
    objects.insert(3, makeObject("R1", AnalyserRect));
    objects.insert(14, makeObject("E1", AnalyserEllipse));
    objects.insert(5, makeObject("P1", AnalyserPoint));
    objects.insert(11, makeObject("L1", AnalyserLine));
    objects.insert(17, makeObject("C1", AnalyserContour));
    objects.insert(8, makeObject("PG1", AnalyserPolygon));
    return objects;
}

// Reads the entries in index order, so comparing the result checks texts, order and count at once.
QStringList formats(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Two clicks tick and untick the box, so the spy holds (42, true) and then (42, false). The
// setChecked call after them changes the state but must leave the count at 2.
TEST(MyCheckBoxTest, OnlyTheUsersClickSignals)
{
    MyCheckBox row(42, QStringLiteral("Spot"));
    // The width goes to the row, and the last check reads it from the inner box, which therefore
    // has to fill the row without margins.
    row.setFixedWidth(50);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    QSignalSpy changes(&row, &MyCheckBox::sigAnalyzeObjCheckedChange);
    clickBox(boxOf(&row));
    clickBox(boxOf(&row));
    ASSERT_EQ(changes.count(), 2);
    // The first index picks the emission, the second its argument: 0 is the id, 1 the new state.
    EXPECT_EQ(changes.at(0).at(0).toLongLong(), 42);
    EXPECT_TRUE(changes.at(0).at(1).toBool());
    EXPECT_FALSE(changes.at(1).at(1).toBool());
    row.setChecked(true);
    EXPECT_TRUE(row.isChecked());
    EXPECT_EQ(changes.count(), 2) << "setting the state from code emits nothing";
    EXPECT_EQ(row.getId(), 42);
    EXPECT_EQ(boxOf(&row)->text(), QStringLiteral("Spot"));
    EXPECT_EQ(boxOf(&row)->width(), 50);
}

// Googletest builds a new fixture for each test, so each starts with a fresh dialog holding the
// eight objects, with nothing ticked and no folder chosen.
class ExportData : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test clicks in a window that
    // never appeared.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        dialog.setAnalysers(everyKind());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QComboBox *functions() const { return child<QComboBox>(&dialog, "boxEADFunction"); }
    QComboBox *types() const { return child<QComboBox>(&dialog, "boxEADType"); }
    QCheckBox *selectAll() const { return child<QCheckBox>(&dialog, "boxEADSelectAll"); }
    QPushButton *confirm() const { return child<QPushButton>(&dialog, "btnEADConfirm"); }
    // A real click toggles the row, so a second call with the same id unticks it. The row must be
    // offered by the current function.
    void tick(qint64 id) { clickBox(boxOf(rowOf(&dialog, id))); }

    // Chooses a folder through the folder dialog; an empty one cancels it.
    void chooseFolder(const QString &path)
    {
        // The answer is arranged before the click because the folder dialog has to open and close
        // while mouseClick is still running. The flag is a local passed by address, so it must be
        // set before this helper returns.
        bool seen = false;
        answerFolderDialog(&dialog, path, &seen);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnEADPos"), Qt::LeftButton);
        EXPECT_TRUE(seen);
    }

    // Members are destroyed in reverse order: the dialog goes first, then the temporary folder is
    // removed from disk.
    QTemporaryDir folder;
    ExportAnalyseData dialog;
};

struct FunctionCase
{
    // Serves both as the row to choose in the function box and as the value getExportFunction must
    // return.
    int function;
    QList<qint64> offered;
    QStringList formats;
    bool objectBlockShown;
};

// All cases run on one dialog, so each starts from what the previous one left. The last repeats
// function 0 to prove that the objects, the second format and the object block come back after
// function 5 has removed them.
TEST_F(ExportData, ObjectsAndFormatsOfEachFunction)
{
    const QStringList csv {QStringLiteral(".CSV")};
    const QStringList both {QStringLiteral(".CSV"), QStringLiteral(".PNG")};
    const FunctionCase cases[] = {
        // Histogram: every kind but points.
        {0, {3, 8, 11, 14, 17, 20}, both, true},
        // Temperature curve: polylines.
        {1, {20}, both, true},
        {2, {3, 5, 8, 9, 11, 14, 17, 20}, csv, true},
        {3, {3, 5, 8, 9, 11, 14, 17, 20}, csv, true},
        // Matrix of rectangles.
        {4, {3}, csv, true},
        // Matrix of the whole image: no objects, the block hidden.
        {5, {}, csv, false},
        {0, {3, 8, 11, 14, 17, 20}, both, true},
    };
    EXPECT_EQ(rowIds(&dialog), cases[0].offered) << "as opened";
    for (const FunctionCase &c : cases) {
        SCOPED_TRACE(c.function);
        chooseItem(functions(), c.function);
        EXPECT_EQ(dialog.getExportFunction(), c.function);
        EXPECT_EQ(rowIds(&dialog), c.offered);
        EXPECT_EQ(formats(types()), c.formats);
        // isVisible is true only while the window itself is shown, which SetUp has seen to; on an
        // unshown dialog the true cases would fail.
        EXPECT_EQ(child<QLabel>(&dialog, "labelEADSelect")->isVisible(), c.objectBlockShown);
        EXPECT_EQ(selectAll()->isVisible(), c.objectBlockShown);
        EXPECT_EQ(functions()->toolTip(), functions()->currentText());
    }
}

// Function 0 leaves out points, so its list is empty here. Function 2 then lists both, as 1 and 2
// although 2 was inserted first.
TEST_F(ExportData, AnImageOfPointsOffersThemOnlyForOtherFunctions)
{
    QMap<qint64, Analyser_T> points;
    points.insert(2, makeObject("P1", AnalyserPoint));
    points.insert(1, makeObject("P2", AnalyserPoint));
    ExportAnalyseData onlyPoints;
    onlyPoints.setAnalysers(points);
    EXPECT_EQ(onlyPoints.getExportFunction(), 0);
    EXPECT_TRUE(rowIds(&onlyPoints).isEmpty());
    chooseItem(child<QComboBox>(&onlyPoints, "boxEADFunction"), 2);
    EXPECT_EQ(child<QComboBox>(&onlyPoints, "boxEADFunction")->currentText(),
              QStringLiteral("Object temperature"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rowIds(&onlyPoints), (QList<qint64> {1, 2}));
}

// Setting the objects again keeps function 4 and its filter, so only rectangle 3 is listed, but
// drops the tick although the same id returns.
TEST_F(ExportData, NewObjectsAreListedForTheFunctionShown)
{
    chooseItem(functions(), 4);
    tick(3);
    dialog.setAnalysers(everyKind());
    EXPECT_EQ(functions()->currentIndex(), 4);
    EXPECT_EQ(dialog.getExportFunction(), 4);
    EXPECT_EQ(rowIds(&dialog), (QList<qint64>{3}));
    EXPECT_TRUE(dialog.getSelectedAnalysers().isEmpty());
    // The row is looked up again because a pointer taken before setAnalysers might belong to a
    // replaced row.
    EXPECT_FALSE(boxOf(rowOf(&dialog, 3))->isChecked());
}

// Walks the two conditions one at a time: one object without a folder, the folder with one object,
// then two objects. Unticking 9 leaves only 17, and the button must go back to disabled.
TEST_F(ExportData, ConfirmNeedsAFolderAndEnoughTickedObjects)
{
    chooseItem(functions(), 3);
    tick(9);
    EXPECT_FALSE(confirm()->isEnabled()) << "no folder";
    chooseFolder(folder.path());
    EXPECT_EQ(dialog.getExportPath(), folder.path());
    EXPECT_EQ(child<QLineEdit>(&dialog, "editEADPos")->text(), folder.path());
    EXPECT_FALSE(confirm()->isEnabled()) << "the comparison needs two objects";
    tick(17);
    EXPECT_TRUE(confirm()->isEnabled());
    tick(9);
    EXPECT_FALSE(confirm()->isEnabled());

    // The whole-image matrix needs the folder alone.
    chooseItem(functions(), 5);
    EXPECT_TRUE(confirm()->isEnabled());
    const int result = execWhile(dialog, [&] { QTest::mouseClick(confirm(), Qt::LeftButton); });
    // 1 is QDialog::Accepted.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.getExportFunction(), 5);
    EXPECT_TRUE(dialog.getSelectedAnalysers().isEmpty());
}

// Objects 3 and 14 are offered by both function 0 and function 2, so the empty selection shows
// that ticks are really dropped and not merely filtered out with their rows.
TEST_F(ExportData, AFunctionChangeEmptiesTheSelectionAndResetsTheFormatButKeepsTheFolder)
{
    chooseFolder(folder.path());
    chooseItem(types(), 1);
    EXPECT_EQ(dialog.getExportType(), 1);
    tick(3);
    tick(14);
    EXPECT_TRUE(confirm()->isEnabled());
    chooseItem(functions(), 2);
    EXPECT_TRUE(dialog.getSelectedAnalysers().isEmpty());
    for (MyCheckBox *row : rowsOf(&dialog))
        EXPECT_FALSE(row->isChecked());
    EXPECT_EQ(selectAll()->checkState(), Qt::Unchecked);
    // Function 2 offers .CSV alone, so index 1, chosen for .PNG, would point at no entry if it
    // were kept.
    EXPECT_EQ(dialog.getExportType(), 0);
    EXPECT_EQ(types()->currentText(), QStringLiteral(".CSV"));
    EXPECT_FALSE(confirm()->isEnabled());
    EXPECT_EQ(dialog.getExportPath(), folder.path());
    EXPECT_EQ(child<QLineEdit>(&dialog, "editEADPos")->text(), folder.path());

    // A cancelled folder dialog keeps the folder.
    chooseFolder(QString());
    EXPECT_EQ(dialog.getExportPath(), folder.path());
}

// Changing the function twice rebuilds the rows before the new objects arrive, so the state of the
// box must follow the current three rows and no earlier ones. Two of three ticked is partial, the
// third makes it full, and unticking 6 makes it partial again.
TEST_F(ExportData, SelectAllShowsAllSomeOrNone)
{
    chooseItem(functions(), 4);
    chooseItem(functions(), 0);
    QMap<qint64, Analyser_T> three;
    three.insert(4, makeObject("A", AnalyserRect));
    three.insert(6, makeObject("B", AnalyserEllipse));
    three.insert(2, makeObject("C", AnalyserPolygon));
    dialog.setAnalysers(three);
    tick(6);
    tick(2);
    EXPECT_EQ(selectAll()->checkState(), Qt::PartiallyChecked);
    tick(4);
    EXPECT_EQ(selectAll()->checkState(), Qt::Checked);
    tick(6);
    EXPECT_EQ(selectAll()->checkState(), Qt::PartiallyChecked);
    // A click on the partial state ticks everything instead of clearing it; only the next click,
    // from the full state, clears.
    clickBox(selectAll());
    EXPECT_EQ(selectAll()->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.getSelectedAnalysers(), (QList<qint64> {2, 4, 6}));
    clickBox(selectAll());
    EXPECT_EQ(selectAll()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(dialog.getSelectedAnalysers().isEmpty());
    // The selection list and the boxes are checked separately, since one could be emptied without
    // the other.
    for (MyCheckBox *row : rowsOf(&dialog))
        EXPECT_FALSE(row->isChecked());
}

TEST_F(ExportData, TheChoicesAreReadBackAfterConfirming)
{
    chooseItem(types(), 1);
    tick(20);
    tick(8);
    tick(3);
    chooseFolder(folder.path());
    const int result = execWhile(dialog, [&] { QTest::mouseClick(confirm(), Qt::LeftButton); });
    EXPECT_EQ(result, 1);
    // The getters still answer after exec has returned, because the dialog object lives on in the
    // fixture.
    EXPECT_EQ(dialog.getExportFunction(), 0);
    EXPECT_EQ(dialog.getExportType(), 1);
    EXPECT_EQ(dialog.getSelectedAnalysers(), (QList<qint64> {3, 8, 20}))
        << "ascending, whatever the tick order";
    EXPECT_EQ(dialog.getExportPath(), folder.path());
}

// The same dialog runs three times, so it must be usable again after each way of leaving it. The
// result 0 is QDialog::Rejected, and it must come back even though an object and a folder have
// been chosen.
TEST_F(ExportData, CancelCloseAndEscapeGiveZero)
{
    tick(3);
    chooseFolder(folder.path());
    for (const char *how : {"btnEADCancel", "btnEADClose", "Escape"}) {
        SCOPED_TRACE(how);
        const int result = execWhile(dialog, [&] {
            // Compared as std::string because == on two char pointers would compare addresses. The
            // other two entries double as the object names of the buttons.
            if (std::string(how) == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(&dialog, how), Qt::LeftButton);
        });
        EXPECT_EQ(result, 0);
    }
}

// Uses its own dialog instead of the fixture, since flags, sizes and texts can be read before the
// window is shown.
TEST(ExportDataForm, FramelessFixedFormWithItsTexts)
{
    ExportAnalyseData dialog;
    dialog.setAnalysers(everyKind());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    // Equal minimum and maximum sizes are what keeps the form from being resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(600, 500));
    EXPECT_EQ(dialog.maximumSize(), QSize(600, 500));
    EXPECT_EQ(child<QLabel>(&dialog, "labelEADTitle")->text(), QStringLiteral("Export data"));
    EXPECT_EQ(child<QCheckBox>(&dialog, "boxEADSelectAll")->text(), QStringLiteral("Select all objects"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnEADPos")->text(), QStringLiteral("Select"));
    const QStringList functionTexts {QStringLiteral("Histogram"),
                                     QStringLiteral("Temperature curve"),
                                     QStringLiteral("Object temperature"),
                                     QStringLiteral("Contrast temperature"),
                                     QStringLiteral("Area temperature matrix"),
                                     QStringLiteral("Full temperature matrix")};
    EXPECT_EQ(formats(child<QComboBox>(&dialog, "boxEADFunction")), functionTexts);
    EXPECT_TRUE(child<QLineEdit>(&dialog, "editEADPos")->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(&dialog, "btnEADConfirm")->isEnabled());

    // Only the click and the picture need a visible window. Ellipse 14 is offered by the initial
    // function, so the image shows one ticked row among unticked ones.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    clickBox(boxOf(rowOf(&dialog, 14)));
    EXPECT_TRUE(dialog.grab().save(artefactPath("exportdata.png")));
}

} // namespace
