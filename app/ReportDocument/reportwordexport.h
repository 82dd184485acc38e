#pragma once

#include <QImage>
#include <QSize>

class ReportElementImage;

namespace DocBuilder {
class Font;
}
struct ReportFontSetup;

namespace ReportBuilder {

// Writes the font setup to a word-processor font: name, size, bold, italic,
// strike-through, underline, then the text colour. A null font is skipped.
void setWordFont(DocBuilder::Font *font, const ReportFontSetup &setup);

// Renders an image element by its caption bar into a picture of the given
// pixel size. Installed by the report editing page; without it the export
// takes the element's plain picture.
using ExportPictureRenderer = QImage (*)(ReportElementImage *element, const QSize &pixels);
void setExportPictureRenderer(ExportPictureRenderer renderer);
ExportPictureRenderer exportPictureRenderer();

} // namespace ReportBuilder
