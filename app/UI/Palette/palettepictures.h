#pragma once

#include <QList>
#include <QString>

#include "Common/Palette/custompaletteinfo.h"

class QImage;

// Registers the pictures of the palette dialogs (":/image/analyse/" and the
// edition 8 folder) and the meta-types "sRGB" and "QList<sRGB>"; safe to call
// any number of times.
void initPaletteWidgets();

// A picture of the palette dialogs in the folder of the running edition
// (":/image_sardel/analyse/" for edition 8, ":/image/analyse/" otherwise).
QString palettePicturePath(const char *name, int edition);
QString palettePicturePath(const char *name);

// The 24 x 24 palette icons of the analysis pages, numbered 0 to 25 like the
// general palettes they show; an empty name for any other number.
enum { PaletteIconCount = 26 };
QString paletteIconName(int number);
// palettePicturePath of the icon; the bare folder for an unknown number.
QString paletteIconPath(int number, int edition);
QString paletteIconPath(int number);

// Whether stops make a gradient: 2 to 5 of them (exactly count when count is
// above 0), the first at 0, the last at 255, each at least 11 above the one
// before.
bool colorStopsValid(const QList<sRGB> &stops, int count = 0);

// The 256 x 24 gradient picture of the stops; null when they break the rules.
QImage colorStopPicture(const QList<sRGB> &stops);

// A colour bar (20 x 256 pixels of blue, green, red, entry 255 in the top row)
// as a 256 x 20 picture with entry 0 at the left.
QImage colorBarPicture(const uchar *bar);

// The bar of built-in palette index with hue, saturation and value scaled by
// the percentages, computed on a copy of the table: the palette store's
// current palette is left as it is. Null when there is no such palette.
QImage builtInPalettePicture(int index, int hue, int saturation, int value);
// The stored, unadjusted bar of built-in palette index; null when there is none.
QImage builtInPalettePicture(int index);
