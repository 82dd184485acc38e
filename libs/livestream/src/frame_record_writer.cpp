/*
 * Builds the recording in memory frame by frame and puts it on disk with one write per frame.
 * start() must come first: it fixes the model, whose text decides the size of the header and the
 * layout of the measure section, and later frames rely on it. wholeSize_ moves on after a complete
 * write, so it marks where the last good frame ends, and failed_ blocks further frames until the
 * writer is started again. finish() goes back to the header to fill in the frame count and closes
 * the file, after which start() may be called anew.
 */
#include "frame_record_writer.h"

#include "snapshot_writer.h"

#include <cstring>

#include <unistd.h>

namespace livestream {

namespace {

void le16(Bytes &out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void le32(Bytes &out, uint32_t v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

void section(Bytes &out, uint16_t type, const uint8_t *data, size_t length)
{
    le16(out, type);
    // The length counts itself but not the two type bytes: the 232-byte isotherm block is stored
    // with 236 and takes 238 bytes in the file.
    le32(out, uint32_t(length + 4));
    out.insert(out.end(), data, data + length);
}

} // namespace

FrameRecordWriter::~FrameRecordWriter()
{
    if (file_)
        finish();
}

int FrameRecordWriter::start(const std::string &path, const uint8_t *header)
{
    if (file_ || !header)
        return -1;
    model_ = modelTextOf(header, kModelTextSize);
    header_.assign(header, header + kFrameHeaderSize);
    // Cuts the 1464-byte header, or pads it with zeros, to the size used for this model.
    header_.resize(frameHeaderSizeFor(model_), 0);
    // Word 4 is the frame count; it stays 0 on disk until finish() rewrites the header.
    setWordAt(header_.data(), 4, 0);
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        return -1;
    // Unbuffered: a frame is on disk, or known not to be, when its write returns.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    frames_ = 0;
    failed_ = false;
    if (std::fwrite("QZIR", 1, 4, file_) != 4 || std::fwrite(header_.data(), 1, header_.size(), file_) != header_.size()) {
        std::fclose(file_);
        file_ = nullptr;
        removeRegularFile(path);
        return -1;
    }
    wholeSize_ = long(4 + header_.size());
    return 1;
}

int FrameRecordWriter::appendFrame(const uint16_t *curve, size_t curveCount, const uint16_t *y16, size_t y16Count,
                                   const uint8_t *extra, size_t extraLength, const uint8_t *measureBlock,
                                   const uint8_t *isothermBlock, const uint8_t *gpsItem)
{
    if (!file_ || failed_)
        return -1;
    Bytes sections;
    sections.reserve(y16Count * 2 + 4096);
    const Bytes measure = measurePartFrom(measureBlock, model_);
    section(sections, 0xFFE2, measure.data(), measure.size());
    section(sections, 0xFFE9, isothermBlock, kIsothermBlockSize);
    if (curveCount > 0 && curve)
        section(sections, 0xFFE3, reinterpret_cast<const uint8_t *>(curve), curveCount * 2);
    section(sections, 0xFFE4, reinterpret_cast<const uint8_t *>(y16), y16Count * 2);
    if (extraLength > 0 && extra) {
        std::vector<AnalyserItem> objects;
        if (parseAnalysisObjects(extra, extraLength, objects)) {
            const Bytes serialised = serialiseAnalysisObjects(objects);
            section(sections, 0xFFE7, serialised.data(), serialised.size());
        }
    }
    int32_t gpsValid = 0;
    // Copied out because a byte pointer need not be aligned for a 32-bit read.
    std::memcpy(&gpsValid, gpsItem, 4);
    if (gpsValid > 0)
        section(sections, 0xFFE8, gpsItem, kGpsItemSize);
    Bytes frame;
    frame.reserve(sections.size() + 4);
    // As in a section, the length includes its own four bytes.
    le32(frame, uint32_t(sections.size() + 4));
    frame.insert(frame.end(), sections.begin(), sections.end());
    if (std::fwrite(frame.data(), 1, frame.size(), file_) != frame.size()) {
        failed_ = true;
        return -2;
    }
    wholeSize_ += long(frame.size());
    ++frames_;
    return 1;
}

int FrameRecordWriter::finish()
{
    if (!file_)
        return -1;
    setWordAt(header_.data(), 4, int32_t(frames_));
    // A frame that reached the disk only in part goes; the whole ones before it stay.
    if (failed_ && ::ftruncate(fileno(file_), wholeSize_) != 0)
        std::fputs("frame record: could not cut the last part frame\n", stderr);
    bool ok = std::fflush(file_) == 0;
    // Position 4 skips the "QZIR" tag, so the rewritten header covers the old one exactly.
    ok = std::fseek(file_, 4, SEEK_SET) == 0 && ok;
    ok = std::fwrite(header_.data(), 1, header_.size(), file_) == header_.size() && ok;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok && !failed_ ? 1 : -2;
}

} // namespace livestream
