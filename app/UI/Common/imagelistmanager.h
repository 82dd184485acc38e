#pragma once

#include "UI/Common/filesort.h"
#include "UI/Common/workerthreads.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

// The folder scan of the process: one object, never destroyed. A scan runs on
// a worker thread and replaces the record list when it ends, then emits
// sigFinished(). The newest scan wins: the result of a scan that a later
// startScan() has superseded is dropped without a signal. The record list is
// replaced and copied under one lock.
class ImageListManager : public QObject
{
    Q_OBJECT

public:
    static ImageListManager *instance();

    // Looks at no more than this many JPEG files of a tree.
    static constexpr int MaxScannedFiles = 10000;

    // Stores the folder, renews the list version and scans the folder tree on a
    // worker thread; returns at once.
    void startScan(const QString &path);
    // Takes the records of exactly this path out of the list and renews the
    // list version.
    void removeFile(const QString &path);
    QList<FileSort> fileList() const;
    // The folder of the last startScan(), also while that scan runs.
    QString folderPath() const;
    // Changes with every startScan() and removeFile().
    int listVersion() const;
    // Scans started and not yet ended, superseded ones included.
    int runningScans() const;

    // The records of the JPEG files under folder (hidden entries and symbolic
    // links left out): every infrared image with its companion, then the other
    // files that are no listed image's companion, each group in the order of
    // the directory walk. No file is opened.
    static QList<FileSort> scanFolder(const QString &folder);

signals:
    void sigFinished();
    // Emitted by the pages that changed image files; the file list refreshes
    // the thumbnails of these paths.
    void sigUpdateThumbImg(QStringList path_list);

private:
    ImageListManager();
    // Waits for running scans; run when the application object goes.
    static void shutdown();

    mutable std::mutex m_mutex;
    QList<FileSort> m_fileList;
    QString m_folderPath;
    int m_listVersion = 0;
    quint64 m_scanGeneration = 0;
    WorkerThreads m_workers;
};
