// What the curve window writes: the CSV text byte for byte (written out by
// hand), the export through the save dialog (CSV, PNG, cancel), the file of
// the 12-hour restart in the data folder, and the rendered window.

#include "curvetestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "fulldisk.h"
#include "userfolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineSeries>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A file that is missing or cannot be opened reads as empty bytes, so a comparison with expected
// text fails there and not earlier. When two files are compared with each other, one of them must
// already be known to have content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next save dialog with fileName (empty: cancel), noting the proposed name.
void answerSaveDialog(QObject *context, const QString &fileName, QString *proposed)
{
    // The zero-delay timer fires inside the event loop that the modal dialog runs, so this has to
    // be called before the click that opens the dialog; the click does not return until the dialog
    // is closed. A timer still pending dies with the context object, and proposed must stay alive
    // until the answer is given.
    QTimer::singleShot(0, context, [fileName, proposed]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With another modal window up, or none, nothing is answered; there is no second try.
        if (!dialog)
            return;
        // Read before selectFile(), which replaces the proposed name in the selection.
        const QStringList selected = dialog->selectedFiles();
        if (proposed && !selected.isEmpty())
            *proposed = selected.first();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(fileName);
        // accept() is protected in QFileDialog but public in QDialog. The cast makes it callable,
        // and the virtual call still runs QFileDialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
}

} // namespace

class CurveExportTest : public CurveWindowTest
{
protected:
    // Spot (id 3) with 5 samples, Box (id 8) with 3, 40 ms apart from 10:00:00.040.
    void fiveAndThree()
    {
        startRun(objects({{3, "Spot"}, {8, "Box"}}));
        // These are the maxima; the minimum is 10 degrees lower and the average 5, so Spot's first
        // sample is 30.0, 20.0 and 25.0 and each curve type has numbers of its own. 30.25 and
        // 46.75 are exact in a float and lie midway at one decimal, so the expected 30.3 and 46.8
        // also pin the rounding.
        const float spot[5] = {30.0f, 30.25f, 31.0f, 29.5f, 30.06f};
        const float box[3] = {45.5f, 44.0f, 46.75f};
        for (int i = 0; i < 5; ++i) {
            m_window->updateAnalyseMeasure(3, spot[i], spot[i] - 10.0f, spot[i] - 5.0f, at(40 * (i + 1)));
            // Box ends at 120 ms while Spot goes on to 200 ms, which gives the exports their
            // columns of unequal length.
            if (i < 3)
                m_window->updateAnalyseMeasure(8, box[i], box[i] - 10.0f, box[i] - 5.0f, at(40 * (i + 1)));
        }
    }
};

// Without a shown curve the header is empty but the rows still hold one line end. Two ways to get
// there are covered: no run at all, and a run with data whose curves are all hidden.
TEST_F(CurveExportTest, NoShownCurveWritesOneLineEnd)
{
    EXPECT_EQ(m_window->buildExportHeader(), QString());
    EXPECT_EQ(m_window->buildExportRows(), QStringLiteral("\n"));
    fiveAndThree();
    // The curves of a new run are shown, so this click takes the tick away and hides both.
    click("boxCheckAll");
    EXPECT_EQ(m_window->buildExportHeader(), QString());
    EXPECT_EQ(m_window->buildExportRows(), QStringLiteral("\n"));
}

// A row is written column by column until a curve has no sample for it; then the line is ended and
// the export stops. Row 4 takes Spot's 29.5, finds Box with three samples and ends without another
// comma, so Spot's fifth value, 30.06, is not exported. The Time column is the date with the
// elapsed time: 40 ms into the run reads 00:00:00.040.
TEST_F(CurveExportTest, RowsStopAtTheFirstCurveWithoutASample)
{
    fiveAndThree();
    EXPECT_EQ(m_window->buildExportHeader() + m_window->buildExportRows(),
              QStringLiteral("Number,Time,Spot[Max(℃)],Box[Max(℃)]\n"
                             "1,2026-03-05 00:00:00.040,30.0,45.5\n"
                             "2,2026-03-05 00:00:00.080,30.3,44.0\n"
                             "3,2026-03-05 00:00:00.120,31.0,46.8\n"
                             "4,2026-03-05 00:00:00.160,29.5\n"));
}

TEST_F(CurveExportTest, HeaderAndValuesByCurveTypeAndUnit)
{
    struct Case
    {
        const char *radio;
        // 0 is ℃, 1 is K and 2 is ℉, as the expected headers show; precision is the number of
        // decimals.
        int unit;
        int precision;
        const char *text;
    };
    const Case cases[] = {
        {"boxVOCLow", 0, 1,
         "Number,Time,Spot[Min(℃)],Box[Min(℃)]\n1,2026-03-05 00:00:00.040,20.0,35.5\n"
         "2,2026-03-05 00:00:00.080,20.3,34.0\n3,2026-03-05 00:00:00.120,21.0,36.8\n"
         "4,2026-03-05 00:00:00.160,19.5\n"},
        {"boxVOCAvg", 2, 2,
         "Number,Time,Spot[Avg(℉)],Box[Avg(℉)]\n1,2026-03-05 00:00:00.040,77.00,104.90\n"
         "2,2026-03-05 00:00:00.080,77.45,102.20\n3,2026-03-05 00:00:00.120,78.80,107.15\n"
         "4,2026-03-05 00:00:00.160,76.10\n"},
        {"boxVOCHigh", 1, 0,
         "Number,Time,Spot[Max(K)],Box[Max(K)]\n1,2026-03-05 00:00:00.040,303,319\n"
         "2,2026-03-05 00:00:00.080,303,317\n3,2026-03-05 00:00:00.120,304,320\n"
         "4,2026-03-05 00:00:00.160,303\n"},
    };
    fiveAndThree();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        click(c.radio);
        // The window learns of both settings through these signals. No sample is sent again, so
        // the text must come from the values already stored.
        emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
        emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(c.precision);
        EXPECT_EQ(m_window->buildExportHeader() + m_window->buildExportRows(), QString::fromUtf8(c.text));
    }
}

// A plotted point is converted once, when its sample arrives: after the change to ℉ the first y
// stays 30.0, while the second is 30 × 1.8 + 32 = 86.0. The export converts the stored values when
// it is built, so both rows read 86.0.
TEST_F(CurveExportTest, PointsKeepTheUnitOfTheirAppend)
{
    startRun(objects({{3, "Spot"}}));
    m_window->updateAnalyseMeasure(3, 30.0f, 20.0f, 25.0f, at(40));
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    m_window->updateAnalyseMeasure(3, 30.0f, 20.0f, 25.0f, at(80));
    const CurveSlot &slot = m_window->curveSlot(0);
    EXPECT_EQ(slot.points[0].at(0).y(), 30.0);
    EXPECT_EQ(slot.points[0].at(1).y(), 86.0);
    EXPECT_EQ(m_window->dataWatchText(0, slot.points[0].at(0)), QStringLiteral("2026-03-05 00:00:00  Spot: 30℉"));
    // The blank last line is row 3: already the first column lacks a sample, so the line end is
    // written without number or time.
    EXPECT_EQ(m_window->buildExportRows(),
              QStringLiteral("1,2026-03-05 00:00:00.040,86.0\n2,2026-03-05 00:00:00.080,86.0\n\n"));
}

// Hiding B through its legend entry drops its column and unticks select-all; ticking that again
// brings the column back with the sample it kept. Each id doubles as the temperature, so a value
// under the wrong name would show.
TEST_F(CurveExportTest, SelectAllThenExportHoldsTheThreeColumns)
{
    startRun(objects({{3, "A"}, {5, "B"}, {7, "C"}}));
    for (qlonglong id : {3, 5, 7})
        m_window->updateAnalyseMeasure(id, float(id), 0.0f, 0.0f, at(40));
    clickLegend(1);
    EXPECT_EQ(m_window->buildExportHeader(), QStringLiteral("Number,Time,A[Max(℃)],C[Max(℃)]\n"));
    EXPECT_FALSE(widget<QCheckBox>("boxCheckAll")->isChecked());
    click("boxCheckAll");
    EXPECT_EQ(m_window->buildExportHeader() + m_window->buildExportRows(),
              QStringLiteral("Number,Time,A[Max(℃)],B[Max(℃)],C[Max(℃)]\n"
                             "1,2026-03-05 00:00:00.040,3.0,5.0,7.0\n\n"));
}

// Each answer is queued before its click, because the click runs the dialog to its end. The steps
// build on one another: the first export sets the folder proposed to the second, and the last
// count relies on the files written before it.
TEST_F(CurveExportTest, ExportThroughTheSaveDialog)
{
    fiveAndThree();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // No folder chosen yet: the user's documents folder is proposed.
    const HeldUserFolders folders;
    QString proposed;
    answerSaveDialog(m_window.get(), dir.filePath(QStringLiteral("curves.csv")), &proposed);
    click("btnExportVData");
    EXPECT_EQ(proposed, folders.documents() + QStringLiteral("/IRI_20260305_100000"));
    // Compared as raw bytes: the unit sign is its three UTF-8 bytes, no byte-order mark precedes
    // the header, and lines end in a bare line feed.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("curves.csv"))),
              QByteArray("Number,Time,Spot[Max(\xE2\x84\x83)],Box[Max(\xE2\x84\x83)]\n"
                         "1,2026-03-05 00:00:00.040,30.0,45.5\n"
                         "2,2026-03-05 00:00:00.080,30.3,44.0\n"
                         "3,2026-03-05 00:00:00.120,31.0,46.8\n"
                         "4,2026-03-05 00:00:00.160,29.5\n"));
    EXPECT_EQ(m_window->lastExportFolder(), dir.path());

    // ".CSV" is ".csv" in capitals: the data again; the last folder is proposed.
    m_now = local(10, 5, 7);
    answerSaveDialog(m_window.get(), dir.filePath(QStringLiteral("upper.CSV")), &proposed);
    click("btnExportVData");
    // The name follows the clock at the click: 10:05:07 gives 100507.
    EXPECT_EQ(proposed, dir.path() + QStringLiteral("/IRI_20260305_100507"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("upper.CSV"))), readAll(dir.filePath(QStringLiteral("curves.csv"))));

    // Any other suffix receives the picture.
    answerSaveDialog(m_window.get(), dir.filePath(QStringLiteral("shot.png")), &proposed);
    click("btnExportVData");
    QImage picture;
    ASSERT_TRUE(picture.load(dir.filePath(QStringLiteral("shot.png")), "PNG"));
    EXPECT_EQ(picture.size(), widget("widgetRender")->size());

    // Cancelled: nothing written.
    answerSaveDialog(m_window.get(), QString(), nullptr);
    click("btnExportVData");
    // The three are curves.csv, upper.CSV and shot.png.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// An export onto a full disk (a tmpfs of its own, FullDiskFolder), as CSV and as picture: the
// user is told once in which folder, the old file is whole and nothing half-written is left;
// with room again a brief note says it was saved.
TEST_F(CurveExportTest, ExportOntoAFullDiskIsToldAndKeepsTheOldFile)
{
    fiveAndThree();
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    // Written while the disk still has room, so that each export has an old file to replace.
    const QByteArray old("the old export\n");
    for (const char *name : {"curves.csv", "curves.png"}) {
        QFile file(disk.file(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(disk.fill(0));
    // The warning names the folder and not the file, so one text serves both exports.
    const QString expected = Translator::getText("VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL")
                                 .arg(QDir::toNativeSeparators(disk.path()));
    // Declared before the timer and therefore destroyed after it; its slot holds them by
    // reference.
    QStringList told;
    QString answer; // the name given to the save dialog
    QTimer watch;
    // With interval 0 the timer fires in whichever event loop is running, those of the dialogs
    // included. One slot can thus answer the save dialog, the question about the existing file and
    // the warning, whichever comes up.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !answer.isEmpty()) {
            dialog->selectFile(answer);
            // Emptied so that later timer passes do not answer the same dialog again; it is set
            // anew before each click.
            answer.clear();
            // Queued: the question below comes inside accept(), and this timer's slot is not re-entered.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
        // The save dialog asks before it names an existing file: yes.
        if (auto *ask = qobject_cast<QMessageBox *>(modal); ask && ask->button(QMessageBox::Yes))
            ask->button(QMessageBox::Yes)->click();
        CustomWarningBox *box = m_window->warningBox();
        if (box && box->isVisible()) {
            // Closing the box right after noting its text means one showing gives one entry, so a
            // second warning would make told longer than expected.
            told << box->findChild<QLabel *>(QStringLiteral("labelCWBText"))->text();
            box->done(0);
        }
    });
    watch.start();
    for (const char *name : {"curves.csv", "curves.png"}) {
        SCOPED_TRACE(name);
        told.clear();
        answer = disk.file(QLatin1String(name));
        click("btnExportVData");
        EXPECT_EQ(told, QStringList{expected});
        EXPECT_EQ(readAll(disk.file(QLatin1String(name))), old);
        EXPECT_EQ(disk.entries(), (QStringList{"curves.csv", "curves.png"}));
        // A box not created yet and one not visible both count as no success note.
        EXPECT_TRUE(m_window->noteBox() == nullptr || !m_window->noteBox()->isVisible());
    }
    // Removing this file gives the disk its room back, so the same export over the old file now
    // succeeds.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    told.clear();
    answer = disk.file(QStringLiteral("curves.csv"));
    click("btnExportVData");
    ASSERT_NE(m_window->noteBox(), nullptr);
    EXPECT_TRUE(m_window->noteBox()->isVisible());
    EXPECT_EQ(m_window->noteBox()->findChild<QLabel *>(QStringLiteral("labelCMBText"))->text(),
              Translator::getText("PUBLIC_SAVE_SUCCESS"));
    EXPECT_TRUE(readAll(disk.file(QStringLiteral("curves.csv"))).startsWith("Number,Time,"));
    EXPECT_TRUE(told.isEmpty());
}

// The limit is 12 × 3600 × 1000 = 43200000 ms. A sample at 43199999 still joins the old curve; the
// one at the limit first has the file written and the run restarted, and is then stored as the
// first value of the new curve.
TEST_F(CurveExportTest, TwelveHoursWriteTheDataAndStartAgain)
{
    // 5 in slot 0, then 3 in slot 1 from the canvas.
    startRun(objects({{5, "Five"}}));
    m_window->onGraphicsItemCreated(3, 1, QStringLiteral("Three"));
    // The higher id sits in the lower slot, so the restart, which hands out slots by id, visibly
    // swaps the two.
    ASSERT_EQ(m_window->curveSlot(1).objectId, 3);
    m_window->updateAnalyseMeasure(5, 30.0f, 20.0f, 25.0f, at(40));
    m_window->updateAnalyseMeasure(3, 40.0f, 20.0f, 25.0f, at(40));
    m_window->updateAnalyseMeasure(5, 31.0f, 20.0f, 25.0f, at(43199999));
    ASSERT_EQ(m_window->curveSlot(0).sampleCount, 2) << "just under 12 hours";

    // This clock value gives both the file name and the base time of the new run.
    m_now = local(22, 0, 1);
    m_window->updateAnalyseMeasure(3, 41.0f, 20.0f, 25.0f, at(43200000));
    const QString file = CommonFunction::getAppDataPath() + QStringLiteral("/IRI_20260305_220001.csv");
    // Three has no second sample before the restart, so row 2 ends after 31.0. The triggering 41.0
    // is not in the file.
    EXPECT_EQ(readAll(file), QByteArray("Number,Time,Five[Max(\xE2\x84\x83)],Three[Max(\xE2\x84\x83)]\n"
                                        "1,2026-03-05 00:00:00.040,30.0,40.0\n"
                                        "2,2026-03-05 11:59:59.999,31.0\n"));
    // The file lies in the application's data folder, not in a temporary one, so the test has to
    // remove it.
    QFile::remove(file);

    // Same objects from slot 0 up in id order; the triggering sample starts the new curve.
    EXPECT_EQ(m_window->curveSlot(0).objectId, 3);
    EXPECT_EQ(m_window->curveSlot(0).legendItem->getName(), QStringLiteral("Three"));
    EXPECT_EQ(m_window->curveSlot(1).objectId, 5);
    EXPECT_TRUE(m_window->curveSlot(2).isFree());
    EXPECT_EQ(m_window->objectCount(), 2);
    EXPECT_EQ(m_window->baseTime(), local(22, 0, 1));
    ASSERT_EQ(m_window->curveSlot(0).sampleCount, 1);
    EXPECT_EQ(m_window->curveSlot(0).values[0].front().temperature, 41.0f);
    EXPECT_EQ(m_window->curveSlot(1).sampleCount, 0);
    EXPECT_TRUE(widget("comboBoxTimeType")->isEnabled()) << "the first sample is pending again";
}

// A failed write does not hold up the restart: the warning names the file, and the triggering
// sample is the single one in the new curve.
TEST_F(CurveExportTest, AnUnwritableTwelveHourFileIsLoggedAndTheRunGoesOn)
{
    startRun(objects({{5, "Five"}}));
    m_window->updateAnalyseMeasure(5, 30.0f, 20.0f, 25.0f, at(40));
    m_now = local(22, 0, 2);
    // A folder of the file's name stands in the way.
    const QString file = CommonFunction::getAppDataPath() + QStringLiteral("/IRI_20260305_220002.csv");
    ASSERT_TRUE(QDir().mkpath(file));
    // Set up before the triggering sample, because the warning comes during that call.
    MessageCapture capture;
    m_window->updateAnalyseMeasure(5, 31.0f, 20.0f, 25.0f, at(43200040));
    bool warned = false;
    for (const MessageCapture::Message &message : capture.messages())
        warned = warned || (message.type == QtWarningMsg && message.text.contains(file));
    EXPECT_TRUE(warned);
    EXPECT_EQ(m_window->curveSlot(0).sampleCount, 1);
    EXPECT_TRUE(m_window->isRunning());
    QDir(file).removeRecursively();
}

TEST_F(CurveExportTest, ScreenshotWithThreeObjectsAndTheDataWatch)
{
    widget<QComboBox>("comboBoxTimeType")->setCurrentIndex(VAnalyseObjectCurve::SystemTime);
    startRun(objects({{3, "Spot 1"}, {5, "Box 1"}, {7, "Ellipse 1"}}));
    // Fifteen samples one second apart. The curves run from about 25 to 35, 34 to 38 and 24 to 31,
    // so they stay inside the frame values 22 and 42.
    for (int i = 0; i < 15; ++i) {
        const double t = i / 3.0;
        m_window->updateAnalyseMeasure(3, float(30.0 + 5.0 * std::sin(t)), 20.0f, 25.0f, at(1000 * i));
        m_window->updateAnalyseMeasure(5, float(36.0 + 2.0 * std::cos(t)), 20.0f, 25.0f, at(1000 * i));
        m_window->updateAnalyseMeasure(7, float(24.0 + 0.5 * i), 20.0f, 25.0f, at(1000 * i));
        m_window->updateFrameMeasure(22.0f, 42.0f);
    }
    auto *line = chart()->series(m_window->curveSlot(0).seriesIndex[0]);
    // x is that of the seventh sample, 6 s into the run; y is simply 60 px above the lower edge of
    // the view, so the press need not hit the line itself.
    const QPoint pressed(chart()->chart()->mapToPosition(line->at(6), line).toPoint().x(), chart()->height() - 60);
    QTest::mousePress(chart()->viewport(), Qt::LeftButton, Qt::NoModifier, pressed);
    // Grabbed between press and release, so the picture holds what the window shows while the
    // button is down.
    const QImage shot = m_window->grab().toImage();
    QTest::mouseRelease(chart()->viewport(), Qt::LeftButton, Qt::NoModifier, pressed);
    ASSERT_FALSE(shot.isNull());
    // QImage::save() does not create folders.
    QDir().mkpath(QStringLiteral(FERVISTA_CURVES_ARTEFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_CURVES_ARTEFACT_DIR "/objectcurve.png")));
}
