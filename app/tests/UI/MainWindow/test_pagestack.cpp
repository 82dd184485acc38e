// The page stack's switching and its close guard, with stand-in pages that
// offer the methods the stack calls and record the calls.

#include "uitestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Image/imagemanagement.h"
#include "UI/ImageAnalyse/imageanalysepage.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "Common/Image/imagemanagement.h"
#include "ReportDocument/qivrareportdocument.h"
#include "UI/ReportEdit/reportdocumentswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reporteditpage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// Puts small recording widgets in place of the image and report pages of a real MainWindow, then
// clicks menu buttons, emits signals and closes the window. A test sets the answers a page will
// give, acts, and reads the call counters together with the stack's index, the current page and
// the checked button. The pages' methods are slots, so they can be called by name on a plain
// QWidget. Stack builds this arrangement; two tests use the real pages instead. The stored window
// size and the signal singletons are shared by the tests.
class ImagePageDouble : public QWidget
{
    Q_OBJECT

public:
    bool allowClose = true;
    // The answer for closing the program, read by canLeavePage(). allowClose is the answer for
    // changing to another page, read by closeImages(), so a test can refuse one and allow the
    // other.
    bool allowLeave = true;
    int closeAsked = 0;
    int leaveAsked = 0;
    int reloads = 0;

public slots:
    bool closeImages()
    {
        ++closeAsked;
        return allowClose;
    }
    bool canLeavePage()
    {
        ++leaveAsked;
        return allowLeave;
    }
    void reloadImage() { ++reloads; }
};

class ReportPageDouble : public QWidget
{
    Q_OBJECT

public:
    bool modified = false;
    // In the close tests 0 cancels and keeps the window open, while 1 (saved) and 2 (not saved by
    // choice) both let it close.
    int answer = 1;
    int asked = 0;
    int refreshes = 0;

public slots:
    // Asked before confirmSaveReports(): as long as this is false, the close goes through without
    // a question and the counter stays at 0.
    bool hasModifiedReports() { return modified; }
    int confirmSaveReports()
    {
        ++asked;
        return answer;
    }
    void updateFileImages() { ++refreshes; }
};

// A page class of its own that offers none of the methods.
class SilentPage : public QWidget
{
    Q_OBJECT
};

namespace {

// Takes over the new page and deletes the old one, so pointers to the old page are dead after the
// call. The object name is carried over, so the new page is known by the same name.
void putPage(CoreWindow *core, int index, QWidget *page)
{
    QStackedWidget *stack = core->workWindow();
    QWidget *old = stack->widget(index);
    page->setObjectName(old->objectName());
    // removeWidget() takes the page out of the stack but does not delete it, hence the delete on
    // the next line.
    stack->removeWidget(old);
    delete old;
    stack->insertWidget(index, page);
    // Removing and inserting can shift the index a QStackedWidget shows, so it is set back to the
    // page the core holds as current.
    stack->setCurrentIndex(core->currentPage());
}

struct Stack
{
    std::unique_ptr<MainWindow> window;
    CoreWindow *core = nullptr;
    MenuWindow *menu = nullptr;
    // Created without a parent; the stack becomes the owner when putPage() inserts them in the
    // constructor.
    ImagePageDouble *image = new ImagePageDouble;
    ReportPageDouble *report = new ReportPageDouble;

    Stack()
    {
        ConfigInfo::instance()->setGeometry(QSize(1280, 720));
        window = std::make_unique<MainWindow>();
        core = window->coreWindow();
        menu = core->menuWindow();
        putPage(core, CoreWindow::ImageAnalysePageIndex, image);
        putPage(core, CoreWindow::ReportEditPageIndex, report);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(menu, name); }
};

TEST(PageStack, PlainPagesAtStartAndOutOfRangeIndices)
{
    Stack s;
    EXPECT_EQ(s.core->workWindow()->count(), 6);
    const char *names[] = {"fileManagerPage", "imageAnalysePage",   "videoAnalysePage",
                           "reportEditPage",  "imageAlgorithmPage", "taskAccountPage"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.core->workWindow()->widget(i)->objectName(), QString::fromLatin1(names[i]));
    EXPECT_EQ(s.core->currentPage(), 0);
    EXPECT_TRUE(s.button("btnFileManager")->isChecked());
    // The valid indices run from 0 to 5, so -1 and 6 are the nearest values outside. They are
    // ignored and not clamped to the first or last page.
    for (int index : {-1, 6}) {
        s.core->onCurrentIndexChanged(index);
        EXPECT_EQ(s.core->currentPage(), 0);
        EXPECT_EQ(s.core->workWindow()->currentIndex(), 0);
    }
}

TEST(PageStack, PicturesAskedForAnalysisBringThePicturePageToTheFront)
{
    // The window is built by hand because Stack would replace the image page, and the real one is
    // wanted here.
    ConfigInfo::instance()->setGeometry(QSize(1280, 720));
    MainWindow window;
    CoreWindow *core = window.coreWindow();
    EXPECT_NE(qobject_cast<ImageAnalysePage *>(core->workWindow()->widget(CoreWindow::ImageAnalysePageIndex)), nullptr);
    struct Request
    {
        const char *name;
        std::function<void()> send;
    };
    const Request requests[] = {
        // Unregistered uids: the page opens nothing and warns about nothing.
        {"single", [] { emit ImageManagement::instance()->sigImageSingleAnalysis(QString(), false); }},
        {"batch", [] { emit ImageManagement::instance()->sigImageBatchAnalysis(QStringList()); }},
    };
    for (const Request &r : requests) {
        SCOPED_TRACE(r.name);
        // Going back to the file manager before each request makes the switch visible; otherwise
        // the second request would find the picture page already in front.
        core->onCurrentIndexChanged(CoreWindow::FileManagerPageIndex);
        ASSERT_EQ(core->currentPage(), CoreWindow::FileManagerPageIndex);
        r.send();
        // Checked straight after the signal without waiting, so the switch has to happen while the
        // signal is being delivered.
        EXPECT_EQ(core->currentPage(), CoreWindow::ImageAnalysePageIndex);
        EXPECT_EQ(core->workWindow()->currentIndex(), CoreWindow::ImageAnalysePageIndex);
        EXPECT_TRUE(child<QPushButton>(core->menuWindow(), "btnImageAnalyse")->isChecked());
    }
}

TEST(PageStack, CancelledImageCloseKeepsThePage)
{
    Stack s;
    s.button("btnImageAnalyse")->click();
    ASSERT_EQ(s.core->currentPage(), 1);
    s.image->allowClose = false;
    // Leaving the image page from the menu asks closeImages() first. On a refusal the page, the
    // stack and the checked button must all stay, although another button was clicked.
    s.button("btnFileManager")->click();
    EXPECT_EQ(s.image->closeAsked, 1);
    EXPECT_EQ(s.core->currentPage(), 1);
    EXPECT_EQ(s.core->workWindow()->currentIndex(), 1);
    EXPECT_TRUE(s.button("btnImageAnalyse")->isChecked());

    s.image->allowClose = true;
    // The same click goes through once the page agrees, so the refusal left nothing blocked.
    s.button("btnFileManager")->click();
    EXPECT_EQ(s.core->currentPage(), 0);
}

TEST(PageStack, ReloadOnlyWhenEnteredFromTheMenu)
{
    Stack s;
    s.button("btnImageAnalyse")->click();
    EXPECT_EQ(s.image->reloads, 1);
    s.button("btnImageAnalyse")->click(); // already current: nothing
    EXPECT_EQ(s.image->reloads, 1);
    s.button("btnFileManager")->click();
    // A dropped picture leads to the page without a reload.
    emit GlobalAttribute::instance()->sglDragJPGFileInApp(QStringLiteral("/data/a.jpg"));
    EXPECT_EQ(s.core->currentPage(), 1);
    EXPECT_EQ(s.image->reloads, 1);
    // The picture page is already in front here, so the request must not count as entering it from
    // the menu.
    s.menu->onImageSingleAnalysis(QStringLiteral("uid"));
    EXPECT_EQ(s.image->reloads, 1);
    // Back to the file manager first, so that the direct call below has a page to change.
    s.button("btnFileManager")->click();
    s.core->onToImageAnalyse(); // asks nobody
    EXPECT_EQ(s.core->currentPage(), 1);
    EXPECT_TRUE(s.button("btnImageAnalyse")->isChecked());
    EXPECT_EQ(s.image->reloads, 1);
}

TEST(PageStack, ReportPageRefreshesOnceWhenEnteredTwice)
{
    Stack s;
    s.button("btnReportEdit")->click();
    // The second click finds the page already current and does nothing, so the counter stays at 1.
    s.button("btnReportEdit")->click();
    EXPECT_EQ(s.report->refreshes, 1);
    EXPECT_EQ(s.core->workWindow()->currentIndex(), 3);
}

TEST(CloseGuard, CancelledQuestionsKeepTheWindowOpen)
{
    const struct
    {
        const char *name;
        int page;
        // Matters in the rows for page 1 alone, because the image page is asked only while it is
        // shown.
        bool allowLeave;
        bool modified;
        int answer;
        bool closes;
    } cases[] = {
        {"image page cancels", 1, false, false, 1, false},
        {"report editor cancels", 2, true, true, 0, false},
        {"report editor cancels after the image page agreed", 1, true, true, 0, false},
        {"report saved", 2, true, true, 1, true},
        {"report not saved by choice", 2, true, true, 2, true},
        {"nothing modified", 2, true, false, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each row, since some rows close it and the counters must start at 0.
        Stack s;
        s.core->onCurrentIndexChanged(c.page);
        s.image->allowLeave = c.allowLeave;
        s.report->modified = c.modified;
        s.report->answer = c.answer;
        QSignalSpy closing(s.core, &CoreWindow::sglCloseMainWindow);

        s.button("btnExit")->click();
        EXPECT_EQ(s.window->isVisible(), !c.closes);
        EXPECT_EQ(closing.count(), c.closes ? 1 : 0);
        EXPECT_EQ(s.image->leaveAsked, c.page == 1 ? 1 : 0) << "the image page is asked only when shown";
        // The report is asked after the image page. In the first row that page refuses, so the
        // report's turn does not come.
        EXPECT_EQ(s.report->asked, c.modified && c.allowLeave ? 1 : 0);
        if (!c.closes && c.modified) {
            // The report editor stays shown; the menu still marks the page.
            EXPECT_EQ(s.core->workWindow()->currentIndex(), 3);
            // With page 1 current and the report cancelled, the stack shows index 3 while
            // currentPage() is still 1, so the two values differ on purpose.
            EXPECT_EQ(s.core->currentPage(), c.page);
        }
    }
}

TEST(CloseGuard, CloseFromOutsideTheMenuBarIsGuardedToo)
{
    Stack s;
    s.core->onCurrentIndexChanged(1);
    s.image->allowLeave = false;
    // close() returns false when the close event is refused, so the guard also covers a close that
    // did not start at the exit button.
    EXPECT_FALSE(s.window->close());
    EXPECT_TRUE(s.window->isVisible());
    EXPECT_EQ(s.image->leaveAsked, 1);

    s.image->allowLeave = true;
    s.window->close();
    EXPECT_FALSE(s.window->isVisible());
}

TEST(CloseGuard, APageWithoutTheMethodsNeverLetsWorkGo)
{
    Stack s;
    putPage(s.core, CoreWindow::ReportEditPageIndex, new SilentPage);
    // A call that cannot be made counts as a refusal: the window stays open and the report page is
    // brought to the front.
    s.button("btnExit")->click();
    EXPECT_TRUE(s.window->isVisible());
    EXPECT_EQ(s.core->workWindow()->currentIndex(), 3);
}

TEST(MenuBarDrag, MovesAndMaximisesTheWindow)
{
    Stack s;
    QSignalSpy moved(s.core, &CoreWindow::sglMoveMainWindow);
    const QPoint start = s.window->pos();
    // Press at (600, 10) and move to (640, 30): the signal carries the difference (40, 20), and
    // the window's position shifts by the same amount.
    sendMouse(s.core, QEvent::MouseButtonPress, QPoint(600, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(s.core, QEvent::MouseMove, QPoint(640, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(s.core, QEvent::MouseButtonRelease, QPoint(640, 30), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(40, 20));
    EXPECT_EQ(s.window->pos(), start + QPoint(40, 20));

    // Below the menu bar nothing moves.
    sendMouse(s.core, QEvent::MouseButtonPress, QPoint(600, 200), Qt::LeftButton, Qt::LeftButton);
    sendMouse(s.core, QEvent::MouseMove, QPoint(650, 260), Qt::NoButton, Qt::LeftButton);
    sendMouse(s.core, QEvent::MouseButtonRelease, QPoint(650, 260), Qt::LeftButton, Qt::NoButton);
    // The count is still the 1 from the first drag. The press at y = 200 lies below the bar, so
    // the move after it is not taken as a drag.
    EXPECT_EQ(moved.count(), 1);

    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(600, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(s.core, &twice);
    // The double click in the bar takes the same way as the maximise button, whose checked state
    // has to follow.
    EXPECT_TRUE(s.window->isMaximised());
    EXPECT_TRUE(s.button("btnMax")->isChecked());
}

} // namespace

#include "test_pagestack.moc"

TEST(PageStack, AReportRequestOpensTheReportPageAsAClickWould)
{
    Stack s;
    // An empty list is enough: the request itself opens the page, and the refresh below is counted
    // once, as for a click.
    emit ImageManagement::instance()->sigImageReport(QStringList());
    EXPECT_EQ(s.core->workWindow()->currentIndex(), 3);
    EXPECT_EQ(s.core->currentPage(), 3);
    EXPECT_TRUE(s.button("btnReportEdit")->isChecked());
    EXPECT_EQ(s.report->refreshes, 1);
}

TEST(CloseGuard, TheReportPageAsksAboutItsModifiedReportAndCancelKeepsTheProgram)
{
    ConfigInfo::instance()->setGeometry(QSize(1280, 720));
    MainWindow window;
    CoreWindow *core = window.coreWindow();
    auto *page = qobject_cast<ReportEditPage *>(core->workWindow()->widget(CoreWindow::ReportEditPageIndex));
    ASSERT_NE(page, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The real page gets its first document some time after it is shown. Without this wait first()
    // below could be called on an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->documentsWidget()->documentWidgets().isEmpty(); }, 30000));
    EXPECT_FALSE(page->hasModifiedReports());
    page->documentsWidget()->documentWidgets().first()->reportDocument()->setModified(true);
    ASSERT_TRUE(page->hasModifiedReports());

    // Cancel comes first because it leaves the report modified and the window open, so the second
    // round has the same question to answer.
    for (const char *answer : {"btnCTBCancel", "btnCTBUnSave"}) {
        SCOPED_TRACE(answer);
        QStringList seen;
        QTimer poll;
        // requestClose() does not return until the question is answered, so a timer presses the
        // button from within the box's event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.append(box->objectName());
            // A box without the wanted button is rejected, so an unexpected one cannot hang the
            // test; its name in the list then fails the comparison.
            if (auto *button = box->findChild<QPushButton *>(QString::fromLatin1(answer)))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        });
        poll.start(5);
        const bool closed = core->requestClose();
        poll.stop();
        EXPECT_EQ(seen, QStringList({"CustomCloseBox"}));
        // The report page is shown while the question is asked.
        EXPECT_EQ(core->workWindow()->currentIndex(), 3);
        // QByteArray compares the characters and not the pointers. Only the choice not to save
        // lets the close go on.
        EXPECT_EQ(closed, QByteArray(answer) == "btnCTBUnSave");
    }
}

TEST(PageStack, APictureToAnalyseOpensTheImagePageWithoutAReload)
{
    Stack s;
    // Starts from the report page, set directly and not by a click, so the image page has not been
    // entered and its reload count is still 0.
    s.core->onCurrentIndexChanged(CoreWindow::ReportEditPageIndex);
    emit ImageManagement::instance()->sigImageSingleAnalysis(QStringLiteral("uid"), false);
    EXPECT_EQ(s.core->currentPage(), 1);
    EXPECT_EQ(s.core->workWindow()->currentIndex(), 1);
    EXPECT_TRUE(s.button("btnImageAnalyse")->isChecked());
    EXPECT_EQ(s.image->reloads, 0) << "the page opens the picture itself";
}
