// Export, import and factory reset of the settings. The files imported are
// made by a script (make_import_fixtures.py) from a file the page exported.

#include "settingspagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/databaseconnection.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/SettingsPage/hotkeylineedit.h"
#include "fulldisk.h"
#include "userfolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#ifndef FERVISTA_PYTHON
#error "FERVISTA_PYTHON must name the Python interpreter"
#endif
#ifndef FERVISTA_IMPORT_FIXTURE_SCRIPT
#error "FERVISTA_IMPORT_FIXTURE_SCRIPT must name make_import_fixtures.py"
#endif

namespace {

// Searches the table by control name. An unknown name throws with that name as the message, so a
// misspelt entry stops the test at once instead of being compared with some other control's key.
const DocumentedKey &doc(const char *control)
{
    for (const DocumentedKey &key : documentedKeys()) {
        // The names are C strings, so == would compare addresses; qstrcmp compares the characters.
        if (qstrcmp(key.control, control) == 0)
            return key;
    }
    throw std::logic_error(control);
}

// The settings the exported file holds, away from the factory values.
const QList<QPair<const char *, QVariant>> kExported = {
    {"cbTempUnitSetting", 2},
    {"cbPaletteSaveShow", 1},
    {"curousColorWidget", 3},
    {"fontColorWidget", 0},
    {"cbRetractNumSetting", 3},
    {"checkBDeleteFileLinkLocal", 1},
    {"cbReportFormatSetting", 0},
    {"cbReportTempInfoSetting", 5},
    {"checkBReportAutoLoadInfo", 1},
    {"checkBPicFileName", 1},
    {"checkBPicGPS", 1},
    {"checkBPicAvgT", 0},
    {"checkBObjOpticalTrans", 1},
    {"lineHkeyHelp", QStringLiteral("F8")},
    {"lineHkeySkipFrame", QStringLiteral("Ctrl+E")},
};

// Each test starts with a page that shows the factory values and a folder of files derived from an
// export holding the kExported values. A control that leaves its factory value after an import
// therefore got the new value from the file.
class ImportTest : public SettingPageTest
{
protected:
    void SetUp() override
    {
        SettingPageTest::SetUp();
        // The order of these steps matters: the kExported values must be in the tables when the
        // export runs, and the factory values must be back before the page is shown.
        storeAll(true);
        exported = m_home->path() + QStringLiteral("/exported/settings.db");
        ASSERT_TRUE(page->exportSettingsFile(exported));
        storeAll(false);
        fixtures = m_home->path() + QStringLiteral("/fixtures");
        QProcess script;
        script.start(QStringLiteral(FERVISTA_PYTHON),
                     {QStringLiteral(FERVISTA_IMPORT_FIXTURE_SCRIPT), exported, fixtures});
        // False both when the interpreter cannot be started and when the script runs longer than
        // 60 seconds. Either way the exit code on the next line would mean nothing, hence the
        // ASSERT.
        ASSERT_TRUE(script.waitForFinished(60000));
        ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        // Shown last, after the tables are back at the factory values, so that the tests begin
        // from these.
        showPage();
    }

    // The exported values, or the factory values back.
    void storeAll(bool exportedValues)
    {
        for (const auto &entry : kExported) {
            const DocumentedKey &key = doc(entry.first);
            // For cbTempUnitSetting, storeAll(true) writes 2 to temperature_unit and
            // storeAll(false) writes 0 again. Form 'h' marks a hotkey, which is stored as text in
            // the shortcuts table; the others are stored as integers in the table the key names.
            const QVariant value = exportedValues ? entry.second : key.factory;
            const QString name = QString::fromLatin1(key.key);
            if (key.form == 'h')
                TableShortcutsSetting().setSettingValue(name, value.toString());
            else if (qstrcmp(key.table, "CommonSetting") == 0)
                TableCommonSetting().setSettingValue(name, value.toInt());
            else
                TableReportSetting().setSettingValue(name, value.toInt());
        }
    }

    // Only joins the path and does not check that the file exists, so a test can also name a file
    // that is not there.
    QString fixture(const char *name) const { return fixtures + QLatin1Char('/') + QLatin1String(name); }

    // Every control shows its factory value, except those named.
    void expectFactoryExcept(const QStringList &controls)
    {
        // Both sides are compared as text, so the number 2 and the text "2" count as equal. The
        // check is an EXPECT, so one run reports each control that differs, with its key.
        for (const DocumentedKey &key : documentedKeys()) {
            if (!controls.contains(QString::fromLatin1(key.control))) {
                EXPECT_EQ(shown(key).toString(), key.factory.toString()) << key.key;
            }
        }
    }

    // Path of the file SetUp exports. Its folder is also where the export dialog is later expected
    // to open.
    QString exported;
    // Folder handed to the script for its files, which one test also uses as the target of an
    // export through the dialog.
    QString fixtures;
};

} // namespace

// Follows the values in three stages: the file to the controls, a repeated import after the page
// was hidden, and the controls to the database on confirm.
TEST_F(ImportTest, AnExportedFileImportedBackShowsItsValues)
{
    QSignalSpy changed(page.get(), &SettingPage::sglWidgetValueChanged);
    page->importSettingsFile(fixture("unchanged.db"));
    // A lower bound only, since the test does not fix how often the signal comes during one
    // import.
    EXPECT_GE(changed.size(), 1);
    EXPECT_TRUE(w<QPushButton>("btnConfirmSetting")->isEnabled());
    QStringList importedControls;
    for (const auto &entry : kExported) {
        const DocumentedKey &key = doc(entry.first);
        // Collects the controls checked in this loop, so that expectFactoryExcept below covers the
        // rest. cbReportTempInfoSetting is among them, but it is held to its factory value here
        // although the file has 5.
        importedControls << QString::fromLatin1(key.control);
        // The report label choice is not imported.
        const QVariant expected =
            qstrcmp(entry.first, "cbReportTempInfoSetting") == 0 ? key.factory : entry.second;
        EXPECT_EQ(shown(key).toString(), expected.toString()) << key.key;
    }
    expectFactoryExcept(importedControls);
    // The page's map of hotkeys is keyed by setting name and read apart from the line edits, so
    // this shows that the import updates both.
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_menu_help"), QStringLiteral("F8"));
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_video_toolbar_skip_frame"), QStringLiteral("Ctrl+E"));
    // The import must take its connection out of Qt's list of named connections again. Qt replaces
    // a connection when another is added under the same name, so a leftover would get in the way
    // of the next import.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("KX17B_SPECIAL")));

    // A second import in a row works too.
    page->hide();
    showPage();
    page->importSettingsFile(fixture("unchanged.db"));
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), 2);

    // Only a confirm stores the imported values.
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 0);
    confirm();
    EXPECT_EQ(fileValue(doc("cbTempUnitSetting")).toString(), QStringLiteral("2"));
    EXPECT_EQ(fileValue(doc("lineHkeyHelp")).toString(), QStringLiteral("F8"));
    // The file had 5 here. As the import skipped it, the confirm leaves the factory 0 in the
    // database.
    EXPECT_EQ(fileValue(doc("cbReportTempInfoSetting")).toString(), QStringLiteral("0"));
}

// Runs three files against the same open page. After each one the controls must still show the
// factory values and the import's connection must be gone, so one failure cannot disturb the next
// round.
TEST_F(ImportTest, FilesThatCannotBeImportedChangeNothing)
{
    for (const char *name : {"no-shortcuts.db", "text.db", "missing.db"}) {
        // Adds the file name to failure messages, which would otherwise not tell the three rounds
        // apart.
        SCOPED_TRACE(name);
        QSignalSpy changed(page.get(), &SettingPage::sglWidgetValueChanged);
        page->importSettingsFile(fixture(name));
        // The change signal comes once even though no control has changed, so receiving it does
        // not prove that a file was imported.
        EXPECT_EQ(changed.size(), 1);
        expectFactoryExcept({});
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("KX17B_SPECIAL")));
    }
    // SQLite by default creates a database file that does not exist when it is opened. A failed
    // import must not leave such an empty file at the chosen path.
    EXPECT_FALSE(QFile::exists(fixture("missing.db")));
}

// Three kinds of unusable content, each with its own fallback: a missing row, a colour number
// without a button, and a list index without an item. Each part first moves its controls away from
// the expected result, so that a skipped value cannot pass for a fallback.
TEST_F(ImportTest, MissingRowsAndOddValues)
{
    // Missing rows: index 0, unchecked, empty hotkey.
    TableCommonSetting().setSettingValue("palette_save", 1);
    // Both rows are set to 1 beforehand, so index 0 and the unchecked box below must come from the
    // import and not from what the page showed earlier.
    TableReportSetting().setSettingValue("image_embed_file_name", 1);
    // Hidden and shown again so that the page takes up the two rows just stored.
    page->hide();
    showPage();
    page->importSettingsFile(fixture("missing-rows.db"));
    EXPECT_EQ(w<QComboBox>("cbPaletteSaveShow")->currentIndex(), 0);
    EXPECT_FALSE(w<QCheckBox>("checkBPicFileName")->isChecked());
    EXPECT_EQ(w<HotKeyLineEdit>("lineHkeyHelp")->hotKeyText(), QString());
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_menu_help"), QString());

    // A colour outside the buttons checks the first one.
    for (const char *name : {"colour-9.db", "colour-minus1.db"}) {
        SCOPED_TRACE(name);
        // Checked anew before each import. Otherwise the second file would find the first button
        // already checked by the first file, and the test would pass even if nothing happened.
        w<QPushButton>("btnCurousColor5")->setChecked(true);
        page->importSettingsFile(fixture(name));
        EXPECT_TRUE(w<QPushButton>("btnCurousColor1")->isChecked());
    }

    // An index no item stands for takes the factory value.
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(1);
    // Both selectors now stand away from their factory values, 1 against 0 and 0 against 1, so
    // each has to move. Two different factory values also tell this fallback from a plain index 0.
    w<QComboBox>("cbReportFormatSetting")->setCurrentIndex(0);
    page->importSettingsFile(fixture("index-range.db"));
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), 0);
    EXPECT_EQ(w<QComboBox>("cbReportFormatSetting")->currentIndex(), 1);
}

// A refused hotkey leaves the shortcut with the key the page had before that import, and the order
// in which the shortcuts are imported decides which keys are free.
TEST_F(ImportTest, ImportedHotkeysAreJudgedLikeCapturedOnes)
{
    // From the exported values (help F8, skip frame Ctrl+E) to the hotkeys fixture.
    page->importSettingsFile(fixture("unchanged.db"));
    page->importSettingsFile(fixture("hotkeys.db"));
    const auto text = [this](const char *name) { return w<HotKeyLineEdit>(name)->hotKeyText(); };
    EXPECT_EQ(text("lineHkeyHelp"), QStringLiteral("F8"));       // Ctrl+S is the fixed save key
    EXPECT_EQ(text("lineHkeyReportEdit"), QStringLiteral("F4")); // 5 cannot be a hotkey
    EXPECT_EQ(text("lineHkeySetting"), QStringLiteral("F6"));    // Ctrl+Z is reserved
    // A free, allowed key is taken over; it shows that the second file was read and not refused as
    // a whole.
    EXPECT_EQ(text("lineHkeyPicAnalyze"), QStringLiteral("F9"));
    // Free once the picture key has moved, earlier in the import.
    EXPECT_EQ(text("lineHkeyVideoAnalyze"), QStringLiteral("F2"));
    // A shortcut's own factory key is taken though it cannot be captured.
    EXPECT_EQ(text("lineHkeySkipFrame"), QStringLiteral("Enter"));
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_menu_pic_analyze"), QStringLiteral("F9"));
    EXPECT_EQ(page->hotKeyTexts().value("shortcut_menu_help"), QStringLiteral("F8"));
    // No two shortcuts share a key.
    QStringList keys = page->hotKeyTexts().values();
    // Shortcuts without a key have an empty text. Several may be empty at once without a clash, so
    // these are dropped before counting.
    keys.removeAll(QString());
    // A set keeps equal texts once: F8 used twice would give 2 in the list but 1 in the set, and
    // the sizes would differ.
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size());
}

// Covers a new folder, an existing file and a failing copy, in that order. The last count of files
// relies on the two files the first steps left in the folder.
TEST_F(ImportTest, ExportWritesAConsistentCopyAndReplacesOnlyWhenComplete)
{
    // Into a folder that does not exist yet.
    const QString target = m_home->path() + QStringLiteral("/new/folder/copy.db");
    ASSERT_TRUE(page->exportSettingsFile(target));
    {
        RawDatabase copy(target);
        EXPECT_EQ(copy.tables().size(), 12);
        // Takes the first column of the first row. A missing row yields an empty text through
        // value(0) instead of an invalid access, so the comparison fails without a crash.
        EXPECT_EQ(copy.rows("SELECT setting_value FROM CommonSetting WHERE setting_name = 'temperature_unit'")
                      .value(0)
                      .value(0)
                      .toString(),
                  QStringLiteral("0"));
        EXPECT_EQ(copy.rows("SELECT COUNT(*) FROM ShortcutsSetting").value(0).value(0).toInt(), 34);
    }
    // Over an existing file: replaced.
    QFile existing(m_home->path() + QStringLiteral("/new/folder/existing.db"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Plain text is no database, so the 12 tables found after the export prove that the content
    // was replaced.
    existing.write("keep me");
    existing.close();
    ASSERT_TRUE(page->exportSettingsFile(existing.fileName()));
    EXPECT_EQ(RawDatabase(existing.fileName()).tables().size(), 12);

    // A copy that fails leaves the old file as it was and no temporary file behind.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    QSqlDatabase db = DatabaseConnection::threadDatabase();
    ASSERT_TRUE(db.transaction()); // no copy can be made inside a transaction
    EXPECT_FALSE(page->exportSettingsFile(existing.fileName()));
    // Ends the transaction before the remaining checks, so the connection is usable again when the
    // test is torn down.
    db.rollback();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
    existing.close();
    // The two are copy.db and existing.db. QDir::Hidden makes the list include dot files, so a
    // temporary file with a hidden name would be counted too.
    EXPECT_EQ(
        QDir(m_home->path() + QStringLiteral("/new/folder")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The export onto a full disk (a tmpfs of its own, FullDiskFolder), through its button: it
// fails and says where, the file there before keeps its bytes and no temporary is left.
// With room again the export is told in a brief note.
TEST_F(ImportTest, ExportOntoAFullDiskFailsWholeAndSuccessIsTold)
{
    FullDiskFolder disk(4 << 20);
    // Where such a disk cannot be set up the test is skipped, with the reason, rather than failed.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString target = disk.file(QStringLiteral("settings.db"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    // Filled only now, because the old file needed room to be written.
    ASSERT_TRUE(disk.fill(0));
    // The click opens a modal dialog and does not return until it is closed. The timer is
    // therefore queued first and fires inside the dialog's own event loop, where it can pick the
    // file and accept.
    auto exportThroughDialog = [&] {
        QTimer::singleShot(0, page.get(), [&]() {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(target);
            // The dialog asks whether to replace the file there: yes.
            QTimer::singleShot(0, page.get(), [] {
                // Queued before accept(), since the replace question runs its own event loop
                // within that call. If no question is open, the cast gives null and nothing is
                // clicked.
                if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
            });
            // QFileDialog declares accept() protected, while it is public in QDialog. The call is
            // virtual, so QFileDialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(w<QPushButton>("btnExportSpecialSetting"), Qt::LeftButton);
    };
    auto note = [this] { return page->findChild<CustomMessageBox *>(); };

    exportThroughDialog();
    ASSERT_TRUE(page->saveFailBox()->isVisible());
    EXPECT_EQ(page->saveFailBox()->findChild<QLabel *>(QStringLiteral("labelCWBText"))->text(),
              Translator::getText("SETTING_PAGE_TIPS_EXPORT_FAIL").arg(QDir::toNativeSeparators(target)));
    // Closes the failure box; left open, it would break the check after the second export that it
    // is not visible.
    page->saveFailBox()->done(0);
    EXPECT_FALSE(note()->isVisible());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("keep me"));
    old.close();
    // A temporary file left by the failed export would show up here. The .ballast file is still on
    // the disk at this point but is not part of this list.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("settings.db")});

    // Removing the ballast frees the space again, so the same export to the same target can now
    // succeed.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    exportThroughDialog();
    EXPECT_FALSE(page->saveFailBox()->isVisible());
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->findChild<QLabel *>(QStringLiteral("labelCMBText"))->text(),
              Translator::getText("SETTING_PAGE_TIPS_EXPORT_SUCCESS"));
    EXPECT_EQ(RawDatabase(target).tables().size(), 12);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("settings.db")});
}

// Export and import start in different folders: the export in that of the last export, the import
// in the user's documents folder as long as nothing has been imported.
TEST_F(ImportTest, FileDialogsOpenInTheRememberedFoldersAndCancelChangesNothing)
{
    const QString exportFolder = QFileInfo(exported).absolutePath();
    // Filled in by the timers while a dialog is open and compared after the click has returned,
    // when the dialog is closed.
    QString title;
    bool saves = false;
    QString folder;
    // Export through its dialog into the fixtures folder, then cancel an import.
    QTimer::singleShot(0, page.get(), [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        folder = dialog->directory().absolutePath();
        dialog->selectFile(fixtures + QStringLiteral("/through-dialog.db"));
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(w<QPushButton>("btnExportSpecialSetting"), Qt::LeftButton);
    // Titled as the export it is, not "Open".
    EXPECT_EQ(title, QStringLiteral("Export settings"));
    EXPECT_TRUE(saves);
    // SetUp exported by calling exportSettingsFile directly, so the folder is remembered without a
    // dialog having been used.
    EXPECT_EQ(folder, exportFolder);
    EXPECT_EQ(RawDatabase(fixtures + QStringLiteral("/through-dialog.db")).tables().size(), 12);

    page->hide();
    showPage();
    // Created after the page is shown again, so it counts only what the cancelled import would
    // announce.
    QSignalSpy changed(page.get(), &SettingPage::sglWidgetValueChanged);
    QTimer::singleShot(0, page.get(), [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    const HeldUserFolders folders;
    QTest::mouseClick(w<QPushButton>("btnImportSpecialSetting"), Qt::LeftButton);
    // Two exports have been made by now, yet their folders are not offered here.
    EXPECT_EQ(folder, folders.documents()) << "no import yet: the user's documents folder";
    // No signal at all after a cancel, whereas an import that fails on its file still sends one.
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(w<QPushButton>("btnConfirmSetting")->isEnabled());
}

// The reset changes only what the page shows; the confirm then writes it. The tables therefore
// start from the kExported values, still hold them after the reset and hold the factory values at
// the end.
TEST_F(ImportTest, FactoryResetThenConfirmStoresTheFactorySettings)
{
    storeAll(true);
    page->hide();
    showPage();
    // Chosen but never confirmed, so the configured language stays English and the reset has to
    // bring the selector back from 12 to 0.
    w<QComboBox>("cbLanguageSetting")->setCurrentIndex(12);
    HotKeyLineEdit *help = w<HotKeyLineEdit>("lineHkeyHelp");
    // Set by hand, so that the reset has a warning to clear.
    help->setWarningShown(true);

    QString question;
    QTimer::singleShot(0, page.get(), [&]() {
        // The page may own several of these boxes, so only the visible one is answered. If none
        // opened, question stays empty and the comparison after the click fails.
        for (CustomTipsBox *box : page->findChildren<CustomTipsBox *>()) {
            if (box->isVisible()) {
                question = child<QLabel>(box, "labelCTBText")->text();
                QTest::mouseClick(child<QPushButton>(box, "btnCTBConfirm"), Qt::LeftButton);
            }
        }
    });
    QTest::mouseClick(w<QPushButton>("btnRecoverFactorySetting"), Qt::LeftButton);
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to restore the factory settings?"));
    auto *message = page->findChild<CustomMessageBox *>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(child<QLabel>(message, "labelCMBText")->text(),
              QStringLiteral("The factory settings have been restored"));
    // The language selector goes back to the configured language, which stays.
    EXPECT_EQ(w<QComboBox>("cbLanguageSetting")->currentIndex(), 0);
    EXPECT_FALSE(help->isWarningShown());
    expectFactoryExcept({});
    // Nothing is stored before the confirm.
    EXPECT_EQ(TableCommonSetting().getSettingValue("temperature_unit").toInt(), 2);

    confirm();
    for (const DocumentedKey &key : documentedKeys()) {
        const QVariant stored = storedValue(key);
        // Hotkeys are compared as text. The others go through toInt() first, so a row held as a
        // number and one held as text give the same result.
        EXPECT_EQ(key.form == 'h' ? stored.toString() : QString::number(stored.toInt()),
                  key.factory.toString())
            << key.key;
        // Checked in the database file as well as through the tables, so a value that only reached
        // the memory of the program would be noticed.
        EXPECT_EQ(fileValue(key).toString(), key.factory.toString()) << key.key;
    }
    EXPECT_EQ(ConfigInfo::instance()->getLanguage(), QStringLiteral("english"));
    // The message goes away by itself.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !message->isVisible(); }, 30000));
}

// A choice not yet confirmed must survive the cancelled question: 2 is neither the stored nor the
// factory value, so a reset carried out anyway would show as 0.
TEST_F(ImportTest, FactoryResetCancelledChangesNothing)
{
    w<QComboBox>("cbTempUnitSetting")->setCurrentIndex(2);
    QTimer::singleShot(0, page.get(), [&]() {
        for (CustomTipsBox *box : page->findChildren<CustomTipsBox *>()) {
            if (box->isVisible())
                QTest::mouseClick(child<QPushButton>(box, "btnCTBCancel"), Qt::LeftButton);
        }
    });
    QTest::mouseClick(w<QPushButton>("btnRecoverFactorySetting"), Qt::LeftButton);
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->currentIndex(), 2);
}
