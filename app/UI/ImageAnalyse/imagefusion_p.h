/*
 * Holds pointers to the fusion dialog's widgets, shared by the code that builds the form and the
 * code that runs it; buildForm() fills them and Qt's parent widgets own what they point to.
 */
#pragma once

#include "UI/ImageAnalyse/imagefusion.h"

class CustomMoveable;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTextBrowser;
class RegistrationPointDrawer;

// The widgets of the fusion dialog's form, by the object names they carry.
struct ImageFusion::Form
{
    CustomMoveable *TitleArea = nullptr;
    QLabel *labelImageFusionTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QStackedWidget *stackedFuctionWidget = nullptr;
    // page 0
    RegistrationPointDrawer *registrationDrawerIR = nullptr;
    RegistrationPointDrawer *registrationDrawerVL = nullptr;
    // Index i belongs to point id i + 1 in this array and in the two label arrays.
    QPushButton *btnPoint[3] = {};
    QLabel *pointIR[3] = {};
    QLabel *pointVL[3] = {};
    QLabel *labelDescription = nullptr;
    QTextBrowser *textBrowserTip = nullptr;
    QPushButton *btnNextStep = nullptr;
    // page 1
    QLabel *labelImageFusion = nullptr;
    QSlider *SliderFusion = nullptr;
    QPushButton *btnFirstStep = nullptr;
    QPushButton *btnSaveFusionImage = nullptr;
};
