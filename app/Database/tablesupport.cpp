#include "Database/tablesupport.h"

#include <QSqlDriver>

namespace TableSupport {

bool tableExists(QSqlQuery &query, const QString &tableName, bool *found)
{
    static const QString sql =
        QStringLiteral("select * from sqlite_master WHERE tbl_name = :table_name;");
    *found = false;
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":table_name"), tableName, QSql::In);
    if (!query.exec())
        return false;
    *found = query.first();
    return true;
}

bool execBatch(QSqlQuery &query, const QString &sql, const QVector<QVariantList> &columns)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariantList &column : columns)
        query.addBindValue(column, QSql::In);

    // Several rows are written in one transaction, so the file is synced once.
    // Rows written before a failing one are committed all the same.
    auto *driver = const_cast<QSqlDriver *>(query.driver());
    const bool transaction = !columns.isEmpty() && columns.first().size() > 1 && driver
                             && driver->beginTransaction();
    const bool ok = query.execBatch();
    if (transaction && !driver->commitTransaction()) {
        driver->rollbackTransaction();
        return false;
    }
    return ok;
}

bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value, QSql::In);
    return query.exec();
}

QVector<QVariantList> settingColumns(const QList<SettingData> &rows)
{
    QVector<QVariantList> columns(5);
    for (const SettingData &data : rows) {
        columns[0] << data.setting_id;
        columns[1] << data.setting_name;
        columns[2] << data.setting_value.toInt();
        columns[3] << data.setting_value_type;
        columns[4] << data.setting_value_desc;
    }
    return columns;
}

bool readSettingRows(QSqlQuery &query, const QString &sql, QList<SettingData> *rows)
{
    rows->clear();
    if (!query.exec(sql))
        return false;
    while (query.next()) {
        SettingData data;
        data.setting_id = query.value(QStringLiteral("setting_id")).toInt();
        data.setting_name = query.value(QStringLiteral("setting_name")).toString();
        data.setting_value = query.value(QStringLiteral("setting_value"));
        data.setting_value_type = query.value(QStringLiteral("setting_value_type")).toInt();
        data.setting_value_desc = query.value(QStringLiteral("setting_value_desc")).toString();
        rows->append(data);
    }
    return true;
}

bool updateSettingValue(QSqlQuery &query, const QString &sql, const QString &name,
                        const QVariant &value)
{
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":setting_name"), name, QSql::In);
    query.bindValue(QStringLiteral(":setting_value"), value, QSql::In);
    return query.exec();
}

} // namespace TableSupport
