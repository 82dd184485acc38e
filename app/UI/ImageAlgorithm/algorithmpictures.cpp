/*
 * Registers the compiled-in pictures on the first call; std::call_once keeps repeated or
 * concurrent calls from registering them twice.
 */
#include "UI/ImageAlgorithm/algorithmpictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerAlgorithmPictures()
{
    Q_INIT_RESOURCE(algorithmpictures);
}

void initAlgorithmPictures()
{
    static std::once_flag once;
    std::call_once(once, registerAlgorithmPictures);
}
