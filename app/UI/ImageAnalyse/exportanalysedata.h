#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class AnalyserCheckList;

// The modal dialog in which the user chooses an export of analysis data: the
// data function (histogram, temperature curve, object temperatures, comparison
// of object temperatures, temperature matrix of rectangles or of the whole
// image), the objects it applies to, the format (CSV, or a PNG of the chart for
// the first two) and the folder. It writes nothing: after exec() returned 1 the
// caller reads the four choices.
class ExportAnalyseData : public QDialog
{
    Q_OBJECT

public:
    explicit ExportAnalyseData(QWidget *parent = nullptr);
    ~ExportAnalyseData() override;

    // The image's analysis objects; the list shows those the current function
    // offers, none ticked.
    void setAnalysers(const QMap<qint64, Analyser_T> &analysers);

    // 0 histogram, 1 temperature curve, 2 object temperatures, 3 comparison,
    // 4 matrix of rectangles, 5 matrix of the whole image.
    int getExportFunction() const { return m_exportFunction; }
    // 0 CSV, 1 picture.
    int getExportType() const { return m_exportType; }
    // The ticked ids in ascending order.
    QList<qint64> getSelectedAnalysers() const;
    QString getExportPath() const { return m_exportPath; }

private slots:
    void onPositionChanged(QPoint delta);
    void onFunctionChanged();
    void onExportTypeChanged();
    void onSelectExportPath();
    void onConfirm();
    void onCancel();
    void updateConfirmButton();

private:
    struct Form;

    void initWidgets();
    void initConnections();
    void updateWidgetsText();
    // Rows, formats and the object block of a function; the selection is emptied.
    void showFunction(int function);
    bool choiceComplete() const;

    Form *m_form = nullptr;
    AnalyserCheckList *m_objects = nullptr;
    int m_exportFunction = 0;
    int m_exportType = 0;
    QString m_exportPath;
};
