// The camera FTP import against a camera of loopback peers: which account,
// server and folder each device and kind leads to, what is listed, and what
// downloads leave on disk.

#include "editionscope.h"
#include "ftpimporttestsupport.h"
#include "fulldisk.h"
#include "resourcemeter.h"

#include "Common/Core/commonfunction.h"
#include "UI/Common/uiresources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

class FtpImportTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_camera.start()); }

    // Refreshes a fresh dialog with the kind's radio button and returns the table.
    QStringList refresh(FtpImportDlg &dialog, const char *kind)
    {
        clickButton(&dialog, kind);
        clickButton(&dialog, "btnRefresh");
        return tableNames(dialog);
    }

    QStringList logins() const
    {
        QStringList users;
        for (const QString &line : m_camera.ftpLog()) {
            if (line.section(QLatin1Char(' '), 1, 1) == QLatin1String("PASS"))
                users << line.section(QLatin1Char(' '), 0, 0);
        }
        return users;
    }

    CameraPeers m_camera;
};

struct RefreshCase
{
    const char *device;
    const char *fault; // on getFtpConfigInfo, or "*" for the whole HTTP interface
    const char *kind;
    QStringList rows; // sorted
    const char *user; // the account that logged in
};

TEST_F(FtpImportTest, RefreshListsTheKindFromTheDevicesFolder)
{
    // Endings match in any case, as on the camera's own system; names stay as they are.
    const QStringList builtInImages {"IRI_0001.jpg", "IRI_0002.jpg", "IRI_0004.JPG", "热像_0003.jpg"};
    const QStringList configuredImages {"IRI_C1.jpg", "IRI_C2.Jpg"};
    const RefreshCase cases[] = {
        {"DS-2TD", nullptr, "btnImageRadio", builtInImages, "vqj"},
        {"DS-2TD", nullptr, "btnVideoRadio", {"a.mp4", "b_stall.mp4", "c.mp4"}, "vqj"},
        {"DS-2TD", nullptr, "btnIrqzRadio", {"endless.irqz", "r.irqz", "slow.irqz"}, "vqj"},
        {"YR396x", nullptr, "btnImageRadio", configuredImages, "camera"},
        {"YR396x", nullptr, "btnVideoRadio", {"V1.mp4", "V2.MP4"}, "camera"},
        {"YR396x", nullptr, "btnIrqzRadio", {"R1.irqz", "R2.IrQz"}, "camera"},
        {"QN-YR767-Z", nullptr, "btnImageRadio", configuredImages, "camera"},
        // Only a name that begins with a model qualifies.
        {"XYR396", nullptr, "btnImageRadio", builtInImages, "vqj"},
        {"yr396", nullptr, "btnImageRadio", builtInImages, "vqj"},
        // A refused configuration or a silent camera: the built-in account.
        {"YR396x", "wrong_message", "btnImageRadio", builtInImages, "vqj"},
        {"YR396x", "*", "btnImageRadio", builtInImages, "vqj"},
    };
    for (const RefreshCase &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.kind + " " + (c.fault ? c.fault : ""));
        ASSERT_TRUE(m_camera.setDevice(QString::fromUtf8(c.device)));
        if (c.fault) {
            const bool all = QByteArray(c.fault) == "*";
            ASSERT_TRUE(m_camera.http().setFault(all ? QStringLiteral("*")
                                                     : QStringLiteral("/api/v1/measure/getFtpConfigInfo"),
                                                 all ? QStringLiteral("slow") : QString::fromLatin1(c.fault)));
        }
        const int loginsBefore = logins().size();
        FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.show();
        QStringList rows = refresh(dialog, c.kind);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
        const QStringList users = logins().mid(loginsBefore);
        EXPECT_EQ(users, QStringList {QString::fromLatin1(c.user)});
        // Every cell is centred after a listing.
        auto *table = child<QTableWidget>(&dialog, "FileWidget");
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_EQ(table->item(row, 0)->textAlignment(), int(Qt::AlignCenter));
    }
}

TEST_F(FtpImportTest, SelectAllAndInvert)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    ASSERT_EQ(refresh(dialog, "btnImageRadio").size(), 4);
    auto *table = child<QTableWidget>(&dialog, "FileWidget");
    auto states = [table] {
        QList<int> out;
        for (int row = 0; row < table->rowCount(); ++row)
            out << table->item(row, 1)->checkState();
        return out;
    };
    EXPECT_EQ(states(), QList<int>({0, 0, 0, 0}));
    table->item(1, 1)->setCheckState(Qt::Checked);
    clickButton(&dialog, "btnReSelect");
    EXPECT_EQ(states(), QList<int>({2, 0, 2, 2}));
    clickButton(&dialog, "btnAllSelect");
    EXPECT_EQ(states(), QList<int>({2, 2, 2, 2}));
}

TEST_F(FtpImportTest, DownloadsArriveWholeAndNeverReplaceAFile)
{
    QTemporaryDir local;
    // A file of that name is there already: it stays, the download takes the next name.
    ASSERT_TRUE(putFile(local.filePath(QStringLiteral("IRI_0001.jpg")), "mine"));
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(local.path());
    dialog.show();
    refresh(dialog, "btnImageRadio");
    tick(dialog, {"IRI_0001.jpg", "热像_0003.jpg", "IRI_0004.JPG"});
    WarningCatcher message;
    clickButton(&dialog, "btnDownLoad");
    EXPECT_EQ(message.seen(), 1);
    EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(3).arg(3)))
        << message.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("IRI_0001.jpg"))), QByteArray("mine"));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("IRI_0001(1).jpg"))),
              fileBytes(m_camera.file(QStringLiteral("SourceImage/IRI_0001.jpg"))));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("热像_0003.jpg"))),
              fileBytes(m_camera.file(QStringLiteral("SourceImage/热像_0003.jpg"))));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("IRI_0004.JPG"))),
              fileBytes(m_camera.file(QStringLiteral("SourceImage/IRI_0004.JPG"))));
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_EQ(dialog.localFolder(), local.path());
}

TEST_F(FtpImportTest, StalledTransferLeavesNoFileAndTheOthersGoOn)
{
    QTemporaryDir local;
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(local.path());
    dialog.show();
    ASSERT_EQ(refresh(dialog, "btnVideoRadio").size(), 3);
    clickButton(&dialog, "btnAllSelect");
    WarningCatcher message;
    clickButton(&dialog, "btnDownLoad");
    EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(3).arg(2)))
        << message.texts.join(QLatin1Char('|')).toStdString();
    QStringList files = QDir(local.path()).entryList(QDir::Files | QDir::Hidden);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, QStringList({"a.mp4", "c.mp4"}));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("c.mp4"))), noise(200000, 3));
}

// Onto a disk (a tmpfs of its own) that fills while a file arrives: the transfer ends, nothing
// of the file stays in the folder, and the user is told in which folder it could not be written.
TEST_F(FtpImportTest, ADiskThatFillsDuringATransferKeepsNothingAndSaysWhere)
{
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(disk.path());
    dialog.show();
    refresh(dialog, "btnIrqzRadio");
    tick(dialog, {"slow.irqz"});
    // Once the first bytes of the file are on the disk, the rest of its room is taken.
    bool filled = false;
    QTimer filler;
    filler.setInterval(5);
    QObject::connect(&filler, &QTimer::timeout, [&] {
        for (const QFileInfo &entry : QDir(disk.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (entry.fileName() != QLatin1String(".ballast") && entry.size() > 0) {
                filled = disk.fill(0);
                filler.stop();
            }
        }
    });
    filler.start();
    WarningCatcher message;
    clickButton(&dialog, "btnDownLoad");
    filler.stop();
    ASSERT_TRUE(filled);
    const QString shown = message.texts.join(QLatin1Char('|'));
    EXPECT_TRUE(message.texts.contains(
        QStringLiteral("A download could not be written in %1 and was not kept. Check that the disk has room and the "
                       "folder can be written.")
            .arg(QDir::toNativeSeparators(disk.path()))))
        << shown.toStdString();
    EXPECT_EQ(message.seen(), 1);
    EXPECT_EQ(disk.entries(), QStringList());
}

TEST_F(FtpImportTest, SlowTransferThatKeepsFlowingArrives)
{
    // Three seconds in all, never idle for the 1.5 s limit.
    QTemporaryDir local;
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(local.path());
    dialog.show();
    refresh(dialog, "btnIrqzRadio");
    tick(dialog, {"slow.irqz"});
    WarningCatcher message;
    clickButton(&dialog, "btnDownLoad");
    EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(1).arg(1)));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("slow.irqz"))), noise(100000, 7));
}

// Transfers bounded by what the listing said and by the stated limits: a file sent without
// end past its listed size is cut at once, a file listed above the kind's limit is not asked
// for, a file that flows steadily past the whole-transfer limit ends by it; none leaves a
// file, memory stays bounded, and the other files still arrive.
TEST_F(FtpImportTest, TransfersEndAtTheirBounds)
{
    const FtpImportDlg::Settings base = FtpImportDlg::settings();
    struct Case
    {
        const char *name;
        const char *file;
        qint64 maxVideoBytes;
        int videoTotalMs;
        bool asked; // a RETR reaches the server
        double maxSeconds;
    };
    // r.irqz (100000 bytes) is ticked after the bounded file and arrives whole.
    const Case cases[] = {
        {"endless body past its listed size", "endless.irqz", base.maxVideoBytes, base.videoTotalMs, true, 3.0},
        {"listed above the video limit", "endless.irqz", 120000, base.videoTotalMs, false, 1.5},
        {"steady flow past the 1 s limit", "slow.irqz", base.maxVideoBytes, 1000, true, 2.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FtpImportDlg::Settings s = base;
        s.maxVideoBytes = c.maxVideoBytes;
        s.videoTotalMs = c.videoTotalMs;
        FtpImportDlg::setSettings(s);
        QTemporaryDir local;
        FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.setLocalFolder(local.path());
        dialog.show();
        refresh(dialog, "btnIrqzRadio");
        tick(dialog, {c.file, "r.irqz"});
        const int logged = m_camera.ftpLog().size();
        WarningCatcher message;
        QElapsedTimer clock;
        const qint64 growth = resourcemeter::peakGrowth([&] {
            clock.start();
            clickButton(&dialog, "btnDownLoad");
        });
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("[ bounds   ] %-36s %.2f s, peak growth %lld KiB\n", c.name, seconds, growth / 1024);
        EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(2).arg(1)))
            << message.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_LE(seconds, c.maxSeconds);
        ASSERT_GE(growth, 0) << "the resident size cannot be read";
        EXPECT_LT(growth, 64 * 1024 * 1024);
        EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"r.irqz"});
        EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("r.irqz"))), noise(100000, 4));
        bool asked = false;
        for (const QString &line : m_camera.ftpLog().mid(logged))
            asked |= line.section(QLatin1Char(' '), 1, 1) == QLatin1String("RETR") && line.endsWith(QLatin1String(c.file));
        EXPECT_EQ(asked, c.asked);
    }
    FtpImportDlg::setSettings(base);
}

TEST_F(FtpImportTest, ConfiguredCameraDownloadsFromTheListedServerWithItsAccount)
{
    ASSERT_TRUE(m_camera.setDevice(QStringLiteral("YR396x")));
    QTemporaryDir local;
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(local.path());
    dialog.show();
    QStringList videos = refresh(dialog, "btnVideoRadio");
    std::sort(videos.begin(), videos.end());
    ASSERT_EQ(videos, QStringList({"V1.mp4", "V2.MP4"}));
    tick(dialog, {"V1.mp4"});
    const int before = m_camera.ftpLog().size();
    WarningCatcher message;
    clickButton(&dialog, "btnDownLoad");
    EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(1).arg(1)));
    EXPECT_EQ(fileBytes(local.filePath(QStringLiteral("V1.mp4"))), noise(120000, 5));
    const QStringList log = m_camera.ftpLog().mid(before);
    EXPECT_TRUE(log.contains(QStringLiteral("camera RETR V1.mp4"))) << log.join(QLatin1Char('|')).toStdString();
    for (const QString &line : log)
        EXPECT_FALSE(line.startsWith(QLatin1String("vqj "))) << line.toStdString();
}

TEST_F(FtpImportTest, DownloadWithoutFolderMakesOneDatedFolder)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    refresh(dialog, "btnImageRadio");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    for (const char *name : {"IRI_0002.jpg", "IRI_0001.jpg"}) {
        auto *table = child<QTableWidget>(&dialog, "FileWidget");
        for (int row = 0; row < table->rowCount(); ++row)
            table->item(row, 1)->setCheckState(table->item(row, 0)->text() == QLatin1String(name) ? Qt::Checked
                                                                                                  : Qt::Unchecked);
        WarningCatcher message;
        clickButton(&dialog, "btnDownLoad");
        EXPECT_EQ(message.seen(), 1);
    }
    const QString folder = dialog.localFolder();
    const QString parent = CommonFunction::getAppDataPath() + QStringLiteral("/folder");
    ASSERT_EQ(QFileInfo(folder).path(), parent);
    const QString stamp = QFileInfo(folder).fileName();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}$")).match(stamp).hasMatch()) << stamp.toStdString();
    const QDateTime made = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddhhmmss"));
    EXPECT_GE(made, before.addSecs(-1));
    EXPECT_LE(made, QDateTime::currentDateTime());
    QStringList files = QDir(folder).entryList(QDir::Files);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, QStringList({"IRI_0001.jpg", "IRI_0002.jpg"}));
    QDir(folder).removeRecursively();
}

TEST_F(FtpImportTest, NothingTickedAndBadAddressesContactNobody)
{
    {
        FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.show();
        refresh(dialog, "btnImageRadio");
        const int logged = logins().size();
        WarningCatcher message;
        clickButton(&dialog, "btnDownLoad");
        EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("FILE_MANAGER_SELECT_TIPS"))));
        EXPECT_EQ(logins().size(), logged);
    }
    ASSERT_TRUE(m_camera.http().reset());
    for (const char *address : {"127.0.0.1/x", "a b", "127.0.0.1:21"}) {
        SCOPED_TRACE(address);
        FtpImportDlg dialog(QString::fromLatin1(address));
        dialog.show();
        WarningCatcher message;
        clickButton(&dialog, "btnRefresh");
        EXPECT_TRUE(message.texts.contains(uiText(QStringLiteral("VIDEO_ANALYSE_INVALID_ADDRESS"))));
        EXPECT_TRUE(tableNames(dialog).isEmpty());
    }
    EXPECT_TRUE(m_camera.http().requests().isEmpty());
}

// What the user is told when the camera gives no folder: the list failure with the
// "cannot be connected" text in it.
void expectToldUnreachable(const WarningCatcher &message)
{
    EXPECT_EQ(message.seen(), 1);
    const QString shown = message.texts.join(QLatin1Char('|'));
    const QString prefix = uiText(QStringLiteral("FILE_MANAGER_FTP_LIST_FAIL")).arg(QString());
    EXPECT_TRUE(shown.contains(prefix + uiText(QStringLiteral("LOGIN_DIALOG_TIME_OUT")))) << shown.toStdString();
}

TEST_F(FtpImportTest, UnreachableCameraIsToldNotShownEmpty)
{
    ASSERT_TRUE(m_camera.http().setFault(QStringLiteral("*"), QStringLiteral("slow")));
    // A port where nothing listens: the camera's FTP server is gone.
    m_camera.ftp().stop();
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    WarningCatcher message;
    clickButton(&dialog, "btnRefresh");
    EXPECT_TRUE(tableNames(dialog).isEmpty());
    expectToldUnreachable(message);
}

// The camera's FTP server is pyftpdlib (tests/peers/ftp_peer.py) that greets each
// connection only --greet-after seconds after accepting it, as a server that looks up its
// client first does. The connection's limit is the shipped 3 s; the greeting has its own.
TEST(FtpImportSlowServer, GreetingLaterThanTheConnectLimitListsAndDownloads)
{
    CameraPeers camera;
    ASSERT_TRUE(camera.start({QStringLiteral("--greet-after"), QStringLiteral("3.2")}));
    FtpImportDlg::Settings s = FtpImportDlg::settings();
    s.connectMs = FtpImportDlg::Settings().connectMs;
    s.replyMs = FtpImportDlg::Settings().replyMs;
    ASSERT_LT(s.connectMs, 3200);
    FtpImportDlg::setSettings(s);
    QTemporaryDir local;
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.setLocalFolder(local.path());
    dialog.show();
    QStringList rows;
    {
        WarningCatcher none;
        clickButton(&dialog, "btnImageRadio");
        clickButton(&dialog, "btnRefresh");
        rows = tableNames(dialog);
        EXPECT_EQ(none.seen(), 0) << none.texts.join(QLatin1Char('|')).toStdString();
    }
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows, QStringList({"IRI_0001.jpg", "IRI_0002.jpg", "IRI_0004.JPG", "热像_0003.jpg"}));
    const QStringList fetched {"IRI_0004.JPG", "热像_0003.jpg"};
    tick(dialog, fetched);
    WarningCatcher finished;
    clickButton(&dialog, "btnDownLoad");
    EXPECT_TRUE(finished.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(2).arg(2)))
        << finished.texts.join(QLatin1Char('|')).toStdString();
    for (const QString &name : fetched) {
        const QByteArray sent = fileBytes(camera.file(QStringLiteral("SourceImage/") + name));
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(fileBytes(local.filePath(name)), sent) << name.toStdString();
    }
}

// A server that accepts the connection and never greets (its greeting is due long after
// the test): the refresh ends after the greeting's limit and says so.
TEST(FtpImportSlowServer, ServerThatNeverGreetsIsTold)
{
    CameraPeers camera;
    ASSERT_TRUE(camera.start({QStringLiteral("--greet-after"), QStringLiteral("600")}));
    FtpImportDlg::Settings s = FtpImportDlg::settings();
    s.replyMs = 1500;
    FtpImportDlg::setSettings(s);
    FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    WarningCatcher message;
    clickButton(&dialog, "btnRefresh");
    EXPECT_TRUE(tableNames(dialog).isEmpty());
    expectToldUnreachable(message);
    EXPECT_TRUE(message.texts.join(QLatin1Char('|')).contains(QStringLiteral("no greeting in time")))
        << message.texts.join(QLatin1Char('|')).toStdString();
}

struct AccessPointCase
{
    int edition;
    bool openedOnAccessPoint;
    bool combo;
};

// Editions 15 and 19 let the user switch between the camera's two access-point
// addresses when the dialog opens on the first; the chosen one is where the next
// Refresh goes. The access point is 127.0.0.2, where nothing listens, the second
// address 127.0.0.1, where the camera is.
TEST_F(FtpImportTest, AccessPointComboOfEditions15And19)
{
    ConfigInfo *config = ConfigInfo::instance();
    const QString usb = config->getUsbCameraAddress();
    const QString accessPoint = config->getApCameraAddress();
    const QString hotspot = config->getHotspotAddress();
    config->setCameraAddresses(usb, QStringLiteral("127.0.0.2"), hotspot);
    FtpImportDlg::Settings s = FtpImportDlg::settings();
    s.secondApAddress = QStringLiteral("127.0.0.1");
    FtpImportDlg::setSettings(s);

    const QStringList pictures {"IRI_0001.jpg", "IRI_0002.jpg", "IRI_0004.JPG", "热像_0003.jpg"};
    const AccessPointCase cases[] = {
        {15, true, true}, {19, true, true}, {15, false, false}, {19, false, false}, {1, true, false}, {8, true, false},
    };
    for (const AccessPointCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << (c.openedOnAccessPoint ? " on" : " off")
                                        << " the access point");
        EditionScope edition(c.edition);
        const QString opened = c.openedOnAccessPoint ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1");
        FtpImportDlg dialog(opened);
        dialog.show();
        auto *combo = child<QComboBox>(&dialog, "IpComboBox");
        auto *edit = child<QLineEdit>(&dialog, "IpEdit");
        ASSERT_TRUE(combo && edit);
        EXPECT_EQ(combo->isVisible(), c.combo);
        EXPECT_EQ(edit->isVisible(), !c.combo);
        EXPECT_EQ(edit->text(), opened);
        QStringList expected = opened == QLatin1String("127.0.0.1") ? pictures : QStringList();
        if (c.combo) {
            EXPECT_EQ(combo->itemText(0), QStringLiteral("127.0.0.2"));
            EXPECT_EQ(combo->itemText(1), QStringLiteral("127.0.0.1"));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            EXPECT_EQ(combo->currentIndex(), 1);
            expected = pictures;
        }
        WarningCatcher message;
        QStringList rows = refresh(dialog, "btnImageRadio");
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, expected);
        // Where nothing listens, the user is told so.
        EXPECT_EQ(message.seen(), expected.isEmpty() ? 1 : 0);
    }
    config->setCameraAddresses(usb, accessPoint, hotspot);
}

struct ListingStyleCase
{
    const char *name;
    QStringList ftpOptions;
    bool readable;
};

// Each listing style a camera's server may answer in: the folder arrives and
// imports byte for byte, or, in a style nobody reads, the user is told so.
TEST(FtpImportListing, EveryKnownStyleImportsAndAnUnknownOneIsReported)
{
    const QStringList noMlsd {QStringLiteral("--no-mlsd"), QStringLiteral("--list-style")};
    const ListingStyleCase cases[] = {
        {"MLSD", {}, true},
        {"unix LIST", noMlsd + QStringList {QStringLiteral("unix")}, true},
        {"MS-DOS LIST", noMlsd + QStringList {QStringLiteral("msdos")}, true},
        {"EPLF LIST", noMlsd + QStringList {QStringLiteral("eplf")}, false},
    };
    const QStringList images {"IRI_0001.jpg", "IRI_0002.jpg", "IRI_0004.JPG", "热像_0003.jpg"};
    for (const ListingStyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        CameraPeers camera;
        ASSERT_TRUE(camera.start(c.ftpOptions));
        QTemporaryDir local;
        FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.setLocalFolder(local.path());
        dialog.show();
        auto refreshed = std::make_unique<WarningCatcher>();
        clickButton(&dialog, "btnImageRadio");
        clickButton(&dialog, "btnRefresh");
        QStringList rows = tableNames(dialog);
        std::sort(rows.begin(), rows.end());
        if (!c.readable) {
            EXPECT_TRUE(rows.isEmpty()) << rows.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(refreshed->seen(), 1);
            const QString prefix = uiText(QStringLiteral("FILE_MANAGER_FTP_LIST_FAIL")).arg(QString());
            const QString shown = refreshed->texts.join(QLatin1Char('|'));
            EXPECT_TRUE(shown.contains(prefix + QStringLiteral("listing line in an unknown format: +")))
                << shown.toStdString();
            continue;
        }
        EXPECT_EQ(refreshed->seen(), 0) << refreshed->texts.join(QLatin1Char('|')).toStdString();
        refreshed.reset();
        ASSERT_EQ(rows, images);
        tick(dialog, images);
        WarningCatcher finished;
        clickButton(&dialog, "btnDownLoad");
        EXPECT_TRUE(finished.texts.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(4).arg(4)))
            << finished.texts.join(QLatin1Char('|')).toStdString();
        for (const QString &name : images) {
            EXPECT_EQ(fileBytes(local.filePath(name)), fileBytes(camera.file(QStringLiteral("SourceImage/") + name)))
                << name.toStdString();
        }
    }
}

} // namespace
