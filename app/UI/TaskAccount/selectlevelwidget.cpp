/*
 * Builds the filter's six rows and keeps selectedLevels in step with their check boxes. User
 * clicks arrive through QCheckBox::clicked, which setChecked and setCheckState do not emit, so a
 * handler can change the other boxes without setting off their handlers. Code that sets boxes
 * itself must therefore update selectedLevels too. Hovering and double clicks on a row are picked
 * up in event() and matched to rows by position. A change is not announced by a signal; the
 * current choice is read with getSelectedLevels.
 */
#include "UI/TaskAccount/selectlevelwidget.h"

#include "Common/Core/translator.h"
#include "UI/TaskAccount/taskaccountpictures.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A level's number is its index in kLevelRowNames, kLevelTextIds and m_levels, and also the value
// put into selectedLevels, so the tables must keep the same order.
constexpr int kLevelRows = 5;

// Object names per row: row widget, layout, check box, image label, text label.
const char *const kAllNames[5] = {"widgetAll", "horizontalLayout_6", "checkBoxAll", "", "labelLevelAll"};
const char *const kLevelRowNames[kLevelRows][5] = {
    {"widgetUnknow", "horizontalLayout", "checkBoxUnknow", "imageLevelUnknow", "labelLevelUnknow"},
    {"widgetNormal", "horizontalLayout_2", "checkBoxNormal", "imageLevelNormal", "labelLevelNormal"},
    {"widgetGeneral", "horizontalLayout_3", "checkBoxGeneral", "imageLevelGeneral", "labelLevelGeneral"},
    {"widgetSerious", "horizontalLayout_4", "checkBoxSerious", "imageLevelSerious", "labelLevelSerious"},
    {"widgetUrgent", "horizontalLayout_5", "checkBoxUrgent", "imageLevelUrgent", "labelLevelUrgent"},
};
const char *const kLevelTextIds[kLevelRows] = {
    "PUBLIC_UNKNOW", "INTELLIGENT_ANALYSIS_FAULT_NORMAL", "INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW",
    "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID", "INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH"};

const QString kRowHovered = QStringLiteral("QWidget {background: rgba(0,118,255,1); }");
const QString kRowPlain = QStringLiteral("QWidget {background: rgba(221,221,221,1); }");

} // namespace

SelectLevelWidget::SelectLevelWidget(QWidget *parent) : QWidget(parent)
{
    initTaskAccountPictures();
    buildForm();
    updateWidgetsText();
    m_all.box->setChecked(true);
    for (Row &row : m_levels)
        row.box->setChecked(true);
    // Matches the boxes checked just above; no handler is connected yet, and setChecked would not
    // call one anyway.
    selectedLevels = {0, 1, 2, 3, 4};

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &SelectLevelWidget::updateWidgetsText);
    connect(m_all.box, &QCheckBox::clicked, this, &SelectLevelWidget::onAllClicked);
    connect(m_levels[0].box, &QCheckBox::clicked, this, &SelectLevelWidget::onUnknowClicked);
    connect(m_levels[1].box, &QCheckBox::clicked, this, &SelectLevelWidget::onNormalClicked);
    connect(m_levels[2].box, &QCheckBox::clicked, this, &SelectLevelWidget::onGeneralClicked);
    connect(m_levels[3].box, &QCheckBox::clicked, this, &SelectLevelWidget::onSeriousClicked);
    connect(m_levels[4].box, &QCheckBox::clicked, this, &SelectLevelWidget::onUrgentClicked);
}

SelectLevelWidget::~SelectLevelWidget() = default;

void SelectLevelWidget::buildForm()
{
    setObjectName(QStringLiteral("SelectLevelWidget"));
    // The rows need 10 + 30 + 10 + (5 * 30 + 4 * 4) + 10 = 226 px of the 230, so one more level
    // row would not fit without a greater height.
    setFixedSize(138, 230);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    // Without margins the frame starts at the widget's own origin, which the hit tests in
    // hoverRows and doubleClickRows depend on.
    outer->setContentsMargins(0, 0, 0, 0);
    frameSelectLevel = new QFrame(this);
    frameSelectLevel->setObjectName(QStringLiteral("frameSelectLevel"));
    frameSelectLevel->setFrameShape(QFrame::StyledPanel);
    frameSelectLevel->setFrameShadow(QFrame::Raised);
    frameSelectLevel->setMouseTracking(true);
    outer->addWidget(frameSelectLevel);

    auto *frameLayout = new QVBoxLayout(frameSelectLevel);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    frameLayout->setSpacing(10);
    frameLayout->setContentsMargins(0, 10, 0, 10);
    frameLayout->addWidget(buildRow(m_all, frameSelectLevel, kAllNames, 9, 29));
    auto *levelLayout = new QVBoxLayout();
    levelLayout->setObjectName(QStringLiteral("verticalLayout"));
    levelLayout->setSpacing(4);
    for (int level = 0; level < kLevelRows; ++level)
        levelLayout->addWidget(buildRow(m_levels[level], frameSelectLevel, kLevelRowNames[level], 2, 4));
    frameLayout->addLayout(levelLayout);
}

QWidget *SelectLevelWidget::buildRow(Row &row, QWidget *parent, const char *const names[5], int spacing,
                                     int spacerWidth)
{
    row.widget = new QWidget(parent);
    row.widget->setObjectName(QLatin1String(names[0]));
    row.widget->setFixedSize(134, 30);
    // Without tracking, moves arrive only while a button is held. The row and its label do not
    // handle mouse events themselves, so these pass up through the parents to
    // SelectLevelWidget::event.
    row.widget->setMouseTracking(true);
    auto *layout = new QHBoxLayout(row.widget);
    layout->setObjectName(QLatin1String(names[1]));
    layout->setSpacing(spacing);
    layout->setContentsMargins(15, 0, 15, 0);
    row.box = new QCheckBox(row.widget);
    row.box->setObjectName(QLatin1String(names[2]));
    row.box->setFixedSize(18, 18);
    layout->addWidget(row.box);
    layout->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The row for all levels has an empty image name: it gets no picture and its image pointer
    // stays null.
    if (names[3][0] != '\0') {
        row.image = new QLabel(row.widget);
        row.image->setObjectName(QLatin1String(names[3]));
        row.image->setFixedSize(30, 30);
        layout->addWidget(row.image);
    }
    row.text = new QLabel(row.widget);
    row.text->setObjectName(QLatin1String(names[4]));
    row.text->setFixedWidth(48);
    row.text->setMouseTracking(true);
    layout->addWidget(row.text);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row.widget;
}

void SelectLevelWidget::updateWidgetsText()
{
    const QString all = Translator::getText("PUBLIC_ALL");
    m_all.text->setText(all);
    // The label is only 48 px wide, so the tool tip gives the whole text when a translation is cut
    // off.
    m_all.text->setToolTip(all);
    for (int level = 0; level < kLevelRows; ++level) {
        const QString text = Translator::getText(kLevelTextIds[level]);
        m_levels[level].text->setText(text);
        m_levels[level].text->setToolTip(text);
    }
}

void SelectLevelWidget::selectAllLevels()
{
    selectedLevels = {0, 1, 2, 3, 4};
    m_all.box->setChecked(true);
    for (Row &row : m_levels)
        row.box->setChecked(true);
    // From fully checked, a click leads to unchecked with or without the third state, so one click
    // still clears everything.
    m_all.box->setTristate(true);
}

QList<int> SelectLevelWidget::getSelectedLevels() const
{
    return selectedLevels;
}

void SelectLevelWidget::onAllClicked()
{
    selectedLevels.clear();
    // The box has already moved to its new state when clicked is emitted. From partly checked a
    // click leads to checked, which selects all levels.
    if (m_all.box->checkState() == Qt::Checked) {
        selectedLevels = {0, 1, 2, 3, 4};
        for (Row &row : m_levels)
            row.box->setChecked(true);
    } else {
        for (Row &row : m_levels)
            row.box->setChecked(false);
        // A tristate box steps from unchecked to partly checked to checked. With the third state
        // left on, the next click would stop at partly checked and land in this branch again
        // instead of selecting all.
        m_all.box->setTristate(false);
    }
}

void SelectLevelWidget::onUnknowClicked()
{
    onLevelClicked(0);
}

void SelectLevelWidget::onNormalClicked()
{
    onLevelClicked(1);
}

void SelectLevelWidget::onGeneralClicked()
{
    onLevelClicked(2);
}

void SelectLevelWidget::onSeriousClicked()
{
    onLevelClicked(3);
}

void SelectLevelWidget::onUrgentClicked()
{
    onLevelClicked(4);
}

void SelectLevelWidget::onLevelClicked(int level)
{
    if (m_levels[level].box->checkState() == Qt::Checked) {
        // The level goes to the end of the list: unchecking 2 and checking it again turns 0, 1, 2,
        // 3, 4 into 0, 1, 3, 4, 2. Readers must not expect sorted levels.
        selectedLevels.append(level);
        // Setting the partial state also switches the third state on, so it need not be enabled
        // here. When the fifth level joins, the size equals kLevelRows and the box shows fully
        // checked.
        m_all.box->setCheckState(selectedLevels.size() == kLevelRows ? Qt::Checked : Qt::PartiallyChecked);
        return;
    }
    selectedLevels.removeOne(level);
    if (selectedLevels.isEmpty()) {
        m_all.box->setCheckState(Qt::Unchecked);
        // As in onAllClicked, this lets the next click on the box go straight to checked.
        m_all.box->setTristate(false);
    } else {
        m_all.box->setCheckState(Qt::PartiallyChecked);
    }
}

bool SelectLevelWidget::event(QEvent *event)
{
    // The global position is used because an event may have started in a child widget. The event
    // still goes on to QWidget::event afterwards.
    if (event->type() == QEvent::MouseMove)
        hoverRows(static_cast<QMouseEvent *>(event)->globalPos());
    else if (event->type() == QEvent::MouseButtonDblClick)
        doubleClickRows(static_cast<QMouseEvent *>(event)->globalPos());
    return QWidget::event(event);
}

void SelectLevelWidget::hoverRows(const QPoint &globalPos)
{
    const QPoint pos = mapFromGlobal(globalPos);
    Row *rows[] = {&m_all, &m_levels[0], &m_levels[1], &m_levels[2], &m_levels[3], &m_levels[4]};
    // geometry() is relative to the frame while pos is relative to this widget; both agree because
    // the frame fills the widget from its origin. In the gaps between rows no row matches and all
    // turn plain.
    for (Row *row : rows)
        row->widget->setStyleSheet(row->widget->geometry().contains(pos) ? kRowHovered : kRowPlain);
}

void SelectLevelWidget::doubleClickRows(const QPoint &globalPos)
{
    const QPoint pos = mapFromGlobal(globalPos);
    Row *rows[] = {&m_all, &m_levels[0], &m_levels[1], &m_levels[2], &m_levels[3], &m_levels[4]};
    for (Row *row : rows) {
        if (!row->widget->geometry().contains(pos))
            continue;
        // isChecked() is also true for a partly checked box, so a double click on the row for all
        // levels then clears the selection, whereas a single click on its box completes it.
        row->box->setChecked(!row->box->isChecked());
        // setChecked does not emit clicked, so it is sent by hand to run the row's handler. The
        // argument is of no account: the slots take none and read the box's state.
        emit row->box->clicked(false);
    }
}
