// libFuzzer target, structure-aware: the bytes are the protobuf message of an
// otherwise well-formed protobuf-record file (a picture, the message and the
// trailer), which InfraredImage then loads.
#include "fuzzsupport.h"
#include "imageload.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <QtEndian>

namespace {

// The message of a protobuf-record file; empty for other files.
QByteArray message(const QString &path)
{
    QivraProto::QivraIrImageData record;
    if (!QivraRecordFile::readFile(path, record))
        return QByteArray();
    const std::string bytes = record.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

bool messageSeeds(const QString &source, const QString &seeds)
{
    return fuzz::seedsFromSources(source, seeds, &message);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&messageSeeds);
    fuzz::prepareImageLoading();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral("-record.jpg"));
    static const QByteArray picture = ImageKindScene::pictureJpeg(16, 12);
    // Picture, message, then the trailer: message offset (int32 LE), 0x01, the tag.
    QByteArray content = picture;
    content.append(reinterpret_cast<const char *>(data), static_cast<int>(size));
    char offset[4];
    qToLittleEndian<qint32>(picture.size(), offset);
    content.append(offset, 4);
    content.append('\x01');
    content.append(ImageFileKinds::qivraTag());
    if (fuzz::writeBytes(path, content))
        fuzz::loadImage(path);
    return 0;
}
