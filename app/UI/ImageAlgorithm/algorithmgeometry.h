#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The largest rectangle with the source's aspect ratio inside a target at the
// origin, centred; smaller sources are scaled up. Invalid when either is empty.
QRect fitRect(const QRect &source, const QRect &target);

// A point of a picture of size from on the same picture drawn at size to,
// rounded to whole pixels; (0, 0) when either size is empty.
QPoint scalePoint(const QPoint &point, const QSize &from, const QSize &to);
