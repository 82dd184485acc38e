#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class CustomComboBox;
class CustomMoveable;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal editor of the video page for the selected analysis objects: where
// their temperature label shows and which temperature alarm they raise, with
// the limits typed in the user's unit. The limits are the editor's own: it
// keeps the last confirmed ones (degrees Celsius) from one showing to the next.
class VAnalyseObjectEdit : public QDialog
{
    Q_OBJECT

public:
    explicit VAnalyseObjectEdit(QWidget *parent = nullptr);
    ~VAnalyseObjectEdit() override;

    // Label position 0..4 of the selected object.
    void setShowPosition(int position);
    // 0 Celsius, 1 Kelvin, 2 Fahrenheit: placeholders and unit labels.
    void setTemperUnit(int unit);

    float highLimit() const { return m_highLimit; }
    float lowLimit() const { return m_lowLimit; }

    // Accepted input of a unit in tenths, and its placeholder.
    static void acceptedTenths(int unit, int &low, int &high);
    static QString rangeText(int unit);

signals:
    void sglUpdateTemperScalePlace(int place);
    void sglUpdateAnalyseAlarmState(int type, float maxT, float minT);

public slots:
    void updateWidgetsText();

private slots:
    void onPositionChanged(QPoint delta);
    void onShowPositionChanged(int index);
    void onAlarmMarkTypeChanged(int index);
    void onClickConfirmButton();
    void onCancel();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Snapshot
    {
        int position = 0;
        int alarm = 0;
        QString high;
        QString low;
    };

    void buildForm();
    void fillBoxes();
    // The edit's value in degrees Celsius when it is a number within the unit's range.
    bool readLimit(QLineEdit *edit, float &celsius) const;
    void showLimit(QLineEdit *edit, float celsius);

    int m_unit = 0;
    int m_precision = 0;
    float m_highLimit = 0.0f;
    float m_lowLimit = 0.0f;
    Snapshot m_snapshot;

    CustomMoveable *m_aoeTitleWidget = nullptr;
    QLabel *m_labelAOETitle = nullptr;
    QPushButton *m_btnAOEClose = nullptr;
    QLabel *m_labelAOEPos = nullptr;
    CustomComboBox *m_boxAOEPos = nullptr;
    QLabel *m_labelAOEAlarm = nullptr;
    CustomComboBox *m_boxAOEAlarm = nullptr;
    QLabel *m_labelAOEHTemper = nullptr;
    QLineEdit *m_editAOEHTemper = nullptr;
    QLabel *m_labelUnit1 = nullptr;
    QLabel *m_labelAOELTemper = nullptr;
    QLineEdit *m_editAOELTemper = nullptr;
    QLabel *m_labelUnit2 = nullptr;
    QPushButton *m_btnAOEConfirm = nullptr;
    QPushButton *m_btnAOECancel = nullptr;
};
