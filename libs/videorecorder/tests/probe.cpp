/*
 * Runs ffprobe through a shell and turns its text output into sections of key=value fields, plus
 * the bytes of any hex dump. The stream, format and packet queries differ only in the arguments
 * and section name they hand to probe. A failed run is not reported apart: it shows as missing
 * sections. irHeader then reads the leading fields of an IR packet from dumped bytes or from bytes
 * cut out of the file.
 */
#include "probe.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

std::string ProbeSection::get(const std::string& key) const
{
    const auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

// A missing or non-numeric field gives 0, the same as a real zero.
long long ProbeSection::number(const std::string& key) const
{
    return std::atoll(get(key).c_str());
}

std::string runCommand(const std::string& command, bool* ok)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (ok != nullptr)
            *ok = false;
        return out;
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int status = pclose(pipe);
    if (ok != nullptr)
        *ok = status == 0;
    return out;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "00000010: 7100 0000 0000 ...  q......": the offset, then up to eight groups of hex digits.
bool appendDumpLine(const std::string& line, std::vector<uint8_t>& data)
{
    if (line.size() < 10 || line[8] != ':')
        return false;
    for (int i = 0; i < 8; ++i) {
        if (hexValue(line[size_t(i)]) < 0)
            return false;
    }
    // Eight offset digits, the colon and a space come first. "7100" then yields 0x71 and 0x00; a
    // short last line ends at the first non-digit.
    size_t at = 10;
    for (int group = 0; group < 8 && at < line.size(); ++group) {
        for (int byte = 0; byte < 2; ++byte, at += 2) {
            if (at + 1 >= line.size() || hexValue(line[at]) < 0 || hexValue(line[at + 1]) < 0)
                return true;
            data.push_back(uint8_t(hexValue(line[at]) * 16 + hexValue(line[at + 1])));
        }
        ++at; // the space between groups
    }
    return true;
}

} // namespace

std::vector<ProbeSection> probe(const std::string& args, const std::string& path, const std::string& name)
{
    const std::string out = runCommand("ffprobe -v error " + args + " '" + path + "'");
    std::vector<ProbeSection> sections;
    std::istringstream lines(out);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line == "[" + name + "]") {
            sections.emplace_back();
            inside = true;
        } else if (line == "[/" + name + "]") {
            inside = false;
        } else if (inside && !appendDumpLine(line, sections.back().data)) {
            const size_t eq = line.find('=');
            if (eq != std::string::npos)
                sections.back().fields[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

std::vector<ProbeSection> probeStreams(const std::string& path)
{
    return probe("-show_streams", path, "STREAM");
}

ProbeSection probeFormat(const std::string& path)
{
    const std::vector<ProbeSection> s = probe("-show_format", path, "FORMAT");
    return s.empty() ? ProbeSection() : s.front();
}

std::vector<ProbeSection> probeDataPackets(const std::string& path)
{
    return probe("-select_streams d -show_packets -show_data", path, "PACKET");
}

std::vector<ProbeSection> probeVideoPackets(const std::string& path)
{
    return probe("-select_streams v -show_packets", path, "PACKET");
}

IrHeader irHeader(const std::vector<uint8_t>& packet)
{
    IrHeader h{};
    // The six 32-bit fields fill 24 bytes and are copied in host byte order. A shorter packet
    // leaves them all zero.
    if (packet.size() >= 24)
        std::memcpy(&h, packet.data(), sizeof h);
    return h;
}
