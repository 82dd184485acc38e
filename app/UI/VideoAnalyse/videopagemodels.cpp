/*
 * Answers questions about a camera from its model name, palette family number or address, and
 * formats file sizes. Both model tests run through startsWithAny on one prefix table and differ
 * just in how many entries they look at, so the order of the table matters at its end. The palette
 * lists are ordered too, since callers find an entry by its index. Nothing here changes after it
 * is built.
 */
#include "UI/VideoAnalyse/videopagemodels.h"

#include "Common/Net/httpinterface.h"

#include <QHostAddress>

namespace {

// Prefixes in the order they are tested; several are covered by shorter ones.
const char *const NetworkStreamModels[] = {
    "KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296", "SV1296-Z",
    "KAW663", "KAW663-Z", "SV652", "SV652-Z", "KAN627", "KAN627EA", "KAN627-Z", "EL492",
    "EL492EA", "EL492-Z", "MZ8-492", "MZ8-492-Z", "KAN648", "KAN648EA", "KAN648-Z", "EL652",
    "EL652EA", "EL652-Z", "MZ9-652", "MZ9-652-Z", "KAN226", "KAN226EA", "KAN226-Z", "EL268",
    "EL268EA", "EL268-Z", "MZ5-268", "MZ5-268-Z", "KAN423", "KAN423EA", "KAN423-Z", "EL336",
    "EL336EA", "EL336-Z", "MZ7-336", "MZ7-336-Z", "KAN445", "KAN445EA", "KAN445-Z", "EL396",
    "EL396EA", "EL396-Z", "MZ7+396", "MZ7+396-Z", "QN-YR767", "KAU412", "MZ7", "MZ8",
    "MZ7+", "MZ5", "MZ9", "KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507",
    "QN-YR507-Z", "KAY627", "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z",
    "OWa268G", "OWa396G",
};
// Follows the length of the table. RangeRowModelCount cuts the last two entries by position, so
// OWa268G and OWa396G have to stay last: one prefix appended after them would bring OWa268G into
// the range-row list.
constexpr int NetworkStreamModelCount = sizeof(NetworkStreamModels) / sizeof(NetworkStreamModels[0]);
// The range-row list is the same without its last two entries.
constexpr int RangeRowModelCount = NetworkStreamModelCount - 2;

// Compares the first count entries as case-sensitive prefixes, so a name with any further suffix
// matches as well: "KAN627-X" is accepted through "KAN627", "kan627" is not.
bool startsWithAny(const QString &model, int count)
{
    for (int i = 0; i < count; ++i) {
        if (model.startsWith(QLatin1String(NetworkStreamModels[i]), Qt::CaseSensitive))
            return true;
    }
    return false;
}

// Serves the families without a case of their own, such as 0 or 11. It holds the same twelve IDs
// as family 10 in another order, so the two cannot replace each other: index 1 is LAVA_TYPE here
// and IRON_RED there.
const QStringList &defaultPalettes()
{
    static const QStringList ids{
        "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_IRON_RED",
        "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_ARCTIC_TYPE",
        "IMAGE_ANALYSE_RAINBOW_ONE", "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_TINT_TYPE",
        "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_BLUE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE"};
    return ids;
}

} // namespace

bool isNetworkStreamModel(const QString &model)
{
    return !model.isEmpty() && startsWithAny(model, NetworkStreamModelCount);
}

namespace VideoPageModels {

bool showsMeasureRangeRow(const QString &model)
{
    return !model.isEmpty() && startsWithAny(model, RangeRowModelCount);
}

// The position in the returned list is the palette index, and its meaning changes with the family:
// index 1 is IRON_RED in family 3 but BLACK_HOT in family 5. Reordering a list would therefore
// show wrong names.
QStringList paletteTextIds(int family)
{
    // Families 8, 9, 10 and 19 grow out of this list, with 8, 10, 12 and 12 entries. Indexes 0 to
    // 7 mean the same in all four, and an edit here reaches each of them.
    const QStringList family8{"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_ARCTIC_TYPE",
                              "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_ONE",
                              "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_MEDICAL_CARE"};
    const QStringList family9 = family8 + QStringList{"IMAGE_ANALYSE_TINT_TYPE", "IMAGE_ANALYSE_BLACK_HOT"};
    switch (family) {
    case 3:
        return {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_ARCTIC_TYPE",
                "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_THREE"};
    case 4:
        return {"IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_ARCTIC_TYPE",
                "IMAGE_ANALYSE_RAINBOW_THREE", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_TWO",
                "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_TINT_TYPE"};
    case 5:
        return {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_IRON_RED",
                "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_ARCTIC_TYPE"};
    case 6:
        return {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_ARCTIC_TYPE", "IMAGE_ANALYSE_MEDICAL_CARE",
                "IMAGE_ANALYSE_RAINBOW_THREE", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_IRON_RED"};
    case 7:
        return {"IMAGE_ANALYSE_RAINBOW_TWO"};
    case 8:
        return family8;
    case 9:
        return family9;
    case 10:
    case 19:
        return family9 + QStringList{"IMAGE_ANALYSE_BLUE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE"};
    case 14:
        return {"IMAGE_ANALYSE_RED_HOT", "IMAGE_ANALYSE_RAINBOW_CONTRAST", "IMAGE_ANALYSE_RAINBOW_TYPE",
                "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_BLACK_HOT",
                "IMAGE_ANALYSE_WHITE_HOT"};
    // The first twelve IDs are those of family 10 with HOT_IRON and RAINBOW_TWO exchanged at
    // indexes 3 and 4, so the list cannot be built by extending family9.
    case 15:
    case 16:
        return {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_ARCTIC_TYPE",
                "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_RAINBOW_ONE",
                "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_TINT_TYPE",
                "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_BLUE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE",
                "IMAGE_ANALYSE_GREEN_HOT", "IMAGE_ANALYSE_ICE_FIRE", "IMAGE_ANALYSE_AMBER_TYPE"};
    case 17:
        return {"IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_MEDICAL_ZERO", "IMAGE_ANALYSE_MEDICAL_ONE",
                "IMAGE_ANALYSE_MEDICAL_TWO", "IMAGE_ANALYSE_BODY_DRT", "IMAGE_ANALYSE_ARCTIC_TYPE",
                "IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_IRON_RED",
                "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_ONE",
                "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_RAINBOW_THREE", "IMAGE_ANALYSE_STEPS_TYPE",
                "IMAGE_ANALYSE_BLUE_HOT"};
    case 18:
        return {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_IRON_RED",
                "IMAGE_ANALYSE_ARCTIC_TYPE", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_ONE",
                "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_TINT_ONE"};
    default:
        return defaultPalettes();
    }
}

QString fileSizeText(qint64 bytes)
{
    // The integer division drops what is below a whole kilobyte before scaling: 1023 bytes count
    // as 0, and 1572864 bytes become 1536 / 1024, shown as "1.5MB".
    const double megabytes = static_cast<double>(bytes / 1024) / 1024.0;
    return QStringLiteral("%1MB").arg(megabytes, 0, 'f', 1, QLatin1Char(' '));
}

bool isCameraAddress(const QString &address)
{
    if (address.isEmpty() || !HttpInterface::isValidHost(address))
        return false;
    // IPv6 literals are no camera address here.
    QHostAddress literal;
    // setAddress parses literals and looks nothing up. Text that it rejects but isValidHost
    // accepted is taken as a host name, whether or not that name resolves.
    if (literal.setAddress(address))
        return literal.protocol() == QAbstractSocket::IPv4Protocol;
    return true;
}

} // namespace VideoPageModels
