// The picture with its objects: grabbed, painted into an existing JPEG and
// saved as a new one; radiometric files keep their measurement data.

#include "canvastestsupport.h"

#include "QFileAnalysis.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// Exercises the three ways a canvas leaves the view: grabbed as an image, painted into an existing
// JPEG, and saved as a new one. The fixture puts one rectangle and one red mark at known places,
// and the tests probe single pixels there, strictly in grabbed images and with tolerance once JPEG
// has been involved. Files that must stay untouched are compared byte for byte through the read
// and write helpers. The radiometric test also opens the file before and after painting, to
// compare its measurement frame.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure too. The file is flushed and closed when the local QFile goes
// out of scope, so the canvas can open it right after the call.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray plainJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Offset of the first marker below 0xFFE0 behind the SOI.
int leadingLength(const QByteArray &jpeg)
{
    int offset = 2;
    // Plain char may be signed, in which case 0xFF would read as -1 and never match; hence the
    // casts. The size check keeps the two length bytes readable.
    while (offset + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[offset]) == 0xFF
           && static_cast<unsigned char>(jpeg[offset + 1]) >= 0xE0) {
        offset += 2 + ((static_cast<unsigned char>(jpeg[offset + 2]) << 8) | static_cast<unsigned char>(jpeg[offset + 3]));
    }
    return offset;
}

// Clearly red on the grey picture, also after JPEG's colour subsampling.
bool isRed(QRgb c)
{
    return qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60;
}

// Is there a clearly red pixel within two pixels of p?
bool redNear(const QImage &image, const QPoint &p)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            // Marks close to the edge make the 5 x 5 window reach outside the image, where pixel()
            // has no valid value, so the rectangle test has to come first.
            if (image.rect().contains(q) && isRed(image.pixel(q)))
                return true;
        }
    }
    return false;
}

// A 320 x 240 canvas with one white rectangle and the red mark of the frame maximum.
class Export : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        view->setMeasureState(true);
        view->setImage(testPicture(kImageWidth, kImageHeight));
        view->updateFrameMeasure(QPointF(250, 60), QPointF(60, 200));
        // The top edge runs along y = 60 from x = 100 to 200, so the tests probe its middle at
        // (150, 60), well away from the mark at (250, 60).
        view->createGraphicsItem(71, 4, QStringLiteral("R1"), {QPoint(100, 60), QPoint(200, 140)});
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

TEST_F(Export, GrabbedPictureShowsFrameMarksOnlyWhenVisible)
{
    QImage shown = view->grabSceneImage();
    ASSERT_EQ(shown.size(), QSize(kImageWidth, kImageHeight));
    EXPECT_TRUE(redNear(shown, QPoint(250, 60))) << "maximum mark";
    EXPECT_EQ(qGray(shown.pixel(150, 60)), 255) << "white rectangle outline";
    EXPECT_EQ(qGray(shown.pixel(150, 59)), 0) << "on its black border";

    view->setFrameMeasureVisible(false);
    const QImage hidden = view->grabSceneImage();
    EXPECT_FALSE(redNear(hidden, QPoint(250, 60)));
    EXPECT_EQ(qGray(hidden.pixel(150, 60)), 255);
}

TEST_F(Export, WritingIntoAMissingFileCreatesNothing)
{
    view->writeAnalysersToJpg(path("missing.jpg"));
    EXPECT_FALSE(QFile::exists(path("missing.jpg")));
    view->saveSceneImage(QString());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Export, PlainJpegsArePaintedAndReplaced)
{
    const QString target = path("plain.jpg");
    ASSERT_TRUE(writeAll(target, plainJpeg(testPicture(kImageWidth, kImageHeight))));
    view->writeAnalysersToJpg(target);
    QImage painted(target);
    ASSERT_EQ(painted.size(), QSize(kImageWidth, kImageHeight));
    // JPEG is lossy, so the white line only has to stay bright here, while the grabbed image is
    // held to exactly 255.
    EXPECT_GT(qGray(painted.pixel(150, 60)), 200);
    EXPECT_TRUE(redNear(painted, QPoint(250, 60)));

    const QString fresh = path("fresh.jpg");
    view->saveSceneImage(fresh);
    QImage saved(fresh);
    ASSERT_EQ(saved.size(), QSize(kImageWidth, kImageHeight));
    EXPECT_GT(qGray(saved.pixel(150, 60)), 200);

    // An existing plain JPEG may be replaced.
    ASSERT_TRUE(writeAll(fresh, plainJpeg(testPicture(kImageWidth, kImageHeight))));
    view->saveSceneImage(fresh);
    EXPECT_GT(qGray(QImage(fresh).pixel(150, 60)), 200);
}

TEST_F(Export, RadiometricJpegKeepsItsSectionsWhenPaintedOver)
{
    const QString target = path("IRI_radiometric.jpg");
    // execute() returns the exit code, or a negative value when the tool cannot start or crashes,
    // so comparing with 0 covers all three failures.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                                {QStringLiteral("--size"), QStringLiteral("320x240"), QStringLiteral("--extras"),
                                 target}),
              0);
    const QByteArray original = readAll(target);
    const int head = leadingLength(original);
    // Without this lower bound, the later comparison of the first head bytes could pass on a file
    // that has hardly any sections to lose.
    ASSERT_GT(head, 1000) << "Exif and measurement sections in front of the picture";
    ASSERT_EQ(openFile(target.toUtf8().constData()), 2);
    uint32_t y16Before = 0;
    // The samples are copied while the file is open, because they are compared with those of a
    // second opening after closeFile().
    const std::vector<uint16_t> frameBefore = [&] {
        const uint16_t *y16 = getFileY16Info(&y16Before);
        return std::vector<uint16_t>(y16, y16 + y16Before);
    }();
    closeFile();

    view->writeAnalysersToJpg(target);
    const QByteArray painted = readAll(target);
    // Proves that painting changed the file; otherwise the checks for preserved data would also
    // pass if nothing had been written.
    ASSERT_NE(painted, original);
    EXPECT_EQ(painted.left(head), original.left(head)) << "the sections are carried over byte for byte";
    const QImage picture(target);
    ASSERT_EQ(picture.size(), QSize(kImageWidth, kImageHeight));
    EXPECT_GT(qGray(picture.pixel(150, 60)), 200) << "the objects are in the picture";

    ASSERT_EQ(openFile(target.toUtf8().constData()), 2) << "still a radiometric file";
    uint32_t y16After = 0;
    const uint16_t *y16 = getFileY16Info(&y16After);
    // Must stay fatal: std::equal takes its length from the first frame alone and would read past
    // the end of a shorter second one.
    ASSERT_EQ(y16After, y16Before);
    EXPECT_TRUE(std::equal(frameBefore.begin(), frameBefore.end(), y16));
    closeFile();

    // Saving a new picture over it is refused.
    view->saveSceneImage(target);
    EXPECT_EQ(readAll(target), painted);
}

TEST_F(Export, FilesWithDataBehindThePictureAreLeftAlone)
{
    const QString target = path("IRI_block.jpg");
    QByteArray bytes = plainJpeg(testPicture(kImageWidth, kImageHeight));
    const int pictureSize = bytes.size();
    QByteArray block(4096, '\x11');
    bytes += block;
    // Trailer: offset of the block and the temperature-block tag.
    bytes += QByteArray(reinterpret_cast<const char *>(&pictureSize), 4);
    bytes += QByteArray::fromHex("3766071a123a4c9fa95d21d2da7d26bc");
    ASSERT_TRUE(writeAll(target, bytes));

    view->writeAnalysersToJpg(target);
    EXPECT_EQ(readAll(target), bytes);
    view->saveSceneImage(target);
    EXPECT_EQ(readAll(target), bytes);

    // Not a JPEG at all: never replaced either.
    const QString other = path("record.irgd");
    ASSERT_TRUE(writeAll(other, QByteArray("IRGD") + QByteArray(64, '\0')));
    view->saveSceneImage(other);
    view->writeAnalysersToJpg(other);
    EXPECT_EQ(readAll(other), QByteArray("IRGD") + QByteArray(64, '\0'));
}

} // namespace
