// Editing, deleting and uploading the tasks of the task synchronisation dialog.
#include "UI/FileManage/ledgerdlg.h"

#include "Common/Net/httpinterface.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Common/uiresources.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUuid>

namespace {

// The text form of a task's day. writeTask stores it, opening and uploading a task parse it back,
// and isEdited compares it as text, so these places must share one format.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Serves the emptiness checks, so that a name or place made of blanks counts as missing; the text
// that is stored keeps its spaces.
QString withoutSpaces(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

// The entry has no parent yet: the caller must add it to a list widget, which then owns it.
QListWidgetItem *newEntry(const QString &name)
{
    auto *item = new QListWidgetItem(name);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

} // namespace

// Stops before the first character that would push the total over 40. Twenty ideographs weigh
// exactly 40 and stay whole; 39 letters followed by an ideograph would make 41, so the 39 letters
// are returned.
QString LedgerDlg::limitedText(const QString &text)
{
    int total = 0;
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        const int weight = code >= 0x4E00 && code <= 0x9FA5 ? 2 : 1;
        if (total + weight > 40)
            return text.left(i);
        total += weight;
    }
    return text;
}

// Refreshes m_tasks but not the list widget. Elsewhere row i of the list is taken to be
// m_tasks[i], so a caller that changes the tasks must also keep the entries in step.
void LedgerDlg::reloadTasks()
{
    TableTask::reload();
    m_tasks = TableTask::getRootTaskData();
}

// Clearing the list deletes its entries, so m_editItem is reset at once rather than left dangling.
// The new entries start unticked.
void LedgerDlg::rebuildTaskList()
{
    m_taskList->clear();
    m_editItem = nullptr;
    for (const TaskData &task : qAsConst(m_tasks))
        m_taskList->addItem(newEntry(task.Name));
}

// Tries the bare text, then the text with 1, 2 and so on. With the bare name and the one ending in
// 1 taken, the result ends in 2. Names are looked up in the list widget, so an entry not yet saved
// counts too.
QString LedgerDlg::newTaskName() const
{
    const QString base = uiText(QStringLiteral("LEDGER_NEW_TASK"));
    auto taken = [this](const QString &name) {
        for (int i = 0; i < m_taskList->count(); ++i) {
            if (m_taskList->item(i)->text() == name)
                return true;
        }
        return false;
    };
    QString name = base;
    for (int n = 1; taken(name); ++n)
        name = base + QString::number(n);
    return name;
}

// Compares the editor with m_editTask and m_albums, the state last loaded or written. Albums are
// compared by position, so the same albums in another order count as an edit.
bool LedgerDlg::isEdited() const
{
    if (m_name->text() != m_editTask.Name || m_place->text() != m_editTask.Place
        || m_date->date().toString(kDateFormat) != m_editTask.Time)
        return true;
    if (m_albumList->count() != m_albums.size())
        return true;
    // The counts are equal here, so item(i) exists for each i.
    for (int i = 0; i < m_albums.size(); ++i) {
        if (m_albumList->item(i)->text() != m_albums.at(i).Name)
            return true;
    }
    return false;
}

// Asks only while the editor page (index 1) is shown with changes. Saving in answer can replace
// m_tasks and the list entries, so callers must not rely on rows or item pointers taken before the
// call.
void LedgerDlg::askToSave()
{
    if (m_stack->currentIndex() == 1 && isEdited())
        m_tipsBox->exec();
}

// Called with false while a new task is edited: its list entry has no row in m_tasks until it is
// saved, so selecting, deleting and adding wait until then.
void LedgerDlg::setAddingEnabled(bool enabled)
{
    m_del->setEnabled(enabled);
    m_taskList->setEnabled(enabled);
    m_add->setEnabled(enabled);
}

void LedgerDlg::appendNewEntry()
{
    QListWidgetItem *entry = newEntry(newTaskName());
    m_taskList->addItem(entry);
    m_editItem = entry;
    m_taskList->setCurrentItem(entry);
    m_name->setText(entry->text());
    m_date->setDate(QDate::currentDate());
    m_place->clear();
}

void LedgerDlg::onAddTaskButtonClicked()
{
    // Must come before m_mode changes: onSaveButtonClicked branches on the mode, and an edited
    // existing task would otherwise be written as a new one beside its old row.
    askToSave();
    m_mode = Adding;
    m_name->setReadOnly(false);
    setAddingEnabled(false);
    m_head->setText(uiText(QStringLiteral("LEDGER_NEW_TASK")));
    m_saveAndContinue->show();
    m_stack->setCurrentIndex(1);
    appendNewEntry();
    m_upload->setEnabled(false);
}

void LedgerDlg::onTaskListItemClicked(QListWidgetItem *item)
{
    // A click can also leave an entry deselected; that opens nothing.
    if (!item || !item->isSelected())
        return;
    int row = m_taskList->row(item);
    if (m_stack->currentIndex() == 1) {
        if (item == m_editItem)
            return;
        // A save rebuilds the list: the clicked task is found again by its id.
        const QString clickedId = m_tasks.value(row).Id;
        // From here on item may point to a deleted entry, so it is looked up again before use.
        askToSave();
        row = -1;
        // A saved modification is deleted and written anew under a fresh id, so rows may have
        // moved. The clicked task is a different one and keeps its id.
        for (int i = 0; i < m_tasks.size(); ++i) {
            if (!clickedId.isEmpty() && m_tasks.at(i).Id == clickedId)
                row = i;
        }
        if (row < 0 || row >= m_taskList->count())
            return;
        item = m_taskList->item(row);
        m_taskList->setCurrentItem(item);
    }
    if (row < 0 || row >= m_tasks.size())
        return;
    m_mode = Modifying;
    // The name stays fixed for an existing task, since saving a modification runs checkPlace alone
    // and not the check for repeated names.
    m_name->setReadOnly(true);
    m_head->setText(uiText(QStringLiteral("LEDGER_MODIFY_TASK")));
    m_saveAndContinue->hide();
    m_stack->setCurrentIndex(1);
    m_editItem = item;

    // This copy and m_albums below are what isEdited later compares the editor with.
    m_editTask = m_tasks.at(row);
    m_name->setText(m_editTask.Name);
    m_date->setDate(QDate::fromString(m_editTask.Time, kDateFormat));
    m_place->setText(m_editTask.Place);

    m_albums = TableTask::getChildTaskData(m_editTask.Id);
    // Ticks left by the task shown before are removed first, or they would mix with this task's
    // albums.
    for (QTreeWidgetItemIterator it(m_albumTree); *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
    m_albumList->clear();
    for (const TaskData &album : qAsConst(m_albums)) {
        m_albumList->addItem(album.Name);
        // Albums are known by folder name alone, so each node with that name is ticked. An album
        // without a node still appears in the list.
        for (QTreeWidgetItemIterator it(m_albumTree); *it; ++it) {
            if ((*it)->text(0) == album.Name)
                (*it)->setCheckState(0, Qt::Checked);
        }
    }
    m_upload->setEnabled(false);
}

// Renames the list entry while the user types. The field is rewritten only when the text was cut,
// because setText moves the cursor to the end.
void LedgerDlg::onNameTextEdited(QString text)
{
    const QString cut = limitedText(text);
    if (cut != text)
        m_name->setText(cut);
    if (m_editItem)
        m_editItem->setText(cut);
}

void LedgerDlg::onPlaceTextEdited(QString text)
{
    const QString cut = limitedText(text);
    if (cut != text)
        m_place->setText(cut);
}

bool LedgerDlg::checkPlace()
{
    if (withoutSpaces(m_place->text()).isEmpty()) {
        warn(QStringLiteral("LEDGER_PLEASE_ENTER_TASK_LOCATION"));
        return false;
    }
    return true;
}

// Checks name, place and repetition in that order and stops at the first warning. The name is
// compared with the saved tasks and not with the list, where the new task's own entry would match.
bool LedgerDlg::checkNewTask()
{
    if (withoutSpaces(m_name->text()).isEmpty()) {
        warn(QStringLiteral("LEDGER_PLEASE_ENTER_TASK_NAME"));
        return false;
    }
    if (!checkPlace())
        return false;
    for (const TaskData &task : qAsConst(m_tasks)) {
        if (task.Name == m_name->text()) {
            warn(QStringLiteral("LEDGER_TASK_NAME_REPEAT_TIPS"));
            return false;
        }
    }
    return true;
}

// Gives the task a new id on each call, so a modification must delete the old rows first. The
// returned task and m_albums together become the new basis for isEdited.
TaskData LedgerDlg::writeTask()
{
    TaskData task;
    task.Id = QUuid::createUuid().toString(QUuid::WithBraces);
    task.Name = m_name->text();
    const QDate day = m_date->date().isValid() ? m_date->date() : QDate::currentDate();
    task.Time = day.toString(kDateFormat);
    task.Place = m_place->text();
    // The task goes first and its albums follow, tied to it by Pid. With two albums the rows are
    // task, album, album, and mid(1) below yields the two albums.
    QList<TaskData> rows {task};
    for (int i = 0; i < m_albumList->count(); ++i) {
        TaskData album;
        album.Id = QUuid::createUuid().toString(QUuid::WithBraces);
        album.Pid = task.Id;
        album.Name = m_albumList->item(i)->text();
        rows.append(album);
    }
    TableTask::addTaskData(rows);
    m_albums = rows.mid(1);
    return task;
}

void LedgerDlg::onSaveButtonClicked()
{
    if (m_mode == Adding) {
        if (!checkNewTask())
            return;
        // The list is not rebuilt in this branch. The entry from appendNewEntry stays as the
        // task's row, which needs reloadTasks to return the new task last.
        m_editTask = writeTask();
        m_stack->setCurrentIndex(0);
        reloadTasks();
        m_mode = NoTask;
        setAddingEnabled(true);
        m_upload->setEnabled(true);
        m_editItem = nullptr;
    } else if (m_mode == Modifying) {
        if (!checkPlace())
            return;
        // Both deletions use the old id, so they must run before writeTask replaces m_editTask.
        TableTask::deletePidTaskData(m_editTask.Id);
        TableTask::deleteIdTaskData(m_editTask.Id);
        m_editTask = writeTask();
        m_stack->setCurrentIndex(0);
        reloadTasks();
        m_mode = NoTask;
        m_del->setEnabled(true);
        m_add->setEnabled(true);
        m_upload->setEnabled(true);
        rebuildTaskList();
    }
}

// Stays in Adding with the list locked. Reloading before the next entry lets checkNewTask see the
// name just saved.
void LedgerDlg::onSaveAndContinueButtonClicked()
{
    if (m_mode != Adding || !checkNewTask())
        return;
    m_editTask = writeTask();
    reloadTasks();
    m_head->setText(uiText(QStringLiteral("LEDGER_NEW_TASK")));
    appendNewEntry();
}

// Writes nothing to the database. A new task's entry is taken out of the list and deleted, while
// an existing task's entry stays.
void LedgerDlg::onTaskCancelButtonClicked()
{
    m_stack->setCurrentIndex(0);
    if (m_mode == Adding) {
        setAddingEnabled(true);
        if (m_editItem)
            delete m_taskList->takeItem(m_taskList->row(m_editItem));
        m_editItem = nullptr;
        m_taskList->setCurrentRow(-1);
    }
    m_mode = NoTask;
    m_upload->setEnabled(true);
}

// Runs the same checks as the save button, so a missing place still leaves the task unsaved.
void LedgerDlg::onSelectConfirm()
{
    onSaveButtonClicked();
}

void LedgerDlg::onSelectCancel()
{
    if (m_mode != Adding)
        return;
    QListWidgetItem *current = m_taskList->currentItem();
    if (current) {
        // Compared before the entry is deleted, so that m_editItem does not keep a dead pointer.
        if (current == m_editItem)
            m_editItem = nullptr;
        delete m_taskList->takeItem(m_taskList->row(current));
    }
    m_taskList->setCurrentRow(-1);
    m_upload->setEnabled(true);
}

// Removes one ticked task per pass and searches again from the top, since each removal shifts the
// rows and reloads m_tasks. With rows 1 and 2 ticked, row 1 goes first and the former row 2 is
// then found at 1.
void LedgerDlg::onDelButtonClicked()
{
    for (;;) {
        int row = -1;
        for (int i = 0; i < m_taskList->count(); ++i) {
            if (m_taskList->item(i)->checkState() == Qt::Checked) {
                row = i;
                break;
            }
        }
        if (row < 0)
            break;
        // An entry past the end of m_tasks has no stored rows, so just the entry is removed.
        if (row < m_tasks.size()) {
            const QString id = m_tasks.at(row).Id;
            TableTask::deletePidTaskData(id);
            TableTask::deleteIdTaskData(id);
        }
        QListWidgetItem *entry = m_taskList->takeItem(row);
        if (entry == m_editItem)
            m_editItem = nullptr;
        delete entry;
        reloadTasks();
        m_taskList->setCurrentRow(-1);
        m_stack->setCurrentIndex(0);
    }
}

void LedgerDlg::onStateChanged(int state)
{
    const Qt::CheckState check = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < m_taskList->count(); ++i)
        m_taskList->item(i)->setCheckState(check);
}

void LedgerDlg::setSubtreeChecked(QTreeWidgetItem *item, Qt::CheckState state)
{
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i)
        setSubtreeChecked(item->child(i), state);
}

// Lists the ticked names in tree order. Two ticked folders with the same name give one album.
void LedgerDlg::rebuildAlbumList()
{
    m_albumList->clear();
    QStringList names;
    for (QTreeWidgetItemIterator it(m_albumTree); *it; ++it) {
        const QString name = (*it)->text(0);
        if ((*it)->checkState(0) == Qt::Checked && !names.contains(name)) {
            names.append(name);
            m_albumList->addItem(name);
        }
    }
}

void LedgerDlg::onItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    const Qt::CheckState state = item->checkState(0);
    // A partial state has no single value to hand down, so the children keep theirs.
    if (state != Qt::PartiallyChecked)
        setSubtreeChecked(item, state);
    rebuildAlbumList();
}

void LedgerDlg::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        item->setCheckState(0, Qt::Checked);
}

// Unticks the nodes of that name as well, or the next rebuildAlbumList would bring the album back.
// The name is copied because the item is deleted at the end.
void LedgerDlg::onAlbumListItemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = item->text();
    for (QTreeWidgetItemIterator it(m_albumTree); *it; ++it) {
        if ((*it)->text(0) == name)
            (*it)->setCheckState(0, Qt::Unchecked);
    }
    delete m_albumList->takeItem(m_albumList->row(item));
}

void LedgerDlg::onTaskUploadButtonClicked()
{
    QList<TaskWithAlbums> records;
    for (int i = 0; i < m_taskList->count() && i < m_tasks.size(); ++i) {
        if (m_taskList->item(i)->checkState() != Qt::Checked)
            continue;
        const TaskData &task = m_tasks.at(i);
        TaskWithAlbums record;
        record.name = task.Name;
        record.address = task.Place;
        const QDate day = QDate::fromString(task.Time, kDateFormat);
        // The stored day is joined with the present time of day and sent as milliseconds since the
        // epoch; a day that cannot be parsed becomes today.
        record.time = QDateTime(day.isValid() ? day : QDate::currentDate(), QTime::currentTime())
                          .toMSecsSinceEpoch();
        const QList<TaskData> albums = TableTask::getChildTaskData(task.Id);
        for (int k = 0; k < albums.size(); ++k) {
            TaskAlbum album;
            // Albums are numbered from 1 within each task.
            album.sn = k + 1;
            album.name = albums.at(k).Name;
            record.albums.append(album);
        }
        records.append(record);
    }
    if (records.isEmpty()) {
        warn(QStringLiteral("LEDGER_PLEASE_SELECT_TASK_TIPS"));
        return;
    }
    HttpInterface camera(m_address, cameraPort(), this);
    m_loadBox->startLoading();
    const int result = camera.setTaskList(records);
    m_loadBox->onCloseTimeOut();
    if (result == 0) {
        warn(QStringLiteral("LEDGER_TASK_UPLOAD_SUCCESS_TIPS"));
        return;
    }
    warn(QStringLiteral("LEDGER_TASK_UPLOAD_FAIL_TIPS"));
    // After a failure the user may choose another address. It is kept for the next upload; this
    // one is not repeated.
    SelectConnectType dialog(this);
    connect(&dialog, &SelectConnectType::sglSelectConfirm, this, [this](const QString &address) {
        m_address = address;
        m_ip->setText(address);
    });
    dialog.exec();
}
