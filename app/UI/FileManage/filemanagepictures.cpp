/*
 * Registers the file list's pictures with Qt's resource system on the first call and does nothing
 * later.
 */
#include "UI/FileManage/filemanagepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerFileManagePictures()
{
    Q_INIT_RESOURCE(filemanagepictures);
}

void initFileManagePictures()
{
    static std::once_flag once;
    std::call_once(once, registerFileManagePictures);
}
