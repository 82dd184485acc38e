/*
 * Builds the trend page's widget tree in code: a title bar, a stack of three views and a bottom
 * bar, one under the other. buildForm() allocates the Form and fills its pointers, so it has to
 * run before other page code reaches through ui. The helpers above it set up named layouts,
 * spacers and equally sized buttons. The widgets belong to Qt's parent tree, while the Form is no
 * QObject and lies outside that ownership.
 */
#include "UI/ImageAlgorithm/imagetrendform_p.h"

#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/namedwidget.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template <typename L>
L *layoutOf(QWidget *owner, const char *name, int spacing, int left, int top, int right, int bottom)
{
    // Passing the owner to the constructor installs the layout at once, so the owner must not have
    // one yet: Qt refuses a second layout on the same widget.
    auto *layout = new L(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

QSpacerItem *hSpacer(int w, int h)
{
    // The width is only a hint. Expanding lets the spacer take spare room or shrink to nothing, so
    // a hint such as 1025 does not force the page wide, while Minimum keeps at least the given
    // height.
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *vSpacer(int w, int h)
{
    // The same with the axes exchanged: the height stretches or shrinks, and the width keeps its
    // minimum.
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QPushButton *fixedButton(QWidget *parent, const char *name)
{
    auto *button = namedWidget<QPushButton>(parent, name);
    // A fixed size keeps the buttons equal whatever their text, but a longer translation does not
    // widen them.
    button->setFixedSize(120, 30);
    return button;
}

} // namespace

void ImageTrendAnalyzePage::buildForm()
{
    ui = new Form;
    // The reference is a shorthand for the object ui points to, so each pointer stored through it
    // is visible to the rest of the page at once.
    Form &f = *ui;
    // A name given before this call is kept, which matters to style sheets and lookups that go by
    // object name.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageTrendAnalyzePage"));
    resize(1090, 675);
    auto *page = layoutOf<QVBoxLayout>(this, "verticalLayout_2", 0, 0, 0, 0, 0);

    // Title bar.
    f.ImageTrendTitleWidget = namedWidget<QWidget>(this, "ImageTrendTitleWidget");
    f.ImageTrendTitleWidget->setFixedHeight(24);
    auto *title = layoutOf<QHBoxLayout>(f.ImageTrendTitleWidget, "horizontalLayout", 0, 8, 0, 0, 0);
    f.lbTrendAnalyzeTitle = namedWidget<QLabel>(f.ImageTrendTitleWidget, "lbTrendAnalyzeTitle");
    title->addWidget(f.lbTrendAnalyzeTitle);
    title->addItem(hSpacer(1025, 20));
    page->addWidget(f.ImageTrendTitleWidget);

    f.trendStackedWidget = namedWidget<QStackedWidget>(this, "trendStackedWidget");

    // Page 0: the 5 x 5 cells.
    f.imageManagePage = namedWidget<QWidget>(f.trendStackedWidget, "imageManagePage");
    auto *manage = layoutOf<QVBoxLayout>(f.imageManagePage, "verticalLayout", 0, 0, 0, 0, 0);
    f.imageFrameManage = namedWidget<QFrame>(f.imageManagePage, "imageFrameManage");
    f.imageFrameManage->setFrameShape(QFrame::StyledPanel);
    f.imageFrameManage->setFrameShadow(QFrame::Raised);
    // The sheet has no selector, so it applies to the cells inside the frame as well as to the
    // frame itself.
    f.imageFrameManage->setStyleSheet(
        QStringLiteral("border:1px solid rgba(102,102,102,1);\nbackground-color:rgba(73,73,73,1);"));
    auto *grid = new QGridLayout(f.imageFrameManage);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 25; ++n) {
        auto *frame = new MyDragFrame(f.imageFrameManage);
        frame->setObjectName(QStringLiteral("imageFrame%1").arg(n));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        // Names count from 1 but grid positions from 0, hence n - 1: for n = 8, 7 / 5 gives row 1
        // and 7 % 5 gives column 2.
        grid->addWidget(frame, (n - 1) / 5, (n - 1) % 5);
        f.imageFrames.append(frame);
    }
    manage->addWidget(f.imageFrameManage);
    // The order of the addWidget() calls gives the views their indexes, so a view inserted earlier
    // would shift the later ones. The first one added also becomes the current view.
    f.trendStackedWidget->addWidget(f.imageManagePage);

    // Page 1: the drawing view, centred in a scroll area.
    f.imagePaintPage = namedWidget<QWidget>(f.trendStackedWidget, "imagePaintPage");
    auto *paint = layoutOf<QVBoxLayout>(f.imagePaintPage, "verticalLayout_6", 0, 0, 0, 0, 0);
    f.imageTrendScrollArea = namedWidget<QScrollArea>(f.imagePaintPage, "imageTrendScrollArea");
    // The scroll widget grows with the viewport, which gives the spacers around the drawing view
    // room to centre it. Scroll bars appear once the content needs more than the viewport offers.
    f.imageTrendScrollArea->setWidgetResizable(true);
    // Created without a parent because setWidget() below takes ownership of it.
    f.imageTrendScrollWidget = namedWidget<QWidget>(nullptr, "imageTrendScrollWidget");
    auto *scroll = layoutOf<QHBoxLayout>(f.imageTrendScrollWidget, "horizontalLayout_8", 0, 0, 0, 0, 0);
    scroll->addItem(hSpacer(530, 20));
    // This layout has no owner yet; addLayout() below attaches it. Its two equal vertical spacers
    // share the spare height, which centres the view from top to bottom as the outer pair does
    // from left to right.
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    column->setSpacing(0);
    column->addItem(vSpacer(20, 40));
    f.imagePaintWidget =
        namedWidget<imageAlogorithmPaintWidget>(f.imageTrendScrollWidget, "imagePaintWidget");
    column->addWidget(f.imagePaintWidget);
    column->addItem(vSpacer(20, 40));
    scroll->addLayout(column);
    scroll->addItem(hSpacer(530, 20));
    // Called only after the layout is in place, because QScrollArea may not show a widget whose
    // layout is added later.
    f.imageTrendScrollArea->setWidget(f.imageTrendScrollWidget);
    paint->addWidget(f.imageTrendScrollArea);
    f.trendStackedWidget->addWidget(f.imagePaintPage);

    // Page 2: the line boxes and the chart.
    f.imageTrendPage = namedWidget<QWidget>(f.trendStackedWidget, "imageTrendPage");
    f.imageTrendPage->setMouseTracking(false);
    auto *trend = layoutOf<QVBoxLayout>(f.imageTrendPage, "verticalLayout_7", 0, 0, 0, 0, 0);
    f.imageTrendCenterWidget = namedWidget<QWidget>(f.imageTrendPage, "imageTrendCenterWidget");
    auto *center = layoutOf<QVBoxLayout>(f.imageTrendCenterWidget, "verticalLayout_3", 20, 0, 0, 0, 0);
    f.imageTrendChartTitle = namedWidget<QWidget>(f.imageTrendCenterWidget, "imageTrendChartTitle");
    auto *boxes = layoutOf<QHBoxLayout>(f.imageTrendChartTitle, "horizontalLayout_7", 93, 10, 0, 0, 0);
    f.cbAllSelectLineType = namedWidget<QCheckBox>(f.imageTrendChartTitle, "cbAllSelectLineType");
    // Tristate lets the box show a partial selection. Clicks cycle through that state too, so a
    // handler can receive Qt::PartiallyChecked from the user.
    f.cbAllSelectLineType->setTristate(true);
    f.checkBMaxT = namedWidget<QCheckBox>(f.imageTrendChartTitle, "checkBMaxT");
    f.checkBMinT = namedWidget<QCheckBox>(f.imageTrendChartTitle, "checkBMinT");
    f.checkBAvgT = namedWidget<QCheckBox>(f.imageTrendChartTitle, "checkBAvgT");
    for (QCheckBox *box : {f.cbAllSelectLineType, f.checkBMaxT, f.checkBMinT, f.checkBAvgT})
        boxes->addWidget(box);
    boxes->addItem(hSpacer(853, 20));
    center->addWidget(f.imageTrendChartTitle);
    f.tempChartView = namedWidget<CustomChartWidget>(f.imageTrendCenterWidget, "tempChartView");
    // With tracking on, move events arrive even when no button is held; without it the chart would
    // get them only during a press.
    f.tempChartView->setMouseTracking(true);
    f.tempChartView->setLineWidth(1);
    center->addWidget(f.tempChartView);
    trend->addWidget(f.imageTrendCenterWidget);
    f.trendStackedWidget->addWidget(f.imageTrendPage);
    page->addWidget(f.trendStackedWidget);

    // Bottom bar: mode, order, buttons.
    f.imageTrendBottom = namedWidget<QWidget>(this, "imageTrendBottom");
    auto *bottom = layoutOf<QHBoxLayout>(f.imageTrendBottom, "horizontalLayout_6", 0, 0, 30, 0, 30);
    f.trendControlWidget = namedWidget<QWidget>(f.imageTrendBottom, "trendControlWidget");
    f.trendControlWidget->setMinimumWidth(263);
    auto *control = new QVBoxLayout(f.trendControlWidget);
    control->setObjectName(QStringLiteral("verticalLayout_4"));
    control->setSpacing(10);
    // The style's default margins are read before the top one is replaced, so the other three
    // sides keep following the style.
    const QMargins styleMargins = control->contentsMargins();
    control->setContentsMargins(styleMargins.left(), 1, styleMargins.right(), styleMargins.bottom());
    auto *modeRow = new QHBoxLayout;
    modeRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    modeRow->setSpacing(18);
    modeRow->setContentsMargins(modeRow->contentsMargins().left(), 14, modeRow->contentsMargins().right(),
                                modeRow->contentsMargins().bottom());
    f.lbMode = namedWidget<QLabel>(f.trendControlWidget, "lbMode");
    f.lbMode->setFixedWidth(61);
    modeRow->addWidget(f.lbMode);
    auto *radios = new QHBoxLayout;
    radios->setObjectName(QStringLiteral("horizontalLayout_3"));
    radios->setSpacing(22);
    f.radioBCustomMode = namedWidget<QRadioButton>(f.trendControlWidget, "radioBCustomMode");
    f.radioBPreciseMode = namedWidget<QRadioButton>(f.trendControlWidget, "radioBPreciseMode");
    // Both radio buttons end up under trendControlWidget, and Qt makes radio buttons with the same
    // parent exclusive, so no button group is needed.
    for (QRadioButton *radio : {f.radioBCustomMode, f.radioBPreciseMode}) {
        radio->setFixedSize(81, 18);
        radios->addWidget(radio);
    }
    modeRow->addLayout(radios);
    control->addLayout(modeRow);
    f.checkBDateSore = namedWidget<QCheckBox>(f.trendControlWidget, "checkBDateSore");
    f.checkBDateSore->setFixedHeight(14);
    f.checkBDateSore->setMaximumWidth(240);
    // Keeps the box to the left of its text even when the application is laid out from right to
    // left.
    f.checkBDateSore->setLayoutDirection(Qt::LeftToRight);
    control->addWidget(f.checkBDateSore);
    bottom->addWidget(f.trendControlWidget);
    // Takes the spare width between the two sides, so the mode controls stay at the left and the
    // buttons at the right.
    bottom->addItem(hSpacer(152, 20));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->setSpacing(6);
    f.btnGenetateTrend = fixedButton(f.imageTrendBottom, "btnGenetateTrend");
    f.btnReturn = fixedButton(f.imageTrendBottom, "btnReturn");
    buttons->addWidget(f.btnGenetateTrend);
    buttons->addWidget(f.btnReturn);
    bottom->addLayout(buttons);
    f.dataExportWidget = namedWidget<QWidget>(f.imageTrendBottom, "dataExportWidget");
    // The export button has a container of its own, so hiding that container removes the button
    // together with the margins around it.
    auto *exportRow = new QHBoxLayout(f.dataExportWidget);
    exportRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    exportRow->setSpacing(0);
    f.btnExportTrend = fixedButton(f.dataExportWidget, "btnExportTrend");
    exportRow->addWidget(f.btnExportTrend);
    bottom->addWidget(f.dataExportWidget);
    page->addWidget(f.imageTrendBottom);
}
