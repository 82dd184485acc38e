// Every HTTP client against hostile replies of the loopback peer: redirects,
// answers past the size limit, a 3 GiB body, a gzip bomb and a 200 MB download.
// Memory is measured as the process's peak resident size (reset before each
// transfer), so a client that keeps a whole body shows it.

#include "peertest.h"
#include "resourcemeter.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
