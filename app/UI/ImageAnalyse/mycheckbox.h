#pragma once

#include <QWidget>

class QCheckBox;

// The check box of one analysis object in the object lists of the export
// dialog and the batch editor; it carries the object's id.
class MyCheckBox : public QWidget
{
    Q_OBJECT

public:
    MyCheckBox(qint64 id, const QString &text, QWidget *parent = nullptr);

    // Sets the tick without a signal.
    void setChecked(bool checked);
    bool isChecked() const;
    qint64 getId() const { return m_id; }

signals:
    // Only when the user clicks the box.
    void sigAnalyzeObjCheckedChange(qlonglong id, bool checked);

private:
    QCheckBox *m_checkBox = nullptr;
    qint64 m_id = 0;
};
