#pragma once

#include <QString>

// Style rules of the custom palette dialog with its editor and colour picker.
QString paletteDialogStyle();
