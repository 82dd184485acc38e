/*
 * Builds the attribute panel of the video page: a title row with a hide button above a scroll area
 * that stacks the bars for device control, infrared parameters, measured temperatures and image
 * information. The setters keep nothing here but pass their values to the bar that shows them. In
 * the other direction, signals of the bars and of the hide button come out again as signals of the
 * panel, so its user need not know the bars. The bars exist from the constructor on, so the
 * setters can be called at any time after it.
 */
#include "UI/VideoAnalyse/videoattribute.h"

#include "Common/Core/translator.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/AnalysePanels/imageparambar.h"
#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/buttontip.h"
#include "UI/VideoAnalyse/devicecontrolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <initializer_list>

VideoAttribute::VideoAttribute(QWidget *parent)
    : QWidget(parent)
{
    // Has to come first: the calls below use the bars, the title label and the button that it
    // creates.
    buildForm();
    // The image and infrared bars are shared with pages for still images, so both are switched
    // here to what applies to a video.
    m_imageParamBar->setVideoMode(true);
    m_infraredParamBar->hideImageOnlyFields();
    updateWidgetsText();
    // The text is set once above and again on a language change, since a label does not translate
    // itself.
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &VideoAttribute::updateWidgetsText);
    connectRelays();
}

void VideoAttribute::buildForm()
{
    // The object names in this method are what style sheet selectors match, so renaming one can
    // silently drop its styling.
    setObjectName(QStringLiteral("VideoAttribute"));
    resize(kPanelWidth, 535);
    // A fixed width keeps the layout around the panel from stretching or squeezing it; only the
    // height follows the window.
    setFixedWidth(kPanelWidth);
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->setSpacing(0);

    m_attributeTitle = new QFrame(this);
    m_attributeTitle->setObjectName(QStringLiteral("attributeTitle"));
    m_attributeTitle->setFrameShape(QFrame::StyledPanel);
    m_attributeTitle->setFrameShadow(QFrame::Raised);
    m_attributeTitle->setFixedHeight(26);
    auto *horizontalLayout = new QHBoxLayout(m_attributeTitle);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(9, 0, 0, 0);
    horizontalLayout->setSpacing(0);
    m_attributeTitleText = new QLabel(m_attributeTitle);
    m_attributeTitleText->setObjectName(QStringLiteral("attributeTitleText"));
    horizontalLayout->addWidget(m_attributeTitleText);
    // Takes up the free width, so that the title stays at the left and the hide button at the
    // right edge.
    horizontalLayout->addStretch();
    m_btnRightHide = new QPushButton(m_attributeTitle);
    m_btnRightHide->setObjectName(QStringLiteral("btnRightHide"));
    m_btnRightHide->setFixedSize(22, 22);
    setHideTip(m_btnRightHide);
    horizontalLayout->addWidget(m_btnRightHide);
    verticalLayout_2->addWidget(m_attributeTitle);

    m_attributeArea = new QScrollArea(this);
    m_attributeArea->setObjectName(QStringLiteral("attributeArea"));
    // Its scroll bars took their style when the area was made, before it had the name by
    // which the style sheet makes them slim.
    for (QScrollBar *bar : {m_attributeArea->verticalScrollBar(), m_attributeArea->horizontalScrollBar()})
        bar->style()->polish(bar);
    // The content is held to the panel's width, so only vertical scrolling is needed.
    m_attributeArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the area fit the inner widget to its own size. Without this the widget would keep its
    // own size and the bars would not follow the panel.
    m_attributeArea->setWidgetResizable(true);
    m_attributeArea->setFrameShape(QFrame::NoFrame);
    auto *attributeWidget = new QWidget;
    attributeWidget->setObjectName(QStringLiteral("attributeWidget"));
    // In the area while still empty: a tree is restyled whole when it gets a parent.
    m_attributeArea->setWidget(attributeWidget);
    auto *verticalLayout = new QVBoxLayout(attributeWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(12);
    m_deviceControlBar = new DeviceControlBar(attributeWidget);
    m_deviceControlBar->setObjectName(QStringLiteral("deviceControlBar"));
    m_infraredParamBar = new InfraredParamBar(attributeWidget);
    m_infraredParamBar->setObjectName(QStringLiteral("infraredParamBar"));
    m_measureParamBar = new MeasureParamBar(attributeWidget);
    m_measureParamBar->setObjectName(QStringLiteral("measureParamBar"));
    m_imageParamBar = new ImageParamBar(attributeWidget);
    m_imageParamBar->setObjectName(QStringLiteral("imageParamBar"));
    m_imageParamBar->setFrameShape(QFrame::StyledPanel);
    m_imageParamBar->setFrameShadow(QFrame::Raised);
    // Together with the bars' minimum of 0 this keeps the content from growing wider than the
    // panel, where it would be cut off without a horizontal scroll bar.
    attributeWidget->setMaximumWidth(kPanelWidth);
    // The bars shrink to the panel, as in the image pages' attribute panel.
    for (QFrame *bar : std::initializer_list<QFrame *>{m_deviceControlBar, m_infraredParamBar, m_measureParamBar,
                                                       m_imageParamBar}) {
        // Lifts any minimum size a bar has set for itself, so that the layout may make it as
        // narrow as the panel.
        bar->setMinimumSize(0, 0);
        verticalLayout->addWidget(bar);
    }
    // Collects the spare height below the last bar; otherwise the bars would be pulled apart in a
    // tall window.
    verticalLayout->addStretch();
    verticalLayout_2->addWidget(m_attributeArea);
}

// Connects signal to signal, without a slot between, so the arguments pass through unchanged. A
// new signal of a bar reaches the page only when it is declared in the panel and connected here
// too.
void VideoAttribute::connectRelays()
{
    // Shortens the connections below; const is enough because connect() takes the sender as a
    // pointer to a const object.
    const DeviceControlBar *bar = m_deviceControlBar;
    connect(m_btnRightHide, &QPushButton::clicked, this, &VideoAttribute::sglClickHideButton);
    connect(m_infraredParamBar, &InfraredParamBar::sglVideoEmissChanged, this, &VideoAttribute::sglVideoEmissChanged);
    connect(m_infraredParamBar, &InfraredParamBar::sglVideoDistanceChanged, this,
            &VideoAttribute::sglVideoDistanceChanged);
    connect(bar, &DeviceControlBar::sglDeviceSceneCompensate, this, &VideoAttribute::sglDeviceSceneCompensate);
    connect(bar, &DeviceControlBar::sglDeviceShutterCompensate, this, &VideoAttribute::sglDeviceShutterCompensate);
    connect(bar, &DeviceControlBar::sglDeviceAutoFucusStart, this, &VideoAttribute::sglDeviceAutoFucusStart);
    connect(bar, &DeviceControlBar::sglDeviceAutoFucusStop, this, &VideoAttribute::sglDeviceAutoFucusStop);
    connect(bar, &DeviceControlBar::sglDeviceNearFucusStart, this, &VideoAttribute::sglDeviceNearFucusStart);
    connect(bar, &DeviceControlBar::sglDeviceNearFucusStop, this, &VideoAttribute::sglDeviceNearFucusStop);
    connect(bar, &DeviceControlBar::sglDeviceFarFucusStart, this, &VideoAttribute::sglDeviceFarFucusStart);
    connect(bar, &DeviceControlBar::sglDeviceFarFucusStop, this, &VideoAttribute::sglDeviceFarFucusStop);
    connect(bar, &DeviceControlBar::sglSetIRMode, this, &VideoAttribute::sglSetIRMode);
    connect(bar, &DeviceControlBar::sglSetVLMode, this, &VideoAttribute::sglSetVLMode);
    connect(bar, &DeviceControlBar::sglSetPIPMode, this, &VideoAttribute::sglSetPIPMode);
    connect(bar, &DeviceControlBar::sglSetMIFMode, this, &VideoAttribute::sglSetMIFMode);
    connect(bar, &DeviceControlBar::sglSetFProtectMode, this, &VideoAttribute::sglSetFProtectMode);
    connect(bar, &DeviceControlBar::sglSetBWhiteMode, this, &VideoAttribute::sglSetBWhiteMode);
    connect(bar, &DeviceControlBar::sglSetFSceneMode, this, &VideoAttribute::sglSetFSceneMode);
    connect(bar, &DeviceControlBar::sglSetSRecuseMode, this, &VideoAttribute::sglSetSRecuseMode);
    connect(bar, &DeviceControlBar::sglSetTDetecMode, this, &VideoAttribute::sglSetTDetecMode);
    connect(bar, &DeviceControlBar::sglSetStandMode, this, &VideoAttribute::sglSetStandMode);
}

// Returns the panel to the state without a source. The page calls it when a recording is stopped,
// so that values of the old file do not stay beside an empty picture.
void VideoAttribute::resetBars()
{
    m_infraredParamBar->resetParams();
    m_measureParamBar->clearTemps();
    m_imageParamBar->clearInfo();
    // Distance can be edited again only after a call of setDistanceEnabled(true).
    m_infraredParamBar->setDistanceEnabled(false);
}

// The device name goes to two bars: the control bar adjusts its controls to the device, and the
// image bar shows the name among the other details. Unlike setDeviceInfo() this also carries a
// temperature range, with the minimum first.
void VideoAttribute::setVideoInfo(const QString &device, const QString &fileSize, const QString &shootTime,
                                  const QString &modifyTime, const QString &resolution, float rangeMin,
                                  float rangeMax)
{
    m_deviceControlBar->updateDeviceControls(device);
    m_imageParamBar->setVideoInfo(device, fileSize, shootTime, modifyTime, resolution, rangeMin, rangeMax);
}

void VideoAttribute::setDeviceInfo(const QString &device, const QString &fileSize, const QString &shootTime,
                                   const QString &modifyTime, const QString &resolution)
{
    m_deviceControlBar->updateDeviceControls(device);
    m_imageParamBar->setDeviceInfo(device, fileSize, shootTime, modifyTime, resolution);
}

// Hides the device bar alone and leaves the others in place. The page does this for recorded
// files, where there is no camera to control.
void VideoAttribute::setDeviceControlVisible(bool visible)
{
    m_deviceControlBar->setVisible(visible);
}

// The values are whole numbers and are passed on without scaling, so callers must already use the
// units the infrared bar expects. Five of the six are ints that follow each other, so a swapped
// pair would compile unnoticed.
void VideoAttribute::setInfraredParam(const QString &device, int distance, int emissivity, int humidity,
                                      int reflectedTemperature, int atmosphericTemperature,
                                      int opticalTransmittance)
{
    // Every field not set here is zero: the two set last are the only ones
    // whose defaults are not.
    IMAGE_MEASURE_PARAM param;
    param.distance = distance;
    param.emiss = emissivity;
    param.humidity = humidity;
    param.reflect_temp = reflectedTemperature;
    param.atmospheric_transmittance = atmosphericTemperature;
    param.optical_transmittance = opticalTransmittance;
    // The parameters go over in one call together with the device name, so the bar never shows a
    // mixture of old and new values from this method.
    m_infraredParamBar->setMeasureParam(param, device);
}

// Gathers the four temperatures of one frame into the structure the measure bar takes. The maximum
// comes before the minimum here.
void VideoAttribute::setFrameMeasure(float max, float min, float average, float centre)
{
    IMAGE_MEASURE_TEMP_PARAM temps;
    temps.max_temp = max;
    temps.min_temp = min;
    temps.avg_temp = average;
    temps.center_temp = centre;
    m_measureParamBar->setMeasureTemp(temps);
}

// Goes to the measure bar with the maximum first. setVideoTempRange() below goes to the image bar
// with the minimum first; both take floats, so a mix-up would not be noticed by the compiler.
void VideoAttribute::setMeasureRange(float max, float min, int mode)
{
    m_measureParamBar->setMeasureRange(max, min, mode);
}

void VideoAttribute::setVideoTempRange(float min, float max)
{
    m_imageParamBar->setMeasureRange(min, max);
}

void VideoAttribute::setDistanceEnabled(bool enabled)
{
    m_infraredParamBar->setDistanceEnabled(enabled);
}

// Concerns the image bar's rows, not the separate measure bar; setMeasureRangeRowVisible() does
// the same for the range row alone.
void VideoAttribute::setMeasureRowsVisible(bool visible)
{
    m_imageParamBar->setMeasureRowsVisible(visible);
}

void VideoAttribute::setMeasureRangeRowVisible(bool visible)
{
    m_imageParamBar->setMeasureRangeRowVisible(visible);
}

void VideoAttribute::setStreamMode(int mode)
{
    m_deviceControlBar->setCurrentStreamMode(mode);
}

void VideoAttribute::updateWidgetsText()
{
    // Only the title is set here, so a new text in this panel has to be added to this method to
    // follow the language.
    m_attributeTitleText->setText(Translator::getText("FILE_ATTRIBUTE_TITEL_VIDEO"));
}
