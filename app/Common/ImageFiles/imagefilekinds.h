#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Kinds of infrared image files and the byte-level containers of kinds 0 and 1.
namespace ImageFileKinds {

enum Kind {
    KindQivraRecord = 0,   // JPEG + protobuf record + 21-byte trailer
    KindFloatBlock = 1,    // JPEG + float block with JSON + 20-byte trailer
    KindFileAnalysis = 2,  // anything else: read through QFileAnalysis
    KindExifFloatBlock = 3 // big-endian Exif JPEG carrying a float-block tail
};

// "KOVRELTA" in UTF-16LE.
QByteArray qivraTag();
// 37 66 07 1A 12 3A 4C 9F A9 5D 21 D2 DA 7D 26 BC.
QByteArray floatBlockTag();

// APP1 right after SOI, "Exif\0\0" and a big-endian TIFF header; needs 20 bytes.
bool isExifPicture(const QByteArray &content);

// The kind of a file's content from its last 16 and first 20 bytes; false when
// the content is shorter than 16 bytes (kind untouched).
bool kindOfContent(const QByteArray &content, int &kind);

// The kind of an open file from its first 20 and last 16 bytes, the same as
// kindOfContent on the whole content; a sequential device is read whole.
// The position of the device is left anywhere.
bool kindOfFile(QIODevice &file, int &kind);

// False (kind untouched) when the file cannot be read or is shorter than 16 bytes.
bool getPictureType(const QString &path, int &kind);

// Writes data to path through a temporary file in the same folder that is
// flushed and renamed over the target; on failure the target is unchanged.
bool writeFileAtomically(const QString &path, const QByteArray &data);

// Trailer of a kept float-block tail: block offset as int32 LE, then the tag.
constexpr int kKeptTrailerSize = 20;

// A kept float-block tail (block + trailer) whose trailer offset says it
// starts at offset; empty when the tail is shorter than the trailer or the
// offset does not fit the field.
QByteArray keptTailAt(const QByteArray &tail, qint64 offset);

// Appends a kept float-block tail to a file's new content, its trailer offset
// set to the content's size. False (content unchanged) when keptTailAt refuses.
bool appendKeptTail(QByteArray &content, const QByteArray &tail);

// The Exif software text of a live camera screenshot the program writes: its radiometric
// frame is whole, measured over every pixel as the live page measures it.
constexpr char kLiveScreenshotSoftware[] = "Fervista live screenshot";

// Cuts a UTF-8 text to at most maxBytes bytes without splitting a character.
QByteArray cutUtf8(const QByteArray &text, int maxBytes);

} // namespace ImageFileKinds
