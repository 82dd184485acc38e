// Tables, their borders, rows and cells.
#include "documentdata.h"

#include <QDebug>

#include <cmath>

namespace DocBuilder {

using detail::argumentText;
using detail::RangeSpec;

namespace {

constexpr double kLargestLength = 1584;  // 22 inches, Word's largest page side

bool validLength(double points, double lowest)
{
    return std::isfinite(points) && points >= lowest && points <= kLargestLength;
}

} // namespace

// ---- Tables -------------------------------------------------------------------------------

int Tables::Count()
{
    if (!m_doc->call("Tables", "Count", DocCall::Get))
        return 0;
    int count = 0;
    // Only the body's own blocks are looked at, so a table held in another story is not counted.
    // Item walks the same list, which keeps its indexes in step with this count.
    for (const detail::Block &block : m_doc->body.blocks)
        count += block.table ? 1 : 0;
    return count;
}

// Indexes start at 1 and follow the order of the body. With the blocks paragraph, table,
// paragraph, table, index 2 gives the fourth block.
Table *Tables::Item(int index)
{
    if (!m_doc->call("Tables", "Item", DocCall::Invoke, {argumentText(index)}))
        return nullptr;
    int count = 0;
    // The count moves only on blocks that hold a table, and it is at least 1 when compared, so
    // zero or a negative index matches nothing.
    for (const detail::Block &block : m_doc->body.blocks)
        if (block.table && ++count == index)
            return m_doc->hand<Table>(block.table);
    qWarning("DocBuilder: Tables.Item(%d) does not exist", index);
    return nullptr;
}

Table *Tables::Add(DocBuilder::Range *range, int numRows, int numColumns)
{
    if (!m_doc->call("Tables", "Add", DocCall::Invoke,
                     {argumentText("Range", range), argumentText(numRows), argumentText(numColumns)}))
        return nullptr;
    // The null test must come before m_spec is read below.
    if (!range || numRows < 1 || numRows > 32767 || numColumns < 1 || numColumns > 63) {
        qWarning("DocBuilder: Tables.Add needs a range and 1..32767 rows of 1..63 columns");
        return nullptr;
    }
    const RangeSpec &spec = *range->m_spec;
    // Validity is tested first because the last test follows spec.story. A range covering a whole
    // table is refused, as are places in any story other than the body.
    if (!m_doc->isValid(spec) || spec.kind == RangeSpec::Table || spec.story->kind != detail::StoryData::Body) {
        qWarning("DocBuilder: a table can only be added at a place in the body");
        return nullptr;
    }
    // Only the start of the range decides the place; its end plays no part.
    detail::TableData *table = m_doc->insertTable(m_doc->collapsed(spec, wdCollapseStart), numRows, numColumns);
    return m_doc->hand<Table>(table);
}

// ---- Table --------------------------------------------------------------------------------

Table::Table(detail::DocumentData *doc, detail::TableData *table) : DocObject(doc), m_table(table) {}

Borders *Table::Borders()
{
    if (!m_doc->call("Table", "Borders", DocCall::Get))
        return nullptr;
    // Inside Table the plain name Borders means this method, so the type needs its namespace; the
    // same holds for Rows, Cell and Range below.
    return m_doc->hand<DocBuilder::Borders>(m_table);
}

Rows *Table::Rows()
{
    if (!m_doc->call("Table", "Rows", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::Rows>(m_table);
}

// Row and column start at 1, while the vectors start at 0: Cell(2, 3) is rows[1].cells[2]. A cell
// merged into another is still handed out here; its own methods then warn about it.
Cell *Table::Cell(int row, int column)
{
    if (!m_doc->call("Table", "Cell", DocCall::Invoke, {argumentText(row), argumentText(column)}))
        return nullptr;
    // The row is checked before it is used to look up the column limit, which is that row's own
    // number of cells.
    if (row < 1 || row > int(m_table->rows.size()) || column < 1
        || column > int(m_table->rows[size_t(row - 1)].cells.size())) {
        qWarning("DocBuilder: Table.Cell(%d, %d) does not exist", row, column);
        return nullptr;
    }
    return m_doc->hand<DocBuilder::Cell>(m_table->rows[size_t(row - 1)].cells[size_t(column - 1)]);
}

Range *Table::Range()
{
    if (!m_doc->call("Table", "Range", DocCall::Get))
        return nullptr;
    // The range names the table and the story the table stands in, whereas Cell::Range names the
    // story inside the cell.
    RangeSpec spec;
    spec.kind = RangeSpec::Table;
    spec.story = m_table->owner;
    spec.table = m_table;
    return m_doc->hand<DocBuilder::Range>(spec);
}

// ---- Borders ------------------------------------------------------------------------------

Borders::Borders(detail::DocumentData *doc, detail::TableData *table) : DocObject(doc), m_table(table) {}

int Borders::OutsideLineStyle()
{
    return m_doc->read("Borders", "OutsideLineStyle", m_table->outsideLineStyle);
}

// Only the presence of a line is kept: any style other than wdLineStyleNone is stored as 1 and
// reads back as 1. The inside lines follow the same rule.
void Borders::SetOutsideLineStyle(int style)
{
    if (m_doc->call("Borders", "OutsideLineStyle", DocCall::Set, {argumentText(style)}))
        m_table->outsideLineStyle = style == wdLineStyleNone ? 0 : 1;
}

int Borders::InsideLineStyle()
{
    return m_doc->read("Borders", "InsideLineStyle", m_table->insideLineStyle);
}

void Borders::SetInsideLineStyle(int style)
{
    if (m_doc->call("Borders", "InsideLineStyle", DocCall::Set, {argumentText(style)}))
        m_table->insideLineStyle = style == wdLineStyleNone ? 0 : 1;
}

// ---- Rows ---------------------------------------------------------------------------------

Rows::Rows(detail::DocumentData *doc, detail::TableData *table) : DocObject(doc), m_table(table) {}

// Wrapping and floating are one flag: a table is wrapped by text exactly when it floats.
int Rows::WrapAroundText()
{
    return m_doc->read("Rows", "WrapAroundText", m_table->floating ? 1 : 0);
}

// Any value but 0 turns floating on, so -1 reads back as 1. Turning it off leaves the stored
// positions as they are, and they are found again when it is turned on.
void Rows::SetWrapAroundText(int wrap)
{
    if (m_doc->call("Rows", "WrapAroundText", DocCall::Set, {argumentText(wrap)}))
        m_table->floating = wrap != 0;
}

namespace {

// Shared by both axes: member names the property for the call and the warning, and target is the
// table's field to change. A refused value leaves the field alone. Unlike setPosition, this does
// not make the table float.
void setRelative(detail::DocumentData *doc, const char *member, int relativeTo, int &target)
{
    if (!doc->call("Rows", member, DocCall::Set, {argumentText(relativeTo)}))
        return;
    if (relativeTo != 0 && relativeTo != 1) {
        qWarning("DocBuilder: Rows.%s %d is not supported (0 margin, 1 page)", member, relativeTo);
        return;
    }
    target = relativeTo;
}

// Setting a position also makes the table float, even when the position is 0. A refused call or
// value changes neither the position nor the flag.
void setPosition(detail::DocumentData *doc, const char *member, double points, detail::TableData *table,
                 double &target)
{
    if (!doc->call("Rows", member, DocCall::Set, {argumentText(points)}))
        return;
    // The limit applies to the size and not the sign, so -36 is accepted and -1600 refused.
    if (!std::isfinite(points) || std::fabs(points) > kLargestLength) {
        qWarning("DocBuilder: Rows.%s %g refused", member, points);
        return;
    }
    target = points;
    table->floating = true;
}

} // namespace

int Rows::RelativeVerticalPosition()
{
    return m_doc->read("Rows", "RelativeVerticalPosition", m_table->relativeVertical);
}

void Rows::SetRelativeVerticalPosition(int relativeTo)
{
    setRelative(m_doc, "RelativeVerticalPosition", relativeTo, m_table->relativeVertical);
}

double Rows::VerticalPosition()
{
    return m_doc->read("Rows", "VerticalPosition", m_table->verticalPosition);
}

void Rows::SetVerticalPosition(double points)
{
    setPosition(m_doc, "VerticalPosition", points, m_table, m_table->verticalPosition);
}

int Rows::RelativeHorizontalPosition()
{
    return m_doc->read("Rows", "RelativeHorizontalPosition", m_table->relativeHorizontal);
}

void Rows::SetRelativeHorizontalPosition(int relativeTo)
{
    setRelative(m_doc, "RelativeHorizontalPosition", relativeTo, m_table->relativeHorizontal);
}

double Rows::HorizontalPosition()
{
    return m_doc->read("Rows", "HorizontalPosition", m_table->horizontalPosition);
}

void Rows::SetHorizontalPosition(double points)
{
    setPosition(m_doc, "HorizontalPosition", points, m_table, m_table->horizontalPosition);
}

// ---- Cell ---------------------------------------------------------------------------------

Cell::Cell(detail::DocumentData *doc, detail::CellData *cell) : DocObject(doc), m_cell(cell) {}

namespace {

// Records the call; false when it must not go on, also for a cell merged into another.
bool cellCall(detail::DocumentData *doc, const detail::CellData *cell, const char *member, DocCall::Kind kind,
              QStringList arguments = {})
{
    if (!doc->call("Cell", member, kind, std::move(arguments)))
        return false;
    // Tested after the call has been reported, so a call on a merged cell still reaches doc->call
    // before it is turned down.
    if (cell->merged) {
        qWarning("DocBuilder: Cell.%s on a cell merged into another", member);
        return false;
    }
    return true;
}

// The common path of the cell setters: report the call, turn down merged cells, check the length,
// then write through target. The field keeps its old value unless every step passes, and lowest
// lets each property choose its own minimum.
void setCellLength(detail::DocumentData *doc, const detail::CellData *cell, const char *member, double points,
                   double lowest, double &target)
{
    if (!cellCall(doc, cell, member, DocCall::Set, {argumentText(points)}))
        return;
    if (!validLength(points, lowest)) {
        qWarning("DocBuilder: Cell.%s %g refused", member, points);
        return;
    }
    target = points;
}

} // namespace

// The result of cellCall is ignored here and in the other number getters: a merged cell warns, yet
// its stored value is returned.
double Cell::Width()
{
    cellCall(m_doc, m_cell, "Width", DocCall::Get);
    return m_cell->width;
}

void Cell::SetWidth(double points)
{
    // The minimum is 1 point, so a width of 0 is refused, while height and padding may be 0.
    setCellLength(m_doc, m_cell, "Width", points, 1, m_cell->width);
}

double Cell::Height()
{
    cellCall(m_doc, m_cell, "Height", DocCall::Get);
    // The height belongs to the row and not the cell, so all cells of a row read the same value.
    // The cell's row is a 0-based index, unlike the one given to Table::Cell.
    return m_cell->table->rows[size_t(m_cell->row)].height;
}

void Cell::SetHeight(double points)
{
    // Writes the shared row height: setting it on one cell changes what every other cell in that
    // row reports.
    setCellLength(m_doc, m_cell, "Height", points, 0, m_cell->table->rows[size_t(m_cell->row)].height);
}

double Cell::LeftPadding()
{
    cellCall(m_doc, m_cell, "LeftPadding", DocCall::Get);
    return m_cell->leftPadding;
}

void Cell::SetLeftPadding(double points)
{
    setCellLength(m_doc, m_cell, "LeftPadding", points, 0, m_cell->leftPadding);
}

double Cell::RightPadding()
{
    cellCall(m_doc, m_cell, "RightPadding", DocCall::Get);
    return m_cell->rightPadding;
}

void Cell::SetRightPadding(double points)
{
    setCellLength(m_doc, m_cell, "RightPadding", points, 0, m_cell->rightPadding);
}

// cellCall has already turned down a merged cell on this side, so only the other end is tested
// here. True comes only from mergeCells, which decides about everything beyond a null or already
// merged target.
bool Cell::Merge(DocBuilder::Cell *mergeTo)
{
    if (!cellCall(m_doc, m_cell, "Merge", DocCall::Invoke, {argumentText("Cell", mergeTo)}))
        return false;
    // The null test comes first, as the second reads the other cell's data.
    if (!mergeTo || mergeTo->m_cell->merged) {
        qWarning("DocBuilder: Cell.Merge needs a cell of the table");
        return false;
    }
    return m_doc->mergeCells(m_cell, mergeTo->m_cell);
}

Range *Cell::Range()
{
    if (!cellCall(m_doc, m_cell, "Range", DocCall::Get))
        return nullptr;
    // The spec points at the story kept inside the cell's own data, so the range covers the
    // contents of this cell alone and depends on that data staying where it is.
    RangeSpec spec;
    spec.kind = RangeSpec::Story;
    spec.story = &m_cell->story;
    return m_doc->hand<DocBuilder::Range>(spec);
}

} // namespace DocBuilder
