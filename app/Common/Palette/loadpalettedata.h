#pragma once

#include "Common/Palette/custompaletteinfo.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>

// One entry of a colour list.
struct PaletteColor
{
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
    uchar alpha = 0;
};

// The false-colour palettes. A table is 256 entries of blue, green, red,
// alpha (1024 bytes), entry 0 for 8-bit level 0. A colour bar is 20 x 256
// pixels of blue, green, red (15360 bytes), the hottest entry in the top row.
// A palette is named by its family (from the camera model) and its index.
//
// Filled once by loadPalettes at start-up and only read afterwards, without a
// lock; the mutex guards only the current (adjusted) palette.
class LoadPaletteData : public QObject
{
    Q_OBJECT

public:
    enum : int {
        TableSize = 1024,
        BarWidth = 20,
        BarHeight = 256,
        BarSize = BarWidth * BarHeight * 3,
        SetCount = 15,
        GeneralFamily = 11,
    };

    static LoadPaletteData *getInstance();

    // Separate instances serve tests; the program uses getInstance.
    explicit LoadPaletteData(QObject *parent = nullptr);
    ~LoadPaletteData() override;

    // Takes effect only before loadPalettes.
    void setPaletteMode(bool on);
    bool paletteMode() const { return m_paletteMode; }
    void loadPalettes();
    // Reads one palette file into a set with its colour bar; an index already
    // held is kept, an unreadable or short file leaves the index empty.
    void loadPaletteFile(int set, int index, const QString &path);

    static int getModelPaletteType(const QString &model);
    static int getPaletteCount(int family);
    // Text ID of a palette's name; null when the family has no such index.
    static const char *getPaletteName(int family, int index);

    // Stored tables and bars stay valid for the life of the object; null when absent.
    const uchar *findPalette(int family, int index) const;
    const uchar *getColorBar(int family, int index, int &width, int &height) const;
    static std::unique_ptr<uchar[]> createColorBar(int &width, int &height,
                                                   const QList<PaletteColor> &colors);
    static std::unique_ptr<uchar[]> createPaletteTable(const QList<PaletteColor> &colors);
    QList<PaletteColor> getPaletteColors(int family, int index) const;

    // Colour an 8-bit image (width x height bytes) into 32-bit pixels
    // (blue, green, red, alpha; 4 x width x height bytes).
    void mapWithPalette(uchar *dst, const uchar *src, int width, int height, int family,
                        int index) const;
    static void mapWithColorList(uchar *dst, const uchar *src, int width, int height,
                                 const QList<PaletteColor> &colors);

    // Palette numbers stored in image files.
    static int mapPaletteIndex(const QString &model, int index);
    static int unmapPaletteIndex(const QString &model, int number);
    static int unmapPaletteIndexByType(const int &family, int number);

    // The current palette: a catalogue palette with hue, saturation and value scaled.
    bool setCurrentPalette(int family, int index, int hue, int saturation, int value);
    // The object's own bar; it changes in place at the next setCurrentPalette.
    const uchar *getCurrentColorBar(int &width, int &height);
    void mapWithCurrentPalette(uchar *dst, const uchar *src, int width, int height);
    // Scales width x height table entries in place by the three percentages.
    static void adjustHsv(uchar *entries, int hue, int saturation, int value, int width,
                          int height);

    // Custom palettes, from the configuration's "CutstomPalette"/"palette_json".
    static QList<CustomPaletteInfo> loadCustomPalettes();
    static const char *getCustomPaletteName(int n);
    QList<PaletteColor> getCustomPaletteColors(const CustomPaletteInfo &info) const;
    void mapWithCustomPalette(uchar *dst, const uchar *src, int width, int height,
                              const CustomPaletteInfo &info) const;

    // The colour bar of a table.
    static void buildColorBar(uchar *bar, const uchar *table);

private:
    using Table = std::array<uchar, TableSize>;
    using Bar = std::array<uchar, BarSize>;

    static int familySet(int family);
    // Colours width x height pixels through a table; nothing for null buffers or an empty size.
    static void mapPixels(uchar *dst, const uchar *src, int width, int height, const uchar *table);
    const uchar *lookup(int family, int index, bool bar) const;
    // The table of a custom palette; false when it has none.
    bool customTable(const CustomPaletteInfo &info, Table &table) const;

    bool m_paletteMode = false;
    std::map<int, Table> m_tables[SetCount];
    std::map<int, Bar> m_bars[SetCount];

    QMutex m_mutex;
    Table m_currentTable{};
    Bar m_currentBar{};
};
