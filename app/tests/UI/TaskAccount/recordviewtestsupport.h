// Helpers of the camera, cloud and page tests: ledger and task records as
// the peers hold them, the check-box tables of the two views and the pager.
#pragma once

#include "taskaccounttestsupport.h"

#include "Common/Net/standingrecords.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace days {
// Day starts in America/Santiago, from `date -d`: 2024-09-07 00:00 -04;
// 2024-09-08, whose clocks jump from 00:00 to 01:00 (-03); 2024-09-09 and 2024-09-10 00:00 -03.
constexpr qint64 September7Start = 1725681600000LL;
constexpr qint64 September8Start = 1725768000000LL;
constexpr qint64 September9Start = 1725850800000LL;
constexpr qint64 September10Start = 1725937200000LL;
} // namespace days

StandingWithSVSeries makeLedger(const QString &id, const QString &name, qint64 date);
TaskWithSVSeries makeTask(qint64 id, const QString &name, qint64 time, const QList<StandingNode> &nodes = {});
// count ledgers "Ledger <i>" with ids "17000000000<i>" and dates one minute apart.
QList<StandingWithSVSeries> numberedLedgers(int count, qint64 firstDate = days::September7Start);
QJsonArray ledgersJson(const QList<StandingWithSVSeries> &ledgers);
QJsonArray tasksJson(const QList<TaskWithSVSeries> &tasks);
// The records as the cloud keeps them: compact JSON texts.
QJsonArray ledgerTexts(const QList<StandingWithSVSeries> &ledgers);

// Texts of one column, top to bottom (empty text for a row without an item).
QStringList columnTexts(const QTableWidget *table, int column);
// A real click on the check box of a row.
void clickRowBox(QTableWidget *table, int row);
// A real click on a header section.
void clickHeader(QTableWidget *table, int column);
// A real double click on a cell.
void doubleClickCell(QTableWidget *table, int row, int column);
// The check states of the row boxes, top to bottom.
QList<bool> rowChecks(const QTableWidget *table);
// rows times the same state.
QList<bool> allRows(int rows, bool checked);
Qt::CheckState headerState(const QTableWidget *table);
QString headerIcon(const QTableWidget *table);
// Stored ledgers and tasks: id -> name.
QMap<QString, QString> storedLedgerNames();
QMap<QString, QString> storedTaskNames();
