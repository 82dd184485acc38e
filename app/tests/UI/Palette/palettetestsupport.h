/*
 * Compares colour stops by value, prints them for failed expectations and builds them from a
 * QColor. It also copies the bar the palettes draw now, so a test can keep one state and hold a
 * later one against it.
 */
#pragma once

// Helpers of the palette widget tests.

#include "uitestsupport.h"

#include "Common/Palette/custompaletteinfo.h"
#include "Common/Palette/loadpalettedata.h"

#include <QApplication>
#include <QColor>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <ostream>
#include <vector>

inline bool operator==(const sRGB &a, const sRGB &b)
{
    return a.index == b.index && a.r == b.r && a.g == b.g && a.b == b.b;
}

inline std::ostream &operator<<(std::ostream &os, const sRGB &s)
{
    // A uchar goes to a stream as a character, so the casts are what makes 255 print as a number.
    return os << "(" << int(s.index) << "; " << int(s.r) << ", " << int(s.g) << ", " << int(s.b) << ")";
}

inline std::ostream &operator<<(std::ostream &os, const QList<sRGB> &list)
{
    os << "[";
    for (const sRGB &s : list)
        os << s << " ";
    return os << "]";
}

inline sRGB stop(int index, const QColor &c)
{
    return sRGB{uchar(index), uchar(c.red()), uchar(c.green()), uchar(c.blue())};
}

// The colour bar the palettes draw now, RGB rows.
inline std::vector<uchar> currentBar()
{
    int w = 0;
    int h = 0;
    const uchar *bar = LoadPaletteData::getInstance()->getCurrentColorBar(w, h);
    return std::vector<uchar>(bar, bar + w * h * 3);
}
