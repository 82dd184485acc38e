#pragma once

#include "testsupport.h" // also the printers of QString and QByteArray

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The account the peer knows from the start: user name and password.
const QString kPeerAccount = QStringLiteral("inspector@example.com");
const QString kPeerPassword = QStringLiteral("p&ss=w+rd %1");

// One request as the peer received it.
struct PeerRequest
{
    QString method;
    QString path;
    QString query;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;

    // Value of the first header of that name (case-insensitive); null when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The body's form fields, decoded, in order.
    QList<QPair<QString, QString>> formFields() const;
};

// The loopback HTTP peer (tests/peers/http_peer.py) as a child process on
// 127.0.0.1 with a port of its own choosing. Files it serves live in files().
class PeerServer
{
public:
    PeerServer();
    ~PeerServer();

    // Starts the process and waits for its port line; false on failure.
    bool start();
    void stop();

    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString portText() const { return QString::number(m_port); }
    // "127.0.0.1:<port>"
    QString address() const { return host() + QLatin1Char(':') + portText(); }
    QString url(const QString &path) const;
    QString files() const { return m_files.path(); }

    bool reset();
    bool setFault(const QString &path, const QString &mode);
    bool addCanned(const QString &path, int status, const QByteArray &body,
                   const QString &contentType = QStringLiteral("application/json"));
    bool setState(const QJsonObject &state);
    QList<PeerRequest> requests();
    // The requests to one path.
    QList<PeerRequest> requests(const QString &path);

private:
    // Sends a control request; false when the peer did not answer.
    bool control(const QString &path, const QByteArray &body, QByteArray *reply = nullptr);

    QProcess m_process;
    QTemporaryDir m_files;
    quint16 m_port = 0;
};

// The program-wide peer started by the peer step (peerstep.cpp); null in
// programs without that step.
PeerServer *testPeer();

// SHA-256 of bytes as 64 lower-case hex digits, computed apart from the code under test.
QString referenceSha256Hex(const QByteArray &bytes);

