#pragma once

#include "Common/Net/standingrecords.h"
#include "UI/TaskAccount/nodedetailview.h"
#include "UI/TaskAccount/taskimagerecord.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class MyTreeWidget;
class NodeImageLoader;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class SelectLevelWidget;
class TimeSearchWidget;

// One equipment ledger: its name, its tree (edited in place, every change
// written to the ledger table), the pictures filed under the clicked node
// grouped by day with a date and a defect-level filter, and the actions on the
// whole ledger: create a task, upload it to the cloud gallery, push it to a
// camera, open the temperature trend of the chosen pictures.
//
// The pictures of a node are read on worker threads; the tiles appear when all
// are read (sglImagesShown). While an upload or a push waits for its answer the
// actions and the tree are disabled and a newly given ledger waits its turn.
class AccountDetailManager : public NodeDetailView
{
    Q_OBJECT

public:
    explicit AccountDetailManager(QWidget *parent = nullptr);
    ~AccountDetailManager() override;

    void setStandingJson(const QString &standingJson);

    // The camera port of the push ("23021"); tests point it at a peer.
    static QString cameraPort();
    static void setCameraPort(const QString &port);

signals:
    void sglStandChanged();
    // The image area was rebuilt after a node's pictures were read.
    void sglImagesShown();

public slots:
    void updateWidgetsText();

private slots:
    void onSearchTextChanged(QString key);
    void onTreeNodeSelected(QStringList pathList);
    void onTreeChanged();
    void onDateSelected(QDate start_time, QDate end_time);
    void onClearDate();
    void onFilter();
    void onDirUpload();
    void onDirSyn();
    void onAddTask();
    void onTempTrend();
    void pushStandingToDevice(QString fileUrl);

private:
    using DayMap = QMap<QDate, QList<TaskImageRecord>>;

    void buildForm();
    void initWidgets();
    void initConnections();
    void resetFilters();
    void onImagesRead(const QList<TaskImageRecord> &records, const QList<int> &indexes);
    static DayMap filterByDate(const DayMap &map, const QDate &start, const QDate &end);
    static DayMap filterByLevels(const DayMap &map, const QList<int> &levels);
    void showFiltered();
    void showImages(const DayMap &map);
    void clearImageArea();
    void setActionsEnabled(bool enabled) override;
    void showRecord(const QString &json) override { setStandingJson(json); }
    void pushToDevice(QString fileUrl) override { pushStandingToDevice(fileUrl); }

    StandingWithSVSeries standing;
    SelectLevelWidget *levelWidget = nullptr;
    DayMap dateImageMap;
    bool dateSelected = false;
    QDate startDate;
    QDate endDate;
    QList<int> selectedLevels;

    NodeImageLoader *m_loader = nullptr;
    // Day of each file of the running read, in file order.
    QList<QDate> m_loadDays;

    QWidget *widgetAccountName = nullptr;
    QLabel *labelAccountName = nullptr;
    QLineEdit *lineEditSearchAccount = nullptr;
    MyTreeWidget *treeWidgetAccount = nullptr;
    TimeSearchWidget *widgetTimeSearch = nullptr;
    QPushButton *btnFilter = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *line = nullptr;
    QPushButton *btnAddTask = nullptr;
    QPushButton *btnDirUpload = nullptr;
    QPushButton *btnDirSyn = nullptr;
    QPushButton *btnTempTrend = nullptr;
};
