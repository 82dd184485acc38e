#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

// The planes and facts of a splice result, as the worker makes them (no pixmap: the worker
// runs off the GUI thread).
struct SpliceData
{
    QString path;          // the first source picture taken
    int imageKind = 0;     // 0 protobuf record, 1 float block with JSON, 2 radiometric JPEG
    int paletteType = 0;   // palette family of the first picture's camera model
    int paletteIndex = 0;
    int width = 0;         // columns of the panorama planes
    int height = 0;        // rows
    int stitchType = -1;   // -1 on the PanoJoin route
    QString stitchGroup;
    int stitchIndex = -1;
    std::vector<qint16> y16Data;  // stitched Y16; PanoJoin route with kind 1: coded temperatures
    std::vector<qint16> tempData; // stitched coded temperatures (stitchIR route)
    std::vector<uchar> y8Data;    // stitched 8-bit image
};

// The splice result of the page: the planes and the coloured panorama (null: no result).
struct spliceImageInfo : SpliceData
{
    QPixmap image;
};
Q_DECLARE_METATYPE(spliceImageInfo)

// What a splice run reports: judgetRes -1 with the translated errorText when the pictures do
// not belong together or cannot be read, else 0 with the stitcher's status in spliceRes (0
// success, and then data holds the panorama).
struct SpliceOutcome
{
    int judgetRes = 0;
    QString errorText;
    int spliceRes = -1;
    SpliceData data;
};

// Reads the pictures through the registry (each opened and closed again; one that cannot be
// opened is skipped), checks that they belong together and stitches them: pictures with a
// stitch type through stitchIR, others through PanoJoin's Y16PanoJoin; with autoCut the
// panorama is cut to PanoJoin's Y8ImageCut rectangle.
SpliceOutcome runSpliceJob(const QStringList &paths, bool autoCut);

// The file name may go to the splice: it holds "PIR" and does not begin with "S".
bool isSpliceName(const QString &fileName);
