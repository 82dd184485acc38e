// Paints the pictures of the custom palette dialog: the pointer under the open
// slot, the add button of the next free slot and the add and remove buttons of
// colour stops, in the standard look and the look of edition 8.
//
//   make_palette_icons OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cstdio>

namespace {

using IconKit::blank;
using IconKit::save;

// An upward triangle in the editor's frame colour, 24 x 12.
QImage pointer()
{
    QImage image = blank(24, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(0, 12);
    path.lineTo(12, 0);
    path.lineTo(24, 12);
    path.closeSubpath();
    p.fillPath(path, QColor(51, 51, 51));
    return image;
}

// A dashed slot with a plus in the accent colour, 48 x 24.
QImage slotAdd(const QColor &accent)
{
    QImage image = blank(48, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(153, 153, 153), 1, Qt::DashLine));
    p.drawRect(QRectF(0.5, 0.5, 47, 23));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 6), QPointF(24, 18));
    p.drawLine(QPointF(18, 12), QPointF(30, 12));
    return image;
}

// A plus or a minus, 24 x 24, light grey.
QImage sign(bool plus, const QColor &colour)
{
    QImage image = blank(24, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    if (plus)
        p.drawLine(QPointF(12, 7), QPointF(12, 17));
    return image;
}

} // namespace

bool paintAll(const QString &out)
{
    const QString standard = out + QStringLiteral("/analyse");
    const QString sardel = out + QStringLiteral("/sardel/analyse");
    const QColor light(220, 220, 220);
    bool ok = true;
    ok &= save(pointer(), standard, QStringLiteral("pop_additional.png"));
    ok &= save(pointer(), sardel, QStringLiteral("pop_additional.png"));
    ok &= save(slotAdd(QColor(0, 118, 255)), standard, QStringLiteral("Ribbon_add_n.png"));
    ok &= save(slotAdd(QColor(255, 204, 0)), sardel, QStringLiteral("Ribbon_add_n.png"));
    ok &= save(sign(true, light), standard, QStringLiteral("color_add_n.png"));
    ok &= save(sign(false, light), standard, QStringLiteral("color_delete_n.png"));
    return ok;
}

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_palette_icons", paintAll);
}
