// libFuzzer target: arbitrary bytes as the custom palette JSON of the configuration, read as
// the program reads it; each palette's table and colour list made and an 8-bit picture
// coloured through it.
#include "Common/Palette/custompalettejson.h"
#include "Common/Palette/loadpalettedata.h"

#include "fuzzsupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace {

// Parses each input into palettes and runs them through one loader that lives as long as the
// process. The initialiser writes the seeds if asked, then sets up the application, and only then
// creates and fills the loader, which the inputs share. Each run colours a small grey picture with
// the palettes it parsed.
LoadPaletteData *palettes = nullptr;

// Keys stay in the order given, unsorted and with repeats; the last seed set uses this with first
// values 90, 10, 90.
CustomPaletteInfo ramp(std::initializer_list<sRGB> keys)
{
    CustomPaletteInfo info;
    info.palette_mode = 0;
    for (const sRGB &key : keys)
        info.info_list.append(key);
    return info;
}

// The palettes as the custom palette dialog stores them.
bool seeds(const QString &, const QString &seeds)
{
    // Mode 1 is described by an index and h, s, v values and has no key list, unlike the ramps of
    // mode 0.
    CustomPaletteInfo general;
    general.palette_mode = 1;
    general.palette_index = 2;
    general.h_value = 40;
    general.s_value = 120;
    general.v_value = 90;
    const QList<CustomPaletteInfo> sets[] = {
        {ramp({{0, 0, 0, 0}, {255, 255, 255, 255}})},
        {ramp({{0, 0, 0, 80}, {64, 120, 0, 160}, {128, 255, 64, 0}, {200, 255, 200, 0}, {255, 255, 255, 255}}),
         general},
        {ramp({{90, 10, 20, 30}, {10, 200, 100, 0}, {90, 1, 2, 3}}), general, ramp({{5, 1, 1, 1}})},
    };
    int n = 0;
    for (const QList<CustomPaletteInfo> &set : sets) {
        QJsonArray array;
        for (const CustomPaletteInfo &info : set)
            array.append(info.toJson());
        if (!fuzz::writeSeed(seeds, QStringLiteral("palettes-%1.json").arg(++n),
                             QJsonDocument(array).toJson(QJsonDocument::Compact)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    fuzz::ensureApplication();
    palettes = new LoadPaletteData;
    palettes->loadPalettes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<CustomPaletteInfo> list = customPalettesFromJson(fuzz::input(data, size));
    // 256 pixels holding 0 to 255, so every grey level is mapped once.
    std::vector<uchar> gray(16 * 16);
    for (size_t i = 0; i < gray.size(); ++i)
        gray[i] = uchar(i);
    std::vector<uchar> colour(gray.size() * 4);
    int done = 0;
    for (const CustomPaletteInfo &info : list) {
        // The first eight palettes are used and the ninth ends the loop, which bounds the time a
        // long list can take.
        if (++done > 8)
            break;
        palettes->getCustomPaletteColors(info);
        palettes->mapWithCustomPalette(colour.data(), gray.data(), 16, 16, info);
    }
    return 0;
}
