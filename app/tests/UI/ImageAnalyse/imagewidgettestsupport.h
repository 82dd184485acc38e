#pragma once

#include "uitestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// Writes a picture with make_radiometric_jpeg; extra are its further options.
bool writePicture(const QString &path, const QStringList &extra);
// Writes a float-block picture (it keeps the temperatures as given) of width
// x height pixels at degrees(x, y).
bool writeFloatBlockPicture(const QString &path, int width, int height, const std::function<float(int, int)> &degrees);
// Options of a 64 x 48 picture between 20 and 30 degrees with a 60 degree hot spot, then more.
QStringList hotspotOptions(const QStringList &more = {});
// Options that draw one object for each of make_radiometric_jpeg's object specs.
QStringList objectOptions(const QStringList &specs);

// Closes every modal dialog that opens (the busy box excepted) and keeps the
// texts of its labels, so that a test sees which message was shown.
class QDialog;

class ModalCloser : public QObject
{
public:
    ModalCloser();
    // The label texts of each dialog closed so far, one entry per dialog.
    QList<QStringList> shown;
    // True when a closed dialog showed the translation of this text ID.
    bool sawText(const char *textId) const;
    // When set, runs on the next dialog instead of rejecting it (once).
    std::function<void(QDialog *)> answer;

private:
    void check();
    QTimer m_timer;
};

// The order in which the widget emitted its signals (names only).
class SignalOrder : public QObject
{
    Q_OBJECT

public:
    explicit SignalOrder(QObject *source);
    QStringList names;
    int indexOf(const char *name, int from = 0) const { return names.indexOf(QLatin1String(name), from); }

public slots:
    void hit();
};

// A shown widget of 800 x 640 and the folder of its pictures.
class ImageWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes name with the options, registers it and opens it on the worker
    // thread; waits for the load to end. The image, or null on failure.
    InfraredImage *openPicture(const QString &name, const QStringList &options);
    // Opens a picture already written into the folder.
    InfraredImage *openWritten(const QString &name);
    QString picturePath(const QString &name) const { return folder.filePath(name); }
    // Waits until the widget's running load has finished.
    bool waitForLoad(ImageAnalyseWidget *target = nullptr);
    InfraredImage *image() const;

    GraphicsView *view() const { return widget->irView(); }
    QWindow *window() const { return widget->window()->windowHandle(); }
    QPoint toWindow(const QPointF &imagePos) const;
    void press(const QPointF &p);
    void release(const QPointF &p);
    void move(const QPointF &p);
    void drag(const QPointF &from, const QPointF &to);
    void click(const QPointF &p);

    QTemporaryDir folder;
    std::unique_ptr<ImageAnalyseWidget> widget;
    std::unique_ptr<ModalCloser> closer;
};
