/*
 * Lists the objects with tick boxes above the settings form inherited from AnalyseObjectDialog,
 * and merges the user's changes into one object record at a time. The constructor builds the
 * widgets, writes defaults into the inherited record, shows them and connects the handlers last.
 * setAnalysers then fills the list, and ticking rows drives the confirm button. The merge goes by
 * the inherited change flags, so a setting the user left alone keeps the value each object already
 * had.
 */
#include "UI/ImageAnalyse/ianalyseobjectbatchedit.h"

#include "UI/Common/uiresources.h"
#include "UI/ImageAnalyse/analyserchecklist.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Ties a change flag to the record member it covers. The pointer to member lets one loop copy the
// settings, and it accepts int members only.
struct SettingField
{
    AnalyseObjectDialog::Setting setting;
    int Analyser_T::*member;
};

// applyChangedSettings copies only what has a row here. A new setting without a row would be
// reported as changed and yet not reach the objects.
const SettingField kSettingFields[] = {
    {AnalyseObjectDialog::LabelPosition, &Analyser_T::show_type},
    {AnalyseObjectDialog::Emissivity, &Analyser_T::emiss},
    {AnalyseObjectDialog::EmissivityKind, &Analyser_T::emiss_type},
    {AnalyseObjectDialog::Distance, &Analyser_T::distance},
    {AnalyseObjectDialog::Humidity, &Analyser_T::humidity},
    {AnalyseObjectDialog::ReflectedTemperature, &Analyser_T::reflect_temp},
    {AnalyseObjectDialog::AlarmType, &Analyser_T::alarm_type},
    {AnalyseObjectDialog::HighThreshold, &Analyser_T::alarm_maxt},
    {AnalyseObjectDialog::LowThreshold, &Analyser_T::alarm_min},
};

} // namespace

IAnalyseObjectBatchEdit::IAnalyseObjectBatchEdit(QWidget *parent)
    : AnalyseObjectDialog("IMAGE_ANALYSE_ANALYSE_BATCH", 490, parent)
{
    setObjectName(QStringLiteral("IAnalyseObjectBatchEdit"));
    resize(510, 643);
    setMaximumWidth(530);
    buildSelection();
    updateWidgetsText();

    // The defaults must be in the record before showSettings reads it. The emissivity is held in
    // hundredths, so 98 stands for 0.98.
    Analyser_T &defaults = record();
    defaults.show_type = 1;
    defaults.emiss = 98;
    defaults.emiss_type = 0;
    showSettings();
    confirmButton()->setEnabled(false);

    connect(m_objects, &AnalyserCheckList::sglSelectionChanged, this,
            &IAnalyseObjectBatchEdit::onSelectionChanged);
    // Connected after showSettings, so filling in the defaults does not run these handlers.
    connectSettingHandlers();
}

IAnalyseObjectBatchEdit::~IAnalyseObjectBatchEdit() = default;

void IAnalyseObjectBatchEdit::buildSelection()
{
    // The selection block above the settings, both indented by 50 px.
    auto *indent = new QHBoxLayout;
    indent->setContentsMargins(0, 0, 0, 0);
    indent->setSpacing(0);
    indent->addSpacing(50);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    indent->addLayout(column);
    indent->addStretch();

    auto *selection = new QVBoxLayout;
    selection->setSpacing(12);
    selection->setContentsMargins(0, 16, 0, 0);
    m_labelSelect = new QLabel(this);
    m_labelSelect->setObjectName(QStringLiteral("labelEADSelect"));
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("aobeScrollArea"));
    scrollArea->setFixedWidth(440);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget(scrollArea);
    rows->setObjectName(QStringLiteral("eadObjectWidget"));
    scrollArea->setWidget(rows);
    m_objects = new AnalyserCheckList(rows, this, this);
    selection->addWidget(m_labelSelect);
    // The select-all box sits outside the scroll area and stays in view while the rows scroll.
    selection->addWidget(m_objects->selectAllBox());
    selection->addWidget(scrollArea, 1);
    column->addLayout(selection, 1);

    QFormLayout *form = settingsLayout();
    form->setContentsMargins(0, 12, 0, 26);
    column->addLayout(form);
    bodyLayout()->addLayout(indent, 1);
}

void IAnalyseObjectBatchEdit::updateWidgetsText()
{
    m_labelSelect->setText(uiText(QStringLiteral("VIDEO_ANALYSE_DATA_OBJECT_SELECT")));
    m_objects->selectAllBox()->setText(uiText(QStringLiteral("VIDEO_ANALYSE_SELECT_ALL_OBJECT")));
}

void IAnalyseObjectBatchEdit::setAnalysers(const QMap<qint64, Analyser_T> &analysers)
{
    m_objects->setAnalysers(analysers);
    // Every kind of object is listed.
    m_objects->showRows([](const Analyser_T &) { return true; });
    // Brings the confirm button in line with the new list, without relying on the list to signal
    // its change.
    onSelectionChanged();
}

QList<qint64> IAnalyseObjectBatchEdit::getCheckedIds() const
{
    return m_objects->checkedIds();
}

AnalyseObjectDialog::Settings IAnalyseObjectBatchEdit::getChangedSettings() const
{
    return changedSettings();
}

// The record comes in by value, so the caller's own is untouched until it stores the result. With
// only Distance flagged, distance comes from the dialog, while emiss and the alarm limits stay the
// object's.
Analyser_T IAnalyseObjectBatchEdit::applyChangedSettings(Analyser_T object) const
{
    const Analyser_T settings = getAnalyseParam();
    const Settings changed = changedSettings();
    for (const SettingField &field : kSettingFields) {
        if (changed.testFlag(field.setting))
            object.*field.member = settings.*field.member;
    }
    return object;
}

void IAnalyseObjectBatchEdit::onSelectionChanged()
{
    confirmButton()->setEnabled(m_objects->checkedCount() > 0);
}
