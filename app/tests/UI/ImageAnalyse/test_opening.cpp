// Opening a picture in the widget: the signals the page receives, in order,
// and the ways an opening fails.
#include "imagewidgettestsupport.h"

#include "testdata/degreescene.h"

#include "Common/Core/commonfunction.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
// Writer arguments shared by the tests below: a 64x48 frame from 20 to 30 degrees with one spot of
// 60. The spot is the frame's maximum, so an opened picture spans 20 to 60, not 20 to 30. Tests
// that need stored objects append --object pairs to this list.
const QStringList kHotspot{QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("--low"),
                           QStringLiteral("20"), QStringLiteral("--high"), QStringLiteral("30"),
                           QStringLiteral("--hot"), QStringLiteral("60")};
} // namespace

using OpeningTest = ImageWidgetFixture;

TEST_F(OpeningTest, SignalsOfASuccessfulOpenComeInOrder)
{
    // The recorder and both spies are attached before the picture is opened; signals sent during
    // the opening would otherwise be lost.
    SignalOrder order(widget.get());
    QSignalSpy success(widget.get(), &ImageAnalyseWidget::sglImageOpenSuccess);
    QSignalSpy slider(widget.get(), &ImageAnalyseWidget::sglUpdateMappingSliderRange);
    InfraredImage *opened = openPicture(QStringLiteral("IRI_order.jpg"),
                                        kHotspot + QStringList{QStringLiteral("--object"),
                                                               QStringLiteral("2:R1:10,10;30,30")});
    ASSERT_NE(opened, nullptr);
    // The count must be exactly one, because success.first() is read further down as the answer to
    // this opening.
    ASSERT_EQ(success.count(), 1);

    // This is a required order, not a complete list: other signals may come between two of these
    // names without failing the test.
    const char *expected[] = {"sglClearImageInfo", "sglResetWidget", "sglUpdateImageChart",
                              "sglUpdateBtnHistogram", "sglUpdateBtnDiagram", "sglUpdateBtnObjectData",
                              "sglResetGraphicsTool", "sglResetAnalyPage", "sglUpdateIRImage",
                              "sglSetMeasureState", "sglSetImageName", "sglUpdateImageInfo",
                              "sglSetMeasureRange", "sglUpdateFrameMeasure", "sglCreateGraphicsItem",
                              "sglGetAnalyseTemp", "sglSetTemperScalePlace", "sglUpdateMappingSliderRange",
                              "sglUpdateMappingSliderValue", "sglUpdateCameraMode", "sglCreatePaletteWidget",
                              "sglUpdatePaletteColor", "sglSetIsoDoubleSlider", "sglSetIsoAvgValue",
                              "sglSetAttribute", "sglSetImportantLevel", "sglImageOpenSuccess",
                              "sglSetViewSelectedFlag", "sglImagePos"};
    int at = 0;
    for (const char *name : expected) {
        // The search starts at the place of the previous name, so a signal that came only earlier
        // is not accepted. A negative result fails too, since at starts at 0 and never goes down.
        const int found = order.indexOf(name, at);
        ASSERT_GE(found, at) << name << " missing or out of order in " << order.names.join(' ').toStdString();
        at = found;
    }

    // The slider range is the frame's: 20 at the cold edge, 60 at the spot.
    EXPECT_NEAR(slider.first().at(0).toFloat(), 20.0f, 0.2f);
    EXPECT_NEAR(slider.first().at(1).toFloat(), 60.0f, 0.2f);
    const QList<QVariant> ok = success.first();
    EXPECT_FALSE(ok.at(0).toBool()) << "no voice note";
    EXPECT_FALSE(ok.at(1).toBool()) << "no visible picture, no fusion";
    // The parameters travel inside a QVariant, and value() gives a default-constructed struct when
    // the type does not match. The camera model therefore also proves that the conversion worked.
    EXPECT_EQ(ok.at(2).value<IMAGE_ADDITIONAL_PARAMETERS>().camera_model, QStringLiteral("384*288-D"));
    EXPECT_FALSE(widget->isModified());
    EXPECT_EQ(view()->getGraphicsItemCount(), 1);
    EXPECT_EQ(widget->findChild<QLabel *>(QStringLiteral("labelImageInfo"))->text(), QStringLiteral("IRI_order.jpg"));
}

TEST_F(OpeningTest, StoredObjectsOfUnknownTypeStayInTheImageWithoutItem)
{
    // Two stored objects of types 1 and 4, both inside the range that gets canvas items.
    InfraredImage *opened = openPicture(QStringLiteral("IRI_kinds.jpg"),
                                        kHotspot + QStringList{QStringLiteral("--object"),
                                                               QStringLiteral("1:P1:32,24"), QStringLiteral("--object"),
                                                               QStringLiteral("4:L1:5,5;50,40")});
    ASSERT_NE(opened, nullptr);
    // A record of a type outside 1..7 and an alarm, stored through the image's own writer.
    QMap<qint64, Analyser_T> map = opened->getAnalysers();
    ASSERT_EQ(map.size(), 2);
    // A copy of a valid record: only the type and the name are changed, so an unknown type is the
    // one thing that sets it apart.
    Analyser_T odd = map.first();
    odd.analyser_type = 9;
    odd.name = QStringLiteral("X1");
    // A new id as key adds the record instead of replacing one, so the map grows from 2 to 3.
    map.insert(CommonFunction::generateId(), odd);
    // Taken by reference, so that the alarm settings land in the map itself. QMap is ordered by
    // key, so first() is the record with the smallest id.
    Analyser_T &alarmed = map.first();
    alarmed.alarm_type = 1;
    // Stored in tenths of a degree: 300 is the 30.0 expected from the alarm signal below.
    alarmed.alarm_maxt = 300;
    ASSERT_TRUE(opened->setAnalysers(map));
    ASSERT_TRUE(opened->savePicture());

    // Created after the first opening, so it counts only the alarms sent by the reopening.
    QSignalSpy alarms(widget.get(), &ImageAnalyseWidget::sglUpdateAnalyseAlarm);
    widget->reopenImage();
    ASSERT_TRUE(waitForLoad());
    InfraredImage *again = image();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getAnalysers().size(), 3) << "the odd record stays in the image";
    EXPECT_EQ(view()->getGraphicsItemCount(), 2) << "but gets no canvas item";
    ASSERT_EQ(alarms.count(), 1);
    EXPECT_FLOAT_EQ(alarms.first().at(2).toFloat(), 30.0f) << "thresholds in degrees, stored in tenths";
}

TEST_F(OpeningTest, MissingRefusedAndUnreadableFilesLeaveTheCellAsSaid)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_first.jpg"), kHotspot);
    ASSERT_NE(opened, nullptr);
    // Kept as a value to compare with after each failed request.
    const QString uid = widget->getImageUid();

    // Missing at the time of the request: a warning, the picture stays.
    const QString gone = picturePath(QStringLiteral("IRI_gone.jpg"));
    ASSERT_TRUE(writePicture(gone, kHotspot));
    // The picture is registered while its file still exists, which gives it a valid uid. Removing
    // the file afterwards makes the request by uid the step that fails.
    InfraredImage *goneImage = ImageManagement::instance()->openImage(gone);
    ASSERT_TRUE(QFile::remove(gone));
    EXPECT_FALSE(widget->openImageByUid(goneImage->getUid()));
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_FILE"));
    EXPECT_EQ(widget->getImageUid(), uid);
    EXPECT_TRUE(opened->isOpened());

    // A refused (empty) path: the same.
    closer->shown.clear();
    // The list of shown texts was emptied just before, so the warning of the previous case cannot
    // satisfy this one.
    widget->openImageByPath(QStringLiteral(""));
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_FILE"));
    // The refusal comes before any load starts, so there is nothing to wait for here.
    EXPECT_FALSE(widget->isLoading());
    EXPECT_EQ(widget->getImageUid(), uid);

    // A file that is no picture: the load fails, the cell is empty, the old picture closed.
    const QString junk = picturePath(QStringLiteral("IRI_junk.jpg"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and is not empty, so the request passes the check for a missing file and the
    // failure comes from the load itself.
    file.write(QByteArray(4096, 'x'));
    file.close();
    closer->shown.clear();
    QSignalSpy success(widget.get(), &ImageAnalyseWidget::sglImageOpenSuccess);
    widget->openImageByPath(junk);
    ASSERT_TRUE(waitForLoad());
    // Waited for separately, because the message may appear after the load has already ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer->sawText("IMAGE_ANALYSE_OPEN_FAIL"); }, 30000));
    EXPECT_TRUE(widget->getImageUid().isEmpty());
    // Unlike the two cases above, this request got as far as loading, and the old picture was
    // given up for it.
    EXPECT_FALSE(opened->isOpened());
    EXPECT_EQ(success.count(), 0);
    EXPECT_EQ(view()->getGraphicsItemCount(), 0);
}

TEST_F(OpeningTest, APictureOpenInAnotherCellIsNotOpenedTwice)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_shared.jpg"), kHotspot);
    ASSERT_NE(opened, nullptr);
    // A second cell next to the fixture's widget; both use the same registered image.
    ImageAnalyseWidget other;
    other.resize(400, 300);
    other.show();
    other.openImageByUid(opened->getUid());
    ASSERT_TRUE(waitForLoad(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer->sawText("IMAGE_ANALYSE_OPEN_FAIL"); }, 30000));
    EXPECT_TRUE(other.getImageUid().isEmpty());
    EXPECT_TRUE(opened->isOpened()) << "the first cell keeps its picture";
    EXPECT_EQ(widget->getImageUid(), opened->getUid());
    // The local widget is destroyed at the end of this test, so its jobs are finished first.
    other.finishJobs();
}

// The widget opens the registered image it is handed, not the first one that holds its
// path: after a picture is saved over another registered one, two images share a path.
TEST_F(OpeningTest, TheHandedImageIsOpenedNotOneFoundByItsPath)
{
    const QString first = picturePath(QStringLiteral("IRI_handed.jpg"));
    const QString second = picturePath(QStringLiteral("IRI_handed_copy.jpg"));
    ASSERT_TRUE(writePicture(first, kHotspot));
    ASSERT_TRUE(writePicture(second, kHotspot));
    ImageManagement *registry = ImageManagement::instance();
    InfraredImage *a = registry->openImage(first);
    InfraredImage *b = registry->openImage(second);
    ASSERT_NE(a, b);
    // From here on both registered images carry the path of the first, and only the uid tells them
    // apart.
    ASSERT_TRUE(b->setFilePath(first));
    // Each image is requested after the other. A lookup by path would give the same image for both
    // uids and fail on at least one pass; the second turn of a checks the way back.
    for (InfraredImage *handed : {a, b, a}) {
        InfraredImage *other = handed == a ? b : a;
        ASSERT_TRUE(widget->openImageByUid(handed->getUid()));
        ASSERT_TRUE(waitForLoad());
        EXPECT_EQ(widget->getImageUid(), handed->getUid());
        EXPECT_TRUE(handed->isOpened());
        // Opening one image must also release the one opened on the pass before.
        EXPECT_FALSE(other->isOpened());
    }
}

TEST_F(OpeningTest, ClicksAreReportedOnlyForAnOpenActiveCell)
{
    QSignalSpy clicked(widget.get(), &ImageAnalyseWidget::sglWidgetClicked);
    // The same click at the same point is sent before and after the opening, so the picture is the
    // only difference.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 0) << "no image registered";
    InfraredImage *opened = openPicture(QStringLiteral("IRI_click.jpg"), kHotspot);
    ASSERT_NE(opened, nullptr);
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toString(), opened->getUid());
}
