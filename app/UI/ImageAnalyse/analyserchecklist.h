#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>

class MyCheckBox;
class QCheckBox;
class QFlowLayout;
class QWidget;

// The choice of analysis objects in the export dialog and the batch editor:
// one MyCheckBox per offered object in a flow layout, the ticked objects, and
// the select-all box, which shows whether all, some or no rows are ticked.
class AnalyserCheckList : public QObject
{
    Q_OBJECT

public:
    // rowsWidget carries the rows. The select-all box "boxEADSelectAll" is made
    // here as a child of boxParent; the dialog places it.
    AnalyserCheckList(QWidget *rowsWidget, QWidget *boxParent, QObject *parent = nullptr);

    QCheckBox *selectAllBox() const { return m_selectAll; }
    // Style rules of the check boxes and the scroll bar of an object list, for
    // the dialog's style sheet.
    static QString styleSheet();

    void setAnalysers(const QMap<qint64, Analyser_T> &analysers);
    const QMap<qint64, Analyser_T> &analysers() const { return m_analysers; }

    // Rebuilds the rows: one unticked row for every object that offered accepts,
    // in ascending id order. The selection is emptied and the select-all box
    // unchecked.
    void showRows(const std::function<bool(const Analyser_T &)> &offered);

    int rowCount() const { return m_checkBoxes.size(); }
    int checkedCount() const { return m_selectedAnalysers.size(); }
    // The ticked ids in ascending order.
    QList<qint64> checkedIds() const { return m_selectedAnalysers.keys(); }

signals:
    // After every change of the ticked objects by the user.
    void sglSelectionChanged();

public slots:
    // A row ticked or unticked by the user.
    void slotAnalyzeObjCheckedChange(qlonglong id, bool checked);
    // The select-all box clicked: ticks or unticks every row.
    void onSelectAll(bool checked);

private:
    void removeRows();
    void select(qint64 id, bool checked);
    void showSelectAllState();

    QWidget *m_rowsWidget = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QFlowLayout *m_flowLayout = nullptr;
    QList<MyCheckBox *> m_checkBoxes;
    QMap<qint64, Analyser_T> m_analysers;
    // Copies of the ticked objects' records; only the ids are used.
    QMap<qint64, Analyser_T> m_selectedAnalysers;
};
