// The folder scan: pairing by prefix, what is left out, the 10000-file cap,
// the sizes and times of the directory entries, overlapping scans and
// removing records by path.

#include "filemanagetestsupport.h"

#include "UI/Common/filenaming.h"

#include <QFile>
#include <QSignalSpy>
#include <QTextStream>

namespace {

// One record the scan should return. The paths are relative, so the table does not depend on where
// the tree was copied to.
struct Listed
{
    QString name; // path below the tree
    QString companion; // path below the tree, empty for none
    bool infrared;
};

// Keys each record by its path below root: with root /tmp/t, the file /tmp/t/a/IRI_0009.jpg gets
// the key "a/IRI_0009.jpg". The map sorts by key, so the order of the scan is lost and has to be
// checked on the list itself.
QMap<QString, FileSort> byRelativePath(const QList<FileSort> &records, const QString &root)
{
    QMap<QString, FileSort> map;
    for (const FileSort &r : records)
        map.insert(QDir(root).relativeFilePath(r.file_path), r);
    return map;
}

} // namespace

TEST(ImageListScan, PairsCompanionsAndLeavesOutWhatIsNoImageOfTheScan)
{
    TreeCopy tree(QStringLiteral("scan"));
    const QList<FileSort> records = ImageListManager::scanFolder(tree.path());

    // A companion that found its image, such as VIS_0001.jpg, has no row of its own and appears
    // only in the second column.
    const QList<Listed> expected = {
        {"IRI_0001.jpg", "VIS_0001.jpg", true},
        {"IRI_0002.jpg", "", true},
        {"SRIR_0004.jpg", "SRVI_0004.jpg", true},
        {"PIR_0005.jpg", "PVI_0005.jpg", true},
        {"IRI_0007.JPG", "", true}, // the name filter ignores case, the prefix test does not
        {"IRI_2.jpg", "", true},
        {"IRI_10.jpg", "", true},
        {"a/IRI_0009.jpg", "", true}, // its companion lies in another folder
        {"b/c/IRI_0012.jpg", "b/c/VIS_0012.jpg", true},
        {"VIS_0003.jpg", "", false}, // a companion without its image
        {"iri_0006.jpg", "", false},
        {"photo.jpg", "", false},
        {"xIRI.jpg", "", false},
        {"b/VIS_0009.jpg", "", false},
    };
    const QMap<QString, FileSort> listed = byRelativePath(records, tree.path());
    // Equal sizes together with every expected name being found mean that nothing else in the tree
    // was listed. The keys are printed to show which file is extra or absent.
    EXPECT_EQ(listed.size(), expected.size()) << QStringList(listed.keys()).join(' ').toStdString();
    for (const Listed &e : expected) {
        SCOPED_TRACE(e.name.toStdString());
        ASSERT_TRUE(listed.contains(e.name));
        const FileSort &r = listed.value(e.name);
        EXPECT_EQ(r.file_path, tree.file(e.name));
        EXPECT_EQ(r.file_name, FileNaming::fileNameOf(e.name));
        EXPECT_EQ(r.vis_path, e.companion.isEmpty() ? QString() : tree.file(e.companion));
        // After a scan the shooting time is still invalid, and model and level hold fixed
        // placeholder values.
        EXPECT_FALSE(r.shoot_time.isValid());
        EXPECT_EQ(r.device_model, QStringLiteral("ZZZZZZZZ"));
        EXPECT_EQ(r.important_level, -1);
    }
    // Infrared images first, then the other files.
    int firstOther = records.size();
    // Finds where the infrared block ends. If every record is infrared, firstOther stays at the
    // list's size and the loop after it has nothing to check.
    for (int i = 0; i < records.size(); ++i) {
        if (!FileNaming::isInfraredName(records.at(i).file_name)) {
            firstOther = i;
            break;
        }
    }
    for (int i = firstOther; i < records.size(); ++i)
        EXPECT_FALSE(FileNaming::isInfraredName(records.at(i).file_name))
            << records.at(i).file_name.toStdString();
}

TEST(ImageListScan, SizesAndTimesComeFromTheDirectoryEntries)
{
    TreeCopy tree(QStringLiteral("scan"));
    QFile table(tree.file(QStringLiteral("scan.txt")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QPair<int, qint64>> written;
    QTextStream in(&table);
    while (!in.atEnd()) {
        // A line holds path, size and modification time in seconds, parted by single spaces. Lines
        // with any other number of parts are skipped, so a path in this table cannot contain a
        // space.
        const QStringList parts = in.readLine().split(QLatin1Char(' '));
        if (parts.size() == 3)
            written.insert(parts.at(0), {parts.at(1).toInt(), parts.at(2).toLongLong()});
    }
    const QMap<QString, FileSort> listed =
        byRelativePath(ImageListManager::scanFolder(tree.path()), tree.path());
    ASSERT_FALSE(listed.isEmpty());
    // Goes through the scanned files, not the table: every file listed must have a line, while the
    // table may name files the scan leaves out.
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(written.contains(it.key()));
        EXPECT_EQ(it->file_size, written.value(it.key()).first);
        // Compared as seconds since the epoch, so neither the time zone nor fractions of a second
        // matter.
        EXPECT_EQ(it->modify_time.toSecsSinceEpoch(), written.value(it.key()).second);
    }
}

TEST(ImageListScan, LooksAtNoMoreThanTenThousandFiles)
{
    TreeCopy tree(QStringLiteral("many"));
    const QList<FileSort> records = ImageListManager::scanFolder(tree.path());
    EXPECT_EQ(records.size(), ImageListManager::MaxScannedFiles);
    // The set drops duplicates, so equal sizes show that no file was counted twice towards the
    // cap.
    QSet<QString> paths;
    for (const FileSort &r : records)
        paths.insert(r.file_path);
    EXPECT_EQ(paths.size(), records.size());
}

TEST(ImageListScan, AFolderThatIsNotThereGivesAnEmptyListAndStillEnds)
{
    ImageListManager *manager = ImageListManager::instance();
    // The manager is one shared object. The spy counts only from here on, so scans of earlier
    // tests do not matter.
    QSignalSpy finished(manager, &ImageListManager::sigFinished);
    const int version = manager->listVersion();
    manager->startScan(QStringLiteral("/no/such/folder"));
    // Path and version are checked before waiting: both must change as soon as startScan()
    // returns, not when the scan ends.
    EXPECT_EQ(manager->folderPath(), QStringLiteral("/no/such/folder"));
    EXPECT_NE(manager->listVersion(), version);
    ASSERT_TRUE(waitForScans());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(manager->fileList().isEmpty());
}

TEST(ImageListScan, TheNewestOfOverlappingScansWinsWithOneSignal)
{
    TreeCopy many(QStringLiteral("many"));
    TreeCopy small(QStringLiteral("scan"));
    ImageListManager *manager = ImageListManager::instance();
    QSignalSpy finished(manager, &ImageListManager::sigFinished);
    manager->startScan(many.path());
    // Started while the long scan is expected to be still at work; the replaced scan must neither
    // send its signal nor leave its records behind.
    manager->startScan(small.path());
    ASSERT_TRUE(waitForScans());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(manager->folderPath(), small.path());
    const QList<FileSort> records = manager->fileList();
    // scanFolder() returns its list directly, which gives the expected size without going through
    // the manager.
    EXPECT_EQ(records.size(), ImageListManager::scanFolder(small.path()).size());
    for (const FileSort &r : records)
        EXPECT_TRUE(r.file_path.startsWith(small.path())) << r.file_path.toStdString();

    // The other way round: the small scan first, the long one last. On a busy machine the
    // small scan may end before the long one starts, and then it signals too; either way the
    // list is the long scan's.
    manager->startScan(small.path());
    manager->startScan(many.path());
    ASSERT_TRUE(waitForScans());
    // The count runs on from the first half: one signal from there, plus one or two from here,
    // gives 2 or 3.
    EXPECT_GE(finished.count(), 2);
    EXPECT_LE(finished.count(), 3);
    EXPECT_EQ(manager->folderPath(), many.path());
    EXPECT_EQ(manager->fileList().size(), ImageListManager::MaxScannedFiles);
}

TEST(ImageListScan, RemovingAFileTakesOnlyThatPath)
{
    TreeCopy tree(QStringLiteral("scan"));
    // A file of the same name in another sub-folder.
    ASSERT_TRUE(QFile::copy(tree.file(QStringLiteral("a/IRI_0009.jpg")),
                            tree.file(QStringLiteral("b/IRI_0009.jpg"))));
    ImageListManager *manager = ImageListManager::instance();
    manager->startScan(tree.path());
    ASSERT_TRUE(waitForScans());
    // Taken after the scan, so it includes the copied file; removing one record must then give
    // before - 1.
    const int before = manager->fileList().size();
    const int version = manager->listVersion();

    manager->removeFile(tree.file(QStringLiteral("a/IRI_0009.jpg")));
    const QMap<QString, FileSort> left = byRelativePath(manager->fileList(), tree.path());
    EXPECT_EQ(left.size(), before - 1);
    EXPECT_FALSE(left.contains(QStringLiteral("a/IRI_0009.jpg")));
    // Both files are called IRI_0009.jpg. The one in b stays only if records are matched by full
    // path and not by name.
    EXPECT_TRUE(left.contains(QStringLiteral("b/IRI_0009.jpg")));
    EXPECT_NE(manager->listVersion(), version);

    // A path in no record changes only the version.
    const int again = manager->listVersion();
    manager->removeFile(tree.file(QStringLiteral("nothing.jpg")));
    EXPECT_EQ(manager->fileList().size(), before - 1);
    // The version moves on although the list is unchanged, so a new version does not prove that
    // the records differ.
    EXPECT_NE(manager->listVersion(), again);
}
