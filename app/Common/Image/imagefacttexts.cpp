/*
 * Turns raw facts of an image into display texts, mostly by table lookup. The functions keep no
 * state, and the edition is an argument, so a result depends on the arguments and the shared
 * tables alone.
 */
#include "Common/Image/imagefacttexts.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/devicemodeltable.h"
#include "Common/Core/globaltables.h"

#include <QDateTime>

namespace {

// Compared case-sensitively with the start of a model name, so longer names with the same
// beginning match as well.
const char *const kLensModelPrefixes[] = {
    "KAW864", "SV1056", "KAW883", "SV1296", "KAN627",   "EL492",  "MZ8",   "KAN648",   "EL652",
    "MZ9",    "KAN226", "EL268",  "MZ5",    "KAN423",   "EL336",  "MZ7",   "KAN445",   "EL396",
    "KAW663", "SV652",  "KAY423", "YR396",  "QN-YR507", "KAY627", "YR652", "QN-YR767",
};

bool showsOnlyCamera(int edition)
{
    switch (edition) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 17:
    case 18:
    case 20:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace ImageFactTexts {

QString modelName(int edition, const QString &deviceName, bool withEdition16)
{
    const QString camera = QStringLiteral("Camera");
    if (showsOnlyCamera(edition))
        return camera;
    // A null table means that the edition has no names of its own, and the shared table decides.
    if (const QMap<QString, QString> *table = editionModelNames(edition, EditionTableRules{false, withEdition16}))
        return table->value(deviceName, camera);
    return deviceModelTable.value(deviceName, camera);
}

bool showsModelRow(int edition)
{
    return edition != 19;
}

bool hasLensInfo(const QString &model)
{
    for (const char *prefix : kLensModelPrefixes) {
        if (model.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

const char *lensTextId(int lensId)
{
    return lensNameTable.value(lensId, nullptr);
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

QString fileSizeText(qint64 bytes)
{
    // Integer division: 2047 bytes give "1KB", and fewer than 1024 give "0KB".
    return QStringLiteral("%1KB").arg(bytes / 1024);
}

QString captureTimeText(const InfraredImageInfo &info)
{
    const auto digits = [](int value, int n) { return CommonFunction::getLeadingDigits(value, n); };
    const QDateTime taken(QDate(digits(info.year, 4), digits(info.month, 2), digits(info.day, 2)),
                          QTime(digits(info.hour, 2), digits(info.minute, 2), digits(info.second, 2)));
    // A month of 0 or 13, for example, makes the date invalid and the text empty.
    if (!taken.isValid())
        return QString();
    return taken.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace ImageFactTexts
