// Whole starts of the program, as child processes with a data folder and a
// temporary folder of their own on the offscreen platform. The temporary folder
// holds the single-instance socket, so only starts of the same run meet.

#include "programrun.h"
#include "testsupport.h"
#include "waitfor.h"
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>

#include <unistd.h>

namespace {

const int StartTimeoutMs = fervistatest::kLongHangMs;

// Each run has a temporary folder of its own, so only starts of the same run meet.
struct ProgramRun : fervistatest::ProgramRun
{
    explicit ProgramRun(const char *binary)
        : fervistatest::ProgramRun(QString::fromLocal8Bit(binary))
    {
    }
};

// Reads standard output until it holds the text or the time is up.
bool waitForOutput(QProcess &process, QByteArray &output, const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(text) && clock.elapsed() < StartTimeoutMs) {
        if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAllStandardOutput();
    }
    return output.contains(text);
}

QByteArray finish(QProcess &process)
{
    EXPECT_TRUE(process.waitForFinished(StartTimeoutMs));
    return process.readAllStandardOutput();
}

int countLines(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count(text);
}

// configinfo.ini is written with its defaults first, at the start, and again when the window
// stores its size.
bool windowSizeStored(const QString &config)
{
    QFile file(config);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("[geometry]")
           && !QSettings(config, QSettings::IniFormat).value("geometry/width").toString().startsWith('0');
}

// Starts the program and waits until its window has stored its size.
bool startUntilTheWindowIsUp(ProgramRun &run, QProcess &process)
{
    run.start(process);
    if (!process.waitForStarted(StartTimeoutMs))
        return false;
    const QString config = run.dataFolder() + QStringLiteral("/configinfo.ini");
    return QTest::qWaitFor([&] { return windowSizeStored(config); }, StartTimeoutMs);
}

TEST(Startup, FreshDataFolderGetsConfigurationDatabaseAndLog)
{
    ProgramRun run(FERVISTA_PROGRAM);
    QProcess process;
    const QString config = run.dataFolder() + QStringLiteral("/configinfo.ini");
    const QString database = run.dataFolder() + QStringLiteral("/db/KX17B.db");
    const QString log = run.dataFolder() + QStringLiteral("/logs/KX17B.log");
    // The size is stored last of the three.
    EXPECT_TRUE(startUntilTheWindowIsUp(run, process));
    EXPECT_TRUE(QFileInfo::exists(config));
    EXPECT_TRUE(QFileInfo::exists(database));
    EXPECT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(countLines(log, "starting"), 1);
    process.terminate();
    process.waitForFinished(StartTimeoutMs);

    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    EXPECT_TRUE(ini.contains("language=schinese"));
    EXPECT_TRUE(ini.contains("[geometry]"));
    // The camera's ports are there to edit, for the loopback camera of the README.
    EXPECT_TRUE(ini.contains("[camera]"));
    EXPECT_TRUE(ini.contains("httpPort=23021"));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 12);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// The libraries behind videos, cameras, the manual, isotherm contours and panoramas are opened
// when first used: a start that has shown its window maps none of them.
TEST(Startup, TheWindowComesUpWithoutTheLibrariesOpenedOnFirstUse)
{
    ProgramRun run(FERVISTA_PROGRAM);
    QProcess process;
    ASSERT_TRUE(startUntilTheWindowIsUp(run, process));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    ASSERT_TRUE(mapped.contains("/libQt5Widgets.so")) << "not the program's own map";
    for (const char *library : {"/libStreamDecoder.so", "/libQLiveStream.so", "/libQivraVideoAnalysis.so",
                                "/libavformat.so", "/libavcodec.so", "/libpoppler-qt5.so", "/libIsoContour.so",
                                "/libPanoJoin.so", "/libpanostitch.so", "/libopencv_core.so"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    process.terminate();
    process.waitForFinished(StartTimeoutMs);
}

TEST(Startup, WindowCloseEndsWithTheEventLoopsResult)
{
    ProgramRun run(FERVISTA_PROBE);
    QProcess process;
    run.start(process, {QStringLiteral("FERVISTA_PROBE_CLOSE=1")});
    const QByteArray output = finish(process);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    EXPECT_TRUE(output.contains(QStringLiteral("window Fervista|文件,图片,视频,报表,图片优化").toUtf8()))
        << output.constData();
    EXPECT_FALSE(output.contains("box "));
}

TEST(Startup, QuittingWithPicturesOpenEndsCleanly)
{
    ProgramRun run(FERVISTA_PROBE);
    // A radiometric JPEG and a float-block picture, both held open when the window closes.
    const QString radiometric = run.dir.filePath(QStringLiteral("room.jpg"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG), {radiometric}), 0);
    const QString kinds = run.dir.filePath(QStringLiteral("kinds"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(MAKE_IMAGE_KINDS), {kinds}), 0);
    const QStringList pictures{radiometric, kinds + QStringLiteral("/floatblock.jpg"),
                               kinds + QStringLiteral("/record.jpg")};
    QProcess process;
    run.start(process, {QStringLiteral("FERVISTA_PROBE_CLOSE=1"),
                        QStringLiteral("FERVISTA_PROBE_OPEN=") + pictures.join(QLatin1Char(':'))});
    const QByteArray output = finish(process);
    const QByteArray errors = process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.constData();
    EXPECT_EQ(process.exitCode(), 0) << errors.constData();
    EXPECT_TRUE(output.contains("opened 3")) << output.constData();
    for (const char *word : {"double free", "corruption", "AddressSanitizer", "runtime error"})
        EXPECT_FALSE(errors.contains(word)) << errors.constData();
    // No crash report in the data folder.
    EXPECT_TRUE(QDir(run.dataFolder() + QStringLiteral("/dump")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(Startup, UnwritableDataFolderShowsTheDatabaseFailureAndExitsMinusOne)
{
    // The data folder cannot be made: a file stands where the folders would go.
    ProgramRun run(FERVISTA_PROBE);
    QDir(run.dataHome).removeRecursively();
    {
        QFile blocker(run.dataHome);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QProcess process;
    run.start(process);
    const QByteArray output = finish(process);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 255) << "-1 as an exit status";
    EXPECT_TRUE(output.contains(QStringLiteral("box 提示|打开数据库文件失败！").toUtf8())) << output.constData();
    EXPECT_FALSE(output.contains("window "));
}

TEST(Startup, DatabaseFailureSpeaksTheConfiguredLanguage)
{
    // The configuration is readable, but a file stands where "db" would go.
    ProgramRun run(FERVISTA_PROBE);
    QDir().mkpath(run.dataFolder());
    {
        QFile config(run.dataFolder() + QStringLiteral("/configinfo.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[language]\nlanguage=english\n");
        QFile blocker(run.dataFolder() + QStringLiteral("/db"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QProcess process;
    run.start(process);
    const QByteArray output = finish(process);
    EXPECT_EQ(process.exitCode(), 255);
    EXPECT_TRUE(output.contains("box Tip|Failed to open database file!")) << output.constData();
    EXPECT_FALSE(output.contains("window "));
}

TEST(Startup, ReadOnlyDataFolderWarnsOnceAndGoesOn)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "runs as root, to whom a read-only folder is still writable: not tested here";
    ProgramRun run(FERVISTA_PROBE);
    {
        // A first run makes the data folder, its database and its configuration.
        QProcess process;
        run.start(process, {QStringLiteral("FERVISTA_PROBE_CLOSE=1")});
        finish(process);
        ASSERT_EQ(process.exitCode(), 0);
    }
    {
        QSettings config(run.dataFolder() + QStringLiteral("/configinfo.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("language/language"), QStringLiteral("english"));
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const QStringList folders{run.dataFolder() + QStringLiteral("/db"), run.dataFolder() + QStringLiteral("/logs"),
                              run.dataFolder()};
    for (const QString &folder : folders)
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly));

    QProcess process;
    run.start(process, {QStringLiteral("FERVISTA_PROBE_CLOSE=1")});
    const QByteArray output = finish(process);
    for (const QString &folder : folders)
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QByteArray box = "box Tip|Settings cannot be saved: the data folder " + run.dataFolder().toUtf8() +
                           " is read-only.";
    EXPECT_EQ(output.count(box), 1) << output.constData();
    EXPECT_TRUE(output.contains("window Fervista|")) << output.constData();
}

TEST(Startup, SecondStartHandsOverAndLeaves)
{
    ProgramRun run(FERVISTA_PROBE);
    QProcess first;
    run.start(first);
    QByteArray output;
    ASSERT_TRUE(waitForOutput(first, output, "window ")) << output.constData();

    QProcess second;
    run.start(second);
    const QByteArray secondOutput = finish(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(secondOutput.isEmpty()) << secondOutput.constData();

    // The first shows itself; the probe then closes it.
    EXPECT_TRUE(waitForOutput(first, output, "shown-again minimised=0 visible=1")) << output.constData();
    output += finish(first);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(countLines(run.dataFolder() + QStringLiteral("/logs/KX17B.log"), "starting"), 1)
        << "the second start writes no log line";
}

TEST(Startup, StartsWithTemporaryFoldersOfTheirOwnRunSideBySide)
{
    // The same program under the same user, twice at once: each run keeps its guard's socket
    // in its own temporary folder, so neither hands over to the other.
    ProgramRun one(FERVISTA_PROBE);
    ProgramRun other(FERVISTA_PROBE);
    QProcess first;
    one.start(first);
    QByteArray firstOutput;
    ASSERT_TRUE(waitForOutput(first, firstOutput, "window ")) << firstOutput.constData();

    QProcess second;
    other.start(second);
    QByteArray secondOutput;
    EXPECT_TRUE(waitForOutput(second, secondOutput, "window ")) << secondOutput.constData();
    EXPECT_EQ(second.state(), QProcess::Running) << "the second start left: it handed over";
    firstOutput += first.readAllStandardOutput();
    EXPECT_FALSE(firstOutput.contains("shown-again")) << firstOutput.constData();

    const QString socket = QFileInfo(QStringLiteral(FERVISTA_PROBE)).fileName() + QLatin1Char('-')
                           + QString::number(::getuid());
    for (const ProgramRun *run : {&one, &other}) {
        EXPECT_TRUE(QFileInfo::exists(run->tempFolder + QLatin1Char('/') + socket)) << run->tempFolder.toStdString();
        EXPECT_EQ(countLines(run->dataFolder() + QStringLiteral("/logs/KX17B.log"), "starting"), 1);
    }
    for (QProcess *process : {&first, &second}) {
        process->terminate();
        EXPECT_TRUE(process->waitForFinished(StartTimeoutMs));
    }
}

TEST(Startup, SecondStartRestoresAMinimisedWindow)
{
    ProgramRun run(FERVISTA_PROBE);
    QProcess first;
    run.start(first, {QStringLiteral("FERVISTA_PROBE_MINIMISE=1")});
    QByteArray output;
    ASSERT_TRUE(waitForOutput(first, output, "minimised 1")) << output.constData();

    QProcess second;
    run.start(second);
    finish(second);
    EXPECT_EQ(second.exitCode(), 0);
    // Back from minimised, shown, in front with the focus.
    EXPECT_TRUE(waitForOutput(first, output, "shown-again minimised=0 visible=1 active=1")) << output.constData();
    output += finish(first);
    EXPECT_EQ(first.exitCode(), 0);
}

} // namespace
