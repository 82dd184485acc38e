// Paints the pictures of the video page's tool strip and side strips: the 30 x 30
// buttons (palette adjustment, temperature curve, object settings, screenshot,
// automatic capture settings, cloud screenshot) in their normal, hover, pressed
// and disabled looks, the 22 x 22 label-style mark, and the 12 x 100 handles of
// the collapsed tool bar and attribute panel.
//
//   make_video_page_icons OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

struct Look
{
    const char *suffix;
    QColor ink;
};

// The strip's text colours: normal, hover, pressed (accent) and disabled.
const Look Looks[] = {
    {"n", QColor(220, 220, 220)},
    {"h", QColor(255, 255, 255)},
    {"p", QColor(0, 118, 255)},
    {"d", QColor(102, 102, 102)},
};

using IconKit::blank;
using IconKit::save;

using Glyph = std::function<void(QPainter &, const Look &)>;

// A 30 x 30 button picture; the glyph draws in a 1.5-pixel pen of the look's ink.
QImage button(const Glyph &glyph, const Look &look)
{
    QImage image = blank(30, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p, look);
    return image;
}

bool disabled(const Look &look) { return look.suffix[0] == 'd'; }

// A small gear of radius r around c.
void gear(QPainter &p, QPointF c, qreal r)
{
    QPainterPath path;
    const int teeth = 6;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = M_PI * i / teeth;
        const qreal radius = i % 2 == 0 ? r : r * 0.72;
        const QPointF a = c + QPointF(std::cos(angle - 0.2), std::sin(angle - 0.2)) * radius;
        const QPointF b = c + QPointF(std::cos(angle + 0.2), std::sin(angle + 0.2)) * radius;
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.lineTo(b);
    }
    path.closeSubpath();
    p.drawPath(path);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

// A colour bar with two slider marks: adjusting the palette.
void ribbon(QPainter &p, const Look &look)
{
    QLinearGradient bar(0, 24, 0, 6);
    if (disabled(look)) {
        bar.setColorAt(0, QColor(60, 60, 60));
        bar.setColorAt(1, QColor(130, 130, 130));
    } else {
        bar.setColorAt(0.0, QColor(20, 0, 60));
        bar.setColorAt(0.3, QColor(150, 0, 140));
        bar.setColorAt(0.6, QColor(235, 80, 20));
        bar.setColorAt(0.85, QColor(255, 210, 40));
        bar.setColorAt(1.0, QColor(255, 255, 230));
    }
    p.save();
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(7, 5.5, 7, 19), 1.5, 1.5);
    p.restore();
    p.drawLine(QPointF(19, 6), QPointF(19, 24));
    p.drawLine(QPointF(23, 6), QPointF(23, 24));
    p.save();
    p.setBrush(look.ink);
    p.drawRect(QRectF(17.5, 10, 3, 3));
    p.drawRect(QRectF(21.5, 17, 3, 3));
    p.restore();
}

// Axes and a temperature line.
void curve(QPainter &p, const Look &)
{
    p.drawLine(QPointF(6, 5), QPointF(6, 24));
    p.drawLine(QPointF(6, 24), QPointF(25, 24));
    QPainterPath line;
    line.moveTo(8, 19);
    line.lineTo(12, 13);
    line.lineTo(16, 17);
    line.lineTo(20, 8);
    line.lineTo(24, 11);
    p.drawPath(line);
}

// A measured box with its point mark and a gear: the objects' settings.
void objects(QPainter &p, const Look &)
{
    p.drawRect(QRectF(5, 5, 14, 12));
    p.drawLine(QPointF(12, 8.5), QPointF(12, 13.5));
    p.drawLine(QPointF(9.5, 11), QPointF(14.5, 11));
    gear(p, QPointF(20.5, 20.5), 5.5);
}

void cameraBody(QPainter &p, QRectF body)
{
    QPainterPath path;
    path.moveTo(body.left() + 1.5, body.top());
    path.lineTo(body.left() + body.width() * 0.32, body.top());
    path.lineTo(body.left() + body.width() * 0.40, body.top() - 3);
    path.lineTo(body.left() + body.width() * 0.64, body.top() - 3);
    path.lineTo(body.left() + body.width() * 0.72, body.top());
    path.lineTo(body.right() - 1.5, body.top());
    path.quadTo(body.right(), body.top(), body.right(), body.top() + 1.5);
    path.lineTo(body.right(), body.bottom() - 1.5);
    path.quadTo(body.right(), body.bottom(), body.right() - 1.5, body.bottom());
    path.lineTo(body.left() + 1.5, body.bottom());
    path.quadTo(body.left(), body.bottom(), body.left(), body.bottom() - 1.5);
    path.lineTo(body.left(), body.top() + 1.5);
    path.quadTo(body.left(), body.top(), body.left() + 1.5, body.top());
    p.drawPath(path);
}

// A camera: taking a screenshot.
void screenshot(QPainter &p, const Look &)
{
    cameraBody(p, QRectF(4.5, 9, 21, 14));
    p.drawEllipse(QPointF(15, 16), 4.2, 4.2);
    p.drawPoint(QPointF(22, 12));
}

// A clock with a circling arrow: the automatic capture settings.
void autoCapture(QPainter &p, const Look &look)
{
    const QPointF c(15, 15.5);
    const qreal r = 9;
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 100 * 16, 290 * 16);
    // The arrow head where the arc ends (30 degrees), pointing on around the circle.
    const qreal a = 30 * M_PI / 180;
    const QPointF end = c + QPointF(std::cos(a), -std::sin(a)) * r;
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF out(std::cos(a), -std::sin(a));
    QPainterPath head;
    head.moveTo(end + along * 3.5);
    head.lineTo(end - along * 1.0 + out * 3.0);
    head.lineTo(end - along * 1.0 - out * 3.0);
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    p.drawPath(head);
    p.restore();
    p.drawLine(c, c + QPointF(0, -5));
    p.drawLine(c, c + QPointF(4, 2.5));
}

// A cloud with a lens in it.
void cloudShot(QPainter &p, const Look &)
{
    QPainterPath cloud;
    cloud.moveTo(8, 22);
    cloud.cubicTo(3, 22, 3, 15, 8, 15);
    cloud.cubicTo(8, 9, 16, 7, 18.5, 12);
    cloud.cubicTo(23, 10, 27, 14, 25, 17.5);
    cloud.cubicTo(28, 19, 26.5, 22, 23.5, 22);
    cloud.closeSubpath();
    p.drawPath(cloud);
    p.drawEllipse(QPointF(15.5, 17.5), 2.8, 2.8);
}

// A 22 x 22 tag: the label style of the measured objects.
QImage labelMark(const QColor &ink)
{
    QImage image = blank(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tag;
    tag.moveTo(3, 4.5);
    tag.lineTo(11, 4.5);
    tag.lineTo(18.5, 12);
    tag.lineTo(12, 18.5);
    tag.lineTo(4.5, 11);
    tag.lineTo(4.5, 4.5);
    p.drawPath(tag);
    p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
    return image;
}

// A 12 x 100 handle of a collapsed side: a raised bar with an arrow pointing into the page.
QImage sideHandle(bool pointsRight, const Look &look)
{
    QImage image = blank(12, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bar = look.suffix[0] == 'h' ? QColor(77, 77, 77)
                       : look.suffix[0] == 'p' ? QColor(0, 118, 255, 128)
                                               : QColor(57, 57, 57);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(bar);
    QPainterPath shape;
    if (pointsRight)
        shape.addRoundedRect(QRectF(-4, 0.5, 15.5, 99), 4, 4);
    else
        shape.addRoundedRect(QRectF(0.5, 0.5, 15.5, 99), 4, 4);
    p.drawPath(shape);
    QPainterPath arrow;
    const qreal tip = pointsRight ? 8.5 : 3.5;
    const qreal base = pointsRight ? 4 : 8;
    arrow.moveTo(base, 44);
    arrow.lineTo(tip, 50);
    arrow.lineTo(base, 56);
    const QColor ink = look.suffix[0] == 'p' ? QColor(255, 255, 255) : look.ink;
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    return image;
}

struct ButtonPicture
{
    const char *name;
    Glyph glyph;
};

} // namespace

bool paintAll(const QString &folder)
{
    const ButtonPicture buttons[] = {
        {"tool_ribbon_set", ribbon},         {"tool_temp_curve", curve},
        {"tool_object_set", objects},        {"tool_screenshot", screenshot},
        {"tool_auto_capture", autoCapture},  {"tool_cloud_screenshot", cloudShot},
    };
    bool ok = true;
    for (const ButtonPicture &b : buttons) {
        for (const Look &look : Looks)
            ok &= save(button(b.glyph, look), folder, QStringLiteral("%1_%2.png").arg(QLatin1String(b.name), QLatin1String(look.suffix)));
    }
    ok &= save(labelMark(Looks[0].ink), folder, QStringLiteral("tool_label_style_n.png"));
    ok &= save(labelMark(Looks[3].ink), folder, QStringLiteral("tool_label_style_d.png"));
    for (const Look &look : Looks) {
        if (disabled(look))
            continue;
        ok &= save(sideHandle(true, look), folder, QStringLiteral("sidebar_unfold_r_%1.png").arg(QLatin1String(look.suffix)));
        ok &= save(sideHandle(false, look), folder, QStringLiteral("sidebar_unfold_l_%1.png").arg(QLatin1String(look.suffix)));
    }
    return ok;
}

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_video_page_icons", paintAll);
}
