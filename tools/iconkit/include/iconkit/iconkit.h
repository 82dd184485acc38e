#pragma once

// What the picture painters of the program share: a transparent canvas, saving
// into a folder, a few strokes, and the command line "TOOL OUTPUT_FOLDER".

#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>

class QPainter;

namespace IconKit {

// A transparent ARGB picture.
QImage blank(int width, int height);

// Writes image as folder/name in PNG, making the folder; reports failures on stderr.
bool save(const QImage &image, const QString &folder, const QString &name);

// A line with an open arrow head at to.
void arrow(QPainter &p, QPointF from, QPointF to);
// A plus or a cross of half-size r around c.
void plus(QPainter &p, QPointF c, qreal r);
void cross(QPainter &p, QPointF c, qreal r);

// Runs paint(folder) on the offscreen platform for "tool OUTPUT_FOLDER";
// 0 when every picture was written, 1 when one failed, 2 for a wrong command line.
int run(int argc, char **argv, const char *tool, const std::function<bool(const QString &folder)> &paint);

} // namespace IconKit
