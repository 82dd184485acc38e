// A loopback live camera: the HTTP peer (tests/peers/http_peer.py) answers the signed
// requests of a "KAW864" of kWidth x kHeight, the RTSP peer (tests/peers/camera_rtsp_peer.py)
// serves "/video" (H.264 made by the ffmpeg program, optionally with AAC) and "/ir" (chunks of
// code-3 frames made by the project's encoder).
#pragma once

#include "camera_peer.h"

#include <QivraVideoAnalysis.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr int kWidth = 416;
constexpr int kHeight = 32;
constexpr int kParamRows = 1;
constexpr const char *kModel = "KAW864";

// Words of every frame's parameter area (after the marker), and what they mean.
constexpr int kEmissivity = 95, kAtmosphericTemp = 25, kHumidity = 60, kDistance = 50, kReflected = 230;
constexpr int kRangeMaxWord = 150, kRangeMinWord = -20, kPalette = 3;
constexpr int kAtmosphericTransmittance = 88, kOpticalTransmittance = 77;

// One IR frame: the image (pixel (x, y) = base + y * width + x) followed by the parameter rows.
std::vector<uint16_t> makeIrFrame(int base, int width = kWidth, int height = kHeight);
// The code-3 packet of a frame, made by the project's encoder.
std::vector<uint8_t> encodeIrFrame(const std::vector<uint16_t> &frame, int width = kWidth, int height = kHeight);
uint32_t chunkCrc(const std::vector<uint8_t> &bytes);

// The chunks of a frame: a start chunk with the first `first` bytes, then pieces of `piece`.
// announcedSize 0 announces the real size; crc 0 the real checksum.
std::vector<std::vector<uint8_t>> chunkFrame(const std::vector<uint8_t> &frame, size_t first, size_t piece,
                                             uint32_t announcedSize = 0, uint32_t crc = 0);

// The --ir-packets file of camera_rtsp_peer.py.
void writeIrPackets(const std::string &path, const std::vector<std::vector<std::vector<uint8_t>>> &frames);

// An H.264 clip of kWidth x kHeight (Annex B), 25 pictures a second, a key picture every 10.
std::string makeClip(const TempDir &dir, int seconds = 2, int width = kWidth, int height = kHeight);
std::string makeAac(const TempDir &dir);

// The camera's HTTP answers: device, measurement parameters with one curve for range, gear
// and lens 0, transmittances and GPS.
void setCameraState(CameraPeer &peer, int width = kWidth, int height = kHeight);

// The RTSP peer with the given extra arguments.
bool startRtspPeer(PeerProcess &peer, const std::vector<std::string> &arguments);

// The looping camera of the end-to-end tests: the HTTP peer started, the RTSP peer serving a
// looping clip on "/video" and frames of bases 1000, 2000 and 3000 on "/ir" (files in dir), and
// FERVISTA_CAMERA_HTTP_PORT / FERVISTA_CAMERA_RTSP_PORT set to both; extra arguments of the RTSP
// peer after those. False when any step failed.
bool startLoopingCamera(CameraPeer &http, PeerProcess &rtsp, const TempDir &dir,
                        const std::vector<std::string> &extra = {});

// Values of the frame's parameter area as the frames of makeIrFrame carry them.
InfraredFrameInfo expectedFrameInfo();
