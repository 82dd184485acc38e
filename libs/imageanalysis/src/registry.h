// Handles of open images: 1, 2, 3, ... in registration order, never reused.
#pragma once

#include "image_record.h"

#include <memory>

namespace ia {

using ImagePtr = std::shared_ptr<IRImageBase>;

// Registers the image and gives its handle.
ImageHandle registerImage(std::unique_ptr<IRImageBase> image);
// The image under a handle, or null. The pointer keeps the image alive during a call.
ImagePtr findImage(ImageHandle handle);
// Closes the thermometry object, releases the image and forgets the handle.
void destroyImage(ImageHandle handle);

} // namespace ia
