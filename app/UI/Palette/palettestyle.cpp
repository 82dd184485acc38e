/*
 * Builds the style sheet text of the palette dialog from one template. paletteDialogStyle picks an
 * accent colour by edition and puts it into each %1 of the template. It returns plain text and
 * applies it to nothing, so the caller has to set it on a widget.
 */
#include "UI/Palette/palettestyle.h"

#include "Common/Core/configinfo.h"
#include "UI/Palette/palettepictures.h"

namespace {

// Rules find their widgets by object name, or by the name prefix `btnPalette`, so renaming a
// widget silently drops its style. Keep the text Latin-1, since it is decoded that way, and write
// no percent sign followed by a digit except %1, because arg() would read it as a place marker.
const char *const kStyle = R"(
QDialog#ICustomPaletteDialog { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#aoeTitleWidget { background-color: rgba(23, 23, 23, 1); }
#labelAOETitle, #labelTitle, #labelColor, #labelHueKey, #labelSaturationKey, #labelBrightnessKey,
#labelHueValue, #labelSaturationValue, #labelBrightnessValue { color: rgba(220, 220, 220, 1); }
#btnAOEClose { border: none; border-image: url(:/image/main/top_delete_n.png); }
#btnAOEClose:hover { border-image: url(:/image/main/top_delete_h.png); }
QPushButton[objectName^="btnPalette"] { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(102, 102, 102, 1); padding: 0px; }
QPushButton[objectName^="btnPalette"]:hover { border-color: %1; }
#iCustomPaletteFrame { background-color: rgba(51, 51, 51, 1); border: none; border-radius: 4px; }
#comboBoxPalette { background-color: rgba(38, 38, 38, 1); color: rgba(220, 220, 220, 1);
    border: 1px solid rgba(102, 102, 102, 1); border-radius: 2px; padding: 0px 10px; }
#comboBoxPalette QAbstractItemView { background-color: rgba(38, 38, 38, 1); color: rgba(220, 220, 220, 1);
    selection-background-color: %1; }
#btnAddColor, #btnDeleteColor { background-color: rgba(77, 77, 77, 1); color: rgba(220, 220, 220, 1);
    border: none; border-radius: 2px; font-size: 16px; font-weight: bold; }
#btnAddColor { image: url(:/image/analyse/color_add_n.png); }
#btnDeleteColor { image: url(:/image/analyse/color_delete_n.png); }
#btnAddColor:disabled, #btnDeleteColor:disabled { background-color: rgba(64, 64, 64, 1); }
#btnSave, #btnConfirm { background-color: %1; color: white; border: none; border-radius: 2px; }
#btnSave:disabled, #btnConfirm:disabled { background-color: rgba(77, 77, 77, 1); color: rgba(153, 153, 153, 1); }
#btnReset, #btnDelete, #btnCancel { background-color: rgba(77, 77, 77, 1); color: rgba(220, 220, 220, 1);
    border: none; border-radius: 2px; }
#btnReset:disabled, #btnDelete:disabled { color: rgba(128, 128, 128, 1); }
#IColorDialogframe { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(102, 102, 102, 1); border-radius: 4px; }
#editColor { background-color: rgba(51, 51, 51, 1); color: rgba(220, 220, 220, 1);
    border: 1px solid rgba(153, 153, 153, 1); border-radius: 2px; }
)";

} // namespace

QString paletteDialogStyle()
{
    // Yellow for the one edition, blue for the others. The edition is read on each call.
    const QString accent = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
                               ? QStringLiteral("rgba(255, 204, 0, 1)")
                               : QStringLiteral("rgba(0, 98, 214, 1)");
    // A single arg() call replaces all three %1 marks: the palette buttons' hover border, the
    // combo box selection and the save and confirm buttons.
    return QString::fromLatin1(kStyle).arg(accent);
}
