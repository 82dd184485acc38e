// Loading a file as the program does: an InfraredImage of the file, opened
// wholly, then every matrix and rendering it hands out.
#pragma once

#include <QString>

namespace fuzz {

// The application object and the palette catalogue, as the program has them before it loads.
void prepareImageLoading();

// Loads the file and reads what the image offers; the image is closed again.
void loadImage(const QString &path);

} // namespace fuzz
