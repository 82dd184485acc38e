// Under Xvfb: the help page opened from the menu bar of the shown program
// window, with a manual made here, photographed on its manual page and on its
// version page; then the update dialog and the login dialog it leads to.

#include "helptestsupport.h"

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
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef FERVISTA_HELP_ARTEFACT_DIR
#error "FERVISTA_HELP_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

constexpr int kRenderWait = 120000;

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

TEST(HelpPageScreenshot, ManualAndVersionPageInTheProgramWindow)
{
    QTemporaryDir readme;
    ASSERT_TRUE(readme.isValid());
    ASSERT_TRUE(writeA4Pdf(readme.filePath(QStringLiteral("FervistaUserManual.pdf")), 6));
    HelpPage::setReadmeFolderForTesting(readme.path());

    auto window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    CoreWindow *core = window->coreWindow();
    QTest::mouseClick(child<QPushButton>(core->menuWindow(), "btnHelp"), Qt::LeftButton);
    HelpPage *help = core->helpPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    auto *viewer = child<PdfWidget>(help, "pdfView");
    ASSERT_EQ(viewer->pages().size(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->pages().at(1)->pageImage().isNull(), kRenderWait);
    PdfPageView *first = viewer->pages().first();
    ASSERT_FALSE(first->pageImage().isNull());
    // The first page is on the screen: white paper with its marker block.
    QTRY_COMPARE(screenColour(first, QPoint(first->width() / 2, 10)), QColor(255, 255, 255));
    const QImage manualShot = grabScreen();
    EXPECT_TRUE(save(manualShot, "helppage_manual.png"));
    const QColor marker = screenColour(first, QPoint(first->width() / 2, first->height() / 2));
    EXPECT_LE(qAbs(marker.hue() - pageMarker(0).hue()), 3);
    // The title bar and the column background of the style sheet.
    EXPECT_EQ(screenColour(help, QPoint(help->width() / 2, 2)), QColor(221, 221, 221));

    QTest::mouseClick(child<QPushButton>(help, "hp_btnVersionUpdate"), Qt::LeftButton);
    auto *version = child<QLabel>(help, "hpvu_softwareVersion");
    ASSERT_TRUE(version->isVisible());
    EXPECT_EQ(version->text(), CommonFunction::getFileVersion());
    QTRY_COMPARE(screenColour(help, child(help, "hp_PageStackedWidget")->mapTo(help, QPoint(5, 5))),
                 QColor(102, 102, 102));
    EXPECT_TRUE(save(grabScreen(), "helppage_version.png"));

    // The update check from the help page, answered by the peer.
    QTest::mouseClick(child<QPushButton>(help, "hp_btnUpdate"), Qt::LeftButton);
    CheckUpdateDialog *update = core->checkUpdateDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(update));
    QTRY_COMPARE_WITH_TIMEOUT(update->currentPage(), static_cast<int>(CheckUpdateDialog::FindNewVersionPage),
                              20000);
    auto *download = child<QPushButton>(update, "btnDownload");
    QTRY_COMPARE(screenColour(download, QPoint(4, download->height() / 2)), QColor(0, 118, 255));
    EXPECT_TRUE(save(grabScreen(), "updatedialog.png"));
    QTest::mouseClick(child<QPushButton>(update, "btnClose2"), Qt::LeftButton);
    EXPECT_FALSE(update->isVisible());

    QTest::mouseClick(child<QPushButton>(core->menuWindow(), "btnLogin"), Qt::LeftButton);
    LoginDialog *login = core->loginDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    auto *loginButton = child<QPushButton>(login, "lp_BtnLogin");
    QTRY_COMPARE(screenColour(loginButton, QPoint(loginButton->width() / 2, 4)), QColor(0, 118, 255));
    EXPECT_TRUE(save(grabScreen(), "logindialog.png"));
    QTest::mouseClick(child<QPushButton>(login, "btnLoginClose"), Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());

    HelpPage::setReadmeFolderForTesting(QString());
}

} // namespace
