// The menu entry: its icon per kind and look, its text and tool tip.

#include "taskaccounttestsupport.h"

#include "UI/TaskAccount/menulistwidgetitem.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include <cstdlib>

namespace {

// Picture base names of the twelve kinds, in kind order.
const char *const Pictures[] = {
    "Add_ledger_list_pop1_Add_after",   "Add_ledger_list_pop1_Child_node",
    "Add_ledge_listr_pop1_Move_Up",     "Add_ledge_listr_pop1_Move_down",
    "Add_ledge_listr_pop1_delete",      "Add_ledge_listr_pop1_rename",
    "Add_ledge_form_pop2_Right_Insert", "Add_ledge_form_pop2_Left_Insert",
    "Add_ledge_form_pop2_Delete_Column", "Add_ledge_form_pop2_Insert_Up",
    "Add_ledge_form_pop2_Insert_down",  "Add_ledge_form_pop2_Delete_Row",
};

// Loads the picture of a kind from the Qt resources; the suffix is n for the enabled look and d
// for the disabled one. Kind 3 disabled gives ":/image/task/Add_ledge_listr_pop1_Move_down_d.png".
// The kind indexes Pictures directly, so it must be 0 to 11. The fixed format lets the result be
// compared with what shown() returns.
QImage resource(int kind, bool enabled)
{
    return QImage(QStringLiteral(":/image/task/%1_%2.png")
                      .arg(QLatin1String(Pictures[kind]), enabled ? QLatin1String("n") : QLatin1String("d")))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Gives a null image when the label has no pixmap, so isNull() means "no icon yet". Otherwise the
// same format as in resource() is used, so that == compares pixels.
QImage shown(const MenuListWidgetItem &item)
{
    const QPixmap pixmap = child<QLabel>(&item, "imageMenuItem")->pixmap(Qt::ReturnByValue);
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QLabel *text(const MenuListWidgetItem &item)
{
    return child<QLabel>(&item, "labelMenuItem");
}

TEST(MenuListWidgetItem, StartsWithoutIconAndText)
{
    MenuListWidgetItem item;
    EXPECT_TRUE(shown(item).isNull());
    EXPECT_TRUE(text(item)->text().isEmpty());
    EXPECT_EQ(item.minimumSize(), QSize(116, 28));
    EXPECT_EQ(item.maximumSize(), QSize(126, 28));
}

TEST(MenuListWidgetItem, IconPerKindAndLook)
{
    for (int kind = 0; kind < 12; ++kind) {
        SCOPED_TRACE(kind);
        const QImage enabled = resource(kind, true);
        const QImage disabled = resource(kind, false);
        ASSERT_FALSE(enabled.isNull());
        ASSERT_FALSE(disabled.isNull());
        // If both looks were the same picture, the checks below could not tell whether
        // setItemEnabled() switched anything.
        ASSERT_NE(enabled, disabled);
        MenuListWidgetItem item;
        item.show();
        item.setType(kind);
        EXPECT_EQ(shown(item), enabled);
        item.setItemEnabled(false);
        EXPECT_EQ(shown(item), disabled);
        EXPECT_FALSE(text(item)->isEnabled());
        // Only the label and the picture go grey. The entry widget itself stays enabled in Qt's
        // sense.
        EXPECT_TRUE(item.isEnabled());
        item.setItemEnabled(true);
        EXPECT_EQ(shown(item), enabled);
        EXPECT_TRUE(text(item)->isEnabled());
    }
}

TEST(MenuListWidgetItem, SetTypeShowsTheEnabledIconButKeepsTheTextDisabled)
{
    MenuListWidgetItem item;
    item.setType(3);
    item.setItemEnabled(false);
    // A new kind brings its enabled picture even while the entry is disabled; the label keeps its
    // own state, so the two can differ until setItemEnabled() is called again.
    item.setType(5);
    EXPECT_EQ(shown(item), resource(5, true));
    EXPECT_FALSE(text(item)->isEnabled());
    // An unknown kind keeps the picture shown last.
    item.setType(12);
    EXPECT_EQ(shown(item), resource(5, true));
    // With kind 12 there is no picture to switch to, so the disabled look of kind 5 must not
    // appear either.
    item.setItemEnabled(false);
    EXPECT_EQ(shown(item), resource(5, true));
    item.setType(-1);
    EXPECT_EQ(shown(item), resource(5, true));
}

TEST(MenuListWidgetItem, TextAndToolTip)
{
    MenuListWidgetItem item;
    item.resize(126, 28);
    item.show();
    const QString longText = QStringLiteral("Insert a column to the right of the current one");
    item.setText(longText);
    EXPECT_EQ(text(item)->text(), longText);
    EXPECT_EQ(text(item)->toolTip(), longText);
    // The label stays at 71 pixels or less however long the text is, and the tool tip carries the
    // whole text.
    EXPECT_LE(text(item)->width(), 71);
}

// The grey level of the rendered text: the pixel farthest from the background, which the
// corner shows (the label draws on whatever its window gives it).
int darkest(QLabel *label)
{
    const QImage image = label->grab().toImage();
    const int background = qGray(image.pixel(0, 0));
    int value = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // Distance counts in both directions, so light text on a dark ground is found as well.
            // On a background of 240, black text at 0 wins with 240 over an edge pixel at 100 with
            // 140. A picture of one colour returns the background.
            if (std::abs(grey - background) > std::abs(value - background))
                value = grey;
        }
    }
    return value;
}

TEST(MenuListWidgetItem, GreyTextWhenDisabled)
{
    MenuListWidgetItem item;
    item.setType(3);
    item.setText(QStringLiteral("Move down"));
    item.show();
    EXPECT_LT(darkest(text(item)), 60); // black text
    item.setItemEnabled(false);
    const int grey = darkest(text(item));
    // The band around 150 allows for small differences in rendering, yet excludes both the black
    // of the enabled text and a light background.
    EXPECT_GE(grey, 140);
    EXPECT_LE(grey, 160);
    saveArtefact(item.grab().toImage(), QStringLiteral("menu_item_disabled.png"));
}

} // namespace
