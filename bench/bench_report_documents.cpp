// Open reports: a 100-page report reopened from its cache file into a document
// widget until every page thumbnail is drawn (target under 2 s), and 100 quick
// edits on one page, counting the thumbnail grabs they cause (target at most 3).
// Offscreen.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportpagemanagewidget.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// A report of 100 pages, each with six texts and two tables, written as a
// cache file beside an (empty) report file.
struct CachedReport
{
    // Everything is built in the constructor, and ok turns true only if saveCache returns 0. The
    // document is local, so afterwards the report exists only in the cache file.
    CachedReport()
    {
        report = dir.path() + QStringLiteral("/big.pdf");
        cache = dir.path() + QStringLiteral("/big.qzc");
        // Opening for writing creates the empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(report).open(QIODevice::WriteOnly);
        QivraReportDocument document;
        const int codes[] = {ReportText, ReportText, ReportImageArguments, ReportText, ReportText,
                             ReportImageArguments, ReportText, ReportText};
        for (int p = 0; p < 100; ++p) {
            ReportPage *page = document.addEmptyPage();
            for (int i = 0; i < 8; ++i) {
                ReportElementBase *e = page->createReportElement(codes[i]);
                // Two columns and four rows at steps of 210 and 170, so the 200 x 150 elements do
                // not overlap.
                e->setGeometry(QRectF(92 + (i % 2) * 210, 80 + (i / 2) * 170, 200, 150));
                if (codes[i] == ReportText)
                    static_cast<ReportElementText *>(e)->setText(QStringLiteral("Page %1, note %2").arg(p + 1).arg(i));
            }
        }
        ok = document.saveCache(cache) == 0;
    }
    // Deletes the folder with both files when the struct goes, so the struct must outlive every
    // load from them.
    QTemporaryDir dir;
    QString report;
    QString cache;
    bool ok = false;
};

// A label without a pixmap counts as not drawn. The check stops at the first such page, and an
// empty list counts as drawn.
bool allThumbnailsDrawn(ReportDocumentWidget &widget)
{
    for (ReportPageThumbWidget *thumb : widget.pageManageWidget()->thumbnails()) {
        auto *label = thumb->findChild<QLabel *>(QStringLiteral("labelPageThumbImage"));
        if (label->pixmap(Qt::ReturnByValue).isNull())
            return false;
    }
    return true;
}

void BM_OpenHundredPagesFromCache(benchmark::State &state)
{
    benchWidgetApplication();
    CachedReport cached;
    if (!cached.ok) {
        state.SkipWithError("cache not written");
        return;
    }
    // All three sums are taken from the same clock start, so each stage includes the ones before
    // it: a load of 400 ms followed by 300 ms of widget building adds 400 to loadMs and 700 to
    // widgetsMs.
    double shownMs = 0;
    double loadMs = 0;
    double widgetsMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QivraReportDocument> document(QivraReportDocument::loadHistoryReport(cached.report, cached.cache));
        loadMs += clock.nsecsElapsed() / 1e6;
        ReportDocumentWidget widget;
        widget.setReportDocument(document.get());
        widgetsMs += clock.nsecsElapsed() / 1e6;
        widget.show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        shownMs += clock.nsecsElapsed() / 1e6;
        // Drawing goes on inside the event loop, so it has to be run until the last label has its
        // pixmap.
        while (!allThumbnailsDrawn(widget))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Manual time is given in seconds. It is set before the clean-up below, which therefore
        // does not count.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["pages"] = double(widget.pageWidgets().size());
        widget.setReportDocument(nullptr);
        // Carries out deletions posted with deleteLater now, so that widgets of this round do not
        // live on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["cache_read_ms"] = loadMs / double(state.iterations());
    state.counters["page_widgets_made_ms"] = widgetsMs / double(state.iterations());
    state.counters["all_pages_laid_out_ms"] = shownMs / double(state.iterations());
}
BENCHMARK(BM_OpenHundredPagesFromCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// Counts the paint events of the widget it is installed on. It returns false so that the widget
// still handles them and really paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_HundredQuickEditsThumbnailGrabs(benchmark::State &state)
{
    benchWidgetApplication();
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    ReportElementBase *text = page->createReportElement(ReportText);
    text->setGeometry(QRectF(100, 100, 200, 100));
    ReportDocumentWidget widget;  // not shown: its pages are painted only by thumbnail grabs
    widget.setReportDocument(&document);
    QCoreApplication::processEvents();
    // Lets the grab caused by opening the document fall due and run before counting starts;
    // otherwise it would be added to those of the edits.
    QThread::msleep(3 * ReportPageThumbWidget::kRegrabDelayMs);
    QCoreApplication::processEvents();
    ReportPageWidget *pageWidget = widget.currentPageWidget();
    ReportElementBaseWidget *element = pageWidget->elementWidgets().first();
    PaintCounter counter;
    pageWidget->installEventFilter(&counter);
    int grabs = 0;
    for (auto _ : state) {
        // Starting from zero each round makes the counter hold the grabs of one batch of 100
        // edits.
        counter.paints = 0;
        // 100 edits, 5 ms apart, as a user dragging an element.
        for (int i = 0; i < 100; ++i) {
            text->setGeometry(QRectF(100 + i, 100, 200, 100));
            // The geometry is changed on the element directly, so the page widget has to be told
            // that the edit is finished.
            pageWidget->onChangeElementGeometryFinished(element);
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        QElapsedTimer settle;
        settle.start();
        // A grab delayed after the last edit is still pending here. Running the event loop for
        // three delays lets it happen and be counted.
        while (settle.elapsed() < 3 * ReportPageThumbWidget::kRegrabDelayMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        grabs = counter.paints;
    }
    // This is the figure to read: the measured time includes at least 500 ms of sleeps and the
    // settling wait. It holds the count of the last iteration.
    state.counters["grabs_per_100_edits"] = grabs;
}
BENCHMARK(BM_HundredQuickEditsThumbnailGrabs)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
