// The page navigator and the table row widgets.

#include "uitestsupport.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/tablerowwidgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The visible row of numbers, "S" for a visible separator, "*" after the current page.
QString labelRow(PageNavigator &nav)
{
    // The row follows the order in which findChildren returns the labels, not their positions on
    // screen.
    QStringList row;
    const QList<QLabel *> labels = nav.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The navigator is not shown in these tests, so isVisible() would be false for its labels.
        // isVisibleTo() asks whether a label would appear if the navigator did.
        if (!label->isVisibleTo(&nav))
            continue;
        const QString name = label->objectName();
        // Separators are known by object name. Number labels have no object name and carry the
        // property "page", so named texts such as countLabel stay out of the row.
        if (name == QLatin1String("leftSeparateLabel") || name == QLatin1String("rightSeparateLabel"))
            row << QStringLiteral("S");
        else if (name.isEmpty() && label->property("page").toString() == QLatin1String("true"))
            row << label->text()
                       + (label->property("currentPage").toString() == QLatin1String("true")
                              ? QStringLiteral("*")
                              : QString());
    }
    return row.join(QLatin1Char(' '));
}

// Only the release is sent, without a press before it, so these tests depend on the labels acting
// on release. The held buttons are NoButton because after a release nothing is down.
void releaseOver(QWidget *target, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(target, QEvent::MouseButtonRelease, QPoint(5, 5), button, Qt::NoButton);
}

// Gives null when the number is not in the visible row, for example "6" on page 1 of 10, where the
// row is 1 2 3 4 S 10.
QLabel *pageLabel(PageNavigator &nav, const QString &number)
{
    for (QLabel *label : nav.findChildren<QLabel *>())
        if (label->objectName().isEmpty() && label->text() == number && label->isVisibleTo(&nav))
            return label;
    return nullptr;
}

TEST(PageNavigator, LabelRowsForPageCountAndCurrentPage)
{
    // The rows hold the first page, the last page and the neighbours of the current one. A
    // separator does not prove that pages are hidden: page 4 of 6 gives 1 S 3 4* 5 S 6, with one
    // between 5 and 6.
    const struct
    {
        int count;
        int current;
        const char *row;
    } cases[] = {
        {10, 1, "1* 2 3 4 S 10"},         {10, 3, "1 2 3* 4 S 10"},
        {10, 4, "1 S 3 4* 5 S 10"},       {10, 5, "1 S 4 5* 6 S 10"},
        {10, 8, "1 S 7 8* 9 S 10"},       {10, 9, "1 S 7 8 9* 10"},
        {10, 10, "1 S 7 8 9 10*"},        {1, 1, "1*"},
        {5, 3, "1 2 3* 4 5"},             {6, 4, "1 S 3 4* 5 S 6"},
        {9, 7, "1 S 6 7* 8 S 9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 pages, page %2").arg(c.count).arg(c.current).toStdString());
        PageNavigator nav;
        // The count comes first because setCurrentPage cuts the page to it.
        nav.setMaxPage(c.count);
        // With false the page changes without sig_current_page_changed; with true the signal goes
        // out.
        nav.setCurrentPage(c.current, false);
        EXPECT_EQ(labelRow(nav), QString::fromLatin1(c.row));
    }
}

TEST(PageNavigator, ClicksClampToThePageCount)
{
    PageNavigator nav;
    auto *edit = child<QLineEdit>(&nav, "le_page");
    nav.setMaxPage(9);
    nav.setCurrentPage(7, false);
    QSignalSpy changed(&nav, &PageNavigator::sig_current_page_changed);

    // Page 7 jumps forward past the end and is cut to 9. The left separator then goes back three
    // pages, from 9 to 6.
    releaseOver(child(&nav, "rightSeparateLabel"));
    // ASSERT, since at(0) on an empty spy would be out of range.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 9);
    EXPECT_EQ(nav.currentPage(), 9);
    EXPECT_EQ(edit->text(), QStringLiteral("9"));

    releaseOver(child(&nav, "leftSeparateLabel"));
    EXPECT_EQ(nav.currentPage(), 6);
    releaseOver(child(&nav, "previousPageLabel"));
    EXPECT_EQ(nav.currentPage(), 5);
    // A right-button release over a number navigates like a left click.
    releaseOver(pageLabel(nav, QStringLiteral("1")), Qt::RightButton);
    EXPECT_EQ(nav.currentPage(), 1);
    // One signal for each release: right separator, left separator, previous arrow and the number
    // 1.
    EXPECT_EQ(changed.count(), 4);
}

TEST(PageNavigator, SinglePageArrowsChangeNothingButTheEditBox)
{
    PageNavigator nav;
    nav.setMaxPage(1);
    auto *edit = child<QLineEdit>(&nav, "le_page");
    // Leaves a stale number in the edit box without moving to that page. The arrows have nowhere
    // to go, but must still put the real page back into the box.
    edit->setText(QStringLiteral("3"));
    QSignalSpy changed(&nav, &PageNavigator::sig_current_page_changed);
    releaseOver(child(&nav, "nextPageLabel"));
    releaseOver(child(&nav, "previousPageLabel"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    EXPECT_EQ(labelRow(nav), QStringLiteral("1*"));
}

TEST(PageNavigator, TypedPageAboveTheCountGoesToTheLastPage)
{
    PageNavigator nav;
    nav.setMaxPage(40);
    QSignalSpy changed(&nav, &PageNavigator::sig_current_page_changed);
    auto *edit = child<QLineEdit>(&nav, "le_page");
    // Key clicks add to the text already there, so the box is emptied first.
    edit->clear();
    // Typed keys pass through any validator or input mask, which setText does not test in the same
    // way. The number is only cut to 40 after Return.
    QTest::keyClicks(edit, QStringLiteral("500"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("40"));
    EXPECT_EQ(nav.currentPage(), 40);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 40);
}

TEST(PageNavigator, PageCountRules)
{
    PageNavigator nav;
    nav.setMaxPage(10);
    nav.setCurrentPage(6, false);
    nav.setMaxPage(10); // unchanged count keeps the page
    EXPECT_EQ(nav.currentPage(), 6);
    // A count that differs from the old one sends the navigator back to page 1, here from page 6.
    nav.setMaxPage(12);
    EXPECT_EQ(nav.currentPage(), 1);
    // A count of zero is raised to one, so there is still a page to stand on.
    nav.setMaxPage(0);
    EXPECT_EQ(nav.maxPage(), 1);

    QSignalSpy changed(&nav, &PageNavigator::sig_current_page_changed);
    // Runs under the spy while page 1 is current. The single signal counted below therefore
    // belongs to setCurrentPage, and this count change adds none.
    nav.setMaxPage(8);
    nav.setCurrentPage(20, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 8);
    // Clamps at the lower end too, from page 8 to 1, and stays silent because of false.
    nav.setCurrentPage(-3, false);
    EXPECT_EQ(nav.currentPage(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(PageNavigator, PageSizeChoiceAndTexts)
{
    PageNavigator nav;
    auto *combo = child<CustomComboBox>(&nav, "comboBoxPageMaxNum");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("50/Page"));
    QSignalSpy size(&nav, &PageNavigator::sigPageMaxNum);
    // The order 2, 1, 0 makes each call a real change of index; a combo box does not report
    // choosing the current index again.
    combo->setCurrentIndex(2);
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(0);
    ASSERT_EQ(size.count(), 3);
    EXPECT_EQ(size.at(0).at(0).toInt(), 100);
    EXPECT_EQ(size.at(1).at(0).toInt(), 50);
    EXPECT_EQ(size.at(2).at(0).toInt(), 20);

    nav.setTotalCount(123);
    EXPECT_EQ(child<QLabel>(&nav, "countLabel")->text(), QStringLiteral("123"));
    EXPECT_EQ(child<QLabel>(&nav, "tiaoLabel")->text(), QStringLiteral("entries"));

    // The translator is shared by the whole process. The widgets made before the switch must
    // change their texts in place.
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(child<QLabel>(&nav, "yeLabel")->text(), QStringLiteral("页"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("20/页"));
    EXPECT_EQ(child(&nav, "previousPageLabel")->toolTip(), QStringLiteral("Previous page"));
    // Puts the language back for later tests. Only EXPECT checks stand in between, so this is
    // reached even when one fails.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("20/Page"));
}

TEST(PageNavigator, SeparatorsShowJumpArrowsUnderTheMouse)
{
    PageNavigator nav;
    auto *left = child<QLabel>(&nav, "leftSeparateLabel");
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the text can be checked on the next line.
    QApplication::sendEvent(left, &enter);
    EXPECT_EQ(left->text(), QStringLiteral("<<"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(left, &leave);
    EXPECT_EQ(left->text(), QStringLiteral(".."));
}

TEST(TableRowWidgets, HeaderCheckBoxNumbersItsRowOutsideTheCloudTable)
{
    QWidget cloud;
    cloud.setObjectName(QStringLiteral("tableWidgetCloudFile"));
    QWidget other;
    // The parent's object name decides the look. The parents are declared before their children,
    // so the children are destroyed first and no parent deletes an object on the stack.
    HeaderCheckBox inCloud(4, &cloud);
    HeaderCheckBox elsewhere(0, &other);
    auto *cloudBox = inCloud.findChild<QCheckBox *>();
    auto *otherBox = elsewhere.findChild<QCheckBox *>();
    EXPECT_TRUE(cloudBox->text().isEmpty());
    // Rows count from 0 but are shown from 1, so row 0 reads "1".
    EXPECT_EQ(otherBox->text(), QStringLiteral("1"));
    auto leftMargin = [](QCheckBox *box) {
        // Looks for the layout that holds the box directly, since the parent may have nested ones.
        // The result -1 means no layout held it and cannot pass for either margin.
        for (QLayout *layout : box->parentWidget()->findChildren<QLayout *>())
            if (layout->indexOf(box) >= 0)
                return layout->contentsMargins().left();
        return -1;
    };
    EXPECT_EQ(leftMargin(cloudBox), 11);
    EXPECT_EQ(leftMargin(otherBox), 50);

    // Receivers read the new state.
    QList<bool> states;
    QObject::connect(&elsewhere, &HeaderCheckBox::signalClicked, [&](int row) {
        EXPECT_EQ(row, 0);
        // Read inside the slot on purpose: a signal sent before the state changed would record
        // false, true instead of true, false.
        states << elsewhere.isChecked();
    });
    elsewhere.show();
    // Clicks near the left edge, on the indicator, because a check box does not react over its
    // whole width.
    QTest::mouseClick(otherBox, Qt::LeftButton, {}, QPoint(5, otherBox->height() / 2));
    QTest::mouseClick(otherBox, Qt::LeftButton, {}, QPoint(5, otherBox->height() / 2));
    EXPECT_EQ(states, (QList<bool>{true, false}));
}

TEST(TableRowWidgets, HandleButtonReportsItsRow)
{
    QWidget table;
    HandleButton handle(7, &table);
    auto *button = child<QPushButton>(&handle, "btnCloudFileHandle");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Delete"));
    QSignalSpy clicked(&handle, &HandleButton::signalClicked);
    // click() emits synchronously, so the spy is filled when it returns. The row comes back as
    // given, 7, without the shift by one used for display.
    button->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 7);
}

} // namespace
