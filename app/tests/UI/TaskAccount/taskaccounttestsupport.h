// Helpers of the task and ledger widget tests: node records, tree items by
// name, real clicks on tree items and the folder of the renderings.
#pragma once

#include "uitestsupport.h"

#include "Common/Net/standingrecords.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

StandingNode node(const QString &name, int level, const QString &id, const QList<StandingNode> &children = {});

// The first item of that text anywhere in the tree; null when there is none.
QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &name);
// Makes the item current by a left click on it.
void clickItem(QTreeWidget *tree, QTreeWidgetItem *item);
// Asks for the context menu at the item, as a right click does.
void requestMenu(QTreeWidget *tree, QTreeWidgetItem *item);
// A double click as the platform delivers it: press, release, double click, release.
void doubleClick(QWidget *widget, const QPoint &pos);
// Texts of the item's children, in order.
QStringList childNames(QTreeWidgetItem *item);

// Writes a rendering to the artefact folder and returns its path.
QString saveArtefact(const QImage &image, const QString &name);
