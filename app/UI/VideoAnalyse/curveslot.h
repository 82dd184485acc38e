#pragma once

#include <QDateTime>
#include <QPointF>
#include <QVector>

#include <deque>

class AnalyseShowItem;

// One temperature of one object at one moment, in degrees Celsius.
struct CurveSample
{
    float temperature = 0.0f;
    qint64 msecs = 0; // milliseconds since the epoch
    QDateTime time() const { return QDateTime::fromMSecsSinceEpoch(msecs); }
};

// The three temperatures of one object over time, as stored (Celsius) and as
// plotted (display unit at the time of the append). Curve types index the
// arrays: 0 maximum, 1 minimum, 2 average.
struct CurveSlot
{
    enum CurveType { Maximum = 0, Minimum = 1, Average = 2, CurveTypes = 3 };
    // Samples kept per list: 12 hours at 25 samples a second.
    static const int kSampleCap = 1080000;
    // Samples kept by the whole window, shared by its objects: the memory of 15 curves is that
    // of one at the cap (about 100 MB).
    static constexpr int kWindowSampleCap = kSampleCap;

    AnalyseShowItem *legendItem = nullptr;
    bool shown = false;
    qint64 objectId = 0; // 0: free
    int curveType = Maximum;
    int seriesIndex[CurveTypes] = {0, 0, 0};
    int sampleCount = 0;
    std::deque<CurveSample> values[CurveTypes];
    QVector<QPointF> points[CurveTypes];
    // The points [windowLo, windowHi) of the shown type are in the chart:
    // those inside the time window and one neighbour on each side.
    int windowLo = 0;
    int windowHi = 0;

    bool isFree() const { return objectId == 0; }
    // Empties the lists and the sample count; the object stays.
    void clearData();
    // Whether a point lies at x already (the samples by pts take each pts once).
    bool hasPointAt(double x) const;
    // Adds one sample: celsius and plotted hold the three temperatures in type
    // order. A slot holding cap samples or more first drops its oldest samples
    // and earliest points, 1/64 of the cap at once.
    // The points go in x order, after points of equal x; returns their index.
    // dropped tells whether the first point of each list was removed.
    // The slice of points that a window [from, to] shows (x in milliseconds).
    static void windowSlice(const QVector<QPointF> &points, double from, double to, int *lo, int *hi);
    int addSample(const float celsius[CurveTypes], const float plotted[CurveTypes], qint64 msecs,
                  bool *dropped, int cap = kSampleCap);
};
