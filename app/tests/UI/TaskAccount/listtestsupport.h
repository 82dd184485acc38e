// Helpers of the local list tests: a store emptied before each case, modal
// windows answered as a user would, CSV files written by the test.
#pragma once

#include "uitestsupport.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QListWidget;
class QListWidgetItem;

// Empties the ledger and task tables.
void clearStores();

// Answers every modal window that comes up while it lives: file dialogs get
// the next path of `files` (cancelled when none is left), warning boxes have
// their text noted and are confirmed, any other window goes to `other`.
class ModalReplies : public QObject
{
public:
    ModalReplies();
    ~ModalReplies() override;

    QStringList files;
    QStringList messages;
    int fileDialogs = 0;
    std::function<void(QWidget *)> other;

private:
    void tick();
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

// Writes the bytes to a file and returns its path.
QString writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

struct StandingNode;
// "A(B(C),D)": a ledger node and its children, in order.
QString nodeTree(const StandingNode &node);

// Texts of the list's items, in order.
QStringList itemTexts(const QListWidget *list);
// The first item of that text; null when there is none.
QListWidgetItem *listItemNamed(QListWidget *list, const QString &text);
// A left click on the item.
void clickListItem(QListWidget *list, QListWidgetItem *item);
// A left click on the named button.
void clickButton(QWidget *parent, const char *name);
