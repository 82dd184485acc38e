/*
 * Runs a whole ImageAnalysePage for tests, with its single widget and its grid of cells. Pictures
 * are written into a temporary folder and registered, and tests then refer to them by uid. Since
 * either view may load in the background, waitIdle() has to see both at rest before results are
 * checked, and teardown finishes the jobs of both before the page goes.
 */
#include "pagetestsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

void PageFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    closer = std::make_unique<ModalCloser>();
    page = std::make_unique<ImageAnalysePage>();
    page->resize(1539, 733);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
}

void PageFixture::TearDown()
{
    if (page) {
        page->singleWidget()->finishJobs();
        page->gridView()->finishJobs();
    }
    page.reset();
    closer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ImageManagement::shutdown();
}

QString PageFixture::registerPicture(const QString &name, const QStringList &options)
{
    const QString path = folder.filePath(name);
    if (!writePicture(path, options))
        return QString();
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    return image ? image->getUid() : QString();
}

QStringList PageFixture::registerPictures(int n)
{
    QStringList uids;
    // A picture that fails leaves an empty uid in its place, so the list has n entries either way.
    for (int i = 0; i < n; ++i)
        uids << registerPicture(QStringLiteral("IRI_%1.jpg").arg(i), hotspotOptions());
    return uids;
}

bool PageFixture::waitIdle()
{
    const bool idle = QTest::qWaitFor(
        [this] {
            if (single()->isLoading())
                return false;
            for (int i = 0; i < ImageAnalyseView::CellCount; ++i)
                if (grid()->cell(i)->isLoading())
                    return false;
            // The busy box of a load may stay modal a moment after the load.
            return QApplication::activeModalWidget() == nullptr;
        },
        30000);
    // Handles events still queued after the last load, even when the wait timed out.
    QCoreApplication::processEvents();
    return idle;
}

InfraredImage *PageFixture::imageOf(const QString &uid) const
{
    return ImageManagement::instance()->getImageByUid(uid);
}

void PageFixture::doubleClick(ImageAnalyseWidget *holder)
{
    // Sent straight to the holder, whichever child widget lies at that point.
    QTest::mouseDClick(holder, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void PageFixture::click(ImageAnalyseWidget *holder)
{
    QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}
