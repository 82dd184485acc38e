/*
 * Defines the private Form of the trend page, a plain bundle of widget pointers kept apart from
 * the page's own header. buildForm() fills it, and page code then reaches the widgets through it.
 */
#pragma once

#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include <QList>

// Pointers need only these declarations; a source file that calls a widget's methods includes that
// widget's header itself.
class CustomChartWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class imageAlogorithmPaintWidget;

// The widgets of the trend page that its code reaches.
struct ImageTrendAnalyzePage::Form
{
    // The pointers are null until buildForm() runs. They do not own the widgets, so deleting a
    // Form leaves the widgets alive.
    QWidget *ImageTrendTitleWidget = nullptr;
    QLabel *lbTrendAnalyzeTitle = nullptr;
    QStackedWidget *trendStackedWidget = nullptr;
    QWidget *imageManagePage = nullptr;
    QFrame *imageFrameManage = nullptr;
    // Filled in name order, so a cell's index is its number minus one: imageFrame8 is at index 7.
    QList<MyDragFrame *> imageFrames; // imageFrame1 ... imageFrame25
    QWidget *imagePaintPage = nullptr;
    QScrollArea *imageTrendScrollArea = nullptr;
    QWidget *imageTrendScrollWidget = nullptr;
    imageAlogorithmPaintWidget *imagePaintWidget = nullptr;
    QWidget *imageTrendPage = nullptr;
    QWidget *imageTrendCenterWidget = nullptr;
    QWidget *imageTrendChartTitle = nullptr;
    QCheckBox *cbAllSelectLineType = nullptr;
    QCheckBox *checkBMaxT = nullptr;
    QCheckBox *checkBMinT = nullptr;
    QCheckBox *checkBAvgT = nullptr;
    CustomChartWidget *tempChartView = nullptr;
    QWidget *imageTrendBottom = nullptr;
    QWidget *trendControlWidget = nullptr;
    QLabel *lbMode = nullptr;
    QRadioButton *radioBCustomMode = nullptr;
    QRadioButton *radioBPreciseMode = nullptr;
    QCheckBox *checkBDateSore = nullptr;
    QPushButton *btnGenetateTrend = nullptr;
    QPushButton *btnReturn = nullptr;
    QWidget *dataExportWidget = nullptr;
    QPushButton *btnExportTrend = nullptr;
};
