/*
 * Turns three percentage sliders into adjustments of the palette store's current palette. A slider
 * movement refreshes its percent label and runs applyPalette(), which passes the three slider
 * values with the family and index last given to setCurrentPalette(). The members m_hue,
 * m_saturation and m_brightness hold the confirmed values, apart from what the sliders show:
 * Confirm copies sliders to members, Cancel copies members to sliders. Listeners hear of both
 * through sglShowCustomPalette. The dialog is hidden, not closed, so the confirmed values last as
 * long as the object.
 */
#include "UI/VideoAnalyse/customribbonset.h"

#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/AnalysePanels/dialogstyle.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/hsvsliderrow.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

namespace {

using HsvSliderRow::percent;

} // namespace

CustomRibbonSet::CustomRibbonSet(QWidget *parent)
    : QDialog(parent)
{
    // Has to come first: the widget members are null until buildForm() creates them, and the rest
    // of the constructor dereferences them.
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    const std::pair<QSlider *, QLabel *> rows[] = {{m_sliderHueValue, m_labelHueValue},
                                                   {m_sliderSaturationValue, m_labelSaturationValue},
                                                   {m_sliderBrightnessValue, m_labelBrightnessValue}};
    const int values[] = {m_hue, m_saturation, m_brightness};
    // Runs before the connects below, so setting the starting values does not reach applyPalette()
    // while family and index are still -1. The labels are written by hand for the same reason. The
    // range goes before the value because a slider clamps a value to its current range.
    for (int i = 0; i < 3; ++i) {
        rows[i].first->setRange(0, 100);
        rows[i].first->setValue(values[i]);
        rows[i].second->setText(percent(values[i]));
    }

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &CustomRibbonSet::updateWidgetsText);
    connect(m_sliderHueValue, &QSlider::valueChanged, this, &CustomRibbonSet::onHueValueChanged);
    connect(m_sliderSaturationValue, &QSlider::valueChanged, this, &CustomRibbonSet::onSaturationChanged);
    connect(m_sliderBrightnessValue, &QSlider::valueChanged, this, &CustomRibbonSet::onBrightnessChanged);
    connect(m_btnCRSConfirm, &QPushButton::clicked, this, &CustomRibbonSet::onClickConfirmButton);
    connect(m_btnCRSCancel, &QPushButton::clicked, this, &CustomRibbonSet::onClickCancelButton);
    // The title bar's close button shares the Cancel slot, so closing drops unconfirmed values as
    // well.
    connect(m_btnCRSClose, &QPushButton::clicked, this, &CustomRibbonSet::onClickCancelButton);
    // A frameless window has no system title bar to drag, so the custom bar reports the movement
    // and the dialog moves itself.
    connect(m_crsTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomRibbonSet::onPositionChanged);
}

CustomRibbonSet::~CustomRibbonSet() = default;

void CustomRibbonSet::buildForm()
{
    setObjectName(QStringLiteral("CustomRibbonSet"));
    setFixedSize(576, 400);
    // These strings repeat the object names of the dialog and of widgets created below; rename
    // both sides together.
    setStyleSheet(framelessDialogStyle({"QDialog#CustomRibbonSet", "crsTitleWidget", "labelCRSTitle",
                                        "btnCRSClose", "btnCRSConfirm", "btnCRSCancel"}));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(0);

    const TitleBar titleBar =
        addTitleBar(this, verticalLayout,
                    {"crsTitleWidget", "labelCRSTitle", "btnCRSClose", 10, true, true, "horizontalLayout"});
    m_crsTitleWidget = titleBar.bar;
    m_labelCRSTitle = titleBar.title;
    m_btnCRSClose = titleBar.close;

    auto *verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(20, 0, 20, 0);
    verticalLayout_2->setSpacing(0);
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(38);
    gridLayout->setContentsMargins(30, 70, 30, 60);
    // The last three arguments are the members this call fills, and the number after the parent is
    // the grid row: 0, 1 and 2 for the three calls.
    HsvSliderRow::add(gridLayout, this, 0, {"labelHueKey", "sliderHueValue", "labelHueValue"}, 30, 60,
                      m_labelHueKey, m_sliderHueValue, m_labelHueValue);
    HsvSliderRow::add(gridLayout, this, 1, {"labelSaturationKey", "sliderSaturationValue", "labelSaturationValue"},
                      30, 60, m_labelSaturationKey, m_sliderSaturationValue, m_labelSaturationValue);
    HsvSliderRow::add(gridLayout, this, 2, {"labelBrightnessKey", "sliderBrightnessValue", "labelBrightnessValue"},
                      30, 60, m_labelBrightnessKey, m_sliderBrightnessValue, m_labelBrightnessValue);
    verticalLayout_2->addLayout(gridLayout);
    auto *line = namedWidget<QFrame>(this, "lineCRSSpacer");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color:rgba(51, 51, 51, 1);"));
    verticalLayout_2->addWidget(line);
    verticalLayout->addLayout(verticalLayout_2);

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(0, 20, 20, 20);
    // The stretch in front pushes both buttons to the right edge.
    horizontalLayout_2->addStretch();
    m_btnCRSConfirm = namedWidget<QPushButton>(this, "btnCRSConfirm");
    // A minimum and not a fixed width, so a longer translation can widen the button.
    m_btnCRSConfirm->setMinimumWidth(90);
    m_btnCRSConfirm->setFixedHeight(30);
    m_btnCRSCancel = namedWidget<QPushButton>(this, "btnCRSCancel");
    m_btnCRSCancel->setMinimumWidth(90);
    m_btnCRSCancel->setFixedHeight(30);
    horizontalLayout_2->addWidget(m_btnCRSConfirm);
    horizontalLayout_2->addWidget(m_btnCRSCancel);
    verticalLayout->addLayout(horizontalLayout_2);
}

void CustomRibbonSet::updateWidgetsText()
{
    m_labelCRSTitle->setText(Translator::getText("IMAGE_ANALYSE_DEFINE_TYPE"));
    m_labelHueKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_HUE"));
    m_labelSaturationKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_SATURATION"));
    m_labelBrightnessKey->setText(Translator::getText("VIDEO_ANALYSE_PALETTE_LIGHT"));
    m_btnCRSConfirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
    m_btnCRSCancel->setText(Translator::getText("PUBLIC_MODULE_APP_CANCEL"));
}

// Only records the pair: the store is not touched until a slider moves or Confirm is clicked. The
// sliders keep their positions, so an adjustment carries over from one palette to the next.
void CustomRibbonSet::setCurrentPalette(int family, int index)
{
    if (family == m_family && index == m_index)
        return;
    m_family = family;
    m_index = index;
}

// Reads the sliders and not the confirmed members, so the preview includes values not yet
// confirmed. When the store returns false, no signal goes out and listeners keep what they had.
void CustomRibbonSet::applyPalette()
{
    if (LoadPaletteData::getInstance()->setCurrentPalette(m_family, m_index, m_sliderHueValue->value(), m_sliderSaturationValue->value(),
                                   m_sliderBrightnessValue->value()))
        emit sglShowCustomPalette(true);
}

// Although one slider moved, the store gets all three values: hue moved from 20 to 35 with the
// others at their defaults sends 35, 38 and 80.
void CustomRibbonSet::onHueValueChanged(int value)
{
    m_labelHueValue->setText(percent(value));
    applyPalette();
}

void CustomRibbonSet::onSaturationChanged(int value)
{
    m_labelSaturationValue->setText(percent(value));
    applyPalette();
}

void CustomRibbonSet::onBrightnessChanged(int value)
{
    m_labelBrightnessValue->setText(percent(value));
    applyPalette();
}

// The stored values become the point Cancel returns to. The palette is applied here even if no
// slider moved, so confirming an untouched dialog still re-makes it with the values shown.
void CustomRibbonSet::onClickConfirmButton()
{
    m_hue = m_sliderHueValue->value();
    m_saturation = m_sliderSaturationValue->value();
    m_brightness = m_sliderBrightnessValue->value();
    applyPalette();
    hide();
}

void CustomRibbonSet::onClickCancelButton()
{
    // A setValue() that changes a slider runs its slot and so applyPalette(), while later sliders
    // may still hold unconfirmed values. With 20, 38, 80 confirmed and 50, 60, 80 showing, the
    // store gets 20, 60, 80 and then 20, 38, 80; brightness is unchanged and emits nothing.
    m_sliderHueValue->setValue(m_hue);
    m_sliderSaturationValue->setValue(m_saturation);
    m_sliderBrightnessValue->setValue(m_brightness);
    m_labelHueValue->setText(percent(m_hue));
    m_labelSaturationValue->setText(percent(m_saturation));
    m_labelBrightnessValue->setText(percent(m_brightness));
    // Comes after the sliders are back, so false is the last signal a listener gets, following any
    // true sent while they were restored.
    emit sglShowCustomPalette(false);
    hide();
}

// The argument is an offset, not a target: (5, -3) takes a dialog at (100, 100) to (105, 97).
void CustomRibbonSet::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
