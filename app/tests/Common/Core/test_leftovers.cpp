// Temporary files of interrupted saves: removed at the next start when they carry the
// program's own names in the program's own folders, everything else left alone.

#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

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

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qint64 endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST(LeftoverFiles, OwnNamesInOwnFoldersGoOthersStay)
{
    ScopedDataHome home;
    const QString data = CommonFunction::getAppDataPath();
    ASSERT_FALSE(data.isEmpty());
    ASSERT_TRUE(QDir().mkpath(data + "/db"));
    ASSERT_TRUE(QDir(data).exists());
    const QString dead = QString::number(endedProcess());
    const QString alive = QString::number(getpid());

    // QSaveFile's name when the file system has no unnamed temporary files: "<name>.XXXXXX".
    const QString settingsTemp = data + "/configinfo.ini.bQzKxA";
    const QString csvTemp = data + "/db/IRI_20260305_220001.csv.Tr0pWe";

    struct Case
    {
        QString path;
        QByteArray bytes;
        bool removed;
    };
    const QList<Case> cases = {
        {settingsTemp, "[language]\n", true},
        {csvTemp, "Number,Time\n", true},
        {data + "/clip.irqz.part" + dead + "-0", kUnfinished, true},
        {data + "/db/clip.mp4.part" + dead + "-3", kUnfinished, true},
        // A recording still being written, and one that was finished but not renamed.
        {data + "/live.irqz.part" + alive + "-0", kUnfinished, false},
        {data + "/done.irqz.part" + dead + "-1", kFinished, false},
        {data + "/.export-aB3dE9.db", "SQLite", true},
        {data + "/.writable-Zq81xY", "", true},
        {data + "/.ftpimport-a1B2c3.part", "x", true},
        {data + "/cut.mp4.k3j4h5g6.part", "x", true},
        {data + "/IRI_20260305_100000.jpg.part", "x", true},
        {data + "/ReportCache/a/page.json.Xy12ab", "{}", true},
        // The user's files and names that only look alike.
        {data + "/configinfo.ini", "[language]\n", false},
        {data + "/photo.jpg.bak", "x", false},
        {data + "/photo.jpg.original", "x", false},
        {data + "/photo.gif.Xy12ab", "x", false},
        {data + "/notes.part", "x", false},
        {data + "/clip.irqz.part", "x", true},
        {data + "/clip.irqz.part12x-0", "x", false},
        {data + "/report.docx", "x", false},
        // Deeper than two folders below the data folder.
        {data + "/a/b/c/page.json.Xy12ab", "{}", false},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(write(c.path, c.bytes)) << c.path.toStdString();

    // A folder outside reached through a link is not the program's.
    QTemporaryDir outside;
    const QString foreign = outside.path() + "/page.json.Xy12ab";
    ASSERT_TRUE(write(foreign, "{}"));
    ASSERT_TRUE(QFile::link(outside.path(), data + "/linked"));

    const QStringList removed = LeftoverFiles::removeAtStart();
    QStringList expected;
    for (const Case &c : cases) {
        EXPECT_EQ(QFile::exists(c.path), !c.removed) << c.path.toStdString();
        if (c.removed)
            expected.append(c.path);
    }
    EXPECT_TRUE(QFile::exists(foreign));
    QStringList sortedRemoved = removed;
    sortedRemoved.sort();
    expected.sort();
    EXPECT_EQ(sortedRemoved, expected);

    // A second start finds nothing more.
    EXPECT_TRUE(LeftoverFiles::removeAtStart().isEmpty());
}

TEST(LeftoverFiles, NoDataFolderRemovesNothing)
{
    EXPECT_TRUE(LeftoverFiles::removeIn(QString(), 2).isEmpty());
    EXPECT_TRUE(LeftoverFiles::removeIn(QStringLiteral("/nonexistent-folder-of-fervista"), 2).isEmpty());
}

} // namespace
