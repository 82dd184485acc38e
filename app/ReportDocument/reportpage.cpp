/*
 * Keeps the elements of one report page, their margins and fonts, and the links between infrared
 * images and the elements that depend on them. Elements enter the list through createReportElement
 * or deserialize, and the page frees those still on it. A dependent element names its image by
 * element id, and updates or clearing are passed on by comparing that id. Margins, fonts and the
 * logo come partly from the attached document, so the page also has to work without one.
 */
#include "ReportDocument/reportpage.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpageowner.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace {

// Indexed by page type, so the order must match the constants from ContentPage to BackCover.
const char *const kPageTypeNames[] = {"ContentPage", "FrontCover", "BackCover"};

} // namespace

ReportPage::ReportPage() = default;

ReportPage::~ReportPage()
{
    deleteAllElements();
}

// Takes over the document's margins through the setters, so elements already on the page are moved
// and scaled to fit. Passing null detaches the page and leaves its margins as they are.
void ReportPage::attachToDocument(ReportPageOwner *document)
{
    m_document = document;
    if (!document)
        return;
    const ReportPageSetup setup = document->pageSetup();
    setHorizonMargin(setup.horizonMargin);
    setVerticalMargin(setup.verticalMargin);
}

ReportPageSetup ReportPage::pageSetup() const
{
    if (m_document)
        return m_document->pageSetup();
    // Without a document the page answers with its own margins and fixed values for the rest.
    ReportPageSetup setup;
    setup.horizonMargin = m_horizonMargin;
    setup.verticalMargin = m_verticalMargin;
    setup.headerLogoAlignment = 0;
    setup.showPageNumber = 0;
    setup.logoEnabled = true;
    return setup;
}

ReportFontSetup ReportPage::fontSetup() const
{
    // The page's own font comes first, then the document's, then the built-in default.
    if (m_fontSetup)
        return *m_fontSetup;
    if (m_document)
        return m_document->fontSetup();
    return ReportFontSetup();
}

void ReportPage::setFontSetup(const ReportFontSetup &setup)
{
    if (!m_fontSetup)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

void ReportPage::removeFontSetup()
{
    m_fontSetup.reset();
}

QImage ReportPage::logoImage() const
{
    if (m_document && m_document->pageSetup().logoEnabled)
        return m_document->logoImage();
    return QImage();
}

int ReportPage::pageNumber() const
{
    return m_document ? m_document->pageIndex(this) : -1;
}

void ReportPage::setHorizonMargin(int margin)
{
    if (margin == m_horizonMargin)
        return;
    const int before = kReportPageWidth - 2 * m_horizonMargin;
    // Ratio of the new content width to the old. On a page 1000 wide, going from margin 100 to 50
    // gives 900 / 800 = 1.125, so an element at x = 300 with width 80 moves to 200 * 1.125 + 50 =
    // 275 and becomes 90 wide. With no old content width the elements are only shifted.
    const double e = before != 0 ? double(kReportPageWidth - 2 * margin) / double(before) : 1.0;
    for (ReportElementBase *element : qAsConst(m_elements)) {
        const QRectF r = element->geometry();
        element->setGeometry(QRectF((r.x() - m_horizonMargin) * e + margin, r.y(), r.width() * e, r.height()));
    }
    // Stored after the loop, which still needs the old margin to find each element's offset.
    m_horizonMargin = margin;
}

void ReportPage::setVerticalMargin(int margin)
{
    if (margin == m_verticalMargin)
        return;
    // A read margin may leave no height; the rectangles then keep their size.
    const int before = kReportPageHeight - 2 * m_verticalMargin;
    const double e = before != 0 ? double(kReportPageHeight - 2 * margin) / double(before) : 1.0;
    for (ReportElementBase *element : qAsConst(m_elements)) {
        const QRectF r = element->geometry();
        // Same scaling as for the horizontal margin, applied to y and height only.
        element->setGeometry(QRectF(r.x(), (r.y() - m_verticalMargin) * e + margin, r.width(), r.height() * e));
    }
    m_verticalMargin = margin;
}

QRectF ReportPage::contentArea() const
{
    // Lies one unit inside the margins on each side, hence the + 1 and - 2.
    return QRectF(m_horizonMargin + 1, m_verticalMargin + 1, kReportPageWidth - 2 - 2 * m_horizonMargin,
                  kReportPageHeight - 2 - 2 * m_verticalMargin);
}

QString ReportPage::newElementId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Returns null for a code the factory does not make. Otherwise the page owns the new element and
// the caller only borrows the pointer.
ReportElementBase *ReportPage::createReportElement(int code)
{
    ReportElementBase *element = ReportBuilder::createElement(code);
    if (!element)
        return nullptr;
    element->setElementId(newElementId());
    element->setPage(this);
    m_elements.append(element);
    return element;
}

ReportElementBase *ReportPage::findReportElement(const QString &id) const
{
    // If an id occurs twice, the element nearest the front of the list is found.
    for (ReportElementBase *element : m_elements) {
        if (element->elementId() == id)
            return element;
    }
    return nullptr;
}

// Takes the element off the list without destroying it, so the page no longer frees it.
void ReportPage::deleteReportElement(ReportElementBase *element)
{
    if (!element)
        return;
    m_elements.removeAll(element);
    // Elements that depend on a removed infrared image are told to clear themselves. The id is
    // read from the element here, so it must still be alive.
    if (element->elementType() == ReportIrImage)
        clearRelatedContents(element->elementId());
}

void ReportPage::deleteAllElements()
{
    // The list is emptied before the elements are destroyed, so it never holds pointers to freed
    // elements.
    const QList<ReportElementBase *> elements = m_elements;
    m_elements.clear();
    qDeleteAll(elements);
}

QList<ReportElementImage *> ReportPage::imageElements(int code) const
{
    QList<ReportElementImage *> list;
    for (ReportElementBase *element : m_elements) {
        const int type = element->elementType();
        // A code of -1 takes image elements of every kind. The type test is what makes the static
        // cast valid.
        if (ReportBuilder::isImageElement(type) && (code == -1 || type == code))
            list.append(static_cast<ReportElementImage *>(element));
    }
    return list;
}

QList<ReportElementArrow *> ReportPage::arrowElements() const
{
    QList<ReportElementArrow *> list;
    for (ReportElementBase *element : m_elements) {
        if (element->elementType() == ReportArrow)
            list.append(static_cast<ReportElementArrow *>(element));
    }
    return list;
}

QList<ReportElementBase *> ReportPage::sortedElements() const
{
    QList<ReportElementBase *> sorted;
    QList<ReportElementBase *> arrows;
    for (ReportElementBase *element : m_elements)
        (element->elementType() == ReportArrow ? arrows : sorted).append(element);
    // The stable sort keeps list order for elements that compare equal. Arrows are not sorted and
    // follow at the end in list order.
    std::stable_sort(sorted.begin(), sorted.end(), ReportBuilder::readingOrderLess);
    return sorted + arrows;
}

// Gives each element a row of its own, in reading order, without arrows and without leaveOut when
// one is given.
QList<ReportElementRow> ReportPage::elementRows(const ReportElementBase *leaveOut) const
{
    QList<ReportElementRow> rows;
    for (ReportElementBase *element : sortedElements()) {
        if (element->elementType() == ReportArrow || (leaveOut && element == leaveOut))
            continue;
        ReportElementRow row;
        row.rect = element->geometry();
        row.elements.append(element);
        rows.append(row);
    }
    return rows;
}

// Refreshes the elements that depend on one infrared image. The header is borrowed first as a
// cheap test: if that fails, the path is removed from the registry. If only the full load fails,
// the path stays registered and the elements are left unchanged.
void ReportPage::updateRelatedElement(const QString &keyElementId)
{
    ReportElementBase *key = findReportElement(keyElementId);
    if (!key || key->elementType() != ReportIrImage)
        return;
    const QString path = static_cast<ReportElementImage *>(key)->imagePath();
    ImageManagement *registry = ImageManagement::instance();
    const QString uid = registry->openImage(path)->getUid();
    if (!registry->borrow(uid, ImageManagement::Header)) {
        registry->removeImage(path);
        return;
    }
    // Held while the related elements draw from it.
    const ImageBorrow held = registry->borrow(uid, ImageManagement::Full);
    if (!held) {
        qWarning() << "open infrared image failed";
        return;
    }
    // Copied first: an update never changes the list, but stays safe if it did.
    const QList<ReportElementBase *> elements = m_elements;
    for (ReportElementBase *element : elements) {
        if (element->relatedKeyElementId() == keyElementId)
            element->updateRelatedContents();
    }
}

void ReportPage::clearRelatedContents(const QString &keyElementId)
{
    for (ReportElementBase *element : qAsConst(m_elements)) {
        if (element->relatedKeyElementId() == keyElementId)
            element->clearRelatedContents();
    }
}

QJsonObject ReportPage::serialize(int mode) const
{
    QJsonObject json;
    json.insert(QLatin1String("ObjectType"), QLatin1String("ReportPage"));
    // A type outside the known range is left out, and reading such a page gives a content page.
    if (m_pageType >= ContentPage && m_pageType <= BackCover)
        json.insert(QLatin1String("page_type"), QLatin1String(kPageTypeNames[m_pageType]));
    if (m_fontSetup)
        json.insert(QLatin1String("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
    QJsonArray elements;
    for (const ReportElementBase *element : m_elements)
        elements.append(element->serialize(mode));
    json.insert(QLatin1String("report_elements"), elements);
    // A template must stand without its document, so it also carries the page setup, header,
    // footer and logo that otherwise come from there.
    if (mode == TemplateContents) {
        json.insert(QLatin1String("page_setup"), ReportBuilder::pageSetupToJson(pageSetup()));
        if (m_document && m_document->pageHeader())
            json.insert(QLatin1String("page_header"), m_document->pageHeader()->serialize(TemplateContents));
        if (m_document && m_document->pageFooter())
            json.insert(QLatin1String("page_footer"), m_document->pageFooter()->serialize(TemplateContents));
        const QImage logo = logoImage();
        if (!logo.isNull())
            json.insert(QLatin1String("logo_image"), QString::fromLatin1(ReportBuilder::imageToBase64(logo)));
    }
    return json;
}

void ReportPage::deserialize(const QJsonObject &json)
{
    const QString type = json.value(QLatin1String("page_type")).toString();
    // Set before the search, so a missing or unknown name reads as a content page.
    m_pageType = ContentPage;
    for (int i = ContentPage; i <= BackCover; ++i) {
        if (type == QLatin1String(kPageTypeNames[i]))
            m_pageType = i;
    }
    const QJsonValue font = json.value(QLatin1String("font_setup"));
    // A missing key removes the page's own font, so the document's applies again.
    if (font.isUndefined())
        removeFontSetup();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
    if (json.contains(QLatin1String("page_setup"))) {
        const ReportPageSetup setup = ReportBuilder::pageSetupFromJson(json.value(QLatin1String("page_setup")).toObject());
        // Set directly and not through the setters: the present elements are deleted just below,
        // so scaling them would be wasted. This has to come before contentArea(), which clips the
        // new elements using these margins.
        m_horizonMargin = setup.horizonMargin;
        m_verticalMargin = setup.verticalMargin;
    }

    deleteAllElements();
    const QRectF area = contentArea();
    const QJsonArray elements = json.value(QLatin1String("report_elements")).toArray();
    for (const QJsonValue &value : elements) {
        ReportElementBase *element = ReportBuilder::elementFromJson(value.toObject());
        // An entry that yields no element is skipped and the rest are still read.
        if (!element)
            continue;
        element->setPage(this);
        const QRectF r = element->geometry();
        // Elements reaching past the content area are cut to it: with a left edge of 51, a
        // rectangle from 20 to 200 becomes 51 to 200. Arrows keep their geometry as read.
        if (element->elementType() != ReportArrow && !area.contains(r)) {
            const double left = std::max(r.left(), area.left());
            const double top = std::max(r.top(), area.top());
            const double right = std::min(r.right(), area.right());
            const double bottom = std::min(r.bottom(), area.bottom());
            element->setGeometry(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
        m_elements.append(element);
    }
}

// The template holds the page as JSON text, so later changes to the page do not reach it. No owner
// is set here; the caller has to take the returned object.
QivraReportPageTemplate *ReportPage::toPageTemplate() const
{
    auto *pageTemplate = new QivraReportPageTemplate;
    pageTemplate->setContents(QJsonDocument(serialize(TemplateContents)).toJson(QJsonDocument::Indented));
    return pageTemplate;
}
