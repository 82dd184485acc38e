// The palette controls of the image analysis page, the mapping and isotherm
// sliders with the ruler, the camera-mode switch and the page's texts.
#include "UI/ImageAnalyse/imageanalysepage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/wholetext.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "UI/ImageAnalyse/imagedoubleslider.h"
#include "UI/ImageAnalyse/isodoubleslider.h"
#include "UI/Palette/palettepictures.h"
#include "UI/Palette/palettepreviewwidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include <vector>

namespace {
// Keeps the palette icon, name and colours on the page in step with the palette reported to it,
// and decides whether the mapping or the isotherm slider is in front. A reported palette is stored
// in currentPalette, its colour bar is looked up or made, and applyColourBar() passes it to the
// mapping slider and the ruler together. The isotherm slider gets its palette separately, without
// touching currentPalette. updateWidgetsText() translates the stored palette name again along with
// the other texts. The form must be built before these methods run.
const char *const kScaleTexts[8] = {"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW", "IMAGE_ANALYSE_NAME_AVERAGE",
                                    "IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE",
                                    "IMAGE_ANALYSE_SHOW_NAME", "IMAGE_ANALYSE_SCALE_HIDE"};

struct IconRow
{
    std::vector<int> icons;
    int other; // -1: no icon
};

// Icon numbers by palette family: the list gives index 0, 1, 2, ...
const IconRow &iconRow(int family)
{
    static const IconRow general{{0, 3, 2, 4, 5, 9, 11, 12, 14, 1, 22, 20}, 0};
    // Found by position: entry 0 is family 3, entry 16 is family 19. A row added or removed here
    // also needs the bounds and the offset of the lookup below changed.
    static const IconRow rows[] = {
        /* 3 */ {{0, 2, 9, 12, 4, 13}, 0},
        /* 4 */ {{1, 2, 9, 13, 4, 12, 5, 14}, 1},
        /* 5 */ {{0, 1, 2, 4, 5, 9}, 0},
        /* 6 */ {{0, 9, 5, 13, 4, 2}, 0},
        /* 7 */ {{}, 12},
        /* 8 */ {{0, 2, 9, 12, 4, 11, 3, 5}, 0},
        /* 9 */ {{0, 2, 9, 12, 4, 11, 3, 5, 14, 1}, 0},
        /* 10 */ {{0, 2, 9, 12, 4, 11, 3, 5, 14, 1, 22, 20}, 0},
        /* 11 */ {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, 0},
        /* 12 */ {{2, 0, 9, 12, 4, 5}, 2},
        /* 13 */ {{0, 1, 2, 4, 11, 9}, 0},
        /* 14 */ {{16, 11, 12, 3, 2, 1, 0}, 16},
        /* 15 */ {{0, 2, 9, 4, 12, 11, 3, 6, 14, 1, 22, 20, 21, 17, 25}, 0},
        /* 16 */ {{0, 2, 9, 4, 12, 11, 3, 6, 14, 1, 22, 20, 21, 17, 25}, 0},
        /* 17 */ {{5, 6, 7, 8, 10, 9, 0, 1, 2, 3, 4, 11, 12, 13, 19, 22}, 5},
        /* 18 */ {{0, 1, 2, 9, 4, 11, 3, 14}, -1},
        /* 19 */ {{0, 2, 9, 12, 4, 11, 3, 5, 16, 1, 22, 20}, -1},
    };
    if (family >= 3 && family <= 19)
        return rows[family - 3];
    return general;
}

// The bytes lie as blue, green, red, hence the swap. The line length is passed because QImage
// would otherwise expect lines padded to 4 bytes. Since bar is wrapped as read-only data, the swap
// works on a copy, and the result stays valid after the caller frees bar.
QImage barImage(const uchar *bar, int width, int height)
{
    return QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
}
} // namespace

// Family 12 gives 0 for index 1, but its fallback 2 for index 6, which is past its six entries.
// Family 7 has an empty list and gives 12 for every index; family 18 gives -1 from index 8 on.
// Negative indexes take the fallback too.
int ImageAnalysePage::paletteIconNumber(int family, int index)
{
    const IconRow &row = iconRow(family);
    if (index >= 0 && index < int(row.icons.size()))
        return row.icons[size_t(index)];
    return row.other;
}

void ImageAnalysePage::setPaletteIcon(int family, int index)
{
    const QString path = paletteIconPath(paletteIconNumber(family, index), m_edition);
    const QPixmap picture(path);
    // A picture that cannot be loaded clears the label, so the icon of the former palette does not
    // linger.
    labelFakeColor->setPixmap(picture.isNull() ? QPixmap()
                                               : picture.scaled(labelFakeColor->size(), Qt::IgnoreAspectRatio,
                                                                Qt::FastTransformation));
}

// Draws the icon from the colours themselves instead of looking up an icon number. If no bar can
// be made, the label keeps its former picture.
void ImageAnalysePage::setCustomPaletteIcon(const QList<PaletteColor> &colours)
{
    QList<PaletteEntry> entries;
    for (const PaletteColor &c : colours)
        entries.append(PaletteEntry{c.red, c.green, c.blue});
    const QImage bar = CommonFunction::createPaletteBarImage(entries);
    if (bar.isNull())
        return;
    const QImage icon = bar.transformed(QTransform().rotate(270))
                            .scaled(labelFakeColor->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!icon.isNull())
        labelFakeColor->setPixmap(QPixmap::fromImage(icon));
}

// Needs toolFakeColor, so the form must be built first. The menu is filled by a layout holding the
// preview, not by actions. Palette lists reach the preview through sglSetPaletteInfo; its choice
// returns through onPaletteChanged() and its name through onUpdatePaletteBtnNmae().
void ImageAnalysePage::buildPaletteMenu()
{
    palettePreview = new PalettePreviewWidget(this);
    palettePreview->setFixedSize(376, 265);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(palettePreview);
    paletteMenu = new QMenu;
    paletteMenu->setContentsMargins(0, 0, 0, 0);
    paletteMenu->setLayout(layout);
    paletteMenu->setStyleSheet(QStringLiteral("QMenu {background: rgba(83,83,83,1); }"));
    paletteMenu->setMouseTracking(true);
    toolFakeColor->setMenu(paletteMenu);
    toolFakeColor->setPopupMode(QToolButton::InstantPopup);
    toolFakeColor->setLayoutDirection(Qt::LeftToRight);
    toolFakeColor->setArrowType(Qt::NoArrow);
    toolFakeColor->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &ImageAnalysePage::sglSetPaletteInfo, palettePreview, &PalettePreviewWidget::slotSetPaletteInfo);
    connect(palettePreview, &PalettePreviewWidget::sigPaletteChange, this, &ImageAnalysePage::onPaletteChanged);
    connect(palettePreview, &PalettePreviewWidget::sigUpdateName, this, &ImageAnalysePage::onUpdatePaletteBtnNmae);
}

// The name is cut to fit the button, so the tip carries it whole.
void ImageAnalysePage::setPaletteButtonText(const QString &name)
{
    toolFakeColor->setText(CommonFunction::getElidedText(toolFakeColor->font(), name, toolFakeColor->width() - 14));
    toolFakeColor->setToolTip(name);
}

// An index outside the list, which includes any index into an empty one, changes nothing and emits
// nothing. Otherwise the variant goes on whole to the preview; only the caption is read from it
// here.
void ImageAnalysePage::onCreatePaletteWidget(QVariant variant, int index)
{
    const QList<PaletteImageItem> list = recordFromVariant<QList<PaletteImageItem>>(variant);
    if (index < 0 || index >= list.size())
        return;
    setPaletteButtonText(Translator::getText(list.at(index).name));
    emit sglSetPaletteInfo(variant, index);
}

void ImageAnalysePage::onPaletteChanged(bool custom_state, int index)
{
    emit sglPaletteChanged(custom_state, index);
}

void ImageAnalysePage::onUpdatePaletteBtnNmae(QString name)
{
    setPaletteButtonText(name);
}

// Without a bar, slider and ruler both keep their former colours. The first pixel is the hot end
// and the last the cold end, blue first in each: a 2 x 256 bar has n = 1536, so cold takes red,
// green and blue from bytes 1535, 1534 and 1533.
void ImageAnalysePage::applyColourBar(const uchar *bar, int width, int height)
{
    if (!bar || width == 0 || height == 0)
        return;
    const int n = width * height * 3;
    const QColor hot(bar[2], bar[1], bar[0]);
    const QColor cold(bar[n - 1], bar[n - 2], bar[n - 3]);
    const QImage image = barImage(bar, width, height);
    customSlider->setPalette(image, cold, hot);
    customBarRuler->setPaletteImage(image, cold, hot);
}

// A nonzero kind means that the palette brings its own colours; otherwise family and index select
// icon and bar. The single widget's onAutoMapping() is called last, even when there was no bar to
// apply.
void ImageAnalysePage::onUpdatePaletteColor(QVariant variant)
{
    currentPalette = recordFromVariant<PaletteImageItem>(variant);
    int width = 0;
    int height = 0;
    // Holds a bar made from the palette's colours until applyColourBar() has copied it. A bar
    // looked up by family and index comes as a plain pointer and is not freed here.
    std::unique_ptr<uchar[]> owned;
    const uchar *bar = nullptr;
    if (currentPalette.kind != 0) {
        setCustomPaletteIcon(currentPalette.colors);
        owned = LoadPaletteData::createColorBar(width, height, currentPalette.colors);
        bar = owned.get();
    } else {
        setPaletteIcon(currentPalette.family, currentPalette.index);
        bar = LoadPaletteData::getInstance()->getColorBar(currentPalette.family, currentPalette.index, width, height);
    }
    setPaletteButtonText(Translator::getText(currentPalette.name));
    applyColourBar(bar, width, height);
    m_single->onAutoMapping();
}

// False means that there was no bar and the slider is unchanged; onSetIsoDoubleSlider() then does
// not switch pages.
bool ImageAnalysePage::updateIsoSliderPalette(const PaletteImageItem &palette)
{
    int width = 0;
    int height = 0;
    std::unique_ptr<uchar[]> owned;
    const uchar *bar = nullptr;
    if (palette.kind != 0) {
        owned = LoadPaletteData::createColorBar(width, height, palette.colors);
        bar = owned.get();
    } else {
        bar = LoadPaletteData::getInstance()->getColorBar(palette.family, palette.index, width, height);
    }
    if (!bar || width == 0 || height == 0)
        return false;
    isoSlider->setPaletteImage(barImage(bar, width, height));
    return true;
}

// The slider reaches an eighth of the span beyond each end, while the ruler gets the bare range:
// for 20 to 100 the margin is 10, so the slider runs from 10 to 110. Equal limits give no margin.
void ImageAnalysePage::onUpdateMappingSliderRange(float minT, float maxT)
{
    const float margin = (maxT - minT) * 0.125f;
    customSlider->setSliderRange(minT - margin, maxT + margin);
    customBarRuler->setMappingRange(minT, maxT);
}

void ImageAnalysePage::onUpdateMappingSliderValue(float minT, float maxT, bool autoMapping)
{
    customSlider->setSliderValue(minT, maxT, autoMapping);
    customBarRuler->setMappingValue(minT, maxT);
}

// Type 0 returns to the mapping slider. For other types the isotherm slider is brought forward
// only once it has a palette; without one, page and button stay as they were.
void ImageAnalysePage::onSetIsoDoubleSlider(QVariant isoVariant, float minT, float maxT, QVariant infoVariant,
                                            float fLowIsoPercentage, float fHighIsoPercentage,
                                            float fMidIsoPercentage)
{
    const IMAGE_ISO_PARAM iso = recordFromVariant<IMAGE_ISO_PARAM>(isoVariant);
    if (iso.iso_type == 0) {
        btnCustomRuler->setEnabled(true);
        sliderStackedWidget->setCurrentIndex(0);
        return;
    }
    const QColor transparent(0, 0, 0, 0);
    const QColor colour(iso.iso_color.red, iso.iso_color.green, iso.iso_color.blue, 255);
    const QColor other(iso.iso_othercolor.red, iso.iso_othercolor.green, iso.iso_othercolor.blue, 255);
    const float high = iso.iso_hightemperature;
    const float low = iso.iso_lowtemperature;
    // Type 1 passes only the upper limit, with its colour second; type 2 only the lower, colour
    // first; type 3 both limits, colour first; type 4 both limits and both colours, other first.
    // An unused limit is passed as 0 and an unused colour as transparent.
    switch (iso.iso_type) {
    case 1:
        isoSlider->setIsothermInfo(1, minT, maxT, 0, high, transparent, colour, fLowIsoPercentage,
                                   fHighIsoPercentage, fMidIsoPercentage);
        break;
    case 2:
        isoSlider->setIsothermInfo(2, minT, maxT, low, 0, colour, transparent, fLowIsoPercentage,
                                   fHighIsoPercentage, fMidIsoPercentage);
        break;
    case 3:
        isoSlider->setIsothermInfo(3, minT, maxT, low, high, colour, transparent, fLowIsoPercentage,
                                   fHighIsoPercentage, fMidIsoPercentage);
        break;
    case 4:
        isoSlider->setIsothermInfo(4, minT, maxT, low, high, other, colour, fLowIsoPercentage, fHighIsoPercentage,
                                   fMidIsoPercentage);
        break;
    default:
        break;
    }
    if (updateIsoSliderPalette(recordFromVariant<PaletteImageItem>(infoVariant))) {
        btnCustomRuler->setEnabled(false);
        sliderStackedWidget->setCurrentIndex(1);
    }
}

void ImageAnalysePage::onSetIsoAvgValue(float avg1, float avg2)
{
    isoSlider->setRange(avg1, avg2);
}

// With the flag set, the palette chooser stays visible only for mode 9, which the ruler receives
// as 5. Without it mode is ignored, the ruler gets 6 and everything hidden by the first branch is
// shown again.
void ImageAnalysePage::onUpdateCameraMode(bool isTJ46Flag, int mode)
{
    if (isTJ46Flag) {
        sliderParentWidget->hide();
        customBarRuler->setCameraMode(mode - 4);
        btnCustomRuler->hide();
        btnIsothermSet->hide();
        btnFakeColor->hide();
        subFakeColorWidget->setVisible(mode == 9);
    } else {
        sliderParentWidget->show();
        customBarRuler->setCameraMode(6);
        btnCustomRuler->show();
        btnIsothermSet->show();
        subFakeColorWidget->show();
        btnFakeColor->show();
    }
}

void ImageAnalysePage::onUpdateHeightBarValue(float value)
{
    customBarRuler->setHeightBarValue(value);
}

// Needs the save actions to exist as well as the form. Every text is fetched from the translator
// again, so a repeated call brings the page to the current language.
void ImageAnalysePage::updateWidgetsText()
{
    const QString save = Translator::getText("IMAGE_ANALYSE_IMAGE_SAVE");
    const QString saveAs = Translator::getText("IMAGE_ANALYSE_IMAGE_SAVEAS");
    saveAction->setText(save);
    saveAction->setToolTip(save);
    saveAsAction->setText(saveAs);
    saveAsAction->setToolTip(saveAs);
    setPaletteButtonText(Translator::getText(currentPalette.name));
    const QString autoText = Translator::getText("PUBLIC_MODULE_APP_AUTO");
    // Whole where the strip below the ruler has room (its fixed 90 px), else cut with a tip.
    showTextInRoom(btnCustomRuler, autoText, btnCustomRuler->parentWidget()->maximumWidth());
    const std::pair<QPushButton *, const char *> texts[] = {
        {btnImageInput, "IMAGE_ANALYSE_IMAGE_INPUT"},
        {btnExportData, "IMAGE_ANALYSE_EXPORT_DATA"},
        {btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE"},
        {btnExportReport, "IMAGE_ANALYSE_EXPORT_REPORT"},
    };
    for (const auto &t : texts)
        showWholeText(t.first, Translator::getText(t.second));
    // Comes after the captions, because their widths decide which gaps fit.
    fitToolStrip();
    // Renames entries in place, so the chosen one stays chosen. The order of kScaleTexts must
    // match that of the box, and the second bound covers a box with fewer than eight entries.
    for (int i = 0; i < 8 && i < boxShowScale->count(); ++i)
        boxShowScale->setItemText(i, Translator::getText(kScaleTexts[i]));
    boxShowScale->setToolTip(boxShowScale->currentText());
    const std::pair<QPushButton *, const char *> tips[] = {
        {btnFakeColor, "IMAGE_ANALYSE_DEFINE_TYPE"},       {btnHistogram, "IMAGE_ANALYSE_DATA_HISTOGRAM"},
        {btnDiagram, "IMAGE_ANALYSE_DATA_DIAGRAM"},        {btnObjectData, "IMAGE_ANALYSE_OBJECT_DATA"},
        {btnImageFusion, "IMAGE_ANALYSE_IMAGE_FUSION"},    {btnThreeDimen, "IMAGE_ANALYSE_THREED_MODE"},
        {btnTextNotes, "IMAGE_ANALYSE_TEXT_NOTES"},        {btnVoiceNotes, "IMAGE_ANALYSE_AUDIO_NOTES"},
        {btnPosNotes, "IMAGE_ANALYSE_POS_NOTES"},          {btnAnalyseObject, "IMAGE_ANALYSE_ANALYSE_OBJECT"},
        {btnAnalyseBatch, "IMAGE_ANALYSE_ANALYSE_BATCH"},  {btnIsothermSet, "IMAGE_ANALYSE_TEMPER_LINE"},
        // Named too, though they show only a picture.
        {btnSavePic, "PUBLIC_MODULE_APP_SAVE"},            {btnLeftShow, "PUBLIC_MODULE_APP_SHOW"},
        {btnRightShow, "PUBLIC_MODULE_APP_SHOW"},
    };
    for (const auto &t : tips)
        t.first->setToolTip(Translator::getText(t.second));
}
