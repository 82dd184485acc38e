/*
 * Builds the window's widgets, fills its combo boxes, connects its signals and sets its translated
 * texts. buildForm() has to run first, because the other steps use the widgets it creates:
 * buildDataWatch() needs the chart, and addCurveSlot() needs the chart and the legend layout. A
 * slot's key ties together its legend item, its chart series and its row in the value box through
 * one colour index. fillComboBoxes() and divisionOf() hold parallel tables that must keep the same
 * order, and updateWidgetsText() runs both at filling and after each language change.
 */
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/qflowlayout.h"
#include "UI/Common/uiresources.h"
#include "UI/Common/wholetext.h"
#include "UI/VideoAnalyse/analyseshowitem.h"

#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The parent owns the button. The object name lets style sheets and findChild() address it, so
// renaming one can break rules or lookups elsewhere.
QPushButton *fixedButton(QWidget *parent, const char *name, int width, int height)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, height);
    return button;
}

CustomComboBox *comboBox(QWidget *parent, const char *name)
{
    auto *box = new CustomComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // This fixes both minimum and maximum, so a box that should grow with its text must have its
    // maximum width lifted afterwards, as buildForm() does for the time type.
    box->setFixedSize(120, 24);
    box->setPopupDown(false);
    return box;
}

QLabel *curveLabel(QWidget *parent, const char *name)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    return text;
}

// Takes up spare width in a horizontal row. The item has no parent; the layout it is added to
// takes ownership, so each call must be followed by addItem().
QSpacerItem *expanding()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// Stacks the title bar, the body with the render area, a separating line and the bottom row. Every
// widget gets a parent here or from a layout or scroll area, so the dialog deletes them all. It
// must run once only, since a second call would try to give the dialog another layout and would
// replace the member pointers.
void VAnalyseObjectCurve::buildForm()
{
    setObjectName(QStringLiteral("VAnalyseObjectCurve"));
    setFixedSize(1280, 660);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleWidget = new CustomMoveable(this);
    m_titleWidget->setObjectName(QStringLiteral("vocTitleWidget"));
    m_titleWidget->setFixedHeight(30);
    auto *titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    m_title = curveLabel(m_titleWidget, "labelVOCTitle");
    titleLayout->addWidget(m_title);
    titleLayout->addItem(expanding());
    m_btnClose = fixedButton(m_titleWidget, "btnVOCClose", 30, 30);
    setCloseTip(m_btnClose);
    m_btnClose->setStyleSheet(QStringLiteral("QPushButton { border: none; border-image: url(:/image/main/top_delete_n.png); }"
                                             "QPushButton:hover { border-image: url(:/image/main/top_delete_h.png); }"));
    titleLayout->addWidget(m_btnClose);
    layout->addWidget(m_titleWidget);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(20, 0, 20, 0);
    bodyLayout->setSpacing(0);
    layout->addWidget(body, 1);

    // writePng() grabs this widget, so whatever is placed inside it appears in the exported
    // picture. Controls that should stay out of the picture belong directly in body.
    m_renderWidget = new QWidget(body);
    m_renderWidget->setObjectName(QStringLiteral("widgetRender"));
    auto *renderLayout = new QVBoxLayout(m_renderWidget);
    renderLayout->setContentsMargins(0, 0, 0, 0);
    renderLayout->setSpacing(0);
    bodyLayout->addWidget(m_renderWidget, 1);

    auto *objects = new QWidget(m_renderWidget);
    objects->setObjectName(QStringLiteral("vocObjectsWidget"));
    objects->setFixedHeight(60);
    auto *objectsLayout = new QHBoxLayout(objects);
    objectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->setSpacing(0);
    m_checkAll = new QCheckBox(objects);
    m_checkAll->setObjectName(QStringLiteral("boxCheckAll"));
    objectsLayout->addWidget(m_checkAll);
    m_analyseArea = new QScrollArea(objects);
    m_analyseArea->setObjectName(QStringLiteral("areaAnalyse"));
    // Lets the group follow the width of the scroll area, so the flow layout has that width to
    // arrange the legend items in; otherwise the group would keep its own preferred size.
    m_analyseArea->setWidgetResizable(true);
    m_analyseArea->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. The layout is attached before that call, as Qt advises for a scroll area's widget.
    m_analyseGroup = new QWidget;
    m_analyseGroup->setObjectName(QStringLiteral("analyseGroup"));
    m_legendLayout = new QFlowLayout(m_analyseGroup, 0, 0, 10);
    m_analyseArea->setWidget(m_analyseGroup);
    objectsLayout->addWidget(m_analyseArea, 1);
    renderLayout->addWidget(objects);

    auto *temper = new QWidget(m_renderWidget);
    temper->setObjectName(QStringLiteral("vocTemperWidget"));
    temper->setFixedHeight(50);
    auto *temperLayout = new QHBoxLayout(temper);
    temperLayout->setContentsMargins(0, 0, 0, 0);
    temperLayout->setSpacing(12);
    temperLayout->addItem(expanding());
    // The three radio buttons share the parent temper, and Qt makes radio buttons of one parent
    // exclusive. Moving one to another parent would allow two types to be checked at once.
    m_boxHigh = new QRadioButton(temper);
    m_boxHigh->setObjectName(QStringLiteral("boxVOCHigh"));
    m_boxLow = new QRadioButton(temper);
    m_boxLow->setObjectName(QStringLiteral("boxVOCLow"));
    m_boxAvg = new QRadioButton(temper);
    m_boxAvg->setObjectName(QStringLiteral("boxVOCAvg"));
    temperLayout->addWidget(m_boxHigh);
    temperLayout->addWidget(m_boxLow);
    temperLayout->addWidget(m_boxAvg);
    temperLayout->addItem(expanding());
    // The second expanding item before these buttons pushes them to the right edge, while the pair
    // of items keeps the radio buttons between them.
    m_btnScrollLeft = fixedButton(temper, "btnScrollLeft", 30, 30);
    m_btnScrollRight = fixedButton(temper, "btnScrollRight", 30, 30);
    m_btnScrollLeft->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_btnScrollRight->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The tips are passed as text keys, not as translated text, and updateWidgetsText() does not
    // set them.
    setButtonTip(m_btnScrollLeft, "VIDEO_ANALYSE_CURVE_SCROLL_LEFT");
    setButtonTip(m_btnScrollRight, "VIDEO_ANALYSE_CURVE_SCROLL_RIGHT");
    temperLayout->addWidget(m_btnScrollLeft);
    temperLayout->addWidget(m_btnScrollRight);
    renderLayout->addWidget(temper);

    // The chart has the only stretch factor in this layout, so it receives all height that the two
    // fixed rows above leave. It is also the parent of the value box made in buildDataWatch().
    m_chart = new CustomChartWidget(m_renderWidget);
    m_chart->setObjectName(QStringLiteral("customChartView"));
    renderLayout->addWidget(m_chart, 1);

    auto *spacer = new QFrame(body);
    spacer->setObjectName(QStringLiteral("lineVOCSpacer"));
    spacer->setFrameShape(QFrame::HLine);
    spacer->setFixedHeight(1);
    spacer->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    bodyLayout->addWidget(spacer);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 16, 0, 16);
    bottom->setSpacing(50);
    m_btnExport = new QPushButton(body);
    m_btnExport->setObjectName(QStringLiteral("btnExportVData"));
    m_btnExport->setMinimumSize(90, 30);
    bottom->addWidget(m_btnExport);
    bottom->addItem(expanding());
    m_btnResetAxis = fixedButton(body, "btnResetAxis", 20, 20);
    m_btnResetAxis->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    setButtonTip(m_btnResetAxis, "VIDEO_ANALYSE_CURVE_RESET_AXIS");
    bottom->addWidget(m_btnResetAxis);
    // Label and box share a widget of their own so that fillComboBoxes() can hide both with one
    // call. The horizontal scale needs no such widget and sits in a plain layout.
    m_axisYGroup = new QWidget(body);
    m_axisYGroup->setObjectName(QStringLiteral("widgetAxisY"));
    auto *axisYLayout = new QHBoxLayout(m_axisYGroup);
    axisYLayout->setContentsMargins(0, 0, 0, 0);
    m_labelAxisY = curveLabel(m_axisYGroup, "label_3");
    m_boxAxisYScale = comboBox(m_axisYGroup, "comboBoxAxisYScale");
    axisYLayout->addWidget(m_labelAxisY);
    axisYLayout->addWidget(m_boxAxisYScale);
    bottom->addWidget(m_axisYGroup);
    auto *axisX = new QHBoxLayout;
    m_labelAxisX = curveLabel(body, "label_2");
    m_boxAxisXScale = comboBox(body, "comboBoxAxisXScale");
    axisX->addWidget(m_labelAxisX);
    axisX->addWidget(m_boxAxisXScale);
    bottom->addLayout(axisX);
    auto *timeType = new QHBoxLayout;
    m_labelTime = curveLabel(body, "label");
    m_boxTimeType = comboBox(body, "comboBoxTimeType");
    // Wide enough for its longest item in every language.
    m_boxTimeType->setMaximumWidth(QWIDGETSIZE_MAX);
    // Takes effect only because the maximum width was lifted just before. The minimum of 120 and
    // the fixed height of 24 from comboBox() still hold, so short texts do not shrink the box.
    m_boxTimeType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    timeType->addWidget(m_labelTime);
    timeType->addWidget(m_boxTimeType);
    bottom->addLayout(timeType);
    bottom->addItem(expanding());
    m_btnConfirm = new QPushButton(body);
    m_btnConfirm->setObjectName(QStringLiteral("btnVOCConfirm"));
    m_btnConfirm->setMinimumSize(90, 30);
    bottom->addWidget(m_btnConfirm);
    bodyLayout->addLayout(bottom);
}

void VAnalyseObjectCurve::buildDataWatch()
{
    // A child of the chart, so that onUpdateDataWatch() can place it in chart coordinates and it
    // is clipped at the chart's edges. Being outside any layout, it keeps the position given by
    // move().
    m_dataWatch = new QWidget(m_chart);
    m_dataWatch->setObjectName(QStringLiteral("VideoCurveValue"));
    m_dataWatch->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the half-transparent background off the rows, which would
    // otherwise paint it a second time and look darker.
    m_dataWatch->setStyleSheet(QStringLiteral("QWidget#VideoCurveValue{background-color:rgba(0,0,0,0.5);}"));
    auto *layout = new QVBoxLayout(m_dataWatch);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    for (int j = 0; j < kSlotCount; ++j) {
        // Row j takes the same colour entry as slot j in addCurveSlot(), so a value can be matched
        // to its curve. CurveColorList must therefore have an entry for every index below
        // kSlotCount.
        m_watchRows[j] = new AnalyseShowItem(false, CurveColorList.at(j), m_dataWatch);
        layout->addWidget(m_watchRows[j]);
    }
    // Rows stay together at the top of the fixed-height box.
    layout->addStretch(1);
    m_dataWatch->hide();
}

// Gives slot key its legend item and its chart series. Call it once for each key from 0 to
// kSlotCount - 1: a second call would add another legend item and three more series, and the slot
// would lose track of the first ones.
void VAnalyseObjectCurve::addCurveSlot(int key)
{
    CurveSlot &slot = m_slots[key];
    const QColor color = CurveColorList.at(key);
    slot.legendItem = new AnalyseShowItem(true, color, m_analyseGroup);
    slot.legendItem->setObjectName(QStringLiteral("curveItem%1").arg(key));
    m_legendLayout->addWidget(slot.legendItem);
    connect(slot.legendItem, &AnalyseShowItem::sglCheckBoxClicked, this,
            &VAnalyseObjectCurve::onCurveItemChecked);
    // Each slot gets one series for each curve type, all in the slot's colour. The index returned
    // by the chart is stored, so later code need not assume in which order the series were added.
    for (int type = 0; type < CurveSlot::CurveTypes; ++type)
        slot.seriesIndex[type] = m_chart->addLineSeries(color);
}

// A combo box selects index 0 by itself when its first item arrives and signals that change. If
// the connections already exist, onBoxAxisXScale() and onBoxTimeType() therefore run during the
// filling, before the intended defaults are set.
void VAnalyseObjectCurve::fillComboBoxes()
{
    const char *scales[] = {"0.1", "0.2", "0.5", "1", "2", "5", "10", "15",
                            "20", "25", "30", "35", "40", "45", "50"};
    for (const char *scale : scales)
        m_boxAxisYScale->addItem(QLatin1String(scale));
    // Each text must stand at the same index as its milliseconds in divisionOf(); insert or remove
    // entries in both places.
    const char *divisions[] = {"50ms", "100ms", "150ms", "1s", "5s", "10s", "15s", "20s",
                               "30s", "60s", "2min", "5min", "10min", "30min", "60min"};
    for (const char *division : divisions)
        m_boxAxisXScale->addItem(QLatin1String(division));
    // Index 3 is "1s", which divisionOf() turns into 1000, the initial value of m_division.
    m_boxAxisXScale->setCurrentIndex(3);
    // The items start empty because their texts depend on the language; updateWidgetsText() below
    // fills them in. They have to exist before CumulativeTime, index 2, can be selected.
    for (int i = 0; i < 3; ++i)
        m_boxTimeType->addItem(QString());
    m_boxTimeType->setCurrentIndex(CumulativeTime);
    m_boxTimeType->setEnabled(true);
    updateWidgetsText();
    m_axisYGroup->hide();
}

// For example, index 10 is "2min" in the combo box and 120000 milliseconds here.
qint64 VAnalyseObjectCurve::divisionOf(int index)
{
    static const qint64 divisions[] = {50,     100,    150,    1000,    5000,    10000,   15000,  20000,
                                       30000,  60000,  120000, 300000,  600000,  1800000, 3600000};
    // Also catches -1, which a combo box reports when nothing is selected. The bound follows the
    // table's length, so a longer table needs no change here.
    if (index < 0 || index >= int(sizeof(divisions) / sizeof(divisions[0])))
        return 1000;
    return divisions[index];
}

// Must run once, after buildForm(): the member pointers are used directly, and repeated
// connections would call each slot twice. The cast of axisX() is unchecked, so the chart has to
// supply a QDateTimeAxis there.
void VAnalyseObjectCurve::makeConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &VAnalyseObjectCurve::updateWidgetsText);
    connect(m_titleWidget, &CustomMoveable::sglPositionChanged, this, &VAnalyseObjectCurve::onPositionChanged);
    connect(m_chart, &CustomChartWidget::sigPressUpdateDataWatch, this, &VAnalyseObjectCurve::onUpdateDataWatch);
    connect(m_chart, &CustomChartWidget::sigStopDataWatch, this, &VAnalyseObjectCurve::onStopDataWatch);
    connect(m_btnClose, &QPushButton::clicked, this, &VAnalyseObjectCurve::onHideAnalyseCurve);
    connect(m_btnConfirm, &QPushButton::clicked, this, &VAnalyseObjectCurve::onHideAnalyseCurve);
    connect(m_boxHigh, &QRadioButton::clicked, this, &VAnalyseObjectCurve::onCurveTypeChanged);
    connect(m_boxLow, &QRadioButton::clicked, this, &VAnalyseObjectCurve::onCurveTypeChanged);
    connect(m_boxAvg, &QRadioButton::clicked, this, &VAnalyseObjectCurve::onCurveTypeChanged);
    // clicked is sent for user action but not for setChecked(), so code can update the check boxes
    // and radio buttons without setting off these slots.
    connect(m_checkAll, &QCheckBox::clicked, this, &VAnalyseObjectCurve::onBoxCheckAllChecked);
    connect(m_btnExport, &QPushButton::clicked, this, &VAnalyseObjectCurve::onExportAnalyseData);
    connect(m_btnScrollLeft, &QPushButton::clicked, this, &VAnalyseObjectCurve::onScrollLeft);
    connect(m_btnScrollRight, &QPushButton::clicked, this, &VAnalyseObjectCurve::onScrollRight);
    connect(m_btnResetAxis, &QPushButton::clicked, this, &VAnalyseObjectCurve::onResetAxis);
    // Unlike clicked, this signal is also sent when code changes the index. QOverload picks the
    // int version, since the signal has a second overload in Qt 5.
    connect(m_boxAxisXScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectCurve::onBoxAxisXScale);
    connect(m_boxTimeType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectCurve::onBoxTimeType);
    // Any change of the time window (scrolls, the user's panning) refills the shown slices.
    connect(static_cast<QtCharts::QDateTimeAxis *>(m_chart->axisX()), &QtCharts::QDateTimeAxis::rangeChanged, this,
            &VAnalyseObjectCurve::onAxisRangeChanged);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &VAnalyseObjectCurve::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &VAnalyseObjectCurve::onUpdatePrecisionUnit);
}

void VAnalyseObjectCurve::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJECT_CURVE")));
    m_checkAll->setText(uiText(QStringLiteral("PUBLIC_MODULE_SELECTED_ALL")));
    m_boxHigh->setText(uiText(QStringLiteral("IMAGE_ANALYSE_SHOW_HIGH")));
    m_boxLow->setText(uiText(QStringLiteral("IMAGE_ANALYSE_SHOW_LOW")));
    m_boxAvg->setText(uiText(QStringLiteral("IMAGE_ANALYSE_SHOW_AVERAGE")));
    const QString exportText = uiText(QStringLiteral("IMAGE_ANALYSE_EXPORT_DATA"));
    showWholeText(m_btnExport, exportText);
    m_btnConfirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    m_labelTime->setText(uiText(QStringLiteral("PUBLIC_MODULE_Time")) + QLatin1Char(':'));
    m_labelAxisX->setText(uiText(QStringLiteral("VIDEO_ANALYSE_SHOW_HAXIS")) + QLatin1Char(':'));
    m_labelAxisY->setText(uiText(QStringLiteral("VIDEO_ANALYSE_SHOW_VAXIS")) + QLatin1Char(':'));
    const char *timeTypes[] = {"PUBLIC_REAL_TIME", "PUBLIC_SYSTEM_TIME", "PUBLIC_TOTAL_TIME"};
    // Texts are replaced in place, so the selection survives a language change and no index change
    // is signalled. The order follows TimeType: 0 real, 1 system, 2 total time. The test of
    // count() lets the method run before the box is filled.
    for (int i = 0; i < 3 && i < m_boxTimeType->count(); ++i)
        m_boxTimeType->setItemText(i, uiText(QLatin1String(timeTypes[i])));
    // Passes the unit already in use, so a language change does not alter the unit.
    setTemperUnit(m_unit);
}
