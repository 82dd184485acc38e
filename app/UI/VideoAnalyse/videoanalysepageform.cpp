/*
 * Builds the widget tree of the video page in code: a tool strip on top and, below it, a work area
 * with the drawing tools, the picture with its player bar and ruler, and the attribute panel.
 * Small helpers create named layouts, widgets, buttons, dividers and side strips, and buildForm
 * calls them from the outside in, so that a parent exists before its children. The widgets go into
 * the page's form struct, while layouts, dividers and spacers stay in local variables and live on
 * through their Qt owners. No signal is connected here.
 */
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoattribute.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Passing the owner to the constructor installs the layout on that widget at once, so the owner
// must not have a layout yet; Qt refuses a second one with a warning. Nested layouts are therefore
// created without this helper. The four margins follow the spacing in Qt's order: left, top,
// right, bottom.
template <typename Layout>
Layout *makeLayout(QWidget *owner, const char *name, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// The parent deletes the widget, so callers only keep the pointer. The object name is what a style
// sheet's #name selector and findChild match, so renaming a widget here can change how it looks or
// whether it is found.
QWidget *makeWidget(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A width of 0 leaves the button free to size itself, and the height is then ignored too. For
// example 30, 30 gives a fixed square, while 0, 0 lets the caller set its own limits afterwards.
QPushButton *makeButton(QWidget *parent, const char *name, int width, int height)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    if (width > 0)
        b->setFixedSize(width, height);
    return b;
}

// The fixed size keeps the divider at 1 by 14 pixels whatever the height of the strip; a box
// layout centres a widget that may not grow into its cell.
QFrame *makeLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    return line;
}

// A group of the tool strip: spacing 8, margins 8, 0, 0, 0.
QHBoxLayout *groupLayout(QWidget *group, const char *name)
{
    // The strip's own layout has no spacing, so the left margin of 8 is what separates one group
    // from the group before it.
    return makeLayout<QHBoxLayout>(group, name, 8, 8, 0, 0, 0);
}

// The side strip shown while a panel is hidden.
QPushButton *sideStrip(QWidget *strip, const char *layoutName, const char *buttonName)
{
    // The strip is 14 wide and its button 12, which leaves two pixels to spare. The button is
    // returned so that the caller can store it; the strip itself must already exist and have no
    // layout.
    strip->setFixedWidth(14);
    auto *layout = makeLayout<QVBoxLayout>(strip, layoutName, 0, 0, 0, 0, 0);
    // This spacer and its twin below the button share the spare height equally, which keeps the
    // button in the middle. 276 is only the preferred height: an Expanding spacer may also shrink
    // below it.
    layout->addItem(new QSpacerItem(9, 276, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QPushButton *button = makeButton(strip, buttonName, 12, 100);
    layout->addWidget(button);
    layout->addItem(new QSpacerItem(9, 276, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return button;
}

} // namespace

// Fills every pointer of the form struct, so it has to run before any page method that reaches a
// widget through m_form, and m_form must already point to a struct. It is meant to run once: a
// second call would find a layout already on the page and would overwrite the pointers while the
// first widgets still exist.
void VideoAnalysePage::buildForm()
{
    VideoAnalysePageForm &f = *m_form;
    setObjectName(QStringLiteral("VideoAnalysePage"));
    resize(1223, 694);
    setWindowTitle(QStringLiteral("Form"));
    // The spacing of 2 is the gap between the tool strip and the work area, the two children of
    // this layout.
    auto *root = makeLayout<QVBoxLayout>(this, "verticalLayout", 2, 0, 0, 0, 0);

    f.functionalFrame = new QFrame(this);
    f.functionalFrame->setObjectName(QStringLiteral("functionalFrame"));
    f.functionalFrame->setFrameShape(QFrame::StyledPanel);
    f.functionalFrame->setFrameShadow(QFrame::Raised);
    // The fixed height leaves room for the 30-pixel buttons inside the frame and gives all
    // remaining height of the page to the work area.
    f.functionalFrame->setFixedHeight(34);
    auto *frameLayout = makeLayout<QHBoxLayout>(f.functionalFrame, "horizontalLayout_18", 0, 0, 0, 0, 0);
    f.functionalArea = makeWidget(f.functionalFrame, "functionalArea");
    frameLayout->addWidget(f.functionalArea);
    auto *strip = makeLayout<QHBoxLayout>(f.functionalArea, "horizontalLayout", 0, 0, 0, 0, 0);
    root->addWidget(f.functionalFrame);

    // Each tool of the strip sits in a group widget of its own. A divider belongs to the group
    // before it, so hiding the group removes button and divider together and the layout closes the
    // gap.
    f.connectDeviceWidget = makeWidget(f.functionalArea, "connectDeviceWidget");
    auto *connectLayout = groupLayout(f.connectDeviceWidget, "horizontalLayout_2");
    // Created with free size: the width may grow from 70 with the text, while the height stays at
    // 30.
    f.btnConnectDevice = makeButton(f.connectDeviceWidget, "btnConnectDevice", 0, 0);
    f.btnConnectDevice->setMinimumWidth(70);
    f.btnConnectDevice->setFixedHeight(30);
    f.btnConnectDevice->setText(QStringLiteral("连接设备"));
    connectLayout->addWidget(f.btnConnectDevice);
    connectLayout->addWidget(makeLine(f.connectDeviceWidget, "lineConnectDevice"));
    strip->addWidget(f.connectDeviceWidget);

    f.openRecordWidget = makeWidget(f.functionalArea, "openRecordWidget");
    auto *openLayout = groupLayout(f.openRecordWidget, "horizontalLayout_6");
    f.btnOpenRecord = makeButton(f.openRecordWidget, "btnOpenRecord", 0, 0);
    f.btnOpenRecord->setMinimumWidth(70);
    f.btnOpenRecord->setFixedHeight(30);
    f.btnOpenRecord->setText(QStringLiteral("打开录像"));
    openLayout->addWidget(f.btnOpenRecord);
    openLayout->addWidget(makeLine(f.openRecordWidget, "lineOpenRecord"));
    strip->addWidget(f.openRecordWidget);

    f.fakeColorWidget = makeWidget(f.functionalArea, "fakeColorWidget");
    auto *colourLayout = groupLayout(f.fakeColorWidget, "horizontalLayout_11");
    // The icon and the list share a widget of their own, so they can be shown or hidden apart from
    // the button beside them.
    f.subFakeColorWidget = makeWidget(f.fakeColorWidget, "subFakeColorWidget");
    auto *subColour = makeLayout<QHBoxLayout>(f.subFakeColorWidget, "horizontalLayout_12", 4, 0, 0, 0, 0);
    f.labelFakeColor = new QLabel(f.subFakeColorWidget);
    f.labelFakeColor->setObjectName(QStringLiteral("labelFakeColor"));
    // updatePaletteIcon scales the palette picture to this label's size, so a change here also
    // changes the size of the icon.
    f.labelFakeColor->setFixedSize(24, 24);
    f.boxFakeColor = new CustomComboBox(f.subFakeColorWidget);
    f.boxFakeColor->setObjectName(QStringLiteral("boxFakeColor"));
    // retranslatePaletteList passes the same constant when it fits the box to its entries, so both
    // places keep the same lower limit.
    f.boxFakeColor->setMinimumWidth(PaletteBoxLeastWidth);
    f.boxFakeColor->setFixedHeight(24);
    subColour->addWidget(f.labelFakeColor);
    subColour->addWidget(f.boxFakeColor);
    colourLayout->addWidget(f.subFakeColorWidget);
    f.btnFakeColor = makeButton(f.fakeColorWidget, "btnFakeColor", 30, 30);
    colourLayout->addWidget(f.btnFakeColor);
    colourLayout->addWidget(makeLine(f.fakeColorWidget, "lineFakeColor"));
    strip->addWidget(f.fakeColorWidget);

    // This group has no divider; only the left margin of the next group separates the two.
    f.screenshotWidget = makeWidget(f.functionalArea, "screenshotWidget");
    auto *shotLayout = groupLayout(f.screenshotWidget, "horizontalLayout_5");
    f.btnCloudScreenshot = makeButton(f.screenshotWidget, "btnCloudScreenshot", 30, 30);
    shotLayout->addWidget(f.btnCloudScreenshot);
    strip->addWidget(f.screenshotWidget);

    f.objectCurveWidget = makeWidget(f.functionalArea, "objectCurveWidget");
    auto *curveLayout = groupLayout(f.objectCurveWidget, "horizontalLayout_4");
    f.btnDiagram = makeButton(f.objectCurveWidget, "btnDiagram", 30, 30);
    curveLayout->addWidget(f.btnDiagram);
    curveLayout->addWidget(makeLine(f.objectCurveWidget, "lineObjectCurve"));
    strip->addWidget(f.objectCurveWidget);

    f.showScaleWidget = makeWidget(f.functionalArea, "showScaleWidget");
    auto *scaleLayout = groupLayout(f.showScaleWidget, "horizontalLayout_3");
    f.subShowScaleWidget = makeWidget(f.showScaleWidget, "subShowScaleWidget");
    f.subShowScaleWidget->setMinimumWidth(100);
    auto *subScale = makeLayout<QHBoxLayout>(f.subShowScaleWidget, "horizontalLayout_13", 4, 0, 0, 0, 0);
    f.labelShowScale = new QLabel(f.subShowScaleWidget);
    f.labelShowScale->setObjectName(QStringLiteral("labelShowScale"));
    f.labelShowScale->setFixedSize(22, 22);
    f.labelColon = new QLabel(QStringLiteral(":"), f.subShowScaleWidget);
    f.labelColon->setObjectName(QStringLiteral("labelColon"));
    f.labelColon->setStyleSheet(QStringLiteral("color: rgba(179, 179, 179, 255);"));
    f.boxShowScale = new CustomComboBox(f.subShowScaleWidget);
    f.boxShowScale->setObjectName(QStringLiteral("boxShowScale"));
    f.boxShowScale->setMinimumWidth(ScaleBoxLeastWidth);
    f.boxShowScale->setFixedHeight(24);
    subScale->addWidget(f.labelShowScale);
    subScale->addWidget(f.labelColon);
    subScale->addWidget(f.boxShowScale);
    scaleLayout->addWidget(f.subShowScaleWidget);
    scaleLayout->addWidget(makeLine(f.showScaleWidget, "lineShowScale"));
    strip->addWidget(f.showScaleWidget);

    f.analyseObjectWidget = makeWidget(f.functionalArea, "analyseObjectWidget");
    auto *objectLayout = groupLayout(f.analyseObjectWidget, "horizontalLayout_10");
    f.btnAnalyseObject = makeButton(f.analyseObjectWidget, "btnAnalyseObject", 30, 30);
    objectLayout->addWidget(f.btnAnalyseObject);
    objectLayout->addWidget(makeLine(f.analyseObjectWidget, "lineAnalyseObject"));
    strip->addWidget(f.analyseObjectWidget);

    f.autoCaptureWidget = makeWidget(f.functionalArea, "autoCaptureWidget");
    f.autoCaptureWidget->setMinimumWidth(100);
    auto *captureLayout = groupLayout(f.autoCaptureWidget, "horizontalLayout_7");
    f.btnPhotoScreenshot = makeButton(f.autoCaptureWidget, "btnPhotoScreenshot", 30, 30);
    captureLayout->addWidget(f.btnPhotoScreenshot);
    captureLayout->addWidget(makeLine(f.autoCaptureWidget, "lineScreenshot"));
    f.boxAutoCapture = new QCheckBox(QStringLiteral("自动抓图"), f.autoCaptureWidget);
    f.boxAutoCapture->setObjectName(QStringLiteral("boxAutoCapture"));
    captureLayout->addWidget(f.boxAutoCapture);
    f.btnScreenshotSet = makeButton(f.autoCaptureWidget, "btnScreenshotSet", 30, 30);
    captureLayout->addWidget(f.btnScreenshotSet);
    captureLayout->addWidget(makeLine(f.autoCaptureWidget, "lineAutoCapture"));
    strip->addWidget(f.autoCaptureWidget);
    // The expanding spacer takes the spare width and so keeps the groups packed to the left. It
    // has to stay the last item of the strip: a group added after it would move to the right edge.
    strip->addItem(new QSpacerItem(419, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The work area, left to right.
    f.videoAnalyseArea = makeWidget(this, "videoAnalyseArea");
    // The order of the addWidget calls below is the order on screen. All children but
    // workingWidget get a fixed width, so the picture takes what is left. With everything shown on
    // a page 1223 wide that is 1223 - 14 - 48 - 244 - 14 - 4 * 4 = 887 pixels.
    auto *area = makeLayout<QHBoxLayout>(f.videoAnalyseArea, "horizontalLayout_14", 4, 0, 0, 0, 0);
    root->addWidget(f.videoAnalyseArea);

    f.leftShowWidget = makeWidget(f.videoAnalyseArea, "leftShowWidget");
    f.btnLeftShow = sideStrip(f.leftShowWidget, "verticalLayout_3", "btnLeftShow");
    area->addWidget(f.leftShowWidget);

    f.graphicsTool = new GraphicsTool(f.videoAnalyseArea);
    f.graphicsTool->setObjectName(QStringLiteral("graphicsTool"));
    f.graphicsTool->setFixedWidth(48);
    area->addWidget(f.graphicsTool);

    f.workingWidget = new QFrame(f.videoAnalyseArea);
    f.workingWidget->setObjectName(QStringLiteral("workingWidget"));
    f.workingWidget->setFrameShape(QFrame::StyledPanel);
    f.workingWidget->setFrameShadow(QFrame::Raised);
    auto *working = makeLayout<QVBoxLayout>(f.workingWidget, "verticalLayout_6", 0, 0, 0, 0, 0);
    f.videoInfoWidget = makeWidget(f.workingWidget, "videoInfoWidget");
    f.videoInfoWidget->setFixedHeight(24);
    auto *info = new QHBoxLayout(f.videoInfoWidget);
    info->setObjectName(QStringLiteral("horizontalLayout_8"));
    info->setSpacing(0);
    // Keeps the style's side margins and drops the top and bottom ones, so the label has the full
    // 24 pixels of height. The layout must already be attached to its widget here, because Qt
    // takes the default margins from the parent's style.
    const QMargins margins = info->contentsMargins();
    info->setContentsMargins(margins.left(), 0, margins.right(), 0);
    f.labelVideoInfo = new QLabel(f.videoInfoWidget);
    f.labelVideoInfo->setObjectName(QStringLiteral("labelVideoInfo"));
    info->addWidget(f.labelVideoInfo);
    info->addItem(new QSpacerItem(717, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    working->addWidget(f.videoInfoWidget);

    // workingWidget already has its top layout, so this row and the column inside it are created
    // without a parent and get their owner later through addLayout.
    auto *viewRow = new QHBoxLayout;
    viewRow->setObjectName(QStringLiteral("horizontalLayout_16"));
    viewRow->setSpacing(0);
    auto *viewColumn = new QVBoxLayout;
    viewColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    f.graphicsView = new GraphicsView(f.workingWidget);
    f.graphicsView->setObjectName(QStringLiteral("graphicsView"));
    f.playerControl = new PlayerControlWidget(f.workingWidget);
    f.playerControl->setObjectName(QStringLiteral("playerControl"));
    // With the player bar fixed at 72 pixels, the canvas above it receives every change in height.
    f.playerControl->setFixedHeight(72);
    viewColumn->addWidget(f.graphicsView);
    viewColumn->addWidget(f.playerControl);
    viewRow->addLayout(viewColumn);

    f.rulerParentWidget = makeWidget(f.workingWidget, "rulerParentWidget");
    f.rulerParentWidget->setFixedWidth(90);
    // After the spacing come left, top, right and bottom, so the 1 is a top margin.
    auto *ruler = makeLayout<QVBoxLayout>(f.rulerParentWidget, "verticalLayout_5", 0, 0, 1, 0, 0);
    f.customBarRuler = new CustomBarRuler(f.rulerParentWidget);
    f.customBarRuler->setObjectName(QStringLiteral("customBarRuler"));
    ruler->addWidget(f.customBarRuler);
    f.rulerButtonWidget = makeWidget(f.rulerParentWidget, "rulerButtonWidget");
    f.rulerButtonWidget->setFixedHeight(44);
    auto *rulerButtons = new QHBoxLayout(f.rulerButtonWidget);
    rulerButtons->setObjectName(QStringLiteral("horizontalLayout_17"));
    f.btnCustomRuler = makeButton(f.rulerButtonWidget, "btnCustomRuler", 0, 0);
    // Checked means a manual temperature range, unchecked an automatic one; onMappingStateChanged
    // reads it that way. A new button is unchecked, which is why it starts with the text for
    // automatic.
    f.btnCustomRuler->setCheckable(true);
    f.btnCustomRuler->setText(QStringLiteral("自动"));
    rulerButtons->addWidget(f.btnCustomRuler);
    ruler->addWidget(f.rulerButtonWidget);
    viewRow->addWidget(f.rulerParentWidget);
    working->addLayout(viewRow);
    area->addWidget(f.workingWidget);

    f.videoAttribute = new VideoAttribute(f.videoAnalyseArea);
    f.videoAttribute->setObjectName(QStringLiteral("videoAttribute"));
    f.videoAttribute->setFixedWidth(244);
    area->addWidget(f.videoAttribute);

    f.rightShowWidget = makeWidget(f.videoAnalyseArea, "rightShowWidget");
    f.btnRightShow = sideStrip(f.rightShowWidget, "verticalLayout_4", "btnRightShow");
    area->addWidget(f.rightShowWidget);
}
