// The chart panel: the object table in id order with its range marks, the
// histogram and profile lines, collapsing and showing the sections, the unit
// and precision settings and the data-watch cursor setting.
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/ImageAnalyse/imagechart.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Temperatures are given in tenths of a degree Celsius, so 310 is shown as 31.0. Fields not set
// here keep the defaults of Analyser_T.
Analyser_T record(const char *name, int maxT, int minT, int avgT)
{
    Analyser_T rec;
    rec.name = QString::fromLatin1(name);
    rec.analyser_type = AnalyserRect;
    rec.max_temp = maxT;
    rec.min_temp = minT;
    rec.avg_temp = avgT;
    return rec;
}

// Takes the unit text from the translator, so the expectations follow the texts the program itself
// uses.
QString celsius(const char *number)
{
    return QString::fromLatin1(number) + Translator::getText("PUBLIC_TEMP_UNIT_CELSIUS");
}

// Every test gets its own chart, but the units reach it through the one GlobalAttribute instance
// that all tests share.
class ChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Puts the chart at Celsius and one decimal before it receives data. The order matters,
        // because values already in the table keep the unit they were written with.
        emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
        emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(1);
        chart.resize(372, 1018);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    QTableWidget *table() const { return chart.findChild<QTableWidget *>(QStringLiteral("objectDataTableWidget")); }
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = table()->item(row, column);
        // A missing item reads as empty text, so a cell that was never filled fails its comparison
        // instead of crashing the test.
        return item ? item->text() : QString();
    }
    // The result is null when no child has that name and type; the tests dereference it directly,
    // so a renamed widget ends in a crash here.
    template <typename T = QWidget> T *child(const char *name) const
    {
        return chart.findChild<T *>(QString::fromLatin1(name));
    }

    ImageChart chart;
};

} // namespace

TEST_F(ChartTest, RowsFollowTheObjectIds)
{
    QMap<qint64, Analyser_T> map;
    map.insert(7, record("R7", 300, 200, 250));
    map.insert(2, record("R2", 310, 210, 260));
    map.insert(5, record("R5", 320, 220, 270));
    // All values lie well inside 150 / -20, so the cells carry no range mark.
    chart.setTempRange(150, -20, QStringLiteral("HX640"));
    chart.setTableItem(map);
    ASSERT_EQ(table()->rowCount(), 3);
    const char *names[] = {"R2", "R5", "R7"};
    for (int r = 0; r < 3; ++r) {
        // The first column counts rows from 1 and does not show the id: ids 2, 5 and 7 appear as
        // 1, 2 and 3.
        EXPECT_EQ(cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(cell(r, 1), QString::fromLatin1(names[r]));
        EXPECT_EQ(table()->item(r, 2)->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(cell(0, 2), celsius("31.0"));
    EXPECT_EQ(cell(0, 3), celsius("21.0"));
    EXPECT_EQ(cell(0, 4), celsius("26.0"));

    // An empty map leaves no rows without values.
    QMap<qint64, Analyser_T> none;
    chart.setTableItem(none);
    EXPECT_EQ(table()->rowCount(), 0);
}

TEST_F(ChartTest, ValuesBeyondTheMeasuringRangeShowItsLimit)
{
    // Range 150 / -20: widened limits 153.0 (150 x 1.02) and -22.0 (-20 - 2).
    QMap<qint64, Analyser_T> map;
    // In tenths again: the maximum of 180.0 and minimum of -30.0 lie outside both widened limits,
    // while the average of 50.0 lies inside and stays unmarked in every edition.
    map.insert(1, record("R1", 1800, -300, 500));
    chart.setTempRange(150, -20, QStringLiteral("HX640"));
    struct Row
    {
        int edition;
        const char *maxText;
        const char *minText;
    };
    // Edition 17 shows the measured values without limits. Edition 3 follows it to show that the
    // marks come back and nothing of 17 remains.
    for (const Row r : {Row{0, ">153.0", "<-22.0"}, Row{17, "180.0", "-30.0"}, Row{3, ">153.0", "<-22.0"}}) {
        SCOPED_TRACE(r.edition);
        chart.setEdition(r.edition);
        // The table is filled again after each change of edition, so the cells are written under
        // the new one.
        chart.setTableItem(map);
        EXPECT_EQ(cell(0, 2), celsius(r.maxText));
        EXPECT_EQ(cell(0, 3), celsius(r.minText));
        EXPECT_EQ(cell(0, 4), celsius("50.0"));
    }
}

TEST_F(ChartTest, UnitAndPrecisionApplyToNewData)
{
    QMap<qint64, Analyser_T> map;
    map.insert(1, record("R1", 300, 200, 255));
    chart.setTempRange(150, -20, QStringLiteral("HX640"));
    chart.setTableItem(map);
    // The data are already shown when the unit changes to Fahrenheit, so the cell must still read
    // 30.0 in Celsius. Only the next setTableItem converts: 30.0 C becomes 86.00 F and 25.5 C
    // becomes 77.90 F, with two decimals from the new precision.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(cell(0, 2), celsius("30.0")) << "values shown keep their unit until new data arrive";
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(2);
    chart.setTableItem(map);
    const QString f = Translator::getText("PUBLIC_TEMP_UNIT_FAHRENHEIT");
    EXPECT_EQ(cell(0, 2), QStringLiteral("86.00") + f);
    EXPECT_EQ(cell(0, 4), QStringLiteral("77.90") + f);
    // Unlike the table records, the histogram and profile lines take whole degrees as floats:
    // 30.0f gives 86.00 F, and -5.0f below gives 23.00 F.
    chart.onHistogramInfo(QStringLiteral("R1"), 20.0f, 30.0f, 25.5f, {QPointF(20, 50), QPointF(30, 50)});
    EXPECT_EQ(child<QLabel>("labelHObject")->text(), QStringLiteral("R1:"));
    EXPECT_EQ(child<QLabel>("labelHMaxValue")->text(), QStringLiteral("86.00") + f);
    EXPECT_EQ(child<QLabel>("labelHMinValue")->text(), QStringLiteral("68.00") + f);
    chart.onDiagramInfo(QStringLiteral("L1"), -10.0f, 0.0f, -5.0f, {QPointF(0, -10), QPointF(1, 0)});
    EXPECT_EQ(child<QLabel>("labelDObject")->text(), QStringLiteral("L1:"));
    EXPECT_EQ(child<QLabel>("labelDAvgValue")->text(), QStringLiteral("23.00") + f);
}

TEST_F(ChartTest, SectionsCollapseAndExpand)
{
    struct Section
    {
        const char *frame;
        const char *button;
        int height;
        std::function<void(bool)> show;
    };
    // Each section has its own expanded height, 310 for the object data and 300 for the others;
    // collapsed, all three shrink to 25.
    const Section sections[] = {
        {"histogramFrame", "btnHistogramHide", 300, [this](bool s) { chart.showHistogram(s); }},
        {"diagramFrame", "btnDiagramHide", 300, [this](bool s) { chart.showDiagram(s); }},
        {"objectDataFrame", "btnObjectDataHide", 310, [this](bool s) { chart.showObjectData(s); }},
    };
    for (const Section &s : sections) {
        SCOPED_TRACE(s.frame);
        auto *frame = child<QFrame>(s.frame);
        auto *button = child<QPushButton>(s.button);
        EXPECT_TRUE(frame->isHidden()) << "hidden after construction";
        s.show(true);
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->height(), s.height);
        // The button's checked state means collapsed: the first click limits the frame to 25, the
        // second restores its full height.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(frame->maximumHeight(), 25);
        EXPECT_TRUE(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(frame->maximumHeight(), s.height);
        EXPECT_FALSE(button->isChecked());
        // Collapses the section once more, so that the following show(true) meets a collapsed
        // frame and has to reset both the height and the button.
        QTest::mouseClick(button, Qt::LeftButton);
        s.show(true);
        EXPECT_EQ(frame->maximumHeight(), s.height) << "showing expands a collapsed section";
        EXPECT_FALSE(button->isChecked());
        s.show(false);
        EXPECT_TRUE(frame->isHidden());
    }
}

TEST_F(ChartTest, NameCellsShowTheWholeNameOnHover)
{
    QMap<qint64, Analyser_T> map;
    map.insert(1, record("A rather long object name that does not fit", 300, 200, 250));
    chart.setTableItem(map);
    // The signal is emitted directly, without moving the mouse. Column 2 holds a temperature and
    // gets no tooltip; column 1 holds the name.
    emit table()->cellEntered(0, 2);
    EXPECT_TRUE(table()->item(0, 2)->toolTip().isEmpty());
    emit table()->cellEntered(0, 1);
    EXPECT_EQ(table()->item(0, 1)->toolTip(), QStringLiteral("A rather long object name that does not fit"));
    // The table has one row, so item(5, 1) is null. Surviving this call is the check.
    emit table()->cellEntered(5, 1); // no such row
}

TEST_F(ChartTest, CursorSettingTurnsTheDataWatchOnAndOff)
{
    auto *diagram = child<CustomChartWidget>("graphicsViewDiagram");
    struct Step
    {
        int value;
        bool shown;
    };
    // The sequence tells the three values apart: 1 hides the cursor, 0 shows it, and 2 leaves it
    // as it was, which is why 2 is tried once after each.
    for (const Step s : {Step{1, false}, Step{2, false}, Step{0, true}, Step{2, true}}) {
        emit GlobalAttribute::instance()->sglUpdateAnalyzeObjCurousShow(s.value);
        EXPECT_EQ(diagram->isCursorShown(), s.shown) << "setting " << s.value;
    }
}
