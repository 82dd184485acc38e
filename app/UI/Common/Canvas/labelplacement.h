#pragma once

#include <QRectF>
#include <QVector>

// Label boxes of analysis objects kept apart: in drawing order, a box that would cover one
// placed before it moves up or down, the shortest way clear of every placed box. Null boxes
// (objects without a label) stay as they are and take no room. With valid bounds (the
// picture), every box is first moved the shortest way inside them (a box wider or higher than
// the bounds keeps their left or top edge) and takes no place outside them.
namespace LabelPlacement {

QVector<QRectF> separate(const QVector<QRectF> &boxes, const QRectF &bounds = QRectF());

} // namespace LabelPlacement
