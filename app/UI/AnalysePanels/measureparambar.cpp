/*
 * Shows four temperatures of a measurement record as rows of caption, value and unit. The record
 * stays in degrees Celsius in m_temps and becomes text in valueText when a row is written, so a
 * change of unit or precision redraws from the stored record. m_cleared and empty value labels
 * both stand for "nothing measured" and have to change together. setMeasureRange stores bounds
 * without redrawing, so it belongs before the setMeasureTemp call whose values it should mark.
 */
#include "UI/AnalysePanels/measureparambar.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/panelbar.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/uiresources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The values index the label arrays, the caption IDs, the name table in buildForm and, for the
// first three, the grid rows. Reordering them means reordering those tables too.
enum Row { Maximum, Minimum, Average, Centre };

const char *const kMeasureCaptionIds[] = {"MEASURE_PARAM_MAX_TEMPER", "MEASURE_PARAM_MIN_TEMPER",
                                   "MEASURE_PARAM_AVG_TEMPER", "MEASURE_PARAM_CENTER_TEMPER"};

float storedValue(const IMAGE_MEASURE_TEMP_PARAM &temps, int row)
{
    switch (row) {
    case Maximum:
        return temps.max_temp;
    case Minimum:
        return temps.min_temp;
    case Average:
        return temps.avg_temp;
    default:
        return temps.center_temp;
    }
}

} // namespace

// buildForm comes first because updateWidgetsText and setTemperUnit both write to labels it
// creates.
MeasureParamBar::MeasureParamBar(QWidget *parent) : QFrame(parent)
{
    buildForm();
    updateWidgetsText();

    const TableCommonSetting settings;
    // A setting that does not convert to a number gives 0, the code of Celsius. The value labels
    // are still empty here, so no unit symbol appears yet.
    setTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    // Nothing is measured yet: the rows stay empty until the first temperatures.
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    // Without this, a precision change before the first measurement would print the default record
    // as if it had been measured.
    m_cleared = true;

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &MeasureParamBar::updateWidgetsText);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &MeasureParamBar::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &MeasureParamBar::onUpdatePrecisionUnit);
}

void MeasureParamBar::buildForm()
{
    setObjectName(QStringLiteral("MeasureParamBar"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    // The fixed vertical policy holds the bar at its size hint in a layout, so hiding the function
    // frame shrinks the bar to its title row.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(251, 125);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PanelBarTitle title = addPanelBarTitle(this, outer, "mpb", QSize(170, 20));
    m_labelTitle = title.label;
    // setFittedText measures against the label's current width. Fixing it here makes that width
    // valid for the updateWidgetsText call in the constructor, before a layout has run.
    m_labelTitle->setFixedWidth(180);

    auto *function = new QFrame(this);
    function->setObjectName(QStringLiteral("mpb_FunctionFrame"));
    auto *rows = new QVBoxLayout(function);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(0);
    rows->setContentsMargins(0, 5, 0, 5);
    outer->addWidget(function);
    m_fold = new PanelBarFold(title.fold, function);

    auto *grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(2);
    grid->setContentsMargins(3, 0, 3, 2);
    rows->addLayout(grid);
    auto *centre = new QWidget(function);
    centre->setObjectName(QStringLiteral("mpb_centerTemperWidget"));
    auto *centreLayout = new QHBoxLayout(centre);
    centreLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    centreLayout->setSpacing(2);
    centreLayout->setContentsMargins(3, 0, 3, 0);
    rows->addWidget(centre);

    const char *const names[4][3] = {
        {"mpb_labelMaxTemper", "mpb_labelMaxTemperValue", "mpb_labelCentigrade"},
        {"mpb_labelMinTemper", "mpb_labelMinTemperValue", "mpb_labelCentigrade2"},
        {"mpb_labelAvgTemper", "mpb_labelAvgTemperValue", "mpb_labelCentigrade3"},
        {"mpb_labelCenterTemper", "mpb_labelCenterTemperValue", "mpb_labelCentigrade4"},
    };
    for (int row = Maximum; row <= Centre; ++row) {
        QWidget *parent = row == Centre ? centre : function;
        m_captions[row] = namedWidget<QLabel>(parent, names[row][0]);
        m_values[row] = namedWidget<QLabel>(parent, names[row][1]);
        m_units[row] = namedWidget<QLabel>(parent, names[row][2]);
        if (row == Centre) {
            centreLayout->addWidget(m_captions[row]);
            centreLayout->addSpacerItem(
                new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
            centreLayout->addWidget(m_values[row]);
            centreLayout->addWidget(m_units[row]);
        } else {
            m_values[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(m_captions[row], row, 0);
            grid->addItem(new QSpacerItem(136, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 1);
            grid->addWidget(m_values[row], row, 2);
            grid->addWidget(m_units[row], row, 3);
        }
    }
}

bool MeasureParamBar::isFolded() const
{
    return !m_fold->isExpanded();
}

bool MeasureParamBar::marksOutOfRange(int edition)
{
    return edition != 17;
}

// The comparison is made in Celsius before conversion, so the mark does not depend on the shown
// unit. With an upper bound of 150.7, a value of 152 gives ">" and the text of 150.7; a value
// equal to the bound is printed without a mark.
QString MeasureParamBar::valueText(float celsius, float upper, float lower, int unit, int precision,
                                   bool mark)
{
    if (mark && celsius > upper)
        return QStringLiteral(">") + CommonFunction::formatTemperature(unit, precision, upper);
    if (mark && celsius < lower)
        return QStringLiteral("<") + CommonFunction::formatTemperature(unit, precision, lower);
    return CommonFunction::formatTemperature(unit, precision, celsius);
}

void MeasureParamBar::showValue(QLabel *label, float celsius)
{
    label->setText(valueText(celsius, m_upper, m_lower, m_tempUnit, m_precision,
                             marksOutOfRange(ConfigInfo::getVersionType())));
    // Has to follow setText, because showUnits decides by whether the value label is empty.
    showUnits();
}

// A row without a value shows no unit either.
void MeasureParamBar::showUnits()
{
    const QString symbol = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(m_tempUnit)));
    for (int row = Maximum; row <= Centre; ++row)
        m_units[row]->setText(m_values[row]->text().isEmpty() ? QString() : symbol);
}

void MeasureParamBar::setMeasureTemp(const IMAGE_MEASURE_TEMP_PARAM &temps)
{
    // Keeps a copy, from which later unit and precision changes redraw the rows.
    m_temps = temps;
    m_cleared = false;
    for (int row = Maximum; row <= Centre; ++row)
        showValue(m_values[row], storedValue(m_temps, row));
}

// Until the first call both bounds are 0, so a marking edition would show 25 degrees as above a
// bound of 0.
void MeasureParamBar::setMeasureRange(float maximum, float minimum, int mode)
{
    m_upper = CommonFunction::getRangeUpperLimit(maximum, mode);
    m_lower = CommonFunction::getRangeLowerLimit(minimum, mode);
}

void MeasureParamBar::clearTemps()
{
    // Forgotten, so that a precision change cannot bring the last image's values back.
    m_temps = IMAGE_MEASURE_TEMP_PARAM();
    m_cleared = true;
    for (QLabel *value : m_values)
        value->clear();
    // Runs after the labels are emptied, so that the unit symbols disappear with the values.
    showUnits();
}

// Changes the unit code and the symbols; the numbers already on show are rewritten by
// onUpdateTemperUnit.
void MeasureParamBar::setTemperUnit(int unit)
{
    m_tempUnit = unit;
    showUnits();
}

void MeasureParamBar::onUpdateTemperUnit(int index)
{
    setTemperUnit(index);
    for (int row = Maximum; row <= Centre; ++row) {
        // Rows emptied by clearTemps are skipped, so a unit change does not fill them from the
        // default record.
        if (!m_values[row]->text().isEmpty())
            showValue(m_values[row], storedValue(m_temps, row));
    }
}

void MeasureParamBar::onUpdatePrecisionUnit(int index)
{
    if (index == m_precision)
        return;
    m_precision = index;
    if (!m_cleared)
        setMeasureTemp(m_temps);
}

void MeasureParamBar::updateWidgetsText()
{
    // The title's width is fixed: a long title takes a smaller font before it is cut.
    setFittedText(m_labelTitle, uiText(QStringLiteral("MEASURE_PARAM_BAR_TITLE")), 11);
    for (int row = Maximum; row <= Centre; ++row) {
        const QString text = uiText(QLatin1String(kMeasureCaptionIds[row]));
        m_captions[row]->setText(text);
        m_captions[row]->setToolTip(text);
    }
}
