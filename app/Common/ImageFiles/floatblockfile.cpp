#include "Common/ImageFiles/floatblockfile.h"

#include "Common/ImageFiles/imagefilekinds.h"

#include <QFile>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

class Reader
{
public:
    // Fields must end before limit (the start of the trailer).
    Reader(const QByteArray &content, qint64 pos, qint64 limit)
        : m_data(content), m_pos(pos), m_limit(limit)
    {
    }

    bool take(qint64 length, const char **out)
    {
        if (m_pos < 0 || length < 0 || m_pos + length > m_limit)
            return false;
        *out = m_data.constData() + m_pos;
        m_pos += length;
        return true;
    }
    template <typename T>
    bool value(T &out)
    {
        const char *p = nullptr;
        if (!take(sizeof(T), &p))
            return false;
        out = qFromLittleEndian<T>(reinterpret_cast<const uchar *>(p));
        return true;
    }
    bool text(int length, QByteArray &out)
    {
        const char *p = nullptr;
        if (!take(length, &p))
            return false;
        out = QByteArray(p, int(strnlen(p, size_t(length))));
        return true;
    }

private:
    const QByteArray &m_data;
    qint64 m_pos;
    qint64 m_limit;
};

template <typename T>
void put(QByteArray &out, T value)
{
    uchar bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(reinterpret_cast<const char *>(bytes), sizeof(T));
}

void putText(QByteArray &out, const QByteArray &text, int length)
{
    QByteArray field = ImageFileKinds::cutUtf8(text, length);
    field.append(QByteArray(length - field.size(), '\0'));
    out.append(field);
}

float floatFromBits(quint32 bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

quint32 bitsFromFloat(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

} // namespace

bool FloatBlock::parse(const QByteArray &content, qint32 *jpegSize)
{
    if (content.size() < FloatBlockFile::kTrailerSize)
        return false;
    const qint32 offset = qFromLittleEndian<qint32>(
        reinterpret_cast<const uchar *>(content.constData()) + content.size() - FloatBlockFile::kTrailerSize);
    if (offset < 0)
        return false;
    Reader r(content, offset, qint64(content.size()) - FloatBlockFile::kTrailerSize);
    quint32 bits = 0;
    if (!r.value(leadingWord) || !r.value(width) || !r.value(height) || !r.text(14, captureTime))
        return false;
    const qint64 n = qint64(width) * height;
    const char *matrix = nullptr;
    if (!r.take(n * 4, &matrix))
        return false;
    if (width == 0 || height == 0)
        return false;
    temperatures.resize(int(n));
    for (qint64 i = 0; i < n; ++i)
        temperatures[int(i)] =
            floatFromBits(qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(matrix) + i * 4));
    if (!r.value(bits))
        return false;
    emissivity = floatFromBits(bits);
    if (!r.value(bits))
        return false;
    ambient = floatFromBits(bits);
    if (!r.value(lensAngle) || !r.value(distance) || !r.value(humidity) || !r.value(bits))
        return false;
    reflected = floatFromBits(bits);
    if (!r.text(32, manufacturer) || !r.text(32, deviceName) || !r.text(32, serialNumber))
        return false;
    quint64 coordinate = 0;
    if (!r.value(coordinate))
        return false;
    std::memcpy(&longitude, &coordinate, sizeof(double));
    if (!r.value(coordinate))
        return false;
    std::memcpy(&latitude, &coordinate, sizeof(double));
    quint32 jsonLength = 0;
    if (!r.value(altitude) || !r.value(jsonLength))
        return false;
    const char *text = nullptr;
    if (!r.take(qint64(jsonLength), &text))
        return false;
    json = QByteArray(text, int(jsonLength));
    if (jpegSize)
        *jpegSize = offset;
    return true;
}

QByteArray FloatBlock::serialize() const
{
    if (width == 0 || height == 0 || temperatures.size() != int(width) * int(height))
        return QByteArray();
    QByteArray out;
    out.reserve(FloatBlockFile::kFixedSize + temperatures.size() * 4 + json.size());
    put<quint16>(out, leadingWord);
    put<quint16>(out, width);
    put<quint16>(out, height);
    putText(out, captureTime.left(14), 14);
    for (float t : temperatures)
        put<quint32>(out, bitsFromFloat(t));
    put<quint32>(out, bitsFromFloat(emissivity));
    put<quint32>(out, bitsFromFloat(ambient));
    put<quint8>(out, lensAngle);
    put<qint32>(out, distance);
    put<quint8>(out, humidity);
    put<quint32>(out, bitsFromFloat(reflected));
    putText(out, manufacturer, 32);
    putText(out, deviceName, 32);
    putText(out, serialNumber, 32);
    quint64 coordinate = 0;
    std::memcpy(&coordinate, &longitude, sizeof(double));
    put<quint64>(out, coordinate);
    std::memcpy(&coordinate, &latitude, sizeof(double));
    put<quint64>(out, coordinate);
    put<qint32>(out, altitude);
    put<quint32>(out, quint32(json.size()));
    out.append(json);
    return out;
}

QByteArray FloatBlock::buildContent(const QByteArray &picture) const
{
    const QByteArray block = serialize();
    if (block.isEmpty())
        return QByteArray();
    QByteArray out = picture;
    out.append(block);
    put<qint32>(out, picture.size());
    out.append(ImageFileKinds::floatBlockTag());
    return out;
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

bool writeFile(const QString &path, const QByteArray &picture, const FloatBlock &block)
{
    const QByteArray content = block.buildContent(picture);
    if (content.isEmpty())
        return false;
    return ImageFileKinds::writeFileAtomically(path, content);
}

bool saveBlock(const QString &sourcePath, const QString &targetPath, const QByteArray &picture,
               FloatBlock block)
{
    FloatBlock old;
    if (!readFile(sourcePath, old))
        return false;
    keepOldFields(block, old);
    return writeFile(targetPath, picture, block);
}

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
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    return int(value);
}

} // namespace FloatBlockFile
