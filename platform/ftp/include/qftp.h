// An FTP client with the commands, signals and signal order of QtFtp's QFtp,
// built on libcurl.
//
// Commands are queued and get ids; a worker thread runs them one after the
// other and every signal reaches the object's thread queued, in this order per
// command: commandStarted, the command's own signals (listInfo for every entry
// of a listing, readyRead while a download streams, dataTransferProgress),
// commandFinished; done follows the last pending command, judged once the
// handlers of its signals returned, so commands they queue run before done. A
// failed command clears the commands queued behind it, as QtFtp does.
//
// Every command has a time-out: connecting counts from the start, all other
// commands count inactivity (no byte moved on the control or data connection),
// so large transfers over slow links go on while data flows.
//
// abort() and the destructor cancel the running command and every signal not
// yet delivered: a client that was replaced never reports anything again.
//
// Names in listings are the server's raw bytes (FtpUrlInfo::rawName); paths
// handed to list() and get() are sent as UTF-8.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// One entry of a directory listing.
class FtpUrlInfo
{
public:
    FtpUrlInfo() = default;

    // The name as the server sent it.
    QByteArray rawName() const { return m_rawName; }
    // The name decoded as UTF-8.
    QString name() const { return QString::fromUtf8(m_rawName); }
    bool isDir() const { return m_isDir; }
    bool isFile() const { return m_isFile; }
    bool isSymLink() const { return m_isSymLink; }
    qint64 size() const { return m_size; }
    QDateTime lastModified() const { return m_lastModified; }
    bool isValid() const { return !m_rawName.isEmpty(); }

    void setRawName(const QByteArray &name) { m_rawName = name; }
    void setDir(bool dir) { m_isDir = dir; }
    void setFile(bool file) { m_isFile = file; }
    void setSymLink(bool link) { m_isSymLink = link; }
    void setSize(qint64 size) { m_size = size; }
    void setLastModified(const QDateTime &time) { m_lastModified = time; }

private:
    QByteArray m_rawName;
    bool m_isDir = false;
    bool m_isFile = false;
    bool m_isSymLink = false;
    qint64 m_size = -1;
    QDateTime m_lastModified;
};
Q_DECLARE_METATYPE(FtpUrlInfo)

class QFtp : public QObject
{
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected, TimedOut };
    enum Command { None, ConnectToHost, Login, Close, List, Get };
    enum TransferType { Binary, Ascii };

    explicit QFtp(QObject *parent = nullptr);
    ~QFtp() override;

    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    int list(const QString &dir = QString());
    // Without a device the data is read with read()/readAll() after readyRead;
    // with one it is written to the device and readyRead is not emitted.
    int get(const QString &file, QIODevice *dev = nullptr, TransferType type = Binary);

    qint64 bytesAvailable() const;
    qint64 read(char *data, qint64 maxlen);
    QByteArray readAll();

    int currentId() const;
    Command currentCommand() const;
    State state() const;
    Error error() const;
    QString errorString() const;
    bool hasPendingCommands() const;
    void clearPendingCommands();
    // Ends the running command and drops the queued ones; no signal follows.
    void abort();

    // Limits of every client, in milliseconds: the connection itself and
    // inactivity of any other command. Defaults 10000 and 30000.
    static void setTimeouts(int connectMs, int inactivityMs);
    static int connectTimeout();
    static int inactivityTimeout();
    // This client's inactivity limit in place of the common one (0: the common one).
    void setInactivityTimeout(int ms);
    // This client's limits of the connection itself (0: the common connect limit) and of the
    // server's greeting and each reply to a command (0: 15000), each counted from the moment
    // it is awaited: a slow server that answers every step in time is no failure.
    void setStepTimeouts(int connectMs, int replyMs);

signals:
    void stateChanged(int state);
    void listInfo(const FtpUrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    struct Shared;
    class Worker;
    friend class Worker;

    int enqueue(Command command, const QString &a, const QString &b, quint16 port, QIODevice *dev,
                TransferType type);
    // Runs on this object's thread for every event the worker posts.
    void deliver(quint64 session, const std::function<void()> &event);
    // The end of a command, on this object's thread.
    void finish(int id, bool failed, Error code, const QString &text);

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Worker> m_worker;
    // Commands queued and not yet finished here; done follows when the handlers
    // of a commandFinished leave it at zero.
    int m_outstanding = 0;
    int m_currentId = 0;
    Command m_currentCommand = None;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
};
