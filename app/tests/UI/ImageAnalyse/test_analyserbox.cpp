// The chart hint box: its two pages of object-kind pictures, the default
// title and button texts, texts after a language change, the title-bar drag,
// and both buttons ending the modal run.

#include "charttestsupport.h"

#include "UI/Common/custommoveable.h"
#include "UI/ImageAnalyse/customanalyserbox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Reads the label itself, so the tests compare the text on display and not a value the box stores.
QString title(const CustomAnalyserBox &box)
{
    return child<QLabel>(&box, "labelCWBTitle")->text();
}

QString confirm(const CustomAnalyserBox &box)
{
    return child<QPushButton>(&box, "btnCWBConfirm")->text();
}

QString message(const CustomAnalyserBox &box)
{
    return child<QLabel>(&box, "labelCWBText")->text();
}

// Checks the 28 x 28 size of each label on the way. The names come in the order of findChildren(),
// so the expected lists depend on the order in which the labels were added to the page.
QStringList pictureLabels(const QWidget *page)
{
    QStringList names;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        EXPECT_EQ(label->size(), QSize(28, 28)) << label->objectName().toStdString();
        names.append(label->objectName());
    }
    return names;
}

TEST(AnalyserBox, TwoPagesOfObjectKinds)
{
    CustomAnalyserBox box;
    box.show();
    EXPECT_EQ(box.size(), QSize(600, 320));
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    auto *pages = child<QStackedWidget>(&box, "stackedWidget");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("histogramWidget"));
    EXPECT_EQ(pages->widget(1)->objectName(), QStringLiteral("diagramWidget"));
    EXPECT_EQ(pictureLabels(pages->widget(0)),
              QStringList({"labelImageSLine", "labelImageDLine", "labelImageRect", "labelImageEllipse",
                           "labelImagePolygon", "labelImageStroke", "labelImageThreePhase"}));
    EXPECT_EQ(pictureLabels(pages->widget(1)), QStringList({"labelImageLine"}));
    // Nobody has chosen a page yet: a new box stands on the second one, the diagram page.
    EXPECT_EQ(pages->currentIndex(), 1);
    box.setCurrentPage(0);
    EXPECT_EQ(pages->currentIndex(), 0);
    box.setCurrentPage(1);
    EXPECT_EQ(pages->currentIndex(), 1);
    // The pictures the box's style names are compiled in.
    for (const char *name : {"edit3_line_n", "edit4_temp_line_n", "edit5_rectangle_n", "edit6_circle_n",
                             "edit7_polygon_n", "edit8_outline_n", "edit9_n"}) {
        // A resource path that does not exist gives a null QImage without any error, so a picture
        // left out of the resources would otherwise go unnoticed.
        const QString path =
            QStringLiteral(":/image/analyse/") + QLatin1String(name) + QStringLiteral(".png");
        EXPECT_FALSE(QImage(path).isNull()) << name;
    }
    // The pages sit between the message and the separator.
    EXPECT_LT(child<QLabel>(&box, "labelCWBText")->geometry().bottom(), pages->geometry().top());
    EXPECT_LT(pages->geometry().bottom(), child<QWidget>(&box, "lineCWBSpacer")->geometry().top());
    EXPECT_EQ(child<QLabel>(&box, "labelCWBText")->height(), 60);
    box.hide();
}

TEST(AnalyserBox, DefaultTextsAndTextIds)
{
    CustomAnalyserBox box;
    EXPECT_EQ(title(box), QStringLiteral("Warning"));
    EXPECT_EQ(confirm(box), QStringLiteral("Confirm"));
    EXPECT_TRUE(message(box).isEmpty());
    // An empty title must not blank the label: the default is still there once the box is shown.
    box.setTitle(QString());
    box.show();
    EXPECT_EQ(title(box), QStringLiteral("Warning"));
    box.hide();

    // The setters take text IDs and translate them at once, so the new texts are checked without
    // another show(). The title goes to the label and to the window title alike.
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setMessage(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    box.setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
    EXPECT_EQ(title(box), QStringLiteral("Tip"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Tip"));
    EXPECT_EQ(message(box), QStringLiteral("The histogram is not available for this analysis object!"));
    EXPECT_EQ(confirm(box), QStringLiteral("Save"));
    // Empty IDs leave the texts.
    box.setMessage(QString());
    box.setConfirmText(QString());
    EXPECT_EQ(message(box), QStringLiteral("The histogram is not available for this analysis object!"));
    EXPECT_EQ(confirm(box), QStringLiteral("Save"));
}

TEST(AnalyserBox, TitleAndButtonFollowTheLanguageOnTheNextShow)
{
    CustomAnalyserBox box;
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setMessage(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    // Never given a title, so it shows that the default title is translated anew too.
    CustomAnalyserBox untitled;
    // The language changes only after the texts were set, so both boxes still hold English ones
    // until show() renews the title and the button.
    HeldLanguage chinese("schinese");
    box.show();
    untitled.show();
    EXPECT_EQ(title(box), QStringLiteral("提示"));
    EXPECT_EQ(confirm(box), QStringLiteral("确认"));
    EXPECT_EQ(title(untitled), QStringLiteral("警告"));
    // The message keeps its translation until it is set again.
    EXPECT_EQ(message(box), QStringLiteral("The histogram is not available for this analysis object!"));
    box.setMessage(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    EXPECT_EQ(message(box), QStringLiteral("该分析对象不支持直方图！"));
    box.hide();
    untitled.hide();
}

TEST(AnalyserBox, BothButtonsEndTheRun)
{
    for (const char *name : {"btnCWBConfirm", "btnCWBClose"}) {
        SCOPED_TRACE(name);
        // A new box for each button, so the second run does not start from the state the first one
        // left.
        CustomAnalyserBox box;
        box.setCurrentPage(0);
        // The click has to come from inside the modal run, because the call returns only after the
        // box has closed.
        const int result = execWhile(box, [&box, name] {
            EXPECT_TRUE(box.isVisible());
            QTest::mouseClick(child<QPushButton>(&box, name), Qt::LeftButton);
        });
        // Both buttons give 0, so a caller cannot tell from the result which one was pressed.
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(box.isHidden());
    }
}

TEST(AnalyserBox, TheTitleBarMovesTheBox)
{
    CustomAnalyserBox box;
    box.move(200, 150);
    box.show();
    auto *titleBar = child<CustomMoveable>(&box, "cwbTitleWidget");
    ASSERT_NE(titleBar, nullptr);
    // Taken after show() and not assumed to be (200, 150), as a window system may place the box
    // elsewhere.
    const QPoint start = box.pos();
    sendMouse(titleBar, QEvent::MouseButtonPress, QPoint(40, 10), Qt::LeftButton, Qt::LeftButton);
    // A move names no button of its own; the held left button appears only in the button state, as
    // in a real drag.
    sendMouse(titleBar, QEvent::MouseMove, QPoint(25, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(titleBar, QEvent::MouseButtonRelease, QPoint(25, 30), Qt::LeftButton, Qt::NoButton);
    // The box follows the pointer's way from the press: 25 - 40 = -15 across and 30 - 10 = 20
    // down.
    EXPECT_EQ(box.pos(), start + QPoint(-15, 20));
    box.hide();
}

TEST(AnalyserBox, RendersThePicturesOfTheKinds)
{
    // Set before the box is built, since the label pictures come from the style and not from the
    // labels themselves.
    HeldAppStyle style;
    CustomAnalyserBox box;
    box.setCurrentPage(0);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setMessage(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    box.show();
    const QImage picture = box.grab().toImage();
    // The saved image lets a person look at the result; a failed save fails the test.
    EXPECT_TRUE(picture.save(artefactPath("analyserbox_histogram.png")));
    // Each picture label shows something other than the box's background.
    for (QLabel *label : child<QWidget>(&box, "histogramWidget")->findChildren<QLabel *>()) {
        const QImage drawn = label->grab().toImage();
        // One pixel that differs from the dark background (38, 38, 38) is enough, and both loops
        // stop at it. An empty label would keep this false and be reported by its name.
        bool painted = false;
        for (int y = 0; y < drawn.height() && !painted; ++y) {
            for (int x = 0; x < drawn.width() && !painted; ++x)
                painted = !sameColour(drawn.pixel(x, y), QColor(38, 38, 38), 10);
        }
        EXPECT_TRUE(painted) << label->objectName().toStdString();
    }
    box.hide();
}

} // namespace
