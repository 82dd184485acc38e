/*
 * Builds a small sample report in memory and writes it through the document builder as DOCX or
 * PDF. sampleReport fills the pages; exportReport opens a document, has Builder place the elements
 * and arrows page by page, adds header and footer, then saves by suffix. The steps share one
 * selection, which marks where the next table goes, so each placed element must leave it behind
 * its own table. A missing builder object is mostly passed up as false, which stops the building
 * and prevents the save.
 */
#include "samplereport.h"

#include <docbuilder.h>

#include <QPainter>
#include <QLinearGradient>

namespace SampleReport {

namespace {

using namespace DocBuilder;

QImage samplePicture()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 800, 600);
    gradient.setColorAt(0, QColor(20, 0, 90));
    gradient.setColorAt(0.5, QColor(220, 40, 40));
    gradient.setColorAt(1, QColor(255, 230, 80));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(520, 260), 90, 90);
    return picture;
}

QImage sampleLogo()
{
    // The alpha channel keeps the area outside the rounded corners transparent. A new QImage is
    // uninitialised, hence the fill before painting. The 2:1 shape fits the header's 90 x 45 logo
    // box exactly.
    QImage logo(240, 120, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 118, 255));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 232, 112), 20, 20);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(60, 60), 36, 36);
    painter.drawRect(QRectF(110, 40, 110, 40));
    return logo;
}

// 0, 1 and 2 are already Word's values for left, centre and right and pass through; any other
// number falls back to left.
int alignmentOf(int alignment)
{
    return alignment >= 0 && alignment <= 2 ? alignment : wdAlignParagraphLeft;
}

void setFont(DocBuilder::Font *font, const FontSetup &setup)
{
    if (!font)
        return;
    font->SetName(setup.family);
    font->SetSize(setup.size);
    font->SetBold(setup.bold ? 1 : 0);
    font->SetItalic(setup.italic ? 1 : 0);
    font->SetStrikeThrough(setup.strike ? 1 : 0);
    font->SetUnderline(setup.underline ? 1 : 0);
    // For example red 0, green 118 and blue 255 give 0xFF7600.
    if (ColorFormat *color = font->TextColor())  // Word's order: red in the lowest byte
        color->SetRGB(setup.color.red() | (setup.color.green() << 8) | (setup.color.blue() << 16));
}

// One element as a table at the selection, positioned on the page; false when an object is
// missing.
class Builder {
public:
    // Both pointers are borrowed: the builder deletes neither, and they must stay valid while it
    // is used.
    Builder(Document *doc, DocBuilder::Selection *sel) : m_doc(doc), m_sel(sel) {}

    bool place(const Element &element);
    bool arrow(const Arrow &arrow);

private:
    Table *addTable(int rows, int columns, int outside);
    // Sets *table only on success; on a null return the caller's pointer is unchanged.
    DocBuilder::Cell *box(int outside, const QRectF &r, Table **table);
    bool position(Table *t, const QRectF &r);
    bool moveBehind(Table *t);

    Document *m_doc;
    DocBuilder::Selection *m_sel;
};

// Inserts the table at the current selection, so the caller must have left that outside any
// earlier table. Returns null when a link in the chain of objects is missing.
Table *Builder::addTable(int rows, int columns, int outside)
{
    m_doc->Activate();
    Tables *tables = m_doc->Tables();
    DocBuilder::Range *at = m_sel->Range();
    Table *t = tables && at ? tables->Add(at, rows, columns) : nullptr;
    Borders *borders = t ? t->Borders() : nullptr;
    if (!borders)
        return nullptr;
    borders->SetOutsideLineStyle(outside);
    return t;
}

bool Builder::position(Table *t, const QRectF &r)
{
    Rows *rows = t->Rows();
    if (!rows)
        return false;
    rows->SetWrapAroundText(0);
    // Both offsets are measured from the page's edges and not from the margins, which is why the
    // elements' page coordinates can be used as they are.
    rows->SetRelativeVerticalPosition(wdRelativeVerticalPositionPage);
    rows->SetVerticalPosition(r.y());
    rows->SetRelativeHorizontalPosition(wdRelativeHorizontalPositionPage);
    rows->SetHorizontalPosition(r.x());
    return true;
}

// Selects the table and collapses the selection to its end, so that the next table is added after
// this one and not inside it.
bool Builder::moveBehind(Table *t)
{
    DocBuilder::Range *range = t->Range();
    if (!range)
        return false;
    range->Select();
    m_sel->Collapse(wdCollapseEnd);
    return true;
}

// A one-cell table positioned at r, its cell as large as r.
DocBuilder::Cell *Builder::box(int outside, const QRectF &r, Table **table)
{
    Table *t = addTable(1, 1, outside);
    DocBuilder::Cell *c = t && position(t, r) ? t->Cell(1, 1) : nullptr;
    if (!c)
        return nullptr;
    c->SetWidth(r.width());
    c->SetHeight(r.height());
    *table = t;
    return c;
}

bool Builder::place(const Element &element)
{
    // Takes 7 off each side: the sample picture's box of 415 x 311 at (90, 100) becomes 401 x 297
    // at (97, 107).
    const QRectF r = element.geometry.marginsRemoved(QMarginsF(7, 7, 7, 7));
    switch (element.kind) {
    case Element::Text: {
        Table *t = nullptr;
        DocBuilder::Cell *c = box(wdLineStyleSingle, r, &t);
        if (!c)
            return false;
        DocBuilder::Range *cr = c->Range();
        DocBuilder::ParagraphFormat *format = cr ? cr->ParagraphFormat() : nullptr;
        if (!format)
            return false;
        cr->SetText(element.text);
        format->SetAlignment(alignmentOf(element.font.alignment));
        setFont(cr->Font(), element.font);
        return moveBehind(t);
    }
    case Element::Table: {
        const int rows = int(element.cells.size());
        // The first row sets the column count, so each further row needs at least as many cells;
        // the loop below indexes them unchecked.
        const int columns = rows > 0 ? int(element.cells.front().size()) : 0;
        Table *t = addTable(rows + 1, columns, wdLineStyleSingle);
        if (!t)
            return false;
        t->Borders()->SetInsideLineStyle(wdLineStyleSingle);
        if (!position(t, r))
            return false;
        // The title takes a row of its own. The sample table is 106 high after the margins and has
        // three rows of cells, so h is 106 / 4 = 26.5.
        const double h = r.height() / (rows + 1);
        DocBuilder::Cell *tc = t->Cell(1, 1);
        DocBuilder::Cell *last = t->Cell(1, columns);
        if (!tc || !last)
            return false;
        // Merges the whole first row into one title cell. The last cell is fetched beforehand,
        // while the row still has all its columns.
        tc->Merge(last);
        tc->SetWidth(r.width());
        tc->SetHeight(h);
        tc->Range()->SetText(element.text);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                // Cells count from 1 and row 1 is the title, so cells[0][0] goes to Cell(2, 1).
                DocBuilder::Cell *c = t->Cell(i + 2, j + 1);
                if (!c)
                    return false;
                c->SetWidth(r.width() / columns);
                c->SetHeight(h);
                c->Range()->SetText(element.cells[size_t(i)][size_t(j)]);
            }
        }
        // The font is set through the selection to reach the whole table at once; the collapse
        // then does what moveBehind does for the other kinds.
        t->Range()->Select();
        setFont(m_sel->Font(), element.font);
        m_sel->Collapse(wdCollapseEnd);
        return true;
    }
    case Element::Picture: {
        Table *t = nullptr;
        // A null picture still takes its place, as an empty framed box; a real one has no frame.
        DocBuilder::Cell *c = box(element.picture.isNull() ? wdLineStyleSingle : wdLineStyleNone, r, &t);
        if (!c)
            return false;
        if (!element.picture.isNull()) {
            // The picture is made as wide as the cell, so side padding would leave it too little
            // room.
            c->SetLeftPadding(0);
            c->SetRightPadding(0);
            DocBuilder::Range *cr = c->Range();
            if (!cr)
                return false;
            cr->Paste(element.picture);
            InlineShapes *shapes = cr->InlineShapes();
            // A shape that cannot be found is tolerated: the picture keeps its pasted size and the
            // element still counts as placed.
            if (InlineShape *s = shapes ? shapes->Item(1) : nullptr) {
                s->SetWidth(r.width());
                s->SetHeight(r.height());
            }
        }
        return moveBehind(t);
    }
    }
    return false;
}

// Draws a line with an open head at arrow.end. Unlike place, it uses the coordinates without
// taking off a margin and leaves the selection alone.
bool Builder::arrow(const Arrow &arrow)
{
    DocBuilder::Shapes *shapes = m_doc->Shapes();
    Shape *s = shapes ? shapes->AddLine(arrow.start.x(), arrow.start.y(), arrow.end.x(), arrow.end.y()) : nullptr;
    LineFormat *line = s ? s->Line() : nullptr;
    if (!line)
        return false;
    line->SetEndArrowheadStyle(msoArrowheadOpen);
    // Red sits in the lowest byte, so FF there with zero green and blue gives pure red. The
    // constant exceeds the range of int, hence the cast.
    line->ForeColor()->SetRGB(int(0xFF0000FF));
    line->SetWeight(2.0);
    return true;
}

// Moves the selection into the header and does not bring it back, so it has to run after the pages
// are built.
bool headerAndFooter(Document *doc, DocBuilder::Selection *sel, const Report &report)
{
    doc->Activate();
    DocBuilder::Sections *sections = doc->Sections();
    DocBuilder::Section *sec = sections ? sections->Item(1) : nullptr;
    HeadersFooters *headers = sec ? sec->Headers() : nullptr;
    HeaderFooter *hd = headers ? headers->Item(wdHeaderFooterPrimary) : nullptr;
    DocBuilder::Range *hr = hd ? hd->Range() : nullptr;
    DocBuilder::PageSetup *ps = sections ? sections->PageSetup() : nullptr;
    if (!hr || !ps)
        return false;
    hr->Select();
    sel->Collapse(wdCollapseStart);
    if (!report.headerText.isEmpty()) {
        sel->TypeText(report.headerText);
        setFont(hr->Font(), report.headerFont);
        hr->ParagraphFormat()->SetAlignment(wdAlignParagraphCenter);
        // Ends the text's paragraph so that the logo gets a line and an alignment of its own.
        sel->TypeParagraph();
    }
    if (!report.logo.isNull()) {
        // Fits the logo into 90 x 45 without distorting it: the 240 x 120 sample becomes 90 x 45,
        // a square one would become 45 x 45.
        const QSize s = report.logo.size().scaled(90, 45, Qt::KeepAspectRatio);
        sel->Paste(report.logo);
        InlineShapes *k = hd->Range()->InlineShapes();
        // Items count from 1, so Count() is the index of the last shape, taken to be the logo just
        // pasted.
        if (InlineShape *sh = k ? k->Item(k->Count()) : nullptr) {
            sh->SetWidth(s.width());
            sh->SetHeight(s.height());
            sh->Range()->ParagraphFormat()->SetAlignment(alignmentOf(report.headerLogoAlignment));
        }
        // Moves the header up so that logo and text end at the top margin, with 15 allowed for the
        // text line. A margin of 72 with a 45 high logo and a text gives 72 - 45 - 15 = 12.
        ps->SetHeaderDistance(report.verticalMargin - s.height() - (report.headerText.isEmpty() ? 0 : 15));
    }
    HeadersFooters *footers = sec->Footers();
    HeaderFooter *ft = footers ? footers->Item(wdHeaderFooterPrimary) : nullptr;
    DocBuilder::Range *fr = ft ? ft->Range() : nullptr;
    if (!fr)
        return false;
    if (!report.footerText.isEmpty()) {
        fr->SetText(report.footerText);
        setFont(fr->Font(), report.footerFont);
        fr->ParagraphFormat()->SetAlignment(wdAlignParagraphCenter);
    }
    if (report.showPageNumber)
        ft->PageNumbers()->Add(wdAlignPageNumberRight);
    return true;
}

} // namespace

// Makes three pages, one for each kind of element, so an export passes through each branch of
// Builder::place. Fields not set here keep their defaults.
Report sampleReport()
{
    Report report;
    report.headerText = QStringLiteral("Sample header");
    report.footerText = QStringLiteral("Sample footer");
    report.logo = sampleLogo();

    Page cover;
    Element title;
    title.kind = Element::Text;
    title.geometry = QRectF(90, 150, 415, 80);
    title.text = QStringLiteral("Sample cover");
    title.font.size = 24;
    title.font.bold = true;
    title.font.alignment = 1;
    cover.elements.push_back(title);
    report.pages.push_back(cover);

    Page tablePage;
    Element table;
    table.kind = Element::Table;
    table.geometry = QRectF(90, 100, 415, 120);
    table.text = QStringLiteral("Sample table");
    table.cells = {{QStringLiteral("A1"), QStringLiteral("B1")},
                   {QStringLiteral("A2"), QStringLiteral("B2")},
                   {QStringLiteral("A3"), QStringLiteral("B3")}};
    tablePage.elements.push_back(table);
    report.pages.push_back(tablePage);

    Page picturePage;
    Element picture;
    picture.kind = Element::Picture;
    picture.geometry = QRectF(90, 100, 415, 311);
    picture.picture = samplePicture();
    picturePage.elements.push_back(picture);
    // The picture's box ends at y = 411, so this arrow, rising from 520 to 440, lies wholly below
    // it.
    picturePage.arrows.push_back({QPointF(150, 520), QPointF(400, 440)});
    report.pages.push_back(picturePage);
    return report;
}

bool exportReport(const Report &report, const QString &path)
{
    Application word;
    if (word.isNull())
        return false;
    word.SetVisible(false);
    word.SetDisplayAlerts(0);
    DocBuilder::Documents *docs = word.Documents();
    Document *doc = docs ? docs->Add() : nullptr;
    if (!doc)
        return false;

    // Once this turns false the remaining elements, pages and the header are skipped, but control
    // still reaches Close and Quit below.
    bool built = true;
    doc->Activate();
    if (DocBuilder::Sections *sections = doc->Sections()) {
        DocBuilder::PageSetup *ps = sections->PageSetup();
        ps->SetLeftMargin(report.horizonMargin);
        ps->SetRightMargin(report.horizonMargin);
        ps->SetTopMargin(report.verticalMargin);
        ps->SetBottomMargin(report.verticalMargin);
    }
    DocBuilder::Selection *sel = word.Selection();
    Builder builder(doc, sel);
    for (size_t i = 0; built && i < report.pages.size(); ++i) {
        const Page &page = report.pages[i];
        for (const Element &element : page.elements)
            built = built && builder.place(element);
        for (const Arrow &arrow : page.arrows)
            built = built && builder.arrow(arrow);
        // A break goes between pages and not after the last, so three pages get two breaks and no
        // blank page follows.
        if (i + 1 < report.pages.size())
            sel->InsertNewPage();
    }
    built = built && headerAndFooter(doc, sel, report);

    bool saved = false;
    // The suffix test is case-sensitive. With another suffix nothing is written and the result is
    // false.
    if (built && path.endsWith(QLatin1String(".pdf")))
        saved = doc->ExportAsFixedFormat(path, wdExportFormatPDF);
    else if (built && path.endsWith(QLatin1String(".docx")))
        saved = doc->SaveAs(path);
    // The file is already written by now, so the document is closed without saving, and before the
    // application quits.
    doc->Close(false);
    word.Quit();
    return saved;
}

} // namespace SampleReport
