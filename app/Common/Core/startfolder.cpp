#include "Common/Core/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace StartFolder {

QString withSuffix(const QString &path, const QString &filter)
{
    if (path.isEmpty())
        return path;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    // Of "A (*.png);;B (*.csv)" only the first filter counts; a selected filter is one.
    const QString first = filter.section(QStringLiteral(";;"), 0, 0);
    QStringList suffixes;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(first); it.hasNext();)
        suffixes.append(it.next().captured(1));
    if (suffixes.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix();
    for (const QString &s : qAsConst(suffixes)) {
        if (suffix.compare(s, Qt::CaseInsensitive) == 0)
            return path;
    }
    return path + QLatin1Char('.') + suffixes.first();
}

QString userFolder(Kind kind)
{
    QStandardPaths::StandardLocation location = QStandardPaths::DocumentsLocation;
    if (kind == Pictures)
        location = QStandardPaths::PicturesLocation;
    else if (kind == Videos)
        location = QStandardPaths::MoviesLocation;
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QDir::homePath();
    return folder;
}

QString choose(Kind kind, const QString &remembered)
{
    return remembered.isEmpty() ? userFolder(kind) : remembered;
}

} // namespace StartFolder
