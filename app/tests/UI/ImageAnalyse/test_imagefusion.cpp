// The fusion dialog on pictures made here: point setting and checks, the
// blend level from the slider and the buttons, the fused result, and saving.

#include "dialogtestsupport.h"

#include "Common/Core/translator.h"
#include "UI/ImageAnalyse/imagefusion.h"
#include "UI/ImageAnalyse/registrationpointdrawer.h"

#include <QFile>
#include <QFileDialog>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>

namespace {

using Points = std::array<QPoint, 3>;

// Third argument of onRegistrationPointChanged: says which of the two pictures a point belongs to.
enum Tag { Visible = 0, Infrared = 1 };

// Black and white columns, 5 pixels each.
QImage columns(int width, int height)
{
    // The colour depends on x alone: x from 0 to 4 gives black, 5 to 9 white, 10 to 14 black
    // again. A sideways shift in a result therefore shows up at the column edges.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (x / 5) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

// One colour throughout, so as the visible picture it has no edges of its own to bring into the
// result.
QImage flat(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The columns after the two colour conversions: (16, 16, 16) and (235, 235, 235).
void expectConvertedColumns(const QImage &fused)
{
    // The assertion ends the function at the first wrong pixel, so a bad result gives one message
    // instead of up to 19200 for a 160 x 120 picture.
    for (int y = 0; y < fused.height(); ++y)
        for (int x = 0; x < fused.width(); ++x) {
            // For example, x = 7 lies in column 1 and must be 235, x = 12 in column 2 and must be
            // 16.
            const QRgb expected = (x / 5) % 2 ? qRgb(235, 235, 235) : qRgb(16, 16, 16);
            ASSERT_EQ(fused.pixel(x, y), expected) << x << "," << y;
        }
}

QString tr(const char *id)
{
    // Expected texts are looked up by id, so the comparisons do not depend on the wording or the
    // language in use.
    return Translator::getText(id);
}

// RGB bytes of a picture read pixel by pixel, rows without gaps.
std::vector<uint8_t> rgbBytes(const QImage &picture)
{
    // Going through pixel() leaves out the padding a QImage may have at the end of its rows: 150 x
    // 100 pixels give exactly 45000 bytes.
    std::vector<uint8_t> out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            out.insert(out.end(), {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))});
        }
    return out;
}

// What the library makes of the two pictures and point sets.
std::vector<uint8_t> libraryFusion(const QImage &visible, const QImage &infrared, const Points &vis,
                                   const Points &ir, int blend)
{
    // The braces set both structures to zero before the three points are filled in.
    RegistrationPointSet v {}, i {};
    v.count = i.count = 3;
    for (int k = 0; k < 3; ++k) {
        v.points[k][0] = vis[size_t(k)].x();
        v.points[k][1] = vis[size_t(k)].y();
        i.points[k][0] = ir[size_t(k)].x();
        i.points[k][1] = ir[size_t(k)].y();
    }
    // The result has the size of the infrared picture, three bytes a pixel: 160 x 120 gives 57600
    // bytes.
    std::vector<uint8_t> out(size_t(infrared.width()) * size_t(infrared.height()) * 3);
    // Heights come before widths here, the reverse of QImage's order. The temporary vectors from
    // rgbBytes live until the end of the statement, so their data stays valid during the call.
    ImageBlend(out.data(), rgbBytes(visible).data(), visible.height(), visible.width(),
               rgbBytes(infrared).data(), infrared.height(), infrared.width(), v, i, blend);
    return out;
}

// Matching entries of the two sets belong together: infrared (100, 20) doubled plus (10, 10) is
// visible (210, 50). No two points of a set share a row or a column, which the dialog would
// refuse.
const Points kGoodVisible {QPoint(30, 30), QPoint(210, 50), QPoint(110, 170)};
const Points kGoodInfrared {QPoint(10, 10), QPoint(100, 20), QPoint(50, 80)};

// Every test gets a new dialog that is already on the screen with both pictures set: a grey
// visible one of 400 x 300 and the striped infrared one of 160 x 120.
class ImageFusionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = std::make_unique<ImageFusion>();
        dialog->setVisibleImage(flat(400, 300, qRgb(90, 90, 90)));
        ASSERT_TRUE(dialog->setInfraredImage(columns(160, 120), 160, 120));
        showDialog();
    }

    // Also used after hide(): hiding and showing clears the points and goes back to the first
    // page. The wait makes sure the window is there before clicks are sent to it.
    void showDialog()
    {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void setPoints(const Points &visible, const Points &infrared)
    {
        // The dialog numbers its points from 1 to 3, the arrays from 0 to 2.
        for (int i = 0; i < 3; ++i) {
            dialog->onRegistrationPointChanged(i + 1, visible[size_t(i)], Visible);
            dialog->onRegistrationPointChanged(i + 1, infrared[size_t(i)], Infrared);
        }
    }

    // visible = 2 x infrared + (10, 10), inside both pictures.
    void setGoodPoints() { setPoints(kGoodVisible, kGoodInfrared); }

    // Page 0 is where the points are set, page 1 shows the fused result. The widget is found by
    // its object name, so the spelling here must match the dialog's.
    int page() const { return child<QStackedWidget>(dialog.get(), "stackedFuctionWidget")->currentIndex(); }
    QSlider *slider() const { return child<QSlider>(dialog.get(), "SliderFusion"); }

    // Clicks Next step; the text of the warning it raised, empty for none.
    QString nextStep()
    {
        // Has to exist before the click, because the warning comes up while mouseClick is still
        // running.
        WarningCatcher catcher;
        QTest::mouseClick(child<QPushButton>(dialog.get(), "btnNextStep"), Qt::LeftButton);
        return catcher.seen ? catcher.text : QString();
    }

    // Answers the save dialog with path; the folder it opened in goes to *folder.
    void answerSaveDialog(const QString &path, QString *folder)
    {
        // Must be called before the click that opens the file dialog: that click does not return
        // until the dialog is closed, so the answer has to run from the dialog's own event loop.
        // The folder is written at that time, so the pointer must stay valid until then.
        QTimer::singleShot(0, dialog.get(), [path, folder] {
            auto *fileDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(fileDialog, nullptr);
            *folder = fileDialog->directory().absolutePath();
            fileDialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so QFileDialog's own version still runs.
            static_cast<QDialog *>(fileDialog)->accept();
        });
    }

    // Saves to path; the warning shown, empty for none.
    QString save(const QString &path, QString *folder = nullptr)
    {
        // The answer writes through its pointer without a check, so it always gets this local
        // string, and the caller's folder may be null.
        QString opened;
        answerSaveDialog(path, &opened);
        WarningCatcher catcher;
        QTest::mouseClick(child<QPushButton>(dialog.get(), "btnSaveFusionImage"), Qt::LeftButton);
        if (folder)
            *folder = opened;
        return catcher.seen ? catcher.text : QString();
    }

    std::unique_ptr<ImageFusion> dialog;
};

} // namespace

TEST_F(ImageFusionTest, ShownWithEveryPointAtTheCornerSoFusingIsRefused)
{
    auto *ir = child<RegistrationPointDrawer>(dialog.get(), "registrationDrawerIR");
    auto *vl = child<RegistrationPointDrawer>(dialog.get(), "registrationDrawerVL");
    // Keyed by point number. Three points at (0, 0) share both row and column, so the check must
    // refuse them and no image is made.
    const QMap<int, QPoint> corner {{1, QPoint(0, 0)}, {2, QPoint(0, 0)}, {3, QPoint(0, 0)}};
    EXPECT_EQ(ir->points(), corner);
    EXPECT_EQ(vl->points(), corner);
    EXPECT_EQ(nextStep(), tr("IMAGE_FUSION_POINT_TIP"));
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(dialog->fusedImage().isNull());
}

TEST_F(ImageFusionTest, PointChecks)
{
    struct Case
    {
        const char *name;
        Points visible;
        Points infrared;
        bool accepted;
    };
    // Each case below alters at most one of the two sets and leaves the other good, so a refusal
    // can only come from the altered one.
    const Points vis {QPoint(30, 30), QPoint(210, 50), QPoint(110, 170)};
    const Points ir {QPoint(10, 10), QPoint(100, 20), QPoint(50, 80)};
    // The limits are the picture sizes themselves: x = 160 and y = 300 still pass, 161 and -1 do
    // not. The slanted points rise 7 for every 10 across, so they lie on one line without sharing
    // a row or column. That case must stay last, because the image checked after the loop is its
    // result.
    const Case cases[] = {
        {"good", vis, ir, true},
        {"infrared row shared", vis, {QPoint(10, 10), QPoint(100, 10), QPoint(50, 80)}, false},
        {"visible column shared", {QPoint(30, 30), QPoint(30, 50), QPoint(110, 170)}, ir, false},
        {"points far apart on one row", {QPoint(0, 100), QPoint(200, 100), QPoint(399, 100)}, ir, false},
        {"x equal to the width", vis, {QPoint(10, 10), QPoint(160, 20), QPoint(50, 80)}, true},
        {"y equal to the height", {QPoint(30, 30), QPoint(210, 300), QPoint(110, 170)}, ir, true},
        {"x one beyond the width", vis, {QPoint(10, 10), QPoint(161, 20), QPoint(50, 80)}, false},
        {"negative", {QPoint(-1, 30), QPoint(210, 50), QPoint(110, 170)}, ir, false},
        {"slanted line", vis, {QPoint(10, 10), QPoint(20, 17), QPoint(40, 31)}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the points and returns to page 0; otherwise a refused case could find page 1
        // still open from an accepted one before it.
        dialog->hide();
        showDialog();
        setPoints(c.visible, c.infrared);
        const QString warning = nextStep();
        EXPECT_EQ(warning, c.accepted ? QString() : tr("IMAGE_FUSION_POINT_TIP"));
        EXPECT_EQ(page(), c.accepted ? 1 : 0);
    }
    // The slanted line passed the check but fixes no mapping: no visible detail.
    expectConvertedColumns(dialog->fusedImage());
}

TEST_F(ImageFusionTest, PointsAreSetByClicksOnTheDrawers)
{
    auto *ir = child<RegistrationPointDrawer>(dialog.get(), "registrationDrawerIR");
    auto *vl = child<RegistrationPointDrawer>(dialog.get(), "registrationDrawerVL");
    // No point chosen yet: clicks are ignored.
    QTest::mouseClick(ir, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(ir->points().value(1), QPoint(0, 0));

    // The choice of point 2 holds for both drawers: the clicks on either picture below set its
    // point 2.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnPoint2"), Qt::LeftButton);
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnPoint2")->isChecked());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnPoint1")->isChecked());
    // The 448 x 336 drawers stretch their pictures: 160 x 120 and 400 x 300.
    QTest::mouseClick(ir, Qt::LeftButton, Qt::NoModifier, QPoint(224, 168));
    // 224 x 160 / 448 = 80 and 168 x 120 / 336 = 60.
    EXPECT_EQ(ir->points().value(2), QPoint(80, 60));
    QTest::mouseClick(vl, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // 100 x 400 / 448 = 89.3 and 50 x 300 / 336 = 44.6, so positions are rounded to the nearest
    // pixel; cutting off would give 44.
    EXPECT_EQ(vl->points().value(2), QPoint(89, 45));
    // Further clicks move the same point; the right button does nothing.
    QTest::mouseClick(ir, Qt::LeftButton, Qt::NoModifier, QPoint(112, 84));
    EXPECT_EQ(ir->points().value(2), QPoint(40, 30));
    QTest::mouseClick(ir, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(ir->points().value(2), QPoint(40, 30));
    // Setting the point must also have filled the small preview labels, one for each picture.
    EXPECT_FALSE(child<QLabel>(dialog.get(), "pointIR2")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(child<QLabel>(dialog.get(), "pointVL2")->pixmap(Qt::ReturnByValue).isNull());
    // The close-up is 100 x 100 around the point.
    EXPECT_EQ(ir->getPointImage(2).size(), QSize(100, 100));
    // A point at (0, 0) is still a point and has a close-up; after clearPoint there is none.
    EXPECT_TRUE(ir->getPointImage(3).isNull() == false); // still at the corner
    ir->clearPoint(3);
    EXPECT_TRUE(ir->getPointImage(3).isNull());
}

TEST_F(ImageFusionTest, NextStepFusesAtFourAtTheInfraredSize)
{
    setGoodPoints();
    // Moves the slider away from 4 first, so that finding 4 afterwards proves the step sets the
    // level itself.
    slider()->setValue(2);
    EXPECT_EQ(nextStep(), QString());
    EXPECT_EQ(dialog->blendLevel(), 4);
    EXPECT_EQ(slider()->value(), 4);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(dialog->fusedImage().size(), QSize(160, 120));
    // The label shows the result enlarged 4.5 times in both directions, while fusedImage() keeps
    // the infrared size.
    EXPECT_EQ(child<QLabel>(dialog.get(), "labelImageFusion")->pixmap(Qt::ReturnByValue).size(),
              QSize(720, 540));
    // The expected bytes come from calling the library directly with the same pictures, points and
    // level, so any difference lies in how the dialog passes its data or stores the result.
    EXPECT_EQ(
        rgbBytes(dialog->fusedImage()),
        libraryFusion(flat(400, 300, qRgb(90, 90, 90)), columns(160, 120), kGoodVisible, kGoodInfrared, 4));
}

TEST_F(ImageFusionTest, SliderPressesGiveFiveThreeAndOne)
{
    setGoodPoints();
    ASSERT_EQ(nextStep(), QString());
    QSlider *s = slider();
    // The positions below are pixels on a slider of this height and would mean other levels on a
    // different one.
    ASSERT_EQ(s->height(), 300);
    struct Case
    {
        int y;
        int level;
    };
    // The top gives the highest level and the bottom the lowest. The press at 76 comes last on
    // purpose: it leaves level 4, which the comparison after the loop and the later level check
    // expect.
    for (const Case &c : {Case {0, 5}, Case {150, 3}, Case {299, 1}, Case {76, 4}}) {
        const QPoint at(s->width() / 2, c.y);
        // Press and release are sent apart to show that the level changes on the press already and
        // that the release does not move it again.
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(dialog->blendLevel(), c.level) << c.y;
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(dialog->blendLevel(), c.level) << c.y;
        EXPECT_EQ(s->value(), c.level) << c.y;
    }
    EXPECT_EQ(
        rgbBytes(dialog->fusedImage()),
        libraryFusion(flat(400, 300, qRgb(90, 90, 90)), columns(160, 120), kGoodVisible, kGoodInfrared, 4));

    // Back keeps the points and the level; hiding and showing clears the points only.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnFirstStep"), Qt::LeftButton);
    EXPECT_EQ(page(), 0);
    // Fuses without setting any points, so success or refusal tells whether the dialog still has
    // the earlier ones.
    const auto fuseAgain = [&] {
        WarningCatcher catcher;
        dialog->onFusion();
        return catcher.seen ? catcher.text : QString();
    };
    EXPECT_EQ(fuseAgain(), QString());
    EXPECT_EQ(page(), 1);
    dialog->hide();
    showDialog();
    EXPECT_EQ(dialog->blendLevel(), 4);
    EXPECT_EQ(page(), 0);
    // The same call succeeded after going back, so the refusal here comes from the hiding and
    // showing.
    EXPECT_EQ(fuseAgain(), tr("IMAGE_FUSION_POINT_TIP"));
}

TEST_F(ImageFusionTest, RowsOfAWidthWhoseBytesAreNotAMultipleOfFour)
{
    // 150 x 3 = 450 bytes a row; Qt pads its RGB888 rows to 452.
    ASSERT_TRUE(dialog->setInfraredImage(columns(150, 100), 150, 100));
    // Both new pictures are still large enough for the good points, which reach (210, 170) in the
    // visible and (100, 80) in the infrared one.
    dialog->setVisibleImage(flat(320, 220, qRgb(120, 120, 120)));
    dialog->hide();
    showDialog();
    setGoodPoints();
    ASSERT_EQ(nextStep(), QString());
    ASSERT_EQ(dialog->fusedImage().size(), QSize(150, 100));
    // The same as the library's result on pixel-by-pixel packed rows; the
    // columns stay where they were.
    EXPECT_EQ(rgbBytes(dialog->fusedImage()),
              libraryFusion(flat(320, 220, qRgb(120, 120, 120)), columns(150, 100), kGoodVisible,
                            kGoodInfrared, 4));
    // Looks at the second pixel of each column, in every ninth row. Rows read with the wrong
    // length would drift by 2 bytes each, which adds up to 198 bytes or 66 pixels at row 99 and
    // would put the stripes out of place.
    for (int y = 0; y < 100; y += 9)
        for (int x = 1; x < 149; x += 5) {
            // The limits leave room around the converted values 235 and 16 for what blending may
            // change.
            const int grey = qGray(dialog->fusedImage().pixel(x, y));
            EXPECT_TRUE((x / 5) % 2 ? grey > 200 : grey < 40) << x << "," << y;
        }
}

TEST_F(ImageFusionTest, AnInfraredSizeThatIsNotThePicturesIsRefused)
{
    // The picture is 160 x 120 but 640 x 512 is claimed. The points set below are good ones, so
    // the refusal comes from the missing picture, and the one accepted in SetUp must not be fused
    // in its place.
    EXPECT_FALSE(dialog->setInfraredImage(columns(160, 120), 640, 512));
    dialog->hide();
    showDialog();
    setGoodPoints();
    EXPECT_EQ(nextStep(), tr("IMAGE_FUSION_POINT_TIP"));
    EXPECT_TRUE(dialog->fusedImage().isNull());
}

TEST_F(ImageFusionTest, SavingNeverOverwritesAndReportsAFailure)
{
    QTemporaryDir pictures;
    QTemporaryDir config;
    // On Linux, QStandardPaths reads the pictures folder from this file inside XDG_CONFIG_HOME.
    // Pointing the variable at a temporary folder keeps the user's real pictures folder out of the
    // test.
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\n").arg(pictures.path()).toUtf8());
    // Writes the buffered line to disk, so that the lookup below finds it.
    dirs.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures.path());

    setGoodPoints();
    ASSERT_EQ(nextStep(), QString());

    // An existing file is never replaced.
    QTemporaryDir target;
    const QString existing = target.filePath(QStringLiteral("IRI_old.jpg"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    QString folder;
    EXPECT_EQ(save(existing, &folder), tr("IMAGE_FUSION_WARDNING_TIP"));
    EXPECT_EQ(folder, pictures.path()); // the first save starts in the user's pictures
    QFile check(existing);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep me"));
    // A refused name does not count as a save, so its folder is not remembered.
    EXPECT_TRUE(dialog->lastSaveFolder().isEmpty());

    // No image to save through: the failure is reported.
    const QString lost = target.filePath(QStringLiteral("IRI_lost.jpg"));
    EXPECT_EQ(save(lost), tr("IMAGE_FUSION_SAVE_FAIL_TIP"));
    EXPECT_FALSE(QFile::exists(lost));
    // Here the name was accepted, so the folder is remembered although the writing failed.
    EXPECT_EQ(dialog->lastSaveFolder(), target.path());

    // A loaded picture of its own kind writes the new file.
    const QString source = target.filePath(QStringLiteral("IRI_source.jpg"));
    ASSERT_TRUE(writeTemperaturePicture(source, 160, 120, spotScene(160, 120, {{80, 60, 10, 50.0f}})));
    RegisteredImage image(source);
    ASSERT_TRUE(image->openPicture());
    // The dialog belongs to the fixture and outlives the local image, so the pointer is taken back
    // before the test ends.
    dialog->setIrImageModel(image.get());
    const QString fused = target.filePath(QStringLiteral("IRI_fused.jpg"));
    EXPECT_EQ(save(fused, &folder), QString());
    EXPECT_EQ(folder, target.path()); // the last save folder
    FloatBlock block;
    qint32 jpegSize = 0;
    // Also gives the length of the JPEG at the start of the file; only that many bytes are decoded
    // below, without the data that follows.
    ASSERT_TRUE(FloatBlockFile::readFile(fused, block, &jpegSize));
    EXPECT_EQ(block.width, 160);
    EXPECT_EQ(block.height, 120);
    QFile written(fused);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QImage picture = QImage::fromData(written.read(jpegSize), "JPG");
    EXPECT_EQ(picture.size(), QSize(160, 120));
    dialog->setIrImageModel(nullptr);

    // A null value means the variable was not set before, which is not the same as set but empty,
    // so it is removed rather than written back.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(ImageFusionTest, CloseButtonAsksToBeHidden)
{
    bool asked = false;
    QObject::connect(dialog.get(), &ImageFusion::sglDoHideImageFusion, [&] { asked = true; });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnClose"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    // The button only sends the signal; hiding the dialog is left to whoever receives it.
    EXPECT_TRUE(dialog->isVisible());
}
