// Under Xvfb: the shown program window, its algorithm page opened from the menu bar, a
// panorama spliced and a picture rebuilt on its tool pages, each saved through the tool bar's
// save button and the folder dialog, photographed on screen; the saved pictures are read back
// through the registry of open images and written out as the image model shows them.

#include "toolpagetestsupport.h"

#include "UI/Common/custommessagebox.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/ImageAlgorithm/imageresolutionrebuildpage.h"
#include "UI/ImageAlgorithm/imagesplicepage.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "testdata/stitchseries.h"

#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The window as it stands now: its pending paints are done and sent to the X server before
// the grab, which the server answers after them.
QImage grabShown(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->repaint();
    return grabScreen();
}

// Saves the tool page's result through the tool bar into folder; the picture written.
QString saveThroughToolBar(ImageAlgorithmPage *page, const QString &folder, const QString &prefix)
{
    QDir().mkpath(folder);
    answerFolderDialog(page, folder);
    QTest::mouseClick(child<QPushButton>(page, "btnSavePic"), Qt::LeftButton);
    const QStringList saved = filesWithPrefix(folder, prefix);
    return saved.size() == 1 ? QDir(folder).filePath(saved[0]) : QString();
}

TEST(AlgorithmToolScreenshotTest, APanoramaAndARebuiltPictureSavedOnTheAlgorithmPageReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StitchSeries::Options group;
    group.kind = 1;
    group.type = 0;
    const QStringList series = StitchSeries::write(QDir(dir.path()).filePath(QStringLiteral("series")), group);
    ASSERT_EQ(series.size(), 3);
    const QString single = QDir(dir.path()).filePath(QStringLiteral("IRI_0001.jpg"));
    ASSERT_TRUE(writePicture(single, 384, 288));

    MainWindow window;
    window.resize(1600, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QPushButton>(window.coreWindow()->menuWindow(), "btnImageAlgorithm"), Qt::LeftButton);
    auto *page = qobject_cast<ImageAlgorithmPage *>(window.coreWindow()->workWindow()->currentWidget());
    ASSERT_NE(page, nullptr);

    // The panorama.
    auto *splice = page->findChild<ImageSplicePage *>();
    ASSERT_NE(splice, nullptr);
    ASSERT_TRUE(splice->isVisible());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(dropFile(splice, QStringLiteral("imageFrame%1").arg(i + 1).toLatin1().constData(), series[i]));
    ASSERT_TRUE(grabShown(&window).save(artefactPath(QStringLiteral("algorithm-splice-grid.png"))));
    {
        WarningWatcher warnings;
        ASSERT_TRUE(clickAndWait(splice, "btnImageSplice"));
        EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_TRUE(grabShown(&window).save(artefactPath(QStringLiteral("algorithm-splice-panorama.png"))));
    const QString panorama = saveThroughToolBar(page, QDir(dir.path()).filePath(QStringLiteral("out")),
                                                QStringLiteral("SPIR_"));
    ASSERT_FALSE(panorama.isEmpty());

    // The rebuilt picture, once the splice's "Saved" has gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [page] {
            for (const QWidget *box : page->findChildren<CustomMessageBox *>())
                if (box->isVisible())
                    return false;
            return true;
        }, 30000));
    QTest::mouseClick(child<QPushButton>(page, "btnSuperRebuild"), Qt::LeftButton);
    auto *rebuild = page->findChild<ImageResolutionRebuildPage *>();
    ASSERT_NE(rebuild, nullptr);
    ASSERT_TRUE(rebuild->isVisible());
    ASSERT_TRUE(dropFile(rebuild, "originalImageFrame", single));
    {
        WarningWatcher warnings;
        ASSERT_TRUE(clickAndWait(rebuild, "btnRebuild"));
        EXPECT_TRUE(warnings.texts.isEmpty());
    }
    ASSERT_TRUE(grabShown(&window).save(artefactPath(QStringLiteral("algorithm-rebuild-result.png"))));
    const QString rebuilt = saveThroughToolBar(page, QDir(dir.path()).filePath(QStringLiteral("out")),
                                               QStringLiteral("SRIR_"));
    ASSERT_FALSE(rebuilt.isEmpty());

    // Both read back at their sizes.
    const ReadBack p = readBack(panorama);
    ASSERT_TRUE(p.opened);
    EXPECT_EQ(QSize(p.width, p.height), QSize(splice->spliceResult().width, splice->spliceResult().height));
    ASSERT_TRUE(p.picture.save(artefactPath(QStringLiteral("algorithm-panorama-reopened.png"))));
    const ReadBack r = readBack(rebuilt);
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(QSize(r.width, r.height), QSize(768, 576));
    ASSERT_TRUE(r.picture.save(artefactPath(QStringLiteral("algorithm-rebuild-reopened.png"))));

    ImageManagement::instance()->removeImagesUnderPath(dir.path());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
