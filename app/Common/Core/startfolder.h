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

// A name chosen in a save dialog with a suffix of the dialog's filters ("(*.jpg)",
// "PNG (*.png);;CSV (*.csv)"): kept when its suffix is one of theirs (in any case), else given
// the first suffix of the selected filter (of the first filter when none is given). The program
// opens its files by their suffixes, and Qt's own dialog adds none. An empty path stays empty.
QString withSuffix(const QString &path, const QString &filters, const QString &selected = QString());

} // namespace StartFolder
