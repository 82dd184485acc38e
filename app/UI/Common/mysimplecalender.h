#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QProxyStyle>

// Wraps the application style and draws no focus rectangles.
class QCustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// Month grid without navigation bar: Chinese single-letter day names, the
// selected day drawn as a blue disc, the wheel never turns the month.
class MySimpleCalender : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit MySimpleCalender(QWidget *parent = nullptr);

signals:
    // A click on a day selected it; selections made by the program emit nothing.
    void sigSelectedDateChange(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
};

// Read-only date box that reports left-button presses.
class MyClickLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MyClickLineEdit(QWidget *parent = nullptr);

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
