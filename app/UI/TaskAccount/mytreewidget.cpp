/*
 * Shows a ledger as a tree that can be edited, ticked or just read, depending on treeMode. The
 * tree items themselves hold the data: name as text, level and id in item roles. setStandingNode
 * and setPathList fill the tree from nested nodes or from name paths, and getStandingNode and
 * getPathList read it back. User actions arrive through the context menu, which works on the
 * current item, or through itemChanged, which leads to a rename or to spreading a tick; edits end
 * in sglTreeChanged. The itemChanged handler is disconnected while it writes to items, as those
 * writes would call it again.
 */
#include "UI/TaskAccount/mytreewidget.h"

#include "Common/Core/translator.h"
#include "UI/TaskAccount/menulistwidgetitem.h"
#include "UI/TaskAccount/taskaccountpictures.h"

#include <QDateTime>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The slash has to stay in this set: onTreeNodeClicked joins names with it, so a typed name
// containing one would look like two levels.
const QString kForbiddenCharacters = QStringLiteral("\\/:*?\"<>|");

struct MenuRowText
{
    int kind;
    const char *textId;
};

// Order matters. setRowEnabled uses the Row constants as positions in the list, and
// updateWidgetsText pairs texts and entries by index, so the rows must stand in the order of the
// constants' values.
const MenuRowText kMenuRows[] = {
    {MyTreeWidget::RowAddSibling, "NODE_ADD_AFTER"},
    {MyTreeWidget::RowAddChild, "NODE_ADD_CHILD"},
    {MyTreeWidget::RowMoveUp, "NODE_MOVE_UP"},
    {MyTreeWidget::RowMoveDown, "NODE_MOVE_DOWN"},
    {MyTreeWidget::RowDelete, "PUBLIC_MODULE_APP_CLEAR"},
    {MyTreeWidget::RowRename, "PUBLIC_RENAME"},
};

int levelOf(const QTreeWidgetItem *item)
{
    return item->data(0, MyTreeWidget::LevelRole).toInt();
}

QString newNodeName(int number)
{
    return QStringLiteral("%1%2").arg(Translator::getText("PUBLIC_NEW_NAME")).arg(number);
}

// Texts from the top node down to item.
QStringList namePath(QTreeWidgetItem *item)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(item->text(0));
    return names;
}

} // namespace

MyTreeWidget::MyTreeWidget(QWidget *parent) : QWidget(parent)
{
    initTaskAccountPictures();
    setObjectName(QStringLiteral("MyTreeWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(681, 525);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_tree->setAutoScroll(false);
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setItemsExpandable(true);
    // Every node is one line of text beside its tag: the view need not
    // measure each row of a large ledger.
    m_tree->setUniformRowHeights(true);
    layout->addWidget(m_tree);

    initWidgets();
    initConnections();
}

MyTreeWidget::~MyTreeWidget() = default;

void MyTreeWidget::initWidgets()
{
    // The single column must be as wide as its content so that deep or long names can be scrolled
    // sideways; a stretched last section would follow the width of the view instead.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setHeaderHidden(true);
    m_tree->setObjectName(QStringLiteral("treeWidgetAccount"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Loaded once and shared by the nodes. Appending from level 0 upwards makes the list index
    // equal to the level, which levelIcon relies on.
    for (int level = 0; level <= MaxMenuLevel; ++level)
        m_levelIcons.append(QIcon(levelIconPath(level)));

    treeWidgetMenu = new QMenu(m_tree);
    treeWidgetMenu->setObjectName(QStringLiteral("treeWidgetMenu"));
    treeWidgetMenu->setContentsMargins(1, 7, 1, 7);
    treeWidgetMenu->setFixedSize(120, 184);
    treeWidgetMenu->setMouseTracking(true);
    menuListWidget = new QListWidget(treeWidgetMenu);
    menuListWidget->setObjectName(QStringLiteral("menuListWidget"));
    // Six rows of 28 fill the 168 exactly; another menu row needs a taller list and a taller menu.
    menuListWidget->setFixedSize(116, 168);
    menuListWidget->setSpacing(0);
    auto *action = new QWidgetAction(treeWidgetMenu);
    action->setDefaultWidget(menuListWidget);
    treeWidgetMenu->addAction(action);

    for (const MenuRowText &row : kMenuRows) {
        auto *listItem = new QListWidgetItem();
        // onMenuItemClicked reads the kind back from this role to choose the action.
        listItem->setData(Qt::UserRole + 1, row.kind);
        auto *entry = new MenuListWidgetItem(menuListWidget);
        entry->setType(row.kind);
        entry->setText(Translator::getText(row.textId));
        listItem->setSizeHint(QSize(116, 28));
        menuListWidget->addItem(listItem);
        menuListWidget->setItemWidget(listItem, entry);
        m_menuItems.append(entry);
    }
}

void MyTreeWidget::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &MyTreeWidget::updateWidgetsText);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &MyTreeWidget::onCustomContextMenuRequested);
    connect(m_tree, &QTreeWidget::clicked, this, &MyTreeWidget::onTreeNodeClicked);
    connectItemChanged();
    connect(menuListWidget, &QListWidget::clicked, this, &MyTreeWidget::onMenuItemClicked);
}

// Runs again after each handled change; the unique connection keeps a repeated call from making
// the handler run twice for one change.
void MyTreeWidget::connectItemChanged()
{
    connect(m_tree, &QTreeWidget::itemChanged, this, &MyTreeWidget::onTreeItemChanged, Qt::UniqueConnection);
}

void MyTreeWidget::disconnectItemChanged()
{
    disconnect(m_tree, &QTreeWidget::itemChanged, this, &MyTreeWidget::onTreeItemChanged);
}

// Only the menu is translated again. Nodes keep their names, and nodes added later take their
// default name from the new language.
void MyTreeWidget::updateWidgetsText()
{
    for (int i = 0; i < m_menuItems.size(); ++i)
        m_menuItems[i]->setText(Translator::getText(kMenuRows[i].textId));
}

// Set the mode before filling the tree: buildNodeItem fixes check boxes and edit flags while it
// creates the items, and a later change of mode does not update them.
void MyTreeWidget::setTreeMode(const int &mode)
{
    treeMode = mode;
}

// Picture numbers start at 1, so level 0 uses the picture ending in "_1.png". Levels outside 0 to
// MaxMenuLevel give an empty path.
QString MyTreeWidget::levelIconPath(int level)
{
    if (level < 0 || level > MaxMenuLevel)
        return QString();
    return QStringLiteral(":/image/task/Account_node_Node_tag_%1.png").arg(level + 1);
}

QIcon MyTreeWidget::levelIcon(int level) const
{
    return level >= 0 && level < m_levelIcons.size() ? m_levelIcons.at(level) : QIcon();
}

// Checks characters and emptiness only; renameItem and checkPathList deal with duplicates
// themselves.
bool MyTreeWidget::isValidNodeName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : kForbiddenCharacters) {
        if (name.contains(c))
            return false;
    }
    return true;
}

// A node of the menu, the default tree or the name paths: editable in every mode.
QTreeWidgetItem *MyTreeWidget::createNewItem(int level)
{
    auto *item = new QTreeWidgetItem();
    item->setText(0, newNodeName(nodeCounter + 1));
    item->setData(0, LevelRole, level);
    // Milliseconds are too coarse for nodes made in one go, which could share an id.
    // createDefaultTree and setPathList therefore overwrite it with consecutive numbers.
    item->setData(0, IdRole, QDateTime::currentMSecsSinceEpoch());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, levelIcon(level));
    // Counts nodes created or loaded and is not lowered on deletion, so default numbers move on:
    // after loading five nodes the next is number 6, and 7 follows even if that one was deleted.
    ++nodeCounter;
    return item;
}

// Depth is not limited here; the context menu does that by disabling the row at MaxMenuLevel.
void MyTreeWidget::onTreeAddChild()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    current->addChild(createNewItem(levelOf(current) + 1));
    current->setExpanded(true);
    emit sglTreeChanged();
}

// The new node goes to the end of the parent's children, not directly behind the current one. The
// top node has no parent and is refused, which keeps the tree at one root.
void MyTreeWidget::onTreeAddSibling()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current || !current->parent())
        return;
    QTreeWidgetItem *parent = current->parent();
    parent->addChild(createNewItem(levelOf(parent) + 1));
    emit sglTreeChanged();
}

void MyTreeWidget::onTreeNodeDelete()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current || !current->parent())
        return;
    // takeChild hands ownership back to the caller, and deleting the item removes its whole
    // subtree with it.
    delete current->parent()->takeChild(current->parent()->indexOfChild(current));
    // The view may have moved on to another current item; this reports that one to the listeners
    // and stores its name for a later rename.
    onTreeNodeClicked();
    emit sglTreeChanged();
}

void MyTreeWidget::onTreeNodeRename()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    // Kept so that renameItem can put the old name back if the typed one is invalid. The result of
    // the edit arrives later through itemChanged.
    editedNodeName = current->text(0);
    m_tree->editItem(current, 0);
}

void MyTreeWidget::moveNodeUp()
{
    moveNode(-1);
}

void MyTreeWidget::moveNodeDown()
{
    moveNode(1);
}

// Swaps the node with its neighbour: from index 2, a step of -1 exchanges 2 and 1. At index 0 the
// target would be -1, and nothing happens.
void MyTreeWidget::moveNode(int step)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current || !current->parent())
        return;
    QTreeWidgetItem *parent = current->parent();
    const int index = parent->indexOfChild(current);
    const int target = index + step;
    if (target < 0 || target >= parent->childCount())
        return;
    // Taking the children out does not delete them, so the pointer to the current node stays
    // valid. It does cost the view its current item and the expansion of the moved subtrees, which
    // are set again below; expandAll also opens nodes the user had closed.
    QList<QTreeWidgetItem *> children = parent->takeChildren();
    children.swapItemsAt(index, target);
    parent->addChildren(children);
    emit sglTreeChanged();
    m_tree->setCurrentItem(current);
    m_tree->expandAll();
}

void MyTreeWidget::onCustomContextMenuRequested(QPoint pt)
{
    if (treeMode != EditMode)
        return;
    // Brings the stored name and the listeners up to date with the current node before a menu
    // action can work on it.
    onTreeNodeClicked();
    QTreeWidgetItem *item = m_tree->itemAt(pt);
    if (!item)
        return;
    // The menu is reused, so the rows disabled for the previous node must be enabled before the
    // rules for this one apply.
    for (int row = 0; row < menuListWidget->count(); ++row)
        setRowEnabled(row, true);
    // Clears the selection but leaves the current row as it was; onMenuItemClicked relies on this
    // difference.
    menuListWidget->clearSelection();

    const int level = levelOf(item);
    QTreeWidgetItem *parent = item->parent();
    // A node without a parent counts as index 0 of 1, so both move rows are disabled for it. With
    // three children, the last has index 2 = 3 - 1 and loses only the move down.
    const int index = parent ? parent->indexOfChild(item) : 0;
    const int size = parent ? parent->childCount() : 1;
    if (level == 0) {
        setRowEnabled(RowAddSibling, false);
        setRowEnabled(RowDelete, false);
    }
    if (level == MaxMenuLevel)
        setRowEnabled(RowAddChild, false);
    if (index == 0)
        setRowEnabled(RowMoveUp, false);
    if (index == size - 1)
        setRowEnabled(RowMoveDown, false);
    treeWidgetMenu->popup(m_tree->viewport()->mapToGlobal(pt));
}

// Both halves are needed: the entry widget changes just its look, while the flag of the list item
// decides whether the row can be selected.
void MyTreeWidget::setRowEnabled(int row, bool enabled)
{
    m_menuItems[row]->setItemEnabled(enabled);
    QListWidgetItem *listItem = menuListWidget->item(row);
    listItem->setFlags(enabled ? (listItem->flags() | Qt::ItemIsEnabled) : (listItem->flags() & ~Qt::ItemIsEnabled));
}

void MyTreeWidget::onMenuItemClicked()
{
    QListWidgetItem *row = menuListWidget->currentItem();
    // A disabled row cannot be selected, and the row used last time may still be the current one.
    // Without the selection test, a click on a disabled row could repeat that earlier action.
    if (!row || !row->isSelected())
        return;
    switch (row->data(Qt::UserRole + 1).toInt()) {
    case RowAddSibling:
        onTreeAddSibling();
        break;
    case RowAddChild:
        onTreeAddChild();
        break;
    case RowMoveUp:
        moveNodeUp();
        break;
    case RowMoveDown:
        moveNodeDown();
        break;
    case RowDelete:
        onTreeNodeDelete();
        break;
    case RowRename:
        onTreeNodeRename();
        break;
    default:
        break;
    }
    // A click inside the embedded list does not close the menu as a normal action would.
    treeWidgetMenu->hide();
}

// Tells listeners where the current node stands among its siblings and which leaves it covers. For
// a node root/A with the leaves x and y the list is root/A/x and root/A/y; a leaf gives its own
// path.
void MyTreeWidget::onTreeNodeClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    editedNodeName = current->text(0);
    QTreeWidgetItem *parent = current->parent();
    const int level = levelOf(current);
    if (level == 0 || !parent)
        emit sglTreeNodeCliked(level, 0, 1);
    else
        emit sglTreeNodeCliked(level, parent->indexOfChild(current), parent->childCount());

    const QString path = namePath(current).join(QLatin1Char('/'));
    QStringList pathList;
    if (current->childCount() == 0) {
        pathList.append(path);
    } else {
        for (const QString &below : collectLeafPaths(current))
            pathList.append(path + QLatin1Char('/') + below);
    }
    emit sglTreeNodeSelected(pathList);
}

// Paths are relative and leave out the name of the item itself. A leaf gives an empty list, which
// is why the caller handles that case separately.
QStringList MyTreeWidget::collectLeafPaths(QTreeWidgetItem *item) const
{
    QStringList paths;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        if (child->childCount() == 0) {
            paths.append(child->text(0));
            continue;
        }
        for (const QString &below : collectLeafPaths(child))
            paths.append(child->text(0) + QLatin1Char('/') + below);
    }
    return paths;
}

void MyTreeWidget::onTreeItemChanged(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // Both branches write to items of the tree, and each write emits itemChanged; still connected,
    // the handler would call itself for its own changes.
    disconnectItemChanged();
    if (treeMode == CheckMode)
        applyCheckState(item);
    else
        renameItem(item);
    connectItemChanged();
}

// Gives the whole subtree the new state first, then works out the ancestors from their children.
// The parent's result depends on its children, so the upward pass goes from the nearest ancestor
// to the top.
void MyTreeWidget::applyCheckState(QTreeWidgetItem *item)
{
    const Qt::CheckState state = item->checkState(0);
    QList<QTreeWidgetItem *> pending;
    for (int i = item->childCount() - 1; i >= 0; --i)
        pending.append(item->child(i));
    // An explicit stack instead of recursion. Children are pushed last to first, so they are taken
    // off in their order in the tree.
    while (!pending.isEmpty()) {
        QTreeWidgetItem *next = pending.takeLast();
        next->setCheckState(0, state);
        for (int i = next->childCount() - 1; i >= 0; --i)
            pending.append(next->child(i));
    }

    // With three children, three ticks make the ancestor checked, no tick and no partial child
    // make it unchecked, and anything else, such as two ticks, makes it partial.
    for (QTreeWidgetItem *ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        int checked = 0;
        int partial = 0;
        for (int i = 0; i < ancestor->childCount(); ++i) {
            const Qt::CheckState childState = ancestor->child(i)->checkState(0);
            checked += childState == Qt::Checked;
            partial += childState == Qt::PartiallyChecked;
        }
        if (checked == ancestor->childCount()) {
            ancestor->setCheckState(0, Qt::Checked);
        } else if (checked == 0 && partial == 0) {
            ancestor->setCheckState(0, Qt::Unchecked);
        } else {
            // One partial node makes all nodes above it partial too, so they are set without
            // counting and the outer loop can stop.
            for (QTreeWidgetItem *up = ancestor; up; up = up->parent())
                up->setCheckState(0, Qt::PartiallyChecked);
            break;
        }
    }
}

// An invalid name is replaced by the stored old one and no change is reported. A valid one is made
// distinct, stored as the new old name and reported.
void MyTreeWidget::renameItem(QTreeWidgetItem *item)
{
    QString text = item->text(0);
    if (!isValidNodeName(text)) {
        item->setText(0, editedNodeName);
        return;
    }
    if (item->parent()) {
        bool renamed = true;
        // Each new text may clash again, so the search starts over until a pass finds nothing. If
        // the copy text were "Copy" and both A and A(Copy) were taken, the result would be
        // A(Copy)(Copy).
        while (renamed) {
            renamed = false;
            // The iterator begins at the parent and runs on in tree order to the end of the tree,
            // so the parent's name and nodes beyond the siblings count as clashes as well.
            for (QTreeWidgetItemIterator it(item->parent()); *it; ++it) {
                if (*it != item && (*it)->text(0) == text) {
                    text = QStringLiteral("%1(%2)").arg(text, Translator::getText("PUBLIC_COPY"));
                    renamed = true;
                    break;
                }
            }
        }
    }
    item->setText(0, text);
    editedNodeName = text;
    emit sglTreeChanged();
}

void MyTreeWidget::setStandingNode(const StandingNode &root)
{
    m_tree->clear();
    nodeCounter = 0;
    // Built away from the tree and inserted at once: the view then lays out
    // the items once instead of once per node.
    QTreeWidgetItem holder;
    buildNodeItem(&holder, root);
    // takeChildren passes ownership on to the tree; children left in the holder would be deleted
    // with it at the end of the method.
    m_tree->addTopLevelItems(holder.takeChildren());
    expandAllNodes();
}

// Expands every node with children. Unlike QTreeView::expandAll this leaves
// the layout of the rows to the view's next pass, so it is done only once.
void MyTreeWidget::expandAllNodes()
{
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::HasChildren); *it; ++it)
        (*it)->setExpanded(true);
}

// Adds the node and then its children, parents before children, and counts each one so that
// default names continue after the loaded nodes.
void MyTreeWidget::buildNodeItem(QTreeWidgetItem *parent, const StandingNode &node)
{
    auto *item = new QTreeWidgetItem();
    item->setText(0, node.name);
    item->setData(0, LevelRole, node.level);
    item->setData(0, IdRole, node.id);
    // Items are checkable but not editable by default in Qt. A check box therefore appears as soon
    // as a state is set, editing needs its flag added, and the remaining mode takes both away.
    if (treeMode == CheckMode)
        item->setCheckState(0, Qt::Unchecked);
    else if (treeMode == EditMode)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    else
        item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    item->setIcon(0, levelIcon(node.level));
    parent->addChild(item);
    ++nodeCounter;
    for (const StandingNode &child : node.childEntities)
        buildNodeItem(item, child);
}

// Reads the first top node. Returns false and leaves root untouched when the tree is empty or, in
// CheckMode, when nothing is ticked; applyCheckState keeps the top at least partial while a node
// below it is ticked.
bool MyTreeWidget::getStandingNode(StandingNode &root)
{
    QTreeWidgetItem *top = m_tree->topLevelItem(0);
    if (!top)
        return false;
    if (treeMode == CheckMode && top->checkState(0) == Qt::Unchecked)
        return false;
    root = nodeFromItem(top);
    return true;
}

StandingNode MyTreeWidget::nodeFromItem(QTreeWidgetItem *item) const
{
    StandingNode node;
    node.name = item->text(0);
    node.level = levelOf(item);
    // Ids made here are numbers; a loaded id that is not a decimal number
    // (another device's scheme) is kept as it came.
    const QVariant id = item->data(0, IdRole);
    bool isNumber = false;
    const qint64 number = id.toLongLong(&isNumber);
    node.id = isNumber ? QString::number(number) : id.toString();
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        // An unticked child is left out with everything below it. A partial one stays, since it is
        // the way to a ticked node: with only x ticked of the leaves x and y below A, the result
        // is A with x.
        if (treeMode == CheckMode && child->checkState(0) == Qt::Unchecked)
            continue;
        node.childEntities.append(nodeFromItem(child));
    }
    return node;
}

// Merges paths that begin alike: root/A and root/B give one root with two children. A repeated or
// empty path adds nothing. The names are not validated here; checkPathList does that.
void MyTreeWidget::setPathList(const QList<QStringList> &paths)
{
    m_tree->clear();
    nodeCounter = 0;
    // Counted up for each node, so the ids within one import differ even when they are made in the
    // same millisecond.
    qint64 nextId = QDateTime::currentMSecsSinceEpoch();
    QTreeWidgetItem holder;
    // The children of each node by name: a file of many siblings is read in linear time.
    QHash<QTreeWidgetItem *, QHash<QString, QTreeWidgetItem *>> childrenByName;
    for (const QStringList &path : paths) {
        QTreeWidgetItem *current = &holder;
        // The holder stands above the top node and has no level stored; starting at -1 gives the
        // first name of a path level 0.
        int level = -1;
        for (const QString &name : path) {
            // The reference stays valid for this round because the outer hash gets no new key
            // before the next name is looked up.
            QHash<QString, QTreeWidgetItem *> &children = childrenByName[current];
            QTreeWidgetItem *found = children.value(name, nullptr);
            if (!found) {
                found = createNewItem(level + 1);
                found->setText(0, name);
                found->setData(0, IdRole, nextId++);
                current->addChild(found);
                children.insert(name, found);
            }
            current = found;
            level = levelOf(current);
        }
    }
    m_tree->addTopLevelItems(holder.takeChildren());
    expandAllNodes();
}

// One path per leaf, in tree order; inner nodes appear only as part of the paths below them. A
// tree of a single node gives one path with one name.
QList<QStringList> MyTreeWidget::getPathList() const
{
    QList<QStringList> paths;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->childCount() == 0)
            paths.append(namePath(*it));
    }
    return paths;
}

// Accepts a list that forms one tree: no path twice, a first path that is not empty, at most
// MaxPathNames names in a path, valid names, and the same first name throughout.
bool MyTreeWidget::checkPathList(const QList<QStringList> &paths)
{
    QSet<QStringList> seen;
    for (const QStringList &path : paths) {
        if (seen.contains(path))
            return false;
        seen.insert(path);
    }
    if (paths.isEmpty() || paths.first().isEmpty())
        return false;
    const QString &rootName = paths.first().first();
    for (const QStringList &path : paths) {
        if (path.size() > MaxPathNames)
            return false;
        for (const QString &name : path) {
            if (!isValidNodeName(name))
                return false;
        }
        if (!path.isEmpty() && path.first() != rootName)
            return false;
    }
    return true;
}

// Starts a new ledger with a top node and one child, numbered 1 and 2, and switches to EditMode so
// that the context menu works on it.
void MyTreeWidget::createDefaultTree()
{
    m_tree->clear();
    disconnectItemChanged();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    nodeCounter = 0;
    QTreeWidgetItem *top = createNewItem(0);
    top->setData(0, IdRole, now);
    m_tree->addTopLevelItem(top);
    QTreeWidgetItem *child = createNewItem(1);
    // One more than the id of the top node, so the two differ although they are made at the same
    // moment.
    child->setData(0, IdRole, now + 1);
    top->addChild(child);
    connectItemChanged();
    nodeCounter = 2;
    m_tree->expandAll();
    treeMode = EditMode;
}

// Selects the first node in tree order whose name contains the key, with case respected; an empty
// key matches the first node. Without a match nothing stays selected. The hit is not made the
// current item, and sglTreeNodeSelected is not emitted.
void MyTreeWidget::searchNode(const QString &key)
{
    m_tree->setCurrentItem(nullptr);
    m_tree->clearSelection();
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->text(0).contains(key, Qt::CaseSensitive)) {
            (*it)->setSelected(true);
            // Opens just the direct parent; ancestors further up keep the state they had.
            if ((*it)->parent())
                (*it)->parent()->setExpanded(true);
            return;
        }
    }
}
