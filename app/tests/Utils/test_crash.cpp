// Crash reports written by a child process that crashes on purpose.

#include "testmain.h"
#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Utils/ExceptionHandle/exceptionhandle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

namespace {

// Started with "--crash-child" or "--abort-child", the program installs the
// crash handler and crashes on purpose.
int crashOnPurpose(int argc, char **argv, bool abortInstead)
{
    // The application object comes first, and the handler is in place before either crash is
    // raised.
    QCoreApplication app(argc, argv);
    installExceptionHandler();
    if (abortInstead)
        std::abort();
    // Address 16 lies in the first page, which Linux leaves unmapped, so the store raises SIGSEGV
    // with fault address 0x10, the value the test looks for. Without volatile the compiler could
    // drop the store.
    volatile int *bad = reinterpret_cast<volatile int *>(std::uintptr_t(16));
    *bad = 1;
    // Reached only if the store did not fault; the child then exits normally and the CrashExit
    // check fails.
    return 0;
}

// Registered during static initialisation, so the mode is known before main runs. The name has no
// dashes here, while the child is started with "--crash-child". The constant exists only to run
// the call.
const bool s_crashMode = fervistatest::addChildMode(
    "crash-child", [](int argc, char **argv) { return crashOnPurpose(argc, argv, false); });
const bool s_abortMode = fervistatest::addChildMode(
    "abort-child", [](int argc, char **argv) { return crashOnPurpose(argc, argv, true); });

struct ChildResult
{
    QProcess::ExitStatus status;
    QByteArray standardError;
};

// Starts this same test program again in the given mode and collects how it ended and what it
// printed. The check on the wait is an EXPECT because an ASSERT cannot be used in a function that
// returns a value.
ChildResult runCrashingChild(const char *mode, const QString &dataHome)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the child's report in the test's temporary folder, away from the user's own data.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The sanitizer leaves these signals to the program's own handler.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:"
                              "handle_sigill=0:detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    EXPECT_TRUE(child.waitForFinished(120000)) << mode;
    return {child.exitStatus(), child.readAllStandardError()};
}

TEST(CrashReport, WrittenIntoADatedDumpFolder)
{
    const struct
    {
        const char *mode;
        int signalNumber;
        const char *signalName;
        const char *address; // null: not checked
    } cases[] = {
        {"--crash-child", SIGSEGV, "SIGSEGV", "Address:0x10"},
        {"--abort-child", SIGABRT, "SIGABRT", nullptr},
    };
    for (const auto &c : cases) {
        // A new folder for each case, so exactly one dated dump folder can be expected in it.
        ScopedDataHome home;
        const ChildResult result = runCrashingChild(c.mode, home.path());
        // Writing the report must not turn the crash into a normal exit.
        EXPECT_EQ(result.status, QProcess::CrashExit) << c.mode;

        const QDir dump(home.path() + "/Fervista/dump");
        const QStringList stamps = dump.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Has to stop the test on failure, since stamps[0] is read below.
        ASSERT_EQ(stamps.size(), 1) << c.mode << " " << result.standardError.constData();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}$"))
                        .match(stamps[0])
                        .hasMatch())
            << stamps[0].toStdString();

        const QString report = dump.filePath(stamps[0]) + "/"
                               + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                               + "_V.dmp";
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(report).constData(), &st), 0) << report.toStdString();
        // The mask leaves the permission bits: the owner may read and write, nobody else has
        // access.
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        QFile file(report);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.startsWith("Unhandled Exception\n")) << text.toStdString();
        // The signal number is printed in hex: SIGSEGV is 11 on Linux, giving "0xb (SIGSEGV)", and
        // SIGABRT is 6, giving "0x6 (SIGABRT)".
        EXPECT_TRUE(text.contains(QStringLiteral("Code:   0x%1 (%2)\n")
                                      .arg(c.signalNumber, 0, 16)
                                      .arg(QLatin1String(c.signalName))))
            << text.toStdString();
        if (c.address) {
            EXPECT_TRUE(text.contains(QLatin1String(c.address) + "\n")) << text.toStdString();
        }
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\nThread: \\d+\n")).match(text).hasMatch());
        EXPECT_TRUE(text.contains("\nVersion: " + CommonFunction::getFileVersion() + "\n"));
        EXPECT_TRUE(text.contains("\ndump_file_path:" + report + "\n")) << text.toStdString();
        const int backtrace = text.indexOf("\nBacktrace:\n");
        ASSERT_GE(backtrace, 0);
        // The text from here on begins with the line break before "Backtrace:" and has another
        // after it, so more than 3 breaks means at least two full lines of trace.
        EXPECT_GT(text.mid(backtrace).count('\n'), 3) << text.toStdString();
        EXPECT_TRUE(result.standardError.contains(QFile::encodeName(report)))
            << result.standardError.constData();
    }
}

TEST(CrashReport, NoDataFolderNoReport)
{
    ScopedDataHome home;
    // A plain file where a folder would be needed: nothing can be created below it, so the data
    // folder "file/share" cannot be made.
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ChildResult result = runCrashingChild("--crash-child", home.path() + "/file/share");
    EXPECT_EQ(result.status, QProcess::CrashExit);
    // The blocker is still the sole entry, so the child put no report or folder beside it.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"file"});
    EXPECT_FALSE(result.standardError.contains("_V.dmp")) << result.standardError.constData();
}

} // namespace
