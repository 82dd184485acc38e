#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <ostream>

// Points XDG_DATA_HOME at a new temporary folder for the life of the object.
class ScopedDataHome
{
public:
    ScopedDataHome();
    ~ScopedDataHome();
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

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

// Collects Qt messages while it lives.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString function;
        int line;
        QString text;
    };
    MessageCapture();
    ~MessageCapture();
    QList<Message> messages() const;
};

// Readable values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << value.typeName() << '(' << value.toString().toStdString() << ')';
}
