// The ledger tree with a 10,000-node ledger: showing it (setStandingNode) and
// reading it back (getStandingNode), each against filling a plain QTreeWidget
// with the same 10,000 items, timed in the same run. The counter "x_plain" is
// the ratio to that fill (for a ledger shown in place of another, to emptying
// and filling the plain tree again); the target is at most 3. Every timing
// includes the view's layout of the rows (the ledger's rows are all expanded,
// the plain tree's are not).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "UI/MainWindow/mainwindow.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int kBays = 99;
constexpr int kDevicesPerBay = 100; // 1 + 99 + 99 * 100 = 10,000 nodes

const StandingNode &ledger()
{
    static const StandingNode top = [] {
        qint64 id = 1700000000000LL;
        StandingNode root;
        root.name = QStringLiteral("Substation");
        root.id = QString::number(id++);
        for (int bay = 0; bay < kBays; ++bay) {
            StandingNode b;
            b.name = QStringLiteral("Bay %1").arg(bay + 1);
            b.level = 1;
            b.id = QString::number(id++);
            for (int device = 0; device < kDevicesPerBay; ++device) {
                StandingNode d;
                d.name = QStringLiteral("Device %1-%2").arg(bay + 1).arg(device + 1);
                d.level = 2;
                d.id = QString::number(id++);
                b.childEntities.append(d);
            }
            root.childEntities.append(b);
        }
        return root;
    }();
    return top;
}

void fillPlain(QTreeWidget &tree, const StandingNode &node, QTreeWidgetItem *parent)
{
    auto *item = new QTreeWidgetItem();
    item->setText(0, node.name);
    parent->addChild(item);
    for (const StandingNode &child : node.childEntities)
        fillPlain(tree, child, item);
}

// Nanoseconds of filling a new plain tree with the ledger's 10,000 items
// (timed between the iterations of the benchmarks below, so that both feel
// the same load of the machine).
qint64 plainFillNs()
{
    QTreeWidget tree;
    QElapsedTimer timer;
    timer.start();
    fillPlain(tree, ledger(), tree.invisibleRootItem());
    tree.doItemsLayout();
    return timer.nsecsElapsed();
}

// The same for emptying a plain tree of those items and filling it again.
qint64 plainRefillNs(QTreeWidget &tree)
{
    QElapsedTimer timer;
    timer.start();
    tree.clear();
    fillPlain(tree, ledger(), tree.invisibleRootItem());
    tree.doItemsLayout();
    return timer.nsecsElapsed();
}

void BM_PlainTreeFill(benchmark::State &state)
{
    std::unique_ptr<QTreeWidget> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree = std::make_unique<QTreeWidget>();
        state.ResumeTiming();
        fillPlain(*tree, ledger(), tree->invisibleRootItem());
        tree->doItemsLayout();
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetLabel("10000 items, new tree");
}
BENCHMARK(BM_PlainTreeFill)->Unit(benchmark::kMillisecond);

void BM_PlainTreeRefill(benchmark::State &state)
{
    QTreeWidget tree;
    fillPlain(tree, ledger(), tree.invisibleRootItem());
    for (auto _ : state) {
        tree.clear();
        fillPlain(tree, ledger(), tree.invisibleRootItem());
        tree.doItemsLayout();
    }
    state.SetLabel("10000 items, emptied and filled again");
}
BENCHMARK(BM_PlainTreeRefill)->Unit(benchmark::kMillisecond);

// Showing a ledger in a new tree widget, against a new plain tree.
void BM_SetStandingNode(benchmark::State &state)
{
    std::unique_ptr<MyTreeWidget> widget;
    qint64 total = 0;
    qint64 base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base += plainFillNs();
        widget = std::make_unique<MyTreeWidget>();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        widget->setStandingNode(ledger());
        widget->treeWidget()->doItemsLayout();
        total += timer.nsecsElapsed();
        state.PauseTiming();
        widget.reset();
        state.ResumeTiming();
    }
    state.counters["x_plain"] = double(total) / double(base);
    state.SetLabel("10000 nodes, new widget");
}
BENCHMARK(BM_SetStandingNode)->Unit(benchmark::kMillisecond);

// Showing a ledger in place of the one shown, against emptying and filling a plain tree.
void BM_SetStandingNodeAgain(benchmark::State &state)
{
    MyTreeWidget widget;
    widget.setStandingNode(ledger());
    QTreeWidget plain;
    fillPlain(plain, ledger(), plain.invisibleRootItem());
    qint64 total = 0;
    qint64 base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base += plainRefillNs(plain);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        widget.setStandingNode(ledger());
        widget.treeWidget()->doItemsLayout();
        total += timer.nsecsElapsed();
    }
    state.counters["x_plain"] = double(total) / double(base);
    state.SetLabel("10000 nodes in place of 10000");
}
BENCHMARK(BM_SetStandingNodeAgain)->Unit(benchmark::kMillisecond);

// Reading the ledger back, against filling a new plain tree.
void BM_GetStandingNode(benchmark::State &state)
{
    MyTreeWidget widget;
    widget.setStandingNode(ledger());
    qint64 total = 0;
    qint64 base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base += plainFillNs();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        StandingNode node;
        widget.getStandingNode(node);
        benchmark::DoNotOptimize(node);
        total += timer.nsecsElapsed();
        if (node.childEntities.size() != kBays)
            state.SkipWithError("the ledger did not read back whole");
    }
    state.counters["x_plain"] = double(total) / double(base);
    state.SetLabel("10000 nodes");
}
BENCHMARK(BM_GetStandingNode)->Unit(benchmark::kMillisecond);

} // namespace

// The application lives on main's stack, so it is gone before Qt's own statics.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int failed = bench::runSpecified();
    return failed;
}
