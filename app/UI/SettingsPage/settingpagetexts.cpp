// The texts of the settings page: captions and combo-box items, all from text IDs
// in the current language. Captions longer than their form width are shown whole,
// with the full text as tool tip, and the page makes room for them.
#include "UI/SettingsPage/settingpage.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"
#include "UI/Common/wholetext.h"
#include "UI/SettingsPage/settingeditionrules.h"

#include "ui_settingpage.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QVector>

#include <algorithm>

namespace {

// How a caption that may be longer than its widget's form width is shown.
enum class Fit {
    None, // as it is; the form has room for it
    Whole, // whole; the widget widens and the page makes room (makeRoomForCaptions)
    Lines, // whole: a label broken into lines at its width, a button within its column
};

// One row per captioned widget. updateWidgetsText() sets the plain text for each row, then
// updateElidedTexts() goes over the rows that are not Fit::None again and lays their text out. A
// new caption in the form needs only a row here.
struct Caption
{
    // The widget's object name in the form. Both passes look it up with findChild and skip the row
    // without a message when nothing is found, so a misspelt name shows up only as a caption that
    // stays unset.
    const char *object;
    const char *textId;
    // A Fit::Lines row must name a label or a button: updateElidedTexts() casts whatever is not a
    // QLabel to QAbstractButton without a check.
    Fit fit;
};

const Caption kCaptions[] = {
    {"lbTitleSetting", "MENU_WINDOW_APP_SETTING", Fit::None},
    {"btnCustomSetting", "SETTING_PAGE_CUSTOM_SETTING", Fit::None},
    {"btnReportSetting", "SETTING_PAGE_REPORT_SETTING", Fit::None},
    {"btnHotkeySetting", "SETTING_PAGE_HOTKEY_SETTING", Fit::None},
    {"btnConfirmSetting", "PUBLIC_MODULE_APP_CONFIRM", Fit::None},
    {"btnCancelSetting", "PUBLIC_MODULE_APP_CANCEL", Fit::None},
    // General settings.
    {"lbTitleSystemLanguage", "SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE", Fit::None},
    {"lbLanguageSetting", "SETTING_PAGE_CUSTOM_LANGUAGE_SETTING", Fit::None},
    {"lbTitleSystemUnit", "SETTING_PAGE_CUSTOM_SYSTEM_UNIT", Fit::None},
    {"lbTempUnit", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING", Fit::Whole},
    {"lbDistanceUnit", "SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING", Fit::Whole},
    {"lbPrecisionUnit", "SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING", Fit::Whole},
    {"lbTitleCursorInfo", "SETTING_PAGE_CUSTOM_CUROUS_INFO", Fit::None},
    {"lbGlobalCurousColor", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS", Fit::Lines},
    {"lbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE", Fit::Lines},
    {"lbPicCurousColor", "SETTING_PAGE_CUSTOM_PIC_CUROUS", Fit::Lines},
    {"lbFontSize", "SETTING_PAGE_CUSTOM_FONT_SIZE", Fit::Lines},
    {"lbCurousColor", "SETTING_PAGE_CUSTOM_CUROUS_COLOR", Fit::None},
    {"lbFontColor", "SETTING_PAGE_CUSTOM_FONT_COLOR", Fit::Lines},
    {"lbMouseCurousShow", "SETTING_PAGE_MOUSE_CUROUS", Fit::Lines},
    {"lbAnalyzeObjPosShow", "SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW", Fit::Lines},
    {"lbAnalyzeObjCurous", "SETTING_PAGE_ANALYZE_LINE_CUROUS", Fit::Lines},
    {"lbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS", Fit::Lines},
    {"lbTitleSystemParam", "SETTING_PAGE_CUSTOM_SYSTEM_PARAM", Fit::None},
    {"lbRetractNum", "SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM", Fit::None},
    {"lbImportSpecialSetting", "SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING", Fit::None},
    {"btnImportSpecialSetting", "SETTING_PAGE_CUSTOM_CHOOSE_FILE", Fit::Whole},
    {"lbRecoverFactorySetting", "SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING", Fit::None},
    {"btnRecoverFactorySetting", "SETTING_PAGE_CUSTOM_ONEKEY_RECOVER", Fit::Whole},
    {"lbExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING", Fit::None},
    {"btnExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_FILE", Fit::Whole},
    {"checkBDeleteFileLinkLocal", "SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE", Fit::None},
    // Report settings.
    {"lbTitleReportSetting", "SETTING_PAGE_REPORT_SETTING", Fit::None},
    {"lbReportFormat", "SETTING_PAGE_REPORT_SAVE_FORMAT", Fit::None},
    {"lbReportTempInfo", "SETTING_PAGE_REPORT_TEMP_DIFF_INFO", Fit::Whole},
    {"checkBReportAutoLoadInfo", "SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT", Fit::Lines},
    {"checkBExportAutoSave", "SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE", Fit::Lines},
    {"lbTitleReportDefaultSetting", "SETTING_PAGE_REPORT_DEFAULT_SETTING", Fit::None},
    {"lbTitlePicParamList", "SETTING_PAGE_REPORT_PIC_PARAM_INFO", Fit::Whole},
    {"checkBPicFileName", "SETTING_PAGE_REPORT_PIC_FILE_NAME", Fit::Whole},
    {"checkBReportDate", "SETTING_PAGE_REPORT_REPORT_DATE", Fit::Whole},
    {"checkBReportTime", "SETTING_PAGE_REPORT_REPORT_TIME", Fit::Whole},
    {"checkBPicDate", "SETTING_PAGE_REPORT_PIC_DATE", Fit::Whole},
    {"checkBPicTime", "SETTING_PAGE_REPORT_PIC_TIME", Fit::Whole},
    {"checkBPicAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", Fit::Whole},
    {"checkBPicRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", Fit::Whole},
    {"checkBPicEmiss", "SETTING_PAGE_REPORT_EMISS", Fit::Whole},
    {"checkBPicDistance", "SETTING_PAGE_REPORT_DISTANCE", Fit::Whole},
    {"checkBPicMaxT", "IMAGE_ANALYSE_SHOW_HIGH", Fit::Whole},
    {"checkBPicMinT", "IMAGE_ANALYSE_SHOW_LOW", Fit::Whole},
    {"checkBPicAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE", Fit::Whole},
    {"checkBPicOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY", Fit::Whole},
    {"checkBPicReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER", Fit::Whole},
    {"checkBPicGPS", "SETTING_PAGE_REPORT_PIC_GPS", Fit::Whole},
    {"checkBPicDevType", "SETTING_PAGE_REPORT_PIC_DEVTYPE", Fit::Whole},
    {"lbTitleObjectParamList", "SETTING_PAGE_REPORT_OBJ_PARAM_INFO", Fit::Whole},
    {"checkBObjMaxT", "IMAGE_ANALYSE_SHOW_HIGH", Fit::Whole},
    {"checkBObjMinT", "IMAGE_ANALYSE_SHOW_LOW", Fit::Whole},
    {"checkBObjAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE", Fit::Whole},
    {"checkBObjEmiss", "SETTING_PAGE_REPORT_EMISS", Fit::Whole},
    {"checkBObjReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER", Fit::Whole},
    {"checkBObjDistance", "SETTING_PAGE_REPORT_DISTANCE", Fit::Whole},
    {"checkBObjRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", Fit::Whole},
    {"checkBObjAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", Fit::Whole},
    {"checkBObjOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY", Fit::Whole},
    // Hotkeys.
    {"lbHkeyFuncModule", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME", Fit::None},
    {"btnClearHkey", "PUBLIC_MODULE_APP_CLEAR", Fit::Whole},
    {"btnRecoverHkey", "PUBLIC_MODULE_APP_RECOVER", Fit::Whole},
    {"btnRecoverDefaultHkey", "SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING", Fit::Whole},
    {"checkBDeactiveHkey", "SETTING_PAGE_HOTKEY_DEACTIVE", Fit::Lines},
    {"lbHkeyTips", "PUBLIC_MODULE_APP_TIPS", Fit::None},
    {"lbHkeyTips1", "SETTING_PAGE_HOTKEY_OPERATE_TIPS1", Fit::None},
    {"lbHkeyTips2", "SETTING_PAGE_HOTKEY_OPERATE_TIPS2", Fit::None},
    {"lbHkeyMenuFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyMenuName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyCustomFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyCustomName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyFileManageFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyFileManageName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyPicAnalyzeFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyPicAnalyzeName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyReportFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyReportName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyVideoFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Fit::None},
    {"lbHkeyVideoName", "SETTING_PAGE_HOTKEY_NAME", Fit::None},
    {"lbHkeyFileManage", "MENU_WINDOW_FILE_MANAGER", Fit::None},
    {"lbHkeyPicAnalyze", "MENU_WINDOW_IMAGE_ANALYSE", Fit::None},
    {"lbHkeyVideoAnalyze", "MENU_WINDOW_VIDEO_ANALYSE", Fit::None},
    {"lbHkeyReportEdit", "MENU_WINDOW_REPORT_EDIT", Fit::None},
    {"lbHkeyImgAlgorithm", "MENU_WINDOW_IMAGE_ALGORITHM", Fit::None},
    {"lbHkeySetting", "MENU_WINDOW_APP_SETTING", Fit::None},
    {"lbHkeyHelp", "MENU_WINDOW_APP_HELP", Fit::None},
    {"lbHkeyCustomSave", "PUBLIC_MODULE_APP_SAVE", Fit::None},
    {"lbHkeyCustomSaveAs", "PUBLIC_MODULE_APP_SAVEAS", Fit::None},
    {"lbHkeyCustomDelete", "SETTING_PAGE_HOTKEY_CUSTOM_DELETE", Fit::None},
    {"lbHkeyCustomQuit", "PUBLIC_MODULE_APP_QUIT", Fit::None},
    {"lbHkeyChooseMultipleObj", "SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ", Fit::None},
    {"lbHkeyChooseCurous", "SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS", Fit::Lines},
    {"lbHkeyPaintPoint", "SETTING_PAGE_HOTKEY_PIC_PAINT_POINT", Fit::Lines},
    {"lbHkeyPaintLine", "SETTING_PAGE_HOTKEY_PIC_PAINT_LINE", Fit::Lines},
    {"lbHkeyPaintTDiff", "GRAPHICS_TOOL_DRAW_DLINE", Fit::Lines},
    {"lbHkeyPaintRect", "GRAPHICS_TOOL_DRAW_RECT", Fit::Lines},
    {"lbHkeyPaintRound", "GRAPHICS_TOOL_DRAW_ELLIPSE", Fit::Lines},
    {"lbHkeyPaintPolygon", "GRAPHICS_TOOL_DRAW_POLYGON", Fit::Lines},
    {"lbHkeyStrokeTool", "GRAPHICS_TOOL_STROKE_TOOL", Fit::None},
    {"lbHkeyMark", "SETTING_PAGE_HOTKEY_PIC_PAINT_MARK", Fit::None},
    {"lbHkeyPicRecoverSize", "SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE", Fit::Lines},
    {"lbHkeyInsertPic", "REPORT_EDIT_INSERT_IMAGE", Fit::None},
    {"lbHkeyInsertText", "REPORT_EDIT_INSERT_TEXT", Fit::None},
    {"lbHkeyInsertExcel", "REPORT_EDIT_INSERT_TABLE", Fit::None},
    {"lbHkeyInsertArrow", "REPORT_EDIT_INSERT_ARROW", Fit::None},
    {"lbHkeyInsertHistogram", "SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM", Fit::None},
    {"lbHkeyInsertGraph", "SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH", Fit::None},
    {"lbHkeyInsertAnalyzeObj", "SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ", Fit::None},
    {"lbHkeyVideoStop", "SETTING_PAGE_HOTKEY_VIDEO_STOP", Fit::None},
    {"lbHkeyVideoStart", "SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE", Fit::Lines},
    {"lbHkeyPrevFrame", "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME", Fit::None},
    {"lbHkeyNextFrame", "SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME", Fit::None},
    {"lbHkeySkipFrame", "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME", Fit::None},
};

// Items of the combo boxes by index: text IDs, or fixed texts (literal) that
// the text pass leaves alone.
struct ComboItems
{
    // Object name of a combo box that must exist in the form. Unlike the captions, the result of
    // findChild is used here without a null check.
    const char *combo;
    // The position in this list is the combo index, so inserting or reordering entries changes
    // what an index stands for.
    QVector<const char *> items;
    // When true, the items are shown as written and never reach the Translator: "0.00" stays
    // "0.00" in every language, and updateWidgetsText() passes over the whole combo.
    bool literal;
};

// Shared by the two cursor type combos, which pick the entries one by one in comboItems(). A fifth
// entry here would appear in neither combo until it is added to both rows there.
const char *const kCurousTypes[] = {"SETTING_PAGE_TEMP_CUROUS_MAX_MIN", "IMAGE_ANALYSE_SHOW_HIGH",
                                    "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SCALE_HIDE"};

// The language, font size and hotkey module combos follow their own rules.
const QVector<ComboItems> &comboItems()
{
    // Built once, on the first call. It can outlive a language change because it holds text IDs
    // and not translated texts.
    static const QVector<ComboItems> items = {
        {"cbTempUnitSetting",
         {"SETTING_PAGE_TEMP_UNIT_CELSIUS", "SETTING_PAGE_TEMP_UNIT_KELVIN",
          "SETTING_PAGE_TEMP_UNIT_FAHRENHEIT"},
         false},
        {"cbDistanceUnitSetting",
         {"SETTING_PAGE_DISTANCE_UNIT_METER", "SETTING_PAGE_DISTANCE_UNIT_INCH",
          "SETTING_PAGE_DISTANCE_UNIT_CODE"},
         false},
        {"cbPrecisionUnitSetting", {"0", "0.0", "0.00"}, true},
        {"cbGlobalCurousType", {kCurousTypes[0], kCurousTypes[1], kCurousTypes[2], kCurousTypes[3]}, false},
        {"cbPicCurousType", {kCurousTypes[0], kCurousTypes[1], kCurousTypes[2], kCurousTypes[3]}, false},
        {"cbMouseCurousShow", {"PUBLIC_MODULE_APP_SHOW", "PUBLIC_MODULE_APP_HIDE"}, false},
        {"cbAnalyzeObjPosShow",
         {"IMAGE_ANALYSE_SCALE_HIDE", "PUBLIC_MODULE_RECT", "PUBLIC_MODULE_POINT", "PUBLIC_MODULE_MOUSE",
          "PUBLIC_MODULE_RECT_POINT_MOUSE"},
         false},
        {"cbAnalyzeObjCurousShow", {"PUBLIC_MODULE_APP_SHOW", "PUBLIC_MODULE_APP_HIDE"}, false},
        {"cbAnalyzeObjDefaultPos",
         {"VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP", "VIDEO_ANALYSE_OBJ_POS_BOTTOM",
          "VIDEO_ANALYSE_OBJ_POS_LEFT", "VIDEO_ANALYSE_OBJ_POS_RIGHT"},
         false},
        {"cbPaletteSaveShow", {"PUBLIC_MODULE_APP_SAVE", "PUBLIC_MODULE_APP_HIDE"}, false},
        {"cbRetractNumSetting", {"0", "5", "10", "20"}, true},
        {"cbReportFormatSetting", {"Word", "Pdf"}, true},
        {"cbReportTempInfoSetting",
         {"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW", "IMAGE_ANALYSE_NAME_AVERAGE",
          "IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE",
          "IMAGE_ANALYSE_SHOW_NAME", "IMAGE_ANALYSE_SCALE_HIDE"},
         false},
    };
    return items;
}

// The position is the index in the language combo. fillComboBoxes() adds all fourteen, but later
// text passes rename only indexes 0 to 10. The last three, at 11 to 13, keep the text they were
// filled with, so a language that must be renamed belongs before them.
const QVector<const char *> kLanguages = {
    "SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE",   "SETTING_PAGE_LANGUAGE_ITALIAN",
    "SETTING_PAGE_LANGUAGE_POLISH",   "SETTING_PAGE_LANGUAGE_RUSSIAN",    "SETTING_PAGE_LANGUAGE_SPANISH",
    "SETTING_PAGE_LANGUAGE_TURKEY",   "SETTING_PAGE_LANGUAGE_HUNGARIAN",  "SETTING_PAGE_LANGUAGE_KOREAN",
    "SETTING_PAGE_LANGUAGE_JAPANESE", "SETTING_PAGE_LANGUAGE_TCHINESE",   "SETTING_PAGE_LANGUAGE_FRENCH",
    "SETTING_PAGE_LANGUAGE_GERMAN",   "SETTING_PAGE_LANGUAGE_PORTUGUESE",
};
// The items of the language combo that the text pass renames; the others
// carry each language's own name, the same in every catalogue.
constexpr int kRenamedLanguages = 11;

// Takes the place of kLanguages in editions with the fiveLanguages rule. The same index means
// another language in the two lists: index 2 is Italian in the long one and
// SETTING_PAGE_LANGUAGE_TCHINESE here. All five are renamed on every text pass.
const QVector<const char *> kFiveLanguages = {
    "SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE", "SETTING_PAGE_LANGUAGE_TCHINESE",
    "SETTING_PAGE_LANGUAGE_JAPANESE", "SETTING_PAGE_LANGUAGE_KOREAN",
};

// The order must match the pages of hotkeyStackedWidget, because onChangeHkeyModule() uses the
// index it is given directly as the page index. The video module stands last so that an edition
// without it drops one entry and the indexes of the others stay as they are.
const QVector<const char *> kHotkeyModules = {
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM",
    "MENU_WINDOW_FILE_MANAGER",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR",
};
// Index of the video entry in kHotkeyModules, and also the number of modules before it.
// fillComboBoxes() uses it as the place to stop and updateWidgetsText() as a count, so it has to
// move together with the list.
constexpr int kVideoModule = 5;

QString text(const char *id)
{
    return Translator::getText(id);
}

// Labels and buttons have no common setText, so the kind is found by cast; check boxes count as
// buttons. A widget of another kind is left unchanged.
void setCaption(QWidget *widget, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
}

// The gap between the rows of the general page.
constexpr int kPageSpacing = 20;

// The width the widget's column has: the nearest container of a set width, less the
// margins of the layouts on the way.
int columnWidth(const QWidget *widget)
{
    // Sums the left and right margins of the layouts from the widget's parent up to the container
    // whose width is used, that one included. For example, an inner container without a set width
    // and margins of 9 + 9, inside a panel of width 300 with margins of 10 + 10, leaves 300 - 38 =
    // 262.
    int margins = 0;
    for (const QWidget *container = widget->parentWidget(); container; container = container->parentWidget()) {
        if (const QLayout *layout = container->layout())
            margins += layout->contentsMargins().left() + layout->contentsMargins().right();
        // A minimum width above 0 marks a container of set width; a fixed width counts too, since
        // fixing a width also sets the minimum. The test comes after the margins were added, so
        // this container's own margins are already taken off.
        if (container->minimumWidth() > 0)
            return container->minimumWidth() - margins;
    }
    // No container up to the window has a set width, so the widget's own maximum is the only limit
    // left. Where none was set, that is Qt's very large default, which in effect means no limit.
    return widget->maximumWidth();
}

// The least size the container's layout needs now, past what its layouts and their items
// keep from an earlier text or arrangement.
QSize freshMinimumSize(QWidget *container)
{
    // The container must have a layout, as it is used below without a check. Layouts cache their
    // size hints, so without this step a measurement right after a text or spacing change could
    // still return the old size.
    for (QLayout *layout : container->findChildren<QLayout *>())
        layout->invalidate();
    // The layout items keep size hints of their widgets as well, and invalidating the layouts does
    // not drop those. updateGeometry() does so for each child.
    for (QWidget *child : container->findChildren<QWidget *>())
        child->updateGeometry();
    container->layout()->invalidate();
    return container->layout()->minimumSize();
}

// The space between the rows of every column, form and grid inside the container.
void setVerticalSpacing(QWidget *container, int spacing)
{
    QList<QLayout *> layouts = container->findChildren<QLayout *>();
    // The container's own layout is named explicitly so that it is covered in any case. Meeting it
    // twice does no harm, since the same spacing is set again.
    layouts.prepend(container->layout());
    for (QLayout *layout : layouts) {
        if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            // Only vertical boxes have rows to space. In a horizontal box the spacing lies between
            // neighbours in one row and would change the width.
            if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)
                box->setSpacing(spacing);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            form->setVerticalSpacing(spacing);
        } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setVerticalSpacing(spacing);
        }
    }
}

// Lays the cells of a grid out again in reading order with the given number of columns.
void reflowGrid(QGridLayout *grid, int columns)
{
    // All cells are collected before any is taken out, because taking items changes the positions
    // being read. A cell that spans several places is returned for each of them, and the
    // contains() test keeps it from being listed twice.
    QList<QLayoutItem *> cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QLayoutItem *cell = grid->itemAtPosition(row, column); cell && !cells.contains(cell))
                cells << cell;
    // takeAt() hands the item over without deleting it, and the addItem() below gives it back to
    // the grid. The index is looked up anew for each cell because it shifts with every removal.
    for (QLayoutItem *cell : cells)
        grid->takeAt(grid->indexOf(cell));
    // With 3 columns, the eighth cell (i = 7) goes to row 7 / 3 = 2, column 7 % 3 = 1. Each cell
    // takes a single place, whatever it spanned before. Reading order is kept, so the grid can be
    // laid out again and again, with fewer or more columns, without mixing up the check boxes.
    for (int i = 0; i < cells.size(); ++i)
        grid->addItem(cells[i], i / columns, i % columns);
    // A QGridLayout does not lower its column count when columns become empty. Going from four
    // columns to two, columns 2 and 3 still exist and get stretch 0, so that they claim no share
    // of the width.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, column < columns ? 1 : 0);
}

// Sets the items that exist; count limits how many are set.
void renameItems(QComboBox *combo, const QVector<const char *> &ids, int count)
{
    // Stops at the smallest of count, the number of IDs and the number of items, so a combo filled
    // with a shorter list is fine. Items are renamed in place, which leaves the current selection
    // as it is.
    for (int i = 0; i < count && i < ids.size() && i < combo->count(); ++i)
        combo->setItemText(i, text(ids.at(i)));
}


} // namespace

// Appends to the combos without clearing them, so it is meant for empty ones; a second call would
// double every list. Later language changes go through updateWidgetsText(), which renames the
// items by index.
void SettingPage::fillComboBoxes()
{
    const SettingEditionRules rules = settingEditionRules(ConfigInfo::getVersionType());
    for (const char *id : rules.fiveLanguages ? kFiveLanguages : kLanguages)
        ui->cbLanguageSetting->addItem(QIcon(), text(id));
    for (const ComboItems &combo : comboItems()) {
        auto *box = findChild<QComboBox *>(QString::fromLatin1(combo.combo));
        for (const char *item : combo.items)
            box->addItem(QIcon(), combo.literal ? QString::fromLatin1(item) : text(item));
    }
    // The font sizes are those of the analysis-object labels.
    for (int size : objectFontSizeTable)
        ui->cbFontSizeSetting->addItem(QIcon(), QString::number(size));
    for (int i = 0; i < kHotkeyModules.size(); ++i) {
        // Leaving the loop here drops only the video module, because it is the last entry.
        if (i == kVideoModule && !rules.videoHotkeys)
            break;
        ui->cbModuleNameHkey->addItem(QIcon(), text(kHotkeyModules.at(i)));
    }
    // The lists' widths follow their items.
    updateElidedTexts();
}

// Sets every text again in the current language and can be called any number of times. Fitting
// comes last, in updateElidedTexts(), because it measures captions and combo items that must
// already have their new texts.
void SettingPage::updateWidgetsText()
{
    for (const Caption &caption : kCaptions) {
        if (auto *widget = findChild<QWidget *>(QString::fromLatin1(caption.object)))
            setCaption(widget, text(caption.textId));
    }
    ui->btnConfirmSetting->setToolTip(text("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCancelSetting->setToolTip(text("PUBLIC_MODULE_APP_CANCEL"));

    const SettingEditionRules rules = settingEditionRules(ConfigInfo::getVersionType());
    // The count differs on purpose: the short list is renamed whole, the long one only up to
    // kRenamedLanguages.
    if (rules.fiveLanguages)
        renameItems(ui->cbLanguageSetting, kFiveLanguages, kFiveLanguages.size());
    else
        renameItems(ui->cbLanguageSetting, kLanguages, kRenamedLanguages);
    for (const ComboItems &combo : comboItems()) {
        if (!combo.literal)
            renameItems(findChild<QComboBox *>(QString::fromLatin1(combo.combo)), combo.items,
                        combo.items.size());
    }
    // Ends at the first index the table does not contain, so items beyond it keep their text.
    for (int i = 0; i < ui->cbFontSizeSetting->count() && objectFontSizeTable.contains(i); ++i)
        ui->cbFontSizeSetting->setItemText(i, QString::number(objectFontSizeTable.value(i)));
    // Without the video module the count is 5, which covers indexes 0 to 4, the same entries
    // fillComboBoxes() added.
    renameItems(ui->cbModuleNameHkey, kHotkeyModules,
                rules.videoHotkeys ? kHotkeyModules.size() : kVideoModule);

    if (rules.knowledgeBase) {
        ui->lbAnalysis->setText(text("SETTING_PAGE_ANALYSIS_LABEL"));
        // The single item is added on the first pass and only renamed afterwards; adding it each
        // time would make the list grow with every language change.
        if (ui->cbAnalysis->count() == 0)
            ui->cbAnalysis->addItem(text("SETTING_PAGE_ANALYSIS_CMB_ZV"));
        else
            ui->cbAnalysis->setItemText(0, text("SETTING_PAGE_ANALYSIS_CMB_ZV"));
        ui->cbAnalysis->setCurrentIndex(0);
    } else {
        ui->lbAnalysis->hide();
        ui->cbAnalysis->hide();
    }
    updateElidedTexts();
}

void SettingPage::updateElidedTexts()
{
    for (const Caption &caption : kCaptions) {
        if (caption.fit == Fit::None)
            continue;
        QWidget *widget = findChild<QWidget *>(QString::fromLatin1(caption.object));
        if (!widget)
            continue;
        // The full text is fetched anew from its ID and not read back from the widget, whose text
        // may have been changed to fit.
        const QString full = text(caption.textId);
        if (caption.fit == Fit::Whole) {
            showWholeText(widget, full);
            continue;
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            showWrappedText(label, full);
            continue;
        }
        showWrappedButtonText(static_cast<QAbstractButton *>(widget), full, columnWidth(widget));
    }
    // The lists of the cursor panel show their longest item whole where the panel's width holds
    // them; else the widest gives way (its long items cut with "…", whole in the tool tip).
    const QList<QComboBox *> lists = {ui->cbMouseCurousShow, ui->cbAnalyzeObjPosShow, ui->cbAnalyzeObjCurousShow,
                                      ui->cbAnalyzeObjDefaultPos, ui->cbPaletteSaveShow};
    // Each list first gets the width of its longest item, so every pass starts from the full need
    // of the current language and not from the narrowed widths of the last one.
    for (QComboBox *combo : lists)
        fitComboToItems(combo);
    QWidget *cursor = ui->curousInfoWidget;
    // Each step asks for 4 pixels less on the list that is widest at that moment, so a long list
    // comes down to the level of the next before that one gives way too. The limit of 100 steps
    // ends the loop even when something other than the lists keeps the panel too wide.
    for (int step = 0; step < 100 && freshMinimumSize(cursor).width() > cursor->maximumWidth(); ++step) {
        QComboBox *widest = *std::max_element(lists.begin(), lists.end(), [](QComboBox *a, QComboBox *b) {
            return a->minimumWidth() < b->minimumWidth();
        });
        fitComboToItems(widest, widest->minimumWidth() - 4);
    }
    // Has to follow the fitting above, since it measures the panels with the final captions and
    // list widths.
    makeRoomForCaptions();
}

// Room for the whole captions. The hotkey frame widens for wider buttons; the cursor panel
// grows in height for captions on several lines; the two grids of report check boxes take
// as many columns (at most the form's four) as their panel's width holds, and as much space
// between their rows as its height leaves.
void SettingPage::makeRoomForCaptions()
{
    QWidget *hotkeys = ui->widget_9;
    // The form's width is saved on the first call, before setFixedWidth() below overwrites the
    // minimum. Later calls start from the saved value, so the frame can shrink back: with a form
    // width of 600, a language needing 660 gets 660, and one needing 580 gets 600 again.
    if (!hotkeys->property("formWidth").isValid())
        hotkeys->setProperty("formWidth", hotkeys->minimumWidth());
    hotkeys->setFixedWidth(std::max(hotkeys->property("formWidth").toInt(), freshMinimumSize(hotkeys).width()));

    // The cursor panel takes the height its wrapped captions need from the panel below it.
    QWidget *cursor = ui->curousInfoWidget;
    QWidget *system = ui->systemParamWidget;
    // Saved once for the same reason as the width above: the fixed heights set below replace the
    // minimum heights of the form.
    for (QWidget *form : {cursor, system})
        if (!form->property("formHeight").isValid())
            form->setProperty("formHeight", form->minimumHeight());
    const int cursorHeight = cursor->property("formHeight").toInt();
    const int systemHeight = system->property("formHeight").toInt();
    // First the rows of the cursor panel close up.
    for (int spacing = kPageSpacing; spacing >= 8; spacing -= 4) {
        // Tries 20, 16, 12 and 8, starting at 20 on every call so that a language with shorter
        // captions gets its wide rows back. If none fits, 8 stays and the missing height is worked
        // out below.
        setVerticalSpacing(ui->curousInfoControl, spacing);
        if (freshMinimumSize(cursor).height() <= cursorHeight)
            break;
    }
    // Example: the cursor panel has 300 and needs 340, so extra is 40. The system panel has 200
    // and needs 175, so it gives 25. The remaining 15 come off the page spacing, 20 - 15 = 5,
    // which never goes below 4.
    const int extra = std::max(0, freshMinimumSize(cursor).height() - cursorHeight);
    // The inner max() covers a system panel that already needs more than its form height: it then
    // gives nothing, and does not yield a negative amount.
    const int fromSystem = std::min(extra, std::max(0, systemHeight - freshMinimumSize(system).height()));
    cursor->setFixedHeight(cursorHeight + extra);
    system->setFixedHeight(systemHeight - fromSystem);
    // What the panel below cannot give comes from the gap between the rows.
    ui->customSettingPage->layout()->setSpacing(std::max(4, kPageSpacing - (extra - fromSystem)));

    QWidget *panel = ui->reportDefaultSettingWidget;
    // Starts at four on every call, so columns lost to a long language come back with a short one.
    // Both grids always get the same number, and the first that fits the panel's width is kept. If
    // even one column is too wide, one column stays.
    for (int columns = 4; columns >= 1; --columns) {
        reflowGrid(ui->picParamGridLayout, columns);
        reflowGrid(ui->objectParamGridLayout, columns);
        if (freshMinimumSize(panel).width() <= panel->minimumWidth())
            break;
    }
    // Runs after the columns are settled, because fewer columns mean more rows and so more height.
    // The spacing goes from 20 down to 4 in steps of 2 and stops at the first value that fits the
    // panel's height; if none does, 4 stays.
    for (int spacing = 20; spacing >= 4; spacing -= 2) {
        ui->picParamGridLayout->setVerticalSpacing(spacing);
        ui->objectParamGridLayout->setVerticalSpacing(spacing);
        if (freshMinimumSize(panel).height() <= panel->minimumHeight())
            break;
    }
}
