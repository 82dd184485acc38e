/*
 * Drives InfraredImage through opening a file, copying out its matrices, reading its audio and
 * pictures, and closing it. prepareImageLoading comes first, once, because it makes the
 * application object and loads the palettes.
 */
#include "imageload.h"

#include "fuzzsupport.h"

#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"

#include <QVector>

namespace fuzz {

void prepareImageLoading()
{
    ensureApplication();
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
}

void loadImage(const QString &path)
{
    InfraredImage image;
    if (!image.setFilePath(path) || !image.openPicture())
        return;
    // Multiplied in 64 bits, since the width and height of a damaged file could overflow an int.
    const qint64 pixels = qint64(image.getWidth()) * image.getHeight();
    // The program never shows more than this; a larger frame is only opened.
    if (pixels > 0 && pixels <= 4 * 1024 * 1024) {
        QVector<short> y16(static_cast<int>(pixels));
        QVector<float> temperatures(static_cast<int>(pixels));
        QVector<uchar> y8(static_cast<int>(pixels));
        // 3 bytes a pixel for a colour-image model, 4 for the others.
        QVector<uchar> rgb(static_cast<int>(pixels) * 4);
        image.getY16Data(y16.data());
        image.getTemperatureData(temperatures.data());
        image.getY8Data(y8.data());
        image.getRgbData(rgb.data());
        image.getPixelTemperature(static_cast<int>(pixels / 2));
    }
    // A negative length becomes 0, and the audio is then not read.
    QVector<char> audio(qMax(0, image.getAudioDataLength()));
    if (!audio.isEmpty())
        image.getAudioData(audio.data());
    // The volatile store keeps the compiler from dropping the sum.
    volatile int seen = image.getInfraredImage().width() + image.getVisibleImage().width()
                        + image.getAnalysers().size() + image.getPaletteImages().size();
    (void)seen;
    image.getTemperatureStatistics();
    image.closePicture();
}

} // namespace fuzz
