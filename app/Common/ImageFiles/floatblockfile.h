#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// The parameter block of a JPEG + float temperature block file and its
// trailer (block offset as int32 LE, then the 16-byte tag).
struct FloatBlock
{
    quint16 leadingWord = 0;
    quint16 width = 0;
    quint16 height = 0;
    QByteArray captureTime; // 14 ASCII bytes "yyyyMMddHHmmss", as read up to the first NUL
    QVector<float> temperatures;
    float emissivity = 0.0f;
    float ambient = 0.0f;
    quint8 lensAngle = 0;
    qint32 distance = 0;
    quint8 humidity = 0;
    float reflected = 0.0f;
    QByteArray manufacturer; // UTF-8 up to the first NUL, at most 32 bytes
    QByteArray deviceName;
    QByteArray serialNumber;
    double longitude = 0.0;
    double latitude = 0.0;
    qint32 altitude = 0;
    QByteArray json;

    // Reads the block of a whole file's content; every field is checked to lie
    // within the content before it is read; width or height 0 is refused.
    // jpegSize receives the block offset. Without readTemperatures the
    // temperatures are only checked to lie within the content and stay empty.
    bool parse(const QByteArray &content, qint32 *jpegSize = nullptr, bool readTemperatures = true);
    // The block alone (158 + 4n + L bytes); texts are cut on a UTF-8 character
    // boundary to 32 bytes. Empty when the temperature count is not width x height.
    QByteArray serialize() const;
    // Picture part, block and trailer.
    QByteArray buildContent(const QByteArray &picture) const;
};

namespace FloatBlockFile {

constexpr int kTrailerSize = 20;
constexpr int kFixedSize = 158;

bool readFile(const QString &path, FloatBlock &block, qint32 *jpegSize = nullptr);
// Everything of the block but the temperatures (left empty), as parse without
// them gives it on the whole content; only the trailer, the block's head and
// what follows the temperatures are read from the device.
bool readParameters(QIODevice &file, FloatBlock &block, qint32 *jpegSize = nullptr);
// Writes picture + block + trailer through a temporary file beside the target;
// the old file is unchanged on failure.
bool writeFile(const QString &path, const QByteArray &picture, const FloatBlock &block);

// Reads the block of the file at sourcePath, keeps its copied fields in block
// and writes picture + block + trailer to targetPath through a temporary file.
// Nothing is written when the source does not read.
bool saveBlock(const QString &sourcePath, const QString &targetPath, const QByteArray &picture,
               FloatBlock block);

// Copies from the old block the fields a writer keeps: leading word, capture
// time, lens angle, the three texts, coordinates and altitude.
void keepOldFields(FloatBlock &block, const FloatBlock &old);

// Distance as the block stores it: the stored distance / the model's store
// scale rounded half away from zero, and as a loader reads it: the block value
// x that scale (unsigned, truncated), so a save and reload keep the distance
// for every model.
qint32 blockDistance(int storedDistance, double scale);
int storedDistance(qint32 blockValue, double scale);

} // namespace FloatBlockFile
