// make_report_templates OUTDIR: writes the built-in report page templates (one
// cover page, two content pages) through ReportPage::toPageTemplate, each as
// "<id>.qzt" with a "<id>.png" thumbnail. The settings store the table layouts
// read lies in a temporary data folder.
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/databaseconnection.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "tooloptions/optionparser.h"
#include "tooloptions/toolplatform.h"

#include <QGuiApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// One element of a template. code selects the kind that createReportElement makes, and rect is its
// place in page coordinates.
struct Placed
{
    int code;
    QRectF rect;
    // Related to the page's first infrared image element.
    bool related;
    // Null leaves the element's text as created. Give it only for text elements, since main casts
    // to ReportElementText without a check.
    const char *text;
};

// The data of one template. id serves both as the template's id and as the base name of its files,
// so two entries must not share one.
struct TemplateSpec
{
    const char *id;
    const char *name;
    int type;
    // Created in this order: the infrared image must stand before the elements related to it,
    // because they take its id as they are made.
    std::vector<Placed> elements;
};

// Within the default margins of 90 and 72 points. The cover's title is the English text of
// "REPORT_TEMPLATE_COVER_TITLE"; the program shows it in its own language.
const TemplateSpec kTemplates[] = {
    {"5b1f3c0e-8a42-4d6e-9f10-2c7d6a4e8b01", "Cover page", QivraReportPageTemplate::CoverTemplate,
     {{ReportLogo, QRectF(248, 120, 100, 50), false, nullptr},
      {ReportTitle, QRectF(91, 300, 413, 40), false, "Infrared Inspection Report"},
      {ReportText, QRectF(91, 420, 413, 120), false, nullptr}}},
    {"9c2e4a71-3f5b-4c8d-a6e2-7b1d0f9c3a02", "Content page", QivraReportPageTemplate::ContentTemplate,
     {{ReportIrImage, QRectF(91, 73, 413, 300), false, nullptr},
      {ReportImageArguments, QRectF(91, 380, 200, 150), true, nullptr},
      {ReportObjectData, QRectF(300, 380, 204, 100), true, nullptr},
      {ReportSmartAnalyze, QRectF(91, 540, 413, 60), true, nullptr}}},
    {"e4d7b2a9-6c1f-4e3b-8d5a-0f2c9b7e6a03", "Content page", QivraReportPageTemplate::ContentTemplate,
     {{ReportIrImage, QRectF(91, 73, 250, 190), false, nullptr},
      {ReportVlImage, QRectF(350, 73, 154, 190), true, nullptr},
      {ReportImageArguments, QRectF(91, 270, 200, 150), true, nullptr},
      {ReportObjectData, QRectF(300, 270, 204, 100), true, nullptr},
      {ReportHistogram, QRectF(91, 430, 200, 150), true, nullptr},
      {ReportImageNotes, QRectF(300, 430, 204, 60), true, nullptr}}},
};

// A sketch of the page: the sheet, its margins and each element's box with its type name.
QPixmap thumbnail(const ReportPage &page)
{
    // The painter is scaled by this factor, so page coordinates are used unchanged below: an
    // element at x = 91 is drawn at 36.4. Text shrinks as well, the 14 pixel font coming out at
    // about 5.6 pixels.
    const double s = 0.4;
    QImage picture(int(kReportPageWidth * s), int(kReportPageHeight * s), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(s, s);
    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    painter.drawRect(page.contentArea());
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    for (const ReportElementBase *element : page.elements()) {
        const QRectF r = element->geometry();
        // Pen and brush are set anew for each element, because the label's pen replaces the
        // frame's. The fill is translucent, so the margin line stays visible beneath a box.
        painter.setPen(QPen(QColor(0, 118, 255), 2));
        painter.setBrush(QColor(0, 118, 255, 30));
        painter.drawRect(r);
        painter.setPen(QColor(40, 40, 40));
        painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, ReportBuilder::contentTypeName(element->elementType()));
    }
    // Drawing is finished before the picture is converted. The pixmap needs a running
    // QGuiApplication, so thumbnail can be called only after main has created one.
    painter.end();
    return QPixmap::fromImage(picture);
}

} // namespace

// Sets up the environment, then builds, draws and saves one page per entry of kTemplates. A
// template that cannot be saved is reported and counted while the others are still written; the
// exit code is then 1.
int main(int argc, char **argv)
{
    std::string outdir;
    OptionParser options("make_report_templates", "OUTDIR",
                         "Writes the built-in report page templates (<id>.qzt and <id>.png) into OUTDIR.");
    options.argument("OUTDIR", [&](const std::string &v) { return (outdir = v, true); });
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;

    // The folder is deleted when this object goes out of scope, so it has to live as long as the
    // settings store is open.
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    // Set before the store is opened, so that its data goes below the temporary folder and not
    // into the user's own.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // Has to come before the application object, whose constructor chooses the platform plugin.
    ToolPlatform::useOffscreen();
    QGuiApplication app(argc, argv);
    ConfigInfo::initVersionType();
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    if (!DatabaseConnection::open()) {
        std::fprintf(stderr, "make_report_templates: the settings store did not open\n");
        return 1;
    }
    DatabaseConnection::initTables();

    const QString folder = QString::fromStdString(outdir);
    QDir().mkpath(folder);
    int failures = 0;
    for (const TemplateSpec &spec : kTemplates) {
        ReportPage page;
        page.setPageType(spec.type);
        // Starts empty for each page, so an element cannot be related to an image of another
        // template.
        QString keyId;
        for (const Placed &p : spec.elements) {
            ReportElementBase *element = page.createReportElement(p.code);
            element->setGeometry(p.rect);
            // The first infrared image wins; a later one would not replace it. In the third
            // template the image at (91, 73) supplies the id that the five elements after it
            // receive.
            if (p.code == ReportIrImage && keyId.isEmpty())
                keyId = element->elementId();
            if (p.related)
                element->setRelatedKeyElementId(keyId);
            // Elements that are not tables give a null cast and are passed over. Tables are laid
            // out once their geometry and relation are set.
            if (auto *table = dynamic_cast<ReportElementTable *>(element))
                ReportElementTable::updateTableLayout(table);
            if (p.text)
                static_cast<ReportElementText *>(element)->setText(QString::fromUtf8(p.text));
        }
        // The pointer takes ownership of the template, which is freed at the end of each round.
        std::unique_ptr<QivraReportPageTemplate> made(page.toPageTemplate());
        made->setTemplateId(QLatin1String(spec.id));
        made->setTemplateName(QLatin1String(spec.name));
        made->setTemplateType(spec.type);
        made->setThumbnail(thumbnail(page));
        if (!made->savePageTemplate(folder + QLatin1Char('/') + QLatin1String(spec.id))) {
            std::fprintf(stderr, "make_report_templates: %s not written\n", spec.id);
            ++failures;
        }
    }
    // Closes the store before the return, when the temporary folder is removed.
    DatabaseConnection::closeAll();
    return failures == 0 ? 0 : 1;
}
