// Refreshing the local ledger list over 2,000 stored ledgers (re-reading the
// table and rebuilding the list) against parsing their 2,000 JSON texts alone,
// both timed in the same run. The counter "x_parse" is the ratio of the two;
// the target is at most 2. Each ledger holds a root with 5 bays of 4 parts.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Net/standingrecords.h"
#include "Database/databaseconnection.h"
#include "Database/tablestandingwithsvseries.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/TaskAccount/localaccountmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// Fills a database in a temporary data directory with generated ledgers, then times the list
// widget's refresh against plain JSON parsing of the same rows. main prepares the application,
// opens the database and stores the ledgers before any benchmark runs, because the benchmark takes
// its rows from the table that storeLedgers filled and reloaded. Both halves run in every
// iteration, so their ratio depends less on the speed of the machine than either time does.
constexpr int kLedgers = 2000;

StandingNode makeNode(const QString &name, int level, qint64 id)
{
    StandingNode node;
    node.name = name;
    node.level = level;
    node.id = QString::number(id);
    return node;
}

bool storeLedgers()
{
    QList<StandingDataWithSVSeries> rows;
    const qint64 base = 1700000000000LL;
    for (int i = 0; i < kLedgers; ++i) {
        StandingWithSVSeries s;
        // Ledgers are 100 apart and each uses 26 consecutive ids, the root's and 25 below it, so
        // no node id repeats across ledgers.
        s.standingId = QString::number(base + i * 100);
        s.date = base + i * 100;
        s.name = QStringLiteral("Substation %1").arg(i);
        StandingNode root = makeNode(QStringLiteral("City %1").arg(i), 0, s.date);
        qint64 id = s.date + 1;
        for (int bay = 0; bay < 5; ++bay) {
            // Bay 0 takes the ledger's date + 1 and its parts + 2 to + 5, so bay 1 starts at + 6.
            StandingNode b = makeNode(QStringLiteral("Bay %1").arg(bay), 1, id++);
            for (int part = 0; part < 4; ++part)
                b.childEntities.append(makeNode(QStringLiteral("Breaker %1").arg(part), 2, id++));
            // append stores a copy, so the bay must already have its parts here, just as the root
            // needs its bays before it joins the ledger.
            root.childEntities.append(b);
        }
        s.childEntities.append(root);
        rows.append({s.standingId, standingToJsonText(s)});
    }
    // Stops at the first failure. The exact count also requires that the table held no other
    // ledgers beforehand.
    return TableStandingWithSVSeries::addStandingData(rows) && TableStandingWithSVSeries::reload() &&
           TableStandingWithSVSeries::getStandingList().size() == kLedgers;
}

void BM_RefreshAgainstParse(benchmark::State &state)
{
    LocalAccountManager list;
    list.resize(1280, 720);
    list.show();
    const QList<StandingDataWithSVSeries> rows = TableStandingWithSVSeries::getStandingList();
    qint64 refreshNs = 0;
    qint64 parseNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        list.refreshStandingList();
        refreshNs += timer.nsecsElapsed();

        // Restarting the timer keeps the refresh out of the parse time; the benchmark's own
        // reported time covers both.
        timer.restart();
        int parsed = 0;
        for (const StandingDataWithSVSeries &row : rows) {
            StandingWithSVSeries s;
            parsed += jsonTextToStanding(row.standingJson, &s) ? 1 : 0;
        }
        benchmark::DoNotOptimize(parsed);
        parseNs += timer.nsecsElapsed();
    }
    state.counters["refresh_ms"] = double(refreshNs) / state.iterations() / 1e6;
    state.counters["parse_ms"] = double(parseNs) / state.iterations() / 1e6;
    // A ratio of the totals, not a mean of ratios: 60 ms of refreshing over 40 ms of parsing gives
    // 1.5.
    state.counters["x_parse"] = parseNs > 0 ? double(refreshNs) / double(parseNs) : 0.0;
}
BENCHMARK(BM_RefreshAgainstParse)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

} // namespace

// The application lives on main's stack, so it is gone before Qt's own statics.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must be set earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the directory is removed after the application is
    // destroyed.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Qt's standard data paths on Linux follow this variable, so it is set before anything can
    // look them up.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ConfigInfo::initVersionType();
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();
    if (!DatabaseConnection::open())
        return 1;
    DatabaseConnection::initTables();
    if (!storeLedgers())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The result is kept so that the database is closed before the program returns it.
    const int failed = bench::runSpecified();
    DatabaseConnection::closeAll();
    return failed;
}
