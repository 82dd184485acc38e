/*
 * Holds the editing operations on an in-memory document: stories made of blocks, each block a
 * paragraph or a table, and paragraphs made of runs. Incoming text is cleaned and cut into pieces
 * by splitText, and insertText puts these in as runs or paragraph breaks. Insertions work at a
 * Point range, a paragraph plus an offset, which collapsed() derives from the other kinds of
 * range. The node lists own paragraphs, tables, cells, pictures and lines until close(), while
 * blocks, runs and ranges hold only raw pointers to them.
 */
#include "model.h"

#include "documentdata.h"

#include <QDebug>

#include <algorithm>

namespace DocBuilder::detail {

namespace {

// The character ranges XML 1.0 allows. Other control characters, lone surrogates, U+FFFE and
// U+FFFF may not appear in an XML document even as escapes.
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// Drops what XML cannot carry, going by UTF-16 units. A valid surrogate pair is copied whole
// before the test for lone surrogates, which would otherwise throw away both halves.
QString cleanText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
            continue;
        }
        if (c.isSurrogate())
            continue;  // unpaired
        // U+000B is not an XML character, but it must survive here because splitText turns it into
        // a line break run.
        if (isXmlCharacter(c.unicode()) || c.unicode() == 0x0B)
            out.append(c);
    }
    return out;
}

// Cuts text into runs and breaks. RunKind::PageBreak serves here only as the sign for a new
// paragraph, and insertText never stores it as a run. "a\r\nb\tc" gives Text a, PageBreak, Text b,
// Tab, Text c; empty text gives no pieces.
std::vector<TextPiece> splitText(const QString &text)
{
    const QString clean = cleanText(text);
    std::vector<TextPiece> pieces;
    QString pending;
    auto flush = [&]() {
        if (!pending.isEmpty())
            pieces.push_back({RunKind::Text, pending});
        pending.clear();
    };
    for (int i = 0; i < clean.size(); ++i) {
        const QChar c = clean.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
            // A CR LF pair counts as one break; without this skip it would leave an extra empty
            // paragraph.
            if (c == QLatin1Char('\r') && i + 1 < clean.size() && clean.at(i + 1) == QLatin1Char('\n'))
                ++i;
            pieces.push_back({RunKind::PageBreak, QString()});  // a paragraph break
        } else if (c == QLatin1Char('\t')) {
            flush();
            pieces.push_back({RunKind::Tab, QString()});
        } else if (c.unicode() == 0x0B) {
            flush();
            pieces.push_back({RunKind::LineBreak, QString()});
        } else {
            pending.append(c);
        }
    }
    flush();
    return pieces;
}

int Paragraph::length() const
{
    int n = 0;
    for (const Run &run : runs)
        n += run.length();
    return n;
}

// Tabs, line breaks and pictures count as content, but a paragraph holding only a page break or
// empty text runs does not. mergeCells uses this to decide which paragraphs to keep.
bool Paragraph::hasContent() const
{
    return std::any_of(runs.begin(), runs.end(), [](const Run &run) {
        return run.kind != RunKind::PageBreak && (run.kind != RunKind::Text || !run.text.isEmpty());
    });
}

bool Paragraph::hasPicture() const
{
    return std::any_of(runs.begin(), runs.end(), [](const Run &run) { return run.kind == RunKind::Picture; });
}

// Looks for a page break anywhere in the runs. The name holds because insertPageBreak moves
// whatever follows the break into a new paragraph.
bool Paragraph::endsPage() const
{
    return std::any_of(runs.begin(), runs.end(), [](const Run &run) { return run.kind == RunKind::PageBreak; });
}

// Compares pointers only, so a paragraph that has left the story is simply not found and gives -1.
// Paragraphs inside the cells of a table block are not searched.
int StoryData::indexOf(const Paragraph *paragraph) const
{
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].paragraph == paragraph)
            return int(i);
    return -1;
}

int StoryData::indexOf(const TableData *table) const
{
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].table == table)
            return int(i);
    return -1;
}

std::vector<Paragraph *> StoryData::paragraphs() const
{
    std::vector<Paragraph *> list;
    for (const Block &block : blocks)
        if (block.paragraph)
            list.push_back(block.paragraph);
    return list;
}

// Makes offset a run boundary and returns the index at which a new run belongs. With runs "Hello"
// and a tab, offset 2 leaves "He", "llo", tab and returns 1; offset 5 splits nothing and also
// returns 1. An offset at or past the end returns the number of runs.
int splitRunsAt(Paragraph &paragraph, int offset)
{
    int position = 0;
    for (size_t i = 0; i < paragraph.runs.size(); ++i) {
        if (position == offset)
            return int(i);
        Run &run = paragraph.runs[i];
        const int length = run.length();
        if (offset < position + length) {
            // The tail is a full copy, so both halves keep the same format. The truncation has to
            // come before the insert, which may move the runs and leave the reference dangling.
            Run tail = run;
            tail.text = run.text.mid(offset - position);
            run.text.truncate(offset - position);
            paragraph.runs.insert(paragraph.runs.begin() + i + 1, tail);
            return int(i) + 1;
        }
        position += length;
    }
    return int(paragraph.runs.size());
}

// At a boundary between two runs the earlier one wins, so inserted text continues the format of
// what precedes it. Offset 0 takes the first run's format, and a paragraph without runs falls back
// on its mark.
CharFormat formatAt(const Paragraph &paragraph, int offset)
{
    if (paragraph.runs.empty())
        return paragraph.mark;
    int position = 0;
    for (const Run &run : paragraph.runs) {
        position += run.length();
        if (offset <= position)
            return run.format;
    }
    return paragraph.runs.back().format;
}

// ---- DocumentData: nodes ------------------------------------------------------------------

Paragraph *DocumentData::newParagraph(const Paragraph *formatFrom)
{
    // The list holds unique_ptr, so the raw pointer handed out stays good when the list grows.
    paragraphNodes.push_back(std::make_unique<Paragraph>());
    Paragraph *paragraph = paragraphNodes.back().get();
    if (formatFrom) {
        paragraph->alignment = formatFrom->alignment;
        paragraph->mark = formatFrom->mark;
    }
    return paragraph;
}

// Creates the table and its cells but does not place it in the owner's blocks; insertTable does
// that. The width is shared evenly: 450 over 3 columns gives cells of 150.
TableData *DocumentData::newTable(StoryData *owner, int rows, int columns, double width)
{
    tableNodes.push_back(std::make_unique<TableData>());
    TableData *table = tableNodes.back().get();
    table->owner = owner;
    table->rows.resize(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cellNodes.push_back(std::make_unique<CellData>());
            CellData *cell = cellNodes.back().get();
            cell->table = table;
            cell->row = r;
            cell->width = width / columns;
            resetStory(cell->story, StoryData::Cell);
            table->rows[size_t(r)].cells.push_back(cell);
        }
    }
    return table;
}

Picture *DocumentData::newPicture(const QImage &image)
{
    pictureNodes.push_back(std::make_unique<Picture>());
    Picture *picture = pictureNodes.back().get();
    picture->image = image;
    // Pasted at the picture's own resolution, 96 per inch when it carries none.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    // Pixels become points, 72 to the inch. For example, 600 pixels at 11811 dots per metre, about
    // 300 per inch, come out 144 points wide.
    picture->width = image.width() * 72.0 / dpiX;
    picture->height = image.height() * 72.0 / dpiY;
    return picture;
}

LineShape *DocumentData::newLine()
{
    lineNodes.push_back(std::make_unique<LineShape>());
    return lineNodes.back().get();
}

// Leaves the story with one empty paragraph, since collapsed() and clearRange() take the front or
// back of the paragraph list without testing for an empty one. Nodes dropped from the blocks
// remain owned by the document.
void DocumentData::resetStory(StoryData &story, StoryData::Kind kind)
{
    story.kind = kind;
    story.blocks.clear();
    story.blocks.push_back({newParagraph(), nullptr});
}

// ---- DocumentData: places -----------------------------------------------------------------

bool DocumentData::isValid(const RangeSpec &range) const
{
    if (!range.story || !range.story->alive)
        return false;
    switch (range.kind) {
    case RangeSpec::Point:
        return range.story->indexOf(range.paragraph) >= 0 && range.offset >= 0
               && range.offset <= range.paragraph->length();
    case RangeSpec::Story:
        return true;
    case RangeSpec::Table:
        return range.story->indexOf(range.table) >= 0;
    case RangeSpec::Picture: {
        RangeSpec found;
        return locatePicture(range.picture, found);
    }
    }
    return false;
}

// Turns a range into an insertion point: direction 0 means the end, any other value the start. A
// Point comes back unchanged whatever the direction.
RangeSpec DocumentData::collapsed(const RangeSpec &range, int direction) const
{
    const bool toEnd = direction == 0;
    RangeSpec point;
    point.kind = RangeSpec::Point;
    point.story = range.story;
    switch (range.kind) {
    case RangeSpec::Point:
        return range;
    case RangeSpec::Story: {
        const std::vector<Paragraph *> list = range.story->paragraphs();
        point.paragraph = toEnd ? list.back() : list.front();
        point.offset = toEnd ? point.paragraph->length() : 0;
        return point;
    }
    case RangeSpec::Table: {
        if (!toEnd) {
            // The start of a table lies inside its first cell, so the point moves to that cell's
            // story. The end lies in the next paragraph after the table, in the story that holds
            // it.
            StoryData &first = range.table->rows.front().cells.front()->story;
            point.story = &first;
            point.paragraph = first.paragraphs().front();
            return point;
        }
        const int index = range.story->indexOf(range.table);
        for (size_t i = size_t(index) + 1; i < range.story->blocks.size(); ++i) {
            if (range.story->blocks[i].paragraph) {
                point.paragraph = range.story->blocks[i].paragraph;
                return point;
            }
        }
        return point;  // a story always ends with a paragraph
    }
    case RangeSpec::Picture: {
        RangeSpec found;
        locatePicture(range.picture, found);
        if (toEnd)
            ++found.offset;
        return found;
    }
    }
    return point;
}

// Inserts the pieces one after another, moving the point along, and returns the place after the
// last. The range must be a Point whose paragraph is in its story.
RangeSpec DocumentData::insertText(const RangeSpec &at, const QString &text)
{
    RangeSpec point = at;
    for (const TextPiece &piece : splitText(text)) {
        if (piece.kind == RunKind::PageBreak) {
            point = insertParagraphBreak(point);
            continue;
        }
        Run run;
        run.kind = piece.kind;
        run.text = piece.text;
        // Later pieces in the same paragraph find the run just inserted before them and so keep
        // its format. After a paragraph break the format comes from the first run moved down, or
        // from the copied mark if none was.
        run.format = formatAt(*point.paragraph, point.offset);
        const int index = splitRunsAt(*point.paragraph, point.offset);
        point.paragraph->runs.insert(point.paragraph->runs.begin() + index, run);
        point.offset += run.length();
    }
    return point;
}

// Splits the paragraph at the point: runs after it move to a new paragraph placed directly behind,
// with the same alignment and mark. At the very end the new paragraph is empty. The returned point
// is the start of the new paragraph.
RangeSpec DocumentData::insertParagraphBreak(const RangeSpec &at)
{
    Paragraph *paragraph = at.paragraph;
    Paragraph *next = newParagraph(paragraph);
    const int index = splitRunsAt(*paragraph, at.offset);
    next->runs.assign(paragraph->runs.begin() + index, paragraph->runs.end());
    paragraph->runs.erase(paragraph->runs.begin() + index, paragraph->runs.end());
    StoryData &story = *at.story;
    story.blocks.insert(story.blocks.begin() + story.indexOf(paragraph) + 1, Block{next, nullptr});
    RangeSpec point = at;
    point.paragraph = next;
    point.offset = 0;
    return point;
}

RangeSpec DocumentData::insertPageBreak(const RangeSpec &at)
{
    Run run;
    run.kind = RunKind::PageBreak;
    run.format = formatAt(*at.paragraph, at.offset);
    const int index = splitRunsAt(*at.paragraph, at.offset);
    at.paragraph->runs.insert(at.paragraph->runs.begin() + index, run);
    RangeSpec after = at;
    // The break run counts as one position. Stepping over it keeps it in the old paragraph, while
    // the text after it starts the new one.
    after.offset += 1;
    return insertParagraphBreak(after);
}

RangeSpec DocumentData::insertPicture(const RangeSpec &at, const QImage &image, Picture **inserted)
{
    Run run;
    run.kind = RunKind::Picture;
    run.picture = newPicture(image);
    run.format = formatAt(*at.paragraph, at.offset);
    const int index = splitRunsAt(*at.paragraph, at.offset);
    at.paragraph->runs.insert(at.paragraph->runs.begin() + index, run);
    if (inserted)
        *inserted = run.picture;
    RangeSpec point = at;
    point.offset += 1;
    return point;
}

// At offset 0 the table goes in front of the paragraph, otherwise between its two halves. Either
// way a paragraph follows the table, which collapsed() relies on to find a place after it.
TableData *DocumentData::insertTable(const RangeSpec &at, int rows, int columns)
{
    StoryData &story = *at.story;
    Paragraph *before = at.paragraph;
    if (at.offset > 0)
        insertParagraphBreak(at);  // the table goes between the two halves
    else
        before = nullptr;
    TableData *table = newTable(&story, rows, columns, page.textWidth());
    const int index = before ? story.indexOf(before) + 1 : story.indexOf(at.paragraph);
    story.blocks.insert(story.blocks.begin() + index, Block{nullptr, table});
    return table;
}

// Empties the whole story the range belongs to, whatever the kind of range, and returns the start
// of the one paragraph kept.
RangeSpec DocumentData::clearRange(const RangeSpec &range)
{
    StoryData &story = *range.story;
    Paragraph *first = story.paragraphs().front();
    // The format is saved in the mark before the runs go, so text inserted next looks like the old
    // beginning.
    first->mark = formatAt(*first, 0);
    first->runs.clear();
    first->lines.clear();
    story.blocks.assign(1, Block{first, nullptr});
    RangeSpec point;
    point.kind = RangeSpec::Point;
    point.story = &story;
    point.paragraph = first;
    return point;
}

std::vector<Paragraph *> DocumentData::paragraphsOf(const RangeSpec &range) const
{
    std::vector<Paragraph *> list;
    auto add = [&list](Paragraph &paragraph) { list.push_back(&paragraph); };
    switch (range.kind) {
    case RangeSpec::Point:
        list.push_back(range.paragraph);
        break;
    case RangeSpec::Story:
        forEachParagraphIn(*range.story, add);
        break;
    case RangeSpec::Table:
        forEachParagraphIn(*range.table, add);
        break;
    case RangeSpec::Picture: {
        RangeSpec found;
        if (locatePicture(range.picture, found))
            list.push_back(found.paragraph);
        break;
    }
    }
    return list;
}

std::vector<Picture *> DocumentData::picturesOf(const RangeSpec &range) const
{
    if (range.kind == RangeSpec::Picture)
        return {range.picture};
    std::vector<Picture *> list;
    if (range.kind == RangeSpec::Point)
        return list;
    for (Paragraph *paragraph : paragraphsOf(range))
        for (const Run &run : paragraph->runs)
            if (run.kind == RunKind::Picture)
                list.push_back(run.picture);
    return list;
}

// Searches body, header and footer first, then table cells at any depth, and gives the place just
// before the picture.
bool DocumentData::locatePicture(const Picture *picture, RangeSpec &found) const
{
    std::vector<StoryData *> stories{const_cast<StoryData *>(&body), const_cast<StoryData *>(&header),
                                     const_cast<StoryData *>(&footer)};
    // Cell stories are appended to the list during the walk, so the loop must go by index;
    // iterators would not survive the growth.
    for (size_t s = 0; s < stories.size(); ++s) {
        for (const Block &block : stories[s]->blocks) {
            if (block.table) {
                for (const RowData &row : block.table->rows)
                    for (CellData *cell : row.cells)
                        stories.push_back(&cell->story);
                continue;
            }
            int offset = 0;
            for (const Run &run : block.paragraph->runs) {
                if (run.kind == RunKind::Picture && run.picture == picture) {
                    found = RangeSpec();
                    found.kind = RangeSpec::Point;
                    found.story = stories[s];
                    found.paragraph = block.paragraph;
                    found.offset = offset;
                    return true;
                }
                offset += run.length();
            }
        }
    }
    return false;
}

// Mirrors splitText: paragraphs are joined by CR, and tabs and line breaks return as the
// characters they came from. Pictures and page breaks add nothing.
QString DocumentData::textOf(const RangeSpec &range) const
{
    if (range.kind == RangeSpec::Point || range.kind == RangeSpec::Picture)
        return QString();
    QStringList paragraphs;
    for (const Paragraph *paragraph : paragraphsOf(range)) {
        QString text;
        for (const Run &run : paragraph->runs) {
            if (run.kind == RunKind::Text)
                text += run.text;
            else if (run.kind == RunKind::Tab)
                text += QLatin1Char('\t');
            else if (run.kind == RunKind::LineBreak)
                text += QChar(0x0B);
        }
        paragraphs << text;
    }
    return paragraphs.join(QLatin1Char('\r'));
}

// Joins the cells between the two, given in either order, into first, which keeps its identity.
// Merging cells 1 to 3 of a row of four, each 100 wide, leaves two cells, the second 300 wide.
bool DocumentData::mergeCells(CellData *first, CellData *last)
{
    if (first == last)
        return true;
    if (first->table != last->table || first->row != last->row) {
        qWarning("DocBuilder: only cells of one row can be merged");
        return false;
    }
    std::vector<CellData *> &cells = first->table->rows[size_t(first->row)].cells;
    const auto a = std::find(cells.begin(), cells.end(), first);
    const auto b = std::find(cells.begin(), cells.end(), last);
    const size_t lo = size_t(std::min(a, b) - cells.begin());
    const size_t hi = size_t(std::max(a, b) - cells.begin());

    double width = 0;
    std::vector<Block> contents;
    for (size_t i = lo; i <= hi; ++i) {
        width += cells[i]->width;
        for (const Block &block : cells[i]->story.blocks)
            if (block.paragraph && block.paragraph->hasContent())
                contents.push_back(block);
    }
    // Contents are gathered from left to right, even when first is the rightmost cell. If no cell
    // has content, first keeps its own blocks, so it is never left without any.
    if (!contents.empty())
        first->story.blocks = contents;
    first->width = width;
    for (size_t i = lo; i <= hi; ++i) {
        if (cells[i] != first) {
            cells[i]->merged = true;
            // The absorbed cells stay owned by the document, so old pointers to them do not
            // dangle, and the cleared flag makes isValid() refuse ranges in their stories.
            cells[i]->story.alive = false;
            cells[i]->story.blocks.clear();
        }
    }
    cells.erase(cells.begin() + lo, cells.begin() + hi + 1);
    cells.insert(cells.begin() + lo, first);
    return true;
}

// Blocks and the selection point into the node lists, so they are emptied before the nodes are
// freed. Afterwards the stories lack even an empty paragraph, so collapsed() and clearRange() must
// not be called on them.
void DocumentData::close()
{
    objects.clear();
    body.blocks.clear();
    header.blocks.clear();
    footer.blocks.clear();
    selection = RangeSpec();
    paragraphNodes.clear();
    tableNodes.clear();
    cellNodes.clear();
    pictureNodes.clear();
    lineNodes.clear();
    closed = true;
}

} // namespace DocBuilder::detail
