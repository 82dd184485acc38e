#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QtGlobal>

// One key colour of a custom ramp: the palette entry it sits at and its colour.
#pragma pack(push, 1)
struct sRGB
{
    uchar index = 0;
    uchar r = 0;
    uchar g = 0;
    uchar b = 0;
};
#pragma pack(pop)
static_assert(sizeof(sRGB) == 4, "sRGB is four packed bytes");
Q_DECLARE_METATYPE(sRGB)

// A palette the user defined: a ramp through key colours (mode 0) or a general
// palette with its hue, saturation and value scaled (any other mode).
struct CustomPaletteInfo
{
    // Key colours read from a record at most; further ones are dropped.
    static constexpr int kMaxKeyColours = 256;

    int palette_mode = 0;
    QList<sRGB> info_list;
    int palette_index = 0;
    int h_value = 0;
    int s_value = 0;
    int v_value = 0;

    QJsonObject toJson() const;
    // Missing or non-numeric values read as 0; key colour values keep their low eight bits.
    void fromJson(const QJsonObject &object);
};

// Fills a 1024-byte table (blue, green, red, alpha per entry) with the ramp
// through count key colours, which are sorted by index in place (equal
// indices keep their order). Entries
// outside the key colours stay zero; nothing is written for fewer than two.
void interpolatePalette(uchar *table, sRGB *keyColours, int count);
