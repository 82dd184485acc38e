/*
 * Supplies the palette dialogs with resource paths, icon names and palette images. The path
 * functions without an edition argument ask ConfigInfo for the running one and pass it on. Images
 * come from two sources: colour stops go to the shared gradient routine, while built-in palettes
 * are read from LoadPaletteData as colour bars, which colorBarPicture turns on their side. A
 * palette that is not found gives a null image, so callers should test for that.
 */
#include "UI/Palette/palettepictures.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Palette/loadpalettedata.h"

#include <QImage>
#include <QMetaType>

#include <array>
#include <cstring>
#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerPalettePictures()
{
    Q_INIT_RESOURCE(palettepictures);
    // Queued connections and invocations by name find the types of their arguments under these
    // strings, so they must match the spelling in the signal signatures.
    qRegisterMetaType<sRGB>("sRGB");
    qRegisterMetaType<QList<sRGB>>("QList<sRGB>");
}

void initPaletteWidgets()
{
    // call_once also makes a second thread wait until the first has finished registering.
    static std::once_flag once;
    std::call_once(once, registerPalettePictures);
}

QString palettePicturePath(const char *name, int edition)
{
    const QString folder = edition == ConfigInfo::SardelEdition ? QStringLiteral(":/image_sardel/analyse/")
                                                                : QStringLiteral(":/image/analyse/");
    return folder + QLatin1String(name);
}

QString palettePicturePath(const char *name)
{
    return palettePicturePath(name, ConfigInfo::getVersionType());
}

QString paletteIconName(int number)
{
    // Files 07 and 08 carry a blank before the second underscore.
    static const char *const names[PaletteIconCount] = {
        "tool_palette_00_WhiteHot.png", "tool_palette_01_BlackHot.png",
        "tool_palette_02_IronRed.png", "tool_palette_03_Fulgurite.png",
        "tool_palette_04_HotIron.png", "tool_palette_05_Medical.png",
        "tool_palette_06_Medical0.png", "tool_palette_07 _Medical1.png",
        "tool_palette_08 _Medical2.png", "tool_palette_09_Arctic.png",
        "tool_palette_10_BodyDRT.png", "tool_palette_11_RainBow1.png",
        "tool_palette_12_RainBow2.png", "tool_palette_13_RainBow3.png",
        "tool_palette_14_Tint1.png", "tool_palette_15_Tint2.png",
        "tool_palette_16_Tint3.png", "tool_palette_17_IceFire.png",
        "tool_palette_18_ReverseIceFire.png", "tool_palette_19_Steps.png",
        "tool_palette_20_Sepia.png", "tool_palette_21_GreenHot.png",
        "tool_palette_22_BlueHot.png", "tool_palette_23_Winter.png",
        "tool_palette_24_HighLight.png", "tool_palette_25_Amber.png",
    };
    if (number < 0 || number >= PaletteIconCount)
        return QString();
    return QLatin1String(names[number]);
}

QString paletteIconPath(int number, int edition)
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the call.
    return palettePicturePath(paletteIconName(number).toLatin1().constData(), edition);
}

QString paletteIconPath(int number)
{
    return paletteIconPath(number, ConfigInfo::getVersionType());
}

bool colorStopsValid(const QList<sRGB> &stops, int count)
{
    const int n = stops.size();
    if (n < 2 || n > 5 || (count > 0 && n != count))
        return false;
    // first() and last() need a list that is not empty, which the size check above ensures.
    if (stops.first().index != 0 || stops.last().index != 255)
        return false;
    for (int i = 1; i < n; ++i) {
        // Unsorted and duplicate stops fail here as well, as their difference is negative or zero.
        // Stops at 0, 11 and 255 pass; 0, 10 and 255 do not.
        if (int(stops.at(i).index) - int(stops.at(i - 1).index) < 11)
            return false;
    }
    return true;
}

QImage colorStopPicture(const QList<sRGB> &stops)
{
    QList<GradientKey> keys;
    for (const sRGB &stop : stops)
        keys.append(GradientKey{stop.index, stop.r, stop.g, stop.b});
    return CommonFunction::createGradientBarImage(keys);
}

QImage colorBarPicture(const uchar *bar)
{
    if (!bar)
        return QImage();
    const int width = LoadPaletteData::BarWidth;
    const int height = LoadPaletteData::BarHeight;
    // Width and height are those of the stored upright bar, so they change places in the picture.
    QImage picture(height, width, QImage::Format_RGB32);
    for (int x = 0; x < height; ++x) {
        // Column x of the picture is a row of the bar counted from the bottom: x 0 reads row 255,
        // which holds entry 0, and x 255 reads row 0.
        const uchar *row = bar + size_t(height - 1 - x) * width * 3;
        for (int y = 0; y < width; ++y) {
            const uchar *p = row + y * 3;
            // The bar stores blue first, while qRgb takes red first.
            picture.setPixel(x, y, qRgb(p[2], p[1], p[0]));
        }
    }
    return picture;
}

QImage builtInPalettePicture(int index, int hue, int saturation, int value)
{
    const uchar *stored =
        LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, index);
    if (!stored)
        return QImage();
    // adjustHsv works in place, so it gets a copy; run on the stored table, it would change the
    // palette for all its users, and repeated previews would add up.
    std::array<uchar, LoadPaletteData::TableSize> table;
    std::memcpy(table.data(), stored, table.size());
    LoadPaletteData::adjustHsv(table.data(), hue, saturation, value, 256, 1);
    // A local buffer is enough, because colorBarPicture copies each pixel into an image that owns
    // its memory.
    std::array<uchar, LoadPaletteData::BarSize> bar;
    LoadPaletteData::buildColorBar(bar.data(), table.data());
    return colorBarPicture(bar.data());
}

QImage builtInPalettePicture(int index)
{
    int width = 0;
    int height = 0;
    // The returned size serves only as a check here; colorBarPicture goes by BarWidth and
    // BarHeight.
    const uchar *bar =
        LoadPaletteData::getInstance()->getColorBar(LoadPaletteData::GeneralFamily, index, width, height);
    if (!bar || width <= 0 || height <= 0)
        return QImage();
    return colorBarPicture(bar);
}
