#pragma once

#include <QLatin1String>
#include <QString>

// File names as the user's files have them: endings and name filters match without regard
// to case ("IR_0001.JPG" is a ".jpg" picture); names themselves are kept as they are.
namespace FileNames {

// name (a file name, path or URL's file name) ends in "." + suffix ("jpg"), letters in any case.
bool hasSuffix(const QString &name, QLatin1String suffix);

// name without its trailing ending (".mp4"), matched in any case; name itself otherwise.
QString withoutEnding(const QString &name, QLatin1String ending);

} // namespace FileNames
