/*
 * Loads page templates from a built-in and a user folder, files them by id and by type, and owns
 * the objects until clear or removeTemplate deletes them. The id map and the three type lists
 * point at the same objects, so an addition or a removal has to touch both. The default and last
 * used templates are kept as ids, not pointers, and are looked up on demand with a fallback. A
 * reload deletes the objects, so pointers handed out before it must not be used after it. Single
 * templates leave and enter through a binary file of eight magic bytes, the JSON and the
 * thumbnail.
 */
#include "ReportDocument/reportpagetemplatemanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportpagetemplate.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUuid>

#include <atomic>

namespace {

// The title the built-in cover page is written with: the English text of
// "REPORT_TEMPLATE_COVER_TITLE".
const QLatin1String kBuiltInCoverTitle("Infrared Inspection Report");

// A built-in page's contents with that title in the program's language; other titles and
// texts stay as they are.
QByteArray withTranslatedTitles(const QByteArray &contents)
{
    // Contents that do not parse give an empty object and so no elements; the input bytes then
    // come back untouched.
    QJsonObject page = QJsonDocument::fromJson(contents).object();
    QJsonArray elements = page.value(QLatin1String("report_elements")).toArray();
    bool changed = false;
    for (int i = 0; i < elements.size(); ++i) {
        // Qt's JSON values are copies: a changed element reaches the page only through replace on
        // the array and the insert further down.
        QJsonObject element = elements.at(i).toObject();
        if (element.value(QLatin1String("element_type")).toString() != QLatin1String("Title")
            || element.value(QLatin1String("text")).toString() != kBuiltInCoverTitle)
            continue;
        element.insert(QLatin1String("text"), Translator::getText("REPORT_TEMPLATE_COVER_TITLE"));
        elements.replace(i, element);
        changed = true;
    }
    // Pages without the title keep their exact bytes; only a changed page is serialized anew.
    if (!changed)
        return contents;
    page.insert(QLatin1String("report_elements"), elements);
    return QJsonDocument(page).toJson(QJsonDocument::Indented);
}

// Written and read low byte first, so an exchange file starts with the bytes 0D 90 E1 FE 00 00 00
// 00.
const quint64 kExchangeMagic = 0xFEE1900DULL;

QStringList templateFiles(const QString &folder)
{
    QDir dir(folder);
    // The order of this list decides the numbers in the built-in names and which template counts
    // as the first when a default is missing.
    const QStringList names = dir.entryList(
        QStringList(QStringLiteral("*%1").arg(QLatin1String(QivraReportPageTemplate::kFileSuffix))),
        QDir::Files, QDir::NoSort);
    QStringList paths;
    for (const QString &name : names)
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

ReportPageTemplateManager *ReportPageTemplateManager::instance()
{
    static std::atomic<ReportPageTemplateManager *> s_instance{nullptr};
    static QMutex s_mutex;
    // Once the pointer is published, callers get it without the lock. The acquire pairs with the
    // release below, so another thread sees a fully constructed manager.
    ReportPageTemplateManager *manager = s_instance.load(std::memory_order_acquire);
    if (!manager) {
        QMutexLocker lock(&s_mutex);
        // Checked again under the lock, as another thread may have created the manager in between;
        // the mutex already gives the ordering, so relaxed is enough.
        manager = s_instance.load(std::memory_order_relaxed);
        if (!manager) {
            manager = new ReportPageTemplateManager;
            s_instance.store(manager, std::memory_order_release);
        }
    }
    return manager;
}

ReportPageTemplateManager::~ReportPageTemplateManager()
{
    clear();
}

QString ReportPageTemplateManager::builtInTemplateDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/template");
    // mkpath also succeeds when the folder is already there, so it can run at each call.
    QDir().mkpath(dir);
    return dir;
}

QString ReportPageTemplateManager::userTemplateDir()
{
    const QString data = CommonFunction::getAppDataPath();
    // Callers test for the empty path: loadTemplates then reads no user templates and
    // saveTemplateFile returns false.
    if (data.isEmpty())
        return QString();
    const QString dir = data + QStringLiteral("/template");
    QDir().mkpath(dir);
    return dir;
}

void ReportPageTemplateManager::clear()
{
    // addTemplate puts a template into exactly one of the lists, so this deletes each once. The
    // map holds the same pointers and is only emptied. Going through the lists also frees a
    // template whose place in the map was taken by a later one with the same id.
    qDeleteAll(m_coverTemplates);
    qDeleteAll(m_contentTemplates);
    qDeleteAll(m_otherTemplates);
    m_coverTemplates.clear();
    m_contentTemplates.clear();
    m_otherTemplates.clear();
    m_templates.clear();
}

bool ReportPageTemplateManager::loadTemplates()
{
    clear();
    const QString builtIn = builtInTemplateDir();
    const QString user = userTemplateDir();
    int covers = 0;
    int contents = 0;
    for (const QString &path : templateFiles(builtIn)) {
        QivraReportPageTemplate *t = QivraReportPageTemplate::loadPageTemplate(path);
        // A file that gives no template is skipped before the counters move, so the numbering has
        // no gaps.
        if (!t)
            continue;
        t->setRemovable(false);
        // Their names and title in the program's language, as the names below.
        t->setContents(withTranslatedTitles(t->contents()));
        // Covers and contents count separately: two covers and one content page end in _1, _2 and
        // _1. A template of another type keeps the name it was loaded with.
        if (t->templateType() == QivraReportPageTemplate::CoverTemplate)
            t->setTemplateName(QStringLiteral("%1_%2").arg(Translator::getText("REPORT_TEMPLATE_COVER_PAGE")).arg(++covers));
        else if (t->templateType() == QivraReportPageTemplate::ContentTemplate)
            t->setTemplateName(
                QStringLiteral("%1_%2").arg(Translator::getText("REPORT_TEMPLATE_CONTENT_PAGE")).arg(++contents));
        addTemplate(t);
    }
    if (!user.isEmpty()) {
        // User templates keep their own names and titles; a null from a file that gives no
        // template is dropped by addTemplate.
        for (const QString &path : templateFiles(user))
            addTemplate(QivraReportPageTemplate::loadPageTemplate(path));
    }
    m_defaultCoverId.clear();
    m_defaultContentId = ConfigInfo::instance()->getDefaultTemplate();
    m_lastUsedId = ConfigInfo::instance()->getLastUsedTemplate();
    return true;
}

void ReportPageTemplateManager::reloadTemplates()
{
    // The built-in templates' names are translated texts, so they load again;
    // the default cover template the user chose stays the default.
    const QivraReportPageTemplate *cover = defaultCoverTemplate();
    // The id is copied as text because loadTemplates deletes the template that cover points to and
    // clears m_defaultCoverId.
    const QString coverId = cover ? cover->templateId() : QString();
    loadTemplates();
    const QivraReportPageTemplate *fallback = defaultCoverTemplate();
    // Set again only when the template still exists and is not already what the fallback gives,
    // which spares a needless write to the configuration.
    if (!coverId.isEmpty() && findTemplate(coverId) && (!fallback || fallback->templateId() != coverId))
        setDefaultTemplate(coverId);
}

void ReportPageTemplateManager::followLanguage(QObject *owner)
{
    // A QPointer turns null when its object is destroyed, so removing the null ones drops the
    // owners that are gone.
    m_languageOwners.removeAll(QPointer<QObject>());
    if (owner && !m_languageOwners.contains(owner))
        m_languageOwners.append(owner);
    // The connection is made once for the manager's life; later calls only add their owner to the
    // list the lambda reads.
    if (m_followingLanguage)
        return;
    m_followingLanguage = true;
    // One reload per change, however many owners.
    QObject::connect(Translator::instance(), &Translator::sglLanguageChanged, Translator::instance(), [this]() {
        // Owners are checked when the signal arrives: with none left alive nothing reloads, and an
        // owner added later makes the same connection work again.
        m_languageOwners.removeAll(QPointer<QObject>());
        if (!m_languageOwners.isEmpty())
            reloadTemplates();
    });
}

void ReportPageTemplateManager::addTemplate(QivraReportPageTemplate *pageTemplate)
{
    if (!pageTemplate)
        return;
    // insert replaces an entry with the same id, so lookups find the template added last, while
    // the type lists keep both.
    m_templates.insert(pageTemplate->templateId(), pageTemplate);
    if (pageTemplate->templateType() == QivraReportPageTemplate::CoverTemplate)
        m_coverTemplates.append(pageTemplate);
    else if (pageTemplate->templateType() == QivraReportPageTemplate::ContentTemplate)
        m_contentTemplates.append(pageTemplate);
    else
        m_otherTemplates.append(pageTemplate);
}

QivraReportPageTemplate *ReportPageTemplateManager::findTemplate(const QString &id) const
{
    return m_templates.value(id, nullptr);
}

QivraReportPageTemplate *ReportPageTemplateManager::defaultCoverTemplate() const
{
    // An id that is unset or no longer loaded finds nothing, and the first cover takes its place;
    // the result is null only when there is no cover either.
    if (QivraReportPageTemplate *t = findTemplate(m_defaultCoverId))
        return t;
    return m_coverTemplates.isEmpty() ? nullptr : m_coverTemplates.first();
}

QivraReportPageTemplate *ReportPageTemplateManager::defaultContentTemplate() const
{
    if (QivraReportPageTemplate *t = findTemplate(m_defaultContentId))
        return t;
    return m_contentTemplates.isEmpty() ? nullptr : m_contentTemplates.first();
}

QivraReportPageTemplate *ReportPageTemplateManager::lastUsedTemplate() const
{
    // Falls back step by step: the last used template, the default content template, the first
    // content template, then null.
    if (QivraReportPageTemplate *t = findTemplate(m_lastUsedId))
        return t;
    return defaultContentTemplate();
}

void ReportPageTemplateManager::setDefaultTemplate(const QString &id)
{
    QivraReportPageTemplate *t = id.isEmpty() ? nullptr : findTemplate(id);
    if (!t)
        return;
    // The template's own type decides which default changes, so callers pass just an id. An
    // unknown id or a template of another type leaves both defaults as they are.
    if (t->templateType() == QivraReportPageTemplate::CoverTemplate) {
        m_defaultCoverId = id;
        ConfigInfo::instance()->setDefaultCoverTemplate(id);
    } else if (t->templateType() == QivraReportPageTemplate::ContentTemplate) {
        m_defaultContentId = id;
        ConfigInfo::instance()->setDefaultTemplate(id);
    }
}

void ReportPageTemplateManager::setLastUsedTemplate(const QString &id)
{
    if (!findTemplate(id))
        return;
    m_lastUsedId = id;
    ConfigInfo::instance()->setLastUsedTemplate(id);
}

QString ReportPageTemplateManager::newTemplateId()
{
    // Without braces the text has the 36 characters that isTemplateId accepts.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool ReportPageTemplateManager::isTemplateId(const QString &id)
{
    // Built once and anchored at both ends, so the whole id must have the 8-4-4-4-12 form. Any
    // hexadecimal digits in either case pass; the UUID's version is not looked at.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return uuid.match(id).hasMatch();
}

bool ReportPageTemplateManager::saveTemplateFile(QivraReportPageTemplate *pageTemplate)
{
    if (!pageTemplate || pageTemplate->templateId().isEmpty())
        return false;
    // The id names the file: a read id such as "../x" never leaves the folder.
    if (!isTemplateId(pageTemplate->templateId())) {
        qWarning() << "template id does not name a file:" << pageTemplate->templateId();
        return false;
    }
    const QString dir = userTemplateDir();
    if (dir.isEmpty())
        return false;
    // The path depends on the id alone, so saving a template again goes to the same file.
    return pageTemplate->savePageTemplate(
        dir + QLatin1Char('/')
        + QStringLiteral("%1%2").arg(pageTemplate->templateId(),
                                     QLatin1String(QivraReportPageTemplate::kFileSuffix)));
}

void ReportPageTemplateManager::removeTemplate(const QString &id)
{
    QivraReportPageTemplate *t = findTemplate(id);
    if (!t)
        return;
    // Each container has to let go of the pointer before the delete below. removeAll does nothing
    // on a list without it, so the type need not be checked.
    m_coverTemplates.removeAll(t);
    m_contentTemplates.removeAll(t);
    m_otherTemplates.removeAll(t);
    m_templates.remove(id);
    if (!t->jsonFilePath().isEmpty() && QFile::exists(t->jsonFilePath()))
        QFile::remove(t->jsonFilePath());
    if (!t->pngFilePath().isEmpty() && QFile::exists(t->pngFilePath()))
        QFile::remove(t->pngFilePath());
    // Cleared in memory and in the configuration, so the next load does not bring back the id of a
    // template that is gone.
    if (m_defaultContentId == id) {
        m_defaultContentId.clear();
        ConfigInfo::instance()->setDefaultTemplate(QString());
    }
    if (m_defaultCoverId == id) {
        m_defaultCoverId.clear();
        ConfigInfo::instance()->setDefaultCoverTemplate(QString());
    }
    // Deleted last, since its file paths are still read above.
    delete t;
}

int ReportPageTemplateManager::exportTemplate(const QString &id, const QString &path)
{
    QivraReportPageTemplate *t = findTemplate(id);
    if (!t)
        return -1;
    if (path.isEmpty())
        return -2;
    const QFileInfo existing(path);
    // Tested before opening, so a folder or a read-only file gives -2 and not the -3 of a failed
    // write.
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return -2;
    RecordedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -3;
    QDataStream stream(&file);
    QByteArray magic;
    for (int i = 0; i < 8; ++i)
        magic.append(char((kExchangeMagic >> (8 * i)) & 0xff));
    // Raw bytes carry no length prefix, which the << operator would put before a QByteArray;
    // importTemplate relies on that when it reads eight plain bytes.
    stream.writeRawData(magic.constData(), magic.size());
    // importTemplate reads in this order, JSON first and then the thumbnail; a change here needs
    // the same change there.
    stream << t->toJson() << t->thumbnail();
    if (stream.status() != QDataStream::Ok || !file.commit())
        return -3;
    return 0;
}

int ReportPageTemplateManager::importTemplate(const QString &path, bool *added)
{
    // Set first, so each early return below reports that nothing was added.
    if (added)
        *added = false;
    if (path.isEmpty())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -2;
    const QByteArray magic = file.read(8);
    quint64 value = 0;
    // Rebuilds the number from the last byte down to the first, the reverse of the order
    // exportTemplate writes.
    for (int i = magic.size() - 1; i >= 0; --i)
        value = (value << 8) | quint8(magic.at(i));
    // The size test is needed because the upper four bytes are zero: a file holding just 0D 90 E1
    // FE would give the same value.
    if (magic.size() != 8 || value != kExchangeMagic)
        return -3;
    // The stream starts at byte 8, where the read above left the file.
    QDataStream stream(&file);
    QByteArray json;
    QPixmap thumbnail;
    stream >> json;
    if (stream.status() == QDataStream::Ok)
        stream >> thumbnail;
    QivraReportPageTemplate *t = QivraReportPageTemplate::fromData(json, thumbnail);
    if (!t)
        return -4;
    // The id names the file written: anything but a plain UUID gets a new one.
    if (!isTemplateId(t->templateId()))
        t->setTemplateId(newTemplateId());
    if (findTemplate(t->templateId())) {
        // The registry does not own the new object yet, so it is deleted here; the template
        // already loaded stays unchanged.
        delete t;
        return 0;
    }
    addTemplate(t);
    saveTemplateFile(t);
    if (added)
        *added = true;
    return 0;
}
