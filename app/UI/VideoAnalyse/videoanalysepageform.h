/*
 * Gathers the pointers to the video page's widgets in one plain struct, together with the width
 * limits of two combo boxes. VideoAnalysePage::buildForm fills the struct, and the page's other
 * methods reach their widgets through it. The struct owns nothing: the widgets belong to their Qt
 * parents, so a pointer is valid only as long as its widget lives. Until buildForm has run, all
 * pointers are null.
 */
#pragma once

// Pointers need only declared types here, so a source that calls a widget has to include that
// widget's own header.
class CustomBarRuler;
class CustomComboBox;
class GraphicsTool;
class GraphicsView;
class PlayerControlWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class VideoAttribute;

// The least widths of the strip's palette list and scale box; each grows to its longest entry.
constexpr int PaletteBoxLeastWidth = 120;
constexpr int ScaleBoxLeastWidth = 120;

// The widgets of the video page's form.
struct VideoAnalysePageForm
{
    QFrame *functionalFrame = nullptr;
    QWidget *functionalArea = nullptr;
    QWidget *connectDeviceWidget = nullptr;
    QPushButton *btnConnectDevice = nullptr;
    QWidget *openRecordWidget = nullptr;
    QPushButton *btnOpenRecord = nullptr;
    QWidget *fakeColorWidget = nullptr;
    QWidget *subFakeColorWidget = nullptr;
    QLabel *labelFakeColor = nullptr;
    CustomComboBox *boxFakeColor = nullptr;
    QPushButton *btnFakeColor = nullptr;
    QWidget *screenshotWidget = nullptr;
    QPushButton *btnCloudScreenshot = nullptr;
    QWidget *objectCurveWidget = nullptr;
    QPushButton *btnDiagram = nullptr;
    QWidget *showScaleWidget = nullptr;
    QWidget *subShowScaleWidget = nullptr;
    QLabel *labelShowScale = nullptr;
    QLabel *labelColon = nullptr;
    CustomComboBox *boxShowScale = nullptr;
    QWidget *analyseObjectWidget = nullptr;
    QPushButton *btnAnalyseObject = nullptr;
    QWidget *autoCaptureWidget = nullptr;
    QPushButton *btnPhotoScreenshot = nullptr;
    QCheckBox *boxAutoCapture = nullptr;
    QPushButton *btnScreenshotSet = nullptr;
    QWidget *videoAnalyseArea = nullptr;
    QWidget *leftShowWidget = nullptr;
    QPushButton *btnLeftShow = nullptr;
    GraphicsTool *graphicsTool = nullptr;
    QFrame *workingWidget = nullptr;
    QWidget *videoInfoWidget = nullptr;
    QLabel *labelVideoInfo = nullptr;
    GraphicsView *graphicsView = nullptr;
    PlayerControlWidget *playerControl = nullptr;
    QWidget *rulerParentWidget = nullptr;
    CustomBarRuler *customBarRuler = nullptr;
    QWidget *rulerButtonWidget = nullptr;
    // Checkable: checked stands for the manual range, unchecked for the automatic one.
    QPushButton *btnCustomRuler = nullptr;
    VideoAttribute *videoAttribute = nullptr;
    QWidget *rightShowWidget = nullptr;
    QPushButton *btnRightShow = nullptr;
};
