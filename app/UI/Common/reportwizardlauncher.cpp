#include "UI/Common/reportwizardlauncher.h"

namespace ReportWizardLauncher {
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

int run(const QStringList &imageUids, QString &coverTemplateId, QString &contentTemplateId,
        QWidget *parent)
{
    // A copy, so a launcher replaced while its wizard runs stays alive.
    const Launcher launcher = installed();
    return launcher ? launcher(imageUids, coverTemplateId, contentTemplateId, parent) : -1;
}

} // namespace ReportWizardLauncher
