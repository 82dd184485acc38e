/*
 * Edits one palette, either as a gradient of two to five colour stops or as a built-in palette
 * with three percentages. Combo entry 0 means the gradient and entry k + 1 the built-in palette k,
 * and this index decides what reset and save do. The size of m_stops selects the active slider,
 * which holds the colours that are saved. The owner loads a palette through the two setPaletteInfo
 * methods and gets the result by signal; separate signals tell it when to lock and unlock its own
 * controls around the colour picker.
 */
#include "UI/Palette/icustompalettewidget.h"

#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/hsvsliderrow.h"
#include "UI/Common/namedwidget.h"
#include "UI/Palette/colorstopslider.h"
#include "UI/Palette/icolordialog.h"
#include "UI/Palette/palettepictures.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Built-in indexes run from 0 to 25; with the gradient's entry in front the combo holds 27
// entries.
const int kBuiltInCount = 26;

using HsvSliderRow::percent;

} // namespace

ICustomPaletteWidget::ICustomPaletteWidget(QWidget *parent)
    : QWidget(parent)
{
    initPaletteWidgets();
    buildForm();
    updateWidgetsText();
    resetGradient();
    m_picker = new IColorDialog(this);
    m_picker->setObjectName(QStringLiteral("colorDialog"));
    m_picker->move(137, 60);
    // slotColorDialogShow() takes a hidden picker to mean that the next click opens it, so it has
    // to start hidden.
    m_picker->hide();
    m_combo->addItem(QIcon(), Translator::getText("IMAGE_ANALYSE_CUSTOM_NEW_PALETTE"));
    for (int k = 0; k < kBuiltInCount; ++k)
        m_combo->addItem(QIcon(), Translator::getText(
                                      LoadPaletteData::getPaletteName(LoadPaletteData::GeneralFamily, k)));
    m_combo->setCurrentIndex(0);
    for (QSlider *slider : {m_hue, m_saturation, m_brightness})
        slider->setRange(0, 100);
    m_deleteColor->setEnabled(false);
    // The button appears once a palette is loaded through setPaletteInfoByMode0() or
    // setPaletteInfoByMode1().
    m_delete->hide();

    // The connections come after the filling above. Adding the first entry to an empty combo
    // already selects it, which would otherwise run slotPaletteChange() during construction.
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ICustomPaletteWidget::updateWidgetsText);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ICustomPaletteWidget::slotPaletteChange);
    connect(m_colorButton, &QPushButton::clicked, this, &ICustomPaletteWidget::slotColorDialogShow);
    connect(m_picker, &IColorDialog::sigSelectedColor, this, &ICustomPaletteWidget::slotSelectedColor);
    connect(m_addColor, &QPushButton::clicked, this, &ICustomPaletteWidget::slotAddColor);
    connect(m_deleteColor, &QPushButton::clicked, this, &ICustomPaletteWidget::slotDeleteColor);
    // All four sliders are connected once, so changing the number of stops needs no reconnecting.
    for (ColorStopSlider *slider : m_sliders)
        connect(slider, &ColorStopSlider::sigSelectedColor, this, &ICustomPaletteWidget::slotSliderColorChange);
    connect(m_hue, &QSlider::valueChanged, this, &ICustomPaletteWidget::onHueValueChanged);
    connect(m_saturation, &QSlider::valueChanged, this, &ICustomPaletteWidget::onSaturationChanged);
    connect(m_brightness, &QSlider::valueChanged, this, &ICustomPaletteWidget::onBrightnessChanged);
    connect(m_reset, &QPushButton::clicked, this, &ICustomPaletteWidget::slotReset);
    connect(m_save, &QPushButton::clicked, this, &ICustomPaletteWidget::slotSave);
    connect(m_delete, &QPushButton::clicked, this, &ICustomPaletteWidget::slotDelete);
}

void ICustomPaletteWidget::buildForm()
{
    setObjectName(QStringLiteral("ICustomPaletteWidget"));
    setFixedSize(390, 380);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = namedWidget<QFrame>(this, "iCustomPaletteFrame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *body = namedWidget<QWidget>(frame, "widget");
    frameLayout->addWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setSpacing(15);
    column->setContentsMargins(30, 30, 30, 0);

    auto *comboRow = new QHBoxLayout;
    comboRow->setSpacing(8);
    m_combo = namedWidget<QComboBox>(body, "comboBoxPalette");
    m_combo->setFixedSize(290, 36);
    comboRow->addStretch();
    comboRow->addWidget(m_combo);
    comboRow->addStretch();
    column->addLayout(comboRow);

    m_typeStack = namedWidget<QStackedWidget>(body, "stackedWidgetPaletteType");
    m_typeStack->setFixedHeight(216);
    column->addWidget(m_typeStack);

    // Page 0: the gradient.
    auto *page = namedWidget<QWidget>(m_typeStack, "page");
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 8, 0, 0);
    pageColumn->setSpacing(0);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(11);
    m_sliderStack = namedWidget<QStackedWidget>(page, "stackedWidgetPalete");
    m_sliderStack->setFixedSize(266, 36);
    // Slider k has k + 2 stops, and the loop below adds the pages in the same order. A stop count
    // minus 2 is therefore the index both in m_sliders and in the stack.
    m_sliders[0] = new ITwoColorSlider(m_sliderStack);
    m_sliders[1] = new IThreeColorSlider(m_sliderStack);
    m_sliders[2] = new IFourColorSlider(m_sliderStack);
    m_sliders[3] = new IFiveColorSlider(m_sliderStack);
    const char *sliderNames[4] = {"twoColorSlider", "threeColorSlider", "fourColorSlider", "fiveColorSlider"};
    for (int k = 0; k < 4; ++k) {
        m_sliders[k]->setObjectName(QLatin1String(sliderNames[k]));
        m_sliders[k]->setFixedSize(266, 36);
        m_sliderStack->addWidget(m_sliders[k]);
    }
    sliderRow->addWidget(m_sliderStack);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    m_addColor = namedWidget<QPushButton>(page, "btnAddColor");
    m_addColor->setFixedSize(24, 24);
    m_deleteColor = namedWidget<QPushButton>(page, "btnDeleteColor");
    m_deleteColor->setFixedSize(24, 24);
    buttons->addWidget(m_addColor);
    buttons->addWidget(m_deleteColor);
    sliderRow->addLayout(buttons);
    pageColumn->addLayout(sliderRow);
    pageColumn->addSpacing(20);
    auto *colorRow = new QHBoxLayout;
    m_labelColor = namedWidget<QLabel>(page, "labelColor");
    m_labelColor->setFixedWidth(50);
    m_colorButton = namedWidget<QPushButton>(page, "btnColor");
    m_colorButton->setFixedSize(24, 24);
    colorRow->addWidget(m_labelColor);
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();
    pageColumn->addLayout(colorRow);
    pageColumn->addStretch();
    m_typeStack->addWidget(page);

    // Page 1: a built-in palette with its percentages.
    auto *page2 = namedWidget<QWidget>(m_typeStack, "page_2");
    auto *page2Column = new QVBoxLayout(page2);
    page2Column->setSpacing(33);
    page2Column->setContentsMargins(20, 15, 20, 0);
    auto *previewRow = new QHBoxLayout;
    m_preview = namedWidget<QLabel>(page2, "imagePalette");
    m_preview->setFixedSize(256, 24);
    previewRow->addStretch();
    previewRow->addWidget(m_preview);
    previewRow->addStretch();
    page2Column->addLayout(previewRow);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(24);
    // Each call makes one row and hands its key label, slider and value label back through the
    // last three arguments, so the members can be used only after buildForm().
    HsvSliderRow::add(grid, page2, 0, {"labelHueKey", "sliderHValue", "labelHueValue"}, 12, 38, m_hueKey,
                      m_hue, m_hueValue);
    HsvSliderRow::add(grid, page2, 1, {"labelSaturationKey", "sliderSValue", "labelSaturationValue"}, 12, 38,
                      m_saturationKey, m_saturation, m_saturationValue);
    HsvSliderRow::add(grid, page2, 2, {"labelBrightnessKey", "sliderVValue", "labelBrightnessValue"}, 12, 38,
                      m_brightnessKey, m_brightness, m_brightnessValue);
    page2Column->addLayout(grid);
    page2Column->addStretch();
    m_typeStack->addWidget(page2);

    auto *line = namedWidget<QFrame>(body, "lineCRSSpacer");
    line->setFixedSize(330, 1);
    line->setStyleSheet(QStringLiteral("background-color:rgba(51, 51, 51, 1);"));
    column->addWidget(line);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(30);
    actions->addStretch();
    m_reset = namedWidget<QPushButton>(body, "btnReset");
    m_save = namedWidget<QPushButton>(body, "btnSave");
    m_delete = namedWidget<QPushButton>(body, "btnDelete");
    for (QPushButton *button : {m_reset, m_save, m_delete}) {
        button->setFixedSize(90, 30);
        actions->addWidget(button);
    }
    actions->addStretch();
    column->addLayout(actions);
}

void ICustomPaletteWidget::updateWidgetsText()
{
    m_labelColor->setText(Translator::getText("IMAGE_ANALYSE_COLOR"));
    m_reset->setText(Translator::getText("IMAGE_ANALYSE_RESET"));
    m_save->setText(Translator::getText("PUBLIC_MODULE_APP_SAVE"));
    m_delete->setText(Translator::getText("REPORT_TEMPLATE_DELETE_PAGE"));
    m_hueKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_HUE"));
    m_saturationKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_SATURATION"));
    m_brightnessKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_LIGHT"));
    // The constructor calls this while the combo is still empty, and then there is nothing to
    // rename. After a change of language the texts are replaced in place, which keeps the selected
    // entry and so does not reset the palette being edited.
    if (m_combo->count() == kBuiltInCount + 1) {
        m_combo->setItemText(0, Translator::getText("IMAGE_ANALYSE_CUSTOM_NEW_PALETTE"));
        for (int k = 0; k < kBuiltInCount; ++k)
            m_combo->setItemText(k + 1, Translator::getText(LoadPaletteData::getPaletteName(
                                            LoadPaletteData::GeneralFamily, k)));
    }
}

QString ICustomPaletteWidget::colorButtonStyle(const QColor &color)
{
    // The selector relies on the object name given in buildForm(), and the alpha is fixed at 1, so
    // a transparent colour is still shown opaque.
    return QStringLiteral("QPushButton#btnColor{background-color:rgba(%1, %2, %3, 1);border:2px solid rgba(0, 0, 0, 1);}")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

// Button and m_currentColor are set together because the picker opens with m_currentColor and
// should start from the colour on the button.
void ICustomPaletteWidget::setCurrentColor(const QColor &color)
{
    m_colorButton->setStyleSheet(colorButtonStyle(color));
    m_currentColor = color;
}

ColorStopSlider *ICustomPaletteWidget::activeSlider() const
{
    const int n = m_stops.size();
    // Two stops give index 0 and five give index 3. Any other count gives null, which the callers
    // test for.
    return n >= 2 && n <= 5 ? m_sliders[n - 2] : nullptr;
}

void ICustomPaletteWidget::resetGradient()
{
    m_sliderStack->setCurrentIndex(0);
    m_sliders[0]->resetColors();
    // Read back after resetColors(), so that the size of m_stops agrees with the visible slider;
    // activeSlider() depends on that.
    m_stops = m_sliders[0]->colorList();
    setCurrentColor(Qt::black);
    m_deleteColor->setEnabled(false);
    m_addColor->setEnabled(true);
}

// Shows the slider for count stops, where count must be 2 to 5 to stay inside m_sliders. The new
// slider starts from its own reset colours; those of the slider shown before are not carried over.
void ICustomPaletteWidget::switchToStops(int count)
{
    ColorStopSlider *slider = m_sliders[count - 2];
    slider->resetColors();
    m_stops = slider->colorList();
    m_sliderStack->setCurrentIndex(count - 2);
    setCurrentColor(Qt::black);
}

bool ICustomPaletteWidget::setPaletteInfoByMode0(QList<sRGB> colorList)
{
    // The check comes before any change, so a refused list leaves the editor as it was. Further
    // down n - 2 is used as an index, which needs 2 to 5 stops.
    if (!colorStopsValid(colorList))
        return false;
    const int n = colorList.size();
    // This has to come before the stops are set. If the entry changes, slotPaletteChange() runs at
    // once and resetGradient() replaces m_stops, the current colour and the state of the add and
    // delete buttons.
    m_combo->setCurrentIndex(0);
    m_stops = colorList;
    m_typeStack->setCurrentIndex(0);
    m_sliderStack->setCurrentIndex(n - 2);
    m_sliders[n - 2]->setColorList(colorList);
    const sRGB &first = colorList.first();
    setCurrentColor(QColor(first.r, first.g, first.b));
    // Five stops leave no room for another and two are the minimum; with three or four both
    // buttons are enabled.
    m_addColor->setEnabled(n != 5);
    m_deleteColor->setEnabled(n != 2);
    m_delete->show();
    return true;
}

bool ICustomPaletteWidget::setPaletteInfoByMode1(int index, int h, int s, int v)
{
    if (index < 0 || index >= kBuiltInCount)
        return false;
    // Refused here because QSlider would silently clamp a value such as 150 to 100.
    for (int p : {h, s, v}) {
        if (p < 0 || p > 100)
            return false;
    }
    m_delete->show();
    // A change of entry runs slotPaletteChange(), which puts all percentages back to 100. The
    // given values must therefore be set after it.
    m_combo->setCurrentIndex(index + 1);
    m_typeStack->setCurrentIndex(1);
    // The labels are written directly because setValue() emits nothing when a slider already has
    // the value.
    m_hueValue->setText(percent(h));
    m_saturationValue->setText(percent(s));
    m_brightnessValue->setText(percent(v));
    m_hue->setValue(h);
    m_saturation->setValue(s);
    m_brightness->setValue(v);
    // The sliders above may have redrawn the preview with a mix of new and old values, or not at
    // all if none moved. This picture uses the three final values.
    const QImage picture = builtInPalettePicture(index, h, s, v);
    // Unlike the early returns, this one comes after the combo and the sliders have taken the new
    // values.
    if (picture.isNull())
        return false;
    showPreview(picture);
    return true;
}

void ICustomPaletteWidget::setDeleteEnabled(bool enabled)
{
    m_delete->setEnabled(enabled);
}

void ICustomPaletteWidget::showPreview(const QImage &picture)
{
    // A null picture leaves the previous preview in place.
    if (!picture.isNull())
        m_preview->setPixmap(QPixmap::fromImage(picture));
}

// Serves all three sliders: whichever moves, the preview is computed from all three values. The
// palette comes from the combo, which must therefore already be on the right entry when a slider
// is changed by code.
void ICustomPaletteWidget::onPercentageChanged(QSlider *slider, QLabel *label)
{
    label->setText(percent(slider->value()));
    showPreview(builtInPalettePicture(m_combo->currentIndex() - 1, m_hue->value(), m_saturation->value(),
                                      m_brightness->value()));
}

void ICustomPaletteWidget::onHueValueChanged()
{
    onPercentageChanged(m_hue, m_hueValue);
}

void ICustomPaletteWidget::onSaturationChanged()
{
    onPercentageChanged(m_saturation, m_saturationValue);
}

void ICustomPaletteWidget::onBrightnessChanged()
{
    onPercentageChanged(m_brightness, m_brightnessValue);
}

void ICustomPaletteWidget::resetPercentages()
{
    // A slider already at 100 emits no signal, so its label would not be refreshed by the loop
    // below.
    for (QLabel *label : {m_hueValue, m_saturationValue, m_brightnessValue})
        label->setText(percent(100));
    for (QSlider *slider : {m_hue, m_saturation, m_brightness})
        slider->setValue(100);
}

void ICustomPaletteWidget::slotPaletteChange(int index)
{
    if (index == 0) {
        resetGradient();
        m_typeStack->setCurrentIndex(0);
        return;
    }
    // Needed even though moving sliders redraw the preview: if all three already stand at 100,
    // resetPercentages() triggers nothing and the former palette would stay visible.
    showPreview(builtInPalettePicture(index - 1));
    resetPercentages();
    m_typeStack->setCurrentIndex(1);
}

// Returns to the defaults of the chosen entry, not to the palette that was loaded: a gradient of
// five stops goes back to two, a built-in palette to 100 percent on each slider.
void ICustomPaletteWidget::slotReset()
{
    if (m_combo->currentIndex() == 0) {
        resetGradient();
        return;
    }
    showPreview(builtInPalettePicture(m_combo->currentIndex() - 1));
    resetPercentages();
}

void ICustomPaletteWidget::slotSave()
{
    hide();
    // The combo is one ahead of the palette index: entry 3 is saved as palette 2.
    if (m_combo->currentIndex() != 0) {
        emit sigPaletteInfoByMode1(m_combo->currentIndex() - 1, m_hue->value(), m_saturation->value(),
                                   m_brightness->value());
        return;
    }
    // The colours come from the slider, not from m_stops, which keeps those of the last load,
    // reset or change of count and misses later edits.
    if (ColorStopSlider *slider = activeSlider())
        emit sigPaletteInfoByMode0(slider->colorList());
}

void ICustomPaletteWidget::slotDelete()
{
    // The signal carries no index; the receiver has to know which palette it loaded.
    hide();
    emit sigDeletePalette();
}

// Goes up one stop per click. switchToStops() reads m_stops back from the new slider, so the next
// click sees the new count. The buttons change only at the limits: leaving two stops allows
// deleting, and reaching five ends adding.
void ICustomPaletteWidget::slotAddColor()
{
    switch (m_stops.size()) {
    case 2:
        switchToStops(3);
        m_deleteColor->setEnabled(true);
        break;
    case 3:
        switchToStops(4);
        break;
    case 4:
        switchToStops(5);
        m_addColor->setEnabled(false);
        break;
    default:
        break;
    }
}

// The reverse of slotAddColor(): leaving five stops allows adding again, and reaching two ends
// deleting. A call with two stops falls to the default and changes nothing.
void ICustomPaletteWidget::slotDeleteColor()
{
    switch (m_stops.size()) {
    case 3:
        switchToStops(2);
        m_deleteColor->setEnabled(false);
        break;
    case 4:
        switchToStops(3);
        break;
    case 5:
        switchToStops(4);
        m_addColor->setEnabled(true);
        break;
    default:
        break;
    }
}

void ICustomPaletteWidget::setControlsEnabled(bool enabled)
{
    // The colour button is left out because a second click on it closes the picker. The list type
    // is spelled out since the pointers are of different classes and no common type could be
    // deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_combo, m_addColor, m_deleteColor, m_reset, m_save,
                                                         m_delete})
        w->setEnabled(enabled);
    for (ColorStopSlider *slider : m_sliders)
        slider->setEnabled(enabled);
}

// Works as a toggle. Opening locks the controls here and, by signal, those of the owner, so that
// the stop being coloured cannot be replaced meanwhile. Closing by the button unlocks both and
// leaves the current colour alone.
void ICustomPaletteWidget::slotColorDialogShow()
{
    if (m_picker->isHidden()) {
        m_picker->show();
        m_picker->raise();
        m_picker->setColor(m_currentColor);
        setControlsEnabled(false);
        emit sigDisableControl();
    } else {
        m_picker->hide();
        setControlsEnabled(true);
        emit sigEnableControl();
    }
}

void ICustomPaletteWidget::slotSelectedColor(QColor color)
{
    setControlsEnabled(true);
    // Pairs with the disable signal sent when the picker opened; without it the owner's controls
    // would stay locked after a choice.
    emit sigEnableControl();
    setCurrentColor(color);
    // The colour goes into the slider's selected stop, where slotSave() will read it. On a null
    // slider only the button changes.
    if (ColorStopSlider *slider = activeSlider())
        slider->setSelectedColor(color);
}

// The opposite direction of slotSelectedColor(): a colour reported by a slider goes to the button,
// and the picker will open with it next time.
void ICustomPaletteWidget::slotSliderColorChange(QColor color)
{
    setCurrentColor(color);
}
