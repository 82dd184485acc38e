// One report in its document widget: pages added from templates (the cover at
// the front), deleted after the question, selected from the page bar; the page
// attributes written into the model; images imported into the empty infrared
// image elements from the current page on.

#include "documenttestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/pagesizeslider.h"
#include "UI/ReportEdit/reportpagemanagewidget.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a document widget against a live report and checks that three views of its pages agree:
// the document's own list, the stacked page widgets and the thumbnails of the page bar. The
// fixture starts each test with an empty report already shown, and its helpers turn both widget
// lists back into model pointers so that they compare directly with the document. Message boxes
// are answered by a BoxScript that names the button to press and records what appeared. The import
// test stands outside the fixture because it builds its own pages and image slots.
class DocumentWidget : public ::testing::Test
{
protected:
    // A fatal assertion here makes the framework skip the test body but still run TearDown, which
    // copes with the pointers being null.
    void SetUp() override
    {
        ASSERT_TRUE(loadPageTemplates());
        document.reset(QivraReportDocument::createEmptyReport());
        widget.reset(new ScriptedDocumentWidget(&script));
        widget->setReportDocument(document.get());
        widget->resize(1200, 900);
        widget->show();
    }
    // The widget was given a bare pointer to the document, so it goes first. No event loop runs
    // between tests, so deferred deletions are flushed by hand.
    void TearDown() override
    {
        widget.reset();
        document.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<ReportPage *> shownPages() const
    {
        QList<ReportPage *> pages;
        for (ReportPageWidget *w : widget->pageWidgets())
            pages.append(w->reportPage());
        return pages;
    }
    QList<ReportPage *> barPages() const
    {
        QList<ReportPage *> pages;
        for (ReportPageThumbWidget *t : widget->pageManageWidget()->thumbnails())
            pages.append(t->pageWidget()->reportPage());
        return pages;
    }
    // Gives -1 when the current widget is not in the list.
    int currentPosition() const { return widget->pageWidgets().indexOf(widget->currentPageWidget()); }

    // Members are destroyed in reverse order, so the widget goes before the document and the
    // script it points to, even without TearDown.
    SaveDialogScript script;
    std::unique_ptr<QivraReportDocument> document;
    std::unique_ptr<ScriptedDocumentWidget> widget;
};

// Empty when there is no default cover; the caller asserts on that before using the id.
QString coverTemplateId()
{
    QivraReportPageTemplate *cover = ReportPageTemplateManager::instance()->defaultCoverTemplate();
    return cover ? cover->templateId() : QString();
}

} // namespace

TEST_F(DocumentWidget, AddsPagesInDocumentOrder)
{
    ASSERT_EQ(widget->pageWidgets().size(), 1);
    EXPECT_FALSE(widget->isModified());
    EXPECT_TRUE(widget->isNewDocument());
    // Created after the initial checks, so it counts just the three additions that follow.
    QSignalSpy selected(widget.get(), &ReportDocumentWidget::sigSelectedPageChanged);

    widget->addEmptyReportPage();
    EXPECT_TRUE(document->contentPages().last()->elements().isEmpty());
    widget->addDefaultTemplatePage();
    // The template manager is shared by the whole program, so the last used template is set here
    // instead of relying on what an earlier test left.
    ReportPageTemplateManager::instance()->setLastUsedTemplate(
        ReportPageTemplateManager::instance()->defaultContentTemplate()->templateId());
    widget->addLastTemplatePage();
    ASSERT_EQ(document->reportPages().size(), 4);
    EXPECT_EQ(selected.size(), 3);
    // Positions count from 0, so 3 is the page added last: the initial page plus three.
    EXPECT_EQ(currentPosition(), 3);
    EXPECT_TRUE(widget->isModified());
    EXPECT_FALSE(widget->isNewDocument());

    // A cover page goes to the front, in the document, the stack and the bar.
    const QString cover = coverTemplateId();
    ASSERT_FALSE(cover.isEmpty());
    widget->addTemplatePage(cover);
    ASSERT_NE(document->coverPage(), nullptr);
    EXPECT_EQ(shownPages(), document->reportPages());
    EXPECT_EQ(barPages(), document->reportPages());
    EXPECT_EQ(shownPages().first(), document->coverPage());
    EXPECT_EQ(currentPosition(), 0);
    EXPECT_EQ(widget->pageManageWidget()->currentIndex(), 0);
    QStringList numbers;
    // The cover counts as page 1, so putting it in front has to renumber the captions of the four
    // pages behind it.
    for (ReportPageThumbWidget *t : widget->pageManageWidget()->thumbnails())
        numbers.append(child<QLabel>(t, "labelPageIndex")->text());
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4", "5"}));

    // A second cover asks first: cancel keeps the old one, confirm replaces it.
    ReportPage *oldCover = document->coverPage();
    {
        // The braces limit each script to the one call it answers, which gives every question its
        // own count.
        BoxScript boxes({"btnCTBCancel"});
        widget->addTemplatePage(cover);
        EXPECT_EQ(boxes.seen.size(), 1);
    }
    EXPECT_EQ(document->coverPage(), oldCover);
    EXPECT_EQ(document->reportPages().size(), 5);
    {
        BoxScript boxes({"btnCTBConfirm"});
        widget->addTemplatePage(cover);
        EXPECT_EQ(boxes.seen.size(), 1);
    }
    // The old cover is compared by address alone and not dereferenced, as the replaced page may no
    // longer exist. One page leaves and one arrives, so the total stays at 5.
    EXPECT_NE(document->coverPage(), oldCover);
    EXPECT_EQ(document->reportPages().size(), 5);
    EXPECT_EQ(shownPages(), document->reportPages());
    EXPECT_EQ(barPages(), document->reportPages());

    // An unknown template adds nothing.
    widget->addTemplatePage(QStringLiteral("no-such-template"));
    EXPECT_EQ(document->reportPages().size(), 5);
}

TEST_F(DocumentWidget, DeletesAfterTheQuestion)
{
    // The only page is kept, with a warning.
    {
        BoxScript boxes({"btnCWBConfirm"});
        widget->onDeletePage(0);
        ASSERT_EQ(boxes.seen.size(), 1);
        // A recorded entry starts with the class of the box and a bar, and ends with its text;
        // other checks rely on that ending.
        EXPECT_TRUE(boxes.seen.first().startsWith(QLatin1String("CustomWarningBox|")));
    }
    EXPECT_EQ(document->reportPages().size(), 1);

    widget->addEmptyReportPage();
    widget->addEmptyReportPage();
    // Keeps the original order, so that the survivors can be identified after each deletion.
    const QList<ReportPage *> pages = document->reportPages();
    ASSERT_EQ(pages.size(), 3);
    {
        BoxScript boxes({"btnCTBCancel"});
        widget->onDeletePage(2);
    }
    EXPECT_EQ(document->reportPages().size(), 3);

    // Deleting the current last page makes the one before it current.
    QSignalSpy selected(widget.get(), &ReportDocumentWidget::sigSelectedPageChanged);
    {
        BoxScript boxes({"btnCTBConfirm"});
        widget->onDeletePage(2);
    }
    EXPECT_EQ(document->reportPages(), QList<ReportPage *>({pages.at(0), pages.at(1)}));
    EXPECT_EQ(widget->currentPageWidget()->reportPage(), pages.at(1));
    EXPECT_EQ(widget->pageManageWidget()->currentIndex(), 1);
    EXPECT_EQ(selected.size(), 1);

    // Deleting the current first page makes the next one current.
    widget->onSelectPage(0);
    // Page 0 was selected just before, since the earlier deletion left page 1 current. No box is
    // scripted here, unlike for onDeletePage.
    widget->deletePage(0);
    EXPECT_EQ(document->reportPages(), QList<ReportPage *>({pages.at(1)}));
    EXPECT_EQ(widget->currentPageWidget()->reportPage(), pages.at(1));
    EXPECT_EQ(barPages(), document->reportPages());
    // This page was number 2 until now, so its caption must be worked out again.
    EXPECT_EQ(child<QLabel>(widget->pageManageWidget()->thumbnails().first(), "labelPageIndex")->text(),
              QStringLiteral("1"));
}

TEST_F(DocumentWidget, PageBarSelectsAndZooms)
{
    widget->addEmptyReportPage();
    widget->onSelectPage(0);
    QSignalSpy selected(widget.get(), &ReportDocumentWidget::sigSelectedPageChanged);
    // Page 0 was selected before the spy was made, so the click is a real change and gives exactly
    // one signal.
    QTest::mouseClick(widget->pageManageWidget()->thumbnails().at(1), Qt::LeftButton);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(currentPosition(), 1);

    // Only the current page takes the new size at once.
    QMetaObject::invokeMethod(widget->pageManageWidget()->pageSizeSlider(), "increase");
    EXPECT_FLOAT_EQ(widget->pageScale(), 1.2f);
    // 1.2f * 795 truncates to 954. Page 0 gets this width only once it is selected, as the last
    // check shows.
    EXPECT_EQ(widget->pageWidgets().at(1)->width(), int(1.2f * 795));
    widget->onSelectPage(0);
    EXPECT_EQ(widget->pageWidgets().at(0)->width(), int(1.2f * 795));
}

TEST_F(DocumentWidget, PageAttributesRoundTripIntoTheModel)
{
    QSignalSpy update(widget.get(), &ReportDocumentWidget::sigUpdatePageContents);
    QSignalSpy attributes(widget.get(), &ReportDocumentWidget::sigPageAttributesChanged);
    // The values differ from the defaults checked at the end (margins 90 and 72, logo on, no page
    // number), so a fallback to defaults would not pass unnoticed.
    widget->setPageHorizonMargin(60);
    widget->setPageVerticalMargin(50);
    widget->setHeaderLogoPosition(AlignRight);
    widget->setShowPageNumber(true);
    widget->setEnableLogo(false);
    widget->setPageHeaderText(QStringLiteral("Substation 7"));
    widget->setPageFooterText(QStringLiteral("Inspector: L. Chen"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    widget->setLogoImage(logo);
    // Eight setters give eight content updates but only two attribute signals, so the second
    // signal alone does not tell a listener of every change.
    EXPECT_EQ(update.size(), 8);
    EXPECT_EQ(attributes.size(), 2);
    EXPECT_TRUE(document->isModified());

    // The same value again changes nothing.
    update.clear();
    widget->setPageHorizonMargin(60);
    widget->setPageHeaderText(QStringLiteral("Substation 7"));
    EXPECT_TRUE(update.isEmpty());

    const ReportPageSetup setup = document->pageSetup();
    EXPECT_EQ(setup.horizonMargin, 60);
    EXPECT_EQ(setup.verticalMargin, 50);
    EXPECT_EQ(setup.headerLogoAlignment, int(AlignRight));
    EXPECT_TRUE(setup.showPageNumber);
    EXPECT_FALSE(setup.logoEnabled);
    // The margin must reach the content page's own setup as well as the document's.
    EXPECT_EQ(document->contentPages().first()->pageSetup().horizonMargin, 60);

    // Written to a cache file and read back, the document holds the same
    // attributes (the cache keeps a logo only while it is enabled).
    widget->setEnableLogo(true);
    QTemporaryDir dir;
    const QString report = dir.path() + QStringLiteral("/r.pdf");
    // Creates an empty report file, so the attributes read back below can come only from the
    // cache.
    QFile(report).open(QIODevice::WriteOnly);
    const QString cache = dir.path() + QStringLiteral("/r.qzc");
    ASSERT_EQ(document->saveCache(cache), 0);
    std::unique_ptr<QivraReportDocument> back(QivraReportDocument::loadHistoryReport(report, cache));
    ASSERT_NE(back, nullptr);
    // Declared after the document it shows, so it is destroyed first.
    ScriptedDocumentWidget reopened(&script);
    reopened.setReportDocument(back.get());
    EXPECT_EQ(reopened.pageHorizonMargin(), 60);
    EXPECT_EQ(reopened.pageVerticalMargin(), 50);
    EXPECT_EQ(reopened.headerLogoPosition(), int(AlignRight));
    EXPECT_TRUE(reopened.isShowPageNumber());
    EXPECT_TRUE(reopened.isLogoEnabled());
    EXPECT_EQ(reopened.pageHeaderText(), QStringLiteral("Substation 7"));
    EXPECT_EQ(reopened.pageFooterText(), QStringLiteral("Inspector: L. Chen"));
    EXPECT_EQ(reopened.logoImage().size(), QSize(40, 20));
    // An exact colour match needs the logo to be stored without loss.
    EXPECT_EQ(reopened.logoImage().pixelColor(5, 5), QColor(Qt::red));

    // Without a document the getters give the defaults.
    ScriptedDocumentWidget empty(&script);
    EXPECT_EQ(empty.pageHorizonMargin(), 90);
    EXPECT_EQ(empty.pageVerticalMargin(), 72);
    EXPECT_TRUE(empty.isLogoEnabled());
    EXPECT_FALSE(empty.isShowPageNumber());
    // With no document, setters and page additions must return without effect.
    empty.setPageHorizonMargin(10);
    empty.addEmptyReportPage();
    EXPECT_TRUE(empty.pageWidgets().isEmpty());
}

TEST(DocumentWidgetImport, FillsFreeSlotsFromTheCurrentPageOn)
{
    QTemporaryDir dir;
    QStringList images;
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.path() + QStringLiteral("/IRI_%1.jpg").arg(i + 1);
        ASSERT_TRUE(makeRadiometricJpeg({"--size", "80x60"}, path));
        images.append(path);
    }
    // Not an infrared image: skipped, and not left in the registry.
    const QString plain = dir.path() + QStringLiteral("/plain.jpg");
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(Qt::green);
    ASSERT_TRUE(photo.save(plain, "JPG"));
    // The list becomes IRI_1, plain, IRI_2, IRI_3, IRI_4. With the bad file in the middle, the
    // import must go on past it without using up a slot.
    images.insert(1, plain);

    QivraReportDocument document;
    ReportPage *first = document.addEmptyPage();
    ReportPage *second = document.addEmptyPage();
    ReportPage *third = document.addEmptyPage();
    auto addIr = [](ReportPage *page, double y) {
        // The cast is unchecked and relies on this element code creating a ReportElementImage.
        auto *element = static_cast<ReportElementImage *>(page->createReportElement(ReportIrImage));
        element->setGeometry(QRectF(100, y, 200, 150));
        return element;
    };
    ReportElementImage *untouched = addIr(first, 100);  // before the current page
    // On this page creation order and position from top to bottom agree, so the test does not
    // settle which of them decides the filling order.
    ReportElementImage *a = addIr(second, 100);
    ReportElementImage *b = addIr(second, 400);
    ReportElementImage *c = addIr(third, 100);
    SaveDialogScript script;
    ScriptedDocumentWidget widget(&script);
    widget.setReportDocument(&document);
    widget.onSelectPage(1);

    widget.importImage(images);
    EXPECT_TRUE(untouched->imagePath().isEmpty());
    EXPECT_EQ(a->imagePath(), images.at(0));
    // The second slot takes index 2 because index 1 was skipped; index 3 goes to the third page,
    // and index 4 finds no slot.
    EXPECT_EQ(b->imagePath(), images.at(2));
    EXPECT_EQ(c->imagePath(), images.at(3));
    // The current page follows the import to the page of the last filled slot.
    EXPECT_EQ(widget.currentPageWidget()->reportPage(), third);
    EXPECT_TRUE(document.isModified());
    // Pending deletions are carried out before the registry is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList registered;
    for (InfraredImage *image : ImageManagement::instance()->getImageMap())
        registered.append(image->getFilePath());
    EXPECT_FALSE(registered.contains(plain));
    EXPECT_TRUE(registered.contains(images.at(0)));

    // No free slot left from the current page on: a warning, nothing bound.
    {
        BoxScript boxes({"btnCWBConfirm"});
        // IRI_4 is a valid infrared image, so the lack of a slot is the only cause for this
        // warning.
        widget.importImage({images.at(4)});
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.first().endsWith(Translator::getText("REPORT_IMPORT_IMAGE_WARNING2")));
    }
    // Only files that are no infrared images: the other warning.
    widget.onSelectPage(0);
    {
        BoxScript boxes({"btnCWBConfirm"});
        // Page 0 is current and its slot is still free, so here the file itself is the only cause.
        widget.importImage({plain});
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.first().endsWith(Translator::getText("REPORT_IMPORT_IMAGE_WARNING1")));
    }
    EXPECT_TRUE(untouched->imagePath().isEmpty());
    // The image registry outlives this test, so its paths are removed before the temporary folder
    // disappears.
    for (const QString &path : images)
        ImageManagement::instance()->removeImage(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
