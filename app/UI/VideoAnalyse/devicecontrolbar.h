#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The camera controls of the video page's attribute panel: manual shutter and
// scene compensation, auto, near and far focus, and the camera's image or
// scene modes, shown by camera model. Every control ends in a signal; the
// bar sends nothing to a camera itself. A compensation or focus action makes
// the whole bar inert for a moment so that commands cannot pile up.
class DeviceControlBar : public QFrame
{
    Q_OBJECT

public:
    // Milliseconds the bar stays inert after an action.
    static const int kCompensateLockMs = 1500;
    static const int kAutoFocusLockMs = 1800;
    static const int kFocusReleaseLockMs = 300;

    explicit DeviceControlBar(QWidget *parent = nullptr);
    ~DeviceControlBar() override;

    // Shows the groups the camera model offers.
    void updateDeviceControls(const QString &model);
    // Image modes or scene modes, by model.
    void updateModeButtons(const QString &model);
    // 0 IR, 1 VL, 2 PIP, 3 MIF; any other value changes nothing.
    void setCurrentStreamMode(int mode);

public slots:
    void updateWidgetsText();

signals:
    void sglDeviceSceneCompensate();
    void sglDeviceShutterCompensate();
    void sglDeviceAutoFucusStart();
    void sglDeviceAutoFucusStop();
    void sglDeviceNearFucusStart();
    void sglDeviceNearFucusStop();
    void sglDeviceFarFucusStart();
    void sglDeviceFarFucusStop();
    void sglSetIRMode();
    void sglSetVLMode();
    void sglSetPIPMode();
    void sglSetMIFMode();
    void sglSetFProtectMode();
    void sglSetBWhiteMode();
    void sglSetFSceneMode();
    void sglSetSRecuseMode();
    void sglSetTDetecMode();
    void sglSetStandMode();

private:
    struct Form;

    void buildForm();
    void initConnections();
    // Disables the bar for ms, then emits.
    void lockThenEmit(int ms, void (DeviceControlBar::*signal)());

    Form *m_form = nullptr;
};
