#pragma once

#include "ReportDocument/reportsetups.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

class ReportElementBase;
class ReportElementImage;
class ReportElementArrow;
class ReportPageOwner;
class QivraReportPageTemplate;

// One element row of the export: its rectangle and its elements (not owned).
struct ReportElementRow
{
    QRectF rect;
    QList<ReportElementBase *> elements;
};

// One A4 page of a report: a page type, the owned elements in insertion order,
// an optional own font setup and the page's copy of the document's margins.
class ReportPage
{
public:
    enum PageType { ContentPage = 0, FrontCover = 1, BackCover = 2 };

    ReportPage();
    virtual ~ReportPage();

    ReportPage(const ReportPage &) = delete;
    ReportPage &operator=(const ReportPage &) = delete;

    virtual QJsonObject serialize(int mode) const;
    virtual void deserialize(const QJsonObject &json);

    int pageType() const { return m_pageType; }
    void setPageType(int type) { m_pageType = type; }

    ReportPageOwner *document() const { return m_document; }
    // Takes the document's margins (rescaling the elements when they differ).
    void attachToDocument(ReportPageOwner *document);

    ReportPageSetup pageSetup() const;
    ReportFontSetup fontSetup() const;
    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }
    void setFontSetup(const ReportFontSetup &setup);
    void removeFontSetup();
    // The document's logo when its page setup enables it.
    QImage logoImage() const;
    int pageNumber() const;

    int horizonMargin() const { return m_horizonMargin; }
    int verticalMargin() const { return m_verticalMargin; }
    void setHorizonMargin(int margin);
    void setVerticalMargin(int margin);
    // The rectangle element rectangles are clipped to when a page is read.
    QRectF contentArea() const;

    // A new element of the code with a fresh id, appended; null for a code without class.
    ReportElementBase *createReportElement(int code);
    ReportElementBase *findReportElement(const QString &id) const;
    // Takes the element off the page without deleting it.
    void deleteReportElement(ReportElementBase *element);
    void deleteAllElements();
    QList<ReportElementBase *> elements() const { return m_elements; }
    QList<ReportElementImage *> imageElements(int code = -1) const;
    QList<ReportElementArrow *> arrowElements() const;
    QList<ReportElementBase *> sortedElements() const;
    QList<ReportElementRow> elementRows(const ReportElementBase *leaveOut = nullptr) const;

    void updateRelatedElement(const QString &keyElementId);
    void clearRelatedContents(const QString &keyElementId);

    static QString newElementId();

    // A content template owned by the caller whose contents are this page in
    // template form; the caller sets its id, name, type and thumbnail.
    QivraReportPageTemplate *toPageTemplate() const;

private:
    int m_pageType = ContentPage;
    ReportPageOwner *m_document = nullptr;
    QList<ReportElementBase *> m_elements;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    int m_horizonMargin = 90;
    int m_verticalMargin = 72;
};
