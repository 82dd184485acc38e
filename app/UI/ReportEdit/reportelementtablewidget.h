#pragma once

#include "UI/ReportEdit/reportelementbasewidget.h"

#include <QList>
#include <QVector>

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class ReportElementTable;

namespace Ui {
class ReportElementTableWidget;
}

// Row heights and column widths of a grid of rows x columns under a title line
// of one row height, in a widget of the size with the layout margins.
struct ReportTableGridSizes
{
    int titleHeight = 0;
    QVector<int> rowHeights;
    QVector<int> columnWidths;
};
ReportTableGridSizes reportTableGridSizes(const QSize &size, const QMargins &margins, int rows, int columns);

// A table element: its title line above a grid of cells edited in place.
class ReportElementTableWidget : public ReportElementBaseWidget
{
    Q_OBJECT

public:
    ReportElementTableWidget(ReportElementTable *element, QWidget *page);
    ~ReportElementTableWidget() override;

    virtual void setConcreteElement(ReportElementTable *element);
    void releaseElement() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    int tableRows() const;
    int tableColumns() const;
    bool compareMaxTemp() const;
    bool compareMinTemp() const;
    bool compareAvgTemp() const;
    QList<qint64> comparedObjects() const;
    // The detection target: the table's own while it has one, else the one kept for a type change.
    int checkDevicePart() const;
    // Keeps the detection target handed to the table with its next type change.
    void setCheckDevicePart(int index) { m_checkDevicePart = index; }
    // Keeps the detection target and gives it at once to a judgment or rise
    // table, whose contents are filled again; type, rows and columns stay.
    void changeCheckDevicePart(int index);

    void setTableRows(int rows);
    void setTableColumns(int columns);
    void setTableType(int code);
    void setCompareTemperatures(bool max, bool min, bool avg);
    void setComparedObjects(const QList<qint64> &ids);

    QLineEdit *titleEdit() const;
    QTableWidget *grid() const;

public slots:
    void setRelatedKeyElementId(QString id) override;
    void setWidgetGeometry(QRect rect) override;
    void updateWidget() override;
    void onCellTextEditFinished(QTableWidgetItem *item);
    void onTitleTextEditFinished();
    void onLanguageChanged();

protected:
    void onSelectStateChanged() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyGridSizes(const QSize &size);
    template <typename Change>
    void changeTable(bool rebuild, Change change);

    Ui::ReportElementTableWidget *m_form;
    ReportElementTable *m_table;
    int m_checkDevicePart = 0;
};
