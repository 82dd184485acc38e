// Temporary files of interrupted saves: a program killed in the middle of its saves leaves them,
// the next start removes exactly those and nothing of the user's, whatever the names.

#include "testmain.h"
#include "testsupport.h"
#include "fulldisk.h"
#include "waitfor.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

QByteArray box(const char *type, const QByteArray &body)
{
    QByteArray b;
    const quint32 size = quint32(8 + body.size());
    b.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    b.append(type, 4);
    return b + body;
}

// The start of an MP4 file as a killed writer leaves it, and a finished one.
const QByteArray kUnfinished = box("ftyp", QByteArray("isom\0\0\2\0isomiso2", 16)) + box("mdat", QByteArray(64, 'v'));
const QByteArray kFinished = kUnfinished + box("moov", box("mvhd", QByteArray(100, '\0')));

void say(const char *what, const QString &path)
{
    std::printf("%s %s\n", what, QFile::encodeName(path).constData());
}

bool writeInto(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// A program that starts, makes temporary files the way its saves, downloads and recordings do
// in each folder given, says which, and waits to be killed. "--leftover-writer alive <folder>"
// makes only one.
int leftoverWriter(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LeftoverFiles::removeAtStart();
    std::vector<std::unique_ptr<QFileDevice>> open;
    std::vector<std::unique_ptr<LeftoverFiles::FolderBeside>> folders;
    const bool alive = argc > 2 && qstrcmp(argv[2], "alive") == 0;
    for (int i = 3; i < argc; ++i) {
        const QString folder = QFile::decodeName(argv[i]);
        auto part = std::make_unique<QFile>();
        if (!LeftoverFiles::createBeside(folder + QStringLiteral("/IRI_0001.jpg"), *part)
            || !writeInto(*part, "half a download"))
            return 2;
        say(alive ? "alive" : "gone", part->fileName());
        open.push_back(std::move(part));
        if (alive)
            continue;

        auto ftp = std::make_unique<RecordedTemporaryFile>(folder + QStringLiteral("/.ftpimport-XXXXXX.part"));
        if (!ftp->open() || !writeInto(*ftp, "half a picture"))
            return 2;
        say("gone", ftp->fileName());
        open.push_back(std::move(ftp));

        const struct
        {
            const char *name;
            QByteArray bytes;
            const char *fate;
        } recordings[] = {{"/clip.mp4", kUnfinished, "gone"}, {"/done.irqz", kFinished, "kept"}};
        for (const auto &r : recordings) {
            auto movie = std::make_unique<QFile>();
            if (!LeftoverFiles::createBeside(folder + QLatin1String(r.name), *movie) || !writeInto(*movie, r.bytes))
                return 2;
            say(r.fate, movie->fileName());
            open.push_back(std::move(movie));
        }

        // A save killed after its first bytes: its temporary file has the exact name in the
        // record, whatever the file system (a FAT stick, a network share, tmpfs).
        auto save = std::make_unique<RecordedSaveFile>(folder + QStringLiteral("/report.csv"));
        if (!save->open(QIODevice::WriteOnly) || !writeInto(*save, "Number,Time\n"))
            return 2;
        say("gone", save->temporaryFileName());
        open.push_back(std::move(save));

        // The settings are written in a private folder of the record: what QSettings makes
        // there on its way goes with the folder.
        auto settings = std::make_unique<LeftoverFiles::FolderBeside>(folder + QStringLiteral("/configinfo.ini"));
        if (settings->path().isEmpty())
            return 2;
        for (const char *name : {"/configinfo.ini", "/configinfo.ini.Ab12Cd"}) {
            QFile draft(settings->path() + QLatin1String(name));
            if (!draft.open(QIODevice::WriteOnly) || !writeInto(draft, "[General]\n"))
                return 2;
            say("gone", draft.fileName());
        }
        say("gone", settings->path());
        folders.push_back(std::move(settings));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char c = 0;
    while (::read(0, &c, 1) < 0) {
    }
    return 0;
}

const bool s_writerMode = fervistatest::addChildMode("leftover-writer", leftoverWriter);

struct Writer
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QMap<QString, QStringList> paths; // "gone", "kept", "alive"
};

// Starts a writer and waits until its files are made.
bool startWriter(Writer &writer, const QString &mode, const QStringList &folders)
{
    QProcess &p = *writer.process;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--leftover-writer"), mode} + folders);
    QByteArray out;
    while (!out.contains("ready\n")) {
        if (!p.waitForReadyRead(fervistatest::kLongHangMs))
            return false;
        out += p.readAllStandardOutput();
    }
    for (const QByteArray &line : out.split('\n')) {
        const int space = line.indexOf(' ');
        if (space > 0)
            writer.paths[QString::fromLatin1(line.left(space))].append(QFile::decodeName(line.mid(space + 1)));
    }
    return true;
}

void kill(Writer &writer)
{
    writer.process->kill();
    writer.process->waitForFinished(fervistatest::kHangMs);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QSet<QString> filesIn(const QString &folder)
{
    QSet<QString> names;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
        names.insert(file.filePath());
    return names;
}

// Names a person or another program may well give a file: second extensions, ".part",
// suffixes of letters and digits, and the names the program's own temporary files have.
const char *const kUserNames[] = {
    "IRI_20260305_220001.jpg",       "IRI_20260305_220001.jpg.bak",  "IRI_20260305_220001.jpg.Tr0pWe",
    "configinfo.ini.bQzKxA",         "report.docx.a1b2c3",           "report.csv.Zz99Yy",
    "report.csv.abc123",             "configinfo.ini.fervista-1-0.dir", "report.csv.fervista-4194000-0.part",
    "clip.mp4.part",                 "clip.irqz.part4194000-0",      "photo.jpg.part",
    "cut.mp4.k3j4h5g6.part",         ".export-aB3dE9.db",            ".ftpimport-a1B2c3.part",
    ".writable-Zq81xY",              ".snapshot-a1B2c3.jpg",         "fervista-voice-Ab12Cd.wav",
    "page.json.Xy12ab",              "setup.exe_tmp",                "notes.txt.tmp",
    ".IRI_0001.0a1b2c3d.tmp.jpg",    "IRI_0001.jpg.fervista-1-0.part", "IRI_0001.jpg.fervista-4194000-0.part",
};

TEST(LeftoverFiles, AStartRemovesWhatKilledSavesLeftAndNothingOfTheUsers)
{
    ScopedDataHome home;
    const QString data = CommonFunction::getAppDataPath();
    ASSERT_FALSE(data.isEmpty());
    QTemporaryDir pictures; // a folder of the user's the file manager shows
    QTemporaryDir downloads; // where camera and cloud downloads go
    const QStringList folders = {data, data + QStringLiteral("/db/photos"), pictures.path(), downloads.path()};

    // The user's files, each with bytes of its own; the CSV's look-alike is older than any save.
    QMap<QString, QByteArray> user;
    for (const QString &folder : folders) {
        for (const char *name : kUserNames) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(name);
            user.insert(path, "user file " + path.toUtf8());
            ASSERT_TRUE(writeFile(path, user.value(path))) << path.toStdString();
        }
        const QByteArray old = QFile::encodeName(folder + QStringLiteral("/report.csv.Zz99Yy"));
        const utimbuf anHourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
        ASSERT_EQ(::utime(old.constData(), &anHourAgo), 0);
    }

    // One program still runs while another, killed in the middle of its saves, is gone.
    Writer running;
    ASSERT_TRUE(startWriter(running, QStringLiteral("alive"), {downloads.path()}));
    Writer killed;
    ASSERT_TRUE(startWriter(killed, QStringLiteral("killed"), folders));
    kill(killed);
    ASSERT_EQ(killed.paths.value(QStringLiteral("gone")).size(), 7 * folders.size());
    ASSERT_EQ(running.paths.value(QStringLiteral("alive")).size(), 1);

    const QStringList removed = LeftoverFiles::removeAtStart();

    QSet<QString> expected;
    for (auto it = user.cbegin(); it != user.cend(); ++it) {
        EXPECT_EQ(readFile(it.key()), it.value()) << it.key().toStdString();
        expected.insert(it.key());
    }
    for (const QString &path : killed.paths.value(QStringLiteral("kept")) + running.paths.value(QStringLiteral("alive")))
        expected.insert(path);
    for (const QString &folder : folders) {
        QSet<QString> present = filesIn(folder);
        if (folder == data)
            present.remove(LeftoverFiles::recordPath(data));
        QSet<QString> wanted;
        for (const QString &path : qAsConst(expected)) {
            if (QFileInfo(path).absolutePath() == folder)
                wanted.insert(path);
        }
        EXPECT_EQ(present, wanted) << folder.toStdString();
    }
    QStringList gone = killed.paths.value(QStringLiteral("gone"));
    QStringList sortedRemoved = removed;
    gone.sort();
    sortedRemoved.sort();
    EXPECT_EQ(sortedRemoved, gone);
    // The started program notes its own temporary files in the same record.
    EXPECT_EQ(qgetenv("FERVISTA_TEMP_RECORD"), QFile::encodeName(LeftoverFiles::recordPath(data)));

    // Once the running writer is gone, the next start takes its file too, and nothing else.
    kill(running);
    EXPECT_EQ(LeftoverFiles::removeAtStart(), running.paths.value(QStringLiteral("alive")));
    for (auto it = user.cbegin(); it != user.cend(); ++it)
        EXPECT_EQ(readFile(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(QFile::exists(LeftoverFiles::recordPath(data)));
    EXPECT_TRUE(LeftoverFiles::removeAtStart().isEmpty());
    qunsetenv("FERVISTA_TEMP_RECORD");
}

// A save that ends normally leaves nothing in the folder and nothing open in the record.
TEST(LeftoverFiles, FinishedSavesLeaveNothingToRemove)
{
    ScopedDataHome home;
    const QString data = CommonFunction::getAppDataPath();
    ASSERT_FALSE(data.isEmpty());
    LeftoverFiles::removeAtStart();
    QTemporaryDir folder;
    {
        RecordedSaveFile save(folder.filePath(QStringLiteral("a.csv")));
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        ASSERT_TRUE(writeInto(save, "x"));
        ASSERT_TRUE(save.commit());
        RecordedTemporaryFile temp(folder.filePath(QStringLiteral(".paint-XXXXXX.jpg")));
        ASSERT_TRUE(temp.open());
        QFile part;
        ASSERT_TRUE(LeftoverFiles::createBeside(folder.filePath(QStringLiteral("b.jpg")), part));
        part.close();
        ASSERT_TRUE(QFile::remove(part.fileName()));
        LeftoverFiles::noteClosed(part.fileName());
        // The record names each while it is open.
        const QByteArray record = readFile(LeftoverFiles::recordPath(data));
        EXPECT_TRUE(record.contains(QFile::encodeName(temp.fileName()))) << record.toStdString();
        EXPECT_TRUE(record.contains(QFile::encodeName(part.fileName()))) << record.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.csv")});
    qunsetenv("FERVISTA_TEMP_RECORD");
    EXPECT_TRUE(LeftoverFiles::removeRecorded(LeftoverFiles::recordPath(data)).isEmpty());
    EXPECT_FALSE(QFile::exists(LeftoverFiles::recordPath(data)));
}

// Records written by hand as a killed process leaves them (a process id that runs nowhere):
// the entry of an older version that named only a save's target removes nothing beside that
// target, and a file that is older than its entry was not made by it and stays. A file made
// after its entry goes.
TEST(LeftoverFiles, ARecordRemovesOnlyWhatItsEntriesMade)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.csv"));
    const QString lookAlike = target + QStringLiteral(".abc123");
    const QString older = dir.filePath(QStringLiteral("photo.jpg.fervista-99-0.part"));
    const QString made = dir.filePath(QStringLiteral("clip.mp4.fervista-99-0.part"));
    for (const QString &path : {target, lookAlike, older, made})
        ASSERT_TRUE(writeFile(path, "bytes of " + path.toUtf8()));
    const qint64 now = ::time(nullptr);
    const QByteArray gone = QByteArray::number(qint64(0x7fffffff) + 1);
    const auto line = [&](char op, qint64 time, const QString &path) {
        return QByteArray(1, op) + '\t' + gone + '\t' + QByteArray::number(time) + '\t' + QFile::encodeName(path) + '\n';
    };
    const QString record = dir.filePath(QStringLiteral("temporary-files.record"));
    ASSERT_TRUE(writeFile(record, line('S', now - 10, target) + line('+', now + 3600, older) + line('+', now - 10, made)));

    EXPECT_EQ(LeftoverFiles::removeRecorded(record), QStringList{made});
    for (const QString &path : {target, lookAlike, older})
        EXPECT_EQ(readFile(path), "bytes of " + path.toUtf8()) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_FALSE(QFileInfo::exists(record));
}

TEST(LeftoverFiles, NoRecordRemovesNothing)
{
    EXPECT_TRUE(LeftoverFiles::removeRecorded(QString()).isEmpty());
    EXPECT_TRUE(LeftoverFiles::removeRecorded(QStringLiteral("/nonexistent-folder-of-fervista/record")).isEmpty());
}

} // namespace

// A save onto a full disk (a tmpfs of its own, FullDiskFolder): a few bytes that stay in the
// file's buffer until the commit as well as more than the buffer holds. The commit fails, the
// old file is whole, nothing else is left in the folder and the record holds no open save.
TEST(LeftoverFiles, ASaveOntoAFullDiskFailsAndKeepsTheOldFile)
{
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray old("the old file\n");
    {
        QFile file(disk.file(QStringLiteral("kept.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(disk.fill(0));
    for (const int size : {12, 100 << 10}) {
        SCOPED_TRACE(size);
        RecordedSaveFile save(disk.file(QStringLiteral("kept.csv")));
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        save.write(QByteArray(size, 'n'));
        EXPECT_FALSE(save.commit());
        QFile file(disk.file(QStringLiteral("kept.csv")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(disk.entries(), QStringList{"kept.csv"});
    }
    // With room again the same save replaces the file.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    RecordedSaveFile save(disk.file(QStringLiteral("kept.csv")));
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write("new\n");
    EXPECT_TRUE(save.commit());
    QFile file(disk.file(QStringLiteral("kept.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new\n"));
}

namespace {

QString ownTemporaryName(const QString &target, int n)
{
    return target + QStringLiteral(".fervista-%1-%2.part").arg(qint64(::getpid())).arg(n);
}

} // namespace

// The save's own cases, each against the file system as it is: the old file stays whole
// whenever the save does not end in commit(), a link stays a link, permissions stay, a file
// of the user's under the name the save would take first is left alone, and no save leaves
// anything open in the record.
TEST(LeftoverFiles, ASaveReplacesItsTargetWholeOrNotAtAll)
{
    ScopedDataHome home;
    const QString data = CommonFunction::getAppDataPath();
    ASSERT_FALSE(data.isEmpty());
    LeftoverFiles::removeAtStart();
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.csv"));
    const QByteArray old("the old file\n");

    struct Case
    {
        const char *name;
        bool cancel;
        bool commits;
    } const cases[] = {{"committed", false, true}, {"canceled", true, false}, {"dropped without commit", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(target, old));
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        {
            RecordedSaveFile save(target);
            ASSERT_TRUE(save.open(QIODevice::WriteOnly));
            EXPECT_EQ(save.fileName(), target);
            // The temporary file has the target's permissions from the start.
            EXPECT_EQ(QFileInfo(save.temporaryFileName()).permissions() & 0x0777, 0x0640);
            EXPECT_EQ(QFileInfo(save.temporaryFileName()).absolutePath(), dir.path());
            ASSERT_EQ(save.write("new\n"), 4);
            if (c.cancel) {
                save.cancelWriting();
                EXPECT_EQ(save.write("more"), -1);
                EXPECT_FALSE(save.commit());
                EXPECT_FALSE(save.errorString().isEmpty());
            } else if (c.commits) {
                EXPECT_TRUE(save.commit()) << save.errorString().toStdString();
            }
        }
        EXPECT_EQ(readFile(target), c.commits ? QByteArray("new\n") : old);
        EXPECT_EQ(QFileInfo(target).permissions() & 0x0777, 0x0640);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.csv")});
    }

    // A new file gets the permissions the umask leaves.
    const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
    {
        RecordedSaveFile save(fresh);
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        save.write("x");
        ASSERT_TRUE(save.commit());
    }
    EXPECT_EQ(QFileInfo(fresh).permissions() & 0x0777, 0x0644);

    // A link to a file in another folder: the file it names gets the bytes, the link stays.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("store")));
    const QString real = dir.filePath(QStringLiteral("store/real.csv"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(writeFile(real, old));
    ASSERT_EQ(::symlink("store/real.csv", QFile::encodeName(link).constData()), 0);
    {
        RecordedSaveFile save(link);
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        EXPECT_EQ(QFileInfo(save.temporaryFileName()).absolutePath(), dir.filePath(QStringLiteral("store")));
        save.write("through the link\n");
        ASSERT_TRUE(save.commit()) << save.errorString().toStdString();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), QByteArray("through the link\n"));

    // A user's file under the name the save would take first stays as it is.
    const QString taken = ownTemporaryName(target, 0);
    ASSERT_TRUE(writeFile(taken, "the user's\n"));
    {
        RecordedSaveFile save(target);
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
        EXPECT_EQ(save.temporaryFileName(), ownTemporaryName(target, 1));
        save.write("again\n");
        ASSERT_TRUE(save.commit());
    }
    EXPECT_EQ(readFile(taken), QByteArray("the user's\n"));
    EXPECT_EQ(readFile(target), QByteArray("again\n"));

    // Neither a folder nor reading nor appending is a save.
    RecordedSaveFile folder(dir.filePath(QStringLiteral("store")));
    EXPECT_FALSE(folder.open(QIODevice::WriteOnly));
    RecordedSaveFile append(target);
    EXPECT_FALSE(append.open(QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_FALSE(append.open(QIODevice::ReadWrite));
    EXPECT_EQ(readFile(target), QByteArray("again\n"));

    ::umask(umaskBefore);
    qunsetenv("FERVISTA_TEMP_RECORD");
    // The record lists nothing still open of this process.
    EXPECT_TRUE(LeftoverFiles::removeRecorded(LeftoverFiles::recordPath(data)).isEmpty());
    EXPECT_EQ(readFile(taken), QByteArray("the user's\n"));
}

// A read-only file system (a tmpfs of the test's own mounted read-only: as root every folder
// is writable): the save cannot begin, says why, and the old file stays whole.
TEST(LeftoverFiles, ASaveIntoAReadOnlyFolderFailsAtOnce)
{
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray old("the old file\n");
    ASSERT_TRUE(writeFile(disk.file(QStringLiteral("kept.csv")), old));
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    for (const char *name : {"kept.csv", "new.csv"}) {
        SCOPED_TRACE(name);
        RecordedSaveFile save(disk.file(QLatin1String(name)));
        EXPECT_FALSE(save.open(QIODevice::WriteOnly));
        EXPECT_FALSE(save.errorString().isEmpty());
        EXPECT_FALSE(save.commit());
    }
    EXPECT_EQ(readFile(disk.file(QStringLiteral("kept.csv"))), old);
    EXPECT_EQ(disk.entries(), QStringList{"kept.csv"});
}
