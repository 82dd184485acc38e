/*
 * Renders an image element off screen by filling a temporary bar widget and grabbing it as an
 * image of the requested size. A null element or an empty size gives a null image.
 */
#include "UI/ReportEdit/reportexportpicture.h"

#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportsetups.h"
#include "UI/ReportEdit/reportimagesimplewidgetbar.h"
#include "UI/ReportEdit/reportimagewidgetbar.h"

#include <QPixmap>

namespace {

template <typename Bar>
QImage grabBar(ReportElementImage *element, const QSize &pixels)
{
    Bar bar;
    bar.setFixedSize(pixels);
    bar.setScale(5.0f);
    bar.setReportElement(element);
    bar.updateContents();
    const QImage picture = bar.grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
    // The element is detached before the bar is destroyed at the end of this function.
    bar.setReportElement(nullptr);
    return picture;
}

} // namespace

QImage renderReportExportPicture(ReportElementImage *element, const QSize &pixels)
{
    if (!element || pixels.isEmpty())
        return QImage();
    if (element->elementType() == ReportIrImage)
        return grabBar<ReportImageWidgetBar>(element, pixels);
    return grabBar<ReportImageSimpleWidgetBar>(element, pixels);
}
