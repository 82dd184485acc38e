// Building radiometric JPEG files: segment cutting and file assembly.
#pragma once

#include "byte_order.h"

namespace qfa {

class RadiometricSections;

constexpr size_t kSegmentDataMax = 65532;

// Appends `data` as segments FF `marker`: full segments of 65532 data bytes,
// then one with the rest; nothing for empty data.
void appendSectionSegments(Bytes& out, uint8_t marker, const Bytes& data);

// The first segment of `file` (at offset 2), cut at the end of the buffer.
Bytes leadingSegment(const Bytes& file);

// FF D8, `exifSegment`, the sections APP2..APP9, then `file` from the end of
// its leading application-segment run.
Bytes assembleWithSections(const Bytes& file, const Bytes& exifSegment,
                           const RadiometricSections& sections);

// FF D8, `exifSegment`, then `file` from the end of its leading
// application-segment run.
Bytes assembleWithExif(const Bytes& file, const Bytes& exifSegment);

} // namespace qfa
