#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

class InfraredImage;

// The registry of open infrared images: one InfraredImage per file path, found
// by its uid. The registry owns the images; removed images are deleted when the
// event loop of the registry's thread next runs.
//
// Locking rule: the map is guarded by the registry's own mutex, so pages and
// worker threads may look images up; the registry never calls into an image
// while it holds that mutex, except to read the path of a registered image
// (the image's own lock comes after the registry's). An image pointer stays
// valid until its deferred delete has run on the registry's thread; workers
// finish with an image before the page that started them removes it.
class ImageManagement : public QObject
{
    Q_OBJECT

public:
    static ImageManagement *instance();
    // Closes and deletes every registered image, then the registry itself, at once. The
    // program calls it before leaving main, while the libraries the images close into are
    // still alive; it also runs when the application object is destroyed. The registry is
    // never deleted during static destruction: one left alive then is simply not deleted.
    // A later instance() makes a new registry.
    static void shutdown();

    InfraredImage *openImage(const QString &path);
    InfraredImage *getImageByUid(const QString &uid);
    QMap<QString, InfraredImage *> getImageMap();
    void removeImage(const QString &path);
    // Every image whose path is the given path or lies under it as a folder.
    void removeImagesUnderPath(const QString &text);

signals:
    void sigImageBatchAnalysis(QStringList uid_list);
    void sigImageSingleAnalysis(QString uid, bool isanalysis = false);
    void sigImageReport(QStringList uid_list);

private:
    ImageManagement();
    ~ImageManagement() override;
    template <typename Match>
    void removeMatching(Match match);

    std::mutex m_mutex;
    QMap<QString, InfraredImage *> m_images;
};
