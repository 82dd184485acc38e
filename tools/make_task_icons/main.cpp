// Paints the pictures of the task and ledger page: the node tags 1 to 10, the
// five defect-level marks (tile tag and filter icon) and the menu entry icons
// in their enabled and disabled looks; the three check-box states of a table
// header (none, all, some checked); and the ledger dialog's tree and table buttons.
//
//   make_task_icons OUTPUT_FOLDER
#include "iconkit/iconkit.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <QLineF>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Paints each icon into a transparent square image of its own and saves it as a PNG in the output
// folder. The painters nodeTag, levelMark, checkBox and menuIcon take a number or a glyph and
// return a finished image; they share no state, so their order does not matter. paintAll holds the
// list of file names and calls the painters, while main passes paintAll to IconKit::run, which
// drives it. Menu icons are table driven: an entry pairs a file name stem with a drawing function,
// and one drawing serves several colours.
QImage blank(int size)
{
    return IconKit::blank(size, size);
}

using IconKit::arrow;
using IconKit::cross;
using IconKit::plus;
using IconKit::save;

// A rounded tag with its level number, 20 x 20; the colour moves from blue to green with depth.
QImage nodeTag(int number)
{
    QImage image = blank(20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue falls by 16 degrees per level: number 1 gives 210, number 10 gives 66. Adding 360
    // before the remainder keeps the hue from going negative for numbers up to 36.
    const QColor fill = QColor::fromHsv((210 - (number - 1) * 16 + 360) % 360, 170, 215);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 2, 18, 16), 3, 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Two digits need the smaller size to fit the 18-pixel-wide tag.
    font.setPixelSize(number >= 10 ? 10 : 12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 2, 18, 16), Qt::AlignCenter, QString::number(number));
    return image;
}

// A round 30 x 30 mark: question mark, tick or exclamation mark on a coloured disc.
QImage levelMark(int level, bool filter)
{
    // Indexed by level without a check, so level must be 0 to 4. Levels 2 to 4 share the
    // exclamation mark and differ in colour alone.
    static const QColor colours[] = {QColor(140, 140, 140), QColor(0, 118, 255), QColor(255, 140, 0),
                                     QColor(230, 30, 30), QColor(220, 0, 200)};
    QImage image = blank(30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colours[level];
    // Both discs are centred on (15, 15). The tile tag's 2-pixel outline reaches 1 pixel past its
    // 26-pixel disc, which makes it 28 across and still inside the image; the filter icon is
    // smaller and has no outline.
    const QRectF disc = filter ? QRectF(5, 5, 20, 20) : QRectF(2, 2, 26, 26);
    p.setPen(filter ? Qt::NoPen : QPen(Qt::white, 2));
    p.setBrush(colour);
    p.drawEllipse(disc);
    const QPointF c = disc.center();
    // The sign is laid out in fractions of the radius, so the same code fits both discs: r is 13
    // or 10, and the pen 3.12 or 2.4 wide.
    const qreal r = disc.width() / 2;
    QPen pen(Qt::white, r * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (level == 0) {
        QPainterPath path;
        path.moveTo(c.x() - r * 0.32, c.y() - r * 0.28);
        path.cubicTo(c.x() - r * 0.32, c.y() - r * 0.75, c.x() + r * 0.38, c.y() - r * 0.75,
                     c.x() + r * 0.38, c.y() - r * 0.3);
        path.cubicTo(c.x() + r * 0.38, c.y() - r * 0.02, c.x(), c.y() - r * 0.02, c.x(), c.y() + r * 0.22);
        p.drawPath(path);
        // With a round cap, a point comes out as a dot as wide as the pen.
        p.drawPoint(QPointF(c.x(), c.y() + r * 0.55));
    } else if (level == 1) {
        QPainterPath path;
        path.moveTo(c.x() - r * 0.45, c.y());
        path.lineTo(c.x() - r * 0.1, c.y() + r * 0.35);
        path.lineTo(c.x() + r * 0.48, c.y() - r * 0.35);
        p.drawPath(path);
    } else {
        p.drawLine(QPointF(c.x(), c.y() - r * 0.55), QPointF(c.x(), c.y() + r * 0.15));
        p.drawPoint(QPointF(c.x(), c.y() + r * 0.52));
    }
    return image;
}

using Glyph = std::function<void(QPainter &, const QColor &)>;

// A 24 x 24 menu icon drawn in one colour.
QImage menuIcon(const Glyph &glyph, const QColor &colour)
{
    QImage image = blank(24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Glyphs rely on this pen and on the empty brush, which is why most of them ignore their
    // colour argument; it is needed just for filled areas.
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p, colour);
    return image;
}

// A 3 x 3 grid of 5-pixel cells at (x, y); the marked column or row is filled.
void grid(QPainter &p, const QColor &colour, qreal x, qreal y, int column, int row)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRectF cell(x + i * 5, y + j * 5, 5, 5);
            // An index of -1 matches no cell, so callers pass it for the direction they don't want
            // marked. Column counts from the left, row from the top.
            if (i == column || j == row)
                p.fillRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), colour);
            // The outline is drawn after the fill, so it stays whole on top of it.
            p.drawRect(cell);
        }
    }
}

// A file name stem and its drawing; paintAll appends the look's suffix, if any, and the extension.
struct MenuPicture
{
    const char *name;
    Glyph glyph;
};

} // namespace

// A 16 x 16 check box: empty, ticked (state 2) or with a bar (state 1).
QImage checkBox(int state)
{
    QImage image = blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 118, 255);
    p.setPen(QPen(state == 0 ? QColor(170, 170, 170) : blue, 1.2));
    // States 1 and 2 share the blue box and differ in the white sign drawn over it; state 0 gets
    // no sign.
    p.setBrush(state == 0 ? QColor(30, 30, 30) : blue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (state == 2) {
        p.drawLine(QPointF(4.5, 8), QPointF(7, 10.5));
        p.drawLine(QPointF(7, 10.5), QPointF(11.5, 5.5));
    } else if (state == 1) {
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    }
    return image;
}

bool paintAll(const QString &folder)
{
    // &= does not short-circuit, so a failed save still lets the remaining pictures be written,
    // and the result is true only if every save succeeded.
    bool ok = true;
    for (int n = 1; n <= 10; ++n)
        ok &= save(nodeTag(n), folder, QStringLiteral("Account_node_Node_tag_%1.png").arg(n));
    for (int level = 0; level <= 4; ++level) {
        ok &= save(levelMark(level, false), folder, QStringLiteral("Account_node_Picture_tag_%1.png").arg(level));
        ok &= save(levelMark(level, true), folder, QStringLiteral("Account_node_Picture_filtering_%1.png").arg(level));
    }

    ok &= save(checkBox(0), folder, QStringLiteral("check-box_n.png"));
    ok &= save(checkBox(1), folder, QStringLiteral("check-box_semi.png"));
    ok &= save(checkBox(2), folder, QStringLiteral("check-box_s.png"));

    // The names become file names exactly as spelled here, so changing one changes the file that
    // is written.
    const MenuPicture pictures[] = {
        {"Add_ledger_list_pop1_Add_after",
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(3, 4, 12, 6));
             p.drawRect(QRectF(3, 14, 12, 6));
             plus(p, QPointF(19.5, 17), 3);
         }},
        {"Add_ledger_list_pop1_Child_node",
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(3, 3, 10, 6));
             p.drawLine(QPointF(6, 9), QPointF(6, 17));
             p.drawLine(QPointF(6, 17), QPointF(10, 17));
             p.drawRect(QRectF(10, 14, 7, 6));
             plus(p, QPointF(20, 7), 2.8);
         }},
        {"Add_ledge_listr_pop1_Move_Up", [](QPainter &p, const QColor &) { arrow(p, QPointF(12, 20), QPointF(12, 4)); }},
        {"Add_ledge_listr_pop1_Move_down", [](QPainter &p, const QColor &) { arrow(p, QPointF(12, 4), QPointF(12, 20)); }},
        {"Add_ledge_listr_pop1_delete",
         [](QPainter &p, const QColor &) {
             // The lid line at y 6 is also the top edge of the bin's body; the three short lines
             // above it form the handle.
             p.drawLine(QPointF(4, 6), QPointF(20, 6));
             p.drawLine(QPointF(9, 6), QPointF(10, 3));
             p.drawLine(QPointF(10, 3), QPointF(14, 3));
             p.drawLine(QPointF(14, 3), QPointF(15, 6));
             p.drawRect(QRectF(6, 6, 12, 15));
             p.drawLine(QPointF(10, 10), QPointF(10, 17));
             p.drawLine(QPointF(14, 10), QPointF(14, 17));
         }},
        {"Add_ledge_listr_pop1_rename",
         [](QPainter &p, const QColor &) {
             QPainterPath pen;
             pen.moveTo(5, 19);
             pen.lineTo(6, 15);
             pen.lineTo(16, 5);
             pen.lineTo(19, 8);
             pen.lineTo(9, 18);
             pen.closeSubpath();
             p.drawPath(pen);
             p.drawLine(QPointF(4, 21), QPointF(20, 21));
         }},
        {"Add_ledge_form_pop2_Right_Insert",
         [](QPainter &p, const QColor &c) {
             // The 15-pixel grid spans x 2 to 17, which leaves the right edge free for the plus
             // beside the marked column.
             grid(p, c, 2, 5, 2, -1);
             plus(p, QPointF(20.5, 12), 2.5);
         }},
        {"Add_ledge_form_pop2_Left_Insert",
         [](QPainter &p, const QColor &c) {
             // Mirrored: the grid starts at x 7 and ends at 22, so the plus has room on the left.
             grid(p, c, 7, 5, 0, -1);
             plus(p, QPointF(3.5, 12), 2.5);
         }},
        {"Add_ledge_form_pop2_Delete_Column",
         [](QPainter &p, const QColor &c) {
             // Deleting marks the middle column, index 1, where inserting marks an outer one.
             grid(p, c, 2, 5, 1, -1);
             cross(p, QPointF(20.5, 12), 2.2);
         }},
        {"Add_ledge_form_pop2_Insert_Up",
         [](QPainter &p, const QColor &c) {
             // For rows the grid moves vertically instead: y 7 to 22 here leaves the top free, and
             // y 2 to 17 in the next entry leaves the bottom free.
             grid(p, c, 5, 7, -1, 0);
             plus(p, QPointF(12, 3.5), 2.5);
         }},
        {"Add_ledge_form_pop2_Insert_down",
         [](QPainter &p, const QColor &c) {
             grid(p, c, 5, 2, -1, 2);
             plus(p, QPointF(12, 20.5), 2.5);
         }},
        {"Add_ledge_form_pop2_Delete_Row",
         [](QPainter &p, const QColor &c) {
             grid(p, c, 2, 5, -1, 1);
             cross(p, QPointF(20.5, 12), 2.2);
         }},
    };
    for (const MenuPicture &picture : pictures) {
        const QString base = QString::fromLatin1(picture.name);
        // The same glyph is painted twice, dark grey for the enabled look (_n) and light grey for
        // the disabled one (_d).
        ok &= save(menuIcon(picture.glyph, QColor(51, 51, 51)), folder, base + QStringLiteral("_n.png"));
        ok &= save(menuIcon(picture.glyph, QColor(170, 170, 170)), folder, base + QStringLiteral("_d.png"));
    }

    // The ledger dialog's two structure buttons, light on their dark and blue backgrounds.
    const MenuPicture modes[] = {
        {"Add_ledger_mode_tree",
         [](QPainter &p, const QColor &) {
             // A parent box with a trunk running down from it; the branches at y 13 and 19 each
             // meet a child box halfway up its left side.
             p.drawRect(QRectF(3, 3, 8, 5));
             p.drawLine(QPointF(7, 8), QPointF(7, 19));
             p.drawLine(QPointF(7, 13), QPointF(12, 13));
             p.drawLine(QPointF(7, 19), QPointF(12, 19));
             p.drawRect(QRectF(12, 10.5, 9, 5));
             p.drawRect(QRectF(12, 16.5, 9, 5));
         }},
        {"Add_ledger_mode_sheet", [](QPainter &p, const QColor &c) { grid(p, c, 4.5, 4.5, -1, 0); }},
    };
    // These buttons have a single look, so their names get no suffix.
    for (const MenuPicture &picture : modes)
        ok &= save(menuIcon(picture.glyph, QColor(220, 220, 220)), folder,
                   QString::fromLatin1(picture.name) + QStringLiteral(".png"));
    return ok;
}

int main(int argc, char **argv)
{
    return IconKit::run(argc, argv, "make_task_icons", paintAll);
}
