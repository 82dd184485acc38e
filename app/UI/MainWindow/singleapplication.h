#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;

// The program's application object. While it is constructed it asks a running
// instance of the same user over a local socket; when one answers, isRunning()
// is true and the new process leaves. Otherwise it listens, and every later
// start makes it emit showApplication().
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char **argv);

    bool isRunning() const;
    // Local socket name: the application name and the user id.
    static QString serverName();

signals:
    void showApplication();

private slots:
    void onNewlocalConnection();

private:
    bool m_isRunning = false;
    QLocalServer *m_localServer = nullptr;
};
