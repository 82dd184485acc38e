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
    // At least as wide as its longest entry shown whole, and never narrower than least: a strip
    // short of room squeezes it no further. Called again after its entries change.
    void keepEntriesWhole(int least);
    void showPopup() override;
    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_popupDown = true;
};
