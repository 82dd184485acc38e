#pragma once

#include <QString>

// Registers the compiled-in style sheets, icons and animations of the program
// (style sheet, window and box images); safe to call any number of times.
void initUiResources();

// The text of a text ID in the installed language.
QString uiText(const QString &id);
