/*
 * Builds ledger nodes and drives tree widgets with synthetic mouse and menu events. Item events go
 * to the tree's viewport, because item rectangles are given in its coordinates. requestMenu builds
 * on clickItem, while saveArtefact stands apart and puts a rendering on disk.
 */
#include "taskaccounttestsupport.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

StandingNode node(const QString &name, int level, const QString &id, const QList<StandingNode> &children)
{
    StandingNode n;
    n.name = name;
    n.level = level;
    n.id = id;
    n.childEntities = children;
    return n;
}

QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The rectangle below depends on the scroll position, so the item is scrolled into view first;
    // a click outside the viewport would miss it.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
}

void requestMenu(QTreeWidget *tree, QTreeWidgetItem *item)
{
    clickItem(tree, item);
    // Read after the click, which may have scrolled the tree.
    const QPoint pos = tree->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree->viewport(), &event);
}

void doubleClick(QWidget *widget, const QPoint &pos)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

QStringList childNames(QTreeWidgetItem *item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names.append(item->child(i)->text(0));
    return names;
}

QString saveArtefact(const QImage &image, const QString &name)
{
    const QString folder = QStringLiteral(FERVISTA_TASKACCOUNT_ARTEFACT_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path);
    return path;
}
