#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One picture's block of the trend chart's value panel: a coloured square and
// the text of each of the maximum, minimum and mean line, one row each.
class TempChartValueLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TempChartValueLabel(QWidget *parent = nullptr);
    ~TempChartValueLabel() override;

    // Type 0 maximum, 1 minimum, 2 mean: shows that row as "<line>:<value>".
    void setValue(int type, const QString &value);
    // False hides the block and all its rows; a row shows again only through setValue.
    void setShown(bool on);

private:
    struct Form;
    Form *ui = nullptr;
};
