#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The heading above the tiles of one day: the date and its number of images.
class TaskDateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TaskDateWidget(QWidget *parent = nullptr);
    ~TaskDateWidget() override;

    // Shows "date(count)".
    void setDateAndCount(const QString &date, const int &count);

private:
    QString m_date;
    int m_count = 0;
    QLabel *labelDateTime = nullptr;
};
