#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

class CustomComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class VideoAnalyseTimer;
class VideoPlaySlider;

// The 72-pixel strip under the video: a live face (record button with its
// recording time, connection state and time, device name, disconnect) and a
// playback face (stop, previous, play/pause, next, jump to a time, speed,
// position slider between the current and the total time). It holds no
// player logic: user actions leave it as signals, and the page sets it back
// through the setters, none of which emits a signal.
class PlayerControlWidget : public QWidget
{
    Q_OBJECT

public:
    enum Face { LiveFace = 0, PlaybackFace = 1 };
    static const int kRecordLockMs = 1500;

    explicit PlayerControlWidget(QWidget *parent = nullptr);
    ~PlayerControlWidget() override;

    // Both faces to their start, then shows the given one.
    void resetControls(int page);
    void resetLiveControls();
    void resetPlaybackControls();
    void setConnectedState(bool connected);
    // The device-type code the source reports; empty clears the name.
    void setDeviceName(const QString &deviceType);
    // true restarts the tick and keeps the time; false stops and zeroes it.
    void setConnectTimerRunning(bool running);
    void setRecordTimerRunning(bool running);
    void setRecordEnabled(bool enabled);
    void setDisconnectEnabled(bool enabled);
    void setRecordingState(bool recording);
    void setPlayingState(bool playing);
    void resetPlayState();
    void setPlaybackEnabled(bool enabled);
    // All playback controls but stop and play.
    void setStepControlsEnabled(bool enabled);
    void setSliderRange(int min, int max);
    void setSliderValue(int value);
    void setPlayTime(const QTime &time);
    void setTotalTime(const QTime &time);
    QTime connectTime() const;
    QTime playTime() const;

    // The name shown for a device-type code in an edition.
    static QString deviceNameFor(int edition, const QString &deviceType);

signals:
    void sglStartRecording();
    void sglStopRecording();
    void sglDisconnectDevice();
    void sglStopRecordVideo();
    void sglLastRecordVideo();
    void sglPlayRecordVideo();
    void sglPauseRecordVideo();
    void sglNextRecordVideo();
    void sglSeekRecordByTime(int time);
    void sglSeekRecordByPos(int pos);
    void sglPlaySpeedChanged(int speed);

private slots:
    void onConnectTimerTimeout();
    void onRecordTimerTimeout();
    void onUpdateShortcutVideoStop(QString shortcut);
    void onUpdateShortcutVideoStartOrPause(QString shortcut);
    void onUpdateShortcutVideoPreFrame(QString shortcut);
    void onUpdateShortcutVideoNextFrame(QString shortcut);
    void onUpdateShortcutVideoSkipFrame(QString shortcut);
    void onUpdateShortcutEnable(bool shortcutEnable);
    void updateWidgetsText();

private:
    // One of the two counters.
    struct Counter
    {
        QTime elapsed{0, 0, 0};
        QTime lastTick{0, 0, 0};
        bool firstTick = true;
        VideoAnalyseTimer *timer = nullptr;
        QTimeEdit *edit = nullptr;
    };

    void buildForm();
    void buildLiveFace();
    void buildPlaybackFace();
    void initConnections();
    void setShortcutsEnabled(bool enabled);
    void tick(Counter &counter);
    void setCounterRunning(Counter &counter, bool running);
    void applyShortcut(QPushButton *button, const char *textId, const QString &shortcut);
    QString playTooltip(bool playing) const;
    void onRecordClicked(bool checked);
    void onPlayClicked(bool checked);

    bool m_connected = false;
    Counter m_connect;
    Counter m_record;

    QStackedWidget *m_videoControlWidget = nullptr;
    QPushButton *m_btnRecordState = nullptr;
    QLabel *m_labelDeviceStateL = nullptr;
    QLabel *m_labelDeviceStateR = nullptr;
    QLabel *m_labelConnectTime = nullptr;
    QWidget *m_deviceNameBox = nullptr;
    QLabel *m_labelDeviceNameL = nullptr;
    QLabel *m_labelDeviceNameR = nullptr;
    QPushButton *m_btnDisconnectDevice = nullptr;
    QLabel *m_labelCenterSpacer = nullptr;
    QPushButton *m_btnStopVideo = nullptr;
    QPushButton *m_btnPreviousFrame = nullptr;
    QPushButton *m_btnPlayVideo = nullptr;
    QPushButton *m_btnNextFrame = nullptr;
    QTimeEdit *m_editJumpTime = nullptr;
    QPushButton *m_btnJumpTime = nullptr;
    QLabel *m_labelQuickPaly = nullptr;
    CustomComboBox *m_boxQuickPlay = nullptr;
    QTimeEdit *m_editPlayTime = nullptr;
    VideoPlaySlider *m_sliderPlayTime = nullptr;
    QTimeEdit *m_editTotalTime = nullptr;
};
