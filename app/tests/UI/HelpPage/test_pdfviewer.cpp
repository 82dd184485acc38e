// The manual viewer: documents made here with QPdfWriter, opened and rendered
// through poppler, laid out at the column's width.

#include "helptestsupport.h"
#include "waitfor.h"

#include "UI/HelpPage/pdfloader.h"
#include "UI/HelpPage/pdfpageview.h"
#include "UI/HelpPage/pdfwidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Owns the folder the test PDFs are written to, and QTemporaryDir deletes that folder with its
// contents. The tests declare it before their viewer or loader, so destruction in reverse order
// ends those first and the files outlive whatever reads them.
struct Documents
{
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

// Looks the page column up by object name and returns null when there is no such child. The
// callers dereference the result unchecked, so a renamed column crashes the tests instead of
// failing an assertion.
QWidget *column(PdfWidget &viewer)
{
    return viewer.findChild<QWidget *>(QStringLiteral("pdfView"));
}

// Shows the viewer with its page column exactly columnWidth pixels wide.
void showWithColumnWidth(PdfWidget &viewer, int columnWidth)
{
    // The 40 pixels are only a first guess for what surrounds the column; the loop below corrects
    // it.
    viewer.resize(columnWidth + 40, 700);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // Each round adds the measured shortfall to the window width. If 700 is wanted and a 740 pixel
    // window gives a column of 690, the next window is 750. Four rounds at most, so a layout that
    // never settles ends in the assertion below and not in an endless loop.
    for (int attempt = 0; attempt < 4 && column(viewer)->width() != columnWidth; ++attempt) {
        viewer.resize(viewer.width() + columnWidth - column(viewer)->width(), 700);
        QApplication::processEvents();
    }
    // A fatal assertion in a helper leaves only the helper; the calling test still runs on with
    // the wrong width, and its size checks then fail as well.
    ASSERT_EQ(column(viewer)->width(), columnWidth);
}

// A viewer without pages counts as not arrived, so a load that produced nothing cannot pass for a
// finished one.
bool allImagesArrived(const PdfWidget &viewer)
{
    for (const PdfPageView *view : viewer.pages())
        if (view->pageImage().isNull())
            return false;
    return !viewer.pages().isEmpty();
}

int imagesArrived(const PdfWidget &viewer)
{
    int arrived = 0;
    for (const PdfPageView *view : viewer.pages())
        arrived += view->pageImage().isNull() ? 0 : 1;
    return arrived;
}

// Pages render one after another, slowly on a busy machine: waits as long as they keep
// coming, and fails only when none arrives within kRenderWait.
::testing::AssertionResult allPagesArrive(const PdfWidget &viewer)
{
    // kRenderWait limits the gap between two pages, not the total time, so a long document may
    // take many times that. With no pages at all neither condition comes true, and the result is a
    // failure that reports 0 of 0.
    for (;;) {
        if (allImagesArrived(viewer))
            return ::testing::AssertionSuccess();
        const int before = imagesArrived(viewer);
        if (!QTest::qWaitFor([&] { return imagesArrived(viewer) > before || allImagesArrived(viewer); }, kRenderWait))
            return ::testing::AssertionFailure() << "no page image arrived within " << kRenderWait << " ms; "
                                                 << before << " of " << viewer.pages().size() << " arrived";
    }
}

// The marker block sits in the middle of every page.
QColor middleColour(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each channel may differ by up to 6, so 200 matches 206 but not 207. Alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6
           && qAbs(a.blue() - b.blue()) <= 6;
}

TEST(PdfViewer, ViewSizeIsIntegerArithmeticOfTheFirstPage)
{
    // The height is width * page height / page width, cut off and not rounded: 250 * 842 / 595 =
    // 353.78 gives 353. A column of width 0 gives a valid 0 x 0, while a page of width 0 gives the
    // invalid default QSize. The last case computes 1000000000, which is cut to the largest height
    // a widget may have.
    const struct
    {
        int width;
        QSize page;
        QSize expected;
    } cases[] = {
        {700, QSize(595, 842), QSize(700, 990)},  // 589400 / 595 = 990.58
        {250, QSize(595, 842), QSize(250, 353)},
        {752, QSize(842, 595), QSize(752, 531)},
        {0, QSize(595, 842), QSize(0, 0)},
        {700, QSize(0, 842), QSize()}, // no width: nothing to lay out
        {1000, QSize(1, 1000000), QSize(1000, QWIDGETSIZE_MAX)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PdfWidget::viewSize(c.width, c.page), c.expected) << c.width;
}

TEST(PdfViewer, TenA4PagesInColumnsOfTwoWidths)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(writeA4Pdf(file, 10));

    // The second column is there to separate the two sizes: 250 x 353 lies under the smallest
    // render size of 300 x 400, so the loader falls back to 595 x 842 while the views still follow
    // the column.
    const struct
    {
        int columnWidth;
        QSize view;
        QSize rendered; // the size the loader scales its images to
    } cases[] = {
        {700, QSize(700, 990), QSize(700, 990)},
        // Outside the render bounds the pages render at their size in points.
        {250, QSize(250, 353), QSize(595, 842)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columnWidth);
        PdfWidget viewer;
        showWithColumnWidth(viewer, c.columnWidth);
        // The column must have its final width by now, because the render size is taken from it at
        // loading and later resizing leaves it alone.
        viewer.loadPdf(file);
        ASSERT_NE(viewer.loader(), nullptr);
        // There is no loader before the first document, so the spy cannot be attached earlier.
        // Keep it right after the load: a page reported before this line would be missing from the
        // ten counted below.
        QSignalSpy loaded(viewer.loader(), &PdfLoader::sigPageLoaded);
        EXPECT_EQ(viewer.pageCount(), 10);
        EXPECT_EQ(viewer.pageSize(), QSize(595, 842));
        EXPECT_EQ(viewer.loader()->getRenderSize(), c.rendered);
        ASSERT_EQ(viewer.pages().size(), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(viewer.pages().at(i)->getPageIndex(), i);
            EXPECT_EQ(viewer.pages().at(i)->size(), c.view);
        }
        // The scroll range is right before any image arrives.
        auto *area = viewer.findChild<QScrollArea *>(QStringLiteral("PdfscrollArea"));
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return column(viewer)->height(); }, 10 * c.view.height()));
        // The range is the content less the visible part: ten views of 990 pixels make 9900, so a
        // viewport 690 high would give a maximum of 9210.
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 10 * c.view.height() - area->viewport()->height());

        ASSERT_TRUE(allPagesArrive(viewer));
        ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer.loader()->isLoading(); }, kRenderWait));
        ASSERT_EQ(loaded.count(), 10);
        for (int i = 0; i < 10; ++i) {
            // The signal carries the page index and then the image, still in render size. In the
            // narrow column that is 595 x 842, and only painting brings it down to 250 x 353.
            EXPECT_EQ(loaded.at(i).at(0).toInt(), i);
            EXPECT_EQ(loaded.at(i).at(1).value<QImage>().size(), c.rendered) << i;
            PdfPageView *view = viewer.pages().at(i);
            // Painting fits the image to the view.
            view->grab();
            EXPECT_EQ(view->pageImage().size(), c.view) << i;
            EXPECT_TRUE(near(middleColour(view->pageImage()), pageMarker(i))) << i;
        }
    }
}

TEST(PdfViewer, EmptyOrSamePathChangesNothing)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(writeA4Pdf(file, 3));
    PdfWidget viewer;
    showWithColumnWidth(viewer, 600);

    // Before any document an empty path must not even create the loader.
    viewer.loadPdf(QString());
    EXPECT_EQ(viewer.loader(), nullptr);
    EXPECT_TRUE(viewer.pages().isEmpty());

    viewer.loadPdf(file);
    const QList<PdfPageView *> first = viewer.pages();
    ASSERT_EQ(first.size(), 3);
    ASSERT_TRUE(allPagesArrive(viewer));
    // The task still closes its document after the last page; once it has ended,
    // loading the same file again must start nothing.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer.loader()->isLoading(); }, kRenderWait));
    // Created only after the first load has ended, so whatever it counts belongs to the second
    // call.
    QSignalSpy loaded(viewer.loader(), &PdfLoader::sigPageLoaded);
    viewer.loadPdf(file);
    // Compares pointers: rebuilt views would fail here even if they showed the same pages.
    EXPECT_EQ(viewer.pages(), first);
    EXPECT_FALSE(viewer.loader()->isLoading());
    QApplication::processEvents();
    EXPECT_EQ(loaded.count(), 0);
    viewer.loadPdf(QString());
    EXPECT_EQ(viewer.file(), file);
}

TEST(PdfViewer, UnreadableFilesLeaveTheColumnEmpty)
{
    Documents docs;
    const QString good = docs.path(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(writeA4Pdf(good, 2));
    const QString notPdf = docs.path(QStringLiteral("notes.pdf"));
    ASSERT_TRUE(writeTextFile(notPdf, "just text, no document"));
    const QString missing = docs.path(QStringLiteral("missing.pdf"));

    for (const QString &bad : {missing, notPdf}) {
        SCOPED_TRACE(bad.toStdString());
        PdfWidget viewer;
        showWithColumnWidth(viewer, 600);
        // A readable document goes first, so the checks below show that the failed load clears
        // existing views and does not merely add none.
        viewer.loadPdf(good);
        ASSERT_EQ(viewer.pages().size(), 2);
        ASSERT_TRUE(allPagesArrive(viewer));

        MessageCollector log;
        viewer.loadPdf(bad);
        EXPECT_TRUE(viewer.pages().isEmpty());
        EXPECT_EQ(viewer.pageCount(), 0);
        EXPECT_FALSE(viewer.loader()->isLoading());
        EXPECT_TRUE(log.contains(QStringLiteral("open pdf file failed ") + bad));
        // The views leave pages() at once, but an object released with deleteLater stays a child
        // of the column until its DeferredDelete event is delivered, which this forces.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(column(viewer)->findChildren<PdfPageView *>().isEmpty());
    }
}

TEST(PdfViewer, WideningRefitsEveryViewFromItsImage)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(writeA4Pdf(file, 4));
    PdfWidget viewer;
    showWithColumnWidth(viewer, 500);
    viewer.loadPdf(file);
    ASSERT_TRUE(allPagesArrive(viewer));
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer.loader()->isLoading(); }, kRenderWait));

    // What surrounds the column keeps its width, so 200 more for the window is 200 more for the
    // column: 500 becomes 700.
    viewer.resize(viewer.width() + 200, 700);
    QApplication::processEvents();
    ASSERT_EQ(column(viewer)->width(), 700);
    for (int i = 0; i < 4; ++i) {
        PdfPageView *view = viewer.pages().at(i);
        EXPECT_EQ(view->size(), QSize(700, 990));
        view->grab();
        EXPECT_EQ(view->pageImage().size(), QSize(700, 990));
        EXPECT_TRUE(near(middleColour(view->pageImage()), pageMarker(i))) << i;
    }
    // The render size stays; only the views rescale.
    EXPECT_EQ(viewer.loader()->getRenderSize(), QSize(500, 707));
}

TEST(PdfViewer, LaterPagesTakeTheFirstPagesProportions)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("mixed.pdf"));
    // Portrait, landscape and square pages all get 700 x 990 from the first one. Stretching keeps
    // the centre in place, so the marker can still be read in the middle.
    ASSERT_TRUE(writeTestPdf(file, {{QSizeF(595, 842), pageMarker(0)},
                                    {QSizeF(842, 595), pageMarker(1)},
                                    {QSizeF(400, 400), pageMarker(2)}}));
    PdfWidget viewer;
    showWithColumnWidth(viewer, 700);
    viewer.loadPdf(file);
    ASSERT_TRUE(allPagesArrive(viewer));
    for (int i = 0; i < 3; ++i) {
        PdfPageView *view = viewer.pages().at(i);
        EXPECT_EQ(view->size(), QSize(700, 990));
        EXPECT_EQ(view->pageImage().size(), QSize(700, 990)) << i;
        EXPECT_TRUE(near(middleColour(view->pageImage()), pageMarker(i))) << i;
    }
}

TEST(PdfViewer, ClosingWhileRenderingEndsCleanly)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("long.pdf"));
    // Thirty pages keep the task busy after the first image; the isLoading assertion below guards
    // that precondition.
    ASSERT_TRUE(writeA4Pdf(file, 30));
    auto viewer = std::make_unique<PdfWidget>();
    showWithColumnWidth(*viewer, 700);
    viewer->loadPdf(file);
    QPointer<PdfLoader> loader = viewer->loader();
    QSignalSpy finished(loader.data(), &PdfLoader::sigPdfLoadFinished);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer->pages().first()->pageImage().isNull(); }, kRenderWait));
    ASSERT_TRUE(loader->isLoading());
    viewer.reset();
    // The guarded pointer is null straight after the reset, with no events run in between: the
    // loader must be destroyed together with the viewer, not later.
    EXPECT_TRUE(loader.isNull());
    // Page images still queued for the deleted views go nowhere.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

TEST(PdfViewer, ASecondDocumentReplacesARenderingOne)
{
    Documents docs;
    const QString first = docs.path(QStringLiteral("first.pdf"));
    const QString second = docs.path(QStringLiteral("second.pdf"));
    ASSERT_TRUE(writeA4Pdf(first, 30));
    QList<TestPdfPage> pages;
    for (int i = 0; i < 3; ++i)
        pages.append({QSizeF(595, 842), pageMarker(20 + i)});
    ASSERT_TRUE(writeTestPdf(second, pages));

    PdfWidget viewer;
    showWithColumnWidth(viewer, 700);
    viewer.loadPdf(first);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer.pages().first()->pageImage().isNull(); }, kRenderWait));
    viewer.loadPdf(second);
    ASSERT_EQ(viewer.pages().size(), 3);
    ASSERT_TRUE(allPagesArrive(viewer));
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer.loader()->isLoading(); }, kRenderWait));
    // Delivers whatever the first load still had queued, so a stale image would land in a view
    // before the colours are compared.
    QApplication::processEvents();
    // Only the second document's pages reach the views.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(near(middleColour(viewer.pages().at(i)->pageImage()), pageMarker(20 + i))) << i;
}

TEST(PdfLoader, RenderSizeBoundsAndRefusalWhileLoading)
{
    Documents docs;
    const QString file = docs.path(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(writeA4Pdf(file, 12));
    PdfLoader loader;
    EXPECT_EQ(loader.getPageCount(), 0);
    EXPECT_FALSE(loader.getPageSize().isValid());
    ASSERT_TRUE(loader.setPdfFile(file));
    EXPECT_EQ(loader.getPageCount(), 12);
    EXPECT_EQ(loader.getPageSize(), QSize(595, 842));
    EXPECT_EQ(loader.getRenderSize(), QSize(595, 842));

    // Both bounds are inclusive, and one side out of range discards the whole request. The order
    // matters: 299 x 400 follows an accepted 3000 x 4000, which shows that the fallback is the
    // page size and not the last accepted size. The last case leaves 700 x 990 for the rendering
    // below.
    const struct
    {
        QSize asked;
        QSize taken;
    } cases[] = {
        {QSize(300, 400), QSize(300, 400)},   {QSize(3000, 4000), QSize(3000, 4000)},
        {QSize(299, 400), QSize(595, 842)},   {QSize(300, 399), QSize(595, 842)},
        {QSize(3001, 4000), QSize(595, 842)}, {QSize(3000, 4001), QSize(595, 842)},
        {QSize(700, 990), QSize(700, 990)},
    };
    for (const auto &c : cases) {
        loader.setRenderSize(c.asked);
        EXPECT_EQ(loader.getRenderSize(), c.taken) << c.asked.width() << "x" << c.asked.height();
    }

    QSignalSpy pages(&loader, &PdfLoader::sigPageLoaded);
    QSignalSpy finished(&loader, &PdfLoader::sigPdfLoadFinished);
    loader.startLoadPdf();
    ASSERT_TRUE(loader.isLoading());
    {
        MessageCollector log;
        EXPECT_FALSE(loader.setPdfFile(file));
        loader.startLoadPdf();
        // One message from setPdfFile and one from the second start, which is refused without a
        // return value.
        EXPECT_EQ(log.messages().count(QStringLiteral("a loading procedure is in progress")), 2);
    }
    // Loading reads as over at once, while the finished signal comes later and has to be waited
    // for.
    loader.stopLoadPdf();
    EXPECT_FALSE(loader.isLoading());
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return finished.count(); }, 1));
    EXPECT_LT(pages.count(), 12);
    // The pages reported before the stop must be an unbroken run from 0; none at all is accepted
    // too.
    for (int i = 0; i < pages.count(); ++i)
        EXPECT_EQ(pages.at(i).at(0).toInt(), i);

    // The task closed the document; a new start opens the file again.
    pages.clear();
    loader.startLoadPdf();
    // Two, because only the page spy was cleared and the finished spy still holds the signal of
    // the stopped run.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return finished.count(); }, 2, kRenderWait));
    EXPECT_EQ(pages.count(), 12);
    EXPECT_EQ(pages.last().at(1).value<QImage>().size(), QSize(700, 990));
}

} // namespace
