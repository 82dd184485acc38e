// The Qt platform of the tools that only write files: they show nothing on screen, so they
// run on Qt's offscreen platform, with or without a display, and what they draw does not
// follow the screen's resolution. A platform named in QT_QPA_PLATFORM is kept.
#pragma once

namespace ToolPlatform {

// Call before the QGuiApplication or QApplication is constructed.
void useOffscreen();

} // namespace ToolPlatform
