// Paints the fold buttons of the attribute panels' bars: a 25 x 24 chevron pointing up
// while the bar is open (a click folds it) and down while it is folded, in the normal
// and hover looks.
//
//   make_panel_icons OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

namespace {

using IconKit::blank;
using IconKit::save;

struct Look
{
    const char *suffix;
    QColor ink;
    QColor ground;
};

// The title rows' text grey; on hover the accent's half tone behind a white chevron.
const Look Looks[] = {
    {"n", QColor(179, 179, 179), QColor(0, 0, 0, 0)},
    {"h", QColor(255, 255, 255), QColor(0, 118, 255, 128)},
};

QImage chevron(bool up, const Look &look)
{
    QImage image = blank(25, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.ground);
    p.drawRoundedRect(QRectF(3.5, 3, 18, 18), 2, 2);
    p.setPen(QPen(look.ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    const qreal tip = up ? 9 : 15;
    const qreal base = up ? 15 : 9;
    path.moveTo(7.5, base);
    path.lineTo(12.5, tip);
    path.lineTo(17.5, base);
    p.drawPath(path);
    return image;
}

bool paintAll(const QString &folder)
{
    bool ok = true;
    for (const Look &look : Looks) {
        const QString suffix = QLatin1String(look.suffix);
        ok &= save(chevron(true, look), folder, QStringLiteral("panel_fold_%1.png").arg(suffix));
        ok &= save(chevron(false, look), folder, QStringLiteral("panel_unfold_%1.png").arg(suffix));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_panel_icons", paintAll);
}
