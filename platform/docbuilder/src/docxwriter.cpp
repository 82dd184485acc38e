#include "docxwriter.h"

#include "cellfit.h"
#include "docxpackage.h"
#include "documentdata.h"
#include "safesave.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <set>

namespace DocBuilder::detail {

namespace {

const char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kR[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kWp[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const char kA[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char kPic[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
const char kWps[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
const char kRelationshipType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char kPackageRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";

// The default left and right cell margin of tables (5.4 points).
constexpr int kCellMarginTwips = 108;

// A4 as Word writes it.
constexpr int kPageWidthTwips = 11906;
constexpr int kPageHeightTwips = 16838;

int twips(double points)
{
    return int(std::lround(points * 20));
}

qint64 emu(double points)
{
    return std::llround(points * 12700);
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString hexColor(QRgb color)
{
    return QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The pictures of the package, one media file per distinct image.
struct Media {
    struct Entry {
        QImage image;
        QString name;
    };
    std::vector<Entry> entries;
    QHash<qint64, int> byImage;

    QString nameFor(const QImage &image)
    {
        const auto found = byImage.constFind(image.cacheKey());
        if (found != byImage.constEnd())
            return entries[size_t(*found)].name;
        const QString name = QStringLiteral("image%1.png").arg(entries.size() + 1);
        byImage.insert(image.cacheKey(), int(entries.size()));
        entries.push_back({image, name});
        return name;
    }
};

// The relationships of one part.
struct Relationships {
    struct Entry {
        QString id;
        QString type;
        QString target;
    };
    std::vector<Entry> entries;

    QString add(const QString &type, const QString &target)
    {
        for (const Entry &entry : entries)
            if (entry.type == type && entry.target == target)
                return entry.id;
        const QString id = QStringLiteral("rId%1").arg(entries.size() + 1);
        entries.push_back({id, type, target});
        return id;
    }

    QByteArray xml() const
    {
        QByteArray data;
        QXmlStreamWriter x(&data);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeStartElement(QStringLiteral("Relationships"));
        x.writeDefaultNamespace(QString::fromLatin1(kPackageRelationships));
        for (const Entry &entry : entries) {
            x.writeStartElement(QStringLiteral("Relationship"));
            x.writeAttribute(QStringLiteral("Id"), entry.id);
            x.writeAttribute(QStringLiteral("Type"), entry.type);
            x.writeAttribute(QStringLiteral("Target"), entry.target);
            x.writeEndElement();
        }
        x.writeEndDocument();
        return data;
    }
};

QString relationshipType(const char *name)
{
    return QString::fromLatin1(kRelationshipType) + QString::fromLatin1(name);
}

// Writes one part (document, header or footer) of WordprocessingML.
class PartWriter {
public:
    PartWriter(const DocumentData &doc, Media &media, Relationships &relationships, int &drawingId)
        : m_doc(doc), m_media(media), m_relationships(relationships), m_drawingId(drawingId), m_x(&m_data)
    {
    }

    QByteArray document();
    QByteArray headerFooter(const StoryData &story, const char *root);

private:
    void startRoot(const char *root);
    void writeStory(const StoryData &story);
    void writeParagraph(const Paragraph &paragraph, bool body);
    void writeSpacer(bool pageBreakBefore);
    void writeSpacing(bool tiny);
    void writeRunProperties(const CharFormat &format);
    void writeRun(const Run &run);
    void writePageNumber(const StoryData &story);
    void writeTable(const TableData &table);
    void writePicture(const Picture &picture);
    void writeLine(const LineShape &line);
    void writeGeometry(const char *preset, const QString &cx, const QString &cy, bool flipH, bool flipV);
    void element(const char *name, std::initializer_list<std::pair<const char *, QString>> attributes);

    const DocumentData &m_doc;
    Media &m_media;
    Relationships &m_relationships;
    int &m_drawingId;
    QByteArray m_data;
    QXmlStreamWriter m_x;
    double m_textScale = 1;  // of the cell being written
};

void PartWriter::element(const char *name, std::initializer_list<std::pair<const char *, QString>> attributes)
{
    m_x.writeStartElement(QString::fromLatin1(name));
    for (const auto &attribute : attributes)
        m_x.writeAttribute(QString::fromLatin1(attribute.first), attribute.second);
    m_x.writeEndElement();
}

void PartWriter::startRoot(const char *root)
{
    m_x.writeStartDocument(QStringLiteral("1.0"), true);
    m_x.writeStartElement(QString::fromLatin1(root));
    m_x.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(kW));
    m_x.writeAttribute(QStringLiteral("xmlns:r"), QString::fromLatin1(kR));
    m_x.writeAttribute(QStringLiteral("xmlns:wp"), QString::fromLatin1(kWp));
    m_x.writeAttribute(QStringLiteral("xmlns:a"), QString::fromLatin1(kA));
    m_x.writeAttribute(QStringLiteral("xmlns:pic"), QString::fromLatin1(kPic));
    m_x.writeAttribute(QStringLiteral("xmlns:wps"), QString::fromLatin1(kWps));
}

QByteArray PartWriter::document()
{
    startRoot("w:document");
    m_x.writeStartElement(QStringLiteral("w:body"));
    writeStory(m_doc.body);

    const PageSetupData &page = m_doc.page;
    m_x.writeStartElement(QStringLiteral("w:sectPr"));
    const QString type = QStringLiteral("default");
    auto hasContents = [](const StoryData &story) {
        if (story.pageNumberAlignment >= 0)
            return true;
        for (const Paragraph *paragraph : story.paragraphs())
            if (paragraph->hasContent())
                return true;
        return false;
    };
    if (hasContents(m_doc.header))
        element("w:headerReference",
                {{"w:type", type}, {"r:id", m_relationships.add(relationshipType("header"), QStringLiteral("header1.xml"))}});
    if (hasContents(m_doc.footer))
        element("w:footerReference",
                {{"w:type", type}, {"r:id", m_relationships.add(relationshipType("footer"), QStringLiteral("footer1.xml"))}});
    element("w:pgSz", {{"w:w", number(kPageWidthTwips)}, {"w:h", number(kPageHeightTwips)}});
    element("w:pgMar", {{"w:top", number(twips(page.topMargin))},
                        {"w:right", number(twips(page.rightMargin))},
                        {"w:bottom", number(twips(page.bottomMargin))},
                        {"w:left", number(twips(page.leftMargin))},
                        {"w:header", number(twips(page.headerDistance))},
                        {"w:footer", number(twips(page.footerDistance))},
                        {"w:gutter", QStringLiteral("0")}});
    m_x.writeEndElement();  // sectPr
    m_x.writeEndElement();  // body
    m_x.writeEndDocument();
    return m_data;
}

QByteArray PartWriter::headerFooter(const StoryData &story, const char *root)
{
    startRoot(root);
    writePageNumber(story);
    writeStory(story);
    m_x.writeEndDocument();
    return m_data;
}

void PartWriter::writeStory(const StoryData &story)
{
    const bool body = story.kind == StoryData::Body;
    for (size_t i = 0; i < story.blocks.size(); ++i) {
        const Block &block = story.blocks[i];
        if (block.table) {
            writeTable(*block.table);
            // Two tables in a row would become one: a paragraph keeps them apart.
            if (i + 1 < story.blocks.size() && story.blocks[i + 1].table)
                writeSpacer(false);
            continue;
        }
        writeParagraph(*block.paragraph, body);
        // A page break becomes a paragraph of its own that starts the next page, so that
        // the tables after it are anchored there.
        if (block.paragraph->endsPage())
            writeSpacer(true);
    }
}

void PartWriter::writeSpacing(bool tiny)
{
    if (!tiny)
        return;
    // An empty body paragraph takes no room, and sits in the left margin so that no floating
    // table pushes it down.
    const PageSetupData &page = m_doc.page;
    element("w:spacing", {{"w:before", QStringLiteral("0")},
                          {"w:after", QStringLiteral("0")},
                          {"w:line", QStringLiteral("20")},
                          {"w:lineRule", QStringLiteral("exact")}});
    element("w:ind", {{"w:left", number(-twips(page.leftMargin))},
                      {"w:right", number(twips(page.width - page.rightMargin - 5))}});
}

void PartWriter::writeSpacer(bool pageBreakBefore)
{
    m_x.writeStartElement(QStringLiteral("w:p"));
    m_x.writeStartElement(QStringLiteral("w:pPr"));
    if (pageBreakBefore)
        element("w:pageBreakBefore", {});
    writeSpacing(true);
    m_x.writeStartElement(QStringLiteral("w:rPr"));
    element("w:sz", {{"w:val", QStringLiteral("2")}});
    m_x.writeEndElement();
    m_x.writeEndElement();  // pPr
    m_x.writeEndElement();  // p
}

void PartWriter::writeParagraph(const Paragraph &paragraph, bool body)
{
    const bool tiny = body && !paragraph.hasContent();
    m_x.writeStartElement(QStringLiteral("w:p"));
    m_x.writeStartElement(QStringLiteral("w:pPr"));
    writeSpacing(tiny);
    static const char *const alignments[] = {"left", "center", "right"};
    if (paragraph.alignment > 0 && paragraph.alignment <= 2)
        element("w:jc", {{"w:val", QString::fromLatin1(alignments[paragraph.alignment])}});
    if (tiny) {
        m_x.writeStartElement(QStringLiteral("w:rPr"));
        element("w:sz", {{"w:val", QStringLiteral("2")}});
        m_x.writeEndElement();
    } else {
        writeRunProperties(paragraph.mark);
    }
    m_x.writeEndElement();  // pPr
    for (const LineShape *line : paragraph.lines)
        writeLine(*line);
    for (const Run &run : paragraph.runs)
        writeRun(run);
    m_x.writeEndElement();  // p
}

void PartWriter::writeRunProperties(const CharFormat &format)
{
    m_x.writeStartElement(QStringLiteral("w:rPr"));
    element("w:rFonts",
            {{"w:ascii", format.name}, {"w:hAnsi", format.name}, {"w:eastAsia", format.name}, {"w:cs", format.name}});
    if (format.bold) {
        element("w:b", {});
        element("w:bCs", {});
    }
    if (format.italic) {
        element("w:i", {});
        element("w:iCs", {});
    }
    if (format.strike)
        element("w:strike", {});
    element("w:color", {{"w:val", hexColor(format.color)}});
    const QString halfPoints = number(std::lround(fittedSize(format.size, m_textScale) * 2));
    element("w:sz", {{"w:val", halfPoints}});
    element("w:szCs", {{"w:val", halfPoints}});
    if (format.underline)
        element("w:u", {{"w:val", format.underline == 3 ? QStringLiteral("double") : QStringLiteral("single")}});
    m_x.writeEndElement();
}

void PartWriter::writeRun(const Run &run)
{
    if (run.kind == RunKind::PageBreak || (run.kind == RunKind::Text && run.text.isEmpty()))
        return;
    m_x.writeStartElement(QStringLiteral("w:r"));
    writeRunProperties(run.format);
    switch (run.kind) {
    case RunKind::Text:
        m_x.writeStartElement(QStringLiteral("w:t"));
        m_x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_x.writeCharacters(run.text);
        m_x.writeEndElement();
        break;
    case RunKind::Tab:
        element("w:tab", {});
        break;
    case RunKind::LineBreak:
        element("w:br", {});
        break;
    case RunKind::Picture:
        writePicture(*run.picture);
        break;
    case RunKind::PageBreak:
        break;
    }
    m_x.writeEndElement();
}

void PartWriter::writePageNumber(const StoryData &story)
{
    if (story.pageNumberAlignment < 0)
        return;
    static const char *const alignments[] = {"left", "center", "right"};
    const QString align = QString::fromLatin1(alignments[story.pageNumberAlignment]);
    const std::vector<Paragraph *> paragraphs = story.paragraphs();
    const CharFormat format = paragraphs.empty() ? CharFormat() : paragraphs.front()->mark;

    // Word's page number: a PAGE field in a frame at the top of the story.
    m_x.writeStartElement(QStringLiteral("w:p"));
    m_x.writeStartElement(QStringLiteral("w:pPr"));
    element("w:framePr", {{"w:wrap", QStringLiteral("around")},
                          {"w:vAnchor", QStringLiteral("text")},
                          {"w:hAnchor", QStringLiteral("margin")},
                          {"w:xAlign", align},
                          {"w:y", QStringLiteral("1")}});
    element("w:jc", {{"w:val", align}});
    writeRunProperties(format);
    m_x.writeEndElement();  // pPr
    auto fieldChar = [&](const char *type) {
        m_x.writeStartElement(QStringLiteral("w:r"));
        writeRunProperties(format);
        element("w:fldChar", {{"w:fldCharType", QString::fromLatin1(type)}});
        m_x.writeEndElement();
    };
    fieldChar("begin");
    m_x.writeStartElement(QStringLiteral("w:r"));
    writeRunProperties(format);
    m_x.writeStartElement(QStringLiteral("w:instrText"));
    m_x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    m_x.writeCharacters(QStringLiteral(" PAGE "));
    m_x.writeEndElement();
    m_x.writeEndElement();
    fieldChar("separate");
    m_x.writeStartElement(QStringLiteral("w:r"));
    writeRunProperties(format);
    m_x.writeTextElement(QStringLiteral("w:t"), QStringLiteral("1"));
    m_x.writeEndElement();
    fieldChar("end");
    m_x.writeEndElement();  // p
}

void PartWriter::writeTable(const TableData &table)
{
    const PageSetupData &page = m_doc.page;
    // Column boundaries of every row, in twips from the table's left edge.
    std::set<int> boundaries;
    std::vector<std::vector<int>> rowEdges;
    for (const RowData &row : table.rows) {
        std::vector<int> edges;
        double sum = 0;
        for (const CellData *cell : row.cells) {
            sum += cell->width;
            edges.push_back(twips(sum));
            boundaries.insert(twips(sum));
        }
        rowEdges.push_back(edges);
    }
    const std::vector<int> grid(boundaries.begin(), boundaries.end());

    m_x.writeStartElement(QStringLiteral("w:tbl"));
    m_x.writeStartElement(QStringLiteral("w:tblPr"));
    if (table.floating) {
        const double x = table.horizontalPosition;
        double y = table.verticalPosition;
        QString vertical = table.relativeVertical == 1 ? QStringLiteral("page") : QStringLiteral("margin");
        // Some readers keep a page-anchored table in the lower half of the page in the text
        // flow; the same place measured from the top margin is read everywhere.
        if (table.relativeVertical == 1 && y > page.height / 2) {
            vertical = QStringLiteral("margin");
            y -= page.topMargin;
        }
        element("w:tblpPr", {{"w:leftFromText", QStringLiteral("0")},
                             {"w:rightFromText", QStringLiteral("0")},
                             {"w:topFromText", QStringLiteral("0")},
                             {"w:bottomFromText", QStringLiteral("0")},
                             {"w:vertAnchor", vertical},
                             {"w:horzAnchor", table.relativeHorizontal == 1 ? QStringLiteral("page") : QStringLiteral("margin")},
                             // Readers place the first cell's text, not the border, at tblpX.
                             {"w:tblpX", number(twips(x) + kCellMarginTwips)},
                             {"w:tblpY", number(twips(y))}});
        element("w:tblOverlap", {{"w:val", QStringLiteral("overlap")}});
    }
    element("w:tblW", {{"w:w", number(grid.empty() ? 0 : grid.back())}, {"w:type", QStringLiteral("dxa")}});
    m_x.writeStartElement(QStringLiteral("w:tblBorders"));
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        const bool inside = side[2] == 'i';
        const bool on = (inside ? table.insideLineStyle : table.outsideLineStyle) != 0;
        if (on)
            element(side, {{"w:val", QStringLiteral("single")},
                           {"w:sz", QStringLiteral("4")},
                           {"w:space", QStringLiteral("0")},
                           {"w:color", QStringLiteral("000000")}});
        else
            element(side, {{"w:val", QStringLiteral("nil")}});
    }
    m_x.writeEndElement();  // tblBorders
    element("w:tblLayout", {{"w:type", QStringLiteral("fixed")}});
    m_x.writeEndElement();  // tblPr

    m_x.writeStartElement(QStringLiteral("w:tblGrid"));
    int previous = 0;
    for (int edge : grid) {
        element("w:gridCol", {{"w:w", number(edge - previous)}});
        previous = edge;
    }
    m_x.writeEndElement();

    for (size_t r = 0; r < table.rows.size(); ++r) {
        const RowData &row = table.rows[r];
        m_x.writeStartElement(QStringLiteral("w:tr"));
        if (row.height > 0) {
            m_x.writeStartElement(QStringLiteral("w:trPr"));
            element("w:trHeight", {{"w:val", number(twips(row.height))}, {"w:hRule", QStringLiteral("atLeast")}});
            m_x.writeEndElement();
        }
        int start = 0;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const CellData &cell = *row.cells[c];
            const int end = rowEdges[r][c];
            const auto span = std::count_if(grid.begin(), grid.end(), [&](int edge) { return edge > start && edge <= end; });
            m_x.writeStartElement(QStringLiteral("w:tc"));
            m_x.writeStartElement(QStringLiteral("w:tcPr"));
            element("w:tcW", {{"w:w", number(end - start)}, {"w:type", QStringLiteral("dxa")}});
            if (span > 1)
                element("w:gridSpan", {{"w:val", number(span)}});
            m_x.writeStartElement(QStringLiteral("w:tcMar"));
            element("w:left", {{"w:w", number(twips(cell.leftPadding))}, {"w:type", QStringLiteral("dxa")}});
            element("w:right", {{"w:w", number(twips(cell.rightPadding))}, {"w:type", QStringLiteral("dxa")}});
            m_x.writeEndElement();  // tcMar
            m_x.writeEndElement();  // tcPr
            m_textScale = cellTextScale(cell);
            for (const Paragraph *paragraph : cell.story.paragraphs())
                writeParagraph(*paragraph, false);
            m_textScale = 1;
            m_x.writeEndElement();  // tc
            start = end;
        }
        m_x.writeEndElement();  // tr
    }
    m_x.writeEndElement();  // tbl
}

// The shape's box (from its own origin) and its preset geometry.
void PartWriter::writeGeometry(const char *preset, const QString &cx, const QString &cy, bool flipH, bool flipV)
{
    const QString zero = QStringLiteral("0");
    m_x.writeStartElement(QStringLiteral("a:xfrm"));
    if (flipH)
        m_x.writeAttribute(QStringLiteral("flipH"), QStringLiteral("1"));
    if (flipV)
        m_x.writeAttribute(QStringLiteral("flipV"), QStringLiteral("1"));
    element("a:off", {{"x", zero}, {"y", zero}});
    element("a:ext", {{"cx", cx}, {"cy", cy}});
    m_x.writeEndElement();
    m_x.writeStartElement(QStringLiteral("a:prstGeom"));
    m_x.writeAttribute(QStringLiteral("prst"), QString::fromLatin1(preset));
    element("a:avLst", {});
    m_x.writeEndElement();
}

void PartWriter::writePicture(const Picture &picture)
{
    const QString id = number(++m_drawingId);
    const QString media = m_media.nameFor(picture.image);
    const QString relationship = m_relationships.add(relationshipType("image"), QStringLiteral("media/") + media);
    const QString cx = number(emu(picture.width));
    const QString cy = number(emu(picture.height));
    const QString zero = QStringLiteral("0");

    m_x.writeStartElement(QStringLiteral("w:drawing"));
    m_x.writeStartElement(QStringLiteral("wp:inline"));
    for (const char *name : {"distT", "distB", "distL", "distR"})
        m_x.writeAttribute(QString::fromLatin1(name), zero);
    element("wp:extent", {{"cx", cx}, {"cy", cy}});
    element("wp:effectExtent", {{"l", zero}, {"t", zero}, {"r", zero}, {"b", zero}});
    element("wp:docPr", {{"id", id}, {"name", QStringLiteral("Picture ") + id}});
    m_x.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    element("a:graphicFrameLocks", {{"noChangeAspect", QStringLiteral("1")}});
    m_x.writeEndElement();
    m_x.writeStartElement(QStringLiteral("a:graphic"));
    m_x.writeStartElement(QStringLiteral("a:graphicData"));
    m_x.writeAttribute(QStringLiteral("uri"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    m_x.writeStartElement(QStringLiteral("pic:pic"));
    m_x.writeStartElement(QStringLiteral("pic:nvPicPr"));
    element("pic:cNvPr", {{"id", id}, {"name", media}});
    element("pic:cNvPicPr", {});
    m_x.writeEndElement();
    m_x.writeStartElement(QStringLiteral("pic:blipFill"));
    element("a:blip", {{"r:embed", relationship}});
    m_x.writeStartElement(QStringLiteral("a:stretch"));
    element("a:fillRect", {});
    m_x.writeEndElement();
    m_x.writeEndElement();  // blipFill
    m_x.writeStartElement(QStringLiteral("pic:spPr"));
    writeGeometry("rect", cx, cy, false, false);
    m_x.writeEndElement();  // spPr
    m_x.writeEndElement();  // pic
    m_x.writeEndElement();  // graphicData
    m_x.writeEndElement();  // graphic
    m_x.writeEndElement();  // inline
    m_x.writeEndElement();  // drawing
}

void PartWriter::writeLine(const LineShape &line)
{
    const QString id = number(++m_drawingId);
    const QString zero = QStringLiteral("0");
    const double left = std::min(line.begin.x(), line.end.x());
    const double top = std::min(line.begin.y(), line.end.y());
    const QString cx = number(emu(std::fabs(line.end.x() - line.begin.x())));
    const QString cy = number(emu(std::fabs(line.end.y() - line.begin.y())));

    m_x.writeStartElement(QStringLiteral("w:r"));
    m_x.writeStartElement(QStringLiteral("w:drawing"));
    m_x.writeStartElement(QStringLiteral("wp:anchor"));
    for (const char *name : {"distT", "distB", "distL", "distR", "simplePos"})
        m_x.writeAttribute(QString::fromLatin1(name), zero);
    m_x.writeAttribute(QStringLiteral("relativeHeight"), number(251658240 + m_drawingId));
    m_x.writeAttribute(QStringLiteral("behindDoc"), zero);
    m_x.writeAttribute(QStringLiteral("locked"), zero);
    m_x.writeAttribute(QStringLiteral("layoutInCell"), QStringLiteral("1"));
    m_x.writeAttribute(QStringLiteral("allowOverlap"), QStringLiteral("1"));
    element("wp:simplePos", {{"x", zero}, {"y", zero}});
    m_x.writeStartElement(QStringLiteral("wp:positionH"));
    m_x.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("page"));
    m_x.writeTextElement(QStringLiteral("wp:posOffset"), number(emu(left)));
    m_x.writeEndElement();
    m_x.writeStartElement(QStringLiteral("wp:positionV"));
    m_x.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("page"));
    m_x.writeTextElement(QStringLiteral("wp:posOffset"), number(emu(top)));
    m_x.writeEndElement();
    element("wp:extent", {{"cx", cx}, {"cy", cy}});
    element("wp:effectExtent", {{"l", zero}, {"t", zero}, {"r", zero}, {"b", zero}});
    element("wp:wrapNone", {});
    element("wp:docPr", {{"id", id}, {"name", QStringLiteral("Line ") + id}});
    element("wp:cNvGraphicFramePr", {});
    m_x.writeStartElement(QStringLiteral("a:graphic"));
    m_x.writeStartElement(QStringLiteral("a:graphicData"));
    m_x.writeAttribute(QStringLiteral("uri"), QString::fromLatin1(kWps));
    m_x.writeStartElement(QStringLiteral("wps:wsp"));
    element("wps:cNvCnPr", {});
    m_x.writeStartElement(QStringLiteral("wps:spPr"));
    writeGeometry("line", cx, cy, line.end.x() < line.begin.x(), line.end.y() < line.begin.y());
    m_x.writeStartElement(QStringLiteral("a:ln"));
    m_x.writeAttribute(QStringLiteral("w"), number(emu(line.weight)));
    m_x.writeStartElement(QStringLiteral("a:solidFill"));
    element("a:srgbClr", {{"val", hexColor(line.color)}});
    m_x.writeEndElement();
    static const char *const arrowheads[] = {"none", "none", "triangle", "arrow", "stealth", "diamond", "oval"};
    if (line.endArrowhead > 1 && line.endArrowhead <= 6)
        element("a:tailEnd", {{"type", QString::fromLatin1(arrowheads[line.endArrowhead])},
                              {"w", QStringLiteral("med")},
                              {"len", QStringLiteral("med")}});
    m_x.writeEndElement();  // ln
    m_x.writeEndElement();  // spPr
    element("wps:bodyPr", {});
    m_x.writeEndElement();  // wsp
    m_x.writeEndElement();  // graphicData
    m_x.writeEndElement();  // graphic
    m_x.writeEndElement();  // anchor
    m_x.writeEndElement();  // drawing
    m_x.writeEndElement();  // r
}

QByteArray stylesXml()
{
    const CharFormat defaults;
    QByteArray data;
    QXmlStreamWriter x(&data);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("w:styles"));
    x.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(kW));
    x.writeStartElement(QStringLiteral("w:docDefaults"));
    x.writeStartElement(QStringLiteral("w:rPrDefault"));
    x.writeStartElement(QStringLiteral("w:rPr"));
    x.writeEmptyElement(QStringLiteral("w:rFonts"));
    for (const char *name : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        x.writeAttribute(QString::fromLatin1(name), defaults.name);
    x.writeEmptyElement(QStringLiteral("w:sz"));
    x.writeAttribute(QStringLiteral("w:val"), number(std::lround(defaults.size * 2)));
    x.writeEmptyElement(QStringLiteral("w:szCs"));
    x.writeAttribute(QStringLiteral("w:val"), number(std::lround(defaults.size * 2)));
    x.writeEndElement();
    x.writeEndElement();  // rPrDefault
    x.writeStartElement(QStringLiteral("w:pPrDefault"));
    x.writeStartElement(QStringLiteral("w:pPr"));
    x.writeEmptyElement(QStringLiteral("w:spacing"));
    x.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
    x.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    x.writeEndElement();
    x.writeEndElement();  // pPrDefault
    x.writeEndElement();  // docDefaults
    x.writeStartElement(QStringLiteral("w:style"));
    x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
    x.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
    x.writeEmptyElement(QStringLiteral("w:name"));
    x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("Normal"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("w:style"));
    x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("table"));
    x.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("TableNormal"));
    x.writeEmptyElement(QStringLiteral("w:name"));
    x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("Normal Table"));
    x.writeStartElement(QStringLiteral("w:tblPr"));
    x.writeStartElement(QStringLiteral("w:tblCellMar"));
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        x.writeEmptyElement(QString::fromLatin1(side));
        x.writeAttribute(QStringLiteral("w:w"), number(side[2] == 'l' || side[2] == 'r' ? kCellMarginTwips : 0));
        x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();  // style
    x.writeEndDocument();
    return data;
}

QByteArray settingsXml()
{
    QByteArray data;
    QXmlStreamWriter x(&data);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("w:settings"));
    x.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(kW));
    x.writeEmptyElement(QStringLiteral("w:defaultTabStop"));
    x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("420"));
    x.writeStartElement(QStringLiteral("w:compat"));
    x.writeEmptyElement(QStringLiteral("w:compatSetting"));
    x.writeAttribute(QStringLiteral("w:name"), QStringLiteral("compatibilityMode"));
    x.writeAttribute(QStringLiteral("w:uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
    x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("15"));
    x.writeEndElement();
    x.writeEndDocument();
    return data;
}

QByteArray contentTypesXml(bool header, bool footer)
{
    const QString main = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    QByteArray data;
    QXmlStreamWriter x(&data);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("Types"));
    x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    auto byExtension = [&](const char *extension, const QString &type) {
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
        x.writeAttribute(QStringLiteral("ContentType"), type);
    };
    auto byPart = [&](const char *part, const QString &type) {
        x.writeEmptyElement(QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(part));
        x.writeAttribute(QStringLiteral("ContentType"), type);
    };
    byExtension("rels", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    byExtension("xml", QStringLiteral("application/xml"));
    byExtension("png", QStringLiteral("image/png"));
    byPart("/word/document.xml", main + QStringLiteral("document.main+xml"));
    byPart("/word/styles.xml", main + QStringLiteral("styles+xml"));
    byPart("/word/settings.xml", main + QStringLiteral("settings+xml"));
    if (header)
        byPart("/word/header1.xml", main + QStringLiteral("header+xml"));
    if (footer)
        byPart("/word/footer1.xml", main + QStringLiteral("footer+xml"));
    x.writeEndDocument();
    return data;
}

} // namespace

bool writeDocx(const DocumentData &doc, const QString &path)
{
    Media media;
    int drawingId = 0;
    Relationships documentRelationships;
    documentRelationships.add(relationshipType("styles"), QStringLiteral("styles.xml"));
    documentRelationships.add(relationshipType("settings"), QStringLiteral("settings.xml"));
    const QByteArray document = PartWriter(doc, media, documentRelationships, drawingId).document();

    const auto referenced = [&](const char *target) {
        return std::any_of(documentRelationships.entries.begin(), documentRelationships.entries.end(),
                           [&](const Relationships::Entry &entry) { return entry.target == QLatin1String(target); });
    };
    const bool hasHeader = referenced("header1.xml");
    const bool hasFooter = referenced("footer1.xml");
    Relationships headerRelationships;
    Relationships footerRelationships;
    const QByteArray header =
        hasHeader ? PartWriter(doc, media, headerRelationships, drawingId).headerFooter(doc.header, "w:hdr") : QByteArray();
    const QByteArray footer =
        hasFooter ? PartWriter(doc, media, footerRelationships, drawingId).headerFooter(doc.footer, "w:ftr") : QByteArray();

    Relationships packageRelationships;
    packageRelationships.add(relationshipType("officeDocument"), QStringLiteral("word/document.xml"));

    SafeSave save(path);
    if (!save.open())
        return false;
    save.device()->close();  // libzip writes the file by its name
    {
        DocxPackage package(save.temporaryPath());
        bool ok = package.isOpen();
        ok = ok && package.addPart(QStringLiteral("[Content_Types].xml"), contentTypesXml(hasHeader, hasFooter));
        ok = ok && package.addPart(QStringLiteral("_rels/.rels"), packageRelationships.xml());
        ok = ok && package.addPart(QStringLiteral("word/document.xml"), document);
        ok = ok && package.addPart(QStringLiteral("word/_rels/document.xml.rels"), documentRelationships.xml());
        ok = ok && package.addPart(QStringLiteral("word/styles.xml"), stylesXml());
        ok = ok && package.addPart(QStringLiteral("word/settings.xml"), settingsXml());
        if (hasHeader) {
            ok = ok && package.addPart(QStringLiteral("word/header1.xml"), header);
            if (!headerRelationships.entries.empty())
                ok = ok && package.addPart(QStringLiteral("word/_rels/header1.xml.rels"), headerRelationships.xml());
        }
        if (hasFooter) {
            ok = ok && package.addPart(QStringLiteral("word/footer1.xml"), footer);
            if (!footerRelationships.entries.empty())
                ok = ok && package.addPart(QStringLiteral("word/_rels/footer1.xml.rels"), footerRelationships.xml());
        }
        for (const Media::Entry &entry : media.entries)
            ok = ok && package.addPng(QStringLiteral("word/media/") + entry.name, entry.image);
        if (!package.close() || !ok)
            return false;
    }
    return save.commit();
}

} // namespace DocBuilder::detail
