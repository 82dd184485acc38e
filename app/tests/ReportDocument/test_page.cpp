// The report page: fresh ids, clipping to the content area when read, margin
// rescaling, reading order and rows, removal and relations, the page JSON and
// what the page takes from its document.

#include "reporttestsupport.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace {

// The id is the type name in lower case, so two entries of one type on the same page would share
// an id. The tests here use each type at most once per page.
QJsonObject elementJson(const char *type, const QRectF &rect)
{
    return QJsonObject{{"ObjectType", "ReportElement"},
                       {"element_type", type},
                       {"element_id", QString::fromLatin1(type).toLower()},
                       {"geometry", ReportBuilder::geometryToJson(rect)}};
}

TEST(ReportPage, FreshIdsAndLookup)
{
    // Lower-case hex in the 8-4-4-4-12 form without braces. QUuid's default text form, which has
    // braces, would not match.
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    ReportPage page;
    QStringList ids;
    // One element of each code. 31 is the only one that counts as an image and 41 the only one
    // that counts as an arrow, which gives the counts of 1 further down.
    for (int code : {10, 20, 31, 41, 44}) {
        ReportElementBase *element = page.createReportElement(code);
        // ASSERT rather than EXPECT, since the next lines dereference the element.
        ASSERT_NE(element, nullptr) << code;
        EXPECT_TRUE(uuid.match(element->elementId()).hasMatch()) << element->elementId().toStdString();
        EXPECT_EQ(element->page(), &page);
        EXPECT_TRUE(element->geometry().isNull());
        EXPECT_EQ(page.findReportElement(element->elementId()), element);
        ids.append(element->elementId());
    }
    // Five entries are left after this only if all five ids differ.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 5);
    // A code without an element class gives null and adds nothing to the page, so the element
    // count below is still 5.
    for (int code : {0, 42, 43, 45, 46})
        EXPECT_EQ(page.createReportElement(code), nullptr) << code;
    EXPECT_EQ(page.elements().size(), 5);
    EXPECT_EQ(page.findReportElement(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(page.imageElements().size(), 1);
    EXPECT_EQ(page.imageElements(31).size(), 1);
    // The filter takes the exact code: the element made with 31 is not listed under 33.
    EXPECT_EQ(page.imageElements(33).size(), 0);
    EXPECT_EQ(page.arrowElements().size(), 1);
}

TEST(ReportPage, ReadingClipsToTheContentArea)
{
    ReportPage page;
    // The content area lies one unit inside the margins. On a 595 x 842 page with margins 90 and
    // 72 it starts at 90 + 1 and 72 + 1 and measures 595 - 180 - 2 = 413 by 842 - 144 - 2 = 696,
    // so it ends at x 504 and y 769.
    EXPECT_EQ(page.contentArea(), QRectF(91, 73, 413, 696));
    // The arrow's rectangle is empty and both points lie outside the content area, which shows
    // whether clipping touches the points.
    QJsonObject arrow = elementJson("Arrow", QRectF());
    arrow.insert("start_pos", QJsonArray{80, 60});
    arrow.insert("end_pos", QJsonArray{600, 900});
    // Seven entries, of which four become elements. The page footer, the entry without an element
    // type and the bare number are skipped, and reading goes on past them.
    const QJsonObject json{
        {"ObjectType", "ReportPage"},
        {"report_elements", QJsonArray{elementJson("Text", QRectF(80, 60, 100, 100)),
                                       elementJson("Title", QRectF(100, 100, 50, 20)),
                                       elementJson("Table", QRectF(400, 700, 200, 200)), arrow,
                                       elementJson("PageFooter", QRectF(0, 0, 10, 10)),
                                       QJsonObject{{"ObjectType", "ReportElement"}}, QJsonValue(5)}}};
    page.deserialize(json);
    ASSERT_EQ(page.elements().size(), 4);
    // The text spans x 80 to 180 and y 60 to 160. Cut at the left edge 91 and the top edge 73, it
    // keeps 180 - 91 = 89 by 160 - 73 = 87.
    EXPECT_EQ(page.elements().at(0)->geometry(), QRectF(91, 73, 89, 87));
    EXPECT_EQ(page.elements().at(1)->geometry(), QRectF(100, 100, 50, 20));
    // The table would reach x 600 and y 900. Cut at 504 and 769, it keeps 104 by 69.
    EXPECT_EQ(page.elements().at(2)->geometry(), QRectF(400, 700, 104, 69));
    // The cast relies on elements keeping the order of the JSON array: the arrow is the fourth
    // entry that is kept.
    auto *readArrow = static_cast<ReportElementArrow *>(page.elements().at(3));
    EXPECT_EQ(readArrow->startPos(), QPointF(80, 60));
    EXPECT_EQ(readArrow->endPos(), QPointF(600, 900));
    for (ReportElementBase *element : page.elements())
        EXPECT_EQ(element->page(), &page);

    // A page setup's margins are taken as they are, before the elements are clipped.
    ReportPage wide;
    // The setup names only the horizontal margin, so the vertical one keeps its default of 72.
    wide.deserialize(QJsonObject{{"page_setup", QJsonObject{{"horizon_margin", 50}}},
                                 {"report_elements", QJsonArray{elementJson("Text", QRectF(40, 100, 100, 20))}}});
    EXPECT_EQ(wide.horizonMargin(), 50);
    EXPECT_EQ(wide.verticalMargin(), 72);
    // The content area now starts at 50 + 1 = 51, and the text that ends at x 140 keeps 140 - 51 =
    // 89. Had the new margin rescaled the element as setHorizonMargin does, its x and width would
    // come out differently.
    EXPECT_EQ(wide.elements().at(0)->geometry(), QRectF(51, 100, 89, 20));
}

TEST(ReportPage, MarginChangesRescaleTheElements)
{
    ReportPage page;
    ReportElementBase *text = page.createReportElement(10);
    // The text fills the full width between the margins, 595 - 2 * 90 = 415, so after each margin
    // change it has to reach from margin to margin again.
    text->setGeometry(QRectF(90, 72, 415, 100));
    ReportElementBase *arrow = page.createReportElement(41);
    static_cast<ReportElementArrow *>(arrow)->setPositions(QPointF(100, 100), QPointF(200, 200));
    // The rectangle starts 10 units inside the left margin. With the margin at 50 that distance
    // grows by 495 / 415, which puts x at about 61.93.
    arrow->setGeometry(QRectF(100, 100, 100, 100));

    // An x position becomes the new margin plus its distance from the old margin times 495 / 415;
    // widths take the same factor.
    page.setHorizonMargin(50);
    EXPECT_DOUBLE_EQ(text->geometry().x(), 50.0);
    EXPECT_DOUBLE_EQ(text->geometry().width(), 495.0);
    // Compared exactly, because a horizontal change must leave y and height untouched rather than
    // scale them by one.
    EXPECT_EQ(text->geometry().y(), 72.0);
    EXPECT_EQ(text->geometry().height(), 100.0);
    // Arrows move through their rectangle; their points stay.
    EXPECT_DOUBLE_EQ(arrow->geometry().x(), 50 + 10 * 495.0 / 415.0);
    EXPECT_EQ(static_cast<ReportElementArrow *>(arrow)->startPos(), QPointF(100, 100));

    // Setting the margin it already has must not move anything.
    page.setVerticalMargin(72);
    EXPECT_EQ(text->geometry().y(), 72.0);
    page.setVerticalMargin(21);
    // The ratio of the new height between the margins to the old one, 800 / 698 or about 1.146.
    // The text sat exactly on the old margin, so its y becomes the new margin, 21.
    const double e = (842.0 - 42.0) / (842.0 - 144.0);
    EXPECT_DOUBLE_EQ(text->geometry().y(), 21.0);
    EXPECT_DOUBLE_EQ(text->geometry().height(), 100.0 * e);

    // A document's margins reach the page when it is attached.
    TestDocument document;
    // These are the margins the text was first placed with. Attaching rescales from 50 and 21 back
    // to them, so the text should return to its first x, width and height.
    document.setup.horizonMargin = 90;
    document.setup.verticalMargin = 72;
    page.attachToDocument(&document);
    EXPECT_EQ(page.horizonMargin(), 90);
    EXPECT_EQ(page.verticalMargin(), 72);
    // The values have been scaled there and back, so rounding errors are allowed for.
    EXPECT_NEAR(text->geometry().x(), 90.0, 1e-9);
    EXPECT_NEAR(text->geometry().width(), 415.0, 1e-9);
    EXPECT_NEAR(text->geometry().height(), 100.0, 1e-9);

    // A margin read from a file that leaves no height does not divide by zero.
    ReportPage odd;
    // Two margins of 421 use up the whole page height of 842. The zero height matters at the next
    // margin change, where it is the old height that the scale is divided by.
    odd.deserialize(QJsonObject{{"page_setup", QJsonObject{{"vertical_margin", 421}}},
                                {"report_elements", QJsonArray{elementJson("Text", QRectF(100, 100, 10, 10))}}});
    odd.setVerticalMargin(72);
    // Any finite number passes; an infinity or NaN from the division would not.
    EXPECT_TRUE(std::isfinite(odd.elements().at(0)->geometry().y()));
}

TEST(ReportPage, ReadingOrderAndRows)
{
    ReportPage page;
    // The two top elements overlap between y 120 and 150, so the one with the smaller x comes
    // first although it starts lower. The higher element on the right ends at y 390, above the 400
    // where the left one begins, so it goes first despite its larger x. The arrow lies above them
    // all, so a sort by position alone would put it first.
    const struct
    {
        const char *name;
        QRectF rect;
    } placed[] = {
        {"below-left", QRectF(100, 400, 100, 50)},
        {"top-right", QRectF(300, 100, 100, 50)},
        {"top-left", QRectF(100, 120, 100, 50)},
        {"arrow", QRectF(0, 0, 10, 10)},
        {"below-right-higher", QRectF(350, 380, 50, 10)},
    };
    for (const auto &p : placed) {
        // QByteArray makes this a comparison of the characters; two plain char pointers would be
        // compared by address.
        ReportElementBase *e = page.createReportElement(QByteArray(p.name) == "arrow" ? 41 : 10);
        // The fresh id is replaced by the name so that the resulting order can be read off the
        // ids.
        e->setElementId(QLatin1String(p.name));
        e->setGeometry(p.rect);
    }
    QStringList order;
    for (ReportElementBase *e : page.sortedElements())
        order.append(e->elementId());
    // Overlapping vertically: by their left edge; wholly above: first; arrows last.
    EXPECT_EQ(order, QStringList({"top-left", "top-right", "below-right-higher", "below-left", "arrow"}));

    const QList<ReportElementRow> rows = page.elementRows();
    // The arrow gets no row. It is also last in the sorted order, so the row index can be used for
    // both lists below.
    ASSERT_EQ(rows.size(), 4);
    for (int i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows.at(i).elements.size(), 1);
        EXPECT_EQ(rows.at(i).elements.first()->elementId(), order.at(i));
        EXPECT_EQ(rows.at(i).rect, rows.at(i).elements.first()->geometry());
    }
    ReportElementBase *dragged = page.findReportElement(QStringLiteral("top-right"));
    // The element passed in is left out of the rows, as if it were not on the page.
    const QList<ReportElementRow> without = page.elementRows(dragged);
    ASSERT_EQ(without.size(), 3);
    for (const ReportElementRow &row : without)
        EXPECT_NE(row.elements.first(), dragged);

    // Elements that neither precede the other keep their list order.
    ReportPage same;
    for (const char *id : {"a", "b", "c"}) {
        ReportElementBase *e = same.createReportElement(10);
        e->setElementId(QLatin1String(id));
        // With identical rectangles no element comes before another, so a sort that isn't stable
        // could return them in a different order.
        e->setGeometry(QRectF(100, 100, 50, 50));
    }
    QStringList kept;
    for (ReportElementBase *e : same.sortedElements())
        kept.append(e->elementId());
    EXPECT_EQ(kept, QStringList({"a", "b", "c"}));
}

TEST(ReportPage, RemovingElements)
{
    ReportPage page;
    auto *ir = static_cast<ReportElementImage *>(page.createReportElement(31));
    auto *smart = static_cast<ReportElementText *>(page.createReportElement(11));
    auto *notes = static_cast<ReportElementText *>(page.createReportElement(12));
    auto *table = static_cast<ReportElementTable *>(page.createReportElement(21));
    // All three point to the infrared image by its id, so what happens to each one below depends
    // on its own type.
    for (ReportElementBase *e : QList<ReportElementBase *>{smart, notes, table})
        e->setRelatedKeyElementId(ir->elementId());
    smart->setText(QStringLiteral("conclusion"));
    notes->setText(QStringLiteral("note"));
    // Changing a cell's type empties its text, so the layout is applied before the texts are set.
    ReportElementTable::updateTableLayout(table);
    table->setCellText(0, 1, QStringLiteral("IRI_0001.jpg"));
    table->setCellText(0, 0, QStringLiteral("label"));

    // A table goes without touching the others.
    page.deleteReportElement(table);
    EXPECT_EQ(page.elements().size(), 3);
    EXPECT_EQ(smart->text(), QStringLiteral("conclusion"));
    EXPECT_EQ(table->cellAt(0, 1)->text(), QStringLiteral("IRI_0001.jpg"));
    delete table;

    // The infrared image empties the smart-analysis texts related to it; relations stay.
    page.deleteReportElement(ir);
    EXPECT_EQ(page.elements().size(), 2);
    // Only the text made with code 11 is emptied; the one made with code 12 is related to the same
    // image and keeps its note.
    EXPECT_TRUE(smart->text().isEmpty());
    EXPECT_EQ(notes->text(), QStringLiteral("note"));
    // The image is out of the page but still alive here, so its id can be read; it is deleted
    // after this check.
    EXPECT_EQ(smart->relatedKeyElementId(), ir->elementId());
    delete ir;
}

TEST(ReportPage, WhatThePageTakesFromItsDocument)
{
    ReportPage cover;
    cover.setPageType(ReportPage::FrontCover);
    ReportPage first;
    ReportPage loose;
    // Without a document a page has the number -1, no logo and the default font size.
    EXPECT_EQ(first.pageNumber(), -1);
    EXPECT_TRUE(first.logoImage().isNull());
    EXPECT_EQ(first.fontSetup().fontSize, 10);

    TestDocument document;
    document.setup.showPageNumber = 1;
    document.font.fontSize = 16;
    document.logo = QImage(20, 10, QImage::Format_RGB32);
    document.logo.fill(Qt::blue);
    // A page's number is its index in this list. The third page is attached to the document but
    // not listed, so its number stays -1.
    document.pages = {&cover, &first};
    cover.attachToDocument(&document);
    first.attachToDocument(&document);
    loose.attachToDocument(&document);
    EXPECT_EQ(cover.pageNumber(), 0);
    EXPECT_EQ(first.pageNumber(), 1);
    EXPECT_EQ(loose.pageNumber(), -1);
    EXPECT_EQ(first.pageSetup().showPageNumber, 1);
    EXPECT_EQ(first.fontSetup().fontSize, 16);
    EXPECT_FALSE(first.logoImage().isNull());
    // The picture itself stays in the document. The page asks the document at each call, so the
    // switch takes effect without attaching again.
    document.setup.logoEnabled = false;
    EXPECT_TRUE(first.logoImage().isNull());
    ReportFontSetup own;
    // A font set on the page goes before the document's 16.
    own.fontSize = 8;
    first.setFontSetup(own);
    EXPECT_EQ(first.fontSetup().fontSize, 8);
    ReportElementBase *text = first.createReportElement(10);
    // The text has no font of its own and takes the page's 8, so the lookup goes from element to
    // page to document.
    EXPECT_EQ(text->fontSetup().fontSize, 8);
    // Numbers are not stored in the pages: taking the cover out of the list moves the first page
    // from 1 to 0.
    document.pages = {&first};
    EXPECT_EQ(first.pageNumber(), 0);
}

TEST(ReportPage, PageJsonByMode)
{
    TestDocument document;
    // Differs from the default, so the setup has something to write: the template below holds this
    // margin alone.
    document.setup.horizonMargin = 60;
    document.header = std::make_unique<ReportElementTextSegment>();
    document.header->setText(QStringLiteral("Header"));
    document.logo = QImage(4, 4, QImage::Format_RGB32);
    document.logo.fill(Qt::green);
    ReportPage page;
    page.setPageType(ReportPage::BackCover);
    page.attachToDocument(&document);
    ReportElementBase *text = page.createReportElement(10);
    // Lies inside the content area for a margin of 60, x 61 to 534 and y 73 to 769, so reading it
    // back clips nothing and the rectangle must return unchanged.
    text->setGeometry(QRectF(100, 100, 100, 30));

    const QJsonObject structure = page.serialize(StructureOnly);
    EXPECT_EQ(structure.value("ObjectType").toString(), QStringLiteral("ReportPage"));
    EXPECT_EQ(structure.value("page_type").toString(), QStringLiteral("BackCover"));
    EXPECT_FALSE(structure.contains("font_setup"));
    EXPECT_FALSE(structure.contains("page_setup"));
    EXPECT_EQ(structure.value("report_elements").toArray().size(), 1);

    const QJsonObject templ = page.serialize(TemplateContents);
    EXPECT_EQ(compact(templ.value("page_setup").toObject()), QByteArray(R"({"horizon_margin":60})"));
    EXPECT_EQ(compact(templ.value("page_header").toObject()), QByteArray(R"({"text":"Header"})"));
    // The document has a header but no footer, and a missing part leaves out its key instead of
    // writing an empty object.
    EXPECT_FALSE(templ.contains("page_footer"));
    EXPECT_EQ(ReportBuilder::imageFromBase64(templ.value("logo_image").toString().toLatin1()).pixelColor(1, 1),
              QColor(Qt::green));

    ReportPage back;
    // This page has no document, so its margin of 60 can come only from the template's page setup.
    back.deserialize(templ);
    EXPECT_EQ(back.pageType(), ReportPage::BackCover);
    EXPECT_EQ(back.horizonMargin(), 60);
    ASSERT_EQ(back.elements().size(), 1);
    EXPECT_EQ(back.elements().first()->geometry(), QRectF(100, 100, 100, 30));
    // Reading again replaces what was there. An unknown type name falls back to a content page,
    // and without an element list the earlier element is gone.
    back.deserialize(QJsonObject{{"page_type", "Cover"}});
    EXPECT_EQ(back.pageType(), ReportPage::ContentPage);
    EXPECT_TRUE(back.elements().isEmpty());
}

} // namespace

namespace {

// Every key of every element of a full page, in turn given a value of each
// wrong type: the page reads what it can and never fails.
TEST(ReportPage, ReadsValuesOfWrongTypes)
{
    ReportPage source;
    for (int code : {10, 11, 12, 13, 44, 20, 21, 22, 24, 25, 29, 30, 31, 32, 33, 34, 35, 41}) {
        ReportElementBase *element = source.createReportElement(code);
        element->setGeometry(QRectF(100, 100, 200, 50));
        // Optional values are set so that their keys show up in the JSON and get their turn;
        // values left at their defaults can be missing from it.
        element->setAlignment(1);
        element->setFontSetup(ReportFontSetup());
        element->setRelatedKeyElementId(QStringLiteral("key"));
        if (auto *table = dynamic_cast<ReportElementTable *>(element)) {
            table->setCellText(0, 0, QStringLiteral("x"));
            table->setComparedObjects({1});
        }
        if (auto *image = dynamic_cast<ReportElementImage *>(element)) {
            image->setImage(QImage(2, 2, QImage::Format_RGB32));
            image->setImageTitle(QStringLiteral("t"));
        }
    }
    // Full contents, so that texts and pictures are among the keys tried.
    const QJsonObject page = source.serialize(FullContents);
    // Null, a string, a number too large for an integer, a negative one, a mixed array, an object
    // and a bool. For some keys one of these is the right type, so the checks below compare counts
    // and not values.
    const QJsonValue wrong[] = {QJsonValue(), QJsonValue(QStringLiteral("text")), QJsonValue(1e300),
                                QJsonValue(-1),  QJsonValue(QJsonArray{1, "a", QJsonArray{}}),
                                QJsonValue(QJsonObject{{"a", 1}}), QJsonValue(true)};
    const QJsonArray elements = page.value("report_elements").toArray();

    for (int i = 0; i < elements.size(); ++i) {
        const QJsonObject element = elements.at(i).toObject();
        for (const QString &key : element.keys()) {
            for (const QJsonValue &value : wrong) {
                // Each round starts from a fresh copy, so exactly one key of one element differs
                // from the valid page.
                QJsonObject changed = element;
                changed.insert(key, value);
                QJsonArray list = elements;
                list.replace(i, changed);
                QJsonObject json = page;
                json.insert("report_elements", list);
                ReportPage read;
                read.deserialize(json);
                // A changed key may cost its own element, for instance when the type can't be read
                // any more, but must not cost any other.
                EXPECT_GE(read.elements().size(), elements.size() - 1);
                (void)read.serialize(FullContents);
            }
        }
        // Nested values: table cells, titles and facts.
        for (const char *key : {"table_cells", "table_title", "image_title", "ir_image_info", "font_setup"}) {
            if (!element.contains(key))
                continue;
            QJsonObject changed = element;
            // One row with a number, a string and a cell whose type is a string and whose field is
            // too large, so the bad values sit two levels down.
            changed.insert(key, QJsonArray{QJsonArray{1, "x", QJsonObject{{"type", "1"}, {"field", 1e300}}}});
            QJsonArray list = elements;
            list.replace(i, changed);
            ReportPage read;
            read.deserialize(QJsonObject{{"report_elements", list}});
            // None of these keys decides whether an element is kept, so here the full count is
            // expected.
            EXPECT_EQ(read.elements().size(), elements.size());
        }
    }
    for (const QJsonValue &value : wrong) {
        ReportPage read;
        read.deserialize(QJsonObject{{"report_elements", value}, {"page_setup", value}, {"font_setup", value},
                                     {"page_type", value}});
        // Even the array among the values yields no element, since its entries are a number, a
        // string and an empty array.
        EXPECT_TRUE(read.elements().isEmpty());
    }
}

} // namespace
