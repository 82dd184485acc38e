// Downloading the ticked files of the camera FTP import.
#include "UI/FileManage/ftpimportdlg.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryFile>

namespace {

// name, or name(1), name(2), ... before the suffix: the first free one in folder.
QString freeLocalPath(const QString &folder, const QString &name)
{
    // Settles the file name while looking at the disk only. The answer can be out of date a moment
    // later, so a caller has to move its file there with an operation that refuses an existing
    // target.
    const QString first = folder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(first))
        return first;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 belongs to the stem. "IMG.1.jpg" splits into "IMG.1" and ".jpg" and
    // becomes "IMG.1(1).jpg", while ".jpg" has no suffix and becomes ".jpg(1)".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + stem + QStringLiteral("(%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

// A folder that is already set must exist and is not created again. Without one, a folder named
// after the current time is made below the application data path and kept for later clicks.
bool FtpImportDlg::ensureLocalFolder()
{
    if (!m_localFolder.isEmpty())
        return QFileInfo(m_localFolder).isDir();
    const QString data = CommonFunction::getAppDataPath();
    if (data.isEmpty())
        return false;
    const QString candidate = data + QStringLiteral("/folder/")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    if (!CommonFunction::createDirectory(candidate))
        return false;
    // Stored only once the folder exists, so after a failure the next click tries again with a new
    // time.
    m_localFolder = candidate;
    return true;
}

// Copies names and sizes out of the table first, so the downloads don't depend on the rows while
// their event loops run.
void FtpImportDlg::onDownLoadButtonClicked()
{
    QStringList names;
    QList<qint64> sizes;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *check = m_table->item(row, 1);
        const QTableWidgetItem *name = m_table->item(row, 0);
        if (check && name && check->checkState() == Qt::Checked) {
            names.append(name->text());
            const QVariant size = name->data(Qt::UserRole);
            // -1 stands for a size the listing did not give. A listed 0 stays 0 and then allows no
            // byte at all.
            sizes.append(size.isValid() ? size.toLongLong() : -1);
        }
    }
    if (names.isEmpty()) {
        CustomWarningBox box(this);
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setText(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        box.exec();
        return;
    }

    auto *box = new CustomLoadBox(this);
    box->startLoading();
    const int total = names.size();
    int succeeded = 0;
    m_anyDiskFailed = false;
    // Without a folder nothing is tried, and the message below reports 0 of the ticked files.
    if (ensureLocalFolder()) {
        // The server, account and folder of the listing the rows came from.
        const Target target = m_listTarget;
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            bool stop = false;
            // A refused name only skips its own file, whereas stop ends the loop. Files not
            // reached still count in total: 5 ticked with a stop at the third gives at most 2
            // succeeded.
            if (isSafeRemoteName(name.toUtf8()) && downloadOne(target, name, sizes.at(i), &stop))
                ++succeeded;
            if (stop)
                break;
        }
    }
    box->onCloseTimeOut();
    delete box;

    // Told once: a download the disk could not take names the folder, else the count.
    CustomWarningBox message(this);
    if (m_anyDiskFailed) {
        message.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        message.setTextArg(QStringLiteral("FILE_MANAGER_DOWNLOAD_WRITE_FAIL"), QDir::toNativeSeparators(m_localFolder));
    } else {
        message.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        message.setTextArgs(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED"), total, succeeded);
    }
    message.exec();
}

// Works in a fixed order: size and disk checks, temporary file, connection, transfer, final name.
// The file has to be open before get() because onReadyRead drops data that has no open file to go
// to.
bool FtpImportDlg::downloadOne(const Target &target, const QString &name, qint64 listedSize, bool *stop)
{
    const Settings s = settings();
    // Every kind but Image takes the video limits, here and for the times below.
    const qint64 kindLimit = m_listKind == Image ? s.maxImageBytes : s.maxVideoBytes;
    if (listedSize > kindLimit)
        return false;
    if (listedSize > 0) {
        const QStorageInfo disk(m_localFolder);
        if (disk.isValid() && disk.bytesAvailable() < listedSize) {
            qWarning() << "no room for" << name << listedSize << "bytes in" << m_localFolder;
            // The user is told, but stop stays unset: a smaller file further down may still fit.
            m_anyDiskFailed = true;
            return false;
        }
    }
    // Made in the destination folder itself, so the later rename stays within one folder and
    // copies nothing. Until auto-remove is switched off, resetting m_file deletes it.
    m_file = std::make_unique<RecordedTemporaryFile>(m_localFolder + QStringLiteral("/.ftpimport-XXXXXX.part"));
    if (!m_file->open()) {
        m_file.reset();
        return false;
    }
    // With a listed size of 1000, the 1000th byte is still taken and the 1001st puts the transfer
    // over its bound.
    m_allowedBytes = listedSize >= 0 ? listedSize : kindLimit;
    m_received = 0;
    m_overLimit = false;
    m_writeFailed = false;
    m_diskFailed = false;
    // Counts as failed until onCommandFinished reports this very get as done without error.
    m_getFailed = true;
    QString unreachable;
    if (!connectAndLogin(target, &unreachable)) {
        m_file.reset(); // removes the temporary file
        *stop = true;
        return false;
    }
    const QString remote = m_remoteDir.isEmpty() ? name : m_remoteDir + QLatin1Char('/') + name;
    // The id lets onCommandFinished tell the get from login and close. QFtp only queues the
    // command here, so the id is stored before its end can be signalled.
    m_getCommandId = m_ftp->get(remote);
    const int limit = m_listKind == Image ? s.imageTransferMs : s.videoTransferMs;
    const int totalLimit = m_listKind == Image ? s.imageTotalMs : s.videoTotalMs;
    if (waitForFtpCommand(m_getCommandId, limit, true, nullptr, totalLimit)) {
        if (m_overLimit)
            qWarning() << name << "sends more than the" << m_allowedBytes << "bytes it was listed with";
        // Forgets the id, so that no late end of this command is taken for a running get.
        m_getCommandId = -1;
        m_file.reset();
        // A write that failed ends the transfer and the downloads: the disk is full.
        if (m_diskFailed) {
            qWarning() << name << "could not be written in" << m_localFolder;
            m_anyDiskFailed = true;
            *stop = true;
        }
        return false;
    }
    // Both are needed: the server can report success although takeData refused some of the bytes.
    const bool ok = !m_getFailed && !m_writeFailed;
    finishFile(ok, name);
    // Looked at after finishFile because the flush there can be the first step to notice a full
    // disk.
    if (m_diskFailed) {
        qWarning() << name << "could not be written in" << m_localFolder;
        m_anyDiskFailed = true;
        *stop = true;
    }
    // The file already has its name, so the outcome of closing doesn't change the result.
    waitForFtpCommand(m_ftp->close(), s.closeMs);
    return ok && !m_localFilePath.isEmpty();
}

// Leaves its result in m_localFilePath, which is cleared first and so stays empty on every failing
// path.
void FtpImportDlg::finishFile(bool keep, const QString &name)
{
    m_localFilePath.clear();
    if (!m_file)
        return;
    if (!keep) {
        m_file.reset();
        return;
    }
    // Buffered bytes may reach the disk only now, so this is the last chance to notice a failed
    // write before the file gets its final name.
    if (!m_file->flush()) {
        m_diskFailed = true;
        m_file.reset();
        return;
    }
    const QString temporary = m_file->fileName();
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    // From here on nothing deletes the file by itself: it is either renamed below or removed at
    // the end.
    m_file->setAutoRemove(false);
    m_file->close();
    m_file.reset();
    // rename() never replaces a file: a name taken meanwhile gets the next free one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // If "a.jpg" appears between the check and the rename, the rename fails and the next
        // attempt asks again and gets "a(1).jpg".
        const QString target = freeLocalPath(m_localFolder, name);
        if (QFile::rename(temporary, target)) {
            m_localFilePath = target;
            return;
        }
    }
    QFile::remove(temporary);
}

void FtpImportDlg::onReadyRead()
{
    // Ignores signals of a client that has been replaced since.
    if (sender() != m_ftp)
        return;
    // Read before the checks, so the client's buffer is emptied even when the bytes are dropped.
    const QByteArray data = m_ftp->readAll();
    if (data.isEmpty() || !m_file || !m_file->isOpen() || m_overLimit)
        return;
    takeData(data);
}

void FtpImportDlg::takeData(const QByteArray &data)
{
    if (m_writeFailed)
        return;
    m_received += data.size();
    // A block that crosses the bound is dropped whole: with 1000 allowed and 900 received, a block
    // of 200 makes 1100 and none of it is written.
    if (m_received > m_allowedBytes) {
        m_overLimit = true;
        m_writeFailed = true;
        return;
    }
    if (m_file->write(data) != data.size())
        m_writeFailed = m_diskFailed = true;
}

void FtpImportDlg::onCommandFinished(int i, bool error)
{
    if (sender() != m_ftp)
        return;
    if (i != m_getCommandId || m_getCommandId < 0)
        return;
    // What the client still holds belongs to this file.
    if (m_file && m_file->isOpen()) {
        // Has to come before the result is stored: these last bytes can still break the bound or
        // fail to be written, which downloadOne checks next.
        const QByteArray rest = m_ftp->readAll();
        if (!rest.isEmpty() && !m_overLimit)
            takeData(rest);
    }
    m_getFailed = error;
    m_getCommandId = -1;
}
