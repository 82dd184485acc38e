// The loopback FTP peer (tests/peers/ftp_peer.py) as a child process on
// 127.0.0.1: it serves a folder to the accounts given and ends when its
// standard input closes.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class FtpPeer
{
public:
    FtpPeer() = default;
    ~FtpPeer();
    FtpPeer(const FtpPeer &) = delete;
    FtpPeer &operator=(const FtpPeer &) = delete;

    // Serves root; accounts as "user:password"; options as ftp_peer.py takes them
    // ("--no-mlsd", "--stall", TEXT, "--hostile-names", "--log", FILE).
    bool start(const QString &root, const QStringList &accounts, const QStringList &options = {});
    void stop();

    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
