// libFuzzer target: arbitrary bytes as the content of an image file: the kind
// test, the float-block container, the protobuf-record container with its
// repair, and what a load takes from a parsed record.
#include "fuzzsupport.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&fuzz::copySources);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::input(data, size);
    int kind = -1;
    ImageFileKinds::kindOfContent(content, kind);
    ImageFileKinds::isExifPicture(content);

    FloatBlock block;
    qint32 blockOffset = 0;
    if (block.parse(content, &blockOffset)) {
        volatile int written = block.serialize().size();
        (void)written;
    }

    QivraProto::QivraIrImageData record;
    int messageOffset = 0;
    bool repaired = false;
    if (QivraRecordFile::parseContent(content, record, &messageOffset, &repaired)) {
        QivraRecordFile::arraysConsistent(record);
        IMAGE_PARAMETERS parameters;
        bool upscaled = false;
        QivraRecordFile::copyParameters(record, 10.0, parameters, upscaled);
        QivraRecordFile::analysersFromRecord(record, upscaled, parameters.measure_param);
        QVector<qint16> frame;
        QivraRecordFile::frameFromRecord(record, frame);
        QivraRecordFile::applyImageValues(record, QivraRecordFile::ImageValues());
    }
    return 0;
}
