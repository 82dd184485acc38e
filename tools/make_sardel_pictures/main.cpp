// Paints pictures of edition 8 into OUTPUT_FOLDER (app/resources/image):
// report/ the placeholders of the report's picture elements, 640 x 480: a plain
// picture, a visible-light picture, a histogram and a profile, in the shapes of
// the standard placeholders but gold on the edition's dark ground (its infrared
// placeholder has the same ground and accent);
// main/ the brand logo the report falls back to when none lies beside the program.
//
//   make_sardel_pictures OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

namespace {

using IconKit::blank;
using IconKit::save;

const QColor Ground(34, 34, 34);
const QColor Ink(255, 204, 0);

QImage canvas(QPainter &p, QImage &image)
{
    image = blank(640, 480);
    image.fill(Ground);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    return image;
}

QImage picture()
{
    QImage image;
    QPainter p;
    canvas(p, image);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(183, 133, 274, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(400, 185), 22, 22);
    p.drawPolygon(QPolygonF({QPointF(200, 330), QPointF(290, 240), QPointF(357, 300), QPointF(385, 270),
                             QPointF(440, 330)}));
    p.end();
    return image;
}

QImage visual()
{
    QImage image;
    QPainter p;
    canvas(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(250, 150, 70, 22));
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(203, 173, 234, 152));
    p.setPen(QPen(Ink, 16));
    p.drawEllipse(QPointF(320, 250), 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(320, 250), 17, 17);
    p.end();
    return image;
}

void axes(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(190, 140, 8, 208));
    p.drawRect(QRectF(190, 340, 260, 8));
}

QImage histogram()
{
    QImage image;
    QPainter p;
    canvas(p, image);
    axes(p);
    const int tops[] = {280, 230, 170, 210, 260, 300};
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(215 + 38 * i, tops[i], 28, 340 - tops[i]));
    p.end();
    return image;
}

QImage profile()
{
    QImage image;
    QPainter p;
    canvas(p, image);
    axes(p);
    p.setPen(QPen(Ink, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(205, 300), QPointF(250, 260), QPointF(290, 280), QPointF(330, 190),
                              QPointF(370, 230), QPointF(410, 170), QPointF(445, 200)}));
    p.end();
    return image;
}

// A gold ring and the name, 152 x 48, on a transparent ground like the other brands' logos.
QImage logo()
{
    QImage image = blank(152, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 24), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(24, 24), 5, 5);
    QFont font;
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(46, 0, 106, 48), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("SARDEL"));
    p.end();
    return image;
}

bool paintAll(const QString &folder)
{
    const QString report = folder + QStringLiteral("/report");
    bool ok = true;
    ok &= save(picture(), report, QStringLiteral("main_placeholder_pic_sardel.png"));
    ok &= save(visual(), report, QStringLiteral("main_placeholder_visual_sardel.png"));
    ok &= save(histogram(), report, QStringLiteral("main_placeholder_hist_sardel.png"));
    ok &= save(profile(), report, QStringLiteral("main_placeholder_graph_sardel.png"));
    ok &= save(logo(), folder + QStringLiteral("/main"), QStringLiteral("home_logo_sardel.png"));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_sardel_pictures", paintAll);
}
