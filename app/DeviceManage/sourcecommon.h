#pragma once

// What the three video sources share: the validity range, the clamp of the mouse
// position, the frame interval, the measuring pass over a Y16 frame, the library
// records of analysis objects, the frame event, the measuring targets and loop, and the
// guard around library calls.

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/fileanalyserrecords.h"
#include "liveconnection.h"

#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <QFileAnalysis.h>
#include <QivraVideoAnalysis.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

struct Analyser_T;

namespace SourceCommon {

// Temperatures a source reports lie within -50.0 to 2500.0 degrees (tenths).
constexpr int kRangeHigh = 25000;
constexpr int kRangeLow = -500;
// Frame rate used when a file reports none (or a negative one).
constexpr double kDefaultFrameRate = 25.0;

bool inRange(float t);
bool allInRange(float a, float b, float c);

// A position inside a width x height frame: negative coordinates become 0, coordinates
// at or beyond the edge become width - 1 and height - 1.
QPoint clampToFrame(const QPoint &pos, int width, int height);

// The frame rate to pace by: the reported one when above 0, else 25.
double usableFrameRate(double fps);
// Milliseconds between frames at a speed, truncated.
int frameInterval(double fps, double speed = 1.0);

// Epoch milliseconds.
qint64 nowMs();

// The canvas's objects as AnalyseParam (a value that does not convert becomes a default one).
QMap<qint64, AnalyseParam> toAnalyseParams(const QMap<qint64, QVariant> &params);

struct RegionMeasure
{
    qint64 id = 0;
    float maxT = 0.0f;
    float minT = 0.0f;
    float avgT = 0.0f;
    QPointF maxP;
    QPointF minP;
};

struct FrameMeasure
{
    bool frameValid = false; // maximum, minimum and average of the frame are in range
    RegionMeasure frame;
    float cenT = 0.0f;
    QVector<RegionMeasure> objects; // in range only, ascending id
};

using Y16Temperature = std::function<float(quint16)>;

// One measuring pass: statistics of the frame and of every object's region, turned
// into temperatures. Nothing is computed for an empty or mismatching frame.
FrameMeasure measureFrame(const quint16 *y16, int width, int height,
                          const QMap<qint64, AnalyseParam> &areas, const Y16Temperature &temperature);

// Where the centre lies between the frame's minimum and maximum (0 to 1); 0 for a flat frame.
float heightBar(float cenT, float minT, float maxT);

// Analysis objects as the file analysis library takes them, with their results.
class FileAnalyserRecords : public ::FileAnalyserRecords
{
public:
    explicit FileAnalyserRecords(const QVector<Analyser_T> &analysers) : ::FileAnalyserRecords(analysers, WithResults)
    {
    }
};

// Analysis objects as the video analysis library takes them (152-byte records).
class ImageAnalyserRecords
{
public:
    explicit ImageAnalyserRecords(const QVector<Analyser_T> &analysers);
    const ImageAnalyser *data() const { return m_records.empty() ? nullptr : m_records.data(); }
    int count() const { return int(m_records.size()); }

private:
    std::vector<ImageAnalyser> m_records;
    std::vector<std::vector<ImagePoint>> m_points;
};

// The name in the local 8-bit encoding in a zero-filled 60-byte field.
void copyName(char (&field)[60], const QString &name);

// A flag set by each stored frame; a waiter clears it.
class FrameEvent
{
public:
    void set();
    void clear();
    // True when the flag was set within the time; the flag is cleared.
    bool wait(int ms);

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_set = false;
};

// The mouse position and the canvas's analysis objects: set from the page's thread,
// read together by the measuring thread.
class MeasureTargets
{
public:
    void setMousePosition(const QPoint &pos);
    void setAreas(const QMap<qint64, QVariant> &params);
    void clear();
    void read(QMap<qint64, AnalyseParam> &areas, QPoint &mouse) const;

private:
    mutable QMutex m_mutex;
    QPoint m_mousePosition;
    QMap<qint64, AnalyseParam> m_analyseParams;
};

// The live measuring thread: waits for a first frame (checking the stop every 500 ms),
// then measures at most once per interval until stopped.
void runMeasureLoop(StopSignal &stop, FrameEvent &event, std::atomic<qint64> &lastMeasureTime,
                    const std::atomic<int> &intervalMs, const std::function<void()> &measure);

// After a lost or failed connection: stops and closes the source (guarded, logged with the
// message) unless it is closed already. False when it was closed already.
bool closeAfterFailure(const LiveConnection &connection, const char *message,
                       const std::function<void()> &stopAndClose);

// Runs a library call; a standard exception is logged with the message and counts as failure.
bool guarded(const char *message, const std::function<void()> &call);

} // namespace SourceCommon
