// make_sample_report OUTDIR: writes OUTDIR/sample.docx and OUTDIR/sample.pdf, the sample report
// through the document builder's two file back ends.
#include "samplereport.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_sample_report OUTDIR\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "make_sample_report: cannot create %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    const SampleReport::Report report = SampleReport::sampleReport();
    for (const char *name : {"sample.docx", "sample.pdf"}) {
        const QString path = folder.absoluteFilePath(QString::fromLatin1(name));
        if (!SampleReport::exportReport(report, path)) {
            std::fprintf(stderr, "make_sample_report: writing %s failed\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
