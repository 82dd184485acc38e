#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class CustomChartWidget;
class ObjectCaption;

// An object's temperature profile under a caption with its name and
// temperatures; built off-screen, filled, grabbed into a picture (data
// export, reports) and dropped.
class DiagramImage : public QWidget
{
    Q_OBJECT

public:
    explicit DiagramImage(QWidget *parent = nullptr);
    ~DiagramImage() override;

    int addLineSeries(const QColor &colour);
    void setAxisXRange(const int &kind, quint64 minimum, quint64 maximum);
    void setAxisXTickCount(const int &count);
    void setAxisYTemperUnit(int unit);
    void setSeriesPointsVisible(int series, const bool &visible);
    void setDiagramSeries(int series, int unit, float maximum, float minimum, QList<QPointF> points);
    void setObjectInfo(QString name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit, int precision);

    CustomChartWidget *chart() const { return m_chart; }

private:
    CustomChartWidget *m_chart = nullptr;
    ObjectCaption *m_caption = nullptr;
};
