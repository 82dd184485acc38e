#pragma once

#include <QString>

// The look of the cloud dialogs and the task synchronisation dialog, by object name.
namespace CloudStyle {

// Also registers the pictures the sheet and the dialogs use.
QString sheet();
void initPictures();
// The highlight of the edition: gold in edition 8, blue in the others.
QString highlight();

} // namespace CloudStyle
