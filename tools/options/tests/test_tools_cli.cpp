// The test-data tools share one command line: --help prints the usage and ends with 0; an
// unknown option, a missing value or a missing argument prints the fault and the usage on
// stderr and ends with 2. In none of these cases is anything written. The recording tools
// print one line of result; what the libraries say on the way shows only with --verbose.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace {

struct Tool
{
    const char *name;
    const char *program;
    QStringList missingValue; // a value option without its value, or no argument at all
    const char *missingText;
};

const Tool kTools[] = {
    {"make_radiometric_jpeg", MAKE_RADIOMETRIC_JPEG, {"out.jpg", "--size"}, "needs a value"},
    {"make_frame_record", MAKE_FRAME_RECORD, {"out.irqz", "--frames"}, "needs a value"},
    {"make_image_kinds", MAKE_IMAGE_KINDS, {}, "missing FOLDER"},
    {"make_manual", MAKE_MANUAL, {"source"}, "missing OUTPUT_FOLDER"},
    {"make_sample_report", MAKE_SAMPLE_REPORT, {}, "missing OUTDIR"},
    {"make_ir_video", MAKE_IR_VIDEO, {"out.irqz", "--fps"}, "needs a value"},
};

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun run(const Tool &tool, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QString::fromLocal8Bit(tool.program), arguments);
    ToolRun r;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = process.exitCode();
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

} // namespace

TEST(ToolCommandLines, HelpUnknownOptionsAndMissingValues)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        int exitCode;
        const char *fault; // on stderr; nullptr: the usage on stdout, stderr empty
    };
    for (const Tool &tool : kTools) {
        const QString usage = QStringLiteral("usage: ") + QString::fromLatin1(tool.name);
        const Case cases[] = {
            {"--help", {"--help"}, 0, nullptr},
            {"-h", {"-h"}, 0, nullptr},
            {"--help after an argument", {"out", "--help"}, 0, nullptr},
            {"unknown option", {"--colour", "red", "out"}, 2, "unknown option '--colour'"},
            {"missing value or argument", tool.missingValue, 2, tool.missingText},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(tool.name) + ": " + c.what);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const ToolRun r = run(tool, c.arguments, folder.path());
            EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
            if (c.fault) {
                EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
                EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.fault))) << r.err.toStdString();
                EXPECT_TRUE(r.err.contains(usage)) << r.err.toStdString();
            } else {
                EXPECT_TRUE(r.out.startsWith(usage)) << r.out.toStdString();
                EXPECT_TRUE(r.out.contains(QStringLiteral("--help"))) << r.out.toStdString();
                EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
            }
            // Nothing written: no file, no folder named after an option.
            EXPECT_TRUE(QDir(folder.path())
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                            .isEmpty())
                << QDir(folder.path())
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                       .join(' ')
                       .toStdString();
        }
    }
}

TEST(ToolCommandLines, BadValuesAreRefusedBeforeWriting)
{
    const struct
    {
        int tool;
        QStringList arguments;
        const char *fault;
    } cases[] = {
        {0, {"--size", "0x4", "out.jpg"}, "bad value '0x4' for --size"},
        {0, {"--scene", "stripes", "out.jpg"}, "bad value 'stripes' for --scene"},
        {0, {"--hot", "warm", "out.jpg"}, "bad value 'warm' for --hot"},
        {0, {"out.png"}, "bad OUTPUT.jpg 'out.png'"},
        {0, {"a.jpg", "b.jpg"}, "unexpected argument 'b.jpg'"},
        {1, {"--frames", "0", "out.irqz"}, "bad value '0' for --frames"},
        {1, {"out.jpg"}, "bad OUTPUT.irqz 'out.jpg'"},
        {1, {"--optical", "101", "out.irqz"}, "bad value '101' for --optical"},
        // A reference temperature the converters would take for the reflected one.
        {1, {"--reflected", "230", "--reference", "250", "out.irqz"}, "within 2 degrees of the reflected 230"},
        {2, {"one", "two"}, "unexpected argument 'two'"},
    };
    for (const auto &c : cases) {
        const Tool &tool = kTools[c.tool];
        SCOPED_TRACE(std::string(tool.name) + " " + c.arguments.join(' ').toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const ToolRun r = run(tool, c.arguments, folder.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.fault))) << r.err.toStdString();
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST(ToolCommandLines, FrameRecordTransmittancesOnlyWhereTheRecordCarriesThem)
{
    // A VX412 record keeps only the first 524 bytes of a frame's measure part: the
    // transmittances would not read back, so nothing is left behind.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ToolRun r = run(kTools[1], {"--model", "VX412", "--atmospheric", "88", "out.irqz"}, folder.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("do not carry the transmittances"))) << r.err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    const ToolRun kept = run(kTools[1], {"--atmospheric", "88", "--optical", "77", "out.irqz"}, folder.path());
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"out.irqz"});
}

TEST(ToolCommandLines, RecordingToolsPrintTheirResultAndProgressOnlyWhenVerbose)
{
    const struct
    {
        const Tool &tool;
        QStringList arguments;
        const char *result;
        QStringList progress; // what the libraries say on the way
    } cases[] = {
        {kTools[5], {"--frames", "4", "out.mp4"}, "make_ir_video: out.mp4, 4 frames", {"write ir packet done.", "libx264"}},
        {kTools[1], {"--frames", "3", "out.irqz"}, "make_frame_record: out.irqz, 3 frames", {"MeasureDevice:"}},
    };
    for (const auto &c : cases) {
        for (const bool verbose : {false, true}) {
            SCOPED_TRACE(std::string(c.tool.name) + (verbose ? " --verbose" : ""));
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const ToolRun r = run(c.tool, verbose ? QStringList(c.arguments) << "--verbose" : c.arguments, folder.path());
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith(QString::fromLatin1(c.result))) << r.out.toStdString();
            EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1) << r.out.toStdString();
            for (const QString &line : c.progress)
                EXPECT_EQ(r.err.contains(line), verbose) << line.toStdString() << "\n" << r.err.toStdString();
        }
    }
}
