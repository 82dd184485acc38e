/*
 * Lets the user pick a date range through a field with two read-only boxes and a panel with two
 * calendars. A click creates the panel on first use, loads it from the boxes or with today, shows
 * it and places it by the field. Confirming sends the pair back; the field writes it into the
 * boxes and passes it on. The panel works on startDate and endDate and refuses a step or pick that
 * would put start after end. Focus ties the two together: the panel takes it on opening and closes
 * on losing it.
 */
#include "UI/Common/timesearchwidget.h"

#include "Common/Core/translator.h"
#include "UI/Common/mysimplecalender.h"
#include "UI/Common/uiresources.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Used both to write the boxes and to read them back when the panel opens, so it must keep the
// full date.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

QPushButton *stepButton(QWidget *parent, const QString &name, const char *text)
{
    auto *button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(name);
    button->setFixedSize(44, 44);
    // Without this a click would take the focus from the panel, whose focusOutEvent would then ask
    // the field to close it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The name is more than a label: buildForm looks the lines up by it to style them.
QFrame *separator(QWidget *parent, const char *name, bool vertical)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    if (vertical)
        line->setMaximumWidth(1);
    else
        line->setMaximumHeight(1);
    return line;
}

} // namespace

// --- TimeSelectedWidget -----------------------------------------------------

TimeSelectedWidget::TimeSelectedWidget(QWidget *parent)
    : QWidget(parent)
{
    // Creates the widgets that the text update and all the connections below rely on, so it has to
    // come first.
    buildForm();
    updateWidgetsText();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &TimeSelectedWidget::updateWidgetsText);
    connect(m_start.lastYear, &QPushButton::clicked, this, &TimeSelectedWidget::onStartDateLastYear);
    connect(m_start.lastMonth, &QPushButton::clicked, this, &TimeSelectedWidget::onStartDateLastMonth);
    connect(m_start.nextMonth, &QPushButton::clicked, this, &TimeSelectedWidget::onStartDateNextMonth);
    connect(m_start.nextYear, &QPushButton::clicked, this, &TimeSelectedWidget::onStartDateNextYear);
    connect(m_end.lastYear, &QPushButton::clicked, this, &TimeSelectedWidget::onEndDateLastYear);
    connect(m_end.lastMonth, &QPushButton::clicked, this, &TimeSelectedWidget::onEndDateLastMonth);
    connect(m_end.nextMonth, &QPushButton::clicked, this, &TimeSelectedWidget::onEndDateNextMonth);
    connect(m_end.nextYear, &QPushButton::clicked, this, &TimeSelectedWidget::onEndDateNextYear);
    connect(m_start.calendar, &MySimpleCalender::sigSelectedDateChange, this,
            &TimeSelectedWidget::onStartDateChanged);
    connect(m_end.calendar, &MySimpleCalender::sigSelectedDateChange, this,
            &TimeSelectedWidget::onEndDateChanged);
    connect(m_btnLastOneWeek, &QPushButton::clicked, this, &TimeSelectedWidget::onLastOneWeek);
    connect(m_btnLastOneMonth, &QPushButton::clicked, this, &TimeSelectedWidget::onLastOneMonth);
    connect(m_btnLastThreeMonths, &QPushButton::clicked, this, &TimeSelectedWidget::onLastThreeMonths);
    connect(m_btnCalendarClear, &QPushButton::clicked, this, &TimeSelectedWidget::onCancle);
    connect(m_btnCalendarConfirm, &QPushButton::clicked, this, &TimeSelectedWidget::onConfirm);
}

// Builds one half of the panel and leaves its widgets in column. The prefix goes into the object
// names: "Start" gives widgetStartControl, btnStartDateLastYear, labelStartDate and
// calendarWidgetStart. Style sheets and lookups by name depend on these, so the prefix is not free
// to change.
QWidget *TimeSelectedWidget::buildColumn(Column &column, const QString &prefix)
{
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(10, 18, 10, 0);
    column.control = new QWidget(holder);
    column.control->setObjectName(QStringLiteral("widget%1Control").arg(prefix));
    auto *row = new QHBoxLayout(column.control);
    row->setSpacing(0);
    row->setContentsMargins(5, 0, 5, 0);
    column.lastYear = stepButton(column.control, QStringLiteral("btn%1DateLastYear").arg(prefix), "<<");
    column.lastMonth = stepButton(column.control, QStringLiteral("btn%1DateLastMonth").arg(prefix), "<");
    column.label = new QLabel(column.control);
    column.label->setObjectName(QStringLiteral("label%1Date").arg(prefix));
    column.label->setAlignment(Qt::AlignCenter);
    column.nextMonth = stepButton(column.control, QStringLiteral("btn%1DateNextMonth").arg(prefix), ">");
    column.nextYear = stepButton(column.control, QStringLiteral("btn%1DateNextYear").arg(prefix), ">>");
    row->addWidget(column.lastYear);
    row->addWidget(column.lastMonth);
    row->addWidget(column.label);
    row->addWidget(column.nextMonth);
    row->addWidget(column.nextYear);
    layout->addWidget(column.control);

    column.calendar = new MySimpleCalender(holder);
    column.calendar->setObjectName(QStringLiteral("calendarWidget%1").arg(prefix));
    column.calendar->setFirstDayOfWeek(Qt::Sunday);
    column.calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    column.calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The calendar's own navigation is off because the row of step buttons above it does that work
    // and keeps the range in order.
    column.calendar->setNavigationBarVisible(false);
    column.calendar->setDateEditEnabled(false);
    // As with the buttons, a click into the calendar must leave the focus on the panel.
    column.calendar->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(column.calendar);
    return holder;
}

void TimeSelectedWidget::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    resize(720, 390);
    setMinimumSize(615, 390);
    // The height is fixed at 390. The width may shrink to 615, which is 720 less the 105 of the
    // quick column.
    setMaximumSize(720, 390);
    // The panel itself has to hold the focus, since losing it is the cue to close.
    setFocusPolicy(Qt::StrongFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *selected = new QWidget(this);
    selected->setObjectName(QStringLiteral("widgetSelectedTime"));
    auto *selectedLayout = new QHBoxLayout(selected);
    selectedLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    selectedLayout->setSpacing(0);

    m_quickColumn = new QWidget(selected);
    m_quickColumn->setObjectName(QStringLiteral("widgetSelectTimeControl"));
    m_quickColumn->setFixedWidth(105);
    auto *quick = new QVBoxLayout(m_quickColumn);
    quick->setObjectName(QStringLiteral("verticalLayout"));
    m_btnLastOneWeek = new QPushButton(m_quickColumn);
    m_btnLastOneWeek->setObjectName(QStringLiteral("btnLastOneWeek"));
    m_btnLastOneMonth = new QPushButton(m_quickColumn);
    m_btnLastOneMonth->setObjectName(QStringLiteral("btnLastOneMonth"));
    m_btnLastThreeMonths = new QPushButton(m_quickColumn);
    m_btnLastThreeMonths->setObjectName(QStringLiteral("btnLastThreeMonths"));
    for (QPushButton *b : {m_btnLastOneWeek, m_btnLastOneMonth, m_btnLastThreeMonths}) {
        b->setFocusPolicy(Qt::NoFocus);
        quick->addWidget(b);
    }
    // Takes up the spare height, so the three buttons stay at the top.
    quick->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    selectedLayout->addWidget(m_quickColumn);

    m_line = separator(selected, "line", true);
    selectedLayout->addWidget(m_line);
    selectedLayout->addWidget(buildColumn(m_start, QStringLiteral("Start")));
    selectedLayout->addWidget(separator(selected, "line_2", true));
    selectedLayout->addWidget(buildColumn(m_end, QStringLiteral("End")));
    outer->addWidget(selected);

    outer->addWidget(separator(this, "line_3", false));

    auto *control = new QWidget(this);
    control->setObjectName(QStringLiteral("widgetSelectedTimeControl"));
    control->setFixedHeight(36);
    auto *controlLayout = new QHBoxLayout(control);
    controlLayout->setObjectName(QStringLiteral("horizontalLayout"));
    controlLayout->setSpacing(27);
    controlLayout->setContentsMargins(0, 0, 20, 0);
    controlLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnCalendarClear = new QPushButton(control);
    m_btnCalendarClear->setObjectName(QStringLiteral("btnCalendarClear"));
    m_btnCalendarConfirm = new QPushButton(control);
    m_btnCalendarConfirm->setObjectName(QStringLiteral("btnCalendarConfirm"));
    for (QPushButton *b : {m_btnCalendarClear, m_btnCalendarConfirm}) {
        b->setFocusPolicy(Qt::NoFocus);
        controlLayout->addWidget(b);
    }
    outer->addWidget(control);

    // The labels exist only after both buildColumn calls, so the styling has to stay below them.
    m_start.label->setStyleSheet(QStringLiteral("QLabel {color: rgba(0,0,0,1);}"));
    m_end.label->setStyleSheet(QStringLiteral("QLabel {color: rgba(0,0,0,1);}"));
    // findChild returns null when no name matches and the result is used at once. A separator
    // renamed above must be renamed here and in its style rule too.
    findChild<QFrame *>(QStringLiteral("line"))
        ->setStyleSheet(QStringLiteral("#line {border:none; background: rgba(204,204,204,1)}"));
    findChild<QFrame *>(QStringLiteral("line_2"))
        ->setStyleSheet(QStringLiteral("#line_2 {border:none; background: rgba(204,204,204,1)}"));
    findChild<QFrame *>(QStringLiteral("line_3"))
        ->setStyleSheet(QStringLiteral("#line_3 {border:none; background: rgba(204,204,204,1)}"));
    // Stepping and confirming need two real dates, so these stay off until setDateRange receives a
    // valid pair.
    m_start.control->setEnabled(false);
    m_end.control->setEnabled(false);
    m_btnCalendarConfirm->setEnabled(false);
}

void TimeSelectedWidget::updateWidgetsText()
{
    // The two labels start with captions and get dates from setDateRange, which the field calls
    // before it shows the panel.
    m_start.label->setText(uiText(QStringLiteral("PUBLIC_START_DATE")));
    m_end.label->setText(uiText(QStringLiteral("PUBLIC_END_DATE")));
    m_btnLastOneWeek->setText(uiText(QStringLiteral("TIME_LAST_ONE_WEEK")));
    m_btnLastOneMonth->setText(uiText(QStringLiteral("TIME_LAST_ONE_MONTH")));
    m_btnLastThreeMonths->setText(uiText(QStringLiteral("TIME_LAST_THREE_MONTH")));
    m_btnCalendarClear->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    m_btnCalendarConfirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
}

// Loads the panel. A pair with an invalid date leaves the stored dates alone but switches off
// stepping and confirming. The order of the two is not compared, so the caller passes start no
// later than end; the field sends today twice or the pair in its boxes.
void TimeSelectedWidget::setDateRange(QDate start, QDate end)
{
    const bool valid = start.isValid() && end.isValid();
    if (valid) {
        // Both dates are stored before either calendar moves, so a change the calendars report is
        // compared with the new range. Against an old end of 5 May, a new start of 1 June would be
        // refused.
        startDate = start;
        endDate = end;
        m_start.label->setText(start.toString(DateFormat));
        m_end.label->setText(end.toString(DateFormat));
        m_start.calendar->setSelectedDate(start);
        m_end.calendar->setSelectedDate(end);
    }
    m_start.control->setEnabled(valid);
    m_end.control->setEnabled(valid);
    m_btnCalendarConfirm->setEnabled(valid);
}

void TimeSelectedWidget::hideQuickRangeColumn()
{
    // The line goes too, as it only divides this column from the calendars. Nothing here shows
    // either of them again.
    m_quickColumn->hide();
    m_line->hide();
}

void TimeSelectedWidget::onConfirm()
{
    // The panel does not hide itself; the field does so when it receives the pair.
    emit sigDateSelected(startDate, endDate);
}

void TimeSelectedWidget::onCancle()
{
    // Needs no undo of the dates picked so far: the boxes are untouched, and the next opening
    // loads the panel from them.
    emit sigClose();
}

// Common end of the four start buttons. A candidate after endDate is dropped and the calendar set
// back to startDate; one equal to endDate is accepted, giving a range of one day.
void TimeSelectedWidget::stepStart(QDate candidate)
{
    if (candidate > endDate) {
        m_start.calendar->setSelectedDate(startDate);
        return;
    }
    // Stored before the calendar moves, so a report that comes back through onStartDateChanged
    // finds the range already up to date.
    startDate = candidate;
    m_start.calendar->setSelectedDate(candidate);
    m_start.label->setText(candidate.toString(DateFormat));
}

// Mirror of stepStart: the candidate may equal startDate but not precede it. No upper limit is
// tested here, so the end may lie after today.
void TimeSelectedWidget::stepEnd(QDate candidate)
{
    if (candidate < startDate) {
        m_end.calendar->setSelectedDate(endDate);
        return;
    }
    endDate = candidate;
    m_end.calendar->setSelectedDate(candidate);
    m_end.label->setText(candidate.toString(DateFormat));
}

// QDate shortens a day that the target month lacks: 31 January plus one month is 28 or 29
// February. Each step starts from the stored date, so stepping back from 28 February gives 28
// January, not the 31st.
void TimeSelectedWidget::onStartDateLastYear() { stepStart(startDate.addYears(-1)); }
void TimeSelectedWidget::onStartDateLastMonth() { stepStart(startDate.addMonths(-1)); }
void TimeSelectedWidget::onStartDateNextMonth() { stepStart(startDate.addMonths(1)); }
void TimeSelectedWidget::onStartDateNextYear() { stepStart(startDate.addYears(1)); }
void TimeSelectedWidget::onEndDateLastYear() { stepEnd(endDate.addYears(-1)); }
void TimeSelectedWidget::onEndDateLastMonth() { stepEnd(endDate.addMonths(-1)); }
void TimeSelectedWidget::onEndDateNextMonth() { stepEnd(endDate.addMonths(1)); }
void TimeSelectedWidget::onEndDateNextYear() { stepEnd(endDate.addYears(1)); }

// Takes a pick made in the calendar, which already shows the date, so only the stored value and
// the label follow. A refused pick is undone by selecting startDate again; should that be reported
// too, it passes the test and the exchange ends there.
void TimeSelectedWidget::onStartDateChanged(QDate date)
{
    if (date > endDate) {
        m_start.calendar->setSelectedDate(startDate);
        return;
    }
    startDate = date;
    m_start.label->setText(date.toString(DateFormat));
}

void TimeSelectedWidget::onEndDateChanged(QDate date)
{
    // The same rule from the other side: an end before startDate is refused and the calendar
    // returns to the old end.
    if (date < startDate) {
        m_end.calendar->setSelectedDate(endDate);
        return;
    }
    endDate = date;
    m_end.label->setText(date.toString(DateFormat));
}

// Replaces both ends at once and skips the start and end test, since its callers build ordered
// pairs. Dates are stored before the calendars move, for the same reason as in setDateRange.
// Nothing is sent out; the user still has to confirm.
void TimeSelectedWidget::applyQuickRange(QDate start, QDate end)
{
    startDate = start;
    endDate = end;
    m_start.calendar->setSelectedDate(start);
    m_end.calendar->setSelectedDate(end);
    m_start.label->setText(start.toString(DateFormat));
    m_end.label->setText(end.toString(DateFormat));
}

void TimeSelectedWidget::onLastOneWeek()
{
    // Read once, so both ends come from the same day even around midnight. On the 20th the range
    // is the 13th to the 20th.
    const QDate today = QDate::currentDate();
    applyQuickRange(today.addDays(-7), today);
}

void TimeSelectedWidget::onLastOneMonth()
{
    const QDate today = QDate::currentDate();
    // Calendar months, not a fixed number of days: on 31 March the start is the last day of
    // February.
    applyQuickRange(today.addMonths(-1), today);
}

void TimeSelectedWidget::onLastThreeMonths()
{
    const QDate today = QDate::currentDate();
    applyQuickRange(today.addMonths(-3), today);
}

void TimeSelectedWidget::focusOutEvent(QFocusEvent *event)
{
    // hide() marks the panel hidden before the focus leaves it. Without this test, closing the
    // panel would emit sigHide and make the field hide it a second time.
    if (!isHidden())
        emit sigHide();
    QWidget::focusOutEvent(event);
}

// --- TimeSearchWidget -------------------------------------------------------

TimeSearchWidget::TimeSearchWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // The panel lives beside this field's parent, so it can reach outside the field.
    m_popupParent = parent ? parent->parentWidget() : nullptr;
    // Kept apart from the pointer so that popup() can tell a field that had no such parent from
    // one whose parent is gone. Both are settled here; moving the field under another parent later
    // does not change them.
    m_popupHasParent = m_popupParent != nullptr;
    updateWidgetsText();
    m_btnClearDate->hide();
    // The boxes handle their own focus events, so the field watches them through eventFilter to
    // close the panel.
    m_lineStartDateTime->installEventFilter(this);
    m_lineEndDateTime->installEventFilter(this);

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &TimeSearchWidget::updateWidgetsText);
    connect(m_lineStartDateTime, &MyClickLineEdit::sigClicked, this, &TimeSearchWidget::onLineEditClicked);
    connect(m_lineEndDateTime, &MyClickLineEdit::sigClicked, this, &TimeSearchWidget::onLineEditClicked);
    connect(m_btnClearDate, &QPushButton::clicked, this, &TimeSearchWidget::onClearDate);
}

// Returns the panel and creates it on the first call, so a field that is never clicked does not
// build two calendars. The const_cast lets this const method store the new panel and connect it to
// the field.
TimeSelectedWidget *TimeSearchWidget::popup() const
{
    if (m_popup)
        return m_popup;
    auto *self = const_cast<TimeSearchWidget *>(this);
    // A parent that went meanwhile took this field with it; none at all makes a window.
    self->m_popup = new TimeSelectedWidget(m_popupHasParent ? m_popupParent.data() : nullptr);
    // An explicit hide keeps the panel from appearing along with its parent, and onLineEditClicked
    // relies on isHidden() to know that it must load and show it.
    m_popup->hide();
    // The mode may have been set before the panel existed; setDateMode could not apply it then.
    if (m_mode == 3)
        m_popup->hideQuickRangeColumn();
    connect(m_popup, &TimeSelectedWidget::sigDateSelected, self, &TimeSearchWidget::onSelectedDate);
    connect(m_popup, &TimeSelectedWidget::sigClose, self, &TimeSearchWidget::onCloseCalenderWidget);
    connect(m_popup, &TimeSelectedWidget::sigHide, self, &TimeSearchWidget::onHideCalenderWidget);
    return m_popup;
}

void TimeSearchWidget::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    resize(239, 22);
    setFocusPolicy(Qt::NoFocus);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frameDateChoose = new QFrame(this);
    m_frameDateChoose->setObjectName(QStringLiteral("frameDateChoose"));
    m_frameDateChoose->setFrameShape(QFrame::StyledPanel);
    m_frameDateChoose->setFrameShadow(QFrame::Raised);
    auto *inner = new QHBoxLayout(m_frameDateChoose);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(6);
    inner->setContentsMargins(6, 0, 6, 0);

    auto *mark = new QWidget(m_frameDateChoose);
    mark->setObjectName(QStringLiteral("widgetDateMark"));
    mark->setFixedSize(16, 16);
    mark->setAttribute(Qt::WA_StyledBackground);
    inner->addWidget(mark);

    auto makeBox = [this](const char *name) {
        auto *box = new MyClickLineEdit(m_frameDateChoose);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedWidth(80);
        // The boxes are for display and clicking: no typing, no context menu, no focus by click or
        // Tab. Their text changes through onSelectedDate and clearDateText.
        box->setFocusPolicy(Qt::NoFocus);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        return box;
    };
    m_lineStartDateTime = makeBox("lineStartDateTime");
    inner->addWidget(m_lineStartDateTime);
    auto *dash = new QLabel(QStringLiteral("-"), m_frameDateChoose);
    dash->setObjectName(QStringLiteral("label_2"));
    dash->setAlignment(Qt::AlignCenter);
    inner->addWidget(dash);
    m_lineEndDateTime = makeBox("lineEndDateTime");
    inner->addWidget(m_lineEndDateTime);
    m_btnClearDate = new QPushButton(m_frameDateChoose);
    m_btnClearDate->setObjectName(QStringLiteral("btnClearDate"));
    m_btnClearDate->setFixedSize(13, 13);
    // Unlike the panel's buttons this one takes the focus when clicked, so a panel that holds the
    // focus closes.
    m_btnClearDate->setFocusPolicy(Qt::StrongFocus);
    inner->addWidget(m_btnClearDate);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(m_frameDateChoose);
}

void TimeSearchWidget::updateWidgetsText()
{
    // Placeholders show only in empty boxes, so a language change leaves chosen dates as they are.
    m_lineStartDateTime->setPlaceholderText(uiText(QStringLiteral("PUBLIC_START_DATE")));
    m_lineEndDateTime->setPlaceholderText(uiText(QStringLiteral("PUBLIC_END_DATE")));
}

// The mode picks the panel's place in placePopup; 3 also drops the quick column, at once if the
// panel exists and otherwise in popup().
void TimeSearchWidget::setDateMode(const int &mode)
{
    m_mode = mode;
    if (mode == 3 && m_popup)
        m_popup->hideQuickRangeColumn();
}

bool TimeSearchWidget::getDateText(QString &start, QString &end)
{
    // Both boxes must be filled. On false, start and end keep what the caller put in them.
    if (m_lineStartDateTime->text().trimmed().isEmpty()
        || m_lineEndDateTime->text().trimmed().isEmpty())
        return false;
    start = m_lineStartDateTime->text();
    end = m_lineEndDateTime->text();
    return true;
}

// Silent, for use from code; onClearDate is the variant that also tells listeners. With empty
// boxes the next opening starts from today.
void TimeSearchWidget::clearDateText()
{
    m_lineStartDateTime->clear();
    m_lineEndDateTime->clear();
}

void TimeSearchWidget::onLineEditClicked()
{
    popup();
    // Serves the panel that is already open: it gets the focus back, and the dates being edited
    // are not reloaded.
    m_popup->setFocus(Qt::OtherFocusReason);
    if (!m_popup->isHidden())
        return;
    // Puts the panel above its sibling widgets, which could otherwise cover it.
    m_popup->raise();
    if (!m_lineStartDateTime->text().isEmpty() && !m_lineEndDateTime->text().isEmpty()) {
        m_popup->setDateRange(QDate::fromString(m_lineStartDateTime->text(), DateFormat),
                              QDate::fromString(m_lineEndDateTime->text(), DateFormat));
    } else {
        const QDate today = QDate::currentDate();
        m_popup->setDateRange(today, today);
    }
    // Asked for while the panel is still hidden; Qt grants the focus once it is shown. Without
    // focus the panel would not notice a click elsewhere.
    m_popup->setFocus(Qt::OtherFocusReason);
    m_popup->show();
    // Worked out on every opening, because the field may have moved or changed size since the last
    // one.
    placePopup();
}

void TimeSearchWidget::placePopup()
{
    QWidget *popupParent = m_popup->parentWidget();
    QPoint p = pos();
    // pos() counts from the field's parent but the panel moves within its own parent, so the point
    // is converted. mapTo requires that parent to be an ancestor of the field's parent.
    if (parentWidget() && popupParent)
        p = parentWidget()->mapTo(popupParent, pos());
    const int w = width();
    const int h = height();
    const int pw = m_popup->width();
    const int ph = m_popup->height();
    // Take a field of 239 by 22 at (800, 500) and a panel of 720 by 390. Mode 1 lines up the left
    // edges below the field, at (800, 542); mode 2 the right edges, at (319, 532). Mode 3 centres
    // the panel above, at (559, 100), and other values centre it below, at (559, 532).
    switch (m_mode) {
    case 1:
        m_popup->move(p.x(), p.y() + h + 20);
        break;
    case 2:
        m_popup->move(p.x() + w - pw, p.y() + h + 10);
        break;
    case 3:
        m_popup->move(p.x() + w / 2 - pw / 2, p.y() - ph - 10);
        break;
    default:
        m_popup->move(p.x() + w / 2 - pw / 2, p.y() + h + 10);
        break;
    }
}

void TimeSearchWidget::hidePopup()
{
    if (m_popup)
        m_popup->hide();
    // setFocus works from code even though the field's policy is NoFocus.
    setFocus(Qt::OtherFocusReason);
}

void TimeSearchWidget::onSelectedDate(QDate start_time, QDate end_time)
{
    // The boxes are filled before the signal goes out, so a receiver that calls getDateText reads
    // the new range.
    m_lineStartDateTime->setText(start_time.toString(DateFormat));
    m_lineEndDateTime->setText(end_time.toString(DateFormat));
    hidePopup();
    emit sigDateSelected(start_time, end_time);
}

void TimeSearchWidget::onCloseCalenderWidget()
{
    hidePopup();
}

void TimeSearchWidget::onHideCalenderWidget()
{
    // Qt has already moved the focus when the panel reports its loss, so hasFocus() tells where it
    // went. If it went to one of the boxes, the panel stays open.
    if (m_lineStartDateTime->hasFocus() || m_lineEndDateTime->hasFocus())
        return;
    hidePopup();
}

void TimeSearchWidget::onClearDate()
{
    clearDateText();
    emit sigClearDate();
}

bool TimeSearchWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Focus passing from a box to the panel is part of opening it, so the panel is hidden only
    // when the focus went elsewhere. The event is not consumed and still reaches the box.
    if (event->type() == QEvent::FocusOut
        && (watched == m_lineStartDateTime || watched == m_lineEndDateTime) && m_popup
        && !m_popup->hasFocus())
        m_popup->hide();
    return QWidget::eventFilter(watched, event);
}

void TimeSearchWidget::mousePressEvent(QMouseEvent *event)
{
    // A press on the field itself opens the panel just as a click on a box does.
    onLineEditClicked();
    QWidget::mousePressEvent(event);
}

void TimeSearchWidget::focusOutEvent(QFocusEvent *event)
{
    // The same exception as in eventFilter: opening the panel takes the focus from the field and
    // must not close it again.
    if (m_popup && !m_popup->hasFocus())
        m_popup->hide();
    QWidget::focusOutEvent(event);
}

void TimeSearchWidget::enterEvent(QEvent *event)
{
    // Shown only while the pointer is over the field. Moving on to a child widget is no leave
    // event for the parent in Qt, so the button stays there to be clicked.
    m_btnClearDate->show();
    QWidget::enterEvent(event);
}

void TimeSearchWidget::leaveEvent(QEvent *event)
{
    m_btnClearDate->hide();
    QWidget::leaveEvent(event);
}
