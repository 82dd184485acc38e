#pragma once

#include <QDialog>
#include <QPoint>

class CustomMoveable;
class QLabel;
class QPushButton;
class QSlider;

// The video page's adjustment of the current palette: hue, saturation and
// brightness as percentages of the stored palette. Every slider movement
// re-makes the palette store's current palette, so the video shows it at
// once; Confirm keeps the values for the next opening, Cancel and the close
// button put the sliders back.
class CustomRibbonSet : public QDialog
{
    Q_OBJECT

public:
    static const int kDefaultHue = 20;
    static const int kDefaultSaturation = 38;
    static const int kDefaultBrightness = 80;

    explicit CustomRibbonSet(QWidget *parent = nullptr);
    ~CustomRibbonSet() override;

    // The palette the adjustment applies to.
    void setCurrentPalette(int family, int index);
    int paletteFamily() const { return m_family; }
    int paletteIndex() const { return m_index; }

signals:
    // true: the current palette was re-made; false: the dialog was cancelled.
    void sglShowCustomPalette(bool bChanged);

public slots:
    void updateWidgetsText();

private slots:
    void onHueValueChanged(int value);
    void onSaturationChanged(int value);
    void onBrightnessChanged(int value);
    void onClickConfirmButton();
    void onClickCancelButton();
    void onPositionChanged(QPoint delta);

private:
    void buildForm();
    void applyPalette();

    int m_family = -1;
    int m_index = -1;
    int m_hue = kDefaultHue;
    int m_saturation = kDefaultSaturation;
    int m_brightness = kDefaultBrightness;

    CustomMoveable *m_crsTitleWidget = nullptr;
    QLabel *m_labelCRSTitle = nullptr;
    QPushButton *m_btnCRSClose = nullptr;
    QLabel *m_labelHueKey = nullptr;
    QSlider *m_sliderHueValue = nullptr;
    QLabel *m_labelHueValue = nullptr;
    QLabel *m_labelSaturationKey = nullptr;
    QSlider *m_sliderSaturationValue = nullptr;
    QLabel *m_labelSaturationValue = nullptr;
    QLabel *m_labelBrightnessKey = nullptr;
    QSlider *m_sliderBrightnessValue = nullptr;
    QLabel *m_labelBrightnessValue = nullptr;
    QPushButton *m_btnCRSConfirm = nullptr;
    QPushButton *m_btnCRSCancel = nullptr;
};
