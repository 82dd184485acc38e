/*
 * Registers the linked-in picture resource once; call_once makes threads that call at the same
 * time wait for it.
 */
#include "UI/VideoAnalyse/videopagepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerVideoPagePictures()
{
    Q_INIT_RESOURCE(videopagepictures);
}

void initVideoPagePictures()
{
    static std::once_flag once;
    std::call_once(once, registerVideoPagePictures);
}
