#pragma once

#include <QIcon>
#include <QString>

// Registers the tool-strip pictures of the image analysis page
// (":/image/imagepage/"); safe to call any number of times.
void initImagePagePictures();

// The icon of a tool-strip picture ("tool_save", …) from its normal ("_n"),
// light ("_h", also when checked) and disabled ("_d") pictures.
QIcon imagePageIcon(const QString &name);
