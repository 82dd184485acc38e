#pragma once

#include "UI/ImageAnalyse/analyseobjectdialog.h"

class QLabel;
class QLineEdit;

// The modal editor of one analysis object: its name (at most 10 characters)
// and its settings. It works on a copy of the object's record; after exec()
// returned 1 the caller takes the edited record with getAnalyseParam and
// applies it.
class IAnalyseObjectEdit : public AnalyseObjectDialog
{
    Q_OBJECT

public:
    explicit IAnalyseObjectEdit(QWidget *parent = nullptr);
    ~IAnalyseObjectEdit() override;

    // Fills the dialog from a record. A material other than the first rewrites
    // the emissivity from the table; an entry field shows its value in the
    // user's unit and precision and keeps the stored value until edited.
    void setAnalyseParam(Analyser_T param);

private slots:
    void onNameChanged();

private:
    void updateWidgetsText();

    QLabel *m_labelName = nullptr;
    QLineEdit *m_editName = nullptr;
};
