// The process-wide storage client through set-up, shut-down and a second set-up; one test,
// since the client lives as long as the process.
#include "gallerypeers.h"

#include <QivraOss.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);

const char kBucket[] = "gallery-001";

} // namespace

TEST(StorageLifecycle, FirstClientStaysThroughShutDownsAndInstances)
{
    ObjectStorePeer first;
    ObjectStorePeer second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start("LTAI4Fexample0002", "SecondSecretOf30CharactersXyzw"));
    ASSERT_TRUE(first.putObject(kBucket, "photos/a.jpg", "from the first"));
    ASSERT_TRUE(second.putObject(kBucket, "photos/a.jpg", "from the second"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string target = folder.path().toStdString();
    const MessageCapture capture;

    auto downloaded = [&] {
        QFile file(folder.filePath("a.jpg"));
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QFile::remove(folder.filePath("a.jpg"));
        return content;
    };

    auto oss = std::make_unique<QivraOss>();
    // Before the first set-up there is no client, and shutting down does nothing.
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), -1);
    oss->UnInitOss();
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), -1);

    oss->InitOss(first.endpoint(), kStoreKeyId, kStoreSecret);
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), 0);
    EXPECT_EQ(downloaded(), QByteArray("from the first"));

    // A second set-up keeps the first client and its settings.
    oss->InitOss(second.endpoint(), "LTAI4Fexample0002", "SecondSecretOf30CharactersXyzw");
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), 0);
    EXPECT_EQ(downloaded(), QByteArray("from the first"));

    // Shut down, twice: downloads fail until the next set-up.
    oss->UnInitOss();
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), -1);
    oss->UnInitOss();
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), -1);
    oss->InitOss(second.endpoint(), "LTAI4Fexample0002", "SecondSecretOf30CharactersXyzw");
    EXPECT_EQ(oss->DownLoadFiles(kBucket, "photos/a.jpg", target), 0);
    EXPECT_EQ(downloaded(), QByteArray("from the first"));

    // Instances come and go; the set-up and the client stay.
    oss.reset();
    QivraOss later;
    EXPECT_EQ(later.DownLoadFiles(kBucket, "photos/a.jpg", target), 0);
    EXPECT_EQ(downloaded(), QByteArray("from the first"));

    EXPECT_EQ(first.verdicts(), QStringList({"OK", "OK", "OK", "OK"}));
    EXPECT_TRUE(second.verdicts().isEmpty());
    // Refusals before the set-up and after the shut-down are not download failures.
    EXPECT_TRUE(capture.messages().isEmpty());
}
