/*
 * Builds the dialog for editing tasks, each with a name, a date, a place and a list of albums. The
 * left side lists the tasks; the right side is a stack with an add button on the first page and
 * the editor on the second. The constructor creates the widgets, fills in texts, tasks and the
 * folder tree, and connects the signals last. The album tree comes from the folder paths in the
 * database, read once at construction. The camera port is shared by all dialogs and guarded by a
 * mutex.
 */
#include "UI/FileManage/ledgerdlg.h"

#include "Common/Core/configinfo.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/cloudstyle.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Guards s_cameraPort, which is reached only through cameraPort and setCameraPort.
QMutex s_portMutex;
QString s_cameraPort = QStringLiteral("23021");

// At most this many folders come from one album root folder.
constexpr int MaxAlbumNodes = 100;

// The object name given here and in the next two helpers is what style sheet rules can select the
// widget by. It is read as Latin-1, so names should stay plain ASCII.
QLabel *ledgerLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *ledgerButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QFrame *ledgerFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

} // namespace

QString LedgerDlg::cameraPort()
{
    QMutexLocker lock(&s_portMutex);
    // The copy for the caller is made before the lock is released, so a setCameraPort at the same
    // time can't disturb it.
    return s_cameraPort;
}

void LedgerDlg::setCameraPort(const QString &port)
{
    QMutexLocker lock(&s_portMutex);
    s_cameraPort = port;
}

// The order matters: buildForm creates the widgets that all later steps use, the album roots must
// be known before the tree is built, and the message boxes must exist before connectSignals.
LedgerDlg::LedgerDlg(QString address, QWidget *parent)
    : TitleDragDialog(parent)
    , m_address(std::move(address))
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setTexts();
    // Page 0 holds the large add button, page 1 the editor, in the order buildForm adds them.
    m_stack->setCurrentIndex(0);
    m_ip->setText(m_address);
    // The address is fixed by the caller; the field only shows it.
    m_ip->setEnabled(false);
    reloadTasks();
    rebuildTaskList();
    // Called before the paths are read from the table.
    tablefolderpath::init();
    for (const FolderPathData &folder : tablefolderpath::getFolderPaths())
        m_albumRoots.append(folder.folder_path);
    buildAlbumTree();
    m_date->setCalendarPopup(true);
    m_albumTree->header()->setVisible(false);
    // The two search fields and the refresh button are part of the layout but stay hidden and take
    // no space in it.
    m_searchTask->hide();
    m_searchAlbum->hide();
    m_refresh->hide();
    m_name->setPlaceholderText(uiText(QStringLiteral("LEDGER_PLEASE_ENTER_TASK_NAME")));
    m_place->setPlaceholderText(uiText(QStringLiteral("LEDGER_PLEASE_ENTER_TASK_LOCATION")));
    // One box of each type serves the whole life of the dialog, so whoever shows one has to set
    // its title and text first.
    m_tipsBox = new CustomTipsBox(this);
    m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_tipsBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVING"));
    m_warningBox = new CustomWarningBox(this);
    m_loadBox = new CustomLoadBox(this);
    // Comes last, so that filling the widgets above runs none of the dialog's slots.
    connectSignals();
}

LedgerDlg::~LedgerDlg()
{
    // Only posts the deletion. If the dialog, given as parent, deletes a box first, Qt drops the
    // posted event and the box is not deleted twice.
    m_tipsBox->deleteLater();
    m_warningBox->deleteLater();
    m_loadBox->deleteLater();
}

// Creates every widget and layout but leaves most texts empty; setTexts fills them from text ids.
// The members set here are used without null checks elsewhere, so this has to run first.
void LedgerDlg::buildForm()
{
    setObjectName(QStringLiteral("LedgerDlg"));
    resize(1072, 653);
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(1, 1, 1, 1);
    root->addWidget(buildTitleBar(&m_title, &m_close));
    // Drops whatever buildTitleBar connected from the button to this dialog. connectSignals ties
    // it to onCloseButtonClicked, and without this line one click could run two handlers.
    disconnect(m_close, nullptr, this, nullptr);

    QFrame *work = ledgerFrame(this, "WorkFrame");
    auto *workColumn = new QVBoxLayout(work);
    auto *columns = new QHBoxLayout;

    // Left: the address and the stored tasks.
    auto *left = new QVBoxLayout;
    auto *ipRow = new QHBoxLayout;
    QLabel *ipLabel = ledgerLabel(work, "lab_Ip");
    ipLabel->setText(QStringLiteral("IP:"));
    m_ip = new QLineEdit(work);
    m_ip->setObjectName(QStringLiteral("line_Ip"));
    ipRow->addWidget(ipLabel);
    ipRow->addWidget(m_ip);
    left->addLayout(ipRow);
    m_searchTask = new QLineEdit(work);
    m_searchTask->setObjectName(QStringLiteral("line_SearchTask"));
    left->addWidget(m_searchTask);
    QFrame *taskFrame = ledgerFrame(work, "FrameTask");
    auto *taskColumn = new QVBoxLayout(taskFrame);
    auto *taskHead = new QHBoxLayout;
    m_checkTask = new QCheckBox(taskFrame);
    m_checkTask->setObjectName(QStringLiteral("check_Task"));
    m_add = ledgerButton(taskFrame, "btn_Add");
    m_add->setFixedSize(20, 20);
    // The signs "+" here and "-" on the delete button are final texts; setTexts gives these two
    // only a tool tip.
    m_add->setText(QStringLiteral("+"));
    m_refresh = ledgerButton(taskFrame, "btn_Refresh");
    m_refresh->setFixedSize(20, 20);
    taskHead->addWidget(m_checkTask);
    taskHead->addStretch();
    taskHead->addWidget(m_add);
    taskHead->addWidget(m_refresh);
    taskColumn->addLayout(taskHead);
    m_taskList = new QListWidget(taskFrame);
    m_taskList->setObjectName(QStringLiteral("list_Task"));
    taskColumn->addWidget(m_taskList);
    auto *delRow = new QHBoxLayout;
    delRow->addStretch();
    m_del = ledgerButton(taskFrame, "btn_Del");
    m_del->setFixedSize(22, 22);
    m_del->setText(QStringLiteral("-"));
    delRow->addWidget(m_del);
    taskColumn->addLayout(delRow);
    left->addWidget(taskFrame);
    columns->addLayout(left);

    // Right: the large add button, or the editor.
    QFrame *albumFrame = ledgerFrame(work, "FrameAlbum");
    // Keeps the editor usable: of the 1072 pixels of the dialog, the task column gets only what is
    // left beside these 800.
    albumFrame->setMinimumWidth(800);
    auto *albumColumn = new QVBoxLayout(albumFrame);
    m_stack = new QStackedWidget(albumFrame);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page1 = new QWidget(m_stack);
    page1->setObjectName(QStringLiteral("page1"));
    auto *page1Layout = new QVBoxLayout(page1);
    m_addTask = ledgerButton(page1, "btn_Add_Task");
    m_addTask->setMinimumSize(80, 30);
    // The stretches above and below keep the button in the middle of the page.
    page1Layout->addStretch();
    page1Layout->addWidget(m_addTask, 0, Qt::AlignCenter);
    page1Layout->addStretch();
    m_stack->addWidget(page1);

    auto *page2 = new QWidget(m_stack);
    page2->setObjectName(QStringLiteral("page2"));
    auto *editor = new QVBoxLayout(page2);
    m_head = ledgerLabel(page2, "lab_Head");
    editor->addWidget(m_head);
    // Makes one editor row of label and field. The label goes back through the pointer into its
    // member, so that setTexts can reach it later.
    auto addRow = [&](QLabel **rowLabel, const char *labelName, QWidget *field) {
        auto *row = new QHBoxLayout;
        *rowLabel = ledgerLabel(page2, labelName);
        (*rowLabel)->setMinimumWidth(120);
        row->addWidget(*rowLabel);
        row->addWidget(field);
        // Takes up the spare width, so label and field stay together at the left.
        row->addStretch();
        editor->addLayout(row);
    };
    m_name = new QLineEdit(page2);
    m_name->setObjectName(QStringLiteral("line_Name"));
    m_name->setMinimumWidth(350);
    addRow(&m_nameLabel, "lab_Name", m_name);
    m_date = new QDateEdit(page2);
    m_date->setObjectName(QStringLiteral("date_Time"));
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    addRow(&m_timeLabel, "lab_Time", m_date);
    m_place = new QLineEdit(page2);
    m_place->setObjectName(QStringLiteral("line_Place"));
    m_place->setMinimumWidth(350);
    addRow(&m_placeLabel, "lab_Place", m_place);
    m_listLabel = ledgerLabel(page2, "lab_List");
    editor->addWidget(m_listLabel);
    auto *albums = new QHBoxLayout;
    QFrame *start = ledgerFrame(page2, "FrameStartSelectAlbum");
    auto *startColumn = new QVBoxLayout(start);
    m_albumLabel = ledgerLabel(start, "lab_Album");
    m_searchAlbum = new QLineEdit(start);
    m_searchAlbum->setObjectName(QStringLiteral("line_SearchAlbum"));
    m_albumTree = new QTreeWidget(start);
    m_albumTree->setObjectName(QStringLiteral("tree_Album"));
    m_albumTree->setColumnCount(1);
    startColumn->addWidget(m_albumLabel);
    startColumn->addWidget(m_searchAlbum);
    startColumn->addWidget(m_albumTree);
    QFrame *end = ledgerFrame(page2, "FrameEndSelectAlbum");
    auto *endColumn = new QVBoxLayout(end);
    m_selectAlbumLabel = ledgerLabel(end, "lab_SelectAlbum");
    m_albumList = new QListWidget(end);
    m_albumList->setObjectName(QStringLiteral("list_Album"));
    endColumn->addWidget(m_selectAlbumLabel);
    endColumn->addWidget(m_albumList);
    albums->addWidget(start);
    albums->addWidget(end);
    editor->addLayout(albums);
    auto *editButtons = new QHBoxLayout;
    editButtons->addStretch();
    m_saveAndContinue = ledgerButton(page2, "btn_SaveAndContinue");
    m_save = ledgerButton(page2, "btn_Save");
    m_taskCancel = ledgerButton(page2, "btn_TaskCancel");
    for (QPushButton *b : {m_saveAndContinue, m_save, m_taskCancel}) {
        b->setMinimumSize(80, 25);
        editButtons->addWidget(b);
    }
    editor->addLayout(editButtons);
    m_stack->addWidget(page2);
    albumColumn->addWidget(m_stack);
    // With factor 1 against 0 for the task column, extra width goes to the editor side when the
    // dialog grows.
    columns->addWidget(albumFrame, 1);
    workColumn->addLayout(columns);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    m_upload = ledgerButton(work, "btn_TaskUpload");
    m_upload->setMinimumSize(100, 30);
    m_cancel = ledgerButton(work, "btn_Cancel");
    m_cancel->setMinimumSize(80, 30);
    bottom->addWidget(m_upload);
    bottom->addWidget(m_cancel);
    workColumn->addLayout(bottom);
    root->addWidget(work);

    // Both sheets are joined into one text. Where two rules are equally specific, the later one
    // wins, so CloudStyle can override the common sheet.
    setStyleSheet(QString::fromLatin1(styleSheetText()) + CloudStyle::sheet());
}

// Looks up every text by its id and puts it on the widget, without touching layout or state, so it
// can run again.
void LedgerDlg::setTexts()
{
    auto set = [](QWidget *widget, const char *id, bool tip) {
        const QString text = uiText(QString::fromLatin1(id));
        // Asked as QAbstractButton so that push buttons and the check box both match. A widget
        // that is neither button nor label would get at most the tool tip.
        if (auto *b = qobject_cast<QAbstractButton *>(widget))
            b->setText(text);
        else if (auto *l = qobject_cast<QLabel *>(widget))
            l->setText(text);
        if (tip)
            widget->setToolTip(text);
    };
    set(m_title, "LEDGER_TITLE", false);
    set(m_checkTask, "LEDGER_WAIT_SYNC_TASK", false);
    set(m_addTask, "LEDGER_ADD_TASK", true);
    set(m_upload, "LEDGER_SYNC_UPLOAD_TASK", true);
    set(m_cancel, "PUBLIC_MODULE_APP_CANCEL", true);
    set(m_nameLabel, "LEDGER_TASK_NAME", false);
    set(m_timeLabel, "LEDGER_TASK_TIME", false);
    set(m_placeLabel, "LEDGER_TASK_LOCATION", false);
    set(m_listLabel, "LEDGER_TASK_ALBUM_LIST", false);
    set(m_albumLabel, "LEDGER_PLEASE_SELECT_ALBUM", false);
    set(m_selectAlbumLabel, "LEDGER_SELECT_ALBUM", false);
    set(m_saveAndContinue, "LEDGER_SAVE_AND_CONTINUE", true);
    set(m_save, "PUBLIC_MODULE_APP_SAVE", true);
    set(m_taskCancel, "PUBLIC_MODULE_APP_CANCEL", true);
    m_add->setToolTip(uiText(QStringLiteral("LEDGER_NEW_TASK")));
    m_del->setToolTip(uiText(QStringLiteral("REPORT_TEMPLATE_DELETE_PAGE")));
}

void LedgerDlg::connectSignals()
{
    // The title bar's button and the cancel button share one slot, as do the small and the large
    // add button below.
    connect(m_close, &QPushButton::clicked, this, &LedgerDlg::onCloseButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &LedgerDlg::onCloseButtonClicked);
    connect(m_add, &QPushButton::clicked, this, &LedgerDlg::onAddTaskButtonClicked);
    connect(m_addTask, &QPushButton::clicked, this, &LedgerDlg::onAddTaskButtonClicked);
    connect(m_taskList, &QListWidget::itemClicked, this, &LedgerDlg::onTaskListItemClicked);
    // textEdited comes only from typing, not from setText, so code that fills the editor does not
    // run these two slots.
    connect(m_name, &QLineEdit::textEdited, this, &LedgerDlg::onNameTextEdited);
    connect(m_place, &QLineEdit::textEdited, this, &LedgerDlg::onPlaceTextEdited);
    connect(m_albumTree, &QTreeWidget::itemClicked, this, &LedgerDlg::onItemClicked);
    // The first click of a double click also gives itemClicked, so onItemClicked has already run
    // when this slot is called.
    connect(m_albumTree, &QTreeWidget::itemDoubleClicked, this, &LedgerDlg::onItemDoubleClicked);
    connect(m_albumList, &QListWidget::itemDoubleClicked, this, &LedgerDlg::onAlbumListItemDoubleClicked);
    connect(m_save, &QPushButton::clicked, this, &LedgerDlg::onSaveButtonClicked);
    connect(m_taskCancel, &QPushButton::clicked, this, &LedgerDlg::onTaskCancelButtonClicked);
    connect(m_saveAndContinue, &QPushButton::clicked, this, &LedgerDlg::onSaveAndContinueButtonClicked);
    connect(m_del, &QPushButton::clicked, this, &LedgerDlg::onDelButtonClicked);
    // Unlike textEdited, stateChanged is also emitted when code changes the box. Code that sets it
    // without wanting the slot has to block its signals.
    connect(m_checkTask, &QCheckBox::stateChanged, this, &LedgerDlg::onStateChanged);
    connect(m_upload, &QPushButton::clicked, this, &LedgerDlg::onTaskUploadButtonClicked);
    connect(m_tipsBox, &CustomTipsBox::sglSelectConfirm, this, &LedgerDlg::onSelectConfirm);
    connect(m_tipsBox, &CustomTipsBox::sglSelectCancel, this, &LedgerDlg::onSelectCancel);
    // Closing the tips box counts as cancelling it.
    connect(m_tipsBox, &CustomTipsBox::sglSelectClose, this, &LedgerDlg::onSelectCancel);
}

// Builds the tree anew from m_albumRoots. Clearing deletes the old items, so no pointer to one may
// be kept across this call, and ticks set in the tree are lost.
void LedgerDlg::buildAlbumTree()
{
    m_albumTree->clear();
    for (const QString &folder : qAsConst(m_albumRoots)) {
        // A stored folder that was removed or is not mounted is left out of the tree, but stays in
        // m_albumRoots.
        if (!QFileInfo(folder).isDir())
            continue;
        // The limit counts for each root on its own, so one large root doesn't keep the next from
        // being shown.
        m_nodeCount = 0;
        addAlbumNode(folder, nullptr);
    }
    m_albumTree->expandAll();
}

// Adds the folder and then, depth first, its subfolders. Because all levels share m_nodeCount, a
// first subfolder with many descendants can use up the limit and leave its later siblings out.
void LedgerDlg::addAlbumNode(const QString &path, QTreeWidgetItem *parent)
{
    if (m_nodeCount > MaxAlbumNodes)
        return;
    auto *item = new QTreeWidgetItem;
    // Setting a state is what gives the item its check box.
    item->setCheckState(0, Qt::Unchecked);
    item->setIcon(0, QIcon(ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_sardel/manager/file.png")
                                                              : QStringLiteral(":/image/manager/file.png")));
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString last = parts.last();
    // "/data/Album" shows "Album". "D:/" splits into "D:" and an empty last part, so the first
    // part "D:" is shown.
    item->setText(0, last.isEmpty() ? parts.first() : last);
    if (parent)
        parent->addChild(item);
    else
        m_albumTree->addTopLevelItem(item);
    ++m_nodeCount;
    // Symbolic links are left out, so a link pointing back to a parent folder can't make the
    // recursion go round. Sorting by name gives the same order each time.
    const QStringList children =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // Avoids a double slash: "D:/" and "x" give "D:/x", and "/data" and "x" give "/data/x".
    const QString base = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const QString &child : children)
        addAlbumNode(base + child, item);
}

// Expects a text id, not the text itself, and returns only when the user has closed the box. The
// title is set on each call because the box is shared.
void LedgerDlg::warn(const QString &textId)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(textId);
    m_warningBox->exec();
}

void LedgerDlg::onCloseButtonClicked()
{
    close();
}
