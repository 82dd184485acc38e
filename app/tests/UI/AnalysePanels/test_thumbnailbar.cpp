// The thumbnail bar: a file's own picture turned as its Exif orientation says
// (written by exiftool), the false-colour rendering of the infrared data for a
// radiometric file whose picture is too small or cannot be decoded, an image
// the analysis page holds open, the placeholder for anything else, presses on
// the picture, and long names.

#include "attributetestsupport.h"
#include "editionscope.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/AnalysePanels/thumbnailbar.h"
#include "UI/AnalysePanels/thumbnailsource.h"

#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// A new bar shows the placeholder of its edition: edition 8 its own picture.
TEST(ThumbnailEditions, PlaceholderOfTheEdition)
{
    const QImage standard(QStringLiteral(":/image/analyse/no_image.png"));
    const QImage sardel(QStringLiteral(":/image_sardel/analyse/no_image.png"));
    ASSERT_FALSE(standard.isNull());
    ASSERT_FALSE(sardel.isNull());
    ASSERT_NE(standard, sardel);
    for (int edition : {1, 8, 19}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        ThumbnailBar bar;
        const QImage shown = child<QLabel>(&bar, "tb_labelImage")->pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  (edition == 8 ? sardel : standard).convertToFormat(QImage::Format_ARGB32));
    }
}

class Thumbnail : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        bar = std::make_unique<ThumbnailBar>();
        bar->show();
        image = child<QLabel>(bar.get(), "tb_labelImage");
        name = child<QLabel>(bar.get(), "tb_labelImageName");
        ASSERT_TRUE(image && name);
    }

    QString path(const QString &file) const { return dir.filePath(file); }

    QString writeJpeg(const QString &file, const QImage &picture) const
    {
        const QString target = path(file);
        EXPECT_TRUE(picture.save(target, "JPG", 95));
        return target;
    }

    QImage shown() const { return shownPicture(image); }

    void press()
    {
        QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
        QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
    }

    // The rendering of the infrared data as a separate image model shows it.
    static QImage infraredRendering(const QString &file)
    {
        InfraredImage separate;
        EXPECT_TRUE(separate.setFilePath(file));
        EXPECT_TRUE(separate.openPictureWithoutAnalyser());
        return separate.getInfraredImage();
    }

    QTemporaryDir dir;
    std::unique_ptr<ThumbnailBar> bar;
    QLabel *image = nullptr;
    QLabel *name = nullptr;
};

// Colour near a point given as a share of the picture's width and height.
QColor colourAt(const QImage &picture, double x, double y)
{
    return picture.pixelColor(int(x * picture.width()), int(y * picture.height()));
}

TEST_F(Thumbnail, StartsWithThePlaceholder)
{
    EXPECT_TRUE(bar->showsPlaceholder());
    const QImage placeholder(QStringLiteral(":/image/analyse/no_image.png"));
    ASSERT_FALSE(placeholder.isNull());
    EXPECT_TRUE(samePixels(shown(), placeholder));
    EXPECT_FALSE(QPixmap(QStringLiteral(":/image_sardel/analyse/no_image.png")).isNull()) << "edition 8";
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(child<QLabel>(bar.get(), "tb_labelTitle")->text(), QStringLiteral("Thumbnails"));
    EXPECT_EQ(bar->maximumHeight(), 201);
}

TEST_F(Thumbnail, PicturesTurnedAsTheirOrientationSays)
{
    const struct
    {
        int orientation;
        QSize size; // as shown, 150 px high
        QColor topLeft, topRight, bottomLeft;
    } cases[] = {
        {1, {200, 150}, kTopLeft, kTopRight, kBottomLeft},
        // Turned by 90 degrees clockwise: the left column becomes the top row.
        {6, {113, 150}, kBottomLeft, kTopLeft, kBottomRight},
        {3, {200, 150}, kBottomRight, kBottomLeft, kTopRight},
        // Turned by 90 degrees anticlockwise.
        {8, {113, 150}, kTopRight, kBottomRight, kTopLeft},
        // Mirrored orientations are shown as read.
        {2, {200, 150}, kTopLeft, kTopRight, kBottomLeft},
        {4, {200, 150}, kTopLeft, kTopRight, kBottomLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
        const QString file =
            writeJpeg(QStringLiteral("turned%1.jpg").arg(c.orientation), quadrantPicture(160, 120));
        ASSERT_TRUE(setOrientation(file, c.orientation));
        ASSERT_EQ(readOrientation(file), c.orientation) << "the file carries the tag";

        bar->setImagePath(file);
        const QImage picture = shown();
        EXPECT_NEAR(picture.width(), c.size.width(), 1);
        EXPECT_EQ(picture.height(), c.size.height());
        EXPECT_TRUE(sameColour(colourAt(picture, 0.2, 0.2).rgb(), c.topLeft, 12));
        EXPECT_TRUE(sameColour(colourAt(picture, 0.8, 0.2).rgb(), c.topRight, 12));
        EXPECT_TRUE(sameColour(colourAt(picture, 0.2, 0.8).rgb(), c.bottomLeft, 12));
        EXPECT_FALSE(bar->showsPlaceholder());
        EXPECT_TRUE(showsElided(name, QFileInfo(file).fileName()));
    }
}

TEST_F(Thumbnail, RadiometricFilesWithoutAUsablePictureShowTheirInfraredData)
{
    // A picture under 90 px either way, and one that cannot be decoded.
    const QString small = path(QStringLiteral("IRI_small.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(small, QStringLiteral("64x48")));
    const QString broken = path(QStringLiteral("IRI_broken.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(broken, QStringLiteral("160x120")));
    ASSERT_TRUE(breakJpegPicture(broken));
    const QString narrow = path(QStringLiteral("IRI_narrow.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(narrow, QStringLiteral("89x200")));

    for (const QString &file : {small, broken, narrow}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(ThumbnailSource::filePicture(file).isNull()) << "no usable picture of its own";
        const QImage infrared = infraredRendering(file);
        ASSERT_FALSE(infrared.isNull());

        bar->clearImage();
        bar->setImagePath(file);
        EXPECT_FALSE(bar->showsPlaceholder());
        EXPECT_TRUE(samePixels(shown(), asThumbnail(infrared)));
        EXPECT_EQ(shown().height(), 150);
        EXPECT_TRUE(showsElided(name, QFileInfo(file).fileName()));

        // Registered by the fallback and released again.
        InfraredImage *registered = ImageManagement::instance()->openImage(file);
        EXPECT_EQ(registered->getFilePath(), file);
        EXPECT_FALSE(registered->isOpened());
    }
    // The small file's own picture differs from the infrared rendering.
    bar->setImagePath(small);
    EXPECT_FALSE(samePixels(shown(), asThumbnail(QImage(small))));

    // With a picture of 90 px both ways the file's own picture is shown.
    const QString large = path(QStringLiteral("IRI_large.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(large, QStringLiteral("90x90")));
    bar->setImagePath(large);
    EXPECT_TRUE(samePixels(shown(), asThumbnail(QImage(large))));
}

TEST_F(Thumbnail, AnImageHeldOpenIsShownAsItIsAndStaysOpen)
{
    const QString file = path(QStringLiteral("IRI_open.jpg"));
    ASSERT_TRUE(makeRadiometricJpeg(file, QStringLiteral("64x48")));
    const QImage fresh = infraredRendering(file);
    InfraredImage *held = ImageManagement::instance()->openImage(file);
    ASSERT_TRUE(held->openPicture());
    // A palette change that a fresh open of the file would not show.
    ASSERT_TRUE(held->setPaletteIndex(held->getImageParam().display_param.palette_index == 0 ? 1 : 0));
    const QImage current = held->getInfraredImage();
    ASSERT_FALSE(samePixels(current, fresh));

    bar->setImagePath(file);
    EXPECT_TRUE(samePixels(shown(), asThumbnail(current)));
    EXPECT_TRUE(held->isOpened()) << "the analysis page's image stays open";
    EXPECT_TRUE(samePixels(held->getInfraredImage(), current));
    held->closePicture();
}

TEST_F(Thumbnail, NothingUsableShowsThePlaceholderNotThePreviousPicture)
{
    const QString picture = writeJpeg(QStringLiteral("before.jpg"), quadrantPicture(160, 120));
    const QString text = path(QStringLiteral("notes.txt"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
    }
    const QString tiny = writeJpeg(QStringLiteral("tiny.jpg"), quadrantPicture(40, 30));
    const int registered = ImageManagement::instance()->getImageMap().size();
    for (const QString &file : {text, path(QStringLiteral("missing.jpg")), tiny, QString()}) {
        SCOPED_TRACE(file.toStdString());
        bar->setImagePath(picture);
        ASSERT_FALSE(bar->showsPlaceholder());
        bar->setImagePath(file);
        EXPECT_TRUE(bar->showsPlaceholder());
        EXPECT_TRUE(showsElided(name, QFileInfo(file).fileName())) << "the name follows the path";
    }
    // The two files were looked at through the registry; the missing and the empty path were not.
    EXPECT_EQ(ImageManagement::instance()->getImageMap().size(), registered + 2);
}

TEST_F(Thumbnail, PressesOnlyOnARealPicture)
{
    QSignalSpy clicks(bar.get(), &ThumbnailBar::sigImageClicked);
    press();
    EXPECT_EQ(clicks.count(), 0) << "the placeholder";

    bar->setImagePath(writeJpeg(QStringLiteral("click.jpg"), quadrantPicture(160, 120)));
    press();
    press();
    EXPECT_EQ(clicks.count(), 2) << "once per press";

    bar->clearImage();
    EXPECT_TRUE(name->text().isEmpty());
    press();
    EXPECT_EQ(clicks.count(), 2);

    bar->setImage(quadrantPicture(80, 60));
    press();
    EXPECT_EQ(clicks.count(), 3) << "a picture handed over by the page";
    // A press on the name is no press on the picture.
    QTest::mousePress(name, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(Thumbnail, GivenPicturesAreScaledAndKeepTheName)
{
    bar->setImagePath(writeJpeg(QStringLiteral("named.jpg"), quadrantPicture(160, 120)));
    bar->setImage(quadrantPicture(640, 160));
    EXPECT_EQ(shown().size(), QSize(600, 150));
    EXPECT_EQ(name->text(), QStringLiteral("named.jpg"));
    bar->setImage(QImage());
    EXPECT_TRUE(bar->showsPlaceholder());
}

TEST_F(Thumbnail, LongNamesAreElidedWithTheWholeNameAsToolTip)
{
    const QString longName = QStringLiteral("IRI_20240309_070501_substation_north_transformer_phase_B.jpg");
    const QString file = writeJpeg(longName, quadrantPicture(160, 120));
    bar->setImagePath(file);
    EXPECT_NE(name->text(), longName);
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_TRUE(longName.startsWith(name->text().chopped(1)));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), 200);
    EXPECT_EQ(name->toolTip(), longName);

    bar->setImagePath(writeJpeg(QStringLiteral("IRI_1.jpg"), quadrantPicture(160, 120)));
    EXPECT_EQ(name->text(), QStringLiteral("IRI_1.jpg"));
    EXPECT_EQ(name->toolTip(), QStringLiteral("IRI_1.jpg"));
}

TEST_F(Thumbnail, FoldButtonFoldsThePicture)
{
    auto *fold = child<QPushButton>(bar.get(), "btnFold");
    QWidget *function = child(bar.get(), "tb_FunctionFrame");
    EXPECT_FALSE(fold->isChecked());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(fold->isChecked());
    EXPECT_FALSE(function->isVisible());
    EXPECT_TRUE(bar->isFolded());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(fold->isChecked());
    EXPECT_TRUE(function->isVisible());
}

} // namespace
