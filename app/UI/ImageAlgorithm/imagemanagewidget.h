#pragma once

#include <QListView>
#include <QMap>
#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class CustomLoadBox;
class CustomWarningBox;
class FileListLoader;
class QPushButton;
struct LoadedPicture;

// What a file listing is for: the new list of a folder after an import, or the
// files of a known folder shown again.
enum updateFileType : qint32 { ImportFiles = 0, RefreshFiles = 1 };
Q_DECLARE_METATYPE(updateFileType)

// The image folder panel of the algorithm page: the folders the user imported
// JPEG files from in this run (at most 10, oldest dropped first), the files of
// each (at most 600; an import takes at most 100), one folder's files shown as
// thumbnails or as a list, filtered by a case-sensitive search. Every listing
// reads the files on a loader thread behind a modal busy box; the list entries
// are built on the GUI thread when it has finished. Nothing is stored: each run
// starts empty.
class ImageManageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageManageWidget(QWidget *parent = nullptr);
    ~ImageManageWidget() override;

    // The files chosen in the import dialog; reports its own errors.
    void importFiles(const QStringList &paths);

    // Limits of an import, of a folder's list and of the recent folders.
    static constexpr int kMaxImportFiles = 100;
    static constexpr int kMaxFolderFiles = 600;
    static constexpr int kMaxRecentFolders = 10;

signals:
    void sigWidgetHide();
    void sigUpdateFileThreadFinished(updateFileType type, bool result, QString folderPath);
    void sigFileDrag(QString path);

private slots:
    void onSearchButtonClicked();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onFolderChanged(QString path);
    void onUpdateFileThreadFinished(updateFileType type, bool result, QString folderPath);

private:
    struct Form;

    void buildForm();
    void updateWidgetsText();
    void setListMode(QListView::ViewMode mode);
    void startUpdateFileThread(updateFileType type, const QStringList &paths);
    void closeLoadBox();
    void showPictures(QVector<LoadedPicture> pictures, updateFileType type, const QString &folder);
    bool addFileItem(LoadedPicture &picture);
    void addRecentFolder(const QString &folder);
    void removeRecentFolder(int index);
    void mergeFileList(QStringList &folderList, const QStringList &paths) const;
    void connectFolderChange();
    void disconnectFolderChange();
    void showWarning(const char *textId);

    Form *m_form = nullptr;
    QPushButton *m_searchButton = nullptr;
    QString m_currentFolder;
    QStringList m_recentFolders;
    QMap<QString, QStringList> m_folderMap;
    CustomWarningBox *m_warningBox = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    std::unique_ptr<FileListLoader> m_loader;
    // Finished notifications of replaced loaders still on their way.
    int m_staleFinishes = 0;
    QMetaObject::Connection m_folderConnection;
};
