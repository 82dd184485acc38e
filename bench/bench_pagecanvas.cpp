// The report page canvas with 40 elements (texts, tables and image elements):
// showing the page (widgets, layout and the first paint) at each zoom, and one
// element dragged among the others by mouse move events. Offscreen; targets:
// under 50 ms to lay out and paint a page, and a move event well under 16.7 ms (60 per second).
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

QApplication *benchApplication()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

// 5 columns x 8 rows of elements in the content area, kinds taking turns.
std::unique_ptr<QivraReportDocument> fortyElements()
{
    std::unique_ptr<QivraReportDocument> document(new QivraReportDocument);
    ReportPage *page = document->addEmptyPage();
    const int codes[] = {ReportText, ReportImageArguments, ReportImage, ReportSmartAnalyze, ReportVlImage};
    for (int i = 0; i < 40; ++i) {
        ReportElementBase *e = page->createReportElement(codes[i % 5]);
        e->setGeometry(QRectF(92 + (i % 5) * 82, 80 + (i / 5) * 86, 70, 74));
    }
    return document;
}

void sendMove(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void BM_ShowPage(benchmark::State &state)
{
    benchApplication();
    const float scale = float(state.range(0)) / 10.0f;
    auto document = fortyElements();
    for (auto _ : state) {
        ReportPageWidget widget;
        widget.setScale(scale);
        widget.setReportPage(document->contentPages().first());
        widget.onRefreshPageContents();
        widget.show();
        benchmark::DoNotOptimize(widget.grab());
    }
}
BENCHMARK(BM_ShowPage)->Arg(5)->Arg(10)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

// The page already shown: laid out again (the refresh) and painted.
void BM_LayoutAndPaint(benchmark::State &state)
{
    benchApplication();
    const float scale = float(state.range(0)) / 10.0f;
    auto document = fortyElements();
    ReportPageWidget widget;
    widget.setScale(scale);
    widget.setReportPage(document->contentPages().first());
    widget.onRefreshPageContents();
    widget.show();
    for (auto _ : state) {
        widget.onRefreshPageContents();
        benchmark::DoNotOptimize(widget.grab());
    }
}
BENCHMARK(BM_LayoutAndPaint)->Arg(5)->Arg(10)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_DragAmongForty(benchmark::State &state)
{
    benchApplication();
    auto document = fortyElements();
    ReportPageWidget widget;
    widget.setReportPage(document->contentPages().first());
    widget.onRefreshPageContents();
    widget.show();
    ReportElementBaseWidget *w = widget.elementWidgets().at(12);
    const QPoint band(30, 2);
    QMouseEvent press(QEvent::MouseButtonPress, band, w->mapToGlobal(band), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press); // selects
    sendMove(w, band + QPoint(1, 0), Qt::NoButton);
    sendMove(w, band, Qt::NoButton); // hover: move mode
    QApplication::sendEvent(w, &press); // arms
    int step = 0;
    for (auto _ : state) {
        // Back and forth by 2 px; each proposal is checked against the other 39.
        sendMove(w, band + QPoint(step++ % 2 ? -2 : 2, 0), Qt::LeftButton);
    }
    state.counters["x"] = w->x();
}
BENCHMARK(BM_DragAmongForty)->Unit(benchmark::kMicrosecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
