/*
 * Keeps the installed dialog function in one slot shared by the whole process and forwards each
 * call to it.
 */
#include "UI/Common/imagetrendlauncher.h"

#include "UI/Common/launcherslot.h"

namespace ImageTrendLauncher {
namespace {
LauncherSlot<int(const QStringList &)> &installed()
{
    // Built on first use, so setLauncher() does not depend on static initialisation order.
    static LauncherSlot<int(const QStringList &)> slot;
    return slot;
}
} // namespace

void setLauncher(Launcher launcher)
{
    installed().set(std::move(launcher));
}

bool isAvailable()
{
    return installed().isAvailable();
}

int run(const QStringList &paths)
{
    return installed().run(paths);
}

} // namespace ImageTrendLauncher
