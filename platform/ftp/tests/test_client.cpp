// The client against the loopback FTP peer: command and signal order, MLSD and
// LIST listings, downloads to the buffer and to a device, refusals, time-outs
// and abort.
#include "ftppeer.h"
#include "qftp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one, and not move into the unnamed namespace below. Without it a failed
// comparison would not show the strings as readable text.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Keeps one QCoreApplication alive around the whole test run, because the sockets and timers of
// the tests need its event dispatcher. It is built in SetUp() and not at registration, which
// happens during static initialisation.
class Application : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so
        // these must outlast SetUp() and are static.
        static int argc = 1;
        static char name[] = "ftp_client_test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};
// The initialiser registers the environment before the tests run. GoogleTest takes ownership and
// deletes the object, so nothing here may delete it.
const auto *const s_app = ::testing::AddGlobalTestEnvironment(new Application);

// Runs the event loop of the test's own thread until the condition holds, which is how the client
// gets to work and emit its signals. The condition is checked before the deadline, so one that
// already holds succeeds even with no time left; false means that ms milliseconds passed without
// it.
bool waitUntil(const std::function<bool()> &condition, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The same seed gives the same bytes on every run, and different seeds make the contents of two
// files differ, so a mix-up between downloads shows in a comparison.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Replaces an existing file, but the folder must already be there. A short write counts as
// failure, and the destructor closes the file on return.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every signal of a client as one line each, in arrival order.
struct Recorder
{
    // The lambdas capture this recorder's address, so it must stay where it was built. It connects
    // right after the client is made, ahead of a test's own handlers; Qt calls slots in connection
    // order, so an event is logged before such a handler reacts to it.
    explicit Recorder(QFtp &ftp)
    {
        QObject::connect(&ftp, &QFtp::commandStarted, [this](int id) { add("started " + QString::number(id)); });
        // A failure gives a different line, "finished 3 error" instead of "finished 3". The tests
        // compare whole lines, so looking for "finished 3" finds a success only.
        QObject::connect(&ftp, &QFtp::commandFinished, [this](int id, bool error) {
            add("finished " + QString::number(id) + (error ? " error" : ""));
        });
        QObject::connect(&ftp, &QFtp::listInfo, [this](const FtpUrlInfo &info) {
            add("info " + info.name() + (info.isDir() ? "/" : ""));
            entries.append(info);
        });
        // Reading inside the handler empties the client's buffer at each signal. The bytes of
        // successive downloads run together in data, which is not cleared between commands.
        QObject::connect(&ftp, &QFtp::readyRead, [this, &ftp]() {
            add("readyRead");
            data += ftp.readAll();
        });
        QObject::connect(&ftp, &QFtp::done, [this](bool error) {
            add(QStringLiteral("done") + (error ? " error" : ""));
            ++doneCount;
        });
    }
    void add(const QString &line) { events.append(line); }
    // Events without the stream lines, readyRead folded into one.
    QStringList outline() const
    {
        QStringList out;
        for (const QString &e : events) {
            // How many pieces a download arrives in depends on timing. Three readyRead lines
            // followed by "finished 4" become one readyRead and "finished 4", so the result can be
            // compared with a fixed list.
            if (e == QLatin1String("readyRead") && !out.isEmpty() && out.last() == e)
                continue;
            out.append(e);
        }
        return out;
    }

    QStringList events;
    QList<FtpUrlInfo> entries;
    QByteArray data;
    int doneCount = 0;
};

// Gives each test its own temporary folder, filled with known files, and a peer that is not yet
// running. Tests call startPeer() themselves, because the options differ between them.
class FtpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("SourceImage/sub")));
        m_image = randomBytes(200000, 7);
        ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("SourceImage/IRI_1.jpg")), m_image));
        ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("SourceImage/热像 1.jpg")), "utf8 name"));
        // The name matters: the stall test passes the text "stall" to the peer to pick out this
        // file. Its 400000 bytes are also the upper bound that test uses to tell a partial
        // transfer.
        ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("SourceImage/stall.mp4")), randomBytes(400000, 9)));
        // The time-outs are static, shared by all clients and still in force after a test ends, so
        // they are set before each test and set again in TearDown(). The second value is the one
        // for a data transfer.
        QFtp::setTimeouts(3000, 3000);
    }
    void TearDown() override { QFtp::setTimeouts(10000, 30000); }

    bool startPeer(const QStringList &options = {})
    {
        return m_peer.start(m_root.path(), {QStringLiteral("vqj:vqj")}, options);
    }

    QTemporaryDir m_root;
    // Declared after m_root and therefore destroyed before it: the peer process has been stopped
    // by the time the folder it serves is removed.
    FtpPeer m_peer;
    QByteArray m_image;
};

// Runs the same session twice, once with MLSD and once with a peer that lacks it, and expects the
// same signals, entries and data from both ways of listing.
TEST_F(FtpClientTest, SessionSignalsComeInQtFtpOrder)
{
    for (const bool mlsd : {true, false}) {
        SCOPED_TRACE(mlsd ? "MLSD" : "LIST");
        FtpPeer &peer = m_peer;
        // On the second pass the peer of the first is still running, and a QProcess cannot be
        // started again before it has ended. On the first pass this returns at once.
        peer.stop();
        ASSERT_TRUE(startPeer(mlsd ? QStringList() : QStringList {QStringLiteral("--no-mlsd")}));
        QFtp ftp;
        Recorder r(ftp);
        QList<int> states;
        QObject::connect(&ftp, &QFtp::stateChanged, [&states](int s) { states.append(s); });
        // These calls only queue commands and return their numbers; the work starts when
        // waitUntil() runs the event loop. A new client counts from 1, which is why the expected
        // lines below can name the numbers directly.
        const int c = ftp.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
        const int l = ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
        const int ls = ftp.list(QStringLiteral("SourceImage"));
        const int g = ftp.get(QStringLiteral("SourceImage/IRI_1.jpg"));
        const int x = ftp.close();
        EXPECT_TRUE(ftp.hasPendingCommands());
        ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
        EXPECT_EQ(QList<int>({c, l, ls, g, x}), QList<int>({1, 2, 3, 4, 5}));

        QStringList outline = r.outline();
        // The listing's order is the server's; compare it apart.
        QStringList infos;
        for (const QString &e : outline) {
            if (e.startsWith(QLatin1String("info ")))
                infos.append(e);
        }
        std::sort(infos.begin(), infos.end());
        EXPECT_EQ(infos, QStringList({"info IRI_1.jpg", "info stall.mp4", "info sub/", "info 热像 1.jpg"}));
        const int firstInfo = outline.indexOf(infos.first());
        // No event may fall between the end of the login and the start of the listing.
        EXPECT_EQ(outline.indexOf("started 3"), outline.indexOf("finished 2") + 1);
        for (const QString &info : infos) {
            EXPECT_GT(outline.indexOf(info), outline.indexOf("started 3"));
            EXPECT_LT(outline.indexOf(info), outline.indexOf("finished 3"));
        }
        EXPECT_GT(firstInfo, 0);
        // With the entries checked and removed, the rest of the outline has a fixed order and can
        // be compared as a whole. The single readyRead in it stands for all the pieces of the
        // image.
        outline.erase(std::remove_if(outline.begin(), outline.end(),
                                     [](const QString &e) { return e.startsWith(QLatin1String("info ")); }),
                      outline.end());
        EXPECT_EQ(outline, QStringList({"started 1", "finished 1", "started 2", "finished 2", "started 3",
                                        "finished 3", "started 4", "readyRead", "finished 4", "started 5",
                                        "finished 5", "done"}));
        EXPECT_EQ(r.data, m_image);
        // Only the first and last states are tied to a position; Connected and LoggedIn merely
        // have to occur, so further states between them do not break the test.
        EXPECT_EQ(states.first(), int(QFtp::HostLookup));
        EXPECT_TRUE(states.contains(int(QFtp::Connected)));
        EXPECT_TRUE(states.contains(int(QFtp::LoggedIn)));
        EXPECT_EQ(states.last(), int(QFtp::Unconnected));
        EXPECT_EQ(ftp.error(), QFtp::NoError);
        // The raw bytes of the non-ASCII name are its UTF-8.
        for (const FtpUrlInfo &info : r.entries) {
            if (info.name().startsWith(QStringLiteral("热像"))) {
                EXPECT_EQ(info.rawName(), QStringLiteral("热像 1.jpg").toUtf8());
            }
        }
    }
}

// Two downloads in one session take different routes: the first writes to a device, the second
// goes through the client's own buffer into the recorder.
TEST_F(FtpClientTest, DownloadsIntoADeviceAndByUtf8Path)
{
    ASSERT_TRUE(startPeer());
    QFtp ftp;
    Recorder r(ftp);
    QBuffer buffer;
    // The device is opened by the caller, before the download that writes to it is queued.
    buffer.open(QIODevice::WriteOnly);
    QList<qint64> progress;
    QObject::connect(&ftp, &QFtp::dataTransferProgress, [&](qint64 done, qint64) { progress.append(done); });
    ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
    ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
    ftp.get(QStringLiteral("SourceImage/IRI_1.jpg"), &buffer);
    // The leading slash and the doubled one must still lead to the same file, and the non-ASCII
    // name must reach the server in a form it can match.
    ftp.get(QStringLiteral("/SourceImage//热像 1.jpg"));
    ftp.close();
    ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
    EXPECT_EQ(buffer.data(), m_image);
    // Both downloads report into one list. The first must reach 200000, the size of the image, and
    // the last value is 9, the length of "utf8 name".
    EXPECT_TRUE(progress.contains(m_image.size()));
    EXPECT_EQ(progress.last(), 9);
    // Holds the second file alone, which shows that the bytes sent to the device were not offered
    // through readyRead as well.
    EXPECT_EQ(r.data, QByteArray("utf8 name"));
    EXPECT_FALSE(r.events.contains("done error"));
}

// Four failures at different stages: login, listing, connection, and a host name that is not
// valid. In each case one done signal must end the batch.
TEST_F(FtpClientTest, RefusalsEndTheBatch)
{
    ASSERT_TRUE(startPeer());
    {
        // A wrong password fails the login; the queued list is dropped.
        QFtp ftp;
        Recorder r(ftp);
        ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
        ftp.login(QStringLiteral("vqj"), QStringLiteral("wrong"));
        ftp.list(QStringLiteral("SourceImage"));
        ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
        EXPECT_EQ(r.outline(), QStringList({"started 1", "finished 1", "started 2", "finished 2 error",
                                            "done error"}));
        EXPECT_FALSE(ftp.hasPendingCommands());
    }
    {
        // A missing folder fails the listing only.
        QFtp ftp;
        Recorder r(ftp);
        ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
        ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
        ftp.list(QStringLiteral("NoSuchFolder"));
        ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
        // Connect is command 1 and login is command 2, so the listing is 3.
        EXPECT_TRUE(r.events.contains("finished 3 error"));
        EXPECT_TRUE(r.entries.isEmpty());
    }
    {
        // Nobody listens: refused at once; an invalid host is never contacted.
        const quint16 closed = m_peer.port();
        // The port number is taken from a peer that has been running and is then stopped, which
        // leaves a port where the connection is refused.
        m_peer.stop();
        for (const QString &host : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1/x@y")}) {
            QFtp ftp;
            Recorder r(ftp);
            ftp.connectToHost(host, closed);
            ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
            ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
            // Connecting is command 1, and its failure drops the login queued behind it, so there
            // is no "started 2".
            EXPECT_EQ(r.outline(), QStringList({"started 1", "finished 1 error", "done error"}));
            EXPECT_NE(ftp.error(), QFtp::NoError);
        }
    }
}

// Commands queued from the handlers of listInfo and commandFinished belong to
// the running batch: done comes only after they finished.
TEST_F(FtpClientTest, CommandsQueuedByHandlersRunBeforeDone)
{
    QDir root(m_root.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("Many")));
    QHash<QString, QByteArray> files;
    // Sizes grow from 3000 bytes for i = 0 to 3000 + 39 * 997 = 41883 for i = 39, and each file
    // has its own seed, so data that ends up in the wrong buffer cannot pass for the right file.
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("IRI_%1.jpg").arg(i);
        files.insert(name, randomBytes(3000 + i * 997, 100 + i));
        ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("Many/") + name), files.value(name)));
    }
    ASSERT_TRUE(startPeer());
    QFtp ftp;
    Recorder r(ftp);
    QHash<int, QString> gets;
    QHash<int, QBuffer *> buffers;
    // Serves as a flag and a number: 0 until the second listing has been requested, then the id of
    // that command.
    int relist = 0;
    QObject::connect(&ftp, &QFtp::listInfo, [&](const FtpUrlInfo &info) {
        // Once the second listing has been asked for, its entries must not start downloads; they
        // come from another folder and would be looked for under Many.
        if (relist != 0 || !info.isFile())
            return;
        // The client is the parent and deletes the buffers with itself, so they stay valid for the
        // comparisons at the end of the test.
        auto *buffer = new QBuffer(&ftp);
        buffer->open(QIODevice::WriteOnly);
        const int id = ftp.get(QStringLiteral("Many/") + info.name(), buffer);
        gets.insert(id, info.name());
        buffers.insert(id, buffer);
    });
    int finishedGets = 0;
    // Entries arrive before their listing finishes, so gets is complete by the time the first
    // download ends and its size is a valid target. Connect, login and listing are not in gets and
    // leave the counter alone. With 40 files the 40th finished download queues the new listing,
    // from inside the very signal after which the batch would otherwise be over.
    QObject::connect(&ftp, &QFtp::commandFinished, [&](int id, bool) {
        // The last download asks for one more listing.
        if (gets.contains(id) && ++finishedGets == gets.size() && relist == 0)
            relist = ftp.list(QStringLiteral("SourceImage"));
    });
    ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
    ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
    ftp.list(QStringLiteral("Many"));
    ASSERT_TRUE(waitUntil([&] { return r.doneCount > 0; }));
    ASSERT_EQ(gets.size(), files.size());
    ASSERT_GT(relist, 0);
    const int doneAt = r.events.indexOf(QStringLiteral("done"));
    ASSERT_GE(doneAt, 0);
    EXPECT_EQ(r.events.count(QStringLiteral("done")), 1);
    // The sole done must also be the last event, so no command ran on after the batch was reported
    // as ended.
    EXPECT_EQ(doneAt, r.events.size() - 1);
    for (auto it = gets.cbegin(); it != gets.cend(); ++it) {
        SCOPED_TRACE(it.value().toStdString());
        const int finished = r.events.indexOf(QStringLiteral("finished ") + QString::number(it.key()));
        EXPECT_GE(finished, 0);
        EXPECT_LT(finished, doneAt);
        EXPECT_EQ(buffers.value(it.key())->data(), files.value(it.value()));
    }
    EXPECT_LT(r.events.indexOf(QStringLiteral("finished ") + QString::number(relist)), doneAt);
    EXPECT_TRUE(r.events.contains(QStringLiteral("info IRI_1.jpg")));
    // Nothing more comes after done.
    QCoreApplication::processEvents();
    EXPECT_EQ(r.doneCount, 1);
    EXPECT_FALSE(ftp.hasPendingCommands());
}

// A failure drops the commands queued behind it, those its batch's handlers
// queued included, and ends the batch at once; the next batch runs as usual.
TEST_F(FtpClientTest, FailureDropsCommandsQueuedByHandlers)
{
    ASSERT_TRUE(startPeer());
    QFtp ftp;
    Recorder r(ftp);
    int missing = 0;
    QList<int> queued;
    QObject::connect(&ftp, &QFtp::listInfo, [&](const FtpUrlInfo &info) {
        // The first entry, whatever it is, queues a download that must fail and a valid one behind
        // it. Each later file adds another, so everything in queued stands after the failing
        // command.
        if (missing == 0) {
            missing = ftp.get(QStringLiteral("SourceImage/no such file.jpg"));
            queued.append(ftp.get(QStringLiteral("SourceImage/IRI_1.jpg")));
        } else if (info.isFile()) {
            queued.append(ftp.get(QStringLiteral("SourceImage/") + info.name()));
        }
    });
    ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
    ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
    ftp.list(QStringLiteral("SourceImage"));
    ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
    ASSERT_GT(missing, 0);
    // Takes what follows the end of the listing, command 3. If missing is 4, that must be exactly
    // "started 4", "finished 4 error" and "done error".
    const QStringList tail = r.outline().mid(r.outline().indexOf(QStringLiteral("finished 3")) + 1);
    EXPECT_EQ(tail, QStringList({"started " + QString::number(missing),
                                 "finished " + QString::number(missing) + " error", "done error"}));
    EXPECT_FALSE(ftp.hasPendingCommands());
    for (const int id : queued)
        EXPECT_FALSE(r.events.contains("started " + QString::number(id)));

    // From here only new events count. The download is queued with no new connect or login, so it
    // also shows that the session survived the refused file.
    const int mark = r.events.size();
    const int g = ftp.get(QStringLiteral("SourceImage/IRI_1.jpg"));
    ASSERT_TRUE(waitUntil([&] { return r.doneCount == 2; }));
    QStringList after = r.events.mid(mark);
    after.removeAll(QStringLiteral("readyRead"));
    EXPECT_EQ(after, QStringList({"started " + QString::number(g), "finished " + QString::number(g), "done"}));
    // Equality with one image holds only if the earlier batch delivered no data, since the
    // recorder keeps adding to the same array.
    EXPECT_EQ(r.data, m_image);
}

// Covers two ways out of a transfer that stops halfway: the client's own time-out, which is
// reported as an error, and abort(), after which the old commands are not heard of again.
TEST_F(FtpClientTest, StalledTransferTimesOutAndAbortSilencesTheClient)
{
    ASSERT_TRUE(startPeer({QStringLiteral("--stall"), QStringLiteral("stall")}));
    // Shortens the data time-out to 700 ms, so the stall is noticed long before waitUntil() gives
    // up after 20 seconds.
    QFtp::setTimeouts(3000, 700);
    {
        QFtp ftp;
        Recorder r(ftp);
        ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
        ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
        ftp.get(QStringLiteral("SourceImage/stall.mp4"));
        ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
        EXPECT_TRUE(r.events.contains("finished 3 error"));
        EXPECT_EQ(ftp.error(), QFtp::TimedOut);
        // The two bounds show that the transfer had begun and then stopped: some bytes came, but
        // not all 400000.
        EXPECT_GT(r.data.size(), 0);
        EXPECT_LT(r.data.size(), 400000);
    }
    {
        // Now the data time-out is far longer than the test should take, so that the abort and not
        // the time-out ends the transfer.
        QFtp::setTimeouts(3000, 20000);
        QFtp ftp;
        Recorder r(ftp);
        ftp.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
        ftp.login(QStringLiteral("vqj"), QStringLiteral("vqj"));
        const int g = ftp.get(QStringLiteral("SourceImage/stall.mp4"));
        ftp.close();
        // Waits for the first data, so that abort() hits a transfer in progress and not one still
        // waiting in the queue.
        ASSERT_TRUE(waitUntil([&] { return r.events.contains("readyRead"); }));
        QElapsedTimer clock;
        clock.start();
        ftp.abort();
        // Taken after abort() has returned, so the comparison below covers what the event loop
        // delivers from then on.
        const int mark = r.events.size();
        // Received bytes that nobody has read are thrown away by the abort.
        EXPECT_EQ(ftp.bytesAvailable(), 0);
        // A command after the abort runs once the aborted one has ended;
        // nothing of the aborted transfer shows up in between.
        const int x = ftp.close();
        // The aborted batch gives no done of its own; the one counted here belongs to the new
        // close.
        ASSERT_TRUE(waitUntil([&] { return r.doneCount == 1; }));
        // The abort ends the stalled transfer at once, not at the data time-out of 20 s;
        // a loaded machine may take several seconds.
        EXPECT_LT(clock.elapsed(), 15000);
        // The exact list also rules out the close queued before the abort: it was dropped with the
        // download, and only the later one runs.
        EXPECT_EQ(r.events.mid(mark), QStringList({"started " + QString::number(x),
                                                   "finished " + QString::number(x), "done"}));
        EXPECT_FALSE(r.events.contains("finished " + QString::number(g)));
    }
}

} // namespace
