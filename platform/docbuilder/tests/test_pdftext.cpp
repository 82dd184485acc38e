// The text of the builder's .pdf as pdftotext reads it: every character written comes back as
// itself, also where the font draws two characters with one glyph (an ideograph and its Kangxi
// radical, a letter and its compatibility form).
#include <docbuilder.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace DocBuilder;

namespace {

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList lines(const QString &text)
{
    QStringList list;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && line != QLatin1String("\f"))
            list << QString(line).remove(QLatin1Char('\f'));
    return list;
}

// The texts as paragraphs of a table cell as wide as the text, in the font given.
bool writeParagraphs(const QStringList &texts, const QString &font, const QString &path)
{
    Application word;
    Document *doc = word.Documents()->Add();
    Table *t = doc->Tables()->Add(word.Selection()->Range(), 1, 1);
    Cell *c = t ? t->Cell(1, 1) : nullptr;
    Range *r = c ? c->Range() : nullptr;
    if (!r || !r->Font())
        return false;
    c->SetWidth(415);
    r->SetText(texts.join(QLatin1Char('\r')));
    r->Font()->SetName(font);
    r->Font()->SetSize(10);
    return doc->ExportAsFixedFormat(path, wdExportFormatPDF);
}

} // namespace

class PdfTextTest : public QObject {
    Q_OBJECT

private slots:
    void sameGlyphTexts_data();
    void sameGlyphTexts();
};

void PdfTextTest::sameGlyphTexts_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("texts");
    const QStringList mixed{
        QString::fromUtf8("最高温度 高温 最高"),                  // U+9AD8, not the radical U+2FBC
        QString::fromUtf8("Макс. температура, Отн. влажность"),  // Cyrillic beside Latin look-alikes
        QString::fromUtf8("µ micro, μ mu, Ω ohm"),
        QString::fromUtf8("Sélectionnez une image\u00a0!"),
        QString::fromUtf8("온도 추세를 내보낼 수 없습니다!"),
        QString::fromUtf8("温度トレンドをエクスポートできませんでした！"),
    };
    QTest::newRow("Chinese font name") << QString::fromUtf8("宋体") << mixed;
    QTest::newRow("Latin font name") << QStringLiteral("Times New Roman") << mixed;
}

void PdfTextTest::sameGlyphTexts()
{
    QFETCH(QString, font);
    QFETCH(QStringList, texts);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("text.pdf"));
    QVERIFY(writeParagraphs(texts, font, pdf));
    // pdftotext gives a no-break space as a space, from any writer's file.
    QStringList expected;
    for (const QString &text : texts)
        expected << QString(text).replace(QChar(0x00A0), QLatin1Char(' '));
    QCOMPARE(lines(pdfText(pdf)), expected);
}

QTEST_MAIN(PdfTextTest)
#include "test_pdftext.moc"
