// make_sample_report OUTDIR: writes OUTDIR/sample.docx and OUTDIR/sample.pdf, the sample report
// through the document builder's two file back ends.
#include "samplereport.h"
#include "tooloptions/optionparser.h"
#include "tooloptions/toolplatform.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    std::string outdir;
    OptionParser options("make_sample_report", "OUTDIR",
                         "Writes OUTDIR/sample.docx and OUTDIR/sample.pdf, the sample report through the\n"
                         "document builder's two file back ends.");
    options.argument("OUTDIR", [&](const std::string &v) { return (outdir = v, true); });
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;

    // Must precede the application object, which picks its platform plugin when constructed.
    ToolPlatform::useOffscreen();
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(outdir.c_str()));
    // mkpath also succeeds when the folder already exists, so repeated runs into one folder are
    // accepted.
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "make_sample_report: cannot create %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    // Built once and exported twice, so both files have the same content.
    const SampleReport::Report report = SampleReport::sampleReport();
    // exportReport chooses the format by the name's suffix and builds a new document for each
    // call. The loop stops at the first failure, so sample.docx can be left without sample.pdf.
    for (const char *name : {"sample.docx", "sample.pdf"}) {
        const QString path = folder.absoluteFilePath(QString::fromLatin1(name));
        if (!SampleReport::exportReport(report, path)) {
            std::fprintf(stderr, "make_sample_report: writing %s failed\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("make_sample_report: sample.docx and sample.pdf in %s\n", qPrintable(folder.absolutePath()));
    return 0;
}
