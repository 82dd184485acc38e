/*
 * Sets up the table and keeps three things in step: the box of each row, the list of checked ids
 * and the three-state mark in the header of column 0. Rows are made by setRowCount and then filled
 * by setRow. A click on a row's box is only passed on as sglRowCheckClicked; the user of the class
 * answers it with refreshChecked, and reports header clicks through headerClicked. The ids are
 * rebuilt from the boxes on every change, so the boxes are the source of truth.
 */
#include "UI/TaskAccount/recordchecktable.h"

#include "Common/Core/translator.h"
#include "UI/Common/tablerowwidgets.h"
#include "UI/TaskAccount/taskaccountpictures.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

namespace {

// A header view does not draw the check box of its items, so the state is kept in the item and
// made visible through this icon; the two have to be changed together.
const char *iconOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return ":/image/task/check-box_s.png";
    case Qt::PartiallyChecked:
        return ":/image/task/check-box_semi.png";
    default:
        return ":/image/task/check-box_n.png";
    }
}

} // namespace

RecordCheckTable::RecordCheckTable(QTableWidget *table, bool withStatus, bool readOnlyRows)
    : QObject(table)
    , m_table(table)
    , m_withStatus(withStatus)
{
    initTaskAccountPictures();
    m_table->setColumnCount(withStatus ? 4 : 3);
    if (readOnlyRows) {
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    m_table->setShowGrid(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->setVisible(false);
    QHeaderView *header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    header->setFixedHeight(40);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    m_table->setColumnWidth(0, 164);
    m_table->setColumnWidth(2, 372);
    if (withStatus) {
        header->setSectionResizeMode(3, QHeaderView::Fixed);
        m_table->setColumnWidth(3, 310);
    }
    m_table->setStyleSheet(QStringLiteral(
        "selection-background-color:rgba(210,210,210,1);selection-color:rgba(52,52,52,1);"));
    // The other methods use the header items without a null check, so each column needs one from
    // the start.
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    QTableWidgetItem *checkItem = m_table->horizontalHeaderItem(0);
    checkItem->setFlags(checkItem->flags() | Qt::ItemIsUserCheckable);
    checkItem->setCheckState(Qt::Unchecked);
    checkItem->setIcon(QIcon(QLatin1String(iconOf(Qt::Unchecked))));
}

void RecordCheckTable::updateHeaderTexts(const char *nameTextId)
{
    // In column order. The fourth text is reached only when the table has a status column.
    const char *ids[] = {"PUBLIC_MODULE_SERIAL_NUMBER", nameTextId, "IMAGE_PARAM_MODIFY_TIME",
                         "PUBLIC_STATE"};
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->horizontalHeaderItem(column)->setText(Translator::getText(ids[column]));
}

Qt::CheckState RecordCheckTable::headerState() const
{
    return m_table->horizontalHeaderItem(0)->checkState();
}

void RecordCheckTable::setHeaderState(Qt::CheckState state)
{
    QTableWidgetItem *item = m_table->horizontalHeaderItem(0);
    if (item->checkState() == state)
        return;
    item->setCheckState(state);
    item->setIcon(QIcon(QLatin1String(iconOf(state))));
}

void RecordCheckTable::clearRows()
{
    m_checkedIds.clear();
    QTableWidgetItem *item = m_table->horizontalHeaderItem(0);
    item->setCheckState(Qt::Unchecked);
    item->setIcon(QIcon(QLatin1String(iconOf(Qt::Unchecked))));
    m_table->clearContents();
}

void RecordCheckTable::setRowCount(int rows)
{
    m_table->setRowCount(rows);
}

// The row must already exist through setRowCount. The id is stored in the name item of column 1,
// where markSynchronized, refreshChecked and setAllChecked look it up.
void RecordCheckTable::setRow(int row, const QString &name, const QVariant &id, qint64 timeMs)
{
    auto *box = new HeaderCheckBox(row, m_table);
    m_table->setCellWidget(row, 0, box);
    connect(box, &HeaderCheckBox::signalClicked, this, &RecordCheckTable::sglRowCheckClicked);
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setData(IdRole, id);
    m_table->setItem(row, 1, nameItem);
    m_table->setItem(row, 2, new QTableWidgetItem(QDateTime::fromMSecsSinceEpoch(timeMs).toString(
                                 QStringLiteral("yyyy-MM-dd HH:mm"))));
    if (m_withStatus)
        m_table->setItem(row, 3, new QTableWidgetItem(QStringLiteral("-")));
}

// Column 3 exists only in a table built with a status column. An id that is not among the rows
// changes nothing.
void RecordCheckTable::markSynchronized(const QVariant &id)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, 1);
        if (!item || item->data(IdRole) != id)
            continue;
        m_table->setItem(row, 3, new QTableWidgetItem(Translator::getText("PUBLIC_STATE_SYNCHRONIZED")));
        return;
    }
}

void RecordCheckTable::refreshChecked(int row, bool toggle)
{
    // With toggle the box is flipped here first; without it the box's present state is taken as it
    // stands.
    if (toggle) {
        if (auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(row, 0)))
            box->setChecked(!box->isChecked());
    }
    // Starting afresh gives the ids in row order, whatever order the rows were clicked in.
    m_checkedIds.clear();
    int boxes = 0;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(r, 0));
        if (!box)
            continue;
        // Boxes are counted instead of rows, so that rows not filled yet do not keep the header
        // from showing fully checked.
        ++boxes;
        const QTableWidgetItem *item = m_table->item(r, 1);
        if (box->isChecked() && item)
            m_checkedIds.append(item->data(IdRole));
    }
    // Tested first, because a table without boxes would otherwise compare 0 with 0 and show as
    // fully checked. With three boxes and two checked, 2 differs from 3 and the header shows the
    // partial mark.
    if (m_checkedIds.isEmpty())
        setHeaderState(Qt::Unchecked);
    else if (m_checkedIds.size() == boxes)
        setHeaderState(Qt::Checked);
    else
        setHeaderState(Qt::PartiallyChecked);
}

// Leaves the header mark alone; headerClicked sets it before calling this.
void RecordCheckTable::setAllChecked(bool checked)
{
    m_checkedIds.clear();
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(r, 0));
        if (!box)
            continue;
        box->setChecked(checked);
        const QTableWidgetItem *item = m_table->item(r, 1);
        if (checked && item)
            m_checkedIds.append(item->data(IdRole));
    }
}

void RecordCheckTable::headerClicked(int column)
{
    if (column != 0)
        return;
    // A partly checked header counts as not checked, so a click on it completes the selection, and
    // only a click on a fully checked header clears it.
    const bool checkAll = headerState() != Qt::Checked;
    setHeaderState(checkAll ? Qt::Checked : Qt::Unchecked);
    setAllChecked(checkAll);
}
