// Pictures and helpers of the algorithm page tests: radiometric JPEGs written by
// the project's own writer, the warning boxes the code under test shows, the
// end of a listing and the folder of the rendered pictures.
#pragma once

#include "uitestsupport.h"
#include "waitfor.h"

#include "Common/Image/imagemanagement.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "testdata/radiometricjpeg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <ostream>

#ifndef FERVISTA_ALGORITHM_ARTEFACT_DIR
#error "FERVISTA_ALGORITHM_ARTEFACT_DIR must name the folder of the rendered pictures"
#endif

inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << " x " << s.height();
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

inline QString artefactPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR));
    return QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR "/") + name;
}

// A pixmap of one colour.
inline QPixmap filled(const QSize &size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A radiometric JPEG of a hot spot scene, width x height; true when written.
inline bool writePicture(const QString &path, int width = 32, int height = 24, double hot = 65.0)
{
    RadiometricJpeg::Spec spec;
    spec.scene.width = width;
    spec.scene.height = height;
    spec.scene.hot = hot;
    return RadiometricJpeg::write(QFile::encodeName(path).toStdString(), spec).empty();
}

// Pictures of the given names in folder, all copies of one written picture;
// their paths in the order of the names, empty when one could not be made.
inline QStringList writePictures(const QDir &folder, const QStringList &names, int width = 32,
                                 int height = 24)
{
    QStringList paths;
    const QString first = folder.filePath(QStringLiteral("source.picture"));
    if (!QFile::exists(first) && !writePicture(first, width, height))
        return {};
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(first, path))
            return {};
        paths.append(path);
    }
    return paths;
}

// n names "<stem>NNN.jpg", numbered from first.
inline QStringList numberedNames(const QString &stem, int n, int first = 0)
{
    QStringList names;
    for (int i = first; i < first + n; ++i)
        names.append(QStringLiteral("%1%2.jpg").arg(stem).arg(i, 3, 10, QLatin1Char('0')));
    return names;
}

// Answers every warning box shown while it lives: keeps its message and closes it.
class WarningWatcher : public QObject
{
public:
    WarningWatcher() { qApp->installEventFilter(this); }
    ~WarningWatcher() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<CustomWarningBox *>(object)) {
                texts.append(child<QLabel>(box, "labelCWBText")->text());
                QTimer::singleShot(0, box, [box] { box->hide(); });
            }
        }
        return false;
    }
};

// True while a busy box of the widget is up.
inline bool isLoading(const QWidget *owner)
{
    for (const CustomLoadBox *box : owner->findChildren<CustomLoadBox *>()) {
        if (box->isShowing())
            return true;
    }
    return false;
}

// Lets the listing the widget started finish and its result arrive.
inline bool waitForListing(const QWidget *owner)
{
    const bool done = QTest::qWaitFor([owner] { return !isLoading(owner); }, fervistatest::kLongHangMs);
    QCoreApplication::sendPostedEvents();
    return done;
}

// A shown page of type Page, Width x Height, over a temporary folder; the folder's pictures
// leave the registry with the page.
template <typename Page, int Width, int Height>
class ShownPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        page = std::make_unique<Page>();
        page->resize(Width, Height);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    void TearDown() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageManagement::instance()->removeImagesUnderPath(dir.path());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    std::unique_ptr<Page> page;
};
