/*
 * Paints the player icons with QPainter instead of loading image files. icon() asks draw() for one
 * or two pixmaps, and draw() starts from a transparent canvas and paints the shape for the kind
 * and checked state. Coordinates are pixels of a 60 x 60 square with its centre at 30.
 */
#include "UI/VideoAnalyse/playerpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const int kSize = 60; // drawn at twice the 30-pixel button for sharp scaling
const QColor kInk(220, 220, 220);
const QColor kRecordRed(230, 40, 40);

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The base runs from y 14 to y 46 and the tip lies at y 30, so triangles and the 32-pixel bars
// have the same height.
QPainterPath triangle(qreal left, qreal right, bool pointsRight)
{
    QPainterPath path;
    const qreal tip = pointsRight ? right : left;
    const qreal base = pointsRight ? left : right;
    path.moveTo(base, 14);
    path.lineTo(tip, kSize / 2.0);
    path.lineTo(base, kSize - 14);
    path.closeSubpath();
    return path;
}

QPixmap draw(PlayerPictures::Kind kind, bool on)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    switch (kind) {
    case PlayerPictures::Record:
        // Only the ring needs an outline. With radius 26 and a pen 3 wide it reaches 27.5 from the
        // centre, inside the canvas.
        p.setPen(QPen(kInk, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kSize / 2.0, kSize / 2.0), 26, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(kRecordRed);
        if (on)
            p.drawRoundedRect(QRectF(19, 19, 22, 22), 3, 3);
        else
            p.drawEllipse(QPointF(kSize / 2.0, kSize / 2.0), 15, 15);
        break;
    case PlayerPictures::Stop:
        p.drawRoundedRect(QRectF(16, 16, 28, 28), 3, 3);
        break;
    case PlayerPictures::Previous:
        // Bar and triangle together span x 14 to 46, centred on 30; Next mirrors them.
        p.drawRect(QRectF(14, 14, 5, 32));
        p.drawPath(triangle(20, 46, false));
        break;
    case PlayerPictures::Play:
        if (on) {
            p.drawRect(QRectF(18, 14, 8, 32));
            p.drawRect(QRectF(34, 14, 8, 32));
        } else {
            p.drawPath(triangle(18, 46, true));
        }
        break;
    case PlayerPictures::Next:
        p.drawPath(triangle(14, 40, true));
        p.drawRect(QRectF(41, 14, 5, 32));
        break;
    case PlayerPictures::Jump:
        p.drawPath(triangle(12, 32, true));
        p.drawPath(triangle(30, 50, true));
        break;
    }
    return pixmap;
}

} // namespace

namespace PlayerPictures {

QIcon icon(Kind kind)
{
    QIcon result;
    result.addPixmap(draw(kind, false), QIcon::Normal, QIcon::Off);
    // The other kinds get no On picture, and QIcon then falls back to the Off one.
    if (kind == Record || kind == Play)
        result.addPixmap(draw(kind, true), QIcon::Normal, QIcon::On);
    return result;
}

} // namespace PlayerPictures
