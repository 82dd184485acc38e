#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class CustomMoveable;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal isotherm dialog of one image: the kind of isotherm (none, above,
// below, between, both ends), its thresholds in the user's unit, checked
// against the frame's range, and its colours. exec() returns 1 when confirmed;
// the caller then takes the record with getIsoParam.
class IsoThermEdit : public QDialog
{
    Q_OBJECT

public:
    explicit IsoThermEdit(QWidget *parent = nullptr);
    ~IsoThermEdit() override;

    // The image's isotherm and the frame's minimum and maximum, degrees Celsius.
    void setIsoParam(const IMAGE_ISO_PARAM &param, float minimum, float maximum);
    IMAGE_ISO_PARAM getIsoParam() const;

private slots:
    void onPositionChanged(QPoint delta);
    void onConfirmButtonClicked();
    void onCancelButtonClicked();
    void onTyepNone();
    void onTyepHigh();
    void onTyepLow();
    void onTyepMiddle();
    void onTyepBothEnd();
    void onHighTempChange();
    void onLowTempChange();
    void onColorPanel();
    void onOtherColorPanel();

private:
    struct Form;

    void initForm();
    void setTemperUnit(int unit);
    void checkTypeButton(QPushButton *button);
    QString temperatureText(float celsius) const;
    float defaultHigh() const;
    float defaultLow() const;
    // Fills an edit without a number with its default and stores it.
    void fillHighDefault();
    void fillLowDefault();
    void showHigh(float celsius);
    void showLow(float celsius);
    // Fills empty edits with their defaults (high first), then resets both
    // thresholds to their defaults unless min <= low <= high <= max.
    void keepPairOrdered();
    void selectType(int type, QPushButton *button, bool highEditable, bool lowEditable);
    void takeThreshold(QLineEdit *edit, bool high);
    void showPanel(QFrame *panel, QPushButton *button);
    void onColorSelected(int index);
    void onOtherColorSelected(int index);
    void updateColorButton();
    void updateLowColorButton();
    void updateOtherColorButton();

    Form *m_form = nullptr;
    IMAGE_ISO_PARAM m_param;
    float m_rangeMax = 0.0f;
    float m_rangeMin = 0.0f;
    int m_unit = 0;
    int m_precision = 0;
    QString m_unitSymbol;
};
