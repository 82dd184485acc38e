// A PNG encoder for the pictures of a .docx: every row filtered by its difference to the row
// above, deflated at zlib's fastest level; 8-bit RGB, or RGBA for a picture with alpha.
#pragma once

#include <QByteArray>
#include <QImage>

namespace DocBuilder::detail {

// Empty when the picture is null or zlib fails.
QByteArray encodeFastPng(const QImage &image);

}  // namespace DocBuilder::detail
