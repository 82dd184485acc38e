// A report of a picture whose analysis objects lie at every edge and outnumber the rows of its
// object table, in English and in Chinese, read back as a reader gets it: pdftotext finds every
// object's row and every heading whole on one line, in the builder's .pdf and in LibreOffice's
// rendering of the .docx; python-docx finds every object's row in the .docx; pdftoppm's picture
// of the page shows the program's logo (drawn for its dark windows) on the white page.

#include "imagetestsupport.h"
#include "reporttestsupport.h"

#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifndef FERVISTA_LOGO_PICTURE
#error "FERVISTA_LOGO_PICTURE must name a logo of the program"
#endif

namespace {

QString runTool(const QString &program, const QStringList &arguments, int timeout = 120000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    if (process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The system's Python, where Debian's python3-docx lives, before any other on the path.
QString debianPython()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// The words of page 1 as pdftotext -bbox gives them, with their line (rounded top).
struct Word
{
    QString text;
    QRectF box;
};

QVector<Word> pdfWords(const QString &pdf)
{
    const QString xhtml = runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                   QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Word> list;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        list.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return list;
}

// The words on the line of the word (its vertical middle within the other's box).
QStringList lineOf(const QVector<Word> &words, const Word &word)
{
    QStringList line;
    for (const Word &w : words)
        if (qAbs(w.box.center().y() - word.box.center().y()) < word.box.height() / 2)
            line << w.text;
    return line;
}

bool hasIdeographs(const QString &text)
{
    for (uint c : text.toUcs4())
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF))
            return true;
    return false;
}

const char *const kObjects[] = {"P1", "P2", "P3", "P4", "P5", "P6", "R1"};
const int kFields[] = {1010, 1001, 1002, 1003, 1005};

class ObjectReport : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override
    {
        Translator::instance()->loadLanguage(QStringLiteral("english"));
        QivraReportDocument::releaseWordApplication();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
};

TEST_P(ObjectReport, EveryObjectItsRowAndEveryHeadingWhole)
{
    const QString language = QLatin1String(GetParam());
    Translator::instance()->loadLanguage(language);
    FixtureFolder folder;
    // Points at the four corners and two edges, a rectangle in the bottom right corner.
    const QString picture = folder.make(
        "IRI_edges.jpg", {"--size", "384x288", "--low", "20", "--high", "35", "--hot", "65", "--object", "1:P1:0,0",
                          "--object", "1:P2:383,0", "--object", "1:P3:0,287", "--object", "1:P4:383,287", "--object",
                          "1:P5:192,0", "--object", "1:P6:0,144", "--object", "2:R1:330,240;383,287"});
    ASSERT_FALSE(picture.isEmpty());

    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    auto *ir = static_cast<ReportElementImage *>(page->createReportElement(ReportIrImage));
    ir->setGeometry(QRectF(91, 100, 320, 240));
    // The object table of the built-in templates' size: a heading row and three rows of objects.
    auto *table = static_cast<ReportElementTable *>(page->createReportElement(ReportObjectData));
    table->resizeTable(4, 5);
    table->setGeometry(QRectF(300, 380, 204, 100));
    for (int c = 0; c < 5; ++c) {
        table->setCellType(0, c, ReportElementTableCell::LabelCell, kFields[c]);
        for (int r = 1; r < 4; ++r)
            table->setCellType(r, c, ReportElementTableCell::ValueCell, kFields[c]);
    }
    ir->setImagePath(picture);
    table->setRelatedKeyElementId(ir->elementId());
    table->updateRelatedContents();
    ASSERT_EQ(ir->irImageInfo().objects.size(), 7);

    QStringList headings;
    for (int field : kFields)
        headings << ReportElementTableCell::fieldLabel(field);
    document.setLogoImage(QImage(QStringLiteral(FERVISTA_LOGO_PICTURE)));
    ASSERT_FALSE(document.logoImage().isNull());
    ReportPageSetup setup = document.pageSetup();
    setup.logoEnabled = true;
    document.setPageSetup(setup);

    const QString pdf = dir.filePath(QStringLiteral("objects.pdf"));
    const QString docx = dir.filePath(QStringLiteral("objects.docx"));
    ASSERT_EQ(document.saveDocument(pdf), 0);
    ASSERT_EQ(document.saveDocument(docx), 0);
    runTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("lo-out")), docx},
            600000);
    const QString rendered = dir.filePath(QStringLiteral("lo-out/objects.pdf"));
    ASSERT_TRUE(QFileInfo::exists(rendered));
    for (const auto &copy : {std::make_pair(pdf, QStringLiteral("objects-%1.pdf")),
                             std::make_pair(rendered, QStringLiteral("objects-%1-libreoffice.pdf"))}) {
        QFile::remove(artefactPath(copy.second.arg(language)));
        QFile::copy(copy.first, artefactPath(copy.second.arg(language)));
    }

    const QString unit = Translator::getText("PUBLIC_TEMP_UNIT_CELSIUS");
    for (const QString &file : {pdf, rendered}) {
        SCOPED_TRACE(file.toStdString());
        const QVector<Word> words = pdfWords(file);
        ASSERT_FALSE(words.isEmpty());
        // Every object has its row: its name and, on its line, three temperatures and its emissivity.
        for (const char *name : kObjects) {
            const auto found = std::find_if(words.begin(), words.end(),
                                            [name](const Word &w) { return w.text == QLatin1String(name); });
            if (found == words.end()) {
                ADD_FAILURE() << name << " has no row";
                continue;
            }
            const QStringList line = lineOf(words, *found);
            EXPECT_EQ(line.filter(unit).size(), 3) << name << ": " << line.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("0.95")) || line.contains(QStringLiteral("1.00")))
                << name << ": " << line.join(QLatin1Char('|')).toStdString();
        }
        // Every heading whole: each of its words within one word of the page. A term written
        // without spaces of two or three characters is one word; a longer one ("分析对象") may
        // break, but never leaves a character alone on a line.
        for (const QString &heading : headings) {
            if (!hasIdeographs(heading)) {
                for (const QString &piece : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const bool whole = std::any_of(words.begin(), words.end(),
                                                   [&piece](const Word &w) { return w.text.contains(piece); });
                    EXPECT_TRUE(whole) << "\"" << piece.toStdString() << "\" broken across lines";
                }
                continue;
            }
            if (std::any_of(words.begin(), words.end(), [&heading](const Word &w) { return w.text.contains(heading); }))
                continue;
            EXPECT_GE(heading.size(), 4) << "\"" << heading.toStdString() << "\" broken across lines";
            for (const Word &w : words)
                if (heading.contains(w.text))
                    EXPECT_GE(w.text.size(), 2) << "\"" << heading.toStdString() << "\" leaves \""
                                                << w.text.toStdString() << "\" alone on a line";
        }
    }

    // The .docx as python-docx reads it: the table with a row of every object.
    const QString script = QStringLiteral(
        "import docx, json, sys\n"
        "d = docx.Document(sys.argv[1])\n"
        "print(json.dumps([[[c.text for c in r.cells] for r in t.rows] for t in d.tables]))\n");
    const QJsonArray tables =
        QJsonDocument::fromJson(runTool(debianPython(), {QStringLiteral("-c"), script, docx}).toUtf8()).array();
    ASSERT_FALSE(tables.isEmpty()) << "python-docx found no table";
    QJsonArray objectRows;
    for (const QJsonValue &t : tables) {
        for (const QJsonValue &row : t.toArray())
            if (row.toArray().size() == 5 && row.toArray().at(0).toString() == QLatin1String("P1"))
                objectRows = t.toArray();
    }
    EXPECT_FALSE(objectRows.isEmpty()) << "no table with the objects";
    for (const char *name : kObjects) {
        bool found = false;
        for (const QJsonValue &row : objectRows) {
            const QJsonArray cells = row.toArray();
            if (cells.size() != 5 || cells.at(0).toString() != QLatin1String(name))
                continue;
            found = true;
            for (int c = 1; c < 4; ++c)
                EXPECT_TRUE(cells.at(c).toString().endsWith(unit)) << name << " column " << c;
        }
        EXPECT_TRUE(found) << name << " has no row in the .docx";
    }
    bool headingRow = false;
    for (const QJsonValue &row : objectRows) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        headingRow = headingRow || cells == headings;
    }
    EXPECT_TRUE(headingRow) << "no row of the headings";

    // The logo in the page's header, on pdftoppm's picture of the page: the top of the page
    // holds nothing else, so something there is darker than the white page.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                         pdf, prefix});
    const QImage shown(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(shown.isNull());
    int darkest = 255;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    EXPECT_LT(darkest, 60) << "the logo cannot be seen on the white page";
}

INSTANTIATE_TEST_SUITE_P(Languages, ObjectReport, ::testing::Values("english", "schinese"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
