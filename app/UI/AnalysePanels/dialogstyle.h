#pragma once

#include <QString>

// Object names of a frameless dialog's parts that its style sheet colours.
struct DialogStyleNames
{
    const char *dialogClass;
    const char *titleBar;
    const char *title;
    const char *closeButton;
    const char *confirmButton;
    const char *cancelButton;
};

// Style rules of the frameless editor dialogs: the dark body with its title
// bar and close button, line edits, the scroll area of an object list, and
// the confirm (blue) and cancel (grey) buttons.
QString framelessDialogStyle(const DialogStyleNames &names);
