#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Opens the quick report wizard over chosen images. The wizard belongs to the
// file manager page and its callers to other pages; pages never include each
// other, so the core window installs the function that opens it.
namespace ReportWizardLauncher {

// Runs the wizard modally over the image uids, starting with the two template
// ids (empty: the wizard's own choice), and returns exec()'s result. Afterwards
// the two ids hold the templates chosen in the wizard.
using Launcher = std::function<int(const QStringList &imageUids, QString &coverTemplateId,
                                   QString &contentTemplateId, QWidget *parent)>;

// An empty launcher removes the installed one.
void setLauncher(Launcher launcher);
bool isAvailable();
// -1 when nothing is installed; the ids are untouched then.
int run(const QStringList &imageUids, QString &coverTemplateId, QString &contentTemplateId,
        QWidget *parent);

} // namespace ReportWizardLauncher
