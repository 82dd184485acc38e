/*
 * Gives painting tools their canvas, strokes, PNG output and main routine. A tool hands run its
 * paint function, which gets a folder that already exists; the function's bool becomes the exit
 * code.
 */
#include "iconkit/iconkit.h"
#include "tooloptions/toolplatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace IconKit {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

bool save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    // The divisor is at least 1, so a line of no length gives a zero direction instead of a
    // division by zero. From (0,0) to (10,0), d is (1,0) and n, its quarter turn, is (0,1), so the
    // head's strokes end at (6,3.5) and (6,-3.5).
    const QPointF d = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 4 + n * 3.5);
    p.drawLine(to, to - d * 4 - n * 3.5);
}

void plus(QPainter &p, QPointF c, qreal r)
{
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void cross(QPainter &p, QPointF c, qreal r)
{
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
}

int run(int argc, char **argv, const char *tool, const std::function<bool(const QString &folder)> &paint)
{
    // Must come before QGuiApplication, which loads the platform plugin as it is constructed.
    ToolPlatform::useOffscreen();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", tool);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    return paint(folder) ? 0 : 1;
}

} // namespace IconKit
