// Selection, ranges and their formats, inline pictures.
#include "documentdata.h"

#include <QDebug>

#include <cmath>

namespace DocBuilder {

using detail::argumentText;
using detail::RangeSpec;

namespace {

// The cast to uint makes a negative value print as its 32-bit pattern instead of with a minus
// sign. The width of 8 with zero fill keeps every result the same length: 255 becomes 0x000000ff.
QString colorText(int rgb)
{
    return QStringLiteral("0x%1").arg(uint(rgb), 8, 16, QLatin1Char('0'));
}

// Word's RGB value (red in the lowest byte) to a Qt colour and back.
QRgb fromWordRgb(int rgb)
{
    // Working on the unsigned value keeps the shifts free of sign bits. The top byte is dropped:
    // 0x00FF8000 gives red 0, green 0x80 and blue 0xFF, and qRgb makes the colour opaque.
    const uint v = uint(rgb);
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int toWordRgb(QRgb color)
{
    // Alpha is left out, so the result lies between 0 and 0xFFFFFF. A value with an empty top byte
    // therefore survives a round trip through fromWordRgb unchanged.
    return qRed(color) | (qGreen(color) << 8) | (qBlue(color) << 16);
}

// Wrappers keep their own spec while the document goes on changing, so callers test it again on
// each use. They do this after call() has returned true; a refused call therefore gives no warning
// from here.
bool checkRange(detail::DocumentData *doc, const RangeSpec &spec, const char *what)
{
    if (doc->isValid(spec))
        return true;
    qWarning("DocBuilder: %s on a range that no longer exists", what);
    return false;
}

// Removes the picture's run; the point where it stood.
RangeSpec removePicture(detail::DocumentData *doc, const RangeSpec &spec)
{
    // The spec must have passed checkRange first, because the result of locatePicture is not
    // tested here and the paragraph is dereferenced at once.
    RangeSpec point;
    doc->locatePicture(spec.picture, point);
    // Splitting at the offset puts a run boundary there, and the index names the run that starts
    // at it, which is the picture's. Runs before it are not removed, so the point still fits after
    // the erase.
    const int index = detail::splitRunsAt(*point.paragraph, point.offset);
    point.paragraph->runs.erase(point.paragraph->runs.begin() + index);
    return point;
}

// The point where new contents replace what the range holds; false for a table.
bool replacementPoint(detail::DocumentData *doc, const RangeSpec &spec, RangeSpec &point)
{
    // A point holds nothing to remove and is used as it is. Story and picture ranges are emptied
    // first, so on true the old contents are already gone and the caller must insert straight
    // away.
    switch (spec.kind) {
    case RangeSpec::Point:
        point = spec;
        return true;
    case RangeSpec::Story:
        point = doc->clearRange(spec);
        return true;
    case RangeSpec::Picture:
        point = removePicture(doc, spec);
        return true;
    case RangeSpec::Table:
        break;
    }
    // Nothing has been changed when this is reached, and point keeps the value the caller gave it.
    qWarning("DocBuilder: the contents of a table range cannot be replaced");
    return false;
}

} // namespace

// ---- Selection ----------------------------------------------------------------------------

Range *Selection::Range()
{
    if (!m_doc->call("Selection", "Range", DocCall::Get) || !checkRange(m_doc, m_doc->selection, "Selection.Range"))
        return nullptr;
    // The name is qualified because inside the class plain Range means this method. The new object
    // stores its own copy of the spec, so moving the selection later does not move it.
    return m_doc->hand<DocBuilder::Range>(m_doc->selection);
}

Font *Selection::Font()
{
    if (!m_doc->call("Selection", "Font", DocCall::Get) || !checkRange(m_doc, m_doc->selection, "Selection.Font"))
        return nullptr;
    return m_doc->hand<DocBuilder::Font>(m_doc->selection);
}

void Selection::Collapse(int direction)
{
    // The direction is passed on unchecked; collapsed() decides what it means. On a refused call
    // or a lost range the selection stays where it was.
    if (m_doc->call("Selection", "Collapse", DocCall::Invoke, {argumentText(direction)})
        && checkRange(m_doc, m_doc->selection, "Selection.Collapse"))
        m_doc->selection = m_doc->collapsed(m_doc->selection, direction);
}

void Selection::InsertNewPage()
{
    if (!m_doc->call("Selection", "InsertNewPage", DocCall::Invoke)
        || !checkRange(m_doc, m_doc->selection, "Selection.InsertNewPage"))
        return;
    // Only the start of the selection matters. What is selected is not deleted, and the break goes
    // in front of it.
    const RangeSpec point = m_doc->collapsed(m_doc->selection, wdCollapseStart);
    // Headers, footers and other stories outside the body are turned down before anything is
    // inserted, so the selection is still unchanged on this return.
    if (point.story->kind != detail::StoryData::Body) {
        qWarning("DocBuilder: a new page can only start in the body");
        return;
    }
    // The selection moves to the place insertPageBreak returns, and the next typing call carries
    // on from there.
    m_doc->selection = m_doc->insertPageBreak(point);
}

// Inserts at the start of the selection and keeps the selected contents, unlike Range::SetText,
// which clears them first. The returned spec becomes the selection, which is what lets a series of
// TypeText, TypeParagraph and Paste calls build on one another.
void Selection::TypeText(const QString &text)
{
    if (m_doc->call("Selection", "TypeText", DocCall::Invoke, {argumentText(text)})
        && checkRange(m_doc, m_doc->selection, "Selection.TypeText"))
        m_doc->selection = m_doc->insertText(m_doc->collapsed(m_doc->selection, wdCollapseStart), text);
}

void Selection::TypeParagraph()
{
    if (m_doc->call("Selection", "TypeParagraph", DocCall::Invoke)
        && checkRange(m_doc, m_doc->selection, "Selection.TypeParagraph"))
        m_doc->selection = m_doc->insertParagraphBreak(m_doc->collapsed(m_doc->selection, wdCollapseStart));
}

void Selection::Paste(const QImage &picture)
{
    if (!m_doc->call("Selection", "Paste", DocCall::Invoke, {argumentText(picture)})
        || !checkRange(m_doc, m_doc->selection, "Selection.Paste"))
        return;
    // The null test follows call(), so an empty image is still passed to it, but neither the
    // document nor the selection changes.
    if (picture.isNull()) {
        qWarning("DocBuilder: nothing to paste");
        return;
    }
    m_doc->selection = m_doc->insertPicture(m_doc->collapsed(m_doc->selection, wdCollapseStart), picture);
}

// ---- Range --------------------------------------------------------------------------------

Range::Range(detail::DocumentData *doc, const RangeSpec &spec) : DocObject(doc), m_spec(new RangeSpec(spec)) {}

Range::~Range() = default;

QString Range::Text()
{
    // A refused call and a lost range both give a null string, which a caller cannot tell from a
    // range without text by isEmpty().
    if (!m_doc->call("Range", "Text", DocCall::Get) || !checkRange(m_doc, *m_spec, "Range.Text"))
        return QString();
    return m_doc->textOf(*m_spec);
}

void Range::SetText(const QString &text)
{
    if (!m_doc->call("Range", "Text", DocCall::Set, {argumentText(text)}) || !checkRange(m_doc, *m_spec, "Range.Text"))
        return;
    RangeSpec point;
    // Old contents go first and the new text lands where they stood. m_spec is not updated
    // afterwards: a story range still names its story, and a picture range still names the picture
    // that was taken out.
    if (replacementPoint(m_doc, *m_spec, point))
        m_doc->insertText(point, text);
}

ParagraphFormat *Range::ParagraphFormat()
{
    if (!m_doc->call("Range", "ParagraphFormat", DocCall::Get) || !checkRange(m_doc, *m_spec, "Range.ParagraphFormat"))
        return nullptr;
    return m_doc->hand<DocBuilder::ParagraphFormat>(*m_spec);
}

Font *Range::Font()
{
    if (!m_doc->call("Range", "Font", DocCall::Get) || !checkRange(m_doc, *m_spec, "Range.Font"))
        return nullptr;
    return m_doc->hand<DocBuilder::Font>(*m_spec);
}

InlineShapes *Range::InlineShapes()
{
    if (!m_doc->call("Range", "InlineShapes", DocCall::Get) || !checkRange(m_doc, *m_spec, "Range.InlineShapes"))
        return nullptr;
    return m_doc->hand<DocBuilder::InlineShapes>(*m_spec);
}

void Range::Paste(const QImage &picture)
{
    if (!m_doc->call("Range", "Paste", DocCall::Invoke, {argumentText(picture)})
        || !checkRange(m_doc, *m_spec, "Range.Paste"))
        return;
    // This must come before replacementPoint, which already deletes. With the order reversed,
    // pasting an empty image would wipe the range and put nothing in its place.
    if (picture.isNull()) {
        qWarning("DocBuilder: nothing to paste");
        return;
    }
    RangeSpec point;
    if (replacementPoint(m_doc, *m_spec, point))
        m_doc->insertPicture(point, picture);
}

void Range::Select()
{
    // Copies the spec into the document's one selection, so later Selection calls work on this
    // range. The two are separate from then on.
    if (m_doc->call("Range", "Select", DocCall::Invoke) && checkRange(m_doc, *m_spec, "Range.Select"))
        m_doc->selection = *m_spec;
}

// ---- ParagraphFormat ----------------------------------------------------------------------

ParagraphFormat::ParagraphFormat(detail::DocumentData *doc, const RangeSpec &spec)
    : DocObject(doc), m_spec(new RangeSpec(spec))
{
}

ParagraphFormat::~ParagraphFormat() = default;

int ParagraphFormat::Alignment()
{
    if (!m_doc->call("ParagraphFormat", "Alignment", DocCall::Get) || !checkRange(m_doc, *m_spec, "ParagraphFormat"))
        return 0;
    // The first paragraph answers for the whole range, even when later ones are aligned
    // differently. A range without paragraphs reports 0, the same as a refused call.
    const auto paragraphs = m_doc->paragraphsOf(*m_spec);
    return paragraphs.empty() ? 0 : paragraphs.front()->alignment;
}

void ParagraphFormat::SetAlignment(int alignment)
{
    if (!m_doc->call("ParagraphFormat", "Alignment", DocCall::Set, {argumentText(alignment)})
        || !checkRange(m_doc, *m_spec, "ParagraphFormat"))
        return;
    // Values outside 0 to 2 fall back to 0, so 2 is stored as 2 but 3 and -1 become 0. call() has
    // received the number as the caller gave it.
    const int value = alignment >= 0 && alignment <= 2 ? alignment : 0;
    for (detail::Paragraph *paragraph : m_doc->paragraphsOf(*m_spec))
        paragraph->alignment = value;
}

// ---- Font ---------------------------------------------------------------------------------

Font::Font(detail::DocumentData *doc, const RangeSpec &spec) : DocObject(doc), m_spec(new RangeSpec(spec)) {}

Font::~Font() = default;

namespace {

// Formats whole paragraphs: each run and also the paragraph mark. The mark matters for an empty
// paragraph, which has no runs and would otherwise lose the setting.
template <class Apply>
void formatRange(detail::DocumentData *doc, const RangeSpec &spec, Apply apply)
{
    for (detail::Paragraph *paragraph : doc->paragraphsOf(spec)) {
        apply(paragraph->mark);
        for (detail::Run &run : paragraph->runs)
            apply(run.format);
    }
}

// Getters see the format at offset 0 of the first paragraph, so mixed formatting further on is not
// reported. Without paragraphs the defaults of CharFormat are returned.
detail::CharFormat firstFormat(detail::DocumentData *doc, const RangeSpec &spec)
{
    const auto paragraphs = doc->paragraphsOf(spec);
    if (paragraphs.empty())
        return detail::CharFormat();
    return detail::formatAt(*paragraphs.front(), 0);
}

} // namespace

// The expression is evaluated with a local f holding the range's first format. The braces in the
// early return yield an empty string or zero, depending on the getter it is used in.
#define DOCBUILDER_FONT_GET(member, expression)                                                        \
    if (!m_doc->call("Font", member, DocCall::Get) || !checkRange(m_doc, *m_spec, "Font"))             \
        return {};                                                                                     \
    const detail::CharFormat f = firstFormat(m_doc, *m_spec);                                          \
    return expression;

// The statement runs once for each mark and run, with f as the format to change. It can use the
// setter's locals, so call() gets the raw argument while the document gets the adjusted value.
#define DOCBUILDER_FONT_SET(member, argument, statement)                                               \
    if (!m_doc->call("Font", member, DocCall::Set, {argumentText(argument)}) || !checkRange(m_doc, *m_spec, "Font")) \
        return;                                                                                        \
    formatRange(m_doc, *m_spec, [&](detail::CharFormat &f) { statement; });

QString Font::Name() { DOCBUILDER_FONT_GET("Name", f.name) }
double Font::Size() { DOCBUILDER_FONT_GET("Size", f.size) }
// Flags are reported as 1 or 0, while the setters below take any nonzero number as on. Setting -1
// therefore reads back as 1.
int Font::Bold() { DOCBUILDER_FONT_GET("Bold", f.bold ? 1 : 0) }
int Font::Italic() { DOCBUILDER_FONT_GET("Italic", f.italic ? 1 : 0) }
int Font::StrikeThrough() { DOCBUILDER_FONT_GET("StrikeThrough", f.strike ? 1 : 0) }
int Font::Underline() { DOCBUILDER_FONT_GET("Underline", f.underline) }

void Font::SetName(const QString &name)
{
    // simplified() trims the ends and shrinks inner white space, so two names differing only in
    // spacing are stored alike. A name made of spaces ends up empty and is refused.
    const QString clean = detail::cleanText(name).simplified();
    if (clean.isEmpty()) {
        // The refusal returns before the macro, so call() is made here to keep refused values
        // passing through it like accepted ones.
        m_doc->call("Font", "Name", DocCall::Set, {argumentText(name)});
        qWarning("DocBuilder: empty font name refused");
        return;
    }
    DOCBUILDER_FONT_SET("Name", name, f.name = clean)
}

void Font::SetSize(double points)
{
    // Tested before clamping, which would hide such input: NaN would come out as 1 and positive
    // infinity as 1638.
    if (!std::isfinite(points)) {
        m_doc->call("Font", "Size", DocCall::Set, {argumentText(points)});
        qWarning("DocBuilder: font size refused");
        return;
    }
    // Clamped to 1 to 1638, then rounded to the nearest half point. For 10.3, doubling gives 20.6,
    // rounding 21 and halving 10.5; 0 becomes 1.
    const double size = std::round(std::min(1638.0, std::max(1.0, points)) * 2) / 2;
    DOCBUILDER_FONT_SET("Size", points, f.size = size)
}

void Font::SetBold(int bold) { DOCBUILDER_FONT_SET("Bold", bold, f.bold = bold != 0) }
void Font::SetItalic(int italic) { DOCBUILDER_FONT_SET("Italic", italic, f.italic = italic != 0) }
void Font::SetStrikeThrough(int strike) { DOCBUILDER_FONT_SET("StrikeThrough", strike, f.strike = strike != 0) }

void Font::SetUnderline(int underline)
{
    // Only three values are ever stored: 0 for none, 3 for double and 1 for any other style.
    // Underline() returns these and not the number that was passed in.
    const int value = underline == 0 ? 0 : (underline == wdUnderlineDouble ? 3 : 1);
    DOCBUILDER_FONT_SET("Underline", underline, f.underline = value)
}

#undef DOCBUILDER_FONT_GET
#undef DOCBUILDER_FONT_SET

ColorFormat *Font::TextColor()
{
    if (!m_doc->call("Font", "TextColor", DocCall::Get) || !checkRange(m_doc, *m_spec, "Font"))
        return nullptr;
    return m_doc->hand<ColorFormat>(*m_spec);
}

// ---- ColorFormat --------------------------------------------------------------------------

ColorFormat::ColorFormat(detail::DocumentData *doc, const RangeSpec &spec)
    : DocObject(doc), m_spec(new RangeSpec(spec))
{
}

// This form colours a line shape and sets no range spec, which is why RGB and SetRGB must look at
// m_line before they touch m_spec.
ColorFormat::ColorFormat(detail::DocumentData *doc, detail::LineShape *line) : DocObject(doc), m_line(line) {}

ColorFormat::~ColorFormat() = default;

int ColorFormat::RGB()
{
    if (!m_doc->call("ColorFormat", "RGB", DocCall::Get))
        return 0;
    if (m_line)
        return toWordRgb(m_line->color);
    return checkRange(m_doc, *m_spec, "ColorFormat") ? toWordRgb(firstFormat(m_doc, *m_spec).color) : 0;
}

void ColorFormat::SetRGB(int rgb)
{
    if (!m_doc->call("ColorFormat", "RGB", DocCall::Set, {colorText(rgb)}))
        return;
    // Converted once for both targets. A line takes the colour directly; a range is checked first
    // and then has its runs and marks recoloured.
    const QRgb color = fromWordRgb(rgb);
    if (m_line)
        m_line->color = color;
    else if (checkRange(m_doc, *m_spec, "ColorFormat"))
        formatRange(m_doc, *m_spec, [color](detail::CharFormat &f) { f.color = color; });
}

// ---- InlineShapes -------------------------------------------------------------------------

InlineShapes::InlineShapes(detail::DocumentData *doc, const RangeSpec &spec)
    : DocObject(doc), m_spec(new RangeSpec(spec))
{
}

InlineShapes::~InlineShapes() = default;

int InlineShapes::Count()
{
    if (!m_doc->call("InlineShapes", "Count", DocCall::Get) || !checkRange(m_doc, *m_spec, "InlineShapes"))
        return 0;
    return int(m_doc->picturesOf(*m_spec).size());
}

InlineShape *InlineShapes::Item(int index)
{
    if (!m_doc->call("InlineShapes", "Item", DocCall::Invoke, {argumentText(index)})
        || !checkRange(m_doc, *m_spec, "InlineShapes"))
        return nullptr;
    // The list is collected anew on each call, so the numbering follows the document: removing the
    // first picture makes the former second one Item(1).
    const auto pictures = m_doc->picturesOf(*m_spec);
    // Counting starts at 1. With three pictures 1 to 3 are accepted and 0 and 4 refused; Item(1)
    // is element 0 of the list.
    if (index < 1 || index > int(pictures.size())) {
        qWarning("DocBuilder: InlineShapes.Item(%d) does not exist", index);
        return nullptr;
    }
    return m_doc->hand<InlineShape>(pictures[size_t(index - 1)]);
}

// ---- InlineShape --------------------------------------------------------------------------

InlineShape::InlineShape(detail::DocumentData *doc, detail::Picture *picture) : DocObject(doc), m_picture(picture) {}

namespace {

// Writes target only when the value is accepted, so a refused length leaves the old one. Width and
// height are set separately, and changing one does not scale the other.
void setPictureLength(detail::DocumentData *doc, const char *member, double points, double &target)
{
    if (!doc->call("InlineShape", member, DocCall::Set, {argumentText(points)}))
        return;
    // NaN makes both comparisons false, hence the separate finite test. The upper limit itself is
    // allowed: 1584 passes, 1584.5 and 0 do not.
    if (!std::isfinite(points) || points <= 0 || points > 1584) {
        qWarning("DocBuilder: InlineShape.%s %g refused", member, points);
        return;
    }
    target = points;
}

} // namespace

double InlineShape::Width()
{
    return m_doc->read("InlineShape", "Width", m_picture->width);
}

void InlineShape::SetWidth(double points)
{
    setPictureLength(m_doc, "Width", points, m_picture->width);
}

double InlineShape::Height()
{
    return m_doc->read("InlineShape", "Height", m_picture->height);
}

void InlineShape::SetHeight(double points)
{
    setPictureLength(m_doc, "Height", points, m_picture->height);
}

Range *InlineShape::Range()
{
    if (!m_doc->call("InlineShape", "Range", DocCall::Get))
        return nullptr;
    RangeSpec spec;
    // The picture may have been taken out since this object was handed over, for example by
    // SetText on its range, so its place is looked up each time.
    if (!m_doc->locatePicture(m_picture, spec)) {
        qWarning("DocBuilder: the picture is no longer in the document");
        return nullptr;
    }
    // Set after the lookup so that the range stands for the picture itself and not just its
    // position. Replacing its contents then goes through removePicture.
    spec.kind = RangeSpec::Picture;
    spec.picture = m_picture;
    return m_doc->hand<DocBuilder::Range>(spec);
}

} // namespace DocBuilder
