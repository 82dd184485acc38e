#pragma once

#include "ReportDocument/reportpageowner.h"
#include "ReportDocument/reportsetups.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QDataStream;
class ReportElementTextSegment;
class ReportPage;

// One report: an optional cover page and the content pages, the page setup
// all pages share, an optional font setup, header and footer, the logo, the
// report and cache paths and the new and modified flags. Written whole as a
// JSON object, or as a stream of records (a header, then one per page) that
// is the cache file.
class QivraReportDocument : public ReportPageOwner
{
public:
    QivraReportDocument();
    ~QivraReportDocument() override;

    QivraReportDocument(const QivraReportDocument &) = delete;
    QivraReportDocument &operator=(const QivraReportDocument &) = delete;

    virtual QJsonObject serialize(int mode) const;
    virtual QByteArray serializeStream(int mode) const;
    virtual void deserialize(const QJsonObject &json);
    virtual void deserialize(const QByteArray &bytes);

    // Owned by the caller.
    static QivraReportDocument *createEmptyReport();
    // Null when a template or every image is missing.
    static QivraReportDocument *createReport(const QStringList &imageIds, const QString &contentTemplateId,
                                             const QString &coverTemplateId = QString());
    // Null when either file is missing or the cache cannot be read.
    static QivraReportDocument *loadHistoryReport(const QString &reportPath, const QString &cachePath);
    // "ReportCache/<md5 of the report path>.qzc" in the data folder (the folder is created).
    static QString cacheFilePath(const QString &reportPath);

    ReportPage *addDefaultTemplatePage();
    ReportPage *addLastTemplatePage();
    ReportPage *addTemplatePage(const QString &templateId);
    ReportPage *addEmptyPage();
    void applyTemplateSettings(const QString &templateId);

    QList<ReportPage *> reportPages() const;
    ReportPage *coverPage() const { return m_coverPage; }
    QList<ReportPage *> contentPages() const { return m_contentPages; }
    int pageIndex(const ReportPage *page) const override;
    // Takes the page out of the document; the caller deletes it.
    void deletePage(ReportPage *page);

    ReportPageSetup pageSetup() const override { return m_pageSetup; }
    void setPageSetup(const ReportPageSetup &setup);
    ReportFontSetup fontSetup() const override;
    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }
    void setFontSetup(const ReportFontSetup &setup);
    const ReportElementTextSegment *pageHeader() const override { return m_pageHeader; }
    const ReportElementTextSegment *pageFooter() const override { return m_pageFooter; }
    ReportElementTextSegment *pageHeaderSegment() const { return m_pageHeader; }
    ReportElementTextSegment *pageFooterSegment() const { return m_pageFooter; }
    // The document takes ownership.
    void setPageHeader(ReportElementTextSegment *segment);
    void setPageFooter(ReportElementTextSegment *segment);
    QImage logoImage() const override { return m_logo; }
    void setLogoImage(const QImage &image) { m_logo = image; }

    QString reportPath() const { return m_reportPath; }
    void setReportPath(const QString &path) { m_reportPath = path; }
    QString reportName() const;
    QString cachePath() const { return m_cachePath; }
    // The cache file last written for the report path.
    void setCachePath(const QString &path) { m_cachePath = path; }

    bool isModified() const { return m_modified; }
    bool isNewDocument() const { return m_new; }
    void setModified(bool modified = true);

    // 0, or -1 when no path, a read-only file there, or not written; the old
    // file stays until the new one is complete.
    int saveCache(const QString &path) const;

    // Starts the document builder once for several exports; false when it
    // cannot start.
    static bool initWordApplication();
    static void releaseWordApplication();
    // Exports to path (or the stored report path when empty), .docx or .pdf
    // by its suffix in any case. 0 written, and path becomes the report path;
    // 2 an old file there cannot be replaced; -1 any other failure. An old
    // file stays until the new one is complete.
    int saveDocument(const QString &path = QString());

private:
    // Places the page by its type and attaches it.
    ReportPage *addPage(ReportPage *page);
    void deleteAllPages();
    QJsonObject headerObject(int mode, bool stream) const;
    // Reads everything but the pages; false leaves the document unchanged.
    void readHeader(const QJsonObject &json);
    // Reads a whole stream; false when its first record is no JSON object.
    bool readStream(QDataStream &stream);
    void writeStream(QDataStream &stream, int mode) const;

    QList<ReportPage *> m_contentPages;
    ReportPage *m_coverPage = nullptr;
    // Pages of other types, held by neither list.
    QList<ReportPage *> m_otherPages;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    ReportPageSetup m_pageSetup;
    ReportElementTextSegment *m_pageHeader = nullptr;
    ReportElementTextSegment *m_pageFooter = nullptr;
    QImage m_logo;
    QString m_reportPath;
    QString m_cachePath;
    bool m_modified = false;
    bool m_new = false;
};
