#pragma once

#include <QString>
#include <QWidget>

class DeviceControlBar;
class ImageParamBar;
class InfraredParamBar;
class MeasureParamBar;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// The panel on the right of the video page, 244 px wide: the device control
// bar of a live camera over the measurement parameter, temperature and
// information bars. It keeps no data: the page feeds the bars through it and
// connects to its relays of the bars' user signals.
class VideoAttribute : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPanelWidth = 244;

    explicit VideoAttribute(QWidget *parent = nullptr);

    // Empties the three bars and disables the distance inputs; the device
    // control bar stays as it is.
    void resetBars();
    void setVideoInfo(const QString &device, const QString &fileSize, const QString &shootTime,
                      const QString &modifyTime, const QString &resolution, float rangeMin, float rangeMax);
    void setDeviceInfo(const QString &device, const QString &fileSize, const QString &shootTime,
                       const QString &modifyTime, const QString &resolution);
    void setDeviceControlVisible(bool visible);
    // Distance, emissivity (x100), humidity, reflected and atmospheric
    // temperature (tenths) and optics transmittance, as the source gives them.
    void setInfraredParam(const QString &device, int distance, int emissivity, int humidity,
                          int reflectedTemperature, int atmosphericTemperature, int opticalTransmittance);
    // Degrees Celsius.
    void setFrameMeasure(float max, float min, float average, float centre);
    void setMeasureRange(float max, float min, int mode);
    void setVideoTempRange(float min, float max);
    void setDistanceEnabled(bool enabled);
    void setMeasureRowsVisible(bool visible);
    void setMeasureRangeRowVisible(bool visible);
    // 0 IR, 1 VL, 2 PIP, 3 MIF; other values change nothing.
    void setStreamMode(int mode);

public slots:
    void updateWidgetsText();

signals:
    void sglClickHideButton();
    void sglVideoEmissChanged(int emiss);
    void sglVideoDistanceChanged(int distance);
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
    void buildForm();
    void connectRelays();

    QFrame *m_attributeTitle = nullptr;
    QLabel *m_attributeTitleText = nullptr;
    QPushButton *m_btnRightHide = nullptr;
    QScrollArea *m_attributeArea = nullptr;
    DeviceControlBar *m_deviceControlBar = nullptr;
    InfraredParamBar *m_infraredParamBar = nullptr;
    MeasureParamBar *m_measureParamBar = nullptr;
    ImageParamBar *m_imageParamBar = nullptr;
};
