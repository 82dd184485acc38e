// The vocabulary of the report model: codes and names both ways, the factory's
// class and size per code, the JSON forms of the font and page setups, the
// geometry, point and picture values, and the default logo.

#include "editionscope.h"
#include "reporttestsupport.h"

#include "Common/Core/configinfo.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

// Checks ReportBuilder's conversions: content codes to names and back, codes to new elements, and
// setups, geometry, points and pictures to their stored forms and back. Most tests walk a table of
// cases, the first one shared at file scope and the others local, with a trace naming the row so
// that a failure shows which case broke. Where a value has a stored form, the tests compare both
// that form and the value read back from it. The two logo tests depend on state of the whole
// process, the running edition and the working folder, while the others work on values they build
// themselves.
enum Kind { None, Text, Table, Image, Arrow };

// One content code with what must hold for it. The row and column counts are read for the Table
// kind alone; the zeroes in other rows are fillers.
struct CodeCase
{
    int code;
    const char *name;
    // Picks the class expected from the factory and the predicate that must answer true. None
    // marks a code that has a name but makes no element.
    Kind kind;
    int rows;
    int columns;
};

// The codes have gaps, and the end of the first test uses numbers from those gaps as unknown
// codes. A new code placed in a gap therefore needs a row here and may have to leave that list.
const CodeCase kCodes[] = {
    {10, "Text", Text, 0, 0},
    {11, "SmartAnalyze", Text, 0, 0},
    {12, "ImageNotes", Text, 0, 0},
    {13, "Title", Text, 0, 0},
    {20, "Table", Table, 6, 2},
    {21, "ImageArguments", Table, 6, 2},
    {22, "ObjectData", Table, 4, 5},
    {23, "Notes", Table, 6, 2},
    {24, "ObjectCompare", Table, 6, 2},
    {25, "SurfaceTemperature", Table, 2, 6},
    {26, "RelativeTemperature", Table, 2, 6},
    {27, "DetectThermal", Table, 6, 2},
    {28, "Comprehensive", Table, 6, 2},
    {29, "TemperatureRise", Table, 6, 2},
    {30, "Image", Image, 0, 0},
    {31, "IrImage", Image, 0, 0},
    {32, "VlImage", Image, 0, 0},
    {33, "Histogram", Image, 0, 0},
    {34, "Diagram", Image, 0, 0},
    {35, "Logo", Image, 0, 0},
    {41, "Arrow", Arrow, 0, 0},
    {42, "TableCell", None, 0, 0},
    {43, "PageLogo", None, 0, 0},
    {44, "TextSegment", Text, 0, 0},
    {45, "PageHeader", None, 0, 0},
    {46, "PageFooter", None, 0, 0},
};

TEST(ReportBuilder, CodesNamesAndTheFactory)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportBuilder::contentTypeName(c.code), QLatin1String(c.name));
        EXPECT_EQ(ReportBuilder::contentTypeCode(QLatin1String(c.name)), c.code);
        // At most one of the three predicates may be true for a code. An arrow (41) and the None
        // codes such as 42 must get false from all three.
        EXPECT_EQ(ReportBuilder::isTextElement(c.code), c.kind == Text);
        EXPECT_EQ(ReportBuilder::isTableElement(c.code), c.kind == Table);
        EXPECT_EQ(ReportBuilder::isImageElement(c.code), c.kind == Image);
        std::unique_ptr<ReportElementBase> element(ReportBuilder::createElement(c.code));
        if (c.kind == None) {
            EXPECT_EQ(element, nullptr);
            // A null element is the right result here, so the row ends before the checks that
            // dereference it.
            continue;
        }
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->elementType(), c.code);
        // Among the codes that make an element, 31 (IrImage) alone is a key element.
        EXPECT_EQ(element->isKeyElement(), c.code == 31);
        switch (c.kind) {
        case Text:
            // A "TextSegment" entry makes a plain text element.
            EXPECT_NE(dynamic_cast<ReportElementText *>(element.get()), nullptr);
            break;
        case Table: {
            auto *table = dynamic_cast<ReportElementTable *>(element.get());
            // The cast gives null for an element of another class, so this has to stop the test
            // before the counts are read through the pointer.
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->rowCount(), c.rows);
            EXPECT_EQ(table->columnCount(), c.columns);
            break;
        }
        case Image:
            EXPECT_NE(dynamic_cast<ReportElementImage *>(element.get()), nullptr);
            break;
        case Arrow:
            EXPECT_NE(dynamic_cast<ReportElementArrow *>(element.get()), nullptr);
            break;
        case None:
            break;
        }
    }
    // Names match exactly, including case: "Tablecell" gives 0 although "TableCell" gives 42. Zero
    // is the answer for no such type, so it can't serve as a real code.
    for (const char *name : {"", "text", "IRIMAGE", "Tablecell", "Unknown"})
        EXPECT_EQ(ReportBuilder::contentTypeCode(QLatin1String(name)), 0) << name;
    // Mostly the neighbours of the used ranges: 9 and 14 enclose 10 to 13, 36 follows 35, 40
    // precedes 41 and 47 follows 46.
    for (int code : {0, 1, 9, 14, 36, 40, 47, -1})
        EXPECT_TRUE(ReportBuilder::contentTypeName(code).isEmpty()) << code;
}

TEST(ReportBuilder, ElementObjectsAndTheirType)
{
    const struct
    {
        const char *json;
        int code;
        // A wrong or absent ObjectType is what warns. With the right ObjectType, an element_type
        // that is absent or not a string gives 0 silently.
        bool warns;
    } cases[] = {
        {R"({"ObjectType":"ReportElement","element_type":"Histogram"})", 33, false},
        {R"({"ObjectType":"ReportElement","element_type":"TextSegment"})", 44, false},
        {R"({"ObjectType":"ReportElement"})", 0, false},
        {R"({"ObjectType":"ReportElement","element_type":7})", 0, false},
        {R"({"ObjectType":"ReportPage","element_type":"Text"})", 0, true},
        {R"({"element_type":"Text"})", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        MessageCapture capture;
        EXPECT_EQ(ReportBuilder::reportContentType(parseObject(c.json)), c.code);
        // Matches on both severity and text, so an unrelated message logged during the call
        // doesn't count as the warning.
        bool warned = false;
        for (const MessageCapture::Message &m : capture.messages())
            warned = warned || (m.type == QtWarningMsg && m.text.contains("Report element json format error"));
        EXPECT_EQ(warned, c.warns);
    }
    std::unique_ptr<ReportElementBase> segment(ReportBuilder::elementFromJson(parseObject(
        R"({"ObjectType":"ReportElement","element_type":"TextSegment","element_id":"a","text":"x"})")));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->elementType(), 44);
    // The cast is unchecked; it relies on code 44 making a ReportElementText, which the first test
    // establishes with a dynamic_cast.
    EXPECT_EQ(static_cast<ReportElementText *>(segment.get())->text(), QStringLiteral("x"));
    // These four names are known and have codes (42, 43, 45 and 46), so the null result comes from
    // the factory having no class for them, not from a failed name lookup.
    for (const char *type : {"TableCell", "PageLogo", "PageHeader", "PageFooter"}) {
        QJsonObject json{{"ObjectType", "ReportElement"}, {"element_type", type}};
        EXPECT_EQ(ReportBuilder::elementFromJson(json), nullptr) << type;
    }
}

TEST(ReportBuilder, FontSetupWritesOnlyWhatDiffers)
{
    ReportFontSetup bold;
    bold.bold = true;
    ReportFontSetup all;
    all.fontFamily = QStringLiteral("DejaVu Sans");
    all.fontSize = 14;
    all.fontColor = QColor(0x12, 0xAB, 0xEF);
    all.alignment = 2;
    all.bold = all.italic = all.underline = all.strike = true;
    ReportFontSetup sizeOnly;
    sizeOnly.fontSize = 9;
    const struct
    {
        ReportFontSetup setup;
        const char *json;
    } cases[] = {
        {ReportFontSetup(), "{}"},
        {bold, R"({"bold":true})"},
        {sizeOnly, R"({"font_size":9})"},
        {all, R"({"alignment":2,"bold":true,"font_color":"#12abef","font_family":"DejaVu Sans","font_size":14,)"
              R"("italic":true,"strike":true,"underline":true})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonObject json = ReportBuilder::fontSetupToJson(c.setup);
        // The text can be compared byte for byte because QJsonObject keeps its keys sorted:
        // "alignment" comes first whatever order the writer inserts them in. The colour is
        // expected in lower case, 0x12, 0xAB, 0xEF giving "#12abef".
        EXPECT_EQ(compact(json), QByteArray(c.json));
        // A key left out must read back as the default the writer compared against. If the two
        // sides disagreed on a default, the "{}" row would fail here.
        EXPECT_TRUE(ReportBuilder::fontSetupFromJson(json) == c.setup);
    }
    // The highlight colour is never written and reads back transparent.
    ReportFontSetup highlighted;
    highlighted.highlightColor = Qt::yellow;
    EXPECT_EQ(compact(ReportBuilder::fontSetupToJson(highlighted)), QByteArray("{}"));
    EXPECT_EQ(ReportBuilder::fontSetupFromJson(QJsonObject()).highlightColor, QColor(Qt::transparent));
    EXPECT_EQ(ReportFontSetup().fontFamily, QString::fromUtf8("宋体"));
    // Wrong types read as defaults or zeroes, never crash.
    const ReportFontSetup odd = ReportBuilder::fontSetupFromJson(
        parseObject(R"({"font_size":"big","bold":3,"font_color":17,"alignment":1e300})"));
    EXPECT_EQ(odd.fontSize, 0);
    EXPECT_FALSE(odd.bold);
    EXPECT_EQ(odd.alignment, 0);

    const QFont font = ReportBuilder::toFont(all);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    // On the 0 to 99 weight scale of QFont, 75 is Bold; the 50 expected below for a default setup
    // is Normal.
    EXPECT_EQ(font.weight(), 75);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(ReportBuilder::toFont(ReportFontSetup()).weight(), 50);
}

TEST(ReportBuilder, PageSetupWritesOnlyWhatDiffers)
{
    const struct
    {
        // Filled by position: horizontal margin, vertical margin, header logo alignment, page
        // number, logo switch. Reordering the struct's fields would silently change what these
        // rows mean. The defaults are 90, 72, 0 and 0, so {50, 72, 0, 0, true} writes the
        // horizontal margin alone.
        ReportPageSetup setup;
        const char *json;
    } cases[] = {
        {{90, 72, 0, 0, true}, "{}"},
        {{50, 72, 0, 0, true}, R"({"horizon_margin":50})"},
        {{90, 40, 2, 1, true}, R"({"header_logo_alignment":2,"show_page_number":1,"vertical_margin":40})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonObject json = ReportBuilder::pageSetupToJson(c.setup);
        EXPECT_EQ(compact(json), QByteArray(c.json));
        EXPECT_TRUE(ReportBuilder::pageSetupFromJson(json) == c.setup);
    }
    // The logo switch is not written and always reads back on.
    EXPECT_EQ(compact(ReportBuilder::pageSetupToJson({90, 72, 0, 0, false})), QByteArray("{}"));
    EXPECT_TRUE(ReportBuilder::pageSetupFromJson(QJsonObject()).logoEnabled);
}

TEST(ReportBuilder, GeometryAndPoints)
{
    // The array is x, y, width, height, and needs exactly four numbers. One bad entry voids the
    // whole rectangle: [1, "2", 3, 4] gives an empty QRectF, not one with y set to 0.
    const struct
    {
        const char *array;
        QRectF rect;
    } rects[] = {
        {"[1, 2, 3, 4]", QRectF(1, 2, 3, 4)},
        {"[1.5, -2, 30.25, 0]", QRectF(1.5, -2, 30.25, 0)},
        {R"([1, "2", 3, 4])", QRectF()},
        {"[1, 2, 3]", QRectF()},
        {"[1, 2, 3, 4, 5]", QRectF()},
        {"[]", QRectF()},
        {"[null, 2, 3, 4]", QRectF()},
    };
    for (const auto &c : rects) {
        SCOPED_TRACE(c.array);
        const QJsonArray array = QJsonDocument::fromJson(c.array).array();
        EXPECT_EQ(ReportBuilder::geometryFromJson(array), c.rect);
    }
    EXPECT_EQ(ReportBuilder::geometryFromJson(ReportBuilder::geometryToJson(QRectF(91, 73, 89, 87))),
              QRectF(91, 73, 89, 87));

    // The same rule with exactly two numbers; a third entry voids the point instead of being
    // ignored.
    const struct
    {
        const char *array;
        QPointF point;
    } points[] = {
        {"[3, 4]", QPointF(3, 4)}, {"[3, 4, 5]", QPointF()}, {R"(["3", 4])", QPointF()}, {"[3]", QPointF()}};
    for (const auto &c : points) {
        SCOPED_TRACE(c.array);
        EXPECT_EQ(ReportBuilder::pointFromJson(QJsonDocument::fromJson(c.array).array()), c.point);
    }
    EXPECT_EQ(ReportBuilder::pointFromJson(ReportBuilder::pointToJson(QPointF(-1.5, 8))), QPointF(-1.5, 8));
}

TEST(ReportBuilder, PicturesAsBase64)
{
    // Unequal sides and one odd pixel off the centre line reveal swapped axes, and the alpha of
    // 200 reveals a format that drops transparency. PNG is lossless, so the colours can be
    // compared exactly.
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 200));
    picture.setPixelColor(3, 2, QColor(250, 0, 0));
    const QByteArray text = ReportBuilder::imageToBase64(picture);
    EXPECT_TRUE(QByteArray::fromBase64(text).startsWith("\x89PNG"));
    const QImage back = ReportBuilder::imageFromBase64(text);
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(3, 2), QColor(250, 0, 0));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 20, 30, 200));
    EXPECT_TRUE(ReportBuilder::imageFromBase64("not a picture").isNull());
    EXPECT_TRUE(ReportBuilder::imageFromBase64(QByteArray()).isNull());
}

TEST(ReportBuilder, TheDefaultLogoIsNotReadFromTheWorkingFolder)
{
    // The planted file below bears the logo name of edition 1, so the test means something only
    // while that edition is running.
    ASSERT_EQ(ConfigInfo::getVersionType(), 1);
    const QImage logo = ReportBuilder::defaultLogoImage();
    ASSERT_FALSE(logo.isNull());
    // A file of the same name in the working folder changes nothing.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("resources")));
    // The size is chosen to differ from the real logo's, which the last size check relies on.
    QImage planted(31, 17, QImage::Format_RGB32);
    planted.fill(Qt::magenta);
    ASSERT_TRUE(planted.save(folder.path() + QStringLiteral("/resources/qivra_logo.png")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QImage again = ReportBuilder::defaultLogoImage();
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folder is deleted and before other tests run.
    QDir::setCurrent(before);
    EXPECT_EQ(again, logo);
    EXPECT_NE(again.size(), planted.size());

    // The file name is asked for by edition number, so these rows need no change of the running
    // edition.
    const struct
    {
        int edition;
        bool hasLogo;
    } editions[] = {{1, true}, {0, true}, {2, false}, {5, false}, {8, true}, {10, true}, {11, false}, {20, false}};
    for (const auto &e : editions)
        EXPECT_EQ(ReportBuilder::defaultLogoFileName(e.edition).isEmpty(), !e.hasLogo) << e.edition;
    EXPECT_EQ(ReportBuilder::defaultLogoFileName(1), QStringLiteral("qivra_logo.png"));
}

// The running edition's logo: none in the editions without one, a picture in every other.
TEST(ReportBuilder, DefaultLogoOfTheRunningEdition)
{
    for (int edition = EditionScope::First; edition <= EditionScope::Last; ++edition) {
        SCOPED_TRACE(edition);
        // defaultLogoImage takes no edition and follows the running one, so each round sets it
        // first.
        EditionScope scope(edition);
        // Each edition from First to Last that isn't listed must yield a picture, so an edition
        // added to that range without a logo fails until it is listed here. The list agrees with
        // the table above: 2, 5, 11 and 20 are in it, while 0, 1, 8 and 10 are not.
        const bool none = QList<int>({2, 5, 6, 7, 9, 11, 17, 19, 20}).contains(edition);
        EXPECT_EQ(ReportBuilder::defaultLogoImage().isNull(), none);
    }
}

} // namespace
