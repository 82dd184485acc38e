/*
 * Turns the text of a directory listing into FtpUrlInfo entries. Three line readers, for MLSD,
 * Unix and MS-DOS lines, each classify a line as an entry, as something to skip or as unreadable,
 * and fill the caller's entry only in the first case. parseListing() splits a reply, picks the
 * reader and gives up the whole result at the first unreadable line, so a caller does not mistake
 * a partly understood folder for a complete one. The single-line functions fold "skip" and
 * "unreadable" into false.
 */
#include "ftplisting.h"

#include <QList>
#include <QTime>

namespace ftplisting {

namespace {

// Fractions of a second are cut off: "20240310090000.123" gives 2024-03-10 09:00:00 UTC. A short
// or impossible value gives an invalid QDateTime, and the entry is kept without a usable time.
QDateTime parseMlsdTime(const QByteArray &value)
{
    // YYYYMMDDHHMMSS[.sss], UTC
    const QByteArray whole = value.left(14);
    if (whole.size() != 14)
        return QDateTime();
    QDateTime time = QDateTime::fromString(QString::fromLatin1(whole), QStringLiteral("yyyyMMddHHmmss"));
    if (!time.isValid())
        return QDateTime();
    // fromString() yields a local time; this relabels the same clock reading as UTC without
    // shifting it.
    time.setTimeSpec(Qt::UTC);
    return time;
}

// 1 to 12, or 0 for a token that is no month, so the result also serves as a condition. Case does
// not matter.
int monthNumber(const QByteArray &token)
{
    static const char *const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QByteArray lower = token.toLower();
    for (int i = 0; i < 12; ++i) {
        if (lower == names[i])
            return i + 1;
    }
    return 0;
}

bool isNumber(const QByteArray &token)
{
    if (token.isEmpty())
        return false;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Needed even after parseListing() has split at '\n', since the '\r' of a CRLF ending stays on the
// line. Spaces are kept, as they may belong to a name.
QByteArray stripLineEnd(QByteArray line)
{
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    return line;
}

// The difference between Skip and Bad matters to parseListing(): Skip passes over one line, Bad
// discards the whole listing.
enum class LineKind { Entry, Skip, Bad };

LineKind mlsdLine(const QByteArray &rawLine, FtpUrlInfo *info)
{
    const QByteArray line = stripLineEnd(rawLine);
    if (line.trimmed().isEmpty())
        return LineKind::Skip;
    // The first space ends the facts, and what follows is the name, inner spaces included:
    // "type=dir;size=0; my docs" names "my docs".
    const int space = line.indexOf(' ');
    if (space <= 0 || space + 1 >= line.size())
        return LineKind::Bad;
    const QByteArray facts = line.left(space);
    const QByteArray name = line.mid(space + 1);
    FtpUrlInfo entry;
    entry.setRawName(name);
    bool typed = false;
    for (const QByteArray &fact : facts.split(';')) {
        // The facts end with ';', so split() gives an empty last piece.
        if (fact.isEmpty())
            continue;
        // Only the first '=' separates key and value, so "type=OS.unix=slink:/data" keeps
        // "OS.unix=slink:/data" as its value for the link test below.
        const int equals = fact.indexOf('=');
        if (equals <= 0)
            return LineKind::Bad;
        const QByteArray key = fact.left(equals).toLower();
        const QByteArray value = fact.mid(equals + 1);
        if (key == "type") {
            const QByteArray type = value.toLower();
            if (type == "cdir" || type == "pdir")
                return LineKind::Skip;
            typed = true;
            if (type == "dir") {
                entry.setDir(true);
            } else if (type == "file") {
                entry.setFile(true);
            } else if (type.startsWith("os.unix=slink") || type.startsWith("os.unix=symlink")) {
                entry.setSymLink(true);
            } else {
                entry.setFile(true);
            }
        } else if (key == "size") {
            // A size that is no number or is negative is ignored and the entry keeps -1, its mark
            // for an unknown size.
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            if (ok && size >= 0)
                entry.setSize(size);
        } else if (key == "modify") {
            entry.setLastModified(parseMlsdTime(value));
        }
    }
    if (!typed)
        entry.setFile(true);
    *info = entry;
    return LineKind::Entry;
}

LineKind unixLine(const QByteArray &rawLine, const QDate &today, FtpUrlInfo *info)
{
    const QByteArray line = stripLineEnd(rawLine);
    if (line.trimmed().isEmpty() || line.startsWith("total "))
        return LineKind::Skip;
    // Checked before the first character is read; a blank line has already been skipped.
    if (line.size() < 11)
        return LineKind::Bad;
    const char kind = line.at(0);
    if (!QByteArray("-dlbcps").contains(kind))
        return LineKind::Bad;

    // Tokens with their end positions, up to the time-or-year token.
    QList<QByteArray> tokens;
    QList<int> ends;
    int pos = 0;
    int nameStart = -1;
    while (pos < line.size()) {
        while (pos < line.size() && (line.at(pos) == ' ' || line.at(pos) == '\t'))
            ++pos;
        if (pos >= line.size())
            break;
        const int start = pos;
        while (pos < line.size() && line.at(pos) != ' ' && line.at(pos) != '\t')
            ++pos;
        tokens.append(line.mid(start, pos - start));
        ends.append(pos);
        // perms links owner [group] size month day time: the month follows a number.
        const int n = tokens.size();
        // Counting back from the newest token makes the group column optional. For "drwxr-xr-x 2
        // ftp ftp 4096 Mar 10 09:00 my docs" the test holds at n = 8: size 4096 at n - 4, month at
        // n - 3, day at n - 2, time at n - 1. Without the group it holds at n = 7.
        if (n >= 7 && monthNumber(tokens.at(n - 3)) && isNumber(tokens.at(n - 4))
            && isNumber(tokens.at(n - 2))) {
            // Only one separator is skipped, so further leading spaces stay part of the name.
            nameStart = pos + 1;
            break;
        }
    }
    // -1 means that the date pattern was not found. A line that ends right after its time gives
    // size + 1, which must not reach mid().
    if (nameStart <= 0 || nameStart > line.size())
        return LineKind::Bad;
    QByteArray name = line.mid(nameStart);
    if (name.isEmpty())
        return LineKind::Bad;
    const int n = tokens.size();
    const int month = monthNumber(tokens.at(n - 3));
    const int day = tokens.at(n - 2).toInt();
    const QByteArray timeOrYear = tokens.at(n - 1);

    FtpUrlInfo entry;
    if (kind == 'l') {
        entry.setSymLink(true);
        // "latest -> v2" becomes "latest"; the link's target is not kept. An arrow at the very
        // start is left in place, so the name does not become empty.
        const int arrow = name.indexOf(" -> ");
        if (arrow > 0)
            name = name.left(arrow);
    }
    if (name == "." || name == "..")
        return LineKind::Skip;
    entry.setRawName(name);
    entry.setDir(kind == 'd');
    entry.setFile(kind == '-');
    bool ok = false;
    const qint64 size = tokens.at(n - 4).toLongLong(&ok);
    if (ok)
        entry.setSize(size);
    QDate date;
    QTime time(0, 0);
    // A colon means a time in place of the year. With today at 2024-03-01, "Dec 24 10:00" would
    // lie in the future and becomes 2023-12-24, while "Mar 2" stays in 2024: one day ahead is
    // allowed.
    if (timeOrYear.contains(':')) {
        time = QTime::fromString(QString::fromLatin1(timeOrYear), QStringLiteral("H:mm"));
        date = QDate(today.year(), month, day);
        // Without a year the date lies within the last twelve months.
        if (date.isValid() && date > today.addDays(1))
            date = QDate(today.year() - 1, month, day);
    } else {
        date = QDate(timeOrYear.toInt(), month, day);
    }
    // An impossible date costs only the time stamp, not the entry.
    if (date.isValid())
        entry.setLastModified(QDateTime(date, time.isValid() ? time : QTime(0, 0)));
    *info = entry;
    return LineKind::Entry;
}

// "MM-DD-YY  HH:MMAM  <DIR>|size  name" (IIS and other MS-DOS style servers); four-digit
// years and 24-hour times without AM/PM occur as well.
LineKind dosLine(const QByteArray &rawLine, FtpUrlInfo *info)
{
    const QByteArray line = stripLineEnd(rawLine);
    if (line.trimmed().isEmpty())
        return LineKind::Skip;
    int pos = 0;
    // Moves the shared pos forward, so the calls must follow the column order: date, time, then
    // size or <DIR>.
    const auto nextToken = [&]() {
        while (pos < line.size() && line.at(pos) == ' ')
            ++pos;
        const int start = pos;
        while (pos < line.size() && line.at(pos) != ' ')
            ++pos;
        return line.mid(start, pos - start);
    };
    const QList<QByteArray> dateParts = nextToken().split('-');
    if (dateParts.size() != 3 || !isNumber(dateParts.at(0)) || !isNumber(dateParts.at(1))
        || !isNumber(dateParts.at(2)))
        return LineKind::Bad;
    // Two digits are placed between 1970 and 2069: 24 gives 2024, 69 gives 2069 and 70 gives 1970.
    int year = dateParts.at(2).toInt();
    if (dateParts.at(2).size() == 2)
        year += year < 70 ? 2000 : 1900;
    else if (dateParts.at(2).size() != 4)
        return LineKind::Bad;
    const QDate date(year, dateParts.at(0).toInt(), dateParts.at(1).toInt());
    QByteArray timeToken = nextToken().toUpper();
    int hourShift = -1; // -1: 24-hour clock
    if (timeToken.endsWith("AM") || timeToken.endsWith("PM")) {
        hourShift = timeToken.endsWith("PM") ? 12 : 0;
        timeToken.chop(2);
    }
    const QList<QByteArray> timeParts = timeToken.split(':');
    if (!date.isValid() || timeParts.size() != 2 || !isNumber(timeParts.at(0)) || !isNumber(timeParts.at(1)))
        return LineKind::Bad;
    int hour = timeParts.at(0).toInt();
    if (hourShift >= 0) {
        if (hour < 1 || hour > 12)
            return LineKind::Bad;
        // 12 counts as 0 before the shift: 12AM gives 0, 12PM gives 12 and 1PM gives 13.
        hour = hour % 12 + hourShift;
    }
    const QTime time(hour, timeParts.at(1).toInt());
    if (!time.isValid())
        return LineKind::Bad;
    const QByteArray sizeOrDir = nextToken();
    FtpUrlInfo entry;
    if (sizeOrDir.toUpper() == "<DIR>") {
        entry.setDir(true);
    } else {
        QByteArray digits = sizeOrDir;
        // Sizes may carry thousands separators: "1,234,567" is read as 1234567.
        digits.replace(',', "");
        if (!isNumber(digits))
            return LineKind::Bad;
        entry.setFile(true);
        entry.setSize(digits.toLongLong());
    }
    // Unlike the Unix reader this skips all the padding, so a name here cannot begin with a space.
    while (pos < line.size() && line.at(pos) == ' ')
        ++pos;
    const QByteArray name = line.mid(pos);
    if (name.isEmpty())
        return LineKind::Bad;
    if (name == "." || name == "..")
        return LineKind::Skip;
    entry.setRawName(name);
    entry.setLastModified(QDateTime(date, time));
    *info = entry;
    return LineKind::Entry;
}

} // namespace

bool parseMlsdLine(const QByteArray &line, FtpUrlInfo *info)
{
    return mlsdLine(line, info) == LineKind::Entry;
}

bool parseListLine(const QByteArray &line, const QDate &today, FtpUrlInfo *info)
{
    return unixLine(line, today, info) == LineKind::Entry;
}

bool parseDosLine(const QByteArray &line, FtpUrlInfo *info)
{
    return dosLine(line, info) == LineKind::Entry;
}

Listing parseListing(const QByteArray &text, bool mlsd, const QDate &today)
{
    Listing listing;
    for (const QByteArray &line : text.split('\n')) {
        FtpUrlInfo info;
        LineKind kind;
        if (mlsd) {
            kind = mlsdLine(line, &info);
        } else {
            // The style is chosen line by line. An MS-DOS line starts with a digit, which is no
            // Unix kind character, so it comes back as Bad and gets its second chance below.
            kind = unixLine(line, today, &info);
            if (kind == LineKind::Bad)
                kind = dosLine(line, &info);
        }
        if (kind == LineKind::Entry) {
            listing.entries.append(info);
        } else if (kind == LineKind::Bad) {
            // Entries read so far are dropped too: badLine and entries are not filled together.
            listing.entries.clear();
            listing.badLine = stripLineEnd(line);
            return listing;
        }
    }
    return listing;
}

} // namespace ftplisting
