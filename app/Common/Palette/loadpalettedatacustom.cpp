// The user's custom palettes.

#include "Common/Core/configinfo.h"
#include "Common/Palette/custompalettejson.h"
#include "Common/Palette/loadpalettedata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstring>
#include <vector>

QList<CustomPaletteInfo> LoadPaletteData::loadCustomPalettes()
{
    const QString text = ConfigInfo::instance()->getPaletteJson();
    if (text.isEmpty())
        return {};
    return customPalettesFromJson(text.toLocal8Bit());
}

QList<CustomPaletteInfo> customPalettesFromJson(const QByteArray &json)
{
    QList<CustomPaletteInfo> list;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return list;
    // Valid JSON whose top level is not an array gives an empty array here, and so no palettes.
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        CustomPaletteInfo info;
        // An element that is not an object reads as an empty one and is still appended, so list
        // positions match array positions.
        info.fromJson(value.toObject());
        list.append(info);
    }
    return list;
}

const char *LoadPaletteData::getCustomPaletteName(int n)
{
    static const char *const names[5] = {
        "IMAGE_ANALYSE_CUSTOM_PALETTE_ONE",   "IMAGE_ANALYSE_CUSTOM_PALETTE_TWO",
        "IMAGE_ANALYSE_CUSTOM_PALETTE_THREE", "IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR",
        "IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE",
    };
    // The list of loaded palettes is not limited to five, so a sixth one has no name.
    if (n < 0 || n >= 5)
        return nullptr;
    return names[n];
}

bool LoadPaletteData::customTable(const CustomPaletteInfo &info, Table &table) const
{
    if (info.palette_mode == 0) {
        // The caller's table is uninitialised, and the ramp does not write entries outside its key
        // colours. With fewer than two keys the table stays all zero and still counts as a
        // success.
        table.fill(0);
        // A copy, because interpolatePalette sorts the keys in place and info is const.
        std::vector<sRGB> keys(info.info_list.begin(), info.info_list.end());
        interpolatePalette(table.data(), keys.data(), int(keys.size()));
        return true;
    }
    const uchar *general = findPalette(GeneralFamily, info.palette_index);
    if (!general)
        return false;
    std::memcpy(table.data(), general, TableSize);
    // The three values are percentages, so a v_value missing from the record reads as 0 and turns
    // every entry black.
    adjustHsv(table.data(), info.h_value, info.s_value, info.v_value, 256, 1);
    return true;
}

QList<PaletteColor> LoadPaletteData::getCustomPaletteColors(const CustomPaletteInfo &info) const
{
    QList<PaletteColor> colors;
    Table table;
    // An empty list means the general palette was not found; otherwise there are 256 colours.
    if (!customTable(info, table))
        return colors;
    colors.reserve(256);
    for (int n = 0; n < 256; ++n) {
        const uchar *e = table.data() + n * 4;
        colors.append(PaletteColor{e[2], e[1], e[0], e[3]});
    }
    return colors;
}

void LoadPaletteData::mapWithCustomPalette(uchar *dst, const uchar *src, int width, int height,
                                           const CustomPaletteInfo &info) const
{
    // Tested before the table is built, so that an empty request costs no work.
    if (!dst || !src || width <= 0 || height <= 0)
        return;
    Table table;
    if (!customTable(info, table))
        return;
    mapPixels(dst, src, width, height, table.data());
}
