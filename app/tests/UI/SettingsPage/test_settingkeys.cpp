// The key table of the settings page against the documented one, the rules by
// which a control value counts as stored, and what each edition shows.

#include "settingspagetestsupport.h"

#include "Common/Core/globalattribute.h"
#include "UI/SettingsPage/hotkeylineedit.h"
#include "UI/SettingsPage/settingeditionrules.h"
#include "UI/SettingsPage/settingkeys.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// The documented table holds plain strings, so the enumerator is turned into text before
// EXPECT_STREQ can compare the two.
const char *tableName(SettingTable table)
{
    switch (table) {
    case SettingTable::Common:
        return "CommonSetting";
    case SettingTable::Report:
        return "ReportSetting";
    case SettingTable::Shortcuts:
        return "ShortcutsSetting";
    }
    return "";
}

// Gives each form the one-letter code the documented table uses; the same letters choose the
// expected widget class in the key table test.
char formCode(SettingForm form)
{
    switch (form) {
    case SettingForm::Index:
        return 'i';
    case SettingForm::ColourIndex:
        return 'c';
    case SettingForm::Check:
        return 'b';
    case SettingForm::CheckText:
        return 't';
    case SettingForm::Hotkey:
        return 'h';
    }
    // Matches none of the five codes above, so a form added without its own case fails the
    // comparison with its documented letter.
    return '?';
}

} // namespace

// Walks the code's list and the documented list in step, so the order of the keys is checked along
// with their contents.
TEST_F(SettingPageTest, KeyTableIsTheDocumentedOne)
{
    const QVector<SettingKey> &keys = SettingKeys::all();
    // Has to stop the test, because the loop uses one index for both lists and would run past the
    // end of a shorter documented one.
    ASSERT_EQ(keys.size(), documentedKeys().size());
    SignalLog log(GlobalAttribute::instance(), "sglUpdate");
    for (int i = 0; i < keys.size(); ++i) {
        const DocumentedKey &doc = documentedKeys().at(i);
        const SettingKey &key = keys.at(i);
        SCOPED_TRACE(doc.key);
        EXPECT_EQ(key.row, doc.row);
        EXPECT_STREQ(key.key, doc.key);
        EXPECT_STREQ(tableName(key.table), doc.table);
        EXPECT_STREQ(key.control, doc.control);
        EXPECT_EQ(formCode(key.form), doc.form);
        // A row number is not a position in the list. This checks the way back from row to
        // position, and two keys sharing a row would fail here for one of them.
        EXPECT_EQ(SettingKeys::indexOfRow(doc.row), i);
        // The factory value of the key is the store's default row, and a new store holds it.
        const QVariant factory = SettingKeys::defaultValue(key);
        const QVariant stored = SettingKeys::storedValue(key);
        // Hotkeys are compared as text, the other forms through toInt, so a stored 1 and a stored
        // "1" both count as 1.
        if (doc.form == 'h') {
            EXPECT_EQ(factory.toString(), doc.factory.toString());
            EXPECT_EQ(stored.toString(), doc.factory.toString());
        } else {
            EXPECT_EQ(factory.toInt(), doc.factory.toInt());
            EXPECT_EQ(stored.toInt(), doc.factory.toInt());
        }
        // The row's own signal, and none for the report contents.
        log.clear();
        // Announces what a save would write for a control value of 1. The whole list of names is
        // compared, so a second recorded signal fails as well as a wrong one.
        SettingKeys::announce(key, GlobalAttribute::instance(), SettingKeys::writtenValue(key, 1));
        if (doc.signal) {
            EXPECT_EQ(log.names(), QStringList {QString::fromLatin1(doc.signal)});
        } else {
            EXPECT_TRUE(log.names().isEmpty());
        }
        // Every control is on the form with the class its form needs.
        QWidget *control = child(page.get(), doc.control);
        // The colour case calls through this pointer, so a missing control must end the test here.
        ASSERT_NE(control, nullptr);
        switch (doc.form) {
        case 'i':
            EXPECT_TRUE(qobject_cast<QComboBox *>(control));
            break;
        case 'c':
            // A colour control is a container, not a single input: its eight buttons stand for the
            // indexes 0 to 7.
            EXPECT_EQ(control->findChildren<QPushButton *>().size(), 8);
            break;
        case 'b':
        // Both check forms use a check box; they differ in what is written, the number 1 or the
        // text "1".
        case 't':
            EXPECT_TRUE(qobject_cast<QCheckBox *>(control));
            break;
        default:
            EXPECT_TRUE(qobject_cast<HotKeyLineEdit *>(control));
        }
    }
    // Only the report label choice is left alone by the import.
    for (const SettingKey &key : keys)
        EXPECT_EQ(key.imported, qstrcmp(key.key, "reports_thermo_scale_type") != 0) << key.key;
}

TEST(SettingComparison, ControlValuesAgainstStoredValues)
{
    // One key for each of the five forms, picked by row number. The references point into the list
    // that all() returns, so it must outlive them.
    const SettingKey &index = SettingKeys::all().at(SettingKeys::indexOfRow(8));
    const SettingKey &colour = SettingKeys::all().at(SettingKeys::indexOfRow(6));
    const SettingKey &check = SettingKeys::all().at(SettingKeys::indexOfRow(19));
    const SettingKey &checkText = SettingKeys::all().at(SettingKeys::indexOfRow(18));
    const SettingKey &hotkey = SettingKeys::all().at(SettingKeys::indexOfRow(51));
    struct Case
    {
        const char *what;
        const SettingKey &key;
        QVariant control;
        // An invalid QVariant stands for a missing row, which is not the same as a row holding
        // empty text.
        QVariant stored;
        bool equal;
    };
    const Case cases[] = {
        {"index as number", index, 3, 3, true},
        {"index as decimal text", index, 3, QStringLiteral("3"), true},
        {"index differs", index, 3, QStringLiteral("4"), false},
        {"index not a number", index, 0, QStringLiteral("x"), false},
        {"index without a row", index, 0, QVariant(), false},
        {"colour as text", colour, 7, QStringLiteral("7"), true},
        {"no colour checked", colour, 8, QStringLiteral("7"), false},
        {"checked, 1 as text", check, true, QStringLiteral("1"), true},
        {"cleared, 0 as number", check, false, 0, true},
        {"cleared, other text reads 0", check, false, QStringLiteral("yes"), true},
        {"checked, other text reads 0", check, true, QStringLiteral("yes"), false},
        {"cleared, no row", check, false, QVariant(), true},
        {"checked, no row", check, true, QVariant(), false},
        {"text check row", checkText, true, QStringLiteral("1"), true},
        {"same hotkey", hotkey, QStringLiteral("F7"), QStringLiteral("F7"), true},
        {"hotkey case matters", hotkey, QStringLiteral("Ctrl+s"), QStringLiteral("Ctrl+S"), false},
        {"empty hotkey, empty stored", hotkey, QString(), QString(""), true},
        {"empty hotkey, no row", hotkey, QString(), QVariant(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Text that is no number is treated differently by form: "x" does not equal index 0, but
        // "yes" reads as 0 for a check box and so equals a cleared one.
        EXPECT_EQ(SettingKeys::equalsStored(c.key, c.control, c.stored), c.equal);
    }
    // What the save writes for a control value.
    EXPECT_EQ(SettingKeys::writtenValue(check, true), QVariant(1));
    EXPECT_EQ(SettingKeys::writtenValue(checkText, true), QVariant(QStringLiteral("1")));
    EXPECT_EQ(SettingKeys::writtenValue(checkText, false), QVariant(QStringLiteral("0")));
    // Index 8, one past the last button, means no colour is checked and is written unchanged.
    EXPECT_EQ(SettingKeys::writtenValue(colour, 8), QVariant(8));
}

TEST(SettingEditionRules, WhatEachEditionShows)
{
    struct Case
    {
        int edition;
        bool fiveLanguages, videoHotkeys, reportAutoLoad, deviceTypeBox, knowledgeBase;
    };
    // Editions 0, 1 and 7 share the ordinary set; the others each depart from it in at least one
    // flag.
    const Case cases[] = {
        {1, false, true, true, true, false},  {0, false, true, true, true, false},
        {8, true, false, false, true, false}, {19, false, true, true, false, false},
        {6, false, true, true, true, true},   {16, false, true, true, true, true},
        {20, false, true, true, true, true},  {7, false, true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is passed as an argument, so this needs neither a page nor a change of the
        // configured edition.
        const SettingEditionRules rules = settingEditionRules(c.edition);
        EXPECT_EQ(rules.fiveLanguages, c.fiveLanguages);
        EXPECT_EQ(rules.videoHotkeys, c.videoHotkeys);
        EXPECT_EQ(rules.reportAutoLoad, c.reportAutoLoad);
        EXPECT_EQ(rules.deviceTypeBox, c.deviceTypeBox);
        EXPECT_EQ(rules.knowledgeBase, c.knowledgeBase);
    }
}
