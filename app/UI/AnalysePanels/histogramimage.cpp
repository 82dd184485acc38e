/*
 * Stacks a caption and a histogram chart in one styled widget and passes calls on to whichever of
 * the two they concern. Range, unit and decimals are stored by the chart and take effect when
 * setHistogramData builds it, so they have to be set before the points.
 */
#include "UI/AnalysePanels/histogramimage.h"

#include "UI/AnalysePanels/histogramwidget.h"
#include "UI/AnalysePanels/objectcaption.h"
#include "UI/Common/namedwidget.h"

#include <QVBoxLayout>

namespace {

const char *const kHistogramStyle = "#HistogramImage { background-color: rgba(83, 83, 83, 1); }"
                                "#HistogramImage QLabel { color: rgba(221, 221, 221, 1); }";

} // namespace

HistogramImage::HistogramImage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HistogramImage"));
    // A QWidget subclass paints a style sheet background only with this attribute; without it the
    // grey would be missing from a grabbed picture.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QLatin1String(kHistogramStyle));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(19, layout->contentsMargins().top(), 19, layout->contentsMargins().bottom());
    // The caller's size holds (a report element's rectangle), even when the caption is wider.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_caption = new ObjectCaption(this, layout, "H", 20);

    auto *functionWidget = namedWidget<QWidget>(this, "hisFunctionWidget");
    auto *functionLayout = new QVBoxLayout(functionWidget);
    functionLayout->setContentsMargins(0, 0, 0, 0);
    m_chart = namedWidget<HistogramWidget>(functionWidget, "histogramWidget");
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    functionLayout->addWidget(m_chart);
    layout->addWidget(functionWidget);
}

HistogramImage::~HistogramImage()
{
    // The caption object is owned here and goes before the QWidget base destroys the child
    // widgets.
    delete m_caption;
}

int HistogramImage::addBarSeries()
{
    // A series added here lasts until the next fill, which removes the chart's series and makes
    // its own.
    return m_chart->addBarSeries();
}

void HistogramImage::setTempRange(float minimum, float maximum)
{
    m_chart->setTempRange(minimum, maximum);
}

void HistogramImage::setTempPrecision(int decimals)
{
    m_chart->setAxisYPrecision(decimals);
}

void HistogramImage::setPercentPrecision(int decimals)
{
    m_chart->setPercentPrecision(decimals);
}

void HistogramImage::setTemperUnit(int unit)
{
    m_chart->setUnitType(unit);
}

void HistogramImage::setHistogramData(int seriesCount, QList<QPointF> points)
{
    // The chart uses the count only as a condition: zero or less leaves the old picture.
    m_chart->setHistogramData(seriesCount, points);
}

void HistogramImage::setObjectInfo(QString name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit,
                                   int precision)
{
    m_caption->setObjectInfo(name, temperatures, unit, precision);
}
