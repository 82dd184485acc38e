#include "Common/Core/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace StartFolder {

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
