// Lines drawn on the page.
#include "documentdata.h"

#include <QDebug>

#include <cmath>

namespace DocBuilder {

using detail::argumentText;

// Coordinates are stored as given. The call is reported before the points are checked, so a
// refused line still passes through m_doc->call.
Shape *Shapes::AddLine(double beginX, double beginY, double endX, double endY)
{
    if (!m_doc->call("Shapes", "AddLine", DocCall::Invoke,
                     {argumentText(beginX), argumentText(beginY), argumentText(endX), argumentText(endY)}))
        return nullptr;
    if (!std::isfinite(beginX) || !std::isfinite(beginY) || !std::isfinite(endX) || !std::isfinite(endY)) {
        qWarning("DocBuilder: Shapes.AddLine needs finite points");
        return nullptr;
    }
    // Anchored in the body paragraph of the selection's start; a selection elsewhere anchors in
    // the body's last paragraph.
    detail::RangeSpec point = m_doc->isValid(m_doc->selection) ? m_doc->collapsed(m_doc->selection, wdCollapseStart)
                                                               : detail::RangeSpec();
    // An invalid selection leaves point without a story and so takes the fallback too. The
    // fallback needs at least one paragraph in the body.
    detail::Paragraph *anchor = point.story && point.story->kind == detail::StoryData::Body
                                    ? point.paragraph
                                    : m_doc->body.paragraphs().back();
    detail::LineShape *line = m_doc->newLine();
    line->begin = QPointF(beginX, beginY);
    line->end = QPointF(endX, endY);
    // The paragraph and the Shape handed out share this one line by plain pointer, so later
    // changes through the Shape show in the paragraph's line.
    anchor->lines.push_back(line);
    return m_doc->hand<Shape>(line);
}

Shape::Shape(detail::DocumentData *doc, detail::LineShape *line) : DocObject(doc), m_line(line) {}

// The LineFormat gets the same m_line and no copy: a weight set through it changes the line that
// AddLine anchored.
LineFormat *Shape::Line()
{
    if (!m_doc->call("Shape", "Line", DocCall::Get))
        return nullptr;
    return m_doc->hand<LineFormat>(m_line);
}

LineFormat::LineFormat(detail::DocumentData *doc, detail::LineShape *line) : DocObject(doc), m_line(line) {}

int LineFormat::EndArrowheadStyle()
{
    return m_doc->read("LineFormat", "EndArrowheadStyle", m_line->endArrowhead);
}

// A style outside the range from msoArrowheadNone to msoArrowheadOval, both ends included, leaves
// the old one in place.
void LineFormat::SetEndArrowheadStyle(int style)
{
    if (!m_doc->call("LineFormat", "EndArrowheadStyle", DocCall::Set, {argumentText(style)}))
        return;
    if (style < msoArrowheadNone || style > msoArrowheadOval) {
        qWarning("DocBuilder: arrowhead style %d is not supported", style);
        return;
    }
    m_line->endArrowhead = style;
}

ColorFormat *LineFormat::ForeColor()
{
    if (!m_doc->call("LineFormat", "ForeColor", DocCall::Get))
        return nullptr;
    // Colour is reached through the line itself, so this object too is handed m_line.
    return m_doc->hand<ColorFormat>(m_line);
}

double LineFormat::Weight()
{
    return m_doc->read("LineFormat", "Weight", m_line->weight);
}

void LineFormat::SetWeight(double points)
{
    if (!m_doc->call("LineFormat", "Weight", DocCall::Set, {argumentText(points)}))
        return;
    // The finite test is needed because NaN compares false with both limits and would pass them.
    // Zero is refused, 0.75 and 1584 are accepted, and a refused weight keeps the old one.
    if (!std::isfinite(points) || points <= 0 || points > 1584) {
        qWarning("DocBuilder: line weight %g refused", points);
        return;
    }
    m_line->weight = points;
}

} // namespace DocBuilder
