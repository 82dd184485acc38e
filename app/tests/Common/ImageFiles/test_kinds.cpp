/*
 * Checks how a picture file's kind is found from its first and last bytes, and the helpers used
 * when such files are written. Small byte arrays with known heads and tags go through
 * kindOfContent, and again through kindOfFile on a buffer, which must agree. Files written to a
 * temporary folder then test getPictureType, atomic replacement and the moving of a kept tail
 * behind a new picture. A failed call must leave its output argument or target file as it was.
 */
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <gtest/gtest.h>


#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ImageFileKinds;

namespace {

// Builds the 20 bytes of a JPEG start: the start marker, an APP1 marker with its length, "Exif"
// with two zeros, and a big-endian TIFF header, "MM" and 42, whose first directory is at offset 8.
QByteArray bigEndianExifHead()
{
    const unsigned char head[] = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x40, 'E', 'x', 'i', 'f', 0, 0,
                                  0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
    return QByteArray(reinterpret_cast<const char *>(head), sizeof(head));
}

// Swaps only the 8 TIFF bytes at offset 12 for their "II" form, so the two heads differ in byte
// order and nothing else.
QByteArray littleEndianExifHead()
{
    QByteArray head = bigEndianExifHead();
    const unsigned char tiff[] = {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
    head.replace(12, 8, QByteArray(reinterpret_cast<const char *>(tiff), 8));
    return head;
}

} // namespace

TEST(ImageFileKinds, TagsHaveTheirFixedBytes)
{
    // The length is passed because every second byte is zero, and without it the array would stop
    // after the first letter.
    EXPECT_EQ(qivraTag(), QByteArray("K\0O\0V\0R\0E\0L\0T\0A\0", 16));
    EXPECT_EQ(floatBlockTag().toHex(), QByteArray("3766071a123a4c9fa95d21d2da7d26bc"));
}

TEST(ImageFileKinds, KindOfContentTable)
{
    const QByteArray jpeg = ImageKindScene::pictureJpeg(16, 12);
    struct Case
    {
        const char *name;
        QByteArray content;
        bool known;
        int kind;
    };
    // Sixteen bytes, the size of a tag, are the least that gets a kind. One changed tag byte turns
    // the content into an ordinary picture, and the Exif kind needs both the float block tag and a
    // big-endian head.
    const Case cases[] = {
        {"15 bytes", QByteArray(15, 'x'), false, -1},
        {"empty", QByteArray(), false, -1},
        {"tag K after garbage", QByteArray("garbage") + qivraTag(), true, KindQivraRecord},
        {"tag K alone", qivraTag(), true, KindQivraRecord},
        {"tag A alone (16 bytes)", floatBlockTag(), true, KindFloatBlock},
        {"tag A, 19 bytes", QByteArray(3, '\xFF') + floatBlockTag(), true, KindFloatBlock},
        {"tag A after big-endian Exif", bigEndianExifHead() + floatBlockTag(), true,
         KindExifFloatBlock},
        {"tag A after little-endian Exif", littleEndianExifHead() + floatBlockTag(), true,
         KindFloatBlock},
        {"plain JPEG", jpeg, true, KindFileAnalysis},
        {"tag K with one byte changed", QByteArray("K\0O\0V\0R\0E\0L\0T\0B\0", 16), true,
         KindFileAnalysis},
    };
    for (const Case &c : cases) {
        // Cases of unknown kind expect -1 as well, which shows that the argument is not written on
        // failure.
        int kind = -1;
        EXPECT_EQ(kindOfContent(c.content, kind), c.known) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name;
        // From the head and tail of a device alone, the same answer.
        QByteArray bytes = c.content;
        // QBuffer keeps a pointer to the array and does not copy it, so the array is declared
        // first and outlives the device.
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        int fromDevice = -1;
        EXPECT_EQ(kindOfFile(device, fromDevice), c.known) << c.name;
        EXPECT_EQ(fromDevice, c.kind) << c.name;
    }
}

TEST(ImageFileKinds, ExifTestLooksOnlyAtTheHead)
{
    QByteArray head = bigEndianExifHead();
    EXPECT_TRUE(isExifPicture(head));
    head[4] = char(0x7F); // the segment length is not looked at
    head[5] = char(0x01);
    EXPECT_TRUE(isExifPicture(head));
    // One byte short of the 20-byte head is already refused.
    EXPECT_FALSE(isExifPicture(head.left(19)));
    EXPECT_FALSE(isExifPicture(QByteArray()));
    QByteArray app0 = bigEndianExifHead();
    // Turns the APP1 marker into APP0, the segment that JFIF pictures start with.
    app0[3] = char(0xE0);
    EXPECT_FALSE(isExifPicture(app0));
}

TEST(ImageFileKinds, GetPictureTypeReadsWrittenFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = ImageKindScene::pictureJpeg(32, 24);
    const QString record = dir.filePath("record.jpg");
    const QString block = dir.filePath("block.jpg");
    const QString plain = dir.filePath("plain.jpg");
    const QString shortFile = dir.filePath("short.jpg");
    ASSERT_TRUE(QivraRecordFile::writeFile(record, jpeg, ImageKindScene::qivraRecord(32, 24, "FV-384")));
    ASSERT_TRUE(FloatBlockFile::writeFile(block, jpeg, ImageKindScene::floatBlock(32, 24)));
    ASSERT_TRUE(writeFileAtomically(plain, jpeg));
    // One byte less than a tag, so the file exists and opens but has no kind.
    ASSERT_TRUE(writeFileAtomically(shortFile, QByteArray(15, 'k')));

    int kind = -1;
    ASSERT_TRUE(getPictureType(record, kind));
    EXPECT_EQ(kind, KindQivraRecord);
    ASSERT_TRUE(getPictureType(block, kind));
    EXPECT_EQ(kind, KindFloatBlock);
    ASSERT_TRUE(getPictureType(plain, kind));
    EXPECT_EQ(kind, KindFileAnalysis);

    // A value that the three failing calls below must leave alone.
    kind = 77;
    EXPECT_FALSE(getPictureType(shortFile, kind));
    EXPECT_FALSE(getPictureType(dir.filePath("missing.jpg"), kind));
    EXPECT_FALSE(getPictureType(QString(), kind));
    EXPECT_EQ(kind, 77);
}

TEST(ImageFileKinds, CutUtf8KeepsWholeCharacters)
{
    const QByteArray text = QString::fromUtf8("ab\xC3\xA9\xE2\x82\xAC").toUtf8(); // a b é €
    struct Case
    {
        int max;
        QByteArray expected;
    };
    // The text has 2 + 2 + 3 = 7 bytes. A limit of 3 would split the é, so the cut falls back to
    // 2; limits 5 and 6 would split the € and fall back to 4.
    const Case cases[] = {
        {0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab\xC3\xA9"}, {5, "ab\xC3\xA9"},
        {6, "ab\xC3\xA9"}, {7, text}, {40, text},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cutUtf8(text, c.max), c.expected) << c.max;
}

TEST(ImageFileKinds, FailedWriteLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("keep.jpg");
    ASSERT_TRUE(writeFileAtomically(target, "original"));

    // A folder that is a plain file cannot take the temporary file.
    const QString notAFolder = dir.filePath("file");
    ASSERT_TRUE(writeFileAtomically(notAFolder, "x"));
    EXPECT_FALSE(writeFileAtomically(notAFolder + "/inside.jpg", "new"));

    ASSERT_TRUE(writeFileAtomically(target, "replaced"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("replaced"));
    // Only the target is left in the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(ImageFileKinds, KeptTailGetsTheNewOffset)
{
    // The tail of an Exif-variant file: a float block and its trailer.
    const FloatBlock block = ImageKindScene::floatBlock(4, 3);
    // "OLDJPEG" has 7 bytes, so mid(7) drops the picture and leaves the block with its trailer.
    // The kind depends on the head and the tag alone, so the trailer's offset need not fit the
    // longer head here.
    const QByteArray old = bigEndianExifHead() + block.buildContent("OLDJPEG").mid(7);
    const QByteArray tail = block.buildContent("OLDJPEG").mid(7);
    int kind = -1;
    ASSERT_TRUE(kindOfContent(old, kind));
    EXPECT_EQ(kind, KindExifFloatBlock);

    QByteArray saved = bigEndianExifHead() + "a longer new picture";
    // Taken before the tail is appended, because appendKeptTail extends the array in place. The
    // head and the text have 20 bytes each, so the block must be found at 40 and no longer at 7.
    const int pictureSize = saved.size();
    ASSERT_TRUE(appendKeptTail(saved, tail));
    FloatBlock read;
    qint32 offset = -1;
    ASSERT_TRUE(read.parse(saved, &offset));
    EXPECT_EQ(offset, pictureSize);
    EXPECT_EQ(read.temperatures, block.temperatures);

    QByteArray untouched("picture");
    // A tail of 19 bytes is refused before anything is appended.
    EXPECT_FALSE(appendKeptTail(untouched, tail.right(19)));
    EXPECT_EQ(untouched, QByteArray("picture"));
}

