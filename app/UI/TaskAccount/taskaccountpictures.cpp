#include "UI/TaskAccount/taskaccountpictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerTaskAccountPictures()
{
    Q_INIT_RESOURCE(taskaccountpictures);
}

void initTaskAccountPictures()
{
    static std::once_flag once;
    std::call_once(once, registerTaskAccountPictures);
}
