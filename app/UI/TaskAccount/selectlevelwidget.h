#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;

// The defect-level filter of the ledger view: a row for all levels and one
// row per level (0 unknown … 4 urgent), each with a check box. The levels are
// kept in the order they were selected.
class SelectLevelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectLevelWidget(QWidget *parent = nullptr);
    ~SelectLevelWidget() override;

    void selectAllLevels();
    QList<int> getSelectedLevels() const;

protected:
    bool event(QEvent *event) override;

private slots:
    void updateWidgetsText();
    void onAllClicked();
    void onUnknowClicked();
    void onNormalClicked();
    void onGeneralClicked();
    void onSeriousClicked();
    void onUrgentClicked();

private:
    struct Row
    {
        QWidget *widget = nullptr;
        QCheckBox *box = nullptr;
        QLabel *image = nullptr;
        QLabel *text = nullptr;
    };

    void buildForm();
    QWidget *buildRow(Row &row, QWidget *parent, const char *const names[5], int spacing, int spacerWidth);
    void onLevelClicked(int level);
    void hoverRows(const QPoint &globalPos);
    void doubleClickRows(const QPoint &globalPos);

    QList<int> selectedLevels;
    QFrame *frameSelectLevel = nullptr;
    Row m_all;
    Row m_levels[5];
};
