#pragma once

#include "ReportDocument/reportsetups.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class ReportPage;

// A stored report page new pages are made from: the page's template JSON with
// an id, a name, a type (content or cover page) and a thumbnail. Kept as a
// ".qzt" JSON file with a ".png" thumbnail beside it.
class QivraReportPageTemplate
{
public:
    static constexpr char kFileSuffix[] = ".qzt";

    enum TemplateType { ContentTemplate = 0, CoverTemplate = 1 };

    QivraReportPageTemplate() = default;

    QString templateId() const { return m_templateId; }
    void setTemplateId(const QString &id) { m_templateId = id; }
    QString templateName() const { return m_templateName; }
    void setTemplateName(const QString &name) { m_templateName = name; }
    int templateType() const { return m_templateType; }
    void setTemplateType(int type) { m_templateType = type; }
    QPixmap thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap &pixmap) { m_thumbnail = pixmap; }
    QByteArray contents() const { return m_contents; }
    void setContents(const QByteArray &contents) { m_contents = contents; }
    bool isRemovable() const { return m_removable == 1; }
    void setRemovable(bool removable) { m_removable = removable ? 1 : 0; }
    QString jsonFilePath() const { return m_jsonPath; }
    QString pngFilePath() const { return m_pngPath; }

    // The template file's indented JSON text.
    QByteArray toJson() const;
    // Writes the JSON file and, when there is one, the thumbnail, each through a
    // temporary file renamed over the old one; false leaves the old files.
    bool savePageTemplate(const QString &path);
    // Null when the file is missing, unreadable or no template.
    static QivraReportPageTemplate *loadPageTemplate(const QString &path);
    // Null when the JSON text is no template.
    static QivraReportPageTemplate *fromData(const QByteArray &json, const QPixmap &pixmap);

    // A new page owned by the caller, of the template's type.
    ReportPage *createPage() const;
    ReportPageSetup pageSetup() const;
    QString pageHeaderText() const;
    QString pageFooterText() const;
    QImage logoImage() const;

    // The JSON and PNG file of a path with or without ".qzt".
    static QString jsonFileOf(const QString &path);
    static QString pngFileOf(const QString &path);

private:
    QJsonObject contentsObject() const;

    int m_removable = 1;
    int m_templateType = ContentTemplate;
    QString m_templateId;
    QString m_templateName;
    QByteArray m_contents;
    QPixmap m_thumbnail;
    QString m_jsonPath;
    QString m_pngPath;
};
