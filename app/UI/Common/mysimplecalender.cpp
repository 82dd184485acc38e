/*
 * Draws a month grid with its own cell colours and supplies a line edit that reports clicks. The
 * calendar replaces the style, the header formats and the cell painting of the Qt widget, and
 * filters the events of its inner table views to stop the wheel. User clicks leave it as a signal
 * carrying the selected date.
 */
#include "UI/Common/mysimplecalender.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>

void QCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    // Only the focus frame is swallowed; other primitives go on to the wrapped style.
    if (element == QStyle::PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

MySimpleCalender::MySimpleCalender(QWidget *parent)
    : QCalendarWidget(parent)
{
    setLocale(QLocale(QLocale::Chinese));
    setNavigationBarVisible(false);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setSelectionMode(QCalendarWidget::SingleSelection);

    auto *style = new QCustomStyle;
    // setStyle() does not take ownership, so the calendar is made the parent and deletes the style
    // with itself.
    style->setParent(this);
    setStyle(style);

    QTextCharFormat format;
    format.setForeground(QColor(51, 51, 51));
    format.setBackground(QColor(221, 221, 221));
    setHeaderTextFormat(format);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), format);

    connect(this, &QCalendarWidget::clicked, this,
            [this](const QDate &) { emit sigSelectedDateChange(selectedDate()); });

    // The base constructor has already built the inner table view. Wheel events arrive at its
    // viewport, so the filter sits there and not on the view.
    const QList<QTableView *> views = findChildren<QTableView *>();
    for (QTableView *view : views)
        view->viewport()->installEventFilter(this);
}

bool MySimpleCalender::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the event here, before the view can turn it into a month change.
    if (event->type() == QEvent::Wheel)
        return true;
    return QCalendarWidget::eventFilter(watched, event);
}

void MySimpleCalender::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QColor textColour;
    // Tested before the range, so the selected day gets the disc and not the in-range fill.
    if (date == selectedDate()) {
        painter->setBrush(QColor(0, 118, 255));
        painter->drawEllipse(rect);
        textColour = Qt::white;
    } else if (date >= minimumDate() && date <= maximumDate()) {
        painter->fillRect(rect, QColor(221, 221, 221));
        textColour = QColor(0, 0, 51);
    } else {
        // Three pixels stay unpainted above and below: a cell 40 high is filled over 34.
        painter->fillRect(rect.adjusted(0, 3, 0, -3), Qt::white);
        textColour = QColor(194, 194, 194);
    }
    painter->setPen(textColour);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

MyClickLineEdit::MyClickLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MyClickLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::OtherFocusReason);
        // Sent before the base class handles the press, so slots run before the cursor is placed.
        emit sigClicked();
    }
    QLineEdit::mousePressEvent(event);
}
