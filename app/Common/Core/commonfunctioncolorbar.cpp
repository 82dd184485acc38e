// Colour bars and display ranges.

#include "Common/Core/commonfunction.h"

#include <QColor>

#include <algorithm>

namespace {

const int BarWidth = 256;
const int BarHeight = 24;

QImage newBar()
{
    QImage image(BarWidth, BarHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The black fill is also what a caller sees when the
    // palette is too short.
    image.fill(Qt::black);
    return image;
}

void setColumn(QImage &image, int column, const QColor &colour)
{
    for (int row = 0; row < BarHeight; ++row)
        image.setPixelColor(column, row, colour);
}

// Accepts two to five keys, the first at 0, the last at 255 and neighbours at least 11 apart; 0,
// 100, 110, 255 fails because 110 - 100 is 10. This keeps positions ascending and the spans that
// blend divides by above zero.
bool keysAreValid(const QList<GradientKey> &keys)
{
    const int n = keys.size();
    if (n < 2 || n > 5)
        return false;
    auto p = [&](int i) { return int(keys.at(i).position); };
    if (p(0) != 0 || p(n - 1) != 255)
        return false;
    switch (n) {
    case 2:
        return true;
    case 3:
        return p(1) >= 11 && p(1) <= 244;
    case 4:
        return p(1) >= 11 && p(2) <= 244 && p(2) - p(1) >= 11;
    default:
        return p(1) >= 11 && p(3) <= 244 && p(2) - p(1) >= 11 && p(3) - p(2) >= 11;
    }
}

struct Fractions
{
    double r, g, b;
};

Fractions fractionsOf(const GradientKey &key)
{
    const QColor c(key.red, key.green, key.blue);
    return {c.redF(), c.greenF(), c.blueF()};
}

// c0 + (c1 - c0) / span * offset, per component.
Fractions blend(const Fractions &c0, const Fractions &c1, double span, double offset)
{
    return {c0.r + (c1.r - c0.r) / span * offset, c0.g + (c1.g - c0.g) / span * offset,
            c0.b + (c1.b - c0.b) / span * offset};
}

// The last segment is measured to 256, not 255, so the last key's colour is approached but not
// reached: with two keys, column 255 lies 255/256 of the way.
Fractions columnColour(const QList<Fractions> &c, const QList<int> &p, int i)
{
    const int n = c.size();
    if (n == 2)
        return blend(c[0], c[1], 256.0, i);
    if (i <= p[1])
        return blend(c[0], c[1], p[1], i);
    if (n == 3)
        return blend(c[1], c[2], 256.0 - p[1], i - p[1]);
    const int last = n - 2; // start of the last segment
    // Testing the last segment first leaves only inner columns below. With keys at 0, 64, 128, 192
    // and 255, column 150 reaches the final line and lies 22/64 of the way from the third colour
    // to the fourth.
    if (i >= p[last])
        return blend(c[last], c[last + 1], 256.0 - p[last], i - p[last]);
    if (n == 4 || i < p[2])
        return blend(c[1], c[2], p[2] - p[1], i - p[1]);
    return blend(c[2], c[3], p[3] - p[2], i - p[2]);
}

} // namespace

QImage CommonFunction::createPaletteBarImage(const QList<PaletteEntry> &colours)
{
    QImage image = newBar();
    // Too few entries give a black bar, not a null image as invalid gradient keys do; entries past
    // the 256th are ignored.
    if (colours.size() < BarWidth)
        return image;
    for (int i = 0; i < BarWidth; ++i) {
        const PaletteEntry &e = colours.at(i);
        setColumn(image, i, QColor(e.red, e.green, e.blue, 255));
    }
    return image;
}

QImage CommonFunction::createGradientBarImage(const QList<GradientKey> &keys)
{
    if (!keysAreValid(keys))
        return QImage();
    QList<Fractions> colours;
    QList<int> positions;
    for (const GradientKey &key : keys) {
        colours.append(fractionsOf(key));
        positions.append(key.position);
    }
    QImage image = newBar();
    for (int i = 0; i < BarWidth; ++i) {
        const Fractions f = columnColour(colours, positions, i);
        // Clamping only absorbs rounding at the segment ends.
        setColumn(image, i,
                  QColor::fromRgbF(std::clamp(f.r, 0.0, 1.0), std::clamp(f.g, 0.0, 1.0),
                                   std::clamp(f.b, 0.0, 1.0), 1.0));
    }
    return image;
}

float CommonFunction::getRangeUpperLimit(float maximum, int mode)
{
    if (mode == 1)
        return static_cast<float>(static_cast<double>(maximum) + 0.7);
    // The larger margin wins: 50 gives 52 against 51, while 150 gives 152 against 153. Below zero
    // the factor is 0.98 so that the limit still moves up, from -150 to -147.
    const float a = maximum + 2.0f;
    const double b = maximum > 0.0f ? static_cast<double>(maximum) * 1.02
                                    : static_cast<double>(maximum) * 0.98;
    return static_cast<float>(std::max(static_cast<double>(a), b));
}

float CommonFunction::getRangeLowerLimit(float minimum, int mode)
{
    if (mode == 1)
        return static_cast<float>(static_cast<double>(minimum) - 0.7);
    // Mirrors the upper limit: 150 gives 147, and -150 gives -153, because 1.02 moves a negative
    // value down.
    const float a = minimum - 2.0f;
    const double b = minimum > 0.0f ? static_cast<double>(minimum) * 0.98
                                    : static_cast<double>(minimum) * 1.02;
    return static_cast<float>(std::min(static_cast<double>(a), b));
}
