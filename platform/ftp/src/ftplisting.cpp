#include "ftplisting.h"

#include <QList>
#include <QTime>

namespace ftplisting {

namespace {

QDateTime parseMlsdTime(const QByteArray &value)
{
    // YYYYMMDDHHMMSS[.sss], UTC
    const QByteArray whole = value.left(14);
    if (whole.size() != 14)
        return QDateTime();
    QDateTime time = QDateTime::fromString(QString::fromLatin1(whole), QStringLiteral("yyyyMMddHHmmss"));
    if (!time.isValid())
        return QDateTime();
    time.setTimeSpec(Qt::UTC);
    return time;
}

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

QByteArray stripLineEnd(QByteArray line)
{
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    return line;
}

} // namespace

bool parseMlsdLine(const QByteArray &rawLine, FtpUrlInfo *info)
{
    const QByteArray line = stripLineEnd(rawLine);
    const int space = line.indexOf(' ');
    if (space <= 0 || space + 1 >= line.size())
        return false;
    const QByteArray facts = line.left(space);
    const QByteArray name = line.mid(space + 1);
    FtpUrlInfo entry;
    entry.setRawName(name);
    bool typed = false;
    for (const QByteArray &fact : facts.split(';')) {
        if (fact.isEmpty())
            continue;
        const int equals = fact.indexOf('=');
        if (equals <= 0)
            return false;
        const QByteArray key = fact.left(equals).toLower();
        const QByteArray value = fact.mid(equals + 1);
        if (key == "type") {
            const QByteArray type = value.toLower();
            if (type == "cdir" || type == "pdir")
                return false;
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
    return true;
}

bool parseListLine(const QByteArray &rawLine, const QDate &today, FtpUrlInfo *info)
{
    const QByteArray line = stripLineEnd(rawLine);
    if (line.size() < 11)
        return false;
    const char kind = line.at(0);
    if (!QByteArray("-dlbcps").contains(kind))
        return false;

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
        if (n >= 7 && monthNumber(tokens.at(n - 3)) && isNumber(tokens.at(n - 4))
            && isNumber(tokens.at(n - 2))) {
            nameStart = pos + 1;
            break;
        }
    }
    if (nameStart <= 0 || nameStart > line.size())
        return false;
    QByteArray name = line.mid(nameStart);
    if (name.isEmpty())
        return false;
    const int n = tokens.size();
    const int month = monthNumber(tokens.at(n - 3));
    const int day = tokens.at(n - 2).toInt();
    const QByteArray timeOrYear = tokens.at(n - 1);

    FtpUrlInfo entry;
    if (kind == 'l') {
        entry.setSymLink(true);
        const int arrow = name.indexOf(" -> ");
        if (arrow > 0)
            name = name.left(arrow);
    }
    if (name == "." || name == "..")
        return false;
    entry.setRawName(name);
    entry.setDir(kind == 'd');
    entry.setFile(kind == '-');
    bool ok = false;
    const qint64 size = tokens.at(n - 4).toLongLong(&ok);
    if (ok)
        entry.setSize(size);
    QDate date;
    QTime time(0, 0);
    if (timeOrYear.contains(':')) {
        time = QTime::fromString(QString::fromLatin1(timeOrYear), QStringLiteral("H:mm"));
        date = QDate(today.year(), month, day);
        // Without a year the date lies within the last twelve months.
        if (date.isValid() && date > today.addDays(1))
            date = QDate(today.year() - 1, month, day);
    } else {
        date = QDate(timeOrYear.toInt(), month, day);
    }
    if (date.isValid())
        entry.setLastModified(QDateTime(date, time.isValid() ? time : QTime(0, 0)));
    *info = entry;
    return true;
}

QList<FtpUrlInfo> parseListing(const QByteArray &text, bool mlsd, const QDate &today)
{
    QList<FtpUrlInfo> entries;
    for (const QByteArray &line : text.split('\n')) {
        FtpUrlInfo info;
        const bool ok = mlsd ? parseMlsdLine(line, &info) : parseListLine(line, today, &info);
        if (ok)
            entries.append(info);
    }
    return entries;
}

} // namespace ftplisting
