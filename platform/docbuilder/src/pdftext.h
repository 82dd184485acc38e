// The text of a written PDF, as it was written. Qt's PDF engine builds each embedded font's
// reverse character map (ToUnicode) from the font's own character map, lowest code point
// first, so a glyph that several characters share comes back as the first of them: the Kangxi
// radical U+2FBC for the ideograph U+9AD8 that was written, a compatibility character for the
// letter. Here the glyphs drawn are recorded with the characters they were drawn for, and the
// maps of the finished file are rebuilt from that record. A glyph the font shares between two
// characters that are both written (the radical and the ideograph) comes back as the first.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>

class QTextLayout;

namespace DocBuilder::detail {

class WrittenGlyphs {
public:
    // Records the glyphs of a laid-out text with the characters they stand for; a glyph keeps
    // the first character it was drawn for.
    void record(const QTextLayout &layout);

    // The characters a glyph of the font with that PostScript name was drawn for; empty when
    // that glyph was not recorded. The glyph is named by a character that maps to it in the
    // font's own character map.
    QString textOf(const QByteArray &postscriptName, uint mappedCharacter) const;

private:
    struct Font {
        QRawFont raw;
        QHash<quint32, QString> glyphs;
    };
    QHash<QByteArray, Font> m_fonts;  // by PostScript name, letters and digits only
};

// The font's PostScript name (the name table's entry 6), as the PDF engine names the font.
QByteArray postscriptName(const QRawFont &font);

// The PDF with the ToUnicode map of every embedded font rebuilt from what was written. A file
// whose structure is not the one Qt writes comes back unchanged.
QByteArray withWrittenText(const QByteArray &pdf, const WrittenGlyphs &written);

} // namespace DocBuilder::detail
