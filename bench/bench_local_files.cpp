// Local files far beyond what a user makes: a ledger CSV of 12,000 sibling rows imported (read,
// checked and built into a ledger), and a custom palette of 60,000 key colours read from its
// JSON and turned into its 256 colours (one preview). Both were quadratic: a search through
// the siblings for every name, and an exchange sort of every key colour on every preview.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Palette/custompaletteinfo.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/TaskAccount/ledgercsv.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

void BM_LedgerCsvImport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.csv"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int row = 0; row < state.range(0); ++row)
            file.write(QStringLiteral("Plant,N%1\n").arg(row).toUtf8());
    }
    int nodes = 0;
    for (auto _ : state) {
        QList<QStringList> rows;
        LedgerCsv::readRows(path, &rows);
        if (!MyTreeWidget::checkPathList(rows))
            state.SkipWithError("rows refused");
        const StandingWithSVSeries ledger = LedgerCsv::ledgerFromRows(rows, path);
        nodes = ledger.childEntities.isEmpty() ? 0 : 1 + ledger.childEntities.first().childEntities.size();
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_LedgerCsvImport)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CustomPaletteManyKeys(benchmark::State &state)
{
    QJsonArray keys;
    for (int i = 0; i < state.range(0); ++i) {
        const int index = 255 - i % 256;
        keys.append(QJsonObject{{"index", index}, {"r", index}, {"g", 255 - index}, {"b", i % 7}});
    }
    const QJsonObject record{{"palette_mode", 0}, {"info_list", keys}};
    int kept = 0;
    for (auto _ : state) {
        CustomPaletteInfo info;
        info.fromJson(record);
        kept = info.info_list.size();
        benchmark::DoNotOptimize(LoadPaletteData::getInstance()->getCustomPaletteColors(info));
    }
    state.counters["keys_kept"] = kept;
}
BENCHMARK(BM_CustomPaletteManyKeys)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    return bench::runBenchmarks(argc, argv);
}
