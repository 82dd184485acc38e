#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The left panel of the file manager page: the user's image folders as a
// tree. Each top-level item is a root kept in the FolderPath table; the items
// below are its sub-folders, read from disk whenever the tree is built (at
// most 100 below each root). Folder operations act on disk at once.
//
// An item's text is one path segment; its full path is built from the texts
// up to its root, so an item whose text was just edited yields its new path.
// A root "/" shows "/".
class FolderManager : public QWidget
{
    Q_OBJECT

public:
    explicit FolderManager(QWidget *parent = nullptr);
    ~FolderManager() override;

    static constexpr int MaxRoots = 21;
    static constexpr int MaxItemsPerRoot = 101;

    void updateWidgetsText();
    QStringList folderPaths() const { return m_folderPaths; }

signals:
    void sigItemClicked(QString path, QString tableName);
    void sigClearImageInfo();
    void sigClearFileInfo();
    void sigFolderHideButtonClicked();
    void sigFirstSetup();

public slots:
    void onInputDirButtonClicked();
    void onSpaceInputButtonClicked();
    void onCloudImport();
    void onTaskButtonClicked();
    void onUpdateDeleteFileLinkLocal(bool isLinked);

private slots:
    void onItemClicked(QTreeWidgetItem *item, int column);
    void onItemChanged(QTreeWidgetItem *item, int column);
    void onFolderSwitchClicked();
    void onOpenFolderButtonClicked();
    void onAddFolderButtonClicked();
    void onAddSubFolderButtonClicked();
    void onRenameFolderButtonClicked();
    void onDeleteFolderButtonClicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend struct FolderManagerTestAccess;

    void buildForm();
    void initWidgets();
    void initConnections();
    void openFtpImport(const QString &address);
    void openLedger(const QString &address);
    void addRootFolder(const QString &path);
    template <typename ImportDialog>
    void runImportDialog(ImportDialog &dialog);
    void addFolderItem(const QString &path, QTreeWidgetItem *parentItem);
    // The item's full path and its display path.
    void getItemPath(QTreeWidgetItem *item, QString *fullPath, QString *displayPath) const;
    QString createNewFolder(const QString &parentPath);
    void refreshFolderTree();
    void deleteCurrentFolder();
    // Whether a folder may be removed from disk: never "/", the home or the
    // data folder, nor a folder that holds one of them.
    static bool isProtectedFolder(const QString &path);
    static QString segmentText(const QString &path);
    QString rootIconPath() const;
    void showFolderWarning();
    void startEdit(QTreeWidgetItem *item);

    QStringList m_folderPaths;
    QString m_editPath;
    bool m_isEditing = false;
    bool m_deleteFileLinkLocal = false;
    int m_itemCount = 0;

    QFrame *m_folderFrame = nullptr;
    QFrame *m_titleFrame = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_switch = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_addSub = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_delete = nullptr;
};
