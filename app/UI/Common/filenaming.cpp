/*
 * Works out pairs and new names from path strings alone, without looking at the disk. pairOf()
 * picks the table row whose infrared prefix starts the name, and companionName(), companionPath()
 * and renamed() build on it. Only "/" counts as a separator when a path is split.
 */
#include "UI/Common/filenaming.h"

namespace FileNaming {

namespace {

// A prefix added to kPairs belongs in kRenamePrefixes too; otherwise renamed() would drop it from
// the file's new name.
struct Pair
{
    const char *infrared;
    const char *companion;
};

// Tested in this order; the first that matches decides.
const Pair kPairs[] = {{"IRI", "VIS"}, {"SRIR", "SRVI"}, {"PIR", "PVI"}};
// Kind prefixes a renamed file keeps, tested in this order.
const char *const kRenamePrefixes[] = {"IRI", "SRIR", "PIR", "VIS", "SRVI", "PVI"};

const Pair *pairOf(const QString &fileName)
{
    for (const Pair &pair : kPairs) {
        if (fileName.startsWith(QLatin1String(pair.infrared)))
            return &pair;
    }
    return nullptr;
}

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

} // namespace

QString fileNameOf(const QString &path)
{
    // Without a "/" lastIndexOf() gives -1, so mid(0) returns the whole string.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

bool isInfraredName(const QString &fileName)
{
    return pairOf(fileName) != nullptr;
}

bool isCompanionName(const QString &fileName)
{
    for (const Pair &pair : kPairs) {
        if (fileName.startsWith(QLatin1String(pair.companion)))
            return true;
    }
    return false;
}

QString companionName(const QString &fileName)
{
    const Pair *pair = pairOf(fileName);
    if (!pair)
        return QString();
    // Only the prefix is swapped: "SRIR_7.jpg" gives "SRVI_7.jpg".
    return QLatin1String(pair->companion) + fileName.mid(int(qstrlen(pair->infrared)));
}

QString companionPath(const QString &path)
{
    const QString name = companionName(fileNameOf(path));
    return name.isEmpty() ? QString() : joined(folderOf(path), name);
}

// renamed() makes no such test itself, so a typed name has to pass here first.
bool isAcceptableNewName(const QString &name)
{
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

Rename renamed(const QString &path, const QString &newName)
{
    const QString folder = folderOf(path);
    const QString name = fileNameOf(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot stays in the suffix: "a.tar.gz" keeps ".gz".
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    QString prefix;
    for (const char *candidate : kRenamePrefixes) {
        if (name.startsWith(QLatin1String(candidate))) {
            prefix = QLatin1String(candidate) + QLatin1Char('_');
            break;
        }
    }
    Rename result;
    result.path = joined(folder, prefix + newName + suffix);
    // Only an infrared file brings its companion along: "d/IRI_7.jpg" renamed to "pump" gives
    // "d/IRI_pump.jpg", and the companion goes from "d/VIS_7.jpg" to "d/VIS_pump.jpg". For a "VIS"
    // file both companion paths stay empty.
    if (const Pair *pair = pairOf(name)) {
        result.companionFrom = companionPath(path);
        result.companionTo =
            joined(folder, QLatin1String(pair->companion) + QLatin1Char('_') + newName + suffix);
    }
    return result;
}

} // namespace FileNaming
