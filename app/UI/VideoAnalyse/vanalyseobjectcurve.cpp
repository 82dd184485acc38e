/*
 * Plots temperature curves of measured objects over time, one slot per object with a series each
 * for maximum, minimum and average. A run begins with startAnalyseCurve; the first
 * updateFrameMeasure then fixes the time origin, and later samples go through appendSample into
 * the slot's point lists. The chart gets only the slice of points inside the visible window, so a
 * changed axis range, curve type or tick box refills series from those lists. Slots are reused as
 * objects come and go, and the dialog hides and resets itself when the last one is removed.
 */
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include "Common/Core/commonfunction.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/uiresources.h"
#include "UI/VideoAnalyse/analyseshowitem.h"
#include "UI/VideoAnalyse/curveclock.h"

#include <QCheckBox>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QRadioButton>

#include <algorithm>

// The order matters: buildForm creates the chart and boxes the other steps use, and the slots must
// exist before resetAnalyseCurve walks over them. makeConnections comes last, so the connections
// it makes do not react to the setup above.
VAnalyseObjectCurve::VAnalyseObjectCurve(QWidget *parent) : QDialog(parent)
{
    const QDateTime created = CurveClock::now();
    m_videoStartTime = created;
    m_baseTime = created;
    m_origin = created;

    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();

    m_chart->setChartMode(CustomChartWidget::PressMode);
    m_windowStart = CurveClock::todayStart();
    m_chart->setAxisXRange(CustomChartWidget::DateTimeAxis, quint64(m_windowStart.toMSecsSinceEpoch()),
                           quint64(m_windowStart.addSecs(60).toMSecsSinceEpoch()));
    // A window of n divisions has n + 1 ticks, since both ends carry one.
    m_chart->setAxisXTickCount(kWindowDivisions + 1);
    m_chart->setAxisYRange(0.0f, 30.0f);
    m_chart->setAxisYTickCount(9);
    m_chart->setAxisYMinorTickCount(5);
    m_chart->setAxisXLabelsVisible(true);
    m_chart->setAxisXTitleVisible(true);

    for (int key = 0; key < kSlotCount; ++key)
        addCurveSlot(key);
    buildDataWatch();
    resetAnalyseCurve();
    readSettings();
    fillComboBoxes();
    makeConnections();
}

VAnalyseObjectCurve::~VAnalyseObjectCurve() = default;

// Runs at construction and again at each start, so a run picks up settings changed since. Text
// that is no number converts to 0, which setTemperUnit treats as Celsius.
void VAnalyseObjectCurve::readSettings()
{
    const TableCommonSetting settings;
    setTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    m_chart->setAxisYPrecision(m_precision);
}

// Frees all slots before filling them, so nothing of an earlier run remains. Objects are taken in
// ascending id order, as QMap iterates, and those beyond kSlotCount are left out. With an empty
// map the run is marked as running, but the update methods return at once because the count is 0.
void VAnalyseObjectCurve::startAnalyseCurve(const QMap<qlonglong, QString> &objects)
{
    readSettings();
    // Makes the next updateFrameMeasure choose a new time origin and start the temperature range
    // afresh.
    m_firstSamplePending = true;
    m_running = true;
    m_boxHigh->setChecked(true);
    m_boxTimeType->setEnabled(true);
    m_objectCount = 0;
    for (CurveSlot &slot : m_slots)
        freeSlot(slot);
    for (auto it = objects.constBegin(); it != objects.constEnd() && m_objectCount < kSlotCount; ++it) {
        occupySlot(m_slots[m_objectCount], it.key(), it.value());
        ++m_objectCount;
    }
    if (m_objectCount > 0) {
        m_checkAll->setChecked(true);
        m_checkAll->show();
    }
}

void VAnalyseObjectCurve::setLiveSource(bool live)
{
    m_liveSource = live;
}

void VAnalyseObjectCurve::setVideoStartTime(const QDateTime &time)
{
    m_videoStartTime = time;
}

void VAnalyseObjectCurve::occupySlot(CurveSlot &slot, qlonglong id, const QString &name)
{
    slot.legendItem->setName(name);
    slot.legendItem->setChecked(true);
    slot.legendItem->show();
    slot.shown = true;
    slot.curveType = CurveSlot::Maximum;
    slot.objectId = id;
    slot.clearData();
    for (int type = 0; type < CurveSlot::CurveTypes; ++type)
        m_chart->clearSeries(slot.seriesIndex[type]);
    m_chart->setSeriesVisible(slot.seriesIndex[CurveSlot::Maximum], true);
}

// Id 0 marks the slot as unused: slotOf does not match it, so late samples of a removed object
// find no slot.
void VAnalyseObjectCurve::freeSlot(CurveSlot &slot)
{
    slot.legendItem->setChecked(false);
    slot.legendItem->hide();
    slot.shown = false;
    slot.curveType = CurveSlot::Maximum;
    slot.objectId = 0;
    slot.clearData();
    for (int type = 0; type < CurveSlot::CurveTypes; ++type)
        m_chart->clearSeries(slot.seriesIndex[type]);
}

void VAnalyseObjectCurve::resetAnalyseCurve()
{
    m_objectCount = 0;
    m_running = false;
    m_boxHigh->setChecked(true);
    m_checkAll->setChecked(false);
    m_checkAll->hide();
    for (CurveSlot &slot : m_slots)
        freeSlot(slot);
}

// Returns -1 for an unknown id and for 0, which would otherwise match the first unused slot.
int VAnalyseObjectCurve::slotOf(qlonglong id) const
{
    for (int key = 0; key < kSlotCount; ++key) {
        if (m_slots[key].objectId == id && id != 0)
            return key;
    }
    return -1;
}

// Moves the left edge and keeps the width at kWindowDivisions times m_division milliseconds. It
// does not refill the series; that is the work of onAxisRangeChanged.
void VAnalyseObjectCurve::setWindow(const QDateTime &start)
{
    m_windowStart = start;
    const qint64 from = start.toMSecsSinceEpoch();
    m_chart->setAxisXRange(CustomChartWidget::DateTimeAxis, quint64(from),
                           quint64(from + kWindowDivisions * m_division));
}

// Has to run before the first object sample of a run, because it sets the m_baseTime and m_origin
// that sample times are computed from.
void VAnalyseObjectCurve::updateFrameMeasure(float minT, float maxT)
{
    if (!m_running || m_objectCount <= 0)
        return;
    if (m_firstSamplePending) {
        // The time type is locked from the first sample until the next start, since points already
        // plotted depend on the chosen origin.
        m_boxTimeType->setEnabled(false);
        m_firstSamplePending = false;
        m_minT = minT;
        m_maxT = maxT;
        const QDateTime now = CurveClock::now();
        m_baseTime = now;
        if (m_timeType == ActualTime)
            m_origin = m_videoStartTime;
        else if (m_timeType == SystemTime)
            m_origin = now;
        else
            m_origin = CurveClock::todayStart();
        setWindow(m_origin);
        m_chart->setAxisXFormatBySpan(int(m_division));
    } else {
        if (maxT > m_maxT)
            m_maxT = maxT;
        if (minT < m_minT)
            m_minT = minT;
    }
    // The extremes are kept unconverted and only grow apart during a run. Conversion happens here,
    // followed by a margin of 2 in the shown unit: converted values of 20 and 35 give an axis from
    // 18 to 37.
    m_chart->setAxisYRange(CommonFunction::convertTemperature(m_unit, m_precision, m_minT) - 2.0f,
                           CommonFunction::convertTemperature(m_unit, m_precision, m_maxT) + 2.0f);
}

void VAnalyseObjectCurve::updateAnalyseMeasure(qlonglong id, float maxT, float minT, float avgT,
                                               const QDateTime &time)
{
    if (!m_running || m_objectCount <= 0)
        return;
    qint64 elapsed = m_baseTime.msecsTo(time);
    if (elapsed >= kRestartAfterMs) {
        restartAfterTwelveHours();
        // The curves start again: the sample counts from the new base time.
        elapsed = m_baseTime.msecsTo(time);
    }
    // The other time types plot a sample at its own clock time. Cumulative time counts from
    // midnight: with a base of 10:00:00, a sample at 10:01:30 has 90000 ms elapsed and is drawn at
    // 00:01:30.
    qint64 sampleMsecs = time.toMSecsSinceEpoch();
    if (m_timeType == CumulativeTime)
        sampleMsecs = m_origin.toMSecsSinceEpoch() + elapsed;
    const int key = slotOf(id);
    if (key >= 0)
        appendSample(key, maxT, minT, avgT, sampleMsecs);
    // Runs even when the id has no slot, so the axis keeps moving. It follows appendSample so that
    // a sample past the right edge is already in the list when the window turns to it.
    advanceWindow(sampleMsecs);
}

// Here the time comes from the stream: pts is added as milliseconds to m_origin, so a pts of 5000
// lands 5 seconds after the origin. The same pts can arrive again, hence the duplicate test.
void VAnalyseObjectCurve::updateAnalyseMeasureWithPts(qlonglong id, float maxT, float minT, float avgT,
                                                      qint64 pts)
{
    if (!m_running || m_objectCount <= 0)
        return;
    const qint64 sampleMsecs = m_origin.toMSecsSinceEpoch() + pts;
    const int key = slotOf(id);
    // A pts taken already has its point in the list (until the cap drops it).
    if (key >= 0 && !m_slots[key].hasPointAt(double(sampleMsecs)))
        appendSample(key, maxT, minT, avgT, sampleMsecs);
    advanceWindow(sampleMsecs);
}

void VAnalyseObjectCurve::appendSample(int key, float maxT, float minT, float avgT, qint64 msecs)
{
    CurveSlot &slot = m_slots[key];
    const float celsius[CurveSlot::CurveTypes] = {maxT, minT, avgT};
    float plotted[CurveSlot::CurveTypes];
    for (int type = 0; type < CurveSlot::CurveTypes; ++type)
        plotted[type] = CommonFunction::convertTemperature(m_unit, m_precision, celsius[type]);
    // The sample cap is shared among the objects: with four of them each list may hold a quarter
    // of kWindowSampleCap. std::max avoids a division by zero. When the cap drops points the old
    // indexes no longer fit, so the series is rebuilt below.
    bool dropped = false;
    const int at = slot.addSample(celsius, plotted, msecs, &dropped,
                                  CurveSlot::kWindowSampleCap / std::max(m_objectCount, 1));

    // The chart holds only the points of the time window, so that one sample
    // costs the same after minutes and after hours; inside the window the
    // series follows its point list point by point.
    if (!slot.shown)
        return;
    // Only the chosen curve type has its series updated; the points of the other two stay in their
    // lists until onCurveTypeChanged selects them.
    QtCharts::QLineSeries *line = m_chart->series(slot.seriesIndex[slot.curveType]);
    if (!line)
        return;
    const QVector<QPointF> &points = slot.points[slot.curveType];
    double from = 0.0;
    double to = 0.0;
    windowBounds(&from, &to);
    int lo = 0;
    int hi = 0;
    // lo and hi bound the visible points as a half-open range: lo is inside, hi is one past the
    // last.
    CurveSlot::windowSlice(points, from, to, &lo, &hi);
    const int oldLo = slot.windowLo;
    const int oldHi = slot.windowHi;
    // A late sample was inserted left of the window. The visible points are the same but sit one
    // place further on: bounds 10 and 50 become 11 and 51, and the series needs no change.
    if (!dropped && at < oldLo && lo == oldLo + 1 && hi == oldHi + 1) {
        slot.windowLo = lo;
        slot.windowHi = hi;
    } else if (!dropped && at >= oldHi && lo == oldLo && hi == oldHi) {
        // beyond the window: nothing shown changes
    } else if (!dropped && at >= oldLo && at <= oldHi && lo == oldLo && hi == oldHi + 1
               && line->count() == oldHi - oldLo) {
        // Series indexes count from the start of the window. With bounds 10 and 50, a point at 50
        // is appended, while one at 12 is inserted at series index 2. The count test above makes
        // sure the series really mirrors the old slice before it is patched.
        if (at == oldHi)
            line->append(points.at(at));
        else
            line->insert(at - oldLo, points.at(at));
        slot.windowHi = hi;
        m_chart->onChartDataUpdated();
    } else {
        // In the remaining cases, such as dropped points or a moved window, the slice is computed
        // and copied anew.
        refreshSlotSeries(slot);
    }
}

// Reads the range from the axis rather than from m_windowStart, so the slices match what the chart
// shows even if the range was set elsewhere. The cast is unchecked and relies on the X axis being
// a date-time axis.
void VAnalyseObjectCurve::windowBounds(double *from, double *to) const
{
    const auto *axis = static_cast<const QtCharts::QDateTimeAxis *>(m_chart->axisX());
    *from = double(axis->min().toMSecsSinceEpoch());
    *to = double(axis->max().toMSecsSinceEpoch());
}

void VAnalyseObjectCurve::onAxisRangeChanged()
{
    refreshSeriesData();
}

// Turns the page instead of scrolling: with a 60-second window starting at 12:00:00, a sample at
// 12:01:01 moves the start to 12:01:00. A sample exactly on the right edge moves nothing.
void VAnalyseObjectCurve::advanceWindow(qint64 sampleMsecs)
{
    const qint64 span = kWindowDivisions * m_division;
    if (m_windowStart.toMSecsSinceEpoch() + span < sampleMsecs)
        setWindow(m_windowStart.addMSecs(span));
}

// Rebuilds one series from its list and stores the new bounds, which appendSample needs for its
// point-by-point updates. Hidden slots are skipped, so their bounds grow stale and this must run
// when a slot is shown again.
void VAnalyseObjectCurve::refreshSlotSeries(CurveSlot &slot)
{
    if (!slot.shown || slot.isFree())
        return;
    const QVector<QPointF> &points = slot.points[slot.curveType];
    double from = 0.0;
    double to = 0.0;
    windowBounds(&from, &to);
    CurveSlot::windowSlice(points, from, to, &slot.windowLo, &slot.windowHi);
    const int index = slot.seriesIndex[slot.curveType];
    if (slot.windowHi == slot.windowLo) {
        m_chart->clearSeries(index);
        return;
    }
    m_chart->replaceSeriesData(index, points.mid(slot.windowLo, slot.windowHi - slot.windowLo).toList());
}

void VAnalyseObjectCurve::refreshSeriesData()
{
    for (CurveSlot &slot : m_slots)
        refreshSlotSeries(slot);
}

// Hides all three series of a slot before showing the chosen one, so no curve of the former type
// stays on screen.
void VAnalyseObjectCurve::refreshSeriesVisible()
{
    for (const CurveSlot &slot : m_slots) {
        for (int type = 0; type < CurveSlot::CurveTypes; ++type)
            m_chart->setSeriesVisible(slot.seriesIndex[type], false);
        if (slot.shown)
            m_chart->setSeriesVisible(slot.seriesIndex[slot.curveType], true);
    }
}

// Unused slots do not count. With none in use the box would end up ticked, but both callers make
// sure that at least one object remains.
void VAnalyseObjectCurve::updateCheckAll()
{
    bool all = true;
    for (const CurveSlot &slot : m_slots) {
        if (!slot.isFree() && !slot.legendItem->isChecked())
            all = false;
    }
    m_checkAll->setChecked(all);
}

// Adds an object only to a run that already has one; the first objects come through
// startAnalyseCurve. The first unused slot is taken, which may lie between used ones after a
// removal.
void VAnalyseObjectCurve::onGraphicsItemCreated(qlonglong id, int type, QString name)
{
    Q_UNUSED(type)
    if (isHidden() || !m_running || m_objectCount < 1 || m_objectCount >= kSlotCount)
        return;
    for (CurveSlot &slot : m_slots) {
        if (slot.isFree()) {
            occupySlot(slot, id, name);
            ++m_objectCount;
            break;
        }
    }
    updateCheckAll();
}

void VAnalyseObjectCurve::onGraphicsItemRemoved(qlonglong id)
{
    if (isHidden() || !m_running || m_objectCount <= 0)
        return;
    const int key = slotOf(id);
    if (key < 0)
        return;
    CurveSlot &slot = m_slots[key];
    freeSlot(slot);
    --m_objectCount;
    // Without objects there is nothing to plot, so the dialog closes and the run ends.
    if (m_objectCount == 0) {
        hide();
        resetAnalyseCurve();
        return;
    }
    updateCheckAll();
}

void VAnalyseObjectCurve::onGraphicsItemCleared()
{
    if (isHidden() || !m_running || m_objectCount <= 0)
        return;
    hide();
    resetAnalyseCurve();
}

// The window is frameless, so the system offers no title bar to drag. The delta is relative to the
// present position, and successive calls add up.
void VAnalyseObjectCurve::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void VAnalyseObjectCurve::onHideAnalyseCurve()
{
    hide();
    resetAnalyseCurve();
}

void VAnalyseObjectCurve::onCurveTypeChanged()
{
    int type = CurveSlot::Maximum;
    if (m_boxLow->isChecked())
        type = CurveSlot::Minimum;
    else if (m_boxAvg->isChecked())
        type = CurveSlot::Average;
    for (CurveSlot &slot : m_slots)
        slot.curveType = type;
    refreshSeriesVisible();
    refreshSeriesData();
}

void VAnalyseObjectCurve::onCurveItemChecked()
{
    int ticked = 0;
    for (CurveSlot &slot : m_slots) {
        // freeSlot hides the legend item, so a hidden item means an unused slot. isHidden tells
        // this apart from an item that is invisible only because the dialog is.
        if (slot.legendItem->isHidden())
            continue;
        const bool wasShown = slot.shown;
        slot.shown = slot.legendItem->isChecked();
        if (slot.shown)
            ++ticked;
        // appendSample leaves the series of an unticked slot alone, so samples that arrived
        // meanwhile are filled in from the list here.
        if (slot.shown && !wasShown)
            refreshSlotSeries(slot);
    }
    m_checkAll->setChecked(ticked == m_objectCount);
    refreshSeriesVisible();
}

void VAnalyseObjectCurve::onBoxCheckAllChecked()
{
    const bool all = m_checkAll->isChecked();
    for (CurveSlot &slot : m_slots) {
        if (slot.isFree())
            continue;
        const bool wasShown = slot.shown;
        slot.legendItem->setChecked(all);
        slot.shown = all;
        if (all && !wasShown)
            refreshSlotSeries(slot);
    }
    refreshSeriesVisible();
}

// Steps by half a window, so half of the visible curve stays in view.
void VAnalyseObjectCurve::onScrollLeft()
{
    setWindow(m_windowStart.addMSecs(-(kWindowDivisions / 2) * m_division));
}

void VAnalyseObjectCurve::onScrollRight()
{
    setWindow(m_windowStart.addMSecs((kWindowDivisions / 2) * m_division));
}

void VAnalyseObjectCurve::onResetAxis()
{
    setWindow(m_origin);
}

void VAnalyseObjectCurve::onBoxAxisXScale(int index)
{
    // The division must change before setWindow, which computes the new width from it. The left
    // edge stays where it was.
    m_division = divisionOf(index);
    m_chart->setAxisXFormatBySpan(int(m_division));
    setWindow(m_windowStart);
}

// Moves only the axis, as a preview before the first sample. m_origin stays as it is until
// updateFrameMeasure picks it from the chosen type.
void VAnalyseObjectCurve::onBoxTimeType(int index)
{
    m_timeType = index;
    if (index == SystemTime)
        setWindow(CurveClock::now());
    else if (index == CumulativeTime)
        setWindow(CurveClock::todayStart());
    else
        setWindow(m_liveSource ? CurveClock::now() : m_videoStartTime);
}

void VAnalyseObjectCurve::setTemperUnit(int unit)
{
    m_unit = unit;
    if (unit == 2)
        m_unitSymbol = uiText(QStringLiteral("PUBLIC_TEMP_UNIT_FAHRENHEIT"));
    else if (unit == 1)
        m_unitSymbol = uiText(QStringLiteral("PUBLIC_TEMP_UNIT_KELVIN"));
    else
        m_unitSymbol = uiText(QStringLiteral("PUBLIC_TEMP_UNIT_CELSIUS"));
    m_chart->setAxisYTemperUnit(unit);
}

void VAnalyseObjectCurve::onUpdateTemperUnit(int index)
{
    setTemperUnit(index);
}

void VAnalyseObjectCurve::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    m_chart->setAxisYPrecision(index);
}
