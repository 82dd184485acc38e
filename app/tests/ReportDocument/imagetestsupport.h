// Fixtures of the image element tests: radiometric pictures of a known scene
// (20 degrees at the left edge rising to 35 at the right, a 65-degree spot in
// the middle) written by make_radiometric_jpeg, and the registry of open images.
#pragma once

#include "reporttestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

// The scene's temperature at column x of a frame of the given width.
inline double sceneAt(int x, int width)
{
    return 20.0 + 15.0 * x / (width - 1);
}

// The scene's temperature at (x, y) of a width x height frame with the spot in the middle.
inline double sceneAt(int x, int y, int width, int height)
{
    double t = sceneAt(x, width);
    const double r = std::max(1, std::min(width, height) / 4);
    const double d = std::hypot(x - width / 2, y - height / 2);
    if (d < r)
        t = std::max(t, 65.0 - (65.0 - t) * d / r);
    return t;
}

// The hottest scene temperature on the segment from a to b.
inline double sceneMaxAlong(QPoint a, QPoint b, int width, int height)
{
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    double best = -1000.0;
    for (int i = 0; i <= steps; ++i) {
        const int x = a.x() + int(std::lround(double(b.x() - a.x()) * i / std::max(steps, 1)));
        const int y = a.y() + int(std::lround(double(b.y() - a.y()) * i / std::max(steps, 1)));
        best = std::max(best, sceneAt(x, y, width, height));
    }
    return best;
}

// A folder of pictures; images registered from it leave the registry with it.
class FixtureFolder
{
public:
    ~FixtureFolder()
    {
        for (const QString &path : m_made)
            ImageManagement::instance()->removeImage(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes a picture of the scene; empty on failure.
    QString make(const QString &name, const QStringList &arguments)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        if (!makeRadiometricJpeg(arguments, path))
            return QString();
        m_made.append(path);
        return path;
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QStringList m_made;
};

inline Analyser_T analyser(const char *name, int type, const QList<QPoint> &points)
{
    Analyser_T a;
    a.name = QLatin1String(name);
    a.analyser_type = type;
    a.show_type = 1;
    a.emiss = 95;
    a.distance = 10;
    a.humidity = 50;
    a.reflect_temp = 250; // as the writer's environment
    a.point = points;
    return a;
}
