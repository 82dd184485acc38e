// The palette chooser: its grid of tiles, their check boxes and borders, the
// choice it reports, and sending checked palettes to the loopback camera.

#include "editionscope.h"
#include "palettetestsupport.h"
#include "peertest.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Palette/palettecheckwidget.h"
#include "UI/Palette/palettepictures.h"
#include "UI/Palette/palettepreviewwidget.h"
#include "UI/Palette/palettestyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Builds one entry as the chooser gets it. The hue turns by 30 degrees per position, so the first
// twelve pictures differ in colour; kind 1 has its own name, the other kinds share one.
PaletteImageItem entry(int position, int kind, int mode = 0, QList<sRGB> keys = {})
{
    PaletteImageItem item;
    item.position = position;
    item.kind = kind;
    item.custom_mode = mode;
    item.key_colors = keys;
    item.image = QImage(80, 60, QImage::Format_RGB32);
    item.image.fill(QColor::fromHsv(position * 30 % 360, 200, 200));
    item.name = kind == 1 ? "IMAGE_ANALYSE_FROM_IMAGE" : "IMAGE_ANALYSE_IRON_RED";
    return item;
}

// Positions run from 0 without gaps, so an entry's position is also the index of its tile in the
// tests below.
QList<PaletteImageItem> builtIns(int n)
{
    QList<PaletteImageItem> list;
    for (int i = 0; i < n; ++i)
        list.append(entry(i, 0));
    return list;
}

QVariant asVariant(const QList<PaletteImageItem> &list)
{
    return QVariant::fromValue(list);
}

// The cell of a tile as (column, row), so x counts across and y down. The layout is asked for it,
// which keeps the result independent of pixel spacing. A tile outside the grid gives -1 for both.
QPoint gridCell(PalettePreviewWidget &chooser, PaletteCheckWidget *tile)
{
    auto *grid = child(&chooser, "paletteWidget")->findChild<QGridLayout *>();
    int row = -1, column = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(tile), &row, &column, &rs, &cs);
    return QPoint(column, row);
}

TEST(PaletteChooserTest, GridOfFourPerRow)
{
    const struct
    {
        int n;
        // A row is 68 high and holds four tiles, so 5 tiles need two rows, 136, and 13 need four,
        // 272. An empty list takes no height.
        int height;
    } cases[] = {{0, 0}, {1, 68}, {4, 68}, {5, 136}, {9, 204}, {10, 204}, {13, 272}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        PalettePreviewWidget chooser;
        chooser.slotSetPaletteInfo(asVariant(builtIns(c.n)), 1);
        chooser.show();
        EXPECT_EQ(child(&chooser, "paletteWidget")->height(), c.height);
        ASSERT_EQ(chooser.tiles().size(), c.n);
        for (PaletteCheckWidget *tile : chooser.tiles()) {
            EXPECT_EQ(gridCell(chooser, tile), QPoint(tile->index() % 4, tile->index() / 4));
            // Tile 1 is the chosen one. With none or one tile that index does not exist, and then
            // nothing is selected.
            EXPECT_EQ(tile->isSelected(), tile->index() == 1);
            EXPECT_EQ(tile->size(), QSize(88, 68));
        }
    }
    PalettePreviewWidget chooser;
    chooser.slotSetPaletteInfo(asVariant(builtIns(10)), 0);
    chooser.show();
    EXPECT_EQ(gridCell(chooser, chooser.tiles().at(9)), QPoint(1, 2));
    // Showing again rebuilds from the entries; a foreign variant gives none.
    chooser.hide();
    // The chooser was hidden first, because show() on a visible widget sends no show event and the
    // tiles would not be rebuilt.
    chooser.slotSetPaletteInfo(QVariant(QStringLiteral("no list")), -1);
    chooser.show();
    EXPECT_TRUE(chooser.tiles().isEmpty());
}

TEST(PaletteChooserTest, CheckBoxesOnlyOnColourStopUserPalettes)
{
    // A box needs both kind 2 and mode 0. Kind 2 with mode 1 has none, nor has kind 0 or 1 in mode
    // 0, so neither value decides alone.
    const struct
    {
        int kind;
        int mode;
        bool box;
    } cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {0, 1, false}};
    QList<PaletteImageItem> list;
    for (int i = 0; i < int(std::size(cases)); ++i)
        list.append(entry(i, cases[i].kind, cases[i].mode));
    PalettePreviewWidget chooser;
    chooser.slotSetPaletteInfo(asVariant(list), -1);
    chooser.show();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        // isVisible() is true only when the parents are shown too, so the chooser has to be on
        // screen before this check.
        EXPECT_EQ(child<QCheckBox>(chooser.tiles().at(i), "boxCheck")->isVisible(), cases[i].box);
        EXPECT_FALSE(chooser.tiles().at(i)->isSelected()); // -1 names no tile
    }
    EXPECT_EQ(child<QLabel>(chooser.tiles().at(1), "labelPaletteName")->toolTip(),
              Translator::getText("IMAGE_ANALYSE_FROM_IMAGE"));
}

// In German the rainbow palettes' names are longer than a tile: each name shows whole (a
// smaller font, else a second line), so the tiles can be told apart; the sync button shows its
// whole text beside the title. Checked on the rendered chooser: no text of it passes the edge
// of its label or button.
TEST(PaletteChooserTest, LongNamesShowWholeInEveryTile)
{
    const char *const names[] = {"IMAGE_ANALYSE_RAINBOW_TYPE", "IMAGE_ANALYSE_RAINBOW_ONE", "IMAGE_ANALYSE_RAINBOW_TWO",
                                 "IMAGE_ANALYSE_RAINBOW_THREE", "IMAGE_ANALYSE_RAINBOW_CONTRAST", "IMAGE_ANALYSE_IRON_RED"};
    for (const char *language : {"german", "russian", "english"}) {
        SCOPED_TRACE(language);
        // The language belongs to a shared instance and holds for the tests that follow, which is
        // why the end of this test loads English again.
        Translator::instance()->loadLanguage(QLatin1String(language));
        QList<PaletteImageItem> list;
        for (int i = 0; i < int(std::size(names)); ++i) {
            list.append(entry(i, 0));
            list.last().name = names[i];
        }
        PalettePreviewWidget chooser;
        chooser.slotSetPaletteInfo(asVariant(list), 0);
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        QStringList shown;
        for (PaletteCheckWidget *tile : chooser.tiles()) {
            auto *label = child<QLabel>(tile, "labelPaletteName");
            // The tooltip holds the name uncut on one line, which makes it the measure for the
            // text the label shows.
            const QString name = label->toolTip();
            QString text = label->text();
            EXPECT_FALSE(text.contains(QChar(0x2026))) << name.toStdString() << " cut: " << text.toStdString();
            // replace() changes text itself, so the list for the comparison below gets the name
            // with its line break turned into a space.
            EXPECT_EQ(text.replace(QLatin1Char('\n'), QLatin1Char(' ')), name);
            // Every line inside the label, the label inside the tile.
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
            // Line height times the number of lines has to fit the label; one pixel over is let
            // pass.
            EXPECT_LE(label->fontMetrics().height() * label->text().split(QLatin1Char('\n')).size(),
                      label->height() + 1);
            // The label's geometry counts from its parent, so the parent's position is added to
            // get it in the tile's coordinates.
            EXPECT_TRUE(tile->rect().contains(label->geometry().translated(label->parentWidget()->pos())));
            shown << text;
        }
        // A set drops duplicates, so equal sizes mean that no two tiles show the same name.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << "tiles that read alike";
        auto *sync = child<QPushButton>(&chooser, "btnPaletteSyncTo");
        EXPECT_EQ(sync->text(), Translator::getText("PALETTE_SYNC_TO_DEVICE"));
        EXPECT_GE(sync->width(), sync->sizeHint().width()) << "the sync button cuts its text";
        QDir().mkpath(QStringLiteral(FERVISTA_PALETTE_ARTEFACT_DIR));
        EXPECT_TRUE(chooser.grab().save(
            QStringLiteral(FERVISTA_PALETTE_ARTEFACT_DIR "/chooser-%1.png").arg(QLatin1String(language))));
    }
    Translator::instance()->loadLanguage(QStringLiteral("english"));
}

TEST(PaletteChooserTest, BorderStylesPerEdition)
{
    using B = PaletteCheckWidget;
    // Edition 8 has the yellow accent, 255,204,0, and editions 1 and 9 the blue one. The grey of
    // an unselected tile is the same for editions 1 and 8, and hovering halves the opacity of the
    // accent.
    const struct
    {
        B::BorderState state;
        int edition;
        const char *style;
    } cases[] = {
        {B::NotSelected, 1, "QFrame#framePalette{border: 4px solid rgba(204,204,204,1);}"},
        {B::NotSelected, 8, "QFrame#framePalette{border: 4px solid rgba(204,204,204,1);}"},
        {B::Selected, 1, "QFrame#framePalette{border: 4px solid rgba(0,118,255,1);}"},
        {B::Selected, 9, "QFrame#framePalette{border: 4px solid rgba(0,118,255,1);}"},
        {B::Selected, 8, "QFrame#framePalette{border: 4px solid rgba(255,204,0,1);}"},
        {B::Hovered, 1, "QFrame#framePalette{border: 4px solid rgba(0,118,255,0.5);}"},
        {B::Hovered, 8, "QFrame#framePalette{border: 4px solid rgba(255,204,0,0.5);}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(B::borderStyle(c.state, c.edition), QLatin1String(c.style)) << c.state << " " << c.edition;

    // Hovering the selected tile shows the half-transparent border until the mouse leaves,
    // in the running edition's accent.
    for (int edition : {1, 8, 9}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        // The scope comes first, so the edition is in force when the tile is created and through
        // the events that follow.
        PaletteCheckWidget tile(entry(0, 0));
        auto *frame = child<QFrame>(&tile, "framePalette");
        tile.setSelected(true);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&tile, &enter);
        EXPECT_EQ(frame->styleSheet(), B::borderStyle(B::Hovered, edition));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tile, &leave);
        EXPECT_EQ(frame->styleSheet(), B::borderStyle(B::Selected, edition));
        tile.setSelected(false);
        EXPECT_EQ(frame->styleSheet(), B::borderStyle(B::NotSelected, edition));
        // The palette dialogs' accent and pictures follow the edition too.
        EXPECT_TRUE(paletteDialogStyle().contains(edition == 8 ? QLatin1String("rgba(255, 204, 0, 1)")
                                                               : QLatin1String("rgba(0, 98, 214, 1)")));
        const QString folder = edition == 8 ? QStringLiteral(":/image_sardel/analyse/") : QStringLiteral(":/image/analyse/");
        EXPECT_EQ(palettePicturePath("Ribbon_add_n.png"), folder + "Ribbon_add_n.png");
        // A path can be right in form and still name no picture; the pixmap is null unless the
        // resource loads.
        EXPECT_FALSE(QPixmap(palettePicturePath("Ribbon_add_n.png")).isNull());
        EXPECT_EQ(paletteIconPath(8), folder + "tool_palette_08 _Medical2.png");
        EXPECT_FALSE(QPixmap(paletteIconPath(8)).isNull());
    }
}

TEST(PaletteChooserTest, ChoosingReportsTheCustomFlag)
{
    PalettePreviewWidget chooser;
    chooser.slotSetPaletteInfo(asVariant({entry(0, 1), entry(1, 0), entry(2, 0), entry(3, 2), entry(4, 2, 1)}), 1);
    chooser.show();
    QSignalSpy changes(&chooser, &PalettePreviewWidget::sigPaletteChange);
    QSignalSpy names(&chooser, &PalettePreviewWidget::sigUpdateName);
    const struct
    {
        int index;
        // True for kinds 1 and 2 and false for the built-in kind 0; mode 1 of tile 4 makes no
        // difference.
        bool custom;
    } cases[] = {{0, true}, {2, false}, {3, true}, {4, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        changes.clear();
        QTest::mouseClick(chooser.tiles().at(c.index), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes.at(0), (QList<QVariant>{c.custom, c.index}));
        for (PaletteCheckWidget *tile : chooser.tiles())
            EXPECT_EQ(tile->isSelected(), tile->index() == c.index);
    }
    // Pressing the selected tile again reports nothing.
    changes.clear();
    QTest::mouseClick(chooser.tiles().at(4), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_TRUE(changes.isEmpty());
    // Only the selected tile names itself when the language changes.
    emit Translator::instance()->sglLanguageChanged();
    EXPECT_EQ(names.size(), 1);
}

// Sending palettes to the loopback camera. The address dialog is answered with
// a typed address; the outcome box is read and closed.
class PaletteSyncTest : public PeerTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base class only ends the base class's SetUp; this macro makes it
        // end here too, before peer() is used.
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        // The port is set on the class and not on one chooser, so it outlives the chooser until
        // TearDown sets it again.
        PalettePreviewWidget::setCameraPort(peer().portText());
        m_chooser = new PalettePreviewWidget;
        // Tiles 1 and 3 have a check box, being kind 2 with mode 0; tile 1 is also the selected
        // one. Their stop lists differ in length, two and three, so the request shows which is
        // which.
        m_chooser->slotSetPaletteInfo(
            asVariant({entry(0, 0), entry(1, 2, 0, m_first), entry(2, 2, 1), entry(3, 2, 0, m_second)}), 1);
        m_chooser->show();
    }
    void TearDown() override
    {
        // The pointer is null when a test has deleted the chooser itself, and deleting null does
        // nothing.
        delete m_chooser;
        HttpInterface::setRequestTimeout(3000);
        PalettePreviewWidget::setCameraPort(QStringLiteral("23021"));
    }
    void check(int tile) { child<QCheckBox>(m_chooser->tiles().at(tile), "boxCheck")->setChecked(true); }
    // Runs the sync with address typed into the address dialog; the outcome's text, empty when none showed.
    QString sync(const QString &address)
    {
        QString text;
        // Both answers are set up before the sync starts, because onPaletteSyncTo() runs the
        // dialogs modally and comes back when they are closed. Code after that call would be too
        // late to press their buttons.
        ModalAnswer<SelectConnectType> answer([&](SelectConnectType *dialog) {
            QTest::mouseClick(child<QRadioButton>(dialog, "btnSCTTypeLAN"), Qt::LeftButton);
            auto *edit = child<QLineEdit>(dialog, "editSCTTypeLAN");
            edit->clear();
            QTest::keyClicks(edit, address);
            QTest::mouseClick(child<QPushButton>(dialog, "btnSCTConfirm"), Qt::LeftButton);
        });
        ModalAnswer<CustomWarningBox> outcome([&](CustomWarningBox *box) {
            text = child<QLabel>(box, "labelCWBText")->text();
            EXPECT_EQ(child<QLabel>(box, "labelCWBTitle")->text(), QStringLiteral("Tip"));
            box->done(0);
        });
        m_chooser->onPaletteSyncTo();
        EXPECT_EQ(answer.seen, 1);
        return text;
    }
    QJsonArray sentPalettes()
    {
        const QList<PeerRequest> sent = peer().requests(QStringLiteral("/api/v1/measure/setCustomPaletteId"));
        EXPECT_EQ(sent.size(), 1);
        // EXPECT_EQ does not leave the function, so this guard keeps first() off an empty list.
        if (sent.isEmpty())
            return {};
        const QList<QPair<QString, QString>> fields = sent.first().formFields();
        EXPECT_EQ(fields.size(), 1);
        EXPECT_EQ(fields.value(0).first, QStringLiteral("jsonObject"));
        // The form field's value is JSON text, so it is parsed before the palette list can be
        // read. A text that does not parse ends as an empty array.
        return QJsonDocument::fromJson(fields.value(0).second.toUtf8()).object().value(QStringLiteral("palette_list")).toArray();
    }

    const QList<sRGB> m_first = {stop(0, Qt::black), stop(255, Qt::white)};
    const QList<sRGB> m_second = {stop(0, QColor(1, 2, 3)), stop(100, QColor(4, 5, 6)), stop(255, QColor(7, 8, 9))};
    PalettePreviewWidget *m_chooser = nullptr;
};

TEST_F(PaletteSyncTest, SendsTheCheckedPalettesInGridOrder)
{
    // Checked in the order 3, 1 but expected as 1, 3: the request follows the grid and not the
    // order of checking.
    check(3);
    check(1);
    // Makes tile 3 the current one, so the end of the test can see that a sent palette loses its
    // selection.
    QTest::mouseClick(m_chooser->tiles().at(3), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    ASSERT_TRUE(m_chooser->tiles().at(3)->isSelected());
    EXPECT_EQ(sync(QStringLiteral("127.0.0.1")), QStringLiteral("Synchronizing to the device succeeded"));
    const QJsonArray palettes = sentPalettes();
    ASSERT_EQ(palettes.size(), 2);
    const QJsonArray first = palettes.at(0).toObject().value(QStringLiteral("info_list")).toArray();
    const QJsonArray second = palettes.at(1).toObject().value(QStringLiteral("info_list")).toArray();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(1).toObject(), (QJsonObject{{"index", 255}, {"r", 255}, {"g", 255}, {"b", 255}}));
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second.at(1).toObject(), (QJsonObject{{"index", 100}, {"r", 4}, {"g", 5}, {"b", 6}}));
    // Checked tiles lose their selection, the current one included; the boxes stay checked.
    EXPECT_FALSE(m_chooser->tiles().at(3)->isSelected());
    EXPECT_TRUE(m_chooser->tiles().at(3)->isChecked());
    EXPECT_FALSE(m_chooser->isAncestorOf(QApplication::activeModalWidget()));
}

TEST_F(PaletteSyncTest, NothingCheckedSendsAnEmptyList)
{
    // An empty choice is not an error: the request goes out with an empty list and its success is
    // reported.
    EXPECT_EQ(sync(QStringLiteral("127.0.0.1")), QStringLiteral("Synchronizing to the device succeeded"));
    EXPECT_EQ(sentPalettes(), QJsonArray());
    EXPECT_TRUE(m_chooser->tiles().at(1)->isSelected()); // not checked: untouched
}

TEST_F(PaletteSyncTest, FailuresKeepTheTiles)
{
    for (const char *mode : {"wrong_message", "http500", "nonjson"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(peer().reset());
        ASSERT_TRUE(peer().setFault(QStringLiteral("/api/v1/measure/setCustomPaletteId"), QLatin1String(mode)));
        check(1);
        EXPECT_EQ(sync(QStringLiteral("127.0.0.1")), QStringLiteral("Synchronizing to the device failed"));
        // After a success a checked tile loses its selection, so a tile still selected shows that
        // the failure was noticed.
        EXPECT_TRUE(m_chooser->tiles().at(1)->isSelected());
    }
    // An address that cannot go into a URL sends nothing.
    ASSERT_TRUE(peer().reset());
    for (const char *address : {"127.0.0.1/x?y", "", "bad host"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(sync(QLatin1String(address)), QStringLiteral("Synchronizing to the device failed"));
    }
    EXPECT_TRUE(peer().requests().isEmpty());
}

TEST_F(PaletteSyncTest, ClosingTheAddressDialogSendsNothing)
{
    ModalAnswer<SelectConnectType> answer([](SelectConnectType *dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "btnSCTClose"), Qt::LeftButton);
    });
    m_chooser->onPaletteSyncTo();
    // The dialog has to have been seen, or the empty request list would prove nothing.
    EXPECT_EQ(answer.seen, 1);
    EXPECT_TRUE(peer().requests().isEmpty());
}

TEST_F(PaletteSyncTest, ChooserClosedDuringTheWait)
{
    // The camera answers late; the chooser goes away while the request waits.
    ASSERT_TRUE(peer().setFault(QStringLiteral("/api/v1/measure/setCustomPaletteId"), QStringLiteral("slow")));
    // A timeout of 1.5 seconds leaves room for the timer below to act after 300 ms. TearDown sets
    // the timeout back.
    HttpInterface::setRequestTimeout(1500);
    check(1);
    QPointer<PalettePreviewWidget> chooser(m_chooser);
    bool busyShown = false;
    ModalAnswer<SelectConnectType> answer([&](SelectConnectType *dialog) {
        QTest::mouseClick(child<QRadioButton>(dialog, "btnSCTTypeLAN"), Qt::LeftButton);
        child<QLineEdit>(dialog, "editSCTTypeLAN")->setText(QStringLiteral("127.0.0.1"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnSCTConfirm"), Qt::LeftButton);
        // Started from the address dialog and fires in the event loop that runs during the wait,
        // while onPaletteSyncTo() is still under way. It uses locals of the test by reference, so
        // it must fire before the test returns.
        QTimer::singleShot(300, [&]() {
            // The busy box covers the wait.
            auto *busy = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            busyShown = busy && busy->objectName() == QStringLiteral("CustomLoadBox");
            delete m_chooser;
            // Without this TearDown would delete the chooser a second time.
            m_chooser = nullptr;
        });
    });
    ModalAnswer<CustomWarningBox> outcome([](CustomWarningBox *box) { box->done(0); });
    // The chooser is destroyed inside this call, so after its wait the call must not touch members
    // of the object.
    chooser->onPaletteSyncTo();
    EXPECT_TRUE(busyShown);
    EXPECT_TRUE(chooser.isNull());
    // With the chooser gone no outcome box may open, although the request itself was sent once.
    EXPECT_EQ(outcome.seen, 0);
    EXPECT_EQ(peer().requests(QStringLiteral("/api/v1/measure/setCustomPaletteId")).size(), 1);
}

} // namespace
