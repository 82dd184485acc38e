// The texts of the settings page: captions, combo-box items and the elided
// captions with their tool tips, all from text IDs in the current language.
#include "UI/SettingsPage/settingpage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"
#include "UI/SettingsPage/settingeditionrules.h"

#include "ui_settingpage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVector>

namespace {

// How the width an elided caption is cut to follows from its widget.
enum class Elide {
    None, // shown whole
    MaxWidth, // the maximum width
    MaxWidthLessHeight, // less the current height (the check mark)
    MaxWidthLessHeightLess10, // less the current height and 10
    MaxWidthLess50,
    MaxWidthLess10,
};

struct Caption
{
    const char *object;
    const char *textId;
    Elide elide;
};

const Caption kCaptions[] = {
    {"lbTitleSetting", "MENU_WINDOW_APP_SETTING", Elide::None},
    {"btnCustomSetting", "SETTING_PAGE_CUSTOM_SETTING", Elide::None},
    {"btnReportSetting", "SETTING_PAGE_REPORT_SETTING", Elide::None},
    {"btnHotkeySetting", "SETTING_PAGE_HOTKEY_SETTING", Elide::None},
    {"btnConfirmSetting", "PUBLIC_MODULE_APP_CONFIRM", Elide::None},
    {"btnCancelSetting", "PUBLIC_MODULE_APP_CANCEL", Elide::None},
    // General settings.
    {"lbTitleSystemLanguage", "SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE", Elide::None},
    {"lbLanguageSetting", "SETTING_PAGE_CUSTOM_LANGUAGE_SETTING", Elide::None},
    {"lbTitleSystemUnit", "SETTING_PAGE_CUSTOM_SYSTEM_UNIT", Elide::None},
    {"lbTempUnit", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING", Elide::MaxWidth},
    {"lbDistanceUnit", "SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING", Elide::MaxWidth},
    {"lbPrecisionUnit", "SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING", Elide::MaxWidth},
    {"lbTitleCursorInfo", "SETTING_PAGE_CUSTOM_CUROUS_INFO", Elide::None},
    {"lbGlobalCurousColor", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS", Elide::MaxWidth},
    {"lbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE", Elide::MaxWidth},
    {"lbPicCurousColor", "SETTING_PAGE_CUSTOM_PIC_CUROUS", Elide::MaxWidth},
    {"lbFontSize", "SETTING_PAGE_CUSTOM_FONT_SIZE", Elide::MaxWidth},
    {"lbCurousColor", "SETTING_PAGE_CUSTOM_CUROUS_COLOR", Elide::None},
    {"lbFontColor", "SETTING_PAGE_CUSTOM_FONT_COLOR", Elide::MaxWidth},
    {"lbMouseCurousShow", "SETTING_PAGE_MOUSE_CUROUS", Elide::MaxWidth},
    {"lbAnalyzeObjPosShow", "SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW", Elide::MaxWidth},
    {"lbAnalyzeObjCurous", "SETTING_PAGE_ANALYZE_LINE_CUROUS", Elide::MaxWidth},
    {"lbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS", Elide::MaxWidth},
    {"lbTitleSystemParam", "SETTING_PAGE_CUSTOM_SYSTEM_PARAM", Elide::None},
    {"lbRetractNum", "SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM", Elide::None},
    {"lbImportSpecialSetting", "SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING", Elide::None},
    {"btnImportSpecialSetting", "SETTING_PAGE_CUSTOM_CHOOSE_FILE", Elide::MaxWidth},
    {"lbRecoverFactorySetting", "SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING", Elide::None},
    {"btnRecoverFactorySetting", "SETTING_PAGE_CUSTOM_ONEKEY_RECOVER", Elide::MaxWidth},
    {"lbExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING", Elide::None},
    {"btnExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_FILE", Elide::MaxWidth},
    {"checkBDeleteFileLinkLocal", "SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE", Elide::None},
    // Report settings.
    {"lbTitleReportSetting", "SETTING_PAGE_REPORT_SETTING", Elide::None},
    {"lbReportFormat", "SETTING_PAGE_REPORT_SAVE_FORMAT", Elide::None},
    {"lbReportTempInfo", "SETTING_PAGE_REPORT_TEMP_DIFF_INFO", Elide::MaxWidth},
    {"checkBReportAutoLoadInfo", "SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT", Elide::MaxWidthLessHeightLess10},
    {"checkBExportAutoSave", "SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE", Elide::MaxWidthLessHeight},
    {"lbTitleReportDefaultSetting", "SETTING_PAGE_REPORT_DEFAULT_SETTING", Elide::None},
    {"lbTitlePicParamList", "SETTING_PAGE_REPORT_PIC_PARAM_INFO", Elide::MaxWidth},
    {"checkBPicFileName", "SETTING_PAGE_REPORT_PIC_FILE_NAME", Elide::MaxWidthLessHeight},
    {"checkBReportDate", "SETTING_PAGE_REPORT_REPORT_DATE", Elide::MaxWidthLessHeight},
    {"checkBReportTime", "SETTING_PAGE_REPORT_REPORT_TIME", Elide::MaxWidthLessHeight},
    {"checkBPicDate", "SETTING_PAGE_REPORT_PIC_DATE", Elide::MaxWidthLessHeight},
    {"checkBPicTime", "SETTING_PAGE_REPORT_PIC_TIME", Elide::MaxWidthLessHeight},
    {"checkBPicAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", Elide::MaxWidthLessHeight},
    {"checkBPicRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", Elide::MaxWidthLessHeight},
    {"checkBPicEmiss", "SETTING_PAGE_REPORT_EMISS", Elide::MaxWidthLessHeight},
    {"checkBPicDistance", "SETTING_PAGE_REPORT_DISTANCE", Elide::MaxWidthLessHeight},
    {"checkBPicMaxT", "IMAGE_ANALYSE_SHOW_HIGH", Elide::MaxWidthLessHeight},
    {"checkBPicMinT", "IMAGE_ANALYSE_SHOW_LOW", Elide::MaxWidthLessHeight},
    {"checkBPicAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE", Elide::MaxWidthLessHeight},
    {"checkBPicOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY", Elide::MaxWidthLessHeight},
    {"checkBPicReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER", Elide::MaxWidthLessHeight},
    {"checkBPicGPS", "SETTING_PAGE_REPORT_PIC_GPS", Elide::MaxWidthLessHeight},
    {"checkBPicDevType", "SETTING_PAGE_REPORT_PIC_DEVTYPE", Elide::MaxWidthLessHeight},
    {"lbTitleObjectParamList", "SETTING_PAGE_REPORT_OBJ_PARAM_INFO", Elide::MaxWidthLessHeight},
    {"checkBObjMaxT", "IMAGE_ANALYSE_SHOW_HIGH", Elide::MaxWidthLessHeight},
    {"checkBObjMinT", "IMAGE_ANALYSE_SHOW_LOW", Elide::MaxWidthLessHeight},
    {"checkBObjAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE", Elide::MaxWidthLessHeight},
    {"checkBObjEmiss", "SETTING_PAGE_REPORT_EMISS", Elide::MaxWidthLessHeight},
    {"checkBObjReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER", Elide::MaxWidthLessHeight},
    {"checkBObjDistance", "SETTING_PAGE_REPORT_DISTANCE", Elide::MaxWidthLessHeightLess10},
    {"checkBObjRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", Elide::MaxWidthLessHeightLess10},
    {"checkBObjAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", Elide::MaxWidthLessHeight},
    {"checkBObjOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY", Elide::MaxWidthLessHeight},
    // Hotkeys.
    {"lbHkeyFuncModule", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME", Elide::None},
    {"btnClearHkey", "PUBLIC_MODULE_APP_CLEAR", Elide::MaxWidthLess10},
    {"btnRecoverHkey", "PUBLIC_MODULE_APP_RECOVER", Elide::MaxWidthLess10},
    {"btnRecoverDefaultHkey", "SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING", Elide::MaxWidth},
    {"checkBDeactiveHkey", "SETTING_PAGE_HOTKEY_DEACTIVE", Elide::MaxWidthLessHeight},
    {"lbHkeyTips", "PUBLIC_MODULE_APP_TIPS", Elide::None},
    {"lbHkeyTips1", "SETTING_PAGE_HOTKEY_OPERATE_TIPS1", Elide::None},
    {"lbHkeyTips2", "SETTING_PAGE_HOTKEY_OPERATE_TIPS2", Elide::None},
    {"lbHkeyMenuFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyMenuName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyCustomFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyCustomName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyFileManageFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyFileManageName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyPicAnalyzeFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyPicAnalyzeName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyReportFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyReportName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyVideoFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME", Elide::None},
    {"lbHkeyVideoName", "SETTING_PAGE_HOTKEY_NAME", Elide::None},
    {"lbHkeyFileManage", "MENU_WINDOW_FILE_MANAGER", Elide::None},
    {"lbHkeyPicAnalyze", "MENU_WINDOW_IMAGE_ANALYSE", Elide::None},
    {"lbHkeyVideoAnalyze", "MENU_WINDOW_VIDEO_ANALYSE", Elide::None},
    {"lbHkeyReportEdit", "MENU_WINDOW_REPORT_EDIT", Elide::None},
    {"lbHkeyImgAlgorithm", "MENU_WINDOW_IMAGE_ALGORITHM", Elide::None},
    {"lbHkeySetting", "MENU_WINDOW_APP_SETTING", Elide::None},
    {"lbHkeyHelp", "MENU_WINDOW_APP_HELP", Elide::None},
    {"lbHkeyCustomSave", "PUBLIC_MODULE_APP_SAVE", Elide::None},
    {"lbHkeyCustomSaveAs", "PUBLIC_MODULE_APP_SAVEAS", Elide::None},
    {"lbHkeyCustomDelete", "SETTING_PAGE_HOTKEY_CUSTOM_DELETE", Elide::None},
    {"lbHkeyCustomQuit", "PUBLIC_MODULE_APP_QUIT", Elide::None},
    {"lbHkeyChooseMultipleObj", "SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ", Elide::None},
    {"lbHkeyChooseCurous", "SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS", Elide::MaxWidthLess50},
    {"lbHkeyPaintPoint", "SETTING_PAGE_HOTKEY_PIC_PAINT_POINT", Elide::MaxWidthLess50},
    {"lbHkeyPaintLine", "SETTING_PAGE_HOTKEY_PIC_PAINT_LINE", Elide::MaxWidthLess50},
    {"lbHkeyPaintTDiff", "GRAPHICS_TOOL_DRAW_DLINE", Elide::MaxWidthLess50},
    {"lbHkeyPaintRect", "GRAPHICS_TOOL_DRAW_RECT", Elide::MaxWidthLess50},
    {"lbHkeyPaintRound", "GRAPHICS_TOOL_DRAW_ELLIPSE", Elide::MaxWidthLess50},
    {"lbHkeyPaintPolygon", "GRAPHICS_TOOL_DRAW_POLYGON", Elide::MaxWidthLess50},
    {"lbHkeyStrokeTool", "GRAPHICS_TOOL_STROKE_TOOL", Elide::None},
    {"lbHkeyMark", "SETTING_PAGE_HOTKEY_PIC_PAINT_MARK", Elide::None},
    {"lbHkeyPicRecoverSize", "SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE", Elide::MaxWidthLess50},
    {"lbHkeyInsertPic", "REPORT_EDIT_INSERT_IMAGE", Elide::None},
    {"lbHkeyInsertText", "REPORT_EDIT_INSERT_TEXT", Elide::None},
    {"lbHkeyInsertExcel", "REPORT_EDIT_INSERT_TABLE", Elide::None},
    {"lbHkeyInsertArrow", "REPORT_EDIT_INSERT_ARROW", Elide::None},
    {"lbHkeyInsertHistogram", "SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM", Elide::None},
    {"lbHkeyInsertGraph", "SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH", Elide::None},
    {"lbHkeyInsertAnalyzeObj", "SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ", Elide::None},
    {"lbHkeyVideoStop", "SETTING_PAGE_HOTKEY_VIDEO_STOP", Elide::None},
    {"lbHkeyVideoStart", "SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE", Elide::MaxWidthLess50},
    {"lbHkeyPrevFrame", "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME", Elide::None},
    {"lbHkeyNextFrame", "SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME", Elide::None},
    {"lbHkeySkipFrame", "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME", Elide::None},
};

// Items of the combo boxes by index: text IDs, or fixed texts (literal) that
// the text pass leaves alone.
struct ComboItems
{
    const char *combo;
    QVector<const char *> items;
    bool literal;
};

const char *const kCurousTypes[] = {"SETTING_PAGE_TEMP_CUROUS_MAX_MIN", "IMAGE_ANALYSE_SHOW_HIGH",
                                    "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SCALE_HIDE"};

// The language, font size and hotkey module combos follow their own rules.
const QVector<ComboItems> &comboItems()
{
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

const QVector<const char *> kFiveLanguages = {
    "SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE", "SETTING_PAGE_LANGUAGE_TCHINESE",
    "SETTING_PAGE_LANGUAGE_JAPANESE", "SETTING_PAGE_LANGUAGE_KOREAN",
};

const QVector<const char *> kHotkeyModules = {
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM",
    "MENU_WINDOW_FILE_MANAGER",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR",
    "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR",
};
constexpr int kVideoModule = 5;

QString text(const char *id)
{
    return Translator::getText(id);
}

void setCaption(QWidget *widget, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
}

// Sets the items that exist; count limits how many are set.
void renameItems(QComboBox *combo, const QVector<const char *> &ids, int count)
{
    for (int i = 0; i < count && i < ids.size() && i < combo->count(); ++i)
        combo->setItemText(i, text(ids.at(i)));
}

int elideWidth(const QWidget *widget, Elide elide)
{
    const int maxWidth = widget->maximumWidth();
    switch (elide) {
    case Elide::None:
    case Elide::MaxWidth:
        return maxWidth;
    case Elide::MaxWidthLessHeight:
        return maxWidth - widget->height();
    case Elide::MaxWidthLessHeightLess10:
        return maxWidth - widget->height() - 10;
    case Elide::MaxWidthLess50:
        return maxWidth - 50;
    case Elide::MaxWidthLess10:
        return maxWidth - 10;
    }
    return maxWidth;
}

} // namespace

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
        if (i == kVideoModule && !rules.videoHotkeys)
            break;
        ui->cbModuleNameHkey->addItem(QIcon(), text(kHotkeyModules.at(i)));
    }
}

void SettingPage::updateWidgetsText()
{
    for (const Caption &caption : kCaptions) {
        if (auto *widget = findChild<QWidget *>(QString::fromLatin1(caption.object)))
            setCaption(widget, text(caption.textId));
    }
    ui->btnConfirmSetting->setToolTip(text("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCancelSetting->setToolTip(text("PUBLIC_MODULE_APP_CANCEL"));

    const SettingEditionRules rules = settingEditionRules(ConfigInfo::getVersionType());
    if (rules.fiveLanguages)
        renameItems(ui->cbLanguageSetting, kFiveLanguages, kFiveLanguages.size());
    else
        renameItems(ui->cbLanguageSetting, kLanguages, kRenamedLanguages);
    for (const ComboItems &combo : comboItems()) {
        if (!combo.literal)
            renameItems(findChild<QComboBox *>(QString::fromLatin1(combo.combo)), combo.items,
                        combo.items.size());
    }
    for (int i = 0; i < ui->cbFontSizeSetting->count() && objectFontSizeTable.contains(i); ++i)
        ui->cbFontSizeSetting->setItemText(i, QString::number(objectFontSizeTable.value(i)));
    renameItems(ui->cbModuleNameHkey, kHotkeyModules,
                rules.videoHotkeys ? kHotkeyModules.size() : kVideoModule);

    if (rules.knowledgeBase) {
        ui->lbAnalysis->setText(text("SETTING_PAGE_ANALYSIS_LABEL"));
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
        if (caption.elide == Elide::None)
            continue;
        QWidget *widget = findChild<QWidget *>(QString::fromLatin1(caption.object));
        if (!widget)
            continue;
        const QString full = text(caption.textId);
        widget->setToolTip(full);
        setCaption(widget,
                   CommonFunction::getElidedText(widget->font(), full, elideWidth(widget, caption.elide)));
    }
}
