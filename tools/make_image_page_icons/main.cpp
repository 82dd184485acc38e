// Paints the tool-strip pictures of the image analysis page: each 30 x 30
// button in its normal, hover, pressed (also the checked look) and disabled
// colours, the 22 x 22 label-scale sign, the 24 x 24 hide button of a chart
// section, and the 12 x 100 strips that bring a hidden side panel back.
//
//   make_image_page_icons OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

using Glyph = std::function<void(QPainter &, const QColor &)>;

// One look of a button: the suffix ends the picture's file name and the glyph is drawn in the
// colour.
struct State
{
    const char *suffix;
    QColor colour;
};

// paintAll() goes through this table for every button, so a row added here gives each of them one
// more file. The normal look has to stay first, because the label-scale sign takes its colour from
// kStates[0].
const State kStates[] = {
    {"n", QColor(204, 204, 204)},
    {"h", QColor(255, 255, 255)},
    {"p", QColor(0, 118, 255)},
    {"d", QColor(90, 90, 90)},
};

using IconKit::save;

// The glyphs are drawn on a 24 x 24 grid centred in the picture.
QImage paint(int size, const QColor &colour, const Glyph &glyph)
{
    QImage image = IconKit::blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 30 the factor is 0.8, so the 24-unit grid covers 19.2 pixels and leaves a margin of
    // 5.4 on each side. At size 22 it is about 0.587, which gives 14.08 pixels with margins of
    // 3.96.
    const qreal scale = size / 30.0 * 0.8;
    // Moved before scaling, so the margin counts in picture pixels; after scale() it would shrink
    // by the factor as well.
    p.translate((size - 24 * scale) / 2, (size - 24 * scale) / 2);
    p.scale(scale, scale);
    // The width of 1.8 is in grid units and scales with the glyph, to 1.44 pixels at size 30.
    // Glyphs that leave their colour argument unnamed draw with this pen and the empty brush
    // alone.
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p, colour);
    return image;
}


void disk(QPainter &p, const QColor &c)
{
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(17, 3);
    body.lineTo(21, 7);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(7, 3, 9, 6));
    p.fillRect(QRectF(13, 4.5, 2, 3), c);
    p.drawRect(QRectF(6, 13, 12, 8));
}

void palette(QPainter &p, const QColor &c)
{
    // A palette board with three paint dots and a brush.
    QPainterPath board;
    board.moveTo(12, 3);
    board.cubicTo(3, 3, 2, 13, 4, 17);
    board.cubicTo(6, 21, 12, 22, 14, 19);
    board.cubicTo(15, 17, 12, 15, 15, 14);
    board.cubicTo(19, 13, 21, 12, 21, 9);
    board.cubicTo(21, 5, 17, 3, 12, 3);
    p.drawPath(board);
    // Set only after the board is drawn; a filled board would swallow the dots, which have the
    // same colour.
    p.setBrush(c);
    p.drawEllipse(QPointF(8, 9), 1.4, 1.4);
    p.drawEllipse(QPointF(13, 7), 1.4, 1.4);
    p.drawEllipse(QPointF(7.5, 15), 1.4, 1.4);
}

void histogram(QPainter &p, const QColor &c)
{
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    // Each bar ends at y = 20, one unit above the base line, so the tallest, 16, starts at y = 4.
    // Bars are 2.6 wide at a pitch of 3.4: the fifth reaches from 17.6 to 20.2, within the line's
    // end at 21.
    const qreal heights[] = {6, 12, 16, 10, 5};
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(4 + i * 3.4, 20 - heights[i], 2.6, heights[i]), c);
}

void diagram(QPainter &p, const QColor &)
{
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    QPolygonF curve;
    curve << QPointF(5, 17) << QPointF(9, 10) << QPointF(13, 14) << QPointF(17, 5) << QPointF(21, 9);
    p.drawPolyline(curve);
}

void table(QPainter &p, const QColor &)
{
    p.drawRect(QRectF(3, 4, 18, 16));
    p.drawLine(QPointF(3, 9), QPointF(21, 9));
    p.drawLine(QPointF(3, 14.5), QPointF(21, 14.5));
    p.drawLine(QPointF(9, 4), QPointF(9, 20));
}

void fusion(QPainter &p, const QColor &)
{
    // The centres are 6 apart and the radii 6.5, so the circles overlap by 7 units in the middle.
    p.drawEllipse(QPointF(9, 12), 6.5, 6.5);
    p.drawEllipse(QPointF(15, 12), 6.5, 6.5);
}

void cube(QPainter &p, const QColor &)
{
    QPolygonF outline;
    outline << QPointF(12, 3) << QPointF(20, 7.5) << QPointF(20, 16.5) << QPointF(12, 21) << QPointF(4, 16.5)
            << QPointF(4, 7.5);
    p.drawPolygon(outline);
    p.drawLine(QPointF(4, 7.5), QPointF(12, 12));
    p.drawLine(QPointF(20, 7.5), QPointF(12, 12));
    p.drawLine(QPointF(12, 12), QPointF(12, 21));
}

void textNote(QPainter &p, const QColor &)
{
    QPainterPath sheet;
    sheet.moveTo(5, 3);
    sheet.lineTo(15, 3);
    sheet.lineTo(19, 7);
    sheet.lineTo(19, 21);
    sheet.lineTo(5, 21);
    sheet.closeSubpath();
    p.drawPath(sheet);
    for (qreal y : {9.0, 13.0, 17.0})
        p.drawLine(QPointF(8, y), QPointF(16, y));
}

void voiceNote(QPainter &p, const QColor &)
{
    p.drawRoundedRect(QRectF(9, 3, 6, 11), 3, 3);
    QPainterPath cup;
    cup.moveTo(6, 10);
    // The lowest point of this curve is at y = (10 + 3 * 18 + 3 * 18 + 10) / 8 = 16, just where
    // the stand begins.
    cup.cubicTo(6, 18, 18, 18, 18, 10);
    p.drawPath(cup);
    p.drawLine(QPointF(12, 16), QPointF(12, 21));
    p.drawLine(QPointF(8.5, 21), QPointF(15.5, 21));
}

void position(QPainter &p, const QColor &)
{
    QPainterPath pin;
    pin.moveTo(12, 21);
    pin.cubicTo(7, 15, 5, 12, 5, 9);
    // The arc starts at (5, 9), where the curve before it ended, so no joining line appears. The
    // negative sweep runs clockwise over the top to (19, 9).
    pin.arcTo(QRectF(5, 2, 14, 14), 180, -180);
    pin.cubicTo(19, 12, 17, 15, 12, 21);
    p.drawPath(pin);
    p.drawEllipse(QPointF(12, 9), 2.5, 2.5);
}

void scaleSign(QPainter &p, const QColor &)
{
    // A label tag with a temperature mark.
    QPainterPath tag;
    tag.moveTo(3, 7);
    tag.lineTo(15, 7);
    tag.lineTo(21, 12);
    tag.lineTo(15, 17);
    tag.lineTo(3, 17);
    tag.closeSubpath();
    p.drawPath(tag);
    p.drawLine(QPointF(6, 10), QPointF(12, 10));
    p.drawLine(QPointF(9, 10), QPointF(9, 15));
}

void objectEdit(QPainter &p, const QColor &)
{
    // Flat caps keep the gaps open, while round ones would lengthen each dash into them. The
    // colour is read back from the pen that paint() set.
    p.setPen(QPen(p.pen().color(), 1.8, Qt::DashLine, Qt::FlatCap));
    p.drawRect(QRectF(3, 5, 12, 12));
    // Without the return to a solid pen the pencil would be dashed too.
    p.setPen(QPen(p.pen().color(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF pencil;
    pencil << QPointF(11, 20) << QPointF(12, 16) << QPointF(19, 9) << QPointF(22, 12) << QPointF(15, 19);
    p.drawPolygon(pencil);
}

void objectBatch(QPainter &p, const QColor &)
{
    // Only the front sheet is a full rectangle. Of the two behind it just the left and lower edges
    // are drawn, each 2.5 further left and 3 further down, so no line crosses the sheet in front.
    p.drawRect(QRectF(8, 3, 13, 10));
    p.drawLine(QPointF(5.5, 6), QPointF(5.5, 16));
    p.drawLine(QPointF(5.5, 16), QPointF(18, 16));
    p.drawLine(QPointF(3, 9), QPointF(3, 19));
    p.drawLine(QPointF(3, 19), QPointF(15, 19));
}

void isotherm(QPainter &p, const QColor &c)
{
    p.drawRoundedRect(QRectF(5, 3, 5, 13), 2.5, 2.5);
    p.drawEllipse(QPointF(7.5, 18), 3.5, 3.5);
    p.setBrush(c);
    p.drawEllipse(QPointF(7.5, 18), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(14, 7), QPointF(21, 7));
    p.drawLine(QPointF(14, 13), QPointF(21, 13));
}

void hideSection(QPainter &p, const QColor &)
{
    p.drawLine(QPointF(6, 12), QPointF(18, 12));
}

// The 12 x 100 strip of a hidden side panel, its arrow pointing inwards.
QImage sideStrip(const QColor &colour, bool pointRight)
{
    QImage image = IconKit::blank(12, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Alpha 60 of 255 gives a faint tint of the colour that the arrow then gets in full.
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 60));
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 99), 3, 3);
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF arrow;
    // Both arrows have their tip at y = 50, half the strip's height; only the x values 4 and 8
    // change places.
    if (pointRight)
        arrow << QPointF(4, 44) << QPointF(8, 50) << QPointF(4, 56);
    else
        arrow << QPointF(8, 44) << QPointF(4, 50) << QPointF(8, 56);
    p.drawPolyline(arrow);
    return image;
}

} // namespace

bool paintAll(const QString &folder)
{
    struct Picture
    {
        const char *name;
        Glyph glyph;
    };
    const Picture buttons[] = {
        {"tool_save", disk},           {"tool_palette_edit", palette}, {"tool_histogram", histogram},
        {"tool_diagram", diagram},     {"tool_object_data", table},    {"tool_fusion", fusion},
        {"tool_three_dimen", cube},    {"tool_text_notes", textNote},  {"tool_voice_notes", voiceNote},
        {"tool_pos_notes", position},  {"tool_object_edit", objectEdit}, {"tool_object_batch", objectBatch},
        {"tool_isotherm", isotherm},
    };
    // Gathers the results without stopping: &= evaluates save() even when ok is already false, so
    // one failed file does not keep the others from being tried. A full run makes 13 * 4 + 1 + 4 +
    // 8 = 65 pictures.
    bool ok = true;
    for (const Picture &b : buttons)
        for (const State &s : kStates)
            ok &= save(paint(30, s.colour, b.glyph), folder,
                       QStringLiteral("%1_%2.png").arg(QLatin1String(b.name), QLatin1String(s.suffix)));
    ok &= save(paint(22, kStates[0].colour, scaleSign), folder, QStringLiteral("tool_label_scale.png"));
    for (const State &s : kStates)
        ok &= save(paint(24, s.colour, hideSection), folder,
                   QStringLiteral("chart_hide_%1.png").arg(QLatin1String(s.suffix)));
    for (const State &s : kStates) {
        ok &= save(sideStrip(s.colour, true), folder,
                   QStringLiteral("sidebar_unfold_r_%1.png").arg(QLatin1String(s.suffix)));
        ok &= save(sideStrip(s.colour, false), folder,
                   QStringLiteral("sidebar_unfold_l_%1.png").arg(QLatin1String(s.suffix)));
    }
    return ok;
}

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_image_page_icons", paintAll);
}
