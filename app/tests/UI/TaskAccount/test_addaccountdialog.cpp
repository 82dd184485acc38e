// The ledger editor: tree and sheet, the sheet's check, its tools and menu,
// cell edits, CSV import into either mode, confirm and cancel. Renderings of
// the dialog in both modes are written as PNG files.

#include "listtestsupport.h"
#include "taskaccounttestsupport.h"

#include "UI/TaskAccount/addaccountdialog.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using Rows = QList<QStringList>;

// Holds one open dialog per case. replies answers the dialogs it opens and collects their
// messages, and folder keeps the import files for as long as the case runs.
struct Editor
{
    AddAccountDialog dialog;
    ModalReplies replies;
    QTemporaryDir folder;

    Editor() { dialog.show(); }
    QTableWidget *sheet() const { return child<QTableWidget>(&dialog, "tableWidgetAccount"); }
    QTreeWidget *tree() const { return child<MyTreeWidget>(&dialog, "treeWidgetAccount")->treeWidget(); }
    QPushButton *button(const char *name) const { return child<QPushButton>(&dialog, name); }
    void click(const char *name) const { clickButton(const_cast<AddAccountDialog *>(&dialog), name); }
    // Checks the two mode buttons and the page on show together, so sheet mode counts only when
    // all three agree.
    bool inSheetMode() const
    {
        return button("btnAccountSheet")->isChecked() && !button("btnAccountTree")->isChecked() &&
               child<QWidget>(&dialog, "stackedWidgetType")->property("currentIndex").toInt() == 1;
    }
    // Loads rows through the import button, as a CSV file.
    void import(const QString &csv)
    {
        const QString path = folder.filePath("rows.csv");
        writeFile(path, csv.toUtf8());
        // Set before the click, because the import asks for its file while the click is still
        // running.
        replies.files = QStringList{path};
        click("btnImportExcel");
    }
    // The sheet as rows; a cell without item shows as "-".
    Rows sheetCells() const
    {
        Rows rows;
        for (int i = 0; i < sheet()->rowCount(); ++i) {
            QStringList row;
            for (int j = 0; j < sheet()->columnCount(); ++j)
                row.append(sheet()->item(i, j) ? sheet()->item(i, j)->text() : QStringLiteral("-"));
            rows.append(row);
        }
        return rows;
    }
    // Writes the cells straight into the table, so sheets can be built that the import would
    // refuse, such as two roots. A "-" leaves the cell without an item, which differs from an item
    // with empty text.
    void setSheet(const Rows &rows, int columns)
    {
        sheet()->clear();
        sheet()->setRowCount(rows.size());
        sheet()->setColumnCount(columns);
        for (int i = 0; i < rows.size(); ++i)
            for (int j = 0; j < rows[i].size(); ++j)
                if (rows[i][j] != QLatin1String("-"))
                    sheet()->setItem(i, j, new QTableWidgetItem(rows[i][j]));
    }
    void clickCell(int row, int column) const
    {
        const QRect rect = sheet()->visualRect(sheet()->model()->index(row, column));
        QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Lists the tree from top to bottom, parents before children, with two blanks per level: D
    // below C below A becomes "    D".
    QStringList rootDump() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            lines.append(QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0));
        }
        return lines;
    }
};

TEST(AddAccountDialog, TreeAndSheetExchangeTheirRows)
{
    Editor e;
    EXPECT_TRUE(e.dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(e.dialog.size(), QSize(900, 620));
    EXPECT_FALSE(e.inSheetMode());

    // The default tree gives one row of two columns.
    e.click("btnAccountSheet");
    EXPECT_TRUE(e.inSheetMode());
    EXPECT_EQ(e.sheetCells(), (Rows{{"New name1", "New name2"}}));
    // These tools work on a clicked cell and none has been clicked yet; clearing the sheet needs
    // no cell.
    for (const char *tool : {"btnInsertRightColumn", "btnInsertLeftColumn", "btnDeleteColumn", "btnInsertTopRow",
                             "btnInsertDownRow", "btnDeleteRow"})
        EXPECT_FALSE(e.button(tool)->isEnabled()) << tool;
    EXPECT_TRUE(e.button("btnSheetClear")->isEnabled());
    saveArtefact(e.dialog.grab().toImage(), "ledger_editor_sheet_default.png");

    // A > B, C > D in the tree: rows (A, B) and (A, C, D), a cell without item at (0, 2).
    e.click("btnAccountTree");
    EXPECT_FALSE(e.inSheetMode());
    // The import follows the mode: here the rows go into the tree, further down into the sheet.
    e.import("A,B\nA,C,D\n");
    EXPECT_EQ(e.rootDump(), (QStringList{"A", "  B", "  C", "    D"}));
    e.click("btnAccountSheet");
    // The sheet is as wide as the longest path, three, and the shorter path A, B is left open at
    // its end.
    EXPECT_EQ(e.sheetCells(), (Rows{{"A", "B", "-"}, {"A", "C", "D"}}));

    // Sheet rows merge under equal parent paths only.
    e.import("A,B,C\nA,B,D\nA,X,B\n");
    EXPECT_TRUE(e.inSheetMode());
    e.click("btnAccountTree");
    EXPECT_FALSE(e.inSheetMode());
    // A, B of the first two rows becomes one node with two children. The B below X is a node of
    // its own, since its parents differ.
    EXPECT_EQ(e.rootDump(), (QStringList{"A", "  B", "    C", "    D", "  X", "    B"}));
    EXPECT_TRUE(e.replies.messages.isEmpty());
}

// Each case writes a sheet and tries to leave sheet mode. A sheet that passes has one root, no
// equal rows, no blank cell, no gap before a filled one and at most eleven columns. One column
// passes only with one row, as a second row would be either a second root or a duplicate.
TEST(AddAccountDialog, SheetCheckRefusesTheSwitchToTree)
{
    struct Case
    {
        const char *what;
        Rows rows;
        int columns;
        bool passes;
        QPoint selected; // (row, column) of the selected cell, or (-1, -1)
    };
    // selected names the cell that the check makes current. For the gap it is (0, 3), the filled
    // cell behind the hole, and for another root it is that root.
    const Case cases[] = {
        {"two equal rows", {{"A", "B"}, {"A", "B"}}, 2, false, {-1, -1}},
        {"another root", {{"A", "B"}, {"X", "C"}}, 2, false, {1, 0}},
        {"a gap", {{"A", "B", "-", "D"}}, 4, false, {0, 3}},
        {"a twelfth column", {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}}, 12, false, {-1, -1}},
        {"eleven columns", {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}}, 11, true, {-1, -1}},
        {"a blank cell", {{"A", "  "}}, 2, false, {-1, -1}},
        {"an empty first cell", {{"A", "B"}, {"-", "-"}}, 2, false, {-1, -1}},
        {"one column, two roots", {{"A"}, {"B"}}, 1, false, {1, 0}},
        {"one column, one row", {{"A"}}, 1, true, {-1, -1}},
        {"a valid sheet", {{"A", "B", "C"}, {"A", "B", "D"}}, 3, true, {-1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Editor e;
        e.click("btnAccountSheet");
        e.setSheet(c.rows, c.columns);
        // Cleared first, so a current cell found after the click was set by the check.
        e.sheet()->setCurrentItem(nullptr);
        e.click("btnAccountTree");
        EXPECT_EQ(e.inSheetMode(), !c.passes);
        EXPECT_EQ(e.replies.messages.size(), c.passes ? 0 : 1);
        if (c.selected.x() >= 0) {
            ASSERT_NE(e.sheet()->currentItem(), nullptr);
            EXPECT_EQ(QPoint(e.sheet()->currentRow(), e.sheet()->currentColumn()), c.selected);
        }
    }
}

TEST(AddAccountDialog, ToolsAndMenuFollowTheClickedCell)
{
    Editor e;
    e.click("btnAccountSheet");
    auto enabled = [&e](std::initializer_list<const char *> names) {
        QStringList on;
        for (const char *n : names)
            if (e.button(n)->isEnabled())
                on.append(QLatin1String(n));
        return on;
    };
    // The menu entries come in the same order, so the flags further down can be read against this
    // list.
    const auto all = {"btnInsertRightColumn", "btnInsertLeftColumn", "btnDeleteColumn", "btnInsertTopRow",
                      "btnInsertDownRow", "btnDeleteRow"};
    // One row, two columns: no left insert in column 0, no row delete.
    e.clickCell(0, 0);
    EXPECT_EQ(enabled(all), (QStringList{"btnInsertRightColumn", "btnDeleteColumn", "btnInsertTopRow", "btnInsertDownRow"}));
    e.clickCell(0, 1);
    EXPECT_EQ(enabled(all).size(), 5);

    auto menuEntries = [&e](int row, int column) {
        const QPoint pos = e.sheet()->visualRect(e.sheet()->model()->index(row, column)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, e.sheet()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(e.sheet()->viewport(), &event);
        auto *menu = child<QMenu>(&e.dialog, "tableWidgetMenu");
        auto *list = child<QListWidget>(menu, "menuListWidget");
        QList<bool> flags;
        for (int i = 0; i < list->count(); ++i)
            flags.append(list->item(i)->flags().testFlag(Qt::ItemIsEnabled));
        // The state is taken before the menu is hidden again for the next call; a menu that did
        // not open gives an empty list.
        const bool shown = menu->isVisible();
        menu->hide();
        return shown ? flags : QList<bool>();
    };
    EXPECT_EQ(menuEntries(0, 0), (QList<bool>{true, false, true, true, true, false}));

    // Ten columns: both column inserts stop; eleven: they stay.
    e.import("A,B,C,D,E,F,G,H,I,J\nA,X\n");
    e.clickCell(1, 1);
    EXPECT_EQ(enabled(all), (QStringList{"btnDeleteColumn", "btnInsertTopRow", "btnInsertDownRow", "btnDeleteRow"}));
    EXPECT_EQ(menuEntries(1, 1), (QList<bool>{false, false, true, true, true, true}));
    e.import("A,B,C,D,E,F,G,H,I,J,K\nA,X\n");
    e.clickCell(1, 1);
    EXPECT_EQ(enabled(all).size(), 6);
    EXPECT_EQ(menuEntries(1, 1), (QList<bool>{true, true, true, true, true, true}));
    // No menu over a cell without item.
    EXPECT_TRUE(menuEntries(1, 5).isEmpty());

    // The insert-row button adds an empty row under the clicked one; then the tools rest.
    e.clickCell(1, 1);
    e.click("btnInsertDownRow");
    // Two rows become three, and the new one is at index 2, right under the clicked row 1.
    EXPECT_EQ(e.sheet()->rowCount(), 3);
    EXPECT_EQ(e.sheetCells()[2][0], QStringLiteral("-"));
    EXPECT_TRUE(enabled(all).isEmpty());
    // The sheet clear gives the default row back.
    e.click("btnSheetClear");
    EXPECT_EQ(e.sheetCells(), (Rows{{"New name1", "New name2"}}));
}

TEST(AddAccountDialog, ForbiddenCharactersRestoreTheCell)
{
    Editor e;
    e.click("btnAccountSheet");
    e.import("A,Pump\n");
    auto typeInto = [&e](int row, int column, const QString &text) {
        e.clickCell(row, column);
        const QRect rect = e.sheet()->visualRect(e.sheet()->model()->index(row, column));
        doubleClick(e.sheet()->viewport(), rect.center());
        // A closed editor can still be a child of the viewport until it is deleted, so only the
        // visible one counts.
        QLineEdit *editor = nullptr;
        for (QLineEdit *candidate : e.sheet()->viewport()->findChildren<QLineEdit *>())
            if (candidate->isVisible())
                editor = candidate;
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), e.sheet()->item(row, column)->text());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes through a queued call.
        QCoreApplication::processEvents();
        // processEvents does not deliver deferred deletes, so the closed editor is removed here
        // and cannot be met by the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    typeInto(0, 1, "a/b");
    // The whole text is dropped, not just the slash, which separates the names in a node path.
    EXPECT_EQ(e.sheet()->item(0, 1)->text(), QStringLiteral("Pump"));
    typeInto(0, 1, "Valve");
    EXPECT_EQ(e.sheet()->item(0, 1)->text(), QStringLiteral("Valve"));
    EXPECT_EQ(int(e.sheet()->item(0, 1)->textAlignment()), int(Qt::AlignCenter));
}

TEST(AddAccountDialog, ConfirmBuildsTheRecord)
{
    {
        Editor e;
        int result = -1;
        result = execWhile(e.dialog, [&e] {
            QTest::keyClicks(child<QLineEdit>(&e.dialog, "lineEditStandingName"), "   ");
            e.click("btnConfirm");
            EXPECT_EQ(e.replies.messages, QStringList{"Ledger name cannot be empty"});
            // A refused confirm keeps the dialog open, so the same run can go on with a valid
            // name.
            EXPECT_TRUE(e.dialog.isVisible());
            child<QLineEdit>(&e.dialog, "lineEditStandingName")->setText(QStringLiteral(" North "));
            e.click("btnConfirm");
        });
        EXPECT_EQ(result, int(QDialog::Accepted));
        const StandingWithSVSeries s = e.dialog.getStanding();
        // The blanks count only for the check: a name of blanks alone is refused, but this one is
        // stored as typed.
        EXPECT_EQ(s.name, QStringLiteral(" North "));
        ASSERT_EQ(s.childEntities.size(), 1);
        EXPECT_EQ(nodeTree(s.childEntities[0]), QStringLiteral("New name1(New name2)"));
        // The id consists of the leading digits of the date, so the date text is cut to the id's
        // length before the comparison.
        EXPECT_EQ(s.standingId, QString::number(s.date).left(s.standingId.size()));
    }
    {
        // A one-row, one-column sheet confirms as a single node.
        Editor e;
        const int result = execWhile(e.dialog, [&e] {
            child<QLineEdit>(&e.dialog, "lineEditStandingName")->setText(QStringLiteral("Lone"));
            e.click("btnAccountSheet");
            // Two roots in one column are refused on confirm as they are on the switch to the
            // tree; the next sheet then passes.
            e.setSheet({{"A"}, {"B"}}, 1);
            e.click("btnConfirm");
            EXPECT_EQ(e.replies.messages, QStringList{"Default ledger directory structure or content error"});
            e.setSheet({{"A"}}, 1);
            e.click("btnConfirm");
        });
        EXPECT_EQ(result, int(QDialog::Accepted));
        ASSERT_EQ(e.dialog.getStanding().childEntities.size(), 1);
        EXPECT_EQ(nodeTree(e.dialog.getStanding().childEntities[0]), QStringLiteral("A"));
    }
    {
        Editor e;
        const int result = execWhile(e.dialog, [&e] {
            child<QLineEdit>(&e.dialog, "lineEditStandingName")->setText(QStringLiteral("Dropped"));
            e.click("btnCancel");
        });
        EXPECT_EQ(result, int(QDialog::Rejected));
        // After a cancel the record is still empty, although a name was typed and a tree was
        // there.
        EXPECT_TRUE(e.dialog.getStanding().standingId.isEmpty());
        EXPECT_TRUE(e.dialog.getStanding().childEntities.isEmpty());
    }
}

TEST(AddAccountDialog, ImportIntoTheTreeLeavesNoNodeToolEnabled)
{
    Editor e;
    clickItem(e.tree(), itemNamed(e.tree(), "New name2"));
    EXPECT_TRUE(e.button("btnTreeNodeDelete")->isEnabled());
    clickItem(e.tree(), itemNamed(e.tree(), "New name1"));
    // The first node is the only root: deleting it would leave none and a sibling would be a
    // second one, so of these three tools only the child tool is on.
    EXPECT_FALSE(e.button("btnTreeNodeDelete")->isEnabled());
    EXPECT_FALSE(e.button("btnTreeAddSibling")->isEnabled());
    EXPECT_TRUE(e.button("btnTreeAddChild")->isEnabled());
    e.import("A,B,C,D,E,F,G,H,I,J,K\n");
    // The import replaces the clicked node and makes no other one current, so no node tool has
    // anything to work on.
    for (const char *tool : {"btnTreeAddSibling", "btnTreeAddChild", "btnTreeNodeDelete", "btnTreeNodeRename"})
        EXPECT_FALSE(e.button(tool)->isEnabled()) << tool;
    // K is the eleventh name and so has level 10, the deepest allowed, matching the eleven columns
    // of a sheet. J at level 9 can still take a child.
    clickItem(e.tree(), itemNamed(e.tree(), "K"));
    EXPECT_FALSE(e.button("btnTreeAddChild")->isEnabled()); // level 10
    clickItem(e.tree(), itemNamed(e.tree(), "J"));
    EXPECT_TRUE(e.button("btnTreeAddChild")->isEnabled());
    // A file that breaks a rule leaves the tree as it was.
    e.import("A,B\nX,C\n");
    // Two roots are refused, and K from the import before is still there.
    EXPECT_EQ(e.replies.messages, QStringList{"Default ledger directory structure or content error"});
    EXPECT_NE(itemNamed(e.tree(), "K"), nullptr);
}

} // namespace
