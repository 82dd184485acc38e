// The JPEG + protobuf-record file: [picture, L bytes][message][int32 L][u8 1][16-byte tag].
#pragma once

#include "image_file_bytes.h"

#include "PLRX_IMAGE.pb.h"

namespace irimage {

constexpr size_t kRecordTrailerSize = 21;

// Parses the message that lies between the trailer's offset and the trailer, the
// offset checked against the content first. Nothing is logged for a damaged message.
bool parseRecordMessage(QivraProto::QivraIrImageData& record, const uint8_t* data, size_t length);

// Parses the message of a whole file's content. With repair, a message that does not
// parse is tried once more with the five bytes 13..17 after the first "RX04-" cleared
// (a camera firmware wrote garbage there). messageOffset receives the offset.
bool parseRecordContent(const uint8_t* content, size_t size, QivraProto::QivraIrImageData& record,
                        bool repair, int32_t* messageOffset = nullptr, bool* repaired = nullptr);

// The repair alone on the message that starts at from.
bool parseRepairedRecord(QivraProto::QivraIrImageData& record, const uint8_t* content, size_t size, size_t from);

// Picture, serialised message and trailer; empty when the picture is longer than an
// int32 offset can say or the message cannot be serialised.
Bytes buildRecordContent(const uint8_t* picture, size_t pictureSize, const QivraProto::QivraIrImageData& record);

} // namespace irimage
