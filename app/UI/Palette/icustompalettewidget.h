#pragma once

#include "Common/Palette/custompaletteinfo.h"

#include <QColor>
#include <QList>
#include <QWidget>

class ColorStopSlider;
class IColorDialog;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;

// The editor of one user palette inside the custom palette dialog: a gradient
// of 2 to 5 colour stops (mode 0) on one of four colour-stop sliders with a
// colour picker, or one of the 26 built-in palettes with hue, saturation and
// brightness percentages (mode 1) shown as a bar. It stores nothing: Save and
// Delete hand the result to the dialog through signals. Its previews are
// computed on copies, never on the palette store's current palette.
class ICustomPaletteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ICustomPaletteWidget(QWidget *parent = nullptr);

    // Loads a gradient; false and no change when the stops break the rules.
    bool setPaletteInfoByMode0(QList<sRGB> colorList);
    // Loads built-in palette index (0..25) with percentages 0..100; false when
    // they are out of range or the palette has no table.
    bool setPaletteInfoByMode1(int index, int h, int s, int v);
    void setDeleteEnabled(bool enabled);

    // The button style that shows a colour.
    static QString colorButtonStyle(const QColor &color);
    QColor currentColor() const { return m_currentColor; }
    int stopCount() const { return m_stops.size(); }

    void updateWidgetsText();

signals:
    void sigPaletteInfoByMode0(QList<sRGB> colorList);
    void sigPaletteInfoByMode1(int index, int h, int s, int v);
    void sigDeletePalette();
    void sigDisableControl();
    void sigEnableControl();

private slots:
    void slotPaletteChange(int index);
    void slotColorDialogShow();
    void slotSelectedColor(QColor color);
    void slotAddColor();
    void slotDeleteColor();
    void slotSliderColorChange(QColor color);
    void onHueValueChanged();
    void onSaturationChanged();
    void onBrightnessChanged();
    void slotReset();
    void slotSave();
    void slotDelete();

private:
    void buildForm();
    void resetGradient();
    // Starts the slider of count stops from its defaults.
    void switchToStops(int count);
    void resetPercentages();
    void showPreview(const QImage &picture);
    void onPercentageChanged(QSlider *slider, QLabel *label);
    void setCurrentColor(const QColor &color);
    void setControlsEnabled(bool enabled);
    ColorStopSlider *activeSlider() const;

    QList<sRGB> m_stops;
    QColor m_currentColor{0, 0, 0};
    IColorDialog *m_picker = nullptr;

    QComboBox *m_combo = nullptr;
    QStackedWidget *m_typeStack = nullptr;
    QStackedWidget *m_sliderStack = nullptr;
    ColorStopSlider *m_sliders[4] = {};
    QPushButton *m_addColor = nullptr;
    QPushButton *m_deleteColor = nullptr;
    QLabel *m_labelColor = nullptr;
    QPushButton *m_colorButton = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_hueKey = nullptr;
    QLabel *m_saturationKey = nullptr;
    QLabel *m_brightnessKey = nullptr;
    QSlider *m_hue = nullptr;
    QSlider *m_saturation = nullptr;
    QSlider *m_brightness = nullptr;
    QLabel *m_hueValue = nullptr;
    QLabel *m_saturationValue = nullptr;
    QLabel *m_brightnessValue = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_delete = nullptr;
};
