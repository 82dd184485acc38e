/*
 * Converts ledgers, tasks and their node trees between JSON and plain records. Reading is lenient:
 * a missing value or one of the wrong type becomes empty text, 0 or an empty list, and only the
 * functions that start from JSON text can report failure. Trees are handled by two pairs of
 * functions that call each other, one pair for reading and one for writing, with a depth count
 * that starts at 1 and stops both at STANDING_TREE_MAX_DEPTH. The public functions are thin
 * entries into these helpers.
 */
#include "Common/Net/standingrecords.h"

#include "Common/Core/jsonnumbers.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace {

// Largest whole number a JSON number (a double) holds exactly.
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53

// Other types are not converted: a name sent as the number 7 reads as empty text.
QString readText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// A whole number that fits 32 bits; anything else is 0.
qint32 readInt32(const QJsonObject &object, const QString &key)
{
    return JsonNumbers::wholeInt32(object.value(key));
}

// Numbers round to the nearest whole number (halves away from zero), texts of
// decimal digits are parsed, true is 1; everything else is 0.
qint64 readInt64(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    switch (value.type()) {
    case QJsonValue::Double: {
        // std::round takes 2.5 to 3 and -2.5 to -3. The range test has to come before the cast,
        // because casting a double that does not fit is undefined behaviour; -2^63 itself fits and
        // is let through.
        const double rounded = std::round(value.toDouble());
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0
            || rounded < -9223372036854775808.0)
            return 0;
        return static_cast<qint64>(rounded);
    }
    case QJsonValue::String: {
        bool ok = false;
        // ok is false for text such as "12a" and for numbers beyond 64 bits, and both then read as
        // 0.
        const qint64 number = value.toString().toLongLong(&ok, 10);
        return ok ? number : 0;
    }
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

// A text id as it is; a numeric id as its decimal digits when it is a whole
// number below 2^53 (where every whole number is exact), so that such ledgers
// keep distinct keys.
QString readStandingId(const QJsonObject &object)
{
    const QJsonValue value = object.value(QStringLiteral("standingId"));
    if (value.isString())
        return value.toString();
    // The upper bound is 2^53 - 1 because 2^53 and 2^53 + 1 are the same double, so admitting 2^53
    // could give two ledgers one key. A numeric 42 becomes "42" and is written back as text, not
    // as a number.
    qint64 number = 0;
    if (JsonNumbers::wholeNumber(value, 0.0, kExactIntegerLimit - 1.0, number))
        return QString::number(number);
    return QString();
}

// Declared ahead because readNodes and readStandingNode call each other.
QList<StandingNode> readNodes(const QJsonValue &value, int depth);

// depth counts the real nesting and bounds the recursion, while level is just a value from the
// JSON and steers nothing. A node at the deepest permitted level is kept, but its children are
// dropped without an error.
StandingNode readStandingNode(const QJsonObject &object, int depth)
{
    StandingNode node;
    node.id = readText(object, QStringLiteral("id"));
    node.level = readInt32(object, QStringLiteral("level"));
    node.name = readText(object, QStringLiteral("name"));
    if (depth < STANDING_TREE_MAX_DEPTH)
        node.childEntities = readNodes(object.value(QStringLiteral("childEntities")), depth + 1);
    return node;
}

// depth is the level of the nodes in the array (top nodes: 1).
QList<StandingNode> readNodes(const QJsonValue &value, int depth)
{
    QList<StandingNode> nodes;
    if (!value.isArray())
        return nodes;
    const QJsonArray array = value.toArray();
    nodes.reserve(array.size());
    // An element that is not an object still yields a node, with empty texts and level 0, so the
    // list is as long as the array.
    for (const QJsonValue element : array)
        nodes.append(readStandingNode(element.toObject(), depth));
    return nodes;
}

QJsonArray writeNodes(const QList<StandingNode> &nodes, int depth);

// Applies the same depth limit as reading, so a tree that was read is written back in full, while
// a deeper one built in memory is cut. childEntities is present even for a leaf, as an empty
// array.
QJsonObject writeNode(const StandingNode &node, int depth)
{
    QJsonObject object;
    object.insert(QStringLiteral("childEntities"),
                  depth < STANDING_TREE_MAX_DEPTH ? writeNodes(node.childEntities, depth + 1)
                                                  : QJsonArray());
    object.insert(QStringLiteral("id"), node.id);
    object.insert(QStringLiteral("level"), node.level);
    object.insert(QStringLiteral("name"), node.name);
    return object;
}

QJsonArray writeNodes(const QList<StandingNode> &nodes, int depth)
{
    QJsonArray array;
    for (const StandingNode &node : nodes)
        array.append(writeNode(node, depth));
    return array;
}

// 64-bit values are written as JSON numbers; Qt keeps them as doubles, exact up to 2^53.
QJsonValue int64Value(qint64 value)
{
    // Beyond that limit neighbouring values merge: 9007199254740993 goes out as 9007199254740992.
    return QJsonValue(static_cast<double>(value));
}

// Stricter than the field readers: malformed text, empty text and a top-level array all return
// false, and *object is then left untouched.
bool parseObject(const QString &text, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

} // namespace

// Comparing childEntities calls this operator again for each child, so whole subtrees are
// compared. The order of children counts, and a null text equals an empty one.
bool StandingNode::operator==(const StandingNode &other) const
{
    return id == other.id && level == other.level && name == other.name
           && childEntities == other.childEntities;
}

bool StandingWithSVSeries::operator==(const StandingWithSVSeries &other) const
{
    return standingId == other.standingId && date == other.date && name == other.name
           && childEntities == other.childEntities;
}

// Compares the same nine fields that jsonToTask fills and taskToJson writes. A new field has to go
// into all three, or it is lost on a round trip or ignored in comparisons.
bool TaskWithSVSeries::operator==(const TaskWithSVSeries &other) const
{
    return taskId == other.taskId && taskName == other.taskName
           && taskAddress == other.taskAddress && taskTime == other.taskTime
           && childEntities == other.childEntities && standingId == other.standingId
           && standingName == other.standingName && taskWeather == other.taskWeather
           && userName == other.userName;
}

// Does not fail: an empty object gives a ledger with an empty id, which isStandingIdUsable then
// rejects.
StandingWithSVSeries jsonToStanding(const QJsonObject &object)
{
    StandingWithSVSeries standing;
    standing.standingId = readStandingId(object);
    standing.date = readInt64(object, QStringLiteral("date"));
    standing.name = readText(object, QStringLiteral("name"));
    standing.childEntities = readNodes(object.value(QStringLiteral("childEntities")), 1);
    return standing;
}

// Key names must stay the same as in jsonToStanding, which reads this output back.
QJsonObject standingToJson(const StandingWithSVSeries &standing)
{
    QJsonObject object;
    object.insert(QStringLiteral("standingId"), standing.standingId);
    object.insert(QStringLiteral("date"), int64Value(standing.date));
    object.insert(QStringLiteral("name"), standing.name);
    object.insert(QStringLiteral("childEntities"), writeNodes(standing.childEntities, 1));
    return object;
}

TaskWithSVSeries jsonToTask(const QJsonObject &object)
{
    TaskWithSVSeries task;
    task.taskId = readInt64(object, QStringLiteral("taskId"));
    task.taskName = readText(object, QStringLiteral("taskName"));
    task.taskAddress = readText(object, QStringLiteral("taskAddress"));
    task.taskTime = readInt64(object, QStringLiteral("taskTime"));
    task.childEntities = readNodes(object.value(QStringLiteral("childEntities")), 1);
    // Read by the same rule as a ledger's own id, so a task and its ledger get equal text even if
    // one side sends the id as a number and the other as digits.
    task.standingId = readStandingId(object);
    task.standingName = readText(object, QStringLiteral("standingName"));
    task.taskWeather = readText(object, QStringLiteral("taskWeather"));
    task.userName = readText(object, QStringLiteral("userName"));
    return task;
}

QJsonObject taskToJson(const TaskWithSVSeries &task)
{
    QJsonObject object;
    object.insert(QStringLiteral("taskId"), int64Value(task.taskId));
    object.insert(QStringLiteral("taskName"), task.taskName);
    object.insert(QStringLiteral("taskAddress"), task.taskAddress);
    object.insert(QStringLiteral("taskTime"), int64Value(task.taskTime));
    object.insert(QStringLiteral("childEntities"), writeNodes(task.childEntities, 1));
    object.insert(QStringLiteral("standingId"), task.standingId);
    object.insert(QStringLiteral("standingName"), task.standingName);
    object.insert(QStringLiteral("taskWeather"), task.taskWeather);
    object.insert(QStringLiteral("userName"), task.userName);
    return object;
}

// Depth starts at 1 whatever the node's level says, so a node taken from deep inside a tree gets
// the full depth allowance below it.
StandingNode jsonToStandingNode(const QJsonObject &object)
{
    return readStandingNode(object, 1);
}

QList<StandingNode> jsonToStandingNodes(const QJsonArray &array)
{
    return readNodes(QJsonValue(array), 1);
}

QJsonObject standingNodeToJson(const StandingNode &node)
{
    return writeNode(node, 1);
}

QJsonArray standingNodesToJson(const QList<StandingNode> &nodes)
{
    return writeNodes(nodes, 1);
}

// Covers ids that were missing, empty or of a kind readStandingId turns down, since each of them
// ends up as empty text.
bool isStandingIdUsable(const StandingWithSVSeries &standing)
{
    return !standing.standingId.isEmpty();
}

// Keys come out sorted and without added white space, so equal ledgers give equal text.
QString standingToJsonText(const StandingWithSVSeries &standing)
{
    return QString::fromUtf8(QJsonDocument(standingToJson(standing)).toJson(QJsonDocument::Compact));
}

QString taskToJsonText(const TaskWithSVSeries &task)
{
    return QString::fromUtf8(QJsonDocument(taskToJson(task)).toJson(QJsonDocument::Compact));
}

// True means only that the text was a JSON object: "{}" succeeds and gives an empty ledger, so the
// id still needs its own check. On false *standing keeps its old value.
bool jsonTextToStanding(const QString &text, StandingWithSVSeries *standing)
{
    QJsonObject object;
    if (!parseObject(text, &object))
        return false;
    *standing = jsonToStanding(object);
    return true;
}

// On success the whole record is replaced, so fields absent from the text become empty or 0 and do
// not keep earlier values.
bool jsonTextToTask(const QString &text, TaskWithSVSeries *task)
{
    QJsonObject object;
    if (!parseObject(text, &object))
        return false;
    *task = jsonToTask(object);
    return true;
}
