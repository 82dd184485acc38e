// Camera model lookups.

#include "Common/Core/commonfunction.h"

#include "Common/Core/devicemodeltable.h"

#include <QDebug>

namespace {

bool startsWithAny(const QString &name, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool equalsAny(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

} // namespace

// The first matching test wins, so exact names must stand before the prefixes that would also take
// them. HU132NH gives 9 here, but would give 0 if the HU132 prefix were tested first; VX652NH and
// WN652NH depend on the order in the same way. Matching is case-sensitive.
int CommonFunction::getProductModelType(const QString &name)
{
    // A name listed in the table is replaced by its table value; any other name is tested as it
    // stands.
    const QString model = deviceModelTable.value(name, name);

    if (model == QLatin1String("HU132NH"))
        return 9;
    if (equalsAny(model, {"VX652NH", "VX652AS"}))
        return 10;
    if (model == QLatin1String("WN652NH"))
        return 11;
    if (model == QLatin1String("RX04") || model.startsWith(QLatin1String("RX05")))
        return 12;
    if (model.startsWith(QLatin1String("SVP-")))
        return 13;
    if (equalsAny(model, {"BQ412", "BQ652", "BQ1056"}))
        return 20;
    if (startsWithAny(model, {"HU132", "HU268"}) || equalsAny(model, {"KAO226", "KAO243"}))
        return 0;
    if (startsWithAny(model, {"KA132V", "KA268V", "KAI226", "KAI243"}))
        return 1;
    if (startsWithAny(model, {"JO172V", "JO268V", "JO336V"}))
        return 2;
    if (startsWithAny(model, {"WN206", "WN396", "WN652"}))
        return 3;
    if (startsWithAny(model, {"VX412", "VX652", "KAE412", "FTA412", "KAE616", "KAE627", "KAE818",
                              "VX1056"}))
        return 4;
    if (startsWithAny(model, {"KAW663", "SV652", "KAW864", "SV1056", "KAW883", "SV1296"}))
        return 5;
    if (startsWithAny(model, {"KAN226", "KAN423", "KAN445", "KAN627", "KAN648", "EL268", "EL336",
                              "EL396", "EL492", "EL652", "MZ5", "MZ7", "MZ8", "MZ9"}))
        return 6;
    if (startsWithAny(model, {"KAU412", "LU336"}))
        return 7;
    if (startsWithAny(model, {"KAY423", "YR396", "QN-YR507", "KAY627", "YR652", "QN-YR767"}))
        return 8;

    // An unknown name is logged and gets 5, the same number as the KAW663 group, so the result
    // alone does not tell the caller that the lookup failed.
    qDebug().noquote() << "CommonFunction::getProductModelType"
                       << QStringLiteral("not find model type of %1").arg(model);
    return 5;
}

int CommonFunction::getParamEditMask(int productModelType)
{
    // Indexed by the numbers getProductModelType() returns, so the order is fixed: type 1 gives 9,
    // type 4 gives 5. The bound check below must change with the table's length.
    static const int masks[] = {10, 9, 10, 10, 5, 0, 0, 0, 8, 10, 5,
                                10, 10, 10, 10, 10, 4, 10, 10, 4, 10};
    if (productModelType < 0 || productModelType > 20)
        return 0;
    return masks[productModelType];
}

bool CommonFunction::isModuleProduct(const QString &model)
{
    // Compares whole names and skips the device table, so a longer name that merely starts with
    // FTA412 does not match.
    return equalsAny(model, {"FTA412", "UBRI445", "UBRI648"});
}
