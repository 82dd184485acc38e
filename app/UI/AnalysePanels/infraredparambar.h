#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QFrame>
#include <QMetaObject>
#include <QVariant>

class CustomComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The measurement parameter bar of the attribute panels: emissivity by
// material or by value, distance, reflected temperature, humidity,
// atmospheric temperature and optics transmittance of the current image or
// stream, shown and typed in the user's units. Every accepted edit sends the
// whole record; the bar writes nothing itself.
class QBoxLayout;
class QResizeEvent;

class InfraredParamBar : public QFrame
{
    Q_OBJECT

public:
    explicit InfraredParamBar(QWidget *parent = nullptr);
    ~InfraredParamBar() override;

    // Shows a record; model is the camera model name of the image or stream.
    // Emits nothing.
    void setMeasureParam(const IMAGE_MEASURE_PARAM &param, const QString &model);
    // The same with the secondary emissivity, distance, humidity and reflected
    // temperature in place of the record's own.
    void setAnalyserMeasureParam(const QString &model, const IMAGE_MEASURE_PARAM &param,
                                 const SecondaryMeasureParam &secondary);
    // Back to the empty, disabled bar; the record and the units stay.
    void resetParams();
    // mask: the product's edit mask (CommonFunction::getParamEditMask).
    void setParamEnabled(bool enabled, int mask);
    void setDistanceEnabled(bool enabled);
    // Hides the emissivity kind and its radio buttons (the video page).
    void hideImageOnlyFields();

    IMAGE_MEASURE_PARAM measureParam() const { return m_param; }
    bool isParamEnabled() const { return m_enabled; }
    bool isFolded() const { return !m_unfolded; }

signals:
    void sglMeasureParamChange(QVariant param);
    void sglVideoEmissChanged(int emiss);
    void sglVideoDistanceChanged(int distance);

public slots:
    void updateWidgetsText();
    // Bit 0x2 hides the atmospheric-temperature row, 0x1 makes it read-only;
    // 0x8 and 0x4 do the same for the optics row.
    void setEditAtmosTransmissivity(int mask);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onEmissNormalChecked();
    void onEmissDefineChecked();
    void onEmissChange(int index);
    void onEmissTypeChange(int index);
    void onDistanceChange();
    void onReflectTempChange();
    void onHumidityChange();
    void onAtmosTransmissivityChange();
    void onLightTransmissivityChange();
    void onUpdateTemperUnit(int index);
    void onUpdateDistanceUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    void buildForm();
    // The emissivity type caption and its two choices side by side where the bar's
    // width holds them, else one under the other.
    void fitTypeRow();
    void connectLists(bool connected);
    void showParam();
    void showDistance();
    void showReflectTemp();
    void showAtmosTemp();
    void showHumidity();
    void showOptics();
    // Takes a typed temperature into a record field (tenths of a degree Celsius).
    void takeTemperature(QLineEdit *edit, int &field, void (InfraredParamBar::*show)());
    // Takes a typed whole percentage from lowest to 100; the stored value again sends nothing.
    void takePercent(QLineEdit *edit, int &field, int lowest, void (InfraredParamBar::*show)());
    void setRowActive(QFrame *row, bool active);
    void setRadioStyle(bool enabled);
    void emitEmissivity();
    void emitParam();
    double distanceScale() const;
    void onFoldClicked();

    IMAGE_MEASURE_PARAM m_param;
    QString m_model;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    int m_precision = 0;
    bool m_enabled = false;
    bool m_unfolded = true;
    QString m_radioStyle; // the radio buttons' style sheet last set
    QMetaObject::Connection m_emissConnection;
    QMetaObject::Connection m_emissTypeConnection;

    QLabel *m_labelTitle = nullptr;
    QPushButton *m_btnFold = nullptr;
    QFrame *m_functionFrame = nullptr;
    QLabel *m_labelEmissType = nullptr;
    QBoxLayout *m_typeRow = nullptr;
    QRadioButton *m_radioNorm = nullptr;
    QRadioButton *m_radioCustom = nullptr;
    QLabel *m_labelEmiss = nullptr;
    CustomComboBox *m_comboMaterial = nullptr;
    CustomComboBox *m_comboEmiss = nullptr;
    QFrame *m_rowDistance = nullptr;
    QLabel *m_labelDistance = nullptr;
    QLineEdit *m_editDistance = nullptr;
    QLabel *m_labelMeter = nullptr;
    QFrame *m_rowReflect = nullptr;
    QLabel *m_labelReflect = nullptr;
    QLineEdit *m_editReflect = nullptr;
    QLabel *m_labelReflectUnit = nullptr;
    QFrame *m_rowHumidity = nullptr;
    QLabel *m_labelHumidity = nullptr;
    QLineEdit *m_editHumidity = nullptr;
    QFrame *m_rowAtmos = nullptr;
    QLabel *m_labelAtmos = nullptr;
    QLineEdit *m_editAtmos = nullptr;
    QLabel *m_labelAtmosUnit = nullptr;
    QFrame *m_rowOptics = nullptr;
    QLabel *m_labelOptics = nullptr;
    QLineEdit *m_editOptics = nullptr;
};
