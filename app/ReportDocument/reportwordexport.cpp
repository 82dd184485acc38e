/*
 * Copies a report font setup onto a document-builder font through its setters, passing the
 * switches as 1 or 0.
 */
#include "ReportDocument/reportwordexport.h"

#include "ReportDocument/reportsetups.h"

#include <docbuilder.h>

namespace ReportBuilder {

void setWordFont(DocBuilder::Font *font, const ReportFontSetup &setup)
{
    if (!font)
        return;
    font->SetName(setup.fontFamily);
    font->SetSize(double(setup.fontSize));
    font->SetBold(setup.bold ? 1 : 0);
    font->SetItalic(setup.italic ? 1 : 0);
    font->SetStrikeThrough(setup.strike ? 1 : 0);
    font->SetUnderline(setup.underline ? 1 : 0);
    if (DocBuilder::ColorFormat *color = font->TextColor()) {
        // Word keeps red in the lowest byte.
        const QColor c = setup.fontColor;
        // Orange (255, 128, 0) becomes 255 + 32768 + 0 = 33023, which is 0x0080FF.
        color->SetRGB(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
}

} // namespace ReportBuilder
