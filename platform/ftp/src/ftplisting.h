// Directory listings as FTP servers send them: MLSD lines (RFC 3659) and the
// Unix "ls -l" lines most servers give for LIST.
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
// Every entry of a whole reply, in the server's order.
QList<FtpUrlInfo> parseListing(const QByteArray &text, bool mlsd, const QDate &today);

} // namespace ftplisting
