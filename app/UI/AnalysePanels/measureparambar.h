#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QFrame>
#include <QString>

class PanelBarFold;
class QLabel;

// The measured temperature bar: maximum, minimum, average and centre
// temperature of the current image or video frame in the user's unit and
// precision. A value beyond the camera's measuring range widened by a margin
// shows as ">" or "<" with the bound it passed. Follows unit and precision
// changes as they come.
class MeasureParamBar : public QFrame
{
    Q_OBJECT

public:
    explicit MeasureParamBar(QWidget *parent = nullptr);

    // Degrees Celsius; positions are not shown.
    void setMeasureTemp(const IMAGE_MEASURE_TEMP_PARAM &temps);
    // mode 1: the camera-module products (a margin of 0.7 degrees).
    void setMeasureRange(float maximum, float minimum, int mode);
    // Empties the four values and forgets them; bounds, unit and precision stay.
    void clearTemps();
    void setTemperUnit(int unit);

    float upperBound() const { return m_upper; }
    float lowerBound() const { return m_lower; }
    bool isFolded() const;

    // Whether an edition marks values beyond the range (all but 17).
    static bool marksOutOfRange(int edition);
    // The text of one value: the number in the unit and precision, or, when
    // marking, ">" and the upper bound above it, "<" and the lower bound below it.
    static QString valueText(float celsius, float upper, float lower, int unit, int precision, bool mark);

public slots:
    void updateWidgetsText();

private slots:
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    void buildForm();
    void showValue(QLabel *label, float celsius);
    void showUnits();

    float m_upper = 0.0f;
    float m_lower = 0.0f;
    int m_tempUnit = 0;
    int m_precision = 0;
    IMAGE_MEASURE_TEMP_PARAM m_temps;
    bool m_cleared = false;

    PanelBarFold *m_fold = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLabel *m_captions[4] = {};
    QLabel *m_values[4] = {};
    QLabel *m_units[4] = {};
};
