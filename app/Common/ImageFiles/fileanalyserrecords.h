#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QVector>

#include <QFileAnalysis.h>

#include <vector>

// The analysis objects of a picture as the file analysis library's records
// (132 bytes each), for every writer of the program: the name in UTF-8, cut to
// 59 bytes at a character boundary and zero-filled, the int fields of
// Analyser_T in their order, and the points as (x, y) pairs. The record and
// point arrays belong to this object. Throws std::bad_alloc when memory runs out.
class FileAnalyserRecords
{
public:
    // A picture saved by the image model leaves the three result fields 0; a
    // frame written by the video sources carries the object's last results.
    enum Results { WithoutResults, WithResults };

    FileAnalyserRecords(const QVector<Analyser_T> &analysers, Results results);

    const FileAnalyser *data() const { return m_records.empty() ? nullptr : m_records.data(); }
    quint32 count() const { return quint32(m_records.size()); }

private:
    std::vector<FileAnalyser> m_records;
    std::vector<std::vector<FileAnalyserPoint>> m_points;
};

// The analysis object of a library record read from a file. Emissivity, distance
// and humidity below 1 take the image's own; a display mode beyond 0 to 4 becomes
// 1 (label on top) for points, rectangles, ellipses, polygons and contours, else
// 0. A point count without points reads as no points. The results are not read
// (they are measured again).
Analyser_T analyserFromRecord(const FileAnalyser &record, int imageEmissivity, int imageDistance,
                              int imageHumidity);
