// The level filter: the order of the selected levels, the three states of
// the box for all levels, double clicks and the hover mark of its rows.

#include "taskaccounttestsupport.h"

#include "Common/Core/translator.h"
#include "UI/TaskAccount/selectlevelwidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// The index is the level code that getSelectedLevels() returns, 0 to 4, so the order here must not
// change.
const char *const Boxes[] = {"checkBoxUnknow", "checkBoxNormal", "checkBoxGeneral", "checkBoxSerious", "checkBoxUrgent"};
// The row for all levels comes first, so the row of a level sits at its code plus one: level 3 is
// "widgetSerious" at index 4.
const char *const Rows[] = {"widgetAll", "widgetUnknow", "widgetNormal", "widgetGeneral", "widgetSerious", "widgetUrgent"};
// Compared with the style sheet character by character, so a changed space in the widget's text
// already fails the hover test.
const QString Hovered = QStringLiteral("QWidget {background: rgba(0,118,255,1); }");
const QString Plain = QStringLiteral("QWidget {background: rgba(221,221,221,1); }");

struct Panel
{
    SelectLevelWidget widget;

    Panel() { widget.show(); }
    QCheckBox *all() const { return child<QCheckBox>(&widget, "checkBoxAll"); }
    QCheckBox *box(int level) const { return child<QCheckBox>(&widget, Boxes[level]); }
    // A real click, not setChecked(), so that the box goes through its states as it does for a
    // user.
    void click(QCheckBox *box) const { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center()); }
    QList<int> levels() const { return widget.getSelectedLevels(); }
};

TEST(SelectLevelWidget, StartsWithAllLevelsAndTexts)
{
    Panel p;
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);
    for (int level = 0; level < 5; ++level)
        EXPECT_TRUE(p.box(level)->isChecked());
    const QStringList texts = {"All", "Unknown", "Normal", "General flaw", "Serious flaw", "Emergency flaw"};
    const char *labels[] = {"labelLevelAll", "labelLevelUnknow", "labelLevelNormal", "labelLevelGeneral",
                            "labelLevelSerious", "labelLevelUrgent"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(child<QLabel>(&p.widget, labels[i])->text(), texts.at(i));
        EXPECT_EQ(child<QLabel>(&p.widget, labels[i])->toolTip(), texts.at(i));
    }
    EXPECT_EQ(p.widget.size(), QSize(138, 230));
}

TEST(SelectLevelWidget, TextsFollowTheLanguage)
{
    Panel p;
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    const QString all = child<QLabel>(&p.widget, "labelLevelAll")->text();
    const QString urgent = child<QLabel>(&p.widget, "labelLevelUrgent")->toolTip();
    // Back to English before the checks, as the translator is shared with the other tests.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(all, QStringLiteral("全部"));
    EXPECT_EQ(urgent, QStringLiteral("危急缺陷"));
    EXPECT_EQ(child<QLabel>(&p.widget, "labelLevelAll")->text(), QStringLiteral("All"));
}

TEST(SelectLevelWidget, LevelsKeepTheOrderOfSelection)
{
    Panel p;
    p.click(p.box(2));
    // Unchecking takes the level out and leaves the others in their order.
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 3, 4}));
    EXPECT_EQ(p.all()->checkState(), Qt::PartiallyChecked);
    p.click(p.box(2));
    // Checked again, level 2 goes to the end and not back to its old place: the list tells the
    // order of selection, not the order of the codes.
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 3, 4, 2}));
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);
}

TEST(SelectLevelWidget, TheAllBoxFollowsTheLevels)
{
    Panel p;
    // All five start checked, so each click takes one level away, and the mixed order shows that
    // the result does not depend on it.
    for (int level : {4, 0, 2, 1, 3})
        p.click(p.box(level));
    EXPECT_TRUE(p.levels().isEmpty());
    EXPECT_EQ(p.all()->checkState(), Qt::Unchecked);
    // With no level selected the box must have two states only. With three, the next click on it
    // would stop at partially checked instead of selecting everything.
    EXPECT_FALSE(p.all()->isTristate());

    p.click(p.box(3));
    EXPECT_EQ(p.levels(), QList<int>({3}));
    EXPECT_EQ(p.all()->checkState(), Qt::PartiallyChecked);

    // Partially checked -> checked: every level, in code order.
    p.click(p.all());
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 3, 4}));
    for (int level = 0; level < 5; ++level)
        EXPECT_TRUE(p.box(level)->isChecked()) << level;

    // Checked -> unchecked: no level, and the box is two-state again.
    p.click(p.all());
    EXPECT_EQ(p.all()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(p.levels().isEmpty());
    EXPECT_FALSE(p.all()->isTristate());
    for (int level = 0; level < 5; ++level)
        EXPECT_FALSE(p.box(level)->isChecked()) << level;

    // A two-state box never stops at partially checked.
    p.click(p.all());
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 3, 4}));

    p.click(p.box(0));
    p.widget.selectAllLevels();
    // The list is built anew in code order. Had level 0 just been added again, the result would be
    // 1, 2, 3, 4, 0.
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);
    // Three states are on again, so that the box can show partially checked as soon as one level
    // is taken away.
    EXPECT_TRUE(p.all()->isTristate());
    EXPECT_TRUE(p.box(0)->isChecked());
}

TEST(SelectLevelWidget, DoubleClickOnARowTogglesItsBox)
{
    Panel p;
    QLabel *serious = child<QLabel>(&p.widget, "labelLevelSerious");
    // The double click goes to the label, not the box, and counts as one toggle: two would leave
    // the box as it was.
    doubleClick(serious, serious->rect().center());
    EXPECT_FALSE(p.box(3)->isChecked());
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 4}));
    EXPECT_EQ(p.all()->checkState(), Qt::PartiallyChecked);
    doubleClick(serious, serious->rect().center());
    EXPECT_TRUE(p.box(3)->isChecked());
    EXPECT_EQ(p.levels(), QList<int>({0, 1, 2, 4, 3}));
    EXPECT_EQ(p.all()->checkState(), Qt::Checked);

    QLabel *all = child<QLabel>(&p.widget, "labelLevelAll");
    doubleClick(all, all->rect().center());
    EXPECT_EQ(p.all()->checkState(), Qt::Unchecked);
    // The row for all levels acts like a click on its box: from checked it goes to unchecked and
    // empties the list.
    EXPECT_TRUE(p.levels().isEmpty());
}

TEST(SelectLevelWidget, HoverMarksTheRowUnderTheCursor)
{
    Panel p;
    for (int hovered = 0; hovered < 6; ++hovered) {
        QWidget *row = child<QWidget>(&p.widget, Rows[hovered]);
        QLabel *text = row->findChildren<QLabel *>().last();
        // The move is sent to a label inside the row, so the hover has to be noticed over the
        // row's children too, and without a pressed button.
        sendMouse(text, QEvent::MouseMove, text->rect().center(), Qt::NoButton, Qt::MouseButtons());
        // All six rows are checked after every move, because the row marked before has to go back
        // to the plain look.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(child<QWidget>(&p.widget, Rows[i])->styleSheet(), i == hovered ? Hovered : Plain)
                << hovered << " " << i;
    }
    saveArtefact(p.widget.grab().toImage(), QStringLiteral("level_filter.png"));
    // Leaving the panel changes nothing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&p.widget, &leave);
    // The loop ended on row 5, and that row keeps its mark after the cursor has left the panel.
    EXPECT_EQ(child<QWidget>(&p.widget, Rows[5])->styleSheet(), Hovered);
}

} // namespace
