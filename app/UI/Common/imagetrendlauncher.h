#pragma once

#include <QStringList>

#include <functional>

// Opens the temperature trend of chosen pictures in its modal dialog. The dialog
// belongs to the image algorithm page and its callers to other pages; pages never
// include each other, so the core window installs the function that opens it.
namespace ImageTrendLauncher {

using Launcher = std::function<int(const QStringList &paths)>;

// An empty launcher removes the installed one.
void setLauncher(Launcher launcher);
bool isAvailable();
// Runs the dialog with the paths and returns its result code; -1 when nothing
// is installed.
int run(const QStringList &paths);

} // namespace ImageTrendLauncher
