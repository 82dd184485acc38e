// libFuzzer target: arbitrary bytes as an FTP server's directory listing, read as MLSD and as
// LIST lines.
#include "ftplisting.h"

#include "fuzzsupport.h"

#include <QDir>

namespace {

bool seeds(const QString &source, const QString &seeds)
{
    bool any = false;
    for (const QString &name : QDir(source).entryList({QStringLiteral("ftp-*")}, QDir::Files))
        any = fuzz::writeSeed(seeds, name, fuzz::readBytes(source + QLatin1Char('/') + name)) || any;
    return any;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzz::input(data, size);
    const QDate today(2024, 3, 1);
    ftplisting::parseListing(text, true, today);
    ftplisting::parseListing(text, false, today);
    return 0;
}
