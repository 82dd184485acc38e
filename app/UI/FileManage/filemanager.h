#pragma once

#include "UI/Common/filesort.h"
#include "UI/Common/workerthreads.h"

#include <QImage>
#include <QList>
#include <QMediaPlayer>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class CustomLoadBox;
class ImageListSearch;
class ImageListWidget;
class InfraredImage;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QTemporaryFile;
class QTimer;

// The thumbnails a worker made for one refresh of the view.
struct ThumbnailBatch
{
    quint64 generation = 0; // the refresh the pictures belong to
    QVector<QImage> images;
};
Q_DECLARE_METATYPE(ThumbnailBatch)

// The image file list of the file manager page: the records of the folder
// chosen in the folder tree as thumbnails or as rows, page by page (80
// thumbnails or 100 rows, then 20 more each time the user scrolls to the
// bottom), searched and sorted, with the actions on the selected files.
//
// Threads: the scan, each search and the first page of thumbnails run on
// workers, which make pictures only; every widget is touched on the GUI thread.
// Each refresh of the view has a number; pictures of an older refresh are
// dropped, and a worker of an older refresh stops early. The view waits for
// its workers when it is destroyed. Infrared images are read through the
// registry of open images on the GUI thread only; the workers read files
// through images of their own.
class FileManager : public QWidget
{
    Q_OBJECT

public:
    explicit FileManager(QWidget *parent = nullptr);
    ~FileManager() override;

    // The sort mode of the next searches (the page's box index), without a search now.
    void setSortMode(int mode);

    // Item data of a file row: its place in the file list and its path; the tool tip
    // shows the path but is not read back.
    static constexpr int PositionRole = Qt::UserRole;
    static constexpr int PathRole = Qt::UserRole + 1;
    static QString pathOf(const QListWidgetItem *item);

    // Rows shown at first in each mode, and the rows added at the bottom.
    static constexpr int FirstThumbnails = 80;
    static constexpr int FirstRows = 100;
    static constexpr int PageRows = 20;
    static constexpr int ClickDelayMs = 100;

    // The 120 x 120 thumbnail of a record (see ThumbnailRenderer).
    static QImage createThumbnail(const FileSort &record);
    // Rebuilds a row's thumbnail from its path, with the companion its name gives.
    void updateItemThumbnail(QListWidgetItem *item);

signals:
    void sigImageItemClicked(QVariant param, QVariant temp, QString path);
    void sigClearImageInfo();
    void sigSendNotes(bool text, bool voice, bool place);
    void sigThumbnailImageClicked(QString path);
    void sigVoiceNotesButtonChecked(bool check);
    // From the thumbnail worker to the view: var holds a ThumbnailBatch, one
    // picture per record from begin on.
    void sigSendItem(QVariant var, int begin, int num);
    void sigSendPos(double longitude, double latitude, double altitude);

public slots:
    // A folder was chosen in the folder tree: path, and its display path.
    void onItemClicked(QString path, QString tableName);
    void onClearFileInfo();
    void onSortIndexChanged(int index);
    void onUpdateDeleteFileLinkLocal(bool isLinked);
    void onThumbnailClicked();
    void onSetFolderPathFinished();
    void onImageUpdate(QStringList path_list);

    void onRenameButtonClicked();
    void onTextNotesButtonClicked();
    void onFastReportButtonClicked();
    void onExportReportButtonClicked();
    void onSmartAnalyseButtonClicked();
    void onBatchAnalyse();
    void onVoiceNotesButtonCliked();

    void updateWidgetsText();

private slots:
    void onItemSelectionChanged();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onReachedBottom();
    void onSearchButtonClicked();
    void onListWidgetItemClicked();
    void onListWidgetItemSignalClicked();
    void onSearchFinished();
    void onSendItem(QVariant var, int begin, int num);
    void onKeyBoardDelete();
    void onListWidgetItemDoubleClicked();
    void onSoundPlayStateChanged(QMediaPlayer::State newState);

private:
    friend struct FileManagerTestAccess;
    struct Form;

    void initForm();
    void initWidgets();
    void initConnections();

    // --- The view (filemanager.cpp) ---
    void refreshFileList();
    void loadThumbnails(QList<FileSort> records, int begin, int num, quint64 generation);
    bool iconMode() const;
    // A row for the record at position; with a picture in icon mode.
    void appendRow(int position, const QImage *thumbnail);
    void connectReachedBottom();
    void setCountLine();
    void startBusy();
    void endBusy();
    void startSearch();

    // --- The actions (filemanageractions.cpp) ---
    void deleteSelectedFiles();
    QList<QListWidgetItem *> selectedInListOrder() const;
    // The uids of the selected images whose parameters can be read.
    QStringList readableSelectedUids();
    // The registry's image of a row's file, with its parameters: an image that
    // is open keeps its data; one that is not has its parameters read. Null
    // when the file is gone or cannot be read.
    InfraredImage *imageWithParameters(const QString &path);
    void analyseCurrent(bool isanalysis);
    // Renames one file and its companion; returns the file's new path, or
    // an empty one when nothing was renamed.
    QString renameFile(const QString &path, const QString &newName, QStringList *differing);
    void showWarning(const QString &textId);
    // A message followed by file names, one a line (at most a few).
    void showFileWarning(const QString &textId, const QStringList &names);
    void stopVoiceNote();

    Form *m_form = nullptr;
    QString m_folderPath;
    QList<FileSort> m_fileList;
    bool m_deleteFileLinkLocal = false;
    bool m_irImageShown = true;
    QPointer<QMediaPlayer> m_player;
    std::unique_ptr<QTemporaryFile> m_voiceFile;
    QTimer *m_clickTimer = nullptr;
    int m_sortMode = 0;
    ImageListSearch *m_search = nullptr;
    bool m_isScanning = false;
    QString m_coverTemplateId;
    QString m_contentTemplateId;
    CustomLoadBox *m_loadBox = nullptr;
    QPushButton *m_searchButton = nullptr;

    // The number of the current refresh; workers of other numbers are stale.
    std::atomic<quint64> m_refreshGeneration {0};
    // The position of the next record a page at the bottom adds.
    int m_nextPosition = 0;
    // The count line stays empty after clearing until the next refresh.
    bool m_countLineCleared = false;
    WorkerThreads m_thumbnailThreads;
};
