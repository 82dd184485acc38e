/*
 * Registers a compiled-in Qt resource collection once per process; callers arriving during the
 * first call wait for it.
 */
#include "UI/AnalysePanels/attributepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerAttributePictures()
{
    Q_INIT_RESOURCE(attributepictures);
}

void initAttributePictures()
{
    static std::once_flag once;
    std::call_once(once, registerAttributePictures);
}
