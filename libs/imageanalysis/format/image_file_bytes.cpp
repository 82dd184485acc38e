/*
 * Supplies the byte-level work behind the image containers: recognising a file by its head or
 * closing tag, packing integers low byte first, and moving whole files between disk and memory.
 * The append functions grow a vector owned by the caller, and the wider ones are built from
 * appendLe16. Writing goes through a temporary file that takes the target's name only after its
 * data has been flushed, so opening the path yields either the old content or the new.
 */
#include "image_file_bytes.h"

#include "temprecord.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace irimage {

const Bytes& floatBlockTag()
{
    static const Bytes tag = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                              0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};
    return tag;
}

const Bytes& recordTag()
{
    static const Bytes tag = {'K', 0, 'O', 0, 'V', 0, 'R', 0, 'E', 0, 'L', 0, 'T', 0, 'A', 0};
    return tag;
}

bool endsWithTag(const uint8_t* data, size_t size, const Bytes& tag)
{
    // The size test comes first because the unsigned subtraction would wrap for content shorter
    // than the tag.
    return data && size >= tag.size() && std::memcmp(data + size - tag.size(), tag.data(), tag.size()) == 0;
}

bool hasExifHead(const uint8_t* data, size_t size)
{
    static const uint8_t head[] = {'E', 'x', 'i', 'f', 0, 0, 0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
    if (!data || size < 20)
        return false;
    // Bytes 4 and 5 are left out of the comparison: they hold the segment length, which differs
    // from file to file.
    return data[2] == 0xFF && data[3] == 0xE1 && std::memcmp(data + 6, head, sizeof(head)) == 0;
}

// Needs four readable bytes at p. The shifts are done unsigned so that a high byte of 0x80 or more
// does not overflow a signed int; FF FF FF FF gives -1.
int32_t readLe32(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

uint16_t readLe16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

void appendLe16(Bytes& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void appendLe32(Bytes& out, uint32_t v)
{
    appendLe16(out, uint16_t(v));
    appendLe16(out, uint16_t(v >> 16));
}

void appendLe64(Bytes& out, uint64_t v)
{
    appendLe32(out, uint32_t(v));
    appendLe32(out, uint32_t(v >> 32));
}

void appendBytes(Bytes& out, const void* data, size_t size)
{
    if (size > 0) {
        const auto* p = static_cast<const uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
}

std::string cutUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // text[end] is the first byte dropped. For 61 C3 A9 cut to 2 bytes, A9 is a continuation byte,
    // so end moves to 1, where C3 stops the loop and only 61 is kept.
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the character cut through.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

bool readWholeFile(const std::string& path, Bytes& out)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    out.clear();
    // One buffer of the file's size, then whatever the file still gives beyond it.
    struct stat st;
    // The reported size is only a starting guess; if it is missing or zero, the loop below reads
    // everything.
    if (::fstat(fileno(f), &st) == 0 && st.st_size > 0)
        out.resize(size_t(st.st_size));
    size_t filled = std::fread(out.data(), 1, out.size(), f);
    // Drops the zero-filled rest when the file gave less than its reported size.
    out.resize(filled);
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
        out.insert(out.end(), chunk, chunk + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may accept only part of the data, so the loop goes on with the remainder.
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, const uint8_t* data, size_t size)
{
    if (path.empty() || (size > 0 && !data))
        return false;
    std::string temp;
    const int fd = TempRecord::createBeside(path, temp);
    if (fd < 0)
        return false;
    // Flushing must precede the rename, or a crash could leave the target's name on incomplete
    // data.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // close stands on the left of && so that the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    TempRecord::closed(temp);
    return ok;
}

} // namespace irimage
