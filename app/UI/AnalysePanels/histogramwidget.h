#pragma once

#include <QChartView>
#include <QList>
#include <QPoint>
#include <QPointF>

QT_CHARTS_BEGIN_NAMESPACE
class QValueAxis;
QT_CHARTS_END_NAMESPACE

// The temperature distribution as bars: one bar per temperature class, its
// height the class's share of the pixels, percentages at the left and
// temperatures in the chosen unit at the bottom. Clicking a bar shows the
// class temperature and share in a tool tip.
class HistogramWidget : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit HistogramWidget(QWidget *parent = nullptr);
    ~HistogramWidget() override;

    int addBarSeries();
    // Degrees Celsius.
    void setTempRange(float min, float max);
    // The unit of the next fill and of the tool tip: 0 Celsius, 1 Kelvin, 2 Fahrenheit.
    void setUnitType(int unit);
    // Decimals of the percentage labels.
    void setAxisYPrecision(int decimals);
    // Decimals of the temperature labels and of the tool tip's percentage.
    void setPercentPrecision(int decimals);
    // Titles the current temperature axis with the unit; leaves the stored unit.
    void setTemperUnit(int unit);
    // Rebuilds the chart from (class temperature in Celsius, percent) points;
    // does nothing unless count > 0 and there is a point.
    void setHistogramData(int count, const QList<QPointF> &points);

    QtCharts::QValueAxis *temperatureAxis() const;
    QtCharts::QValueAxis *percentAxis() const;
    int clickedIndex() const { return m_clickedIndex; }

public slots:
    void onTooltip(int index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QtCharts::QValueAxis *axisAt(Qt::Alignment alignment) const;

    QList<QPointF> m_points;
    float m_minTemp = 0.0f;
    float m_maxTemp = 0.0f;
    int m_unit = 0;
    int m_percentAxisDecimals = -1;
    int m_temperatureDecimals = -1;
    int m_barSeriesCount = 0;
    int m_clickedIndex = -1;
    QPoint m_globalMousePos {-1, -1};
};
