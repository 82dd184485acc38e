// Logging through Poco, configured from the property file beside the program.

#include "testsupport.h"

#include "Utils/Logger/qzmessagelogger.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <thread>

namespace {

// Sends messages through the logger's Qt handler, then reads the log file back and compares its
// lines. The tests that log first create a ScopedDataHome and then call init(), so the file lies
// in a new temporary folder and holds only their own lines. Most messages go straight to the
// handler with a made-up function and line; one test installs the handler and uses qWarning. A log
// that cannot be opened reads as no lines, which the size checks then report.
QList<QByteArray> logLines()
{
    QFile log(QzMessageLogger::logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = log.readAll().split('\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty item after the final break. Just that one is
    // dropped, so a blank line inside the log would still count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void logAs(QtMsgType type, const char *function, int line, const QString &text)
{
    // The context stores the pointers without copying the strings, so function must stay valid
    // until the handler returns.
    const QMessageLogContext context("somewhere.cpp", line, function, "default");
    QzMessageLogger::messageHandler(type, context, text);
}

TEST(Logging, PropertyFileBesideTheProgram)
{
    EXPECT_TRUE(QFileInfo::exists(QzMessageLogger::propertyFilePath()))
        << QzMessageLogger::propertyFilePath().toStdString();
}

TEST(Logging, LevelsGoToTheirLoggers)
{
    ScopedDataHome home;
    ASSERT_TRUE(QzMessageLogger::init());
    EXPECT_EQ(QzMessageLogger::logFilePath(), home.path() + "/Fervista/logs/KX17B.log");

    logAs(QtDebugMsg, "void Foo::bar(int)", 12, "x");
    logAs(QtInfoMsg, "Foo::bar", 3, "plain");
    // Return type, calling convention and arguments are all expected to be cut, leaving
    // "HttpInterface::getUpdatePackage".
    logAs(QtWarningMsg, "int __cdecl HttpInterface::getUpdatePackage(QString)", 40, "slow");
    logAs(QtCriticalMsg, "static void A::b()", 7, "broken");
    // Calling the handler directly avoids the abort that Qt performs after a fatal message. No
    // line is expected for it.
    logAs(QtFatalMsg, "void A::c()", 8, "never written");
    // One message with a line break becomes two log lines, so the five messages written make six
    // lines.
    logAs(QtWarningMsg, "void A::d()", 9, "first\nsecond");

    const QList<QByteArray> lines = logLines();
    // Only the endings are compared, because the start of a line varies with the run. The two
    // closing spaces come once per message, after its last line.
    const QList<QByteArray> endings = {
        " debug [Foo::bar 12] x  ",
        " information [Foo::bar 3] plain  ",
        " warning [HttpInterface::getUpdatePackage 40] slow  ",
        " critical [A::b 7] broken  ",
        " warning [A::d 9] first",
        " warning second  ",
    };
    ASSERT_EQ(lines.size(), endings.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(endings[i])) << lines[i].constData();
}

TEST(Logging, QtMessagesCarryFunctionAndLine)
{
    ScopedDataHome home;
    ASSERT_TRUE(QzMessageLogger::init());
    const QtMessageHandler previous = qInstallMessageHandler(&QzMessageLogger::messageHandler);
    // Must stay directly above the qWarning call: __LINE__ + 1 is the number of the very next
    // line, and anything put between them makes the expectation wrong.
    const int line = __LINE__ + 1;
    qWarning() << "disk" << 3;
    // Restored before the checks, so later Qt messages no longer go to this log.
    qInstallMessageHandler(previous);

    const QList<QByteArray> lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // GoogleTest builds the class name from suite and test name and ends it in "_Test", so the
    // tail is enough to match.
    EXPECT_TRUE(lines[0].endsWith("_Test::TestBody " + QByteArray::number(line) + "] disk 3  "))
        << lines[0].constData();
}

TEST(Logging, ThreadsWriteWholeLines)
{
    ScopedDataHome home;
    ASSERT_TRUE(QzMessageLogger::init());
    const int perThread = 300;
    // The loop index goes in both as the context's line and inside the text, which lets the check
    // below spot a line mixed from two messages.
    auto worker = [](char name, QtMsgType type) {
        for (int i = 0; i < perThread; ++i)
            logAs(type, "void worker()", i, QStringLiteral("thread %1 line %2").arg(name).arg(i));
    };
    std::thread a(worker, 'A', QtDebugMsg);
    std::thread b(worker, 'B', QtWarningMsg);
    a.join();
    b.join();

    const QList<QByteArray> lines = logLines();
    // Two threads with 300 messages each must give 600 lines: none lost, none split.
    ASSERT_EQ(lines.size(), 2 * perThread);
    const QRegularExpression whole(
        QStringLiteral("^\\S+ \\S+ (debug|warning) \\[worker (\\d+)\\] thread ([AB]) line (\\d+)  $"));
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch m = whole.match(QString::fromUtf8(line));
        ASSERT_TRUE(m.hasMatch()) << line.constData();
        EXPECT_EQ(m.captured(2), m.captured(4));
        // Thread A logs only debug messages and B only warnings, so level and thread name must
        // agree.
        EXPECT_EQ(m.captured(1) == QLatin1String("debug"), m.captured(3) == QLatin1String("A"));
    }
}

TEST(Logging, ConfigurationFailures)
{
    ScopedDataHome home;
    EXPECT_FALSE(QzMessageLogger::configure(home.path() + "/missing.properties"));

    const QString broken = home.path() + "/broken.properties";
    {
        // The inner scope closes the file, so its text is on disk before configure() reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&file) << "logging.channels.trace.class = NoSuchChannel\n"
                           << "logging.loggers.debug.name = debug\n"
                           << "logging.loggers.debug.channel = trace\n";
    }
    EXPECT_FALSE(QzMessageLogger::configure(broken));

    // Without a data folder nothing is configured, so nothing lands at the root.
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", (home.path() + "/file/share").toUtf8());
    EXPECT_TRUE(QzMessageLogger::logFilePath().isEmpty());
    // This uses the program's own property file, so the failure tested here is that of the data
    // folder.
    EXPECT_FALSE(QzMessageLogger::configure(QzMessageLogger::propertyFilePath()));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/logs/KX17B.log")));
}

} // namespace
