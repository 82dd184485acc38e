/*
 * Keeps an arrow as two points and converts them to and from JSON, using ReportBuilder for the
 * point format and the type name.
 */
#include "ReportDocument/reportelementarrow.h"

#include "ReportDocument/reportbuilder.h"

#include <QJsonArray>

ReportElementArrow::ReportElementArrow() : ReportElementBase(ReportArrow) {}

ReportElementArrow::~ReportElementArrow() = default;

// Builds the whole object itself instead of extending the base version, so the base's geometry,
// alignment, font setup and key element relation are not stored for arrows.
QJsonObject ReportElementArrow::serialize(int) const
{
    QJsonObject json;
    json.insert(QLatin1String("ObjectType"), QLatin1String("ReportElement"));
    json.insert(QLatin1String("element_id"), elementId());
    json.insert(QLatin1String("element_type"), ReportBuilder::contentTypeName(ReportArrow));
    json.insert(QLatin1String("start_pos"), ReportBuilder::pointToJson(m_start));
    json.insert(QLatin1String("end_pos"), ReportBuilder::pointToJson(m_end));
    return json;
}

void ReportElementArrow::deserialize(const QJsonObject &json)
{
    setElementId(json.value(QLatin1String("element_id")).toString());
    // A missing or malformed point becomes (0, 0).
    m_start = ReportBuilder::pointFromJson(json.value(QLatin1String("start_pos")).toArray());
    m_end = ReportBuilder::pointFromJson(json.value(QLatin1String("end_pos")).toArray());
}

void ReportElementArrow::setPositions(const QPointF &start, const QPointF &end)
{
    m_start = start;
    m_end = end;
}
