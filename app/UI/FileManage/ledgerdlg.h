#pragma once

#include "Database/tabletask.h"
#include "UI/FileManage/titledragdialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class CustomLoadBox;
class CustomTipsBox;
class CustomWarningBox;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The older task synchronisation dialog: simple tasks (name, day, place and a
// list of albums, an album being the name of a folder under the user's image
// folders) kept in the Task table, edited here and uploaded to one camera.
class LedgerDlg : public TitleDragDialog
{
    Q_OBJECT

public:
    LedgerDlg(QString address, QWidget *parent = nullptr);
    ~LedgerDlg() override;

    // The port of the camera's HTTP interface ("23021"); tests change it.
    static QString cameraPort();
    static void setCameraPort(const QString &port);

    // Cuts a name or place at 40 units, an ideograph from U+4E00 to U+9FA5
    // counting 2 and any other character 1.
    static QString limitedText(const QString &text);

private slots:
    void onCloseButtonClicked();
    void onAddTaskButtonClicked();
    void onTaskListItemClicked(QListWidgetItem *item);
    void onNameTextEdited(QString text);
    void onPlaceTextEdited(QString text);
    void onItemClicked(QTreeWidgetItem *item, int column);
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onAlbumListItemDoubleClicked(QListWidgetItem *item);
    void onSaveButtonClicked();
    void onTaskCancelButtonClicked();
    void onSaveAndContinueButtonClicked();
    void onDelButtonClicked();
    void onStateChanged(int state);
    void onTaskUploadButtonClicked();
    void onSelectConfirm();
    void onSelectCancel();

private:
    friend struct LedgerDlgTestAccess;

    enum Mode { NoTask = 0, Adding = 1, Modifying = 2 };

    void buildForm();
    void setTexts();
    void connectSignals();
    void reloadTasks();
    void rebuildTaskList();
    void buildAlbumTree();
    void addAlbumNode(const QString &path, QTreeWidgetItem *parent);
    QString newTaskName() const;
    bool isEdited() const;
    void askToSave();
    // The checks of a new task; false after a warning.
    bool checkNewTask();
    bool checkPlace();
    // Writes the editor's task and its albums; the written task row.
    TaskData writeTask();
    void setAddingEnabled(bool enabled);
    void appendNewEntry();
    void rebuildAlbumList();
    void setSubtreeChecked(QTreeWidgetItem *item, Qt::CheckState state);
    void warn(const QString &textId);

    QString m_address;
    QList<TaskData> m_tasks;
    QList<TaskData> m_albums;
    TaskData m_editTask;
    QListWidgetItem *m_editItem = nullptr;
    QStringList m_albumRoots;
    int m_nodeCount = 0;
    int m_mode = NoTask;
    CustomTipsBox *m_tipsBox = nullptr;
    CustomWarningBox *m_warningBox = nullptr;
    CustomLoadBox *m_loadBox = nullptr;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QLineEdit *m_ip = nullptr;
    QLineEdit *m_searchTask = nullptr;
    QCheckBox *m_checkTask = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_refresh = nullptr;
    QListWidget *m_taskList = nullptr;
    QPushButton *m_del = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPushButton *m_addTask = nullptr;
    QLabel *m_head = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_timeLabel = nullptr;
    QDateEdit *m_date = nullptr;
    QLabel *m_placeLabel = nullptr;
    QLineEdit *m_place = nullptr;
    QLabel *m_listLabel = nullptr;
    QLabel *m_albumLabel = nullptr;
    QLineEdit *m_searchAlbum = nullptr;
    QTreeWidget *m_albumTree = nullptr;
    QLabel *m_selectAlbumLabel = nullptr;
    QListWidget *m_albumList = nullptr;
    QPushButton *m_saveAndContinue = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_taskCancel = nullptr;
    QPushButton *m_upload = nullptr;
    QPushButton *m_cancel = nullptr;
};
