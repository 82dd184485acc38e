// libFuzzer target, structure-aware: the bytes are the JSON document of an
// otherwise well-formed float-block file (a picture and a 16 x 12 block of
// temperatures), which InfraredImage then loads.
#include "fuzzsupport.h"
#include "imageload.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "testdata/imagekindscene.h"


namespace {

// The JSON document of a float-block file; empty for other files.
QByteArray document(const QString &path)
{
    FloatBlock block;
    return FloatBlockFile::readFile(path, block) ? block.json : QByteArray();
}

bool jsonSeeds(const QString &source, const QString &seeds)
{
    return fuzz::seedsFromSources(source, seeds, &document);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&jsonSeeds);
    fuzz::prepareImageLoading();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral("-block.jpg"));
    static const QByteArray picture = ImageKindScene::pictureJpeg(16, 12);
    static FloatBlock block = ImageKindScene::floatBlock(16, 12);
    block.json = QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
    if (fuzz::writeBytes(path, block.buildContent(picture)))
        fuzz::loadImage(path);
    return 0;
}
