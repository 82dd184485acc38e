#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QivraReportPageTemplate;

// The process-wide registry of page templates: the built-in ones beside the
// program (not removable) and the user's own in the data folder, with the
// default cover, default content and last used template.
class ReportPageTemplateManager
{
public:
    static ReportPageTemplateManager *instance();

    // Loads the built-in and the user templates again; true.
    bool loadTemplates();
    // Loads them again in the program's language; the default cover the user chose stays.
    void reloadTemplates();
    // From now on the templates load again at each language change while one of the
    // owners given lives (the report page, the window that builds it when first used).
    void followLanguage(QObject *owner);
    // Takes ownership; null is ignored.
    void addTemplate(QivraReportPageTemplate *pageTemplate);
    QList<QivraReportPageTemplate *> coverTemplates() const { return m_coverTemplates; }
    QList<QivraReportPageTemplate *> contentTemplates() const { return m_contentTemplates; }
    QivraReportPageTemplate *findTemplate(const QString &id) const;

    QivraReportPageTemplate *defaultCoverTemplate() const;
    QivraReportPageTemplate *defaultContentTemplate() const;
    QivraReportPageTemplate *lastUsedTemplate() const;
    void setDefaultTemplate(const QString &id);
    void setLastUsedTemplate(const QString &id);

    static QString newTemplateId();
    // True for a UUID text without braces, the only ids that name files.
    static bool isTemplateId(const QString &id);
    // Saves into the user folder under the template's id; false for an id that is no bare UUID.
    bool saveTemplateFile(QivraReportPageTemplate *pageTemplate);
    void removeTemplate(const QString &id);
    // 0, or -1 unknown id, -2 no path or a read-only file there, -3 not written.
    int exportTemplate(const QString &id, const QString &path);
    // 0, or -1 no path, -2 not readable, -3 no exchange file, -4 no template in it.
    // A template whose id is already known gives 0 and adds nothing; added,
    // when given, tells the two apart.
    int importTemplate(const QString &path, bool *added = nullptr);
    void clear();

    static QString builtInTemplateDir();
    static QString userTemplateDir();

private:
    ReportPageTemplateManager() = default;
    ~ReportPageTemplateManager();

    QMap<QString, QivraReportPageTemplate *> m_templates;
    QList<QivraReportPageTemplate *> m_coverTemplates;
    QList<QivraReportPageTemplate *> m_contentTemplates;
    // Filed by id only: neither cover nor content.
    QList<QivraReportPageTemplate *> m_otherTemplates;
    QString m_lastUsedId;
    QString m_defaultContentId;
    QString m_defaultCoverId;
    QList<QPointer<QObject>> m_languageOwners;
    bool m_followingLanguage = false;
};
