// Test program of the single-instance guard. The test process is the first
// instance; "--second-instance NAME" starts a later one under the same name,
// which exits 0 when it found the first and 1 when it would run on its own.

#include "singleapplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QUuid>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--second-instance") == 0) {
        QCoreApplication::setApplicationName(QString::fromLatin1(argv[2]));
        SingleApplication app(argc, argv);
        return app.isRunning() ? 0 : 1;
    }

    ::testing::InitGoogleTest(&argc, argv);
    // A name of its own, so that parallel runs never meet.
    QCoreApplication::setApplicationName(
        QStringLiteral("fervista_single_test_") + QUuid::createUuid().toString(QUuid::Id128));

    // A socket file left behind by a crashed instance must not stop this one.
    const QString stale = QDir::tempPath() + QLatin1Char('/') + SingleApplication::serverName();
    {
        QFile file(stale);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }

    SingleApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    return result;
}
