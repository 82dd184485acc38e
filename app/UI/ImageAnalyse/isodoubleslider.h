#pragma once

#include "UI/ImageAnalyse/doubleslider.h"

#include <QColor>

// The isotherm range slider of the image analysis page: the palette as a
// horizontal track over the frame's range, one or two handles at the isotherm
// thresholds, the painted part of the track in the isotherm's colours, the
// thresholds above and the isotherm's averages and shares below. Dragging a
// handle, or the band between two handles, emits the new thresholds.
class IsoDoubleSlider : public DoubleSliderBase
{
    Q_OBJECT

public:
    explicit IsoDoubleSlider(QWidget *parent = nullptr);

    // type: 1 above the high threshold, 2 below the low one, 3 between them,
    // 4 below the low and above the high one; any other value shows no isotherm.
    void setIsothermInfo(int type, float rangeMin, float rangeMax, float low, float high, QColor lowColour,
                         QColor highColour, float lowPercent, float highPercent, float midPercent);
    // The isotherm's first and second average temperature; -999.9 hides one.
    // Shown at the next repaint.
    void setRange(float average1, float average2);
    void setPaletteImage(QImage image);

    int isothermType() const { return m_type; }
    QRect leftRegion() const { return m_leftRegion; }
    QRect bandRegion() const { return m_band; }
    QRect rightRegion() const { return m_rightRegion; }
    QRect trackRegion() const { return m_track; }

public slots:
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

protected:
    void layoutHandles(float low, float high) override;
    QRect middleRect() const override { return m_band; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString averageText(float average, float percent) const;

    int m_type = 0;
    QColor m_lowColour;
    QColor m_highColour;
    QColor m_bandColour;
    float m_average1 = 0.0f;
    float m_average2 = 0.0f;
    float m_lowPercent = 0.0f;
    float m_highPercent = 0.0f;
    float m_midPercent = 0.0f;
    QRect m_leftRegion;
    QRect m_band;
    QRect m_rightRegion;
};
