/*
 * Builds a dialog's style sheet by filling the caller's names into a shared template.
 */
#include "UI/AnalysePanels/dialogstyle.h"

namespace {

// %1 is a class selector and has no hash sign, while %2 to %6 are object names. A number may occur
// several times, as %4 does for the normal and hover states, and one argument fills them all.
// eadObjectWidget is a fixed name that applies to every dialog.
const char *const kStyle = R"(
%1 { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#%2 { background-color: rgba(23, 23, 23, 1); }
#%3 { color: rgba(220, 220, 220, 1); }
#%4 { border: none; border-image: url(:/image/main/top_delete_n.png); }
#%4:hover { border-image: url(:/image/main/top_delete_h.png); }
QLineEdit { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(153, 153, 153, 1);
    border-radius: 2px; padding: 0px 6px; }
QLineEdit:disabled { color: rgba(128, 128, 128, 1); border-color: rgba(77, 77, 77, 1); }
QScrollArea, #eadObjectWidget { background: transparent; border: none; }
#%5 { background-color: rgba(0, 98, 214, 1); border: none; border-radius: 2px; }
#%5:hover { background-color: rgba(0, 86, 190, 1); }
#%5:disabled { background-color: rgba(0, 118, 255, 0.4); color: rgba(255, 255, 255, 0.5); }
#%6 { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; }
#%6:hover { background-color: rgba(102, 102, 102, 1); }
)";

} // namespace

QString framelessDialogStyle(const DialogStyleNames &names)
{
    // Arguments are matched by position, so their order must follow the template's numbers.
    // Passing them in one call also keeps a percent sign inside a name from being expanded.
    return QString::fromLatin1(kStyle).arg(QLatin1String(names.dialogClass), QLatin1String(names.titleBar),
                                           QLatin1String(names.title), QLatin1String(names.closeButton),
                                           QLatin1String(names.confirmButton),
                                           QLatin1String(names.cancelButton));
}
