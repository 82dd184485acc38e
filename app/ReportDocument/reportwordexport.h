#pragma once

namespace DocBuilder {
class Font;
}
struct ReportFontSetup;

namespace ReportBuilder {

// Writes the font setup to a word-processor font: name, size, bold, italic,
// strike-through, underline, then the text colour. A null font is skipped.
void setWordFont(DocBuilder::Font *font, const ReportFontSetup &setup);

} // namespace ReportBuilder
