/*
 * Builds a frameless dialog that edits the settings of one analysis object, and keeps the edited
 * record and a set of flags for the settings touched. The constructor makes the widgets, fills the
 * lists and applies the stored units, but connects no setting handler; connectSettingHandlers()
 * does that as a separate step. showSettings() copies the record into the widgets while a flag
 * suppresses change marking. From then on a handler writes each accepted edit straight into the
 * record and marks it, so confirming merely closes the dialog. Lengths and temperatures are stored
 * as tenths and converted to the chosen unit only for display and entry.
 */
#include "UI/ImageAnalyse/analyseobjectdialog.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/emission.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/dialogstyle.h"
#include "UI/AnalysePanels/emissivitylists.h"
#include "UI/AnalysePanels/panelpictures.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"
#include "UI/Common/wholetext.h"
#include "UI/ImageAnalyse/analyserchecklist.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position in this table is the value stored as show_type, so reordering it would change what
// existing records mean.
const char *const kPositionIds[] = {
    "VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP",   "VIDEO_ANALYSE_OBJ_POS_BOTTOM",
    "VIDEO_ANALYSE_OBJ_POS_LEFT",   "VIDEO_ANALYSE_OBJ_POS_RIGHT",
};
// The index is stored as alarm_type, and enableThresholds() relies on it: 1 high, 2 low, 3 both.
const char *const kAlarmIds[] = {
    "VIDEO_ANALYSE_NO_ALARM",
    "VIDEO_ANALYSE_HIGH_ALARM",
    "VIDEO_ANALYSE_LOW_ALARM",
    "VIDEO_ANALYSE_HIGH_LOW_ALARM",
};
// 0 to 100 percent with both ends included.
const int kHumidityCount = 101;
const int kLabelWidth = 140;

// The checked radio button's picture of the edition.
QString radioStyle()
{
    const char *folder = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition ? "image_sardel" : "image";
    return QStringLiteral(
               "QRadioButton::indicator:checked { border-image: url(:/%1/public/radio-button_s.png); }")
        .arg(QLatin1String(folder));
}

QLabel *rowLabel(const char *name, QWidget *parent)
{
    QLabel *label = namedWidget<QLabel>(parent, name);
    label->setFixedWidth(kLabelWidth);
    return label;
}

CustomComboBox *listBox(const char *name, QWidget *parent)
{
    CustomComboBox *box = namedWidget<CustomComboBox>(parent, name);
    box->setFixedSize(120, 24);
    return box;
}

QLineEdit *entryEdit(const char *name, QWidget *parent)
{
    QLineEdit *edit = namedWidget<QLineEdit>(parent, name);
    edit->setFixedSize(120, 24);
    // Enough for an entry such as "-1234.5"; Qt cuts pasted text to this length as well.
    edit->setMaxLength(7);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

// A field with the widgets side by side, left-aligned.
QHBoxLayout *fieldRow(std::initializer_list<QWidget *> widgets, int spacing = 6)
{
    // Made without a parent; the form layout takes it over when the row is added.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget *w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

// The list's item for a stored value; none for a value outside the list.
int listIndex(int value, int count)
{
    // An index of -1 leaves the box without a selection, and the handlers ignore it. A stored
    // humidity of 120 thus shows as blank and stays 120 unless the user picks another one.
    return value >= 0 && value < count ? value : -1;
}

// The whole text: the dialog has room for it.
template <typename W> void setElided(W *widget, const char *textId, int spare = 0)
{
    Q_UNUSED(spare)
    showWholeText(widget, uiText(QLatin1String(textId)));
}

} // namespace

// Bare pointers to the dialog's widgets. The widgets belong to their Qt parent, so deleting the
// Form frees none of them.
struct AnalyseObjectDialog::Form
{
    CustomMoveable *aoeTitleWidget = nullptr;
    QLabel *labelAOETitle = nullptr;
    QPushButton *btnAOEClose = nullptr;
    QVBoxLayout *body = nullptr;
    QFormLayout *settings = nullptr;
    QLabel *labelAOEPos = nullptr;
    CustomComboBox *boxAOEPos = nullptr;
    QLabel *labelAOEType = nullptr;
    QRadioButton *btnAOENormal = nullptr;
    QRadioButton *btnAOEDefine = nullptr;
    QLabel *labelAOEEmissivity = nullptr;
    // Two boxes share one row and one is visible at a time: the number list for a custom
    // emissivity, the material list for a standard one.
    CustomComboBox *boxAOEEmissivity = nullptr;
    CustomComboBox *boxAOEEmissivityType = nullptr;
    QLabel *labelAOEDistance = nullptr;
    QLineEdit *editAOEDistance = nullptr;
    QLabel *labelMeter = nullptr;
    QLabel *labelAOEHumidity = nullptr;
    CustomComboBox *boxAOEHumidity = nullptr;
    QLabel *labelAOEReflex = nullptr;
    QLineEdit *editAOEReflex = nullptr;
    QLabel *labelUnit1 = nullptr;
    QLabel *labelAOEAlarm = nullptr;
    CustomComboBox *boxAOEAlarm = nullptr;
    QLabel *labelAOEHTemper = nullptr;
    QLineEdit *editAOEHTemper = nullptr;
    QLabel *labelUnit2 = nullptr;
    QLabel *labelAOELTemper = nullptr;
    QLineEdit *editAOELTemper = nullptr;
    QLabel *labelUnit3 = nullptr;
    QFrame *horizontalLine = nullptr;
    QPushButton *btnAOEConfirm = nullptr;
    QPushButton *btnAOECancel = nullptr;

    // The edits whose editingFinished signal reaches the dialog. A new edit with such a handler
    // must be added here, or the destructor will not disconnect it.
    QList<QLineEdit *> entries() const
    {
        return {editAOEDistance, editAOEReflex, editAOEHTemper, editAOELTemper};
    }
};

// Filling an empty combo box selects its first item and emits a change. No handler is connected
// yet, so these changes do not reach the record; connect them after construction.
AnalyseObjectDialog::AnalyseObjectDialog(const char *titleId, int lineWidth, QWidget *parent)
    : QDialog(parent), m_form(new Form)
{
    initPanelPictures();
    initUiResources();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(framelessDialogStyle({"AnalyseObjectDialog", "aoeTitleWidget", "labelAOETitle",
                                        "btnAOEClose", "btnAOEConfirm", "btnAOECancel"})
                  + radioStyle() + AnalyserCheckList::styleSheet());
    buildForm(lineWidth);

    Form &f = *m_form;
    for (const char *id : kPositionIds)
        f.boxAOEPos->addItem(uiText(QLatin1String(id)));
    EmissivityLists::fillValues(f.boxAOEEmissivity);
    EmissivityLists::fillMaterials(f.boxAOEEmissivityType);
    // Item n stands for n percent, which lets index and stored humidity be the same number. The
    // second percent sign is plain text: n = 45 gives "45%".
    for (int n = 0; n < kHumidityCount; ++n)
        f.boxAOEHumidity->addItem(QStringLiteral("%1%").arg(n));
    for (const char *id : kAlarmIds)
        f.boxAOEAlarm->addItem(uiText(QLatin1String(id)));

    // A setting that does not convert to a number counts as 0.
    const TableCommonSetting settings;
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    setTemperatureUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    setDistanceUnit(settings.getSettingValue(QStringLiteral("distance_unit")).toInt());
    // Needs the filled lists: it renames their items in place and then fits the boxes to them.
    updateSettingsText(titleId);
}

// The base class deletes the child widgets after this body has run. An edit losing its focus at
// that point would call a handler that reads the deleted Form, so the connections have to go
// first.
AnalyseObjectDialog::~AnalyseObjectDialog()
{
    // A focused edit finishes while the base class tears the children down.
    for (QLineEdit *edit : m_form->entries())
        edit->disconnect(this);
    delete m_form;
}

// Stacks the title bar, an empty body, a separator line and the button row. The body is filled
// from outside through bodyLayout().
void AnalyseObjectDialog::buildForm(int lineWidth)
{
    Form &f = *m_form;
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const TitleBar titleBar = addTitleBar(this, outer, {"aoeTitleWidget", "labelAOETitle", "btnAOEClose", 8});
    f.aoeTitleWidget = titleBar.bar;
    f.labelAOETitle = titleBar.title;
    f.btnAOEClose = titleBar.close;

    f.body = new QVBoxLayout;
    f.body->setSpacing(12);
    f.body->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(f.body);

    f.settings = new QFormLayout;
    f.settings->setHorizontalSpacing(6);
    f.settings->setVerticalSpacing(12);
    f.settings->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.settings->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // A row of a list, and a row of an entry field with its unit label.
    const auto listRow = [&](const char *labelName, const char *boxName, QLabel *&label,
                             CustomComboBox *&box) {
        // Label and box come in as references to pointers, so the call fills the Form's members.
        // The order of the calls below sets the order of the rows and, as Qt follows the order of
        // creation, that of the Tab key too.
        label = rowLabel(labelName, this);
        box = listBox(boxName, this);
        f.settings->addRow(label, box);
    };
    const auto entryRow = [&](const char *labelName, const char *editName, const char *unitName,
                              QLabel *&label, QLineEdit *&edit, QLabel *&unit) {
        label = rowLabel(labelName, this);
        edit = entryEdit(editName, this);
        unit = namedWidget<QLabel>(this, unitName);
        f.settings->addRow(label, fieldRow({edit, unit}));
    };

    listRow("labelAOEPos", "boxAOEPos", f.labelAOEPos, f.boxAOEPos);

    f.labelAOEType = rowLabel("labelAOEType", this);
    // Qt makes radio buttons with the same parent exclusive, and that is what links these two.
    // Another radio button placed directly on the dialog would join them unless it gets its own
    // button group.
    f.btnAOENormal = namedWidget<QRadioButton>(this, "btnAOENormal");
    f.btnAOEDefine = namedWidget<QRadioButton>(this, "btnAOEDefine");
    for (QRadioButton *radio : {f.btnAOENormal, f.btnAOEDefine})
        radio->setFixedSize(150, 24);
    f.settings->addRow(f.labelAOEType, fieldRow({f.btnAOENormal, f.btnAOEDefine}, 0));

    f.labelAOEEmissivity = rowLabel("labelAOEEmissivity", this);
    f.boxAOEEmissivity = listBox("boxAOEEmissivity", this);
    f.boxAOEEmissivityType = listBox("boxAOEEmissivityType", this);
    // Both boxes are added to the row; showSettings() and the radio button handlers hide the one
    // that does not apply.
    f.settings->addRow(f.labelAOEEmissivity, fieldRow({f.boxAOEEmissivity, f.boxAOEEmissivityType}));

    entryRow("labelAOEDistance", "editAOEDistance", "labelMeter", f.labelAOEDistance, f.editAOEDistance,
             f.labelMeter);
    listRow("labelAOEHumidity", "boxAOEHumidity", f.labelAOEHumidity, f.boxAOEHumidity);
    entryRow("labelAOEReflex", "editAOEReflex", "labelUnit1", f.labelAOEReflex, f.editAOEReflex,
             f.labelUnit1);
    listRow("labelAOEAlarm", "boxAOEAlarm", f.labelAOEAlarm, f.boxAOEAlarm);
    entryRow("labelAOEHTemper", "editAOEHTemper", "labelUnit2", f.labelAOEHTemper, f.editAOEHTemper,
             f.labelUnit2);
    entryRow("labelAOELTemper", "editAOELTemper", "labelUnit3", f.labelAOELTemper, f.editAOELTemper,
             f.labelUnit3);

    f.horizontalLine = namedWidget<QFrame>(this, "horizontalLine");
    f.horizontalLine->setFixedSize(lineWidth, 1);
    f.horizontalLine->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    outer->addWidget(f.horizontalLine, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 16, 20, 16);
    buttons->addStretch();
    f.btnAOEConfirm = namedWidget<QPushButton>(this, "btnAOEConfirm");
    f.btnAOECancel = namedWidget<QPushButton>(this, "btnAOECancel");
    for (QPushButton *button : {f.btnAOEConfirm, f.btnAOECancel}) {
        button->setFixedSize(90, 30);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // Return and Enter finish an entry; they never close the dialog.
    for (QPushButton *button : {f.btnAOEClose, f.btnAOEConfirm, f.btnAOECancel})
        button->setAutoDefault(false);
}

// The layout with the setting rows is built but placed nowhere by this class. Whoever uses the
// dialog has to add it to a layout, normally the body, for the rows to be arranged.
QFormLayout *AnalyseObjectDialog::settingsLayout() const
{
    return m_form->settings;
}

QVBoxLayout *AnalyseObjectDialog::bodyLayout() const
{
    return m_form->body;
}

QPushButton *AnalyseObjectDialog::confirmButton() const
{
    return m_form->btnAOEConfirm;
}

// Call it once: the connections are not unique, so a second call would make each handler run twice
// per signal.
void AnalyseObjectDialog::connectSettingHandlers()
{
    Form &f = *m_form;
    // The cast picks the int version of an overloaded signal. The handlers take no argument and
    // read the index from their box.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(f.aoeTitleWidget, &CustomMoveable::sglPositionChanged, this,
            &AnalyseObjectDialog::onPositionChanged);
    connect(f.btnAOEClose, &QPushButton::clicked, this, &QWidget::close);
    connect(f.btnAOEConfirm, &QPushButton::clicked, this, &AnalyseObjectDialog::onConfirmButtonClicked);
    connect(f.btnAOECancel, &QPushButton::clicked, this, &AnalyseObjectDialog::onCancelButtonClicked);
    connect(f.boxAOEPos, indexChanged, this, &AnalyseObjectDialog::onPosChanged);
    // clicked comes from the user and not from setChecked(), so showSettings() can set the radio
    // buttons without starting these handlers.
    connect(f.btnAOENormal, &QRadioButton::clicked, this, &AnalyseObjectDialog::onEmissNormalChecked);
    connect(f.btnAOEDefine, &QRadioButton::clicked, this, &AnalyseObjectDialog::onEmissDefineChecked);
    connect(f.boxAOEEmissivity, indexChanged, this, &AnalyseObjectDialog::onEmissChanged);
    connect(f.boxAOEEmissivityType, indexChanged, this, &AnalyseObjectDialog::onEmissTypeChanged);
    // Sent on Return as well as on loss of focus, so it also arrives when nothing was typed; the
    // handlers check for that.
    connect(f.editAOEDistance, &QLineEdit::editingFinished, this, &AnalyseObjectDialog::onDistanceChanged);
    connect(f.boxAOEHumidity, indexChanged, this, &AnalyseObjectDialog::onHumidityChanged);
    connect(f.editAOEReflex, &QLineEdit::editingFinished, this, &AnalyseObjectDialog::onReflexChanged);
    connect(f.boxAOEAlarm, indexChanged, this, &AnalyseObjectDialog::onAlarmChanged);
    connect(f.editAOEHTemper, &QLineEdit::editingFinished, this, &AnalyseObjectDialog::onHTChanged);
    connect(f.editAOELTemper, &QLineEdit::editingFinished, this, &AnalyseObjectDialog::onLTChanged);
}

// --- Units and texts ---

void AnalyseObjectDialog::setTemperatureUnit(int unit)
{
    // Changes placeholders and unit labels only. Numbers already in the edits are not converted
    // until showSettings() writes them again, so set the unit first. The record stays in tenths of
    // a degree Celsius.
    m_tempUnit = unit;
    m_unitText = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(unit)));
    const QString placeholder = ParamEntry::temperaturePlaceholder(unit);
    Form &f = *m_form;
    for (QLineEdit *edit : {f.editAOEReflex, f.editAOEHTemper, f.editAOELTemper})
        edit->setPlaceholderText(placeholder);
    for (QLabel *label : {f.labelUnit1, f.labelUnit2, f.labelUnit3})
        label->setText(m_unitText);
}

void AnalyseObjectDialog::setDistanceUnit(int unit)
{
    // As with temperatures, a distance already shown keeps its old number until showDistance()
    // runs.
    m_distanceUnit = unit;
    m_form->editAOEDistance->setPlaceholderText(ParamEntry::objectDistancePlaceholder(unit));
    m_form->labelMeter->setText(ParamEntry::distanceUnitSymbol(unit));
}

void AnalyseObjectDialog::updateSettingsText(const char *titleId)
{
    Form &f = *m_form;
    setElided(f.labelAOEPos, "VIDEO_ANALYSE_SHOW_POSITION");
    setElided(f.labelAOEReflex, "VIDEO_ANALYSE_REFLECT_TEMPER");
    setElided(f.labelAOEHTemper, "VIDEO_ANALYSE_HIGH_TEMPER");
    setElided(f.labelAOELTemper, "VIDEO_ANALYSE_LOW_TEMPER");
    setElided(f.labelAOEEmissivity, "VIDEO_ANALYSE_OBJ_EMISSIVITY");
    setElided(f.btnAOENormal, "VIDEO_ANALYSE_TYPE_STANDARD", 15);
    setElided(f.btnAOEDefine, "VIDEO_ANALYSE_TYPE_CUSTOM", 15);
    f.labelAOETitle->setText(uiText(QLatin1String(titleId)));
    f.labelAOEType->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJECT_TYPE")));
    f.labelAOEDistance->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJ_DISTANCE")));
    f.labelAOEHumidity->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJ_HUMIDITY")));
    f.labelAOEAlarm->setText(uiText(QStringLiteral("VIDEO_ANALYSE_TEMPER_ALARM")));
    f.btnAOEConfirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    f.btnAOECancel->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    // Renaming items keeps the selection and sends no index change, so the record is untouched.
    // The count indexes the id table, so these boxes must hold nothing but the table's items.
    for (int i = 0; i < f.boxAOEPos->count(); ++i)
        f.boxAOEPos->setItemText(i, uiText(QLatin1String(kPositionIds[i])));
    for (int i = 0; i < f.boxAOEAlarm->count(); ++i)
        f.boxAOEAlarm->setItemText(i, uiText(QLatin1String(kAlarmIds[i])));
    EmissivityLists::translateMaterials(f.boxAOEEmissivityType);
    // The position and alarm lists show their longest item whole: the rows have room.
    for (CustomComboBox *box : {f.boxAOEPos, f.boxAOEAlarm})
        fitComboToItems(box);
    // Set by hand because no index change occurred that would let the handler refresh it.
    f.boxAOEPos->setToolTip(f.boxAOEPos->currentText());
}

// --- Showing the record ---

void AnalyseObjectDialog::showDistance()
{
    // The record holds tenths: 25 is formatted as 2.5. Setting the text by code also clears the
    // edit's modified flag, so a shown value does not pass for a typed one.
    m_form->editAOEDistance->setText(CommonFunction::formatDistance(
        m_distanceUnit, m_precision, static_cast<float>(m_record.distance / 10.0)));
}

void AnalyseObjectDialog::showTemperature(QLineEdit *edit, int tenths)
{
    // Dividing by 10.0 keeps the fraction: 365 becomes 36.5, where an integer division would give
    // 36.
    edit->setText(
        CommonFunction::formatTemperature(m_tempUnit, m_precision, static_cast<float>(tenths / 10.0)));
}

void AnalyseObjectDialog::enableThresholds(int alarmType)
{
    // Type 0, or a value outside the list, disables both edits. Their texts and the stored
    // thresholds stay as they are.
    m_form->editAOEHTemper->setEnabled(alarmType == 1 || alarmType == 3);
    m_form->editAOELTemper->setEnabled(alarmType == 2 || alarmType == 3);
}

void AnalyseObjectDialog::showSettings()
{
    Form &f = *m_form;
    // With the handlers connected, the index changes below run them like user input. The flag
    // makes markChanged() ignore those calls, so showing a record does not count as editing it.
    m_showing = true;
    f.boxAOEPos->setCurrentIndex(listIndex(m_record.show_type, f.boxAOEPos->count()));
    f.boxAOEPos->setToolTip(f.boxAOEPos->currentText());
    // emiss_type 0 means a custom number, otherwise it is the material's position counted from 1.
    // An emiss_type of 3 therefore selects material item 2.
    if (m_record.emiss_type != 0) {
        f.btnAOENormal->setChecked(true);
        f.boxAOEEmissivity->hide();
        f.boxAOEEmissivityType->show();
        f.boxAOEEmissivityType->setCurrentIndex(
            listIndex(m_record.emiss_type - 1, EmissivityLists::kMaterialCount));
    } else {
        f.btnAOEDefine->setChecked(true);
        f.boxAOEEmissivity->show();
        f.boxAOEEmissivityType->hide();
        // emiss is in hundredths and the list starts at 1, so 95 (0.95) is item 94.
        f.boxAOEEmissivity->setCurrentIndex(listIndex(m_record.emiss - 1, EmissivityLists::kValueCount));
    }
    f.boxAOEEmissivityType->setToolTip(f.boxAOEEmissivityType->currentText());
    showDistance();
    f.boxAOEHumidity->setCurrentIndex(listIndex(m_record.humidity, kHumidityCount));
    showTemperature(f.editAOEReflex, m_record.reflect_temp);
    showTemperature(f.editAOEHTemper, m_record.alarm_maxt);
    showTemperature(f.editAOELTemper, m_record.alarm_min);
    f.boxAOEAlarm->setCurrentIndex(listIndex(m_record.alarm_type, f.boxAOEAlarm->count()));
    f.boxAOEAlarm->setToolTip(f.boxAOEAlarm->currentText());
    // Called directly because a box that already has the wanted index sends no signal, and then
    // onAlarmChanged() would not set the edits.
    enableThresholds(m_record.alarm_type);
    m_showing = false;
}

// Flags add up over the session; putting the old value back does not clear its flag.
void AnalyseObjectDialog::markChanged(Settings settings)
{
    if (!m_showing)
        m_changed |= settings;
}

// --- Handlers ---

void AnalyseObjectDialog::onPositionChanged(QPoint delta)
{
    // The window has no system frame to drag, so the title bar reports how far the mouse moved and
    // the dialog follows.
    move(pos() + delta);
}

void AnalyseObjectDialog::onConfirmButtonClicked()
{
    // Nothing to collect: the handlers have written the accepted edits into the record as they
    // were made.
    accept();
}

void AnalyseObjectDialog::onCancelButtonClicked()
{
    // The record is not restored, so after a rejection the caller should disregard its contents.
    reject();
}

void AnalyseObjectDialog::onPosChanged()
{
    // No item: a value no list holds stays as stored.
    const int index = m_form->boxAOEPos->currentIndex();
    if (index < 0)
        return;
    m_record.show_type = index;
    m_form->boxAOEPos->setToolTip(m_form->boxAOEPos->currentText());
    markChanged(LabelPosition);
}

void AnalyseObjectDialog::onEmissNormalChecked()
{
    Form &f = *m_form;
    // Looks for a material with the present emissivity, 95 as 0.95, and falls back to the first
    // one if there is none. When this moves the index, onEmissTypeChanged() stores the material
    // and its value.
    const int index = Emission::instance()->getIndex(static_cast<float>(m_record.emiss / 100.0));
    f.boxAOEEmissivityType->setCurrentIndex(index < 0 ? 0 : index);
    f.boxAOEEmissivity->hide();
    f.boxAOEEmissivityType->show();
    f.boxAOEEmissivityType->setToolTip(f.boxAOEEmissivityType->currentText());
}

void AnalyseObjectDialog::onEmissDefineChecked()
{
    Form &f = *m_form;
    // Carries the present emissivity over to the number list, so switching from a material with
    // 0.95 starts at item 94. A changed index makes onEmissChanged() store it as custom.
    f.boxAOEEmissivity->setCurrentIndex(listIndex(m_record.emiss - 1, EmissivityLists::kValueCount));
    f.boxAOEEmissivity->show();
    f.boxAOEEmissivityType->hide();
}

void AnalyseObjectDialog::onEmissChanged()
{
    const int index = m_form->boxAOEEmissivity->currentIndex();
    if (index < 0)
        return;
    // Picking a number ends the link to a material. Value and kind are written and marked
    // together, so that the two cannot disagree.
    m_record.emiss_type = 0;
    m_record.emiss = index + 1;
    markChanged(Emissivity | EmissivityKind);
}

void AnalyseObjectDialog::onEmissTypeChanged()
{
    CustomComboBox *box = m_form->boxAOEEmissivityType;
    const int index = box->currentIndex();
    if (index < 0)
        return;
    // The shift by one keeps 0 free for "custom". The material's emissivity is copied as well, so
    // emiss holds the number in both modes.
    m_record.emiss_type = index + 1;
    m_record.emiss = EmissivityLists::materialHundredths(index);
    box->setToolTip(box->currentText());
    markChanged(Emissivity | EmissivityKind);
}

void AnalyseObjectDialog::onDistanceChanged()
{
    // Only typed text counts: passing through the edit leaves the distance as stored.
    QLineEdit *edit = m_form->editAOEDistance;
    // The text may be rounded or in another unit, so reading back an untouched one could alter the
    // stored distance.
    if (!edit->isModified())
        return;
    // Return followed by a loss of focus sends the signal twice; with the flag cleared the second
    // one does nothing.
    edit->setModified(false);
    const ParamEntry::Distance entry = ParamEntry::readObjectDistance(edit->text(), m_distanceUnit);
    // A refused entry is replaced by the stored distance. An accepted one stays in the edit as
    // typed.
    if (entry.result != ParamEntry::Result::Accepted) {
        showDistance();
        return;
    }
    m_record.distance = entry.stored;
    markChanged(Distance);
}

void AnalyseObjectDialog::onHumidityChanged()
{
    const int index = m_form->boxAOEHumidity->currentIndex();
    if (index < 0)
        return;
    // The index is the percentage itself, see the filling of the list.
    m_record.humidity = index;
    markChanged(Humidity);
}

// Shared by the three temperature edits: field is the record's member and setting the flag that
// goes with it. A refused entry leaves both alone and shows the stored value again. An accepted
// one is stored in tenths of a degree Celsius, so 98.6 typed in Fahrenheit is kept as 370.
void AnalyseObjectDialog::takeTemperature(QLineEdit *edit, int &field, Setting setting)
{
    if (!edit->isModified())
        return;
    edit->setModified(false);
    const ParamEntry::Temperature entry = ParamEntry::readTemperature(edit->text(), m_tempUnit);
    if (entry.result != ParamEntry::Result::Accepted) {
        showTemperature(edit, field);
        return;
    }
    field = entry.celsiusTenths;
    markChanged(setting);
}

void AnalyseObjectDialog::onReflexChanged()
{
    // Edit, field and flag must belong together, since a refused entry writes the field's value
    // back into this same edit.
    takeTemperature(m_form->editAOEReflex, m_record.reflect_temp, ReflectedTemperature);
}

void AnalyseObjectDialog::onAlarmChanged()
{
    CustomComboBox *box = m_form->boxAOEAlarm;
    const int index = box->currentIndex();
    if (index < 0)
        return;
    // Switching a threshold off only greys out its edit; the stored number remains and is there
    // again when the alarm type changes back.
    enableThresholds(index);
    m_record.alarm_type = index;
    box->setToolTip(box->currentText());
    markChanged(AlarmType);
}

void AnalyseObjectDialog::onHTChanged()
{
    takeTemperature(m_form->editAOEHTemper, m_record.alarm_maxt, HighThreshold);
}

void AnalyseObjectDialog::onLTChanged()
{
    // alarm_min is the lower threshold and alarm_maxt the upper one. This edit takes input under
    // alarm types 2 and 3.
    takeTemperature(m_form->editAOELTemper, m_record.alarm_min, LowThreshold);
}
