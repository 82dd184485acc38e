// DocBuilder: a word-processor object model that the report export drives like Word's
// automation objects, and that writes real .docx (Office Open XML) and .pdf files.
//
// Objects and members carry Word's names: a property is read with Name() and written with
// SetName(value); a method keeps its name (Tables()->Add(range, rows, columns)). Values are
// Word's: points for lengths, 1-based indexes, Word's enumeration codes (listed at each
// member). Every call on an object is one step of the model; the back ends only run at
// Document::SaveAs (.docx) and Document::ExportAsFixedFormat (.pdf, format 17).
//
// Lifetime: the Application owns its documents. Objects reached from a document (ranges,
// tables, cells, fonts, ...) are owned by that document and stay valid until it is closed;
// the Document object itself stays valid (and inert once closed) until its Application quits
// or is destroyed. A member that cannot give an object returns nullptr (and logs a warning).
//
// Pictures are handed over by value (QImage); nothing goes through the system clipboard. A
// .docx stores each picture as PNG: the bytes given to KeepEncodedPicture when the picture is
// still unchanged, else encoded at save time (8-bit RGB or RGBA, zlib's fastest level).
//
// Text: "\r", "\n" and "\r\n" start a new paragraph, "\t" is a tab, "\v" a line break; other
// control characters and characters XML cannot carry are dropped.
//
// Layout rules the two back ends share:
//   - pages are A4 (595 x 842 points); Sections.PageSetup holds the margins, the header and
//     the footer distance;
//   - a table is placed in the text flow until a position is set through its Rows; then it
//     floats with its top-left border corner at that position (relative to page or margin),
//     on the page of its place in the flow; a row is as high as its cells' Height, higher
//     when a cell's text needs more room (Word's "at least");
//   - a table cell keeps its words whole: when its widest word is wider than the cell's text
//     room, all the cell's text is set smaller until that word fits;
//   - a body paragraph without text or pictures (the place after a table, a page break, an
//     anchor of lines) takes no room on the page;
//   - Selection.InsertNewPage ends the page; lines of Shapes.AddLine are drawn on the page of
//     the selection's paragraph at the time of the call, at page coordinates.
//
// Colours (ColorFormat.RGB) are Word's: red in the lowest byte, then green, then blue; the
// highest byte is ignored, so 0xFF0000FF is red.
//
// All objects belong to the thread that made the Application.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace DocBuilder {

namespace detail {
struct ApplicationData;
struct DocumentData;
struct RangeSpec;
struct Paragraph;
struct Picture;
struct LineShape;
struct TableData;
struct CellData;
struct StoryData;
} // namespace detail

class Application;
class Borders;
class Cell;
class ColorFormat;
class Document;
class Documents;
class Font;
class HeaderFooter;
class HeadersFooters;
class InlineShape;
class InlineShapes;
class LineFormat;
class PageNumbers;
class PageSetup;
class ParagraphFormat;
class Range;
class Rows;
class Section;
class Sections;
class Selection;
class Shape;
class Shapes;
class Table;
class Tables;

// Word's values that the model understands.
enum : int {
    wdAlignParagraphLeft = 0,
    wdAlignParagraphCenter = 1,
    wdAlignParagraphRight = 2,
    wdCollapseEnd = 0,
    wdCollapseStart = 1,
    wdLineStyleNone = 0,
    wdLineStyleSingle = 1,
    wdRelativeVerticalPositionMargin = 0,
    wdRelativeVerticalPositionPage = 1,
    wdRelativeHorizontalPositionMargin = 0,
    wdRelativeHorizontalPositionPage = 1,
    wdHeaderFooterPrimary = 1,
    wdAlignPageNumberLeft = 0,
    wdAlignPageNumberCenter = 1,
    wdAlignPageNumberRight = 2,
    wdUnderlineNone = 0,
    wdUnderlineSingle = 1,
    wdUnderlineDouble = 3,
    wdExportFormatPDF = 17,
    msoArrowheadNone = 1,
    msoArrowheadTriangle = 2,
    msoArrowheadOpen = 3,
    msoArrowheadStealth = 4,
    msoArrowheadDiamond = 5,
    msoArrowheadOval = 6,
};

// One call on the object model, as the recording back end keeps it.
struct DocCall {
    enum Kind { Create, Get, Set, Invoke };
    QString object;          // class name: "Cell"
    QString member;          // "Width"
    Kind kind = Invoke;
    QStringList arguments;   // formatted: numbers as shortest round-trip text, texts quoted,
                             // objects by class name, pictures as QImage(WxH)
    // "new Application", "Cell.Range", "Cell.Width := 96.5", "Tables.Add(Range, 4, 2)"
    QString text() const;
};

// The recording back end: while a recorder exists, every Application started from then on
// logs each call made on it and on everything reached from it, in order, with its arguments.
// Recorders nest; the newest one records. GUI thread only.
class CallRecorder {
public:
    CallRecorder();
    ~CallRecorder();
    CallRecorder(const CallRecorder &) = delete;
    CallRecorder &operator=(const CallRecorder &) = delete;

    QVector<DocCall> entries() const;
    QStringList calls() const;  // the texts of entries()
    void clear();

    // Makes the occurrence-th call whose text starts with call ("Tables.Add", "new Application")
    // fail from now on: it is recorded, then gives nullptr, false, or (for a new Application)
    // isNull(). Counting starts at this call.
    void failCall(const QString &call, int occurrence = 1);

private:
    friend struct detail::ApplicationData;
    struct Private;
    std::unique_ptr<Private> d;
};

class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(QObject *parent = nullptr);
    ~Application() override;

    bool isNull() const;  // true when the application could not start

    bool Visible() const;
    void SetVisible(bool visible);
    int DisplayAlerts() const;
    void SetDisplayAlerts(int alerts);
    DocBuilder::Documents *Documents();
    DocBuilder::Selection *Selection();  // the active document's selection
    void Quit();                          // closes every document without saving

private:
    std::unique_ptr<detail::ApplicationData> d;
};

// Base of the objects reached from a document.
class DocObject {
public:
    DocObject(const DocObject &) = delete;
    DocObject &operator=(const DocObject &) = delete;
    virtual ~DocObject();

protected:
    explicit DocObject(detail::DocumentData *doc);
    detail::DocumentData *m_doc;
};

class Documents {
public:
    int Count();
    DocBuilder::Document *Add();  // a new blank document, which becomes the active one
    DocBuilder::Document *Item(int index);

private:
    friend class Application;
    explicit Documents(detail::ApplicationData *app);
    detail::ApplicationData *m_app;
};

class Document : public DocObject {
public:
    void Activate();
    DocBuilder::Sections *Sections();
    DocBuilder::Tables *Tables();
    DocBuilder::Shapes *Shapes();
    // Writes the document as .docx at path (whatever its ending). A temporary file in the
    // target folder is renamed over path only when it was written whole; on failure an old
    // file at path is left as it was and false is returned.
    bool SaveAs(const QString &fileName);
    // format 17 (wdExportFormatPDF) writes a PDF the same safe way; other formats write nothing.
    bool ExportAsFixedFormat(const QString &outputFileName, int exportFormat);
    // saveChanges true saves again to the last SaveAs path, when there is one.
    void Close(bool saveChanges = false);

private:
    friend struct detail::ApplicationData;
    using DocObject::DocObject;
};

class Sections : public DocObject {
public:
    int Count();
    DocBuilder::Section *Item(int index);  // 1 only
    DocBuilder::PageSetup *PageSetup();

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

class Section : public DocObject {
public:
    DocBuilder::PageSetup *PageSetup();
    DocBuilder::HeadersFooters *Headers();
    DocBuilder::HeadersFooters *Footers();

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

// Lengths in points. Negative or non-finite values are refused (logged, value kept), except
// HeaderDistance, where a negative value counts as 0.
class PageSetup : public DocObject {
public:
    double LeftMargin();
    void SetLeftMargin(double points);
    double RightMargin();
    void SetRightMargin(double points);
    double TopMargin();
    void SetTopMargin(double points);
    double BottomMargin();
    void SetBottomMargin(double points);
    double HeaderDistance();
    void SetHeaderDistance(double points);
    double FooterDistance();
    void SetFooterDistance(double points);
    double PageWidth();   // A4
    double PageHeight();

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

class HeadersFooters : public DocObject {
public:
    DocBuilder::HeaderFooter *Item(int index);  // 1 (wdHeaderFooterPrimary) only

private:
    friend struct detail::DocumentData;
    HeadersFooters(detail::DocumentData *doc, bool footers);
    bool m_footers;
};

class HeaderFooter : public DocObject {
public:
    DocBuilder::Range *Range();  // the whole header or footer
    DocBuilder::PageNumbers *PageNumbers();

private:
    friend struct detail::DocumentData;
    HeaderFooter(detail::DocumentData *doc, detail::StoryData *story);
    detail::StoryData *m_story;
};

class PageNumbers : public DocObject {
public:
    // A page number (PAGE field) in a frame at the top of the header or footer, aligned
    // 0 left, 1 centre, 2 right (wdAlignPageNumber...). Adding again moves it.
    bool Add(int pageNumberAlignment = wdAlignPageNumberRight);

private:
    friend struct detail::DocumentData;
    PageNumbers(detail::DocumentData *doc, detail::StoryData *story);
    detail::StoryData *m_story;
};

class Selection : public DocObject {
public:
    DocBuilder::Range *Range();
    DocBuilder::Font *Font();
    // direction 0 (wdCollapseEnd) or 1 (wdCollapseStart); the end of a table is the start of
    // the paragraph after it.
    void Collapse(int direction = wdCollapseStart);
    // The next four work at the start of the selection and leave it collapsed after what
    // they inserted.
    void InsertNewPage();
    void TypeText(const QString &text);
    void TypeParagraph();
    void Paste(const QImage &picture);  // an inline picture, sized at the picture's resolution

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

// A place in the document: a point in a paragraph, a whole cell, header or footer, a table,
// or one inline picture.
class Range : public DocObject {
public:
    ~Range() override;
    QString Text();                      // paragraphs joined by "\r"
    void SetText(const QString &text);   // replaces what the range holds (inserts at a point)
    DocBuilder::ParagraphFormat *ParagraphFormat();
    DocBuilder::Font *Font();
    DocBuilder::InlineShapes *InlineShapes();
    void Paste(const QImage &picture);   // replaces what the range holds by the picture
    void Select();

private:
    friend struct detail::DocumentData;
    friend class Tables;
    Range(detail::DocumentData *doc, const detail::RangeSpec &spec);
    std::unique_ptr<detail::RangeSpec> m_spec;
};

class ParagraphFormat : public DocObject {
public:
    ~ParagraphFormat() override;
    int Alignment();
    void SetAlignment(int alignment);  // 0 left, 1 centre, 2 right; other values count as 0

private:
    friend struct detail::DocumentData;
    ParagraphFormat(detail::DocumentData *doc, const detail::RangeSpec &spec);
    std::unique_ptr<detail::RangeSpec> m_spec;
};

// Setting a property formats every character of the range (and the paragraph marks, so that
// text typed later in those paragraphs takes it too); a point formats its whole paragraph.
// Reading gives the first character's.
class Font : public DocObject {
public:
    ~Font() override;
    QString Name();
    void SetName(const QString &name);
    double Size();
    void SetSize(double points);            // 1 to 1638, in half points
    int Bold();
    void SetBold(int bold);                 // non-zero is on
    int Italic();
    void SetItalic(int italic);
    int StrikeThrough();
    void SetStrikeThrough(int strike);
    int Underline();
    void SetUnderline(int underline);       // 0 none, 3 double, any other value single
    DocBuilder::ColorFormat *TextColor();

private:
    friend struct detail::DocumentData;
    Font(detail::DocumentData *doc, const detail::RangeSpec &spec);
    std::unique_ptr<detail::RangeSpec> m_spec;
};

class ColorFormat : public DocObject {
public:
    ~ColorFormat() override;
    int RGB();
    void SetRGB(int rgb);  // 0x..BBGGRR

private:
    friend struct detail::DocumentData;
    ColorFormat(detail::DocumentData *doc, const detail::RangeSpec &spec);
    ColorFormat(detail::DocumentData *doc, detail::LineShape *line);
    std::unique_ptr<detail::RangeSpec> m_spec;
    detail::LineShape *m_line = nullptr;
};

class InlineShapes : public DocObject {
public:
    ~InlineShapes() override;
    int Count();
    DocBuilder::InlineShape *Item(int index);  // 1-based, in document order

private:
    friend struct detail::DocumentData;
    InlineShapes(detail::DocumentData *doc, const detail::RangeSpec &spec);
    std::unique_ptr<detail::RangeSpec> m_spec;
};

class InlineShape : public DocObject {
public:
    double Width();
    void SetWidth(double points);
    double Height();
    void SetHeight(double points);
    DocBuilder::Range *Range();  // the picture itself; its ParagraphFormat is its paragraph's

private:
    friend struct detail::DocumentData;
    InlineShape(detail::DocumentData *doc, detail::Picture *picture);
    detail::Picture *m_picture;
};

class Tables : public DocObject {
public:
    int Count();
    DocBuilder::Table *Item(int index);
    // A table of rows x columns (1 to 63 columns, 1 to 32767 rows) at a point of the body,
    // splitting its paragraph there. Cells share the text width equally; all borders single.
    DocBuilder::Table *Add(DocBuilder::Range *range, int numRows, int numColumns);

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

class Table : public DocObject {
public:
    DocBuilder::Borders *Borders();
    DocBuilder::Rows *Rows();
    DocBuilder::Cell *Cell(int row, int column);  // 1-based; after a merge, the row's n-th cell
    DocBuilder::Range *Range();

private:
    friend struct detail::DocumentData;
    Table(detail::DocumentData *doc, detail::TableData *table);
    detail::TableData *m_table;
};

class Borders : public DocObject {
public:
    int OutsideLineStyle();
    void SetOutsideLineStyle(int style);  // 0 none, any other value single
    int InsideLineStyle();
    void SetInsideLineStyle(int style);

private:
    friend struct detail::DocumentData;
    Borders(detail::DocumentData *doc, detail::TableData *table);
    detail::TableData *m_table;
};

// Position of the whole table. Setting a position makes it float; WrapAroundText false puts it
// back in the text flow (positions kept for the next float).
class Rows : public DocObject {
public:
    int WrapAroundText();
    void SetWrapAroundText(int wrap);
    int RelativeVerticalPosition();
    void SetRelativeVerticalPosition(int relativeTo);    // 0 margin, 1 page
    double VerticalPosition();
    void SetVerticalPosition(double points);
    int RelativeHorizontalPosition();
    void SetRelativeHorizontalPosition(int relativeTo);  // 0 margin, 1 page
    double HorizontalPosition();
    void SetHorizontalPosition(double points);

private:
    friend struct detail::DocumentData;
    Rows(detail::DocumentData *doc, detail::TableData *table);
    detail::TableData *m_table;
};

class Cell : public DocObject {
public:
    double Width();
    void SetWidth(double points);
    double Height();                       // the row's height; 0 until set (as high as needed)
    void SetHeight(double points);         // least height of the cell's row
    double LeftPadding();
    void SetLeftPadding(double points);    // 5.4 until set
    double RightPadding();
    void SetRightPadding(double points);
    // Merges this cell with the cells up to other, which must be in the same row; the merged
    // cell is as wide as they were together and keeps their texts.
    bool Merge(DocBuilder::Cell *mergeTo);
    DocBuilder::Range *Range();

private:
    friend struct detail::DocumentData;
    Cell(detail::DocumentData *doc, detail::CellData *cell);
    detail::CellData *m_cell;
};

class Shapes : public DocObject {
public:
    // A line between two points of the page (points from its top-left corner), anchored in the
    // selection's paragraph: 0.75 points wide, black, no arrowheads.
    DocBuilder::Shape *AddLine(double beginX, double beginY, double endX, double endY);

private:
    friend struct detail::DocumentData;
    using DocObject::DocObject;
};

class Shape : public DocObject {
public:
    DocBuilder::LineFormat *Line();

private:
    friend struct detail::DocumentData;
    Shape(detail::DocumentData *doc, detail::LineShape *line);
    detail::LineShape *m_line;
};

class LineFormat : public DocObject {
public:
    int EndArrowheadStyle();
    void SetEndArrowheadStyle(int style);  // msoArrowhead...: 1 none .. 6 oval
    DocBuilder::ColorFormat *ForeColor();
    double Weight();
    void SetWeight(double points);

private:
    friend struct detail::DocumentData;
    LineFormat(detail::DocumentData *doc, detail::LineShape *line);
    detail::LineShape *m_line;
};

// The PNG file bytes a picture was read from, kept for the .docx files written while the
// picture stays unchanged (any copy of it that was not modified since); false, and nothing
// kept, when the bytes are not a PNG of the picture's size. Any thread.
bool KeepEncodedPicture(const QImage &picture, const QByteArray &png);

} // namespace DocBuilder
