#pragma once

#include <QString>
#include <QStringList>

// Temporary files that a save leaves behind when the program is killed in the middle of it:
// the names of QSaveFile and QTemporaryFile ("<name>.XXXXXX", ".export-XXXXXX.db", ...),
// recordings under "<name>.part<pid>-<n>" and downloads and snapshots under "<name>.part".
// Only these names are touched, and only in the program's own folders.
namespace LeftoverFiles {

// True when a file name is one of the temporary names of the program's saves.
bool isLeftoverName(const QString &fileName);

// Removes the leftovers in a folder and in its subfolders down to `depth` more levels
// (symbolic links are not followed). A recording whose writer still runs, and a complete
// recording that could not take its name, stay. Returns the paths removed.
QStringList removeIn(const QString &folder, int depth);

// At start-up: the data folder and two levels of subfolders; each removal is logged.
QStringList removeAtStart();

} // namespace LeftoverFiles
