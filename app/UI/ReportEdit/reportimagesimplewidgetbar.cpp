/*
 * Shows one picture with its title below, fitted into whatever size the bar has. updateContents
 * sets the title and its row height, calls updateLayout to fit the label into the rest, and then
 * scales the pixmap to that label. setScale changes the style and title height but does not refit
 * the picture, so updateContents has to follow it.
 */
#include "UI/ReportEdit/reportimagesimplewidgetbar.h"

#include "ui_reportimagesimplewidgetbar.h"

#include "ReportDocument/reportelementimage.h"
#include "UI/ReportEdit/reportimagebarfit.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Loaded on the first call rather than at program start, because a QPixmap needs the application
// object to exist.
const QPixmap &picturePlaceholder()
{
    static const QPixmap picture(QStringLiteral(":/image/report/main_placeholder_pic.png"));
    return picture;
}

} // namespace

ReportImageSimpleWidgetBar::ReportImageSimpleWidgetBar(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportImageSimpleWidgetBar>())
{
    ui->setupUi(this);
    setStyleSheet(captionBarStyle(12));
    polishCaptionBar(this);
}

ReportImageSimpleWidgetBar::~ReportImageSimpleWidgetBar() = default;

void ReportImageSimpleWidgetBar::setScale(float scale)
{
    m_scale = scale;
    setStyleSheet(captionBarStyle(int(scale * 12)));
    ui->lbImageName->setFixedHeight(int(scale * 16));
}

void ReportImageSimpleWidgetBar::updateContents()
{
    if (!m_element) {
        ui->labelImage->setPixmap(
            picturePlaceholder().scaled(ui->labelImage->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ui->lbImageName->setText(QString());
        return;
    }
    const QString title = m_element->imageTitle();
    ui->lbImageName->setText(title);
    QFont font = ui->lbImageName->font();
    font.setFamily(QStringLiteral("Source Han Sans CN"));
    // Qt rejects a pixel size of 0, so tiny scales stop at 1: 0.05 * 12 is 0.6, which int cuts to
    // 0.
    font.setPixelSize(std::max(1, int(m_scale * 12)));
    ui->lbImageName->setFont(font);
    const int hn = QFontMetrics(font).boundingRect(title).height();
    ui->lbImageName->setFixedHeight(hn);
    ui->bottomWidget->setFixedHeight(hn);

    // The row height must be final here because updateLayout subtracts it, and the pixmap below
    // needs the label size set there.
    updateLayout();

    const QImage picture = m_element->image();
    if (!picture.isNull())
        ui->labelImage->setPixmap(QPixmap::fromImage(picture).scaled(ui->labelImage->size(), Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation));
    else
        ui->labelImage->setPixmap(QPixmap());
}

void ReportImageSimpleWidgetBar::updateLayout()
{
    const int bH = ui->bottomWidget->height();
    const QImage picture = m_element ? m_element->image() : QImage();
    const QSize fitted = fitPictureSize(picture.size(), width(), height() - bH);
    // A bar lower than its title row leaves a negative height, which would be no valid label size.
    const int a = std::max(0, fitted.width());
    const int b = std::max(0, fitted.height());
    ui->labelImage->setFixedSize(a, b);
    ui->bottomWidget->setFixedWidth(a);
    ui->lbImageName->setFixedWidth(a);
    // In a 400 by 300 bar with a 20 pixel title, a 640 by 480 picture is fitted into 400 by 280
    // and becomes 373 by 280, so x0 is 13 and y0 is 0.
    const int x0 = (width() - a) / 2;
    const int y0 = (height() - b - bH) / 2;
    ui->labelImage->move(x0, y0);
    ui->bottomWidget->move(x0, y0 + b);
}
