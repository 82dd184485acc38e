// Behaviour of the table classes on a real database file: caches, writes,
// restarts, the history limit, the account password and the import.

#include "storefixture.h"

#include "Common/Core/dataprotection.h"
#include "Database/settingsimport.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablefolderpath.h"
#include "Database/tablerecentrecord.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletask.h"
#include "Database/tabletaskwithsvseries.h"
#include "Database/tableupdatesetting.h"
#include "Database/tableuserinfo.h"

#include <QFile>
#include <QSqlDatabase>

#include <sys/stat.h>

// ---------------------------------------------------------------- setting tables

TEST_F(StoreTest, CommonSettingValuesFollowCacheFileAndRestart)
{
    // The object holds no values of its own: the static calls below change what it returns, so all
    // instances share one cache. That is also why it stays usable after restart().
    TableCommonSetting table;
    // Loaded from the file: text values.
    EXPECT_EQ(table.getSettingValue("temperature_unit"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(TableCommonSetting::settingValue("precision_level"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(table.getSettingValue("thermo_scale_color"), QVariant(QStringLiteral("7")));

    // Seeded from the defaults: integers.
    TableCommonSetting::initCache();
    EXPECT_EQ(table.getSettingValue("temperature_unit"), QVariant(0));
    EXPECT_EQ(table.getSettingValue("thermo_scale_font_size"), QVariant(3));
    // Brings the cache back to the rows of the file before the writes below are tested.
    ASSERT_TRUE(TableCommonSetting::loadData());

    // A write reaches the cache and the file. The cache keeps the integer 2 as it was passed,
    // while the file stores the text "2", which is what the next two checks compare.
    table.setSettingValue("temperature_unit", 2);
    EXPECT_EQ(table.getSettingValue("temperature_unit"), QVariant(2));
    RawDatabase raw(databaseFile());
    EXPECT_EQ(raw.rows("SELECT setting_value FROM CommonSetting WHERE setting_name = "
                       "'temperature_unit'")[0][0],
              QVariant(QStringLiteral("2")));

    // A name that no row carries changes nothing anywhere.
    table.setSettingValue("no_such_setting", 5);
    EXPECT_FALSE(table.getSettingValue("no_such_setting").isValid());
    // The count stays at 15 because a write only updates an existing row and never inserts one.
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM CommonSetting")[0][0].toInt(), 15);

    // An unknown name yields an empty record, not an error. Default ids start at 1, so an id of 0
    // tells the caller that nothing was found.
    const SettingData missing = table.getSetting("no_such_setting");
    EXPECT_EQ(missing.setting_id, 0);
    EXPECT_TRUE(missing.setting_name.isEmpty());
    EXPECT_FALSE(missing.setting_value.isValid());
    EXPECT_TRUE(missing.setting_value_desc.isEmpty());

    table.setSettingValue("thermo_scale_color", 3);
    // The default stays 7 although the current value is now 3; it comes from the built-in rows,
    // not from the cache or the file.
    EXPECT_EQ(table.getDefaultValue("thermo_scale_color"), QVariant(7));
    EXPECT_FALSE(table.getDefaultValue("no_such_setting").isValid());

    // After the restart the values are text again, "2" and "3", which shows that they were read
    // back from the file and not left over in the cache.
    restart();
    EXPECT_EQ(table.getSettingValue("temperature_unit"), QVariant(QStringLiteral("2")));
    EXPECT_EQ(table.getSettingValue("thermo_scale_color"), QVariant(QStringLiteral("3")));
    const SettingData row = table.getSetting("thermo_scale_color");
    EXPECT_EQ(row.setting_id, 6);
    EXPECT_EQ(row.setting_value_desc, QString::fromUtf8("温标颜色设置"));
}

TEST_F(StoreTest, ReportSettingValuesAndDefaults)
{
    TableReportSetting table;
    EXPECT_EQ(table.getSettingValue("reports_format").toInt(), 1);
    EXPECT_EQ(table.getSettingValue("image_embed_gps_info").toInt(), 1);
    EXPECT_EQ(table.getSettingValue("action_redo_count").toInt(), 0);
    // An unknown name gives an invalid QVariant, and toInt() turns that into 0. Read this way, a
    // missing report setting looks the same as one that is switched off.
    EXPECT_EQ(table.getSettingValue("no_such_setting").toInt(), 0);
    EXPECT_EQ(table.getSetting("no_such_setting").setting_id, 0);

    // Uses a setting whose default is 1, so the 0 found after the restart can only come from the
    // write.
    table.setSettingValue("image_embed_distance", 0);
    EXPECT_EQ(table.getSettingValue("image_embed_distance").toInt(), 0);
    EXPECT_EQ(table.getDefaultValue("image_embed_distance"), QVariant(1));
    restart();
    EXPECT_EQ(table.getSettingValue("image_embed_distance"), QVariant(QStringLiteral("0")));
    // The two tables never share the row of the same name.
    EXPECT_EQ(TableCommonSetting::settingValue("action_redo_count"), QVariant(QStringLiteral("1")));
}

TEST_F(StoreTest, ShortcutsSettingValues)
{
    TableShortcutsSetting table;
    EXPECT_EQ(table.getSettingValue("shortcut_menu_help"), QVariant(QStringLiteral("F7")));
    EXPECT_FALSE(table.getSettingValue("no_such_action").isValid());
    // An unknown action and an action without a hotkey both read as an empty string. Only
    // isValid() on the unknown one tells that there is no such row.
    EXPECT_TRUE(table.getSettingValue("no_such_action").toString().isEmpty());

    const QList<ShortcutSettingData> all = table.getAllSettings();
    ASSERT_EQ(all.size(), 34);
    // The list comes in id order without gaps, so index 11 is the row with id 12, whose value is
    // the bare "Ctrl+".
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].setting_id, i + 1);
    EXPECT_EQ(all[11].setting_value.toString(), QStringLiteral("Ctrl+"));

    table.setSettingValue("shortcut_menu_help", QStringLiteral("Ctrl+Q"));
    table.setSettingValue("shortcut_menu_setting", QString()); // no hotkey: NULL is allowed
    EXPECT_EQ(table.getDefaultValue("shortcut_menu_help"), QVariant(QStringLiteral("F7")));
    // The restart makes sure that both the changed and the removed hotkey were written. The
    // removed one must not fall back to its default.
    restart();
    EXPECT_EQ(table.getSettingValue("shortcut_menu_help"), QVariant(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(table.getSettingValue("shortcut_menu_setting").toString().isEmpty());
}

TEST_F(StoreTest, ExistingFileKeepsUserRowsAndDroppedTableComesBack)
{
    // Changes the file behind the back of the table classes. Their caches do not notice until
    // restart() reads the file again.
    RawDatabase raw(databaseFile());
    ASSERT_TRUE(raw.exec("DELETE FROM CommonSetting WHERE setting_name = 'thermo_scale_color'"));
    // Id 21 is image_embed_dev_type, the setting that is checked by name after the restart.
    ASSERT_TRUE(raw.exec("DELETE FROM ReportSetting WHERE setting_id = 21"));
    ASSERT_TRUE(raw.exec("UPDATE CtrlMenu SET menu_status = 0 WHERE menu_id = 7"));
    ASSERT_TRUE(raw.exec("DROP TABLE ShortcutsSetting"));

    restart();
    // Tables that exist are left as they are.
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM CommonSetting")[0][0].toInt(), 14);
    EXPECT_EQ(raw.rows("SELECT menu_status FROM CtrlMenu WHERE menu_id = 7")[0][0].toInt(), 0);
    TableCommonSetting common;
    EXPECT_FALSE(common.getSettingValue("thermo_scale_color").isValid());
    // Writing to the deleted setting brings back neither the cache entry nor the row, the same as
    // for a name that never existed.
    common.setSettingValue("thermo_scale_color", 2);
    EXPECT_FALSE(common.getSettingValue("thermo_scale_color").isValid());
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM CommonSetting")[0][0].toInt(), 14);
    TableReportSetting report;
    // The default of this setting is 0 as well, so the number alone would not prove that the row
    // is gone. The isValid() check on the next line does.
    EXPECT_EQ(report.getSettingValue("image_embed_dev_type").toInt(), 0);
    EXPECT_FALSE(report.getSettingValue("image_embed_dev_type").isValid());

    // The dropped table is created again with its default rows.
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ShortcutsSetting")[0][0].toInt(), 34);
}

// A CommonSetting table of another layout cannot be loaded: the cache keeps
// the default rows and the other tables start normally.
class UnreadableSettingTest : public StoreTest
{
protected:
    // The odd table has to exist before start() runs, because start-up creates only tables that
    // are absent and leaves this one alone. The checks are EXPECT because the ASSERT macros return
    // without a value and cannot be used in a function that returns bool.
    bool createBeforeStart() override
    {
        EXPECT_TRUE(QDir().mkpath(dataFolder() + "/db"));
        RawDatabase raw(databaseFile());
        EXPECT_TRUE(raw.exec("CREATE TABLE CommonSetting (something TEXT)"));
        start();
        return false;
    }
};

TEST_F(UnreadableSettingTest, CacheKeepsDefaultRows)
{
    // Must exist before loadData() is called, or the warning would be missed.
    MessageCapture capture;
    // The table has none of the expected columns, so the load fails. It must report that and leave
    // the cache untouched instead of emptying it first.
    EXPECT_FALSE(TableCommonSetting::loadData());
    ASSERT_FALSE(capture.messages().isEmpty());
    EXPECT_TRUE(capture.messages().first().text.startsWith("xxxx "));
    EXPECT_TRUE(capture.messages().first().function.contains("TableCommonSetting::loadData"));

    // Integers, not text: these values are the built-in defaults that were put into the cache
    // before the load was tried.
    EXPECT_EQ(TableCommonSetting::settingValue("temperature_unit"), QVariant(0));
    EXPECT_EQ(TableCommonSetting::settingValue("thermo_scale_font_size"), QVariant(3));
    RawDatabase raw(databaseFile());
    // One unreadable table must not stop start-up, so ReportSetting still has to be created with
    // its 30 rows.
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportSetting")[0][0].toInt(), 30);
}

// ---------------------------------------------------------------- recent reports

namespace {

// Builds a complete record that the table accepts. Tests vary the save time, which decides order
// and age, and can pass a null path to make the insert fail.
ReportRecentData recent(qint64 time, const QString &path = QStringLiteral("/tmp/r.pdf"))
{
    ReportRecentData data;
    data.report_format = 1;
    data.local_path = path;
    data.actual_path = QStringLiteral("/cache/r.docx");
    data.save_time = time;
    return data;
}

} // namespace

// Adding a report leaves at most 30 rows. With n rows present and n at least 30, the oldest n - 29
// go: one of 30, six of 35. With 29 rows there is room for one more and nothing is removed.
TEST_F(StoreTest, RecentReportsKeepTheirLimit)
{
    struct Case
    {
        const char *what;
        QList<qint64> existing; // save times already in the table
        int rowsAfter;
        QList<qint64> gone; // save times removed by the addition
    };
    // Gives consecutive save times: times(3, 1000) is 1000, 1001, 1002. Each row then has its own
    // age, and the expected deletions can be listed by time.
    auto times = [](int count, qint64 first) {
        QList<qint64> list;
        for (int i = 0; i < count; ++i)
            list << first + i;
        return list;
    };
    QList<qint64> twoOldestEqual = times(30, 1000);
    // The list still has 30 entries but now starts 1000, 1000, 1002. One row would have to go, yet
    // rows of equal time go together, so 28 remain and the new one makes 29.
    twoOldestEqual[1] = 1000;
    const Case cases[] = {
        {"29 rows: nothing deleted", times(29, 1000), 30, {}},
        {"30 rows: the oldest deleted", times(30, 1000), 30, {1000}},
        {"35 rows: the six oldest deleted", times(35, 1000), 30, {1000, 1001, 1002, 1003, 1004, 1005}},
        {"two oldest share a time: both deleted", twoOldestEqual, 29, {1000}},
    };
    RawDatabase raw(databaseFile());
    TableRecentRecord table;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(raw.exec("DELETE FROM ReportRecentRecord"));
        // Direct inserts get round the limit, which is the only way here to begin with 35 rows.
        // The values follow the column order: format, local path, actual path, save time.
        for (qint64 t : c.existing)
            ASSERT_TRUE(raw.exec("INSERT INTO ReportRecentRecord VALUES (0, 'a', 'b', ?)", {t}));
        ASSERT_TRUE(table.addReportRecent(recent(5000)));
        EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportRecentRecord")[0][0].toInt(), c.rowsAfter);
        for (qint64 t : c.gone)
            EXPECT_TRUE(raw.rows("SELECT 1 FROM ReportRecentRecord WHERE save_time = ?", {t}).isEmpty())
                << t;
        // The report just added must itself survive the trimming, exactly once.
        EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportRecentRecord WHERE save_time = 5000")[0][0].toInt(), 1);
    }

    // After the 35-row case settles at 30, the next addition removes exactly one.
    ASSERT_TRUE(raw.exec("DELETE FROM ReportRecentRecord"));
    for (qint64 t : times(35, 1000))
        ASSERT_TRUE(raw.exec("INSERT INTO ReportRecentRecord VALUES (0, 'a', 'b', ?)", {t}));
    // Of 1000 to 1034 the first addition removes 1000 to 1005, leaving 29 old rows plus the new
    // one. The second removes only 1006, so the oldest time left is 1007.
    ASSERT_TRUE(table.addReportRecent(recent(6000)));
    ASSERT_TRUE(table.addReportRecent(recent(6001)));
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportRecentRecord")[0][0].toInt(), 30);
    EXPECT_EQ(raw.rows("SELECT MIN(save_time) FROM ReportRecentRecord")[0][0].toLongLong(), 1007);

    // A count below the limit removes nothing (a negative LIMIT would remove all).
    EXPECT_TRUE(table.deleteLastReportRecent(5));
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportRecentRecord")[0][0].toInt(), 30);
}

TEST_F(StoreTest, RecentReportListIsNewestFirst)
{
    TableRecentRecord table;
    EXPECT_TRUE(table.getReportRecentList().isEmpty());

    // 2147483648 + 123456789 = 2270940437, more than a signed 32-bit integer can hold. A save time
    // cut to 32 bits on the way in or out would change the value and the order.
    const qint64 late = (qint64(1) << 31) + 123456789;
    ReportRecentData word = recent(2000, QStringLiteral("/tmp/a.docx"));
    word.report_format = 0;
    // Added in the order 2000, late, 1000, which is neither ascending nor descending, so a list in
    // insertion order cannot pass for a sorted one.
    ASSERT_TRUE(table.addReportRecent(word));
    ASSERT_TRUE(table.addReportRecent(recent(late, QStringLiteral("/tmp/b.pdf"))));
    ASSERT_TRUE(table.addReportRecent(recent(1000, QStringLiteral("/tmp/c.pdf"))));

    // No reload is needed between adding and reading, unlike with the folder and task tables
    // below.
    const QList<ReportRecentData> list = table.getReportRecentList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].save_time, late);
    EXPECT_EQ(list[0].local_path, QStringLiteral("/tmp/b.pdf"));
    EXPECT_EQ(list[0].actual_path, QStringLiteral("/cache/r.docx"));
    EXPECT_EQ(list[0].report_format, 1);
    EXPECT_EQ(list[1].save_time, 2000);
    EXPECT_EQ(list[1].report_format, 0);
    EXPECT_EQ(list[2].save_time, 1000);
}

TEST_F(StoreTest, FailedWritesReportFailure)
{
    RawDatabase raw(databaseFile());
    MessageCapture capture;

    TableRecentRecord recents;
    // A null QString is bound as SQL NULL, and the NOT NULL column refuses it. An empty string is
    // not NULL and would be accepted.
    EXPECT_FALSE(recents.addReportRecent(recent(1, QString())));
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM ReportRecentRecord")[0][0].toInt(), 0);

    EXPECT_FALSE(tablefolderpath::addFolderPath(QString()));
    EXPECT_EQ(raw.rows("SELECT COUNT(*) FROM FolderPath")[0][0].toInt(), 0);

    // Rows before the failing one stay.
    const TaskData named{"{t1}", "", "Task", "", ""};
    // Sets the Id and nothing else, so its name stays null and the insert is refused. The empty
    // strings in the task above are valid values.
    TaskData nameless;
    nameless.Id = QStringLiteral("{t2}");
    EXPECT_FALSE(TableTask::addTaskData({named, nameless}));
    // The list is not written as one unit: the first task remains although the call returned
    // false. A caller cannot take false to mean that nothing was stored.
    EXPECT_EQ(raw.rows("SELECT Id FROM Task"), (QList<QVariantList>{{QStringLiteral("{t1}")}}));

    // The user name is left null to make the insert fail. The password is set and marked to be
    // remembered, so that the check for it in the messages below has something to find.
    UserInfoData noName;
    noName.user_password = QStringLiteral("s3cret-Pw");
    noName.is_remember_password = true;
    EXPECT_FALSE(TableUserInfo::addUserInfo(noName));

    const auto messages = capture.messages();
    // One warning for each refused write and none besides. They are compared in call order, so the
    // function names below must follow the order of the calls above.
    ASSERT_EQ(messages.size(), 4);
    const char *functions[] = {"TableRecentRecord::addReportRecent", "tablefolderpath::addFolderPath",
                               "TableTask::addTaskData", "TableUserInfo::addUserInfo"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(messages[i].type, QtWarningMsg);
        EXPECT_TRUE(messages[i].text.startsWith("xxxx ")) << qPrintable(messages[i].text);
        // The text comes from SQLite and names the violated constraint, so the message has to
        // carry the database error and not just say that something failed.
        EXPECT_TRUE(messages[i].text.contains("NOT NULL")) << qPrintable(messages[i].text);
        EXPECT_TRUE(messages[i].function.contains(functions[i])) << qPrintable(messages[i].function);
        // Function and line are filled in by Qt only when message context is compiled in. Release
        // builds need QT_MESSAGELOGCONTEXT for that, otherwise this check and the one above fail.
        EXPECT_GT(messages[i].line, 0);
        // A statement with its bound values must not end up in the log, because the values of this
        // one include the password.
        EXPECT_FALSE(messages[i].text.contains("s3cret-Pw"));
    }
}

TEST_F(StoreTest, SettingWritesTellWhetherTheFileTookThem)
{
    RawDatabase raw(databaseFile());
    // A trigger is stored in the database file, so it also acts on the connection used by the
    // table classes. It refuses updates of palette_save and lets the other settings through, so a
    // single write fails at a chosen point.
    ASSERT_TRUE(raw.exec("CREATE TRIGGER refuse BEFORE UPDATE ON CommonSetting WHEN NEW.setting_name = "
                         "'palette_save' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    MessageCapture capture;
    TableCommonSetting common;
    TableReportSetting report;
    TableShortcutsSetting shortcuts;
    EXPECT_TRUE(common.setSettingValue("distance_unit", 2));
    EXPECT_TRUE(report.setSettingValue("reports_format", 0));
    EXPECT_TRUE(shortcuts.setSettingValue("shortcut_menu_help", QStringLiteral("F9")));
    // A name without a row writes nothing and fails nothing.
    EXPECT_TRUE(common.setSettingValue("no_such_setting", 1));
    EXPECT_FALSE(common.getSettingValue("no_such_setting").isValid());

    // The refused write: false, the cache keeps the value until it is put back.
    EXPECT_FALSE(common.setSettingValue("palette_save", 1));
    // The cache takes the new value even though the file refuses it. Cache and file now differ, 1
    // against "0", until the caller restores the old value.
    EXPECT_EQ(common.getSettingValue("palette_save").toInt(), 1);
    EXPECT_EQ(raw.rows("SELECT setting_value FROM CommonSetting WHERE setting_name = 'palette_save'")[0][0]
                  .toString(),
              QStringLiteral("0"));
    common.restoreCachedValue("palette_save", 0);
    EXPECT_EQ(common.getSettingValue("palette_save").toInt(), 0);
    // The write above put "0" into the file. Restoring 1 touches the cache alone, so the file
    // keeps "0", as the query below confirms.
    report.restoreCachedValue("reports_format", 1);
    shortcuts.restoreCachedValue("shortcut_menu_help", QStringLiteral("F7"));
    EXPECT_EQ(report.getSettingValue("reports_format").toInt(), 1);
    EXPECT_EQ(shortcuts.getSettingValue("shortcut_menu_help").toString(), QStringLiteral("F7"));
    // Putting back writes nothing.
    EXPECT_EQ(raw.rows("SELECT setting_value FROM ReportSetting WHERE setting_name = 'reports_format'")[0][0]
                  .toString(),
              QStringLiteral("0"));
    // Only the refused write logs a message. The write to an unknown name and the three restores
    // stay silent.
    EXPECT_EQ(capture.messages().size(), 1);
}

// ---------------------------------------------------------------- folders

TEST_F(StoreTest, FolderPathsAddDeleteAndReload)
{
    // Adding a path writes to the file but not to the list in memory. getFolderPaths() returns
    // what the last init() loaded, so it is still empty here.
    ASSERT_TRUE(tablefolderpath::addFolderPath("/data/images"));
    EXPECT_TRUE(tablefolderpath::getFolderPaths().isEmpty());
    ASSERT_TRUE(tablefolderpath::init());
    ASSERT_EQ(tablefolderpath::getFolderPaths().size(), 1);

    // The same path may be stored twice, and each row gets an id of its own. The three rows after
    // init() also show that loading replaces the list: appending would have given four.
    ASSERT_TRUE(tablefolderpath::addFolderPath("/data/images"));
    ASSERT_TRUE(tablefolderpath::addFolderPath("/data/other"));
    ASSERT_TRUE(tablefolderpath::init());
    const QList<FolderPathData> paths = tablefolderpath::getFolderPaths();
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths[0].folder_path, paths[1].folder_path);
    EXPECT_NE(paths[0].folder_id, paths[1].folder_id);

    // Deletes by path, so both rows of /data/images go and one of three remains. A path that is
    // not stored counts as success.
    EXPECT_TRUE(tablefolderpath::deleteFolderPath("/data/images"));
    EXPECT_TRUE(tablefolderpath::deleteFolderPath("/not/stored"));
    ASSERT_TRUE(tablefolderpath::init());
    ASSERT_EQ(tablefolderpath::getFolderPaths().size(), 1);
    EXPECT_EQ(tablefolderpath::getFolderPaths()[0].folder_path, QStringLiteral("/data/other"));
}

// ---------------------------------------------------------------- user account

TEST_F(StoreTest, RememberedPasswordRoundTripsProtected)
{
    // The ö takes two bytes in UTF-8, so a round trip that handles only ASCII would return a
    // different password.
    const QString password = QStringLiteral("Pa55-wörd!");
    struct Case
    {
        bool remember;
        bool autoLogin;
        // The password is kept when either flag is set: automatic login needs it even if the user
        // did not ask for it to be remembered.
        bool kept;
    };
    const Case cases[] = {{true, false, true}, {false, true, true}, {true, true, true},
                          {false, false, false}};
    RawDatabase raw(databaseFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "remember " << c.remember << " auto " << c.autoLogin);
        MessageCapture capture;
        // Removes the account of the previous case, since the checks below expect a single row.
        ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
        UserInfoData info{QStringLiteral("alice"), password, c.remember, c.autoLogin};
        ASSERT_TRUE(TableUserInfo::addUserInfo(info));

        const auto rows = raw.rows("SELECT user_name, user_password, is_remember_password, "
                                   "is_auto_login FROM UserInfo");
        ASSERT_EQ(rows.size(), 1);
        const QString stored = rows[0][1].toString();
        EXPECT_FALSE(stored.contains(password));
        // Looks behind the text encoding as well. Plain Base64 of the password would pass the
        // check above but not this one.
        const QByteArray storedBytes = QByteArray::fromBase64(stored.toLatin1());
        EXPECT_FALSE(storedBytes.contains(password.toUtf8()));
        // With both flags off, nothing is stored in the password column, not even in protected
        // form.
        EXPECT_EQ(stored.isEmpty(), !c.kept);
        EXPECT_EQ(rows[0][2].toInt(), c.remember ? 1 : 0);
        EXPECT_EQ(rows[0][3].toInt(), c.autoLogin ? 1 : 0);

        // Loads the account again, so the password compared below has been through the file and
        // back.
        ASSERT_TRUE(TableUserInfo::init());
        const QList<UserInfoData> list = TableUserInfo::getUserInfoList();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].user_name, QStringLiteral("alice"));
        EXPECT_EQ(list[0].user_password, c.kept ? password : QString());
        EXPECT_EQ(list[0].is_remember_password, c.remember);
        EXPECT_EQ(list[0].is_auto_login, c.autoLogin);
        // Covers storing and loading alike, since the capture began before the account was added.
        for (const auto &m : capture.messages())
            EXPECT_FALSE(m.text.contains(password));
    }

    // The key is private to the user.
    struct stat st;
    // The key file has to exist by now, because passwords were stored above. Masking with 0777
    // drops the file type bits, so only the permissions are compared: read and write for the
    // owner, nothing for others.
    ASSERT_EQ(::stat(QFile::encodeName(DataProtection::keyFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Another user's key cannot open the stored password; name and flags remain.
    ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
    ASSERT_TRUE(TableUserInfo::addUserInfo({QStringLiteral("bob"), password, true, true}));
    // Losing the key has the same effect as reading the database under another user's key. init()
    // still succeeds, and only the password comes back empty.
    ASSERT_TRUE(QFile::remove(DataProtection::keyFilePath()));
    ASSERT_TRUE(TableUserInfo::init());
    const QList<UserInfoData> list = TableUserInfo::getUserInfoList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].user_name, QStringLiteral("bob"));
    EXPECT_TRUE(list[0].user_password.isEmpty());
    EXPECT_TRUE(list[0].is_remember_password);
    EXPECT_TRUE(list[0].is_auto_login);

    // Deleting a name that is not stored is no failure, so the empty table at the end is what
    // shows that bob was removed.
    EXPECT_TRUE(TableUserInfo::deleteUserInfo("nobody"));
    EXPECT_TRUE(TableUserInfo::deleteUserInfo("bob"));
    EXPECT_TRUE(raw.rows("SELECT * FROM UserInfo").isEmpty());
}

// ---------------------------------------------------------------- tasks and ledgers

TEST_F(StoreTest, TaskTreeAndJsonTables)
{
    // The second field links a task to its parent: empty for a root, the Id of the root for the
    // two albums. The null strings in the last album show that its final two fields may be left
    // unset.
    const TaskData task{"{t1}", "", "Substation", "2024-05-01", "North"};
    const TaskData album1{"{a1}", "{t1}", "Album 1", "", ""};
    const TaskData album2{"{a2}", "{t1}", "Album 2", QString(), QString()};
    ASSERT_TRUE(TableTask::addTaskData({task, album1, album2}));
    // Written but not yet loaded: the getters return what the last reload() read. That is why each
    // change below is followed by a reload.
    EXPECT_TRUE(TableTask::getRootTaskData().isEmpty());
    ASSERT_TRUE(TableTask::reload());
    ASSERT_EQ(TableTask::getRootTaskData().size(), 1);
    EXPECT_EQ(TableTask::getRootTaskData()[0].Name, QStringLiteral("Substation"));
    const QList<TaskData> children = TableTask::getChildTaskData("{t1}");
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].Id, QStringLiteral("{a1}"));
    EXPECT_EQ(children[1].Id, QStringLiteral("{a2}"));

    // An Id that is stored already is skipped, and that is no failure.
    TaskData again = task;
    again.Name = QStringLiteral("Changed");
    // The stored row wins over the new one and true is returned, so this call cannot be used to
    // change an existing task.
    EXPECT_TRUE(TableTask::addTaskData({again}));
    ASSERT_TRUE(TableTask::reload());
    EXPECT_EQ(TableTask::getRootTaskData()[0].Name, QStringLiteral("Substation"));

    ASSERT_TRUE(TableTask::deleteIdTaskData("{t1}"));
    ASSERT_TRUE(TableTask::reload());
    EXPECT_TRUE(TableTask::getRootTaskData().isEmpty());
    // Deleting by Id removes the task alone and leaves its children behind. To remove a whole
    // branch, a caller also needs deletePidTaskData() with the same Id.
    EXPECT_EQ(TableTask::getChildTaskData("{t1}").size(), 2);
    ASSERT_TRUE(TableTask::deletePidTaskData("{t1}"));
    ASSERT_TRUE(TableTask::reload());
    EXPECT_TRUE(TableTask::getChildTaskData("{t1}").isEmpty());

    ASSERT_TRUE(TableStandingWithSVSeries::addStandingData({{"1700000000000", "{\"a\":1}"}}));
    // Adding a key a second time replaces the JSON, leaving one row with the later value. Task
    // behaves the other way round and keeps the first row.
    ASSERT_TRUE(TableStandingWithSVSeries::addStandingData({{"1700000000000", "{\"a\":2}"}}));
    ASSERT_TRUE(TableStandingWithSVSeries::reload());
    ASSERT_EQ(TableStandingWithSVSeries::getStandingList().size(), 1);
    EXPECT_EQ(TableStandingWithSVSeries::getStandingList()[0].standingJson, QStringLiteral("{\"a\":2}"));
    ASSERT_TRUE(TableStandingWithSVSeries::deleteStandingData("1700000000000"));
    ASSERT_TRUE(TableStandingWithSVSeries::reload());
    EXPECT_TRUE(TableStandingWithSVSeries::getStandingList().isEmpty());

    ASSERT_TRUE(TableTaskWithSVSeries::addTaskData({{"42", "{}"}}));
    ASSERT_TRUE(TableTaskWithSVSeries::reload());
    ASSERT_EQ(TableTaskWithSVSeries::getTaskList().size(), 1);
    // Start-up creates the table but loads nothing.
    TableTaskWithSVSeries::addTaskData({{"43", "{}"}});
    restart();
    // The new row is in the file, but the list still holds the single entry from the last reload,
    // because start-up neither fills nor clears it. The explicit reload then finds both.
    EXPECT_EQ(TableTaskWithSVSeries::getTaskList().size(), 1);
    ASSERT_TRUE(TableTaskWithSVSeries::reload());
    EXPECT_EQ(TableTaskWithSVSeries::getTaskList().size(), 2);
    ASSERT_TRUE(TableTaskWithSVSeries::deleteTaskData("42"));
}

// ---------------------------------------------------------------- update setting

TEST_F(StoreTest, AutoUpdateSetting)
{
    EXPECT_FALSE(TableUpdateSetting::isAutoUpdate());
    // Takes effect at once in memory and is also written, as the check after the restart shows.
    TableUpdateSetting::setAutoUpdate(1);
    EXPECT_TRUE(TableUpdateSetting::isAutoUpdate());
    restart();
    EXPECT_TRUE(TableUpdateSetting::isAutoUpdate());

    RawDatabase raw(databaseFile());
    // A value other than 0 counts as on, so 2 reads the same as 1.
    ASSERT_TRUE(raw.exec("UPDATE UpdateSetting SET settingValue = 2"));
    restart();
    EXPECT_TRUE(TableUpdateSetting::isAutoUpdate());

    // Without the row the option reads as off and a change is not kept.
    ASSERT_TRUE(raw.exec("DELETE FROM UpdateSetting"));
    restart();
    EXPECT_FALSE(TableUpdateSetting::isAutoUpdate());
    // There is no row to update, so the change lives in memory only and is gone after the next
    // restart.
    TableUpdateSetting::setAutoUpdate(1);
    EXPECT_TRUE(TableUpdateSetting::isAutoUpdate());
    restart();
    EXPECT_FALSE(TableUpdateSetting::isAutoUpdate());
}

// ---------------------------------------------------------------- export and import

TEST_F(StoreTest, ExportWritesACopyAndReplacesAFileOnlyWhenComplete)
{
    // The export goes to a folder of its own, so the files in it can be counted at the end.
    const QString target = m_home->path() + "/export/copy.db";
    ASSERT_TRUE(QDir().mkpath(m_home->path() + "/export"));
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(target));
    {
        // The inner scope closes this connection before the test goes on to the next export.
        RawDatabase copy(target);
        EXPECT_EQ(copy.tables().size(), 12);
        EXPECT_EQ(copy.rows("SELECT COUNT(*) FROM CtrlEditBar")[0][0].toInt(), 61);
    }

    // An existing file is replaced by a complete copy.
    QFile existing(m_home->path() + "/export/existing.db");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(existing.fileName()));
    EXPECT_EQ(RawDatabase(existing.fileName()).tables().size(), 12);

    // A copy that cannot be made (no copy inside a transaction) leaves the file as it was.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Puts known bytes back into the target, since the successful export above has replaced them
    // with a database.
    existing.write("keep me");
    existing.close();
    // Takes the bytes of the live database for comparison after the failed export. The lambda
    // closes its file on return, so no handle stays open.
    const QByteArray before = [&] {
        QFile f(databaseFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The export has to meet an open transaction on its own connection, so the test starts one on
    // the connection of the calling thread.
    QSqlDatabase db = DatabaseConnection::threadDatabase();
    ASSERT_TRUE(db.transaction());
    EXPECT_FALSE(DatabaseConnection::exportDatabaseFile(existing.fileName()));
    // Ends the transaction before the last call. Otherwise the export to a folder could fail
    // because of the transaction and prove nothing about folders.
    db.rollback();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
    QFile file(databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // No temporary file stays behind; a folder is never replaced.
    EXPECT_EQ(QDir(m_home->path() + "/export").entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_FALSE(DatabaseConnection::exportDatabaseFile(m_home->path() + "/export"));
}

TEST_F(StoreTest, ImportReadsSettingsFromAnotherFile)
{
    TableCommonSetting common;
    // Both values differ from their defaults, 2 instead of 0 and 0 instead of 1, so finding them
    // in the result proves that the exported file was read and not the built-in rows.
    common.setSettingValue("temperature_unit", 2);
    TableReportSetting report;
    report.setSettingValue("reports_format", 0);
    const QString exported = m_home->path() + "/exported.db";
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));

    ImportedSettings settings;
    ASSERT_TRUE(SettingsImport::readSettingsFile(exported, &settings));
    ASSERT_EQ(settings.commonSettings.size(), 15);
    ASSERT_EQ(settings.reportSettings.size(), 30);
    EXPECT_EQ(settings.commonSettings[0].setting_name, QStringLiteral("temperature_unit"));
    EXPECT_EQ(settings.commonSettings[0].setting_value, QVariant(QStringLiteral("2")));
    EXPECT_EQ(settings.reportSettings[0].setting_value, QVariant(QStringLiteral("0")));
    // Qt keeps connections in a global list by name. The import must remove its own again, or the
    // next one would meet a name still in use. The same check follows each import below, failed
    // ones included.
    EXPECT_FALSE(QSqlDatabase::contains(SPECIAL_SETTING_NAME));

    // The hotkeys of the same file, through a connection of their own.
    TableShortcutsSetting().setSettingValue("shortcut_menu_help", QStringLiteral("Ctrl+F9"));
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));
    QList<ShortcutSettingData> shortcuts;
    ASSERT_TRUE(SettingsImport::readShortcutSettings(exported, &shortcuts));
    ASSERT_EQ(shortcuts.size(), 34);
    // The rows arrive in id order, so index 10 is the hotkey with id 11, which belongs to the menu
    // bar, module 1.
    EXPECT_EQ(shortcuts[10].setting_name, QStringLiteral("shortcut_menu_help"));
    EXPECT_EQ(shortcuts[10].setting_value.toString(), QStringLiteral("Ctrl+F9"));
    EXPECT_EQ(shortcuts[10].setting_module_index, 1);
    EXPECT_FALSE(QSqlDatabase::contains(SPECIAL_SETTING_NAME));

    // Files that cannot be imported.
    const QString onlyCommon = m_home->path() + "/only-common.db";
    {
        RawDatabase raw(onlyCommon);
        ASSERT_TRUE(raw.exec("CREATE TABLE CommonSetting (setting_id INTEGER PRIMARY KEY NOT "
                             "NULL,setting_name TEXT NOT NULL,setting_value TEXT NOT "
                             "NULL,setting_value_type INTEGER,setting_value_desc TEXT)"));
    }
    const QString notDatabase = m_home->path() + "/text.db";
    {
        QFile f(notDatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // SQLite may open such a file without complaint and notice only at the first query that it
        // is no database. The import has to treat that late error as a failure too.
        f.write(QByteArray(4096, 'x'));
    }
    const QString missing = m_home->path() + "/missing.db";
    struct Case
    {
        const char *what;
        QString path;
    };
    const Case cases[] = {{"lacks ReportSetting", onlyCommon},
                          {"no database", notDatabase},
                          {"missing", missing},
                          {"empty path", QString()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImportedSettings untouched;
        // A marker entry. If the import cleared or filled the result before it was sure of
        // success, the size would no longer be 1.
        untouched.commonSettings.append(SettingData());
        EXPECT_FALSE(SettingsImport::readSettingsFile(c.path, &untouched));
        EXPECT_EQ(untouched.commonSettings.size(), 1);
        QList<ShortcutSettingData> noShortcuts{ShortcutSettingData()};
        EXPECT_FALSE(SettingsImport::readShortcutSettings(c.path, &noShortcuts));
        EXPECT_EQ(noShortcuts.size(), 1);
        EXPECT_FALSE(QSqlDatabase::contains(SPECIAL_SETTING_NAME));
    }
    // Opening a missing file with SQLite normally creates it, so the import must not leave an
    // empty database behind at a mistyped path.
    EXPECT_FALSE(QFile::exists(missing));
}

// ---------------------------------------------------------------- no data folder

TEST(StoreOpen, UnavailableDataFolderFailsTheOpen)
{
    ScopedDataHome home;
    // The data folder would have to be made below a regular file.
    QFile blocker(home.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // On Linux, Qt takes the user's data folder from this variable. No folder can be made below a
    // regular file, so creating it fails whatever rights the user has.
    qputenv("XDG_DATA_HOME", (home.path() + "/blocker/share").toUtf8());

    // If the missing folder became an empty string, the path would turn into one below the root
    // directory. The state before and after is compared because such a file might already exist on
    // the machine.
    const bool rootFileBefore = QFile::exists("/db/KX17B.db");
    EXPECT_FALSE(DatabaseConnection::open());
    EXPECT_EQ(QFile::exists("/db/KX17B.db"), rootFileBefore);
    // A failed open must not leave the main connection registered, or a later attempt would find a
    // connection that has no usable database.
    EXPECT_FALSE(QSqlDatabase::contains(DatabaseConnection::MAIN_CONNECTION_NAME));
    DatabaseConnection::closeAll();
}
