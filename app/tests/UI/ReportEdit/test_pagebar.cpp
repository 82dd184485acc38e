// The page bar beside a report: the zoom control's steps, limits and keys; the
// thumbnails numbered from 1 through appending, inserting and removing; clicks
// on thumbnails; and one picture grab per burst of page changes.

#include "uitestsupport.h"
#include "waitfor.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportsetups.h"
#include "UI/ReportEdit/pagesizeslider.h"
#include "UI/ReportEdit/reportpagemanagewidget.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<float> scales(const QSignalSpy &spy)
{
    QList<float> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).toFloat());
    return out;
}

QStringList numbers(const ReportPageManageWidget &bar)
{
    QStringList out;
    for (ReportPageThumbWidget *thumb : bar.thumbnails())
        out.append(child<QLabel>(thumb, "labelPageIndex")->text());
    return out;
}

// Counts the paint events a widget receives: a hidden page widget is painted
// only when its picture is grabbed.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

TEST(PageSizeSlider, StepsLimitsAndKeys)
{
    PageSizeSlider slider;
    slider.show();
    auto *label = child<QLabel>(&slider, "labelPageSize");
    auto *down = child<QPushButton>(&slider, "btnPageSizeDecrease");
    auto *up = child<QPushButton>(&slider, "btnPageSizeIncrease");
    auto *bar = child<QSlider>(&slider, "sliderPageSize");
    EXPECT_EQ(label->text(), QStringLiteral("100%"));
    EXPECT_TRUE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());

    QSignalSpy spy(&slider, &PageSizeSlider::sigPageSizeScaleChanged);
    const struct
    {
        const char *label;
        float scale;
    } downSteps[] = {{"90%", 0.9f}, {"80%", 0.8f}, {"70%", 0.7f}, {"60%", 0.6f}, {"50%", 0.5f}};
    for (const auto &step : downSteps) {
        spy.clear();
        QTest::mouseClick(down, Qt::LeftButton);
        EXPECT_EQ(label->text(), QString::fromLatin1(step.label));
        // The slider's own change and the button both announce the scale.
        EXPECT_EQ(scales(spy), QList<float>({step.scale, step.scale}));
    }
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());
    spy.clear();
    QMetaObject::invokeMethod(&slider, "decrease");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(spy.isEmpty());

    // Page up moves three steps: 100 % -> 160 %.
    bar->setValue(5);
    spy.clear();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(label->text(), QStringLiteral("160%"));
    EXPECT_EQ(scales(spy), QList<float>({1.6f}));

    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("200%"));
    EXPECT_FALSE(up->isEnabled());
    spy.clear();
    QMetaObject::invokeMethod(&slider, "increase");
    EXPECT_EQ(bar->value(), 10);
    EXPECT_TRUE(spy.isEmpty());
}

TEST(ReportPageManageWidget, ThumbnailsNumberedFromOne)
{
    ReportPageManageWidget bar;
    bar.show();
    ReportPageWidget a, b, c, d;
    bar.appendPage(&a);
    bar.appendPage(&b);
    bar.appendPage(&c);
    EXPECT_EQ(numbers(bar), QStringList({"1", "2", "3"}));
    bar.setCurrentPage(2);
    EXPECT_TRUE(bar.thumbnails().at(2)->isSelected());

    bar.insertPage(0, &d);
    EXPECT_EQ(numbers(bar), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(bar.thumbnails().at(0)->pageWidget(), &d);
    EXPECT_EQ(bar.thumbnails().at(3)->pageWidget(), &c);
    EXPECT_EQ(bar.currentIndex(), 3) << "the current page moved down with the insert";
    EXPECT_TRUE(bar.thumbnails().at(3)->isSelected());

    // The thumbnails in the column appear in their page order.
    QList<int> tops;
    for (ReportPageThumbWidget *thumb : bar.thumbnails())
        tops.append(thumb->y());
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));

    bar.removePage(1);
    EXPECT_EQ(numbers(bar), QStringList({"1", "2", "3"}));
    EXPECT_EQ(bar.thumbnails().at(1)->pageWidget(), &b);
    bar.removePage(bar.currentIndex());
    EXPECT_EQ(bar.currentIndex(), -1);
    EXPECT_EQ(numbers(bar), QStringList({"1", "2"}));

    bar.clearPages();
    EXPECT_TRUE(bar.thumbnails().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ReportPageManageWidget, ClicksSelectOtherThumbnailsOnly)
{
    ReportPageManageWidget bar;
    bar.resize(213, 700);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    ReportPageWidget a, b;
    bar.appendPage(&a);
    bar.appendPage(&b);
    bar.setCurrentPage(0);
    QSignalSpy selected(&bar, &ReportPageManageWidget::sigSelectedPageChanged);
    QSignalSpy deleted(&bar, &ReportPageManageWidget::sigDeletePage);

    QTest::mouseClick(bar.thumbnails().at(0), Qt::LeftButton);
    EXPECT_TRUE(selected.isEmpty()) << "the marked thumbnail ignores clicks";
    QTest::mouseClick(bar.thumbnails().at(1), Qt::LeftButton);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(bar.thumbnails().at(0)->isSelected());
    EXPECT_TRUE(bar.thumbnails().at(1)->isSelected());

    QTest::mouseClick(child<QPushButton>(&bar, "btnDeleteReportPage"), Qt::LeftButton);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 1);
    bar.clearPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ReportPageThumbWidget, OneGrabPerBurstOfChanges)
{
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    ReportPageWidget widget;  // never shown: it is painted only by grabs
    widget.setReportPage(page);
    widget.onRefreshPageContents();
    PaintCounter counter;
    widget.installEventFilter(&counter);

    ReportPageThumbWidget thumb;
    thumb.show();
    thumb.setPageWidget(&widget);
    auto *picture = child<QLabel>(&thumb, "labelPageThumbImage");
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !picture->pixmap(Qt::ReturnByValue).isNull(); }));
    EXPECT_EQ(counter.paints, 1);

    // 100 quick edits: text elements placed one after another. A grab follows a pause of the
    // re-grab delay; the burst has none unless the machine stalled it, and each such stall
    // may add one grab.
    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastEdit = 0;
    int stalls = 0;
    for (int i = 0; i < 100; ++i) {
        ReportElementBase *element = page->createReportElement(ReportText);
        element->setGeometry(QRectF(100 + (i % 10) * 30, 100 + (i / 10) * 50, 25, 40));
        const qint64 now = clock.elapsed();
        if (i > 0 && now - lastEdit >= ReportPageThumbWidget::kRegrabDelayMs)
            ++stalls;
        lastEdit = now;
        emit widget.sigPageContentsChanged();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return counter.paints >= 1; }));
    // A grab still due comes within the delay: a quiet spell of several delays, after which no
    // more grabs than allowed may have come (a longer spell only makes the check stricter).
    QTest::qWait(3 * ReportPageThumbWidget::kRegrabDelayMs);
    EXPECT_LE(counter.paints, 3 + stalls) << stalls << " stalls of the burst";

    // A change after the burst gives a fresh picture that shows it.
    const qint64 before = picture->pixmap(Qt::ReturnByValue).cacheKey();
    counter.paints = 0;
    emit widget.sigPageContentsRefreshed();
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return counter.paints; }, 1));
    EXPECT_NE(picture->pixmap(Qt::ReturnByValue).cacheKey(), before);
}
