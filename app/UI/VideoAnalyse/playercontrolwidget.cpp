/*
 * Runs the video page's control strip, which has a live face and a playback face in one stacked
 * widget. Clicks leave as signals, and callers report the resulting state back through setters
 * such as setConnectedState() and setPlayingState(). The connection and recording clocks are two
 * Counter records that share setCounterRunning() and tick(). Shortcuts are read from the settings
 * table at construction and whenever they are switched on, and single changes arrive through
 * GlobalAttribute signals. The constructor fills and resets the controls before it connects them,
 * so its starting values emit nothing from this widget.
 */
#include "UI/VideoAnalyse/playercontrolwidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagefacttexts.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/videoanalysetimer.h"
#include "UI/VideoAnalyse/videoplayslider.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace {

// Names under which the shortcuts are looked up in the settings table; they have to match the
// stored names.
const char kShortcutStop[] = "shortcut_video_toolbar_stop";
const char kShortcutStartPause[] = "shortcut_video_toolbar_start_pause";
const char kShortcutPreFrame[] = "shortcut_video_toolbar_pre_frame";
const char kShortcutNextFrame[] = "shortcut_video_toolbar_next_frame";
const char kShortcutSkipFrame[] = "shortcut_video_toolbar_skip_frame";

// Translation ids shared by updateWidgetsText() and the shortcut slots, so both give a button the
// same wording. The play button has no entry because its text depends on whether it is playing.
const char kStopTip[] = "SETTING_PAGE_HOTKEY_VIDEO_STOP";
const char kPrevTip[] = "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME";
const char kNextTip[] = "SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME";
const char kSkipTip[] = "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME";

// The version type for which the constructor hides the device name box.
const int kNoEditionDeviceBox = 19;

// Reads the table on each call and caches nothing, so a saved change shows at the next call. An
// empty result counts as no shortcut.
QString shortcutSetting(const char *name)
{
    return TableShortcutsSetting().getSettingValue(QLatin1String(name)).toString();
}

// The text, with the shortcut in parentheses when there is one.
QString tooltipText(const char *textId, const QString &shortcut)
{
    const QString text = Translator::getText(textId);
    // Without a space before the parenthesis: "Stop" with "Ctrl+S" gives "Stop(Ctrl+S)", and with
    // an empty shortcut just "Stop".
    return shortcut.isEmpty() ? text : text + QLatin1Char('(') + shortcut + QLatin1Char(')');
}

// Portable text reads the same on every platform and in every language, unlike native text. An
// empty string makes an empty sequence, which takes the shortcut off the button it is set on.
QKeySequence keyOf(const QString &shortcut)
{
    return QKeySequence(shortcut, QKeySequence::PortableText);
}

} // namespace

PlayerControlWidget::PlayerControlWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // sglPlaySpeedChanged carries the index into this list, not the factor: 0 is 1X, 1 is 1.2X, 2
    // is 1.5X and 3 is 2X. Reordering the items changes what receivers are told.
    m_boxQuickPlay->addItems({QStringLiteral("1X"), QStringLiteral("1.2X"), QStringLiteral("1.5X"),
                              QStringLiteral("2X")});
    updateWidgetsText();
    setShortcutsEnabled(true);
    // Both timers have to exist before the resets below, which stop them through
    // setCounterRunning().
    m_connect.timer = new VideoAnalyseTimer(this);
    m_connect.timer->setObjectName(QStringLiteral("connectTimer"));
    m_connect.timer->setInterval(1000);
    m_record.timer = new VideoAnalyseTimer(this);
    m_record.timer->setObjectName(QStringLiteral("recordTimer"));
    m_record.timer->setInterval(1000);
    resetLiveControls();
    resetPlaybackControls();
    m_videoControlWidget->setCurrentIndex(LiveFace);
    if (ConfigInfo::getVersionType() == kNoEditionDeviceBox)
        m_deviceNameBox->hide();
    initConnections();
}

PlayerControlWidget::~PlayerControlWidget() = default;

void PlayerControlWidget::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &PlayerControlWidget::updateWidgetsText);
    connect(m_connect.timer, &VideoAnalyseTimer::sglVideoAnalyseTimeout, this,
            &PlayerControlWidget::onConnectTimerTimeout);
    connect(m_record.timer, &VideoAnalyseTimer::sglVideoAnalyseTimeout, this,
            &PlayerControlWidget::onRecordTimerTimeout);
    connect(m_btnRecordState, &QPushButton::clicked, this, &PlayerControlWidget::onRecordClicked);
    connect(m_btnDisconnectDevice, &QPushButton::clicked, this, &PlayerControlWidget::sglDisconnectDevice);
    connect(m_btnStopVideo, &QPushButton::clicked, this, &PlayerControlWidget::sglStopRecordVideo);
    connect(m_btnPreviousFrame, &QPushButton::clicked, this, &PlayerControlWidget::sglLastRecordVideo);
    connect(m_btnPlayVideo, &QPushButton::clicked, this, &PlayerControlWidget::onPlayClicked);
    connect(m_btnNextFrame, &QPushButton::clicked, this, &PlayerControlWidget::sglNextRecordVideo);
    // The time of day serves as an offset into the recording: 01:02:03 becomes 3600 + 120 + 3 =
    // 3723 seconds. It is not compared with the total time here.
    connect(m_btnJumpTime, &QPushButton::clicked, this, [this]() {
        const QTime t = m_editJumpTime->time();
        emit sglSeekRecordByTime(t.hour() * 3600 + t.minute() * 60 + t.second());
    });
    // The position goes out in the slider's own units, those last given to setSliderRange().
    connect(m_sliderPlayTime, &VideoPlaySlider::sglValueChanged, this, &PlayerControlWidget::sglSeekRecordByPos);
    // QOverload picks the int version of an overloaded signal. The signal also fires when code
    // changes the index, so a reset from 2X to 1X tells receivers index 0.
    connect(m_boxQuickPlay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlayerControlWidget::sglPlaySpeedChanged);

    // The settings page sends these from its worker thread.
    GlobalAttribute *global = GlobalAttribute::instance();
    // This widget lives in the GUI thread, so signals from the worker thread are queued and the
    // slots below touch the buttons in the GUI thread.
    connect(global, &GlobalAttribute::sglUpdateShortcutVideoStop, this,
            &PlayerControlWidget::onUpdateShortcutVideoStop);
    connect(global, &GlobalAttribute::sglUpdateShortcutVideoStartOrPause, this,
            &PlayerControlWidget::onUpdateShortcutVideoStartOrPause);
    connect(global, &GlobalAttribute::sglUpdateShortcutVideoPreFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoPreFrame);
    connect(global, &GlobalAttribute::sglUpdateShortcutVideoNextFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoNextFrame);
    connect(global, &GlobalAttribute::sglUpdateShortcutVideoSkipFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoSkipFrame);
    connect(global, &GlobalAttribute::sglUpdateShortcutEnable, this, &PlayerControlWidget::onUpdateShortcutEnable);
}

// Resets both faces whichever is shown, so no old state appears when the faces are switched. Any
// page value other than PlaybackFace selects the live face.
void PlayerControlWidget::resetControls(int page)
{
    resetLiveControls();
    resetPlaybackControls();
    m_videoControlWidget->setCurrentIndex(page == PlaybackFace ? PlaybackFace : LiveFace);
}

// Leaves recording and disconnecting disabled; callers turn them on through setRecordEnabled() and
// setDisconnectEnabled(). Stopping the counters also sets their displays to zero.
void PlayerControlWidget::resetLiveControls()
{
    setConnectedState(false);
    m_labelDeviceNameR->clear();
    setCounterRunning(m_connect, false);
    setRecordingState(false);
    m_btnRecordState->setEnabled(false);
    setCounterRunning(m_record, false);
    m_btnDisconnectDevice->setEnabled(false);
}

// The range 0 to 100 holds until setSliderRange() gives the recording's own. Once the signals are
// connected, setting the speed back to 1X emits sglPlaySpeedChanged if another speed was chosen.
void PlayerControlWidget::resetPlaybackControls()
{
    m_sliderPlayTime->setRange(0, 100);
    m_sliderPlayTime->setValue(0);
    m_editTotalTime->setTime(QTime(0, 0, 0));
    m_editPlayTime->setTime(QTime(0, 0, 0));
    setPlayingState(false);
    m_boxQuickPlay->setCurrentIndex(0);
    setPlaybackEnabled(false);
    m_editJumpTime->setTime(QTime(0, 0, 0));
}

void PlayerControlWidget::setConnectedState(bool connected)
{
    // Remembered so that updateWidgetsText() can pick the right text again after a language
    // change.
    m_connected = connected;
    if (connected) {
        m_labelDeviceStateL->setStyleSheet(QStringLiteral("background-color:rgba(0,255,0,1)"));
        m_labelDeviceStateR->setStyleSheet(QStringLiteral("color:rgba(255,255,255,1)"));
        m_labelDeviceStateR->setText(Translator::getText("VIDEO_ANALYSE_DEVICE_CONNECTED"));
    } else {
        m_labelDeviceStateL->setStyleSheet(QStringLiteral("background-color:rgba(255,0,0,1)"));
        m_labelDeviceStateR->setStyleSheet(QStringLiteral("color:rgba(255,64,64,1)"));
        m_labelDeviceStateR->setText(Translator::getText("VIDEO_ANALYSE_DEVICE_NOTCONNECTED"));
    }
}

QString PlayerControlWidget::deviceNameFor(int edition, const QString &deviceType)
{
    return ImageFactTexts::modelName(edition, deviceType);
}

void PlayerControlWidget::setDeviceName(const QString &deviceType)
{
    // An empty type means no device, so the label is cleared without a name lookup.
    if (deviceType.isEmpty()) {
        m_labelDeviceNameR->clear();
        return;
    }
    m_labelDeviceNameR->setText(deviceNameFor(ConfigInfo::getVersionType(), deviceType));
}

// Starting does not zero the counter; stopping does, so the next run begins at 00:00:00. A caller
// that needs the final connection time has to read connectTime() before it stops the timer.
void PlayerControlWidget::setCounterRunning(Counter &counter, bool running)
{
    if (running) {
        counter.timer->start();
        return;
    }
    counter.timer->stop();
    counter.elapsed = QTime(0, 0, 0);
    counter.lastTick = QTime(0, 0, 0);
    // Without this the first tick of the next run would measure from the zeroed lastTick, that is
    // from midnight.
    counter.firstTick = true;
    counter.edit->setTime(counter.elapsed);
}

void PlayerControlWidget::setConnectTimerRunning(bool running)
{
    setCounterRunning(m_connect, running);
}

void PlayerControlWidget::setRecordTimerRunning(bool running)
{
    setCounterRunning(m_record, running);
}

// Adds the clock time since the last tick and not a fixed second, so a late timer loses nothing.
// Ticks at 10:00:01, 10:00:02 and 10:00:05 show 1, 2 and 5 seconds; the first has no predecessor
// and counts as one. Across midnight, from 23:59:59 to 00:00:00, secsTo() gives -86399, and
// addSecs() wraps by 86400, which comes out as one second more.
void PlayerControlWidget::tick(Counter &counter)
{
    const QTime now = CurveClock::now().time();
    int increment = 1;
    if (counter.firstTick)
        counter.firstTick = false;
    else
        increment = counter.lastTick.secsTo(now); // whole seconds; addSecs wraps past midnight
    counter.lastTick = now;
    counter.elapsed = counter.elapsed.addSecs(increment);
    counter.edit->setTime(counter.elapsed);
}

void PlayerControlWidget::onConnectTimerTimeout()
{
    tick(m_connect);
}

void PlayerControlWidget::onRecordTimerTimeout()
{
    tick(m_record);
}

void PlayerControlWidget::setRecordEnabled(bool enabled)
{
    m_btnRecordState->setEnabled(enabled);
}

void PlayerControlWidget::setDisconnectEnabled(bool enabled)
{
    m_btnDisconnectDevice->setEnabled(enabled);
}

// setChecked() does not emit clicked, so callers can set the state without running
// onRecordClicked() and asking for a recording again.
void PlayerControlWidget::setRecordingState(bool recording)
{
    m_btnRecordState->setChecked(recording);
    m_btnRecordState->setToolTip(
        Translator::getText(recording ? "VIDEO_ANALYSE_STOP_RECORDING" : "VIDEO_ANALYSE_START_RECORDING"));
}

QString PlayerControlWidget::playTooltip(bool playing) const
{
    return tooltipText(playing ? "VIDEO_ANALYSE_PAUSE_PLAYING" : "VIDEO_ANALYSE_START_PLAYING",
                       shortcutSetting(kShortcutStartPause));
}

// Like setRecordingState(), changes the button without emitting a play or pause request.
void PlayerControlWidget::setPlayingState(bool playing)
{
    m_btnPlayVideo->setChecked(playing);
    m_btnPlayVideo->setToolTip(playTooltip(playing));
}

// Goes back to the start of the same recording: unlike resetPlaybackControls() it keeps the slider
// range, the total time, the jump time and the enabled state.
void PlayerControlWidget::resetPlayState()
{
    setPlayingState(false);
    m_editPlayTime->setTime(QTime(0, 0, 0));
    m_sliderPlayTime->setValue(0);
    m_boxQuickPlay->setCurrentIndex(0);
}

// Stop and play are switched here alone, so setStepControlsEnabled() can block stepping, seeking
// and speed while those two stay usable.
void PlayerControlWidget::setPlaybackEnabled(bool enabled)
{
    m_btnStopVideo->setEnabled(enabled);
    m_btnPlayVideo->setEnabled(enabled);
    setStepControlsEnabled(enabled);
}

void PlayerControlWidget::setStepControlsEnabled(bool enabled)
{
    // The list type is spelled out because the pointers have different classes and no common type
    // could be deduced from them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnPreviousFrame, m_btnNextFrame, m_editJumpTime,
                                                        m_btnJumpTime, m_boxQuickPlay, m_sliderPlayTime})
        w->setEnabled(enabled);
}

void PlayerControlWidget::setSliderRange(int min, int max)
{
    m_sliderPlayTime->setRange(min, max);
}

void PlayerControlWidget::setSliderValue(int value)
{
    m_sliderPlayTime->setValue(value);
}

void PlayerControlWidget::setPlayTime(const QTime &time)
{
    m_editPlayTime->setTime(time);
}

void PlayerControlWidget::setTotalTime(const QTime &time)
{
    m_editTotalTime->setTime(time);
}

// Time counted up to the last tick; zero once the counter has been stopped.
QTime PlayerControlWidget::connectTime() const
{
    return m_connect.elapsed;
}

QTime PlayerControlWidget::playTime() const
{
    return m_editPlayTime->time();
}

// The argument is the button's state after the click, so true asks for a start. The button shows
// recording at once, before anything has started; setRecordingState(false) takes it back.
void PlayerControlWidget::onRecordClicked(bool checked)
{
    // Disables the whole strip, not just this button, for kRecordLockMs, so that start and stop
    // cannot follow each other too quickly. Buttons disabled on their own stay disabled
    // afterwards, since Qt keeps a child's own flag apart from its parent's.
    setEnabled(false);
    QTimer::singleShot(kRecordLockMs, this, [this]() { setEnabled(true); });
    if (checked) {
        m_btnRecordState->setToolTip(Translator::getText("VIDEO_ANALYSE_STOP_RECORDING"));
        emit sglStartRecording();
    } else {
        m_btnRecordState->setToolTip(Translator::getText("VIDEO_ANALYSE_START_RECORDING"));
        emit sglStopRecording();
    }
}

// The click has already toggled the button, so the tooltip and the signal follow the new state:
// true plays, false pauses. Unlike recording, there is no lock.
void PlayerControlWidget::onPlayClicked(bool checked)
{
    m_btnPlayVideo->setToolTip(playTooltip(checked));
    if (checked)
        emit sglPlayRecordVideo();
    else
        emit sglPauseRecordVideo();
}

// Uses the shortcut passed in and does not read the table, so the button takes the new key
// directly from the signal. An empty shortcut removes the key and the parentheses.
void PlayerControlWidget::applyShortcut(QPushButton *button, const char *textId, const QString &shortcut)
{
    button->setShortcut(keyOf(shortcut));
    button->setToolTip(tooltipText(textId, shortcut));
}

void PlayerControlWidget::onUpdateShortcutVideoStop(QString shortcut)
{
    applyShortcut(m_btnStopVideo, kStopTip, shortcut);
}

// Not done through applyShortcut() because the wording depends on the checked state, nor through
// playTooltip() because that reads the shortcut from the table and not from the signal.
void PlayerControlWidget::onUpdateShortcutVideoStartOrPause(QString shortcut)
{
    m_btnPlayVideo->setShortcut(keyOf(shortcut));
    m_btnPlayVideo->setToolTip(tooltipText(
        m_btnPlayVideo->isChecked() ? "VIDEO_ANALYSE_PAUSE_PLAYING" : "VIDEO_ANALYSE_START_PLAYING", shortcut));
}

void PlayerControlWidget::onUpdateShortcutVideoPreFrame(QString shortcut)
{
    applyShortcut(m_btnPreviousFrame, kPrevTip, shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoNextFrame(QString shortcut)
{
    applyShortcut(m_btnNextFrame, kNextTip, shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoSkipFrame(QString shortcut)
{
    applyShortcut(m_btnJumpTime, kSkipTip, shortcut);
}

void PlayerControlWidget::onUpdateShortcutEnable(bool shortcutEnable)
{
    setShortcutsEnabled(shortcutEnable);
}

// Switching off sets an empty sequence, which frees the keys while the buttons stay clickable.
// Switching on reads the table again, so shortcuts saved in the meantime take effect. The tooltips
// are not changed and go on naming the shortcut.
void PlayerControlWidget::setShortcutsEnabled(bool enabled)
{
    const std::pair<QPushButton *, const char *> buttons[] = {
        {m_btnStopVideo, kShortcutStop},
        {m_btnPlayVideo, kShortcutStartPause},
        {m_btnPreviousFrame, kShortcutPreFrame},
        {m_btnNextFrame, kShortcutNextFrame},
        {m_btnJumpTime, kShortcutSkipFrame},
    };
    for (const auto &entry : buttons)
        entry.first->setShortcut(enabled ? keyOf(shortcutSetting(entry.second)) : QKeySequence());
}

// Words that depend on state are chosen from m_connected and the checked buttons, so a language
// change alters no state. The connection colours stay as setConnectedState() left them.
void PlayerControlWidget::updateWidgetsText()
{
    m_labelDeviceStateR->setText(Translator::getText(m_connected ? "VIDEO_ANALYSE_DEVICE_CONNECTED"
                                                                 : "VIDEO_ANALYSE_DEVICE_NOTCONNECTED"));
    m_labelConnectTime->setText(Translator::getText("VIDEO_ANALYSE_CONNECTED_TIME"));
    m_labelDeviceNameL->setText(Translator::getText("VIDEO_ANALYSE_CONNECT_NAME"));
    const QString disconnect = Translator::getText("VIDEO_ANALYSE_DEVICE_DISCONNECT");
    // Cut to the button's present width; the tooltip below carries the whole text.
    m_btnDisconnectDevice->setText(
        CommonFunction::getElidedText(m_btnDisconnectDevice->font(), disconnect, m_btnDisconnectDevice->width()));
    m_btnDisconnectDevice->setToolTip(disconnect);
    m_labelQuickPaly->setText(Translator::getText("VIDEO_ANALYSE_PLAY_SPEED"));
    // Copies the width the speed label needs for its new text, so it has to follow that label's
    // setText().
    m_labelCenterSpacer->setFixedWidth(m_labelQuickPaly->sizeHint().width());
    m_btnRecordState->setToolTip(Translator::getText(
        m_btnRecordState->isChecked() ? "VIDEO_ANALYSE_STOP_RECORDING" : "VIDEO_ANALYSE_START_RECORDING"));
    // The tooltips from here on read their shortcuts from the table again, because a tooltip is
    // replaced as a whole and the new wording needs the key added.
    m_btnStopVideo->setToolTip(tooltipText(kStopTip, shortcutSetting(kShortcutStop)));
    m_btnPlayVideo->setToolTip(playTooltip(m_btnPlayVideo->isChecked()));
    m_btnPreviousFrame->setToolTip(tooltipText(kPrevTip, shortcutSetting(kShortcutPreFrame)));
    m_btnNextFrame->setToolTip(tooltipText(kNextTip, shortcutSetting(kShortcutNextFrame)));
    m_btnJumpTime->setToolTip(tooltipText(kSkipTip, shortcutSetting(kShortcutSkipFrame)));
}
