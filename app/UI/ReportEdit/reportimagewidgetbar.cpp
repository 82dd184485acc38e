/*
 * Shows an infrared picture with its capture time, file name, camera and colour scale, in rows and
 * a column around it. updateContents first fills the texts and measures them, since their sizes
 * decide how much room updateLayout can give the picture; the picture and the palette strip are
 * scaled last, to the labels' final sizes. Unit and precision are read from the settings table on
 * each update. Double clicks on the picture label arrive through an event filter and leave as a
 * signal.
 */
#include "UI/ReportEdit/reportimagewidgetbar.h"

#include "ui_reportimagewidgetbar.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagefacttexts.h"
#include "Common/Palette/loadpalettedata.h"
#include "Database/tablecommonsetting.h"
#include "ReportDocument/reportelementimage.h"
#include "UI/ReportEdit/reportimagebarfit.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Loaded once a run for the edition's folder.
const QPixmap &irPlaceholder()
{
    // Both pictures load on the first call, which has to come after the application object is
    // created. The edition is asked on each call and picks the index.
    static const QPixmap pictures[2] = {QPixmap(QStringLiteral(":/image/report/main_placeholder_IR.png")),
                                        QPixmap(QStringLiteral(":/image_sardel/report/main_placeholder_IR.png"))};
    return pictures[ConfigInfo::getVersionType() == ConfigInfo::SardelEdition ? 1 : 0];
}

// Works on a copy of the label's font, so attributes other than family and size are kept. The size
// stays at 1 or more because Qt rejects a pixel size of 0.
QFont captionFont(QFont font, float scale)
{
    font.setFamily(QStringLiteral("Source Han Sans CN"));
    font.setPixelSize(std::max(1, int(scale * 12)));
    return font;
}

} // namespace

ReportImageWidgetBar::ReportImageWidgetBar(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportImageWidgetBar>())
{
    ui->setupUi(this);
    setStyleSheet(captionBarStyle(12));
    polishCaptionBar(this);
    // The label receives the mouse events over the picture, so the bar needs the filter to see a
    // double click there.
    ui->labelImage->installEventFilter(this);
}

ReportImageWidgetBar::~ReportImageWidgetBar() = default;

// Scale 2 gives a 24 pixel font, 32 pixel rows and a 50 pixel palette column. The heights of the
// bottom row and its two labels, and the column width, hold only until updateContents replaces
// them with sizes measured from the text.
void ReportImageWidgetBar::setScale(float scale)
{
    m_scale = scale;
    setStyleSheet(captionBarStyle(int(scale * 12)));
    const int row = int(scale * 16);
    for (QWidget *w : {static_cast<QWidget *>(ui->lbGenerateTime), static_cast<QWidget *>(ui->lbImageName),
                       static_cast<QWidget *>(ui->lbDevName), static_cast<QWidget *>(ui->lbMaxT),
                       static_cast<QWidget *>(ui->lbMinT), static_cast<QWidget *>(ui->lbTempUnit),
                       ui->bottomWidget, ui->topWidget})
        w->setFixedHeight(row);
    ui->lbPalette->setFixedWidth(row);
    const int column = int(scale * 25);
    ui->paletteWidget->setFixedWidth(column);
    ui->widget->setFixedWidth(column);
}

// The argument is ignored: updateContents reads the unit from TableCommonSetting, so the new value
// has to be stored there before this slot runs. The precision slot works the same way.
void ReportImageWidgetBar::onChangeTempUnit(int)
{
    updateContents();
}

void ReportImageWidgetBar::onChangePreciousUnit(int)
{
    updateContents();
}

void ReportImageWidgetBar::updateContents()
{
    // Without an element just the picture label changes; the texts, the palette strip and the
    // layout stay as they were.
    if (!m_element) {
        ui->labelImage->setPixmap(
            irPlaceholder().scaled(ui->labelImage->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    const ReportIrImageInfo info = m_element->irImageInfo();
    ui->lbGenerateTime->setText(info.captureTime);

    const int edition = ConfigInfo::getVersionType();
    ui->lbDevName->setText(ImageFactTexts::modelName(edition, info.cameraName));
    ui->lbDevName->setVisible(edition != 19);
    const QFont devFont = captionFont(ui->lbDevName->font(), m_scale);
    ui->lbDevName->setFont(devFont);
    // updateLayout uses this width to push the label to the right end of the bottom row; the 10
    // extra pixels keep the text off the edge.
    ui->lbDevName->setFixedWidth(QFontMetrics(devFont).boundingRect(ui->lbDevName->text()).width() + 10);

    const QString name = QFileInfo(m_element->imagePath()).fileName();
    ui->lbImageName->setText(name);
    const QFont nameFont = captionFont(ui->lbImageName->font(), m_scale);
    ui->lbImageName->setFont(nameFont);
    // The measured height of the file name is used for both labels and their row, so the three
    // stay aligned and updateLayout subtracts the real height.
    const int hn = QFontMetrics(nameFont).boundingRect(name).height();
    ui->lbImageName->setFixedHeight(hn);
    ui->lbDevName->setFixedHeight(hn);
    ui->bottomWidget->setFixedHeight(hn);

    const int unit = TableCommonSetting::settingValue(QStringLiteral("temperature_unit")).toInt();
    const int precision = TableCommonSetting::settingValue(QStringLiteral("precision_level")).toInt();
    // The stored codes are 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit. Another value leaves
    // the unit label empty.
    const char *unitId = unit == 0 ? "PUBLIC_TEMP_UNIT_CELSIUS"
        : unit == 2                ? "PUBLIC_TEMP_UNIT_FAHRENHEIT"
        : unit == 1                ? "PUBLIC_TEMP_UNIT_KELVIN"
                                   : nullptr;
    ui->lbTempUnit->setText(unitId ? Translator::getText(unitId) : QString());
    ui->lbMaxT->setText(CommonFunction::formatTemperature(unit, precision, info.scaleMax));
    ui->lbMinT->setText(CommonFunction::formatTemperature(unit, precision, info.scaleMin));

    const QFont columnFont = captionFont(ui->lbImageName->font(), m_scale);
    ui->lbTempUnit->setFont(columnFont);
    const QFontMetrics metrics(columnFont);
    int widest = 0;
    // The column is as wide as the longest of the unit and the two scale ends, plus 2 pixels, so a
    // value such as -20.0 is not cut off. This comes before updateLayout, which takes the column
    // from the picture's width.
    for (const QString &text : {ui->lbTempUnit->text(), ui->lbMaxT->text(), ui->lbMinT->text()})
        widest = std::max(widest, metrics.boundingRect(text).width());
    ui->paletteWidget->setFixedWidth(widest + 2);

    updateLayout();

    const QImage picture = m_element->image();
    if (!picture.isNull())
        ui->labelImage->setPixmap(QPixmap::fromImage(picture).scaled(ui->labelImage->size(), Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation));

    int width = 20;
    int height = 256;
    const uchar *bar = LoadPaletteData::getInstance()->getColorBar(
        LoadPaletteData::getModelPaletteType(info.cameraName), info.paletteIndex, width, height);
    if (bar && width > 0 && height > 0) {
        // The row length is passed because Qt would otherwise expect rows padded to 4 bytes: a
        // width of 21 takes 63 bytes, not 64. QImage only wraps the palette's buffer here;
        // rgbSwapped exchanges red and blue and returns an image with pixels of its own.
        const QImage strip = QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
        ui->lbPalette->setPixmap(QPixmap::fromImage(
            strip.scaled(ui->lbPalette->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
}

// Sizes everything from the fitted picture outwards, then centres the block. In a 400 by 300 bar
// with a 40 pixel column and two 20 pixel rows, a 640 by 480 picture is fitted into 360 by 260 and
// becomes 346 by 260. That gives x0 = 7, y0 = 0 and the palette column at 346.
void ReportImageWidgetBar::updateLayout()
{
    const int pw = ui->paletteWidget->width();
    const int tH = ui->topWidget->height();
    const int bH = ui->bottomWidget->height();
    const QImage picture = m_element ? m_element->image() : QImage();
    const QSize fitted = fitPictureSize(picture.size(), width() - pw, height() - tH - bH);
    const int a = std::max(0, fitted.width());
    const int b = std::max(0, fitted.height());

    ui->labelImage->setFixedSize(a, b);
    ui->centerWidget->setFixedSize(a + pw, b);
    ui->paletteWidget->setFixedSize(pw, b);
    ui->topWidget->setFixedWidth(a + pw);
    ui->lbGenerateTime->setFixedWidth(a + pw);
    ui->bottomWidget->setFixedWidth(a + pw);
    // The strip gets what the three texts leave of the column; a picture lower than those texts
    // would make this negative, hence the 0.
    ui->lbPalette->setFixedHeight(
        std::max(0, b - ui->lbMaxT->height() - ui->lbMinT->height() - ui->lbTempUnit->height()));

    const int x0 = (width() - a - pw) / 2;
    const int y0 = (height() - b - tH - bH) / 2;
    ui->topWidget->move(x0, y0);
    ui->centerWidget->move(x0, y0 + tH);
    ui->bottomWidget->move(x0, y0 + tH + b);
    ui->labelImage->move(0, 0);
    ui->paletteWidget->move(a, 0);
    ui->lbDevName->move(ui->bottomWidget->width() - ui->lbDevName->width(), 0);
}

// Emits only for a left double click while the element names a file that still exists. The event
// then goes to the base class, which does not consume it, so the label still handles it.
bool ReportImageWidgetBar::eventFilter(QObject *object, QEvent *event)
{
    if (object == ui->labelImage && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_element
        && !m_element->imagePath().isEmpty() && QFileInfo::exists(m_element->imagePath()))
        emit sigIrImageDoubleClicked();
    return QWidget::eventFilter(object, event);
}
