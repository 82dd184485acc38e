/*
 * Builds an artificial camera for the tests: synthetic IR frames are encoded, cut into chunks and
 * written to a file for the RTSP peer, ffmpeg generates pictures and sound, and the HTTP peer gets
 * matching measurement answers. startLoopingCamera() joins these steps and points the library at
 * both peers through environment variables. The same constants fill the frames, the camera's
 * answers and expectedFrameInfo(), so a test can compare what arrives with what was sent.
 */
#include "live_camera.h"

#include <IrFrameCodec.h>

#include <json/json.h>

#include <cstdlib>
#include <fstream>

// The image rows come first, followed by kParamRows rows of parameters that are zero except for
// the words set below. A pixel is base + y * width + x modulo 65536: with base 1000 and width 640,
// the pixel at x 5, y 2 is 2285, and the last one of 512 rows wraps round to 999.
std::vector<uint16_t> makeIrFrame(int base, int width, int height)
{
    std::vector<uint16_t> frame(size_t(width) * (height + kParamRows), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame[size_t(y) * width + x] = uint16_t(base + y * width + x);
    uint16_t *p = frame.data() + size_t(width) * height;
    // Going through int16_t stores a negative value as two's complement: -5 becomes 65531.
    auto word = [p](int n, int value) { p[n] = uint16_t(int16_t(value)); };
    word(0, 0x55AA);
    // These zeros match the gear, lens and range index of the content and curve that
    // setCameraState() announces.
    word(26, 0); // range 0, gear 0
    word(70, 0); // lens 0
    word(366, kPalette);
    word(367, kEmissivity);
    word(369, kAtmosphericTemp);
    word(370, kHumidity);
    word(371, kDistance);
    word(372, kReflected);
    word(375, 1);
    word(376, 800);
    word(377, 200);
    // expectedFrameInfo() expects the two range words multiplied by ten.
    word(385, kRangeMaxWord);
    word(386, kRangeMinWord);
    word(387, 250);
    return frame;
}

std::vector<uint8_t> encodeIrFrame(const std::vector<uint16_t> &frame, int width, int height)
{
    IrRangeBlockEncoder encoder(width, height, kParamRows, 0);
    const uint8_t *packet = nullptr;
    const int size = encoder.encode(frame.data(), int(frame.size()), packet);
    // The bytes are copied out while the encoder still exists; a size of 0 or less gives an empty
    // vector.
    return size > 0 ? std::vector<uint8_t>(packet, packet + size) : std::vector<uint8_t>();
}

// Bitwise reflected CRC-32 that starts with all ones and leaves out the usual final inversion. The
// text "123456789" therefore gives 0x340BC6D9, the complement of the common 0xCBF43926, and empty
// input gives 0xFFFFFFFF.
uint32_t chunkCrc(const std::vector<uint8_t> &bytes)
{
    // Written out here, independent of the library's table.
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

// The first chunk holds two marker bytes, the size and the checksum, both little-endian, and then
// up to first bytes of the frame; later chunks are bare data. A frame of 20000 bytes cut with 4000
// and 8000 gives chunks of 4010, 8000 and 8000 bytes. piece must not be 0, or the loop would not
// advance.
std::vector<std::vector<uint8_t>> chunkFrame(const std::vector<uint8_t> &frame, size_t first, size_t piece,
                                             uint32_t announcedSize, uint32_t crc)
{
    // 0 stands for the true value; another number lets a test announce a size or checksum that
    // does not fit the frame.
    const uint32_t size = announcedSize != 0 ? announcedSize : uint32_t(frame.size());
    const uint32_t sum = crc != 0 ? crc : chunkCrc(frame);
    std::vector<uint8_t> start = {0x55, 0xAA};
    for (uint32_t v : {size, sum})
        for (int i = 0; i < 4; ++i)
            start.push_back(uint8_t(v >> (8 * i)));
    // Keeps a frame shorter than first within its bounds; it then travels as a single chunk.
    first = std::min(first, frame.size());
    start.insert(start.end(), frame.begin(), frame.begin() + long(first));
    std::vector<std::vector<uint8_t>> chunks = {start};
    for (size_t at = first; at < frame.size(); at += piece)
        chunks.emplace_back(frame.begin() + long(at), frame.begin() + long(std::min(frame.size(), at + piece)));
    return chunks;
}

// For each frame the file holds the packet count, then each packet as its length and bytes, with
// the numbers as 32-bit little-endian. A frame in packets of 4010, 8000 and 8000 bytes takes 4 + 3
// * 4 + 20010 = 20026 bytes.
void writeIrPackets(const std::string &path, const std::vector<std::vector<std::vector<uint8_t>>> &frames)
{
    std::vector<uint8_t> out;
    auto le32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    for (const auto &frame : frames) {
        le32(uint32_t(frame.size()));
        for (const auto &packet : frame) {
            le32(uint32_t(packet.size()));
            out.insert(out.end(), packet.begin(), packet.end());
        }
    }
    writeBytes(path, out);
}

std::string makeClip(const TempDir &dir, int seconds, int width, int height)
{
    const std::string path = dir.file("clip.h264");
    // A key frame at least every 10 pictures, 0.4 seconds at 25 per second, keeps the wait short
    // for a reader that joins in the middle. Without B-frames the pictures are stored in display
    // order.
    const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size="
                                + std::to_string(width) + "x" + std::to_string(height) + ":rate=25 -t "
                                + std::to_string(seconds)
                                + " -c:v libx264 -g 10 -bf 0 -pix_fmt yuv420p -f h264 " + path;
    return std::system(command.c_str()) == 0 ? path : std::string();
}

std::string makeAac(const TempDir &dir)
{
    const std::string path = dir.file("clip.aac");
    const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
                                "sine=frequency=440:sample_rate=16000 -t 3 -ac 1 -c:a aac -f adts "
                                + path;
    // As with makeClip(), an empty path tells the caller that ffmpeg failed.
    return std::system(command.c_str()) == 0 ? path : std::string();
}

void setCameraState(CameraPeer &peer, int width, int height)
{
    Json::Value state;
    state["device_name"] = kModel;
    peer.setState(state);
    Json::Value base;
    base["header"]["camera_name"] = kModel;
    base["header"]["video_fps"] = 25;
    base["header"]["video_width"] = width;
    base["header"]["video_height"] = height;
    Json::Value content;
    content["measure_gear"] = 0;
    content["camera_lens"] = 0;
    content["k_f"] = 321;
    content["measure_range"]["index"] = 0;
    content["measure_range"]["max"] = 150;
    content["measure_range"]["min"] = -20;
    base["contents"][0] = content;
    Json::Value curve;
    curve["gear"] = 0;
    curve["lens"] = 0;
    curve["tempRang"] = 0;
    // Counts bytes, not values: the four 16-bit values below are sent low byte first, so 0x10,
    // 0x27 is 0x2710 = 10000.
    curve["curve_length"] = 8;
    for (int v : {0x10, 0x27, 0x20, 0x4E, 0x30, 0x75, 0x40, 0x9C}) // 10000, 20000, 30000, 40000
        curve["curve_data"].append(v);
    base["measure_curves"][0] = curve;
    peer.setLive("getBaseMeasureParam", base);
    Json::Value atmospheric;
    atmospheric["atmosphericTransmittance"] = kAtmosphericTransmittance;
    peer.setLive("getAtmosphericTransmittance", atmospheric);
    Json::Value optical;
    optical["opticalTransmittance"] = kOpticalTransmittance;
    peer.setLive("getOpticalTransmittance", optical);
    Json::Value gps;
    gps["gps_enable"] = 1;
    gps["latitude_d"] = 30;
    gps["latitude_m"] = 30;
    gps["longitude_d"] = 120;
    peer.setLive("getGpsInfo", gps);
}

bool startRtspPeer(PeerProcess &peer, const std::vector<std::string> &arguments)
{
    return peer.start("camera_rtsp_peer.py", arguments);
}

// On failure the environment is left as it was, though the peers may already be running. Arguments
// in extra come after the standard ones.
bool startLoopingCamera(CameraPeer &http, PeerProcess &rtsp, const TempDir &dir, const std::vector<std::string> &extra)
{
    if (!http.start())
        return false;
    const std::string clip = makeClip(dir);
    if (clip.empty())
        return false;
    std::vector<std::vector<std::vector<uint8_t>>> frames;
    // The different bases make the three frames distinguishable by their first pixel: 1000, 2000
    // or 3000.
    for (int base : {1000, 2000, 3000})
        frames.push_back(chunkFrame(encodeIrFrame(makeIrFrame(base)), 4000, 8000));
    writeIrPackets(dir.file("ir.bin"), frames);
    std::vector<std::string> arguments {"--video", clip, "--loop", "--ir-packets", dir.file("ir.bin")};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    if (!startRtspPeer(rtsp, arguments))
        return false;
    // The ports are known only once both peers run. The library reads the RTSP variable a single
    // time, so this has to happen before the first live source is created in the process.
    setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(http.port()).c_str(), 1);
    setenv("FERVISTA_CAMERA_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);
    return true;
}

InfraredFrameInfo expectedFrameInfo()
{
    InfraredFrameInfo info;
    info.emissivity = kEmissivity;
    info.distance = kDistance;
    info.humidity = kHumidity;
    info.reflectedTemperature = kReflected;
    info.atmosphericTemperature = kAtmosphericTemp;
    // The two transmittances come from the HTTP answers of setCameraState(), not from the frame's
    // parameter words.
    info.atmosphericTransmittance = kAtmosphericTransmittance;
    info.opticalTransmittance = kOpticalTransmittance;
    info.rangeMax = kRangeMaxWord * 10;
    info.rangeMin = kRangeMinWord * 10;
    return info;
}
