// The document model behind the automation objects: stories of paragraphs and tables,
// runs with their character formats, inline pictures and page-anchored lines.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <vector>

namespace DocBuilder::detail {

struct CharFormat {
    QString name = QStringLiteral("Times New Roman");
    double size = 10.5;  // points
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = 0;   // 0 none, 1 single, 3 double
    QRgb color = qRgb(0, 0, 0);
};

struct Picture {
    QImage image;
    double width = 0;   // points
    double height = 0;
};

enum class RunKind { Text, Tab, LineBreak, PageBreak, Picture };

struct Run {
    RunKind kind = RunKind::Text;
    QString text;
    Picture *picture = nullptr;
    CharFormat format;
    int length() const { return kind == RunKind::Text ? int(text.size()) : 1; }
};

struct LineShape {
    QPointF begin;  // page points
    QPointF end;
    int endArrowhead = 1;  // msoArrowheadNone
    QRgb color = qRgb(0, 0, 0);
    double weight = 0.75;
};

struct Paragraph {
    int alignment = 0;  // 0 left, 1 centre, 2 right
    CharFormat mark;    // the paragraph mark's format; text typed into an empty paragraph takes it
    std::vector<Run> runs;
    std::vector<LineShape *> lines;  // anchored here

    int length() const;
    bool hasContent() const;  // text, tabs, breaks or pictures
    bool hasPicture() const;
    bool endsPage() const;
};

struct TableData;

struct Block {
    Paragraph *paragraph = nullptr;
    TableData *table = nullptr;
};

// A run of blocks that always ends with a paragraph: the body, the header, the footer or a cell.
struct StoryData {
    enum Kind { Body, Header, Footer, Cell };
    Kind kind = Body;
    std::vector<Block> blocks;
    int pageNumberAlignment = -1;  // PageNumbers.Add; -1 none
    bool alive = true;             // false once its cell was merged into another

    int indexOf(const Paragraph *paragraph) const;
    int indexOf(const TableData *table) const;
    std::vector<Paragraph *> paragraphs() const;  // directly in this story
};

struct CellData {
    TableData *table = nullptr;
    int row = 0;           // 0-based row of the table
    double width = 0;
    double leftPadding = 5.4;
    double rightPadding = 5.4;
    StoryData story;
    bool merged = false;   // merged into another cell: no longer part of the table
};

struct RowData {
    double height = 0;  // least height; the contents may need more
    std::vector<CellData *> cells;
};

struct TableData {
    StoryData *owner = nullptr;
    std::vector<RowData> rows;
    int outsideLineStyle = 1;
    int insideLineStyle = 1;
    bool floating = false;
    int relativeVertical = 0;    // 0 margin, 1 page
    int relativeHorizontal = 0;
    double verticalPosition = 0;
    double horizontalPosition = 0;
};

// A place in the document.
struct RangeSpec {
    enum Kind { Point, Story, Table, Picture };
    Kind kind = Point;
    StoryData *story = nullptr;       // every kind: the story it lies in (Table: the owner)
    Paragraph *paragraph = nullptr;   // Point, Picture
    int offset = 0;                   // Point
    TableData *table = nullptr;       // Table
    detail::Picture *picture = nullptr;  // Picture
};

// Text as it enters the model: characters XML cannot carry and control characters other than
// tab, line break and paragraph breaks removed.
QString cleanText(const QString &text);

// Pieces of a text: plain text, "\t", "\v" and paragraph breaks ("\r", "\n", "\r\n").
struct TextPiece {
    RunKind kind;  // Text, Tab or LineBreak; PageBreak stands for a paragraph break here
    QString text;
};
std::vector<TextPiece> splitText(const QString &text);

// Splits the paragraph's runs so that one starts at offset; returns that run's index
// (runs.size() at the end).
int splitRunsAt(Paragraph &paragraph, int offset);

// The format text typed at offset takes: the character before it, else the paragraph mark.
CharFormat formatAt(const Paragraph &paragraph, int offset);

// Calls f for every paragraph of the story, cells of its tables included.
template <class F>
void forEachParagraphIn(const StoryData &story, F f);

template <class F>
void forEachParagraphIn(const TableData &table, F f)
{
    for (const RowData &row : table.rows)
        for (CellData *cell : row.cells)
            forEachParagraphIn(cell->story, f);
}

template <class F>
void forEachParagraphIn(const StoryData &story, F f)
{
    for (const Block &block : story.blocks) {
        if (block.paragraph)
            f(*block.paragraph);
        else if (block.table)
            forEachParagraphIn(*block.table, f);
    }
}

} // namespace DocBuilder::detail
