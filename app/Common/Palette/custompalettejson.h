#pragma once

#include "Common/Palette/custompaletteinfo.h"

#include <QByteArray>
#include <QList>

// The custom palettes of the configuration's JSON array; none when it does not parse.
QList<CustomPaletteInfo> customPalettesFromJson(const QByteArray &json);
