// libFuzzer target: arbitrary bytes as the JSON of a report page, read by
// ReportPage::deserialize, written back in the three modes and read again.
#include "fuzzsupport.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A page with one element of every code, as the model writes it.
bool pageSeeds(const QString &, const QString &seeds)
{
    fuzz::ensureApplication();
    ReportPage page;
    int y = 80;
    // Each element is 25 high and the next starts 30 lower, so they do not overlap: y is 80, 110,
    // 140 and so on, up to 710 for the 22nd code.
    for (int code : {10, 11, 12, 13, 44, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 41}) {
        ReportElementBase *element = page.createReportElement(code);
        element->setGeometry(QRectF(100, y, 300, 25));
        y += 30;
        // The casts choose the content by the class made for the code; an element that fits none
        // of them gets only its geometry.
        if (auto *text = dynamic_cast<ReportElementText *>(element))
            text->setText(QStringLiteral("text"));
        if (auto *table = dynamic_cast<ReportElementTable *>(element)) {
            table->setCellText(0, 0, QStringLiteral("cell"));
            table->setCellType(0, 1, 1, 1005);
            table->setComparedObjects({2, 0});
        }
        if (auto *image = dynamic_cast<ReportElementImage *>(element)) {
            QImage picture(4, 3, QImage::Format_RGB32);
            picture.fill(Qt::darkRed);
            image->setImage(picture);
            image->setImageTitle(QStringLiteral("IRI_0001.jpg"));
        }
        if (auto *arrow = dynamic_cast<ReportElementArrow *>(element))
            arrow->setPositions(QPointF(90, 90), QPointF(200, 300));
    }
    ReportFontSetup font;
    font.bold = true;
    page.setFontSetup(font);
    bool ok = true;
    // The same page gives one seed for each mode, with the mode's number in the file name; a
    // failed write clears ok but does not stop the others.
    for (int mode : {StructureOnly, FullContents, TemplateContents})
        ok = fuzz::writeSeed(seeds, QStringLiteral("page-mode%1").arg(mode),
                             QJsonDocument(page.serialize(mode)).toJson(QJsonDocument::Compact))
             && ok;
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&pageSeeds);
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Bytes that are not JSON, or JSON with an array at the top, give an empty object, so the page
    // is still deserialized and written.
    const QJsonObject json = QJsonDocument::fromJson(fuzz::input(data, size)).object();
    ReportPage page;
    page.deserialize(json);
    for (int mode : {StructureOnly, FullContents, TemplateContents}) {
        // A new page for each mode, so nothing read in one mode is left over in the next.
        ReportPage again;
        again.deserialize(page.serialize(mode));
        (void)again.sortedElements();
        (void)again.elementRows();
    }
    // The margins change after the loop, so the round trips above run without this change.
    page.setHorizonMargin(50);
    page.setVerticalMargin(40);
    return 0;
}
