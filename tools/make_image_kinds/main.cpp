// Writes one picture of each image-file kind the program reads, every one of a scene of known
// temperatures, into the folder given on the command line:
//   floatblock.jpg          float block (kind 1) of the disc scene
//   record.jpg              protobuf record (kind 0), 64 x 48, of the disc scene
//   record_hu132.jpg        protobuf record of a "HU132", 120 x 90, enlarged three times on loading
//   record_rx04_damaged.jpg record of an "RX04-" camera with the invalid UTF-8 those cameras
//                           write, read through the repair
//   exif_floatblock.jpg     radiometric JPEG with a float block behind it (kind 3), of the
//                           default room scene of make_radiometric_jpeg
#include "testdata/imagekindscene.h"
#include "tooloptions/optionparser.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    std::string folder;
    OptionParser options(
        "make_image_kinds", "FOLDER",
        "Writes one picture of each image-file kind, each of a scene of known temperatures:\n"
        "floatblock.jpg, record.jpg, record_hu132.jpg, record_rx04_damaged.jpg and\n"
        "exif_floatblock.jpg; FOLDER is made when missing.");
    options.argument("FOLDER", [&](const std::string &v) { return (folder = v, true); });
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;

    QCoreApplication app(argc, argv);
    QDir dir(QString::fromLocal8Bit(folder.c_str()));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_image_kinds: cannot create %s\n", folder.c_str());
        return 1;
    }
    bool ok = true;
    ok &= FloatBlockFile::writeFile(dir.filePath("floatblock.jpg"), ImageKindScene::pictureJpeg(64, 48),
                                    ImageKindScene::floatBlock(64, 48));
    ok &= QivraRecordFile::writeFile(dir.filePath("record.jpg"), ImageKindScene::pictureJpeg(64, 48),
                                     ImageKindScene::qivraCurveRecord(64, 48, "FV-384"));
    ok &= QivraRecordFile::writeFile(dir.filePath("record_hu132.jpg"), ImageKindScene::pictureJpeg(120, 90),
                                     ImageKindScene::qivraCurveRecord(120, 90, "HU132"));
    ok &= ImageFileKinds::writeFileAtomically(dir.filePath("record_rx04_damaged.jpg"),
                                              ImageKindScene::damagedRx04File(32, 24));
    const std::string fault =
        ImageKindScene::writeExifFloatBlock(dir.filePath("exif_floatblock.jpg"), RadiometricJpeg::Spec());
    if (!fault.empty()) {
        std::fprintf(stderr, "make_image_kinds: %s\n", fault.c_str());
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "make_image_kinds: writing failed\n");
        return 1;
    }
    std::printf("make_image_kinds: 5 pictures in %s\n", folder.c_str());
    return 0;
}
