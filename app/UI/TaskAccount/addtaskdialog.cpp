/*
 * Builds the dialog that creates a task from a ledger, a tree of nodes of which the user checks
 * some and to which they add a name, a day, an address and a person. A caller fills it either with
 * one ledger through setStandingJson or with a list to pick from through loadStandingList, and
 * both ways reach the tree through showStanding. That method also keeps the ledger in m_standing,
 * from which confirm takes the ledger's id and name. Confirm puts the result in m_task and
 * accepts, so getTask has a new task to give only after the dialog was accepted.
 */
#include "UI/TaskAccount/addtaskdialog.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/wholetext.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The layout comes back without a parent, so the caller must add it to another layout, which then
// owns it. A spacing of -1 leaves the value unset, and a nested row then takes the spacing of the
// row around it.
QHBoxLayout *rowLayout(const char *name, int spacing)
{
    auto *layout = new QHBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    return layout;
}

// A field of the row of task fields: its form width where the row has room, narrower (down to
// least) where the captions of the language need the room.
void fieldBeside(QLineEdit *field, int width, int least)
{
    // The maximum stops the Expanding policy at the form width, and the minimum is where shrinking
    // ends. For the task name, with 240 and 140, the field can give up 100 pixels.
    field->setFixedHeight(24);
    field->setMinimumWidth(least);
    field->setMaximumWidth(width);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

// The form must be built first, since the later steps use the widgets it creates. The connections
// come last, so no slot of this class runs during the setup.
AddTaskDialog::AddTaskDialog(QWidget *parent) : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    treeWidgetTask->setTreeMode(MyTreeWidget::CheckMode);
    widgetTimeSearch->setDateMode(3);
    initConnections();
}

AddTaskDialog::~AddTaskDialog() = default;

void AddTaskDialog::buildForm()
{
    setObjectName(QStringLiteral("AddTaskDialog"));
    setFixedSize(1280, 720);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const TitleBar titleBar = addTitleBar(
        this, outer, {"AddHeadWidget", "lbTitleAdd", "btnCloseAdd", 10, false, true, "horizontalLayout"});
    AddHeadWidget = titleBar.bar;
    lbTitleAdd = titleBar.title;
    btnCloseAdd = titleBar.close;

    auto *work = namedWidget<QWidget>(this, "widgetAddTask");
    // Lets this plain widget paint the background that a style sheet gives it.
    work->setAttribute(Qt::WA_StyledBackground);
    auto *body = new QVBoxLayout(work);
    body->setObjectName(QStringLiteral("verticalLayout_2"));
    body->setSpacing(13);
    // The margins can only be set all four at once, so the default bottom one is read first and
    // put back unchanged.
    const QMargins defaults = body->contentsMargins();
    body->setContentsMargins(48, 30, 48, defaults.bottom());

    QHBoxLayout *standingRow = rowLayout("horizontalLayout_7", 0);
    labelStandingTitle = namedWidget<QLabel>(work, "labelStandingTitle");
    labelStandingTitle->setFixedWidth(90);
    standingRow->addWidget(labelStandingTitle);
    lineEditStandingName = namedWidget<QLineEdit>(work, "lineEditStandingName");
    lineEditStandingName->setFixedSize(240, 24);
    lineEditStandingName->setReadOnly(true);
    standingRow->addWidget(lineEditStandingName);
    // The read-only field and this box share one place in the row, and the two ways of filling the
    // dialog each show one and hide the other. Their equal size keeps the row the same in both
    // cases.
    comboBoxStandingName = namedWidget<CustomComboBox>(work, "comboBoxStandingName");
    comboBoxStandingName->setFixedSize(240, 24);
    standingRow->addWidget(comboBoxStandingName);
    standingRow->addItem(horizontalStretch());
    body->addLayout(standingRow);

    QHBoxLayout *treeRow = rowLayout("horizontalLayout_6", 0);
    auto *detailColumn = new QVBoxLayout();
    detailColumn->setObjectName(QStringLiteral("verticalLayout"));
    detailColumn->setSpacing(0);
    labelTaskDetails = namedWidget<QLabel>(work, "labelTaskDetails");
    labelTaskDetails->setFixedWidth(90);
    detailColumn->addWidget(labelTaskDetails);
    // Takes the height left under the caption, which keeps it level with the top of the tree.
    detailColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    treeRow->addLayout(detailColumn);
    treeWidgetTask = namedWidget<MyTreeWidget>(work, "treeWidgetTask");
    // With the caption this fills the row exactly: 1280 less two margins of 48 is 1184, and 90 +
    // 1094 is 1184. A change to one of these widths needs a change to another.
    treeWidgetTask->setFixedSize(1094, 478);
    treeRow->addWidget(treeWidgetTask);
    body->addLayout(treeRow);

    // At form widths the row takes 330 for the name, 306 for the date, 286 for the address, 190
    // for the person and two gaps of 24, in all 1160 of 1184 pixels. Longer captions can use the
    // 24 left over and then the 200 that the three text fields can shrink by.
    QHBoxLayout *fieldRow = rowLayout("horizontalLayout_8", 0);
    fieldRow->setContentsMargins(0, 0, 0, 16);
    QHBoxLayout *nameBox = rowLayout("horizontalLayout_2", -1);
    atdLabelTaskName = namedWidget<QLabel>(work, "atdLabelTaskName");
    atdLabelTaskName->setFixedWidth(90);
    nameBox->addWidget(atdLabelTaskName);
    lineEditTaskName = namedWidget<QLineEdit>(work, "lineEditTaskName");
    fieldBeside(lineEditTaskName, 240, 140);
    nameBox->addWidget(lineEditTaskName);
    fieldRow->addLayout(nameBox);
    fieldRow->addItem(fixedGap(24));
    auto *widgetDate = namedWidget<QWidget>(work, "widgetDate");
    auto *dateBox = new QHBoxLayout(widgetDate);
    dateBox->setObjectName(QStringLiteral("horizontalLayout_3"));
    dateBox->setSpacing(0);
    dateBox->setContentsMargins(0, 0, 0, 0);
    labelTaskTime = namedWidget<QLabel>(widgetDate, "labelTaskTime");
    labelTaskTime->setFixedWidth(73);
    dateBox->addWidget(labelTaskTime);
    widgetTimeSearch = namedWidget<TimeSearchWidget>(widgetDate, "widgetTimeSearch");
    widgetTimeSearch->setFixedSize(233, 24);
    dateBox->addWidget(widgetTimeSearch);
    fieldRow->addWidget(widgetDate);
    fieldRow->addItem(fixedGap(24));
    QHBoxLayout *addressBox = rowLayout("horizontalLayout_4", -1);
    labelTaskAddress = namedWidget<QLabel>(work, "labelTaskAddress");
    labelTaskAddress->setFixedWidth(86);
    addressBox->addWidget(labelTaskAddress);
    lineEditTaskAddress = namedWidget<QLineEdit>(work, "lineEditTaskAddress");
    fieldBeside(lineEditTaskAddress, 200, 120);
    addressBox->addWidget(lineEditTaskAddress);
    fieldRow->addLayout(addressBox);
    // Takes what the fields leave: they widen first, to their form widths.
    fieldRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    QHBoxLayout *userBox = rowLayout("horizontalLayout_5", -1);
    labelTaskUserName = namedWidget<QLabel>(work, "labelTaskUserName");
    labelTaskUserName->setFixedWidth(70);
    userBox->addWidget(labelTaskUserName);
    lineEditUserName = namedWidget<QLineEdit>(work, "lineEditUserName");
    fieldBeside(lineEditUserName, 120, 100);
    userBox->addWidget(lineEditUserName);
    fieldRow->addLayout(userBox);
    body->addLayout(fieldRow);

    auto *line = namedWidget<QFrame>(work, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    body->addWidget(line);

    QHBoxLayout *buttonRow = rowLayout("horizontalLayout_10", 20);
    buttonRow->setContentsMargins(0, 6, 0, 20);
    buttonRow->addItem(horizontalStretch());
    btnConfirm = namedWidget<QPushButton>(work, "btnConfirm");
    btnConfirm->setFixedSize(90, 30);
    buttonRow->addWidget(btnConfirm);
    btnCancel = namedWidget<QPushButton>(work, "btnCancel");
    btnCancel->setFixedSize(90, 30);
    buttonRow->addWidget(btnCancel);
    body->addLayout(buttonRow);

    outer->addWidget(work);
}

void AddTaskDialog::initConnections()
{
    connect(AddHeadWidget, &CustomMoveable::sglPositionChanged, this, &AddTaskDialog::onPositionChanged);
    connect(comboBoxStandingName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddTaskDialog::onStandingChanged);
    connect(btnConfirm, &QPushButton::clicked, this, &AddTaskDialog::onConfirm);
    connect(btnCloseAdd, &QPushButton::clicked, this, &AddTaskDialog::onCancel);
    connect(btnCancel, &QPushButton::clicked, this, &AddTaskDialog::onCancel);
    connect(widgetTimeSearch, &TimeSearchWidget::sigDateSelected, this, &AddTaskDialog::onDateSelected);
    connect(widgetTimeSearch, &TimeSearchWidget::sigClearDate, this, &AddTaskDialog::onClearDate);
}

void AddTaskDialog::setElidedText(QLabel *label, const char *textId)
{
    // The whole text: the dialog has room for it.
    showWholeText(label, Translator::getText(textId));
}

void AddTaskDialog::updateWidgetsText()
{
    const auto setFull = [](auto *widget, const char *textId) {
        const QString text = Translator::getText(textId);
        widget->setText(text);
        widget->setToolTip(text);
    };
    setFull(lbTitleAdd, "STANDING_CREATE_TASK");
    // The id is kept in a member because this caption depends on how the dialog was filled, so
    // setting the texts again keeps the right one.
    setElidedText(labelStandingTitle, m_standingTitleId);
    setElidedText(labelTaskDetails, "STANDING_DETAIL");
    setElidedText(atdLabelTaskName, "TASK_NAME");
    setElidedText(labelTaskTime, "TASK_TIME");
    setElidedText(labelTaskAddress, "TASK_ADDRESS");
    setElidedText(labelTaskUserName, "TASK_PATROL_PERSON");
    setFull(btnConfirm, "PUBLIC_MODULE_APP_CONFIRM");
    setFull(btnCancel, "PUBLIC_MODULE_APP_CANCEL");
}

// Only the first top node goes to the tree. The ledger is stored along with it, so that the id and
// name confirm writes belong to the nodes on show.
void AddTaskDialog::showStanding(const StandingWithSVSeries &standing)
{
    // A ledger without nodes leaves the tree empty; confirm then does nothing.
    if (standing.childEntities.isEmpty())
        treeWidgetTask->treeWidget()->clear();
    else
        treeWidgetTask->setStandingNode(standing.childEntities.first());
    m_standing = standing;
}

void AddTaskDialog::setStandingJson(const QString &standingJson)
{
    StandingWithSVSeries standing;
    // Text that can't be parsed leaves the tree and m_standing as they were, and the name set
    // below is then that of the ledger already held.
    if (jsonTextToStanding(standingJson, &standing))
        showStanding(standing);
    lineEditStandingName->show();
    comboBoxStandingName->hide();
    m_standingTitleId = "TITLE_STANDING_NAME";
    setElidedText(labelStandingTitle, m_standingTitleId);
    lineEditStandingName->setText(m_standing.name);
}

void AddTaskDialog::loadStandingList()
{
    // Adding the first entry to an empty box changes its current index, which would load a ledger
    // nobody picked. The slot is therefore cut off while the box is filled and connected again at
    // the end, which also keeps it to a single connection when the list is loaded again.
    disconnect(comboBoxStandingName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &AddTaskDialog::onStandingChanged);
    lineEditStandingName->hide();
    comboBoxStandingName->show();
    m_standingTitleId = "TITLE_SELECT_STANDING";
    setElidedText(labelStandingTitle, m_standingTitleId);

    TableStandingWithSVSeries::reload();
    m_standingRows = TableStandingWithSVSeries::getStandingList();
    comboBoxStandingName->clear();
    m_entryRows.clear();
    for (int row = 0; row < m_standingRows.size(); ++row) {
        StandingWithSVSeries standing;
        if (!jsonTextToStanding(m_standingRows.at(row).standingJson, &standing))
            continue;
        comboBoxStandingName->addItem(standing.name);
        // Rows that can't be parsed get no entry, so entry and row numbers can differ. If row 1 of
        // three is unreadable, m_entryRows holds 0 and 2, and entry 1 leads to row 2.
        m_entryRows.append(row);
    }
    // Starts with nothing selected, so that picking the first entry also counts as a change and
    // loads its ledger.
    comboBoxStandingName->setCurrentIndex(-1);
    connect(comboBoxStandingName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddTaskDialog::onStandingChanged);
}

void AddTaskDialog::onStandingChanged(int index)
{
    // The index is -1 when the box has no selection, and the tree then stays as it is.
    if (index < 0 || index >= m_entryRows.size())
        return;
    StandingWithSVSeries standing;
    if (jsonTextToStanding(m_standingRows.at(m_entryRows.at(index)).standingJson, &standing))
        showStanding(standing);
}

TaskWithSVSeries AddTaskDialog::getTask() const
{
    return m_task;
}

// Needs a node from the tree with an id and a selected day; without them it returns and the dialog
// stays open. The texts are taken as typed and may be empty.
void AddTaskDialog::onConfirm()
{
    StandingNode node;
    if (!treeWidgetTask->getStandingNode(node))
        return;
    if (node.id.isEmpty() || !m_dateSelected)
        return;
    TaskWithSVSeries task;
    task.taskId = QDateTime::currentMSecsSinceEpoch();
    task.taskName = lineEditTaskName->text();
    task.taskAddress = lineEditTaskAddress->text();
    // The first moment of the day in local time, also where summer time
    // begins at midnight.
    task.taskTime = m_startDate.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
    task.childEntities.append(node);
    task.standingId = m_standing.standingId;
    task.standingName = m_standing.name;
    task.userName = lineEditUserName->text();
    // Stored before accept, because accept lets the caller go on and ask for the task.
    m_task = task;
    accept();
}

void AddTaskDialog::onCancel()
{
    reject();
}

void AddTaskDialog::onDateSelected(QDate start_time, QDate end_time)
{
    // Confirm uses the start day alone, as local midnight in milliseconds. For 2 January 1970 at
    // UTC+1 that is 86400000 - 3600000 = 82800000.
    m_dateSelected = true;
    m_startDate = start_time;
    m_endDate = end_time;
}

void AddTaskDialog::onClearDate()
{
    // The dates themselves keep their old values, so this flag must be tested before m_startDate
    // is used.
    m_dateSelected = false;
}

void AddTaskDialog::onPositionChanged(QPoint delta)
{
    // The window has no system frame to drag, so it follows the title bar by the distance
    // reported: from (100, 50), a delta of (5, -3) leads to (105, 47).
    move(pos() + delta);
}
