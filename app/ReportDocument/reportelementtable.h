#pragma once

#include "ReportDocument/reportelementbase.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class ReportElementTable;
class ReportElementTextSegment;
class ReportTableFormatter;
struct IMAGE_MEASURE_PARAM;
struct IMAGE_MEASURE_TEMP_PARAM;
struct IMAGE_PARAMETERS;
struct ReportIrImageObject;

// One cell of a table: free (0), label (1) or value (2), with the field code
// of the quantity it stands for. Its font is its table's.
class ReportElementTableCell : public ReportElementBase
{
public:
    enum CellType { FreeCell = 0, LabelCell = 1, ValueCell = 2 };

    explicit ReportElementTableCell(ReportElementTable *owner);
    ~ReportElementTableCell() override;

    ReportFontSetup fontSetup() const override;
    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;

    ReportElementTable *owner() const { return m_owner; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    int cellType() const { return m_type; }
    int field() const { return m_field; }
    void setType(int type, int field);
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setPosition(int row, int column);
    // Type 0, field 0, no text.
    void reset();

    // The translated label of a field code; empty for codes without a single label.
    static QString fieldLabel(int field);
    // Whether text is the label of a field code in one of the program's languages (not typed).
    static bool isBuiltInLabel(int field, const QString &text);

private:
    ReportElementTable *m_owner;
    QString m_text;
    int m_row = -1;
    int m_column = -1;
    int m_type = FreeCell;
    int m_field = 0;
};

// A table on a page: a grid of owned cells (the stored grid may be larger than
// the visible rows x columns), a title, the compare options of the object
// difference table and the detection target of the judgment tables.
class ReportElementTable : public ReportElementBase
{
public:
    // Sizes a table read from a file may have.
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxColumns = 12;

    ReportElementTable();
    ~ReportElementTable() override;

    void setGeometry(const QRectF &rect) override;
    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;
    void clearRelatedContents() override;
    // Fills the label and value cells from the related infrared image.
    void updateRelatedContents() override;

    bool setTableType(int code);
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    void resizeTable(int rows, int columns);
    ReportElementTableCell *cellAt(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    void setCellType(int row, int column, int type, int field);
    // Stored rows and columns, visible or not.
    int storedRowCount() const { return m_cells.size(); }
    int storedColumnCount() const { return m_cells.isEmpty() ? 0 : m_cells.first().size(); }

    QString tableTitle() const;
    void setTableTitle(const QString &text);
    ReportElementTextSegment *titleSegment() const { return m_title; }
    static QString defaultTableTitle(int code);

    bool compareMaxTemp() const { return m_compareMax; }
    bool compareMinTemp() const { return m_compareMin; }
    bool compareAvgTemp() const { return m_compareAvg; }
    void setCompareTemperatures(bool max, bool min, bool avg);
    QList<qint64> comparedObjects() const { return m_comparedObjects; }
    // Stored in ascending order.
    void setComparedObjects(const QList<qint64> &objects);
    int checkDevicePart() const { return m_checkDevicePart; }
    void setCheckDevicePart(int index) { m_checkDevicePart = index; }

    void setRowHeight(int row, double height);
    void setColumnWidth(int column, double width);

    // Rebuilds the label and value cells of the table's type.
    static void updateTableLayout(ReportElementTable *table);
    // After a language change: label cells showing a built-in label and a title kept as the
    // type's built-in one take the new language's, the related contents are filled again, and
    // texts the user typed stay.
    void updateLanguage();

private:
    void blankCell(ReportElementTableCell *cell);
    void layoutImageArguments();
    void layoutObjectData();
    void layoutObjectCompare();
    void layoutJudgment();
    void layoutPairs(const QList<QList<int>> &pairs);
    void layoutTemperatureRise();
    void fillImageArguments(const QString &path, const IMAGE_PARAMETERS &param, const IMAGE_MEASURE_TEMP_PARAM &stats,
                            const ReportTableFormatter &f);
    void growForObjects(int rows);
    void fillObjectData(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f);
    void fillObjectCompare(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f);
    void fillJudgment(const QList<ReportIrImageObject> &objects, const IMAGE_MEASURE_PARAM &measure,
                      const ReportTableFormatter &f);
    void fillDetectThermal(const QString &path, const IMAGE_MEASURE_PARAM &measure, const ReportTableFormatter &f);
    void fillTemperatureRise(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f);

    int m_rows = 0;
    int m_columns = 0;
    QList<QList<ReportElementTableCell *>> m_cells;
    ReportElementTextSegment *m_title = nullptr;
    bool m_compareMax = false;
    bool m_compareMin = false;
    bool m_compareAvg = false;
    QList<qint64> m_comparedObjects;
    int m_checkDevicePart = 0;
};
