// The settings page's life cycle: loading the store into the controls, the
// confirm button as change flag, close, cancel and Escape, and the language.

#include "editionscope.h"
#include "settingspagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/customtipsbox.h"
#include "UI/SettingsPage/hotkeylineedit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// Clicks a button of the question box that the page runs, once it is open.
void answerTipsBox(SettingPage *page, const char *button)
{
    QTimer::singleShot(0, page, [page, button]() {
        for (CustomTipsBox *box : page->findChildren<CustomTipsBox *>()) {
            if (box->isVisible())
                QTest::mouseClick(child<QPushButton>(box, button), Qt::LeftButton);
        }
    });
}

CustomTipsBox *visibleTipsBox(SettingPage *page)
{
    for (CustomTipsBox *box : page->findChildren<CustomTipsBox *>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

TEST_F(SettingPageTest, ShowingLoadsTheFactorySettingsIntoEveryControl)
{
    showPage();
    for (const DocumentedKey &key : documentedKeys()) {
        SCOPED_TRACE(key.key);
        EXPECT_EQ(shown(key).toString(), key.factory.toString());
    }
    for (const DocumentedFixedKey &key : documentedFixedKeys()) {
        auto *field = w<HotKeyLineEdit>(key.control);
        EXPECT_EQ(field->hotKeyText(), QString::fromLatin1(key.factory)) << key.key;
        EXPECT_FALSE(field->isEnabled());
    }
    EXPECT_EQ(w<QComboBox>("cbLanguageSetting")->currentIndex(), 0);
    EXPECT_EQ(w<QComboBox>("cbLanguageSetting")->count(), 14);
    EXPECT_FALSE(w<QPushButton>("btnConfirmSetting")->isEnabled());
    // The hotkey index holds every stored shortcut.
    EXPECT_EQ(page->hotKeyTexts().size(), 34);
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_custom_save"), QStringLiteral("Ctrl+S"));
    // The combo boxes carry their current text as tool tip.
    EXPECT_EQ(w<QComboBox>("cbFontSizeSetting")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(w<QComboBox>("cbFontSizeSetting")->toolTip(), QStringLiteral("12"));
    EXPECT_EQ(w<QComboBox>("cbRetractNumSetting")->currentText(), QStringLiteral("5"));
}

TEST_F(SettingPageTest, StoredValuesReachTheirControlsAndTheOddPairingsHold)
{
    TableCommonSetting common;
    TableReportSetting report;
    TableShortcutsSetting shortcuts;
    // Values as they come back after a restart: text.
    common.setSettingValue("temperature_unit", QStringLiteral("2"));
    common.setSettingValue("thermo_scale_color", QStringLiteral("3"));
    common.setSettingValue("thermo_scale_font_color", QStringLiteral("9"));
    common.setSettingValue("action_redo_count", QStringLiteral("3"));
    report.setSettingValue("action_redo_count", QStringLiteral("1"));
    report.setSettingValue("image_embed_gps_info", QStringLiteral("0"));
    shortcuts.setSettingValue("shortcut_menu_help", QStringLiteral("Ctrl+F9"));
    showPage();
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), 2);
    EXPECT_TRUE(w<QPushButton>("btnCurousColor4")->isChecked());
    // A colour index outside the buttons checks the first one.
    EXPECT_TRUE(w<QPushButton>("btnFontColor1")->isChecked());
    // The undo combo shows the common row; the GPS box the report row of the same name.
    EXPECT_EQ(w<QComboBox>("cbRetractNumSetting")->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(w<QCheckBox>("checkBPicGPS")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("checkBPicAvgT")->isChecked());
    EXPECT_EQ(w<HotKeyLineEdit>("lineHkeyHelp")->hotKeyText(), QStringLiteral("Ctrl+F9"));
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_menu_help"), QStringLiteral("Ctrl+F9"));
    EXPECT_FALSE(w<QPushButton>("btnConfirmSetting")->isEnabled());
}

TEST_F(SettingPageTest, AStoredIndexNoItemStandsForShowsTheFactoryValue)
{
    TableCommonSetting().setSettingValue("precision_level", 7);
    TableReportSetting().setSettingValue("reports_thermo_scale_type", -2);
    showPage();
    EXPECT_EQ(w<QComboBox>("cbPrecisionUnitSetting")->currentIndex(), 1);
    EXPECT_EQ(w<QComboBox>("cbReportTempInfoSetting")->currentIndex(), 0);
}

TEST_F(SettingPageTest, ConfirmButtonFollowsChangesUntilTheNextShowing)
{
    showPage();
    auto *confirmButton = w<QPushButton>("btnConfirmSetting");
    EXPECT_FALSE(confirmButton->isEnabled());
    clickOn("checkBPicFileName");
    EXPECT_TRUE(confirmButton->isEnabled());
    // Undone by hand: still a change.
    clickOn("checkBPicFileName");
    EXPECT_TRUE(confirmButton->isEnabled());

    // Cancel hides and keeps the store; the next showing reloads.
    w<QComboBox>("cbDistanceUnitSetting")->setCurrentIndex(2);
    w<QStackedWidget>("settingPageStackedWidget")->setCurrentIndex(2);
    w<QComboBox>("cbModuleNameHkey")->setCurrentIndex(3);
    QSignalSpy hide(page.get(), &SettingPage::sglDoHideSettingPage);
    QTest::mouseClick(w<QPushButton>("btnCancelSetting"), Qt::LeftButton);
    ASSERT_EQ(hide.size(), 1);
    page->hide();
    EXPECT_EQ(TableCommonSetting().getSettingValue("distance_unit").toInt(), 0);
    showPage();
    EXPECT_EQ(w<QComboBox>("cbDistanceUnitSetting")->currentIndex(), 0);
    EXPECT_FALSE(confirmButton->isEnabled());
    // The visible tab and hotkey module stay as they were.
    EXPECT_EQ(w<QStackedWidget>("settingPageStackedWidget")->currentIndex(), 2);
    EXPECT_EQ(w<QStackedWidget>("hotkeyStackedWidget")->currentIndex(), 3);
}

TEST_F(SettingPageTest, TabButtonsSwitchPagesAndTheKnowledgeBaseRowIsHidden)
{
    showPage();
    auto *pages = w<QStackedWidget>("settingPageStackedWidget");
    QTest::mouseClick(w<QPushButton>("btnHotkeySetting"), Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), 2);
    QTest::mouseClick(w<QPushButton>("btnReportSetting"), Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_FALSE(w<QPushButton>("btnCustomSetting")->isChecked());
    QTest::mouseClick(w<QPushButton>("btnCustomSetting"), Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), 0);
    if (ConfigInfo::getVersionType() != 6 && ConfigInfo::getVersionType() != 16
        && ConfigInfo::getVersionType() != 20) {
        EXPECT_FALSE(w("lbAnalysis")->isVisible());
        EXPECT_FALSE(w("cbAnalysis")->isVisible());
    }
    // Changing the knowledge base never counts as a change.
    QSignalSpy changed(page.get(), &SettingPage::sglWidgetValueChanged);
    w<QComboBox>("cbAnalysis")->addItem(QStringLiteral("x"));
    EXPECT_EQ(changed.size(), 0);
}

// The page reads the edition when it is made and when it loads (rows of other tabs are
// not visible, so what is checked is whether the page hid them): edition 8 has five
// languages, no video hotkeys and no automatic report loading, and turns Fahrenheit into
// Celsius for Japanese; edition 19 has no device-type box; 6, 16 and 20 the knowledge base.
TEST_F(SettingPageTest, RowsAndListsByEdition)
{
    page.reset();
    for (int edition : {1, 8, 19, 6, 16, 20, 3}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        page = std::make_unique<SettingPage>();
        showPage();
        const bool sardel = edition == 8;
        const bool knowledge = edition == 6 || edition == 16 || edition == 20;
        EXPECT_EQ(w<QComboBox>("cbLanguageSetting")->count(), sardel ? 5 : 14);
        EXPECT_EQ(w<QComboBox>("cbModuleNameHkey")->count(), sardel ? 5 : 6);
        EXPECT_EQ(w("lbHkeyVideoAnalyze")->isHidden(), sardel);
        EXPECT_EQ(w("lineHkeyVideoAnalyze")->isHidden(), sardel);
        EXPECT_EQ(w("reportAutoLoadInfoWidget")->isHidden(), sardel);
        EXPECT_EQ(w("checkBPicDevType")->isHidden(), edition == 19);
        if (edition == 19) {
            EXPECT_FALSE(w<QCheckBox>("checkBPicDevType")->isChecked());
        }
        EXPECT_EQ(w("lbAnalysis")->isHidden(), !knowledge);
        EXPECT_EQ(w("cbAnalysis")->isHidden(), !knowledge);
        if (knowledge) {
            EXPECT_EQ(w<QComboBox>("cbAnalysis")->count(), 1);
        }

        // Item 3 is Japanese in edition 8 and Polish elsewhere.
        w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(2);
        w<QComboBox>("cbLanguageSetting")->setCurrentIndex(3);
        EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), sardel ? 0 : 2);
        page->hide();
        page.reset();
    }
}

TEST_F(SettingPageTest, CloseHidesAtOnceOrAsksWhenSomethingChanged)
{
    showPage();
    QSignalSpy hide(page.get(), &SettingPage::sglDoHideSettingPage);
    QTest::mouseClick(w<QPushButton>("btnCloseSetting"), Qt::LeftButton);
    EXPECT_EQ(hide.size(), 1);
    EXPECT_EQ(visibleTipsBox(page.get()), nullptr);
    page->hide();

    // Changed, then the question closed by its own close button: stays open and changed.
    showPage();
    hide.clear();
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(1);
    QString question;
    QTimer::singleShot(0, page.get(), [&]() {
        if (CustomTipsBox *box = visibleTipsBox(page.get())) {
            question = child<QLabel>(box, "labelCTBText")->text();
            QTest::mouseClick(child<QPushButton>(box, "btnCTBClose"), Qt::LeftButton);
        }
    });
    QTest::mouseClick(w<QPushButton>("btnCloseSetting"), Qt::LeftButton);
    EXPECT_EQ(question, QStringLiteral("The information has been modified, do you want to save it?"));
    EXPECT_EQ(hide.size(), 0);
    EXPECT_TRUE(w<QPushButton>("btnConfirmSetting")->isEnabled());

    // Cancel in the question: hidden, nothing stored.
    answerTipsBox(page.get(), "btnCTBCancel");
    QTest::mouseClick(w<QPushButton>("btnCloseSetting"), Qt::LeftButton);
    EXPECT_EQ(hide.size(), 1);
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 0);
    page->hide();

    // Confirm in the question: saved, then hidden.
    showPage();
    hide.clear();
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(1);
    answerTipsBox(page.get(), "btnCTBConfirm");
    QTest::mouseClick(w<QPushButton>("btnCloseSetting"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hide.size() == 1; }, 30000));
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 1);
}

TEST_F(SettingPageTest, EscapeHidesWithoutAskingOrStoring)
{
    showPage();
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(2);
    QTest::keyClick(page.get(), Qt::Key_Escape);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(visibleTipsBox(page.get()), nullptr);
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 0);
}

TEST_F(SettingPageTest, ConfirmingEnglishWritesTheConfigurationAndNoTableRow)
{
    ConfigInfo::instance()->setLanguage(QStringLiteral("schinese"));
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    WriteCounter writes(databaseFile());
    showPage();
    auto *language = w<QComboBox>("cbLanguageSetting");
    ASSERT_EQ(language->currentIndex(), 1);
    EXPECT_EQ(w<QPushButton>("btnConfirmSetting")->text(), QStringLiteral("确认"));
    SignalLog log(GlobalAttribute::instance(), "sglUpdate");
    QSignalSpy languageChanged(Translator::instance(), &Translator::sglLanguageChanged);

    language->setCurrentIndex(0);
    EXPECT_EQ(language->toolTip(), QStringLiteral("English"));
    // Nothing changes before the confirm.
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("schinese"));
    confirm();

    EXPECT_EQ(languageChanged.size(), 1);
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("english"));
    QSettings file(ConfigInfo::configFilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("language/language")).toString(), QStringLiteral("english"));
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"), QStringLiteral("Confirm"));
    EXPECT_EQ(w<QPushButton>("btnConfirmSetting")->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(w<QPushButton>("btnConfirmSetting")->toolTip(), QStringLiteral("Confirm"));
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(log.names(), QStringList {QStringLiteral("sglUpdateShortcutEnable")});
}

TEST_F(SettingPageTest, ConfirmingTheSameLanguageLeavesTranslationAlone)
{
    showPage();
    QSignalSpy languageChanged(Translator::instance(), &Translator::sglLanguageChanged);
    clickOn("checkBExportAutoSave");
    confirm();
    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("english"));

    // A configured name in no table shows index 0, and index 0 is then no change.
    ConfigInfo::instance()->setLanguage(QStringLiteral("klingon"));
    page->hide();
    showPage();
    EXPECT_EQ(w<QComboBox>("cbLanguageSetting")->currentIndex(), 0);
    clickOn("checkBExportAutoSave");
    confirm();
    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("klingon"));
    ConfigInfo::instance()->setLanguage(QStringLiteral("english"));
}
