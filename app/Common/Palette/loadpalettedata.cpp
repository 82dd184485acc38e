/*
 * Reads the built-in palette files from the Qt resources into numbered sets, builds a colour bar
 * for each table, and colours 8-bit images through the tables. A camera model leads to a family by
 * its prefix, the family to a set through familySet, and the index to a table inside that set.
 * Names, counts, file lists and the family-to-set map are separate tables joined only by these
 * numbers, so a change to one has to be matched in the others. loadPalettes has to run before a
 * lookup can find anything, while the functions that take a colour list build their own table and
 * work without it.
 */
#include "Common/Palette/loadpalettedata.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstring>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initPaletteResources()
{
    // Registers the compiled-in resource collection by name, which Qt needs when the collection is
    // linked from a static library; without it the ":/palette/" paths could fail to open there.
    Q_INIT_RESOURCE(palettes);
}

namespace {

// Palette name text IDs.
const char *const WHITE_HOT = "IMAGE_ANALYSE_WHITE_HOT";
const char *const BLACK_HOT = "IMAGE_ANALYSE_BLACK_HOT";
const char *const IRON_RED = "IMAGE_ANALYSE_IRON_RED";
const char *const LAVA_TYPE = "IMAGE_ANALYSE_LAVA_TYPE";
const char *const HOT_IRON = "IMAGE_ANALYSE_HOT_IRON";
const char *const MEDICAL_CARE = "IMAGE_ANALYSE_MEDICAL_CARE";
const char *const MEDICAL_ZERO = "IMAGE_ANALYSE_MEDICAL_ZERO";
const char *const MEDICAL_ONE = "IMAGE_ANALYSE_MEDICAL_ONE";
const char *const MEDICAL_TWO = "IMAGE_ANALYSE_MEDICAL_TWO";
const char *const ARCTIC_TYPE = "IMAGE_ANALYSE_ARCTIC_TYPE";
const char *const BODY_DRT = "IMAGE_ANALYSE_BODY_DRT";
const char *const RAINBOW_ONE = "IMAGE_ANALYSE_RAINBOW_ONE";
const char *const RAINBOW_TWO = "IMAGE_ANALYSE_RAINBOW_TWO";
const char *const RAINBOW_THREE = "IMAGE_ANALYSE_RAINBOW_THREE";
const char *const RAINBOW_CONTRAST = "IMAGE_ANALYSE_RAINBOW_CONTRAST";
const char *const FIRE_PROTECT = "VIDEO_ANALYSE_FIRE_PROTECT_MODE";
const char *const SEARCH_RESCUE = "VIDEO_ANALYSE_SEARCH_RECUSE_MODE";
const char *const TINT_TYPE = "IMAGE_ANALYSE_TINT_TYPE";
const char *const TINT_ONE = "IMAGE_ANALYSE_TINT_ONE";
const char *const TINT_TWO = "IMAGE_ANALYSE_TINT_TWO";
const char *const TINT_THREE = "IMAGE_ANALYSE_TINT_THREE";
const char *const ICE_FIRE = "IMAGE_ANALYSE_ICE_FIRE";
const char *const REVERSE_ICE_FIRE = "IMAGE_ANALYSE_REVERSE_ICE_FIRE";
const char *const STEPS_TYPE = "IMAGE_ANALYSE_STEPS_TYPE";
const char *const SEPIA_TYPE = "IMAGE_ANALYSE_SEPIA_TYPE";
const char *const GREEN_HOT = "IMAGE_ANALYSE_GREEN_HOT";
const char *const BLUE_HOT = "IMAGE_ANALYSE_BLUE_HOT";
const char *const WINTER_TYPE = "IMAGE_ANALYSE_WINTER_TYPE";
const char *const HIGH_LIGHT = "IMAGE_ANALYSE_HIGH_LIGHT";
const char *const AMBER_TYPE = "IMAGE_ANALYSE_AMBER_TYPE";
const char *const RED_HOT = "IMAGE_ANALYSE_RED_HOT";
const char *const RAINBOW_TYPE = "IMAGE_ANALYSE_RAINBOW_TYPE";
const char *const FIRE_SCENE = "VIDEO_ANALYSE_FIRE_SCENE_MODE";
const char *const THERMAL_DETECTION = "VIDEO_ANALYSE_THERMAL_DETECTION_MODE";

using NameList = QList<const char *>;

// The position is the palette index in the general set, so entry 11, RAINBOW_ONE, names
// palette11.raw of total_palette. family13General below relies on this order as well.
const NameList generalNames = {
    WHITE_HOT,   BLACK_HOT,   IRON_RED,   LAVA_TYPE,     HOT_IRON,   MEDICAL_CARE, MEDICAL_ZERO,
    MEDICAL_ONE, MEDICAL_TWO, ARCTIC_TYPE, BODY_DRT,     RAINBOW_ONE, RAINBOW_TWO, RAINBOW_THREE,
    TINT_TYPE,   TINT_TWO,    TINT_THREE, ICE_FIRE,      REVERSE_ICE_FIRE, STEPS_TYPE,
    SEPIA_TYPE,  GREEN_HOT,   BLUE_HOT,   WINTER_TYPE,   HIGH_LIGHT, AMBER_TYPE,
};

const NameList family8Names = {WHITE_HOT,   IRON_RED,  ARCTIC_TYPE, RAINBOW_TWO,
                               HOT_IRON,    RAINBOW_ONE, LAVA_TYPE, MEDICAL_CARE};
// Families 8, 9 and 10 read the same set, so each list extends the one before and a shared index
// keeps its name: 8 is TINT_TYPE in both 9 and 10. The lists are initialised in the order written,
// so family8Names has to come first.
const NameList family9Names = family8Names + NameList{TINT_TYPE, BLACK_HOT};
const NameList family10Names = family9Names + NameList{BLUE_HOT, SEPIA_TYPE};
// Families 15 and 16 share these names but read different sets, 10 and 11, so both sets have to
// keep this order.
const NameList family15Names = {WHITE_HOT, IRON_RED,     ARCTIC_TYPE, HOT_IRON,  RAINBOW_TWO,
                                RAINBOW_ONE, LAVA_TYPE, MEDICAL_CARE, TINT_TYPE, BLACK_HOT,
                                BLUE_HOT,  SEPIA_TYPE,   GREEN_HOT,   ICE_FIRE,  AMBER_TYPE};

// Names by family; family 7 is answered separately and codes without a row
// use the general list.
const QMap<int, NameList> familyNames = {
    {2, {WHITE_HOT, LAVA_TYPE, IRON_RED, HOT_IRON, MEDICAL_CARE, ARCTIC_TYPE, RAINBOW_ONE,
         RAINBOW_TWO, TINT_TYPE, BLACK_HOT, BLUE_HOT, SEPIA_TYPE}},
    {3, {WHITE_HOT, IRON_RED, ARCTIC_TYPE, RAINBOW_TWO, HOT_IRON, RAINBOW_THREE}},
    {4, {BLACK_HOT, IRON_RED, ARCTIC_TYPE, RAINBOW_THREE, HOT_IRON, RAINBOW_TWO, MEDICAL_CARE,
         TINT_TYPE}},
    {5, {WHITE_HOT, BLACK_HOT, IRON_RED, HOT_IRON, MEDICAL_CARE, ARCTIC_TYPE}},
    {6, {WHITE_HOT, ARCTIC_TYPE, MEDICAL_CARE, RAINBOW_THREE, HOT_IRON, IRON_RED}},
    {8, family8Names},
    {9, family9Names},
    {10, family10Names},
    {11, generalNames},
    {12, {IRON_RED, WHITE_HOT, ARCTIC_TYPE, RAINBOW_TWO, HOT_IRON, MEDICAL_CARE}},
    {13, {WHITE_HOT, BLACK_HOT, IRON_RED, HOT_IRON, RAINBOW_ONE, ARCTIC_TYPE}},
    {14, {RED_HOT, RAINBOW_CONTRAST, RAINBOW_TYPE, LAVA_TYPE, IRON_RED, BLACK_HOT, WHITE_HOT}},
    {15, family15Names},
    {16, family15Names},
    {17, {MEDICAL_CARE, MEDICAL_ZERO, MEDICAL_ONE, MEDICAL_TWO, BODY_DRT, ARCTIC_TYPE, WHITE_HOT,
          BLACK_HOT, IRON_RED, LAVA_TYPE, HOT_IRON, RAINBOW_ONE, RAINBOW_TWO, RAINBOW_THREE,
          STEPS_TYPE, BLUE_HOT}},
    {18, {WHITE_HOT, BLACK_HOT, IRON_RED, ARCTIC_TYPE, HOT_IRON, RAINBOW_ONE, LAVA_TYPE, TINT_ONE,
          FIRE_PROTECT, FIRE_SCENE, SEARCH_RESCUE, THERMAL_DETECTION}},
    {19, {WHITE_HOT, IRON_RED, ARCTIC_TYPE, RAINBOW_TWO, HOT_IRON, RAINBOW_ONE, LAVA_TYPE,
          MEDICAL_CARE, TINT_TYPE, BLACK_HOT, BLUE_HOT, SEPIA_TYPE}},
};

// These repeat the lengths of the name lists by hand, 15 for family15Names for example. A palette
// added to one has to be added to the other, or a loop up to the count misses a name or receives
// null.
const QMap<int, int> familyCounts = {
    {2, 12},  {3, 6},  {4, 8},  {5, 6},  {6, 6},  {7, 1},  {8, 8},   {9, 10},  {10, 12},
    {11, 26}, {12, 6}, {13, 6}, {14, 7}, {15, 15}, {16, 15}, {17, 16}, {18, 12}, {19, 12},
};

// General palette of each family-13 index; any other index is general palette 0.
const int family13General[6] = {0, 1, 2, 4, 11, 9};

// Palette family by camera-model prefix, tried row by row.
struct ModelRow
{
    // The code that familyNames, familyCounts and familySet are keyed by.
    int family;
    QStringList prefixes;
};

// The first matching row wins, so a narrow prefix has to stand before a broad one. Family 2 with
// its bare "VX" comes after families 4, 7 and 10 for that reason: "VX412M" gives 7, and would give
// 2 if the "VX" row were moved to the top. Within a row the order does not change the result.
const QList<ModelRow> &modelRows()
{
    static const QList<ModelRow> rows = {
        {3, {"JO"}},
        {4, {"DQE", "VX429"}},
        {5, {"KA132"}},
        {6, {"HU132", "120*90-R", "120*90-RZ", "120*90-S", "120*90-SZ", "120*90-E", "120*90-EZ",
             "120*90-U", "120*90-04", "120*90-04Z", "120*90-05", "120*90-05Z", "120*90-137",
             "120*90-139"}},
        {7, {"VX412M"}},
        {8, {"KAE412", "384*288-D", "384*288-DZ", "384*288-KAEZ"}},
        {9, {"KAE616", "640*480-KAEZ"}},
        {10, {"KAE627", "KAE818", "640*480-D", "640*480-DZ", "640*480-KAEP", "640*480-KAEPZ",
              "VX1056-D", "VX1056-DZ", "KAE818-Z", "VX652AS"}},
        {11, {"NVX", "UBRO652M-V3", "UBRI396-V2"}},
        {12, {"HU268V", "HU268V-Z", "KAO226", "KAO226-Z", "ferrol", "KAO243", "KAO243-Z",
              "HU268VA", "HU268VA-Z", "192*256-268", "SVP-268", "SVP-268F", "ELQO-268"}},
        {13, {"KA268V", "KA268V-Z", "KAI226", "KAI226-Z", "KA268VA", "KA268VA-Z", "KAI243",
              "KAI243-Z"}},
        {14, {"OWa396G", "OWa268G"}},
        {15, {"KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296",
              "SV1296-Z"}},
        {16, {"KAW663",   "KAW663-Z",  "SV652",     "SV652-Z",   "KAN627",  "KAN627EA",
              "KAN627-Z", "EL492",     "EL492EA",   "EL492-Z",   "MZ8-492", "MZ8-492-Z",
              "KAN648",   "KAN648EA",  "KAN648-Z",  "EL652",     "EL652EA", "EL652-Z",
              "MZ9-652",  "MZ9-652-Z", "KAN226",    "KAN226EA",  "KAN226-Z", "EL268",
              "EL268EA",  "EL268-Z",   "MZ5-268",   "MZ5-268-Z", "KAN423",  "KAN423EA",
              "KAN423-Z", "EL336",     "EL336EA",   "EL336-Z",   "MZ7-336", "MZ7-336-Z",
              "KAN445",   "KAN445EA",  "KAN445-Z",  "EL396",     "EL396EA", "EL396-Z",
              "MZ7+396",  "MZ7+396-Z", "MZ7",       "MZ7+",      "MZ8",     "MZ5",
              "MZ9"}},
        {17, {"FTA412", "FTA412-D"}},
        {2, {"VX", "WN"}},
        {18, {"KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507", "QN-YR507-Z", "KAY627",
              "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z"}},
        {19, {"KAU412", "KAU412-Z", "LU336", "LU336-Z", "KAU412B", "KAU412B-Z", "LU336B",
              "LU336B-Z"}},
    };
    return rows;
}

// Resource files of one palette set, in index order.
struct SetFiles
{
    // Index into m_tables and m_bars, from 0 to SetCount - 1.
    int set;
    // The position in the list becomes the palette index; an empty string leaves that index
    // without a palette.
    QStringList paths;
};

// Replaces %1 by count consecutive numbers starting at first. Index and file number differ when
// first is not 0: the netCore set passes 8 and 1, so index 0 reads palette1_netCore.raw and index
// 7 reads palette8_netCore.raw.
QStringList numberedPaths(const QString &pattern, int count, int first = 0)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(pattern.arg(i + first));
    return paths;
}

// The order of names decides the indexes, so a name inserted in the middle shifts the later files
// away from their entries in familyNames.
QStringList namedPaths(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(folder + name + QStringLiteral(".raw"));
    return paths;
}

// The files of ":/palette/custom_android_cd/" whose names begin with 01..09,
// placed at index 0..8.
QStringList customAndroidPaths()
{
    const QString folder = QStringLiteral(":/palette/custom_android_cd/");
    QStringList paths;
    // Nine empty slots come first, so that a missing number leaves its own slot empty instead of
    // moving later files down.
    for (int i = 0; i < 9; ++i)
        paths.append(QString());
    // Sorting by name settles which of two files with the same number is used: the first in name
    // order, since a filled slot is not overwritten below.
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.size() < 2 || !entry.at(0).isDigit() || !entry.at(1).isDigit())
            continue;
        // A name starting with "03" goes to index 2. The numbers 00 and 10 to 99 have no slot and
        // are dropped.
        const int number = entry.left(2).toInt();
        if (number >= 1 && number <= 9 && paths[number - 1].isEmpty())
            paths[number - 1] = folder + entry;
    }
    return paths;
}

// The set number decides where files are stored, not the place in the list, which is why 13 and 14
// can stand before 6. paletteMode changes set 2 alone.
QList<SetFiles> setFiles(bool paletteMode)
{
    const QString root = QStringLiteral(":/palette/");
    // The order follows family 18 in familyNames, which reads set 13: "fulgurite" at index 6 is
    // LAVA_TYPE there, and "heat_detect" at 11 is THERMAL_DETECTION.
    const QStringList tj46 = {"white_hot",     "black_hot",   "iron_red",   "arctic",
                              "hot_iron",      "rain_bow1",   "fulgurite",  "tint1",
                              "fire_control",  "fire_field",  "search_rescue", "heat_detect"};
    // The order follows family 19, which reads set 14: "tint3" at index 8 is TINT_TYPE there.
    const QStringList tj41 = {"white_hot", "iron_red",  "arctic",  "rainbow2",
                              "hot_iron",  "rain_bow1", "fulgurite", "medical",
                              "tint3",     "black_hot", "blue_hot", "sepia"};
    // In loading order.
    return {
        {0, numberedPaths(root + "total_palette/palette%1.raw", 26)},
        {1, numberedPaths(root + "android_b/palette_b_%1.raw", 6)},
        {2, paletteMode ? customAndroidPaths()
                        : numberedPaths(root + "android_cd/palette%1_android.raw", 12)},
        {3, numberedPaths(root + "net_measure_core/palette%1_netCore.raw", 8, 1)},
        {4, {root + "body_measure/palette_bm.raw"}},
        {5, namedPaths(root + "moudel_p/",
                       {"whiteheat", "blackheat", "ironred", "hotiron", "medical", "arctic"})},
        {13, namedPaths(root + "tj46/", tj46)},
        {14, namedPaths(root + "tj41/", tj41)},
        {6, numberedPaths(root + "moudel_t/palette_t_%1.raw", 6)},
        {7, numberedPaths(root + "android_ps/lib_common_palette%1.raw", 12)},
        {8, numberedPaths(root + "hu_series/palette%1.raw", 6)},
        {9, numberedPaths(root + "hucal_method/%1_lib_common_palette.raw", 7)},
        {10, numberedPaths(root + "sv_series/palette%1.raw", 15)},
        {11, numberedPaths(root + "tj36b/palette%1.raw", 15)},
        {12, numberedPaths(root + "medical/palette%1.raw", 16)},
    };
}

} // namespace

// The object is created on the first call and belongs to this function, so callers must not delete
// it.
LoadPaletteData *LoadPaletteData::getInstance()
{
    static LoadPaletteData instance;
    return &instance;
}

LoadPaletteData::LoadPaletteData(QObject *parent)
    : QObject(parent)
{
}

LoadPaletteData::~LoadPaletteData() = default;

void LoadPaletteData::setPaletteMode(bool on)
{
    // Only stored here; loadPalettes reads it when it chooses the files of set 2.
    m_paletteMode = on;
}

// A file that cannot be read is passed over without a report, and the gap shows only later as a
// null lookup. A second run reads the files again but leaves stored palettes as they are.
void LoadPaletteData::loadPalettes()
{
    initPaletteResources();
    for (const SetFiles &files : setFiles(m_paletteMode)) {
        for (int index = 0; index < files.paths.size(); ++index)
            loadPaletteFile(files.set, index, files.paths.at(index));
    }
}

void LoadPaletteData::loadPaletteFile(int set, int index, const QString &path)
{
    // Rejects the empty slots of customAndroidPaths and keeps set inside the two member arrays.
    if (path.isEmpty() || set < 0 || set >= SetCount)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    Table table;
    // A file shorter than one table is skipped like an unreadable one.
    if (file.read(reinterpret_cast<char *>(table.data()), TableSize) != TableSize)
        return;
    // The first table stored for an index stays, because callers may already hold a pointer to its
    // bytes. std::map does not move its elements, so adding other indexes leaves that pointer
    // valid too.
    if (m_tables[set].count(index) == 0)
        m_tables[set].emplace(index, table);
    if (m_bars[set].count(index) == 0) {
        Bar bar;
        buildColorBar(bar.data(), table.data());
        m_bars[set].emplace(index, bar);
    }
}

// The comparison is case-sensitive and looks at the start of the model only. An empty or unknown
// model passes every row and gets GeneralFamily.
int LoadPaletteData::getModelPaletteType(const QString &model)
{
    for (const ModelRow &row : modelRows()) {
        for (const QString &prefix : row.prefixes) {
            if (model.startsWith(prefix, Qt::CaseSensitive))
                return row.family;
        }
    }
    return GeneralFamily;
}

// The fallback of 26 is the length of generalNames, the list getPaletteName uses for a family
// without a row.
int LoadPaletteData::getPaletteCount(int family)
{
    return familyCounts.value(family, 26);
}

const char *LoadPaletteData::getPaletteName(int family, int index)
{
    // Answered before the index check, so this family gives the same name for whatever index is
    // passed.
    if (family == 7)
        return RAINBOW_TWO;
    const NameList names = familyNames.value(family, generalNames);
    if (index < 0 || index >= names.size())
        return nullptr;
    // The entries point to string literals, so the result outlives the local list.
    return names.at(index);
}

// The position is the family code: family 14 reads set 9. Families 0, 1 and 2 share set 2,
// families 8, 9 and 10 share set 7, and 11 and 13 share set 0.
int LoadPaletteData::familySet(int family)
{
    static const int sets[20] = {2, 2, 2, 1, 3, 5, 6, 4, 7, 7, 7, 0, 8, 0, 9, 10, 11, 12, 13, 14};
    // Unlike names and counts, a lookup does not fall back to the general family for an unknown
    // code.
    if (family < 0 || family > 19)
        return -1;
    return sets[family];
}

// Serves both findPalette and getColorBar, so a bar and its table are resolved in the same way. It
// takes no lock and therefore must not run while palettes are being loaded.
const uchar *LoadPaletteData::lookup(int family, int index, bool bar) const
{
    const int set = familySet(family);
    if (set < 0)
        return nullptr;
    // Family 13 has no files of its own, so its index becomes a general one before the range
    // check: 3 reads general palette 4, HOT_IRON, and 5 reads 9, ARCTIC_TYPE. An index outside 0
    // to 5 gives general palette 0, where other families give null.
    if (family == 13)
        index = (index >= 0 && index < 6) ? family13General[index] : 0;
    if (bar) {
        const auto &bars = m_bars[set];
        if (index < 0 || index >= int(bars.size()))
            return nullptr;
        const auto it = bars.find(index);
        return it == bars.end() ? nullptr : it->second.data();
    }
    const auto &tables = m_tables[set];
    if (index < 0 || index >= int(tables.size()))
        return nullptr;
    const auto it = tables.find(index);
    return it == tables.end() ? nullptr : it->second.data();
}

const uchar *LoadPaletteData::findPalette(int family, int index) const
{
    return lookup(family, index, false);
}

const uchar *LoadPaletteData::getColorBar(int family, int index, int &width, int &height) const
{
    // The size is written before the lookup, so it is set even when the result is null; callers
    // have to test the pointer.
    width = BarWidth;
    height = BarHeight;
    return lookup(family, index, true);
}

void LoadPaletteData::buildColorBar(uchar *bar, const uchar *table)
{
    for (int e = 0; e < 256; ++e) {
        // A row takes 60 bytes. Entry 255 starts at byte 0 and entry 0 at byte 15300, so the last
        // row ends exactly at BarSize. The caller supplies buffers of BarSize and TableSize bytes.
        uchar *row = bar + (255 - e) * BarWidth * 3;
        const uchar *entry = table + e * 4;
        for (int x = 0; x < BarWidth; ++x) {
            row[x * 3 + 0] = entry[0];
            row[x * 3 + 1] = entry[1];
            row[x * 3 + 2] = entry[2];
        }
    }
}

std::unique_ptr<uchar[]> LoadPaletteData::createPaletteTable(const QList<PaletteColor> &colors)
{
    // The trailing () zeroes the array, so a list of three colours fills levels 0 to 2 and leaves
    // the rest black with alpha 0.
    std::unique_ptr<uchar[]> table(new uchar[TableSize]());
    const int n = qMin(colors.size(), 256);
    for (int i = 0; i < n; ++i) {
        const PaletteColor &c = colors.at(i);
        uchar *e = table.get() + i * 4;
        e[0] = c.blue;
        e[1] = c.green;
        e[2] = c.red;
        e[3] = c.alpha;
    }
    return table;
}

// The table is only an intermediate step and is freed on return, while the caller owns the bar.
// With a short list the upper rows are black, because high entries are drawn at the top.
std::unique_ptr<uchar[]> LoadPaletteData::createColorBar(int &width, int &height,
                                                        const QList<PaletteColor> &colors)
{
    width = BarWidth;
    height = BarHeight;
    const std::unique_ptr<uchar[]> table = createPaletteTable(colors);
    // Needs no zeroing, since buildColorBar writes all 256 rows in full.
    std::unique_ptr<uchar[]> bar(new uchar[BarSize]);
    buildColorBar(bar.get(), table.get());
    return bar;
}

// Reverses createPaletteTable: the result holds 256 colours, or none when the palette is absent.
QList<PaletteColor> LoadPaletteData::getPaletteColors(int family, int index) const
{
    QList<PaletteColor> colors;
    const uchar *table = findPalette(family, index);
    if (!table)
        return colors;
    colors.reserve(256);
    for (int n = 0; n < 256; ++n) {
        const uchar *e = table + n * 4;
        colors.append(PaletteColor{e[2], e[1], e[0], e[3]});
    }
    return colors;
}

namespace {

// Pixels of a width x height image; 0 when either is not positive.
size_t pixelCount(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Widened before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
    return size_t(width) * size_t(height);
}

// Level 200 copies bytes 800 to 803, and no 8-bit level can reach past the 1024-byte table. dst
// must not overlap src: at the same address, writing the first pixel would destroy source bytes 1
// to 3 before they are read.
void mapThroughTable(uchar *dst, const uchar *src, size_t pixels, const uchar *table)
{
    for (size_t i = 0; i < pixels; ++i)
        std::memcpy(dst + i * 4, table + size_t(src[i]) * 4, 4);
}

} // namespace

void LoadPaletteData::mapWithPalette(uchar *dst, const uchar *src, int width, int height,
                                     int family, int index) const
{
    const size_t pixels = pixelCount(width, height);
    if (!dst || !src || pixels == 0)
        return;
    // An absent palette leaves dst as it was, so a caller that needs defined pixels has to fill it
    // beforehand.
    const uchar *table = findPalette(family, index);
    if (!table)
        return;
    mapThroughTable(dst, src, pixels, table);
}

void LoadPaletteData::mapWithColorList(uchar *dst, const uchar *src, int width, int height,
                                       const QList<PaletteColor> &colors)
{
    const size_t pixels = pixelCount(width, height);
    if (!dst || !src || pixels == 0)
        return;
    // Built anew on each call. Levels beyond the end of the list come out as four zero bytes.
    const std::unique_ptr<uchar[]> table = createPaletteTable(colors);
    mapThroughTable(dst, src, pixels, table.get());
}

// The current and custom palettes are drawn through this function, each with a table its caller
// has prepared and keeps alive during the call.
void LoadPaletteData::mapPixels(uchar *dst, const uchar *src, int width, int height,
                                const uchar *table)
{
    const size_t pixels = pixelCount(width, height);
    if (!dst || !src || !table || pixels == 0)
        return;
    mapThroughTable(dst, src, pixels, table);
}
