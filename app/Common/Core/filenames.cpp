/*
 * Tests and strips the endings of file names; a suffix is passed without its dot, an ending with
 * it.
 */
#include "Common/Core/filenames.h"

namespace FileNames {

bool hasSuffix(const QString &name, QLatin1String suffix)
{
    if (suffix.size() == 0 || name.size() <= suffix.size())
        return false;
    // For "a.jpg" and "jpg" the dot must be at 5 - 3 - 1 = 1.
    const int dot = name.size() - suffix.size() - 1;
    return name.at(dot) == QLatin1Char('.') && name.endsWith(suffix, Qt::CaseInsensitive);
}

QString withoutEnding(const QString &name, QLatin1String ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive) ? name.left(name.size() - ending.size()) : name;
}

} // namespace FileNames
