// libFuzzer target: arbitrary bytes as a report cache stream, read by
// QivraReportDocument::deserialize and written back and read again, and as the
// JSON of a page template, whose page and settings are made.
#include "fuzzsupport.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

// The result of createReportElement is used unchecked, so the code has to be one that it knows.
// The two casts give text and table elements some content; other elements keep what the page gave
// them.
QJsonObject pageJson(int type, int code)
{
    ReportPage page;
    page.setPageType(type);
    ReportElementBase *element = page.createReportElement(code);
    element->setGeometry(QRectF(100, 100, 300, 60));
    if (auto *text = dynamic_cast<ReportElementText *>(element))
        text->setText(QStringLiteral("text"));
    if (auto *table = dynamic_cast<ReportElementTable *>(element))
        table->setCellText(0, 0, QStringLiteral("cell"));
    return page.serialize(FullContents);
}

// A cached document with a cover, a header and two content pages, and a template of a page.
bool fileSeeds(const QString &, const QString &seeds)
{
    fuzz::ensureApplication();
    QivraReportDocument document;
    // The JSON of an empty document is the frame: the inserts set its pages and header, and the
    // other keys stay as serialize wrote them.
    QJsonObject json = document.serialize(FullContents);
    json.insert(QStringLiteral("report_pages"),
                QJsonArray({pageJson(ReportPage::FrontCover, ReportTitle), pageJson(ReportPage::ContentPage, ReportText),
                            pageJson(ReportPage::ContentPage, ReportImageArguments)}));
    json.insert(QStringLiteral("page_header"), QJsonObject({{QStringLiteral("text"), QStringLiteral("header")}}));
    document.deserialize(json);
    // This seed is for the stream reader in LLVMFuzzerTestOneInput, the one written below for its
    // template reader.
    bool ok = fuzz::writeSeed(seeds, QStringLiteral("cache"), document.serializeStream(FullContents));
    ReportPage page;
    page.deserialize(pageJson(ReportPage::ContentPage, ReportObjectData));
    std::unique_ptr<QivraReportPageTemplate> made(page.toPageTemplate());
    made->setTemplateId(QStringLiteral("0f4b8a9e-1c2d-4e5f-8a9b-0c1d2e3f4a5b"));
    made->setTemplateName(QStringLiteral("seed"));
    // The write stands before ok, so the template is written even when the cache seed failed.
    ok = fuzz::writeSeed(seeds, QStringLiteral("template"), made->toJson()) && ok;
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // In seed mode this call ends the process, which is why fileSeeds makes the application
    // itself.
    fuzz::makeSeedsIfAsked(&fileSeeds);
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::input(data, size);
    QivraReportDocument document;
    document.deserialize(bytes);
    QivraReportDocument again;
    // Whatever state the first document has after reading, even from bytes it could not use, is
    // written and read again by a fresh one.
    again.deserialize(document.serializeStream(FullContents));
    (void)again.serialize(StructureOnly);
    for (ReportPage *page : again.reportPages())
        (void)again.pageIndex(page);

    // The same bytes are tried as a template; without one there is no page to make.
    std::unique_ptr<QivraReportPageTemplate> t(QivraReportPageTemplate::fromData(bytes, QPixmap()));
    if (t) {
        std::unique_ptr<ReportPage> page(t->createPage());
        (void)t->pageSetup();
        (void)t->pageHeaderText();
        (void)t->logoImage();
        (void)t->toJson();
    }
    return 0;
}
