#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

class InfraredImage;
class ImageBorrow;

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

    // What a borrow needs of a picture: its header (the parameters), its frame without the
    // analysis objects, or the whole picture with them. A picture already loaded serves every
    // part as it is.
    enum Part { Header = 0, Frame = 1, Full = 2 };

    InfraredImage *openImage(const QString &path);
    // The image of uid with the part read: what is missing is read now, and the picture
    // stays as it is while any borrow holds it. When the last borrow of the frame goes, a
    // frame one of them read is closed (its header stays read); so is one whose owner called
    // closePicture meanwhile. Empty when there is no such image or it cannot be read. Any
    // thread may borrow; an image removed while held is deleted when its last borrow goes.
    ImageBorrow borrow(const QString &uid, Part part);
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

// A counted hold on an image of the registry, from ImageManagement::borrow; let go when it is
// destroyed or released.
class ImageBorrow
{
public:
    ImageBorrow() = default;
    ImageBorrow(ImageBorrow &&other) noexcept;
    ImageBorrow &operator=(ImageBorrow &&other) noexcept;
    ImageBorrow(const ImageBorrow &) = delete;
    ImageBorrow &operator=(const ImageBorrow &) = delete;
    ~ImageBorrow();

    explicit operator bool() const { return m_image != nullptr; }
    InfraredImage *image() const { return m_image; }
    InfraredImage *operator->() const { return m_image; }
    // Whether this borrow read what it holds (the picture was not there before).
    bool openedHere() const { return m_opened; }
    void release();

private:
    friend class ImageManagement;
    ImageBorrow(InfraredImage *image, int part, bool opened)
        : m_image(image), m_part(part), m_opened(opened) {}

    InfraredImage *m_image = nullptr;
    int m_part = ImageManagement::Header;
    bool m_opened = false;
};
