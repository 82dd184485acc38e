// The client against the loopback FTP peer listing in each style a camera's server may use
// (MLSD, unix LIST, MS-DOS LIST): the same tree arrives byte for byte in each; a listing in a
// style nobody reads fails the command instead of showing an empty folder.
#include "ftppeer.h"
#include "qftp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Holds the one QCoreApplication for the whole run; the event processing in waitUntil depends on
// it.
class Application : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
        // static and outlast this call.
        static int argc = 1;
        static char name[] = "ftp_listing_styles_test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};
// Registered during static initialisation, before the tests start. GoogleTest takes ownership of
// the environment, so nothing here deletes it.
const auto *const s_app = ::testing::AddGlobalTestEnvironment(new Application);

// Turns the event loop until condition holds, or returns false after ms. The condition is tested
// before the deadline, so one that already holds succeeds at once.
bool waitUntil(const std::function<bool()> &condition, int ms = 60000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The fixed seed gives the same bytes in every run, so a failure can be repeated.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A short write counts as failure; empty bytes pass, as 0 written equals size 0, and leave an
// empty file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One command run to its end: the client's error flag and the entries it listed.
struct Step
{
    // Starts as true, so a command that never reports its end counts as failed.
    bool error = true;
    QString errorText;
    QList<FtpUrlInfo> entries;
};

// Connects first and calls queue afterwards, so no signal is missed. queue may issue several
// commands, such as connect and login; the step ends at the first done signal.
Step runOne(QFtp &ftp, const std::function<void()> &queue)
{
    Step step;
    bool done = false;
    const auto info = QObject::connect(&ftp, &QFtp::listInfo,
                                       [&step](const FtpUrlInfo &entry) { step.entries.append(entry); });
    const auto end = QObject::connect(&ftp, &QFtp::done, [&](bool error) {
        step.error = error;
        done = true;
    });
    queue();
    if (!waitUntil([&] { return done; }))
        step.errorText = QStringLiteral("no end");
    else if (step.error)
        step.errorText = ftp.errorString();
    // Both lambdas hold references to locals of this call while ftp lives on; left connected, the
    // next command would write into variables that are gone.
    QObject::disconnect(info);
    QObject::disconnect(end);
    return step;
}

// Lists folder on the server, downloads every file beneath it, as the camera import walks
// a camera: relative path to bytes ("dir/" keys for folders).
bool fetchTree(QFtp &ftp, const QString &folder, const QString &prefix, QMap<QString, QByteArray> *tree,
               QString *error)
{
    const Step listed = runOne(ftp, [&] { ftp.list(folder); });
    if (listed.error) {
        *error = listed.errorText;
        return false;
    }
    // The listing has ended before this loop starts, so the nested calls can use the same
    // connection for one command at a time.
    for (const FtpUrlInfo &entry : listed.entries) {
        const QString remote = folder + QLatin1Char('/') + entry.name();
        const QString local = prefix + entry.name();
        if (entry.isDir()) {
            // The slash keeps a folder apart from an empty file, as both are stored with no bytes.
            tree->insert(local + QLatin1Char('/'), QByteArray());
            if (!fetchTree(ftp, remote, local + QLatin1Char('/'), tree, error))
                return false;
            continue;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const Step got = runOne(ftp, [&] { ftp.get(remote, &buffer); });
        if (got.error) {
            *error = got.errorText;
            return false;
        }
        tree->insert(local, buffer.data());
    }
    return true;
}

class FtpListingStyles : public ::testing::Test
{
protected:
    // Builds the tree anew for each test. The names hold blanks and non-Latin letters, one file is
    // empty, one is 5 MiB, and notes.txt holds text that resembles an MS-DOS line but must arrive
    // as plain content.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        // Creates the parent folders as well, which the file writes below rely on.
        ASSERT_TRUE(root.mkpath(QStringLiteral("DCIM/热像 图片/空 folder")));
        const QMap<QString, QByteArray> files {
            {QStringLiteral("DCIM/IR 0001.jpg"), randomBytes(70000, 1)},
            {QStringLiteral("DCIM/empty.jpg"), QByteArray()},
            {QStringLiteral("DCIM/热像 图片/红外 视频.mp4"), randomBytes(5 * 1024 * 1024, 2)},
            {QStringLiteral("DCIM/热像 图片/notes.txt"), "12-17-26  07:55AM  not a listing\r\n"},
        };
        for (auto it = files.begin(); it != files.end(); ++it)
            ASSERT_TRUE(writeFile(root.filePath(it.key()), it.value()));
        // The truth: the tree as the file system holds it.
        QDirIterator walk(root.filePath(QStringLiteral("DCIM")), QDir::AllEntries | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        const QDir base(root.filePath(QStringLiteral("DCIM")));
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString relative = base.relativeFilePath(path);
            if (walk.fileInfo().isDir()) {
                m_expected.insert(relative + QLatin1Char('/'), QByteArray());
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                m_expected.insert(relative, file.readAll());
            }
        }
        // Four files and two folders; DCIM itself is not counted, as the walk starts beneath it.
        // This also rules out comparing against an empty map.
        ASSERT_EQ(m_expected.size(), 6);
        QFtp::setTimeouts(10000, 20000);
    }
    // The timeouts are set on the class, not on one client, so they would otherwise carry over
    // into later tests.
    void TearDown() override { QFtp::setTimeouts(10000, 30000); }

    QTemporaryDir m_root;
    QMap<QString, QByteArray> m_expected;
};

TEST_F(FtpListingStyles, SameTreeInEveryStyle)
{
    // The LIST styles switch MLSD off at the peer, so that the client has to read the LIST text.
    const struct
    {
        const char *name;
        QStringList options;
    } styles[] = {
        {"MLSD", {}},
        {"unix LIST", {QStringLiteral("--no-mlsd"), QStringLiteral("--list-style"), QStringLiteral("unix")}},
        {"MS-DOS LIST", {QStringLiteral("--no-mlsd"), QStringLiteral("--list-style"), QStringLiteral("msdos")}},
    };
    for (const auto &style : styles) {
        SCOPED_TRACE(style.name);
        // Declared before the client and so destroyed after it.
        FtpPeer peer;
        ASSERT_TRUE(peer.start(m_root.path(), {QStringLiteral("cam:cam")}, style.options));
        QFtp ftp;
        ASSERT_FALSE(runOne(ftp, [&] {
                         ftp.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
                         ftp.login(QStringLiteral("cam"), QStringLiteral("cam"));
                     }).error);
        QMap<QString, QByteArray> tree;
        QString error;
        ASSERT_TRUE(fetchTree(ftp, QStringLiteral("DCIM"), QString(), &tree, &error)) << error.toStdString();
        // Finds surplus entries, which the loop over the expected files would not notice. Map keys
        // are sorted, so the server's order does not matter.
        EXPECT_EQ(tree.keys(), m_expected.keys());
        for (auto it = m_expected.begin(); it != m_expected.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            // Compared inside EXPECT_TRUE so that a failure prints a size and not megabytes of raw
            // bytes.
            EXPECT_TRUE(tree.value(it.key()) == it.value()) << tree.value(it.key()).size() << " bytes";
        }
        runOne(ftp, [&] { ftp.close(); });
    }
}

TEST_F(FtpListingStyles, UnknownStyleIsAnErrorNotAnEmptyFolder)
{
    FtpPeer peer;
    ASSERT_TRUE(peer.start(m_root.path(), {QStringLiteral("cam:cam")},
                           {QStringLiteral("--no-mlsd"), QStringLiteral("--list-style"), QStringLiteral("eplf")}));
    QFtp ftp;
    ASSERT_FALSE(runOne(ftp, [&] {
                     ftp.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
                     ftp.login(QStringLiteral("cam"), QStringLiteral("cam"));
                 }).error);
    const Step listed = runOne(ftp, [&] { ftp.list(QStringLiteral("DCIM")); });
    // The error alone is not enough: no entry may have been announced through listInfo either.
    EXPECT_TRUE(listed.error);
    EXPECT_TRUE(listed.entries.isEmpty());
    EXPECT_EQ(ftp.error(), QFtp::UnknownError);
    // The message quotes the start of the offending line, which tells the reader what the server
    // sent.
    EXPECT_TRUE(listed.errorText.contains(QStringLiteral("listing line in an unknown format: +i")))
        << listed.errorText.toStdString();
    // The session stays usable: a download after the failed listing works.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(runOne(ftp, [&] { ftp.get(QStringLiteral("DCIM/IR 0001.jpg"), &buffer); }).error);
    // Keys of m_expected are relative to DCIM, hence the shorter path than in the download.
    EXPECT_EQ(buffer.data(), m_expected.value(QStringLiteral("IR 0001.jpg")));
}

} // namespace
