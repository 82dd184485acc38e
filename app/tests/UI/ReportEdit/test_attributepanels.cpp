// The attribute panels beside the report pages: which panel an element
// brings up, loading that sends nothing back, each control reaching the
// model once, the infrared image and analysis object lists, the table type,
// compare and detection-target settings, the page settings, language changes
// and element or document widgets deleted under a panel. Each panel loaded
// with an element is grabbed to a PNG.

#include "documenttestsupport.h"
#include "editionscope.h"
#include "pagetestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "UI/ReportEdit/diagramattributeswidget.h"
#include "UI/ReportEdit/imageattributeswidget.h"
#include "UI/ReportEdit/pageattributeswidget.h"
#include "UI/ReportEdit/reportanalyzeobjectcombobox.h"
#include "UI/ReportEdit/reportattributeswidget.h"
#include "UI/ReportEdit/reportelementarrowwidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportelementtextwidget.h"
#include "UI/ReportEdit/reportirimagescombobox.h"
#include "UI/ReportEdit/tableattributeswidget.h"
#include "UI/ReportEdit/textattributeswidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two snapshots taken around an action are compared as bytes, so a change to anything an element
// serializes with FullContents shows up, as do added, removed or reordered elements. Page settings
// such as margins are not in it.
QByteArray modelOf(const ReportPage *page)
{
    QJsonArray all;
    for (ReportElementBase *e : page->elements())
        all.append(e->serialize(FullContents));
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

// EXPECT_NE records a missing child but does not stop the test, so null is still returned and a
// caller that dereferences it crashes right after the message with the name.
template <typename T>
T *child(QWidget *panel, const char *name)
{
    T *w = panel->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// isVisibleTo() asks whether the child would show if the panel were shown, so the answer does not
// depend on the window system. A name that is not found counts as hidden, so a false result alone
// does not prove that the row exists.
bool shownIn(QWidget *panel, const char *name)
{
    QWidget *w = panel->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisibleTo(panel);
}

// Arrow widgets are kept in a list of their own, so both lists are searched. Null means that no
// widget shows the element, as can happen when it was added and the page not shown again with
// reshow().
ReportElementBaseWidget *widgetOf(PageFixture &f, ReportElementBase *element)
{
    for (ReportElementBaseWidget *w : f.widget->elementWidgets())
        if (w->reportElement() == element)
            return w;
    for (ReportElementArrowWidget *w : f.widget->arrowWidgets())
        if (w->reportElement() == element)
            return w;
    return nullptr;
}

// These are the displayed texts only; the user data behind an entry, such as an element id, has to
// be read with currentData().
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Picks an entry as the user does: the list opened, moved to the entry by
// keys, taken with Return (the entries passed on the way are not chosen).
void chooseEntry(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    // The view has no current row (-1) or some other row at first, and one key moves it one step:
    // from row 0 to index 7 takes seven Down keys. The guard of 64 ends the loop when the index
    // cannot be reached, for example in a shorter list.
    for (int guard = 0; guard < 64 && view->currentIndex().row() != index; ++guard)
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    // The box takes over the entry only at this key, so a move over several rows counts as one
    // change for the signal spies in the tests.
    QTest::keyClick(view, Qt::Key_Return);
}

// A check box is hit on its box and text, not on the empty rest of its width.
void clickCheckBox(QAbstractButton *box)
{
    // The point lies 6 pixels from the left edge at half height, inside the indicator. The default
    // of mouseClick() is the widget's centre, which a short text in a wide layout may not reach.
    // Radio buttons are clicked this way too.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The picture files are made once for the whole suite and shared through dir; each test builds its
// own page on them, so changes to elements do not carry over.
class ReportAttributePanels : public ::testing::Test
{
protected:
    // A failed assertion here leaves the remaining files unmade, as ASSERT returns from the
    // function at once.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // Rectangle, polyline, point, polygon and ellipse, in this id order.
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--object", "2:R1:10,10;70,60", "--object",
                                        "4:L1:20,20;60,30;90,80", "--object", "1:P1:80,60", "--object",
                                        "5:G1:10,90;40,100;30,110", "--object", "3:E1:100,10;140,50"},
                                       file("IRI_0001.jpg")));
        // This picture holds one object with a name the first one lacks, so a list that still
        // shows L1 after a change of image is recognised as stale.
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--object", "4:L2:10,10;100,100"}, file("IRI_0003.jpg")));
        // The odd size and the single colour let the logo test recognise exactly this picture in
        // the document after the import.
        QImage logo(200, 80, QImage::Format_RGB32);
        logo.fill(QColor(0, 118, 255));
        ASSERT_TRUE(logo.save(file("logo.png")));
        // The name says PNG but the content is plain text, so the file can be opened and yet not
        // decoded. The text reaches the disk when the QFile goes out of scope.
        QFile broken(file("broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no picture in here");
    }
    // The images leave the process-wide registry before their files do, so later suites in the
    // same process do not find entries whose paths are gone.
    static void TearDownTestSuite()
    {
        ImageManagement::instance()->removeImage(file("IRI_0001.jpg"));
        ImageManagement::instance()->removeImage(file("IRI_0003.jpg"));
        // No event loop runs between the tests, so objects handed to deleteLater() would otherwise
        // wait; this destroys them before the folder is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete dir;
        dir = nullptr;
    }
    // Works only between the set-up and the tear-down of the suite, as dir is null outside of it.
    static QString file(const char *name) { return dir->path() + QLatin1Char('/') + QLatin1String(name); }

    // A page with two infrared image elements (the second without picture), a
    // visible-light image, a histogram and a profile of the first, texts and tables.
    struct Scene
    {
        // The fixture owns the document and the page widget. The element pointers below refer into
        // that page, are not deleted by the scene and end with the fixture.
        PageFixture f;
        ReportElementImage *ir1, *ir2, *ir3, *vl, *plain, *histogram, *profile;
        ReportElementText *free, *smart, *notes;
        ReportElementTable *table, *compare;

        // With bind false no infrared element gets a picture, which suits tests that need the page
        // but not the objects. With true, ir2 still has none, for the cases of an image without
        // objects.
        explicit Scene(bool bind = true)
        {
            // The order of creation matters: the related-image lists show ir1, ir2 and ir3 as
            // entries 0, 1 and 2, and the tests choose by these numbers.
            ir1 = image(ReportIrImage, QRectF(90, 80, 200, 150));
            ir2 = image(ReportIrImage, QRectF(300, 80, 200, 150));
            ir3 = image(ReportIrImage, QRectF(90, 600, 120, 90));
            if (bind) {
                ir1->setImagePath(file("IRI_0001.jpg"));
                ir3->setImagePath(file("IRI_0003.jpg"));
            }
            vl = image(ReportVlImage, QRectF(90, 240, 120, 90));
            plain = image(ReportImage, QRectF(220, 240, 120, 90));
            histogram = image(ReportHistogram, QRectF(350, 240, 150, 90));
            profile = image(ReportDiagram, QRectF(350, 340, 150, 90));
            // Visible-light image, charts, notes and the compare table refer to ir1 by its id, not
            // by pointer, so the panels have to look the element up on the page.
            vl->setRelatedKeyElementId(ir1->elementId());
            histogram->setRelatedKeyElementId(ir1->elementId());
            profile->setRelatedKeyElementId(ir1->elementId());
            free = text(ReportText, QRectF(90, 340, 120, 40));
            smart = text(ReportSmartAnalyze, QRectF(90, 390, 120, 40));
            notes = text(ReportImageNotes, QRectF(220, 390, 120, 40));
            notes->setRelatedKeyElementId(ir1->elementId());
            table = static_cast<ReportElementTable *>(f.addElement(ReportTable, QRectF(90, 440, 200, 100)));
            // The table type test counts its changes from this 3 x 3 size.
            table->resizeTable(3, 3);
            compare = static_cast<ReportElementTable *>(f.addElement(ReportObjectCompare, QRectF(300, 440, 200, 120)));
            compare->setRelatedKeyElementId(ir1->elementId());
            // The page widget was given its page while that was still empty, so the page is shown
            // again to get widgets for the new elements; w() depends on them.
            f.reshow();
        }
        // The cast is unchecked: the code has to be one for which the page creates an image
        // element. The same holds for text() below with text elements.
        ReportElementImage *image(int code, const QRectF &r) { return static_cast<ReportElementImage *>(f.addElement(code, r)); }
        ReportElementText *text(int code, const QRectF &r) { return static_cast<ReportElementText *>(f.addElement(code, r)); }
        ReportElementBaseWidget *w(ReportElementBase *e) { return widgetOf(f, e); }
    };

    // Static because the suite-level functions, which have no fixture object, create and delete
    // it.
    static QTemporaryDir *dir;
};
QTemporaryDir *ReportAttributePanels::dir = nullptr;

// Puts one element of each listed code on a page, selects them in turn and checks all four element
// panels each time, so a panel left over from the element before is noticed as well.
TEST_F(ReportAttributePanels, PanelPerElementCode)
{
    PageFixture f;
    ReportAttributesWidget attributes;
    attributes.show();
    const struct
    {
        // This number goes straight to addElement(), and it is printed with a failed check to tell
        // which row of the table it was.
        int code;
        const char *panel; // null: the page panel alone
    } cases[] = {
        {ReportText, "widget_text_attributes"},       {ReportSmartAnalyze, "widget_text_attributes"},
        {ReportImageNotes, "widget_text_attributes"}, {ReportTitle, nullptr},
        {ReportTable, "widget_table_attributes"},     {ReportImageArguments, "widget_table_attributes"},
        {ReportObjectData, "widget_table_attributes"}, {ReportObjectCompare, "widget_table_attributes"},
        {ReportSurfaceTemperature, "widget_table_attributes"}, {ReportTemperatureRise, "widget_table_attributes"},
        {ReportImage, "widget_image_attributes"},     {ReportIrImage, "widget_image_attributes"},
        {ReportVlImage, "widget_image_attributes"},   {ReportHistogram, "widget_diagram_attributes"},
        {ReportDiagram, "widget_diagram_attributes"}, {ReportArrow, nullptr},
    };
    const char *panels[] = {"widget_text_attributes", "widget_table_attributes", "widget_image_attributes",
                            "widget_diagram_attributes"};
    // The elements are stacked 40 points apart and are 30 high, so they do not overlap: the 16
    // cases start at 80 and the last one at 80 + 15 * 40 = 680.
    int y = 80;
    QList<ReportElementBase *> elements;
    for (const auto &c : cases) {
        elements.append(f.addElement(c.code, QRectF(90, y, 120, 30)));
        y += 40;
    }
    // One call after the loop is enough, since it brings up widgets for all the elements added so
    // far.
    f.reshow();
    // elements and cases were filled in the same order, so index i means the same row in both.
    for (int i = 0; i < int(elements.size()); ++i) {
        ReportElementBaseWidget *w = widgetOf(f, elements.at(i));
        ASSERT_NE(w, nullptr) << cases[i].code;
        attributes.setCurrentReportElement(w);
        EXPECT_TRUE(shownIn(&attributes, "widget_page_attributes")) << cases[i].code;
        for (const char *panel : panels) {
            // Names are compared by content, not by address. For a null panel the expectation is
            // false for all four, which leaves the page panel alone.
            const bool expected = cases[i].panel && qstrcmp(panel, cases[i].panel) == 0;
            EXPECT_EQ(shownIn(&attributes, panel), expected) << cases[i].code << " " << panel;
        }
    }
    // The element panels hold the element only while it is selected.
    attributes.setCurrentReportElement(nullptr);
    // Deselecting has to clear the pointer in the panels as well as hide them, or a later control
    // change would still go to the old element.
    EXPECT_EQ(attributes.textAttributes()->currentReportElement(), nullptr);
    EXPECT_EQ(attributes.tableAttributes()->currentReportElement(), nullptr);
    EXPECT_FALSE(child<QWidget>(attributes.tableAttributes(), "widget_content")->isEnabled());
}

// Filling a control emits the same Qt signals as a user's change. This test selects elements of
// all the panels and checks that neither a content signal nor a changed model comes out of it.
TEST_F(ReportAttributePanels, LoadingSendsNothingBack)
{
    Scene s;
    ReportFontSetup odd;
    odd.fontSize = 11; // not in the size list
    odd.alignment = 7; // shown as left
    odd.bold = true;
    s.free->setFontSetup(odd);
    // The compare table needs a flag and some objects of its own here: for a table without them
    // the panel writes defaults into the model when it is shown, and the comparison below would
    // fail for that reason.
    s.compare->setCompareTemperatures(false, true, false);
    s.compare->setComparedObjects({1, 3});
    // L1 is the only polyline of the first picture and so the only object a profile can be given
    // there.
    s.profile->setRelatedAnalyzeObject(QStringLiteral("L1"));
    // The model was changed behind the widgets, so they are brought up again before s.w() looks
    // any of them up.
    s.f.reshow();

    ReportAttributesWidget attributes;
    attributes.show();
    const QList<ReportElementBase *> elements = {s.free, s.smart, s.notes, s.table, s.compare, s.ir1, s.ir2,
                                                 s.vl, s.plain, s.histogram, s.profile};
    // Twice round: the second time every panel goes from one element to another.
    for (int round = 0; round < 2; ++round) {
        for (ReportElementBase *e : elements) {
            ReportElementBaseWidget *w = s.w(e);
            ASSERT_NE(w, nullptr);
            // The snapshot and the spy both come before the selection, so anything sent while the
            // panel fills itself is caught.
            const QByteArray before = modelOf(s.f.page);
            QSignalSpy changed(w, &ReportElementBaseWidget::sigElementContentChanged);
            attributes.setCurrentReportElement(w);
            // A language change retexts the panels and keeps what they show.
            QList<int> shown;
            // The indices are noted after loading, so the two lists differ only if the language
            // signal moves a selection, for example by clearing and refilling a box.
            for (QComboBox *box : attributes.findChildren<QComboBox *>())
                shown.append(box->currentIndex());
            // The signal is emitted by hand and the language stays as it is, so only the retexting
            // code runs and the selections have to come out equal.
            emit Translator::instance()->sglLanguageChanged();
            QList<int> after;
            for (QComboBox *box : attributes.findChildren<QComboBox *>())
                after.append(box->currentIndex());
            EXPECT_EQ(after, shown) << e->elementType();
            EXPECT_EQ(changed.size(), 0) << e->elementType();
            // The signal count alone would miss a value written straight into the element without
            // a signal; the serialized model shows that too.
            EXPECT_EQ(modelOf(s.f.page), before) << e->elementType();
        }
    }
    attributes.setCurrentReportElement(s.w(s.free));
    // The size box belongs to the text panel and stays the same object while other elements are
    // selected, so the pointer remains usable below.
    auto *size = child<QComboBox>(attributes.textAttributes(), "comboBox_font_size");
    attributes.setCurrentReportElement(s.w(s.table)); // size 10 shown
    attributes.setCurrentReportElement(s.w(s.free));
    // 11 has no entry to select, so the box stays at 10 although the element holds 11.
    EXPECT_EQ(size->currentText(), QStringLiteral("10")) << "a size outside the list keeps the entry";
    EXPECT_TRUE(child<QPushButton>(attributes.textAttributes(), "btn_left")->isChecked());
    EXPECT_TRUE(child<QPushButton>(attributes.textAttributes(), "btn_bold")->isChecked());
    // The entry on display must not be taken for a choice: the element keeps its 11 until the user
    // picks a size.
    EXPECT_EQ(s.free->fontSetup().fontSize, 11);
}

// Operates the text panel alone, without the surrounding attributes widget, and follows each
// action into the element's font setup, type or related image.
TEST_F(ReportAttributePanels, TextControlsReachTheElementOnce)
{
    Scene s;
    TextAttributesWidget panel;
    panel.show();
    ReportElementBaseWidget *w = s.w(s.free);
    panel.setCurrentReportElement(w);
    EXPECT_TRUE(shownIn(&panel, "widget_text_type"));
    EXPECT_FALSE(shownIn(&panel, "widget_related_image"));
    // Connected after the panel was loaded, so the count below holds user actions only.
    QSignalSpy changed(w, &ReportElementBaseWidget::sigElementContentChanged);

    QTest::mouseClick(child<QPushButton>(&panel, "btn_bold"), Qt::LeftButton);
    EXPECT_TRUE(s.free->fontSetup().bold);
    QTest::mouseClick(child<QPushButton>(&panel, "btn_underline"), Qt::LeftButton);
    EXPECT_TRUE(s.free->fontSetup().underline);
    QTest::mouseClick(child<QPushButton>(&panel, "btn_right"), Qt::LeftButton);
    EXPECT_EQ(s.free->fontSetup().alignment, int(AlignRight));
    // Entry 7 of the size list is 20, and the six or so entries passed by the keys must not reach
    // the element as sizes.
    chooseEntry(child<QComboBox>(&panel, "comboBox_font_size"), 7);
    EXPECT_EQ(s.free->fontSetup().fontSize, 20);
    // Bold, underline, right alignment and size make four. A higher count would mean that a
    // control answered its own update or that an alignment button reported twice.
    EXPECT_EQ(changed.size(), 4) << "one change each";

    // Smart-analysis conclusion: related image only; notes: both rows.
    panel.setCurrentReportElement(s.w(s.smart));
    EXPECT_FALSE(shownIn(&panel, "widget_text_type"));
    EXPECT_TRUE(shownIn(&panel, "widget_related_image"));
    panel.setCurrentReportElement(s.w(s.notes));
    EXPECT_TRUE(shownIn(&panel, "widget_text_type"));
    EXPECT_TRUE(shownIn(&panel, "widget_related_image"));
    auto *related = child<ReportIrImagesComboBox>(&panel, "comboBox_related_image");
    // The entry's data is the element id, while its text is the file name or a caption; the id is
    // what links the notes to the image.
    EXPECT_EQ(related->currentData().toString(), s.ir1->elementId());

    // Free text to notes: the element's type changes, the related list shows no choice.
    panel.setCurrentReportElement(w);
    chooseEntry(child<QComboBox>(&panel, "comboBox_text_type"), 1);
    EXPECT_EQ(s.free->elementType(), int(ReportImageNotes));
    EXPECT_TRUE(shownIn(&panel, "widget_related_image"));
    // The element was free text and never had a related image, so the list is filled but stands at
    // no entry instead of quietly showing the first.
    EXPECT_EQ(related->currentIndex(), -1);
    chooseEntry(related, 1);
    EXPECT_EQ(s.free->relatedKeyElementId(), s.ir2->elementId());

    panel.setCurrentReportElement(nullptr);
    // Without an element the content is disabled as a whole, so no control can be used with
    // nothing to write to.
    EXPECT_FALSE(child<QWidget>(&panel, "widget_content")->isEnabled());
}

// The type box shows infrared, visible-light and plain images as entries 0, 1 and 2. The type
// decides which further row appears: none, the related image or the file path.
TEST_F(ReportAttributePanels, ImageRowsAndTypeChanges)
{
    Scene s;
    ImageAttributesWidget panel;
    panel.show();
    const struct
    {
        ReportElementImage *element;
        int index;
        // Whether the related-image row and the path row are expected for this element.
        bool related, path;
    } cases[] = {{s.ir1, 0, false, false}, {s.vl, 1, true, false}, {s.plain, 2, false, true}};
    for (const auto &c : cases) {
        panel.setCurrentReportElement(s.w(c.element));
        EXPECT_TRUE(shownIn(&panel, "widget_image_type"));
        EXPECT_EQ(child<QComboBox>(&panel, "comboBox_image_type")->currentIndex(), c.index);
        EXPECT_EQ(shownIn(&panel, "widget_related_image"), c.related) << c.index;
        EXPECT_EQ(shownIn(&panel, "widget_image_path"), c.path) << c.index;
    }
    // A plain picture made visible-light: the related row at once, the list filled.
    panel.setCurrentReportElement(s.w(s.plain));
    ReportElementBaseWidget *w = s.w(s.plain);
    QSignalSpy changed(w, &ReportElementBaseWidget::sigElementContentChanged);
    // Entry 1 is the visible-light type. The panel has to adapt its rows to the new type without
    // the element being selected again.
    chooseEntry(child<QComboBox>(&panel, "comboBox_image_type"), 1);
    EXPECT_EQ(s.plain->elementType(), int(ReportVlImage));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(shownIn(&panel, "widget_related_image"));
    EXPECT_FALSE(shownIn(&panel, "widget_image_path"));
    // Three entries, one for each infrared element of the page, including ir2 which has no
    // picture.
    EXPECT_EQ(child<QComboBox>(&panel, "comboBox_related_image")->count(), 3);
}

// Tests the list of infrared images without a panel around it, above all when it may send its
// selection signal and when it must keep quiet.
TEST_F(ReportAttributePanels, InfraredImageList)
{
    Scene s;
    ReportIrImagesComboBox box;
    QSignalSpy selected(&box, &ReportIrImagesComboBox::sigElementSelected);
    box.setCurrentPage(s.f.page, s.ir3->elementId());
    // An element with a picture is listed by its file name; ir2 has none and gets the translated
    // type caption with a number, here _2 as the second infrared element.
    EXPECT_EQ(itemsOf(&box), QStringList({"IRI_0001.jpg", Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE_IR") + "_2",
                                          "IRI_0003.jpg"}));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.toolTip(), QStringLiteral("IRI_0003.jpg"));
    EXPECT_EQ(selected.size(), 0) << "filling emits nothing";
    // A change of the index by code counts like a user's choice here, as long as the box shows a
    // page: going from 2 to 0 sends the id of ir1.
    box.setCurrentIndex(0);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), s.ir1->elementId());

    // An id of no infrared element of the page (case differs): no selection.
    box.setCurrentPage(s.f.page, s.ir1->elementId().toUpper() == s.ir1->elementId() ? QStringLiteral("x")
                                                                                       : s.ir1->elementId().toUpper());
    EXPECT_EQ(box.currentIndex(), -1);
    // Cleared or without page: unconnected, nothing is sent.
    box.clear();
    // An empty combo box makes the first added item current, so the index is 0 after this and the
    // step to 1 below is a real change that a remaining connection would report.
    box.addItem(QStringLiteral("a"), QStringLiteral("a"));
    box.addItem(QStringLiteral("b"), QStringLiteral("b"));
    box.setCurrentIndex(1);
    box.setCurrentPage(nullptr, QString());
    box.addItem(QStringLiteral("c"));
    box.setCurrentIndex(0);
    // Still the one signal from choosing ir1 above.
    EXPECT_EQ(selected.size(), 1);

    // A language change keeps the row and sends nothing.
    box.setCurrentPage(s.f.page, s.ir2->elementId());
    // Row 1 is the entry whose text contains a translated caption, so it is the one that has to be
    // rewritten without losing the selection.
    emit Translator::instance()->sglLanguageChanged();
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(selected.size(), 1);
}

// The object list is filtered by the kind of chart: 0 lists all, a histogram leaves out the point
// P1, a profile takes polylines only and a table code gets nothing. The names keep the order in
// which the picture was made.
TEST_F(ReportAttributePanels, AnalysisObjectListByChart)
{
    const struct
    {
        int type;
        QStringList names;
    } cases[] = {
        {0, {"R1", "L1", "P1", "G1", "E1"}},
        {ReportHistogram, {"R1", "L1", "G1", "E1"}},
        {ReportDiagram, {"L1"}},
        {ReportTable, {}},
    };
    ReportAnalyzeObjectComboBox box;
    QSignalSpy selected(&box, &ReportAnalyzeObjectComboBox::sigAnalyzeObjectSelected);
    for (const auto &c : cases) {
        // The same file is listed again with another type, so names left from the round before
        // would show up in the comparison.
        box.setCurrentIrImage(file("IRI_0001.jpg"), c.type);
        EXPECT_EQ(itemsOf(&box), c.names) << c.type;
    }
    EXPECT_EQ(selected.size(), 0) << "listing emits nothing";
    box.setCurrentIrImage(file("IRI_0001.jpg"), ReportHistogram);
    // Index 2 counts within the filtered list: it is G1 for a histogram, whereas the full list has
    // P1 there.
    box.setCurrentIndex(2);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), QStringLiteral("G1"));
    // A file that is no infrared image: empty, unconnected, dropped from the registry.
    box.setCurrentIrImage(file("logo.png"), 0);
    EXPECT_EQ(box.count(), 0);
    box.addItem(QStringLiteral("x"));
    // After the failed load the box is filled by hand and its index moved; the count staying at 1
    // shows that the signal is no longer connected.
    box.addItem(QStringLiteral("y"));
    box.setCurrentIndex(1);
    EXPECT_EQ(selected.size(), 1);
    bool registered = false;
    // Trying a file may enter it in the process-wide registry, so the entries are searched for its
    // path to make sure that none was left behind.
    for (InfraredImage *image : ImageManagement::instance()->getImageMap())
        registered = registered || image->getFilePath() == file("logo.png");
    EXPECT_FALSE(registered);
    // Destroys what was handed to deleteLater() during the test, as no event loop returns to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The object list depends on two things, the related image and the kind of chart, so both are
// varied: first another chart on the same image, then other images for the same chart.
TEST_F(ReportAttributePanels, DiagramRelatedImageAndObject)
{
    Scene s;
    DiagramAttributesWidget panel;
    panel.show();
    s.profile->setRelatedAnalyzeObject(QStringLiteral("L1"));
    ReportElementBaseWidget *w = s.w(s.profile);
    panel.setCurrentReportElement(w);
    auto *objects = child<QComboBox>(&panel, "comboBox_analyze_object");
    EXPECT_EQ(itemsOf(objects), QStringList({"L1"}));
    panel.setCurrentReportElement(s.w(s.histogram));
    EXPECT_EQ(itemsOf(objects), QStringList({"R1", "L1", "G1", "E1"}));
    // Entry 3 of the histogram's list is E1, the last of R1, L1, G1 and E1.
    chooseEntry(objects, 3);
    EXPECT_EQ(s.histogram->relatedAnalyzeObject(), QStringLiteral("E1"));
    // Another image: its objects listed, showing the one the element now holds.
    panel.setCurrentReportElement(w);
    // Entry 2 is ir3 with its single polyline L2. The L1 held by the profile does not exist there,
    // so keeping it would leave the chart without a valid object.
    chooseEntry(child<QComboBox>(&panel, "comboBox_related_image"), 2);
    EXPECT_EQ(s.profile->relatedKeyElementId(), s.ir3->elementId());
    EXPECT_EQ(itemsOf(objects), QStringList({"L2"}));
    // Compared with the element instead of a fixed name: what matters is that the box and the
    // model agree after the switch.
    EXPECT_EQ(objects->currentText(), s.profile->relatedAnalyzeObject());
    // The image without picture: no objects.
    chooseEntry(child<QComboBox>(&panel, "comboBox_related_image"), 1);
    EXPECT_EQ(s.profile->relatedKeyElementId(), s.ir2->elementId());
    EXPECT_EQ(objects->count(), 0);
}

// Choosing a table type may also resize the table. The test follows type, size and font through
// the model and, for the size, into the widget's grid.
TEST_F(ReportAttributePanels, TableTypeSizeAndFont)
{
    Scene s;
    // The second argument sets the edition directly, so the number of types does not depend on the
    // edition the test runs in.
    TableAttributesWidget panel(nullptr, 1);
    panel.show();
    // The derived type is needed for grid(); the cast gives null if the element is shown by
    // another kind of widget, and the assertion stops the test then.
    auto *tw = qobject_cast<ReportElementTableWidget *>(s.w(s.table));
    ASSERT_NE(tw, nullptr);
    panel.setCurrentReportElement(tw);
    auto *type = child<QComboBox>(&panel, "comboBox_table_type");
    EXPECT_EQ(type->count(), 4) << "edition 1 lists the four plain types";
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_FALSE(shownIn(&panel, "widget_related_image"));
    EXPECT_EQ(child<QSpinBox>(&panel, "spinBox_table_rows")->value(), 3);

    // Object table on a 3 x 3 table: 4 rows and 5 columns, then the type.
    QSignalSpy changed(tw, &ReportElementBaseWidget::sigElementContentChanged);
    // Entry 2 is the object table. The 3 x 3 table grows to 4 x 5, and as rows, columns and type
    // are set one after the other, three signals come out of one choice.
    chooseEntry(type, 2);
    EXPECT_EQ(s.table->elementType(), int(ReportObjectData));
    EXPECT_EQ(s.table->rowCount(), 4);
    EXPECT_EQ(s.table->columnCount(), 5);
    EXPECT_EQ(changed.size(), 3) << "rows, columns, type";
    EXPECT_TRUE(shownIn(&panel, "widget_related_image"));
    // Parameter table: 8 x 2.
    chooseEntry(type, 1);
    EXPECT_EQ(s.table->elementType(), int(ReportImageArguments));
    EXPECT_EQ(s.table->rowCount(), 8);
    EXPECT_EQ(s.table->columnCount(), 2);
    EXPECT_EQ(tw->grid()->columnCount(), 2) << "the grid follows";

    // Rows and columns by keys; the limits hold.
    auto *rows = child<QSpinBox>(&panel, "spinBox_table_rows");
    auto *cols = child<QSpinBox>(&panel, "spinBox_table_cols");
    rows->setFocus();
    // One Up key adds one row to the 8 of the parameter table.
    QTest::keyClick(rows, Qt::Key_Up);
    EXPECT_EQ(s.table->rowCount(), 9);
    cols->setFocus();
    // The box already stands at its minimum of 2, so Down has no effect and the table keeps its
    // columns.
    QTest::keyClick(cols, Qt::Key_Down);
    EXPECT_EQ(s.table->columnCount(), 2) << "two columns at least";
    EXPECT_EQ(cols->minimum(), 2);
    EXPECT_EQ(cols->maximum(), 12);
    EXPECT_EQ(rows->minimum(), 1);
    EXPECT_EQ(rows->maximum(), 32);

    QTest::mouseClick(child<QPushButton>(&panel, "btn_italic"), Qt::LeftButton);
    EXPECT_TRUE(s.table->fontSetup().italic);
    QTest::mouseClick(child<QPushButton>(&panel, "btn_center"), Qt::LeftButton);
    EXPECT_EQ(s.table->fontSetup().alignment, int(AlignCenter));

    // A language change retexts the list in place.
    const QByteArray before = modelOf(s.f.page);
    emit Translator::instance()->sglLanguageChanged();
    EXPECT_EQ(type->count(), 4);
    // Entry 1 is the parameter type chosen above. Had the list been rebuilt carelessly, the box
    // could fall back to entry 0 and change the table's type.
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(modelOf(s.f.page), before);
}

// Unlike the other panels this one writes on loading: a compare table with no flags and no objects
// gets all three temperatures and the first two objects. The test checks these defaults and then
// the changes made by hand.
TEST_F(ReportAttributePanels, ObjectCompareDefaultsAndChanges)
{
    Scene s;
    TableAttributesWidget panel(nullptr, 1);
    panel.show();
    auto *tw = qobject_cast<ReportElementTableWidget *>(s.w(s.compare));
    ASSERT_NE(tw, nullptr);
    // A precondition: the check boxes below are made from these five objects, so a picture that
    // failed to load is reported here and not as a wrong count later.
    ASSERT_EQ(s.ir1->irImageInfo().objects.size(), 5);
    panel.setCurrentReportElement(tw);
    EXPECT_TRUE(s.compare->compareMaxTemp());
    EXPECT_TRUE(s.compare->compareMinTemp());
    EXPECT_TRUE(s.compare->compareAvgTemp());
    // Objects are stored by their position in the image's list, so 0 and 1 stand for R1 and L1.
    EXPECT_EQ(s.compare->comparedObjects(), QList<qint64>({0, 1}));
    // There is one check box for each object of the related image, in the same order, so
    // boxes.at(3) belongs to G1.
    QList<MyObjectCheckBox *> boxes = panel.findChildren<MyObjectCheckBox *>();
    ASSERT_EQ(boxes.size(), 5);
    QStringList checked;
    for (MyObjectCheckBox *b : boxes)
        if (b->isChecked())
            checked.append(b->text());
    EXPECT_EQ(checked, QStringList({"R1", "L1"}));
    for (const char *name : {"checkBox_compare_max_temp", "checkBox_compare_min_temp", "checkBox_compare_avg_temp"})
        EXPECT_TRUE(child<QCheckBox>(&panel, name)->isChecked()) << name;

    clickCheckBox(child<QCheckBox>(&panel, "checkBox_compare_min_temp"));
    EXPECT_FALSE(s.compare->compareMinTemp());
    EXPECT_TRUE(s.compare->compareMaxTemp());
    clickCheckBox(boxes.at(3));
    // Ticking adds position 3 to the 0 and 1 already there; unticking box 0 below then leaves 1
    // and 3, with no renumbering of the rest.
    EXPECT_EQ(s.compare->comparedObjects(), QList<qint64>({0, 1, 3}));
    clickCheckBox(boxes.at(0));
    EXPECT_EQ(s.compare->comparedObjects(), QList<qint64>({1, 3}));

    // All three flags off pass on; the next showing sets all three again.
    clickCheckBox(child<QCheckBox>(&panel, "checkBox_compare_max_temp"));
    clickCheckBox(child<QCheckBox>(&panel, "checkBox_compare_avg_temp"));
    EXPECT_FALSE(s.compare->compareMaxTemp() || s.compare->compareMinTemp() || s.compare->compareAvgTemp());
    // Passing null first makes the next call a fresh load of the same table, and that is where the
    // defaults are filled in again.
    panel.setCurrentReportElement(nullptr);
    panel.setCurrentReportElement(tw);
    EXPECT_TRUE(s.compare->compareMaxTemp() && s.compare->compareMinTemp() && s.compare->compareAvgTemp());

    // An image with one object: nothing compared is set.
    chooseEntry(child<QComboBox>(&panel, "comboBox_related_image"), 2);
    EXPECT_EQ(s.compare->relatedKeyElementId(), s.ir3->elementId());
    // The boxes of the former image are gone with the change, so the pointers in the old list must
    // not be used and the search is repeated.
    boxes = panel.findChildren<MyObjectCheckBox *>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first()->text(), QStringLiteral("L2"));
}

// Covers the judgment tables, whose detection target is stored with the table. Choosing a target
// must change that one value and leave type and size as they are.
TEST_F(ReportAttributePanels, DetectionTargetReachesTheTable)
{
    Scene s(false);
    // Added after the scene was built, so the page has to be shown again below before a widget for
    // it can be found.
    auto *judgment = static_cast<ReportElementTable *>(s.f.addElement(ReportSurfaceTemperature, QRectF(90, 700, 300, 60)));
    judgment->setCheckDevicePart(3);
    // Size and target are set before the snapshot, so whatever differs after loading was written
    // by the panel.
    judgment->resizeTable(5, 3);
    s.f.reshow();
    auto *tw = qobject_cast<ReportElementTableWidget *>(s.w(judgment));
    ASSERT_NE(tw, nullptr);
    TableAttributesWidget panel(nullptr, 6);
    panel.show();
    const QByteArray before = modelOf(s.f.page);
    panel.setCurrentReportElement(tw);
    // Filling the target list must not write its first entry over the stored target 3.
    EXPECT_EQ(modelOf(s.f.page), before);
    auto *target = child<QComboBox>(&panel, "comboBox_related_detecTarget");
    auto *type = child<QComboBox>(&panel, "comboBox_table_type");
    EXPECT_EQ(type->count(), 9);
    EXPECT_EQ(target->count(), 9);
    // Entry 4 of the nine types is the surface temperature table.
    EXPECT_EQ(type->currentIndex(), 4);
    EXPECT_TRUE(shownIn(&panel, "widget_related_detecTarget"));
    EXPECT_EQ(target->currentIndex(), 3) << "the table's own target";

    QSignalSpy changed(tw, &ReportElementBaseWidget::sigElementContentChanged);
    // The list position is the stored value: entry 6 becomes device part 6.
    chooseEntry(target, 6);
    EXPECT_EQ(judgment->checkDevicePart(), 6);
    EXPECT_EQ(judgment->elementType(), int(ReportSurfaceTemperature));
    EXPECT_EQ(judgment->rowCount(), 5);
    EXPECT_EQ(judgment->columnCount(), 3);
    // A target change is one signal, unlike a type change, which may also send one each for rows
    // and columns.
    EXPECT_EQ(changed.size(), 1) << "one refresh";

    // A language change retexts without choosing a target.
    emit Translator::instance()->sglLanguageChanged();
    EXPECT_EQ(target->currentIndex(), 6);
    EXPECT_EQ(judgment->checkDevicePart(), 6);

    // Relative rise chosen: the kept target goes with the new type.
    chooseEntry(type, 5);
    // Entry 5 is the relative temperature table. The target chosen for the former type must
    // survive the change and not return to the first entry.
    EXPECT_EQ(judgment->elementType(), int(ReportRelativeTemperature));
    EXPECT_EQ(judgment->checkDevicePart(), 6);
}

// The panel of the running edition: editions 6, 16 and 20 list the nine table types and the
// nine detection targets, and a chosen target reaches the table; any other lists the four
// plain types and shows a judgment table's target row with an empty list.
TEST_F(ReportAttributePanels, TableTypesAndDetectionTargetsByEdition)
{
    // Edition 1 stands for those that list only the plain types; the other three are expected to
    // behave alike.
    for (int edition : {6, 16, 20, 1}) {
        SCOPED_TRACE(edition);
        // The panel below is built without an edition argument and goes by the running edition, so
        // it has to be made while this scope is alive. Each round ends the scope and with it the
        // setting.
        EditionScope scope(edition);
        const bool judgment = edition != 1;
        Scene s(false);
        auto *table = static_cast<ReportElementTable *>(s.f.addElement(ReportSurfaceTemperature, QRectF(90, 700, 300, 60)));
        table->setCheckDevicePart(3);
        table->resizeTable(5, 3);
        s.f.reshow();
        auto *tw = qobject_cast<ReportElementTableWidget *>(s.w(table));
        ASSERT_NE(tw, nullptr);
        TableAttributesWidget panel;
        panel.show();
        panel.setCurrentReportElement(tw);
        auto *target = child<QComboBox>(&panel, "comboBox_related_detecTarget");
        auto *type = child<QComboBox>(&panel, "comboBox_table_type");
        // Both pointers are used right after this, and child() only records a missing one without
        // stopping.
        ASSERT_TRUE(target && type);
        EXPECT_EQ(type->count(), judgment ? 9 : 4);
        EXPECT_EQ(target->count(), judgment ? 9 : 0);
        // The surface temperature type is not among the four plain entries, so the box shows no
        // selection instead of a wrong type.
        EXPECT_EQ(type->currentIndex(), judgment ? 4 : -1);
        EXPECT_TRUE(shownIn(&panel, "widget_related_detecTarget"));
        // The target list is empty in this case, so there is nothing to choose.
        if (!judgment)
            continue;
        EXPECT_EQ(target->currentIndex(), 3);
        chooseEntry(target, 6);
        EXPECT_EQ(table->checkDevicePart(), 6);
        EXPECT_EQ(table->elementType(), int(ReportSurfaceTemperature));
    }
}

// The panels keep pointers to widgets they do not own. The test destroys those widgets while they
// are selected and checks that the panels let go of them by themselves.
TEST_F(ReportAttributePanels, DeletedWidgetsAreForgotten)
{
    // Held by pointer so that the test can end the scene in two steps, first the page widget and
    // then the document with its elements.
    auto s = std::make_unique<Scene>();
    ReportAttributesWidget attributes;
    attributes.show();
    attributes.setCurrentEditPage(s->f.widget.get());
    attributes.setCurrentReportElement(s->w(s->compare));
    ASSERT_EQ(attributes.tableAttributes()->currentReportElement(), s->w(s->compare));
    // The page widget takes its element widgets with it. The elements still exist at this moment,
    // which is the order the fixture's destructor keeps as well; its own reset() finds nothing
    // left later.
    s->f.widget.reset();
    EXPECT_EQ(attributes.currentEditPage(), nullptr);
    EXPECT_EQ(attributes.currentReportElement(), nullptr);
    EXPECT_EQ(attributes.tableAttributes()->currentReportElement(), nullptr);
    // The list entries came from the page that is gone, so they have to go too, not just the
    // pointer to the table widget.
    EXPECT_EQ(child<QComboBox>(attributes.tableAttributes(), "comboBox_related_image")->count(), 0);
    s.reset();
    // Nothing left refers to the gone page or elements.
    emit Translator::instance()->sglLanguageChanged();
    attributes.setCurrentReportElement(nullptr);

    // A document widget closed under the page panel.
    auto document = std::make_unique<QivraReportDocument>();
    document->addEmptyPage();
    // Deleted by hand below while the document is still alive, so only the widget vanishes under
    // the panel.
    auto *dw = new ReportDocumentWidget;
    dw->setReportDocument(document.get());
    attributes.setCurrentEditDocument(dw);
    EXPECT_TRUE(child<QWidget>(attributes.pageAttributes(), "widget_content")->isEnabled());
    delete dw;
    EXPECT_EQ(attributes.currentEditDocument(), nullptr);
    EXPECT_EQ(attributes.pageAttributes()->currentEditDocument(), nullptr);
    EXPECT_FALSE(child<QWidget>(attributes.pageAttributes(), "widget_content")->isEnabled());
    // No check follows this key: the slider has no document to write to, and getting past the line
    // is the test.
    QTest::keyClick(child<QSlider>(attributes.pageAttributes(), "slider_horizon_margin"), Qt::Key_PageUp);
}

// Replaces the file dialog for the logo with a prepared path, since a modal dialog would block the
// test.
class LogoAnswer : public PageAttributesWidget
{
public:
    QString answer;

protected:
    QString askLogoPath(const QString &, const QString &) override { return answer; }
};

// Takes the page panel through margins, header and footer, logo and page numbers with one
// document, then switches to a second one. The later steps build on the state left by the earlier
// ones.
TEST_F(ReportAttributePanels, PageAttributes)
{
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    ReportElementBase *wide = page->createReportElement(ReportText);
    wide->setGeometry(QRectF(90, 100, 415, 40)); // the whole width between the 90-point margins
    ReportPageSetup setup = document.pageSetup();
    setup.horizonMargin = 30; // below the slider's range
    document.setPageSetup(setup);
    // With a margin of 30 the content is 595 - 2 * 30 = 535 points wide. The element is laid over
    // exactly that width, so the margin change below has something to stretch with.
    wide->setGeometry(QRectF(30, 100, 535, 40));
    ReportDocumentWidget dw;
    dw.setReportDocument(&document);
    LogoAnswer panel;
    panel.show();
    panel.setCurrentEditDocument(&dw);
    auto *horizon = child<QSlider>(&panel, "slider_horizon_margin");
    // The slider starts at 45 and cannot show 30, so it stands at its lower end while the document
    // keeps its own value.
    EXPECT_EQ(horizon->value(), 45);
    EXPECT_EQ(document.pageSetup().horizonMargin, 30) << "loading keeps the document's margin";

    // Margins: the elements follow the content width.
    horizon->setFocus();
    // End moves the slider to its maximum of 120. The full-width element then starts at 120 and is
    // 595 - 240 = 355 points wide.
    QTest::keyClick(horizon, Qt::Key_End);
    EXPECT_EQ(document.pageSetup().horizonMargin, 120);
    EXPECT_DOUBLE_EQ(wide->geometry().x(), 120.0);
    EXPECT_DOUBLE_EQ(wide->geometry().width(), 595.0 - 240.0);
    auto *vertical = child<QSlider>(&panel, "slider_vertical_margin");
    vertical->setFocus();
    // Home goes to the minimum, which is 60 for the vertical margin.
    QTest::keyClick(vertical, Qt::Key_Home);
    EXPECT_EQ(document.pageSetup().verticalMargin, 60);

    // Header and footer when editing finishes; 36 characters at most.
    auto *header = child<QLineEdit>(&panel, "lineEdit_page_header");
    header->setFocus();
    QTest::keyClicks(header, QStringLiteral("Substation North"));
    // Typing alone must not touch the document; a header that was never created and an empty one
    // both count as unchanged.
    EXPECT_TRUE(document.pageHeader() == nullptr || document.pageHeader()->text().isEmpty());
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_EQ(dw.pageHeaderText(), QStringLiteral("Substation North"));
    auto *footer = child<QLineEdit>(&panel, "lineEdit_page_footer");
    footer->setFocus();
    // 40 characters are typed and the field takes the first 36.
    QTest::keyClicks(footer, QString(40, QLatin1Char('x')));
    QTest::keyClick(footer, Qt::Key_Return);
    EXPECT_EQ(dw.pageFooterText(), QString(36, QLatin1Char('x')));

    // Logo position and page numbers; the checked position sent again changes nothing.
    clickCheckBox(child<QRadioButton>(&panel, "btn_right"));
    // The positions are stored as numbers, and the right one is 2.
    EXPECT_EQ(document.pageSetup().headerLogoAlignment, 2);
    QSignalSpy position(&panel, &PageAttributesWidget::sigHeaderLogoPositionChanged);
    clickCheckBox(child<QRadioButton>(&panel, "btn_right"));
    // The checked button still reports the click, so the signal comes once although the position
    // stays the same.
    EXPECT_EQ(position.size(), 1);
    // The state is read first and then expected to flip, so the check does not depend on the
    // default.
    const bool numbers = dw.isShowPageNumber();
    clickCheckBox(child<QCheckBox>(&panel, "checkBox_page_number"));
    EXPECT_NE(dw.isShowPageNumber(), numbers);

    // Logo off: the details are disabled.
    clickCheckBox(child<QCheckBox>(&panel, "checkBox_enable_logo"));
    EXPECT_EQ(dw.isLogoEnabled(), child<QCheckBox>(&panel, "checkBox_enable_logo")->isChecked());
    EXPECT_EQ(child<QWidget>(&panel, "widget_logo_2")->isEnabled(), dw.isLogoEnabled());
    // The import below needs the logo details enabled, so the box is clicked back on if the click
    // above turned it off.
    if (!dw.isLogoEnabled())
        clickCheckBox(child<QCheckBox>(&panel, "checkBox_enable_logo"));
    ASSERT_TRUE(dw.isLogoEnabled());

    // Imported logo, an unreadable one (warning, old logo kept), the edition's default.
    panel.answer = file("logo.png");
    QTest::mouseClick(child<QPushButton>(&panel, "btn_open_logo"), Qt::LeftButton);
    EXPECT_EQ(document.logoImage().size(), QSize(200, 80));
    EXPECT_EQ(document.logoImage().pixelColor(10, 10), QColor(0, 118, 255));
    panel.answer = file("broken.png");
    {
        // The script has to exist before the click: the message box runs its own modal loop inside
        // mouseClick(), and only the script's timer can press the button there. Leaving the block
        // ends the polling.
        BoxScript boxes({"btnCWBConfirm"});
        QTest::mouseClick(child<QPushButton>(&panel, "btn_open_logo"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        // The noted entry is the box's object name, a bar and the message, so only its end is
        // compared.
        EXPECT_TRUE(boxes.seen.first().endsWith(Translator::getText("IMAGE_ANALYSE_OPEN_FAIL")));
    }
    EXPECT_EQ(document.logoImage().size(), QSize(200, 80));
    QTest::mouseClick(child<QPushButton>(&panel, "btn_default_logo"), Qt::LeftButton);
    const QImage edition = ReportBuilder::defaultLogoImage();
    // An edition may come without a default logo. File name and picture then have to be missing
    // together, and the document's logo becomes null as well.
    EXPECT_EQ(ReportBuilder::defaultLogoFileName(ConfigInfo::getVersionType()).isEmpty(), edition.isNull());
    EXPECT_EQ(document.logoImage().isNull(), edition.isNull());
    if (!edition.isNull()) {
        EXPECT_EQ(document.logoImage().size(), edition.size());
    }
    EXPECT_EQ(child<QPushButton>(&panel, "btn_default_logo")->toolTip(),
              Translator::getText("REPORT_ATTRIBUTES_LOGO_DEFAULT"));
    // A full attributes widget on the same document, used only for the picture; the checks go on
    // with panel.
    ReportAttributesWidget host;
    host.resize(400, 700);
    host.setCurrentEditDocument(&dw);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_TRUE(host.grab().save(artefactPath("attributes_page.png")));

    // Another document widget: the panel loads it and leaves the first alone.
    QivraReportDocument second;
    second.addEmptyPage();
    ReportDocumentWidget dw2;
    dw2.setReportDocument(&second);
    panel.setCurrentEditDocument(&dw2);
    // 90 is the margin of a new document, so the 120 set in the first one has not been carried
    // over.
    EXPECT_EQ(horizon->value(), 90);
    EXPECT_EQ(header->text(), QString());
    horizon->setFocus();
    // The key has to reach the second document only: the first keeps its 120 while the second
    // moves away from 90.
    QTest::keyClick(horizon, Qt::Key_PageDown);
    EXPECT_EQ(document.pageSetup().horizonMargin, 120);
    EXPECT_NE(second.pageSetup().horizonMargin, 90);
}

// Checks that the margin captions, which may wrap, are not cut off in a narrow column, and saves a
// picture of the panel for each language.
TEST_F(ReportAttributePanels, MarginCaptionsShownWholeInEnglishAndGerman)
{
    for (const char *language : {"english", "german"}) {
        SCOPED_TRACE(language);
        Translator::instance()->changeLanguage(QLatin1String(language));
        LogoAnswer panel;
        panel.setFixedWidth(244); // the report page's attribute column
        panel.show();
        // Lets the pending layout events run, since the label sizes measured below are not final
        // before that.
        QCoreApplication::processEvents();
        for (const auto &c : {std::make_pair("label_horizon_margin", "REPORT_ATTRIBUTES_HORIZEN_MARGIN"),
                              std::make_pair("label_vertical_margin", "REPORT_ATTRIBUTES_VERTICAL_MARGIN")}) {
            SCOPED_TRACE(c.first);
            auto *label = child<QLabel>(&panel, c.first);
            const QString whole = Translator::getText(c.second);
            EXPECT_EQ(label->text(), whole);
            EXPECT_EQ(label->toolTip(), whole);
            // A wrapped text breaks between words, so it is enough that each word fits the label's
            // width by itself; a longer one would be clipped.
            for (const QString &word : whole.split(QLatin1Char(' ')))
                EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(word));
            // heightForWidth() gives the height the wrapped text needs at the present width, so a
            // smaller label would hide its last line.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            // The label's right edge is converted to panel coordinates, as the label may sit in
            // nested widgets.
            EXPECT_LE(label->mapTo(&panel, QPoint(label->width(), 0)).x(), panel.width());
        }
        EXPECT_TRUE(panel.grab().save(artefactPath(QStringLiteral("attributes_page_%1.png").arg(QLatin1String(language)))));
    }
    // The translator is shared by the whole process, so the language is put back for the tests
    // that follow.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// A panel made in English and switched to Chinese (one line each) gives its captions the
// height of a panel made in Chinese, not the two lines the English texts took.
TEST_F(ReportAttributePanels, CaptionsTakeTheHeightOfTheirNewLanguage)
{
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    LogoAnswer switched;
    switched.setFixedWidth(244);
    switched.show();
    QCoreApplication::processEvents();
    const char *const captions[] = {"label_horizon_margin", "label_vertical_margin", "label_page_header",
                                    "label_page_footer"};
    // Read before the switch, because the same label is given a new height afterwards.
    const int englishHeight = child<QLabel>(&switched, "label_horizon_margin")->minimumHeight();
    // The first panel is retexted by this while it is open; the second one is built after it and
    // serves as the measure.
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    LogoAnswer made;
    made.setFixedWidth(244);
    made.show();
    QCoreApplication::processEvents();
    for (const char *name : captions) {
        SCOPED_TRACE(name);
        auto *label = child<QLabel>(&switched, name);
        EXPECT_EQ(label->text(), child<QLabel>(&made, name)->text());
        EXPECT_EQ(label->minimumHeight(), child<QLabel>(&made, name)->minimumHeight());
        QLabel *madeLabel = child<QLabel>(&made, name);
        // The minimum height is set at once, but the layout applies it in later events, so the
        // actual height is waited for.
        EXPECT_TRUE(waitUntil([&] { return label->height() == madeLabel->height(); }))
            << label->height() << " " << madeLabel->height();
    }
    // Makes sure the comparison means something: if both languages needed the same height, a panel
    // that kept its old one would pass unnoticed.
    EXPECT_LT(child<QLabel>(&made, "label_horizon_margin")->minimumHeight(), englishHeight);
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// Saves one picture for each of the four element panels, selected through the attributes widget as
// in use, for inspection by eye.
TEST_F(ReportAttributePanels, PictureOfEachPanel)
{
    Scene s;
    // The lambda is called on the spot to build the setup in one expression. Bold, 14 points and
    // centred differ from the defaults, so the picture shows whether the controls follow the
    // element.
    s.notes->setFontSetup([] { ReportFontSetup f; f.bold = true; f.fontSize = 14; f.alignment = AlignCenter; return f; }());
    s.profile->setRelatedAnalyzeObject(QStringLiteral("L1"));
    s.f.reshow();
    ReportAttributesWidget attributes;
    attributes.resize(400, 760);
    // Gives the page panel, which stays visible above or beside the element panels, a document to
    // show in the pictures.
    QivraReportDocument document;
    document.addEmptyPage();
    ReportDocumentWidget dw;
    dw.setReportDocument(&document);
    attributes.setCurrentEditDocument(&dw);
    attributes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&attributes));
    const struct
    {
        ReportElementBase *element;
        QWidget *panel;
        const char *name;
    } cases[] = {{s.notes, attributes.textAttributes(), "attributes_text.png"},
                 {s.compare, attributes.tableAttributes(), "attributes_table.png"},
                 {s.vl, attributes.imageAttributes(), "attributes_image.png"},
                 {s.profile, attributes.diagramAttributes(), "attributes_diagram.png"}};
    for (const auto &c : cases) {
        attributes.setCurrentReportElement(s.w(c.element));
        QCoreApplication::processEvents();
        // Stops before saving when the wrong panel came up, since grab() also renders a hidden
        // widget and would leave a misleading picture.
        ASSERT_TRUE(c.panel->isVisible()) << c.name;
        EXPECT_TRUE(c.panel->grab().save(artefactPath(c.name))) << c.name;
    }
}

} // namespace
