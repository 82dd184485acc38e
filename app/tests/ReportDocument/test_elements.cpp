// The element base, texts, text segments and arrows: relation updates, type
// changes and the JSON of each in the three modes.

#include "reporttestsupport.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementfactory.h"
#include "ReportDocument/reportelementtext.h"

#include <QJsonArray>

namespace {

// A text that counts the updates of its related contents.
class CountingText : public ReportElementText
{
public:
    int updates = 0;
    void updateRelatedContents() override
    {
        // Counts first and then runs the base version, so the text behaves as it would without the
        // counter.
        ++updates;
        ReportElementText::updateRelatedContents();
    }
};

// A key id that does not change runs no update: k1, k1 and k2 make two updates, not three. The
// analysis object runs one at every call, so setting R1 twice takes the count from 2 to 4.
TEST(ReportElements, RelationUpdates)
{
    CountingText text;
    text.setRelatedKeyElementId(QStringLiteral("k1"));
    text.setRelatedKeyElementId(QStringLiteral("k1"));
    EXPECT_EQ(text.updates, 1);
    EXPECT_TRUE(text.hasRelatedKeyElement());
    text.setRelatedKeyElementId(QStringLiteral("k2"));
    EXPECT_EQ(text.updates, 2);
    // The analysis object is not compared.
    text.setRelatedAnalyzeObject(QStringLiteral("R1"));
    text.setRelatedAnalyzeObject(QStringLiteral("R1"));
    EXPECT_EQ(text.updates, 4);
    text.setRelatedKeyElementId(QString());
    EXPECT_FALSE(text.hasRelatedKeyElement());
}

TEST(ReportElements, TextTypeChanges)
{
    // Each row gives the starting type, the type asked for, the type afterwards, and whether text
    // and key are emptied. An accepted change empties both. A refused one (10 to 20, 12 to 0) and
    // one to the same type (11 to 11) leave all as it was.
    const struct
    {
        int from;
        int to;
        int after;
        bool emptied;
    } cases[] = {
        {11, 10, 10, true}, {11, 11, 11, false}, {10, 20, 10, false}, {10, 13, 13, true},
        {13, 44, 44, true}, {10, 12, 12, true},  {12, 0, 12, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        ReportElementText text;
        // The starting type is set before the text and the key, because a change of type would
        // empty them again.
        text.setTextType(c.from);
        text.setText(QStringLiteral("kept?"));
        text.setRelatedKeyElementId(QStringLiteral("key"));
        text.setTextType(c.to);
        EXPECT_EQ(text.elementType(), c.after);
        EXPECT_EQ(text.text().isEmpty(), c.emptied);
        EXPECT_EQ(text.relatedKeyElementId().isEmpty(), c.emptied);
    }
    // Emptying by a type change runs no update.
    CountingText counted;
    // The single update counted comes from setting the key id; the change from 11 to 10 clears
    // that id without adding another.
    counted.setTextType(11);
    counted.setRelatedKeyElementId(QStringLiteral("key"));
    counted.setTextType(10);
    EXPECT_EQ(counted.updates, 1);
}

TEST(ReportElements, TextJsonByMode)
{
    ReportElementText text;
    text.setTextType(13);
    text.setElementId(QStringLiteral("t1"));
    text.setGeometry(QRectF(100, 80, 200.5, 40));
    // Mode 0 leaves the text key out, while 1 and 2 write it even when the text is empty.
    // Alignment, font and key element are missing in all three because they were not set.
    const struct
    {
        int mode;
        const char *json;
    } cases[] = {
        {0, R"({"ObjectType":"ReportElement","element_id":"t1","element_type":"Title","geometry":[100,80,200.5,40]})"},
        {1, R"({"ObjectType":"ReportElement","element_id":"t1","element_type":"Title","geometry":[100,80,200.5,40],"text":""})"},
        {2, R"({"ObjectType":"ReportElement","element_id":"t1","element_type":"Title","geometry":[100,80,200.5,40],"text":""})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(compact(text.serialize(c.mode)), QByteArray(c.json)) << c.mode;

    ReportFontSetup font;
    // Just the font value that differs from the default is written, so font_setup holds italic and
    // nothing else.
    font.italic = true;
    text.setFontSetup(font);
    text.setAlignment(1);
    text.setText(QStringLiteral("Inspection"));
    text.setRelatedKeyElementId(QStringLiteral("k"));
    const QJsonObject json = text.serialize(FullContents);
    EXPECT_EQ(compact(json),
              QByteArray(R"({"ObjectType":"ReportElement","alignment":1,"element_id":"t1","element_type":"Title",)"
                         R"("font_setup":{"italic":true},"geometry":[100,80,200.5,40],"related_key_element":"k",)"
                         R"("text":"Inspection"})"));
    // The object made from the JSON belongs to the caller. The static_cast rests on the element
    // type "Title" giving a text element.
    std::unique_ptr<ReportElementBase> back(ReportBuilder::elementFromJson(json));
    ASSERT_NE(back, nullptr);
    auto *read = static_cast<ReportElementText *>(back.get());
    EXPECT_EQ(read->elementType(), 13);
    EXPECT_EQ(read->text(), QStringLiteral("Inspection"));
    EXPECT_EQ(read->alignment(), 1);
    EXPECT_TRUE(read->hasOwnFontSetup());
    EXPECT_TRUE(read->fontSetup().italic);
    EXPECT_EQ(read->geometry(), QRectF(100, 80, 200.5, 40));
    EXPECT_EQ(read->relatedKeyElementId(), QStringLiteral("k"));

    // Reading again without the optional keys drops them.
    read->deserialize(parseObject(R"({"ObjectType":"ReportElement","element_id":"t1","geometry":[1,2]})"));
    EXPECT_FALSE(read->hasOwnFontSetup());
    EXPECT_EQ(read->alignment(), 0);
    EXPECT_TRUE(read->text().isEmpty());
    EXPECT_TRUE(read->relatedKeyElementId().isEmpty());
    EXPECT_TRUE(read->geometry().isNull());
}

// Unlike a text element, a segment writes no type or id, and no text key while it is empty. So a
// segment without contents is "{}", and in StructureOnly mode so is one with a text.
TEST(ReportElements, TextSegmentJson)
{
    ReportElementTextSegment header;
    EXPECT_EQ(compact(header.serialize(FullContents)), QByteArray("{}"));
    header.setText(QStringLiteral("Site 4"));
    EXPECT_EQ(compact(header.serialize(StructureOnly)), QByteArray("{}"));
    EXPECT_EQ(compact(header.serialize(TemplateContents)), QByteArray(R"({"text":"Site 4"})"));
    header.setAlignment(2);
    ReportFontSetup font;
    font.fontSize = 12;
    header.setFontSetup(font);
    const QJsonObject json = header.serialize(FullContents);
    EXPECT_EQ(compact(json), QByteArray(R"({"alignment":2,"font_setup":{"font_size":12},"text":"Site 4"})"));
    ReportElementTextSegment back;
    back.deserialize(json);
    EXPECT_EQ(back.text(), QStringLiteral("Site 4"));
    EXPECT_EQ(back.alignment(), 2);
    EXPECT_EQ(back.fontSetup().fontSize, 12);
}

TEST(ReportElements, ArrowJson)
{
    ReportElementArrow arrow;
    arrow.setElementId(QStringLiteral("a1"));
    arrow.setPositions(QPointF(10, 20), QPointF(110.5, 220));
    // The geometry is set to show that it does not appear in the JSON: an arrow is stored by its
    // two end points alone.
    arrow.setGeometry(QRectF(10, 20, 100.5, 200));
    const QJsonObject json = arrow.serialize(FullContents);
    EXPECT_EQ(compact(json), QByteArray(R"({"ObjectType":"ReportElement","element_id":"a1","element_type":"Arrow",)"
                                        R"("end_pos":[110.5,220],"start_pos":[10,20]})"));
    std::unique_ptr<ReportElementBase> back(ReportBuilder::elementFromJson(json));
    ASSERT_NE(back, nullptr);
    auto *read = static_cast<ReportElementArrow *>(back.get());
    EXPECT_EQ(read->elementId(), QStringLiteral("a1"));
    EXPECT_EQ(read->startPos(), QPointF(10, 20));
    EXPECT_EQ(read->endPos(), QPointF(110.5, 220));
    // The two points are read independently. Three numbers are no point, so the start becomes (0,
    // 0) and does not keep the old (10, 20), while the valid end is taken.
    read->deserialize(parseObject(R"({"start_pos":[1,2,3],"end_pos":[4,5]})"));
    EXPECT_EQ(read->startPos(), QPointF(0, 0));
    EXPECT_EQ(read->endPos(), QPointF(4, 5));
}

} // namespace
