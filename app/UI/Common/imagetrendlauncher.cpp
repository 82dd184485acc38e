#include "UI/Common/imagetrendlauncher.h"

namespace ImageTrendLauncher {
namespace {
Launcher &installed()
{
    static Launcher launcher;
    return launcher;
}
} // namespace

void setLauncher(Launcher launcher)
{
    installed() = std::move(launcher);
}

bool isAvailable()
{
    return static_cast<bool>(installed());
}

int run(const QStringList &paths)
{
    // A copy, so a launcher that replaces itself while its dialog runs stays alive.
    const Launcher launcher = installed();
    return launcher ? launcher(paths) : -1;
}

} // namespace ImageTrendLauncher
