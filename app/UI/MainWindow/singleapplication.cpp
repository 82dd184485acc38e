#include "UI/MainWindow/singleapplication.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

#include <unistd.h>

namespace {
const int ConnectTimeoutMs = 500;
}

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setAttribute(Qt::AA_NativeWindows, false);
    // Qt's own file dialogs match their filters without regard to case ("*.jpg" lists
    // "IR_0001.JPG"), as the user's files expect; a desktop's native dialog may not.
    setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const QString name = serverName();

    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(name, QIODevice::ReadWrite);
        if (socket->waitForConnected(ConnectTimeoutMs)) {
            m_isRunning = true;
            return;
        }
    }

    m_localServer = new QLocalServer(this);
    // Only this user may connect.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this,
            &SingleApplication::onNewlocalConnection);
    if (!m_localServer->listen(name)
        && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket file left behind by an instance that ended without closing.
        QLocalServer::removeServer(name);
        m_localServer->listen(name);
    }
}

bool SingleApplication::isRunning() const
{
    return m_isRunning;
}

QString SingleApplication::serverName()
{
    return QCoreApplication::applicationName() + QLatin1Char('-')
           + QString::number(static_cast<qulonglong>(::getuid()));
}

void SingleApplication::onNewlocalConnection()
{
    if (!m_localServer)
        return;
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    delete socket;
    emit showApplication();
}
