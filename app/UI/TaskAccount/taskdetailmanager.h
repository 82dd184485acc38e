#pragma once

#include "Common/Net/standingrecords.h"
#include "UI/TaskAccount/nodedetailview.h"
#include "UI/TaskAccount/taskimagerecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomMessageBox;
class MyTreeWidget;
class NodeImageLoader;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// One inspection task: its header, its node tree (read only), the pictures of
// the selected node with a defect-level filter and their counts, and the
// actions: quick report wizard and report of the chosen pictures, CSV export of
// the node paths, upload to the cloud gallery and push to a camera.
//
// The pictures of a node are read on worker threads; the tiles appear when all
// are read (sglImagesShown). While an upload or a push waits for its answer the
// action buttons are disabled and a newly given task waits its turn.
class TaskDetailManager : public NodeDetailView
{
    Q_OBJECT

public:
    explicit TaskDetailManager(QWidget *parent = nullptr);
    ~TaskDetailManager() override;

    void setTaskJson(const QString &taskJson);

    // The camera port of the push ("23021"); tests point it at a peer.
    static QString cameraPort();
    static void setCameraPort(const QString &port);

    // One line per leaf, the names from the top node down joined by ","; a
    // name holding a comma, a quote or a line break is quoted (RFC 4180).
    static QStringList buildCsvRows(const QList<StandingNode> &nodes);
    // The bytes of the export: every row ended by LF, in the local 8-bit encoding.
    static QByteArray csvBytes(const QList<StandingNode> &nodes);

signals:
    // The image area was rebuilt after a node's pictures were read.
    void sglImagesShown();

private slots:
    void updateWidgetsText();
    void onTreeNodeSelected(QStringList pathList);
    void onAllClicked();
    void onUnknowClicked();
    void onNormalClicked();
    void onGeneralClicked();
    void onSeriousClicked();
    void onUrgentClicked();
    void onDirUpload();
    void onDirSyn();
    void onExportReportWizard();
    void onExportReport();
    void onExportTask();
    void pushTaskToDevice(QString fileUrl);

private:
    void buildForm();
    void initWidgets();
    void initConnections();
    void onImagesRead(const QList<TaskImageRecord> &records);
    void onLevelClicked(int level);
    void clearImageArea();
    void updateLevelCounts();
    void showImages(const QList<TaskImageRecord> &records);
    void applyLevelFilter();
    QStringList selectedUids() const;
    void setActionsEnabled(bool enabled) override;
    void showRecord(const QString &json) override { setTaskJson(json); }
    void pushToDevice(QString fileUrl) override { pushTaskToDevice(fileUrl); }

    TaskWithSVSeries task;
    QList<TaskImageRecord> imageList;
    QList<int> selectedLevels;
    int levelCounts[5] = {0, 0, 0, 0, 0};
    CustomMessageBox *noteBox = nullptr; // the brief note of a finished export
    QString coverTemplateId;
    QString contentTemplateId;

    NodeImageLoader *m_loader = nullptr;

    QWidget *widgetTaskInfo = nullptr;
    QLabel *labelTaskName = nullptr;
    QLabel *labelTaskTime = nullptr;
    QLabel *labelTaskTimeText = nullptr;
    QLabel *labelTaskAddr = nullptr;
    QLabel *labelTaskAddrText = nullptr;
    QLabel *labelUserName = nullptr;
    QLabel *labelUserNameText = nullptr;
    MyTreeWidget *treeWidgetTask = nullptr;
    QCheckBox *checkBoxAll = nullptr;
    QLabel *labelAll = nullptr;
    QCheckBox *levelBoxes[5] = {};
    QLabel *levelImages[5] = {};
    QLabel *levelLabels[5] = {};
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *line = nullptr;
    QPushButton *btnDirUpload = nullptr;
    QPushButton *btnDirSyn = nullptr;
    QPushButton *btnTaskExportReportWizard = nullptr;
    QPushButton *btnTaskExportReport = nullptr;
    QPushButton *btnExportTask = nullptr;
};
