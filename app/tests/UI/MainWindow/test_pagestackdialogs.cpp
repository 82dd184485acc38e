// The page stack's dialogs in the whole window: the help page from the menu
// bar, the update check from the help page, the login area, and what starts
// by itself once the window is shown (the automatic update check and login).

#include "helptestsupport.h"
#include "waitfor.h"
#include "peerserver.h"
#include "uitestsupport.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/standingrecords.h"
#include "Common/Core/globalattribute.h"
#include "Common/Net/updatecheck.h"
#include "Database/tableupdatesetting.h"
#include "Database/tableuserinfo.h"
#include "UI/Common/imagetrendlauncher.h"
#include "UI/Common/reportwizardlauncher.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/FileManage/pageitem.h"
#include "UI/FileManage/reportwizarddlg.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"
#include "UI/HelpPage/checkupdatedialog.h"
#include "UI/HelpPage/helppage.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/logindialog.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs a real MainWindow against a test peer that plays the cloud and update server, then checks
// what the user sees and which requests the peer received. The fixture puts the peer, the stored
// settings and the remembered accounts into a known state. A test then changes what it needs,
// builds the window and, where start-up work or clicks matter, shows it. The cloud client,
// translator and dialog launchers are process-wide, so what one test leaves in them would reach
// the next. The launcher tests at the end drive blocking dialogs from a timer queued before the
// call.
constexpr int kWait = 30000;

// Raises the third number of the local version by one, so the peer's package is newer whatever
// version is built: "2.3.9" gives "2.3.10". The local version must have at least three dotted
// parts, since at(2) is read unchecked; a fourth part would be dropped.
QString newerVersion()
{
    const QStringList parts = UpdateCheck::localVersion().split(QLatin1Char('.'));
    return QStringLiteral("%1.%2.%3").arg(parts.at(0), parts.at(1)).arg(parts.at(2).toInt() + 1);
}

// Shared set-up for the window tests. SetUp leaves both automatic features off and no account
// remembered, so a test that wants start-up work must switch it on before it shows the window.
class PageStackDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // testPeer() without checking it again. TearDown still runs.
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        // Set after reset(), so that it survives. With this package on offer, any update check
        // that runs has something to find.
        ASSERT_TRUE(testPeer()->setState(
            {{QStringLiteral("package"),
              QJsonObject{{QStringLiteral("packageVersion"), newerVersion()},
                          {QStringLiteral("commentEnglish"), QStringLiteral("Bug fixes")},
                          {QStringLiteral("url"), QStringLiteral("setup.bin")}}}}));
        TableUpdateSetting::setAutoUpdate(0);
        // The rows are deleted first and then loaded again, so that the list read through
        // getUserInfoList() matches the emptied table. The same pairing follows the other changes
        // to the rows in this fixture.
        ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
        ASSERT_TRUE(TableUserInfo::loadData());
    }
    void TearDown() override
    {
        // The window goes before the log-out, so no window is left to react to it. After this,
        // core and menu must not be used.
        window.reset();
        // The client is a single instance that outlives the test; a login left standing would make
        // the next test start logged in.
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
        TableUpdateSetting::setAutoUpdate(0);
        TableUserInfo::deleteAllUserInfo();
        TableUserInfo::loadData();
    }

    // Only constructs the window; nothing is shown and no events are processed. Tests rely on that
    // gap to look at the state before the start-up work, and the launcher tests need no more than
    // this.
    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        core = window->coreWindow();
        menu = core->menuWindow();
    }
    void showWindow()
    {
        window->show();
        // The assertion leaves only this helper, not the calling test, which goes on after a
        // failure here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The start-up work runs from the event loop after the show.
        QApplication::processEvents();
    }
    // Stores the peer's account with both flags set, which is what the automatic login needs. The
    // password is a parameter so that a test can also store a wrong one. Call it before
    // showWindow(), because the start-up work reads the remembered account.
    static void rememberAutoLogin(const QString &password)
    {
        UserInfoData row;
        row.user_name = kPeerAccount;
        row.user_password = password;
        row.is_remember_password = true;
        row.is_auto_login = true;
        ASSERT_TRUE(TableUserInfo::addUserInfo(row));
        ASSERT_TRUE(TableUserInfo::loadData());
    }
    // The place a dialog should take: the main window's position plus half of the size left over
    // in the core window. With the main window at (100, 50), a core window of 1200 x 800 and a
    // dialog of 400 x 300 this is (500, 300). A dialog larger than the core window gives a
    // negative offset.
    QPoint centredOverMainWindow(const QWidget *dialog) const
    {
        const QPoint p = GlobalAttribute::instance()->getMainWindow()->pos();
        return {p.x() + (core->width() - dialog->width()) / 2, p.y() + (core->height() - dialog->height()) / 2};
    }

    std::unique_ptr<MainWindow> window;
    // Plain pointers obtained from window, valid only from makeWindow() until window is reset.
    CoreWindow *core = nullptr;
    MenuWindow *menu = nullptr;
};

TEST_F(PageStackDialogs, StartUpWorkWaitsUntilTheWindowIsShown)
{
    // Both automatic features are on before the window exists, so silence up to the show can only
    // mean that the work is waiting for it.
    TableUpdateSetting::setAutoUpdate(1);
    rememberAutoLogin(kPeerPassword);
    makeWindow();
    // Gives work queued by the constructor a chance to run; without this the empty request list
    // would prove nothing.
    QApplication::processEvents();
    EXPECT_TRUE(testPeer()->requests().isEmpty());
    EXPECT_FALSE(core->checkUpdateDialog()->isVisible());

    showWindow();
    // Logged in with the remembered account; the name shows in the menu bar.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return child(menu, "btnLogout")->isVisible(); }, kWait));
    // The button's text carries a trailing space after the account name.
    EXPECT_EQ(child<QPushButton>(menu, "btnLogout")->text(), kPeerAccount + QLatin1Char(' '));
    EXPECT_FALSE(child(menu, "btnLogin")->isVisible());
    EXPECT_TRUE(QivraOss::instance()->isLogin());
    // The silent check found a newer package and shows itself.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return core->checkUpdateDialog()->isVisible(); }, kWait));
    EXPECT_EQ(core->checkUpdateDialog()->currentPage(), CheckUpdateDialog::FindNewVersionPage);
    EXPECT_EQ(core->checkUpdateDialog()->pos(), centredOverMainWindow(core->checkUpdateDialog()));
    // Exactly one request each: a second one would mean that the start-up work ran twice.
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/member/login")).size(), 1);
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/package/pc/update")).size(), 1);

    // The login also filled the cloud view of the task and ledger page.
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/list")).size(), 1);

    // Showing the window again starts nothing new.
    const int before = testPeer()->requests().size();
    // Hiding and showing sends the window a second show event, which would repeat the start-up
    // work if it hung on each show instead of the first.
    window->hide();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(testPeer()->requests().size(), before);
}

TEST_F(PageStackDialogs, EveryLoginReachesTheTaskPageOnceAndTheFirstBuildsIt)
{
    StandingWithSVSeries ledger;
    ledger.standingId = QStringLiteral("1700000000001");
    ledger.name = QStringLiteral("Substation north");
    ledger.date = 1694059200000LL;
    ASSERT_TRUE(testPeer()->setState({{QStringLiteral("cloud_standings"), QJsonArray{standingToJsonText(ledger)}}}));
    makeWindow();
    showWindow();
    // The page is built on demand. Were it already there, the check after the login could not tell
    // that the login built it.
    ASSERT_FALSE(core->isPageBuilt(CoreWindow::TaskAccountPageIndex));

    // The login returns 0 on success. The page, its request and its rows are checked straight
    // afterwards without waiting, so they must be finished by the time login() returns.
    ASSERT_EQ(QivraOss::instance()->login(kPeerAccount, kPeerPassword), 0);
    ASSERT_TRUE(core->isPageBuilt(CoreWindow::TaskAccountPageIndex));
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/list")).size(), 1);
    // The same table pointer is used again after the second login, so the page must be kept then
    // and not built anew.
    auto *ledgers = child<QTableWidget>(core->workWindow()->widget(CoreWindow::TaskAccountPageIndex),
                                        "tableWidgetStanding");
    ASSERT_EQ(ledgers->rowCount(), 1);
    ASSERT_NE(ledgers->item(0, 1), nullptr);
    EXPECT_EQ(ledgers->item(0, 1)->text(), ledger.name);

    // The next login asks once more, not twice.
    ASSERT_EQ(QivraOss::instance()->logout(), 0);
    // The new name makes the refresh visible: a table still holding the old row would show
    // "Substation north".
    ledger.name = QStringLiteral("Substation south");
    ASSERT_TRUE(testPeer()->setState({{QStringLiteral("cloud_standings"), QJsonArray{standingToJsonText(ledger)}}}));
    ASSERT_EQ(QivraOss::instance()->login(kPeerAccount, kPeerPassword), 0);
    // The count covers both logins: one plus one. Three would mean that the page was told twice
    // about the second login, for instance by a connection made again.
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/list")).size(), 2);
    ASSERT_EQ(ledgers->rowCount(), 1);
    EXPECT_EQ(ledgers->item(0, 1)->text(), ledger.name);
}

TEST_F(PageStackDialogs, NothingIsAskedWithoutTheSettings)
{
    // Remembered without automatic login; the automatic check is off.
    UserInfoData row;
    // Unlike rememberAutoLogin(), this row leaves is_auto_login at its default, so the stored
    // password alone must not cause a login.
    row.user_name = kPeerAccount;
    row.user_password = kPeerPassword;
    row.is_remember_password = true;
    ASSERT_TRUE(TableUserInfo::addUserInfo(row));
    ASSERT_TRUE(TableUserInfo::loadData());
    makeWindow();
    showWindow();
    // A second round of events after the one in showWindow(), so that work queued during the first
    // would also be noticed.
    QApplication::processEvents();
    EXPECT_TRUE(testPeer()->requests().isEmpty());
    EXPECT_TRUE(child(core->checkUpdateDialog(), "btnCancelCheck")->isEnabled()); // no check started
    EXPECT_TRUE(child(menu, "btnLogin")->isVisible());
}

TEST_F(PageStackDialogs, FailedAutomaticLoginStaysLoggedOut)
{
    rememberAutoLogin(QStringLiteral("not the password"));
    makeWindow();
    showWindow();
    QApplication::processEvents();
    // One attempt reaches the peer and is refused; the count also rules out a retry.
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/member/login")).size(), 1);
    EXPECT_TRUE(child(menu, "btnLogin")->isVisible());
    EXPECT_FALSE(child(menu, "btnLogout")->isVisible());
    EXPECT_FALSE(QivraOss::instance()->isLogin());
    // The remembered row stays.
    EXPECT_EQ(TableUserInfo::getUserInfoList().size(), 1);
}

TEST_F(PageStackDialogs, HelpPageAndTheUpdateCheckFromIt)
{
    makeWindow();
    showWindow();
    HelpPage *help = core->helpPage();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), core);
    // The help page exists as soon as the window does and is only shown and hidden, which is why
    // the same pointer serves for both visits below.
    EXPECT_FALSE(help->isVisible());

    // The click returns while the page is open, so the page must be modal without blocking in a
    // loop of its own.
    QTest::mouseClick(child<QPushButton>(menu, "btnHelp"), Qt::LeftButton);
    ASSERT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), help);
    EXPECT_EQ(help->pos(), centredOverMainWindow(help));
    QTest::mouseClick(child<QPushButton>(help, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());

    QTest::mouseClick(child<QPushButton>(menu, "btnHelp"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(help, "hp_btnVersionUpdate"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(help, "hp_btnUpdate"), Qt::LeftButton);
    // The help page makes way for the update dialog, which would otherwise open beside another
    // modal dialog.
    EXPECT_FALSE(help->isVisible());
    CheckUpdateDialog *update = core->checkUpdateDialog();
    EXPECT_TRUE(update->isVisible());
    EXPECT_EQ(update->pos(), centredOverMainWindow(update));
    // The peer's answer arrives through the event loop, so the page is polled for up to kWait. The
    // cast gives both sides of the comparison the type int.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return update->currentPage(); }, static_cast<int>(CheckUpdateDialog::FindNewVersionPage), kWait));
    QTest::mouseClick(child<QPushButton>(update, "btnClose2"), Qt::LeftButton);
    EXPECT_FALSE(update->isVisible());
}

TEST_F(PageStackDialogs, LoginAreaLogsInAndOut)
{
    makeWindow();
    showWindow();
    LoginDialog *login = core->loginDialog();
    EXPECT_FALSE(login->isVisible());
    QTest::mouseClick(child<QPushButton>(menu, "btnLogin"), Qt::LeftButton);
    ASSERT_TRUE(login->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), login);

    child<QLineEdit>(login, "lp_LineEditAccount")->setText(kPeerAccount);
    child<QLineEdit>(login, "lp_LineEditPassword")->setText(kPeerPassword);
    // The login runs within the click: the dialog is closed and the menu bar updated when
    // mouseClick() returns, so nothing is polled here.
    QTest::mouseClick(child<QPushButton>(login, "lp_BtnLogin"), Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(child(menu, "btnLogout")->isVisible());
    EXPECT_EQ(child<QPushButton>(menu, "btnLogout")->text(), kPeerAccount + QLatin1Char(' '));

    // Confirmed log-out: the client logs out and the account is forgotten.
    menu->performLogout();
    EXPECT_FALSE(QivraOss::instance()->isLogin());
    const QList<PeerRequest> logout = testPeer()->requests(QStringLiteral("/qz/member/logout"));
    ASSERT_EQ(logout.size(), 1);
    // The whole form is compared, so any field besides the user name would fail.
    EXPECT_EQ(logout.first().formFields(),
              (QList<QPair<QString, QString>>{{QStringLiteral("username"), kPeerAccount}}));
    // Reads the table again, so the empty list shows that the stored row is gone and not just a
    // copy in memory.
    ASSERT_TRUE(TableUserInfo::loadData());
    EXPECT_TRUE(TableUserInfo::getUserInfoList().isEmpty());
    EXPECT_TRUE(child(menu, "btnLogin")->isVisible());

    // A page that needs a login asks through the cloud client.
    emit QivraOss::instance()->sigShowLoginDialog();
    EXPECT_TRUE(login->isVisible());
    QTest::mouseClick(child<QPushButton>(login, "btnLoginClose"), Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());
}

// Needs no window and no peer, hence a plain test outside the fixture. Of the 21 editions from 0
// to 20, the six listed must report no login and the other fifteen must report one; edition 9, for
// example, makes without false and so expects true.
TEST(MenuWindowEditions, AutomaticLoginOnlyWhereThereIsALogin)
{
    for (int edition = 0; edition <= 20; ++edition) {
        const bool without = edition == 8 || edition == 10 || edition == 14 || edition == 15
                             || edition == 16 || edition == 19;
        EXPECT_EQ(MenuWindow::editionHasLogin(edition), !without) << edition;
    }
}

} // namespace

// Other pages open the temperature trend through the launcher the core window
// installs: a modal trend dialog made per use, gone when it closes.
TEST_F(PageStackDialogs, TheWindowInstallsTheTrendDialogForOtherPages)
{
    // Also shows that windows of earlier tests took their launcher with them. The -1 is distinct
    // from QDialog::Rejected, which is 0, so callers can tell a missing launcher from a closed
    // dialog.
    EXPECT_EQ(ImageTrendLauncher::run({}), -1) << "nothing installed without a window";
    makeWindow();
    ASSERT_TRUE(ImageTrendLauncher::isAvailable());

    QString shownClass;
    bool modal = false;
    // run() blocks until the dialog closes, so the timer has to be queued first; it fires inside
    // the dialog's own event loop. The results go into locals and are checked after run() returns.
    QTimer::singleShot(0, [&]() {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // Without an active modal dialog, whatever dialog is visible is rejected, so that
            // run() can return and the test fails on its checks instead of hanging.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *open = qobject_cast<QDialog *>(widget); open && open->isVisible())
                    open->reject();
            return;
        }
        shownClass = QString::fromLatin1(dialog->metaObject()->className());
        modal = dialog->isModal() && dialog->parentWidget() == nullptr;
        QTest::mouseClick(child<QPushButton>(dialog, "btnCloseTrend"), Qt::LeftButton);
    });
    // The picture need not exist for the dialog to open. Closing it with its button counts as
    // rejected.
    EXPECT_EQ(ImageTrendLauncher::run({QStringLiteral("/nowhere/IRI_1.jpg")}), QDialog::Rejected);
    EXPECT_EQ(shownClass, QStringLiteral("ImageTrendDialog"));
    EXPECT_TRUE(modal) << "a modal dialog without a parent";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    window.reset();
    EXPECT_FALSE(ImageTrendLauncher::isAvailable());
}

// The wizard's tiles of the built-in templates show their pages drawn in the program's language
// after a language change, as template management draws them, not the pictures stored with
// them; the cover's title is the catalogue's.
TEST_F(PageStackDialogs, TheWizardsBuiltInTilesFollowTheLanguage)
{
    makeWindow();
    const struct
    {
        const char *language;
        QString coverTitle; // the catalogue's "REPORT_TEMPLATE_COVER_TITLE"
    } rows[] = {
        {"schinese", QStringLiteral("红外检测报告")},
        {"german", QStringLiteral("Infrarot-Prüfbericht")},
    };
    // Brings both sides to one pixel format, because images of different formats do not compare
    // equal even when they look the same.
    auto image = [](const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    QImage previous;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        Translator::instance()->changeLanguage(QString::fromLatin1(row.language));
        // Manager and cover are fetched after the language change in each round, so no pointer
        // from the previous language is used.
        ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
        const QivraReportPageTemplate *cover = manager->defaultCoverTemplate();
        ASSERT_NE(cover, nullptr);
        ASSERT_FALSE(cover->isRemovable());
        // The tile's text source: the built-in cover's title element.
        QStringList titles;
        // Collects the text of each title element in the cover's JSON. Contents that do not parse
        // give an empty list, and the check below then fails.
        for (const QJsonValue &e : QJsonDocument::fromJson(cover->contents())
                                       .object()
                                       .value(QStringLiteral("report_elements"))
                                       .toArray())
            if (e.toObject().value(QStringLiteral("element_type")).toString() == QStringLiteral("Title"))
                titles << e.toObject().value(QStringLiteral("text")).toString();
        EXPECT_TRUE(titles.contains(row.coverTitle)) << titles.join(QLatin1Char('|')).toStdString();

        QMap<QString, QImage> tiles;
        QTimer::singleShot(0, [&]() {
            auto *wizard = qobject_cast<ReportWizardDlg *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            // The tiles' pictures are copied out by template id while the wizard is open, as they
            // are compared only after it has closed.
            for (PageItem *item : wizard->findChildren<PageItem *>()) {
                auto *page = item->findChild<QLabel *>(QStringLiteral("lab_Page"));
                tiles.insert(item->templateId(), image(page->pixmap(Qt::ReturnByValue)));
            }
            // The saved pictures are for looking at; the results of saving are ignored, so an
            // unwritable folder does not fail the test.
            const QString dir = QStringLiteral(FERVISTA_UI_ARTEFACT_DIR);
            QDir().mkpath(dir);
            wizard->grab().save(dir + QStringLiteral("/wizard_tiles_%1.png").arg(QLatin1String(row.language)));
            ReportTemplatePageItem::tilePicture(cover).save(
                dir + QStringLiteral("/wizard_cover_%1.png").arg(QLatin1String(row.language)));
            wizard->onCloseButtonClicked();
        });
        QString coverId, contentId;
        EXPECT_EQ(ReportWizardLauncher::run({QStringLiteral("uid-1")}, coverId, contentId, nullptr),
                  QDialog::Rejected);
        ASSERT_TRUE(tiles.contains(cover->templateId()));
        const QImage shown = tiles.value(cover->templateId());
        // Pixels are compared exactly, so height and smoothing must match what the wizard uses for
        // its tiles. Changing the tile height there means changing 190 here.
        EXPECT_EQ(shown, image(ReportTemplatePageItem::tilePicture(cover).scaledToHeight(190, Qt::SmoothTransformation)))
            << "the page drawn in the language";
        EXPECT_NE(shown, image(cover->thumbnail().scaledToHeight(190, Qt::SmoothTransformation)))
            << "the stored picture";
        for (const QivraReportPageTemplate *content : manager->contentTemplates()) {
            // Removable templates are not built in and are skipped. For a built-in one without a
            // tile, value() gives a null image, which differs from the drawn page and fails.
            if (!content->isRemovable()) {
                EXPECT_EQ(tiles.value(content->templateId()),
                          image(ReportTemplatePageItem::tilePicture(content).scaledToHeight(190, Qt::SmoothTransformation)))
                    << content->templateName().toStdString();
            }
        }
        // In the first round previous is a null image, so this holds trivially; the real
        // comparison is German against Chinese.
        EXPECT_NE(shown, previous) << "another language, another picture";
        previous = shown;
    }
    // The translator outlives the test, so the language is put back for those that follow.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// The task view runs the file manager's quick report wizard through the
// launcher the core window installs: the wizard gets the uids, the template ids
// and the parent, and hands its template choice back.
TEST_F(PageStackDialogs, TheWindowInstallsTheQuickReportWizardForOtherPages)
{
    // Ids that match no template. They show first that a missing launcher leaves the arguments
    // alone, and later that the wizard replaces them.
    QString cover = QStringLiteral("no such cover");
    QString content = QStringLiteral("no such content");
    EXPECT_EQ(ReportWizardLauncher::run({}, cover, content, nullptr), -1) << "nothing installed without a window";
    EXPECT_EQ(cover, QStringLiteral("no such cover"));
    makeWindow();
    ASSERT_TRUE(ReportWizardLauncher::isAvailable());

    QWidget owner;
    QStringList shownUids;
    QWidget *shownParent = nullptr;
    // A different marker from the ids above: if the timer never reached the wizard, cover could
    // not equal chosenCover by accident.
    QString chosenCover = QStringLiteral("unset");
    QString chosenContent = QStringLiteral("unset");
    QTimer::singleShot(0, [&]() {
        auto *wizard = qobject_cast<ReportWizardDlg *>(QApplication::activeModalWidget());
        if (!wizard) {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *open = qobject_cast<QDialog *>(widget); open && open->isVisible())
                    open->reject();
            return;
        }
        // Read while the wizard is open, since nothing here keeps it after run() returns.
        shownUids = wizard->imageIds();
        shownParent = wizard->parentWidget();
        wizard->getTemplateIds(chosenCover, chosenContent);
        wizard->onCloseButtonClicked();
    });
    const QStringList uids = {QStringLiteral("uid-1"), QStringLiteral("uid-2")};
    EXPECT_EQ(ReportWizardLauncher::run(uids, cover, content, &owner), QDialog::Rejected);
    EXPECT_EQ(shownUids, uids);
    EXPECT_EQ(shownParent, &owner);
    // The ids are handed back even though the wizard was closed and not accepted.
    EXPECT_EQ(cover, chosenCover) << "unknown ids give way to the wizard's own choice";
    EXPECT_EQ(content, chosenContent);
    EXPECT_NE(cover, QStringLiteral("no such cover"));

    window.reset();
    EXPECT_FALSE(ReportWizardLauncher::isAvailable());
}
