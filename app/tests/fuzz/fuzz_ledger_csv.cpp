// libFuzzer target: arbitrary bytes as a ledger CSV file imported as the ledger list imports
// it: read into rows, checked, built into a ledger through the tree, and that ledger written
// as the JSON text it is stored as and read back.
#include "Common/Net/standingrecords.h"
#include "UI/TaskAccount/ledgercsv.h"
#include "UI/TaskAccount/mytreewidget.h"

#include "fuzzsupport.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The template the program writes, and a deeper and wider ledger in the same form.
bool seeds(const QString &, const QString &seeds)
{
    bool ok = fuzz::writeSeed(seeds, QStringLiteral("template.csv"), LedgerCsv::templateText().toUtf8());
    QStringList lines;
    for (int a = 0; a < 6; ++a) {
        lines << QStringLiteral("Plant,Hall %1").arg(a);
        for (int b = 0; b < 4; ++b)
            lines << QStringLiteral("Plant,Hall %1,Cabinet %2,Breaker %2").arg(a).arg(b);
    }
    ok = fuzz::writeSeed(seeds, QStringLiteral("wide.csv"), lines.join(QLatin1Char('\n')).toUtf8()) && ok;
    QByteArray bom("\xEF\xBB\xBF");
    ok = fuzz::writeSeed(seeds, QStringLiteral("bom.csv"), bom + QStringLiteral("Werk,Halle Ä\r\nWerk,Halle Ä,Schrank\r\n").toUtf8())
         && ok;
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    fuzz::makeSeedsIfAsked(&seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral(".csv"));
    if (!fuzz::writeBytes(path, fuzz::input(data, size)))
        return 0;
    QList<QStringList> rows;
    if (!LedgerCsv::readRows(path, &rows) || !MyTreeWidget::checkPathList(rows))
        return 0;
    const StandingWithSVSeries ledger = LedgerCsv::ledgerFromRows(rows, path);
    StandingWithSVSeries back;
    const QString stored = standingToJsonText(ledger);
    if (!jsonTextToStanding(stored, &back) || back != ledger) {
        // The stored form does not give the ledger back.
        std::fprintf(stderr, "stored: %s\nread back: %s\n", qPrintable(stored),
                     qPrintable(standingToJsonText(back)));
        std::abort();
    }
    return 0;
}
