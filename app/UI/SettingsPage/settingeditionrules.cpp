/*
 * Starts from the defaults in SettingEditionRules and changes only what an edition needs, so an
 * edition not named here keeps them.
 */
#include "UI/SettingsPage/settingeditionrules.h"

#include "Common/Core/configinfo.h"

SettingEditionRules settingEditionRules(int edition)
{
    SettingEditionRules rules;
    if (edition == ConfigInfo::SardelEdition) {
        rules.fiveLanguages = true;
        rules.videoHotkeys = false;
        rules.reportAutoLoad = false;
    }
    rules.deviceTypeBox = edition != 19;
    rules.knowledgeBase = edition == 6 || edition == 16 || edition == 20;
    return rules;
}
