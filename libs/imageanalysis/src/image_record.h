// The image object behind a handle: file path, kind, thermometry object and the one
// packed parameter block with its owned buffers and arrays.
#pragma once

#include "QivraImageAnalysis.h"

#include <string>
#include <vector>

namespace ia {

enum ImageKind : int32_t { KindNone = 0, KindExif = 1, KindGrid = 2, KindProtobuf = 3, KindElectric = 4 };

// Error codes of open.
enum OpenError : int {
    OpenOk = 0,
    ErrorEmpty = 0x10001,
    ErrorOpen = 0x10002,
    ErrorRead = 0x10003,
    ErrorNotJpeg = 0x10004,
    ErrorNotRadiometric = 0x10005,
    ErrorGridData = 0x10006,
    ErrorProtobufData = 0x10007,
};

class IRImageBase
{
public:
    explicit IRImageBase(ImageKind kind);
    virtual ~IRImageBase();
    IRImageBase(const IRImageBase&) = delete;
    IRImageBase& operator=(const IRImageBase&) = delete;

    // Reads the file and its content: 0 or an OpenError.
    int open(const std::string& path);
    // The same for content already read from path.
    int openContent(const std::string& path, const std::vector<uint8_t>& content);
    // Frees every buffer and array of the block; the fixed groups keep their values.
    void release();
    // Writes the image to its own path or to destPath; the leading picture comes from
    // leadPath when takeLead is set (that file is deleted after a successful save), else
    // from the image's own file. 0 or -1; a failed save leaves the target as it was.
    int save(const char* leadPath, bool takeLead);
    int saveAs(const char* leadPath, bool takeLead, const std::string& destPath);

    ImageKind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    InfraredImageParam& param() { return param_; }
    const InfraredImageParam& param() const { return param_; }
    ThermometryHandle thermometry() const { return thermometry_; }
    void setThermometry(ThermometryHandle handle) { thermometry_ = handle; }
    // The destructor then closes the thermometry object (images left at process exit keep it).
    void closeThermometryWhenFreed() { closeThermometry_ = true; }

protected:
    // Fills the record from a whole file's content: 0 or an OpenError.
    virtual int readContent(const std::vector<uint8_t>& content) = 0;
    // The leading picture kept in the image's own file (when takeLead is false).
    virtual bool ownLeadingPicture(std::vector<uint8_t>& picture) const = 0;
    // The whole file content written for this picture; empty on failure.
    virtual std::vector<uint8_t> buildFile(const std::vector<uint8_t>& picture) = 0;

    std::string path_;

private:
    int write(const char* leadPath, bool takeLead, const std::string& target);

    ImageKind kind_;
    ThermometryHandle thermometry_ = 0;
    bool closeThermometry_ = false;
    InfraredImageParam param_;
};

// The block of a new record: zero, then the defaults.
void setDefaults(InfraredImageParam& p);

// Copy rules of the setters. A buffer given with data and a count of at least 1 replaces
// the record's; otherwise the record's stays.
void copyBuffer(ImageByteBuffer& into, const ImageByteBuffer& from);
void copyBuffer(ImageShortBuffer& into, const ImageShortBuffer& from);
void copyBuffer(ImageFloatBuffer& into, const ImageFloatBuffer& from);
void setBytes(ImageByteBuffer& into, const void* data, size_t length);
void setShorts(ImageShortBuffer& into, const void* data, size_t count);
void freeBuffer(ImageByteBuffer& b);
void freeBuffer(ImageShortBuffer& b);
void freeBuffer(ImageFloatBuffer& b);

// Array rules: applied only for items and a count of at least 1; the old array goes.
void copyAnalysers(ImageAnalyserArray& into, const ImageAnalyser* items, uint32_t count);
void copyDoodles(ImageDoodleArray& into, const ImageDoodle* items, uint32_t count);
void copyVLMarks(ImageVLMarkArray& into, const ImageVLMark* items, uint32_t count);
void freeAnalysers(ImageAnalyserArray& a);
void freeDoodles(ImageDoodleArray& a);
void freeVLMarks(ImageVLMarkArray& a);
void copyScene(TcoreSceneData& into, const TcoreSceneData& from);

// Allocation shared with FreeImageAnalysisBuffer.
void* allocate(size_t bytes);
void* duplicate(const void* data, size_t bytes);

// Text of a fixed field up to its first NUL.
std::string fieldText(const char* field, size_t size);
// Copies at most size bytes of text over the start of the field; the rest keeps its bytes.
void putFieldText(char* field, size_t size, const std::string& text);

// Reads a whole file with the messages and codes of the open paths: 0 or an OpenError.
int readImageFile(const std::string& path, std::vector<uint8_t>& content);

// The six capture-time fields from a text of exactly 14 characters "yyyyMMddHHmmss"
// (each part read like atoi); any other length leaves them unchanged.
void parseCaptureTime(ImageAttributeParam& a, const std::string& text);

} // namespace ia
