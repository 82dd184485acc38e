// The export of a report document to .docx and .pdf through the document
// builder: every element as a positioned table, arrows as lines, then the
// header, footer and page numbers.

#include "ReportDocument/qivrareportdocument.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpicturerenderer.h"
#include "ReportDocument/reportwordexport.h"

#include <docbuilder.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>

using namespace DocBuilder;

namespace {

// Turns a report into a .docx or .pdf by driving the document builder through one shared
// application object, null while none runs. saveDocument checks the target, borrows or starts the
// application, opens an empty document and hands it to WordDocumentBuilder, which fills the pages
// and then the header and footer. Page content goes in at the selection, which works as a cursor,
// so each placed element must leave it behind itself. A builder object that comes back null throws
// BuildAborted, and saveDocument catches it and still closes the document.
DocBuilder::Application *g_word = nullptr;

// A builder object that came back null; step tells where.
struct BuildAborted
{
    // Logged when an export stops. 1 to 3 come from saveDocument, 10 to 15 from text, 20 to 28
    // from tables, 30 to 39 from images, 40 to 56 from header and footer, 60 to 63 from arrows.
    int step;
};

// Passes a non-null object straight through, so calls can be chained in one expression; a null one
// ends the whole export by exception. Use it only below the try block in saveDocument.
template <typename T>
T *need(T *object, int step)
{
    if (!object)
        throw BuildAborted{step};
    return object;
}

int wordAlignment(int alignment)
{
    switch (alignment) {
    case AlignLeft:
        return wdAlignParagraphLeft;
    case AlignCenter:
        return wdAlignParagraphCenter;
    case AlignRight:
        return wdAlignParagraphRight;
    // An unknown alignment value falls back to left.
    default:
        return wdAlignParagraphLeft;
    }
}

enum class ExportFormat { None, Docx, Pdf };

// Only the end of the name counts: "a.PDF" gives Pdf, "a.pdf.docx" gives Docx, and "a.doc" gives
// None, which saveDocument refuses.
ExportFormat formatOf(const QString &path)
{
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return ExportFormat::Pdf;
    if (path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        return ExportFormat::Docx;
    return ExportFormat::None;
}

// An old file there can be replaced by renaming the new one over it.
bool replaceable(const QString &path)
{
    // exists() follows links and is false for a link whose target is gone, so the extra link test
    // keeps such a path from passing as a free one.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir())
        return false;
    // Renaming over a file changes the folder's entries, so the folder must be writable as well as
    // the file.
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

// Fills one open document for saveDocument. It owns none of the three objects it refers to, so
// they must outlive it.
class WordDocumentBuilder
{
public:
    WordDocumentBuilder(const QivraReportDocument &report, Document *doc, Selection *sel)
        : m_report(report), m_doc(doc), m_sel(sel)
    {
    }

    void buildPages(const QList<ReportPage *> &pages)
    {
        for (int i = 0; i < pages.size(); ++i) {
            ReportPage *page = pages.at(i);
            for (const ReportElementRow &row : page->elementRows()) {
                if (row.elements.size() == 1)
                    placeElement(row.elements.first());
                // Lets pending events run after each row, so the window can repaint during a long
                // export. The loops hold plain page and element pointers, so no handler that runs
                // here may delete them.
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            // Arrows are drawn before the page break, while the selection is still on this page.
            for (ReportElementArrow *arrow : page->arrowElements())
                drawArrow(arrow);
            // Breaks go between pages only: three pages get two breaks, and no blank page follows
            // the last.
            if (i + 1 < pages.size())
                m_sel->InsertNewPage();
        }
    }

    // Must run after buildPages, because it moves the selection out of the body and into the
    // header.
    void buildHeaderFooter()
    {
        const ReportPageSetup setup = m_report.pageSetup();
        m_doc->Activate();
        Section *sec = need(need(m_doc->Sections(), 40)->Item(1), 41);
        HeaderFooter *hd = need(need(sec->Headers(), 42)->Item(wdHeaderFooterPrimary), 43);
        Range *hr = need(hd->Range(), 44);
        hr->Select();
        m_sel->Collapse(wdCollapseStart);
        const ReportElementTextSegment *header = m_report.pageHeader();
        if (header) {
            m_sel->TypeText(header->text());
            ReportBuilder::setWordFont(hr->Font(), header->fontSetup());
            need(hr->ParagraphFormat(), 45)->SetAlignment(wdAlignParagraphCenter);
            // Starts a new paragraph so that the logo lands below the header text and can have its
            // own alignment.
            m_sel->TypeParagraph();
        }
        const QImage logo = ReportBuilder::logoOnPage(m_report.logoImage());
        if (setup.logoEnabled && !logo.isNull()) {
            const int a = wordAlignment(setup.headerLogoAlignment);
            // Fits the logo into 90 by 45 with its proportions kept: 200 x 50 becomes 90 x 22, and
            // a small 30 x 30 grows to 45 x 45.
            const QSize s = logo.size().scaled(90, 45, Qt::KeepAspectRatio);
            m_sel->Paste(logo);
            // The header range is fetched again after the paste, and its last inline shape is
            // taken as the logo.
            InlineShapes *k = need(need(hd->Range(), 46)->InlineShapes(), 47);
            InlineShape *sh = k->Item(k->Count());
            if (sh) {
                sh->SetWidth(s.width());
                sh->SetHeight(s.height());
                need(need(sh->Range(), 48)->ParagraphFormat(), 49)->SetAlignment(a);
            } else {
                qWarning() << "Word::InlineShape object can not be retrieved";
            }
            PageSetup *ps = need(need(m_doc->Sections(), 50)->PageSetup(), 51);
            // Moves the header up by the logo's height, and by 15 more for a text line: a margin
            // of 72 with a logo 45 high gives 12 with header text and 27 without.
            ps->SetHeaderDistance(setup.verticalMargin - s.height() - (header ? 15 : 0));
        }
        HeaderFooter *ft = need(need(sec->Footers(), 52)->Item(wdHeaderFooterPrimary), 53);
        Range *fr = need(ft->Range(), 54);
        if (const ReportElementTextSegment *footer = m_report.pageFooter()) {
            fr->SetText(footer->text());
            ReportBuilder::setWordFont(fr->Font(), footer->fontSetup());
            need(fr->ParagraphFormat(), 55)->SetAlignment(wdAlignParagraphCenter);
        }
        // Any non-zero setting adds the numbers, whether or not there is a footer text.
        if (setup.showPageNumber != 0)
            need(ft->PageNumbers(), 56)->Add(wdAlignPageNumberRight);
    }

private:
    // Inserts the table at the selection and leaves the selection where it was; the caller has to
    // call moveBehind before the next element is placed.
    Table *addTable(int rows, int columns, int outside, int step)
    {
        m_doc->Activate();
        Table *t = need(need(m_doc->Tables(), step)->Add(need(m_sel->Range(), step), rows, columns), step);
        need(t->Borders(), step)->SetOutsideLineStyle(outside);
        return t;
    }

    // Element geometry is in page coordinates, so both positions are measured from the page edge
    // and not from the margins or the text.
    void position(Table *t, const QRectF &r, int step)
    {
        Rows *rows = need(t->Rows(), step);
        rows->SetWrapAroundText(0);
        rows->SetRelativeVerticalPosition(wdRelativeVerticalPositionPage);
        rows->SetVerticalPosition(r.y());
        rows->SetRelativeHorizontalPosition(wdRelativeHorizontalPositionPage);
        rows->SetHorizontalPosition(r.x());
    }

    void moveBehind(Table *t, int step)
    {
        need(t->Range(), step)->Select();
        m_sel->Collapse(wdCollapseEnd);
    }

    // The type code alone decides which class the element is cast to, so code and class must
    // agree. A type outside these groups is skipped.
    void placeElement(ReportElementBase *element)
    {
        const int code = element->elementType();
        // Shrinks the rectangle by 7 on each side: 100 x 50 at (10, 20) becomes 86 x 36 at (17,
        // 27).
        const QRectF r = element->geometry() - QMarginsF(7, 7, 7, 7);
        if (ReportBuilder::isTextElement(code) || code == ReportTextSegment)
            placeText(element, r);
        else if (ReportBuilder::isTableElement(code))
            placeTable(static_cast<ReportElementTable *>(element), r);
        else if (ReportBuilder::isImageElement(code))
            placeImage(static_cast<ReportElementImage *>(element), r);
    }

    void placeText(ReportElementBase *element, const QRectF &r)
    {
        Table *t = addTable(1, 1, wdLineStyleSingle, 10);
        position(t, r, 11);
        Cell *c = need(t->Cell(1, 1), 12);
        c->SetWidth(r.width());
        c->SetHeight(r.height());
        Range *cr = need(c->Range(), 13);
        QString text;
        if (element->elementType() == ReportTextSegment)
            text = static_cast<ReportElementTextSegment *>(element)->text();
        else
            text = static_cast<ReportElementText *>(element)->text();
        cr->SetText(text);
        const ReportFontSetup font = element->fontSetup();
        need(cr->ParagraphFormat(), 14)->SetAlignment(wordAlignment(font.alignment));
        ReportBuilder::setWordFont(cr->Font(), font);
        moveBehind(t, 15);
    }

    void placeTable(ReportElementTable *table, const QRectF &r)
    {
        const int rowCount = table->rowCount();
        const int columnCount = table->columnCount();
        // Zero rows are allowed and give a table with just the title row; without a column there
        // is nothing to build.
        if (rowCount < 0 || columnCount < 1)
            return;
        m_doc->Activate();
        Table *t = need(need(m_doc->Tables(), 20)->Add(need(m_sel->Range(), 20), rowCount + 1, columnCount), 20);
        Borders *borders = need(t->Borders(), 21);
        borders->SetOutsideLineStyle(wdLineStyleSingle);
        borders->SetInsideLineStyle(wdLineStyleSingle);
        position(t, r, 22);
        // The title row takes an equal share of the height: three data rows in a height of 80 make
        // four rows of 20.
        const double h = r.height() / (rowCount + 1);
        Cell *tc = need(t->Cell(1, 1), 23);
        // Row 1 becomes a single cell for the title. With one column there is nothing to merge.
        if (columnCount > 1)
            tc->Merge(need(t->Cell(1, columnCount), 24));
        tc->SetWidth(r.width());
        tc->SetHeight(h);
        need(tc->Range(), 25)->SetText(table->tableTitle());
        for (int i = 0; i < rowCount; ++i) {
            for (int j = 0; j < columnCount; ++j) {
                // Builder cells count from 1 and row 1 is the title, so data cell (0, 0) goes to
                // cell (2, 1).
                Cell *c = need(t->Cell(i + 2, j + 1), 26);
                c->SetWidth(r.width() / columnCount);
                c->SetHeight(h);
                const ReportElementTableCell *cell = table->cellAt(i, j);
                need(c->Range(), 27)->SetText(cell ? cell->text() : QString());
            }
        }
        // Selecting the whole table sets the font of all cells at once; the collapse then does the
        // work of moveBehind.
        need(t->Range(), 28)->Select();
        ReportBuilder::setWordFont(m_sel->Font(), table->fontSetup());
        m_sel->Collapse(wdCollapseEnd);
    }

    void placeImage(ReportElementImage *element, const QRectF &r)
    {
        // Picks the first picture available: the stored export image, then a fresh rendering, then
        // the plain image.
        QImage pic = element->exportImage();
        if (pic.isNull() && !element->image().isNull())
            pic = exportPicture(element, r);
        if (pic.isNull())
            pic = element->image();
        // An element without any picture still shows as an empty outlined box of its size.
        if (pic.isNull()) {
            Table *t = addTable(1, 1, wdLineStyleSingle, 30);
            position(t, r, 31);
            Cell *c = need(t->Cell(1, 1), 32);
            c->SetWidth(r.width());
            c->SetHeight(r.height());
            moveBehind(t, 33);
            return;
        }
        Table *t = addTable(1, 1, wdLineStyleNone, 34);
        position(t, r, 35);
        Cell *c = need(t->Cell(1, 1), 36);
        c->SetWidth(r.width());
        c->SetHeight(r.height());
        // Without padding the picture can fill the full cell width, which equals its own.
        c->SetLeftPadding(0);
        c->SetRightPadding(0);
        Range *cr = need(c->Range(), 37);
        cr->Paste(pic);
        InlineShape *s = need(cr->InlineShapes(), 38)->Item(1);
        if (s) {
            s->SetWidth(r.width());
            s->SetHeight(r.height());
        } else {
            qWarning() << "Word::InlineShape object can not be retrieved";
        }
        moveBehind(t, 39);
    }

    // The element as its caption bar shows it, at five times its size; kept
    // in an infrared image element for the next export.
    static QImage exportPicture(ReportElementImage *element, const QRectF &q)
    {
        // With no renderer set, the null result makes placeImage fall back to the plain image.
        const auto render = ReportBuilder::pictureRenderer().exportPicture;
        if (!render)
            return QImage();
        // A width of 90 gives 600 pixels. Fractions are cut off, so a tiny element can reach 0 and
        // is refused below.
        const int w = int(q.width() * 1.3333333730697632 * 5);
        const int h = int(q.height() * 1.3333333730697632 * 5);
        if (w <= 0 || h <= 0)
            return QImage();
        const QImage pic = render(element, QSize(w, h));
        if (element->elementType() == ReportIrImage && !pic.isNull())
            element->setExportImage(pic);
        return pic;
    }

    void drawArrow(ReportElementArrow *arrow)
    {
        // Arrow ends are used as they are, without the inset of 7 that placeElement applies, and
        // the selection is not touched.
        const QPointF a = arrow->startPos();
        const QPointF b = arrow->endPos();
        Shape *s = need(need(m_doc->Shapes(), 60)->AddLine(a.x(), a.y(), b.x(), b.y()), 61);
        LineFormat *ln = need(s->Line(), 62);
        ln->SetEndArrowheadStyle(msoArrowheadOpen);
        need(ln->ForeColor(), 63)->SetRGB(int(0xFF0000FFu));
        ln->SetWeight(2.0);
    }

    const QivraReportDocument &m_report;
    Document *m_doc;
    Selection *m_sel;
};

} // namespace

bool QivraReportDocument::initWordApplication()
{
    if (!g_word) {
        g_word = new DocBuilder::Application;
        if (g_word->isNull()) {
            qWarning() << "load word com application failed";
            // Clearing the pointer lets a later call try again.
            g_word->deleteLater();
            g_word = nullptr;
            return false;
        }
    }
    g_word->SetVisible(false);
    g_word->SetDisplayAlerts(0);
    return true;
}

void QivraReportDocument::releaseWordApplication()
{
    // Calling this with nothing running does nothing.
    if (!g_word)
        return;
    g_word->Quit();
    g_word->deleteLater();
    g_word = nullptr;
}

int QivraReportDocument::saveDocument(const QString &path)
{
    const QString target = path.isEmpty() ? m_reportPath : path;
    if (target.isEmpty()) {
        qWarning() << "empty path";
        return -1;
    }
    // A cover page alone is not enough for an export.
    if (m_contentPages.isEmpty()) {
        qWarning() << "A report document need at least one content page";
        return -1;
    }
    const ExportFormat format = formatOf(target);
    if (format == ExportFormat::None) {
        qWarning() << "report path is neither .docx nor .pdf:" << target;
        return -1;
    }
    // The old report stays until the new one is complete and renamed over it.
    if (!replaceable(target)) {
        qWarning() << "fail to remove the original report file:" << target;
        return 2;
    }
    const QList<ReportPage *> pages = reportPages();

    // Remembers who started the application: one started here is released on the way out, while
    // one started earlier through initWordApplication stays up for the next export.
    const bool started = !g_word;
    if (started && !initWordApplication())
        return -1;
    Documents *docs = g_word->Documents();
    Document *doc = docs ? docs->Add() : nullptr;
    if (!doc) {
        if (started)
            releaseWordApplication();
        return -1;
    }

    // Stays false when the build throws, so success and failure share the same closing steps
    // below.
    bool saved = false;
    try {
        doc->Activate();
        PageSetup *ps = need(need(doc->Sections(), 1)->PageSetup(), 2);
        ps->SetLeftMargin(m_pageSetup.horizonMargin);
        ps->SetRightMargin(m_pageSetup.horizonMargin);
        ps->SetTopMargin(m_pageSetup.verticalMargin);
        ps->SetBottomMargin(m_pageSetup.verticalMargin);
        Selection *sel = need(g_word->Selection(), 3);
        WordDocumentBuilder builder(*this, doc, sel);
        builder.buildPages(pages);
        builder.buildHeaderFooter();
        if (format == ExportFormat::Pdf)
            saved = doc->ExportAsFixedFormat(target, wdExportFormatPDF);
        else
            saved = doc->SaveAs(target);
    } catch (const BuildAborted &aborted) {
        qWarning() << "Word COM Application Error" << aborted.step;
    }
    doc->Close(false);
    if (started)
        releaseWordApplication();

    // Path and modified flag change only after the builder reports success and the file is there;
    // a failed export leaves both as they were.
    if (!saved || !QFileInfo::exists(target))
        return -1;
    m_reportPath = target;
    m_modified = false;
    return 0;
}
