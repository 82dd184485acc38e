#pragma once

#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPoint>

// Shape codes of analysis objects (canvas items).
enum ShapeCode {
    ShapePoint = 1,
    ShapePolyline = 2,
    ShapeLine = 3,
    ShapeRect = 4,
    ShapeEllipse = 5,
    ShapePolygon = 6,
    ShapeContour = 7,
    ShapeRect2 = 8,
};

// The area of an analysis object: shape code, outline and frame points.
struct AnalyseParam
{
    int type = 0;
    QPainterPath path;
    QList<QPoint> points;

    // Hit test of one frame pixel, by shape code.
    bool contains(const QPoint &pixel) const;
};

// One pixel with its temperature (Celsius).
struct AnalysePointTemp
{
    QPoint point;
    float temp = 0.0f;
};

// One pixel with its raw value.
struct AnalysePointY16
{
    QPoint point;
    short y16 = 0;
};

struct RegionTempStats
{
    QPoint maxPos;
    QPoint minPos;
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float avgTemp = 0.0f;
};

struct RegionY16Stats
{
    QPoint maxPos;
    QPoint minPos;
    short maxY16 = 0;
    short minY16 = 0;
    short avgY16 = 0;
};

struct AreaY16Stats
{
    short maxY16 = 0;
    short minY16 = 0;
    short avgY16 = 0;
    QPoint maxPos;
    QPoint minPos;
};

Q_DECLARE_METATYPE(AnalyseParam)
Q_DECLARE_METATYPE(AnalysePointTemp)
