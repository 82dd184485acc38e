// The curve window's slots, samples, time window, vertical range, legend and
// data watch, driven through its operations, the canvas slots and real clicks.

#include "curvetestsupport.h"

#include "Common/Core/globaltables.h"
#include "resourcemeter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>

namespace {

// Ids in slot order, one entry per slot, so a free slot contributes whatever its objectId holds.
// The caller counts an id in the list to show that no slot at all has taken it.
QList<qint64> slotIds(const VAnalyseObjectCurve &window)
{
    QList<qint64> ids;
    for (int key = 0; key < VAnalyseObjectCurve::kSlotCount; ++key)
        ids.append(window.curveSlot(key).objectId);
    return ids;
}

// Keeps the times and drops the temperatures, so that the order of the points can be compared with
// a plain list. The list has the order of the input, and nothing is sorted here, otherwise a wrong
// order would go unnoticed.
QList<double> xs(const QVector<QPointF> &points)
{
    QList<double> values;
    for (const QPointF &p : points)
        values.append(p.x());
    return values;
}

} // namespace

// The order matters as much as the colours: a curve takes the colour at its slot's index, so
// swapping two entries would recolour two curves. The alpha check keeps each colour opaque.
TEST(CurveColours, FifteenPresetColoursInOrder)
{
    const QList<QColor> expected = {
        QColor(255, 0, 0),     QColor(255, 127, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
        QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(139, 0, 255),   QColor(159, 230, 184),
        QColor(255, 159, 127), QColor(251, 114, 147), QColor(231, 188, 243), QColor(55, 162, 218),
        QColor(157, 150, 245), QColor(150, 191, 255), QColor(255, 219, 92)};
    EXPECT_EQ(CurveColorList, expected);
    for (const QColor &colour : CurveColorList)
        EXPECT_EQ(colour.alpha(), 255);
}

// Fills one slot without a window. The loop index goes into the temperature of type 0, negated
// into type 1, and into the time, so the front element tells directly how many samples were
// dropped. Whole numbers of this size are exact in a float, which allows comparing with equality.
TEST(CurveSlotCap, TheRealCapDropsTheOldestSampleAndPoint)
{
    CurveSlot slot;
    const float plotted[3] = {0.0f, 0.0f, 0.0f};
    bool dropped = false;
    // Ends exactly at the cap. The flag must still be false afterwards, because a full slot is
    // allowed and dropping starts with the sample after it.
    for (int i = 0; i < CurveSlot::kSampleCap; ++i) {
        const float celsius[3] = {float(i), float(-i), 0.5f};
        slot.addSample(celsius, plotted, i, &dropped);
    }
    EXPECT_FALSE(dropped);
    ASSERT_EQ(slot.values[0].size(), size_t(1080000));
    const float celsius[3] = {1.0e6f, 0.0f, 0.0f};
    // The return value is the index of the new sample after the drop, not before it: 1,080,000
    // less 16,875 plus 1 leaves 1,063,126 samples, so the newest is at 1,063,125. A caller that
    // used the old index would point past the end.
    const int at = slot.addSample(celsius, plotted, 5000000, &dropped);
    EXPECT_TRUE(dropped);
    // The oldest 1/64 of the cap (16,875 samples) went at once.
    const int kept = 1080000 - 16875 + 1;
    // The three types must lose the same samples in both lists, since one index is used for the
    // value and for the plotted point.
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(slot.values[type].size(), size_t(kept)) << type;
        EXPECT_EQ(slot.points[type].size(), kept) << type;
    }
    EXPECT_EQ(at, kept - 1);
    EXPECT_EQ(slot.values[0].front().temperature, 16875.0f) << "samples 0 to 16,874 went first";
    EXPECT_EQ(slot.values[1].front().temperature, -16875.0f);
    EXPECT_EQ(slot.values[0].back().msecs, 5000000);
    EXPECT_EQ(slot.points[0].first().x(), 16875.0);
    // sampleCount counts what was taken, not what is held, so a drop does not lower it: 1,080,000
    // plus 1.
    EXPECT_EQ(slot.sampleCount, 1080001);
    // Filled again to the cap, the next sample drops another 1/64.
    for (int i = kept; i < 1080000; ++i)
        slot.addSample(celsius, plotted, 5000000 + i, &dropped);
    // The refill adds 16,874 samples to the 1,063,126 held. Their times start at 6,063,126, later
    // than the 5,000,000 of the sample before, so each one is appended at the end.
    EXPECT_EQ(slot.values[0].size(), size_t(1080000));
    slot.addSample(celsius, plotted, 9000000, &dropped);
    EXPECT_EQ(slot.values[0].size(), size_t(kept));
}

// Pins down the form as it stands before any curve is started: object names that other tests look
// widgets up by, the texts, the preset choices of the boxes and the empty axes.
TEST_F(CurveWindowTest, FormAndTexts)
{
    EXPECT_EQ(m_window->objectName(), QStringLiteral("VAnalyseObjectCurve"));
    EXPECT_EQ(m_window->size(), QSize(1280, 660));
    EXPECT_TRUE(m_window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(widget<QLabel>("labelVOCTitle")->text(), QStringLiteral("Analysis object temp. curve"));
    EXPECT_EQ(widget<QLabel>("label")->text(), QStringLiteral("Time:"));
    EXPECT_EQ(widget<QLabel>("label_2")->text(), QStringLiteral("Show horizontal axis:"));
    EXPECT_EQ(widget<QRadioButton>("boxVOCAvg")->text(), QStringLiteral("AvgT"));
    EXPECT_EQ(widget<QPushButton>("btnExportVData")->toolTip(), QStringLiteral("Export data"));
    EXPECT_EQ(widget<QPushButton>("btnExportVData")->text(), QStringLiteral("Export data")) << "shown whole";
    EXPECT_FALSE(widget("widgetAxisY")->isVisible());
    auto *scale = widget<QComboBox>("comboBoxAxisXScale");
    EXPECT_EQ(scale->count(), 15);
    EXPECT_EQ(scale->currentText(), QStringLiteral("1s"));
    auto *timeType = widget<QComboBox>("comboBoxTimeType");
    EXPECT_EQ(timeType->currentText(), QStringLiteral("Cumulative time"));
    EXPECT_EQ(timeType->itemText(0), QStringLiteral("Actual time"));
    EXPECT_EQ(widget<QComboBox>("comboBoxAxisYScale")->itemText(14), QStringLiteral("50"));
    // The select-all box belongs to a running set of curves. It stays hidden here and appears when
    // startAnalyseCurve fills the slots.
    EXPECT_FALSE(widget("boxCheckAll")->isVisible());
    // The window starts at today 00:00:00 and spans 60 s until the first sample.
    EXPECT_EQ(axisMin(), local(0, 0, 0));
    EXPECT_EQ(axisMax(), local(0, 1, 0));
    // With no frame measured there are no extremes to follow, so the vertical axis has this preset
    // range.
    EXPECT_EQ(chart()->axisY()->min(), 0.0);
    EXPECT_EQ(chart()->axisY()->max(), 30.0);
}

// The division is held in milliseconds, in the order of the box entries. The shown window is 16
// divisions wide, so 50 ms gives 800 ms and one hour gives 16 hours. Choosing a division also
// replaces the 60 s that an unstarted window spans.
TEST_F(CurveWindowTest, DivisionsOfTheScaleBox)
{
    const qint64 expected[] = {50, 100, 150, 1000, 5000, 10000, 15000, 20000,
                               30000, 60000, 120000, 300000, 600000, 1800000, 3600000};
    auto *scale = widget<QComboBox>("comboBoxAxisXScale");
    for (int index = 0; index < 15; ++index) {
        scale->setCurrentIndex(index);
        EXPECT_EQ(m_window->division(), expected[index]) << scale->currentText().toStdString();
        EXPECT_EQ(axisMin().msecsTo(axisMax()), 16 * expected[index]);
    }
}

TEST_F(CurveWindowTest, StartPlotsTheFifteenLowestIds)
{
    QMap<qlonglong, QString> many;
    // Inserted from the highest id down to show that the order of insertion does not count: a QMap
    // is walked by rising key. Of the ids 10 to 160, slot 0 takes 10, slot 14 takes 150, and 160
    // finds no slot.
    for (qlonglong id = 16; id >= 1; --id)
        many.insert(id * 10, QStringLiteral("O%1").arg(id));
    m_window->startAnalyseCurve(many);
    ASSERT_EQ(m_window->objectCount(), 15);
    for (int key = 0; key < 15; ++key) {
        const CurveSlot &slot = m_window->curveSlot(key);
        EXPECT_EQ(slot.objectId, (key + 1) * 10);
        EXPECT_EQ(slot.legendItem->getName(), QStringLiteral("O%1").arg(key + 1));
        EXPECT_EQ(slot.legendItem->color(), CurveColorList.at(key));
        EXPECT_TRUE(slot.legendItem->isChecked());
        EXPECT_TRUE(slot.shown);
    }
    EXPECT_TRUE(widget<QCheckBox>("boxCheckAll")->isChecked());
    EXPECT_TRUE(widget("boxCheckAll")->isVisible());

    // Full: a new canvas object is not taken.
    m_window->onGraphicsItemCreated(1000, 1, QStringLiteral("late"));
    EXPECT_EQ(m_window->objectCount(), 15);
    EXPECT_EQ(slotIds(*m_window).count(1000), 0);

    // With 14 plotted the free slot takes the maximum curve, whatever is selected.
    m_window->onGraphicsItemRemoved(70);
    // Id 70 sat in slot 6, as (6 + 1) * 10 is 70. Removing it frees that slot in place and leaves
    // a gap, which the next created object fills, so keys and colours of the other curves do not
    // shift.
    EXPECT_TRUE(m_window->curveSlot(6).isFree());
    EXPECT_FALSE(m_window->curveSlot(6).legendItem->isVisible());
    click("boxVOCAvg");
    // The chosen type is applied to the slots that are in use at the click. Slot 6 is free at this
    // moment and is filled after it, which is why it can differ from the others.
    EXPECT_EQ(m_window->curveSlot(0).curveType, CurveSlot::Average);
    m_window->onGraphicsItemCreated(1000, 1, QStringLiteral("late"));
    EXPECT_EQ(m_window->objectCount(), 15);
    EXPECT_EQ(m_window->curveSlot(6).objectId, 1000);
    EXPECT_EQ(m_window->curveSlot(6).curveType, CurveSlot::Maximum);
    EXPECT_TRUE(m_window->curveSlot(6).legendItem->isVisible());
    // A later change of the selection applies to it too.
    click("boxVOCLow");
    EXPECT_EQ(m_window->curveSlot(6).curveType, CurveSlot::Minimum);
}

// Four ways to end a run must leave the same state: window hidden, run stopped, slots free and
// without samples, chart series empty.
TEST_F(CurveWindowTest, TheLastRemovalAndClearingHideAndReset)
{
    struct Case
    {
        const char *name;
        std::function<void(VAnalyseObjectCurve &)> action;
    };
    const Case cases[] = {
        {"remove both", [](VAnalyseObjectCurve &w) { w.onGraphicsItemRemoved(4); w.onGraphicsItemRemoved(9); }},
        {"clear", [](VAnalyseObjectCurve &w) { w.onGraphicsItemCleared(); }},
        {"close button", [](VAnalyseObjectCurve &w) {
             QTest::mouseClick(child<QPushButton>(&w, "btnVOCClose"), Qt::LeftButton); }},
        {"confirm button", [](VAnalyseObjectCurve &w) {
             QTest::mouseClick(child<QPushButton>(&w, "btnVOCConfirm"), Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The action of the case before has hidden the window and freed the slots, so each case
        // shows it and starts a new run first. The sample that follows gives the action something
        // to clear.
        m_window->show();
        startRun(objects({{4, "A"}, {9, "B"}}));
        m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(40));
        c.action(*m_window);
        EXPECT_TRUE(m_window->isHidden());
        EXPECT_FALSE(m_window->isRunning());
        EXPECT_EQ(m_window->objectCount(), 0);
        for (int key = 0; key < 15; ++key) {
            EXPECT_TRUE(m_window->curveSlot(key).isFree());
            EXPECT_TRUE(m_window->curveSlot(key).values[0].empty());
        }
        // The series belongs to the chart and outlives the object, so its index can still be used
        // on a free slot. It has to be emptied, or the old curve would stay on the screen.
        EXPECT_EQ(chart()->series(m_window->curveSlot(0).seriesIndex[0])->count(), 0);
    }
    // One of two removed: the run goes on.
    m_window->show();
    startRun(objects({{4, "A"}, {9, "B"}}));
    m_window->onGraphicsItemRemoved(4);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->objectCount(), 1);
    // The second object keeps slot 1, and with it its colour and legend entry. It does not move up
    // into the freed slot 0.
    EXPECT_EQ(m_window->curveSlot(1).objectId, 9);
}

TEST_F(CurveWindowTest, SamplesNeedARunAndAKnownObject)
{
    // No run exists yet, so both ways of delivering a sample must ignore these, although the id 4
    // is used by the run that follows. Later the ids 5 and 6 are ignored because no slot has them.
    m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(0));
    m_window->updateAnalyseMeasureWithPts(4, 30.0f, 20.0f, 25.0f, 0);
    startRun(objects({{4, "A"}}));
    m_window->updateAnalyseMeasure(5, 30.0f, 20.0f, 25.0f, at(40));
    m_window->updateAnalyseMeasureWithPts(6, 30.0f, 20.0f, 25.0f, 80);
    EXPECT_EQ(m_window->curveSlot(0).sampleCount, 0);
    m_window->updateAnalyseMeasure(4, 30.5f, 20.0f, 25.0f, at(40));
    const CurveSlot &slot = m_window->curveSlot(0);
    ASSERT_EQ(slot.sampleCount, 1);
    // The arguments come as maximum, minimum, average and are stored under the indexes 0, 1 and 2.
    // Three different temperatures make a mix-up visible.
    EXPECT_EQ(slot.values[0].front().temperature, 30.5f);
    EXPECT_EQ(slot.values[1].front().temperature, 20.0f);
    EXPECT_EQ(slot.values[2].front().temperature, 25.0f);
    // Cumulative time: today 00:00:00 plus the time since the first measurement.
    EXPECT_EQ(slot.values[0].front().time(), local(0, 0, 0, 40));
    // A chart point has the time in milliseconds as a double on the horizontal axis and the
    // temperature on the vertical one. The value list and the chart series must agree on the time.
    EXPECT_EQ(chart()->series(slot.seriesIndex[0])->at(0), QPointF(double(ms(local(0, 0, 0, 40))), 30.5));
}

TEST_F(CurveWindowTest, SamplesByPtsAreTakenOnceAndSorted)
{
    startRun(objects({{4, "A"}}));
    const QDateTime origin = m_window->origin();
    // The pts arrive unsorted, with 80 and 400 sent twice and 160 last although it belongs second.
    // Six calls therefore leave four samples. The temperature equals the pts, so a point put in
    // the wrong place also shows a wrong height.
    for (qint64 pts : {400, 80, 240, 80, 400, 160})
        m_window->updateAnalyseMeasureWithPts(4, float(pts), 0.0f, 0.0f, pts);
    const CurveSlot &slot = m_window->curveSlot(0);
    EXPECT_EQ(slot.sampleCount, 4);
    const double o = double(ms(origin));
    const QList<double> expected = {o + 80, o + 160, o + 240, o + 400};
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(xs(slot.points[type]), expected) << type;
    auto *line = chart()->series(slot.seriesIndex[0]);
    // The series on the chart is changed separately from the stored lists. Index 1 holds the
    // sample that arrived last, which proves that it was inserted there and not appended.
    ASSERT_EQ(line->count(), 4);
    EXPECT_EQ(line->at(1), QPointF(o + 160, 160.0));
    EXPECT_EQ(line->at(3), QPointF(o + 400, 400.0));

    // Samples by pts never restart, however late they are.
    m_now = m_now.addSecs(13 * 3600);
    m_window->updateAnalyseMeasureWithPts(4, 1.0f, 0.0f, 0.0f, 13LL * 3600 * 1000);
    EXPECT_EQ(m_window->curveSlot(0).sampleCount, 5);
    // The clock has moved on by 13 hours, yet the new sample joins the same run: its time is
    // counted from the unchanged origin, and the four earlier samples are still counted.
    EXPECT_EQ(m_window->origin(), origin);
}

TEST_F(CurveWindowTest, CumulativeTimeStartsAtMidnight)
{
    // Starting the curves does not start the time. The choice of time type stays open until the
    // first frame measurement, which takes the base time from the clock and locks the box, because
    // samples with different origins could not share one axis.
    m_window->startAnalyseCurve(objects({{4, "A"}}));
    EXPECT_TRUE(widget("comboBoxTimeType")->isEnabled());
    m_now = at(2500);
    m_window->updateFrameMeasure(20.0f, 40.0f);
    EXPECT_FALSE(widget("comboBoxTimeType")->isEnabled());
    EXPECT_EQ(m_window->baseTime(), at(2500));
    m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(2500));
    // The sample has the same time as the base, so the elapsed time is zero and it lands on
    // midnight, not on 10:00:02.5. The window then spans 16 divisions of 1 s.
    EXPECT_EQ(m_window->curveSlot(0).values[0].front().time(), local(0, 0, 0));
    EXPECT_EQ(axisMin(), local(0, 0, 0));
    EXPECT_EQ(axisMax(), local(0, 0, 16));
}

// The origin depends on the time type: the start of the video for actual time, the clock at the
// first measurement for system time, and midnight for cumulative time.
TEST_F(CurveWindowTest, OriginByTimeType)
{
    struct Case
    {
        int timeType;
        bool live;
        QDateTime origin;
    };
    const QDateTime videoStart = local(8, 30, 0);
    const Case cases[] = {
        {VAnalyseObjectCurve::ActualTime, false, videoStart},
        {VAnalyseObjectCurve::SystemTime, true, local(10, 0, 0)},
        {VAnalyseObjectCurve::CumulativeTime, true, local(0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.timeType);
        m_window->startAnalyseCurve(objects({{4, "A"}}));
        m_window->setLiveSource(c.live);
        m_window->setVideoStartTime(videoStart);
        // Source, video start and time type are set before updateFrameMeasure, since that call
        // fixes the origin for the whole run.
        widget<QComboBox>("comboBoxTimeType")->setCurrentIndex(c.timeType);
        m_window->updateFrameMeasure(20.0f, 40.0f);
        EXPECT_EQ(m_window->origin(), c.origin);
        // Actual and system time keep the sample's own time.
        m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(1000));
        // In cumulative time the sample is 1 s after the base of 10:00:00 and becomes 00:00:01.
        // The other types leave 10:00:01 as it is, even where the origin is the video start at
        // 08:30.
        const QDateTime expected = c.timeType == VAnalyseObjectCurve::CumulativeTime ? local(0, 0, 1) : at(1000);
        EXPECT_EQ(m_window->curveSlot(0).values[0].back().time(), expected);
        // Ends the run, so that the next case can fix an origin of its own.
        m_window->resetAnalyseCurve();
    }
}

TEST_F(CurveWindowTest, WindowScrollsResetsAndAdvancesOnce)
{
    widget<QComboBox>("comboBoxTimeType")->setCurrentIndex(VAnalyseObjectCurve::SystemTime);
    startRun(objects({{4, "A"}}));
    EXPECT_EQ(axisMin(), local(10, 0, 0));
    EXPECT_EQ(axisMax(), local(10, 0, 16));
    // A scroll step is half a window, here 8 s, so two neighbouring views overlap. Two steps left
    // from 10:00:08 reach 09:59:52, before the origin, and the reset button returns to the window
    // that begins at the origin.
    click("btnScrollRight");
    EXPECT_EQ(axisMin(), local(10, 0, 8));
    EXPECT_EQ(axisMax(), local(10, 0, 24));
    click("btnScrollLeft");
    click("btnScrollLeft");
    EXPECT_EQ(axisMin(), local(9, 59, 52));
    EXPECT_EQ(axisMax(), local(10, 0, 8));
    click("btnResetAxis");
    EXPECT_EQ(m_window->windowStart(), local(10, 0, 0));

    // A sample 20 s after the window start moves it by one window, not two.
    m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(20000));
    EXPECT_EQ(axisMin(), local(10, 0, 16));
    EXPECT_EQ(axisMax(), local(10, 0, 32));
    // An unknown object's sample still moves it.
    m_window->updateAnalyseMeasure(99, 30.0f, 20.0f, 25.0f, at(60000));
    // The window moves one width per sample, however far ahead the sample is: from 10:00:16 to
    // 10:00:32, although 10:01:00 lies beyond the end of that window too.
    EXPECT_EQ(axisMin(), local(10, 0, 32));
    // 5 s divisions: the window keeps its start and spans 80 s.
    widget<QComboBox>("comboBoxAxisXScale")->setCurrentIndex(4);
    EXPECT_EQ(axisMin(), local(10, 0, 32));
    EXPECT_EQ(axisMax(), local(10, 1, 52));
}

// The extremes are kept over the frames of a run: the lowest value comes from the third frame and
// the highest from the second. The axis leaves two degrees of the displayed unit below and above
// them and follows the set precision.
TEST_F(CurveWindowTest, VerticalRangeFollowsTheFrameExtremes)
{
    struct Case
    {
        int unit;
        int precision;
        double low;
        double high;
    };
    // Frames: (20.0, 40.0), (22.0, 45.26), (18.44, 41.0): extremes 18.44 and 45.26 Celsius.
    const Case cases[] = {
        {0, 1, 16.4, 47.3},
        {0, 0, 16.0, 47.0},
        {2, 1, 63.2, 115.5}, // 65.2 F and 113.5 F
        {1, 2, 289.59, 320.41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit * 10 + c.precision);
        // The unit is set before the run starts. In unit 2 the low end is 18.44 * 1.8 + 32 =
        // 65.19, shown as 65.2, and less 2 gives 63.2. In unit 1 it is 18.44 + 273.15 - 2 =
        // 289.59.
        setUnit(c.unit, c.precision);
        m_window->startAnalyseCurve(objects({{4, "A"}}));
        m_window->updateFrameMeasure(20.0f, 40.0f);
        m_window->updateFrameMeasure(22.0f, 45.26f);
        m_window->updateFrameMeasure(18.44f, 41.0f);
        // The frames arrive as floats, so the converted limits are compared with a small
        // tolerance.
        EXPECT_NEAR(chart()->axisY()->min(), c.low, 1e-4);
        EXPECT_NEAR(chart()->axisY()->max(), c.high, 1e-4);
    }
}

TEST_F(CurveWindowTest, LegendAndSelectAll)
{
    startRun(objects({{4, "A"}, {9, "B"}, {12, "C"}}));
    for (int i = 0; i < 3; ++i)
        m_window->updateAnalyseMeasure(4 + i, 30.0f + i, 20.0f, 25.0f, at(40 * (i + 1)));
    auto *all = widget<QCheckBox>("boxCheckAll");
    // One unticked entry is enough to clear the select-all box, and ticking it again sets the box.
    // Neither change may touch the other curves.
    clickLegend(1);
    EXPECT_FALSE(m_window->curveSlot(1).shown);
    EXPECT_FALSE(all->isChecked());
    EXPECT_FALSE(chart()->series(m_window->curveSlot(1).seriesIndex[0])->isVisible());
    EXPECT_TRUE(chart()->series(m_window->curveSlot(0).seriesIndex[0])->isVisible());
    clickLegend(1);
    EXPECT_TRUE(all->isChecked());

    click("boxCheckAll");
    EXPECT_FALSE(all->isChecked());
    for (int key = 0; key < 15; ++key) {
        EXPECT_FALSE(m_window->curveSlot(key).shown) << key;
        EXPECT_FALSE(m_window->curveSlot(key).legendItem->isChecked()) << key;
    }
    // Ticking everything reaches the slots in use and no others. Free slots stay unticked, so the
    // expected value is true for the keys 0 to 2 and false for 3 to 14.
    click("boxCheckAll");
    for (int key = 0; key < 15; ++key) {
        EXPECT_EQ(m_window->curveSlot(key).shown, key < 3) << key;
        EXPECT_EQ(m_window->curveSlot(key).legendItem->isChecked(), key < 3) << key;
    }

    // The average curves replace the maximum ones.
    click("boxVOCAvg");
    // Each slot has one series per curve type. Changing the type swaps which of them is visible
    // and moves no points between them.
    for (int key = 0; key < 3; ++key) {
        const CurveSlot &slot = m_window->curveSlot(key);
        EXPECT_FALSE(chart()->series(slot.seriesIndex[0])->isVisible());
        EXPECT_TRUE(chart()->series(slot.seriesIndex[2])->isVisible());
    }
}

TEST_F(CurveWindowTest, ShownAgainCurvesCatchUp)
{
    startRun(objects({{4, "A"}}));
    m_window->updateAnalyseMeasure(4, 30.0f, 20.0f, 25.0f, at(40));
    // While the curve is hidden, the next sample goes to the stored lists. Showing the curve again
    // has to bring the series up to date from them, or the sample at 80 ms would be missing.
    clickLegend(0);
    m_window->updateAnalyseMeasure(4, 31.0f, 20.0f, 25.0f, at(80));
    clickLegend(0);
    auto *line = chart()->series(m_window->curveSlot(0).seriesIndex[0]);
    ASSERT_EQ(line->count(), 2);
    EXPECT_EQ(line->at(1).y(), 31.0);
}

TEST_F(CurveWindowTest, DataWatchFollowsThePressedButton)
{
    widget<QComboBox>("comboBoxTimeType")->setCurrentIndex(VAnalyseObjectCurve::SystemTime);
    startRun(objects({{4, "Spot"}, {9, "Box"}}));
    // The second object stops after eight samples, so at index 14 it has no point. The 16 samples
    // lie within 10:00:00 to 10:00:15 and the window never moves, so series index and second are
    // the same.
    for (int i = 0; i < 16; ++i) {
        m_window->updateAnalyseMeasure(4, 30.0f + 0.25f * i, 20.0f, 25.0f, at(1000 * i));
        if (i < 8)
            m_window->updateAnalyseMeasure(9, 50.0f, 20.0f, 25.0f, at(1000 * i));
    }
    CustomChartWidget *view = chart();
    QWidget *box = view->findChild<QWidget *>(QStringLiteral("VideoCurveValue"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    auto *line = view->series(m_window->curveSlot(0).seriesIndex[0]);
    // The horizontal position is that of the sample at 10:00:03. The vertical one is low in the
    // chart, which leaves room for the box above the pointer.
    const QPoint pressed(view->chart()->mapToPosition(line->at(3), line).toPoint().x(), view->height() - 60);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pressed);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->height(), 354);
    const QList<AnalyseShowItem *> rows = box->findChildren<AnalyseShowItem *>();
    ASSERT_EQ(rows.size(), 15);
    // Sample 3 is 30 + 3 * 0.25 = 30.75, shown with one decimal as 30.8, while 50 is shown without
    // a trailing zero. The rows stand for the slots in order, and a slot without an object has its
    // row hidden.
    EXPECT_EQ(rows.at(0)->getName(), QStringLiteral("2026-03-05 10:00:03  Spot: 30.8℃"));
    EXPECT_EQ(rows.at(1)->getName(), QStringLiteral("2026-03-05 10:00:03  Box: 50℃"));
    EXPECT_FALSE(rows.at(2)->isVisible());
    // The box opens to the right of the pointer with its lower edge at the pointer.
    EXPECT_EQ(box->x(), pressed.x());
    EXPECT_EQ(box->y() + box->height(), pressed.y());
    // Pressed high up, the box stays inside the chart.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pressed);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(pressed.x(), 100));
    // At a height of 100 the 354 high box would begin at -254, so it is held at the top edge. The
    // row text is unchanged because the horizontal position alone selects the sample.
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(rows.at(0)->getName(), QStringLiteral("2026-03-05 10:00:03  Spot: 30.8℃"));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pressed);
    EXPECT_FALSE(box->isVisible());

    // Near the right edge the box opens to the left of the pointer; a slot
    // without a point at the index keeps its row shown.
    const QPoint late = view->chart()->mapToPosition(line->at(14), line).toPoint();
    // Makes sure that the case is real: opened to the right, the box would leave the view. It must
    // then end at the pointer instead.
    ASSERT_GT(late.x() + box->width(), view->width());
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, late);
    EXPECT_EQ(box->x(), late.x() - box->width());
    EXPECT_EQ(rows.at(0)->getName(), QStringLiteral("2026-03-05 10:00:14  Spot: 33.5℃"));
    EXPECT_TRUE(rows.at(1)->isVisible());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, late);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(CurveWindowTest, TheChartHoldsTheWindowAndTheWatchReadsTheRightSample)
{
    widget<QComboBox>("comboBoxTimeType")->setCurrentIndex(VAnalyseObjectCurve::SystemTime);
    startRun(objects({{4, "Spot"}, {9, "Box"}}));
    for (int i = 0; i < 40; ++i) {
        m_window->updateAnalyseMeasure(4, float(i), 0.0f, 0.0f, at(1000 * i));
        m_window->updateAnalyseMeasure(9, float(100 + i), 0.0f, 0.0f, at(1000 * i));
    }
    // The samples at 16 s and beyond, then at 32 s and beyond, have each moved the window by 16 s.
    EXPECT_EQ(axisMin(), local(10, 0, 32));
    auto *line = chart()->series(m_window->curveSlot(0).seriesIndex[0]);
    // 10:00:31 (the neighbour left of the window) to 10:00:39.
    ASSERT_EQ(line->count(), 9);
    EXPECT_EQ(line->at(0), QPointF(double(ms(local(10, 0, 31))), 31.0));
    // The series holds a part of the samples, the slot holds them all. That is why an index in the
    // series may not be used as an index in the stored points.
    EXPECT_EQ(m_window->curveSlot(0).points[0].size(), 40);

    QWidget *box = chart()->findChild<QWidget *>(QStringLiteral("VideoCurveValue"));
    const QList<AnalyseShowItem *> rows = box->findChildren<AnalyseShowItem *>();
    // Finds the pointer position from the sample's time, not from an index: sample 35 is at index
    // 4 of a series that begins with 31. The button is released at once, and the row texts can
    // still be read afterwards.
    auto pressAt = [&](int sample) {
        const QPoint pos = chart()->chart()->mapToPosition(QPointF(double(ms(at(1000 * sample))), 0.0), line).toPoint();
        QTest::mousePress(chart()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(pos.x(), 200));
        QTest::mouseRelease(chart()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(pos.x(), 200));
    };
    pressAt(35);
    EXPECT_EQ(rows.at(0)->getName(), QStringLiteral("2026-03-05 10:00:35  Spot: 35℃"));
    EXPECT_EQ(rows.at(1)->getName(), QStringLiteral("2026-03-05 10:00:35  Box: 135℃"));

    // Scrolled back, the earlier samples are in the chart again.
    click("btnScrollLeft");
    click("btnScrollLeft");
    EXPECT_EQ(axisMin(), local(10, 0, 16));
    // The window from 16 to 32 s covers 17 samples, and one neighbour on each side lets the line
    // run on to the edges, which makes 19.
    ASSERT_EQ(line->count(), 19); // 10:00:15 to 10:00:33
    EXPECT_EQ(line->at(18).y(), 33.0);
    pressAt(20);
    EXPECT_EQ(rows.at(0)->getName(), QStringLiteral("2026-03-05 10:00:20  Spot: 20℃"));
    EXPECT_EQ(rows.at(1)->getName(), QStringLiteral("2026-03-05 10:00:20  Box: 120℃"));
    // A late sample inside the shown window goes into the chart.
    m_window->updateAnalyseMeasureWithPts(4, 99.0f, 0.0f, 0.0f, 20500);
    ASSERT_EQ(line->count(), 20);
    // The series begins with 15 s, so 20 s is at index 5, the late sample at 6, and 21 s moves on
    // to 7.
    EXPECT_EQ(line->at(6), QPointF(double(ms(at(20500))), 99.0));
    EXPECT_EQ(line->at(7).y(), 21.0);
    // One outside it does not.
    m_window->updateAnalyseMeasureWithPts(4, 98.0f, 0.0f, 0.0f, 2500);
    EXPECT_EQ(line->count(), 20);
    // Both late samples are stored, 40 plus 2, though one of them is outside the shown window.
    EXPECT_EQ(m_window->curveSlot(0).points[0].size(), 42);
}

// Over an hour of samples of 15 objects by pts: the whole window holds at most the samples of
// one object at the cap, shared by its objects, and no list of taken pts grows beside them.
// The legend is unticked, so the samples go to the stored lists alone. Memory is the growth of
// the live heap (15 x 100,000 samples held, with their pts, take well over 200 MB).
TEST_F(CurveWindowTest, FifteenObjectsHoldTheMemoryOfOne)
{
    const int objects = VAnalyseObjectCurve::kSlotCount;
    const int perObject = 100000;
    // The limit applies to the window as a whole and is divided by the number of objects. More
    // samples are sent per object than its share, or nothing would be dropped and the limit would
    // go untested.
    const int share = CurveSlot::kWindowSampleCap / objects;
    QMap<qlonglong, QString> ids;
    for (int id = 1; id <= objects; ++id)
        ids.insert(id, QStringLiteral("O%1").arg(id));
    m_window->startAnalyseCurve(ids);
    m_window->updateFrameMeasure(20.0f, 40.0f);
    widget<QCheckBox>("boxCheckAll")->click();
    // A shown curve would also copy points into its chart series, and the measured growth would
    // then include the chart.
    ASSERT_FALSE(m_window->curveSlot(0).shown);
    const qint64 growth = resourcemeter::heapGrowth([&] {
        for (int i = 0; i < perObject; ++i) {
            // The objects take turns at each pts, as they do when frames are measured, so the
            // slots fill at the same pace.
            for (int id = 1; id <= objects; ++id)
                m_window->updateAnalyseMeasureWithPts(id, 30.0f, 20.0f, 25.0f, qint64(i) * 40);
        }
    });
    qint64 stored = 0;
    for (int key = 0; key < objects; ++key) {
        const CurveSlot &slot = m_window->curveSlot(key);
        EXPECT_EQ(slot.sampleCount, perObject);
        const int held = int(slot.values[0].size());
        EXPECT_LE(held, share);
        // Dropping takes away 1/64 of the share at a time, so a slot that has been full holds more
        // than 63/64 of it. Fewer would mean that too much history is lost.
        EXPECT_GT(held, share - share / 64);
        for (int type = 0; type < CurveSlot::CurveTypes; ++type) {
            EXPECT_EQ(int(slot.values[type].size()), held);
            EXPECT_EQ(slot.points[type].size(), held);
        }
        stored += held;
        // The newest samples are the ones kept.
        EXPECT_EQ(slot.values[0].back().msecs - slot.values[0].front().msecs, qint64(held - 1) * 40);
    }
    EXPECT_LE(stored, CurveSlot::kWindowSampleCap);
    // A pts taken and still held is not taken again.
    m_window->updateAnalyseMeasureWithPts(1, 99.0f, 20.0f, 25.0f, qint64(perObject - 1) * 40);
    // The repeated pts is that of the last sample, 99,999 * 40 = 3,999,960. It is refused although
    // its temperature differs, so the count does not move.
    EXPECT_EQ(m_window->curveSlot(0).sampleCount, perObject);
    // A negative growth would satisfy the upper limit without saying anything, so it is ruled out
    // first.
    ASSERT_GE(growth, 0);
    EXPECT_LT(growth, 170 * 1024 * 1024) << growth / 1024 / 1024 << " MiB";
}
