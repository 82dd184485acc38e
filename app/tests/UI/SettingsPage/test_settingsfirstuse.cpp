// The window builds its settings page the first time it is needed. Built then, in an
// edition whose page differs, after a stored setting, a hotkey and the language changed,
// it shows what a settings page built with the window at its start shows when opened.

#include "editionscope.h"
#include "settingspagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/SettingsPage/hotkeylineedit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "widgetseen.h"

namespace {

// The widgets of the page's own window; its boxes are windows of their own that take
// their texts each time they are shown.
QList<QWidget *> ownWidgets(QWidget *page)
{
    QList<QWidget *> own;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->window() == page)
            own << w;
    return own;
}

class SettingsFirstUse : public SettingPageTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SettingsFirstUse, APageBuiltWhenFirstOpenedShowsWhatOneBuiltAtStartShows)
{
    EditionScope scope(GetParam());
    page.reset();
    auto window = std::make_unique<MainWindow>();
    CoreWindow *core = window->coreWindow();
    // The page as the window built it at its start.
    auto *atStart = new SettingPage(core);

    // After the start: a stored setting, a hotkey and the language change, as a confirm of
    // the settings changes them.
    TableCommonSetting().setSettingValue("temperature_unit", QStringLiteral("2"));
    TableShortcutsSetting().setSettingValue("shortcut_menu_help", QStringLiteral("Ctrl+F9"));
    ConfigInfo::instance()->setLanguage(QStringLiteral("schinese"));
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));

    core->showSettingPage(true);
    SettingPage *firstUse = core->settingPage();
    ASSERT_NE(firstUse, nullptr);
    ASSERT_NE(firstUse, atStart);
    EXPECT_EQ(core->settingPage(), firstUse) << "built once";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(firstUse));
    firstUse->hide();
    atStart->setWindowModality(Qt::ApplicationModal);
    atStart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(atStart));

    // What was written shows.
    EXPECT_EQ(child<QComboBox>(firstUse, "cbTempUnitSetting")->currentIndex(), 2);
    EXPECT_EQ(child<HotKeyLineEdit>(firstUse, "lineHkeyHelp")->hotKeyText(), QStringLiteral("Ctrl+F9"));
    EXPECT_EQ(firstUse->hotKeyTexts().value(QStringLiteral("shortcut_menu_help")), QStringLiteral("Ctrl+F9"));
    EXPECT_EQ(child<QComboBox>(firstUse, "cbLanguageSetting")->currentIndex(),
              child<QComboBox>(atStart, "cbLanguageSetting")->currentIndex());

    // And everything else as the page built at the start.
    EXPECT_EQ(firstUse->hotKeyTexts(), atStart->hotKeyTexts());
    EXPECT_EQ(firstUse->currentValues().values, atStart->currentValues().values);
    EXPECT_EQ(firstUse->currentValues().hotkeysDeactivated, atStart->currentValues().hotkeysDeactivated);
    EXPECT_EQ(firstUse->windowFlags(), atStart->windowFlags());
    EXPECT_EQ(firstUse->size(), atStart->size());
    const QList<QWidget *> lazy = ownWidgets(firstUse);
    const QList<QWidget *> eager = ownWidgets(atStart);
    ASSERT_EQ(lazy.size(), eager.size());
    for (int i = 0; i < lazy.size(); ++i)
        EXPECT_EQ(pageSeen(firstUse, lazy.at(i)), pageSeen(atStart, eager.at(i)));

    atStart->hide();
    window.reset();
    ConfigInfo::instance()->setLanguage(QStringLiteral("english"));
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// The editions whose settings page differs: 6 offers the knowledge base, 8 five languages
// without video hotkeys or the report's automatic loading, 19 no device type box.
INSTANTIATE_TEST_SUITE_P(Editions, SettingsFirstUse, ::testing::Values(0, 6, 8, 19), EditionScope::name<::testing::TestParamInfo<int>>);

} // namespace
