#pragma once

#include "Common/Core/analyseparam.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractAxis;
class QLineSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

// Temperatures as lines: over time (a date-time axis in milliseconds since the
// epoch) or along a line (a value axis of sample indexes). Series are added by
// colour and addressed by the index addLineSeries returns (1, 2, ..., never
// reused). A data-watch cursor snaps to the nearest point of the first visible
// series: hover mode reports it while the mouse moves, click mode on release
// with a tool tip of the sample's temperature and image position, press mode
// while the left button is held.
class CustomChartWidget : public QtCharts::QChartView
{
    Q_OBJECT

public:
    enum AxisKind { DateTimeAxis = 0, ValueAxis = 1 };
    enum ChartMode { HoverMode = 0, ClickMode = 1, PressMode = 2 };

    explicit CustomChartWidget(QWidget *parent = nullptr);
    ~CustomChartWidget() override;

    int addLineSeries(const QColor &color);
    void replaceSeriesData(int index, const QList<QPointF> &points);
    void clearSeries(int index);
    void setSeriesVisible(int index, bool visible);
    void setSeriesPointsVisible(int index, const bool &visible);
    // A temperature profile (Celsius) as the series: x the sample index, y in
    // the unit; the vertical range spans max and min (widened to at least one
    // degree) with a quarter of the span above and below.
    void setDiagramSeries(int index, int unit, float max, float min, const QList<QPointF> &profile);

    // Kind 0: min and max are milliseconds since the epoch; kind 1: plain
    // numbers. A new kind replaces the horizontal axis; another code is ignored.
    void setAxisXRange(const int &kind, quint64 min, quint64 max);
    void setAxisXFormatBySpan(const int &span);
    void setAxisXTickCount(const int &count);
    void setAxisXLabelsAngle(const int &angle);
    void setAxisXLabelsVisible(const bool &visible);
    void setAxisXTitleVisible(const bool &visible);

    void setAxisYRange(float min, float max);
    void setAxisYTickCount(const int &count);
    void setAxisYMinorTickCount(const int &count);
    void setAxisYPrecision(int decimals);
    void setAxisYTemperUnit(int unit);

    void setBackgroundColor(const QColor &color);
    void setChartMode(int mode);
    void setCursorShow(bool show);
    void setProfileMode(bool on);
    void setPointTempList(const QList<AnalysePointTemp> &list);

    // What the data watch found: the snapped point's index in its series
    // (-1 for none), its position in viewport pixels and whether the cursor shows.
    int dataIndex() const { return m_dataIndex; }
    QPointF cursorPosition() const { return m_cursorPos; }
    bool isCursorVisible() const { return m_cursorVisible; }
    // Whether the data-watch text may show (setCursorShow).
    bool isCursorShown() const { return m_cursorShow; }
    QtCharts::QLineSeries *series(int index) const { return m_series.value(index, nullptr); }
    QtCharts::QAbstractAxis *axisX() const { return m_axisX; }
    QtCharts::QValueAxis *axisY() const { return m_axisY; }

signals:
    void sigUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void sigPressUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void sigStopDataWatch();
    void sigUpdatePointShow(int data_index);

public slots:
    void onChartDataUpdated();
    void reset();
    void onLegendMarkerClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateWidgetsText();
    void refreshDataWatch();
    void dataWatch(const QPoint &pos);
    void stopWatching();
    QtCharts::QAbstractAxis *createAxisX(int kind, quint64 min, quint64 max) const;
    void setAxisXTitle();

    QtCharts::QAbstractAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    int m_seriesCount = 0;
    QMap<int, QtCharts::QLineSeries *> m_series;
    int m_axisKind = DateTimeAxis;
    int m_axisXTickCount = 12;
    int m_mode = HoverMode;
    bool m_buttonPressed = false;
    bool m_panning = false;
    QPoint m_panPos;
    bool m_profileMode = true;
    bool m_cursorShow = true;
    int m_unit = 0;
    bool m_axisXTitleVisible = false;
    QList<AnalysePointTemp> m_pointTemps;
    QPoint m_mousePos {-1, -1};
    QPoint m_globalMousePos {-1, -1};
    QPointF m_cursorPos {-1.0, -1.0};
    int m_dataIndex = -1;
    bool m_cursorVisible = false;
};
