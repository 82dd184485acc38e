#pragma once

#include <QString>

class QWidget;

// Opens a written file with the desktop's program for it. When no program
// takes it, a warning box over the parent names where the file is; the
// result is false then.
bool openWithDesktop(QWidget *parent, const QString &path);
