#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

// Ledger trees read from or written to JSON stop at this many node levels
// (top nodes are level 1); deeper nodes are left out. Keeps the recursion of
// the converters bounded whatever a peer sends.
constexpr int STANDING_TREE_MAX_DEPTH = 64;

// One node of a ledger tree: a site or a piece of equipment.
struct StandingNode
{
    QList<StandingNode> childEntities;
    QString id;
    qint32 level = 0;
    QString name;

    bool operator==(const StandingNode &other) const;
    bool operator!=(const StandingNode &other) const { return !(*this == other); }
};

// One equipment ledger.
struct StandingWithSVSeries
{
    QString standingId;
    qint64 date = 0;
    QString name;
    QList<StandingNode> childEntities;

    bool operator==(const StandingWithSVSeries &other) const;
    bool operator!=(const StandingWithSVSeries &other) const { return !(*this == other); }
};

// One inspection task with the part of its ledger's tree that it covers.
struct TaskWithSVSeries
{
    qint64 taskId = 0;
    QString taskName;
    QString taskAddress;
    qint64 taskTime = 0;
    QList<StandingNode> childEntities;
    QString standingId;
    QString standingName;
    QString taskWeather;
    QString userName;

    bool operator==(const TaskWithSVSeries &other) const;
    bool operator!=(const TaskWithSVSeries &other) const { return !(*this == other); }
};

// JSON converters. Readers never fail: a missing key or a value of another
// kind gives the field's default. A numeric "standingId" reads as its decimal
// digits when it is a whole number from 0 to below 2^53; any other number gives an
// empty id (see isStandingIdUsable).
StandingWithSVSeries jsonToStanding(const QJsonObject &object);
QJsonObject standingToJson(const StandingWithSVSeries &standing);
TaskWithSVSeries jsonToTask(const QJsonObject &object);
QJsonObject taskToJson(const TaskWithSVSeries &task);
StandingNode jsonToStandingNode(const QJsonObject &object);
QList<StandingNode> jsonToStandingNodes(const QJsonArray &array);
QJsonObject standingNodeToJson(const StandingNode &node);
QJsonArray standingNodesToJson(const QList<StandingNode> &nodes);

// Whether a ledger read from outside has an id that can key its database row;
// an empty id would make every such ledger overwrite the others.
bool isStandingIdUsable(const StandingWithSVSeries &standing);

// Compact JSON text of a record, as stored in the settings database.
QString standingToJsonText(const StandingWithSVSeries &standing);
QString taskToJsonText(const TaskWithSVSeries &task);
// Parses a stored row text; false when it is not a JSON object.
bool jsonTextToStanding(const QString &text, StandingWithSVSeries *standing);
bool jsonTextToTask(const QString &text, TaskWithSVSeries *task);
