#pragma once

#include "UI/Common/filesort.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The 120 x 120 thumbnail of an image file: the file's own picture (or, when
// it cannot be read or is smaller than 90 x 90, the false-colour picture of
// the radiometric data) with the visible-light companion in its lower right
// quarter and a thin grey frame, on a transparent square. Pictures are decoded
// at the size they are shown at. Safe on any thread; reads no state of the
// list and never touches the registry's images.
namespace ThumbnailRenderer {

constexpr int Side = 120;
// Smaller pictures are rendered from the radiometric data.
constexpr int MinimumOwnSide = 90;

// Where a source picture of a size goes.
struct Geometry
{
    QSize scaled; // width 115 for a source at least as wide as high, else height 119
    QPoint origin; // (2, 120 - h) or ((120 - w) / 2, 0)
    QRect frame; // the frame's rectangle as drawn with a one-pixel pen
};
Geometry geometryOf(const QSize &source);

QImage createThumbnail(const FileSort &record);

} // namespace ThumbnailRenderer
