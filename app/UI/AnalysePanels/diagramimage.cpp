/*
 * Stacks a caption over a chart in one styled panel and passes calls on to whichever of the two
 * they concern. The panel keeps no measurement data of its own. Callers first add a series and
 * then use the returned index to fill it.
 */
#include "UI/AnalysePanels/diagramimage.h"

#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/AnalysePanels/objectcaption.h"
#include "UI/Common/namedwidget.h"

#include <QVBoxLayout>

namespace {

const char *const kPanelStyle = "#DiagramImage { background-color: rgba(83, 83, 83, 1); }"
                                "#DiagramImage QLabel { color: rgba(221, 221, 221, 1); }";

} // namespace

DiagramImage::DiagramImage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DiagramImage"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the grey panel colour would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QLatin1String(kPanelStyle));
    resize(368, 274);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 7, 17, 7);
    // The caller's size holds (a report element's rectangle), even when the caption is wider.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The caption receives the layout before the chart is added, which leaves the chart below
    // whatever the caption puts there.
    m_caption = new ObjectCaption(this, layout, "D", 10);
    m_chart = namedWidget<CustomChartWidget>(this, "graphicsViewDiagram");
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_chart);
}

DiagramImage::~DiagramImage()
{
    // This runs before the QWidget destructor deletes the child widgets, so the caption goes while
    // they still exist.
    delete m_caption;
}

int DiagramImage::addLineSeries(const QColor &colour)
{
    return m_chart->addLineSeries(colour);
}

void DiagramImage::setAxisXRange(const int &kind, quint64 minimum, quint64 maximum)
{
    m_chart->setAxisXRange(kind, minimum, maximum);
}

void DiagramImage::setAxisXTickCount(const int &count)
{
    m_chart->setAxisXTickCount(count);
}

void DiagramImage::setAxisYTemperUnit(int unit)
{
    m_chart->setAxisYTemperUnit(unit);
}

void DiagramImage::setSeriesPointsVisible(int series, const bool &visible)
{
    m_chart->setSeriesPointsVisible(series, visible);
}

void DiagramImage::setDiagramSeries(int series, int unit, float maximum, float minimum, QList<QPointF> points)
{
    // The values are converted to the unit, but the axis title is not touched; setAxisYTemperUnit
    // needs the same unit for the two to agree.
    m_chart->setDiagramSeries(series, unit, maximum, minimum, points);
}

void DiagramImage::setObjectInfo(QString name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit,
                                 int precision)
{
    m_caption->setObjectInfo(name, temperatures, unit, precision);
}
