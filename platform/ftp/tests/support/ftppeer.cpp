/*
 * Runs the FTP peer script in a child Python process and learns its port from the child's output.
 * start() blocks until the child has printed a line such as "PORT 2121", and returns false if the
 * process, the line or the number fails. stop() closes the child's standard input, the signal for
 * it to end, and kills it if it is still running after ten seconds. port() has a meaning only once
 * start() has returned true.
 */
#include "ftppeer.h"

#ifndef FTP_PEER_SCRIPT
#error "FTP_PEER_SCRIPT must name tests/peers/ftp_peer.py"
#endif
#ifndef FTP_PEER_PYTHON
#error "FTP_PEER_PYTHON must name a Python interpreter with pyftpdlib"
#endif

FtpPeer::~FtpPeer()
{
    stop();
}

bool FtpPeer::start(const QString &root, const QStringList &accounts, const QStringList &options)
{
    QStringList arguments {QStringLiteral(FTP_PEER_SCRIPT), QStringLiteral("--root"), root};
    for (const QString &account : accounts)
        arguments << QStringLiteral("--user") << account;
    arguments << options;
    m_process.setProgram(QStringLiteral(FTP_PEER_PYTHON));
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // One readyRead may bring only part of a line, so the wait repeats until a whole line is
    // buffered. The 20 seconds apply to each wait, not to the sum.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(20000))
            return false;
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    bool ok = false;
    // mid(5) skips "PORT ", so "PORT 2121" gives 2121; ok is false for anything that is not a
    // plain number.
    const int port = line.mid(5).toInt(&ok);
    if (!ok || port <= 0 || port > 65535)
        return false;
    m_port = static_cast<quint16>(port);
    return true;
}

void FtpPeer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}
