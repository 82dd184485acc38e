/*
 * Lets the user build a new ledger either as a tree or as a sheet in which each row is one path
 * from the root. The two pages are converted into each other on a mode switch, by way of lists of
 * paths, and a sheet has to pass checkSheet before it becomes a tree. onConfirm reads the result
 * from the tree in both modes and fills standing, which getStanding hands out after the dialog was
 * accepted. Sheet commands act on the table's current item, and their buttons are enabled again by
 * a click on a filled cell.
 */
#include "UI/TaskAccount/addaccountdialog.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/wholetext.h"
#include "UI/TaskAccount/ledgercsv.h"
#include "UI/TaskAccount/menulistwidgetitem.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/taskaccountform.h"
#include "UI/TaskAccount/taskaccountpictures.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Tool buttons wear the icons of the matching menu entries.
const QMap<QString, int> kToolKinds = {
    {QStringLiteral("btnTreeAddSibling"), 0},    {QStringLiteral("btnTreeAddChild"), 1},
    {QStringLiteral("btnTreeNodeDelete"), 4},    {QStringLiteral("btnTreeNodeRename"), 5},
    {QStringLiteral("btnInsertRightColumn"), 6}, {QStringLiteral("btnInsertLeftColumn"), 7},
    {QStringLiteral("btnDeleteColumn"), 8},      {QStringLiteral("btnInsertTopRow"), 9},
    {QStringLiteral("btnInsertDownRow"), 10},    {QStringLiteral("btnDeleteRow"), 11},
};

// Takes the icon from kToolKinds by object name. The two clear buttons have no entry there and get
// no icon. The separate picture for the disabled state is what shows when setSheetToolsEnabled or
// setNodeToolsEnabled switches a button off.
QPushButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = namedWidget<QPushButton>(parent, name);
    button->setFixedSize(34, 34);
    const auto kind = kToolKinds.constFind(QLatin1String(name));
    if (kind != kToolKinds.constEnd()) {
        QIcon icon;
        icon.addFile(MenuListWidgetItem::iconPath(*kind, true), QSize(), QIcon::Normal);
        icon.addFile(MenuListWidgetItem::iconPath(*kind, false), QSize(), QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(QSize(24, 24));
    }
    return button;
}

QFrame *toolSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color: rgb(153, 153, 153);"));
    return line;
}

// A tool page: a stretch, then the buttons separated by short lines.
QWidget *toolPage(QWidget *parent, const char *name, const QList<QPushButton **> &buttons,
                  const QList<const char *> &names)
{
    auto *page = namedWidget<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 16, 0);
    layout->addStretch();
    // The two lists run in parallel, and each new button is written back into the dialog's member
    // through the pointer. A separator precedes every button but the first, so five buttons get
    // four lines.
    for (int i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            layout->addWidget(toolSeparator(page));
        *buttons[i] = toolButton(page, names[i]);
        layout->addWidget(*buttons[i]);
    }
    return page;
}

// The nine characters are those that Windows does not allow in file names. One of them anywhere in
// the text is enough.
bool hasForbiddenCharacter(const QString &text)
{
    for (const QChar c : QStringLiteral("\\/:*?\"<>|")) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// kind selects the icon and the command, and textId the label. The kind is also stored in the list
// item, where onMenuItemClicked reads it.
struct MenuEntry
{
    int kind;
    const char *textId;
};

// The order counts: onCustomContextMenuRequested addresses the entries by position, 0 for the
// column to the right up to 5 for deleting the row. Moving an entry here means changing the
// positions there.
const MenuEntry kMenuEntries[] = {
    {6, "INSERT_COLUMN_RIGHT"}, {7, "INSERT_COLUMN_LEFT"}, {8, "DELETE_ENTIRE_COLUMN"},
    {9, "INSERT_ROW_UP"},       {10, "INSERT_ROW_DOWN"},   {11, "DELETE_ENTIRE_ROW"},
};

// Columns at which the insert-column commands stop.
constexpr int kColumnLimit = 10;

} // namespace

AddAccountDialog::AddAccountDialog(QWidget *parent) : QDialog(parent)
{
    // The steps build on each other: the texts and the menu need the widgets of buildForm, and
    // initConnections needs the list that buildMenu creates. As the default tree is made before
    // the connections, no signal from that step reaches the dialog.
    initTaskAccountPictures();
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setModal(true);
    setTexts();
    setTreeModeShown();
    treeWidgetAccount->setTreeMode(MyTreeWidget::EditMode);
    treeWidgetAccount->createDefaultTree();
    buildMenu();
    warningBox = new CustomWarningBox(this);
    initConnections();
}

AddAccountDialog::~AddAccountDialog()
{
    // The menu is a child of the table. Deleted here, before the base class destroys the child
    // widgets, it takes itself off its parent's list and is not deleted a second time.
    delete tableWidgetMenu;
}

// Holds an empty record until onConfirm has succeeded, so it is of use only after the dialog was
// accepted.
StandingWithSVSeries AddAccountDialog::getStanding() const
{
    return standing;
}

void AddAccountDialog::buildForm()
{
    setObjectName(QStringLiteral("AddAccountDialog"));
    setFixedSize(900, 620);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const TitleBar titleBar =
        addTitleBar(this, outer, {"AddAccountHeadWidget", "lbTitleAdd", "btnCloseAddAccount", 10});
    AddAccountHeadWidget = titleBar.bar;
    lbTitleAdd = titleBar.title;
    btnCloseAddAccount = titleBar.close;

    auto *body = namedWidget<QWidget>(this, "widgetAddAccount");
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(50, 40, 30, 20);
    bodyLayout->setSpacing(20);

    auto *nameRow = new QHBoxLayout();
    labelStandingName = namedWidget<QLabel>(body, "labelStandingName");
    labelStandingName->setFixedWidth(70);
    lineEditStandingName = namedWidget<QLineEdit>(body, "lineEditStandingName");
    lineEditStandingName->setFixedSize(320, 24);
    btnImportExcel = namedWidget<QPushButton>(body, "btnImportExcel");
    btnImportExcel->setFixedSize(90, 24);
    btnDownloadExcel = namedWidget<QPushButton>(body, "btnDownloadExcel");
    btnDownloadExcel->setFixedSize(90, 24);
    nameRow->addWidget(labelStandingName);
    nameRow->addWidget(lineEditStandingName);
    nameRow->addWidget(btnImportExcel);
    nameRow->addWidget(btnDownloadExcel);
    nameRow->addStretch();
    bodyLayout->addLayout(nameRow);

    auto *control = namedWidget<QWidget>(body, "widgetAccountControl");
    control->setFixedHeight(34);
    auto *controlLayout = new QHBoxLayout(control);
    controlLayout->setContentsMargins(10, 0, 0, 0);
    controlLayout->setSpacing(0);
    labelStandingMode = namedWidget<QLabel>(control, "labelStandingMode");
    labelStandingMode->setFixedWidth(56);
    controlLayout->addWidget(labelStandingMode);
    auto *toggles = new QHBoxLayout();
    toggles->setSpacing(2);
    btnAccountTree = namedWidget<QPushButton>(control, "btnAccountTree");
    btnAccountSheet = namedWidget<QPushButton>(control, "btnAccountSheet");
    for (QPushButton *b : {btnAccountTree, btnAccountSheet}) {
        b->setFixedSize(32, 32);
        b->setCheckable(true);
        toggles->addWidget(b);
    }
    btnAccountTree->setIcon(QIcon(QStringLiteral(":/image/task/Add_ledger_mode_tree.png")));
    btnAccountSheet->setIcon(QIcon(QStringLiteral(":/image/task/Add_ledger_mode_sheet.png")));
    for (QPushButton *b : {btnAccountTree, btnAccountSheet})
        b->setIconSize(QSize(24, 24));
    controlLayout->addLayout(toggles);
    stackedWidgetTool = namedWidget<QStackedWidget>(control, "stackedWidgetTool");
    // Page 0 is the tree and page 1 the sheet, in this stack as well as in stackedWidgetType. The
    // mode switches and onConfirm rely on these indexes, so the order of adding must stay the same
    // in both.
    stackedWidgetTool->addWidget(toolPage(stackedWidgetTool, "pageTreeTool",
                                          {&btnTreeAddSibling, &btnTreeAddChild, &btnTreeNodeRename,
                                           &btnTreeNodeDelete, &btnTreeClear},
                                          {"btnTreeAddSibling", "btnTreeAddChild", "btnTreeNodeRename",
                                           "btnTreeNodeDelete", "btnTreeClear"}));
    stackedWidgetTool->addWidget(toolPage(stackedWidgetTool, "pageSheetTool",
                                          {&btnInsertRightColumn, &btnInsertLeftColumn, &btnDeleteColumn,
                                           &btnInsertTopRow, &btnInsertDownRow, &btnDeleteRow, &btnSheetClear},
                                          {"btnInsertRightColumn", "btnInsertLeftColumn", "btnDeleteColumn",
                                           "btnInsertTopRow", "btnInsertDownRow", "btnDeleteRow", "btnSheetClear"}));
    controlLayout->addWidget(stackedWidgetTool, 1);
    bodyLayout->addWidget(control);

    stackedWidgetType = namedWidget<QStackedWidget>(body, "stackedWidgetType");
    treeWidgetAccount = namedWidget<MyTreeWidget>(stackedWidgetType, "treeWidgetAccount");
    stackedWidgetType->addWidget(treeWidgetAccount);
    tableWidgetAccount = namedWidget<QTableWidget>(stackedWidgetType, "tableWidgetAccount");
    tableWidgetAccount->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidgetAccount->setFocusPolicy(Qt::NoFocus);
    // Without this policy the table would not emit customContextMenuRequested, on which the cell
    // menu depends.
    tableWidgetAccount->setContextMenuPolicy(Qt::CustomContextMenu);
    tableWidgetAccount->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tableWidgetAccount->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableWidgetAccount->horizontalHeader()->setFixedHeight(30);
    stackedWidgetType->addWidget(tableWidgetAccount);
    bodyLayout->addWidget(stackedWidgetType, 1);

    auto *line = new QFrame(body);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(51, 51, 51);"));
    bodyLayout->addWidget(line);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    btnConfirm = namedWidget<QPushButton>(body, "btnConfirm");
    btnCancel = namedWidget<QPushButton>(body, "btnCancel");
    for (QPushButton *b : {btnConfirm, btnCancel}) {
        b->setFixedSize(90, 30);
        buttons->addWidget(b);
    }
    bodyLayout->addLayout(buttons);
    outer->addWidget(body, 1);
}

// Builds the cell menu once, as a list embedded in a QWidgetAction, and reuses it for each
// opening. m_menuItems holds the row widgets in the same order as the list items, so that one
// position addresses both.
void AddAccountDialog::buildMenu()
{
    tableWidgetMenu = new QMenu(tableWidgetAccount);
    tableWidgetMenu->setObjectName(QStringLiteral("tableWidgetMenu"));
    tableWidgetMenu->setContentsMargins(1, 7, 1, 7);
    tableWidgetMenu->setFixedSize(130, 184);
    tableWidgetMenu->setMouseTracking(true);
    menuListWidget = new QListWidget(tableWidgetMenu);
    menuListWidget->setObjectName(QStringLiteral("menuListWidget"));
    // Six rows of 28 pixels make 168. With the margins of 7 above and below that is 182, which
    // fits the menu's height of 184. A further entry needs both heights raised.
    menuListWidget->setFixedSize(126, 168);
    menuListWidget->setSpacing(0);
    for (const MenuEntry &entry : kMenuEntries) {
        auto *item = new QListWidgetItem(menuListWidget);
        // The item carries the command's kind, so the dispatch in onMenuItemClicked does not
        // depend on the row position.
        item->setData(Qt::UserRole + 1, entry.kind);
        auto *widget = new MenuListWidgetItem(menuListWidget);
        widget->setType(entry.kind);
        widget->setText(Translator::getText(entry.textId));
        item->setSizeHint(QSize(126, 28));
        menuListWidget->setItemWidget(item, widget);
        m_menuItems.append(widget);
    }
    auto *action = new QWidgetAction(tableWidgetMenu);
    action->setDefaultWidget(menuListWidget);
    tableWidgetMenu->addAction(action);
}

void AddAccountDialog::setTexts()
{
    // The whole texts, widening their widgets: the dialog has room for them.
    const auto both = [](QWidget *w, const char *id) { showWholeText(w, Translator::getText(id)); };
    both(lbTitleAdd, "ADD_STANDING");
    both(labelStandingName, "STANDING_NAME_LABEL");
    both(btnImportExcel, "PUBLIC_IMPORT_EXCEL");
    both(btnDownloadExcel, "DOWNLOAD_EXCEL_TEMPLATE");
    both(labelStandingMode, "STANDING_STRUCTURE");
    both(btnConfirm, "PUBLIC_MODULE_APP_CONFIRM");
    both(btnCancel, "PUBLIC_MODULE_APP_CANCEL");
    const QList<QPair<QPushButton *, const char *>> tips = {
        {btnTreeAddSibling, "NODE_ADD_AFTER"},       {btnTreeAddChild, "NODE_ADD_CHILD"},
        {btnTreeNodeRename, "PUBLIC_RENAME"},        {btnTreeNodeDelete, "PUBLIC_MODULE_APP_CLEAR"},
        {btnTreeClear, "PUBLIC_CLEAN"},              {btnSheetClear, "PUBLIC_CLEAN"},
        {btnInsertRightColumn, "INSERT_COLUMN_RIGHT"}, {btnInsertLeftColumn, "INSERT_COLUMN_LEFT"},
        {btnDeleteColumn, "DELETE_ENTIRE_COLUMN"},   {btnInsertTopRow, "INSERT_ROW_UP"},
        {btnInsertDownRow, "INSERT_ROW_DOWN"},       {btnDeleteRow, "DELETE_ENTIRE_ROW"},
        {btnAccountTree, "STANDING_STRUCTURE_TREE"}, {btnAccountSheet, "STANDING_STRUCTURE_SHEET"},
    };
    for (const auto &tip : tips)
        tip.first->setToolTip(Translator::getText(tip.second));
}

void AddAccountDialog::initConnections()
{
    connect(AddAccountHeadWidget, &CustomMoveable::sglPositionChanged, this, &AddAccountDialog::onPositionChanged);
    connect(btnCloseAddAccount, &QPushButton::clicked, this, &AddAccountDialog::onCancel);
    connect(btnCancel, &QPushButton::clicked, this, &AddAccountDialog::onCancel);
    connect(btnAccountTree, &QPushButton::clicked, this, &AddAccountDialog::onTypeTree);
    connect(btnAccountSheet, &QPushButton::clicked, this, &AddAccountDialog::onTypeSheet);
    connect(btnConfirm, &QPushButton::clicked, this, &AddAccountDialog::onConfirm);
    connect(treeWidgetAccount, &MyTreeWidget::sglTreeNodeCliked, this, &AddAccountDialog::onTreeNodeClicked);
    connect(btnTreeAddSibling, &QPushButton::clicked, treeWidgetAccount, &MyTreeWidget::onTreeAddSibling);
    connect(btnTreeAddChild, &QPushButton::clicked, treeWidgetAccount, &MyTreeWidget::onTreeAddChild);
    connect(btnTreeNodeRename, &QPushButton::clicked, treeWidgetAccount, &MyTreeWidget::onTreeNodeRename);
    connect(btnTreeNodeDelete, &QPushButton::clicked, treeWidgetAccount, &MyTreeWidget::onTreeNodeDelete);
    connect(btnTreeClear, &QPushButton::clicked, this, &AddAccountDialog::onTreeClear);
    connect(btnImportExcel, &QPushButton::clicked, this, &AddAccountDialog::onImportExcel);
    connect(btnDownloadExcel, &QPushButton::clicked, this, &AddAccountDialog::onDownloadExcel);
    connect(tableWidgetAccount, &QTableWidget::cellClicked, this, &AddAccountDialog::onTableCellClicked);
    connect(tableWidgetAccount, &QTableWidget::customContextMenuRequested, this,
            &AddAccountDialog::onCustomContextMenuRequested);
    connectItemChanged();
    connect(btnInsertRightColumn, &QPushButton::clicked, this, &AddAccountDialog::onInsertRightColumn);
    connect(btnInsertLeftColumn, &QPushButton::clicked, this, &AddAccountDialog::onInsertLeftColumn);
    connect(btnDeleteColumn, &QPushButton::clicked, this, &AddAccountDialog::onDeleteColumn);
    connect(btnInsertTopRow, &QPushButton::clicked, this, &AddAccountDialog::onInsertTopRow);
    connect(btnInsertDownRow, &QPushButton::clicked, this, &AddAccountDialog::onInsertDownRow);
    connect(btnDeleteRow, &QPushButton::clicked, this, &AddAccountDialog::onDeleteRow);
    connect(btnSheetClear, &QPushButton::clicked, this, &AddAccountDialog::onSheetClear);
    connect(menuListWidget, &QListWidget::clicked, this, &AddAccountDialog::onMenuItemClicked);
}

// The unique connection makes repeated calls harmless. A second plain connection would run
// onTableItemChanged twice for each edit.
void AddAccountDialog::connectItemChanged()
{
    connect(tableWidgetAccount, &QTableWidget::itemChanged, this, &AddAccountDialog::onTableItemChanged,
            Qt::UniqueConnection);
}

// Brackets changes made by the code itself, which would otherwise be handled like the user's
// edits. Each call needs a matching connectItemChanged, or later input goes unchecked.
void AddAccountDialog::disconnectItemChanged()
{
    disconnect(tableWidgetAccount, &QTableWidget::itemChanged, this, &AddAccountDialog::onTableItemChanged);
}

void AddAccountDialog::onPositionChanged(QPoint delta)
{
    // The window has no frame, so it is moved by the distance the title bar reports, added to the
    // current position.
    move(pos() + delta);
}

void AddAccountDialog::onCancel()
{
    reject();
}

// Sets both buttons and both stacks together so that they cannot disagree. setChecked does not
// emit clicked, so the mode slots are not called again from here.
void AddAccountDialog::setTreeModeShown()
{
    btnAccountTree->setChecked(true);
    btnAccountSheet->setChecked(false);
    stackedWidgetTool->setCurrentIndex(0);
    stackedWidgetType->setCurrentIndex(0);
}

void AddAccountDialog::setSheetModeShown()
{
    btnAccountTree->setChecked(false);
    btnAccountSheet->setChecked(true);
    stackedWidgetTool->setCurrentIndex(1);
    stackedWidgetType->setCurrentIndex(1);
}

// Leaves out btnSheetClear, which needs no current cell and stays usable.
void AddAccountDialog::setSheetToolsEnabled(bool enabled)
{
    for (QPushButton *b : {btnInsertRightColumn, btnInsertLeftColumn, btnDeleteColumn, btnInsertTopRow,
                           btnInsertDownRow, btnDeleteRow})
        b->setEnabled(enabled);
}

// Leaves out btnTreeClear, which needs no chosen node and stays usable.
void AddAccountDialog::setNodeToolsEnabled(bool enabled)
{
    for (QPushButton *b : {btnTreeAddSibling, btnTreeAddChild, btnTreeNodeDelete, btnTreeNodeRename})
        b->setEnabled(enabled);
}

// The click has already toggled the button; the other one tells the mode we came from.
void AddAccountDialog::onTypeSheet()
{
    // Only a switch from the tree converts anything. A click on the sheet button while the sheet
    // is shown just checks the button again and keeps the cells.
    if (stackedWidgetType->currentIndex() == 0) {
        const QList<QStringList> rows = treeWidgetAccount->getPathList();
        if (rows.isEmpty()) {
            // With no path to show, the tree stays, and the button that the click has just toggled
            // is set back.
            setTreeModeShown();
            return;
        }
        fillSheet(rows);
        // The cells are new, so the commands wait until the user clicks one of them.
        setSheetToolsEnabled(false);
    }
    setSheetModeShown();
}

void AddAccountDialog::onTypeTree()
{
    if (stackedWidgetType->currentIndex() == 1) {
        // A sheet that fails the check stays on screen for correction. The buttons are set back
        // before the warning, which blocks until it is closed.
        if (!checkSheet()) {
            setSheetModeShown();
            showWarning("STANDING_ERROR_MESSAGE");
            return;
        }
        const QList<QStringList> rows = sheetRows();
        if (rows.isEmpty()) {
            setSheetModeShown();
            return;
        }
        treeWidgetAccount->setPathList(rows);
    }
    setTreeModeShown();
}

// Replaces the whole sheet. The longest path sets the number of columns: paths of 2 and 4 names
// give four columns, and the shorter row has no items in its last two cells. Such a missing item
// marks the end of a path, and checkSheet and sheetRows read it that way.
void AddAccountDialog::fillSheet(const QList<QStringList> &rows)
{
    // setItem emits itemChanged for each cell, so the handler is taken off while the sheet is
    // filled.
    disconnectItemChanged();
    tableWidgetAccount->clear();
    int columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, row.size());
    tableWidgetAccount->setRowCount(rows.size());
    tableWidgetAccount->setColumnCount(columns);
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < rows[i].size(); ++j) {
            auto *item = new QTableWidgetItem(rows[i][j]);
            item->setTextAlignment(Qt::AlignCenter);
            tableWidgetAccount->setItem(i, j, item);
        }
    }
    connectItemChanged();
}

// Tells whether the sheet can be turned into a tree: it has rows, no blank cell texts, no two
// equal rows, one common root in the first column and no gaps inside a path. For a wrong root cell
// or a gap, the cell concerned becomes the current one so that the user can find it.
bool AddAccountDialog::checkSheet()
{
    QTableWidget *t = tableWidgetAccount;
    if (t->rowCount() == 0)
        return false;
    for (int i = 0; i < t->rowCount(); ++i) {
        for (int j = 0; j < t->columnCount(); ++j) {
            const QTableWidgetItem *item = t->item(i, j);
            // A cell without an item passes here as the end of a path, while an item that is empty
            // or holds only spaces does not.
            if (item && item->text().trimmed().isEmpty())
                return false;
        }
    }
    const QList<QStringList> rows = sheetRows();
    for (int i = 0; i < rows.size(); ++i) {
        // Compares each row with those before it. Equal rows would describe the same path twice.
        for (int k = 0; k < i; ++k) {
            if (rows[i] == rows[k])
                return false;
        }
    }
    const QTableWidgetItem *rootItem = t->item(0, 0);
    if (!rootItem)
        return false;
    const QString root = rootItem->text();
    for (int i = 0; i < t->rowCount(); ++i) {
        QTableWidgetItem *first = t->item(i, 0);
        // The tree has a single root, taken from the top left cell. The comparison is exact, so a
        // difference in case or in surrounding spaces also fails.
        if (!first || first->text() != root) {
            if (first)
                t->setCurrentItem(first);
            return false;
        }
        for (int k = 0; k + 1 < t->columnCount(); ++k) {
            QTableWidgetItem *next = t->item(i, k + 1);
            if (!next)
                continue;
            // A filled cell needs a filled one to its left. In a row with A, nothing, C the check
            // fails at k = 1, and the cell with C becomes the current one.
            if (!t->item(i, k)) {
                t->setCurrentItem(next);
                return false;
            }
            if (k >= kColumnLimit)
                return false;
        }
    }
    return true;
}

// Reads each row as a path and skips cells without items, so a path may be shorter than the sheet
// is wide. The position of a name equals its depth only while the row has no gaps, which is why
// checkSheet runs before the result goes into the tree.
QList<QStringList> AddAccountDialog::sheetRows() const
{
    QList<QStringList> rows;
    for (int i = 0; i < tableWidgetAccount->rowCount(); ++i) {
        QStringList row;
        for (int j = 0; j < tableWidgetAccount->columnCount(); ++j) {
            if (const QTableWidgetItem *item = tableWidgetAccount->item(i, j))
                row.append(item->text());
        }
        rows.append(row);
    }
    return rows;
}

// The ledger is put together only after all checks have passed, so a refused attempt leaves
// standing unchanged and the dialog open.
void AddAccountDialog::onConfirm()
{
    if (lineEditStandingName->text().trimmed().isEmpty()) {
        showWarning("STANDING_NAME_ERROR");
        return;
    }
    if (stackedWidgetType->currentIndex() == 1) {
        if (!checkSheet()) {
            showWarning("STANDING_ERROR_MESSAGE");
            return;
        }
        // The sheet is moved into the tree first, because the root is read from the tree in both
        // modes.
        treeWidgetAccount->setPathList(sheetRows());
    }
    StandingNode root;
    if (!treeWidgetAccount->getStandingNode(root))
        return;
    standing = StandingWithSVSeries();
    // The id is the current time in milliseconds since the epoch, written as decimal text. The
    // date below reads the clock again, so the two may differ slightly.
    standing.standingId = QString::number(QDateTime::currentMSecsSinceEpoch());
    standing.name = lineEditStandingName->text();
    standing.date = QDateTime::currentMSecsSinceEpoch();
    standing.childEntities.append(root);
    accept();
}

void AddAccountDialog::onTreeNodeClicked(int level, int index, int size)
{
    Q_UNUSED(index)
    Q_UNUSED(size)
    setNodeToolsEnabled(true);
    // Level 0 is the root. Deleting it would leave no tree, and a sibling would make a second
    // root.
    if (level == 0) {
        btnTreeNodeDelete->setEnabled(false);
        btnTreeAddSibling->setEnabled(false);
    }
    // Level counts from 0 and equals the sheet column, so a node at MaxSheetColumns - 1 already
    // fills the last column and a child would need one more.
    if (level >= MaxSheetColumns - 1)
        btnTreeAddChild->setEnabled(false);
}

void AddAccountDialog::onTreeClear()
{
    // The chosen node disappears with the old tree, so the node tools stay off until another one
    // is clicked.
    setNodeToolsEnabled(false);
    treeWidgetAccount->createDefaultTree();
}

// Reads paths from a file into the page that is shown; the other page catches up at the next mode
// switch. A cancelled or unreadable file ends the import without a message from here, and invalid
// content brings the warning. In these cases the present ledger is kept.
void AddAccountDialog::onImportExcel()
{
    QList<QStringList> rows;
    switch (LedgerCsv::askAndRead(this, &rows)) {
    case LedgerCsv::ReadResult::Cancelled:
    case LedgerCsv::ReadResult::Unreadable:
        return;
    case LedgerCsv::ReadResult::Invalid:
        showWarning("STANDING_ERROR_MESSAGE");
        return;
    case LedgerCsv::ReadResult::Ok:
        break;
    }
    if (stackedWidgetType->currentIndex() == 1) {
        fillSheet(rows);
        setSheetToolsEnabled(false);
    } else {
        treeWidgetAccount->setPathList(rows);
        setNodeToolsEnabled(false);
    }
}

void AddAccountDialog::onDownloadExcel()
{
    LedgerCsv::askAndWriteTemplate(this);
}

// Enables the commands that fit the clicked cell. A cell without an item switches them all off,
// because the commands work on the current item.
void AddAccountDialog::onTableCellClicked(int row, int column)
{
    const QTableWidgetItem *item = tableWidgetAccount->item(row, column);
    if (!item) {
        setSheetToolsEnabled(false);
        m_cellText.clear();
        return;
    }
    setSheetToolsEnabled(true);
    // Column 0 holds the root, and nothing may be inserted before it.
    if (column == 0)
        btnInsertLeftColumn->setEnabled(false);
    const int columns = tableWidgetAccount->columnCount();
    // The last column cannot be deleted, and at ten columns neither insert command is offered. The
    // same idea protects the last row below.
    if (columns == 1) {
        btnDeleteColumn->setEnabled(false);
    } else if (columns == kColumnLimit) {
        btnInsertLeftColumn->setEnabled(false);
        btnInsertRightColumn->setEnabled(false);
    }
    if (tableWidgetAccount->rowCount() == 1)
        btnDeleteRow->setEnabled(false);
    // Remembered so that onTableItemChanged can put the old text back if the coming edit is
    // refused.
    m_cellText = item->text();
}

// Opens the menu on filled cells only and applies the same limits as onTableCellClicked, here by
// entry position.
void AddAccountDialog::onCustomContextMenuRequested(QPoint pt)
{
    const QModelIndex index = tableWidgetAccount->indexAt(pt);
    if (!index.isValid() || !tableWidgetAccount->item(index.row(), index.column()))
        return;
    // Sets the state in two places: on the widget that draws the row and on the list item, whose
    // flag keeps a disabled row from being selected.
    const auto setEntry = [this](int position, bool enabled) {
        m_menuItems[position]->setItemEnabled(enabled);
        QListWidgetItem *item = menuListWidget->item(position);
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    };
    // The menu is reused, so what the last opening switched off has to be switched on again first.
    for (int i = 0; i < m_menuItems.size(); ++i)
        setEntry(i, true);
    // onMenuItemClicked acts only on a selected item. A selection left over from the last opening
    // must not count for this one.
    menuListWidget->clearSelection();
    if (index.column() == 0)
        setEntry(1, false);
    if (tableWidgetAccount->columnCount() == kColumnLimit) {
        setEntry(0, false);
        setEntry(1, false);
    }
    if (tableWidgetAccount->columnCount() == 1)
        setEntry(2, false);
    if (tableWidgetAccount->rowCount() == 1)
        setEntry(5, false);
    // A table reports the point in the coordinates of its viewport, so the viewport does the
    // mapping. Mapped from the table itself, the menu would be off by the size of the headers.
    tableWidgetMenu->popup(tableWidgetAccount->viewport()->mapToGlobal(pt));
}

// Checks an edit. If Pump is changed to Pump/2, the cell goes back to Pump, the text noted when it
// was clicked. Accepted text is centred, which matters for cells that had no item until the user
// typed into them.
void AddAccountDialog::onTableItemChanged(QTableWidgetItem *item)
{
    // setText and setTextAlignment emit itemChanged themselves, so the handler would call itself
    // again without this.
    disconnectItemChanged();
    if (hasForbiddenCharacter(item->text()))
        item->setText(m_cellText);
    else
        item->setTextAlignment(Qt::AlignCenter);
    connectItemChanged();
}

// With the current cell in column 2 the new column becomes column 3. Its cells have no items, so
// in a row that goes on to the right they are gaps, and checkSheet fails until they are filled.
void AddAccountDialog::onInsertRightColumn()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    tableWidgetAccount->insertColumn(item->column() + 1);
    // Switched off until the next click, which judges the limits again with the new number of
    // columns.
    setSheetToolsEnabled(false);
    item->setSelected(false);
}

void AddAccountDialog::onInsertLeftColumn()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    // The new column takes the current cell's index, and the cell moves one to the right: from
    // column 2 to column 3. The item itself stays valid, so it can be deselected afterwards.
    tableWidgetAccount->insertColumn(item->column());
    setSheetToolsEnabled(false);
    item->setSelected(false);
}

void AddAccountDialog::onDeleteColumn()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    // Removing the column deletes its items, the current one included, so item must not be used
    // after this line.
    tableWidgetAccount->removeColumn(item->column());
    setSheetToolsEnabled(false);
}

void AddAccountDialog::onInsertTopRow()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    // The new row takes the current cell's index and pushes that cell down by one. It has no
    // items, and checkSheet refuses the sheet while its first cell lacks the root name.
    tableWidgetAccount->insertRow(item->row());
    setSheetToolsEnabled(false);
    item->setSelected(false);
}

void AddAccountDialog::onInsertDownRow()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    // Adds the row below the current cell, whose own row keeps its index.
    tableWidgetAccount->insertRow(item->row() + 1);
    setSheetToolsEnabled(false);
    item->setSelected(false);
}

void AddAccountDialog::onDeleteRow()
{
    QTableWidgetItem *item = tableWidgetAccount->currentItem();
    if (!item)
        return;
    // The items of the row are deleted with it, so item is not touched again after this.
    tableWidgetAccount->removeRow(item->row());
    setSheetToolsEnabled(false);
}

void AddAccountDialog::onSheetClear()
{
    setSheetToolsEnabled(false);
    const QString name = Translator::getText("PUBLIC_NEW_NAME");
    // Leaves one row of two cells instead of an empty sheet, because the commands need a filled
    // cell to start from. If the translated name is New, the cells read New1 and New2, a root and
    // one child.
    fillSheet({{name + QLatin1Char('1'), name + QLatin1Char('2')}});
}

void AddAccountDialog::onMenuItemClicked()
{
    QListWidgetItem *item = menuListWidget->currentItem();
    // A click on a disabled row selects nothing, so it runs no command and only closes the menu.
    if (item && item->isSelected()) {
        // The numbers are the kinds in kMenuEntries. Each case calls the slot that the matching
        // tool button uses, so both ways behave alike.
        switch (item->data(Qt::UserRole + 1).toInt()) {
        case 6: onInsertRightColumn(); break;
        case 7: onInsertLeftColumn(); break;
        case 8: onDeleteColumn(); break;
        case 9: onInsertTopRow(); break;
        case 10: onInsertDownRow(); break;
        case 11: onDeleteRow(); break;
        default: break;
        }
    }
    // The click goes to the embedded list and not to a menu action, so the menu has to be closed
    // by hand.
    tableWidgetMenu->hide();
}

void AddAccountDialog::showWarning(const char *textId)
{
    warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    warningBox->setText(QString::fromLatin1(textId));
    // If the box is already open, only its text changes; a second exec would start another event
    // loop inside the first.
    if (!warningBox->isVisible())
        warningBox->exec();
}
