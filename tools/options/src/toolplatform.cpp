/*
 * Sets the platform through the process environment, treating an empty QT_QPA_PLATFORM as unset.
 */
#include "tooloptions/toolplatform.h"

#include <cstdlib>

namespace ToolPlatform {

void useOffscreen()
{
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || *chosen == '\0')
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace ToolPlatform
