#include "Common/ImageFiles/imagefilekinds.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace ImageFileKinds {

QByteArray qivraTag()
{
    static const char tag[] = {'K', 0, 'O', 0, 'V', 0, 'R', 0, 'E', 0, 'L', 0, 'T', 0, 'A', 0};
    return QByteArray(tag, sizeof(tag));
}

QByteArray floatBlockTag()
{
    static const unsigned char tag[] = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                                        0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};
    return QByteArray(reinterpret_cast<const char *>(tag), sizeof(tag));
}

bool isExifPicture(const QByteArray &content)
{
    if (content.isNull() || content.size() < 20)
        return false;
    static const unsigned char head[] = {'E', 'x', 'i', 'f', 0, 0, 0x4D, 0x4D, 0x00, 0x2A,
                                         0x00, 0x00, 0x00, 0x08};
    const auto *bytes = reinterpret_cast<const unsigned char *>(content.constData());
    if (bytes[2] != 0xFF || bytes[3] != 0xE1)
        return false;
    return memcmp(bytes + 6, head, sizeof(head)) == 0;
}

bool kindOfContent(const QByteArray &content, int &kind)
{
    if (content.size() < 16)
        return false;
    const QByteArray last = content.right(16);
    if (last == qivraTag())
        kind = KindQivraRecord;
    else if (last == floatBlockTag())
        kind = isExifPicture(content) ? KindExifFloatBlock : KindFloatBlock;
    else
        kind = KindFileAnalysis;
    return true;
}

bool getPictureType(const QString &path, int &kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty())
        return false;
    return kindOfContent(content, kind);
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray keptTailAt(const QByteArray &tail, qint64 offset)
{
    if (tail.size() < kKeptTrailerSize || offset < 0 || offset > INT32_MAX)
        return QByteArray();
    QByteArray kept = tail;
    qToLittleEndian<qint32>(qint32(offset), reinterpret_cast<uchar *>(kept.data()) + kept.size() - kKeptTrailerSize);
    return kept;
}

bool appendKeptTail(QByteArray &content, const QByteArray &tail)
{
    const QByteArray kept = keptTailAt(tail, content.size());
    if (kept.isEmpty())
        return false;
    content.append(kept);
    return true;
}

QByteArray cutUtf8(const QByteArray &text, int maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    if (text.size() <= maxBytes)
        return text;
    int end = maxBytes;
    // Step back over continuation bytes to the start of the character cut through.
    while (end > 0 && (static_cast<unsigned char>(text.at(end)) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

} // namespace ImageFileKinds
