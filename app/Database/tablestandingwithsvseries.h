#pragma once

#include <QList>
#include <QString>

// One inspection ledger: its id and its JSON document (compact).
struct StandingDataWithSVSeries
{
    QString standingId;
    QString standingJson;
};

// The table StandingWithSVSeries: inspection ledgers, one JSON text each.
// Add and delete change only the table; the cache stays empty until the first reload.
class TableStandingWithSVSeries
{
public:
    static const QString TABLE_NAME; // "StandingWithSVSeries"

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();
    static bool reload();

    // Inserts each row, or replaces the stored text of an existing id.
    static bool addStandingData(const QList<StandingDataWithSVSeries> rows);
    static bool deleteStandingData(const QString &id);
    static QList<StandingDataWithSVSeries> getStandingList();
};
