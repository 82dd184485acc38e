#pragma once

#include <QByteArray>

// Structure of a JPEG file as far as the canvas export needs it: which bytes
// around the coded picture a re-encode would lose.
struct CanvasJpegLayout
{
    bool parsed = false;            // SOI, segments and scans up to EOI were walked
    int leadingLength = 0;          // SOI plus the run of APPn/COM segments behind it
    bool laterAppSegments = false;  // an APPn/COM segment after the leading run
    bool extraAppSegments = false;  // APP2..APP15 anywhere (measurement sections and the like)
    bool trailingData = false;      // bytes behind the end-of-image marker
};

// Walks the segments and scans of a JPEG held in memory; never reads past the end.
CanvasJpegLayout analyseCanvasJpeg(const QByteArray &data);

// Offset of the first marker below 0xFFE0 behind the SOI (the leading run of
// APPn and higher markers); -1 when a segment length runs past the end.
int canvasJpegLeadingLength(const QByteArray &data);
