// The kind of an image file from its first and last bytes.
#pragma once

#include "image_record.h"

#include <cstddef>
#include <cstdint>

namespace ia {

// Kind of a whole file's content: the trailer tags first, then the Exif head and a
// segment after the Exif segment that is not APP1. Content under 22 bytes is kind 0.
ImageKind kindOfContent(const uint8_t* data, size_t size);

} // namespace ia
