// Directory listings as FTP servers send them: MLSD lines (RFC 3659), and for
// LIST the Unix "ls -l" lines most servers give or the MS-DOS lines of IIS-style
// servers.
#pragma once

#include "qftp.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace ftplisting {

// One MLSD line; false for lines that name no entry (the current and parent
// folder, malformed lines).
bool parseMlsdLine(const QByteArray &line, FtpUrlInfo *info);
// One LIST line; "today" places dates given without a year. False for
// "total" lines, "." and "..", and lines of other formats.
bool parseListLine(const QByteArray &line, const QDate &today, FtpUrlInfo *info);
// One MS-DOS style LIST line ("03-10-24  09:00AM  <DIR>  name"); false for "."
// and "..", and lines of other formats.
bool parseDosLine(const QByteArray &line, FtpUrlInfo *info);

struct Listing
{
    QList<FtpUrlInfo> entries; // in the server's order
    QByteArray badLine; // the first line in no known style; then entries is empty
    bool ok() const { return badLine.isEmpty(); }
};
// A whole reply. Empty lines, "total" lines, "." and ".." are no entries; any other
// line that no style reads makes the whole listing unreadable.
Listing parseListing(const QByteArray &text, bool mlsd, const QDate &today);

} // namespace ftplisting
