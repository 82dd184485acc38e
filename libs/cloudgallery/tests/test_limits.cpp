// Hostile gallery servers and object stores: the joined lists and the download stay within
// their limits of pages, records, size and time, measured here as peak memory growth and
// time to return. The gallery server is the HTTP peer, the store the object-store peer. The
// sanitizer's quarantine of freed memory is kept small for this program (CMakeLists.txt), so
// that the peak is what the code holds.
#include "gallerylists.h"
#include "gallerypeers.h"
#include "galleryrequest.h"
#include "objectdownload.h"

#include <QivraOss.h>

#include <gtest/gtest.h>
#include <peakmemory.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);

const QString kDevices = QStringLiteral("/v1/gallery/deviceList");


struct Measured
{
    long growthKb = -1; // of the peak resident size
    double seconds = 0;
};

Measured measure(const std::function<void()> &work)
{
    Measured m;
    const bool reset = peakmemory::resetPeak();
    const long before = peakmemory::statusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    work();
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peak = peakmemory::statusKb("VmHWM:");
    if (reset && before >= 0 && peak >= 0)
        m.growthKb = std::max(0L, peak - before);
    return m;
}

class ListLimitTest : public GalleryTest
{
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        ASSERT_EQ(oss.UserLogin("13800138000", "123456", token), 0);
    }
    std::string token;
};

} // namespace

// A server that never ends its list, repeats its page or sends huge rows: the list stops at
// its limits with the records up to there, and the result of the records it holds.
TEST_F(ListLimitTest, HostileServersEndTheList)
{
    struct Case
    {
        const char *pages; // the peer's "gallery_pages"
        int records;
        int requests;
        const char *reason; // in the warning
        long growthLimitKb;
        double secondsLimit;
    };
    const Case cases[] = {
        // Full pages of new rows forever: 1000 pages, 100,000 records.
        {"endless", 100000, 1000, "page limit", 256 * 1024, 120 + 3 + 30},
        // The same full page again: the list ends at the second one, which is not appended.
        {"repeat", 100, 2, "a page repeated the one before", 16 * 1024, 3 * 2 + 10},
        // 100 KB bucket names (100,017 bytes of text a record): the 671st passes 64 MiB.
        {"fat", 670, 7, "text size limit", 512 * 1024, 3 * 7 + 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pages);
        ASSERT_TRUE(peer->setState({{"gallery_pages", c.pages}}));
        const size_t before = peer->requests(kDevices).size();
        QVector<DEVICE_INFO> devices;
        MessageCapture messages;
        int result = -9;
        const Measured m = measure([&] { result = oss.GalleryDeviceList(token, devices); });
        EXPECT_EQ(result, 0);
        ASSERT_EQ(devices.size(), c.records);
        EXPECT_EQ(devices.back().last_operate_time, 1700000000000 + c.records - 1);
        EXPECT_EQ(peer->requests(kDevices).size() - before, size_t(c.requests));
        EXPECT_TRUE(messages.messages().join('\n').contains(QLatin1String(c.reason))) << messages.messages().join('\n').toStdString();
        EXPECT_GE(m.growthKb, 0);
        EXPECT_LT(m.growthKb, c.growthLimitKb);
        EXPECT_LT(m.seconds, c.secondsLimit);
    }
    // An empty list still gives -1.
    ASSERT_TRUE(peer->setState({{"gallery_pages", QJsonValue::Null}, {"gallery_device_count", 0}}));
    QVector<DEVICE_INFO> none;
    EXPECT_EQ(oss.GalleryDeviceList(token, none), -1);
}

// The time limit: slow pages of new rows end the list once it is reached, within the limit and
// one page's wait.
TEST_F(ListLimitTest, SlowEndlessPagesStopAtTheTimeLimit)
{
    ASSERT_TRUE(peer->setState({{"gallery_pages", "endless"}, {"gallery_page_delay", 0.2}}));
    CloudGallery::ListLimits limits;
    limits.milliseconds = 1500;
    const std::string server = peer->server();
    QVector<DEVICE_INFO> devices;
    int result = -9;
    const Measured m = measure([&] {
        result = CloudGallery::joinPages<DEVICE_INFO>(
            [&](int start, int limit, QVector<DEVICE_INFO> &page) {
                QJsonObject reply;
                if (!CloudGallery::postForm(server, "/v1/gallery/deviceList",
                                            {{"token", token},
                                             {"start", std::to_string(start)},
                                             {"limit", std::to_string(limit)}},
                                            reply))
                    return -1;
                return CloudGallery::readDeviceRows(reply, page) ? 0 : -1;
            },
            devices, limits);
    });
    EXPECT_EQ(result, 0);
    EXPECT_GE(devices.size(), 100);
    EXPECT_EQ(devices.size() % 100, 0);
    EXPECT_LT(devices.size(), 100 * 100);
    EXPECT_LT(m.seconds, 1.5 + 3 + 10);
}

namespace {

const char kBucket[] = "gallery-001";

class DownloadLimitTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        store = new ObjectStorePeer;
        ASSERT_TRUE(store->start());
        ASSERT_TRUE(ObjectStorage::InitializeSdk());
    }
    static void TearDownTestSuite()
    {
        delete store;
        store = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->reset());
        ASSERT_TRUE(folder.isValid());
    }
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    static ObjectStorePeer *store;
    QTemporaryDir folder;
};

ObjectStorePeer *DownloadLimitTest::store = nullptr;

} // namespace

// Bodies no store sends for a picture: the download stops at the size or time limit, leaves
// no part file and no target, and holds no more than its buffers.
TEST_F(DownloadLimitTest, HostileBodiesStopAtTheLimits)
{
    CloudGallery::DownloadLimits limits;
    limits.unannouncedBytes = 4 << 20;
    limits.milliseconds = 2000;
    const ObjectStorage::OssClient client(store->endpoint(), kStoreKeyId, kStoreSecret,
                                          ObjectStorage::ClientConfiguration());
    struct Case
    {
        const char *name;
        std::function<bool(const std::string &key)> put;
        int result;
        const char *message; // in the debug line; empty for none
        qint64 size; // of the target on success
        double secondsLimit;
    };
    const Case cases[] = {
        {"endless without a length", [](const std::string &k) { return store->putEndless(kBucket, k, false); }, -1,
         "downloadFile failed: size limit", 0, 2 + 10 + 20},
        {"a byte every 50 ms", [](const std::string &k) { return store->putEndless(kBucket, k, true); }, -1,
         "downloadFile failed: time limit", 0, 2 + 10 + 20},
        {"shorter than announced", [](const std::string &k) { return store->putPattern(kBucket, k, 1 << 20, true); },
         -1, "", 0, 10 + 20},
        {"a petabyte announced", [](const std::string &k) { return store->putPattern(kBucket, k, qint64(1) << 50, true); },
         -1, "downloadFile failed: not enough free disk space", 0, 10 + 20},
        // Announced lengths above the limit for objects without one are taken.
        {"8 MiB announced", [](const std::string &k) { return store->putPattern(kBucket, k, 8 << 20); }, 0, "",
         8 << 20, 20},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "hostile/picture" + std::to_string(n++) + ".jpg";
        ASSERT_TRUE(c.put(key));
        const QString target = folder.filePath(QString::fromStdString(key.substr(key.rfind('/') + 1)));
        MessageCapture messages;
        int result = -9;
        const Measured m = measure([&] { result = CloudGallery::downloadObject(client, kBucket, key, target, limits); });
        EXPECT_EQ(result, c.result);
        if (*c.message) {
            EXPECT_TRUE(messages.messages().join('\n').contains(QLatin1String(c.message)))
                << messages.messages().join('\n').toStdString();
        }
        EXPECT_TRUE(QDir(folder.path()).entryList({QFileInfo(target).fileName() + QStringLiteral(".*")}).isEmpty());
        EXPECT_EQ(QFile::exists(target), c.result == 0);
        if (c.result == 0) {
            EXPECT_EQ(QFileInfo(target).size(), c.size);
        }
        EXPECT_GE(m.growthKb, 0);
        EXPECT_LT(m.growthKb, 64 * 1024);
        EXPECT_LT(m.seconds, c.secondsLimit);
        QFile::remove(target);
    }
}
