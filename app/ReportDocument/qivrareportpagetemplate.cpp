/*
 * Reads page templates from JSON, writes them back and builds new pages from them. Both loaders
 * parse the bytes and hand the object to readFields, which refuses anything that is not marked as
 * a page template. The page description itself is kept as JSON text in m_contents. contentsObject
 * parses that text again on each call, and createPage, pageSetup, the header and footer texts and
 * the logo are all taken from the result. toJson is the reverse path, and savePageTemplate puts
 * its output on disk with the thumbnail beside it.
 */
#include "ReportDocument/qivrareportpagetemplate.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportpage.h"

#include <QDebug>
#include <QFile>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Broken JSON, or a document whose top level is an array, comes back as an empty object, so
// callers test for emptiness instead of a parse error.
QJsonObject parseObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Reads the fields every template form shares; false when it is no template.
bool readFields(const QJsonObject &json, int &type, QString &id, QString &name, QByteArray &contents)
{
    // On a refusal the output arguments stay untouched.
    if (json.isEmpty() || json.value(QLatin1String("ObjectType")).toString() != QLatin1String("ReportPageTemplate"))
        return false;
    // A missing or non-numeric type becomes 0, which is ContentTemplate.
    type = json.value(QLatin1String("template_type")).toInt();
    id = json.value(QLatin1String("template_id")).toString();
    name = json.value(QLatin1String("template_name")).toString();
    // Turned back into text because the template keeps its contents as bytes. A missing entry
    // gives the text of an empty object.
    contents = QJsonDocument(json.value(QLatin1String("template_contents")).toObject()).toJson(QJsonDocument::Indented);
    // Read, but nothing depends on them.
    json.value(QLatin1String("template_version")).toString();
    json.value(QLatin1String("application_version")).toString();
    return true;
}

} // namespace

QString QivraReportPageTemplate::jsonFileOf(const QString &path)
{
    // The suffix test ignores case, so "a.QZT" is kept and "a" becomes "a.qzt".
    return path.endsWith(QLatin1String(kFileSuffix), Qt::CaseInsensitive) ? path : path + QLatin1String(kFileSuffix);
}

QString QivraReportPageTemplate::pngFileOf(const QString &path)
{
    // The 4 is the length of ".qzt" and has to follow kFileSuffix. "a.qzt" gives "a.png", while
    // "a.v2" keeps its ending and gives "a.v2.png".
    if (path.endsWith(QLatin1String(kFileSuffix), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QLatin1String(".png");
    return path + QLatin1String(".png");
}

QByteArray QivraReportPageTemplate::toJson() const
{
    QJsonObject json;
    json.insert(QLatin1String("ObjectType"), QLatin1String("ReportPageTemplate"));
    json.insert(QLatin1String("template_type"), m_templateType);
    json.insert(QLatin1String("template_id"), m_templateId);
    json.insert(QLatin1String("template_name"), m_templateName);
    json.insert(QLatin1String("template_version"), QLatin1String("V1.2"));
    json.insert(QLatin1String("application_version"), CommonFunction::getFileVersion());
    // Nested as an object, not as quoted text, which is how readFields expects it. Contents that
    // do not parse are written as an empty object. The removable flag is not written, so a loaded
    // template starts removable.
    json.insert(QLatin1String("template_contents"), parseObject(m_contents));
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

bool QivraReportPageTemplate::savePageTemplate(const QString &path)
{
    const QString jsonPath = jsonFileOf(path);
    const QString pngPath = pngFileOf(path);
    RecordedSaveFile file(jsonPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "xxx" << jsonPath << file.errorString();
        return false;
    }
    file.write(toJson());
    if (!file.commit()) {
        qWarning() << "xxx" << jsonPath << file.errorString();
        return false;
    }
    // Set only after the commit, so a failed save keeps the earlier path.
    m_jsonPath = jsonPath;
    if (!m_thumbnail.isNull()) {
        RecordedSaveFile png(pngPath);
        bool written = png.open(QIODevice::WriteOnly);
        if (written) {
            QImageWriter writer(&png, "png");
            // The commit is reached only when the picture was encoded completely.
            written = writer.write(m_thumbnail.toImage()) && png.commit();
        }
        if (!written) {
            qWarning() << "fail to save the template thumbnail:" << pngPath;
            // The JSON file is already in place by now, so a lost thumbnail is logged and the save
            // still counts as done.
            return true;
        }
        m_pngPath = pngPath;
    }
    return true;
}

// The caller owns the returned template. It is created only after the fields were accepted, so the
// early returns have nothing to free.
QivraReportPageTemplate *QivraReportPageTemplate::loadPageTemplate(const QString &path)
{
    const QString jsonPath = jsonFileOf(path);
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    int type = 0;
    QString id;
    QString name;
    QByteArray contents;
    if (!readFields(parseObject(file.readAll()), type, id, name, contents))
        return nullptr;
    auto *t = new QivraReportPageTemplate;
    t->m_templateType = type;
    t->m_templateId = id;
    t->m_templateName = name;
    t->m_contents = contents;
    const QString pngPath = pngFileOf(path);
    if (QFile::exists(pngPath))
        t->m_thumbnail.load(pngPath);
    t->m_jsonPath = jsonPath;
    // Recorded even when no PNG exists, so a path here does not prove there is a file.
    t->m_pngPath = pngPath;
    return t;
}

// Leaves both file paths empty until the template is saved. The caller owns the result.
QivraReportPageTemplate *QivraReportPageTemplate::fromData(const QByteArray &json, const QPixmap &pixmap)
{
    int type = 0;
    QString id;
    QString name;
    QByteArray contents;
    if (!readFields(parseObject(json), type, id, name, contents))
        return nullptr;
    auto *t = new QivraReportPageTemplate;
    t->m_templateType = type;
    t->m_templateId = id;
    t->m_templateName = name;
    t->m_contents = contents;
    t->m_thumbnail = pixmap;
    return t;
}

QJsonObject QivraReportPageTemplate::contentsObject() const
{
    return parseObject(m_contents);
}

ReportPage *QivraReportPageTemplate::createPage() const
{
    auto *page = new ReportPage;
    const QJsonObject json = contentsObject();
    if (!json.isEmpty())
        page->deserialize(json);
    // Comes after deserialize so that the template's type has the last word.
    page->setPageType(m_templateType);
    return page;
}

ReportPageSetup QivraReportPageTemplate::pageSetup() const
{
    // Without a "page_setup" object the plain defaults are returned.
    const QJsonValue setup = contentsObject().value(QLatin1String("page_setup"));
    return setup.isObject() ? ReportBuilder::pageSetupFromJson(setup.toObject()) : ReportPageSetup();
}

QString QivraReportPageTemplate::pageHeaderText() const
{
    // A missing key at either level ends in an empty string, so no checks are needed between the
    // steps.
    return contentsObject().value(QLatin1String("page_header")).toObject().value(QLatin1String("text")).toString();
}

QString QivraReportPageTemplate::pageFooterText() const
{
    return contentsObject().value(QLatin1String("page_footer")).toObject().value(QLatin1String("text")).toString();
}

QImage QivraReportPageTemplate::logoImage() const
{
    const QJsonValue logo = contentsObject().value(QLatin1String("logo_image"));
    return logo.isString() ? ReportBuilder::imageFromBase64(logo.toString().toLatin1()) : QImage();
}
