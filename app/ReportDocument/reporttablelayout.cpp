// The per-type layout of the label and value cells of a table.
#include "ReportDocument/reportelementtable.h"

#include "Common/Core/translator.h"
#include "Database/tablereportsetting.h"

#include <QVariantList>

#include <algorithm>

namespace {

// Ties a settings key to a field number. The position of an entry in its array is the order in
// which the quantity appears in the table, so moving an entry moves a row or a column.
struct Quantity
{
    const char *setting; // null: always shown
    // Goes to setType() for the label cell and the value cell alike, and selects the label text
    // through fieldLabel().
    int field;
};

// The average row follows "image_embed_gps_info" and the GPS row
// "action_redo_count": the keys the settings page stores those choices under.
const Quantity kImageQuantities[] = {
    {"image_embed_file_name", 1},
    {"image_embed_report_create_date", 2},
    {"image_embed_report_create_time", 3},
    {"image_embed_capture_date", 4},
    {"image_embed_capture_time", 5},
    {"image_embed_dev_type", 6},
    {"image_embed_humidity", 9},
    {"image_embed_emissivity", 8},
    {"image_embed_distance", 7},
    {"image_embed_high_temperature", 10},
    {"image_embed_low_temperature", 11},
    {"image_embed_gps_info", 12},
    {"action_redo_count", 13},
    {"REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 14},
    {"REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 15},
    {"REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 16},
};

// The first entry has no key, so field 1010 takes column 0 whatever the settings say, and the list
// of enabled fields is never empty for this array.
const Quantity kObjectQuantities[] = {
    {nullptr, 1010},
    {"object_embed_high_temperature", 1001},
    {"object_embed_low_temperature", 1002},
    {"object_embed_average_temperature", 1003},
    {"object_embed_emissivity", 1005},
    {"object_embed_reflect_temperature", 1007},
    {"object_embed_distance", 1004},
    {"object_embed_humidity", 1006},
    {"object_embed_Atmospheric_transmittance", 1008},
    {"object_embed_optics_transmittance", 1009},
};

// N is deduced from the array, so an entry can be added to either table without a count to
// maintain. The result keeps the array order and leaves out what is switched off.
template <size_t N>
QList<int> enabledFields(const Quantity (&quantities)[N])
{
    const TableReportSetting settings;
    QList<int> fields;
    for (const Quantity &q : quantities) {
        // A value that is not a number converts to 0 and hides the quantity. The null test comes
        // first, so no lookup is made for an entry without a key.
        if (!q.setting || settings.getSettingValue(QLatin1String(q.setting)).toInt() != 0)
            fields.append(q.field);
    }
    return fields;
}

// Accepts a null cell, so callers can pass on the result of cellAt() unchecked.
void makeLabel(ReportElementTableCell *cell, int field)
{
    if (!cell)
        return;
    cell->setType(ReportElementTableCell::LabelCell, field);
    cell->setText(ReportElementTableCell::fieldLabel(field));
}

// Empties the text but keeps the field number on the cell, so a new layout drops the value shown
// before.
void makeValue(ReportElementTableCell *cell, int field)
{
    if (!cell)
        return;
    cell->setType(ReportElementTableCell::ValueCell, field);
    cell->setText(QString());
}

// Free cells are left alone, so whatever they hold survives a new layout.
void resetUsed(ReportElementTableCell *cell)
{
    if (cell && cell->cellType() != ReportElementTableCell::FreeCell)
        cell->reset();
}

} // namespace

// Works on the table passed in and picks the layout by its element type. A type without a case
// keeps its cells as they are.
void ReportElementTable::updateTableLayout(ReportElementTable *table)
{
    if (!table)
        return;
    switch (table->elementType()) {
    // A plain table has no preset fields, so each cell that was a label or value under another
    // layout is released.
    case ReportTable:
        for (int i = 0; i < table->m_rows; ++i) {
            for (int j = 0; j < table->m_columns; ++j)
                resetUsed(table->cellAt(i, j));
        }
        break;
    case ReportImageArguments:
        table->layoutImageArguments();
        break;
    case ReportObjectData:
        table->layoutObjectData();
        break;
    case ReportObjectCompare:
        table->layoutObjectCompare();
        break;
    case ReportSurfaceTemperature:
    case ReportRelativeTemperature:
        table->layoutJudgment();
        break;
    case ReportDetectThermal:
        // Each triple is label row, label column and field. {1, 2, 8} puts the label of field 8 at
        // row 1, column 2, and its value cell in column 3.
        table->layoutPairs({{0, 0, 1024}, {0, 2, 1025}, {1, 0, 1026}, {1, 2, 8}});
        break;
    case ReportComprehensive:
        table->layoutPairs({{0, 0, 1018}, {0, 2, 1019}});
        break;
    case ReportTemperatureRise:
        table->layoutTemperatureRise();
        break;
    default:
        break;
    }
}

// Gives each enabled quantity one row, with the label in column 0 and the value in column 1. With
// 5 quantities and 8 rows, rows 0 to 4 are filled and rows 5 to 7 released; with 16 quantities and
// 10 rows, the last 6 quantities are not shown.
void ReportElementTable::layoutImageArguments()
{
    const int rows = m_rows;
    const int columns = m_columns;
    const QList<int> fields = enabledFields(kImageQuantities);
    const int n = fields.size();
    for (int i = 0; i < std::min(n, rows); ++i) {
        makeLabel(cellAt(i, 0), fields.at(i));
        makeValue(cellAt(i, 1), fields.at(i));
    }
    for (int i = n; i < rows; ++i) {
        resetUsed(cellAt(i, 0));
        resetUsed(cellAt(i, 1));
    }
    // Columns from 2 on belong to no quantity, so they are released in the filled rows too.
    for (int i = 0; i < rows; ++i) {
        for (int j = 2; j < columns; ++j)
            resetUsed(cellAt(i, j));
    }
}

// Turns the image layout on its side: one quantity per column, its label in row 0 and a value cell
// in every row below.
void ReportElementTable::layoutObjectData()
{
    const int rows = m_rows;
    const int columns = m_columns;
    const QList<int> fields = enabledFields(kObjectQuantities);
    const int n = fields.size();
    for (int i = 0; i < std::min(n, columns); ++i) {
        makeLabel(cellAt(0, i), fields.at(i));
        for (int j = 1; j < rows; ++j)
            makeValue(cellAt(j, i), fields.at(i));
    }
    for (int i = n; i < columns; ++i) {
        for (int j = 0; j < rows; ++j)
            resetUsed(cellAt(j, i));
    }
    // Stores all enabled fields, including those that found no column, so the list can be longer
    // than the table is wide.
    QVariantList stored;
    for (int field : fields)
        stored.append(field);
    setUserData(stored);
}

// Fills only the header row, from column 1 on. With maximum and average switched on and 4 columns,
// column 1 gets field 1011, column 2 gets 1013 and column 3 is reset.
void ReportElementTable::layoutObjectCompare()
{
    const int rows = m_rows;
    const int columns = m_columns;
    const QString delta = Translator::getText("PUBLIC_MODULE_DELTA");
    QList<QPair<int, QString>> entries;
    if (m_compareMax)
        entries.append({1011, QStringLiteral("%1Tmax").arg(delta, 0, QLatin1Char(' '))});
    if (m_compareMin)
        entries.append({1012, QStringLiteral("%1Tmin").arg(delta, 0, QLatin1Char(' '))});
    if (m_compareAvg)
        entries.append({1013, QStringLiteral("%1Tavg").arg(delta, 0, QLatin1Char(' '))});
    const int n = entries.size();
    // Column 0 is kept free, so only columns - 1 entries fit.
    for (int i = 0; i < std::min(n, columns - 1); ++i) {
        if (ReportElementTableCell *cell = cellAt(0, i + 1)) {
            // makeLabel() is not used here because the text is built from the translated delta
            // instead of coming from fieldLabel().
            cell->setType(ReportElementTableCell::LabelCell, entries.at(i).first);
            cell->setText(entries.at(i).second);
        }
    }
    for (int j = n + 1; j < columns; ++j) {
        if (ReportElementTableCell *cell = cellAt(0, j))
            cell->reset();
    }
    for (int i = 1; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            cellAt(i, j)->reset();
    }
    if (ReportElementTableCell *cell = cellAt(0, 0))
        cell->reset();
}

// Fills at most six rows, one field each, and leaves further rows untouched. Both element types
// end with fields 1018 and 1019 and differ in the first four.
void ReportElementTable::layoutJudgment()
{
    static const int kSurface[6] = {1014, 1015, 1016, 1017, 1018, 1019};
    static const int kRelative[6] = {1020, 1021, 1022, 1023, 1018, 1019};
    const int *fields = elementType() == ReportSurfaceTemperature ? kSurface : kRelative;
    const int rows = m_rows;
    const int columns = m_columns;
    for (int i = 0; i < std::min(6, rows); ++i) {
        for (int j = 0; j < columns; ++j) {
            if (j == 0) {
                makeLabel(cellAt(i, j), fields[i]);
            } else if (j == 1) {
                makeValue(cellAt(i, j), fields[i]);
            } else if (ReportElementTableCell *cell = cellAt(i, j)) {
                // Cells beyond the value column become free again but still carry the field number
                // of their row.
                cell->setType(ReportElementTableCell::FreeCell, fields[i]);
                cell->setText(QString());
            }
        }
    }
}

// Each inner list needs at least three numbers, since at() requires a valid index. The value cell
// is the right-hand neighbour of the label; cells not named by a pair are not touched.
void ReportElementTable::layoutPairs(const QList<QList<int>> &pairs)
{
    for (const QList<int> &p : pairs) {
        makeLabel(cellAt(p.at(0), p.at(1)), p.at(2));
        makeValue(cellAt(p.at(0), p.at(1) + 1), p.at(2));
    }
}

void ReportElementTable::layoutTemperatureRise()
{
    const int columns = m_columns;
    makeLabel(cellAt(0, 0), 1027);
    makeLabel(cellAt(1, 0), 1028);
    // In a table of one column the last column is column 0, and field 1029 would overwrite the
    // label of field 1027.
    if (columns > 1) {
        makeLabel(cellAt(0, columns - 1), 1029);
        // Only the text is cleared; the type and field of this cell stay as they were.
        if (ReportElementTableCell *cell = cellAt(1, columns - 1))
            cell->setText(QString());
    }
}
