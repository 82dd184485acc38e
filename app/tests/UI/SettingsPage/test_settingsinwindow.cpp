// Under Xvfb, in the program's window: F6 and the settings button open the
// settings page centred over the window; choosing English and confirming
// turns the window English and the choice is in the configuration file that
// the next start reads.

#include "uitestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tableupdatesetting.h"
#include "UI/Common/custommoveable.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "UI/SettingsPage/settingpage.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include <memory>

namespace {

class SettingsInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No update check over the network at the window's start.
        TableUpdateSetting::setAutoUpdate(0);
        window = std::make_unique<MainWindow>();
        core = window->coreWindow();
        settings = core->settingPage();
        ASSERT_NE(settings, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        settings->waitForSave();
        window.reset();
        ConfigInfo::instance()->setLanguage(QStringLiteral("english"));
        Translator::instance()->changeLanguage(QStringLiteral("english"));
    }
    QPoint centred() const
    {
        const QPoint p = GlobalAttribute::instance()->getMainWindow()->pos();
        return {p.x() + (core->width() - settings->width()) / 2,
                p.y() + (core->height() - settings->height()) / 2};
    }

    std::unique_ptr<MainWindow> window;
    CoreWindow *core = nullptr;
    SettingPage *settings = nullptr;
};

} // namespace

TEST_F(SettingsInWindow, F6AndTheSettingsButtonOpenThePage)
{
    EXPECT_FALSE(settings->isVisible());
    // A shortcut clicks its button after a short delay.
    QTest::keyClick(window.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return settings->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    EXPECT_TRUE(settings->isModal());
    EXPECT_EQ(settings->pos(), centred());
    QTest::mouseClick(child<QPushButton>(settings, "btnCancelSetting"), Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());

    QTest::mouseClick(child<QPushButton>(core->menuWindow(), "btnSettings"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    EXPECT_EQ(settings->pos(), centred());
    // The title bar's drag moves the page by its delta.
    auto *title = child<CustomMoveable>(settings, "settingHeadWidget");
    const QPoint before = settings->pos();
    emit title->sglPositionChanged(QPoint(30, 20));
    EXPECT_EQ(settings->pos(), before + QPoint(30, 20));
    QTest::mouseClick(child<QPushButton>(settings, "btnCloseSetting"), Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
}

TEST_F(SettingsInWindow, ChoosingEnglishTurnsTheWindowEnglishForGood)
{
    ConfigInfo::instance()->setLanguage(QStringLiteral("schinese"));
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    auto *fileButton = child<QPushButton>(core->menuWindow(), "btnFileManager");
    EXPECT_EQ(fileButton->text(), QStringLiteral("文件"));

    // A shortcut clicks its button after a short delay.
    QTest::keyClick(window.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return settings->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    child<QComboBox>(settings, "cbLanguageSetting")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>(settings, "btnConfirmSetting"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !settings->isVisible(); }, 20000));

    EXPECT_EQ(fileButton->text(), QStringLiteral("File"));
    // What the next start reads.
    ConfigInfo nextStart;
    EXPECT_EQ(nextStart.getLanguage(), QStringLiteral("english"));
}
