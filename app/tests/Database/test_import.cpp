// The settings import on hostile settings files: each file is an exported copy
// of a real store changed through SQLite, and each must be refused at once,
// without reading more than a settings file holds.

#include "storefixture.h"

#include "Database/settingsimport.h"
#include "Database/tableshortcutssetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Adds n rows of new names to CommonSetting.
QString addCommonRows(int n)
{
    // The recursion counts from 1 up to n. Its first row is there whatever n is, so n must be at
    // least 1: 0 would still add one row. Ids start at 1001 and names begin with "extra_" to stay
    // apart from the stored rows. The insert names no columns and depends on their order in the
    // table.
    return QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i "
                          "< %1) INSERT INTO CommonSetting SELECT 1000 + i, 'extra_' || i, '0', 0, "
                          "'' FROM r")
        .arg(n);
}

// Adds n rows of new names to ShortcutsSetting.
QString addShortcutRows(int n)
{
    // The same counting with six values, because this table has a module index between the type
    // and the description. With n = 2 it adds ids 1001 and 1002, both with the hotkey F9.
    return QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i "
                          "< %1) INSERT INTO ShortcutsSetting SELECT 1000 + i, 'extra_' || i, 'F9', "
                          "1, 0, '' FROM r")
        .arg(n);
}

// One case: how to change an exported store, and whether the result must still import. The cases
// that import mark the edge of each limit from the allowed side.
struct HostileFile
{
    const char *what;
    QStringList statements; // run on the exported copy
    bool imports;
};

// Runs each file's statements on a copy of exported, then hands the copy and
// whether it should import to check.
template <typename Check>
void forEachHostileCopy(const QString &exported, const QString &folder,
                        const std::vector<HostileFile> &files, Check check)
{
    // Numbers the copies, because QFile::copy() does not overwrite an existing file.
    int index = 0;
    for (const HostileFile &file : files) {
        SCOPED_TRACE(file.what);
        const QString path = folder + QStringLiteral("/hostile-%1.db").arg(index++);
        // A failed ASSERT leaves this function at once, so the remaining files are not tried.
        ASSERT_TRUE(QFile::copy(exported, path));
        {
            // The inner block destroys the raw connection before check() opens the same file.
            RawDatabase raw(path);
            for (const QString &sql : file.statements)
                ASSERT_TRUE(raw.exec(sql)) << qPrintable(sql);
        }
        check(path, file.imports);
        // The import must take its named connection away after a refusal as well as after a
        // success.
        EXPECT_FALSE(QSqlDatabase::contains(SPECIAL_SETTING_NAME));
    }
}

} // namespace

TEST_F(StoreTest, ImportRefusesHostileSettingsFiles)
{
    const QString exported = m_home->path() + "/exported.db";
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));
    // The real table has to go first, since SQLite does not allow a view or a second table under a
    // name in use.
    const QString dropCommon = QStringLiteral("DROP TABLE CommonSetting");

    // The limits are tested on both sides. The store starts with 15 common rows, so adding
    // kMaxRowsPerTable - 15 fills the table exactly and one more is refused. The computed column
    // makes a tiny file yield a huge value: hex() of 1000000 zero bytes is 2000000 characters. The
    // endless view has no last row, so a reader that ran it to count or fetch would not come back.
    const std::vector<HostileFile> files = {
        {"the exported file itself", {}, true},
        {"a view named like the table",
         {dropCommon, "CREATE VIEW CommonSetting AS SELECT * FROM ReportSetting"},
         false},
        {"a view that never ends",
         {dropCommon,
          "CREATE VIEW CommonSetting AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
          "FROM r) SELECT i AS setting_id, 'n' || i AS setting_name, zeroblob(1000000) AS "
          "setting_value, 0 AS setting_value_type, '' AS setting_value_desc FROM r"},
         false},
        {"a virtual table",
         {dropCommon,
          "CREATE VIRTUAL TABLE CommonSetting USING fts5(setting_id, setting_name, "
          "setting_value, setting_value_type, setting_value_desc)"},
         false},
        {"a computed value column",
         {dropCommon,
          "CREATE TABLE CommonSetting (setting_id INTEGER, setting_name TEXT, setting_value TEXT "
          "AS (hex(zeroblob(1000000))), setting_value_type INTEGER, setting_value_desc TEXT)",
          "INSERT INTO CommonSetting (setting_id, setting_name) VALUES (1, 'temperature_unit')"},
         false},
        {"a table without a setting column",
         {dropCommon, "CREATE TABLE CommonSetting (setting_id INTEGER, setting_name TEXT)"},
         false},
        {"as many rows as a table may hold", {addCommonRows(SettingsImport::kMaxRowsPerTable - 15)},
         true},
        {"one row more than a table may hold",
         {addCommonRows(SettingsImport::kMaxRowsPerTable - 15 + 1)},
         false},
        {"a value as long as allowed",
         {QStringLiteral("UPDATE ReportSetting SET setting_value = zeroblob(%1) WHERE "
                         "setting_name = 'reports_format'")
              .arg(SettingsImport::kMaxValueBytes)},
         true},
        {"a value longer than allowed",
         {QStringLiteral("UPDATE ReportSetting SET setting_value = zeroblob(%1) WHERE "
                         "setting_name = 'reports_format'")
              .arg(SettingsImport::kMaxValueBytes + 1)},
         false},
    };

    forEachHostileCopy(exported, m_home->path(), files, [](const QString &path, bool imports) {
        ImportedSettings settings;
        // A marker row, so that a refused import which cleared or replaced the list would be
        // noticed.
        settings.commonSettings.append(SettingData());
        EXPECT_EQ(SettingsImport::readSettingsFile(path, &settings), imports);
        if (imports) {
            // A lower bound, as the case with the full table brings more than the 15 stored rows.
            // No case adds or removes report rows, so that count is exact.
            EXPECT_GE(settings.commonSettings.size(), 15);
            EXPECT_EQ(settings.reportSettings.size(), 30);
        } else {
            // A refused file leaves what the caller holds as it was.
            EXPECT_EQ(settings.commonSettings.size(), 1);
            EXPECT_TRUE(settings.reportSettings.isEmpty());
        }
    });
}

TEST_F(StoreTest, ImportRefusesHostileShortcutTables)
{
    const QString exported = m_home->path() + "/exported.db";
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));
    const QString drop = QStringLiteral("DROP TABLE ShortcutsSetting");
    const int rows = TableShortcutsSetting().getAllSettings().size();
    // Pins the number of hotkeys that a new store holds. The row limit cases below are worked out
    // from it and would test the wrong edge if it did not match the exported file.
    ASSERT_EQ(rows, 34);

    // These files keep the common and report tables intact, so a refusal must come from looking at
    // the hotkey table itself. With 34 stored rows, kMaxRowsPerTable - 34 more reach the limit and
    // the next one passes it.
    const std::vector<HostileFile> files = {
        {"the exported file itself", {}, true},
        {"no table of hotkeys", {drop}, false},
        {"a view named like the table",
         {drop, "CREATE VIEW ShortcutsSetting AS SELECT setting_id, setting_name, setting_value, "
                "setting_value_type, 0 AS setting_module_index, setting_value_desc FROM "
                "CommonSetting"},
         false},
        {"a view that never ends",
         {drop,
          "CREATE VIEW ShortcutsSetting AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + "
          "1 FROM r) SELECT i AS setting_id, 'n' || i AS setting_name, 'F9' AS setting_value, 1 AS "
          "setting_value_type, 0 AS setting_module_index, '' AS setting_value_desc FROM r"},
         false},
        {"a computed value column",
         {drop,
          "CREATE TABLE ShortcutsSetting (setting_id INTEGER, setting_name TEXT, setting_value "
          "TEXT AS (hex(zeroblob(1000000))), setting_value_type INTEGER, setting_module_index "
          "INTEGER, setting_value_desc TEXT)",
          "INSERT INTO ShortcutsSetting (setting_id, setting_name) VALUES (1, 'shortcut_menu_help')"},
         false},
        {"a table without the module column",
         {drop, "CREATE TABLE ShortcutsSetting (setting_id INTEGER, setting_name TEXT, "
                "setting_value TEXT, setting_value_type INTEGER, setting_value_desc TEXT)"},
         false},
        {"as many rows as a table may hold",
         {addShortcutRows(SettingsImport::kMaxRowsPerTable - rows)},
         true},
        {"one row more than a table may hold",
         {addShortcutRows(SettingsImport::kMaxRowsPerTable - rows + 1)},
         false},
        {"a value longer than allowed",
         {QStringLiteral("UPDATE ShortcutsSetting SET setting_value = zeroblob(%1) WHERE "
                         "setting_name = 'shortcut_menu_help'")
              .arg(SettingsImport::kMaxValueBytes + 1)},
         false},
    };

    forEachHostileCopy(exported, m_home->path(), files, [rows](const QString &path, bool imports) {
        QList<ShortcutSettingData> shortcuts;
        // A marker row again, with an empty name that the last check looks for after a refusal.
        shortcuts.append(ShortcutSettingData());
        EXPECT_EQ(SettingsImport::readShortcutSettings(path, &shortcuts), imports);
        if (imports) {
            EXPECT_GE(shortcuts.size(), rows);
            const auto help = std::find_if(shortcuts.cbegin(), shortcuts.cend(), [](const auto &row) {
                return row.setting_name == QLatin1String("shortcut_menu_help");
            });
            // Stops before the iterator is used when the row was not found. The ASSERT leaves only
            // this lambda, and the next file is still checked.
            ASSERT_NE(help, shortcuts.cend());
            EXPECT_EQ(help->setting_value.toString(), QStringLiteral("F7"));
        } else {
            // A refused file leaves what the caller holds as it was.
            ASSERT_EQ(shortcuts.size(), 1);
            EXPECT_TRUE(shortcuts.at(0).setting_name.isEmpty());
        }
    });
}

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    // A QMap keeps its keys sorted, so they can be compared with a sorted list of names whatever
    // order the folder gives.
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    // The hidden and system filters make side files of unusual kinds show up as well.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        // An entry that cannot be opened gets a marker text, which keeps it distinct from an empty
        // file.
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

// Runs SQL for its effect. Result rows and the error text are dropped, and the caller learns only
// whether it worked.
bool run(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QVariant reportsFormat(const ImportedSettings &settings)
{
    for (const SettingData &row : settings.reportSettings) {
        if (row.setting_name == QLatin1String("reports_format"))
            return row.setting_value;
    }
    // An invalid value when the row is absent. It turns into an empty string, so a comparison with
    // "7" fails instead of passing by chance.
    return QVariant();
}

// A writer that began a large change and was killed before its commit: the file is changed
// and a hot journal beside it holds what it was.
bool leaveHotJournal(const QString &path)
{
    // The writer runs in a child process so that it can end in the middle of a transaction without
    // harming the test. The caller closes its own connection first, because SQLite connections
    // must not be carried across a fork.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
            _exit(2);
        // The cache holds two pages, while the filler is 20000 rows of 200 bytes, about 4 MB.
        // SQLite must therefore write changed pages into the file before any commit, and it saves
        // the old pages in the journal first. With a larger cache the changes could stay in memory
        // and the file would not need a rollback.
        const bool ok = run(db, "PRAGMA cache_size=2") && run(db, "BEGIN")
                        && run(db, "UPDATE ReportSetting SET setting_value = '9' WHERE setting_name = 'reports_format'")
                        && run(db, "CREATE TABLE filler(x)")
                        && run(db, "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 20000) "
                                   "INSERT INTO filler SELECT randomblob(200) FROM r");
        // Ends without closing the database or running destructors. A normal close would roll back
        // the change and remove the journal.
        _exit(ok ? 0 : 3);
    }
    int status = 0;
    // The fork result is tested first, because waitpid() with -1 would wait for any child. The
    // size check then proves that a journal was left, since QFileInfo gives 0 for a file that does
    // not exist.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0
           && QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

} // namespace

// An import reads the file as SQLite would after its last commit, and leaves the file and
// its folder exactly as they were: no side file, no byte changed.
TEST_F(StoreTest, ImportLeavesTheFileAndItsFolderAsTheyWere)
{
    const QString exported = m_home->path() + "/exported.db";
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));
    // The four states differ in where the last committed value is found: in the main file, in the
    // write-ahead log, or behind a journal that must be rolled back.
    enum Kind { Rollback, Wal, WalWithOpenWriter, HotJournal };
    const struct
    {
        const char *what;
        Kind kind;
        // In sorted order, as it is compared with the keys of a QMap.
        QStringList listing; // of the folder before and after
    } rows[] = {
        {"rollback journal", Rollback, {"settings.db"}},
        {"WAL mode, closed", Wal, {"settings.db"}},
        {"WAL mode, a writer still open", WalWithOpenWriter, {"settings.db", "settings.db-shm", "settings.db-wal"}},
        {"a hot journal of a killed writer", HotJournal, {"settings.db", "settings.db-journal"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A new folder for each case, so side files of one cannot appear in the listing of the
        // next.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.db"));
        ASSERT_TRUE(QFile::copy(exported, path));
        sqlite3 *writer = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &writer), SQLITE_OK);
        if (row.kind != Rollback && row.kind != HotJournal) {
            // The mode is stored in the file and outlives the connection. The closed case
            // therefore tests a WAL file with no log beside it.
            ASSERT_TRUE(run(writer, "PRAGMA journal_mode=WAL"));
            // Without automatic checkpoints the update stays in the log while the writer is open.
            // An import that read only the main file would not find the 7.
            ASSERT_TRUE(run(writer, "PRAGMA wal_autocheckpoint=0"));
        }
        // No BEGIN, so this is committed at once and is the value every case expects back.
        ASSERT_TRUE(run(writer, "UPDATE ReportSetting SET setting_value = '7' WHERE setting_name = 'reports_format'"));
        // Closing the last connection moves the log into the main file and deletes both side
        // files. The case with an open writer has to keep its connection for that reason.
        if (row.kind != WalWithOpenWriter) {
            sqlite3_close(writer);
            writer = nullptr;
        }
        if (row.kind == HotJournal) {
            ASSERT_TRUE(leaveHotJournal(path));
        }

        // Taken after the setup and before the first read. An ordinary SQLite connection could
        // already change the folder just by reading, for example by rolling back the hot journal
        // and deleting it.
        const QMap<QString, QByteArray> before = folderContents(folder.path());
        // Proves that the setup reached the intended state; otherwise the comparison at the end
        // would say little.
        EXPECT_EQ(before.keys(), row.listing);
        ImportedSettings settings;
        EXPECT_TRUE(SettingsImport::readSettingsFile(path, &settings));
        QList<ShortcutSettingData> shortcuts;
        // Both readers run before the second snapshot, so the comparison covers the two of them.
        EXPECT_TRUE(SettingsImport::readShortcutSettings(path, &shortcuts));
        // The last committed value; the killed writer's change is rolled back.
        EXPECT_EQ(reportsFormat(settings).toString(), QStringLiteral("7"));
        EXPECT_FALSE(shortcuts.isEmpty());
        const QMap<QString, QByteArray> after = folderContents(folder.path());
        EXPECT_EQ(after.keys(), row.listing);
        // Compares the bytes as well as the names. EXPECT_TRUE keeps the contents of whole files
        // out of the failure message.
        EXPECT_TRUE(after == before);
        // Only the case with an open writer still has a connection. It is closed after the
        // comparison, because closing it removes the log files.
        if (writer)
            sqlite3_close(writer);
    }
}
