/*
 * Shows one image element on a report page and turns file drops into changes of that element.
 * Setters write to the element first and then go through updateWidget, which picks a page of the
 * stack by element type and by whether there is a picture. Binding a dropped file can open images
 * and run outside code, so the drop is bracketed by setBusy and endBusy, and m_image is tested
 * again after such work because releaseElement may have cleared it meanwhile.
 */
#include "UI/ReportEdit/reportelementimagewidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/dragdata.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportimagesimplewidgetbar.h"
#include "UI/ReportEdit/reportimagewidgetbar.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "ui_reportelementimagewidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>

// The three stack pages cover the widget, so the base class's event filter is installed on them to
// let it see events that go to the pages.
ReportElementImageWidget::ReportElementImageWidget(ReportElementImage *element, QWidget *page)
    : ReportElementBaseWidget(element, page)
    , m_form(new Ui::ReportElementImageWidget)
    , m_image(element)
{
    m_form->setupUi(this);
    connect(m_form->page_ir_image, &ReportImageWidgetBar::sigIrImageDoubleClicked, this,
            [this] { emit sigIrImageDoubleClicked(this); });
    m_form->page_placeholder_image->installEventFilter(this);
    m_form->page_ir_image->installEventFilter(this);
    m_form->page_image->installEventFilter(this);
    updateWidget();
}

// The pages are child widgets that outlive this body: deleting m_form frees only the struct of
// pointers, and QWidget destroys the children later. They are therefore detached from the element
// first, while m_form can still reach them.
ReportElementImageWidget::~ReportElementImageWidget()
{
    m_form->page_ir_image->setReportElement(nullptr);
    m_form->page_image->setReportElement(nullptr);
    delete m_form;
}

void ReportElementImageWidget::setConcreteElement(ReportElementImage *element)
{
    if (element == m_image)
        return;
    // The typed pointer is set before the base class is told, so a redraw started by
    // setReportElement already works on the new element.
    m_image = element;
    setReportElement(element);
}

// The element is known in four places: here, in both picture pages and in the base class. All of
// them must let go before it is destroyed, so a new holder of the pointer has to be cleared here
// too.
void ReportElementImageWidget::releaseElement()
{
    m_image = nullptr;
    m_form->page_ir_image->setReportElement(nullptr);
    m_form->page_image->setReportElement(nullptr);
    ReportElementBaseWidget::releaseElement();
}

QString ReportElementImageWidget::imagePath() const
{
    return m_image ? m_image->imagePath() : QString();
}

QWidget *ReportElementImageWidget::currentPage() const
{
    return m_form->stackedWidget_images->currentWidget();
}

// Common tail of content changes: redraw first, then announce, so that receivers find the widget
// up to date. A receiver may release the element, so callers that go on using m_image have to test
// it again.
void ReportElementImageWidget::changed()
{
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::setImage(const QImage &image)
{
    if (!m_image)
        return;
    m_image->setImage(image);
    changed();
}

// Only infrared elements take an image id; for other types the call does nothing and emits
// nothing.
void ReportElementImageWidget::setImageId(const QString &id)
{
    if (!m_image || m_image->elementType() != ReportIrImage)
        return;
    m_image->setImageId(id);
    changed();
}

void ReportElementImageWidget::setImageType(int code)
{
    if (!m_image)
        return;
    const int old = m_image->elementType();
    m_image->setImageType(code);
    // Leaving the infrared type refreshes all the page's elements and not just this one, since
    // others can refer to this element as their key. The old type has to be read before
    // setImageType overwrites it.
    if (old == ReportIrImage && pageWidget())
        pageWidget()->updateReportElements();
    else
        updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::reloadImage()
{
    if (!m_image)
        return;
    // The path is copied before it is cleared, because setting an empty path and then the same
    // path again is what makes the element take the file anew.
    const QString path = imagePath();
    m_image->setImagePath(QString());
    changed();
    // Receivers of the signal sent by changed() may have released the element.
    if (!m_image)
        return;
    m_image->setImagePath(path);
    changed();
    emit sigLoadIrImage(this, path);
}

void ReportElementImageWidget::showPlaceholderPicture()
{
    QLabel *label = m_form->page_placeholder_image;
    m_form->stackedWidget_images->setCurrentWidget(label);
    const char *name = nullptr;
    // Without an element, or with a type not listed, name stays null and the label ends up with an
    // empty pixmap.
    switch (m_image ? m_image->elementType() : 0) {
    case ReportImage: name = "main_placeholder_pic.png"; break;
    case ReportIrImage: name = "main_placeholder_IR.png"; break;
    case ReportVlImage: name = "main_placeholder_visual.png"; break;
    case ReportHistogram: name = "main_placeholder_hist.png"; break;
    case ReportDiagram: name = "main_placeholder_graph.png"; break;
    default: break;
    }
    QPixmap picture;
    if (name) {
        const QString folder = ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_sardel/report/")
                                                                : QStringLiteral(":/image/report/");
        picture.load(folder + QLatin1String(name));
    }
    // The picture is stretched to the label without keeping its proportions. A null pixmap, from a
    // missing resource or an unlisted type, is not scaled but clears the label.
    if (!picture.isNull())
        picture = picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(picture);
    update();
}

// Geometry comes first because the pictures are scaled to the label's size, which follows from it.
// After that the first matching case decides: no element gives a blank label, no picture the
// placeholder, and otherwise the type selects the page.
void ReportElementImageWidget::updateWidget()
{
    applyBaseGeometry();
    if (!m_form)
        return;
    QLabel *label = m_form->page_placeholder_image;
    if (!m_image) {
        m_form->stackedWidget_images->setCurrentWidget(label);
        label->setPixmap(QPixmap());
        return;
    }
    // The stack's pages get their size from the layout only when shown.
    m_form->horizontalLayout->activate();
    const QImage image = m_image->image();
    if (image.isNull()) {
        showPlaceholderPicture();
        return;
    }
    const int code = m_image->elementType();
    if (code == ReportImage || code == ReportVlImage || code == ReportHistogram || code == ReportDiagram) {
        m_form->stackedWidget_images->setCurrentWidget(m_form->page_image);
        m_form->page_image->setScale(pageScale());
        m_form->page_image->setReportElement(m_image);
        m_form->page_image->updateContents();
    } else if (code == ReportIrImage) {
        m_form->stackedWidget_images->setCurrentWidget(m_form->page_ir_image);
        m_form->page_ir_image->setScale(pageScale());
        m_form->page_ir_image->setReportElement(m_image);
        m_form->page_ir_image->updateContents();
    } else {
        // Types without a page of their own show the bare picture in the label with its
        // proportions kept: 400 x 200 in a label of 100 x 100 becomes 100 x 50.
        m_form->stackedWidget_images->setCurrentWidget(label);
        label->setPixmap(QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    update();
}

// A new size needs a full redraw, as the label's pixmap is scaled once and does not follow the
// label.
void ReportElementImageWidget::setWidgetGeometry(QRect rect)
{
    ReportElementBaseWidget::setWidgetGeometry(rect);
    updateWidget();
}

// Blanks the placeholder for printing when the element has neither a picture nor an export image.
// Passing false restores nothing; the next updateWidget brings the placeholder back.
void ReportElementImageWidget::setPrintMode(bool on)
{
    if (!on)
        return;
    if (!m_image || (m_image->image().isNull() && m_image->exportImage().isNull())) {
        m_form->stackedWidget_images->setCurrentWidget(m_form->page_placeholder_image);
        m_form->page_placeholder_image->setPixmap(QPixmap());
    }
}

void ReportElementImageWidget::focusInEvent(QFocusEvent *event)
{
    emit sigElementSelected(this);
    QWidget::focusInEvent(event);
}

void ReportElementImageWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// Histograms and diagrams also show pictures but take no files.
static bool acceptsDrops(int code)
{
    return code == ReportImage || code == ReportIrImage || code == ReportVlImage;
}

void ReportElementImageWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrops(elementType()) && event->mimeData()->hasFormat(fileItemDragType))
        event->acceptProposedAction();
}

void ReportElementImageWidget::dropEvent(QDropEvent *event)
{
    // A second drop can arrive while the first is still being bound, since that work may pump
    // events; it is refused until endBusy.
    if (!acceptsDrops(elementType()) || !event->mimeData()->hasFormat(fileItemDragType) || isBusy())
        return;
    event->acceptProposedAction();
    const QString path = FileItemDragData::fromMimeData(event->mimeData()).path;
    setBusy(true);
    bindDroppedFile(path);
    // endBusy returns false when deletion was requested during the binding, and the widget must
    // then not announce itself as selected.
    if (endBusy())
        emit sigElementSelected(this);
}

// A plain image element just takes the path. An infrared element accepts only files whose header
// can be borrowed as infrared. A visible-light element takes an ordinary file itself, but passes
// an infrared one to its key element or, lacking that, extracts the visible picture from it.
void ReportElementImageWidget::bindDroppedFile(const QString &path)
{
    if (path.isEmpty() || !m_image)
        return;
    const int code = m_image->elementType();
    if (code == ReportImage) {
        m_image->setImagePath(path);
        changed();
        return;
    }
    ImageManagement *registry = ImageManagement::instance();
    InfraredImage *image = registry->openImage(path);
    // This borrow is a temporary that ends with the statement; it only tests the file. The full
    // borrow further down is held in a variable until its block ends.
    const bool infrared = image && registry->borrow(image->getUid(), ImageManagement::Header);
    if (!m_image)
        return;
    if (code == ReportIrImage) {
        if (!infrared) {
            emit sigLoadIrImageError(this, path);
            // A rejected file is taken out of the registry again, and the element keeps the image
            // it had.
            if (image)
                registry->removeImage(path);
            return;
        }
        const ImageBorrow held = registry->borrow(image->getUid(), ImageManagement::Full);
        if (!held)
            emit sigLoadIrImageError(this, path);
        if (m_image) {
            m_image->setImagePath(path);
            changed();
        }
        emit sigLoadIrImage(this, path);
        return;
    }
    // A visible-light element.
    if (!infrared) {
        m_image->setImagePath(path);
        changed();
        if (image)
            registry->removeImage(path);
        return;
    }
    ReportPage *page = m_image->page();
    // The cast gives null both when no key element is found and when the related element is not an
    // image element.
    auto *key = page ? dynamic_cast<ReportElementImage *>(page->findReportElement(m_image->relatedKeyElementId()))
                     : nullptr;
    const ImageBorrow held = registry->borrow(image->getUid(), ImageManagement::Full);
    if (!held)
        emit sigLoadIrImageError(this, path);
    if (key) {
        key->setImagePath(path);
        emit sigLoadIrImage(this, path);
    } else {
        const QImage visible = image->getVisibleImage();
        if (!visible.isNull() && m_image) {
            m_image->setImage(visible);
            changed();
            // The caption comes from the file name with the infrared prefix exchanged: IRI0012.jpg
            // becomes VIS0012.jpg, while a name that does not begin with IRI is kept.
            QString title = QFileInfo(path).fileName();
            if (title.startsWith(QLatin1String("IRI")))
                title.replace(QLatin1String("IRI"), QLatin1String("VIS"));
            m_image->setImageTitle(title);
            changed();
        }
    }
}
