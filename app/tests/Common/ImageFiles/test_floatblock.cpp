/*
 * Tests the block of temperatures and parameters that follows a JPEG picture in the same file. The
 * layout is a 154-byte head, one 4-byte float per pixel, a 4-byte JSON length, the JSON, and a
 * 20-byte trailer made of the block's offset and a 16-byte tag. The first tests build such content
 * in memory, patch single bytes and parse it; the later ones save to files in a temporary folder.
 * The patch positions are worked out by hand from this layout, so a change to the head has to be
 * carried into each of them.
 */
#include "filebytes.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "testdata/imagekindscene.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <climits>

namespace {

// Overwrites the four offset bytes that stand just before the 16-byte tag. The content is taken by
// value, so the caller's array stays as it was, and it must hold at least 20 bytes.
QByteArray withOffset(QByteArray content, qint32 offset)
{
    qToLittleEndian<qint32>(offset, reinterpret_cast<uchar *>(content.data()) + content.size() - 20);
    return content;
}

} // namespace

TEST(FloatBlockFile, RoundTripOfEveryField)
{
    const FloatBlock block = ImageKindScene::floatBlock(20, 15);
    const QByteArray jpeg = ImageKindScene::pictureJpeg(20, 15);
    const QByteArray content = block.buildContent(jpeg);
    // 20 by 15 pixels are 300 floats, or 1200 bytes. The 158 are the 154-byte head and the 4-byte
    // JSON length behind the matrix.
    ASSERT_EQ(content.size(), jpeg.size() + 158 + 4 * 300 + block.json.size() + 20);
    EXPECT_EQ(content.right(16), ImageFileKinds::floatBlockTag());

    FloatBlock read;
    qint32 offset = -1;
    ASSERT_TRUE(read.parse(content, &offset));
    EXPECT_EQ(offset, jpeg.size());
    EXPECT_EQ(read.leadingWord, 0x0102);
    EXPECT_EQ(read.width, 20);
    EXPECT_EQ(read.height, 15);
    EXPECT_EQ(read.captureTime, QByteArray("20240517093012"));
    EXPECT_EQ(read.temperatures, block.temperatures);
    EXPECT_FLOAT_EQ(read.emissivity, 0.95f);
    EXPECT_FLOAT_EQ(read.ambient, 23.5f);
    EXPECT_EQ(read.lensAngle, 25);
    EXPECT_EQ(read.distance, 2);
    EXPECT_EQ(read.humidity, 55);
    EXPECT_FLOAT_EQ(read.reflected, 21.0f);
    EXPECT_EQ(read.manufacturer, block.manufacturer);
    EXPECT_EQ(read.deviceName, QByteArray("FV-640"));
    EXPECT_EQ(read.serialNumber, QByteArray("SN0042"));
    EXPECT_DOUBLE_EQ(read.longitude, 12.5);
    EXPECT_DOUBLE_EQ(read.latitude, 41.9);
    EXPECT_EQ(read.altitude, 37);
    EXPECT_EQ(read.json, block.json);
}

TEST(FloatBlockFile, RefusedBlocks)
{
    const FloatBlock block = ImageKindScene::floatBlock(4, 3);
    // The four letters stand in for a picture, which puts the block at byte 4 and explains the 4
    // in each position below.
    const QByteArray good = block.buildContent("JPEG");
    // Picture, head and 12 floats come first, so the length field starts at 4 + 154 + 48 = 206.
    const int jsonLengthAt = 4 + 154 + 4 * 12;
    QByteArray longJson = good;
    qToLittleEndian<quint32>(quint32(block.json.size() + 1),
                             reinterpret_cast<uchar *>(longJson.data()) + jsonLengthAt);
    QByteArray hugeJson = good;
    qToLittleEndian<quint32>(0xFFFFFFFFu, reinterpret_cast<uchar *>(hugeJson.data()) + jsonLengthAt);
    QByteArray zeroWidth = good;
    // Width and height are little-endian 16-bit fields at bytes 2 and 4 of the block. Clearing the
    // low byte is enough, since the high byte of 4 or 3 is already zero.
    zeroWidth[4 + 2] = 0;
    QByteArray zeroHeight = good;
    zeroHeight[4 + 4] = 0;
    QByteArray hugeMatrix = good;
    // 65535 * 65535 floats need about 17 GB. In signed 32-bit arithmetic the byte count would wrap
    // to -524284 and slip under a plain upper limit.
    qToLittleEndian<quint16>(0xFFFF, reinterpret_cast<uchar *>(hugeMatrix.data()) + 4 + 2);
    qToLittleEndian<quint16>(0xFFFF, reinterpret_cast<uchar *>(hugeMatrix.data()) + 4 + 4);

    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"19 bytes", QByteArray(19, '\0')},
        {"20 bytes, offset 0", QByteArray(20, '\0')},
        {"negative offset", withOffset(good, -4)},
        {"offset so large the width does not fit", withOffset(good, good.size() - 21)},
        {"offset near the int32 limit", withOffset(good, 0x7FFFFFF0)},
        {"JSON one byte too long", longJson},
        {"JSON length 4 GiB", hugeJson},
        {"width 0", zeroWidth},
        {"height 0", zeroHeight},
        {"matrix beyond the file", hugeMatrix},
    };
    for (const Case &c : cases) {
        FloatBlock read;
        EXPECT_FALSE(read.parse(c.content)) << c.name;
    }
    // The unpatched content must parse, which shows that the refusals above come from the patches
    // and not from the base block.
    FloatBlock read;
    EXPECT_TRUE(read.parse(good));
}

// Runs the quick reading of the parameters and the full parse over the same bytes. No verdict is
// written down per case; the two only have to agree on it and, where they accept, on the fields.
TEST(FloatBlockFile, ParametersAloneMatchTheWholeParse)
{
    FloatBlock block = ImageKindScene::floatBlock(6, 5);
    block.json = QByteArrayLiteral("{\"otherInfos\":{\"defects\":3}}");
    const QByteArray good = block.buildContent(ImageKindScene::pictureJpeg(6, 5));
    // Patches are placed from the width, which follows the leading word.
    const int at = good.size() - 20 - block.json.size() - 158 - 4 * 30 + 2;
    // Relative to the width, not to the block: 154 + 120 - 2 = 272.
    const int jsonLengthAt = 158 - 4 + 4 * 30 - 2;
    QByteArray longer(4, '\0');
    qToLittleEndian<quint32>(quint32(block.json.size() + 1), reinterpret_cast<uchar *>(longer.data()));
    // Replaces as many bytes as it puts in, so the file keeps its length and the trailer's offset
    // still points at the block.
    auto patched = [&](int offset, QByteArray bytes) {
        QByteArray c = good;
        c.replace(at + offset, bytes.size(), bytes);
        return c;
    };
    ASSERT_TRUE(FloatBlock().parse(good));
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"whole file", good},
        {"small block behind a one-byte picture", ImageKindScene::floatBlock(3, 2).buildContent("P")},
        {"19 bytes", good.right(19)},
        {"20 bytes, offset 0", QByteArray(20, '\0')},
        {"negative offset", withOffset(good, -4)},
        {"offset so large the width does not fit", withOffset(good, good.size() - 21)},
        {"offset at the trailer less the head", withOffset(good, good.size() - 40)},
        {"offset near the int32 limit", withOffset(good, 0x7FFFFFF0)},
        {"width 0", patched(0, QByteArray(2, '\0'))},
        {"matrix beyond the file", patched(0, QByteArray(4, '\xFF'))},
        {"matrix one row longer", patched(2, QByteArray("\x06\x00", 2))},
        {"JSON one byte too long", patched(jsonLengthAt, longer)},
        {"capture time without NUL", patched(4, QByteArray("20991231235959"))},
    };
    for (const Case &c : cases) {
        FloatBlock whole;
        qint32 wholeOffset = -1;
        const bool parsed = whole.parse(c.content, &wholeOffset);
        QByteArray bytes = c.content;
        // QBuffer reads from the array it is pointed at and needs a non-const one, hence the copy,
        // which has to outlive the device.
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        FloatBlock quick;
        qint32 quickOffset = -1;
        EXPECT_EQ(FloatBlockFile::readParameters(device, quick, &quickOffset), parsed) << c.name;
        if (!parsed)
            continue;
        EXPECT_EQ(quickOffset, wholeOffset) << c.name;
        EXPECT_TRUE(quick.temperatures.isEmpty()) << c.name;
        // Every other field the same: with the temperatures put back, the same bytes.
        quick.temperatures = whole.temperatures;
        EXPECT_EQ(quick.serialize(), whole.serialize()) << c.name;
    }
}

TEST(FloatBlockFile, TextsAndCaptureTime)
{
    FloatBlock block = ImageKindScene::floatBlock(2, 2);
    block.manufacturer = QByteArray(32, 'M');                 // all 32 bytes used
    block.deviceName = QByteArray(30, 'a') + "\xE2\x82\xAC";  // a character across byte 32
    block.captureTime = QByteArray("20240517", 8);            // fewer than 14 characters
    FloatBlock read;
    ASSERT_TRUE(read.parse(block.buildContent("J")));
    EXPECT_EQ(read.manufacturer, QByteArray(32, 'M'));
    // 30 letters and a three-byte character make 33 bytes for a 32-byte field. Cutting at 32 would
    // leave two thirds of the character, so it is dropped whole.
    EXPECT_EQ(read.deviceName, QByteArray(30, 'a'));
    EXPECT_EQ(read.captureTime, QByteArray("20240517"));
}

TEST(FloatBlockFile, SaveKeepsCopiedFieldsAndWritesTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("block.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(8, 6),
                                          ImageKindScene::floatBlock(8, 6)));

    // Rotation swaps the sides but keeps 48 pixels, so the saved size can come only from the new
    // block. Serial number and capture time are changed too, to show that the file's own values
    // win over them.
    FloatBlock changed = ImageKindScene::floatBlock(6, 8); // rotated
    changed.serialNumber = "other";
    changed.captureTime = "19990101000000";
    changed.emissivity = 0.8f;
    changed.humidity = 70;
    changed.json = "{\"palette_index\": 4}";
    const QByteArray picture = ImageKindScene::pictureJpeg(6, 8);
    // Source and target are the same file here, so the fields to be kept must be read before the
    // file is replaced.
    ASSERT_TRUE(FloatBlockFile::saveBlock(path, path, picture, changed));

    const QByteArray saved = readAll(path);
    EXPECT_TRUE(saved.startsWith(picture));
    FloatBlock read;
    qint32 offset = 0;
    ASSERT_TRUE(read.parse(saved, &offset));
    EXPECT_EQ(offset, picture.size());
    EXPECT_EQ(read.width, 6);
    EXPECT_EQ(read.height, 8);
    EXPECT_FLOAT_EQ(read.emissivity, 0.8f);
    EXPECT_EQ(read.humidity, 70);
    EXPECT_EQ(read.json, changed.json);
    EXPECT_EQ(read.serialNumber, QByteArray("SN0042"));
    EXPECT_EQ(read.captureTime, QByteArray("20240517093012"));
    EXPECT_EQ(read.leadingWord, 0x0102);
}

TEST(FloatBlockFile, FailedSavesLeaveTheOriginalUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("block.jpg");
    ASSERT_TRUE(FloatBlockFile::writeFile(path, "JPEG", ImageKindScene::floatBlock(4, 3)));
    const QByteArray before = readAll(path);
    const QString corrupt = dir.filePath("corrupt.jpg");
    // The offset equals the file's length, so no block can begin there.
    const QByteArray corruptContent = withOffset(before, before.size());
    ASSERT_TRUE(ImageFileKinds::writeFileAtomically(corrupt, corruptContent));

    FloatBlock wrongCount = ImageKindScene::floatBlock(4, 3);
    // Leaves 11 temperatures for 4 by 3 = 12 pixels.
    wrongCount.temperatures.removeLast();
    EXPECT_FALSE(FloatBlockFile::saveBlock(path, path, "NEW", wrongCount));
    EXPECT_FALSE(FloatBlockFile::saveBlock(corrupt, corrupt, "NEW", ImageKindScene::floatBlock(4, 3)));
    // The target lies below a regular file as if that were a folder, so it cannot be created,
    // while source and block are both valid.
    EXPECT_FALSE(FloatBlockFile::saveBlock(path, path + "/x.jpg", "NEW", ImageKindScene::floatBlock(4, 3)));
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(readAll(corrupt), corruptContent);
}

TEST(FloatBlockFile, DistanceKeepsItsStoreScaleThroughSaveAndLoad)
{
    struct Case
    {
        const char *model;
        int stored;
    };
    const Case cases[] = {{"FV-640", 30}, {"KAW663", 300}, {"SV652", 1200}, {"FV-640", 0}};
    for (const Case &c : cases) {
        const double scale = CommonFunction::getParamStoreScale("distance", c.model);
        // The stored value is divided by the scale and rounded to a whole number, so only
        // multiples of the scale survive the round trip: at scale 10, 30 goes to 3 and back, but
        // 35 would return as 40.
        const qint32 written = FloatBlockFile::blockDistance(c.stored, scale);
        EXPECT_EQ(FloatBlockFile::storedDistance(written, scale), c.stored)
            << c.model;
    }
    EXPECT_EQ(FloatBlockFile::blockDistance(35, 10.0), 4);   // half away from zero
    EXPECT_EQ(FloatBlockFile::blockDistance(-35, 10.0), -4);
    EXPECT_EQ(FloatBlockFile::blockDistance(350, 100.0), 4);
    // The block value is unsigned; huge products are capped.
    EXPECT_EQ(FloatBlockFile::storedDistance(-1, 10.0), INT_MAX);
    EXPECT_EQ(FloatBlockFile::storedDistance(7, 100.0), 700);
}
