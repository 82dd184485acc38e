// Analysis objects: drawn with real mouse events they become records of the
// image in tenths of a degree; the limit of 35; the tool commands; histogram,
// profile and the mouse temperature.
#include "editionscope.h"
#include "imagewidgettestsupport.h"

#include "Common/Core/commonfunction.h"
#include "UI/ImageAnalyse/mycheckbox.h"
#include "testdata/degreescene.h"

#include <QDir>
#include <QCheckBox>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
// The expected side of the temperature checks: tests evaluate this scene with DegreeScene::at()
// and compare it with what the opened picture reads. Its three values must therefore match the
// scene that hotspotOptions() has the picture writer produce.
DegreeScene::Scene hotspotScene()
{
    DegreeScene::Scene scene;
    scene.low = 20;
    scene.high = 30;
    scene.hot = 60;
    return scene;
}

// Returns the record with the lowest id, as QMap is sorted by key, and a default record for an
// image without objects, because first() must not be called on an empty map. Tests use it once
// they know that the image holds a single object.
Analyser_T onlyRecord(InfraredImage *image)
{
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    return map.isEmpty() ? Analyser_T() : map.first();
}
} // namespace

using ObjectsTest = ImageWidgetFixture;

// Follows one object from the mouse to the stored record: the drag draws it, the measurement
// arrives later, and the record must agree both with the scene and with the floats sent to the
// canvas.
TEST_F(ObjectsTest, ARectangleDrawnWithTheMouseIsStoredInTenths)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_draw.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    // Connected before drawing, so the signal of the first measurement is not missed.
    QSignalSpy measured(widget.get(), &ImageAnalyseWidget::sglGetAnalyseTemp);
    widget->onGraphicsToolChanged(5);
    drag(QPointF(20, 14), QPointF(44, 34));
    // The record does not have to be there when the drag returns, so the test keeps the event loop
    // turning until it appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened->getAnalysers().size() == 1; }, 30000));
    const Analyser_T rec = onlyRecord(opened);
    EXPECT_EQ(rec.name, QStringLiteral("R1"));
    EXPECT_EQ(rec.analyser_type, int(AnalyserRect));
    EXPECT_EQ(rec.emiss, opened->getMeasureParam().emiss) << "the image's parameters";
    EXPECT_TRUE(widget->isModified());

    // The spot's centre (60 degrees) lies inside; the coldest pixel is on the left edge.
    const DegreeScene::Scene scene = hotspotScene();
    // Starts above any temperature of the scene, so the first pixel replaces it.
    double coldest = 1000;
    // Both ends are included, since the pixels on the rectangle's edge are measured too.
    for (int y = 14; y <= 34; ++y)
        for (int x = 20; x <= 44; ++x)
            coldest = std::min(coldest, DegreeScene::at(scene, x, y));
    // The tolerances are in tenths of a degree: 2 is 0.2 degrees.
    EXPECT_NEAR(rec.max_temp, 600, 2);
    EXPECT_NEAR(rec.min_temp, coldest * 10, 3);

    // Stored: rounded to 0.1 and kept as tenths (21.46 -> 215); the canvas gets the floats.
    ASSERT_GE(measured.count(), 1);
    const auto sent = measured.last().at(1).value<IMAGE_MEASURE_TEMP_PARAM>();
    // The rounding has to come before int(), which cuts: 21.46 * 10 is 214.6 and would be stored
    // as 214, while 21.5 * 10 gives 215.
    EXPECT_EQ(rec.max_temp, int(CommonFunction::roundToOneDecimal(sent.max_temp) * 10.0f));
    EXPECT_EQ(rec.min_temp, int(CommonFunction::roundToOneDecimal(sent.min_temp) * 10.0f));
    EXPECT_EQ(rec.avg_temp, int(CommonFunction::roundToOneDecimal(sent.avg_temp) * 10.0f));
}

// Checks the rounding of a stored temperature on a value whose second decimal decides the result.
TEST_F(ObjectsTest, AFlatSceneOf21Point46IsStoredAs215)
{
    InfraredImage *opened = openPicture(
        QStringLiteral("IRI_flat.jpg"),
        {QStringLiteral("--scene"), QStringLiteral("flat"), QStringLiteral("--low"), QStringLiteral("21.46"),
         QStringLiteral("--object"), QStringLiteral("1:P1:10,10")});
    ASSERT_NE(opened, nullptr);
    const Analyser_T rec = onlyRecord(opened);
    // The picture gives the scene back to within 0.1 degree.
    EXPECT_NEAR(rec.max_temp, 215, 1);
    // A point covers a single pixel, so its highest and lowest values must be identical.
    EXPECT_EQ(rec.max_temp, rec.min_temp);
}

// The writer's built-in object "Ar1" (a line through the hot spot) and objects of every
// kind over the spot, all with the picture's own measurement parameters: none reads beyond
// the picture's extremes, and one that holds the spot's centre reads the picture's maximum.
TEST_F(ObjectsTest, ObjectsWithThePicturesParametersStayWithinItsExtremes)
{
    InfraredImage *opened = openPicture(
        QStringLiteral("IRI_extras.jpg"),
        hotspotOptions() + QStringList {QStringLiteral("--extras")}
            + objectOptions({QStringLiteral("1:P1:32,24"), QStringLiteral("2:R1:24,18;40,30"),
                       QStringLiteral("3:E1:26,20;38,28"), QStringLiteral("4:L1:10,24;54,24"),
                       QStringLiteral("5:G1:28,20;36,20;36,28;28,28")}));
    ASSERT_NE(opened, nullptr);
    // The reference for all objects, in degrees as floats, while the records hold tenths as
    // integers.
    const IMAGE_MEASURE_TEMP_PARAM picture = opened->getTemperatureStatistics();
    // The scene: 20 to 30 degrees with a 60 degree spot in the middle.
    EXPECT_NEAR(picture.max_temp, 60.0, 0.15);
    EXPECT_NEAR(picture.min_temp, 20.0, 0.15);
    const IMAGE_MEASURE_PARAM m = opened->getMeasureParam();
    const QMap<qint64, Analyser_T> all = opened->getAnalysers();
    // Five objects are requested above and --extras adds Ar1.
    ASSERT_EQ(all.size(), 6);
    bool builtIn = false;
    for (const Analyser_T &a : all) {
        SCOPED_TRACE(a.name.toStdString());
        builtIn = builtIn || a.name == QLatin1String("Ar1");
        // The comparison with the picture's extremes holds only under equal parameters: another
        // emissivity turns the same pixel into another temperature, which may lie outside them.
        EXPECT_EQ(a.emiss, m.emiss);
        EXPECT_EQ(a.distance, m.distance);
        EXPECT_EQ(a.humidity, m.humidity);
        EXPECT_EQ(a.reflect_temp, m.reflect_temp);
        // Tenths, rounded from the floats.
        EXPECT_LE(a.max_temp, std::lround(picture.max_temp * 10));
        // The picture's values are rounded like the stored ones. Against the unrounded 20.04
        // degrees, for instance, a correct minimum of 200 would look too low.
        EXPECT_GE(a.min_temp, std::lround(picture.min_temp * 10));
        EXPECT_LE(a.min_temp, a.max_temp);
        EXPECT_NEAR(a.max_temp, picture.max_temp * 10, 1.0) << "each holds the spot's centre";
    }
    EXPECT_TRUE(builtIn);
}

// A full image refuses new objects, but tools that only transform or delete the existing ones must
// go on working.
TEST_F(ObjectsTest, ThirtyFiveObjectsRefuseDrawingButNotTheOtherTools)
{
    QStringList specs;
    // Lays the points on a grid of 7 columns and 5 rows, 8 pixels apart. The first is P1 at (2, 2)
    // and the last P35 at (50, 34), so all of them lie inside the 64 x 48 picture.
    for (int i = 0; i < 35; ++i)
        specs << QStringLiteral("1:P%1:%2,%3").arg(i + 1).arg(2 + (i % 7) * 8).arg(2 + (i / 7) * 8);
    InfraredImage *opened = openPicture(QStringLiteral("IRI_full.jpg"), hotspotOptions() + objectOptions(specs));
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->getAnalysers().size(), 35);

    QSignalSpy reset(widget.get(), &ImageAnalyseWidget::sglResetGraphicsTool);
    for (int tool : {2, 5, 9}) {
        // Cleared for each tool, so an earlier warning cannot satisfy the check of the next one.
        closer->shown.clear();
        widget->onGraphicsToolChanged(tool);
        EXPECT_TRUE(closer->sawText("VIDEO_ANALYSE_OBJECT_FULL")) << tool;
    }
    // One reset for each of the three refused tools.
    EXPECT_EQ(reset.count(), 3);
    drag(QPointF(40, 30), QPointF(60, 44));
    static_cast<void>(QTest::qWaitFor([&] { return opened->getAnalysers().size() == 35; }, 30000));
    EXPECT_EQ(opened->getAnalysers().size(), 35) << "the canvas did not get the tool";

    // Rotating still works: width and height swap, the objects come back on the canvas.
    widget->onGraphicsToolChanged(13);
    EXPECT_EQ(opened->getWidth(), 48);
    EXPECT_EQ(opened->getHeight(), 64);
    EXPECT_EQ(view()->getGraphicsItemCount(), 35);
    // A point at (2, 2) turned a quarter clockwise in a 64 x 48 frame lies at (45, 2).
    bool found = false;
    // A clockwise quarter turn takes (x, y) to (height - 1 - y, x), here (48 - 1 - 2, 2). The
    // point is found by its name, as the order of the map says nothing about its position.
    for (const Analyser_T &rec : opened->getAnalysers())
        if (rec.name == QLatin1String("P1"))
            found = rec.point.value(0) == QPoint(45, 2);
    EXPECT_TRUE(found);
    widget->onGraphicsToolChanged(12);
    // A second quarter turn brings the width back to 64, so the picture is not fixed in its turned
    // form.
    EXPECT_EQ(opened->getWidth(), 64);

    // Delete all empties the image and switches every chart section off.
    QSignalSpy chart(widget.get(), &ImageAnalyseWidget::sglUpdateImageChart);
    widget->onGraphicsToolChanged(11);
    EXPECT_TRUE(opened->getAnalysers().isEmpty());
    ASSERT_GE(chart.count(), 1);
    // The parentheses around the list keep its commas from being taken for further macro
    // arguments.
    EXPECT_EQ(chart.first(), (QList<QVariant>{false, false, false}));
    EXPECT_EQ(view()->getGraphicsItemCount(), 0);
}

TEST_F(ObjectsTest, FlipAndDimmingToTheSelectedObject)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_dim.jpg"),
                                        hotspotOptions() + objectOptions({QStringLiteral("2:R1:24,16;40,32")}));
    ASSERT_NE(opened, nullptr);
    // Pixel 0 is the left end of the first row. In a picture 64 pixels wide, mirroring moves it to
    // index 63.
    const float before = opened->getPixelTemperature(0);
    widget->onGraphicsToolChanged(14);
    EXPECT_NEAR(opened->getPixelTemperature(63), before, 0.01f) << "mirrored left to right";
    // Mirrored again, so the rest of the test works on the picture as it was opened.
    widget->onGraphicsToolChanged(14);

    // Dimming without selection warns; with the rectangle selected the mapping is its range.
    closer->shown.clear();
    widget->onGraphicsToolChanged(19);
    EXPECT_TRUE(closer->sawText("VIDEO_ANALYSE_SELECT_OBJECT"));
    // Tool 1 selects. The click lies in the middle of the rectangle, and an id of 0 below would
    // mean that nothing was hit.
    widget->onGraphicsToolChanged(1);
    click(QPointF(32, 24));
    ASSERT_NE(view()->getSelectedItemId(), 0);
    QSignalSpy slider(widget.get(), &ImageAnalyseWidget::sglUpdateMappingSliderValue);
    widget->onGraphicsToolChanged(19);
    const Analyser_T rec = onlyRecord(opened);
    const IMAGE_MAPPING_PARAM mapping = opened->getMappingParam();
    EXPECT_TRUE(mapping.manual_mapping);
    // The record holds tenths and the mapping degrees. The tolerance of 0.05 is half a tenth, the
    // most that rounding the record can take away.
    EXPECT_NEAR(mapping.tmax_mapping, rec.max_temp / 10.0f, 0.05f);
    EXPECT_NEAR(mapping.tmin_mapping, rec.min_temp / 10.0f, 0.05f);
    ASSERT_EQ(slider.count(), 1);
    EXPECT_FALSE(slider.first().at(2).toBool());
}

// Selecting an object is enough to start both charts. They are computed separately and report
// through signals of their own, so each is waited for, first on success and then on failure.
TEST_F(ObjectsTest, HistogramAndProfileOfTheSelectedObject)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_charts.jpg"),
                                        hotspotOptions() + objectOptions({QStringLiteral("4:L1:4,24;60,24")}));
    ASSERT_NE(opened, nullptr);
    QSignalSpy profile(widget.get(), &ImageAnalyseWidget::sglDiagramInfo);
    QSignalSpy histogram(widget.get(), &ImageAnalyseWidget::sglHistogramInfo);
    QSignalSpy samples(widget.get(), &ImageAnalyseWidget::sglSetTempArray);
    QSignalSpy done(widget.get(), &ImageAnalyseWidget::sglDiagramFinished);
    widget->onGraphicsToolChanged(1);
    // The line runs along y = 24, so this click hits it, away from the hot spot.
    click(QPointF(16, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() > 0; }, 30000));
    ASSERT_EQ(profile.count(), 1);
    const QList<QPointF> points = profile.first().at(4).value<QList<QPointF>>();
    ASSERT_GT(points.size(), 1);
    // Starts below any temperature of the scene, so the first sample replaces it.
    float peak = -1000;
    for (const QPointF &p : points)
        peak = std::max(peak, float(p.y()));
    EXPECT_NEAR(peak, 60.0f, 0.3f) << "the line crosses the spot's centre";
    EXPECT_EQ(profile.first().at(0).toString(), QStringLiteral("L1"));
    EXPECT_EQ(samples.count(), 1);
    // The histogram may arrive after the profile has finished, hence a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return histogram.count() == 1; }, 30000));

    // The chart point marks a profile sample on the canvas.
    widget->onUpdatePointShow(0);

    // A stored minimum of -50.1 fails both.
    Analyser_T rec = onlyRecord(opened);
    rec.min_temp = -501;
    // Changes the stored record only. The selection stays as it is, so the charts have to be
    // requested again below.
    opened->updateAnalyser(opened->getAnalysers().firstKey(), rec);
    closer->shown.clear();
    QSignalSpy failed(widget.get(), &ImageAnalyseWidget::sglDiagramFailed);
    QSignalSpy hFailed(widget.get(), &ImageAnalyseWidget::sglHistogramFailed);
    widget->onSelectedAnalyserChanged();
    // Both requests must fail on their own; the output names the counts and the selected id, to
    // tell a missing failure from a lost selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1 && hFailed.count() == 1; }, 30000))
        << failed.count() << " " << hFailed.count() << " selected " << view()->getSelectedItemId();
    // One warning box: the second failure's text replaces the first while it is shown.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return closer->sawText("IMAGE_ANALYSE_DIAGRAM_ERROR") || closer->sawText("IMAGE_ANALYSE_HISTOGRAM_ERROR"); },
        30000));
}

// A constant temperature still gives a profile, a flat line, but it has no range to divide into
// histogram classes, so only the histogram reports a failure.
TEST_F(ObjectsTest, AUniformObjectHasAProfileButNoHistogram)
{
    InfraredImage *opened = openPicture(
        QStringLiteral("IRI_uniform.jpg"),
        {QStringLiteral("--scene"), QStringLiteral("flat"), QStringLiteral("--low"), QStringLiteral("25"),
         QStringLiteral("--object"), QStringLiteral("4:L1:4,24;60,24")});
    ASSERT_NE(opened, nullptr);
    QSignalSpy profile(widget.get(), &ImageAnalyseWidget::sglDiagramInfo);
    QSignalSpy hFailed(widget.get(), &ImageAnalyseWidget::sglHistogramFailed);
    widget->onGraphicsToolChanged(1);
    click(QPointF(16, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile.count() == 1 && hFailed.count() == 1; }, 30000));

    // Asking for a profile of a rectangle shows the box on its page 1.
    closer->shown.clear();
    QSignalSpy button(widget.get(), &ImageAnalyseWidget::sglUpdateBtnDiagram);
    // With nothing selected there is no line to draw a profile for, so the request must be refused
    // with a message.
    view()->unselectAllItems();
    widget->onDiagram();
    EXPECT_TRUE(closer->sawText("IMAGE_HISTOGRAM_OBJECT_INVALID") || !closer->shown.isEmpty());
    ASSERT_GE(button.count(), 1);
    // The last value counts: after the refusal the diagram button must not stay switched on.
    EXPECT_FALSE(button.last().at(0).toBool());
}

// Where two rectangles overlap, the pointer can show only one temperature. The test makes the two
// objects differ in emissivity and checks which of them was used.
TEST_F(ObjectsTest, MouseTemperatureUsesTheObjectWithTheHigherId)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_mouse.jpg"),
                                        hotspotOptions() + objectOptions({QStringLiteral("2:R1:10,10;40,40"),
                                                             QStringLiteral("2:R2:20,20;50,44")}));
    ASSERT_NE(opened, nullptr);
    // Different emissivities, so the two objects give different temperatures.
    QMap<qint64, Analyser_T> map = opened->getAnalysers();
    ASSERT_EQ(map.size(), 2);
    map.first().emiss = 95;
    map.last().emiss = 60;
    ASSERT_TRUE(opened->setAnalysers(map));
    // Pixels are numbered row by row, so (30, 30) in a 64 pixel wide picture is 30 + 30 * 64 =
    // 1950. The point lies inside both rectangles.
    const int index = 30 + 30 * opened->getWidth();
    const float low = opened->getPointTemperature(index, map.first());
    const float high = opened->getPointTemperature(index, map.last());
    // Without a clear gap between the two values, the check below could not tell which object was
    // used.
    ASSERT_GT(std::fabs(high - low), 0.5f);

    QSignalSpy mouse(widget.get(), &ImageAnalyseWidget::sglUpdateMouseTemp);
    QSignalSpy pos(view(), &GraphicsView::sglUpdateMousePosition);
    widget->onGraphicsToolChanged(1);
    move(QPointF(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pos.count() > 0; }, 30000));
    EXPECT_EQ(pos.last().at(0).toPoint(), QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mouse.count() > 0; }, 30000));
    // high was computed with map.last(), which is the object with the largest key.
    EXPECT_NEAR(mouse.last().at(0).toFloat(), high, 0.01f);

    // Outside both: the pixel with the image's own parameters, the scene's temperature.
    move(QPointF(56, 8));
    // The first move has already been reported, so a further signal is needed. The point (56, 8)
    // is to the right of both rectangles and above the second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mouse.count() > 1; }, 30000));
    EXPECT_NEAR(mouse.last().at(0).toFloat(), DegreeScene::at(hotspotScene(), 56, 8), 0.15);
}

// The selected widget's frame: amber in edition 8, blue in every other; grey when not selected.
TEST_F(ObjectsTest, SelectedFrameByEdition)
{
    auto *frame = widget->findChild<QFrame *>(QStringLiteral("ImageAnalyseFrame"));
    ASSERT_TRUE(frame);
    for (int edition : {1, 8, 14}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        // Deselected first in every edition, so that selecting is a real change and the colour is
        // chosen again for the edition in force.
        widget->setSelected(false);
        EXPECT_EQ(frame->property("frameColour").toString(), QStringLiteral("grey"));
        widget->setSelected(true);
        // The property names the amber frame yellow.
        EXPECT_EQ(frame->property("frameColour").toString(),
                  edition == 8 ? QStringLiteral("yellow") : QStringLiteral("blue"));
    }
}

TEST_F(ObjectsTest, ScreenshotWithObjects)
{
    InfraredImage *opened = openPicture(
        QStringLiteral("IRI_shot.jpg"),
        {QStringLiteral("--size"), QStringLiteral("384x288"), QStringLiteral("--low"), QStringLiteral("18"),
         QStringLiteral("--high"), QStringLiteral("32"), QStringLiteral("--hot"), QStringLiteral("75"),
         QStringLiteral("--palette"), QStringLiteral("1"), QStringLiteral("--object"),
         QStringLiteral("2:R1:130,80;260,210"), QStringLiteral("--object"), QStringLiteral("1:P1:40,40"),
         QStringLiteral("--object"), QStringLiteral("4:L1:20,250;360,120"), QStringLiteral("--object"),
         QStringLiteral("3:C1:280,30;360,90")});
    ASSERT_NE(opened, nullptr);
    widget->setSelected(true);
    // Pending layout and paint requests are handled first, so that the picture shows the finished
    // widget.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage shot = widget->grab().toImage();
    // save() does not create missing directories and would fail without this.
    QDir().mkpath(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/imagewidget_objects.png")));
    EXPECT_EQ(view()->getGraphicsItemCount(), 4);
}

// Each object keeps whatever the user did not touch, although the dialog shows one set of values
// for all of them.
TEST_F(ObjectsTest, BatchEditWritesOnlyTheChangedSettingsToTheTickedObjects)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_batch.jpg"),
                                        hotspotOptions() + objectOptions({QStringLiteral("2:R1:10,10;30,30"),
                                                             QStringLiteral("2:R2:34,10;60,40")}));
    ASSERT_NE(opened, nullptr);
    QMap<qint64, Analyser_T> map = opened->getAnalysers();
    ASSERT_EQ(map.size(), 2);
    // Gives the first object values of its own, so that writing back the dialog's other fields
    // would show up as a change.
    map.first().emiss = 80;
    map.first().reflect_temp = 123;
    ASSERT_TRUE(opened->setAnalysers(map));
    const qint64 first = map.firstKey();
    // Copied before the dialog runs, as the reference for the object that is not ticked.
    const Analyser_T second = map.last();

    // The user ticks R1 and types a distance of 7.5 m; nothing else.
    closer->answer = [first](QDialog *dialog) {
        // The answer is set before the dialog is opened, because onAnalyseBatch() returns only
        // after the dialog is done with. Rows are matched by object id, not by their position.
        for (MyCheckBox *row : dialog->findChildren<MyCheckBox *>())
            if (row->getId() == first) {
                QCheckBox *box = row->findChild<QCheckBox *>();
                // Clicks near the left end, on the indicator: a check box reacts only there and on
                // its label, and the middle of a wide one may lie beyond both.
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            }
        auto *distance = dialog->findChild<QLineEdit *>(QStringLiteral("editAOEDistance"));
        distance->setFocus();
        // Selects the old text, so that the typed digits replace it.
        distance->selectAll();
        QTest::keyClicks(distance, QStringLiteral("7.5"));
        // Return finishes the entry, so the typed value is taken over before Confirm is clicked.
        QTest::keyClick(distance, Qt::Key_Return);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnAOEConfirm")), Qt::LeftButton);
    };
    widget->onAnalyseBatch();
    const QMap<qint64, Analyser_T> after = opened->getAnalysers();
    // 7.5 m in tenths.
    EXPECT_EQ(after.value(first).distance, 75);
    EXPECT_EQ(after.value(first).emiss, 80) << "an unchanged setting is not written";
    EXPECT_EQ(after.value(first).reflect_temp, 123);
    EXPECT_EQ(after.value(first).alarm_type, 0);
    EXPECT_EQ(after.last().distance, second.distance) << "an unticked object stays";
    EXPECT_TRUE(widget->isModified());
}

// Opening another picture must make the results of running jobs worthless, as they describe
// objects that are no longer shown.
TEST_F(ObjectsTest, ResultsForAReplacedPictureAreDropped)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_old.jpg"),
                                        hotspotOptions() + objectOptions({QStringLiteral("4:L1:4,24;60,24")}));
    ASSERT_NE(opened, nullptr);
    const QString next = picturePath(QStringLiteral("IRI_next.jpg"));
    ASSERT_TRUE(writePicture(next, hotspotOptions()));
    QSignalSpy profile(widget.get(), &ImageAnalyseWidget::sglDiagramInfo);
    QSignalSpy histogram(widget.get(), &ImageAnalyseWidget::sglHistogramInfo);
    QSignalSpy success(widget.get(), &ImageAnalyseWidget::sglImageOpenSuccess);
    widget->onGraphicsToolChanged(1);
    click(QPointF(16, 24));
    // Waits for the first round to be complete, so that the counts of 1 are a fixed base and any
    // later result would raise them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile.count() == 1 && histogram.count() == 1; }, 30000));
    // Both workers again; the next picture is asked for before their answers are handled.
    widget->onSelectedAnalyserChanged();
    // The event loop does not turn between the two calls, so no answer for the old picture can
    // have been handled before the next one is requested.
    widget->openImageByPath(next);
    ASSERT_TRUE(waitForLoad());
    // Waits for jobs still running; the event turn after it delivers whatever they posted. Only
    // then do unchanged counts prove that the old results were dropped and are not merely late.
    widget->finishJobs();
    QCoreApplication::processEvents();
    EXPECT_EQ(success.count(), 1);
    EXPECT_EQ(profile.count(), 1);
    EXPECT_EQ(histogram.count(), 1);
    EXPECT_EQ(image()->getFilePath(), next);
}

// The worker uses the widget while it loads, so the destructor must not return before the worker
// is done.
TEST_F(ObjectsTest, AWidgetClosedDuringALoadWaitsForItsWorker)
{
    const QString path = picturePath(QStringLiteral("IRI_closing.jpg"));
    ASSERT_TRUE(writePicture(path, hotspotOptions() + objectOptions({QStringLiteral("2:R1:10,10;30,30")})));
    widget->openImageByPath(path);
    // Destroys the widget straight after the request, with no event turn between, so the load
    // cannot have been completed on this thread yet.
    widget.reset();
    QCoreApplication::processEvents();
    InfraredImage *loaded = nullptr;
    // The widget is gone, so the image is looked up by its path in the management, which still
    // holds it.
    for (InfraredImage *image : ImageManagement::instance()->getImageMap())
        if (image->getFilePath() == path)
            loaded = image;
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isOpened()) << "the load ran to its end before the widget went";
    EXPECT_EQ(loaded->getAnalysers().size(), 1);
}
