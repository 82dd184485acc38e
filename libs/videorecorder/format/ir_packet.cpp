/*
 * Writes and reads one IR packet as a flat run of bytes. buildIrPacket sizes a vector with
 * irPacketSize and lets fillIrPacket write into it, while fillIrPacket alone serves callers with
 * their own buffer. parseIrPacket goes the other way and returns pointers into the caller's bytes,
 * so a view is usable only while that buffer lives.
 */
#include "ir_packet.h"

#include <cstring>

namespace irvideo {

void fillIrPacket(uint8_t* packet, uint32_t kind, uint32_t dataType, uint32_t rawLength, const uint8_t* payload,
                  size_t storedLength, const std::string& text)
{
    // The braces zero the 16 reserved bytes, which are written out with the rest.
    IrPacketHeader header{};
    header.headerLength = kIrHeaderLength;
    header.kind = kind;
    header.dataType = dataType;
    header.rawLength = rawLength;
    header.storedLength = uint32_t(storedLength);
    header.textLength = uint32_t(text.size());
    std::memcpy(packet, &header, sizeof header);
    if (storedLength > 0)
        std::memcpy(packet + kIrHeaderLength, payload, storedLength);
    if (!text.empty())
        std::memcpy(packet + kIrHeaderLength + storedLength, text.data(), text.size());
}

std::vector<uint8_t> buildIrPacket(uint32_t kind, uint32_t dataType, uint32_t rawLength, const uint8_t* payload,
                                   size_t storedLength, const std::string& text)
{
    std::vector<uint8_t> packet(irPacketSize(storedLength, text.size()));
    fillIrPacket(packet.data(), kind, dataType, rawLength, payload, storedLength, text);
    return packet;
}

bool parseIrPacket(const uint8_t* data, size_t size, IrPacketView& view)
{
    if (data == nullptr || size < kIrHeaderLength)
        return false;
    // Copied because the bytes may be unaligned; a later rejection leaves this header in the view.
    std::memcpy(&view.header, data, sizeof view.header);
    const IrPacketHeader& h = view.header;
    // Summed in 64 bits: in 32 bits a stored length of 4294967280 plus 40 would wrap to 24 and
    // pass.
    if (h.headerLength != kIrHeaderLength || uint64_t(size) < uint64_t(kIrHeaderLength) + h.storedLength)
        return false;
    switch (h.kind) {
    case kIrFrame:
    case kIrDeviceInfo:
    case kIrStreamParams:
    case kIrCurve:
    case kIrObjects:
    case kIrUserData:
        break;
    default:
        return false;
    }
    view.payload = data + kIrHeaderLength;
    view.text = nullptr;
    view.textLength = 0;
    // A mismatch drops only the text: 40 + 100 + 20 needs exactly 160 bytes, and 161 still parse,
    // without text.
    if (h.kind == kIrFrame && h.textLength > 0 &&
        uint64_t(size) == uint64_t(kIrHeaderLength) + h.storedLength + h.textLength) {
        view.text = reinterpret_cast<const char*>(data + kIrHeaderLength + h.storedLength);
        view.textLength = h.textLength;
    }
    return true;
}

} // namespace irvideo
