/*
 * Keeps a report table as a stored grid of cells, of which the first m_rows by m_columns are
 * visible. resizeTable() grows the grid but never shrinks it; cells that fall out of view are
 * blanked and kept for later growth. cellAt() is the gate to the visible part, and the text and
 * type setters and the JSON code go through it, so a saved table holds visible cells only.
 * Built-in labels and titles come from translation ids and can be renewed after a language change;
 * typed texts are told apart by a lookup in the loaded catalogues.
 */
#include "ReportDocument/reportelementtable.h"

#include "Common/Core/jsonnumbers.h"
#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtext.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct FieldLabel
{
    int field;
    const char *id;
};

// Maps a field code to its translation id. Codes may share an id, as 7 and 1004 do, but no code
// occurs twice, so the first match is the only one. 1011 to 1013 have no entry and thus no label.
const FieldLabel kFieldLabels[] = {
    {1, "SETTING_PAGE_REPORT_PIC_FILE_NAME"},
    {2, "SETTING_PAGE_REPORT_REPORT_DATE"},
    {3, "SETTING_PAGE_REPORT_REPORT_TIME"},
    {4, "SETTING_PAGE_REPORT_PIC_DATE"},
    {5, "SETTING_PAGE_REPORT_PIC_TIME"},
    {6, "SETTING_PAGE_REPORT_PIC_DEVTYPE"},
    {7, "SETTING_PAGE_REPORT_DISTANCE"},
    {8, "SETTING_PAGE_REPORT_EMISS"},
    {9, "INFRARED_PARAM_RELATIVE_HUMIDITY"},
    {10, "IMAGE_ANALYSE_SHOW_HIGH"},
    {11, "IMAGE_ANALYSE_SHOW_LOW"},
    {12, "IMAGE_ANALYSE_SHOW_AVERAGE"},
    {13, "SETTING_PAGE_REPORT_PIC_GPS"},
    {14, "INFRARED_PARAM_REFLECT_TEMPER"},
    {15, "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"},
    {16, "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"},
    {1001, "IMAGE_ANALYSE_SHOW_HIGH"},
    {1002, "IMAGE_ANALYSE_SHOW_LOW"},
    {1003, "IMAGE_ANALYSE_SHOW_AVERAGE"},
    {1004, "SETTING_PAGE_REPORT_DISTANCE"},
    {1005, "SETTING_PAGE_REPORT_EMISS"},
    {1006, "INFRARED_PARAM_RELATIVE_HUMIDITY"},
    {1007, "INFRARED_PARAM_REFLECT_TEMPER"},
    {1008, "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"},
    {1009, "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"},
    {1010, "REPORT_TABLE_TITLE_OBJECT"},
    {1014, "REPORT_ATTRIBUTES_ABNORMAL_PHASE"},
    {1015, "REPORT_ATTRIBUTES_NORMAL_PHASE"},
    {1016, "REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF"},
    {1017, "REPORT_ATTRIBUTES_ABS_TEMPERATURE"},
    {1018, "REPORT_ATTRIBUTES_IS_BAD"},
    {1019, "REPORT_ATTRIBUTES_BAD_SEVERITY"},
    {1020, "REPORT_ATTRIBUTES_A_PHASE"},
    {1021, "REPORT_ATTRIBUTES_B_PHASE"},
    {1022, "REPORT_ATTRIBUTES_C_PHASE"},
    {1023, "REPORT_ATTRIBUTES_RELATIVE_DIFF"},
    {1024, "REPORT_ATTRIBUTES_MEASUREMENT_NAME"},
    {1025, "REPORT_ATTRIBUTES_ENV_TEMPERATURE"},
    {1026, "REPORT_ATTRIBUTES_THERMAL_NUMBER"},
    {1027, "REPORT_ATTRIBUTES_MEASUREMENT_OBJECT"},
    {1028, "REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE"},
    {1029, "REPORT_ATTRIBUTES_TEMPERATURE_DIFF"},
};

// Never null: a free table and any code not listed get the general title. Object data and
// temperature rise share one title, so a title does not identify the type.
const char *titleId(int code)
{
    switch (code) {
    case ReportImageArguments:
        return "REPORT_TABLE_TITLE_PARAM";
    case ReportObjectData:
    case ReportTemperatureRise:
        return "REPORT_TABLE_TITLE_OBJECT";
    case ReportNotes:
        return "REPORT_TABLE_TITLE_NOTES";
    case ReportObjectCompare:
        return "REPORT_TABLE_TITLE_COMPARE";
    case ReportSurfaceTemperature:
        return "REPORT_TABLE_TITLE_SURFACE";
    case ReportRelativeTemperature:
        return "REPORT_TABLE_TITLE_RELATIVE";
    case ReportDetectThermal:
        return "REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL";
    case ReportComprehensive:
        return "REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE";
    default:
        return "REPORT_TABLE_TITLE_NORMAL";
    }
}

// Whether text is the text of id in one of the program's languages (or the id itself).
bool isCatalogueText(const char *id, const QString &text)
{
    // The catalogues the translator loads, read once.
    static const std::vector<std::shared_ptr<QTranslator>> catalogues = [] {
        // Runs on the first call only, as the initialiser of a function static; a file that fails
        // to load is skipped. Shared pointers are used because a QTranslator cannot be copied.
        std::vector<std::shared_ptr<QTranslator>> all;
        const QString folder = QStringLiteral(":/language/");
        for (const QString &file : QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto catalogue = std::make_shared<QTranslator>();
            if (catalogue->load(file, folder))
                all.push_back(catalogue);
        }
        return all;
    }();
    if (text == QLatin1String(id) || text == Translator::getText(id))
        return true;
    for (const std::shared_ptr<QTranslator> &catalogue : catalogues) {
        if (catalogue->translate("QObject", id) == text)
            return true;
    }
    return false;
}

} // namespace

// ---- cell ---------------------------------------------------------------------------------

ReportElementTableCell::ReportElementTableCell(ReportElementTable *owner)
    : ReportElementBase(ReportTableCell), m_owner(owner)
{
}

ReportElementTableCell::~ReportElementTableCell() = default;

// The font always comes from the table while there is one; the cell's own setup, kept by the base
// class, shows only without an owner.
ReportFontSetup ReportElementTableCell::fontSetup() const
{
    return m_owner ? m_owner->fontSetup() : ReportElementBase::fontSetup();
}

void ReportElementTableCell::setType(int type, int field)
{
    m_type = type;
    m_field = field;
}

void ReportElementTableCell::setPosition(int row, int column)
{
    m_row = row;
    m_column = column;
}

void ReportElementTableCell::reset()
{
    m_type = FreeCell;
    m_field = 0;
    m_text.clear();
}

QString ReportElementTableCell::fieldLabel(int field)
{
    for (const FieldLabel &f : kFieldLabels) {
        if (f.field == field)
            return Translator::getText(f.id);
    }
    return QString();
}

// Tells a label the program wrote from one the user typed. A typed text that equals the built-in
// words of some language counts as built-in and follows the language.
bool ReportElementTableCell::isBuiltInLabel(int field, const QString &text)
{
    for (const FieldLabel &f : kFieldLabels) {
        if (f.field == field)
            return isCatalogueText(f.id, text);
    }
    return false;
}

// Writes only what differs from the defaults, and no geometry: a left-aligned free cell without
// field, own font or text becomes an empty object.
QJsonObject ReportElementTableCell::serialize(int mode) const
{
    QJsonObject json;
    if (alignment() != AlignLeft)
        json.insert(QLatin1String("alignment"), alignment());
    // Asks the base class, because the cell's override would return the table's font.
    if (hasOwnFontSetup())
        json.insert(QLatin1String("font_setup"), ReportBuilder::fontSetupToJson(ReportElementBase::fontSetup()));
    if (m_type != FreeCell)
        json.insert(QLatin1String("type"), m_type);
    if (m_field != 0)
        json.insert(QLatin1String("field"), m_field);
    if (mode == FullContents && !m_text.isEmpty())
        json.insert(QLatin1String("cell_text"), m_text);
    return json;
}

void ReportElementTableCell::deserialize(const QJsonObject &json)
{
    setAlignment(JsonNumbers::wholeInt32(json.value(QLatin1String("alignment"))));
    readFontSetup(json);
    m_text = json.value(QLatin1String("cell_text")).toString();
    m_type = JsonNumbers::wholeInt32(json.value(QLatin1String("type")));
    m_field = JsonNumbers::wholeInt32(json.value(QLatin1String("field")));
    // A file saved without cell texts gets its labels here: type 1 with field 8 is filled in the
    // current language. A label saved with a text keeps that text.
    if (m_type == LabelCell && m_text.isEmpty())
        m_text = fieldLabel(m_field);
}

// ---- table --------------------------------------------------------------------------------

ReportElementTable::ReportElementTable() : ReportElementBase(ReportTable), m_title(new ReportElementTextSegment) {}

// Cells and title belong to the table. Hidden cells are in m_cells too, so they go as well.
ReportElementTable::~ReportElementTable()
{
    for (const QList<ReportElementTableCell *> &row : qAsConst(m_cells))
        qDeleteAll(row);
    delete m_title;
}

// Changes the code only; the cells stay as they are, so updateTableLayout() has to follow to get
// the new type's cells.
bool ReportElementTable::setTableType(int code)
{
    if (!ReportBuilder::isTableElement(code))
        return false;
    m_elementType = code;
    return true;
}

// Type and field survive, so a hidden label cell can still take its label in updateLanguage().
void ReportElementTable::blankCell(ReportElementTableCell *cell)
{
    cell->setText(QString());
    cell->setFontSetup(fontSetup());
}

// Sizes of zero or less are ignored. Example: a 4 x 3 table set to 2 x 3 blanks rows 2 and 3 but
// keeps them stored; set to 5 x 4 next, it shows those rows again, appends row 4 with three cells
// and then widens all five rows to four.
void ReportElementTable::resizeTable(int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return;
    if (m_cells.size() < rows) {
        const int width = m_cells.isEmpty() ? 0 : m_cells.first().size();
        while (m_cells.size() < rows) {
            QList<ReportElementTableCell *> row;
            for (int j = 0; j < width; ++j) {
                auto *cell = new ReportElementTableCell(this);
                cell->setPosition(m_cells.size(), j);
                row.append(cell);
            }
            m_cells.append(row);
        }
    } else {
        // Bounded by the former m_rows, as rows past it were out of view before. Hence m_rows may
        // change only after this loop, and m_columns only after the one below.
        for (int i = rows; i < m_rows && i < m_cells.size(); ++i) {
            for (ReportElementTableCell *cell : qAsConst(m_cells[i]))
                blankCell(cell);
        }
    }
    m_rows = rows;

    // Runs over all stored rows, hidden ones included, so that each has at least the wanted number
    // of cells and cellAt() can index without a further check.
    for (int i = 0; i < m_cells.size(); ++i) {
        QList<ReportElementTableCell *> &row = m_cells[i];
        if (row.size() < columns) {
            while (row.size() < columns) {
                auto *cell = new ReportElementTableCell(this);
                cell->setPosition(i, row.size());
                row.append(cell);
            }
        } else {
            for (int j = columns; j < m_columns && j < row.size(); ++j)
                blankCell(row[j]);
        }
    }
    m_columns = columns;
}

// Null outside the visible part, even where a hidden cell is stored; the setters below then do
// nothing.
ReportElementTableCell *ReportElementTable::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return nullptr;
    return m_cells.at(row).at(column);
}

void ReportElementTable::setCellText(int row, int column, const QString &text)
{
    if (ReportElementTableCell *cell = cellAt(row, column))
        cell->setText(text);
}

void ReportElementTable::setCellType(int row, int column, int type, int field)
{
    if (ReportElementTableCell *cell = cellAt(row, column))
        cell->setType(type, field);
}

// An empty title means the built-in one, looked up anew at each call, so it follows the language
// without being stored.
QString ReportElementTable::tableTitle() const
{
    if (m_title && !m_title->text().isEmpty())
        return m_title->text();
    return defaultTableTitle(elementType());
}

void ReportElementTable::setTableTitle(const QString &text)
{
    if (!m_title)
        m_title = new ReportElementTextSegment;
    m_title->setText(text);
}

QString ReportElementTable::defaultTableTitle(int code)
{
    return Translator::getText(titleId(code));
}

void ReportElementTable::setCompareTemperatures(bool max, bool min, bool avg)
{
    m_compareMax = max;
    m_compareMin = min;
    m_compareAvg = avg;
}

void ReportElementTable::setComparedObjects(const QList<qint64> &objects)
{
    m_comparedObjects = objects;
    std::sort(m_comparedObjects.begin(), m_comparedObjects.end());
}

// Sets the height on hidden cells of the row too, so they already have it when a column is shown
// again. Only the size changes; x and y stay.
void ReportElementTable::setRowHeight(int row, double height)
{
    if (row < 0 || row >= m_rows || row >= m_cells.size())
        return;
    for (ReportElementTableCell *cell : qAsConst(m_cells[row])) {
        const QRectF r = cell->geometry();
        cell->setGeometry(QRectF(r.x(), r.y(), r.width(), height));
    }
}

void ReportElementTable::setColumnWidth(int column, double width)
{
    if (column < 0 || column >= m_columns)
        return;
    for (const QList<ReportElementTableCell *> &row : qAsConst(m_cells)) {
        if (column < row.size()) {
            ReportElementTableCell *cell = row.at(column);
            const QRectF r = cell->geometry();
            cell->setGeometry(QRectF(r.x(), r.y(), width, r.height()));
        }
    }
}

// Shares the rectangle out evenly, replacing heights and widths set one by one before: a height of
// 120 with 4 rows gives 30 each. With no rows or columns the loops do not run, so nothing is
// divided by zero.
void ReportElementTable::setGeometry(const QRectF &rect)
{
    ReportElementBase::setGeometry(rect);
    for (int i = 0; i < m_rows; ++i)
        setRowHeight(i, rect.height() / m_rows);
    for (int j = 0; j < m_columns; ++j)
        setColumnWidth(j, rect.width() / m_columns);
}

// Image parameters and object data lose the texts of their value cells and keep the labels.
// Comparison and temperature rise keep just row 0, whatever the cell type. Other types are left
// untouched.
void ReportElementTable::clearRelatedContents()
{
    const int type = elementType();
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            ReportElementTableCell *cell = cellAt(i, j);
            if (type == ReportImageArguments || type == ReportObjectData) {
                if (cell->cellType() == ReportElementTableCell::ValueCell)
                    cell->setText(QString());
            } else if (type == ReportObjectCompare || type == ReportTemperatureRise) {
                if (i >= 1)
                    cell->setText(QString());
            }
        }
    }
}

QJsonObject ReportElementTable::serialize(int mode) const
{
    QJsonObject json = ReportElementBase::serialize(mode);
    json.insert(QLatin1String("rows"), m_rows);
    json.insert(QLatin1String("columns"), m_columns);
    if (m_title)
        json.insert(QLatin1String("table_title"), m_title->serialize(mode));
    // A template keeps the texts of its free tables.
    const int cellMode = (elementType() == ReportTable && mode == TemplateContents) ? FullContents : mode;
    QJsonArray rows;
    for (int i = 0; i < m_rows; ++i) {
        QJsonArray row;
        for (int j = 0; j < m_columns; ++j)
            row.append(cellAt(i, j)->serialize(cellMode));
        rows.append(row);
    }
    json.insert(QLatin1String("table_cells"), rows);
    if (elementType() == ReportObjectCompare) {
        json.insert(QLatin1String("compare_max_temp"), m_compareMax);
        json.insert(QLatin1String("compare_min_temp"), m_compareMin);
        json.insert(QLatin1String("compare_avg_temp"), m_compareAvg);
        if (mode == FullContents) {
            QJsonArray objects;
            for (qint64 index : m_comparedObjects)
                objects.append(double(index));
            json.insert(QLatin1String("compared_objects"), objects);
        }
    }
    json.insert(QLatin1String("checkDevicePart"), m_checkDevicePart);
    return json;
}

void ReportElementTable::deserialize(const QJsonObject &json)
{
    ReportElementBase::deserialize(json);
    // Clamped to what the table panel offers, so a crafted file cannot ask for millions of cells.
    const int rows = JsonNumbers::wholeInt32(json.value(QLatin1String("rows")));
    const int columns = JsonNumbers::wholeInt32(json.value(QLatin1String("columns")));
    // A declared 500 x 3 becomes 32 x 3. When either size is not positive, the present grid size
    // stays.
    if (rows > 0 && columns > 0)
        resizeTable(std::min(rows, kMaxRows), std::min(columns, kMaxColumns));

    const QJsonValue title = json.value(QLatin1String("table_title"));
    if (!title.isUndefined()) {
        if (!m_title)
            m_title = new ReportElementTextSegment;
        m_title->deserialize(title.toObject());
    } else {
        // Without a stored title there is no segment at all, so users of m_title must test for
        // null; tableTitle() then falls back to the type's title.
        delete m_title;
        m_title = nullptr;
    }

    const QJsonArray cells = json.value(QLatin1String("table_cells")).toArray();
    if (cells.size() != m_rows)
        qWarning() << "table rows not match" << m_rows << cells.size();
    // Reads the overlap only: with 4 rows declared and 3 in the array, row 3 keeps its state. The
    // grid size comes from the declared numbers, not from the array.
    for (int i = 0; i < std::min(m_rows, int(cells.size())); ++i) {
        const QJsonArray row = cells.at(i).toArray();
        if (row.size() != m_columns)
            qWarning() << "table columns not match" << m_columns << row.size();
        for (int j = 0; j < std::min(m_columns, int(row.size())); ++j)
            cellAt(i, j)->deserialize(row.at(j).toObject());
    }

    if (elementType() == ReportObjectCompare) {
        m_compareMax = json.value(QLatin1String("compare_max_temp")).toBool(false);
        m_compareMin = json.value(QLatin1String("compare_min_temp")).toBool(false);
        m_compareAvg = json.value(QLatin1String("compare_avg_temp")).toBool(false);
        // serialize() writes the selection only with full contents, so reading a template leaves
        // the present selection in place and does not empty it.
        if (json.contains(QLatin1String("compared_objects"))) {
            m_comparedObjects.clear();
            for (const QJsonValue &v : json.value(QLatin1String("compared_objects")).toArray())
                m_comparedObjects.append(JsonNumbers::wholeInt32(v));
        }
    }
    m_checkDevicePart = JsonNumbers::wholeInt32(json.value(QLatin1String("checkDevicePart")));
}

void ReportElementTable::updateLanguage()
{
    // The stored grid, visible or not: a hidden row shows again in the language of its time.
    bool changed = false;
    QList<QPair<ReportElementTableCell *, QString>> typed;
    for (const QList<ReportElementTableCell *> &row : m_cells) {
        for (ReportElementTableCell *cell : row) {
            if (!cell || cell->cellType() != ReportElementTableCell::LabelCell)
                continue;
            const QString label = ReportElementTableCell::fieldLabel(cell->field());
            // An empty label cell counts as built-in. For field 7, a text found under its id in
            // any catalogue gives way to the current label.
            if (cell->text().isEmpty() || ReportElementTableCell::isBuiltInLabel(cell->field(), cell->text())) {
                // A composed label (no single text) is left to the related contents.
                if (!label.isEmpty() && cell->text() != label) {
                    cell->setText(label);
                    changed = true;
                }
            } else {
                // The refill below may write label cells as well, so typed texts are saved here
                // and put back at the end. The pointers outlast a resize, since resizeTable()
                // never deletes a cell.
                typed.append({cell, cell->text()});
            }
        }
    }
    // A title kept as the built-in one of its type follows the language as an empty one does.
    if (m_title && !m_title->text().isEmpty() && m_title->text() != defaultTableTitle(elementType())
        && isCatalogueText(titleId(elementType()), m_title->text())) {
        // Emptied, not replaced: tableTitle() then supplies the type's title in whatever language
        // is current.
        m_title->setText(QString());
        changed = true;
    }
    // The related contents carry translated texts too; the same language leaves them alone.
    if (!changed)
        return;
    updateRelatedContents();
    for (const auto &entry : typed)
        entry.first->setText(entry.second);
}
