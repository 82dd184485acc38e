// Helpers every test program of the app shares: a private data folder, a
// capture of Qt messages and readable Qt values in failure messages.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QtGlobal>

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

// Collects the Qt messages issued while it lives.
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

private:
    QtMessageHandler m_previous;
};

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << value.typeName() << '(' << value.toString().toStdString() << ')';
}
