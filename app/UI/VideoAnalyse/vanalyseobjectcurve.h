#pragma once

#include "UI/VideoAnalyse/curveslot.h"

#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QString>

class AnalyseShowItem;
class CustomChartWidget;
class CustomMessageBox;
class CustomWarningBox;
class CustomComboBox;
class CustomMoveable;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QFlowLayout;

// The frameless window of the video page that plots the maximum, minimum or
// average temperature of up to 15 analysis objects over time, shows their
// values at a pressed point, and exports them as CSV or the chart as PNG.
// After 12 hours of samples by time the data goes to a CSV file in the data
// folder and the curves start again with the same objects.
class VAnalyseObjectCurve : public QDialog
{
    Q_OBJECT

public:
    enum TimeType { ActualTime = 0, SystemTime = 1, CumulativeTime = 2 };
    static const int kSlotCount = 15;
    static const int kWindowDivisions = 16;
    static const qint64 kRestartAfterMs = 43200000; // 12 hours

    explicit VAnalyseObjectCurve(QWidget *parent = nullptr);
    ~VAnalyseObjectCurve() override;

    void startAnalyseCurve(const QMap<qlonglong, QString> &objects);
    void setLiveSource(bool live);
    void setVideoStartTime(const QDateTime &time);
    void updateFrameMeasure(float minT, float maxT);
    void updateAnalyseMeasure(qlonglong id, float maxT, float minT, float avgT, const QDateTime &time);
    void updateAnalyseMeasureWithPts(qlonglong id, float maxT, float minT, float avgT, qint64 pts);
    void resetAnalyseCurve();

    void setTemperUnit(int unit);
    QString buildExportHeader() const;
    QString buildExportRows() const;
    // Writes header and rows to the file; false when it cannot be written.
    bool writeCsv(const QString &fileName) const;
    bool writePng(const QString &fileName) const;
    // The message boxes of an export by hand, made at its first outcome.
    CustomWarningBox *warningBox() const { return m_warningBox; }
    CustomMessageBox *noteBox() const { return m_noteBox; }
    QString dataWatchText(int slot, const QPointF &point) const;

    // State for the page and the tests.
    const CurveSlot &curveSlot(int key) const { return m_slots[key]; }
    int objectCount() const { return m_objectCount; }
    bool isRunning() const { return m_running; }
    qint64 division() const { return m_division; }
    QDateTime windowStart() const { return m_windowStart; }
    QDateTime origin() const { return m_origin; }
    QDateTime baseTime() const { return m_baseTime; }
    QString lastExportFolder() const { return m_lastExportFolder; }
    // Division of an entry of the horizontal scale box; 1000 for an unknown index.
    static qint64 divisionOf(int index);

public slots:
    void onGraphicsItemCreated(qlonglong id, int type, QString name);
    void onGraphicsItemRemoved(qlonglong id);
    void onGraphicsItemCleared();

private slots:
    void onPositionChanged(QPoint delta);
    void onUpdateDataWatch(int index, QPoint mPos);
    void onStopDataWatch();
    void onHideAnalyseCurve();
    void onCurveTypeChanged();
    void onCurveItemChecked();
    void onBoxCheckAllChecked();
    void onExportAnalyseData();
    void onScrollLeft();
    void onScrollRight();
    void onResetAxis();
    void onBoxAxisXScale(int index);
    void onBoxTimeType(int index);
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onAxisRangeChanged();

private:
    void reportExport(const QString &fileName, bool written);
    void buildForm();
    void buildDataWatch();
    void fillComboBoxes();
    void makeConnections();
    void updateWidgetsText();
    void addCurveSlot(int key);
    void readSettings();
    void occupySlot(CurveSlot &slot, qlonglong id, const QString &name);
    void freeSlot(CurveSlot &slot);
    void updateCheckAll();
    int slotOf(qlonglong id) const;
    void appendSample(int key, float maxT, float minT, float avgT, qint64 msecs);
    void advanceWindow(qint64 sampleMsecs);
    void setWindow(const QDateTime &start);
    void restartAfterTwelveHours();
    void refreshSeriesData();
    void refreshSeriesVisible();
    void refreshSlotSeries(CurveSlot &slot);
    void windowBounds(double *from, double *to) const;

    CurveSlot m_slots[kSlotCount];
    bool m_running = false;
    bool m_firstSamplePending = true;
    int m_objectCount = 0;
    float m_maxT = 0.0f;
    float m_minT = 0.0f;
    int m_unit = 0;
    int m_precision = 0;
    QString m_unitSymbol;
    QString m_lastExportFolder;
    QDateTime m_videoStartTime;
    QDateTime m_baseTime;
    QDateTime m_origin;
    QDateTime m_windowStart;
    int m_timeType = CumulativeTime;
    bool m_liveSource = true;
    qint64 m_division = 1000;

    CustomMoveable *m_titleWidget = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_btnClose = nullptr;
    QWidget *m_renderWidget = nullptr;
    CustomWarningBox *m_warningBox = nullptr;
    CustomMessageBox *m_noteBox = nullptr;
    QCheckBox *m_checkAll = nullptr;
    QScrollArea *m_analyseArea = nullptr;
    QWidget *m_analyseGroup = nullptr;
    QFlowLayout *m_legendLayout = nullptr;
    QRadioButton *m_boxHigh = nullptr;
    QRadioButton *m_boxLow = nullptr;
    QRadioButton *m_boxAvg = nullptr;
    QPushButton *m_btnScrollLeft = nullptr;
    QPushButton *m_btnScrollRight = nullptr;
    CustomChartWidget *m_chart = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnResetAxis = nullptr;
    QWidget *m_axisYGroup = nullptr;
    QLabel *m_labelAxisY = nullptr;
    CustomComboBox *m_boxAxisYScale = nullptr;
    QLabel *m_labelAxisX = nullptr;
    CustomComboBox *m_boxAxisXScale = nullptr;
    QLabel *m_labelTime = nullptr;
    CustomComboBox *m_boxTimeType = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QWidget *m_dataWatch = nullptr;
    AnalyseShowItem *m_watchRows[kSlotCount] = {};
};
