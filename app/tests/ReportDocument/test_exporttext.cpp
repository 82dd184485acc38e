// The texts of exported reports as a reader gets them back: tables holding the longest
// label texts of the program's fourteen languages show every word whole and inside its cell
// (the builder's .pdf and LibreOffice's rendering of the .docx, read by pdftotext -bbox, the
// cell borders found in pdftoppm's picture of the page), and a sentence of every language
// comes back from the .pdf's text as it was written. The texts are the catalogues'.

#include "reporttestsupport.h"

#include "../Common/Core/cataloguesource.h"

#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementtable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// Builds reports out of catalogue texts, exports them and measures the result with outside
// programs, which runTool() starts and which must be on the path. The fixture reads the catalogues
// once into a static map that both tests share. The table test turns the longest texts into one
// TableSpec a page, exports them through exportBoth() and hands each page to checkTable(), which
// rebuilds the cell grid from the drawn borders and sorts the words of pdftotext into it. The
// sentence test compares plain lines of text instead and needs no grid. Positions are points from
// the top left of the page, except for the pixel rows inside horizontalRules().
QString runTool(const QString &program, const QStringList &arguments, int timeout = 120000)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is false for a program that could not be started as well as for one that
    // ran out of time, so a tool that is not installed also ends in the failure below. The second
    // wait lets the killed process end before its QProcess is destroyed.
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// id -> text, for every language of the program.
QMap<QString, QMap<QString, QString>> readCatalogues()
{
    QMap<QString, QMap<QString, QString>> catalogues;
    for (const QString &language : languageTable) {
        catalogues.insert(language, readCatalogueSource(language));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_FALSE(catalogues[language].isEmpty()) << "no catalogue of " << language.toStdString();
    }
    return catalogues;
}

// Takes in kana and Hangul as well as Chinese characters, and the full-width forms: U+5206 and
// U+3042 count, U+00E9 does not. Code points above U+FFFF are not matched.
bool isIdeographic(uint c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1100 && c <= 0x11FF);
}

bool hasIdeographs(const QString &text)
{
    // toUcs4() gives whole code points, so a surrogate pair is tested as one character and not as
    // two halves.
    for (uint c : text.toUcs4())
        if (isIdeographic(c))
            return true;
    return false;
}

// The pieces a line may not break inside: the words between spaces, split after a hyphen or
// a slash; text written without spaces (Chinese, Japanese, Korean) may break between any
// two of its characters.
QStringList wholePieces(const QString &text)
{
    QStringList pieces;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // One ideographic character is enough to drop the whole word, Latin letters in it
        // included; checkTable() then compares such a word only as part of the cell's full text.
        if (hasIdeographs(word))
            continue;
        // The lookbehind matches the empty place after the mark, so the mark stays with the piece
        // before it: "A/B-C" gives "A/", "B-" and "C".
        for (const QString &piece : word.split(QRegularExpression(QStringLiteral("(?<=[-/])")), Qt::SkipEmptyParts))
            pieces << piece;
    }
    return pieces;
}

QString withoutSpaces(const QString &text)
{
    // Works on a copy, as remove() changes the string in place. checkTable() applies it to both
    // sides of its comparison, so that line breaks and word gaps do not count there.
    return QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

struct Word {
    QString text;
    QRectF box;
};

QVector<Word> pdfWords(const QString &pdf, int page)
{
    // Pages count from 1. The same number as first and last page limits the output to that page,
    // and "-" sends it to standard output, where runTool() collects it.
    const QString xhtml = runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                                   QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The text group can stop at the first "<" because a "<" within a word arrives as an entity.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Word> list;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        // The ampersand has to come last: the escaped text "&amp;lt;" stands for "&lt;", and
        // replacing the ampersand first would turn it into "<".
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        list.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return list;
}

// A point is 1/72 inch, so four pixels a point is 288 dpi. pageImage() draws at this scale and
// horizontalRules() divides by it again; both must use the same number.
constexpr int kPixelsPerPoint = 4;

// The page drawn by pdftoppm, four pixels a point.
QImage pageImage(const QString &pdf, int page, const QString &prefix)
{
    // With -singlefile the picture is named prefix.png, without a page number, which is the name
    // loaded below. If no picture was written the image is null, and checkTable() stops on that.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(72 * kPixelsPerPoint), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                                         prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The heights (points) of the horizontal rules crossing the vertical line at x, below top.
QVector<double> horizontalRules(const QImage &page, double x, double top)
{
    // Walks down one pixel column and takes each unbroken dark run as one rule, placed at the
    // middle of its thickness. The caller must choose an x that lies within the page and meets no
    // text, since a dark glyph would count as a rule too.
    QVector<double> rules;
    const int column = int(x * kPixelsPerPoint);
    // -1 means that no dark run is open.
    int runStart = -1;
    for (int y = int(top * kPixelsPerPoint); y < page.height(); ++y) {
        const bool dark = qGray(page.pixel(column, y)) < 128;
        if (dark && runStart < 0)
            runStart = y;
        if (!dark && runStart >= 0) {
            // Here y is the first light row after the run: dark rows 1548 to 1551 end at y = 1552,
            // and (1548 + 1552) / 2 / 4 gives 387.5 points. A run that reaches the bottom of the
            // page is never closed and so not reported.
            rules << (runStart + y) / 2.0 / kPixelsPerPoint;
            runStart = -1;
        }
    }
    return rules;
}

// There must be at least one row, and all rows need as many cells as the first, because
// checkTable() takes the number of columns from that one. The title is no part of rows: it is
// expected in a row of its own above them, over the full width.
struct TableSpec {
    QRectF geometry;  // the element's; the export insets it by 7 points
    QString title;
    QVector<QStringList> rows;
};

// Each table on a page of its own, the tables' cells checked against what a reader sees.
class LongTexts : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the catalogue sources are not read again
    // for each test.
    static void SetUpTestSuite() { catalogues = readCatalogues(); }

    // The longest text of an id over the languages given (all when empty).
    static QString longest(const char *id, const QStringList &languages = {})
    {
        // Length is counted in UTF-16 units, not in drawn width. On a tie the first language in
        // key order stays, since only a longer text replaces the best one.
        QString best;
        for (auto it = catalogues.constBegin(); it != catalogues.constEnd(); ++it) {
            if (!languages.isEmpty() && !languages.contains(it.key()))
                continue;
            const QString text = it.value().value(QLatin1String(id));
            if (text.size() > best.size())
                best = text;
        }
        // A language without the id gives an empty text and just drops out; the check fails when
        // none of the languages asked for has it, as with a misspelt id.
        EXPECT_FALSE(best.isEmpty()) << id;
        return best;
    }

    void TearDown() override
    {
        QivraReportDocument::releaseWordApplication();
        // Carries out the deleteLater() calls still pending, for objects of every kind, instead of
        // leaving them to a later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the report as .pdf and .docx, and LibreOffice's .pdf of the .docx; the two .pdf
    // files, or none.
    QStringList exportBoth(QivraReportDocument &document, const QString &name)
    {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        const QString docx = dir.filePath(name + QStringLiteral(".docx"));
        if (document.saveDocument(pdf) != 0 || document.saveDocument(docx) != 0)
            return {};
        // A profile of its own in the temporary folder keeps the conversion apart from the user's
        // settings and from a LibreOffice that is already running. The limit is ten minutes.
        runTool(QStringLiteral("soffice"),
                {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                 QStringLiteral("--outdir"), dir.filePath(QStringLiteral("lo-out")), docx},
                600000);
        // LibreOffice names its file after the .docx, so it has the same name as the builder's
        // .pdf; the separate folder lo-out keeps it from overwriting that one.
        const QString converted = dir.filePath(QStringLiteral("lo-out/") + name + QStringLiteral(".pdf"));
        if (!QFileInfo::exists(converted))
            return {};
        QFile::copy(pdf, artefactPath(name + QStringLiteral(".pdf")));
        QFile::copy(converted, artefactPath(name + QStringLiteral("-libreoffice.pdf")));
        return {pdf, converted};
    }

    // A failed ASSERT in it leaves only this method, so the calling test goes on with the next
    // page.
    void checkTable(const QString &pdf, int page, const TableSpec &spec);

    static QMap<QString, QMap<QString, QString>> catalogues;
    // Each test has its own fixture object and with it a new folder, which is removed with its
    // files when the test ends.
    QTemporaryDir dir;
};

QMap<QString, QMap<QString, QString>> LongTexts::catalogues;

void LongTexts::checkTable(const QString &pdf, int page, const TableSpec &spec)
{
    // For the judgment table, (91, 300, 413 x 150) becomes (98, 307, 399 x 136), and its four
    // columns are 99.75 points wide each.
    const QRectF r = spec.geometry.marginsRemoved(QMarginsF(7, 7, 7, 7));
    const int columns = spec.rows.front().size();
    const QImage picture = pageImage(pdf, page, dir.filePath(QStringLiteral("page-%1-%2").arg(QFileInfo(pdf).baseName()).arg(page)));
    ASSERT_FALSE(picture.isNull());
    // Left of the cells' text, right of the table's left border: only row borders are dark.
    const QVector<double> rules = horizontalRules(picture, r.left() + 2.5, r.top() - 4);
    // n rows and the title row have n + 2 borders, so the 16 picture facts need 18. This must be
    // an ASSERT: the cells below index up to rules[n + 1].
    ASSERT_EQ(rules.size(), spec.rows.size() + 2) << "row borders, title row included";
    EXPECT_NEAR(rules.front(), r.top(), 1.5) << "the table stands where the element is";

    // One cell as the page shows it, with the text it should hold and the words found in it. The
    // title comes first in the list, then the cells row by row.
    struct CellBox {
        QRectF box;
        QString text;
        QVector<Word> words;
    };
    QVector<CellBox> cells;
    cells.append({QRectF(QPointF(r.left(), rules[0]), QPointF(r.right(), rules[1])), spec.title, {}});
    // Columns are taken to be equally wide; only the row heights are read from the picture.
    const double width = r.width() / columns;
    // Row i lies between rules[i + 1] and rules[i + 2], because rules[0] and rules[1] enclose the
    // title.
    for (int i = 0; i < spec.rows.size(); ++i)
        for (int j = 0; j < columns; ++j)
            cells.append({QRectF(QPointF(r.left() + j * width, rules[i + 1]), QPointF(r.left() + (j + 1) * width, rules[i + 2])),
                          spec.rows[i][j], {}});

    // A word's box is its font's line box, which may reach a little past the glyphs.
    auto inside = [](const QRectF &cell, const QRectF &word) {
        // A word 10 points high may reach 2 points over the top or bottom border, but only 0.75
        // points over a side. It cannot fit two cells one above the other, as it would have to be
        // no taller than 0.4 of its own height.
        const double overshoot = word.height() * 0.2;
        return word.left() >= cell.left() - 0.75 && word.right() <= cell.right() + 0.75
               && word.top() >= cell.top() - overshoot && word.bottom() <= cell.bottom() + overshoot;
    };
    for (const Word &word : pdfWords(pdf, page)) {
        // -1 stands for no cell. Such a word is reported and put in no cell, so the text
        // comparison of the cell it belongs to will miss it as well.
        int owner = -1;
        for (int k = 0; k < cells.size(); ++k)
            if (inside(cells[k].box, word.box))
                owner = k;
        EXPECT_GE(owner, 0) << "\"" << word.text.toStdString() << "\" crosses a cell border or lies outside the table";
        if (owner >= 0)
            cells[owner].words.append(word);
    }
    for (CellBox &cell : cells) {
        // Reading order: line by line, left to right.
        std::sort(cell.words.begin(), cell.words.end(), [](const Word &a, const Word &b) {
            // Words of one line can have slightly different middles, so a new line needs a
            // distance of more than half a word's height: with boxes 10 points high, middles 3
            // apart are one line and 12 apart are two.
            if (qAbs(a.box.center().y() - b.box.center().y()) > a.box.height() / 2)
                return a.box.center().y() < b.box.center().y();
            return a.box.left() < b.box.left();
        });
        QString shown;
        QStringList wordTexts;
        for (const Word &word : cell.words) {
            shown += word.text;
            wordTexts << word.text;
        }
        const QString expected = withoutSpaces(cell.text);
        // Finds text that is missing, doubled or in the wrong cell, but not a word broken over two
        // lines, because the parts join up again here.
        EXPECT_EQ(withoutSpaces(shown).toStdString(), expected.toStdString()) << "all of the cell's text and nothing else";
        for (const QString &piece : wholePieces(cell.text)) {
            // Finds the broken words: "Emissi" and "vity" pass the comparison above, but neither
            // contains "Emissivity". contains() and not equality, as pdftotext may leave
            // punctuation or a neighbouring piece on the word.
            const bool whole = std::any_of(wordTexts.begin(), wordTexts.end(), [&](const QString &w) { return w.contains(piece); });
            EXPECT_TRUE(whole) << "\"" << piece.toStdString() << "\" broken: " << wordTexts.join(QLatin1Char('|')).toStdString();
        }
    }
}

} // namespace

TEST_F(LongTexts, TableWordsWholeAndInsideTheirCells)
{
    // With a language missing, longest() could quietly settle for a shorter text and the test
    // would prove less.
    ASSERT_EQ(catalogues.size(), 14);
    // These must be spelt like the keys of the catalogue map, since longest() skips every language
    // not in the list.
    const QStringList eastAsian{QStringLiteral("schinese"), QStringLiteral("tchinese"), QStringLiteral("japanese"),
                                QStringLiteral("korean")};
    // The report tables' labels, the longest of each over all languages, in the sizes of the
    // built-in templates: the picture facts (two columns), the analysis objects (one column a
    // quantity), the judgment pairs; then the analysis objects in the longest East Asian texts.
    const char *const facts[] = {"SETTING_PAGE_REPORT_PIC_FILE_NAME", "SETTING_PAGE_REPORT_REPORT_DATE",
                                 "SETTING_PAGE_REPORT_REPORT_TIME",   "SETTING_PAGE_REPORT_PIC_DATE",
                                 "SETTING_PAGE_REPORT_PIC_TIME",      "SETTING_PAGE_REPORT_PIC_DEVTYPE",
                                 "SETTING_PAGE_REPORT_DISTANCE",      "SETTING_PAGE_REPORT_EMISS",
                                 "INFRARED_PARAM_RELATIVE_HUMIDITY",  "IMAGE_ANALYSE_SHOW_HIGH",
                                 "IMAGE_ANALYSE_SHOW_LOW",            "IMAGE_ANALYSE_SHOW_AVERAGE",
                                 "SETTING_PAGE_REPORT_PIC_GPS",       "INFRARED_PARAM_REFLECT_TEMPER",
                                 "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"};
    // Runs parallel to facts: value i belongs to label i. A new fact needs an entry in both and a
    // higher limit in the loop below.
    const QStringList factValues{QStringLiteral("IRI_20261217_143005.jpg"), QStringLiteral("2026-12-17"),
                                 QStringLiteral("14:30:05"), QStringLiteral("2026-12-17"), QStringLiteral("14:30:05"),
                                 QStringLiteral("FV-640"), QStringLiteral("1.5m"), QStringLiteral("0.95"),
                                 QStringLiteral("45%"), QStringLiteral("64.9°C"), QStringLiteral("19.9°C"),
                                 QStringLiteral("27.3°C"), QStringLiteral("N30.51 E114.32"), QStringLiteral("-20.0°C"),
                                 QStringLiteral("98%"), QStringLiteral("100%")};
    // The tightest of the tables in height: 150 less the inset of 14 leaves 136 points for 16 rows
    // and the title, or 8 points a row.
    TableSpec factTable{QRectF(91, 380, 200, 150), longest("REPORT_TABLE_TITLE_PARAM"), {}};
    for (int i = 0; i < 16; ++i)
        factTable.rows.append({longest(facts[i]), factValues[i]});

    const char *const objectIds[] = {"REPORT_TABLE_TITLE_OBJECT", "IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW",
                                     "IMAGE_ANALYSE_SHOW_AVERAGE", "SETTING_PAGE_REPORT_EMISS"};
    // The narrowest columns of the test: 204 less 14 is 190 points, or 38 for each of the five. An
    // empty list of languages means all of them.
    auto objectTable = [&](const QStringList &languages) {
        TableSpec spec{QRectF(300, 380, 204, 100), longest("REPORT_TABLE_TITLE_OBJECT", languages), {}};
        QStringList labels;
        for (const char *id : objectIds)
            labels << longest(id, languages);
        spec.rows.append(labels);
        spec.rows.append({QStringLiteral("Ar1"), QStringLiteral(">150.0°C"), QStringLiteral("-19.9°C"),
                          QStringLiteral("27.3°C"), QStringLiteral("0.95")});
        spec.rows.append({QStringLiteral("Ar2"), QStringLiteral("64.9°C"), QStringLiteral("22.0°C"),
                          QStringLiteral("31.0°C"), QStringLiteral("1.00")});
        return spec;
    };

    TableSpec judgment{QRectF(91, 300, 413, 150), longest("REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL"), {}};
    const char *const judgmentIds[] = {"REPORT_ATTRIBUTES_MEASUREMENT_NAME", "REPORT_ATTRIBUTES_ENV_TEMPERATURE",
                                       "REPORT_ATTRIBUTES_THERMAL_NUMBER",   "REPORT_ATTRIBUTES_ABNORMAL_PHASE",
                                       "REPORT_ATTRIBUTES_NORMAL_PHASE",     "REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF",
                                       "REPORT_ATTRIBUTES_ABS_TEMPERATURE",  "REPORT_ATTRIBUTES_IS_BAD",
                                       "REPORT_ATTRIBUTES_BAD_SEVERITY",     "REPORT_ATTRIBUTES_A_PHASE",
                                       "REPORT_ATTRIBUTES_B_PHASE",          "REPORT_ATTRIBUTES_C_PHASE",
                                       "REPORT_ATTRIBUTES_RELATIVE_DIFF",    "REPORT_ATTRIBUTES_MEASUREMENT_OBJECT",
                                       "REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE", "REPORT_ATTRIBUTES_TEMPERATURE_DIFF"};
    // Each row takes two labels, each followed by a value, so the 16 ids make 8 rows: i = 2 gives
    // the second row, with ids 2 and 3.
    for (int i = 0; i < 16; i += 2)
        judgment.rows.append({longest(judgmentIds[i]), QStringLiteral("36.5°C"), longest(judgmentIds[i + 1]),
                              QStringLiteral("12.5°C")});

    // The order here is the order of the pages, which the checking loop relies on when it takes
    // tables[page - 1] for a page.
    const QVector<TableSpec> tables{factTable, objectTable({}), judgment, objectTable(eastAsian)};
    QivraReportDocument document;
    for (const TableSpec &spec : tables) {
        ReportPage *page = document.addEmptyPage();
        auto *table = static_cast<ReportElementTable *>(page->createReportElement(ReportTable));
        // Sized before it is filled, so that every row and column set below exists.
        table->resizeTable(spec.rows.size(), spec.rows.front().size());
        table->setGeometry(spec.geometry);
        table->setTableTitle(spec.title);
        for (int i = 0; i < spec.rows.size(); ++i)
            for (int j = 0; j < spec.rows[i].size(); ++j)
                table->setCellText(i, j, spec.rows[i][j]);
    }
    ReportPageSetup setup = document.pageSetup();
    setup.logoEnabled = false;
    document.setPageSetup(setup);

    const QStringList files = exportBoth(document, QStringLiteral("long-table-texts"));
    // exportBoth() returns an empty list when a save or the conversion failed; there is nothing to
    // check then.
    ASSERT_EQ(files.size(), 2);
    for (const QString &pdf : files) {
        for (int page = 1; page <= tables.size(); ++page) {
            // Both files have the same name, so the trace gives the whole path to tell the
            // builder's from LibreOffice's.
            SCOPED_TRACE(QStringLiteral("%1 page %2").arg(QFileInfo(pdf).filePath()).arg(page).toStdString());
            checkTable(pdf, page, tables[page - 1]);
        }
    }
}

// A sentence and three table labels of every language, each language in a text element of its
// own: the .pdf's text holds each line as written.
TEST_F(LongTexts, SentencesComeBackAsWritten)
{
    ASSERT_EQ(catalogues.size(), 14);
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    QStringList expected;
    // Elements are 44 points high and start every 48: the first at 80, the fourteenth at 80 + 13 *
    // 48 = 704, ending at 748.
    double y = 80;
    for (auto it = catalogues.constBegin(); it != catalogues.constEnd(); ++it) {
        const QString sentence = it.value().value(QStringLiteral("REPORT_CREATE_REPORT_WARNING"));
        const QString labels = it.value().value(QStringLiteral("IMAGE_ANALYSE_SHOW_HIGH")) + QLatin1Char(' ')
                               + it.value().value(QStringLiteral("SETTING_PAGE_REPORT_EMISS")) + QLatin1Char(' ')
                               + it.value().value(QStringLiteral("INFRARED_PARAM_RELATIVE_HUMIDITY"));
        ASSERT_FALSE(sentence.isEmpty()) << it.key().toStdString();
        auto *text = static_cast<ReportElementText *>(page->createReportElement(ReportText));
        text->setGeometry(QRectF(91, y, 413, 44));
        // The line break keeps sentence and labels on lines of their own. Each must also fit the
        // element's width without wrapping, because the check looks for it as one complete line.
        text->setText(sentence + QLatin1Char('\n') + labels);
        y += 48;
        // pdftotext gives a no-break space as a space, from any writer's file.
        expected << QString(sentence).replace(QChar(0x00A0), QLatin1Char(' '))
                 << QString(labels).replace(QChar(0x00A0), QLatin1Char(' '));
    }
    ReportPageSetup setup = document.pageSetup();
    setup.logoEnabled = false;
    document.setPageSetup(setup);
    const QString pdf = dir.filePath(QStringLiteral("sentences.pdf"));
    ASSERT_EQ(document.saveDocument(pdf), 0);
    QFile::copy(pdf, artefactPath(QStringLiteral("sentences.pdf")));
    // The line end in the pattern matters: without it a count such as 14 would match too.
    ASSERT_EQ(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), true);

    QStringList lines;
    // UTF-8 is asked for because runTool() decodes its output as that. pdftotext ends a page with
    // a form feed, which would otherwise stick to a line and spoil the comparison; lines of
    // nothing but white space are left out.
    for (const QString &line : runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                     QStringLiteral("-")})
                                   .split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << QString(line).remove(QLatin1Char('\f'));
    // Looks for the whole line, character for character, but not for its place among the others,
    // so the order in which pdftotext gives the elements does not matter.
    for (const QString &line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " not among\n" << lines.join(QLatin1Char('\n')).toStdString();
}
