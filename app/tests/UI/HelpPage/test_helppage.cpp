// The help page: its three pages, the manual from the readme folder (made
// here), the release notes of the configured language and the version page.

#include "editionscope.h"
#include "helptestsupport.h"
#include "waitfor.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/HelpPage/helppage.h"
#include "UI/HelpPage/pdfpageview.h"
#include "UI/HelpPage/pdfwidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <poppler-qt5.h>

#include <memory>

namespace {

// Searches the whole subtree of parent for an object with this objectName and type. The result is
// null when nothing matches and the callers use it unchecked, so the object names in the page's UI
// are a contract with these tests.
template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// A file that cannot be opened gives the same empty array as an empty file, so one isEmpty() check
// covers both cases.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Googletest builds a new fixture for each test, so every test starts with its own empty readme
// folder. The folder override, the configured language and the translator are shared by the whole
// process and have to be put back by hand.
class HelpPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // usable folder.
        ASSERT_TRUE(readme.isValid());
        HelpPage::setReadmeFolderForTesting(readme.path());
    }
    void TearDown() override
    {
        // Drops the override before the temporary folder is deleted with the fixture. The
        // ShippedManual tests, when run in the same process, expect readmeFolder() to be the one
        // beside the program.
        HelpPage::setReadmeFolderForTesting(QString());
        setLanguage(QStringLiteral("english"));
    }

    // The configured name and the loaded translation are separate state. Changing just one would
    // let the page pick its files by one language and show its texts in another.
    static void setLanguage(const QString &name)
    {
        ConfigInfo::instance()->setLanguage(name);
        Translator::instance()->changeLanguage(name);
    }

    QString readmeFile(const QString &name) const { return readme.filePath(name); }

    // Googletest allows ASSERT macros only in functions returning void. A failure here leaves this
    // helper but not the calling test, which carries on with its own checks.
    static void showPage(HelpPage &page)
    {
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // The tests compare this index with the HelpPage page constants, so the order of the pages in
    // the stack has to match those constants.
    static int currentPage(const HelpPage &page)
    {
        return child<QStackedWidget>(&page, "hp_PageStackedWidget")->currentIndex();
    }

    QTemporaryDir readme;
};

// These are static queries that need no page and no current edition, which is why the test goes
// without the fixture.
TEST(HelpPageEditions, ManualUpdateCheckAndLanguageNames)
{
    // Both ends are included, so 22 editions are checked, and the number streamed after each check
    // tells which one failed.
    for (int edition = 0; edition <= 21; ++edition) {
        const bool manual = edition == 0 || edition == 1 || edition == 3 || edition == 4 || edition == 9
                            || edition == 21;
        EXPECT_EQ(HelpPage::editionOffersManual(edition), manual) << edition;
        EXPECT_EQ(HelpPage::editionOffersUpdateCheck(edition), edition != 19) << edition;
    }
    // The index is a position in the language list of that edition. Edition 1 accepts 0 to 13 and
    // edition 8 accepts 0 to 4; the first position past either list, and a negative one, must give
    // null.
    const struct
    {
        int edition;
        int index;
        const char *id;
    } names[] = {
        {1, 0, "SETTING_PAGE_LANGUAGE_ENGLISH"},   {1, 6, "SETTING_PAGE_LANGUAGE_TURKEY"},
        {1, 13, "SETTING_PAGE_LANGUAGE_PORTUGUESE"}, {1, 14, nullptr},
        {8, 2, "SETTING_PAGE_LANGUAGE_TCHINESE"},  {8, 4, "SETTING_PAGE_LANGUAGE_KOREAN"},
        {8, 5, nullptr},                           {3, -1, nullptr},
    };
    for (const auto &n : names) {
        const char *id = HelpPage::softwareLanguageTextId(n.edition, n.index);
        if (!n.id) {
            EXPECT_EQ(id, nullptr) << n.edition << " " << n.index;
        } else {
            // Compares the characters, not the addresses, and reports a null id as a failure
            // instead of dereferencing it.
            EXPECT_STREQ(id, n.id) << n.edition << " " << n.index;
        }
    }
}

TEST_F(HelpPageTest, EditionOneOpensOnTheManualAndOffersTheUpdateCheck)
{
    // No EditionScope is set here, so the test depends on the program's default edition. Stopping
    // at once gives a clearer message than a string of failed visibility checks.
    ASSERT_EQ(ConfigInfo::getVersionType(), 1);
    ASSERT_TRUE(writeA4Pdf(readmeFile(QStringLiteral("FervistaUserManual.pdf")), 3));
    HelpPage page;
    showPage(page);

    EXPECT_EQ(currentPage(page), HelpPage::UserManualPage);
    EXPECT_TRUE(child<QPushButton>(&page, "hp_btnUserManual")->isChecked());
    EXPECT_TRUE(child<QPushButton>(&page, "hp_btnDownload")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnUpdate")->isVisible());
    auto *viewer = child<PdfWidget>(&page, "pdfView");
    EXPECT_TRUE(viewer->isVisible());
    ASSERT_EQ(viewer->pages().size(), 3);
    // The page widgets exist as soon as the manual is open, but their images can arrive later. The
    // count is therefore checked directly, while the image of the last page is waited for.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer->pages().last()->pageImage().isNull(); }, kRenderWait));

    // The bottom buttons follow the current page: Download belongs to the manual and Update to the
    // version page, so one click has to swap them.
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
    EXPECT_EQ(currentPage(page), HelpPage::VersionPage);
    EXPECT_TRUE(child<QPushButton>(&page, "hp_btnVersionUpdate")->isChecked());
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnUserManual")->isChecked());
    EXPECT_TRUE(child<QPushButton>(&page, "hp_btnUpdate")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnDownload")->isVisible());
    // This has to run while the version page is current. On any other page of the stack these
    // widgets would count as invisible anyway, and the check would prove nothing.
    for (const char *hidden : {"hpvu_labelSystemLanguage", "hpvu_systemLanguage", "hpvu_labelRow6",
                               "hpvu_valueRow6", "hpvu_labelDownloadUpdate", "hpvu_btnDownloadUpdate"})
        EXPECT_FALSE(child(&page, hidden)->isVisible()) << hidden;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The captions are fixed English texts, while the values are worked out on the running
    // machine, so the test does not depend on the host. A screen of 1920 by 1080, for example,
    // must read "1920*1080".
    const struct
    {
        const char *caption;
        const char *captionText;
        const char *value;
        QString valueText;
    } rows[] = {
        {"hpvu_labelLocalVersion", "Native system", "hpvu_localVersion", QSysInfo::prettyProductName()},
        {"hpvu_labelSoftwareLanguage", "Software language", "hpvu_softwareLanguage",
         Translator::getText("SETTING_PAGE_LANGUAGE_ENGLISH")},
        {"hpvu_labelMonitor", "Monitor", "hpvu_monitor",
         QStringLiteral("%1*%2").arg(screen.width()).arg(screen.height())},
        {"hpvu_labelSoftwareAddress", "Software address", "hpvu_softwareAddress",
         QCoreApplication::applicationDirPath()},
        {"hpvu_labelSoftwareVersion", "Software version", "hpvu_softwareVersion",
         CommonFunction::getFileVersion()},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(child<QLabel>(&page, row.caption)->text(), QString::fromUtf8(row.captionText));
        EXPECT_EQ(child<QLabel>(&page, row.value)->text(), row.valueText) << row.value;
        EXPECT_TRUE(child(&page, row.value)->isVisible()) << row.value;
    }

    // Every showing starts on the manual again.
    page.hide();
    showPage(page);
    EXPECT_EQ(currentPage(page), HelpPage::UserManualPage);
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnUpdate")->isVisible());
    // Still 3 and not 6: showing the page again must not append the manual to the pages already
    // there.
    EXPECT_EQ(viewer->pages().size(), 3);
}

// Editions 2, 5, 6, 7, 8 and 10 to 20 offer no manual and open on the release notes;
// edition 19 offers no update check; edition 8 names its five languages.
TEST_F(HelpPageTest, ManualAndUpdateCheckByEdition)
{
    ASSERT_TRUE(writeA4Pdf(readmeFile(QStringLiteral("FervistaUserManual.pdf")), 1));
    for (int edition : {1, 3, 2, 5, 6, 7, 8, 10, 19, 20}) {
        SCOPED_TRACE(edition);
        // Declared before the page, so the page is built, shown and destroyed while this edition
        // is in force.
        EditionScope scope(edition);
        // This formula holds for the editions listed in the loop, not for the whole range.
        // Editions 1 and 3 give true, 2 is excluded by the list and 19 by the limit of 10. Edition
        // 21 does offer a manual but would give false here, so adding it to the loop means
        // changing this line too.
        const bool manual = !QList<int>({2, 5, 6, 7, 8}).contains(edition) && edition < 10;
        HelpPage page;
        showPage(page);
        // Without a manual the page must not open on an empty viewer, so the release notes become
        // the first page.
        EXPECT_EQ(currentPage(page), manual ? HelpPage::UserManualPage : HelpPage::IterationLogPage);
        EXPECT_EQ(child<QPushButton>(&page, "hp_btnUserManual")->isVisible(), manual);
        EXPECT_EQ(child<QPushButton>(&page, "hp_btnDownload")->isVisible(), manual);
        QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
        EXPECT_EQ(currentPage(page), HelpPage::VersionPage);
        EXPECT_EQ(child<QPushButton>(&page, "hp_btnUpdate")->isVisible(), edition != 19);
        // The configured language is English: index 0 of either table.
        EXPECT_EQ(child<QLabel>(&page, "hpvu_softwareLanguage")->text(),
                  Translator::getText("SETTING_PAGE_LANGUAGE_ENGLISH"));
    }
}

TEST_F(HelpPageTest, TextsButtonsAndSignals)
{
    HelpPage page;
    showPage(page);
    EXPECT_EQ(child<QLabel>(&page, "hp_labelHelpPageTitle")->text(), QStringLiteral("Help"));
    EXPECT_EQ(child<QPushButton>(&page, "hp_btnUserManual")->text(), QStringLiteral("Instructions for use"));
    EXPECT_EQ(child<QPushButton>(&page, "hp_btnIterationInstruction")->text(),
              QStringLiteral("Iteration description"));
    EXPECT_EQ(child<QPushButton>(&page, "hp_btnVersionUpdate")->text(), QStringLiteral("Update"));
    // The bottom buttons show their whole texts: at least 90 wide, wider where the text needs it.
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
    const struct
    {
        const char *button;
        const char *text;
    } whole[] = {{"hp_btnUpdate", "Check for updates"}, {"hp_btnApply", "Confirm"}};
    // Update is visible on the version page only, so the click above comes first; the size of a
    // widget that has not been shown yet need not be its final one.
    for (const auto &e : whole) {
        auto *button = child<QPushButton>(&page, e.button);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(e.text));
        EXPECT_EQ(button->text(), QString::fromLatin1(e.text));
        EXPECT_EQ(button->height(), 30);
        EXPECT_GE(button->width(), 90);
        // The advance is the width of the text in the button's own font. Being strictly wider
        // leaves some room around the text, so that it is not cut off.
        EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << e.button;
    }
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnUserManual"), Qt::LeftButton);
    EXPECT_EQ(child<QPushButton>(&page, "hp_btnDownload")->text(), QStringLiteral("Download"));

    // The spies start counting here, so the clicks made earlier in the test cannot affect the
    // totals.
    QSignalSpy hide(&page, &HelpPage::sglDoHideHelpPage);
    QSignalSpy update(&page, &HelpPage::sglShowCheckUpdateDlg);
    QTest::mouseClick(child<QPushButton>(&page, "btnClose"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnApply"), Qt::LeftButton);
    // One signal from the close button and one from Confirm: both ask the owner to hide the page.
    EXPECT_EQ(hide.count(), 2);
    // The update check is offered on the version page, so the test goes there before clicking it.
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnUpdate"), Qt::LeftButton);
    EXPECT_EQ(update.count(), 1);
    // The dialog never hides itself.
    EXPECT_TRUE(page.isVisible());
}

TEST_F(HelpPageTest, MissingManualLeavesThePageEmptyAndDownloadSaysSo)
{
    HelpPage page;
    showPage(page);
    EXPECT_EQ(currentPage(page), HelpPage::UserManualPage);
    auto *viewer = child<PdfWidget>(&page, "pdfView");
    EXPECT_TRUE(viewer->pages().isEmpty());

    QTemporaryDir target;
    const QString existing = target.filePath(QStringLiteral("copy.pdf"));
    ASSERT_TRUE(writeTextFile(existing, "keep me"));
    // With no source file the copy has to fail before it touches the target: an existing file
    // keeps its content and a new name is not created.
    EXPECT_FALSE(HelpPage::saveUserManualCopy(existing));
    EXPECT_EQ(readFile(existing), QByteArray("keep me"));
    EXPECT_FALSE(HelpPage::saveUserManualCopy(target.filePath(QStringLiteral("new.pdf"))));
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("new.pdf"))));

    // Download reports the missing file with the common warning instead of asking for a name.
    QString warning;
    bool fileDialog = false;
    // The click on Download does not return until the modal dialog closes. The timer is therefore
    // queued first and fires inside the dialog's own event loop. Capturing the locals by reference
    // works because this function is still waiting in that click.
    QTimer::singleShot(0, &page, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        fileDialog = qobject_cast<QFileDialog *>(modal) != nullptr;
        if (auto *text = modal->findChild<QLabel *>(QStringLiteral("labelCWBText")))
            warning = text->text();
        // The dialog has to be closed on either path, or the click below would never return. The
        // warning is confirmed by its button, and any other dialog is rejected.
        if (auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("btnCWBConfirm")))
            confirm->click();
        else
            static_cast<QDialog *>(modal)->reject();
    });
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnDownload"), Qt::LeftButton);
    EXPECT_FALSE(fileDialog);
    EXPECT_EQ(warning, QStringLiteral("The picture file cannot be found!"));

    // A manual that turns up later is shown on the next visit.
    ASSERT_TRUE(writeA4Pdf(readmeFile(QStringLiteral("FervistaUserManual.pdf")), 2));
    // Going to another page and back counts as a new visit, which makes the page look for the
    // manual again without being hidden.
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnUserManual"), Qt::LeftButton);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->pages().size(), 2);
}

// Help opens the manual of the program's language: its own where the folder holds one, the
// English one for the others; after a language change the next showing follows it.
TEST_F(HelpPageTest, ManualOfTheProgramsLanguage)
{
    // The two manuals differ in length, so the number of pages in the viewer, 2 or 3, tells which
    // one was opened.
    ASSERT_TRUE(writeA4Pdf(readmeFile(QStringLiteral("FervistaUserManual.pdf")), 2));
    ASSERT_TRUE(writeA4Pdf(readmeFile(QStringLiteral("FervistaUserManual_schinese.pdf")), 3));
    // German and traditional Chinese have no file in this folder and fall back to the English one.
    // Simplified Chinese comes again at the end to show that the page also leaves the fallback.
    const struct
    {
        const char *language;
        const char *file;
        int pages;
    } cases[] = {
        {"english", "FervistaUserManual.pdf", 2},
        {"schinese", "FervistaUserManual_schinese.pdf", 3},
        {"german", "FervistaUserManual.pdf", 2},
        {"tchinese", "FervistaUserManual.pdf", 2},
        {"schinese", "FervistaUserManual_schinese.pdf", 3},
    };
    // One page serves all the cases, so what is tested is the reload on showing and not just the
    // work of the constructor.
    HelpPage page;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(HelpPage::userManualPath(), readmeFile(QString::fromLatin1(c.file)));
        showPage(page);
        auto *viewer = child<PdfWidget>(&page, "pdfView");
        EXPECT_EQ(currentPage(page), HelpPage::UserManualPage);
        EXPECT_EQ(viewer->pages().size(), c.pages);
        // The page has to be hidden before the next round, because a second show() of a visible
        // page would not be a new showing.
        page.hide();
    }
    // A name of no language gets the English manual.
    EXPECT_EQ(HelpPage::userManualPath(QStringLiteral("klingon")), readmeFile(QStringLiteral("FervistaUserManual.pdf")));
    // The case of the language name does not matter, but the file name keeps its lower case.
    EXPECT_EQ(HelpPage::userManualPath(QStringLiteral("SCHINESE")),
              readmeFile(QStringLiteral("FervistaUserManual_schinese.pdf")));

    // Download saves the manual being read.
    setLanguage(QStringLiteral("schinese"));
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("copy.pdf"));
    // No source is passed in: the function takes the manual of the language that is configured at
    // the time of the call.
    EXPECT_TRUE(HelpPage::saveUserManualCopy(copy));
    EXPECT_EQ(readFile(copy), readFile(readmeFile(QStringLiteral("FervistaUserManual_schinese.pdf"))));
}

TEST_F(HelpPageTest, UnreadableManualLeavesThePageEmpty)
{
    // The file exists, so looking for it succeeds and it is the loading that fails. The viewer
    // must then hold no pages, just as with a missing file.
    ASSERT_TRUE(writeTextFile(readmeFile(QStringLiteral("FervistaUserManual.pdf")), "not a pdf"));
    HelpPage page;
    showPage(page);
    EXPECT_TRUE(child<PdfWidget>(&page, "pdfView")->pages().isEmpty());
}

TEST_F(HelpPageTest, SavingTheManualReplacesTheChosenFile)
{
    const QString manual = readmeFile(QStringLiteral("FervistaUserManual.pdf"));
    ASSERT_TRUE(writeA4Pdf(manual, 2));
    QTemporaryDir target;
    const QString existing = target.filePath(QStringLiteral("copy.pdf"));
    ASSERT_TRUE(writeTextFile(existing, "old content"));
    EXPECT_TRUE(HelpPage::saveUserManualCopy(existing));
    EXPECT_EQ(readFile(existing), readFile(manual));
    // The replacement must leave nothing else in the folder, such as a temporary or backup file.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.pdf")});

    // Through the save dialog of the Download button.
    HelpPage page;
    showPage(page);
    const QString chosen = target.filePath(QStringLiteral("chosen.pdf"));
    bool dialogSeen = false;
    // Queued before the click for the same reason as in the missing manual test: the click blocks
    // while the save dialog is open.
    QTimer::singleShot(0, &page, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save"));
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Text files (*.pdf)")});
        dialog->selectFile(chosen);
        // QFileDialog makes accept() protected, but it is public in QDialog. The call through the
        // base class is virtual and still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnDownload"), Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(readFile(chosen), readFile(manual));
}

TEST_F(HelpPageTest, ReleaseNotesOfTheConfiguredLanguage)
{
    ASSERT_TRUE(writeTextFile(readmeFile(QStringLiteral("english.txt")),
                              "Version 1.0.0\nNew palettes\nFaster reports\n"));
    ASSERT_TRUE(writeTextFile(readmeFile(QStringLiteral("schinese.txt")),
                              QStringLiteral("版本 1.0.0\n新调色板\n").toUtf8()));
    HelpPage page;
    showPage(page);
    auto *notes = child<QTextBrowser>(&page, "hpis_textIterationLog");
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    EXPECT_EQ(currentPage(page), HelpPage::IterationLogPage);
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnDownload")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&page, "hp_btnUpdate")->isVisible());
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Version 1.0.0\nNew palettes\nFaster reports\n"));

    // Changed while hidden: the next showing reads the new language's file
    // and names the new language.
    page.hide();
    setLanguage(QStringLiteral("schinese"));
    // A showing starts on the manual, so the notes button has to be clicked again after each one.
    showPage(page);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("版本 1.0.0\n新调色板\n"));
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(&page, "hpvu_softwareLanguage")->text(),
              Translator::getText("SETTING_PAGE_LANGUAGE_SCHINESE"));
    // If getText() gave back the id for a missing text, the comparison above would hold between
    // two equal ids. This check rules that out.
    EXPECT_NE(Translator::getText("SETTING_PAGE_LANGUAGE_SCHINESE"),
              QStringLiteral("SETTING_PAGE_LANGUAGE_SCHINESE"));

    // No file for the language: the page stays empty.
    page.hide();
    setLanguage(QStringLiteral("german"));
    showPage(page);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    EXPECT_TRUE(notes->toPlainText().isEmpty());
}

TEST_F(HelpPageTest, ReleaseNotesNeverLeaveTheReadmeFolder)
{
    QDir(readme.path()).mkdir(QStringLiteral("sub"));
    // The folder moves one level down, so "../secret" with ".txt" added would name a real file in
    // its parent. Without that file an empty page would prove nothing.
    HelpPage::setReadmeFolderForTesting(readme.filePath(QStringLiteral("sub")));
    // A name that is no language must not reach outside the folder.
    ASSERT_TRUE(writeTextFile(readmeFile(QStringLiteral("secret.txt")), "outside"));
    // The length is given because the plain constructor would stop at the zero byte. It is 6 for
    // "before", 1 for the zero, 5 for "after", 1 for the line end, 4 for "next" and 1 for the last
    // line end, 18 in all.
    ASSERT_TRUE(writeTextFile(readmeFile(QStringLiteral("sub/english.txt")),
                              QByteArray("before\0after\nnext\n", 18)));
    HelpPage page;
    showPage(page);
    auto *notes = child<QTextBrowser>(&page, "hpis_textIterationLog");
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    // A line ends at its first zero byte.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("before\nnext\n"));

    page.hide();
    // The helper setLanguage() is not used here, because the odd name is meant for the
    // configuration alone. The translator stays on English so that the text expected below is
    // known.
    ConfigInfo::instance()->setLanguage(QStringLiteral("../secret"));
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    showPage(page);
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    EXPECT_TRUE(notes->toPlainText().isEmpty());
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnVersionUpdate"), Qt::LeftButton);
    // Unknown names count as English.
    EXPECT_EQ(child<QLabel>(&page, "hpvu_softwareLanguage")->text(),
              Translator::getText("SETTING_PAGE_LANGUAGE_ENGLISH"));
}

} // namespace

namespace {

// The text poppler reads from every page of a PDF.
QStringList pdfPageTexts(const QString &path)
{
    // A document that cannot be loaded gives an empty list, while a page that cannot be read gives
    // an empty string, so the list still has one entry per page.
    QStringList texts;
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (!document)
        return texts;
    for (int i = 0; i < document->numPages(); ++i) {
        // Poppler hands the page over to the caller. Being local to the loop, it is released
        // before the document it came from.
        std::unique_ptr<Poppler::Page> page(document->page(i));
        texts << (page ? page->text(QRectF()) : QString());
    }
    return texts;
}

// The manual and release notes the build puts beside the program, as a user sees them.
TEST(ShippedManual, HelpPageShowsTheBuiltManualAndReleaseNotes)
{
    // This test does without the fixture in order to read the real folder. It stops here if an
    // override from another test is still in place.
    ASSERT_EQ(HelpPage::readmeFolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/readme"));
    // One manual per language it is written in: English, and Chinese for both Chinese scripts.
    const QStringList pages = pdfPageTexts(HelpPage::userManualPath(QStringLiteral("english")));
    // A lower bound lets the manual grow, and it also guarantees that first() below has an entry
    // to return.
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Fervista user manual"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.join(QLatin1Char('\n')).contains(QStringLiteral("Check for updates")));
    EXPECT_FALSE(pages.join(QLatin1Char('\n')).contains(QStringLiteral("用户手册")));
    // Each title is looked for in its own manual and ruled out in the other, so swapped or wrongly
    // built files are noticed.
    for (const char *language : {"schinese", "tchinese"}) {
        const QString path = HelpPage::userManualPath(QString::fromLatin1(language));
        EXPECT_TRUE(path.endsWith(QStringLiteral("/FervistaUserManual_%1.pdf").arg(QLatin1String(language))));
        const QStringList chinese = pdfPageTexts(path);
        ASSERT_GE(chinese.size(), 4) << language;
        EXPECT_TRUE(chinese.first().contains(QStringLiteral("Fervista 用户手册"))) << language;
        EXPECT_FALSE(chinese.first().contains(QStringLiteral("Fervista user manual"))) << language;
    }
    EXPECT_EQ(HelpPage::userManualPath(QStringLiteral("german")), HelpPage::userManualPath(QStringLiteral("english")));
    // In English the page shows the English manual.
    ConfigInfo::instance()->setLanguage(QStringLiteral("english"));

    HelpPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *viewer = child<PdfWidget>(&page, "pdfView");
    EXPECT_TRUE(viewer->isVisible());
    // The viewer and poppler must agree on the length of the manual, whatever it happens to be.
    EXPECT_EQ(viewer->pages().size(), pages.size());
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !viewer->pages().first()->pageImage().isNull(); }, kRenderWait));

    // Release notes for every language of the program; English ones here.
    for (const char *language : {"english", "schinese", "tchinese", "german", "japanese"})
        EXPECT_FALSE(readFile(HelpPage::readmeFolder() + QLatin1Char('/') + language + ".txt").isEmpty())
            << language;
    QTest::mouseClick(child<QPushButton>(&page, "hp_btnIterationInstruction"), Qt::LeftButton);
    EXPECT_TRUE(child<QTextBrowser>(&page, "hpis_textIterationLog")->toPlainText().startsWith(
        QStringLiteral("Fervista ")));
}

// The shipped manual's text as pdftotext reads it: every word as it was typed, so a search
// or a copy finds it. Ligatures ("fi" as one glyph) would give other characters back.
TEST(ShippedManual, TextReadsBackAsTyped)
{
    // The English and the Chinese manual together.
    QString text;
    for (const char *language : {"english", "schinese"}) {
        QProcess pdftotext;
        // The final "-" sends the text to standard output, and the encoding is fixed so that the
        // Chinese text decodes the same on every system.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         HelpPage::userManualPath(QString::fromLatin1(language)), QStringLiteral("-")});
        // The limit is two minutes. The call also returns false when the program cannot be
        // started, so a missing pdftotext fails here.
        ASSERT_TRUE(pdftotext.waitForFinished(120000));
        ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        const QString part = QString::fromUtf8(pdftotext.readAllStandardOutput());
        ASSERT_FALSE(part.isEmpty()) << language;
        text += part;
    }

    // Most of these words contain "fi", "ff" or "st", pairs that fonts often join. The product
    // name and the Chinese title show that plain text and Chinese characters come through as well.
    const char *const words[] = {"configinfo", "configuration", "file", "first", "field", "filters", "offers",
                                 "effect", "fixed", "fills", "offered", "highest", "Fervista", "用户手册"};
    for (const char *word : words)
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    // U+FB00 to U+FB06 are the Latin ligatures of Unicode, from "ff" to "st". None may appear,
    // since a search for the typed letters would miss them.
    for (ushort ligature = 0xFB00; ligature <= 0xFB06; ++ligature)
        EXPECT_FALSE(text.contains(QChar(ligature))) << std::hex << ligature;

    // As often as the chapters of both languages have it.
    int typed = 0;
    for (const char *language : {"en", "zh_CN"}) {
        // The macro has to expand to a string literal, because it is joined with the slash at
        // compile time.
        const QDir folder(QStringLiteral(FERVISTA_MANUAL_SOURCE_DIR "/") + QLatin1String(language));
        // Takes files whose names start with two digits and a hyphen, such as "01-start.md"; other
        // files in the folder are not counted.
        for (const QString &chapter : folder.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files))
            typed += QString::fromUtf8(readFile(folder.filePath(chapter))).count(QStringLiteral("configinfo"));
    }
    // A wrong source folder would list no chapters and leave the count at 0, so this points to the
    // cause before the comparison.
    ASSERT_GT(typed, 0);
    // The counts must be equal: a word broken across two lines would lower the count in the PDF,
    // and one added by the build would raise it.
    EXPECT_EQ(text.count(QStringLiteral("configinfo")), typed);
}

} // namespace
