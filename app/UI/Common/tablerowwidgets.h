#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// Selection check box of a table row, numbered with the row (not in the cloud
// file table); reports its row when released.
class HeaderCheckBox : public QWidget
{
    Q_OBJECT

public:
    HeaderCheckBox(int row, QWidget *parent);

    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void signalClicked(int row);

private:
    QCheckBox *m_checkBox = nullptr;
    int m_row = 0;
};

// Small delete button of a table row; reports its row when clicked.
class HandleButton : public QWidget
{
    Q_OBJECT

public:
    HandleButton(int row, QWidget *parent);

signals:
    void signalClicked(int row);

private:
    QPushButton *m_button = nullptr;
    int m_row = 0;
};
