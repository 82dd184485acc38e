// The compiled catalogues against their sources, hand-picked texts of each
// complete language, and the fonts that must draw every translated character.

#include "testsupport.h"

#include "Common/Core/translator.h"
#include "cataloguesource.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QRawFont>

namespace {

// The kind selects the extra check a row gets: Placeholder texts are filled with arguments,
// AllowListed ones must equal the English text, Punctuation and Term ones must differ from it.
enum class Kind { Placeholder, AllowListed, Punctuation, Term };

struct HandPicked
{
    const char *language;
    Kind kind;
    const char *id;
    const char *text; // UTF-8
};

// Written down by hand, not read from the catalogues: a broken catalogue or a
// broken catalogue check cannot agree with them by accident. Each complete
// language has at least a text with placeholders and an allow-listed one.
const HandPicked HandPickedTexts[] = {
    {"english", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 files in total, %2 selected"},
    {"english", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Folder name:"},
    {"english", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_ENGLISH", "English"},
    {"english", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emissivity"},
    {"schinese", Kind::Placeholder, "FILE_MANAGER_LABEL", "共%1个文件，已选择%2个"},
    {"schinese", Kind::Punctuation, "CLOUD_FOLDER_NAME", "文件夹名称："},
    {"schinese", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_SCHINESE", "简体中文"},
    {"schinese", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "发射率"},
    {"german", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 Dateien insgesamt, %2 ausgewählt"},
    {"german", Kind::Placeholder, "FILE_MANAGER_DOWNLOAD_FINISHED",
     "Download abgeschlossen: %1 Dateien insgesamt, %2 erfolgreich heruntergeladen!"},
    {"german", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Ordnername:"},
    {"german", Kind::Punctuation, "CLOUD_PLEASE_ENTER", "Bitte eingeben..."},
    {"german", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_GERMAN", "Deutsch"},
    {"german", Kind::AllowListed, "PUBLIC_TEMP_UNIT_CELSIUS", "℃"},
    {"german", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emissionsgrad"},
    {"german", Kind::Term, "INFRARED_PARAM_REFLECT_TEMPER", "Reflektierte Temperatur"},
    {"french", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 fichiers au total, %2 sélectionnés"},
    {"french", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Nom du dossier\u00a0:"},
    {"french", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_FRENCH", "Français"},
    {"french", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Émissivité"},
    {"spanish", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 archivos en total, %2 seleccionados"},
    {"spanish", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Nombre de carpeta:"},
    {"spanish", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_SPANISH", "Español"},
    {"spanish", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emisividad"},
    {"italian", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 file in totale, %2 selezionati"},
    {"italian", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Nome cartella:"},
    {"italian", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_ITALIAN", "Italiano"},
    {"italian", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emissività"},
    {"portuguese", Kind::Placeholder, "FILE_MANAGER_LABEL", "%1 ficheiros no total, %2 selecionados"},
    {"portuguese", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Nome da pasta:"},
    {"portuguese", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_PORTUGUESE", "Português"},
    {"portuguese", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emissividade"},
    {"polish", Kind::Placeholder, "FILE_MANAGER_LABEL", "Plików łącznie: %1, wybrano: %2"},
    {"polish", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Nazwa folderu:"},
    {"polish", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_POLISH", "Polski"},
    {"polish", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Emisyjność"},
    {"russian", Kind::Placeholder, "FILE_MANAGER_LABEL", "Всего файлов: %1, выбрано: %2"},
    {"russian", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Имя папки:"},
    {"russian", Kind::Punctuation, "IMAGE_ANALYSE_SAVING", "Сохранение..."},
    {"russian", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_RUSSIAN", "Русский"},
    {"russian", Kind::Term, "VIDEO_ANALYSE_OBJ_EMISSIVITY", "Коэффициент излучения"},
    {"turkish", Kind::Placeholder, "FILE_MANAGER_LABEL", "Toplam %1 dosya, %2 seçili"},
    {"turkish", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Klasör adı:"},
    {"turkish", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_TURKEY", "Türkçe"},
    {"turkish", Kind::AllowListed, "INTELLIGENT_ANALYSIS_FAULT_NORMAL", "Normal"},
    {"turkish", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "Yayınırlık"},
    {"hungarian", Kind::Placeholder, "FILE_MANAGER_DOWNLOAD_FINISHED",
     "A letöltés befejeződött: összesen %1 fájl, ebből %2 sikeresen letöltve!"},
    {"hungarian", Kind::Punctuation, "CLOUD_FOLDER_NAME", "Mappa neve:"},
    {"hungarian", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_HUNGARIAN", "Magyar"},
    {"hungarian", Kind::Term, "VIDEO_ANALYSE_OBJ_EMISSIVITY", "Emissziós tényező"},
    {"korean", Kind::Placeholder, "FILE_MANAGER_LABEL", "총 %1개 파일, %2개 선택됨"},
    {"korean", Kind::Punctuation, "CLOUD_FOLDER_NAME", "폴더 이름:"},
    {"korean", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_KOREAN", "한국어"},
    {"korean", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "방사율"},
    {"japanese", Kind::Placeholder, "FILE_MANAGER_DOWNLOAD_FINISHED",
     "ダウンロードが完了しました。全 %1 ファイル中 %2 ファイルをダウンロードしました。"},
    {"japanese", Kind::Punctuation, "CLOUD_FOLDER_NAME", "フォルダー名："},
    {"japanese", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_JAPANESE", "日本語"},
    {"japanese", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "放射率"},
    {"tchinese", Kind::Placeholder, "FILE_MANAGER_LABEL", "共%1個檔案，已選取%2個"},
    {"tchinese", Kind::Punctuation, "CLOUD_FOLDER_NAME", "資料夾名稱："},
    {"tchinese", Kind::AllowListed, "SETTING_PAGE_LANGUAGE_TCHINESE", "繁體中文"},
    {"tchinese", Kind::Term, "INFRARED_PARAM_BAR_EMISSIVITY", "發射率"},
    {"tchinese", Kind::Term, "INSERT_COLUMN_LEFT", "在左側插入欄"},
};

// Guards the table itself. The outer loop runs over checked-languages.txt, so a language added
// there fails here until the table has a Placeholder and an AllowListed row for it; rows of a
// language that is not listed are not objected to.
TEST(Catalogues, EveryCompleteLanguageHasItsHandPickedTexts)
{
    for (const QString &language : readCheckedLanguages()) {
        bool placeholder = false;
        bool allowListed = false;
        for (const HandPicked &c : HandPickedTexts) {
            if (language != QLatin1String(c.language))
                continue;
            placeholder = placeholder || c.kind == Kind::Placeholder;
            allowListed = allowListed || c.kind == Kind::AllowListed;
        }
        EXPECT_TRUE(placeholder) << language.toStdString();
        EXPECT_TRUE(allowListed) << language.toStdString();
    }
}

// Checks each row twice, once through the translator and once in the .ts file, so a text that is
// wrong in both still fails against the table, and a catalogue compiled from older sources shows
// as a difference between the two.
TEST(Catalogues, HandPickedTextsThroughTheCompiledCatalogues)
{
    const QMap<QString, QString> english = readCatalogueSource(QStringLiteral("english"));
    for (const HandPicked &c : HandPickedTexts) {
        const QString expected = QString::fromUtf8(c.text);
        // The translator is one shared object; each row loads its own language before asking for a
        // text, which keeps the rows independent of their order.
        Translator::instance()->loadLanguage(QString::fromLatin1(c.language));
        const QString text = Translator::getText(c.id);
        EXPECT_EQ(text, expected) << c.language << " " << c.id;
        // The source agrees with the compiled catalogue.
        EXPECT_EQ(readCatalogueSource(QString::fromLatin1(c.language)).value(c.id), expected)
            << c.language << " " << c.id;
        switch (c.kind) {
        case Kind::Placeholder:
            // QString::arg fills the lowest-numbered placeholder first, so 12 goes to %1 and 7 to
            // %2: "%1 files in total, %2 selected" becomes "12 files in total, 7 selected".
            // Exactly one "12" means that %1 is not repeated, and the next check finds a
            // placeholder or stray percent sign left over.
            EXPECT_EQ(text.arg(12).arg(7).count(QStringLiteral("12")), 1) << c.language << " " << c.id;
            EXPECT_FALSE(text.arg(12).arg(7).contains(QLatin1Char('%'))) << c.language << " " << c.id;
            break;
        case Kind::AllowListed:
            // These texts must be the same as in English: "Deutsch" stands in the English
            // catalogue too, since languages are named in their own script.
            EXPECT_EQ(text, english.value(c.id)) << c.language << " " << c.id;
            break;
        case Kind::Punctuation:
        case Kind::Term:
            // English rows would be compared with themselves here, so they are left out; for the
            // other languages a text equal to the English one points to an entry that was not
            // translated.
            if (QLatin1String(c.language) != QLatin1String("english")) {
                EXPECT_NE(text, english.value(c.id)) << c.language << " " << c.id;
            }
            break;
        }
    }
}

// Every language's catalogue, compiled, against its source on every seventh ID.
TEST(Catalogues, CompiledCataloguesMatchTheirSourcesOnASample)
{
    for (const QString &language : languageTable) {
        const QMap<QString, QString> source = readCatalogueSource(language);
        // An unreadable source gives an empty map, and the loop below would then pass without
        // comparing anything.
        ASSERT_FALSE(source.isEmpty()) << language.toStdString();
        Translator::instance()->loadLanguage(language);
        int index = 0;
        for (auto it = source.cbegin(); it != source.cend(); ++it, ++index) {
            // QMap runs in key order, so the sample is the same on each run: with 20 entries the
            // IDs at 0, 7 and 14 are compared.
            if (index % 7 != 0)
                continue;
            // Held in a variable because constData points into the array, which has to outlive
            // both uses below.
            const QByteArray id = it.key().toLatin1();
            // An entry with no translation is expected to show its ID, so the ID is what getText
            // has to return.
            const QString expected = it.value().isEmpty() ? it.key() : it.value();
            EXPECT_EQ(Translator::getText(id.constData()), expected)
                << language.toStdString() << " " << id.constData();
        }
    }
}

// The fonts the program installs (scripts/install-deps.sh) and maps its style
// sheet's families to: the CJK family for the four CJK languages, DejaVu Sans
// for the others; the program falls back from one to the other.
const char *const CjkFallback = "Noto Sans CJK SC";
const char *const LatinFallback = "DejaVu Sans";

// Only the four CJK languages stand in the map; another name, even an unknown one, gets
// LatinFallback. The results must be among the families loaded in the coverage test, or its lookup
// gives an invalid font.
const char *fontOfLanguage(const QString &language)
{
    static const QMap<QString, const char *> fonts = {
        {QStringLiteral("schinese"), "Noto Sans CJK SC"}, {QStringLiteral("tchinese"), "Noto Sans CJK TC"},
        {QStringLiteral("japanese"), "Noto Sans CJK JP"}, {QStringLiteral("korean"), "Noto Sans CJK KR"},
    };
    return fonts.value(language, LatinFallback);
}

// The raw font of an installed family; invalid when the system would substitute another.
QRawFont installedFont(const char *family)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Font matching does not fail for an absent family but picks another one; QFontInfo tells the
    // family really used, and comparing it with the request exposes the substitution.
    if (QFontInfo(font).family() != QLatin1String(family))
        return QRawFont();
    return QRawFont::fromFont(font);
}

// Returns the characters of the text that the font has no glyph for, in text order and with
// repeats; an empty text gives an empty result, which the coverage test relies on when nothing is
// left to fall back for.
QString missingCharacters(const QRawFont &font, const QString &text)
{
    QString missing;
    // Goes by code points, not QChars, so a character outside the basic plane is looked up whole
    // and not as two surrogates.
    for (const uint ucs4 : text.toUcs4()) {
        // Control characters below 0x20, such as line breaks, are not drawn and need no glyph.
        if (ucs4 < 0x20 || font.supportsCharacter(ucs4))
            continue;
        missing += QString::fromUcs4(&ucs4, 1);
    }
    return missing;
}

TEST(Catalogues, EveryCharacterIsCoveredByTheMappedFonts)
{
    QMap<QString, QRawFont> fonts;
    for (const char *family : {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP",
                               "Noto Sans CJK KR", "DejaVu Sans"}) {
        const QRawFont font = installedFont(family);
        // Stops at once when a family is absent: later lookups in it would report the characters
        // as missing and bury the real cause.
        ASSERT_TRUE(font.isValid()) << family << " is not installed (scripts/install-deps.sh installs it)";
        fonts.insert(QString::fromLatin1(family), font);
    }
    const QRawFont cjk = fonts.value(QString::fromLatin1(CjkFallback));
    const QRawFont latin = fonts.value(QString::fromLatin1(LatinFallback));

    for (const QString &language : languageTable) {
        const QRawFont own = fonts.value(QString::fromLatin1(fontOfLanguage(language)));
        const QMap<QString, QString> catalogue = readCatalogueSource(language);
        ASSERT_FALSE(catalogue.isEmpty()) << language.toStdString();
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            const QString missing = missingCharacters(own, it.value());
            // The language list names every language in its own script: those
            // entries may fall back to the other font, the rest must not.
            if (it.key().startsWith(QLatin1String("SETTING_PAGE_LANGUAGE_"))) {
                // Only the characters the language's own font lacks are looked up again, and one
                // of the two fonts has to draw all of them; a rest that needs both fonts fails.
                // Nothing missing passes, as both lookups are then empty. For German, "Русский"
                // needs no fallback, but "日本語" is left to the CJK font.
                EXPECT_TRUE(missingCharacters(cjk, missing).isEmpty() || missingCharacters(latin, missing).isEmpty())
                    << language.toStdString() << " " << it.key().toStdString() << ": no font draws \""
                    << missing.toStdString() << "\"";
            } else {
                EXPECT_TRUE(missing.isEmpty()) << language.toStdString() << " " << it.key().toStdString()
                                               << ": " << fontOfLanguage(language) << " lacks \""
                                               << missing.toStdString() << "\"";
            }
        }
    }
}

// Tests missingCharacters itself: a check that reported nothing whatever the text would let the
// coverage test pass on a catalogue with gaps.
TEST(Catalogues, TheFontCheckSeesMissingCharacters)
{
    // A known gap: DejaVu Sans has no CJK ideographs, the CJK font has them.
    const QRawFont latin = installedFont(LatinFallback);
    const QRawFont cjk = installedFont(CjkFallback);
    ASSERT_TRUE(latin.isValid() && cjk.isValid());
    // The Latin letters, the full stop and the blank drop out, so just the three ideographs come
    // back.
    EXPECT_EQ(missingCharacters(latin, QStringLiteral("Temp. 发射率")), QStringLiteral("发射率"));
    EXPECT_EQ(missingCharacters(cjk, QStringLiteral("Temp. 发射率")), QString());
    // The other direction: Polish letters, signs and the no-break space used in the French texts
    // must not be reported as gaps of the Latin font.
    EXPECT_EQ(missingCharacters(latin, QStringLiteral("Emisyjność ℃ ≥30 % ×2\u00a0:")), QString());
}

} // namespace
