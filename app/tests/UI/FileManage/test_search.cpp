// The search: the name text, the six sorts against the values the trees were
// written with, the image facts read for modes 3 to 5 (kept by path and
// modification time), an image open elsewhere left alone, and overlapping
// searches.

#include "filemanagetestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/imagefacts.h"
#include "UI/Common/imagelistsearch.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <vector>

namespace {

QStringList names(const QList<FileSort> &records)
{
    QStringList list;
    for (const FileSort &r : records)
        list.append(r.file_name);
    return list;
}

// The records of a tree as the scan gives them.
QList<FileSort> scanned(const TreeCopy &tree)
{
    return ImageListManager::scanFolder(tree.path());
}

} // namespace

TEST(ImageListSearch, TheTextIsFoundAnywhereInTheNameWithCase)
{
    TreeCopy tree(QStringLiteral("scan"));
    const QList<FileSort> all = scanned(tree);
    const QStringList found = names(ImageListSearch::searchAndSort(all, QStringLiteral("IRI"), -1));
    EXPECT_TRUE(found.contains(QStringLiteral("IRI_0001.jpg")));
    EXPECT_TRUE(found.contains(QStringLiteral("xIRI.jpg")));
    EXPECT_FALSE(found.contains(QStringLiteral("iri_0006.jpg")));
    EXPECT_FALSE(found.contains(QStringLiteral("photo.jpg")));
    EXPECT_EQ(ImageListSearch::searchAndSort(all, QString(), -1).size(), all.size());
    // No sort below 0 or above 5: the scan's order stays.
    EXPECT_EQ(names(ImageListSearch::searchAndSort(all, QString(), -1)), names(all));
}

TEST(ImageListSearch, NameSizeAndTimeSortsFollowTheWrittenValues)
{
    TreeCopy tree(QStringLiteral("scan"));
    const QList<FileSort> all = scanned(tree);

    // By name, digits by their value.
    const QStringList byName = names(ImageListSearch::searchAndSort(all, QStringLiteral("IRI_"), 0));
    EXPECT_LT(byName.indexOf(QStringLiteral("IRI_2.jpg")), byName.indexOf(QStringLiteral("IRI_10.jpg")));
    EXPECT_LT(byName.indexOf(QStringLiteral("IRI_0001.jpg")), byName.indexOf(QStringLiteral("IRI_0002.jpg")));

    // The infrared images by the sizes and times make_file_tree wrote (scan.txt),
    // largest and newest first; no two are equal.
    QFile table(tree.file(QStringLiteral("scan.txt")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<qint64, QString> bySize;
    QMap<qint64, QString> byTime;
    while (!table.atEnd()) {
        const QStringList parts = QString::fromUtf8(table.readLine()).trimmed().split(QLatin1Char(' '));
        const QString name = parts.at(0).section(QLatin1Char('/'), -1);
        if (!name.startsWith(QLatin1String("IRI_")) && !name.startsWith(QLatin1String("SRIR_"))
            && !name.startsWith(QLatin1String("PIR_")))
            continue;
        if (name.endsWith(QLatin1String(".png")) || parts.at(0).startsWith(QLatin1Char('.')))
            continue;
        bySize.insert(-parts.at(1).toLongLong(), name);
        byTime.insert(-parts.at(2).toLongLong(), name);
    }
    QList<FileSort> images;
    for (const FileSort &r : all) {
        if (bySize.values().contains(r.file_name))
            images.append(r);
    }
    ASSERT_EQ(images.size(), bySize.size());
    EXPECT_EQ(names(ImageListSearch::searchAndSort(images, QString(), 1)), QStringList(bySize.values()));
    EXPECT_EQ(names(ImageListSearch::searchAndSort(images, QString(), 2)), QStringList(byTime.values()));
}

class ImageFactsSearch : public ::testing::Test
{
protected:
    void SetUp() override { ImageFactsReader::clearCache(); }
    TreeCopy tree {QStringLiteral("pictures")};
};

TEST_F(ImageFactsSearch, ShootingTimeModelAndFavouriteSortsReadTheFiles)
{
    const QList<FileSort> all = scanned(tree);
    ASSERT_EQ(all.size(), 5);
    // Written: a 2021-05-03 VX412 level 1, b 2023-01-02 384*288-D level 0,
    // c 2019-12-31 KAE412 level 2, d month 13 WN412 level 0; broken is no picture.
    const QList<FileSort> byTime = ImageListSearch::searchAndSort(all, QString(), 3);
    const QStringList time = names(byTime);
    EXPECT_EQ(time.mid(0, 3), QStringList({"IRI_b.jpg", "IRI_a.jpg", "IRI_c.jpg"}));
    EXPECT_TRUE(time.mid(3).contains(QStringLiteral("IRI_d.jpg")));
    EXPECT_TRUE(time.mid(3).contains(QStringLiteral("IRI_broken.jpg")));
    EXPECT_EQ(byTime.at(0).shoot_time, QDateTime(QDate(2023, 1, 2), QTime(8, 30, 0)));

    EXPECT_EQ(names(ImageListSearch::searchAndSort(all, QString(), 4)),
              QStringList({"IRI_b.jpg", "IRI_c.jpg", "IRI_a.jpg", "IRI_d.jpg", "IRI_broken.jpg"}));

    const QList<FileSort> byLevel = ImageListSearch::searchAndSort(all, QString(), 5);
    EXPECT_EQ(names(byLevel).mid(0, 2), QStringList({"IRI_c.jpg", "IRI_a.jpg"}));
    EXPECT_EQ(byLevel.last().file_name, QStringLiteral("IRI_broken.jpg"));
    for (const FileSort &r : byLevel) {
        SCOPED_TRACE(r.file_name.toStdString());
        if (r.file_name == QStringLiteral("IRI_broken.jpg")) {
            EXPECT_EQ(r.device_model, QStringLiteral("ZZZZZZZZ"));
            EXPECT_EQ(r.important_level, -1);
            EXPECT_FALSE(r.shoot_time.isValid());
        }
        if (r.file_name == QStringLiteral("IRI_d.jpg")) {
            EXPECT_EQ(r.device_model, QStringLiteral("WN412"));
            EXPECT_FALSE(r.shoot_time.isValid());
        }
    }
    // The manager's records keep their placeholders.
    for (const FileSort &r : all)
        EXPECT_EQ(r.device_model, QStringLiteral("ZZZZZZZZ"));
}

TEST_F(ImageFactsSearch, AFileReadOnceIsNotReadAgainUntilItChanges)
{
    const QList<FileSort> all = ImageListSearch::searchAndSort(scanned(tree), QStringLiteral("IRI_b."), -1);
    ASSERT_EQ(all.size(), 1);
    ASSERT_EQ(ImageListSearch::searchAndSort(all, QString(), 4).first().device_model,
              QStringLiteral("384*288-D"));

    // Garbage of the same size under the same time: the facts come from the cache.
    const QString path = all.first().file_path;
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile file(path);
    const qint64 size = file.size();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(QByteArray(int(size), 'x')), size);
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ImageListSearch::searchAndSort(all, QString(), 4).first().device_model,
              QStringLiteral("384*288-D"));

    // A new time: read again, and the garbage has no facts.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ImageListSearch::searchAndSort(all, QString(), 4).first().device_model,
              QStringLiteral("ZZZZZZZZ"));
}

TEST_F(ImageFactsSearch, AnImageOpenInTheRegistryKeepsItsData)
{
    const QString path = tree.file(QStringLiteral("IRI_a.jpg"));
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    ASSERT_TRUE(image->setTextNote(QStringLiteral("edited, not saved")));
    const int width = image->getWidth();
    std::vector<float> before(size_t(width * image->getHeight()));
    ASSERT_TRUE(image->getTemperatureData(before.data()));

    const QList<FileSort> sorted = ImageListSearch::searchAndSort(scanned(tree), QStringLiteral("IRI_a"), 4);
    ASSERT_EQ(sorted.size(), 1);
    EXPECT_EQ(sorted.first().device_model, QStringLiteral("VX412"));

    EXPECT_TRUE(image->isOpened());
    EXPECT_EQ(image->getWidth(), width);
    EXPECT_EQ(image->getImageParam().display_param.text_note, QStringLiteral("edited, not saved"));
    std::vector<float> after(before.size());
    ASSERT_TRUE(image->getTemperatureData(after.data()));
    EXPECT_EQ(after, before);
    ImageManagement::instance()->removeImage(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ImageListSearchThreads, TheNewestOfOverlappingSearchesWins)
{
    // 10000 files whose facts a mode-3 search would read one by one.
    TreeCopy many(QStringLiteral("many"));
    ImageFactsReader::clearCache();
    ImageListManager *manager = ImageListManager::instance();
    manager->startScan(many.path());
    ASSERT_TRUE(waitForScans());
    auto *search = new ImageListSearch;
    QSignalSpy finished(search, &ImageListSearch::sigSearchFinished);
    search->startSearch(3, QString());
    search->startSearch(0, QStringLiteral("file0000"));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(
        names(search->fileList()),
        QStringList({"file00000.jpg", "file00001.jpg", "file00002.jpg", "file00003.jpg", "file00004.jpg",
                     "file00005.jpg", "file00006.jpg", "file00007.jpg", "file00008.jpg", "file00009.jpg"}));
    // Destroying the search waits for the superseded one, which stores and signals nothing.
    delete search;
    EXPECT_EQ(finished.count(), 1);
}
