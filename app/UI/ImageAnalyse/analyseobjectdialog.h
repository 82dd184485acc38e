#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QDialog>
#include <QFlags>
#include <QPoint>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the object editor and the batch object editor share: a frameless modal
// dialog with a draggable title bar, the settings of an analysis object on a
// working Analyser_T (label position, emissivity by material or by value,
// distance, humidity, reflected temperature, alarm type and thresholds) shown
// and typed in the user's units, and the confirm and cancel buttons. The units
// and the precision are read once, at construction. exec() returns 1 after
// confirm, 0 after cancel, the close button or Escape.
class AnalyseObjectDialog : public QDialog
{
    Q_OBJECT

public:
    // The settings of the working record that the user changed, one flag each.
    enum Setting {
        LabelPosition = 0x001, // show_type
        Emissivity = 0x002, // emiss
        EmissivityKind = 0x004, // emiss_type
        Distance = 0x008,
        Humidity = 0x010,
        ReflectedTemperature = 0x020, // reflect_temp
        AlarmType = 0x040,
        HighThreshold = 0x080, // alarm_maxt
        LowThreshold = 0x100, // alarm_min
    };
    Q_DECLARE_FLAGS(Settings, Setting)

    ~AnalyseObjectDialog() override;

    // A copy of the working record.
    Analyser_T getAnalyseParam() const { return m_record; }

protected:
    // titleId: text ID of the title; lineWidth: width of the separator above the buttons.
    AnalyseObjectDialog(const char *titleId, int lineWidth, QWidget *parent);

    // The nine settings rows, not yet placed; the dialog puts them into its body.
    QFormLayout *settingsLayout() const;
    // Between the title bar and the separator; empty at first.
    QVBoxLayout *bodyLayout() const;
    QPushButton *confirmButton() const;

    Analyser_T &record() { return m_record; }
    // Shows the record's settings. The list handlers run when a list's item
    // changes, as for a user's choice, but mark nothing as changed.
    void showSettings();
    Settings changedSettings() const { return m_changed; }
    // Connects the settings handlers; called once the dialog is filled.
    void connectSettingHandlers();

private slots:
    void onPositionChanged(QPoint delta);
    void onPosChanged();
    void onEmissNormalChecked();
    void onEmissDefineChecked();
    void onEmissChanged();
    void onEmissTypeChanged();
    void onDistanceChanged();
    void onHumidityChanged();
    void onReflexChanged();
    void onAlarmChanged();
    void onHTChanged();
    void onLTChanged();
    void onConfirmButtonClicked();
    void onCancelButtonClicked();

private:
    struct Form;

    void buildForm(int lineWidth);
    void setTemperatureUnit(int unit);
    void setDistanceUnit(int unit);
    void updateSettingsText(const char *titleId);
    void showDistance();
    void showTemperature(QLineEdit *edit, int tenths);
    void enableThresholds(int alarmType);
    // Takes a typed temperature into a record field, tenths of a degree Celsius.
    void takeTemperature(QLineEdit *edit, int &field, Setting setting);
    void markChanged(Settings settings);

    Form *m_form = nullptr;
    Analyser_T m_record;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    int m_precision = 0;
    QString m_unitText;
    Settings m_changed;
    bool m_showing = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnalyseObjectDialog::Settings)
