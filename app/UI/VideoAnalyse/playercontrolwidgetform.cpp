// The two faces of the player strip.

#include "UI/VideoAnalyse/playercontrolwidget.h"

#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/playerpictures.h"
#include "UI/VideoAnalyse/videoplayslider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Given a parent widget, the new layout installs itself as that widget's layout. With the default
// null parent it belongs to nobody until an addLayout call puts it inside another layout, which
// then takes ownership. The margins start at 0, so a caller that wants others sets them after this
// call, as both pages do.
template <typename L> L *namedLayout(const char *name, int spacing, QWidget *parent = nullptr)
{
    auto *layout = new L(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The icon size equals the button size, so the picture is scaled to cover the whole button: 30
// pixels for the player buttons, 28 for the jump button.
QPushButton *iconButton(QWidget *parent, const char *name, int size, PlayerPictures::Kind kind)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(size, size);
    b->setIcon(PlayerPictures::icon(kind));
    b->setIconSize(QSize(size, size));
    return b;
}

// A read-only counter or time display.
QTimeEdit *timeDisplay(QWidget *parent, const char *name, bool focus)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedSize(60, 20);
    // Read-only stops typing and stepping by the user, while setTime from code still works.
    edit->setReadOnly(true);
    // Without focus the field is skipped by Tab and by clicks. With focus set to true the default
    // policy of QTimeEdit stays, as for the two times beside the slider.
    if (!focus)
        edit->setFocusPolicy(Qt::NoFocus);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setKeyboardTracking(false);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return edit;
}

// Takes no room of its own but expands, so the spacers of one row share the width its widgets
// leave over. The caller must hand the item to a layout, which then owns and deletes it.
QSpacerItem *spacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// Builds the whole strip once. It has to run before anything touches the child pointers, which are
// null until then.
void PlayerControlWidget::buildForm()
{
    setObjectName(QStringLiteral("PlayerControlWidget"));
    resize(960, 72);
    setFixedHeight(72);
    auto *horizontalLayout = namedLayout<QHBoxLayout>("horizontalLayout", 0, this);
    m_videoControlWidget = new QStackedWidget(this);
    m_videoControlWidget->setObjectName(QStringLiteral("videoControlWidget"));
    m_videoControlWidget->setFixedHeight(72);
    m_videoControlWidget->setLineWidth(0);
    horizontalLayout->addWidget(m_videoControlWidget);
    // The stack numbers its pages in the order they are added: the live page becomes index 0 and
    // the playback page index 1. That must match LiveFace and PlaybackFace, so swapping these two
    // calls would make the enum select the wrong face.
    buildLiveFace();
    buildPlaybackFace();
    m_videoControlWidget->setCurrentIndex(LiveFace);
}

// Lays out two rows: the record button with its time above; state, connection time, device name
// and disconnect button below. The displays of both counters are created here and stored in
// m_record and m_connect.
void PlayerControlWidget::buildLiveFace()
{
    // Created without a parent; the addWidget call at the end of the method hands the page to the
    // stack, which owns it from then on.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("realTimeVideoPage"));
    auto *verticalLayout = namedLayout<QVBoxLayout>("verticalLayout", 0, page);
    verticalLayout->setContentsMargins(9, 9, 9, 9);

    auto *horizontalLayout_2 = namedLayout<QHBoxLayout>("horizontalLayout_2", 20);
    // This spacer and its twin after the record box take equal shares of the free width, which
    // keeps the box centred.
    horizontalLayout_2->addItem(spacer());
    auto *pcwRecordWidget = new QWidget(page);
    pcwRecordWidget->setObjectName(QStringLiteral("pcwRecordWidget"));
    pcwRecordWidget->setMinimumWidth(100);
    auto *horizontalLayout_4 = namedLayout<QHBoxLayout>("horizontalLayout_4", 20, pcwRecordWidget);
    m_btnRecordState = iconButton(pcwRecordWidget, "btnRecordState", 30, PlayerPictures::Record);
    // Checkable, so that a click flips the icon between its Off and On pictures. The checked state
    // therefore has to follow the real recording state.
    m_btnRecordState->setCheckable(true);
    m_record.edit = timeDisplay(pcwRecordWidget, "editRecordTime", false);
    horizontalLayout_4->addWidget(m_btnRecordState);
    horizontalLayout_4->addWidget(m_record.edit);
    horizontalLayout_2->addWidget(pcwRecordWidget);
    horizontalLayout_2->addItem(spacer());
    verticalLayout->addLayout(horizontalLayout_2);

    auto *horizontalLayout_3 = namedLayout<QHBoxLayout>("horizontalLayout_3", 30);
    // Adds 9 pixels on the right to the 9 of the page, so the disconnect button ends 18 pixels
    // from the edge of the strip.
    horizontalLayout_3->setContentsMargins(0, 0, 9, 0);
    auto *horizontalLayout_19 = namedLayout<QHBoxLayout>("horizontalLayout_19", 6);
    m_labelDeviceStateL = label(page, "labelDeviceStateL");
    m_labelDeviceStateL->setFixedSize(20, 20);
    m_labelDeviceStateR = label(page, "labelDeviceStateR");
    horizontalLayout_19->addWidget(m_labelDeviceStateL);
    horizontalLayout_19->addWidget(m_labelDeviceStateR);
    horizontalLayout_3->addLayout(horizontalLayout_19);
    auto *horizontalLayout_20 = namedLayout<QHBoxLayout>("horizontalLayout_20", 6);
    m_labelConnectTime = label(page, "labelConnectTime");
    m_connect.edit = timeDisplay(page, "editConnectTime", false);
    horizontalLayout_20->addWidget(m_labelConnectTime);
    horizontalLayout_20->addWidget(m_connect.edit);
    horizontalLayout_3->addLayout(horizontalLayout_20);
    // A widget rather than a bare layout, so both name labels can be hidden or shown with one
    // call.
    m_deviceNameBox = new QWidget(page);
    // The object name reads like that of a layout but belongs to this widget; a style rule or
    // lookup by name has to use it as it stands.
    m_deviceNameBox->setObjectName(QStringLiteral("horizontalLayout_22"));
    auto *horizontalLayout_21 = namedLayout<QHBoxLayout>("horizontalLayout_21", 6, m_deviceNameBox);
    m_labelDeviceNameL = label(m_deviceNameBox, "labelDeviceNameL");
    m_labelDeviceNameR = label(m_deviceNameBox, "labelDeviceNameR");
    horizontalLayout_21->addWidget(m_labelDeviceNameL);
    horizontalLayout_21->addWidget(m_labelDeviceNameR);
    horizontalLayout_3->addWidget(m_deviceNameBox);
    horizontalLayout_3->addItem(spacer());
    m_btnDisconnectDevice = new QPushButton(page);
    m_btnDisconnectDevice->setObjectName(QStringLiteral("btnDisconnectDevice"));
    // Only the width may grow, from 90 pixels up, when the button text is long; the next line pins
    // the height.
    m_btnDisconnectDevice->setMinimumSize(90, 24);
    m_btnDisconnectDevice->setFixedHeight(24);
    horizontalLayout_3->addWidget(m_btnDisconnectDevice);
    verticalLayout->addLayout(horizontalLayout_3);

    m_videoControlWidget->addWidget(page);
}

// Lays out the buttons, jump time and speed box in the upper row and the position slider between
// its two times in the lower one.
void PlayerControlWidget::buildPlaybackFace()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("recordVideoPage"));
    auto *verticalLayout_6 = namedLayout<QVBoxLayout>("verticalLayout_6", 2, page);
    verticalLayout_6->setContentsMargins(9, 6, 9, 6);

    auto *horizontalLayout_27 = namedLayout<QHBoxLayout>("horizontalLayout_27", 6);
    // Five spacers share the free width of this row: three before the button group, one between it
    // and the speed label, one after the speed box. Adding or removing one shifts the buttons
    // sideways.
    horizontalLayout_27->addItem(spacer());
    horizontalLayout_27->addItem(spacer());
    m_labelCenterSpacer = label(page, "labelCenterSpacer");
    horizontalLayout_27->addWidget(m_labelCenterSpacer);
    horizontalLayout_27->addItem(spacer());
    auto *horizontalLayout_26 = namedLayout<QHBoxLayout>("horizontalLayout_26", 40);
    auto *horizontalLayout_25 = namedLayout<QHBoxLayout>("horizontalLayout_25", 30);
    m_btnStopVideo = iconButton(page, "btnStopVideo", 30, PlayerPictures::Stop);
    m_btnPreviousFrame = iconButton(page, "btnPreviousFrame", 30, PlayerPictures::Previous);
    m_btnPlayVideo = iconButton(page, "btnPlayVideo", 30, PlayerPictures::Play);
    // Checked shows the pause bars and unchecked the play triangle, so the checked state stands
    // for "playing".
    m_btnPlayVideo->setCheckable(true);
    m_btnNextFrame = iconButton(page, "btnNextFrame", 30, PlayerPictures::Next);
    // The order in this list is the order on screen, from left to right.
    for (QPushButton *b : {m_btnStopVideo, m_btnPreviousFrame, m_btnPlayVideo, m_btnNextFrame})
        horizontalLayout_25->addWidget(b);
    horizontalLayout_26->addLayout(horizontalLayout_25);
    auto *horizontalLayout_24 = namedLayout<QHBoxLayout>("horizontalLayout_24", 4);
    // Not built by timeDisplay, because this field takes input: it stays editable and keeps its
    // focus.
    m_editJumpTime = new QTimeEdit(page);
    m_editJumpTime->setObjectName(QStringLiteral("editJumpTime"));
    m_editJumpTime->setFixedSize(80, 28);
    m_editJumpTime->setAlignment(Qt::AlignCenter);
    m_editJumpTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_editJumpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_btnJumpTime = iconButton(page, "btnJumpTime", 28, PlayerPictures::Jump);
    horizontalLayout_24->addWidget(m_editJumpTime);
    horizontalLayout_24->addWidget(m_btnJumpTime);
    horizontalLayout_26->addLayout(horizontalLayout_24);
    horizontalLayout_27->addLayout(horizontalLayout_26);
    horizontalLayout_27->addItem(spacer());
    m_labelQuickPaly = label(page, "labelQuickPaly");
    horizontalLayout_27->addWidget(m_labelQuickPaly);
    m_boxQuickPlay = new CustomComboBox(page);
    m_boxQuickPlay->setObjectName(QStringLiteral("boxQuickPlay"));
    m_boxQuickPlay->setFixedSize(60, 24);
    m_boxQuickPlay->setPopupDown(false);
    horizontalLayout_27->addWidget(m_boxQuickPlay);
    horizontalLayout_27->addItem(spacer());
    verticalLayout_6->addLayout(horizontalLayout_27);

    auto *horizontalLayout_28 = namedLayout<QHBoxLayout>("horizontalLayout_28", 6);
    m_editPlayTime = timeDisplay(page, "editPlayTime", true);
    m_sliderPlayTime = new VideoPlaySlider(page);
    m_sliderPlayTime->setObjectName(QStringLiteral("sliderPlayTime"));
    m_sliderPlayTime->setFixedHeight(16);
    m_editTotalTime = timeDisplay(page, "editTotalTime", true);
    horizontalLayout_28->addWidget(m_editPlayTime);
    // Stretch 1 gives the slider all width left beside the two 60-pixel time fields, so it grows
    // with the window.
    horizontalLayout_28->addWidget(m_sliderPlayTime, 1);
    horizontalLayout_28->addWidget(m_editTotalTime);
    verticalLayout_6->addLayout(horizontalLayout_28);

    // Added second, which makes this page index 1, the value of PlaybackFace.
    m_videoControlWidget->addWidget(page);
}
