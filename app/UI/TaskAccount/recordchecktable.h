#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QTableWidget;

// The check-box table of the camera and cloud views: one row per ledger or
// task with a numbered check box, its name (its id kept under Qt::UserRole + 1),
// its time as "yyyy-MM-dd HH:mm" in local time and, with a status column,
// "-" or the synchronised mark. The header of column 0 shows whether none,
// some or all rows are checked and checks or unchecks them all. Checks belong
// to the rows shown: clearing the rows clears them.
class RecordCheckTable : public QObject
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    // Sets the table up: 3 columns, or 4 with a status column; the look of
    // both views, plus read-only whole-row selection when readOnlyRows.
    RecordCheckTable(QTableWidget *table, bool withStatus, bool readOnlyRows);

    // Header texts; nameTextId is the text ID of column 1.
    void updateHeaderTexts(const char *nameTextId);

    // Clears the checks, resets the header check box and the cells (the row count stays).
    void clearRows();
    void setRowCount(int rows);
    void setRow(int row, const QString &name, const QVariant &id, qint64 timeMs);
    // Column 3 of the first row holding id shows the synchronised mark.
    void markSynchronized(const QVariant &id);

    // Ids of the checked rows, top to bottom.
    QVariantList checkedIds() const { return m_checkedIds; }
    // Rebuilds the checked ids after row's box changed (flipped first when toggle).
    void refreshChecked(int row, bool toggle);
    void setAllChecked(bool checked);
    // A click on a header section: column 0 checks or unchecks every row.
    void headerClicked(int column);

    Qt::CheckState headerState() const;

signals:
    // The user released the check box of a row.
    void sglRowCheckClicked(int row);

private:
    void setHeaderState(Qt::CheckState state);

    QTableWidget *m_table;
    bool m_withStatus;
    QVariantList m_checkedIds;
};
