#include "Database/tableuserinfo.h"

#include "Common/dataprotection.h"
#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableUserInfo::TABLE_NAME = QStringLiteral("UserInfo");

namespace {

RowCache<UserInfoData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE UserInfo (user_name TEXT NOT NULL,user_password TEXT NOT "
        "NULL,is_remember_password integer NOT NULL,is_auto_login integer NOT NULL);");
    return sql;
}

// A null user name breaks NOT NULL and is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO UserInfo(user_name,user_password,is_remember_password,is_auto_login) VALUES "
        "(:1,:2,:3,:4)");
    return sql;
}

const QString &deleteSql()
{
    static const QString sql = QStringLiteral("DELETE FROM UserInfo WHERE user_name=(:1)");
    return sql;
}

const QString &deleteAllSql()
{
    static const QString sql = QStringLiteral("delete from UserInfo");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral(
        "SELECT user_name, user_password, is_remember_password, is_auto_login FROM UserInfo");
    return sql;
}

// Base64 text of the protected password; an empty password gives an empty text.
bool protectPassword(const QString &password, QString *stored)
{
    *stored = QStringLiteral("");
    if (password.isEmpty())
        return true;
    QByteArray plain = password.toUtf8();
    const QByteArray blob = DataProtection::protect(plain);
    plain.fill('\0');
    if (blob.isEmpty())
        return false;
    *stored = QString::fromLatin1(blob.toBase64());
    return true;
}

// The password of a stored text; empty when it cannot be decoded or unprotected
// (a file of another user or machine), so that the login asks for it.
QString unprotectPassword(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        stored.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    QByteArray plain;
    if (!DataProtection::unprotect(decoded.decoded, &plain))
        return QString();
    const QString password = QString::fromUtf8(plain);
    plain.fill('\0');
    return password;
}

} // namespace

bool TableUserInfo::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableUserInfo::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableUserInfo::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<UserInfoData> rows;
    while (query.next()) {
        UserInfoData data;
        data.user_name = query.value(QStringLiteral("user_name")).toString();
        data.user_password = unprotectPassword(query.value(QStringLiteral("user_password")).toString());
        data.is_remember_password = query.value(QStringLiteral("is_remember_password")).toInt() != 0;
        data.is_auto_login = query.value(QStringLiteral("is_auto_login")).toInt() != 0;
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool TableUserInfo::init()
{
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
}

bool TableUserInfo::addUserInfo(const UserInfoData info)
{
    // Without "remember" or automatic login the password is not kept at all.
    QString storedPassword = QStringLiteral("");
    if (info.is_remember_password || info.is_auto_login) {
        if (!protectPassword(info.user_password, &storedPassword)) {
            qWarning().noquote() << "xxxx" << "password protection failed, account not stored";
            return false;
        }
    }
    const QVector<QVariantList> columns = {
        QVariantList{info.user_name},
        QVariantList{storedPassword},
        QVariantList{info.is_remember_password},
        QVariantList{info.is_auto_login},
    };
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableUserInfo::deleteUserInfo(const QString &name)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deleteSql(), {QVariantList{name}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableUserInfo::deleteAllUserInfo()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(deleteAllSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<UserInfoData> TableUserInfo::getUserInfoList()
{
    return s_cache.rows();
}
