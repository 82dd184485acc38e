/*
 * Declares an arrow element that is placed by two points of its own. They are separate from the
 * base class's rectangle: the setters here leave geometry() as it was.
 */
#pragma once

#include "ReportDocument/reportelementbase.h"

#include <QPointF>

// An arrow from a start to an end point, in page points.
class ReportElementArrow : public ReportElementBase
{
public:
    ReportElementArrow();
    ~ReportElementArrow() override;

    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;

    QPointF startPos() const { return m_start; }
    QPointF endPos() const { return m_end; }
    void setStartPos(const QPointF &p) { m_start = p; }
    void setEndPos(const QPointF &p) { m_end = p; }
    void setPositions(const QPointF &start, const QPointF &end);

private:
    QPointF m_start;
    QPointF m_end;
};
