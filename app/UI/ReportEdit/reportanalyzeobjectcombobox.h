#pragma once

#include "UI/Common/customcombobox.h"

// The analysis objects of one infrared image file by name, filtered by the
// kind of chart (0 all, 33 histogram, 34 diagram). Filling emits nothing; a
// choice of the user emits the object's name.
class ReportAnalyzeObjectComboBox : public CustomComboBox
{
    Q_OBJECT

public:
    explicit ReportAnalyzeObjectComboBox(QWidget *parent = nullptr);

    void setCurrentIrImage(const QString &path, int type);
    // Whether a chart of the type lists an analyser type.
    static bool admits(int type, int analyser_type);
    // Empties the list without emitting; it stays unconnected until the next listing.
    void clear();

signals:
    void sigAnalyzeObjectSelected(QString object_id);

private slots:
    void onComboBoxIndexChanged(QString object_id);

private:
    void watchIndex(bool on);
};
