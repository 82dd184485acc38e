/*
 * Gives the file tests their scratch folders, byte-level readers and sample pictures. The usual
 * path is saveToBytes: it writes a lead picture into the scratch folder, saves the image over it
 * and returns the written file, which the tests then take apart with segmentsFrom, le32, be16 and
 * leFloat. Those number readers throw on an offset past the end instead of reading stray memory.
 */
#include "file_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

ScratchDir::ScratchDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/imageanalysis.XXXXXX";
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string.
    if (!mkdtemp(&pattern[0]))
        ADD_FAILURE() << "no scratch folder";
    dir_ = pattern;
}

ScratchDir::~ScratchDir()
{
    const std::string command = "rm -rf '" + dir_ + "'";
    if (std::system(command.c_str()) != 0)
        ADD_FAILURE() << "scratch folder left: " << dir_;
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

Bytes leadPicture(size_t commentBytes)
{
    // The length field counts its own two bytes: 16 payload bytes give 18, stored as 0x00 0x12,
    // and a picture of 24 bytes.
    Bytes b = {0xFF, 0xD8, 0xFF, 0xDB, uint8_t((commentBytes + 2) >> 8), uint8_t(commentBytes + 2)};
    for (size_t i = 0; i < commentBytes; ++i)
        b.push_back(uint8_t('a' + i % 26));
    b.push_back(0xFF);
    b.push_back(0xD9);
    return b;
}

uint32_t le32(const Bytes& b, size_t at)
{
    return uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
           uint32_t(b.at(at + 3)) << 24;
}

uint16_t be16(const Bytes& b, size_t at) { return uint16_t(b.at(at) << 8 | b.at(at + 1)); }

float leFloat(const Bytes& b, size_t at)
{
    const uint32_t bits = le32(b, at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

const Bytes& tagA()
{
    static const Bytes tag = {0x37, 0x66, 0x07, 0x1a, 0x12, 0x3a, 0x4c, 0x9f,
                              0xa9, 0x5d, 0x21, 0xd2, 0xda, 0x7d, 0x26, 0xbc};
    return tag;
}

const Bytes& tagB()
{
    static const Bytes tag = {'K', 0, 'O', 0, 'V', 0, 'R', 0, 'E', 0, 'L', 0, 'T', 0, 'A', 0};
    return tag;
}

std::vector<Segment> segmentsFrom(const Bytes& file, size_t pos)
{
    std::vector<Segment> out;
    while (pos + 4 <= file.size() && file[pos] == 0xFF && file[pos + 1] >= 0xE0) {
        const uint16_t length = be16(file, pos + 2);
        out.push_back(Segment{file[pos + 1], length, pos + 4});
        // The length field leaves out the two marker bytes, hence the extra 2. A segment at 2 with
        // length 39 puts the next one at 43.
        pos += 2 + size_t(length);
    }
    return out;
}

Bytes saveToBytes(ImageHandle handle, const ScratchDir& dir, const Bytes& lead)
{
    const std::string leadPath = dir.path("lead.jpg");
    const std::string target = dir.path("saved.jpg");
    writeFile(leadPath, lead);
    // Clears what an earlier save left, so the bytes returned can come only from this one.
    std::remove(target.c_str());
    if (SaveAsInfraredImage(handle, leadPath.c_str(), target.c_str()) != 0) {
        ADD_FAILURE() << "save failed";
        return {};
    }
    EXPECT_FALSE(fileExists(leadPath)) << "the lead file goes after a successful save";
    return readFile(target);
}
