// A loopback peer of tests/peers (a Python script) as a child process on 127.0.0.1: it prints
// "PORT <n>" once it listens and ends when its standard input closes. Control requests go
// through libcurl, so no event loop is needed.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

class LoopbackPeer
{
public:
    LoopbackPeer() = default;
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer &) = delete;
    LoopbackPeer &operator=(const LoopbackPeer &) = delete;

    // Starts tests/peers/<script> with the arguments; false when it gives no port.
    bool start(const QString &script, const QStringList &arguments);
    void stop();

    int port() const { return m_port; }
    // "127.0.0.1:<port>"
    std::string address() const;
    // "http://127.0.0.1:<port>"
    std::string endpoint() const { return "http://" + address(); }

    // A control request with a JSON body (POST) or none (GET); false when the peer did not
    // answer with status 200.
    bool post(const QString &path, const QJsonObject &body, QByteArray *reply = nullptr) const;
    bool get(const QString &path, QByteArray *reply) const;
    // The JSON array a GET control request answers; empty on failure.
    QJsonArray getArray(const QString &path) const;

private:
    bool exchange(const QString &path, const QByteArray *body, QByteArray *reply) const;

    QProcess m_process;
    int m_port = 0;
};

// Header value of a recorded request ([[name, value], ...]), name compared without case.
QString recordedHeader(const QJsonObject &request, const QString &name);
