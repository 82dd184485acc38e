/*
 * Replaces the code-to-text maps in a finished PDF so that text taken out of it gives the
 * characters that were drawn. While pages are painted, record() notes which character each drawn
 * glyph stood for, under a reduced form of the font's PostScript name. Once the file is complete,
 * withWrittenText() reads its cross-reference table, finds the composite fonts, and asks textOf()
 * about each single-character entry of their maps. Maps that change are written anew and the file
 * is put together again with fresh offsets. Recording has to come first: a glyph that is not in
 * the record keeps the text it had.
 */
#include "pdftext.h"

#include <QGlyphRun>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace DocBuilder::detail {

namespace {

// Keeps ASCII letters and digits, with their case, so that spellings of a font name which differ
// in punctuation meet in one key: "Arial-BoldMT" and "Arial BoldMT" both give "ArialBoldMT". A
// name with none of these characters gives an empty key, which record() passes over.
QByteArray nameKey(const QByteArray &name)
{
    QByteArray key;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
    return key;
}

// Joins surrogate pairs, so a character beyond U+FFFF is one element here and is looked up in the
// font as a whole.
QVector<uint> codePoints(const QString &text)
{
    return text.toUcs4();
}

QString fromCodePoint(uint codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

// Walks the big-endian name table: a 6-byte header, then 12-byte records that point into a string
// area. The first usable Unicode or Windows record wins at once; a Macintosh one is held back and
// returned if no such record follows. A missing or short table gives an empty name.
QByteArray postscriptName(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6)
        return QByteArray();
    const auto *data = reinterpret_cast<const uchar *>(table.constData());
    const int count = qFromBigEndian<quint16>(data + 2);
    const int strings = qFromBigEndian<quint16>(data + 4);
    QByteArray mac;
    for (int i = 0; i < count; ++i) {
        const int record = 6 + 12 * i;
        // The record count comes from the font, so each record is checked against the table's real
        // size before it is read; record 2, for instance, covers bytes 30 to 41.
        if (record + 12 > table.size())
            break;
        const int platform = qFromBigEndian<quint16>(data + record);
        const int nameId = qFromBigEndian<quint16>(data + record + 6);
        const int length = qFromBigEndian<quint16>(data + record + 8);
        const int offset = strings + qFromBigEndian<quint16>(data + record + 10);
        // The string must also end within the table, since the loop below reads it through a raw
        // pointer.
        if (nameId != 6 || offset + length > table.size())
            continue;
        if (platform == 3 || platform == 0) {  // UTF-16BE
            QString name;
            for (int k = 0; k + 1 < length; k += 2)
                name += QChar(qFromBigEndian<quint16>(data + offset + k));
            return name.toLatin1();
        }
        if (platform == 1 && mac.isEmpty())
            mac = table.mid(offset, length);
    }
    return mac;
}

// A glyph run gives glyph numbers without their characters, so the link is found the other way
// round: each character of the layout is mapped through the run's font and counts when its glyph
// is among those drawn. Going run by run matters because one text may be drawn with several fonts,
// when the chosen one lacks some characters.
void WrittenGlyphs::record(const QTextLayout &layout)
{
    const QVector<uint> characters = codePoints(layout.text());
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QByteArray key = nameKey(postscriptName(raw));
        if (key.isEmpty())
            continue;
        Font &font = m_fonts[key];
        // The first font object seen under a key is kept; textOf() later uses it to turn a
        // character into a glyph number, so it has to be valid.
        if (!font.raw.isValid())
            font.raw = raw;
        const QVector<quint32> indexes = run.glyphIndexes();
        const QSet<quint32> drawn(indexes.begin(), indexes.end());
        for (uint c : characters) {
            const QVector<quint32> glyph = raw.glyphIndexesForString(fromCodePoint(c));
            // Glyph 0 is the missing-glyph box and would tie unrelated characters together, so it
            // is never recorded. The contains() test makes the first character win over later ones
            // that share the glyph.
            if (glyph.size() == 1 && glyph.front() != 0 && drawn.contains(glyph.front())
                && !font.glyphs.contains(glyph.front()))
                font.glyphs.insert(glyph.front(), fromCodePoint(c));
        }
    }
}

// Goes from character to glyph to recorded character. If the file's map says U+2FBC and the font
// draws that with the glyph recorded for U+9AD8, the answer is U+9AD8. Unknown fonts, missing
// glyphs and unrecorded glyphs all give an empty string, which the caller takes as "leave the
// entry alone".
QString WrittenGlyphs::textOf(const QByteArray &name, uint mappedCharacter) const
{
    const auto font = m_fonts.constFind(nameKey(name));
    if (font == m_fonts.constEnd())
        return QString();
    const QVector<quint32> glyph = font->raw.glyphIndexesForString(fromCodePoint(mappedCharacter));
    if (glyph.size() != 1 || glyph.front() == 0)
        return QString();
    return font->glyphs.value(glyph.front());
}

namespace {

// ---- Character maps -----------------------------------------------------------------------

QString fromHex(const QByteArray &hex)
{
    // The digits are big-endian UTF-16 units: "9AD8" gives one unit, and a character beyond U+FFFF
    // comes as two. An odd byte at the end is dropped.
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(ushort((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

// Pads to four digits, 0x41 becoming "0041", to match the two-byte code space that writeCMap()
// declares.
QByteArray hexCode(uint code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

QByteArray hexText(const QString &text)
{
    QByteArray hex;
    for (QChar c : text)
        hex += hexCode(c.unicode());
    return hex;
}

// The code -> text pairs of a ToUnicode CMap's bfchar and bfrange sections.
QMap<uint, QString> readCMap(const QByteArray &cmap)
{
    // Picks out hex strings, brackets and words. Numbers, such as the count before "beginbfchar",
    // match nothing and fall away; the sections are read up to the first token that does not fit
    // instead of by count.
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f\\s]*)>|\\[|\\]|[A-Za-z]+"));
    QStringList tokens;
    const QString text = QString::fromLatin1(cmap);
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A hex string keeps its "<" and loses its ">" and inner spaces. The "<" is what tells it
        // from a word made of hex letters.
        tokens << (m.captured(0).startsWith(QLatin1Char('<')) ? QStringLiteral("<") + m.captured(1).simplified().remove(QLatin1Char(' '))
                                                                : m.captured(0));
    }
    auto hexOf = [](const QString &t) { return t.mid(1).toLatin1(); };
    auto isHex = [](const QString &t) { return t.startsWith(QLatin1Char('<')); };
    QMap<uint, QString> map;
    int i = 0;
    while (i < tokens.size()) {
        if (tokens[i] == QLatin1String("beginbfchar")) {
            ++i;
            // Source and target come in pairs. The loop stops at "endbfchar", which the outer loop
            // then steps over like any other word.
            while (i + 1 < tokens.size() && isHex(tokens[i]) && isHex(tokens[i + 1])) {
                map.insert(hexOf(tokens[i]).toUInt(nullptr, 16), fromHex(hexOf(tokens[i + 1])));
                i += 2;
            }
        } else if (tokens[i] == QLatin1String("beginbfrange")) {
            ++i;
            while (i + 2 < tokens.size() && isHex(tokens[i]) && isHex(tokens[i + 1])) {
                const uint low = hexOf(tokens[i]).toUInt(nullptr, 16);
                const uint high = hexOf(tokens[i + 1]).toUInt(nullptr, 16);
                i += 2;
                // Bracket form, with one target for each code: <0005> <0007> [<0041> <0042>
                // <0043>] maps 5, 6 and 7 to A, B and C. Targets past the high code are consumed
                // but not stored, so that reading resumes after the bracket.
                if (tokens[i] == QLatin1String("[")) {
                    ++i;
                    for (uint code = low; i < tokens.size() && isHex(tokens[i]); ++code, ++i)
                        if (code <= high)
                            map.insert(code, fromHex(hexOf(tokens[i])));
                    if (i < tokens.size() && tokens[i] == QLatin1String("]"))
                        ++i;
                } else if (isHex(tokens[i])) {
                    // Single-target form, where the last UTF-16 unit goes up by one with each
                    // code: <0003> <0005> <0041> maps 3, 4 and 5 to A, B and C.
                    QString first = fromHex(hexOf(tokens[i]));
                    ++i;
                    // An empty target has no last unit to raise, and the limit on the span keeps
                    // one range from filling the map with more than 65536 entries.
                    if (first.isEmpty() || high < low || high - low > 0xFFFF)
                        continue;
                    for (uint code = low; code <= high; ++code) {
                        map.insert(code, first);
                        first.back() = QChar(ushort(first.back().unicode() + 1));
                    }
                } else {
                    break;
                }
            }
        } else {
            ++i;
        }
    }
    return map;
}

// Writes one bfchar line for each code and no ranges, because replaced texts need not follow one
// another. Codes with empty text are left out.
QByteArray writeCMap(const QMap<uint, QString> &map)
{
    QByteArray out =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n"
        "<0000> <FFFF>\n"
        "endcodespacerange\n";
    std::vector<std::pair<uint, QString>> entries;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (!it.value().isEmpty())
            entries.emplace_back(it.key(), it.value());
    // Sections hold at most 100 entries, so 250 codes give sections of 100, 100 and 50.
    for (size_t start = 0; start < entries.size(); start += 100) {
        const size_t end = std::min(entries.size(), start + 100);
        out += QByteArray::number(qulonglong(end - start)) + " beginbfchar\n";
        for (size_t k = start; k < end; ++k)
            out += '<' + hexCode(entries[k].first) + "> <" + hexText(entries[k].second) + ">\n";
        out += "endbfchar\n";
    }
    out += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return out;
}

// ---- The file's objects -------------------------------------------------------------------

struct XrefEntry {
    // For a free entry this is the number of the next free object and not a byte position, so it
    // is written back as it was read.
    qint64 offset = 0;
    int generation = 0;
    bool used = false;
};

// Keeps a reference to the file's bytes, so the array must outlive this object. read() has to
// succeed before the other methods are used, since they rely on the entries and on xrefOffset.
struct Pdf {
    explicit Pdf(const QByteArray &file) : bytes(file) {}

    const QByteArray &bytes;
    qint64 xrefOffset = -1;
    int firstNumber = 0;
    std::vector<XrefEntry> entries;  // object numbers firstNumber..
    QByteArray trailer;              // "trailer" up to "startxref"

    bool read();
    // The bytes of object number n, from "n 0 obj" to the next object or the table.
    QByteArray object(int n) const;
    qint64 endOf(qint64 offset) const;
};

// Starts from the last "startxref" and follows it back to the table. Anything but a plain table
// with a readable first subsection makes it return false, and the caller then hands the file back
// as it came.
bool Pdf::read()
{
    const int start = bytes.lastIndexOf("startxref");
    if (start < 0)
        return false;
    bool ok = false;
    xrefOffset = bytes.mid(start + 9, 24).simplified().split(' ').value(0).toLongLong(&ok);
    // The table must begin with the word "xref" and lie ahead of "startxref"; a cross-reference
    // stream fails here.
    if (!ok || xrefOffset <= 0 || xrefOffset >= start || !bytes.mid(int(xrefOffset)).startsWith("xref"))
        return false;
    const int trailerAt = bytes.indexOf("trailer", int(xrefOffset));
    if (trailerAt < 0 || trailerAt > start)
        return false;
    trailer = bytes.mid(trailerAt, start - trailerAt);
    // One subsection, as Qt writes it: "xref", "first count", count entries of 20 bytes.
    const QList<QByteArray> lines = bytes.mid(int(xrefOffset), trailerAt - int(xrefOffset)).split('\n');
    if (lines.size() < 2 || lines[0].trimmed() != "xref")
        return false;
    const QList<QByteArray> head = lines[1].simplified().split(' ');
    if (head.size() != 2)
        return false;
    firstNumber = head[0].toInt(&ok);
    const int count = ok ? head[1].toInt(&ok) : 0;
    if (!ok || count <= 0 || lines.size() < 2 + count)
        return false;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> f = lines[2 + i].simplified().split(' ');
        if (f.size() != 3)
            return false;
        XrefEntry e;
        bool offsetOk = false;
        bool generationOk = false;
        e.offset = f[0].toLongLong(&offsetOk);
        e.generation = f[1].toInt(&generationOk);
        e.used = f[2] == "n";
        // An object in use must start before the table. endOf() counts on this, because it takes
        // the table as the end of the last object.
        if (!offsetOk || !generationOk || (e.used && (e.offset <= 0 || e.offset >= xrefOffset)))
            return false;
        entries.push_back(e);
    }
    return true;
}

// Objects carry no length, so one ends where the next used one in the file begins, or at the
// table. With objects at 15, 200 and 90 and the table at 500, the one at 15 ends at 90 and the one
// at 200 ends at 500. Bytes between two objects go with the earlier one.
qint64 Pdf::endOf(qint64 offset) const
{
    qint64 end = xrefOffset;
    for (const XrefEntry &e : entries)
        if (e.used && e.offset > offset && e.offset < end)
            end = e.offset;
    return end;
}

QByteArray Pdf::object(int n) const
{
    const int index = n - firstNumber;
    if (index < 0 || index >= int(entries.size()) || !entries[size_t(index)].used)
        return QByteArray();
    const qint64 offset = entries[size_t(index)].offset;
    const QByteArray body = bytes.mid(int(offset), int(endOf(offset) - offset));
    // Confirms that the offset really leads to this object's header; if not, the result is empty,
    // as for a free or unknown number.
    if (!body.startsWith(QByteArray::number(n) + ' '))
        return QByteArray();
    return body;
}

// The data of a stream object, inflated when it is compressed; null when it is none.
QByteArray streamData(const Pdf &pdf, const QByteArray &object)
{
    const int dictionary = object.indexOf("<<");
    const int stream = object.indexOf("stream");
    if (dictionary < 0 || stream < dictionary)
        return QByteArray();
    const QByteArray head = object.mid(dictionary, stream - dictionary);
    static const QRegularExpression direct(QStringLiteral("/Length\\s+(\\d+)(\\s+(\\d+)\\s+\\d+\\s+R)?"));
    const QRegularExpressionMatch m = direct.match(QString::fromLatin1(head));
    if (!m.hasMatch())
        return QByteArray();
    int length = m.captured(1).toInt();
    if (!m.captured(2).isEmpty()) {
        const QByteArray holder = pdf.object(m.captured(3).toInt());
        const QList<QByteArray> f = holder.simplified().split(' ');
        if (f.size() < 4 || f[2] != "obj")
            return QByteArray();
        length = f[3].toInt();
    }
    // Six is the length of the keyword "stream". The line end after it, CR, LF or both, is not
    // part of the data.
    int begin = stream + 6;
    if (begin < object.size() && object[begin] == '\r')
        ++begin;
    if (begin < object.size() && object[begin] == '\n')
        ++begin;
    if (length < 0 || begin + length > object.size())
        return QByteArray();
    QByteArray data = object.mid(begin, length);
    if (head.contains("/FlateDecode")) {
        // qUncompress expects the unpacked size as four big-endian bytes ahead of the zlib data,
        // which a PDF stream does not have. An estimate is put there: 50 packed bytes give 1024,
        // 1000 give 8000.
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(std::max(1024, length * 8)), sized.data());
        data = qUncompress(sized + data);
    } else if (head.contains("/Filter")) {
        // Data under some other filter cannot be read here; the empty result makes the caller keep
        // that font's map.
        return QByteArray();
    }
    return data;
}

} // namespace

// Works in two passes: the first collects new map objects by number, the second copies the file
// with those put in place. A new map rarely has the old one's size, so the objects behind it move
// and the whole table has to be written again.
QByteArray withWrittenText(const QByteArray &bytes, const WrittenGlyphs &written)
{
    Pdf pdf(bytes);
    if (!pdf.read()) {
        qWarning("DocBuilder: the PDF's cross-reference table is not readable; its text maps stay");
        return bytes;
    }
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+\\d+\\s+R"));
    QMap<int, QByteArray> replaced;  // object number -> new object
    for (size_t i = 0; i < pdf.entries.size(); ++i) {
        const int number = pdf.firstNumber + int(i);
        const QByteArray object = pdf.object(number);
        if (!object.contains("/Type0"))
            continue;
        const QString text = QString::fromLatin1(object);
        const QRegularExpressionMatch name = baseFont.match(text);
        const QRegularExpressionMatch map = toUnicode.match(text);
        if (!name.hasMatch() || !map.hasMatch())
            continue;
        QByteArray fontName = name.captured(1).toLatin1();
        // An embedded subset is named like "ABCDEF+SomeFont". The record was made from the font
        // itself, which has no such tag, so the seven characters go before the lookup.
        if (fontName.size() > 7 && fontName[6] == '+')  // a subset tag
            fontName = fontName.mid(7);
        const int mapNumber = map.captured(1).toInt();
        const QByteArray cmap = streamData(pdf, pdf.object(mapNumber));
        if (cmap.isEmpty())
            continue;
        QMap<uint, QString> codes = readCMap(cmap);
        bool changed = false;
        for (auto it = codes.begin(); it != codes.end(); ++it) {
            const QVector<uint> mapped = it.value().toUcs4();
            // textOf() identifies a glyph by one character; entries that stand for several are
            // kept as they are.
            if (mapped.size() != 1)
                continue;
            const QString drawnFor = written.textOf(fontName, mapped.front());
            if (!drawnFor.isEmpty() && drawnFor != it.value()) {
                it.value() = drawnFor;
                changed = true;
            }
        }
        if (!changed)
            continue;
        const QByteArray data = writeCMap(codes);
        // The new stream is stored uncompressed, so it needs no filter entry. Its length covers
        // the data alone, without the line break before "endstream".
        replaced.insert(mapNumber, QByteArray::number(mapNumber) + " 0 obj\n<< /Length "
                                       + QByteArray::number(data.size()) + " >>\nstream\n" + data
                                       + "\nendstream\nendobj\n");
    }
    if (replaced.isEmpty())
        return bytes;

    // The objects in file order, the replaced ones new, and the table with their new offsets.
    std::vector<int> order;
    for (size_t i = 0; i < pdf.entries.size(); ++i)
        if (pdf.entries[i].used)
            order.push_back(int(i));
    // Objects may be stored in another order than their numbers; sorting by offset copies the
    // bytes in sequence and keeps the file's layout.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return pdf.entries[size_t(a)].offset < pdf.entries[size_t(b)].offset; });
    if (order.empty())
        return bytes;
    QByteArray out = bytes.left(int(pdf.entries[size_t(order.front())].offset));
    std::vector<qint64> offsets(pdf.entries.size(), 0);
    for (int index : order) {
        const qint64 offset = pdf.entries[size_t(index)].offset;
        // Taken before the object is appended, so it is the position of the object's first byte in
        // the new file.
        offsets[size_t(index)] = out.size();
        const auto swap = replaced.constFind(pdf.firstNumber + index);
        if (swap != replaced.constEnd())
            out += *swap;
        else
            out += bytes.mid(int(offset), int(pdf.endOf(offset) - offset));
    }
    const qint64 xref = out.size();
    // First number and count stay the same, so references between objects, and those in the copied
    // trailer, still hold.
    out += "xref\n" + QByteArray::number(pdf.firstNumber) + ' ' + QByteArray::number(qulonglong(pdf.entries.size())) + '\n';
    for (size_t i = 0; i < pdf.entries.size(); ++i) {
        const XrefEntry &e = pdf.entries[i];
        // Each entry must be exactly 20 bytes, as readers find entries by multiplication: 10
        // digits, a space, 5 digits and the 4 bytes of " n \n" or " f \n".
        out += QByteArray::number(e.used ? offsets[i] : e.offset).rightJustified(10, '0') + ' '
               + QByteArray::number(e.generation).rightJustified(5, '0') + (e.used ? " n \n" : " f \n");
    }
    out += pdf.trailer;
    out += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace DocBuilder::detail
