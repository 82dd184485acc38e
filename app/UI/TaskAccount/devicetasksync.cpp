// The synchronisation of the camera view: checked records into the local
// stores, their image folders from the camera's FTP server into the data folder.
#include "UI/TaskAccount/devicetaskmanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/TaskAccount/recordchecktable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace {

// The path has no leading slash, so the same text serves as the camera path and, after the data
// folder and a slash, as the local one.
const char *const kTaskFolder = "AlbumSourceImage/task/";
// Connection, login and listing answers.
constexpr int kCommandMs = 3000;
// Parents looked at when a camera folder cannot be listed.
constexpr int kProbeDepth = 16;

// Guards s_limits: both accessors copy the whole structure under the lock, so a reader gets one
// complete set of limits and not a mixture of two.
QMutex s_limitsMutex;
DeviceTaskManager::SyncLimits s_limits;

// A local file that takes no more than the size its listing gave.
class BoundedFile : public QFile
{
public:
    // A negative limit switches the bound off.
    BoundedFile(const QString &name, qint64 limit) : QFile(name), m_limit(limit) { }

protected:
    // pos() is still the position before this block, so the test looks at the size the file would
    // reach. With a limit of 10 and 8 bytes written, a block of 2 passes, while a block of 3 would
    // make 11 and is refused whole.
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_limit >= 0 && pos() + length > m_limit)
            return -1;
        return QFile::writeData(data, length);
    }

private:
    const qint64 m_limit;
};

} // namespace

DeviceTaskManager::SyncLimits DeviceTaskManager::syncLimits()
{
    QMutexLocker lock(&s_limitsMutex);
    return s_limits;
}

// Most limits are read afresh while a tree is being fetched, per listed entry or per round of
// transfers, so a change reaches a running tree at once. Only totalMs is read a single time, when
// the tree starts.
void DeviceTaskManager::setSyncLimits(const SyncLimits &limits)
{
    QMutexLocker lock(&s_limitsMutex);
    s_limits = limits;
}

bool DeviceTaskManager::isSafeRelativePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // split() keeps empty parts, so a leading, trailing or doubled slash shows up as an empty
    // name: "/a", "a/" and "a//b" are all refused, as is "a/../b".
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        // A backslash or a colon can act as a separator or drive mark in a Windows path although
        // the split above does not see it. The category test adds the control characters above
        // 0x7f.
        for (const QChar c : part) {
            if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7f
                || c.category() == QChar::Other_Control)
                return false;
        }
    }
    return true;
}

bool DeviceTaskManager::isSafeListedName(const QByteArray &rawName)
{
    // Bytes that are not valid UTF-8 decode to replacement characters and do not encode back to
    // the same bytes. Such a name is refused, since asking the camera for the decoded form would
    // name another file.
    const QString name = QString::fromUtf8(rawName);
    if (name.toUtf8() != rawName || name.contains(QLatin1Char('/')))
        return false;
    return isSafeRelativePath(name);
}

// Recursive: the paths of the children come back relative to the node, and the node's name is put
// in front. A node "A" with the children "B" and "C", where "C" holds "D", gives "A/B" and
// "A/C/D". An empty list gives no paths.
QStringList DeviceTaskManager::nodeLeafPaths(const QList<StandingNode> &nodes)
{
    QStringList paths;
    for (const StandingNode &node : nodes) {
        if (node.childEntities.isEmpty()) {
            paths.append(node.name);
            continue;
        }
        for (const QString &child : nodeLeafPaths(node.childEntities))
            paths.append(node.name + QLatin1Char('/') + child);
    }
    return paths;
}

// Makes a client that is neither connected nor logged in; connectCamera does both.
// onCommandFinished is connected here, before any waiting loop connects its own quit, so the
// members it sets are up to date when a wait returns.
void DeviceTaskManager::newFtpClient()
{
    m_ftp = new QFtp(this);
    m_ftp->setInactivityTimeout(ConfigInfo::instance()->getCameraFtpInactivityMs());
    connect(m_ftp, &QFtp::commandFinished, this, &DeviceTaskManager::onCommandFinished);
    connect(m_ftp, &QFtp::listInfo, this, &DeviceTaskManager::onListClicked);
    connect(m_ftp, &QFtp::done, this, &DeviceTaskManager::onDone);
}

void DeviceTaskManager::replaceFtpClient()
{
    if (m_ftp) {
        // Disconnecting comes before abort(): the signals abort() may cause would otherwise reach
        // onCommandFinished and change the state of the tree or of the next wait.
        disconnect(m_ftp, nullptr, this, nullptr);
        m_ftp->abort();
        m_ftp->deleteLater();
    }
    newFtpClient();
}

// Runs a local event loop until the client finishes a command, the time is up or the view is
// deleted. It expects a single command under way, because the first commandFinished ends the wait
// whatever its id. Success is not reported here: callers set m_lastCommandSucceeded to true
// beforehand and read it afterwards.
bool DeviceTaskManager::waitForCommand(int ms)
{
    QPointer<DeviceTaskManager> self(this);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_ftp, &QFtp::commandFinished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
    // The view is gone, so no member may be used. Callers hold their own QPointer and must check
    // it before they touch anything.
    if (!self)
        return true;
    // A single-shot timer is inactive only after it has fired, which means no answer came. The
    // client is replaced so that a late answer cannot be taken for that of a later command.
    if (!timer.isActive()) {
        replaceFtpClient();
        return true;
    }
    timer.stop();
    return false;
}

bool DeviceTaskManager::connectCamera()
{
    ConfigInfo *config = ConfigInfo::instance();
    QPointer<DeviceTaskManager> self(this);
    m_lastCommandSucceeded = true;
    m_ftp->connectToHost(m_deviceAddress, config->getCameraFtpPort());
    // The order of the tests matters: m_lastCommandSucceeded is a member and may be read only once
    // the view is known to exist.
    if (waitForCommand(kCommandMs) || !self || !m_lastCommandSucceeded)
        return false;
    qInfo() << "camera FTP connected" << m_deviceAddress;
    m_lastCommandSucceeded = true;
    m_ftp->login(config->getCameraFtpUser(), config->getCameraFtpPassword());
    if (waitForCommand(kCommandMs) || !self || !m_lastCommandSucceeded)
        return false;
    return true;
}

// Starts the listing of the next queued folder and returns false when there is none. Listed
// entries carry only a name, so onListClicked builds their paths from the two current folders set
// here; this works because the next listing is asked for only after the previous one finished.
// Folders found are added at the end of the queue, so the tree is walked level by level.
bool DeviceTaskManager::downloadDir()
{
    if (m_folderQueue.isEmpty())
        return false;
    const QPair<QString, QString> next = m_folderQueue.takeFirst();
    m_currentRemoteFolder = next.first;
    m_currentLocalFolder = next.second;
    m_lastCommandSucceeded = true;
    m_listInFlight = true;
    m_ftp->list(m_currentRemoteFolder);
    qInfo() << "List" << m_currentRemoteFolder;
    return true;
}

void DeviceTaskManager::onListClicked(const FtpUrlInfo &info)
{
    // A probe only collects folder names for remoteFolderMissing. It must not queue anything, as
    // no tree is being fetched.
    if (m_probing) {
        if (info.isDir())
            m_probeFolders.append(info.name());
        return;
    }
    if (info.rawName() == "." || info.rawName() == "..")
        return;
    if (!isSafeListedName(info.rawName())) {
        qWarning() << "skipped a camera entry with an unusable name in" << m_currentRemoteFolder;
        return;
    }
    // Entries of the same listing can still arrive after a limit was reached; they are ignored.
    if (!m_treeRefusal.isEmpty())
        return;
    const QString name = info.name();
    const QString remote = m_currentRemoteFolder + QLatin1Char('/') + name;
    const QString local = m_currentLocalFolder + QLatin1Char('/') + name;
    const SyncLimits limits = syncLimits();
    if (info.isFile()) {
        // An unknown, negative size counts as 0 so that it cannot lower the running total. The
        // file itself is then bounded by maxBytes.
        const qint64 size = std::max<qint64>(0, info.size());
        // The count is raised before the test: with a limit of 20000 the 20000th file is accepted
        // and the next one ends the tree.
        if (++m_treeFiles > limits.maxFiles) {
            refuseTree(QStringLiteral("more than %1 files in %2").arg(limits.maxFiles).arg(m_rootRemote));
            return;
        }
        m_treeBytes += size;
        if (m_treeBytes > limits.maxBytes) {
            refuseTree(QStringLiteral("more than %1 bytes in %2").arg(limits.maxBytes).arg(m_rootRemote));
            return;
        }
        // The file is opened when its transfer is queued, a few at a time.
        m_pendingFiles.append({remote, local, info.size() >= 0 ? info.size() : limits.maxBytes});
        startTransfers();
    } else if (info.isDir()) {
        // The slashes after the root give the depth: below the root "AlbumSourceImage/task/X", the
        // folder "AlbumSourceImage/task/X/a/b" leaves "/a/b", which is depth 2. With a limit of
        // 16, depth 16 is still fetched.
        if (remote.mid(m_rootRemote.size()).count(QLatin1Char('/')) > limits.maxDepth) {
            refuseTree(QStringLiteral("folders deeper than %1 in %2").arg(limits.maxDepth).arg(m_rootRemote));
            return;
        }
        m_folderQueue.append(qMakePair(remote, local));
        removeDir(local);
        // The folder is made now, not when it is listed, so an empty camera folder also exists
        // locally and the files found later can be opened in it.
        QDir().mkpath(local);
    }
}

void DeviceTaskManager::startTransfers()
{
    // At least one transfer must be allowed: with 0, pending files would never start and
    // treeFinished would stay false until a timer ended the wait.
    const int atOnce = std::max(1, syncLimits().transfersAtOnce);
    while (m_ftp && m_transfers.size() < atOnce && !m_pendingFiles.isEmpty() && m_treeRefusal.isEmpty()) {
        const PendingFile next = m_pendingFiles.takeFirst();
        auto *file = new BoundedFile(next.local, next.size);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning() << "cannot write" << next.local << file->errorString();
            delete file;
            // No command was queued for this file, so no commandFinished will report it. It is
            // counted here, and the broken flag is noticed at the end of onCommandFinished.
            ++m_treeFailed;
            m_treeBroken = true;
            continue;
        }
        // get() only queues the command and returns its id, so the file is in m_transfers before
        // its commandFinished can arrive. From here on m_transfers owns the file.
        const int id = m_ftp->get(next.remote, file, QFtp::Binary);
        m_transfers.insert(id, file);
    }
}

void DeviceTaskManager::refuseTree(const QString &reason)
{
    // Only the first reason is kept, as that is what the final message shows.
    if (!m_treeRefusal.isEmpty())
        return;
    qWarning().noquote() << "camera synchronisation ended early:" << reason;
    m_treeRefusal = reason;
    if (m_treeLoop)
        m_treeLoop->quit();
}

// Drives the fetch: each finished command updates the state, may queue the next listing or
// transfers, and at last ends the loop in fetchTree. It also serves connection, login and probe
// listings, for which m_treeLoop is null, so that their failure does not mark a tree as broken.
void DeviceTaskManager::onCommandFinished(int id, bool error)
{
    m_lastCommandSucceeded = !error;
    const QFtp::Command command = m_ftp ? m_ftp->currentCommand() : QFtp::None;
    if (error) {
        qWarning() << "FTP command" << id << command << "failed:" << (m_ftp ? m_ftp->errorString() : QString());
        if (m_ftp && m_ftp->error() == QFtp::TimedOut)
            m_timedOut = true;
        if (m_treeLoop)
            m_treeBroken = true;
    }
    switch (command) {
    case QFtp::ConnectToHost:
        qInfo() << "FTP connection" << (error ? "failed" : "made");
        break;
    case QFtp::List:
        m_listInFlight = false;
        // Remembers that the top folder exists. If something fails later, fetchTree then need not
        // ask whether the camera lacks the folder.
        if (!error && !m_probing && m_currentRemoteFolder == m_rootRemote)
            m_rootListed = true;
        if (!error && !m_probing && !m_folderQueue.isEmpty())
            downloadDir();
        break;
    case QFtp::Get:
        if (QFile *file = m_transfers.take(id)) {
            // A full disk shows only once the buffered bytes go out: a short file is no copy.
            const bool written = file->flush() && file->error() == QFileDevice::NoError;
            file->close();
            if (error || !written) {
                ++m_treeFailed;
                file->remove();
            } else {
                ++m_treeFetched;
            }
            delete file;
        }
        // A finished transfer frees a place for the next pending file. This has to come before the
        // check below, which looks at both lists.
        startTransfers();
        break;
    default:
        break;
    }
    if (m_treeLoop && treeFinished())
        m_treeLoop->quit();
}

void DeviceTaskManager::onDone(bool error)
{
    // The end of a tree is judged from the commands themselves (treeFinished),
    // which also covers the probe listings run between trees.
    if (error)
        qWarning() << "FTP done with an error:" << (m_ftp ? m_ftp->errorString() : QString());
    else
        qInfo() << "FTP done; fetched" << m_filesFetched + m_treeFetched << "failed" << m_filesFailed + m_treeFailed;
}

// Without a failure or a refusal, all four must be clear: a listing under way can still add files
// and folders, and a queued folder is still to be listed.
bool DeviceTaskManager::treeFinished() const
{
    // A failed command takes the client's queued commands along.
    return m_treeBroken || !m_treeRefusal.isEmpty()
           || (!m_listInFlight && m_folderQueue.isEmpty() && m_transfers.isEmpty() && m_pendingFiles.isEmpty());
}

void DeviceTaskManager::dropTransfers()
{
    for (QFile *file : qAsConst(m_transfers)) {
        file->close();
        file->remove();
        delete file;
        ++m_treeFailed;
    }
    m_transfers.clear();
    // Listed files that were never asked for count as failed too, so 2 open transfers and 5
    // pending files add 7.
    m_treeFailed += m_pendingFiles.size();
    m_pendingFiles.clear();
    m_folderQueue.clear();
    m_listInFlight = false;
}

// Tells whether the camera surely lacks a folder, by listing its parent and looking for the name.
// If the parent cannot be listed either, the question moves up: for "AlbumSourceImage/task/X" it
// lists "AlbumSourceImage/task", then "AlbumSourceImage", then the login folder. A missing parent
// means a missing folder. A time-out, or reaching the top or the depth limit without an answer,
// gives false, so doubt is not taken for absence.
bool DeviceTaskManager::remoteFolderMissing(const QString &remoteFolder, int depth)
{
    QPointer<DeviceTaskManager> self(this);
    const int slash = remoteFolder.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? QString() : remoteFolder.left(slash);
    const QString name = remoteFolder.mid(slash + 1);
    m_probing = true;
    m_probeFolders.clear();
    m_lastCommandSucceeded = true;
    m_ftp->list(parent);
    const bool timedOut = waitForCommand(kCommandMs);
    if (!self)
        return false;
    m_probing = false;
    if (timedOut) {
        m_timedOut = true;
        return false;
    }
    if (m_lastCommandSucceeded)
        return !m_probeFolders.contains(name);
    if (parent.isEmpty() || depth <= 0)
        return false;
    return remoteFolderMissing(parent, depth - 1);
}

// Fetches one camera folder tree into a temporary folder and swaps it in for localFolder.
// downloadDir starts the chain, onListClicked and onCommandFinished carry it on inside the local
// loop, and the flags they leave decide the result. On the early returns the temporary folder is
// deleted with its object.
DeviceTaskManager::Fetch DeviceTaskManager::fetchTree(const QString &remoteFolder, const QString &localFolder)
{
    QPointer<DeviceTaskManager> self(this);
    const QString parent = QFileInfo(localFolder).absolutePath();
    if (!QDir().mkpath(parent))
        return Fetch::Failed;
    // Fetched beside the old folder, which stays until everything arrived.
    QTemporaryDir fetched(parent + QStringLiteral("/.fervista-sync-XXXXXX"));
    if (!fetched.isValid())
        return Fetch::Failed;
    // All state of the previous tree is reset before the first listing, because treeFinished and
    // the final counts rest on it.
    m_folderQueue = {qMakePair(remoteFolder, fetched.path())};
    m_rootRemote = remoteFolder;
    m_rootListed = false;
    m_treeBroken = false;
    m_treeFetched = 0;
    m_treeFailed = 0;
    m_treeFiles = 0;
    m_treeBytes = 0;
    m_treeRefusal.clear();
    m_pendingFiles.clear();
    downloadDir();

    const int idleMs = ConfigInfo::instance()->getCameraFtpInactivityMs();
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Any sign of life restarts the idle time, so a long transfer that keeps moving is not cut
    // off. The timer is also the context object of these connections, so they end with it and the
    // lambda cannot outlive the locals it captures.
    const auto active = [&idle, idleMs]() { idle.start(idleMs); };
    connect(m_ftp, &QFtp::commandStarted, &idle, active);
    connect(m_ftp, &QFtp::commandFinished, &idle, active);
    connect(m_ftp, &QFtp::listInfo, &idle, active);
    connect(m_ftp, &QFtp::dataTransferProgress, &idle, active);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // However steadily the camera keeps answering, the tree ends by this time.
    const int totalMs = syncLimits().totalMs;
    QTimer total;
    total.setSingleShot(true);
    total.setTimerType(Qt::PreciseTimer);
    connect(&total, &QTimer::timeout, &loop,
            [&]() { refuseTree(QStringLiteral("not done within %1 s in %2").arg(totalMs / 1000.0).arg(remoteFolder)); });
    m_treeLoop = &loop;
    idle.start(idleMs);
    total.start(totalMs);
    // A loop entered after the tree had already ended would get no quit from onCommandFinished and
    // would wait for a timer.
    if (!treeFinished())
        loop.exec();
    if (!self)
        return Fetch::ViewGone;
    m_treeLoop = nullptr;
    if (!m_treeRefusal.isEmpty()) {
        // Whatever the client still has queued belongs to the refused tree.
        replaceFtpClient();
        // Comes after the client was replaced, since its queued transfers still pointed to these
        // files.
        dropTransfers();
        // Nothing of this tree is kept, so files that did arrive count as failed as well: 7
        // arrived and 3 failed or dropped add 10.
        m_filesFailed += m_treeFetched + m_treeFailed;
        m_syncReasons.append(m_treeRefusal);
        // If the total timer is still running, a limit on files, bytes or depth was reached;
        // otherwise the time ran out, which ends the whole synchronisation.
        if (total.isActive())
            return Fetch::Failed;
        m_timedOut = true;
        return Fetch::TimedOut;
    }
    // Must be read before dropTransfers, which empties the lists and would make a stalled tree
    // look finished.
    const bool stalled = !treeFinished();
    dropTransfers();
    if (stalled || m_timedOut) {
        qWarning() << "camera FTP inactive for" << idleMs << "ms in" << m_currentRemoteFolder;
        m_timedOut = true;
        replaceFtpClient();
        m_filesFailed += m_treeFetched + m_treeFailed;
        return Fetch::TimedOut;
    }
    if (m_treeBroken) {
        // A folder the camera does not have counts as fetched, empty; the local
        // one stays as it is, as it does after any other failure.
        const bool missing = !m_rootListed && remoteFolderMissing(remoteFolder, kProbeDepth);
        // The probe ran an event loop of its own, so the view may have gone meanwhile.
        if (!self)
            return Fetch::ViewGone;
        m_filesFailed += m_treeFetched + m_treeFailed;
        if (missing) {
            qInfo() << "the camera has no folder" << remoteFolder;
            return Fetch::Whole;
        }
        return m_timedOut ? Fetch::TimedOut : Fetch::Failed;
    }
    if (!putInPlace(fetched.path(), localFolder)) {
        m_filesFailed += m_treeFetched + m_treeFailed;
        return Fetch::Failed;
    }
    // The temporary folder now is the target; its old path no longer exists and needs no removal.
    fetched.setAutoRemove(false);
    m_filesFetched += m_treeFetched;
    m_filesFailed += m_treeFailed;
    return Fetch::Whole;
}

bool DeviceTaskManager::removeDir(const QString &path)
{
    // An empty path would make QDir mean the current directory.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well. Nothing at the path counts as success.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link is removed as such; the folder it points to is left alone.
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

// Swaps by renaming: the old folder steps aside under a backup name in the same parent, the
// fetched one takes its name, and only then is the backup deleted. If the first rename fails
// nothing has changed; if the second fails the backup is renamed back.
bool DeviceTaskManager::putInPlace(const QString &fetched, const QString &target)
{
    QDir dir;
    const QFileInfo old(target);
    if (!old.exists() && !old.isSymLink())
        return dir.rename(fetched, target);
    const QString backup = old.absolutePath() + QStringLiteral("/.fervista-old-")
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!dir.rename(target, backup))
        return false;
    if (!dir.rename(fetched, target)) {
        dir.rename(backup, target);
        return false;
    }
    removeDir(backup);
    return true;
}

void DeviceTaskManager::closeBusyBox()
{
    if (m_busyBox) {
        m_busyBox->onCloseTimeOut();
        m_busyBox->deleteLater();
    }
    // A null m_busyBox also lets the next synchronisation start.
    m_busyBox = nullptr;
}

void DeviceTaskManager::showFinalMessage()
{
    // The box is a child of the view and exec() runs an event loop, so both may be deleted before
    // it returns. The pointer tells, and no member is used afterwards.
    QPointer<CustomWarningBox> box = new CustomWarningBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setTextArgs(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED"), m_filesFetched + m_filesFailed,
                     m_filesFetched);
    box->setDetail(m_syncReasons.join(QLatin1Char('\n')));
    box->exec();
    if (box)
        box->deleteLater();
}

void DeviceTaskManager::onSynchronizeStandingOrTask()
{
    const bool standings = btnStanding->isChecked();
    const bool tasks = !standings && btnDeviceTask->isChecked();
    const QVariantList ids = standings ? m_standingTable->checkedIds()
        : tasks                        ? m_taskTable->checkedIds()
                                       : QVariantList();
    // The busy box doubles as the mark of a running synchronisation: the waits below handle
    // events, so this slot can be called again in the middle of one.
    if (ids.isEmpty() || m_busyBox)
        return;

    // Copies of the checked rows. The fetch loops work on these and not on the member lists,
    // because other slots can run during the waits.
    QList<StandingWithSVSeries> standingRows;
    QList<TaskWithSVSeries> taskRows;
    if (standings) {
        QList<StandingDataWithSVSeries> rows;
        for (const QVariant &id : ids) {
            for (const StandingWithSVSeries &standing : qAsConst(m_standings)) {
                if (standing.standingId != id.toString())
                    continue;
                standingRows.append(standing);
                rows.append({standing.standingId, standingToJsonText(standing)});
                break;
            }
        }
        // The records are stored before any image is fetched and stay stored if the fetch fails;
        // the mark in the table then is what stays away.
        if (!TableStandingWithSVSeries::addStandingData(rows))
            return;
    } else {
        QList<TaskDataWithSVSeries> rows;
        for (const QVariant &id : ids) {
            for (const TaskWithSVSeries &task : qAsConst(m_tasks)) {
                if (task.taskId != id.toLongLong())
                    continue;
                taskRows.append(task);
                rows.append({QString::number(task.taskId), taskToJsonText(task)});
                break;
            }
        }
        if (!TableTaskWithSVSeries::addTaskData(rows))
            return;
    }

    const QString dataFolder = CommonFunction::getAppDataPath();
    if (dataFolder.isEmpty())
        return;
    QPointer<DeviceTaskManager> self(this);
    m_busyBox = new CustomLoadBox(this);
    m_busyBox->startLoading();
    // Reset once per synchronisation, not per tree, because a time-out anywhere ends the rest.
    m_timedOut = false;
    if (!connectCamera()) {
        if (!self)
            return;
        closeBusyBox();
        m_ftp->close();
        return;
    }
    m_filesFetched = 0;
    m_filesFailed = 0;
    m_syncReasons.clear();
    // The local folder mirrors the camera path: "X" is fetched from "AlbumSourceImage/task/X" into
    // the same path below the data folder.
    const auto fetch = [&](const QString &path) {
        const QString remote = QLatin1String(kTaskFolder) + path;
        return fetchTree(remote, dataFolder + QLatin1Char('/') + remote);
    };
    if (standings) {
        for (const StandingWithSVSeries &standing : qAsConst(standingRows)) {
            if (!isSafeRelativePath(standing.name)) {
                qWarning() << "a ledger name from the camera is not a usable folder; nothing fetched";
                continue;
            }
            const Fetch result = fetch(standing.name);
            if (result == Fetch::ViewGone)
                return;
            if (result == Fetch::Whole)
                m_standingTable->markSynchronized(standing.standingId);
            // Other failures go on with the next ledger; a time-out stops here but still reaches
            // the final message.
            if (result == Fetch::TimedOut)
                break;
        }
    } else {
        for (const TaskWithSVSeries &task : qAsConst(taskRows)) {
            bool whole = true;
            // A task has one folder for each leaf, named by its time: the leaf "A/B" and the time
            // 12345 give "A/B/12345". A task without nodes has nothing to fetch and is marked at
            // once.
            for (const QString &path : nodeLeafPaths(task.childEntities)) {
                if (!isSafeRelativePath(path)) {
                    qWarning() << "a task node path from the camera is not a usable folder; nothing fetched";
                    // The task will not be marked, but its other paths are still fetched.
                    whole = false;
                    continue;
                }
                const Fetch result = fetch(path + QLatin1Char('/') + QString::number(task.taskTime));
                if (result == Fetch::ViewGone)
                    return;
                if (result != Fetch::Whole) {
                    whole = false;
                    break;
                }
            }
            if (whole)
                m_taskTable->markSynchronized(task.taskId);
            // The result is local to the inner loop, so the member flag carries the time-out out
            // to this one.
            if (m_timedOut)
                break;
        }
    }
    if (m_ftp)
        m_ftp->close();
    closeBusyBox();
    showFinalMessage();
}
