#pragma once

#include "Common/Net/standingrecords.h"
#include "Database/tablestandingwithsvseries.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPoint>

class CustomComboBox;
class CustomMoveable;
class MyTreeWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TimeSearchWidget;

// Creates an inspection task from a ledger: the user ticks the covered part
// of the ledger's tree, types name, location and personnel and picks the
// date. Either for a given ledger (setStandingJson) or for one chosen among
// the stored ledgers (loadStandingList). Writes nothing: after Accepted the
// caller reads the record with getTask.
class AddTaskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddTaskDialog(QWidget *parent = nullptr);
    ~AddTaskDialog() override;

    void setStandingJson(const QString &standingJson);
    void loadStandingList();
    TaskWithSVSeries getTask() const;

    void updateWidgetsText();

private slots:
    void onPositionChanged(QPoint delta);
    void onStandingChanged(int index);
    void onConfirm();
    void onCancel();
    void onDateSelected(QDate start_time, QDate end_time);
    void onClearDate();

private:
    void buildForm();
    void initConnections();
    void setElidedText(QLabel *label, const char *textId);
    void showStanding(const StandingWithSVSeries &standing);

    QList<StandingDataWithSVSeries> m_standingRows;
    // Row of m_standingRows behind each entry of the ledger choice.
    QList<int> m_entryRows;
    TaskWithSVSeries m_task;
    StandingWithSVSeries m_standing;
    // The standing row's caption: a name shown, or a list to choose from.
    const char *m_standingTitleId = "TITLE_STANDING_NAME";
    bool m_dateSelected = false;
    QDate m_startDate;
    QDate m_endDate;

    CustomMoveable *AddHeadWidget = nullptr;
    QLabel *lbTitleAdd = nullptr;
    QPushButton *btnCloseAdd = nullptr;
    QLabel *labelStandingTitle = nullptr;
    QLineEdit *lineEditStandingName = nullptr;
    CustomComboBox *comboBoxStandingName = nullptr;
    QLabel *labelTaskDetails = nullptr;
    MyTreeWidget *treeWidgetTask = nullptr;
    QLabel *atdLabelTaskName = nullptr;
    QLineEdit *lineEditTaskName = nullptr;
    QLabel *labelTaskTime = nullptr;
    TimeSearchWidget *widgetTimeSearch = nullptr;
    QLabel *labelTaskAddress = nullptr;
    QLineEdit *lineEditTaskAddress = nullptr;
    QLabel *labelTaskUserName = nullptr;
    QLineEdit *lineEditUserName = nullptr;
    QPushButton *btnConfirm = nullptr;
    QPushButton *btnCancel = nullptr;
};
