#pragma once

#include <QRectF>
#include <QVector>

// Label boxes of analysis objects kept apart: in drawing order, a box that would cover one
// placed before it moves up or down, the shortest way clear of every placed box. Null boxes
// (objects without a label) stay as they are and take no room.
namespace LabelPlacement {

QVector<QRectF> separate(const QVector<QRectF> &boxes);

} // namespace LabelPlacement
