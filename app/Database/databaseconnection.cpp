#include "Database/databaseconnection.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablectrleditbar.h"
#include "Database/tablectrlmenu.h"
#include "Database/tablefolderpath.h"
#include "Database/tablerecentrecord.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletask.h"
#include "Database/tabletaskwithsvseries.h"
#include "Database/tableupdatesetting.h"
#include "Database/tableuserinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <QThread>
#include <QtDebug>

#include <cstdio>
#include <memory>

#include <unistd.h>

const QString DatabaseConnection::MAIN_CONNECTION_NAME = QStringLiteral("KX17B");

namespace {

const QString kDatabaseFolder = QStringLiteral("/db");
const QString kDatabaseFile = QStringLiteral("/KX17B.db");
const QString kDriver = QStringLiteral("QSQLITE");

// Connection map, sequence number and file path, all under one mutex.
QMutex s_mutex;
QMap<QThread *, QString> s_threadConnections;
int s_sequence = 0;
QString s_databaseFile;

// Runs on the finishing thread itself: its statements are done, so its
// connection can go. Only the entry this watch was made for is removed, so a
// later thread at the same address never inherits it.
void releaseThreadConnection(QThread *thread, const QString &name)
{
    {
        QMutexLocker lock(&s_mutex);
        const auto it = s_threadConnections.find(thread);
        if (it == s_threadConnections.end() || it.value() != name)
            return;
        s_threadConnections.erase(it);
    }
    QSqlDatabase::removeDatabase(name);
}

void watchThread(QThread *thread, const QString &name)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(thread, &QThread::finished, [thread, name, connection]() {
        QObject::disconnect(*connection);
        releaseThreadConnection(thread, name);
    });
}

} // namespace

bool DatabaseConnection::open()
{
    const QString dataPath = CommonFunction::getAppDataPath();
    if (dataPath.isEmpty()) {
        qWarning().noquote() << "xxxx" << "data folder unavailable, database not opened";
        return false;
    }
    const QString folder = dataPath + kDatabaseFolder;
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        qWarning().noquote() << "xxxx" << "cannot create database folder" << folder;
        return false;
    }
    const QString file = folder + kDatabaseFile;
    {
        QMutexLocker lock(&s_mutex);
        s_databaseFile = file;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, MAIN_CONNECTION_NAME);
    db.setDatabaseName(file);
    if (!db.open()) {
        qWarning().noquote() << "xxxx" << db.lastError().text();
        return false;
    }
    return true;
}

void DatabaseConnection::initTables()
{
    // A new file's tables and their first rows are written in one transaction: synced once,
    // not once a table. A table's own batch of rows runs inside it.
    QSqlDatabase db = threadDatabase();
    const bool transaction = db.transaction();
    TableCtrlMenu::init();
    TableCtrlEditBar::init();
    TableCommonSetting::init();
    TableReportSetting::init();
    TableShortcutsSetting::init();
    TableRecentRecord::init();
    tablefolderpath::init();
    TableUserInfo::init();
    TableTask::init();
    TableStandingWithSVSeries::init();
    TableTaskWithSVSeries::init();
    TableUpdateSetting::init();
    if (transaction && !db.commit()) {
        qWarning().noquote() << "xxxx" << "cannot write the tables:" << db.lastError().text();
        db.rollback();
    }
}

QSqlDatabase DatabaseConnection::threadDatabase()
{
    QThread *thread = QThread::currentThread();
    QString name;
    {
        QMutexLocker lock(&s_mutex);
        name = s_threadConnections.value(thread);
    }
    if (!name.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isOpen())
            db.open();
        return db;
    }

    name = connectionName();
    // Cloned on this thread, so the connection belongs to it whichever thread
    // opened the main connection.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(MAIN_CONNECTION_NAME, name);
    if (!db.isValid())
        return db; // no main connection: statements fail and warn
    {
        QMutexLocker lock(&s_mutex);
        s_threadConnections.insert(thread, name);
    }
    watchThread(thread, name);
    db.open();
    return db;
}

QString DatabaseConnection::connectionName()
{
    QMutexLocker lock(&s_mutex);
    const int number = s_sequence++;
    return QStringLiteral("%1_%2").arg(MAIN_CONNECTION_NAME).arg(number);
}

void DatabaseConnection::closeAll()
{
    QMutexLocker lock(&s_mutex);
    for (auto it = s_threadConnections.cbegin(); it != s_threadConnections.cend(); ++it)
        QSqlDatabase::removeDatabase(it.value());
    s_threadConnections.clear();
    QSqlDatabase::removeDatabase(MAIN_CONNECTION_NAME);
}

bool DatabaseConnection::exportDatabaseFile(const QString &path)
{
    if (databaseFilePath().isEmpty() || path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;

    // A consistent snapshot, even while other connections write, goes into an
    // empty temporary file beside the target and replaces the target only
    // once it is complete and on disk.
    RecordedTemporaryFile temp(target.absolutePath() + QStringLiteral("/.export-XXXXXX.db"));
    if (!temp.open()) {
        qWarning().noquote() << "xxxx" << "cannot create" << temp.fileTemplate();
        return false;
    }
    temp.close();
    {
        QSqlQuery query(threadDatabase());
        if (!query.prepare(QStringLiteral("VACUUM INTO :target"))) {
            qWarning().noquote() << "xxxx" << query.lastError().text();
            return false;
        }
        query.bindValue(QStringLiteral(":target"), temp.fileName());
        if (!query.exec()) {
            qWarning().noquote() << "xxxx" << query.lastError().text();
            return false;
        }
    }
    QFile written(temp.fileName());
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
        qWarning().noquote() << "xxxx" << "cannot flush" << temp.fileName();
        return false;
    }
    written.close();
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        qWarning().noquote() << "xxxx" << "cannot replace" << path;
        return false;
    }
    temp.setAutoRemove(false);
    return true;
}

QString DatabaseConnection::databaseFilePath()
{
    QMutexLocker lock(&s_mutex);
    return s_databaseFile;
}
