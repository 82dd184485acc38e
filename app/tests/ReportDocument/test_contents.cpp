// Table contents from infrared images: every value format of the image facts
// table under the unit settings, the object tables in both arrangements, the
// object differences, the judgment tables at both sides of every threshold
// with the worked examples, the identification and the rise table. Pictures
// of known scenes written by make_radiometric_jpeg; objects read back at the
// scene's temperatures.

#include "editionscope.h"
#include "imagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportjudgment.h"

#include <QDate>
#include <QMap>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace {

// Overrides table settings for the lifetime of one object. The constructor saves the present value
// of a key and then writes the new one; the destructor writes the saved values back. Scopes nest:
// an inner one that sets distance_unit to 1 inside an outer 0 saves that 0 and restores it at its
// closing brace, before the outer scope restores what it found.
class ScopedSettings
{
public:
    ScopedSettings(std::initializer_list<std::pair<const char *, int>> values)
    {
        for (const auto &v : values) {
            const QString key = QLatin1String(v.first);
            // The old value has to be read before the line below overwrites it. emplace leaves an
            // existing entry alone, so a key listed twice still keeps its first, original value.
            m_kept.emplace(key, TableCommonSetting::settingValue(key));
            TableCommonSetting().setSettingValue(key, v.second);
        }
    }
    // Runs also when a failed ASSERT returns early from the test body, so changed settings do not
    // leak into later tests.
    ~ScopedSettings()
    {
        for (const auto &kept : m_kept)
            TableCommonSetting().setSettingValue(kept.first, kept.second);
    }

private:
    std::map<QString, QVariant> m_kept;
};

// Expected words are looked up by identifier, so the comparisons do not depend on the wording of a
// translation.
QString text(const char *id)
{
    return Translator::getText(id);
}

// Joins number and unit without a space. The number must already be rounded as the table shows it,
// since nothing is converted here.
QString celsius(const char *number)
{
    return QLatin1String(number) + text("PUBLIC_TEMP_UNIT_CELSIUS");
}

// A page with an infrared image element bound to the picture and a table of the
// type related to it; the table is laid out, or given the cells of make.
class TableOnPage
{
public:
    // The caller updates the contents itself: the constructor only binds picture and table, so a
    // test can still set cells, settings or compared objects before calling updateRelatedContents.
    // With layout false the cells stay as resizeTable leaves them and the test assigns their types
    // and fields.
    TableOnPage(const QString &picture, int code, int rows, int columns, bool layout = true)
    {
        ir = static_cast<ReportElementImage *>(page.createReportElement(ReportIrImage));
        ir->setGeometry(QRectF(100, 80, 300, 225));
        table = static_cast<ReportElementTable *>(page.createReportElement(code));
        table->setGeometry(QRectF(100, 320, 400, 200));
        table->resizeTable(rows, columns);
        // The layout depends on the number of rows and columns, so it has to follow resizeTable.
        if (layout)
            ReportElementTable::updateTableLayout(table);
        ir->setImagePath(picture);
        // The relation is held as an element id, not as a pointer, which lets a test point the
        // table at an element that does not exist.
        table->setRelatedKeyElementId(ir->elementId());
    }
    // The text of the value cell of a field; "?" when there is none.
    QString value(int field) const
    {
        // Searches row by row and returns the first match. The cell type is compared too because a
        // label cell carries the same field code as its value cell. A cell that exists but is
        // empty gives an empty text, not "?", so the tests can tell the two apart.
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const ReportElementTableCell *cell = table->cellAt(r, c);
                if (cell->cellType() == ReportElementTableCell::ValueCell && cell->field() == field)
                    return cell->text();
            }
        }
        return QStringLiteral("?");
    }
    // Reads a cell by position whatever its type, for labels and for cells that share a field
    // code. The position must lie inside the table.
    QString at(int r, int c) const { return table->cellAt(r, c)->text(); }
    // Row 0 labels, row 1 values of the fields, one column each.
    void fields(const QList<int> &codes)
    {
        // Replaces whatever layout the table had, so it must come before updateRelatedContents.
        // Label and value share the code, and value() then finds the one in row 1.
        table->resizeTable(2, codes.size());
        for (int c = 0; c < codes.size(); ++c) {
            table->setCellType(0, c, ReportElementTableCell::LabelCell, codes.at(c));
            table->setCellType(1, c, ReportElementTableCell::ValueCell, codes.at(c));
        }
    }

    ReportPage page;
    ReportElementImage *ir = nullptr;
    ReportElementTable *table = nullptr;
};

// One table is filled three times under different unit settings, which also shows that an update
// replaces the earlier texts. A second picture covers the absent values.
TEST(ReportTableContents, ImageFactsInEveryFormat)
{
    FixtureFolder folder;
    // The arguments are stored integers, not displayed values: emissivity 95 shows as 0.95,
    // distance 10 as 1m and reflected 250 as 25 degrees.
    const QString path = folder.make("IRI_0905.jpg", {"--size", "80x60", "--time", "2023-09-05,09:05:03", "--gps",
                                                      "--gps-hemispheres", "S,E", "--emissivity", "95",
                                                      "--distance", "10", "--humidity", "50", "--reflected", "250"});
    // Zero for distance and humidity stands for "not given" and must show as a dash, not as 0m or
    // 0%. Without the GPS arguments the position stays empty.
    const QString bare = folder.make("IRI_0001.jpg", {"--size", "80x60", "--distance", "0", "--humidity", "0"});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_FALSE(bare.isEmpty());
    const QString degree = text("PUBLIC_GPS_UNIT_DEGREE");
    const QString minute = text("PUBLIC_GPS_UNIT_MINUTE");
    const QString second = text("PUBLIC_GPS_UNIT_SECOND");

    // All three settings are pinned, since the expected texts depend on the unit and on the number
    // of decimals, and stored settings could differ.
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}, {"distance_unit", 0}});
    TableOnPage t(path, ReportImageArguments, 16, 2, false);
    // Field n goes to row n - 1, so the label of field 7 is read at row 6 further down.
    for (int field = 1; field <= 16; ++field) {
        t.table->setCellType(field - 1, 0, ReportElementTableCell::LabelCell, field);
        t.table->setCellType(field - 1, 1, ReportElementTableCell::ValueCell, field);
    }
    t.table->updateRelatedContents();
    // Field 3 is left out because only its hh:mm form is checked, after the loop. The date and
    // time of the picture have no leading zeros, 2023-9-5 and 9:05:03, while field 2 pads them.
    const struct
    {
        int field;
        QString expected;
    } cases[] = {
        {1, "IRI_0905.jpg"},
        {2, QDate::currentDate().toString("yyyy-MM-dd")},
        {4, "2023-9-5"},
        {5, "9:05:03"},
        {6, "VX412"}, // the model table's name of the writer's model
        {7, "1m"},
        {8, "0.95"},
        {9, "50%"},
        // The scene: 20 degrees at the left, 35 at the right, a 65-degree spot.
        {10, celsius("65")},
        {11, celsius("20")},
        {13, "S47" + degree + "22" + minute + "31" + second + " E8" + degree + "32" + minute + "29" + second},
        {14, celsius("25")},
        // The writer stores the atmospheric value and the transmittance as 0.
        {15, celsius("0")},
        {16, "0%"},
    };
    // The field number is added to the message because every case fails on this same line.
    for (const auto &c : cases)
        EXPECT_EQ(t.value(c.field), c.expected) << c.field;
    EXPECT_EQ(t.at(0, 0), text("SETTING_PAGE_REPORT_PIC_FILE_NAME"));
    EXPECT_EQ(t.at(6, 0), text("SETTING_PAGE_REPORT_DISTANCE"));
    EXPECT_EQ(QTime::fromString(t.value(3), "hh:mm").isValid(), true);

    // Distance in inches and yards, humidity and distance absent, no GPS.
    {
        // Only two keys are overridden, so the temperature unit of the outer scope still holds. 1
        // m / 0.0254 is 39.37, shown as 39.4 with one decimal. The emissivity keeps its two
        // decimals at every precision tried here.
        ScopedSettings units({{"distance_unit", 1}, {"precision_level", 1}});
        t.table->updateRelatedContents();
        EXPECT_EQ(t.value(7), QStringLiteral("39.4in")); // 1 m
        EXPECT_EQ(t.value(8), QStringLiteral("0.95"));
    }
    {
        // The previous inner scope has already put its values back. 1 m / 0.9144 is 1.0936, shown
        // as 1.09 with two decimals.
        ScopedSettings units({{"distance_unit", 2}, {"precision_level", 2}});
        t.table->updateRelatedContents();
        EXPECT_EQ(t.value(7), QStringLiteral("1.09yd"));
    }
    TableOnPage b(bare, ReportImageArguments, 16, 2, false);
    // Only the value column gets fields, as the labels were checked with the first picture.
    for (int field = 1; field <= 16; ++field)
        b.table->setCellType(field - 1, 1, ReportElementTableCell::ValueCell, field);
    b.table->updateRelatedContents();
    EXPECT_EQ(b.value(7), QStringLiteral("-"));
    EXPECT_EQ(b.value(9), QStringLiteral("-"));
    // An empty text means that the cell was found and left blank; a missing cell would give "?".
    EXPECT_EQ(b.value(13), QString());
}

TEST(ReportTableContents, ObjectDataInBothArrangements)
{
    FixtureFolder folder;
    // Points on the left edge (20), the right edge (35) and in the spot (65).
    const QString path = folder.make("IRI_0022.jpg", {"--size", "80x60", "--object", "1:Left:0,5", "--object",
                                                      "1:Right:79,5", "--object", "1:Hot:40,30"});
    ASSERT_FALSE(path.isEmpty());
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}, {"distance_unit", 0}});

    // Columns: rows of objects under a heading row; 4 rows show objects 0 to 2.
    TableOnPage columns(path, ReportObjectData, 4, 3, false);
    // In the order of the columns: the object's name, its highest temperature and its emissivity.
    const int fields[] = {1010, 1001, 1005};
    for (int c = 0; c < 3; ++c) {
        columns.table->setCellType(0, c, ReportElementTableCell::LabelCell, fields[c]);
        // Row 0 holds the headings, so row r shows object r - 1.
        for (int r = 1; r < 4; ++r)
            columns.table->setCellType(r, c, ReportElementTableCell::ValueCell, fields[c]);
    }
    columns.table->updateRelatedContents();
    EXPECT_EQ(columns.at(0, 0), text("REPORT_TABLE_TITLE_OBJECT"));
    EXPECT_EQ(columns.at(0, 1), text("IMAGE_ANALYSE_SHOW_HIGH"));
    const char *names[] = {"Left", "Right", "Hot"};
    const char *maxima[] = {"20", "35", "65"};
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(columns.at(r, 0), QLatin1String(names[r - 1]));
        EXPECT_EQ(columns.at(r, 1), celsius(maxima[r - 1]));
        EXPECT_EQ(columns.at(r, 2), QStringLiteral("0.95"));
    }

    // Pairs: label and value of each object side by side; a missing object leaves both empty.
    TableOnPage pairs(path, ReportObjectData, 3, 8, false);
    // Each row repeats one field for all objects: highest temperature, distance and humidity.
    // Object k takes columns 2k and 2k + 1, so the eight columns have room for four objects while
    // the picture has three.
    const int pairFields[] = {1001, 1004, 1006};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) {
            pairs.table->setCellType(r, 2 * k, ReportElementTableCell::LabelCell, pairFields[r]);
            pairs.table->setCellType(r, 2 * k + 1, ReportElementTableCell::ValueCell, pairFields[r]);
            // The old text shows that an update clears a label without an object: column 6 belongs
            // to the fourth pair and must go from "old" to empty.
            pairs.table->setCellText(r, 2 * k, QStringLiteral("old"));
        }
    }
    pairs.table->updateRelatedContents();
    // In this arrangement there is no name column, so the label itself carries the name of the
    // object in front of the quantity.
    EXPECT_EQ(pairs.at(0, 2), QStringLiteral("Right ") + text("IMAGE_ANALYSE_SHOW_HIGH"));
    EXPECT_EQ(pairs.at(0, 3), celsius("35"));
    EXPECT_EQ(pairs.at(0, 5), celsius("65"));
    EXPECT_EQ(pairs.at(1, 1), QStringLiteral("1m"));
    EXPECT_EQ(pairs.at(2, 1), QStringLiteral("50%"));
    EXPECT_EQ(pairs.at(0, 6), QString());
    EXPECT_EQ(pairs.at(0, 7), QString());

    // One object: the rows below it have empty values.
    const QString single = folder.make("IRI_0023.jpg", {"--size", "80x60", "--object", "1:Only:79,5"});
    TableOnPage one(single, ReportObjectData, 4, 3, false);
    for (int c = 0; c < 3; ++c) {
        one.table->setCellType(0, c, ReportElementTableCell::LabelCell, fields[c]);
        for (int r = 1; r < 4; ++r) {
            one.table->setCellType(r, c, ReportElementTableCell::ValueCell, fields[c]);
            // Without this text the empty rows below would pass even if the update left them
            // untouched.
            one.table->setCellText(r, c, QStringLiteral("old"));
        }
    }
    one.table->updateRelatedContents();
    EXPECT_EQ(one.at(1, 0), QStringLiteral("Only"));
    // Rows 2 and 3 would show objects 1 and 2, which this picture lacks. The rows stay in place
    // and are only emptied.
    for (int r = 2; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(one.at(r, c), QString()) << r << c;
    }
}

// The camera model field by edition, for three camera models: one that the general table
// and the tables of editions 12, 14 and 15 name, one that only edition 10's table names and
// one that only edition 16's names. Every edition, also those the rules do not name.
TEST(ReportTableContents, CameraModelByEdition)
{
    FixtureFolder folder;
    const char *const models[] = {"WN206M", "384*288-KAEZ", "VX652NH"};
    QStringList paths;
    for (const char *model : models) {
        // The file number is the length of the list before the new path is added, so the three
        // names differ: IRI_0, IRI_1 and IRI_2.
        paths << folder.make(QStringLiteral("IRI_%1.jpg").arg(paths.size()), {"--size", "80x60", "--model", model});
        ASSERT_FALSE(paths.last().isEmpty()) << model;
    }
    // Editions that show the plain word for every model. The choice of the expected text below
    // asks this list first.
    const QList<int> cameraOnly{2, 5, 6, 7, 9, 11, 13, 17, 18, 19, 20};
    // By model: the general table's name, then the names of editions 10, 12, 14, 15 and 16.
    const struct
    {
        const char *general;
        // Entries of names follow the order of models, as both are indexed by m. An edition
        // missing from this map and from cameraOnly expects the general name.
        QMap<int, const char *> own;
    } names[] = {
        {"WN206M", {{10, "Camera"}, {12, "SVP-214"}, {14, "DORVAN V4400X"}, {15, "OWa206M"}, {16, "Camera"}}},
        {"Camera", {{10, "VEXO.1907-1"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "Camera"}}},
        {"Camera", {{10, "Camera"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "VX652NH"}}},
    };
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(models[m]);
        TableOnPage t(paths.at(m), ReportImageArguments, 1, 2, false);
        t.table->setCellType(0, 0, ReportElementTableCell::LabelCell, 6);
        t.table->setCellType(0, 1, ReportElementTableCell::ValueCell, 6);
        for (int edition = EditionScope::First; edition <= EditionScope::Last; ++edition) {
            // The scope lives for one pass, and the contents are updated inside it because the
            // name is chosen while the table is filled.
            EditionScope scope(edition);
            t.table->updateRelatedContents();
            // For the first model, edition 2 is in cameraOnly and expects "Camera", edition 12 has
            // its own entry and expects "SVP-214", and an edition in neither expects "WN206M".
            const QString expected = QString::fromLatin1(cameraOnly.contains(edition) ? "Camera"
                                                         : names[m].own.contains(edition) ? names[m].own.value(edition)
                                                                                          : names[m].general);
            EXPECT_EQ(t.value(6), expected) << "edition " << edition;
        }
    }
}

// More objects than the table has rows: the table laid out as the editor lays it out takes a
// row for every object, of the height its rows had, with the fields of its rows of values.
TEST(ReportTableContents, EveryObjectGetsItsRow)
{
    FixtureFolder folder;
    const QString path = folder.make("IRI_0555.jpg", {"--size", "80x60", "--object", "1:P1:2,2", "--object",
                                                      "1:P2:77,2", "--object", "1:P3:2,57", "--object",
                                                      "1:P4:77,57", "--object", "1:P5:40,30"});
    ASSERT_FALSE(path.isEmpty());
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}});
    ReportPage page;
    auto *ir = static_cast<ReportElementImage *>(page.createReportElement(ReportIrImage));
    ir->setGeometry(QRectF(100, 80, 300, 225));
    auto *table = static_cast<ReportElementTable *>(page.createReportElement(ReportObjectData));
    table->setGeometry(QRectF(100, 320, 400, 200));
    table->resizeTable(4, 3);
    // A height of 200 over four rows makes 50 a row; the final height of 300 for six rows rests on
    // this.
    table->setGeometry(QRectF(100, 320, 400, 200));
    ReportElementTable::updateTableLayout(table);
    // The checks below take column 0 for names and the others for temperatures, so the test stops
    // here if the layout chose otherwise.
    ASSERT_EQ(table->cellAt(0, 0)->field(), 1010);
    ASSERT_EQ(table->cellAt(0, 1)->field(), 1001);
    ir->setImagePath(path);
    table->setRelatedKeyElementId(ir->elementId());
    table->updateRelatedContents();
    // Four rows have room for three objects only; the update has to add two for P4 and P5.
    // Stopping here keeps the loop below from reading cells that do not exist.
    ASSERT_EQ(table->rowCount(), 6) << "a heading and five objects";
    EXPECT_EQ(table->columnCount(), 3);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(table->cellAt(r, 0)->text(), QStringLiteral("P%1").arg(r));
        for (int c = 1; c < 3; ++c) {
            // Rows 4 and 5 are new, so their cells must have been given the field of their column
            // and not just a text.
            EXPECT_EQ(table->cellAt(r, c)->field(), table->cellAt(0, c)->field()) << r << c;
            EXPECT_TRUE(table->cellAt(r, c)->text().endsWith(text("PUBLIC_TEMP_UNIT_CELSIUS")))
                << r << c << " " << table->cellAt(r, c)->text().toStdString();
        }
    }
    // The table grows downwards: the top edge stays where it was.
    EXPECT_DOUBLE_EQ(table->geometry().top(), 320);
    EXPECT_DOUBLE_EQ(table->geometry().height(), 300) << "two more rows of 50";
}

TEST(ReportTableContents, ValuesBeyondTheRangeShowTheLimit)
{
    FixtureFolder folder;
    // The picture's range is its scene's, 20 to 65 degrees: its upper limit is max(65 + 2, 65 x 1.02).
    const QString path = folder.make("IRI_0027.jpg", {"--size", "80x60", "--object", "1:Hot:40,30"});
    ASSERT_FALSE(path.isEmpty());
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    // A low emissivity of the object raises its reading far above the range.
    const QMap<qint64, Analyser_T> objects = image->getAnalysers();
    Analyser_T hot = objects.first();
    // This changes a copy. The image sees it only through updateAnalyser, which gets the copy back
    // under the key it was read from; first and firstKey refer to the same entry.
    hot.emiss = 40;
    ASSERT_TRUE(image->updateAnalyser(objects.firstKey(), hot));
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}});
    TableOnPage t(path, ReportObjectData, 2, 1, false);
    t.table->setCellType(0, 0, ReportElementTableCell::LabelCell, 1001);
    t.table->setCellType(1, 0, ReportElementTableCell::ValueCell, 1001);
    t.table->updateRelatedContents();
    // These two checks secure the precondition. If the reading were not above 67, the limit would
    // not come into play and the checks that follow would prove nothing.
    ASSERT_FALSE(t.ir->irImageInfo().objects.isEmpty());
    ASSERT_GT(t.ir->irImageInfo().objects.first().measure.maxTemp, 67.0f);
    // The limit is shown in place of the reading: 65 + 2 is 67 and 65 x 1.02 is 66.3, so the
    // larger, 67, applies.
    EXPECT_EQ(t.at(1, 0), QStringLiteral(">") + celsius("67"));
    {
        // Edition 17 shows the value itself.
        EditionScope edition(17);
        t.table->updateRelatedContents();
        EXPECT_FALSE(t.at(1, 0).startsWith(QLatin1Char('>'))) << t.at(1, 0).toStdString();
        const QString shown = t.at(1, 0);
        ASSERT_TRUE(shown.endsWith(text("PUBLIC_TEMP_UNIT_CELSIUS"))) << shown.toStdString();
        // The unit is cut off to get the number. toFloat gives 0 for a text that is not a number,
        // so such a text fails here as well.
        EXPECT_GT(shown.chopped(text("PUBLIC_TEMP_UNIT_CELSIUS").size()).toFloat(), 67.0f) << shown.toStdString();
    }
    {
        // Going back to another edition shows that the exception belongs to edition 17 and that
        // the text is worked out anew at each update.
        EditionScope edition(16);
        t.table->updateRelatedContents();
        EXPECT_EQ(t.at(1, 0), QStringLiteral(">") + celsius("67"));
    }
    image->closePicture();
}

TEST(ReportTableContents, ObjectDifferencesAreDifferences)
{
    FixtureFolder folder;
    const QString path = folder.make("IRI_0024.jpg", {"--size", "80x60", "--object", "1:Hot:40,30", "--object",
                                                      "1:Left:0,5", "--object", "1:Right:79,5"});
    ASSERT_FALSE(path.isEmpty());
    const QString delta = text("PUBLIC_MODULE_DELTA");
    // Hot - Left is 45 degrees: 45 K, 81 degrees Fahrenheit.
    const struct
    {
        int unit;
        const char *unitId;
        // A difference is scaled but not shifted: 65 - 20 is 45, and 45 x 1.8 is 81. Converting it
        // like a temperature would add 32 and give 113, or add 273 in kelvin.
        const char *hotLeft;
    } units[] = {{0, "PUBLIC_TEMP_UNIT_CELSIUS", "45"}, {1, "PUBLIC_TEMP_UNIT_KELVIN", "45"},
                 {2, "PUBLIC_TEMP_UNIT_FAHRENHEIT", "81"}};
    for (const auto &u : units) {
        ScopedSettings settings({{"temperature_unit", u.unit}, {"precision_level", 0}});
        TableOnPage t(path, ReportObjectCompare, 4, 3);
        // The first and third quantities are switched on. They take columns 1 and 2 next to each
        // other, and the one switched off leaves no gap.
        t.table->setCompareTemperatures(true, false, true);
        // Three objects give the pairs 0-1, 0-2 and 1-2, in this order, which fill rows 1 to 3.
        t.table->setComparedObjects({0, 1, 2});
        t.table->updateRelatedContents();
        EXPECT_EQ(t.at(0, 1), delta + "Tmax");
        EXPECT_EQ(t.at(0, 2), delta + "Tavg");
        EXPECT_EQ(t.at(1, 0), "Hot " + delta + " Left");
        EXPECT_EQ(t.at(1, 1), QLatin1String(u.hotLeft) + text(u.unitId)) << u.unit;
        EXPECT_EQ(t.at(2, 0), "Hot " + delta + " Right");
        EXPECT_EQ(t.at(3, 0), "Left " + delta + " Right");
        // The sign is kept: 20 - 35 is -15, and -15 x 1.8 is -27.
        EXPECT_EQ(t.at(3, 1), (u.unit == 2 ? QStringLiteral("-27") : QStringLiteral("-15")) + text(u.unitId));
    }
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}});
    // An empty list compares objects 0 and 1 and keeps them; invalid and repeated values are skipped.
    TableOnPage t(path, ReportObjectCompare, 4, 2);
    t.table->setCompareTemperatures(true, false, false);
    t.table->setComparedObjects({});
    t.table->updateRelatedContents();
    EXPECT_EQ(t.table->comparedObjects(), QList<qint64>({0, 1}));
    EXPECT_EQ(t.at(1, 0), "Hot " + delta + " Left");
    // Two objects make a single pair, so the second row has no name.
    EXPECT_EQ(t.at(2, 0), QString());
    // The second 2 is a repeat and 7 is beyond the three objects 0 to 2. One object is left, which
    // makes no pair, so the rows of the earlier comparison turn into free cells.
    t.table->setComparedObjects({2, 2, 7});
    t.table->updateRelatedContents();
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(t.table->cellAt(r, 0)->cellType(), ReportElementTableCell::FreeCell);
    // No quantity: only the pair names.
    t.table->setCompareTemperatures(false, false, false);
    t.table->setComparedObjects({0, 2});
    t.table->updateRelatedContents();
    EXPECT_EQ(t.at(1, 0), "Hot " + delta + " Right");
    EXPECT_EQ(t.table->cellAt(1, 1)->cellType(), ReportElementTableCell::FreeCell);
}

// Sets the quantities directly instead of deriving them from temperatures, so one limit can be
// tried with the others at zero, in combinations that no real readings would give. With hasDelta
// left true, a delta of 0 is a real value below every limit.
ReportJudgment::Quantities q(float t1, float rise, float diff, float delta, bool hasDelta = true)
{
    ReportJudgment::Quantities x;
    x.hotSpot = t1;
    x.rise = rise;
    x.diff = diff;
    x.delta = delta;
    x.hasDelta = hasDelta;
    return x;
}

TEST(ReportJudgment, EveryThresholdFromBothSides)
{
    // For each target and rule: the limits, a case just above (the severity) and at the limit (below it).
    const struct
    {
        // 0 and 1 are the two kinds of joint, 2 wire and cable, 3 fuses and 4 to 8 the motors. Any
        // other number must give 0 even with values far above every limit.
        int target;
        // T1 and rise count together, while diff or delta alone is enough where the target has
        // such a rule. For target 0, T1 110.1 with rise 70.1 gives 3, but T1 110 with the same
        // rise gives 2: a value equal to its limit does not exceed it, and the pair still passes
        // 80 and 40.
        float t1, rise, diff, delta;
        // From 0, normal, to 3, the most severe. The highest level with a rule that is met wins.
        // For target 2, T1 66 with rise 20 fails because the rise is not above 25, so a delta of
        // 10 gives 0 and a delta of 25 gives 1.
        int severity;
    } cases[] = {
        // Joints, electrical to metal: T1/rise, diff and delta limits per level.
        {0, 110.1f, 70.1f, 0, 0, 3}, {0, 110, 70.1f, 0, 0, 2}, {0, 110.1f, 70, 0, 0, 2},
        {0, 0, 0, 60.1f, 0, 3},      {0, 0, 0, 60, 0, 2},      {0, 0, 0, 0, 95.1f, 3},
        {0, 0, 0, 0, 95, 2},         {0, 80.1f, 40.1f, 0, 0, 2}, {0, 80, 40, 0, 0, 1},
        {0, 0, 0, 30.1f, 0, 2},      {0, 0, 0, 30, 0, 1},      {0, 0, 0, 0, 80.1f, 2},
        {0, 0, 0, 0, 80, 1},         {0, 50.1f, 10.1f, 0, 0, 1}, {0, 50, 10, 0, 0, 0},
        {0, 0, 0, 10.1f, 0, 1},      {0, 0, 0, 10, 0, 0},      {0, 0, 0, 0, 20.1f, 1},
        {0, 0, 0, 0, 20, 0},
        // Metal to metal.
        {1, 130.1f, 90.1f, 0, 0, 3}, {1, 130, 90, 0, 0, 2},    {1, 0, 0, 90.1f, 0, 3},
        {1, 0, 0, 90, 0, 2},         {1, 90.1f, 50.1f, 0, 0, 2}, {1, 90, 50, 0, 0, 1},
        {1, 0, 0, 50.1f, 0, 2},      {1, 0, 0, 50, 0, 1},      {1, 55.1f, 15.1f, 0, 0, 1},
        {1, 55, 15, 0, 0, 0},        {1, 0, 0, 15.1f, 0, 1},   {1, 0, 0, 15, 0, 0},
        {1, 0, 0, 0, 95.1f, 3},      {1, 0, 0, 0, 80.1f, 2},   {1, 0, 0, 0, 20.1f, 1},
        // Wire and cable: no difference rules.
        {2, 75.1f, 35.1f, 99, 0, 3}, {2, 75, 35, 0, 0, 2},     {2, 70.1f, 30.1f, 0, 0, 2},
        {2, 70, 30, 0, 0, 1},        {2, 65.1f, 25.1f, 0, 0, 1}, {2, 65, 25, 0, 0, 0},
        {2, 66, 20, 0, 10, 0},       {2, 66, 20, 0, 25, 1},    {2, 0, 0, 0, 95.1f, 3},
        {2, 0, 0, 0, 80.1f, 2},
        // Fuse.
        {3, 110.1f, 60.1f, 0, 0, 3}, {3, 110, 60, 0, 0, 2},    {3, 80.1f, 30.1f, 0, 0, 2},
        {3, 80, 30, 0, 0, 1},        {3, 50.1f, 10.1f, 0, 0, 1}, {3, 50, 10, 0, 0, 0},
        {3, 51, 9, 0, 0, 0},         {3, 0, 0, 0, 95.1f, 3},   {3, 0, 0, 0, 80.1f, 2},
        {3, 0, 0, 0, 20.1f, 1},      {3, 0, 0, 99, 0, 0},
        // Motors: T1 and rise only.
        {4, 80.1f, 30.1f, 0, 0, 3},  {4, 80, 30, 0, 0, 2},     {4, 75.1f, 25.1f, 0, 0, 2},
        {4, 75, 25, 0, 0, 1},        {4, 70.1f, 20.1f, 0, 0, 1}, {4, 70, 20, 0, 0, 0},
        {4, 72, 15, 0, 0, 0},        {4, 72, 21, 0, 0, 1},     {4, 0, 0, 99, 99, 0},
        {5, 90.1f, 40.1f, 0, 0, 3},  {5, 90, 40, 0, 0, 2},     {5, 85.1f, 35.1f, 0, 0, 2},
        {5, 80.1f, 30.1f, 0, 0, 1},  {5, 80, 30, 0, 0, 0},
        {6, 95.1f, 45.1f, 0, 0, 3},  {6, 95, 45, 0, 0, 2},     {6, 90.1f, 40.1f, 0, 0, 2},
        {6, 85.1f, 35.1f, 0, 0, 1},  {6, 85, 35, 0, 0, 0},
        {7, 120.1f, 70.1f, 0, 0, 3}, {7, 120, 70, 0, 0, 2},    {7, 115.1f, 65.1f, 0, 0, 2},
        {7, 110.1f, 60.1f, 0, 0, 1}, {7, 110, 60, 0, 0, 0},
        {8, 140.1f, 90.1f, 0, 0, 3}, {8, 140, 90, 0, 0, 2},    {8, 135.1f, 85.1f, 0, 0, 2},
        {8, 130.1f, 80.1f, 0, 0, 1}, {8, 130, 80, 0, 0, 0},
        // Unknown targets.
        {9, 500, 500, 500, 500, 0},  {-1, 500, 500, 500, 500, 0},
    };
    // All inputs are printed on failure, as the cases have no names and share one check.
    for (const auto &c : cases)
        EXPECT_EQ(ReportJudgment::severity(c.target, q(c.t1, c.rise, c.diff, c.delta)), c.severity)
            << "target " << c.target << " T1 " << c.t1 << " rise " << c.rise << " diff " << c.diff << " delta "
            << c.delta;
}

TEST(ReportJudgment, QuantitiesAndWorkedExamples)
{
    // 60 and 40 degrees at 25: T1 60, rise 35, diff 20, delta about 57: a general flaw.
    const ReportJudgment::Quantities a = ReportJudgment::quantities({60.0f, 40.0f}, 25.0f);
    // The rise is the hot spot less the ambient temperature, 60 - 25. The diff is taken between
    // the two readings, 60 - 40.
    EXPECT_FLOAT_EQ(a.rise, 35.0f);
    EXPECT_FLOAT_EQ(a.diff, 20.0f);
    // Delta is diff over rise in percent: 20 / 35 x 100.
    EXPECT_NEAR(a.delta, 57.14, 0.01);
    // Every rule for joints agrees on level 1: T1 60 and rise 35 pass 50 and 10 but not 80 and 40,
    // diff 20 lies between 10 and 30, and delta 57.14 lies between 20 and 80.
    EXPECT_EQ(ReportJudgment::severity(0, a), 1);
    EXPECT_EQ(ReportJudgment::faultPresentText(1), text("RRPORT_ATTRIBUTES_HAVE_BAD"));
    EXPECT_EQ(ReportJudgment::severityText(1), text("INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW"));
    EXPECT_EQ(ReportJudgment::faultPresentText(0), text("INTELLIGENT_ANALYSIS_FAULT_NOTHING"));
    EXPECT_EQ(ReportJudgment::severityText(0), text("INTELLIGENT_ANALYSIS_FAULT_NORMAL"));
    EXPECT_EQ(ReportJudgment::severityText(2), text("INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID"));
    EXPECT_EQ(ReportJudgment::severityText(3), text("INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH"));
    // A stored ambient of 0 is 0 degrees; only an absent one is 23.
    EXPECT_FLOAT_EQ(ReportJudgment::ambientTemperature(true, 0), 0.0f);
    // The stored value is in tenths of a degree, so -50 is -5.0.
    EXPECT_FLOAT_EQ(ReportJudgment::ambientTemperature(true, -50), -5.0f);
    // Without the flag the stored 250 is ignored, not read as 25 degrees.
    EXPECT_FLOAT_EQ(ReportJudgment::ambientTemperature(false, 250), 23.0f);
    EXPECT_FLOAT_EQ(ReportJudgment::quantities({60.0f, 40.0f}, 23.0f).rise, 37.0f);
    // No rise: the relative difference rules are skipped, nothing divides by zero.
    const ReportJudgment::Quantities flat = ReportJudgment::quantities({25.0f, 25.0f}, 25.0f);
    // The rise is 25 - 25 = 0, so delta has no value, and the flag tells severity to leave its
    // rules out.
    EXPECT_FALSE(flat.hasDelta);
    EXPECT_EQ(ReportJudgment::severity(0, flat), 0);
    const ReportJudgment::Quantities cold = ReportJudgment::quantities({20.0f, 5.0f}, 25.0f);
    // A negative rise, 20 - 25 = -5, counts as no rise too.
    EXPECT_FALSE(cold.hasDelta);
    EXPECT_EQ(ReportJudgment::severity(0, cold), 1); // the difference of 15 alone
    // Wire and cable have no difference rule, so the 15 degrees that make a flaw for a joint have
    // no effect here.
    EXPECT_EQ(ReportJudgment::severity(2, cold), 0);
}

TEST(ReportTableContents, JudgmentTablesFromAPicture)
{
    FixtureFolder folder;
    // A flat 40-degree scene with a 60-degree spot, ambient 25 (the writer stores the reflected value).
    const QString path = folder.make("IRI_0025.jpg", {"--size", "80x60", "--scene", "hotspot", "--low", "40", "--high",
                                                      "40", "--hot", "60", "--reflected", "250", "--object",
                                                      "1:A:40,30", "--object", "1:B:2,2"});
    ASSERT_FALSE(path.isEmpty());
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}});
    TableOnPage surface(path, ReportSurfaceTemperature, 2, 6);
    // Hot spot, normal reading, difference, rise, whether there is a flaw, and its severity. This
    // replaces the cells the constructor laid out.
    surface.fields({1014, 1015, 1016, 1017, 1018, 1019});
    // Device part 0 is target 0 of the judgment, the joint, so 60 and 40 degrees at 25 repeat the
    // worked example above.
    surface.table->setCheckDevicePart(0);
    surface.table->updateRelatedContents();
    EXPECT_EQ(surface.value(1014), celsius("60"));
    EXPECT_EQ(surface.value(1015), celsius("40"));
    EXPECT_EQ(surface.value(1016), celsius("20"));
    EXPECT_EQ(surface.value(1017), celsius("35"));
    EXPECT_EQ(surface.value(1018), text("RRPORT_ATTRIBUTES_HAVE_BAD"));
    EXPECT_EQ(surface.value(1019), text("INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW"));
    {
        // Differences in Fahrenheit: 20 K is 36 degrees Fahrenheit, not 68.
        ScopedSettings fahrenheit({{"temperature_unit", 2}});
        surface.table->updateRelatedContents();
        EXPECT_EQ(surface.value(1016), QStringLiteral("36") + text("PUBLIC_TEMP_UNIT_FAHRENHEIT"));
        EXPECT_EQ(surface.value(1017), QStringLiteral("63") + text("PUBLIC_TEMP_UNIT_FAHRENHEIT"));
        // A reading is shifted as well as scaled, 60 x 1.8 + 32, unlike the two differences above:
        // 20 x 1.8 is 36 and 35 x 1.8 is 63.
        EXPECT_EQ(surface.value(1014), QStringLiteral("140") + text("PUBLIC_TEMP_UNIT_FAHRENHEIT"));
    }
    // Motor of class A: 60 degrees is not above 70: normal.
    surface.table->setCheckDevicePart(4);
    // The new part takes effect only with this update. The rise of 35 is above even the highest
    // motor limit of 30, so the normal result shows that T1 has to pass its limit as well.
    surface.table->updateRelatedContents();
    EXPECT_EQ(surface.value(1018), text("INTELLIGENT_ANALYSIS_FAULT_NOTHING"));
    EXPECT_EQ(surface.value(1019), text("INTELLIGENT_ANALYSIS_FAULT_NORMAL"));

    TableOnPage comprehensive(path, ReportComprehensive, 1, 4);
    comprehensive.fields({1018, 1019});
    // No device part is set here, so the result rests on the default of a new table.
    comprehensive.table->updateRelatedContents();
    EXPECT_EQ(comprehensive.value(1019), text("INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW"));

    // Relative temperature: 50 and 40 at an ambient of 20: A-phase, B-phase, no C-phase, 33.33%.
    const QString phases = folder.make("IRI_0026.jpg", {"--size", "80x60", "--low", "40", "--high", "40", "--hot",
                                                        "50", "--reflected", "200", "--object", "1:A:40,30",
                                                        "--object", "1:B:2,2"});
    TableOnPage relative(phases, ReportRelativeTemperature, 2, 6);
    // The three phases, the relative difference, then flaw and severity. Objects fill the phases
    // in their order, so with two objects the third phase stays empty.
    relative.fields({1020, 1021, 1022, 1023, 1018, 1019});
    relative.table->updateRelatedContents();
    EXPECT_EQ(relative.at(0, 3), text("REPORT_ATTRIBUTES_RELATIVE_DIFF"));
    EXPECT_EQ(relative.value(1020), celsius("50"));
    EXPECT_EQ(relative.value(1021), celsius("40"));
    EXPECT_EQ(relative.value(1022), QString());
    // Two decimals and a percent sign; the picture reads back within 0.1 degree.
    const QString percent = relative.value(1023);
    // The form is checked first, because the next line cuts off the last character as the percent
    // sign.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d%$")).match(percent).hasMatch()) << percent.toStdString();
    // (50 - 40) / (50 - 20) is 33.33%. With 0.1 degree of error on both readings it becomes 10.2 /
    // 30.1 = 33.89%, which the tolerance of 0.8 still covers.
    EXPECT_NEAR(percent.chopped(1).toDouble(), 33.33, 0.8);

    // Identification: emissivity, ambient and the file name while the file exists.
    TableOnPage detect(phases, ReportDetectThermal, 2, 4);
    detect.table->updateRelatedContents();
    EXPECT_EQ(detect.value(8), QStringLiteral("0.95"));
    // The ambient value comes from the reflected temperature: 200 tenths.
    EXPECT_EQ(detect.value(1025), celsius("20"));
    EXPECT_EQ(detect.value(1026), QStringLiteral("IRI_0026.jpg"));
    EXPECT_EQ(detect.value(1024), QString());
    ASSERT_TRUE(QFile::remove(phases));
    // The file is gone by now. The marker shows that the update then leaves the cells as they were
    // instead of emptying them.
    detect.table->setCellText(1, 1, QStringLiteral("kept"));
    detect.table->updateRelatedContents();
    EXPECT_EQ(detect.at(1, 1), QStringLiteral("kept"));
}

TEST(ReportTableContents, TemperatureRiseTable)
{
    FixtureFolder folder;
    const QString path = folder.make("IRI_0029.jpg", {"--size", "80x60", "--object", "1:Left:0,5", "--object",
                                                      "1:Hot:40,30", "--object", "1:Right:79,5", "--object",
                                                      "1:Corner:0,59"});
    ASSERT_FALSE(path.isEmpty());
    ScopedSettings settings({{"temperature_unit", 0}, {"precision_level", 0}});
    // The first column holds the headings and the last the difference, so five columns leave room
    // for three of the four objects.
    TableOnPage five(path, ReportTemperatureRise, 2, 5);
    five.table->updateRelatedContents();
    EXPECT_EQ(five.at(0, 0), text("REPORT_ATTRIBUTES_MEASUREMENT_OBJECT"));
    EXPECT_EQ(five.at(1, 0), text("REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE"));
    EXPECT_EQ(five.at(0, 1), QStringLiteral("Left"));
    EXPECT_EQ(five.at(0, 3), QStringLiteral("Right"));
    EXPECT_EQ(five.at(1, 2), celsius("65"));
    EXPECT_EQ(five.at(0, 4), text("REPORT_ATTRIBUTES_TEMPERATURE_DIFF"));
    EXPECT_EQ(five.at(1, 4), celsius("45")); // 65 - 20; the fourth object is not shown

    // With two columns no object column is left between heading and difference, and the difference
    // is shown as 0 with its unit, not as an empty cell.
    TableOnPage two(path, ReportTemperatureRise, 2, 2);
    two.table->updateRelatedContents();
    EXPECT_EQ(two.at(0, 0), text("REPORT_ATTRIBUTES_MEASUREMENT_OBJECT"));
    EXPECT_EQ(two.at(0, 1), text("REPORT_ATTRIBUTES_TEMPERATURE_DIFF"));
    EXPECT_EQ(two.at(1, 1), celsius("0"));
}

TEST(ReportTableContents, NothingWithoutARelatedPicture)
{
    FixtureFolder folder;
    const QString path = folder.make("IRI_0030.jpg", {"--size", "80x60"});
    TableOnPage t(path, ReportImageArguments, 3, 2);
    t.table->setCellText(0, 1, QStringLiteral("kept"));
    // The picture is still on the page, but the table now refers to an id that no element has, so
    // the update must not touch the marked cell.
    t.table->setRelatedKeyElementId(QStringLiteral("no-such-element"));
    t.table->updateRelatedContents();
    EXPECT_EQ(t.at(0, 1), QStringLiteral("kept"));
    ReportElementTable free;
    // There is nothing to compare: the test passes if the call returns without a crash.
    free.updateRelatedContents(); // no page: nothing
}

} // namespace
