// Pictures and helpers of the trend page tests: float-block pictures, which
// hold their temperatures exactly, of flat scenes and of discs on a cold
// background, with a chosen capture time; drops into the page's cells; the
// page's jobs run to their end.
#pragma once

#include "algorithmtestsupport.h"

#include "Common/Core/dragdata.h"
#include "Common/Image/imagemanagement.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"
#include "UI/ImageAlgorithm/mydragframe.h"
#include "testdata/imagekindscene.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>

#include <memory>
#include <vector>

// A disc of one temperature with a core of another, on a flat background.
struct TrendScene
{
    float background = 0.0f;
    float disc = 0.0f; // radius 12 around the centre
    float core = 0.0f; // radius 4 around the centre
};

inline std::vector<float> trendTemperatures(int width, int height, const TrendScene &scene)
{
    std::vector<float> temps(size_t(width) * size_t(height), scene.background);
    const int cx = width / 2;
    const int cy = height / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (r2 <= 16)
                temps[size_t(y) * size_t(width) + size_t(x)] = scene.core;
            else if (r2 <= 144)
                temps[size_t(y) * size_t(width) + size_t(x)] = scene.disc;
        }
    return temps;
}

// A float-block picture; captureTime "yyyyMMddHHmmss". True when written.
inline bool writeTrendPicture(const QString &path, const std::vector<float> &temps, int width, int height,
                              const QByteArray &captureTime)
{
    FloatBlock block = ImageKindScene::floatBlock(width, height);
    block.temperatures = QVector<float>(temps.begin(), temps.end());
    block.captureTime = captureTime;
    return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(width, height), block);
}

inline bool writeFlatPicture(const QString &path, float celsius, const QByteArray &captureTime,
                             int width = 64, int height = 48)
{
    return writeTrendPicture(path, std::vector<float>(size_t(width) * size_t(height), celsius), width, height,
                             captureTime);
}

inline bool writeDiscPicture(const QString &path, const TrendScene &scene, const QByteArray &captureTime,
                             int width = 64, int height = 48)
{
    return writeTrendPicture(path, trendTemperatures(width, height, scene), width, height, captureTime);
}

// The page's cell n (1 to 25).
inline MyDragFrame *cell(const ImageTrendAnalyzePage &page, int n)
{
    return child<MyDragFrame>(&page, QStringLiteral("imageFrame%1").arg(n).toLatin1().constData());
}

// Drags MIME data over a cell and drops it; whether the cell took it.
inline bool dropData(MyDragFrame *target, const QMimeData *data)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Drops a file from the folder panel on a cell as a user does; whether the cell took it.
inline bool dropFile(MyDragFrame *target, const QString &path)
{
    FileItemDragData payload;
    payload.path = path;
    payload.image = filled(QSize(20, 15), Qt::darkRed);
    payload.originalImage = filled(QSize(64, 48), Qt::red);
    std::unique_ptr<QMimeData> data(payload.toMimeData());
    return dropData(target, data.get());
}

// Waits until the page's job has ended and its result has been handled.
inline bool waitForJob(const ImageTrendAnalyzePage &page)
{
    const bool done = QTest::qWaitFor([&page] { return !page.isJobRunning(); }, fervistatest::kLongHangMs);
    QCoreApplication::sendPostedEvents();
    return done;
}

// Clicks "Generate trend graph" and waits for the job.
inline bool generateTrend(ImageTrendAnalyzePage &page)
{
    QTest::mouseClick(child<QPushButton>(&page, "btnGenetateTrend"), Qt::LeftButton);
    return waitForJob(page);
}

// Values of one line of the last trend, in chart order.
inline QList<double> lineValues(const ImageTrendAnalyzePage &page, int lineType)
{
    QList<double> values;
    for (const TrendValuePoint &p : page.trendPoints(lineType))
        values.append(p.point.y());
    return values;
}

inline QList<double> lineXs(const ImageTrendAnalyzePage &page, int lineType = 0)
{
    QList<double> xs;
    for (const TrendValuePoint &p : page.trendPoints(lineType))
        xs.append(p.point.x());
    return xs;
}

// Local time of "yyyyMMddHHmmss" in ms since the epoch.
inline qint64 localMs(const char *stamp)
{
    return QDateTime::fromString(QString::fromLatin1(stamp), QStringLiteral("yyyyMMddHHmmss")).toMSecsSinceEpoch();
}

// Forgets the registered pictures of a folder, so the next test reads its files afresh.
inline void forgetPictures(const QString &folder)
{
    ImageManagement::instance()->removeImagesUnderPath(folder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the next save dialog as a user does: picks the filter, enters the
// name and presses Return. Polls the event loop until the dialog is up (a
// window system may show it a little later); the answerer's destruction ends
// the polling.
class SaveDialogAnswer : public QObject
{
public:
    SaveDialogAnswer(const QString &name, const QString &filter) : m_name(name), m_filter(filter)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }
    bool seen = false;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit || !edit->isVisible())
            return;
        m_timer.stop();
        seen = true;
        dialog->selectNameFilter(m_filter);
        // The name is pasted: typed, it opens the completion list, which takes the Return.
        edit->setText(m_name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString m_name;
    QString m_filter;
    QTimer m_timer;
};
