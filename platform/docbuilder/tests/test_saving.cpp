// Saving: a failed save leaves the old file as it was; report texts reach the XML escaped,
// without the characters XML cannot carry.
#include <docbuilder.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace DocBuilder;

namespace {

// For as long as it lives, the calling thread obeys folder permissions even as root (it gives
// up the capabilities that bypass them, and takes them back at the end).
class FolderPermissionsApply {
public:
    // Each early return leaves m_active false, so the destructor then restores nothing. Without
    // root the permissions apply anyway and no change is needed.
    FolderPermissionsApply()
    {
        if (::geteuid() != 0)
            return;
        // A pid of 0 means the calling thread. Version 3 of the interface passes the capability
        // sets as two 32-bit halves, hence the arrays of two.
        m_header = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // All three capabilities have numbers below 32 and so lie in the first half. Only the
        // effective set is reduced: they stay in the permitted set, without which the destructor
        // could not take them back.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~FolderPermissionsApply()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// A file that cannot be opened reads as empty, just as an empty file does.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One part of a .docx, read by unzip.
QByteArray docxPart(const QString &docx, const QString &part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, part});
    // Failure gives an empty array, which is what callers check for, as when the archive lacks the
    // part.
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return QByteArray();
    return unzip.readAllStandardOutput();
}

// The texts of the w:t elements of a part; fails the test on malformed XML.
QStringList wordTexts(const QByteArray &xml, QString *error)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // The name is compared with its prefix, as written in the file. The reader undoes the
        // escaping, so the texts returned are those a reader of the document would see.
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("w:t"))
            texts << reader.readElementText();
    }
    // Written on an error alone, so the caller passes an empty string; texts read before the error
    // are still returned.
    if (reader.hasError())
        *error = reader.errorString();
    return texts;
}

using Save = std::function<bool(Document *, const QString &)>;

// The two savers share one signature, so the same test body serves both formats.
bool saveDocx(Document *doc, const QString &path)
{
    return doc->SaveAs(path);
}

bool savePdf(Document *doc, const QString &path)
{
    return doc->ExportAsFixedFormat(path, wdExportFormatPDF);
}

} // namespace

Q_DECLARE_METATYPE(Save)

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void failedSave_data();
    void failedSave();
    void replacesOldFile_data();
    void replacesOldFile();
    void escapedTexts();
    void pageSetupValues();
};

void SavingTest::failedSave_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("docx") << Save(saveDocx) << QStringLiteral("report.docx");
    QTest::newRow("pdf") << Save(savePdf) << QStringLiteral("report.pdf");
    // A format number the builder refuses must leave the old file alone just like a failed write.
    QTest::newRow("unknown format") << Save([](Document *doc, const QString &path) {
        return doc->ExportAsFixedFormat(path, 18);
    }) << QStringLiteral("report.xps");
}

void SavingTest::failedSave()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const QByteArray old = QByteArray("the old report\n").repeated(100);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    Application word;
    Document *doc = word.Documents()->Add();
    Table *t = doc->Tables()->Add(word.Selection()->Range(), 1, 1);
    t->Cell(1, 1)->Range()->SetText(QStringLiteral("new contents"));

    // Without write permission no file can be created, renamed or removed in the folder, yet the
    // old file itself stays writable. A save that wrote straight into it would therefore succeed
    // or spoil it, and the checks below would tell.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    bool saved = true;
    {
        // The guard lives just for the probe and the save. The probe shows that the folder really
        // refuses new files; otherwise the test would prove nothing.
        FolderPermissionsApply apply;
        QFile probe(folder.filePath(QStringLiteral("probe")));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder cannot be made unwritable here");
        saved = save(doc, path);
    }
    // Given back before the checks, since a failing check returns at once and the temporary folder
    // could not be removed.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(readFile(path), old);
    // Hidden files are listed too, so a leftover temporary file shows even if its name starts with
    // a dot.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void SavingTest::replacesOldFile_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("docx") << Save(saveDocx) << QStringLiteral("report.docx") << QByteArray("PK\x03\x04");
    QTest::newRow("pdf") << Save(savePdf) << QStringLiteral("report.pdf") << QByteArray("%PDF-");
}

void SavingTest::replacesOldFile()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // The group may read and others may not; a save that puts a new file in place of the old one
    // has to carry this over.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    Application word;
    Document *doc = word.Documents()->Add();
    QVERIFY(save(doc, path));
    QVERIFY(readFile(path).startsWith(magic));
    const QFile::Permissions ownerGroupOther(0x7077);  // the user bits repeat the owner's
    // On Unix the file reports 0x6640, the owner's read and write bits appearing again as the
    // user's. The mask leaves 0x6040, which is the value expected.
    QCOMPARE(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void SavingTest::escapedTexts()
{
    // The text already contains "&amp;", which must come back as those five characters and not as
    // "&". U+D800 is half of a surrogate pair and is followed by an ordinary character, so it
    // stays alone and has to go.
    const QString nasty = QStringLiteral("<a href=\"x\">&amp;</a> ' ]]>") + QChar(0x01) + QChar(0x1F) + QChar(0xFFFE)
                          + QChar(0xD800) + QStringLiteral("温度 °C");
    const QString clean = QStringLiteral("<a href=\"x\">&amp;</a> ' ]]>温度 °C");

    Application word;
    Document *doc = word.Documents()->Add();
    Selection *sel = word.Selection();
    Table *t = doc->Tables()->Add(sel->Range(), 1, 1);
    t->Cell(1, 1)->Range()->SetText(nasty);
    // The font name ends up in an attribute, where quoting rules differ from element text;
    // wordTexts() does not see it, so the last line looks for its escaped form in the raw XML.
    t->Range()->Font()->SetName(QStringLiteral("A&B <font>"));
    Section *sec = doc->Sections()->Item(1);
    // Moves the selection into the header, so the text typed next goes there and not into the
    // body.
    sec->Headers()->Item(1)->Range()->Select();
    sel->TypeText(nasty);
    sec->Footers()->Item(1)->Range()->SetText(QStringLiteral("C:\\reports\\IRI_20240101_120000.jpg") + QChar(0x0C));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("escaped.docx"));
    QVERIFY(doc->SaveAs(path));

    struct Expected {
        const char *part;
        QStringList texts;
    };
    const Expected expected[] = {
        {"word/document.xml", {clean}},
        {"word/header1.xml", {clean}},
        {"word/footer1.xml", {QStringLiteral("C:\\reports\\IRI_20240101_120000.jpg")}},
    };
    for (const Expected &e : expected) {
        const QByteArray xml = docxPart(path, QString::fromLatin1(e.part));
        QVERIFY2(!xml.isEmpty(), e.part);
        QString error;
        QCOMPARE(wordTexts(xml, &error), e.texts);
        QVERIFY2(error.isEmpty(), qPrintable(QString::fromLatin1(e.part) + QStringLiteral(": ") + error));
    }
    QVERIFY(docxPart(path, QStringLiteral("word/document.xml")).contains("w:ascii=\"A&amp;B &lt;font&gt;\""));
}

// The page set-up reaches the .docx as written; a negative header distance counts as 0.
void SavingTest::pageSetupValues()
{
    Application word;
    Document *doc = word.Documents()->Add();
    PageSetup *ps = doc->Sections()->PageSetup();
    ps->SetLeftMargin(85.5);
    ps->SetTopMargin(40);
    // Gives -20, as for a header taller than the space above the text.
    ps->SetHeaderDistance(40 - 45 - 15);
    doc->Sections()->Item(1)->Headers()->Item(1)->Range()->SetText(QStringLiteral("header"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("setup.docx"));
    QVERIFY(doc->SaveAs(path));
    const QByteArray xml = docxPart(path, QStringLiteral("word/document.xml"));
    QVERIFY2(xml.contains("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"), xml.constData());
    // The file counts in twentieths of a point: 40 becomes 800, 85.5 becomes 1710, and the
    // untouched right and bottom margins of 90 and 72 give 1800 and 1440. The order of the
    // attributes is part of the comparison.
    QVERIFY2(xml.contains("<w:pgMar w:top=\"800\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1710\" w:header=\"0\""),
             xml.constData());
}

QTEST_MAIN(SavingTest)
#include "test_saving.moc"
