/*
 * Resolves the per-user data folder and makes sure it exists. getAppDataPath joins the generic
 * data location with a folder name picked by the edition number, then has createDirectory build
 * whatever levels are absent. The edition is read again on each call, so the result depends on
 * ConfigInfo::initVersionType having run: until then the edition is 0 and the default name
 * applies.
 */
#include "Common/commonfunction.h"

#include "Common/configinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

QString CommonFunction::getAppDataPath()
{
    // The generic data location stands in for the roaming application data folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    const QString path = QDir::fromNativeSeparators(base) + QLatin1Char('/')
                         + dataFolderName(ConfigInfo::getVersionType());
    if (!createDirectory(path))
        return QString();
    return path;
}

bool CommonFunction::createDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;

    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString prefix;
    for (const QString &part : parts) {
        // For "/home/u" the parts are "", "home" and "u", so prefix grows as "/", "/home/",
        // "/home/u/". The empty first part is what keeps the path absolute.
        prefix += part + QLatin1Char('/');
        if (QFileInfo(prefix).isDir())
            continue;
        if (!QDir().mkdir(prefix))
            return false;
    }
    return QFileInfo(path).isDir();
}

QString CommonFunction::dataFolderName(int edition)
{
    switch (edition) {
    case 8:
        return QStringLiteral("SardelRXreport");
    case 9:
        return QStringLiteral("MORVEFervista");
    case 11:
        return QStringLiteral("ZaradoriDadidiru");
    case 12:
        return QStringLiteral("TavrelHeatReview3");
    case 14:
        return QStringLiteral("DORVANTHERMAL");
    case 15:
        return QStringLiteral("ELA-VHeatbridge");
    case 18:
        return QStringLiteral("Calidex");
    case 19:
        return QStringLiteral("HeatDesk");
    default:
        return QStringLiteral("Fervista");
    }
}
