// The single-instance guard: this process is the first instance.

#include "testmain.h"

#include "UI/MainWindow/singleapplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "--second-instance NAME" starts a later instance under the same name, which
// exits 0 when it found the first and 1 when it would run on its own.
int secondInstance(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLatin1(argv[2]));
    SingleApplication app(argc, argv);
    return app.isRunning() ? 0 : 1;
}

// The test process is the first instance, under a name of its own so that
// parallel runs never meet, despite a socket file left behind by a crashed one.
QCoreApplication *firstInstance(int &argc, char **argv)
{
    QCoreApplication::setApplicationName(
        QStringLiteral("fervista_single_test_") + QUuid::createUuid().toString(QUuid::Id128));
    QFile stale(QDir::tempPath() + QLatin1Char('/') + SingleApplication::serverName());
    if (!stale.open(QIODevice::WriteOnly))
        return nullptr;
    stale.close();
    return new SingleApplication(argc, argv);
}

const bool s_secondMode = fervistatest::addChildMode("second-instance", &secondInstance);
const bool s_firstInstance = fervistatest::setApplicationFactory(&firstInstance);

SingleApplication *application()
{
    return qobject_cast<SingleApplication *>(QCoreApplication::instance());
}

TEST(SingleInstance, FirstInstanceListensDespiteAStaleFile)
{
    ASSERT_NE(application(), nullptr);
    EXPECT_FALSE(application()->isRunning());
    EXPECT_TRUE(SingleApplication::serverName().endsWith(
        QLatin1Char('-') + QString::number(::getuid())));

    // The plain file left at the socket's place has become the socket.
    struct stat st;
    const QString socketFile = QDir::tempPath() + QLatin1Char('/') + SingleApplication::serverName();
    ASSERT_EQ(::stat(QFile::encodeName(socketFile).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));

    QLocalSocket probe;
    probe.connectToServer(SingleApplication::serverName());
    EXPECT_TRUE(probe.waitForConnected(30000)) << probe.errorString().toStdString();
    QSignalSpy shown(application(), &SingleApplication::showApplication);
    ASSERT_TRUE(shown.wait(30000));
}

TEST(SingleInstance, SecondStartHandsOverAndLeaves)
{
    QSignalSpy shown(application(), &SingleApplication::showApplication);
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--second-instance"), QCoreApplication::applicationName()});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    ASSERT_TRUE(shown.count() == 1 || shown.wait(30000));
    EXPECT_EQ(shown.count(), 1);
}

TEST(SingleInstance, EveryConnectionShowsOnce)
{
    QSignalSpy shown(application(), &SingleApplication::showApplication);
    QLocalSocket first;
    QLocalSocket second;
    first.connectToServer(SingleApplication::serverName());
    second.connectToServer(SingleApplication::serverName());
    ASSERT_TRUE(first.waitForConnected(30000));
    ASSERT_TRUE(second.waitForConnected(30000));
    while (shown.count() < 2 && shown.wait(30000)) {
    }
    EXPECT_EQ(shown.count(), 2);
}

TEST(SingleInstance, AnotherNameRunsOnItsOwn)
{
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--second-instance"),
                 QCoreApplication::applicationName() + QStringLiteral("_other")});
    ASSERT_TRUE(other.waitForFinished(60000));
    EXPECT_EQ(other.exitCode(), 1);
}

} // namespace
