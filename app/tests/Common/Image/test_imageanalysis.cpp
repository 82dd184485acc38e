// Files of the IR image file library read by the image model, and the program's own
// files read by that library.

#include "imagetestsupport.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <QivraImageAnalysis.h>

#include <QFile>

#include <cstring>
#include <vector>

namespace {

// The sides differ, so a swap of width and height fails the size checks. A frame holds 24 x 16 =
// 384 values, stored row by row.
const int kWidth = 24;
const int kHeight = 16;

// False when the file can't be opened or when fewer bytes than given were written. The QFile
// closes as it goes out of scope, so the data is on disk before the library opens the path.
bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

using ImageAnalysisFiles = ImageTest;

// A grid file saved by the library opens in the image model with the same temperatures.
TEST_F(ImageAnalysisFiles, LibraryGridOpensWithTheSameTemperatures)
{
    // Row-major order: the pixel (3, 11) lies at 11 * 24 + 3 = 267.
    std::vector<float> scene(size_t(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            scene[size_t(y * kWidth + x)] = ImageKindScene::degrees(x, y, kWidth, kHeight);
    const ImageHandle h = CreateInfraredImage(2, "TEST-1");
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    // The parameters are read before they are changed, because Set takes the whole struct. Filling
    // a zeroed one instead would also overwrite the handle's other fields with zeros.
    GetImageAttributeParam(h, &a);
    a.width = kWidth;
    a.height = kHeight;
    a.year = 2024;
    a.month = 5;
    std::strcpy(a.cameraModel, "TEST-1");
    SetImageAttributeParam(h, &a);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    m.emissivity = 93;
    m.distance = 14;
    m.humidity = 55;
    m.reflectedTemperature = 215;
    SetImageMeasureParam(h, &m);
    ImageMeasureData d{};
    // The size counts values (384), not bytes, and the pointer refers to the scene's own storage,
    // which lives to the end of the test.
    d.temperatures = {uint32_t(scene.size()), scene.data()};
    ASSERT_EQ(SetImageMeasureData(h, &d), 0);
    const QString lead = pathOf("lead.jpg");
    const QString target = pathOf("IR_grid.jpg");
    ASSERT_TRUE(writeBytes(lead, ImageKindScene::pictureJpeg(kWidth, kHeight)));
    // The toUtf8() temporaries live until the full expression ends, so both pointers hold for this
    // call but must not be kept after it.
    ASSERT_EQ(SaveAsInfraredImage(h, lead.toUtf8().constData(), target.toUtf8().constData()), 0);
    // The handle is gone before the model opens the file, so what the model reports can come from
    // the saved file alone.
    DestroyInfraredImage(h);

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(target));
    ASSERT_TRUE(image.openPicture());
    EXPECT_EQ(image.getPictureKind(), 1);
    ASSERT_EQ(image.getWidth(), kWidth);
    ASSERT_EQ(image.getHeight(), kHeight);
    // getTemperatureData is given no buffer size. The ASSERTs on width and height must therefore
    // come first, or a larger frame would run past these 384 floats.
    std::vector<float> read(scene.size());
    ASSERT_TRUE(image.getTemperatureData(read.data()));
    // Compared without a tolerance: the 32-bit floats have to come back bit for bit in value.
    EXPECT_EQ(read, scene);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.measure_param.emiss, 93);
    EXPECT_EQ(p.measure_param.distance, 14);
    EXPECT_EQ(p.measure_param.humidity, 55);
    EXPECT_EQ(p.measure_param.reflect_temp, 215);
    EXPECT_EQ(p.image_info.year, 2024);
    EXPECT_EQ(p.image_info.camera_model, QStringLiteral("TEST-1"));
}

// The program's float-block writer and JSON groups are read by the library.
TEST_F(ImageAnalysisFiles, ProgramGridOpensInTheLibrary)
{
    FloatBlock block = ImageKindScene::floatBlock(kWidth, kHeight);
    block.deviceName = "TEST-1";
    // The block says 3 and the JSON below says 37. The 37 expected from the library shows that the
    // JSON value wins over the block's.
    block.distance = 3;
    block.json = R"({"measure_param":{"distance":37,"emiss_type":1},
                     "mark_param":{"important_level":4,"file_note":"kept","audio_data":"AQID"},
                     "iso_param":{"iso_type":1,"iso_hightemperature":455}})";
    const QString path = pathOf("block.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(kWidth, kHeight), block));
    const ImageHandle h = OpenInfraredImage(path.toUtf8().constData());
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    ImageMeasureParam m{};
    ImageISOParam iso{};
    GetImageAttributeParam(h, &a);
    GetImageMeasureParam(h, &m);
    GetImageISOParam(h, &iso);
    EXPECT_EQ(a.width, kWidth);
    EXPECT_EQ(a.starLevel, 4);
    EXPECT_STREQ(a.cameraModel, "TEST-1");
    EXPECT_EQ(m.distance, 37);
    EXPECT_EQ(m.emissivityType, 1);
    EXPECT_EQ(iso.upperTemperature, 455);
    int length = 0;
    const unsigned char *audio = GetImageAudioNote(h, &length);
    // A fatal check, since the next line reads index 2. Four base64 characters without padding
    // give three bytes.
    ASSERT_EQ(length, 3);
    EXPECT_EQ(audio[2], 3);
    // A grid file carries finished temperatures: the library hands out the scene's degrees.
    std::vector<float> temperatures(size_t(kWidth * kHeight));
    ASSERT_EQ(GetImageTemperature(h, temperatures.data()), 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(temperatures[size_t(y * kWidth + x)], ImageKindScene::degrees(x, y, kWidth, kHeight))
                << x << "," << y;
    // Corners, centre and one pixel with unequal coordinates: with x and y swapped, (3, 11) would
    // read index 83 instead of 267.
    const struct {
        int x, y;
    } points[] = {{0, 0}, {kWidth / 2, kHeight / 2}, {kWidth - 1, kHeight - 1}, {3, 11}};
    for (const auto &p : points)
        EXPECT_EQ(GetPointTemperature(h, p.x, p.y), ImageKindScene::degrees(p.x, p.y, kWidth, kHeight))
            << p.x << "," << p.y;
    DestroyInfraredImage(h);
}

// The program's protobuf records open in the library and its saves read back in the program.
TEST_F(ImageAnalysisFiles, ProtobufRecordsBothWays)
{
    const QString path = pathOf("record.jpg");
    ASSERT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(kWidth, kHeight),
                                           ImageKindScene::qivraCurveRecord(kWidth, kHeight, "HU132")));
    const ImageHandle h = OpenInfraredImage(path.toUtf8().constData());
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    EXPECT_EQ(a.width, kWidth);
    EXPECT_EQ(a.height, kHeight);
    EXPECT_STREQ(a.cameraModel, "HU132");
    int count = 0;
    EXPECT_NE(GetImageY16Data(h, &count), nullptr);
    // The count is in 16-bit values: 384 here, where a count of bytes would be 768.
    EXPECT_EQ(count, kWidth * kHeight);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    m.humidity = 33;
    m.emissivity = 88;
    SetImageMeasureParam(h, &m);
    const QString lead = pathOf("lead.jpg");
    const QString saved = pathOf("saved.jpg");
    ASSERT_TRUE(writeBytes(lead, ImageKindScene::pictureJpeg(kWidth, kHeight)));
    ASSERT_EQ(SaveAsInfraredImage(h, lead.toUtf8().constData(), saved.toUtf8().constData()), 0);
    DestroyInfraredImage(h);

    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(saved));
    ASSERT_TRUE(image.openPictureStaticParam());
    // Kind 0 is a record file; the grid file in the first test gives kind 1.
    EXPECT_EQ(image.getPictureKind(), 0);
    const IMAGE_PARAMETERS p = image.getImageParam();
    EXPECT_EQ(p.measure_param.humidity, 33);
    EXPECT_EQ(p.measure_param.emiss, 88);
    // 24 * 3 = 72. The library reported 24 for the same record, so the enlargement belongs to the
    // model and not to the file.
    EXPECT_EQ(p.image_info.ir_width, kWidth * 3) << "the model enlarges small HU132 frames three times";
}
