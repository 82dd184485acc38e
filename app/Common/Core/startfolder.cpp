/*
 * Picks the folder where a file dialog opens and completes the name that comes back. choose()
 * prefers the remembered folder without checking that it still exists; withSuffix() compares the
 * name with the suffixes suffixesOf() reads from the filter text.
 */
#include "Common/Core/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace StartFolder {

namespace {

// "PNG (*.png);;CSV (*.csv)" gives png and csv in that order; "*.*" gives nothing.
QStringList suffixesOf(const QString &filters)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList suffixes;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(filters); it.hasNext();)
        suffixes.append(it.next().captured(1));
    return suffixes;
}

} // namespace

QString withSuffix(const QString &path, const QString &filters, const QString &selected)
{
    if (path.isEmpty())
        return path;
    // Only the part after the last dot counts: "report.v2" with the filter "(*.jpg)" becomes
    // "report.v2.jpg".
    const QString suffix = QFileInfo(path).suffix();
    for (const QString &s : suffixesOf(filters)) {
        if (suffix.compare(s, Qt::CaseInsensitive) == 0)
            return path;
    }
    QStringList wanted = suffixesOf(selected);
    if (wanted.isEmpty())
        wanted = suffixesOf(filters);
    // Without a suffix in either filter text the name stays as typed.
    return wanted.isEmpty() ? path : path + QLatin1Char('.') + wanted.first();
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
