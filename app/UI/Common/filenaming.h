#pragma once

#include <QString>

// Names of the files that belong together: infrared images and their
// visible-light companions are paired by the start of the file name, tested
// case-sensitively in the order "IRI", "SRIR", "PIR"; the companion has the
// same name with that start replaced by "VIS", "SRVI" or "PVI" and lies in the
// same folder.
namespace FileNaming {

// The file name part of a path (after the last "/").
QString fileNameOf(const QString &path);
// The folder part of a path (before the last "/"); empty when there is none.
QString folderOf(const QString &path);

// True when the file name starts with an infrared prefix.
bool isInfraredName(const QString &fileName);
// True when the file name starts with a companion prefix ("VIS", "SRVI", "PVI").
bool isCompanionName(const QString &fileName);
// The companion's file name of an infrared file name; empty when it has none.
QString companionName(const QString &fileName);
// The companion's path of an infrared image's path; empty when it has none.
QString companionPath(const QString &path);

// A name the user typed for a rename: no "/", "\", "..", control characters
// and no leading dot. The empty name passes (it means: rename nothing).
bool isAcceptableNewName(const QString &name);

// The names a rename to newName gives, by the file's kind prefix ("IRI",
// "SRIR", "PIR", "VIS", "SRVI", "PVI", tested in this order): prefix, "_",
// newName, "." and the text after the file name's last "." (no "." when the
// name has none); without a prefix just newName and the suffix.
struct Rename
{
    QString path; // the file's new path
    QString companionFrom; // the companion's path now; empty for no companion
    QString companionTo; // the companion's new path
};
Rename renamed(const QString &path, const QString &newName);

} // namespace FileNaming
