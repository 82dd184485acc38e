#pragma once

#include <QComboBox>

// Combo box of the program's forms: its pop-up list is a QListView, and it can
// open the list above itself instead of below.
class CustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget *parent = nullptr);

    void setPopupDown(bool popupDown);
    void showPopup() override;
    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_popupDown = true;
};
