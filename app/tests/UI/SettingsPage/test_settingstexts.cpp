// The settings page's texts: captions, combo items and whole captions in the
// current language, the colours of the colour buttons, and pictures of the
// three tabs in English and German for a look.

#include "settingspagetestsupport.h"

#include "Common/Core/translator.h"
#include "UI/SettingsPage/hotkeylineedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#ifndef FERVISTA_SETTINGS_ARTEFACT_DIR
#error "FERVISTA_SETTINGS_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

// The label is tried first, as QLabel is not a button. Anything else is cast to QAbstractButton
// without a check, so callers may pass a label or a button and nothing else.
QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return static_cast<const QAbstractButton *>(widget)->text();
}

// Captions the page shows whole, with the tab (and hotkey module) that shows them.
struct Whole
{
    // Object name by which the widget is looked up in the page; also the trace text of a failure.
    const char *object;
    // Id given to Translator::getText, so the expected caption follows the current language.
    const char *textId;
    // Index into the tabs array of expectWhole: 0 custom, 1 report, 2 hotkey.
    int tab;
    // Used as an index of the combo cbModuleNameHkey, so it depends on the order of that combo's
    // items.
    int module; // the hotkey module page, -1 for none
};

// Each row clicks its own tab, so rows may stand in any order. A row with module -1 leaves the
// module combo as it is, so it suits widgets that show whichever module is chosen.
const Whole kWhole[] = {
    {"lbTempUnit", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING", 0, -1},
    {"lbGlobalCurousColor", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS", 0, -1},
    {"lbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE", 0, -1},
    {"lbFontSize", "SETTING_PAGE_CUSTOM_FONT_SIZE", 0, -1},
    {"lbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS", 0, -1},
    {"btnImportSpecialSetting", "SETTING_PAGE_CUSTOM_CHOOSE_FILE", 0, -1},
    {"btnRecoverFactorySetting", "SETTING_PAGE_CUSTOM_ONEKEY_RECOVER", 0, -1},
    {"btnExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_FILE", 0, -1},
    {"checkBReportAutoLoadInfo", "SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT", 1, -1},
    {"checkBPicFileName", "SETTING_PAGE_REPORT_PIC_FILE_NAME", 1, -1},
    {"checkBPicAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY", 1, -1},
    {"checkBPicRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", 1, -1},
    {"checkBPicDevType", "SETTING_PAGE_REPORT_PIC_DEVTYPE", 1, -1},
    {"checkBObjDistance", "SETTING_PAGE_REPORT_DISTANCE", 1, -1},
    {"checkBObjRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY", 1, -1},
    {"checkBObjReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER", 1, -1},
    {"checkBDeactiveHkey", "SETTING_PAGE_HOTKEY_DEACTIVE", 2, -1},
    {"btnClearHkey", "PUBLIC_MODULE_APP_CLEAR", 2, -1},
    {"btnRecoverHkey", "PUBLIC_MODULE_APP_RECOVER", 2, -1},
    {"btnRecoverDefaultHkey", "SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING", 2, -1},
    {"lbHkeyChooseCurous", "SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS", 2, 3},
    {"lbHkeyVideoStart", "SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE", 2, 5},
};

// Each caption shows its whole text (in lines, maybe) in a widget that has the room for
// it and lies inside its parent and the page.
void expectWhole(SettingPage *page)
{
    // The order must match the numbers in Whole::tab.
    const char *const tabs[] = {"btnCustomSetting", "btnReportSetting", "btnHotkeySetting"};
    // For btnClearHkey, say, tab 2 is clicked, the combo is left alone, and the button must then
    // show PUBLIC_MODULE_APP_CLEAR. For lbHkeyVideoStart the combo is first set to index 5.
    for (const Whole &e : kWhole) {
        SCOPED_TRACE(e.object);
        QTest::mouseClick(child<QPushButton>(page, tabs[e.tab]), Qt::LeftButton);
        // Done after the tab click and before the visibility wait, since a module's captions show
        // up once that module is chosen.
        if (e.module >= 0)
            child<QComboBox>(page, "cbModuleNameHkey")->setCurrentIndex(e.module);
        QWidget *widget = child(page, e.object);
        // A failed ASSERT leaves this function at once: the remaining rows go unchecked and the
        // first tab is not restored, but the calling test carries on.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isVisible(); }, 10000));
        // Lets pending layout and resize events run, so that the sizes read below are the final
        // ones.
        QApplication::processEvents();
        const QString full = Translator::getText(e.textId);
        EXPECT_EQ(widget->toolTip(), full);
        // A caption may be broken into lines by hand. "Font\nsize" counts as "Font size", so a
        // break may replace a space but never split a word.
        EXPECT_EQ(captionOf(widget).replace(QLatin1Char('\n'), QLatin1Char(' ')), full);
        auto *label = qobject_cast<QLabel *>(widget);
        // A wrapping label has a fixed width and needs enough height for its lines; any other
        // widget needs enough width for its size hint. Both allow one pixel for rounding.
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height() + 1);
        } else {
            EXPECT_LE(widget->sizeHint().width(), widget->width() + 1) << captionOf(widget).toStdString();
        }
        // geometry() is in the parent's coordinates, as is the parent's rect(), so the two compare
        // directly.
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
        // The parent may itself reach beyond the page, so the rectangle is also mapped to page
        // coordinates and checked there.
        const QRect onPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(page->rect().contains(onPage)) << onPage.x() << ',' << onPage.y() << ' ' << onPage.width()
                                                   << 'x' << onPage.height();
    }
    // Back to the first tab, so that the next language starts from the same place.
    QTest::mouseClick(child<QPushButton>(page, tabs[0]), Qt::LeftButton);
}

bool savePicture(const QImage &picture, const QString &name)
{
    // The result is not looked at here: if the folder cannot be made, the save below fails and
    // returns false.
    QDir().mkpath(QStringLiteral(FERVISTA_SETTINGS_ARTEFACT_DIR));
    return picture.save(QStringLiteral(FERVISTA_SETTINGS_ARTEFACT_DIR "/") + name);
}

} // namespace

// One page object lives through the whole test: it is shown in English, then switched to Chinese,
// German and back to English. Texts are therefore checked for being renewed in place, not just for
// being right when the page is built.
TEST_F(SettingPageTest, CaptionsAndItemsAreInTheCurrentLanguage)
{
    showPage();
    const struct
    {
        const char *object;
        const char *text;
    } captions[] = {
        {"lbTitleSetting", "Setting"},
        {"btnCustomSetting", "Personal settings"},
        {"btnHotkeySetting", "Shortcut settings"},
        {"lbTitleSystemUnit", "System units"},
        {"checkBDeleteFileLinkLocal", "Also delete local files when deleting a folder"},
        {"lbHkeyTips2", "A marked shortcut conflicts with another one"},
        {"lbHkeyMenuName", "Shortcut"},
        {"btnConfirmSetting", "Confirm"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(captionOf(w(c.object)), QString::fromUtf8(c.text)) << c.object;
    EXPECT_EQ(w("btnCancelSetting")->toolTip(), QStringLiteral("Cancel"));
    // Read as a property, so the widget need not be cast to a button class.
    EXPECT_EQ(w("btnCloseSetting")->property("text").toString(), QString());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Dialog"));

    auto *language = w<QComboBox>("cbLanguageSetting");
    EXPECT_EQ(language->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(language->itemText(1), QStringLiteral("简体中文"));
    EXPECT_EQ(language->itemText(12), QStringLiteral("Deutsch"));
    EXPECT_EQ(w<QComboBox>("cbPrecisionUnitSetting")->itemText(2), QStringLiteral("0.00"));
    EXPECT_EQ(w<QComboBox>("cbReportFormatSetting")->itemText(1), QStringLiteral("Pdf"));
    QStringList sizes;
    // Gathered into a list so that one comparison covers the texts, their order and their number.
    for (int i = 0; i < w<QComboBox>("cbFontSizeSetting")->count(); ++i)
        sizes << w<QComboBox>("cbFontSizeSetting")->itemText(i);
    EXPECT_EQ(sizes, (QStringList {"4", "6", "8", "12", "14", "18", "24"}));
    EXPECT_EQ(w<QComboBox>("cbRetractNumSetting")->count(), 4);
    EXPECT_EQ(w<QComboBox>("cbReportTempInfoSetting")->count(), 8);
    EXPECT_EQ(w<QComboBox>("cbAnalyzeObjPosShow")->count(), 5);

    // After a change of language every text follows, the tool tips too.
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // No new showPage: the widgets must take the new texts while the page is up.
    EXPECT_EQ(captionOf(w("btnCustomSetting")), QStringLiteral("个性化设置"));
    EXPECT_EQ(w("btnConfirmSetting")->toolTip(), QStringLiteral("确认"));
    EXPECT_EQ(w<QComboBox>("cbTempUnitSetting")->itemText(2),
              Translator::getText("SETTING_PAGE_TEMP_UNIT_FAHRENHEIT"));
    EXPECT_EQ(w<QComboBox>("cbModuleNameHkey")->itemText(5), QStringLiteral("视频工具栏"));
    // The languages' own names stay.
    EXPECT_EQ(language->itemText(12), QStringLiteral("Deutsch"));
    // Run once per language, because a caption that fits in one may be too long in another.
    expectWhole(page.get());
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    expectWhole(page.get());
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    expectWhole(page.get());
}

TEST_F(SettingPageTest, ColourButtonsShowTheAnalysisObjectColours)
{
    showPage();
    // Button n has colour n - 1: btnFontColor6 is expected to show {114, 0, 255} and the tool tip
    // "Violet". The names array below keeps the same order.
    const QColor colours[] = {{255, 120, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                              {0, 0, 255},   {114, 0, 255}, {0, 0, 0},   {255, 255, 255}};
    // Each button names its colour.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    const char *const names[] = {"Orange", "Yellow", "Green", "Cyan", "Blue", "Violet", "Black", "White"};
    // Grabbed once for the sixteen buttons. Pixels are looked up with widget coordinates, which
    // holds at a device pixel ratio of 1.
    const QImage picture = page->grab().toImage();
    for (int n = 1; n <= 8; ++n) {
        for (const char *row : {"btnCurousColor", "btnFontColor"}) {
            const QByteArray name = QByteArray(row) + QByteArray::number(n);
            QWidget *button = w(name.constData());
            // The picture is of the whole page, so the button's centre has to be mapped to page
            // coordinates first.
            const QPoint centre = button->mapTo(page.get(), button->rect().center());
            EXPECT_EQ(QColor(picture.pixel(centre)), colours[n - 1]) << name.constData();
            EXPECT_EQ(button->toolTip(), QLatin1String(names[n - 1])) << name.constData();
        }
    }
}

TEST_F(SettingPageTest, PicturesOfTheThreeTabs)
{
    for (const char *language : {"english", "german"}) {
        // Set before the page is shown, so that the pictures are taken in this language from the
        // start.
        Translator::instance()->changeLanguage(QString::fromLatin1(language));
        showPage();
        // A conflict marker on one hotkey, for the look of it.
        w<HotKeyLineEdit>("lineHkeyHelp")->setWarningShown(true);
        const char *const tabs[] = {"btnCustomSetting", "btnReportSetting", "btnHotkeySetting"};
        // The tab's index ends up in the file name, so German with the hotkey tab gives
        // settings-german-2.png.
        for (int tab = 0; tab < 3; ++tab) {
            QTest::mouseClick(w<QPushButton>(tabs[tab]), Qt::LeftButton);
            const QImage picture = page->grab().toImage();
            // The page has a fixed size in this test; like the pixel lookups above, the number
            // counts on a device pixel ratio of 1.
            EXPECT_EQ(picture.size(), QSize(1206, 723));
            EXPECT_TRUE(savePicture(
                picture, QStringLiteral("settings-%1-%2.png").arg(QLatin1String(language)).arg(tab)));
        }
        // Hidden so that the next language's showPage starts from a page that is not up.
        page->hide();
    }
    // The translator outlives the page, so its language is put back to English.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}
