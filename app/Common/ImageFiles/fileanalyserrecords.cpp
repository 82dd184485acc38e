/*
 * Converts analysis objects between Analyser_T and the fixed-size records of the analysis library,
 * in both directions. The constructor fills one record per object and keeps its points in a
 * parallel list, so the raw pointer in a record refers to memory held by the same
 * FileAnalyserRecords. analyserFromRecord goes the other way and fills gaps in a record from the
 * image's own values.
 */
#include "Common/ImageFiles/fileanalyserrecords.h"

#include "Common/ImageFiles/imagefilekinds.h"

#include <QByteArray>

#include <cstring>

FileAnalyserRecords::FileAnalyserRecords(const QVector<Analyser_T> &analysers, Results results)
{
    m_records.reserve(size_t(analysers.size()));
    m_points.reserve(size_t(analysers.size()));
    for (const Analyser_T &a : analysers) {
        FileAnalyser r{};
        // One byte less than the field is allowed, so the zeroed record always keeps a terminating
        // 0 after the name.
        const QByteArray name = ImageFileKinds::cutUtf8(a.name.toUtf8(), int(sizeof r.name) - 1);
        std::memcpy(r.name, name.constData(), size_t(name.size()));
        r.kind = a.analyser_type;
        r.displayMode = a.show_type;
        r.emissivity = a.emiss;
        r.emissivityType = a.emiss_type;
        r.distance = a.distance;
        r.humidity = a.humidity;
        r.params[0] = a.reflect_temp;
        r.params[1] = a.mark_type;
        if (results == WithResults) {
            r.values[0] = a.max_temp;
            r.values[1] = a.avg_temp;
            r.values[2] = a.min_temp;
        }
        r.moreValues[0] = a.alarm_type;
        r.moreValues[1] = a.alarm_maxt;
        r.moreValues[2] = a.alarm_avg;
        r.moreValues[3] = a.alarm_min;
        std::vector<FileAnalyserPoint> points;
        points.reserve(size_t(a.point.size()));
        for (const QPoint &p : a.point)
            points.push_back(FileAnalyserPoint{p.x(), p.y()});
        // The address is taken only after the move, from the list's final place. Later growth of
        // m_points cannot disturb it, since moving a vector keeps its heap buffer.
        m_points.push_back(std::move(points));
        r.pointCount = quint32(m_points.back().size());
        r.points = m_points.back().empty() ? nullptr : m_points.back().data();
        m_records.push_back(r);
    }
}

Analyser_T analyserFromRecord(const FileAnalyser &r, int imageEmissivity, int imageDistance, int imageHumidity)
{
    Analyser_T a;
    // The length search stops at the field's end, so a name that fills it without a terminator is
    // not read past.
    a.name = QString::fromUtf8(r.name, int(qstrnlen(r.name, uint(sizeof r.name))));
    a.analyser_type = r.kind;
    a.mark_type = r.params[1];
    a.emiss_type = r.emissivityType;
    a.reflect_temp = r.params[0];
    a.alarm_type = r.moreValues[0];
    a.alarm_maxt = r.moreValues[1];
    a.alarm_avg = r.moreValues[2];
    a.alarm_min = r.moreValues[3];
    a.distance = r.distance < 1 ? imageDistance : r.distance;
    a.emiss = r.emissivity < 1 ? imageEmissivity : r.emissivity;
    a.humidity = r.humidity < 1 ? imageHumidity : r.humidity;
    // Mode 7 on kind 3 gives 1, on kind 4 it gives 0.
    if (r.displayMode >= 0 && r.displayMode <= 4)
        a.show_type = r.displayMode;
    else
        a.show_type = (r.kind == 1 || r.kind == 2 || r.kind == 3 || r.kind == 5 || r.kind == 7) ? 1 : 0;
    if (r.points) {
        for (uint32_t k = 0; k < r.pointCount; ++k)
            a.point.append(QPoint(r.points[k].x, r.points[k].y));
    }
    return a;
}
