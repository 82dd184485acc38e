// The settings page's save on a real settings store: a confirm that changes
// one row against one that changes all 73 rows (written in one transaction),
// each followed by its announcements. As on the page, each save runs on a
// worker thread of its own, which opens its own connection to the store; for
// comparison the same saves on one thread that keeps its connection. Each
// iteration flips between two sets of values, so every iteration really writes.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Database/databaseconnection.h"
#include "UI/SettingsPage/settingkeys.h"
#include "UI/SettingsPage/settingssave.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// The control value a row shows for its stored value.
QVariant controlValue(const SettingKey &key, const QVariant &stored)
{
    switch (key.form) {
    case SettingForm::Check:
    case SettingForm::CheckText:
        return stored.toInt() != 0;
    case SettingForm::Hotkey:
        return stored.toString();
    default:
        return stored.toInt();
    }
}

// Another value of the same form, valid for the row's control.
QVariant otherValue(const SettingKey &key, const QVariant &value)
{
    switch (key.form) {
    case SettingForm::Check:
    case SettingForm::CheckText:
        return !value.toBool();
    case SettingForm::Hotkey:
        return QStringLiteral("Ctrl+Shift+%1").arg(QChar('A' + key.row % 26));
    case SettingForm::ColourIndex:
        return (value.toInt() + 1) % 8;
    default:
        return value.toInt() == 0 ? 1 : 0;
    }
}

class Store
{
public:
    Store()
    {
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        m_ok = DatabaseConnection::open();
        if (m_ok)
            DatabaseConnection::initTables();
        for (const SettingKey &key : SettingKeys::all()) {
            const QVariant value = controlValue(key, SettingKeys::storedValue(key));
            m_stored.values.append(value);
            m_other.values.append(otherValue(key, value));
        }
    }
    ~Store() { DatabaseConnection::closeAll(); }

    bool ok() const { return m_ok; }
    const SettingValues &stored() const { return m_stored; }
    // The stored values with the first changed rows of the other set.
    SettingValues changed(int rows) const
    {
        SettingValues values = m_stored;
        for (int i = 0; i < rows && i < values.values.size(); ++i)
            values.values[i] = m_other.values.at(i);
        return values;
    }

private:
    QTemporaryDir m_home;
    bool m_ok = false;
    SettingValues m_stored;
    SettingValues m_other;
};

// One save as the page's worker runs it; false when it failed.
bool save(const SettingValues &values, int rows)
{
    const QVector<SettingChange> changes = SettingsSave::changedRows(values, 1);
    if (changes.size() != rows || !SettingsSave::writeChanges(changes))
        return false;
    SettingsSave::announceChanges(changes, false);
    return true;
}

void runSaves(benchmark::State &state, int rows, bool workerPerSave)
{
    Store store;
    if (!store.ok()) {
        state.SkipWithError("settings store not opened");
        return;
    }
    const SettingValues back = store.stored();
    const SettingValues forth = store.changed(rows);
    bool flip = false;
    for (auto _ : state) {
        const SettingValues &values = flip ? back : forth;
        flip = !flip;
        bool saved = false;
        if (workerPerSave) {
            std::unique_ptr<QThread> worker(QThread::create([&]() { saved = save(values, rows); }));
            worker->start();
            worker->wait();
        } else {
            saved = save(values, rows);
        }
        if (!saved) {
            state.SkipWithError("save failed");
            return;
        }
    }
    state.counters["rows"] = rows;
}

void BM_SaveOneChangedRow(benchmark::State &state)
{
    runSaves(state, 1, true);
}

void BM_SaveAllRowsChanged(benchmark::State &state)
{
    runSaves(state, 73, true);
}

void BM_SameThreadOneChangedRow(benchmark::State &state)
{
    runSaves(state, 1, false);
}

void BM_SameThreadAllRowsChanged(benchmark::State &state)
{
    runSaves(state, 73, false);
}

BENCHMARK(BM_SaveOneChangedRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAllRowsChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SameThreadOneChangedRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SameThreadAllRowsChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int failed = bench::runSpecified();
    benchmark::Shutdown();
    return failed;
}
