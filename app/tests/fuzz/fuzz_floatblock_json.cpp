// libFuzzer target, structure-aware: the bytes are the JSON document of an
// otherwise well-formed float-block file (a picture and a 16 x 12 block of
// temperatures), which InfraredImage then loads.
#include "fuzzsupport.h"
#include "imageload.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/Palette/loadpalettedata.h"
#include "testdata/imagekindscene.h"

#include <QDir>

namespace {

// The JSON documents of the float-block files among the tools' files.
bool jsonSeeds(const QString &source, const QString &seeds)
{
    const QDir dir(source);
    int written = 0;
    for (const QString &name : dir.entryList(QDir::Files)) {
        FloatBlock block;
        if (FloatBlockFile::readFile(dir.filePath(name), block) && !block.json.isEmpty())
            written += fuzz::writeSeed(seeds, name + QStringLiteral(".json"), block.json) ? 1 : 0;
    }
    return written > 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&jsonSeeds);
    fuzz::ensureApplication();
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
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
