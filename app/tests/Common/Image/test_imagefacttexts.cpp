// The texts of an image's facts for every edition in one build: model names
// through the shared and the edition tables, lens names, sizes and capture
// times.

#include "Common/Image/imagefacttexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFactTexts, ModelNamesByEdition)
{
    const struct
    {
        int edition;
        const char *device;
        const char *shown;
        const char *shownWithout16; // the video page's device line
    } cases[] = {
        // The shared table, and "Camera" for what it lacks.
        {1, "UBRO652M-V3", "UBRO652M", "UBRO652M"},
        {1, "QN-YR767", "YR652", "YR652"},
        {1, "384*288-DZ", "Camera", "Camera"},
        {1, "NO-SUCH-MODEL", "Camera", "Camera"},
        {0, "640*480-D", "VX652", "VX652"},
        {8, "640*480-D", "VX652", "VX652"},
        {19, "640*480-D", "VX652", "VX652"},
        // Editions that show no model names.
        {2, "640*480-D", "Camera", "Camera"},
        {5, "UBRO652M-V3", "Camera", "Camera"},
        {6, "640*480-D", "Camera", "Camera"},
        {7, "640*480-D", "Camera", "Camera"},
        {9, "640*480-D", "Camera", "Camera"},
        {11, "640*480-D", "Camera", "Camera"},
        {13, "640*480-D", "Camera", "Camera"},
        {17, "640*480-D", "Camera", "Camera"},
        {18, "640*480-D", "Camera", "Camera"},
        {20, "640*480-D", "Camera", "Camera"},
        // Editions with a table of their own: its name, else "Camera".
        {10, "640*480-KAEP", "VEXO.1907-3", "VEXO.1907-3"},
        {10, "640*480-D", "Camera", "Camera"},
        {12, "KAE627", "SVP-684", "SVP-684"},
        {14, "WN396M", "DORVAN V5500X", "DORVAN V5500X"},
        {15, "VX818P", "OWa652C", "OWa652C"},
        {15, "640*480-D", "Camera", "Camera"},
        // Edition 16's table is not consulted for the device line.
        {16, "120*90-U", "HU132NH", "HU132NH"},
        {16, "VX652NH", "VX652NH", "Camera"},
        {16, "640*480-D", "Camera", "VX652"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", " << c.device);
        EXPECT_EQ(ImageFactTexts::modelName(c.edition, QLatin1String(c.device)), QLatin1String(c.shown));
        EXPECT_EQ(ImageFactTexts::modelName(c.edition, QLatin1String(c.device), false),
                  QLatin1String(c.shownWithout16));
    }
    // A foreign record has no model.
    EXPECT_EQ(ImageFactTexts::modelName(1, QString()), QStringLiteral("Camera"));
}

TEST(ImageFactTexts, ModelRowByEdition)
{
    for (int edition = 0; edition <= 20; ++edition)
        EXPECT_EQ(ImageFactTexts::showsModelRow(edition), edition != 19) << edition;
}

TEST(ImageFactTexts, LensModelsAndNames)
{
    for (const char *model : {"KAW864", "KAW864-Z", "SV652", "QN-YR767", "QN-YR507-Z", "MZ8-492", "EL396EA"})
        EXPECT_TRUE(ImageFactTexts::hasLensInfo(QLatin1String(model))) << model;
    for (const char *model : {"", "kaw864", "VX652", "YR507", "640*480-D", " KAW864", "MZ6"})
        EXPECT_FALSE(ImageFactTexts::hasLensInfo(QLatin1String(model))) << model;

    const struct
    {
        int id;
        const char *textId;
    } lenses[] = {{1, "IMAGE_PARAM_STANDARD_LENS"}, {7, "IMAGE_PARAM_WIDE_ANGLE_LENS"},
                  {8, "IMAGE_PARAM_X2_TELELENS"},   {9, "IMAGE_PARAM_TELELENS"},
                  {10, "IMAGE_PARAM_MICRO_LENS"},   {11, "IMAGE_PARAM_HIGH_TEMP_LENS"}};
    for (const auto &l : lenses)
        EXPECT_STREQ(ImageFactTexts::lensTextId(l.id), l.textId) << l.id;
    for (int id : {-1, 0, 2, 6, 12, 100})
        EXPECT_EQ(ImageFactTexts::lensTextId(id), nullptr) << id;
}

TEST(ImageFactTexts, SizesAndFileSizes)
{
    EXPECT_EQ(ImageFactTexts::sizeText(640, 512), QStringLiteral("640*512"));
    EXPECT_EQ(ImageFactTexts::sizeText(0, 0), QStringLiteral("0*0"));
    const struct
    {
        qint64 bytes;
        const char *text;
    } sizes[] = {{0, "0KB"}, {1023, "0KB"}, {1024, "1KB"}, {2047, "1KB"}, {1048576, "1024KB"}};
    for (const auto &s : sizes)
        EXPECT_EQ(ImageFactTexts::fileSizeText(s.bytes), QLatin1String(s.text)) << s.bytes;
}

TEST(ImageFactTexts, CaptureTimes)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        const char *text;
    } times[] = {
        {2024, 3, 9, 7, 5, 1, "2024-03-09 07:05:01"},
        {2023, 12, 31, 23, 59, 59, "2023-12-31 23:59:59"},
        {0, 0, 0, 0, 0, 0, ""},
        // What the records keep for a time that could not be read.
        {0, 0, 0, -1, -1, -1, ""},
        {2024, 2, 30, 12, 0, 0, ""},
        // Only the leading digits count: 20245 is read as 2024, 123 as 12, 456 as 45.
        {20245, 123, 10, 10, 456, 0, "2024-12-10 10:45:00"},
    };
    for (const auto &t : times) {
        InfraredImageInfo info;
        info.year = t.year;
        info.month = t.month;
        info.day = t.day;
        info.hour = t.hour;
        info.minute = t.minute;
        info.second = t.second;
        EXPECT_EQ(ImageFactTexts::captureTimeText(info), QLatin1String(t.text)) << t.text;
    }
}

} // namespace
