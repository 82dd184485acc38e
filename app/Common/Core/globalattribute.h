/*
 * Passes change notices between parts that need not know each other: a sender emits a signal on
 * the shared object, and whatever is connected receives it. The object stores none of the values
 * sent, so a part that connects later does not learn of earlier changes from here. Its only state
 * of its own is the main window pointer.
 */
#pragma once

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QString>

// The forward declaration is enough for a pointer, so users of this header do not pull in the
// widget header.
class QWidget;

// Application-wide change notification: parts that change something many others
// show emit here; the others connect when they are built. Also keeps the main
// window for centring dialogs. The signals keep their declaration order.
class GlobalAttribute : public QObject
{
    Q_OBJECT

public:
    // The constructor is private, so other code gets the object only through this call.
    static GlobalAttribute *instance();

    // Ownership stays with the caller. The window must exist as long as the pointer is used, or be
    // replaced by null before it goes.
    void setMainWindow(QWidget *window);
    // Null until setMainWindow() has been called.
    QWidget *getMainWindow() const;

signals:
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);
    void sglDragJPGFileInApp(QString fileName);
    void sglDragMP4FileInApp(QString fileName);
    void sglDragIRQZFileInApp(QString fileName);
    // Units, types and colours travel as plain int. Their meaning is not fixed here, so sender and
    // receivers must agree on the numbers.
    void sglUpdateTempUnit(int tempUnit);
    void sglUpdateDistanceUnit(int distanceUnit);
    void sglUpdatePrecisionUnit(int precisionUnit);
    void sglUpdateGlobalCurousType(int curousType);
    void sglUpdatePicCurousType(int curousType);
    void sglUpdateCurousColor(int colorIndex);
    void sglUpdateFontColor(int colorIndex);
    void sglUpdateCurousFontSize(int fontsize);
    // The isShow and isDefault flags are int, while flags such as isLinked and isLoaded are bool.
    // A connection by function pointer converts between them; one by SIGNAL and SLOT strings needs
    // the exact type.
    void sglUpdateAnalyzeObjPosShow(int isShow);
    void sglUpdateAnalyzeObjCurousShow(int isShow);
    void sglUpdateMouseCurousShow(int isShow);
    void sglUpdateAnalyzeObjPosDefault(int isDefault);
    void sglUpdatePaletteSaveShow(int isShow);
    void sglUpdateRetractNum(int retractNum);
    void sglUpdateDeleteFileLinkLocal(bool isLinked);
    void sglUpdateReportFormat(int reportFormat);
    void sglUpdateReportTempType(int tempType);
    void sglUpdateReportLoadSmartAnalyze(bool isLoaded);
    void sglUpdateReportLoadDefaultLogo(bool isLoaded);
    void sglUpdateReportExportAutoSave(bool isSave);
    // The complete map is sent by value, so a receiver may keep or change its copy without
    // affecting others.
    void sglUpdateReportDefaultPicParam(QMap<QString, bool> picParamMap);
    void sglUpdateReportDefaultObjectParam(QMap<QString, bool> objectParamMap);
    // Each shortcut has a signal of its own that carries the key sequence as text and does not
    // name the action. A new action therefore needs both a new signal and a connection in the part
    // that handles it.
    void sglUpdateShortcutCustomSave(QString shortcut);
    void sglUpdateShortcutCustomSaveAs(QString shortcut);
    void sglUpdateShortcutCustomQuit(QString shortcut);
    void sglUpdateShortcutCustomDelete(QString shortcut);
    void sglUpdateShortcutMenuFileManage(QString shortcut);
    void sglUpdateShortcutMenuPicAnalyze(QString shortcut);
    void sglUpdateShortcutMenuVideoAnalyze(QString shortcut);
    void sglUpdateShortcutMenuReportEdit(QString shortcut);
    void sglUpdateShortcutMenuImgAlgorithm(QString shortcut);
    void sglUpdateShortcutMenuSetting(QString shortcut);
    void sglUpdateShortcutMenuHelp(QString shortcut);
    void sglUpdateShortcutFileChooseMultipleObj(QString shortcut);
    void sglUpdateShortcutPicChooseCurous(QString shortcut);
    void sglUpdateShortcutPicPaintPoint(QString shortcut);
    void sglUpdateShortcutPicPaintLine(QString shortcut);
    void sglUpdateShortcutPicPaintDiffT(QString shortcut);
    void sglUpdateShortcutPicPaintRect(QString shortcut);
    void sglUpdateShortcutPicPaintRound(QString shortcut);
    void sglUpdateShortcutPicPaintPolygon(QString shortcut);
    void sglUpdateShortcutPicStrokeTool(QString shortcut);
    void sglUpdateShortcutPicMark(QString shortcut);
    void sglUpdateShortcutPicRecoverSize(QString shortcut);
    void sglUpdateShortcutVideoStop(QString shortcut);
    void sglUpdateShortcutVideoStartOrPause(QString shortcut);
    void sglUpdateShortcutVideoPreFrame(QString shortcut);
    void sglUpdateShortcutVideoNextFrame(QString shortcut);
    void sglUpdateShortcutVideoSkipFrame(QString shortcut);
    void sglUpdateShortcutReportInsertPic(QString shortcut);
    void sglUpdateShortcutReportInsertLogo(QString shortcut);
    void sglUpdateShortcutReportInsertNote(QString shortcut);
    void sglUpdateShortcutReportInsertText(QString shortcut);
    void sglUpdateShortcutReportInsertExcel(QString shortcut);
    void sglUpdateShortcutReportInsertArrow(QString shortcut);
    void sglUpdateShortcutReportInsertHistogram(QString shortcut);
    void sglUpdateShortcutReportInsertGraph(QString shortcut);
    void sglUpdateShortcutReportInsertAnalyzeObj(QString shortcut);
    // Carries an on/off flag instead of a key text and names no single action.
    void sglUpdateShortcutEnable(bool shortcutEnable);

private:
    GlobalAttribute() = default;

    // A plain pointer: it is not reset by itself when the window is destroyed.
    QWidget *m_mainWindow = nullptr;
};
