#pragma once

#include "Common/Net/standingrecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The ledger CSV file: one line per path from the root down to a node, cells
// split at every comma (no quoting, cells kept as written). Shared by the
// ledger list's import and the ledger editor.
namespace LedgerCsv {

enum class ReadResult { Cancelled, Unreadable, Invalid, Ok };

// Rows of the file, one per non-empty line; false when it cannot be opened.
// UTF-8 unless the file starts with a Unicode byte-order mark.
bool readRows(const QString &path, QList<QStringList> *rows);
// Asks for a file, reads it and checks the rows (MyTreeWidget::checkPathList).
// rows and path are filled only with Ok.
ReadResult askAndRead(QWidget *parent, QList<QStringList> *rows, QString *path = nullptr);

// The ledger a checked file gives: named after the file (up to the first
// "."), one root node built from the rows, fresh id and date.
StandingWithSVSeries ledgerFromRows(const QList<QStringList> &rows, const QString &path);

// The seven template lines in the current language; the last has no line end.
QString templateText();
// Writes "template.csv" into the folder, replacing an existing one only once
// the new one is complete. False when it could not be written.
bool writeTemplate(const QString &folder);
// Asks for a folder (start: the desktop) and writes the template there.
void askAndWriteTemplate(QWidget *parent);

} // namespace LedgerCsv
