#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QString>
#include <QtGlobal>

// The texts of an image's facts (model, lens, sizes, capture time) as the
// information bar and the report show them, by edition where the edition
// matters; plain functions so that every edition can be checked in one build.
namespace ImageFactTexts {

// The model name shown for a device-type code or model name: the shared model
// table's name ("Camera" when it has none), "Camera" in the editions that show
// no names, or the edition's own table's name ("Camera" when it lacks the
// model). withEdition16 false leaves edition 16 at the shared table's name.
QString modelName(int edition, const QString &deviceName, bool withEdition16 = true);

// False in the edition whose bar hides the model row (19).
bool showsModelRow(int edition);

// True when the model's images carry the fitted lens (a prefix match).
bool hasLensInfo(const QString &model);

// Text ID of a lens name; null for an id without one.
const char *lensTextId(int lensId);

// "width*height".
QString sizeText(int width, int height);

// Whole kilobytes, rounded down: "%1KB".
QString fileSizeText(qint64 bytes);

// The capture time as "yyyy-MM-dd hh:mm:ss" from the leading four digits of
// the year and two of each other part; empty when they give no valid time.
QString captureTimeText(const InfraredImageInfo &info);

} // namespace ImageFactTexts
