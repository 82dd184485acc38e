// Pictures and helpers of the tests of the image page's analysis dialogs.
#pragma once

#include "uitestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "UI/Common/customwarningbox.h"
#include "testdata/imagekindscene.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

// A round spot of one temperature drawn over a frame.
struct Spot
{
    int cx;
    int cy;
    int radius;
    float celsius;
};

// width x height temperatures: 20 degrees at the left edge rising by 0.01 a
// column, with the spots drawn over it in order.
inline std::vector<float> spotScene(int width, int height, const std::vector<Spot> &spots)
{
    std::vector<float> t(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float v = 20.0f + 0.01f * float(x);
            for (const Spot &s : spots)
                if ((x - s.cx) * (x - s.cx) + (y - s.cy) * (y - s.cy) <= s.radius * s.radius)
                    v = s.celsius;
            t[size_t(y) * size_t(width) + size_t(x)] = v;
        }
    return t;
}

// A float-block picture of these temperatures written by the program's own
// writer; ambient 23.5 degrees.
inline bool writeTemperaturePicture(const QString &path, int width, int height,
                                    const std::vector<float> &temps)
{
    FloatBlock block = ImageKindScene::floatBlock(width, height);
    block.temperatures = QVector<float>(temps.begin(), temps.end());
    return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(width, height), block);
}

// The registered image of a path, taken out of the registry again at the end.
class RegisteredImage
{
public:
    explicit RegisteredImage(const QString &path) : m_path(path) { }
    ~RegisteredImage()
    {
        ImageManagement::instance()->removeImage(m_path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    InfraredImage *operator->() const { return ImageManagement::instance()->openImage(m_path); }
    InfraredImage *get() const { return ImageManagement::instance()->openImage(m_path); }

private:
    QString m_path;
};

// Answers the next modal warning box while the code under test waits in it:
// keeps its message and closes it. Polls the event loop until the box is up;
// the catcher's destruction ends the polling.
class WarningCatcher : public QObject
{
public:
    WarningCatcher() { arm(); }
    QString text;
    int seen = 0;

    void arm()
    {
        QTimer::singleShot(0, this, [this] { poll(); });
    }

private:
    void poll()
    {
        auto *box = qobject_cast<CustomWarningBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, this, [this] { poll(); });
            return;
        }
        text = child<QLabel>(box, "labelCWBText")->text();
        ++seen;
        box->hide();
    }
};
