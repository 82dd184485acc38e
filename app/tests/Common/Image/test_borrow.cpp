// Borrowing images of the registry: counted holders, what a borrow reads and closes,
// borrows from other threads and of removed images.

#include "imagetestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include "fileopens.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

namespace {

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// A float-block picture of the test scene, as the project's own writer makes it.
bool writeBlock(const QString &path)
{
    return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(120, 96),
                                     ImageKindScene::floatBlock(kWidth, kHeight));
}

// The whole frame reads as the scene's temperatures.
bool readsScene(InfraredImage *image)
{
    if (image->getWidth() != kWidth || image->getHeight() != kHeight)
        return false;
    std::vector<float> t(size_t(kWidth) * kHeight, 0.0f);
    if (!image->getTemperatureData(t.data()))
        return false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (std::abs(t[size_t(y) * kWidth + x] - ImageKindScene::degrees(x, y, kWidth, kHeight)) > 0.01f)
                return false;
    return true;
}

class Borrow : public ImageTest
{
protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        m_path = pathOf("IRI_borrow.jpg");
        ASSERT_TRUE(writeBlock(m_path));
        m_image = ImageManagement::instance()->openImage(m_path);
        ASSERT_NE(m_image, nullptr);
        m_uid = m_image->getUid();
    }
    void TearDown() override
    {
        ImageManagement::instance()->removeImage(m_path);
        runDeferredDeletes();
        ImageTest::TearDown();
    }

    QString m_path;
    QString m_uid;
    InfraredImage *m_image = nullptr;
};

} // namespace

TEST_F(Borrow, TwoHoldersTheLastClosesWhatTheFirstOpened)
{
    ImageManagement *registry = ImageManagement::instance();
    FileOpens opens(m_path);
    ASSERT_TRUE(opens.isValid());
    ImageBorrow first = registry->borrow(m_uid, ImageManagement::Full);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.openedHere());
    EXPECT_EQ(first.image(), m_image);
    EXPECT_EQ(opens.take(), 1);
    ImageBorrow second = registry->borrow(m_uid, ImageManagement::Full);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second.openedHere());
    EXPECT_EQ(opens.take(), 0) << "a loaded picture is not read again";

    // The first to open is not the last to hold: the picture stays for the second.
    first.release();
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_image->isOpened());
    EXPECT_TRUE(readsScene(second.image()));
    second.release();
    EXPECT_EQ(m_image->loadState(), InfraredImage::Closed);
    second.release(); // twice is nothing
    EXPECT_EQ(m_image->loadState(), InfraredImage::Closed);
}

TEST_F(Borrow, TheOwnersPictureIsNeitherReadNorClosedByABorrow)
{
    ImageManagement *registry = ImageManagement::instance();
    ASSERT_TRUE(m_image->openPicture());
    {
        ImageBorrow held = registry->borrow(m_uid, ImageManagement::Full);
        ASSERT_TRUE(held);
        EXPECT_FALSE(held.openedHere());
    }
    EXPECT_TRUE(m_image->isOpened()) << "the borrow closes only what it opened";

    // The owner closing while a borrow holds it: closed when the borrow goes.
    ImageBorrow held = registry->borrow(m_uid, ImageManagement::Frame);
    m_image->closePicture();
    EXPECT_TRUE(m_image->isOpened());
    EXPECT_TRUE(readsScene(held.image()));
    held.release();
    EXPECT_EQ(m_image->loadState(), InfraredImage::Closed);

    // Closed and opened again while borrowed: read anew from the file, and the owner's then.
    ASSERT_TRUE(m_image->openPicture());
    held = registry->borrow(m_uid, ImageManagement::Full);
    m_image->closePicture();
    FileOpens opens(m_path);
    ASSERT_TRUE(opens.isValid());
    ASSERT_TRUE(m_image->openPicture());
    EXPECT_EQ(opens.take(), 1);
    EXPECT_TRUE(readsScene(held.image()));
    held.release();
    EXPECT_TRUE(m_image->isOpened());
    m_image->closePicture();
}

TEST_F(Borrow, AHeaderBorrowReadsTheParametersOnlyAndOnce)
{
    ImageManagement *registry = ImageManagement::instance();
    FileOpens opens(m_path);
    ASSERT_TRUE(opens.isValid());
    {
        ImageBorrow header = registry->borrow(m_uid, ImageManagement::Header);
        ASSERT_TRUE(header);
        EXPECT_TRUE(header.openedHere());
        EXPECT_EQ(m_image->loadState(), InfraredImage::HeaderRead);
        EXPECT_FALSE(m_image->isOpened());
        EXPECT_EQ(header->getImageParam().image_info.ir_width, kWidth);
        EXPECT_EQ(header->getImageParam().image_info.ir_height, kHeight);
        // No frame was decoded.
        std::vector<float> t(size_t(kWidth) * kHeight, 0.0f);
        EXPECT_FALSE(header->getTemperatureData(t.data()));
        EXPECT_EQ(header->getWidth(), -1);
    }
    EXPECT_EQ(opens.take(), 1);
    EXPECT_EQ(m_image->loadState(), InfraredImage::HeaderRead) << "the header stays read";
    EXPECT_TRUE(registry->borrow(m_uid, ImageManagement::Header));
    EXPECT_EQ(opens.take(), 0);

    // The frame borrowed after the header goes back to the header alone.
    {
        ImageBorrow full = registry->borrow(m_uid, ImageManagement::Full);
        ASSERT_TRUE(full);
        EXPECT_TRUE(readsScene(full.image()));
        ImageBorrow header = registry->borrow(m_uid, ImageManagement::Header);
        EXPECT_FALSE(header.openedHere());
    }
    EXPECT_EQ(m_image->loadState(), InfraredImage::HeaderRead);
    opens.take();
    EXPECT_TRUE(registry->borrow(m_uid, ImageManagement::Header));
    EXPECT_EQ(opens.take(), 0);

    // Closing forgets the header; the next header borrow reads it again.
    m_image->closePicture();
    EXPECT_EQ(m_image->loadState(), InfraredImage::Closed);
    EXPECT_TRUE(registry->borrow(m_uid, ImageManagement::Header));
    EXPECT_EQ(opens.take(), 1);
}

TEST_F(Borrow, NothingToBorrow)
{
    ImageManagement *registry = ImageManagement::instance();
    EXPECT_FALSE(registry->borrow(QString(), ImageManagement::Header));
    EXPECT_FALSE(registry->borrow(QStringLiteral("{not-a-uid}"), ImageManagement::Full));
    // A file that is no picture: nothing is held and the image stays closed.
    const QString junk = pathOf("IRI_junk.jpg");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, 'x'));
    file.close();
    InfraredImage *image = registry->openImage(junk);
    for (ImageManagement::Part part : {ImageManagement::Header, ImageManagement::Frame, ImageManagement::Full}) {
        EXPECT_FALSE(registry->borrow(image->getUid(), part)) << part;
        EXPECT_EQ(image->loadState(), InfraredImage::Closed) << part;
    }
    registry->removeImage(junk);
    runDeferredDeletes();
}

TEST_F(Borrow, ARemovedImageLivesUntilItsLastBorrowGoes)
{
    ImageManagement *registry = ImageManagement::instance();
    QPointer<InfraredImage> image = m_image;
    ImageBorrow held = registry->borrow(m_uid, ImageManagement::Full);
    ASSERT_TRUE(held);
    registry->removeImage(m_path);
    runDeferredDeletes();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(registry->getImageByUid(m_uid), nullptr);
    EXPECT_FALSE(registry->borrow(m_uid, ImageManagement::Full)) << "no new borrow of a removed image";
    EXPECT_TRUE(readsScene(held.image()));
    held.release();
    runDeferredDeletes();
    EXPECT_TRUE(image.isNull());
}

TEST_F(Borrow, AcrossThreads)
{
    ImageManagement *registry = ImageManagement::instance();
    // A worker opens and holds; the main thread borrows what the worker opened, the worker
    // lets go first, and the main thread's release closes it.
    std::promise<void> opened, mainHolds;
    std::future<void> mainHolding = mainHolds.get_future();
    std::atomic<bool> workerRead{false}, workerOpened{false};
    std::thread worker([&] {
        ImageBorrow own = registry->borrow(m_uid, ImageManagement::Full);
        workerOpened = own.openedHere();
        workerRead = own && readsScene(own.image());
        opened.set_value();
        mainHolding.wait();
    });
    opened.get_future().wait();
    ImageBorrow mine = registry->borrow(m_uid, ImageManagement::Full);
    mainHolds.set_value();
    worker.join();
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine.openedHere());
    EXPECT_TRUE(workerOpened);
    EXPECT_TRUE(workerRead);
    EXPECT_TRUE(readsScene(mine.image()));
    mine.release();
    EXPECT_EQ(m_image->loadState(), InfraredImage::Closed);

    // Many threads borrowing and letting go at once: each reads the whole picture, and
    // the last one out closes it.
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            for (int round = 0; round < 25; ++round) {
                const auto part = (round + t) % 3 == 0 ? ImageManagement::Header : ImageManagement::Full;
                ImageBorrow b = registry->borrow(m_uid, part);
                if (!b || (part == ImageManagement::Full && !readsScene(b.image()))
                    || b->getImageParam().image_info.ir_width != kWidth)
                    ++failures;
            }
        });
    }
    for (std::thread &w : workers)
        w.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_FALSE(m_image->isOpened());
}
