#pragma once

#include <QString>

// The folder a file dialog starts in. Where a dialog would start in the application folder,
// it starts in the user's own folder for the kind of file it saves: an installed program's
// folder is not the user's to write, and holds none of the user's files. A folder the user
// chose before, which the dialog remembers, always wins.
namespace StartFolder {

enum Kind { Pictures, Videos, Documents };

// The user's folder for that kind (XDG pictures, videos, documents); the home folder when
// that folder is not set or does not exist.
QString userFolder(Kind kind);

// remembered when it is not empty, else userFolder(kind).
QString choose(Kind kind, const QString &remembered = QString());

} // namespace StartFolder
