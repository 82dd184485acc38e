#pragma once

#include "UI/Common/filesort.h"
#include "UI/Common/workerthreads.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class CustomLoadBox;
class ImageListSearch;
class MyDragFileWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// Thumbnails of files begin .. begin + n - 1, made by the worker of one refresh.
struct ReportThumbnailBatch
{
    quint64 refresh = 0;
    QVector<QImage> images;
};
Q_DECLARE_METATYPE(ReportThumbnailBatch)

// The file panel of the report page: the pictures of the file manager's
// current folder as thumbnails (the first 80) or names (the first 50),
// searched and sorted on the file manager's searcher, dragged onto report
// pages. Thumbnails are made as images on a worker the panel owns and stops
// before it goes; pixmaps are made on the GUI thread.
class ReportFileManager : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxThumbnails = 80;
    static constexpr int MaxListRows = 50;
    static constexpr int ThumbWidth = 118;
    static constexpr int ThumbHeight = 90;

    explicit ReportFileManager(QWidget *parent = nullptr);
    ~ReportFileManager() override;

    QList<FileSort> files() const { return m_files; }
    int sortMode() const { return m_sortMode; }
    bool isThumbnailMode() const { return m_thumbnailMode; }
    MyDragFileWidget *fileListWidget() const { return m_list; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QPushButton *searchButton() const { return m_searchButton; }
    // True from the start of a search or refresh until the list is filled.
    bool isBusy() const { return m_busy; }

    // The 118 x 90 thumbnail of a picture and its visible-light companion (empty: none).
    static QImage createThumbnail(const QString &path, const QString &companionPath);

signals:
    void sigWidgetHide();
    void sigSendItem(QVariant var, int begin, int num);
    // The list widget holds the result of the last search or view change.
    void sigItemsShown();

public slots:
    void onUpdateImageItem();
    void onFileSortIndexChanged(int index);

private slots:
    void onSearchButtonClicked();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onSearchFinished();
    void onSendItem(QVariant var, int begin, int num);
    void updateWidgetsText();

private:
    void buildForm();
    void startSearch();
    void refreshFileItems();
    void setBusy(bool busy);
    void stopThumbnailWorker();

    CustomLoadBox *m_loadBox = nullptr;
    QString m_folderPath;
    QList<FileSort> m_files;
    int m_sortMode = 0;
    ImageListSearch *m_searcher = nullptr;
    bool m_hasListVersion = false;
    int m_listVersion = 0;
    bool m_thumbnailMode = true;
    bool m_busy = false;
    quint64 m_refresh = 0;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    WorkerThreads m_workers;

    QLabel *m_title = nullptr;
    QPushButton *m_hideButton = nullptr;
    QLabel *m_folderIcon = nullptr;
    QLabel *m_folderName = nullptr;
    MyDragFileWidget *m_list = nullptr;
    QPushButton *m_thumbButton = nullptr;
    QPushButton *m_listButton = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QPushButton *m_searchButton = nullptr;
};
