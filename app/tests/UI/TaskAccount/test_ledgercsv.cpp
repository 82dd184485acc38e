// Ledger CSV files imported through the ledger list's button, and the
// template saved through its folder dialog. Files are written by the tests.

#include "fulldisk.h"
#include "Common/Core/translator.h"
#include "listtestsupport.h"

#include "Common/Net/standingrecords.h"
#include "Database/tablestandingwithsvseries.h"
#include "UI/TaskAccount/ledgercsv.h"
#include "UI/TaskAccount/localaccountmanager.h"
#include "resourcemeter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Counts the node itself plus its descendants by recursion, so a leaf gives 1. The template's tree
// gives 1 for the city, 1 for the substation, 1 + 5 for the main transformer, and 1 each for
// breaker and isolation switch: 10.
int countNodes(const StandingNode &node)
{
    int count = 1;
    for (const StandingNode &child : node.childEntities)
        count += countNodes(child);
    return count;
}

// A row whose JSON does not parse is left out without a failure, so the size of the result counts
// readable ledgers, not rows.
QList<StandingWithSVSeries> storedLedgers()
{
    // Reloading first makes the checks compare against the table instead of a list read earlier.
    TableStandingWithSVSeries::reload();
    QList<StandingWithSVSeries> ledgers;
    for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList()) {
        StandingWithSVSeries s;
        if (jsonTextToStanding(row.standingJson, &s))
            ledgers.append(s);
    }
    return ledgers;
}

class LedgerCsvTest : public ::testing::Test
{
protected:
    // Besides googletest, the loops over cases call this directly to get back to one seed ledger.
    // The folder is a member and is not renewed by such a call.
    void SetUp() override
    {
        clearStores();
        // One ledger already stored, so the list shows its button row.
        StandingWithSVSeries seed;
        // import() and its filter know the seed by this id, so the literal there must change
        // together with this one.
        seed.standingId = QStringLiteral("1000");
        seed.name = QStringLiteral("Seed");
        TableStandingWithSVSeries::addStandingData({{seed.standingId, standingToJsonText(seed)}});
        ASSERT_TRUE(folder.isValid());
    }

    // Imports the file through the list; the ledgers stored besides the seed.
    QList<StandingWithSVSeries> import(const QString &path, QStringList *messages = nullptr)
    {
        // The list is built anew for each import, after the seed and any earlier imports are
        // stored.
        LocalAccountManager list;
        list.show();
        ModalReplies replies;
        // The answer has to be in place before the click, because the file dialog opens while the
        // click is being handled.
        replies.files = QStringList{path};
        clickButton(&list, "btnImportExcel");
        // The messages are copied out here because the replies object ends with this function.
        if (messages)
            *messages = replies.messages;
        // Ledgers from earlier imports in the same test are collected too, since the seed alone is
        // filtered out. The row check below therefore expects this count plus one. It is an EXPECT
        // because googletest's fatal ASSERT cannot be used in a function that returns a value.
        QList<StandingWithSVSeries> added;
        for (const StandingWithSVSeries &s : storedLedgers()) {
            if (s.standingId != QLatin1String("1000"))
                added.append(s);
        }
        // The list shows what the store holds, and the add page stays.
        EXPECT_EQ(itemTexts(child<QListWidget>(&list, "widgetAccountList")).size(), added.size() + 1);
        return added;
    }

    // Removed with its contents when the fixture is destroyed. Googletest builds a new fixture for
    // each test, so files do not pass from one test to the next.
    QTemporaryDir folder;
};

// Every line is a full path from the root, so the main transformer exists through its five parts
// and has no line of its own. The last line has no newline, which matters because the saved file
// is compared byte for byte.
const char *const kTemplateBytes = "##City,##550KV substation,Main transformer,High voltage transformer\n"
                                   "##City,##550KV substation,Main transformer,Medium voltage bushing\n"
                                   "##City,##550KV substation,Main transformer,High voltage casing\n"
                                   "##City,##550KV substation,Main transformer,Oil conservator\n"
                                   "##City,##550KV substation,Main transformer,Radiator\n"
                                   "##City,##550KV substation,Breaker\n"
                                   "##City,##550KV substation,Isolation switch";

// The template onto a full disk (a tmpfs of its own, FullDiskFolder) over an older one: the user
// is told once in which folder, the older file is whole and nothing else is left beside it.
TEST_F(LedgerCsvTest, TemplateOntoAFullDiskIsToldAndKeepsTheOlderOne)
{
    FullDiskFolder disk(1 << 20);
    // A machine that cannot provide such a disk skips the test instead of failing it.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray old("an older template\n");
    // The older file must be written before the disk is filled, as there would be no room for it
    // afterwards.
    writeFile(disk.file(QStringLiteral("template.csv")), old);
    ASSERT_TRUE(disk.fill(0));
    {
        // The inner scope ends the list and the replies before the folder is examined, so what is
        // checked is what remains after the whole operation.
        LocalAccountManager list;
        list.show();
        ModalReplies replies;
        replies.files = QStringList{disk.path()};
        clickButton(&list, "btnDownloadExcel");
        EXPECT_EQ(replies.fileDialogs, 1);
        // Comparing the whole list of messages also catches a second message, not just a wrong
        // text.
        EXPECT_EQ(replies.messages, QStringList{Translator::getText("LEDGER_TEMPLATE_WRITE_FAIL")
                                                    .arg(QDir::toNativeSeparators(disk.path()))});
    }
    EXPECT_EQ(readFile(disk.file(QStringLiteral("template.csv"))), old);
    EXPECT_EQ(disk.entries(), QStringList{"template.csv"});
}

TEST_F(LedgerCsvTest, TemplateIsWrittenOverAnOlderOneAndImportsAsOneLedger)
{
    const QString target = folder.filePath("template.csv");
    writeFile(target, "an older template that is longer than the new one would be if it were kept as it is, "
                      "so a partial overwrite would show\n");
    {
        LocalAccountManager list;
        list.show();
        ModalReplies replies;
        replies.files = QStringList{folder.path()};
        clickButton(&list, "btnDownloadExcel");
        EXPECT_EQ(replies.fileDialogs, 1);
    }
    EXPECT_EQ(readFile(target), QByteArray(kTemplateBytes));
    // Nothing else is left beside it (no temporary file).
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"template.csv"});

    // Round trip: the file just saved goes back in through the import button, so the exported
    // format and the parser are held to each other.
    const QList<StandingWithSVSeries> added = import(target);
    ASSERT_EQ(added.size(), 1);
    // The ledger is named after the file, without its extension.
    EXPECT_EQ(added[0].name, QStringLiteral("template"));
    ASSERT_EQ(added[0].childEntities.size(), 1);
    // Root, substation, main transformer with its five parts, breaker, isolation switch.
    EXPECT_EQ(countNodes(added[0].childEntities[0]), 10);
    EXPECT_EQ(nodeTree(added[0].childEntities[0]),
              QStringLiteral("##City(##550KV substation(Main transformer(High voltage transformer,"
                             "Medium voltage bushing,High voltage casing,Oil conservator,Radiator),"
                             "Breaker,Isolation switch))"));
    // Levels count from 0 at the root: city 0, substation 1, main transformer 2.
    EXPECT_EQ(added[0].childEntities[0].level, 0);
    EXPECT_EQ(added[0].childEntities[0].childEntities[0].childEntities[0].level, 2);
}

TEST_F(LedgerCsvTest, CancelledTemplateDialogWritesNothing)
{
    LocalAccountManager list;
    list.show();
    ModalReplies replies;
    clickButton(&list, "btnDownloadExcel");
    // Proves that the button did open the dialog; without this, a button that does nothing would
    // pass as well.
    EXPECT_EQ(replies.fileDialogs, 1);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LedgerCsvTest, FilesAcceptedAndRejected)
{
    struct Case
    {
        // Shown by SCOPED_TRACE, so a failure inside the loop names its case.
        const char *what;
        QByteArray bytes;
        QString tree; // empty: rejected
    };
    // Little-endian UTF-16 with its byte-order mark, byte by byte.
    QByteArray utf16("\xff\xfe", 2);
    // The low byte goes first: U+00DC becomes dc 00 and the letter A becomes 41 00. The zero bytes
    // are why the array is built by appending and not from a plain literal, which would end at the
    // first zero.
    for (const QChar c : QStringLiteral("A,\u00dc\r\nA,\u00dc,C\r\n"))
        utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    // The limits sit side by side: 11 cells pass and 12 do not, and empty lines are skipped while
    // a line of spaces is not. Literals are split after a byte-order mark because A and D are
    // hexadecimal digits and would otherwise be read as part of the \xbf escape.
    const Case cases[] = {
        {"empty middle cell", "A,,B\n", {}},
        {"trailing comma", "A,B,\n", {}},
        {"slash in a cell", "A,B/C\n", {}},
        {"colon in a cell", "A,B:C\n", {}},
        {"12 cells", "A,B,C,D,E,F,G,H,I,J,K,L\n", {}},
        {"two equal lines", "A,B\nA,C\nA,B\n", {}},
        {"a second root", "A,B\nX,C\n", {}},
        {"empty lines only", "\n\n\r\n", {}},
        {"11 cells", "A,B,C,D,E,F,G,H,I,J,K\n", "A(B(C(D(E(F(G(H(I(J(K))))))))))"},
        {"a prefix line", "A,B\nA,B,C\n", "A(B(C))"},
        {"case-sensitive names", "A,B\nA,b\n", "A(B,b)"},
        {"a leading space kept", "A, B\nA,B\n", "A( B,B)"},
        {"CRLF and empty lines", "A,B\r\n\r\nA,C\r\n", "A(B,C)"},
        {"a line of spaces is a row", "A,B\n   \n", {}},
        {"UTF-8", "A,\xc3\x9c\n", "A(\u00dc)"},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbf" "A,\xc3\x9c\n", "A(\u00dc)"},
        {"UTF-16 with a byte-order mark", utf16, "A(\u00dc(C))"},
        {"byte-order marks inside the file", "\xef\xbb\xbf" "A,B\n\xef\xbb\xbf" "A,C\xef\xbb\xbf" "D\n", "A(B,CD)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearStores();
        // Each accepted case leaves a ledger behind; without a fresh start the next case would
        // find two where it expects one.
        SetUp();
        // The name has two dots and the ledger is expected to be called "plant", so the name is
        // cut at the first dot, not the last.
        const QString path = writeFile(folder.filePath("plant.2024.csv"), c.bytes);
        QStringList messages;
        const QList<StandingWithSVSeries> added = import(path, &messages);
        if (c.tree.isEmpty()) {
            EXPECT_TRUE(added.isEmpty());
            EXPECT_EQ(messages, QStringList{"Default ledger directory structure or content error"});
            // A rejected file adds no ledger, so the checks below, which index the first one, must
            // not run.
            continue;
        }
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_EQ(added.size(), 1);
        EXPECT_EQ(added[0].name, QStringLiteral("plant"));
        ASSERT_EQ(added[0].childEntities.size(), 1);
        EXPECT_EQ(nodeTree(added[0].childEntities[0]), c.tree);
    }
}

// Files far larger than a plant's ledger: the tree is built with one look-up per name, so
// 12,000 siblings import in a moment where a search through the siblings for every name took
// half a minute. Processor time is the bound, not the clock.
TEST_F(LedgerCsvTest, LargeFilesImportInLinearTime)
{
    struct Case
    {
        const char *what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; all they
        // know is the row number.
        QStringList (*line)(int row);
        int nodes;
    };
    // Node counts: 1 + 12,000 for the flat file; rows 0 to 11,999 divided by 100 give bays 0 to
    // 119, so 1 + 120 + 12,000 for the second; Plant and L1 to L9 are shared by all rows of the
    // third, so 10 + 12,000.
    const Case cases[] = {
        {"12,000 siblings", [](int row) { return QStringList{"Plant", QStringLiteral("N%1").arg(row)}; }, 12001},
        {"120 bays of 100", [](int row) {
             return QStringList{"Plant", QStringLiteral("Bay%1").arg(row / 100), QStringLiteral("P%1").arg(row)};
         }, 1 + 120 + 12000},
        {"eleven levels, the last one new",
         [](int row) {
             QStringList cells{"Plant"};
             for (int level = 1; level < 10; ++level)
                 cells.append(QStringLiteral("L%1").arg(level));
             cells.append(QStringLiteral("N%1").arg(row));
             return cells;
         },
         10 + 12000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearStores();
        SetUp();
        QByteArray bytes;
        for (int row = 0; row < 12000; ++row)
            bytes += c.line(row).join(QLatin1Char(',')).toUtf8() + '\n';
        const QString path = writeFile(folder.filePath("large.csv"), bytes);
        QList<StandingWithSVSeries> added;
        // Writing the file stays outside the measurement, while building the list, storing and
        // reading back are inside it. The bound of 8 s lies between the 3 s expected and the 12 s
        // that a sibling search would bring.
        const double seconds = resourcemeter::cpuSeconds([&] { added = import(path); });
        ASSERT_EQ(added.size(), 1);
        ASSERT_EQ(added[0].childEntities.size(), 1);
        EXPECT_EQ(countNodes(added[0].childEntities[0]), c.nodes);
        // About 3 s in the sanitizer build; the search through the siblings alone took 9 s more.
        EXPECT_LT(seconds, 8.0);
    }
}

TEST_F(LedgerCsvTest, TwoImportsGiveTwoLedgers)
{
    const QString path = writeFile(folder.filePath("line.csv"), "A,B\n");
    import(path);
    // The second call returns both ledgers, because import() leaves out nothing but the seed.
    const QList<StandingWithSVSeries> added = import(path);
    ASSERT_EQ(added.size(), 2);
    // The same file imported twice in quick succession must still get two ids; the names may be
    // equal.
    EXPECT_NE(added[0].standingId, added[1].standingId);
    EXPECT_EQ(added[0].name, added[1].name);
}

TEST_F(LedgerCsvTest, CancelledFileDialogChangesNothing)
{
    LocalAccountManager list;
    list.show();
    ModalReplies replies; // no file: the dialog is cancelled
    clickButton(&list, "btnImportExcel");
    EXPECT_EQ(replies.fileDialogs, 1);
    // Cancelling is not an error, so no message appears, and the one ledger counted below is the
    // seed.
    EXPECT_TRUE(replies.messages.isEmpty());
    EXPECT_EQ(storedLedgers().size(), 1);
}

} // namespace
