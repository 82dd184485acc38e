/*
 * Registers the page's Qt resource once per process, however many widgets or threads ask for it.
 */
#include "UI/FileManage/filemanagerpagepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerFileManagerPagePictures()
{
    Q_INIT_RESOURCE(filemanagerpage);
}

void initFileManagerPagePictures()
{
    static std::once_flag once;
    std::call_once(once, registerFileManagerPagePictures);
}
