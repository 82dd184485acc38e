// Ledger and task records and their JSON form.

#include "testsupport.h"
#include "Common/Net/standingrecords.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSet>

#include <ostream>

namespace {

// Text that is not a JSON object gives an empty object here and no error, so a slip in a test's
// literal would read as a record of defaults.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Turns the keys into a set so that a test compares which keys exist without depending on their
// order.
QSet<QString> keysOf(const QJsonObject &object)
{
    // The list is held in a local because begin() and end() must come from the same container.
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// A chain of nodes, each the only child of the one before.
StandingNode chain(int levels)
{
    // The root counts as the first level, so chain(10) yields n0 to n9 with levels 0 to 9. A count
    // of 1 or less still returns the root alone.
    StandingNode root;
    root.id = QStringLiteral("n0");
    root.name = QStringLiteral("level 0");
    StandingNode *current = &root;
    for (int level = 1; level < levels; ++level) {
        StandingNode child;
        child.id = QStringLiteral("n%1").arg(level);
        child.level = level;
        child.name = QStringLiteral("level %1").arg(level);
        current->childEntities.append(child);
        // append() stores a copy, so the next child must go into the stored node and not into the
        // local one. The pointer stays good because each list gets a single append, made before
        // the pointer moves into it.
        current = &current->childEntities.last();
    }
    return root;
}

// Counts the levels of the deepest branch: an empty list is 0, a node without children is 1, and a
// parent with one child is 2.
int depthOf(const QList<StandingNode> &nodes)
{
    int depth = 0;
    for (const StandingNode &node : nodes)
        depth = std::max(depth, 1 + depthOf(node.childEntities));
    return depth;
}

StandingWithSVSeries sampleLedger()
{
    StandingWithSVSeries standing;
    standing.standingId = QStringLiteral("1700000000123");
    standing.date = 1700000000456LL;
    // Quotes, a slash and a line break, like the umlaut further down, are characters that a
    // careless JSON writer or reader would damage.
    standing.name = QStringLiteral("Substation Nord \"A\" / Zeile\n2");
    StandingNode site;
    site.id = QStringLiteral("1700000000124");
    site.name = QStringLiteral("Trafo 1");
    StandingNode equipment;
    equipment.id = QStringLiteral("1700000000125");
    equipment.level = 1;
    equipment.name = QStringLiteral("Bushing ü");
    // Both children share one id and differ by name after the next line, so a round trip that
    // merged nodes by id or swapped them would fail the comparison.
    site.childEntities = {equipment, equipment};
    site.childEntities[1].name = QStringLiteral("Clamp");
    standing.childEntities = {site};
    return standing;
}

} // namespace

TEST(Records, EmptyObjectsReadAsDefaultsAndWriteBackEveryKey)
{
    const StandingWithSVSeries standing = jsonToStanding(QJsonObject());
    EXPECT_EQ(standing, StandingWithSVSeries());
    const TaskWithSVSeries task = jsonToTask(QJsonObject());
    EXPECT_EQ(task, TaskWithSVSeries());
    const StandingNode node = jsonToStandingNode(QJsonObject());
    EXPECT_EQ(node, StandingNode());

    // Writing a default record must still produce the whole set of keys, each with its proper JSON
    // kind, so a reader finds an empty string or a number and not a gap.
    const QJsonObject ledgerJson = standingToJson(standing);
    EXPECT_EQ(keysOf(ledgerJson),
              (QSet<QString>{"standingId", "date", "name", "childEntities"}));
    EXPECT_TRUE(ledgerJson.value("standingId").isString());
    EXPECT_TRUE(ledgerJson.value("date").isDouble());
    EXPECT_TRUE(ledgerJson.value("childEntities").isArray());

    const QJsonObject taskJson = taskToJson(task);
    EXPECT_EQ(keysOf(taskJson),
              (QSet<QString>{"taskId", "taskName", "taskAddress", "taskTime", "childEntities",
                             "standingId", "standingName", "taskWeather", "userName"}));
    // A key that is absent reads as undefined, which does not equal an empty string value, so this
    // also fails when a text is left out or written as null.
    for (const char *key : {"taskName", "taskAddress", "standingId", "standingName",
                            "taskWeather", "userName"})
        EXPECT_EQ(taskJson.value(key), QJsonValue(QString())) << key;

    EXPECT_EQ(keysOf(standingNodeToJson(node)),
              (QSet<QString>{"childEntities", "id", "level", "name"}));
}

// How each value kind reads into the 64-bit fields and the ledger id.
TEST(Records, ValuesOfOtherKindsReadAsTheFormSays)
{
    // One JSON text checks two fields at once; a key that the text omits is expected to read as
    // its default.
    struct Case
    {
        const char *json;
        qint64 date;
        const char *standingId;
    };
    // Dates round halves away from zero, so 2.5 gives 3 and -2.5 gives -3, while a value beyond 64
    // bits gives 0 and is not clamped. Digits in a string count as a number, but "17x" gives 0. A
    // numeric ledger id becomes its decimal digits only if it is whole, not negative and exactly
    // representable: 0 gives "0", whereas 1.5, -4 and 9007199254740993 (2^53 + 1) give an empty
    // id.
    const Case cases[] = {
        {R"({"date":1700000000123,"standingId":"L-1"})", 1700000000123LL, "L-1"},
        {R"({"date":1.7e12,"standingId":1700000000123})", 1700000000000LL, "1700000000123"},
        {R"({"date":"1700000000123","standingId":0})", 1700000000123LL, "0"},
        {R"({"date":"17x","standingId":1.5})", 0, ""},
        {R"({"date":2.5,"standingId":-4})", 3, ""},
        {R"({"date":-2.5,"standingId":true})", -3, ""},
        {R"({"date":true,"standingId":null})", 1, ""},
        {R"({"date":false,"standingId":[]})", 0, ""},
        {R"({"date":null,"standingId":{}})", 0, ""},
        {R"({"date":[1],"standingId":1e300})", 0, ""},
        {R"({"date":1e30,"standingId":9007199254740993})", 0, ""},
        {R"({"date":-1e30})", 0, ""},
    };
    for (const Case &c : cases) {
        const StandingWithSVSeries standing = jsonToStanding(parse(c.json));
        EXPECT_EQ(standing.date, c.date) << c.json;
        EXPECT_EQ(standing.standingId, QString::fromLatin1(c.standingId)) << c.json;
    }
    // Two ledgers with numeric ids keep distinct keys.
    EXPECT_NE(jsonToStanding(parse(R"({"standingId":1700000000001})")).standingId,
              jsonToStanding(parse(R"({"standingId":1700000000002})")).standingId);
    // The fraction reads as an empty id, which makes the ledger unusable, while 7 reads as "7" and
    // is accepted.
    EXPECT_FALSE(isStandingIdUsable(jsonToStanding(parse(R"({"standingId":1.5})"))));
    EXPECT_TRUE(isStandingIdUsable(jsonToStanding(parse(R"({"standingId":7})"))));

    // Ids convert between kinds but plain texts do not: the number 12 becomes the ledger id "12",
    // while the number 5 as a task name reads as empty.
    const TaskWithSVSeries task = jsonToTask(parse(
        R"({"taskId":"1700000000789","taskTime":1.7e12,"taskName":5,"userName":"Ana","standingId":12})"));
    EXPECT_EQ(task.taskId, 1700000000789LL);
    EXPECT_EQ(task.taskTime, 1700000000000LL);
    EXPECT_EQ(task.taskName, QString());
    EXPECT_EQ(task.userName, QStringLiteral("Ana"));
    // A task names its ledger by the same id a ledger record reads.
    EXPECT_EQ(task.standingId, QStringLiteral("12"));
    // Running the ledger's table through the task reader keeps the two id rules the same; if they
    // drifted apart, a task could no longer be matched to its ledger.
    for (const Case &c : cases) {
        EXPECT_EQ(jsonToTask(parse(c.json)).standingId, QString::fromLatin1(c.standingId))
            << c.json;
    }
}

// Stricter than the dates: 2.5 is not rounded, and neither "2" nor true is converted. 2147483647
// is the largest value taken, and one more gives 0 where a plain cast could wrap.
TEST(Records, LevelReadsOnlyAsAWholeNumberOf32Bits)
{
    const struct
    {
        const char *json;
        qint32 level;
    } cases[] = {
        {R"({"level":2})", 2},           {R"({"level":2.5})", 0},
        {R"({"level":"2"})", 0},         {R"({})", 0},
        {R"({"level":-1})", -1},         {R"({"level":2147483647})", 2147483647},
        {R"({"level":2147483648})", 0},  {R"({"level":true})", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jsonToStandingNode(parse(c.json)).level, c.level) << c.json;
}

TEST(Records, ChildElementsThatAreNotObjectsKeepTheirPlace)
{
    const StandingWithSVSeries standing = jsonToStanding(parse(
        R"({"childEntities":[{"id":"a","name":"A","level":0},7,"text",{"id":"d","name":"D"}]})"));
    // Has to be fatal, since the checks below index up to element 3 and would run past a shorter
    // list.
    ASSERT_EQ(standing.childEntities.size(), 4);
    EXPECT_EQ(standing.childEntities[0].id, QStringLiteral("a"));
    EXPECT_EQ(standing.childEntities[1], StandingNode());
    EXPECT_EQ(standing.childEntities[2], StandingNode());
    EXPECT_EQ(standing.childEntities[3].name, QStringLiteral("D"));

    // A lone object where the array belongs is not taken as a single child.
    EXPECT_TRUE(jsonToStanding(parse(R"({"childEntities":{"id":"a"}})")).childEntities.isEmpty());
    EXPECT_TRUE(jsonToStandingNodes(QJsonArray()).isEmpty());
}

TEST(Records, RecordsSurviveTheirJsonTextUnchanged)
{
    const StandingWithSVSeries standing = sampleLedger();
    const QString text = standingToJsonText(standing);
    // The text must be compact and on one line. The sample name contains a real line break, so the
    // second check also shows that it is written as an escape.
    EXPECT_FALSE(text.contains(QStringLiteral("\": ")));
    EXPECT_FALSE(text.contains(QStringLiteral("\n")));
    // The date has to appear as plain digits; exponent notation would lose the form that other
    // readers of this text see.
    EXPECT_TRUE(text.contains(QStringLiteral("\"date\":1700000000456"))) << text.toStdString();
    StandingWithSVSeries back;
    ASSERT_TRUE(jsonTextToStanding(text, &back));
    EXPECT_EQ(back, standing);

    TaskWithSVSeries task;
    task.taskId = 1700000000999LL;
    task.taskName = QStringLiteral("Spring round");
    task.taskAddress = QStringLiteral("Werk 3");
    task.taskTime = 9007199254740992LL; // 2^53, still exact
    task.childEntities = standing.childEntities;
    task.standingId = standing.standingId;
    task.standingName = standing.name;
    task.taskWeather = QStringLiteral("sunny");
    task.userName = QStringLiteral("Ana");
    TaskWithSVSeries taskBack;
    ASSERT_TRUE(jsonTextToTask(taskToJsonText(task), &taskBack));
    EXPECT_EQ(taskBack, task);

    // A row whose text is not a JSON object is not read.
    EXPECT_FALSE(jsonTextToStanding(QStringLiteral("[1,2]"), &back));
    EXPECT_FALSE(jsonTextToTask(QStringLiteral("{\"taskId\":"), &taskBack));
    // The failed read above must leave its output alone, so the ledger read earlier is still
    // intact.
    EXPECT_EQ(back, standing);
}

TEST(Records, TenLevelTreeKeepsItsShapeAndOrder)
{
    StandingWithSVSeries standing;
    standing.standingId = QStringLiteral("deep");
    standing.childEntities = {chain(10)};
    StandingNode sibling;
    sibling.id = QStringLiteral("s");
    // The sibling goes in front of n1, so the long branch is the second child. The depth stays 10,
    // and a reader that reordered children would be caught.
    standing.childEntities.first().childEntities.prepend(sibling);

    const StandingWithSVSeries back = jsonToStanding(standingToJson(standing));
    EXPECT_EQ(back, standing);
    EXPECT_EQ(depthOf(back.childEntities), 10);
    EXPECT_EQ(back.childEntities.first().childEntities.first().id, QStringLiteral("s"));
}

// A peer's deeply nested tree is cut at the depth limit, not followed.
TEST(Records, NestingBeyondTheLimitIsLeftOut)
{
    // The text is put together by hand so that the reader is tested without the program's own
    // writer. Each round opens an array and an object, and the second loop closes them in reverse
    // order.
    QByteArray text = "{\"standingId\":\"x\",\"childEntities\":";
    const int levels = 300;
    for (int i = 0; i < levels; ++i)
        text += "[{\"id\":\"n\",\"childEntities\":";
    text += "[]";
    for (int i = 0; i < levels; ++i)
        text += "}]";
    text += "}";
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Makes sure that Qt's parser accepted the nesting; otherwise an empty object would be read
    // and the depth check would fail for another reason.
    ASSERT_TRUE(document.isObject());

    const StandingWithSVSeries standing = jsonToStanding(document.object());
    // Equality matters here: the levels up to the limit are kept, and the tree is not dropped as a
    // whole.
    EXPECT_EQ(depthOf(standing.childEntities), STANDING_TREE_MAX_DEPTH);

    // The same limit must hold for a tree built in memory and passed through both writer and
    // reader, here 20 levels too deep.
    StandingWithSVSeries deep;
    deep.childEntities = {chain(STANDING_TREE_MAX_DEPTH + 20)};
    EXPECT_EQ(depthOf(jsonToStanding(standingToJson(deep)).childEntities), STANDING_TREE_MAX_DEPTH);
}
