// The file download task against the loopback peer.

#include "fulldisk.h"
#include "peertest.h"

#include "Common/Net/downloadfiletask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Byte i is (i * 31 + seed) & 0xff, so seed 1 starts 1, 32, 63. Lost or shifted bytes change the
// content, and different seeds give different files.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xff);
    return bytes;
}

// Records what a task reports. Create it after the task and before startDownload, as signals
// emitted earlier are not counted. It does not own the task.
struct Spies
{
    explicit Spies(DownloadFileTask *task)
        : task(task)
        , progress(task, &DownloadFileTask::sglDownloadProgress)
        , success(task, &DownloadFileTask::sglDownloadSuccess)
        , fail(task, &DownloadFileTask::sglDownloadFail)
    {
    }
    // Waits until the task reported an end.
    bool waitForEnd()
    {
        // The end may have been reported already. A loop started now would wait for a signal that
        // does not come again, until the timer ran out.
        if (success.count() + fail.count() > 0)
            return true;
        QEventLoop loop;
        QObject::connect(task, &DownloadFileTask::sglDownloadSuccess, &loop, &QEventLoop::quit);
        QObject::connect(task, &DownloadFileTask::sglDownloadFail, &loop, &QEventLoop::quit);
        // The loop is the timer's context object, so a timer still pending when the function
        // returns is dropped with it.
        QTimer::singleShot(kWait, &loop, &QEventLoop::quit);
        loop.exec();
        // Lets late signals arrive, so that a wrong second end shows in the counts the tests
        // compare.
        drainEvents();
        return success.count() + fail.count() > 0;
    }
    DownloadFileTask *task;
    QSignalSpy progress;
    QSignalSpy success;
    QSignalSpy fail;
};

// Gives each test an empty folder for its targets, removed together with the fixture.
class DownloadTest : public PeerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        ASSERT_TRUE(m_target.isValid());
    }
    // Pending events are handled while m_target still exists, since the fixture's members are
    // destroyed only after TearDown.
    void TearDown() override { drainEvents(); }

    // A file the peer serves under /packages/<name>.
    QString serve(const QString &name, const QByteArray &content)
    {
        // ASSERT_TRUE cannot be used here, because the function returns a value.
        EXPECT_TRUE(writeFile(s_peer->files() + QLatin1Char('/') + name, content));
        return s_peer->url(QStringLiteral("/packages/") + name);
    }
    QString target(const QString &name) const { return m_target.path() + QLatin1Char('/') + name; }
    // The names come back sorted, so tests can compare them with a fixed list.
    QStringList targetFiles() const { return QDir(m_target.path()).entryList(QDir::Files); }

    QTemporaryDir m_target;
};

} // namespace

TEST_F(DownloadTest, DownloadReplacesTheTargetWhenComplete)
{
    const QByteArray content = pattern(300000, 1);
    const QString url = serve(QStringLiteral("pkg.bin"), content);
    const QString path = target(QStringLiteral("setup.exe"));
    ASSERT_TRUE(writeFile(path, "old package"));
    // Files of the user's beside the target, named as temporary files once were, stay.
    const QStringList userNames = {QStringLiteral("setup.exe_tmp"), QStringLiteral("setup.exe.part")};
    // Each file holds its own name as content, so an overwritten or swapped file is noticed below.
    for (const QString &name : userNames)
        ASSERT_TRUE(writeFile(target(name), name.toUtf8()));

    DownloadFileTask task(url, path);
    EXPECT_EQ(readFile(path), QByteArray("old package")); // kept until the download succeeds
    Spies spies(&task);
    task.startDownload();
    task.startDownload(); // ignored while running
    ASSERT_TRUE(spies.waitForEnd());

    ASSERT_EQ(spies.success.count(), 1);
    // The signal carries the task's id, by which a receiver with several downloads tells them
    // apart.
    EXPECT_EQ(spies.success.first().first().toLongLong(), task.id());
    EXPECT_EQ(spies.fail.count(), 0);
    EXPECT_EQ(readFile(path), content);
    // The list is exact: besides the target and the user's two files, no temporary file may
    // remain.
    EXPECT_EQ(targetFiles(), QStringList({QStringLiteral("setup.exe"), QStringLiteral("setup.exe.part"),
                                          QStringLiteral("setup.exe_tmp")}));
    for (const QString &name : userNames)
        EXPECT_EQ(readFile(target(name)), name.toUtf8());
    ASSERT_FALSE(spies.progress.isEmpty());
    const QList<QVariant> last = spies.progress.last();
    // The last progress report has both values at the full 300000 bytes, so a progress display
    // ends at its maximum.
    EXPECT_EQ(last.at(0).toLongLong(), content.size());
    EXPECT_EQ(last.at(1).toLongLong(), content.size());
    // One request proves that the second startDownload was ignored and did not begin a parallel
    // transfer.
    EXPECT_EQ(s_peer->requests(QStringLiteral("/packages/pkg.bin")).size(), 1);
    const PeerRequest request = s_peer->requests().first();
    EXPECT_EQ(request.method, QStringLiteral("GET"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/octet-stream"));
}

// Every way a download can go wrong: one failure, no partial file, the old target intact.
TEST_F(DownloadTest, FailuresLeaveTheOldTarget)
{
    const QByteArray content = pattern(200000, 2);
    const QString url = serve(QStringLiteral("pkg.bin"), content);

    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server again leaves an address where
    // nobody listens.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // The port has to be read before close(), after which the server no longer reports it.
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/packages/pkg.bin").arg(closed.serverPort());
    closed.close();

    struct Case
    {
        const char *name;
        QString url;
        QString fault;
        int cannedStatus;
    };
    // The redirect case counts as a failure: the task neither follows it nor saves the HTML page
    // as the package.
    const QList<Case> cases = {
        {"missing file", s_peer->url(QStringLiteral("/packages/none.bin")), QString(), 0},
        {"server error", url, QStringLiteral("http500"), 0},
        {"short body", url, QStringLiteral("short"), 0},
        {"redirect page", url, QString(), 302},
        {"unreachable", unreachable, QString(), 0},
    };
    for (const Case &c : cases) {
        // Clears the fault or canned reply of the previous case, so that every case fails for its
        // own reason.
        ASSERT_TRUE(s_peer->reset());
        if (!c.fault.isEmpty()) {
            ASSERT_TRUE(s_peer->setFault(QStringLiteral("/packages/pkg.bin"), c.fault));
        }
        if (c.cannedStatus) {
            ASSERT_TRUE(s_peer->addCanned(QStringLiteral("/packages/pkg.bin"), c.cannedStatus,
                                          "<html>moved</html>", QStringLiteral("text/html")));
        }
        const QString path = target(QStringLiteral("setup.exe"));
        ASSERT_TRUE(writeFile(path, "old package"));

        DownloadFileTask task(c.url, path);
        Spies spies(&task);
        task.startDownload();
        ASSERT_TRUE(spies.waitForEnd()) << c.name;
        drainEvents();
        EXPECT_EQ(spies.fail.count(), 1) << c.name;
        EXPECT_EQ(spies.success.count(), 0) << c.name;
        // EXPECT_EQ does not stop the test, and first() must not be called on an empty list.
        if (!spies.fail.isEmpty()) {
            EXPECT_EQ(spies.fail.first().first().toLongLong(), task.id());
        }
        EXPECT_EQ(readFile(path), QByteArray("old package")) << c.name;
        EXPECT_EQ(targetFiles(), QStringList{QStringLiteral("setup.exe")}) << c.name;
    }
}

TEST_F(DownloadTest, CancelDuringTheTransfer)
{
    const QString url = serve(QStringLiteral("big.bin"), pattern(400000, 3));
    ASSERT_TRUE(s_peer->setFault(QStringLiteral("/packages/big.bin"), QStringLiteral("stall")));
    const QString path = target(QStringLiteral("setup.exe"));

    DownloadFileTask task(url, path);
    Spies spies(&task);
    task.startDownload();
    // The stalled transfer can neither finish nor fail by itself here, which leaves time to stop
    // it in the middle.
    ASSERT_TRUE(spies.progress.wait(kWait)); // half the body has arrived
    EXPECT_TRUE(QFile::exists(task.temporaryPath()));

    const int progressBefore = spies.progress.count();
    task.stopDownload();
    // Checked before events are processed: the failure is emitted inside stopDownload. Receivers
    // must be ready to run during that call.
    EXPECT_EQ(spies.fail.count(), 1); // at once
    drainEvents();
    EXPECT_EQ(spies.fail.count(), 1);
    EXPECT_EQ(spies.success.count(), 0);
    // Data still on its way when the task was stopped must not be reported as progress.
    EXPECT_EQ(spies.progress.count(), progressBefore);
    // There was no target before, so both it and the temporary file must be absent.
    EXPECT_TRUE(targetFiles().isEmpty());

    // A stop after the end still reports a failure.
    task.stopDownload();
    // The count rises from 1 to 2, so a receiver has to cope with more than one failure from the
    // same task.
    EXPECT_EQ(spies.fail.count(), 2);
}

TEST_F(DownloadTest, StopBeforeStartKeepsTheTarget)
{
    const QString path = target(QStringLiteral("setup.exe"));
    ASSERT_TRUE(writeFile(path, "verified earlier"));
    DownloadFileTask task(s_peer->url(QStringLiteral("/packages/x.bin")), path);
    Spies spies(&task);
    // Stopping a task that never ran has no transfer to abort, but it still reports the failure
    // and must not touch a file that is already there.
    task.stopDownload();
    EXPECT_EQ(spies.fail.count(), 1);
    EXPECT_EQ(readFile(path), QByteArray("verified earlier"));
    EXPECT_TRUE(s_peer->requests().isEmpty());
}

// With an empty body there may be no data to trigger a write, so the file has to be created even
// so.
TEST_F(DownloadTest, EmptyBodyGivesAnEmptyFile)
{
    const QString url = serve(QStringLiteral("empty.bin"), QByteArray());
    const QString path = target(QStringLiteral("empty.bin"));
    DownloadFileTask task(url, path);
    Spies spies(&task);
    task.startDownload();
    ASSERT_TRUE(spies.waitForEnd());
    EXPECT_EQ(spies.success.count(), 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// A folder whose name looks like a temporary file's is just a folder.
TEST_F(DownloadTest, TargetInAFolderNamedTmp)
{
    ASSERT_TRUE(QDir(m_target.path()).mkdir(QStringLiteral("cache_tmp")));
    const QByteArray content = pattern(1000, 4);
    const QString url = serve(QStringLiteral("small.bin"), content);
    // The folder part contains "_tmp". Deriving one path from the other by replacing text anywhere
    // in it would hit the folder name; only the file name may matter.
    const QString path = target(QStringLiteral("cache_tmp/small.bin"));
    DownloadFileTask task(url, path);
    Spies spies(&task);
    task.startDownload();
    ASSERT_TRUE(spies.waitForEnd());
    EXPECT_EQ(spies.success.count(), 1);
    EXPECT_EQ(readFile(path), content);
    EXPECT_EQ(QDir(m_target.path() + QStringLiteral("/cache_tmp")).entryList(QDir::Files),
              QStringList{QStringLiteral("small.bin")});
}

TEST_F(DownloadTest, IdsFollowCreationOrder)
{
    DownloadFileTask first(s_peer->url(QStringLiteral("/packages/a")), target(QStringLiteral("a")));
    DownloadFileTask second(s_peer->url(QStringLiteral("/packages/b")), target(QStringLiteral("b")));
    // The difference is exactly 1 only because no other task is created between these two.
    EXPECT_EQ(second.id(), first.id() + 1);
    EXPECT_GE(first.id(), 0);
}

TEST_F(DownloadTest, DestroyingARunningTaskRemovesItsTemporaryFile)
{
    const QString url = serve(QStringLiteral("big.bin"), pattern(400000, 5));
    ASSERT_TRUE(s_peer->setFault(QStringLiteral("/packages/big.bin"), QStringLiteral("stall")));
    // Held by pointer so that the test can destroy the task in the middle of its transfer.
    auto task = std::make_unique<DownloadFileTask>(url, target(QStringLiteral("setup.exe")));
    QSignalSpy progress(task.get(), &DownloadFileTask::sglDownloadProgress);
    task->startDownload();
    // Waiting for progress makes sure that data has arrived; otherwise there might be no temporary
    // file to remove.
    ASSERT_TRUE(progress.wait(kWait));
    task.reset();
    // Events left over from the aborted transfer are handled now, when the task is gone, and must
    // not bring the file back.
    drainEvents();
    EXPECT_TRUE(targetFiles().isEmpty());
}

// Onto a full disk (a tmpfs of the test's own): a body that stays in the file's buffer and one
// that does not. The download fails once as a write failure, not as a transfer one, the old
// target is whole and nothing else is left beside it.
TEST_F(DownloadTest, ADownloadOntoAFullDiskFailsAndKeepsTheOldTarget)
{
    FullDiskFolder disk(1 << 20);
    // Where such a disk cannot be set up, the test is skipped with the reason and does not fail.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.file(QStringLiteral("setup.exe"));
    ASSERT_TRUE(writeFile(path, "old package"));
    struct Case
    {
        const char *name;
        int size;
        qint64 room;
    } const cases[] = {{"a few bytes, no room", 12, 0}, {"300 kB, 64 kB of room", 300000, 64 << 10}};
    // The 12 bytes fit the file's buffer, so the error only shows when the buffer is written out
    // at the end. With 300000 bytes against 65536 of room, writing fails during the transfer.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The ballast of the previous case has to go first, so that fill can set the new amount of
        // room.
        QFile::remove(disk.file(QStringLiteral(".ballast")));
        ASSERT_TRUE(disk.fill(c.room));
        DownloadFileTask task(serve(QStringLiteral("pkg.bin"), pattern(c.size, 3)), path);
        Spies spies(&task);
        task.startDownload();
        ASSERT_TRUE(spies.waitForEnd());
        EXPECT_EQ(spies.success.count(), 0);
        EXPECT_EQ(spies.fail.count(), 1);
        // Tells the user's full disk apart from a network problem; the fail signal is the same for
        // both.
        EXPECT_TRUE(task.writeFailed());
        EXPECT_EQ(readFile(path), QByteArray("old package"));
        EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("setup.exe")});
    }
    // With room again the same download replaces the file; a transfer failure is not a write failure.
    QFile::remove(disk.file(QStringLiteral(".ballast")));
    // Same size and seed as the second case above, so only the free room differs between failure
    // and success.
    DownloadFileTask task(serve(QStringLiteral("pkg.bin"), pattern(300000, 3)), path);
    Spies spies(&task);
    task.startDownload();
    ASSERT_TRUE(spies.waitForEnd());
    EXPECT_EQ(spies.success.count(), 1);
    EXPECT_FALSE(task.writeFailed());
    EXPECT_EQ(readFile(path), pattern(300000, 3));
    DownloadFileTask missing(s_peer->url(QStringLiteral("/packages/none.bin")), path);
    Spies missed(&missing);
    missing.startDownload();
    ASSERT_TRUE(missed.waitForEnd());
    EXPECT_EQ(missed.fail.count(), 1);
    // The missing package fails on the server's side, so the flag stays false although the
    // download failed.
    EXPECT_FALSE(missing.writeFailed());
    // The target is now the file downloaded just before, and the later failure leaves it whole.
    EXPECT_EQ(readFile(path), pattern(300000, 3));
}
