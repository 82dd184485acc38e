// Palette numbers stored in image files, and the adjusted current palette.

#include "Common/Core/globaltables.h"
#include "Common/Palette/loadpalettedata.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The key of the first pair, in ascending key order, whose value is number; 0 when none.
int keyOfValue(const QMap<int, int> &table, int number)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == number)
            return it.key();
    }
    // A caller cannot tell this result from a match on key 0.
    return 0;
}

uchar toByte(float channel)
{
    // Only percentages above 100 can leave the byte range.
    const float scaled = channel * 255.0f;
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return uchar(int(scaled));
}

} // namespace

int LoadPaletteData::mapPaletteIndex(const QString &model, int index)
{
    switch (getModelPaletteType(model)) {
    case 13:
        // An index that the table does not hold passes through unchanged.
        return paletteRemapFamily13.value(index, index);
    case 15:
    case 16:
        return paletteRemapFamily15.value(index, index);
    case 18:
        return keyOfValue(paletteRemapFamily18, index);
    case 19:
        return keyOfValue(paletteRemapFamily19, index);
    default:
        return index;
    }
}

int LoadPaletteData::unmapPaletteIndex(const QString &model, int number)
{
    const int family = getModelPaletteType(model);
    return unmapPaletteIndexByType(family, number);
}

int LoadPaletteData::unmapPaletteIndexByType(const int &family, int number)
{
    switch (family) {
    case 13:
        // Searches backwards through the table that mapPaletteIndex reads forwards; a number that
        // is not among its values gives 0, not the number itself.
        return keyOfValue(paletteRemapFamily13, number);
    case 15:
    case 16:
        return keyOfValue(paletteRemapFamily15, number);
    case 18:
        return keyOfValue(paletteRemapFamily18, number);
    case 19:
        return keyOfValue(paletteRemapFamily19, number);
    default:
        return number;
    }
}

// Converts each entry to hue, saturation and value, scales them and converts back. Byte 0, blue,
// takes the place red has in the usual formula, so 0 degrees is blue, 120 green and 240 red; both
// directions have to keep that order. Pure red (0, 0, 255) has hue 240; a hue of 50 percent makes
// it 120, sector 2, and the entry becomes (0, 255, 0), green.
void LoadPaletteData::adjustHsv(uchar *entries, int hue, int saturation, int value, int width,
                                int height)
{
    if (!entries || width <= 0 || height <= 0)
        return;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        uchar *e = entries + i * 4;
        const int x0 = e[0];
        const int x1 = e[1];
        const int x2 = e[2];
        const int mx = std::max({x0, x1, x2});
        const int mn = std::min({x0, x1, x2});

        float h = 0.0f;
        // A grey entry has no range to divide by. It keeps hue 0 and saturation 0, so p, q and t
        // equal v2 and it stays grey at any percentage.
        if (mx != mn) {
            const double range = double(mx - mn);
            double d;
            if (mx == x0) {
                d = 60.0 * (x1 - x2) / range;
                // Keeps the angle from going negative: (200, 50, 100) gives -20, which becomes
                // 340.
                if (x1 < x2)
                    d += 360.0;
            } else if (mx == x1) {
                d = 60.0 * (x2 - x0) / range + 120.0;
            } else {
                d = 60.0 * (x0 - x1) / range + 240.0;
            }
            h = float(d);
        }
        const float s = mx == 0 ? 0.0f : float(1.0 - double(mn) / double(mx));
        const float v = float(mx) / 255.0f;

        const float h2 = float(double(h * float(hue)) / 100.0);
        const float s2 = float(double(s * float(saturation)) / 100.0);
        const float v2 = float(double(v * float(value)) / 100.0);

        // Integer part of the float quotient; kept in double so that no
        // percentage can overflow an int.
        const double whole = std::trunc(double(h2 / 60.0f));
        const float f = float(double(h2) / 60.0 - whole);
        // Angles past a full turn wrap round: 340 degrees at 150 percent is 510, whose whole part
        // 8 becomes sector 2 with f = 0.5.
        double wrapped = std::fmod(whole, 6.0);
        // fmod keeps the sign of its first operand, and the sector has to lie in 0 to 5.
        if (wrapped < 0.0)
            wrapped += 6.0;
        const int sector = std::isfinite(wrapped) ? int(wrapped) : 0;
        const float p = (1.0f - s2) * v2;
        const float q = (1.0f - s2 * f) * v2;
        const float t = (1.0f - (1.0f - f) * s2) * v2;

        float y0, y1, y2;
        switch (sector) {
        case 0: y0 = v2; y1 = t; y2 = p; break;
        case 1: y0 = q; y1 = v2; y2 = p; break;
        case 2: y0 = p; y1 = v2; y2 = t; break;
        case 3: y0 = p; y1 = q; y2 = v2; break;
        case 4: y0 = t; y1 = p; y2 = v2; break;
        default: y0 = v2; y1 = p; y2 = q; break;
        }
        e[0] = toByte(y0);
        e[1] = toByte(y1);
        e[2] = toByte(y2);
        // Adjusted entries are opaque, whatever alpha the source had.
        e[3] = 255;
    }
}

bool LoadPaletteData::setCurrentPalette(int family, int index, int hue, int saturation,
                                        int value)
{
    // Starts from the catalogue table each time, so repeated adjustments do not add up. When the
    // palette is absent, the previous current palette stays.
    const uchar *source = findPalette(family, index);
    if (!source)
        return false;
    Table table;
    std::memcpy(table.data(), source, TableSize);
    adjustHsv(table.data(), hue, saturation, value, 256, 1);
    Bar bar;
    buildColorBar(bar.data(), table.data());

    // The table and bar are finished before the lock is taken, so it covers only the two copies,
    // and both change together.
    QMutexLocker lock(&m_mutex);
    m_currentTable = table;
    m_currentBar = bar;
    return true;
}

const uchar *LoadPaletteData::getCurrentColorBar(int &width, int &height)
{
    width = BarWidth;
    height = BarHeight;
    QMutexLocker lock(&m_mutex);
    return m_currentBar.data();
}

void LoadPaletteData::mapWithCurrentPalette(uchar *dst, const uchar *src, int width, int height)
{
    if (!dst || !src || width <= 0 || height <= 0)
        return;
    Table table;
    {
        // Copying 1024 bytes under the lock lets the whole image use one palette without blocking
        // setCurrentPalette while the pixels are mapped.
        QMutexLocker lock(&m_mutex);
        table = m_currentTable;
    }
    mapPixels(dst, src, width, height, table.data());
}
