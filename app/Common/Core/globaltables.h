#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

// Constant tables shared by the pages; filled before main, read without locks.

// Pen colour of analysis objects by colour index.
extern const QMap<int, QColor> objectColorTable;
// Label point size of analysis objects by size index.
extern const QMap<int, int> objectFontSizeTable;
// Text ID of a lens name by lens id.
extern const QMap<int, const char *> lensNameTable;

// Source images of inspection tasks, relative to an album folder.
extern const QString albumTaskFolder;

// Palette renumbering of the palette families 13, 15 (and 16), 18 and 19.
extern const QMap<int, int> paletteRemapFamily13;
extern const QMap<int, int> paletteRemapFamily15;
extern const QMap<int, int> paletteRemapFamily18;
extern const QMap<int, int> paletteRemapFamily19;

// Report documents and templates.
extern const QString reportDocumentVersion;
extern const QString reportDocumentExtension;
extern const QString pageTemplateExtension;
extern const QString templateFolderName;

// Ruler points of the palette colour bar by camera mode, and their pen colour.
extern const QList<QPoint> rulerPointsModes01;
extern const QList<QPoint> rulerPointsMode2;
extern const QList<QPoint> rulerPointsModes34;
extern const QColor rulerPenColor;

// Widget colours and steps.
extern const QColor chartLightGrey;
extern const QColor chartDarkGrey;
extern const QList<QColor> curveColors;
// The 15 preset curve colours (alpha 255) in slot order, under the name the curve window uses.
extern const QList<QColor> &CurveColorList;
extern const QList<int> zoomPercentSteps;
extern const QColor frameWhite;
extern const QColor frameBlack;
extern const QMap<int, QColor> trendSeriesColors;
