// Under Xvfb: the help page opened from the menu bar of the shown program
// window, with a manual made here, photographed on its manual page and on its
// version page; then the update dialog and the login dialog it leads to.

#include "helptestsupport.h"
#include "waitfor.h"

#include "Common/Core/commonfunction.h"
#include "UI/HelpPage/checkupdatedialog.h"
#include "UI/HelpPage/helppage.h"
#include "UI/HelpPage/pdfpageview.h"
#include "UI/HelpPage/pdfwidget.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/logindialog.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#ifndef FERVISTA_HELP_ARTEFACT_DIR
#error "FERVISTA_HELP_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QColor screenColour(const QWidget *widget, const QPoint &pos)
{
    return QColor(grabScreen().pixel(widget->mapToGlobal(pos)));
}

bool save(const QImage &shot, const char *name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_HELP_ARTEFACT_DIR));
    return shot.save(QStringLiteral(FERVISTA_HELP_ARTEFACT_DIR "/") + QLatin1String(name));
}

// Shows the program window and opens the help page from its menu bar, as a user does.
void openHelpPage(MainWindow &window, HelpPage *&help)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QPushButton>(window.coreWindow()->menuWindow(), "btnHelp"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.coreWindow()->helpPage()));
    help = window.coreWindow()->helpPage();
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QRgb rgb)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text inside a rectangle of a screenshot with its background: the
// background is the commonest colour there, the text the colour that stands out most from
// it among those covering a few pixels at least (glyph edges are blends).
double textContrast(const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xFFFFFF];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= 3)
            best = std::max(best, contrast(it.key(), background));
    return best;
}

TEST(HelpPageScreenshot, FileDialogOfTheDownloadButtonIsReadable)
{
    QTemporaryDir readme;
    ASSERT_TRUE(readme.isValid());
    ASSERT_TRUE(writeA4Pdf(readme.filePath(QStringLiteral("FervistaUserManual.pdf")), 1));
    HelpPage::setReadmeFolderForTesting(readme.path());
    // The dialog opens in the current folder: one with a few files to list.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {"inspection report.pdf", "manual copy.pdf", "notes.pdf"})
        ASSERT_TRUE(writeA4Pdf(folder.filePath(QString::fromLatin1(name)), 1));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    auto window = std::make_unique<MainWindow>();
    HelpPage *help = nullptr;
    openHelpPage(*window, help);
    ASSERT_NE(help, nullptr);

    struct Measured
    {
        const char *what;
        double ratio;
    };
    std::vector<Measured> measured;
    bool dialogSeen = false;
    QTimer::singleShot(0, help, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("my copy"));
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(fervistatest::becomesTrue([&] { return list->model()->rowCount(list->rootIndex()) >= 3; }));
        // The file model adds icons and details in the background; the measures below need only
        // the names, which are there, so this spell is for the picture alone.
        QTest::qWait(200);
        const QImage shot = grabScreen();
        EXPECT_TRUE(save(shot, "filedialog.png"));
        auto areaOf = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        for (const char *label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            measured.push_back({label, textContrast(shot, areaOf(dialog->findChild<QLabel *>(label)))});
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        const QRect item = list->visualRect(first).translated(list->viewport()->mapToGlobal(QPoint(0, 0)));
        measured.push_back({"file name in the list", textContrast(shot, item)});
        measured.push_back({"typed file name", textContrast(shot, areaOf(name).adjusted(2, 2, -2, -2))});
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        for (QAbstractButton *button : buttons->buttons())
            measured.push_back({"dialog button", textContrast(shot, areaOf(button).adjusted(3, 3, -3, -3))});
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>(help, "hp_btnDownload"), Qt::LeftButton);
    QDir::setCurrent(previous);
    HelpPage::setReadmeFolderForTesting(QString());
    ASSERT_TRUE(dialogSeen);
    ASSERT_GE(measured.size(), 7u);
    for (const Measured &m : measured)
        EXPECT_GE(m.ratio, 4.5) << m.what;
}

TEST(HelpPageScreenshot, ManualAndVersionPageInTheProgramWindow)
{
    QTemporaryDir readme;
    ASSERT_TRUE(readme.isValid());
    ASSERT_TRUE(writeA4Pdf(readme.filePath(QStringLiteral("FervistaUserManual.pdf")), 6));
    HelpPage::setReadmeFolderForTesting(readme.path());

    auto window = std::make_unique<MainWindow>();
    HelpPage *help = nullptr;
    openHelpPage(*window, help);
    ASSERT_NE(help, nullptr);
    CoreWindow *core = window->coreWindow();

    auto *viewer = child<PdfWidget>(help, "pdfView");
    ASSERT_EQ(viewer->pages().size(), 6);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer->pages().at(1)->pageImage().isNull(); }, kRenderWait));
    PdfPageView *first = viewer->pages().first();
    ASSERT_FALSE(first->pageImage().isNull());
    // The first page is on the screen: white paper with its marker block.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return screenColour(first, QPoint(first->width() / 2, 10)); }, QColor(255, 255, 255)));
    const QImage manualShot = grabScreen();
    EXPECT_TRUE(save(manualShot, "helppage_manual.png"));
    const QColor marker = screenColour(first, QPoint(first->width() / 2, first->height() / 2));
    EXPECT_LE(qAbs(marker.hue() - pageMarker(0).hue()), 3);
    // The dark title bar of every dialog of the style sheet.
    EXPECT_EQ(screenColour(help, QPoint(help->width() / 2, 2)), QColor(23, 23, 23));

    QTest::mouseClick(child<QPushButton>(help, "hp_btnVersionUpdate"), Qt::LeftButton);
    auto *version = child<QLabel>(help, "hpvu_softwareVersion");
    ASSERT_TRUE(version->isVisible());
    EXPECT_EQ(version->text(), CommonFunction::getFileVersion());
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return screenColour(help, child(help, "hp_PageStackedWidget")->mapTo(help, QPoint(5, 5))); }, QColor(102, 102, 102)));
    EXPECT_TRUE(save(grabScreen(), "helppage_version.png"));

    // The update check from the help page, answered by the peer.
    QTest::mouseClick(child<QPushButton>(help, "hp_btnUpdate"), Qt::LeftButton);
    CheckUpdateDialog *update = core->checkUpdateDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(update));
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return update->currentPage(); }, static_cast<int>(CheckUpdateDialog::FindNewVersionPage)));
    auto *download = child<QPushButton>(update, "btnDownload");
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return screenColour(download, QPoint(4, download->height() / 2)); }, QColor(0, 98, 214)));
    EXPECT_TRUE(save(grabScreen(), "updatedialog.png"));
    QTest::mouseClick(child<QPushButton>(update, "btnClose2"), Qt::LeftButton);
    EXPECT_FALSE(update->isVisible());

    QTest::mouseClick(child<QPushButton>(core->menuWindow(), "btnLogin"), Qt::LeftButton);
    LoginDialog *login = core->loginDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    auto *loginButton = child<QPushButton>(login, "lp_BtnLogin");
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return screenColour(loginButton, QPoint(loginButton->width() / 2, 4)); }, QColor(0, 98, 214)));
    EXPECT_TRUE(save(grabScreen(), "logindialog.png"));
    QTest::mouseClick(child<QPushButton>(login, "btnLoginClose"), Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());

    HelpPage::setReadmeFolderForTesting(QString());
}

} // namespace
