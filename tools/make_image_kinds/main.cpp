// Writes float-block and protobuf-record image files of synthetic scenes, and
// a damaged "RX04-" record, into the folder given on the command line.
#include "testdata/imagekindscene.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_image_kinds <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    ok &= FloatBlockFile::writeFile(dir.filePath("floatblock.jpg"), ImageKindScene::pictureJpeg(64, 48),
                                    ImageKindScene::floatBlock(64, 48));
    ok &= QivraRecordFile::writeFile(dir.filePath("record.jpg"), ImageKindScene::pictureJpeg(64, 48),
                                     ImageKindScene::qivraRecord(64, 48, "FV-384"));
    ok &= QivraRecordFile::writeFile(dir.filePath("record_hu132.jpg"),
                                     ImageKindScene::pictureJpeg(120, 90),
                                     ImageKindScene::qivraRecord(120, 90, "HU132"));
    ok &= ImageFileKinds::writeFileAtomically(dir.filePath("record_rx04_damaged.jpg"),
                                              ImageKindScene::damagedRx04File(32, 24));
    if (!ok) {
        std::fprintf(stderr, "writing failed\n");
        return 1;
    }
    return 0;
}
