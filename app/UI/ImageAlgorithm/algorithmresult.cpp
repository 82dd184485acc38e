/*
 * Carries a tool's result from temperatures to 16-bit codes and back, and from an 8-bit plane to a
 * coloured picture saved on disk. Both codings pass through one saturating truncation and then
 * keep the low 16 bits. Decoding needs the same coding, and for rebuild the same scale, that coded
 * the plane. Colouring works on a picture that is already open, while saving opens and closes the
 * source itself.
 */
#include "UI/ImageAlgorithm/algorithmresult.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>

namespace AlgorithmResult {

namespace {

// Truncated toward zero; beyond the int range the nearest end, not a number 0.
int truncated(float value)
{
    // A NaN is the one value unequal to itself, and converting it to int would be undefined.
    if (!(value == value))
        return 0;
    // As a float this constant is 2147483648, the first value too large for int, hence the
    // equality in the test.
    if (value >= 2147483647.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

// The low 16 bits.
qint16 low16(int value)
{
    return qint16(quint16(quint32(value) & 0xFFFFu));
}

} // namespace

// 25 degrees gives 750, which spliceDecode turns back into 25; above 3276.7 - 50 degrees the code
// wraps to a negative number.
qint16 spliceCode(float degrees)
{
    return low16(truncated((degrees + 50.0f) * 10.0f));
}

float spliceDecode(qint16 value)
{
    return CommonFunction::roundToOneDecimal(float(value) / 10.0f - 50.0f);
}

int rebuildScale(const float *degrees, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const float hundredths = degrees[i] * 100.0f;
        // The open bounds allow for truncation: 32767.9 still becomes 32767. Written negated, the
        // test also sends a NaN to tenths. At 400 degrees hundredths would be 40000 and wrap to
        // -25536, while tenths give 4000.
        if (!(hundredths > -32769.0f && hundredths < 32768.0f))
            return 10;
    }
    return 100;
}

qint16 rebuildCode(float degrees, int scale)
{
    return low16(truncated(degrees * float(scale)));
}

float rebuildDecode(qint16 value, int scale)
{
    return CommonFunction::roundToOneDecimal(float(value) / float(scale));
}

bool rectInside(int x, int y, int width, int height, int cols, int rows)
{
    // Comparing x with cols - width avoids the overflow that x + width could have; 100 columns out
    // of 640 allow x up to 540.
    return width >= 1 && height >= 1 && x >= 0 && y >= 0 && x <= cols - width && y <= rows - height;
}

QImage colouredWithCurrentPalette(InfraredImage *picture, const uchar *y8, int width, int height)
{
    if (!picture || !y8 || width < 1 || height < 1)
        return QImage();
    // The entries are made before index and list are read, so the index is checked against the
    // current list.
    picture->createPaletteImages();
    const int index = picture->getCurrentPaletteIndex();
    const QList<PaletteImageItem> entries = picture->getPaletteImages();
    if (index < 0 || index >= entries.size())
        return QImage();
    const PaletteImageItem &entry = entries.at(index);
    QImage coloured(width, height, QImage::Format_RGBA8888);
    if (coloured.isNull())
        return QImage();
    coloured.fill(0);
    if (entry.kind != 0)
        LoadPaletteData::mapWithColorList(coloured.bits(), y8, width, height, entry.colors);
    else
        LoadPaletteData::getInstance()->mapWithPalette(coloured.bits(), y8, width, height, entry.family,
                                                       entry.index);
    return coloured.rgbSwapped();
}

QString savePath(const QString &folder, const QString &prefix, const QDateTime &when)
{
    const QString stem = QDir(folder).filePath(prefix + when.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
                                               + when.toString(QStringLiteral("HHmmss")));
    QString path = stem + QStringLiteral(".jpg");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.jpg").arg(n);
    return path;
}

QString saveProcessed(const QString &sourcePath, const QString &folder, const QString &prefix, int width,
                      int height, const short *y16, const float *temperatures, const QImage &image,
                      bool *writeFailed)
{
    const QString path = savePath(folder, prefix, QDateTime::currentDateTime());
    InfraredImage *picture = ImageManagement::instance()->openImage(sourcePath);
    if (!picture || !picture->openPicture())
        return QString();
    picture->createPaletteImages();
    const bool saved = picture->saveProcessedPicture(path, width, height, y16, temperatures, image);
    picture->closePicture();
    if (!saved) {
        // The name was free: whatever a failed write left there goes.
        QFile::remove(path);
        // The flag is only ever set, so the caller must clear it first; a source that cannot be
        // opened leaves it alone.
        if (writeFailed)
            *writeFailed = true;
        return QString();
    }
    return path;
}

std::vector<float> decodedSplice(const std::vector<qint16> &plane)
{
    std::vector<float> out(plane.size());
    for (std::size_t i = 0; i < plane.size(); ++i)
        out[i] = spliceDecode(plane[i]);
    return out;
}

// The scale must be the one used for coding: 4000 is 400 degrees in tenths but 40 in hundredths.
std::vector<float> decodedRebuild(const std::vector<qint16> &plane, int scale)
{
    std::vector<float> out(plane.size());
    for (std::size_t i = 0; i < plane.size(); ++i)
        out[i] = rebuildDecode(plane[i], scale);
    return out;
}

} // namespace AlgorithmResult
