// Linked with the program's own main() into a test program: reports on
// standard output what the running program shows, and answers it.
//   "box <title>|<text>"      the database warning box; its confirm button is clicked
//   "window <title>|<pages>"  the main window, once shown
//   "shown-again <state>"     a later start asked this instance to show itself; state
//                             tells whether the window is now minimised, visible and active
//   "minimised"               FERVISTA_PROBE_MINIMISE=1 minimised the window once shown
//   "opened <n>"              the pictures of FERVISTA_PROBE_OPEN were dropped and opened
// With FERVISTA_PROBE_CLOSE=1 the window is closed through its close button
// at once; otherwise when a later start arrives. FERVISTA_PROBE_OPEN names
// pictures (separated by ':') that are dropped on the window and opened in the
// registry of images, as a page does, before the window is closed.

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/MainWindow/singleapplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString textOf(QWidget *parent, const char *name)
{
    auto *label = parent->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("?");
}

QWidget *shownMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("MainWindow") && widget->isVisible())
            return widget;
    return nullptr;
}

void closeWindow(QWidget *window)
{
    if (auto *exit = window->findChild<QPushButton *>(QStringLiteral("btnExit")))
        exit->click();
}

void probe()
{
    static bool windowReported = false;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal->objectName() == QLatin1String("CustomWarningBox") && modal->isVisible()) {
            say(QStringLiteral("box %1|%2").arg(textOf(modal, "labelCWBTitle"), textOf(modal, "labelCWBText")));
            if (auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("btnCWBConfirm")))
                confirm->click();
        }
        return;
    }
    QWidget *window = shownMainWindow();
    if (!window || windowReported)
        return;
    windowReported = true;
    QStringList pages;
    for (const char *name : {"btnFileManager", "btnImageAnalyse", "btnVideoAnalyse", "btnReportEdit",
                             "btnImageAlgorithm", "btnTaskAccount"}) {
        auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name));
        if (button && button->isVisible())
            pages << button->text();
    }
    say(QStringLiteral("window %1|%2").arg(window->windowTitle(), pages.join(QLatin1Char(','))));
    const QString pictures = QString::fromLocal8Bit(qgetenv("FERVISTA_PROBE_OPEN"));
    if (!pictures.isEmpty()) {
        int opened = 0;
        for (const QString &path : pictures.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            const QPoint centre = window->rect().center();
            QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &enter);
            QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &drop);
            // The page's own load of the dropped picture may have opened it first.
            InfraredImage *image = ImageManagement::instance()->openImage(path);
            opened += image && (image->openPicture() || image->isOpened()) ? 1 : 0;
        }
        say(QStringLiteral("opened %1").arg(opened));
    }
    if (qgetenv("FERVISTA_PROBE_CLOSE") == "1") {
        closeWindow(window);
        return;
    }
    if (auto *app = qobject_cast<SingleApplication *>(QCoreApplication::instance())) {
        // Connected after the program's own hand-over, so it reports what that left.
        QObject::connect(app, &SingleApplication::showApplication, window, [window] {
            say(QStringLiteral("shown-again minimised=%1 visible=%2 active=%3")
                    .arg(int(window->isMinimized()))
                    .arg(int(window->isVisible()))
                    .arg(int(window->isActiveWindow())));
            closeWindow(window);
        });
    }
    if (qgetenv("FERVISTA_PROBE_MINIMISE") == "1") {
        window->showMinimized();
        say(QStringLiteral("minimised %1").arg(int(window->isMinimized())));
    }
}

void installProbe()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &probe);
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
