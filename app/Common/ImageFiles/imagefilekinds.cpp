/*
 * Tells infrared image files apart by the tag in their last 16 bytes, and float-block files
 * further by their Exif head. A path is opened and handed on as a device, of which only the two
 * ends are read when it can seek. The remaining functions serve saving: whole-file writes, moving
 * a kept float-block tail to a new offset, and cutting text.
 */
#include "Common/ImageFiles/imagefilekinds.h"

#include "Common/Core/leftoverfiles.h"
#include "image_file_bytes.h"

#include <QFile>
#include <QtEndian>

namespace ImageFileKinds {

QByteArray qivraTag()
{
    const irimage::Bytes &tag = irimage::recordTag();
    return QByteArray(reinterpret_cast<const char *>(tag.data()), int(tag.size()));
}

QByteArray floatBlockTag()
{
    const irimage::Bytes &tag = irimage::floatBlockTag();
    return QByteArray(reinterpret_cast<const char *>(tag.data()), int(tag.size()));
}

bool isExifPicture(const QByteArray &content)
{
    return irimage::hasExifHead(reinterpret_cast<const uint8_t *>(content.constData()), size_t(content.size()));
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

bool kindOfFile(QIODevice &file, int &kind)
{
    // A sequential device can neither seek nor report its full size, so the tail is reachable only
    // by reading everything.
    if (file.isSequential())
        return kindOfContent(file.readAll(), kind);
    const qint64 size = file.size();
    if (size < 16 || !file.seek(0))
        return false;
    // Files of 16 to 19 bytes give a shorter head, and head and tail may overlap: 18 bytes are
    // read whole, then bytes 2 to 17 again.
    const QByteArray head = file.read(qMin<qint64>(size, 20));
    if (head.size() != qMin<qint64>(size, 20) || !file.seek(size - 16))
        return false;
    const QByteArray last = file.read(16);
    if (last.size() != 16)
        return false;
    if (last == qivraTag())
        kind = KindQivraRecord;
    else if (last == floatBlockTag())
        kind = isExifPicture(head) ? KindExifFloatBlock : KindFloatBlock;
    else
        kind = KindFileAnalysis;
    return true;
}

bool getPictureType(const QString &path, int &kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return kindOfFile(file, kind);
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    RecordedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is cancelled before commit, so partial data never replaces the target.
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
    // The offset goes in front of the tag: in a 100-byte tail, offset 5000 becomes 88 13 00 00 at
    // bytes 80 to 83. Writing to the copy leaves the caller's tail as it was.
    qToLittleEndian<qint32>(qint32(offset), reinterpret_cast<uchar *>(kept.data()) + kept.size() - kKeptTrailerSize);
    return kept;
}

bool appendKeptTail(QByteArray &content, const QByteArray &tail)
{
    // The size is taken before appending, since that is where the block will start.
    const QByteArray kept = keptTailAt(tail, content.size());
    if (kept.isEmpty())
        return false;
    content.append(kept);
    return true;
}

QByteArray cutUtf8(const QByteArray &text, int maxBytes)
{
    // Must come before the cast, which would turn a negative limit into a huge one.
    if (maxBytes <= 0)
        return QByteArray();
    const std::string cut = irimage::cutUtf8(text.toStdString(), size_t(maxBytes));
    return QByteArray(cut.data(), int(cut.size()));
}

} // namespace ImageFileKinds
