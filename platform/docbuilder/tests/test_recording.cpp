// The recording back end: scripted call sequences come back in order with their values, and
// calls made to fail give what the export's failure paths expect.
#include <docbuilder.h>

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace DocBuilder;

using Script = std::function<void(Application &)>;
// Lets a Script travel through the QVariant behind addColumn() and QFETCH. The macro must stand at
// global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(Script)

namespace {

// Leaves two entries in the record, "Application.Documents" and "Documents.Add()", with which the
// expected lists begin after the start of the application.
Document *newDocument(Application &word)
{
    return word.Documents()->Add();
}

// A text element placed the way the report export places it.
void framedText(Application &word)
{
    Document *doc = newDocument(word);
    Selection *sel = word.Selection();
    doc->Activate();
    // The record expects Document.Tables before Selection.Range. C++ fixes that order, the object
    // before the arguments of the call, from C++17 on.
    Table *t = doc->Tables()->Add(sel->Range(), 1, 1);
    t->Borders()->SetOutsideLineStyle(1);
    // Getters are recorded too, so holding rows, c, cr and font in variables matters: fetching
    // Rows again for each property would add a "Table.Rows" entry each time.
    Rows *rows = t->Rows();
    rows->SetWrapAroundText(0);
    rows->SetRelativeVerticalPosition(1);
    rows->SetVerticalPosition(157.5);
    rows->SetRelativeHorizontalPosition(1);
    rows->SetHorizontalPosition(97);
    Cell *c = t->Cell(1, 1);
    c->SetWidth(401);
    c->SetHeight(66.25);
    Range *cr = c->Range();
    cr->SetText(QStringLiteral("Sample cover"));
    cr->ParagraphFormat()->SetAlignment(1);
    Font *font = cr->Font();
    font->SetName(QStringLiteral("宋体"));
    font->SetSize(24);
    font->SetBold(1);
    // Recorded with eight hex digits, as 0x00000000, unlike the plain numbers of the other
    // properties.
    font->TextColor()->SetRGB(0);
    t->Range()->Select();
    sel->Collapse(0);
    sel->InsertNewPage();
}

void mergedTitle(Application &word)
{
    Document *doc = newDocument(word);
    Table *t = doc->Tables()->Add(word.Selection()->Range(), 3, 2);
    Cell *tc = t->Cell(1, 1);
    // The argument is fetched before Merge() runs, so Cell(1, 2) is recorded ahead of the merge.
    // tc stays in use afterwards and stands for the merged cell.
    tc->Merge(t->Cell(1, 2));
    tc->SetWidth(401);
    tc->Range()->SetText(QStringLiteral("Sample table"));
    t->Cell(2, 2)->Range()->SetText(QStringLiteral("B1"));
}

void pictureAndArrow(Application &word)
{
    Document *doc = newDocument(word);
    Table *t = doc->Tables()->Add(word.Selection()->Range(), 1, 1);
    Cell *c = t->Cell(1, 1);
    c->SetLeftPadding(0);
    Range *cr = c->Range();
    // The pixels are left undefined, since the record holds just the size: QImage(640x480).
    cr->Paste(QImage(640, 480, QImage::Format_RGB32));
    InlineShape *s = cr->InlineShapes()->Item(1);
    s->SetWidth(401);
    s->SetHeight(297);
    LineFormat *line = doc->Shapes()->AddLine(150, 520, 400, 440)->Line();
    line->SetEndArrowheadStyle(3);
    // The literal is too large for an int and so is unsigned; the cast makes it a negative int
    // with the same bits, which are recorded as 0xff0000ff.
    line->ForeColor()->SetRGB(int(0xFF0000FF));
    line->SetWeight(2.0);
}

void headerAndFooter(Application &word)
{
    Document *doc = newDocument(word);
    Selection *sel = word.Selection();
    Section *sec = doc->Sections()->Item(1);
    HeaderFooter *hd = sec->Headers()->Item(1);
    Range *hr = hd->Range();
    hr->Select();
    sel->Collapse(1);
    sel->TypeText(QStringLiteral("Sample \"header\""));
    sel->TypeParagraph();
    sel->Paste(QImage(240, 120, QImage::Format_ARGB32));
    // Fetches the header's range anew after the paste, which gives a second "HeaderFooter.Range"
    // entry.
    InlineShapes *k = hd->Range()->InlineShapes();
    // Items count from 1, so Count() is the index of the last picture, the one just pasted. Count
    // is recorded first, then Item(1).
    InlineShape *sh = k->Item(k->Count());
    sh->Range()->ParagraphFormat()->SetAlignment(2);
    // The record keeps the value as passed, -3, although the property reads back as 0, which
    // modelAnswers() checks.
    doc->Sections()->PageSetup()->SetHeaderDistance(-3);
    HeaderFooter *ft = sec->Footers()->Item(1);
    ft->Range()->SetText(QStringLiteral("Sample footer"));
    ft->PageNumbers()->Add(2);
    doc->Close(false);
    word.Quit();
}

} // namespace

// Each table row carries a script of calls. sequences() compares the whole record with a list,
// failures() makes one chosen call fail and lets the script check what comes back, and
// modelAnswers() asks the model directly, without a recorder.
class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void failures_data();
    void failures();
    void modelAnswers();
};

void RecordingTest::sequences_data()
{
    QTest::addColumn<Script>("script");
    // A getter is recorded as Type.Property, a setter with " := " and its value, a method with its
    // arguments in brackets. Objects appear by type, as in Tables.Add(Range, 1, 1), and texts in
    // quotes with inner quotes escaped.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("start and quit")
        << Script([](Application &word) {
               word.SetVisible(false);
               word.SetDisplayAlerts(0);
               newDocument(word)->Activate();
               word.Quit();
           })
        << QStringList{"new Application", "Application.Visible := false", "Application.DisplayAlerts := 0",
                       "Application.Documents", "Documents.Add()", "Document.Activate()", "Application.Quit()"};

    QTest::newRow("framed text")
        << Script(framedText)
        << QStringList{"new Application", "Application.Documents", "Documents.Add()", "Application.Selection",
                       "Document.Activate()", "Document.Tables", "Selection.Range", "Tables.Add(Range, 1, 1)",
                       "Table.Borders", "Borders.OutsideLineStyle := 1", "Table.Rows", "Rows.WrapAroundText := 0",
                       "Rows.RelativeVerticalPosition := 1", "Rows.VerticalPosition := 157.5",
                       "Rows.RelativeHorizontalPosition := 1", "Rows.HorizontalPosition := 97", "Table.Cell(1, 1)",
                       "Cell.Width := 401", "Cell.Height := 66.25", "Cell.Range", "Range.Text := \"Sample cover\"",
                       "Range.ParagraphFormat", "ParagraphFormat.Alignment := 1", "Range.Font",
                       "Font.Name := \"宋体\"", "Font.Size := 24", "Font.Bold := 1", "Font.TextColor",
                       "ColorFormat.RGB := 0x00000000", "Table.Range", "Range.Select()", "Selection.Collapse(0)",
                       "Selection.InsertNewPage()"};

    QTest::newRow("merged title")
        << Script(mergedTitle)
        << QStringList{"new Application", "Application.Documents", "Documents.Add()", "Document.Tables",
                       "Application.Selection", "Selection.Range", "Tables.Add(Range, 3, 2)", "Table.Cell(1, 1)",
                       "Table.Cell(1, 2)", "Cell.Merge(Cell)", "Cell.Width := 401", "Cell.Range",
                       "Range.Text := \"Sample table\"", "Table.Cell(2, 2)", "Cell.Range", "Range.Text := \"B1\""};

    QTest::newRow("picture and arrow")
        << Script(pictureAndArrow)
        << QStringList{"new Application", "Application.Documents", "Documents.Add()", "Document.Tables",
                       "Application.Selection", "Selection.Range", "Tables.Add(Range, 1, 1)", "Table.Cell(1, 1)",
                       "Cell.LeftPadding := 0", "Cell.Range", "Range.Paste(QImage(640x480))", "Range.InlineShapes",
                       "InlineShapes.Item(1)", "InlineShape.Width := 401", "InlineShape.Height := 297",
                       "Document.Shapes", "Shapes.AddLine(150, 520, 400, 440)", "Shape.Line",
                       "LineFormat.EndArrowheadStyle := 3", "LineFormat.ForeColor", "ColorFormat.RGB := 0xff0000ff",
                       "LineFormat.Weight := 2"};

    QTest::newRow("header and footer")
        << Script(headerAndFooter)
        << QStringList{"new Application", "Application.Documents", "Documents.Add()", "Application.Selection",
                       "Document.Sections", "Sections.Item(1)", "Section.Headers", "HeadersFooters.Item(1)",
                       "HeaderFooter.Range", "Range.Select()", "Selection.Collapse(1)",
                       "Selection.TypeText(\"Sample \\\"header\\\"\")", "Selection.TypeParagraph()",
                       "Selection.Paste(QImage(240x120))", "HeaderFooter.Range", "Range.InlineShapes",
                       "InlineShapes.Count", "InlineShapes.Item(1)", "InlineShape.Range", "Range.ParagraphFormat",
                       "ParagraphFormat.Alignment := 2", "Document.Sections", "Sections.PageSetup",
                       "PageSetup.HeaderDistance := -3", "Section.Footers", "HeadersFooters.Item(1)",
                       "HeaderFooter.Range", "Range.Text := \"Sample footer\"", "HeaderFooter.PageNumbers",
                       "PageNumbers.Add(2)", "Document.Close(false)", "Application.Quit()"};
}

void RecordingTest::sequences()
{
    QFETCH(Script, script);
    QFETCH(QStringList, expected);
    // Must exist before the Application, or the leading "new Application" entry would be missing.
    // It is not handed to anything: being alive is enough for it to record.
    CallRecorder recorder;
    {
        // The block ends the Application before the record is read. Scripts that never call Quit()
        // expect no entry for it, so its destruction must not record one.
        Application word;
        script(word);
    }
    QCOMPARE(recorder.calls(), expected);
}

void RecordingTest::failures_data()
{
    QTest::addColumn<QString>("failing");
    // Counted from 1 over the calls of that name alone, so 2 with Tables.Add lets the first table
    // succeed.
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<Script>("check");

    QTest::newRow("application does not start")
        << QStringLiteral("new Application") << 1 << Script([](Application &word) {
               QVERIFY(word.isNull());
               QVERIFY(!word.Documents());
           });
    QTest::newRow("second table") << QStringLiteral("Tables.Add") << 2 << Script([](Application &word) {
        Document *doc = newDocument(word);
        Selection *sel = word.Selection();
        Table *first = doc->Tables()->Add(sel->Range(), 1, 1);
        QVERIFY(first);
        first->Range()->Select();
        sel->Collapse(0);
        // The refused call gives a null pointer and leaves the document as it was, with one table.
        QVERIFY(!doc->Tables()->Add(sel->Range(), 1, 1));
        QCOMPARE(doc->Tables()->Count(), 1);
    });
    QTest::newRow("picture not found") << QStringLiteral("InlineShapes.Item") << 1 << Script([](Application &word) {
        Document *doc = newDocument(word);
        Range *cr = doc->Tables()->Add(word.Selection()->Range(), 1, 1)->Cell(1, 1)->Range();
        cr->Paste(QImage(8, 8, QImage::Format_RGB32));
        QCOMPARE(cr->InlineShapes()->Count(), 1);
        // Only the first Item() call is made to fail; the same call on the next line finds the
        // picture, so the failure lies in the call and not in the contents.
        QVERIFY(!cr->InlineShapes()->Item(1));
        QVERIFY(cr->InlineShapes()->Item(1));
    });
    QTest::newRow("save fails") << QStringLiteral("Document.SaveAs") << 1 << Script([](Application &word) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.docx"));
        QVERIFY(!newDocument(word)->SaveAs(path));
        // A save made to fail must not leave a file behind, not even an empty one.
        QVERIFY(!QFile::exists(path));
    });
}

void RecordingTest::failures()
{
    QFETCH(QString, failing);
    QFETCH(int, occurrence);
    QFETCH(Script, check);
    CallRecorder recorder;
    // Set before the Application is created, because one row makes that very creation fail.
    recorder.failCall(failing, occurrence);
    Application word;
    // A failed QVERIFY inside the script returns from the script alone, so the line below still
    // runs; the test counts as failed all the same.
    check(word);
    // Guards against a row whose failing call was never reached. The name is matched as part of an
    // entry, and failed calls are recorded too: "second table" needs two Tables.Add entries.
    QVERIFY(recorder.calls().filter(failing).size() >= occurrence);
}

// What the model answers to the calls whose values it adjusts or refuses.
void RecordingTest::modelAnswers()
{
    Application word;
    Document *doc = newDocument(word);
    PageSetup *ps = doc->Sections()->PageSetup();
    ps->SetHeaderDistance(-3);  // a logo taller than the margin
    // Two ways to treat a negative value: the header distance becomes 0, while the left margin
    // ignores -5 and keeps its 90 points.
    QCOMPARE(ps->HeaderDistance(), 0.0);
    ps->SetLeftMargin(-5);
    QCOMPARE(ps->LeftMargin(), 90.0);

    Table *t = doc->Tables()->Add(word.Selection()->Range(), 2, 3);
    QVERIFY(!t->Cell(3, 1));
    // Joins all three cells of the first row, after which column 2 of that row has no cell and
    // gives null.
    QVERIFY(t->Cell(1, 1)->Merge(t->Cell(1, 3)));
    QVERIFY(!t->Cell(1, 2));
    // The merged cell spans the text width: 180 is twice the margin of 90, which still holds
    // because -5 was refused above.
    QCOMPARE(t->Cell(1, 1)->Width(), doc->Sections()->PageSetup()->PageWidth() - 180);
    QVERIFY(!t->Cell(1, 1)->Merge(t->Cell(2, 1)));  // cells of two rows

    Range *cr = t->Cell(2, 1)->Range();
    cr->SetText(QStringLiteral("a\r\nb\x01\tc"));
    // The pair \r\n becomes one paragraph mark, the control character 0x01 is dropped and the tab
    // stays.
    QCOMPARE(cr->Text(), QStringLiteral("a\rb\tc"));
    cr->Font()->SetSize(0.2);
    // Sizes below 1 are raised to 1, others go to the nearest half point: 10.3 doubled is 20.6,
    // rounded 21, which gives 10.5.
    QCOMPARE(cr->Font()->Size(), 1.0);
    cr->Font()->SetSize(10.3);
    QCOMPARE(cr->Font()->Size(), 10.5);
    cr->Font()->TextColor()->SetRGB(0x0000FF);  // red in Word's order
    QCOMPARE(cr->Font()->TextColor()->RGB(), 0x0000FF);

    // Tables only go into the body.
    Range *hr = doc->Sections()->Item(1)->Headers()->Item(1)->Range();
    QVERIFY(!doc->Tables()->Add(hr, 1, 1));
    // A new document has one section, and the model offers one header for it; a higher index gives
    // null instead of failing.
    QVERIFY(!doc->Sections()->Item(2));
    QVERIFY(!doc->Sections()->Item(1)->Headers()->Item(2));

    doc->Close(false);
    // Closing the last document also takes the selection away, so code must check Selection() for
    // null afterwards.
    QCOMPARE(word.Documents()->Count(), 0);
    QVERIFY(!word.Selection());
}

QTEST_MAIN(RecordingTest)
#include "test_recording.moc"
