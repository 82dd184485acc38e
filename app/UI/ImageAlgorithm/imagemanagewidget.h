#pragma once

#include <QListView>
#include <QMap>
#include <QMetaObject>
#include <QMetaType>
#include <QSet>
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
// are built on the GUI thread when it has finished. Only the cells on screen
// hold thumbnails: a cell that scrolls into view gets its thumbnail from a loader
// of its own, one that leaves drops it. Nothing is stored: each run starts empty.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void updateVisibleThumbnails();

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
    // Cells of the current mode that fit the list's viewport, with a row to spare.
    int cellsOnScreen() const;
    void scheduleVisibleThumbnails();
    void stopThumbnailLoader();
    void takeThumbnails(quint64 run);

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
    // Thumbnails of cells that came into view; one run at a time, counted so that the
    // notification of a stopped run is dropped.
    std::unique_ptr<FileListLoader> m_thumbnailLoader;
    quint64 m_thumbnailRun = 0;
    QStringList m_thumbnailPaths;     // asked of the running loader
    QSet<QString> m_thumbnailsFailed; // of the current list: not asked again
    bool m_thumbnailsScheduled = false;
};
