// Report documents: the stream form record by record (lengths, header keys,
// page count, cover first), the cache file's name and folder, damaged streams,
// the flags of every way a document comes about, reports made from templates
// and pictures written by make_radiometric_jpeg, and the page order.

#include "imagetestsupport.h"

#include "Common/Core/commonfunction.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "fileopens.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <unistd.h>

namespace {

// The byte-array records of a stream: a 32-bit big-endian length, then the bytes.
QList<QByteArray> records(const QByteArray &bytes, bool *whole = nullptr)
{
    // Walks the stream by offset and stops at the first record that is not complete. The records
    // read up to there are still returned, and ok turns false, so a caller can tell a cut stream
    // from a whole one. An empty stream gives an empty list and counts as whole.
    QList<QByteArray> list;
    int at = 0;
    bool ok = true;
    while (at < bytes.size()) {
        if (at + 4 > bytes.size()) {
            ok = false;
            break;
        }
        // Each byte goes through quint8 first because char may be signed: a byte of 0x80 or more
        // would otherwise extend its sign and set the upper bits. The bytes 00 00 01 02 give 258.
        const quint32 n = (quint32(quint8(bytes[at])) << 24) | (quint8(bytes[at + 1]) << 16)
            | (quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]);
        // The sum is made in 64 bits so that a length near 4 GiB cannot wrap around and pass the
        // check. Once it has passed, the length fits the array, and the int casts below lose
        // nothing.
        if (at + 4 + qint64(n) > bytes.size()) {
            ok = false;
            break;
        }
        list.append(bytes.mid(at + 4, int(n)));
        at += 4 + int(n);
    }
    if (whole)
        *whole = ok;
    return list;
}

// The inverse of records() for a single payload, used to put together damaged streams by hand. A
// payload of 258 bytes gets the prefix 00 00 01 02, and an empty one becomes four zero bytes.
QByteArray record(const QByteArray &payload)
{
    QByteArray out(4, 0);
    const quint32 n = quint32(payload.size());
    // The cast to char keeps the lowest eight bits of the shifted value, so no masks are needed.
    out[0] = char(n >> 24);
    out[1] = char(n >> 16);
    out[2] = char(n >> 8);
    out[3] = char(n);
    return out + payload;
}

// Returns the JSON form of a page with one text element; the page itself lives on the stack and
// ends here. The static_cast is unchecked, so code must be one that creates a text element, as
// ReportTitle and ReportText do for documentOf().
QJsonObject pageWithText(int type, int code, const QString &text)
{
    ReportPage page;
    page.setPageType(type);
    auto *element = static_cast<ReportElementText *>(page.createReportElement(code));
    element->setGeometry(QRectF(100, 100, 200, 30));
    element->setText(text);
    return page.serialize(FullContents);
}

// A document of content pages with one text each ("Page 1", ...) and an optional
// cover ("Cover"), read from its object form.
std::unique_ptr<QivraReportDocument> documentOf(int contentPages, bool cover)
{
    auto document = std::make_unique<QivraReportDocument>();
    // Starting from the document's own object form keeps the other keys as the document writes
    // them, so that just the page list is replaced before it is read back.
    QJsonObject json = document->serialize(FullContents);
    QJsonArray pages;
    if (cover)
        pages.append(pageWithText(ReportPage::FrontCover, ReportTitle, QStringLiteral("Cover")));
    // The numbering starts at 1 and does not count the cover: two content pages with a cover give
    // "Cover", "Page 1", "Page 2" at the indexes 0, 1 and 2.
    for (int i = 0; i < contentPages; ++i)
        pages.append(pageWithText(ReportPage::ContentPage, ReportText, QStringLiteral("Page %1").arg(i + 1)));
    json.insert(QStringLiteral("report_pages"), pages);
    document->deserialize(json);
    return document;
}

// Identifies a page in the tests by its first text element, in element order. Elements that are no
// texts are passed over by the dynamic_cast, and a page without a text gives an empty string.
QString firstText(const ReportPage *page)
{
    for (ReportElementBase *e : page->elements()) {
        if (auto *t = dynamic_cast<ReportElementText *>(e))
            return t->text();
    }
    return QString();
}

// Runs with and without a cover, as the cover shifts the page records and is counted as a page.
// The stream is checked record by record first, then against the object form, and last by reading
// it into a new document.
TEST(ReportDocumentStream, RecordsHeaderAndPageCount)
{
    for (bool cover : {false, true}) {
        auto document = documentOf(2, cover);
        ReportElementTextSegment *header = new ReportElementTextSegment;
        header->setText(QStringLiteral("Substation 7"));
        document->setPageHeader(header);
        document->setLogoImage(QImage(8, 4, QImage::Format_RGB32));
        bool whole = false;
        const QList<QByteArray> list = records(document->serializeStream(FullContents), &whole);
        EXPECT_TRUE(whole);
        // One header record and one record for each page: 1 + 2 = 3 without the cover, 1 + 3 = 4
        // with it.
        ASSERT_EQ(list.size(), cover ? 4 : 3);
        const QJsonObject head = QJsonDocument::fromJson(list.first()).object();
        EXPECT_EQ(head.value("page_count").toInt(), cover ? 3 : 2);
        EXPECT_EQ(head.value("ObjectType").toString(), QStringLiteral("ReportDocument"));
        // The header record tells how many pages follow but does not hold them; they come as
        // records of their own.
        EXPECT_FALSE(head.contains("report_pages"));
        EXPECT_EQ(head.value("VersionInfo").toObject().value("Company").toString(), QStringLiteral("QivraLumetra"));
        EXPECT_EQ(head.value("VersionInfo").toObject().value("ReportDocumentVersion").toString(), QStringLiteral("V1.2"));
        EXPECT_EQ(head.value("page_header").toObject().value("text").toString(), QStringLiteral("Substation 7"));
        EXPECT_TRUE(head.contains("logo_image"));
        EXPECT_TRUE(head.value("page_setup").isObject());
        // Compact JSON text, one record per page in page order, the cover first.
        EXPECT_FALSE(list.first().contains('\n'));
        const QStringList expected = cover ? QStringList{"Cover", "Page 1", "Page 2"} : QStringList{"Page 1", "Page 2"};
        for (int i = 0; i < expected.size(); ++i) {
            ReportPage page;
            // Record 0 is the header, so page i is found in record i + 1.
            page.deserialize(QJsonDocument::fromJson(list.at(i + 1)).object());
            EXPECT_EQ(firstText(&page), expected.at(i));
        }
        // The object form carries the pages and no count.
        const QJsonObject object = document->serialize(FullContents);
        EXPECT_EQ(object.value("report_pages").toArray().size(), expected.size());
        EXPECT_FALSE(object.contains("page_count"));

        // Read back.
        QivraReportDocument back;
        back.deserialize(document->serializeStream(FullContents));
        ASSERT_EQ(back.reportPages().size(), expected.size());
        // The cover has to be recognised again from its page record alone, as the header record of
        // this stream is checked for no more than the count.
        EXPECT_EQ(back.coverPage() != nullptr, cover);
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(firstText(back.reportPages().at(i)), expected.at(i));
            EXPECT_EQ(back.pageIndex(back.reportPages().at(i)), i);
        }
        EXPECT_EQ(back.pageHeader()->text(), QStringLiteral("Substation 7"));
        EXPECT_EQ(back.logoImage().size(), QSize(8, 4));
    }
}

// Switching the logo off drops the picture from the stream but not from the object form. A
// document read from that stream therefore has no logo picture, while its logoEnabled flag is on.
TEST(ReportDocumentStream, ALogoDisabledIsNotCached)
{
    auto document = documentOf(1, false);
    document->setLogoImage(QImage(8, 4, QImage::Format_RGB32));
    // The page setup is changed as a copy and handed back as a whole; altering the copy alone
    // would leave the document as it was.
    ReportPageSetup setup = document->pageSetup();
    setup.logoEnabled = false;
    document->setPageSetup(setup);
    const QList<QByteArray> list = records(document->serializeStream(FullContents));
    EXPECT_FALSE(QJsonDocument::fromJson(list.first()).object().contains("logo_image"));
    EXPECT_TRUE(document->serialize(FullContents).contains("logo_image"));
    QivraReportDocument back;
    back.deserialize(document->serializeStream(FullContents));
    EXPECT_TRUE(back.pageSetup().logoEnabled);
    EXPECT_TRUE(back.logoImage().isNull());
}

// Two outcomes are told apart. If the first record is no usable header, the target keeps its old
// pages; if the header is usable, the old pages go and the page records that are complete take
// their place.
TEST(ReportDocumentStream, DamagedStreams)
{
    auto document = documentOf(3, false);
    const QByteArray good = document->serializeStream(FullContents);
    const QList<QByteArray> list = records(good);
    ASSERT_EQ(list.size(), 4);
    QJsonObject header = QJsonDocument::fromJson(list.first()).object();
    // The header promises 2,000,000,000 pages but one page record follows. The reader has to end
    // with the data and not with the count, so the result is one page.
    header.insert(QStringLiteral("page_count"), 2000000000);
    const QByteArray hugeCount = record(QJsonDocument(header).toJson(QJsonDocument::Compact)) + record(list.at(1));

    // The length beyond the end is 0x1000 = 4096 with two bytes behind it; the size 6 is given
    // because the literal contains zero bytes. The cut in the second page takes off the third
    // page's payload and its 4-byte prefix, then ten bytes more, which leaves page 1 as the last
    // complete record.
    const struct
    {
        const char *name;
        QByteArray bytes;
        int pages; // -1: the document is left as it was
    } cases[] = {
        {"empty", QByteArray(), -1},
        {"first record an array", record("[1,2]") + record(list.at(1)), -1},
        {"first record empty object", record("{}"), -1},
        {"first record not JSON", record("garbage"), -1},
        {"length beyond the end", QByteArray("\x00\x00\x10\x00{}", 6), -1},
        {"ends after the header", record(list.at(0)), 0},
        {"ends inside the second page", good.left(good.size() - list.at(3).size() - 4 - 10), 1},
        {"huge page count", hugeCount, 1},
        {"whole", good, 3},
    };
    for (const auto &c : cases) {
        // The target starts with a cover and one page, so an untouched document (two pages, "Page
        // 1" at index 1) cannot be mistaken for one that was read from any of these streams.
        auto target = documentOf(1, true);
        target->deserialize(c.bytes);
        if (c.pages < 0) {
            ASSERT_EQ(target->reportPages().size(), 2) << c.name;
            EXPECT_EQ(firstText(target->reportPages().at(1)), QStringLiteral("Page 1")) << c.name;
        } else {
            // With the header alone the expected count is 0: the cover and page of the target are
            // gone although nothing replaced them.
            ASSERT_EQ(target->reportPages().size(), c.pages) << c.name;
            for (int i = 0; i < c.pages; ++i)
                EXPECT_EQ(firstText(target->reportPages().at(i)), QStringLiteral("Page %1").arg(i + 1)) << c.name;
        }
    }
}

// Follows one cache file from its name through saving and loading to saves that fail. The order
// matters: the bytes read after the good save are what the file is compared with at the end.
TEST(ReportDocumentCache, NameFolderAndFile)
{
    // The MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72.
    const QString path = QivraReportDocument::cacheFilePath(QStringLiteral("abc"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72.qzc"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), CommonFunction::getAppDataPath() + QStringLiteral("/ReportCache"));
    // The folder has to be there once the path has been asked for, as saveCache() below writes
    // into it without any other preparation in this test.
    EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir());

    QTemporaryDir dir;
    const QString report = dir.path() + QStringLiteral("/inspection.docx");
    // An empty file is enough to stand for the report: loading from the cache needs the report to
    // exist but takes the pages from the cache file.
    QFile reportFile(report);
    ASSERT_TRUE(reportFile.open(QIODevice::WriteOnly));
    reportFile.close();
    const QString cache = QivraReportDocument::cacheFilePath(report);
    auto document = documentOf(2, true);
    // An empty path is refused with -1, and 0 means saved. A successful save also clears the
    // modified flag.
    EXPECT_EQ(document->saveCache(QString()), -1);
    ASSERT_EQ(document->saveCache(cache), 0);
    EXPECT_FALSE(document->isModified());

    // The cache file is the stream form in full; its first record is the header.
    QFile file(cache);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, document->serializeStream(FullContents));
    const QList<QByteArray> list = records(bytes);
    // Keeps the start of the cache file in a readable form: the four length bytes in hex on one
    // line, the header's JSON on the next.
    QFile first(artefactPath(QStringLiteral("cache_first_record.json")));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.write(bytes.left(4).toHex(' ') + "\n" + list.first() + "\n");
    first.close();

    // The caller owns the document that loadHistoryReport() returns, so it goes straight into a
    // unique_ptr. Loading sets the cache path and the report path, and the document counts as
    // neither new nor modified.
    std::unique_ptr<QivraReportDocument> back(QivraReportDocument::loadHistoryReport(report, cache));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->reportPages().size(), 3);
    EXPECT_EQ(back->cachePath(), cache);
    EXPECT_EQ(back->reportPath(), report);
    EXPECT_EQ(back->reportName(), QStringLiteral("inspection.docx"));
    EXPECT_FALSE(back->isModified());
    EXPECT_FALSE(back->isNewDocument());

    // Both files must exist. A missing report gives null even with a good cache, and so does a
    // missing cache with the report in place.
    EXPECT_EQ(QivraReportDocument::loadHistoryReport(dir.path() + "/gone.docx", cache), nullptr);
    EXPECT_EQ(QivraReportDocument::loadHistoryReport(report, dir.path() + "/gone.qzc"), nullptr);

    // A failed save leaves the old cache file whole.
    const QString blocked = dir.path() + QStringLiteral("/blocked.qzc");
    // A folder under the target's name makes the save fail for every user, also for the
    // super-user, who is left out of the read-only case below.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.qzc")));
    EXPECT_EQ(document->saveCache(blocked), -1);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    ASSERT_TRUE(QFile::setPermissions(cache, QFile::ReadOwner));
    if (::geteuid() != 0) { // the super-user may write read-only files
        EXPECT_EQ(document->saveCache(cache), -1);
    }
    // Write permission is given back whatever the save returned, so the cache file does not stay
    // read-only after the test.
    QFile::setPermissions(cache, QFile::ReadOwner | QFile::WriteOwner);
    QFile again(cache);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

// The page list is a copy taken before the deletions, so its pointers still name the pages after
// the document has closed the gap. That is how the index of the last page can be followed from 2
// to 1 to 0.
TEST(ReportDocumentPages, OrderIndexAndDeletion)
{
    auto document = documentOf(2, true);
    auto other = documentOf(1, false);
    ReportPage *cover = document->coverPage();
    ASSERT_NE(cover, nullptr);
    const QList<ReportPage *> pages = document->reportPages();
    EXPECT_EQ(pages.first(), cover);
    EXPECT_EQ(document->pageIndex(pages.at(2)), 2);
    EXPECT_EQ(document->pageIndex(nullptr), -1);
    // A page that belongs to another document is answered like a null pointer, with -1.
    EXPECT_EQ(document->pageIndex(other->reportPages().first()), -1);
    // The page number leaves out the cover while the index includes it: the page at index 1 is
    // page number 1.
    EXPECT_EQ(pages.at(1)->pageNumber(), 1);
    // deletePage() takes the page out of the document but does not destroy it. The caller has to
    // delete it afterwards, and in this order, so that the document never holds a dangling
    // pointer.
    document->deletePage(pages.at(1));
    EXPECT_EQ(document->pageIndex(pages.at(2)), 1);
    delete pages.at(1);
    document->deletePage(cover);
    EXPECT_EQ(document->coverPage(), nullptr);
    EXPECT_EQ(document->pageIndex(pages.at(2)), 0);
    delete cover;

    // Margins reach every page and rescale its elements.
    ReportPageSetup setup;
    setup.horizonMargin = 50;
    setup.verticalMargin = 40;
    document->setPageSetup(setup);
    EXPECT_EQ(document->reportPages().first()->horizonMargin(), 50);
    EXPECT_EQ(document->reportPages().first()->verticalMargin(), 40);
}

// A document built by its constructor is neither new nor modified; an empty report is new but not
// modified. The two flags exclude each other here: setModified() ends the new state.
TEST(ReportDocumentFlags, EveryWayADocumentComesAbout)
{
    QivraReportDocument constructed;
    EXPECT_FALSE(constructed.isNewDocument());
    EXPECT_FALSE(constructed.isModified());

    // The templates have to be loaded before createEmptyReport(), as the first page comes from the
    // default content template.
    ReportPageTemplateManager::instance()->loadTemplates();
    std::unique_ptr<QivraReportDocument> empty(QivraReportDocument::createEmptyReport());
    EXPECT_TRUE(empty->isNewDocument());
    EXPECT_FALSE(empty->isModified());
    ASSERT_EQ(empty->reportPages().size(), 1);
    // From the default content template, with the edition's logo.
    EXPECT_FALSE(empty->reportPages().first()->imageElements(ReportIrImage).isEmpty());
    // Compares the two null states instead of asking for a logo, so the check holds whether or not
    // a default logo exists.
    EXPECT_EQ(empty->logoImage().isNull(), ReportBuilder::defaultLogoImage().isNull());
    empty->setModified();
    EXPECT_FALSE(empty->isNewDocument());
    EXPECT_TRUE(empty->isModified());
}

// Gives each test three pictures of 80 x 60 that are already opened in the image registry. paths
// and uids run in parallel: uids.at(i) belongs to paths.at(i), which lets a test pass uids in and
// check paths in the finished pages.
class ReportFromTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReportPageTemplateManager::instance()->loadTemplates();
        for (int i = 0; i < 3; ++i) {
            const QString path = folder.make(QStringLiteral("IRI_%1.jpg").arg(i + 1),
                                             {"--size", "80x60", "--object", "1:P1:40,30"});
            ASSERT_FALSE(path.isEmpty());
            paths.append(path);
            uids.append(ImageManagement::instance()->openImage(path)->getUid());
        }
    }
    void TearDown() override
    {
        // The template manager is a single instance shared by all tests in the process, so
        // templates left in it would be seen by the tests that follow.
        for (const QString &id : added)
            ReportPageTemplateManager::instance()->removeTemplate(id);
    }

    // A template with the given number of infrared image elements (and tables related to them).
    QString addTemplate(int irElements, int type = 0, int margin = 90)
    {
        ReportPage page;
        // Adds the elements in pairs, the image before its table, so that the table of pair i has
        // the element index 2i + 1. The pairs lie 200 apart: the first at y = 80, the second at y
        // = 280.
        for (int i = 0; i < irElements; ++i) {
            ReportElementBase *ir = page.createReportElement(ReportIrImage);
            ir->setGeometry(QRectF(100, 80 + 200 * i, 200, 150));
            ReportElementBase *table = page.createReportElement(ReportImageArguments);
            table->setGeometry(QRectF(320, 80 + 200 * i, 180, 150));
            // The link goes by element id, so the image element has to exist before the table can
            // refer to it.
            table->setRelatedKeyElementId(ir->elementId());
            ReportElementTable::updateTableLayout(static_cast<ReportElementTable *>(table));
        }
        // The page takes its margins from the document it is attached to, so a small holder
        // supplies them. Attaching must come before toPageTemplate(), or the template would not
        // carry the margin that was asked for.
        TestDocument setupHolder;
        setupHolder.setup.horizonMargin = margin;
        page.attachToDocument(&setupHolder);
        QivraReportPageTemplate *t = page.toPageTemplate();
        t->setTemplateId(ReportPageTemplateManager::newTemplateId());
        // Type 1 makes a cover template and type 0 one for content pages. The id is noted in added
        // so that TearDown() can take the template out again.
        t->setTemplateType(type);
        ReportPageTemplateManager::instance()->addTemplate(t);
        added.append(t->templateId());
        return t->templateId();
    }

    FixtureFolder folder;
    QStringList paths;
    QStringList uids;
    QStringList added;
};

// Three pictures meet two infrared elements per page. The first page takes pictures 1 and 2, the
// second takes picture 3, and its other element stays without a path; no third page is begun.
TEST_F(ReportFromTemplates, ImagesFillTheInfraredElementsInOrder)
{
    const QString two = addTemplate(2);
    std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(uids, two));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->isModified());
    EXPECT_FALSE(document->isNewDocument());
    ASSERT_EQ(document->reportPages().size(), 2);
    const QList<ReportElementImage *> first = document->reportPages().at(0)->imageElements(ReportIrImage);
    const QList<ReportElementImage *> second = document->reportPages().at(1)->imageElements(ReportIrImage);
    EXPECT_EQ(first.at(0)->imagePath(), paths.at(0));
    EXPECT_EQ(first.at(1)->imagePath(), paths.at(1));
    EXPECT_EQ(second.at(0)->imagePath(), paths.at(2));
    EXPECT_TRUE(second.at(1)->imagePath().isEmpty());
    EXPECT_FALSE(first.at(0)->image().isNull());
    // The related table shows the picture's facts as the writer stored them: 1.0 m, emissivity 0.95.
    auto *table = static_cast<ReportElementTable *>(document->reportPages().at(0)->elements().at(1));
    QMap<int, QString> values;
    // The values are collected by field number and not by row, so the check does not depend on the
    // order of the table's rows.
    for (int r = 0; r < table->rowCount(); ++r)
        values.insert(table->cellAt(r, 1)->field(), table->cellAt(r, 1)->text());
    EXPECT_EQ(values.value(7), QStringLiteral("1.0m"));
    EXPECT_EQ(values.value(8), QStringLiteral("0.95"));
}

// The quick report: the wizard reads the pictures' headers as they are chosen; making the
// report reads each frame once more and no header again, and leaves the headers read.
TEST_F(ReportFromTemplates, TheQuickReportReadsEachHeaderOnce)
{
    const QString two = addTemplate(2);
    ImageManagement *registry = ImageManagement::instance();
    // The headers are read before any counting starts, as the wizard would have done. Their cost
    // thus stays out of the numbers compared below.
    for (const QString &uid : qAsConst(uids))
        ASSERT_TRUE(registry->borrow(uid, ImageManagement::Header));
    // What reading one frame alone costs.
    int frameOpens = 0;
    {
        // A separate image object gives the yardstick, so the registry's entry for the same file
        // is not touched. The path is set before the counter is made; what is counted is the
        // opening of the picture.
        InfraredImage alone;
        ASSERT_TRUE(alone.setFilePath(paths.at(0)));
        FileOpens opens(paths.at(0));
        ASSERT_TRUE(opens.isValid());
        ASSERT_TRUE(alone.openPicture());
        frameOpens = opens.take();
        // A yardstick of 0 would let the comparison below pass without any file being read.
        ASSERT_GT(frameOpens, 0);
    }
    // The counters are created after the headers were read and before the report is made, so they
    // cover createReport() and nothing else. There is one for each picture, in the order of paths.
    std::vector<std::unique_ptr<FileOpens>> opens;
    for (const QString &path : qAsConst(paths)) {
        opens.push_back(std::make_unique<FileOpens>(path));
        ASSERT_TRUE(opens.back()->isValid());
    }
    std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(uids, two));
    ASSERT_NE(document, nullptr);
    for (int i = 0; i < paths.size(); ++i) {
        // Equality works in both directions: a second header read would raise the count, and a
        // frame that was not read would lower it.
        EXPECT_EQ(opens[size_t(i)]->take(), frameOpens) << paths.at(i).toStdString();
        // HeaderRead shows that the frames were given up again after use while the headers stayed.
        EXPECT_EQ(registry->getImageByUid(uids.at(i))->loadState(), InfraredImage::HeaderRead);
    }
}

// With no infrared element no picture is ever placed, so running out of pictures cannot end the
// report. The number of pages is bounded all the same: three uids give three pages.
TEST_F(ReportFromTemplates, ATemplateWithoutInfraredElementEnds)
{
    const QString none = addTemplate(0);
    std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(uids, none));
    ASSERT_NE(document, nullptr);
    // One page per picture at most.
    EXPECT_EQ(document->reportPages().size(), 3);
}

// The two templates have different margins to show which one counts. The cover's 40 wins over the
// content template's 90, in the document's setup as well as on the content page.
TEST_F(ReportFromTemplates, CoverSetupAndMissingInputs)
{
    const QString content = addTemplate(1, 0, 90);
    const QString cover = addTemplate(0, 1, 40);
    std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(uids.mid(0, 1), content, cover));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->coverPage(), nullptr);
    EXPECT_EQ(document->reportPages().size(), 2);
    EXPECT_EQ(document->pageSetup().horizonMargin, 40);
    EXPECT_EQ(document->reportPages().at(1)->horizonMargin(), 40);

    // An unknown content template, an unknown cover or a list without a single known uid gives
    // null instead of a partial report.
    EXPECT_EQ(QivraReportDocument::createReport(uids, QStringLiteral("no-such-template")), nullptr);
    EXPECT_EQ(QivraReportDocument::createReport(uids, content, QStringLiteral("no-such-cover")), nullptr);
    EXPECT_EQ(QivraReportDocument::createReport({QStringLiteral("no-such-uid")}, content), nullptr);
    // One known uid among unknown ones is enough. The unknown one is left out and takes up no
    // element, so the known picture lands in the first element of the single page.
    std::unique_ptr<QivraReportDocument> partly(
        QivraReportDocument::createReport({QStringLiteral("no-such-uid"), uids.at(2)}, content));
    ASSERT_NE(partly, nullptr);
    ASSERT_EQ(partly->reportPages().size(), 1);
    EXPECT_EQ(partly->reportPages().first()->imageElements(ReportIrImage).first()->imagePath(), paths.at(2));
}

} // namespace
