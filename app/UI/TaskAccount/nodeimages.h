#pragma once

#include "UI/TaskAccount/taskimagerecord.h"

#include <QDate>
#include <QFutureWatcher>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

// The pictures filed under the nodes of ledgers and tasks: data folder +
// "/" + "AlbumSourceImage/task/" + node path, one sub-folder per capture named
// by its time in milliseconds since the epoch.
namespace NodeImages {

// Size the tiles' thumbnails are read at.
QSize thumbnailSize();

// The folder of a node path; empty when the path could leave the album folder
// (an empty, "." or ".." part, a backslash, a leading "/") or there is no data folder.
QString nodeFolder(const QString &nodePath);

// Capture folders of the node paths, in path order and by name inside a path,
// whose names read as a decimal 64-bit number; each with its "*.jpg" files
// (any letter case), sorted by name.
struct CaptureFolder
{
    qint64 time = 0;
    QStringList files;
};
QList<CaptureFolder> captureFolders(const QStringList &nodePaths);
// The files of the first capture folder of each path whose number is the
// task's time, in path order.
QStringList taskFiles(const QStringList &nodePaths, qint64 taskTime);

// The day of a capture time, in local time.
QDate captureDay(qint64 time);

// Reads one picture's defect level and its thumbnail; false when the file is
// not a readable infrared picture.
bool readRecord(const QString &path, TaskImageRecord &record);

} // namespace NodeImages

// Reads the records of a list of files on worker threads and hands them back
// in file order, without the files that are no readable infrared pictures. A
// new start drops the run before it.
class NodeImageLoader : public QObject
{
    Q_OBJECT

public:
    explicit NodeImageLoader(QObject *parent = nullptr);
    ~NodeImageLoader() override;

    void start(const QStringList &files);
    void cancel();
    bool isRunning() const;

signals:
    // index[i] is the position in the started list of records[i].
    void finished(QList<TaskImageRecord> records, QList<int> indexes);

private:
    void onFinished();

    QFutureWatcher<TaskImageRecord> *m_watcher = nullptr;
    QStringList m_files;
};
