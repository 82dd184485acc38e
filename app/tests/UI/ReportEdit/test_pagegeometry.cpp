// The page canvas in numbers: element rectangles in points against widget
// rectangles in pixels, the sheet, content area, margin marks, header, footer,
// page number and logo at several zooms, the insert placeholder and table rows.

#include "pagetestsupport.h"
#include "uitestsupport.h"

#include "ReportDocument/reportelementtable.h"
#include "UI/ReportEdit/elementplaceholderwidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportheaderfooterwidget.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Builds a rectangle from its first and last pixel, both included, so corners({121, 15}, {672,
// 35}) is 552 wide and 21 high. Expected boxes written this way read as edges; those written as
// QRect(x, y, w, h) read as sizes.
QRect corners(const QPoint &a, const QPoint &b)
{
    return QRect(a, b);
}

TEST(ReportPageGeometry, ElementAndWidgetRectanglesAtEachZoom)
{
    // Element (90, 72, 100, 50) pt: each product truncated, then 3 px of frame on every side.
    const struct
    {
        float scale;
        // At zoom 1 the factor is about 1.3333334, so 90, 72, 100 and 50 pt become 120, 96, 133
        // and 66 px. The frame then moves the corner to (117, 93) and adds 6 to each size, which
        // gives 139 by 72.
        QRect widget;
    } cases[] = {{0.5f, QRect(57, 45, 72, 39)}, {1.0f, QRect(117, 93, 139, 72)}, {2.0f, QRect(237, 189, 272, 139)}};
    for (const auto &c : cases) {
        PageFixture f(c.scale);
        f.addElement(ReportText, QRectF(90, 72, 100, 50));
        f.reshow();
        ASSERT_EQ(f.widget->elementWidgets().size(), 1);
        ReportElementBaseWidget *w = f.widget->elementWidgets().first();
        EXPECT_EQ(w->geometry(), c.widget) << c.scale;
        // Back to points: the frame taken off, divided by the same factor.
        w->setWidgetGeometry(QRect(117, 93, 139, 72));
        // The product is formed in float and widened afterwards. Multiplying in double gives a
        // factor that differs by about 3e-8, which already shifts 120 / d by more than the 1e-9
        // allowed here.
        const double d = double(c.scale * 1.3333334f);
        // The same pixel rectangle is set at each zoom, so x is (117 + 3) / d: about 90 pt at zoom
        // 1, 180 pt at 0.5 and 45 pt at 2. The width is likewise (139 - 6) / d.
        EXPECT_NEAR(w->reportElement()->geometry().x(), 120 / d, 1e-9);
        EXPECT_NEAR(w->reportElement()->geometry().width(), 133 / d, 1e-9);
    }
    EXPECT_EQ(reportElementToWidgetRect(QRectF(90, 72, 100, 50), double(1.0f * 1.3333334f)), QRect(117, 93, 139, 72));
}

TEST(ReportPageGeometry, SheetContentAreaAndDecorations)
{
    const struct
    {
        float scale;
        QSize size;
        // At zoom 1 the footer's last column, 632, is also the number box's first, and both lie on
        // the same rows. The logo starts at y 35, the header's last row, so neighbouring boxes
        // share a pixel line instead of leaving a gap.
        QRect content, header, footer, number, logo;
        int mark;
    } cases[] = {
        {0.5f, QSize(397, 561), corners({60, 48}, {336, 512}), corners({61, 7}, {335, 17}), corners({61, 528}, {315, 538}),
         corners({315, 528}, {335, 538}), QRect(168, 17, 60, 30), 12},
        {1.0f, QSize(795, 1123), corners({121, 97}, {672, 1025}), corners({121, 15}, {672, 35}),
         corners({121, 1055}, {632, 1075}), corners({632, 1055}, {672, 1075}), QRect(336, 35, 120, 60), 24},
        {2.0f, QSize(1590, 2246), corners({242, 194}, {1344, 2050}), corners({241, 31}, {1345, 71}),
         corners({241, 2110}, {1265, 2150}), corners({1265, 2110}, {1345, 2150}), QRect(672, 71, 240, 120), 48},
    };
    for (const auto &c : cases) {
        PageFixture f(c.scale);
        ReportPageSetup setup = f.document->pageSetup();
        setup.headerLogoAlignment = AlignCenter;
        setup.showPageNumber = 1;
        f.document->setPageSetup(setup);
        f.document->setLogoImage(QImage(40, 20, QImage::Format_RGB32));
        // The page setup and the logo were changed on the document, so the page is refreshed
        // before any geometry is read from its widgets.
        f.widget->onRefreshPageContents();
        EXPECT_EQ(f.widget->size(), c.size) << c.scale;
        EXPECT_EQ(f.widget->contentRect(), c.content) << c.scale;
        EXPECT_EQ(f.widget->headerWidget()->geometry(), c.header) << c.scale;
        EXPECT_EQ(f.widget->footerWidget()->geometry(), c.footer) << c.scale;
        EXPECT_EQ(f.widget->pageNumberLabel()->geometry(), c.number) << c.scale;
        EXPECT_EQ(f.widget->logoLabel()->geometry(), c.logo) << c.scale;
        EXPECT_TRUE(f.widget->logoLabel()->isVisible());
        EXPECT_EQ(f.widget->pageNumberLabel()->text(), QStringLiteral("1"));

        // The marks leave the margin corner (L, T) outward in light grey, c.mark px long.
        const QImage picture = f.widget->grab().toImage();
        const double d = double(c.scale * 1.3333334f);
        const int L = int(90 * d), T = int(72 * d);
        // This pixel and the next one outward fix the exact length of the mark. At zoom 1, with L
        // = 120, T = 96 and a mark of 24 px, x = 96 must be grey and x = 95 must not.
        EXPECT_EQ(QColor(picture.pixel(L - c.mark, T)), QColor(Qt::lightGray)) << c.scale;
        EXPECT_NE(QColor(picture.pixel(L - c.mark - 1, T)), QColor(Qt::lightGray)) << c.scale;
        EXPECT_EQ(QColor(picture.pixel(L, T - c.mark)), QColor(Qt::lightGray)) << c.scale;
    }
}

TEST(ReportPageGeometry, LogoBoxFollowsItsAlignment)
{
    const struct
    {
        int alignment;
        // Both boxes are 121 by 61 px, one more each way than the centred 120 by 60 box at the
        // same zoom. The left one starts at the content's left edge, 121, and the right one ends
        // at its right edge, 672.
        QRect logo;
    } cases[] = {{AlignLeft, corners({121, 35}, {241, 95})}, {AlignRight, corners({552, 35}, {672, 95})}};
    for (const auto &c : cases) {
        PageFixture f;
        ReportPageSetup setup = f.document->pageSetup();
        setup.headerLogoAlignment = c.alignment;
        // A logo that is switched off still gets its box: the geometry is checked although the
        // label is hidden.
        setup.logoEnabled = false;
        f.document->setPageSetup(setup);
        f.widget->onRefreshPageContents();
        EXPECT_EQ(f.widget->logoLabel()->geometry(), c.logo);
        EXPECT_FALSE(f.widget->logoLabel()->isVisible());
        EXPECT_FALSE(f.widget->pageNumberLabel()->isVisible());
    }
}

TEST(ReportPageGeometry, PageNumberAndShowingThePageAgain)
{
    PageFixture f;
    ReportPageSetup setup = f.document->pageSetup();
    setup.showPageNumber = 1;
    f.document->setPageSetup(setup);
    f.addElement(ReportText, QRectF(100, 100, 150, 100));
    f.reshow();
    ReportElementBaseWidget *w = f.widget->elementWidgets().first();
    f.widget->onElementSelected(w);
    // The same page again keeps its widgets and the selection.
    f.widget->setReportPage(f.page);
    EXPECT_EQ(f.widget->elementWidgets().first(), w);
    EXPECT_EQ(f.widget->currentElementWidget(), w);
    EXPECT_TRUE(w->isSelected());

    // The second page has no elements, so both the widgets and the selection of the first page
    // must be gone, and the number shown follows the page's place in the document.
    ReportPage *second = f.document->addEmptyPage();
    f.widget->setReportPage(second);
    f.widget->onRefreshPageContents();
    EXPECT_EQ(f.widget->currentElementWidget(), nullptr);
    EXPECT_TRUE(f.widget->elementWidgets().isEmpty());
    EXPECT_EQ(f.widget->pageNumberLabel()->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.widget->pageNumberLabel()->isVisible());
}

TEST(ReportPageGeometry, PlaceholderIsAHundredPointsTruncated)
{
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        PageFixture f(scale);
        f.widget->startAddReportElement(ReportText);
        ASSERT_NE(f.widget->placeholder(), nullptr);
        // Truncation gives 66, 133 and 266 px for the three zooms.
        const int side = int(double(scale * 1.3333334f) * 100.0);
        EXPECT_EQ(f.widget->placeholder()->size(), QSize(side, side));
    }
    PageFixture f;
    f.widget->startAddReportElement(ReportText);
    EXPECT_EQ(f.widget->placeholder()->width(), 133);
    f.move(QPoint(300, 300));
    f.press(QPoint(300, 300));
    f.release(QPoint(300, 300));
    ASSERT_EQ(f.page->elements().size(), 1);
    const QRectF placed = f.page->elements().first()->geometry();
    // The truncated 133 px are converted back, so the placed element measures 99.75 pt and not
    // 100. The tolerance is wider than for x because 99.75 is 133 divided by exactly 4/3, while
    // the page divides by the float factor.
    EXPECT_NEAR(placed.width(), 99.75, 1e-4);
    EXPECT_NEAR(placed.height(), 99.75, 1e-4);
    // Centred on the pointer: 300 - 133/2 = 234 px from the page's left edge.
    EXPECT_NEAR(placed.x(), 234 / 1.3333333730697632, 1e-9);
}

TEST(ReportPageGeometry, TableRowsAndColumnsShareTheRemainder)
{
    const struct
    {
        QSize size;
        int rows, columns;
        int title;
        // Two pixels of the height are set aside and the rest is split between the title and the
        // rows. For 100 px and 3 rows, 98 / 4 is 24 remainder 2, so the first two rows get one
        // pixel more. Columns split the full width: 100 / 3 gives 34, 33, 33. With no rows, all
        // sizes are zero or empty, even though columns were asked for.
        QVector<int> rowHeights, columnWidths;
    } cases[] = {
        {QSize(100, 100), 3, 3, 24, {25, 25, 24}, {34, 33, 33}},
        {QSize(50, 62), 2, 4, 20, {20, 20}, {13, 13, 12, 12}},
        {QSize(10, 10), 0, 3, 0, {}, {}},
    };
    for (const auto &c : cases) {
        const ReportTableGridSizes s = reportTableGridSizes(c.size, QMargins(), c.rows, c.columns);
        EXPECT_EQ(s.titleHeight, c.title);
        EXPECT_EQ(s.rowHeights, c.rowHeights);
        EXPECT_EQ(s.columnWidths, c.columnWidths);
    }

    // On the page, with the form's own margins.
    PageFixture f;
    auto *table = static_cast<ReportElementTable *>(f.addElement(ReportTable, QRectF(100, 100, 300, 150)));
    table->resizeTable(4, 3);
    f.reshow();
    auto *w = static_cast<ReportElementTableWidget *>(f.widget->elementWidgets().first());
    const QMargins m = w->layout()->contentsMargins();
    const int inner = w->height() - m.top() - m.bottom() - 2;
    EXPECT_EQ(w->titleEdit()->height(), inner / 5);
    // With four rows and a title there are five shares, so the remainder is at most 4. It goes to
    // the rows from the top down, and the title keeps the plain quotient.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(w->grid()->rowHeight(j), inner / 5 + (j < inner % 5 ? 1 : 0)) << j;
    // The columns must fill the width between the margins exactly, with no pixel lost to rounding.
    EXPECT_EQ(w->grid()->columnWidth(0) + w->grid()->columnWidth(1) + w->grid()->columnWidth(2),
              w->width() - m.left() - m.right());
}

} // namespace
