// The fixtures the report tests stand on, and a page holding one element of
// every code: the pictures of make_radiometric_jpeg read back through the
// image model with their objects, capture time and visible-light picture; the
// page written in full, read back, and left in the artefacts folder.

#include "imagetestsupport.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"

#include <QFile>
#include <QJsonArray>

namespace {

TEST(ReportFixtures, TheWriterStoresObjectsTimeAndVisiblePicture)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0010.jpg"),
                                     {"--size", "200x150", "--visible", "--time", "2023-11-02,16:45:30",
                                      "--object", "2:Box:10,20;60,70", "--object", "5:Poly:5,5;40,5;20,30",
                                      "--object", "1:Spot:100,75"});
    ASSERT_FALSE(path.isEmpty());
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    const InfraredImageInfo facts = image->getImageInfo();
    EXPECT_EQ(QDateTime(QDate(facts.year, facts.month, facts.day), QTime(facts.hour, facts.minute, facts.second)),
              QDateTime(QDate(2023, 11, 2), QTime(16, 45, 30)));
    EXPECT_EQ(image->getVisibleImage().size(), QSize(400, 300));
    const QList<Analyser_T> objects = image->getAnalysers().values();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects.at(0).name, QStringLiteral("Box"));
    EXPECT_EQ(objects.at(0).analyser_type, 2);
    EXPECT_EQ(objects.at(0).point, QList<QPoint>({QPoint(10, 20), QPoint(60, 70)}));
    EXPECT_EQ(objects.at(1).analyser_type, 5);
    EXPECT_EQ(objects.at(1).point.size(), 3);
    EXPECT_EQ(objects.at(2).name, QStringLiteral("Spot"));
    // The spot reads the scene's temperature at its place.
    RegionTempStats spot;
    ASSERT_TRUE(image->measureAnalyser(image->getAnalysers().keys().at(2), &spot));
    EXPECT_NEAR(spot.maxTemp, 65.0, 0.15);
    image->closePicture();

    // Malformed objects are refused.
    for (const char *bad : {"9:X:1,1", "2::1,1", "2:R1", "2:R1:1", "2:R1:1,1;x,2", "2:R1:-1,4"}) {
        QProcess process;
        process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                      {QStringLiteral("--object"), QLatin1String(bad), folder.path() + QStringLiteral("/bad.jpg")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_NE(process.exitCode(), 0) << bad;
    }
}

TEST(ReportFixtures, APageWithOneElementOfEveryCode)
{
    FixtureFolder folder;
    const QString path = folder.make(QStringLiteral("IRI_0020.jpg"),
                                     {"--size", "320x240", "--visible", "--time", "2024-05-06,07:08:09", "--note",
                                      "Transformer bay 2", "--object", "2:R1:20,20;120,100", "--object",
                                      "4:L1:10,200;300,210"});
    ASSERT_FALSE(path.isEmpty());
    const QString photo = folder.path() + QStringLiteral("/site.png");
    QImage site(60, 40, QImage::Format_RGB32);
    site.fill(QColor(90, 140, 60));
    ASSERT_TRUE(site.save(photo));

    TestDocument document;
    document.logo = QImage(24, 12, QImage::Format_RGB32);
    document.logo.fill(Qt::darkBlue);
    ReportPage page;
    page.attachToDocument(&document);
    const int codes[] = {10, 11, 12, 13, 44, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 41};
    QList<ReportElementBase *> made;
    int y = 80;
    for (int code : codes) {
        ReportElementBase *element = page.createReportElement(code);
        ASSERT_NE(element, nullptr) << code;
        element->setGeometry(QRectF(100, y, 300, 25));
        y += 30;
        made.append(element);
    }
    auto *ir = static_cast<ReportElementImage *>(page.findReportElement(made.at(16)->elementId()));
    ir->setGeometry(QRectF(100, 80, 320, 240));
    ir->setImagePath(path);
    for (ReportElementBase *element : made) {
        if (element != ir && element->elementType() != 41 && element->elementType() != 30)
            element->setRelatedKeyElementId(ir->elementId());
        if (auto *table = dynamic_cast<ReportElementTable *>(element))
            ReportElementTable::updateTableLayout(table);
        if (element->elementType() == 10 || element->elementType() == 13 || element->elementType() == 44)
            static_cast<ReportElementText *>(element)->setText(ReportBuilder::contentTypeName(element->elementType()));
    }
    static_cast<ReportElementImage *>(made.at(15))->setImagePath(photo);
    static_cast<ReportElementArrow *>(made.last())->setPositions(QPointF(120, 300), QPointF(200, 380));
    EXPECT_EQ(static_cast<ReportElementText *>(made.at(2))->text(), QStringLiteral("Transformer bay 2"));
    for (int i : {16, 17, 18, 19, 20})
        EXPECT_FALSE(static_cast<ReportElementImage *>(made.at(i))->image().isNull()) << i;

    const QJsonObject json = page.serialize(FullContents);
    QFile file(artefactPath(QStringLiteral("page_every_code.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    file.close();

    // Read back as from a cache file: every element, the image notes among them.
    ReportPage back;
    back.deserialize(json);
    ASSERT_EQ(back.elements().size(), int(std::size(codes)));
    for (int i = 0; i < back.elements().size(); ++i) {
        ReportElementBase *element = back.elements().at(i);
        EXPECT_EQ(element->elementType(), codes[i]);
        EXPECT_EQ(element->elementId(), made.at(i)->elementId());
        EXPECT_EQ(compact(element->serialize(FullContents)), compact(made.at(i)->serialize(FullContents)))
            << ReportBuilder::contentTypeName(codes[i]).toStdString();
    }
    EXPECT_EQ(static_cast<ReportElementText *>(back.elements().at(2))->text(), QStringLiteral("Transformer bay 2"));
}

} // namespace
