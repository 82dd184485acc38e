// Every HTTP client against hostile replies of the loopback peer: redirects,
// answers past the size limit, a 3 GiB body, a gzip bomb and a 200 MB download.
// Memory is measured as the process's peak resident size (reset before each
// transfer), so a client that keeps a whole body shows it.

#include "peertest.h"
#include "resourcemeter.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/downloadfiletask.h"
#include "Common/Net/httpinterface.h"
#include "Common/Net/updatecheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("inspector@example.com");
const QString kPassword = QStringLiteral("p&ss=w+rd %1");
constexpr qint64 kMiB = 1024 * 1024;

class HostileTest : public PeerTest
{
public:
    HttpInterface camera() { return {s_peer->host(), s_peer->portText()}; }

    std::unique_ptr<QivraOss> m_cloud;

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        HttpInterface::setRequestTimeout(3000);
        QivraOss::setRequestTimeouts(3000, 30000);
        m_cloud = std::make_unique<QivraOss>();
        m_cloud->setServer(s_peer->address());
    }

    void TearDown() override
    {
        HttpInterface::setRequestTimeout(3000);
        QivraOss::setRequestTimeouts(3000, 30000);
    }
};

// One JSON call of each client; 0 on success, and what it wrote.
struct Call
{
    const char *what;
    QString path;
    std::function<int(HostileTest &, QString *)> run;
};

} // namespace

TEST_F(HostileTest, JsonCallsAnswerOnlyFromA2xxReplyWithinTheLimit)
{
    ASSERT_EQ(m_cloud->login(kUser, kPassword), 0);
    const Call calls[] = {
        {"camera device", QStringLiteral("/api/v1/measure/getDeviceInfo"),
         [](HostileTest &t, QString *out) { return t.camera().getDeviceInfo(*out); }},
        {"camera FTP settings", QStringLiteral("/api/v1/measure/getFtpConfigInfo"),
         [](HostileTest &t, QString *out) {
             FtpConfigInfo info;
             const int result = t.camera().getFtpConfigInfo(info);
             *out = info.ftp_server_addr;
             return result;
         }},
        {"camera ledgers", QStringLiteral("/api/v1/measure/getStandingList"),
         [](HostileTest &t, QString *out) {
             QList<StandingWithSVSeries> list;
             const int result = t.camera().getStandingListWithSVSeries(list);
             *out = QString::number(list.size());
             return result;
         }},
        {"update query", QStringLiteral("/qz/package/pc/update"),
         [](HostileTest &t, QString *out) {
             QString comment, english, url;
             return t.camera().getUpdatePackage(QStringLiteral("F1"), *out, comment, english, url);
         }},
        {"cloud login", QStringLiteral("/qz/member/login"),
         [](HostileTest &t, QString *out) {
             *out = t.m_cloud->userName();
             return t.m_cloud->login(kUser, kPassword);
         }},
        {"cloud folders", QStringLiteral("/qz/node/list"),
         [](HostileTest &t, QString *out) {
             QList<CloudFileNode> nodes;
             const int result = t.m_cloud->getFolderTree(1000, nodes);
             *out = QString::number(nodes.size());
             return result;
         }},
    };
    for (const Call &call : calls) {
        SCOPED_TRACE(call.what);
        // The usual answer is taken.
        ASSERT_TRUE(peer().setFault(call.path, QString()));
        QString plain;
        EXPECT_EQ(call.run(*this, &plain), 0);
        for (const char *mode : {"redirect", "oversized"}) {
            SCOPED_TRACE(mode);
            ASSERT_TRUE(peer().setFault(call.path, QString::fromLatin1(mode)));
            QString out = QStringLiteral("untouched");
            EXPECT_NE(call.run(*this, &out), 0);
        }
    }
    EXPECT_TRUE(m_cloud->isLogin());
}

TEST_F(HostileTest, HugeAndCompressedRepliesStopAtTheLimit)
{
    const QString path = QStringLiteral("/api/v1/measure/getDeviceInfo");
    for (const char *mode : {"huge", "gzip_bomb"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(peer().setFault(path, QString::fromLatin1(mode)));
        // Time enough for the peer to build its reply: the size limit ends the call.
        HttpInterface::setRequestTimeout(60000);
        QString name = QStringLiteral("untouched");
        int result = 0;
        const qint64 growth = resourcemeter::peakGrowth([&] { result = camera().getDeviceInfo(name); });
        EXPECT_EQ(result, -1);
        EXPECT_EQ(name, QStringLiteral("untouched"));
        ASSERT_GE(growth, 0) << "the resident size cannot be read";
        EXPECT_LT(growth, 64 * kMiB);
    }
}

TEST_F(HostileTest, DownloadGoesToTheFileAsItArrives)
{
    ASSERT_EQ(m_cloud->login(kUser, kPassword), 0);
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString local = target.path() + QStringLiteral("/big.bin");
    const qint64 size = 200 * kMiB + 17;
    ASSERT_TRUE(peer().setState(QJsonObject{{QStringLiteral("large_size"), double(size)}}));
    ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QStringLiteral("large")));
    // A slow machine still has the whole time-out for the transfer.
    QivraOss::setRequestTimeouts(3000, 600000);
    int result = -1;
    const qint64 growth = resourcemeter::peakGrowth([&] {
        result = m_cloud->downloadFile(QStringLiteral("big.bin"), QStringLiteral("local"), local);
    });
    ASSERT_EQ(result, 0);
    ASSERT_GE(growth, 0) << "the resident size cannot be read";
    EXPECT_LT(growth, 64 * kMiB);

    // The peer sends bytes 0, 1, .. 255 over and over.
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), size);
    for (qint64 at : {qint64(0), qint64(255), 100 * kMiB + 3, size - 1}) {
        ASSERT_TRUE(file.seek(at));
        EXPECT_EQ(static_cast<unsigned char>(file.read(1).at(0)), at % 256) << at;
    }
}

namespace {

// One run of a download task to its end, with the largest temporary file seen on the way
// and the seconds from the start to the end.
struct TaskRun
{
    bool succeeded = false;
    int failures = 0;
    qint64 largestFile = 0;
    double seconds = 0;
    qint64 growth = -1;
};

TaskRun runTask(DownloadFileTask &task, int stopAfterMs = -1)
{
    TaskRun run;
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&task, &DownloadFileTask::sglDownloadProgress, &loop, [&] {
        run.largestFile = std::max(run.largestFile, QFileInfo(task.temporaryPath()).size());
    });
    QObject::connect(&task, &DownloadFileTask::sglDownloadSuccess, &loop, [&] {
        run.succeeded = true;
        run.seconds = clock.elapsed() / 1000.0;
        loop.quit();
    });
    QObject::connect(&task, &DownloadFileTask::sglDownloadFail, &loop, [&] {
        ++run.failures;
        run.seconds = clock.elapsed() / 1000.0;
        loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    run.growth = resourcemeter::peakGrowth([&] {
        clock.start();
        task.startDownload();
        if (stopAfterMs >= 0)
            QTimer::singleShot(stopAfterMs, &task, &DownloadFileTask::stopDownload);
        guard.start(60000);
        loop.exec();
    });
    drainEvents();
    return run;
}

} // namespace

// The update download against servers that send without end, announce more than its bound or
// stall: each ends by its bound of size or time with no file left, the read buffer bounds the
// memory, and a stop asked for during a flood takes effect at once.
TEST_F(HostileTest, UpdateDownloadStaysWithinItsBounds)
{
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    ASSERT_TRUE(writeFile(s_peer->files() + QStringLiteral("/pkg.bin"), QByteArray(300000, 'p')));
    ASSERT_TRUE(peer().setState(QJsonObject{{QStringLiteral("lying_size"), double(300000)}}));
    struct Case
    {
        const char *name;
        const char *fault;
        qint64 maxBytes;
        int timeLimitMs;
        int stopAfterMs; // -1: no stop
        double minSeconds; // the end comes no earlier (a bound of time), and
        double maxSeconds; // no later
    };
    const Case cases[] = {
        {"endless body, 8 MiB bound", "endless", 8 * kMiB, 60000, -1, 0.0, 10.0},
        {"endless body into a signature's bound", "endless", UpdatePackageDownload::kMaxSignatureBytes, 60000, -1,
         0.0, 5.0},
        {"3 GiB announced", "huge", DownloadFileTask::kDefaultMaxBytes, 60000, -1, 0.0, 5.0},
        {"stalled half body, 2 s limit", "stall", DownloadFileTask::kDefaultMaxBytes, 2000, -1, 2.0, 3.0},
        // The task ends at the stop itself; the second beyond 0.5 s covers a loaded machine.
        {"endless body stopped after 1.5 s", "endless", DownloadFileTask::kDefaultMaxBytes, 60000, 1500, 1.5, 2.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peer().setFault(QStringLiteral("/packages/pkg.bin"), QString::fromLatin1(c.fault)));
        const QString path = target.path() + QStringLiteral("/setup.exe");
        DownloadFileTask task(s_peer->url(QStringLiteral("/packages/pkg.bin")), path);
        task.setLimits(c.maxBytes, c.timeLimitMs);
        const TaskRun run = runTask(task, c.stopAfterMs);
        std::printf("[ bounds   ] %-40s %.2f s, peak growth %lld KiB, file at most %lld bytes\n", c.name,
                    run.seconds, run.growth / 1024, run.largestFile);
        EXPECT_FALSE(run.succeeded);
        EXPECT_EQ(run.failures, 1);
        EXPECT_GE(run.seconds, c.minSeconds);
        EXPECT_LE(run.seconds, c.maxSeconds);
        EXPECT_LE(run.largestFile, c.maxBytes);
        ASSERT_GE(run.growth, 0) << "the resident size cannot be read";
        EXPECT_LT(run.growth, 64 * kMiB);
        EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
    }

    // A body that says its size and keeps it still arrives whole, and one sending more than
    // it said is cut at what it said.
    for (const char *fault : {"", "lying"}) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(peer().setFault(QStringLiteral("/packages/pkg.bin"), QString::fromLatin1(fault)));
        const QString path = target.path() + QStringLiteral("/ok.exe");
        DownloadFileTask good(s_peer->url(QStringLiteral("/packages/pkg.bin")), path);
        good.setLimits(300000, 60000);
        EXPECT_TRUE(runTask(good).succeeded);
        EXPECT_EQ(QFileInfo(path).size(), 300000);
        QFile::remove(path);
    }
}

// The package and its signature together: a signature server sending without end ends the
// whole download by the signature's bound, before the package is asked for.
TEST_F(HostileTest, EndlessSignatureEndsThePackageDownload)
{
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    ASSERT_TRUE(writeFile(s_peer->files() + QStringLiteral("/pkg.bin"), QByteArray(1000, 'p')));
    ASSERT_TRUE(writeFile(s_peer->files() + QStringLiteral("/pkg.bin.sig"), QByteArray(64, 's')));
    ASSERT_TRUE(peer().setFault(QStringLiteral("/packages/pkg.bin.sig"), QStringLiteral("endless")));
    UpdatePackageDownload download(s_peer->url(QStringLiteral("/packages/pkg.bin")),
                                   target.path() + QStringLiteral("/setup.exe"));
    QSignalSpy fail(&download, &UpdatePackageDownload::sglDownloadFail);
    QElapsedTimer clock;
    const qint64 growth = resourcemeter::peakGrowth([&] {
        clock.start();
        download.startDownload();
        ASSERT_TRUE(fail.wait(kWait));
    });
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_LT(growth, 64 * kMiB);
    EXPECT_TRUE(s_peer->requests(QStringLiteral("/packages/pkg.bin")).isEmpty());
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

// The cloud download bounded by the size the listing gave and by its time-out: a body sent
// without end, one longer than it announced and one that stalls each end by their bound,
// with no file left and bounded memory.
TEST_F(HostileTest, CloudDownloadEndsAtItsBounds)
{
    ASSERT_EQ(m_cloud->login(kUser, kPassword), 0);
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString local = target.path() + QStringLiteral("/IRI_1.jpg");
    ASSERT_TRUE(peer().setState(QJsonObject{{QStringLiteral("lying_size"), double(4 * kMiB)},
                                            {QStringLiteral("large_size"), double(2 * kMiB)}}));
    struct Case
    {
        const char *name;
        const char *fault;
        qint64 maxBytes;
        int timeoutMs;
        int result;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {
        {"endless body, 1 MiB listed", "endless", kMiB, 30000, -1, 0.0, 5.0},
        {"4 MiB announced, 1 MiB listed", "lying", kMiB, 30000, -1, 0.0, 5.0},
        {"2 MiB body, 2 MiB listed", "large", 2 * kMiB, 30000, 0, 0.0, 10.0},
        {"silent server, 2 s time-out", "slow", QivraOss::kMaxDownloadBytes, 2000, -1, 2.0, 2.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QString::fromLatin1(c.fault)));
        QivraOss::setRequestTimeouts(3000, c.timeoutMs);
        int result = 1;
        QElapsedTimer clock;
        const qint64 growth = resourcemeter::peakGrowth([&] {
            clock.start();
            result = m_cloud->downloadFile(QStringLiteral("IRI_1.jpg"), QStringLiteral("local"), local, c.maxBytes);
        });
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("[ bounds   ] %-36s %.2f s, peak growth %lld KiB\n", c.name, seconds, growth / 1024);
        EXPECT_EQ(result, c.result);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        ASSERT_GE(growth, 0) << "the resident size cannot be read";
        EXPECT_LT(growth, 64 * kMiB);
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
                  c.result == 0 ? QStringList {QStringLiteral("IRI_1.jpg")} : QStringList());
        QFile::remove(local);
    }
}
