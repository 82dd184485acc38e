// Opening images through the kind of their file.

#include "imagetestsupport.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include "Common/Core/commonfunction.h"
#include "fileopens.h"

#include <QFile>
#include <QImageReader>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

imagetest::RadiometricSpec sceneWithObject()
{
    imagetest::RadiometricSpec spec;
    spec.distance = 30;
    imagetest::ObjectRecord r;
    r.points = {{2, 2}, {12, 10}};
    spec.objects.push_back(r);
    return spec;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Appends a float-block tail (block + offset + tag A) to a file.
QByteArray appendFloatBlockTail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return QByteArray();
    const quint32 offset = quint32(file.size());
    QByteArray tail(64, 'B');
    QByteArray trailer(4, '\0');
    std::memcpy(trailer.data(), &offset, 4);
    tail += trailer + ImageFileKinds::floatBlockTag();
    file.write(tail);
    return tail;
}

} // namespace

using OpenByKind = ImageTest;

TEST_F(OpenByKind, RadiometricJpegThroughEveryEntryPoint)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, sceneWithObject()));
    int kind = -1;
    ASSERT_TRUE(InfraredImage::getPictureType(path, kind));
    EXPECT_EQ(kind, ImageFileKinds::KindFileAnalysis);

    InfraredImage staticOnly;
    ASSERT_TRUE(staticOnly.setFilePath(path));
    EXPECT_TRUE(staticOnly.openPictureStaticParam());
    EXPECT_FALSE(staticOnly.isOpened());
    EXPECT_EQ(staticOnly.getImageParam().measure_param.distance, 30);
    staticOnly.closePicture();

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getPictureKind(), 2);
    EXPECT_EQ(image.getAnalysers().size(), 1);
    // An open image is not loaded again by either full entry point.
    EXPECT_FALSE(image.openPicture());
    EXPECT_FALSE(image.openPictureWithoutAnalyser());
    EXPECT_TRUE(image.isOpened());

    image.closePicture();
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureWithoutAnalyser());
    EXPECT_TRUE(image.getAnalysers().isEmpty());
    image.closePicture();
}

TEST_F(OpenByKind, ExifVariantKeepsItsTail)
{
    const QString path = pathOf("exif.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, sceneWithObject()));
    const QByteArray tail = appendFloatBlockTail(path);
    ASSERT_FALSE(tail.isEmpty());
    int kind = -1;
    ASSERT_TRUE(InfraredImage::getPictureType(path, kind));
    ASSERT_EQ(kind, ImageFileKinds::KindExifFloatBlock);

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    EXPECT_EQ(image.getPictureKind(), 2);
    EXPECT_EQ(InfraredImageTestAccess::keptTail(image), tail);
    image.closePicture();

    // The parameter-only load reads it without the Exif variant flag.
    InfraredImage params;
    ASSERT_TRUE(params.setFilePath(path));
    EXPECT_TRUE(params.openPictureStaticParam());
    EXPECT_TRUE(InfraredImageTestAccess::keptTail(params).isEmpty());
}

TEST_F(OpenByKind, FilesWithoutKindAreRefused)
{
    InfraredImage noPath;
    EXPECT_FALSE(noPath.openPicture());
    EXPECT_FALSE(noPath.openPictureWithoutAnalyser());
    EXPECT_FALSE(noPath.openPictureStaticParam());

    const QString shortFile = pathOf("short.jpg");
    ASSERT_TRUE(writeFile(shortFile, QByteArray(15, 'x')));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(shortFile));
    EXPECT_FALSE(image.openPicture());
    EXPECT_FALSE(image.openPictureWithoutAnalyser());
    EXPECT_FALSE(image.openPictureStaticParam());
    EXPECT_FALSE(image.isOpened());

    // A file removed after its path was stored.
    const QString gone = pathOf("gone.jpg");
    ASSERT_TRUE(writeFile(gone, QByteArray(64, 'x')));
    InfraredImage later;
    ASSERT_TRUE(later.setFilePath(gone));
    ASSERT_TRUE(QFile::remove(gone));
    EXPECT_FALSE(later.openPicture());
    EXPECT_FALSE(later.openPictureStaticParam());
}

TEST_F(OpenByKind, FloatBlockParameters)
{
    FloatBlock block;
    block.width = 4;
    block.height = 3;
    block.temperatures = QVector<float>(12, 21.5f);
    block.captureTime = "20240305142233";
    block.emissivity = 0.95f;
    block.ambient = 23.4f;
    block.humidity = 61;
    block.reflected = 19.9f;
    block.lensAngle = 25;
    block.distance = 3;
    block.deviceName = "FB-100";
    block.serialNumber = "SN42";
    block.manufacturer = "Maker";
    block.latitude = 48.1;
    block.longitude = 11.5;
    block.altitude = 520;
    block.json = R"({"measure_param":{"distance":70},"otherInfos":{"lensID":3,"stitchGroup":"g"}})";
    const QString path = pathOf("block.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, QByteArray(100, 'J'), block));
    int kind = -1;
    ASSERT_TRUE(InfraredImage::getPictureType(path, kind));
    ASSERT_EQ(kind, ImageFileKinds::KindFloatBlock);

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureStaticParam());
    EXPECT_FALSE(image.isOpened());
    EXPECT_EQ(image.getPictureKind(), 1);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.measure_param.distance, 70);
    EXPECT_EQ(p.measure_param.emiss, int(0.95f * 100.0f));
    EXPECT_EQ(p.measure_param.ambient_temp, 234);
    EXPECT_EQ(p.measure_param.reflect_temp, 199);
    EXPECT_EQ(p.measure_param.humidity, 61);
    EXPECT_EQ(p.image_info.fov, 25);
    EXPECT_EQ(p.image_info.ir_width, 4);
    EXPECT_EQ(p.image_info.ir_height, 3);
    EXPECT_EQ(p.image_info.year, 2024);
    EXPECT_EQ(p.image_info.second, 33);
    EXPECT_EQ(p.image_info.camera_model, QStringLiteral("FB-100"));
    EXPECT_EQ(p.image_info.serial_number, QStringLiteral("SN42"));
    EXPECT_EQ(p.image_info.latitude, double(float(48.1)));
    EXPECT_EQ(p.image_info.has_gps, 1);
    EXPECT_EQ(p.other_infos.lensID, 3);
    EXPECT_EQ(p.other_infos.stitchGroup, QStringLiteral("g"));
    // The analysis load reads the same file after the parameter-only one.
    EXPECT_TRUE(image.openPicture());

    // Without a readable JSON document the block's values stand.
    block.json = "{";
    block.captureTime = "not a time";
    ASSERT_TRUE(FloatBlockFile::writeFile(path, QByteArray(100, 'J'), block));
    InfraredImage plain;
    ASSERT_TRUE(plain.setFilePath(path));
    ASSERT_TRUE(plain.openPictureStaticParam());
    const IMAGE_PARAMETERS q = plain.getImageParam();
    EXPECT_EQ(q.measure_param.distance,
              FloatBlockFile::storedDistance(3, CommonFunction::getParamStoreScale(
                                                    QStringLiteral("distance"), QStringLiteral("FB-100"))));
    EXPECT_EQ(q.other_infos.lensID, -1);
    EXPECT_EQ(q.image_info.year, 0);
    EXPECT_EQ(q.image_info.hour, -1);

    // A block offset beyond the file is refused.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint32 bad = qint32(file.size() + 10);
    file.seek(file.size() - 20);
    file.write(reinterpret_cast<const char *>(&bad), 4);
    file.close();
    InfraredImage broken;
    ASSERT_TRUE(broken.setFilePath(path));
    EXPECT_FALSE(broken.openPictureStaticParam());
}

TEST_F(OpenByKind, ProtobufRecordParameters)
{
    const QString path = pathOf("record.jpg");
    QivraProto::QivraIrImageData record = ImageKindScene::qivraRecord(64, 48, QStringLiteral("Q-MODEL"));
    record.mutable_imagebaseinfo()->set_distance(3.0f);
    record.mutable_imagebaseinfo()->set_dimmingmode(1);
    ASSERT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(64, 48), record));

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureStaticParam());
    EXPECT_FALSE(image.isOpened());
    EXPECT_EQ(image.getPictureKind(), 0);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.image_info.ir_width, 64);
    EXPECT_EQ(p.image_info.ir_height, 48);
    EXPECT_EQ(p.image_info.camera_model, QStringLiteral("Q-MODEL"));
    EXPECT_EQ(p.image_info.serial_number, QStringLiteral("QSN-7781"));
    EXPECT_EQ(p.image_info.year, 2024);
    EXPECT_EQ(p.image_info.second, 12);
    EXPECT_EQ(p.measure_param.distance, 30);
    EXPECT_EQ(p.measure_param.emiss, int(0.95f * 100));
    // Mapping is not a parameter of this load.
    EXPECT_FALSE(p.mapping_param.manual_mapping);
    EXPECT_TRUE(image.openPicture());

    // The smallest sensors are enlarged three times.
    const QString small = pathOf("small.jpg");
    ASSERT_TRUE(QivraRecordFile::writeFile(
        small, ImageKindScene::pictureJpeg(40, 30),
        ImageKindScene::qivraRecord(40, 30, QStringLiteral("120*90-R"))));
    InfraredImage upscaled;
    ASSERT_TRUE(upscaled.setFilePath(small));
    ASSERT_TRUE(upscaled.openPictureStaticParam());
    EXPECT_EQ(upscaled.getImageParam().image_info.ir_width, 120);
    EXPECT_EQ(upscaled.getImageParam().image_info.ir_height, 90);

    // A frame that does not match the size is refused.
    record.mutable_imagemeasuredata()->set_bufferlen(64 * 48);
    ASSERT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(64, 48), record));
    InfraredImage mismatched;
    ASSERT_TRUE(mismatched.setFilePath(path));
    EXPECT_FALSE(mismatched.openPictureStaticParam());
}

TEST_F(OpenByKind, DamagedRx04RecordIsRepaired)
{
    const QString path = pathOf("rx04.jpg");
    ASSERT_TRUE(writeFile(path, ImageKindScene::damagedRx04File(32, 24)));
    int kind = -1;
    ASSERT_TRUE(InfraredImage::getPictureType(path, kind));
    ASSERT_EQ(kind, ImageFileKinds::KindQivraRecord);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPictureStaticParam());
    EXPECT_EQ(image.getPictureKind(), 0);
    EXPECT_EQ(image.getImageParam().image_info.ir_width, 32);
    EXPECT_TRUE(image.getImageParam().image_info.camera_model.startsWith(QStringLiteral("RX04-")));
}

namespace {

// The picture Qt's own reader makes of a file, to compare the kept one with.
QImage readByQt(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Overwrites the file in place (the same inode) with another picture.
bool overwriteWithOtherPicture(const QString &path)
{
    return writeFile(path, ImageKindScene::pictureJpeg(32, 24));
}

} // namespace

// A load reads the file once, by whatever route its kind takes, and keeps what it read: the file's
// own picture comes from that, even after the file on disk was replaced.
TEST_F(OpenByKind, EveryKindIsReadOnceAndKeepsTheFilesOwnPicture)
{
    struct Case
    {
        const char *name;
        std::function<bool(const QString &)> write;
        // Radiometric JPEGs are read once by the image and opened once more by the file
        // analysis library, which takes a path.
        int opens;
    };
    const Case cases[] = {
        {"float block",
         [](const QString &path) {
             return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(120, 96),
                                              ImageKindScene::floatBlock(40, 30));
         },
         1},
        {"protobuf record",
         [](const QString &path) {
             return QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(120, 96),
                                               ImageKindScene::qivraCurveRecord(40, 30, QStringLiteral("FV-384")));
         },
         1},
        {"radiometric JPEG",
         [](const QString &path) { return imagetest::writeRadiometric(path, imagetest::RadiometricSpec()); }, 2},
        {"Exif JPEG with a float block",
         [](const QString &path) {
             return ImageKindScene::writeExifFloatBlock(path, RadiometricJpeg::Spec()).empty();
         },
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QStringLiteral("IRI_%1.jpg").arg(QString::fromLatin1(c.name).replace(' ', '_')));
        ASSERT_TRUE(c.write(path));
        const QImage before = readByQt(path);
        ASSERT_FALSE(before.isNull());

        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        EXPECT_FALSE(image.getFilePicture().decodes()) << "nothing while closed";
        FileOpens opens(path);
        ASSERT_TRUE(opens.isValid());
        ASSERT_TRUE(image.openPicture());
        EXPECT_EQ(opens.take(), c.opens);

        ASSERT_TRUE(overwriteWithOtherPicture(path));
        ASSERT_NE(readByQt(path), before);
        opens.take();
        const FilePicture kept = image.getFilePicture();
        EXPECT_EQ(opens.take(), 0) << "the picture comes from what the load read";
        ASSERT_TRUE(kept.decodes());
        EXPECT_EQ(kept.picture, before);
        EXPECT_EQ(image.getFilePicture().picture, before);

        image.closePicture();
        EXPECT_FALSE(image.getFilePicture().decodes());
    }
}

// Opened with the decode beside the load, the picture is the one of the bytes the load read
// (the file rewritten afterwards does not change it), with no read of the file of its own; a
// file without a picture Qt decodes keeps a null one.
TEST_F(OpenByKind, ThePictureDecodedBesideTheLoadIsTheLoadedBytesPicture)
{
    const QString path = pathOf("IRI_beside.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, imagetest::RadiometricSpec()));
    const QImage before = readByQt(path);
    ASSERT_FALSE(before.isNull());
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    FileOpens opens(path);
    ASSERT_TRUE(opens.isValid());
    ASSERT_TRUE(image.openPictureDecodingFilePicture());
    EXPECT_EQ(opens.take(), 2) << "as many opens as openPicture";
    ASSERT_TRUE(overwriteWithOtherPicture(path));
    opens.take();
    EXPECT_EQ(image.getFilePicture().picture, before);
    EXPECT_EQ(opens.take(), 0);
    image.closePicture();
    EXPECT_FALSE(image.getFilePicture().decodes());

    const QString bare = pathOf("IRI_beside_nopicture.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(bare, QByteArray(100, 'J'), ImageKindScene::floatBlock(40, 30)));
    InfraredImage without;
    ASSERT_TRUE(without.setFilePath(bare));
    ASSERT_TRUE(without.openPictureDecodingFilePicture());
    FileOpens bareOpens(bare);
    EXPECT_FALSE(without.getFilePicture().decodes());
    EXPECT_EQ(bareOpens.take(), 0);
}

// A file that holds no picture Qt can decode gives a null picture, and no read is made for it.
TEST_F(OpenByKind, AFileWithoutAPictureOfItsOwnKeepsANullOne)
{
    const QString path = pathOf("IRI_nopicture.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, QByteArray(100, 'J'), ImageKindScene::floatBlock(40, 30)));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    FileOpens opens(path);
    EXPECT_FALSE(image.getFilePicture().decodes());
    EXPECT_EQ(opens.take(), 0);
}

// After a save over its own file, the image's picture is the new file's; a save elsewhere keeps it.
TEST_F(OpenByKind, ASaveOverTheFileGivesTheNewFilesPicture)
{
    const QString path = pathOf("IRI_saved.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(120, 96),
                                          ImageKindScene::floatBlock(120, 96)));
    const QImage before = readByQt(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    ASSERT_EQ(image.getFilePicture().picture, before);

    QImage green(120, 96, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(image.setOverlayImage(green));
    ASSERT_TRUE(image.savePictureAs(pathOf("IRI_elsewhere.jpg")));
    EXPECT_EQ(image.getFilePicture().picture, before);

    ASSERT_TRUE(image.savePicture());
    const QImage after = readByQt(path);
    ASSERT_NE(after, before);
    EXPECT_EQ(image.getFilePicture().picture, after);
}

// The picture is decoded without holding the image: readers on other threads, while the
// picture's other getters run and a save rewrites the file, each get the picture of the file
// before or after the save, and a decode of the old content is never kept after it.
TEST_F(OpenByKind, PicturesDecodedBesideASaveAreTheFilesBeforeOrAfterIt)
{
    const QString path = pathOf("IRI_decoded_beside.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(120, 96),
                                          ImageKindScene::floatBlock(120, 96)));
    const QImage before = readByQt(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    QImage green(120, 96, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(image.setOverlayImage(green));

    std::atomic<bool> saved{false};
    std::vector<std::vector<QImage>> seen(3);
    std::vector<std::thread> readers;
    for (std::vector<QImage> &pictures : seen) {
        readers.emplace_back([&image, &saved, &pictures] {
            // Until the save, then a few more reads after it.
            for (int afterSave = 0; afterSave < 20;) {
                pictures.push_back(image.getFilePicture().picture);
                if (saved.load())
                    ++afterSave;
            }
        });
    }
    EXPECT_EQ(image.getInfraredImage().width(), 120);
    const bool savedOver = image.savePicture();
    saved.store(true);
    for (std::thread &reader : readers)
        reader.join();
    ASSERT_TRUE(savedOver);
    const QImage after = readByQt(path);
    ASSERT_NE(after, before);
    for (const std::vector<QImage> &pictures : seen) {
        ASSERT_FALSE(pictures.empty());
        for (const QImage &picture : pictures)
            EXPECT_TRUE(picture == before || picture == after);
    }
    EXPECT_EQ(image.getFilePicture().picture, after);
}
