/*
 * Keeps the installed function in a single slot that setLauncher fills and the other two calls
 * read.
 */
#include "UI/Common/reportwizardlauncher.h"

#include "UI/Common/launcherslot.h"

namespace ReportWizardLauncher {
namespace {
// The static is built on first use, so setLauncher works however early it is called.
LauncherSlot<int(const QStringList &, QString &, QString &, QWidget *)> &installed()
{
    static LauncherSlot<int(const QStringList &, QString &, QString &, QWidget *)> slot;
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

int run(const QStringList &imageUids, QString &coverTemplateId, QString &contentTemplateId,
        QWidget *parent)
{
    return installed().run(imageUids, coverTemplateId, contentTemplateId, parent);
}

} // namespace ReportWizardLauncher
