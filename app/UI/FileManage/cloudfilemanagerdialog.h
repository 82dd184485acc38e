#pragma once

#include "Common/Net/cloudgalleryclient.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

class CustomLoadBox;
class CustomMoveable;
class PageNavigator;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TimeSearchWidget;

namespace CloudDownloadNames {

// The local file name of a name sent by the server: its last part (after the
// last "/" or "\"); empty when that part is empty, "." or "..", or holds a
// control character.
QString localName(const QString &serverName);
// folder + "/" + name when no file of that name is there, else the first free
// "stem (n).suffix" with n = 2, 3, ...
QString freePath(const QString &folder, const QString &name);
// The most one part may bring: the size its listing gave (in KiB, one more for rounding),
// and never more than a picture or (by the name's suffix) a video may be.
constexpr qint64 kMaxPictureBytes = qint64(256) << 20;
constexpr qint64 kMaxVideoBytes = QivraOss::kMaxDownloadBytes;
qint64 partLimit(int listedKiB, const QString &name);

} // namespace CloudDownloadNames

// The cloud gallery of the logged-in user: the folder tree on the left, the
// files of the chosen folder as a paged table on the right; new folders and
// sub-folders, moves, deletes, filters by device type and date, and downloads
// of files and whole folders into one local folder. Every cloud request goes
// through QivraOss::instance().
//
// Downloads never replace a file: a name already taken in the local folder
// (also by an earlier file of the same download) gets " (2)", " (3)" ... before
// its suffix.
class CloudFileManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CloudFileManagerDialog(QWidget *parent = nullptr);
    ~CloudFileManagerDialog() override;

    void setLocalFolder(const QString &folder);
    QString localFolder() const;

private slots:
    void onCloseCloudManager();
    void onPositionChanged(QPoint delta);
    void onHeaderItemClicked(int column_index);
    void onTreeNodeClicked();
    void onFileCheckBoxChange(int row);
    void onFileHandleButtonClicked(int row);
    void onFileDoubleClicked(int row);
    void onNewFolder();
    void onNewSubfolder();
    void onDownloadCloudFolder();
    void onDeleteCloudFolder();
    void onCurrentPageChanged(int page);
    void onPageMaxNumChanged(int num);
    void onSearch();
    void onMoveTo();
    void onDeleteCloudFile();
    void onDownloadCloudFile();

private:
    friend struct CloudFileManagerTestAccess;

    enum class Check { None, Some, All };

    void buildForm();
    void setTexts();
    void prepareTable();
    void loadSpaceInfo();
    void connectSignals();
    void loadFolderTree();
    // Lists page of the current folder; false when nothing was listed.
    bool listPage(int page, const QString &deviceType, const QString &start, const QString &end);
    void fillFileTable();
    void refreshCheckedFiles(int row, bool toggle);
    void setAllFilesChecked(bool checked);
    void setHeaderCheck(Check state);
    void clearTable();
    QList<qint64> checkedFolderIds() const;
    void startBusy();
    void stopBusy();
    // The local folder, made under the data folder when none is set; false
    // (after telling the user) when it cannot be made.
    bool ensureLocalFolder();
    // Downloads the parts of one file; counts tried and done parts.
    void downloadParts(const CloudFileInfo &file, int *tried, int *done);
    void downloadPart(const QString &stored, const QString &name, const QString &storageType, int listedKiB,
                      int *tried, int *done);
    void showDownloadResult(int tried, int done);

    QList<CloudFileInfo> m_files;
    int m_rowsPerPage = 20;
    QList<qint64> m_checkedFiles;
    QString m_localFolder;
    CustomLoadBox *m_busy = nullptr;
    Check m_headerCheck = Check::None;

    CustomMoveable *m_head = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_newFolder = nullptr;
    QPushButton *m_newSubfolder = nullptr;
    QPushButton *m_downloadFolder = nullptr;
    QPushButton *m_deleteFolder = nullptr;
    QLabel *m_myFiles = nullptr;
    QLabel *m_usedTitle = nullptr;
    QLabel *m_usedState = nullptr;
    QTreeWidget *m_tree = nullptr;
    TimeSearchWidget *m_timeSearch = nullptr;
    QLineEdit *m_deviceType = nullptr;
    QPushButton *m_search = nullptr;
    QLabel *m_folderName = nullptr;
    QPushButton *m_moveTo = nullptr;
    QPushButton *m_downloadFile = nullptr;
    QPushButton *m_deleteFile = nullptr;
    QTableWidget *m_table = nullptr;
    PageNavigator *m_pager = nullptr;
};
