// The translator and the compiled-in catalogues.

#include "testsupport.h"

#include "Common/Core/translator.h"
#include "cataloguesource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QSignalSpy>

namespace {

// Checks text lookup by ID against the catalogue sources, from the state before any load to
// changes of language at run time. The sources are read as maps of ID to text, compared among
// themselves and then with what getText() answers after loading the compiled catalogue. The tests
// share Translator::instance() and its loaded language, so those looking up texts load their own
// first, and the test of the unloaded state has to precede them. The IDs in this list are the only
// ones that may lack a text in a language checked for completeness.
const char *const NeverTranslated[] = {"PUBLIC_MODULE_COPYRIGHT",
                                       "REPORT_ELEMENTTYPE_SURFACE_TEMPERATURE",
                                       "REPORT_ELEMENT_TYPE_RELATIVE_TEMPERATURE"};
// IDs that must stay out of the catalogues; getText() gives them back unchanged.
const char *const NotCatalogued[] = {"SETTING_PAGE_ANALYSIS_LABEL",
                                     "SETTING_PAGE_ANALYSIS_CMB_DLT664",
                                     "SETTING_PAGE_ANALYSIS_CMB_JT"};

// Runs first: nothing is installed yet.
TEST(Translator, BeforeTheFirstLoadTextsAreIds)
{
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"), QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    EXPECT_EQ(Translator::getText(nullptr), QString());
    // Needed next to the comparison, because a null QString also compares equal to an empty one.
    EXPECT_TRUE(Translator::getText(nullptr).isNull());
}

TEST(Translator, EveryCatalogueHoldsTheSameIds)
{
    const QMap<QString, QString> english = readCatalogueSource(QStringLiteral("english"));
    // Without this, catalogues that all read as empty would agree with each other and pass.
    EXPECT_FALSE(english.isEmpty());
    for (const QString &language : languageTable) {
        const QMap<QString, QString> catalogue = readCatalogueSource(language);
        // keys() of a QMap is sorted, so the order of entries in the sources doesn't matter; one
        // ID missing or extra in a language fails.
        EXPECT_EQ(catalogue.keys(), english.keys()) << language.toStdString();
    }
    for (const char *id : NotCatalogued)
        EXPECT_FALSE(english.contains(id)) << id;
}

// The languages listed as complete (English and Simplified Chinese always):
// every entry translated, apart from the IDs no language translates.
TEST(Translator, CheckedLanguagesAreComplete)
{
    // The list is read rather than written here, so the next two checks keep both languages from
    // dropping out of it.
    const QStringList checked = readCheckedLanguages();
    EXPECT_TRUE(checked.contains(QStringLiteral("english")));
    EXPECT_TRUE(checked.contains(QStringLiteral("schinese")));
    for (const QString &language : checked) {
        const QMap<QString, QString> catalogue = readCatalogueSource(language);
        // An empty map would skip the loop below and pass unchecked.
        EXPECT_FALSE(catalogue.isEmpty()) << language.toStdString();
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            const bool untranslated =
                std::find_if(std::begin(NeverTranslated), std::end(NeverTranslated),
                             [&](const char *id) { return it.key() == QLatin1String(id); })
                != std::end(NeverTranslated);
            // Works in both directions: an empty text outside the list fails, and so does a text
            // for an ID in NeverTranslated. That list has to shrink once a checked language
            // translates one of its IDs.
            EXPECT_EQ(it.value().isEmpty(), untranslated)
                << language.toStdString() << " " << it.key().toStdString();
        }
    }
}

TEST(Translator, EachCompiledCatalogueAnswersItsTexts)
{
    for (const QString &language : languageTable) {
        Translator::instance()->loadLanguage(language);
        const QMap<QString, QString> catalogue = readCatalogueSource(language);
        ASSERT_FALSE(catalogue.isEmpty()) << language.toStdString();
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            // Kept in a variable because getText() is given a char pointer, which has to stay
            // valid for the lookup and the failure message.
            const QByteArray id = it.key().toLatin1();
            // An entry without a translation is answered with its ID, not with an empty string or
            // the English text.
            const QString expected = it.value().isEmpty() ? it.key() : it.value();
            // Ends the test at the first wrong text, instead of reporting every entry of a
            // catalogue that didn't load.
            ASSERT_EQ(Translator::getText(id.constData()), expected)
                << language.toStdString() << " " << id.constData();
        }
        for (const char *id : NotCatalogued)
            EXPECT_EQ(Translator::getText(id), QString::fromLatin1(id));
        EXPECT_EQ(Translator::getText("NO_SUCH_TEXT_ID"), QStringLiteral("NO_SUCH_TEXT_ID"));
    }
}

TEST(Translator, KnownTexts)
{
    // Texts written out by hand, so that they are checked independently of readCatalogueSource(),
    // on which the test above relies.
    const struct
    {
        const char *language;
        const char *id;
        const char *text;
    } cases[] = {
        {"english", "SYSTEM_MESSAGE_DATABASE_OPEN_FAIL", "Failed to open database file!"},
        {"english", "PUBLIC_MODULE_MESSAGE_TIPS", "Tip"},
        {"english", "PUBLIC_TEMP_UNIT_CELSIUS", "℃"},
        {"english", "SETTING_PAGE_HOTKEY_DEACTIVE", "Disable shortcut (resume after restart)"},
        {"schinese", "PUBLIC_MODULE_APP_CONFIRM", "确认"},
        {"schinese", "PUBLIC_MODULE_APP_CANCEL", "取消"},
        {"schinese", "SYSTEM_MESSAGE_DATABASE_OPEN_FAIL", "打开数据库文件失败！"},
        {"german", "PUBLIC_MODULE_APP_CONFIRM", "OK"},
        {"schinese", "PUBLIC_MODULE_COPYRIGHT", "PUBLIC_MODULE_COPYRIGHT"},
        // Language names in any case, as a hand-written configuration file may hold them.
        {"English", "PUBLIC_MODULE_MESSAGE_TIPS", "Tip"},
        {"SCHINESE", "PUBLIC_MODULE_APP_CANCEL", "取消"},
    };
    for (const auto &c : cases) {
        Translator::instance()->loadLanguage(c.language);
        // UTF-8 because of texts such as ℃ and 确认, which fromLatin1() would turn into several
        // wrong characters each.
        EXPECT_EQ(Translator::getText(c.id), QString::fromUtf8(c.text)) << c.language << " " << c.id;
    }
}

TEST(Translator, ChangingLanguage)
{
    Translator *translator = Translator::instance();
    // Counts from here on, so loads and changes in earlier tests don't matter.
    QSignalSpy spy(translator, &Translator::sglLanguageChanged);

    translator->loadLanguage(QStringLiteral("english"));
    EXPECT_EQ(spy.count(), 0); // loading announces nothing

    translator->changeLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"), QStringLiteral("取消"));

    // The same language again reloads it and announces it once more.
    translator->changeLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"), QStringLiteral("取消"));

    // A language without a catalogue: the old one is gone, texts show as IDs.
    translator->changeLanguage(QStringLiteral("klingon"));
    // Announced although nothing was loaded, so receivers learn that the old texts are gone.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"),
              QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));

    // An empty language name loads ".qm": nothing.
    translator->loadLanguage(QString());
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"),
              QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));

    // An empty file name falls back to Simplified Chinese.
    translator->installLanguageFile(QString());
    // The two steps before left no catalogue installed, so the Chinese text can only come from
    // this call. Moving it up behind a Chinese load would prove nothing.
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"), QStringLiteral("取消"));

    // The file name with or without its suffix.
    translator->installLanguageFile(QStringLiteral("english"));
    EXPECT_EQ(Translator::getText("PUBLIC_MODULE_APP_CANCEL"), QStringLiteral("Cancel"));
}

// Qt's own texts (standard buttons, file and print dialogs) come from Qt's catalogues of the
// same language, and change with it; English keeps Qt's built-in texts.
TEST(Translator, QtTextsFollowTheLanguage)
{
    // English follows French and later Portuguese, to see Qt's built-in texts return after another
    // language was installed.
    const struct
    {
        const char *language;
        // Null where Qt's exact wording isn't pinned; the row then only asks that the text differs
        // from the English "Cancel", and lookIn isn't compared.
        const char *cancel;
        const char *lookIn;
    } cases[] = {
        {"german", "Abbrechen", "Suchen in:"},
        {"schinese", "取消", "查找范围："},
        {"french", "Annuler", "Voir dans :"},
        {"english", "Cancel", "Look in:"},
        {"japanese", nullptr, nullptr},
        {"korean", nullptr, nullptr},
        {"russian", nullptr, nullptr},
        {"tchinese", nullptr, nullptr},
        {"italian", nullptr, nullptr},
        {"polish", nullptr, nullptr},
        {"spanish", nullptr, nullptr},
        {"turkish", nullptr, nullptr},
        {"hungarian", nullptr, nullptr},
        {"portuguese", nullptr, nullptr},
        {"english", "Cancel", "Look in:"},
    };
    for (const auto &c : cases) {
        // Names the language in each failure, as the checks below print only the texts.
        SCOPED_TRACE(c.language);
        Translator::instance()->changeLanguage(QString::fromLatin1(c.language));
        // QPlatformTheme is the context of Qt's standard button texts, QFileDialog that of its own
        // file dialog, so the rows cover both.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        if (c.cancel) {
            EXPECT_EQ(cancel, QString::fromUtf8(c.cancel));
            EXPECT_EQ(lookIn, QString::fromUtf8(c.lookIn));
        } else {
            EXPECT_NE(cancel, QStringLiteral("Cancel"));
        }
        // The program's own catalogue still answers first.
        EXPECT_NE(Translator::getText("PUBLIC_MODULE_APP_CANCEL"), QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    }
}

} // namespace
