// The trend page's records and jobs: the coding of temperatures, the values
// of a rectangle, capture times, the trend job over cells with gaps,
// General and Precision mode in cell and time order, unreadable pictures and
// region jobs, all on float-block pictures whose temperatures are known.

#include "trendtestsupport.h"

#include "Common/ImageFiles/infraredimagerecords.h"

#include <IsoContour.h>

#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Tests the trend's data in two layers. The TrendCoding cases call the TrendRecords functions
// directly with small hand-made records, while the fixture's tests drop pictures of known
// temperatures on the shown page and follow them through a job into a record and on to the chart.
// For a region the path is Precision mode, a double click on a cell, a dragged rectangle and a job
// that updates the record, whose region values the next trend then uses. Jobs run in the
// background, so a test waits for one to end before it reads records.
class TrendRecordTest : public ShownPageTest<ImageTrendAnalyzePage, 1090, 675>
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // A flat picture dropped on cell n.
    void dropFlat(int n, const char *name, float celsius, const char *stamp = "20240501103000")
    {
        ASSERT_TRUE(writeFlatPicture(path(name), celsius, stamp));
        ASSERT_TRUE(dropFile(cell(*page, n), path(name)));
    }

    // Searches by full path and gives nullptr when the page holds no record of that picture.
    TrendImageRecord *record(const char *name) const
    {
        for (TrendImageRecord *r : page->records())
            if (r->imagePath == path(name))
                return r;
        return nullptr;
    }

    void selectPrecision()
    {
        QTest::mouseClick(child<QRadioButton>(page.get(), "radioBPreciseMode"), Qt::LeftButton);
    }

    void setTimeOrder(bool on)
    {
        auto *box = child<QCheckBox>(page.get(), "checkBDateSore");
        // A click toggles, so it is sent only when the state has to change. It lands near the left
        // edge, on the box itself, because a check box wider than its caption ignores clicks
        // beyond the caption.
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on);
    }

    // Drags a rectangle on the drawing view from a to b (picture pixels at zoom 1;
    // QTest takes (0, 0) for the widget's centre).
    void drawRegion(const QPoint &a, const QPoint &b)
    {
        auto *view = child<imageAlogorithmPaintWidget>(page.get(), "imagePaintWidget");
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, a);
        // A move event has no button of its own; the held left button goes in the last argument,
        // and that is what makes it a drag.
        sendMouse(view, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, b);
        // The release starts the region's job, so the record can be read as soon as this returns.
        ASSERT_TRUE(waitForJob(*page));
    }

    // Needs selectPrecision first: in General mode the double click does nothing and the state
    // check below fails.
    void openForDrawing(int n)
    {
        QTest::mouseDClick(cell(*page, n), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        ASSERT_EQ(page->pageState(), ImageTrendAnalyzePage::RegionPage);
    }

};

} // namespace

TEST(TrendCoding, HundredthsTruncateTowardZeroAndSaturate)
{
    const struct
    {
        // 36.6f is held as about 36.599998, so a hundred times it is cut to 3659, not 3660. -0.015
        // becomes -1.5 and is cut to -1, where rounding down would give -2. 400 would be 40000,
        // above the 32767 a qint16 can hold, and stops at that limit instead of wrapping.
        float celsius;
        qint16 coded;
    } cases[] = {
        {25.37f, 2537}, {36.6f, 3659}, {-0.015f, -1}, {0.0f, 0},   {327.67f, 32767},
        {400.0f, 32767}, {-400.0f, -32768}, {-327.68f, -32767} /* held as -327.67999 */, {-327.69f, -32768}, {1e30f, 32767}, {-1e30f, -32768},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrendRecords::toHundredths(c.celsius), c.coded) << c.celsius;
    // NaN fails every comparison, so limits alone don't catch it, and converting it to an integer
    // is undefined; it is coded as 0.
    EXPECT_EQ(TrendRecords::toHundredths(std::nanf("")), 0);
}

TEST(TrendCoding, RectangleValuesAreItsExtremesAndMeanInDegrees)
{
    TrendImageRecord record;
    record.width = 4;
    record.height = 3;
    // Stored row by row, width values to a row: the pixel at x 1, y 1 is the sixth value, 6500.
    record.temperatures = {2000, 2100, 2200, 2300, //
                           2400, 6500, 2600, 2700, //
                           -150, 2900, 3000, 3100};
    TrendRegionValues values;
    ASSERT_TRUE(TrendRecords::rectangleValues(record, QRect(0, 0, 4, 3), values));
    EXPECT_FLOAT_EQ(values.maxTemp, 65.0f);
    EXPECT_FLOAT_EQ(values.minTemp, -1.5f);
    // The twelve values add up to 31650; divided by 12 that is 2637.5 hundredths, so the mean
    // keeps the half that the coding of a single pixel would cut.
    EXPECT_FLOAT_EQ(values.avgTemp, 26.375f);
    // The right two columns of the lower two rows.
    ASSERT_TRUE(TrendRecords::rectangleValues(record, QRect(2, 1, 2, 2), values));
    EXPECT_FLOAT_EQ(values.maxTemp, 31.0f);
    EXPECT_FLOAT_EQ(values.minTemp, 26.0f);
    // The rectangle takes 2600, 2700, 3000 and 3100: 11400 / 4 = 2850.
    EXPECT_FLOAT_EQ(values.avgTemp, 28.5f);
    // Without a pixel there is no extreme and nothing to divide by, so an empty rectangle, like an
    // empty record below, is reported by false.
    EXPECT_FALSE(TrendRecords::rectangleValues(record, QRect(), values));
    EXPECT_FALSE(TrendRecords::rectangleValues(TrendImageRecord(), QRect(0, 0, 4, 3), values));
}

TEST(TrendCoding, CaptureTimesAndTheirFallBack)
{
    InfraredImageInfo info;
    info.year = 2024;
    info.month = 5;
    info.day = 1;
    info.hour = 10;
    info.minute = 30;
    info.second = 0;
    // The second argument is the fallback; -7 can't be mistaken for the time expected here.
    EXPECT_EQ(TrendRecords::captureTime(info, -7), localMs("20240501103000"));
    info.year = 20245; // the first four digits count
    EXPECT_EQ(TrendRecords::captureTime(info, -7), localMs("20240501103000"));
    info.month = 13;
    // There is no month 13, so the whole date is given up and the fallback comes back unchanged.
    EXPECT_EQ(TrendRecords::captureTime(info, -7), -7);
    info = InfraredImageInfo();
    EXPECT_EQ(TrendRecords::captureTime(info, 42), 42);
}

TEST(TrendCoding, RegionsAreClampedToThePicture)
{
    EXPECT_EQ(TrendRecords::clampRegion({-5, -5}, {200, 100}, 64, 48), QRect(0, 0, 64, 48));
    // The second corner is exclusive: 30 - 10 = 20 columns and 20 - 8 = 12 rows, with no pixel
    // added.
    EXPECT_EQ(TrendRecords::clampRegion({10, 8}, {30, 20}, 64, 48), QRect(10, 8, 20, 12));
    // Both corners lie to the right of the 64 columns, so nothing of the region is left.
    EXPECT_TRUE(TrendRecords::clampRegion({70, 8}, {90, 20}, 64, 48).isEmpty());
    EXPECT_TRUE(TrendRecords::clampRegion({30, 8}, {30, 20}, 64, 48).isEmpty());
    EXPECT_TRUE(TrendRecords::clampRegion({0, 0}, {10, 10}, 0, 0).isEmpty());
}

TEST(TrendCoding, CopiesShareTheTemperatures)
{
    TrendImageRecord a;
    a.width = 2;
    a.height = 1;
    a.temperatures = QVector<qint16> {100, 200};
    TrendImageRecord b = a;
    // QVector copies share one buffer until one of them is written to. constData is used because
    // data() would detach and so change the very thing compared.
    EXPECT_EQ(b.temperatures.constData(), a.temperatures.constData());
    a = TrendImageRecord();
    EXPECT_EQ(b.temperatures, (QVector<qint16> {100, 200}));
}

TEST_F(TrendRecordTest, CellsAreNumberedInOrderSkippingEmptyOnes)
{
    dropFlat(1, "a.jpg", 30.0f);
    // Cell 2 stays empty, yet this picture gets number 2: numbers count pictures, not cells.
    dropFlat(3, "b.jpg", 31.0f);
    dropFlat(4, "c.jpg", 32.0f);
    ASSERT_TRUE(generateTrend(*page));
    ASSERT_EQ(page->records().size(), 3);
    EXPECT_EQ(record("a.jpg")->orderNumber, 1);
    EXPECT_EQ(record("b.jpg")->orderNumber, 2);
    EXPECT_EQ(record("c.jpg")->orderNumber, 3);
    EXPECT_EQ(page->pageState(), ImageTrendAnalyzePage::TrendPage);
    EXPECT_EQ(lineXs(*page), (QList<double> {1, 2, 3}));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {30.0, 31.0, 32.0}));
}

TEST_F(TrendRecordTest, OnePictureIsNotATrend)
{
    dropFlat(2, "a.jpg", 30.0f);
    WarningWatcher warnings;
    // True means only that the run came to its end; that no trend was made shows in the page state
    // below.
    ASSERT_TRUE(generateTrend(*page));
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_EQ(warnings.texts[0], QStringLiteral("Please select at least two photos"));
    EXPECT_EQ(page->pageState(), ImageTrendAnalyzePage::ImagePage);
    EXPECT_EQ(page->records().size(), 1) << "the records stay";
    EXPECT_TRUE(page->trendPoints(0).isEmpty());
}

TEST_F(TrendRecordTest, PicturesAreCodedInHundredthsAndHotSpotsSaturate)
{
    dropFlat(1, "a.jpg", 25.37f);
    dropFlat(2, "b.jpg", 36.6f);
    dropFlat(3, "c.jpg", -0.015f);
    dropFlat(4, "d.jpg", 400.0f);
    ASSERT_TRUE(generateTrend(*page));
    const struct
    {
        const char *name;
        qint16 coded;
    } cases[] = {{"a.jpg", 2537}, {"b.jpg", 3659}, {"c.jpg", -1}, {"d.jpg", 32767}};
    for (const auto &c : cases) {
        const TrendImageRecord *r = record(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        // One value for each pixel. The pictures are flat, so the first value stands for all of
        // them.
        ASSERT_EQ(r->temperatures.size(), 64 * 48) << c.name;
        EXPECT_EQ(r->temperatures.first(), c.coded) << c.name;
        EXPECT_TRUE(r->wholeImageDone) << c.name;
        // Expected from the coded value, not from the temperature written: 36.6 degrees come back
        // as 36.59.
        EXPECT_FLOAT_EQ(r->wholeMaxTemp, float(c.coded) / 100.0f) << c.name;
        EXPECT_FLOAT_EQ(r->wholeMinTemp, float(c.coded) / 100.0f) << c.name;
        EXPECT_FLOAT_EQ(r->wholeAvgTemp, float(c.coded) / 100.0f) << c.name;
        // Until a region is drawn, the region is the whole picture.
        EXPECT_FLOAT_EQ(r->regionMaxTemp, r->wholeMaxTemp) << c.name;
    }
    // Kept in 16 bits without the limit, 40000 would wrap to 40000 - 65536 = -25536, or -255.36
    // degrees.
    EXPECT_GT(record("d.jpg")->wholeMaxTemp, 327.0f) << "400 degrees never read as a negative temperature";
}

TEST_F(TrendRecordTest, GeneralAndPrecisionModesInBothOrders)
{
    // Cell order and time order differ: the picture of cell 1 is the latest.
    ASSERT_TRUE(writeDiscPicture(path("late.jpg"), {0.0f, 30.0f, 40.0f}, "20240501113000"));
    // The three temperatures are those of the background, the disc and its core.
    ASSERT_TRUE(writeDiscPicture(path("early.jpg"), {0.0f, 10.0f, 20.0f}, "20240501103000"));
    ASSERT_TRUE(dropFile(cell(*page, 1), path("late.jpg")));
    ASSERT_TRUE(dropFile(cell(*page, 2), path("early.jpg")));

    // General, cell order: each line is the whole picture's: the core the maximum, the
    // background the minimum, the mean of every pixel the average.
    auto mean = [](const TrendScene &scene) {
        double sum = 0.0;
        for (float t : trendTemperatures(64, 48, scene))
            sum += t;
        return sum / (64 * 48);
    };
    ASSERT_TRUE(generateTrend(*page));
    EXPECT_EQ(lineXs(*page), (QList<double> {1, 2}));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {40.0, 20.0}));
    EXPECT_EQ(lineValues(*page, 1), (QList<double> {0.0, 0.0}));
    const QList<double> avg = lineValues(*page, 2);
    ASSERT_EQ(avg.size(), 2);
    // The chart shows one decimal.
    EXPECT_NEAR(avg[0], mean({0.0f, 30.0f, 40.0f}), 0.05);
    EXPECT_NEAR(avg[1], mean({0.0f, 10.0f, 20.0f}), 0.05);

    // General, time order: the early picture first, x its capture time.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    setTimeOrder(true);
    ASSERT_TRUE(generateTrend(*page));
    // In time order x is no longer the cell's number but the capture time in milliseconds, which a
    // double holds exactly.
    EXPECT_EQ(lineXs(*page),
              (QList<double> {double(localMs("20240501103000")), double(localMs("20240501113000"))}));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {20.0, 40.0}));

    // Precision: a rectangle on the background and the disc's edge of the late picture.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    selectPrecision();
    openForDrawing(1);
    // Starts at (1, 1) because a null point would press the middle of the view. The far corner is
    // exclusive, so the region is 63 x 47 pixels and leaves out only the first row and column.
    drawRegion(QPoint(1, 1), QPoint(64, 48));
    // One pointer serves both regions: the second job writes its values into the same record.
    const TrendImageRecord *late = record("late.jpg");
    EXPECT_FLOAT_EQ(late->regionMaxTemp, 40.0f);
    EXPECT_FALSE(late->contours.isEmpty());
    // A rectangle of the background alone: one flat region at 0 degrees.
    drawRegion(QPoint(1, 1), QPoint(14, 48));
    EXPECT_FLOAT_EQ(late->regionMaxTemp, 0.0f);
    EXPECT_FLOAT_EQ(late->regionMinTemp, 0.0f);
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    EXPECT_EQ(page->pageState(), ImageTrendAnalyzePage::ImagePage);

    setTimeOrder(false);
    ASSERT_TRUE(generateTrend(*page));
    // The last region drawn on the late picture holds background alone, hence 0; the early one
    // never had a region and gives its whole maximum, 20.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {0.0, 20.0})) << "region of the late picture, whole early one";
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    setTimeOrder(true);
    ASSERT_TRUE(generateTrend(*page));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {20.0, 0.0}));
    // Region jobs and repeated trends reuse a picture's record instead of adding another.
    EXPECT_EQ(page->records().size(), 2);
}

TEST_F(TrendRecordTest, EqualCaptureTimesFallBackToCellOrder)
{
    dropFlat(1, "a.jpg", 30.0f, "20240501103000");
    dropFlat(2, "b.jpg", 20.0f, "20240501103000");
    // One equal pair is enough to give up time order. This picture is the earliest, so its place
    // at the end of the line proves that cell order was used.
    dropFlat(3, "c.jpg", 10.0f, "20240501090000");
    setTimeOrder(true);
    WarningWatcher warnings;
    ASSERT_TRUE(generateTrend(*page));
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_EQ(warnings.texts[0], QStringLiteral("The same date can't generate trend by time. it has been switched "
                                                "to the default trend chart. please confirm!"));
    EXPECT_FALSE(child<QCheckBox>(page.get(), "checkBDateSore")->isChecked());
    EXPECT_EQ(lineXs(*page), (QList<double> {1, 2, 3}));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {30.0, 20.0, 10.0}));
}

TEST_F(TrendRecordTest, UnreadablePicturesTakePartWithZeros)
{
    dropFlat(1, "a.jpg", 30.0f);
    QFile broken(path("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the buffered text out, so the page finds the bytes on disk and not an empty
    // file.
    broken.close();
    ASSERT_TRUE(dropFile(cell(*page, 2), path("broken.jpg")));
    ASSERT_TRUE(generateTrend(*page));
    const TrendImageRecord *r = record("broken.jpg");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 0);
    EXPECT_TRUE(r->temperatures.isEmpty());
    // The unreadable picture keeps its place on the line with the value 0 instead of being left
    // out.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {30.0, 0.0}));

    // A region drawn on it computes nothing, yet the busy box closes; once the
    // file is readable the same record is read again.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    selectPrecision();
    openForDrawing(2);
    drawRegion(QPoint(1, 1), QPoint(40, 40));
    EXPECT_FALSE(page->isJobRunning());
    EXPECT_EQ(r->width, 0);
    // Written under the same path, so that only the content of the file changes and not what the
    // record is found by.
    ASSERT_TRUE(writeFlatPicture(path("broken.jpg"), 25.0f, "20240501103000"));
    drawRegion(QPoint(1, 1), QPoint(64, 48));
    EXPECT_EQ(page->records().size(), 2) << "no second record for one path";
    EXPECT_EQ(r->width, 64);
    EXPECT_FLOAT_EQ(r->regionMaxTemp, 25.0f);
}

TEST_F(TrendRecordTest, ARegionTooSmallForAnOutlineStillHasItsValues)
{
    ASSERT_TRUE(writeDiscPicture(path("a.jpg"), {0.0f, 30.0f, 40.0f}, "20240501103000"));
    ASSERT_TRUE(dropFile(cell(*page, 1), path("a.jpg")));
    selectPrecision();
    openForDrawing(1);
    // A large region comes first so that the record holds an outline and values, which the small
    // one then has to replace.
    drawRegion(QPoint(1, 1), QPoint(64, 48));
    const TrendImageRecord *r = record("a.jpg");
    ASSERT_NE(r, nullptr);
    ASSERT_FLOAT_EQ(r->regionMaxTemp, 40.0f);
    ASSERT_FLOAT_EQ(r->regionMinTemp, 0.0f);
    ASSERT_FALSE(r->contours.isEmpty());
    // 6 x 6 pixels across the core's edge hold no outline of 30 points, but the
    // rectangle's values: the core and the disc around it.
    drawRegion(QPoint(30, 20), QPoint(36, 26));
    EXPECT_TRUE(r->contours.isEmpty());
    EXPECT_FLOAT_EQ(r->regionMaxTemp, 40.0f);
    EXPECT_FLOAT_EQ(r->regionMinTemp, 30.0f);
    // A mean strictly between the two shows that pixels of both temperatures were counted.
    EXPECT_GT(r->regionAvgTemp, 30.0f);
    EXPECT_LT(r->regionAvgTemp, 40.0f);
}

TEST_F(TrendRecordTest, APageClosedWhileItsJobRunsIsNeverTouchedAgain)
{
    for (int n = 1; n <= 25; ++n) {
        // The array has to be a named variable: dropFlat gets a bare pointer into it, and a
        // temporary would be gone by then.
        const QByteArray name = QStringLiteral("p%1.jpg").arg(n).toLatin1();
        dropFlat(n, name.constData(), 20.0f + float(n));
    }
    // Clicked directly, because generateTrend would wait for the job to end.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnGenetateTrend"), Qt::LeftButton);
    // If the job had already ended, closing the page would prove nothing; twenty-five pictures
    // keep it busy for long enough.
    ASSERT_TRUE(page->isJobRunning());
    // Closed at once: the job stops and its result goes with the page.
    page.reset();
    QCoreApplication::sendPostedEvents();
    // Deferred deletions normally wait for an event loop to handle them, so they are asked for by
    // type here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new page on the same pictures works as ever.
    page = std::make_unique<ImageTrendAnalyzePage>();
    page->show();
    ASSERT_TRUE(dropFile(cell(*page, 1), path("p1.jpg")));
    ASSERT_TRUE(dropFile(cell(*page, 2), path("p2.jpg")));
    ASSERT_TRUE(generateTrend(*page));
    // p1.jpg and p2.jpg were written with 20 + n degrees, hence 21 and 22.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {21.0, 22.0}));
}
