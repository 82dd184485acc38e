// The trend chart: its vertical range, the line boxes, the horizontal axis in
// cell and time order, the value panel under a real mouse, the value rows, and
// the export through the page's own save dialog as CSV and PNG. A screenshot of
// the chart with its value panel is written among the test's artefacts.

#include "trendtestsupport.h"
#include "fulldisk.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/ImageAlgorithm/tempchartvaluelabel.h"
#include "testdata/degreescene.h"
#include "testdata/radiometricjpeg.h"

#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QValueAxis>

namespace {

class TrendChartTest : public ShownPageTest<ImageTrendAnalyzePage, 1090, 675>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ShownPageTest::SetUp());
        chart = child<CustomChartWidget>(page.get(), "tempChartView");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    void dropPicture(int n, const QString &name, const TrendScene &scene, const char *stamp)
    {
        ASSERT_TRUE(writeDiscPicture(path(name), scene, stamp));
        ASSERT_TRUE(dropFile(cell(*page, n), path(name)));
    }

    QPair<double, double> yRange() const { return {chart->axisY()->min(), chart->axisY()->max()}; }

    QCheckBox *box(const char *name) const { return child<QCheckBox>(page.get(), name); }
    void click(QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2)); }

    QWidget *panel() const { return child<QWidget>(page.get(), "myValueWidget"); }

    // The mouse over point i of the first shown line, in the chart view's coordinates.
    QPoint pointPosition(int i) const
    {
        for (QtCharts::QAbstractSeries *s : chart->chart()->series()) {
            auto *line = qobject_cast<QtCharts::QLineSeries *>(s);
            if (line && line->isVisible() && line->count() > i) {
                const QPointF scene = chart->chart()->mapToPosition(line->at(i), line);
                return chart->mapFromScene(chart->chart()->mapToScene(scene));
            }
        }
        return QPoint(-1, -1);
    }

    void hover(const QPoint &at) { sendMouse(chart->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

    // Exports through the save dialog, choosing a filter, typing a name and Return.
    void exportAs(const QString &name, const QString &filter)
    {
        SaveDialogAnswer answer(name, filter);
        QTest::mouseClick(child<QPushButton>(page.get(), "btnExportTrend"), Qt::LeftButton);
        EXPECT_TRUE(answer.seen) << "the save dialog did not show";
    }

    QByteArray fileBytes(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Two pictures of known values: maxima 20 and 40, minima 0 (the background).
    void twoDiscs()
    {
        dropPicture(1, QStringLiteral("a.jpg"), {0.0f, 10.0f, 20.0f}, "20240501103000");
        dropPicture(2, QStringLiteral("b.jpg"), {0.0f, 30.0f, 40.0f}, "20240501113000");
        ASSERT_TRUE(generateTrend(*page));
    }

    CustomChartWidget *chart = nullptr;
};

} // namespace

TEST_F(TrendChartTest, VerticalRangeFollowsTheShownLines)
{
    for (int n = 1; n <= 3; ++n) {
        const QString name = QStringLiteral("flat%1.jpg").arg(n);
        ASSERT_TRUE(writeFlatPicture(path(name), 30.0f, "20240501103000"));
        ASSERT_TRUE(dropFile(cell(*page, n), path(name)));
    }
    ASSERT_TRUE(generateTrend(*page));
    EXPECT_EQ(yRange(), qMakePair(29.25, 30.75));
}

TEST_F(TrendChartTest, VerticalRangeOfTwoPicturesAndOfTheMaximumAlone)
{
    twoDiscs();
    // From the background's 0 to the larger core's 40, a quarter of that beyond.
    EXPECT_EQ(yRange(), qMakePair(-10.0, 50.0));
    click(box("checkBMinT"));
    click(box("checkBAvgT"));
    EXPECT_EQ(page->shownLineTypes(), QList<int> {0});
    EXPECT_EQ(yRange(), qMakePair(15.0, 45.0));
}

// Five radiometric JPEGs written through the project's writer, of scenes with different
// known minima and maxima: the lines are each picture's maximum, minimum and mean (the whole
// picture in General mode), and each line's box shows the line's colour as its key.
TEST_F(TrendChartTest, LinesOfFiveKnownScenesAndTheirKeys)
{
    const struct
    {
        double low, high, hot;
    } scenes[] = {{20, 35, 65}, {18, 30, 50}, {25, 40, 90}, {5, 15, 40}, {-10, 0, 30}};
    QList<double> maxima, minima, means;
    for (int n = 0; n < 5; ++n) {
        RadiometricJpeg::Spec spec;
        spec.scene.low = scenes[n].low;
        spec.scene.high = scenes[n].high;
        spec.scene.hot = scenes[n].hot;
        spec.captureTime[0] = 2024;
        spec.captureTime[1] = 5;
        spec.captureTime[2] = 1;
        spec.captureTime[3] = 10 + n;
        const QString name = path(QStringLiteral("scene%1.jpg").arg(n + 1));
        ASSERT_EQ(RadiometricJpeg::write(name.toStdString(), spec), std::string());
        ASSERT_TRUE(dropFile(cell(*page, n + 1), name));
        const DegreeScene::Extremes e = DegreeScene::extremes(DegreeScene::render(spec.scene));
        maxima << e.max;
        minima << e.min;
        means << e.average;
    }
    ASSERT_TRUE(generateTrend(*page));
    const struct
    {
        int line;
        const QList<double> &expected;
    } lines[] = {{0, maxima}, {1, minima}, {2, means}};
    for (const auto &l : lines) {
        SCOPED_TRACE(l.line);
        const QList<double> values = lineValues(*page, l.line);
        ASSERT_EQ(values.size(), 5);
        // The pictures give their scenes back to 0.1 degree; the chart shows one decimal.
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(values[i], l.expected[i], 0.16) << "picture " << i + 1;
    }

    const char *const boxes[3] = {"checkBMaxT", "checkBMinT", "checkBAvgT"};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(boxes[type]);
        const QIcon key = box(boxes[type])->icon();
        ASSERT_FALSE(key.isNull());
        const QImage keyImage = key.pixmap(16, 16).toImage();
        const QColor lineColour = chart->series(page->seriesIndex(type))->color();
        EXPECT_EQ(keyImage.pixelColor(8, 8).rgb(), lineColour.rgb());
    }
    const QImage shot = page->grab().toImage();
    QDir().mkpath(QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR "/trend_five_scenes.png")));
}

TEST_F(TrendChartTest, TheSelectAllBoxFollowsTheLineBoxes)
{
    twoDiscs();
    QCheckBox *all = box("cbAllSelectLineType");
    const auto shownSeries = [this] {
        int n = 0;
        for (QtCharts::QAbstractSeries *s : chart->chart()->series())
            n += s->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(all->checkState(), Qt::Checked);
    EXPECT_EQ(shownSeries(), 3);
    click(box("checkBMaxT"));
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
    click(box("checkBMinT"));
    click(box("checkBAvgT"));
    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    EXPECT_TRUE(page->shownLineTypes().isEmpty());
    EXPECT_EQ(shownSeries(), 0);
    click(box("checkBMinT"));
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(shownSeries(), 1);
    // Partly checked -> all three; checked -> none.
    click(all);
    EXPECT_EQ(all->checkState(), Qt::Checked);
    EXPECT_EQ(page->shownLineTypes(), (QList<int> {0, 1, 2}));
    EXPECT_TRUE(box("checkBMaxT")->isChecked() && box("checkBAvgT")->isChecked());
    click(all);
    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    EXPECT_TRUE(page->shownLineTypes().isEmpty());
    EXPECT_FALSE(box("checkBMinT")->isChecked());
    EXPECT_EQ(shownSeries(), 0);
}

TEST_F(TrendChartTest, HorizontalAxisInCellAndTimeOrder)
{
    twoDiscs();
    auto *values = qobject_cast<QtCharts::QValueAxis *>(chart->axisX());
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->min(), 1.0);
    EXPECT_EQ(values->max(), 2.0);
    EXPECT_EQ(values->tickCount(), 2);
    EXPECT_EQ(values->labelsAngle(), 0);

    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    QCheckBox *order = box("checkBDateSore");
    click(order);
    ASSERT_TRUE(order->isChecked());
    ASSERT_TRUE(generateTrend(*page));
    auto *times = qobject_cast<QtCharts::QDateTimeAxis *>(chart->axisX());
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->min().toMSecsSinceEpoch(), localMs("20240501103000"));
    EXPECT_EQ(times->max().toMSecsSinceEpoch(), localMs("20240501113000"));
    EXPECT_EQ(times->tickCount(), 2);
    EXPECT_EQ(times->labelsAngle(), 90);
    EXPECT_EQ(times->format(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(TrendChartTest, TheValuePanelFollowsTheMouse)
{
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(1);
    twoDiscs();
    QWidget *center = child<QWidget>(page.get(), "imageTrendCenterWidget");
    ASSERT_FALSE(panel()->isVisible());

    const QPoint first = pointPosition(0);
    hover(first);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->height(), 112) << "three lines, one picture";
    const QList<TempChartValueLabel *> rows = panel()->findChildren<TempChartValueLabel *>();
    ASSERT_EQ(rows.size(), 25);
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_FALSE(rows[1]->isVisible());
    EXPECT_EQ(child<QLabel>(rows[0], "lbMaxT")->text(), QStringLiteral("MaxT:20.0℃"));
    EXPECT_EQ(child<QLabel>(rows[0], "lbMinT")->text(), QStringLiteral("MinT:0.0℃"));
    const QLabel *title = panel()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(title->text(), QStringLiteral("Time:2024-05-01 10:30:00"));
    // Lower edge at the mouse, opening to the right.
    const QPoint mouseInCenter = chart->mapTo(center, first);
    EXPECT_EQ(panel()->geometry().bottom() + 1, mouseInCenter.y());
    EXPECT_EQ(panel()->x(), first.x());

    // The last point lies near the right edge: the panel opens to the left.
    const QPoint last = pointPosition(1);
    ASSERT_GT(last.x() + panel()->width(), center->width());
    hover(last);
    EXPECT_EQ(panel()->x(), last.x() - panel()->width());
    EXPECT_EQ(child<QLabel>(rows[0], "lbMaxT")->text(), QStringLiteral("MaxT:40.0℃"));

    QTest::mouseClick(box("checkBAvgT"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 7));
    hover(pointPosition(0));
    EXPECT_EQ(panel()->height(), 84) << "two lines, one picture";
    EXPECT_FALSE(child<QWidget>(rows[0], "avgTWidget")->isVisible());

    page->grab().save(artefactPath(QStringLiteral("trend_chart_value_panel.png")));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_FALSE(panel()->isVisible());
}

TEST(TempChartValueLabelTest, RowsShowThroughTheirValuesOnly)
{
    TempChartValueLabel label;
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    const auto texts = [&label] {
        return QStringList {child<QLabel>(&label, "lbMaxT")->text(), child<QLabel>(&label, "lbMinT")->text(),
                            child<QLabel>(&label, "lbAvgT")->text()};
    };
    label.setValue(3, QStringLiteral("1"));
    EXPECT_EQ(texts(), (QStringList {QString(), QString(), QString()}));

    label.setValue(1, QStringLiteral("23.5"));
    EXPECT_EQ(child<QLabel>(&label, "lbMinT")->text(), QStringLiteral("MinT:23.5"));

    label.setValue(0, QStringLiteral("36.5℃"));
    label.setShown(false);
    EXPECT_FALSE(child<QWidget>(&label, "maxTWidget")->isVisibleTo(&label));
    label.setShown(true);
    EXPECT_TRUE(label.isVisible());
    for (const char *row : {"maxTWidget", "minTWidget", "avgTWidget"})
        EXPECT_FALSE(child<QWidget>(&label, row)->isVisible()) << row;
    label.setValue(0, QStringLiteral("36.5℃"));
    EXPECT_TRUE(child<QWidget>(&label, "maxTWidget")->isVisible());
}

TEST_F(TrendChartTest, CsvOfTheWorkedExampleAndOfTheMeanAlone)
{
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    twoDiscs();
    // The values of the worked example, put into the two records; a precision
    // change recomputes the shown trend from them.
    const float values[2][3] = {{36.5f, 21.2f, 28.7f}, {37.1f, 21.4f, 29.1f}};
    for (TrendImageRecord *r : page->records()) {
        const int i = r->orderNumber - 1;
        r->wholeMaxTemp = values[i][0];
        r->wholeMinTemp = values[i][1];
        r->wholeAvgTemp = values[i][2];
    }
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(1);

    exportAs(path(QStringLiteral("trend.csv")), QStringLiteral("(*.csv)"));
    const QString expected = QStringLiteral("S/n,Build time,MaxT,MinT,AvgT,℃\n"
                                            "1,2024-05-01 10:30:00,36.5,21.2,28.7\n"
                                            "2,2024-05-01 11:30:00,37.1,21.4,29.1\n");
    EXPECT_EQ(fileBytes(path(QStringLiteral("trend.csv"))), expected.toLocal8Bit());

    click(box("checkBMaxT"));
    click(box("checkBMinT"));
    // No suffix typed: the chosen filter gives it.
    exportAs(path(QStringLiteral("mean")), QStringLiteral("(*.csv)"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("mean.csv"))),
              QStringLiteral("S/n,Build time,AvgT,℃\n1,2024-05-01 10:30:00,28.7\n2,2024-05-01 11:30:00,29.1\n")
                  .toLocal8Bit());
}

TEST_F(TrendChartTest, PngExportAndWhatCannotBeWritten)
{
    twoDiscs();
    exportAs(path(QStringLiteral("trend.png")), QStringLiteral("(*.png)"));
    const QImage picture(path(QStringLiteral("trend.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), child<QWidget>(page.get(), "imageTrendCenterWidget")->size());

    // ".CSV" is ".csv" in capitals, as on Windows: the data, not a picture.
    WarningWatcher warnings;
    exportAs(path(QStringLiteral("upper.CSV")), QStringLiteral("(*.csv)"));
    EXPECT_TRUE(fileBytes(path(QStringLiteral("upper.CSV"))).startsWith(QStringLiteral("S/n,Build time,").toLocal8Bit()));
    EXPECT_TRUE(warnings.texts.isEmpty());

    // A folder that is not there cannot take the picture: the warning names it.
    exportAs(path(QStringLiteral("missing/trend.png")), QStringLiteral("(*.png)"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing/trend.png"))));
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_EQ(warnings.texts[0], QStringLiteral("The temperature trend could not be written in %1. Check that the disk "
                                                "has room and the folder can be written.")
                                     .arg(QDir::toNativeSeparators(path(QStringLiteral("missing")))));

    // No line chosen: a warning and no dialog.
    QCheckBox *all = box("cbAllSelectLineType");
    click(all);
    ASSERT_EQ(all->checkState(), Qt::Unchecked);
    bool dialogSeen = false;
    QTimer::singleShot(0, page.get(), [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    QTest::mouseClick(child<QPushButton>(page.get(), "btnExportTrend"), Qt::LeftButton);
    EXPECT_FALSE(dialogSeen);
    ASSERT_EQ(warnings.texts.size(), 2);
    EXPECT_EQ(warnings.texts[1], QStringLiteral("Please check the curve type first"));
}

// The export onto a full disk (a tmpfs of its own, FullDiskFolder), as CSV and as picture over
// older files: each is told once with the folder, the old file is whole, nothing half-written
// is left; with room again the export is written and a brief note says so.
TEST_F(TrendChartTest, ExportOntoAFullDiskIsToldAndKeepsTheOldFile)
{
    twoDiscs();
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray old("the old export\n");
    for (const char *name : {"trend.csv", "trend.png"}) {
        QFile file(disk.file(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(disk.fill(0));
    // The save dialog asks before it names an existing file: yes.
    QTimer yes;
    yes.setInterval(0);
    QObject::connect(&yes, &QTimer::timeout, [] {
        auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (ask && ask->button(QMessageBox::Yes))
            ask->button(QMessageBox::Yes)->click();
    });
    yes.start();
    WarningWatcher warnings;
    const QString expected = Translator::getText("IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL")
                                 .arg(QDir::toNativeSeparators(disk.path()));
    const struct
    {
        const char *name, *filter;
    } rows[] = {{"trend.csv", "(*.csv)"}, {"trend.png", "(*.png)"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        warnings.texts.clear();
        exportAs(disk.file(QLatin1String(row.name)), QLatin1String(row.filter));
        EXPECT_EQ(warnings.texts, QStringList{expected});
        EXPECT_EQ(fileBytes(disk.file(QLatin1String(row.name))), old);
        EXPECT_EQ(disk.entries(), (QStringList{"trend.csv", "trend.png"}));
    }
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    warnings.texts.clear();
    exportAs(disk.file(QStringLiteral("trend.csv")), QStringLiteral("(*.csv)"));
    EXPECT_TRUE(warnings.texts.isEmpty());
    EXPECT_TRUE(fileBytes(disk.file(QStringLiteral("trend.csv"))).startsWith("S/n,Build time,"));
}
