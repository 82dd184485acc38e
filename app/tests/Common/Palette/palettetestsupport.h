#pragma once

#include "testsupport.h"

#include "Common/Palette/loadpalettedata.h"

#include <QByteArray>
#include <QString>

#include <ostream>

inline LoadPaletteData *palettes()
{
    return LoadPaletteData::getInstance();
}

// A table as bytes, for comparisons that print the difference.
inline QByteArray tableBytes(const uchar *table)
{
    return table ? QByteArray(reinterpret_cast<const char *>(table), LoadPaletteData::TableSize)
                 : QByteArray();
}

// One table entry: blue, green, red, alpha.
struct Entry
{
    int b, g, r, a;
    bool operator==(const Entry &o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

inline Entry entryOf(const uchar *table, int n)
{
    const uchar *e = table + n * 4;
    return Entry{e[0], e[1], e[2], e[3]};
}

inline std::ostream &operator<<(std::ostream &os, const Entry &e)
{
    return os << "(b " << e.b << ", g " << e.g << ", r " << e.r << ", a " << e.a << ")";
}

