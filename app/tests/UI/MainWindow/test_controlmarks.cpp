// The marks of unchecked radio buttons and check boxes under the program's style sheet, read
// from the rendered window: the login dialog, the camera connection dialog and the attribute
// panel's measurement parameters. Each mark stands out from what it is drawn on by at least
// 4.5:1, as text must; checking a control does not move its text.

#include "uitestsupport.h"

#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/MainWindow/logindialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QMap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rectangle of the button's mark, in the button's coordinates.
QRect markRect(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                           &option, button);
}

// The strongest contrast between a pixel of the unchecked mark and the colour most of the
// button's rendering outside its mark and text has (what the mark is drawn on).
double markContrast(QAbstractButton *button)
{
    button->setChecked(false);
    const QImage shot = button->window()->grab().toImage();
    const QRect mark = markRect(button).translated(button->mapTo(button->window(), QPoint(0, 0)));
    QMap<QRgb, int> around;
    const QRect outer = mark.adjusted(-3, -3, 3, 3);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!mark.contains(x, y) && shot.rect().contains(x, y))
                ++around[shot.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            if (shot.rect().contains(x, y))
                best = std::max(best, contrast(shot.pixel(x, y), background));
    return best;
}

void expectReadableMarks(QWidget *window, const std::vector<const char *> &names)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const char *name : names) {
        SCOPED_TRACE(name);
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        if (!button->isVisibleTo(window))
            button->show();
        const bool enabled = button->isEnabled();
        button->setEnabled(true);
        EXPECT_GE(markContrast(button), 4.5);
        // The mark keeps its size when checked: the caption stays where it was.
        const QRect unchecked = markRect(button);
        button->setChecked(true);
        EXPECT_EQ(markRect(button), unchecked);
        button->setChecked(false);
        button->setEnabled(enabled);
    }
}

TEST(ControlMarks, UncheckedMarksStandOutFromTheirBackground)
{
    {
        LoginDialog dialog;
        expectReadableMarks(&dialog, {"lp_CheckBoxRememberPassword", "lp_CheckBoxAutoLogin"});
    }
    {
        SelectConnectType dialog;
        expectReadableMarks(&dialog, {"btnSCTTypeUSB", "btnSCTTypeAP", "btnSCTTypeLAN"});
    }
    {
        InfraredParamBar bar;
        bar.resize(244, 260);
        expectReadableMarks(&bar, {"radio_norm", "radio_custom"});
    }
}

} // namespace
