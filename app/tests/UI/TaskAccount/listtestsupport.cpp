/*
 * Empties the stores, answers modal windows and drives list widgets for the list tests.
 * ModalReplies polls from a timer, which keeps firing inside a modal window's event loop while the
 * code that opened the window waits. Replies must be filled in beforehand: file paths are used up
 * one per dialog, while messages and the dialog count grow for the test to read afterwards.
 */
#include "listtestsupport.h"

#include "Common/Net/standingrecords.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/customwarningbox.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QTest>

void clearStores()
{
    // Rows are deleted by the ids listed after a reload; the reloads at the end follow the
    // deletions.
    TableStandingWithSVSeries::reload();
    for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList())
        TableStandingWithSVSeries::deleteStandingData(row.standingId);
    TableTaskWithSVSeries::reload();
    for (const TaskDataWithSVSeries &row : TableTaskWithSVSeries::getTaskList())
        TableTaskWithSVSeries::deleteTaskData(row.taskId);
    TableStandingWithSVSeries::reload();
    TableTaskWithSVSeries::reload();
}

ModalReplies::ModalReplies()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalReplies::tick);
    m_timer.start(5);
}

ModalReplies::~ModalReplies() = default;

void ModalReplies::tick()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A window already answered is left alone while it closes. The QPointer turns null when the
    // window is destroyed, so a new window at the same address is not mistaken for it.
    if (!modal || !modal->isVisible() || modal == m_handled)
        return;
    // Noted before the answer, since answering may destroy the window.
    m_handled = modal;
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        ++fileDialogs;
        if (files.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(files.takeFirst());
        static_cast<QDialog *>(dialog)->accept();
    } else if (auto *box = qobject_cast<CustomWarningBox *>(modal)) {
        messages.append(child<QLabel>(box, "labelCWBText")->text());
        QTest::mouseClick(child<QPushButton>(box, "btnCWBConfirm"), Qt::LeftButton);
    } else if (other) {
        other(modal);
    }
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The path comes back even if the file could not be opened, so the result does not tell
    // whether the write worked.
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An empty result means either an empty file or one that could not be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString nodeTree(const StandingNode &node)
{
    QStringList children;
    for (const StandingNode &child : node.childEntities)
        children.append(nodeTree(child));
    // The children's texts are built first: C gives "C", B around it gives "B(C)". A node without
    // children has no brackets.
    return children.isEmpty() ? node.name : node.name + "(" + children.join(",") + ")";
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

QListWidgetItem *listItemNamed(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickListItem(QListWidget *list, QListWidgetItem *item)
{
    // Scrolled first, because the item's rectangle is in viewport coordinates and a click outside
    // the viewport would not reach it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void clickButton(QWidget *parent, const char *name)
{
    auto *button = child<QPushButton>(parent, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}
