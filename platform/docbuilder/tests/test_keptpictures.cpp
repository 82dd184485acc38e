// Pictures whose PNG bytes are kept: a .docx holds those very bytes while the picture is
// unchanged, and a picture changed since is encoded anew; python-docx and LibreOffice read
// both pictures back.
#include <docbuilder.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Milliseconds, as waitForFinished() takes them: two minutes for unzip, Python and pdfimages,
// after which the test fails instead of hanging.
constexpr int kToolTimeout = 120 * 1000;
constexpr int kOfficeTimeout = 600 * 1000;  // a first start of LibreOffice with a new profile

// Four coloured quarters, so that a picture decoded wrongly shows.
QImage quarters(int width, int height, QRgb topLeft)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The halves are integer divisions, so an odd size gives its extra column and row to the right
    // and bottom quarters: 3 x 5 has one left column and two top rows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? (y < height / 2 ? topLeft : qRgb(0, 200, 0))
                                               : (y < height / 2 ? qRgb(0, 0, 220) : qRgb(250, 250, 250)));
    return image;
}

// PNG is lossless, so the quality changes the bytes but not the pixels: 0 asks Qt for the
// strongest compression, -1 for its default. One picture can thus have several encodings, which is
// what makes kept bytes recognisable.
QByteArray png(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QString sha256(const QByteArray &bytes)
{
    // Lower-case hex, the form Python's hexdigest() prints, so the digests from the script can be
    // compared as text.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class KeptPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyPngOfThePictureIsKept();
    void encodedPicturesDecodeToThemselves_data();
    void encodedPicturesDecodeToThemselves();
    void docxHoldsTheKeptBytes();

private:
    QString run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr);
    // Shared by the tests of this object and removed with it, so the tests must use different file
    // names in it.
    QTemporaryDir m_folder;
};

// Runs a tool to its end and gives its standard output as text. A failure gives a null string and
// leaves *out untouched, so callers test isNull(). Binary output must be taken through out, since
// the UTF-8 conversion would damage it.
QString KeptPicturesTest::run(const QString &program, const QStringList &arguments, QByteArray *out)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is false for a program that never started as well as for one that ran too
    // long; a crash shows in the exit status, a reported error in the exit code.
    if (!process.waitForFinished(kToolTimeout) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QString();
    }
    const QByteArray bytes = process.readAllStandardOutput();
    if (out)
        *out = bytes;
    return QString::fromUtf8(bytes);
}

void KeptPicturesTest::onlyPngOfThePictureIsKept()
{
    const QImage picture = quarters(40, 30, qRgb(230, 20, 20));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
    }
    // The JPEG shows the same picture, but its bytes could not stand as a PNG part of the package.
    QVERIFY(!DocBuilder::KeepEncodedPicture(picture, jpeg));
    // A sound PNG of another picture, one column wider: 41 x 30 against 40 x 30.
    QVERIFY(!DocBuilder::KeepEncodedPicture(picture, png(quarters(41, 30, qRgb(230, 20, 20)), -1)));
    // The first 20 bytes end inside the PNG header chunk, so no picture can be decoded from them.
    QVERIFY(!DocBuilder::KeepEncodedPicture(picture, png(picture, -1).left(20)));
    QVERIFY(!DocBuilder::KeepEncodedPicture(QImage(), png(picture, -1)));
    // The accepted case shows that the refusals above come from their arguments and not from a
    // function that refuses everything.
    QVERIFY(DocBuilder::KeepEncodedPicture(picture, png(picture, -1)));
}

void KeptPicturesTest::encodedPicturesDecodeToThemselves_data()
{
    QTest::addColumn<QImage>("picture");
    QImage translucent(7, 5, QImage::Format_ARGB32);
    // Alpha runs from 20 at x = 0 to 200 at x = 6, so no pixel is opaque or fully transparent and
    // a lost alpha channel shows everywhere.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            translucent.setPixel(x, y, qRgba(30 * x, 40 * y, 200, 20 + 30 * x));
    QImage grey(9, 3, QImage::Format_Grayscale8);
    // Written through scanLine() because rows are padded to four bytes: 9 pixels take 12. The
    // largest value, 28 * 8 + 2 = 226, fits a uchar.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            grey.scanLine(y)[x] = uchar(28 * x + y);
    QImage indexed = quarters(6, 6, qRgb(230, 20, 20)).convertToFormat(QImage::Format_Indexed8);
    QImage mono(13, 2, QImage::Format_Mono);
    // A new QImage has undefined pixels, so they are all set before one is changed. In a format
    // with a colour table setPixel() takes an index, here 1, and not a colour.
    mono.fill(0);
    mono.setPixel(3, 1, 1);
    QTest::newRow("one pixel") << quarters(1, 1, qRgb(1, 2, 3));
    QTest::newRow("odd width, RGB888") << quarters(3, 5, qRgb(230, 20, 20)).convertToFormat(QImage::Format_RGB888);
    QTest::newRow("alpha") << translucent;
    // PNG stores colours that are not multiplied by alpha, so the encoder has to convert this one
    // back.
    QTest::newRow("premultiplied alpha") << translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("grey") << grey;
    QTest::newRow("indexed") << indexed;
    QTest::newRow("mono") << mono;
}

// A picture nobody kept bytes of is encoded; it reads back as it was.
void KeptPicturesTest::encodedPicturesDecodeToThemselves()
{
    QFETCH(QImage, picture);
    // The rows of the table share this name, so each row's save replaces the file of the row
    // before.
    const QString docx = m_folder.filePath(QStringLiteral("encoded.docx"));
    {
        DocBuilder::Application word;
        DocBuilder::Document *doc = word.Documents()->Add();
        word.Selection()->Paste(picture);
        QVERIFY(doc->SaveAs(docx));
        doc->Close(false);
    }
    QByteArray media;
    QVERIFY(!run(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/media/image1.png")}, &media)
                 .isNull());
    // Naming the format makes decoding fail if the part called image1.png holds something else
    // than a PNG.
    const QImage read = QImage::fromData(media, "PNG");
    QCOMPARE(read.size(), picture.size());
    QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
    // The decoder picks its own pixel format, for instance for the indexed or premultiplied rows,
    // so both sides are brought to ARGB32 before the pixels are compared.
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
}

void KeptPicturesTest::docxHoldsTheKeptBytes()
{
    QVERIFY(m_folder.isValid());
    // A missing tool fails the test under its own name, rather than later as an unexplained empty
    // result.
    for (const char *tool : {"unzip", "soffice", "pdfimages", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);

    // The kept picture as read from its file: stored at the best compression, which the
    // document would never choose itself.
    const QByteArray keptBytes = png(quarters(64, 48, qRgb(230, 20, 20)), 0);
    // Decoded from the bytes, not taken from quarters(), so picture and bytes belong together as
    // they do for a picture loaded from a file.
    const QImage kept = QImage::fromData(keptBytes, "PNG");
    QVERIFY(DocBuilder::KeepEncodedPicture(kept, keptBytes));
    // Kept too, then changed: its bytes are no longer the picture's.
    const QByteArray changedBytes = png(quarters(64, 48, qRgb(20, 20, 230)), 0);
    QImage changed = QImage::fromData(changedBytes, "PNG");
    QVERIFY(DocBuilder::KeepEncodedPicture(changed, changedBytes));
    // Recolours exactly the top left quarter, 32 x 24 of 64 x 48, after the bytes were kept: they
    // still show blue where the picture is now yellow.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            changed.setPixel(x, y, qRgb(250, 200, 0));

    const QString docx = m_folder.filePath(QStringLiteral("kept.docx"));
    {
        DocBuilder::Application word;
        DocBuilder::Document *doc = word.Documents()->Add();
        DocBuilder::Selection *sel = word.Selection();
        sel->TypeText(QStringLiteral("Kept"));
        sel->TypeParagraph();
        sel->Paste(kept);
        sel->TypeParagraph();
        sel->Paste(changed);
        QVERIFY(doc->SaveAs(docx));
        doc->Close(false);
    }

    // In the package: the kept picture's own bytes; the changed one encoded from its pixels.
    QByteArray media1, media2;
    QVERIFY(!run(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/media/image1.png")}, &media1)
                 .isNull());
    QVERIFY(!run(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/media/image2.png")}, &media2)
                 .isNull());
    // Digests keep the message of a failed comparison short.
    QCOMPARE(sha256(media1), sha256(keptBytes));
    QVERIFY(media2 != changedBytes);
    // QImage treats pictures of different formats as unequal, hence the conversion. With the line
    // above it shows that the part was encoded again and from the changed pixels.
    QCOMPARE(QImage::fromData(media2, "PNG").convertToFormat(QImage::Format_RGB32), changed);

    // python-docx finds both pictures, with the bytes and sizes of the package.
    const QString script = QStringLiteral(
        "import sys, hashlib\n"
        "from docx import Document\n"
        "d = Document(sys.argv[1])\n"
        "print(len(d.inline_shapes))\n"
        "for s in d.inline_shapes:\n"
        "    part = d.part.related_parts[s._inline.graphic.graphicData.pic.blipFill.blip.embed]\n"
        "    print(hashlib.sha256(part.blob).hexdigest(), part.image.px_width, part.image.px_height, part.image.content_type)\n");
    // The macro must expand to a string literal, as QStringLiteral takes nothing else. With -c the
    // document's path arrives as sys.argv[1].
    const QString read = run(QStringLiteral(FERVISTA_DOCX_PYTHON), {QStringLiteral("-c"), script, docx});
    // value() gives an empty string for a missing line, so a failed script ends in a failed
    // comparison and not in an access out of range.
    const QStringList lines = read.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("2"));
    QCOMPARE(lines.value(1), sha256(keptBytes) + QStringLiteral(" 64 48 image/png"));
    QCOMPARE(lines.value(2), sha256(media2) + QStringLiteral(" 64 48 image/png"));

    // LibreOffice shows both: its PDF holds two 64 x 48 pictures, the kept one red at the
    // top left, the changed one yellow there.
    const QString office = m_folder.filePath(QStringLiteral("office"));
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own keeps a LibreOffice already running for this user from taking over the
    // call. The option wants a file URL, not a path.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=")
                       + QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("profile"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                   QStringLiteral("pdf"), QStringLiteral("--outdir"), office, docx});
    QVERIFY2(soffice.waitForFinished(kOfficeTimeout), "LibreOffice did not finish");
    const QString pdf = office + QStringLiteral("/kept.pdf");
    QVERIFY2(QFile::exists(pdf), soffice.readAll().constData());
    const QString prefix = m_folder.filePath(QStringLiteral("img"));
    QProcess pdfimages;
    // pdfimages numbers its files after the prefix, img-000.png and img-001.png, so sorting by
    // name gives the pictures in the order of the document.
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    QVERIFY(pdfimages.waitForFinished(kToolTimeout) && pdfimages.exitCode() == 0);
    QStringList extracted = QDir(m_folder.path()).entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(extracted.size(), 2);
    const QRgb expected[] = {qRgb(230, 20, 20), qRgb(250, 200, 0)};
    // (5, 5) lies in the top left quarter, which differs between the pictures, and (60, 44) in the
    // bottom right one, which is the same in both.
    for (int i = 0; i < 2; ++i) {
        const QImage shown(m_folder.filePath(extracted[i]));
        QCOMPARE(shown.size(), QSize(64, 48));
        QCOMPARE(QColor(shown.pixel(5, 5)), QColor(expected[i]));
        QCOMPARE(QColor(shown.pixel(60, 44)), QColor(qRgb(250, 250, 250)));
    }
}

QTEST_MAIN(KeptPicturesTest)
#include "test_keptpictures.moc"
