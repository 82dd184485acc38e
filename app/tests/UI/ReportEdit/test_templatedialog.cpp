// The template dialog in both modes: adding the current page as a cover or
// content template (with the checks on its infrared pictures), numbering of
// new names, renaming in place, deleting only user templates after a
// question, the default per kind, export and import of ".qzm" files with
// their failure messages, and the page count rule of the select mode.

#include "documenttestsupport.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reporttemplatemanagedialog.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog whose file dialogs answer from two fields.
class ScriptedTemplateDialog : public ReportTemplateManageDialog
{
public:
    // Path the next export is to use. A test sets it before clicking the export button, and it
    // stays in force until it is set again.
    QString exportAnswer;
    QString importAnswer;
    // Keeps the file name the dialog offered in its last export, so a test can check the
    // suggestion apart from the path it answers with.
    QString proposed;

protected:
    QString askExportPath(const QString &proposedName) override
    {
        proposed = proposedName;
        return exportAnswer;
    }
    QString askImportPath() override { return importAnswer; }
};

// The picture file is made once for the suite, everything else anew for each test. The template
// manager is a single shared instance, so whatever a test adds there outlives its dialog; hence
// SetUp notes the starting counts and TearDown removes the user templates.
class TemplateDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120"}, dir->filePath(QStringLiteral("IRI_0001.jpg"))));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    // The order matters: language, templates, documents widget, a document with one picture, and
    // last the dialog, which needs the current page of that document.
    void SetUp() override
    {
        // Set before the templates are loaded, because their text follows the program's language.
        // Some tests also compare warnings with literal English sentences.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        ASSERT_TRUE(loadPageTemplates());
        manager = ReportPageTemplateManager::instance();
        // Starting counts, taken before a test adds anything. The tests expect these numbers plus
        // their own additions, so the number of shipped templates may change without breaking
        // them.
        builtInContents = manager->contentTemplates().size();
        builtInCovers = manager->coverTemplates().size();
        documents.reset(new ScriptedDocumentsWidget);
        documents->resize(1300, 900);
        documents->show();
        ASSERT_TRUE(waitUntil([this] { return documents->documentWidgets().size() == 1; }));
        // The picture is opened through the image manager first, since a new document is given
        // picture uids and not paths. The page made from the default content template then holds
        // an infrared picture, which the cover check and addContent() both depend on.
        const QString uid =
            ImageManagement::instance()->openImage(dir->filePath(QStringLiteral("IRI_0001.jpg")))->getUid();
        documents->createNewReportDocument({uid}, manager->defaultContentTemplate()->templateId(), QString());
        ASSERT_NE(documents->currentPageWidget(), nullptr);
        dialog.reset(new ScriptedTemplateDialog);
        dialog->setCurrentPageWidget(documents->currentPageWidget());
    }
    void TearDown() override
    {
        // The dialog goes first because it was handed a page widget that belongs to the documents
        // widget.
        dialog.reset();
        documents.reset();
        // The user templates of a test go with it.
        QStringList own;
        // Ids are collected before anything is removed, so that removeTemplate() does not change
        // the manager's templates while they are being walked. Built-in templates are not
        // removable and stay for the next test.
        for (const auto &list : {manager->coverTemplates(), manager->contentTemplates()})
            for (QivraReportPageTemplate *t : list)
                if (t->isRemovable())
                    own.append(t->templateId());
        for (const QString &id : own)
            manager->removeTemplate(id);
        QivraReportDocument::releaseWordApplication();
        // Objects released with deleteLater() wait for an event loop to delete them, and none runs
        // between tests. Sending the deferred deletions by hand keeps leftovers out of the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(dialog.get(), name); }
    void showDialog()
    {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Adds the current page as a content template and leaves the name editing.
    QivraReportPageTemplate *addContent()
    {
        // Relies on the dialog selecting the tile it has just added. If the page is refused and no
        // tile is selected, the result is null, so callers assert on it before use.
        QTest::mouseClick(button("btn_add_content_template"), Qt::LeftButton);
        ReportTemplatePageItem *item = dialog->selectedItem();
        if (!item)
            return nullptr;
        // Stands in for the user leaving the name field: the signal is emitted directly, so the
        // generated name is kept and the field goes back to read-only.
        emit item->nameEdit()->editingFinished();
        return manager->findTemplate(item->templateId());
    }
    // Looks the tile up afresh at each call, covers first, then contents; null means no tile has
    // this id. Setting a default rebuilds the rows, so a tile pointer should not be kept across
    // such a step.
    ReportTemplatePageItem *itemOf(const QString &id) const
    {
        for (const auto &list : {dialog->coverItems(), dialog->contentItems()})
            for (ReportTemplatePageItem *item : list)
                if (item->templateId() == id)
                    return item;
        return nullptr;
    }
    // The id must have a tile in the dialog, as the result of itemOf() is clicked without a check.
    // The click lands 20 pixels in from the tile's top left corner.
    void select(const QString &id) { QTest::mouseClick(itemOf(id), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20)); }
    // Reads the template back from the user folder instead of asking the manager, which shows that
    // a change reached the disk. A file that cannot be opened gives an empty object, so a
    // comparison with a real name fails.
    static QJsonObject fileJson(const QivraReportPageTemplate *t)
    {
        QFile f(ReportPageTemplateManager::userTemplateDir() + QLatin1Char('/') + t->templateId()
                + QStringLiteral(".qzt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    static QTemporaryDir *dir;
    // Borrowed from the singleton in SetUp and not deleted here.
    ReportPageTemplateManager *manager = nullptr;
    int builtInContents = 0;
    int builtInCovers = 0;
    std::unique_ptr<ScriptedDocumentsWidget> documents;
    // Declared after the documents widget, so it is also destroyed before it if TearDown has not
    // already reset both.
    std::unique_ptr<ScriptedTemplateDialog> dialog;
};
QTemporaryDir *TemplateDialog::dir = nullptr;

// A built-in template's tile shows its page drawn in the program's language (table titles and
// labels from the catalogue), not the picture stored with it; another language, another picture.
TEST_F(TemplateDialog, BuiltInTilesAreDrawnInTheProgramsLanguage)
{
    // Builds a tile on its own, without a dialog, and returns the picture it shows. Each call
    // fetches the first content template again, because the templates are reloaded between calls.
    auto tilePicture = [this] {
        const QivraReportPageTemplate *builtIn = manager->contentTemplates().first();
        EXPECT_FALSE(builtIn->isRemovable());
        ReportTemplatePageItem item;
        item.setTemplateId(builtIn->templateId());
        const QPixmap shown = child<QLabel>(&item, "label_image")->pixmap(Qt::ReturnByValue);
        // QImage treats pictures of different size or format as unequal. The stored picture is
        // therefore scaled to 150 x 190 and both are converted to ARGB32 before they are compared.
        const QImage stored = builtIn->thumbnail()
                                  .scaled(QSize(150, 190), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(shown.isNull());
        const QImage picture = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(picture, stored) << "the stored picture, not the page";
        return picture;
    };
    const QImage english = tilePicture();
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // The templates are loaded again after the language change and before the next tile is made,
    // the same order as in SetUp.
    ASSERT_TRUE(loadPageTemplates());
    const QImage chinese = tilePicture();
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    ASSERT_TRUE(loadPageTemplates());
    EXPECT_NE(chinese, english);
    // Back in English the picture must match the first one pixel for pixel. This shows that the
    // difference seen above comes from the language and not from drawing that varies between runs.
    EXPECT_EQ(tilePicture(), english);
}

TEST_F(TemplateDialog, ManageModeAddsThePageWithNumberedNamesAndChecksItsPictures)
{
    showDialog();
    EXPECT_EQ(child<QLabel>(dialog.get(), "lbTitleTemplateManage")->text(), Translator::getText("REPORT_TEMPLATE_MANAGE"));
    EXPECT_EQ(dialog->contentItems().size(), builtInContents);
    EXPECT_EQ(dialog->coverItems().size(), builtInCovers);
    // These three act on a selected tile, and nothing is selected yet.
    for (const char *name : {"btn_template_default", "btn_template_delete", "btn_template_export"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(child(dialog.get(), "lineEdit_add_page_quantity")->isVisible());
    // Built-in templates are never renamed.
    for (ReportTemplatePageItem *item : dialog->contentItems())
        EXPECT_TRUE(child(item, "btn_edit_template_name")->isHidden());

    // A page with an infrared picture is no cover.
    {
        // The script must exist before the click, since it answers the box that opens during the
        // click. It presses the named button and records each box as class name, a bar and the
        // text. The inner block ends the script before the next step.
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_add_cover_template"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(),
                  QStringLiteral("CustomWarningBox|%1").arg(QStringLiteral("The current page contains infrared images, not cover page!")));
    }
    EXPECT_EQ(dialog->coverItems().size(), builtInCovers);

    QivraReportPageTemplate *first = addContent();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isRemovable());
    EXPECT_EQ(first->templateType(), int(QivraReportPageTemplate::ContentTemplate));
    const QString prefix = Translator::getText("REPORT_TEMPLATE_CONTENT_PAGE") + QLatin1Char('_');
    ASSERT_TRUE(first->templateName().startsWith(prefix));
    // The number is what follows the prefix: a name ending in "_7" gives 7. Text that is no number
    // gives 0, which fails the comparison below.
    const int n = first->templateName().mid(prefix.size()).toInt();
    // The built-in ones hold the first numbers; each new one takes the next.
    EXPECT_GT(n, builtInContents);
    EXPECT_EQ(dialog->contentItems().size(), builtInContents + 1);
    EXPECT_EQ(fileJson(first).value(QStringLiteral("template_name")).toString(), first->templateName());
    EXPECT_FALSE(first->thumbnail().isNull());
    // The counter does not go back when a template is deleted.
    manager->removeTemplate(first->templateId());
    QivraReportPageTemplate *second = addContent();
    ASSERT_NE(second, nullptr);
    // With n = 7 the first template was number 7 and is gone, yet this one must be 8. A number
    // worked out from the count of existing templates would give 7 again.
    EXPECT_EQ(second->templateName(), prefix + QString::number(n + 1));

    // A page without infrared pictures is no content page, but a cover.
    ReportPage plain;
    // Declared after the page it shows, so it is destroyed before that page.
    ReportPageWidget plainWidget;
    plainWidget.setReportPage(&plain);
    plainWidget.resize(600, 800);
    ReportPageWidget *empty = &plainWidget;
    // Both checks below depend on this: the same page must be refused as content and accepted as a
    // cover.
    ASSERT_TRUE(empty->reportPage()->imageElements(ReportIrImage).isEmpty());
    dialog->setCurrentPageWidget(empty);
    {
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_add_content_template"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(),
                  QStringLiteral("CustomWarningBox|%1").arg(QStringLiteral("The current page does not contain infrared images, can not do content page!")));
    }
    QTest::mouseClick(button("btn_add_cover_template"), Qt::LeftButton);
    EXPECT_EQ(dialog->coverItems().size(), builtInCovers + 1);
    ASSERT_NE(dialog->selectedItem(), nullptr);
    EXPECT_EQ(manager->findTemplate(dialog->selectedItem()->templateId())->templateType(),
              int(QivraReportPageTemplate::CoverTemplate));
    EXPECT_TRUE(dialog->grab().save(artefactPath(QStringLiteral("template_dialog_manage.png"))));

    // Return does not close the dialog; the close button does.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(button("btn_template_close"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
}

TEST_F(TemplateDialog, RenamingInPlaceWritesTheFileAndAnEmptyNameRestoresTheOld)
{
    showDialog();
    QivraReportPageTemplate *t = addContent();
    ASSERT_NE(t, nullptr);
    // The generated name, kept to show at the end that the restored name is the last one saved and
    // not this first one.
    const QString old = t->templateName();
    ReportTemplatePageItem *item = itemOf(t->templateId());
    ASSERT_NE(item, nullptr);
    QLineEdit *name = item->nameEdit();
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(child(item, "btn_edit_template_name")->isHidden()) << "user templates are renamed";
    QTest::mouseClick(child<QPushButton>(item, "btn_edit_template_name"), Qt::LeftButton);
    EXPECT_FALSE(name->isReadOnly());
    // Emptied first, because keyClicks() types into the text already there and the old name would
    // use up part of the 16 characters.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("SubstationEastWingA"));
    // 19 characters are typed; the last three, "ngA", are refused.
    EXPECT_EQ(name->text(), QStringLiteral("SubstationEastWi")) << "16 characters at most";
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(t->templateName(), QStringLiteral("SubstationEastWi"));
    EXPECT_EQ(fileJson(t).value(QStringLiteral("template_name")).toString(), QStringLiteral("SubstationEastWi"));

    // Cleared and left: the name comes back and the file stays as it was.
    QTest::mouseClick(child<QPushButton>(item, "btn_edit_template_name"), Qt::LeftButton);
    name->clear();
    QTest::keyClick(name, Qt::Key_Return);
    // The field takes its text back from the template, which by now carries the renamed name.
    EXPECT_EQ(name->text(), QStringLiteral("SubstationEastWi"));
    EXPECT_EQ(t->templateName(), QStringLiteral("SubstationEastWi"));
    EXPECT_NE(old, t->templateName());
}

TEST_F(TemplateDialog, OnlyUserTemplatesAreDeletedAndOnlyAfterTheQuestion)
{
    showDialog();
    QivraReportPageTemplate *own = addContent();
    ASSERT_NE(own, nullptr);
    const QString ownId = own->templateId();
    const QString builtInId = manager->contentTemplates().first()->templateId();
    // Id and path are copied as strings, because the template object must not be used once the
    // deletion is confirmed.
    const QString path = ReportPageTemplateManager::userTemplateDir() + QLatin1Char('/') + ownId + QStringLiteral(".qzt");
    ASSERT_TRUE(QFile::exists(path));

    select(builtInId);
    // The button is enabled for built-in templates too. The refusal comes as a message after the
    // click, not as a disabled button.
    EXPECT_TRUE(button("btn_template_delete")->isEnabled());
    {
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_template_delete"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(),
                  QStringLiteral("CustomWarningBox|%1").arg(QStringLiteral("Default template page cannot be deleted!")));
    }
    EXPECT_NE(manager->findTemplate(builtInId), nullptr);

    struct Case
    {
        // Object name of the button the script presses in the question box.
        const char *answer;
        bool removed;
    };
    // Cancel has to come first, as a confirmed deletion leaves nothing to ask about. After Cancel
    // the template, its file and its tile are all still there; after Confirm all three are gone.
    for (const Case &c : {Case {"btnCTBCancel", false}, Case {"btnCTBConfirm", true}}) {
        SCOPED_TRACE(c.answer);
        select(ownId);
        BoxScript boxes({QString::fromLatin1(c.answer)});
        QTest::mouseClick(button("btn_template_delete"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(), QStringLiteral("CustomTipsBox|%1")
                                          .arg(Translator::getText("REPORT_TEMPLATE_DELETE_QUESTION")));
        // Three places have to agree: the manager, the file on disk and the tiles of the dialog.
        EXPECT_EQ(manager->findTemplate(ownId) == nullptr, c.removed);
        EXPECT_EQ(QFile::exists(path), !c.removed);
        EXPECT_EQ(itemOf(ownId) == nullptr, c.removed);
    }
    EXPECT_EQ(dialog->selectedItem(), nullptr);
}

TEST_F(TemplateDialog, TheDefaultIsSetPerKindAndFallsBackWhenDeleted)
{
    showDialog();
    QivraReportPageTemplate *own = addContent();
    ASSERT_NE(own, nullptr);
    const QString ownId = own->templateId();
    const QString coverId = manager->coverTemplates().last()->templateId();
    // Walks over ids and not tiles: the first click on the default button rebuilds the rows, so
    // the second tile has to be looked up after it.
    for (const QString &id : {ownId, coverId}) {
        select(id);
        QTest::mouseClick(button("btn_template_default"), Qt::LeftButton);
    }
    EXPECT_EQ(manager->defaultContentTemplate()->templateId(), ownId);
    EXPECT_EQ(manager->defaultCoverTemplate()->templateId(), coverId);
    EXPECT_EQ(dialog->selectedItem(), nullptr) << "the rows were rebuilt";
    for (const auto &list : {dialog->coverItems(), dialog->contentItems()})
        for (ReportTemplatePageItem *item : list) {
            // One tile in each list carries the mark, because covers and contents have separate
            // defaults.
            const bool marked = item->templateId() == ownId || item->templateId() == coverId;
            // isHidden() tells whether the label itself was hidden, whatever the state of its
            // parents, so tiles outside the visible part of the list are judged correctly.
            EXPECT_EQ(!child(item, "label_default_template")->isHidden(), marked);
        }
    EXPECT_EQ(child<QLabel>(itemOf(ownId), "label_default_template")->text(),
              QStringLiteral("(%1)").arg(Translator::getText("REPORT_TEMPLATE_DEFAULT")));

    // Deleting the default content template moves the mark to the first one.
    select(ownId);
    BoxScript boxes({"btnCTBConfirm"});
    QTest::mouseClick(button("btn_template_delete"), Qt::LeftButton);
    ASSERT_FALSE(dialog->contentItems().isEmpty());
    // The tiles are read again here, after the deletion, so the first one is a template that still
    // exists.
    EXPECT_FALSE(child(dialog->contentItems().first(), "label_default_template")->isHidden());
}

TEST_F(TemplateDialog, ExportAndImportMakeARoundTripAndSayWhatWentWrong)
{
    showDialog();
    QivraReportPageTemplate *own = addContent();
    ASSERT_NE(own, nullptr);
    const QString ownId = own->templateId();
    const QString name = own->templateName();
    QTemporaryDir out;
    const QString qzm = out.filePath(QStringLiteral("exchange.qzm"));
    select(ownId);
    dialog->exportAnswer = qzm;
    QTest::mouseClick(button("btn_template_export"), Qt::LeftButton);
    EXPECT_EQ(dialog->proposed, name + QStringLiteral(".qzm"));
    QFile file(qzm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Makes sure the file is long enough for the look at its first eight bytes and for the change
    // to its fifth byte further down.
    ASSERT_GT(bytes.size(), 12);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0D90E1FE00000000"));

    // The template gone, the file brings it back under its id and name.
    manager->removeTemplate(ownId);
    dialog->importAnswer = qzm;
    {
        // No box is expected, but the script is there all the same: an unwanted warning is
        // answered and its text shown in the failure, instead of waiting for a user.
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_template_import"), Qt::LeftButton);
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(QLatin1Char('/')).toStdString();
    }
    QivraReportPageTemplate *back = manager->findTemplate(ownId);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->templateName(), name);
    EXPECT_NE(itemOf(ownId), nullptr);
    // Counted after the successful import, as the baseline for the two imports below that must add
    // nothing.
    const int contents = manager->contentTemplates().size();

    // The same file again: nothing is added, and the user is told so.
    {
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_template_import"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(),
                  QStringLiteral("CustomWarningBox|%1").arg(Translator::getText("REPORT_TEMPLATE_IMPORT_EXISTS")));
    }
    EXPECT_EQ(manager->contentTemplates().size(), contents);

    // A file whose magic number has 01 in its fifth byte is no exchange file.
    QByteArray broken = bytes;
    // Index 4 is the fifth byte, 00 in the exported file as checked above. Nothing else differs
    // from the file that was just imported, so the refusal can only come from this byte.
    broken[4] = 0x01;
    const QString bad = out.filePath(QStringLiteral("broken.qzm"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write(broken);
    // Closed before the import, so that the bytes are written out when the dialog reads the file.
    badFile.close();
    dialog->importAnswer = bad;
    {
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(button("btn_template_import"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first(),
                  QStringLiteral("CustomWarningBox|%1").arg(Translator::getText("REPORT_TEMPLATE_IMPORT_WARNING")));
    }
    EXPECT_EQ(manager->contentTemplates().size(), contents);

    // Export into a folder that does not exist fails with its message.
    select(ownId);
    // Opening a file for writing does not create missing folders, so this path cannot be written.
    dialog->exportAnswer = out.filePath(QStringLiteral("no/such/folder/x.qzm"));
    BoxScript boxes({"btnCWBConfirm"});
    QTest::mouseClick(button("btn_template_export"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first(),
              QStringLiteral("CustomWarningBox|%1").arg(Translator::getText("REPORT_TEMPLATE_EXPORT_WARNING")));
}

TEST_F(TemplateDialog, SelectModeNeedsATileAndAPageCountFromOneToAThousand)
{
    // The mode is set before the dialog is shown; without this call it opens in manage mode, as
    // the other tests use it.
    dialog->setMode(ReportTemplateManageDialog::SelectMode);
    showDialog();
    EXPECT_EQ(child<QLabel>(dialog.get(), "lbTitleTemplateManage")->text(), Translator::getText("REPORT_TEMPLATE_SELECT"));
    for (const char *hidden : {"btn_template_default", "btn_template_delete", "btn_template_import",
                               "btn_template_export", "widget_add_cover_template", "widget_add_content_template"})
        EXPECT_FALSE(child(dialog.get(), hidden)->isVisible()) << hidden;
    auto *quantity = child<QLineEdit>(dialog.get(), "lineEdit_add_page_quantity");
    EXPECT_TRUE(quantity->isVisible());
    EXPECT_EQ(quantity->text(), QStringLiteral("20"));
    QPushButton *confirm = button("btn_template_confirm");
    // The preset count of 20 is valid, so only the missing tile keeps the button disabled. The
    // cases below hold the tile fixed and vary the count.
    EXPECT_FALSE(confirm->isEnabled()) << "no tile selected";
    const QString id = manager->contentTemplates().first()->templateId();
    select(id);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(dialog->selectedTemplateId(), id);

    struct Case
    {
        const char *typed;
        // What the field holds after typing, which differs from the typed keys where a digit is
        // refused.
        const char *text;
        bool enabled;
    };
    // The limit works while typing: for "1001" the field accepts 1, 10 and 100, then refuses the
    // last digit because 1001 is above 1000, leaving a valid 100. "5000" stops at 500 in the same
    // way. A 0 can be typed but not confirmed, and neither can an empty field.
    for (const Case &c : {Case {"", "", false}, Case {"0", "0", false}, Case {"1", "1", true},
                          Case {"1000", "1000", true}, Case {"1001", "100", true}, Case {"5000", "500", true}}) {
        SCOPED_TRACE(c.typed);
        quantity->clear();
        QTest::keyClicks(quantity, QString::fromLatin1(c.typed));
        EXPECT_EQ(quantity->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(confirm->isEnabled(), c.enabled);
        // An empty field counts as 0, which is also what toInt() gives for the empty expected
        // text.
        EXPECT_EQ(dialog->addPageQuantity(), QString::fromLatin1(c.text).toInt());
    }
    // No tile offers renaming in select mode.
    for (ReportTemplatePageItem *item : dialog->contentItems())
        EXPECT_TRUE(child(item, "btn_edit_template_name")->isHidden());
    EXPECT_TRUE(dialog->grab().save(artefactPath(QStringLiteral("template_dialog_select.png"))));
    // Enter must not accept the dialog, although the confirm button is enabled at this point.
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
    // Works because the last case left 500 in the field and the tile is still selected.
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}

} // namespace
