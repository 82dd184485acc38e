// libFuzzer target: arbitrary bytes as an image file loaded by InfraredImage,
// whatever its kind (protobuf record, float block, radiometric JPEG through
// QFileAnalysis, Exif float block).
#include "fuzzsupport.h"
#include "imageload.h"


extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&fuzz::copySources);
    fuzz::prepareImageLoading();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral(".jpg"));
    if (fuzz::writeBytes(path, fuzz::input(data, size)))
        fuzz::loadImage(path);
    return 0;
}
