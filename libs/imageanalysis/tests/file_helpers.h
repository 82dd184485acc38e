// Small helpers of the file tests: scratch folders, whole files, little struct builders.
#pragma once

#include "QivraImageAnalysis.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A fresh folder under the test's temporary folder, removed with the object.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);
bool fileExists(const std::string& path);

// A stand-in JPEG picture: SOI, one table segment of n bytes, EOI.
Bytes leadPicture(size_t commentBytes = 16);

uint32_t le32(const Bytes& b, size_t at);
uint16_t be16(const Bytes& b, size_t at);
float leFloat(const Bytes& b, size_t at);

const Bytes& tagA();
const Bytes& tagB();

// The segments (marker, length field, payload offset) of the application run at pos.
struct Segment
{
    uint8_t marker;
    uint16_t length;
    size_t payload;
};
std::vector<Segment> segmentsFrom(const Bytes& file, size_t pos);

// Saves an image through SaveAsInfraredImage with a new lead file; the written bytes.
Bytes saveToBytes(ImageHandle handle, const ScratchDir& dir, const Bytes& lead = leadPicture());
