// The change-notification object.

#include "Common/Core/globalattribute.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QThread>

#include <vector>

namespace {

// Checks the shared GlobalAttribute object as a carrier of change signals: which signals it
// declares and in what order, that there is one instance, and how emissions cross threads. The
// declaration test reads the meta-object and needs no instance. In the thread test a worker emits
// on the shared object, the calls wait in the event queue of the receiver's thread, and
// processEvents() runs them there in the order of emission.
TEST(GlobalAttribute, SignalsInDeclarationOrder)
{
    // Signatures in the normalized form of Qt's meta-object: no spaces, and a const QString &
    // parameter would appear as QString. A new signal has to be entered at the position where the
    // class declares it, not simply at the end.
    const char *const signatures[] = {
        "sglGraphicsItemResize(qlonglong,QPointF,int)",
        "sglGraphicsItemMoved(qlonglong,QPointF)",
        "sglDragJPGFileInApp(QString)",
        "sglDragMP4FileInApp(QString)",
        "sglDragIRQZFileInApp(QString)",
        "sglUpdateTempUnit(int)",
        "sglUpdateDistanceUnit(int)",
        "sglUpdatePrecisionUnit(int)",
        "sglUpdateGlobalCurousType(int)",
        "sglUpdatePicCurousType(int)",
        "sglUpdateCurousColor(int)",
        "sglUpdateFontColor(int)",
        "sglUpdateCurousFontSize(int)",
        "sglUpdateAnalyzeObjPosShow(int)",
        "sglUpdateAnalyzeObjCurousShow(int)",
        "sglUpdateMouseCurousShow(int)",
        "sglUpdateAnalyzeObjPosDefault(int)",
        "sglUpdatePaletteSaveShow(int)",
        "sglUpdateRetractNum(int)",
        "sglUpdateDeleteFileLinkLocal(bool)",
        "sglUpdateReportFormat(int)",
        "sglUpdateReportTempType(int)",
        "sglUpdateReportLoadSmartAnalyze(bool)",
        "sglUpdateReportLoadDefaultLogo(bool)",
        "sglUpdateReportExportAutoSave(bool)",
        "sglUpdateReportDefaultPicParam(QMap<QString,bool>)",
        "sglUpdateReportDefaultObjectParam(QMap<QString,bool>)",
        "sglUpdateShortcutCustomSave(QString)",
        "sglUpdateShortcutCustomSaveAs(QString)",
        "sglUpdateShortcutCustomQuit(QString)",
        "sglUpdateShortcutCustomDelete(QString)",
        "sglUpdateShortcutMenuFileManage(QString)",
        "sglUpdateShortcutMenuPicAnalyze(QString)",
        "sglUpdateShortcutMenuVideoAnalyze(QString)",
        "sglUpdateShortcutMenuReportEdit(QString)",
        "sglUpdateShortcutMenuImgAlgorithm(QString)",
        "sglUpdateShortcutMenuSetting(QString)",
        "sglUpdateShortcutMenuHelp(QString)",
        "sglUpdateShortcutFileChooseMultipleObj(QString)",
        "sglUpdateShortcutPicChooseCurous(QString)",
        "sglUpdateShortcutPicPaintPoint(QString)",
        "sglUpdateShortcutPicPaintLine(QString)",
        "sglUpdateShortcutPicPaintDiffT(QString)",
        "sglUpdateShortcutPicPaintRect(QString)",
        "sglUpdateShortcutPicPaintRound(QString)",
        "sglUpdateShortcutPicPaintPolygon(QString)",
        "sglUpdateShortcutPicStrokeTool(QString)",
        "sglUpdateShortcutPicMark(QString)",
        "sglUpdateShortcutPicRecoverSize(QString)",
        "sglUpdateShortcutVideoStop(QString)",
        "sglUpdateShortcutVideoStartOrPause(QString)",
        "sglUpdateShortcutVideoPreFrame(QString)",
        "sglUpdateShortcutVideoNextFrame(QString)",
        "sglUpdateShortcutVideoSkipFrame(QString)",
        "sglUpdateShortcutReportInsertPic(QString)",
        "sglUpdateShortcutReportInsertLogo(QString)",
        "sglUpdateShortcutReportInsertNote(QString)",
        "sglUpdateShortcutReportInsertText(QString)",
        "sglUpdateShortcutReportInsertExcel(QString)",
        "sglUpdateShortcutReportInsertArrow(QString)",
        "sglUpdateShortcutReportInsertHistogram(QString)",
        "sglUpdateShortcutReportInsertGraph(QString)",
        "sglUpdateShortcutReportInsertAnalyzeObj(QString)",
        "sglUpdateShortcutEnable(bool)",
    };
    const QMetaObject &meta = GlobalAttribute::staticMetaObject;
    std::vector<QByteArray> found;
    // methodOffset() skips what is inherited from QObject, such as destroyed() and deleteLater(),
    // so found starts with the first method the class declares itself.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // A slot or invokable method is reported here but still collected, so it also counts in
        // the comparison below.
        EXPECT_EQ(method.methodType(), QMetaMethod::Signal) << method.methodSignature().constData();
        found.push_back(method.methodSignature());
    }
    // Has to stop the test on a mismatch: a longer found would index past the end of signatures.
    ASSERT_EQ(found.size(), std::size(signatures));
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i], QByteArray(signatures[i])) << i;
}

TEST(GlobalAttribute, MainWindowAndSingleObject)
{
    GlobalAttribute *attribute = GlobalAttribute::instance();
    EXPECT_EQ(attribute, GlobalAttribute::instance());
    // getMainWindow() can return null, as it does here, so a caller has to allow for it.
    EXPECT_EQ(attribute->getMainWindow(), nullptr);
    // Without a parent, no other QObject deletes it along with its children.
    EXPECT_EQ(attribute->parent(), nullptr);
}

TEST(GlobalAttribute, WorkerEmissionsArriveInOrderOnTheReceiverThread)
{
    GlobalAttribute *attribute = GlobalAttribute::instance();
    // Context of every connection below: it decides the thread the lambdas run in. Its destruction
    // at the end of the test also disconnects them from the shared object, which would otherwise
    // keep lambdas referring to dead locals.
    QObject receiver; // lives in this (the GUI) thread
    QList<QString> received;
    const QThread *guiThread = QThread::currentThread();
    bool allInGuiThread = true;
    auto note = [&](const QString &what) {
        // Once false it stays false, so a single delivery on the wrong thread is enough to fail
        // the check at the end.
        allInGuiThread = allInGuiThread && QThread::currentThread() == guiThread;
        received.append(what);
    };
    // The default connection type is settled at each emission: the worker isn't the receiver's
    // thread, so the call is queued with a copy of its arguments.
    QObject::connect(attribute, &GlobalAttribute::sglUpdateTempUnit, &receiver,
                     [&](int unit) { note(QStringLiteral("unit %1").arg(unit)); });
    QObject::connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuHelp, &receiver,
                     [&](const QString &key) { note(QStringLiteral("help ") + key); });
    QObject::connect(attribute, &GlobalAttribute::sglGraphicsItemMoved, &receiver,
                     [&](qlonglong id, QPointF delta) {
                         // Only x goes into the text: id 42 with QPointF(3, 4) becomes "moved 42
                         // 3".
                         note(QStringLiteral("moved %1 %2").arg(id).arg(delta.x()));
                     });
    QObject::connect(attribute, &GlobalAttribute::sglUpdateShortcutEnable, &receiver,
                     [&](bool on) { note(on ? QStringLiteral("on") : QStringLiteral("off")); });
    // Declared, never emitted: connecting is valid and never fires.
    QObject::connect(attribute, &GlobalAttribute::sglUpdateShortcutCustomDelete, &receiver,
                     [&](const QString &) { note(QStringLiteral("delete")); });

    QThread *worker = QThread::create([attribute] {
        // This signal is emitted first and fourth, with others between, to show that queued calls
        // are neither merged nor grouped by signal.
        emit attribute->sglUpdateTempUnit(2);
        emit attribute->sglGraphicsItemMoved(42, QPointF(3, 4));
        emit attribute->sglUpdateShortcutMenuHelp(QStringLiteral("F1"));
        emit attribute->sglUpdateTempUnit(0);
        emit attribute->sglUpdateShortcutEnable(true);
    });
    worker->start();
    // Returns once the lambda has finished, so all five calls are queued before any is delivered.
    // It also has to come before the delete, since a QThread must not be destroyed while running.
    worker->wait();
    delete worker;
    EXPECT_TRUE(received.isEmpty()); // queued, not yet delivered
    QCoreApplication::processEvents();

    // Five entries for five emissions, and no "delete".
    EXPECT_EQ(received, (QList<QString>{"unit 2", "moved 42 3", "help F1", "unit 0", "on"}));
    EXPECT_TRUE(allInGuiThread);
}

} // namespace
