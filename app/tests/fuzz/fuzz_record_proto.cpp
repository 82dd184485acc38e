// libFuzzer target, structure-aware: the bytes are the protobuf message of an
// otherwise well-formed protobuf-record file (a picture, the message and the
// trailer), which InfraredImage then loads.
#include "fuzzsupport.h"
#include "imageload.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "Common/Palette/loadpalettedata.h"
#include "testdata/imagekindscene.h"

#include <QDir>
#include <QtEndian>

namespace {

// The messages of the protobuf-record files among the tools' files.
bool messageSeeds(const QString &source, const QString &seeds)
{
    const QDir dir(source);
    int written = 0;
    for (const QString &name : dir.entryList(QDir::Files)) {
        QivraProto::QivraIrImageData record;
        if (!QivraRecordFile::readFile(dir.filePath(name), record))
            continue;
        const std::string message = record.SerializeAsString();
        written += fuzz::writeSeed(seeds, name + QStringLiteral(".pb"),
                                   QByteArray(message.data(), static_cast<int>(message.size())))
                       ? 1
                       : 0;
    }
    return written > 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&messageSeeds);
    fuzz::ensureApplication();
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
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
