#pragma once

// What the settings page shows and saves in an edition.
struct SettingEditionRules
{
    // Five languages (English, Simplified Chinese, Traditional Chinese,
    // Japanese, Korean) instead of fourteen; choosing Japanese hides Fahrenheit.
    bool fiveLanguages = false;
    // The video tool bar module and the video-analysis menu hotkey.
    bool videoHotkeys = true;
    // The check box for intelligent analysis data in reports.
    bool reportAutoLoad = true;
    // The device type box among the picture parameters of reports.
    bool deviceTypeBox = true;
    // The knowledge-base row of the system parameters.
    bool knowledgeBase = false;
};

SettingEditionRules settingEditionRules(int edition);
