// libFuzzer target: arbitrary bytes as a run of IR data stream packets, read as the IR video
// decoder reads them: the packet header, the device, stream-parameter and analysis-object
// texts, the curve, and frame payloads through the raw copy and both frame codes (delta
// blocks, range blocks) into buffers of exactly the size the header announces. The media
// format codes are read from the first bytes as well.
//
// Input: records of a 4-byte little-endian length and that many bytes (the last one takes
// what is left), at most 8 packets; one set of frame decoders for the whole run.
#include "IrFrameCodec.h"
#include "ir_json.h"
#include "ir_packet.h"
#include "media_codes.h"

#include "fuzzsupport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace irvideo;

// Copies because a record may start at any offset; the result is little-endian because the host
// is, as ir_packet.h asserts.
uint32_t readLe32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Puts the length prefix before a packet that LLVMFuzzerTestOneInput strips again: a 48-byte
// packet becomes 52 bytes beginning 30 00 00 00.
QByteArray record(const std::vector<uint8_t>& packet)
{
    const uint32_t length = uint32_t(packet.size());
    QByteArray out(reinterpret_cast<const char*>(&length), 4);
    out.append(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
    return out;
}

// The text travels as the payload, where readPacket looks for it in packets other than frames, and
// the packet's own text part stays empty. Raw and stored length are equal because nothing is
// compressed.
std::vector<uint8_t> textPacket(uint32_t kind, const std::string& text)
{
    return buildIrPacket(kind, 0, uint32_t(text.size()), reinterpret_cast<const uint8_t*>(text.data()),
                         text.size(), std::string());
}

// A smooth gradient plus a ripple scaled by shift, so two shifts give similar but unequal frames.
// At x 3, y 2 the value is 7000 + 39 + 58 = 7097 with shift 0, and 7115 with shift 3.
std::vector<uint16_t> scene(int width, int rows, int shift)
{
    std::vector<uint16_t> values(size_t(width) * size_t(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            values[size_t(y) * size_t(width) + size_t(x)] = uint16_t(7000 + 13 * x + 29 * y + shift * ((x * y) % 7));
    return values;
}

// The recorder's packets: the side texts, a curve, and frames of each code.
bool seeds(const QString&, const QString& seeds)
{
    QivraDeviceInfo device;
    device.device_name = "QV-SIM";
    device.device_sn = "SN0001";
    device.productor = "Fervista";
    device.firmware_version = "1.2.3";
    device.version = "1";
    QivraIrStreamAllParams params;
    initIrStreamParams(params);
    params.stream_param.ir_video_width = 16;
    params.stream_param.ir_video_height = 8;
    // 32 values are two rows of 16, the same as paramRows below.
    params.stream_param.ir_data_header_length = 32;
    params.stream_param.compress_format = 3;
    params.curve_param.curve_data_length = 8;
    AnalysisObjectInfo spot;
    spot.name = "P1";
    spot.analyserType = 1;
    spot.emiss = 95;
    spot.points = {{3, 4}};
    AnalysisObjectInfo box = spot;
    box.name = "R1";
    box.analyserType = 3;
    box.points = {{1, 1}, {9, 6}};
    const std::string objects = analysisObjectsText({spot, box});

    QByteArray side = record(textPacket(kIrDeviceInfo, deviceInfoText(device)));
    side += record(textPacket(kIrStreamParams, streamParamsText(params)));
    const std::vector<uint16_t> curve = scene(8, 1, 0);
    // 8 values of 2 bytes make the 16 bytes, in step with curve_data_length.
    side += record(buildIrPacket(kIrCurve, 0, 16, reinterpret_cast<const uint8_t*>(curve.data()), 16, std::string()));
    side += record(textPacket(kIrObjects, objects));
    const std::string user = "{\"stream_param\":{\"ir_video_width\":16}}";
    side += record(textPacket(kIrUserData, user));
    bool ok = fuzz::writeSeed(seeds, QStringLiteral("side"), side);

    const int width = 16, rows = 8, paramRows = 2;
    const std::vector<uint16_t> first = scene(width, rows + paramRows, 0);
    const std::vector<uint16_t> second = scene(width, rows + paramRows, 3);
    // 16 x 10 values of 2 bytes, so 320 bytes, parameter rows included.
    const uint32_t raw = uint32_t(first.size() * 2);

    QByteArray plain;
    for (const auto* frame : {&first, &second})
        plain += record(buildIrPacket(kIrFrame, 0, raw, reinterpret_cast<const uint8_t*>(frame->data()), raw, objects));
    // The call stands before ok, so a failed earlier seed does not keep this one from being
    // written.
    ok = fuzz::writeSeed(seeds, QStringLiteral("raw"), plain) && ok;

    IrDeltaBlockEncoder delta(width, rows + paramRows);
    QByteArray deltas;
    for (const auto* frame : {&first, &second, &first}) {
        const uint8_t* packet = nullptr;
        int key = 0;
        const int n = delta.encode(frame->data(), int(frame->size()), 0, packet, key);
        // The encoder hands out a pointer, and the bytes are copied into a record before its next
        // call. A result of 0 or less adds no record and does not change ok.
        if (n > 0)
            deltas += record(buildIrPacket(kIrFrame, 2, raw, packet, size_t(n), std::string()));
    }
    ok = fuzz::writeSeed(seeds, QStringLiteral("delta"), deltas) && ok;

    // Each position gets its own encoder and its own seed, range-0 and range-1.
    for (int position : {0, 1}) {
        IrRangeBlockEncoder range(width, rows, paramRows, position);
        QByteArray ranges;
        for (const auto* frame : {&first, &second}) {
            const uint8_t* packet = nullptr;
            const int n = range.encode(frame->data(), int(frame->size()), packet);
            if (n > 0)
                ranges += record(buildIrPacket(kIrFrame, 3, raw, packet, size_t(n), std::string()));
        }
        ok = fuzz::writeSeed(seeds, QStringLiteral("range-%1").arg(position), ranges) && ok;
    }
    return ok;
}

// State carried from packet to packet within one input: the frame decoders and the code last
// announced by stream parameters.
struct Decoders {
    IrDeltaBlockDecoder delta;
    std::unique_ptr<IrRangeBlockDecoder> range;
    int code = -1; // from the stream parameters, else from each payload
};

// Guesses the frame code when no stream parameters gave one. Equal stored and raw lengths mean a
// raw copy, a delta marker in the first word means 2, and a second word equal to the stored length
// means 3. The 12-byte minimum also keeps both word reads inside the payload.
int codeOfPayload(const IrPacketView& view)
{
    const uint32_t stored = view.header.storedLength;
    if (stored == view.header.rawLength || stored < 12)
        return 0;
    const uint32_t marker = readLe32(view.payload);
    if (marker == irframecodec::kDeltaKeyMarker || marker == irframecodec::kDeltaDiffMarker)
        return 2;
    return readLe32(view.payload + 4) == stored ? 3 : 0;
}

void decodeFrame(const IrPacketView& view, Decoders& d)
{
    const uint32_t raw = view.header.rawLength;
    const uint32_t stored = view.header.storedLength;
    // Caps the allocation below at 8755200 bytes, whatever length the header claims.
    if (raw > kMaxIrRawLength)
        return;
    // A negative compress_format counts as not given, so the payload decides.
    const int code = d.code >= 0 ? d.code : codeOfPayload(view);
    // Exactly what the header announces: a decoder that writes past it is caught.
    std::vector<uint16_t> out(std::max<uint32_t>((raw + 1) / 2, 1));
    switch (code) {
    case 0:
        // The buffer size is rounded up, so raw 5 gives three values, or 6 bytes, and the copy
        // fits. parseIrPacket has already checked that the payload holds the stored bytes.
        std::memcpy(out.data(), view.payload, std::min(stored, raw));
        break;
    case 2:
        d.delta.decode(view.payload, int(stored), out.data(), int(out.size()));
        break;
    case 3:
        // The first code 3 payload whose header parses sets up the decoder, and later frames use
        // it without parsing their own headers. A failed parse drops it, so the next frame tries
        // again.
        if (!d.range) {
            d.range.reset(new IrRangeBlockDecoder);
            if (d.range->parseHeader(view.payload, int(stored)) < 0)
                d.range.reset();
        }
        // A later frame may be shorter than the range header; without this test the remaining
        // length would go negative.
        if (d.range && stored >= uint32_t(irframecodec::kRangeHeaderSize))
            d.range->decode(view.payload + irframecodec::kRangeHeaderSize,
                            int(stored) - irframecodec::kRangeHeaderSize, out.data(), int(out.size()));
        break;
    // The code can come from the text of a stream-parameter packet, so other numbers do arrive
    // here and decode nothing.
    default:
        break;
    }
}

void readPacket(const uint8_t* data, size_t size, Decoders& d)
{
    IrPacketView view;
    if (!parseIrPacket(data, size, view))
        return;
    // The payload has no terminating zero, so the parsers need the stored length with it.
    const char* text = reinterpret_cast<const char*>(view.payload);
    const size_t stored = view.header.storedLength;
    switch (view.header.kind) {
    case kIrFrame:
        if (view.text != nullptr) {
            std::vector<AnalysisObjectInfo> objects;
            parseAnalysisObjectsText(view.text, view.textLength, objects);
        }
        decodeFrame(view, d);
        break;
    case kIrDeviceInfo: {
        QivraDeviceInfo info;
        parseDeviceInfoText(text, stored, info);
        break;
    }
    case kIrStreamParams: {
        QivraIrStreamAllParams params;
        // The parser fills only some members, so the others need their defaults first.
        initIrStreamParams(params);
        // Only a text that parses changes the code; after a bad one, the previous code still
        // applies to the frames that follow.
        if (parseStreamParamsText(text, stored, params))
            d.code = params.stream_param.compress_format;
        break;
    }
    case kIrObjects: {
        std::vector<AnalysisObjectInfo> objects;
        parseAnalysisObjectsText(text, stored, objects);
        break;
    }
    // Curve and user-data packets end here, after the header check alone.
    default:
        break;
    }
}

} // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The signed cast reaches negative codes as well: byte 255 becomes -1, and 20 selects YUV420P.
    // These bytes are not consumed; they are also part of the first record's length.
    if (size >= 2) {
        pixelFormatOf(int(int8_t(data[0])));
        bytesPerPixel(int(int8_t(data[0])));
        sampleFormatCode(sampleFormatOf(int(int8_t(data[1]))));
    }
    // New for each input, so a result depends on that input alone and can be reproduced from it.
    Decoders decoders;
    size_t at = 0;
    for (int n = 0; n < 8 && at + 4 <= size; ++n) {
        const size_t left = size - at - 4;
        // Clamped to what is left: a 20-byte input whose length field says 1000 gives a 16-byte
        // packet. A length of 0 gives an empty packet, which parseIrPacket rejects, and the loop
        // still moves on by 4.
        const size_t length = std::min<size_t>(readLe32(data + at), left);
        // Each packet in a buffer of its own size, so that reading past it is caught.
        std::vector<uint8_t> packet(data + at + 4, data + at + 4 + length);
        readPacket(packet.data(), packet.size(), decoders);
        at += 4 + length;
    }
    return 0;
}
