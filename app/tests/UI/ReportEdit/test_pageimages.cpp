// Image elements on the page: files dropped from the file panels (infrared,
// visible-light and plain pictures, and files that are neither), the double
// click that opens an infrared picture for analysis, deleting an infrared
// element, the print image, and grabs of a full page at two zooms.

#include "pagetestsupport.h"
#include "uitestsupport.h"

#include "Common/Core/dragdata.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportheaderfooterwidget.h"
#include "UI/ReportEdit/reportimagewidgetbar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Enter and drop of a mime payload at the widget's centre; whether each was accepted.
std::pair<bool, bool> dropOn(QWidget *target, const QMimeData *mime)
{
    // Both events are sent synchronously to the same point, enter first as in a real drag, and the
    // drop follows even when the enter was refused. The accepted flags are cleared beforehand, so
    // a true result can only come from the handling of the event.
    const QPoint p = target->rect().center();
    QDragEnterEvent enter(p, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(p, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

std::pair<bool, bool> dropFile(QWidget *target, const QString &path)
{
    // The payload is made by the same drag data type that carries a file item, not by setting a
    // URL or text by hand. The mime object is owned here and has to outlive both events, which
    // only point to it.
    FileItemDragData data;
    data.path = path;
    std::unique_ptr<QMimeData> mime(data.toMimeData());
    return dropOn(target, mime.get());
}

// The picture files are made once and shared by the tests of this suite. ImageManagement is a
// single instance that outlives each page, so tests that load a file through it mostly remove it
// again at the end to keep their images apart.
class ReportPageImages : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so that the directory is removed in TearDownTestSuite, when
        // QTemporaryDir is destroyed, and not at some point during program exit.
        dir = new QTemporaryDir;
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--visible"}, file("IRI_0001.jpg")));
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--visible"}, file("IRI_IRI_2.jpg")));
        // A name outside the IRI rule whose visible-light companion is still found.
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--visible"}, file("IRI_0007.jpg")));
        ASSERT_TRUE(QFile::copy(file("IRI_0007.jpg"), file("PIR_0007.jpg")));
        // The run with --visible has written VIS_0007.jpg beside the infrared file; the copy gives
        // PIR_0007.jpg its own companion under the matching PVI name.
        ASSERT_TRUE(QFile::copy(file("VIS_0007.jpg"), file("PVI_0007.jpg")));
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--time", "2023-09-05,09:05:03", "--palette", "1",
                                        "--object", "2:R1:10,10;70,60", "--object", "1:P1:80,60"},
                                       file("IRI_0002.jpg")));
        QImage plain(120, 80, QImage::Format_RGB32);
        plain.fill(QColor(40, 120, 200));
        ASSERT_TRUE(plain.save(file("photo.png")));
        // The extension says picture but the content is plain text, so a drop of this file passes
        // any check by name and has to fail when it is loaded.
        QFile notes(file("notes.jpg"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture at all");
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static QString file(const char *name) { return dir->path() + QLatin1Char('/') + QLatin1String(name); }

    static QTemporaryDir *dir;
};
QTemporaryDir *ReportPageImages::dir = nullptr;

// Finds the widget that shows the given element. The result is null when the page has no widget
// for it, and also when the widget is not an image widget.
ReportElementImageWidget *imageWidget(PageFixture &f, ReportElementBase *element)
{
    for (ReportElementBaseWidget *w : f.widget->elementWidgets()) {
        if (w->reportElement() == element)
            return qobject_cast<ReportElementImageWidget *>(w);
    }
    return nullptr;
}

TEST_F(ReportPageImages, DroppedFilesByElementKind)
{
    const struct
    {
        // Acceptance depends on the element kind and not on the file's content: an infrared
        // element accepts notes.jpg and only then reports a load error, while histogram and
        // diagram elements refuse both files offered to them.
        int code;
        const char *file;
        bool accepted;
        int loaded, errors;
        // For an infrared file dropped on a visible-light element, the title tells which name was
        // derived. Each IRI in the name becomes VIS, so IRI_IRI_2.jpg gives VIS_VIS_2.jpg, while
        // PIR_0007.jpg keeps its own name as the title.
        const char *title; // null: not checked
        // For an infrared element this says whether the dropped path is stored. For a plain
        // picture on the other kinds it selects the check of the picture's size and title instead,
        // and the path is not compared.
        bool pathSet;
    } cases[] = {
        {ReportVlImage, "IRI_0001.jpg", true, 0, 0, "VIS_0001.jpg", false},
        {ReportVlImage, "IRI_IRI_2.jpg", true, 0, 0, "VIS_VIS_2.jpg", false},
        {ReportVlImage, "PIR_0007.jpg", true, 0, 0, "PIR_0007.jpg", false},
        {ReportVlImage, "photo.png", true, 0, 0, nullptr, true},
        {ReportIrImage, "IRI_0002.jpg", true, 1, 0, nullptr, true},
        {ReportIrImage, "photo.png", true, 0, 1, nullptr, false},
        {ReportIrImage, "notes.jpg", true, 0, 1, nullptr, false},
        {ReportImage, "photo.png", true, 0, 0, nullptr, true},
        {ReportHistogram, "IRI_0002.jpg", false, 0, 0, nullptr, false},
        {ReportDiagram, "photo.png", false, 0, 0, nullptr, false},
    };
    for (const auto &c : cases) {
        PageFixture f;
        auto *element = static_cast<ReportElementImage *>(f.addElement(c.code, QRectF(100, 100, 300, 220)));
        f.reshow();
        ReportElementImageWidget *w = imageWidget(f, element);
        ASSERT_NE(w, nullptr);
        QSignalSpy loaded(w, &ReportElementImageWidget::sigLoadIrImage);
        QSignalSpy errors(f.widget.get(), &ReportPageWidget::sigIrImageLoadError);
        QSignalSpy selected(w, &ReportElementBaseWidget::sigElementSelected);
        const QString path = file(c.file);
        const auto accepted = dropFile(w, path);
        EXPECT_EQ(accepted.first, c.accepted) << c.code << " " << c.file;
        EXPECT_EQ(accepted.second, c.accepted) << c.code << " " << c.file;
        EXPECT_EQ(loaded.size(), c.loaded) << c.code << " " << c.file;
        EXPECT_EQ(errors.size(), c.errors) << c.code << " " << c.file;
        // An accepted drop selects the element exactly once, even if the file then fails to load.
        EXPECT_EQ(selected.size(), c.accepted ? 1 : 0);
        if (c.title) {
            EXPECT_EQ(element->imageTitle(), QLatin1String(c.title)) << c.file;
            EXPECT_FALSE(element->image().isNull()) << "the visible-light picture of " << c.file;
        }
        if (c.code == ReportIrImage || !c.pathSet) {
            EXPECT_EQ(element->imagePath() == path, c.pathSet) << c.code << " " << c.file;
        } else {
            // A plain picture is taken as the element's picture, titled with its file name.
            EXPECT_EQ(element->image().size(), QSize(120, 80)) << c.code;
            EXPECT_EQ(element->imageTitle(), QStringLiteral("photo.png"));
        }
        if (c.code == ReportIrImage && c.pathSet) {
            EXPECT_EQ(w->currentPage()->objectName(), QStringLiteral("page_ir_image"));
        }
        // Runs for each case, as the same files return in later cases and would otherwise be found
        // already loaded.
        ImageManagement::instance()->removeImage(path);
    }
}

TEST_F(ReportPageImages, EmptyElementsShowTheirPlaceholderPicture)
{
    PageFixture f;
    // The boxes are 120 pt high and lie 130 pt apart for each step in the code, so elements of
    // different kinds do not overlap.
    for (int code : {ReportImage, ReportIrImage, ReportVlImage, ReportHistogram, ReportDiagram})
        f.addElement(code, QRectF(100, 100 + (code - ReportImage) * 130, 200, 120));
    f.reshow();
    for (ReportElementBaseWidget *w : f.widget->elementWidgets()) {
        auto *image = qobject_cast<ReportElementImageWidget *>(w);
        auto *label = child<QLabel>(image, "page_placeholder_image");
        ASSERT_EQ(image->currentPage(), label) << w->elementType();
        ASSERT_TRUE(!label->pixmap(Qt::ReturnByValue).isNull()) << w->elementType();
        // The placeholder picture is fitted to the label, so its size has to equal the label's and
        // not that of the source picture.
        EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), label->size()) << w->elementType();
    }
}

TEST_F(ReportPageImages, AWidgetBusyWithADropOutlivesItsPage)
{
    PageFixture f;
    auto *ir = static_cast<ReportElementImage *>(f.addElement(ReportIrImage, QRectF(100, 100, 300, 220)));
    f.reshow();
    QPointer<ReportElementImageWidget> w = imageWidget(f, ir);
    // Selecting the widget makes it the target of deleteSelectedElement() in the handler below;
    // the spy is created afterwards so that this selection is not counted.
    f.widget->onElementSelected(w);
    QSignalSpy selected(w.data(), &ReportElementBaseWidget::sigElementSelected);
    // Starts as false, so the test also fails if the signal never comes and the handler never
    // runs.
    bool alive = false;
    // While the file is bound the page is left and pending deletes run, as a nested
    // event loop would run them.
    QObject::connect(w.data(), &ReportElementImageWidget::sigLoadIrImage, f.widget.get(), [&] {
        f.widget->deleteSelectedElement();
        EXPECT_EQ(f.page->elements().size(), 1) << "a busy element is not deleted";
        f.widget->setReportPage(nullptr);
        // No event loop is running here, so the deferred deletes are requested by type. The widget
        // must survive this call, since the drop handler that emitted the signal is still on the
        // stack.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        alive = !w.isNull();
    });
    dropFile(w, file("IRI_0002.jpg"));
    EXPECT_TRUE(alive);
    EXPECT_EQ(selected.size(), 0) << "given up: no selection";
    // The drop has returned, so the widget is no longer busy. The next round of deferred deletes
    // must destroy it, which the QPointer shows by turning null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    ImageManagement::instance()->removeImage(file("IRI_0002.jpg"));
}

TEST_F(ReportPageImages, OtherPayloadsAreRefused)
{
    PageFixture f;
    auto *element = f.addElement(ReportIrImage, QRectF(100, 100, 300, 220));
    f.reshow();
    QMimeData text;
    // The text is the path of a valid infrared file, so the refusal is due to the kind of payload
    // and not to the file.
    text.setText(file("IRI_0002.jpg"));
    const auto accepted = dropOn(imageWidget(f, element), &text);
    EXPECT_FALSE(accepted.first);
    EXPECT_FALSE(accepted.second);
    EXPECT_TRUE(static_cast<ReportElementImage *>(element)->imagePath().isEmpty());
}

TEST_F(ReportPageImages, InfraredFileOnARelatedVisibleElementRebindsTheKey)
{
    PageFixture f;
    auto *ir = static_cast<ReportElementImage *>(f.addElement(ReportIrImage, QRectF(100, 100, 300, 220)));
    auto *vis = static_cast<ReportElementImage *>(f.addElement(ReportVlImage, QRectF(100, 400, 300, 220)));
    // The visible-light element is tied to the infrared one by id. A drop on it therefore sets the
    // path of the related infrared element, while the load signal still comes from the widget that
    // took the drop, with the path as its second argument.
    vis->setRelatedKeyElementId(ir->elementId());
    f.reshow();
    QSignalSpy loaded(f.widget.get(), &ReportPageWidget::sigPageContentsChanged);
    ReportElementImageWidget *w = imageWidget(f, vis);
    QSignalSpy irLoaded(w, &ReportElementImageWidget::sigLoadIrImage);
    dropFile(w, file("IRI_0001.jpg"));
    EXPECT_EQ(ir->imagePath(), file("IRI_0001.jpg"));
    ASSERT_EQ(irLoaded.size(), 1);
    EXPECT_EQ(irLoaded.first().at(1).toString(), file("IRI_0001.jpg"));
    EXPECT_GE(loaded.size(), 1);

    // Deleting the infrared element: its widget and bar go first, the others refresh.
    ReportElementImageWidget *irWidget = imageWidget(f, ir);
    irWidget->setSelectState(true);
    f.widget->onElementSelected(irWidget);
    // Copied before the delete, because the element must not be read through ir once the page has
    // dropped it.
    const QString irId = ir->elementId();
    f.widget->deleteSelectedElement();
    EXPECT_EQ(f.page->findReportElement(irId), nullptr);
    EXPECT_EQ(f.widget->elementWidgets().size(), 1);
    // The remaining element was related to the one just deleted. This refresh has no expectation
    // of its own; it must simply get through without the infrared element.
    f.widget->updateReportElements();
    ImageManagement::instance()->removeImage(file("IRI_0001.jpg"));
}

TEST_F(ReportPageImages, DoubleClickOnAnInfraredPictureAsksForAnalysis)
{
    PageFixture f;
    auto *ir = static_cast<ReportElementImage *>(f.addElement(ReportIrImage, QRectF(100, 100, 300, 220)));
    f.reshow();
    dropFile(imageWidget(f, ir), file("IRI_0002.jpg"));
    // Both spies are created after the drop, so only signals from the double click are counted.
    QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    QSignalSpy forwarded(f.widget.get(), &ReportPageWidget::sigIrImageDoubleClicked);
    QWidget *label = child(imageWidget(f, ir), "labelImage");
    ASSERT_NE(label, nullptr);
    // The click is sent to f.window() and not to the label itself, so the label's centre is first
    // converted to the page widget's coordinates.
    const QPoint at = label->mapTo(f.widget.get(), label->rect().center());
    QTest::mouseDClick(f.window(), Qt::LeftButton, {}, at);
    ASSERT_EQ(forwarded.size(), 1);
    ASSERT_EQ(analysis.size(), 1);
    // The analysis signal carries the image's uid, not its path. Opening the path again gives the
    // image whose uid must match.
    InfraredImage *image = ImageManagement::instance()->openImage(file("IRI_0002.jpg"));
    EXPECT_EQ(analysis.first().first().toString(), image->getUid());
    ImageManagement::instance()->removeImage(file("IRI_0002.jpg"));
}

// A page with every element kind, the infrared picture bound to a file.
void fillPage(PageFixture &f, const QString &irPath)
{
    f.document->setLogoImage(QImage(QStringLiteral(":/image/report/main_placeholder_pic.png")));
    ReportPageSetup setup = f.document->pageSetup();
    setup.showPageNumber = 1;
    f.document->setPageSetup(setup);
    auto *title = static_cast<ReportElementText *>(f.addElement(ReportTitle, QRectF(100, 76, 395, 38)));
    title->setText(QStringLiteral("Inspection of switchgear 7"));
    auto *ir = static_cast<ReportElementImage *>(f.addElement(ReportIrImage, QRectF(100, 120, 250, 200)));
    ir->setImagePath(irPath);
    auto *vis = static_cast<ReportElementImage *>(f.addElement(ReportVlImage, QRectF(360, 120, 135, 200)));
    vis->setRelatedKeyElementId(ir->elementId());
    auto *table = static_cast<ReportElementTable *>(f.addElement(ReportImageArguments, QRectF(100, 330, 395, 130)));
    ReportElementTable::updateTableLayout(table);
    table->setRelatedKeyElementId(ir->elementId());
    auto *notes = static_cast<ReportElementText *>(f.addElement(ReportText, QRectF(100, 470, 395, 60)));
    notes->setText(QStringLiteral("The left breaker runs hot.\nCheck the clamp."));
    f.addElement(ReportSmartAnalyze, QRectF(100, 540, 200, 60));
    f.addElement(ReportImage, QRectF(310, 540, 185, 60));
    f.addElement(ReportHistogram, QRectF(100, 610, 130, 100));
    f.addElement(ReportDiagram, QRectF(240, 610, 130, 100));
    f.addElement(ReportLogo, QRectF(380, 610, 115, 100));
    auto *arrow = static_cast<ReportElementArrow *>(f.page->createReportElement(ReportArrow));
    // An arrow is placed by two points and not by a rectangle. The second point lies above and to
    // the left of the first, so the arrow runs against both axes.
    arrow->setPositions(QPointF(330, 520), QPointF(250, 420));
    f.document->setPageHeader(new ReportElementTextSegment);
    f.document->pageHeaderSegment()->setText(QStringLiteral("Plant North"));
    // Gives the page a plain white ground, against which the light grey marks and the hidden
    // footer can be told apart by colour.
    f.widget->setStyleSheet(QStringLiteral("ReportPageWidget { background: white; }"));
    f.reshow();
}

TEST_F(ReportPageImages, FullPageAtTwoZoomsAndItsPrintImage)
{
    for (float scale : {1.0f, 1.4f}) {
        PageFixture f(scale);
        fillPage(f, file("IRI_0002.jpg"));
        // Ten elements come from addElement() and the arrow is the eleventh. The header text, the
        // page number and the logo in the header are not elements and do not count.
        ASSERT_EQ(f.widget->elementWidgets().size(), 11);
        f.widget->onElementSelected(f.widget->elementWidgets().at(3));
        const QImage page = f.widget->grab().toImage();
        const QString name = QStringLiteral("report_page_%1.png").arg(scale == 1.0f ? "100" : "140");
        EXPECT_TRUE(page.save(artefactPath(name)));
        // The zoomed size is truncated: at 1.4 the height is 1123 * 1.4 = 1572.2, so 1572 px.
        EXPECT_EQ(page.size(), QSize(int(scale * 795), int(scale * 1123)));
    }

    PageFixture f;
    fillPage(f, file("IRI_0002.jpg"));
    // Something has to be selected here, or the later check that printing deselects would prove
    // nothing. The screen grab also has to come before printImage(), because printing changes that
    // state.
    f.widget->onElementSelected(f.widget->elementWidgets().first());
    const QImage screen = f.widget->grab().toImage();
    const QImage print = f.widget->printImage();
    EXPECT_TRUE(print.save(artefactPath(QStringLiteral("report_page_print.png"))));
    // Margin mark at (L - 10, T): on screen, not in print.
    EXPECT_EQ(QColor(screen.pixel(110, 96)), QColor(Qt::lightGray));
    EXPECT_NE(QColor(print.pixel(110, 96)), QColor(Qt::lightGray));
    EXPECT_EQ(f.widget->currentElementWidget(), nullptr) << "printing deselects";
    // Empty elements print as empty frames: no placeholder picture.
    for (ReportElementBaseWidget *w : f.widget->elementWidgets()) {
        auto *image = qobject_cast<ReportElementImageWidget *>(w);
        // The infrared element is bound to a file and the logo is set, so these two are left out.
        // Other image elements are checked only if their placeholder page is the current one.
        if (!image || image->elementType() == ReportIrImage || image->elementType() == ReportLogo)
            continue;
        auto *label = child<QLabel>(image, "page_placeholder_image");
        if (image->currentPage() == label) {
            EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull()) << image->elementType();
        }
    }
    // The empty footer is hidden while printing and shown again afterwards.
    EXPECT_TRUE(f.widget->footerWidget()->isVisible());
    const QRect footer = f.widget->footerWidget()->geometry();
    // White in print but different on screen shows that the empty footer is drawn while editing
    // and left out of the printed page.
    EXPECT_EQ(QColor(print.pixel(footer.center())), QColor(Qt::white));
    EXPECT_NE(screen.copy(footer), print.copy(footer));
    ImageManagement::instance()->removeImage(file("IRI_0002.jpg"));
}

} // namespace

// The page's renderer, as the program installs it, draws an element's analysis objects on its
// false-colour picture and leaves the rest of the picture as it is.
TEST_F(ReportPageImages, TheRendererDrawsTheObjectsOnThePicture)
{
    // The three objects lie apart from each other, so that each can be checked in an area of its
    // own. The page stands alone without a widget, which means the objects must already be in the
    // picture that the element returns.
    const QString path = file("IRI_0640.jpg");
    ASSERT_TRUE(runRadiometricJpeg({"--size", "640x512", "--palette", "2", "--object", "2:R1:40,60;130,130",
                                    "--object", "3:E1:400,300;500,400", "--object", "4:L1:60,200;600,220"},
                                   path));
    ReportPage page;
    auto *ir = static_cast<ReportElementImage *>(page.createReportElement(ReportIrImage));
    ir->setGeometry(QRectF(100, 100, 300, 200));
    ir->setImagePath(path);
    const QImage picture = ir->image();
    ASSERT_EQ(picture.size(), QSize(640, 512));
    const ImageBorrow image =
        ImageManagement::instance()->borrow(ImageManagement::instance()->openImage(path)->getUid(), ImageManagement::Full);
    ASSERT_TRUE(image);
    // Brought to the format of the element's picture, so that a difference in pixel format is not
    // counted as drawing.
    const QImage plain = image->getInfraredImage().convertToFormat(picture.format());
    // Counts the pixels in an area that differ from the picture without objects. QRect's right()
    // and bottom() are the last pixels inside, so the loops include them.
    const auto differing = [&](const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        return count;
    };
    // The edge runs from x = 40 to x = 130, which is 91 pixels. More than 60 have to differ, which
    // leaves room for pixels that a dashed or smoothed line or a handle does not change.
    EXPECT_GT(differing(QRect(40, 60, 91, 1)), 60) << "the rectangle's top edge";
    // The band covers rows 340 to 359, around the ellipse's middle row 350, where its outline
    // passes close to the left and right ends of its box.
    EXPECT_GT(differing(QRect(400, 340, 101, 20)), 5) << "the ellipse";
    // The area spans x 560 to 629 and y 440 to 499. The ellipse ends at (500, 400) and the line at
    // y 220, so a single changed pixel here would mean that the picture itself was altered.
    EXPECT_EQ(differing(QRect(560, 440, 70, 60)), 0) << "a corner without objects";
}
