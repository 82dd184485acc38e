/*
 * Builds, holds, saves and restores a report made of an optional cover page, an ordered list of
 * content pages and a separate list of pages of other types. Settings shared by the pages, such as
 * margins, header, footer and logo, come from the page templates, and the first template to supply
 * one wins. Reports start empty, from a list of infrared images, or from a cache file. The stored
 * form is one JSON header followed by the pages, and reading it back goes through the same addPage
 * that creation uses. The document owns the pages, header and footer it holds.
 */
#include "ReportDocument/qivrareportdocument.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQueue>

QivraReportDocument::QivraReportDocument() = default;

// Header and footer are freed here and not in deleteAllPages, because readHeader calls that
// function right after filling them.
QivraReportDocument::~QivraReportDocument()
{
    deleteAllPages();
    delete m_pageHeader;
    delete m_pageFooter;
}

// Frees the pages of all three groups and leaves the document usable: header, footer, logo, fonts
// and page setup stay.
void QivraReportDocument::deleteAllPages()
{
    qDeleteAll(m_contentPages);
    m_contentPages.clear();
    delete m_coverPage;
    // Cleared because addPage deletes a previous cover that differs from the new one, so a stale
    // pointer here would be freed twice.
    m_coverPage = nullptr;
    qDeleteAll(m_otherPages);
    m_otherPages.clear();
}

// ---- pages --------------------------------------------------------------------------------

ReportPage *QivraReportDocument::addPage(ReportPage *page)
{
    // The page type decides where the page goes, so it must be final before the call. Ownership
    // passes to the document. A content page may be added only once, since deleteAllPages frees
    // every entry of the list.
    if (page->pageType() == ReportPage::ContentPage) {
        m_contentPages.append(page);
    } else if (page->pageType() == ReportPage::FrontCover) {
        // A document has one cover, so a new one replaces and frees the old. Adding the present
        // cover again must not free it.
        if (m_coverPage != page)
            delete m_coverPage;
        m_coverPage = page;
    } else {
        m_otherPages.append(page);
    }
    page->attachToDocument(this);
    return page;
}

// Fills only what the document still lacks, so calling it for each new page never overwrites
// earlier settings. An unknown template id changes nothing.
void QivraReportDocument::applyTemplateSettings(const QString &templateId)
{
    const QivraReportPageTemplate *t = ReportPageTemplateManager::instance()->findTemplate(templateId);
    if (!t)
        return;
    // The page setup is taken only while there is no cover or content page, so this must run
    // before addPage for the first page. With a cover from template A and content from template B,
    // the setup of A stays.
    if (reportPages().isEmpty())
        setPageSetup(t->pageSetup());
    if (!m_pageHeader) {
        const QString text = t->pageHeaderText();
        if (!text.isEmpty()) {
            auto *segment = new ReportElementTextSegment;
            segment->setText(text);
            setPageHeader(segment);
        }
    }
    if (!m_pageFooter) {
        const QString text = t->pageFooterText();
        if (!text.isEmpty()) {
            auto *segment = new ReportElementTextSegment;
            segment->setText(text);
            setPageFooter(segment);
        }
    }
    // Tests the setup that may just have been replaced above, so the logo step has to come after
    // it. A template logo is used only when the setup enables logos and none is set yet.
    if (m_pageSetup.logoEnabled && m_logo.isNull()) {
        const QImage logo = t->logoImage();
        if (!logo.isNull())
            m_logo = logo;
    }
}

namespace {

// Creates the page and applies its template's settings, but leaves adding it to the caller, so
// that the first page still finds an empty document. Without a template it warns and returns a
// blank page, so the callers always have one to add.
ReportPage *pageFrom(QivraReportDocument *document, const QivraReportPageTemplate *t, const char *warning,
                     const QString &id = QString())
{
    if (!t) {
        if (id.isEmpty())
            qWarning() << warning;
        else
            qWarning() << warning << id;
        return new ReportPage;
    }
    ReportPage *page = t->createPage();
    document->applyTemplateSettings(t->templateId());
    return page;
}

} // namespace

ReportPage *QivraReportDocument::addDefaultTemplatePage()
{
    const QivraReportPageTemplate *t = ReportPageTemplateManager::instance()->defaultContentTemplate();
    return addPage(pageFrom(this, t, "Can not find default page template"));
}

ReportPage *QivraReportDocument::addLastTemplatePage()
{
    const QivraReportPageTemplate *t = ReportPageTemplateManager::instance()->lastUsedTemplate();
    return addPage(pageFrom(this, t, "Can not find last used page template"));
}

ReportPage *QivraReportDocument::addTemplatePage(const QString &templateId)
{
    const QivraReportPageTemplate *t = ReportPageTemplateManager::instance()->findTemplate(templateId);
    return addPage(pageFrom(this, t, "Can not find page template:", templateId));
}

ReportPage *QivraReportDocument::addEmptyPage()
{
    return addPage(new ReportPage);
}

// Cover first, then the content pages in their order; pages of other types are left out. Page
// numbering, margins and both stored forms rely on this list.
QList<ReportPage *> QivraReportDocument::reportPages() const
{
    QList<ReportPage *> pages;
    if (m_coverPage)
        pages.append(m_coverPage);
    return pages + m_contentPages;
}

// Position in the reportPages order, or -1 for null, an unknown page or one of another type. With
// a cover, the content page at list position 1 has index 2; without one it has index 1.
int QivraReportDocument::pageIndex(const ReportPage *page) const
{
    if (!page)
        return -1;
    if (page == m_coverPage)
        return 0;
    const int i = m_contentPages.indexOf(const_cast<ReportPage *>(page));
    if (i < 0)
        return -1;
    return m_coverPage ? i + 1 : i;
}

// Takes the page out of the document without freeing the object. A following content page moves up
// by one index.
void QivraReportDocument::deletePage(ReportPage *page)
{
    if (!page)
        return;
    if (m_contentPages.removeAll(page) > 0)
        return;
    if (page == m_coverPage)
        m_coverPage = nullptr;
    else
        m_otherPages.removeAll(page);
}

// ---- settings -----------------------------------------------------------------------------

void QivraReportDocument::setPageSetup(const ReportPageSetup &setup)
{
    m_pageSetup = setup;
    // Only the margins are copied into the pages; the other values are kept in m_pageSetup. Pages
    // of other types are not reached.
    for (ReportPage *page : reportPages()) {
        page->setHorizonMargin(setup.horizonMargin);
        page->setVerticalMargin(setup.verticalMargin);
    }
}

// Returns default fonts when none were set. The null pointer keeps that case apart, so
// headerObject can leave the entry out.
ReportFontSetup QivraReportDocument::fontSetup() const
{
    return m_fontSetup ? *m_fontSetup : ReportFontSetup();
}

void QivraReportDocument::setFontSetup(const ReportFontSetup &setup)
{
    if (!m_fontSetup)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

// Takes ownership of the segment and frees the previous one; null removes the header. Passing the
// present segment again returns early, as it would otherwise be freed while still in use.
void QivraReportDocument::setPageHeader(ReportElementTextSegment *segment)
{
    if (segment == m_pageHeader)
        return;
    delete m_pageHeader;
    m_pageHeader = segment;
}

void QivraReportDocument::setPageFooter(ReportElementTextSegment *segment)
{
    if (segment == m_pageFooter)
        return;
    delete m_pageFooter;
    m_pageFooter = segment;
}

QString QivraReportDocument::reportName() const
{
    return QFileInfo(m_reportPath).fileName();
}

// Either value ends the new state, even false. That is why createEmptyReport sets the two flags
// directly.
void QivraReportDocument::setModified(bool modified)
{
    m_modified = modified;
    m_new = false;
}

// ---- creation -----------------------------------------------------------------------------

QivraReportDocument *QivraReportDocument::createEmptyReport()
{
    auto *document = new QivraReportDocument;
    const QivraReportPageTemplate *t = ReportPageTemplateManager::instance()->defaultContentTemplate();
    if (t) {
        document->applyTemplateSettings(t->templateId());
        document->addPage(t->createPage());
    } else {
        document->addPage(new ReportPage);
    }
    // Comes after the template had its chance, so the built-in logo is only a fallback.
    if (document->m_pageSetup.logoEnabled && document->m_logo.isNull())
        document->m_logo = ReportBuilder::defaultLogoImage();
    document->m_new = true;
    document->m_modified = false;
    return document;
}

// Spreads the images over as many pages of the content template as needed. Five images and a
// template with two image elements give three pages, the last with one element unfilled. Returns
// null when a template is unknown or no image can be found; otherwise the caller owns the
// document.
QivraReportDocument *QivraReportDocument::createReport(const QStringList &imageIds, const QString &contentTemplateId,
                                                       const QString &coverTemplateId)
{
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    const QivraReportPageTemplate *content = manager->findTemplate(contentTemplateId);
    if (!content) {
        qWarning() << "page template does not exist:" << contentTemplateId;
        return nullptr;
    }
    const QivraReportPageTemplate *cover = nullptr;
    if (!coverTemplateId.isEmpty()) {
        cover = manager->findTemplate(coverTemplateId);
        if (!cover) {
            qWarning() << "page template does not exist:" << coverTemplateId;
            return nullptr;
        }
    }
    ImageManagement *registry = ImageManagement::instance();
    // Ids are checked before the document is created, so the early returns have nothing to free.
    // Order and duplicates are kept: an id given twice fills two elements.
    QQueue<QString> queue;
    for (const QString &id : imageIds) {
        // An open image is not read again: that would drop its unsaved changes.
        if (registry->borrow(id, ImageManagement::Header))
            queue.enqueue(id);
        else
            qWarning() << "can not find referred infrared image:" << id;
    }
    if (queue.isEmpty()) {
        qWarning() << "require infrared image to create report";
        return nullptr;
    }

    auto *document = new QivraReportDocument;
    // The cover's settings are applied first and therefore win over those of the content template.
    if (cover) {
        ReportPage *page = cover->createPage();
        document->applyTemplateSettings(cover->templateId());
        document->addPage(page);
    }
    // One page per template use; a template without infrared image element
    // still uses up one image per page, so the loop always ends.
    while (!queue.isEmpty()) {
        ReportPage *page = content->createPage();
        document->applyTemplateSettings(content->templateId());
        document->addPage(page);
        const QList<ReportElementImage *> elements = page->imageElements(ReportIrImage);
        if (elements.isEmpty()) {
            queue.dequeue();
            continue;
        }
        for (ReportElementImage *element : elements) {
            if (queue.isEmpty())
                break;
            // The id is used up before the image is loaded. If loading fails, this element stays
            // without an image and the next element gets the next id.
            const QString id = queue.dequeue();
            if (!registry->getImageByUid(id))
                continue;
            {
                const ImageBorrow held = registry->borrow(id, ImageManagement::Full);
                if (!held) {
                    qWarning() << "open infrared image failed";
                    continue;
                }
                element->setImageId(id);
            }
            // The window stays responsive between pictures. Safe: nobody but this
            // function holds the document yet, and every image is looked up anew.
            QCoreApplication::processEvents();
        }
    }
    if (document->m_pageSetup.logoEnabled && document->m_logo.isNull())
        document->m_logo = ReportBuilder::defaultLogoImage();
    document->m_modified = true;
    document->m_new = false;
    return document;
}

// The name is a hash of the path text, so the same path always leads to the same cache file, while
// another spelling of it leads to a different one. Without a data folder the result is empty,
// which saveCache refuses.
QString QivraReportDocument::cacheFilePath(const QString &reportPath)
{
    const QString data = CommonFunction::getAppDataPath();
    if (data.isEmpty())
        return QString();
    const QString folder = data + QStringLiteral("/ReportCache");
    QDir().mkpath(folder);
    const QByteArray digest = QCryptographicHash::hash(reportPath.toUtf8(), QCryptographicHash::Md5).toHex();
    return folder + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral(".qzc");
}

// Content comes from the cache file alone; the report file only has to exist. Returns null on
// failure, otherwise a document owned by the caller.
QivraReportDocument *QivraReportDocument::loadHistoryReport(const QString &reportPath, const QString &cachePath)
{
    QFile file(cachePath);
    if (!QFile::exists(reportPath) || !file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Fail to open report document file:" << reportPath;
        return nullptr;
    }
    auto *document = new QivraReportDocument;
    QDataStream stream(&file);
    if (!document->readStream(stream)) {
        qWarning() << "Fail to open report document file:" << reportPath;
        delete document;
        return nullptr;
    }
    document->m_cachePath = cachePath;
    document->m_reportPath = reportPath;
    document->m_modified = false;
    return document;
}

// ---- JSON and stream forms ----------------------------------------------------------------

QJsonObject QivraReportDocument::headerObject(int mode, bool stream) const
{
    QJsonObject json;
    QJsonObject version;
    version.insert(QLatin1String("Company"), QLatin1String("QivraLumetra"));
    version.insert(QLatin1String("Software"), QLatin1String("Fervista"));
    version.insert(QLatin1String("SoftwareVersion"), CommonFunction::getFileVersion());
    version.insert(QLatin1String("ReportDocumentVersion"), QLatin1String("V1.2"));
    json.insert(QLatin1String("VersionInfo"), version);
    json.insert(QLatin1String("ObjectType"), QLatin1String("ReportDocument"));
    if (m_fontSetup)
        json.insert(QLatin1String("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
    if (m_pageHeader)
        json.insert(QLatin1String("page_header"), m_pageHeader->serialize(mode));
    if (m_pageFooter)
        json.insert(QLatin1String("page_footer"), m_pageFooter->serialize(mode));
    // The stream form drops a logo that is switched off, while the plain JSON form keeps it.
    if (!m_logo.isNull() && (!stream || m_pageSetup.logoEnabled))
        json.insert(QLatin1String("logo_image"), QString::fromLatin1(ReportBuilder::imageToBase64(m_logo)));
    json.insert(QLatin1String("page_setup"), ReportBuilder::pageSetupToJson(m_pageSetup));
    return json;
}

QJsonObject QivraReportDocument::serialize(int mode) const
{
    QJsonObject json = headerObject(mode, false);
    QJsonArray pages;
    for (const ReportPage *page : reportPages())
        pages.append(page->serialize(mode));
    json.insert(QLatin1String("report_pages"), pages);
    return json;
}

// Writes the header with page_count, then one byte array per page. A cover and two content pages
// give a count of 3 and four byte arrays. readStream expects exactly this order.
void QivraReportDocument::writeStream(QDataStream &stream, int mode) const
{
    const QList<ReportPage *> pages = reportPages();
    QJsonObject header = headerObject(mode, true);
    header.insert(QLatin1String("page_count"), pages.size());
    stream << QJsonDocument(header).toJson(QJsonDocument::Compact);
    // One page in memory at a time.
    for (const ReportPage *page : pages)
        stream << QJsonDocument(page->serialize(mode)).toJson(QJsonDocument::Compact);
}

QByteArray QivraReportDocument::serializeStream(int mode) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    writeStream(stream, mode);
    return bytes;
}

// Replaces all settings and removes the old pages, so callers must add the new pages afterwards.
// An entry missing from the JSON resets its setting instead of keeping the old value.
void QivraReportDocument::readHeader(const QJsonObject &json)
{
    json.value(QLatin1String("VersionInfo")).toObject();
    const QJsonValue font = json.value(QLatin1String("font_setup"));
    if (font.isUndefined())
        m_fontSetup.reset();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
    // Pointers to the members let one loop free, create or refill both header and footer in place.
    const struct
    {
        const char *key;
        ReportElementTextSegment **segment;
    } segments[] = {{"page_header", &m_pageHeader}, {"page_footer", &m_pageFooter}};
    for (const auto &s : segments) {
        const QJsonValue value = json.value(QLatin1String(s.key));
        if (value.isUndefined()) {
            delete *s.segment;
            *s.segment = nullptr;
        } else {
            if (!*s.segment)
                *s.segment = new ReportElementTextSegment;
            (*s.segment)->deserialize(value.toObject());
        }
    }
    const QJsonValue logo = json.value(QLatin1String("logo_image"));
    m_logo = logo.isString() ? ReportBuilder::imageFromBase64(logo.toString().toLatin1()) : QImage();
    m_pageSetup = ReportBuilder::pageSetupFromJson(json.value(QLatin1String("page_setup")).toObject());
    deleteAllPages();
}

void QivraReportDocument::deserialize(const QJsonObject &json)
{
    readHeader(json);
    const QJsonArray pages = json.value(QLatin1String("report_pages")).toArray();
    for (const QJsonValue &value : pages) {
        auto *page = new ReportPage;
        // Filled before addPage, which sorts the page by its type.
        page->deserialize(value.toObject());
        addPage(page);
    }
}

bool QivraReportDocument::readStream(QDataStream &stream)
{
    QByteArray record;
    stream >> record;
    const QJsonDocument header = QJsonDocument::fromJson(record);
    // Checked before readHeader, so an unusable header leaves the document as it was.
    if (stream.status() != QDataStream::Ok || !header.isObject() || header.object().isEmpty()) {
        qWarning() << "XXXX";
        return false;
    }
    const QJsonObject json = header.object();
    readHeader(json);
    // A missing count reads as 0 and gives no pages. With a count of 5 but only three complete
    // records, the fourth read fails and three pages remain; the result is still true.
    const int count = json.value(QLatin1String("page_count")).toInt();
    // A damaged or cut stream gives the pages it holds, never more.
    for (int i = 0; i < count; ++i) {
        stream >> record;
        if (stream.status() != QDataStream::Ok)
            break;
        auto *page = new ReportPage;
        page->deserialize(QJsonDocument::fromJson(record).object());
        addPage(page);
    }
    return true;
}

void QivraReportDocument::deserialize(const QByteArray &bytes)
{
    QBuffer buffer;
    // The data must be set before opening, as an open QBuffer does not accept it.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    readStream(stream);
}

// Returns 0 on success and -1 on failure. The modified flag is left for the caller to change.
int QivraReportDocument::saveCache(const QString &path) const
{
    if (path.isEmpty())
        return -1;
    const QFileInfo existing(path);
    // An existing target must be a writable regular file; a folder or a read-only file is refused
    // before anything is written.
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) {
        qWarning() << "fail to remove the original report cache file:" << path;
        return -1;
    }
    RecordedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "fail to open cache file:" << path;
        return -1;
    }
    QDataStream stream(&file);
    writeStream(stream, FullContents);
    // The stream state is tested first, so commit is not reached after a failed write.
    if (stream.status() != QDataStream::Ok || !file.commit()) {
        qWarning() << "fail to open cache file:" << path;
        return -1;
    }
    return 0;
}
