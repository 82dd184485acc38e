/*
 * Holds the pointers to the widgets of the bar's form, so that only sources including this header
 * see them; the public header just forward-declares the struct. buildForm sets the pointers, and
 * until it has run they are null. The widgets belong to their Qt parents, so the struct deletes
 * nothing.
 */
#pragma once

#include "UI/ImageAnalyse/intelligentanalysisbar.h"

class CustomComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextEdit;

// The widgets of the bar's form, by the object names they carry.
struct IntelligentAnalysisBar::Form
{
    QFrame *TitleFrame = nullptr;
    QLabel *TitleText = nullptr;
    QFrame *WorkFrame = nullptr;
    QLabel *lab_Analyser = nullptr;
    QRadioButton *radio_Auto = nullptr;
    QRadioButton *radio_Analyser = nullptr;
    QScrollArea *AnalyserScrollArea = nullptr;
    QWidget *AnalyserScrollAreaWidgetContents = nullptr;
    QHBoxLayout *analyserLayout = nullptr;
    QLabel *lab_DeviceName = nullptr;
    CustomComboBox *DeviceTypeBox = nullptr;
    CustomComboBox *DeviceBox = nullptr;
    QLabel *lab_DataAnalysis = nullptr;
    QLineEdit *text_T0 = nullptr;
    QLineEdit *text_T1 = nullptr;
    QLineEdit *text_T2 = nullptr;
    // Read-only repeats of the typed values: T1 occurs three times in the two formulas and T2
    // twice, but each has one edit field.
    QLabel *lab_T1_1 = nullptr;
    QLabel *lab_T1_2 = nullptr;
    QLabel *lab_T2_2 = nullptr;
    QLabel *lab_Result1 = nullptr;
    QLabel *lab_Result2 = nullptr;
    QPushButton *ModifyButton = nullptr;
    QLabel *lab_FaultCateGory = nullptr;
    QLabel *text_FaultCateGory = nullptr;
    QLabel *lab_DamegeMultiolier = nullptr;
    QLabel *text_DamegeMultiolier = nullptr;
    QLabel *lab_ReferenceProposal = nullptr;
    QTextEdit *text_ReferenceProposal = nullptr;
    QPushButton *text_ModifyButton = nullptr;
};
