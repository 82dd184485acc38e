// The form of the image analysis page: tool strip and image area.
#include "UI/ImageAnalyse/imageanalysepage.h"

#include "UI/AnalysePanels/custombarruler.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAnalyse/imageanalyseview.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "UI/ImageAnalyse/imagechart.h"
#include "UI/ImageAnalyse/imagedoubleslider.h"
#include "UI/ImageAnalyse/isodoubleslider.h"
#include "UI/ImageAnalyse/imagepagepictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Builds the widget tree of the page, a tool strip above an image area, and refits the strip's
// gaps whenever the page changes size. The helpers create a named widget and append it to the
// layout its owner already has, so an owner needs row() before its first button, and call order
// decides the order on screen. buildForm() runs the two builders, which store the widgets in
// members for the page's other methods to fill and switch. Button captions are left empty here.
// fitToolStrip() later finds the strip by its object name and measures it.
QHBoxLayout *row(QWidget *owner, int spacing = 6)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Needs a layout on owner, since the button is appended to it. A positive size fixes the button as
// a square; 0 leaves it free to follow its caption, as textButton() needs.
QPushButton *button(QWidget *owner, const char *name, int size, bool checkable = false)
{
    auto *b = new QPushButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    if (size > 0)
        b->setFixedSize(size, size);
    b->setCheckable(checkable);
    owner->layout()->addWidget(b);
    return b;
}

// A 30 x 30 button showing its tool-strip picture.
QPushButton *pictureButton(QWidget *owner, const char *name, const char *picture, bool checkable = false)
{
    auto *b = button(owner, name, 30, checkable);
    b->setIcon(imagePageIcon(QString::fromLatin1(picture)));
    b->setIconSize(QSize(30, 30));
    return b;
}

QPushButton *textButton(QWidget *owner, const char *name, int minWidth)
{
    auto *b = button(owner, name, 0);
    b->setMinimumWidth(minWidth);
    b->setMaximumHeight(30);
    return b;
}

// A group of the tool strip, closed by its 1 x 14 px divider.
QWidget *group(QWidget *strip, const char *name)
{
    auto *w = new QWidget(strip);
    w->setObjectName(QString::fromLatin1(name));
    row(w);
    strip->layout()->addWidget(w);
    return w;
}

// Call this after the group's last widget, since the divider is simply appended to the row. The
// divider is a child of the group, so hiding a group hides its divider with it.
void closeGroup(QWidget *g, const char *lineName)
{
    auto *line = new QFrame(g);
    line->setObjectName(QString::fromLatin1(lineName));
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    g->layout()->addWidget(line);
}

// Hands the button back through out. The width of 14 px is the 12 px button plus a margin of 1 px
// on either side, and the two stretches keep the button at mid-height.
QWidget *sideStrip(QWidget *owner, const char *name, const char *buttonName, const char *picture,
                   QPushButton **out)
{
    auto *w = new QWidget(owner);
    w->setObjectName(QString::fromLatin1(name));
    w->setFixedWidth(14);
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(1, 0, 1, 0);
    column->addStretch();
    *out = new QPushButton(w);
    (*out)->setObjectName(QString::fromLatin1(buttonName));
    (*out)->setFixedSize(12, 100);
    (*out)->setIcon(imagePageIcon(QString::fromLatin1(picture)));
    (*out)->setIconSize(QSize(12, 100));
    column->addWidget(*out);
    column->addStretch();
    return w;
}
// A page of stack holding content alone, without margins. The page is put in the stack
// before make builds the content in it: a tree is restyled whole when it gets a parent.
template <typename Make> auto addPage(QStackedWidget *stack, const char *pageName, Make make)
{
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(pageName));
    stack->addWidget(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The content's own type is returned, so a caller can store an ImageAnalyseWidget or a slider
    // without a cast.
    auto *content = make(page);
    column->addWidget(content);
    return content;
}

} // namespace

// Only the image area has a stretch factor, so it takes the height left over by the strip's fixed
// 34 px.
void ImageAnalysePage::buildForm()
{
    setObjectName(QStringLiteral("ImageAnalysePage"));
    // This must happen while the page is still hidden: Qt then holds the resize event back,
    // whereas on a visible page it would reach fitToolStrip() at once, before functionalFrame
    // exists.
    resize(1539, 733);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(2);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildToolStrip());
    column->addWidget(buildImageArea(), 1);
}

// Fills the strip from left to right: group() opens a group, the buttons are appended,
// closeGroup() adds the divider. Each group's container is kept in a member, so that it can be
// shown or hidden as a unit.
QWidget *ImageAnalysePage::buildToolStrip()
{
    functionalFrame = new QFrame(this);
    functionalFrame->setObjectName(QStringLiteral("functionalFrame"));
    functionalFrame->setFixedHeight(34);
    functionalFrame->setFrameShape(QFrame::StyledPanel);
    row(functionalFrame);
    // fitToolStrip() looks this widget up by name among the direct children of functionalFrame, so
    // name and parent must stay as they are.
    auto *strip = new QWidget(functionalFrame);
    strip->setObjectName(QStringLiteral("functionalArea"));
    row(strip, 8)->setContentsMargins(6, 0, 6, 0);
    functionalFrame->layout()->addWidget(strip);

    imageSaveWidget = group(strip, "imageSaveWidget");
    btnSavePic = pictureButton(imageSaveWidget, "btnSavePic", "tool_save", true);
    closeGroup(imageSaveWidget, "lineImageSave");

    imageInputWidget = group(strip, "imageInputWidget");
    btnImageInput = textButton(imageInputWidget, "btnImageInput", 70);
    closeGroup(imageInputWidget, "lineImageInput");

    exportDataWidget = group(strip, "exportDataWidget");
    btnExportData = textButton(exportDataWidget, "btnExportData", 70);
    closeGroup(exportDataWidget, "lineExportData");

    smartAnalyseWidget = group(strip, "smartAnalyseWidget");
    btnSmartAnalyse = textButton(smartAnalyseWidget, "btnSmartAnalyse", 70);
    closeGroup(smartAnalyseWidget, "lineSmartAnalyse");

    exportReportWidget = group(strip, "exportReportWidget");
    btnExportReport = textButton(exportReportWidget, "btnExportReport", 75);
    closeGroup(exportReportWidget, "lineExportReport");

    fakeColorWidget = group(strip, "fakeColorWidget");
    // Icon and palette button share an inner widget, apart from btnFakeColor, because
    // onUpdateCameraMode() shows and hides the two separately.
    subFakeColorWidget = new QWidget(fakeColorWidget);
    subFakeColorWidget->setObjectName(QStringLiteral("subFakeColorWidget"));
    row(subFakeColorWidget, 4);
    labelFakeColor = new QLabel(subFakeColorWidget);
    labelFakeColor->setObjectName(QStringLiteral("labelFakeColor"));
    labelFakeColor->setFixedSize(24, 24);
    subFakeColorWidget->layout()->addWidget(labelFakeColor);
    toolFakeColor = new QToolButton(subFakeColorWidget);
    toolFakeColor->setObjectName(QStringLiteral("toolFakeColor"));
    // The fixed width matters for the caption: setPaletteButtonText() cuts the palette name to
    // this width less 14 px, here 106.
    toolFakeColor->setFixedSize(120, 24);
    subFakeColorWidget->layout()->addWidget(toolFakeColor);
    fakeColorWidget->layout()->addWidget(subFakeColorWidget);
    btnFakeColor = pictureButton(fakeColorWidget, "btnFakeColor", "tool_palette_edit");
    closeGroup(fakeColorWidget, "lineFakeColor");

    dataAnalyseWidget = group(strip, "dataAnalyseWidget");
    btnHistogram = pictureButton(dataAnalyseWidget, "btnHistogram", "tool_histogram", true);
    btnDiagram = pictureButton(dataAnalyseWidget, "btnDiagram", "tool_diagram", true);
    btnObjectData = pictureButton(dataAnalyseWidget, "btnObjectData", "tool_object_data", true);
    for (QPushButton *b : {btnHistogram, btnDiagram, btnObjectData})
        b->setIconSize(QSize(16, 16));
    closeGroup(dataAnalyseWidget, "lineDataAnalyse");

    imageFusionWidget = group(strip, "imageFusionWidget");
    btnImageFusion = pictureButton(imageFusionWidget, "btnImageFusion", "tool_fusion");
    closeGroup(imageFusionWidget, "lineImageFusion");

    threeDimenWidget = group(strip, "threeDimenWidget");
    btnThreeDimen = pictureButton(threeDimenWidget, "btnThreeDimen", "tool_three_dimen");
    closeGroup(threeDimenWidget, "lineThreeDimen");

    showNotesWidget = group(strip, "showNotesWidget");
    btnTextNotes = pictureButton(showNotesWidget, "btnTextNotes", "tool_text_notes");
    btnVoiceNotes = pictureButton(showNotesWidget, "btnVoiceNotes", "tool_voice_notes", true);
    btnPosNotes = pictureButton(showNotesWidget, "btnPosNotes", "tool_pos_notes");
    closeGroup(showNotesWidget, "lineShowNotes");

    showScaleWidget = group(strip, "showScaleWidget");
    auto *subScale = new QWidget(showScaleWidget);
    subScale->setObjectName(QStringLiteral("subShowScaleWidget"));
    row(subScale, 2);
    labelShowScale = new QLabel(subScale);
    labelShowScale->setObjectName(QStringLiteral("labelShowScale"));
    labelShowScale->setFixedSize(22, 22);
    subScale->layout()->addWidget(labelShowScale);
    auto *colon = new QLabel(QStringLiteral(":"), subScale);
    colon->setObjectName(QStringLiteral("labelColon"));
    colon->setStyleSheet(QStringLiteral("color: rgba(179, 179, 179, 255);"));
    subScale->layout()->addWidget(colon);
    boxShowScale = new CustomComboBox(subScale);
    boxShowScale->setObjectName(QStringLiteral("boxShowScale"));
    boxShowScale->setMinimumWidth(150);
    boxShowScale->setMaximumHeight(24);
    subScale->layout()->addWidget(boxShowScale);
    showScaleWidget->layout()->addWidget(subScale);
    closeGroup(showScaleWidget, "lineShowScale");

    analyseObjectWidget = group(strip, "analyseObjectWidget");
    btnAnalyseObject = pictureButton(analyseObjectWidget, "btnAnalyseObject", "tool_object_edit");
    closeGroup(analyseObjectWidget, "lineAnalyseObject");

    analyseBatchWidget = group(strip, "analyseBatchWidget");
    btnAnalyseBatch = pictureButton(analyseBatchWidget, "btnAnalyseBatch", "tool_object_batch");
    closeGroup(analyseBatchWidget, "lineAnalyseBatch");

    isothermSetWidget = group(strip, "isothermSetWidget");
    btnIsothermSet = pictureButton(isothermSetWidget, "btnIsothermSet", "tool_isotherm");
    closeGroup(isothermSetWidget, "lineIsothermSet");

    // QLayout has no addStretch(), hence the cast; it holds because row() gave the strip a
    // QHBoxLayout. The stretch takes the spare width and keeps the groups packed to the left.
    static_cast<QHBoxLayout *>(strip->layout())->addStretch();
    return functionalFrame;
}

// The text buttons of the strip show their captions whole; where the page is too narrow
// for them, the gaps of the strip shrink (to 2 px at the least).
void ImageAnalysePage::fitToolStrip()
{
    auto *area = functionalFrame->findChild<QWidget *>(QStringLiteral("functionalArea"), Qt::FindDirectChildrenOnly);
    if (!area)
        return;
    const int room = width() - 2 * functionalFrame->frameWidth();
    // Starts again from the widest gap on each call, so the strip opens up when the page grows.
    // The values tried are 8, 6, 4 and 2; the first that fits ends the loop, and 2 stays in force
    // even if the strip is still too wide.
    for (int spacing = 8; spacing >= 2; spacing -= 2) {
        area->layout()->setSpacing(spacing);
        // Gaps inside a group stay at 6 px or less: strip gaps of 8, 6, 4 and 2 go with 6, 6, 4
        // and 2. Only direct children are visited, so the inner rows of the palette and scale
        // groups keep their own spacing.
        for (QWidget *g : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (g->layout())
                g->layout()->setSpacing(std::min(6, spacing));
        // A layout remembers its computed sizes; this discards them after the group gaps changed,
        // so that the minimum width read next is a fresh one.
        area->layout()->invalidate();
        if (area->layout()->minimumSize().width() <= room)
            break;
    }
}

// The room for the strip depends on the page width. updateWidgetsText() also refits after changing
// captions, which alter the needed width without any resize.
void ImageAnalysePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToolStrip();
}

// Lays out six columns, of which only the working frame stretches. With all of them visible the
// fixed ones take 14 + 48 + 372 + 244 + 14 = 692 px and the five gaps 10, so at the initial page
// width of 1539 the working frame gets 837. Inside it, the info line, the picture with the ruler
// and the slider row lie one below the other.
QWidget *ImageAnalysePage::buildImageArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("imageAnalyseArea"));
    auto *line = row(area, 2);

    leftShowWidget = sideStrip(area, "leftShowWidget", "btnLeftShow", "sidebar_unfold_r", &btnLeftShow);
    line->addWidget(leftShowWidget);
    graphicsTool = new GraphicsTool(area);
    graphicsTool->setObjectName(QStringLiteral("graphicsTool"));
    graphicsTool->setFixedWidth(48);
    line->addWidget(graphicsTool);

    auto *working = new QFrame(area);
    working->setObjectName(QStringLiteral("workingWidget"));
    working->setFrameShape(QFrame::StyledPanel);
    auto *workColumn = new QVBoxLayout(working);
    workColumn->setSpacing(2);
    workColumn->setContentsMargins(0, 0, 0, 0);
    auto *info = new QWidget(working);
    info->setObjectName(QStringLiteral("imageInfoWidget"));
    info->setFixedHeight(24);
    auto *infoRow = row(info);
    infoRow->setContentsMargins(6, 0, 6, 0);
    labelImageInfo = new QLabel(info);
    labelImageInfo->setObjectName(QStringLiteral("labelImageInfo"));
    infoRow->addWidget(labelImageInfo);
    infoRow->addStretch();
    workColumn->addWidget(info);

    auto *middle = new QWidget(working);
    auto *middleRow = row(middle, 2);
    imageAnalyseStackedWidget = new QStackedWidget(middle);
    imageAnalyseStackedWidget->setObjectName(QStringLiteral("imageAnalyseStackedWidget"));
    // First page, so it has index 0 and is in front from the start, which agrees with
    // singleViewShown being true initially.
    m_single = addPage(imageAnalyseStackedWidget, "page", [](QWidget *page) {
        auto *single = new ImageAnalyseWidget(page);
        single->setObjectName(QStringLiteral("imageAnalyseWidget"));
        return single;
    });
    // Index 1. addPage() returns the scroll area, which is not kept; the grid inside it is stored
    // through the captured this.
    addPage(imageAnalyseStackedWidget, "page_3", [this](QWidget *page) {
        auto *scroll = new QScrollArea(page);
        scroll->setObjectName(QStringLiteral("scrollArea"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // In the area while still empty, for the same reason.
        auto *contents = new QWidget;
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scroll->setWidget(contents);
        auto *contentsColumn = new QVBoxLayout(contents);
        contentsColumn->setContentsMargins(0, 0, 0, 0);
        m_grid = new ImageAnalyseView(contents);
        m_grid->setObjectName(QStringLiteral("imageAnalyseView"));
        contentsColumn->addWidget(m_grid);
        return scroll;
    });
    middleRow->addWidget(imageAnalyseStackedWidget, 1);
    customBarRuler = new CustomBarRuler(middle);
    customBarRuler->setObjectName(QStringLiteral("customBarRuler"));
    // Same width as sliderButtonWidget below, and both rows use a gap of 2, so the slider ends
    // where the picture ends.
    customBarRuler->setFixedWidth(90);
    middleRow->addWidget(customBarRuler);
    workColumn->addWidget(middle, 1);

    sliderParentWidget = new QWidget(working);
    sliderParentWidget->setObjectName(QStringLiteral("sliderParentWidget"));
    sliderParentWidget->setFixedHeight(60);
    auto *sliderRow = row(sliderParentWidget, 2);
    sliderStackedWidget = new QStackedWidget(sliderParentWidget);
    sliderStackedWidget->setObjectName(QStringLiteral("sliderStackedWidget"));
    // The order of the two slider pages is relied on: onSetIsoDoubleSlider() selects the mapping
    // slider as index 0 and the isotherm slider as index 1.
    customSlider = addPage(sliderStackedWidget, "stackedWidgetPage1", [](QWidget *page) {
        auto *slider = new ImageDoubleSlider(page);
        slider->setObjectName(QStringLiteral("customSlider"));
        return slider;
    });
    isoSlider = addPage(sliderStackedWidget, "page_2", [](QWidget *page) {
        auto *slider = new IsoDoubleSlider(page);
        slider->setObjectName(QStringLiteral("isoSlider"));
        return slider;
    });
    sliderRow->addWidget(sliderStackedWidget, 1);
    auto *sliderButtons = new QWidget(sliderParentWidget);
    sliderButtons->setObjectName(QStringLiteral("sliderButtonWidget"));
    // A fixed width also sets maximumWidth(), which updateWidgetsText() reads as the room for the
    // caption of btnCustomRuler.
    sliderButtons->setFixedWidth(90);
    auto *sbRow = row(sliderButtons);
    btnCustomRuler = new QPushButton(sliderButtons);
    btnCustomRuler->setObjectName(QStringLiteral("btnCustomRuler"));
    btnCustomRuler->setFixedSize(60, 24);
    sbRow->addStretch();
    sbRow->addWidget(btnCustomRuler);
    sbRow->addStretch();
    sliderRow->addWidget(sliderButtons);
    workColumn->addWidget(sliderParentWidget);
    line->addWidget(working, 1);

    m_chart = new ImageChart(area);
    m_chart->setObjectName(QStringLiteral("imageChart"));
    m_chart->setFixedWidth(372);
    line->addWidget(m_chart);
    imageAttribute = new ImageAttribute(area);
    imageAttribute->setObjectName(QStringLiteral("imageAttribute"));
    imageAttribute->setFixedWidth(244);
    line->addWidget(imageAttribute);
    rightShowWidget = sideStrip(area, "rightShowWidget", "btnRightShow", "sidebar_unfold_l", &btnRightShow);
    line->addWidget(rightShowWidget);
    return area;
}
