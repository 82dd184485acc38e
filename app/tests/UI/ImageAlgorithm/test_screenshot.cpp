// Under Xvfb: the shown program window, its algorithm page opened from the menu
// bar, a folder of radiometric JPEGs imported through the page's own file
// dialog as a user does it (all files chosen in the dialog's list, an upper-case
// suffix among them), photographed with its thumbnails.

#include "algorithmtestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/ImageAlgorithm/imagemanagewidget.h"
#include "UI/Common/mydragfilewidget.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListView>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The file names the dialog's list shows in its folder.
QStringList listedNames(const QListView *list)
{
    QStringList names;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        names << model->index(row, 0, list->rootIndex()).data().toString();
    names.sort();
    return names;
}

TEST(AlgorithmScreenshotTest, AFolderImportedThroughTheDialogIsListedWithThumbnails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // Distinct scenes, so the thumbnails differ.
    const struct
    {
        const char *name;
        double hot;
    } pictures[] = {
        {"IR_0001.jpg", 45.0}, {"IR_0002.jpg", 80.0}, {"IR_0003.JPG", 120.0}, {"IR_0004.jpg", 200.0}};
    for (const auto &p : pictures)
        ASSERT_TRUE(writePicture(folder.filePath(QLatin1String(p.name)), 160, 120, p.hot));
    QFile other(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const QString previous = QDir::currentPath();
    // The dialog opens in the platform's default folder: the working folder.
    QDir::setCurrent(folder.absolutePath());

    MainWindow window;
    window.resize(1400, 860);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QPushButton>(window.coreWindow()->menuWindow(), "btnImageAlgorithm"),
                      Qt::LeftButton);
    QStackedWidget *pages = window.coreWindow()->workWindow();
    ASSERT_EQ(pages->currentIndex(), 4);
    auto *page = qobject_cast<ImageAlgorithmPage *>(pages->currentWidget());
    ASSERT_NE(page, nullptr);
    auto *panel = child<ImageManageWidget>(page, "fileInfoWidget");

    QStringList shownInDialog;
    bool dialogSeen = false;
    QTimer::singleShot(0, page, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (!list
            || !QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) >= 4; }, 30000)) {
            dialog->reject();
            return;
        }
        shownInDialog = listedNames(list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        grabScreen().save(artefactPath(QStringLiteral("algorithm-import-dialog.png")));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Open),
                          Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(page, "btnFileInput"), Qt::LeftButton);
    QDir::setCurrent(previous);
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(shownInDialog, (QStringList {"IR_0001.jpg", "IR_0002.jpg", "IR_0003.JPG", "IR_0004.jpg"}))
        << "the filter takes the suffix in any case and leaves other files out";
    ASSERT_TRUE(waitForListing(panel));

    auto *list = child<MyDragFileWidget>(panel, "fileListWidget");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    names.sort();
    EXPECT_EQ(names, shownInDialog);
    EXPECT_EQ(child<CustomComboBox>(panel, "cbFolderName")->currentText(), folder.absolutePath());

    // The tool bar's dark band and the thumbnails are on screen, once the window system has
    // shown the last frame (a busy machine may take a while).
    const QPoint bar = child<QWidget>(page, "functionalFrame")->mapToGlobal(QPoint(600, 17));
    const QRect first =
        list->visualItemRect(list->item(0)).translated(list->viewport()->mapToGlobal(QPoint()));
    QImage shot;
    int darkest = 255;
    int brightest = 0;
    auto look = [&] {
        shot = grabScreen();
        darkest = 255;
        brightest = 0;
        for (int x = first.left(); x <= first.right(); x += 2) {
            for (int y = first.top(); y <= first.bottom(); y += 2) {
                const int lightness = QColor(shot.pixel(x, y)).lightness();
                darkest = qMin(darkest, lightness);
                brightest = qMax(brightest, lightness);
            }
        }
        return QColor(shot.pixel(bar)) == QColor(23, 23, 23) && brightest - darkest > 150;
    };
    // The checks below say what is missing when it never shows.
    static_cast<void>(QTest::qWaitFor(look, 30000));
    ASSERT_TRUE(shot.save(artefactPath(QStringLiteral("algorithm-page.png"))));
    EXPECT_EQ(QColor(shot.pixel(bar)), QColor(23, 23, 23));
    EXPECT_GT(brightest - darkest, 150) << "the first entry shows its hot spot";

    list->clear();
    ImageManagement::instance()->removeImagesUnderPath(folder.absolutePath());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
