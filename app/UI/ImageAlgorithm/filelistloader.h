#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <thread>

// One file of a listing as the loader read it.
struct LoadedPicture
{
    QString path;
    QImage thumbnail; // the false-colour picture scaled into the list's thumbnail box; null
                      // beyond the loader's thumbnail count
};

// Reads the pictures of a file listing on a thread of its own: each file is
// opened as an infrared image through the registry of open images, its
// thumbnail is made from the false-colour picture, and picture and file are
// released again at once, so that a listing holds thumbnails only, and only
// for its first readable files up to the thumbnail count (the rest are only
// checked). Only images are made here; pixmaps and list entries are the GUI
// thread's.
//
// The owner keeps the loader until it has taken the result. finished runs once
// on the loader's thread at the end of every run, also a cancelled one, with
// whether any picture was read and the folder of the first one. Destroying the
// loader cancels it and waits for the thread; a cancelled run stops between
// two files.
class FileListLoader
{
public:
    using Finished = std::function<void(bool loaded, const QString &folder)>;

    // thumbnails: readable files that get a thumbnail, counted from the first; -1 every one.
    FileListLoader(const QStringList &paths, const QSize &thumbnailBox, Finished finished,
                   int thumbnails = -1);
    ~FileListLoader();

    FileListLoader(const FileListLoader &) = delete;
    FileListLoader &operator=(const FileListLoader &) = delete;

    void cancel();
    // Waits for the thread; afterwards the pictures, in the order of the paths.
    QVector<LoadedPicture> takePictures();

    // The false-colour picture of a file; false when it is no readable infrared
    // picture or is already open elsewhere (a picture this call did not open is
    // left as it was).
    static bool loadPicture(const QString &path, QImage &picture);
    // The folder a file lies in, without a trailing separator; empty for an empty path.
    static QString folderOf(const QString &path);

private:
    void run();

    const QStringList m_paths;
    const QSize m_thumbnailBox;
    const Finished m_finished;
    const int m_thumbnails;
    std::atomic<bool> m_cancelled {false};
    QVector<LoadedPicture> m_pictures;
    std::thread m_thread;
};
