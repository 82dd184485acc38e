// Downloads of the cloud file manager: checked files of the page and every
// file of the checked folders, into one local folder.
#include "UI/FileManage/cloudfilemanagerdialog.h"

#include "Common/Core/commonfunction.h"
#include "UI/Common/customwarningbox.h"

#include <QDateTime>
#include <QFileInfo>

namespace CloudDownloadNames {

// The larger of the two last positions is the last separator of either kind, and -1 for a name
// without one starts the cut at 0: "a/b\c.jpg" gives "c.jpg", while "c.jpg" stays whole.
QString localName(const QString &serverName)
{
    const int cut = qMax(serverName.lastIndexOf(QLatin1Char('/')), serverName.lastIndexOf(QLatin1Char('\\')));
    const QString name = serverName.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    return name;
}

QString freePath(const QString &folder, const QString &name)
{
    const QString plain = folder + QLatin1Char('/') + name;
    // QFileInfo::exists() follows links and is false for a link whose target is gone, so the link
    // itself is asked for too; otherwise such a name would count as free.
    if (!QFileInfo::exists(plain) && !QFileInfo(plain).isSymLink())
        return plain;
    // "IRI_1.jpg" -> "IRI_1 (2).jpg"; a name without suffix or with only a
    // leading dot keeps the whole name as its stem.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Split at the last dot: "a.tar.gz" has the stem "a.tar" and the suffix ".gz", and becomes
    // "a.tar (2).gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

qint64 partLimit(int listedKiB, const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool video = suffix == QLatin1String("mp4") || suffix == QLatin1String("irqz")
                       || suffix == QLatin1String("avi");
    const qint64 kindLimit = video ? kMaxVideoBytes : kMaxPictureBytes;
    // Widened to qint64 before the sum, so a large listed size cannot overflow int. A listing of
    // 100 KiB allows 101 * 1024 = 103424 bytes, and a negative one counts as 0 and allows 1024.
    return qMin<qint64>(kindLimit, (qint64(qMax(0, listedKiB)) + 1) * 1024);
}

} // namespace CloudDownloadNames

bool CloudFileManagerDialog::ensureLocalFolder()
{
    if (!m_localFolder.isEmpty())
        return true;
    const QString data = CommonFunction::getAppDataPath();
    const QString folder = data + QStringLiteral("/folder/")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    // Without a data path the folder would start at the file system root, so the empty case is
    // refused before anything is created. m_localFolder is set only on success: later downloads of
    // this dialog reuse it, and after a failure the next download tries again.
    if (!data.isEmpty() && CommonFunction::createDirectory(folder)) {
        m_localFolder = folder;
        return true;
    }
    auto *box = new CustomWarningBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setTextArg(QStringLiteral("CLOUD_DOWNLOAD_FOLDER_FAILED"), folder);
    box->exec();
    box->deleteLater();
    return false;
}

void CloudFileManagerDialog::downloadPart(const QString &stored, const QString &name,
                                          const QString &storageType, int listedKiB, int *tried, int *done)
{
    // Counted before the name is checked, so a part with a refused name shows up as tried but not
    // done.
    ++*tried;
    const QString local = CloudDownloadNames::localName(name);
    if (local.isEmpty())
        return;
    const QString path = CloudDownloadNames::freePath(m_localFolder, local);
    if (QivraOss::instance()->downloadFile(stored, storageType, path,
                                           CloudDownloadNames::partLimit(listedKiB, local))
        == 0)
        ++*done;
}

void CloudFileManagerDialog::downloadParts(const CloudFileInfo &file, int *tried, int *done)
{
    // A size of 0 means the file lacks that part. The counters therefore count parts, not files: a
    // file with both parts adds 2 to tried.
    if (file.irFileSize > 0)
        downloadPart(file.irFile, file.irFileName, file.storageType, file.irFileSize, tried, done);
    if (file.vlFileSize > 0)
        downloadPart(file.vlFile, file.vlFileName, file.storageType, file.vlFileSize, tried, done);
}

void CloudFileManagerDialog::showDownloadResult(int tried, int done)
{
    auto *box = new CustomWarningBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setTextArgs(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED"), tried, done);
    box->exec();
    box->deleteLater();
}

void CloudFileManagerDialog::onDownloadCloudFile()
{
    if (m_checkedFiles.isEmpty())
        return;
    // The folder is settled before the busy box opens, so the warning about a failure does not
    // compete with it.
    if (!ensureLocalFolder())
        return;
    startBusy();
    int tried = 0;
    int done = 0;
    // The checked ids belong to the page on show and m_files holds that page's records, so each id
    // is looked up there without asking the server again.
    for (qint64 id : qAsConst(m_checkedFiles)) {
        for (const CloudFileInfo &file : qAsConst(m_files)) {
            if (file.id == id) {
                downloadParts(file, &tried, &done);
                break;
            }
        }
    }
    stopBusy();
    showDownloadResult(tried, done);
}

void CloudFileManagerDialog::onDownloadCloudFolder()
{
    const QList<qint64> ids = checkedFolderIds();
    if (ids.isEmpty())
        return;
    if (!ensureLocalFolder())
        return;
    startBusy();
    int tried = 0;
    int done = 0;
    for (qint64 id : ids) {
        QList<CloudFileInfo> files;
        // A folder that cannot be listed adds nothing to either counter, and the remaining folders
        // still get their turn.
        if (QivraOss::instance()->getAllFolderFiles(id, files) != 0)
            continue;
        for (const CloudFileInfo &file : qAsConst(files))
            downloadParts(file, &tried, &done);
    }
    stopBusy();
    showDownloadResult(tried, done);
}
