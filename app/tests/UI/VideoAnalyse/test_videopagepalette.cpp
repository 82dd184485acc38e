// The palette choice of the video page: the palette list of each camera family with its
// texts, the icon of the chosen palette, the ruler's colour bar, the choice passed to the
// playing source, the adjustment dialog, and a frame-record file played in another palette.
#include "videopagetestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/customribbonset.h"
#include "UI/VideoAnalyse/videopagemodels.h"

#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SignalPeek : QObject
{
    using QObject::receivers;
};

int receiversOf(QObject *sender, const char *signal)
{
    int (QObject::*receivers)(const char *) const = &SignalPeek::receivers;
    return (sender->*receivers)(signal);
}

class PagePalette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
        Translator::instance()->changeLanguage(QStringLiteral("english"));
    }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    CustomComboBox *box() { return w<CustomComboBox>("boxFakeColor"); }
    CustomBarRuler *ruler() { return w<CustomBarRuler>("customBarRuler"); }
    QImage iconShown() { return w<QLabel>("labelFakeColor")->pixmap(Qt::ReturnByValue).toImage(); }
    // The icon file as the label shows it.
    QImage iconOf(const QString &path)
    {
        const QPixmap pixmap(path);
        if (pixmap.isNull())
            return QImage();
        return pixmap.scaled(w("labelFakeColor")->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
    }
    // A user choice in the list: the keyboard moves the selection.
    void choose(int index)
    {
        ASSERT_TRUE(box()->isEnabled());
        box()->setFocus();
        for (int step = 0; step < 40 && box()->currentIndex() != index; ++step)
            QTest::keyClick(box(), box()->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(box()->currentIndex(), index);
    }
    // The family's bar as the ruler should show it: RGB rows, first and last pixel.
    struct Bar
    {
        QImage image;
        QColor first, last;
    };
    static Bar barOf(const uchar *bytes, int width, int height)
    {
        Bar bar;
        bar.image = QImage(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uchar *p = bytes + 3 * (y * width + x);
                bar.image.setPixelColor(x, y, QColor(p[2], p[1], p[0]));
            }
        bar.first = bar.image.pixelColor(0, 0);
        bar.last = bar.image.pixelColor(width - 1, height - 1);
        return bar;
    }
    static Bar familyBar(int family, int index)
    {
        int width = 0, height = 0;
        const uchar *bytes = LoadPaletteData::getInstance()->getColorBar(family, index, width, height);
        return bytes ? barOf(bytes, width, height) : Bar();
    }
    static Bar currentBar()
    {
        int width = 0, height = 0;
        const uchar *bytes = LoadPaletteData::getInstance()->getCurrentColorBar(width, height);
        return barOf(bytes, width, height);
    }
    void expectRulerShows(const Bar &bar)
    {
        ASSERT_FALSE(bar.image.isNull());
        EXPECT_EQ(ruler()->paletteImage().convertToFormat(QImage::Format_RGB888), bar.image);
        // Below the range the last colour, above it the first.
        EXPECT_EQ(ruler()->belowColour(), bar.last);
        EXPECT_EQ(ruler()->aboveColour(), bar.first);
    }

    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

// Each family's list after a report of its palette: length and English texts.
TEST_F(PagePalette, ListsOfEveryFamily)
{
    const QStringList standard{"White hot", "Fulgurite", "Iron red", "Hot iron", "Medical", "North pole",
                               "Rainbow 1", "Rainbow 2", "Tint", "Black hot", "Blue hot", "Sepia"};
    const QStringList medical{"Medical", "Medical0", "Medical1", "Medical2", "Bodydrt", "North pole",
                              "White hot", "Black hot", "Iron red", "Fulgurite", "Hot iron", "Rainbow 1",
                              "Rainbow 2", "Rainbow3", "Steps", "Blue hot"};
    const QStringList wide{"White hot", "Iron red", "North pole", "Hot iron", "Rainbow 2", "Rainbow 1",
                           "Fulgurite", "Medical", "Tint", "Black hot", "Blue hot", "Sepia",
                           "Green hot", "Ice fire", "Amber"};
    const QStringList tenth{"White hot", "Iron red", "North pole", "Rainbow 2", "Hot iron", "Rainbow 1",
                            "Fulgurite", "Medical", "Tint", "Black hot", "Blue hot", "Sepia"};
    const struct
    {
        int family;
        QStringList texts;
    } rows[] = {
        {0, standard}, {1, standard}, {2, standard}, {11, standard}, {12, standard}, {13, standard},
        {20, standard}, {23, standard},
        {3, {"White hot", "Iron red", "North pole", "Rainbow 2", "Hot iron", "Rainbow3"}},
        {4, {"Black hot", "Iron red", "North pole", "Rainbow3", "Hot iron", "Rainbow 2", "Medical", "Tint"}},
        {5, {"White hot", "Black hot", "Iron red", "Hot iron", "Medical", "North pole"}},
        {6, {"White hot", "North pole", "Medical", "Rainbow3", "Hot iron", "Iron red"}},
        {7, {"Rainbow 2"}},
        {8, tenth.mid(0, 8)},
        {9, tenth.mid(0, 10)},
        {10, tenth},
        {14, {"Red hot", "High contrast rainbow", "Rainbow", "Fulgurite", "Iron red", "Black hot", "White hot"}},
        {15, wide},
        {16, wide},
        {17, medical},
        {18, {"White hot", "Black hot", "Iron red", "North pole", "Hot iron", "Rainbow 1", "Fulgurite", "Tint1"}},
        {19, tenth},
    };
    RecordVideo *record = page->recordVideo();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.family);
        emit record->sglVideoPaletteInfo(row.family, 0);
        QStringList texts;
        for (int i = 0; i < box()->count(); ++i)
            texts << box()->itemText(i);
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(box()->currentIndex(), 0);
        EXPECT_EQ(page->paletteFamily(), row.family);
    }
}

// The icon of a family's palette; an index outside the list takes the family's own fallback,
// which families 18 and 19 do not have.
TEST_F(PagePalette, IconOfEachChoice)
{
    const struct
    {
        int family, index;
        const char *file; // empty: no icon
    } rows[] = {
        {17, 2, "tool_palette_07 _Medical1.png"},
        {17, 3, "tool_palette_08 _Medical2.png"},
        {17, 40, "tool_palette_05_Medical.png"},
        {19, 12, ""},
        {19, 8, "tool_palette_16_Tint3.png"},
        {18, 8, ""},
        {18, -1, ""},
        {7, 0, "tool_palette_12_RainBow2.png"},
        {7, 5, "tool_palette_12_RainBow2.png"},
        {7, -3, "tool_palette_12_RainBow2.png"},
        {4, 9, "tool_palette_01_BlackHot.png"},
        {4, 7, "tool_palette_14_Tint1.png"},
        {14, 0, "tool_palette_16_Tint3.png"},
        {14, 7, "tool_palette_16_Tint3.png"},
        {15, 14, "tool_palette_25_Amber.png"},
        {16, 7, "tool_palette_06_Medical0.png"},
        {0, 2, "tool_palette_02_IronRed.png"},
        {0, 12, "tool_palette_00_WhiteHot.png"},
        {3, 5, "tool_palette_13_RainBow3.png"},
        {21, 1, "tool_palette_03_Fulgurite.png"},
    };
    const QString folder = QStringLiteral(":/image/analyse/");
    RecordVideo *record = page->recordVideo();
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.family) + "/" + std::to_string(row.index));
        const QString path = folder + QLatin1String(row.file);
        EXPECT_EQ(VideoAnalysePage::paletteIconPath(row.family, row.index), path);
        emit record->sglVideoPaletteInfo(row.family, row.index);
        if (*row.file == 0) {
            EXPECT_TRUE(iconShown().isNull());
        } else {
            EXPECT_FALSE(QPixmap(path).isNull());
            EXPECT_EQ(iconShown(), iconOf(path));
        }
    }
}

// Before the first report the list is not connected: a choice sends nothing. From the first
// report on, exactly one connection carries the user's choice to the playing source, with the
// adjusted palette switched off; the icon, tip and ruler follow.
TEST_F(PagePalette, ChoiceReachesTheSourceOnlyAfterTheFirstReport)
{
    RecordVideo *record = page->recordVideo();
    // As while a record file opens: the list is enabled before the source reports.
    box()->setEnabled(true);
    const int base = receiversOf(box(), SIGNAL(currentIndexChanged(int)));
    const QImage icon = iconShown();
    const QImage rulerBefore = ruler()->paletteImage();
    choose(5);
    EXPECT_EQ(box()->currentIndex(), 5);
    EXPECT_EQ(record->paletteIndex(), 0);
    EXPECT_EQ(page->paletteIndex(), 0);
    EXPECT_EQ(iconShown(), icon);
    EXPECT_EQ(ruler()->paletteImage(), rulerBefore);

    // The report selects its index; the selection goes back to the source.
    emit record->sglVideoPaletteInfo(0, 3);
    emit record->sglVideoPaletteInfo(0, 2);
    EXPECT_EQ(receiversOf(box(), SIGNAL(currentIndexChanged(int))), base + 1);
    EXPECT_EQ(box()->currentIndex(), 2);
    EXPECT_EQ(record->paletteIndex(), 2);
    expectRulerShows(familyBar(0, 2));

    record->setUseCurrentPalette(true);
    choose(9);
    EXPECT_EQ(record->paletteIndex(), 9);
    EXPECT_FALSE(record->useCurrentPalette());
    EXPECT_EQ(page->paletteIndex(), 9);
    EXPECT_EQ(box()->toolTip(), QStringLiteral("Black hot"));
    EXPECT_EQ(iconShown(), iconOf(QStringLiteral(":/image/analyse/tool_palette_01_BlackHot.png")));
    expectRulerShows(familyBar(0, 9));
    // The other source is not touched while the file source plays.
    EXPECT_EQ(page->videoPlayer()->paletteIndex(), -1);
}

// A language change re-texts the list in place.
TEST_F(PagePalette, LanguageChangeRetextsTheList)
{
    emit page->recordVideo()->sglVideoPaletteInfo(19, 3);
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    ASSERT_EQ(box()->count(), 12);
    EXPECT_EQ(box()->currentIndex(), 3);
    EXPECT_EQ(page->recordVideo()->paletteIndex(), 3);
    const char *const ids[] = {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED", "IMAGE_ANALYSE_ARCTIC_TYPE",
                               "IMAGE_ANALYSE_RAINBOW_TWO", "IMAGE_ANALYSE_HOT_IRON", "IMAGE_ANALYSE_RAINBOW_ONE",
                               "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_MEDICAL_CARE", "IMAGE_ANALYSE_TINT_TYPE",
                               "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_BLUE_HOT", "IMAGE_ANALYSE_SEPIA_TYPE"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(box()->itemText(i), Translator::getText(ids[i])) << i;
        EXPECT_NE(box()->itemText(i), QString::fromLatin1(ids[i])) << i;
    }
    EXPECT_NE(box()->itemText(0), QStringLiteral("White hot"));
}

// The adjustment dialog: every slider move reaches the source and the ruler at once; Cancel
// gives back the family's palette and bar.
TEST_F(PagePalette, AdjustmentPreviewsAndCancelRestores)
{
    RecordVideo *record = page->recordVideo();
    emit record->sglVideoPaletteInfo(0, 2);
    // As while a record file plays.
    w("btnFakeColor")->setEnabled(true);
    auto *dialog = page->findChild<CustomRibbonSet *>();
    ASSERT_NE(dialog, nullptr);
    struct Seen
    {
        bool adjusted;
        QImage ruler;
        Bar expected;
    };
    QVector<Seen> seen;
    ModalAnswer<CustomRibbonSet> answer([&](CustomRibbonSet *d) {
        EXPECT_EQ(d->paletteFamily(), 0);
        EXPECT_EQ(d->paletteIndex(), 2);
        const QList<QSlider *> sliders = d->findChildren<QSlider *>();
        ASSERT_EQ(sliders.size(), 3);
        for (QSlider *s : sliders) {
            s->setFocus();
            QTest::keyClick(s, Qt::Key_PageUp);
            seen.append({record->useCurrentPalette(), ruler()->paletteImage().convertToFormat(QImage::Format_RGB888),
                         currentBar()});
        }
        QAbstractButton *cancel = nullptr;
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->objectName() == QLatin1String("btnCRSCancel"))
                cancel = b;
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    clickOn(page.get(), "btnFakeColor");
    EXPECT_EQ(answer.seen, 1);
    ASSERT_EQ(seen.size(), 3);
    const Bar plain = familyBar(0, 2);
    for (const Seen &s : seen) {
        EXPECT_TRUE(s.adjusted);
        EXPECT_EQ(s.ruler, s.expected.image);
        EXPECT_NE(s.ruler, plain.image);
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(record->useCurrentPalette());
    expectRulerShows(plain);
}

// A frame-record file played in another palette, written as a picture to look at.
TEST_F(PagePalette, RecordFilePlaysInAnotherPalette)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hot.irqz"));
    ASSERT_TRUE(makeFrameRecord(path, {"--scene", "hotspot", "--size", "320x256", "--frames", "200", "--fps", "10"}));
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    emit GlobalAttribute::instance()->sglDragIRQZFileInApp(path);
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->playState() == RecordVideo::Playing; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box()->count() > 0 && box()->isEnabled(); }, 30000));
    const int family = page->paletteFamily();
    const int rainbow = VideoPageModels::paletteTextIds(family).indexOf(QStringLiteral("IMAGE_ANALYSE_RAINBOW_ONE"));
    ASSERT_GE(rainbow, 0);
    ThreadSpy shown(record, &RecordVideo::sglRecordVideoFrame);
    choose(rainbow);
    EXPECT_EQ(record->paletteIndex(), rainbow);
    // The picture in flight may be in the old palette; the next one is in the new.
    EXPECT_TRUE(fervistatest::becomesTrue([&] { return shown.size() >= 2; }));
    deliverQueued();
    saveArtefact(page.get(), QStringLiteral("videopage-record-rainbow.png"));
}
