#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class HistogramWidget;
class ObjectCaption;

// An object's histogram under a caption with its name and temperatures; built
// off-screen, filled, grabbed into a picture (data export, reports) and dropped.
class HistogramImage : public QWidget
{
    Q_OBJECT

public:
    explicit HistogramImage(QWidget *parent = nullptr);
    ~HistogramImage() override;

    int addBarSeries();
    // Degrees Celsius.
    void setTempRange(float minimum, float maximum);
    // Decimals of the proportion labels (the chart's setAxisYPrecision).
    void setTempPrecision(int decimals);
    // Decimals of the temperature labels (the chart's setPercentPrecision).
    void setPercentPrecision(int decimals);
    // The unit of the next fill.
    void setTemperUnit(int unit);
    void setHistogramData(int seriesCount, QList<QPointF> points);
    void setObjectInfo(QString name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit, int precision);

    HistogramWidget *chart() const { return m_chart; }

private:
    HistogramWidget *m_chart = nullptr;
    ObjectCaption *m_caption = nullptr;
};
