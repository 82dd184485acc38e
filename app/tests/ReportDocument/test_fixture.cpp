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

// The first half goes through the image model: the fixture tool writes a file, the registry opens
// it, and the objects are compared by position. The second half runs the tool itself, because
// there its exit code is the result.
TEST(ReportFixtures, TheWriterStoresObjectsTimeAndVisiblePicture)
{
    FixtureFolder folder;
    // An object argument reads code, name and points: "2:Box:10,20;60,70" comes back as type 2,
    // named Box, with the points (10, 20) and (60, 70).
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
    // The visible picture is twice the infrared one in both directions: 200x150 gives 400x300.
    EXPECT_EQ(image->getVisibleImage().size(), QSize(400, 300));
    // The checks by index rely on the objects coming back in the order of the --object arguments.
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
    // The third key belongs to the same object as objects.at(2), the spot.
    ASSERT_TRUE(image->measureAnalyser(image->getAnalysers().keys().at(2), &spot));
    // (100, 75) is the middle of a 200x150 picture, where the scene reads 65 degrees.
    EXPECT_NEAR(spot.maxTemp, 65.0, 0.15);
    image->closePicture();

    // Malformed objects are refused.
    for (const char *bad : {"9:X:1,1", "2::1,1", "2:R1", "2:R1:1", "2:R1:1,1;x,2", "2:R1:-1,4"}) {
        // The strings fail in different places: the type code, an empty name, absent points, a
        // lone coordinate, a letter for a number and a negative value.
        QProcess process;
        process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                      {QStringLiteral("--object"), QLatin1String(bad), folder.path() + QStringLiteral("/bad.jpg")});
        // A tool that could not start or hangs for a minute makes this false, so it is not
        // mistaken for one that refused its input.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_NE(process.exitCode(), 0) << bad;
    }
}

// The infrared element is bound to its file first and the others are related to it afterwards, so
// they find a picture to take their contents from. The finished page is then compared with its
// copy element by element.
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

    // Declared before the page, the document is destroyed after it, so the page's pointer to it
    // does not dangle.
    TestDocument document;
    document.logo = ReportBuilder::defaultLogoImage();
    ReportPage page;
    page.attachToDocument(&document);
    // Laid out as on an A4 page within the default margins.
    const struct
    {
        // The order of the rows is the order of creation, and the arrow, code 41, has to stay last
        // because it is fetched with made.last().
        int code;
        QRectF rect;
    } placed[] = {
        {35, QRectF(91, 73, 80, 30)},     {13, QRectF(180, 73, 324, 30)},   {31, QRectF(91, 108, 240, 180)},
        {32, QRectF(340, 108, 164, 123)}, {30, QRectF(340, 236, 164, 52)},  {33, QRectF(91, 293, 200, 150)},
        {34, QRectF(300, 293, 204, 150)}, {21, QRectF(91, 448, 200, 90)},   {22, QRectF(300, 448, 204, 60)},
        {24, QRectF(300, 513, 204, 25)},  {25, QRectF(91, 543, 413, 30)},   {26, QRectF(91, 578, 413, 30)},
        {27, QRectF(91, 613, 200, 30)},   {28, QRectF(300, 613, 204, 30)},  {29, QRectF(91, 648, 200, 30)},
        {23, QRectF(300, 648, 204, 30)},  {20, QRectF(91, 683, 200, 30)},   {11, QRectF(300, 683, 204, 20)},
        {12, QRectF(300, 708, 204, 20)},  {10, QRectF(91, 718, 200, 20)},   {44, QRectF(91, 743, 413, 20)},
        {41, QRectF(250, 150, 80, 60)},
    };
    // The two lists run in parallel and no code occurs twice, so made.at(codes.indexOf(31)) is the
    // element of code 31.
    QList<int> codes;
    QList<ReportElementBase *> made;
    for (const auto &p : placed) {
        ReportElementBase *element = page.createReportElement(p.code);
        ASSERT_NE(element, nullptr) << p.code;
        element->setGeometry(p.rect);
        codes.append(p.code);
        made.append(element);
    }
    auto *ir = static_cast<ReportElementImage *>(made.at(codes.indexOf(31)));
    ir->setImagePath(path);
    for (ReportElementBase *element : made) {
        // Three elements are not tied to the infrared one: itself, the arrow, and the plain
        // picture of code 30, which gets its own file below.
        if (element != ir && element->elementType() != 41 && element->elementType() != 30)
            element->setRelatedKeyElementId(ir->elementId());
        // The cast gives null for elements that are no tables, which skips the layout for them.
        if (auto *table = dynamic_cast<ReportElementTable *>(element))
            ReportElementTable::updateTableLayout(table);
        // These texts take nothing from the image, so they get the name of their type; 11 and 12
        // are left to the conclusion and the notes.
        if (element->elementType() == 10 || element->elementType() == 13 || element->elementType() == 44)
            static_cast<ReportElementText *>(element)->setText(ReportBuilder::contentTypeName(element->elementType()));
    }
    static_cast<ReportElementImage *>(made.at(codes.indexOf(30)))->setImagePath(photo);
    // The ends are opposite corners of the arrow's rectangle: 250 + 80 = 330 and 150 + 60 = 210.
    static_cast<ReportElementArrow *>(made.last())->setPositions(QPointF(330, 210), QPointF(250, 150));
    EXPECT_EQ(static_cast<ReportElementText *>(made.at(codes.indexOf(12)))->text(), QStringLiteral("Transformer bay 2"));
    // The pictures come from three sources: the photo for 30, the document's logo for 35, and the
    // bound infrared image for the rest.
    for (int code : {30, 31, 32, 33, 34, 35})
        EXPECT_FALSE(static_cast<ReportElementImage *>(made.at(codes.indexOf(code)))->image().isNull()) << code;

    // The full mode is needed here, since the structure and template modes leave pictures out.
    const QJsonObject json = page.serialize(FullContents);
    // Written before the comparison, the file is there to look at even when reading back fails.
    QFile file(artefactPath(QStringLiteral("page_every_code.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    file.close();

    // Read back as from a cache file: every element, the image notes among them.
    ReportPage back;
    // The copy has no document attached and reads the JSON object directly, not the file just
    // written.
    back.deserialize(json);
    // The loop below indexes three lists with one counter, so their lengths must agree first.
    ASSERT_EQ(back.elements().size(), codes.size());
    for (int i = 0; i < back.elements().size(); ++i) {
        ReportElementBase *element = back.elements().at(i);
        EXPECT_EQ(element->elementType(), codes.at(i));
        EXPECT_EQ(element->elementId(), made.at(i)->elementId());
        // Comparing the serialized forms covers whatever an element writes, without naming its
        // fields here.
        EXPECT_EQ(compact(element->serialize(FullContents)), compact(made.at(i)->serialize(FullContents)))
            << ReportBuilder::contentTypeName(codes.at(i)).toStdString();
    }
    EXPECT_EQ(static_cast<ReportElementText *>(back.elements().at(codes.indexOf(12)))->text(), QStringLiteral("Transformer bay 2"));
}

} // namespace
