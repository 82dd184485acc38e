/*
 * Builds ledgers and tasks with predictable values, turns them into JSON, works a record table by
 * mouse and reads back what it shows or what the stores hold. The builders feed the JSON helpers,
 * so a test can derive its expected data from the same objects it hands out. The table helpers
 * take column 0 as the check box column, with a HeaderCheckBox in each row and an item in the
 * header.
 */
#include "recordviewtestsupport.h"

#include <gtest/gtest.h>

#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/tablerowwidgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QTableWidget>
#include <QTest>

StandingWithSVSeries makeLedger(const QString &id, const QString &name, qint64 date)
{
    StandingWithSVSeries s;
    s.standingId = id;
    s.name = name;
    s.date = date;
    // Node ids are the ledger's id with a digit added, so ledgers with ids of the same length
    // never share a node id.
    s.childEntities = {node(QStringLiteral("Site"), 0, id + QStringLiteral("0"),
                            {node(QStringLiteral("Bay"), 1, id + QStringLiteral("1"))})};
    return s;
}

TaskWithSVSeries makeTask(qint64 id, const QString &name, qint64 time, const QList<StandingNode> &nodes)
{
    TaskWithSVSeries t;
    t.taskId = id;
    t.taskName = name;
    t.taskTime = time;
    t.taskAddress = QStringLiteral("Hall 2");
    t.childEntities = nodes;
    // Every task points to the same ledger id, which is also the id of the first ledger from
    // numberedLedgers; the name "Plant" differs from that ledger's "Ledger 0".
    t.standingId = QStringLiteral("1700000000000");
    t.standingName = QStringLiteral("Plant");
    return t;
}

QList<StandingWithSVSeries> numberedLedgers(int count, qint64 firstDate)
{
    QList<StandingWithSVSeries> list;
    // Ledger 7 gets id 1700000000007, the name "Ledger 7" and a date 420000 ms after firstDate.
    // Dates lie one minute apart, so sorting by date has no ties. Ids keep their 13 digits up to
    // 100 ledgers.
    for (int i = 0; i < count; ++i)
        list.append(makeLedger(QStringLiteral("17000000000%1").arg(i, 2, 10, QLatin1Char('0')),
                               QStringLiteral("Ledger %1").arg(i), firstDate + i * 60000LL));
    return list;
}

QJsonArray ledgersJson(const QList<StandingWithSVSeries> &ledgers)
{
    QJsonArray array;
    for (const StandingWithSVSeries &s : ledgers)
        array.append(standingToJson(s));
    return array;
}

QJsonArray tasksJson(const QList<TaskWithSVSeries> &tasks)
{
    QJsonArray array;
    for (const TaskWithSVSeries &t : tasks)
        array.append(taskToJson(t));
    return array;
}

QJsonArray ledgerTexts(const QList<StandingWithSVSeries> &ledgers)
{
    QJsonArray array;
    // Each element is made by standingToJsonText, where ledgersJson uses standingToJson.
    for (const StandingWithSVSeries &s : ledgers)
        array.append(standingToJsonText(s));
    return array;
}

QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        // A cell without an item gives an empty string, so positions in the list stay equal to row
        // numbers.
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

void clickRowBox(QTableWidget *table, int row)
{
    auto *cell = qobject_cast<HeaderCheckBox *>(table->cellWidget(row, 0));
    // A failed ASSERT leaves this helper but not the calling test.
    ASSERT_NE(cell, nullptr) << row;
    auto *box = cell->findChild<QCheckBox *>();
    ASSERT_NE(box, nullptr);
    // Clicks near the left edge, where the indicator is in a left-to-right layout. The centre of a
    // wide box could lie outside the part that takes clicks.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
}

void clickHeader(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    // The position already allows for sideways scrolling: a section at 100 that is 60 wide is
    // clicked at x = 130.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

void doubleClickCell(QTableWidget *table, int row, int column)
{
    // A cell may have no item, and then the row's item in column 1 is scrolled to instead. The
    // rectangle is taken afterwards, because scrolling moves it, and through the model index,
    // which needs no item.
    table->scrollToItem(table->item(row, column) ? table->item(row, column) : table->item(row, 1));
    const QRect rect = table->visualRect(table->model()->index(row, column));
    doubleClick(table->viewport(), rect.center());
}

QList<bool> rowChecks(const QTableWidget *table)
{
    QList<bool> checks;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *cell = qobject_cast<HeaderCheckBox *>(table->cellWidget(row, 0));
        // A row without the check box widget counts as unchecked.
        checks.append(cell && cell->isChecked());
    }
    return checks;
}

Qt::CheckState headerState(const QTableWidget *table)
{
    return table->horizontalHeaderItem(0)->checkState();
}

QString headerIcon(const QTableWidget *table)
{
    // The icon's file name is not kept by QIcon: compare the pixels with the three pictures.
    const QImage shown = table->horizontalHeaderItem(0)->icon().pixmap(16, 16).toImage();
    // The three pictures stand for unchecked, partly checked and checked. Both sides are rendered
    // at 16 x 16, so equal icons give equal pixels.
    for (const char *name : {"check-box_n.png", "check-box_semi.png", "check-box_s.png"}) {
        const QImage picture = QIcon(QStringLiteral(":/image/task/") + QLatin1String(name)).pixmap(16, 16).toImage();
        // Without the null test, a picture that failed to load would match a header that has no
        // icon.
        if (!picture.isNull() && picture == shown)
            return QLatin1String(name);
    }
    return QString();
}

QMap<QString, QString> storedLedgerNames()
{
    TableStandingWithSVSeries::reload();
    QMap<QString, QString> names;
    for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList()) {
        StandingWithSVSeries s;
        // Rows whose JSON cannot be read are left out, so such a row shows up as a missing id in
        // the map.
        if (jsonTextToStanding(row.standingJson, &s))
            names.insert(row.standingId, s.name);
    }
    return names;
}

QMap<QString, QString> storedTaskNames()
{
    TableTaskWithSVSeries::reload();
    QMap<QString, QString> names;
    for (const TaskDataWithSVSeries &row : TableTaskWithSVSeries::getTaskList()) {
        TaskWithSVSeries t;
        // Keyed by the row's id, not the one inside the JSON; the name does come from the JSON.
        if (jsonTextToTask(row.taskJson, &t))
            names.insert(row.taskId, t.taskName);
    }
    return names;
}

// The expected value for rowChecks when the rows are all alike: allRows(3, true) is {true, true,
// true}.
QList<bool> allRows(int rows, bool checked)
{
    QList<bool> list;
    for (int i = 0; i < rows; ++i)
        list.append(checked);
    return list;
}
