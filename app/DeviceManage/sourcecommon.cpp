/*
 * Turns raw Y16 frames into checked temperature results and paces the thread that does so.
 * measureFrame gathers raw statistics per region, converts them with the caller's temperature
 * function and drops regions with a value out of range. MeasureTargets hands over what to measure
 * and FrameEvent announces the first frame; each guards its state with its own mutex, so setters
 * and the measuring thread may run side by side. runMeasureLoop joins the event, the interval and
 * the stop signal.
 */
#include "sourcecommon.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/infraredimagerecords.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace SourceCommon {

bool inRange(float t)
{
    return CommonFunction::isInRange(t, kRangeHigh, kRangeLow);
}

bool allInRange(float a, float b, float c)
{
    return CommonFunction::isAllInRange(a, b, c, kRangeHigh, kRangeLow);
}

QPoint clampToFrame(const QPoint &pos, int width, int height)
{
    // In a frame 640 wide, 700 becomes 639 and -5 becomes 0. The lower bound is applied last, so a
    // width of 0 gives 0 and not -1.
    const int x = std::max(0, std::min(pos.x(), width - 1));
    const int y = std::max(0, std::min(pos.y(), height - 1));
    return QPoint(x, y);
}

double usableFrameRate(double fps)
{
    return fps > 0.0 ? fps : kDefaultFrameRate;
}

int frameInterval(double fps, double speed)
{
    // A speed of zero or below counts as normal speed, which also keeps the division below away
    // from zero. 25 frames per second at speed 2 gives 1000 / 25 / 2 = 20 ms.
    if (speed <= 0.0)
        speed = 1.0;
    return int(1000.0 / usableFrameRate(fps) / speed);
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QMap<qint64, AnalyseParam> toAnalyseParams(const QMap<qint64, QVariant> &params)
{
    QMap<qint64, AnalyseParam> result;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        QVariant value = it.value();
        // convert() changes the variant in place, hence the local copy. An object that fails to
        // convert keeps its id in the result.
        if (value.userType() != qMetaTypeId<AnalyseParam>()
            && !value.convert(qMetaTypeId<AnalyseParam>())) {
            result.insert(it.key(), AnalyseParam());
            continue;
        }
        result.insert(it.key(), value.value<AnalyseParam>());
    }
    return result;
}

FrameMeasure measureFrame(const quint16 *y16, int width, int height,
                          const QMap<qint64, AnalyseParam> &areas, const Y16Temperature &temperature)
{
    FrameMeasure out;
    if (!y16 || width <= 0 || height <= 0)
        return out;
    AreaY16Stats whole;
    QMap<qint64, AreaY16Stats> perArea;
    CommonFunction::calcRegionsY16Stats(reinterpret_cast<const short *>(y16), uint(width), uint(height),
                                        areas, whole, perArea, true);
    auto region = [&](qint64 id, const AreaY16Stats &s) {
        RegionMeasure r;
        r.id = id;
        r.maxT = temperature(quint16(s.maxY16));
        r.minT = temperature(quint16(s.minY16));
        r.avgT = temperature(quint16(s.avgY16));
        r.maxP = QPointF(s.maxPos);
        r.minP = QPointF(s.minPos);
        return r;
    };
    out.frame = region(0, whole);
    out.frameValid = allInRange(out.frame.maxT, out.frame.minT, out.frame.avgT);
    // Index of the middle pixel: 640 x 512 gives 320 + 163840 = 164160, which is row 256, column
    // 320. Tiny frames can overshoot (2 x 1 gives 2), so the read below is capped at the last
    // value.
    const qint64 centre = width / 2 + (qint64(width) * height) / 2;
    out.cenT = temperature(y16[std::min<qint64>(centre, qint64(width) * height - 1)]);
    for (auto it = perArea.cbegin(); it != perArea.cend(); ++it) {
        const RegionMeasure r = region(it.key(), it.value());
        // One value out of range drops the whole object.
        if (allInRange(r.maxT, r.minT, r.avgT))
            out.objects.append(r);
    }
    return out;
}

float heightBar(float cenT, float minT, float maxT)
{
    // A centre of 25 between 20 and 40 gives 5 / 20 = 0.25.
    const float span = maxT - minT;
    return span != 0.0f ? (cenT - minT) / span : 0.0f;
}

void copyName(char (&field)[60], const QString &name)
{
    // At most 59 bytes are copied, so the last zero stays as the terminator of a longer name.
    std::memset(field, 0, sizeof field);
    const QByteArray bytes = name.toLocal8Bit();
    std::memcpy(field, bytes.constData(), std::min<size_t>(size_t(bytes.size()), sizeof field - 1));
}

ImageAnalyserRecords::ImageAnalyserRecords(const QVector<Analyser_T> &analysers)
{
    m_records.reserve(size_t(analysers.size()));
    m_points.reserve(size_t(analysers.size()));
    for (const Analyser_T &a : analysers) {
        ImageAnalyser r{};
        copyName(r.name, a.name);
        r.type = a.analyser_type;
        r.displayType = a.show_type;
        r.emissivity = a.emiss;
        r.emissivityType = a.emiss_type;
        r.distance = a.distance;
        r.humidity = a.humidity;
        r.reflectedTemperature = a.reflect_temp;
        r.markType = a.mark_type;
        r.maxTemperature = a.max_temp;
        r.avgTemperature = a.avg_temp;
        r.minTemperature = a.min_temp;
        r.alarmType = a.alarm_type;
        r.alarmMax = a.alarm_maxt;
        r.alarmAvg = a.alarm_avg;
        r.alarmMin = a.alarm_min;
        std::vector<ImagePoint> points;
        points.reserve(size_t(a.point.size()));
        for (const QPoint &p : a.point)
            points.push_back(ImagePoint{p.x(), p.y()});
        // The points are moved into the member first and the pointer is taken from there, so it
        // stays valid as long as this object lives.
        m_points.push_back(std::move(points));
        r.pointCount = quint32(m_points.back().size());
        r.points = m_points.back().empty() ? nullptr : m_points.back().data();
        m_records.push_back(r);
    }
}

void FrameEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
    }
    m_cond.notify_all();
}

void FrameEvent::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

bool FrameEvent::wait(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers wake-ups without a signal and a flag set before the wait began.
    const bool signalled = m_cond.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_set; });
    m_set = false;
    return signalled;
}

void MeasureTargets::setMousePosition(const QPoint &pos)
{
    QMutexLocker lock(&m_mutex);
    m_mousePosition = pos;
}

void MeasureTargets::setAreas(const QMap<qint64, QVariant> &params)
{
    // Converted before locking, so the measuring thread is not held up by it.
    const QMap<qint64, AnalyseParam> areas = toAnalyseParams(params);
    QMutexLocker lock(&m_mutex);
    m_analyseParams = areas;
}

void MeasureTargets::clear()
{
    QMutexLocker lock(&m_mutex);
    m_mousePosition = QPoint(0, 0);
    m_analyseParams.clear();
}

void MeasureTargets::read(QMap<qint64, AnalyseParam> &areas, QPoint &mouse) const
{
    QMutexLocker lock(&m_mutex);
    areas = m_analyseParams;
    mouse = m_mousePosition;
}

void runMeasureLoop(StopSignal &stop, FrameEvent &event, std::atomic<qint64> &lastMeasureTime,
                    const std::atomic<int> &intervalMs, const std::function<void()> &measure)
{
    bool seenFrame = false;
    while (!stop.stopped()) {
        // The event counts only until the first frame; from then on the interval alone sets the
        // pace.
        if (!seenFrame) {
            if (!event.wait(100)) {
                stop.sleep(500);
                continue;
            }
            seenFrame = true;
        }
        const qint64 now = nowMs();
        // With the last pass at 1000, an interval of 100 and now 1040, the loop sleeps 60 ms and
        // checks again.
        const qint64 due = lastMeasureTime + intervalMs;
        if (now < due) {
            stop.sleep(int(due - now));
            continue;
        }
        // Stored before measuring, so the time a pass takes counts towards the interval.
        lastMeasureTime = now;
        measure();
    }
}

bool closeAfterFailure(const LiveConnection &connection, const char *message,
                       const std::function<void()> &stopAndClose)
{
    if (connection.openState() < 0)
        return false;
    guarded(message, stopAndClose);
    return true;
}

bool guarded(const char *message, const std::function<void()> &call)
{
    // Other exception types pass through to the caller.
    try {
        call();
        return true;
    } catch (const std::exception &e) {
        qWarning() << message << e.what();
        return false;
    }
}

} // namespace SourceCommon
