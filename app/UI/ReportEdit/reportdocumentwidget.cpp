/*
 * Keeps m_pages, the stacked widget and the page bar in step: they hold the same page widgets in
 * the same order, so one index serves them all. Pages come in through setReportDocument, which
 * rebuilds the lists from the document, or through showNewPage, where the add slots end; they go
 * out through deletePage or removeAllPages. The page bar only asks for changes by signal; the
 * lists change here and the bar is told afterwards. Attribute setters write to the document, mark
 * it modified and emit sigUpdatePageContents, to which the page widgets are connected.
 */
#include "UI/ReportEdit/reportdocumentwidget.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "ReportDocument/reportsetups.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ReportEdit/pagesizeslider.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportpagemanagewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>

ReportDocumentWidget::ReportDocumentWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportDocumentWidget"));
    resize(911, 646);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollAreaReportPage"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content must grow with the viewport, otherwise the spacers beside the stack get no extra
    // room and the page is not centred.
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *content = new QWidget();
    content->setObjectName(QStringLiteral("scrollAreaWidgetReportPage"));
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 13, 0, 13);
    m_stack = new QStackedWidget(content);
    m_stack->setObjectName(QStringLiteral("stackedWidgetReportPage"));
    contentLayout->addItem(new QSpacerItem(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contentLayout->addWidget(m_stack);
    contentLayout->addItem(new QSpacerItem(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contentLayout->setStretch(0, 1);
    contentLayout->setStretch(1, 1);
    contentLayout->setStretch(2, 1);
    m_scroll->setWidget(content);
    m_pageBar = new ReportPageManageWidget(this);
    m_pageBar->setObjectName(QStringLiteral("PageManage"));
    m_pageBar->setFixedWidth(213);
    layout->addWidget(m_scroll);
    layout->addWidget(m_pageBar);

    m_warningBox = new CustomWarningBox(this);
    m_tipsBox = new CustomTipsBox(this);
    m_loadBox = new CustomLoadBox(this);

    connect(m_pageBar, &ReportPageManageWidget::sigAddDefaultPage, this, &ReportDocumentWidget::addDefaultTemplatePage);
    connect(m_pageBar, &ReportPageManageWidget::sigAddLastTemplatePage, this,
            &ReportDocumentWidget::addLastTemplatePage);
    // Passed on as a signal because the template is chosen outside; the choice comes back through
    // addTemplatePage.
    connect(m_pageBar, &ReportPageManageWidget::sigAddTemplatePage, this,
            &ReportDocumentWidget::sigAddReportTemplatePage);
    connect(m_pageBar, &ReportPageManageWidget::sigDeletePage, this, &ReportDocumentWidget::onDeletePage);
    connect(m_pageBar, &ReportPageManageWidget::sigSelectedPageChanged, this, &ReportDocumentWidget::onSelectPage);
    connect(m_pageBar, &ReportPageManageWidget::sigPageSizeScaleChanged, this, &ReportDocumentWidget::setScale);
}

// The pages are detached in this body because removeAllPages uses the bar, the stack and the print
// page, which Qt deletes as children only after the body has ended.
ReportDocumentWidget::~ReportDocumentWidget()
{
    removeAllPages();
    m_warningBox->deleteLater();
    m_tipsBox->deleteLater();
    m_loadBox->deleteLater();
}

// ---- the document and its pages ---------------------------------------------------------

void ReportDocumentWidget::removeAllPages()
{
    m_pageBar->clearPages();
    for (ReportPageWidget *page : qAsConst(m_pages)) {
        // Taking a page out of the stack does not delete it, so each widget is still deleted
        // below.
        m_stack->removeWidget(page);
        // Cut in both directions: the page can no longer mark the document as modified, and
        // sigUpdatePageContents no longer reaches a page that only waits for its deletion.
        disconnect(page, nullptr, this, nullptr);
        disconnect(this, nullptr, page, nullptr);
        page->hide();
        // The pages it shows may go with the document before the next turn of the loop.
        page->setReportPage(nullptr);
        page->deleteLater();
    }
    m_pages.clear();
    m_currentPage = nullptr;
    // The print page is not in m_pages and outlives a change of document, so it is only emptied.
    // It is null until setReportDocument has made it.
    if (m_printPage)
        m_printPage->setReportPage(nullptr);
}

// Rebuilds all page widgets for another document. The same pointer does nothing, and that includes
// null on a new widget, which then still has no print page. A null document after a real one
// leaves the widget without pages. No selection signal is emitted from here, so callers must tell
// others about the new current page themselves.
void ReportDocumentWidget::setReportDocument(QivraReportDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    removeAllPages();
    if (document) {
        const QList<ReportPage *> pages = document->reportPages();
        for (ReportPage *page : pages) {
            ReportPageWidget *widget = createPageWidget(page);
            m_pages.append(widget);
            m_stack->addWidget(widget);
            m_pageBar->appendPage(widget);
        }
        if (!m_pages.isEmpty()) {
            // Set before the bar is told: if the bar reports the selection back, onSelectPage
            // finds the page already current and returns.
            m_currentPage = m_pages.first();
            m_stack->setCurrentIndex(0);
            m_pageBar->setCurrentPage(0);
        }
    }
    // One hidden page widget is made once and reused for later documents. It follows
    // sigUpdatePageContents like the others, but setScale walks m_pages and so leaves it at 1.0,
    // whatever the zoom on screen.
    if (!m_printPage) {
        m_printPage = new ReportPageWidget(this);
        connect(this, &ReportDocumentWidget::sigUpdatePageContents, m_printPage,
                &ReportPageWidget::sigRefreshPageContents);
        m_printPage->setScale(1.0f);
        emit m_printPage->sigRefreshPageContents();
        m_printPage->hide();
    }
}

// Makes a page widget that is ready but not yet listed: it is a child of the stack, yet no page of
// it, until the caller adds it to m_pages, the stack and the bar.
ReportPageWidget *ReportDocumentWidget::createPageWidget(ReportPage *page)
{
    // Made in the stack that shows it: a tree is restyled whole when it gets another parent.
    auto *widget = new ReportPageWidget(m_stack);
    // Scale and page are set before the connections exist, so a signal sent while the page is
    // filled cannot mark a freshly opened document as modified.
    widget->setScale(m_scale);
    widget->setReportPage(page);
    connect(widget, &ReportPageWidget::sigCurrentElementWidgetChanged, this,
            &ReportDocumentWidget::onSelectPageElement);
    connect(widget, &ReportPageWidget::sigAddReportElement, this, &ReportDocumentWidget::onAddReportElement);
    connect(widget, &ReportPageWidget::sigStopAddReportElement, this, &ReportDocumentWidget::sigStopAddReportElement);
    connect(widget, &ReportPageWidget::sigPageContentsChanged, this, &ReportDocumentWidget::onPageContentsChanged);
    connect(widget, &ReportPageWidget::sigIrImageDoubleClicked, this, &ReportDocumentWidget::sigIrImageDoubleClicked);
    // This is how one emit of sigUpdatePageContents reaches all pages. It has to be undone on
    // removal with this widget as the sender.
    connect(this, &ReportDocumentWidget::sigUpdatePageContents, widget, &ReportPageWidget::sigRefreshPageContents);
    emit widget->sigRefreshPageContents();
    return widget;
}

QString ReportDocumentWidget::reportName() const
{
    return m_document ? m_document->reportName() : QString();
}

QString ReportDocumentWidget::reportPath() const
{
    return m_document ? m_document->reportPath() : QString();
}

bool ReportDocumentWidget::isModified() const
{
    return m_document && m_document->isModified();
}

bool ReportDocumentWidget::isNewDocument() const
{
    return m_document && m_document->isNewDocument();
}

// Expects a page the document has already added, and a non-null m_document, which the callers
// check. A null page means that nothing was added, and nothing changes then.
void ReportDocumentWidget::showNewPage(ReportPage *page)
{
    if (!page)
        return;
    ReportPageWidget *widget = createPageWidget(page);
    // Read before the append, so it is the index the new last page will get: with three pages it
    // is 3. A front cover goes to index 0 instead and moves the others up by one.
    int position = m_pages.size();
    if (page->pageType() == ReportPage::FrontCover) {
        position = 0;
        m_pages.insert(0, widget);
        m_stack->insertWidget(0, widget);
        m_pageBar->insertPage(0, widget);
    } else {
        m_pages.append(widget);
        m_stack->addWidget(widget);
        m_pageBar->appendPage(widget);
    }
    // All pages refresh, not just the new one, because a cover put in front shifts the place of
    // those behind it.
    for (ReportPageWidget *w : qAsConst(m_pages))
        emit w->sigRefreshPageContents();
    // The page being left drops its state first. m_currentPage can be null here, for example after
    // addTemplatePage has removed a cover that was the only page.
    if (m_currentPage && m_currentPage != widget)
        m_currentPage->resetPageState();
    m_currentPage = widget;
    m_stack->setCurrentIndex(position);
    m_pageBar->setCurrentPage(position);
    m_document->setModified(true);
    emit sigPageAttributesChanged();
    emit sigSelectedPageChanged(widget);
}

// The add slots let the document make the page and hand the result to showNewPage, which also
// deals with a null result.
void ReportDocumentWidget::addEmptyReportPage()
{
    if (m_document)
        showNewPage(m_document->addEmptyPage());
}

void ReportDocumentWidget::addDefaultTemplatePage()
{
    if (m_document)
        showNewPage(m_document->addDefaultTemplatePage());
}

void ReportDocumentWidget::addLastTemplatePage()
{
    if (m_document)
        showNewPage(m_document->addLastTemplatePage());
}

// Adds a page from a template; an unknown id is ignored. A document keeps one cover, so a second
// cover template replaces the first after a question, and any answer but 1 leaves everything as it
// was.
void ReportDocumentWidget::addTemplatePage(QString page_template_id)
{
    if (!m_document)
        return;
    const QivraReportPageTemplate *pageTemplate = ReportPageTemplateManager::instance()->findTemplate(page_template_id);
    if (!pageTemplate)
        return;
    if (pageTemplate->templateType() == QivraReportPageTemplate::CoverTemplate && m_document->coverPage()) {
        m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_tipsBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP3"));
        m_tipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
        m_tipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
        if (m_tipsBox->exec() != 1)
            return;
        // Takes the cover to be at index 0, where showNewPage puts it. This calls deletePage and
        // not onDeletePage, so a cover that is the only page can be replaced too.
        deletePage(0);
    }
    showNewPage(m_document->addTemplatePage(page_template_id));
}

// The delete request of the user: it refuses to remove the last page and asks before removing
// another. deletePage itself does neither, but it checks the index again and also refuses while
// m_busy is set.
void ReportDocumentWidget::onDeletePage(int page_index)
{
    if (!m_document || page_index < 0 || page_index >= m_pages.size())
        return;
    if (m_pages.size() == 1) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP"));
        m_warningBox->exec();
        return;
    }
    m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_tipsBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP2"));
    m_tipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_tipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    if (m_tipsBox->exec() == 1)
        deletePage(page_index);
}

// Removes a page without asking. The order matters: the document and the widgets must let go of
// the page before it is freed at the end.
void ReportDocumentWidget::deletePage(int page_index)
{
    if (!m_document || page_index < 0 || page_index >= m_pages.size() || m_busy)
        return;
    // Taken out first, so the sizes and indexes used below are those of the remaining pages.
    ReportPageWidget *widget = m_pages.takeAt(page_index);
    ReportPage *page = widget->reportPage();
    // This only takes the page out of the document; the object stays valid and is freed here
    // further down.
    m_document->deletePage(page);
    m_stack->removeWidget(widget);
    if (widget == m_currentPage) {
        widget->resetPageState();
        // The following page moves up and becomes current, or the one before it if the last was
        // deleted. With three pages, deleting index 1 gives min(1, 1) = 1, the former third page;
        // deleting index 2 gives min(2, 1) = 1, the former second.
        m_currentPage = m_pages.isEmpty() ? nullptr : m_pages.at(qMin(page_index, m_pages.size() - 1));
        if (m_currentPage)
            m_stack->setCurrentWidget(m_currentPage);
        // The argument is null when no page is left, so receivers have to cope with that.
        emit sigSelectedPageChanged(m_currentPage);
    }
    m_pageBar->removePage(page_index);
    // Set again even if the current page was not the one deleted, because its index may have
    // moved: with page 2 current, deleting page 0 makes it index 1.
    if (m_currentPage)
        m_pageBar->setCurrentPage(m_pages.indexOf(m_currentPage));
    // Disconnected before the widget is emptied, so that emptying it cannot come back as a change
    // of contents.
    disconnect(widget, nullptr, this, nullptr);
    disconnect(this, nullptr, widget, nullptr);
    widget->hide();
    widget->setReportPage(nullptr);
    widget->deleteLater();
    // The print page may still hold this page from its last use and would keep a dangling pointer.
    if (m_printPage && m_printPage->reportPage() == page)
        m_printPage->setReportPage(nullptr);
    delete page;
    for (ReportPageWidget *w : qAsConst(m_pages))
        w->updatePageNumber();
    m_document->setModified(true);
}

// Serves the bar and importImage. An index out of range and the page already current are ignored;
// the second test also ends the round trip when the bar reports the setCurrentPage below.
void ReportDocumentWidget::onSelectPage(int page_index)
{
    if (page_index < 0 || page_index >= m_pages.size())
        return;
    ReportPageWidget *widget = m_pages.at(page_index);
    if (widget == m_currentPage)
        return;
    if (m_currentPage)
        m_currentPage->resetPageState();
    m_currentPage = widget;
    widget->setScale(m_scale);
    // setScale refreshes only the page in view, so a page that was hidden during a zoom catches up
    // when it is selected.
    widget->onRefreshPageContents();
    m_stack->setCurrentWidget(widget);
    m_pageBar->setCurrentPage(page_index);
    emit sigSelectedPageChanged(widget);
}

// Each page gets the scale at once, but only the visible one is refreshed; onSelectPage does the
// rest later. createPageWidget reads m_scale for new pages.
void ReportDocumentWidget::setScale(float scale)
{
    m_scale = scale;
    for (ReportPageWidget *w : qAsConst(m_pages))
        w->setScale(scale);
    if (m_currentPage)
        m_currentPage->onRefreshPageContents();
}

// ---- element commands ---------------------------------------------------------------------

void ReportDocumentWidget::startAddReportElement(int report_element_type)
{
    if (m_currentPage)
        m_currentPage->startAddReportElement(report_element_type);
}

void ReportDocumentWidget::cancelAddReportElement()
{
    if (m_currentPage)
        m_currentPage->cancelAddReportElement();
}

void ReportDocumentWidget::onAddReportElement(ReportElementBaseWidget *element_widget)
{
    emit sigAddReportElement(element_widget);
}

void ReportDocumentWidget::onSelectPageElement(ReportElementBaseWidget *element_widget)
{
    emit sigSelectedPageItemChanged(element_widget);
}

void ReportDocumentWidget::deleteSelectedElement()
{
    if (m_currentPage)
        m_currentPage->deleteSelectedElement();
}

void ReportDocumentWidget::resetPageState()
{
    if (m_currentPage)
        m_currentPage->resetPageState();
}

// Reached from the pages' sigPageContentsChanged. It only marks the document, and the other pages
// are not refreshed.
void ReportDocumentWidget::onPageContentsChanged()
{
    if (m_document)
        m_document->setModified(true);
}

// ---- page attributes ----------------------------------------------------------------------

int ReportDocumentWidget::pageHorizonMargin() const
{
    // The getters answer without a document too: margins of 90 and 72, logo position 0, logo
    // enabled, no page number and empty texts.
    return m_document ? m_document->pageSetup().horizonMargin : 90;
}

int ReportDocumentWidget::pageVerticalMargin() const
{
    return m_document ? m_document->pageSetup().verticalMargin : 72;
}

int ReportDocumentWidget::headerLogoPosition() const
{
    return m_document ? m_document->pageSetup().headerLogoAlignment : 0;
}

bool ReportDocumentWidget::isShowPageNumber() const
{
    return m_document && m_document->pageSetup().showPageNumber;
}

bool ReportDocumentWidget::isLogoEnabled() const
{
    return m_document ? m_document->pageSetup().logoEnabled : true;
}

QImage ReportDocumentWidget::logoImage() const
{
    return m_document ? m_document->logoImage() : QImage();
}

QString ReportDocumentWidget::pageHeaderText() const
{
    // Besides the document, the header itself can be absent; both cases give an empty text.
    return m_document && m_document->pageHeader() ? m_document->pageHeader()->text() : QString();
}

QString ReportDocumentWidget::pageFooterText() const
{
    return m_document && m_document->pageFooter() ? m_document->pageFooter()->text() : QString();
}

// The common end of the setters for margins, logo position, page number and logo switch. An equal
// setup stops here, so writing margin 90 over 90 neither marks the document as modified nor
// refreshes a page. Unlike the header and footer text setters, it does not emit
// sigPageAttributesChanged.
void ReportDocumentWidget::changePageSetup(const ReportPageSetup &setup)
{
    if (!m_document || setup == m_document->pageSetup())
        return;
    m_document->setPageSetup(setup);
    m_document->setModified(true);
    emit sigUpdatePageContents();
}

// Works on a copy of the setup, so changePageSetup can still compare it with the stored one. The
// setters below do the same with their own field.
void ReportDocumentWidget::setPageHorizonMargin(int margin)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->pageSetup();
    setup.horizonMargin = margin;
    changePageSetup(setup);
}

void ReportDocumentWidget::setPageVerticalMargin(int margin)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->pageSetup();
    setup.verticalMargin = margin;
    changePageSetup(setup);
}

void ReportDocumentWidget::setHeaderLogoPosition(int position)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->pageSetup();
    setup.headerLogoAlignment = position;
    changePageSetup(setup);
}

void ReportDocumentWidget::setShowPageNumber(bool show)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->pageSetup();
    setup.showPageNumber = show ? 1 : 0;
    changePageSetup(setup);
}

void ReportDocumentWidget::setEnableLogo(bool enable)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->pageSetup();
    setup.logoEnabled = enable;
    changePageSetup(setup);
}

void ReportDocumentWidget::setLogoImage(QImage image)
{
    if (!m_document)
        return;
    // QImage shares its pixels and may wrap a buffer owned by someone else; copy() gives the
    // document pixels of its own. There is no test for an equal image, so each call counts as a
    // change.
    m_document->setLogoImage(image.copy());
    m_document->setModified(true);
    emit sigUpdatePageContents();
}

void ReportDocumentWidget::setPageHeaderText(QString text)
{
    if (!m_document)
        return;
    // A document without a header gets its segment on first use. The new segment is handed to the
    // document; this widget keeps no pointer to it and does not delete it.
    ReportElementTextSegment *segment = m_document->pageHeaderSegment();
    if (!segment) {
        segment = new ReportElementTextSegment;
        m_document->setPageHeader(segment);
    }
    // Unchanged text ends here, before the modified mark and the two signals.
    if (segment->text() == text)
        return;
    segment->setText(text);
    m_document->setModified(true);
    emit sigUpdatePageContents();
    emit sigPageAttributesChanged();
}

// Same steps as for the header, on the footer's own segment.
void ReportDocumentWidget::setPageFooterText(QString text)
{
    if (!m_document)
        return;
    ReportElementTextSegment *segment = m_document->pageFooterSegment();
    if (!segment) {
        segment = new ReportElementTextSegment;
        m_document->setPageFooter(segment);
    }
    if (segment->text() == text)
        return;
    segment->setText(text);
    m_document->setModified(true);
    emit sigUpdatePageContents();
    emit sigPageAttributesChanged();
}

// ---- image import -------------------------------------------------------------------------

namespace {

// Collects the infrared image elements of a page that have no image path yet, in the order of its
// element widgets. The list is a snapshot, so importImage can fill the slots while it walks
// through them.
QList<ReportElementImageWidget *> freeIrSlots(ReportPageWidget *page)
{
    QList<ReportElementImageWidget *> found;
    for (ReportElementBaseWidget *w : page->elementWidgets()) {
        if (w->elementType() != ReportIrImage)
            continue;
        auto *image = qobject_cast<ReportElementImageWidget *>(w);
        if (image && image->imagePath().isEmpty())
            found.append(image);
    }
    return found;
}

} // namespace

// Fills empty slots from the current page to the last one; earlier pages are left alone. With two
// free slots on the current page and one on the next, five readable images fill three slots in
// list order and the last two are not placed.
void ReportDocumentWidget::importImage(QStringList image_list)
{
    // Without a current page start is -1, the count stays 0 and the warning about missing slots
    // appears, provided there are images to import.
    const int start = m_currentPage ? m_pages.indexOf(m_currentPage) : -1;
    int free = 0;
    if (start >= 0)
        for (int i = start; i < m_pages.size(); ++i)
            free += freeIrSlots(m_pages.at(i)).size();
    if (image_list.isEmpty())
        return;
    if (free == 0) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_IMAGE_WARNING2"));
        m_warningBox->exec();
        return;
    }
    ImageManagement *registry = ImageManagement::instance();
    QStringList uids;
    for (const QString &path : qAsConst(image_list)) {
        InfraredImage *image = registry->openImage(path);
        // An image takes part only if it opens and the registry lends it; otherwise its path is
        // removed from the registry again.
        if (image && registry->borrow(image->getUid(), ImageManagement::Header))
            uids.append(image->getUid());
        else
            registry->removeImage(path);
    }
    if (uids.isEmpty()) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_IMAGE_WARNING1"));
        m_warningBox->exec();
        return;
    }
    // Cut to the number of slots, so the list is used up on the last page at the latest.
    uids = uids.mid(0, free);
    for (int i = start; i < m_pages.size() && !uids.isEmpty(); ++i) {
        // Each page becomes current before it is filled, so the last page visited stays selected.
        // A page without free slots in between is visited too.
        onSelectPage(i);
        ReportPageWidget *page = m_pages.at(i);
        for (ReportElementImageWidget *slot : freeIrSlots(page)) {
            // This page has more free slots than there are images left; the rest stay empty.
            if (uids.isEmpty())
                break;
            slot->setImageId(uids.takeFirst());
        }
        page->updateReportElements();
        // Emitted on the page's behalf, so the change takes the usual way through
        // onPageContentsChanged and marks the document as modified.
        emit page->sigPageContentsChanged();
    }
}
