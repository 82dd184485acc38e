/*
 * Keeps the chart settings in members and turns them into axes and bars when setHistogramData
 * runs. The constructor puts placeholder axes in the chart; a fill throws away axes and series and
 * builds new ones, so pointers to them must not be kept across fills. The points stay stored in
 * Celsius, since a click delivers a bar index that onTooltip looks up in them.
 */
#include "UI/AnalysePanels/histogramwidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globaltables.h"
#include "UI/AnalysePanels/chartlook.h"
#include "UI/Common/uiresources.h"

#include <QBarSeries>
#include <QBarSet>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>

QT_CHARTS_USE_NAMESPACE

HistogramWidget::HistogramWidget(QWidget *parent) : QChartView(new QChart, parent)
{
    ChartLook::applyViewLook(this);

    auto *bottom = new QValueAxis;
    bottom->setLabelsAngle(0);
    ChartLook::styleAxis(bottom);
    chart()->addAxis(bottom, Qt::AlignBottom);

    auto *left = new QValueAxis;
    left->setTickCount(6);
    left->setLabelFormat(QStringLiteral("%d"));
    ChartLook::styleAxis(left);
    chart()->addAxis(left, Qt::AlignLeft);

    // Tracking reports moves without a pressed button, so the stored position is current when a
    // bar is clicked.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

HistogramWidget::~HistogramWidget() = default;

QValueAxis *HistogramWidget::axisAt(Qt::Alignment alignment) const
{
    const QList<QAbstractAxis *> axes = chart()->axes();
    // Axes are found by side rather than held in members, because a fill replaces them.
    for (QAbstractAxis *axis : axes) {
        if (axis->alignment() == alignment)
            return qobject_cast<QValueAxis *>(axis);
    }
    return nullptr;
}

QValueAxis *HistogramWidget::temperatureAxis() const
{
    return axisAt(Qt::AlignBottom);
}

QValueAxis *HistogramWidget::percentAxis() const
{
    return axisAt(Qt::AlignLeft);
}

int HistogramWidget::addBarSeries()
{
    auto *bars = new QBarSeries;
    chart()->addSeries(bars);
    if (QValueAxis *left = percentAxis())
        bars->attachAxis(left);
    // The count goes up with each call and is not lowered when a fill removes the series: the
    // first call returns 1, the second 2.
    return ++m_barSeriesCount;
}

void HistogramWidget::setTempRange(float min, float max)
{
    m_minTemp = min;
    m_maxTemp = max;
}

void HistogramWidget::setUnitType(int unit)
{
    m_unit = unit;
}

void HistogramWidget::setAxisYPrecision(int decimals)
{
    m_percentAxisDecimals = decimals;
}

void HistogramWidget::setPercentPrecision(int decimals)
{
    m_temperatureDecimals = decimals;
}

void HistogramWidget::setTemperUnit(int unit)
{
    if (unit < 0 || unit > 2)
        return;
    if (QValueAxis *bottom = temperatureAxis())
        bottom->setTitleText(ChartLook::temperatureTitle(unit));
}

void HistogramWidget::setHistogramData(int count, const QList<QPointF> &points)
{
    if (count <= 0 || points.isEmpty())
        return;
    // axes() returns a list by value, so taking axes out of the chart does not disturb the loop.
    for (QAbstractAxis *axis : chart()->axes())
        ChartLook::removeAxis(chart(), axis);
    chart()->removeAllSeries();
    m_points = points;

    auto *set = new QBarSet(QString());
    for (const QPointF &point : points)
        set->append(point.y());

    float low = ChartLook::toUnit(m_unit, m_minTemp);
    float high = ChartLook::toUnit(m_unit, m_maxTemp);
    // One class has no width, so both ends become its own temperature: a single point at 25 in
    // Celsius gives the range 25 to 25, whatever setTempRange stored.
    if (points.size() == 1) {
        low = ChartLook::toUnit(m_unit, float(points.first().x()));
        high = low;
    }

    auto *bars = new QBarSeries;
    bars->append(set);
    connect(bars, &QBarSeries::clicked, this, [this](int index, QBarSet *) { onTooltip(index); });
    bars->setLabelsVisible(false);
    chart()->addSeries(bars);

    auto *percent = new QValueAxis;
    percent->setTickCount(6);
    percent->setLabelsColor(chartLightGrey);
    percent->setLabelsFont(ChartLook::axisFont());
    // The labels end in a percent sign.
    percent->setLabelFormat(QStringLiteral("%.%1f%").arg(m_percentAxisDecimals));
    percent->setLabelsVisible(true);
    percent->setGridLineVisible(false);
    percent->setMinorGridLineVisible(false);

    auto *temperature = new QValueAxis;
    temperature->setLabelFormat(QStringLiteral("%.%1f").arg(m_temperatureDecimals));
    temperature->setVisible(true);
    temperature->setTitleVisible(true);
    ChartLook::styleAxis(temperature);
    if (m_unit >= 0 && m_unit <= 2)
        temperature->setTitleText(ChartLook::temperatureTitle(m_unit));

    chart()->addAxis(temperature, Qt::AlignBottom);
    chart()->addAxis(percent, Qt::AlignLeft);
    // Only the percent axis is attached. The bars stand at positions 0, 1, 2 and so on, and the
    // temperature axis just labels the width from low to high; attached, it would be tied to those
    // positions.
    bars->attachAxis(percent);
    // Set once the axis is in the chart: added with equal ends it would take the chart's range.
    temperature->setRange(double(low), double(high));
}

void HistogramWidget::onTooltip(int index)
{
    // Stored before the range check, so clickedIndex() also reports an index that has no point.
    m_clickedIndex = index;
    if (index < 0 || index >= m_points.size())
        return;
    const QPointF &point = m_points.at(index);
    const QString text = uiText(QStringLiteral("PUBLIC_MODULE_Temp")) + QLatin1Char(':')
        + CommonFunction::formatTemperatureWithUnit(m_unit, 1, float(point.x())) + QStringLiteral(" (")
        + CommonFunction::formatTemperature(0, m_temperatureDecimals, float(point.y()))
        + QStringLiteral("%)");
    QToolTip::showText(m_globalMousePos, text, this);
}

void HistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The click signal carries no position, so the tool tip uses the last one seen here.
    m_globalMousePos = event->globalPos();
}
