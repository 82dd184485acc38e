/*
 * Ties each stored setting to its control on the page, the form of its value and the signal that
 * announces it. One list of rows drives the work: a row names the database table and key for
 * reading and writing, its form steers writtenValue and equalsStored, and its signal is what
 * announce calls. Rows are numbered from 1 without gaps, and indexOfRow depends on that. Access to
 * the three table classes goes through withTable, so callers need not know which one holds a key.
 */
#include "UI/SettingsPage/settingkeys.h"

#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"

namespace SettingKeys {

namespace {

using GA = GlobalAttribute;
using T = SettingTable;
using F = SettingForm;
using G = SettingGroup;

// The builders fill SettingKey by position, so a change in the order of its fields must be
// followed in all four. Here only the int signal is set, and the row takes part in the import
// unless the caller passes false.
SettingKey intRow(int row, T table, const char *key, const char *control, F form, void (GA::*signal)(int),
                  bool imported = true)
{
    return {row, table, key, control, form, G::None, signal, nullptr, nullptr, imported};
}

// Fills the second of the three signal places, which makes announce send the value as a bool.
SettingKey boolRow(int row, T table, const char *key, const char *control, F form, void (GA::*signal)(bool))
{
    return {row, table, key, control, form, G::None, nullptr, signal, nullptr, true};
}

// Check box of a parameter group, stored in the report table. It has no signal of its own, so
// announce does nothing for such a row.
SettingKey groupRow(int row, const char *key, const char *control, G group)
{
    return {row, T::Report, key, control, F::Check, group, nullptr, nullptr, nullptr, true};
}

// Fills the third signal place; the value is the key combination as text.
SettingKey hotkeyRow(int row, const char *key, const char *control, void (GA::*signal)(QString))
{
    return {row, T::Shortcuts, key, control, F::Hotkey, G::None, nullptr, nullptr, signal, true};
}

// The number of a row must equal its place in the list, counted from 1, because indexOfRow
// calculates the index instead of searching. A row put in the middle means renumbering those after
// it. A key name is unique only together with its table: "action_redo_count" stands in row 9 for
// the common table and in row 31 for the report table.
QVector<SettingKey> makeKeys()
{
    // Rows 20 to 35 belong to the picture group and rows 36 to 44 to the object group.
    const G pic = G::PictureParams;
    const G obj = G::ObjectParams;
    return {
        intRow(1, T::Common, "temperature_unit", "cbTempUnitSetting", F::Index, &GA::sglUpdateTempUnit),
        intRow(2, T::Common, "distance_unit", "cbDistanceUnitSetting", F::Index, &GA::sglUpdateDistanceUnit),
        intRow(3, T::Common, "precision_level", "cbPrecisionUnitSetting", F::Index,
               &GA::sglUpdatePrecisionUnit),
        intRow(4, T::Common, "global_thermo_scale", "cbGlobalCurousType", F::Index,
               &GA::sglUpdateGlobalCurousType),
        intRow(5, T::Common, "image_thermo_scale", "cbPicCurousType", F::Index, &GA::sglUpdatePicCurousType),
        intRow(6, T::Common, "thermo_scale_color", "curousColorWidget", F::ColourIndex,
               &GA::sglUpdateCurousColor),
        intRow(7, T::Common, "thermo_scale_font_color", "fontColorWidget", F::ColourIndex,
               &GA::sglUpdateFontColor),
        intRow(8, T::Common, "thermo_scale_font_size", "cbFontSizeSetting", F::Index,
               &GA::sglUpdateCurousFontSize),
        intRow(9, T::Common, "action_redo_count", "cbRetractNumSetting", F::Index, &GA::sglUpdateRetractNum),
        boolRow(10, T::Common, "file_delete_link", "checkBDeleteFileLinkLocal", F::Check,
                &GA::sglUpdateDeleteFileLinkLocal),
        intRow(11, T::Common, "analyzeobj_position_show", "cbAnalyzeObjPosShow", F::Index,
               &GA::sglUpdateAnalyzeObjPosShow),
        intRow(12, T::Common, "mouse_curous_show", "cbMouseCurousShow", F::Index,
               &GA::sglUpdateMouseCurousShow),
        intRow(13, T::Common, "analyzeobj_curous_show", "cbAnalyzeObjCurousShow", F::Index,
               &GA::sglUpdateAnalyzeObjCurousShow),
        intRow(14, T::Common, "palette_save", "cbPaletteSaveShow", F::Index, &GA::sglUpdatePaletteSaveShow),
        intRow(15, T::Common, "analyzeobj_curous_pos_default", "cbAnalyzeObjDefaultPos", F::Index,
               &GA::sglUpdateAnalyzeObjPosDefault),
        intRow(16, T::Report, "reports_format", "cbReportFormatSetting", F::Index,
               &GA::sglUpdateReportFormat),
        // The import leaves the report label choice as it is.
        intRow(17, T::Report, "reports_thermo_scale_type", "cbReportTempInfoSetting", F::Index,
               &GA::sglUpdateReportTempType, false),
        boolRow(18, T::Report, "auto_load_smart_analyze_result", "checkBReportAutoLoadInfo", F::CheckText,
                &GA::sglUpdateReportLoadSmartAnalyze),
        boolRow(19, T::Report, "use_export_auto_save", "checkBExportAutoSave", F::Check,
                &GA::sglUpdateReportExportAutoSave),

        groupRow(20, "image_embed_file_name", "checkBPicFileName", pic),
        groupRow(21, "image_embed_report_create_date", "checkBReportDate", pic),
        groupRow(22, "image_embed_report_create_time", "checkBReportTime", pic),
        groupRow(23, "image_embed_capture_date", "checkBPicDate", pic),
        groupRow(24, "image_embed_capture_time", "checkBPicTime", pic),
        groupRow(25, "image_embed_distance", "checkBPicDistance", pic),
        groupRow(26, "image_embed_emissivity", "checkBPicEmiss", pic),
        groupRow(27, "image_embed_humidity", "checkBPicRelativeHumidy", pic),
        groupRow(28, "image_embed_high_temperature", "checkBPicMaxT", pic),
        groupRow(29, "image_embed_low_temperature", "checkBPicMinT", pic),
        // The stored names of these two rows do not say what they hold.
        groupRow(30, "image_embed_gps_info", "checkBPicAvgT", pic),
        groupRow(31, "action_redo_count", "checkBPicGPS", pic),
        groupRow(32, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "checkBPicReflectTemp", pic),
        groupRow(33, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", "checkBPicAtmosphericTrans",
                 pic),
        groupRow(34, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", "checkBPicOpticalTrans", pic),
        groupRow(35, "image_embed_dev_type", "checkBPicDevType", pic),
        groupRow(36, "object_embed_high_temperature", "checkBObjMaxT", obj),
        groupRow(37, "object_embed_low_temperature", "checkBObjMinT", obj),
        groupRow(38, "object_embed_average_temperature", "checkBObjAvgT", obj),
        groupRow(39, "object_embed_distance", "checkBObjDistance", obj),
        groupRow(40, "object_embed_emissivity", "checkBObjEmiss", obj),
        groupRow(41, "object_embed_humidity", "checkBObjRelativeHumidy", obj),
        groupRow(42, "object_embed_reflect_temperature", "checkBObjReflectTemp", obj),
        groupRow(43, "object_embed_Atmospheric_transmittance", "checkBObjAtmosphericTrans", obj),
        groupRow(44, "object_embed_optics_transmittance", "checkBObjOpticalTrans", obj),

        hotkeyRow(45, "shortcut_menu_file_manage", "lineHkeyFileManage",
                  &GA::sglUpdateShortcutMenuFileManage),
        hotkeyRow(46, "shortcut_menu_pic_analyze", "lineHkeyPicAnalyze",
                  &GA::sglUpdateShortcutMenuPicAnalyze),
        hotkeyRow(47, "shortcut_menu_video_analyze", "lineHkeyVideoAnalyze",
                  &GA::sglUpdateShortcutMenuVideoAnalyze),
        hotkeyRow(48, "shortcut_menu_report_edit", "lineHkeyReportEdit",
                  &GA::sglUpdateShortcutMenuReportEdit),
        hotkeyRow(49, "shortcut_menu_img_algothrim", "lineHkeyImgAlgorithm",
                  &GA::sglUpdateShortcutMenuImgAlgorithm),
        hotkeyRow(50, "shortcut_menu_setting", "lineHkeySetting", &GA::sglUpdateShortcutMenuSetting),
        hotkeyRow(51, "shortcut_menu_help", "lineHkeyHelp", &GA::sglUpdateShortcutMenuHelp),
        hotkeyRow(52, "shortcut_pic_toolbar_choose_curous", "lineHkeyChooseCurous",
                  &GA::sglUpdateShortcutPicChooseCurous),
        hotkeyRow(53, "shortcut_pic_toolbar_paint_point", "lineHkeyPaintPoint",
                  &GA::sglUpdateShortcutPicPaintPoint),
        hotkeyRow(54, "shortcut_pic_toolbar_paint_line", "lineHkeyPaintLine",
                  &GA::sglUpdateShortcutPicPaintLine),
        hotkeyRow(55, "shortcut_pic_toolbar_paint__tdiff_line", "lineHkeyPaintTDiff",
                  &GA::sglUpdateShortcutPicPaintDiffT),
        hotkeyRow(56, "shortcut_pic_toolbar_paint_rect", "lineHkeyPaintRect",
                  &GA::sglUpdateShortcutPicPaintRect),
        hotkeyRow(57, "shortcut_pic_toolbar_paint_round", "lineHkeyPaintRound",
                  &GA::sglUpdateShortcutPicPaintRound),
        hotkeyRow(58, "shortcut_pic_toolbar_paint_polygon", "lineHkeyPaintPolygon",
                  &GA::sglUpdateShortcutPicPaintPolygon),
        hotkeyRow(59, "shortcut_pic_toolbar_stroke_tool", "lineHkeyStrokeTool",
                  &GA::sglUpdateShortcutPicStrokeTool),
        hotkeyRow(60, "shortcut_pic_toolbar_mark_tool", "lineHkeyMark", &GA::sglUpdateShortcutPicMark),
        hotkeyRow(61, "shortcut_pic_toolbar_recover_size", "lineHkeyPicRecoverSize",
                  &GA::sglUpdateShortcutPicRecoverSize),
        hotkeyRow(62, "shortcut_video_toolbar_stop", "lineHkeyVideoStop", &GA::sglUpdateShortcutVideoStop),
        hotkeyRow(63, "shortcut_video_toolbar_start_pause", "lineHkeyVideoStart",
                  &GA::sglUpdateShortcutVideoStartOrPause),
        hotkeyRow(64, "shortcut_video_toolbar_pre_frame", "lineHkeyPrevFrame",
                  &GA::sglUpdateShortcutVideoPreFrame),
        hotkeyRow(65, "shortcut_video_toolbar_next_frame", "lineHkeyNextFrame",
                  &GA::sglUpdateShortcutVideoNextFrame),
        hotkeyRow(66, "shortcut_video_toolbar_skip_frame", "lineHkeySkipFrame",
                  &GA::sglUpdateShortcutVideoSkipFrame),
        hotkeyRow(67, "shortcut_report_edit_insert_pic", "lineHkeyInsertPic",
                  &GA::sglUpdateShortcutReportInsertPic),
        hotkeyRow(68, "shortcut_report_edit_insert_text", "lineHkeyInsertText",
                  &GA::sglUpdateShortcutReportInsertText),
        hotkeyRow(69, "shortcut_report_edit_insert_excel", "lineHkeyInsertExcel",
                  &GA::sglUpdateShortcutReportInsertExcel),
        hotkeyRow(70, "shortcut_report_edit_insert_arrow", "lineHkeyInsertArrow",
                  &GA::sglUpdateShortcutReportInsertArrow),
        hotkeyRow(71, "shortcut_report_edit_insert_histogram", "lineHkeyInsertHistogram",
                  &GA::sglUpdateShortcutReportInsertHistogram),
        hotkeyRow(72, "shortcut_report_edit_insert_graph", "lineHkeyInsertGraph",
                  &GA::sglUpdateShortcutReportInsertGraph),
        hotkeyRow(73, "shortcut_report_edit_insert_analyzeobj", "lineHkeyInsertAnalyzeObj",
                  &GA::sglUpdateShortcutReportInsertAnalyzeObj),
    };
}

// Runs action on an instance of the key's table class; the classes keep their
// state class-wide, so an instance carries none.
template <typename Action> auto withTable(SettingTable table, Action action)
{
    // The return type is deduced, so action must return the same type for each of the three
    // classes or the template does not compile. Shortcuts leaves the switch and is served by the
    // last line, which gives the function a return on every path.
    switch (table) {
    case SettingTable::Common:
        return action(TableCommonSetting());
    case SettingTable::Report:
        return action(TableReportSetting());
    case SettingTable::Shortcuts:
        break;
    }
    return action(TableShortcutsSetting());
}

// The stored value as a whole number, from a number or its decimal text.
bool storedNumber(const QVariant &stored, int *number)
{
    // On a missing or null value the result is false and *number is left untouched, so callers
    // must not rely on it without a value of their own.
    if (!stored.isValid() || stored.isNull())
        return false;
    bool ok = false;
    *number = stored.toInt(&ok);
    // The text "3" gives 3 and true; the text "abc" gives 0 and false, which keeps it apart from a
    // stored 0.
    return ok;
}

} // namespace

const QVector<SettingKey> &all()
{
    // Built on the first call and kept until the program ends, so references and indexes into the
    // list stay valid. C++ makes this first initialisation happen once even if several threads
    // arrive together.
    static const QVector<SettingKey> keys = makeKeys();
    return keys;
}

// These entries have only a key and a control, with no row number, form or signal. They are not
// part of all(), so indexOfRow does not find them and announce has nothing to send for them.
const QVector<FixedHotkey> &fixedHotkeys()
{
    static const QVector<FixedHotkey> keys = {
        {"shortcut_custom_save", "lineHkeyCustomSave"},
        {"shortcut_custom_saveas", "lineHkeyCustomSaveAs"},
        {"shortcut_custom_delete", "lineHkeyCustomDelete"},
        {"shortcut_custom_quit", "lineHkeyCustomQuit"},
        {"shortcut_file_manage_choose", "lineHkeyChooseMultipleObj"},
    };
    return keys;
}

int indexOfRow(int row)
{
    // With the 73 rows above, row 1 gives 0 and row 73 gives 72, while 0 and 74 give -1. Callers
    // have to check for -1 before using the result as an index.
    return row >= 1 && row <= all().size() ? row - 1 : -1;
}

QVariant storedValue(const SettingKey &key)
{
    // The generic lambda is compiled once for each table class, so the three need only share the
    // method's name and a matching result type, not a base class.
    return withTable(key.table,
                     [&key](auto table) { return table.getSettingValue(QString::fromLatin1(key.key)); });
}

// Asks the table for the default of the key and leaves the stored value out of it.
QVariant defaultValue(const SettingKey &key)
{
    return withTable(key.table,
                     [&key](auto table) { return table.getDefaultValue(QString::fromLatin1(key.key)); });
}

bool write(const SettingKey &key, const QVariant &value)
{
    // The result is the table's own answer, passed on unchanged. The value is handed over as it
    // comes, so it should already have the form that writtenValue gives.
    return withTable(key.table,
                     [&](auto table) { return table.setSettingValue(QString::fromLatin1(key.key), value); });
}

void restoreCached(const SettingKey &key, const QVariant &value)
{
    // The lambda returns nothing, so withTable returns void here and no result reaches the caller.
    withTable(key.table, [&](auto table) { table.restoreCachedValue(QString::fromLatin1(key.key), value); });
}

// Turns a control's value into the form its row is stored in. A ticked box becomes the number 1 in
// row 19, which is Check, but the text "1" in row 18, which is CheckText. Index forms give a whole
// number and hotkeys their text.
QVariant writtenValue(const SettingKey &key, const QVariant &controlValue)
{
    switch (key.form) {
    case SettingForm::Index:
    case SettingForm::ColourIndex:
        return controlValue.toInt();
    case SettingForm::Check:
        return controlValue.toBool() ? 1 : 0;
    case SettingForm::CheckText:
        return controlValue.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case SettingForm::Hotkey:
        return controlValue.toString();
    }
    // Reached by a form without a case above; the invalid QVariant tells it apart from a real 0 or
    // an empty text.
    return QVariant();
}

// Compares by meaning, not by QVariant type, so a stored "1" and a stored 1 both match a ticked
// box. The cases must stay in step with writtenValue, or a value just written could be seen as
// different.
bool equalsStored(const SettingKey &key, const QVariant &controlValue, const QVariant &stored)
{
    int number = 0;
    switch (key.form) {
    case SettingForm::Index:
    case SettingForm::ColourIndex:
        // A missing or unreadable number equals no choice, not even index 0.
        return storedNumber(stored, &number) && number == controlValue.toInt();
    case SettingForm::Check:
    case SettingForm::CheckText:
        // For a check box, in contrast, a missing or unreadable value counts as unticked and so
        // equals an unticked box. A stored 2 matches neither state, since the box gives only 0 or
        // 1.
        if (!storedNumber(stored, &number))
            number = 0;
        return number == (controlValue.toBool() ? 1 : 0);
    case SettingForm::Hotkey:
        // A missing entry differs even from an empty field, while a stored empty text equals it.
        return stored.isValid() && stored.toString() == controlValue.toString();
    }
    return false;
}

// Emits the row's change signal on attribute, which must not be null if the row has one. The row
// builders set at most one of the three pointers, so the order of the tests does not matter for
// their rows. A bool is read through toInt, so both the number 1 and the text "1" from
// writtenValue arrive as true.
void announce(const SettingKey &key, GlobalAttribute *attribute, const QVariant &value)
{
    if (key.intSignal)
        (attribute->*key.intSignal)(value.toInt());
    else if (key.boolSignal)
        (attribute->*key.boolSignal)(value.toInt() != 0);
    else if (key.textSignal)
        (attribute->*key.textSignal)(value.toString());
}

} // namespace SettingKeys
