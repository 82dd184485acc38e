/*
 * Builds and runs a frameless dialog that edits a copy of an isotherm record. setIsoParam loads
 * the record and the frame's range and sets the widgets for its type; from then on the slots write
 * each accepted choice straight into m_param, which getIsoParam returns. Thresholds stay in
 * degrees Celsius and are converted only for the edits. The handlers of types 1 to 4 share a
 * pattern: selectType records the type, the colour buttons are shown or hidden, missing or unfit
 * thresholds get defaults, and the visible colour buttons are brought in line with the record.
 */
#include "UI/ImageAnalyse/isothermedit.h"

#include "Common/Core/commonfunction.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/panelpictures.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One selectable colour, held twice: as numbers to compare with and store in the record, and as a
// style sheet for the button. Both must name the same colour, or the button would show something
// other than what is stored.
struct Swatch
{
    uchar red;
    uchar green;
    uchar blue;
    const char *style;
    const char *name; // text ID of the colour's name
};

// The nine isotherm colours, in the order of the swatches.
const Swatch kSwatches[9] = {
    {255, 0, 0, "QPushButton{background:rgb(255,0,0);}", "PUBLIC_COLOUR_RED"},
    {255, 255, 0, "QPushButton{background:rgb(255,255,0);}", "PUBLIC_COLOUR_YELLOW"},
    {0, 255, 0, "QPushButton{background:rgb(0,255,0);}", "PUBLIC_COLOUR_GREEN"},
    {0, 255, 255, "QPushButton{background:rgb(0,255,255);}", "PUBLIC_COLOUR_CYAN"},
    {0, 0, 255, "QPushButton{background:rgb(0,0,255);}", "PUBLIC_COLOUR_BLUE"},
    {255, 0, 255, "QPushButton{background:rgb(255,0,255);}", "PUBLIC_COLOUR_MAGENTA"},
    {255, 128, 0, "QPushButton{background:rgb(255,128,0);}", "PUBLIC_COLOUR_ORANGE"},
    {0, 255, 128, "QPushButton{background:rgb(0,255,128);}", "PUBLIC_COLOUR_SPRING_GREEN"},
    {128, 0, 255, "QPushButton{background:rgb(128,0,255);}", "PUBLIC_COLOUR_VIOLET"},
};
// Indexes into kSwatches, used as the fallback colours; reordering the table means changing these
// too.
const int kRed = 0;
const int kYellow = 1;

// The index is not checked: it must lie in 0 to 8, so a -1 from swatchOf has to be replaced before
// it gets here.
IsoColor swatchColour(int index)
{
    IsoColor c;
    c.red = kSwatches[index].red;
    c.green = kSwatches[index].green;
    c.blue = kSwatches[index].blue;
    return c;
}

// Finds the swatch by exact match of all three components. A near miss counts as unknown: (255, 0,
// 1) gives -1, not red.
int swatchOf(const IsoColor &c)
{
    for (int i = 0; i < 9; ++i) {
        if (c.red == kSwatches[i].red && c.green == kSwatches[i].green && c.blue == kSwatches[i].blue)
            return i;
    }
    return -1;
}

// A colour button or swatch shows the colour and names it in its tool tip.
void showSwatch(QPushButton *button, int index)
{
    button->setStyleSheet(QLatin1String(kSwatches[index].style));
    setButtonTip(button, kSwatches[index].name);
}

// Pictures and colours of the dialog by object name.
const char *const kIsoThermStyle = R"(
#IsoThermEdit { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#aoeTitleWidget { background-color: rgba(23, 23, 23, 1); }
#labelAOETitle { color: rgba(220, 220, 220, 1); }
#btnAOEClose { border: none; border-image: url(:/image/main/top_delete_n.png); }
#btnAOEClose:hover { border-image: url(:/image/main/top_delete_h.png); }
#btnNone { border: none; border-image: url(:/image/analyse/isotherm1_n.png); }
#btnNone:hover { border-image: url(:/image/analyse/isotherm1_h.png); }
#btnNone:checked { border-image: url(:/image/analyse/isotherm1_s.png); }
#btnHigh { border: none; border-image: url(:/image/analyse/isotherm2_n.png); }
#btnHigh:hover { border-image: url(:/image/analyse/isotherm2_h.png); }
#btnHigh:checked { border-image: url(:/image/analyse/isotherm2_s.png); }
#btnLow { border: none; border-image: url(:/image/analyse/isotherm3_n.png); }
#btnLow:hover { border-image: url(:/image/analyse/isotherm3_h.png); }
#btnLow:checked { border-image: url(:/image/analyse/isotherm3_s.png); }
#btnMiddle { border: none; border-image: url(:/image/analyse/isotherm4_n.png); }
#btnMiddle:hover { border-image: url(:/image/analyse/isotherm4_h.png); }
#btnMiddle:checked { border-image: url(:/image/analyse/isotherm4_s.png); }
#btnBothEnd { border: none; border-image: url(:/image/analyse/isotherm5_n.png); }
#btnBothEnd:hover { border-image: url(:/image/analyse/isotherm5_h.png); }
#btnBothEnd:checked { border-image: url(:/image/analyse/isotherm5_s.png); }
#editHighTemp, #editLowTemp { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(153, 153, 153, 1);
    border-radius: 2px; padding: 0px 6px; }
#editHighTemp:disabled, #editLowTemp:disabled { color: rgba(128, 128, 128, 1); border-color: rgba(77, 77, 77, 1); }
#btnColor, #btnOtherColor { border: 3px solid rgba(153, 153, 153, 1); }
#colorPanel, #otherColorPanel { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(153, 153, 153, 1); }
#btnAOEConfirm { background-color: rgba(0, 98, 214, 1); border: none; border-radius: 2px; }
#btnAOEConfirm:hover { background-color: rgba(0, 86, 190, 1); }
#btnAOECancel { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; }
#btnAOECancel:hover { background-color: rgba(102, 102, 102, 1); }
)";

// The object name is what ties a button to its rule in kIsoThermStyle, so the two must be changed
// together.
QPushButton *fixedButton(const char *name, int width, int height, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, height);
    return button;
}

} // namespace

// Pointers to the dialog's widgets. The widgets belong to their Qt parents, so deleting a Form
// frees none of them. The pointers are null until the constructor has filled them.
struct IsoThermEdit::Form
{
    CustomMoveable *titleWidget = nullptr;
    QLabel *labelTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QLabel *labelType = nullptr;
    QPushButton *btnNone = nullptr;
    QPushButton *btnHigh = nullptr;
    QPushButton *btnLow = nullptr;
    // Stands for type 4, while btnBothEnd stands for type 3; the names run opposite to the types
    // they select.
    QPushButton *btnMiddle = nullptr;
    QPushButton *btnBothEnd = nullptr;
    QLabel *labelHighTemp = nullptr;
    QLineEdit *editHighTemp = nullptr;
    QLabel *labelHighUnit = nullptr;
    // Shows iso_color for types 1, 3 and 4 and is hidden for types 0 and 2.
    QPushButton *btnColor = nullptr;
    QFrame *colorPanel = nullptr;
    // Position i holds the button of kSwatches[i]; the constructor binds the click handlers by
    // that position.
    QList<QPushButton *> colorSwatches;
    QLabel *labelLowTemp = nullptr;
    QLineEdit *editLowTemp = nullptr;
    QLabel *labelLowUnit = nullptr;
    // Serves two fields: for type 2 it shows and sets iso_color, for type 4 iso_othercolor.
    QPushButton *btnOtherColor = nullptr;
    QFrame *otherColorPanel = nullptr;
    QList<QPushButton *> otherColorSwatches;
    QPushButton *btnConfirm = nullptr;
    QPushButton *btnCancel = nullptr;

    // The order here is also the left-to-right order on screen, because the constructor adds the
    // buttons to the row from this list.
    QList<QPushButton *> typeButtons() const { return {btnNone, btnHigh, btnLow, btnMiddle, btnBothEnd}; }
};

namespace {

// A row of a threshold: label, edit, unit label and the frame with the colour
// button and its panel of nine swatches.
void addThresholdRow(QGridLayout *grid, int row, QWidget *parent, const char *labelName, const char *editName,
                     const char *unitName, const char *frameName, const char *buttonName,
                     const char *panelName, const char *swatchPrefix, QLabel *&label, QLineEdit *&edit,
                     QLabel *&unit, QPushButton *&button, QFrame *&panel, QList<QPushButton *> &swatches)
{
    label = new QLabel(parent);
    label->setObjectName(QLatin1String(labelName));
    edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(editName));
    edit->setFixedSize(150, 24);
    edit->setMaxLength(8);
    unit = new QLabel(parent);
    unit->setObjectName(QLatin1String(unitName));
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(frameName));
    // The fixed height keeps the row as tall as before when its colour button is hidden.
    frame->setFixedHeight(41);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(8);
    button = fixedButton(buttonName, 24, 24, frame);
    // The panel opens over the row: the dialog is too narrow to hold it beside the button.
    panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(panelName));
    panel->setFixedSize(301, 41);
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(12, 0, 12, 0);
    panelLayout->setSpacing(12);
    for (int i = 0; i < 9; ++i) {
        // Numbers the names from 1, so the first row gets "btnColor1" to "btnColor9". An ID
        // selector matches the whole name, so the thick border of #btnColor does not reach the
        // swatches.
        const QByteArray name = QByteArray(swatchPrefix) + QByteArray::number(i + 1);
        QPushButton *swatch = fixedButton(name.constData(), 20, 20, panel);
        showSwatch(swatch, i);
        panelLayout->addWidget(swatch);
        swatches.append(swatch);
    }
    frameLayout->addWidget(button);
    frameLayout->addStretch();
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
    grid->addWidget(frame, row, 3);
}

} // namespace

IsoThermEdit::IsoThermEdit(QWidget *parent) : QDialog(parent), m_form(new Form)
{
    initPanelPictures();
    initUiResources();
    setObjectName(QStringLiteral("IsoThermEdit"));
    setFixedSize(600, 320);
    setStyleSheet(QLatin1String(kIsoThermStyle));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    Form &f = *m_form;
    const TitleBar titleBar =
        addTitleBar(this, outer, {"aoeTitleWidget", "labelAOETitle", "btnAOEClose", 8, true});
    f.titleWidget = titleBar.bar;
    f.labelTitle = titleBar.title;
    f.btnClose = titleBar.close;

    auto *body = new QVBoxLayout;
    body->setSpacing(20);
    body->setContentsMargins(20, 20, 20, 22);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(30);
    f.labelType = new QLabel(this);
    f.labelType->setObjectName(QStringLiteral("labelType"));
    auto *typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(11, 0, 0, 0);
    typeRow->setSpacing(32);
    f.btnNone = fixedButton("btnNone", 40, 40, this);
    f.btnHigh = fixedButton("btnHigh", 40, 40, this);
    f.btnLow = fixedButton("btnLow", 40, 40, this);
    f.btnMiddle = fixedButton("btnMiddle", 40, 40, this);
    f.btnBothEnd = fixedButton("btnBothEnd", 40, 40, this);
    for (QPushButton *button : f.typeButtons()) {
        button->setCheckable(true);
        typeRow->addWidget(button);
    }
    setButtonTip(f.btnNone, "IMAGE_ANALYSE_ISOTHERM_NONE");
    setButtonTip(f.btnHigh, "IMAGE_ANALYSE_ISOTHERM_ABOVE");
    setButtonTip(f.btnLow, "IMAGE_ANALYSE_ISOTHERM_BELOW");
    // "btnMiddle" shows both ends of the scale and selects the dual type; "btnBothEnd" the band between.
    setButtonTip(f.btnMiddle, "IMAGE_ANALYSE_ISOTHERM_DUAL");
    setButtonTip(f.btnBothEnd, "IMAGE_ANALYSE_ISOTHERM_BETWEEN");
    typeRow->addStretch();
    grid->addWidget(f.labelType, 0, 0);
    // Spans columns 1 to 3: the five buttons with their gaps and margin need 5 * 40 + 4 * 32 + 11
    // = 339 pixels, which would otherwise stretch the column of the 150 pixel edits.
    grid->addLayout(typeRow, 0, 1, 1, 3);
    addThresholdRow(grid, 1, this, "labelHighTemp", "editHighTemp", "label_2", "frame_2", "btnColor",
                    "colorPanel", "btnColor", f.labelHighTemp, f.editHighTemp, f.labelHighUnit, f.btnColor,
                    f.colorPanel, f.colorSwatches);
    addThresholdRow(grid, 2, this, "labelLowTemp", "editLowTemp", "label_4", "frame", "btnOtherColor",
                    "otherColorPanel", "btnOtherColor", f.labelLowTemp, f.editLowTemp, f.labelLowUnit,
                    f.btnOtherColor, f.otherColorPanel, f.otherColorSwatches);
    body->addLayout(grid);
    body->addStretch();

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(51, 51, 51);"));
    body->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    f.btnConfirm = fixedButton("btnAOEConfirm", 90, 30, this);
    f.btnCancel = fixedButton("btnAOECancel", 90, 30, this);
    buttons->addWidget(f.btnConfirm);
    buttons->addWidget(f.btnCancel);
    body->addLayout(buttons);
    outer->addLayout(body);

    // Needs all the widgets above, since it sets texts and hides panels through the form's
    // pointers.
    initForm();

    connect(f.titleWidget, &CustomMoveable::sglPositionChanged, this, &IsoThermEdit::onPositionChanged);
    connect(f.btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(f.btnConfirm, &QPushButton::clicked, this, &IsoThermEdit::onConfirmButtonClicked);
    connect(f.btnCancel, &QPushButton::clicked, this, &IsoThermEdit::onCancelButtonClicked);
    connect(f.btnNone, &QPushButton::clicked, this, &IsoThermEdit::onTyepNone);
    connect(f.btnHigh, &QPushButton::clicked, this, &IsoThermEdit::onTyepHigh);
    connect(f.btnLow, &QPushButton::clicked, this, &IsoThermEdit::onTyepLow);
    // The fourth button's picture marks both ends, the fifth's the middle band.
    connect(f.btnMiddle, &QPushButton::clicked, this, &IsoThermEdit::onTyepBothEnd);
    connect(f.btnBothEnd, &QPushButton::clicked, this, &IsoThermEdit::onTyepMiddle);
    connect(f.editHighTemp, &QLineEdit::editingFinished, this, &IsoThermEdit::onHighTempChange);
    connect(f.editLowTemp, &QLineEdit::editingFinished, this, &IsoThermEdit::onLowTempChange);
    connect(f.btnColor, &QPushButton::clicked, this, &IsoThermEdit::onColorPanel);
    connect(f.btnOtherColor, &QPushButton::clicked, this, &IsoThermEdit::onOtherColorPanel);
    for (int i = 0; i < 9; ++i) {
        // The index is captured by value, so each swatch keeps its own number after the loop has
        // moved on.
        connect(f.colorSwatches.at(i), &QPushButton::clicked, this, [this, i] { onColorSelected(i); });
        connect(f.otherColorSwatches.at(i), &QPushButton::clicked, this,
                [this, i] { onOtherColorSelected(i); });
    }
}

IsoThermEdit::~IsoThermEdit()
{
    // A focused edit finishes while the base class tears the children down.
    m_form->editHighTemp->disconnect(this);
    m_form->editLowTemp->disconnect(this);
    // Comes after the disconnects, because the slots reach the edits through m_form. The widgets
    // themselves are still alive here and are deleted later by the base class.
    delete m_form;
}

void IsoThermEdit::initForm()
{
    // Done before the dialog is first shown, as changing the flags of a visible window hides it.
    // Without a system frame, the title widget has to do the moving and closing.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    Form &f = *m_form;
    f.labelTitle->setText(uiText(QStringLiteral("IMAGE_ANALYSE_TEMPER_LINE")));
    f.labelType->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJECT_TYPE")));
    f.labelHighTemp->setText(uiText(QStringLiteral("VIDEO_ANALYSE_HIGH_TEMPER")));
    f.labelLowTemp->setText(uiText(QStringLiteral("VIDEO_ANALYSE_LOW_TEMPER")));
    f.btnConfirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    f.btnCancel->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    f.colorPanel->hide();
    f.otherColorPanel->hide();
    // The colours of a new temperature line until a setting is given.
    showSwatch(f.btnColor, kRed);
    showSwatch(f.btnOtherColor, kYellow);
    const TableCommonSetting settings;
    // toInt gives 0 for a setting that holds no number, so unit and precision then fall back to 0.
    // Both must be set before setIsoParam formats the first temperature.
    setTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
}

void IsoThermEdit::setTemperUnit(int unit)
{
    m_unit = unit;
    m_unitSymbol = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(unit)));
    m_form->labelHighUnit->setText(m_unitSymbol);
    m_form->labelLowUnit->setText(m_unitSymbol);
}

// Sets the widgets directly instead of calling the type handlers, and setChecked does not emit
// clicked. The thresholds are therefore shown as given; they are compared with the range only when
// a type is clicked or a value is typed. The edit of an unused threshold is cleared, which later
// tells fillHighDefault or fillLowDefault to supply a default.
void IsoThermEdit::setIsoParam(const IMAGE_ISO_PARAM &param, float minimum, float maximum)
{
    m_param = param;
    m_rangeMin = minimum;
    m_rangeMax = maximum;
    Form &f = *m_form;
    for (QPushButton *button : f.typeButtons())
        button->setChecked(false);
    switch (param.iso_type) {
    case 0:
        f.btnNone->setChecked(true);
        f.editHighTemp->clear();
        f.editLowTemp->clear();
        f.editHighTemp->setEnabled(false);
        f.editLowTemp->setEnabled(false);
        showSwatch(f.btnColor, kRed);
        showSwatch(f.btnOtherColor, kYellow);
        f.btnColor->hide();
        f.btnOtherColor->hide();
        // The record's own colours are replaced as well, so that a type picked later starts with
        // the red and yellow shown here.
        m_param.iso_color = swatchColour(kRed);
        m_param.iso_othercolor = swatchColour(kYellow);
        break;
    case 1:
        f.btnHigh->setChecked(true);
        showHigh(param.iso_hightemperature);
        f.editHighTemp->setEnabled(true);
        f.editLowTemp->clear();
        f.editLowTemp->setEnabled(false);
        f.btnColor->show();
        updateColorButton();
        showSwatch(f.btnOtherColor, kYellow);
        f.btnOtherColor->hide();
        break;
    case 2:
        f.btnLow->setChecked(true);
        f.editHighTemp->clear();
        f.editHighTemp->setEnabled(false);
        showLow(param.iso_lowtemperature);
        f.editLowTemp->setEnabled(true);
        f.btnOtherColor->show();
        // The single colour of type 2 is in iso_color although the second button shows it, hence
        // not updateOtherColorButton.
        updateLowColorButton();
        showSwatch(f.btnColor, kRed);
        f.btnColor->hide();
        break;
    case 3:
        f.btnBothEnd->setChecked(true);
        showHigh(param.iso_hightemperature);
        showLow(param.iso_lowtemperature);
        f.editHighTemp->setEnabled(true);
        f.editLowTemp->setEnabled(true);
        f.btnColor->show();
        updateColorButton();
        f.btnOtherColor->hide();
        break;
    case 4:
        f.btnMiddle->setChecked(true);
        showHigh(param.iso_hightemperature);
        showLow(param.iso_lowtemperature);
        f.editHighTemp->setEnabled(true);
        f.editLowTemp->setEnabled(true);
        updateColorButton();
        updateOtherColorButton();
        f.btnColor->show();
        f.btnOtherColor->show();
        break;
    // A type outside 0 to 4 leaves all type buttons unchecked and the edits as they were; m_param
    // still holds the record as given.
    default:
        break;
    }
}

// Returns the working copy, which the slots change at once and not only on confirming. After a
// cancel it still contains the edits made, so the caller has to go by the result of exec().
IMAGE_ISO_PARAM IsoThermEdit::getIsoParam() const
{
    return m_param;
}

// The delta is relative to the current position, so successive moves add up.
void IsoThermEdit::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void IsoThermEdit::onConfirmButtonClicked()
{
    accept();
}

void IsoThermEdit::onCancelButtonClicked()
{
    reject();
}

// The buttons are checkable one by one, without an exclusive group. A click on the type already
// chosen would switch it off; setting every button here puts the check back.
void IsoThermEdit::checkTypeButton(QPushButton *button)
{
    for (QPushButton *b : m_form->typeButtons())
        b->setChecked(b == button);
}

QString IsoThermEdit::temperatureText(float celsius) const
{
    return CommonFunction::formatTemperature(m_unit, m_precision, celsius);
}

// Two thirds of the way up the range: for 0 to 30 it gives 10 * 2 + 0 = 20, for -10 to 50 about
// 33.3 - 3.3 = 30. Never below defaultLow while the minimum does not exceed the maximum.
float IsoThermEdit::defaultHigh() const
{
    return (m_rangeMax / 3) * 2 + m_rangeMin / 3;
}

// One third of the way up the range: for 0 to 30 it gives 0 + 10 = 10, and for -10 to 50 about
// -6.7 + 16.7 = 10.
float IsoThermEdit::defaultLow() const
{
    return (m_rangeMin / 3) * 2 + m_rangeMax / 3;
}

// Changes the display only, not m_param. setText also clears the edit's modified flag, so
// takeThreshold does not mistake the rounded text for something the user typed.
void IsoThermEdit::showHigh(float celsius)
{
    m_form->editHighTemp->setText(temperatureText(celsius));
}

void IsoThermEdit::showLow(float celsius)
{
    m_form->editLowTemp->setText(temperatureText(celsius));
}

// The text, not the stored number, tells whether a threshold is set, since the field in m_param
// holds some value even when unused. Only the success flag of toFloat matters: a number in the
// edit may be rounded or in another unit, so it is not stored from here.
void IsoThermEdit::fillHighDefault()
{
    bool isNumber = false;
    m_form->editHighTemp->text().toFloat(&isNumber);
    if (isNumber)
        return;
    m_param.iso_hightemperature = defaultHigh();
    showHigh(m_param.iso_hightemperature);
}

void IsoThermEdit::fillLowDefault()
{
    bool isNumber = false;
    m_form->editLowTemp->text().toFloat(&isNumber);
    if (isNumber)
        return;
    m_param.iso_lowtemperature = defaultLow();
    showLow(m_param.iso_lowtemperature);
}

// A default filled in here can clash with a threshold that was fine alone. With a range of 0 to
// 30, a high of 5 and an empty low edit, the low becomes 10, which exceeds 5, so the pair is reset
// to 10 and 20. Equal thresholds are allowed.
void IsoThermEdit::keepPairOrdered()
{
    fillHighDefault();
    fillLowDefault();
    const float low = m_param.iso_lowtemperature;
    const float high = m_param.iso_hightemperature;
    if (low > high || m_rangeMin > low || low > m_rangeMax || m_rangeMin > high || high > m_rangeMax) {
        m_param.iso_hightemperature = defaultHigh();
        m_param.iso_lowtemperature = defaultLow();
        showHigh(m_param.iso_hightemperature);
        showLow(m_param.iso_lowtemperature);
    }
}

// Sets the type before anything else, because takeThreshold and onOtherColorSelected decide by
// iso_type what they may accept or where they store.
void IsoThermEdit::selectType(int type, QPushButton *button, bool highEditable, bool lowEditable)
{
    m_param.iso_type = type;
    checkTypeButton(button);
    m_form->editHighTemp->setEnabled(highEditable);
    m_form->editLowTemp->setEnabled(lowEditable);
}

// Leaves thresholds, edit texts and colours alone, so going back to another type brings them up
// again. Opening a record of type 0 in setIsoParam, by contrast, resets the colours and clears the
// edits.
void IsoThermEdit::onTyepNone()
{
    Form &f = *m_form;
    selectType(0, f.btnNone, false, false);
    f.btnColor->hide();
    f.btnOtherColor->hide();
    f.colorPanel->hide();
    f.otherColorPanel->hide();
}

void IsoThermEdit::onTyepHigh()
{
    Form &f = *m_form;
    selectType(1, f.btnHigh, true, false);
    f.btnColor->show();
    f.btnOtherColor->hide();
    f.otherColorPanel->hide();
    fillHighDefault();
    // A number already in the edit passes fillHighDefault untouched, so a stored value outside
    // this frame's range is caught only here.
    if (m_rangeMin > m_param.iso_hightemperature || m_param.iso_hightemperature > m_rangeMax) {
        m_param.iso_hightemperature = defaultHigh();
        showHigh(m_param.iso_hightemperature);
    }
    updateColorButton();
}

void IsoThermEdit::onTyepLow()
{
    Form &f = *m_form;
    selectType(2, f.btnLow, false, true);
    f.btnColor->hide();
    // An open panel does not vanish with its button, as it is a child of the dialog, so it is
    // hidden separately.
    f.colorPanel->hide();
    f.btnOtherColor->show();
    fillLowDefault();
    if (m_rangeMin > m_param.iso_lowtemperature || m_param.iso_lowtemperature > m_rangeMax) {
        m_param.iso_lowtemperature = defaultLow();
        showLow(m_param.iso_lowtemperature);
    }
    updateLowColorButton();
}

void IsoThermEdit::onTyepMiddle()
{
    Form &f = *m_form;
    selectType(3, f.btnBothEnd, true, true);
    f.btnColor->show();
    f.btnOtherColor->hide();
    f.otherColorPanel->hide();
    // Both thresholds count for this type, so they are checked as a pair and not one by one as for
    // types 1 and 2.
    keepPairOrdered();
    updateColorButton();
}

void IsoThermEdit::onTyepBothEnd()
{
    Form &f = *m_form;
    selectType(4, f.btnMiddle, true, true);
    f.btnColor->show();
    f.btnOtherColor->show();
    keepPairOrdered();
    updateColorButton();
    // Needed after type 2, when this same button was showing iso_color.
    updateOtherColorButton();
}

void IsoThermEdit::onHighTempChange()
{
    takeThreshold(m_form->editHighTemp, true);
}

void IsoThermEdit::onLowTempChange()
{
    takeThreshold(m_form->editLowTemp, false);
}

// Stores a typed threshold or puts the old one back. The range test applies to types 1 to 4, the
// comparison with the other threshold only to types 3 and 4. With a range of 0 to 30 and
// thresholds 10 and 20, typing 5 as the high value is refused for type 3 and the edit returns to
// 20; for type 1 it is stored.
void IsoThermEdit::takeThreshold(QLineEdit *edit, bool high)
{
    // Only typed text counts: passing through the edit leaves the threshold as stored.
    if (!edit->isModified())
        return;
    // editingFinished can come twice for one entry, on Enter and again on losing focus; the
    // cleared flag makes the second pass do nothing.
    edit->setModified(false);
    // Converts from the user's unit first, because the range and the stored thresholds are in
    // degrees Celsius.
    const ParamEntry::Temperature entry = ParamEntry::readTemperature(edit->text(), m_unit);
    float &stored = high ? m_param.iso_hightemperature : m_param.iso_lowtemperature;
    bool ok = entry.result == ParamEntry::Result::Accepted && entry.celsius <= m_rangeMax
        && entry.celsius >= m_rangeMin;
    if (ok && (m_param.iso_type == 3 || m_param.iso_type == 4)) {
        ok =
            high ? entry.celsius >= m_param.iso_lowtemperature : entry.celsius <= m_param.iso_hightemperature;
    }
    if (ok)
        stored = entry.celsius;
    else
        edit->setText(temperatureText(stored));
}

void IsoThermEdit::showPanel(QFrame *panel, QPushButton *button)
{
    // Starts 8 pixels right of the button and centres on it vertically: a 24 pixel button and a 41
    // pixel panel give an offset of -17 / 2 = -8. The position is in dialog coordinates, as the
    // panel is the dialog's direct child.
    const QPoint at =
        button->mapTo(this, QPoint(button->width() + 8, (button->height() - panel->height()) / 2));
    // Keeps a 20 pixel margin on the right: x is at most 600 - 20 - 301 = 279, even if the panel
    // then covers its button.
    panel->move(qMin(at.x(), width() - 20 - panel->width()), at.y());
    panel->show();
    // Widgets created later, such as the second threshold row, lie above the first panel until it
    // is raised.
    panel->raise();
}

void IsoThermEdit::onColorPanel()
{
    showPanel(m_form->colorPanel, m_form->btnColor);
}

void IsoThermEdit::onOtherColorPanel()
{
    showPanel(m_form->otherColorPanel, m_form->btnOtherColor);
}

void IsoThermEdit::onColorSelected(int index)
{
    m_param.iso_color = swatchColour(index);
    showSwatch(m_form->btnColor, index);
    m_form->colorPanel->hide();
}

void IsoThermEdit::onOtherColorSelected(int index)
{
    // Type 2 has one colour and keeps it in iso_color. The type is read at the click, so a panel
    // left open across a change of type still stores to the right field.
    if (m_param.iso_type == 2)
        m_param.iso_color = swatchColour(index);
    else
        m_param.iso_othercolor = swatchColour(index);
    showSwatch(m_form->btnOtherColor, index);
    m_form->otherColorPanel->hide();
}

// A colour that is not among the swatches is replaced in m_param too, not just on the button, so
// the record returned matches what the user sees. The same holds for the two methods below.
void IsoThermEdit::updateColorButton()
{
    int index = swatchOf(m_param.iso_color);
    if (index < 0) {
        index = kRed;
        m_param.iso_color = swatchColour(index);
    }
    showSwatch(m_form->btnColor, index);
}

void IsoThermEdit::updateLowColorButton()
{
    int index = swatchOf(m_param.iso_color);
    if (index < 0) {
        // Falls back to yellow rather than red, the usual colour of this button, although the
        // field is iso_color.
        index = kYellow;
        m_param.iso_color = swatchColour(index);
    }
    showSwatch(m_form->btnOtherColor, index);
}

void IsoThermEdit::updateOtherColorButton()
{
    int index = swatchOf(m_param.iso_othercolor);
    if (index < 0) {
        index = kYellow;
        m_param.iso_othercolor = swatchColour(index);
    }
    showSwatch(m_form->btnOtherColor, index);
}
