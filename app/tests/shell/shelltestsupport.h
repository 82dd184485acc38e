#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <ostream>

// Points XDG_DATA_HOME at a new temporary folder for the life of the object.
class ScopedDataHome
{
public:
    ScopedDataHome();
    ~ScopedDataHome();
    QString path() const { return m_dir.path(); }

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
