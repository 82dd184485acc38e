// Reads IR video files the way an outside tool sees them: ffprobe's sections and packets.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One [STREAM], [FORMAT] or [PACKET] section of ffprobe's default output.
struct ProbeSection {
    std::map<std::string, std::string> fields;
    std::vector<uint8_t> data; // the -show_data dump of a packet
    std::string get(const std::string& key) const;
    long long number(const std::string& key) const;
};

// Runs `ffprobe -v error ARGS PATH` and returns the sections named `name` ("STREAM", ...).
std::vector<ProbeSection> probe(const std::string& args, const std::string& path, const std::string& name);

std::vector<ProbeSection> probeStreams(const std::string& path);
ProbeSection probeFormat(const std::string& path);
// Packets of the data streams, with their bytes.
std::vector<ProbeSection> probeDataPackets(const std::string& path);
// Packets of the video stream, without their bytes.
std::vector<ProbeSection> probeVideoPackets(const std::string& path);

// The output of a shell command, and whether it exited with 0.
std::string runCommand(const std::string& command, bool* ok = nullptr);

// Fields of a 40-byte IR packet header.
struct IrHeader {
    uint32_t headerLength, kind, dataType, rawLength, storedLength, textLength;
};
IrHeader irHeader(const std::vector<uint8_t>& packet);
