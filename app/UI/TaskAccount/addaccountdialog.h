#pragma once

#include "Common/Net/standingrecords.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class CustomMoveable;
class CustomWarningBox;
class MenuListWidgetItem;
class MyTreeWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

// The editor of a new ledger: a name and a structure, edited as a tree or as
// a sheet of paths (row k: the path from the root to a leaf, column j: the
// node of level j). Confirm builds the record and accepts; the caller stores it.
class AddAccountDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddAccountDialog(QWidget *parent = nullptr);
    ~AddAccountDialog() override;

    StandingWithSVSeries getStanding() const;

    // Sheet checks: the rows of a sheet must start with the root in column 0,
    // fill their cells from the left and use at most this many columns.
    static constexpr int MaxSheetColumns = 11;

private slots:
    void onPositionChanged(QPoint delta);
    void onCancel();
    void onTypeTree();
    void onTypeSheet();
    void onConfirm();
    void onTreeNodeClicked(int level, int index, int size);
    void onTreeClear();
    void onImportExcel();
    void onDownloadExcel();
    void onTableCellClicked(int row, int column);
    void onCustomContextMenuRequested(QPoint pt);
    void onTableItemChanged(QTableWidgetItem *item);
    void onInsertRightColumn();
    void onInsertLeftColumn();
    void onDeleteColumn();
    void onInsertTopRow();
    void onInsertDownRow();
    void onDeleteRow();
    void onSheetClear();
    void onMenuItemClicked();

private:
    void buildForm();
    void buildMenu();
    void setTexts();
    void initConnections();
    void connectItemChanged();
    void disconnectItemChanged();
    void setTreeModeShown();
    void setSheetModeShown();
    void setSheetToolsEnabled(bool enabled);
    void setNodeToolsEnabled(bool enabled);
    void fillSheet(const QList<QStringList> &rows);
    bool checkSheet();
    QList<QStringList> sheetRows() const;
    void buildStanding();
    void showWarning(const char *textId);

    StandingWithSVSeries standing;
    QString m_cellText;
    QMenu *tableWidgetMenu = nullptr;
    QListWidget *menuListWidget = nullptr;
    QList<MenuListWidgetItem *> m_menuItems;
    CustomWarningBox *warningBox = nullptr;

    CustomMoveable *AddAccountHeadWidget = nullptr;
    QLabel *lbTitleAdd = nullptr;
    QPushButton *btnCloseAddAccount = nullptr;
    QLabel *labelStandingName = nullptr;
    QLineEdit *lineEditStandingName = nullptr;
    QPushButton *btnImportExcel = nullptr;
    QPushButton *btnDownloadExcel = nullptr;
    QLabel *labelStandingMode = nullptr;
    QPushButton *btnAccountTree = nullptr;
    QPushButton *btnAccountSheet = nullptr;
    QStackedWidget *stackedWidgetTool = nullptr;
    QPushButton *btnTreeAddSibling = nullptr;
    QPushButton *btnTreeAddChild = nullptr;
    QPushButton *btnTreeNodeRename = nullptr;
    QPushButton *btnTreeNodeDelete = nullptr;
    QPushButton *btnTreeClear = nullptr;
    QPushButton *btnInsertRightColumn = nullptr;
    QPushButton *btnInsertLeftColumn = nullptr;
    QPushButton *btnDeleteColumn = nullptr;
    QPushButton *btnInsertTopRow = nullptr;
    QPushButton *btnInsertDownRow = nullptr;
    QPushButton *btnDeleteRow = nullptr;
    QPushButton *btnSheetClear = nullptr;
    QStackedWidget *stackedWidgetType = nullptr;
    MyTreeWidget *treeWidgetAccount = nullptr;
    QTableWidget *tableWidgetAccount = nullptr;
    QPushButton *btnConfirm = nullptr;
    QPushButton *btnCancel = nullptr;
};
