// Editing on the page canvas with mouse and keys through the window: selecting,
// the border band and handles, moving and resizing with the page's checks,
// inserting with the placeholder, drawing and dragging arrows, the header and
// footer lines, deleting and the text written back without a focus change.

#include "pagetestsupport.h"
#include "uitestsupport.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "UI/ReportEdit/elementplaceholderwidget.h"
#include "UI/ReportEdit/reportelementarrowwidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportelementtextwidget.h"
#include "UI/ReportEdit/reportheaderfooterwidget.h"

#include <QLineEdit>
#include <QApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// A page at scale 1.0 with one text element selected by a press on its frame.
struct SelectedText : PageFixture
{
    // Leaves the element selected with no button down. A press on an unselected widget never arms
    // a drag, so tests that move or resize start from here and their next press in the band takes
    // hold. The point (1, 1) inside the widget's corner lies on the frame; the rectangle is in
    // points, the press in page pixels.
    explicit SelectedText(const QRectF &rect = QRectF(150, 150, 150, 120))
    {
        addElement(ReportText, rect);
        reshow();
        w = widget->elementWidgets().first();
        press(w->geometry().topLeft() + QPoint(1, 1));
        release(w->geometry().topLeft() + QPoint(1, 1));
    }
    // Points to a widget taken from the page's own list, so it is not deleted here and must not be
    // used once its element is deleted.
    ReportElementBaseWidget *w = nullptr;
};

TEST(ReportPageEditing, FirstPressSelectsSecondArmsOnlyInTheBand)
{
    PageFixture f;
    f.addElement(ReportText, QRectF(150, 150, 150, 120));
    f.reshow();
    ReportElementBaseWidget *w = f.widget->elementWidgets().first();
    QSignalSpy current(f.widget.get(), &ReportPageWidget::sigCurrentElementWidgetChanged);
    const QPoint origin = w->geometry().topLeft();
    f.press(origin + QPoint(2, 2));
    EXPECT_TRUE(w->isSelected());
    EXPECT_FALSE(w->isPressed()) << "a press on an unselected widget never arms a drag";
    EXPECT_EQ(current.size(), 1);
    // The page's state is 0 when idle, 1 while an element is being inserted and 2 after one was
    // selected or placed.
    EXPECT_EQ(f.widget->state(), 2);
    f.release(origin + QPoint(2, 2));

    // From each edge: 7 px arms, 8 px does not.
    const struct
    {
        // The band is 8 px wide on each side: columns 0 to 7 on the left, and on the right width -
        // 8 to width - 1. The other coordinate stays at 40, so that no second edge can arm the
        // drag.
        QPoint at;
        bool arms;
    } cases[] = {{{7, 40}, true}, {{8, 40}, false}, {{40, 7}, true}, {{40, 8}, false},
                 {{w->width() - 8, 40}, true}, {{w->width() - 9, 40}, false},
                 {{40, w->height() - 8}, true}, {{40, w->height() - 9}, false}};
    for (const auto &c : cases) {
        // The pointer hovers over the point before the press, as a real mouse would.
        f.move(origin + c.at);
        f.press(origin + c.at);
        EXPECT_EQ(w->isPressed(), c.arms) << c.at.x() << "," << c.at.y();
        f.release(origin + c.at);
    }

    // A press on empty paper deselects.
    f.press(QPoint(700, 1000));
    f.release(QPoint(700, 1000));
    EXPECT_FALSE(w->isSelected());
    // The point is far from the element, which ends at about 400 px across and 360 px down, so the
    // press reaches the page itself.
    EXPECT_EQ(f.widget->currentElementWidget(), nullptr);
    EXPECT_EQ(f.widget->state(), 0);
}

TEST(ReportPageEditing, HoverFindsHandlesAndCursors)
{
    SelectedText f;
    const QPoint o = f.w->geometry().topLeft();
    const int w = f.w->width(), h = f.w->height();
    // Drag mode 1 resizes and mode 0 moves. The handles are numbered clockwise from the top left
    // corner: even numbers are corners, odd ones the middles of the sides, and 7 is the left side.
    // The last row lies in the band between two handles, where the widget can only be moved.
    const struct
    {
        QPoint at;
        int mode, handle;
        Qt::CursorShape cursor;
    } cases[] = {
        {{2, 2}, 1, 0, Qt::SizeFDiagCursor},           {{w / 2, 3}, 1, 1, Qt::SizeVerCursor},
        {{w - 3, 3}, 1, 2, Qt::SizeBDiagCursor},       {{w - 3, h / 2}, 1, 3, Qt::SizeHorCursor},
        {{w - 2, h - 2}, 1, 4, Qt::SizeFDiagCursor},   {{w / 2 + 3, h - 1}, 1, 5, Qt::SizeVerCursor},
        {{1, h - 4}, 1, 6, Qt::SizeBDiagCursor},       {{4, h / 2 - 3}, 1, 7, Qt::SizeHorCursor},
        {{30, 2}, 0, 7, Qt::SizeAllCursor},
    };
    for (const auto &c : cases) {
        f.move(o + c.at);
        EXPECT_EQ(f.w->dragMode(), c.mode) << c.at.x() << "," << c.at.y();
        // The handle index has a meaning only when resizing, so the 7 in the last row is not
        // compared.
        if (c.mode == 1) {
            EXPECT_EQ(f.w->handleIndex(), c.handle) << c.at.x() << "," << c.at.y();
        }
        EXPECT_EQ(f.w->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
}

TEST(ReportPageEditing, MovingAndResizingGoThroughThePageChecks)
{
    SelectedText f;
    QSignalSpy changed(f.widget.get(), &ReportPageWidget::sigPageContentsChanged);
    const QRect start = f.w->geometry();
    // Move by the top band: 30 px right, 12 down.
    f.drag(start.topLeft() + QPoint(30, 2), start.topLeft() + QPoint(60, 14));
    // The grip at (30, 2) lies in the band but off the handles, so this is a move, by the
    // difference of the two pointer positions: 60 - 30 across and 14 - 2 down.
    EXPECT_EQ(f.w->geometry(), start.translated(30, 12));
    // This is 4/3 as a float, the pixels per point at scale 1.0. The exact double would miss the
    // tolerance of 1e-9 used below.
    const double d = 1.3333333730697632;
    // The widget is 3 px larger than its element on each side, so the element's left edge is the
    // widget's x plus 3.
    EXPECT_NEAR(f.w->reportElement()->geometry().x(), (start.x() + 30 + 3) / d, 1e-9);
    EXPECT_EQ(changed.size(), 1) << "the release reports the change";

    // Right handle: wider is accepted, under 100 points refused.
    QRect r = f.w->geometry();
    f.drag(QPoint(r.right() - 2, r.center().y()), QPoint(r.right() + 38, r.center().y()));
    // The pointer's column becomes the width: right edge + 38 gives 37 px more.
    EXPECT_EQ(f.w->geometry().width(), r.width() + 37);
    r = f.w->geometry();
    // 132 px of element area are 99.0 points: refused; 136 px (102.0 points) accepted.
    f.drag(QPoint(r.right() - 2, r.center().y()), QPoint(r.left() + 132 + 6, r.center().y()));
    // A refused resize leaves the old size; it is not cut to the smallest one allowed.
    EXPECT_EQ(f.w->geometry(), r) << "narrower than 100 points is refused";
    f.drag(QPoint(r.right() - 2, r.center().y()), QPoint(r.left() + 136 + 6, r.center().y()));
    // The 136 px of element area plus 3 px of frame on each side.
    EXPECT_EQ(f.w->geometry().width(), 142);
    // The looser tolerance is needed here: the factor is a float slightly above 4/3, so 136 px
    // come out as 101.999997 points and not exactly 102.
    EXPECT_NEAR(f.w->reportElement()->geometry().width(), 102.0, 1e-4);

    // A move out of the content area is refused as a whole.
    r = f.w->geometry();
    f.drag(r.topLeft() + QPoint(30, 2), QPoint(5, r.top() + 2));
    // Held 30 px from its left edge and dragged to x = 5, the widget would start at -25, off the
    // paper.
    EXPECT_EQ(f.w->geometry(), r);
}

TEST(ReportPageEditing, PlacedElementRefusesResizeButMoves)
{
    PageFixture f;
    f.widget->startAddReportElement(ReportText);
    f.move(QPoint(300, 300));
    f.press(QPoint(300, 300));
    f.release(QPoint(300, 300));
    // Placing an element also makes it the current one, so no further press is needed to select it
    // before the drags below.
    ASSERT_NE(f.widget->currentElementWidget(), nullptr);
    ReportElementBaseWidget *w = f.widget->currentElementWidget();
    // 133 px of placeholder are 99.75 points and come back as 133 px wide; the position
    // goes through the same truncation and may come back a pixel short.
    const double d = 1.3333333730697632;
    EXPECT_EQ(w->geometry(), reportElementToWidgetRect(w->reportElement()->geometry(), d));
    // The 133 px of the placeholder plus the frame of 3 px on each side.
    EXPECT_EQ(w->geometry().size(), QSize(139, 139));
    const QRect r = w->geometry();
    // Bottom-right handle, one pixel further each way: still 99.75 points wide and high
    // before the move, and the corner test needs 100 in both directions.
    f.drag(r.bottomRight() - QPoint(1, 1), r.bottomRight() + QPoint(0, 0));
    // The placed element is already a little under the 100 points that a resize must reach, so
    // growing it by one pixel is refused as well.
    EXPECT_EQ(w->geometry(), r);
    f.drag(QPoint(r.center().x(), r.bottom() - 1), QPoint(r.center().x(), r.bottom()));
    EXPECT_EQ(w->geometry(), r) << "the bottom handle keeps the refused height";
    f.drag(QPoint(r.left() + 30, r.top() + 2), QPoint(r.left() + 50, r.top() + 2));
    // The grip is between the handles, so the size limit does not apply although the element is
    // only 99.75 points wide.
    EXPECT_EQ(w->geometry(), r.translated(20, 0)) << "moving is not size-tested";
}

TEST(ReportPageEditing, MovingIntoAnObstacleSlidesAlongIt)
{
    PageFixture f;
    f.addElement(ReportText, QRectF(100, 100, 120, 120));
    f.addElement(ReportText, QRectF(100, 300, 120, 120));
    f.reshow();
    ReportElementBaseWidget *lower = f.widget->elementWidgets().last();
    // Makes sure that last() is the lower element; the rest of the case depends on it.
    ASSERT_EQ(lower->reportElement()->geometry().y(), 300);
    const QPoint grip = lower->geometry().topLeft() + QPoint(40, 2);
    // The first press only selects the widget. Without it, the press of the drag below would not
    // arm.
    f.press(grip);
    f.release(grip);
    const QRect r = lower->geometry();
    // Up and right: up would overlap the upper element, right is free.
    f.drag(grip, grip + QPoint(50, -200));
    // 200 px up are 150 points, which would put the element at y = 150, inside the upper one that
    // ends at 220. The vertical part is dropped completely and not shortened until the two touch,
    // while the 50 px to the right are kept.
    EXPECT_EQ(lower->geometry(), r.translated(50, 0));
}

TEST(ReportPageEditing, PlaceholderConflictsAndCancelling)
{
    PageFixture f;
    f.addElement(ReportText, QRectF(200, 200, 150, 150));
    f.reshow();
    QSignalSpy added(f.widget.get(), &ReportPageWidget::sigAddReportElement);
    QSignalSpy stopped(f.widget.get(), &ReportPageWidget::sigStopAddReportElement);
    f.widget->startAddReportElement(ReportTable);
    ElementPlaceHolderWidget *ph = f.widget->placeholder();
    const QRect content = f.widget->contentRect();

    // Touching the content area's left edge from outside by 10 px.
    f.move(QPoint(content.left() - 10 + 133 / 2, 700));
    // The placeholder is 133 px wide and centred on the pointer: 133 / 2 is 66, so its left edge
    // is the pointer's x minus 66.
    ASSERT_EQ(ph->geometry().left(), content.left() - 10);
    EXPECT_TRUE(f.widget->isPlaceholderBlocked());
    ASSERT_EQ(ph->conflictRects().size(), 1);
    // Conflict rectangles are in the placeholder's own coordinates: the 10 columns outside the
    // content area, over the full height.
    EXPECT_EQ(ph->conflictRects().first(), QRect(0, 0, 10, 133));
    f.press(ph->geometry().center());
    EXPECT_EQ(f.page->elements().size(), 1) << "a blocked press places nothing";
    // The blocked press does not end the insertion, so the user can go on to a free spot.
    EXPECT_EQ(f.widget->state(), 1);
    f.release(ph->geometry().center());

    // The right edge 20 px outside: a 20 px strip at the placeholder's right.
    f.move(QPoint(content.right() + 20 - 132 + 133 / 2, 700));
    // The left edge is placed 132 px before the wanted right edge, because right() is left + 133 -
    // 1.
    ASSERT_EQ(ph->geometry().right(), content.right() + 20);
    ASSERT_EQ(ph->conflictRects().size(), 1);
    // The last 20 of 133 columns begin at 113.
    EXPECT_EQ(ph->conflictRects().first(), QRect(113, 0, 20, 133));
    const QImage painted = ph->grab().toImage();
    // Column 120 lies inside the strip from 113 to 132, so this pixel shows the colour of a
    // conflict.
    EXPECT_EQ(QColor(painted.pixel(120, 60)), QColor(255, 155, 155));

    // Over the element: the overlap, grown by 3 points, is marked.
    f.move(QPoint(300 * 1.3333334, 300 * 1.3333334));
    // The pointer at 300 points falls inside the element, which covers 200 to 350 points both
    // ways.
    EXPECT_TRUE(f.widget->isPlaceholderBlocked());
    EXPECT_FALSE(ph->conflictRects().isEmpty());

    // A free spot places a table; a middle press does nothing; a right press cancels.
    f.widget->startAddReportElement(ReportTable);
    f.move(QPoint(300, 800));
    EXPECT_FALSE(f.widget->isPlaceholderBlocked());
    f.press(QPoint(300, 800), Qt::MiddleButton);
    EXPECT_EQ(f.widget->state(), 1);
    f.release(QPoint(300, 800), Qt::MiddleButton);
    f.press(QPoint(300, 800));
    f.release(QPoint(300, 800));
    // One in total: neither the blocked press nor the middle press has added anything.
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(f.page->elements().size(), 2);
    EXPECT_EQ(f.widget->state(), 2);
    f.widget->startAddReportElement(ReportText);
    f.move(QPoint(500, 900));
    f.press(QPoint(500, 900), Qt::RightButton);
    f.release(QPoint(500, 900), Qt::RightButton);
    // Only the right press counts. Starting the table a second time while its insertion was still
    // open did not report a stop.
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(f.widget->state(), 0);
    EXPECT_TRUE(ph->isHidden());
}

TEST(ReportPageEditing, DrawingArrowsKeepsTheLimits)
{
    const struct
    {
        QPoint offset;
        bool kept;
    } cases[] = {{{14, 14}, false}, {{15, 0}, true}, {{0, 15}, true}, {{-14, 10}, false}};
    // Each case has a new page, so the signal counts and the state start from zero.
    for (const auto &c : cases) {
        PageFixture f;
        QSignalSpy stopped(f.widget.get(), &ReportPageWidget::sigStopAddReportElement);
        QSignalSpy added(f.widget.get(), &ReportPageWidget::sigAddReportElement);
        f.widget->startAddReportElement(ReportArrow);
        const QPoint from(300, 400);
        f.drag(from, from + c.offset);
        // An arrow is kept when it spans at least 15 px across or down. The length does not
        // decide: (14, 14) is almost 20 px long and still refused, while (15, 0) is kept.
        EXPECT_EQ(added.size(), c.kept ? 1 : 0) << c.offset.x() << "," << c.offset.y();
        // A drag that is too short ends the insertion with the stop signal, so exactly one of the
        // two signals comes for each drag.
        EXPECT_EQ(stopped.size(), c.kept ? 0 : 1);
        EXPECT_EQ(f.page->arrowElements().size(), c.kept ? 1 : 0);
        EXPECT_EQ(f.widget->state(), c.kept ? 2 : 0);
        if (c.kept) {
            const ReportElementArrow *arrow = f.page->arrowElements().first();
            EXPECT_NEAR(arrow->endPos().x(), (from + c.offset).x() / 1.3333333730697632, 1e-9);
        }
    }
}

TEST(ReportPageEditing, TheEleventhArrowIsRefused)
{
    PageFixture f;
    for (int i = 0; i < 10; ++i) {
        // The arrows are made directly on the page, so the limit counts what the page holds and
        // not what was drawn with the mouse.
        auto *arrow = static_cast<ReportElementArrow *>(f.page->createReportElement(ReportArrow));
        arrow->setPositions(QPointF(100, 100 + 40 * i), QPointF(200, 100 + 40 * i));
    }
    f.reshow();
    QSignalSpy stopped(f.widget.get(), &ReportPageWidget::sigStopAddReportElement);
    f.widget->startAddReportElement(ReportArrow);
    // The refusal comes at the start call already, before any mouse press.
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(f.widget->state(), 0);
    f.drag(QPoint(300, 900), QPoint(400, 900));
    // With the insertion refused, this drag over empty paper is an ordinary one and draws nothing.
    EXPECT_EQ(f.page->arrowElements().size(), 10);
}

TEST(ReportPageEditing, ArrowInsertOverAnElementStartsOnThePage)
{
    PageFixture f;
    f.addElement(ReportText, QRectF(150, 150, 200, 200));
    f.reshow();
    f.widget->startAddReportElement(ReportArrow);
    const QPoint inside = f.widget->elementWidgets().first()->geometry().center();
    // The drag starts on top of the text element. While an arrow is being inserted the press must
    // reach the page, or the element would be selected and no arrow drawn.
    f.drag(inside, inside + QPoint(60, 40));
    ASSERT_EQ(f.page->arrowElements().size(), 1);
    // The element must be usable again once the arrow is drawn.
    EXPECT_TRUE(f.widget->elementWidgets().first()->isEnabled());
    EXPECT_FALSE(f.widget->elementWidgets().first()->isSelected());
}

TEST(ReportPageEditing, DraggingArrowEndsAndWholeArrows)
{
    PageFixture f;
    auto *arrow = static_cast<ReportElementArrow *>(f.page->createReportElement(ReportArrow));
    arrow->setPositions(QPointF(150, 300), QPointF(300, 300)); // (200, 400) to (400, 400) px
    f.addElement(ReportText, QRectF(150, 500, 150, 150));
    f.reshow();
    // Arrows have their own widget list, separate from that of the other elements.
    auto *w = f.widget->arrowWidgets().first();
    ASSERT_EQ(w->startPos(), QPoint(200, 400));

    // Off the outline but inside the box: nothing selected.
    f.press(QPoint(300, 392));
    f.release(QPoint(300, 392));
    // The point is 8 px above the shaft at y = 400, so being inside the widget's box is not
    // enough.
    EXPECT_FALSE(w->isArrowSelected());
    // On the shaft: the first press only selects.
    f.press(QPoint(300, 400));
    EXPECT_TRUE(w->isArrowSelected());
    f.move(QPoint(320, 400));
    f.release(QPoint(320, 400));
    // The move of 20 px after the selecting press must not shift the arrow.
    EXPECT_EQ(w->startPos(), QPoint(200, 400));

    // The end dragged to 13 px from the start both ways is refused, 14 px one way accepted.
    const struct
    {
        QPoint to;
        QPoint end;
    } cases[] = {{{213, 413}, {400, 400}}, {{214, 400}, {214, 400}}};
    // Follows the arrow's real end from case to case, because the next press must hit the end
    // where the last drag left it.
    QPoint end(400, 400);
    for (const auto &c : cases) {
        f.move(end);
        f.press(end);
        f.move(c.to);
        f.release(c.to);
        // The start stays at (200, 400). At (213, 413) both distances are 13 px, so the end
        // returns to (400, 400); at (214, 400) one of them is 14 px and the end stays. This is one
        // pixel less than a newly drawn arrow needs.
        EXPECT_EQ(w->endPos(), c.end) << c.to.x();
        end = w->endPos();
    }
    EXPECT_NEAR(arrow->endPos().x(), 214 / 1.3333333730697632, 1e-9) << "the element follows on release";

    // The whole arrow moved by its shaft.
    f.move(QPoint(205, 400));
    f.move(QPoint(207, 400));
    // The arrow now runs from x = 200 to 214, so 207 is the middle of its shaft, as far as
    // possible from both ends.
    f.press(QPoint(207, 400));
    f.move(QPoint(207, 450));
    f.release(QPoint(207, 450));
    // The start has moved the same 50 px down, which shows that the shaft was gripped and not the
    // end.
    EXPECT_EQ(w->startPos(), QPoint(200, 450));
    EXPECT_NEAR(arrow->startPos().y(), 450 / 1.3333333730697632, 1e-9);
}

TEST(ReportPageEditing, HeaderAndFooterLines)
{
    PageFixture f;
    QSignalSpy header(f.widget.get(), &ReportPageWidget::sigPageHeaderTextChanged);
    QSignalSpy footer(f.widget->footerWidget(), &ReportFooterWidget::sigTextChanged);
    QLineEdit *line = child<QLineEdit>(f.widget->headerWidget(), "lineEditPageHeader");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->placeholderText(), Translator::getText("REPORT_PAGE_HEADER_ADD"));
    EXPECT_FALSE(line->placeholderText().isEmpty());
    f.widget->headerWidget()->setText(QString(40, QLatin1Char('h')));
    // Text set by the program is cut at 36 characters, and it does not send the change signal.
    EXPECT_EQ(f.widget->headerWidget()->text().size(), 36);
    EXPECT_EQ(header.size(), 0);

    QLineEdit *foot = child<QLineEdit>(f.widget->footerWidget(), "lineEditPageFooter");
    foot->setFocus();
    QTest::keyClicks(foot, QStringLiteral("Site 7"));
    QTest::keyClick(foot, Qt::Key_Return);
    // One signal for the whole entry, sent on Return and not for each key.
    ASSERT_EQ(footer.size(), 1);
    EXPECT_EQ(footer.first().first().toString(), QStringLiteral("Site 7"));
    EXPECT_EQ(f.document->pageFooter()->text(), QStringLiteral("Site 7"));
    // Setting the text this way changes neither the document nor the signal count, so the refresh
    // below can show that the line is read back from the document.
    f.widget->footerWidget()->setText(QStringLiteral("other"));
    EXPECT_EQ(footer.size(), 1);
    f.widget->onRefreshPageContents();
    EXPECT_EQ(f.widget->footerWidget()->text(), QStringLiteral("Site 7"));
}

TEST(ReportPageEditing, TextReachesItsElementWithoutAFocusChange)
{
    SelectedText f;
    auto *text = qobject_cast<ReportElementTextWidget *>(f.w);
    ASSERT_NE(text, nullptr);
    // The fixture's press and release take coordinates of the page widget, so the centre of the
    // editor has to be mapped to it.
    const QPoint inside = text->textEdit()->mapTo(f.widget.get(), text->textEdit()->rect().center());
    f.press(inside);
    f.release(inside);
    text->textEdit()->setFocus();
    QTest::keyClicks(text->textEdit(), QStringLiteral("Hot joint"));
    auto *element = static_cast<ReportElementText *>(f.w->reportElement());
    EXPECT_EQ(element->text(), QString()) << "written on focus loss, not on each key";
    // Rendering the page first collects the text still in the editor, otherwise a print would miss
    // what was typed last. The editor keeps its focus, so the next key is added at the end.
    f.widget->printImage();
    EXPECT_EQ(element->text(), QStringLiteral("Hot joint"));

    // Clicking elsewhere on the page writes the next edit too.
    QTest::keyClicks(text->textEdit(), QStringLiteral("!"));
    QSignalSpy content(f.widget.get(), &ReportPageWidget::sigPageContentsChanged);
    // Moving the focus to the footer takes it from the text editor, and that loss of focus writes
    // the text.
    f.widget->footerWidget()->lineEdit()->setFocus();
    EXPECT_EQ(element->text(), QStringLiteral("Hot joint!"));
    // At least one, as the exact number of reports for one edit is not fixed here.
    EXPECT_GE(content.size(), 1);
}

// A table's built-in labels and title follow each language change (the catalogues' texts); a
// label cell whose text the user typed keeps it.
TEST(ReportPageEditing, TableLabelsFollowTheLanguageTypedLabelsStay)
{
    PageFixture f;
    auto *table = static_cast<ReportElementTable *>(f.addElement(ReportDetectThermal, QRectF(100, 150, 395, 80)));
    table->resizeTable(2, 4);
    ReportElementTable::updateTableLayout(table);
    // As a page made from a template keeps it: the built-in title written out.
    table->setTableTitle(QStringLiteral("Thermal inspection table"));
    // Called after the size, layout and title are set, so that the table widget is built from the
    // finished element.
    f.reshow();
    auto *w = qobject_cast<ReportElementTableWidget *>(f.widget->elementWidgets().first());
    ASSERT_NE(w, nullptr);
    QTableWidget *grid = w->grid();
    // Reads the grid on screen, whereas cellAt() reads the element behind it. The grid is fetched
    // once, so it has to survive the language changes below.
    auto shown = [grid](int row, int column) { return grid->item(row, column)->text(); };
    // Confirms that the cell still holds its built-in label before it is typed over.
    ASSERT_EQ(shown(1, 2), QStringLiteral("Emissivity"));

    // The user types over the emissivity label (1,2).
    const QPoint at = grid->visualItemRect(grid->item(1, 2)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The click selects the cell and the double click opens its editor, which then has the focus
    // and is found that way.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Selects the old label so that the typing replaces it and does not add to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Paint e=0.93"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits after the key, through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->cellAt(1, 2)->text() == QStringLiteral("Paint e=0.93"); },
                                10000));

    const struct
    {
        const char *language;
        // These texts are UTF-8, hence fromUtf8() below. English is the last row, so the shared
        // translator is back in the language that the other cases expect.
        const char *name, *ambient, *number; // labels (0,0), (0,2), (1,0)
        const char *title;
    } rows[] = {
        {"schinese", "测量名称", "环境温度", "热像图编号", "热像检测表"},
        {"german", "Messbezeichnung", "Umgebungstemperatur", "Thermogramm-Nr.", "Tabelle Thermografieprüfung"},
        {"english", "Measurement name", "Ambient temperature", "Thermal picture number", "Thermal inspection table"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        Translator::instance()->changeLanguage(QString::fromLatin1(row.language));
        EXPECT_EQ(shown(0, 0), QString::fromUtf8(row.name));
        EXPECT_EQ(shown(0, 2), QString::fromUtf8(row.ambient));
        EXPECT_EQ(shown(1, 0), QString::fromUtf8(row.number));
        EXPECT_EQ(table->cellAt(0, 2)->text(), QString::fromUtf8(row.ambient)) << "the page's cell, not only the grid";
        // Checked after each change, as the typed text must survive repeated switches and also the
        // return to English.
        EXPECT_EQ(shown(1, 2), QStringLiteral("Paint e=0.93"));
        // The title was written out with setTableTitle(), yet it is translated like a built-in one
        // because it equals the built-in text.
        EXPECT_EQ(w->titleEdit()->text(), QString::fromUtf8(row.title));
    }
}

TEST(ReportPageEditing, DeletingTheSelectedElement)
{
    SelectedText f;
    QSignalSpy current(f.widget.get(), &ReportPageWidget::sigCurrentElementWidgetChanged);
    f.widget->deleteSelectedElement();
    EXPECT_TRUE(f.page->elements().isEmpty());
    EXPECT_TRUE(f.widget->elementWidgets().isEmpty());
    // The count is asserted first, because the next line reads the first signal.
    ASSERT_EQ(current.size(), 1);
    // The signal carries a null pointer to say that nothing is current any more, so receivers must
    // expect one.
    EXPECT_EQ(current.first().first().value<ReportElementBaseWidget *>(), nullptr);
    // Deleting does not bring the state back to 0, unlike a press on empty paper.
    EXPECT_EQ(f.widget->state(), 2);
    f.widget->deleteSelectedElement();
    EXPECT_EQ(current.size(), 1) << "nothing current: nothing deleted";
}

} // namespace
