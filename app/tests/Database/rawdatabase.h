#pragma once

#include "testsupport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <ostream>

// Direct access to a database file on a connection of its own, apart from the
// settings store, to check what really is in the file.
class RawDatabase
{
public:
    explicit RawDatabase(const QString &file);
    ~RawDatabase();
    // Every row of sql, each row as its column values.
    QList<QVariantList> rows(const QString &sql, const QVariantList &values = {}) const;
    // Runs a statement; false on failure.
    bool exec(const QString &sql, const QVariantList &values = {}) const;
    // Names of the user tables (internal sqlite_ tables left out), sorted.
    QStringList tables() const;

private:
    QString m_name;
};

