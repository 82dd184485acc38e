// Builds the files the help page reads from the folder "readme" beside the
// program: the user manual as one PDF per language it is written in, and the
// release notes as one text file per language of the program.
//
//   make_manual SOURCE_FOLDER OUTPUT_FOLDER
//
// SOURCE_FOLDER holds en/ and zh_CN/ with Markdown chapters and release-notes.md.

#include "tooloptions/optionparser.h"
#include "tooloptions/toolplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cstdio>
#include <string>

namespace {

// Release notes and manual per language name of the program; the Chinese ones for both
// Chinese scripts. The English manual is "FervistaUserManual.pdf", the one the help page
// opens for a language without a manual of its own; the others are
// "FervistaUserManual_<language>.pdf".
struct Notes
{
    const char *language;
    const char *source;
};
const Notes ReleaseNotes[] = {
    {"english", "en"},     {"schinese", "zh_CN"}, {"tchinese", "zh_CN"},  {"italian", "en"},
    {"polish", "en"},      {"russian", "en"},     {"spanish", "en"},      {"turkish", "en"},
    {"hungarian", "en"},   {"korean", "en"},      {"japanese", "en"},     {"french", "en"},
    {"german", "en"},      {"portuguese", "en"},
};

bool readText(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every chapter of one language as one Markdown text each, in the order of their names.
bool manualMarkdown(const QDir &folder, QStringList &parts)
{
    const QStringList chapters =
        folder.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    if (chapters.isEmpty()) {
        std::fprintf(stderr, "make_manual: no chapters in %s\n", qPrintable(folder.path()));
        return false;
    }
    for (const QString &chapter : chapters) {
        QString text;
        if (!readText(folder.filePath(chapter), text))
            return false;
        parts << text;
    }
    return true;
}

// The manual's title: the first heading of its first chapter.
QString manualTitle(const QStringList &chapters)
{
    for (const QString &line : chapters.value(0).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("# ")))
            return line.mid(2).trimmed();
    }
    return QStringLiteral("Fervista");
}

bool writeManual(const QStringList &chapters, const QString &path)
{
    QTextDocument document;
    // A CJK font whose glyphs map back to the ideographs, not to radicals, so the
    // PDF's Chinese text can be searched and copied.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; }"
                                                 "th, td { padding: 3px; }"));
    QTextCursor cursor(&document);
    for (int i = 0; i < chapters.size(); ++i) {
        QTextDocument chapter;
        chapter.setMarkdown(chapters.at(i));
        if (i > 0) {
            QTextBlockFormat pageBreak;
            pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(pageBreak);
        }
        cursor.insertFragment(QTextDocumentFragment(&chapter));
    }
    // Each character its own glyph (no ligatures such as "fi"), so the PDF's text searches
    // and copies as it was written; the chapters' own formats (code, headings) included.
    QTextCharFormat plainGlyphs;
    plainGlyphs.setFontStyleStrategy(QFont::PreferNoShaping);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(plainGlyphs);

    // Written beside the target and renamed over it, so an old manual survives a failure.
    const QString temporary = path + QStringLiteral(".part");
    {
        QPdfWriter writer(temporary);
        writer.setTitle(manualTitle(chapters));
        writer.setCreator(QStringLiteral("Fervista"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!QFileInfo(temporary).isFile() || QFileInfo(temporary).size() == 0) {
        std::fprintf(stderr, "make_manual: the PDF was not written\n");
        QFile::remove(temporary);
        return false;
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData())
        != 0) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(path));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::string sourceArgument;
    std::string outputArgument;
    OptionParser options("make_manual", "SOURCE_FOLDER OUTPUT_FOLDER",
                         "Builds the user manual PDFs and the release notes the help page reads.\n"
                         "SOURCE_FOLDER holds en/ and zh_CN/ with Markdown chapters and release-notes.md.");
    options.argument("SOURCE_FOLDER", [&](const std::string &v) { return (sourceArgument = v, true); });
    options.argument("OUTPUT_FOLDER", [&](const std::string &v) { return (outputArgument = v, true); });
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;

    ToolPlatform::useOffscreen();
    QGuiApplication app(argc, argv);
    const QDir source(QString::fromLocal8Bit(sourceArgument.c_str()));
    const QString output = QString::fromLocal8Bit(outputArgument.c_str());
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "make_manual: cannot create %s\n", qPrintable(output));
        return 1;
    }

    // One PDF per manual source, copied for each further language it serves.
    QMap<QString, QString> written;
    for (const Notes &notes : ReleaseNotes) {
        const QString sourceName = QString::fromLatin1(notes.source);
        const QString language = QString::fromLatin1(notes.language);
        const QString target = QDir(output).filePath(
            sourceName == QStringLiteral("en")
                ? QStringLiteral("FervistaUserManual.pdf")
                : QStringLiteral("FervistaUserManual_%1.pdf").arg(language));
        if (sourceName == QStringLiteral("en") && written.contains(sourceName))
            continue;
        if (written.contains(sourceName)) {
            QFile::remove(target);
            if (!QFile::copy(written.value(sourceName), target)) {
                std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(target));
                return 1;
            }
            continue;
        }
        QStringList chapters;
        if (!manualMarkdown(QDir(source.filePath(sourceName)), chapters) || !writeManual(chapters, target))
            return 1;
        written.insert(sourceName, target);
    }

    for (const Notes &notes : ReleaseNotes) {
        QString text;
        const QString from = QDir(source.filePath(QString::fromLatin1(notes.source)))
                                 .filePath(QStringLiteral("release-notes.md"));
        if (!readText(from, text)
            || !writeFile(QDir(output).filePath(QString::fromLatin1(notes.language)
                                                + QStringLiteral(".txt")),
                          text.toUtf8()))
            return 1;
    }
    return 0;
}
