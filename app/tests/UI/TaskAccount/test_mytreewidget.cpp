// The ledger tree: its context menu, node names, renames, the check cascade,
// the node records and name paths it gives back.

#include "taskaccounttestsupport.h"

#include "Common/Core/translator.h"
#include "UI/TaskAccount/menulistwidgetitem.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// The tree appends its running node number to this text: after 13 loaded nodes the next one is
// "New name14". It is the English text, so these tests need English as the current language.
const QString NewName = QStringLiteral("New name");

// Top > (First > Only, Middle > D2 > … > D9, Last): 13 nodes; D9 is at level 9.
StandingNode menuTree()
{
    // Built from the inside out, because a node takes its finished children as an argument. The
    // loop wraps D9 into D8, then D7, up to D2, which makes eight nodes with the ids 102 to 109.
    StandingNode deep = node(QStringLiteral("D9"), 9, QStringLiteral("109"));
    for (int level = 8; level >= 2; --level)
        deep = node(QStringLiteral("D%1").arg(level), level, QString::number(100 + level), {deep});
    return node(QStringLiteral("Top"), 0, QStringLiteral("1"),
                {node(QStringLiteral("First"), 1, QStringLiteral("2"), {node(QStringLiteral("Only"), 2, QStringLiteral("3"))}),
                 node(QStringLiteral("Middle"), 1, QStringLiteral("4"), {deep}),
                 node(QStringLiteral("Last"), 1, QStringLiteral("5"))});
}

// Shows a tree widget in the given mode and reaches its inner parts by object name. The mode is
// set in the constructor, so it is in force before a test loads nodes, whose flags depend on it.
struct TreeFixture
{
    MyTreeWidget widget;

    explicit TreeFixture(int mode = MyTreeWidget::EditMode)
    {
        widget.resize(420, 600);
        widget.setTreeMode(mode);
        widget.show();
    }
    QTreeWidget *tree() const { return widget.treeWidget(); }
    QTreeWidgetItem *item(const char *name) const { return itemNamed(tree(), QString::fromUtf8(name)); }
    QMenu *menu() const { return child<QMenu>(tree(), "treeWidgetMenu"); }
    QListWidget *list() const { return child<QListWidget>(tree(), "menuListWidget"); }
    MenuListWidgetItem *entry(int row) const
    {
        return qobject_cast<MenuListWidgetItem *>(list()->itemWidget(list()->item(row)));
    }
    // A real click on a row of the open menu.
    void clickRow(int row) const
    {
        // The click goes to the entry widget that covers the row, not to the list, so it takes the
        // way of a user's click. The menu must have been requested for a node first, since that
        // decides which rows are enabled.
        MenuListWidgetItem *e = entry(row);
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    }
    // Collects the enabled rows and checks on the way that the two places holding this state, the
    // flags of the list item and the look of the label, agree.
    QSet<int> enabledRows() const
    {
        QSet<int> rows;
        for (int row = 0; row < list()->count(); ++row) {
            const bool listEnabled = list()->item(row)->flags() & Qt::ItemIsEnabled;
            const bool labelEnabled = child<QLabel>(entry(row), "labelMenuItem")->isEnabled();
            // EXPECT and not ASSERT: a fatal check returns without a value and so cannot be used
            // in a function that returns a set.
            EXPECT_EQ(listEnabled, labelEnabled) << "row " << row;
            if (listEnabled)
                rows.insert(row);
        }
        return rows;
    }
    // Opens the editor on the current item, types the text and commits it with Return.
    void rename(const char *name, const QString &text)
    {
        // onTreeNodeRename() works on the current node, so the click has to come first.
        clickItem(tree(), item(name));
        widget.onTreeNodeRename();
        auto *editor = tree()->viewport()->findChild<QLineEdit *>();
        // A failure here leaves only this helper; the calling test goes on with its own checks.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // Needed for the empty name: keyClicks() with an empty text sends no key, and Return would
        // then commit the old name.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the text from the event loop.
        QCoreApplication::processEvents();
        // processEvents() may leave deferred deletes waiting. Sending them here removes the closed
        // editor, so that the next rename cannot find the old one in the viewport.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(MyTreeWidget, MenuRowsEnabledPerNode)
{
    struct Case
    {
        const char *node;
        // Row numbers in menu order: 0 add after, 1 add child, 2 move up, 3 move down, 4 delete, 5
        // rename.
        QSet<int> enabled;
    };
    const Case cases[] = {
        {"Top", {1, 5}},              // no sibling, no delete; first and last at once
        {"First", {0, 1, 3, 4, 5}},   // first child: no move up
        {"Middle", {0, 1, 2, 3, 4, 5}},
        {"Last", {0, 1, 2, 4, 5}},    // last child: no move down
        {"Only", {0, 1, 4, 5}},       // only child: neither move
        {"D9", {0, 4, 5}},            // level 9 and only child: no child either
    };
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.node);
        requestMenu(f.tree(), f.item(c.node));
        EXPECT_TRUE(f.menu()->isVisible());
        EXPECT_EQ(f.enabledRows(), c.enabled);
        // The menu is used again for each node, so no row may stay selected from an earlier
        // opening.
        EXPECT_TRUE(f.list()->selectedItems().isEmpty());
        f.menu()->hide();
    }
}

TEST(MyTreeWidget, MenuRowsShowTheirTextsAndKinds)
{
    TreeFixture f;
    const QStringList texts = {"Add node after", "Add child node", "Move up", "Move down", "Delete", "Rename"};
    ASSERT_EQ(f.list()->count(), texts.size());
    for (int row = 0; row < texts.size(); ++row) {
        EXPECT_EQ(child<QLabel>(f.entry(row), "labelMenuItem")->text(), texts.at(row));
        // The row, the number stored in the list item and the kind of the entry are the same
        // value. Whoever moves a row has to keep all three in step, or the text, the icon and the
        // action no longer match.
        EXPECT_EQ(f.list()->item(row)->data(Qt::UserRole + 1).toInt(), row);
        EXPECT_EQ(f.entry(row)->getType(), row);
    }
    // The list height is six entries of 28 pixels, 168 in all; the menu adds 4 pixels in width and
    // 16 in height. A new row changes both sizes.
    EXPECT_EQ(f.menu()->size(), QSize(120, 184));
    EXPECT_EQ(f.list()->size(), QSize(116, 168));
}

TEST(MyTreeWidget, MenuTextsFollowTheLanguage)
{
    TreeFixture f;
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // The texts are copied and English is set again before anything is checked, because the
    // translator is one instance shared with the other tests, which expect English texts.
    const QString chinese = child<QLabel>(f.entry(MyTreeWidget::RowAddSibling), "labelMenuItem")->text();
    const QString rename = child<QLabel>(f.entry(MyTreeWidget::RowRename), "labelMenuItem")->toolTip();
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(chinese, QStringLiteral("在后面添加节点"));
    EXPECT_EQ(rename, QStringLiteral("重命名"));
    EXPECT_EQ(child<QLabel>(f.entry(MyTreeWidget::RowAddSibling), "labelMenuItem")->text(),
              QStringLiteral("Add node after"));
}

TEST(MyTreeWidget, NoMenuOutsideEditModeOrOffTheNodes)
{
    for (int mode : {int(MyTreeWidget::CheckMode), int(MyTreeWidget::ViewMode)}) {
        TreeFixture f(mode);
        f.widget.setStandingNode(menuTree());
        requestMenu(f.tree(), f.item("Middle"));
        EXPECT_FALSE(f.menu()->isVisible()) << "mode " << mode;
    }
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    // A point three pixels above the lower edge, meant to lie under the last row where there is no
    // node. The event is built by hand because requestMenu() needs an item to aim at.
    const QPoint below(10, f.tree()->viewport()->height() - 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, below, f.tree()->viewport()->mapToGlobal(below));
    QApplication::sendEvent(f.tree()->viewport(), &event);
    EXPECT_FALSE(f.menu()->isVisible());
}

TEST(MyTreeWidget, AddSiblingGoesAfterTheLastChild)
{
    TreeFixture f;
    f.widget.setStandingNode(menuTree()); // 13 nodes
    QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
    // The id of a new node is the clock time in milliseconds, so it must lie between a reading
    // before the click and one after it.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    requestMenu(f.tree(), f.item("Middle"));
    f.clickRow(MyTreeWidget::RowAddSibling);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(f.menu()->isVisible());
    QTreeWidgetItem *top = f.item("Top");
    // The new node is added at the end of the parent's children, after Last, and not directly
    // behind Middle, on which the menu was opened. Its number is 14 because 13 nodes were loaded.
    EXPECT_EQ(childNames(top), QStringList({"First", "Middle", "Last", NewName + "14"}));
    QTreeWidgetItem *added = top->child(3);
    EXPECT_EQ(added->data(0, MyTreeWidget::LevelRole).toInt(), 1);
    EXPECT_GE(added->data(0, MyTreeWidget::IdRole).toLongLong(), before);
    EXPECT_LE(added->data(0, MyTreeWidget::IdRole).toLongLong(), QDateTime::currentMSecsSinceEpoch());
    EXPECT_TRUE(added->flags() & Qt::ItemIsEditable);

    // A disabled row does nothing: no sibling for the top node.
    requestMenu(f.tree(), top);
    // The click does reach the disabled entry; the signal count stays at 1 and no second top node
    // appears.
    f.clickRow(MyTreeWidget::RowAddSibling);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f.tree()->topLevelItemCount(), 1);
}

TEST(MyTreeWidget, AddChildMoveAndDeleteThroughTheMenu)
{
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
    QSignalSpy clicked(&f.widget, &MyTreeWidget::sglTreeNodeCliked);

    requestMenu(f.tree(), f.item("Last"));
    f.clickRow(MyTreeWidget::RowAddChild);
    EXPECT_EQ(childNames(f.item("Last")), QStringList({NewName + "14"}));
    EXPECT_EQ(f.item("Last")->child(0)->data(0, MyTreeWidget::LevelRole).toInt(), 2);
    // The parent opens by itself, so that the new child is visible at once.
    EXPECT_TRUE(f.item("Last")->isExpanded());

    requestMenu(f.tree(), f.item("Last"));
    f.clickRow(MyTreeWidget::RowMoveUp);
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Last", "Middle"}));
    // The moved node stays the current one, so a further action applies to the same node and not
    // to the one it changed places with.
    EXPECT_EQ(f.tree()->currentItem(), f.item("Last"));
    EXPECT_EQ(childNames(f.item("Last")), QStringList({NewName + "14"})); // subtree moves along

    requestMenu(f.tree(), f.item("First"));
    f.clickRow(MyTreeWidget::RowMoveDown);
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"Last", "First", "Middle"}));

    // Drops the clicks of the steps before, so that the count below belongs to the delete alone.
    clicked.clear();
    requestMenu(f.tree(), f.item("First"));
    f.clickRow(MyTreeWidget::RowDelete);
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"Last", "Middle"}));
    // Only was the child of First and goes away together with it.
    EXPECT_EQ(f.item("Only"), nullptr);
    EXPECT_GE(clicked.count(), 2); // the menu's own click and the new current node's
    // One signal for each of the four actions: add, move up, move down and delete.
    EXPECT_EQ(changed.count(), 4);
}

TEST(MyTreeWidget, NamesFollowTheNodeCounter)
{
    TreeFixture f;
    // 5 nodes loaded: the next new node is number 6.
    f.widget.setStandingNode(node("A", 0, "1", {node("B", 1, "2", {node("C", 2, "3"), node("D", 2, "4")}),
                                               node("E", 1, "5")}));
    clickItem(f.tree(), f.item("E"));
    f.widget.onTreeAddChild();
    // Adding the child leaves E current. If the new child became current, this sibling would land
    // under E and not under A.
    f.widget.onTreeAddSibling();
    EXPECT_EQ(childNames(f.item("E")), QStringList({NewName + "6"}));
    EXPECT_EQ(childNames(f.item("A")), QStringList({"B", "E", NewName + "7"}));
    // Deleting does not lower the counter.
    clickItem(f.tree(), f.item((NewName + "7").toUtf8().constData()));
    f.widget.onTreeNodeDelete();
    // The deleted node was the current one, so E is made current again before the next sibling is
    // added.
    clickItem(f.tree(), f.item("E"));
    f.widget.onTreeAddSibling();
    EXPECT_EQ(childNames(f.item("A")), QStringList({"B", "E", NewName + "8"}));

    // Starts from view mode to show that createDefaultTree() switches to edit mode by itself.
    f.widget.setTreeMode(MyTreeWidget::ViewMode);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    f.widget.createDefaultTree();
    EXPECT_EQ(f.widget.getTreeMode(), int(MyTreeWidget::EditMode));
    QTreeWidgetItem *top = f.tree()->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(f.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(top->text(0), NewName + "1");
    EXPECT_EQ(childNames(top), QStringList({NewName + "2"}));
    const qint64 id = top->data(0, MyTreeWidget::IdRole).toLongLong();
    EXPECT_GE(id, before);
    // The child's id is the top node's id plus one rather than a second clock reading, which could
    // give the same millisecond twice.
    EXPECT_EQ(top->child(0)->data(0, MyTreeWidget::IdRole).toLongLong(), id + 1);
    EXPECT_TRUE(top->isExpanded());
    clickItem(f.tree(), top->child(0));
    f.widget.onTreeAddSibling();
    // The default tree starts the counter anew: it holds two nodes, so the next name ends in 3,
    // although the tree before it had reached 8.
    EXPECT_EQ(childNames(top), QStringList({NewName + "2", NewName + "3"}));
}

TEST(MyTreeWidget, RefusedRenamesRestoreTheName)
{
    // Five characters and the empty name. The slash also joins the names of a path, as in "A/B/C",
    // so a name holding one could not be told from two levels.
    for (const QString &refused : {QStringLiteral("a/b"), QStringLiteral("x:y"), QString(), QStringLiteral("p|q"),
                                   QStringLiteral("back\\slash"), QStringLiteral("say\"hi\"")}) {
        SCOPED_TRACE(refused.toStdString());
        TreeFixture f;
        f.widget.setStandingNode(menuTree());
        QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
        f.rename("Last", refused);
        EXPECT_NE(f.item("Last"), nullptr);
        EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Middle", "Last"}));
        // A refused name is no change: the old text comes back and listeners hear nothing.
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(MyTreeWidget, DoubleClickOpensTheEditorOfEditableNodesOnly)
{
    for (int mode : {int(MyTreeWidget::EditMode), int(MyTreeWidget::ViewMode)}) {
        SCOPED_TRACE(mode);
        TreeFixture f(mode);
        f.widget.setStandingNode(menuTree());
        QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
        const QPoint at = f.tree()->visualItemRect(f.item("Last")).center();
        // Item views receive their mouse events in the viewport, and visualItemRect() gives
        // viewport coordinates, so the click is sent there.
        doubleClick(f.tree()->viewport(), at);
        auto *editor = f.tree()->viewport()->findChild<QLineEdit *>();
        if (mode == MyTreeWidget::ViewMode) {
            // Nodes loaded in view mode lack the editable flag, so the double click opens no
            // editor and the rest of the loop body does not apply.
            EXPECT_EQ(editor, nullptr);
            continue;
        }
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("x:y"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // This editor was opened without onTreeNodeRename(), yet the name is refused all the same:
        // the check belongs to the committed text, not to the way the editor was opened.
        EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Middle", "Last"}));
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(MyTreeWidget, SlotsNeedACurrentNodeAndSpareTheTop)
{
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
    // Without a current node each of the four slots has to return early, with no signal and no
    // editor.
    f.tree()->setCurrentItem(nullptr);
    f.widget.onTreeAddChild();
    f.widget.onTreeAddSibling();
    f.widget.onTreeNodeDelete();
    f.widget.onTreeNodeRename();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(f.tree()->viewport()->findChild<QLineEdit *>(), nullptr);

    clickItem(f.tree(), f.item("Top"));
    // A sibling would make a second top node and a delete would empty the tree; both are refused,
    // so the tree keeps exactly one top node.
    f.widget.onTreeAddSibling();
    f.widget.onTreeNodeDelete();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(f.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Middle", "Last"}));
}

TEST(MyTreeWidget, DuplicateNamesGetTheCopySuffix)
{
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);

    f.rename("Last", QStringLiteral("Renamed"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Middle", "Renamed"}));

    // D5 lies after Only's parent in pre-order: the name gets the suffix.
    f.rename("Only", QStringLiteral("D5"));
    EXPECT_EQ(childNames(f.item("First")), QStringList({"D5(Copy)"}));
    // A second node of the same name walks on to the next free suffix.
    f.rename("Renamed", QStringLiteral("D5"));
    // D5 is in use below Middle and D5(Copy) below First, so the suffix is put on twice.
    EXPECT_EQ(childNames(f.item("Top")), QStringList({"First", "Middle", "D5(Copy)(Copy)"}));
    // The grandparent lies before the parent: the name is taken as typed.
    f.rename("D4", QStringLiteral("D2"));
    EXPECT_EQ(childNames(f.item("D3")), QStringList({"D2"}));
    // The top node's name is taken as typed.
    f.rename("Top", QStringLiteral("First"));
    EXPECT_EQ(f.tree()->topLevelItem(0)->text(0), QStringLiteral("First"));
    // Five renames, five signals: replacing the typed name by one with a suffix does not report a
    // second change.
    EXPECT_EQ(changed.count(), 5);
}

TEST(MyTreeWidget, CheckModeCascades)
{
    TreeFixture f(MyTreeWidget::CheckMode);
    f.widget.setStandingNode(node("Top", 0, "1", {node("A", 1, "2", {node("A1", 2, "3"), node("A2", 2, "4")}),
                                                 node("B", 1, "5", {node("B1", 2, "6")})}));
    QSignalSpy changed(&f.widget, &MyTreeWidget::sglTreeChanged);
    const auto state = [&f](const char *name) { return f.item(name)->checkState(0); };
    // Space toggles the check box of the current node.
    const auto toggle = [&f](const char *name) {
        clickItem(f.tree(), f.item(name));
        QTest::keyClick(f.tree(), Qt::Key_Space);
    };
    for (const char *name : {"Top", "A", "A1", "A2", "B", "B1"})
        EXPECT_EQ(state(name), Qt::Unchecked) << name;

    toggle("A1");
    EXPECT_EQ(state("A1"), Qt::Checked);
    // One of A's two children is checked, so A is partial, and a partial child makes Top partial
    // as well. Unchecking A1 takes the same way back up.
    EXPECT_EQ(state("A"), Qt::PartiallyChecked);
    EXPECT_EQ(state("Top"), Qt::PartiallyChecked);
    toggle("A1");
    EXPECT_EQ(state("A"), Qt::Unchecked);
    EXPECT_EQ(state("Top"), Qt::Unchecked);

    // With nothing checked there is no record to give: the call returns false and must leave the
    // caller's node as it was.
    StandingNode untouched = node("keep", 7, "77");
    EXPECT_FALSE(f.widget.getStandingNode(untouched));
    EXPECT_EQ(untouched, node("keep", 7, "77"));

    toggle("A");
    EXPECT_EQ(state("A1"), Qt::Checked);
    EXPECT_EQ(state("A2"), Qt::Checked);
    // A is fully checked but B is not, so Top stays partial. The check runs down to A1 and A2 and
    // up to Top at the same time.
    EXPECT_EQ(state("Top"), Qt::PartiallyChecked);
    StandingNode picked;
    ASSERT_TRUE(f.widget.getStandingNode(picked));
    // The partial Top is kept because it leads to checked nodes, while B, with nothing checked
    // below it, is left out.
    EXPECT_EQ(picked, node("Top", 0, "1", {node("A", 1, "2", {node("A1", 2, "3"), node("A2", 2, "4")})}));

    toggle("B1");
    EXPECT_EQ(state("B"), Qt::Checked);
    // B1 is the only child of B, so B becomes checked, and with A checked already Top is complete.
    EXPECT_EQ(state("Top"), Qt::Checked);
    toggle("Top");
    for (const char *name : {"Top", "A", "A1", "A2", "B", "B1"})
        EXPECT_EQ(state(name), Qt::Unchecked) << name;
    // Check marks are a selection and not an edit, so none of the toggles reports a changed tree.
    EXPECT_EQ(changed.count(), 0);
}

TEST(MyTreeWidget, NodeRecordPerMode)
{
    const StandingNode ledger = node("Top", 0, "1700000000000",
                                     {node("A", 1, "1700000000001", {node("A1", 2, "1700000000002")}),
                                      node("B", 1, "1700000000003")});
    struct Case
    {
        int mode;
        bool editable;
        bool checkable;
    };
    for (const Case &c : {Case{MyTreeWidget::EditMode, true, false}, Case{MyTreeWidget::ViewMode, false, false},
                          Case{MyTreeWidget::CheckMode, false, true}}) {
        SCOPED_TRACE(c.mode);
        TreeFixture f(c.mode);
        StandingNode out;
        EXPECT_FALSE(f.widget.getStandingNode(out)); // empty tree
        f.widget.setStandingNode(ledger);
        QTreeWidgetItem *a1 = f.item("A1");
        EXPECT_EQ(bool(a1->flags() & Qt::ItemIsEditable), c.editable);
        // An item without any check state value shows no box at all. That differs from Unchecked,
        // which draws an empty box, so the test asks whether the value is valid.
        EXPECT_EQ(a1->data(0, Qt::CheckStateRole).isValid(), c.checkable);
        EXPECT_TRUE(f.item("A")->isExpanded());
        // Edit and view mode give back the whole tree. In check mode nothing is checked yet, so
        // there is no record.
        EXPECT_EQ(f.widget.getStandingNode(out), c.mode != MyTreeWidget::CheckMode);
        if (c.mode != MyTreeWidget::CheckMode) {
            EXPECT_EQ(out, ledger);
        }
    }
}

TEST(MyTreeWidget, IdsThatAreNoNumbersStayAsTheyCame)
{
    TreeFixture f;
    // An id must come back as the text it was. Passed through a number, "cam-7f3a" would turn into
    // 0, and so would the empty id of B.
    const StandingNode ledger = node("Top", 0, "cam-7f3a", {node("A", 1, "1700000000001"), node("B", 1, "")});
    f.widget.setStandingNode(ledger);
    clickItem(f.tree(), f.item("A"));
    f.widget.onTreeAddSibling();
    StandingNode out;
    ASSERT_TRUE(f.widget.getStandingNode(out));
    EXPECT_EQ(out.id, QStringLiteral("cam-7f3a"));
    ASSERT_EQ(out.childEntities.size(), 3);
    EXPECT_EQ(out.childEntities.at(0).id, QStringLiteral("1700000000001"));
    EXPECT_EQ(out.childEntities.at(1).id, QString());
    bool number = false;
    out.childEntities.at(2).id.toLongLong(&number);
    // Only the node added here gets an id made by the tree, and that is a number taken from the
    // clock.
    EXPECT_TRUE(number);
}

TEST(MyTreeWidget, TenLevelLedgerRoundTripsThroughJson)
{
    StandingNode deepest = node(QStringLiteral("Level 9"), 9, QStringLiteral("1700000000109"));
    // Each round puts the branch so far and one leaf under a new parent. Leaf 8 therefore lies at
    // level 9, beside Level 9, and the tree has 1 + 9 * 2 = 19 nodes.
    for (int level = 8; level >= 0; --level) {
        deepest = node(QStringLiteral("Level %1").arg(level), level, QString::number(1700000000100LL + level),
                       {deepest, node(QStringLiteral("Leaf %1").arg(level), level + 1,
                                      QString::number(1700000000200LL + level))});
    }
    StandingWithSVSeries ledger;
    ledger.standingId = QStringLiteral("1700000000000");
    ledger.date = 1700000000000LL;
    ledger.name = QStringLiteral("Substation 3");
    ledger.childEntities = {deepest};
    const QString text = standingToJsonText(ledger);

    StandingWithSVSeries read;
    ASSERT_TRUE(jsonTextToStanding(text, &read));
    TreeFixture f;
    f.widget.setStandingNode(read.childEntities.first());
    EXPECT_EQ(f.item("Level 9")->data(0, MyTreeWidget::LevelRole).toInt(), 9);
    EXPECT_EQ(f.item("Leaf 8")->data(0, MyTreeWidget::LevelRole).toInt(), 9);
    StandingNode back;
    ASSERT_TRUE(f.widget.getStandingNode(back));
    // Only the node tree is replaced by what the widget gave back, so any difference in the texts
    // below comes from the tree: an id, a level, a name or the order of children.
    read.childEntities = {back};
    EXPECT_EQ(standingToJsonText(read), text);
}

TEST(MyTreeWidget, LevelTagIcons)
{
    TreeFixture f;
    StandingNode deepest = node("L10", 10, "10");
    for (int level = 9; level >= 0; --level)
        deepest = node(QStringLiteral("L%1").arg(level), level, QString::number(level), {deepest});
    f.widget.setStandingNode(deepest);
    for (int level = 0; level <= 9; ++level) {
        // Levels count from 0 and the pictures from 1: level 0 shows tag 1 and level 9 shows tag
        // 10. Level 10 has no picture and gets an empty icon.
        const QImage expected(QStringLiteral(":/image/task/Account_node_Node_tag_%1.png").arg(level + 1));
        ASSERT_FALSE(expected.isNull()) << level;
        const QIcon icon = f.item(QStringLiteral("L%1").arg(level).toUtf8().constData())->icon(0);
        // The pixmap is asked for in the picture's own size, so that no scaling changes its
        // pixels.
        EXPECT_EQ(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << level;
    }
    EXPECT_TRUE(f.item("L10")->icon(0).isNull());
}

TEST(MyTreeWidget, PathListRoundTripWithConsecutiveIds)
{
    TreeFixture f;
    const QList<QStringList> paths = {{"A", "B", "C"}, {"A", "B", "D"}};
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    f.widget.setPathList(paths);
    QTreeWidgetItem *a = f.item("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(f.tree()->topLevelItemCount(), 1);
    // Paths with the same beginning share their nodes: two paths of three names make four nodes,
    // not six.
    EXPECT_EQ(childNames(a), QStringList({"B"}));
    EXPECT_EQ(childNames(f.item("B")), QStringList({"C", "D"}));
    const qint64 first = a->data(0, MyTreeWidget::IdRole).toLongLong();
    EXPECT_GE(first, before);
    int level = 0;
    // The ids count up by one in the order the nodes are made: A, B, C, D.
    qint64 expectedId = first;
    for (const char *name : {"A", "B", "C", "D"}) {
        EXPECT_EQ(f.item(name)->data(0, MyTreeWidget::IdRole).toLongLong(), expectedId++) << name;
        // The counter runs 0, 1, 2, 3 and the limit of 2 turns it into the levels 0, 1, 2, 2, as C
        // and D are both children of B.
        EXPECT_EQ(f.item(name)->data(0, MyTreeWidget::LevelRole).toInt(), std::min(level++, 2)) << name;
        EXPECT_TRUE(f.item(name)->flags() & Qt::ItemIsEditable) << name;
    }
    EXPECT_TRUE(f.item("B")->isExpanded());
    EXPECT_EQ(f.widget.getPathList(), paths);

    // A lone top node is a leaf; the counter restarts.
    f.widget.setPathList({{"Solo"}});
    EXPECT_EQ(f.widget.getPathList(), QList<QStringList>({{"Solo"}}));
    clickItem(f.tree(), f.item("Solo"));
    f.widget.onTreeAddChild();
    EXPECT_EQ(childNames(f.item("Solo")), QStringList({NewName + "2"}));
}

// The rules concern the list as a whole, since a common top name and repeated rows show only when
// rows are compared. The function is static, so a list can be checked before any tree is touched.
TEST(MyTreeWidget, CheckPathListRules)
{
    QStringList eleven;
    // Eleven names fill the levels 0 to 10 and are still accepted; the twelfth name goes past the
    // limit.
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("N%1").arg(i);
    QStringList twelve = eleven;
    twelve << QStringLiteral("N11");
    eleven.first() = twelve.first() = QStringLiteral("A");
    struct Case
    {
        const char *what;
        QList<QStringList> paths;
        bool valid;
    };
    const Case cases[] = {
        {"two paths under one top", {{"A", "B"}, {"A", "C"}}, true},
        {"another top name", {{"A", "B"}, {"X", "C"}}, false},
        {"repeated row", {{"A", "B"}, {"A", "C"}, {"A", "B"}}, false},
        {"11 names", {eleven}, true},
        {"12 names", {twelve}, false},
        {"asterisk", {{"A", "B*"}}, false},
        {"question mark", {{"A", "B?"}}, false},
        {"angle brackets", {{"A", "<B>"}}, false},
        {"empty name", {{"A", ""}}, false},
        {"no path", {}, false},
        {"empty first path", {{}, {"A"}}, false},
        {"empty later path", {{"A", "B"}, {}}, true},
        {"same names, other depth", {{"A", "B"}, {"A", "B", "C"}}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MyTreeWidget::checkPathList(c.paths), c.valid) << c.what;
}

TEST(MyTreeWidget, ClickedNodeReportsItsLeafPaths)
{
    TreeFixture f(MyTreeWidget::ViewMode);
    f.widget.setStandingNode(node("A", 0, "1", {node("B", 1, "2", {node("C", 2, "3"), node("D", 2, "4")}),
                                               node("E", 1, "5", {node("F", 2, "6", {node("G", 3, "7")}),
                                                                 node("H", 2, "8")})}));
    QSignalSpy selected(&f.widget, &MyTreeWidget::sglTreeNodeSelected);
    QSignalSpy clicked(&f.widget, &MyTreeWidget::sglTreeNodeCliked);
    struct Case
    {
        const char *node;
        QStringList paths;
        // The values match the level, the place among the siblings and the number of siblings
        // including the node. H gives 2, 1, 2: level 2, second of the two children of E.
        QList<QVariant> position;
    };
    const Case cases[] = {
        {"B", {"A/B/C", "A/B/D"}, {1, 0, 2}},
        {"C", {"A/B/C"}, {2, 0, 2}},
        {"H", {"A/E/H"}, {2, 1, 2}},
        {"A", {"A/B/C", "A/B/D", "A/E/F/G", "A/E/H"}, {0, 0, 1}},
    };
    for (const Case &c : cases) {
        selected.clear();
        clicked.clear();
        clickItem(f.tree(), f.item(c.node));
        ASSERT_EQ(selected.count(), 1) << c.node;
        // Each path ends at a leaf, and the leaves come in tree order, so A lists the deeper G
        // before H. A clicked leaf reports just its own path.
        EXPECT_EQ(selected.at(0).at(0).toStringList(), c.paths) << c.node;
        ASSERT_EQ(clicked.count(), 1) << c.node;
        EXPECT_EQ(clicked.at(0), c.position) << c.node;
    }
}

TEST(MyTreeWidget, SearchSelectsTheFirstMatch)
{
    TreeFixture f;
    f.widget.setStandingNode(menuTree());
    // Everything is closed first, so that an open D6 proves that the search itself unfolds the way
    // to its match.
    f.tree()->collapseAll();
    f.widget.searchNode(QStringLiteral("D7"));
    QList<QTreeWidgetItem *> chosen = f.tree()->selectedItems();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), f.item("D7"));
    EXPECT_TRUE(f.item("D6")->isExpanded());
    // The match is selected but not made current. Slots that work on the current node, such as the
    // rename, therefore do not act on it.
    EXPECT_EQ(f.tree()->currentItem(), nullptr);
    f.widget.searchNode(QStringLiteral("d7")); // case matters
    // A search without a match also clears the selection left by the search before.
    EXPECT_TRUE(f.tree()->selectedItems().isEmpty());
}

TEST(MyTreeWidget, RenderedTreeAndMenu)
{
    TreeFixture f;
    f.widget.resize(320, 420);
    f.widget.setStandingNode(menuTree());
    requestMenu(f.tree(), f.item("Middle"));
    QImage tree = f.widget.grab().toImage();
    const QImage menu = f.menu()->grab().toImage();
    QImage both(tree.width() + menu.width() + 10, std::max(tree.height(), menu.height()), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, the gap of 10 pixels and the area
    // under the shorter picture would show them.
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, tree);
    painter.drawImage(tree.width() + 10, 0, menu);
    // The painter has to be finished before the image it draws on is saved.
    painter.end();
    saveArtefact(both, QStringLiteral("ledger_tree_menu.png"));
    // The tag of the top node sits left of its name.
    const QRect top = f.tree()->visualItemRect(f.item("Top"));
    EXPECT_FALSE(top.isEmpty());
}

} // namespace
