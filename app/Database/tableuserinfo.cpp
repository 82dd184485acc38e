/*
 * Stores login accounts in a table and keeps the loaded rows in a cache. On the way in, a password
 * is protected, encoded as Base64 and bound with the other columns; on the way out, readRow
 * reverses this, so the cached rows hold plain passwords. The list getter reads the cache and runs
 * no statement, so a change to the table shows there after the next load.
 */
#include "Database/tableuserinfo.h"

#include "Common/Core/dataprotection.h"
#include "Database/tablesupport.h"

const QString TableUserInfo::TABLE_NAME = QStringLiteral("UserInfo");

namespace {

RowCache<UserInfoData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    // user_name is not a key: adding the same name twice leaves two rows, and deleting by that
    // name removes both.
    QString create = QStringLiteral(
        "CREATE TABLE UserInfo (user_name TEXT NOT NULL,user_password TEXT NOT "
        "NULL,is_remember_password integer NOT NULL,is_auto_login integer NOT NULL);");
    // A null user name breaks NOT NULL and is reported.
    QString insert = QStringLiteral(
        "INSERT INTO UserInfo(user_name,user_password,is_remember_password,is_auto_login) VALUES "
        "(:1,:2,:3,:4)");
    QString remove = QStringLiteral("DELETE FROM UserInfo WHERE user_name=(:1)");
    QString removeAll = QStringLiteral("delete from UserInfo");
    QString select = QStringLiteral(
        "SELECT user_name, user_password, is_remember_password, is_auto_login FROM UserInfo");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

// Base64 text of the protected password; an empty password gives an empty text.
bool protectPassword(const QString &password, QString *stored)
{
    *stored = QStringLiteral("");
    // The text set above is empty but not null. A null QString would be bound as NULL and break
    // the NOT NULL of user_password.
    if (password.isEmpty())
        return true;
    QByteArray plain = password.toUtf8();
    const QByteArray blob = DataProtection::protect(plain);
    // Overwrites the UTF-8 copy before its memory is released; the caller's QString keeps its
    // text.
    plain.fill('\0');
    // An empty password has already returned, so an empty blob here is taken as a failure.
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
    // With the abort option a damaged text gives an error. Without it, invalid characters would be
    // skipped and the wrong bytes passed on.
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

UserInfoData readRow(const QSqlQuery &query)
{
    UserInfoData data;
    data.user_name = query.value(QStringLiteral("user_name")).toString();
    data.user_password = unprotectPassword(query.value(QStringLiteral("user_password")).toString());
    // The flags are integer columns; a value other than 0 reads as true.
    data.is_remember_password = query.value(QStringLiteral("is_remember_password")).toInt() != 0;
    data.is_auto_login = query.value(QStringLiteral("is_auto_login")).toInt() != 0;
    return data;
}

} // namespace

bool TableUserInfo::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableUserInfo::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableUserInfo::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool TableUserInfo::init()
{
    return TableSupport::initAndLoad<TableUserInfo>();
}

bool TableUserInfo::addUserInfo(const UserInfoData info)
{
    // Without "remember" or automatic login the password is not kept at all.
    QString storedPassword = QStringLiteral("");
    if (info.is_remember_password || info.is_auto_login) {
        // A failure ends the call before the insert, so no account is stored with its password
        // silently dropped.
        if (!protectPassword(info.user_password, &storedPassword)) {
            qWarning().noquote() << "xxxx" << "password protection failed, account not stored";
            return false;
        }
    }
    // One list per column, not per row: entry n of every list makes up row n, here a single row.
    // The lists must keep the order of the placeholders :1 to :4.
    const QVector<QVariantList> columns = {
        QVariantList{info.user_name},
        QVariantList{storedPassword},
        QVariantList{info.is_remember_password},
        QVariantList{info.is_auto_login},
    };
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columns);
}

bool TableUserInfo::deleteUserInfo(const QString &name)
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().remove, {QVariantList{name}});
}

bool TableUserInfo::deleteAllUserInfo()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().removeAll);
}

QList<UserInfoData> TableUserInfo::getUserInfoList()
{
    return s_cache.rows();
}
