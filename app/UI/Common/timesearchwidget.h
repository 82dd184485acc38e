/*
 * Two widgets work together to choose a range of days: a compact field and the calendar panel it
 * opens. The panel holds the two days and sends them out as a pair in sigDateSelected, whose
 * arguments match the field's onSelectedDate slot and the field's own signal. The panel's sigClose
 * and sigHide are likewise matched by slots without arguments in the field.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QPointer>
#include <QWidget>

class MyClickLineEdit;
class MySimpleCalender;
class QFrame;
class QLabel;
class QPushButton;

// Pop-up panel with a start and an end calendar, quick ranges and month / year
// stepping; Confirm delivers the pair of days.
class TimeSelectedWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSelectedWidget(QWidget *parent = nullptr);

    void setDateRange(QDate start, QDate end);
    // The public interface has no matching call to show the column again.
    void hideQuickRangeColumn();

signals:
    void sigDateSelected(QDate start_time, QDate end_time);
    void sigClose();
    void sigHide();

protected:
    // Qt sends this when the panel itself loses keyboard focus, not when one of its child buttons
    // does.
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void updateWidgetsText();
    void onCancle();
    void onConfirm();
    void onStartDateLastYear();
    void onStartDateLastMonth();
    void onStartDateNextMonth();
    void onStartDateNextYear();
    void onEndDateLastYear();
    void onEndDateLastMonth();
    void onEndDateNextMonth();
    void onEndDateNextYear();
    void onStartDateChanged(QDate date);
    void onEndDateChanged(QDate date);
    void onLastOneWeek();
    void onLastOneMonth();
    void onLastThreeMonths();

private:
    // One set of pointers per calendar, so that buildColumn can fill either m_start or m_end; all
    // are null until then.
    struct Column
    {
        QWidget *control = nullptr;
        QPushButton *lastYear = nullptr;
        QPushButton *lastMonth = nullptr;
        QLabel *label = nullptr;
        QPushButton *nextMonth = nullptr;
        QPushButton *nextYear = nullptr;
        MySimpleCalender *calendar = nullptr;
    };

    void buildForm();
    QWidget *buildColumn(Column &column, const QString &prefix);
    void stepStart(QDate candidate);
    void stepEnd(QDate candidate);
    void applyQuickRange(QDate start, QDate end);

    // A default QDate is null and fails isValid(), so neither day counts as a date until it is
    // set.
    QDate startDate;
    QDate endDate;

    Column m_start;
    Column m_end;
    QWidget *m_quickColumn = nullptr;
    QFrame *m_line = nullptr;
    QPushButton *m_btnLastOneWeek = nullptr;
    QPushButton *m_btnLastOneMonth = nullptr;
    QPushButton *m_btnLastThreeMonths = nullptr;
    QPushButton *m_btnCalendarClear = nullptr;
    QPushButton *m_btnCalendarConfirm = nullptr;
};

// Compact field that shows a start and an end date; a click opens the
// TimeSelectedWidget below (or above) it.
class TimeSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSearchWidget(QWidget *parent = nullptr);

    // 0 below centred, 1 below left-aligned, 2 below right-aligned, 3 above without quick ranges.
    void setDateMode(const int &mode);
    bool getDateText(QString &start, QString &end);
    void clearDateText();

    // The calendar panel, built the first time it is needed.
    TimeSelectedWidget *popup() const;

signals:
    void sigDateSelected(QDate start_time, QDate end_time);
    void sigClearDate();

protected:
    // Sees events only of objects on which this widget was installed as filter; returning true
    // keeps the event from its target.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Must match the QWidget signature of the Qt in use; where that passes a QEnterEvent, this
    // override does not compile.
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void updateWidgetsText();
    void onLineEditClicked();
    void onClearDate();
    void onSelectedDate(QDate start_time, QDate end_time);
    void onCloseCalenderWidget();
    void onHideCalenderWidget();

private:
    void buildForm();
    void placePopup();
    void hidePopup();

    int m_mode = 0;
    TimeSelectedWidget *m_popup = nullptr;
    // Turns null by itself when the widget is destroyed, so it never dangles; the flag below can
    // tell that case from having had no parent.
    QPointer<QWidget> m_popupParent;
    bool m_popupHasParent = false;
    QFrame *m_frameDateChoose = nullptr;
    MyClickLineEdit *m_lineStartDateTime = nullptr;
    MyClickLineEdit *m_lineEndDateTime = nullptr;
    QPushButton *m_btnClearDate = nullptr;
};
