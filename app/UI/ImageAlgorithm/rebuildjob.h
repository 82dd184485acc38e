#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

// The picture being rebuilt and the result of the resolution rebuild page.
struct rebuildImageInfo
{
    QString path;
    int width = 0;
    int height = 0;
    int rebuildWidth = 0;  // int(width x 2.0)
    int rebuildHeight = 0; // int(height x 2.0)
    QPixmap image;         // the coloured result; null: no result
    bool hasY8 = false;
    bool hasY16 = false;
    std::vector<uchar> y8Data;      // width x height, of the source
    std::vector<qint16> y16Data;    // width x height, of the source
    std::vector<qint16> y16Result;  // rebuildWidth x rebuildHeight
    bool hasTemp = false;
    std::vector<float> tempData;    // width x height degrees of the source
    std::vector<qint16> tempResult; // rebuildWidth x rebuildHeight coded temperatures
    int tempScale = 100;            // the coding of tempResult: 100 hundredths, 10 tenths
    int imageKind = 0;              // 0 protobuf record, 1 float block with JSON, 2 radiometric JPEG
};

namespace RebuildJob {

// The passes a picture gets, by its kind and planes.
struct Passes
{
    bool y8 = false;
    bool y16 = false;
    bool temperature = false;
};
Passes passesFor(int imageKind, bool hasY16, bool hasTemp);

// Reads the source picture at path through the registry into info; 1 loaded, -1 cannot be
// opened, -2 data missing (no 8-bit image; neither Y16 nor temperatures; a float-block
// picture with Y16 but no temperatures), -3 refused ("SRIR" or "SPIR" in the path, fusion
// type 2 or 9).
int loadImage(const QString &path, rebuildImageInfo &info);

// Runs the passes on info's source planes (freed afterwards) into its results and colours the
// rebuilt 8-bit image with the picture's current palette (or scales its own colour image); a
// null image when the 8-bit pass did not run or the picture cannot be opened again.
QImage run(rebuildImageInfo &info);

} // namespace RebuildJob
