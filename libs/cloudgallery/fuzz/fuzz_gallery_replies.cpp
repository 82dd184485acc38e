// libFuzzer target: arbitrary bytes as the body of a gallery server's reply, through what
// QivraOss reads of it: the JSON document, the success test, the token, the device and
// analysis-file rows, and the joined list when every page answers with these bytes.
#include "gallerylists.h"
#include "jsonvalues.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

bool seeds(const QString &source, const QString &seeds)
{
    bool any = false;
    for (const QString &name : QDir(source).entryList({QStringLiteral("gallery-*")}, QDir::Files))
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
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::input(data, size), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return 0;
    const QJsonObject reply = document.object();
    CloudGallery::isSuccess(reply);
    CloudGallery::utf8Text(reply.value(QStringLiteral("token")));

    QVector<DEVICE_INFO> devices;
    CloudGallery::readDeviceRows(reply, devices);
    QVector<ANALYSE_INFO> files;
    CloudGallery::readAnalyseRows(reply, files);

    // Every page the same reply: the list ends at the second page or earlier.
    QVector<DEVICE_INFO> joined;
    CloudGallery::joinPages<DEVICE_INFO>(
        [&reply](int, int, QVector<DEVICE_INFO> &page) { return CloudGallery::readDeviceRows(reply, page) ? 0 : -1; },
        joined);
    return 0;
}
