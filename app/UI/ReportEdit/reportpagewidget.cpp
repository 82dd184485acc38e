/*
 * Shows one report page at a given scale, with a child widget for each element it supports and its
 * own header, footer, logo and page number. setReportPage builds the element widgets, and
 * refreshPageContents queues the pass that places the fixed parts, updates the elements and ends
 * with sigPageContentsRefreshed. Edits in the child widgets come back as signals and leave as
 * sigPageContentsChanged. Positions are worked out on a page of 595 by 842 units and multiplied by
 * pixelsPerPoint. Selection, deletion and the methods that grab a picture share m_currentWidget
 * and m_elementWidgets, so a widget must leave both before it is deleted.
 */
#include "UI/ReportEdit/reportpagewidget.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/elementplaceholderwidget.h"
#include "UI/ReportEdit/reportelementarrowwidget.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportelementtextwidget.h"
#include "UI/ReportEdit/reportheaderfooterwidget.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTextEdit>
#include <QtMath>

ReportPageWidget::ReportPageWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registered by name so that queued connections can carry these pointers as arguments.
    qRegisterMetaType<ReportElementBaseWidget *>("ReportElementBaseWidget*");
    qRegisterMetaType<ReportElementImageWidget *>("ReportElementImageWidget*");
    setFixedSize(int(m_scale * 795), int(m_scale * 1123));
    m_headerWidget = new ReportHeaderWidget(this);
    connect(m_headerWidget, &ReportHeaderWidget::sigTextChanged, this, &ReportPageWidget::onHeaderText);
    m_footerWidget = new ReportFooterWidget(this);
    connect(m_footerWidget, &ReportFooterWidget::sigTextChanged, this, &ReportPageWidget::onFooterText);
    m_pageNumberLabel = new QLabel(this);
    m_logoLabel = new QLabel(this);
    m_headerWidget->show();
    m_footerWidget->show();
    m_pageNumberLabel->show();
    m_logoLabel->show();
    setMouseTracking(true);
    // Queued, so the refresh runs from the event loop after the caller has finished. Requests are
    // not merged: two emissions give two passes.
    connect(this, &ReportPageWidget::sigRefreshPageContents, this, &ReportPageWidget::onRefreshPageContents,
            Qt::QueuedConnection);
}

ReportPageWidget::~ReportPageWidget()
{
    // The children go first, without calling back into this half-destroyed widget.
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        disconnect(w, nullptr, this, nullptr);
        w->releaseElement();
    }
    qDeleteAll(m_elementWidgets);
    m_elementWidgets.clear();
    m_currentWidget = nullptr;
    // The header and footer are deleted later, by the QWidget destructor, so their signals to this
    // class must be cut while it still exists.
    disconnect(m_headerWidget, nullptr, this, nullptr);
    disconnect(m_footerWidget, nullptr, this, nullptr);
}

// Pixels for one page unit. At scale 1 it is about 1.3333, so 595 units cover about 793 of the
// widget's 795 pixels.
double ReportPageWidget::pixelsPerPoint() const
{
    return double(m_scale * 1.3333334f);
}

int ReportPageWidget::horizonMargin() const
{
    // The margins are in page units, not pixels; without a page the defaults 90 and 72 apply.
    return m_page ? m_page->pageSetup().horizonMargin : 90;
}

int ReportPageWidget::verticalMargin() const
{
    return m_page ? m_page->pageSetup().verticalMargin : 72;
}

// Resizes the page and announces the scale. The header, footer, logo and page number get their new
// places in onRefreshPageContents, which this method does not call.
void ReportPageWidget::setScale(float scale)
{
    if (scale == m_scale && !qIsNaN(scale) && !qIsNaN(m_scale))
        return;
    m_scale = scale;
    setFixedSize(int(m_scale * 795), int(m_scale * 1123));
    emit sigPageSizeScaleChanged(m_scale);
}

QRect ReportPageWidget::contentRect() const
{
    const double d = pixelsPerPoint();
    const int h = horizonMargin(), v = verticalMargin();
    // One unit inside the margin lines on each side, with both corners belonging to the rectangle.
    // At scale 1 with margins 90 and 72 it runs from (121, 97) to (672, 1025).
    return QRect(QPoint(int((h + 1) * d), int((v + 1) * d)), QPoint(int((594 - h) * d), int((841 - v) * d)));
}

// Arrows in the order of m_elementWidgets. The cast relies on createElementWidget, which makes an
// arrow widget for the code ReportArrow and for no other.
QList<ReportElementArrowWidget *> ReportPageWidget::arrowWidgets() const
{
    QList<ReportElementArrowWidget *> arrows;
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        if (w->elementType() == ReportArrow)
            arrows.append(static_cast<ReportElementArrowWidget *>(w));
    }
    return arrows;
}

// Writes the text of the edit that has the focus into its element. Whatever reads or leaves the
// page's elements calls this first, or the text being typed would be missing.
void ReportPageWidget::flushTextEdits()
{
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        auto *text = qobject_cast<ReportElementTextWidget *>(w);
        if (text && text->textEdit()->hasFocus()) {
            text->updateElement();
            emit sigPageContentsChanged();
        }
    }
}

void ReportPageWidget::setReportPage(ReportPage *page)
{
    if (page == m_page)
        return;
    // Must come before the widgets release their elements, because the text is written through the
    // widget into its element.
    flushTextEdits();
    m_currentWidget = nullptr;
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        w->releaseElement();
        w->hide();
        w->requestDelete();
    }
    m_elementWidgets.clear();
    m_page = page;
    if (m_page) {
        // Later child widgets lie above earlier ones, so the sorted order of the elements becomes
        // their stacking order. Elements without a matching widget are skipped.
        for (ReportElementBase *element : m_page->sortedElements()) {
            ReportElementBaseWidget *w = createElementWidget(element);
            if (!w)
                continue;
            w->show();
            w->updateWidget();
        }
    }
    // Arrows go above everything else. Raising them in list order leaves the first one lowest,
    // which stackWidget builds on.
    for (ReportElementArrowWidget *arrow : arrowWidgets())
        arrow->raise();
    updatePageNumber();
}

// Makes the widget for an element, connects it and adds it to m_elementWidgets. The result is null
// for a null or unsupported element; otherwise the caller still has to show and update it.
ReportElementBaseWidget *ReportPageWidget::createElementWidget(ReportElementBase *element)
{
    if (!element)
        return nullptr;
    const int code = element->elementType();
    ReportElementBaseWidget *w = nullptr;
    // By code, and only for elements of the matching class (a text segment is no text element).
    auto *text = dynamic_cast<ReportElementText *>(element);
    auto *table = dynamic_cast<ReportElementTable *>(element);
    auto *picture = dynamic_cast<ReportElementImage *>(element);
    auto *arrowElement = dynamic_cast<ReportElementArrow *>(element);
    if (ReportBuilder::isTextElement(code) && text) {
        w = new ReportElementTextWidget(text, this);
    } else if (ReportBuilder::isTableElement(code) && table) {
        w = new ReportElementTableWidget(table, this);
    } else if (ReportBuilder::isImageElement(code) && picture) {
        auto *image = new ReportElementImageWidget(picture, this);
        connect(image, &ReportElementImageWidget::sigLoadIrImage, this, &ReportPageWidget::onIrImageLoaded);
        connect(image, &ReportElementImageWidget::sigLoadIrImageError, this, &ReportPageWidget::onIrImageLoadError);
        connect(image, &ReportElementImageWidget::sigIrImageDoubleClicked, this,
                &ReportPageWidget::onImageDoubleClicked);
        w = image;
    } else if (code == ReportArrow && arrowElement) {
        auto *arrow = new ReportElementArrowWidget(arrowElement, this);
        arrow->setGeometryFollowsPoints(true);
        connect(arrow, &ReportElementArrowWidget::sglChangeElementFinish, this,
                &ReportPageWidget::sigPageContentsChanged);
        w = arrow;
    } else {
        return nullptr;
    }
    // These connections are common to all kinds. They come after the choice, so an unsupported
    // element leaves nothing connected or listed.
    connect(w, &ReportElementBaseWidget::sigElementSelected, this, &ReportPageWidget::onElementSelected);
    connect(w, &ReportElementBaseWidget::sigElementContentChanged, this, &ReportPageWidget::onElementContentChanged);
    connect(w, &ReportElementBaseWidget::sigElementChanged, this, &ReportPageWidget::onChangeElementGeometry);
    connect(w, &ReportElementBaseWidget::sigElementRelease, this,
            &ReportPageWidget::onChangeElementGeometryFinished);
    m_elementWidgets.append(w);
    return w;
}

void ReportPageWidget::onImageDoubleClicked(ReportElementImageWidget *widget)
{
    // Passed on for any image. The rest applies to infrared elements that have a path, and an
    // image that cannot be opened ends it without a signal.
    emit sigIrImageDoubleClicked(widget);
    auto *element = widget ? static_cast<ReportElementImage *>(widget->reportElement()) : nullptr;
    if (!element || element->elementType() != ReportIrImage || element->imagePath().isEmpty())
        return;
    InfraredImage *image = ImageManagement::instance()->openImage(element->imagePath());
    if (image)
        emit ImageManagement::instance()->sigImageSingleAnalysis(image->getUid());
}

// Brings a widget above the other elements but keeps it below the arrows, by placing it directly
// under the first and lowest arrow.
void ReportPageWidget::stackWidget(QWidget *widget)
{
    const QList<ReportElementArrowWidget *> arrows = arrowWidgets();
    if (arrows.isEmpty())
        widget->raise();
    else
        widget->stackUnder(arrows.first());
}

void ReportPageWidget::onElementSelected(ReportElementBaseWidget *widget)
{
    // State 1 blocks selection altogether. State 0 becomes 2, the state that deleteSelectedElement
    // asks for.
    if (m_state == 1)
        return;
    if (m_state == 0)
        m_state = 2;
    // Selecting the current widget again sends no signal and leaves the stacking alone.
    if (widget != m_currentWidget) {
        if (m_currentWidget)
            m_currentWidget->setSelectState(false);
        m_currentWidget = widget;
        widget->setSelectState(true);
        emit sigCurrentElementWidgetChanged(widget);
        if (widget->elementType() != ReportArrow)
            stackWidget(widget);
    }
    // Clears marks that other widgets may still carry, not just that of the previous current one.
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        if (w != widget)
            w->setSelectState(false);
    }
}

void ReportPageWidget::clearSelection()
{
    for (ReportElementBaseWidget *w : m_elementWidgets)
        w->setSelectState(false);
    // The signal is sent only if something was selected, but the state returns to 0 in either
    // case.
    if (m_currentWidget) {
        m_currentWidget->setSelectState(false);
        m_currentWidget = nullptr;
        emit sigCurrentElementWidgetChanged(nullptr);
    }
    m_state = 0;
    update();
}

void ReportPageWidget::deleteSelectedElement()
{
    if (!m_page || m_state != 2 || !m_currentWidget || m_currentWidget->isBusy())
        return;
    // The widget leaves the selection and the list before it is deleted, because
    // updateReportElements below walks that list. Its element is fetched first, before the widget
    // lets go of it.
    ReportElementBaseWidget *widget = m_currentWidget;
    ReportElementBase *element = widget->reportElement();
    m_currentWidget = nullptr;
    m_elementWidgets.removeAll(widget);
    widget->releaseElement();
    delete widget;
    if (element) {
        const bool infrared = element->elementType() == ReportIrImage;
        m_page->deleteReportElement(element);
        // Widgets of elements that took their contents from it drop them now,
        // before the element goes.
        if (infrared)
            updateReportElements();
        delete element;
    }
    emit sigCurrentElementWidgetChanged(nullptr);
    emit sigPageContentsChanged();
}

void ReportPageWidget::onElementContentChanged(ReportElementBaseWidget *)
{
    emit sigPageContentsChanged();
}

void ReportPageWidget::onChangeElementGeometryFinished(ReportElementBaseWidget *)
{
    emit sigPageContentsChanged();
}

void ReportPageWidget::refreshPageContents()
{
    emit sigRefreshPageContents();
}

// Stores the typed text in the document, not in the page, and creates the header segment on first
// use. Without a suitable document just the signal goes out.
void ReportPageWidget::onHeaderText(const QString &text)
{
    if (auto *document = m_page ? dynamic_cast<QivraReportDocument *>(m_page->document()) : nullptr) {
        if (!document->pageHeaderSegment())
            document->setPageHeader(new ReportElementTextSegment);
        document->pageHeaderSegment()->setText(text);
    }
    emit sigPageHeaderTextChanged(text);
}

// Works like onHeaderText, with the document's footer segment.
void ReportPageWidget::onFooterText(const QString &text)
{
    if (auto *document = m_page ? dynamic_cast<QivraReportDocument *>(m_page->document()) : nullptr) {
        if (!document->pageFooterSegment())
            document->setPageFooter(new ReportElementTextSegment);
        document->pageFooterSegment()->setText(text);
    }
    emit sigPageFooterTextChanged(text);
}

void ReportPageWidget::onRefreshPageContents()
{
    if (!m_page)
        return;
    setFixedSize(int(m_scale * 795), int(m_scale * 1123));
    const double d = pixelsPerPoint();
    const int h = horizonMargin(), v = verticalMargin();
    // The margin lines in pixels. At scale 1 with margins 90 and 72: L = 120, T = 96, R = 673, B =
    // 1026.
    const int L = int(h * d), T = int(v * d), R = int((595 - h) * d), B = int((842 - v) * d);
    const ReportPageSetup setup = m_page->pageSetup();
    // The logo gets a box of about 90 by 45 units just above the top margin line. Centred, it
    // starts at 252, since (595 - 90) / 2 = 252.5; any value other than centre or right puts it on
    // the left.
    switch (setup.headerLogoAlignment) {
    case AlignCenter:
        m_logoLabel->setGeometry(int(d * 252.0), int((v - 45) * d - 1.0), int(d * 90.0), int(d * 45.0));
        m_logoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case AlignRight:
        m_logoLabel->setGeometry(
            QRect(QPoint(R - int(d * 90.0 + 1.0), T - int(d * 45.0 + 1.0)), QPoint(R - 1, T - 1)));
        m_logoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        m_logoLabel->setGeometry(QRect(QPoint(L + 1, T + int(d * -45.0 - 1.0)), QPoint(L + int(d * 90.0 + 1.0), T - 1)));
        m_logoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
    const QImage logo = ReportBuilder::logoOnPage(m_page->logoImage());
    // The label must have its geometry by now, because the picture is fitted into the label's size
    // with its proportions kept.
    if (setup.logoEnabled && !logo.isNull()) {
        m_logoLabel->setPixmap(
            QPixmap::fromImage(logo).scaled(m_logoLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_logoLabel->show();
    } else {
        m_logoLabel->hide();
    }
    const ReportPageOwner *owner = m_page->document();
    // The header lies between 60 and 45 units above the top margin line, so it ends where the logo
    // box begins.
    m_headerWidget->setGeometry(QRect(QPoint(L + 1, T + int(d * -60.0 - 1.0)), QPoint(R - 1, T - int(d * 45.0 + 1.0))));
    m_headerWidget->setScale(m_scale);
    m_headerWidget->setText(owner && owner->pageHeader() ? owner->pageHeader()->text() : QString());
    // The footer is a band 15 units high that ends at half the bottom margin. At scale 1 with
    // margin 72, half is 36 and the band runs from B + 29 to B + 49. The last 30 units of its
    // width are left to the page number.
    const int half = v / 2;
    m_footerWidget->setGeometry(QRect(QPoint(L + 1, B + int((half - 15) * d + 1.0)),
                                      QPoint(R + int(d * -30.0 - 1.0), B + int(half * d + 1.0))));
    m_footerWidget->setScale(m_scale);
    m_footerWidget->setText(owner && owner->pageFooter() ? owner->pageFooter()->text() : QString());
    m_pageNumberLabel->setGeometry(QRect(QPoint(R + int(d * -30.0 - 1.0), B + int((half - 15) * d + 1.0)),
                                         QPoint(R - 1, B + int(half * d + 1.0))));
    updatePageNumber();
    updateLogoImage();
    updateReportElements();
    update();
    // Sent last, because the thumbnails listen to it and should grab the finished page.
    emit sigPageContentsRefreshed();
}

void ReportPageWidget::updatePageNumber()
{
    if (m_page && m_page->pageSetup().showPageNumber) {
        m_pageNumberLabel->setText(QString::number(m_page->pageNumber() + 1));
        QFont font = m_pageNumberLabel->font();
        // The font follows the scale: 9 points at scale 1, 4.5 at 0.5. The stored page number
        // counts from 0.
        font.setPointSizeF(double(m_scale * 9.0f));
        m_pageNumberLabel->setFont(font);
        m_pageNumberLabel->show();
    } else {
        m_pageNumberLabel->hide();
    }
}

// Updates the widgets of logo elements; the page's own m_logoLabel is filled in
// onRefreshPageContents.
void ReportPageWidget::updateLogoImage()
{
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        if (w->elementType() == ReportLogo)
            w->updateWidget();
    }
}

void ReportPageWidget::updateReportElements()
{
    for (ReportElementBaseWidget *w : m_elementWidgets)
        w->updateWidget();
}

void ReportPageWidget::onIrImageLoaded(ReportElementImageWidget *, QString)
{
    // Other elements can take their contents from the loaded image, so all widgets are updated,
    // not just the one that loaded it.
    updateReportElements();
    emit sigPageContentsChanged();
}

void ReportPageWidget::onIrImageLoadError(ReportElementImageWidget *, QString)
{
    emit sigIrImageLoadError();
}

void ReportPageWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass has to draw this primitive itself for a style sheet background to
    // appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
    if (m_printing)
        return;
    const double d = pixelsPerPoint();
    const int h = horizonMargin(), v = verticalMargin();
    const int L = int(h * d), T = int(v * d), R = int((595 - h) * d), B = int((842 - v) * d);
    // Corner marks 18 units long, 24 pixels at scale 1, pointing outwards from the margin corners.
    // The top left pair runs from (120, 96) to (96, 96) and to (120, 72).
    const int l = int(d * 18.0);
    painter.setPen(QPen(Qt::lightGray, 1));
    painter.drawLine(L, T, L - l, T);
    painter.drawLine(L, T, L, T - l);
    painter.drawLine(R, T, R + l, T);
    painter.drawLine(R, T, R, T - l);
    painter.drawLine(L, B, L - l, B);
    painter.drawLine(L, B, L, B + l);
    painter.drawLine(R, B, R + l, B);
    painter.drawLine(R, B, R, B + l);
}

QImage ReportPageWidget::printImage()
{
    flushTextEdits();
    // Has to stay set until the grab is done, because grab calls paintEvent, which then leaves out
    // the corner marks.
    m_printing = true;
    if (m_headerWidget->text().isEmpty())
        m_headerWidget->hide();
    if (m_footerWidget->text().isEmpty())
        m_footerWidget->hide();
    // The selection is dropped for good here and no signal tells of it, unlike in pageThumbnail.
    if (m_currentWidget) {
        m_currentWidget->setSelectState(false);
        m_currentWidget = nullptr;
    }
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        if (auto *image = qobject_cast<ReportElementImageWidget *>(w))
            image->setPrintMode(true);
    }
    update();
    // A size of -1 by -1 means the whole widget, child widgets included.
    const QImage result = grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
    m_headerWidget->show();
    m_footerWidget->show();
    m_printing = false;
    update();
    return result;
}

// Takes the selection mark off for the picture and puts it back afterwards; m_currentWidget stays
// as it is. The corner marks remain visible, since m_printing is not set.
QPixmap ReportPageWidget::pageThumbnail()
{
    ReportElementBaseWidget *current = m_currentWidget;
    if (current)
        current->setSelectState(false);
    const QPixmap picture = grab(QRect(QPoint(0, 0), QSize(-1, -1)));
    if (current)
        current->setSelectState(true);
    return picture;
}

QivraReportPageTemplate *ReportPageWidget::toPageTemplate()
{
    if (!m_page)
        return nullptr;
    // The template is made from the page's data, not from the widgets, so text still being typed
    // has to be written back first. The thumbnail is grabbed after the reset.
    flushTextEdits();
    QivraReportPageTemplate *pageTemplate = m_page->toPageTemplate();
    resetPageState();
    if (pageTemplate)
        pageTemplate->setThumbnail(grab(QRect(QPoint(0, 0), QSize(-1, -1))));
    return pageTemplate;
}
