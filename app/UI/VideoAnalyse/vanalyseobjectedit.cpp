/*
 * Runs a frameless dialog where the user picks a label position and a temperature alarm and types
 * the alarm's limits. Limits are typed and shown in the current unit but kept in degrees Celsius,
 * so readLimit converts on the way in and showLimit formats on the way out. showEvent records the
 * inputs and onCancel puts them back. Confirm takes over valid limits and reports position and
 * alarm through two signals, so the owner learns the outcome from these and not from the dialog's
 * result. Changes of unit, precision and language arrive by signal.
 */
#include "UI/VideoAnalyse/vanalyseobjectedit.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/dialogstyle.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/hsvsliderrow.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/wholetext.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These numbers are the values stored under temperature_unit and carried by sglUpdateTempUnit, so
// they cannot be reordered here alone. The switches below treat a number other than 1 or 2 as
// Celsius.
enum Unit { Celsius = 0, Kelvin = 1, Fahrenheit = 2 };
// The numbers double as row indexes of the alarm box and as the type sent by
// sglUpdateAnalyseAlarmState, so they must keep the order of kAlarmIds.
enum Alarm { NoAlarm = 0, HighAlarm = 1, LowAlarm = 2, HighLowAlarm = 3 };

// Row order of the position box: the row index is the position setShowPosition takes and Confirm
// reports.
const char *const kPositionIds[] = {"VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP",
                                    "VIDEO_ANALYSE_OBJ_POS_BOTTOM", "VIDEO_ANALYSE_OBJ_POS_LEFT",
                                    "VIDEO_ANALYSE_OBJ_POS_RIGHT"};
const char *const kAlarmIds[] = {"VIDEO_ANALYSE_NO_ALARM", "VIDEO_ANALYSE_HIGH_ALARM", "VIDEO_ANALYSE_LOW_ALARM",
                                 "VIDEO_ANALYSE_HIGH_LOW_ALARM"};

const char *unitTextId(int unit)
{
    switch (unit) {
    case Fahrenheit:
        return "PUBLIC_TEMP_UNIT_FAHRENHEIT";
    case Kelvin:
        return "PUBLIC_TEMP_UNIT_KELVIN";
    default:
        return "PUBLIC_TEMP_UNIT_CELSIUS";
    }
}

// The row labels share the room left of the inputs; a longer text is cut to it.
const int kRowLabelWidth = 130;

// The whole text: the dialog has room for it.
void setElidedText(QLabel *label, const char *id)
{
    showWholeText(label, Translator::getText(id));
}

} // namespace

VAnalyseObjectEdit::VAnalyseObjectEdit(QWidget *parent)
    : QDialog(parent)
{
    // The widgets must exist before the steps below touch them. The boxes are filled before their
    // signals are connected, so filling them does not run the slots.
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    fillBoxes();
    updateWidgetsText();
    // The alarm box starts on row 0, no alarm, and its slot is not connected yet, so both limit
    // edits are switched off by hand to match.
    m_editAOEHTemper->setEnabled(false);
    m_editAOELTemper->setEnabled(false);
    const TableCommonSetting settings;
    // A stored value that is not a number gives 0 from toInt, which means Celsius.
    setTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &VAnalyseObjectEdit::updateWidgetsText);
    // A frameless window has no system title bar to drag, so the title widget reports the movement
    // and the dialog moves itself.
    connect(m_aoeTitleWidget, &CustomMoveable::sglPositionChanged, this, &VAnalyseObjectEdit::onPositionChanged);
    // The settings page sends these from its worker thread.
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &VAnalyseObjectEdit::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &VAnalyseObjectEdit::onUpdatePrecisionUnit);
    // Close takes the same path as Cancel, so it restores the inputs too.
    connect(m_btnAOEClose, &QPushButton::clicked, this, &VAnalyseObjectEdit::onCancel);
    connect(m_btnAOECancel, &QPushButton::clicked, this, &VAnalyseObjectEdit::onCancel);
    connect(m_btnAOEConfirm, &QPushButton::clicked, this, &VAnalyseObjectEdit::onClickConfirmButton);
    connect(m_boxAOEPos, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectEdit::onShowPositionChanged);
    connect(m_boxAOEAlarm, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectEdit::onAlarmMarkTypeChanged);
}

VAnalyseObjectEdit::~VAnalyseObjectEdit() = default;

void VAnalyseObjectEdit::buildForm()
{
    setObjectName(QStringLiteral("VAnalyseObjectEdit"));
    setFixedSize(400, 360);
    // The names must match the object names given to the dialog and its widgets in this method, or
    // the style does not reach them.
    setStyleSheet(framelessDialogStyle({"QDialog#VAnalyseObjectEdit", "aoeTitleWidget", "labelAOETitle",
                                        "btnAOEClose", "btnAOEConfirm", "btnAOECancel"}));
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->setSpacing(0);

    const TitleBar titleBar =
        addTitleBar(this, verticalLayout_2, {"aoeTitleWidget", "labelAOETitle", "btnAOEClose", 8, true});
    m_aoeTitleWidget = titleBar.bar;
    m_labelAOETitle = titleBar.title;
    m_btnAOEClose = titleBar.close;

    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setContentsMargins(10, 0, 10, 0);
    verticalLayout->setSpacing(0);
    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 60, 0, 60);
    // The limit rows are the widest: margin 10, this indent 80, label up to 130, gap 12 and edit
    // 120 end at 352 of the 400 pixels. With the right margin of 10 taken off, 38 remain for the
    // spacing of 6 and the unit label.
    horizontalLayout_2->addSpacing(80);
    auto *formLayout = new QFormLayout;
    formLayout->setHorizontalSpacing(12);
    formLayout->setVerticalSpacing(18);

    const auto rowLabel = [this](const char *name) {
        auto *l = namedWidget<QLabel>(this, name);
        l->setMinimumWidth(70);
        l->setMaximumWidth(kRowLabelWidth);
        return l;
    };
    const auto box = [this](const char *name) {
        auto *b = namedWidget<CustomComboBox>(this, name);
        b->setFixedSize(120, 24);
        return b;
    };
    const auto limitEdit = [this](const char *name) {
        auto *e = namedWidget<QLineEdit>(this, name);
        e->setFixedSize(120, 24);
        // Seven characters hold any limit of the accepted ranges written with one decimal, such as
        // -40.0 or 3632.0.
        e->setMaxLength(7);
        e->setText(QStringLiteral("0.0"));
        return e;
    };
    m_labelAOEPos = rowLabel("labelAOEPos");
    m_boxAOEPos = box("boxAOEPos");
    formLayout->addRow(m_labelAOEPos, m_boxAOEPos);
    m_labelAOEAlarm = rowLabel("labelAOEAlarm");
    m_boxAOEAlarm = box("boxAOEAlarm");
    formLayout->addRow(m_labelAOEAlarm, m_boxAOEAlarm);
    m_labelAOEHTemper = rowLabel("labelAOEHTemper");
    m_editAOEHTemper = limitEdit("editAOEHTemper");
    m_labelUnit1 = namedWidget<QLabel>(this, "labelUnit1");
    auto *horizontalLayout_10 = new QHBoxLayout;
    horizontalLayout_10->setSpacing(6);
    horizontalLayout_10->addWidget(m_editAOEHTemper);
    horizontalLayout_10->addWidget(m_labelUnit1);
    formLayout->addRow(m_labelAOEHTemper, horizontalLayout_10);
    m_labelAOELTemper = rowLabel("labelAOELTemper");
    m_editAOELTemper = limitEdit("editAOELTemper");
    m_labelUnit2 = namedWidget<QLabel>(this, "labelUnit2");
    auto *horizontalLayout_11 = new QHBoxLayout;
    horizontalLayout_11->setSpacing(6);
    horizontalLayout_11->addWidget(m_editAOELTemper);
    horizontalLayout_11->addWidget(m_labelUnit2);
    formLayout->addRow(m_labelAOELTemper, horizontalLayout_11);
    horizontalLayout_2->addLayout(formLayout);
    horizontalLayout_2->addStretch();
    verticalLayout->addLayout(horizontalLayout_2);

    auto *line = namedWidget<QFrame>(this, "horizontalLine");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // 380 is the fixed dialog width of 400 less the two side margins of 10; change them together.
    line->setFixedSize(380, 1);
    line->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    verticalLayout->addWidget(line);

    auto *horizontalLayout_12 = new QHBoxLayout;
    horizontalLayout_12->setSpacing(10);
    horizontalLayout_12->setContentsMargins(0, 16, 0, 16);
    horizontalLayout_12->addStretch();
    m_btnAOEConfirm = namedWidget<QPushButton>(this, "btnAOEConfirm");
    m_btnAOEConfirm->setMinimumSize(90, 30);
    m_btnAOECancel = namedWidget<QPushButton>(this, "btnAOECancel");
    m_btnAOECancel->setMinimumSize(90, 30);
    horizontalLayout_12->addWidget(m_btnAOEConfirm);
    horizontalLayout_12->addWidget(m_btnAOECancel);
    verticalLayout->addLayout(horizontalLayout_12);
    verticalLayout_2->addLayout(verticalLayout);
}

void VAnalyseObjectEdit::fillBoxes()
{
    // The first row added becomes current, so both boxes start on row 0.
    for (const char *id : kPositionIds)
        m_boxAOEPos->addItem(Translator::getText(id));
    for (const char *id : kAlarmIds)
        m_boxAOEAlarm->addItem(Translator::getText(id));
}

void VAnalyseObjectEdit::updateWidgetsText()
{
    m_labelAOETitle->setText(Translator::getText("IMAGE_ANALYSE_ANALYSE_OBJECT"));
    m_btnAOEConfirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
    m_btnAOECancel->setText(Translator::getText("PUBLIC_MODULE_APP_CANCEL"));
    setElidedText(m_labelAOEPos, "VIDEO_ANALYSE_SHOW_POSITION");
    setElidedText(m_labelAOEAlarm, "VIDEO_ANALYSE_TEMPER_ALARM");
    setElidedText(m_labelAOEHTemper, "VIDEO_ANALYSE_HIGH_TEMPER");
    setElidedText(m_labelAOELTemper, "VIDEO_ANALYSE_LOW_TEMPER");
    // Rows are rewritten in place instead of cleared, so the user's choice survives a language
    // change. The loops index the id arrays by row, which holds as long as fillBoxes adds one row
    // per id.
    for (int i = 0; i < m_boxAOEPos->count(); ++i)
        m_boxAOEPos->setItemText(i, Translator::getText(kPositionIds[i]));
    for (int i = 0; i < m_boxAOEAlarm->count(); ++i)
        m_boxAOEAlarm->setItemText(i, Translator::getText(kAlarmIds[i]));
    // The position and alarm lists show their longest item whole: the rows have room.
    for (QComboBox *box : {static_cast<QComboBox *>(m_boxAOEPos), static_cast<QComboBox *>(m_boxAOEAlarm)})
        fitComboToItems(box);
    // Rewriting a row leaves the index alone, so the slots that refresh the tooltips do not run
    // and it is done here, after the new texts are in.
    m_boxAOEPos->setToolTip(m_boxAOEPos->currentText());
    m_boxAOEAlarm->setToolTip(m_boxAOEAlarm->currentText());
}

void VAnalyseObjectEdit::acceptedTenths(int unit, int &low, int &high)
{
    // The three ranges are one span, -40 to 2000 degrees Celsius, in each unit. 2000 C is 3632 F,
    // hence 36320; -40 C is 233.15 K, hence 2332 after rounding to tenths. Whole tenths let
    // readLimit test the ends without float error.
    switch (unit) {
    case Fahrenheit:
        low = -400;
        high = 36320;
        break;
    case Kelvin:
        low = 2332;
        high = 22732;
        break;
    default:
        low = -400;
        high = 20000;
        break;
    }
}

QString VAnalyseObjectEdit::rangeText(int unit)
{
    // Nothing ties these texts to acceptedTenths, so a changed range has to be entered in both.
    switch (unit) {
    case Fahrenheit:
        return QStringLiteral("-40.0-3632.0");
    case Kelvin:
        return QStringLiteral("233.15-2273.2");
    default:
        return QStringLiteral("-40.0-2000.0");
    }
}

void VAnalyseObjectEdit::setTemperUnit(int unit)
{
    // This changes how later input is read but leaves text already in the edits as it is;
    // onUpdateTemperUnit rewrites that after calling here.
    m_unit = unit;
    const QString range = rangeText(unit);
    m_editAOEHTemper->setPlaceholderText(range);
    m_editAOELTemper->setPlaceholderText(range);
    const QString symbol = Translator::getText(unitTextId(unit));
    m_labelUnit1->setText(symbol);
    m_labelUnit2->setText(symbol);
}

void VAnalyseObjectEdit::setShowPosition(int position)
{
    m_boxAOEPos->setCurrentIndex(position);
    // Setting the index a box already has emits no signal, so the tooltip is not left to the slot.
    m_boxAOEPos->setToolTip(m_boxAOEPos->currentText());
}

void VAnalyseObjectEdit::showEvent(QShowEvent *event)
{
    // Taken at each showing, so a position set through setShowPosition beforehand is part of what
    // onCancel brings back.
    m_snapshot.position = m_boxAOEPos->currentIndex();
    m_snapshot.alarm = m_boxAOEAlarm->currentIndex();
    m_snapshot.high = m_editAOEHTemper->text();
    m_snapshot.low = m_editAOELTemper->text();
    QDialog::showEvent(event);
}

void VAnalyseObjectEdit::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void VAnalyseObjectEdit::onShowPositionChanged(int)
{
    m_boxAOEPos->setToolTip(m_boxAOEPos->currentText());
}

void VAnalyseObjectEdit::onAlarmMarkTypeChanged(int index)
{
    m_boxAOEAlarm->setToolTip(m_boxAOEAlarm->currentText());
    // An edit is open just for the alarms that use its limit: row 1 opens the high one, row 2 the
    // low one, row 3 both and row 0 neither.
    m_editAOEHTemper->setEnabled(index == HighAlarm || index == HighLowAlarm);
    m_editAOELTemper->setEnabled(index == LowAlarm || index == HighLowAlarm);
}

bool VAnalyseObjectEdit::readLimit(QLineEdit *edit, float &celsius) const
{
    // On false, celsius is left untouched, so callers keep their former limit. Empty text, text
    // that is no number and a value outside the unit's range all end that way.
    const QString text = edit->text();
    if (text.isEmpty())
        return false;
    bool ok = false;
    // toFloat reads the C locale whatever the user's language: 12.5 is a number, 12,5 is not.
    const float value = text.toFloat(&ok);
    if (!ok)
        return false;
    const int tenths = CommonFunction::toTenths(value);
    int low = 0;
    int high = 0;
    acceptedTenths(m_unit, low, high);
    if (tenths < low || tenths > high)
        return false;
    // The limit is rebuilt from the tenths, so what was range-checked is what gets stored. In
    // Fahrenheit, 212 becomes 2120 tenths, lies within -400 to 36320, is taken as 212.0 and comes
    // out as 100 C.
    const float shown = tenths / 10.0f;
    if (m_unit == Fahrenheit)
        celsius = CommonFunction::fahrenheitToCelsius(shown);
    else if (m_unit == Kelvin)
        celsius = CommonFunction::kelvinToCelsius(shown);
    else
        celsius = shown;
    return true;
}

void VAnalyseObjectEdit::showLimit(QLineEdit *edit, float celsius)
{
    edit->setText(CommonFunction::formatTemperature(m_unit, m_precision, celsius));
}

void VAnalyseObjectEdit::onClickConfirmButton()
{
    // The position is reported whatever becomes of the limits below.
    emit sglUpdateTemperScalePlace(m_boxAOEPos->currentIndex());
    const int type = m_boxAOEAlarm->currentIndex();
    float high = 0.0f;
    float low = 0.0f;
    switch (type) {
    case HighAlarm:
        // A rejected entry leaves the former limit in place, and showLimit then overwrites the
        // typed text with it, so the edit shows what is in force.
        if (readLimit(m_editAOEHTemper, high))
            m_highLimit = high;
        showLimit(m_editAOEHTemper, m_highLimit);
        break;
    case LowAlarm:
        if (readLimit(m_editAOELTemper, low))
            m_lowLimit = low;
        showLimit(m_editAOELTemper, m_lowLimit);
        break;
    case HighLowAlarm:
        // The pair is taken as a whole: if either entry is rejected, both former limits stay and
        // both edits go back to them.
        if (readLimit(m_editAOEHTemper, high) && readLimit(m_editAOELTemper, low)) {
            m_highLimit = high;
            m_lowLimit = low;
        }
        showLimit(m_editAOELTemper, m_lowLimit);
        showLimit(m_editAOEHTemper, m_highLimit);
        break;
    default:
        break;
    }
    // Sent for no alarm as well, with type 0 and the limits last confirmed, so the receiver has to
    // look at the type first.
    emit sglUpdateAnalyseAlarmState(type, m_highLimit, m_lowLimit);
    hide();
}

void VAnalyseObjectEdit::onCancel()
{
    m_boxAOEPos->setCurrentIndex(m_snapshot.position);
    // If this changes the row, onAlarmMarkTypeChanged runs and sets the edits enabled or disabled
    // to match. The confirmed limits need no restoring, as typing does not touch them.
    m_boxAOEAlarm->setCurrentIndex(m_snapshot.alarm);
    m_editAOEHTemper->setText(m_snapshot.high);
    m_editAOELTemper->setText(m_snapshot.low);
    reject();
}

void VAnalyseObjectEdit::onUpdateTemperUnit(int index)
{
    // The unit has to change first, because showLimit formats with m_unit. The edits are refilled
    // from the confirmed Celsius limits, so repeated unit changes add up no rounding; an empty
    // edit stays empty and shows the new placeholder.
    setTemperUnit(index);
    if (!m_editAOEHTemper->text().isEmpty())
        showLimit(m_editAOEHTemper, m_highLimit);
    if (!m_editAOELTemper->text().isEmpty())
        showLimit(m_editAOELTemper, m_lowLimit);
}

void VAnalyseObjectEdit::onUpdatePrecisionUnit(int index)
{
    // Text already shown stays as it is; the new precision applies from the next showLimit.
    m_precision = index;
}
