// The date-range field and its pop-up with the two calendars.

#include "uitestsupport.h"

#include "UI/Common/mysimplecalender.h"
#include "UI/Common/timesearchwidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace {

// The field's boxes and the pop-up's labels share this format, so texts set by a test can be read
// back and compared directly.
const QString Format = QStringLiteral("yyyy-MM-dd");

// A field needs a parent with a parent: the pop-up lives beside the field's parent.
struct Fixture
{
    // Owns bar and field as their parent, so the raw pointers below need no delete and are valid
    // as long as the fixture.
    QWidget root;
    QWidget *bar = nullptr;
    TimeSearchWidget *field = nullptr;

    Fixture()
    {
        root.resize(900, 700);
        bar = new QWidget(&root);
        bar->setGeometry(100, 400, 400, 40);
        field = new TimeSearchWidget(bar);
        field->setGeometry(20, 10, 239, 22);
        root.show();
    }
    TimeSelectedWidget *popup() const { return field->popup(); }
    QLineEdit *startBox() const { return child<QLineEdit>(field, "lineStartDateTime"); }
    QLineEdit *endBox() const { return child<QLineEdit>(field, "lineEndDateTime"); }
    MySimpleCalender *startCalendar() const { return child<MySimpleCalender>(popup(), "calendarWidgetStart"); }
    MySimpleCalender *endCalendar() const { return child<MySimpleCalender>(popup(), "calendarWidgetEnd"); }
    QString startLabel() const { return child<QLabel>(popup(), "labelStartDate")->text(); }
    QString endLabel() const { return child<QLabel>(popup(), "labelEndDate")->text(); }
    void click(const char *button) const { child<QPushButton>(popup(), button)->click(); }
    // A click on the start box opens the pop-up, which then takes its range from the two boxes.
    // Texts must therefore be set before this call.
    void open() const { QTest::mouseClick(startBox(), Qt::LeftButton); }
};

void clickDay(MySimpleCalender *calendar, const QDate &day)
{
    // What a click on a day does: select it, then report the click.
    calendar->setSelectedDate(day);
    emit calendar->clicked(day);
}

TEST(TimeSearchWidget, EmptyFieldOpensOnTodayAndConfirmDeliversIt)
{
    Fixture f;
    QSignalSpy selected(f.field, &TimeSearchWidget::sigDateSelected);
    f.open();
    ASSERT_FALSE(f.popup()->isHidden());
    // With both boxes empty, the pop-up falls back to today for start and end alike.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f.startLabel(), today.toString(Format));
    EXPECT_EQ(f.endLabel(), today.toString(Format));
    EXPECT_EQ(f.startCalendar()->selectedDate(), today);

    f.click("btnCalendarConfirm");
    // Confirm sends one signal with both dates, start first, and also fills the boxes and hides
    // the pop-up.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toDate(), today);
    EXPECT_EQ(selected.at(0).at(1).toDate(), today);
    EXPECT_TRUE(f.popup()->isHidden());
    EXPECT_EQ(f.startBox()->text(), today.toString(Format));
    EXPECT_EQ(f.endBox()->text(), today.toString(Format));

    // The placeholder makes it visible that getDateText really writes its output when it returns
    // true.
    QString start = QStringLiteral("unchanged");
    QString end = QStringLiteral("unchanged");
    EXPECT_TRUE(f.field->getDateText(start, end));
    EXPECT_EQ(start, today.toString(Format));
}

TEST(TimeSearchWidget, DayClicksKeepStartNotAfterEnd)
{
    Fixture f;
    f.startBox()->setText(QStringLiteral("2024-03-10"));
    f.endBox()->setText(QStringLiteral("2024-03-20"));
    f.open();
    // The 25th lies after the end on the 20th, so the click is refused. clickDay has already moved
    // the calendar's selection, so the widget has to set it back to the 10th as well as leave the
    // label alone.
    clickDay(f.startCalendar(), QDate(2024, 3, 25));
    EXPECT_EQ(f.startLabel(), QStringLiteral("2024-03-10"));
    EXPECT_EQ(f.startCalendar()->selectedDate(), QDate(2024, 3, 10));
    // Start and end may be the same day, so the 10th is accepted; the 9th, one day before the
    // start, is not.
    clickDay(f.endCalendar(), QDate(2024, 3, 10));
    EXPECT_EQ(f.endLabel(), QStringLiteral("2024-03-10"));
    clickDay(f.endCalendar(), QDate(2024, 3, 9));
    EXPECT_EQ(f.endLabel(), QStringLiteral("2024-03-10"));
    EXPECT_EQ(f.endCalendar()->selectedDate(), QDate(2024, 3, 10));
}

TEST(TimeSearchWidget, SteppingKeepsTheRangeAndClampsMonthEnds)
{
    Fixture f;
    // With both ends on the same day, any step of the start forwards or of the end backwards would
    // turn the range round, so all four buttons must do nothing.
    f.popup()->setDateRange(QDate(2024, 5, 6), QDate(2024, 5, 6));
    for (const char *button : {"btnStartDateNextMonth", "btnStartDateNextYear"})
        f.click(button);
    for (const char *button : {"btnEndDateLastMonth", "btnEndDateLastYear"})
        f.click(button);
    EXPECT_EQ(f.startLabel(), QStringLiteral("2024-05-06"));
    EXPECT_EQ(f.endLabel(), QStringLiteral("2024-05-06"));

    // February 2023 has no 31st, so one month back from 31 March gives the 28th and does not spill
    // over into March. The end lies far off in 2030 to keep the range rule out of this check.
    f.popup()->setDateRange(QDate(2023, 3, 31), QDate(2030, 1, 1));
    f.click("btnStartDateLastMonth");
    EXPECT_EQ(f.startLabel(), QStringLiteral("2023-02-28"));
    // The same holds for years: 29 February 2024 has no match in 2023 and becomes the 28th.
    f.popup()->setDateRange(QDate(2024, 2, 29), QDate(2030, 1, 1));
    f.click("btnStartDateLastYear");
    EXPECT_EQ(f.startLabel(), QStringLiteral("2023-02-28"));
    // The calendar has to turn to the new month too; a changed label with the old page would
    // mislead the user.
    EXPECT_EQ(f.startCalendar()->monthShown(), 2);
    EXPECT_EQ(f.startCalendar()->yearShown(), 2023);
}

TEST(TimeSearchWidget, CancelKeepsTheFieldsRange)
{
    Fixture f;
    f.startBox()->setText(QStringLiteral("2024-01-02"));
    f.endBox()->setText(QStringLiteral("2024-01-09"));
    QSignalSpy selected(f.field, &TimeSearchWidget::sigDateSelected);
    f.open();
    // Changes the range inside the pop-up only, so that there is something for the cancel to throw
    // away.
    f.click("btnLastOneWeek");
    // Despite its name, this button acts as cancel: it closes the pop-up, sends no signal and
    // leaves the field's texts alone.
    f.click("btnCalendarClear");
    EXPECT_TRUE(f.popup()->isHidden());
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(f.startBox()->text(), QStringLiteral("2024-01-02"));
    f.open();
    // Opening again reads the range from the field, so the dropped quick range does not come back.
    EXPECT_EQ(f.startLabel(), QStringLiteral("2024-01-02"));
    EXPECT_EQ(f.endLabel(), QStringLiteral("2024-01-09"));
}

TEST(TimeSearchWidget, DateTextAndClearing)
{
    Fixture f;
    QString start = QStringLiteral("a");
    QString end = QStringLiteral("b");
    f.startBox()->setText(QStringLiteral("2024-01-02"));
    // Only the start is filled, so the call returns false and must leave both output strings as
    // they were.
    EXPECT_FALSE(f.field->getDateText(start, end));
    EXPECT_EQ(start, QStringLiteral("a"));
    EXPECT_EQ(end, QStringLiteral("b"));

    QSignalSpy cleared(f.field, &TimeSearchWidget::sigClearDate);
    f.endBox()->setText(QStringLiteral("2024-01-03"));
    f.field->clearDateText();
    EXPECT_TRUE(f.startBox()->text().isEmpty());
    // Clearing from code is silent, while the button below sends sigClearDate. A listener that
    // calls clearDateText therefore does not trigger itself.
    EXPECT_EQ(cleared.count(), 0);

    f.startBox()->setText(QStringLiteral("2024-01-02"));
    child<QPushButton>(f.field, "btnClearDate")->click();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(f.startBox()->text().isEmpty());
    EXPECT_TRUE(f.endBox()->text().isEmpty());
}

TEST(TimeSearchWidget, ModeThreeOpensAboveWithoutQuickRanges)
{
    Fixture f;
    f.field->setDateMode(3);
    f.open();
    ASSERT_FALSE(f.popup()->isHidden());
    // In root coordinates this is (120, 410): the bar at (100, 400) plus the field's offset of
    // (20, 10).
    const QPoint fieldTop = f.bar->mapTo(&f.root, f.field->pos());
    // The pop-up's lower edge lies 10 px above the field, here at y = 400.
    EXPECT_EQ(f.popup()->y() + f.popup()->height(), fieldTop.y() - 10);
    // Centred on the field: 120 + 239 / 2 gives 239, less half the pop-up's width. Both halves are
    // integer divisions, so the order of the terms matters for odd widths.
    EXPECT_EQ(f.popup()->x(), fieldTop.x() + f.field->width() / 2 - f.popup()->width() / 2);
    EXPECT_TRUE(child(f.popup(), "widgetSelectTimeControl")->isHidden());
}

TEST(MySimpleCalender, WheelNeverTurnsTheMonth)
{
    MySimpleCalender calendar;
    calendar.setSelectedDate(QDate(2024, 6, 15));
    calendar.show();
    auto *view = calendar.findChild<QTableView *>();
    ASSERT_NE(view, nullptr);
    // One wheel notch downwards. It is sent to the inner table's viewport because that is the
    // widget under the pointer, where Qt's own calendar would turn the page.
    QWheelEvent wheel(QPointF(20, 20), view->viewport()->mapToGlobal(QPoint(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(calendar.monthShown(), 6);
    EXPECT_EQ(calendar.yearShown(), 2024);
}

} // namespace
