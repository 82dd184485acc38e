/*
 * Shows a report table as a title line above an editable grid and writes edits back to the table
 * element. Changes from outside run through changeTable, which alters the element, refills its
 * contents, redraws and announces the change. updateWidget rebuilds the grid from the element with
 * the edit signals disconnected, so that filling cells is not taken for typing. Row heights and
 * column widths come from the widget's size through reportTableGridSizes.
 */
#include "UI/ReportEdit/reportelementtablewidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtable.h"
#include "ui_reportelementtablewidget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

// Shares the space in whole pixels and gives the remainder to the first rows and columns, one
// pixel each. With no margins, a size of 100 x 100 and 3 rows and 3 columns, the height is 98: the
// title gets 98 / 4 = 24 and the rows 25, 25 and 24, while the columns get 34, 33 and 33. Without
// rows or columns the lists stay empty.
ReportTableGridSizes reportTableGridSizes(const QSize &size, const QMargins &m, int rows, int columns)
{
    ReportTableGridSizes s;
    if (rows <= 0 || columns <= 0)
        return s;
    const int height = size.height() - m.top() - m.bottom() - 2;
    // The title counts as one more row in the division. The remainder is at most rows, so it
    // always fits into the rows and the title never gets an extra pixel.
    const int rh = height / (rows + 1), rr = height % (rows + 1);
    s.titleHeight = rh;
    for (int j = 0; j < rows; ++j)
        s.rowHeights.append(j < rr ? rh + 1 : rh);
    const int width = size.width() - m.left() - m.right();
    const int cw = width / columns, rc = width % columns;
    for (int i = 0; i < columns; ++i)
        s.columnWidths.append(i < rc ? cw + 1 : cw);
    return s;
}

// Any value other than centre or right falls back to left; the vertical position is always
// centred.
static Qt::Alignment cellAlignment(int alignment)
{
    switch (alignment) {
    case AlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case AlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

ReportElementTableWidget::ReportElementTableWidget(ReportElementTable *element, QWidget *page)
    : ReportElementBaseWidget(element, page)
    , m_form(new Ui::ReportElementTableWidget)
    , m_table(element)
{
    m_form->setupUi(this);
    // The target is copied so that it is still there when the table is released or changes its
    // type.
    if (m_table)
        m_checkDevicePart = m_table->checkDevicePart();
    QTableWidget *grid = m_form->report_table_widget;
    // The cells on the page's paper, as the exported report prints them: the cells' colours
    // are the document's (black text by default), not the dark window's.
    grid->setStyleSheet(QStringLiteral("QTableWidget { background-color: #ffffff; }"));
    // Title and grid take the keyboard focus in place of this widget, so their focus events are
    // caught through the filter.
    grid->installEventFilter(this);
    m_form->report_table_title->installEventFilter(this);
    // Built-in labels follow the program's language.
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportElementTableWidget::onLanguageChanged);
    updateWidget();
}

QLineEdit *ReportElementTableWidget::titleEdit() const
{
    return m_form->report_table_title;
}

QTableWidget *ReportElementTableWidget::grid() const
{
    return m_form->report_table_widget;
}

ReportElementTableWidget::~ReportElementTableWidget()
{
    delete m_form;
}

void ReportElementTableWidget::setConcreteElement(ReportElementTable *element)
{
    if (element == m_table)
        return;
    // The typed pointer and the kept target are updated before the base class is told, so a redraw
    // started from there sees the new table.
    m_table = element;
    if (m_table)
        m_checkDevicePart = m_table->checkDevicePart();
    setReportElement(element);
}

void ReportElementTableWidget::releaseElement()
{
    m_table = nullptr;
    ReportElementBaseWidget::releaseElement();
}

// These readers answer for a missing table as for an empty one: zero, false or an empty list.
int ReportElementTableWidget::tableRows() const { return m_table ? m_table->rowCount() : 0; }
int ReportElementTableWidget::tableColumns() const { return m_table ? m_table->columnCount() : 0; }
bool ReportElementTableWidget::compareMaxTemp() const { return m_table && m_table->compareMaxTemp(); }
bool ReportElementTableWidget::compareMinTemp() const { return m_table && m_table->compareMinTemp(); }
bool ReportElementTableWidget::compareAvgTemp() const { return m_table && m_table->compareAvgTemp(); }
QList<qint64> ReportElementTableWidget::comparedObjects() const
{
    return m_table ? m_table->comparedObjects() : QList<qint64>();
}

// Common path of the table's changes. The change runs only when there is a table, so it may use
// m_table freely, and it returns false to stop before anything is refilled, redrawn or announced.
// With rebuild set the layout is renewed before the contents are filled, because the contents go
// into the cells the layout provides.
template <typename Change>
void ReportElementTableWidget::changeTable(bool rebuild, Change change)
{
    if (!m_table || !change())
        return;
    if (rebuild)
        ReportElementTable::updateTableLayout(m_table);
    m_table->updateRelatedContents();
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementTableWidget::setTableRows(int rows)
{
    changeTable(true, [&] { m_table->resizeTable(rows, m_table->columnCount()); return true; });
}

void ReportElementTableWidget::setTableColumns(int columns)
{
    changeTable(true, [&] { m_table->resizeTable(m_table->rowCount(), columns); return true; });
}

void ReportElementTableWidget::setTableType(int code)
{
    changeTable(true, [&] {
        // Choosing the current type again stops here, so the table is not laid out anew for
        // nothing.
        if (code == m_table->elementType())
            return false;
        m_table->setTableType(code);
        // In these editions the kept detection target goes to the table after the type change and
        // before changeTable refills the contents.
        const int edition = ConfigInfo::getVersionType();
        if (edition == 6 || edition == 16 || edition == 20)
            m_table->setCheckDevicePart(m_checkDevicePart);
        return true;
    });
}

void ReportElementTableWidget::setCompareTemperatures(bool max, bool min, bool avg)
{
    changeTable(true, [&] {
        // Only an object comparison table has these choices; other types are left alone and no
        // signal is sent.
        if (m_table->elementType() != ReportObjectCompare)
            return false;
        m_table->setCompareTemperatures(max, min, avg);
        return true;
    });
}

void ReportElementTableWidget::setComparedObjects(const QList<qint64> &ids)
{
    // The layout is kept here and only the contents are filled again, unlike a change of the
    // compared temperatures.
    changeTable(false, [&] {
        if (m_table->elementType() != ReportObjectCompare)
            return false;
        m_table->setComparedObjects(ids);
        return true;
    });
}

void ReportElementTableWidget::setRelatedKeyElementId(QString id)
{
    if (!m_table)
        return;
    ReportElementTable::updateTableLayout(m_table);
    m_table->setRelatedKeyElementId(id);
    updateWidget();
    emit sigElementContentChanged(this);
}

// The element renews its built-in labels first, as updateWidget only copies texts from it. No
// content change is announced.
void ReportElementTableWidget::onLanguageChanged()
{
    if (m_table)
        m_table->updateLanguage();
    updateWidget();
}

void ReportElementTableWidget::applyGridSizes(const QSize &size)
{
    if (!m_table)
        return;
    const ReportTableGridSizes s =
        reportTableGridSizes(size, m_form->layout->contentsMargins(), m_table->rowCount(), m_table->columnCount());
    // An empty list means the table has no rows or no columns, so there is nothing to size.
    if (s.rowHeights.isEmpty())
        return;
    QTableWidget *grid = m_form->report_table_widget;
    m_form->report_table_title->setFixedHeight(s.titleHeight);
    // The lists follow the element, but the grid may still have its old number of rows and columns
    // if it has not been rebuilt yet, so both limits are checked.
    for (int j = 0; j < s.rowHeights.size() && j < grid->rowCount(); ++j)
        grid->setRowHeight(j, s.rowHeights[j]);
    for (int i = 0; i < s.columnWidths.size() && i < grid->columnCount(); ++i)
        grid->setColumnWidth(i, s.columnWidths[i]);
}

void ReportElementTableWidget::setWidgetGeometry(QRect rect)
{
    ReportElementBaseWidget::setWidgetGeometry(rect);
    applyGridSizes(rect.size());
}

// Rebuilds the whole grid. Clearing deletes the old items, so no item pointer may be kept across
// this call.
void ReportElementTableWidget::updateWidget()
{
    applyBaseGeometry();
    if (!m_form)
        return;
    QTableWidget *grid = m_form->report_table_widget;
    QLineEdit *title = m_form->report_table_title;
    if (!m_table) {
        grid->clear();
        return;
    }
    // Setting texts, fonts and colours emits itemChanged, which would write each cell back and
    // announce changes nobody made. Both connections are made again at the end; since they are
    // removed here first, repeated updates do not stack them up.
    disconnect(grid, &QTableWidget::itemChanged, this, &ReportElementTableWidget::onCellTextEditFinished);
    disconnect(title, &QLineEdit::editingFinished, this, &ReportElementTableWidget::onTitleTextEditFinished);
    grid->clear();
    grid->setRowCount(m_table->rowCount());
    grid->setColumnCount(m_table->columnCount());
    applyGridSizes(size());
    const ReportFontSetup setup = m_table->fontSetup();
    QFont font = ReportBuilder::toFont(setup);
    // Font sizes follow the page scale: size 10 at scale 1.5 is shown as 15. The element keeps its
    // unscaled size.
    font.setPointSizeF(setup.fontSize * pageScale());
    title->setFont(font);
    title->setAlignment(cellAlignment(setup.alignment));
    title->setText(m_table->tableTitle());
    for (int i = 0; i < m_table->rowCount(); ++i) {
        for (int j = 0; j < m_table->columnCount(); ++j) {
            // Every position gets an item, even one without a cell in the element, which then
            // stays empty. The grid takes ownership of the item.
            auto *item = new QTableWidgetItem;
            grid->setItem(i, j, item);
            ReportElementTableCell *cell = m_table->cellAt(i, j);
            if (!cell)
                continue;
            const ReportFontSetup cs = cell->fontSetup();
            QFont cf = ReportBuilder::toFont(cs);
            cf.setPointSizeF(cs.fontSize * pageScale());
            item->setFont(cf);
            item->setForeground(cs.fontColor);
            item->setBackground(cs.highlightColor);
            item->setTextAlignment(int(cellAlignment(cs.alignment)));
            item->setText(cell->text());
            // The report fixes the cell's width: a text it cuts ("…") reads whole on a hover.
            item->setToolTip(cell->text());
        }
    }
    connect(grid, &QTableWidget::itemChanged, this, &ReportElementTableWidget::onCellTextEditFinished);
    connect(title, &QLineEdit::editingFinished, this, &ReportElementTableWidget::onTitleTextEditFinished);
}

void ReportElementTableWidget::onCellTextEditFinished(QTableWidgetItem *item)
{
    if (!m_table || !item)
        return;
    m_table->setCellText(item->row(), item->column(), item->text());
    {
        // Changing the tool tip emits itemChanged as well, which would enter this slot again and
        // announce the edit twice.
        const QSignalBlocker quiet(item->tableWidget());
        item->setToolTip(item->text());
    }
    emit sigElementContentChanged(this);
}

void ReportElementTableWidget::onTitleTextEditFinished()
{
    if (!m_table)
        return;
    QLineEdit *title = m_form->report_table_title;
    // editingFinished also arrives when the focus leaves an unchanged title, so the table is
    // written only on a real difference. The text is then read back, so the line shows what the
    // table holds.
    if (title->text() != m_table->tableTitle())
        m_table->setTableTitle(title->text());
    title->setText(m_table->tableTitle());
}

void ReportElementTableWidget::onSelectStateChanged()
{
    if (!isSelected()) {
        // Taking the focus away makes the line edit emit editingFinished, so a title still being
        // typed is stored when the element is deselected.
        if (m_form->report_table_title->hasFocus())
            m_form->report_table_title->clearFocus();
        m_form->report_table_widget->clearSelection();
    }
    update();
}

bool ReportElementTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Focus events of the children are passed to this widget's own handlers, so clicking into a
    // cell or the title selects the element. The event still goes on to the base class's filter
    // afterwards.
    if (watched == m_form->report_table_title || watched == m_form->report_table_widget) {
        if (event->type() == QEvent::FocusIn)
            focusInEvent(static_cast<QFocusEvent *>(event));
        else if (event->type() == QEvent::FocusOut)
            focusOutEvent(static_cast<QFocusEvent *>(event));
    }
    return ReportElementBaseWidget::eventFilter(watched, event);
}

void ReportElementTableWidget::focusInEvent(QFocusEvent *event)
{
    emit sigElementSelected(this);
    QWidget::focusInEvent(event);
}

void ReportElementTableWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

int ReportElementTableWidget::checkDevicePart() const
{
    return m_table ? m_table->checkDevicePart() : m_checkDevicePart;
}

void ReportElementTableWidget::changeCheckDevicePart(int index)
{
    // The target is kept even when there is no table or its type takes none, ready for a later
    // type change.
    m_checkDevicePart = index;
    changeTable(false, [&] {
        const int code = m_table->elementType();
        const bool takesTarget = code == ReportSurfaceTemperature || code == ReportRelativeTemperature
            || code == ReportComprehensive || code == ReportTemperatureRise;
        // A table that already has this target is not filled again.
        if (!takesTarget || m_table->checkDevicePart() == index)
            return false;
        m_table->setCheckDevicePart(index);
        return true;
    });
}
