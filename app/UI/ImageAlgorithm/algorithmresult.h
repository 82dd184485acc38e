#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

class InfraredImage;

// What the splice and rebuild tools share: the 16-bit codings their temperatures travel in,
// the cut of a plane, the colouring of a result and the name of a saved result.
namespace AlgorithmResult {

// Splice coding: (T + 50) x 10 in single precision, truncated toward zero; back as
// v / 10 - 50 brought to one decimal.
qint16 spliceCode(float degrees);
float spliceDecode(qint16 value);

// Rebuild coding: hundredths, int(T x 100) truncated, the low 16 bits kept; a picture with a
// temperature outside -327.68 ... 327.67 degrees (where hundredths wrap) is coded in tenths.
// The scale (100 or 10) of the temperatures given.
int rebuildScale(const float *degrees, std::size_t count);
qint16 rebuildCode(float degrees, int scale);
float rebuildDecode(qint16 value, int scale);

// True when the rectangle is not empty and lies inside cols x rows.
bool rectInside(int x, int y, int width, int height, int cols, int rows);

// The rectangle's values of a cols x rows plane that holds available values; false, with out
// untouched, when the plane is short or the rectangle does not lie inside it.
template <typename T>
bool cutPlane(const T *plane, std::size_t available, int cols, int rows, int x, int y, int width, int height,
              std::vector<T> &out)
{
    if (!plane || cols < 1 || rows < 1 || available < std::size_t(cols) * std::size_t(rows)
        || !rectInside(x, y, width, height, cols, rows))
        return false;
    std::vector<T> cut(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row) {
        const T *from = plane + std::size_t(y + row) * std::size_t(cols) + std::size_t(x);
        std::copy(from, from + width, cut.begin() + std::ptrdiff_t(std::size_t(row) * std::size_t(width)));
    }
    out.swap(cut);
    return true;
}

// The 8-bit image (width x height) coloured with the open picture's current palette entry:
// its own colour list, or the palette table of its family and index. A null image when the
// picture has no such entry.
QImage colouredWithCurrentPalette(InfraredImage *picture, const uchar *y8, int width, int height);

// folder/<prefix>yyyyMMdd_HHmmss.jpg, or with "_2", "_3", … before ".jpg" when that name is taken.
QString savePath(const QString &folder, const QString &prefix, const QDateTime &when);

// Writes image with its planes (y16 and temperatures may be null) as a new radiometric picture
// of the kind of the picture at sourcePath, named as savePath gives for folder and prefix; the
// path written, or an empty text when nothing was (what a failed write left there goes);
// writeFailed, when given, tells a failed write (a full disk) from a source that cannot be read.
QString saveProcessed(const QString &sourcePath, const QString &folder, const QString &prefix, int width,
                      int height, const short *y16, const float *temperatures, const QImage &image,
                      bool *writeFailed = nullptr);

// Temperatures decoded from a coded plane.
std::vector<float> decodedSplice(const std::vector<qint16> &plane);
std::vector<float> decodedRebuild(const std::vector<qint16> &plane, int scale);

} // namespace AlgorithmResult
