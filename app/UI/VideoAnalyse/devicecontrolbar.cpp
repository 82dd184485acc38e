/*
 * Lays out a foldable bar of camera buttons and turns clicks into the bar's signals. The
 * constructor builds the widgets into Form, writes the translated texts and then wires the
 * buttons, an order it needs because the later steps use the pointers of the first. Compensation
 * and focus buttons go through lockThenEmit(), which disables the whole bar for a set time, while
 * mode buttons emit directly. updateDeviceControls() chooses the visible groups by matching the
 * model against CameraModelLists. The bar keeps no camera state of its own apart from the mode
 * name that setCurrentStreamMode() writes into a label.
 */
#include "UI/VideoAnalyse/devicecontrolbar.h"

#include "Common/Core/cameramodellists.h"
#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/wholetext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Keeps the widget pointers out of the header. The pointers do not own anything: each widget is a
// Qt child of the bar or of a frame inside it, so deleting Form leaves the widgets to Qt.
struct DeviceControlBar::Form
{
    QFrame *frameDCBTitle = nullptr;
    QLabel *labelDCBTitle = nullptr;
    QPushButton *btnDCBMin = nullptr;
    QFrame *frameDCBFunc = nullptr;
    QLabel *labelCompensate = nullptr;
    QPushButton *btnDCDShutter = nullptr;
    QPushButton *btnDCDScene = nullptr;
    // Container of the focus label and buttons, so that one setVisible() shows or hides the whole
    // group.
    QWidget *foucsWidget = nullptr;
    QLabel *labelFocusing = nullptr;
    QPushButton *btnAutoFocus = nullptr;
    QPushButton *btnNearFocus = nullptr;
    QPushButton *btnFarFocus = nullptr;
    // Holds both the image mode and the scene mode buttons; updateModeButtons() decides which of
    // the two sets shows inside it.
    QWidget *modeWidget = nullptr;
    QLabel *labelStreamMode = nullptr;
    // Filled by setCurrentStreamMode() and empty until its first call with a valid mode.
    QLabel *labelCurrectMode = nullptr;
    QPushButton *btnIRMode = nullptr;
    QPushButton *btnVLMode = nullptr;
    QPushButton *btnPIPMode = nullptr;
    QPushButton *btnMIFMode = nullptr;
    QPushButton *btnFProtectMode = nullptr;
    QPushButton *btnBWhiteMode = nullptr;
    QPushButton *btnFSceneMode = nullptr;
    QPushButton *btnSRescueMode = nullptr;
    QPushButton *btnTDetecMode = nullptr;
    QPushButton *btnStandMode = nullptr;
};

namespace {

// The 90 by 24 size is a starting point for buttons whose translated text is set later. Only the
// four image mode buttons pass a text here, because updateWidgetsText() does not write theirs.
QPushButton *button(QWidget *parent, const char *name, const char *text = "")
{
    auto *b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(90, 24);
    return b;
}

QLabel *barLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// With a parent the layout becomes that widget's own layout at once; with nullptr it is free to be
// nested through addLayout(). Margins start at zero instead of the style's default, and callers
// that want others set them afterwards. For a grid, setSpacing() covers both directions, which is
// why the grids set their vertical spacing again.
template <typename L> L *barLayout(QWidget *parent, const char *name, int spacing)
{
    auto *l = new L(parent);
    l->setObjectName(QLatin1String(name));
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

// The whole text, the button widened to it as far as the bar's two columns have room.
// The most a button of a two-button row takes, and the whole row (two of them and their spacing).
const int kButtonRoom = 104;
// Has to match the spacing given to the compensation row and the focus grid in buildForm(), or the
// room worked out here is not the room on screen.
const int kRowSpacing = 12;
// 2 * 104 + 12 = 220 pixels, which fits the 244 left of the bar's initial width of 253 after the
// left margin of 9.
const int kRowRoom = 2 * kButtonRoom + kRowSpacing;

// Takes the text from the translator each time and not from the button, so a text cut for one
// language is never the source for the next.
void setBarElided(QPushButton *b, const char *id, int room = kButtonRoom)
{
    showTextInRoom(b, Translator::getText(id), room);
}

// Two buttons of one row share it: both whole when they fit side by side, else each is cut
// to its half.
void setRowTexts(QPushButton *left, const char *leftId, QPushButton *right, const char *rightId)
{
    // Both texts are set whole first because the test below needs the minimum widths this gives
    // the buttons. Widths of 120 and 80 make 120 + 12 + 80 = 212, within 220, and stay whole
    // although one exceeds 104. Widths of 130 and 90 make 232, so each button is set again with a
    // room of 104.
    showWholeText(left, Translator::getText(leftId));
    showWholeText(right, Translator::getText(rightId));
    if (left->minimumWidth() + kRowSpacing + right->minimumWidth() <= kRowRoom)
        return;
    setBarElided(left, leftId);
    setBarElided(right, rightId);
}

} // namespace

DeviceControlBar::DeviceControlBar(QWidget *parent)
    : QFrame(parent)
    , m_form(new Form)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    // Hidden until updateDeviceControls() gets a model from the stream mode list. The compensation
    // and focus groups, in contrast, show before any model is known.
    m_form->modeWidget->hide();
    initConnections();
}

DeviceControlBar::~DeviceControlBar()
{
    // Frees the pointer table alone; the child widgets go afterwards, in the base class
    // destructor.
    delete m_form;
}

void DeviceControlBar::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("DeviceControlBar"));
    resize(253, 448);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *verticalLayout = barLayout<QVBoxLayout>(this, "verticalLayout", 0);

    f.frameDCBTitle = new QFrame(this);
    f.frameDCBTitle->setObjectName(QStringLiteral("frameDCBTitle"));
    f.frameDCBTitle->setFixedHeight(24);
    f.frameDCBTitle->setFrameShape(QFrame::StyledPanel);
    f.frameDCBTitle->setFrameShadow(QFrame::Raised);
    auto *horizontalLayout = barLayout<QHBoxLayout>(f.frameDCBTitle, "horizontalLayout", 0);
    horizontalLayout->setContentsMargins(9, 0, 0, 0);
    f.labelDCBTitle = barLabel(f.frameDCBTitle, "labelDCBTitle");
    horizontalLayout->addWidget(f.labelDCBTitle);
    horizontalLayout->addStretch();
    f.btnDCBMin = new QPushButton(f.frameDCBTitle);
    f.btnDCBMin->setObjectName(QStringLiteral("btnDCBMin"));
    f.btnDCBMin->setFixedWidth(25);
    // Checked stands for folded; the click handler in initConnections() keeps the two in step.
    f.btnDCBMin->setCheckable(true);
    setFoldTip(f.btnDCBMin);
    horizontalLayout->addWidget(f.btnDCBMin);
    verticalLayout->addWidget(f.frameDCBTitle);

    f.frameDCBFunc = new QFrame(this);
    f.frameDCBFunc->setObjectName(QStringLiteral("frameDCBFunc"));
    f.frameDCBFunc->setFrameShape(QFrame::StyledPanel);
    f.frameDCBFunc->setFrameShadow(QFrame::Raised);
    auto *verticalLayout_2 = barLayout<QVBoxLayout>(f.frameDCBFunc, "verticalLayout_2", 12);
    // Replaces the zero margins from barLayout(). The right margin stays 0 to leave the width to
    // the buttons.
    verticalLayout_2->setContentsMargins(9, 12, 0, 12);

    f.labelCompensate = barLabel(f.frameDCBFunc, "labelCompensate");
    verticalLayout_2->addWidget(f.labelCompensate);
    auto *horizontalLayout_2 = barLayout<QHBoxLayout>(nullptr, "horizontalLayout_2", 12);
    f.btnDCDShutter = button(f.frameDCBFunc, "btnDCDShutter");
    f.btnDCDScene = button(f.frameDCBFunc, "btnDCDScene");
    horizontalLayout_2->addWidget(f.btnDCDShutter);
    horizontalLayout_2->addWidget(f.btnDCDScene);
    horizontalLayout_2->addStretch();
    verticalLayout_2->addLayout(horizontalLayout_2);

    f.foucsWidget = new QWidget(f.frameDCBFunc);
    f.foucsWidget->setObjectName(QStringLiteral("foucsWidget"));
    // The fixed vertical policy holds the group at its natural height, so spare height goes to the
    // stretch at the end of the column.
    f.foucsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *verticalLayout_3 = barLayout<QVBoxLayout>(f.foucsWidget, "verticalLayout_3", 12);
    f.labelFocusing = barLabel(f.foucsWidget, "labelFocusing");
    verticalLayout_3->addWidget(f.labelFocusing);
    auto *gridLayout = barLayout<QGridLayout>(nullptr, "gridLayout", 12);
    gridLayout->setVerticalSpacing(12);
    f.btnAutoFocus = button(f.foucsWidget, "btnAutoFocus");
    f.btnNearFocus = button(f.foucsWidget, "btnNearFocus");
    f.btnFarFocus = button(f.foucsWidget, "btnFarFocus");
    // Alone in its row: it may take the row of the two buttons under it.
    gridLayout->addWidget(f.btnAutoFocus, 0, 0, 1, 2, Qt::AlignLeft);
    gridLayout->addWidget(f.btnNearFocus, 1, 0);
    gridLayout->addWidget(f.btnFarFocus, 1, 1);
    // Column 2 has no widgets; its stretch takes the spare width and keeps the buttons together at
    // the left.
    gridLayout->setColumnStretch(2, 1);
    verticalLayout_3->addLayout(gridLayout);
    verticalLayout_2->addWidget(f.foucsWidget);

    f.modeWidget = new QWidget(f.frameDCBFunc);
    f.modeWidget->setObjectName(QStringLiteral("modeWidget"));
    f.modeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *verticalLayout_5 = barLayout<QVBoxLayout>(f.modeWidget, "verticalLayout_5", 12);
    auto *horizontalLayout_3 = barLayout<QHBoxLayout>(nullptr, "horizontalLayout_3", 12);
    f.labelStreamMode = barLabel(f.modeWidget, "labelStreamMode");
    f.labelCurrectMode = barLabel(f.modeWidget, "labelCurrectMode");
    horizontalLayout_3->addWidget(f.labelStreamMode);
    horizontalLayout_3->addWidget(f.labelCurrectMode);
    horizontalLayout_3->addStretch();
    verticalLayout_5->addLayout(horizontalLayout_3);
    // Spacing 0 leaves no gap between the columns, and the next call sets the rows 12 apart again.
    auto *gridLayout_2 = barLayout<QGridLayout>(nullptr, "gridLayout_2", 0);
    gridLayout_2->setVerticalSpacing(12);
    f.btnIRMode = button(f.modeWidget, "btnIRMode", "IR");
    f.btnVLMode = button(f.modeWidget, "btnVLMode", "VL");
    f.btnPIPMode = button(f.modeWidget, "btnPIPMode", "PIP");
    f.btnMIFMode = button(f.modeWidget, "btnMIFMode", "MIF");
    gridLayout_2->addWidget(f.btnIRMode, 0, 0);
    gridLayout_2->addWidget(f.btnVLMode, 0, 1);
    gridLayout_2->addWidget(f.btnPIPMode, 1, 0);
    gridLayout_2->addWidget(f.btnMIFMode, 1, 1);
    gridLayout_2->setColumnStretch(2, 1);
    verticalLayout_5->addLayout(gridLayout_2);
    auto *gridLayout_3 = barLayout<QGridLayout>(nullptr, "gridLayout_3", 0);
    gridLayout_3->setVerticalSpacing(12);
    f.btnFProtectMode = button(f.modeWidget, "btnFProtectMode");
    f.btnBWhiteMode = button(f.modeWidget, "btnBWhiteMode");
    f.btnFSceneMode = button(f.modeWidget, "btnFSceneMode");
    f.btnSRescueMode = button(f.modeWidget, "btnSRescueMode");
    f.btnTDetecMode = button(f.modeWidget, "btnTDetecMode");
    f.btnStandMode = button(f.modeWidget, "btnStandMode");
    QPushButton *scenes[] = {f.btnFProtectMode, f.btnBWhiteMode, f.btnFSceneMode,
                             f.btnSRescueMode,  f.btnTDetecMode, f.btnStandMode};
    // Fills two columns row by row, so the array order is the order on screen: index 3,
    // btnSRescueMode, lands in row 1, column 1.
    for (int i = 0; i < 6; ++i)
        gridLayout_3->addWidget(scenes[i], i / 2, i % 2);
    gridLayout_3->setColumnStretch(2, 1);
    verticalLayout_5->addLayout(gridLayout_3);
    verticalLayout_2->addWidget(f.modeWidget);
    // Takes up the height that hidden groups leave, so the remaining ones stay at the top.
    verticalLayout_2->addStretch();

    verticalLayout->addWidget(f.frameDCBFunc);
}

void DeviceControlBar::initConnections()
{
    Form &f = *m_form;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &DeviceControlBar::updateWidgetsText);
    // The click has already toggled the checkable button, so its state is set again from the
    // frame's visibility. That visibility is read before the change: a visible frame gets hidden
    // and the button ends up checked.
    connect(f.btnDCBMin, &QPushButton::clicked, this, [this]() {
        const bool wasVisible = m_form->frameDCBFunc->isVisible();
        m_form->frameDCBFunc->setVisible(!wasVisible);
        m_form->btnDCBMin->setChecked(wasVisible);
    });
    connect(f.btnDCDShutter, &QPushButton::clicked, this,
            [this]() { lockThenEmit(kCompensateLockMs, &DeviceControlBar::sglDeviceShutterCompensate); });
    connect(f.btnDCDScene, &QPushButton::clicked, this,
            [this]() { lockThenEmit(kCompensateLockMs, &DeviceControlBar::sglDeviceSceneCompensate); });
    connect(f.btnAutoFocus, &QPushButton::clicked, this,
            [this]() { lockThenEmit(kAutoFocusLockMs, &DeviceControlBar::sglDeviceAutoFucusStart); });
    // Start goes out on press and stop on release. The press emits without the lock because a
    // disabled button would not receive the mouse release that has to send the stop.
    connect(f.btnNearFocus, &QPushButton::pressed, this, &DeviceControlBar::sglDeviceNearFucusStart);
    connect(f.btnNearFocus, &QPushButton::released, this,
            [this]() { lockThenEmit(kFocusReleaseLockMs, &DeviceControlBar::sglDeviceNearFucusStop); });
    connect(f.btnFarFocus, &QPushButton::pressed, this, &DeviceControlBar::sglDeviceFarFucusStart);
    connect(f.btnFarFocus, &QPushButton::released, this,
            [this]() { lockThenEmit(kFocusReleaseLockMs, &DeviceControlBar::sglDeviceFarFucusStop); });
    // Mode clicks neither lock the bar nor touch the mode label; the label changes when
    // setCurrentStreamMode() is called.
    connect(f.btnIRMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetIRMode);
    connect(f.btnVLMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetVLMode);
    connect(f.btnPIPMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetPIPMode);
    connect(f.btnMIFMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetMIFMode);
    connect(f.btnFProtectMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetFProtectMode);
    connect(f.btnBWhiteMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetBWhiteMode);
    connect(f.btnFSceneMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetFSceneMode);
    connect(f.btnSRescueMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetSRecuseMode);
    connect(f.btnTDetecMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetTDetecMode);
    connect(f.btnStandMode, &QPushButton::clicked, this, &DeviceControlBar::sglSetStandMode);
}

// The bar is disabled before the signal goes out, so a second click cannot get in even if a
// connected slot runs an event loop. The lock ends by time alone, without waiting for a result
// from the camera. Passing this as the timer's context drops the callback if the bar is destroyed
// first.
void DeviceControlBar::lockThenEmit(int ms, void (DeviceControlBar::*signal)())
{
    setEnabled(false);
    QTimer::singleShot(ms, this, [this]() { setEnabled(true); });
    emit(this->*signal)();
}

// The first two lists name models that lack a feature, the third names models that have one. A
// model matching none of them therefore gets focus and scene compensation but no mode group. The
// shutter button is not affected by the model.
void DeviceControlBar::updateDeviceControls(const QString &model)
{
    Form &f = *m_form;
    f.foucsWidget->setVisible(!CameraModelLists::matches(CameraModelLists::noFocus, model));
    f.btnDCDScene->setVisible(!CameraModelLists::matches(CameraModelLists::noSceneCompensation, model));
    const bool modes = CameraModelLists::matches(CameraModelLists::streamModes, model);
    f.modeWidget->setVisible(modes);
    // A hidden group needs no sorting: its buttons cannot show until a later call makes the
    // container visible, and that call sorts them.
    if (modes)
        updateModeButtons(model);
}

// The two sets exclude each other: a model on the scene mode list gets the six scene buttons, any
// other the four image mode buttons. Inside a hidden modeWidget these calls set just the buttons'
// own flags, and nothing appears until the container is shown.
void DeviceControlBar::updateModeButtons(const QString &model)
{
    Form &f = *m_form;
    const bool scenes = CameraModelLists::matches(CameraModelLists::sceneModes, model);
    for (QPushButton *b : {f.btnFProtectMode, f.btnBWhiteMode, f.btnFSceneMode, f.btnSRescueMode,
                           f.btnTDetecMode, f.btnStandMode})
        b->setVisible(scenes);
    for (QPushButton *b : {f.btnIRMode, f.btnMIFMode, f.btnPIPMode, f.btnVLMode})
        b->setVisible(!scenes);
}

void DeviceControlBar::setCurrentStreamMode(int mode)
{
    static const char *const names[] = {"IR", "VL", "PIP", "MIF"};
    // Keeps the index inside the four names, so the upper bound has to move with the array. Mode 2
    // shows "PIP"; a rejected value leaves the previous name standing.
    if (mode < 0 || mode > 3)
        return;
    m_form->labelCurrectMode->setText(QLatin1String(names[mode]));
}

// Also writes the texts of hidden buttons, so a later change of model needs no text update. The
// image mode buttons and the current mode name are left out because they are not translated.
void DeviceControlBar::updateWidgetsText()
{
    Form &f = *m_form;
    f.labelDCBTitle->setText(Translator::getText("VIDEO_ANALYSE_CONTROL_DEVICE"));
    f.labelCompensate->setText(Translator::getText("VIDEO_ANALYSE_MANUAL_COMPEN"));
    f.labelFocusing->setText(Translator::getText("VIDEO_ANALYSE_FOCUS_CONTROL"));
    // Set as a pair, since these two may divide the row unevenly when one text is short.
    setRowTexts(f.btnDCDShutter, "VIDEO_ANALYSE_MANUAL_SHUTTER", f.btnDCDScene, "VIDEO_ANALYSE_MANUAL_SCENE");
    // This button spans both columns of its grid, so it gets the row's 220 pixels and not a
    // column's 104.
    setBarElided(f.btnAutoFocus, "VIDEO_ANALYSE_AUTO_FOCUS", kRowRoom);
    setBarElided(f.btnFarFocus, "VIDEO_ANALYSE_FAR_FOCUS");
    setBarElided(f.btnNearFocus, "VIDEO_ANALYSE_MEAR_FOCUS");
    setBarElided(f.btnFProtectMode, "VIDEO_ANALYSE_FIRE_PROTECT_MODE");
    setBarElided(f.btnBWhiteMode, "VIDEO_ANALYSE_BLACK_AND_WHITE_MODE");
    setBarElided(f.btnFSceneMode, "VIDEO_ANALYSE_FIRE_SCENE_MODE");
    setBarElided(f.btnSRescueMode, "VIDEO_ANALYSE_SEARCH_RECUSE_MODE");
    setBarElided(f.btnTDetecMode, "VIDEO_ANALYSE_THERMAL_DETECTION_MODE");
    setBarElided(f.btnStandMode, "VIDEO_ANALYSE_STAND_MODE");
    f.labelStreamMode->setText(Translator::getText("VIDEO_ANALYSE_IMAGE_MODE"));
}
