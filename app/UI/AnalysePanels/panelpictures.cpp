#include "UI/AnalysePanels/panelpictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerPanelPictures()
{
    Q_INIT_RESOURCE(panelpictures);
}

void initPanelPictures()
{
    static std::once_flag once;
    std::call_once(once, registerPanelPictures);
}
