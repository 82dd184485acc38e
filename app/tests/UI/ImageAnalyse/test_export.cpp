// Export of analysis data: float-block pictures keep the temperatures they are
// written with, so every cell of the files is known in advance. The clock of
// the file names is fixed.
#include "imagewidgettestsupport.h"
#include "fulldisk.h"

#include "Common/Core/commonfunction.h"
#include "UI/ImageAnalyse/analysedataexport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {
// Must match the clock that SetUp installs: year, month, day, hour, minute and second run together
// as 14 digits. The expected file names are built from it.
const char kStamp[] = "20260102030405";

// Builds an object as the picture stores it. In these tests type 2 is a rectangle given by two
// opposite corners and type 4 a line given by its ends. The id is not part of it; openScene
// assigns that.
Analyser_T object(int type, const QString &name, const QList<QPoint> &points)
{
    Analyser_T rec;
    rec.name = name;
    rec.analyser_type = type;
    rec.emiss = 95;
    rec.point = points;
    return rec;
}

QString readText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a marker text instead of an empty string, so a missing export
    // cannot be mistaken for an empty one and shows up in the failure message.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QStringLiteral("<missing>");
}

QStringList filesIn(const QString &folder)
{
    QStringList out;
    // Hidden files and subfolders are included, so that a stray file anywhere below the folder is
    // seen.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted to be comparable with a fixed one.
    out.sort();
    return out;
}

// Adds to the widget fixture a fixed clock, a temporary output folder, a scene with known
// temperatures and a short way to run an export directly, without dialog or signals.
class ExportTest : public ImageWidgetFixture
{
protected:
    void SetUp() override
    {
        ImageWidgetFixture::SetUp();
        // The clock is set for the whole class, not for one export, so TearDown has to reset it or
        // the tests that follow would run with the fixed time.
        AnalyseDataExport::setClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
        ASSERT_TRUE(out.isValid());
    }
    void TearDown() override
    {
        AnalyseDataExport::setClock(nullptr);
        ImageWidgetFixture::TearDown();
    }

    // Opens a float-block picture at degrees(x, y) holding the objects (ids 1, 2, ...).
    InfraredImage *openScene(int width, int height, const std::function<float(int, int)> &degrees,
                             const QList<Analyser_T> &objects)
    {
        const QString name = QStringLiteral("IRI_scene.jpg");
        // A failure to write or open the picture comes back as a null pointer, which the tests
        // check with ASSERT_NE before they export anything.
        if (!writeFloatBlockPicture(picturePath(name), width, height, degrees))
            return nullptr;
        InfraredImage *opened = openWritten(name);
        if (!opened)
            return nullptr;
        QMap<qint64, Analyser_T> map;
        // Ids start at 1 in list order, so the first object is id 1, the second id 2. The exports
        // below refer to these numbers.
        for (int i = 0; i < objects.size(); ++i)
            map.insert(i + 1, objects[i]);
        // The objects have to be in the picture before measureAnalyser can find them by id. The
        // same map is set a second time below, once the results have been filled in.
        opened->setAnalysers(map);
        // Results stored in tenths, as the widget stores them for a drawn object.
        for (auto it = map.begin(); it != map.end(); ++it) {
            RegionTempStats stats;
            if (!opened->measureAnalyser(it.key(), &stats))
                continue;
            // Rounding comes before the conversion because int() cuts off. An average of 29.1667
            // becomes 29.2 and is stored as 292; without rounding it would be 291.
            it.value().max_temp = int(CommonFunction::roundToOneDecimal(stats.maxTemp) * 10.0f);
            it.value().min_temp = int(CommonFunction::roundToOneDecimal(stats.minTemp) * 10.0f);
            it.value().avg_temp = int(CommonFunction::roundToOneDecimal(stats.avgTemp) * 10.0f);
        }
        opened->setAnalysers(map);
        return opened;
    }

    // Runs the export on the calling thread and returns its result, so the files can be read
    // straight after. With the defaults, temperatures are in Celsius with one decimal; unit 1
    // gives Kelvin and unit 2 Fahrenheit.
    AnalyseDataExport::Result run(int function, int type, const QList<qint64> &ids, int unit = 0,
                                  int precision = 1)
    {
        AnalyseDataExport::Request request;
        request.function = function;
        request.fileType = type;
        request.ids = ids;
        request.folder = exportFolder.isEmpty() ? out.path() : exportFolder;
        request.unit = unit;
        request.precision = precision;
        return AnalyseDataExport::run(image(), request);
    }

    // Reads from the output folder itself, even while exportFolder points somewhere else.
    QString file(const QString &name) const { return readText(out.filePath(name)); }

    QString exportFolder; // empty: out itself

    // Each test gets a fixture of its own and so an empty folder, which QTemporaryDir deletes
    // afterwards.
    QTemporaryDir out;
};

// 20, 21, 24, 29, 36, 45 degrees by column: three 2-column rectangles of known
// maximum, minimum and average.
float squares(int x, int)
{
    // The row plays no part, so a rectangle's average is simply that of its columns: columns 2 and
    // 3 hold 24 and 29 and give 26.5.
    return 20.0f + float(x * x);
}

QList<Analyser_T> threeRectangles()
{
    // Both corners belong to the rectangle: (0, 0) to (1, 3) covers 2 columns and 4 rows. Together
    // the three cover the 6 x 4 picture without overlapping.
    return {object(2, QStringLiteral("A"), {QPoint(0, 0), QPoint(1, 3)}),
            object(2, QStringLiteral("B"), {QPoint(2, 0), QPoint(3, 3)}),
            object(2, QStringLiteral("C"), {QPoint(4, 0), QPoint(5, 3)})};
}
} // namespace

// Exports the same three objects twice, first one line for each object and then one line for each
// pair.
TEST_F(ExportTest, SummaryAndComparisonOfThreeRectangles)
{
    ASSERT_NE(openScene(6, 4, squares, threeRectangles()), nullptr);

    run(AnalyseDataExport::Summary, AnalyseDataExport::Csv, {1, 2, 3});
    EXPECT_EQ(file(QStringLiteral("AnalyserInfo_%1.csv").arg(kStamp)),
              QStringLiteral("Name,Max,Min,Avg\nA,21.0,20.0,20.5\nB,29.0,24.0,26.5\nC,45.0,36.0,40.5\n"));

    run(AnalyseDataExport::Compare, AnalyseDataExport::Csv, {1, 2, 3});
    // The differences are the second object's values less the first's: for A&B the maxima give
    // 29.0 - 21.0 = 8.0 and the averages 26.5 - 20.5 = 6.0. Three objects make three pairs, each
    // listed once.
    EXPECT_EQ(file(QStringLiteral("CompareInfo_%1.csv").arg(kStamp)),
              QStringLiteral("Name,DeltaMax,DeltaMin,DeltaAvg\n"
                             "A&B,8.0,4.0,6.0\nA&C,24.0,16.0,20.0\nB&C,16.0,12.0,14.0\n"));
}

// Requests that leave no data lines still produce a file with its header, and this does not count
// as a failure.
TEST_F(ExportTest, HeaderOnlyFiles)
{
    ASSERT_NE(openScene(6, 4, squares, threeRectangles()), nullptr);
    struct Case
    {
        // Ids 7, 8 and 9 do not exist in the scene. A comparison needs two objects that do, so
        // neither {1} nor {1, 9} yields a pair.
        int function;
        QList<qint64> ids;
        const char *file;
        const char *text;
    } cases[] = {
        {AnalyseDataExport::Summary, {7, 8}, "AnalyserInfo_", "Name,Max,Min,Avg\n"},
        {AnalyseDataExport::Compare, {1}, "CompareInfo_", "Name,DeltaMax,DeltaMin,DeltaAvg\n"},
        {AnalyseDataExport::Compare, {1, 9}, "CompareInfo_", "Name,DeltaMax,DeltaMin,DeltaAvg\n"},
    };
    for (const Case &c : cases) {
        const AnalyseDataExport::Result result = run(c.function, AnalyseDataExport::Csv, c.ids);
        EXPECT_EQ(file(QLatin1String(c.file) + QLatin1String(kStamp) + QStringLiteral(".csv")),
                  QLatin1String(c.text))
            << c.function << " " << c.ids.size();
        EXPECT_TRUE(result.failed.isEmpty());
    }
    // CSV only: asked as pictures, the summary and the comparison write nothing.
    QDir(out.path()).removeRecursively();
    // removeRecursively deletes the folder along with its contents, so it has to be created again
    // before the next exports.
    QDir().mkpath(out.path());
    run(AnalyseDataExport::Summary, AnalyseDataExport::Png, {1, 2});
    run(AnalyseDataExport::Compare, AnalyseDataExport::Png, {1, 2});
    EXPECT_TRUE(filesIn(out.path()).isEmpty()) << filesIn(out.path()).join(' ').toStdString();
}

TEST_F(ExportTest, RectangleAndWholeImageMatrices)
{
    // 4 x 3 pixels of 20.5 + x + 10 y degrees; a rectangle over columns 1..2 of rows 0..1.
    auto degrees = [](int x, int y) { return 20.5f + float(x) + 10.0f * float(y); };
    // With this formula each cell tells its own place: 32.5 can only be column 2 of row 1, so
    // swapped or shifted axes would show.
    ASSERT_NE(openScene(4, 3, degrees, {object(2, QStringLiteral("R1"), {QPoint(1, 0), QPoint(2, 1)})}), nullptr);

    run(AnalyseDataExport::ObjectMatrix, AnalyseDataExport::Csv, {1});
    // The object's matrix keeps the size of the whole picture and leaves cells outside the
    // rectangle empty. The last row lies wholly outside, and its four empty cells are three
    // commas.
    EXPECT_EQ(file(QStringLiteral("R1_Temp_matrix_%1.csv").arg(kStamp)),
              QStringLiteral(",21.5,22.5,\n,31.5,32.5,\n,,,\n"));

    run(AnalyseDataExport::FullMatrix, AnalyseDataExport::Csv, {});
    EXPECT_EQ(file(QStringLiteral("Full_ Temp_matrix_%1.csv").arg(kStamp)),
              QStringLiteral("20.5,21.5,22.5,23.5\n30.5,31.5,32.5,33.5\n40.5,41.5,42.5,43.5\n"));

    // Kelvin with two decimals: the unit and precision settings reach every cell.
    run(AnalyseDataExport::FullMatrix, AnalyseDataExport::Csv, {}, 1, 2);
    // 20.5 + 273.15 = 293.65. The file has the same name as the one before because the clock
    // stands still, so this run must have replaced the earlier contents.
    EXPECT_TRUE(file(QStringLiteral("Full_ Temp_matrix_%1.csv").arg(kStamp)).startsWith(QStringLiteral("293.65,294.65,")));
}

TEST_F(ExportTest, HistogramAndProfileFiles)
{
    // A uniform 25 degrees: the histogram is the single entry (25, 100).
    ASSERT_NE(openScene(8, 6, [](int, int) { return 25.0f; },
                        {object(2, QStringLiteral("R1"), {QPoint(1, 1), QPoint(4, 3)}),
                         object(4, QStringLiteral("L1"), {QPoint(0, 2), QPoint(7, 2)})}),
              nullptr);
    // Fahrenheit without decimals: 25 x 9 / 5 + 32 = 77, which is the temperature expected in the
    // first data line.
    run(AnalyseDataExport::Histogram, AnalyseDataExport::Csv, {1}, 2, 0);
    const QString histogram = file(QStringLiteral("R1_%1.csv").arg(kStamp));
    // Only the start of the line is compared; the way the proportion is written is left open.
    EXPECT_TRUE(histogram.startsWith(QStringLiteral("Temp,Proportion\n77,"))) << histogram.toStdString();

    run(AnalyseDataExport::Profile, AnalyseDataExport::Csv, {2});
    const QStringList lines = file(QStringLiteral("L1_%1.csv").arg(kStamp)).split('\n');
    // Header, two points and the empty piece after the final line break make four, so the indexed
    // reads below are within the list.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Index,Temp"));
    EXPECT_EQ(lines[1], QStringLiteral("0,25.0"));
    EXPECT_EQ(lines[2], QStringLiteral("1,25.0"));
    EXPECT_EQ(lines.last(), QString()) << "every line ends with a line break";
}

// Exports objects whose names hold path separators, a control character, a repeated name and
// spreadsheet syntax. The first three are judged by the file names they lead to, the fourth by its
// field in the summary.
TEST_F(ExportTest, NamesStayInsideTheFolderAndDoNotOverwriteEachOther)
{
    ASSERT_NE(openScene(6, 4, squares,
                        {object(2, QStringLiteral("../../evil\\..\x01name"), {QPoint(0, 0), QPoint(1, 3)}),
                         object(2, QStringLiteral("Same"), {QPoint(2, 0), QPoint(3, 3)}),
                         object(2, QStringLiteral("Same"), {QPoint(4, 0), QPoint(5, 3)}),
                         object(2, QStringLiteral("=HYPERLINK(\"x\"),b"), {QPoint(0, 0), QPoint(5, 3)})}),
              nullptr);
    // Exported one level down, so that nothing of the test's own folder may change.
    const QString parent = out.path();
    exportFolder = out.filePath(QStringLiteral("export/inner"));
    ASSERT_TRUE(QDir().mkpath(exportFolder));
    // Listed after the export folder has been created, so that folder is part of the state that
    // must not change.
    const QStringList before = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const AnalyseDataExport::Result result = run(AnalyseDataExport::Histogram, AnalyseDataExport::Csv, {1, 2, 3});
    // Reset so that the later summary goes to the output folder, which is where file() looks for
    // it.
    exportFolder.clear();
    EXPECT_TRUE(result.failed.isEmpty());
    const QStringList files = filesIn(out.filePath(QStringLiteral("export/inner")));
    // Separators and the control character become underscores and the leading dots are dropped, so
    // the name cannot lead upwards. The second object called Same gets the suffix _2 within the
    // same export.
    EXPECT_EQ(files, (QStringList{QStringLiteral("Same_%1.csv").arg(kStamp), QStringLiteral("Same_%1_2.csv").arg(kStamp),
                                  QStringLiteral("_.._evil_.._name_%1.csv").arg(kStamp)}))
        << files.join(' ').toStdString();
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // In the summary a name is one CSV field and never a formula.
    run(AnalyseDataExport::Summary, AnalyseDataExport::Csv, {4});
    // The apostrophe is put in front first; then the field is quoted because of its comma and
    // quotation marks, and the inner quotation marks are doubled. The average over all six columns
    // is 175 / 6, shown as 29.2.
    EXPECT_EQ(file(QStringLiteral("AnalyserInfo_%1.csv").arg(kStamp)),
              QStringLiteral("Name,Max,Min,Avg\n\"'=HYPERLINK(\"\"x\"\"),b\",45.0,20.0,29.2\n"));
}

// Checks the two text functions directly, without widget or picture, which is why it needs no
// fixture.
TEST(ExportNames, SafeBaseNamesAndCsvFields)
{
    const struct
    {
        // A name that has nothing left after its leading dots are removed, or that was empty from
        // the start, falls back to Object. Long names are cut to 100 characters, so 300 become
        // 100.
        QString in, base;
    } names[] = {
        {QStringLiteral("R1"), QStringLiteral("R1")},
        {QStringLiteral("../x"), QStringLiteral("_x")},
        {QStringLiteral("..."), QStringLiteral("Object")},
        {QStringLiteral("a/b\\c:d"), QStringLiteral("a_b_c_d")},
        {QStringLiteral("tab\there"), QStringLiteral("tab_here")},
        {QString(300, QLatin1Char('x')), QString(100, QLatin1Char('x'))},
        {QString(), QStringLiteral("Object")},
    };
    for (const auto &c : names)
        EXPECT_EQ(AnalyseDataExport::safeBaseName(c.in), c.base) << c.in.toStdString();

    const struct
    {
        // A comma, quotation mark or line break causes quoting; a leading =, +, - or @ gets an
        // apostrophe instead. The & of the comparison's pair names needs neither.
        QString in, field;
    } fields[] = {
        {QStringLiteral("R1"), QStringLiteral("R1")},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
        {QStringLiteral("two\nlines"), QStringLiteral("\"two\nlines\"")},
        {QStringLiteral("=1+2"), QStringLiteral("'=1+2")},
        {QStringLiteral("+1"), QStringLiteral("'+1")},
        {QStringLiteral("-1"), QStringLiteral("'-1")},
        {QStringLiteral("@x"), QStringLiteral("'@x")},
        {QStringLiteral("A&B"), QStringLiteral("A&B")},
    };
    for (const auto &c : fields)
        EXPECT_EQ(AnalyseDataExport::csvText(c.in), c.field) << c.in.toStdString();
}

// Exports a histogram and a profile as pictures through the widget, whose work goes on after
// startExport returns; the tests above call the export directly.
TEST_F(ExportTest, PicturesAreDrawnOnTheWidgetThreadAndLookLikeCharts)
{
    ASSERT_NE(openScene(32, 24, [](int x, int y) { return 20.0f + 0.5f * float(x) + 0.25f * float(y); },
                        {object(2, QStringLiteral("R1"), {QPoint(4, 4), QPoint(20, 16)}),
                         object(4, QStringLiteral("L1"), {QPoint(0, 10), QPoint(30, 10)}),
                         object(4, QStringLiteral("L2"), {QPoint(3, 3), QPoint(3, 3)})}),
              nullptr);
    // Both spies exist before the export starts, so no signal can be missed. The loading box has
    // to be hidden exactly once.
    QSignalSpy hidden(widget.get(), &ImageAnalyseWidget::sglLoadBoxHide);
    QSignalSpy finished(widget.get(), &ImageAnalyseWidget::sglExportFinished);
    widget->startExport(AnalyseDataExport::Histogram, AnalyseDataExport::Png, {1}, out.path());
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(hidden.count(), 1);
    const QString histogram = out.filePath(QStringLiteral("R1_%1.png").arg(kStamp));
    // The finish signal does not mean that the picture is already on disk, so the file is waited
    // for separately while events are processed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(histogram); }, 30000));
    const QImage picture(histogram);
    EXPECT_GT(picture.width(), 200);
    EXPECT_GT(picture.height(), 100);
    QDir().mkpath(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR));
    // QFile::copy refuses to overwrite, so the copy from an earlier run has to go first. The
    // artefact folder keeps the chart after the temporary folder has been deleted.
    QFile::remove(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/export_histogram.png"));
    QFile::copy(histogram, QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/export_histogram.png"));

    widget->startExport(AnalyseDataExport::Profile, AnalyseDataExport::Png, {2}, out.path());
    // The same spy is used again: wait() returns only for a signal that arrives from now on, not
    // for the one already recorded.
    ASSERT_TRUE(finished.wait(30000));
    const QString profile = out.filePath(QStringLiteral("L1_%1.png").arg(kStamp));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(profile); }, 30000));
    QFile::remove(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/export_profile.png"));
    QFile::copy(profile, QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/export_profile.png"));

    // A profile of a single point gives no picture.
    widget->onGetDiagram(3, {QPointF(0, 21.5)}, out.filePath(QStringLiteral("single.png")));
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("single.png"))));
    EXPECT_FALSE(widget->isModified()) << "exporting changes nothing";
}

// Lets one export fail and the next succeed, to show that the message appears for the first and
// not for the second.
TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedAtTheEnd)
{
    ASSERT_NE(openScene(6, 4, squares, threeRectangles()), nullptr);
    // A folder in the way of the summary file: it cannot be opened for writing.
    const QString blocked = out.filePath(QStringLiteral("AnalyserInfo_%1.csv").arg(kStamp));
    // A directory with exactly the expected file name makes opening it for writing fail, whatever
    // rights the user running the test has.
    ASSERT_TRUE(QDir().mkpath(blocked));

    QSignalSpy finished(widget.get(), &ImageAnalyseWidget::sglExportFinished);
    closer->shown.clear();
    widget->startExport(AnalyseDataExport::Summary, AnalyseDataExport::Csv, {1, 2}, out.path());
    ASSERT_TRUE(finished.wait(30000));
    // The signal's second argument lists the full paths that failed, and the first lists the files
    // written. The blocked path must be in the failed list alone.
    EXPECT_EQ(finished.last().at(1).toStringList(), QStringList{blocked});
    EXPECT_TRUE(finished.last().at(0).toStringList().isEmpty());
    // The box may appear only after the signal has been received, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer->sawText("IMAGE_ANALYSE_EXPORT_FAIL"); }, 30000));

    // The same export into a free folder reports nothing.
    QTemporaryDir free;
    // Without clearing, the message of the failed export would still be found by the last check.
    closer->shown.clear();
    widget->startExport(AnalyseDataExport::Summary, AnalyseDataExport::Csv, {1, 2}, free.path());
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.last().at(1).toStringList().isEmpty());
    // A failure box comes in the same call as the finish signal, so it would have been seen.
    EXPECT_FALSE(closer->sawText("IMAGE_ANALYSE_EXPORT_FAIL"));
}

// An export onto a full disk (a tmpfs of its own, FullDiskFolder): the summary and the whole
// image's matrix cannot be written; the user is told once, and no half-written file is left.
TEST_F(ExportTest, AnExportOntoAFullDiskIsReportedAndLeavesNothing)
{
    ASSERT_NE(openScene(6, 4, squares, threeRectangles()), nullptr);
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill(0));
    QSignalSpy finished(widget.get(), &ImageAnalyseWidget::sglExportFinished);
    // The two exports write their files by different means of content, a short table and the whole
    // matrix, but each is a single file, so exactly one failed path is expected per pass.
    for (const int function : {int(AnalyseDataExport::Summary), int(AnalyseDataExport::FullMatrix)}) {
        SCOPED_TRACE(function);
        closer->shown.clear();
        widget->startExport(function, AnalyseDataExport::Csv, {1, 2}, disk.path());
        ASSERT_TRUE(finished.wait(30000));
        EXPECT_TRUE(finished.last().at(0).toStringList().isEmpty());
        EXPECT_EQ(finished.last().at(1).toStringList().size(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer->sawText("IMAGE_ANALYSE_EXPORT_FAIL"); }, 30000));
        // Checked after each export, so a remnant is traced to the function that left it. The file
        // that fills the disk is not counted among these entries.
        EXPECT_EQ(disk.entries(), QStringList());
    }
}

// Opens the export dialog with no answer prepared, so it closes without being accepted.
TEST_F(ExportTest, ARejectedDialogExportsNothing)
{
    ASSERT_NE(openScene(6, 4, squares, threeRectangles()), nullptr);
    QSignalSpy finished(widget.get(), &ImageAnalyseWidget::sglExportFinished);
    widget->onExportData();
    EXPECT_EQ(finished.count(), 0);
    // An export reports its end later, so the missing signal alone would prove little at this
    // point; that the widget is not loading shows that none was started.
    EXPECT_FALSE(widget->isLoading());
}
