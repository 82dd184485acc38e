// IR data stream packets: the 40-byte header, the payload and the text, and the reading rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace irvideo {

constexpr uint32_t kIrHeaderLength = 40;
// Largest raw frame a reader takes: 1920 x (1080 + 60 parameter rows) 4-byte values.
constexpr uint32_t kMaxIrRawLength = 1920u * (1080u + 60u) * 4u;

enum IrPacketKind : uint32_t {
    kIrFrame = 0,
    kIrDeviceInfo = 1,
    kIrStreamParams = 2,
    kIrCurve = 3,
    kIrObjects = 4,
    kIrUserData = 6,
};

#pragma pack(push, 1)
struct IrPacketHeader {
    uint32_t headerLength;
    uint32_t kind;
    uint32_t dataType;
    uint32_t rawLength;
    uint32_t storedLength;
    uint32_t textLength;
    uint8_t reserved[16];
};
#pragma pack(pop)
static_assert(sizeof(IrPacketHeader) == kIrHeaderLength, "IR packet header");
static_assert(offsetof(IrPacketHeader, rawLength) == 12, "IR packet header");
static_assert(offsetof(IrPacketHeader, textLength) == 20, "IR packet header");
static_assert(offsetof(IrPacketHeader, reserved) == 24, "IR packet header");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the header is stored as it lies in memory");

inline size_t irPacketSize(size_t storedLength, size_t textLength)
{
    return kIrHeaderLength + storedLength + textLength;
}

// Writes header, stored payload and text to `packet` (irPacketSize bytes). For kinds other
// than 0 the data type and the text are 0.
void fillIrPacket(uint8_t* packet, uint32_t kind, uint32_t dataType, uint32_t rawLength, const uint8_t* payload,
                  size_t storedLength, const std::string& text);

// The same into a new buffer.
std::vector<uint8_t> buildIrPacket(uint32_t kind, uint32_t dataType, uint32_t rawLength, const uint8_t* payload,
                                   size_t storedLength, const std::string& text);

struct IrPacketView {
    IrPacketHeader header{};
    const uint8_t* payload = nullptr; // storedLength bytes
    const char* text = nullptr;       // textLength bytes of a frame packet, or null
    size_t textLength = 0;
};

// Applies the reading rules: false for a packet shorter than 40 bytes or than 40 + stored
// length, of another header length or of an unknown kind. A frame packet's text is taken only
// when the packet is exactly 40 + stored + text length long.
bool parseIrPacket(const uint8_t* data, size_t size, IrPacketView& view);

} // namespace irvideo
