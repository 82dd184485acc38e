// The save of the settings page: what a confirm writes, what it announces and
// in which order and thread, and what a failing database leaves behind.

#include "settingspagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Database/databaseconnection.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/customwarningbox.h"
#include "UI/SettingsPage/hotkeylineedit.h"
#include "UI/SettingsPage/settingkeys.h"
#include "UI/SettingsPage/settingssave.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using QBoolMap = QMap<QString, bool>;

// Takes the row number counted from 1, so doc(1) is element 0 of the table. The row must exist, as
// at() does not accept an index outside the list.
const DocumentedKey &doc(int row)
{
    return documentedKeys().at(row - 1);
}

// Turns the map a signal carries into a QVariantMap that can be compared with a literal. An
// argument of another type gives an empty map, so the comparison fails instead of passing by
// chance.
QVariantMap mapOf(const QVariant &arg)
{
    QVariantMap map;
    const QBoolMap bools = arg.value<QBoolMap>();
    for (auto it = bools.cbegin(); it != bools.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// The confirm compares values and not their types, so a row stored as the text "3" equals a
// control that stands at 3. Otherwise each confirm after a restart would write and announce rows
// nobody touched.
TEST_F(SettingPageTest, UnchangedConfirmWritesNothingAndAnnouncesOnlyTheHotkeyState)
{
    // Values as a restarted program holds them: text.
    TableCommonSetting().setSettingValue("thermo_scale_font_size", QStringLiteral("3"));
    TableReportSetting().setSettingValue("use_export_auto_save", QStringLiteral("1"));
    TableReportSetting().setSettingValue("image_embed_file_name", QStringLiteral("0"));
    // Created after the three rows are prepared, so those writes are not counted, but before the
    // page is shown, so a write made by showing it would be.
    WriteCounter writes(databaseFile());
    showPage();
    SignalLog log(GlobalAttribute::instance(), "sglUpdate");
    QSignalSpy hide(page.get(), &SettingPage::sglDoHideSettingPage);
    // A change made and undone keeps the confirm button enabled but writes nothing.
    clickOn("checkBPicFileName");
    clickOn("checkBPicFileName");
    confirm();
    EXPECT_EQ(writes.count(), 0);
    ASSERT_EQ(log.names(), QStringList {QStringLiteral("sglUpdateShortcutEnable")});
    // True because the box that deactivates the hotkeys is not checked. This signal is sent even
    // when no row has changed.
    EXPECT_EQ(log.entries().first().args, QVariantList {true});
    EXPECT_EQ(hide.size(), 1);
}

// Makes one change for most kinds of announcement and follows them twice: in the thread that emits
// them, and as queued calls in the GUI thread.
TEST_F(SettingPageTest, EachChangedRowIsWrittenAndAnnouncedInRowOrderFromTheWorker)
{
    WriteCounter writes(databaseFile());
    showPage();
    SignalLog direct(GlobalAttribute::instance(), "sglUpdate");
    // Receivers in the GUI thread get the queued calls in the same order, before the page hides.
    QStringList queued;
    const auto record = [&](const char *name) {
        // The name is captured by value because it is a parameter of the outer lambda, which has
        // returned by the time the signal arrives. The list is captured by reference and lives
        // until the test ends.
        return [&queued, name]() { queued << QString::fromLatin1(name); };
    };
    GlobalAttribute *ga = GlobalAttribute::instance();
    // Lives in the GUI thread, so signals emitted by the worker reach it as queued calls. Declared
    // after the list, it is destroyed first, which cuts the connections before the list goes away.
    QObject receiver;
    QObject::connect(ga, &GlobalAttribute::sglUpdateTempUnit, &receiver, record("sglUpdateTempUnit"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateFontColor, &receiver, record("sglUpdateFontColor"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateReportLoadSmartAnalyze, &receiver,
                     record("sglUpdateReportLoadSmartAnalyze"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateReportDefaultPicParam, &receiver,
                     record("sglUpdateReportDefaultPicParam"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateReportDefaultObjectParam, &receiver,
                     record("sglUpdateReportDefaultObjectParam"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateShortcutMenuHelp, &receiver,
                     record("sglUpdateShortcutMenuHelp"));
    QObject::connect(ga, &GlobalAttribute::sglUpdateShortcutEnable, &receiver,
                     record("sglUpdateShortcutEnable"));
    // Recorded in the same list as the updates, so its place shows whether the page hides before
    // or after they have arrived.
    QObject::connect(page.get(), &SettingPage::sglDoHideSettingPage, &receiver, record("hide"));

    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(2);
    QTest::mouseClick(w<QPushButton>("btnFontColor2"), Qt::LeftButton);
    clickOn("checkBReportAutoLoadInfo");
    // This box and the next belong to the same announcement, so the two changed rows must come out
    // as one signal with two keys.
    clickOn("checkBPicGPS");
    clickOn("checkBPicMaxT");
    clickOn("checkBObjDistance");
    // Clears the hotkey. An empty text is a value like any other here: it is written and
    // announced.
    w<HotKeyLineEdit>("lineHkeyHelp")->setHotKey(QString(), "shortcut_menu_help");
    clickOn("checkBDeactiveHkey");
    confirm();

    const QStringList expected = {"sglUpdateTempUnit",
                                  "sglUpdateFontColor",
                                  "sglUpdateReportLoadSmartAnalyze",
                                  "sglUpdateReportDefaultPicParam",
                                  "sglUpdateReportDefaultObjectParam",
                                  "sglUpdateShortcutMenuHelp",
                                  "sglUpdateShortcutEnable"};
    // An ASSERT, since the entries are read by position below and a shorter list would be read
    // past its end.
    ASSERT_EQ(direct.names(), expected);
    const QVector<SignalLog::Entry> entries = direct.entries();
    // The worker emits the signals itself, so a slot connected directly would run outside the GUI
    // thread.
    for (const SignalLog::Entry &entry : entries)
        EXPECT_NE(entry.thread, QThread::currentThread()) << entry.name.toStdString();
    EXPECT_EQ(entries.at(0).args, QVariantList {2});
    // The colours count from 0, so the second button stands for 1.
    EXPECT_EQ(entries.at(1).args, QVariantList {1});
    EXPECT_EQ(entries.at(2).args, QVariantList {true});
    // The GPS box is the report row "action_redo_count"; the maps hold only the changed keys.
    EXPECT_EQ(mapOf(entries.at(3).args.value(0)),
              (QVariantMap {{"action_redo_count", true}, {"image_embed_high_temperature", false}}));
    EXPECT_EQ(mapOf(entries.at(4).args.value(0)), (QVariantMap {{"object_embed_distance", true}}));
    EXPECT_EQ(entries.at(5).args, QVariantList {QString()});
    // False because the deactivation box was clicked; compare the true of an ordinary confirm.
    EXPECT_EQ(entries.at(6).args, QVariantList {false});
    EXPECT_EQ(queued, expected + QStringList {"hide"});

    // Stored: the common row of the same name stays, the smart-analysis row is text.
    EXPECT_EQ(writes.count(), 7);
    EXPECT_EQ(fileValue(doc(1)).toString(), QStringLiteral("2"));
    EXPECT_EQ(fileValue(doc(7)).toString(), QStringLiteral("1"));
    EXPECT_EQ(fileValue(doc(9)).toString(), QStringLiteral("1"));
    EXPECT_EQ(fileValue(doc(31)).toString(), QStringLiteral("1"));
    EXPECT_EQ(fileValue(doc(51)).toString(), QString());
    EXPECT_EQ(TableReportSetting().getSettingValue("auto_load_smart_analyze_result"),
              QVariant(QStringLiteral("1")));
    EXPECT_EQ(fileValue(doc(18)), QVariant(QStringLiteral("1")));
    EXPECT_EQ(TableCommonSetting().getSettingValue("action_redo_count").toInt(), 1);
    // The deactivation is announced, never stored.
    EXPECT_TRUE(w<QCheckBox>("checkBDeactiveHkey")->isChecked());
}

// The control's name does not tell its row: clicking checkBPicAvgT changes image_embed_gps_info.
// Anyone who renames or reorders the rows must keep this pairing, or stored settings would land on
// another box.
TEST_F(SettingPageTest, AverageTemperatureBoxIsTheGpsInfoRow)
{
    showPage();
    SignalLog log(GlobalAttribute::instance(), "sglUpdate");
    clickOn("checkBPicAvgT");
    confirm();
    ASSERT_EQ(log.names(), (QStringList {"sglUpdateReportDefaultPicParam", "sglUpdateShortcutEnable"}));
    EXPECT_EQ(mapOf(log.entries().first().args.value(0)), (QVariantMap {{"image_embed_gps_info", false}}));
    EXPECT_EQ(fileValue(doc(30)).toString(), QStringLiteral("0"));
}

// Tests the comparison and the writing on their own, without a confirm or the worker. The values
// are taken from the page once and then altered in the copy, so the controls play no further part.
TEST_F(SettingPageTest, ComparedAndWrittenRowsFollowTheForms)
{
    SettingValues values = page->currentValues();
    ASSERT_EQ(values.values.size(), 73);
    // Nothing has been edited yet, so the values read from the controls must equal the stored
    // rows; a difference here would make each confirm write them.
    EXPECT_TRUE(SettingsSave::changedRows(values, ConfigInfo::getVersionType()).isEmpty());

    // No colour checked gives 8; a changed video menu hotkey counts except in edition 8.
    values.values[SettingKeys::indexOfRow(6)] = 8;
    values.values[SettingKeys::indexOfRow(47)] = QStringLiteral("F9");
    const QVector<SettingChange> changes = SettingsSave::changedRows(values, 1);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).index, SettingKeys::indexOfRow(6));
    EXPECT_EQ(changes.at(0).written, QVariant(8));
    // Each change carries both sides, here 7 from the database and 8 to be written.
    EXPECT_EQ(changes.at(0).stored.toInt(), 7);
    EXPECT_EQ(changes.at(1).written, QVariant(QStringLiteral("F9")));
    // The same values with another edition: the hotkey row drops out and only the colour row is
    // left.
    const QVector<SettingChange> edition8 = SettingsSave::changedRows(values, 8);
    ASSERT_EQ(edition8.size(), 1);
    EXPECT_EQ(edition8.at(0).index, SettingKeys::indexOfRow(6));

    // Writes exactly the changes handed over, so the list made for edition 1 stores the hotkey as
    // well.
    ASSERT_TRUE(SettingsSave::writeChanges(changes));
    EXPECT_EQ(fileValue(doc(6)).toString(), QStringLiteral("8"));
    EXPECT_EQ(TableShortcutsSetting().getSettingValue("shortcut_menu_video_analyze").toString(),
              QStringLiteral("F9"));
}

// A save is all or nothing: rows, signals and language either go through together or stay as they
// were. The page stays open with the edits, so the user can confirm again.
TEST_F(SettingPageTest, AFailingDatabaseStoresAndAnnouncesNothingAndKeepsThePageOpen)
{
    // The write of one row fails half-way through the save.
    {
        RawDatabase raw(databaseFile());
        ASSERT_TRUE(
            raw.exec("CREATE TRIGGER refuse BEFORE UPDATE ON ReportSetting WHEN "
                     "NEW.setting_name = 'use_export_auto_save' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    showPage();
    SignalLog log(GlobalAttribute::instance(), "sglUpdate");
    QSignalSpy hide(page.get(), &SettingPage::sglDoHideSettingPage);
    // This row comes before the refused one and is written first, which gives the rollback
    // something to undo.
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(1);
    clickOn("checkBExportAutoSave");
    clickOn("checkBPicDate");
    // The language is kept in the configuration and not in the database, so a rollback would not
    // bring it back; it may only be set once the rows are stored.
    w<QComboBox>("cbLanguageSetting")->setCurrentIndex(12);
    confirm();

    // Not even the shortcut state is announced, which a successful confirm sends without any
    // change.
    EXPECT_TRUE(log.names().isEmpty()) << log.names().join(' ').toStdString();
    EXPECT_EQ(hide.size(), 0);
    EXPECT_TRUE(page->isVisible());
    CustomWarningBox *warning = page->saveFailBox();
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(child<QLabel>(warning, "labelCWBText")->text(),
              QStringLiteral("The settings could not be saved. Nothing has been changed."));
    // The row written before the failure is rolled back, in the file and in the cache.
    EXPECT_EQ(fileValue(doc(1)).toString(), QStringLiteral("0"));
    // Checked beside the file because the tables also keep values in memory. If these kept the 1,
    // the next confirm would find no difference and never write the row.
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 0);
    EXPECT_EQ(TableReportSetting().getSettingValue("use_export_auto_save").toInt(), 1);
    EXPECT_EQ(TableReportSetting().getSettingValue("image_embed_capture_date").toInt(), 0);
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("english"));
    // The page still shows the changes.
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), 1);

    // Once the database takes writes again, the same confirm goes through.
    QTest::mouseClick(child<QPushButton>(warning, "btnCWBConfirm"), Qt::LeftButton);
    {
        RawDatabase raw(databaseFile());
        ASSERT_TRUE(raw.exec("DROP TRIGGER refuse"));
    }
    // Back to the configured language, so the second confirm has only the three database rows to
    // save.
    w<QComboBox>("cbLanguageSetting")->setCurrentIndex(0);
    confirm();
    EXPECT_EQ(hide.size(), 1);
    EXPECT_EQ(fileValue(doc(1)).toString(), QStringLiteral("1"));
    EXPECT_EQ(fileValue(doc(19)).toString(), QStringLiteral("0"));
    // The temperature unit, the automatic saving, the picture parameters and the shortcut state.
    // The log has run since before the failure, so four also means that the first attempt added
    // nothing.
    EXPECT_EQ(log.names().size(), 4);
}

// Closing the program right after a confirm must not lose the save, so the page waits for its
// worker when it is destroyed.
TEST_F(SettingPageTest, TheWorkerIsJoinedWithThePage)
{
    showPage();
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(2);
    QTest::mouseClick(w<QPushButton>("btnConfirmSetting"), Qt::LeftButton);
    // Checked right after the click, while the save is still under way; otherwise the reset below
    // would have nothing to wait for.
    EXPECT_TRUE(page->isSaving());
    // Destroying the page waits for the worker; its write is complete.
    page.reset();
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 2);
    EXPECT_EQ(fileValue(doc(1)).toString(), QStringLiteral("2"));
    // Delivers whatever the worker queued before the page was destroyed. A call that still reached
    // the destroyed page would show up here.
    QApplication::processEvents();
}
