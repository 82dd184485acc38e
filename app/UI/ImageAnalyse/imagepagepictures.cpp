#include "UI/ImageAnalyse/imagepagepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerImagePagePictures()
{
    Q_INIT_RESOURCE(imagepagepictures);
}

void initImagePagePictures()
{
    static std::once_flag once;
    std::call_once(once, registerImagePagePictures);
}
