// Reads the access units of an Annex B H.264 file through FFmpeg's raw H.264 demuxer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// H.264 access units of an Annex B file, each with a 4-byte start code in front.
class AnnexBFile {
public:
    bool open(const std::string& path, int fps);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The decoder configuration (SPS and PPS) when the stream announces one, Annex B.
    const std::vector<uint8_t>& config() const { return m_config; }
    bool next(std::vector<uint8_t>& packet);
    ~AnnexBFile();

private:
    struct AVFormatContext* m_format = nullptr;
    struct AVPacket* m_packet = nullptr;
    int m_stream = -1;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_config;
};
