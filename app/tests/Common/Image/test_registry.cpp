// The emissivity table and the registry of open images.

#include "imagetestsupport.h"

#include "Common/Core/emission.h"
#include "Common/Image/imagemanagement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Checks two shared singletons: the emissivity table, looked up both by index and by value, and
// the registry that hands out one image per existing file. Table lookups by value must settle on
// the first of several equal entries and give -1 where nothing matches. Registry tests create
// small files, open them, find the images again by uid and remove them by path or folder. Removal
// takes an image out of the lookup at once but destroys it only when deferred deletes are
// delivered, so tests do that explicitly and clean up, because the registry outlives each test.
struct IndexCase
{
    float emissivity;
    int index;
};

// No event loop runs inside these tests, so pending deferred deletes are delivered by hand. A null
// receiver covers the objects living on the calling thread.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Creates the parent folders too. A failed mkpath needs no check of its own, since opening the
// file then fails and gives false.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x", 1) == 1;
}

} // namespace

TEST(Emission, IndexOfEmissivity)
{
    // Repeated values map back to their first occurrence; the table side is
    // taken in single precision (0.96f x 100 is 96 in float, 95.99... in double).
    const IndexCase cases[] = {
        {0.955f, 3}, {0.9449f, -1}, {0.06f, 13}, {0.96f, 0}, {0.95f, 3},  {0.75f, 8},  {0.80f, 16},
        {0.93f, 15}, {0.14f, 1},    {0.09f, 2},  {0.86f, 5}, {0.97f, 6},  {0.81f, 7},  {0.85f, 10},
        {0.98f, 14}, {0.78f, 17},   {0.90f, 19}, {0.50f, -1}, {1.5f, -1}, {-0.2f, -1},
    };
    Emission *e = Emission::instance();
    // Digits beyond hundredths are dropped: 0.955 counts as 95 and finds entry 3 like 0.95, while
    // 0.9449 counts as 94, which no entry has.
    for (const IndexCase &c : cases)
        EXPECT_EQ(e->getIndex(c.emissivity), c.index) << "emissivity " << c.emissivity;
    // Converting NaN or infinity to an integer is undefined in C++, so they need a defined answer,
    // the same -1 as a value not in the table.
    EXPECT_EQ(e->getIndex(std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(e->getIndex(std::numeric_limits<float>::infinity()), -1);
}

TEST(Emission, EveryEntryFindsItsFirstOccurrence)
{
    Emission *e = Emission::instance();
    for (int i = 0; i <= 20; ++i) {
        int first = 0;
        // Stops at i at the latest, as an entry equals itself. For i = 20, which repeats 0.93, it
        // stops at 15.
        while (Emission::emissivityTable[first] != Emission::emissivityTable[i])
            ++first;
        EXPECT_EQ(e->getIndex(e->getEmissivity(i)), first) << "index " << i;
        // Callers holding hundredths store int((e + 0.0045) x 100) and look it up again.
        const int hundredths = int((e->getEmissivity(i) + 0.0045) * 100);
        EXPECT_EQ(e->getIndex(float(hundredths) / 100.0f), first) << "index " << i;
    }
}

TEST(Emission, EmissivityOfIndex)
{
    Emission *e = Emission::instance();
    EXPECT_FLOAT_EQ(e->getEmissivity(20), 0.93f);
    EXPECT_FLOAT_EQ(e->getEmissivity(0), 0.96f);
    // Valid indices are 0 to 20; one step outside on either side gives -1.
    EXPECT_FLOAT_EQ(e->getEmissivity(21), -1.0f);
    EXPECT_FLOAT_EQ(e->getEmissivity(-1), -1.0f);
    EXPECT_EQ(Emission::instance(), e);
}

class Registry : public ImageTest
{
};

TEST_F(Registry, SamePathGivesTheSameImage)
{
    const QString path = pathOf("IRI_0001.jpg");
    // Differs from the first name only in case, and the registry must still treat it as another
    // image.
    const QString other = pathOf("iri_0001.jpg");
    ASSERT_TRUE(touch(path));
    ASSERT_TRUE(touch(other));
    ImageManagement *registry = ImageManagement::instance();
    InfraredImage *a = registry->openImage(path);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(registry->openImage(path), a);
    EXPECT_EQ(a->getFilePath(), path);
    InfraredImage *b = registry->openImage(other);
    EXPECT_NE(b, a);
    EXPECT_EQ(registry->getImageByUid(a->getUid()), a);
    EXPECT_EQ(registry->getImageByUid(QString()), nullptr);
    EXPECT_EQ(registry->getImageByUid(QStringLiteral("{not-a-uid}")), nullptr);
    EXPECT_TRUE(registry->getImageMap().contains(b->getUid()));
    registry->removeImage(path);
    registry->removeImage(other);
    runDeferredDeletes();
}

TEST_F(Registry, MissingFileGivesANewImageEachTime)
{
    const QString path = pathOf("missing.jpg");
    ImageManagement *registry = ImageManagement::instance();
    // The path of a missing file is not stored, so there is nothing by which a second open could
    // find the first image.
    InfraredImage *a = registry->openImage(path);
    InfraredImage *b = registry->openImage(path);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->getFilePath().isEmpty());
    EXPECT_NE(registry->getImageByUid(a->getUid()), nullptr);
    // Both images have an empty path, so one call with an empty path removes the two of them.
    registry->removeImage(QString());
    // The removed images are still read here for their uids, which works only because their
    // deletion is deferred; the deferred deletes must therefore run last.
    EXPECT_EQ(registry->getImageByUid(a->getUid()), nullptr);
    EXPECT_EQ(registry->getImageByUid(b->getUid()), nullptr);
    runDeferredDeletes();
}

TEST_F(Registry, RemoveUnderPathMatchesWholeFolders)
{
    const QString folder = pathOf("a/b");
    const QString inside = folder + "/IRI_1.jpg";
    const QString deeper = folder + "/c/IRI_2.jpg";
    // Shares the text "a/b" with the folder without lying in it, as does b.jpg below; a plain
    // prefix match would remove both.
    const QString sibling = pathOf("a/bc/IRI_3.jpg");
    const QString prefixFile = pathOf("a/b.jpg");
    for (const QString &p : {inside, deeper, sibling, prefixFile})
        ASSERT_TRUE(touch(p));
    ImageManagement *registry = ImageManagement::instance();
    // QPointer turns null when its object is destroyed, which lets the test tell removed from
    // deleted.
    QPointer<InfraredImage> in = registry->openImage(inside);
    QPointer<InfraredImage> deep = registry->openImage(deeper);
    QPointer<InfraredImage> sib = registry->openImage(sibling);
    QPointer<InfraredImage> pre = registry->openImage(prefixFile);
    const QString inUid = in->getUid();
    const QString deepUid = deep->getUid();

    registry->removeImagesUnderPath(folder);
    EXPECT_EQ(registry->getImageByUid(inUid), nullptr);
    EXPECT_EQ(registry->getImageByUid(deepUid), nullptr);
    EXPECT_EQ(registry->getImageByUid(sib->getUid()), sib.data());
    EXPECT_EQ(registry->getImageByUid(pre->getUid()), pre.data());
    // Removed images stay valid until the event loop runs.
    EXPECT_FALSE(in.isNull());
    runDeferredDeletes();
    EXPECT_TRUE(in.isNull());
    EXPECT_TRUE(deep.isNull());

    // A folder given with its trailing separator, and an empty text.
    registry->removeImagesUnderPath(QString());
    EXPECT_FALSE(sib.isNull());
    registry->removeImagesUnderPath(pathOf("a/bc/"));
    runDeferredDeletes();
    EXPECT_TRUE(sib.isNull());
    registry->removeImage(prefixFile);
    runDeferredDeletes();
    EXPECT_TRUE(pre.isNull());
}

TEST_F(Registry, WorkerThreadsOpenAndFindImages)
{
    std::vector<QString> paths;
    for (int i = 0; i < 8; ++i) {
        paths.push_back(pathOf(QStringLiteral("w/IRI_%1.jpg").arg(i)));
        ASSERT_TRUE(touch(paths.back()));
    }
    ImageManagement *registry = ImageManagement::instance();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    // Four threads doing 50 rounds over 8 paths make 1600 lookups, with the first opens of a path
    // competing. Nothing is removed meanwhile, so the returned pointers stay valid.
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int round = 0; round < 50; ++round) {
                for (const QString &p : paths) {
                    InfraredImage *image = registry->openImage(p);
                    if (registry->getImageByUid(image->getUid()) != image || image->getFilePath() != p)
                        ++mismatches;
                }
            }
        });
    }
    for (std::thread &w : workers)
        w.join();
    EXPECT_EQ(mismatches.load(), 0);
    // One image per path, living on the registry's thread.
    int found = 0;
    const QMap<QString, InfraredImage *> map = registry->getImageMap();
    for (InfraredImage *image : map) {
        // Counts only this test's folder, as the shared registry may hold other images.
        if (image->getFilePath().startsWith(pathOf("w/"))) {
            ++found;
            // Deferred deletes are delivered on the thread an object lives on. An image left on a
            // worker's thread would not be destroyed by the clean-up below.
            EXPECT_EQ(image->thread(), registry->thread());
        }
    }
    EXPECT_EQ(found, 8);
    registry->removeImagesUnderPath(pathOf("w"));
    runDeferredDeletes();
}
