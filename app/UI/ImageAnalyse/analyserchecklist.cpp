/*
 * Keeps three things in step: the tick rows, the map of ticked records and the select-all box.
 * setAnalysers only stores the records; showRows must follow to turn them into rows. A click on a
 * row and a click on the select-all box both change the map through select and then report
 * sglSelectionChanged.
 */
#include "UI/ImageAnalyse/analyserchecklist.h"

#include "UI/Common/qflowlayout.h"
#include "UI/ImageAnalyse/mycheckbox.h"

#include <QCheckBox>

namespace {

const char *const kListStyle = R"(
QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid rgba(153, 153, 153, 1); border-radius: 2px;
    background-color: rgba(51, 51, 51, 1); }
QCheckBox::indicator:hover { border-color: rgba(92, 128, 172, 1); }
QCheckBox::indicator:checked { border-color: rgba(0, 118, 255, 1); background-color: rgba(0, 118, 255, 1); }
QCheckBox::indicator:indeterminate { border-color: rgba(0, 118, 255, 1); background-color: qlineargradient(
    x1: 0, y1: 1, x2: 1, y2: 0, stop: 0 rgba(0, 118, 255, 1), stop: 0.5 rgba(0, 118, 255, 1),
    stop: 0.51 rgba(51, 51, 51, 1), stop: 1 rgba(51, 51, 51, 1)); }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar::handle:vertical { background: rgba(102, 102, 102, 1); min-height: 20px; border-radius: 4px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

} // namespace

QString AnalyserCheckList::styleSheet()
{
    return QLatin1String(kListStyle);
}

AnalyserCheckList::AnalyserCheckList(QWidget *rowsWidget, QWidget *boxParent, QObject *parent)
    : QObject(parent), m_rowsWidget(rowsWidget), m_selectAll(new QCheckBox(boxParent)),
      m_flowLayout(new QFlowLayout(rowsWidget, 0, 20, 10))
{
    m_selectAll->setObjectName(QStringLiteral("boxEADSelectAll"));
    // Listens to clicked, which setCheckState does not emit, so showSelectAllState can update the
    // box without starting onSelectAll.
    connect(m_selectAll, &QCheckBox::clicked, this, &AnalyserCheckList::onSelectAll);
}

void AnalyserCheckList::setAnalysers(const QMap<qint64, Analyser_T> &analysers)
{
    m_analysers = analysers;
}

void AnalyserCheckList::removeRows()
{
    // takeAt only detaches the layout item, so the row widget and the item are deleted separately.
    while (QLayoutItem *item = m_flowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_checkBoxes.clear();
}

void AnalyserCheckList::showRows(const std::function<bool(const Analyser_T &)> &offered)
{
    removeRows();
    m_selectedAnalysers.clear();
    for (auto it = m_analysers.cbegin(); it != m_analysers.cend(); ++it) {
        if (!offered(it.value()))
            continue;
        auto *row = new MyCheckBox(it.key(), it.value().name, m_rowsWidget);
        row->setFixedWidth(50);
        connect(row, &MyCheckBox::sigAnalyzeObjCheckedChange, this,
                &AnalyserCheckList::slotAnalyzeObjCheckedChange);
        m_checkBoxes.append(row);
        m_flowLayout->addWidget(row);
    }
    m_selectAll->setCheckState(Qt::Unchecked);
}

void AnalyserCheckList::select(qint64 id, bool checked)
{
    // An id without a stored record is ignored, so a ticked entry is always a copy from
    // m_analysers.
    const auto it = m_analysers.constFind(id);
    if (it == m_analysers.cend())
        return;
    if (checked)
        m_selectedAnalysers.insert(id, it.value());
    else
        m_selectedAnalysers.remove(id);
}

void AnalyserCheckList::showSelectAllState()
{
    // The empty case comes first because with no rows 0 == 0 would show the box as checked. With 5
    // rows, 2 ticked gives the partial state and 5 the checked one.
    if (m_selectedAnalysers.isEmpty())
        m_selectAll->setCheckState(Qt::Unchecked);
    else if (m_selectedAnalysers.size() == m_checkBoxes.size())
        m_selectAll->setCheckState(Qt::Checked);
    else
        m_selectAll->setCheckState(Qt::PartiallyChecked);
}

void AnalyserCheckList::slotAnalyzeObjCheckedChange(qlonglong id, bool checked)
{
    select(id, checked);
    showSelectAllState();
    emit sglSelectionChanged();
}

void AnalyserCheckList::onSelectAll(bool checked)
{
    if (m_checkBoxes.isEmpty())
        return;
    // Showing the partial state makes the box tristate, and a click on the unchecked box then
    // lands on partial. Setting the state again turns that into a full tick.
    m_selectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    for (MyCheckBox *row : qAsConst(m_checkBoxes)) {
        row->setChecked(checked);
        // Selecting the same id twice changes nothing, so the map is right whether or not
        // setChecked also signals.
        select(row->getId(), checked);
    }
    emit sglSelectionChanged();
}
