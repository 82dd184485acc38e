// Helpers of the recording and screenshot tests: the save dialog answered as a user would,
// boxes drawn with the mouse, snapshot bytes as a camera writes them.
#pragma once

#include "controlstestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAudioDeviceInfo>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <utility>
#include <vector>

// A default sound device that writes what it plays into a file: ALSA's file plug-in over
// its null device, declared in a private configuration folder. Must run before the program
// first opens a sound device.
namespace AudioSink {
inline void install(const QString &configFolder, const QString &sinkFile)
{
    QDir().mkpath(configFolder + QStringLiteral("/alsa"));
    QFile rc(configFolder + QStringLiteral("/alsa/asoundrc"));
    if (!rc.open(QIODevice::WriteOnly))
        return;
    rc.write(QStringLiteral("pcm.!default {\n  type file\n  slave { pcm \"null\" }\n  file \"%1\"\n"
                            "  format \"raw\"\n  hint { show on description \"test sink\" }\n}\n")
                 .arg(sinkFile)
                 .toUtf8());
    rc.close();
    qputenv("XDG_CONFIG_HOME", configFolder.toUtf8());
}
inline bool available()
{
    for (const QAudioDeviceInfo &device : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput))
        if (device.deviceName() == QLatin1String("default"))
            return true;
    return false;
}
} // namespace AudioSink

// Answers the next save dialog: an empty path cancels; a filter is selected by its
// parenthesised part. The caption and the proposed file are kept when asked for.
inline void answerSaveDialog(QObject *context, const QString &path, const QString &filterTail,
                             QString *caption = nullptr, QString *proposed = nullptr)
{
    QTimer::singleShot(0, context, [=]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (caption)
            *caption = dialog->windowTitle();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (proposed && edit)
            *proposed = dialog->directory().absolutePath() + QLatin1Char('/') + edit->text();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filterTail.isEmpty()) {
            for (const QString &f : dialog->nameFilters())
                if (f.endsWith(filterTail))
                    dialog->selectNameFilter(f);
        }
        dialog->selectFile(path);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (save && save->isEnabled())
            QTest::mouseClick(save, Qt::LeftButton);
        else
            QMetaObject::invokeMethod(dialog, "accept");
    });
}

// A grey gradient frame.
inline QImage greyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = 70 + (x + y) / 8;
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

inline int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Rectangles drawn with the rectangle tool and the mouse, corners in scene pixels.
inline void drawBoxes(QWidget *page, GraphicsView *view, const std::vector<std::pair<QPointF, QPointF>> &boxes)
{
    QWindow *window = page->windowHandle();
    auto toWindow = [view, page](QPointF scenePos) {
        return view->viewport()->mapTo(page, view->mapFromScene(scenePos));
    };
    for (const auto &box : boxes) {
        QTest::mouseClick(need<QAbstractButton>(page, "btnToolRect"), Qt::LeftButton);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, toWindow(box.first));
        QTest::mouseMove(window, toWindow((box.first + box.second) / 2));
        QTest::mouseMove(window, toWindow(box.second));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, toWindow(box.second));
    }
}

inline QByteArray segment(quint8 marker, const QByteArray &payload)
{
    QByteArray s(4, '\0');
    s[0] = char(0xFF);
    s[1] = char(marker);
    qToBigEndian<quint16>(quint16(payload.size() + 2), reinterpret_cast<uchar *>(s.data()) + 2);
    return s + payload;
}

// The frame as a camera writes its snapshot: the start marker, its own APP1 and APP3
// segments (the radiometric data), then the picture without the encoder's APP0.
inline QByteArray cameraJpeg(const QImage &frame)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPEG", 90);
    int pos = 2;
    while (pos + 4 <= encoded.size() && uchar(encoded[pos]) == 0xFF && uchar(encoded[pos + 1]) >= 0xE0)
        pos += 2 + qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(encoded.constData()) + pos + 2);
    QByteArray radiometric;
    for (int i = 0; i < 600; ++i)
        radiometric.append(char((i * 37) & 0xFF));
    return encoded.left(2) + segment(0xE1, QByteArray("Exif\0\0", 6) + radiometric.left(100))
           + segment(0xE3, radiometric) + encoded.mid(pos);
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The capture dialog opened with its button, filled and confirmed as a user does.
inline void confirmCaptureSettings(QWidget *page, AutomaticScreenshot *d, int mode, int interval, int count,
                                   QTime start, QTime end, int period)
{
    QTimer::singleShot(0, page, [=] {
        QTest::mouseClick(need<QRadioButton>(d, mode == 0 ? "btnASAutoType" : "btnASFrameType"), Qt::LeftButton);
        typeInto(need<QLineEdit>(d, "editASSpaceTime"), QString::number(interval));
        typeInto(need<QLineEdit>(d, "editASImageCount"), QString::number(count));
        need<QTimeEdit>(d, "editASStartTime")->setTime(start);
        need<QTimeEdit>(d, "editASStopTime")->setTime(end);
        typeInto(need<QLineEdit>(d, "editASTimeSpace"), QString::number(period));
        clickOn(d, "btnASConfirm");
    });
    clickOn(page, "btnScreenshotSet");
}

// The temperatures of a picture read through the image model; empty when it cannot.
inline std::vector<float> temperaturesOf(const QString &path, int *width, int *height)
{
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    std::vector<float> values;
    if (!image || !image->openPicture())
        return values;
    *width = image->getWidth();
    *height = image->getHeight();
    values.resize(size_t(*width) * size_t(*height));
    if (!image->getTemperatureData(values.data()))
        values.clear();
    image->closePicture();
    return values;
}
