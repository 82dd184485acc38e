// The kind of an image file from its first and last bytes.
#pragma once

#include "image_record.h"

#include <cstddef>
#include <cstdint>

namespace ia {

// Kind of a whole file's content: the trailer tags first, then the Exif head and a
// segment after the Exif segment that is not APP1. Content under 22 bytes is kind 0.
ImageKind kindOfContent(const uint8_t* data, size_t size);
// The same for a file (messages of a file that cannot be read or is empty); 0 for null.
ImageKind detectKind(const char* path);

} // namespace ia
