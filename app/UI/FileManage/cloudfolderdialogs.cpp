/*
 * Fills folder trees and provides the two small dialogs used to name a new folder and to pick an
 * existing one. CloudFolderTree holds what the cloud dialogs share: tree filling, the title bar
 * and the row of buttons, with created widgets handed back through pointers for the caller to
 * connect. The naming dialog creates the folder on the server itself and is accepted only after
 * that succeeded. The picking dialog changes nothing on the server: it keeps the chosen id, which
 * its caller reads after Accepted.
 */
#include "UI/FileManage/cloudfolderdialogs.h"

#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"
#include "UI/Common/wholetext.h"
#include "UI/FileManage/cloudstyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds one folder and then, by calling itself, everything below it: for A with the child B, the
// call for A makes a top-level item and the call for B gets that item as its parent.
void addFolder(QTreeWidgetItem *parent, QTreeWidget *tree, const CloudFileNode &folder, bool checkable)
{
    // Either constructor attaches the item to the tree, which then owns it; the clear() in fill()
    // deletes it.
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, folder.name);
    item->setData(0, CloudFolderTree::IdRole, folder.id);
    // An item shows a check box only once it has a check state, so without this step the tree
    // offers plain selection and checkedFolderIds() would find nothing in it.
    if (checkable) {
        item->setCheckState(0, Qt::Unchecked);
        item->setIcon(0, QIcon(QStringLiteral(":/image/manager/file.png")));
    }
    for (const CloudFileNode &child : folder.children)
        addFolder(item, tree, child, checkable);
}

} // namespace

namespace CloudFolderTree {

// Clearing first keeps a reload from listing the folders twice. It also deletes all former items,
// so the current item and the checks are gone afterwards.
void fill(QTreeWidget *tree, const QList<CloudFileNode> &folders, bool checkable)
{
    tree->clear();
    for (const CloudFileNode &folder : folders)
        addFolder(nullptr, tree, folder, checkable);
}

// Both title and close are written without a test, so they must point to real variables. The
// caller still has to put the returned bar into its layout, and connect its movement and the close
// button.
CustomMoveable *buildTitleBar(QWidget *dialog, const char *name, const char *titleName,
                              const char *closeName, QLabel **title, QPushButton **close)
{
    const TitleBar bar = addTitleBar(dialog, nullptr, {name, titleName, closeName, 10, true, false});
    *title = bar.title;
    *close = bar.close;
    return bar.bar;
}

// Appends a line and the two buttons to the end of root, so the dialog's own content must be added
// before. The block is 71 pixels high: 1 for the line, and 20 + 30 + 20 for the buttons with their
// margins.
void addButtonBlock(QWidget *dialog, QVBoxLayout *root, QPushButton **confirm, QPushButton **cancel)
{
    auto *block = new QVBoxLayout;
    block->setContentsMargins(30, 0, 30, 0);
    block->setSpacing(0);
    auto *line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    block->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 20, 0, 20);
    // The stretch comes before the buttons and so pushes both to the right.
    buttons->addStretch();
    *confirm = new QPushButton(dialog);
    (*confirm)->setObjectName(QStringLiteral("btnConfirm"));
    *cancel = new QPushButton(dialog);
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    // Both buttons must exist before this loop, because the list copies the pointers as they are
    // now.
    for (QPushButton *button : {*confirm, *cancel}) {
        button->setFixedSize(90, 30);
        buttons->addWidget(button);
    }
    (*confirm)->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    (*cancel)->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    block->addLayout(buttons);
    root->addLayout(block);
}

} // namespace CloudFolderTree

// A parentId of 0 makes a folder at the top, another value a sub-folder of that folder. The id
// decides the title here and goes along with the request in onConfirm().
NewFileNodeNameDialog::NewFileNodeNameDialog(qint64 parentId, QWidget *parent)
    : QDialog(parent)
    , m_parentId(parentId)
{
    setObjectName(QStringLiteral("NewFileNodeNameDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(600, 204);
    setStyleSheet(CloudStyle::sheet());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    QPushButton *close = nullptr;
    CustomMoveable *head = CloudFolderTree::buildTitleBar(this, "NewFolderWidget", "lbTitleNewFolder",
                                                          "btnCloseAdd", &m_title, &close);
    root->addWidget(head);

    auto *body = new QVBoxLayout;
    // With the left margin of 107, a caption of 84 and the field of 300, the row ends at 491 of
    // the 600 pixels, which leaves 109 for a longer caption.
    body->setContentsMargins(107, 40, 0, 0);
    body->setSpacing(2);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("labelFolderName"));
    m_nameLabel->setFixedWidth(84);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditFolderName"));
    m_name->setFixedSize(300, 24);
    // The caption whole: the dialog has room beside the field.
    showWholeText(m_nameLabel, uiText(QStringLiteral("CLOUD_FOLDER_NAME")));
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_name);
    nameRow->addStretch();
    body->addLayout(nameRow);
    // Built after the caption has its text: the spacing below reads the label's minimum width
    // once, at this point, and would not follow a later change.
    auto *errorRow = new QHBoxLayout;
    errorRow->setSpacing(0);
    // The message starts under the field.
    errorRow->addSpacing(m_nameLabel->minimumWidth());
    // Starts without text; onConfirm() writes the reason here when it keeps the dialog open.
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("labelError"));
    errorRow->addWidget(m_error);
    errorRow->addStretch();
    body->addLayout(errorRow);
    root->addLayout(body);
    root->addStretch();

    QPushButton *confirm = nullptr;
    QPushButton *cancel = nullptr;
    CloudFolderTree::addButtonBlock(this, root, &confirm, &cancel);

    m_title->setText(uiText(m_parentId != 0 ? QStringLiteral("FILE_MANAGER_NEW_SUB_FOLDER")
                                            : QStringLiteral("FILE_MANAGER_NEW_FOLDER")));
    m_name->setPlaceholderText(uiText(QStringLiteral("CLOUD_PLEASE_ENTER")));

    connect(head, &CustomMoveable::sglPositionChanged, this, &NewFileNodeNameDialog::onPositionChanged);
    connect(confirm, &QPushButton::clicked, this, &NewFileNodeNameDialog::onConfirm);
    connect(close, &QPushButton::clicked, this, &NewFileNodeNameDialog::onCancel);
    connect(cancel, &QPushButton::clicked, this, &NewFileNodeNameDialog::onCancel);
}

NewFileNodeNameDialog::~NewFileNodeNameDialog() = default;

void NewFileNodeNameDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Closes with Accepted only after the server created the folder, which callers take as the sign to
// reload their tree. In the other cases the dialog stays open with the typed name.
void NewFileNodeNameDialog::onConfirm()
{
    const QString name = m_name->text();
    // Trimming serves this test alone: a name of blanks is refused, while " a " passes with its
    // blanks kept.
    if (name.trimmed().isEmpty()) {
        m_error->setText(uiText(QStringLiteral("CLOUD_FILE_NAME_EMPTY")));
        return;
    }
    // Sent as typed: the server decides what a name may be.
    if (QivraOss::instance()->createFolder(name, m_parentId) != 0) {
        m_error->setText(uiText(QStringLiteral("CLOUD_FILE_NAME_EXISTS")));
        return;
    }
    accept();
}

void NewFileNodeNameDialog::onCancel()
{
    reject();
}

// The flag forSubfolder selects the title only; tree, buttons and result work the same for both
// uses.
CloudParentFolderSelectedDialog::CloudParentFolderSelectedDialog(bool forSubfolder, QWidget *parent)
    : QDialog(parent)
    , m_forSubfolder(forSubfolder)
{
    setObjectName(QStringLiteral("CloudParentFolderSelectedDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(670, 545);
    setStyleSheet(CloudStyle::sheet());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    QPushButton *close = nullptr;
    CustomMoveable *head = CloudFolderTree::buildTitleBar(this, "NewFolderWidget", "lbTitleSelectFolder",
                                                          "btnCloseAdd", &m_title, &close);
    root->addWidget(head);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(50, 44, 50, 40);
    body->setSpacing(16);
    auto *labelRow = new QHBoxLayout;
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("labelSelectFolder"));
    labelRow->addWidget(label);
    labelRow->addStretch();
    body->addLayout(labelRow);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidgetNode"));
    m_tree->setColumnCount(1);
    m_tree->header()->setVisible(false);
    body->addWidget(m_tree);
    root->addLayout(body);

    QPushButton *cancel = nullptr;
    // Confirm is kept in a member because onItemClicked() enables it later, while cancel is needed
    // just for its connection below.
    CloudFolderTree::addButtonBlock(this, root, &m_confirm, &cancel);

    m_title->setText(uiText(m_forSubfolder ? QStringLiteral("FILE_MANAGER_NEW_SUB_FOLDER")
                                           : QStringLiteral("CLOUD_FILE_MOVE_TITLE")));
    label->setText(uiText(QStringLiteral("CLOUD_FILE_SELECT_FOLDER")));

    loadFolderTree();
    // Nothing has been picked yet, so Confirm waits for the first click on a folder.
    m_confirm->setEnabled(false);

    connect(head, &CustomMoveable::sglPositionChanged, this,
            &CloudParentFolderSelectedDialog::onPositionChanged);
    connect(close, &QPushButton::clicked, this, &CloudParentFolderSelectedDialog::onCancel);
    connect(cancel, &QPushButton::clicked, this, &CloudParentFolderSelectedDialog::onCancel);
    connect(m_confirm, &QPushButton::clicked, this, &CloudParentFolderSelectedDialog::onConfirm);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CloudParentFolderSelectedDialog::onItemClicked);
}

CloudParentFolderSelectedDialog::~CloudParentFolderSelectedDialog() = default;

// Filled without check boxes, since exactly one folder is picked, by being the current item. If
// the request fails the tree stays empty, and with no item to click Confirm stays disabled.
void CloudParentFolderSelectedDialog::loadFolderTree()
{
    QList<CloudFileNode> folders;
    if (QivraOss::instance()->getFolderTree(1000, folders) != 0)
        return;
    CloudFolderTree::fill(m_tree, folders, false);
}

void CloudParentFolderSelectedDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void CloudParentFolderSelectedDialog::onCancel()
{
    reject();
}

void CloudParentFolderSelectedDialog::onConfirm()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    // Without a current folder the dialog stays open, so Accepted comes with an id taken from the
    // tree.
    if (!current)
        return;
    // Stored before accept(), because the callers read the id as soon as exec() returns.
    m_selectedFolderId = current->data(0, CloudFolderTree::IdRole).toLongLong();
    accept();
}

// Connected to itemClicked, which is sent for items only, so a click on the empty area of the tree
// does not enable Confirm.
void CloudParentFolderSelectedDialog::onItemClicked()
{
    m_confirm->setEnabled(true);
}
