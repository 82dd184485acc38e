// Data folder, files, version, ids and small functions.

#include "Common/Core/commonfunction.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QStringList>

#include <atomic>

#ifndef FERVISTA_FILE_VERSION
#error "FERVISTA_FILE_VERSION must be set by the build"
#endif

QString CommonFunction::getAppDataPath()
{
    // The generic data location stands in for the roaming application data folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without this check an empty base would turn into a folder directly under the root.
    if (base.isEmpty())
        return QString();
    // createDirectory splits at "/" only, so native separators are converted first.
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

    // Keeping empty parts preserves the root: "/home/a" gives the prefixes "/", "/home/" and
    // "/home/a/". Dropping them would make an absolute path relative.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString prefix;
    for (const QString &part : parts) {
        prefix += part + QLatin1Char('/');
        if (QFileInfo(prefix).isDir())
            continue;
        // mkdir creates one level, so its parent must exist by now. Levels made before a failure
        // are left in place.
        if (!QDir().mkdir(prefix))
            return false;
    }
    return QFileInfo(path).isDir();
}

// The name is part of the path on disk: changing one makes that edition look in a new folder and
// leaves its existing data behind.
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

QDateTime CommonFunction::getFileLastModified(const QString &path)
{
    if (path.isEmpty())
        return QDateTime();
    const QFileInfo info(path);
    if (!info.exists())
        return QDateTime();
    return info.lastModified();
}

// A file that does not exist and an empty file both give 0.
qint64 CommonFunction::getFileSize(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    return info.size();
}

QString CommonFunction::getFileVersion()
{
    // The version resource is compiled in; the edition code follows an underscore.
    static const QString version = QStringLiteral(FERVISTA_FILE_VERSION) + QLatin1Char('_')
                                   + ConfigInfo::editionCode(ConfigInfo::buildVersionType());
    return version;
}

qint64 CommonFunction::generateId()
{
    // The counter is atomic, so threads never share an id, but it starts again with each process;
    // ids are unique only within one run.
    static std::atomic<qint64> counter{0};
    return counter.fetch_add(1) + 1;
}

bool CommonFunction::getFitScale(int width, int height, int areaWidth, int areaHeight,
                                 float &scale)
{
    if (width < 1 || height < 1 || areaWidth < 1 || areaHeight < 1)
        return false;
    // 1280 x 1024 in an area of 700 x 520 fails the full size but fits 640 x 512, giving 0.5. The
    // last step, 0.25, is taken without a further fit test. On a false return scale is left as it
    // was.
    if (areaWidth >= width && areaHeight >= height)
        scale = 1.0f;
    else if (areaWidth >= width / 2 && areaHeight >= height / 2)
        scale = 0.5f;
    else
        scale = 0.25f;
    return true;
}

QString CommonFunction::getElidedText(const QFont &font, const QString &text, int width)
{
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    // When elision leaves nothing, the whole text is returned, so the result can be wider than
    // width.
    return elided.isEmpty() ? text : elided;
}

int CommonFunction::getLanguageIndex(const QString &name)
{
    const QMap<int, QString> &table =
        ConfigInfo::getVersionType() == ConfigInfo::SardelEdition ? languageTableEdition8 : languageTable;
    // QMap runs in ascending key order, so a name listed twice gives its lowest key. The match is
    // exact and case-sensitive, and an unknown name gives 0.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}
