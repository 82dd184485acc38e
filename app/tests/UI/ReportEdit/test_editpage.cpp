// The report editing page: the insert buttons' tool tips and hotkeys from the
// shortcut settings, switched off and on; one insert button checked at a
// time; reports asked for by other pages, one per image, through a queued
// connection; the message when there is no content template; the side panels;
// adding pages from a chosen template; the close question.

#include "documenttestsupport.h"
#include "editionscope.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tableshortcutssetting.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/mydragfilewidget.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/ReportEdit/reportattributeswidget.h"
#include "UI/ReportEdit/reporteditpage.h"
#include "UI/ReportEdit/reportfilemanager.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reporttemplatemanagedialog.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A page whose template dialogs are answered by a function instead of the user.
class ScriptedEditPage : public ReportEditPage
{
public:
    // The page gets its documents widget from outside, so a test can keep the pointer and look at
    // the reports or emit their signals while the page uses the same object.
    explicit ScriptedEditPage(ScriptedDocumentsWidget *documents) : ReportEditPage(nullptr, documents) {}
    // Gets the shown dialog and returns the result code the page will see. Left unset, a dialog
    // counts as cancelled.
    std::function<int(ReportTemplateManageDialog *)> answer;

protected:
    // Takes the place of a modal run: the dialog is only shown and hidden around the answer, so no
    // nested event loop waits for a user and the result is back before the caller goes on.
    int runTemplateDialog(ReportTemplateManageDialog *dialog) override
    {
        dialog->show(); // rows are built when the dialog shows
        const int result = answer ? answer(dialog) : QDialog::Rejected;
        dialog->hide();
        return result;
    }
};

// One row of the hotkey table. The strings are plain literals that are turned into QString where
// they are compared.
struct Hotkey
{
    const char *button;
    const char *setting;
    // Null where no English text is compared; the tests then check only that the tip ends in the
    // keys.
    const char *english;
    const char *keys;
};
// The seven insert buttons with a hotkey: English tool tip and default key.
const Hotkey kHotkeys[] = {
    {"btnInsertImage", "shortcut_report_edit_insert_pic", "Insert picture", "Ctrl+I"},
    {"btnInsertText", "shortcut_report_edit_insert_text", "Insert text", "Ctrl+T"},
    {"btnInsertTable", "shortcut_report_edit_insert_excel", "Insert table", "Ctrl+F"},
    {"btnInsertArrow", "shortcut_report_edit_insert_arrow", "Insert arrow", "Ctrl+U"},
    {"btnHistogram", "shortcut_report_edit_insert_histogram", nullptr, "Ctrl+H"},
    {"btnDiagram", "shortcut_report_edit_insert_graph", nullptr, "Ctrl+J"},
    {"btnObjectData", "shortcut_report_edit_insert_analyzeobj", nullptr, "Ctrl+K"},
};

// The pictures are made once and shared by the tests, while each test gets its own page and
// documents widget. Managers reached through instance() outlive a test, so a test that changes one
// puts it back.
class EditPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // Writes IRI_0001.jpg to IRI_0003.jpg with --hot values 60, 70 and 80, so the three files
        // differ. For i = 1 the value is 50 + 10 = 60.
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120", "--hot", QString::number(50 + i * 10)},
                                            file(QStringLiteral("IRI_000%1.jpg").arg(i))));
    }
    static void TearDownTestSuite()
    {
        // Deleting the temporary directory object also removes the folder with the pictures, so
        // this waits until the last test is over.
        delete dir;
        dir = nullptr;
    }
    static QString file(const QString &name) { return dir->filePath(name); }
    // Each report, in order, shows its picture on its first content page.
    static void expectOneReportPerPicture(const QList<ReportDocumentWidget *> &widgets, const QStringList &names)
    {
        // More widgets than names are allowed and the surplus is not looked at; fewer would make
        // at(i) below run out of range. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        ASSERT_GE(widgets.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(i);
            QivraReportDocument *document = widgets.at(i)->reportDocument();
            ASSERT_FALSE(document->contentPages().isEmpty());
            const QList<ReportElementImage *> images = document->contentPages().first()->imageElements(ReportIrImage);
            ASSERT_FALSE(images.isEmpty());
            EXPECT_EQ(images.first()->imagePath(), file(names.at(i)));
        }
    }

    void SetUp() override
    {
        // The language comes before the templates: without a living page they keep the names they
        // were loaded with, and the tests expect English ones.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        ASSERT_TRUE(loadPageTemplates());
        quietSaves();
        documents = new ScriptedDocumentsWidget;
        page.reset(new ScriptedEditPage(documents));
        page->resize(1400, 900);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        // The page adds its first empty report from a timer, not in its constructor. Tests take
        // first() or the current report without waiting, so the setup ends only when that report
        // is there.
        ASSERT_TRUE(waitUntil([this] { return documents->documentWidgets().size() == 1; }));
    }
    void TearDown() override
    {
        // The page goes first, while the things its documents use still exist. Objects handed to
        // deleteLater are then destroyed explicitly, since no event loop runs here that would do
        // it before the next test.
        page.reset();
        QivraReportDocument::releaseWordApplication();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(page.get(), name); }
    // Returns the names in the fixed order of the list below, not in click order, so a result can
    // be compared with a literal list. An empty list means no insert button is checked.
    QStringList checkedInsertButtons() const
    {
        QStringList out;
        for (const char *name : {"btnSmartAnalyse", "btnInsertImage", "btnInsertText", "btnInsertTable",
                                 "btnInsertArrow", "btnHistogram", "btnDiagram", "btnObjectData"})
            if (button(name)->isChecked())
                out.append(QString::fromLatin1(name));
        return out;
    }
    ReportPageWidget *currentPage() const { return documents->currentPageWidget(); }
    // Opens the picture through the shared image manager to learn its uid, which report requests
    // carry instead of a path. The name must be one of the pictures made for the suite.
    QString uidOf(const QString &name) const
    {
        return ImageManagement::instance()->openImage(file(name))->getUid();
    }

    static QTemporaryDir *dir;
    // Handed to the page in SetUp and not deleted here. Tests that reset the page do not touch
    // this pointer afterwards.
    ScriptedDocumentsWidget *documents = nullptr;
    std::unique_ptr<ScriptedEditPage> page;
};
QTemporaryDir *EditPage::dir = nullptr;

TEST_F(EditPage, HotkeysComeFromTheSettingsAndAreSwitchedOffAndOn)
{
    TableShortcutsSetting settings;
    for (const Hotkey &h : kHotkeys) {
        SCOPED_TRACE(h.button);
        // The stored value is checked before the button, so a changed default shows up as such and
        // not as a fault of the page.
        EXPECT_EQ(settings.getSettingValue(QString::fromLatin1(h.setting)).toString(), QString::fromLatin1(h.keys));
        EXPECT_EQ(button(h.button)->shortcut(), QKeySequence(QString::fromLatin1(h.keys)));
        if (h.english) {
            // The tip is the text with the keys in brackets and no space between, for example
            // "Insert picture(Ctrl+I)".
            EXPECT_EQ(button(h.button)->toolTip(), QStringLiteral("%1(%2)").arg(h.english, h.keys));
        } else {
            EXPECT_TRUE(button(h.button)->toolTip().endsWith(QStringLiteral("(%1)").arg(h.keys)));
        }
    }
    EXPECT_EQ(button("btnDeleteSelect")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(button("btnDeleteSelect")->toolTip(), QStringLiteral("Delete selected"));
    // isHidden looks at the button's own state; isVisible would also be false merely because a
    // parent is not shown.
    EXPECT_TRUE(button("btnInsertLogo")->isHidden());
    EXPECT_TRUE(button("btnInsertNotes")->isHidden());

    // Switched off: no key sequence, the tool tips still name the keys.
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false);
    for (const Hotkey &h : kHotkeys) {
        EXPECT_TRUE(button(h.button)->shortcut().isEmpty()) << h.button;
        EXPECT_TRUE(button(h.button)->toolTip().endsWith(QStringLiteral("(%1)").arg(h.keys))) << h.button;
    }
    EXPECT_TRUE(button("btnDeleteSelect")->shortcut().isEmpty());
    // Shortcuts are matched for the active window, so the window is activated before the key is
    // sent; the button must stay unchecked all the same.
    page->activateWindow();
    QTest::keyClick(page.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(button("btnInsertText")->isChecked());

    // A key changed in the settings takes effect with the next switch-on.
    const QString textSetting = QStringLiteral("shortcut_report_edit_insert_text");
    // Writing the setting alone is not expected to reach the button; the switch-on signal after it
    // makes the page read the keys again. Both the shortcut and the bracketed part of the tip must
    // follow.
    ASSERT_TRUE(settings.setSettingValue(textSetting, QStringLiteral("Ctrl+Shift+T")));
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
    EXPECT_EQ(button("btnInsertText")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    EXPECT_EQ(button("btnInsertText")->toolTip(), QStringLiteral("Insert text(Ctrl+Shift+T)"));
    EXPECT_EQ(button("btnDeleteSelect")->shortcut(), QKeySequence(Qt::Key_Delete));
    // Puts the default back and has the page read it again. The key press below and the other
    // tests rely on the Ctrl+T of the table.
    ASSERT_TRUE(settings.setSettingValue(textSetting, QStringLiteral("Ctrl+T")));
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);

    // The key itself checks the button and starts inserting a text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QTest::keyClick(page.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([this] { return button("btnInsertText")->isChecked(); }));
    ASSERT_NE(currentPage(), nullptr);
    // The checked button alone is not enough: the current report page must also have been told
    // what to insert.
    EXPECT_EQ(currentPage()->insertType(), ReportText);
}

// The tips name their keys in each language, also after a change of it (as on a page
// built after the change).
TEST_F(EditPage, InsertButtonTipsKeepTheirKeysAcrossALanguageChange)
{
    // English comes last, so the fixture's page is back in English for the exact comparison after
    // the loop.
    for (const char *language : {"schinese", "english"}) {
        SCOPED_TRACE(language);
        Translator::instance()->changeLanguage(QString::fromLatin1(language));
        // Built after the language change, this page takes its texts directly in the new language.
        // It is the yardstick for the fixture's page, which was built earlier and had to change
        // its tips while alive.
        ScriptedEditPage fresh(new ScriptedDocumentsWidget);
        for (const Hotkey &h : kHotkeys) {
            SCOPED_TRACE(h.button);
            EXPECT_TRUE(button(h.button)->toolTip().endsWith(QStringLiteral("(%1)").arg(h.keys)));
            EXPECT_EQ(button(h.button)->toolTip(), child<QPushButton>(&fresh, h.button)->toolTip());
        }
    }
    for (const Hotkey &h : kHotkeys)
        if (h.english)
            EXPECT_EQ(button(h.button)->toolTip(), QStringLiteral("%1(%2)").arg(h.english, h.keys));
}

TEST_F(EditPage, OnlyOneInsertButtonIsCheckedAndPlacingOrGivingUpUnchecksIt)
{
    ASSERT_NE(currentPage(), nullptr);
    // The first click sets both the button and the insert type of the current page. The second
    // click, on another button, must replace both, so exactly one name stays in the list.
    QTest::mouseClick(button("btnInsertText"), Qt::LeftButton);
    EXPECT_EQ(checkedInsertButtons(), QStringList({"btnInsertText"}));
    EXPECT_EQ(currentPage()->insertType(), ReportText);
    QTest::mouseClick(button("btnInsertTable"), Qt::LeftButton);
    EXPECT_EQ(checkedInsertButtons(), QStringList({"btnInsertTable"}));
    EXPECT_EQ(currentPage()->insertType(), ReportTable);
    EXPECT_EQ(page->checkedInsertButton(), button("btnInsertTable"));

    // Giving up adding (from the page) unchecks it.
    emit documents->sigStopAddReportElement();
    EXPECT_TRUE(checkedInsertButtons().isEmpty());
    EXPECT_EQ(page->checkedInsertButton(), nullptr);

    // Placing an element unchecks it too.
    QTest::mouseClick(button("btnHistogram"), Qt::LeftButton);
    EXPECT_EQ(currentPage()->insertType(), ReportHistogram);
    // No element is really placed, hence the null pointer; only the effect of the signal on the
    // buttons is of interest.
    emit documents->sigAddReportElement(nullptr);
    EXPECT_TRUE(checkedInsertButtons().isEmpty());

    // Clicking the checked button again unchecks it and ends adding.
    QTest::mouseClick(button("btnInsertArrow"), Qt::LeftButton);
    EXPECT_EQ(checkedInsertButtons(), QStringList({"btnInsertArrow"}));
    // The second click on the same button must leave nothing checked, where a plain exclusive
    // group would keep the button down.
    QTest::mouseClick(button("btnInsertArrow"), Qt::LeftButton);
    EXPECT_TRUE(checkedInsertButtons().isEmpty());
    EXPECT_EQ(page->checkedInsertButton(), nullptr);
}

TEST_F(EditPage, ThreeImagesAskedForGiveThreeReportsTheFirstReplacingTheUntouchedOne)
{
    ReportDocumentWidget *untouched = documents->documentWidgets().first();
    // The replacement hangs on this: the first requested report takes the place of a report that
    // is still new. That is why three pictures give 3 reports below and not 1 + 3 = 4.
    ASSERT_TRUE(untouched->isNewDocument());
    const QStringList names = {"IRI_0001.jpg", "IRI_0002.jpg", "IRI_0003.jpg"};
    QStringList uids;
    for (const QString &name : names)
        uids.append(uidOf(name));
    emit ImageManagement::instance()->sigImageReport(uids);
    // Queued: nothing happens before the asking page has returned to the loop.
    EXPECT_EQ(documents->documentWidgets().size(), 1);
    ASSERT_TRUE(waitUntil([this] { return documents->documentWidgets().size() == 3; }));
    const QList<ReportDocumentWidget *> widgets = documents->documentWidgets();
    expectOneReportPerPicture(widgets, names);
    // The page with the third report and the file panel of the pictures' folder.
    // The scan ends on a worker thread: the spy listens before it starts.
    QSignalSpy scanned(ImageListManager::instance(), &ImageListManager::sigFinished);
    ImageListManager::instance()->startScan(dir->path());
    ASSERT_TRUE(scanned.wait(20000));
    // This spy too is made before the call that leads to its signal, so the signal cannot be
    // missed however soon it comes. The count is read only once the items are shown.
    QSignalSpy shown(page->fileManager(), &ReportFileManager::sigItemsShown);
    page->updateFileImages();
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_EQ(page->fileManager()->fileListWidget()->count(), 3);
    EXPECT_TRUE(page->grab().save(artefactPath(QStringLiteral("report_edit_page.png"))));
}

// The window builds its report page when it is first used: a report request before that
// opens the page, which then holds one report per picture, the first in the place of its
// untouched empty report, as a page built with the window does; its first empty report's
// timer adds nothing later.
TEST_F(EditPage, AReportRequestBuildsTheWindowsReportPageWhichGivesOneReportPerPicture)
{
    // Removes the fixture's page, so that only the window and its own page can answer the request.
    page.reset();
    ConfigInfo::instance()->setGeometry(QSize(1280, 720));
    MainWindow window;
    CoreWindow *core = window.coreWindow();
    // The premise of the test: if the page existed already, the request would not show that the
    // window builds it on demand.
    ASSERT_FALSE(core->isPageBuilt(CoreWindow::ReportEditPageIndex));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList names = {"IRI_0001.jpg", "IRI_0002.jpg"};
    QStringList uids;
    for (const QString &name : names)
        uids.append(uidOf(name));

    emit ImageManagement::instance()->sigImageReport(uids);
    // Checked straight after the emit, without a turn of the event loop: the window builds the
    // page and switches to it at once, while the reports themselves follow later.
    EXPECT_EQ(core->workWindow()->currentIndex(), CoreWindow::ReportEditPageIndex);
    ASSERT_TRUE(core->isPageBuilt(CoreWindow::ReportEditPageIndex));
    auto *built = qobject_cast<ReportEditPage *>(core->workWindow()->widget(CoreWindow::ReportEditPageIndex));
    ASSERT_NE(built, nullptr);
    ReportDocumentsWidget *open = built->documentsWidget();
    // Shown with its empty report; the reports come once the asking page is back in the loop.
    ASSERT_EQ(open->documentWidgets().size(), 1);
    EXPECT_TRUE(open->documentWidgets().first()->isNewDocument());
    ASSERT_TRUE(waitUntil([&] { return open->documentWidgets().size() == 2; }));
    bool timerDue = false;
    QTimer::singleShot(100, [&] { timerDue = true; }); // after the page's own 100 ms
    ASSERT_TRUE(waitUntil([&] { return timerDue; }));
    const QList<ReportDocumentWidget *> widgets = open->documentWidgets();
    ASSERT_EQ(widgets.size(), 2);
    // Of the two reports the last one created is the current one.
    EXPECT_EQ(open->currentReportDocumentWidget(), widgets.at(1));
    expectOneReportPerPicture(widgets, names);
    // Delivered once, by the relay only.
    emit ImageManagement::instance()->sigImageReport(QStringList{uids.first()});
    ASSERT_TRUE(waitUntil([&] { return open->documentWidgets().size() == 3; }));
    // Waiting for a size of 3 could end just before a second delivery makes it 4. The zero timer
    // lets the event loop take another turn before the size is checked again.
    timerDue = false;
    QTimer::singleShot(0, [&] { timerDue = true; });
    ASSERT_TRUE(waitUntil([&] { return timerDue; }));
    EXPECT_EQ(open->documentWidgets().size(), 3);
    // Clears the modified marks, on which the question about unsaved reports depends, before the
    // window is destroyed.
    for (ReportDocumentWidget *w : open->documentWidgets())
        w->reportDocument()->setModified(false);
}

TEST_F(EditPage, WithoutAContentTemplateAReportRequestSaysSo)
{
    // Empties the shared template manager, so there is no content template left to build a report
    // from.
    ReportPageTemplateManager::instance()->clear();
    // The script must exist before the call below, which opens the box and returns only after it
    // has been answered by the named button.
    BoxScript boxes({"btnCWBConfirm"});
    // Called directly and not through the queued signal, so the outcome can be checked on the next
    // line.
    page->onCreateNewReports({uidOf(QStringLiteral("IRI_0001.jpg"))});
    ASSERT_EQ(boxes.seen.size(), 1);
    // Each entry seen holds the class of the box and its text, joined by a bar; this checks the
    // kind of box as well as the message.
    EXPECT_EQ(boxes.seen.first(), QStringLiteral("CustomWarningBox|%1")
                                      .arg(Translator::getText("REPORT_EDIT_NO_DEFAULT_TEMPLATE")));
    // The refused request must neither add a report nor use up the empty one.
    EXPECT_EQ(documents->documentWidgets().size(), 1);
    EXPECT_TRUE(documents->documentWidgets().first()->isNewDocument());
    // The manager is shared, so the templates are loaded again.
    ASSERT_TRUE(loadPageTemplates());
}

TEST_F(EditPage, SidePanelsFoldToStripsAndComeBack)
{
    // Object names for one side: the button that folds the panel, the panel, the strip shown in
    // its place, and the button on the strip that brings the panel back.
    struct Case
    {
        const char *hide;
        const char *panel;
        const char *strip;
        const char *show;
    };
    for (const Case &c : {Case {"btnLeftHide", "fileInfoWidget", "leftShowWidget", "btnLeftShow"},
                          Case {"btnRightHide", "reportAttributesWidget", "rightShowWidget", "btnRightShow"}}) {
        SCOPED_TRACE(c.panel);
        QWidget *panel = child(page.get(), c.panel);
        QWidget *strip = child(page.get(), c.strip);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(strip->isVisible());
        // The hide button is looked up inside the panel and the show button inside the strip, so
        // the test also fails if one of them sits in the wrong container.
        auto *hide = child<QPushButton>(panel, c.hide);
        ASSERT_NE(hide, nullptr);
        QTest::mouseClick(hide, Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(strip->isVisible());
        QTest::mouseClick(child<QPushButton>(strip, c.show), Qt::LeftButton);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(strip->isVisible());
    }
}

TEST_F(EditPage, AChosenContentTemplateAddsItsPageCountAndBecomesTheLastUsed)
{
    ReportDocumentWidget *document = documents->currentReportDocumentWidget();
    ASSERT_NE(document, nullptr);
    const int before = document->reportDocument()->contentPages().size();
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    QivraReportPageTemplate *second = manager->contentTemplates().last();
    // Set only by the answer function, so it stays -1 if the page never runs the dialog.
    int shownMode = -1;
    // The function refers to local variables of this test. It is replaced further down by one that
    // captures nothing, so the page does not keep those references after the test body ends.
    page->answer = [&](ReportTemplateManageDialog *dialog) {
        shownMode = dialog->mode();
        // Nothing has been chosen yet, so confirming must not be possible; after a click on a
        // template and a valid quantity it must be.
        EXPECT_FALSE(child<QPushButton>(dialog, "btn_template_confirm")->isEnabled());
        // The item is found by template id, not by its position in the dialog.
        for (ReportTemplatePageItem *item : dialog->contentItems())
            if (item->templateId() == second->templateId())
                QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        auto *quantity = child<QLineEdit>(dialog, "lineEdit_add_page_quantity");
        // Typed digits would otherwise join the number already in the field.
        quantity->clear();
        QTest::keyClicks(quantity, QStringLiteral("3"));
        EXPECT_TRUE(child<QPushButton>(dialog, "btn_template_confirm")->isEnabled());
        return int(QDialog::Accepted);
    };
    // The page runs the dialog within the emit, so the mode, the page count and the last used
    // template can be checked at once.
    emit documents->sigAddReportTemplatePage();
    EXPECT_EQ(shownMode, int(ReportTemplateManageDialog::SelectMode));
    EXPECT_EQ(document->reportDocument()->contentPages().size(), before + 3);
    EXPECT_EQ(manager->lastUsedTemplate()->templateId(), second->templateId());

    // A cancelled choice adds nothing.
    page->answer = [](ReportTemplateManageDialog *) { return int(QDialog::Rejected); };
    emit documents->sigAddReportTemplatePage();
    EXPECT_EQ(document->reportDocument()->contentPages().size(), before + 3);
}

TEST_F(EditPage, ALanguageChangeKeepsTheChosenDefaultCoverTemplate)
{
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    // A second cover template of the user's, made the default.
    auto *own = QivraReportPageTemplate::fromData(manager->coverTemplates().first()->toJson(), QPixmap());
    ASSERT_NE(own, nullptr);
    // The copy is made from the data of an existing cover template and needs an id of its own,
    // because the checks below tell templates apart by id alone.
    own->setTemplateId(ReportPageTemplateManager::newTemplateId());
    own->setTemplateName(QStringLiteral("Mine"));
    manager->addTemplate(own);
    ASSERT_TRUE(manager->saveTemplateFile(own));
    const QString ownId = own->templateId();
    manager->setDefaultTemplate(ownId);
    ASSERT_EQ(manager->defaultCoverTemplate()->templateId(), ownId);

    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // Changing the language renames the built-in templates; the default must survive that and
    // still be the user's template, not fall back to the first cover.
    ASSERT_NE(manager->defaultCoverTemplate(), nullptr);
    EXPECT_EQ(manager->defaultCoverTemplate()->templateId(), ownId);
    // The first cover template is still the built-in one, and its name follows the language: the
    // translated text plus "_1".
    EXPECT_EQ(manager->coverTemplates().first()->templateName(),
              QStringLiteral("%1_1").arg(Translator::getText("REPORT_TEMPLATE_COVER_PAGE")));
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(manager->defaultCoverTemplate()->templateId(), ownId);
    // The manager outlives the test, so the added template is taken out again.
    manager->removeTemplate(ownId);
}

// The other pages' report wizard lists the templates by their names in the language of the
// moment, whether the window has built its report page yet or not; with no page and no
// window the templates stay as they were loaded.
TEST_F(EditPage, TheTemplatesFollowTheLanguageWhileAPageOrItsWindowLives)
{
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    // Asks the manager anew on each call, so it gives the name as it is at that moment.
    auto coverName = [manager] { return manager->coverTemplates().first()->templateName(); };
    // Changes the language as a side effect and returns the name the first cover template should
    // then have.
    auto named = [](const char *language) {
        Translator::instance()->changeLanguage(QString::fromLatin1(language));
        return QStringLiteral("%1_1").arg(Translator::getText("REPORT_TEMPLATE_COVER_PAGE"));
    };
    // From here no page is alive; the fixture's would otherwise follow the language itself and
    // hide what the window does.
    page.reset();
    const QString english = coverName();
    EXPECT_EQ(english, QStringLiteral("%1_1").arg(Translator::getText("REPORT_TEMPLATE_COVER_PAGE")));
    {
        ConfigInfo::instance()->setGeometry(QSize(1280, 720));
        MainWindow window;
        ASSERT_FALSE(window.coreWindow()->isPageBuilt(CoreWindow::ReportEditPageIndex));
        const QString chinese = named("schinese");
        // Makes sure the two languages differ in this text, without which the following comparison
        // would prove nothing.
        EXPECT_NE(chinese, english);
        EXPECT_EQ(coverName(), chinese);
        EXPECT_EQ(coverName(), named("english"));
    }
    // Called only for the change of language. Page and window are both gone, so the name must stay
    // the English one.
    named("schinese");
    EXPECT_EQ(coverName(), english);
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

TEST_F(EditPage, ClosingWithAModifiedReportAsksAndCancelKeepsIt)
{
    EXPECT_FALSE(page->hasModifiedReports());
    ReportDocumentWidget *w = documents->currentReportDocumentWidget();
    // The cast is sound because ReportText asks for an element of this type.
    auto *element = static_cast<ReportElementText *>(
        w->reportDocument()->contentPages().first()->createReportElement(ReportText));
    element->setGeometry(QRectF(100, 600, 200, 40));
    element->setText(QStringLiteral("edited"));
    // Marks the report explicitly, so the test does not depend on whether setting the text does
    // so.
    w->reportDocument()->setModified(true);
    EXPECT_TRUE(page->hasModifiedReports());
    {
        BoxScript boxes({"btnCTBCancel"});
        // Zero means the user cancelled and the reports must stay open; choosing not to save gives
        // another value, which lets the closing go on. Each script has its own block, so its
        // answer serves one question only.
        EXPECT_EQ(page->confirmSaveReports(), 0);
        EXPECT_EQ(boxes.seen.size(), 1);
    }
    EXPECT_TRUE(page->hasModifiedReports());
    {
        BoxScript boxes({"btnCTBUnSave"});
        EXPECT_NE(page->confirmSaveReports(), 0);
    }
}

TEST_F(EditPage, ToolBarTextsAndSortBox)
{
    EXPECT_EQ(button("btnFileInput")->text(), Translator::getText("REPORT_EDIT_FILE_INPUT"));
    EXPECT_EQ(button("btnPrintReport")->text(), Translator::getText("REPORT_EDIT_PRINT_REPORT"));
    QList<QAction *> actions = page->saveMenu()->actions();
    // An ASSERT, because the two at() calls below need both actions to exist.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("Save report"));
    EXPECT_EQ(actions.at(1)->text(), Translator::getText("REPORT_EDIT_SAVEAS_REPORT"));
    auto *sort = child<QComboBox>(page.get(), "boxFileSort");
    ASSERT_EQ(sort->count(), 6);
    EXPECT_EQ(sort->itemText(0), Translator::getText("FILE_MANAGER_SORT_NAME"));
    sort->setCurrentIndex(2);
    // The tool tip must follow the chosen entry.
    EXPECT_EQ(sort->toolTip(), sort->itemText(2));
}

// Editions 8, 14, 15 and 19 offer no AI analysis; the page reads the edition when it is made.
TEST_F(EditPage, SmartAnalysisButtonByEdition)
{
    // Editions 1 and 16 stand for those that do offer the analysis, next to the four that do not.
    for (int edition : {1, 8, 14, 15, 19, 16}) {
        SCOPED_TRACE(edition);
        // Set before the page is made, as the page reads the edition only then. Being declared
        // first, it is also undone last, after the page is gone.
        EditionScope scope(edition);
        auto *documents = new ScriptedDocumentsWidget;
        ScriptedEditPage other(documents);
        other.show();
        // isVisible is false for a child of a window not yet shown, so without this wait the
        // editions with the button would fail.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        EXPECT_EQ(child(&other, "smartAnalyseWidget")->isVisible(),
                  !QList<int>({8, 14, 15, 19}).contains(edition));
        EXPECT_EQ(child(&other, "btnSmartAnalyse")->isVisible(), !QList<int>({8, 14, 15, 19}).contains(edition));
    }
}

} // namespace
