// IR data frames of a live recording for the tcore models: the scene blobs of the
// thermometry library after the parameter line, in whole rows.
#include "thermometry_double.h"
#include "video_live.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace va;

int32_t readInt(const std::vector<uint8_t> &bytes, size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

TEST(LiveTcore, HeaderLengthAndFrameLayout)
{
    const struct {
        const char *model;
        int width;
        int height;
        int lineValues;
        int32_t header; // 16-bit values after the image
    } cases[] = {
        // 100 + 200 + 300 blob bytes and three counts: 612 bytes, one row of 640 values.
        {"KAN226", 640, 8, 1280, 1920},
        {"KAN627", 384, 4, 384, 768},
        {"KAW864", 384, 4, 384, 384}, // no scene
        {"KAN627", 200, 4, 200, 200 + 2 * 200}, // 612 bytes need two rows of 200
    };
    for (const auto &c : cases) {
        ThermometryLog &log = thermometryLog();
        log.reset();
        log.sceneBlobs = {std::vector<unsigned char>(100, 1), std::vector<unsigned char>(200, 2),
                          std::vector<unsigned char>(300, 3)};
        IRVideoKRtsp live;
        live.setDeviceType(c.model);
        live.setVideoSize(c.width, c.height);
        std::vector<uint16_t> image(size_t(c.width) * c.height);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t(i + 7);
        std::vector<uint16_t> line(size_t(c.lineValues), 0xAA55);
        live.setY16Data(image.data(), int(image.size()));
        live.setParamLineData(line.data(), int(line.size()));
        EXPECT_EQ(live.headerLength(), c.header) << c.model << " " << c.width;

        const std::vector<uint8_t> frame = live.irDataFrame();
        ASSERT_EQ(frame.size(), (image.size() + size_t(c.header)) * 2) << c.model;
        EXPECT_EQ(std::memcmp(frame.data(), image.data(), image.size() * 2), 0);
        EXPECT_EQ(std::memcmp(frame.data() + image.size() * 2, line.data(), line.size() * 2), 0);
        size_t at = (image.size() + line.size()) * 2;
        if (c.header == c.lineValues) {
            EXPECT_EQ(at, frame.size());
            continue;
        }
        // Blob 2, blob 1, blob 3, each after its byte count; zeros to the end of the row.
        for (const auto &blob : {std::make_pair(200, 2), std::make_pair(100, 1), std::make_pair(300, 3)}) {
            ASSERT_EQ(readInt(frame, at), blob.first) << c.model;
            at += 4;
            for (int i = 0; i < blob.first; ++i)
                ASSERT_EQ(frame[at + size_t(i)], blob.second);
            at += size_t(blob.first);
        }
        for (; at < frame.size(); ++at)
            ASSERT_EQ(frame[at], 0) << at;
        live.freeFrameBuffers();
    }
    thermometryLog().reset();
}

} // namespace
