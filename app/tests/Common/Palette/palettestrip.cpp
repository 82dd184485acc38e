// Writes every palette of every family, as the program loads them, into one
// PNG (a strip per palette, coldest on the left) to check the colours by eye.
//
//     fervista_palette_strip out.png

#include "Common/Palette/loadpalettedata.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: fervista_palette_strip out.png\n";
        return 2;
    }
    LoadPaletteData *data = LoadPaletteData::getInstance();
    data->setPaletteMode(false);
    data->loadPalettes();

    const int stripHeight = 10;
    const int gap = 6;
    std::vector<uchar> levels(512);
    for (int x = 0; x < 512; ++x)
        levels[x] = uchar(x / 2);

    int rows = 0;
    for (int family = 2; family < 20; ++family)
        rows += LoadPaletteData::getPaletteCount(family) * stripHeight + gap;
    QImage image(512, rows, QImage::Format_ARGB32);
    image.fill(QColor(40, 40, 40));

    int y = 0;
    for (int family = 2; family < 20; ++family) {
        for (int index = 0; index < LoadPaletteData::getPaletteCount(family); ++index) {
            for (int r = 0; r < stripHeight - 1; ++r)
                data->mapWithPalette(image.scanLine(y + r), levels.data(), 512, 1, family, index);
            y += stripHeight;
        }
        y += gap;
    }
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
