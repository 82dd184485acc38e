/*
 * Builds a scrollable column of three collapsible sections and fills them with a histogram, a
 * temperature profile and a table of object temperatures. The constructor creates the widgets,
 * applies the stored settings and only then connects the signals; the sections stay hidden until
 * one of the show methods is called. Data for the two charts are first kept in members and written
 * to the labels, and the generate methods then read those members and feed the chart widgets. The
 * unit and precision are shared by labels, table cells and charts and are read whenever one of
 * these is filled. Collapsing changes only the widgets and a flag per section, so the data survive
 * it.
 */
#include "UI/ImageAnalyse/imagechart.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/AnalysePanels/histogramwidget.h"
#include "UI/ImageAnalyse/imagepagepictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
// One pixel more than the 24 pixel title bar made in buildSection(), so a collapsed frame still
// shows the bar and the button that expands it again.
constexpr int kCollapsedHeight = 25;
// The order high, low, average is the index order of Section::captions and Section::values;
// buildSection() and fillInfo() rely on the same order.
const char *const kCaptionIds[3] = {"IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE"};
// In column order: setTableItem() fills its five texts in this sequence, and the table is created
// with as many columns.
const char *const kHeaderIds[5] = {"PUBLIC_MODULE_SERIAL_NUMBER", "FILE_MANAGER_NAME", "IMAGE_ANALYSE_SHOW_HIGH",
                                   "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE"};

// A stored value that is not a number comes back as 0, because toInt() yields 0 when it fails, so
// callers then get unit 0 or precision 0.
int chartSettingInt(const char *name)
{
    return TableCommonSetting::settingValue(QString::fromLatin1(name)).toInt();
}

// Joins two Latin-1 pieces into an object name: "histogram" and "Frame" give "histogramFrame".
// Style sheets and findChild() look widgets up by these names.
QString named(const char *prefix, const char *part)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(part);
}
} // namespace

ImageChart::ImageChart(QWidget *parent)
    : QWidget(parent)
{
    m_edition = ConfigInfo::getVersionType();
    // Has to run before init() and the connections below, since both use the widget pointers that
    // it sets.
    buildForm();
    init();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageChart::updateWidgetsText);
    connect(m_diagram.hide, &QPushButton::clicked, this, &ImageChart::onHideDiagram);
    connect(m_histogram.hide, &QPushButton::clicked, this, &ImageChart::onHideHistogram);
    connect(m_objectData.hide, &QPushButton::clicked, this, &ImageChart::onHideObjectData);
    GlobalAttribute *attribute = GlobalAttribute::instance();
    connect(attribute, &GlobalAttribute::sglUpdateTempUnit, this, &ImageChart::onUpdateTemperUnit);
    connect(attribute, &GlobalAttribute::sglUpdatePrecisionUnit, this, &ImageChart::onUpdatePrecisionUnit);
    connect(m_table, &QTableWidget::cellEntered, this, &ImageChart::onCellEntered);
    // Signal to signal: the chart's notification is passed on unchanged as this widget's own.
    connect(m_diagramWidget, &CustomChartWidget::sigUpdatePointShow, this, &ImageChart::sigUpdatePointShow);
    connect(attribute, &GlobalAttribute::sglUpdateAnalyzeObjCurousShow, this,
            &ImageChart::onUpdateAnalyzeObjCurousShow);

    // Hidden explicitly, so showing the panel itself does not reveal the sections; expand() has to
    // make each frame visible.
    m_histogram.frame->hide();
    m_diagram.frame->hide();
    m_objectData.frame->hide();
}

ImageChart::~ImageChart() = default;

// Fills s with a frame that holds a title bar above an inner frame. With a letter the inner frame
// also gets a column layout whose first row shows the object's name and three caption and value
// pairs. Without one the inner frame has no layout and object, captions and values stay null: the
// caller must add a layout itself and must not pass the section to fillInfo().
void ImageChart::buildSection(Section &s, QWidget *parent, const char *prefix, const char *letter, int height)
{
    // Kept because collapsing overwrites the frame's fixed height, and toggle() and expand() need
    // the full one to restore it.
    s.height = height;
    s.frame = new QFrame(parent);
    s.frame->setObjectName(named(prefix, "Frame"));
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.frame->setFrameShadow(QFrame::Raised);
    s.frame->setFixedHeight(height);
    auto *column = new QVBoxLayout(s.frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = new QWidget(s.frame);
    titleBar->setObjectName(named(prefix, "Title"));
    titleBar->setFixedHeight(24);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(2, 0, 8, 0);
    s.title = new QLabel(titleBar);
    // Upper-cases the first letter and appends the rest: "objectData" gives "labelObjectData". The
    // prefix must not be empty, as prefix + 1 would then point past its terminator.
    s.title->setObjectName(QStringLiteral("label") + QChar(QLatin1Char(prefix[0])).toUpper()
                           + QString::fromLatin1(prefix + 1));
    titleRow->addWidget(s.title);
    titleRow->addStretch();
    s.hide = new QPushButton(titleBar);
    s.hide->setObjectName(QStringLiteral("btn") + QChar(QLatin1Char(prefix[0])).toUpper()
                          + QString::fromLatin1(prefix + 1) + QStringLiteral("Hide"));
    // A click flips the checked state by itself; toggle() afterwards sets it from the collapsed
    // flag, which is what decides.
    s.hide->setCheckable(true);
    s.hide->setFixedWidth(24);
    s.hide->setIcon(imagePageIcon(QStringLiteral("chart_hide")));
    s.hide->setIconSize(QSize(20, 20));
    titleRow->addWidget(s.hide);
    column->addWidget(titleBar);

    // The content sits in a frame of its own so that collapsing can hide it as a whole and leave
    // the title bar alone.
    s.inner = new QFrame(s.frame);
    s.inner->setFrameShape(QFrame::StyledPanel);
    s.inner->setFrameShadow(QFrame::Raised);
    column->addWidget(s.inner);
    if (!letter)
        return;
    auto *innerColumn = new QVBoxLayout(s.inner);
    innerColumn->setContentsMargins(17, 6, 17, 0);
    innerColumn->setSpacing(6);
    auto *info = new QHBoxLayout;
    info->setSpacing(0);
    s.object = new QLabel(s.inner);
    s.object->setObjectName(named("label", letter) + QStringLiteral("Object"));
    info->addWidget(s.object);
    // With letter "H" the first pair is named "labelHTempMax" and "labelHMaxValue". Both arrays
    // follow the order high, low, average of kCaptionIds.
    static const char *const captionStem[3] = {"TempMax", "TempMin", "TempAvg"};
    static const char *const valueStem[3] = {"MaxValue", "MinValue", "AvgValue"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            info->addSpacing(10);
        s.captions[i] = new QLabel(s.inner);
        s.captions[i]->setObjectName(named("label", letter) + QString::fromLatin1(captionStem[i]));
        // The fixed width takes effect at once, so updateWidgetsText() can elide the caption to
        // width() before any layout has run.
        s.captions[i]->setFixedWidth(47);
        s.values[i] = new QLabel(s.inner);
        s.values[i]->setObjectName(named("label", letter) + QString::fromLatin1(valueStem[i]));
        info->addWidget(s.captions[i]);
        info->addWidget(s.values[i]);
    }
    info->addStretch();
    innerColumn->addLayout(info);
}

// Creates the widget tree from the outside in: scroll area, contents, attribute column, then the
// sections from top to bottom in the order they are added. Nothing here sets translated text or
// applies settings; init() does that.
void ImageChart::buildForm()
{
    setObjectName(QStringLiteral("ImageChart"));
    setWindowTitle(QStringLiteral("Form"));
    resize(372, 1018);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the viewport's width, which matters because the horizontal scroll bar is
    // switched off.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *contentsColumn = new QVBoxLayout(contents);
    contentsColumn->setContentsMargins(0, 0, 0, 0);
    auto *attribute = new QWidget(contents);
    attribute->setObjectName(QStringLiteral("attributeWidget"));
    contentsColumn->addWidget(attribute);
    auto *column = new QVBoxLayout(attribute);
    column->setSpacing(7);
    column->setContentsMargins(0, 0, 0, 0);

    buildSection(m_histogram, attribute, "histogram", "H", 300);
    m_histogram.inner->setObjectName(QStringLiteral("hisFrame"));
    m_histogramWidget = new HistogramWidget(m_histogram.inner);
    m_histogramWidget->setObjectName(QStringLiteral("histogramWidget"));
    m_histogramWidget->setFixedSize(317, 240);
    // The inner layout exists only because a letter was passed to buildSection(); the chart lands
    // below the row of values.
    m_histogram.inner->layout()->addWidget(m_histogramWidget);
    column->addWidget(m_histogram.frame);

    buildSection(m_diagram, attribute, "diagram", "D", 300);
    m_diagram.inner->setObjectName(QStringLiteral("diaFrame"));
    m_diagramWidget = new CustomChartWidget(m_diagram.inner);
    m_diagramWidget->setObjectName(QStringLiteral("graphicsViewDiagram"));
    m_diagramWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_diagram.inner->layout()->addWidget(m_diagramWidget);
    column->addWidget(m_diagram.frame);

    // No letter, hence no row of values and no inner layout; the layout for the table is created
    // right below.
    buildSection(m_objectData, attribute, "objectData", nullptr, 310);
    m_objectData.inner->setObjectName(QStringLiteral("objFrame"));
    auto *objColumn = new QVBoxLayout(m_objectData.inner);
    objColumn->setContentsMargins(30, 8, 30, 8);
    auto *objWidget = new QWidget(m_objectData.inner);
    objWidget->setObjectName(QStringLiteral("objectDataWidget"));
    auto *objLayout = new QVBoxLayout(objWidget);
    objLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(objWidget);
    m_table->setObjectName(QStringLiteral("objectDataTableWidget"));
    m_table->setColumnCount(5);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    objLayout->addWidget(m_table);
    objColumn->addWidget(objWidget);
    column->addWidget(m_objectData.frame);
    // The frames have fixed heights, so the stretch takes up the spare space and keeps the visible
    // sections together at the top.
    column->addStretch(1000);
    // Done last because a scroll area expects the contents to have their layout already. It also
    // takes ownership of contents, which was created without a parent.
    scroll->setWidget(contents);
}

// Texts come first and hand the histogram the initial unit 0; setTemperUnit() then replaces it
// with the stored one. The precision goes only to the profile here, because histogramGenerate()
// passes it along with each set of data.
void ImageChart::init()
{
    updateWidgetsText();
    initTable();
    initDiagram();
    setTemperUnit(chartSettingInt("temperature_unit"));
    m_precision = chartSettingInt("precision_level");
    m_diagramWidget->setAxisYPrecision(m_precision);
    // A stored value other than 0 or 1 is ignored, which leaves m_cursorShown at its initial true.
    onUpdateAnalyzeObjCurousShow(chartSettingInt("analyzeobj_curous_show"));
    // Without mouse tracking cellEntered is emitted only while a button is held, and the name
    // tooltips would not appear on plain hovering.
    m_table->setMouseTracking(true);
}

void ImageChart::initTable()
{
    // Widths of the first four columns, 218 pixels together; the last column has no entry because
    // it stretches over what is left.
    static const int widths[4] = {38, 60, 60, 60};
    QHeaderView *header = m_table->horizontalHeader();
    for (int i = 0; i < 4; ++i)
        m_table->setColumnWidth(i, widths[i]);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFixedHeight(29);
    header->setHighlightSections(false);
    // The first column already carries the row numbers, so Qt's own row header would show them
    // twice.
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setAutoScroll(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFocusPolicy(Qt::NoFocus);
}

// Adds the single red line of the profile and keeps its index, which diagramGenerate() needs to
// address the series. Runs once, from init().
void ImageChart::initDiagram()
{
    m_diagramWidget->setBackgroundColor(QColor(83, 83, 83));
    m_seriesIndex = m_diagramWidget->addLineSeries(QColor(255, 0, 0));
    m_diagramWidget->setSeriesPointsVisible(m_seriesIndex, false);
}

// Runs from init() and again on each language change, so it must work at any time after
// buildForm() and may only set texts, not depend on data.
void ImageChart::updateWidgetsText()
{
    m_histogram.title->setText(Translator::getText("IMAGE_ANALYSE_DATA_HISTOGRAM"));
    m_diagram.title->setText(Translator::getText("IMAGE_ANALYSE_DATA_DIAGRAM"));
    m_objectData.title->setText(Translator::getText("IMAGE_ANALYSE_OBJECT_DATA"));
    for (QPushButton *hide : {m_histogram.hide, m_diagram.hide, m_objectData.hide})
        hide->setToolTip(Translator::getText("PUBLIC_MODULE_APP_HIDE"));
    // The table section is left out because its caption pointers are null.
    for (Section *s : {&m_histogram, &m_diagram}) {
        for (int i = 0; i < 3; ++i) {
            QLabel *caption = s->captions[i];
            const QString text = Translator::getText(kCaptionIds[i]);
            // Only the translated text is elided; the colon is appended afterwards so that the
            // ellipsis cannot swallow it. The tooltip keeps the full wording.
            caption->setText(CommonFunction::getElidedText(caption->font(), text, caption->width())
                             + QLatin1Char(':'));
            caption->setToolTip(text);
        }
    }
    QStringList header;
    for (const char *id : kHeaderIds)
        header << Translator::getText(id);
    m_table->setHorizontalHeaderLabels(header);
    m_histogramWidget->setTemperUnit(m_unit);
}

// The one place that changes m_unit, so the member and both charts stay in step. Labels and cells
// pick the unit up when they are next filled.
void ImageChart::setTemperUnit(int unit)
{
    m_unit = unit;
    m_diagramWidget->setAxisYTemperUnit(unit);
    m_histogramWidget->setTemperUnit(unit);
}

void ImageChart::onUpdateTemperUnit(int index)
{
    setTemperUnit(index);
}

void ImageChart::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    m_diagramWidget->setAxisYPrecision(index);
}

void ImageChart::onUpdateAnalyzeObjCurousShow(int isShow)
{
    if (isShow != 0 && isShow != 1)
        return;
    // The setting is inverted: 0 shows the cursor and 1 hides it. Other values have already been
    // turned away above and leave the current state alone.
    m_cursorShown = isShow == 0;
    m_diagramWidget->setCursorShow(m_cursorShown);
}

void ImageChart::onSetTempArray(QList<AnalysePointTemp> &array)
{
    // Keeps a copy, so later changes to the caller's list do not alter the stored samples.
    m_pointTemps = array;
    m_diagramWidget->setPointTempList(m_pointTemps);
    qDebug() << "profile samples:" << m_pointTemps.size();
}

void ImageChart::fillInfo(Section &s, const QString &name, float tMin, float tMax, float tAvg)
{
    s.object->setText(name + QLatin1Char(':'));
    // The arguments arrive as low, high, average but the labels stand as high, low, average: 10,
    // 35 and 20 are written as 35, 10 and 20.
    const float values[3] = {tMax, tMin, tAvg};
    for (int i = 0; i < 3; ++i)
        s.values[i]->setText(CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, values[i]));
}

// Stores the points and limits before calling histogramGenerate(), which takes no arguments and
// reads them from the members.
void ImageChart::onHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList)
{
    m_histogramPoints = pointList;
    fillInfo(m_histogram, name, tMin, tMax, tAvg);
    m_histogramMax = tMax;
    m_histogramMin = tMin;
    histogramGenerate();
}

void ImageChart::histogramGenerate()
{
    // The returned value goes to setHistogramData() at the end, after range, precision and unit
    // have been set. An empty point list is passed on as it is.
    const int count = m_histogramWidget->addBarSeries();
    m_histogramWidget->setTempRange(m_histogramMin, m_histogramMax);
    m_histogramWidget->setAxisYPrecision(m_precision);
    m_histogramWidget->setPercentPrecision(m_precision);
    m_histogramWidget->setUnitType(m_unit);
    m_histogramWidget->setHistogramData(count, m_histogramPoints);
}

void ImageChart::onDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList)
{
    m_diagramPoints = pointList;
    fillInfo(m_diagram, name, tMin, tMax, tAvg);
    m_diagramMax = tMax;
    m_diagramMin = tMin;
    diagramGenerate();
}

void ImageChart::diagramGenerate()
{
    const int n = m_diagramPoints.size();
    // Without points n - 1 would be -1 and wrap to a huge unsigned axis end, so the chart is left
    // untouched.
    if (n == 0)
        return;
    m_diagramWidget->setProfileMode(true);
    m_diagramWidget->setChartMode(1);
    // One tick per sample at whole positions: 5 points give an axis from 0 to 4 with 5 ticks, one
    // step apart.
    m_diagramWidget->setAxisXRange(1, 0, quint64(n - 1));
    m_diagramWidget->setAxisXTickCount(n);
    m_diagramWidget->setAxisYTemperUnit(m_unit);
    m_diagramWidget->setDiagramSeries(m_seriesIndex, m_unit, m_diagramMax, m_diagramMin, m_diagramPoints);
}

// Only stores the values. setTableItem() turns them into limits when it fills the rows, so this
// has to be called before it. The maximum comes first, unlike in the chart methods.
void ImageChart::setTempRange(float tMax, float tMin, QString model)
{
    m_rangeMax = tMax;
    m_rangeMin = tMin;
    m_model = model;
}

// Compares in Celsius and leaves the conversion to the formatter, so the limits must be Celsius
// too. With an upper limit of 150 a value of 160 shows ">" and the formatted 150, while exactly
// 150 shows without a sign.
QString ImageChart::cellText(float celsius, float upper, float lower) const
{
    if (m_edition != 17) {
        if (celsius > upper)
            return QStringLiteral(">") + CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, upper);
        if (celsius < lower)
            return QStringLiteral("<") + CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, lower);
    }
    return CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, celsius);
}

void ImageChart::setTableItem(QMap<qint64, Analyser_T> &analyse_map)
{
    // Deletes the items but keeps the rows and the header texts; the row count is set separately
    // below.
    m_table->clearContents();
    // No objects, no rows: rows without values read as objects without temperatures.
    if (analyse_map.isEmpty()) {
        m_table->setRowCount(0);
        return;
    }
    // The camera model decides which mode the limits are calculated with; they are worked out once
    // and hold for the whole table.
    const int mode = CommonFunction::isModuleProduct(m_model) ? 1 : 0;
    const float upper = CommonFunction::getRangeUpperLimit(m_rangeMax, mode);
    const float lower = CommonFunction::getRangeLowerLimit(m_rangeMin, mode);
    m_table->setRowCount(analyse_map.size());
    int row = 0;
    for (auto it = analyse_map.cbegin(); it != analyse_map.cend(); ++it, ++row) {
        const Analyser_T &rec = it.value();
        // Record temperatures are in tenths of a degree, so 365 becomes 36.5. The first column
        // counts the rows from 1 and is not the object's id.
        const QString texts[5] = {QString::number(row + 1), rec.name, cellText(rec.max_temp / 10.0f, upper, lower),
                                  cellText(rec.min_temp / 10.0f, upper, lower),
                                  cellText(rec.avg_temp / 10.0f, upper, lower)};
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item, so nothing has to delete it here.
            m_table->setItem(row, column, item);
        }
    }
}

void ImageChart::onCellEntered(int row, int column)
{
    // Only names get a tooltip, as their column is just 60 pixels wide and may cut them short.
    if (column != 1)
        return;
    // item() returns null for a cell that was never filled.
    if (QTableWidgetItem *item = m_table->item(row, column))
        item->setToolTip(item->text());
}

// Switches the inner frame and the fixed height together: hiding the content alone would leave an
// empty frame of full height.
void ImageChart::toggle(Section &s, bool &collapsed)
{
    if (collapsed) {
        s.inner->show();
        s.frame->setFixedHeight(s.height);
        collapsed = false;
    } else {
        s.inner->hide();
        s.frame->setFixedHeight(kCollapsedHeight);
        collapsed = true;
    }
    // setChecked() does not emit clicked, so this cannot call the slot again.
    s.hide->setChecked(collapsed);
}

// Expands the section whether it is being shown or hidden, so a section collapsed by the user
// comes back open the next time it is shown.
void ImageChart::expand(Section &s, bool &collapsed, bool show)
{
    collapsed = false;
    s.inner->show();
    s.frame->setFixedHeight(s.height);
    s.hide->setChecked(false);
    s.frame->setVisible(show);
}

// Runs on a click of the section's button; the frame itself stays visible, only its content folds
// away.
void ImageChart::onHideHistogram()
{
    toggle(m_histogram, m_histogramCollapsed);
}

void ImageChart::onHideDiagram()
{
    toggle(m_diagram, m_diagramCollapsed);
}

void ImageChart::onHideObjectData()
{
    toggle(m_objectData, m_objectDataCollapsed);
}

void ImageChart::showHistogram(bool show)
{
    expand(m_histogram, m_histogramCollapsed, show);
}

void ImageChart::showDiagram(bool show)
{
    expand(m_diagram, m_diagramCollapsed, show);
}

// Passing false hides the whole section including its title bar, and also clears the collapsed
// flag.
void ImageChart::showObjectData(bool show)
{
    expand(m_objectData, m_objectDataCollapsed, show);
}
