/*
 * Holds the reference data of the settings tests and the helpers that drive a real page and read
 * its values back in three ways. The key tables are plain data: a test walks them and hands a row
 * to shown, storedValue or fileValue, which find the control or the database row from its text
 * fields. SignalLog hooks into a sender's meta-object and may be filled from several threads, so
 * its entries sit behind a mutex. WriteCounter leaves triggers in the database file and reads
 * their tally later. The fixture renews store and language before it builds a page, and drops the
 * page before the store.
 */
#include "settingspagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/SettingsPage/hotkeylineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Table names as the database spells them: fileValue pastes them into its SQL and storedValue
// compares their text to choose an accessor.
const char *const C = "CommonSetting";
const char *const R = "ReportSetting";
const char *const S = "ShortcutsSetting";

} // namespace

// Rows 1 to 15 belong to the common table, 16 to 44 to the report table and 45 to 73 to the
// shortcuts. The form letter decides how shown casts the control, so it must fit the widget's
// class, and the factory value must have the type shown returns: a number for i, c, b and t, text
// for h. Row 10 holds 0, which is what shown gives for an unchecked box, while row 45 holds F1 as
// a string.
const QVector<DocumentedKey> &documentedKeys()
{
    // Built at the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const QVector<DocumentedKey> keys = {
        {1, C, "temperature_unit", "cbTempUnitSetting", 'i', 0, "sglUpdateTempUnit"},
        {2, C, "distance_unit", "cbDistanceUnitSetting", 'i', 0, "sglUpdateDistanceUnit"},
        {3, C, "precision_level", "cbPrecisionUnitSetting", 'i', 1, "sglUpdatePrecisionUnit"},
        {4, C, "global_thermo_scale", "cbGlobalCurousType", 'i', 0, "sglUpdateGlobalCurousType"},
        {5, C, "image_thermo_scale", "cbPicCurousType", 'i', 0, "sglUpdatePicCurousType"},
        {6, C, "thermo_scale_color", "curousColorWidget", 'c', 7, "sglUpdateCurousColor"},
        {7, C, "thermo_scale_font_color", "fontColorWidget", 'c', 7, "sglUpdateFontColor"},
        {8, C, "thermo_scale_font_size", "cbFontSizeSetting", 'i', 3, "sglUpdateCurousFontSize"},
        {9, C, "action_redo_count", "cbRetractNumSetting", 'i', 1, "sglUpdateRetractNum"},
        {10, C, "file_delete_link", "checkBDeleteFileLinkLocal", 'b', 0, "sglUpdateDeleteFileLinkLocal"},
        {11, C, "analyzeobj_position_show", "cbAnalyzeObjPosShow", 'i', 0, "sglUpdateAnalyzeObjPosShow"},
        {12, C, "mouse_curous_show", "cbMouseCurousShow", 'i', 0, "sglUpdateMouseCurousShow"},
        {13, C, "analyzeobj_curous_show", "cbAnalyzeObjCurousShow", 'i', 0, "sglUpdateAnalyzeObjCurousShow"},
        {14, C, "palette_save", "cbPaletteSaveShow", 'i', 0, "sglUpdatePaletteSaveShow"},
        {15, C, "analyzeobj_curous_pos_default", "cbAnalyzeObjDefaultPos", 'i', 0,
         "sglUpdateAnalyzeObjPosDefault"},
        {16, R, "reports_format", "cbReportFormatSetting", 'i', 1, "sglUpdateReportFormat"},
        {17, R, "reports_thermo_scale_type", "cbReportTempInfoSetting", 'i', 0, "sglUpdateReportTempType"},
        {18, R, "auto_load_smart_analyze_result", "checkBReportAutoLoadInfo", 't', 0,
         "sglUpdateReportLoadSmartAnalyze"},
        {19, R, "use_export_auto_save", "checkBExportAutoSave", 'b', 1, "sglUpdateReportExportAutoSave"},
        {20, R, "image_embed_file_name", "checkBPicFileName", 'b', 0, nullptr},
        {21, R, "image_embed_report_create_date", "checkBReportDate", 'b', 1, nullptr},
        {22, R, "image_embed_report_create_time", "checkBReportTime", 'b', 1, nullptr},
        {23, R, "image_embed_capture_date", "checkBPicDate", 'b', 0, nullptr},
        {24, R, "image_embed_capture_time", "checkBPicTime", 'b', 0, nullptr},
        {25, R, "image_embed_distance", "checkBPicDistance", 'b', 1, nullptr},
        {26, R, "image_embed_emissivity", "checkBPicEmiss", 'b', 1, nullptr},
        {27, R, "image_embed_humidity", "checkBPicRelativeHumidy", 'b', 1, nullptr},
        {28, R, "image_embed_high_temperature", "checkBPicMaxT", 'b', 1, nullptr},
        {29, R, "image_embed_low_temperature", "checkBPicMinT", 'b', 1, nullptr},
        {30, R, "image_embed_gps_info", "checkBPicAvgT", 'b', 1, nullptr},
        {31, R, "action_redo_count", "checkBPicGPS", 'b', 0, nullptr},
        {32, R, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "checkBPicReflectTemp", 'b', 0, nullptr},
        {33, R, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", "checkBPicAtmosphericTrans", 'b', 0,
         nullptr},
        {34, R, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", "checkBPicOpticalTrans", 'b', 0, nullptr},
        {35, R, "image_embed_dev_type", "checkBPicDevType", 'b', 0, nullptr},
        {36, R, "object_embed_high_temperature", "checkBObjMaxT", 'b', 1, nullptr},
        {37, R, "object_embed_low_temperature", "checkBObjMinT", 'b', 1, nullptr},
        {38, R, "object_embed_average_temperature", "checkBObjAvgT", 'b', 1, nullptr},
        {39, R, "object_embed_distance", "checkBObjDistance", 'b', 0, nullptr},
        {40, R, "object_embed_emissivity", "checkBObjEmiss", 'b', 1, nullptr},
        {41, R, "object_embed_humidity", "checkBObjRelativeHumidy", 'b', 0, nullptr},
        {42, R, "object_embed_reflect_temperature", "checkBObjReflectTemp", 'b', 0, nullptr},
        {43, R, "object_embed_Atmospheric_transmittance", "checkBObjAtmosphericTrans", 'b', 0, nullptr},
        {44, R, "object_embed_optics_transmittance", "checkBObjOpticalTrans", 'b', 0, nullptr},
        {45, S, "shortcut_menu_file_manage", "lineHkeyFileManage", 'h', "F1",
         "sglUpdateShortcutMenuFileManage"},
        {46, S, "shortcut_menu_pic_analyze", "lineHkeyPicAnalyze", 'h', "F2",
         "sglUpdateShortcutMenuPicAnalyze"},
        {47, S, "shortcut_menu_video_analyze", "lineHkeyVideoAnalyze", 'h', "F3",
         "sglUpdateShortcutMenuVideoAnalyze"},
        {48, S, "shortcut_menu_report_edit", "lineHkeyReportEdit", 'h', "F4",
         "sglUpdateShortcutMenuReportEdit"},
        {49, S, "shortcut_menu_img_algothrim", "lineHkeyImgAlgorithm", 'h', "F5",
         "sglUpdateShortcutMenuImgAlgorithm"},
        {50, S, "shortcut_menu_setting", "lineHkeySetting", 'h', "F6", "sglUpdateShortcutMenuSetting"},
        {51, S, "shortcut_menu_help", "lineHkeyHelp", 'h', "F7", "sglUpdateShortcutMenuHelp"},
        {52, S, "shortcut_pic_toolbar_choose_curous", "lineHkeyChooseCurous", 'h', "A",
         "sglUpdateShortcutPicChooseCurous"},
        {53, S, "shortcut_pic_toolbar_paint_point", "lineHkeyPaintPoint", 'h', "P",
         "sglUpdateShortcutPicPaintPoint"},
        {54, S, "shortcut_pic_toolbar_paint_line", "lineHkeyPaintLine", 'h', "L",
         "sglUpdateShortcutPicPaintLine"},
        {55, S, "shortcut_pic_toolbar_paint__tdiff_line", "lineHkeyPaintTDiff", 'h', "D",
         "sglUpdateShortcutPicPaintDiffT"},
        {56, S, "shortcut_pic_toolbar_paint_rect", "lineHkeyPaintRect", 'h', "R",
         "sglUpdateShortcutPicPaintRect"},
        {57, S, "shortcut_pic_toolbar_paint_round", "lineHkeyPaintRound", 'h', "C",
         "sglUpdateShortcutPicPaintRound"},
        {58, S, "shortcut_pic_toolbar_paint_polygon", "lineHkeyPaintPolygon", 'h', "S",
         "sglUpdateShortcutPicPaintPolygon"},
        {59, S, "shortcut_pic_toolbar_stroke_tool", "lineHkeyStrokeTool", 'h', "O",
         "sglUpdateShortcutPicStrokeTool"},
        {60, S, "shortcut_pic_toolbar_mark_tool", "lineHkeyMark", 'h', "Q", "sglUpdateShortcutPicMark"},
        {61, S, "shortcut_pic_toolbar_recover_size", "lineHkeyPicRecoverSize", 'h', "E",
         "sglUpdateShortcutPicRecoverSize"},
        {62, S, "shortcut_video_toolbar_stop", "lineHkeyVideoStop", 'h', "Ctrl+W",
         "sglUpdateShortcutVideoStop"},
        {63, S, "shortcut_video_toolbar_start_pause", "lineHkeyVideoStart", 'h', "Space",
         "sglUpdateShortcutVideoStartOrPause"},
        {64, S, "shortcut_video_toolbar_pre_frame", "lineHkeyPrevFrame", 'h', "Left",
         "sglUpdateShortcutVideoPreFrame"},
        {65, S, "shortcut_video_toolbar_next_frame", "lineHkeyNextFrame", 'h', "Right",
         "sglUpdateShortcutVideoNextFrame"},
        {66, S, "shortcut_video_toolbar_skip_frame", "lineHkeySkipFrame", 'h', "Enter",
         "sglUpdateShortcutVideoSkipFrame"},
        {67, S, "shortcut_report_edit_insert_pic", "lineHkeyInsertPic", 'h', "Ctrl+I",
         "sglUpdateShortcutReportInsertPic"},
        {68, S, "shortcut_report_edit_insert_text", "lineHkeyInsertText", 'h', "Ctrl+T",
         "sglUpdateShortcutReportInsertText"},
        {69, S, "shortcut_report_edit_insert_excel", "lineHkeyInsertExcel", 'h', "Ctrl+F",
         "sglUpdateShortcutReportInsertExcel"},
        {70, S, "shortcut_report_edit_insert_arrow", "lineHkeyInsertArrow", 'h', "Ctrl+U",
         "sglUpdateShortcutReportInsertArrow"},
        {71, S, "shortcut_report_edit_insert_histogram", "lineHkeyInsertHistogram", 'h', "Ctrl+H",
         "sglUpdateShortcutReportInsertHistogram"},
        {72, S, "shortcut_report_edit_insert_graph", "lineHkeyInsertGraph", 'h', "Ctrl+J",
         "sglUpdateShortcutReportInsertGraph"},
        {73, S, "shortcut_report_edit_insert_analyzeobj", "lineHkeyInsertAnalyzeObj", 'h', "Ctrl+K",
         "sglUpdateShortcutReportInsertAnalyzeObj"},
    };
    return keys;
}

// Tests compare these with the text of their fields directly, since shown and storedValue take a
// DocumentedKey. They still count in conflicts: Ctrl+S belongs to the save entry here, so another
// field that captures it gets marked. The last entry is a bare modifier with its plus sign and is
// matched as plain text.
const QVector<DocumentedFixedKey> &documentedFixedKeys()
{
    static const QVector<DocumentedFixedKey> keys = {
        {"shortcut_custom_save", "lineHkeyCustomSave", "Ctrl+S"},
        {"shortcut_custom_saveas", "lineHkeyCustomSaveAs", "Ctrl+Shift+S"},
        {"shortcut_custom_delete", "lineHkeyCustomDelete", "Delete"},
        {"shortcut_custom_quit", "lineHkeyCustomQuit", "Alt+F4"},
        {"shortcut_file_manage_choose", "lineHkeyChooseMultipleObj", "Ctrl+"},
    };
    return keys;
}

// ---------------------------------------------------------------- SignalLog

SignalLog::SignalLog(QObject *sender, const QByteArray &prefix)
{
    // The meta-object of the sender's real class, even though the parameter is a plain QObject.
    const QMetaObject *meta = sender->metaObject();
    // Starting at methodOffset leaves out inherited methods, so signals of a base class are not
    // logged even if their names fit the prefix.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || !method.name().startsWith(prefix))
            continue;
        // Gives each logged signal a method number of its own that no moc-generated slot stands
        // behind. The numbers start right after QObject's own methods: the first signal gets
        // methodCount, the second methodCount + 1. This must be computed before the append, while
        // the size is still the index the signal will get.
        const int slot = QObject::staticMetaObject.methodCount() + m_signals.size();
        m_signals.append(method);
        // Connecting by index lets one receiver take signals of differing signatures. The direct
        // connection runs qt_metacall on the emitting thread, which is what makes the recorded
        // thread the emitter's; a queued one would record the log's own thread.
        QMetaObject::connect(sender, i, this, slot, Qt::DirectConnection);
    }
}

// Entry point for the numbers handed out in the constructor. It works without a Q_OBJECT macro in
// the class, which would bring a generated override of this same method.
int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **args)
{
    // QObject handles its own methods and takes their count off the id. What comes back for a
    // logged signal is therefore its index in m_signals, and a negative id means the call is
    // already dealt with.
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    // m_signals is filled in the constructor and only read afterwards, so this lookup needs no
    // lock; m_entries grows with each emission and does.
    if (id < m_signals.size()) {
        const QMetaMethod &method = m_signals.at(id);
        Entry entry {QString::fromLatin1(method.name()), {}, QThread::currentThread()};
        // Slot 0 of args is for the return value, so parameter 0 is at args[1]. QVariant copies
        // the value, because the pointers are good only while the signal is being emitted.
        for (int a = 0; a < method.parameterCount(); ++a)
            entry.args.append(QVariant(method.parameterType(a), args[a + 1]));
        // Taken after the entry is complete, so that emitters on other threads wait just for the
        // append.
        QMutexLocker lock(&m_mutex);
        m_entries.append(entry);
    }
    return -1;
}

// Returns a copy taken under the lock, so the caller can walk it while further signals arrive.
QVector<SignalLog::Entry> SignalLog::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

// Goes through entries() and takes no lock itself: the mutex is not recursive, and locking it here
// as well would deadlock.
QStringList SignalLog::names() const
{
    QStringList names;
    for (const Entry &entry : entries())
        names << entry.name;
    return names;
}

void SignalLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

// ---------------------------------------------------------------- WriteCounter

WriteCounter::WriteCounter(const QString &databaseFile) : m_file(databaseFile)
{
    // The three settings tables must exist by now, since a trigger can't be created on a missing
    // table. Both kinds of statement use IF NOT EXISTS, so a second counter on the same file adds
    // no second set of triggers and carries on the old tally.
    RawDatabase raw(m_file);
    raw.exec("CREATE TABLE IF NOT EXISTS test_writes (table_name TEXT, setting_name TEXT)");
    for (const char *table : {"CommonSetting", "ReportSetting", "ShortcutsSetting"}) {
        // A table name can't be a bound parameter, so arg puts it in, replacing all three %1 at
        // once. The trigger fires once per updated row, also when the new value equals the old
        // one: an UPDATE that touches four rows adds four.
        raw.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS count_%1 AFTER UPDATE ON %1 BEGIN "
                                "INSERT INTO test_writes VALUES ('%1', NEW.setting_name); END")
                     .arg(QLatin1String(table)));
    }
}

// The tally runs from the creation of the triggers and has no reset, so a test interested in one
// action compares the counts before and after it. An empty result reads as 0.
int WriteCounter::count() const
{
    return RawDatabase(m_file).rows("SELECT COUNT(*) FROM test_writes").value(0).value(0).toInt();
}

// ---------------------------------------------------------------- fixture

void SettingPageTest::SetUp()
{
    // The store of the set-up step goes; each test has a fresh one.
    DatabaseConnection::closeAll();
    // Connections to the previous store must be closed before this call, and the language is set
    // after it but before the page is built, so that the page is created with English texts.
    StoreTest::SetUp();
    ConfigInfo::instance()->setLanguage(QStringLiteral("english"));
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    page = std::make_unique<SettingPage>();
}

void SettingPageTest::TearDown()
{
    // A test may have dropped the page itself, hence the check. A running save has to end first,
    // then the page goes, then queued events run, and the store is taken down last, so nothing of
    // the page still needs it.
    if (page)
        page->waitForSave();
    page.reset();
    QApplication::processEvents();
    StoreTest::TearDown();
}

void SettingPageTest::showPage()
{
    // Set before show, because Qt ignores a change of modality on a window that is already
    // visible.
    page->setWindowModality(Qt::ApplicationModal);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
}

void SettingPageTest::clickOn(const char *name)
{
    // Works for any button; one outside the stacked widget has no page as its ancestor, so no tab
    // is clicked for it.
    auto *target = w<QAbstractButton>(name);
    auto *pages = w<QStackedWidget>("settingPageStackedWidget");
    // Matched to the stack by index: a button on page 1 is reached through btnReportSetting. A
    // page added to the stack needs its tab button at the same place here.
    const char *const tabs[] = {"btnCustomSetting", "btnReportSetting", "btnHotkeySetting"};
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(target))
            QTest::mouseClick(w<QPushButton>(tabs[i]), Qt::LeftButton);
    }
    // A failed assertion leaves this helper but not the test that called it; the same holds for
    // showPage and confirm.
    ASSERT_TRUE(target->isVisible()) << name;
    // On the check mark, which is always part of the click area.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(8, target->height() / 2));
}

void SettingPageTest::confirm()
{
    auto *button = w<QPushButton>("btnConfirmSetting");
    // A click on a disabled button would start no save, and the wait below would then succeed at
    // once without anything having been saved.
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // qWaitFor keeps the event loop running while it polls, so the page can react to the end of
    // the save. It returns as soon as the condition holds and gives up after 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !page->isSaving(); }, 30000));
}

// The casts are unchecked, so a wrong form letter in the key table is undefined behaviour here
// rather than a failed comparison.
QVariant SettingPageTest::shown(const DocumentedKey &key) const
{
    QWidget *control = child(page.get(), key.control);
    switch (key.form) {
    case 'i':
        return static_cast<QComboBox *>(control)->currentIndex();
    // The value is the position of the checked button in the order findChildren gives. With none
    // checked it is the number of buttons, which is no valid position: among seven buttons the
    // fourth gives 3 and none gives 7.
    case 'c': {
        const QList<QPushButton *> buttons = control->findChildren<QPushButton *>();
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                return i;
        }
        return int(buttons.size());
    }
    // Both check forms give the number 1 or 0 here, so a t row's stored text has to be converted
    // before it is compared with this.
    case 'b':
    case 't':
        return static_cast<QCheckBox *>(control)->isChecked() ? 1 : 0;
    default:
        return static_cast<HotKeyLineEdit *>(control)->hotKeyText();
    }
}

// Reads through the program's own table classes, whereas fileValue goes round them with plain SQL.
// The table picks the class, so action_redo_count in row 9 and in row 31 are two separate values.
// Any table name other than the first two is taken as the shortcuts table.
QVariant SettingPageTest::storedValue(const DocumentedKey &key) const
{
    const QString name = QString::fromLatin1(key.key);
    if (qstrcmp(key.table, "CommonSetting") == 0)
        return TableCommonSetting().getSettingValue(name);
    if (qstrcmp(key.table, "ReportSetting") == 0)
        return TableReportSetting().getSettingValue(name);
    return TableShortcutsSetting().getSettingValue(name);
}

// The table name is pasted in because SQL can't bind it, while the key is bound. Without a
// matching row the result is an invalid QVariant, which differs from a stored 0 or an empty text.
QVariant SettingPageTest::fileValue(const DocumentedKey &key) const
{
    return RawDatabase(databaseFile())
        .rows(QStringLiteral("SELECT setting_value FROM %1 WHERE setting_name = ?")
                  .arg(QLatin1String(key.table)),
              {QString::fromLatin1(key.key)})
        .value(0)
        .value(0);
}
