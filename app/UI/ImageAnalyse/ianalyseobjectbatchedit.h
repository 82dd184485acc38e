#pragma once

#include "UI/ImageAnalyse/analyseobjectdialog.h"

#include <QList>
#include <QMap>

class AnalyserCheckList;
class QLabel;

// The modal editor that gives several analysis objects of an image the same
// settings: the user ticks objects and sets label position, emissivity,
// distance, humidity, reflected temperature and alarm. Confirm is possible
// only with an object ticked. The caller then writes into every ticked object
// (getCheckedIds) the settings the user changed (getChangedSettings,
// applyChangedSettings); names are not edited here.
class IAnalyseObjectBatchEdit : public AnalyseObjectDialog
{
    Q_OBJECT

public:
    explicit IAnalyseObjectBatchEdit(QWidget *parent = nullptr);
    ~IAnalyseObjectBatchEdit() override;

    // One unticked row per object, in ascending id order; replaces the list and
    // empties the selection.
    void setAnalysers(const QMap<qint64, Analyser_T> &analysers);
    // The ticked ids in ascending order.
    QList<qint64> getCheckedIds() const;

    // The settings the user changed; the others of getAnalyseParam are the
    // dialog's defaults (label position top, custom emissivity 0.98, the rest 0)
    // and are not meant to be written.
    Settings getChangedSettings() const;
    // The object's record with the changed settings taken from the dialog.
    Analyser_T applyChangedSettings(Analyser_T object) const;

private slots:
    void onSelectionChanged();

private:
    void buildSelection();
    void updateWidgetsText();

    QLabel *m_labelSelect = nullptr;
    AnalyserCheckList *m_objects = nullptr;
};
