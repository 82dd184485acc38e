// Opening an image by the kind of its file.

#include "Common/Image/infraredimage.h"

#include "Common/ImageFiles/imagefilekinds.h"

#include <QFile>

#include <mutex>

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;
}

bool InfraredImage::getPictureType(const QString &path, int &kind)
{
    return ImageFileKinds::getPictureType(path, kind);
}

bool InfraredImage::isExifPicture(const QByteArray &content)
{
    return !content.isNull() && ImageFileKinds::isExifPicture(content);
}

bool InfraredImage::openPicture()
{
    Guard guard(m_mutex);
    return openByKind(true);
}

bool InfraredImage::openPictureWithoutAnalyser()
{
    Guard guard(m_mutex);
    return openByKind(false);
}

bool InfraredImage::openByKind(bool withAnalysers)
{
    const QString path = getFilePath();
    int kind = -1;
    if (m_state == Loaded || path.isEmpty() || !getPictureType(path, kind))
        return false;
    switch (kind) {
    case ImageFileKinds::KindQivraRecord:
        return loadQivra(path, withAnalysers);
    case ImageFileKinds::KindFloatBlock:
        return loadEletric(path, withAnalysers);
    case ImageFileKinds::KindExifFloatBlock:
        m_exifVariant = true;
        return loadThroughFileAnalysis(path, withAnalysers);
    case ImageFileKinds::KindFileAnalysis:
        return loadThroughFileAnalysis(path, withAnalysers);
    default:
        return false;
    }
}

bool InfraredImage::openPictureStaticParam()
{
    Guard guard(m_mutex);
    const QString path = getFilePath();
    if (path.isEmpty())
        return false;
    // One open file serves the kind and the parameters of kinds 0 and 1.
    QFile file(path);
    int kind = -1;
    if (!file.open(QIODevice::ReadOnly) || !ImageFileKinds::kindOfFile(file, kind))
        return false;
    switch (kind) {
    case ImageFileKinds::KindQivraRecord:
        return file.seek(0) && qivraStaticParam(file);
    case ImageFileKinds::KindFloatBlock:
        return eletricStaticParam(file);
    case ImageFileKinds::KindFileAnalysis:
    case ImageFileKinds::KindExifFloatBlock:
        return openPictureWithFileAnalysisStaticParam(path);
    default:
        return false;
    }
}

