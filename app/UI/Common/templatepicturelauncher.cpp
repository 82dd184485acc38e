#include "UI/Common/templatepicturelauncher.h"

#include <utility>

namespace TemplatePictureLauncher {
namespace {
Drawer &installed()
{
    static Drawer drawer;
    return drawer;
}
} // namespace

void setDrawer(Drawer drawer)
{
    installed() = std::move(drawer);
}

QPixmap draw(const QString &templateId)
{
    // A copy, so a drawer replaced while it runs stays alive.
    const Drawer drawer = installed();
    return drawer ? drawer(templateId) : QPixmap();
}

} // namespace TemplatePictureLauncher
