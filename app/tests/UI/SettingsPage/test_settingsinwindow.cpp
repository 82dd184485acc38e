// Under Xvfb, in the program's window: F6 and the settings button open the
// settings page centred over the window; choosing English and confirming
// turns the window English, and a second process started on the same data
// folder, as the program starts, shows its window in English too.

#include "uitestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/databaseconnection.h"
#include "Database/tableupdatesetting.h"
#include "UI/Common/custommoveable.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "UI/SettingsPage/settingpage.h"
#include "testmain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Child: starts as the program does (edition, the language of the
// configuration file, the settings store, the window) and prints the caption
// of the window's file button.
int nextStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    ConfigInfo::initVersionType();
    Translator::instance()->loadLanguage(ConfigInfo::instance()->getLanguage());
    if (!DatabaseConnection::open())
        return 3;
    DatabaseConnection::initTables();
    int result = 4;
    {
        MainWindow window;
        if (auto *button = window.coreWindow()->menuWindow()->findChild<QPushButton *>("btnFileManager")) {
            std::printf("%s\n", button->text().toUtf8().constData());
            result = 0;
        }
    }
    DatabaseConnection::closeAll();
    return result;
}

const bool s_nextStartMode = fervistatest::addChildMode("next-start", &nextStart);

// The file button's caption in a second process on the same data folder.
QString captionAtNextStart()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--next-start")});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("<child failed: %1>").arg(QString::fromLocal8Bit(child.readAllStandardError()));
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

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
    ASSERT_TRUE(QTest::qWaitFor([this]() { return settings->isVisible(); }, 30000));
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
    ASSERT_TRUE(QTest::qWaitFor([this]() { return settings->isVisible(); }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    child<QComboBox>(settings, "cbLanguageSetting")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>(settings, "btnConfirmSetting"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !settings->isVisible(); }, 30000));

    EXPECT_EQ(fileButton->text(), QStringLiteral("File"));
    // What the next start reads.
    ConfigInfo nextStart;
    EXPECT_EQ(nextStart.getLanguage(), QStringLiteral("english"));
    EXPECT_EQ(captionAtNextStart(), QStringLiteral("File"));
}

TEST_F(SettingsInWindow, TheNextStartShowsTheStoredLanguage)
{
    // Without a confirm, the next start keeps the language of the configuration file.
    ConfigInfo::instance()->setLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(captionAtNextStart(), QStringLiteral("文件"));
}
