// Tool tips of picture-only buttons: they follow the button's state and the language.

#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/uiresources.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

struct LanguageGuard
{
    // The language is shared by all tests in the program, so it is put back even when a test ends
    // early.
    ~LanguageGuard() { Translator::instance()->changeLanguage(QStringLiteral("english")); }
};

TEST(ButtonTip, FoldTipFollowsTheStateAndTheLanguage)
{
    LanguageGuard guard;
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    QPushButton fold;
    fold.setCheckable(true);
    fold.resize(25, 24);
    setFoldTip(&fold);
    fold.show();
    // The tip names what a click will do: an unchecked button offers to collapse, a checked one to
    // expand.
    EXPECT_EQ(fold.toolTip(), QStringLiteral("Collapse"));
    QTest::mouseClick(&fold, Qt::LeftButton);
    EXPECT_EQ(fold.toolTip(), QStringLiteral("Expand"));
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    // The language change alone must refresh the tip, with the checked state kept and no click in
    // between.
    EXPECT_EQ(fold.toolTip(), QStringLiteral("Ausklappen"));
    QTest::mouseClick(&fold, Qt::LeftButton);
    EXPECT_EQ(fold.toolTip(), QStringLiteral("Einklappen"));
}

TEST(ButtonTip, ALaterTipReplacesTheEarlierOne)
{
    LanguageGuard guard;
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    QPushButton button;
    setHideTip(&button);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Hide"));
    // Not checkable: the checked text never shows.
    button.setChecked(true);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Hide"));
    setCloseTip(&button);
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // The language change makes the tip be built again. It must come from the close tip, so the
    // earlier hide tip may not answer as well.
    EXPECT_EQ(button.toolTip(), QStringLiteral("关闭"));
}

} // namespace
