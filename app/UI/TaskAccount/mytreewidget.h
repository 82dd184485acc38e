#pragma once

#include "Common/Net/standingrecords.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class MenuListWidgetItem;

// The node tree of a ledger or task. Check mode (0): every loaded node has a
// check box and checking cascades; edit mode (1): nodes are added, moved,
// deleted and renamed through a context menu; view mode (2): read only.
// A click on a node reports the name paths of all leaves below it.
class MyTreeWidget : public QWidget
{
    Q_OBJECT

public:
    enum TreeMode { CheckMode = 0, EditMode = 1, ViewMode = 2 };
    // Item data: the node's level and its id.
    static constexpr int LevelRole = Qt::UserRole + 1;
    static constexpr int IdRole = Qt::UserRole + 2;
    // Rows of the context menu, by kind.
    enum MenuRow { RowAddSibling = 0, RowAddChild, RowMoveUp, RowMoveDown, RowDelete, RowRename };
    // Deepest level that gets a child from the menu and that has a tag picture.
    static constexpr int MaxMenuLevel = 9;
    // Longest name path a ledger may hold.
    static constexpr int MaxPathNames = 11;

    explicit MyTreeWidget(QWidget *parent = nullptr);
    ~MyTreeWidget() override;

    // Set before filling the tree: it decides the flags of loaded nodes.
    void setTreeMode(const int &mode);
    int getTreeMode() const { return treeMode; }

    void setStandingNode(const StandingNode &root);
    // False when the tree is empty or, in check mode, nothing is checked;
    // root is left untouched then.
    bool getStandingNode(StandingNode &root);

    void setPathList(const QList<QStringList> &paths);
    QList<QStringList> getPathList() const;
    static bool checkPathList(const QList<QStringList> &paths);

    void createDefaultTree();
    void searchNode(const QString &key);

    QTreeWidget *treeWidget() const { return m_tree; }
    // The tag picture of a level; empty beyond the deepest tagged level.
    static QString levelIconPath(int level);
    // Whether a node name holds none of the characters a path cannot hold.
    static bool isValidNodeName(const QString &name);

public slots:
    void updateWidgetsText();
    void onTreeAddSibling();
    void onTreeAddChild();
    void onTreeNodeDelete();
    void onTreeNodeRename();

signals:
    void sglTreeNodeCliked(int level, int index, int size);
    void sglTreeNodeSelected(QStringList pathList);
    void sglTreeChanged();

private slots:
    void onCustomContextMenuRequested(QPoint pt);
    void onTreeNodeClicked();
    void onTreeItemChanged(QTreeWidgetItem *item, int column);
    void onMenuItemClicked();

private:
    void initWidgets();
    void initConnections();
    void connectItemChanged();
    void disconnectItemChanged();

    QTreeWidgetItem *createNewItem(int level);
    void buildNodeItem(QTreeWidgetItem *parent, const StandingNode &node);
    StandingNode nodeFromItem(QTreeWidgetItem *item) const;
    QStringList collectLeafPaths(QTreeWidgetItem *item) const;
    void moveNodeUp();
    void moveNodeDown();
    void moveNode(int step);
    void applyCheckState(QTreeWidgetItem *item);
    void renameItem(QTreeWidgetItem *item);
    void setRowEnabled(int row, bool enabled);
    QIcon levelIcon(int level) const;
    void expandAllNodes();

    int treeMode = EditMode;
    int nodeCounter = 0;
    QString editedNodeName;
    QTreeWidget *m_tree = nullptr;
    QMenu *treeWidgetMenu = nullptr;
    QListWidget *menuListWidget = nullptr;
    QList<MenuListWidgetItem *> m_menuItems;
    // Tag pictures by level, loaded once.
    QList<QIcon> m_levelIcons;
};
