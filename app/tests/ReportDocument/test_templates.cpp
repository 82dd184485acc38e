// Page templates and their manager: the file pair a path names, the built-in
// templates beside the program with their numbered names, the defaults kept in
// the configuration across a restart, removal, and the ".qzm" exchange file
// byte by byte with every import result.

#include "reporttestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpagetemplatemanager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// A content page with one text element, as a template with the given id and name.
QivraReportPageTemplate *makeTemplate(const QString &id, const QString &name, int type = 0,
                                      const QString &text = QStringLiteral("Hello"))
{
    // The page is local and gone on return, so the template must carry its own copy of the
    // contents. The caller owns the result: tests either hold it in a unique_ptr or pass it to the
    // manager with addTemplate, never both.
    ReportPage page;
    auto *element = static_cast<ReportElementText *>(page.createReportElement(ReportText));
    element->setGeometry(QRectF(100, 100, 200, 40));
    element->setText(text);
    QivraReportPageTemplate *t = page.toPageTemplate();
    t->setTemplateId(id);
    t->setTemplateName(name);
    t->setTemplateType(type);
    // The 30 x 42 size is what the tests look for after a save and load or an export and import.
    QImage thumb(30, 42, QImage::Format_RGB32);
    thumb.fill(QColor(10, 120, 200));
    t->setThumbnail(QPixmap::fromImage(thumb));
    return t;
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The manager as the program has it after start-up; user templates left over are removed.
ReportPageTemplateManager *freshManager()
{
    // The manager is one shared instance, so templates and defaults set by one test are still
    // there in the next. Tests start from here, and those that leave templates, an empty manager
    // or imported files behind also end here.
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    QDir user(ReportPageTemplateManager::userTemplateDir());
    // entryList returns a finished list of names, so removing files inside the loop does not
    // disturb it. This has to come before loadTemplates, which would otherwise read the leftover
    // templates in again.
    for (const QString &name : user.entryList(QDir::Files))
        user.remove(name);
    // The stored content default and last used id survive loadTemplates, so they are emptied by
    // hand before it runs.
    ConfigInfo::instance()->setDefaultTemplate(QString());
    ConfigInfo::instance()->setDefaultCoverTemplate(QString());
    ConfigInfo::instance()->setLastUsedTemplate(QString());
    // Loading replaces the template objects; pointers taken from the manager before this call must
    // not be used after it.
    manager->loadTemplates();
    return manager;
}

TEST(ReportTemplates, APathNamesTheJsonAndThePicture)
{
    QTemporaryDir dir;
    // Both spellings name the same pair: "/b" gains the suffix, "/b.qzt" does not gain a second
    // one. The second pass saves over the files of the first, so it also covers overwriting.
    for (const char *given : {"/b", "/b.qzt"}) {
        std::unique_ptr<QivraReportPageTemplate> t(makeTemplate(ReportPageTemplateManager::newTemplateId(), "T"));
        ASSERT_TRUE(t->savePageTemplate(dir.path() + QLatin1String(given))) << given;
        EXPECT_EQ(t->jsonFilePath(), dir.path() + QStringLiteral("/b.qzt"));
        EXPECT_EQ(t->pngFilePath(), dir.path() + QStringLiteral("/b.png"));
        // The list is sorted by name and must match exactly, so a stray temporary file left by the
        // save would fail here too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"b.png", "b.qzt"}));
        const QJsonObject json = QJsonDocument::fromJson(readFile(dir.path() + QStringLiteral("/b.qzt"))).object();
        EXPECT_EQ(json.value("ObjectType").toString(), QStringLiteral("ReportPageTemplate"));
        EXPECT_EQ(json.value("template_version").toString(), QStringLiteral("V1.2"));
        EXPECT_EQ(json.value("application_version").toString(), CommonFunction::getFileVersion());
        EXPECT_EQ(json.value("template_contents").toObject().value("ObjectType").toString(),
                  QStringLiteral("ReportPage"));
        // Read back: the same page, removable, the thumbnail of the picture file.
        std::unique_ptr<QivraReportPageTemplate> back(QivraReportPageTemplate::loadPageTemplate(dir.path() + "/b"));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->isRemovable());
        EXPECT_EQ(back->templateId(), t->templateId());
        EXPECT_EQ(back->thumbnail().size(), QSize(30, 42));
        // createPage hands a new page to the caller, who has to delete it.
        std::unique_ptr<ReportPage> page(back->createPage());
        ASSERT_EQ(page->elements().size(), 1);
        EXPECT_EQ(static_cast<ReportElementText *>(page->elements().first())->text(), QStringLiteral("Hello"));
    }
    // Not a template: nothing.
    QFile other(dir.path() + QStringLiteral("/c.qzt"));
    // The file is valid JSON, but its type is the one a template has inside "template_contents",
    // not the one at its top level. The load has to look at the type, not just parse.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("{\"ObjectType\":\"ReportPage\"}");
    // Closing writes out the buffered bytes before the loader opens the file.
    other.close();
    EXPECT_EQ(QivraReportPageTemplate::loadPageTemplate(dir.path() + "/c"), nullptr);
    EXPECT_EQ(QivraReportPageTemplate::loadPageTemplate(dir.path() + "/missing"), nullptr);
}

TEST(ReportTemplates, AFailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    std::unique_ptr<QivraReportPageTemplate> t(makeTemplate(ReportPageTemplateManager::newTemplateId(), "Old"));
    ASSERT_TRUE(t->savePageTemplate(dir.path() + "/kept"));
    const QByteArray before = readFile(dir.path() + "/kept.qzt");
    // A folder where the file should be: refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.qzt")));
    // The directory already holds the name "taken.qzt", so the save can neither write nor replace
    // it and must report false without removing the directory.
    EXPECT_FALSE(t->savePageTemplate(dir.path() + "/taken"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/taken.qzt").isDir());
    // The folder no longer takes new files: the save fails and the old file stays whole.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // With a new name the JSON would differ, so equal bytes at the end prove that nothing was
    // written.
    t->setTemplateName(QStringLiteral("New"));
    // The result is only kept here and checked later: the write permission has to come back first,
    // whatever the outcome, or the temporary folder could not be cleaned up.
    const bool saved = t->savePageTemplate(dir.path() + "/kept");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Permission bits do not stop the super-user, for whom the save would succeed, so the last two
    // checks mean nothing there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into read-only folders";
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(dir.path() + "/kept.qzt"), before);
}

// The built-in cover's title, its names and the page made from it are in the program's
// language; loading again after a language change follows it.
TEST(ReportTemplates, BuiltInCoverTitleInTheProgramsLanguage)
{
    const struct
    {
        const char *language;
        const char *title;
        const char *name;
    } cases[] = {
        {"schinese", "红外检测报告", "封面页_1"},
        {"german", "Infrarot-Prüfbericht", nullptr},
        {"english", "Infrared Inspection Report", "Cover page_1"},
    };
    // English comes last on purpose of order: the translator is shared, and the next test expects
    // English names such as "Cover page_1" when it runs in the same process.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Translator::instance()->changeLanguage(QString::fromLatin1(c.language));
        ReportPageTemplateManager *manager = freshManager();
        ASSERT_EQ(manager->coverTemplates().size(), 1);
        // A null name means the case checks the title only; without this test the name would be
        // compared with an empty string.
        if (c.name) {
            EXPECT_EQ(manager->coverTemplates().first()->templateName(), QString::fromUtf8(c.name));
        }
        std::unique_ptr<ReportPage> cover(manager->coverTemplates().first()->createPage());
        QStringList titles;
        // The element type is checked before the cast, since only then is it known to be a text
        // element. Collecting all titles makes the comparison fail for a missing title as well as
        // for a second one.
        for (ReportElementBase *element : cover->elements())
            if (element->elementType() == ReportTitle)
                titles << static_cast<ReportElementText *>(element)->text();
        EXPECT_EQ(titles, QStringList{QString::fromUtf8(c.title)});
    }
}

TEST(ReportTemplates, BuiltInTemplatesAreNumberedByType)
{
    ReportPageTemplateManager *manager = freshManager();
    ASSERT_EQ(manager->coverTemplates().size(), 1);
    ASSERT_EQ(manager->contentTemplates().size(), 2);
    EXPECT_EQ(manager->coverTemplates().first()->templateName(), QStringLiteral("Cover page_1"));
    QStringList names;
    for (QivraReportPageTemplate *t : manager->contentTemplates()) {
        names.append(t->templateName());
        EXPECT_FALSE(t->isRemovable());
        // Every built-in content page holds an infrared image element.
        std::unique_ptr<ReportPage> page(t->createPage());
        EXPECT_FALSE(page->imageElements(ReportIrImage).isEmpty()) << t->templateId().toStdString();
        EXPECT_EQ(page->pageType(), 0);
    }
    // Sorting makes the check independent of the order in which the manager lists the two
    // templates.
    names.sort();
    EXPECT_EQ(names, QStringList({"Content page_1", "Content page_2"}));
    std::unique_ptr<ReportPage> cover(manager->coverTemplates().first()->createPage());
    EXPECT_EQ(cover->pageType(), ReportPage::FrontCover);

    // A user template joins the content list with its own name and can go again.
    QivraReportPageTemplate *mine = makeTemplate(ReportPageTemplateManager::newTemplateId(), "Mine");
    // The manager owns the template from here on, which is why it is not in a unique_ptr.
    manager->addTemplate(mine);
    ASSERT_TRUE(manager->saveTemplateFile(mine));
    // The id is copied now because mine is a dangling pointer after the reload; the template is
    // then found again by this id.
    const QString mineId = mine->templateId();
    manager->loadTemplates(); // deletes mine
    // Two built-in templates and the one read back from the user folder make three.
    ASSERT_EQ(manager->contentTemplates().size(), 3);
    QivraReportPageTemplate *loaded = manager->findTemplate(mineId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->templateName(), QStringLiteral("Mine"));
    EXPECT_TRUE(loaded->isRemovable());
    const QString json = loaded->jsonFilePath();
    EXPECT_TRUE(QFile::exists(json));
    manager->removeTemplate(loaded->templateId());
    EXPECT_FALSE(QFile::exists(json));
    EXPECT_EQ(manager->contentTemplates().size(), 2);
}

TEST(ReportTemplates, DefaultsAcrossARestart)
{
    ReportPageTemplateManager *manager = freshManager();
    // Type 1 puts the template among the covers, type 0 among the content pages.
    QivraReportPageTemplate *cover2 = makeTemplate(ReportPageTemplateManager::newTemplateId(), "Cover 2", 1);
    QivraReportPageTemplate *content3 = makeTemplate(ReportPageTemplateManager::newTemplateId(), "Content 3", 0);
    const QString coverId = cover2->templateId();
    const QString contentId = content3->templateId();
    manager->addTemplate(cover2);
    manager->addTemplate(content3);
    ASSERT_TRUE(manager->saveTemplateFile(cover2));
    ASSERT_TRUE(manager->saveTemplateFile(content3));
    // Ids are kept rather than pointers, because the reload further down replaces the objects
    // while the ids stay comparable.
    const QString firstCover = manager->coverTemplates().first()->templateId();
    const QString firstContent = manager->contentTemplates().first()->templateId();

    // Unknown last used id and no default: the first content template.
    EXPECT_EQ(manager->lastUsedTemplate()->templateId(), firstContent);
    manager->setLastUsedTemplate(QStringLiteral("no-such-id"));
    EXPECT_EQ(manager->lastUsedTemplate()->templateId(), firstContent);

    // One setter serves both kinds and picks the slot by the template's type, so the second call
    // must not displace the cover default set by the first.
    manager->setDefaultTemplate(coverId);
    manager->setDefaultTemplate(contentId);
    manager->setLastUsedTemplate(contentId);
    EXPECT_EQ(manager->defaultCoverTemplate()->templateId(), coverId);
    EXPECT_EQ(manager->defaultContentTemplate()->templateId(), contentId);
    // Stored in the configuration file.
    ConfigInfo reread;
    // A separate ConfigInfo object is asked instead of the shared instance, so the values have to
    // come from storage and not from that instance's memory.
    EXPECT_EQ(reread.getDefaultTemplate(), contentId);
    EXPECT_EQ(reread.getLastUsedTemplate(), contentId);

    // A restart: the cover default falls back to the first cover template, the content default stays.
    manager->loadTemplates();
    EXPECT_EQ(manager->defaultCoverTemplate()->templateId(), firstCover);
    EXPECT_EQ(manager->defaultContentTemplate()->templateId(), contentId);
    EXPECT_EQ(manager->lastUsedTemplate()->templateId(), contentId);

    // Removing the default content template empties the stored default.
    manager->removeTemplate(contentId);
    EXPECT_TRUE(ConfigInfo().getDefaultTemplate().isEmpty());
    EXPECT_EQ(manager->defaultContentTemplate()->templateId(), firstContent);
    // The removed template was also the last used one, so that id is now unknown and the lookup
    // falls back as it did for "no-such-id".
    EXPECT_EQ(manager->lastUsedTemplate()->templateId(), firstContent);

    // With no content template at all there is none to fall back to.
    manager->clear();
    EXPECT_EQ(manager->defaultContentTemplate(), nullptr);
    EXPECT_EQ(manager->lastUsedTemplate(), nullptr);
    EXPECT_EQ(manager->defaultCoverTemplate(), nullptr);
    // clear left the shared manager empty; this loads the built-in templates again for the tests
    // that follow.
    freshManager();
}

TEST(ReportTemplates, ExchangeFileBytesAndImport)
{
    ReportPageTemplateManager *manager = freshManager();
    QTemporaryDir dir;
    // A fixed id instead of a generated one lets the import checks below name the template and its
    // file outright.
    QivraReportPageTemplate *t = makeTemplate(QStringLiteral("0f4b8a9e-1c2d-4e5f-8a9b-0c1d2e3f4a5b"), "Shared");
    manager->addTemplate(t);
    const QString qzm = dir.path() + QStringLiteral("/shared.qzm");
    // The export results in order: -1 for an id the manager does not know, -2 for an empty path,
    // -3 for a file that cannot be created, here because its folder does not exist, and 0 for
    // success.
    EXPECT_EQ(manager->exportTemplate(QStringLiteral("unknown"), qzm), -1);
    EXPECT_EQ(manager->exportTemplate(t->templateId(), QString()), -2);
    EXPECT_EQ(manager->exportTemplate(t->templateId(), dir.path() + "/no/such/folder/x.qzm"), -3);
    ASSERT_EQ(manager->exportTemplate(t->templateId(), qzm), 0);

    const QByteArray bytes = readFile(qzm);
    // Eight leading bytes, four of JSON length and four of picture marker make 16; the check also
    // guards the fixed indexes used below.
    ASSERT_GT(bytes.size(), 16);
    EXPECT_EQ(bytes.left(8).toHex(' '), QByteArray("0d 90 e1 fe 00 00 00 00"));
    // QDataStream writes a byte array as a big-endian 32-bit length and then the data. Length
    // bytes 00 00 01 2c give n = 300: the JSON fills bytes 12 to 311 and the picture starts at
    // 312. The quint8 casts matter because char may be signed, and a byte of 0x80 or more would
    // then spread its sign over the higher bits.
    const quint32 n = (quint8(bytes[8]) << 24) | (quint8(bytes[9]) << 16) | (quint8(bytes[10]) << 8) | quint8(bytes[11]);
    const QByteArray json = bytes.mid(12, int(n));
    EXPECT_EQ(json, t->toJson());
    EXPECT_TRUE(json.contains("\n    \"ObjectType\": \"ReportPageTemplate\""));
    // The thumbnail: a 1 and then a PNG file.
    const QByteArray picture = bytes.mid(12 + int(n));
    EXPECT_EQ(picture.left(4).toHex(), QByteArray("00000001"));
    EXPECT_EQ(picture.mid(4, 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    std::fprintf(stderr, "qzm header:\n");
    // At most three rows of 16 bytes are printed, at offsets 0, 16 and 32.
    for (int row = 0; row < 48 && row < bytes.size(); row += 16)
        std::fprintf(stderr, "%08x  %s\n", row, bytes.mid(row, 16).toHex(' ').constData());
    QFile dump(artefactPath(QStringLiteral("template_header.qzm")));
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
    dump.write(bytes);
    dump.close();

    // Import: the id is known already, so nothing new, and 0 both times.
    const int before = manager->contentTemplates().size();
    EXPECT_EQ(manager->importTemplate(qzm), 0);
    EXPECT_EQ(manager->importTemplate(qzm), 0);
    EXPECT_EQ(manager->contentTemplates().size(), before);
    // Into a manager without it: added once and saved as "<id>.qzt" in the user folder.
    manager->removeTemplate(t->templateId());
    EXPECT_EQ(manager->importTemplate(qzm), 0);
    EXPECT_EQ(manager->importTemplate(qzm), 0);
    EXPECT_EQ(manager->contentTemplates().size(), before);
    QivraReportPageTemplate *imported = manager->findTemplate(QStringLiteral("0f4b8a9e-1c2d-4e5f-8a9b-0c1d2e3f4a5b"));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->templateName(), QStringLiteral("Shared"));
    EXPECT_EQ(imported->thumbnail().size(), QSize(30, 42));
    EXPECT_TRUE(QFile::exists(ReportPageTemplateManager::userTemplateDir()
                              + QStringLiteral("/0f4b8a9e-1c2d-4e5f-8a9b-0c1d2e3f4a5b.qzt")));

    // Failures.
    EXPECT_EQ(manager->importTemplate(QString()), -1);
    EXPECT_EQ(manager->importTemplate(dir.path() + "/missing.qzm"), -2);
    // The copy shares its data with bytes until the write below detaches it, so the original stays
    // intact for the other cases.
    QByteArray wrongMagic = bytes;
    wrongMagic[4] = 1;
    QByteArray noTemplate = bytes.left(8);
    {
        // Append mode keeps the eight leading bytes and writes behind them. The result is well
        // formed up to the JSON, whose object type is wrong, so the import gets past the header
        // and fails on the template.
        QDataStream stream(&noTemplate, QIODevice::Append);
        stream << QByteArray("{\"ObjectType\":\"ReportPage\"}") << QPixmap();
    }
    // Header trouble gives -3: one changed byte, or 5 bytes where 8 are needed. Trouble after it
    // gives -4: "cut.qzm" has 14 bytes, which is the header, the JSON length and just two bytes of
    // the JSON.
    const struct
    {
        const char *name;
        QByteArray bytes;
        int result;
    } bad[] = {{"magic.qzm", wrongMagic, -3}, {"short.qzm", bytes.left(5), -3}, {"page.qzm", noTemplate, -4},
               {"cut.qzm", bytes.left(14), -4}};
    for (const auto &b : bad) {
        QFile file(dir.path() + QLatin1Char('/') + QLatin1String(b.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b.bytes);
        file.close();
        EXPECT_EQ(manager->importTemplate(file.fileName()), b.result) << b.name;
    }
    freshManager();
}

TEST(ReportTemplates, AnImportedIdNeverNamesAFileOutsideTheUserFolder)
{
    ReportPageTemplateManager *manager = freshManager();
    QTemporaryDir dir;
    // The ids would climb out of the folder, carry braces, be empty, or point into a subfolder if
    // they were used as file names unchanged.
    for (const char *id : {"../../escaped", "{0f4b8a9e-1c2d-4e5f-8a9b-0c1d2e3f4a5b}", "", "a/b"}) {
        QivraReportPageTemplate *t = makeTemplate(QLatin1String(id), "Odd");
        manager->addTemplate(t);
        const QString qzm = dir.path() + QStringLiteral("/odd.qzm");
        // Exporting accepts such an id, even the empty one, because the target path is given
        // separately and the id only serves to find the template.
        ASSERT_EQ(manager->exportTemplate(QLatin1String(id), qzm), 0) << id;
        // The template has to go before the import; a known id would return 0 as well but add
        // nothing, and the count below would not rise.
        manager->removeTemplate(QLatin1String(id));
        const int before = manager->contentTemplates().size();
        ASSERT_EQ(manager->importTemplate(qzm), 0);
        ASSERT_EQ(manager->contentTemplates().size(), before + 1);
        // The imported template is expected at the end of the list, and the count check above
        // ensures that the list is not empty.
        const QString newId = manager->contentTemplates().last()->templateId();
        EXPECT_TRUE(ReportPageTemplateManager::isTemplateId(newId)) << newId.toStdString();
        EXPECT_TRUE(QFile::exists(ReportPageTemplateManager::userTemplateDir() + QLatin1Char('/') + newId + ".qzt"));
    }
    // This is the path the first id would have produced had it been joined to the user folder as
    // it stood.
    EXPECT_FALSE(QFile::exists(ReportPageTemplateManager::userTemplateDir() + "/../../escaped.qzt"));
    // Nor does saving a template whose id was read from a file.
    std::unique_ptr<QivraReportPageTemplate> odd(makeTemplate(QStringLiteral("../../saved"), "Odd"));
    // The template was never added to the manager, so the unique_ptr keeps ownership and the
    // manager only looks at it.
    EXPECT_FALSE(manager->saveTemplateFile(odd.get()));
    EXPECT_FALSE(QFile::exists(ReportPageTemplateManager::userTemplateDir() + "/../../saved.qzt"));
    // An empty id is refused too; it would leave a file named by its suffix alone.
    odd->setTemplateId(QString());
    EXPECT_FALSE(manager->saveTemplateFile(odd.get()));
    EXPECT_FALSE(manager->saveTemplateFile(nullptr));
    // Each round of the loop saved one template in the user folder; they are removed here so that
    // later counts see only the built-in ones.
    freshManager();
}

} // namespace
