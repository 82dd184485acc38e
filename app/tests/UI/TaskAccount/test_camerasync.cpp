// The synchronisation of the camera view: records into the local stores and
// image folders from the loopback FTP peer (pyftpdlib) into the private data
// folder; the loopback HTTP peer plays the camera's HTTP interface. Pictures
// on the camera are written through the program's float-block writer.

#include "detailtestsupport.h"
#include "fulldisk.h"
#include "ftppeer.h"
#include "listtestsupport.h"
#include "peerserver.h"
#include "recordviewtestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/customloadbox.h"
#include "UI/TaskAccount/devicetaskmanager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

// Must match the text of the program's message letter for letter, since the tests compare whole
// messages.
const char *const kFinished = "The download has been completed. there are %1 files in total, %2 successfully downloaded!";

// The first arg() fills %1 and the second %2, so finished(3, 1) reads as 3 files in total with 1
// downloaded.
QString finished(int total, int fetched)
{
    return QString::fromLatin1(kFinished).arg(total).arg(fetched);
}

QString dataFolder()
{
    return CommonFunction::getAppDataPath();
}

// The place a camera path under AlbumSourceImage/task is stored at. An empty path gives the folder
// that holds all ledger folders, which the tests list to find leftovers beside them.
QString localTask(const QString &path)
{
    return dataFolder() + QStringLiteral("/AlbumSourceImage/task/") + path;
}

// Files below a folder, relative, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that a leftover under a dot name would show up. Folders are not
    // listed, so an empty one goes unnoticed here; tests that care about folders use entryList().
    // A folder that does not exist gives an empty list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

// A file that cannot be opened reads as empty. For the FTP log this means that a log not yet
// written counts as no commands.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets up a camera made of two peers and a folder, and a view connected to it. A test starts the
// FTP peer, puts pictures into the folder, connects the view and then synchronises. The helpers
// with fatal asserts are void and called inside ASSERT_NO_FATAL_FAILURE, because such an assert
// would otherwise end the helper alone and let the test go on.
class CameraSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        ASSERT_TRUE(root.isValid());
        ConfigInfo::instance()->setCameraHttpPort(testPeer()->portText());
        // Keeps a request without an answer from holding up the run for more than 3 seconds.
        HttpInterface::setRequestTimeout(3000);
        // The stores and the data folder outlive a single test, so records and images of an
        // earlier one are removed before the next starts.
        clearStores();
        QDir(dataFolder() + QStringLiteral("/AlbumSourceImage")).removeRecursively();
        QFile::remove(dataFolder() + QStringLiteral("/x.jpg"));
    }

    void TearDown() override
    {
        // The view goes first, so it is gone before the server it talks to stops. Both calls also
        // work when the test never got as far as creating them.
        view.reset();
        ftp.stop();
    }

    // Starts the FTP peer on the camera folder with the settings pointing at it.
    void startFtp(const QStringList &options = {}, int inactivityMs = 10000)
    {
        ASSERT_TRUE(ftp.start(root.path(), {QStringLiteral("vqj:vqj")},
                              QStringList{QStringLiteral("--log"), logPath()} + options));
        // The port is known once the peer runs, so the settings are written after the start. A
        // test of stalled transfers passes a shorter inactivity time.
        ConfigInfo::instance()->setCameraFtp(ftp.port(), QStringLiteral("vqj"), QStringLiteral("vqj"), inactivityMs);
    }

    // The log lies beside the camera folder, not in it, so the peer does not serve it. The name of
    // the temporary folder is part of the file name and keeps the logs of different tests apart.
    QString logPath() const { return root.path() + QStringLiteral("/../ftp-") + QFileInfo(root.path()).fileName() + ".log"; }
    // The FTP commands the peer received, "<user> <command> <argument>" each.
    QByteArray ftpLog() const { return bytesOf(logPath()); }

    // A picture on the camera under AlbumSourceImage/task/<path>.
    QString cameraPicture(const QString &path)
    {
        const QString file = root.path() + QStringLiteral("/AlbumSourceImage/task/") + path;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        // A plain expectation, because a fatal assert is not possible in a function that returns a
        // value. The path is returned so that a test can compare the bytes with the local copy.
        EXPECT_TRUE(album::writePicture(file, 1, 32, 24)) << path.toStdString();
        return file;
    }

    void connectView(const QList<StandingWithSVSeries> &ledgers, const QList<TaskWithSVSeries> &tasks = {})
    {
        // The peer must have its records before openDevice() asks for them. Either list may be
        // empty.
        ASSERT_TRUE(testPeer()->setState({{"camera_standings", ledgersJson(ledgers)},
                                          {"camera_tasks", tasksJson(tasks)}}));
        // Replaces a view left from an earlier call, which lets one test connect several times.
        view = std::make_unique<DeviceTaskManager>();
        view->resize(1200, 700);
        view->show();
        view->openDevice(testPeer()->host());
        ASSERT_EQ(view->deviceAddress(), testPeer()->host());
    }

    QTableWidget *table(const char *name) const { return child<QTableWidget>(view.get(), name); }

    // Checks every row of the shown table, synchronises and returns the messages.
    QStringList synchronizeAll(const char *tableName = "tableWidgetStanding", std::function<void()> during = {})
    {
        // A click on the header toggles the rows. After a first synchronisation they may still be
        // checked, and another click would uncheck them all.
        if (headerState(table(tableName)) != Qt::Checked)
            clickHeader(table(tableName), 0);
        // The synchronisation runs inside the click below, message boxes included. The object that
        // answers the boxes and the one that collects the log must therefore exist before it.
        ModalAnswers answers;
        answers.duringRequest = std::move(during);
        MessageCapture capture;
        QTest::mouseClick(child<QPushButton>(view.get(), "btnSynchronizeStandingOrTask"), Qt::LeftButton);
        logged = capture.messages();
        return answers.messages;
    }

    // Declared first and so destroyed last: the camera folder outlives the peer that serves it and
    // the view.
    QTemporaryDir root;
    FtpPeer ftp;
    // The log output of the latest synchronizeAll(), for tests that check what is written there.
    QList<MessageCapture::Message> logged;
    std::unique_ptr<DeviceTaskManager> view;
};

TEST_F(CameraSyncTest, LedgerTreeArrivesWholeAndIsCounted)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    const QString a = cameraPicture("L/a.jpg");
    const QString b = cameraPicture("L/sub/b.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start)}));

    EXPECT_EQ(synchronizeAll(), QStringList{finished(2, 2)});
    EXPECT_EQ(filesBelow(localTask("L")), (QStringList{"a.jpg", "sub/b.jpg"}));
    EXPECT_EQ(bytesOf(localTask("L/a.jpg")), bytesOf(a));
    EXPECT_EQ(bytesOf(localTask("L/sub/b.jpg")), bytesOf(b));
    // Column 3 shows the state of a row: Synchronized once its folder has arrived, otherwise a
    // dash.
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), QStringList{"Synchronized"});
    EXPECT_EQ(storedLedgerNames(), (QMap<QString, QString>{{"1700000000001", "L"}}));
    // No temporary folder is left beside it.
    EXPECT_EQ(QDir(localTask(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"L"});
}

// The local task folder on a full disk (a tmpfs mounted there, FullDiskFolder): no picture
// counts as fetched, none is left short, and the count says so; with room again both arrive.
TEST_F(CameraSyncTest, AFullDiskFetchesNothingShortAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    const QString a = cameraPicture("L/a.jpg");
    const QString b = cameraPicture("L/sub/b.jpg");
    FullDiskFolder disk(1 << 20, localTask(QString()));
    // Mounting may not be permitted where the test runs, so it is skipped with the reason instead
    // of failing.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    // Leaves no free space, so creating a file may still work while writing its contents fails.
    // That is the case where a short file could be left behind.
    ASSERT_TRUE(disk.fill(0));
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start)}));
    EXPECT_EQ(synchronizeAll(), QStringList{finished(2, 0)});
    EXPECT_TRUE(filesBelow(localTask("L")).isEmpty()) << filesBelow(localTask("L")).join(",").toStdString();

    // Removing the filler makes room again. The same view then repeats the run, which shows that
    // the failure left nothing in the way.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    EXPECT_EQ(synchronizeAll(), QStringList{finished(2, 2)});
    EXPECT_EQ(bytesOf(localTask("L/a.jpg")), bytesOf(a));
    EXPECT_EQ(bytesOf(localTask("L/sub/b.jpg")), bytesOf(b));
    // The mounted folder goes away at the end of this scope, before TearDown(). The view is
    // destroyed first so that it does not outlive the folder it wrote to.
    view.reset();
}

// Clicks the button directly, since synchronizeAll() would check the rows first. Without a checked
// row there is no message, no stored record and not a single FTP command.
TEST_F(CameraSyncTest, NothingCheckedDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start)}));
    ModalAnswers answers;
    QTest::mouseClick(child<QPushButton>(view.get(), "btnSynchronizeStandingOrTask"), Qt::LeftButton);
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_TRUE(storedLedgerNames().isEmpty());
    EXPECT_TRUE(ftpLog().isEmpty());
}

// A round's pictures lie in a folder named after the task time, below each leaf of its node tree.
// Of the five pictures three belong to the task: one under C, one under D and one deeper under D.
// B has a child and so is no leaf, and the last picture carries another time.
TEST_F(CameraSyncTest, TaskFetchesExactlyTheLeafFoldersOfItsTime)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    const qint64 time = 1725768000000LL;
    const QString t = QString::number(time);
    cameraPicture("A/B/C/" + t + "/IRI_1.jpg");
    cameraPicture("A/D/" + t + "/IRI_2.jpg");
    cameraPicture("A/D/" + t + "/deeper/IRI_3.jpg");
    cameraPicture("A/B/" + t + "/IRI_not_a_leaf.jpg");
    cameraPicture("A/D/1700000000000/IRI_other_round.jpg");
    const QList<StandingNode> nodes = {
        node("A", 0, "1", {node("B", 1, "2", {node("C", 2, "3")}), node("D", 1, "4")})};
    // B appears just as a part of the path to C. The tree A with B over C, and D beside B, gives
    // the two paths A/B/C and A/D.
    EXPECT_EQ(DeviceTaskManager::nodeLeafPaths(nodes), (QStringList{"A/B/C", "A/D"}));
    ASSERT_NO_FATAL_FAILURE(connectView({}, {makeTask(42, "Round", time, nodes), makeTask(43, "No nodes", time)}));
    // Switches the view from ledgers to tasks, so that the synchronise button works on the task
    // table.
    QTest::mouseClick(child<QPushButton>(view.get(), "btnDeviceTask"), Qt::LeftButton);
    ASSERT_EQ(table("tableWidgetTask")->rowCount(), 2);

    EXPECT_EQ(synchronizeAll("tableWidgetTask"), QStringList{finished(3, 3)});
    EXPECT_EQ(filesBelow(localTask("A")),
              (QStringList{"B/C/" + t + "/IRI_1.jpg", "D/" + t + "/IRI_2.jpg", "D/" + t + "/deeper/IRI_3.jpg"}));
    // The account went to the camera, never into our log.
    EXPECT_TRUE(ftpLog().contains("USER vqj"));
    for (const MessageCapture::Message &message : logged)
        EXPECT_FALSE(message.text.contains(QStringLiteral("vqj"))) << message.text.toStdString();
    // Without this the loop above would also pass on an empty log and prove nothing.
    EXPECT_FALSE(logged.isEmpty());
    // A task without nodes is stored and marked; it fetches nothing.
    EXPECT_EQ(columnTexts(table("tableWidgetTask"), 3), (QStringList{"Synchronized", "Synchronized"}));
    EXPECT_EQ(storedTaskNames(), (QMap<QString, QString>{{"42", "Round"}, {"43", "No nodes"}}));
}

TEST_F(CameraSyncTest, HostileNamesAreSkippedAndNothingLeavesTheDataFolder)
{
    // Makes the peer add names to its listings that must not be used as local file names.
    ASSERT_NO_FATAL_FAILURE(startFtp({QStringLiteral("--hostile-names")}));
    cameraPicture("L/a.jpg");
    // A file the camera would hand out for "../x.jpg" if it were asked.
    cameraPicture("x.jpg");
    // Two of the ledger names are themselves unusable as folders: one climbs out of the task
    // folder, the other contains a colon.
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start),
                                         makeLedger("1700000000002", "../escape", days::September7Start),
                                         makeLedger("1700000000003", "a:b", days::September7Start)}));

    // Skipped names are left out of the total as well, so the count is 1 of 1 and not a partial
    // success.
    EXPECT_EQ(synchronizeAll(), QStringList{finished(1, 1)});
    EXPECT_EQ(filesBelow(localTask("L")), QStringList{"a.jpg"});
    EXPECT_EQ(filesBelow(localTask(QString())), QStringList{"L/a.jpg"});
    EXPECT_FALSE(QFile::exists(dataFolder() + "/AlbumSourceImage/x.jpg"));
    EXPECT_FALSE(QFile::exists(dataFolder() + "/AlbumSourceImage/escape"));
    // The records are stored; only the ledger whose folder arrived is marked.
    EXPECT_EQ(storedLedgerNames().size(), 3);
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), (QStringList{"Synchronized", "-", "-"}));

    struct Case
    {
        const char *name;
        bool usable;
    };
    // A usable path is relative and made of non-empty parts between forward slashes, none of them
    // a dot or two dots. Backslashes, colons and control characters rule it out. So a//b fails for
    // its empty middle part and end/ for its empty last one.
    const Case names[] = {
        {"L", true},      {"a/b", true},   {"变电站", true}, {"", false},   {".", false},
        {"..", false},    {"a/../b", false}, {"/abs", false}, {"a\\b", false}, {"c:", false},
        {"tab\there", false}, {"a//b", false}, {"end/", false},
    };
    for (const Case &c : names)
        EXPECT_EQ(DeviceTaskManager::isSafeRelativePath(QString::fromUtf8(c.name)), c.usable) << c.name;
    // A listed name is one entry of a folder, so the slash that is fine in a path is refused here.
    // The check takes the raw bytes, because invalid UTF-8 could no longer be told apart after a
    // conversion.
    EXPECT_FALSE(DeviceTaskManager::isSafeListedName("a/b"));
    EXPECT_FALSE(DeviceTaskManager::isSafeListedName("bad\x01.jpg"));
    EXPECT_FALSE(DeviceTaskManager::isSafeListedName("\xff\xfe.jpg")); // not UTF-8
    EXPECT_TRUE(DeviceTaskManager::isSafeListedName("热像.jpg"));
}

// The ledger name travels over HTTP and the file names over FTP. Both must end up as the same
// characters, or the folder would not be found; the space in the file name is part of the test.
TEST_F(CameraSyncTest, NonAsciiNamesRoundTrip)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    const QString picture = cameraPicture(QStringLiteral("变电站/主变/热像 1.jpg"));
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", QStringLiteral("变电站"), days::September7Start)}));
    EXPECT_EQ(synchronizeAll(), QStringList{finished(1, 1)});
    EXPECT_EQ(bytesOf(localTask(QStringLiteral("变电站/主变/热像 1.jpg"))), bytesOf(picture));
}

// The fetched folder takes the place of the old one instead of being merged into it. The second
// run counts a.jpg again together with new.jpg, hence 2 of 2, and the sub folder vanishes with its
// file.
TEST_F(CameraSyncTest, SecondSynchronisationDropsFilesTheCameraNoLongerHas)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    cameraPicture("L/a.jpg");
    const QString gone = cameraPicture("L/sub/gone.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start)}));
    EXPECT_EQ(synchronizeAll(), QStringList{finished(2, 2)});
    ASSERT_TRUE(QFile::remove(gone));
    cameraPicture("L/new.jpg");
    EXPECT_EQ(synchronizeAll(), QStringList{finished(2, 2)});
    EXPECT_EQ(filesBelow(localTask("L")), (QStringList{"a.jpg", "new.jpg"}));
}

// Sets a folder the camera does not have against one that fails halfway. The failing ledger stands
// before a good one, which shows that a refused file costs its own folder but does not end the
// run.
TEST_F(CameraSyncTest, MissingOrFailingCameraFoldersKeepTheLocalImages)
{
    ASSERT_NO_FATAL_FAILURE(startFtp({QStringLiteral("--unreadable"), QStringLiteral("locked")}));
    // Kept from an earlier synchronisation.
    for (const char *path : {"Gone/old.jpg", "Broken/old.jpg"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(localTask(path)).path()));
        ASSERT_TRUE(album::writePicture(localTask(path), 2, 32, 24));
    }
    // Kept for comparison, since a file of the same name could have been replaced by another.
    const QByteArray oldBytes = bytesOf(localTask("Broken/old.jpg"));
    cameraPicture("Broken/a.jpg");
    cameraPicture("Broken/locked.jpg");
    cameraPicture("Fine/c.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1", "Gone", days::September7Start),
                                         makeLedger("2", "Broken", days::September7Start),
                                         makeLedger("3", "Fine", days::September7Start)}));

    // Broken: two files listed, one refused: none of them is kept; Fine: one file.
    EXPECT_EQ(synchronizeAll(), QStringList{finished(3, 1)});
    // The folder the camera does not have counts as fetched and leaves the old images alone.
    EXPECT_EQ(filesBelow(localTask("Gone")), QStringList{"old.jpg"});
    // The folder that failed stays as it was.
    EXPECT_EQ(filesBelow(localTask("Broken")), QStringList{"old.jpg"});
    EXPECT_EQ(bytesOf(localTask("Broken/old.jpg")), oldBytes);
    EXPECT_EQ(filesBelow(localTask("Fine")), QStringList{"c.jpg"});
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), (QStringList{"Synchronized", "-", "Synchronized"}));
    EXPECT_EQ(QDir(localTask(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Broken", "Fine", "Gone"}));
}

// Unlike a refused file, a stalled transfer ends the whole run. The total is 1 because the second
// ledger was never listed, so its file is not known.
TEST_F(CameraSyncTest, StalledTransferEndsTheSynchronisationWithTheCount)
{
    ASSERT_NO_FATAL_FAILURE(startFtp({QStringLiteral("--stall"), QStringLiteral("stuck")}, 800));
    // An old local picture shows that the folder is not touched by a fetch that did not finish.
    ASSERT_TRUE(QDir().mkpath(localTask("S")));
    ASSERT_TRUE(album::writePicture(localTask("S/old.jpg"), 2, 32, 24));
    cameraPicture("S/stuck.jpg");
    cameraPicture("T/t.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1", "S", days::September7Start),
                                         makeLedger("2", "T", days::September7Start)}));

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(synchronizeAll(), QStringList{finished(1, 0)});
    // The stall ends at the inactivity time-out of 0.8 s, not at the usual 10 s; a loaded
    // machine may add several seconds.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(filesBelow(localTask("S")), QStringList{"old.jpg"});
    // The synchronisation ended at the stall: the next ledger was not fetched.
    EXPECT_FALSE(QFile::exists(localTask("T")));
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), (QStringList{"-", "-"}));
    // A box still visible after the run would keep the view blocked.
    for (const CustomLoadBox *box : view->findChildren<CustomLoadBox *>())
        EXPECT_FALSE(box->isVisible());

    // The next synchronisation works with a fresh connection.
    ASSERT_TRUE(QFile::remove(root.path() + "/AlbumSourceImage/task/S/stuck.jpg"));
    // The folder of S is now empty on the camera and adds nothing, so the single file counted is
    // t.jpg. The rows are still checked from the first run.
    EXPECT_EQ(synchronizeAll(), QStringList{finished(1, 1)});
    EXPECT_EQ(filesBelow(localTask("T")), QStringList{"t.jpg"});
}

// Starts the peer directly because startFtp() uses matching accounts. The records come over HTTP
// and are stored although the login fails; the images are not, so the row stays unmarked.
TEST_F(CameraSyncTest, RefusedLoginEndsWithoutMessageAndKeepsTheRecords)
{
    ASSERT_TRUE(ftp.start(root.path(), {QStringLiteral("vqj:other")}, {}));
    ConfigInfo::instance()->setCameraFtp(ftp.port(), QStringLiteral("vqj"), QStringLiteral("vqj"), 10000);
    cameraPicture("L/a.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1700000000001", "L", days::September7Start)}));
    EXPECT_TRUE(synchronizeAll().isEmpty());
    EXPECT_EQ(storedLedgerNames().size(), 1);
    EXPECT_FALSE(QFile::exists(localTask("L")));
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), QStringList{"-"});
}

// The peer holds the transfer while the time-out is 5 s, so the timer at 300 ms fires in the
// middle of the wait. The code behind the button then has to return without touching the view it
// belonged to.
TEST_F(CameraSyncTest, TheViewMayGoAwayDuringAWait)
{
    ASSERT_NO_FATAL_FAILURE(startFtp({QStringLiteral("--stall"), QStringLiteral("stuck")}, 5000));
    cameraPicture("S/stuck.jpg");
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1", "S", days::September7Start)}));
    clickHeader(table("tableWidgetStanding"), 0);
    // Turns null when the view is destroyed, which proves that the deletion really happened during
    // the click.
    QPointer<DeviceTaskManager> watched(view.get());
    // Deleted from inside the wait, as closing the window would.
    QTimer::singleShot(300, [this]() { view.reset(); });
    // The button is deleted while its own click is running. Unlike synchronizeAll(), nothing here
    // looks at the view afterwards.
    child<QPushButton>(view.get(), "btnSynchronizeStandingOrTask")->click();
    EXPECT_TRUE(watched.isNull());
    // Objects handed to deleteLater() may still be waiting. processEvents() does not reliably run
    // such deletions outside an event loop, so they are sent explicitly, and a few rounds cover
    // those that lead to others.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Neither the partial file nor the temporary folder is left.
    EXPECT_TRUE(filesBelow(localTask(QString())).isEmpty());
    EXPECT_EQ(QDir(localTask(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

} // namespace

namespace {

// The soft limit of open files lowered while it lives.
class OpenFileLimit
{
public:
    // Only the soft limit changes. The hard one stays as it was, so an ordinary process is allowed
    // to raise the soft limit again in the destructor.
    explicit OpenFileLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        m_set = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    // False when the system refused the new limit; a test would then run under the usual one and
    // show nothing.
    bool set() const { return m_set; }

private:
    rlimit m_saved {};
    bool m_set = false;
};

// Reads the process's own descriptor folder, so it works on Linux. Listing it takes a descriptor
// too, but that applies equally before and after and does not disturb a comparison.
int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

} // namespace

// A plain camera folder of more pictures than the process may open files: the files are
// opened as their transfers run, so all of them arrive under a low limit.
TEST_F(CameraSyncTest, WideFolderArrivesUnderALowOpenFileLimit)
{
    ASSERT_NO_FATAL_FAILURE(startFtp());
    const int count = 600;
    const QString first = cameraPicture("W/p0000.jpg");
    // One picture is written and then copied, with the number padded to four digits: p0001 up to
    // p0599. Together with p0000 that makes 600.
    for (int i = 1; i < count; ++i)
        ASSERT_TRUE(QFile::copy(first, root.path() + QStringLiteral("/AlbumSourceImage/task/W/p%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
    ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1", "W", days::September7Start)}));
    const int before = openFiles();
    QStringList messages;
    {
        // Allows 128 descriptors more than are open now, far fewer than the 600 files. The inner
        // block ends the low limit before the results are read, so the checks run under the usual
        // one.
        OpenFileLimit limit(rlim_t(before + 128));
        ASSERT_TRUE(limit.set());
        messages = synchronizeAll();
    }
    EXPECT_EQ(messages, QStringList{finished(count, count)});
    EXPECT_EQ(filesBelow(localTask("W")).size(), count);
    EXPECT_EQ(bytesOf(localTask("W/p0599.jpg")), bytesOf(first));
    EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), QStringList{"Synchronized"});
    // Shows that the files were closed again; the margin of 4 leaves room for a few descriptors
    // opened for other reasons.
    EXPECT_LE(openFiles(), before + 4);
}

// Camera trees that never end or are too big: each ends at its bound with the reason in the
// message, the old local folder stays, and the busy box closes.
TEST_F(CameraSyncTest, TreesBeyondTheBoundsEndEarlyAndKeepTheOldFolder)
{
    // The limits are static and apply to later views too. Each case starts from this copy, changes
    // one value and puts the copy back at the end.
    const DeviceTaskManager::SyncLimits usual = DeviceTaskManager::syncLimits();
    struct Case
    {
        const char *name;
        QStringList ftpOptions;
        bool loop; // E/loop is E itself: the listing goes on without end
        std::function<void(DeviceTaskManager::SyncLimits &)> lower;
        QString reason;
        double maxSeconds;
    };
    const QStringList links {QStringLiteral("--follow-links")};
    // With the loop each level repeats two pictures, so a bound of 3 files is passed on the second
    // level with 4. The first case changes no limit and runs into the usual depth of 16. In the
    // last, 1500 ms are up while the 3 s transfer is still going, and 5 s are allowed for the end.
    const Case cases[] = {
        {"a folder that holds itself", links, true, [](DeviceTaskManager::SyncLimits &) {},
         QStringLiteral("folders deeper than 16 in AlbumSourceImage/task/E"), 30.0},
        {"more files than the bound", links, true, [](DeviceTaskManager::SyncLimits &l) { l.maxFiles = 3; },
         QStringLiteral("more than 3 files in AlbumSourceImage/task/E"), 30.0},
        {"more bytes than the bound", links, false, [](DeviceTaskManager::SyncLimits &l) { l.maxBytes = 100; },
         QStringLiteral("more than 100 bytes in AlbumSourceImage/task/E"), 30.0},
        // slow.jpg trickles for 3 s.
        {"slower than the whole time", {QStringLiteral("--trickle"), QStringLiteral("slow")}, false,
         [](DeviceTaskManager::SyncLimits &l) { l.totalMs = 1500; },
         QStringLiteral("not done within 1.5 s in AlbumSourceImage/task/E"), 5.0},
    };
    cameraPicture("E/a.jpg");
    cameraPicture("E/slow.jpg");
    const QString loop = root.path() + QStringLiteral("/AlbumSourceImage/task/E/loop");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The peer takes its options when it starts, so each case needs a new one.
        ftp.stop();
        ASSERT_NO_FATAL_FAILURE(startFtp(c.ftpOptions));
        QFile::remove(loop);
        if (c.loop) {
            // The link points to its own folder, and the peer follows links in the cases that use
            // it. Removing the link before each case deletes the link itself, not what it points
            // to.
            ASSERT_TRUE(QFile::link(QStringLiteral("."), loop));
        }
        ASSERT_NO_FATAL_FAILURE(connectView({makeLedger("1", "E", days::September7Start)}));
        DeviceTaskManager::SyncLimits limits = usual;
        c.lower(limits);
        DeviceTaskManager::setSyncLimits(limits);
        // Brings the local folder back to one old picture, so that no case depends on what the one
        // before it left.
        QDir(localTask("E")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(localTask("E")));
        ASSERT_TRUE(album::writePicture(localTask("E/old.jpg"), 2, 32, 24));
        QElapsedTimer clock;
        clock.start();
        const QStringList messages = synchronizeAll();
        std::printf("[ bounds   ] %-28s %.2f s\n", c.name, clock.elapsed() / 1000.0);
        EXPECT_LE(clock.elapsed() / 1000.0, c.maxSeconds);
        // Fatal, because the next line reads the first message.
        ASSERT_EQ(messages.size(), 1);
        // Just the end of the message is compared. The total depends on how far the listing got
        // before the bound, while the count of 0 and the reason on the line after it are fixed.
        EXPECT_TRUE(messages.first().endsWith(QStringLiteral("0 successfully downloaded!\n") + c.reason))
            << messages.first().toStdString();
        EXPECT_EQ(filesBelow(localTask("E")), QStringList{"old.jpg"});
        EXPECT_EQ(columnTexts(table("tableWidgetStanding"), 3), QStringList{"-"});
        EXPECT_EQ(QDir(localTask(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"E"});
        for (const CustomLoadBox *box : view->findChildren<CustomLoadBox *>())
            EXPECT_FALSE(box->isVisible());
        DeviceTaskManager::setSyncLimits(usual);
    }
}
