/*
 * Keeps a list widget, a cached copy of the ledger rows (m_standings) and two page stacks in step
 * with the stored ledger table. refreshStandingList is the hub: it reloads the table, replaces the
 * cache and rebuilds the items. An item carries its ledger's id, which leads a click or a rename
 * back to the cached row and a delete to the table key. Adding, importing and renaming pass
 * through storeStanding and then that refresh. Since a refresh destroys the items, handlers take
 * what they need from an item beforehand.
 */
#include "UI/TaskAccount/localaccountmanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/Net/standingrecords.h"
#include "UI/Common/customwarningbox.h"
#include "UI/TaskAccount/accountdetailmanager.h"
#include "UI/TaskAccount/addaccountdialog.h"
#include "UI/TaskAccount/ledgercsv.h"
#include "UI/TaskAccount/menulistwidgetitem.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Same number as kAccountIdRole, yet the two never meet: this role is set on the rows of the
// context menu's list, the other on the ledger items.
constexpr int KindRole = Qt::UserRole + 1;
constexpr int kAccountIdRole = Qt::UserRole + 1;
// The kinds are stored under KindRole and compared in onMenuItemClicked, but also handed to
// MenuListWidgetItem::setType, so a new number has to suit that class as well.
constexpr int DeleteKind = 4;
constexpr int RenameKind = 5;

} // namespace

// The order matters: the form comes first because the later steps use its widgets, and the
// connections come last so that filling the list and setting texts reach no slot of this class.
LocalAccountManager::LocalAccountManager(QWidget *parent) : QWidget(parent)
{
    buildForm();
    widgetAccountList->setContextMenuPolicy(Qt::CustomContextMenu);
    warningBox = new CustomWarningBox(this);
    refreshStandingList();
    stackedWidget->setCurrentIndex(0);
    // Stays disabled until onAccountClicked enables it, as no ledger has been picked yet.
    btnDeleteAccount->setEnabled(false);
    // Has to precede the next two calls: both use menuListWidget, which is null until the menu is
    // built.
    buildMenu();
    updateWidgetsText();
    initConnections();
}

LocalAccountManager::~LocalAccountManager()
{
    // The menu is a child of widgetAccountList. Deleting it here, before QWidget's destructor
    // deletes the children, takes it out of its parent's child list, so it is not deleted twice.
    delete listWidgetMenu;
}

// Builds the form in code and fixes the page numbers the other methods rely on. In the left stack
// 0 is the "no data" page and 1 the list; in the right stack 0 is the add button and 1 the detail
// view. Pages are numbered in the order of the addWidget calls, so moving a call changes what
// setCurrentIndex shows.
void LocalAccountManager::buildForm()
{
    setObjectName(QStringLiteral("LocalAccountManager"));
    resize(1920, 1008);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *left = namedWidget<QWidget>(this, "widgetAccountManager");
    left->setFixedWidth(318);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    auto *title = namedWidget<QWidget>(left, "widgetAccountTitle");
    title->setFixedHeight(24);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    labelAccountData = namedWidget<QLabel>(title, "labelAccountData");
    titleLayout->addWidget(labelAccountData);
    titleLayout->addStretch();
    leftLayout->addWidget(title);

    stackedWidgetAccountNameList = namedWidget<QStackedWidget>(left, "stackedWidgetAccountNameList");
    stackedWidgetAccountNameList->addWidget(
        emptyListPage(stackedWidgetAccountNameList, "widgetNoAccountList", "imageNoAccountList",
                      "labelNoAccountList", 100, &imageNoAccountList, &labelNoAccountList));

    auto *listPage = namedWidget<QWidget>(stackedWidgetAccountNameList, "widgetAccountNameList");
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto *operate = namedWidget<QWidget>(listPage, "widgetAccountOperate");
    operate->setFixedHeight(50);
    auto *operateLayout = new QHBoxLayout(operate);
    operateLayout->setSpacing(12);
    operateLayout->setContentsMargins(10, 10, 10, 10);
    btnAddAccount = namedWidget<QPushButton>(operate, "btnAddAccount");
    btnImportExcel = namedWidget<QPushButton>(operate, "btnImportExcel");
    btnDownloadExcel = namedWidget<QPushButton>(operate, "btnDownloadExcel");
    // The row just fits the 318-pixel column: three buttons of 90, two gaps of 12 and margins of
    // 10 on both sides make 314. A wider button or a fourth one needs a wider column.
    for (QPushButton *b : {btnAddAccount, btnImportExcel, btnDownloadExcel}) {
        b->setFixedSize(90, 30);
        operateLayout->addWidget(b);
    }
    listLayout->addWidget(operate);
    widgetAccountList = namedWidget<QListWidget>(listPage, "widgetAccountList");
    listLayout->addWidget(widgetAccountList);
    stackedWidgetAccountNameList->addWidget(listPage);
    leftLayout->addWidget(stackedWidgetAccountNameList, 1);

    auto *deleteRow = namedWidget<QWidget>(left, "widgetAccountDelete");
    deleteRow->setFixedHeight(24);
    auto *deleteLayout = new QHBoxLayout(deleteRow);
    deleteLayout->setSpacing(0);
    deleteLayout->setContentsMargins(0, 0, 5, 0);
    deleteLayout->addStretch();
    btnDeleteAccount = namedWidget<QPushButton>(deleteRow, "btnDeleteAccount");
    btnDeleteAccount->setFixedSize(22, 22);
    deleteLayout->addWidget(btnDeleteAccount);
    leftLayout->addWidget(deleteRow);
    outer->addWidget(left);

    stackedWidget = namedWidget<QStackedWidget>(this, "stackedWidget");
    auto *addPage = namedWidget<QWidget>(stackedWidget, "pageAddAccount");
    auto *addLayout = new QHBoxLayout(addPage);
    addLayout->addItem(new QSpacerItem(615, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *addColumn = new QVBoxLayout();
    addColumn->addItem(verticalStretch());
    addAccountBtn = namedWidget<QPushButton>(addPage, "addAccountBtn");
    addAccountBtn->setFixedSize(300, 360);
    addColumn->addWidget(addAccountBtn);
    addColumn->addItem(verticalStretch());
    addLayout->addLayout(addColumn);
    addLayout->addItem(new QSpacerItem(614, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    stackedWidget->addWidget(addPage);
    // Created without a parent; adding it to the stack below gives it one, which then owns it.
    accountDetail = new AccountDetailManager();
    accountDetail->setObjectName(QStringLiteral("pageAccountDetail"));
    stackedWidget->addWidget(accountDetail);
    outer->addWidget(stackedWidget, 1);
}

// The menu holds a single action that hosts a list widget, so its entries are list rows with their
// own widgets and clicks arrive through the list, not through QAction::triggered.
void LocalAccountManager::buildMenu()
{
    listWidgetMenu = new QMenu(widgetAccountList);
    listWidgetMenu->setObjectName(QStringLiteral("listWidgetMenu"));
    listWidgetMenu->setContentsMargins(1, 7, 1, 7);
    listWidgetMenu->setFixedSize(120, 72);
    listWidgetMenu->setMouseTracking(true);
    menuListWidget = new QListWidget(listWidgetMenu);
    menuListWidget->setObjectName(QStringLiteral("menuListWidget"));
    // Two rows of 28 pixels give the height of 56; another entry needs this size and the menu's
    // fixed size raised.
    menuListWidget->setFixedSize(116, 56);
    menuListWidget->setSpacing(0);
    // updateWidgetsText assigns the texts by row number, so this order has to match its menuTexts
    // array.
    for (const int kind : {DeleteKind, RenameKind}) {
        auto *item = new QListWidgetItem(menuListWidget);
        item->setData(KindRole, kind);
        item->setSizeHint(QSize(116, 28));
        auto *entry = new MenuListWidgetItem(menuListWidget);
        entry->setType(kind);
        menuListWidget->setItemWidget(item, entry);
    }
    auto *action = new QWidgetAction(listWidgetMenu);
    action->setDefaultWidget(menuListWidget);
    listWidgetMenu->addAction(action);
}

void LocalAccountManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &LocalAccountManager::updateWidgetsText);
    connect(addAccountBtn, &QPushButton::clicked, this, &LocalAccountManager::onAddAccount);
    connect(btnAddAccount, &QPushButton::clicked, this, &LocalAccountManager::onAddAccount);
    connect(btnImportExcel, &QPushButton::clicked, this, &LocalAccountManager::onImportExcel);
    connect(btnDownloadExcel, &QPushButton::clicked, this, &LocalAccountManager::onDownloadExcel);
    connect(btnDeleteAccount, &QPushButton::clicked, this, &LocalAccountManager::deleteCurrentStanding);
    connect(widgetAccountList, &QListWidget::customContextMenuRequested, this,
            &LocalAccountManager::onCustomContextMenuRequested);
    connect(widgetAccountList, &QListWidget::itemClicked, this, &LocalAccountManager::onAccountClicked);
    // Reports a finished in-place edit, but also any setText or setData on an item in the list;
    // onAccountChanged therefore cuts this connection while it works.
    connect(widgetAccountList, &QListWidget::itemChanged, this, &LocalAccountManager::onAccountChanged);
    connect(menuListWidget, &QListWidget::clicked, this, &LocalAccountManager::onMenuItemClicked);
    connect(accountDetail, &AccountDetailManager::sglStandChanged, this, &LocalAccountManager::onStandChanged);
}

// Runs once from the constructor and again at each language change, so texts that depend on the
// language belong here and not in buildForm.
void LocalAccountManager::updateWidgetsText()
{
    const auto t = [](const char *id) { return Translator::getText(id); };
    const char *menuTexts[] = {"PUBLIC_MODULE_APP_CLEAR", "PUBLIC_RENAME"};
    // The row number indexes menuTexts, which has two entries; a third menu row without a third
    // text would read past its end.
    for (int i = 0; i < menuListWidget->count(); ++i) {
        auto *entry = qobject_cast<MenuListWidgetItem *>(menuListWidget->itemWidget(menuListWidget->item(i)));
        if (entry)
            entry->setText(t(menuTexts[i]));
    }
    const QList<QPair<QPushButton *, const char *>> buttons = {{btnImportExcel, "PUBLIC_IMPORT_EXCEL"},
                                                                {btnDownloadExcel, "DOWNLOAD_EXCEL_TEMPLATE"},
                                                                {btnAddAccount, "ADD_STANDING"},
                                                                {addAccountBtn, "ADD_STANDING"}};
    // The row's buttons are narrow: long texts are elided, the tool tip holds them whole.
    // Measured in the style sheet's font they are drawn with, whether shown before or not.
    for (const auto &b : buttons) {
        const QString text = t(b.second);
        // The maximum width is known before any layout has run, because setFixedSize set it: a
        // 90-pixel button leaves 82 for its text. The large add button skips the eliding.
        const int room = b.first->maximumWidth() - 8;
        b.first->ensurePolished();
        b.first->setText(b.first == addAccountBtn ? text : CommonFunction::getElidedText(b.first->font(), text, room));
        b.first->setToolTip(text);
    }
    labelAccountData->setText(t("STANDING_DATA"));
    labelNoAccountList->setText(t("PUBLIC_NO_DATA"));
    labelNoAccountList->setToolTip(t("PUBLIC_NO_DATA"));
}

// Rebuilds cache and list from the table. With ledgers present it also returns the right side to
// the add button, and the current item is lost in either case; a caller that wants the detail view
// kept has to restore both, as onStandChanged does.
void LocalAccountManager::refreshStandingList()
{
    TableStandingWithSVSeries::reload();
    m_standings = TableStandingWithSVSeries::getStandingList();
    widgetAccountList->clear();
    // This early return leaves the right stack as it was, which is why deleteCurrentStanding
    // resets it itself.
    if (m_standings.isEmpty()) {
        stackedWidgetAccountNameList->setCurrentIndex(0);
        return;
    }
    stackedWidgetAccountNameList->setCurrentIndex(1);
    stackedWidget->setCurrentIndex(0);
    // Items are filled before they join the list, so no itemChanged reaches the rename.
    for (const StandingDataWithSVSeries &row : m_standings) {
        StandingWithSVSeries standing;
        // A row whose JSON cannot be read gets no item but stays in m_standings, so list rows and
        // cache indexes may differ. Look rows up by id, not by position.
        if (!jsonTextToStanding(row.standingJson, &standing))
            continue;
        auto *item = new QListWidgetItem(standing.name);
        item->setData(kAccountIdRole, row.standingId);
        // List items are not editable by default; without the flag the rename could not open an
        // editor.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        widgetAccountList->addItem(item);
    }
}

// Writes one record as a pair of id and JSON text. It refreshes nothing: the callers do that once
// they have finished with their items.
void LocalAccountManager::storeStanding(const StandingWithSVSeries &standing)
{
    TableStandingWithSVSeries::addStandingData({{standing.standingId, standingToJsonText(standing)}});
}

void LocalAccountManager::onAddAccount()
{
    AddAccountDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    storeStanding(dialog.getStanding());
    refreshStandingList();
}

void LocalAccountManager::onImportExcel()
{
    QList<QStringList> rows;
    QString path;
    const LedgerCsv::ReadResult result = LedgerCsv::askAndRead(this, &rows, &path);
    if (result == LedgerCsv::ReadResult::Invalid) {
        // Told as the ledger editor tells it, rather than ignoring the file silently.
        warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        warningBox->setText(QStringLiteral("STANDING_ERROR_MESSAGE"));
        if (!warningBox->isVisible())
            warningBox->exec();
        return;
    }
    if (result != LedgerCsv::ReadResult::Ok)
        return;
    // The path is passed along because the ledger takes its name from the file: "north.old.csv"
    // gives "north".
    storeStanding(LedgerCsv::ledgerFromRows(rows, path));
    refreshStandingList();
}

void LocalAccountManager::onDownloadExcel()
{
    LedgerCsv::askAndWriteTemplate(this);
}

// Opens the menu only over an item. The entries act on the list's current item, not on the
// position given here.
void LocalAccountManager::onCustomContextMenuRequested(QPoint pt)
{
    if (!widgetAccountList->itemAt(pt))
        return;
    // Drops the highlight left by the previous use. The current row survives this, so
    // onMenuItemClicked also asks whether it is selected.
    menuListWidget->clearSelection();
    listWidgetMenu->popup(widgetAccountList->viewport()->mapToGlobal(pt));
}

// Shows the ledger from the cached JSON, without reading the table again.
void LocalAccountManager::onAccountClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString id = item->data(kAccountIdRole).toString();
    for (const StandingDataWithSVSeries &row : m_standings) {
        if (row.standingId == id) {
            accountDetail->setStandingJson(row.standingJson);
            stackedWidget->setCurrentIndex(1);
        }
    }
    btnDeleteAccount->setEnabled(true);
}

// Stores a renamed ledger. The new name is written into the ledger's JSON, and the refresh then
// rebuilds the list from the table. A name of blanks only is refused and the stored one put back;
// other names are kept as typed, outer blanks included.
void LocalAccountManager::onAccountChanged(QListWidgetItem *item)
{
    // Putting the old name back with setText would emit itemChanged and enter this slot again. The
    // connection is restored at the end, so a return added in between would leave later renames
    // unnoticed.
    disconnect(widgetAccountList, &QListWidget::itemChanged, this, &LocalAccountManager::onAccountChanged);
    const QString id = item->data(kAccountIdRole).toString();
    const QString text = item->text();
    bool refresh = false;
    for (const StandingDataWithSVSeries &row : m_standings) {
        StandingWithSVSeries standing;
        if (row.standingId != id || !jsonTextToStanding(row.standingJson, &standing))
            continue;
        if (text.trimmed().isEmpty()) {
            item->setText(standing.name);
            break;
        }
        standing.name = text;
        storeStanding(standing);
        refresh = true;
        break;
    }
    // The refresh deletes the item, so it comes after the last use of it.
    if (refresh)
        refreshStandingList();
    connect(widgetAccountList, &QListWidget::itemChanged, this, &LocalAccountManager::onAccountChanged);
}

void LocalAccountManager::onMenuItemClicked()
{
    QListWidgetItem *item = menuListWidget->currentItem();
    if (item && item->isSelected()) {
        const int kind = item->data(KindRole).toInt();
        if (kind == DeleteKind)
            deleteCurrentStanding();
        else if (kind == RenameKind)
            renameCurrentStanding();
    }
    listWidgetMenu->hide();
}

// The refresh clears the selection and turns to the add page, so the row number is noted first,
// then row and detail page are brought back. setCurrentRow emits no itemClicked, so the detail
// view is not loaded anew.
void LocalAccountManager::onStandChanged()
{
    const int row = widgetAccountList->currentRow();
    refreshStandingList();
    widgetAccountList->setCurrentRow(row);
    stackedWidget->setCurrentIndex(1);
}

// Serves both the button and the menu entry. The id is read before the refresh deletes the item.
void LocalAccountManager::deleteCurrentStanding()
{
    QListWidgetItem *item = widgetAccountList->currentItem();
    if (!item)
        return;
    TableStandingWithSVSeries::deleteStandingData(item->data(kAccountIdRole).toString());
    // Needed for the last ledger: with an empty table the refresh returns before it touches this
    // stack, and the deleted ledger would stay on view.
    stackedWidget->setCurrentIndex(0);
    refreshStandingList();
}

// Only opens the editor; the new name is stored when the edit ends and itemChanged calls
// onAccountChanged.
void LocalAccountManager::renameCurrentStanding()
{
    if (QListWidgetItem *item = widgetAccountList->currentItem())
        widgetAccountList->editItem(item);
}
