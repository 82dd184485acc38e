// The flow layout, the combo box that can open upwards and the wrapped captions.

#include "uitestsupport.h"
#include "waitfor.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/qflowlayout.h"
#include "UI/Common/wholetext.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A fixed size keeps the layout from stretching the item, so the expected positions follow from
// widths and spacings alone. The parent owns the item.
QWidget *fixedItem(QWidget *parent, int width, int height)
{
    auto *item = new QWidget(parent);
    item->setFixedSize(width, height);
    return item;
}

// A wrapped caption takes the height of the text it shows now: after a language change it is
// as high as one given the new text from the start, in both directions.
TEST(WrappedText, TakesTheHeightOfItsTextAfterALanguageChange)
{
    // Both directions are needed: going to the longer text could cut it off, going to the shorter
    // one could leave the old height behind.
    const struct
    {
        const char *from, *to;
    } changes[] = {{"english", "schinese"}, {"schinese", "english"}};
    for (const auto &c : changes) {
        SCOPED_TRACE(c.to);
        Translator::instance()->changeLanguage(QLatin1String(c.from));
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *changed = new QLabel(&host);
        // Same width as the reference label below, since the height of wrapped text depends on it.
        changed->setFixedWidth(100);
        layout->addWidget(changed);
        showWrappedText(changed, Translator::getText("INFRARED_PARAM_REFLECT_TEMPER"));
        host.show();
        Translator::instance()->changeLanguage(QLatin1String(c.to));
        showWrappedText(changed, Translator::getText("INFRARED_PARAM_REFLECT_TEMPER"));
        // The reference: built after the language change, it has never held the old text and so
        // cannot carry an old height.
        auto *built = new QLabel(&host);
        built->setFixedWidth(100);
        layout->addWidget(built);
        showWrappedText(built, Translator::getText("INFRARED_PARAM_REFLECT_TEMPER"));
        host.adjustSize();
        // Lets pending layout work run, so that height() is the laid-out value and not an earlier
        // one.
        QCoreApplication::processEvents();
        EXPECT_EQ(changed->text(), built->text());
        EXPECT_EQ(changed->minimumHeight(), built->minimumHeight());
        EXPECT_EQ(changed->height(), built->height());
        // "Reflected temperature" takes two lines in 100 px, its Chinese one.
        const bool twoLines = QLatin1String(c.to) == QLatin1String("english");
        // One and a half line heights separate one line from two. With a 16 px font the limit is
        // 24, between 16 and 32.
        EXPECT_EQ(built->height() > built->fontMetrics().height() * 3 / 2, twoLines);
    }
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

TEST(QFlowLayout, MinimumSizeOfAnEmptyLayout)
{
    QWidget a;
    QWidget b;
    // An empty layout starts from Qt's invalid size of (-1, -1), and twice the margin is added: 0
    // leaves it as it is, while 5 gives -1 + 10 = 9.
    EXPECT_EQ((new QFlowLayout(&a, 0, 20, 10))->minimumSize(), QSize(-1, -1));
    EXPECT_EQ((new QFlowLayout(&b, 5, 20, 10))->minimumSize(), QSize(9, 9));
}

// Three items need 100 + 20 + 100 + 20 + 100 = 340 px, yet at 340 the third one wraps.
// QRect::right() is left + width - 1, so 339 there and 340 at a width of 341. The wrapped item
// starts at y = 50 + 10 = 60.
TEST(QFlowLayout, ThirdItemWrapsOnlyPastTheLastColumn)
{
    const struct
    {
        int width;
        QPoint third;
    } cases[] = {{341, QPoint(240, 0)}, {340, QPoint(0, 60)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        QWidget host;
        auto *layout = new QFlowLayout(&host, 0, 20, 10);
        QList<QWidget *> items;
        for (int i = 0; i < 3; ++i) {
            items << fixedItem(&host, 100, 50);
            layout->addWidget(items.last());
        }
        layout->setGeometry(QRect(0, 0, c.width, 200));
        EXPECT_EQ(items[0]->pos(), QPoint(0, 0));
        EXPECT_EQ(items[1]->pos(), QPoint(120, 0));
        EXPECT_EQ(items[2]->pos(), c.third);
    }
}

TEST(QFlowLayout, HeightForWidthCountsLinesAndMargins)
{
    QWidget host;
    // The margin of 4 counts on each side, so a width of 128 leaves 120 for the items. That holds
    // one of 100 px, but not two with their spacing, which need 220.
    auto *layout = new QFlowLayout(&host, 4, 20, 10);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(fixedItem(&host, 100, 50));
    EXPECT_TRUE(layout->hasHeightForWidth());
    // One item per line: 50 + 10 + 50 + 10 + 50, plus the top and bottom margins.
    EXPECT_EQ(layout->heightForWidth(128), 178);
    // An item wider than the layout still gets a line of its own.
    EXPECT_EQ(layout->heightForWidth(20), 178);
}

TEST(QFlowLayout, OutOfRangeIndicesChangeNothing)
{
    QWidget host;
    auto *layout = new QFlowLayout(&host, 0, 0, 10);
    layout->addWidget(fixedItem(&host, 10, 10));
    EXPECT_EQ(layout->itemAt(-1), nullptr);
    // The count is 1, so this index is one past the end and must be refused like the negative one.
    EXPECT_EQ(layout->takeAt(layout->count()), nullptr);
    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->count(), 1);
}

TEST(CustomComboBox, OpensAboveWhenToldAndKeepsTheAnimationSetting)
{
    QWidget window;
    window.resize(400, 600);
    auto *combo = new CustomComboBox(&window);
    combo->setGeometry(50, 300, 200, 24);
    for (int i = 0; i < 4; ++i)
        combo->addItem(QString::number(i));
    window.show();
    // The effects are switched on so that a popup which turns the animation off for itself and
    // does not restore it would be noticed.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
    // Read back instead of taken as true, so the later comparison holds whatever value the
    // application reports.
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);

    combo->showPopup();
    auto *frame = combo->findChild<QFrame *>();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return frame->isVisible(); }));
    // The position when opening downwards is measured and not computed, as it serves as the base
    // for the upward case.
    const int belowY = frame->y();
    combo->hidePopup();
    // Without this wait, the next check for visibility could be met by the first popup, still on
    // its way out.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !frame->isVisible(); }));

    combo->setPopupDown(false);
    combo->showPopup();
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return frame->isVisible(); }));
    // Going up from the lower position by the combo's height reaches its top edge; going up by the
    // frame's height as well puts the frame's bottom there.
    EXPECT_EQ(frame->y(), belowY - combo->height() - frame->height());
    EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), animated);
    combo->hidePopup();
}

} // namespace
