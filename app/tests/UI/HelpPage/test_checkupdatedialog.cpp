// The update dialog against the loopback peer as update server and package
// store: the version rule as the pages show it, failures and retry, the
// progress text, the verified download and what the start button does.

#include "fulldisk.h"
#include "helptestsupport.h"
#include "waitfor.h"
#include "peerserver.h"
#include "signingkey.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Net/httpinterface.h"
#include "Common/Net/updatecheck.h"
#include "Database/tableupdatesetting.h"
#include "UI/HelpPage/checkupdatedialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Ten times the usual request timeout of 3000 set in TearDown, so a request that runs into its
// timeout still ends within the wait.
constexpr int kWait = 30000;

// QWidget is enough for isVisible() and isEnabled(); other properties need the real type. The
// result is null for an unknown name, and the callers use it unchecked.
template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Byte i is 31 * i + 7 cut to 8 bits: 7, 38, 69 and so on. As 31 is odd, each run of 256 bytes
// holds every value once, zero included. A shorter package is a prefix of a longer one, which the
// failed verification test uses.
QByteArray packageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) & 0xff);
    return bytes;
}

// Receives what the dialog asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the name of its slot, so open() has to stay a slot under exactly
    // this name. Only file addresses are caught.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Taken back before the object goes, so that no later request is sent to a destroyed catcher.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// The local version with its patch number moved by delta, as three parts.
QString relativeVersion(int majorDelta, int minorDelta, int patchDelta)
{
    // Needs a local version with at least three numeric parts. Each part is moved by itself with
    // no carry: from 2.5.3 the deltas 0, 1, -3 give 2.6.0.
    const QStringList parts = UpdateCheck::localVersion().split(QLatin1Char('.'));
    return QStringLiteral("%1.%2.%3")
        .arg(parts.at(0).toInt() + majorDelta)
        .arg(parts.at(1).toInt() + minorDelta)
        .arg(parts.at(2).toInt() + patchDelta);
}

// Each test starts with a reset peer, a known public key, automatic checks off and no package on
// disk. A test then sets what the peer offers, and a fault if it wants one, before it starts the
// check.
class CheckUpdateDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        // The dialog takes its server from the configuration, so this makes sure that the tests
        // talk to the loopback peer and to no other server.
        ASSERT_EQ(ConfigInfo::instance()->getCloudServerAddress(), testPeer()->address());
        ASSERT_TRUE(key.isValid());
        // Packages signed by storePackage() verify only against this key, so it has to be in place
        // before a download.
        UpdateCheck::setPublicKeyForTesting(key.publicPem());
        UpdateCheck::setDownloadBaseForTesting(testPeer()->url(QStringLiteral("/packages/")));
        TableUpdateSetting::setAutoUpdate(0);
        // The package folder outlives a test, and a file left by an earlier one could pass for a
        // fresh download.
        QFile::remove(packagePath());
        QFile::remove(packagePath() + QStringLiteral(".sig"));
    }
    void TearDown() override
    {
        // These are static settings that would carry over into the tests that follow.
        UpdateCheck::setPublicKeyForTesting(QByteArray());
        UpdateCheck::setDownloadBaseForTesting(QString());
        // The retry test lowers this to 500 and may stop at a failed assertion before it raises it
        // again.
        HttpInterface::setRequestTimeout(3000);
        TableUpdateSetting::setAutoUpdate(0);
    }

    // The name is appended directly, so packageFolder() has to end in a separator. The file is
    // called setup.exe here although the store offers it as setup.bin.
    static QString packagePath() { return UpdateCheck::packageFolder() + QStringLiteral("setup.exe"); }

    void offerPackage(const QString &version)
    {
        // The two notes differ in language, so the page shows which one was picked. The url is
        // relative to the download base set in SetUp.
        QJsonObject package{{QStringLiteral("packageVersion"), version},
                            {QStringLiteral("comment"), QStringLiteral("修复问题")},
                            {QStringLiteral("commentEnglish"), QStringLiteral("Bug fixes")},
                            {QStringLiteral("url"), QStringLiteral("setup.bin")}};
        ASSERT_TRUE(testPeer()->setState({{QStringLiteral("package"), package}}));
    }

    // The package in the store with a signature of signedContent.
    void storePackage(const QByteArray &content, const QByteArray &signedContent)
    {
        // Content and signed content come in separately: equal arrays give a package that
        // verifies, different ones a valid signature of something else.
        const QString store = testPeer()->files() + QStringLiteral("/setup.bin");
        ASSERT_TRUE(writeTextFile(store, content));
        ASSERT_TRUE(writeTextFile(store + QStringLiteral(".sig"), key.sign(signedContent)));
    }

    // Starts a check and returns once it has ended, whatever the outcome, so callers look at the
    // page themselves. The end is read from the page and from isEnabled(), which also work for a
    // dialog that is not shown.
    static void check(CheckUpdateDialog &dialog)
    {
        dialog.startCheck();
        // Read directly after startCheck(), when no answer has been handled yet: the dialog has to
        // be back on the check page even if an earlier check left it on another one.
        EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::CheckUpdatePage);
        EXPECT_FALSE(child(&dialog, "btnCancelCheck")->isEnabled());
        EXPECT_FALSE(child(&dialog, "btnConfirmRetry")->isVisible());
        // Answered or failed: the cancel button is usable again, or another page shows.
        ASSERT_TRUE(fervistatest::becomesTrue([&] { return dialog.currentPage() != CheckUpdateDialog::CheckUpdatePage
                                     || child(&dialog, "btnCancelCheck")->isEnabled(); }, kWait));
    }

    // The dialog has to be shown, or the retry button would count as invisible.
    static void expectFailureState(CheckUpdateDialog &dialog)
    {
        EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::CheckUpdatePage);
        EXPECT_EQ(child<QLabel>(&dialog, "labelCheckTip")->text(),
                  QStringLiteral("Network error. Please try again later"));
        EXPECT_TRUE(child(&dialog, "btnConfirmRetry")->isVisible());
        EXPECT_TRUE(child(&dialog, "btnCancelCheck")->isEnabled());
    }

    // Checks, downloads and waits for the download to end.
    void downloadTo(CheckUpdateDialog &dialog)
    {
        // One patch number above the local version is the smallest step that counts as newer.
        offerPackage(relativeVersion(0, 0, 1));
        check(dialog);
        ASSERT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnDownload"), Qt::LeftButton);
        EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::DownloadNewVersionPage);
        // The relative url setup.bin is joined to the base that ends in /packages/.
        EXPECT_EQ(dialog.packageAddress(), testPeer()->url(QStringLiteral("/packages/setup.bin")));
        // Two ends are possible: the start button appears for a verified package, or the dialog
        // returns to the check page after a failure. The caller decides which one it wants.
        ASSERT_TRUE(fervistatest::becomesTrue([&] { return child(&dialog, "btnStart")->isVisible()
                                     || dialog.currentPage() == CheckUpdateDialog::CheckUpdatePage; }, kWait));
    }

    // The public half goes to UpdateCheck in SetUp, and sign() makes the signatures placed in the
    // store.
    SigningKey key;
};

TEST_F(CheckUpdateDialogTest, VersionRuleAsThePagesShowIt)
{
    // With a local version of 2.5.3 the newer ones are 2.5.4, 2.6.0 and 3.5.3.beta. Not newer are
    // 2.5.3 itself, 2.5.3.99999999, 3.0, 99.x.0 and 1.5.3. So the first three parts decide, a
    // fourth is ignored, and a version with fewer than three parts or with a part that is no
    // number never counts as newer, however high it starts.
    const struct
    {
        QString package;
        int page;
    } cases[] = {
        {relativeVersion(0, 0, 1), CheckUpdateDialog::FindNewVersionPage},
        {relativeVersion(0, 1, -UpdateCheck::localVersion().split('.').at(2).toInt()),
         CheckUpdateDialog::FindNewVersionPage},
        {relativeVersion(1, 0, 0) + QStringLiteral(".beta"), CheckUpdateDialog::FindNewVersionPage},
        {relativeVersion(0, 0, 0), CheckUpdateDialog::IsNewVersionPage}, // equal
        {relativeVersion(0, 0, 0) + QStringLiteral(".99999999"), CheckUpdateDialog::IsNewVersionPage},
        {QStringLiteral("%1.%2").arg(relativeVersion(1, 0, 0).section('.', 0, 0), QStringLiteral("0")),
         CheckUpdateDialog::IsNewVersionPage}, // two parts
        {QStringLiteral("99.x.0"), CheckUpdateDialog::IsNewVersionPage},
        {relativeVersion(-1, 0, 0), CheckUpdateDialog::IsNewVersionPage},
    };
    // One dialog serves all rows, so a page or text left over from the row before would show up as
    // an error.
    CheckUpdateDialog dialog;
    dialog.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.package.toStdString());
        offerPackage(c.package);
        check(dialog);
        EXPECT_EQ(dialog.currentPage(), c.page);
        if (c.page == CheckUpdateDialog::FindNewVersionPage) {
            // The two result pages have labels of their own for the local version, so each is
            // checked on its page.
            EXPECT_EQ(child<QLabel>(&dialog, "labelVersion")->text(), UpdateCheck::localVersion());
            EXPECT_EQ(dialog.newVersionName(), c.package + QStringLiteral("_WTMA"));
            // English notes for the English configuration.
            EXPECT_EQ(child<QTextBrowser>(&dialog, "textBrowserNewVersion")->toPlainText(),
                      c.package + QStringLiteral("_WTMA\nBug fixes"));
        } else {
            EXPECT_EQ(child<QLabel>(&dialog, "labelNowVersion")->text(), UpdateCheck::localVersion());
            EXPECT_EQ(child<QLabel>(&dialog, "labelIsNewVersion")->text(),
                      QStringLiteral("Currently the latest version"));
        }
    }
    // One request for each row: neither showing the dialog nor changing pages may ask the server
    // again.
    const QList<PeerRequest> requests = testPeer()->requests(QStringLiteral("/qz/package/pc/update"));
    ASSERT_EQ(requests.size(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(requests.first().method, QStringLiteral("POST"));
    EXPECT_EQ(requests.first().query, QStringLiteral("codeType=1&code=WTMA"));
}

TEST_F(CheckUpdateDialogTest, FailuresOfferARetry)
{
    const char *faults[] = {"wrong_message", "missing_data", "nonjson", "http500", "slow"};
    CheckUpdateDialog dialog;
    dialog.show();
    // Shortened for the slow answer, which has to run into the timeout to count as a failure.
    HttpInterface::setRequestTimeout(500);
    for (const char *fault : faults) {
        SCOPED_TRACE(fault);
        // A fault stays set until the next call replaces it, and an empty name removes it, as done
        // after the loop.
        ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/package/pc/update"), QString::fromLatin1(fault)));
        check(dialog);
        // All five kinds of failure look the same to the user, whether the answer was late, no
        // JSON or lacked a part.
        expectFailureState(dialog);
    }
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/package/pc/update"), QString()));
    // The answer that is wanted now gets the usual time, which a busy machine needs.
    HttpInterface::setRequestTimeout(3000);
    offerPackage(relativeVersion(0, 0, 1));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirmRetry"), Qt::LeftButton);
    // Read with no wait: unlike startCheck(), the retry click returns only when the answer has
    // been handled.
    EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);

    // The cancel and close buttons only ask to be hidden.
    QSignalSpy hide(&dialog, &CheckUpdateDialog::sglDoHideCheckUpdateDlg);
    for (const char *button : {"btnClose", "btnClose2"})
        QTest::mouseClick(child<QPushButton>(&dialog, button), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 2);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CheckUpdateDialogTest, AutomaticCheckSettingAndAnnouncement)
{
    CheckUpdateDialog dialog;
    QSignalSpy announce(&dialog, &CheckUpdateDialog::sglShowUpdateDialog);
    offerPackage(relativeVersion(0, 0, 1));
    check(dialog);
    EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);
    // With automatic checks off the new version is shown on its page but not announced by the
    // signal.
    EXPECT_EQ(announce.count(), 0);
    EXPECT_FALSE(child<QCheckBox>(&dialog, "checkBoxStart")->isChecked());

    TableUpdateSetting::setAutoUpdate(1);
    check(dialog);
    EXPECT_EQ(announce.count(), 1);
    // Both boxes mirror the one stored setting, which was changed behind the dialog's back and is
    // picked up by the new check.
    EXPECT_TRUE(child<QCheckBox>(&dialog, "checkBoxStart")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "checkBoxStart2")->isChecked());
    // The latest version is not announced.
    offerPackage(relativeVersion(0, 0, 0));
    check(dialog);
    // Still the one announcement from before, so this check added none.
    EXPECT_EQ(announce.count(), 1);

    dialog.show();
    // The second box writes the setting as well: the stored 1 becomes 0 with the first click and 1
    // again with the next.
    child<QCheckBox>(&dialog, "checkBoxStart2")->click();
    EXPECT_FALSE(TableUpdateSetting::isAutoUpdate());
    child<QCheckBox>(&dialog, "checkBoxStart2")->click();
    EXPECT_TRUE(TableUpdateSetting::isAutoUpdate());
}

TEST_F(CheckUpdateDialogTest, ProgressText)
{
    CheckUpdateDialog dialog;
    const struct
    {
        qlonglong received;
        qlonglong total;
        // 1 of 3 bytes is 33.3 percent and shows as 33. A total of -1 is how Qt reports an unknown
        // size; it has to give 0 and not a negative percentage.
        int percent;
    } cases[] = {{512, 1024, 50}, {1, 3, 33}, {1024, 1024, 100}, {700, -1, 0}};
    for (const auto &c : cases) {
        // The slot is reached by its name and argument types, whatever its access. The call
        // returns false if they no longer match, so a renamed slot fails here.
        ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "onDownloadProgress", Q_ARG(qlonglong, c.received),
                                              Q_ARG(qlonglong, c.total)));
        EXPECT_EQ(child<QLabel>(&dialog, "labelDownload")->text(),
                  QStringLiteral("Downloading updates......%1%").arg(c.percent));
        EXPECT_EQ(child<QProgressBar>(&dialog, "progressBarDownload")->value(), c.percent);
    }
}

TEST_F(CheckUpdateDialogTest, VerifiedPackageOpensItsFolderAndIsNeverRun)
{
    const QByteArray content = packageBytes(300000);
    storePackage(content, content);
    CheckUpdateDialog dialog;
    dialog.show();
    downloadTo(dialog);
    ASSERT_TRUE(child(&dialog, "btnStart")->isVisible());
    EXPECT_EQ(child<QLabel>(&dialog, "labelDownload")->text(), QStringLiteral("Download completed"));
    EXPECT_FALSE(child(&dialog, "btnBackDownload")->isVisible());
    EXPECT_FALSE(child(&dialog, "btnDownloadCancel")->isVisible());
    // The page after the download repeats the name that the check found.
    EXPECT_EQ(child<QLabel>(&dialog, "labelVersion2")->text(), dialog.newVersionName());
    EXPECT_EQ(readFile(packagePath()), content);

    // Installed before the click, or the real desktop would open a file manager.
    UrlCatcher desktop;
    QTest::mouseClick(child<QPushButton>(&dialog, "btnStart"), Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1);
    // The folder is opened and not the package, which is left in place for the user to start.
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(UpdateCheck::packageFolder()));
    EXPECT_TRUE(QFile::exists(packagePath()));

    // Changed on disk after the download: deleted, not offered.
    ASSERT_TRUE(writeTextFile(packagePath(), "something else"));
    // The package is verified again at the moment of the click, as the file may have changed since
    // the download. The count of 1 below is the opening from before.
    QTest::mouseClick(child<QPushButton>(&dialog, "btnStart"), Qt::LeftButton);
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(packagePath()));
    expectFailureState(dialog);
}

TEST_F(CheckUpdateDialogTest, PackageFailingVerificationIsDeleted)
{
    const QByteArray content = packageBytes(4096);
    // The signature is made with the right key but for the content without its last byte, so only
    // the comparison with the content can reject the package.
    storePackage(content, packageBytes(4095));
    CheckUpdateDialog dialog;
    dialog.show();
    downloadTo(dialog);
    expectFailureState(dialog);
    EXPECT_FALSE(QFile::exists(packagePath()));
    // Neither the finished name nor the one with _tmp may remain after a refusal.
    EXPECT_FALSE(QFile::exists(packagePath() + QStringLiteral("_tmp")));

    // A url leading out of the package store is not fetched at all.
    QJsonObject package{{QStringLiteral("packageVersion"), relativeVersion(0, 0, 1)},
                        {QStringLiteral("url"), QStringLiteral("../qz/member/logout")}};
    // Also drops the recorded requests; those of the first download would fail the loop at the
    // end.
    ASSERT_TRUE(testPeer()->reset());
    ASSERT_TRUE(testPeer()->setState({{QStringLiteral("package"), package}}));
    check(dialog);
    // The version is newer, so the page still offers it. The address is judged only when the
    // download is asked for.
    ASSERT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnDownload"), Qt::LeftButton);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return dialog.currentPage() == CheckUpdateDialog::CheckUpdatePage; }, kWait));
    expectFailureState(dialog);
    // From /packages/ the url would lead to /qz/member/logout on the same host, so checking the
    // host alone would not stop it. The version request has to stay the only path seen.
    for (const PeerRequest &request : testPeer()->requests())
        EXPECT_EQ(request.path, QStringLiteral("/qz/package/pc/update"));
}

TEST_F(CheckUpdateDialogTest, CancelAndAReplacedDownload)
{
    const QByteArray content = packageBytes(200000);
    storePackage(content, content);
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/packages/setup.bin"), QStringLiteral("stall")));
    CheckUpdateDialog dialog;
    dialog.show();
    offerPackage(relativeVersion(0, 0, 1));
    check(dialog);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnDownload"), Qt::LeftButton);
    auto *progress = child<QProgressBar>(&dialog, "progressBarDownload");
    // Waiting for half of the package makes sure that the cancel meets a running download with
    // data already received.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return progress->value() >= 50; }, kWait));
    EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::DownloadNewVersionPage);
    EXPECT_TRUE(child<QLabel>(&dialog, "labelDownload")->text().startsWith(QStringLiteral("Downloading updates......")));

    // Cancelled: the dialog asks to be hidden and shows the failure state.
    QSignalSpy hide(&dialog, &CheckUpdateDialog::sglDoHideCheckUpdateDlg);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnDownloadCancel"), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    expectFailureState(dialog);
    EXPECT_FALSE(QFile::exists(packagePath() + QStringLiteral("_tmp")));

    // A download stalls; a new check and download replace it without a failure.
    QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirmRetry"), Qt::LeftButton);
    ASSERT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnDownload"), Qt::LeftButton);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return progress->value() >= 50; }, kWait));
    check(dialog);
    ASSERT_EQ(dialog.currentPage(), CheckUpdateDialog::FindNewVersionPage);
    // Removed only now, with the second download still stuck, so that the third can finish.
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/packages/setup.bin"), QString()));
    auto *pages = child<QStackedWidget>(&dialog, "stackedWidget");
    QList<int> shown;
    // Connected after the check and just before the click, so the list holds only page changes
    // from the last download on.
    QObject::connect(pages, &QStackedWidget::currentChanged, &dialog, [&](int index) { shown << index; });
    QTest::mouseClick(child<QPushButton>(&dialog, "btnDownload"), Qt::LeftButton);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return child(&dialog, "btnStart")->isVisible(); }, kWait));
    // Lets events that are still queued arrive: a late failure from the replaced download would
    // add the check page to the list.
    QApplication::processEvents();
    EXPECT_EQ(shown, QList<int>{CheckUpdateDialog::DownloadNewVersionPage});
    // The whole content in order, with no part of the stalled download mixed in.
    EXPECT_EQ(readFile(packagePath()), content);
    EXPECT_FALSE(QFile::exists(packagePath() + QStringLiteral("_tmp")));
}

// The package folder on a full disk (a tmpfs of the test's own mounted on it): the download
// ends on the check page, which says where the update could not be written instead of a
// network error; the older package and its signature are whole and still verify, and
// nothing else is left in the folder.
TEST_F(CheckUpdateDialogTest, ADownloadOntoAFullDiskSaysWhereAndKeepsTheOlderPackage)
{
    const QString folder = QFileInfo(packagePath()).absolutePath();
    // Declared before the dialog and so destroyed after it: the small disk of 1 MiB stays in place
    // for as long as the dialog may use the folder.
    FullDiskFolder disk(1 << 20, folder);
    // Such a disk cannot be set up on every machine; there the test is skipped with the reason.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray older = packageBytes(5000);
    // Written after the disk is in place, so the older package lies on it and not in the folder
    // underneath.
    ASSERT_TRUE(writeTextFile(packagePath(), older));
    ASSERT_TRUE(writeTextFile(packagePath() + QStringLiteral(".sig"), key.sign(older)));
    // Kept as read from the file, because some signature schemes give different bytes each time
    // they sign the same content.
    const QByteArray olderSignature = readFile(packagePath() + QStringLiteral(".sig"));
    const QByteArray content = packageBytes(300000);
    storePackage(content, content);
    // Filled last, when the older files have their room. The new package of 300000 bytes must not
    // fit any more.
    ASSERT_TRUE(disk.fill(64 << 10));

    CheckUpdateDialog dialog;
    dialog.show();
    downloadTo(dialog);
    EXPECT_EQ(dialog.currentPage(), CheckUpdateDialog::CheckUpdatePage);
    // Spelled out in full, so the label is checked against real words; the translation is then
    // compared with the same text, which ties it to its id.
    const QString expected = QStringLiteral("The update could not be written in %1. Check that the disk has room and the "
                                            "folder can be written.")
                                 .arg(QDir::toNativeSeparators(folder));
    EXPECT_EQ(child<QLabel>(&dialog, "labelCheckTip")->text(), expected);
    EXPECT_EQ(Translator::getText("HELP_PAGE_DOWNLOAD_WRITE_FAIL").arg(QDir::toNativeSeparators(folder)), expected);
    EXPECT_TRUE(child(&dialog, "btnConfirmRetry")->isVisible());
    EXPECT_TRUE(child(&dialog, "btnCancelCheck")->isEnabled());
    EXPECT_EQ(readFile(packagePath()), older);
    EXPECT_EQ(readFile(packagePath() + QStringLiteral(".sig")), olderSignature);
    // The exact list also rules out a file ending in _tmp or any other remains of the failed
    // download.
    EXPECT_EQ(disk.entries(), QStringList({QStringLiteral("setup.exe"), QStringLiteral("setup.exe.sig")}));
    EXPECT_TRUE(UpdateCheck::verifyPackage(packagePath()));
}

} // namespace

#include "test_checkupdatedialog.moc"
