// The cloud login dialog against the loopback peer: success, a wrong
// password and a silent server, the remembered account and its protection.

#include "helptestsupport.h"
#include "peerserver.h"
#include "uitestsupport.h"

#include "Common/Core/translator.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Database/databaseconnection.h"
#include "Database/tableuserinfo.h"
#include "UI/MainWindow/logindialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

// Drives a LoginDialog with clicks and key presses against a test peer, then looks at the signals
// it emitted, its warning line and the rows in the UserInfo table. The client, the peer and the
// table outlive a single test, so the fixture resets them before each one and logs out and empties
// the table afterwards. Rows a dialog should start from are stored and loaded before that dialog
// is made. Stored rows are read by direct SQL, which shows a password as it lies in the table,
// while TableUserInfo gives it back in readable form.
struct StoredRow
{
    QString name;
    QString password; // as it is in the table
    bool remember = false;
    bool autoLogin = false;
};

QList<StoredRow> storedRows()
{
    QList<StoredRow> rows;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    // A failed query returns the same empty list as an empty table. Callers assert the row count
    // before they use first(), so either case stops them there.
    if (!query.exec(QStringLiteral(
            "SELECT user_name, user_password, is_remember_password, is_auto_login FROM UserInfo")))
        return rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt() != 0,
                     query.value(3).toInt() != 0});
    return rows;
}

// The ASSERT macros need a function returning void, and a failure here ends only this helper, not
// the calling test.
void remember(const QString &name, const QString &password, bool rememberPassword, bool autoLogin)
{
    UserInfoData row;
    row.user_name = name;
    row.user_password = password;
    row.is_remember_password = rememberPassword;
    row.is_auto_login = autoLogin;
    ASSERT_TRUE(TableUserInfo::addUserInfo(row));
    // The insert goes to the database; loading again brings the list held by TableUserInfo into
    // line before a dialog is made.
    ASSERT_TRUE(TableUserInfo::loadData());
}

class LoginDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use
        // testPeer() without checking it again.
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        QivraOss::instance()->setServer(testPeer()->address());
        QivraOss::setRequestTimeouts(3000, 30000);
        ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
        ASSERT_TRUE(TableUserInfo::loadData());
    }
    void TearDown() override
    {
        // The time-out case shortens the limits, and a failed ASSERT there leaves before its own
        // line that restores them.
        QivraOss::setRequestTimeouts(3000, 30000);
        // The client is a single shared instance, so a login left open would carry over into the
        // next test.
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
        TableUserInfo::deleteAllUserInfo();
        TableUserInfo::loadData();
    }

    struct Dialog
    {
        LoginDialog dialog;
        // Both signals write to one list, so their order can be checked as well as their number,
        // which two separate spies would not show.
        QStringList emitted;

        Dialog()
        {
            // The connections are made before show(), so that nothing emitted while showing is
            // missed. The lambdas hold this, so the struct has to stay where it was made.
            QObject::connect(&dialog, &LoginDialog::sglDoHideLoginDialog, &dialog,
                             [this]() { emitted << QStringLiteral("hide"); });
            QObject::connect(&dialog, &LoginDialog::sglLoginSuccess, &dialog,
                             [this](QString name) { emitted << QStringLiteral("success ") + name; });
            dialog.show();
        }
        QLineEdit *account() { return child<QLineEdit>(&dialog, "lp_LineEditAccount"); }
        QLineEdit *password() { return child<QLineEdit>(&dialog, "lp_LineEditPassword"); }
        QCheckBox *rememberBox() { return child<QCheckBox>(&dialog, "lp_CheckBoxRememberPassword"); }
        QCheckBox *autoBox() { return child<QCheckBox>(&dialog, "lp_CheckBoxAutoLogin"); }
        QLabel *warning() { return child<QLabel>(&dialog, "lp_LabelWarning"); }
        QPushButton *login() { return child<QPushButton>(&dialog, "lp_BtnLogin"); }
    };
};

TEST_F(LoginDialogTest, SuccessWrongPasswordAndTimeOut)
{
    const struct
    {
        const char *name;
        // The wrong password contains &, =, +, a space and %, characters with a meaning of their
        // own in URL-encoded data.
        QString password;
        bool silentServer;
        const char *warning; // null: the login succeeds
    } cases[] = {
        {"success", kPeerPassword, false, nullptr},
        {"wrong password", QStringLiteral("p&ss=w+rd %2"), false, "Username or password is incorrect!"},
        {"time-out", kPeerPassword, true, "The server cannot be connected!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The success case leaves the client logged in, and the later cases expect isLogin() to be
        // false after they fail.
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
        ASSERT_TRUE(testPeer()->reset());
        // An account remembered before: a failed login leaves it alone.
        ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
        remember(QStringLiteral("earlier@example.com"), QStringLiteral("old"), true, false);
        if (c.silentServer) {
            ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/member/login"), QStringLiteral("slow")));
            // Lowering the first limit from 3000 to 600 ends the silent case sooner.
            QivraOss::setRequestTimeouts(600, 30000);
        }

        Dialog d;
        d.account()->setText(kPeerAccount);
        d.password()->setText(c.password);
        d.rememberBox()->setChecked(true);
        d.autoBox()->setChecked(true);
        // While the request waits, the button takes no second click.
        bool enabledWhileWaiting = true;
        // The timer has to be started before the click, which returns only when the login attempt
        // is over, so the lambda runs while the click is still being handled. The flag starts as
        // true, so a timer that never fires fails the check too.
        QTimer::singleShot(50, &d.dialog, [&]() { enabledWhileWaiting = d.login()->isEnabled(); });
        QTest::mouseClick(d.login(), Qt::LeftButton);
        EXPECT_TRUE(d.login()->isEnabled());
        // Only a silent server is sure to keep the request waiting when the timer fires; a quick
        // answer may have ended it by then.
        if (c.silentServer) {
            EXPECT_FALSE(enabledWhileWaiting);
        }

        ASSERT_EQ(testPeer()->requests(QStringLiteral("/qz/member/login")).size(), 1);
        const QList<StoredRow> rows = storedRows();
        // One row is expected either way: success replaces the earlier account with the new one,
        // and failure leaves the earlier one alone.
        ASSERT_EQ(rows.size(), 1);
        if (!c.warning) {
            // The request to hide comes before the success signal, and comparing whole lists
            // checks that order.
            EXPECT_EQ(d.emitted, (QStringList{QStringLiteral("hide"), QStringLiteral("success ") + kPeerAccount}));
            EXPECT_TRUE(d.warning()->text().isEmpty());
            EXPECT_TRUE(QivraOss::instance()->isLogin());
            EXPECT_EQ(QivraOss::instance()->userName(), kPeerAccount);
            EXPECT_EQ(rows.first().name, kPeerAccount);
            EXPECT_TRUE(rows.first().remember);
            EXPECT_TRUE(rows.first().autoLogin);
            // The table holds the password only in protected form.
            EXPECT_FALSE(rows.first().password.isEmpty());
            EXPECT_FALSE(rows.first().password.contains(kPeerPassword));
            ASSERT_TRUE(TableUserInfo::loadData());
            // The other half of the protection: after a fresh load the stored form must turn back
            // into the password that was typed.
            EXPECT_EQ(TableUserInfo::getUserInfoList().first().user_password, kPeerPassword);
        } else {
            EXPECT_TRUE(d.emitted.isEmpty());
            EXPECT_TRUE(d.warning()->isVisible());
            EXPECT_EQ(d.warning()->text(), QString::fromLatin1(c.warning));
            EXPECT_FALSE(QivraOss::instance()->isLogin());
            // Both boxes were ticked, yet a refused or unanswered login stores nothing.
            EXPECT_EQ(rows.first().name, QStringLiteral("earlier@example.com"));
            // The dialog stays as it was for another try.
            EXPECT_TRUE(d.dialog.isVisible());
            EXPECT_EQ(d.password()->text(), c.password);
        }
        QivraOss::setRequestTimeouts(3000, 30000);
    }
}

TEST_F(LoginDialogTest, EmptyFieldsAreRefusedWithoutARequest)
{
    Dialog d;
    EXPECT_FALSE(d.warning()->isVisible());
    QTest::mouseClick(d.login(), Qt::LeftButton);
    // With both fields empty, only the account is complained about; the password's turn comes once
    // the account is filled.
    EXPECT_EQ(d.warning()->text(), QStringLiteral("Enter your mobile no.or email"));
    EXPECT_TRUE(d.warning()->isVisible());
    d.account()->setText(kPeerAccount);
    QTest::mouseClick(d.login(), Qt::LeftButton);
    EXPECT_EQ(d.warning()->text(), QStringLiteral("Please enter password"));
    // Called without a path, so a request of any kind would fail this, not only a login.
    EXPECT_TRUE(testPeer()->requests().isEmpty());
    EXPECT_TRUE(d.emitted.isEmpty());

    // A language change sets every text again, the warning label's included.
    emit Translator::instance()->sglLanguageChanged();
    // This text takes the place of the message about the missing password that was showing before.
    EXPECT_EQ(d.warning()->text(), QStringLiteral("Username or password is incorrect!"));
    EXPECT_EQ(d.login()->text(), QStringLiteral("Login"));
}

TEST_F(LoginDialogTest, ErrorLineKeepsItsPlaceAndGoesOnEditing)
{
    Dialog d;
    // The positions are compared later, so they are read only once the window is up and its layout
    // done.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    const QPoint account = d.account()->pos();
    const QPoint password = d.password()->pos();
    const QPoint remember = d.rememberBox()->pos();
    QTest::mouseClick(d.login(), Qt::LeftButton);
    ASSERT_TRUE(d.warning()->isVisible());
    // Nothing moves when the error shows.
    EXPECT_EQ(d.account()->pos(), account);
    EXPECT_EQ(d.password()->pos(), password);
    EXPECT_EQ(d.rememberBox()->pos(), remember);
    // The line must be at least as high as its font, or the message would be cut off.
    EXPECT_GE(d.warning()->height(), d.warning()->fontMetrics().height());

    // Typing in either field clears it, and nothing moves then either.
    QTest::mouseClick(d.account(), Qt::LeftButton);
    QTest::keyClick(d.account(), Qt::Key_A);
    EXPECT_FALSE(d.warning()->isVisible());
    EXPECT_EQ(d.rememberBox()->pos(), remember);
    // The account now holds the one typed letter, so this click gets past the account check and
    // stops at the empty password.
    QTest::mouseClick(d.login(), Qt::LeftButton);
    EXPECT_EQ(d.warning()->text(), QStringLiteral("Please enter password"));
    EXPECT_TRUE(d.warning()->isVisible());
    QTest::mouseClick(d.password(), Qt::LeftButton);
    QTest::keyClick(d.password(), Qt::Key_X);
    EXPECT_FALSE(d.warning()->isVisible());
    EXPECT_TRUE(testPeer()->requests().isEmpty());
}

// The brightest colour of a field's rendering: its text, the hint's or the typed one.
QColor brightest(QWidget *field)
{
    // Through the dialog: the field itself has no background of its own.
    QWidget *dialog = field->window();
    const QImage image = dialog->grab(QRect(field->mapTo(dialog, QPoint(0, 0)), field->size())).toImage();
    // The search starts from black and a pixel must be strictly lighter to replace the best one,
    // so an entirely black picture gives black.
    QColor best(0, 0, 0);
    for (int y = 0; y < image.height() - 2; ++y) // above the underline
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() > best.lightness())
                best = c;
        }
    return best;
}

TEST_F(LoginDialogTest, HintsLookApartFromTypedText)
{
    Dialog d;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    ASSERT_FALSE(d.account()->placeholderText().isEmpty());
    // The hint has to be measured while the field is empty, since setText() below makes it
    // disappear.
    const QColor hint = brightest(d.account());
    d.account()->setText(QStringLiteral("WWWWWWWW"));
    const QColor typed = brightest(d.account());
    // Typed text is white; the hint is a clearly darker grey, yet readable on the dark field.
    EXPECT_GE(typed.lightness(), 230);
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest channel. A grey
    // with 144 in all channels gives 144 and passes both limits; at least 60 steps remain between
    // hint and typed text.
    EXPECT_LE(hint.lightness(), 170) << hint.name().toStdString();
    EXPECT_GE(hint.lightness(), 100) << hint.name().toStdString();
}

// Each state of the table gets a dialog of its own, made after the rows were loaded, because the
// fields are checked right after construction.
TEST_F(LoginDialogTest, RememberedAccountFillsTheFields)
{
    {
        Dialog none;
        EXPECT_TRUE(none.account()->text().isEmpty());
        EXPECT_TRUE(none.password()->text().isEmpty());
        EXPECT_FALSE(none.rememberBox()->isChecked());
        EXPECT_FALSE(none.autoBox()->isChecked());
        EXPECT_EQ(none.password()->echoMode(), QLineEdit::Password);
    }
    remember(kPeerAccount, kPeerPassword, true, false);
    {
        Dialog remembered;
        EXPECT_EQ(remembered.account()->text(), kPeerAccount);
        EXPECT_EQ(remembered.password()->text(), kPeerPassword);
        EXPECT_TRUE(remembered.rememberBox()->isChecked());
        EXPECT_FALSE(remembered.autoBox()->isChecked());
    }
    // The earlier row goes first, so that the next dialog finds only the row with the other pair
    // of flags.
    ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
    // Account and password are stored here, yet without the remember flag the dialog must leave
    // both fields empty and tick only the automatic login.
    remember(kPeerAccount, kPeerPassword, false, true);
    {
        Dialog autoOnly;
        EXPECT_TRUE(autoOnly.account()->text().isEmpty());
        EXPECT_TRUE(autoOnly.password()->text().isEmpty());
        EXPECT_FALSE(autoOnly.rememberBox()->isChecked());
        EXPECT_TRUE(autoOnly.autoBox()->isChecked());
    }
}

TEST_F(LoginDialogTest, HidingForgetsAPasswordNotToBeRemembered)
{
    Dialog d;
    d.account()->setText(kPeerAccount);
    d.password()->setText(kPeerPassword);
    QTest::mouseClick(d.login(), Qt::LeftButton);
    // Two entries, hide and success, show that the login went through before the hiding is tested.
    ASSERT_EQ(d.emitted.size(), 2);
    // Nothing in this test acts on the hide signal, so the dialog is hidden by hand.
    d.dialog.hide();
    EXPECT_TRUE(d.password()->text().isEmpty());
    EXPECT_EQ(d.account()->text(), kPeerAccount);
    // Neither remembered nor used for the automatic login: no password kept.
    const QList<StoredRow> rows = storedRows();
    // The row itself stays, with the account's name; only the password is left out.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.first().remember);
    EXPECT_FALSE(rows.first().autoLogin);
    EXPECT_TRUE(rows.first().password.isEmpty());

    d.rememberBox()->setChecked(true);
    d.password()->setText(kPeerPassword);
    // Hiding a widget that is already hidden does nothing, so it has to be shown again before the
    // second hide can test the ticked box.
    d.dialog.show();
    d.dialog.hide();
    EXPECT_EQ(d.password()->text(), kPeerPassword);

    // The close button only asks to be hidden.
    d.emitted.clear();
    d.dialog.show();
    QTest::mouseClick(child<QPushButton>(&d.dialog, "btnLoginClose"), Qt::LeftButton);
    EXPECT_EQ(d.emitted, QStringList{QStringLiteral("hide")});
    // The dialog leaves the hiding to whoever receives the signal, so with no such receiver here
    // it stays open.
    EXPECT_TRUE(d.dialog.isVisible());
}

} // namespace
