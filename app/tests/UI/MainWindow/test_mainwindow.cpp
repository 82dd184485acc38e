// The main window on a 1920 x 1080 screen: stored size, maximise and restore,
// border resize, menu hotkeys, file drops, and a screenshot.

#include "uitestsupport.h"
#include "waitfor.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Builds a real MainWindow, feeds it sizes, mouse, key and drop events, and reads back its
// geometry, pages, buttons and pixels. The window takes its size from the ConfigInfo singleton, so
// a case stores a size first and constructs the window second. Cases that need focus or visible
// children go through ShownWindow, which also shows and activates the window. Keys are sent by
// pressHotkey once no other box is up, and effects that arrive later are polled for. ConfigInfo,
// GlobalAttribute and Translator outlive a window, so what one case leaves in them is still there
// for the next.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The size must be stored before construction, because the constructor places the window from it.
// The caller owns the window, and destroying it is part of what the geometry cases check.
std::unique_ptr<MainWindow> windowWithStoredSize(const QSize &size)
{
    ConfigInfo::instance()->setGeometry(size);
    return std::make_unique<MainWindow>();
}

// The button belongs to the window's widget tree, so the pointer is valid just as long as the
// window lives.
QPushButton *menuButton(MainWindow &window, const char *name)
{
    return child<QPushButton>(window.coreWindow()->menuWindow(), name);
}

// The literal rectangles in the geometry cases are worked out from this screen size.
// availableGeometry() leaves out panels and docks, so a desktop with a task bar fails here too.
// The ASSERT ends this case alone; the others still run.
TEST(MainWindowGeometry, ScreenIsTheOneTheCasesAssume)
{
    ASSERT_EQ(screenArea(), QRect(0, 0, 1920, 1080)) << "run under Xvfb with a 1920x1080 screen";
}

// In this table a stored size is used when it is at least 1280 x 720 and fits inside the screen.
// One pixel less in either direction, a side larger than the screen, or exactly the screen size
// gives a maximised window.
TEST(MainWindowGeometry, StoredSizeDecidesBetweenCentredAndMaximised)
{
    const struct
    {
        QSize stored;
        bool maximised;
        // A size that is used is centred: 1600 x 900 gives x = (1920 - 1600) / 2 = 160 and y =
        // (1080 - 900) / 2 = 90.
        QRect geometry;
    } cases[] = {
        {QSize(0, 0), true, QRect(0, 0, 1920, 1080)},
        {QSize(1280, 720), false, QRect(320, 180, 1280, 720)},
        {QSize(1600, 900), false, QRect(160, 90, 1600, 900)},
        {QSize(1279, 720), true, QRect(0, 0, 1920, 1080)},
        {QSize(1280, 719), true, QRect(0, 0, 1920, 1080)},
        {QSize(2000, 800), true, QRect(0, 0, 1920, 1080)},
        {QSize(1400, 1081), true, QRect(0, 0, 1920, 1080)},
        {QSize(1920, 1080), true, QRect(0, 0, 1920, 1080)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.stored.width()).arg(c.stored.height()).toStdString());
        auto window = windowWithStoredSize(c.stored);
        // isMaximised() is MainWindow's own state. QWidget::isMaximized(), spelt with a z, is a
        // different method and is not what these cases read.
        EXPECT_EQ(window->isMaximised(), c.maximised);
        EXPECT_EQ(window->geometry(), c.geometry);
        EXPECT_EQ(menuButton(*window, "btnMax")->isChecked(), c.maximised);
        // Construction also writes the resulting size back, so the rejected 1279 x 720 reads as
        // 1920 x 1080 afterwards.
        EXPECT_EQ(ConfigInfo::instance()->getGeometry(), c.geometry.size());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Fervista"));
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        // The window of the previous round is destroyed at the end of its loop body, before the
        // next one is built, so the pointer found here was registered by this window.
        EXPECT_EQ(GlobalAttribute::instance()->getMainWindow(), window.get());
    }
}

// The window is not shown here: the slots change geometry, button and stored size directly, so no
// waiting is needed between a call and its checks.
TEST(MainWindowGeometry, MaximiseRestoreAndMoveStoreTheRightSize)
{
    auto window = windowWithStoredSize(QSize(1280, 720));
    window->onShowMaxMainWindow();
    EXPECT_TRUE(window->isMaximised());
    EXPECT_EQ(window->geometry(), screenArea());
    EXPECT_TRUE(menuButton(*window, "btnMax")->isChecked());
    EXPECT_EQ(ConfigInfo::instance()->getGeometry(), QSize(1920, 1080));

    // The same slot works as a toggle: the second call goes back to the rectangle held before
    // maximising, position included, and stores that size again.
    window->onShowMaxMainWindow();
    EXPECT_FALSE(window->isMaximised());
    EXPECT_EQ(window->geometry(), QRect(320, 180, 1280, 720));
    EXPECT_EQ(ConfigInfo::instance()->getGeometry(), QSize(1280, 720));

    // Dragging the menu bar of a maximised window only un-maximises it logically.
    window->onShowMaxMainWindow();
    // The argument is a distance, not a position. The move clears the maximised state and the
    // button while the window keeps its 1920 x 1080 size.
    window->onMoveMainWindow(QPoint(10, 5));
    EXPECT_FALSE(window->isMaximised());
    EXPECT_FALSE(menuButton(*window, "btnMax")->isChecked());
    EXPECT_EQ(window->geometry().size(), QSize(1920, 1080));
    EXPECT_EQ(ConfigInfo::instance()->getGeometry(), QSize(1920, 1080)) << "a move stores nothing";

    // The window has to take itself out of GlobalAttribute when it dies; otherwise later users of
    // getMainWindow() would get a dangling pointer.
    window.reset();
    EXPECT_EQ(GlobalAttribute::instance()->getMainWindow(), nullptr);
}

// A resize step is taken whole or not at all: when one side would fall below 1280 x 720, the other
// side does not change either.
TEST(MainWindowGeometry, BorderDragBelowTheMinimumIsIgnored)
{
    auto window = windowWithStoredSize(QSize(1280, 720));
    // The drag coordinates below are worked out from this rectangle, so the case stops if it
    // differs. Its right edge lies at 320 + 1280 = 1600 and its top at 180; both stay fixed while
    // the bottom-left corner is dragged.
    ASSERT_EQ(window->geometry(), QRect(320, 180, 1280, 720));
    // Bottom-left corner.
    sendMouse(window.get(), QEvent::MouseMove, QPoint(1, 719), Qt::NoButton, Qt::NoButton);
    // Hovering without a button is enough to set the cursor. The diagonal shape shows that the
    // point was taken as a corner and not as a plain left or bottom edge.
    EXPECT_EQ(window->cursor().shape(), Qt::SizeBDiagCursor);
    sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(1, 719), Qt::LeftButton, Qt::LeftButton);
    // Width would fall to 1279 although the height alone would be allowed.
    sendMouse(window.get(), QEvent::MouseMove, QPoint(2, 800), Qt::NoButton, Qt::LeftButton,
              QPoint(321, 980));
    // The global point (321, 980) asks for a width of 1600 - 321 = 1279 and a height of 980 - 180
    // = 800. The width is one pixel short, so the height is refused along with it.
    EXPECT_EQ(window->geometry(), QRect(320, 180, 1280, 720));
    // The refused step did not end the drag. The global point (300, 1000) gives 1600 - 300 = 1300
    // by 1000 - 180 = 820; the local point (0, 800) plays no part in these numbers.
    sendMouse(window.get(), QEvent::MouseMove, QPoint(0, 800), Qt::NoButton, Qt::LeftButton,
              QPoint(300, 1000));
    EXPECT_EQ(window->geometry(), QRect(300, 180, 1300, 820));
    sendMouse(window.get(), QEvent::MouseButtonRelease, QPoint(0, 800), Qt::LeftButton, Qt::NoButton,
              QPoint(300, 1000));
    // By the time the button is released the new size is in the store, ready for the next window
    // to be built from.
    EXPECT_EQ(ConfigInfo::instance()->getGeometry(), QSize(1300, 820));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // The rectangle for the normal state has followed the drag and no longer holds the starting
    // 1280 x 720.
    EXPECT_EQ(window->normalGeometry(), QRect(300, 180, 1300, 820));
}

// A shown, active window on the file manager page.
struct ShownWindow
{
    // Members are initialised in the order they are declared, so the window must come first: core
    // is fetched from it and menu from core. Both are plain pointers into the window's tree and
    // end with it.
    std::unique_ptr<MainWindow> window = windowWithStoredSize(QSize(1280, 720));
    CoreWindow *core = window->coreWindow();
    MenuWindow *menu = core->menuWindow();

    // The checks are EXPECT because the fatal ASSERT macros contain a return statement that a
    // constructor cannot hold. A failure is therefore recorded and the case goes on.
    ShownWindow()
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// True while a box or dialog of a page is up over the main window (a page may open a busy box
// for its first load, a little after it is shown).
bool boxUp(const ShownWindow &w)
{
    // A modal widget settles the question at once. The walk over the top-level widgets below is
    // for boxes that are visible without being modal.
    if (QApplication::activeModalWidget() != nullptr)
        return true;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != w.window.get() && top->isVisible())
            return true;
    return false;
}

// Presses a hotkey on the shown window once no box holds the keys; the virtual screen has no
// window manager to give the window back its focus when a box closes, so it is given here
// (a key pressed before the window is active again reaches no shortcut).
void pressHotkey(ShownWindow &w, Qt::Key key)
{
    // A failing ASSERT leaves this function but not the calling case, so callers check the effect
    // of the key themselves afterwards.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !boxUp(w); }));
    w.window->activateWindow();
    // Shortcuts go to the widgets' active window, which follows the platform's a little later.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return QApplication::activeWindow() == w.window.get(); }));
    QTest::keyClick(w.window.get(), key);
}

// The window starts on page 0, which is why F1 comes last: pressed first it would ask for the page
// already shown and prove nothing.
TEST(MenuHotkeys, DefaultRowsSwitchPagesAndOpenDialogs)
{
    ShownWindow w;
    const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F1};
    const int pages[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(pages[i]);
        pressHotkey(w, keys[i]);
        // The current page and the index of the stacked widget are separate values that can
        // differ, so the first is waited for and the second compared.
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, pages[i]));
        EXPECT_EQ(w.core->workWindow()->currentIndex(), pages[i]);
    }
    // The spies are connected before F6 and F7 are pressed, so that the single emission of each is
    // counted.
    QSignalSpy settings(w.menu, &MenuWindow::sglDoShowSettingDialog);
    QSignalSpy help(w.menu, &MenuWindow::sglDoShowHelpPage);
    pressHotkey(w, Qt::Key_F6);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return settings.count(); }, 1));
    // The settings dialog holds the keys until it is closed.
    ASSERT_TRUE(fervistatest::becomesTrue([] { return QApplication::activeModalWidget() != nullptr; }));
    // The dialog must go before the next key, since pressHotkey waits until no other box is
    // visible and fails if one stays.
    QApplication::activeModalWidget()->close();
    pressHotkey(w, Qt::Key_F7);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return help.count(); }, 1));
    // So does the help window.
    ASSERT_TRUE(fervistatest::becomesTrue([] { return QApplication::activeModalWidget() != nullptr; }));
    QApplication::activeModalWidget()->close();
    // With both dialogs gone, one more page key shows that the shortcuts have come back.
    pressHotkey(w, Qt::Key_F4);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, 3));
    // The tool tip is the button's text with its hotkey in brackets, so it shows the hotkey in
    // use.
    EXPECT_EQ(menuButton(*w.window, "btnImageAnalyse")->toolTip(), QStringLiteral("Picture(F2)"));
}

// The report page opens a busy box for its first load, after it is shown; once the box has
// closed, the menu hotkeys reach their buttons again.
TEST(MenuHotkeys, HotkeysStillWorkAfterTheReportPage)
{
    ShownWindow w;
    pressHotkey(w, Qt::Key_F4);
    // The page number may change before the busy box appears. The wait for the box to go is left
    // to the next pressHotkey.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, 3));
    pressHotkey(w, Qt::Key_F1);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, 0));
}

// A language change sets the menu buttons' texts again; F1 to F7 keep working in the new
// language and after going back, pressed as keys.
TEST(MenuHotkeys, EveryKeyWorksBeforeAndAfterALanguageChange)
{
    ShownWindow w;
    QSignalSpy settings(w.menu, &MenuWindow::sglDoShowSettingDialog);
    QSignalSpy help(w.menu, &MenuWindow::sglDoShowHelpPage);
    // The spies live through the whole loop and their counts add up, so the expected count is the
    // number of the round: 1 for the first language, 4 for the last.
    int opened = 0;
    // English comes first as the starting point and last for the way back. Ending on it also
    // leaves the singletons in the language whose texts other cases compare literally.
    for (const char *language : {"english", "schinese", "german", "english"}) {
        SCOPED_TRACE(language);
        ConfigInfo::instance()->setLanguage(QString::fromLatin1(language));
        Translator::instance()->changeLanguage(QString::fromLatin1(language));
        // The expected text is looked up by its key instead of being written out, so one check
        // serves the three languages.
        EXPECT_EQ(menuButton(*w.window, "btnFileManager")->text(), uiText(QStringLiteral("MENU_WINDOW_FILE_MANAGER")));
        const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F1};
        const int pages[] = {1, 2, 3, 4, 0};
        // F1 closes this loop as well, so the next language starts from page 0 and its F2 is a
        // real change of page.
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(pages[i]);
            pressHotkey(w, keys[i]);
            ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, pages[i]));
        }
        ++opened;
        pressHotkey(w, Qt::Key_F6);
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return settings.count(); }, opened));
        ASSERT_TRUE(fervistatest::becomesTrue([] { return QApplication::activeModalWidget() != nullptr; }));
        QApplication::activeModalWidget()->close();
        pressHotkey(w, Qt::Key_F7);
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return help.count(); }, opened));
        ASSERT_TRUE(fervistatest::becomesTrue([] { return QApplication::activeModalWidget() != nullptr; }));
        QApplication::activeModalWidget()->close();
    }
    // The literal holds because the last language set was English; the F2 in brackets shows that
    // the hotkey was kept through the changes.
    EXPECT_EQ(menuButton(*w.window, "btnImageAnalyse")->toolTip(), QStringLiteral("Picture(F2)"));
}

TEST(MenuHotkeys, EmptyHotkeyAndSwitchingOff)
{
    ShownWindow w;
    QPushButton *picture = menuButton(*w.window, "btnImageAnalyse");
    // An empty hotkey clears the shortcut and takes the brackets off the tool tip too, leaving
    // "Picture" and not "Picture()".
    emit GlobalAttribute::instance()->sglUpdateShortcutMenuPicAnalyze(QString());
    EXPECT_TRUE(picture->shortcut().isEmpty());
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Picture"));
    emit GlobalAttribute::instance()->sglUpdateShortcutMenuPicAnalyze(QStringLiteral("Ctrl+P"));
    EXPECT_EQ(picture->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Picture(Ctrl+P)"));

    // Switching off empties the shortcuts themselves; the buttons are not checked for being
    // disabled.
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false);
    for (const char *name : {"btnFileManager", "btnReportEdit", "btnHelp", "btnSettings"})
        EXPECT_TRUE(menuButton(*w.window, name)->shortcut().isEmpty()) << name;
    // Switching on again takes the stored rows.
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
    // Ctrl+P was announced by signal but not stored, so switching on brings back F2 and not the
    // sequence that was in use before.
    EXPECT_EQ(picture->shortcut(), QKeySequence(Qt::Key_F2));
    // A real key press, because a sequence set on a button does not by itself show that the
    // shortcut fires.
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return w.core->currentPage(); }, 3));
}

TEST(MenuWindow, EditionOneLayout)
{
    // The window has to be shown for the checks below: isVisible() is false for every child of a
    // hidden window, whatever its own setting.
    ShownWindow w;
    EXPECT_EQ(child<QLabel>(w.menu, "labelAppTitle")->text(), QStringLiteral("Fervista"));
    EXPECT_TRUE(menuButton(*w.window, "btnVideoAnalyse")->isVisible());
    EXPECT_FALSE(menuButton(*w.window, "btnTaskAccount")->isVisible());
    EXPECT_FALSE(menuButton(*w.window, "btnUpdateQss")->isVisible());
    auto *logo = child<QLabel>(w.menu, "labelAppLogo");
    EXPECT_EQ(logo->size(), QSize(90, 34));
    EXPECT_FALSE(logo->pixmap(Qt::ReturnByValue).isNull());
    // The login and logout buttons take turns: one is visible before the login, the other after
    // it.
    EXPECT_TRUE(menuButton(*w.window, "btnLogin")->isVisible());
    EXPECT_FALSE(menuButton(*w.window, "btnLogout")->isVisible());
    EXPECT_EQ(menuButton(*w.window, "btnLogin")->text(), QStringLiteral("Login"));

    w.menu->onLoginSuccess(QStringLiteral("ann"));
    // The user name becomes the text of the logout button with one blank after it, so the
    // comparison needs the trailing space.
    EXPECT_EQ(menuButton(*w.window, "btnLogout")->text(), QStringLiteral("ann "));
    EXPECT_FALSE(menuButton(*w.window, "btnLogin")->isVisible());
    // Logging out swaps the buttons back and clears the name, so no old user name stays in the
    // hidden button.
    w.menu->performLogout();
    EXPECT_TRUE(menuButton(*w.window, "btnLogin")->isVisible());
    EXPECT_TRUE(menuButton(*w.window, "btnLogout")->text().isEmpty());
}

// The caller owns the result. Both callers put it in a unique_ptr, because the drop events keep a
// pointer and do not take the data over.
QMimeData *urlsData(const QStringList &urls)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &url : urls)
        list << QUrl(url);
    data->setUrls(list);
    return data;
}

// Straight to the window's handlers: the application's drag-and-drop dispatch
// expects a drag in progress.
void deliver(MainWindow &window, QEvent &event)
{
    // QWidget declares event() protected while QObject declares it public. The call through the
    // base is still virtual, so it ends in the window's own handlers.
    static_cast<QObject &>(window).event(&event);
}

bool dragEnterAccepted(MainWindow &window, const QStringList &urls)
{
    // The data is declared before the event, so it is destroyed after it and the event's pointer
    // stays valid throughout.
    std::unique_ptr<QMimeData> data(urlsData(urls));
    QDragEnterEvent event(QPoint(100, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so a true result can come only from a handler that accepted
    // it.
    event.ignore();
    deliver(window, event);
    return event.isAccepted();
}

// Nothing is returned: what a drop did is read from the signals, the current page and the message
// box.
void drop(MainWindow &window, const QStringList &urls)
{
    std::unique_ptr<QMimeData> data(urlsData(urls));
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(window, event);
}

TEST(MainWindowDrops, DragEnterAcceptsOneFileOfTheThreeSuffixes)
{
    ShownWindow w;
    const struct
    {
        const char *url;
        // The ending counts together with its dot: a.b.jpg passes by its last part, while a file
        // named just "jpg" and the longer ending .JPGS are refused.
        bool accepted;
    } cases[] = {
        {"file:///data/IRI_1.jpg", true},   {"file:///data/a.b.jpg", true},
        {"file:///data/clip.mp4", true},    {"file:///data/rec.irqz", true},
        // Endings match in any case, as the files copied from a camera or Windows have them.
        {"file:///data/UPPER.JPG", true},   {"file:///data/Clip.Mp4", true},
        {"file:///data/REC.IRQZ", true},    {"file:///data/notes.png", false},
        {"file:///data/jpg", false},        {"file:///data/x.JPGS", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(dragEnterAccepted(*w.window, {QString::fromLatin1(c.url)}), c.accepted);
    }
}

TEST(MainWindowDrops, SeveralFilesAreRefusedWithAMessageAtOnce)
{
    ShownWindow w;
    QSignalSpy tooMany(w.window.get(), &MainWindow::sglDragTooMuchFile);
    // Either file alone would be accepted, so it is their number that causes the refusal.
    EXPECT_FALSE(dragEnterAccepted(*w.window, {QStringLiteral("file:///a.jpg"),
                                               QStringLiteral("file:///b.jpg")}));
    EXPECT_EQ(tooMany.count(), 1);
    // The box is found among the window's children. No events are waited for between the drag and
    // these checks, so it must be up when the handler returns.
    auto *box = w.window->findChild<CustomMessageBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(child<QLabel>(box, "labelCMBText")->text(),
              QStringLiteral("Currently only supports dragging a single file..."));

    // A drop of several files does nothing.
    QSignalSpy jpg(GlobalAttribute::instance(), &GlobalAttribute::sglDragJPGFileInApp);
    // The drop is sent although the drag was refused, so the drop handler has to count the files
    // itself.
    drop(*w.window, {QStringLiteral("file:///a.jpg"), QStringLiteral("file:///b.jpg")});
    EXPECT_EQ(jpg.count(), 0);
    EXPECT_EQ(w.core->currentPage(), 0);
    box->hide();
}

TEST(MainWindowDrops, OneFileGoesToItsPage)
{
    const struct
    {
        const char *url;
        const char *signal; // null: the invalid-file message
        // Recordings of both kinds, mp4 and irqz, lead to page 2, and pictures to page 1. A
        // refused file leaves the window on its starting page 0.
        int page;
        const char *button;
    } cases[] = {
        {"file:///data/IRI_1.jpg", "jpg", 1, "btnImageAnalyse"},
        {"file:///data/clip.mp4", "mp4", 2, "btnVideoAnalyse"},
        {"file:///data/rec.irqz", "irqz", 2, "btnVideoAnalyse"},
        {"file:///data/IRI_2.JPG", "jpg", 1, "btnImageAnalyse"},
        {"file:///data/Clip.MP4", "mp4", 2, "btnVideoAnalyse"},
        {"file:///data/Rec.IrQz", "irqz", 2, "btnVideoAnalyse"},
        {"file:///data/notes.png", nullptr, 0, "btnFileManager"},
        // The name says jpg but there is no local path.
        {"http://host/remote.jpg", nullptr, 0, "btnFileManager"},
    };
    // The picture and video pages open a dropped file; these files do not exist, which they
    // say in a warning box: its text is kept and the box closed. Other modal boxes are closed.
    QStringList messages;
    // A timer does the answering because a modal box may hold up drop() until it is closed, and
    // timers still fire in the box's own event loop.
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&messages] {
        QWidget *modal = QApplication::activeModalWidget();
        // A box that has been answered is hidden, so this test keeps a later tick from recording
        // the same text twice.
        if (!modal || !modal->isVisible())
            return;
        // The warning box is asked for before the general dialog, so its text is kept and not lost
        // to a plain reject().
        if (auto *warning = qobject_cast<CustomWarningBox *>(modal)) {
            messages << child<QLabel>(warning, "labelCWBText")->text();
            warning->done(0);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    });
    answerer.start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        // A new window for each file brings back page 0 and leaves no message box from the file
        // before.
        ShownWindow w;
        GlobalAttribute *attribute = GlobalAttribute::instance();
        QSignalSpy jpg(attribute, &GlobalAttribute::sglDragJPGFileInApp);
        QSignalSpy mp4(attribute, &GlobalAttribute::sglDragMP4FileInApp);
        QSignalSpy irqz(attribute, &GlobalAttribute::sglDragIRQZFileInApp);
        QSignalSpy invalid(w.window.get(), &MainWindow::sglDragInvalidFile);
        // Cleared after the window is up, so a warning met while it was opening is not counted
        // against the drop.
        messages.clear();
        drop(*w.window, {QString::fromLatin1(c.url)});
        const QStringList warned = c.page == 2   ? QStringList{"Invalid video selection!"}
                                   : c.page == 1 ? QStringList{"The picture file cannot be found!"}
                                                 : QStringList();
        // For a refused file the expected list is empty and the wait ends at once. The comparison
        // with >= lets surplus messages through to the next line, where they fail.
        EXPECT_TRUE(QTest::qWaitFor([&] { return messages.size() >= warned.size(); }, 30000));
        EXPECT_EQ(messages, warned);

        const QString path = QUrl(QString::fromLatin1(c.url)).toLocalFile();
        QSignalSpy *expected = nullptr;
        if (c.signal)
            expected = QLatin1String(c.signal) == QLatin1String("jpg")
                           ? &jpg
                           : (QLatin1String(c.signal) == QLatin1String("mp4") ? &mp4 : &irqz);
        // The addresses of the spies are compared, so the expected one must have fired once and
        // the others not at all. With a null pointer none of the three may have fired.
        for (QSignalSpy *spy : {&jpg, &mp4, &irqz})
            EXPECT_EQ(spy->count(), spy == expected ? 1 : 0);
        if (expected) {
            EXPECT_EQ(expected->at(0).at(0).toString(), path);
        }
        // A drop ends either in one of the file signals or in the invalid-file signal, not in
        // both.
        EXPECT_EQ(invalid.count(), expected ? 0 : 1);
        EXPECT_EQ(w.core->currentPage(), c.page);
        EXPECT_TRUE(menuButton(*w.window, c.button)->isChecked());
        if (!expected) {
            auto *box = w.window->findChild<CustomMessageBox *>();
            EXPECT_EQ(child<QLabel>(box, "labelCMBText")->text(),
                      QStringLiteral("Drag an invalid file, please select an infrared picture or video file!"));
        }
    }
}

TEST(MainWindowScreenshot, ShownMaximisedWithItsMenuBar)
{
    // A stored size of 0 x 0 leads to a maximised window, whose corner at (0, 0) makes window and
    // screen coordinates the same.
    auto window = windowWithStoredSize(QSize(0, 0));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    // Window id 0 stands for the whole screen, so the pixels below are addressed in screen
    // coordinates.
    auto grab = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); };
    // Until the window has been drawn on the screen.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return QColor(grab().pixel(900, 4)); }, QColor(23, 23, 23)));
    const QImage shot = grab();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral(FERVISTA_UI_ARTEFACT_DIR));
    const QString file = QStringLiteral(FERVISTA_UI_ARTEFACT_DIR "/mainwindow.png");
    // Saved before the colours are compared, so the picture is there to look at when one of them
    // fails.
    EXPECT_TRUE(shot.save(file)) << file.toStdString();

    // The black border, the menu strip and the page area of the style sheet.
    EXPECT_EQ(QColor(shot.pixel(0, 500)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(900, 4)), QColor(23, 23, 23));
    // (Below the middle, where the file manager page's first-setup frame has its button.)
    EXPECT_EQ(QColor(shot.pixel(960, 800)), QColor(51, 51, 51));
    // The checked page button's white underline.
    QPushButton *files = menuButton(*window, "btnFileManager");
    // The last row of the button is height - 1, and the middle of its width is clear of the
    // corners. mapToGlobal() turns the point into the screen coordinates of the shot.
    const QPoint underline = files->mapToGlobal(QPoint(files->width() / 2, files->height() - 1));
    EXPECT_EQ(QColor(shot.pixel(underline)), QColor(255, 255, 255));
}

} // namespace
