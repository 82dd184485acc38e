#include "UI/AnalysePanels/infraredparambar.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/emission.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/numbers.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/emissivitylists.h"
#include "UI/AnalysePanels/panelpictures.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/uiresources.h"
#include "UI/Common/wholetext.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

using EmissivityLists::kMaterialCount;
const int kDefaultEmissEntry = 97; // 0.98

// Atmospheric temperature of a record that gives none.
const int kNoAtmosTemp = -1;

QLabel *fixedLabel(const char *name, int width, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedWidth(width);
    return label;
}

QLabel *unitLabel(const char *name, const QString &text, int pointSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

QLineEdit *entryEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QFrame *rowFrame(const char *name, QWidget *parent, QHBoxLayout *&layout)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    layout = new QHBoxLayout(frame);
    // Narrow enough for the emissivity row (its caption of at least 100 px, the 120 px list)
    // beside the panel's scroll bar.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    return frame;
}


// Refills an edit that shows something.
template <typename Show> void refillIfShown(QLineEdit *edit, Show show)
{
    if (!edit->text().isEmpty())
        show();
}

} // namespace

InfraredParamBar::InfraredParamBar(QWidget *parent) : QFrame(parent)
{
    initPanelPictures();
    buildForm();

    updateWidgetsText();
    m_btnFold->setChecked(false);
    m_radioNorm->setEnabled(false);
    m_radioCustom->setEnabled(false);
    m_comboMaterial->setEnabled(false);
    m_comboEmiss->setEnabled(false);
    for (QLineEdit *edit : {m_editDistance, m_editReflect, m_editHumidity, m_editAtmos, m_editOptics})
        edit->setEnabled(false);
    m_rowAtmos->hide();
    m_rowOptics->hide();
    for (QFrame *row : {m_rowDistance, m_rowReflect, m_rowHumidity, m_rowAtmos, m_rowOptics})
        setRowActive(row, false);

    EmissivityLists::fillValues(m_comboEmiss);
    EmissivityLists::fillMaterials(m_comboMaterial);
    // The list's tool tip always names the chosen material, from the start.
    m_comboMaterial->setToolTip(m_comboMaterial->currentText());
    m_radioCustom->setChecked(true);
    m_comboMaterial->hide();
    m_comboEmiss->setCurrentIndex(kDefaultEmissEntry);

    const TableCommonSetting settings;
    onUpdateTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    onUpdateDistanceUnit(settings.getSettingValue(QStringLiteral("distance_unit")).toInt());
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();

    m_editHumidity->setValidator(new QIntValidator(0, 100, m_editHumidity));
    m_editHumidity->setPlaceholderText(QStringLiteral("0-100"));
    m_editOptics->setPlaceholderText(QStringLiteral("0-100"));
    setRadioStyle(false);

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &InfraredParamBar::updateWidgetsText);
    connect(m_btnFold, &QPushButton::clicked, this, &InfraredParamBar::onFoldClicked);
    connect(m_radioNorm, &QRadioButton::clicked, this, &InfraredParamBar::onEmissNormalChecked);
    connect(m_radioCustom, &QRadioButton::clicked, this, &InfraredParamBar::onEmissDefineChecked);
    connect(m_editDistance, &QLineEdit::editingFinished, this, &InfraredParamBar::onDistanceChange);
    connect(m_editReflect, &QLineEdit::editingFinished, this, &InfraredParamBar::onReflectTempChange);
    connect(m_editHumidity, &QLineEdit::editingFinished, this, &InfraredParamBar::onHumidityChange);
    connect(m_editAtmos, &QLineEdit::editingFinished, this, &InfraredParamBar::onAtmosTransmissivityChange);
    connect(m_editOptics, &QLineEdit::editingFinished, this, &InfraredParamBar::onLightTransmissivityChange);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &InfraredParamBar::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateDistanceUnit, this,
            &InfraredParamBar::onUpdateDistanceUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &InfraredParamBar::onUpdatePrecisionUnit);
    // The material list's tool tip always names the chosen material.
    connect(m_comboMaterial, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_comboMaterial->setToolTip(m_comboMaterial->currentText()); });
}

InfraredParamBar::~InfraredParamBar()
{
    // A focused edit finishes while the base class tears the children down.
    for (QLineEdit *edit : {m_editDistance, m_editReflect, m_editHumidity, m_editAtmos, m_editOptics})
        edit->disconnect(this);
}

void InfraredParamBar::buildForm()
{
    setObjectName(QStringLiteral("InfraredParamBar"));
    resize(358, 199);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *title = new QFrame(this);
    title->setObjectName(QStringLiteral("irpb_TitleFrame"));
    title->setFixedHeight(24);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(8, 0, 4, 0);
    titleLayout->setSpacing(0);
    m_labelTitle = new QLabel(title);
    m_labelTitle->setObjectName(QStringLiteral("irpb_labelTitle"));
    m_btnFold = new QPushButton(title);
    m_btnFold->setObjectName(QStringLiteral("btnFold"));
    m_btnFold->setCheckable(true);
    m_btnFold->setFixedWidth(25);
    setFoldTip(m_btnFold);
    titleLayout->addWidget(m_labelTitle);
    titleLayout->addStretch();
    titleLayout->addWidget(m_btnFold);
    outer->addWidget(title);

    m_functionFrame = new QFrame(this);
    m_functionFrame->setObjectName(QStringLiteral("irpb_FunctionFrame"));
    auto *rows = new QVBoxLayout(m_functionFrame);
    rows->setContentsMargins(1, 2, 1, 4);
    rows->setSpacing(2);
    outer->addWidget(m_functionFrame);

    QHBoxLayout *row = nullptr;
    QFrame *typeRow = rowFrame("irpb_EmissivityTypeFrame", m_functionFrame, row);
    m_labelEmissType = fixedLabel("irpb_labelEmissivityType", 65, typeRow);
    m_radioNorm = new QRadioButton(typeRow);
    m_radioNorm->setObjectName(QStringLiteral("radio_norm"));
    m_radioNorm->setMaximumWidth(90);
    m_radioCustom = new QRadioButton(typeRow);
    m_radioCustom->setObjectName(QStringLiteral("radio_custom"));
    m_radioCustom->setMaximumWidth(90);
    row->addWidget(m_labelEmissType);
    row->addWidget(m_radioNorm);
    row->addWidget(m_radioCustom);
    row->addStretch();
    rows->addWidget(typeRow);
    m_typeRow = row;
    // The row takes the bar's width rather than setting it: fitTypeRow() stacks the choices
    // where one line does not fit, also when the bar narrows (a scroll bar shows).
    typeRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QFrame *emissRow = rowFrame("irpb_EmissivityFrame", m_functionFrame, row);
    m_labelEmiss = fixedLabel("irpb_labelEmissivity", 100, emissRow);
    m_comboMaterial = new CustomComboBox(emissRow);
    m_comboMaterial->setObjectName(QStringLiteral("irpb_comboBoxEmissivityType"));
    m_comboMaterial->setFixedSize(120, 20);
    m_comboEmiss = new CustomComboBox(emissRow);
    m_comboEmiss->setObjectName(QStringLiteral("irpb_comboBoxEmissivity"));
    m_comboEmiss->setFixedSize(120, 20);
    row->addWidget(m_labelEmiss);
    row->addStretch();
    row->addWidget(m_comboMaterial);
    row->addWidget(m_comboEmiss);
    rows->addWidget(emissRow);

    const auto editRow = [&](const char *frameName, const char *labelName, int labelWidth,
                             const char *editName, int maxLength, QLabel *unit, QFrame *&frame,
                             QLabel *&label, QLineEdit *&edit) {
        frame = rowFrame(frameName, m_functionFrame, row);
        label = fixedLabel(labelName, labelWidth, frame);
        edit = entryEdit(editName, maxLength, frame);
        unit->setParent(frame);
        row->addWidget(label);
        row->addWidget(edit);
        row->addWidget(unit);
        rows->addWidget(frame);
    };
    m_labelMeter = unitLabel("irpb_labelMeter", QStringLiteral("m"), 12, this);
    editRow("irpb_FullImageDistanceFrame", "irpb_labelFullImageDistance", 100, "irpb_editFullImageDistance",
            7, m_labelMeter, m_rowDistance, m_labelDistance, m_editDistance);
    m_labelReflectUnit = unitLabel("irpb_labelCentigrade2", QString(), 9, this);
    editRow("irpb_ReflectTemperFrame", "irpb_labelReflectTemper", 100, "irpb_editReflectTemper", 7,
            m_labelReflectUnit, m_rowReflect, m_labelReflect, m_editReflect);
    editRow("irpb_RelativeHumidityFrame", "irpb_labelRelativeHumidity", 120, "irpb_editRelativeHumidity", 7,
            unitLabel("irpb_labelMeterPercentage", QStringLiteral("%"), 12, this), m_rowHumidity,
            m_labelHumidity, m_editHumidity);
    m_labelAtmosUnit = unitLabel("irpb_labelCentigrade3", QString(), 12, this);
    editRow("irpb_AtmosTransmissivityFrame", "irpb_labelAtmosTransmissivity", 120,
            "irpb_editAtmosTransmissivity", 0, m_labelAtmosUnit, m_rowAtmos, m_labelAtmos, m_editAtmos);
    editRow("irpb_LightTransmissivityFrame", "irpb_labelLightTransmissivity", 120,
            "irpb_editLightTransmissivity", 0,
            unitLabel("irpb_labelMeterPercentage2", QStringLiteral("%"), 12, this), m_rowOptics,
            m_labelOptics, m_editOptics);
    rows->addStretch();
}

// --- Showing values ---

double InfraredParamBar::distanceScale() const
{
    return CommonFunction::getParamStoreScale(QStringLiteral("distance"), m_model);
}

void InfraredParamBar::showDistance()
{
    const float metres = static_cast<float>(m_param.distance / distanceScale());
    m_editDistance->setText(CommonFunction::formatDistance(m_distanceUnit, m_precision, metres));
}

void InfraredParamBar::showReflectTemp()
{
    m_editReflect->setText(CommonFunction::formatTemperature(
        m_tempUnit, m_precision, static_cast<float>(m_param.reflect_temp / 10.0)));
}

void InfraredParamBar::showAtmosTemp()
{
    // Shown with its tenth; a record without one leaves the edit empty.
    const int tenths = m_param.atmospheric_transmittance;
    // A record without one shows "-", as the reports do, rather than an empty field.
    m_editAtmos->setPlaceholderText(tenths == kNoAtmosTemp ? QStringLiteral("-") : QString());
    if (tenths == kNoAtmosTemp) {
        m_editAtmos->clear();
        return;
    }
    m_editAtmos->setText(
        CommonFunction::formatTemperature(m_tempUnit, m_precision, static_cast<float>(tenths / 10.0)));
}

void InfraredParamBar::showHumidity()
{
    m_editHumidity->setText(QString::number(m_param.humidity));
}

void InfraredParamBar::showOptics()
{
    // Without a value the field shows "-": the range hint "0-100" would read as the value.
    if (m_param.optical_transmittance > 0) {
        m_editOptics->setPlaceholderText(QStringLiteral("0-100"));
        m_editOptics->setText(QString::number(m_param.optical_transmittance));
    } else {
        m_editOptics->setPlaceholderText(QStringLiteral("-"));
        m_editOptics->clear();
    }
}

void InfraredParamBar::setMeasureParam(const IMAGE_MEASURE_PARAM &param, const QString &model)
{
    connectLists(false);
    m_model = model;
    m_param = param;
    showParam();
    connectLists(true);
}

void InfraredParamBar::setAnalyserMeasureParam(const QString &model, const IMAGE_MEASURE_PARAM &param,
                                               const SecondaryMeasureParam &secondary)
{
    connectLists(false);
    m_model = model;
    m_param = param;
    m_param.emiss_type = secondary.emiss_type;
    m_param.emiss = secondary.emiss;
    m_param.distance = secondary.distance;
    m_param.humidity = secondary.humidity;
    m_param.reflect_temp = secondary.reflect_temp;
    showParam();
    connectLists(true);
}

void InfraredParamBar::showParam()
{
    if (m_param.emiss_type != 0) {
        m_radioNorm->setChecked(true);
        m_comboEmiss->hide();
        m_comboMaterial->show();
        const int entry =
            m_param.emiss_type >= 1 && m_param.emiss_type <= kMaterialCount ? m_param.emiss_type - 1 : -1;
        m_comboMaterial->setCurrentIndex(entry);
        m_comboMaterial->setToolTip(m_comboMaterial->currentText());
    } else {
        m_radioCustom->setChecked(true);
        m_comboEmiss->show();
        m_comboMaterial->hide();
        m_comboEmiss->setCurrentIndex(m_param.emiss >= 1 && m_param.emiss <= 100 ? m_param.emiss - 1 : -1);
    }
    showDistance();
    showReflectTemp();
    showHumidity();
    showAtmosTemp();
    showOptics();
    if (!m_model.isEmpty())
        setEditAtmosTransmissivity(
            CommonFunction::getParamEditMask(CommonFunction::getProductModelType(m_model)));
}

void InfraredParamBar::connectLists(bool connected)
{
    disconnect(m_emissConnection);
    disconnect(m_emissTypeConnection);
    if (!connected)
        return;
    m_emissConnection = connect(m_comboEmiss, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                &InfraredParamBar::onEmissChange);
    m_emissTypeConnection = connect(m_comboMaterial, QOverload<int>::of(&QComboBox::currentIndexChanged),
                                    this, &InfraredParamBar::onEmissTypeChange);
}

void InfraredParamBar::resetParams()
{
    connectLists(false);
    m_comboMaterial->hide();
    m_comboEmiss->show();
    m_comboEmiss->setCurrentIndex(kDefaultEmissEntry);
    m_editDistance->clear();
    m_editReflect->clear();
    m_editHumidity->clear();
    m_radioNorm->setEnabled(false);
    m_radioCustom->setEnabled(false);
    m_radioCustom->setChecked(true);
    m_comboMaterial->setEnabled(false);
    m_comboEmiss->setEnabled(false);
    for (QLineEdit *edit : {m_editDistance, m_editReflect, m_editHumidity, m_editAtmos, m_editOptics})
        edit->setEnabled(false);
    m_rowAtmos->hide();
    m_rowOptics->hide();
}

// --- Enabling ---

void InfraredParamBar::setRowActive(QFrame *row, bool active)
{
    // A style sheet set again restyles the whole row, unchanged or not.
    static const char *const shown = "rowActiveShown";
    const QVariant was = row->property(shown);
    if (was.isValid() && was.toBool() == active)
        return;
    row->setProperty(shown, active);
    const QString name = row->objectName();
    if (active) {
        row->setStyleSheet(QStringLiteral("QFrame#%1{background-color:rgba(51,51,51,1);border: 1px solid "
                                          "rgba(153,153,153,1);}")
                               .arg(name));
    } else {
        row->setStyleSheet(
            QStringLiteral("QFrame#%1{background-color: transparent;border: none;}").arg(name));
    }
}

void InfraredParamBar::setRadioStyle(bool enabled)
{
    const QString folder = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
        ? QStringLiteral(":/image_sardel/public/")
        : QStringLiteral(":/image/public/");
    const QString picture =
        enabled ? QStringLiteral("radio-button_s.png") : QStringLiteral("radio-button_d.png");
    const QString style =
        QStringLiteral("QRadioButton::indicator:checked{border-image: url(%1%2);}").arg(folder, picture);
    if (style == m_radioStyle)
        return;
    m_radioStyle = style;
    m_radioNorm->setStyleSheet(style);
    m_radioCustom->setStyleSheet(style);
}

void InfraredParamBar::setParamEnabled(bool enabled, int mask)
{
    m_enabled = enabled;
    m_radioNorm->setEnabled(enabled);
    m_radioCustom->setEnabled(enabled);
    setRadioStyle(enabled);
    m_comboMaterial->setEnabled(enabled);
    m_comboEmiss->setEnabled(enabled);
    if (enabled) {
        for (QLineEdit *edit : {m_editDistance, m_editReflect, m_editHumidity})
            edit->setEnabled(true);
        for (QFrame *row : {m_rowDistance, m_rowReflect, m_rowHumidity})
            setRowActive(row, true);
        setEditAtmosTransmissivity(mask);
        return;
    }
    for (QLineEdit *edit : {m_editDistance, m_editReflect, m_editHumidity, m_editAtmos, m_editOptics})
        edit->setEnabled(false);
    for (QFrame *row : {m_rowDistance, m_rowReflect, m_rowHumidity, m_rowAtmos, m_rowOptics})
        setRowActive(row, false);
}

void InfraredParamBar::setEditAtmosTransmissivity(int mask)
{
    const auto apply = [this](QFrame *row, QLineEdit *edit, bool hidden, bool readOnly) {
        row->setVisible(!hidden);
        if (hidden)
            return;
        const bool editable = !readOnly && m_enabled;
        edit->setEnabled(editable);
        setRowActive(row, editable);
    };
    apply(m_rowAtmos, m_editAtmos, mask & 0x2, mask & 0x1);
    apply(m_rowOptics, m_editOptics, mask & 0x8, mask & 0x4);
}

void InfraredParamBar::setDistanceEnabled(bool enabled)
{
    m_comboEmiss->setEnabled(enabled);
    m_editDistance->setEnabled(enabled);
    setRowActive(m_rowDistance, enabled);
}

void InfraredParamBar::hideImageOnlyFields()
{
    m_labelEmissType->hide();
    m_radioNorm->hide();
    m_radioCustom->hide();
}

// --- Emissivity ---

void InfraredParamBar::emitEmissivity()
{
    emit sglVideoEmissChanged(m_param.emiss);
    emitParam();
}

void InfraredParamBar::emitParam()
{
    emit sglMeasureParamChange(QVariant::fromValue(m_param));
}

void InfraredParamBar::onEmissNormalChecked()
{
    const int index = Emission::instance()->getIndex(static_cast<float>(m_param.emiss / 100.0));
    if (index < 0) {
        m_comboMaterial->setCurrentIndex(0);
        m_param.emiss = 96;
    } else {
        m_comboMaterial->setCurrentIndex(index);
    }
    m_param.emiss_type = m_comboMaterial->currentIndex() + 1;
    m_comboEmiss->hide();
    m_comboMaterial->show();
    emitEmissivity();
}

void InfraredParamBar::onEmissDefineChecked()
{
    if (m_param.emiss_type >= 1 && m_param.emiss_type <= kMaterialCount) {
        const float emissivity = Emission::instance()->getEmissivity(m_param.emiss_type - 1);
        m_param.emiss = Numbers::truncSaturating((emissivity + 0.0045) * 100);
    }
    m_comboEmiss->setCurrentIndex(m_param.emiss - 1);
    m_comboEmiss->show();
    m_comboMaterial->hide();
    m_param.emiss_type = 0;
    emitEmissivity();
}

void InfraredParamBar::onEmissChange(int index)
{
    if (index < 0)
        return;
    m_param.emiss_type = 0;
    m_param.emiss = index + 1;
    emitEmissivity();
}

void InfraredParamBar::onEmissTypeChange(int index)
{
    if (index < 0)
        return;
    m_comboMaterial->setToolTip(m_comboMaterial->currentText());
    m_param.emiss_type = index + 1;
    m_param.emiss = EmissivityLists::materialHundredths(index);
    emitEmissivity();
}

// --- Entries ---

void InfraredParamBar::onDistanceChange()
{
    // Passing through the edit changes nothing; only typed text is read.
    if (!m_editDistance->isModified())
        return;
    m_editDistance->setModified(false);
    const ParamEntry::Distance entry =
        ParamEntry::readDistance(m_editDistance->text(), m_distanceUnit, distanceScale());
    if (entry.result == ParamEntry::Result::Unreadable) {
        showDistance();
        return;
    }
    if (entry.result == ParamEntry::Result::Accepted)
        m_param.distance = entry.stored;
    else
        showDistance();
    emitParam();
    emit sglVideoDistanceChanged(m_param.distance);
}

void InfraredParamBar::takeTemperature(QLineEdit *edit, int &field, void (InfraredParamBar::*show)())
{
    if (!edit->isModified())
        return;
    edit->setModified(false);
    const ParamEntry::Temperature entry = ParamEntry::readTemperature(edit->text(), m_tempUnit);
    if (entry.result == ParamEntry::Result::Accepted)
        field = entry.celsiusTenths;
    else
        (this->*show)();
    // A rejected number still sends the unchanged record; text that is no number sends nothing.
    if (entry.result != ParamEntry::Result::Unreadable)
        emitParam();
}

void InfraredParamBar::onReflectTempChange()
{
    takeTemperature(m_editReflect, m_param.reflect_temp, &InfraredParamBar::showReflectTemp);
}

void InfraredParamBar::onAtmosTransmissivityChange()
{
    takeTemperature(m_editAtmos, m_param.atmospheric_transmittance, &InfraredParamBar::showAtmosTemp);
}

void InfraredParamBar::takePercent(QLineEdit *edit, int &field, int lowest, void (InfraredParamBar::*show)())
{
    if (!edit->isModified())
        return;
    edit->setModified(false);
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    if (!ok || value < lowest || value > 100) {
        (this->*show)();
        return;
    }
    if (value == field)
        return;
    field = value;
    emitParam();
}

void InfraredParamBar::onHumidityChange()
{
    takePercent(m_editHumidity, m_param.humidity, 0, &InfraredParamBar::showHumidity);
}

void InfraredParamBar::onLightTransmissivityChange()
{
    takePercent(m_editOptics, m_param.optical_transmittance, 1, &InfraredParamBar::showOptics);
}

// --- Units and texts ---

void InfraredParamBar::onUpdateTemperUnit(int index)
{
    m_tempUnit = index;
    m_editReflect->setPlaceholderText(ParamEntry::temperaturePlaceholder(index));
    const QString symbol = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(index)));
    m_labelReflectUnit->setText(symbol);
    m_labelAtmosUnit->setText(symbol);
    refillIfShown(m_editReflect, [this] { showReflectTemp(); });
    refillIfShown(m_editAtmos, [this] { showAtmosTemp(); });
}

void InfraredParamBar::onUpdateDistanceUnit(int index)
{
    m_distanceUnit = index;
    m_editDistance->setPlaceholderText(ParamEntry::distancePlaceholder(index));
    m_labelMeter->setText(ParamEntry::distanceUnitSymbol(index));
    refillIfShown(m_editDistance, [this] { showDistance(); });
}

void InfraredParamBar::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    refillIfShown(m_editDistance, [this] { showDistance(); });
    refillIfShown(m_editReflect, [this] { showReflectTemp(); });
    refillIfShown(m_editAtmos, [this] { showAtmosTemp(); });
}

void InfraredParamBar::updateWidgetsText()
{
    const QString title = uiText(QStringLiteral("INFRARED_PARAM_BAR_TITLE"));
    m_labelTitle->setText(title);
    m_labelTitle->setToolTip(title);
    // The captions are shown whole: on two lines where their width is too small.
    for (QRadioButton *radio : {m_radioNorm, m_radioCustom})
        showWholeText(radio, uiText(radio == m_radioNorm ? QStringLiteral("VIDEO_ANALYSE_TYPE_STANDARD")
                                                         : QStringLiteral("VIDEO_ANALYSE_TYPE_CUSTOM")));
    showWrappedText(m_labelDistance, uiText(QStringLiteral("INFRARED_PARAM_FULL_DISTANCE")));
    showWrappedText(m_labelEmiss, uiText(QStringLiteral("INFRARED_PARAM_BAR_EMISSIVITY")));
    showWrappedText(m_labelReflect, uiText(QStringLiteral("INFRARED_PARAM_REFLECT_TEMPER")));
    showWrappedText(m_labelHumidity, uiText(QStringLiteral("INFRARED_PARAM_RELATIVE_HUMIDITY")));
    showWrappedText(m_labelAtmos, uiText(QStringLiteral("INFRARED_PARAM_ATMOS_TRANSMISSIVITY")));
    showWrappedText(m_labelOptics, uiText(QStringLiteral("INFRARED_PARAM_LIGHT_TRANSMISSIVITY")));
    showWrappedText(m_labelEmissType, uiText(QStringLiteral("IMAGE_PARAM_EMISS_TYPE")));
    EmissivityLists::translateMaterials(m_comboMaterial);
    m_comboMaterial->setToolTip(m_comboMaterial->currentText());
    fitTypeRow();
}

void InfraredParamBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitTypeRow();
}

void InfraredParamBar::fitTypeRow()
{
    if (!m_typeRow)
        return;
    const QMargins row = m_typeRow->contentsMargins();
    const QMargins rows = m_functionFrame->layout()->contentsMargins();
    const int need = row.left() + row.right() + rows.left() + rows.right() + 2 * m_typeRow->spacing()
                     + m_labelEmissType->minimumWidth() + m_radioNorm->minimumWidth()
                     + m_radioCustom->minimumWidth() + 2 * frameWidth();
    m_typeRow->setDirection(need <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void InfraredParamBar::onFoldClicked()
{
    if (m_unfolded) {
        m_functionFrame->hide();
        m_btnFold->setChecked(true);
        m_unfolded = false;
    } else {
        m_functionFrame->show();
        m_btnFold->setChecked(false);
        m_unfolded = true;
    }
}
