#pragma once

#include <QSqlDatabase>
#include <QString>

// Connections to the settings database "KX17B.db" in the folder "db" of the
// data folder. The main connection "KX17B" is the template of one connection
// per thread ("KX17B_0", "KX17B_1", ...); table statements run only on the
// calling thread's connection. A thread's connection is removed when the
// thread finishes; closeAll removes the rest and the main connection.
class DatabaseConnection
{
public:
    static const QString MAIN_CONNECTION_NAME; // "KX17B"

    // Creates the "db" folder if needed and opens the main connection.
    // False when the data folder is unavailable or the file cannot be opened.
    static bool open();
    // Creates what is missing and loads the caches of all twelve tables.
    static void initTables();
    // The open connection of the calling thread, made on first use.
    static QSqlDatabase threadDatabase();
    // A new per-thread connection name.
    static QString connectionName();
    // Removes every per-thread connection, then the main connection.
    static void closeAll();
    // Writes a consistent copy of the database to path, replacing a file
    // there; false, with an existing file left as it was, when it fails.
    static bool exportDatabaseFile(const QString &path);
    // Path of the database file opened by open(); empty before.
    static QString databaseFilePath();
};
