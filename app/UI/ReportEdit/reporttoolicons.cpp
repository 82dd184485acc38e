/*
 * Paints button icons as strokes on a transparent square instead of loading image files. icon()
 * asks paint() for three pixmaps that differ only in colour; paint() sets scale and colour on a
 * painter, and draw() adds the shape for the kind. The pixmaps have twice the shown size in each
 * direction, so they stay sharp on dense screens. QPixmap needs a QGuiApplication, so icon() must
 * not be called before there is one.
 */
#include "UI/ReportEdit/reporttoolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ReportToolIcons {

namespace {

constexpr int kSize = 40; // drawn at twice the 20 px they show at

// All coordinates lie in a square of kSize by kSize, which paint() scales to the wanted size. A
// kind without a case draws nothing and gives an empty icon.
void draw(QPainter &p, Kind kind)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Copied from the painter to keep the colour paint() has set. The width of 3 is scaled along
    // with the shapes.
    QPen pen(p.pen());
    pen.setWidthF(3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Save:
        p.drawRoundedRect(QRectF(6, 6, 28, 28), 3, 3);
        p.drawRect(QRectF(12, 6, 16, 9));
        p.drawRect(QRectF(11, 22, 18, 12));
        break;
    case Picture:
    case Logo:
        p.drawRoundedRect(QRectF(5, 8, 30, 24), 3, 3);
        p.drawPolyline(QPolygonF({QPointF(8, 29), QPointF(17, 18), QPointF(23, 25), QPointF(27, 21), QPointF(33, 29)}));
        p.drawEllipse(QPointF(27, 14), 3, 3);
        break;
    case Notes:
    // The braces limit font to this case; without them the later labels would jump over its
    // initialisation, which C++ does not allow.
    case Text: {
        QFont font = p.font();
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    case Table:
        p.drawRect(QRectF(5, 8, 30, 24));
        p.drawLine(QPointF(5, 16), QPointF(35, 16));
        p.drawLine(QPointF(5, 24), QPointF(35, 24));
        p.drawLine(QPointF(15, 8), QPointF(15, 32));
        p.drawLine(QPointF(25, 8), QPointF(25, 32));
        break;
    case Arrow:
        p.drawLine(QPointF(8, 32), QPointF(32, 8));
        p.drawPolyline(QPolygonF({QPointF(18, 8), QPointF(32, 8), QPointF(32, 22)}));
        break;
    case Histogram:
        p.drawLine(QPointF(5, 34), QPointF(35, 34));
        // Each bar ends on the base line at 34: 22 + 12, 10 + 24 and 17 + 17.
        for (const QRectF &bar : {QRectF(8, 22, 5, 12), QRectF(17, 10, 5, 24), QRectF(26, 17, 5, 17)})
            p.drawRect(bar);
        break;
    case Diagram: {
        p.drawLine(QPointF(6, 6), QPointF(6, 34));
        p.drawLine(QPointF(6, 34), QPointF(35, 34));
        QPainterPath curve(QPointF(8, 28));
        curve.cubicTo(QPointF(16, 4), QPointF(22, 34), QPointF(34, 10));
        p.drawPath(curve);
        break;
    }
    case ObjectData:
        p.drawRect(QRectF(6, 6, 18, 14));
        p.drawLine(QPointF(14, 26), QPointF(34, 26));
        p.drawLine(QPointF(14, 32), QPointF(34, 32));
        p.drawLine(QPointF(28, 8), QPointF(34, 8));
        p.drawLine(QPointF(28, 14), QPointF(34, 14));
        break;
    case Delete:
        p.drawLine(QPointF(8, 11), QPointF(32, 11));
        p.drawLine(QPointF(16, 11), QPointF(17, 6));
        p.drawLine(QPointF(17, 6), QPointF(23, 6));
        p.drawLine(QPointF(23, 6), QPointF(24, 11));
        p.drawPolyline(QPolygonF({QPointF(11, 11), QPointF(13, 34), QPointF(27, 34), QPointF(29, 11)}));
        break;
    case AddTemplate:
        // The outline stops at (32, 22) and (24, 34) to leave the lower right corner to the plus
        // sign.
        p.drawPolyline(QPolygonF({QPointF(24, 34), QPointF(8, 34), QPointF(8, 6), QPointF(26, 6), QPointF(32, 12),
                                  QPointF(32, 22)}));
        p.drawLine(QPointF(30, 26), QPointF(30, 38));
        p.drawLine(QPointF(24, 32), QPointF(36, 32));
        break;
    case FoldLeft:
        p.drawPolyline(QPolygonF({QPointF(25, 10), QPointF(15, 20), QPointF(25, 30)}));
        break;
    case FoldRight:
        p.drawPolyline(QPolygonF({QPointF(15, 10), QPointF(25, 20), QPointF(15, 30)}));
        break;
    case Thumbnails:
        for (const QRectF &cell : {QRectF(7, 7, 11, 11), QRectF(22, 7, 11, 11), QRectF(7, 22, 11, 11), QRectF(22, 22, 11, 11)})
            p.drawRect(cell);
        break;
    case List:
        for (int y : {10, 20, 30})
            p.drawLine(QPointF(7, y), QPointF(33, y));
        break;
    case Plus:
        p.drawLine(QPointF(20, 8), QPointF(20, 32));
        p.drawLine(QPointF(8, 20), QPointF(32, 20));
        break;
    case Pen:
        p.drawPolygon(QPolygonF({QPointF(8, 32), QPointF(10, 24), QPointF(26, 8), QPointF(32, 14), QPointF(16, 30)}));
        break;
    case Close:
        p.drawLine(QPointF(12, 12), QPointF(28, 28));
        p.drawLine(QPointF(28, 12), QPointF(12, 28));
        break;
    }
}

QPixmap paint(Kind kind, const QColor &colour, int size = kSize / 2)
{
    QPixmap pixmap(2 * size, 2 * size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // For size 20 the pixmap is 40 wide and the factor is 1; for size 32 it is 64 wide and the
    // factor is 1.6.
    p.scale(2.0 * size / kSize, 2.0 * size / kSize);
    p.setPen(colour);
    draw(p, kind);
    p.end();
    // Set after painting: a painter opened on a pixmap with ratio 2 would scale by 2 once more on
    // its own.
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

QIcon icon(Kind kind)
{
    return icon(kind, kSize / 2);
}

// QIcon does not enlarge a pixmap beyond its own size, so a bigger button needs its size passed
// here.
QIcon icon(Kind kind, int size)
{
    QIcon result;
    // Light strokes for the program's dark style.
    result.addPixmap(paint(kind, QColor(220, 220, 220), size), QIcon::Normal, QIcon::Off);
    // Pressed insert buttons show their icon in the selection colour.
    result.addPixmap(paint(kind, QColor(0, 118, 255), size), QIcon::Normal, QIcon::On);
    result.addPixmap(paint(kind, QColor(110, 110, 110), size), QIcon::Disabled, QIcon::Off);
    return result;
}

} // namespace ReportToolIcons
