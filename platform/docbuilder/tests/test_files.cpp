// The two file back ends on the sample report made by make_sample_report: the .docx opened by
// LibreOffice and the builder's own .pdf, read back with poppler's tools.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Milliseconds, so two minutes. Applies to the report maker and to each run of a command line
// tool.
constexpr int kToolTimeout = 120 * 1000;
constexpr int kOfficeTimeout = 600 * 1000;  // a first start of LibreOffice with a new profile

// One word as pdftotext reports it. The box is in points with the origin at the top left of the
// page, so y grows downwards.
struct Word {
    QString text;
    QRectF box;
};

} // namespace

// Both PDFs are made once in initTestCase, and the tests only read them. Qt Test calls each _data
// method just before its test and after initTestCase, so the rows can already use the paths.
class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void texts_data();
    void texts();
    void pageNumbers_data();
    void pageNumbers();
    void positionsAgree_data();
    void positionsAgree();
    void pictures_data();
    void pictures();
    void pixels_data();
    void pixels();
    void docxParts();

private:
    QString run(const QString &program, const QStringList &arguments);
    QVector<Word> words(const QString &pdf, int page);
    void addPdfRows();

    // Holds the report, the converted PDF, the LibreOffice profile and the rendered pages. The
    // folder is deleted together with the test object.
    QTemporaryDir m_folder;
    QString m_docx;
    QString m_builderPdf;
    QString m_officePdf;
};

// Returns standard output only. A tool that cannot start, times out, crashes or exits with a
// nonzero code gives an empty string after a warning, and the caller's own check on the contents
// then fails.
QString FilesTest::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolTimeout) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void FilesTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Looked up front so that a missing tool is named here, instead of showing up later as empty
    // output in some unrelated test.
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm", "unzip", "soffice"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);

    const QString out = m_folder.filePath(QStringLiteral("out"));
    QProcess maker;
    // The program's path is a macro set by the build. Its one argument is the output folder, where
    // both sample files are expected afterwards.
    maker.start(QStringLiteral(MAKE_SAMPLE_REPORT), {out});
    QVERIFY(maker.waitForFinished(kToolTimeout));
    QVERIFY2(maker.exitCode() == 0, maker.readAllStandardError().constData());
    m_docx = out + QStringLiteral("/sample.docx");
    m_builderPdf = out + QStringLiteral("/sample.pdf");
    QVERIFY(QFile::exists(m_docx));
    QVERIFY(QFile::exists(m_builderPdf));

    // One conversion for the whole run, in a profile of its own.
    const QString office = m_folder.filePath(QStringLiteral("office"));
    QProcess soffice;
    // Merged so that the failure message below can show everything LibreOffice printed, whichever
    // channel it used.
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    // With a shared profile, a LibreOffice that is already running could take over the request,
    // and personal settings could alter the layout. The private profile prevents both.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("profile"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                   QStringLiteral("pdf"), QStringLiteral("--outdir"), office, m_docx});
    QVERIFY2(soffice.waitForFinished(kOfficeTimeout), "LibreOffice did not finish");
    // The converter keeps the base name and changes the extension, so sample.docx becomes
    // sample.pdf. The existence of this file, not the exit code, decides whether the conversion
    // worked.
    m_officePdf = office + QStringLiteral("/sample.pdf");
    QVERIFY2(QFile::exists(m_officePdf), soffice.readAll().constData());
}

// Call this after the "pdf" column has been added and only where it is the sole column, since each
// row supplies one value.
void FilesTest::addPdfRows()
{
    QTest::newRow("builder pdf") << m_builderPdf;
    QTest::newRow("docx through LibreOffice") << m_officePdf;
}

void FilesTest::pages_data()
{
    QTest::addColumn<QString>("pdf");
    addPdfRows();
}

void FilesTest::pages()
{
    QFETCH(QString, pdf);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The newline directly after the 3 matters: without it a count such as 30 would match too.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // A4 measures about 595.28 by 841.89 points, so a tolerance of one point accepts exact as well
    // as rounded sizes.
    QVERIFY(qAbs(size.captured(1).toDouble() - 595) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 842) < 1);
}

QVector<Word> FilesTest::words(const QString &pdf, int page)
{
    // The same number as first and last page limits the output to that page, and the final dash
    // sends it to standard output, where run() picks it up.
    const QString xhtml = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                            QStringLiteral("-l"), QString::number(page),
                                                            QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Compiled once and reused for all calls. The text is taken as it stands in the markup, so an
    // ampersand would stay an entity; the words looked for here contain none.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Word> list;
    // If the tool failed, xhtml is empty, nothing matches and the list comes back empty.
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        list.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return list;
}

void FilesTest::texts_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // These words come from the header and footer, so they are expected on all three pages.
    const QStringList frame{"Sample", "header", "footer"};
    // The names are plain C strings because addRow formats them in printf style.
    for (const auto &[name, pdf] : {std::pair{"builder", m_builderPdf}, std::pair{"LibreOffice", m_officePdf}}) {
        // The absent words catch contents that slipped to a neighbouring page: the table may
        // appear on page 2 only and the cover text on page 1 only.
        QTest::addRow("%s page 1", name) << pdf << 1 << frame + QStringList{"cover"} << QStringList{"table", "A1"};
        QTest::addRow("%s page 2", name) << pdf << 2 << frame + QStringList{"table", "A1", "B1", "A2", "B2", "A3", "B3"}
                                         << QStringList{"cover"};
        QTest::addRow("%s page 3", name) << pdf << 3 << frame << QStringList{"cover", "table", "A1"};
    }
}

void FilesTest::texts()
{
    QFETCH(QString, pdf);
    QFETCH(int, page);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QStringList found;
    for (const Word &word : words(pdf, page))
        found << word.text;
    // Looks for whole words, not parts of them: a word "A10" would not count as "A1".
    for (const QString &text : present)
        QVERIFY2(found.contains(text), qPrintable(text + QStringLiteral(" missing in ") + found.join(QLatin1Char(' '))));
    for (const QString &text : absent)
        QVERIFY2(!found.contains(text), qPrintable(text + QStringLiteral(" on the wrong page")));
}

void FilesTest::pageNumbers_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<int>("page");
    for (const auto &[name, pdf] : {std::pair{"builder", m_builderPdf}, std::pair{"LibreOffice", m_officePdf}})
        for (int page = 1; page <= 3; ++page)
            QTest::addRow("%s page %d", name, page) << pdf << page;
}

// The page number stands at the right end of the footer line, level with "Sample footer".
void FilesTest::pageNumbers()
{
    QFETCH(QString, pdf);
    QFETCH(int, page);
    const QVector<Word> list = words(pdf, page);
    const auto footer = std::find_if(list.begin(), list.end(), [](const Word &w) { return w.text == QLatin1String("footer"); });
    // The number must be a word of its own, so "A1" in the table is not mistaken for page number
    // 1.
    const auto number = std::find_if(list.begin(), list.end(), [&](const Word &w) { return w.text == QString::number(page); });
    QVERIFY(footer != list.end());
    QVERIFY(number != list.end());
    // On a page 842 points high this is the lowest 72 points.
    QVERIFY2(footer->box.top() > 770, "the footer is below the bottom margin");
    QVERIFY2(number->box.right() > 495 && number->box.right() <= 506, "the number ends at the right margin");
    // Bottom edges are compared because they stay close on a shared line even when the two words
    // differ in height.
    QVERIFY(qAbs(number->box.bottom() - footer->box.bottom()) < 3);
    // The page centre is at about 297.5, so the word may lie some 30 points to either side. It is
    // only part of the footer text and need not be centred exactly.
    QVERIFY(footer->box.center().x() > 270 && footer->box.center().x() < 330);  // centred
}

void FilesTest::positionsAgree_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("table title") << 2 << QStringLiteral("table");
    QTest::newRow("first cell") << 2 << QStringLiteral("A1");
    QTest::newRow("last cell") << 2 << QStringLiteral("B3");
    QTest::newRow("cover") << 1 << QStringLiteral("cover");
    QTest::newRow("header") << 3 << QStringLiteral("header");
}

// The builder's pdf puts the texts where LibreOffice puts them when it lays out the .docx.
void FilesTest::positionsAgree()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    // A word that is not found gives a null rectangle. If it occurs more than once on the page,
    // the first one reported is used.
    auto find = [&](const QString &pdf) {
        const QVector<Word> list = words(pdf, page);
        const auto it = std::find_if(list.begin(), list.end(), [&](const Word &w) { return w.text == text; });
        return it == list.end() ? QRectF() : it->box;
    };
    const QRectF builder = find(m_builderPdf);
    const QRectF office = find(m_officePdf);
    // Without this, a word missing from both files would give two null rectangles that agree
    // perfectly, and the test would pass.
    QVERIFY(!builder.isNull() && !office.isNull());
    // Left-aligned texts start at the same place; centred ones share their centre. Fonts differ.
    const bool centred = text == QLatin1String("cover") || text == QLatin1String("header");
    // One word of a centred line also shifts with the width of its neighbours, so centred texts
    // may differ by up to 8 points and left-aligned ones by only 1.5.
    const double dx = centred ? builder.center().x() - office.center().x() : builder.left() - office.left();
    QVERIFY2(qAbs(dx) < (centred ? 8 : 1.5), qPrintable(QStringLiteral("dx %1").arg(dx)));
    QVERIFY2(qAbs(builder.bottom() - office.bottom()) < 4, qPrintable(QStringLiteral("dy %1").arg(builder.bottom() - office.bottom())));
}

void FilesTest::pictures_data()
{
    QTest::addColumn<QString>("pdf");
    addPdfRows();
}

// The picture on page 3, the logo in the header of every page.
void FilesTest::pictures()
{
    QFETCH(QString, pdf);
    // The listing has one row per image, starting with the columns page, number, type, width and
    // height.
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // A multimap, since one page can hold several images, such as the logo and the picture on page
    // 3.
    QMultiMap<int, QString> images;  // page -> "WxH"
    for (const QString &line : lines) {
        // Collapsing the padding makes each column one field: a row starting "3 2 image 800 600"
        // adds 800x600 under page 3.
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // Skips the heading, whose third field is "type", the dashed line, the empty last line and
        // the separate rows for soft masks.
        if (f.size() > 4 && f.at(2) == QLatin1String("image"))
            images.insert(f.at(0).toInt(), f.at(3) + QLatin1Char('x') + f.at(4));
    }
    for (int page = 1; page <= 3; ++page)
        QVERIFY2(images.values(page).contains(QStringLiteral("240x120")), qPrintable(QStringLiteral("logo on page %1").arg(page)));
    QVERIFY(images.values(3).contains(QStringLiteral("800x600")));
    // Shows that the picture is not simply repeated on each page as the logo is.
    QVERIFY(!images.values(1).contains(QStringLiteral("800x600")));
}

void FilesTest::pixels_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QPoint>("point");  // page 3 at 72 per inch: one pixel per point
    QTest::addColumn<QString>("expected");
    // The same six points are used for both PDFs, so each one must match the expected layout by
    // itself and not merely resemble the other.
    for (const auto &[name, pdf] : {std::pair{"builder", m_builderPdf}, std::pair{"LibreOffice", m_officePdf}}) {
        QTest::addRow("%s arrow middle", name) << pdf << QPoint(275, 480) << QStringLiteral("red");
        QTest::addRow("%s arrowhead", name) << pdf << QPoint(396, 441) << QStringLiteral("red");
        QTest::addRow("%s beside the arrow", name) << pdf << QPoint(275, 560) << QStringLiteral("white");
        QTest::addRow("%s picture corner", name) << pdf << QPoint(101, 111) << QStringLiteral("dark");
        QTest::addRow("%s picture circle", name) << pdf << QPoint(357, 236) << QStringLiteral("white");
        QTest::addRow("%s left of picture", name) << pdf << QPoint(92, 250) << QStringLiteral("white");
    }
}

void FilesTest::pixels()
{
    QFETCH(QString, pdf);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    // Both files are called sample.pdf, so the folder name keeps their images apart: out-page for
    // the builder and office-page for LibreOffice.
    const QString prefix = m_folder.filePath(QFileInfo(pdf).dir().dirName() + QStringLiteral("-page"));
    // The first row of each PDF renders the page and the others reuse the image. pdftoppm adds the
    // page number to the prefix, hence the -3 in the name.
    if (!QFile::exists(prefix + QStringLiteral("-3.png")))
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                         QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"),
                                         QStringLiteral("-png"), pdf, prefix});
    const QImage page(prefix + QStringLiteral("-3.png"));
    QVERIFY(!page.isNull());
    // Confirms the scale of one pixel per point that the coordinates rely on. One pixel of slack
    // covers rounding up, for example 595.28 to 596.
    QVERIFY(qAbs(page.width() - 595) <= 1 && qAbs(page.height() - 842) <= 1);
    // Any pixel of a 5 x 5 neighbourhood will do: lines are two pixels wide.
    bool matched = false;
    // The search stops at the first match. All points lie well inside the page, so going two
    // pixels to any side never leaves the image.
    for (int dy = -2; dy <= 2 && !matched; ++dy) {
        for (int dx = -2; dx <= 2 && !matched; ++dx) {
            const QColor c = page.pixelColor(point + QPoint(dx, dy));
            // The limits leave room for smoothed edges and slight colour shifts. The last branch,
            // "dark", asks for some blue, so pure black does not pass.
            if (expected == QLatin1String("red"))
                matched = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            else if (expected == QLatin1String("white"))
                matched = c.red() > 240 && c.green() > 240 && c.blue() > 240;
            else
                matched = c.red() < 90 && c.green() < 60 && c.blue() > 50;
        }
    }
    // The message names the colour of the centre pixel only, although all 25 were tried.
    QVERIFY2(matched, qPrintable(expected + QStringLiteral(" expected, found ") + page.pixelColor(point).name()));
}

void FilesTest::docxParts()
{
    // Only the names in the archive are checked, not the contents. The header needs a
    // relationships part of its own because it refers to the logo image, and the two media files
    // match the logo and the picture.
    const QString listing = run(QStringLiteral("unzip"), {QStringLiteral("-l"), m_docx});
    for (const char *part : {"[Content_Types].xml", "word/document.xml", "word/styles.xml", "word/header1.xml",
                             "word/footer1.xml", "word/_rels/header1.xml.rels", "word/media/image1.png",
                             "word/media/image2.png"})
        QVERIFY2(listing.contains(QString::fromLatin1(part)), part);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(FilesTest)
#include "test_files.moc"
