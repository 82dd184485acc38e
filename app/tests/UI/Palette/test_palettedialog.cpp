// The custom palette dialog: its slot buttons for the stored palettes, adding,
// saving and deleting slots, the stored JSON text, and Cancel leaving both the
// configuration and the palette store's current palette as they were.

#include "palettetestsupport.h"
#include "fulldisk.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Palette/icustompalettedialog.h"
#include "UI/Palette/icustompalettewidget.h"
#include "UI/Palette/palettepictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets only the mode, 0, and the stops. The other fields keep the values CustomPaletteInfo starts
// with, which show up as zeros in the stored text.
CustomPaletteInfo gradient(QList<sRGB> stops)
{
    CustomPaletteInfo info;
    info.palette_mode = 0;
    info.info_list = stops;
    return info;
}

// Mode 1 names a palette of the general family by its index and scales it by three percentages.
// The stop list stays as CustomPaletteInfo leaves it.
CustomPaletteInfo builtIn(int index, int h, int s, int v)
{
    CustomPaletteInfo info;
    info.palette_mode = 1;
    info.palette_index = index;
    info.h_value = h;
    info.s_value = s;
    info.v_value = v;
    return info;
}

// Writes compact JSON, while the dialog writes indented text. A test that compares the store with
// this text therefore also notices a rewrite of unchanged palettes. An empty list comes out as
// "[]", not as an empty string, so a test that wants an empty store passes QString() itself.
QString storeText(const QList<CustomPaletteInfo> &list)
{
    QJsonArray array;
    for (const CustomPaletteInfo &info : list)
        array.append(info.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Text that does not parse, or whose top level is not an array, gives an empty array here. Tests
// therefore check the size before they read an element, or compare the raw text when they expect
// an empty store.
QJsonArray storedArray()
{
    return QJsonDocument::fromJson(ConfigInfo::instance()->getPaletteJson().toUtf8()).array();
}

// Renders the icon at one size and in one pixel format, because QImage's comparison treats images
// of different formats as different. A button without an icon gives a null image.
QImage iconImage(QPushButton *button)
{
    return button->icon().pixmap(QSize(48, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Maps a 256 by 1 ramp with the values 0 to 255 through the current palette, so the four bytes at
// i * 4 are the colour the palette gives to grey value i. This catches a change in what the
// palette does to pixels, which currentBar() alone might not show.
std::vector<uchar> currentTable()
{
    std::vector<uchar> ramp(256);
    for (int i = 0; i < 256; ++i)
        ramp[i] = uchar(i);
    std::vector<uchar> out(1024);
    LoadPaletteData::getInstance()->mapWithCurrentPalette(out.data(), ramp.data(), 256, 1);
    return out;
}

// Empties the stored palettes before and after each test. ConfigInfo is one shared instance, so
// without this a test would start with the palettes of the one before it. The static helpers look
// widgets up by object name and take the dialog as an argument, since each test builds its own
// after filling the store: the dialog shows what was stored when it was constructed.
class PaletteDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ConfigInfo::instance()->setPaletteJson(QString()); }
    void TearDown() override { ConfigInfo::instance()->setPaletteJson(QString()); }
    // The buttons are named btnPalette0 to btnPalette4. The temporary byte array lives until the
    // end of the full expression, so the name pointer stays valid throughout the child() call.
    static QPushButton *slot(QWidget *dialog, int i)
    {
        return child<QPushButton>(dialog, QStringLiteral("btnPalette%1").arg(i).toLatin1().constData());
    }
    static ICustomPaletteWidget *editor(QWidget *dialog)
    {
        return child<ICustomPaletteWidget>(dialog, "customPaletteWidget");
    }
    static void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The dialog's own Confirm, not the colour picker's.
    static QPushButton *confirmButton(QWidget *dialog)
    {
        return child<QPushButton>(child(dialog, "icpdBottomWidget"), "btnConfirm");
    }
};

TEST_F(PaletteDialogTest, SlotButtonsFollowTheStoredPalettes)
{
    const QImage addIcon = QImage(palettePicturePath("Ribbon_add_n.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(addIcon.isNull());
    const QList<sRGB> blackWhite = {stop(0, Qt::black), stop(255, Qt::white)};
    // The counts cover an empty store, partly filled ones, exactly five palettes for the five
    // buttons, and seven, which is more than the buttons can show.
    for (int n : {0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(n);
        QList<CustomPaletteInfo> list;
        // Even slots get a black to white gradient and odd ones a built-in palette, so both modes
        // are drawn, and the pixel checks below can pick the gradients by i % 2.
        for (int i = 0; i < n; ++i)
            list.append(i % 2 ? builtIn(i, 100, 100, 100) : gradient(blackWhite));
        // Zero palettes are stored as an empty string here, because storeText() would give "[]".
        ConfigInfo::instance()->setPaletteJson(n ? storeText(list) : QString());
        ICustomPaletteDialog dialog;
        EXPECT_EQ(dialog.paletteList().size(), n);
        // The add button follows the last palette: with 3 palettes it is slot 3. With 5 or 7 no
        // slot is free and -1 matches no button.
        const int addAt = n < 5 ? n : -1;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            QPushButton *button = slot(&dialog, i);
            // isVisibleTo() asks whether the button would show if the dialog did, since the dialog
            // has not been shown yet and isVisible() would be false for every button. With n = 2,
            // buttons 0 and 1 hold palettes, 2 is the add button, and 3 and 4 are hidden.
            EXPECT_EQ(button->isVisibleTo(&dialog), n > 5 ? true : i <= n);
            if (i == addAt) {
                EXPECT_EQ(iconImage(button), addIcon);
            } else if (i < n) {
                const QImage icon = iconImage(button);
                // A null image also differs from the add picture, so the comparison below would
                // pass for a missing icon without this check.
                ASSERT_FALSE(icon.isNull());
                EXPECT_NE(icon, addIcon);
                if (i % 2 == 0) { // black to white: dark on the left, light on the right
                    // On a black to white ramp 48 pixels wide, column 1 is about grey 5 and column
                    // 46 about 250. The limits 20 and 230 leave room for scaling, yet fail if the
                    // gradient is reversed or flat. Row 12 is the middle of the 24 rows.
                    EXPECT_LT(qGray(icon.pixel(1, 12)), 20);
                    EXPECT_GT(qGray(icon.pixel(46, 12)), 230);
                }
            }
        }
        // Confirm without a change writes every record back, all seven included.
        dialog.show();
        click(confirmButton(&dialog));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // An empty list has to be stored as an empty string. storedArray() would also be empty for
        // "[]", so the raw text is compared.
        if (n == 0) {
            EXPECT_EQ(ConfigInfo::instance()->getPaletteJson(), QString());
        } else {
            EXPECT_EQ(storedArray().size(), n);
        }
    }
}

TEST_F(PaletteDialogTest, AddThenConfirmStoresBlackToWhite)
{
    ICustomPaletteDialog dialog;
    dialog.show();
    click(slot(&dialog, 0));
    EXPECT_TRUE(editor(&dialog)->isVisible());
    EXPECT_TRUE(child<QLabel>(&dialog, "labelAdditional")->isVisible());
    // The pointer's tip sits under the button.
    const QPoint tip = child<QLabel>(&dialog, "labelAdditional")->mapTo(&dialog, QPoint(12, 0));
    // Both points are mapped to dialog coordinates before they are compared, as each starts out
    // relative to its own widget: x = 12 in the label has to meet x = 24 in the button.
    EXPECT_EQ(tip.x(), slot(&dialog, 0)->mapTo(&dialog, QPoint(24, 0)).x());
    // The click alone adds the record to the dialog's own list. The store receives it only with
    // Confirm.
    EXPECT_EQ(dialog.paletteList().size(), 1);
    click(confirmButton(&dialog));
    const QJsonArray stored = storedArray();
    ASSERT_EQ(stored.size(), 1);
    CustomPaletteInfo info;
    info.fromJson(stored.at(0).toObject());
    EXPECT_EQ(info.palette_mode, 0);
    EXPECT_EQ(info.info_list, QList<sRGB>({stop(0, Qt::black), stop(255, Qt::white)}));
}

// Confirming onto a full disk (a tmpfs over the data folder, FullDiskFolder, holding a copy of
// the configuration file): the window stays open with its palettes and says in which folder;
// the file keeps its bytes, nothing half-written is beside it, the stored palettes are the old
// ones. With room again the same confirm stores the new palette and closes the window.
TEST_F(PaletteDialogTest, ConfirmOntoAFullDiskKeepsTheWindowAndTheStoredPalettes)
{
    // One stored palette makes slot 1 the add button, which the click further down relies on.
    const QString before = storeText({gradient({stop(0, Qt::red), stop(255, Qt::blue)})});
    ASSERT_TRUE(ConfigInfo::instance()->setPaletteJson(before));
    const QString config = ConfigInfo::configFilePath();
    // The bytes are read before the other file system is laid over the folder, because after that
    // the same path no longer leads to this file.
    QFile original(config);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    {
        // The inner block ends the life of the dialog first and of the disk after it, since locals
        // are destroyed in reverse order. The dialog thus never outlives the folder it saves to.
        FullDiskFolder disk(1 << 20, QFileInfo(config).absolutePath());
        // Where the disk cannot be set up, the test is skipped with the reason instead of failing.
        // The skip returns from the test body at once, and TearDown still empties the store.
        if (!disk.isValid())
            GTEST_SKIP() << disk.reason().toStdString();
        // The copy has to be written before fill() takes the remaining room. It is closed before
        // that as well, so that buffered bytes reach the file while there is still space.
        QFile copy(config);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        ASSERT_EQ(copy.write(bytes), bytes.size());
        copy.close();
        ASSERT_TRUE(disk.fill(0));

        ICustomPaletteDialog dialog;
        dialog.show();
        click(slot(&dialog, 1));
        QString warning;
        // The timer has to be started before the click, because the warning box runs its own event
        // loop inside the click and the test would wait there. The callback runs in that loop,
        // reads the text and closes the box. If another widget or none is modal, the cast gives
        // null, the text stays empty and the comparison below fails.
        QTimer::singleShot(0, &dialog, [&warning] {
            if (auto *box = qobject_cast<CustomWarningBox *>(QApplication::activeModalWidget())) {
                warning = box->findChild<QLabel *>(QStringLiteral("labelCWBText"))->text();
                box->done(0);
            }
        });
        click(confirmButton(&dialog));
        EXPECT_EQ(warning, Translator::getText("IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL")
                               .arg(QDir::toNativeSeparators(disk.path())));
        EXPECT_TRUE(dialog.isVisible());
        // The stored palette and the one just added: the failed save must not cost the user the
        // new slot.
        EXPECT_EQ(dialog.paletteList().size(), 2);
        // The value held in memory has to go back to the old text too, not just the file.
        // Otherwise the program would go on with palettes that were never saved.
        EXPECT_EQ(ConfigInfo::instance()->getPaletteJson(), before);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), bytes);
        copy.close();
        // The ballast file is still in the folder at this point and is not among the entries, so a
        // name besides the configuration file would be a leftover of the failed save.
        EXPECT_EQ(disk.entries(), QStringList{QFileInfo(config).fileName()});

        // Removing the ballast makes room again. The same dialog is then confirmed a second time,
        // which shows that the failure left it usable.
        ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
        click(confirmButton(&dialog));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(storedArray().size(), 2);
        // Opens the configuration file by its path, not through ConfigInfo, and asks only that it
        // holds at least one key.
        QSettings written(config, QSettings::IniFormat);
        EXPECT_NE(written.allKeys().size(), 0);
    }
}

TEST_F(PaletteDialogTest, SlotClicksOpenSwitchAndClose)
{
    ConfigInfo::instance()->setPaletteJson(
        storeText({gradient({stop(0, Qt::red), stop(255, Qt::blue)}), builtIn(5, 30, 40, 50)}));
    ICustomPaletteDialog dialog;
    dialog.show();
    click(slot(&dialog, 0));
    // Item 0 of the combo box stands for a gradient. The built-in palettes follow, so palette
    // index k is item k + 1.
    EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxPalette")->currentIndex(), 0);
    click(slot(&dialog, 1));
    // A click on another slot while the editor is open switches to that slot and keeps the editor
    // open. Palette 5 of the stored record is therefore item 6 below.
    EXPECT_TRUE(editor(&dialog)->isVisible());
    EXPECT_EQ(dialog.currentSlot(), 1);
    EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxPalette")->currentIndex(), 6);
    EXPECT_EQ(child<QSlider>(&dialog, "sliderSValue")->value(), 40);
    // A second click on the slot that is already open closes the editor and hides the pointer
    // under the buttons.
    click(slot(&dialog, 1));
    EXPECT_FALSE(editor(&dialog)->isVisible());
    EXPECT_FALSE(child<QLabel>(&dialog, "labelAdditional")->isVisible());
    // The picker locks the slot buttons.
    click(slot(&dialog, 0));
    click(child<QPushButton>(&dialog, "btnColor"));
    EXPECT_FALSE(slot(&dialog, 1)->isEnabled());
    // Pressing the colour button again closes the picker, and the slots have to come back with it,
    // or the user could not leave this palette.
    click(child<QPushButton>(&dialog, "btnColor"));
    EXPECT_TRUE(slot(&dialog, 1)->isEnabled());
}

TEST_F(PaletteDialogTest, DeletingShiftsLaterSlots)
{
    // The third record has three stops and the first only two, so the comparison after the
    // deletion tells which record moved into slot 1.
    const QList<CustomPaletteInfo> three = {gradient({stop(0, Qt::red), stop(255, Qt::blue)}),
                                            builtIn(5, 30, 40, 50),
                                            gradient({stop(0, Qt::green), stop(100, Qt::red), stop(255, Qt::white)})};
    ConfigInfo::instance()->setPaletteJson(storeText(three));
    ICustomPaletteDialog dialog;
    dialog.show();
    click(slot(&dialog, 1));
    click(child<QPushButton>(editor(&dialog), "btnDelete"));
    EXPECT_FALSE(editor(&dialog)->isVisible());
    ASSERT_EQ(dialog.paletteList().size(), 2);
    EXPECT_EQ(dialog.paletteList().at(1).info_list, three.at(2).info_list);
    // With two palettes left, the add button moves from slot 3 to slot 2 and slot 3 disappears.
    EXPECT_EQ(iconImage(slot(&dialog, 2)),
              QImage(palettePicturePath("Ribbon_add_n.png")).convertToFormat(QImage::Format_ARGB32));
    EXPECT_FALSE(slot(&dialog, 3)->isVisibleTo(&dialog));
    // Deleting the rest and confirming stores the empty text.
    for (int i = 0; i < 2; ++i) {
        // Slot 0 is used both times because the list closes up after each deletion. The deletion
        // also closes the editor, so this click opens it again and does not toggle it shut.
        click(slot(&dialog, 0));
        click(child<QPushButton>(editor(&dialog), "btnDelete"));
    }
    click(confirmButton(&dialog));
    EXPECT_EQ(ConfigInfo::instance()->getPaletteJson(), QString());
}

TEST_F(PaletteDialogTest, SavingOneModeKeepsTheOtherModesFields)
{
    const QList<sRGB> stops = {stop(0, Qt::green), stop(100, Qt::red), stop(255, Qt::white)};
    ConfigInfo::instance()->setPaletteJson(storeText({gradient(stops)}));
    ICustomPaletteDialog dialog;
    dialog.show();
    click(slot(&dialog, 0));
    // Item 3 is palette index 2, the value expected in the stored record.
    child<QComboBox>(&dialog, "comboBoxPalette")->setCurrentIndex(3);
    child<QSlider>(&dialog, "sliderHValue")->setValue(40);
    // Save puts the edited values into the dialog's list and the click on Confirm then writes that
    // list to the store. Without Save the edit would not reach the stored text.
    click(child<QPushButton>(&dialog, "btnSave"));
    click(confirmButton(&dialog));
    const QJsonObject stored = storedArray().at(0).toObject();
    EXPECT_EQ(stored.value(QStringLiteral("palette_mode")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("palette_index")).toInt(), 2);
    EXPECT_EQ(stored.value(QStringLiteral("h_value")).toInt(), 40);
    // The record was stored with s_value 0 and this slider was not touched. Switching to a
    // built-in palette moves the sliders to 100, and that is what gets saved.
    EXPECT_EQ(stored.value(QStringLiteral("s_value")).toInt(), 100);
    const QJsonArray infoList = stored.value(QStringLiteral("info_list")).toArray();
    // The gradient stays in the record although the mode is now 1. The middle stop, index 100 in
    // red, shows that these are the user's own stops and not the three-stop defaults, whose middle
    // stop is at 122.
    ASSERT_EQ(infoList.size(), 3);
    EXPECT_EQ(infoList.at(1).toObject().value(QStringLiteral("index")).toInt(), 100);
    EXPECT_EQ(infoList.at(1).toObject().value(QStringLiteral("r")).toInt(), 255);
}

TEST_F(PaletteDialogTest, StoredTextIsIndentedWithSortedKeys)
{
    CustomPaletteInfo info = gradient({stop(0, QColor(1, 2, 3)), stop(255, QColor(4, 5, 6))});
    // Mode 0 has no use for this value. Giving it something other than zero shows that each field
    // is written as it is held, whatever the mode.
    info.h_value = 7;
    // QJsonObject keeps its keys sorted and QJsonDocument's indented form uses four spaces and
    // ends with a newline, so the text can be compared character by character.
    const QString expected = QStringLiteral(
        "[\n"
        "    {\n"
        "        \"h_value\": 7,\n"
        "        \"info_list\": [\n"
        "            {\n"
        "                \"b\": 3,\n"
        "                \"g\": 2,\n"
        "                \"index\": 0,\n"
        "                \"r\": 1\n"
        "            },\n"
        "            {\n"
        "                \"b\": 6,\n"
        "                \"g\": 5,\n"
        "                \"index\": 255,\n"
        "                \"r\": 4\n"
        "            }\n"
        "        ],\n"
        "        \"palette_index\": 0,\n"
        "        \"palette_mode\": 0,\n"
        "        \"s_value\": 0,\n"
        "        \"v_value\": 0\n"
        "    }\n"
        "]\n");
    EXPECT_EQ(ICustomPaletteDialog::paletteListJson({info}), expected);
    EXPECT_EQ(ICustomPaletteDialog::paletteListJson({}), QString());
    // And through the dialog.
    ConfigInfo::instance()->setPaletteJson(storeText({info}));
    // The store holds the compact form at this point. Confirming without a change has to turn it
    // into the indented text.
    ICustomPaletteDialog dialog;
    dialog.show();
    click(confirmButton(&dialog));
    EXPECT_EQ(ConfigInfo::instance()->getPaletteJson(), expected);
}

TEST_F(PaletteDialogTest, RecordsWithoutAPreviewGetAnEmptyButton)
{
    // A gradient breaking the rules and a built-in number that names no palette.
    const QList<CustomPaletteInfo> list = {gradient({stop(0, Qt::red), stop(255, Qt::blue)}),
                                           gradient({stop(0, Qt::red), stop(5, Qt::green), stop(255, Qt::blue)}),
                                           builtIn(40, 100, 100, 100)};
    ConfigInfo::instance()->setPaletteJson(storeText(list));
    ICustomPaletteDialog dialog;
    dialog.show();
    EXPECT_FALSE(slot(&dialog, 0)->icon().isNull());
    // The stop at 5 is too close to the one at 0, and the built-in palettes end at index 25, so 40
    // names none. Both records stay in the list and keep their slots, only without a picture.
    EXPECT_TRUE(slot(&dialog, 1)->icon().isNull());
    EXPECT_TRUE(slot(&dialog, 2)->icon().isNull());
    // Opening them leaves the editor's previous content on view.
    click(slot(&dialog, 0));
    // The editor still shows the red to blue gradient of slot 0: combo item 0, two stops, red
    // selected. Had the second record been loaded, there would be three stops.
    for (int i : {1, 2}) {
        click(slot(&dialog, i));
        EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxPalette")->currentIndex(), 0);
        EXPECT_EQ(editor(&dialog)->stopCount(), 2);
        EXPECT_EQ(editor(&dialog)->currentColor(), QColor(Qt::red));
    }
    // Deleting the first one: no button shows another slot's picture.
    click(slot(&dialog, 0));
    // A click on the slot that is already open would close the editor, so this makes sure slot 0
    // has been opened before Delete is pressed.
    ASSERT_TRUE(editor(&dialog)->isVisible());
    click(child<QPushButton>(editor(&dialog), "btnDelete"));
    ASSERT_EQ(dialog.paletteList().size(), 2);
    // This button had a picture before the deletion. It now stands for a record without a preview,
    // so the old icon has to be cleared and not just left unreplaced.
    EXPECT_TRUE(slot(&dialog, 0)->icon().isNull());
    EXPECT_TRUE(slot(&dialog, 1)->icon().isNull());
}

TEST_F(PaletteDialogTest, PicturesOfEachEdition)
{
    // Edition 8 uses the image_sardel folder, while 1 and 9 both use image, so the choice is for
    // that one edition and not for a range starting at 8.
    const struct
    {
        const char *name;
        int edition;
        const char *path;
    } cases[] = {{"pop_additional.png", 1, ":/image/analyse/pop_additional.png"},
                 {"pop_additional.png", 8, ":/image_sardel/analyse/pop_additional.png"},
                 {"Ribbon_add_n.png", 9, ":/image/analyse/Ribbon_add_n.png"},
                 {"Ribbon_add_n.png", 8, ":/image_sardel/analyse/Ribbon_add_n.png"}};
    initPaletteWidgets();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(palettePicturePath(c.name, c.edition), QLatin1String(c.path));
        // The path could be built correctly and still lead to no picture, so each one is loaded as
        // well.
        EXPECT_FALSE(QImage(QLatin1String(c.path)).isNull());
    }
}

TEST_F(PaletteDialogTest, MalformedTextGivesNoPalettes)
{
    // The texts are one that does not parse, an object where an array is expected, and a bare
    // number. All of them have to behave like an empty store, with the add button in slot 0 and
    // nothing after it.
    for (const char *text : {"{not json", "{\"palette_mode\": 0}", "42"}) {
        SCOPED_TRACE(text);
        ConfigInfo::instance()->setPaletteJson(QLatin1String(text));
        ICustomPaletteDialog dialog;
        EXPECT_TRUE(dialog.paletteList().isEmpty());
        EXPECT_TRUE(slot(&dialog, 0)->isVisibleTo(&dialog));
        EXPECT_FALSE(slot(&dialog, 1)->isVisibleTo(&dialog));
    }
}

TEST_F(PaletteDialogTest, CancelStoresNothingAndKeepsTheCurrentPalette)
{
    const QString text = storeText({builtIn(7, 30, 40, 50), gradient({stop(0, Qt::red), stop(255, Qt::blue)})});
    ConfigInfo::instance()->setPaletteJson(text);
    // A current palette with its own index and percentages, unlike either stored record, so a
    // dialog that applied one of its palettes would change the bar and the table captured below.
    ASSERT_TRUE(LoadPaletteData::getInstance()->setCurrentPalette(LoadPaletteData::GeneralFamily, 2, 90, 80, 70));
    const std::vector<uchar> bar = currentBar();
    const std::vector<uchar> table = currentTable();
    for (const char *closer : {"btnCancel", "btnAOEClose"}) {
        SCOPED_TRACE(closer);
        ICustomPaletteDialog dialog;
        // The steps run while the dialog is in its modal loop, so the value compared below is the
        // result of exec() itself. The last step has to be the button that closes the dialog,
        // since nothing else here ends the loop.
        const int result = execWhile(dialog, [&]() {
            click(slot(&dialog, 0));
            child<QSlider>(&dialog, "sliderHValue")->setValue(10);
            child<QComboBox>(&dialog, "comboBoxPalette")->setCurrentIndex(9);
            click(child<QPushButton>(&dialog, "btnSave"));
            click(slot(&dialog, 2)); // a new slot
            click(child<QPushButton>(&dialog, closer));
        });
        EXPECT_EQ(result, QDialog::Rejected);
        // The dialog's own list keeps the saved edit and the added slot even after Cancel. What
        // must stay as it was is the store.
        EXPECT_EQ(dialog.paletteList().size(), 3);
        EXPECT_EQ(ConfigInfo::instance()->getPaletteJson(), text);
        EXPECT_TRUE(currentBar() == bar);
        EXPECT_TRUE(currentTable() == table);
    }
}

TEST_F(PaletteDialogTest, Screenshot)
{
    ConfigInfo::instance()->setPaletteJson(storeText(
        {gradient({stop(0, Qt::black), stop(80, QColor(128, 0, 160)), stop(170, QColor(255, 120, 0)), stop(255, Qt::white)}),
         builtIn(2, 100, 100, 100)}));
    ICustomPaletteDialog dialog;
    dialog.show();
    // The window has to be on screen before it is grabbed, and the events are processed after the
    // click so that the opened editor is laid out and painted in the picture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    click(slot(&dialog, 0));
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral(FERVISTA_PALETTE_ARTEFACT_DIR));
    // The picture is not compared with a reference. The test asks only that it can be grabbed and
    // written, and leaves it for a person to look at.
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_PALETTE_ARTEFACT_DIR "/custompalettedialog.png")));
    // And with the colour picker open.
    click(child<QPushButton>(&dialog, "btnColor"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(QStringLiteral(FERVISTA_PALETTE_ARTEFACT_DIR "/custompalettepicker.png")));
}

} // namespace
