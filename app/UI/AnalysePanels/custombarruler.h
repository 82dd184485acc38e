#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

// The palette ruler beside the image of the image and video pages. Mode 6:
// the palette as a vertical bar between its two end colours, with the mapping
// range in two edits; a typed range is checked and sent as the manual mapping.
// Modes 0 to 5 (a camera family's fixed scales): the edits are hidden and the
// ruler paints tick marks with labels (mode 5: the scale range) and a level bar.
class CustomBarRuler : public QWidget
{
    Q_OBJECT

public:
    explicit CustomBarRuler(QWidget *parent = nullptr);
    ~CustomBarRuler() override;

    void setPaletteImage(QImage image, QColor belowColour, QColor aboveColour);
    // Shows a mapping range in degrees Celsius; a low end not below the high
    // one becomes high - 0.1. Emits nothing.
    void setMappingValue(float low, float high);
    // The scale range of mode 5, degrees Celsius.
    void setMappingRange(float low, float high);
    // The level bar of modes 0 to 5 as a share of the scale height.
    void setHeightBarValue(float value);
    void setCameraMode(int mode);
    void setEditReadOnly(bool readOnly);
    // false clears the edit lock; true leaves it as it is.
    void resetEditLock(bool value);
    // The numbers in the edits as typed, in the display unit; 0 for no number.
    float getHighTemp() const;
    float getLowTemp() const;

    // One tick of a fixed scale: its row and its label in the display unit.
    struct Tick
    {
        float y;
        QString label;
    };
    // The ticks of a ruler mode (0 to 4) for a ruler of the given height.
    static QList<Tick> scaleTicks(int mode, int unit, int height);

    int cameraMode() const { return m_mode; }
    bool isEditLocked() const { return m_editLock; }
    float mappingLow() const { return m_mappingLow; }
    float scaleLow() const { return m_scaleLow; }
    float scaleHigh() const { return m_scaleHigh; }
    float mappingHigh() const { return m_mappingHigh; }
    QImage paletteImage() const
    {
        QMutexLocker lock(&m_paletteMutex);
        return m_palette;
    }
    QColor belowColour() const { return m_belowColour; }
    QColor aboveColour() const { return m_aboveColour; }

signals:
    void sglUpdateManualMapping(float lowT, float highT);

public slots:
    void onLineEditValueChanged();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void refillEdits();
    void setUnitLabels();
    void paintPaletteMode(QPainter &painter, const QImage &palette);
    void paintScaleMode(QPainter &painter, const QImage &palette);

    int m_mode = 6;
    QColor m_belowColour;
    QColor m_aboveColour;
    QList<QColor> m_defaultColours;
    float m_heightBarValue = 0.12f;
    float m_scaleLow = 10.0f;
    float m_scaleHigh = 90.0f;
    float m_mappingLow = 0.0f;
    float m_mappingHigh = 100.0f;
    bool m_editLock = true;
    // Until a range is given or typed the edits hold the start range as whole numbers,
    // whatever precision the settings ask for.
    bool m_rangeShown = false;
    int m_unit = 0;
    int m_precision = 0;

    mutable QMutex m_paletteMutex;
    QImage m_palette;

    QFrame *m_frameHigh = nullptr;
    QFrame *m_frameLow = nullptr;
    QLineEdit *m_editHigh = nullptr;
    QLineEdit *m_editLow = nullptr;
    QLabel *m_labelHigh = nullptr;
    QLabel *m_labelLow = nullptr;
};
