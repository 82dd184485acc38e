/*
 * Doubles the resolution of one infrared picture in two steps. loadImage opens the picture through
 * the registry, copies its planes into a rebuildImageInfo and closes it again. run feeds these
 * copies to the ArithProcess functions and reopens the picture by its stored path only to colour
 * the result. Both steps ask passesFor which planes take part, so they decide alike. Because run
 * frees the source planes at its end, another run on the same info needs a new loadImage first.
 */
#include "UI/ImageAlgorithm/rebuildjob.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/ImageAlgorithm/algorithmresult.h"

#include <imgops.h>

#include <QCoreApplication>
#include <QFile>

#include <new>

namespace RebuildJob {

// Kind 1 depends on temperatures: with Y16 alone it gets no pass, which loadImage reports as -2.
// The other kinds prefer Y16 and use temperatures only without it, so kind 0 with both planes gets
// y8 and y16 but no temperature pass.
Passes passesFor(int imageKind, bool hasY16, bool hasTemp)
{
    Passes p;
    if (imageKind == 1) {
        if (hasTemp) {
            p.y8 = true;
            p.y16 = hasY16;
            p.temperature = true;
        }
    } else if (hasY16) {
        p.y8 = true;
        p.y16 = true;
    } else if (hasTemp) {
        p.y8 = true;
        p.temperature = true;
    }
    return p;
}

int loadImage(const QString &path, rebuildImageInfo &info)
{
    if (path.contains(QLatin1String("SRIR")) || path.contains(QLatin1String("SPIR")))
        return -3;
    InfraredImage *picture = ImageManagement::instance()->openImage(path);
    if (!picture || !picture->openPicture())
        return -1;
    const int fusion = picture->getDisplayParam().fusion_type;
    if (fusion == 2 || fusion == 9) {
        // The picture is open by now, so this early return has to close it as well.
        picture->closePicture();
        return -3;
    }
    // Clears what an earlier load left behind; the returns above leave info untouched.
    info = rebuildImageInfo();
    info.width = picture->getWidth();
    info.height = picture->getHeight();
    info.rebuildWidth = int(float(info.width) * 2.0f);
    info.rebuildHeight = int(float(info.height) * 2.0f);
    info.path = path;
    try {
        // A negative side counts as 0, so nothing is read, hasY8 stays false and the result is -2.
        const std::size_t n = std::size_t(std::max(0, info.width)) * std::size_t(std::max(0, info.height));
        if (n > 0) {
            info.y8Data.resize(n);
            info.hasY8 = picture->getY8Data(info.y8Data.data());
            info.y16Data.resize(n);
            info.hasY16 = picture->getY16Data(info.y16Data.data());
            info.tempData.resize(n);
            info.hasTemp = picture->getTemperatureData(info.tempData.data());
        }
    } catch (const std::bad_alloc &) {
        // Running out of memory drops even the planes already read, and the load ends as -2.
        info.hasY8 = info.hasY16 = info.hasTemp = false;
    }
    info.imageKind = picture->getPictureKind();
    if (!info.hasY8)
        info.y8Data = std::vector<uchar>();
    if (!info.hasY16)
        info.y16Data = std::vector<qint16>();
    if (!info.hasTemp)
        info.tempData = std::vector<float>();
    picture->closePicture();
    const Passes passes = passesFor(info.imageKind, info.hasY16, info.hasTemp);
    return info.hasY8 && passes.y8 ? 1 : -2;
}

QImage run(rebuildImageInfo &info)
{
    QImage result;
    try {
        const int w = info.width, h = info.height;
        const std::size_t big = std::size_t(info.rebuildWidth) * std::size_t(info.rebuildHeight);
        // Both sides double, so 320 x 240 (76800 samples) needs 640 x 480 (307200). The passes
        // write through raw pointers, so the buffers must have their full size beforehand.
        std::vector<uchar> y8Out(big);
        info.y16Result.assign(big, 0);
        info.tempResult.assign(big, 0);
        const Passes passes = passesFor(info.imageKind, info.hasY16, info.hasTemp);
        bool y8Done = false;
        if (passes.y8) {
            const QByteArray model =
                QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/model080.pb"));
            y8Done = ArithProcessFuncY8(info.y8Data.data(), y8Out.data(), w, h, 2.0f, 0, model.constData()) == 0;
        }
        if (passes.y16 && ArithProcessFuncY16(info.y16Data.data(), info.y16Result.data(), w, h, 2.0f, 1) != 0)
            info.y16Result.clear();
        if (passes.temperature) {
            // The Y16 pass takes 16-bit samples, so the temperatures are coded first. The scale is
            // kept in info because tempResult can only be read back with it.
            info.tempScale = AlgorithmResult::rebuildScale(info.tempData.data(), info.tempData.size());
            std::vector<qint16> coded(info.tempData.size());
            for (std::size_t i = 0; i < coded.size(); ++i)
                coded[i] = AlgorithmResult::rebuildCode(info.tempData[i], info.tempScale);
            if (ArithProcessFuncY16(coded.data(), info.tempResult.data(), w, h, 2.0f, 1) != 0)
                info.tempResult.clear();
        }
        // A plane without a pass ends empty, just like one whose pass failed, instead of staying
        // filled with zeros.
        if (!passes.y16)
            info.y16Result.clear();
        if (!passes.temperature)
            info.tempResult.clear();

        // Colouring: only an 8-bit output that a pass filled.
        InfraredImage *picture = ImageManagement::instance()->openImage(info.path);
        if (y8Done && picture && picture->openPicture()) {
            if (picture->isColorImageModel())
                result = picture->getInfraredImage().scaled(info.rebuildWidth, info.rebuildHeight, Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation);
            else
                result = AlgorithmResult::colouredWithCurrentPalette(picture, y8Out.data(), info.rebuildWidth,
                                                                     info.rebuildHeight);
            picture->closePicture();
        }
    } catch (const std::bad_alloc &) {
        result = QImage();
    }
    info.y8Data = std::vector<uchar>();
    info.y16Data = std::vector<qint16>();
    info.tempData = std::vector<float>();
    return result;
}

} // namespace RebuildJob
