// Downloads from the object-store peer, which checks Date and signature with its own HMAC.
// The process-wide storage client is set up once, before the first test.
#include "gallerypeers.h"

#include <QivraOss.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <csignal>
#include <sys/resource.h>

namespace {

// A full disk for this process: writes past the limit fail with EFBIG instead of a signal.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit drops; in the other order a write in between
        // could end the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

const char kBucket[] = "gallery-001";

// Shared by all tests here; valid only between the environment's SetUp and TearDown.
ObjectStorePeer *store = nullptr;

class StoreEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        store = new ObjectStorePeer;
        ASSERT_TRUE(store->start());
        // The storage client belongs to the process, so this instance may go out of scope right
        // after the set-up and the tests' own instances still use the client.
        QivraOss oss;
        oss.InitOss(store->endpoint(), kStoreKeyId, kStoreSecret);
    }
    void TearDown() override
    {
        delete store;
        store = nullptr;
    }
};

const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);
// Environments are set up in the order of registration and torn down in reverse, and initialisers
// in one file run from top to bottom. The application therefore exists before the store starts and
// until after it is deleted.
const auto *const storage = ::testing::AddGlobalTestEnvironment(new StoreEnvironment);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The marker keeps a missing file from passing as an empty one, which matters for
    // "photos/empty.bin".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The peer's pattern objects: byte i is i % 251.
QByteArray pattern(int size)
{
    // The period of 251 is no power of two, so blocks that are lost or swapped show up: byte 256
    // has the value 5, not 0 as at the start.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// Each test gets a new folder and a reset store; the storage client is the same throughout.
class DownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store->reset());
        ASSERT_TRUE(folder.isValid());
    }

    std::string folderPath() const { return folder.path().toStdString(); }
    QStringList entries() const
    {
        // The list comes sorted by name, so tests can compare it with a fixed list. A part file
        // left behind would appear as an extra entry.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    QTemporaryDir folder;
    QivraOss oss;
};

} // namespace

TEST_F(DownloadTest, ObjectsLandUnderTheKeysLastPart)
{
    // 10 bytes and the pattern make 70010 bytes; the zero byte at index 4 would cut the content
    // short if it were handled as C text.
    const QByteArray photo = QByteArray::fromHex("ffd8ffe000104a464946") + pattern(70000);
    struct Case
    {
        const char *key;
        QByteArray content;
        const char *file;
    };
    const Case cases[] = {
        {"photos/2020/a.jpg", photo, "a.jpg"},
        {"IRI_20240101_080000.jpg", "whole key", "IRI_20240101_080000.jpg"},
        {"photos/empty.bin", QByteArray(), "empty.bin"},
        {"photos/热像 a+b%.jpg", "utf-8 name", "热像 a+b%.jpg"},
        {"photos/big.bin", pattern(5 * 1024 * 1024 + 3), "big.bin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // The peer generates this object itself from its size, 5242883 bytes; posting it would
        // take 6990512 base64 characters. The bytes equal those of pattern(), so the comparison
        // below holds for both ways.
        if (QByteArray(c.key) == "photos/big.bin") {
            ASSERT_TRUE(store->putPattern(kBucket, c.key, c.content.size()));
        } else {
            ASSERT_TRUE(store->putObject(kBucket, c.key, c.content));
        }
        EXPECT_EQ(oss.DownLoadFiles(kBucket, c.key, folderPath()), 0);
        const QString target = folder.filePath(QString::fromUtf8(c.file));
        // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of content.
        EXPECT_TRUE(readAll(target) == c.content);
        EXPECT_FALSE(QFile::exists(target + ".part"));
    }
    // One verdict for each of the five rows: every download took exactly one request, and its
    // signature was accepted.
    EXPECT_EQ(store->verdicts(), QStringList({"OK", "OK", "OK", "OK", "OK"}));

    // An existing file of the same name is replaced.
    ASSERT_TRUE(store->putObject(kBucket, "photos/2020/a.jpg", "newer"));
    EXPECT_EQ(oss.DownLoadFiles(kBucket, "photos/2020/a.jpg", folderPath()), 0);
    EXPECT_EQ(readAll(folder.filePath("a.jpg")), QByteArray("newer"));
}

// Failures in the fetch write one debug line, while local failures and unusable names write none.
// For the short body the numbers follow from the size: of 2000000 bytes half is sent, so 1000000
// are reported as remaining.
TEST_F(DownloadTest, FailuresLeaveTheFolderAsItWas)
{
    ASSERT_TRUE(store->putObject(kBucket, "photos/a.jpg", "new content"));
    ASSERT_TRUE(store->putPattern(kBucket, "photos/cut.jpg", 2000000, true));
    const QString missingFolder = folder.filePath("not-there");
    struct Case
    {
        const char *name;
        std::string bucket, key;
        QString folder; // empty: the test's folder
        const char *line; // the debug line, or none
        // False where the bucket or key is turned down before a request goes out. A missing folder
        // is no such case: the request is still made.
        bool reachesPeer;
    };
    const Case cases[] = {
        {"missing key", kBucket, "photos/missing.jpg", "",
         "downloadFile failed: NoSuchKey The specified key does not exist.", true},
        {"missing bucket", "gallery-002", "photos/a.jpg", "",
         "downloadFile failed: NoSuchBucket The specified bucket does not exist.", true},
        {"bucket name the service never accepts", "Gallery_1", "photos/a.jpg", "",
         "downloadFile failed: InvalidBucketName the bucket name is not valid", false},
        {"short body", kBucket, "photos/cut.jpg", "",
         "downloadFile failed: NetworkError transfer closed with 1000000 bytes remaining to read", true},
        {"folder that does not exist", kBucket, "photos/a.jpg", missingFolder, nullptr, true},
        // No plain file name: nothing is fetched.
        {"key ending in /", kBucket, "photos/", "", nullptr, false},
        {"last part .", kBucket, "photos/.", "", nullptr, false},
        {"last part ..", kBucket, "photos/..", "", nullptr, false},
        {"backslash", kBucket, "photos/..\\a.jpg", "", nullptr, false},
        {"line feed", kBucket, "photos/a\n.jpg", "", nullptr, false},
        {"control character", kBucket, std::string("photos/a\x01.jpg"), "", nullptr, false},
        {"empty key", kBucket, "", "", nullptr, false},
    };
    // Both names exist beforehand, so a failed download that touched its target would show up as
    // changed content.
    ASSERT_TRUE(writeFile(folder.filePath("a.jpg"), "old content"));
    ASSERT_TRUE(writeFile(folder.filePath("cut.jpg"), "old content"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The reset makes the verdict count below belong to this row alone; the objects are put in
        // place again after it.
        ASSERT_TRUE(store->reset());
        ASSERT_TRUE(store->putObject(kBucket, "photos/a.jpg", "new content"));
        ASSERT_TRUE(store->putPattern(kBucket, "photos/cut.jpg", 2000000, true));
        // Lives for one row, so each row sees only its own messages.
        const MessageCapture capture;
        const QString target = c.folder.isEmpty() ? folder.path() : c.folder;
        EXPECT_EQ(oss.DownLoadFiles(c.bucket, c.key, target.toStdString()), -1);
        EXPECT_EQ(capture.messages(), c.line ? QStringList {c.line} : QStringList());
        EXPECT_EQ(store->verdicts().size(), c.reachesPeer ? 1 : 0);
        EXPECT_EQ(entries(), QStringList({"a.jpg", "cut.jpg"}));
        EXPECT_EQ(readAll(folder.filePath("a.jpg")), QByteArray("old content"));
        EXPECT_EQ(readAll(folder.filePath("cut.jpg")), QByteArray("old content"));
    }
}

// The object has 3000000 bytes and the limit is 1048576, so writing fails after about a third,
// when a part file already exists. The prepared files are written before the limit applies.
TEST_F(DownloadTest, WriteErrorKeepsTheOldFile)
{
    ASSERT_TRUE(store->putPattern(kBucket, "photos/a.jpg", 3000000));
    ASSERT_TRUE(writeFile(folder.filePath("a.jpg"), "old content"));
    // A file of the user's under the name the part file once had.
    ASSERT_TRUE(writeFile(folder.filePath("a.jpg.part"), "the user's"));
    const MessageCapture capture;
    {
        // No file of this process grows past 1 MB: the disk is full for the download.
        const FileSizeLimit full(1 << 20);
        EXPECT_EQ(oss.DownLoadFiles(kBucket, "photos/a.jpg", folderPath()), -1);
    }
    // The fetch itself did not fail; a local write error shows only in the result -1.
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(readAll(folder.filePath("a.jpg")), QByteArray("old content"));
    EXPECT_EQ(readAll(folder.filePath("a.jpg.part")), QByteArray("the user's"));
    // Just the two prepared files remain, so the download's own part file is gone and the user's
    // similarly named one was left alone.
    EXPECT_EQ(entries(), QStringList({"a.jpg", "a.jpg.part"}));
}

TEST_F(DownloadTest, WrongSecretIsRefusedByThePeerAndNeverLogged)
{
    ASSERT_TRUE(store->putObject(kBucket, "photos/a.jpg", "content"));
    // The peer now checks against another secret than the client signs with.
    ASSERT_TRUE(store->setSecret("AnotherSecretOf30CharactersXyz"));
    const MessageCapture capture;
    EXPECT_EQ(oss.DownLoadFiles(kBucket, "photos/a.jpg", folderPath()), -1);
    // The verdict shows that the request reached the peer and was refused there, not stopped in
    // the client.
    EXPECT_EQ(store->verdicts(), QStringList({"SignatureDoesNotMatch"}));
    // The whole list is compared, so the refusal produces this one line and nothing else.
    EXPECT_EQ(
        capture.messages(),
        QStringList({"downloadFile failed: SignatureDoesNotMatch The request signature we calculated does "
                     "not match the signature you provided."}));
    for (const QString &line : capture.messages())
        EXPECT_FALSE(line.contains(QLatin1String(kStoreSecret)));
    // An error reply leaves neither a target nor a part file, even where no older file existed.
    EXPECT_TRUE(entries().isEmpty());
}
