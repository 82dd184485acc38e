#pragma once

#include "Common/Net/standingrecords.h"
#include "Database/tablestandingwithsvseries.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class AccountDetailManager;
class CustomWarningBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QStackedWidget;

// The ledgers stored on this computer: their names on the left (add, import
// a CSV file, save the CSV template, rename in place, delete), on the right
// the add button or the detail view of the clicked ledger. Every change goes
// to the ledger table first and is followed by a refresh.
class LocalAccountManager : public QWidget
{
    Q_OBJECT

public:
    explicit LocalAccountManager(QWidget *parent = nullptr);
    ~LocalAccountManager() override;

    void refreshStandingList();

private slots:
    void updateWidgetsText();
    void onAddAccount();
    void onImportExcel();
    void onDownloadExcel();
    void onCustomContextMenuRequested(QPoint pt);
    void onAccountClicked(QListWidgetItem *item);
    void onAccountChanged(QListWidgetItem *item);
    void onMenuItemClicked();
    void onStandChanged();

private:
    void buildForm();
    void buildMenu();
    void initConnections();
    void deleteCurrentStanding();
    void renameCurrentStanding();
    void storeStanding(const StandingWithSVSeries &standing);

    QList<StandingDataWithSVSeries> m_standings;
    QMenu *listWidgetMenu = nullptr;
    QListWidget *menuListWidget = nullptr;
    CustomWarningBox *warningBox = nullptr;

    QLabel *labelAccountData = nullptr;
    QStackedWidget *stackedWidgetAccountNameList = nullptr;
    QLabel *imageNoAccountList = nullptr;
    QLabel *labelNoAccountList = nullptr;
    QPushButton *btnAddAccount = nullptr;
    QPushButton *btnImportExcel = nullptr;
    QPushButton *btnDownloadExcel = nullptr;
    QListWidget *widgetAccountList = nullptr;
    QPushButton *btnDeleteAccount = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *addAccountBtn = nullptr;
    AccountDetailManager *accountDetail = nullptr;
};
