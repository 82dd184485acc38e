/*
 * Draws temperature series in a chart view and lets the mouse pick samples from them. The series
 * share one vertical axis and one horizontal axis, which setAxisXRange can swap between time and
 * sample index. The mouse handlers store a position and pass it to dataWatch, which snaps it to a
 * data point, keeps that point's pixel position for paintEvent and reports it in the way the
 * current mode asks for. Data arriving through replaceSeriesData repeats the snap at the
 * remembered position, so the cursor follows new data while the mouse rests.
 */
#include "UI/AnalysePanels/customchartwidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/chartlook.h"
#include "UI/Common/uiresources.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

QT_CHARTS_USE_NAMESPACE

namespace {

// Pixel margins of the cursor line. In a viewport 300 high it runs from y 20 to 260, or only to
// 160 when the horizontal labels are angled and need more room.
const int kCursorTop = 20;
const int kCursorBottomGap = 40;
const int kCursorBottomGapAngled = 140;

// The casts are unchecked, so kind must match the real type of the axis. Callers pass m_axisKind
// or the kind the axis was just created with.
void setAxisRange(QAbstractAxis *axis, int kind, quint64 min, quint64 max)
{
    if (kind == CustomChartWidget::DateTimeAxis) {
        static_cast<QDateTimeAxis *>(axis)->setRange(QDateTime::fromMSecsSinceEpoch(qint64(min)),
                                                     QDateTime::fromMSecsSinceEpoch(qint64(max)));
    } else {
        static_cast<QValueAxis *>(axis)->setRange(double(min), double(max));
    }
}

void setAxisTickCount(QAbstractAxis *axis, int kind, int count)
{
    if (kind == CustomChartWidget::DateTimeAxis)
        static_cast<QDateTimeAxis *>(axis)->setTickCount(count);
    else
        static_cast<QValueAxis *>(axis)->setTickCount(count);
}

// A marker keeps its label brush, symbol brush and pen separately, and the getters return copies,
// so each one has to be changed and set back.
void setAlpha(QLegendMarker *marker, qreal alpha)
{
    QBrush labelBrush = marker->labelBrush();
    QColor colour = labelBrush.color();
    colour.setAlphaF(alpha);
    labelBrush.setColor(colour);
    marker->setLabelBrush(labelBrush);

    QBrush brush = marker->brush();
    colour = brush.color();
    colour.setAlphaF(alpha);
    brush.setColor(colour);
    marker->setBrush(brush);

    QPen pen = marker->pen();
    colour = pen.color();
    colour.setAlphaF(alpha);
    pen.setColor(colour);
    marker->setPen(pen);
}

} // namespace

// Both axes are added to the chart here because addLineSeries attaches every new series to them.
CustomChartWidget::CustomChartWidget(QWidget *parent) : QChartView(new QChart, parent)
{
    ChartLook::applyViewLook(this);

    auto *timeAxis = new QDateTimeAxis;
    timeAxis->setLabelsAngle(0);
    timeAxis->setTickCount(m_axisXTickCount);
    timeAxis->setFormat(QStringLiteral("HH:mm:ss"));
    const QDateTime now = QDateTime::currentDateTime();
    timeAxis->setRange(now, now.addSecs(100));
    ChartLook::styleAxis(timeAxis);
    timeAxis->setTitleVisible(false);
    m_axisX = timeAxis;
    chart()->addAxis(m_axisX, Qt::AlignBottom);

    m_axisY = new QValueAxis;
    m_axisY->setRange(0.0, 10.0);
    m_axisY->setTickCount(6);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    ChartLook::styleAxis(m_axisY);
    m_axisY->setTitleText(QStringLiteral("Temp(") + uiText(QStringLiteral("PUBLIC_TEMP_UNIT_CELSIUS"))
                          + QLatin1Char(')'));
    chart()->addAxis(m_axisY, Qt::AlignLeft);

    setMouseTracking(true);
    // Mouse events reach a graphics view through its viewport. Without tracking there, moves would
    // arrive only while a button is held and hover mode would stay silent.
    viewport()->setMouseTracking(true);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &CustomChartWidget::updateWidgetsText);
}

CustomChartWidget::~CustomChartWidget() = default;

void CustomChartWidget::updateWidgetsText()
{
    setAxisYTemperUnit(m_unit);
    // A hidden title can keep its old text, since setAxisXTitle fetches the text again when the
    // title is turned on.
    if (m_axisXTitleVisible)
        setAxisXTitle();
}

int CustomChartWidget::addLineSeries(const QColor &color)
{
    auto *series = new QLineSeries;
    QPen pen(color);
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(true);
    // The series must belong to the chart before an axis can be attached. The chart also takes
    // ownership, so m_series only refers to the lines.
    chart()->addSeries(series);
    series->attachAxis(m_axisX);
    series->attachAxis(m_axisY);
    // Counting up before the insert makes the first index 1, so 0 never names a series and lookups
    // with it find nothing.
    ++m_seriesCount;
    m_series.insert(m_seriesCount, series);
    return m_seriesCount;
}

void CustomChartWidget::replaceSeriesData(int index, const QList<QPointF> &points)
{
    QLineSeries *line = m_series.value(index, nullptr);
    if (!line)
        return;
    line->replace(points);
    onChartDataUpdated();
}

void CustomChartWidget::clearSeries(int index)
{
    if (QLineSeries *line = m_series.value(index, nullptr))
        line->clear();
}

void CustomChartWidget::setSeriesVisible(int index, bool visible)
{
    if (QLineSeries *line = m_series.value(index, nullptr))
        line->setVisible(visible);
}

void CustomChartWidget::setSeriesPointsVisible(int index, const bool &visible)
{
    if (QLineSeries *line = m_series.value(index, nullptr))
        line->setPointsVisible(visible);
}

void CustomChartWidget::setDiagramSeries(int index, int unit, float max, float min,
                                         const QList<QPointF> &profile)
{
    max = ChartLook::toUnit(unit, max);
    min = ChartLook::toUnit(unit, min);
    QList<QPointF> points;
    points.reserve(profile.size());
    // The x of each profile point is ignored; its place in the list becomes the horizontal value.
    for (int i = 0; i < profile.size(); ++i)
        points.append(QPointF(i, double(ChartLook::toUnit(unit, float(profile.at(i).y())))));
    // At least one degree between the ends, and a quarter of the span above and below.
    if (std::fabs(max - min) < 0.5f) {
        min -= 0.5f;
        max += 0.5f;
    }
    // The margin is taken after conversion and widening. Ends of 30 and 20 give a pad of 2.5 and
    // an axis from 17.5 to 32.5; a flat profile at 25 is first widened to 24.5 and 25.5, then
    // padded to 24.25 and 25.75.
    const float pad = (max - min) * 0.25f;
    setAxisYRange(min - pad, max + pad);
    m_axisX->setLabelsVisible(false);
    // This follows the range change because the snap it triggers turns points into pixels with the
    // current axes.
    replaceSeriesData(index, points);
}

// Here any kind but ValueAxis builds a date-time axis, while setAxisRange treats any kind but
// DateTimeAxis as a value axis. The two agree because setAxisXRange turns other codes away first.
QAbstractAxis *CustomChartWidget::createAxisX(int kind, quint64 min, quint64 max) const
{
    QAbstractAxis *axis = nullptr;
    if (kind == ValueAxis) {
        auto *valueAxis = new QValueAxis;
        valueAxis->setLabelFormat(QStringLiteral("%d"));
        axis = valueAxis;
    } else {
        auto *timeAxis = new QDateTimeAxis;
        timeAxis->setFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        axis = timeAxis;
    }
    axis->setLabelsAngle(0);
    setAxisTickCount(axis, kind, m_axisXTickCount);
    setAxisRange(axis, kind, min, max);
    ChartLook::styleAxis(axis);
    return axis;
}

void CustomChartWidget::setAxisXRange(const int &kind, quint64 min, quint64 max)
{
    if (kind == m_axisKind) {
        m_axisX->setTitleFont(ChartLook::axisFont());
        m_axisX->setTitleBrush(QBrush(chartLightGrey));
        setAxisRange(m_axisX, kind, min, max);
        return;
    }
    if (kind != DateTimeAxis && kind != ValueAxis)
        return;
    // The kind changes together with the axis object, since later casts rely on it. Tick count and
    // title visibility carry over from members, but the label angle and format start afresh and
    // have to be set again by the caller.
    m_axisKind = kind;
    ChartLook::removeAxis(chart(), m_axisX);
    m_axisX = createAxisX(kind, min, max);
    setAxisXTitle();
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    // The lines were attached to the removed axis. They can join the new one only after it is in
    // the chart.
    for (QLineSeries *line : qAsConst(m_series))
        line->attachAxis(m_axisX);
}

void CustomChartWidget::setAxisXFormatBySpan(const int &span)
{
    if (m_axisKind != DateTimeAxis)
        return;
    // A span of 1000 gets clock labels, while 999 already switches to seconds with thousandths.
    static_cast<QDateTimeAxis *>(m_axisX)->setFormat(span >= 1000 ? QStringLiteral("HH:mm:ss")
                                                                  : QStringLiteral("ss.zzz"));
}

void CustomChartWidget::setAxisXTickCount(const int &count)
{
    // The count is kept so that createAxisX can give it to a replacement axis.
    m_axisXTickCount = count;
    setAxisTickCount(m_axisX, m_axisKind, count);
}

void CustomChartWidget::setAxisXLabelsAngle(const int &angle)
{
    m_axisX->setLabelsAngle(angle);
}

void CustomChartWidget::setAxisXLabelsVisible(const bool &visible)
{
    m_axisX->setLabelsVisible(visible);
}

void CustomChartWidget::setAxisXTitleVisible(const bool &visible)
{
    m_axisXTitleVisible = visible;
    setAxisXTitle();
}

void CustomChartWidget::setAxisXTitle()
{
    m_axisX->setTitleVisible(m_axisXTitleVisible);
    if (m_axisXTitleVisible)
        m_axisX->setTitleText(uiText(QStringLiteral("PUBLIC_MODULE_Time")));
}

void CustomChartWidget::setAxisYRange(float min, float max)
{
    m_axisY->setRange(double(min), double(max));
}

void CustomChartWidget::setAxisYTickCount(const int &count)
{
    m_axisY->setTickCount(count);
}

void CustomChartWidget::setAxisYMinorTickCount(const int &count)
{
    m_axisY->setMinorTickCount(count);
}

void CustomChartWidget::setAxisYPrecision(int decimals)
{
    // Only %1 is replaced, so 2 decimals give the printf format "%.2f".
    m_axisY->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void CustomChartWidget::setAxisYTemperUnit(int unit)
{
    // The unit is stored even when it is outside 0 to 2 and the title stays as it was; the click
    // tool tip and the next language change read it.
    m_unit = unit;
    if (unit >= 0 && unit <= 2)
        m_axisY->setTitleText(ChartLook::temperatureTitle(unit));
}

void CustomChartWidget::setBackgroundColor(const QColor &color)
{
    setBackgroundBrush(QBrush(color));
}

void CustomChartWidget::setChartMode(int mode)
{
    m_mode = mode;
}

void CustomChartWidget::setCursorShow(bool show)
{
    // This gates the painted line and the click tool tip. Hover and press signals are still sent
    // when it is off.
    m_cursorShow = show;
}

void CustomChartWidget::setProfileMode(bool on)
{
    m_profileMode = on;
}

void CustomChartWidget::setPointTempList(const QList<AnalysePointTemp> &list)
{
    // Entry i must describe point i of the watched series, because dataWatch uses the snapped
    // index for both.
    m_pointTemps = list;
}

void CustomChartWidget::onChartDataUpdated()
{
    // Cleared first because dataWatch leaves the index alone when it returns early, and an old
    // index could lie past the end of shorter data.
    m_dataIndex = -1;
    refreshDataWatch();
}

void CustomChartWidget::refreshDataWatch()
{
    if (m_mode == PressMode && !m_buttonPressed)
        return;
    dataWatch(m_mousePos);
}

void CustomChartWidget::reset()
{
    // Only the line is hidden. The mouse position stays, so the next data update can bring the
    // cursor back.
    m_cursorVisible = false;
    viewport()->update();
}

void CustomChartWidget::onLegendMarkerClicked()
{
    auto *marker = qobject_cast<QLegendMarker *>(sender());
    if (!marker)
        return;
    auto *line = qobject_cast<QLineSeries *>(marker->series());
    if (!line)
        return;
    line->setVisible(!line->isVisible());
    // Qt Charts hides the marker along with its series. Showing it again, half transparent, leaves
    // something to click to bring the line back.
    marker->setVisible(true);
    setAlpha(marker, line->isVisible() ? 1.0 : 0.5);
}

void CustomChartWidget::dataWatch(const QPoint &pos)
{
    // (-1, -1): the mouse is not over the chart, so there is nothing to snap to.
    if (pos == QPoint(-1, -1))
        return;
    QLineSeries *line = nullptr;
    const QList<QAbstractSeries *> all = chart()->series();
    for (QAbstractSeries *candidate : all) {
        auto *xy = qobject_cast<QLineSeries *>(candidate);
        if (xy && xy->isVisible() && xy->count() > 0) {
            line = xy;
            break;
        }
    }
    if (!line)
        return;

    // The position goes from viewport to scene to chart coordinates, which mapToValue expects.
    const QPointF at = chart()->mapFromScene(mapToScene(pos));
    const double value = chart()->mapToValue(at, line).x();
    // The chosen line has at least one point, so first() and last() are valid. The edge test takes
    // them as the leftmost and rightmost points, which needs data sorted by x.
    const QVector<QPointF> points = line->pointsVector();
    // Within a pixel of the first or last point counts as on it: the mouse right over a
    // point must not fall off by a rounding.
    if (at.x() < chart()->mapToPosition(points.first(), line).x() - 1.0
        || at.x() > chart()->mapToPosition(points.last(), line).x() + 1.0)
        return;
    // The earliest of equally near points wins.
    int nearest = 0;
    // With points at x 0, 1 and 2 and the mouse at 1.5, indexes 1 and 2 are both 0.5 away; the
    // strict comparison keeps 1.
    double best = std::fabs(value - points.first().x());
    for (int i = 1; i < points.size(); ++i) {
        const double distance = std::fabs(value - points.at(i).x());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }

    // The results are stored before any signal goes out, so a connected slot can already read the
    // new index and cursor position.
    m_cursorPos = chart()->mapToPosition(points.at(nearest), line);
    m_dataIndex = nearest;
    m_cursorVisible = true;

    switch (m_mode) {
    case HoverMode:
        emit sigUpdateDataWatch(nearest, pos);
        break;
    case PressMode:
        emit sigPressUpdateDataWatch(nearest, pos);
        break;
    case ClickMode:
        // Without a matching sample, or with the cursor switched off, a click gives neither a tool
        // tip nor a signal, though the snapped index is still updated.
        if (m_cursorShow && nearest < m_pointTemps.size()) {
            const AnalysePointTemp &sample = m_pointTemps.at(nearest);
            const QString text = CommonFunction::formatTemperatureWithUnit(m_unit, 1, sample.temp)
                + QStringLiteral(" (") + QString::number(sample.point.x()) + QLatin1Char(',')
                + QString::number(sample.point.y()) + QLatin1Char(')');
            QToolTip::showText(m_globalMousePos, text, this);
            emit sigUpdatePointShow(nearest);
        }
        break;
    default:
        break;
    }
    viewport()->update();
}

void CustomChartWidget::paintEvent(QPaintEvent *event)
{
    // The chart is painted first so that the cursor line lies on top of it.
    QChartView::paintEvent(event);
    const bool modeAllows = m_mode != PressMode || m_buttonPressed;
    if (!m_profileMode || !m_cursorVisible || !modeAllows || !m_cursorShow)
        return;
    if (m_cursorPos.x() == -1.0 || m_cursorPos.y() == -1.0)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::white, 2));
    const int gap = m_axisX->labelsAngle() != 0 ? kCursorBottomGapAngled : kCursorBottomGap;
    const int x = int(m_cursorPos.x());
    painter.drawLine(x, kCursorTop, x, viewport()->height() - gap);
}

void CustomChartWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        m_panning = true;
        m_panPos = event->pos();
    }
    // Press mode snaps once at the press. Moving does not snap again, but a data update during the
    // hold does, at this same position.
    if (event->button() == Qt::LeftButton && m_mode == PressMode) {
        m_buttonPressed = true;
        m_mousePos = event->pos();
        dataWatch(m_mousePos);
    }
}

void CustomChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning) {
        // Dragging right by 10 pixels scrolls by -10, so the content follows the mouse. Updating
        // m_panPos makes each event count only the movement since the one before.
        chart()->scroll(m_panPos.x() - event->pos().x(), 0);
        m_panPos = event->pos();
    }
    if (m_mode == HoverMode) {
        m_mousePos = event->pos();
        dataWatch(m_mousePos);
    }
}

void CustomChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_panning = false;
    if (m_mode == ClickMode) {
        m_mousePos = event->pos();
        // The tool tip is placed in screen coordinates, so the global position is kept beside the
        // local one.
        m_globalMousePos = event->globalPos();
        dataWatch(m_mousePos);
    } else if (m_mode == PressMode) {
        m_buttonPressed = false;
        emit sigStopDataWatch();
        viewport()->update();
    }
}

void CustomChartWidget::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    if (m_mode == ClickMode)
        return;
    stopWatching();
}

void CustomChartWidget::stopWatching()
{
    // This is the position dataWatch rejects, so data arriving after the mouse has left does not
    // bring the cursor back.
    m_mousePos = QPoint(-1, -1);
    m_cursorVisible = false;
    emit sigStopDataWatch();
    viewport()->update();
}
