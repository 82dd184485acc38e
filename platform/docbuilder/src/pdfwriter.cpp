/*
 * Paints a document into a PDF in memory, has its text maps corrected, and writes the result
 * through SafeSave. Rendering has two phases: paginate() measures the body blocks and assigns them
 * to pages, then run() draws page by page. Measuring and drawing go through the same paragraph
 * code, told apart by a draw flag, so the heights used for placing are those that get painted.
 * Layout is reckoned in points and turned into device units for Qt. Text is also entered in a
 * glyph record as it is drawn, which the correction of the maps needs afterwards.
 */
#include "pdfwriter.h"

#include "cellfit.h"
#include "documentdata.h"
#include "pdftext.h"
#include "safesave.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

#include <cmath>
#include <unordered_map>

namespace DocBuilder::detail {

namespace {

constexpr double kBorderWidth = 0.5;   // points, Word's single line
constexpr double kDefaultTab = 21;     // points, the documents' default tab stop

// Holds references to the document, the writer and the glyph record, so all three must outlive it.
// Positions and heights passed between its methods are in points; m_k is the number of device
// units in a point, 1200 / 72 = 16.67 at 1200 dots per inch. Text layouts and font metrics made
// for the writer answer in device units and are divided by m_k.
class Renderer {
public:
    Renderer(const DocumentData &doc, QPdfWriter &writer, WrittenGlyphs &written)
        : m_doc(doc), m_page(doc.page), m_writer(writer), m_written(written), m_k(writer.resolution() / 72.0)
    {
    }

    bool run();

private:
    struct PlacedParagraph {
        const Paragraph *paragraph;
        // Top edge in points from the top of the page; the left edge is the page's left margin in
        // each case.
        double y;
    };
    struct PlacedTable {
        const TableData *table;
        QPointF topLeft;
    };
    // Kept as separate lists because run() draws them in this order, which puts tables over
    // paragraphs and lines over both.
    struct PageContents {
        std::vector<PlacedParagraph> paragraphs;
        std::vector<PlacedTable> tables;
        std::vector<const LineShape *> lines;
    };

    void paginate();
    QPointF floatingPosition(const TableData &table) const;
    double tableHeight(const TableData &table);
    double rowHeight(const RowData &row);
    double cellScale(const CellData *cell);
    double storyHeight(const StoryData &story, double width, double scale = 1);
    double drawStory(const StoryData &story, QPointF topLeft, double width, bool draw, double scale = 1);
    double paragraph(const Paragraph &paragraph, QPointF topLeft, double width, bool draw, double scale = 1);
    double pictureLine(const Paragraph &paragraph, QPointF topLeft, double width, bool draw, double scale);
    void drawTable(const TableData &table, QPointF topLeft);
    void drawPageNumber(const StoryData &story, double top, int pageNumber);
    void drawHeaderFooter(int pageNumber);
    void drawLine(const LineShape &line);
    QFont font(const CharFormat &format, double scale = 1) const;

    QPointF dev(QPointF points) const { return points * m_k; }
    QRectF dev(const QRectF &points) const
    {
        return QRectF(points.topLeft() * m_k, points.size() * m_k);
    }

    const DocumentData &m_doc;
    const PageSetupData &m_page;
    QPdfWriter &m_writer;
    WrittenGlyphs &m_written;
    // Active only from begin() to end() in run(). Pagination comes earlier, so code reached with
    // draw set to false must not use it.
    QPainter m_painter;
    double m_k;
    std::vector<PageContents> m_pages;
    // Keyed by the cell's address, which holds good because the document is const and does not
    // change while it is rendered.
    std::unordered_map<const CellData *, double> m_cellScales;
};

QFont Renderer::font(const CharFormat &format, double scale) const
{
    QFont f(resolvedFamily(format.name));
    f.setPointSizeF(fittedSize(format.size, scale));
    // Each character its own glyph, as Word sets text by default (no ligatures, no kerning):
    // the .pdf's text maps then give back every character written.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setBold(format.bold);
    f.setItalic(format.italic);
    f.setUnderline(format.underline != 0);
    f.setStrikeOut(format.strike);
    return f;
}

// A value of 1 measures from the page edge, others from the margin: with a left margin of 72, a
// horizontal position of 10 gives x = 10 or x = 82.
QPointF Renderer::floatingPosition(const TableData &table) const
{
    const double x = table.horizontalPosition + (table.relativeHorizontal == 1 ? 0 : m_page.leftMargin);
    const double y = table.verticalPosition + (table.relativeVertical == 1 ? 0 : m_page.topMargin);
    return QPointF(x, y);
}

// Moves y down the page block by block and never splits a block: one that does not fit goes to the
// next page whole. It only measures, and leaves in m_pages what run() will draw.
void Renderer::paginate()
{
    const double bottom = m_page.height - m_page.bottomMargin;
    double y = m_page.topMargin;
    m_pages.emplace_back();
    auto fits = [&](double height) {
        // With the bottom limit at 770 and y at 700, a block 90 high would reach 790 and so opens
        // a new page. The second condition keeps a block taller than the page from leaving an
        // empty page ahead of itself: at the top of a page it is placed anyway.
        if (y + height > bottom && y > m_page.topMargin) {
            m_pages.emplace_back();
            y = m_page.topMargin;
        }
    };
    for (const Block &block : m_doc.body.blocks) {
        if (block.table) {
            if (block.table->floating) {
                // A floating table goes on the page that is current when it is reached and leaves
                // y alone, so the text after it is placed as if it were not there.
                m_pages.back().tables.push_back({block.table, floatingPosition(*block.table)});
                continue;
            }
            const double height = tableHeight(*block.table);
            fits(height);
            m_pages.back().tables.push_back({block.table, QPointF(m_page.leftMargin, y)});
            y += height;
            continue;
        }
        const Paragraph &p = *block.paragraph;
        for (const LineShape *line : p.lines)
            m_pages.back().lines.push_back(line);
        // In the body, a paragraph without content takes no height. Cells, headers and footers
        // differ: drawStory() gives their empty paragraphs a line.
        if (p.hasContent()) {
            const double height = paragraph(p, QPointF(), m_page.textWidth(), false);
            fits(height);
            m_pages.back().paragraphs.push_back({&p, y});
            y += height;
        }
        if (p.endsPage()) {
            m_pages.emplace_back();
            y = m_page.topMargin;
        }
    }
}

// The scale is needed when a row is measured and again when it is drawn, and a row is measured in
// both phases, so it is worked out once for each cell. Measuring and drawing therefore use the
// same text size.
double Renderer::cellScale(const CellData *cell)
{
    const auto found = m_cellScales.find(cell);
    if (found != m_cellScales.end())
        return found->second;
    const double scale = cellTextScale(*cell);
    m_cellScales.emplace(cell, scale);
    return scale;
}

// At least the height set; more when a cell's text needs it.
double Renderer::rowHeight(const RowData &row)
{
    double height = row.height;
    // Text has the cell's width less both paddings: 100 points with 5.4 on each side leave 89.2. A
    // row set to 20 whose tallest cell needs 34 becomes 34 high.
    for (const CellData *cell : row.cells)
        height = std::max(height, storyHeight(cell->story, cell->width - cell->leftPadding - cell->rightPadding,
                                              cellScale(cell)));
    return height;
}

double Renderer::tableHeight(const TableData &table)
{
    double height = 0;
    for (const RowData &row : table.rows)
        height += rowHeight(row);
    return height;
}

// Runs the drawing path with drawing switched off, so a measured story cannot differ in height
// from the drawn one. The origin does not matter, as the result is a difference.
double Renderer::storyHeight(const StoryData &story, double width, double scale)
{
    return drawStory(story, QPointF(), width, false, scale);
}

// Stacks the story's own paragraphs, each starting where the one before ended, and returns the
// height used and not the final y.
double Renderer::drawStory(const StoryData &story, QPointF topLeft, double width, bool draw, double scale)
{
    double y = topLeft.y();
    for (const Paragraph *p : story.paragraphs())
        y += paragraph(*p, QPointF(topLeft.x(), y), width, draw, scale);
    return y - topLeft.y();
}

// Lays out (and draws) one paragraph at topLeft in points; gives its height in points.
double Renderer::paragraph(const Paragraph &p, QPointF topLeft, double width, bool draw, double scale)
{
    // Pictures need their own baseline arithmetic, so such a paragraph leaves the text layout path
    // altogether.
    if (p.hasPicture())
        return pictureLine(p, topLeft, width, draw, scale);

    // The runs become one string with a format range for each, so that lines can break across
    // runs. "ab", a tab and "c" give ranges starting at 0, 2 and 3.
    QString text;
    QVector<QTextLayout::FormatRange> formats;
    for (const Run &run : p.runs) {
        QString piece;
        if (run.kind == RunKind::Text)
            piece = run.text;
        else if (run.kind == RunKind::Tab)
            piece = QStringLiteral("\t");
        else if (run.kind == RunKind::LineBreak)
            piece = QString(QChar::LineSeparator);
        // Page breaks add no text here; paginate() deals with them through endsPage().
        if (piece.isEmpty())
            continue;
        QTextLayout::FormatRange range;
        range.start = text.size();
        range.length = piece.size();
        range.format.setFont(font(run.format, scale));
        range.format.setForeground(QColor(run.format.color));
        formats.append(range);
        text += piece;
    }
    if (text.isEmpty())
        return QFontMetricsF(font(p.mark, scale), &m_writer).lineSpacing() / m_k;

    QTextLayout layout(text, font(p.runs.front().format, scale), &m_writer);
    layout.setFormats(formats);
    QTextOption option;
    option.setAlignment(p.alignment == 1 ? Qt::AlignHCenter : p.alignment == 2 ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The layout works in device units, so the tab distance and the line width are scaled, and y
    // stays in device units until the return.
    option.setTabStopDistance(kDefaultTab * m_k);
    layout.setTextOption(option);
    double y = 0;
    layout.beginLayout();
    const std::vector<std::pair<int, int>> words = cjkWords(text);
    // Lines are created until the text runs out. A line's height is known only after its width has
    // been set, hence the position is given last.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width * m_k);
        // A line never ends inside a word written without spaces; it ends before the word.
        const int end = line.textStart() + line.textLength();
        for (const auto &word : words) {
            // If a line covers characters 0 to 9 and a word spans 8 to 11, the line is cut to 8
            // characters and the word starts the next one. A word that begins the line is left to
            // break where it must: cutting before it would give a line with no characters.
            if (word.first > line.textStart() && word.first < end && end < word.second) {
                line.setNumColumns(word.first - line.textStart(), width * m_k);
                break;
            }
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (draw) {
        layout.draw(&m_painter, dev(topLeft));
        // Only drawn text is recorded, so the record describes what the file holds and not what
        // was merely measured.
        m_written.record(layout);
    }
    return y / m_k;
}

// A paragraph with pictures: one line of pictures and text side by side, pictures standing on
// the baseline.
double Renderer::pictureLine(const Paragraph &p, QPointF topLeft, double width, bool draw, double scale)
{
    // Goes over the runs twice. The first pass finds the tallest ascent, the deepest descent and
    // the total width, since neither the baseline nor the aligned start is known before that. A
    // picture adds to the ascent only: one 60 high beside text with ascent 9 and descent 2 makes a
    // line of 62.
    const QFontMetricsF markMetrics(font(p.mark, scale), &m_writer);
    double ascent = markMetrics.ascent() / m_k;
    double descent = markMetrics.descent() / m_k;
    double lineWidth = 0;
    for (const Run &run : p.runs) {
        if (run.kind == RunKind::Picture) {
            ascent = std::max(ascent, run.picture->height);
            lineWidth += run.picture->width;
        } else if (run.kind == RunKind::Text) {
            const QFontMetricsF metrics(font(run.format, scale), &m_writer);
            ascent = std::max(ascent, metrics.ascent() / m_k);
            descent = std::max(descent, metrics.descent() / m_k);
            lineWidth += metrics.horizontalAdvance(run.text) / m_k;
        }
    }
    if (draw) {
        double x = topLeft.x();
        // In a width of 400, a line of 100 starts 150 further right when centred and 300 when
        // aligned right.
        if (p.alignment == 1)
            x += (width - lineWidth) / 2;
        else if (p.alignment == 2)
            x += width - lineWidth;
        const double baseline = topLeft.y() + ascent;
        for (const Run &run : p.runs) {
            if (run.kind == RunKind::Picture) {
                const QRectF target(x, baseline - run.picture->height, run.picture->width, run.picture->height);
                m_painter.drawImage(dev(target), run.picture->image);
                x += run.picture->width;
            } else if (run.kind == RunKind::Text) {
                const QFont f = font(run.format, scale);
                m_painter.setFont(f);
                m_painter.setPen(QColor(run.format.color));
                m_painter.drawText(dev(QPointF(x, baseline)), run.text);
                // This layout is not painted. drawText() does not tell which glyphs it used, so
                // the same text and font are laid out again for the record.
                QTextLayout drawn(run.text, f, &m_writer);
                drawn.beginLayout();
                drawn.createLine();
                drawn.endLayout();
                m_written.record(drawn);
                x += QFontMetricsF(f, &m_writer).horizontalAdvance(run.text) / m_k;
            }
        }
    }
    return ascent + descent;
}

// Draws a row's contents first and its borders after, so the border lines lie on top. Row heights
// are computed again by rowHeight(), the same source tableHeight() used for placing.
void Renderer::drawTable(const TableData &table, QPointF topLeft)
{
    QPen border(Qt::black, kBorderWidth * m_k);
    // Square caps reach half a line width past each end, which fills the corners where two borders
    // meet.
    border.setCapStyle(Qt::SquareCap);
    double y = topLeft.y();
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const RowData &row = table.rows[r];
        const double height = rowHeight(row);
        double x = topLeft.x();
        for (const CellData *cell : row.cells) {
            const QRectF box(x, y, cell->width, height);
            // The clip keeps text and pictures inside their cell. It has to be undone before the
            // next cell and before the borders, whose outer half lies outside the box.
            m_painter.save();
            m_painter.setClipRect(dev(box));
            drawStory(cell->story, QPointF(x + cell->leftPadding, y), cell->width - cell->leftPadding - cell->rightPadding,
                      true, cellScale(cell));
            m_painter.restore();
            x += cell->width;
        }
        // Borders: outside lines around the table, inside lines between its cells.
        m_painter.setPen(border);
        const double left = topLeft.x();
        // After the loop x is the right edge of this row, so rows with different total widths each
        // get their own right border.
        const double right = x;
        if (table.outsideLineStyle) {
            m_painter.drawLine(dev(QPointF(left, y)), dev(QPointF(left, y + height)));
            m_painter.drawLine(dev(QPointF(right, y)), dev(QPointF(right, y + height)));
            if (r == 0)
                m_painter.drawLine(dev(QPointF(left, y)), dev(QPointF(right, y)));
            if (r + 1 == table.rows.size())
                m_painter.drawLine(dev(QPointF(left, y + height)), dev(QPointF(right, y + height)));
        }
        if (table.insideLineStyle) {
            double edge = left;
            // Stops before the last cell, whose right edge belongs to the outside border. Cells of
            // 100, 50 and 80 from x = 72 give lines at 172 and 222.
            for (size_t c = 0; c + 1 < row.cells.size(); ++c) {
                edge += row.cells[c]->width;
                m_painter.drawLine(dev(QPointF(edge, y)), dev(QPointF(edge, y + height)));
            }
            // Each row but the first draws the line above itself, so a line between two rows is
            // drawn once.
            if (r > 0)
                m_painter.drawLine(dev(QPointF(left, y)), dev(QPointF(right, y)));
        }
        y += height;
    }
}

// Builds a temporary paragraph holding the number and draws it at once. Its text takes the format
// of the story's first paragraph mark. It shares its top with the story and does not push the
// story's text down.
void Renderer::drawPageNumber(const StoryData &story, double top, int pageNumber)
{
    if (story.pageNumberAlignment < 0)
        return;
    const std::vector<Paragraph *> paragraphs = story.paragraphs();
    Paragraph number;
    number.alignment = story.pageNumberAlignment;
    number.mark = paragraphs.empty() ? CharFormat() : paragraphs.front()->mark;
    Run run;
    run.text = QString::number(pageNumber);
    run.format = number.mark;
    number.runs.push_back(run);
    paragraph(number, QPointF(m_page.leftMargin, top), m_page.textWidth(), true);
}

void Renderer::drawHeaderFooter(int pageNumber)
{
    const double width = m_page.textWidth();
    const QPointF headerTop(m_page.leftMargin, m_page.headerDistance);
    drawPageNumber(m_doc.header, headerTop.y(), pageNumber);
    drawStory(m_doc.header, headerTop, width, true);

    // The header runs down from its distance, but the footer stands on its own, so its height must
    // be known first: on a page 842 high, with a distance of 42 and a footer 24 high, it starts at
    // 776.
    const double footerHeight = storyHeight(m_doc.footer, width);
    const QPointF footerTop(m_page.leftMargin, m_page.height - m_page.footerDistance - footerHeight);
    drawPageNumber(m_doc.footer, footerTop.y(), pageNumber);
    drawStory(m_doc.footer, footerTop, width, true);
}

void Renderer::drawLine(const LineShape &line)
{
    QPen pen(QColor(line.color), line.weight * m_k);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    const QPointF begin = dev(line.begin);
    const QPointF end = dev(line.end);
    m_painter.drawLine(begin, end);
    // The second test also protects the division below: a line without length has no direction.
    if (line.endArrowhead <= 1 || begin == end)
        return;

    // Arrowheads of medium size: three line widths long and wide, at least 4.5 points.
    const double size = std::max(3 * line.weight, 4.5) * m_k;
    // A unit vector along the line and one at right angles to it let the heads be built for any
    // direction. For a line running right to (100, 50) with size 6, back is (94, 50) and the two
    // corners are (94, 53) and (94, 47).
    const QPointF along = (end - begin) / std::hypot(end.x() - begin.x(), end.y() - begin.y());
    const QPointF across(-along.y(), along.x());
    const QPointF back = end - along * size;
    const QPointF left = back + across * (size / 2);
    const QPointF right = back - across * (size / 2);
    QPainterPath head;
    switch (line.endArrowhead) {
    // The open head is stroked with the line's own pen and returns before the path would be closed
    // and filled.
    case 3:  // open
        head.moveTo(left);
        head.lineTo(end);
        head.lineTo(right);
        m_painter.drawPath(head);
        return;
    case 4:  // stealth
        head.moveTo(end);
        head.lineTo(left);
        // The notch lies 0.6 of the size behind the tip while the corners lie a full size behind,
        // which gives the swept-back shape.
        head.lineTo(end - along * (size * 0.6));
        head.lineTo(right);
        break;
    case 5:  // diamond
        // Diamond and oval are centred on the line's end, so they reach half their size past it,
        // unlike the heads whose tip is the end point.
        head.moveTo(end + along * (size / 2));
        head.lineTo(end + across * (size / 2));
        head.lineTo(end - along * (size / 2));
        head.lineTo(end - across * (size / 2));
        break;
    case 6:  // oval
        head.addEllipse(end, size / 2, size / 2);
        break;
    default:  // triangle
        head.moveTo(end);
        head.lineTo(left);
        head.lineTo(right);
        break;
    }
    head.closeSubpath();
    // Without a pen the filled head keeps the computed size; an outline would make it larger by
    // half the pen width on each side.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(line.color));
    m_painter.drawPath(head);
}

// Pagination must be finished before painting starts, as m_pages drives the loop. begin() already
// provides the first page, so newPage() is called from the second on. Page numbers count from 1,
// and header and footer go underneath the body.
bool Renderer::run()
{
    paginate();
    if (!m_painter.begin(&m_writer))
        return false;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (i > 0 && !m_writer.newPage())
            return false;
        drawHeaderFooter(int(i) + 1);
        const PageContents &page = m_pages[i];
        for (const PlacedParagraph &placed : page.paragraphs)
            paragraph(*placed.paragraph, QPointF(m_page.leftMargin, placed.y), m_page.textWidth(), true);
        for (const PlacedTable &placed : page.tables)
            drawTable(*placed.table, placed.topLeft);
        for (const LineShape *line : page.lines)
            drawLine(*line);
    }
    return m_painter.end();
}

} // namespace

// Paints into a buffer and not straight into the target, because the text maps can be replaced
// only when the whole PDF and the complete glyph record exist. Returns false at the first step
// that fails, and commits last.
bool writePdf(const DocumentData &doc, const QString &path)
{
    SafeSave save(path);
    if (!save.open())
        return false;
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    WrittenGlyphs written;
    {
        // Lives in its own block so that the writer is gone before the buffer is closed and read.
        QPdfWriter writer(&painted);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With zero margins the painter's origin is the corner of the page, which the renderer
        // expects, as it adds the document's margins itself.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Fervista"));
        if (!Renderer(doc, writer, written).run())
            return false;
    }
    painted.close();
    const QByteArray file = withWrittenText(painted.data(), written);
    // A short write or a device error stops here, so commit() is reached only when the device has
    // accepted the full length.
    if (save.device()->write(file) != file.size() || save.device()->error() != QFileDevice::NoError)
        return false;
    return save.commit();
}

} // namespace DocBuilder::detail
