#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

// Draws the picture of a report template's tile. The drawing belongs to the report editor and
// its callers to other pages; pages never include each other, so the core window installs it.
namespace TemplatePictureLauncher {

using Drawer = std::function<QPixmap(const QString &templateId)>;

// An empty drawer removes the installed one.
void setDrawer(Drawer drawer);
// A null picture when nothing is installed.
QPixmap draw(const QString &templateId);

} // namespace TemplatePictureLauncher
