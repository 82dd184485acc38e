// The table element: the stored grid under resizing, every type's layout under
// chosen report settings, the cell and table JSON per mode, the compare
// options, titles in the current language, and sizes read from a file.

#include "reporttestsupport.h"

#include "Common/Core/translator.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementtable.h"

#include <QJsonArray>

#include <map>

namespace {

// These settings choose the rows of the parameter table, code 21. The key names are no guide to
// the rows: in the layout test image_embed_gps_info brings the AvgT row and action_redo_count the
// GPS row. A setting used by the layout but absent here would keep its stored value and could
// change the expected grids.
const char *const kImageKeys[] = {
    "image_embed_file_name", "image_embed_report_create_date", "image_embed_report_create_time",
    "image_embed_capture_date", "image_embed_capture_time", "image_embed_dev_type", "image_embed_humidity",
    "image_embed_emissivity", "image_embed_distance", "image_embed_high_temperature",
    "image_embed_low_temperature", "image_embed_gps_info", "action_redo_count",
    "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE",
    "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE"};
// These choose the columns of the object table, code 22, after its fixed first column. The columns
// follow the order of the settings and not the field numbers: with all of them on, field 1005 for
// emissivity stands right after 1003, ahead of 1004 for distance.
const char *const kObjectKeys[] = {
    "object_embed_high_temperature", "object_embed_low_temperature", "object_embed_average_temperature",
    "object_embed_emissivity", "object_embed_reflect_temperature", "object_embed_distance",
    "object_embed_humidity", "object_embed_Atmospheric_transmittance", "object_embed_optics_transmittance"};

// Switches the table-layout report settings: the given keys on, all others
// off; the stored values come back afterwards.
class ScopedLayoutSettings
{
public:
    // A key passed in that is in neither array is ignored without a message, so a misspelt key
    // shows up only as a wrong grid.
    explicit ScopedLayoutSettings(const QStringList &on)
    {
        for (const char *key : kImageKeys)
            set(QLatin1String(key), on.contains(QLatin1String(key)));
        for (const char *key : kObjectKeys)
            set(QLatin1String(key), on.contains(QLatin1String(key)));
    }
    ~ScopedLayoutSettings()
    {
        for (const auto &kept : m_kept)
            TableReportSetting().setSettingValue(kept.first, kept.second);
    }

private:
    void set(const QString &key, bool on)
    {
        TableReportSetting settings;
        // The old value has to be read before the next line overwrites it. If a key came up twice,
        // emplace would keep the first value, which is the one to restore.
        m_kept.emplace(key, settings.getSettingValue(key));
        EXPECT_TRUE(settings.setSettingValue(key, on ? 1 : 0));
    }
    // Keeps the values as the settings returned them, so whatever was stored goes back and not
    // just 0 or 1.
    std::map<QString, QVariant> m_kept;
};

QStringList allKeys()
{
    QStringList keys;
    for (const char *key : kImageKeys)
        keys.append(QLatin1String(key));
    for (const char *key : kObjectKeys)
        keys.append(QLatin1String(key));
    return keys;
}

// "type/field:text" of every visible cell, row by row.
QStringList grid(const ReportElementTable &table)
{
    QStringList rows;
    for (int i = 0; i < table.rowCount(); ++i) {
        QStringList cells;
        for (int j = 0; j < table.columnCount(); ++j) {
            // Not checked for null: a cell inside the visible size always exists.
            const ReportElementTableCell *c = table.cellAt(i, j);
            // The text is filled in last, so a percent sign and digit inside it are not taken for
            // a placeholder.
            cells.append(QStringLiteral("%1/%2:%3").arg(c->cellType()).arg(c->field()).arg(c->text()));
        }
        rows.append(cells.join(QLatin1String(" | ")));
    }
    return rows;
}

// The cast holds only for table codes. The caller owns the table. No layout is applied, so a test
// that needs labels calls updateTableLayout itself.
std::unique_ptr<ReportElementTable> makeTable(int code, int rows, int columns)
{
    std::unique_ptr<ReportElementTable> table(static_cast<ReportElementTable *>(ReportBuilder::createElement(code)));
    table->resizeTable(rows, columns);
    return table;
}

TEST(ReportTable, ResizeKeepsTheStoredGrid)
{
    auto table = makeTable(20, 6, 2);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j)
            table->setCellText(i, j, QStringLiteral("%1.%2").arg(i).arg(j));
    // Giving a cell a type and field drops its text: "4.1" is gone when the cell is looked at
    // again below.
    table->setCellType(4, 1, 2, 7);
    // The pointer is kept across the resizing to show that the very same cell comes back.
    ReportElementTableCell *hidden = table->cellAt(4, 1);

    // Shrinking hides rows 3 to 5 but does not destroy them: the visible count falls to 3 while
    // the stored count stays 6.
    table->resizeTable(3, 2);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->cellAt(3, 0), nullptr);
    EXPECT_EQ(table->storedRowCount(), 6);
    table->resizeTable(6, 2);
    EXPECT_EQ(table->cellAt(4, 1), hidden);
    EXPECT_TRUE(hidden->text().isEmpty());
    EXPECT_EQ(hidden->cellType(), 2);
    EXPECT_EQ(hidden->field(), 7);
    EXPECT_EQ(table->cellAt(2, 1)->text(), QStringLiteral("2.1"));

    // Columns grow in every stored row; rows grow to the stored width.
    table->resizeTable(2, 4);
    // Only two rows are visible, yet the hidden ones are widened too, so the stored grid stays
    // rectangular.
    EXPECT_EQ(table->storedColumnCount(), 4);
    // Shows three columns while four stay stored; the rows added here have to know their own
    // position and table.
    table->resizeTable(8, 3);
    EXPECT_EQ(table->storedRowCount(), 8);
    EXPECT_EQ(table->cellAt(7, 2)->row(), 7);
    EXPECT_EQ(table->cellAt(7, 2)->column(), 2);
    EXPECT_EQ(table->cellAt(7, 2)->owner(), table.get());
    EXPECT_TRUE(table->cellAt(0, 2)->text().isEmpty());

    // A size with a zero or negative part is refused as a whole: the valid 5 in the first two
    // pairs is not applied either.
    for (const QPair<int, int> &bad : {qMakePair(0, 5), qMakePair(5, 0), qMakePair(-1, 3)}) {
        table->resizeTable(bad.first, bad.second);
        EXPECT_EQ(table->rowCount(), 8);
        EXPECT_EQ(table->columnCount(), 3);
    }
    // The table shows 8 rows and 3 columns, so row 8 and column 3 are the first ones outside.
    // Column 3 is still stored from the earlier widening, yet a hidden cell is not handed out.
    for (const QPair<int, int> &outside : {qMakePair(-1, 0), qMakePair(0, -1), qMakePair(8, 0), qMakePair(0, 3)})
        EXPECT_EQ(table->cellAt(outside.first, outside.second), nullptr);
    // Writing outside the visible grid is ignored. There is nothing to compare; the calls just
    // have to return.
    table->setCellText(8, 0, QStringLiteral("outside"));
    table->setCellType(0, 3, 1, 1);
}

TEST(ReportTable, GeometrySizesTheCells)
{
    auto table = makeTable(20, 4, 5);
    // The size is shared out evenly: 120 / 4 rows = 30 and 400 / 5 columns = 80.
    table->setGeometry(QRectF(100, 100, 400, 120));
    EXPECT_DOUBLE_EQ(table->cellAt(3, 4)->geometry().height(), 30.0);
    EXPECT_DOUBLE_EQ(table->cellAt(3, 4)->geometry().width(), 80.0);
    // Row 9 and column -1 don't exist in a 4 by 5 table, so both calls must leave the sizes alone.
    table->setRowHeight(9, 5.0);
    table->setColumnWidth(-1, 5.0);
    EXPECT_DOUBLE_EQ(table->cellAt(0, 0)->geometry().height(), 30.0);
    // The cell's font is its table's.
    ReportFontSetup font;
    font.fontSize = 7;
    table->setFontSetup(font);
    EXPECT_EQ(table->cellAt(1, 1)->fontSetup().fontSize, 7);
}

// Expected labels are the English catalogue's texts.
TEST(ReportTable, LayoutByType)
{
    // Taken from the translator, since the comparison labels begin with this text and the expected
    // strings must match it whatever the catalogue holds.
    const QString delta = Translator::getText("PUBLIC_MODULE_DELTA");
    const struct
    {
        const char *what;
        int code;
        int rows;
        int columns;
        QStringList settings;
        // Given to every table, but they show in the expected grids of the comparison table only,
        // code 24.
        bool max, min, avg;
        // One string per row as grid() writes it, with type 1 for a label, 2 for a value and 0 for
        // a free cell. What doesn't fit is left out: six rows show the first six of all the
        // parameters, and a comparison with three flags in three columns has no room for the
        // average. Rows without a setting stay free.
        QStringList expected;
    } cases[] = {
        {"parameters, all settings on, 6 rows", 21, 6, 2, allKeys(), false, false, false,
         {"1/1:Name | 2/1:", "1/2:Report date | 2/2:", "1/3:Report time | 2/3:", "1/4:Shooting date | 2/4:",
          "1/5:Shooting time | 2/5:", "1/6:Device model | 2/6:"}},
        {"parameters, only the average switch", 21, 3, 3, {"image_embed_gps_info"}, false, false, false,
         {"1/12:AvgT | 2/12: | 0/0:", "0/0: | 0/0: | 0/0:", "0/0: | 0/0: | 0/0:"}},
        {"parameters, GPS by its own key", 21, 2, 2, {"action_redo_count", "image_embed_humidity"}, false, false,
         false, {"1/9:Relative humidity | 2/9:", "1/13:GPS | 2/13:"}},
        {"objects, all on, 5 columns", 22, 3, 5, allKeys(), false, false, false,
         {"1/1010:Analysis objects | 1/1001:MaxT | 1/1002:MinT | 1/1003:AvgT | 1/1005:Emissivity",
          "2/1010: | 2/1001: | 2/1002: | 2/1003: | 2/1005:", "2/1010: | 2/1001: | 2/1002: | 2/1003: | 2/1005:"}},
        {"objects, none on", 22, 2, 3, {}, false, false, false,
         {"1/1010:Analysis objects | 0/0: | 0/0:", "2/1010: | 0/0: | 0/0:"}},
        {"compare, three flags, 3 columns", 24, 2, 3, {}, true, true, true,
         {"0/0: | 1/1011:" + delta + "Tmax | 1/1012:" + delta + "Tmin", "0/0: | 0/0: | 0/0:"}},
        {"compare, average only", 24, 2, 4, {}, false, false, true,
         {"0/0: | 1/1013:" + delta + "Tavg | 0/0: | 0/0:", "0/0: | 0/0: | 0/0: | 0/0:"}},
        {"surface judgment", 25, 2, 3, {}, false, false, false,
         {"1/1014:Abnormal phase | 2/1014: | 0/1014:", "1/1015:Normal phase | 2/1015: | 0/1015:"}},
        {"relative judgment", 26, 1, 2, {}, false, false, false, {"1/1020:Phase A | 2/1020:"}},
        {"detection, narrowed to 3 columns", 27, 3, 3, {}, false, false, false,
         {"1/1024:Measurement name | 2/1024: | 1/1025:Ambient temperature",
          "1/1026:Thermal picture number | 2/1026: | 1/8:Emissivity", "0/0: | 0/0: | 0/0:"}},
        {"comprehensive", 28, 2, 4, {}, false, false, false,
         {"1/1018:Defective | 2/1018: | 1/1019:Defect severity | 2/1019:",
          "0/0: | 0/0: | 0/0: | 0/0:"}},
        {"temperature rise", 29, 2, 3, {}, false, false, false,
         {"1/1027:Measured object | 0/0: | 1/1029:Temperature difference",
          "1/1028:Measured temperature | 0/0: | 0/0:"}},
        {"notes", 23, 1, 2, {}, false, false, false, {"0/0: | 0/0:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before the layout below, which reads the settings. It ends with the round, so
        // each case starts from the stored values.
        ScopedLayoutSettings settings(c.settings);
        auto table = makeTable(c.code, c.rows, c.columns);
        // The flags are set before the layout because they decide which labels it writes.
        table->setCompareTemperatures(c.max, c.min, c.avg);
        ReportElementTable::updateTableLayout(table.get());
        EXPECT_EQ(grid(*table), c.expected);
    }

    // The object columns are kept as the table's user data.
    ScopedLayoutSettings objects({"object_embed_distance"});
    auto table = makeTable(22, 2, 3);
    ReportElementTable::updateTableLayout(table.get());
    // 1010 is the column that is always there and 1004 comes from the distance setting. The third
    // column has no setting and is missing from the list.
    EXPECT_EQ(table->userData().toList(), QVariantList({1010, 1004}));

    // Back to a free table: former labels become free empty cells, free cells keep their texts.
    table->setCellText(1, 2, QStringLiteral("typed"));
    // The new type alone does not redo the cells; the layout call after it does.
    ASSERT_TRUE(table->setTableType(20));
    ReportElementTable::updateTableLayout(table.get());
    EXPECT_EQ(grid(*table), QStringList({"0/0: | 0/0: | 0/0:", "0/0: | 0/0: | 0/0:typed"}));
    // A code the table can't take is refused, and the type stays as it was.
    EXPECT_FALSE(table->setTableType(30));
    EXPECT_EQ(table->elementType(), 20);
    // A null table must be accepted and do nothing.
    ReportElementTable::updateTableLayout(nullptr);
}

TEST(ReportTable, ClearingRelatedContents)
{
    ScopedLayoutSettings settings(allKeys());
    auto parameters = makeTable(21, 2, 2);
    ReportElementTable::updateTableLayout(parameters.get());
    parameters->setCellText(0, 1, QStringLiteral("IRI_0001.jpg"));
    // Empties the value cells, type 2, and leaves the labels.
    parameters->clearRelatedContents();
    EXPECT_EQ(grid(*parameters), QStringList({"1/1:Name | 2/1:", "1/2:Report date | 2/2:"}));

    // No layout is applied here, and this table's value cells have type 0 even with one. What is
    // cleared therefore depends on the position: the object's name in row 0 stays, the temperature
    // in row 1 goes.
    auto rise = makeTable(29, 2, 2);
    rise->setCellText(0, 1, QStringLiteral("R1"));
    rise->setCellText(1, 1, QStringLiteral("40.2"));
    rise->clearRelatedContents();
    EXPECT_EQ(rise->cellAt(0, 1)->text(), QStringLiteral("R1"));
    EXPECT_TRUE(rise->cellAt(1, 1)->text().isEmpty());
}

TEST(ReportTable, CellJsonAndTheLabelFallback)
{
    auto table = makeTable(20, 1, 1);
    ReportElementTableCell *cell = table->cellAt(0, 0);
    // Values at their defaults are left out, so an untouched cell gives an empty object.
    EXPECT_EQ(compact(cell->serialize(FullContents)), QByteArray("{}"));
    cell->setType(1, 1005);
    cell->setText(QStringLiteral("Emissivity"));
    cell->setAlignment(1);
    // The label can be found again from field 1005, so its text is written in mode 1 alone. The
    // keys are in alphabetical order because QJsonObject sorts them.
    const struct
    {
        int mode;
        const char *json;
    } cases[] = {
        {0, R"({"alignment":1,"field":1005,"type":1})"},
        {1, R"({"alignment":1,"cell_text":"Emissivity","field":1005,"type":1})"},
        {2, R"({"alignment":1,"field":1005,"type":1})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(compact(cell->serialize(c.mode)), QByteArray(c.json)) << c.mode;

    // A label, type 1, without a text of its own takes the one for its field: 1005 gives
    // "Emissivity", while 1011 has none and stays empty. A stored text goes first. Values get no
    // such text, and a type given as a string is not read as a number, so the last case is no
    // label.
    const struct
    {
        const char *json;
        const char *text;
    } reads[] = {
        {R"({"type":1,"field":1005})", "Emissivity"},
        {R"({"type":1,"field":1011})", ""},
        {R"({"type":1,"field":1010,"cell_text":"Object name"})", "Object name"},
        {R"({"type":2,"field":1005})", ""},
        {R"({"type":"1","field":1005,"cell_text":5})", ""},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.json);
        // The same cell is read again in each round, so a text left over from the round before
        // would show: the second case expects an empty text right after "Emissivity".
        cell->deserialize(parseObject(r.json));
        EXPECT_EQ(cell->text(), QString::fromUtf8(r.text));
    }
}

TEST(ReportTable, TableJsonByMode)
{
    auto free = makeTable(20, 2, 2);
    free->setElementId(QStringLiteral("t"));
    free->setCellText(0, 0, QStringLiteral("typed"));
    free->setTableTitle(QStringLiteral("Readings"));
    // A template keeps the texts of free tables.
    for (int mode : {1, 2}) {
        const QJsonObject json = free->serialize(mode);
        EXPECT_EQ(json.value("table_cells").toArray().at(0).toArray().at(0).toObject().value("cell_text").toString(),
                  QStringLiteral("typed"))
            << mode;
        EXPECT_EQ(json.value("table_title").toObject().value("text").toString(), QStringLiteral("Readings"));
    }
    EXPECT_FALSE(compact(free->serialize(0)).contains("cell_text"));
    // The comparison flags are written for comparison tables, not for a free one.
    EXPECT_FALSE(free->serialize(0).contains("compare_max_temp"));
    // The default of -1 tells a missing key from a stored 0: the key is written even when nothing
    // was checked.
    EXPECT_EQ(free->serialize(0).value("checkDevicePart").toInt(-1), 0);

    ScopedLayoutSettings settings(allKeys());
    auto parameters = makeTable(21, 3, 2);
    ReportElementTable::updateTableLayout(parameters.get());
    parameters->setCellText(0, 1, QStringLiteral("IRI_0001.jpg"));
    parameters->setCheckDevicePart(4);
    // Structure only: labels come back translated, values empty.
    std::unique_ptr<ReportElementBase> back(ReportBuilder::elementFromJson(parameters->serialize(StructureOnly)));
    auto *table = static_cast<ReportElementTable *>(back.get());
    // The structure holds no texts. The labels come from the fallback by field, and the file name
    // typed into the value cell is gone.
    EXPECT_EQ(grid(*table), QStringList({"1/1:Name | 2/1:", "1/2:Report date | 2/2:", "1/3:Report time | 2/3:"}));
    EXPECT_EQ(table->checkDevicePart(), 4);
    std::unique_ptr<ReportElementBase> full(ReportBuilder::elementFromJson(parameters->serialize(FullContents)));
    EXPECT_EQ(static_cast<ReportElementTable *>(full.get())->cellAt(0, 1)->text(), QStringLiteral("IRI_0001.jpg"));

    // A table stored without a title has none afterwards; the default title then shows.
    QJsonObject untitled = parameters->serialize(FullContents);
    untitled.remove("table_title");
    // Reads into a table that already has contents, so the missing key has to remove a title and
    // not just fail to set one.
    table->deserialize(untitled);
    EXPECT_EQ(table->titleSegment(), nullptr);
    // The default title is worked out on request and not stored: there is still no title segment.
    EXPECT_EQ(table->tableTitle(), QStringLiteral("Parameters"));
    table->setTableTitle(QStringLiteral("Mine"));
    EXPECT_EQ(table->tableTitle(), QStringLiteral("Mine"));
}

TEST(ReportTable, CompareOptions)
{
    auto compare = makeTable(24, 3, 3);
    // The setter sorts the list but keeps duplicates, so 3, 1, 3 becomes 1, 3, 3.
    compare->setComparedObjects({3, 1, 3});
    EXPECT_EQ(compare->comparedObjects(), QList<qint64>({1, 3, 3}));
    compare->setCompareTemperatures(true, false, true);
    const QJsonObject full = compare->serialize(FullContents);
    // Wrapped in an object because compact() takes an object and not an array.
    EXPECT_EQ(compact(QJsonObject{{"o", full.value("compared_objects")}}), QByteArray(R"({"o":[1,3,3]})"));
    EXPECT_TRUE(full.value("compare_max_temp").toBool());
    // The default of true makes a missing key fail here, so false must really have been written.
    EXPECT_FALSE(full.value("compare_min_temp").toBool(true));
    EXPECT_TRUE(full.value("compare_avg_temp").toBool());

    const QJsonObject templ = compare->serialize(TemplateContents);
    // A template keeps the three flags but not the objects, which belong to one report's data.
    EXPECT_FALSE(templ.contains("compared_objects"));
    auto fresh = makeTable(24, 3, 3);
    fresh->deserialize(templ);
    EXPECT_TRUE(fresh->comparedObjects().isEmpty());
    EXPECT_TRUE(fresh->compareAvgTemp());
    // Read in the stored order, not sorted.
    QJsonObject stored = full;
    stored.insert("compared_objects", QJsonArray{5, 2});
    fresh->deserialize(stored);
    EXPECT_EQ(fresh->comparedObjects(), QList<qint64>({5, 2}));
    fresh->deserialize(templ);
    // The template has no object list, and a missing key leaves the list read before as it is
    // instead of emptying it.
    EXPECT_EQ(fresh->comparedObjects(), QList<qint64>({5, 2}));
}

TEST(ReportTable, TitlesFollowTheLanguage)
{
    auto compare = makeTable(24, 2, 2);
    EXPECT_EQ(compare->tableTitle(), QStringLiteral("Comparison"));
    Translator::instance()->loadLanguage(QStringLiteral("schinese"));
    // The same table gives another title without being rebuilt, since the title is looked up at
    // each call.
    const QString chinese = compare->tableTitle();
    // The language is shared by the whole program, so English is loaded again before the checks;
    // other tests here expect English labels.
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    EXPECT_EQ(chinese, QString::fromUtf8("对比"));
    // A code without a title of its own gets the general one.
    EXPECT_EQ(ReportElementTable::defaultTableTitle(99), QStringLiteral("Table"));
    EXPECT_EQ(ReportElementTable::defaultTableTitle(29), QStringLiteral("Analysis objects"));
}

TEST(ReportTable, SizesReadFromAFileAreClamped)
{
    // Too large sizes are cut to 32 rows and 12 columns, each on its own: 40 by 3 becomes 32 by 3.
    // If either number is negative, not an integer or a string, both are dropped and the table
    // keeps its 6 by 2, so the valid 3 beside 1e300 is not used.
    const struct
    {
        const char *json;
        int rows;
        int columns;
    } cases[] = {
        {R"({"rows":1000000,"columns":1000000})", 32, 12},
        {R"({"rows":40,"columns":3})", 32, 3},
        {R"({"rows":3,"columns":1e300})", 6, 2},
        {R"({"rows":-4,"columns":3})", 6, 2},
        {R"({"rows":"7","columns":3})", 6, 2},
        {R"({"rows":32,"columns":12})", 32, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        MessageCapture capture;
        // The 6 by 2 made here is what the refused cases must still show afterwards.
        auto table = makeTable(20, 6, 2);
        table->deserialize(parseObject(c.json));
        EXPECT_EQ(table->rowCount(), c.rows);
        EXPECT_EQ(table->columnCount(), c.columns);
    }
    // Cells that disagree with the sizes load what fits and say so.
    MessageCapture capture;
    auto table = makeTable(20, 6, 2);
    // Two rows of two cells are announced, but three rows come, with one, three and no cells.
    table->deserialize(parseObject(R"({"rows":2,"columns":2,"table_cells":[[{"cell_text":"a"}],[{},{},{}],[]]})"));
    EXPECT_EQ(table->cellAt(0, 0)->text(), QStringLiteral("a"));
    QStringList warnings;
    for (const MessageCapture::Message &m : capture.messages())
        warnings.append(m.text);
    // One warning for the three rows instead of two.
    EXPECT_EQ(warnings.filter("table rows not match").size(), 1);
    // One warning each for the first row, a cell short, and the second, a cell over. The third
    // lies outside the table, so its length is not compared.
    EXPECT_EQ(warnings.filter("table columns not match").size(), 2);
}

} // namespace
