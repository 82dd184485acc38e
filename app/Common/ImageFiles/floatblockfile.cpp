/*
 * Reads, builds and saves files that hold a picture followed by a block of temperatures and
 * parameters. FloatBlock's methods copy their fields to and from the irimage library's own
 * structure, which does the actual parsing and writing. On top of them, FloatBlockFile offers a
 * full read, a parameter read that skips the bulky parts, and a save that carries some fields over
 * from an existing file. The last two functions convert distances between the program's scaled
 * integers and the block's value.
 */
#include "Common/ImageFiles/floatblockfile.h"

#include "Common/ImageFiles/imagefilekinds.h"

#include "float_block.h"

#include <QFile>
#include <QtEndian>

#include <climits>
#include <cmath>

namespace {

// The explicit size keeps zero bytes inside the text, which a conversion through a C string would
// cut off.
QByteArray toQt(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

std::string fromQt(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

irimage::FloatBlockData toData(const FloatBlock &b)
{
    irimage::FloatBlockData d;
    d.leadingWord = b.leadingWord;
    d.width = b.width;
    d.height = b.height;
    d.captureTime = fromQt(b.captureTime);
    d.temperatures.assign(b.temperatures.cbegin(), b.temperatures.cend());
    d.emissivity = b.emissivity;
    d.ambient = b.ambient;
    d.lensAngle = b.lensAngle;
    d.distance = b.distance;
    d.humidity = b.humidity;
    d.reflected = b.reflected;
    d.manufacturer = fromQt(b.manufacturer);
    d.deviceName = fromQt(b.deviceName);
    d.serialNumber = fromQt(b.serialNumber);
    d.longitude = b.longitude;
    d.latitude = b.latitude;
    d.altitude = b.altitude;
    d.json = fromQt(b.json);
    return d;
}

QByteArray toQt(const irimage::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

} // namespace

// Parsing goes into a local structure first, so on failure the fields of this block keep their
// former values.
bool FloatBlock::parse(const QByteArray &content, qint32 *jpegSize, bool readTemperatures)
{
    irimage::FloatBlockData d;
    if (!irimage::parseFloatBlock(reinterpret_cast<const uint8_t *>(content.constData()), size_t(content.size()),
                                  d, jpegSize, readTemperatures))
        return false;
    leadingWord = d.leadingWord;
    width = d.width;
    height = d.height;
    captureTime = toQt(d.captureTime);
    temperatures = QVector<float>(d.temperatures.cbegin(), d.temperatures.cend());
    emissivity = d.emissivity;
    ambient = d.ambient;
    lensAngle = d.lensAngle;
    distance = d.distance;
    humidity = d.humidity;
    reflected = d.reflected;
    manufacturer = toQt(d.manufacturer);
    deviceName = toQt(d.deviceName);
    serialNumber = toQt(d.serialNumber);
    longitude = d.longitude;
    latitude = d.latitude;
    altitude = d.altitude;
    json = toQt(d.json);
    return true;
}

QByteArray FloatBlock::serialize() const
{
    return toQt(irimage::serializeFloatBlock(toData(*this)));
}

QByteArray FloatBlock::buildContent(const QByteArray &picture) const
{
    return toQt(irimage::buildFloatBlockContent(reinterpret_cast<const uint8_t *>(picture.constData()),
                                                size_t(picture.size()), toData(*this)));
}

namespace FloatBlockFile {

bool readFile(const QString &path, FloatBlock &block, qint32 *jpegSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    return block.parse(content, jpegSize);
}

namespace {

// Reads length bytes at offset into the same place of content; false when
// they are not all there.
bool readAt(QIODevice &file, qint64 offset, qint64 length, QByteArray &content)
{
    // An empty range counts as read, which happens when nothing lies between the temperatures and
    // the trailer.
    if (length <= 0)
        return true;
    return file.seek(offset) && file.read(content.data() + offset, length) == length;
}

} // namespace

// Fills a buffer as large as the file but reads only the trailer, the block's head and what
// follows the temperatures, each at its original offset, so the normal parser can run on it
// unchanged.
bool readParameters(QIODevice &file, FloatBlock &block, qint32 *jpegSize)
{
    // A sequential device cannot seek, so its whole content is read instead.
    if (file.isSequential())
        return block.parse(file.readAll(), jpegSize, false);
    const qint64 size = file.size();
    // The upper limit keeps the conversion to the buffer's int size from overflowing.
    if (size < kTrailerSize || size > qint64(INT_MAX))
        return false;
    // The picture and the temperatures are never read by the parser below, so
    // those parts of the buffer are left unfilled.
    QByteArray content(int(size), Qt::Uninitialized);
    const qint64 end = size - kTrailerSize;
    if (!readAt(file, end, kTrailerSize, content))
        return false;
    // The trailer starts with the block's offset in the file, which must be known before the head
    // can be found.
    const qint64 offset = qFromLittleEndian<qint32>(content.constData() + end);
    constexpr qint64 kHeadSize = 20; // leading word, width, height, capture time
    if (offset < 0 || offset + kHeadSize > end)
        return false;
    if (!readAt(file, offset, kHeadSize, content))
        return false;
    const qint64 width = qFromLittleEndian<quint16>(content.constData() + offset + 2);
    const qint64 height = qFromLittleEndian<quint16>(content.constData() + offset + 4);
    // Each temperature takes 4 bytes: at offset 1000 with 640 x 480 values, the rest starts at
    // 1000 + 20 + 1228800 = 1229820. The 64-bit type holds the product even for two sizes of
    // 65535.
    const qint64 after = offset + kHeadSize + width * height * 4;
    if (after > end)
        return false;
    if (!readAt(file, after, end - after, content))
        return false;
    return block.parse(content, jpegSize, false);
}

bool writeFile(const QString &path, const QByteArray &picture, const FloatBlock &block)
{
    const QByteArray content = block.buildContent(picture);
    // Empty content means the block could not be built; returning here leaves an existing target
    // untouched.
    if (content.isEmpty())
        return false;
    return ImageFileKinds::writeFileAtomically(path, content);
}

// The source is read completely before anything is written, so both paths may name the same file.
// The block is taken by value, so the caller's copy does not receive the old fields.
bool saveBlock(const QString &sourcePath, const QString &targetPath, const QByteArray &picture,
               FloatBlock block)
{
    FloatBlock old;
    if (!readFile(sourcePath, old))
        return false;
    keepOldFields(block, old);
    return writeFile(targetPath, picture, block);
}

// Size, temperatures, measuring parameters such as emissivity and distance, and the json stay
// those of the new block.
void keepOldFields(FloatBlock &block, const FloatBlock &old)
{
    block.leadingWord = old.leadingWord;
    block.captureTime = old.captureTime;
    block.lensAngle = old.lensAngle;
    block.manufacturer = old.manufacturer;
    block.deviceName = old.deviceName;
    block.serialNumber = old.serialNumber;
    block.longitude = old.longitude;
    block.latitude = old.latitude;
    block.altitude = old.altitude;
}

// A scale of 0 or less falls back to 10. Halves round away from zero: 25 at scale 10 is 2.5 and
// gives 3.
qint32 blockDistance(int storedDistance, double scale)
{
    if (scale <= 0.0)
        scale = 10.0;
    return qint32(std::round(storedDistance / scale));
}

int storedDistance(qint32 blockValue, double scale)
{
    // The block value counts as unsigned; a product beyond int is capped.
    const double value = double(quint32(blockValue)) * scale;
    // The negated comparison also catches NaN. A block value of -1 counts as 4294967295, so at
    // scale 10 it ends here.
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    // The fraction is dropped, not rounded: 3 at scale 2.5 is 7.5 and gives 7.
    return int(value);
}

} // namespace FloatBlockFile
